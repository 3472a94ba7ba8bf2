/*
 * Drives a step-by-step editor of exercise modules: it builds the form, the step bar and a shared
 * recorder, and hands most slots on to the page of the step concerned. The host window supplies
 * the module through vroEditorSetMainWindow, and binding it sets the unpacked folder and the
 * settings. Changes raise the window's modified mark, and leaving passes through
 * vroEditorConfirmLeaving, which saves, discards or stays. A save may end later, so m_savePending
 * and m_afterSave carry the waiting action to saveEnded.
 */
#include "vireloeditor.h"

#include "exercicemodule.h"
#include "vireloeditorconfigwriter.h"
#include "vireloeditorinstructionsstep.h"
#include "vireloeditorsteps.h"

#include "vireloeditorhost.h"
#include "vireloboxfilemanagerv1/vireloboxfilemanagerv1.h"

#include "vireloeditorform.h"

#include "virelofilev1/virelofilev1.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"
#include "vireloidentitesv1/vireloidentitesv1.h"
#include "virelolomv1/virelolomv1.h"
#include "virelomediathequegetv1/virelomediathequegetv1.h"
#include "virelomediathequepushv1/virelomediathequepushv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomoduleconfigv1/virelomoduleconfigv1.h"
#include "virelomultimediav1/vireloaudiolevelwidgetv1.h"
#include "virelomultimediav1/virelocontrolaudiov1.h"
#include "virelomultimediav1/vireloinstructionv1.h"
#include "virelomultimediav1/virelomediaviewerinterface.h"
#include "virelomultimediav1/virelomultimediadevicechooserv1.h"
#include "virelomultimediav1/virelomultimediav1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"
#include "virelowidgetassistantetapesv1/virelowidgetassistantetapesv1.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTextCodec>
#include <QTextEdit>
#include <QUuid>

// Gives the box a width of at least 560 and the height it needs at that width, then centres it in
// its parent: a 560 wide box in a 1000 wide parent goes to x = 220. The box must not be null;
// without a parent it is sized but not moved.
void vroEditorFitBox(VireloMessageBoxV1 *box)
{
    const int width = qMax(560, box->minimumSizeHint().width());
    // Wrapped text grows taller in a narrower box, so the height is asked for the width just
    // chosen, or taken from the size hint when the two are unrelated. The present height is the
    // floor, so the box is never made shorter.
    const int height = qMax(box->height(), box->hasHeightForWidth() ? box->heightForWidth(width) : box->sizeHint().height());
    box->resize(width, height);
    if (QWidget *parent = box->parentWidget())
        box->move((parent->width() - box->width()) / 2, (parent->height() - box->height()) / 2);
}

using namespace VireloEditorSteps;

QString VireloEditor::defaultInstructionOrdre()
{
    return tr("Remets les images en ordre.");
}

QString VireloEditor::defaultInstructionAssocie()
{
    return tr("Sélectionne une des phrases pour l'associer à l'image.");
}

QString VireloEditor::defaultInstructionEnregistre()
{
    return tr("Enregistre-toi en cliquant sur le point rouge.\nClique sur le carré pour arrêter.\nClique sur la flèche pour t'écouter.");
}

QString VireloEditor::defaultInstructionEcoute()
{
    return tr("Utilise les boutons de la télécommande pour écouter l'histoire.");
}

