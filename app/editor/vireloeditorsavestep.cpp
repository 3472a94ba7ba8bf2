/*
 * Takes the module being edited from the wizard to a package that can be saved, tried, published
 * or summarised. The widget keeps no module data of its own: it works on the editor's state and
 * the editor's form, so bindEditor must have run before the other methods. Saving and trying share
 * prepareForPackaging, which fills the module object through exportUnit, and then hand over by a
 * signal. The outcome of a save comes back in slotVroEditorFileBoxSaved, and that of publishing in
 * slotVroEditorFileUploaded. enterStep decides which buttons may be used and stores the reason
 * that showHelp repeats.
 */
#include "vireloeditorsavestep.h"

#include "vireloeditor.h"

#include "vireloeditorconfigwriter.h"
#include "vireloeditorhost.h"
#include "vireloeditorsummary.h"
#include "virelopicturev1/virelopicturev1.h"
#include "vireloeditorform.h"
#include "vireloeditorsteps.h"

#include "vcard/vcard.h"
#include "vireloboxfilemanagerv1/vireloboxfilemanagerv1.h"
#include "virelofilev1/virelofilev1.h"
#include "virelolomv1/virelolomv1.h"
#include "virelomediathequepushv1/virelomediathequepushv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomoduleconfigv1/virelomoduleconfigv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelomultimediav1/vireloinstructionv1.h"
#include "virelomultimediav1/virelomultimediav1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"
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
#include <QPushButton>
#include <QTextBrowser>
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

using namespace VireloEditorSteps;

namespace {

// The first of the files that cannot be read (empty when all can). The package writer leaves
// such a file out and still reports success, which would give the teacher a module without
// one of its pictures or sounds while telling them it was saved.
QString firstUnreadable(const QStringList &files)
{
    // Each file is closed again when its QFile leaves the loop body, so a long list does not hold
    // many files open at once.
    for (const QString &path : files) {
        QFile file(path);
        // Opening the file, rather than asking whether it exists, also catches one that is present
        // but that the user has no right to read.
        if (!file.open(QIODevice::ReadOnly))
            return path;
    }
    return QString();
}

} // namespace

// --- Export ------------------------------------------------------------------------------

