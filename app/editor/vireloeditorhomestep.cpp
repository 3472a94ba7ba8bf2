/*
 * Starts a new module or loads an existing one into the editor, then moves the step bar to step 1.
 * The step keeps no module data itself: it writes to the editor's members and to the form's
 * controls, which must be kept in agreement. Both paths take the module folder from the editor's
 * file object first and open the settings from that folder. A new module then gets emptied
 * folders, default values and a first exercise, while an existing one is read into a configuration
 * object and copied out field by field. bindEditor() has to come before the other methods.
 */
#include "vireloeditorhomestep.h"

#include "vireloeditor.h"
#include "vireloeditorform.h"
#include "vireloeditorhost.h"
#include "vireloeditorsteps.h"

#include "virelofilev1/virelofilev1.h"
#include "vireloidentitesv1/vireloidentitesv1.h"
#include "virelolomv1/virelolomv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomoduleconfigv1/virelomoduleconfigv1.h"
#include "virelomultimediav1/virelocontrolaudiov1.h"
#include "virelomultimediav1/vireloinstructionv1.h"
#include "virelomultimediav1/virelomultimediav1.h"
#include "virelowidgetassistantetapesv1/virelowidgetassistantetapesv1.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTextEdit>
#include <QUuid>

using namespace VireloEditorSteps;

VireloEditorHomeStep::VireloEditorHomeStep(QWidget *parent)
    : QWidget(parent)
{
}

// Stores the two pointers that the other methods use without a null check, so it must be called
// before a button or slot can fire.
void VireloEditorHomeStep::bindEditor(VireloEditor *editor, Ui::VireloEditor *form)
{
    m_editor = editor;
    ui = form;
}

void VireloEditorHomeStep::on_btnCreateUnit_clicked()
{
    if (!m_editor->m_vireloFile)
        return;
    // Nothing is reset here: the work is handed to the editor as a callback, so the module on
    // display stays untouched until the editor runs it.
    m_editor->vroEditorConfirmLeaving(VireloEditor::StartingNewModule, [this]() { createNewModule(); });
}

void VireloEditorHomeStep::createNewModule()
{
    // Checked again because this runs from a callback, and the file object may have gone since the
    // click.
    if (!m_editor->m_vireloFile)
        return;
    // The window's module object becomes the new module: the previous module's package name,
    // files and metadata go, and home, title and printing no longer offer it.
    m_editor->resetModuleObject();
    m_editor->showRecordLanguage();
    ui->btnModifyCurrentUnit->setEnabled(false);
    // Must precede open() and initNewProject(): both work on this folder, and resetModuleFolder()
    // refuses a path that differs from the file object's own.
    m_editor->m_repertoireTemporaire = m_editor->m_vireloFile->vroFileGetDirectory().absolutePath();
    qDebug() << "m_editor->m_repertoireTemporaire" << m_editor->m_repertoireTemporaire;
    delete m_editor->m_settings;
    m_editor->m_settings = VireloModuleConfigV1::open(m_editor->m_repertoireTemporaire);
    m_editor->m_stepBar->vroWidgetAssistantSetEtapeCourante(1);
    m_editor->m_stepBar->vroWidgetAssistantSetSuivantEnabled(true);
    initNewProject();
    // initNewProject() leaves the module without exercises, so the first one is added here. The
    // slot is called directly, which works even though btnAjouteExercice has just been disabled.
    m_editor->on_btnAjouteExercice_clicked();
    m_editor->m_recorder->getControlAudio()->vroControlAudioSetEnabled(false);
    m_editor->slotVroEditorSomethingHasChanged();
    m_editor->setMainWindowTitle(VireloEditor::tr("Éditeur d'exercices"));
}

// Gets a subfolder such as "data" out of the module, by deletion or else by renaming. Returns true
// when nothing is left at that path, including when it never existed, and false when a check fails
// or the folder stays. The name must be relative, since absoluteFilePath() returns an absolute one
// unchanged.
bool VireloEditorHomeStep::resetModuleFolder(const QString &name)
{
    // Only ever a folder of this module's own unpack folder, never "/data/" of the root.
    if (m_editor->m_repertoireTemporaire.isEmpty() || !m_editor->m_vireloFile)
        return false;
    const QDir moduleDir(m_editor->m_repertoireTemporaire);
    // A relative path would depend on the working directory, and a path unlike the file object's
    // belongs to some other module; neither may be emptied.
    if (!moduleDir.isAbsolute() || !moduleDir.exists()
        || moduleDir.absolutePath() != m_editor->m_vireloFile->vroFileGetDirectory().absolutePath())
        return false;
    const QString path = moduleDir.absoluteFilePath(name);
    // The existence test comes first, so deletion is not attempted on a missing folder and its
    // absence counts as success.
    if (!QFileInfo::exists(path) || VireloFileV1::vroFileDeleteDirectory(path))
        return true;
    // Refused (too many files): move what is left out of the module, so that none of it
    // goes into the next package.
    const QString aside = QDir::temp().absoluteFilePath(QStringLiteral("virelo-stale-%1")
                                                            .arg(QUuid::createUuid().toString(QUuid::Id128)));
    // The fresh UUID gives each leftover its own name, so an earlier one does not block the
    // rename. The rename can still fail, for instance when the temporary folder is on another file
    // system.
    if (QDir().rename(path, aside)) {
        qWarning() << "Module folder not removed, moved out of the module:" << path << "->" << aside;
        return true;
    }
    qWarning() << "Module folder could be neither removed nor moved:" << path;
    return false;
}