VireloEditor::VireloEditor(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::VireloEditor)
{
    // Qt needs this call when the resources sit in a static library. It comes before setupUi,
    // whose widgets may use them.
    Q_INIT_RESOURCE(vireloeditor);
    ui->setupUi(this);
    // The pages are created inside setupUi and get the form and the editor only here. Most slots
    // of this class hand their work to them, so this comes before the signals are connected.
    ui->pageEditorInstructions->bindForm(ui);
    ui->pageEditorHome->bindEditor(this, ui);
    ui->pageEditorExercises->bindEditor(this, ui);
    ui->pageEditorSettings->bindEditor(this, ui);
    ui->pageEditorSave->bindEditor(this, ui);

    const QString home = VireloProgramValuesV1::vroHomePath();
    m_dernierDossierImages = home;
    m_dernierFichierSon = home;

    // The widgets signal only changes, so the values they start with have to be read once. The
    // duration is kept in milliseconds while the spin box counts seconds: 5 becomes 5000.
    m_montrerImagesEnOrdre = ui->chkbMontrerImagesEnOrdre->isChecked();
    m_dureeMontreImagesEnOrdre = ui->sbDuree->value() * 1000;
    m_lireTexte = ui->chkbLireTexte->isChecked();
    m_niveauDifficulte = ui->sbLevel->value();

    // Positions in this list are the step numbers that slotVroEditorChangePageRequested switches
    // on, 0 for the home page to 4 for saving, so both must change together. Each pair holds a
    // full and a short label; "For short" only lets translators tell equal texts apart.
    const QList<QPair<QString, QString>> steps {
        { tr("Accueil"), tr("Accueil", "For short") },
        { tr("Créer les exercices"), tr("Exercices", "For short") },
        { tr("Paramètres généraux"), tr("Paramètres", "For short") },
        { tr("Consignes"), tr("Consignes", "For short") },
        { tr("Sauvegarder"), tr("Sauvegarder", "For short") },
    };
    m_stepBar = new VireloWidgetAssistantEtapesV1(steps, 12, 16, 20);
    m_stepBar->vroWidgetAssistantSetTaillesPolices(12, 16, 20);
    // The editor starts on the home page, where steps cannot be clicked;
    // slotVroEditorChangePageRequested makes them clickable from step 1 on.
    m_stepBar->vroWidgetAssistantSetEtapesCliquables(false);
    ui->hBoxFilAriane->addWidget(m_stepBar);
    connect(m_stepBar, &VireloWidgetAssistantEtapesV1::signalEtapeHasChanged, this,
            &VireloEditor::slotVroEditorChangePageRequested, Qt::UniqueConnection);
    connect(m_stepBar, &VireloWidgetAssistantEtapesV1::signalQuitterRequested, this,
            &VireloEditor::slotVroEditorLeaveVireloEditor, Qt::UniqueConnection);

    // The file dialog serves as an ordinary child widget of the local search tab. A native dialog
    // cannot be embedded, hence the Qt one, and the Qt::Widget flag stops it from being a window
    // of its own. It stays hidden until show() is called.
    m_picturesDialog = new QFileDialog(this, tr("Sélectionner une image"), m_picturesDialogFolder,
                                       tr("Fichiers Images (*.png *.jpg *.JPG *.jpeg *.svg)"));
    ui->vl_tabLocalSearch->insertWidget(1, m_picturesDialog);
    m_picturesDialog->setOption(QFileDialog::DontUseNativeDialog, true);
    m_picturesDialog->setWindowFlags(Qt::Widget);
    connect(m_picturesDialog, &QFileDialog::accepted, this, &VireloEditor::slotVroEditorPicturesFileDialogAcceptClicked,
            Qt::UniqueConnection);
    connect(m_picturesDialog, &QFileDialog::fileSelected, this,
            &VireloEditor::slotVroEditorPicturesFileDialogFileSelected, Qt::UniqueConnection);
    connect(m_picturesDialog, &QFileDialog::rejected, this, &VireloEditor::slotVroEditorPicturesFileDialogRejectClicked,
            Qt::UniqueConnection);
    m_picturesDialog->show();

    // The custom button is set to download, so "Ajouter" ends in signalMediathequeFileDownloaded
    // and from there in slotVroEditorAddMediathequePicture. Closing the library shares the slot of
    // the button that leaves the picture choice.
    VireloMediathequeGetV1 *get = ui->vroMediathequeGet;
    get->show();
    get->vroSetServiceDistantByName(QStringLiteral("data"));
    get->vroSetCustomButton1Text(tr("Ajouter"));
    get->vroHideDownloadButton();
    get->vroSetCustomButton1Downloads(true);
    get->vroSetView(VireloMediathequeGetV1::vroMediathequeThumbnails);
    get->vroSetSearchFileMimes(VireloMediathequeGetV1::vroMediathequeFileMimeImage);
    connect(get, &VireloMediathequeGetV1::signalMediathequeFileDownloaded, this,
            &VireloEditor::slotVroEditorAddMediathequePicture, Qt::UniqueConnection);
    connect(get, &VireloMediathequeGetV1::signalVroMediathequeGetCloseOrHide, this,
            &VireloEditor::on_btnLeavePicturesChoice_clicked, Qt::UniqueConnection);

    VireloMediathequePushV1 *push = ui->vroMediathequePush;
    push->hide();
    push->vroSetServiceDistantByName(QStringLiteral("mediatheque"));
    connect(push, &VireloMediathequePushV1::signalMediathequePushFileUploaded, this,
            &VireloEditor::slotVroEditorFileUploaded, Qt::UniqueConnection);
    connect(push, &VireloMediathequePushV1::signalMediathequePushCloseOrHide, this,
            &VireloEditor::slotVroEditorMediathequePushClosed, Qt::UniqueConnection);

    // One recorder serves both the exercises and the instructions, so a change of its media or
    // state touches both. The destructor deletes it.
    m_recorder = new VireloMultiMediaV1(m_listeMedias, VireloMultiMediaV1::Recorder, -1, true, 0, nullptr);
    // The teacher is told when this computer has no microphone (or nothing to play to).
    ExerciceModule::ditQuandIlNyAPasDeSon(m_recorder, this);
    ui->widgetInputChooser->setMultiMedia(m_recorder);
    VireloControlAudioV1 *bar = m_recorder->getControlAudio();
    bar->vroControlAudioSetButtonsVisible(VireloControlAudioV1::flagControlButtons(240), false);
    bar->vroControlAudioSetButtonsVisible(VireloControlAudioV1::BtnRecord, true);
    // The level meter shows the voice while it is recorded; idle, it would be a black block
    // beside the record button.
    m_recorder->vroMultiMediaSetLevelMeterVisible(false);
    connect(m_recorder, &VireloMultiMediaV1::signalVroMultiMediaStateChanged, this,
            [this](VireloMultiMediaV1::enumPlayerState state) {
                m_recorder->vroMultiMediaSetLevelMeterVisible(state == VireloMultiMediaV1::Recording);
            });
    m_recorder->vroMultiMediaSetTTS(-1);
    // Without a viewer the start, stop and level signals have no source, so the whole group stays
    // unconnected.
    if (VireloMediaViewerInterface *viewer = m_recorder->getViewer()) {
        connect(viewer, &VireloMediaViewerInterface::signalVroMediaViewerRecordingStarted, this,
                &VireloEditor::slotRecordingStarted, Qt::UniqueConnection);
        connect(viewer, &VireloMediaViewerInterface::signalVroMediaViewerRecordingStopped, this,
                &VireloEditor::slotRecordingStopped, Qt::UniqueConnection);
        connect(viewer, &VireloMediaViewerInterface::signalVroMediaViewerLevel, bar->getLevelMeter(),
                &VireloAudioLevelWidgetV1::slotVireloAudioLevelWidgetSetLevel, Qt::UniqueConnection);
    }
    followRecordings();
    ui->hlSoundControls->insertWidget(0, bar);

    ui->pageEditorInstructions->setMultiMedia(m_recorder);
    for (VireloInstructionV1 *box : ui->pageEditorInstructions->boxes()) {
        connect(box, &VireloInstructionV1::signalVroInstructionSomethingChanged, this,
                &VireloEditor::slotVroEditorSomethingHasChanged, Qt::UniqueConnection);
    }
    m_consigneOrdre = ui->vroInstructionImagesEnOrdre->instructionPlainText();
    m_consigneAssocie = ui->vroInstructionAssocie->instructionPlainText();
    m_consigneEnregistre = ui->vroInstructionEnregistre->instructionPlainText();
    m_consigneEcoute = ui->vroInstructionEcoute->instructionPlainText();
    ui->pageEditorInstructions->showOnlyInstruction(ui->vroInstructionImagesEnOrdre);
    bar->vroControlAudioSetEnabled(false);
    ui->btnEnregistrer->setEnabled(false);

    // QSplitter treats sizes that do not add up to its length as proportions: with 1075 pixels to
    // share, the panes get about 75 and 1000, before minimum sizes are applied.
    ui->splitter->setSizes({ 150, 2000 });
    ui->swAssistant->setCurrentWidget(ui->pageEditorHome);
    installEventFilters();
}

