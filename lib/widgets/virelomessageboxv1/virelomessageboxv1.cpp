#include "virelomessageboxv1.h"
#include "ui_virelomessageboxv1.h"

#include "vireloscreenv1/vireloscreenv1.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"

#include <QApplication>
#include <QColor>
#include <QHBoxLayout>
#include <QDebug>
#include <QFile>
#include <QKeyEvent>
#include <QPixmap>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QSettings>


namespace {

const char *const kIconeOups = ":/virelomessageboxv1/icon/oups";
const char *const kIconeWink = ":/virelomessageboxv1/icon/wink";
// The corner radius of the frame's sheet.
const int kRayonCadre = 10;

// A colour of the settings file; absent or unreadable gives an invalid colour.
QColor settingsColour(const QSettings *settings, const QString &cle)
{
    QColor couleur;
    const QString valeur = settings->value(cle).toString();
    if (!valeur.isEmpty())
        couleur.setNamedColor(valeur);
    return couleur;
}

// A button background of the settings file: "#rrggbb", or "#aarrggbb" whose first two
// digits give the opacity.
QColor settingsBackground(QString valeur)
{
    valeur.remove(QLatin1Char('#'));
    QString alpha;
    QString rgb = valeur;
    if (valeur.size() == 8) {
        alpha = valeur.left(2);
        rgb = valeur.right(6);
    }
    QColor couleur;
    couleur.setNamedColor(QLatin1Char('#') + rgb);
    bool ok = false;
    const int opacite = alpha.toInt(&ok, 16);
    if (!alpha.isEmpty() && ok)
        couleur.setAlpha(opacite);
    return couleur;
}

} // namespace

VireloMessageBoxV1::VireloMessageBoxV1(QString titre, QString texte, bool deleteOnClose, QWidget *parent)
    : QWidget(parent),
      ui(new Ui::VireloMessageBoxV1),
      m_parent(parent),
      m_deleteOnClose(deleteOnClose),
      m_settings(nullptr),
      m_mode(vroCloseButton),
      m_wink(false)
{
    // Answers also travel through queued and text-signature connections.
    qRegisterMetaType<VireloMessageBoxV1::enumVireloMessageBoxButtonClicked>(
        "VireloMessageBoxV1::enumVireloMessageBoxButtonClicked");
    qRegisterMetaType<VireloMessageBoxV1::enumVireloMessageBoxMode>("VireloMessageBoxV1::enumVireloMessageBoxMode");

    // Every event of the application passes through the box, so that a visible box
    // answers the keyboard whatever widget has the focus.
    qApp->installEventFilter(this);

    if (m_deleteOnClose)
        setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    // The frame's rounded border is meant for the frame, not for the face inside it, whose
    // picture it would cut.
    ui->lblIcone->setStyleSheet(QStringLiteral("border: none; padding: 0px;"));
    const QPixmap face = ui->lblIcone->pixmap(Qt::ReturnByValue);
    if (!face.isNull())
        ui->lblIcone->setMinimumSize(face.size().boundedTo(ui->lblIcone->maximumSize()));

    QFont fontTitre = QApplication::font();
    fontTitre.setPointSize(ui->lblTitre->font().pointSize());
    ui->lblTitre->setFont(fontTitre);
    ui->lblTitre->setText(titre);
    QFont fontTexte = QApplication::font();
    fontTexte.setPointSize(ui->lblTexte->font().pointSize());
    ui->lblTexte->setFont(fontTexte);
    ui->lblTexte->setText(texte);

    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);

    m_settings = new QSettings(QStringLiteral(":/virelomessageboxv1/settings/conf"), QSettings::IniFormat, this);
    applyColourSettings();

    if (m_parent) {
        move((m_parent->width() - width()) / 2, (m_parent->height() - height()) / 2);
    } else {
        setWindowModality(Qt::ApplicationModal);
        vroCenterWidgetOnScreen(this);
        raise();
    }

    setMode(vroCloseButton);
}

void VireloMessageBoxV1::showEvent(QShowEvent *event)
{
    fitToContents();
    keepShapedTexts();
    leaveBackgroundsToFrame();
    QWidget::showEvent(event);
}