// Brings folders, controls and editor members to the state of an empty module. It relies on
// m_repertoireTemporaire already naming the new module's folder, and leaves the exercise list
// empty.
void VireloEditorHomeStep::initNewProject()
{
    resetModuleFolder(QStringLiteral("data"));
    // Recreated after the reset, which took "data" away with its contents; mkpath() makes both
    // levels at once. With an empty folder path the string would be "/data/sounds", at the root of
    // the disk.
    if (!m_editor->m_repertoireTemporaire.isEmpty())
        QDir().mkpath(m_editor->m_repertoireTemporaire + QStringLiteral("/data/sounds"));
    resetModuleFolder(QStringLiteral("conf"));
    // The cast gives null when there is no main window or it is not a VireloEditorHost, and the
    // host may have no print action; both cases are simply passed over.
    if (auto *host = dynamic_cast<VireloEditorHost *>(m_editor->m_mainWindow.data()))
        if (QAction *print = host->editorHostPrintAction())
            print->setEnabled(false);

    m_editor->m_titreGeneral.clear();
    ui->leTitreGeneral->clear();
    ui->leTitreGeneral->setPlaceholderText(VireloEditor::tr("Saisir le titre de la série d'exercices"));
    ui->chkbImagesEnOrdre->setChecked(true);
    ui->vroInstructionImagesEnOrdre->setEnabled(true);
    m_editor->giveInstructionDefaults();

    // Indexes of m_typeExercice: 0 is ordering, 1 association, 2 recording, 3 listening and 4
    // ordering with texts. A new module starts with 0 alone. The flags are written directly
    // because setChecked() emits no toggled signal when the box already has that state.
    m_editor->m_typeExercice[0] = true;
    m_editor->m_typeExercice[4] = false;
    ui->chkbAssocieTextesImages->setChecked(false);
    ui->vroInstructionAssocie->setEnabled(false);
    ui->vroInstructionAssocie->setInstructionText(m_editor->defaultInstructionAssocie());
    m_editor->m_typeExercice[1] = false;
    ui->chkbEnregistre->setChecked(false);
    ui->vroInstructionEnregistre->setEnabled(false);
    ui->vroInstructionEnregistre->setInstructionText(m_editor->defaultInstructionEnregistre());
    m_editor->m_typeExercice[2] = false;
    ui->chkbEcoute->setChecked(false);
    ui->vroInstructionEcoute->setEnabled(false);
    ui->vroInstructionEcoute->setInstructionText(m_editor->defaultInstructionEcoute());
    m_editor->m_typeExercice[3] = false;
    ui->chkbAfficherTexte->setChecked(false);
    ui->chkbLireTexte->setChecked(false);
    ui->chkbMontrerImagesEnOrdre->setChecked(false);
    ui->sbDuree->setValue(5);
    // Settings that no slot follows, or whose box may already show the new value, start
    // from the new module's own values, not from those the previous module left.
    ui->chkbAssocieLireTexte->setChecked(false);
    ui->chkbEnregistreMontreTexte->setChecked(false);
    m_editor->m_montrerImagesEnOrdre = false;
    m_editor->m_lireTexte = false;
    // Milliseconds, matching the 5 seconds just set in sbDuree.
    m_editor->m_dureeMontreImagesEnOrdre = 5000;
    m_editor->m_afficherImagesBienPlacees = true;
    m_editor->m_niveauDifficulte = 1;
    ui->leAutresSolutions->clear();

    // Without a shared identity the author is a single space, the same text that an empty first
    // name and surname would give.
    QString author = QStringLiteral(" ");
    if (const VireloIdentitesV1 *identity = VireloIdentitesV1::vroShared())
        author = identity->vroGetPrenom() + QLatin1Char(' ') + identity->vroGetNom();
    ui->leAuteur->setText(author);
    m_editor->slotVroEditorSomethingHasChanged();
    ui->teDescription->clear();
    ui->sbLevel->setValue(1);

    // These five are keyed by exercise number and must be emptied together: a leftover entry for 0
    // would show up in the new module's first exercise.
    m_editor->m_images.clear();
    m_editor->m_sons.clear();
    m_editor->m_textes.clear();
    m_editor->m_titresExercices.clear();
    m_editor->m_reponsesAlternatives.clear();
    {
        // The exercise on display belongs to the module being left: nothing to save.
        const QSignalBlocker block(ui->lwExercices);
        ui->lwExercices->clear();
    }
    ui->lwImagesExercice->clear();
    m_editor->m_exerciceCourant = 0;
    m_editor->m_recorder->getControlAudio()->vroControlAudioSetEnabled(false);
    ui->btnAjouteExercice->setEnabled(false);
}