VireloEditor::~VireloEditor()
{
    // ui only holds pointers; the widgets are children of the editor and are destroyed after this
    // body, by the QWidget base.
    delete m_settings;
    delete m_recorder;
    delete ui;
}

// --- Binding ---------------------------------------------------------------------------

void VireloEditor::vroEditorBindModule(QSharedPointer<VireloFileV1> file)
{
    // Makes the given module the one being edited. A null file only clears the pointer: the
    // folder, the settings and the title keep their values.
    m_vireloFile = file;
    if (!m_vireloFile)
        return;
    m_repertoireTemporaire = m_vireloFile->vroFileGetDirectory().absolutePath();
    QDir().mkpath(m_repertoireTemporaire + QStringLiteral("/data/"));
    // The settings object is tied to one folder, so the former one is deleted before the new
    // module's is opened.
    delete m_settings;
    m_settings = VireloModuleConfigV1::open(m_repertoireTemporaire);

    showRecordLanguage();
    // An empty name means a module without a saved package: there is no current unit to modify and
    // the title shows no file. A package at /tmp/a/unit.zip shows as unit.zip.
    const QString packageName = QFileInfo(m_vireloFile->fileName).fileName();
    ui->btnModifyCurrentUnit->setEnabled(!packageName.isEmpty());
    setMainWindowTitle(packageName.isEmpty() ? tr("Éditeur d'exercices")
                                             : tr("Éditeur d'exercices") + QStringLiteral(" -- ") + packageName);
}

QSharedPointer<VireloFileV1> VireloEditor::vroEditorGetFile() const
{
    return m_vireloFile;
}

// Titles and the modified mark go to this widget: the host window once it is set, otherwise the
// top-level widget that contains the editor.
QWidget *VireloEditor::mainWindowWidget() const
{
    return m_mainWindow ? m_mainWindow.data() : window();
}

void VireloEditor::setMainWindowTitle(const QString &middle)
{
    // The window's own title form: its parts separated by " -- ", and the place of the
    // modified mark, without which the mark is never shown.
    QString title = VireloProgramValuesV1::vroApplicationTitle();
    if (!middle.isEmpty())
        title += QStringLiteral(" -- ") + middle;
    // Qt shows [*] as an asterisk while the window is modified and as nothing otherwise. For an
    // application titled App, the middle "Test" gives "App -- Test[*]" and an empty one gives
    // "App[*]".
    mainWindowWidget()->setWindowTitle(title + QStringLiteral("[*]"));
}

// --- Moving between steps, unsaved changes, leaving -----------------------------------------