bool VireloEditorSaveStep::exportUnit()
{
    if (m_editor->m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO;
    // The empty folder is refused because QDir takes an empty path for the current working
    // directory, and the package would then be rooted there.
    if (!m_editor->m_vireloFile || m_editor->m_repertoireTemporaire.isEmpty())
        return false;

    // The chained value(0) calls give a default value when there is no entry 0, so a module
    // without images still gets its list.
    const QStringList files = VireloEditorConfigWriter::packageFiles(m_editor->m_repertoireTemporaire, m_editor->m_images.value(0).value(0));
    if (m_editor->m_localDebug)
        qDebug() << "Liste des fichiers" << files;

    // The record is optional: without one the file list is still set and the export can succeed.
    // The values come straight from the form, and the date is that of this export, so exporting
    // again on another day changes it.
    if (const QSharedPointer<VireloLOMV1> lom = m_editor->m_vireloFile->vroFileGetLOM())
        VireloEditorConfigWriter::writeRecord(*lom, ui->cbLangueRessource->currentText(), ui->leTitreGeneral->text(),
                                              ui->teDescription->toPlainText(), m_editor->authorName(), QDate::currentDate());

    return m_editor->m_vireloFile->vroFileSetFileList(files, QDir(m_editor->m_repertoireTemporaire).absolutePath(), QStringLiteral("vro"));
}

// --- Saving ------------------------------------------------------------------------------

bool VireloEditorSaveStep::prepareForPackaging()
{
    // The order matters: the exercise on display must be stored before the configuration is
    // written, or its latest edits would be missing from it. The export comes last because it
    // builds its list from the temporary folder, which by then holds the new configuration.
    m_editor->saveCurrentExercise();
    m_editor->writeTemporaryConfigFile();
    if (exportUnit())
        return true;
    if (m_editor->m_localDebug)
        qDebug() << "      Export echoue";
    return false;
}

// Only prepares and asks: the package is not written here. After the signal, the result is
// reported to slotVroEditorFileBoxSaved.
void VireloEditorSaveStep::on_btnSaveUnit_clicked()
{
    if (m_editor->m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO;
    // Success also guarantees that m_vireloFile is set, since exportUnit fails without it. The
    // lines below use the pointer without testing it again.
    if (!prepareForPackaging())
        return;
    // The list is checked as the module object now holds it, before the signal, while refusing
    // still costs nothing. The message shows the path relative to the temporary folder: for the
    // folder /tmp/m, the file /tmp/m/images/a.png is named images/a.png.
    const QString unreadable = firstUnreadable(m_editor->m_vireloFile->vroFileGetFileList(true));
    if (!unreadable.isEmpty()) {
        // Nothing is written: the previous package stays as it was.
        auto *box = new VireloMessageBoxV1(VireloEditor::tr("Enregistrement"),
                                           VireloEditor::tr("Le fichier « %1 » du module ne peut pas être lu : le module n'a pas été enregistré.")
                                               .arg(QDir(m_editor->m_repertoireTemporaire).relativeFilePath(unreadable)),
                                           true, m_editor->mainWindowWidget());
        box->show();
        return;
    }
    // The box file manager proposes the title as file name: blanks at the ends or doubled
    // would give separators there.
    m_editor->m_vireloFile->title = VireloProgramValuesV1::normalizeFileName(ui->leTitreGeneral->text().simplified());
    // Raised before the signal because a directly connected slot runs inside the emit: set
    // afterwards, the flag could be raised for a save that has already ended.
    m_editor->m_savePending = true;
    emit m_editor->signalVroEditorSaveUnit();
}

// Tells the teacher how the save ended. The received result is not taken as it stands: a success
// is turned into a failure when a listed file can no longer be read.
void VireloEditorSaveStep::slotVroEditorFileBoxSaved(VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation location,
                                                     QString path, bool ok)
{
    if (m_editor->m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO << location << path << ok;
    // A file of the module that went before the package was written is missing from it.
    if (ok && m_editor->m_vireloFile && !firstUnreadable(m_editor->m_vireloFile->vroFileGetFileList(true)).isEmpty())
        ok = false;
    // The box file manager has told the teacher why its save failed, over the window: a
    // second message saying only that it failed would hide the reason.
    if (!ok) {
        // The sender is asked of the editor, not of this widget, because the editor receives the
        // signal and forwards the call. The cast gives null when the sender is something else or
        // when there is none, and the general failure message is then shown.
        auto *box = qobject_cast<VireloBoxFileManagerV1 *>(m_editor->sender());
        if (box && !box->vroGetLastSaveError().isEmpty())
            return;
    }
    QString text;
    if (ok) {
        QString place;
        switch (location) {
        case VireloBoxFileManagerV1::vroPC:
            place = VireloEditor::tr("votre ordinateur");
            break;
        case VireloBoxFileManagerV1::vroBoxPerso:
            place = VireloEditor::tr("votre vroBox personnelle");
            break;
        case VireloBoxFileManagerV1::vroBoxShare:
            place = VireloEditor::tr("une vroBox partagée");
            break;
        case VireloBoxFileManagerV1::vroMediatheque:
            place = VireloEditor::tr("Virelo-Médiathèque");
            break;
        // Keeps the sentence complete for a location that has no case above.
        default:
            place = VireloEditor::tr("un endroit inconnu");
            break;
        }
        text = VireloEditor::tr("Votre fichier a été enregistré dans ") + place;
        // The last section of the path is the file name: /home/a/lecon.vro gives lecon.vro. It is
        // escaped because the message is HTML, where a name containing & or < would otherwise be
        // read as markup.
        if (!path.isEmpty())
            text += VireloEditor::tr(" sous le nom : ") + path.section(QLatin1Char('/'), -1).toHtmlEscaped();
        // On the disk the teacher also needs the folder to find the package again.
        const QString folder = path.section(QLatin1Char('/'), 0, -2);
        // Sections 0 to -2 are all but the file name: /home/a/lecon.vro gives /home/a. A bare
        // lecon.vro gives an empty folder, and the line is left out. The separators are made
        // native for display only, so Windows shows backslashes.
        if (location == VireloBoxFileManagerV1::vroPC && !folder.isEmpty())
            text += QStringLiteral("<br/>") + VireloEditor::tr("dans le dossier : %1").arg(QDir::toNativeSeparators(folder).toHtmlEscaped());
    } else {
        text = VireloEditor::tr("Votre fichier n'a pas pu être enregistré...");
    }
    auto *box = new VireloMessageBoxV1(VireloEditor::tr("Enregistrement"), text, true, m_editor->mainWindowWidget());
    if (ok)
        box->setWink(true);
    box->show();
    // Saved: the window's modified mark goes, and what waited for the save goes on.
    m_editor->saveEnded(ok);
}

// The result is ignored: success and failure lead to the same page request as the end of
// publishing.
void VireloEditorSaveStep::slotVroEditorFileSaved(VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation location,
                                                  QString path, bool ok)
{
    Q_UNUSED(location)
    Q_UNUSED(path)
    Q_UNUSED(ok)
    m_editor->slotVroEditorChangePageRequested(4);
}

// --- Trying ------------------------------------------------------------------------------

void VireloEditorSaveStep::on_btnTrySettings_clicked()
{
    if (m_editor->m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO;
    // The trial gets the same preparation as a save, so it runs on the exercise as currently
    // displayed and not on the last saved package.
    if (!prepareForPackaging())
        return;
    QWidget *parent = m_editor->mainWindowWidget();
    // The main window need not be a VireloEditorHost. When it is not, when it is gone, or when the
    // host has no home page, the cast or the test fails and the box keeps the main window as its
    // parent.
    if (auto *host = dynamic_cast<VireloEditorHost *>(m_editor->m_mainWindow.data())) {
        if (QGraphicsView *home = host->editorHostHomePage())
            parent = home;
    }
    auto *box = new VireloMessageBoxV1(VireloEditor::tr("Passage en mode essai..."),
                                       VireloEditor::tr("Vous êtes en mode <b>essai</b>. Si les paramètres des exercices vous "
                                          "conviennent, revenez dans l'éditeur pour <b>enregistrer</b> ou <b>publier</b>."),
                                       true, parent);
    box->setMode(VireloMessageBoxV1::vroOKButton);
    box->show();
    // The receiver is given the module object itself, already filled by the export, because trying
    // does not go through a saved file.
    emit m_editor->signalVroEditorTrySettings(m_editor->m_vireloFile);
}

// --- Publishing --------------------------------------------------------------------------

void VireloEditorSaveStep::on_btnMediathequePush_clicked()
{
    if (m_editor->m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO;
    // Publishing sends as the signed-in teacher: without the sign-in the wizard could only
    // fail at its end. It opens once the sign-in succeeds; cancelling it leaves the teacher
    // on the save step.
    VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared();
    // Status 1 is the signed-in state, the same value that slotVroEditorPublishSignInEnded tests.
    // Without a manager there is nothing to sign in with, and the publishing page opens directly.
    if (manager && manager->vroGetSSOStatus() != 1) {
        // The flag and both callbacks are set before the login starts, so an answer that comes at
        // once finds them ready. Success and failure share one slot, which tells them apart by
        // reading the status again.
        m_editor->m_publishAwaitsSignIn = true;
        manager->setSSOSuccessCallback(m_editor, SLOT(slotVroEditorPublishSignInEnded()));
        manager->setSSOFailureCallback(m_editor, SLOT(slotVroEditorPublishSignInEnded()));
        manager->vroSSOLogin();
        return;
    }
    // Drops a request left over from an earlier sign-in, so that a late callback does not open the
    // publishing page a second time.
    m_editor->m_publishAwaitsSignIn = false;
    m_editor->writeTemporaryConfigFile();
    if (!exportUnit() && m_editor->m_localDebug)
        qDebug() << "      Export echoue";
    // The step bar stays hidden while the publishing page is shown, which keeps the teacher from
    // changing step there. An upload that succeeds and the closing of the widget both show it
    // again.
    ui->swAssistant->setCurrentWidget(ui->pageEditorMediathequePush);
    m_editor->m_stepBar->hide();
    ui->vroMediathequePush->show();
    // Given after the export, so the widget receives a module object whose file list and record
    // have just been set.
    ui->vroMediathequePush->vroSetFile(m_editor->m_vireloFile);
    ui->frBtnSave->hide();
}

void VireloEditorSaveStep::slotVroEditorPublishSignInEnded()
{
    // Only the "Publier" that asked, while the teacher is still on the save step: a hook
    // left armed by a cancelled sign-in opens nothing at a later one.
    const bool asked = m_editor->m_publishAwaitsSignIn;
    // Cleared whatever the outcome, so that one click on the button opens the page at most once.
    m_editor->m_publishAwaitsSignIn = false;
    VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared();
    // The status must be 1 before the button's handler is called again. That call then passes its
    // own sign-in test and goes on to the page, instead of starting another login.
    if (asked && manager && manager->vroGetSSOStatus() == 1 && m_editor->isVisible()
        && ui->swAssistant->currentWidget() == ui->pageEditorSave)
        on_btnMediathequePush_clicked();
}

void VireloEditorSaveStep::slotVroEditorFileUploaded(int code)
{
    if (m_editor->m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO << code;
    if (code != 1) {
        // The publishing widget tells the teacher; its page stays for another try.
        if (m_editor->m_localDebug)
            qDebug() << "     Erreur d'upload";
        // Leaving here keeps the step bar hidden and the window's modified mark as it was, since
        // nothing has been published.
        return;
    }
    m_editor->slotVroEditorChangePageRequested(4);
    m_editor->m_stepBar->show();
    // Publishing counts as keeping the work, so the mark is removed here directly and not through
    // saveEnded, which reports on a save by the box file manager.
    m_editor->mainWindowWidget()->setWindowModified(false);
    // The wizard goes as soon as it has sent: the teacher is told it worked and where the
    // module is now found.
    const QString title = ui->leTitreGeneral->text().simplified();
    auto *box = new VireloMessageBoxV1(
        VireloEditor::tr("Publication"),
        VireloEditor::tr("Votre module « %1 » a été publié dans Virelo-Médiathèque.").arg(title.toHtmlEscaped()) + QStringLiteral("<br/><br/>")
            + VireloEditor::tr("Vous le retrouverez dans la médiathèque en cherchant son titre : menu « Fichier », « Ouvrir un module... », "
                 "bouton « Médiathèque »."),
        true, m_editor->mainWindowWidget());
    box->setWink(true);
    box->show();
}

// Unlike a successful upload, closing leaves the window's modified mark untouched and shows no
// message.
void VireloEditorSaveStep::slotVroEditorMediathequePushClosed()
{
    if (m_editor->m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO;
    m_editor->m_stepBar->show();
    m_editor->slotVroEditorChangePageRequested(4);
}

// --- Summary -----------------------------------------------------------------------------

void VireloEditorSaveStep::on_btnShowAbstract_clicked()
{
    if (m_editor->m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO;
    // Emitted first, so that directly connected receivers have done their work before the summary
    // is written into the page.
    emit m_editor->signalVroEditorPrintPage();
    writeAbstract();
}

void VireloEditorSaveStep::writeAbstract()
{
    // A main window that is gone or is not a VireloEditorHost gives a null host, and then a null
    // page. The summary is skipped in that case, as it is without settings to read back.
    auto *host = dynamic_cast<VireloEditorHost *>(m_editor->m_mainWindow.data());
    VireloTexteV1 *page = host ? host->editorHostTextPage() : nullptr;
    if (!page || !m_editor->m_settings)
        return;
    // The summary is built from the settings, not from the editor's memory, so they must be
    // brought up to date before they are read.
    m_editor->writeTemporaryConfigFile();
    // The file as just written, read the way every other reader of the module reads it.
    const VireloModuleConfigV1 config = VireloModuleConfigV1::read(*m_editor->m_settings, VireloModuleConfigV1::Editor);

    // The values come from two sources: the configuration just read back, and the form's own
    // widgets for the description, the level, the options and the instructions.
    VireloEditorSummaryValues values;
    values.config = config;
    values.moduleDir = m_editor->m_repertoireTemporaire;
    // Called without a list of reasons because the summary needs only the verdict. An invalid
    // module is still summarised.
    values.valid = m_editor->checkDatas();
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
    // Kept as text, exactly as stored: a missing key gives an empty string, which stays distinct
    // from a written 0.
    values.writtenExerciseCount = m_editor->m_settings->value(QStringLiteral("sequence/exercice/size")).toString();
    // The builder works on the plain text document. Alignment goes through the page's own method,
    // so it is passed in as a function, and the captured page pointer only has to last for this
    // call.
    VireloEditorSummary::build(page->document(), values, [page](Qt::Alignment alignment) { page->setAlignement(alignment); });
}
VireloEditorSaveStep::VireloEditorSaveStep(QWidget *parent)
    : QWidget(parent)
{
}

// Both pointers are borrowed and never deleted here. Until this call they are null, and the other
// methods use them without a test.
void VireloEditorSaveStep::bindEditor(VireloEditor *editor, Ui::VireloEditor *form)
{
    m_editor = editor;
    ui = form;
}

// Goes from the record's language code to its label, and from the label to an entry of the box.
// The box holds only labels, which is why on_cbLangueRessource_currentIndexChanged has to search
// the other way.
void VireloEditorSaveStep::showRecordLanguage()
{
    const QSharedPointer<VireloLOMV1> lom = m_editor->m_vireloFile ? m_editor->m_vireloFile->vroFileGetLOM() : QSharedPointer<VireloLOMV1>();
    if (!lom)
        return;
    // Filled once only, or each call would add the whole vocabulary again. Adding entries to an
    // empty box selects the first one, so the record's own language has to be chosen afterwards.
    if (ui->cbLangueRessource->count() == 0)
        ui->cbLangueRessource->addItems(lom->vroLOMgetLanguageVocabulary().values());
    // A record without a language, or with a code missing from the vocabulary, gives an empty
    // label here instead of failing.
    const QString label = lom->vroLOMgetLanguageVocabulary().value(lom->vroLOMgetGeneralLanguages().value(0));
    // findText returns -1 when no entry matches exactly, and index -1 leaves the box without a
    // selection, so no wrong language is displayed.
    ui->cbLangueRessource->setCurrentIndex(ui->cbLangueRessource->findText(label, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Finds the code behind the chosen label and sets the speech voice from it. The record itself is
// not changed here: writeRecord receives the label at the next export.
void VireloEditorSaveStep::on_cbLangueRessource_currentIndexChanged(const QString &label)
{
    QString code;
    if (m_editor->m_vireloFile && m_editor->m_vireloFile->vroFileGetLOM()) {
        // One local copy serves the whole loop, because both iterators must belong to the same
        // container.
        const QMap<QString, QString> vocabulary = m_editor->m_vireloFile->vroFileGetLOM()->vroLOMgetLanguageVocabulary();
        // The map is keyed by code, so finding a label means walking through it. If two codes had
        // the same label, the first in key order would be taken.
        for (auto it = vocabulary.cbegin(); it != vocabulary.cend(); ++it) {
            if (it.value() == label) {
                code = it.key();
                break;
            }
        }
    }
    static const QMap<QString, int> speech { { QStringLiteral("fre"), 4 }, { QStringLiteral("eng"), 1 },
                                             { QStringLiteral("ger"), 2 }, { QStringLiteral("spa"), 3 },
                                             { QStringLiteral("ita"), 5 } };
    // Codes outside the table give -1, and so does an empty code, left when there is no module, no
    // record or no matching label. For example, eng gives 1 and por gives -1.
    m_editor->m_recorder->vroMultiMediaSetTTS(speech.value(code, -1));
}

void VireloEditorSaveStep::on_leTitreGeneral_editingFinished()
{
    // The step gives this field the focus: leaving it unchanged (a click on Essayer, the
    // next step) is no change to ask about when the editor is left.
    const bool changed = ui->leTitreGeneral->text() != m_editor->m_titreGeneral;
    // Stored only after the comparison above: the other way round, the two titles would always be
    // equal and no change would be reported.
    m_editor->m_titreGeneral = ui->leTitreGeneral->text();
    m_editor->setMainWindowTitle(ui->leTitreGeneral->text());
    if (changed)
        m_editor->slotVroEditorSomethingHasChanged();
}

void VireloEditorSaveStep::on_sbLevel_valueChanged(int level)
{
    // A level outside 1 to 5 falls back to 1 and is not brought to the nearest bound: 7 gives 1,
    // not 5.
    m_editor->m_niveauDifficulte = (level >= 1 && level <= 5) ? level : 1;
}

// The validity check is made on each call, so the buttons follow what was changed in the other
// steps since the last visit.
void VireloEditorSaveStep::enterStep()
{
    ui->leTitreGeneral->setFocus();
    QStringList reasons;
    const bool ok = m_editor->checkDatas(&reasons);
    ui->btnMediathequePush->setEnabled(ok);
    ui->btnSaveUnit->setEnabled(ok);
    ui->btnTrySettings->setEnabled(ok);
    // The summary button is enabled here but never disabled: it lets the teacher check the module,
    // which is also useful while it is incomplete.
    if (ok)
        ui->btnShowAbstract->setEnabled(true);
    // Disabled buttons say why, on the page and when hovered.
    reasons.removeDuplicates();
    // Kept in the editor because showHelp needs it later, when a button is hovered. It is empty
    // when the module is ready, which is how showHelp knows there is nothing to explain.
    m_editor->m_cannotPackageReason =
        ok ? QString()
           : VireloEditor::tr("Le module ne peut pas encore être essayé, enregistré ni publié :") + QStringLiteral("<br/>")
                 + reasons.join(QStringLiteral("<br/>")).toHtmlEscaped();
    // Runs for a ready module too: the empty text then removes the tooltip left by an earlier
    // visit.
    for (QPushButton *button : { ui->btnTrySettings, ui->btnSaveUnit, ui->btnMediathequePush })
        button->setToolTip(m_editor->m_cannotPackageReason);
    ui->tb_aideGenerale->setText(ok ? VireloEditor::tr(kHoverInvitation) : m_editor->m_cannotPackageReason);
}

bool VireloEditorSaveStep::showHelp(QObject *watched)
{
    struct Help {
        QObject *widget;
        QString text;
    };
    // Built on each call, so the texts follow the translation in use at that moment and the
    // pointers are those of the bound form.
    const Help helps[] = {
        { ui->leTitreGeneral, VireloEditor::tr("Ecrivez dans ce champ un titre pour le module.") },
        { ui->sbLevel, VireloEditor::tr("Choisissez la difficulté que vous souhaitez indiquer.") },
        { ui->btnShowAbstract, VireloEditor::tr("Cliquez sur ce bouton pour vérifier si votre module est valide.") },
        { ui->leAuteur, VireloEditor::tr("Ecrivez dans ce champ votre nom.") },
        { ui->teDescription, VireloEditor::tr("Ecrivez dans ce champ une courte description du module, de ses images et des compétences attendues.") },
        { ui->cbLangueRessource, VireloEditor::tr("Choisissez ici la langue de votre module.") },
        { ui->btnTrySettings, VireloEditor::tr("Cliquez sur ce bouton pour essayer votre module sans l'enregistrer.") },
        { ui->btnSaveUnit, VireloEditor::tr("Cliquez sur ce bouton pour enregistrer votre module.") },
        { ui->btnMediathequePush, VireloEditor::tr("Cliquez sur ce bouton pour demander la publication de votre module sur Virelo Médiathèque.") },
    };
    for (const Help &help : helps) {
        // Widgets are recognised by address. The cast to QWidget below is reached only when the
        // watched object is one of the three buttons, so the type is certain.
        if (help.widget == watched) {
            // A button that cannot be used yet says why.
            const bool blocked = (watched == ui->btnTrySettings || watched == ui->btnSaveUnit
                                  || watched == ui->btnMediathequePush)
                                 && !static_cast<QWidget *>(watched)->isEnabled() && !m_editor->m_cannotPackageReason.isEmpty();
            // The reason is added after the usual help, so a disabled button still says what it is
            // for.
            ui->tb_aideGenerale->setText(blocked ? help.text + QStringLiteral("<br/>") + m_editor->m_cannotPackageReason : help.text);
            return true;
        }
    }
    return false;
}

void VireloEditorSaveStep::clearHelp()
{
    // The invitation also replaces the reason that enterStep displayed. That reason is still
    // available in the tooltips and when a disabled button is hovered.
    ui->tb_aideGenerale->setText(VireloEditor::tr(kHoverInvitation));
}
