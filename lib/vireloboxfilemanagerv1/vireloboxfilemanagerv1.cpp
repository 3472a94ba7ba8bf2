/*
 * Lists module files, opens the chosen one into a shared VireloFileV1 object and saves that same
 * object into the local box. vroRefresh() stores an absolute path with each row, and the open slot
 * reads it back from the current row. Changing the mode empties the list, so a refresh has to
 * follow before anything can be opened. Outcomes reach the host as signals, while failures are
 * also explained in a message box.
 */
#include "vireloboxfilemanagerv1.h"

#include "vireloapplicationv1/vireloapplicationv1.h"
#include "virelofilev1/virelofilev1.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
// Holds the absolute path beside the visible text, which is only the base name and cannot locate
// the file.
const int kPathRole = Qt::UserRole + 1;

VireloFlatBoutonV1 *makeButton(QWidget *parent, const char *name)
{
    VireloFlatBoutonV1 *button = new VireloFlatBoutonV1(parent);
    button->setObjectName(QLatin1String(name));
    button->setCouleursFond(QColor(QStringLiteral("#f5deb3")), QColor(QStringLiteral("#ffe4b5")),
                            QColor(QStringLiteral("#deb887")), QColor(QStringLiteral("#d3d3d3")));
    button->setMinimumHeight(40);
    return button;
}

// A save name the local box can hold: its last component, without folders or "..".
QString safeSaveName(const QString &typed)
{
    // For example " ../a/lesson " is trimmed, cut to "lesson" and becomes "lesson.vro", while
    // "Lesson.VRO" stays as typed. A text ending in a slash, such as "a/", leaves an empty name,
    // which the save slot refuses.
    QString name = QFileInfo(typed.trimmed()).fileName();
    // fileName() returns these two unchanged, and the suffix added below would turn ".." into
    // "...vro".
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    if (!name.isEmpty() && !name.endsWith(QLatin1String(".vro"), Qt::CaseInsensitive))
        name += QLatin1String(".vro");
    return name;
}
} // namespace

VireloBoxFileManagerV1::VireloBoxFileManagerV1(QWidget *parent, enumVireloBoxFileManagerOpenOrSave openOrSave)
    : QWidget(parent)
    , m_file(new VireloFileV1(nullptr), &QObject::deleteLater)
    , m_mode(openOrSave)
    , m_titre(new QLabel(this))
    , m_liste(new QListWidget(this))
    , m_nomFichier(new QLineEdit(this))
    , m_btnOuvrir(makeButton(this, "btnOuvrir"))
    , m_btnSauvegarder(makeButton(this, "btnNomFichierSauvegarder"))
    , m_btnFermer(makeButton(this, "btnFermer"))
{
    setObjectName(QStringLiteral("vroBoxFileManager"));
    setStyleSheet(QStringLiteral("background-color:#fdf5e6;"));
    m_liste->setObjectName(QStringLiteral("lwSimple"));
    m_nomFichier->setObjectName(QStringLiteral("leNomFichier"));
    QFont big = font();
    big.setPointSize(16);
    m_titre->setFont(big);
    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->addWidget(m_titre);
    layout->addWidget(m_liste, 1);
    QHBoxLayout *row = new QHBoxLayout;
    row->addWidget(m_nomFichier, 1);
    row->addWidget(m_btnSauvegarder);
    row->addWidget(m_btnOuvrir);
    row->addWidget(m_btnFermer);
    layout->addLayout(row);
    // Connected by hand because on_..._clicked names are only linked automatically by
    // connectSlotsByName(), which is not called here. Adding that call would run the button slots
    // twice per click.
    connect(m_btnOuvrir, &QAbstractButton::clicked, this, &VireloBoxFileManagerV1::on_btnOuvrir_clicked);
    connect(m_btnSauvegarder, &QAbstractButton::clicked, this,
            &VireloBoxFileManagerV1::on_btnNomFichierSauvegarder_clicked);
    connect(m_btnFermer, &QAbstractButton::clicked, this, &VireloBoxFileManagerV1::on_btnFermer_clicked);
    connect(m_liste, &QListWidget::itemDoubleClicked, this, &VireloBoxFileManagerV1::on_btnOuvrir_clicked);
    // Creates the box folder and its missing parents in one call. Saving only builds a path inside
    // that folder and relies on this step.
    QDir().mkpath(localBoxPath() + QLatin1String("/.thumbnails"));
    // Storing the mode in m_mode changes no widget, so this call makes the field and buttons match
    // it from the start.
    vroSetOpenOrSaveEnum(openOrSave);
    retranslate();
}

VireloBoxFileManagerV1::~VireloBoxFileManagerV1() = default;

void VireloBoxFileManagerV1::vroSetFile(QSharedPointer<VireloFileV1> file)
{
    // A null pointer is ignored and the previous object kept, because opening and saving use
    // m_file without testing it. The constructor supplies the first one.
    if (file)
        m_file = file;
}

QSharedPointer<VireloFileV1> VireloBoxFileManagerV1::vroGetFile() const
{
    return m_file;
}