void VireloEditor::slotVroEditorChangePageRequested(int step)
{
    if (m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO << "Page demandée" << step;
    // The numbers are positions in the list given to the step bar in the constructor; a number
    // outside 0 to 4 changes nothing.
    switch (step) {
    case 0:
        ui->swAssistant->setCurrentWidget(ui->pageEditorHome);
        // On the home page neither the next button nor the steps lead on. The home step's own
        // button is enabled again because step 1 disables it.
        m_stepBar->vroWidgetAssistantSetSuivantEnabled(false);
        if (m_stepBar->vroWidgetAssistantGetBoutonEtape(0))
            m_stepBar->vroWidgetAssistantGetBoutonEtape(0)->setEnabled(true);
        m_stepBar->vroWidgetAssistantSetEtapesCliquables(false);
        break;
    case 1:
        ui->swAssistant->setCurrentWidget(ui->pageEditorExercises);
        // From the exercises the bar offers no way back to the home page: its step button and the
        // back button are both off, while the other steps become clickable.
        if (m_stepBar->vroWidgetAssistantGetBoutonEtape(0))
            m_stepBar->vroWidgetAssistantGetBoutonEtape(0)->setEnabled(false);
        m_stepBar->vroWidgetAssistantSetRetourEnabled(false);
        m_stepBar->vroWidgetAssistantSetSuivantEnabled(true);
        m_stepBar->vroWidgetAssistantSetEtapesCliquables(true);
        // A widget sits in one layout at a time, so this takes the control bar from wherever it
        // was and puts it first in the sound controls. The recorder is shared with the
        // instructions, so it is given the current recording's file again.
        ui->hlSoundControls->insertWidget(0, m_recorder->getControlAudio());
        m_recorder->vroMultiMediaSetMedia(VireloMediaMedias(QString(), m_fichierEnregistrement, QString()));
        break;
    case 2:
        ui->swAssistant->setCurrentWidget(ui->pageEditorSettings);
        m_stepBar->vroWidgetAssistantSetRetourEnabled(true);
        m_stepBar->vroWidgetAssistantSetSuivantEnabled(true);
        m_stepBar->vroWidgetAssistantSetEtapesCliquables(true);
        // Stops whatever the shared recorder is doing, so that it does not go on behind the
        // settings page.
        m_recorder->vroMultiMediaStop();
        break;
    case 3:
        ui->swAssistant->setCurrentWidget(ui->pageEditorInstructions);
        m_stepBar->vroWidgetAssistantSetRetourEnabled(true);
        m_stepBar->vroWidgetAssistantSetSuivantEnabled(true);
        m_stepBar->vroWidgetAssistantSetEtapesCliquables(true);
        break;
    case 4:
        ui->swAssistant->setCurrentWidget(ui->pageEditorSave);
        m_stepBar->vroWidgetAssistantSetRetourEnabled(true);
        m_stepBar->vroWidgetAssistantSetEtapesCliquables(true);
        ui->pageEditorSave->enterStep();
        break;
    default:
        break;
    }
}

void VireloEditor::slotVroEditorSomethingHasChanged()
{
    setWindowModifiedMark(true);
}

void VireloEditor::setWindowModifiedMark(bool modified)
{
    QWidget *window = mainWindowWidget();
    // A title without its placeholder is given one: the mark must be seen.
    if (!window->windowTitle().contains(QLatin1String("[*]")))
        window->setWindowTitle(window->windowTitle() + QStringLiteral("[*]"));
    window->setWindowModified(modified);
}

bool VireloEditor::vroEditorHasUnsavedChanges() const
{
    // Only the host window's mark counts: while no host is set the answer is no, and
    // vroEditorConfirmLeaving goes on without a question.
    return m_mainWindow && m_mainWindow->isWindowModified();
}

// Runs proceed at once when nothing is unsaved; otherwise it asks and returns before the answer is
// known. No runs proceed after discarding, Yes runs it after a successful save, and Cancel has no
// handler here, so everything stays as it is. Callers must therefore put what follows into
// proceed, not after this call.
void VireloEditor::vroEditorConfirmLeaving(enumEditorLeaving leaving, std::function<void()> proceed, bool canSave,
                                           std::function<void()> showEditor)
{
    if (!vroEditorHasUnsavedChanges()) {
        proceed();
        return;
    }
    // One question at a time.
    if (m_leavingBox && m_leavingBox->isVisible())
        return;
    QString question;
    switch (leaving) {
    case LeavingProgram:
        question = tr("Voulez-vous l'enregistrer avant de quitter le programme ?");
        break;
    case LeavingEditor:
        question = tr("Voulez-vous l'enregistrer avant de quitter l'éditeur ?");
        break;
    case StartingNewModule:
        question = tr("Voulez-vous l'enregistrer avant de créer un nouveau module ?");
        break;
    }
    const QString changed = tr("Le module a été modifié depuis son dernier enregistrement.");
    // Saving needs the editor on screen; where it cannot come forward (an exercise or the
    // box file manager is on screen) the teacher may still go on without saving, or stay.
    auto *box = new VireloMessageBoxV1(tr("Modifications non enregistrées"),
                                       changed.toHtmlEscaped() + QStringLiteral("<br/>")
                                           + (canSave ? question : tr("Continuer sans l'enregistrer ?")).toHtmlEscaped(),
                                       true, mainWindowWidget());
    box->setObjectName(QStringLiteral("editorUnsavedChangesBox"));
    // Where saving is not possible the box offers accept and cancel, and accepting arrives as OK.
    // It means the same as No in the box with three buttons, so both lead to letGo.
    box->setMode(canSave ? VireloMessageBoxV1::vroYesNoCancelButton : VireloMessageBoxV1::vroAcceptCancelButton);
    // Remembered so that a further request returns early while this question is visible; the
    // action of that request is dropped, not queued.
    m_leavingBox = box;
    // proceed is captured by copy because the caller's argument is gone by the time a button is
    // pressed. Discarding comes first, so the action finds the modified mark already cleared.
    auto letGo = [this, proceed]() {
        discardChanges();
        proceed();
    };
    connect(box, &VireloMessageBoxV1::signalVroMessageBoxNO, this, letGo);
    connect(box, &VireloMessageBoxV1::signalVroMessageBoxOK, this, letGo);
    // The editor comes forward first, since saving needs it on screen. If the checks fail, the
    // reasons are shown and proceed is dropped: the teacher has to ask to leave again.
    connect(box, &VireloMessageBoxV1::signalVroMessageBoxYES, this, [this, proceed, showEditor]() {
        if (showEditor)
            showEditor();
        QStringList reasons;
        if (!checkDatas(&reasons)) {
            reasons.removeDuplicates();
            // The reasons are escaped while plain line breaks still separate them, and only then
            // do the breaks become tags; in the other order the tags would appear as text.
            vroEditorFitBox(VireloMessageBoxV1::showMessage(
                tr("Le module ne peut pas encore être enregistré :").toHtmlEscaped() + QStringLiteral("<br/>")
                    + reasons.join(QLatin1Char('\n')).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>")),
                mainWindowWidget(), tr("Enregistrement"), true));
            return;
        }
        // Set before the save starts, because the save may end during the click itself. If none is
        // pending afterwards, the action is cleared so that a later save cannot run it.
        m_afterSave = proceed;
        on_btnSaveUnit_clicked();
        if (!m_savePending)
            m_afterSave = nullptr;
    });
    vroEditorFitBox(box);
    box->show();
    box->raise();
}

// Drops the unsaved work, and first the waiting action, so that no later save runs it. A module
// with a package is read again if that file exists, and one without is reset to a new module. With
// no module bound, only the action and the mark are cleared.
void VireloEditor::discardChanges()
{
    m_afterSave = nullptr;
    if (m_vireloFile) {
        // What the editor wrote into the unpacked module goes with the changes: the window
        // holds the package as it was last saved, or nothing when it never was.
        const QString package = m_vireloFile->fileName;
        if (package.isEmpty())
            resetModuleObject();
        else if (QFileInfo(package).isFile() && !m_vireloFile->vroFileOpen(package, QStringLiteral("zip")))
            qWarning() << "The saved module could not be read again:" << package << m_vireloFile->vroFileGetLastError();
    }
    setWindowModifiedMark(false);
}

void VireloEditor::resetModuleObject()
{
    // Every field back to a new module's, in the same unpacked folder: its "data/" and
    // "conf/" are the module's to empty.
    const QDir folder = m_vireloFile->vroFileGetDirectory();
    // The folder and the flag that says whether the object owns it are copied out before
    // vroFileInit resets the fields, then put back. m_repertoireTemporaire is not touched here, so
    // the module has to keep the folder that it names.
    const bool owned = m_vireloFile->ownsDirectory;
    m_vireloFile->vroFileInit();
    m_vireloFile->directory = folder;
    m_vireloFile->ownsDirectory = owned;
}

// Ends a pending save once: the first report counts, and later ones find m_savePending false and
// return. After a failure the modified mark stays and the waiting action is dropped.
void VireloEditor::saveEnded(bool ok)
{
    if (!m_savePending)
        return;
    m_savePending = false;
    // Swapping empties m_afterSave before the action runs, so it runs at most once and may itself
    // start a save with an action of its own.
    std::function<void()> next;
    std::swap(next, m_afterSave);
    if (!ok)
        return;
    // The mark is cleared before the action is queued, so an action that asks about unsaved
    // changes again finds none.
    setWindowModifiedMark(false);
    // The box file manager is still answering and the window's machine has not come back to
    // the editor yet: what waited for the save goes on from the event loop.
    if (next)
        QMetaObject::invokeMethod(this, [next]() { next(); }, Qt::QueuedConnection);
}

void VireloEditor::vroEditorSetMainWindow(QWidget *window)
{
    // The cast goes from the widget to the host interface, which the window has to implement as
    // well. For null or any other window it yields null, and nothing is bound.
    auto *host = dynamic_cast<VireloEditorHost *>(window);
    if (!host)
        return;
    // Set before the binding, because vroEditorBindModule writes the title through
    // mainWindowWidget, which must already find the host.
    m_mainWindow = window;
    vroEditorBindModule(host->editorHostModule());
    // A host may have no box; its module is bound all the same. When the editor is entered again,
    // this also restores the file selection link that leaveEditor cuts.
    if (VireloBoxFileManagerV1 *box = host->editorHostBox()) {
        connect(box, &VireloBoxFileManagerV1::signalVroFileSelected, this, &VireloEditor::slotVroEditorOpenUnit,
                Qt::UniqueConnection);
        connect(box, &VireloBoxFileManagerV1::signalVroFileSaved, this, &VireloEditor::slotVroEditorFileBoxSaved,
                Qt::UniqueConnection);
        // Closed without saving: nothing waits for that save any more.
        connect(box, &VireloBoxFileManagerV1::signalVroFileCloseOrHide, this, [this]() { saveEnded(false); },
                Qt::UniqueConnection);
    }
}

void VireloEditor::slotVroEditorLeaveVireloEditor()
{
    vroEditorConfirmLeaving(LeavingEditor, [this]() { leaveEditor(); });
}

void VireloEditor::leaveEditor()
{
    // Only the file selection is cut, so a file picked in the host's box after leaving is not
    // opened in the editor. The connections for saving and closing stay.
    if (m_mainWindow) {
        auto *host = dynamic_cast<VireloEditorHost *>(m_mainWindow.data());
        if (VireloBoxFileManagerV1 *box = host ? host->editorHostBox() : nullptr)
            disconnect(box, &VireloBoxFileManagerV1::signalVroFileSelected, this, &VireloEditor::slotVroEditorOpenUnit);
    }
    emit signalVroEditorLeaveEditor();
    ui->swAssistant->setCurrentWidget(ui->pageEditorHome);
}

void VireloEditor::slotVroEditorIsSaved()
{
}

// --- Hover help --------------------------------------------------------------------------

void VireloEditor::installEventFilters()
{
    // A control gets hover help only if it is listed here and the showHelp of the settings or save
    // page answers for it, so a new control needs both.
    const QList<QWidget *> watched {
        ui->chkbImagesEnOrdre, ui->chkbAfficherTexte, ui->chkbAssocieTextesImages, ui->chkbEnregistre,
        ui->chkbEcoute, ui->chkbMontrerImagesEnOrdre, ui->sbDuree, ui->chkbLireTexte, ui->chkbAssocieLireTexte,
        ui->chkbEnregistreMontreTexte, ui->leTitreGeneral, ui->sbLevel, ui->btnShowAbstract, ui->leAuteur,
        ui->teDescription, ui->cbLangueRessource, ui->btnTrySettings, ui->btnSaveUnit, ui->btnMediathequePush,
    };
    for (QWidget *widget : watched)
        widget->installEventFilter(this);
    for (VireloInstructionV1 *box : { ui->vroInstructionImagesEnOrdre, ui->vroInstructionAssocie,
                                      ui->vroInstructionEnregistre, ui->vroInstructionEcoute }) {
        // An event filter sees the events of the box itself, not those of its inner widgets; the
        // parts inside are reported by name through the hovered and leaved signals.
        box->installEventFilter(this);
        connect(box, &VireloInstructionV1::signalVroInstructionObjectHovered, this,
                &VireloEditor::slotInstructionObjectHovered, Qt::UniqueConnection);
        connect(box, &VireloInstructionV1::signalVroInstructionObjectLeaved, this,
                &VireloEditor::slotInstructionObjectLeaved, Qt::UniqueConnection);
    }
}

// Shows help when the pointer enters a watched control and clears it when the pointer leaves.
// Returning true for Enter ends its handling here, so the control does not receive that event,
// while the others go on to it.
bool VireloEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter) {
        // The help box of the step the control is on explains it.
        if (!ui->pageEditorSettings->showHelp(watched))
            ui->pageEditorSave->showHelp(watched);
        return true;
    }
    if (event->type() == QEvent::Leave) {
        // Which page showed the help is not remembered, so both are cleared.
        ui->pageEditorSettings->clearHelp();
        ui->pageEditorSave->clearHelp();
    }
    return QWidget::eventFilter(watched, event);
}

