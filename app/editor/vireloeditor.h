#ifndef VIRELOEDITOR_H
#define VIRELOEDITOR_H

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "vireloboxfilemanagerv1/vireloboxfilemanagerv1.h"
#include "virelomultimediav1/virelomediamedias.h"

class QEvent;
class QFileDialog;
class QListWidget;
class QListWidgetItem;
class QSettings;
class VireloFileV1;
class VireloMessageBoxV1;
class VireloMultiMediaV1;
class VireloWidgetAssistantEtapesV1;
struct VireloEditorModuleValues;

namespace Ui {
class VireloEditor;
}

// The teacher's module editor: a five-step wizard (home, exercises, general parameters,
// instructions, save) over one module, the one the main window holds. It keeps the module's
// exercises in maps keyed by exercise index (the row in the exercise list) and writes the
// module's pictures, sounds and "conf/modules.conf" into the module's unpacked folder; it
// never writes a package itself. Each step's page is a widget of its own that holds that
// step's UI code (VireloEditorHomeStep, VireloEditorExercisesStep, VireloEditorSettingsStep,
// VireloEditorInstructionsStep, VireloEditorSaveStep); the configuration is written by
// VireloEditorConfigWriter and the summary built by VireloEditorSummary. The editor keeps
// the module's state, moves between the steps, deals with unsaved changes, and forwards its
// members to the steps.

class VireloEditor : public QWidget
{
    Q_OBJECT
public:
    // The kinds the instruction boxes carry (their ExerciseType property).
    enum enumExerciseType { ImagesEnOrdre = 0, AssocieTextImage = 2, Ecoute = 4, Enregistre = 8 };
    Q_ENUM(enumExerciseType)
    enum enumEditorSoundState { none = 0, recording = 1, playing = 2 };
    Q_ENUM(enumEditorSoundState)

    // The editor on its home step, bound to no module.
    explicit VireloEditor(QWidget *parent = nullptr);
    ~VireloEditor() override;

    // Binds the editor to a module: its unpacked folder gets "data/", the settings object
    // opens its "conf/modules.conf", the language list is filled once and shows the
    // module's first language, and "Modifier le module en cours" is usable only when the
    // module has a package file name. The main window's binding does this with its current
    // module.
    void vroEditorBindModule(QSharedPointer<VireloFileV1> file);
    // Binds the editor to the main window: its current module, its title and modified mark,
    // and the modules its box file manager opens.
    void vroEditorSetMainWindow(QWidget *window);
    // The module the editor works on (null before the first binding).
    QSharedPointer<VireloFileV1> vroEditorGetFile() const;

    // What the teacher is about to do over the module being edited.
    enum enumEditorLeaving { LeavingProgram, LeavingEditor, StartingNewModule };
    // Whether the module holds changes that no save has kept (the window's modified mark).
    bool vroEditorHasUnsavedChanges() const;
    // Runs `proceed` once the teacher has said what becomes of unsaved changes: saved first
    // (`proceed` runs after the save succeeded), let go (it runs at once), or kept on screen
    // (it never runs). Without unsaved changes it runs at once. Saving needs the editor's
    // page: `showEditor` brings it forward first; without `canSave` the teacher may only let
    // the changes go or stay.
    void vroEditorConfirmLeaving(enumEditorLeaving leaving, std::function<void()> proceed, bool canSave = true,
                                 std::function<void()> showEditor = std::function<void()>());

    // Writes the whole "conf/modules.conf" of the module from the editor's state; the
    // exercise on display must have been saved into the maps first. Nothing is reported
    // to the user when the file cannot be written.
    void writeTemporaryConfigFile();

    // The default texts of the four instruction boxes.
    static QString defaultInstructionOrdre();
    static QString defaultInstructionAssocie();
    static QString defaultInstructionEnregistre();
    static QString defaultInstructionEcoute();

signals:
    // The teacher leaves the editor.
    void signalVroEditorLeaveEditor();
    // The teacher wants to open another module ("Modifier un module existant").
    void signalVroEditorOpenUnit();
    // The module is ready to be saved by the box file manager.
    void signalVroEditorSaveUnit();
    // The module is ready to be tried.
    void signalVroEditorTrySettings(QSharedPointer<VireloFileV1> file);
    // The module's summary is ready in the print page.
    void signalVroEditorPrintPage();

public slots:
    // Shows the page of a step and enables what that step allows.
    void slotVroEditorChangePageRequested(int step);
    // Marks the module (the window) modified.
    void slotVroEditorSomethingHasChanged();
    // Leaves the editor: emits signalVroEditorLeaveEditor() and shows the home page.
    void slotVroEditorLeaveVireloEditor();
    // Does nothing.
    void slotVroEditorIsSaved();
    // A module was opened in the box file manager: the editor reads it and shows step 1.
    void slotVroEditorOpenUnit();
    // The box file manager has saved (or failed to save) the module: tells the teacher where.
    void slotVroEditorFileBoxSaved(VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation location,
                                   QString path, bool ok);
    // Shows the save step again; connected to nothing.
    void slotVroEditorFileSaved(VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation location,
                                QString path, bool ok);
    // The publishing widget's answer: 1 brings the teacher back to the save step.
    void slotVroEditorFileUploaded(int code);
    // The publishing widget was closed: back to the save step.
    void slotVroEditorMediathequePushClosed();
    // The sign-in that "Publier" asked for has ended: signed in, the publishing widget opens
    // now; cancelled or refused, nothing opens.
    void slotVroEditorPublishSignInEnded();