void VireloMessageBoxV1::leaveBackgroundsToFrame()
{
    // The frame's sheet has no selector, so the labels and frames of the form inside it
    // each paint the frame's rounded background again over the frame's own: the same
    // opaque colour (the sheet writes it as #rrggbb), away from the frame's corners, so
    // only the frame's fill is ever seen. They leave it to the frame. A child with a
    // background of its own, or standing in a corner, still paints it; a sheet set while
    // the box is shown brings Qt's painting back until the next showing.
    const QRect dedans = ui->mainFrame->rect().adjusted(kRayonCadre, kRayonCadre, -kRayonCadre, -kRayonCadre);
    QWidget *const enfants[] = { ui->frm_multimedia, ui->lblIcone, ui->lblTitre, ui->vroMessageBoxCustomFrame,
                                 ui->lblTexte };
    for (QWidget *enfant : enfants) {
        const QString feuille = enfant->styleSheet();
        const bool fondPropre = feuille.contains(QLatin1String("background"), Qt::CaseInsensitive)
                                || feuille.contains(QLatin1String("image"), Qt::CaseInsensitive);
        if (!fondPropre && !enfant->isHidden() && dedans.contains(enfant->geometry()))
            enfant->setAttribute(Qt::WA_StyledBackground, false);
    }
}

void VireloMessageBoxV1::keepShapedTexts()
{
    // A box shown again and again (the home page's idle hint) paints its title and text at
    // each showing: their lines keep the glyphs they were laid out with, where Qt would
    // shape the whole text again at every paint. A new text brings new lines, kept at the
    // next showing.
    for (QLabel *label : { ui->lblTitre, ui->lblTexte }) {
        const QTextDocument *document = label->findChild<QTextDocument *>();
        if (!document)
            continue;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            block.layout()->setCacheEnabled(true);
    }
}

void VireloMessageBoxV1::fitToContents()
{
    // The form's size holds a short text: a longer one, a bigger picture or a sound bar
    // would be cut at the bottom. The box grows around its centre, wider first when the
    // height would leave its parent, and stays inside the parent.
    QLayout *grid = layout();
    if (!grid)
        return;
    grid->activate();
    const QSize room = m_parent ? m_parent->size() - QSize(16, 16) : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const auto heightFor = [grid, this](int w) {
        return qMax(minimumHeight(), grid->hasHeightForWidth() ? grid->totalHeightForWidth(w) : grid->totalSizeHint().height());
    };
    int w = qMax(width(), grid->totalMinimumSize().width());
    int h = heightFor(w);
    while (h > room.height() && w + 40 <= room.width()) {
        w += 40;
        h = heightFor(w);
    }
    if (w <= width() && h <= height())
        return;
    w = qMax(w, width());
    h = qMax(h, height());
    const QPoint centre = geometry().center();
    QRect frame(0, 0, w, h);
    frame.moveCenter(centre);
    if (m_parent) {
        frame.moveLeft(qBound(0, frame.left(), qMax(0, m_parent->width() - w)));
        frame.moveTop(qBound(0, frame.top(), qMax(0, m_parent->height() - h)));
    }
    setGeometry(frame);
}

VireloMessageBoxV1::~VireloMessageBoxV1()
{
    qApp->removeEventFilter(this);
    delete ui;
    if (m_settings)
        m_settings->deleteLater();
}

