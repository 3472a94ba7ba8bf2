#include "vireloeditor.h"

#include "exercicemodule.h"
#include "vireloeditorconfigwriter.h"
#include "vireloeditorinstructionsstep.h"
#include "vireloeditorsteps.h"

#include "vireloeditorhost.h"
#include "vireloboxfilemanagerv1/vireloboxfilemanagerv1.h"

#include "vireloeditorform.h"

#include "vireloapplicationv1/vireloapplicationv1.h"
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

void vroEditorFitBox(VireloMessageBoxV1 *box)
{
    const int width = qMax(560, box->minimumSizeHint().width());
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
    Q_INIT_RESOURCE(vireloeditor);
    ui->setupUi(this);
    ui->pageEditorInstructions->bindForm(ui);

    const VireloApplicationV1 *app = vroApp();
    const QString home = app ? app->getHomePath() : QDir::homePath();
    m_dernierDossierImages = home;
    m_dernierFichierSon = home;

    m_montrerImagesEnOrdre = ui->chkbMontrerImagesEnOrdre->isChecked();
    m_dureeMontreImagesEnOrdre = ui->sbDuree->value() * 1000;
    m_lireTexte = ui->chkbLireTexte->isChecked();
    m_niveauDifficulte = ui->sbLevel->value();

    const QList<QPair<QString, QString>> steps {
        { tr("Accueil"), tr("Accueil", "For short") },
        { tr("Créer les exercices"), tr("Exercices", "For short") },
        { tr("Paramètres généraux"), tr("Paramètres", "For short") },
        { tr("Consignes"), tr("Consignes", "For short") },
        { tr("Sauvegarder"), tr("Sauvegarder", "For short") },
    };
    m_stepBar = new VireloWidgetAssistantEtapesV1(steps, 12, 16, 20);
    m_stepBar->vroWidgetAssistantSetTaillesPolices(12, 16, 20);
    m_stepBar->vroWidgetAssistantSetEtapesCliquables(false);
    ui->hBoxFilAriane->addWidget(m_stepBar);
    connect(m_stepBar, &VireloWidgetAssistantEtapesV1::signalEtapeHasChanged, this,
            &VireloEditor::slotVroEditorChangePageRequested, Qt::UniqueConnection);
    connect(m_stepBar, &VireloWidgetAssistantEtapesV1::signalQuitterRequested, this,
            &VireloEditor::slotVroEditorLeaveVireloEditor, Qt::UniqueConnection);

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
    showOnlyInstruction(ui->vroInstructionImagesEnOrdre);
    bar->vroControlAudioSetEnabled(false);
    ui->btnEnregistrer->setEnabled(false);

    ui->splitter->setSizes({ 150, 2000 });
    ui->swAssistant->setCurrentWidget(ui->pageEditorHome);
    installEventFilters();
}

VireloEditor::~VireloEditor()
{
    delete m_settings;
    delete m_recorder;
    delete ui;
}

// --- Binding ---------------------------------------------------------------------------

void VireloEditor::vroEditorBindModule(QSharedPointer<VireloFileV1> file)
{
    m_vireloFile = file;
    if (!m_vireloFile)
        return;
    m_repertoireTemporaire = m_vireloFile->vroFileGetDirectory().absolutePath();
    QDir().mkpath(m_repertoireTemporaire + QStringLiteral("/data/"));
    delete m_settings;
    m_settings = VireloModuleConfigV1::open(m_repertoireTemporaire);

    showRecordLanguage();
    const QString packageName = QFileInfo(m_vireloFile->fileName).fileName();
    ui->btnModifyCurrentUnit->setEnabled(!packageName.isEmpty());
    setMainWindowTitle(packageName.isEmpty() ? tr("Éditeur d'exercices")
                                             : tr("Éditeur d'exercices") + QStringLiteral(" -- ") + packageName);
}

