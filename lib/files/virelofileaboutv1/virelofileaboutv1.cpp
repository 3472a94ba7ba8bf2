/*
 * Fills a properties window from the metadata of one module package. The constructor creates the
 * module object and hands the file name to vroSetFileName, which opens the package, empties the
 * text fields and calls fill. fill then reads the metadata and the thumbnail from the open module,
 * so it must not run before a successful open.
 */
#include "virelofileaboutv1.h"

#include "virelopicturev1/virelopicturev1.h"
#include "ui_virelofileaboutv1.h"

#include "vcard/vcard.h"
#include "virelofilev1/virelofilev1.h"
#include "virelolomv1/virelolomv1.h"

#include <QDate>
#include <QFileInfo>
#include <QPixmap>

namespace {
const char *const language = "fre";
}

VireloFileAboutV1::VireloFileAboutV1(QWidget *parent, QString fileName)
    : QWidget(parent)
    , ui(new Ui::VireloFileAboutV1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // Members are destroyed before the QWidget base, so deleteLater is still pending when the base
    // deletes its children; deleting the object drops the pending event, and it is not deleted
    // twice.
    m_file = QSharedPointer<VireloFileV1>(new VireloFileV1(this), &QObject::deleteLater);
    vroSetFileName(fileName);
}

VireloFileAboutV1::~VireloFileAboutV1()
{
    delete ui;
}

bool VireloFileAboutV1::vroSetFileName(QString fileName)
{
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return false;
    // Both checks come before the fields are emptied, so a refused package leaves the previous
    // texts on show.
    if (!m_file->vroFileOpen(fileName, QStringLiteral("zip")))
        return false;
    setWindowTitle(tr("Propriétés du module %1").arg(QFileInfo(fileName).fileName()));
    // A second module replaces the first one's authors and keywords rather than following them.
    ui->teAuteurs->clear();
    ui->teMotsCles->clear();
    ui->teResume->clear();
    fill();
    return true;
}

void VireloFileAboutV1::fill()
{
    const QSharedPointer<VireloLOMV1> lom = m_file->vroFileGetLOM();
    if (!lom)
        return;
    ui->lblTitreValue->setText(lom->vroLOMgetGeneralTitle(QLatin1String(language)));

    QString authors;
    const QStringList roles = lom->vroLOMgetLifeCycleContributionRoles();
    for (const QString &role : roles) {
        const QList<QDate> dates = lom->vroLOMgetLifeCycleContributionDates(role);
        for (const QDate &date : dates) {
            const QList<vCard> entities = lom->vroLOMgetLifeCycleContributionEntities(role, date);
            // A date without any entity still gets its line, for example "Non renseigné (author,
            // 03.02.2020)".
            const QString name = entities.isEmpty() ? tr("Non renseigné") : entities.first().formattedName();
            authors += name + tr(" (%1, %2)\n").arg(role, date.toString(QStringLiteral("dd.MM.yyyy")));
        }
    }
    ui->teAuteurs->insertPlainText(authors);

    QString keywords;
    const QStringList languages = lom->vroLOMgetGeneralKeywordLanguages();
    for (const QString &keywordLanguage : languages) {
        const QStringList words = lom->vroLOMgetGeneralKeywords(keywordLanguage);
        for (const QString &word : words)
            keywords += word + QLatin1Char('\n');
    }
    ui->teMotsCles->insertPlainText(keywords);

    ui->lblURIValue->setText(lom->vroLOMgetGeneralIdentifierEntry());
    ui->lblTailleValue->setText(lom->vroLOMgetTechnicalSize());
    // value(0) gives an empty text when there is no description in that language.
    ui->teResume->setPlainText(lom->vroLOMgetGeneralDescription(QLatin1String(language)).value(0));

    QPixmap thumbnail = m_file->vroFileGetThumbnail();
    // A module that never passed through a local box has no cached thumbnail: the
    // package's own picture stands in.
    if (thumbnail.isNull())
        thumbnail = VireloPictureV1::pixmap(m_file->vroFileGetDirectory().absoluteFilePath(QStringLiteral("Thumbnails/thumbnail.png")),
                                            QSize(256, 256));
    ui->lblIcone->setPixmap(thumbnail);
}