void VireloMessageBoxV1::applyColourSettings()
{
    // Title: the settings' colour replaces the one written in the form.
    const QColor titre = settingsColour(m_settings, QStringLiteral("colors/title"));
    QString sheet = ui->lblTitre->styleSheet();
    const int diese = sheet.indexOf(QLatin1Char('#'));
    if (diese >= 0) {
        sheet.replace(diese, 7, titre.name());
        ui->lblTitre->setStyleSheet(sheet);
    }

    const QColor texte = settingsColour(m_settings, QStringLiteral("colors/text"));
    ui->lblTexte->setStyleSheet(ui->lblTexte->styleSheet() + QStringLiteral("color:") + texte.name()
                                + QLatin1Char(';'));

    QColor fond(QStringLiteral("#e3e4ed"));
    if (!m_settings->value(QStringLiteral("colors/background")).toString().isEmpty())
        fond = settingsColour(m_settings, QStringLiteral("colors/background"));
    ui->mainFrame->setStyleSheet(ui->mainFrame->styleSheet() + QStringLiteral("background-color:") + fond.name()
                                 + QLatin1Char(';'));

    const QList<VireloFlatBoutonV1 *> boutons = ui->mainFrame->findChildren<VireloFlatBoutonV1 *>();

    struct TexteCle {
        const char *cle;
        QColor parDefaut;
        void (VireloFlatBoutonV1::*ecrire)(const QColor &);
    };
    const TexteCle textes[] = {
        { "colors/btnFermerTexteNormal", QColor(233, 45, 0), &VireloFlatBoutonV1::setCouleurTexteNormale },
        { "colors/btnFermerTexteSurvol", QColor(249, 80, 0), &VireloFlatBoutonV1::setCouleurTexteSurvol },
        { "colors/btnFermerTextePressed", QColor(249, 80, 0), &VireloFlatBoutonV1::setCouleurTextePressed },
    };
    for (const TexteCle &t : textes) {
        const QString cle = QLatin1String(t.cle);
        const QColor couleur = m_settings->value(cle).toString().isEmpty() ? t.parDefaut
                                                                            : settingsColour(m_settings, cle);
        for (VireloFlatBoutonV1 *bouton : boutons)
            (bouton->*t.ecrire)(couleur);
    }

    const QString fondNormal = m_settings->value(QStringLiteral("colors/btnFermerFondNormal")).toString();
    if (!fondNormal.isEmpty()) {
        for (VireloFlatBoutonV1 *bouton : boutons) {
            const QColor couleur = settingsBackground(fondNormal);
            bouton->setCouleurFondNormale(couleur);
            bouton->setCouleurFondSurvol(couleur);
        }
    }
    const QString fondPressed = m_settings->value(QStringLiteral("colors/btnFermerFondPressed")).toString();
    if (!fondPressed.isEmpty()) {
        for (VireloFlatBoutonV1 *bouton : boutons)
            bouton->setCouleurFondPressed(settingsBackground(fondPressed));
    }
}

VireloMessageBoxV1 *VireloMessageBoxV1::showMessage(QString texte, QWidget *parent, QString titre, bool deleteOnClose)
{
    auto *box = new VireloMessageBoxV1(titre, texte, deleteOnClose, parent);
    box->show();
    return box;
}

VireloMessageBoxV1 *VireloMessageBoxV1::showMessage(QString texte, QWidget *parent, QString titre, bool wink,
                                                    bool deleteOnClose)
{
    auto *box = new VireloMessageBoxV1(titre, texte, deleteOnClose, parent);
    box->setWink(wink);
    box->show();
    return box;
}

VireloMessageBoxV1 *VireloMessageBoxV1::showOverLastWindow(const QString &titre, const QString &texte)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    // A window the user can see: a hidden one, or a widget that stands inside a graphics
    // scene (an exercise's message pop-up), would take the box out of sight with it.
    QWidget *over = QApplication::activeWindow();
    if (!over || over->graphicsProxyWidget())
        over = nullptr;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (int i = tops.size() - 1; i >= 0 && !over; --i)
        if (tops.at(i)->isVisible() && !tops.at(i)->graphicsProxyWidget() && !qobject_cast<VireloMessageBoxV1 *>(tops.at(i)))
            over = tops.at(i);
    return showMessage(texte, over, titre, true);
}

VireloMessageBoxV1::enumVireloMessageBoxMode VireloMessageBoxV1::getMode() const
{
    return m_mode;
}

void VireloMessageBoxV1::setMode(enumVireloMessageBoxMode mode)
{
    ui->btnAnnuler->hide();
    ui->btnFermer->hide();
    ui->btnOK->hide();
    ui->btnNon->hide();
    ui->btnOui->hide();
    switch (mode) {
    case vroNoButton:
        break;
    case vroCloseButton:
        ui->btnFermer->show();
        break;
    case vroAcceptCancelButton:
        ui->btnAnnuler->show();
        ui->btnOK->show();
        break;
    case vroAcceptCancelCloseButton:
        ui->btnAnnuler->show();
        ui->btnOK->show();
        ui->btnFermer->show();
        break;
    case vroYesNoButton:
        ui->btnOui->show();
        ui->btnNon->show();
        break;
    case vroYesNoCancelButton:
        ui->btnAnnuler->show();
        ui->btnOui->show();
        ui->btnNon->show();
        break;
    case vroOKButton:
        ui->btnOK->show();
        break;
    }
    m_mode = mode;
}