// --- The module's configuration -------------------------------------------------------------

QString VireloEditor::authorName() const
{
    // The field starts with a lone blank when nobody is signed in: a name typed after it, or
    // blanks left at the ends, are not part of the name.
    return ui->leAuteur->text().simplified();
}

// Takes a snapshot for the configuration writer, partly from members and partly straight from
// widgets. Exercise texts, pictures and sounds come from members, so an edit counts here only once
// it has reached them.
VireloEditorModuleValues VireloEditor::moduleValues() const
{
    VireloEditorModuleValues values;
    values.titre = m_titreGeneral;
    values.auteur = authorName();
    values.langage = ui->cbLangueRessource->currentText();
    values.montrerImagesEnOrdre = m_montrerImagesEnOrdre;
    values.dureeMontreImagesEnOrdre = m_dureeMontreImagesEnOrdre;
    values.afficherImagesBienPlacees = m_afficherImagesBienPlacees;
    values.niveauDifficulte = m_niveauDifficulte;
    values.enregistreAfficherTexte = ui->chkbEnregistreMontreTexte->isChecked();
    values.lireTexte = m_lireTexte;
    values.associeLireTexte = ui->chkbAssocieLireTexte->isChecked();
    values.typeExercice = m_typeExercice;
    values.consigneOrdre = ui->vroInstructionImagesEnOrdre->instructionHtml();
    values.consigneAssocie = ui->vroInstructionAssocie->instructionHtml();
    values.consigneEnregistre = ui->vroInstructionEnregistre->instructionHtml();
    values.consigneEcoute = ui->vroInstructionEcoute->instructionHtml();
    // The count comes from the list widget while the contents come from members, so the two have
    // to be kept in step.
    values.exerciseCount = ui->lwExercices->count();
    values.titresExercices = m_titresExercices;
    values.reponsesAlternatives = m_reponsesAlternatives;
    values.images = m_images;
    values.textes = m_textes;
    values.sons = m_sons;
    return values;
}