    void slotInstructionObjectHovered(QString objectName);
    void slotInstructionObjectLeaved(QString objectName);

    // The embedded picture dialog: stays on screen after Open, adds the chosen picture,
    // and Cancel returns to the exercises page.
    void slotVroEditorPicturesFileDialogAcceptClicked();
    void slotVroEditorPicturesFileDialogFileSelected(QString path);
    void slotVroEditorPicturesFileDialogRejectClicked();
    // A picture downloaded from the media library joins the picture choice (code 1 only:
    // the download was opened as a package into the media-library widget's module object).
    void slotVroEditorAddMediathequePicture(QSharedPointer<VireloFileV1> file = QSharedPointer<VireloFileV1>(),
                                            int code = 1);
    // The exercise's pictures and other accepted orders (form slots, connected by name).
    void on_btnAjouteImage_clicked();
    void on_btnLeavePicturesChoice_clicked();
    void on_btnSupprimeImage_clicked();
    void on_btnAutresSolutions_clicked();
    void on_chkbSolution1_toggled(bool checked);
    void on_chkbSolution2_toggled(bool checked);
    void on_chkbSolution3_toggled(bool checked);
    void on_chkbSolution4_toggled(bool checked);
    void on_btnFinAutresSolutions_clicked();

    // Form slots, connected by name.
    void on_btnCreateUnit_clicked();
    void on_btnModifyCurrentUnit_clicked();
    void on_btnModifyUnit_clicked();
    void on_btnAjouteExercice_clicked();
    void on_lwExercices_currentRowChanged(int row);
    void on_btnDeleteCurrentExercise_clicked();
    void on_leTitreExercice_editingFinished();
    void on_leTitreGeneral_editingFinished();
    void on_chkbImagesEnOrdre_toggled(bool checked);
    void on_chkbAfficherTexte_toggled(bool checked);
    void on_chkbAssocieTextesImages_toggled(bool checked);
    void on_chkbEnregistre_toggled(bool checked);
    void on_chkbEcoute_toggled(bool checked);
    void on_chkbMontrerImagesEnOrdre_toggled(bool checked);
    void on_sbDuree_valueChanged(int seconds);
    void on_chkbLireTexte_toggled(bool checked);
    void on_sbLevel_valueChanged(int level);
    void on_rbImageOrdre_clicked();
    void on_rbAssocie_clicked();
    void on_rbEnregistre_clicked();
    void on_rbEcoute_clicked();
    void on_cbLangueRessource_currentIndexChanged(const QString &label);
    void on_lwImagesExercice_currentRowChanged(int row);
    void on_teTexteImage_textChanged();
    void on_btnSaveUnit_clicked();
    void on_btnTrySettings_clicked();
    void on_btnMediathequePush_clicked();
    void on_btnShowAbstract_clicked();
    void on_btnChoisirSon_clicked();
    void on_leCheminSon_textChanged(const QString &name);
    void on_btnEnregistrer_clicked();

    // The recorder's viewer started or stopped a recording (the instruction boxes record
    // through it too).
    void slotRecordingStarted();
    void slotRecordingStopped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The steps hold the editor's UI code and work on the module the editor holds.
    friend class VireloEditorHomeStep;
    friend class VireloEditorExercisesStep;
    friend class VireloEditorSettingsStep;
    friend class VireloEditorSaveStep;
    friend class TestVireloEditor;
    friend class TestVireloEditorPictures;
    friend class TestVireloEditorSave;
    friend class TestVireloEditorSounds;
    friend class TestVireloEditorSoundsSound;
    friend class TestVireloEditorRoad;
    friend class TestVireloEditorUnsaved;

    void installEventFilters();
    QWidget *mainWindowWidget() const;
    void setMainWindowTitle(const QString &middle);