void VireloBoxFileManagerV1::vroSetOpenOrSaveEnum(enumVireloBoxFileManagerOpenOrSave mode, QString)
{
    m_mode = mode;
    // Every other mode, vroImport included, gets the open button and hides the name field.
    const bool saving = mode == vroSave;
    m_nomFichier->setVisible(saving);
    m_btnSauvegarder->setVisible(saving);
    m_btnOuvrir->setVisible(!saving);
    m_liste->clear();
    retranslate();
}

VireloBoxFileManagerV1::enumVireloBoxFileManagerOpenOrSave VireloBoxFileManagerV1::vroGetOpenOrSaveEnum() const
{
    return m_mode;
}

void VireloBoxFileManagerV1::vroSetFileName(QString name)
{
    m_nomFichier->setText(name);
}

void VireloBoxFileManagerV1::vroRefresh(enumVireloBoxFileManagerSavingLocation location)
{
    // Leaves before clearing, so asking for another location keeps the rows already shown.
    if (location != vroPC)
        return;
    m_liste->clear();
    // Box modules come first, then those in "data", each group sorted by name. A "lesson.vro" in
    // both gives two rows with the same text, told apart by their stored path. A missing folder
    // adds no row.
    for (const QString &folder : { localBoxPath(), QDir::currentPath() + QLatin1String("/data") }) {
        const QFileInfoList found = QDir(folder).entryInfoList({ QStringLiteral("*.vro") }, QDir::Files, QDir::Name);
        for (const QFileInfo &info : found) {
            // Only the last suffix is dropped: "unit.2.vro" shows as "unit.2". Passing the list as
            // parent also appends the item to it.
            QListWidgetItem *item = new QListWidgetItem(info.completeBaseName(), m_liste);
            item->setData(kPathRole, info.absoluteFilePath());
        }
    }
    // Selects the first row so that the open button works without a prior click.
    if (m_liste->count() > 0)
        m_liste->setCurrentRow(0);
}

void VireloBoxFileManagerV1::ouvertureFichier(QString name, QString, bool)
{
    if (!m_file->vroFileOpen(name, QStringLiteral("zip"))) {
        const QString reason = m_file->vroFileGetLastError();
        VireloMessageBoxV1::showMessage(reason.isEmpty() ? tr("Impossible d'ouvrir le module...") : reason, this,
                                        tr("Problème !!"), true);
        return;
    }
    // Receivers get the shared object itself, not a copy, so a later open works on the very object
    // they hold.
    emit signalVroFileSelected(m_file);
}

void VireloBoxFileManagerV1::on_btnOuvrir_clicked()
{
    // With an empty list there is no current item and the click does nothing.
    if (QListWidgetItem *item = m_liste->currentItem())
        ouvertureFichier(item->data(kPathRole).toString());
}

void VireloBoxFileManagerV1::on_btnNomFichierSauvegarder_clicked()
{
    const QString name = safeSaveName(m_nomFichier->text());
    // Stops before saving, so the host gets no signal for a refused name.
    if (name.isEmpty()) {
        VireloMessageBoxV1::showMessage(tr("Donne un nom au module avant de l'enregistrer."), this, tr("Problème !!"),
                                        true);
        return;
    }
    const QString path = localBoxPath() + QLatin1Char('/') + name;
    const bool ok = m_file->vroFileSave(path);
    if (!ok)
        VireloMessageBoxV1::showMessage(m_file->vroFileGetLastError(), this, tr("Problème !!"), true);
    // Sent after a failed save too; the host must check ok before relying on the path.
    emit signalVroFileSaved(vroPC, QFileInfo(path).absoluteFilePath(), ok);
}

void VireloBoxFileManagerV1::on_btnFermer_clicked()
{
    // The page does not hide itself; the host decides whether to close or hide it.
    emit signalVroFileCloseOrHide();
}

QString VireloBoxFileManagerV1::localBoxPath() const
{
    // Falls back to Qt's home folder when vroApp() gives no application object.
    const QString home = vroApp() ? vroApp()->getHomePath() : QDir::homePath();
    // A home of "/home/u" and an application named "demo" give "/home/u/dunmarsh/vrobox/demo". The
    // path is rebuilt at each call, so the application name must be set before this page is
    // constructed and stay the same afterwards.
    return home + QLatin1String("/dunmarsh/vrobox/") + QCoreApplication::applicationName();
}

void VireloBoxFileManagerV1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void VireloBoxFileManagerV1::retranslate()
{
    // The title depends on the mode, which is why vroSetOpenOrSaveEnum() calls this method as well
    // as changeEvent().
    m_titre->setText(m_mode == vroSave ? tr("Enregistrer le module dans ma box") : tr("Choisis un module"));
    m_btnOuvrir->setText(tr("Ouvrir"));
    m_btnSauvegarder->setText(tr("Enregistrer"));
    m_btnFermer->setText(tr("Fermer"));
    m_nomFichier->setPlaceholderText(tr("Nom du module"));
}