void VireloEditor::writeTemporaryConfigFile()
{
    if (m_repertoireTemporaire.isEmpty())
        return;
    QString error;
    const bool written = VireloEditorConfigWriter::write(m_repertoireTemporaire, moduleValues(), &error);
    if (m_localDebug)
        qDebug() << (written ? "Ecriture du fichier de conf OK" : "Erreur d'ecriture du fichier de conf") << error;
    // The writer works from the folder, not through m_settings, so sync lets the open settings
    // take up what the file now holds.
    if (m_settings)
        m_settings->sync();
}

// --- The home step: a new module, the module on display or another one opened ---------------

void VireloEditor::on_btnCreateUnit_clicked()
{
    // The on_ names follow Qt's pattern of object name and signal name, by which setupUi connects
    // slots to widgets. Renaming such a method or its widget breaks the link without a compile
    // error.
    ui->pageEditorHome->on_btnCreateUnit_clicked();
}

void VireloEditor::createNewModule()
{
    ui->pageEditorHome->createNewModule();
}

bool VireloEditor::resetModuleFolder(const QString &name)
{
    return ui->pageEditorHome->resetModuleFolder(name);
}

void VireloEditor::initNewProject()
{
    ui->pageEditorHome->initNewProject();
}

void VireloEditor::updateEditorGUI()
{
    ui->pageEditorHome->updateEditorGUI();
}

void VireloEditor::on_btnModifyCurrentUnit_clicked()
{
    ui->pageEditorHome->on_btnModifyCurrentUnit_clicked();
}

void VireloEditor::on_btnModifyUnit_clicked()
{
    ui->pageEditorHome->on_btnModifyUnit_clicked();
}

// Also reached when a file is selected in the host's box, but only between vroEditorSetMainWindow
// and leaveEditor.
void VireloEditor::slotVroEditorOpenUnit()
{
    ui->pageEditorHome->slotVroEditorOpenUnit();
}

// --- The exercises step: exercises, their steps, pictures, other accepted orders and sounds ---

void VireloEditor::on_btnAjouteExercice_clicked()
{
    ui->pageEditorExercises->on_btnAjouteExercice_clicked();
}

void VireloEditor::initNewExercise()
{
    ui->pageEditorExercises->initNewExercise();
}

// Qt sends row -1 when the list has no current row, for instance once it is emptied, so the page
// has to expect it.
void VireloEditor::on_lwExercices_currentRowChanged(int row)
{
    ui->pageEditorExercises->on_lwExercices_currentRowChanged(row);
}

void VireloEditor::restoreExercisePage(int page)
{
    ui->pageEditorExercises->restoreExercisePage(page);
}

void VireloEditor::on_btnDeleteCurrentExercise_clicked()
{
    ui->pageEditorExercises->on_btnDeleteCurrentExercise_clicked();
}

// Sent on Return or when the field loses focus, not at each key, so a title still being typed has
// not come through here yet.
void VireloEditor::on_leTitreExercice_editingFinished()
{
    ui->pageEditorExercises->on_leTitreExercice_editingFinished();
}

bool VireloEditor::isUsedByAnotherStep(const QString &path, const QListWidgetItem *except) const
{
    return ui->pageEditorExercises->isUsedByAnotherStep(path, except);
}

void VireloEditor::saveCurrentExercise()
{
    ui->pageEditorExercises->saveCurrentExercise();
}

// False means that the module cannot be saved yet, with the causes put in reasons.
// vroEditorConfirmLeaving removes repeats itself, so a cause may be listed more than once.
bool VireloEditor::checkDatas(QStringList *reasons)
{
    return ui->pageEditorExercises->checkDatas(reasons);
}

QListWidgetItem *VireloEditor::appendPictureItem(QListWidget *list, const QString &picture, const QString &text,
                                                 const QString &sound, int step)
{
    return ui->pageEditorExercises->appendPictureItem(list, picture, text, sound, step);
}

void VireloEditor::appendStepItem(const QString &picture, const QString &text, const QString &sound)
{
    ui->pageEditorExercises->appendStepItem(picture, text, sound);
}

void VireloEditor::cloneListWidgetImages(QListWidget *source, QListWidget *target)
{
    ui->pageEditorExercises->cloneListWidgetImages(source, target);
}