void VireloEditor::showRecordLanguage()
{
    const QSharedPointer<VireloLOMV1> lom = m_vireloFile ? m_vireloFile->vroFileGetLOM() : QSharedPointer<VireloLOMV1>();
    if (!lom)
        return;
    if (ui->cbLangueRessource->count() == 0)
        ui->cbLangueRessource->addItems(lom->vroLOMgetLanguageVocabulary().values());
    const QString label = lom->vroLOMgetLanguageVocabulary().value(lom->vroLOMgetGeneralLanguages().value(0));
    ui->cbLangueRessource->setCurrentIndex(ui->cbLangueRessource->findText(label, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

QSharedPointer<VireloFileV1> VireloEditor::vroEditorGetFile() const
{
    return m_vireloFile;
}

QWidget *VireloEditor::mainWindowWidget() const
{
    return m_mainWindow ? m_mainWindow.data() : window();
}

void VireloEditor::setMainWindowTitle(const QString &middle)
{
    const VireloApplicationV1 *app = vroApp();
    // The window's own title form: its parts separated by " -- ", and the place of the
    // modified mark, without which the mark is never shown.
    QString title = app ? app->getApplicationTitle() : QString();
    if (!middle.isEmpty())
        title += QStringLiteral(" -- ") + middle;
    mainWindowWidget()->setWindowTitle(title + QStringLiteral("[*]"));
}

void VireloEditor::on_cbLangueRessource_currentIndexChanged(const QString &label)
{
    QString code;
    if (m_vireloFile && m_vireloFile->vroFileGetLOM()) {
        const QMap<QString, QString> vocabulary = m_vireloFile->vroFileGetLOM()->vroLOMgetLanguageVocabulary();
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
    m_recorder->vroMultiMediaSetTTS(speech.value(code, -1));
}

// --- Steps -------------------------------------------------------------------------------

void VireloEditor::slotVroEditorChangePageRequested(int step)
{
    if (m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO << "Page demandée" << step;
    switch (step) {
    case 0:
        ui->swAssistant->setCurrentWidget(ui->pageEditorHome);
        m_stepBar->vroWidgetAssistantSetSuivantEnabled(false);
        if (m_stepBar->vroWidgetAssistantGetBoutonEtape(0))
            m_stepBar->vroWidgetAssistantGetBoutonEtape(0)->setEnabled(true);
        m_stepBar->vroWidgetAssistantSetEtapesCliquables(false);
        break;
    case 1:
        ui->swAssistant->setCurrentWidget(ui->pageEditorExercises);
        if (m_stepBar->vroWidgetAssistantGetBoutonEtape(0))
            m_stepBar->vroWidgetAssistantGetBoutonEtape(0)->setEnabled(false);
        m_stepBar->vroWidgetAssistantSetRetourEnabled(false);
        m_stepBar->vroWidgetAssistantSetSuivantEnabled(true);
        m_stepBar->vroWidgetAssistantSetEtapesCliquables(true);
        ui->hlSoundControls->insertWidget(0, m_recorder->getControlAudio());
        m_recorder->vroMultiMediaSetMedia(VireloMediaMedias(QString(), m_fichierEnregistrement, QString()));
        break;
    case 2:
        ui->swAssistant->setCurrentWidget(ui->pageEditorSettings);
        m_stepBar->vroWidgetAssistantSetRetourEnabled(true);
        m_stepBar->vroWidgetAssistantSetSuivantEnabled(true);
        m_stepBar->vroWidgetAssistantSetEtapesCliquables(true);
        m_recorder->vroMultiMediaStop();
        break;
    case 3:
        ui->swAssistant->setCurrentWidget(ui->pageEditorInstructions);
        m_stepBar->vroWidgetAssistantSetRetourEnabled(true);
        m_stepBar->vroWidgetAssistantSetSuivantEnabled(true);
        m_stepBar->vroWidgetAssistantSetEtapesCliquables(true);
        break;
    case 4: {
        ui->swAssistant->setCurrentWidget(ui->pageEditorSave);
        ui->leTitreGeneral->setFocus();
        m_stepBar->vroWidgetAssistantSetRetourEnabled(true);
        m_stepBar->vroWidgetAssistantSetEtapesCliquables(true);
        QStringList reasons;
        const bool ok = checkDatas(&reasons);
        ui->btnMediathequePush->setEnabled(ok);
        ui->btnSaveUnit->setEnabled(ok);
        ui->btnTrySettings->setEnabled(ok);
        if (ok)
            ui->btnShowAbstract->setEnabled(true);
        // Disabled buttons say why, on the page and when hovered.
        reasons.removeDuplicates();
        m_cannotPackageReason = ok ? QString()
                                   : tr("Le module ne peut pas encore être essayé, enregistré ni publié :") + QStringLiteral("<br/>")
                                         + reasons.join(QStringLiteral("<br/>")).toHtmlEscaped();
        for (QPushButton *button : { ui->btnTrySettings, ui->btnSaveUnit, ui->btnMediathequePush })
            button->setToolTip(m_cannotPackageReason);
        ui->tb_aideGenerale->setText(ok ? tr(kHoverInvitation) : m_cannotPackageReason);
        break;
    }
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
    return m_mainWindow && m_mainWindow->isWindowModified();
}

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
    box->setMode(canSave ? VireloMessageBoxV1::vroYesNoCancelButton : VireloMessageBoxV1::vroAcceptCancelButton);
    m_leavingBox = box;
    auto letGo = [this, proceed]() {
        discardChanges();
        proceed();
    };
    connect(box, &VireloMessageBoxV1::signalVroMessageBoxNO, this, letGo);
    connect(box, &VireloMessageBoxV1::signalVroMessageBoxOK, this, letGo);
    connect(box, &VireloMessageBoxV1::signalVroMessageBoxYES, this, [this, proceed, showEditor]() {
        if (showEditor)
            showEditor();
        QStringList reasons;
        if (!checkDatas(&reasons)) {
            reasons.removeDuplicates();
            vroEditorFitBox(VireloMessageBoxV1::showMessage(
                tr("Le module ne peut pas encore être enregistré :").toHtmlEscaped() + QStringLiteral("<br/>")
                    + reasons.join(QLatin1Char('\n')).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>")),
                mainWindowWidget(), tr("Enregistrement"), true));
            return;
        }
        m_afterSave = proceed;
        on_btnSaveUnit_clicked();
        if (!m_savePending)
            m_afterSave = nullptr;
    });
    vroEditorFitBox(box);
    box->show();
    box->raise();
}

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
    const bool owned = m_vireloFile->ownsDirectory;
    m_vireloFile->vroFileInit();
    m_vireloFile->directory = folder;
    m_vireloFile->ownsDirectory = owned;
}

void VireloEditor::saveEnded(bool ok)
{
    if (!m_savePending)
        return;
    m_savePending = false;
    std::function<void()> next;
    std::swap(next, m_afterSave);
    if (!ok)
        return;
    setWindowModifiedMark(false);
    // The box file manager is still answering and the window's machine has not come back to
    // the editor yet: what waited for the save goes on from the event loop.
    if (next)
        QMetaObject::invokeMethod(this, [next]() { next(); }, Qt::QueuedConnection);
}

void VireloEditor::vroEditorSetMainWindow(QWidget *window)
{
    auto *host = dynamic_cast<VireloEditorHost *>(window);
    if (!host)
        return;
    m_mainWindow = window;
    vroEditorBindModule(host->editorHostModule());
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
        box->installEventFilter(this);
        connect(box, &VireloInstructionV1::signalVroInstructionObjectHovered, this,
                &VireloEditor::slotInstructionObjectHovered, Qt::UniqueConnection);
        connect(box, &VireloInstructionV1::signalVroInstructionObjectLeaved, this,
                &VireloEditor::slotInstructionObjectLeaved, Qt::UniqueConnection);
    }
}

bool VireloEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter) {
        struct Help {
            QObject *widget;
            QTextEdit *box;
            QString text;
        };
        const Help helps[] = {
            { ui->chkbImagesEnOrdre, ui->te_aideConsignes, tr("Cochez cette case pour que votre module comporte des exercices du type <b>Images en ordre sans texte</b>.") },
            { ui->chkbAfficherTexte, ui->te_aideConsignes, tr("Cochez cette case pour que votre module comporte des exercices du type <b>Images en ordre avec texte</b>.") },
            { ui->chkbAssocieTextesImages, ui->te_aideConsignes, tr("Cochez cette case pour que votre module comporte des exercices du type <b>Associe texte et image</b>.") },
            { ui->chkbEnregistre, ui->te_aideConsignes, tr("Cochez cette case pour que votre module comporte des exercices du type <b>Enregistre-toi</b>.") },
            { ui->chkbEcoute, ui->te_aideConsignes, tr("Cochez cette case pour que votre module comporte des exercices du type <b>Ecoute l'histoire</b>.") },
            { ui->chkbMontrerImagesEnOrdre, ui->te_aideConsignes, tr("Cochez cette case pour les images soient affichées dans le bon ordre avant d'être mélangées.") },
            { ui->sbDuree, ui->te_aideConsignes, tr("Fixez le temps d'affichage des images dans le bon ordre.") },
            { ui->chkbLireTexte, ui->te_aideConsignes, tr("Cochez cette case pour autoriser l'écoute du texte associé à l'image dans les exercices de type <b>Images en ordre</b> .") },
            { ui->chkbAssocieLireTexte, ui->te_aideConsignes, tr("Cochez cette case pour autoriser l'écoute du texte associé à l'image dans les exercices de type <b>Associe texte et image</b> .") },
            { ui->chkbEnregistreMontreTexte, ui->te_aideConsignes, tr("Cochez cette case si vous souhaitez que le texte prévu soit affiché sous l'image dans l'exercice <b>Enregistre-toi</b>.") },
            { ui->leTitreGeneral, ui->tb_aideGenerale, tr("Ecrivez dans ce champ un titre pour le module.") },
            { ui->sbLevel, ui->tb_aideGenerale, tr("Choisissez la difficulté que vous souhaitez indiquer.") },
            { ui->btnShowAbstract, ui->tb_aideGenerale, tr("Cliquez sur ce bouton pour vérifier si votre module est valide.") },
            { ui->leAuteur, ui->tb_aideGenerale, tr("Ecrivez dans ce champ votre nom.") },
            { ui->teDescription, ui->tb_aideGenerale, tr("Ecrivez dans ce champ une courte description du module, de ses images et des compétences attendues.") },
            { ui->cbLangueRessource, ui->tb_aideGenerale, tr("Choisissez ici la langue de votre module.") },
            { ui->btnTrySettings, ui->tb_aideGenerale, tr("Cliquez sur ce bouton pour essayer votre module sans l'enregistrer.") },
            { ui->btnSaveUnit, ui->tb_aideGenerale, tr("Cliquez sur ce bouton pour enregistrer votre module.") },
            { ui->btnMediathequePush, ui->tb_aideGenerale, tr("Cliquez sur ce bouton pour demander la publication de votre module sur Virelo Médiathèque.") },
        };
        for (const Help &help : helps) {
            if (help.widget == watched) {
                const bool blocked = (watched == ui->btnTrySettings || watched == ui->btnSaveUnit
                                      || watched == ui->btnMediathequePush)
                                     && !static_cast<QWidget *>(watched)->isEnabled() && !m_cannotPackageReason.isEmpty();
                help.box->setText(blocked ? help.text + QStringLiteral("<br/>") + m_cannotPackageReason : help.text);
                break;
            }
        }
        return true;
    }
    if (event->type() == QEvent::Leave) {
        ui->te_aideConsignes->setText(tr(kHoverInvitation));
        ui->tb_aideGenerale->setText(tr(kHoverInvitation));
    }
    return QWidget::eventFilter(watched, event);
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

// --- Exercise list -------------------------------------------------------------------------

void VireloEditor::on_btnCreateUnit_clicked()
{
    if (!m_vireloFile)
        return;
    vroEditorConfirmLeaving(StartingNewModule, [this]() { createNewModule(); });
}

void VireloEditor::createNewModule()
{
    if (!m_vireloFile)
        return;
    // The window's module object becomes the new module: the previous module's package name,
    // files and metadata go, and home, title and printing no longer offer it.
    resetModuleObject();
    showRecordLanguage();
    ui->btnModifyCurrentUnit->setEnabled(false);
    m_repertoireTemporaire = m_vireloFile->vroFileGetDirectory().absolutePath();
    qDebug() << "m_repertoireTemporaire" << m_repertoireTemporaire;
    delete m_settings;
    m_settings = VireloModuleConfigV1::open(m_repertoireTemporaire);
    m_stepBar->vroWidgetAssistantSetEtapeCourante(1);
    m_stepBar->vroWidgetAssistantSetSuivantEnabled(true);
    initNewProject();
    on_btnAjouteExercice_clicked();
    m_recorder->getControlAudio()->vroControlAudioSetEnabled(false);
    slotVroEditorSomethingHasChanged();
    setMainWindowTitle(tr("Éditeur d'exercices"));
}

void VireloEditor::on_btnAjouteExercice_clicked()
{
    ui->btnAjouteImage->setEnabled(true);
    auto *item = new QListWidgetItem(tr("Exercice %1").arg(ui->lwExercices->count() + 1));
    ui->lwExercices->addItem(item);
    ui->lwExercices->clearSelection();
    ui->lwExercices->setCurrentItem(item);
    item->setSelected(true);
    saveCurrentExercise();
    initNewExercise();
    slotVroEditorSomethingHasChanged();
    ui->btnAjouteExercice->setEnabled(false);
    m_recorder->vroMultiMediaSetButtonEnabled(VireloMultiMediaV1::BtnRecord, false);
    ui->btnEnregistrer->show();
}

void VireloEditor::initNewExercise()
{
    const int row = ui->lwExercices->currentRow();
    ui->leTitreExercice->clear();
    ui->leTitreExercice->setPlaceholderText(tr("Saisir le titre de l'exercice n°%1").arg(row + 1));
    ui->teTexteImage->setEnabled(true);
    ui->lwImagesExercice->clear();
    ui->lbImage->clear();
    ui->leCheminSon->clear();
    ui->teTexteImage->clear();
    ui->btnChoisirSon->setEnabled(false);
    ui->btnSupprimeImage->setEnabled(false);
    ui->btnAutresSolutions->setEnabled(false);
    ui->btnEnregistrer->setEnabled(false);
    m_recorder->getControlAudio()->vroControlAudioSetEnabled(false);
    m_titresExercices[row] = tr("Exercice n°%1").arg(row + 1);
    showAlternativesCount();
}

void VireloEditor::on_lwExercices_currentRowChanged(int row)
{
    saveCurrentExercise();
    m_exerciceCourant = row;
    for (QListWidget *list : { ui->lwImagesSolution1, ui->lwImagesSolution2, ui->lwImagesSolution3, ui->lwImagesSolution4 })
        list->clear();
    for (QCheckBox *box : { ui->chkbSolution1, ui->chkbSolution2, ui->chkbSolution3, ui->chkbSolution4 })
        box->setChecked(false);
    restoreExercisePage(row);
}

void VireloEditor::restoreExercisePage(int page)
{
    ui->leTitreExercice->setPlaceholderText(tr("Saisir le titre de l'exercice n°%1").arg(ui->lwExercices->currentRow() + 1));
    ui->btnAjouteImage->setEnabled(true);
    ui->teTexteImage->setEnabled(true);
    {
        // Emptying the page is not an edit of the step on display.
        const QSignalBlocker blockList(ui->lwImagesExercice);
        const QSignalBlocker blockText(ui->teTexteImage);
        ui->lwImagesExercice->clear();
        ui->teTexteImage->clear();
    }
    ui->lbImage->clear();
    ui->leTitreExercice->clear();
    ui->leCheminSon->clear();
    m_exerciceCourant = page;
    ui->leTitreExercice->setText(m_titresExercices.value(page));
    const QMap<int, QString> images = m_images.value(page);
    const QMap<int, QString> textes = m_textes.value(page);
    const QMap<int, QString> sons = m_sons.value(page);
    {
        const QSignalBlocker blockList(ui->lwImagesExercice);
        const QSignalBlocker blockText(ui->teTexteImage);
        for (int i = 0; i < images.size(); ++i) {
            appendStepItem(images.value(i), textes.value(i), sons.value(i));
            ui->teTexteImage->setHtml(textes.value(i).toHtmlEscaped());
            ui->leCheminSon->setText(lastPart(sons.value(i)));
        }
    }
    const int count = ui->lwImagesExercice->count();
    if (count > 0)
        ui->lwImagesExercice->setCurrentRow(0);
    if (count >= kMaxPicturesPerExercise)
        ui->btnAjouteImage->setEnabled(false);
    ui->btnSupprimeImage->setEnabled(count >= 1);
    ui->btnAutresSolutions->setEnabled(count >= 2);
    if (count == 0) {
        ui->btnChoisirSon->setEnabled(false);
        ui->btnEnregistrer->setEnabled(false);
        // No step, nothing to hear or to record over.
        m_recorder->getControlAudio()->vroControlAudioSetEnabled(false);
    }
    showAlternativesCount();
}

void VireloEditor::on_btnDeleteCurrentExercise_clicked()
{
    const int current = m_exerciceCourant;
    if (current < 0)
        return;
    const QMap<int, QString> takenImages = m_images.take(current);
    const QMap<int, QString> takenSons = m_sons.take(current);
    QSet<QString> stillUsed;
    for (const QMap<int, QString> &steps : qAsConst(m_images))
        for (const QString &path : steps)
            stillUsed.insert(path);
    for (const QMap<int, QString> &steps : qAsConst(m_sons))
        for (const QString &path : steps)
            stillUsed.insert(path);
    for (const QString &path : takenImages) {
        const bool remove = !path.isEmpty() && !stillUsed.contains(path);
        if (remove)
            QFile::remove(path);
        if (m_localDebug)
            qDebug() << (remove ? "        image enlevée : " : "        image pas enlevée") << path;
    }
    for (const QString &path : takenSons) {
        const bool remove = !path.isEmpty() && !stillUsed.contains(path);
        if (remove)
            QFile::remove(path);
        if (m_localDebug)
            qDebug() << (remove ? "        Son enlevé : " : "        Son pas enlevé") << path;
    }
    m_textes.remove(current);
    m_reponsesAlternatives.remove(current);
    m_titresExercices.remove(current);

    ui->lwImagesExercice->clear();
    {
        const QSignalBlocker block(ui->lwExercices);
        delete ui->lwExercices->takeItem(current);
    }
    // The following exercises move down one index in every map.
    auto shift = [](auto &map, int from, int count) {
        for (int k = from; k < count; ++k) {
            if (map.contains(k + 1))
                map.insert(k, map.take(k + 1));
            else
                map.remove(k);
        }
    };
    const int count = ui->lwExercices->count();
    shift(m_images, current, count);
    shift(m_sons, current, count);
    shift(m_textes, current, count);
    shift(m_reponsesAlternatives, current, count);
    shift(m_titresExercices, current, count);

    if (ui->lwExercices->count() == 0) {
        // Nothing on display belongs to the deleted exercise any more.
        m_exerciceCourant = -1;
        on_btnAjouteExercice_clicked();
    }
    m_exerciceCourant = qMax(0, current - 1);
    {
        const QSignalBlocker block(ui->lwExercices);
        ui->lwExercices->setCurrentRow(m_exerciceCourant);
    }
    on_lwExercices_currentRowChanged(m_exerciceCourant);
}

void VireloEditor::on_leTitreExercice_editingFinished()
{
    if (m_exerciceCourant < 0)
        return;
    m_titresExercices[m_exerciceCourant] = ui->leTitreExercice->text();
    if (QListWidgetItem *item = ui->lwExercices->item(m_exerciceCourant))
        item->setText(ui->leTitreExercice->text());
    slotVroEditorSomethingHasChanged();
}

void VireloEditor::on_leTitreGeneral_editingFinished()
{
    m_titreGeneral = ui->leTitreGeneral->text();
    setMainWindowTitle(ui->leTitreGeneral->text());
    slotVroEditorSomethingHasChanged();
}

// --- Settings ------------------------------------------------------------------------------

void VireloEditor::on_chkbImagesEnOrdre_toggled(bool checked)
{
    m_typeExercice[0] = checked;
    const bool enabled = checked || ui->chkbAfficherTexte->isChecked();
    ui->gbImagesOrdre->setEnabled(enabled);
    ui->vroInstructionImagesEnOrdre->setEnabled(enabled);
    slotVroEditorSomethingHasChanged();
}

void VireloEditor::on_chkbAfficherTexte_toggled(bool checked)
{
    const bool enabled = checked || ui->chkbImagesEnOrdre->isChecked();
    ui->gbImagesOrdre->setEnabled(enabled);
    ui->vroInstructionImagesEnOrdre->setEnabled(enabled);
    m_typeExercice[4] = checked;
    slotVroEditorSomethingHasChanged();
}

void VireloEditor::on_chkbAssocieTextesImages_toggled(bool checked)
{
    m_typeExercice[1] = checked;
    slotVroEditorSomethingHasChanged();
}

void VireloEditor::on_chkbEnregistre_toggled(bool checked)
{
    m_typeExercice[2] = checked;
    slotVroEditorSomethingHasChanged();
}

void VireloEditor::on_chkbEcoute_toggled(bool checked)
{
    m_typeExercice[3] = checked;
    slotVroEditorSomethingHasChanged();
}

void VireloEditor::on_chkbMontrerImagesEnOrdre_toggled(bool checked)
{
    m_montrerImagesEnOrdre = checked;
    slotVroEditorSomethingHasChanged();
}

void VireloEditor::on_sbDuree_valueChanged(int seconds)
{
    m_dureeMontreImagesEnOrdre = seconds * 1000;
}

void VireloEditor::on_chkbLireTexte_toggled(bool checked)
{
    m_lireTexte = checked;
    slotVroEditorSomethingHasChanged();
}

void VireloEditor::on_sbLevel_valueChanged(int level)
{
    m_niveauDifficulte = (level >= 1 && level <= 5) ? level : 1;
}

void VireloEditor::showOnlyInstruction(QWidget *box)
{
    ui->pageEditorInstructions->showOnlyInstruction(box);
}

void VireloEditor::on_rbImageOrdre_clicked()
{
    showOnlyInstruction(ui->vroInstructionImagesEnOrdre);
}

void VireloEditor::on_rbAssocie_clicked()
{
    showOnlyInstruction(ui->vroInstructionAssocie);
}

void VireloEditor::on_rbEnregistre_clicked()
{
    showOnlyInstruction(ui->vroInstructionEnregistre);
}

void VireloEditor::on_rbEcoute_clicked()
{
    showOnlyInstruction(ui->vroInstructionEcoute);
}

// --- New module, current exercise, checks, reopening -----------------------------------------

bool VireloEditor::resetModuleFolder(const QString &name)
{
    // Only ever a folder of this module's own unpack folder, never "/data/" of the root.
    if (m_repertoireTemporaire.isEmpty() || !m_vireloFile)
        return false;
    const QDir moduleDir(m_repertoireTemporaire);
    if (!moduleDir.isAbsolute() || !moduleDir.exists()
        || moduleDir.absolutePath() != m_vireloFile->vroFileGetDirectory().absolutePath())
        return false;
    const QString path = moduleDir.absoluteFilePath(name);
    if (!QFileInfo::exists(path) || VireloFileV1::vroFileDeleteDirectory(path))
        return true;
    // Refused (too many files): move what is left out of the module, so that none of it
    // goes into the next package.
    const QString aside = QDir::temp().absoluteFilePath(QStringLiteral("virelo-stale-%1")
                                                            .arg(QUuid::createUuid().toString(QUuid::Id128)));
    if (QDir().rename(path, aside)) {
        qWarning() << "Module folder not removed, moved out of the module:" << path << "->" << aside;
        return true;
    }
    qWarning() << "Module folder could be neither removed nor moved:" << path;
    return false;
}

void VireloEditor::giveInstructionDefaults()
{
    ui->pageEditorInstructions->giveDefaults(m_repertoireTemporaire);
}

void VireloEditor::initNewProject()
{
    resetModuleFolder(QStringLiteral("data"));
    if (!m_repertoireTemporaire.isEmpty())
        QDir().mkpath(m_repertoireTemporaire + QStringLiteral("/data/sounds"));
    resetModuleFolder(QStringLiteral("conf"));
    if (auto *host = dynamic_cast<VireloEditorHost *>(m_mainWindow.data()))
        if (QAction *print = host->editorHostPrintAction())
            print->setEnabled(false);

    m_titreGeneral.clear();
    ui->leTitreGeneral->clear();
    ui->leTitreGeneral->setPlaceholderText(tr("Saisir le titre de la série d'exercices"));
    ui->chkbImagesEnOrdre->setChecked(true);
    ui->vroInstructionImagesEnOrdre->setEnabled(true);
    giveInstructionDefaults();

    m_typeExercice[0] = true;
    m_typeExercice[4] = false;
    ui->chkbAssocieTextesImages->setChecked(false);
    ui->vroInstructionAssocie->setEnabled(false);
    ui->vroInstructionAssocie->setInstructionText(defaultInstructionAssocie());
    m_typeExercice[1] = false;
    ui->chkbEnregistre->setChecked(false);
    ui->vroInstructionEnregistre->setEnabled(false);
    ui->vroInstructionEnregistre->setInstructionText(defaultInstructionEnregistre());
    m_typeExercice[2] = false;
    ui->chkbEcoute->setChecked(false);
    ui->vroInstructionEcoute->setEnabled(false);
    ui->vroInstructionEcoute->setInstructionText(defaultInstructionEcoute());
    m_typeExercice[3] = false;
    ui->chkbAfficherTexte->setChecked(false);
    ui->chkbLireTexte->setChecked(false);
    ui->chkbMontrerImagesEnOrdre->setChecked(false);
    ui->sbDuree->setValue(5);
    // Settings that no slot follows, or whose box may already show the new value, start
    // from the new module's own values, not from those the previous module left.
    ui->chkbAssocieLireTexte->setChecked(false);
    ui->chkbEnregistreMontreTexte->setChecked(false);
    m_montrerImagesEnOrdre = false;
    m_lireTexte = false;
    m_dureeMontreImagesEnOrdre = 5000;
    m_afficherImagesBienPlacees = true;
    m_niveauDifficulte = 1;
    ui->leAutresSolutions->clear();

    QString author = QStringLiteral(" ");
    if (const VireloApplicationV1 *app = vroApp()) {
        if (const VireloIdentitesV1 *identity = app->getIdentities())
            author = identity->vroGetPrenom() + QLatin1Char(' ') + identity->vroGetNom();
    }
    ui->leAuteur->setText(author);
    slotVroEditorSomethingHasChanged();
    ui->teDescription->clear();
    ui->sbLevel->setValue(1);

    m_images.clear();
    m_sons.clear();
    m_textes.clear();
    m_titresExercices.clear();
    m_reponsesAlternatives.clear();
    {
        // The exercise on display belongs to the module being left: nothing to save.
        const QSignalBlocker block(ui->lwExercices);
        ui->lwExercices->clear();
    }
    ui->lwImagesExercice->clear();
    m_exerciceCourant = 0;
    m_recorder->getControlAudio()->vroControlAudioSetEnabled(false);
    ui->btnAjouteExercice->setEnabled(false);
}

bool VireloEditor::isUsedByAnotherStep(const QString &path, const QListWidgetItem *except) const
{
    if (path.isEmpty())
        return false;
    // The exercise on display is read from its list (its maps may lag behind), every other
    // one from the maps.
    for (int j = 0; j < ui->lwImagesExercice->count(); ++j) {
        const QListWidgetItem *item = ui->lwImagesExercice->item(j);
        if (item != except && (item->data(kRolePicture).toString() == path || item->data(kRoleSound).toString() == path))
            return true;
    }
    for (const auto *maps : { &m_images, &m_sons }) {
        for (auto it = maps->cbegin(); it != maps->cend(); ++it) {
            if (it.key() == m_exerciceCourant)
                continue;
            for (const QString &used : it.value())
                if (used == path)
                    return true;
        }
    }
    return false;
}

void VireloEditor::saveCurrentExercise()
{
    if (m_exerciceCourant < 0)
        return;
    // Each item still carries the step index it had when the maps were last written: steps
    // dragged into another order or deleted since then take the other accepted orders with
    // them, and from now on the rows are the step indexes again.
    if (ui->lwImagesExercice->count() > 0) {
        QHash<int, int> renumbered;
        for (int j = 0; j < ui->lwImagesExercice->count(); ++j) {
            const QVariant before = ui->lwImagesExercice->item(j)->data(kRoleStep);
            if (before.isValid())
                renumbered.insert(before.toInt() + 1, j + 1);
            ui->lwImagesExercice->item(j)->setData(kRoleStep, j);
        }
        remapAlternatives(renumbered);
    }
    for (int j = 0; j < ui->lwImagesExercice->count(); ++j) {
        const QListWidgetItem *item = ui->lwImagesExercice->item(j);
        m_images[m_exerciceCourant][j] = item->data(kRolePicture).toString();
        m_textes[m_exerciceCourant][j] = item->data(kRoleText).toString();
        m_sons[m_exerciceCourant][j] = item->data(kRoleSound).toString();
    }
}

bool VireloEditor::checkDatas(QStringList *reasons)
{
    saveCurrentExercise();
    const int count = ui->lwExercices->count();
    // A module without any exercise has nothing to try, save or publish.
    bool ok = count > 0;
    if (!ok && reasons)
        *reasons << tr("Il n'y a aucun exercice dans ce module.");
    for (int i = 0; i < count; ++i) {
        if (m_images.value(i).size() < kMinPicturesPerExercise) {
            ok = false;
            if (reasons)
                *reasons << tr("Il n'y a pas assez d'images dans cet exercice : il en faut au moins 3 !");
        }
    }
    if (ui->chkbAssocieTextesImages->isChecked()) {
        for (int i = 0; i < count; ++i) {
            const int steps = m_images.value(i).size();
            for (int k = 0; k < steps; ++k) {
                if (m_textes.value(i).value(k).isEmpty()) {
                    ok = false;
                    if (reasons)
                        *reasons << tr("Il manque le texte pour pouvoir réaliser l'exercice \"Associe textes et images\"");
                    break;
                }
            }
        }
    }
    return ok;
}

VireloEditorModuleValues VireloEditor::moduleValues() const
{
    VireloEditorModuleValues values;
    values.titre = m_titreGeneral;
    values.auteur = ui->leAuteur->text();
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
    if (m_settings)
        m_settings->sync();
}

void VireloEditor::updateEditorGUI()
{
    delete m_settings;
    m_settings = nullptr;
    if (!m_vireloFile)
        return;
    m_repertoireTemporaire = m_vireloFile->vroFileGetDirectory().absolutePath();
    giveInstructionDefaults();
    m_settings = VireloModuleConfigV1::open(m_repertoireTemporaire);
    {
        const QSignalBlocker block(ui->lwExercices);
        ui->lwExercices->clear();
    }
    ui->lwImagesExercice->clear();

    const VireloModuleConfigV1 config = VireloModuleConfigV1::read(*m_settings, VireloModuleConfigV1::Editor);
    // A refused module opens as an empty one; cut texts are edited as they were cut.
    if (!config.problemMessage().isEmpty())
        VireloMessageBoxV1::showMessage(config.problemMessage(), this,
                                        config.refus.isEmpty() ? QCoreApplication::translate("QMessageBox", "Attention")
                                                               : QCoreApplication::translate("QMessageBox", "Échec"),
                                        true);
    m_titreGeneral = config.titre;
    ui->cbLangueRessource->setCurrentIndex(
        ui->cbLangueRessource->findText(config.langage, Qt::MatchExactly | Qt::MatchCaseSensitive));
    QString description;
    if (const QSharedPointer<VireloLOMV1> lom = m_vireloFile->vroFileGetLOM())
        description = lom->vroLOMgetGeneralDescription(ui->cbLangueRessource->currentText()).value(0);
    ui->teDescription->setPlainText(description);
    ui->leTitreGeneral->setText(m_titreGeneral);
    ui->leAuteur->setText(config.auteur);
    m_montrerImagesEnOrdre = config.montrerImagesEnOrdre;
    ui->chkbMontrerImagesEnOrdre->setChecked(config.montrerImagesEnOrdre);
    m_dureeMontreImagesEnOrdre = config.dureeMontreImagesEnOrdre;
    ui->sbDuree->setValue(config.dureeMontreImagesEnOrdre / 1000);
    m_afficherImagesBienPlacees = config.afficherImagesBienPlacees;
    m_niveauDifficulte = config.niveauDifficulte + 1;
    ui->sbLevel->setValue(m_niveauDifficulte);
    qDebug() << "version de fichier de conf :" << config.version;
    m_typeExercice[4] = config.typeImagesEnOrdreAvecTexte;
    ui->chkbAfficherTexte->setChecked(config.typeImagesEnOrdreAvecTexte);
    m_lireTexte = config.lireTexte;
    ui->chkbLireTexte->setChecked(config.lireTexte);
    m_typeExercice[0] = config.typeImagesEnOrdre;
    ui->chkbImagesEnOrdre->setChecked(config.typeImagesEnOrdre);
    ui->vroInstructionImagesEnOrdre->setEnabled(config.typeImagesEnOrdre);
    m_typeExercice[1] = config.typeAssocieTexte;
    ui->chkbAssocieTextesImages->setChecked(config.typeAssocieTexte);
    ui->vroInstructionAssocie->setEnabled(config.typeAssocieTexte);
    ui->chkbAssocieLireTexte->setChecked(config.associeLireTexte);
    m_typeExercice[2] = config.typeEnregistre;
    ui->chkbEnregistre->setChecked(config.typeEnregistre);
    ui->vroInstructionEnregistre->setEnabled(config.typeEnregistre);
    m_typeExercice[3] = config.typeEcoute;
    ui->chkbEcoute->setChecked(config.typeEcoute);
    ui->vroInstructionEcoute->setEnabled(config.typeEcoute);
    ui->chkbEnregistreMontreTexte->setChecked(config.enregistreAfficherTexte);
    m_consigneOrdre = config.consigneOrdre.isEmpty() ? defaultInstructionOrdre() : config.consigneOrdre;
    m_consigneAssocie = config.consigneAssocie.isEmpty() ? defaultInstructionAssocie() : config.consigneAssocie;
    m_consigneEnregistre = config.consigneEnregistre.isEmpty() ? defaultInstructionEnregistre() : config.consigneEnregistre;
    m_consigneEcoute = config.consigneEcoute.isEmpty() ? defaultInstructionEcoute() : config.consigneEcoute;
    ui->vroInstructionImagesEnOrdre->setInstructionText(m_consigneOrdre);
    ui->vroInstructionAssocie->setInstructionText(m_consigneAssocie);
    ui->vroInstructionEnregistre->setInstructionText(m_consigneEnregistre);
    ui->vroInstructionEcoute->setInstructionText(m_consigneEcoute);

    m_images.clear();
    m_textes.clear();
    m_sons.clear();
    m_titresExercices.clear();
    m_reponsesAlternatives.clear();
    for (int i = 0; i < config.exercices.size(); ++i) {
        const VireloModuleConfigV1::Exercice &exercice = config.exercices.at(i);
        m_titresExercices[i] = exercice.titre;
        {
            const QSignalBlocker block(ui->lwExercices);
            ui->lwExercices->addItem(exercice.titre);
        }
        ui->leTitreExercice->setText(exercice.titre);
        m_reponsesAlternatives[i] = exercice.reponsesAlternatives;
        QMap<int, QString> images, textes, sons;
        for (int j = 0; j < exercice.etapes.size(); ++j) {
            const VireloModuleConfigV1::Etape &etape = exercice.etapes.at(j);
            // Names that would lead out of the module's "data/" folder are not followed.
            images[j] = writeTemporaryImageFile(VireloModuleConfigV1::dataFilePath(m_repertoireTemporaire, etape.image));
            textes[j] = etape.texte;
            sons[j] = writeTemporarySoundFile(VireloModuleConfigV1::dataFilePath(m_repertoireTemporaire, etape.son));
        }
        m_images[i] = images;
        m_textes[i] = textes;
        m_sons[i] = sons;
    }
    m_exerciceCourant = 0;
    {
        const QSignalBlocker block(ui->lwExercices);
        ui->lwExercices->setCurrentRow(0);
    }
    restoreExercisePage(0);
    // The controls set above report changes of their own: the module as read holds none.
    setWindowModifiedMark(false);
}

void VireloEditor::on_btnModifyCurrentUnit_clicked()
{
    updateEditorGUI();
    m_stepBar->vroWidgetAssistantSetEtapeCourante(1);
}

void VireloEditor::on_btnModifyUnit_clicked()
{
    emit signalVroEditorOpenUnit();
    updateEditorGUI();
    m_stepBar->vroWidgetAssistantSetEtapeCourante(1);
}

void VireloEditor::slotVroEditorOpenUnit()
{
    updateEditorGUI();
    m_stepBar->vroWidgetAssistantSetEtapeCourante(1);
}