    void initNewProject();
    // The new module proper, once unsaved changes of the previous one were dealt with.
    void createNewModule();
    // Leaves the editor, once unsaved changes were dealt with.
    void leaveEditor();
    // Lets the changes go: the window's module is the last saved package again (an empty
    // module when it was never saved).
    void discardChanges();
    // The window's module object becomes a new module: no package name, no files, a record
    // of its own; it keeps its unpacked folder.
    void resetModuleObject();
    // The end of a save the editor asked for.
    void saveEnded(bool ok);
    void setWindowModifiedMark(bool modified);
    // The language box shows the language of the module's record.
    void showRecordLanguage();
    // The count of other accepted orders of the exercise on display.
    void showAlternativesCount();
    bool resetModuleFolder(const QString &name);
    void initNewExercise();
    void restoreExercisePage(int page);
    void saveCurrentExercise();
    // Whether a picture or sound path is used by a step other than `except`, in any exercise.
    bool isUsedByAnotherStep(const QString &path, const QListWidgetItem *except = nullptr) const;
    bool checkDatas(QStringList *reasons = nullptr);
    void updateEditorGUI();
    void giveInstructionDefaults();
    void showOnlyInstruction(QWidget *box);
    // Stores a picture as "data/<name>.png" (fitted into 500 x 500) and returns its path; a
    // different picture already there keeps its file and this one gets a free name.
    // `created` tells whether a new file was written.
    QString writeTemporaryImageFile(const QString &source, bool *created);
    QListWidgetItem *appendPictureItem(QListWidget *list, const QString &picture, const QString &text,
                                       const QString &sound, int step);
    QString addPicture(const QString &path);
    void cloneListWidgetImages(QListWidget *source, QListWidget *target);
    void initListWidgetImages(QListWidget *list);
    void restoreListWidgetImages(QListWidget *list, int n);
    void solutionToggled(int column, bool checked);
    void setStepBarUsable(bool usable);
    // Renumbers the current exercise's other accepted orders: picture number before → after,
    // a number without entry is dropped.
    void remapAlternatives(const QHash<int, int> &oldToNew);

    QString writeTemporaryImageFile(const QString &source);
    QString writeTemporarySoundFile(const QString &source);
    // "mic_" and the folded name of a picture path, without folder nor ".ogg".
    static QString recordingBaseName(const QString &picture);
    // The file a step records into: its own "data/mic_<name>.ogg", or a variant of it
    // ("mic_<name>-2.ogg", …) when another step already has that file as its sound.
    QString recordingFileOf(const QListWidgetItem *step) const;
    // Listens to the recorder for the moment a recording was put in place, or dropped.
    void followRecordings();
    void recordingSettled(const QString &target, bool installed);
    void recordPressed();
    void finishStepRecording();
    void appendStepItem(const QString &picture, const QString &text, const QString &sound);

    // The module as the editor holds it, for the configuration writer.
    VireloEditorModuleValues moduleValues() const;
    // The author as written into the module: the field's text, blanks simplified.
    QString authorName() const;
    // Prepares the module object for packaging: its file list and its metadata.
    bool exportUnit();
    // Saving and trying: the exercise on display into the maps, the configuration written,
    // then the export; false when the export failed (traced only).
    bool prepareForPackaging();
    // Writes the module's summary into the main window's print page.
    void writeAbstract();

    Ui::VireloEditor *ui;
    QSharedPointer<VireloFileV1> m_vireloFile;
    QString m_repertoireTemporaire;
    QPointer<QWidget> m_mainWindow;
    QSettings *m_settings = nullptr;
    QString m_titreGeneral;
    QString m_consigneOrdre;
    QString m_consigneAssocie;
    QString m_consigneEnregistre;
    QString m_consigneEcoute;
    QMap<int, bool> m_typeExercice;
    bool m_montrerImagesEnOrdre = false;
    bool m_afficherImagesBienPlacees = true;
    int m_niveauDifficulte = 1;
    bool m_lireTexte = false;
    int m_dureeMontreImagesEnOrdre = 5000;
    int m_exerciceCourant = -1;
    QMap<int, QMap<int, QString>> m_images;
    QMap<int, QMap<int, QString>> m_textes;
    QMap<int, QMap<int, QString>> m_sons;
    QMap<int, QString> m_reponsesAlternatives;
    QMap<int, QString> m_titresExercices;
    QString m_dernierDossierImages;
    QString m_dernierFichierSon;
    QFileDialog *m_picturesDialog = nullptr;
    QString m_picturesDialogFolder;
    // Files the current picture choice wrote, by the picture they belong to: what its Cancel
    // takes away again when no step uses the picture.
    QMap<QString, QStringList> m_choiceFiles;
    VireloWidgetAssistantEtapesV1 *m_stepBar = nullptr;
    // "Publier" waits for the sign-in it asked for; a cancelled sign-in opens nothing.
    bool m_publishAwaitsSignIn = false;
    bool m_localDebug = false;
    VireloMultiMediaV1 *m_recorder = nullptr;
    QList<VireloMediaMedias> m_listeMedias;
    QString m_fichierEnregistrement;
    // Asks for a sound file (the modal open-file dialog); tests put their answer here.
    std::function<QString(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)>
        m_askSoundFile;
    // The step recording on its way: the step keeps its old sound until the recorder has
    // stopped and put the new file in place.
    struct StepRecording {
        bool active = false;
        QListWidgetItem *step = nullptr;
        int exercise = -1;
        int row = -1;
        QString picture;
        QString target;
        bool stopped = false;
        bool settled = false;
        bool installed = false;
    };
    StepRecording m_stepRecording;
    // A save of the editor's is on its way through the box file manager, and what waits
    // for its success.
    bool m_savePending = false;
    // Why the module cannot be tried, saved or published yet (empty when it can).
    QString m_cannotPackageReason;
    std::function<void()> m_afterSave;
    QPointer<VireloMessageBoxV1> m_leavingBox;
};

#endif // VIRELOEDITOR_H