QString VireloEditor::writeTemporaryImageFile(const QString &source)
{
    return ui->pageEditorExercises->writeTemporaryImageFile(source);
}

QString VireloEditor::writeTemporaryImageFile(const QString &source, bool *created)
{
    return ui->pageEditorExercises->writeTemporaryImageFile(source, created);
}

QString VireloEditor::addPicture(const QString &path)
{
    return ui->pageEditorExercises->addPicture(path);
}

void VireloEditor::setStepBarUsable(bool usable)
{
    ui->pageEditorExercises->setStepBarUsable(usable);
}

void VireloEditor::on_btnAjouteImage_clicked()
{
    ui->pageEditorExercises->on_btnAjouteImage_clicked();
}

// The media library's close signal leads here too, so this can run without a click on the button.
void VireloEditor::on_btnLeavePicturesChoice_clicked()
{
    ui->pageEditorExercises->on_btnLeavePicturesChoice_clicked();
}

// Confirming a choice in the embedded dialog sends accepted as well as fileSelected, so this slot
// and the next both run for one picture.
void VireloEditor::slotVroEditorPicturesFileDialogAcceptClicked()
{
    ui->pageEditorExercises->slotVroEditorPicturesFileDialogAcceptClicked();
}

void VireloEditor::slotVroEditorPicturesFileDialogFileSelected(QString path)
{
    ui->pageEditorExercises->slotVroEditorPicturesFileDialogFileSelected(path);
}

void VireloEditor::slotVroEditorPicturesFileDialogRejectClicked()
{
    ui->pageEditorExercises->slotVroEditorPicturesFileDialogRejectClicked();
}

void VireloEditor::slotVroEditorAddMediathequePicture(QSharedPointer<VireloFileV1> file, int code)
{
    ui->pageEditorExercises->slotVroEditorAddMediathequePicture(file, code);
}

void VireloEditor::on_btnSupprimeImage_clicked()
{
    ui->pageEditorExercises->on_btnSupprimeImage_clicked();
}

void VireloEditor::remapAlternatives(const QHash<int, int> &oldToNew)
{
    ui->pageEditorExercises->remapAlternatives(oldToNew);
}

void VireloEditor::showAlternativesCount()
{
    ui->pageEditorExercises->showAlternativesCount();
}

void VireloEditor::on_btnAutresSolutions_clicked()
{
    ui->pageEditorExercises->on_btnAutresSolutions_clicked();
}

void VireloEditor::restoreListWidgetImages(QListWidget *list, int n)
{
    ui->pageEditorExercises->restoreListWidgetImages(list, n);
}

void VireloEditor::initListWidgetImages(QListWidget *list)
{
    ui->pageEditorExercises->initListWidgetImages(list);
}

void VireloEditor::solutionToggled(int column, bool checked)
{
    ui->pageEditorExercises->solutionToggled(column, checked);
}

void VireloEditor::on_chkbSolution1_toggled(bool checked)
{
    // toggled also fires when code changes a check box, so filling the page from stored data can
    // reach these four slots as well as a click.
    ui->pageEditorExercises->on_chkbSolution1_toggled(checked);
}

void VireloEditor::on_chkbSolution2_toggled(bool checked)
{
    ui->pageEditorExercises->on_chkbSolution2_toggled(checked);
}

void VireloEditor::on_chkbSolution3_toggled(bool checked)
{
    ui->pageEditorExercises->on_chkbSolution3_toggled(checked);
}

void VireloEditor::on_chkbSolution4_toggled(bool checked)
{
    ui->pageEditorExercises->on_chkbSolution4_toggled(checked);
}

void VireloEditor::on_btnFinAutresSolutions_clicked()
{
    ui->pageEditorExercises->on_btnFinAutresSolutions_clicked();
}

// As with the exercises list, the row is -1 when no picture is current.
void VireloEditor::on_lwImagesExercice_currentRowChanged(int row)
{
    ui->pageEditorExercises->on_lwImagesExercice_currentRowChanged(row);
}

void VireloEditor::on_teTexteImage_textChanged()
{
    ui->pageEditorExercises->on_teTexteImage_textChanged();
}

// Called on the class and not through ui, since the picture path is all it works from.
QString VireloEditor::recordingBaseName(const QString &picture)
{
    return VireloEditorExercisesStep::recordingBaseName(picture);
}

QString VireloEditor::recordingFileOf(const QListWidgetItem *step) const
{
    return ui->pageEditorExercises->recordingFileOf(step);
}

QString VireloEditor::writeTemporarySoundFile(const QString &source)
{
    return ui->pageEditorExercises->writeTemporarySoundFile(source);
}

// Unlike textEdited, textChanged is sent for setText too, so a name filled in by code also comes
// through here.
void VireloEditor::on_leCheminSon_textChanged(const QString &name)
{
    ui->pageEditorExercises->on_leCheminSon_textChanged(name);
}

void VireloEditor::on_btnChoisirSon_clicked()
{
    ui->pageEditorExercises->on_btnChoisirSon_clicked();
}

void VireloEditor::on_btnEnregistrer_clicked()
{
    ui->pageEditorExercises->on_btnEnregistrer_clicked();
}

void VireloEditor::followRecordings()
{
    ui->pageEditorExercises->followRecordings();
}

void VireloEditor::recordPressed()
{
    ui->pageEditorExercises->recordPressed();
}

// Connected to the recorder's viewer, so it follows the recording itself and not the press of a
// button.
void VireloEditor::slotRecordingStarted()
{
    ui->pageEditorExercises->slotRecordingStarted();
}

void VireloEditor::slotRecordingStopped()
{
    ui->pageEditorExercises->slotRecordingStopped();
}

void VireloEditor::recordingSettled(const QString &target, bool installed)
{
    ui->pageEditorExercises->recordingSettled(target, installed);
}

void VireloEditor::finishStepRecording()
{
    ui->pageEditorExercises->finishStepRecording();
}