void VireloMessageBoxV1::setWink(bool wink)
{
    const QPixmap image(QString::fromLatin1(wink ? kIconeWink : kIconeOups));
    ui->lblIcone->setPixmap(image);
    // The face is never squeezed by a longer text: its row keeps the whole picture.
    ui->lblIcone->setMinimumSize(image.size().boundedTo(ui->lblIcone->maximumSize()));
    if (wink)
        qDebug() << "VireloMessageBoxV1::setWink icon label" << ui->lblIcone->size() << "picture" << image.size();
    m_wink = wink;
}

bool VireloMessageBoxV1::getWink() const
{
    return m_wink;
}

void VireloMessageBoxV1::setMessage(QString titre, QString texte, bool wink)
{
    ui->lblTitre->setText(titre);
    ui->lblTexte->setText(texte);
    setWink(wink);
    repaint();
    show();
}

void VireloMessageBoxV1::setTitleFontSize(int taille)
{
    // Only the size of the font-size declaration changes, never other numbers of the
    // sheet (the title colour holds digits too).
    QString sheet = ui->lblTitre->styleSheet();
    const QString motCle = QStringLiteral("font-size:");
    const int debut = sheet.indexOf(motCle);
    if (debut < 0)
        return;
    const int valeur = debut + motCle.size();
    const int fin = sheet.indexOf(QStringLiteral("pt"), valeur);
    if (fin < 0)
        return;
    sheet.replace(valeur, fin - valeur, QString::number(taille));
    ui->lblTitre->setStyleSheet(sheet);
}

void VireloMessageBoxV1::setIcon(QString chemin)
{
    if (QFile::exists(chemin))
        ui->lblIcone->setPixmap(QPixmap(chemin));
}

namespace {
VireloMessageBoxV1::SoundPlayerMaker &soundPlayerMaker()
{
    static VireloMessageBoxV1::SoundPlayerMaker maker = nullptr;
    return maker;
}
} // namespace

void VireloMessageBoxV1::vroSetSoundPlayerMaker(SoundPlayerMaker maker)
{
    soundPlayerMaker() = maker;
}

void VireloMessageBoxV1::setMultimediaSound(QString chemin)
{
    const SoundPlayerMaker maker = soundPlayerMaker();
    if (!maker)
        return;
    QLayout *layout = ui->frm_multimedia->layout();
    if (!layout)
        layout = new QHBoxLayout(ui->frm_multimedia);
    maker(ui->frm_multimedia, layout, chemin, ui->lblTexte->text());
    move(x(), y() - ui->frm_multimedia->height());
}

void VireloMessageBoxV1::setLastClicked()
{
    if (auto *bouton = qobject_cast<VireloFlatBoutonV1 *>(sender()))
        m_lastClicked = bouton;
}

VireloFlatBoutonV1 *VireloMessageBoxV1::getLastClicked()
{
    return m_lastClicked.data();
}

void VireloMessageBoxV1::answer(enumVireloMessageBoxButtonClicked reponse)
{
    emit signalVroMessageBoxButtonClicked(reponse);
    if (m_deleteOnClose)
        close();
    else
        hide();
}

void VireloMessageBoxV1::on_btnOK_clicked()
{
    setLastClicked();
    emit signalVroMessageBoxOK();
    answer(Accept);
}

void VireloMessageBoxV1::on_btnFermer_clicked()
{
    setLastClicked();
    emit signalVroMessageBoxCloseOrHide();
    answer(CloseOrHide);
}

void VireloMessageBoxV1::on_btnAnnuler_clicked()
{
    setLastClicked();
    emit signalVroMessageBoxCancel();
    answer(Reject);
}

void VireloMessageBoxV1::on_btnOui_clicked()
{
    setLastClicked();
    emit signalVroMessageBoxYES();
    answer(Yes);
}

void VireloMessageBoxV1::on_btnNon_clicked()
{
    setLastClicked();
    emit signalVroMessageBoxNO();
    answer(No);
}

bool VireloMessageBoxV1::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    if (!isVisible() || event->type() != QEvent::KeyPress)
        return false;
    auto *touche = static_cast<QKeyEvent *>(event);
    if (touche->isAutoRepeat())
        return false;
    switch (touche->key()) {
    case Qt::Key_Escape:
        if (ui->btnAnnuler->isVisible())
            ui->btnAnnuler->click();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ui->btnOK->isVisible())
            ui->btnOK->click();
        else if (ui->btnFermer->isVisible())
            ui->btnFermer->click();
        break;
    default:
        break;
    }
    return true;
}
