#include "vireloeditor.h"

#include "vireloeditorconfigwriter.h"
#include "vireloeditorhost.h"
#include "vireloeditorsummary.h"
#include "virelopicturev1/virelopicturev1.h"
#include "vireloeditorform.h"

#include "vcard/vcard.h"
#include "vireloapplicationv1/vireloapplicationv1.h"
#include "vireloboxfilemanagerv1/vireloboxfilemanagerv1.h"
#include "virelofilev1/virelofilev1.h"
#include "virelolomv1/virelolomv1.h"
#include "virelomediathequepushv1/virelomediathequepushv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomoduleconfigv1/virelomoduleconfigv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelomultimediav1/vireloinstructionv1.h"
#include "virelotextev1/virelotextev1.h"
#include "virelowidgetassistantetapesv1/virelowidgetassistantetapesv1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsView>
#include <QImage>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextListFormat>
#include <QTextTable>

namespace {

// The first of the files that cannot be read (empty when all can). The package writer leaves
// such a file out and still reports success, which would give the teacher a module without
// one of its pictures or sounds while telling them it was saved.
QString firstUnreadable(const QStringList &files)
{
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return path;
    }
    return QString();
}

} // namespace

// --- Export ------------------------------------------------------------------------------

bool VireloEditor::exportUnit()
{
    if (m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO;
    if (!m_vireloFile || m_repertoireTemporaire.isEmpty())
        return false;

    const QStringList files = VireloEditorConfigWriter::packageFiles(m_repertoireTemporaire, m_images.value(0).value(0));
    if (m_localDebug)
        qDebug() << "Liste des fichiers" << files;

    if (const QSharedPointer<VireloLOMV1> lom = m_vireloFile->vroFileGetLOM())
        VireloEditorConfigWriter::writeRecord(*lom, ui->cbLangueRessource->currentText(), ui->leTitreGeneral->text(),
                                              ui->teDescription->toPlainText(), ui->leAuteur->text(), QDate::currentDate());

    return m_vireloFile->vroFileSetFileList(files, QDir(m_repertoireTemporaire).absolutePath(), QStringLiteral("vro"));
}

// --- Saving ------------------------------------------------------------------------------

bool VireloEditor::prepareForPackaging()
{
    saveCurrentExercise();
    writeTemporaryConfigFile();
    if (exportUnit())
        return true;
    if (m_localDebug)
        qDebug() << "      Export echoue";
    return false;
}

void VireloEditor::on_btnSaveUnit_clicked()
{
    if (m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO;
    if (!prepareForPackaging())
        return;
    const QString unreadable = firstUnreadable(m_vireloFile->vroFileGetFileList(true));
    if (!unreadable.isEmpty()) {
        // Nothing is written: the previous package stays as it was.
        auto *box = new VireloMessageBoxV1(tr("Enregistrement"),
                                           tr("Le fichier « %1 » du module ne peut pas être lu : le module n'a pas été enregistré.")
                                               .arg(QDir(m_repertoireTemporaire).relativeFilePath(unreadable)),
                                           true, mainWindowWidget());
        box->show();
        return;
    }
    // The box file manager proposes the title as file name: blanks at the ends or doubled
    // would give separators there.
    m_vireloFile->title = VireloApplicationV1::normalizeFileName(ui->leTitreGeneral->text().simplified());
    m_savePending = true;
    emit signalVroEditorSaveUnit();
}

void VireloEditor::slotVroEditorFileBoxSaved(VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation location,
                                             QString path, bool ok)
{
    if (m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO << location << path << ok;
    // A file of the module that went before the package was written is missing from it.
    if (ok && m_vireloFile && !firstUnreadable(m_vireloFile->vroFileGetFileList(true)).isEmpty())
        ok = false;
    // The box file manager has told the teacher why its save failed, over the window: a
    // second message saying only that it failed would hide the reason.
    if (!ok) {
        auto *box = qobject_cast<VireloBoxFileManagerV1 *>(sender());
        if (box && !box->vroGetLastSaveError().isEmpty())
            return;
    }
    QString text;
    if (ok) {
        QString place;
        switch (location) {
        case VireloBoxFileManagerV1::vroPC:
            place = tr("votre ordinateur");
            break;
        case VireloBoxFileManagerV1::vroBoxPerso:
            place = tr("votre vroBox personnelle");
            break;
        case VireloBoxFileManagerV1::vroBoxShare:
            place = tr("une vroBox partagée");
            break;
        case VireloBoxFileManagerV1::vroMediatheque:
            place = tr("Virelo-Médiathèque");
            break;
        default:
            place = tr("un endroit inconnu");
            break;
        }
        text = tr("Votre fichier a été enregistré dans ") + place;
        if (!path.isEmpty())
            text += tr(" sous le nom : ") + path.section(QLatin1Char('/'), -1).toHtmlEscaped();
        // On the disk the teacher also needs the folder to find the package again.
        const QString folder = path.section(QLatin1Char('/'), 0, -2);
        if (location == VireloBoxFileManagerV1::vroPC && !folder.isEmpty())
            text += QStringLiteral("<br/>") + tr("dans le dossier : %1").arg(QDir::toNativeSeparators(folder).toHtmlEscaped());
    } else {
        text = tr("Votre fichier n'a pas pu être enregistré...");
    }
    auto *box = new VireloMessageBoxV1(tr("Enregistrement"), text, true, mainWindowWidget());
    if (ok)
        box->setWink(true);
    box->show();
    // Saved: the window's modified mark goes, and what waited for the save goes on.
    saveEnded(ok);
}

void VireloEditor::slotVroEditorFileSaved(VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation location,
                                          QString path, bool ok)
{
    Q_UNUSED(location)
    Q_UNUSED(path)
    Q_UNUSED(ok)
    slotVroEditorChangePageRequested(4);
}

// --- Trying ------------------------------------------------------------------------------

void VireloEditor::on_btnTrySettings_clicked()
{
    if (m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO;
    if (!prepareForPackaging())
        return;
    QWidget *parent = mainWindowWidget();
    if (auto *host = dynamic_cast<VireloEditorHost *>(m_mainWindow.data())) {
        if (QGraphicsView *home = host->editorHostHomePage())
            parent = home;
    }
    auto *box = new VireloMessageBoxV1(tr("Passage en mode essai..."),
                                       tr("Vous êtes en mode <b>essai</b>. Si les paramètres des exercices vous "
                                          "conviennent, revenez dans l'éditeur pour <b>enregistrer</b> ou <b>publier</b>."),
                                       true, parent);
    box->setMode(VireloMessageBoxV1::vroOKButton);
    box->show();
    emit signalVroEditorTrySettings(m_vireloFile);
}

// --- Publishing --------------------------------------------------------------------------

void VireloEditor::on_btnMediathequePush_clicked()
{
    if (m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO;
    // Publishing sends as the signed-in teacher: without the sign-in the wizard could only
    // fail at its end. It opens once the sign-in succeeds; cancelling it leaves the teacher
    // on the save step.
    VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared();
    if (manager && manager->vroGetSSOStatus() != 1) {
        m_publishAwaitsSignIn = true;
        manager->setSSOSuccessCallback(this, SLOT(slotVroEditorPublishSignInEnded()));
        manager->setSSOFailureCallback(this, SLOT(slotVroEditorPublishSignInEnded()));
        manager->vroSSOLogin();
        return;
    }
    m_publishAwaitsSignIn = false;
    writeTemporaryConfigFile();
    if (!exportUnit() && m_localDebug)
        qDebug() << "      Export echoue";
    ui->swAssistant->setCurrentWidget(ui->pageEditorMediathequePush);
    m_stepBar->hide();
    ui->vroMediathequePush->show();
    ui->vroMediathequePush->vroSetFile(m_vireloFile);
    ui->frBtnSave->hide();
}

void VireloEditor::slotVroEditorPublishSignInEnded()
{
    // Only the "Publier" that asked, while the teacher is still on the save step: a hook
    // left armed by a cancelled sign-in opens nothing at a later one.
    const bool asked = m_publishAwaitsSignIn;
    m_publishAwaitsSignIn = false;
    VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared();
    if (asked && manager && manager->vroGetSSOStatus() == 1 && isVisible()
        && ui->swAssistant->currentWidget() == ui->pageEditorSave)
        on_btnMediathequePush_clicked();
}

void VireloEditor::slotVroEditorFileUploaded(int code)
{
    if (m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO << code;
    if (code != 1) {
        // The publishing widget tells the teacher; its page stays for another try.
        if (m_localDebug)
            qDebug() << "     Erreur d'upload";
        return;
    }
    slotVroEditorChangePageRequested(4);
    m_stepBar->show();
    mainWindowWidget()->setWindowModified(false);
    // The wizard goes as soon as it has sent: the teacher is told it worked and where the
    // module is now found.
    const QString title = ui->leTitreGeneral->text().simplified();
    auto *box = new VireloMessageBoxV1(
        tr("Publication"),
        tr("Votre module « %1 » a été publié dans Virelo-Médiathèque.").arg(title.toHtmlEscaped()) + QStringLiteral("<br/><br/>")
            + tr("Vous le retrouverez dans la médiathèque en cherchant son titre : menu « Fichier », « Ouvrir un module... », "
                 "bouton « Médiathèque »."),
        true, mainWindowWidget());
    box->setWink(true);
    box->show();
}

void VireloEditor::slotVroEditorMediathequePushClosed()
{
    if (m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO;
    m_stepBar->show();
    slotVroEditorChangePageRequested(4);
}

// --- Summary -----------------------------------------------------------------------------

void VireloEditor::on_btnShowAbstract_clicked()
{
    if (m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO;
    emit signalVroEditorPrintPage();
    writeAbstract();
}

void VireloEditor::writeAbstract()
{
    auto *host = dynamic_cast<VireloEditorHost *>(m_mainWindow.data());
    VireloTexteV1 *page = host ? host->editorHostTextPage() : nullptr;
    if (!page || !m_settings)
        return;
    writeTemporaryConfigFile();
    // The file as just written, read the way every other reader of the module reads it.
    const VireloModuleConfigV1 config = VireloModuleConfigV1::read(*m_settings, VireloModuleConfigV1::Editor);

    VireloEditorSummaryValues values;
    values.config = config;
    values.moduleDir = m_repertoireTemporaire;
    values.valid = checkDatas();
    values.description = ui->teDescription->toPlainText();
    values.level = ui->sbLevel->value();
    values.imagesEnOrdre = ui->chkbImagesEnOrdre->isChecked();
    values.afficherTexte = ui->chkbAfficherTexte->isChecked();
    values.associe = ui->chkbAssocieTextesImages->isChecked();
    values.ecoute = ui->chkbEcoute->isChecked();
    values.enregistre = ui->chkbEnregistre->isChecked();
    values.consigneOrdre = ui->vroInstructionImagesEnOrdre->instructionPlainText();
    values.consigneAssocie = ui->vroInstructionAssocie->instructionPlainText();
    values.consigneEnregistre = ui->vroInstructionEnregistre->instructionPlainText();
    values.writtenExerciseCount = m_settings->value(QStringLiteral("sequence/exercice/size")).toString();
    VireloEditorSummary::build(page->document(), values, [page](Qt::Alignment alignment) { page->setAlignement(alignment); });
}