// --- The general parameters step ------------------------------------------------------------

void VireloEditor::on_chkbImagesEnOrdre_toggled(bool checked)
{
    ui->pageEditorSettings->on_chkbImagesEnOrdre_toggled(checked);
}

void VireloEditor::on_chkbAfficherTexte_toggled(bool checked)
{
    ui->pageEditorSettings->on_chkbAfficherTexte_toggled(checked);
}

void VireloEditor::on_chkbAssocieTextesImages_toggled(bool checked)
{
    ui->pageEditorSettings->on_chkbAssocieTextesImages_toggled(checked);
}

void VireloEditor::on_chkbEnregistre_toggled(bool checked)
{
    ui->pageEditorSettings->on_chkbEnregistre_toggled(checked);
}

void VireloEditor::on_chkbEcoute_toggled(bool checked)
{
    ui->pageEditorSettings->on_chkbEcoute_toggled(checked);
}

void VireloEditor::on_chkbMontrerImagesEnOrdre_toggled(bool checked)
{
    ui->pageEditorSettings->on_chkbMontrerImagesEnOrdre_toggled(checked);
}

// Receives seconds, whereas m_dureeMontreImagesEnOrdre is in milliseconds: 3 here corresponds to
// 3000 there.
void VireloEditor::on_sbDuree_valueChanged(int seconds)
{
    ui->pageEditorSettings->on_sbDuree_valueChanged(seconds);
}

void VireloEditor::on_chkbLireTexte_toggled(bool checked)
{
    ui->pageEditorSettings->on_chkbLireTexte_toggled(checked);
}

// --- The instructions step ------------------------------------------------------------------

void VireloEditor::on_rbImageOrdre_clicked()
{
    // clicked comes from the user and not from setChecked, so code that selects one of these
    // buttons has to call showOnlyInstruction itself, as the constructor does for the first box.
    ui->pageEditorInstructions->showOnlyInstruction(ui->vroInstructionImagesEnOrdre);
}

void VireloEditor::on_rbAssocie_clicked()
{
    ui->pageEditorInstructions->showOnlyInstruction(ui->vroInstructionAssocie);
}

void VireloEditor::on_rbEnregistre_clicked()
{
    ui->pageEditorInstructions->showOnlyInstruction(ui->vroInstructionEnregistre);
}

void VireloEditor::on_rbEcoute_clicked()
{
    ui->pageEditorInstructions->showOnlyInstruction(ui->vroInstructionEcoute);
}

void VireloEditor::slotInstructionObjectHovered(QString objectName)
{
    ui->pageEditorInstructions->objectHovered(objectName);
}

void VireloEditor::slotInstructionObjectLeaved(QString objectName)
{
    Q_UNUSED(objectName)
    ui->pageEditorInstructions->objectLeft();
}

void VireloEditor::showOnlyInstruction(QWidget *box)
{
    ui->pageEditorInstructions->showOnlyInstruction(box);
}

void VireloEditor::giveInstructionDefaults()
{
    // The folder is empty until vroEditorBindModule has run, so a module has to be bound first.
    ui->pageEditorInstructions->giveDefaults(m_repertoireTemporaire);
}

// --- The save step: title, language and level; trying, saving, publishing, summary ----------

void VireloEditor::showRecordLanguage()
{
    ui->pageEditorSave->showRecordLanguage();
}

// The signal passes the entry's text, which is empty when no entry is current, and it fires for
// changes made by code too.
void VireloEditor::on_cbLangueRessource_currentIndexChanged(const QString &label)
{
    ui->pageEditorSave->on_cbLangueRessource_currentIndexChanged(label);
}

void VireloEditor::on_leTitreGeneral_editingFinished()
{
    ui->pageEditorSave->on_leTitreGeneral_editingFinished();
}

void VireloEditor::on_sbLevel_valueChanged(int level)
{
    ui->pageEditorSave->on_sbLevel_valueChanged(level);
}

bool VireloEditor::exportUnit()
{
    return ui->pageEditorSave->exportUnit();
}

bool VireloEditor::prepareForPackaging()
{
    return ui->pageEditorSave->prepareForPackaging();
}

// vroEditorConfirmLeaving calls this as well and reads m_savePending right after it, so a save
// that ends later must have set that flag before this returns.
void VireloEditor::on_btnSaveUnit_clicked()
{
    ui->pageEditorSave->on_btnSaveUnit_clicked();
}

// vroEditorSetMainWindow connects this one to the host box's report of a save;
// slotVroEditorFileSaved takes the same arguments but is not connected there.
void VireloEditor::slotVroEditorFileBoxSaved(VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation location,
                                             QString path, bool ok)
{
    ui->pageEditorSave->slotVroEditorFileBoxSaved(location, path, ok);
}

void VireloEditor::slotVroEditorFileSaved(VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation location,
                                          QString path, bool ok)
{
    ui->pageEditorSave->slotVroEditorFileSaved(location, path, ok);
}

void VireloEditor::on_btnTrySettings_clicked()
{
    ui->pageEditorSave->on_btnTrySettings_clicked();
}

void VireloEditor::on_btnMediathequePush_clicked()
{
    ui->pageEditorSave->on_btnMediathequePush_clicked();
}

void VireloEditor::slotVroEditorPublishSignInEnded()
{
    ui->pageEditorSave->slotVroEditorPublishSignInEnded();
}

// The code goes to the page just as the upload widget sent it; nothing here interprets it.
void VireloEditor::slotVroEditorFileUploaded(int code)
{
    ui->pageEditorSave->slotVroEditorFileUploaded(code);
}

void VireloEditor::slotVroEditorMediathequePushClosed()
{
    ui->pageEditorSave->slotVroEditorMediathequePushClosed();
}

void VireloEditor::on_btnShowAbstract_clicked()
{
    ui->pageEditorSave->on_btnShowAbstract_clicked();
}

void VireloEditor::writeAbstract()
{
    ui->pageEditorSave->writeAbstract();
}