// Replaces what the editor shows with the module found in the file object's folder. Values go from
// the settings to a configuration object, then to both the editor's member and its control.
// Without a file object it stops early, with the old settings closed and the controls unchanged.
void VireloEditorHomeStep::updateEditorGUI()
{
    delete m_editor->m_settings;
    // Cleared at once because the return below would otherwise leave a dangling pointer.
    m_editor->m_settings = nullptr;
    if (!m_editor->m_vireloFile)
        return;
    m_editor->m_repertoireTemporaire = m_editor->m_vireloFile->vroFileGetDirectory().absolutePath();
    m_editor->giveInstructionDefaults();
    m_editor->m_settings = VireloModuleConfigV1::open(m_editor->m_repertoireTemporaire);
    {
        const QSignalBlocker block(ui->lwExercices);
        ui->lwExercices->clear();
    }
    ui->lwImagesExercice->clear();

    const VireloModuleConfigV1 config = VireloModuleConfigV1::read(*m_editor->m_settings, VireloModuleConfigV1::Editor);
    // A refused module opens as an empty one; cut texts are edited as they were cut.
    if (!config.problemMessage().isEmpty())
        VireloMessageBoxV1::showMessage(config.problemMessage(), m_editor,
                                        config.refus.isEmpty() ? QCoreApplication::translate("QMessageBox", "Attention")
                                                               : QCoreApplication::translate("QMessageBox", "Échec"),
                                        true);
    m_editor->m_titreGeneral = config.titre;
    // The match is exact and case-sensitive. An unknown language gives -1, which leaves no entry
    // selected. This has to come before the description, which is looked up by the combo box's
    // current text.
    ui->cbLangueRessource->setCurrentIndex(
        ui->cbLangueRessource->findText(config.langage, Qt::MatchExactly | Qt::MatchCaseSensitive));
    QString description;
    if (const QSharedPointer<VireloLOMV1> lom = m_editor->m_vireloFile->vroFileGetLOM())
        description = lom->vroLOMgetGeneralDescription(ui->cbLangueRessource->currentText()).value(0);
    ui->teDescription->setPlainText(description);
    ui->leTitreGeneral->setText(m_editor->m_titreGeneral);
    ui->leAuteur->setText(config.auteur);
    m_editor->m_montrerImagesEnOrdre = config.montrerImagesEnOrdre;
    ui->chkbMontrerImagesEnOrdre->setChecked(config.montrerImagesEnOrdre);
    m_editor->m_dureeMontreImagesEnOrdre = config.dureeMontreImagesEnOrdre;
    // Milliseconds to whole seconds by integer division: 5000 gives 5, and 7500 gives 7.
    ui->sbDuree->setValue(config.dureeMontreImagesEnOrdre / 1000);
    m_editor->m_afficherImagesBienPlacees = config.afficherImagesBienPlacees;
    // The configuration counts levels from 0, the editor and sbLevel from 1: a stored 2 becomes 3.
    m_editor->m_niveauDifficulte = config.niveauDifficulte + 1;
    ui->sbLevel->setValue(m_editor->m_niveauDifficulte);
    qDebug() << "version de fichier de conf :" << config.version;
    m_editor->m_typeExercice[4] = config.typeImagesEnOrdreAvecTexte;
    ui->chkbAfficherTexte->setChecked(config.typeImagesEnOrdreAvecTexte);
    m_editor->m_lireTexte = config.lireTexte;
    ui->chkbLireTexte->setChecked(config.lireTexte);
    m_editor->m_typeExercice[0] = config.typeImagesEnOrdre;
    ui->chkbImagesEnOrdre->setChecked(config.typeImagesEnOrdre);
    ui->vroInstructionImagesEnOrdre->setEnabled(config.typeImagesEnOrdre);
    m_editor->m_typeExercice[1] = config.typeAssocieTexte;
    ui->chkbAssocieTextesImages->setChecked(config.typeAssocieTexte);
    ui->vroInstructionAssocie->setEnabled(config.typeAssocieTexte);
    ui->chkbAssocieLireTexte->setChecked(config.associeLireTexte);
    m_editor->m_typeExercice[2] = config.typeEnregistre;
    ui->chkbEnregistre->setChecked(config.typeEnregistre);
    ui->vroInstructionEnregistre->setEnabled(config.typeEnregistre);
    m_editor->m_typeExercice[3] = config.typeEcoute;
    ui->chkbEcoute->setChecked(config.typeEcoute);
    ui->vroInstructionEcoute->setEnabled(config.typeEcoute);
    ui->chkbEnregistreMontreTexte->setChecked(config.enregistreAfficherTexte);
    // An instruction left empty in the module is replaced by the default text, so the editor does
    // not open with a blank one. The member and its widget receive the same string.
    m_editor->m_consigneOrdre = config.consigneOrdre.isEmpty() ? m_editor->defaultInstructionOrdre() : config.consigneOrdre;
    m_editor->m_consigneAssocie = config.consigneAssocie.isEmpty() ? m_editor->defaultInstructionAssocie() : config.consigneAssocie;
    m_editor->m_consigneEnregistre = config.consigneEnregistre.isEmpty() ? m_editor->defaultInstructionEnregistre() : config.consigneEnregistre;
    m_editor->m_consigneEcoute = config.consigneEcoute.isEmpty() ? m_editor->defaultInstructionEcoute() : config.consigneEcoute;
    ui->vroInstructionImagesEnOrdre->setInstructionText(m_editor->m_consigneOrdre);
    ui->vroInstructionAssocie->setInstructionText(m_editor->m_consigneAssocie);
    ui->vroInstructionEnregistre->setInstructionText(m_editor->m_consigneEnregistre);
    ui->vroInstructionEcoute->setInstructionText(m_editor->m_consigneEcoute);

    m_editor->m_images.clear();
    m_editor->m_textes.clear();
    m_editor->m_sons.clear();
    m_editor->m_titresExercices.clear();
    m_editor->m_reponsesAlternatives.clear();
    // i numbers the exercise and j the step within it, so m_textes[1][0] is the text of the second
    // exercise's first step. The three inner maps are filled side by side, so one j refers to the
    // picture, text and sound of the same step.
    for (int i = 0; i < config.exercices.size(); ++i) {
        const VireloModuleConfigV1::Exercice &exercice = config.exercices.at(i);
        m_editor->m_titresExercices[i] = exercice.titre;
        {
            const QSignalBlocker block(ui->lwExercices);
            ui->lwExercices->addItem(exercice.titre);
        }
        ui->leTitreExercice->setText(exercice.titre);
        m_editor->m_reponsesAlternatives[i] = exercice.reponsesAlternatives;
        QMap<int, QString> images, textes, sons;
        for (int j = 0; j < exercice.etapes.size(); ++j) {
            const VireloModuleConfigV1::Etape &etape = exercice.etapes.at(j);
            // Names that would lead out of the module's "data/" folder are not followed.
            images[j] = m_editor->writeTemporaryImageFile(VireloModuleConfigV1::dataFilePath(m_editor->m_repertoireTemporaire, etape.image));
            textes[j] = etape.texte;
            // The map keeps the path returned by writeTemporarySoundFile(), not the name written
            // in the configuration; pictures are treated likewise.
            sons[j] = m_editor->writeTemporarySoundFile(VireloModuleConfigV1::dataFilePath(m_editor->m_repertoireTemporaire, etape.son));
        }
        m_editor->m_images[i] = images;
        m_editor->m_textes[i] = textes;
        m_editor->m_sons[i] = sons;
    }
    m_editor->m_exerciceCourant = 0;
    {
        const QSignalBlocker block(ui->lwExercices);
        // Signals are blocked, so no slot reacts to the new row. That is why the current exercise
        // is set to 0 by hand and its page is restored by an explicit call.
        ui->lwExercices->setCurrentRow(0);
    }
    m_editor->restoreExercisePage(0);
    // The controls set above report changes of their own: the module as read holds none.
    m_editor->setWindowModifiedMark(false);
}

// Reads the module again from its folder, so the form shows what is stored there and not what the
// controls held before.
void VireloEditorHomeStep::on_btnModifyCurrentUnit_clicked()
{
    updateEditorGUI();
    m_editor->m_stepBar->vroWidgetAssistantSetEtapeCourante(1);
}

void VireloEditorHomeStep::on_btnModifyUnit_clicked()
{
    // The load below reads whatever file object the editor holds once emit returns, so a receiver
    // has to open the unit within the call, as a direct connection does.
    emit m_editor->signalVroEditorOpenUnit();
    updateEditorGUI();
    m_editor->m_stepBar->vroWidgetAssistantSetEtapeCourante(1);
}

// Does the same load as on_btnModifyUnit_clicked() without emitting the request, so the editor's
// file object must already be the unit to edit.
void VireloEditorHomeStep::slotVroEditorOpenUnit()
{
    updateEditorGUI();
    m_editor->m_stepBar->vroWidgetAssistantSetEtapeCourante(1);
}
