#include "dunmarshmainwindowstatemachinev1.h"
#include "ui_dunmarshmainwindowstatemachinev1.h"

#include "activityfilter.h"
#include "dunmarshstringtransition.h"
#include "vireloeditor.h"
#include "vireloaproposv1/vireloaproposv1.h"
#include "vireloapplicationv1/virelostartuptranslatorsv1.h"
#include "vireloboxfilemanagerv1/vireloboxfilemanagerv1.h"
#include "virelofilev1/virelofilev1.h"
#include "virelographicmenuv1/virelographicmenuv1.h"
#include "vireloidentitesv1/vireloidentitesv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelopageaccueilv1/virelobullev1.h"
#include "virelopageaccueilv1/vireloflechev1.h"
#include "virelopageaccueilv1/virelopageaccueilv1.h"
#include "virelopageaccueilv1/virelozonev1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QFileInfo>
#include <QFinalState>
#include <QHistoryState>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalTransition>
#include <QState>
#include <QTimer>

#include <functional>

#define DMMWSM_TRACE if (!m_localDebug) {} else qDebug()

namespace {
const int kHintDuration = 6000;
// How much of a hint may be left when an idle tick ends it.
const int kHintEndSlack = 20;

// A signal transition taken only while its guard agrees.
class GuardedSignalTransition : public QSignalTransition
{
public:
    template <typename Sender, typename Signal>
    GuardedSignalTransition(Sender *sender, Signal signal, std::function<bool()> guard)
        : QSignalTransition(sender, signal)
        , m_guard(std::move(guard))
    {
    }

protected:
    bool eventTest(QEvent *event) override { return QSignalTransition::eventTest(event) && m_guard(); }

private:
    std::function<bool()> m_guard;
};

const int kIdleWithoutModule = 3000;

// The system locale's name ("fr_FR") and its language part ("fr").
QString systemLocaleName()
{
    return QLocale::system().name();
}
} // namespace

DunmarshMainWindowStateMachineV1::DunmarshMainWindowStateMachineV1(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::DunmarshMainWindowStateMachineV1)
    , m_currentExercise(-1)
    , m_localDebug(false)
    , m_initialState(nullptr)
    , m_globalState(nullptr)
    , m_homeState(nullptr)
    , m_exerciseState(nullptr)
    , m_editorState(nullptr)
    , m_finalState(nullptr)
    , m_boxFileManagerState(nullptr)
    , m_historyState(nullptr)
    , m_pageAccueil(nullptr)
    , m_demoAvailable(false)
    , m_hintBox(nullptr)
    , m_activityFilter(nullptr)
    , m_editor(nullptr)
    , m_networkAccessManager(nullptr)
    , m_editorBound(false)
    , m_hintTimer(nullptr)
{
    DMMWSM_TRACE << "-----Constructeur";
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DunmarshMainWindowStateMachineV1"));
    ui->setupUi(this);
    setMinimumSize(1024, 600);
    createLangMenu();

    // The one module of the window; the box file manager opens into it and saves it.
    m_vireloFile = QSharedPointer<VireloFileV1>(new VireloFileV1(this), &QObject::deleteLater);
    ui->vroBoxFileManager->vroSetFile(m_vireloFile);
    // Made before the machine exists: on an opened module the window adopts it before the
    // machine leaves the box file manager.
    connect(ui->vroBoxFileManager, &VireloBoxFileManagerV1::signalVroFileSelected, this,
            &DunmarshMainWindowStateMachineV1::slotVroDMMWSMopenUnit, Qt::UniqueConnection);
    connect(ui->vroBoxFileManager, &VireloBoxFileManagerV1::signalVroFileSaved, this,
            [this](VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation, const QString &, bool success) {
                boxSaveEnded(success);
            });

    m_networkAccessManager = VireloNetworkAccessManagerV1::vroShared();
    connect(m_networkAccessManager, &VireloNetworkAccessManagerV1::ssoAuthStatus, this,
            &DunmarshMainWindowStateMachineV1::slotVroDMMWSMSSOStatusChanged, Qt::UniqueConnection);

    loadTranslators(systemLocaleName());

    m_pageAccueil = new VireloPageAccueilV1(ui->pageHome);
    connect(m_pageAccueil, qOverload<int>(&VireloPageAccueilV1::boutonPressed), this,
            &DunmarshMainWindowStateMachineV1::slotVroDMMWSMlaunchExercise, Qt::UniqueConnection);
    connect(m_pageAccueil, &VireloPageAccueilV1::signalVroPageAccueilMousePressed, this,
            &DunmarshMainWindowStateMachineV1::slotVroDMMWSMdemo, Qt::UniqueConnection);

    createHint();

    slotVroDMMWSMsetTitle(m_networkAccessManager->vroGetSSOStatus());
    m_pageAccueil->setDimensionsWidget();

    VireloGraphicMenuV1 *menu = m_pageAccueil->getGraphicMenu();
    connect(menu, &VireloGraphicMenuV1::btnBoxTriggered, this,
            &DunmarshMainWindowStateMachineV1::slotVroDMMWSMsetBoxFileManagerOnOpenMode, Qt::UniqueConnection);
    connect(menu, &VireloGraphicMenuV1::btnAideTriggered, this,
            &DunmarshMainWindowStateMachineV1::slotVroDMMWshowAboutPage, Qt::UniqueConnection);
    connect(ui->action_Ouvrir_un_module, &QAction::triggered, this,
            &DunmarshMainWindowStateMachineV1::slotVroDMMWSMsetBoxFileManagerOnOpenMode, Qt::UniqueConnection);

    createStateMachine();
    // Queued: the machine enters its first state from the event loop, once the printing
    // subclass has added its state and transitions.
    m_stateMachine.start();

    ui->pageAbout->installHelpMenu(this);
    connect(ui->pageAbout, &VireloAproposV1::signalVroAproposSetindex, menu, &VireloGraphicMenuV1::btnAideTriggered,
            Qt::UniqueConnection);
    connect(ui->pageAbout, &VireloAproposV1::signalVroAproposBtnCloseClicked, this,
            &DunmarshMainWindowStateMachineV1::slotVroDMMWshowHomePage, Qt::UniqueConnection);
}

DunmarshMainWindowStateMachineV1::~DunmarshMainWindowStateMachineV1()
{
    DMMWSM_TRACE << "~DunmarshMainWindowStateMachineV1" << "-----Destructeur";
    // The filter belongs to the application, which outlives the window: it goes with the
    // window so that it never reaches this window's slots while its members go.
    delete m_activityFilter;
    m_activityFilter = nullptr;
    disconnect(m_networkAccessManager, nullptr, this, nullptr);
    delete ui;
    ui = nullptr;
    m_vireloFile.clear();
}

// ---------------------------------------------------------------------------------------
// Accessors

QSharedPointer<VireloFileV1> DunmarshMainWindowStateMachineV1::vroDMMWSMgetVireloFile() const
{
    return m_vireloFile;
}

VireloBoxFileManagerV1 *DunmarshMainWindowStateMachineV1::vroDMMWSMgetVireloBoxFileManager() const
{
    return ui->vroBoxFileManager;
}

QGraphicsView *DunmarshMainWindowStateMachineV1::vroDMMWSMgetVireloPageAccueil() const
{
    return m_pageAccueil;
}

void DunmarshMainWindowStateMachineV1::vroDMMWSMsetVireloFile(QSharedPointer<VireloFileV1> file)
{
    m_vireloFile = file;
}

const QStateMachine *DunmarshMainWindowStateMachineV1::vroDMMWSMgetStateMachine() const
{
    return &m_stateMachine;
}

void DunmarshMainWindowStateMachineV1::slotTrySettings(QSharedPointer<VireloFileV1> file)
{
    m_vireloFile = file;
}

QStringList DunmarshMainWindowStateMachineV1::moduleFiles() const
{
    return m_vireloFile ? m_vireloFile->vroFileGetFileList(false) : QStringList();
}

bool DunmarshMainWindowStateMachineV1::hasModule() const
{
    return m_vireloFile && !QFileInfo(m_vireloFile->fileName).fileName().isEmpty();
}

// ---------------------------------------------------------------------------------------
// The machine

void DunmarshMainWindowStateMachineV1::createStateMachine()
{
    DMMWSM_TRACE << "createStateMachine";
    m_initialState = new QState();
    m_initialState->setObjectName(QStringLiteral("initialState"));
    m_globalState = new QState();
    m_globalState->setObjectName(QStringLiteral("globalState"));
    m_homeState = new QState(m_globalState);
    m_homeState->setObjectName(QStringLiteral("homeState"));
    m_exerciseState = new QState(m_globalState);
    m_exerciseState->setObjectName(QStringLiteral("exerciseState"));
    m_editorState = new QState(m_globalState);
    m_editorState->setObjectName(QStringLiteral("editorState"));
    m_historyState = new QHistoryState(QHistoryState::DeepHistory, m_globalState);
    m_historyState->setObjectName(QStringLiteral("historyState"));
    m_historyState->setDefaultState(m_homeState);
    m_boxFileManagerState = new QState();
    m_boxFileManagerState->setObjectName(QStringLiteral("boxFileManagerState"));
    m_finalState = new QFinalState();
    m_finalState->setObjectName(QStringLiteral("finalState"));
    m_stateMachine.addState(m_initialState);
    m_stateMachine.addState(m_globalState);
    m_stateMachine.addState(m_boxFileManagerState);
    m_stateMachine.addState(m_finalState);
    m_stateMachine.setInitialState(m_initialState);
    m_globalState->setInitialState(m_homeState);

    VireloGraphicMenuV1 *menu = m_pageAccueil->getGraphicMenu();
    VireloBoxFileManagerV1 *box = ui->vroBoxFileManager;
    QPushButton *retourEditeur = m_pageAccueil->getBoutonRetourEditeur();
    m_initialState->addTransition(m_initialState, &QState::entered, m_globalState);
    // Over unsaved work in the editor the machine stays where it is: the window's close asks
    // the teacher first, and a machine in its final state would answer nothing any more.
    const auto nothingUnsaved = [this]() { return !hasUnsavedWork(); };
    auto quitTransition = [&](auto *sender, auto signal, QState *source) {
        auto *transition = new GuardedSignalTransition(sender, signal, nothingUnsaved);
        transition->setTargetState(m_finalState);
        source->addTransition(transition);
    };
    quitTransition(ui->actionQuitter, &QAction::triggered, m_globalState);
    quitTransition(menu, &VireloGraphicMenuV1::btnQuitterTriggered, m_globalState);
    connect(menu, &VireloGraphicMenuV1::btnQuitterTriggered, this, [this]() {
        if (hasUnsavedWork())
            close();
    });
    m_homeState->addTransition(ui->action_Editeur_de_modules, &QAction::triggered, m_editorState);
    m_homeState->addTransition(menu, &VireloGraphicMenuV1::btnBoxTriggered, m_boxFileManagerState);
    quitTransition(menu, &VireloGraphicMenuV1::btnQuitterTriggered, m_homeState);
    m_homeState->addTransition(ui->action_Ouvrir_un_module, &QAction::triggered, m_boxFileManagerState);
    m_homeState->addTransition(retourEditeur, &QPushButton::clicked, m_editorState);
    m_boxFileManagerState->addTransition(box, &VireloBoxFileManagerV1::signalVroFileSelected, m_historyState);
    m_boxFileManagerState->addTransition(box, &VireloBoxFileManagerV1::signalVroFileCloseOrHide, m_historyState);
    m_boxFileManagerState->addTransition(box, &VireloBoxFileManagerV1::signalVroFileSaved, m_historyState);
    m_exerciseState->addTransition(this, &DunmarshMainWindowStateMachineV1::signalVroDMMWSMexerciseClosed,
                                   m_homeState);
    DunmarshStringTransition *launch = new DunmarshStringTransition(QStringLiteral("launchExercise"));
    launch->setTargetState(m_exerciseState);
    m_homeState->addTransition(launch);

    using W = DunmarshMainWindowStateMachineV1;
    connect(m_initialState, &QState::entered, this, &W::slotVroDMMWSMinitialStateEntered, Qt::UniqueConnection);
    connect(m_initialState, &QState::exited, this, &W::slotVroDMMWSMinitialStateExited, Qt::UniqueConnection);
    connect(m_globalState, &QState::entered, this, &W::slotVroDMMWSMglobalStateEntered, Qt::UniqueConnection);
    connect(m_globalState, &QState::exited, this, &W::slotVroDMMWSMglobalStateExited, Qt::UniqueConnection);
    connect(m_homeState, &QState::entered, this, &W::slotVroDMMWSMhomeStateEntered, Qt::UniqueConnection);
    connect(m_homeState, &QState::exited, this, &W::slotVroDMMWSMhomeStateExited, Qt::UniqueConnection);
    connect(m_exerciseState, &QState::entered, this, &W::slotVroDMMWSMexerciseStateEntered, Qt::UniqueConnection);
    connect(m_exerciseState, &QState::exited, this, &W::slotVroDMMWSMexerciseStateExited, Qt::UniqueConnection);
    connect(m_editorState, &QState::entered, this, &W::slotVroDMMWSMeditorStateEntered, Qt::UniqueConnection);
    connect(m_editorState, &QState::exited, this, &W::slotVroDMMWSMeditorStateExited, Qt::UniqueConnection);
    connect(m_boxFileManagerState, &QState::entered, this, &W::slotVroDMMWSMboxFileManagerStateEntered,
            Qt::UniqueConnection);
    connect(m_boxFileManagerState, &QState::exited, this, &W::slotVroDMMWSMboxFileManagerStateExited,
            Qt::UniqueConnection);
    connect(m_finalState, &QState::entered, this, &W::slotVroDMMWSMfinalStateEntered, Qt::UniqueConnection);
    connect(m_finalState, &QState::exited, this, &W::slotVroDMMWSMfinalStateExited, Qt::UniqueConnection);

    m_homeState->assignProperty(ui->menuExercices, "enabled", true);
    m_homeState->assignProperty(menu, "visible", true);
    m_editorState->assignProperty(ui->menuExercices, "enabled", false);
    m_editorState->assignProperty(ui->action_Editeur_de_modules, "enabled", false);
    m_editorState->assignProperty(ui->action_Ouvrir_un_module, "enabled", false);
    m_exerciseState->assignProperty(ui->action_Editeur_de_modules, "enabled", false);
    m_exerciseState->assignProperty(ui->action_Ouvrir_un_module, "enabled", false);
    m_exerciseState->assignProperty(menu, "visible", false);
    m_exerciseState->assignProperty(retourEditeur, "visible", false);
    m_exerciseState->assignProperty(ui->menuExercices, "enabled", false);
}

void DunmarshMainWindowStateMachineV1::traceConfiguration(const char *slot) const
{
    if (!m_localDebug)
        return;
    QStringList names;
    const QSet<QAbstractState *> configuration = m_stateMachine.configuration();
    for (QAbstractState *state : configuration)
        names << state->objectName();
    qDebug() << slot << names;
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMinitialStateEntered()
{
    traceConfiguration("slotVroDMMWSMinitialStateEntered");
    m_demoAvailable = true;
    buildExercisesMenu();
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMinitialStateExited()
{
    traceConfiguration("slotVroDMMWSMinitialStateExited");
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMglobalStateEntered()
{
    traceConfiguration("slotVroDMMWSMglobalStateEntered");
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMglobalStateExited()
{
    DMMWSM_TRACE << "slotVroDMMWSMglobalStateExited";
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMhomeStateEntered()
{
    traceConfiguration("slotVroDMMWSMhomeStateEntered");
    ui->swMainWindow->setCurrentWidget(ui->pageHome);
    QPushButton *retourEditeur = m_pageAccueil->getBoutonRetourEditeur();
    // The machine wrote this entry's assignments already: what is set here holds from the
    // next entry on, so the button and the menu are also set at once.
    m_homeState->assignProperty(retourEditeur, "visible", m_editorBound);
    retourEditeur->setVisible(m_editorBound);
    m_homeState->assignProperty(ui->action_Editeur_de_modules, "enabled", !m_editorBound);
    m_homeState->assignProperty(ui->action_Ouvrir_un_module, "enabled", !m_editorBound);
    // The assignments written on this entry were made on an earlier one: the editor may have
    // been left since, and the window at home must answer now.
    ui->action_Editeur_de_modules->setEnabled(!m_editorBound);
    ui->action_Ouvrir_un_module->setEnabled(!m_editorBound);
    const bool withFiles = !moduleFiles().isEmpty();
    m_homeState->assignProperty(ui->menuExercices, "enabled", withFiles);
    ui->menuExercices->setEnabled(withFiles);
    m_demoAvailable = ui->actionMode_D_mo->isChecked();
    // The title names what the window holds now (the editor's title goes with the editor).
    slotVroDMMWSMsetTitle(m_networkAccessManager->vroGetSSOStatus());
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMhomeStateExited()
{
    DMMWSM_TRACE << "slotVroDMMWSMhomeStateExited";
    m_demoAvailable = false;
    // A hint still showing when the home page is left from the keyboard (no mouse move to end
    // it) would lie over the next page, its text pointing at buttons that are not there, and
    // catch the clicks meant for what it covers.
    if (m_hintTimer->isActive())
        slotVroDMMWSMendDemo();
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMexerciseStateEntered()
{
    traceConfiguration("slotVroDMMWSMexerciseStateEntered");
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMexerciseStateExited()
{
    DMMWSM_TRACE << "slotVroDMMWSMexerciseStateExited";
    m_homeState->assignProperty(ui->action_Ouvrir_un_module, "enabled", true);
    m_homeState->assignProperty(ui->action_Editeur_de_modules, "enabled", true);
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMeditorStateEntered()
{
    traceConfiguration("slotVroDMMWSMeditorStateEntered");
    if (!m_editor) {
        m_editor = new VireloEditor(nullptr);
        ui->verticalLayout_2->addWidget(m_editor);
        using W = DunmarshMainWindowStateMachineV1;
        connect(m_editor, &VireloEditor::signalVroEditorSaveUnit, this, &W::slotVroDMMWSMsetBoxFileManagerOnSaveMode,
                Qt::UniqueConnection);
        connect(m_editor, &VireloEditor::signalVroEditorOpenUnit, this, &W::slotVroDMMWSMsetBoxFileManagerOnOpenMode,
                Qt::UniqueConnection);
        connect(m_editor, &VireloEditor::signalVroEditorLeaveEditor, this, &W::slotVroDMMWSMeditorLeft,
                Qt::UniqueConnection);
        m_editorState->addTransition(m_editor, &VireloEditor::signalVroEditorTrySettings, m_homeState);
        m_editorState->addTransition(m_editor, &VireloEditor::signalVroEditorLeaveEditor, m_homeState);
        m_editorState->addTransition(m_editor, &VireloEditor::signalVroEditorOpenUnit, m_boxFileManagerState);
        m_editorState->addTransition(m_editor, &VireloEditor::signalVroEditorSaveUnit, m_boxFileManagerState);
        emit signalVroDMMSMeditorCreated();
    }
    ui->swMainWindow->setCurrentWidget(ui->pageEditor);
    if (!m_editorBound)
        m_editor->vroEditorSetMainWindow(this);
    m_editorBound = true;
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMeditorStateExited()
{
    DMMWSM_TRACE << "slotVroDMMWSMeditorStateExited";
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMboxFileManagerStateEntered()
{
    traceConfiguration("slotVroDMMWSMboxFileManagerStateEntered");
    VireloBoxFileManagerV1 *box = ui->vroBoxFileManager;
    box->setVisible(true);
    box->vroRefresh(VireloBoxFileManagerV1::vroPC);
    const QSharedPointer<VireloFileV1> file = box->vroGetFile();
    box->vroSetFileName(file ? file->title : QString());
    ui->swMainWindow->setCurrentWidget(ui->pageBoxFileManager);
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMboxFileManagerStateExited()
{
    DMMWSM_TRACE << "slotVroDMMWSMboxFileManagerStateExited";
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMfinalStateEntered()
{
    DMMWSM_TRACE << "slotVroDMMWSMfinalStateEntered";
    close();
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMfinalStateExited()
{
}

// ---------------------------------------------------------------------------------------
// The box file manager and the editor

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMsetBoxFileManagerOnOpenMode()
{
    ui->vroBoxFileManager->vroSetOpenOrSaveEnum(VireloBoxFileManagerV1::vroOpen, QString());
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMsetBoxFileManagerOnSaveMode()
{
    m_currentExercise = -1;
    ui->vroBoxFileManager->vroSetOpenOrSaveEnum(VireloBoxFileManagerV1::vroSave, QString());
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMopenUnit()
{
    DMMWSM_TRACE << "slotVroDMMWSMopenUnit";
    VireloBoxFileManagerV1 *box = ui->vroBoxFileManager;
    box->vroSetOpenOrSaveEnum(VireloBoxFileManagerV1::vroOpen, QString());
    const QSharedPointer<VireloFileV1> opened = box->vroGetFile();
    if (opened)
        m_vireloFile = opened;
    // The module being played, which the exercises' pushed logs name: the package's file
    // name without its folder and extension.
    qApp->setProperty("moduleEnCours", m_vireloFile ? QFileInfo(m_vireloFile->fileName).completeBaseName() : QString());
    m_pageAccueil->desactiverZones(false);
    slotVroDMMWSMsetTitle(m_networkAccessManager->vroGetSSOStatus());
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMeditorLeft()
{
    m_editorBound = false;
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWshowHomePage()
{
    ui->swMainWindow->setCurrentWidget(ui->pageHome);
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWshowAboutPage()
{
    ui->swMainWindow->setCurrentWidget(ui->pageAbout);
}

// ---------------------------------------------------------------------------------------
// Exercises

void DunmarshMainWindowStateMachineV1::buildExercisesMenu()
{
    const QList<VireloZoneV1 *> zones = m_pageAccueil->getZones();
    for (int i = 0; i < zones.size(); ++i) {
        QAction *action = new QAction(zones.at(i)->getBulle()->getTexte(), this);
        action->setObjectName(QString::number(i));
        action->setShortcut(QKeySequence(QStringLiteral("Ctrl+") + action->objectName()));
        action->setEnabled(false);
        // The entry's name gives the exercise number: the slot is reached through its
        // default-argument form.
        connect(action, SIGNAL(triggered()), this, SLOT(slotVroDMMWSMlaunchExercise()), Qt::UniqueConnection);
        ui->menuExercices->addAction(action);
    }
    m_pageAccueil->desactiverZones(true);
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMlaunchExercise(int)
{
    slotVroDMMWSMsetTitle(m_networkAccessManager->vroGetSSOStatus());
    m_pageAccueil->afficherBulles(false, false);
    m_pageAccueil->desactiverZones(true);
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMbackFromExercise()
{
    m_pageAccueil->desactiverZones(false);
    m_pageAccueil->afficherBulles(false, false);
    // The zone under the pointer at the launch was made inactive while hovered: the scene
    // drops it without a leave, and its arrow would stay lit until the pointer comes back.
    const QList<VireloZoneV1 *> zones = m_pageAccueil->getZones();
    for (VireloZoneV1 *zone : zones)
        zone->getFleche()->setSurvol(false);
    m_currentExercise = -1;
    // The machine goes back home inside this emission; the home entry reads the module again.
    emit signalVroDMMWSMexerciseClosed();
    slotVroDMMWSMsetTitle(m_networkAccessManager->vroGetSSOStatus());
}

// ---------------------------------------------------------------------------------------
// Idle hint

void DunmarshMainWindowStateMachineV1::createHint()
{
    m_activityFilter = new ActivityFilter(qApp);
    m_activityFilter->setInterval(kIdleWithoutModule);
    m_activityFilter->setObjectName(QStringLiteral("demoActivityFilter"));
    qApp->installEventFilter(m_activityFilter);
    connect(m_activityFilter, &ActivityFilter::userActive, this, &DunmarshMainWindowStateMachineV1::slotVroDMMWSMendDemo,
            Qt::UniqueConnection);
    connect(m_activityFilter, &ActivityFilter::userInactive, this, &DunmarshMainWindowStateMachineV1::slotVroDMMWSMdemo,
            Qt::UniqueConnection);

    m_hintText = hintText();
    // The box lies over the window on a bare layer as large as the window. Showing or hiding a
    // child lays out its parent again: the main window's whole layout (menus, pages, size
    // hints) twice at each hint, where the layer has none to lay out. The layer paints
    // nothing and lets the pointer through to what lies under it.
    m_hintLayer = new QWidget(this);
    m_hintLayer->setObjectName(QStringLiteral("hintLayer"));
    m_hintLayer->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_hintLayer->setGeometry(rect());
    m_hintLayer->show();
    m_hintBox = new VireloMessageBoxV1(tr("On y va ?"), m_hintText, false, m_hintLayer);
    m_hintBox->setObjectName(QStringLiteral("hintBox"));
    m_hintBox->setMode(VireloMessageBoxV1::vroNoButton);
    m_hintBox->setWink(true);
    m_hintBox->hide();

    // Only its end is used: a single-shot timer wakes the program once per hint, where a
    // time line would tick every 40 ms for the whole six seconds.
    m_hintTimer = new QTimer(this);
    m_hintTimer->setObjectName(QStringLiteral("hintTimer"));
    m_hintTimer->setSingleShot(true);
    m_hintTimer->setInterval(kHintDuration);
    // Never early: a coarse timer may end the hint up to 5 % (300 ms) before the idle tick
    // that falls on its sixth second, which then shows it again at once, so that the hint
    // would never leave the page. Ending just after that tick, it comes back only after the
    // next idle period.
    m_hintTimer->setTimerType(Qt::PreciseTimer);
    connect(m_hintTimer, &QTimer::timeout, this, &DunmarshMainWindowStateMachineV1::slotVroDMMWSMendDemo,
            Qt::UniqueConnection);
}

QString DunmarshMainWindowStateMachineV1::hintText() const
{
    return tr("Choisis un module en cliquant sur le bouton <b>Ouverture</b> du parchemin, les zones de "
              "lancement des exercices disponibles deviendront alors actives.");
}

void DunmarshMainWindowStateMachineV1::retranslateHint()
{
    if (!m_hintBox)
        return;
    m_hintText = hintText();
    // setMessage shows the box: a hidden hint stays hidden.
    const bool shown = m_hintBox->isVisible();
    m_hintBox->setMessage(tr("On y va ?"), m_hintText, true);
    if (!shown)
        m_hintBox->hide();
}

QRect DunmarshMainWindowStateMachineV1::hintPlace(const QSize &size) const
{
    const float r = VireloProgramValuesV1::vroDisplayRatio();
    const int marge = qMax(4, int(10 * r));
    // What the hint must leave in sight: every zone and every bubble (all show during it),
    // in the window's coordinates.
    QList<QRect> aLaisser;
    for (VireloZoneV1 *zone : m_pageAccueil->getZones()) {
        for (const QRectF &scene : { zone->sceneBoundingRect(), zone->getBulle()->rectDessine() }) {
            const QRect vue = m_pageAccueil->mapFromScene(scene).boundingRect();
            aLaisser << QRect(m_pageAccueil->viewport()->mapTo(this, vue.topLeft()), vue.size());
        }
    }
    const QRect fenetre = rect();
    const QRect page(m_pageAccueil->mapTo(this, QPoint(0, 0)), m_pageAccueil->size());
    const auto libre = [&](const QRect &place) {
        if (!fenetre.contains(place))
            return false;
        for (const QRect &autre : qAsConst(aLaisser))
            if (place.intersects(autre))
                return false;
        return true;
    };
    // The usual place first (below the left zones), then the page's free corners, the
    // bottom left one sliding up until it clears what it would cover.
    const QList<QPoint> places = {
        QPoint(int(10 * r), int(630 * r)),
        QPoint(page.left() + marge, page.bottom() - size.height() - marge),
        QPoint(page.left() + marge, page.top() + marge),
        QPoint(page.right() - size.width() - marge, page.bottom() - size.height() - marge),
    };
    for (const QPoint &place : places)
        if (libre(QRect(place, size)))
            return QRect(place, size);
    for (int y = page.bottom() - size.height() - marge; y >= page.top(); y -= marge)
        if (libre(QRect(QPoint(page.left() + marge, y), size)))
            return QRect(QPoint(page.left() + marge, y), size);
    // Nowhere free (a window too small for the hint's text beside the zones): the usual place.
    return QRect(places.first(), size);
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMdemo()
{
    // The idle tick that falls on a hint's last moment ends it at once, where the hint's own
    // timer would wake the program again a few milliseconds later.
    if (m_hintTimer->isActive() && m_hintTimer->remainingTime() <= kHintEndSlack
        && sender() == m_activityFilter) {
        slotVroDMMWSMendDemo();
        return;
    }
    if (!m_demoAvailable || ui->swMainWindow->currentWidget() != ui->pageHome
        || m_hintTimer->isActive())
        return;
    // A message open on the home page (the editor's try mode says how to come back) is being
    // read: the hint, on its layer above the page, would hide part of it.
    const QList<VireloMessageBoxV1 *> messages = m_pageAccueil->findChildren<VireloMessageBoxV1 *>(QString(), Qt::FindDirectChildrenOnly);
    for (const VireloMessageBoxV1 *message : messages)
        if (message->isVisible())
            return;
    const float r = VireloProgramValuesV1::vroDisplayRatio();
    // Never smaller than the box needs to show its whole text: on a small window the
    // scaled size would cut it. Measuring lays the text out: done again only when the text
    // or the ratio changed, not at every showing on an untouched home page.
    const QString sizedFor = tr("On y va ?") + QLatin1Char('\n') + m_hintText;
    if (m_hintSizeRatio != r || m_hintSizeText != sizedFor || !m_hintSize.isValid()) {
        const int width = qMax(int(650 * r), m_hintBox->minimumSizeHint().width());
        const int height = qMax(int(200 * r), m_hintBox->hasHeightForWidth() ? m_hintBox->heightForWidth(width)
                                                                              : m_hintBox->sizeHint().height());
        m_hintSize = QSize(width, height);
        m_hintSizeRatio = r;
        m_hintSizeText = sizedFor;
    }
    m_hintBox->setGeometry(hintPlace(m_hintSize));
    m_hintBox->show();
    const bool noModule = !hasModule();
    m_pageAccueil->afficherBulles(true, noModule);
    const QList<VireloZoneV1 *> zones = m_pageAccueil->getZones();
    for (VireloZoneV1 *zone : zones) {
        const bool outline = noModule || zone->isActif();
        DMMWSM_TRACE << (outline ? "je dessine " : "je ne dessine pas ") << zone->getBulle()->getTexte();
        if (outline)
            zone->setSurbrillance(true, QColor(QStringLiteral("#dcdcdc")), 4, Qt::DashLine);
    }
    // The idle ticks during the hint would find it shown and do nothing: the next one comes
    // when it ends, just before its own timer, and ends it.
    m_activityFilter->holdFor(kHintDuration);
    m_hintTimer->start();
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMendDemo()
{
    if (hasModule() && sender() && sender()->objectName() == QLatin1String("demoActivityFilter")
        && !m_hintTimer->isActive())
        return;
    m_hintTimer->stop();
    m_hintBox->hide();
    m_pageAccueil->afficherBulles(false, true);
    const QList<VireloZoneV1 *> zones = m_pageAccueil->getZones();
    for (VireloZoneV1 *zone : zones)
        zone->setSurbrillance(false);
}

// ---------------------------------------------------------------------------------------
// Language, title, sign-on and the menu handlers

void DunmarshMainWindowStateMachineV1::loadTranslators(const QString &language)
{
    QCoreApplication::removeTranslator(&m_qtTranslator);
    QCoreApplication::removeTranslator(&m_appTranslator);
    m_qtTranslator.load(QStringLiteral("qt_") + language, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    QCoreApplication::installTranslator(&m_qtTranslator);
    m_appTranslator.load(QCoreApplication::applicationName() + QLatin1Char('_') + language, QStringLiteral("lang"));
    QCoreApplication::installTranslator(&m_appTranslator);
}

void DunmarshMainWindowStateMachineV1::createLangMenu()
{
    const QString current = systemLocaleName().section(QLatin1Char('_'), 0, 0);
    QAction *english = new QAction(tr("English"), this);
    english->setObjectName(QStringLiteral("en"));
    QAction *french = new QAction(tr("Français"), this);
    french->setObjectName(QStringLiteral("fr"));
    for (QAction *action : { english, french }) {
        action->setCheckable(true);
        action->setChecked(action->objectName() == current);
        connect(action, &QAction::triggered, this, &DunmarshMainWindowStateMachineV1::slotVroDMMWSMchangeLang,
                Qt::UniqueConnection);
        ui->menuLangues->addAction(action);
    }
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMchangeLang()
{
    const QList<QAction *> actions = ui->menuLangues->actions();
    for (QAction *action : actions)
        action->setChecked(false);
    QAction *chosen = qobject_cast<QAction *>(sender());
    const QString language = chosen ? chosen->objectName() : QStringLiteral("en");
    if (chosen)
        chosen->setChecked(true);
    // From now on the chosen language alone speaks: the application object's translators of
    // the desktop's language would otherwise still answer for French, which has no file.
    vroRemoveStartupTranslators();
    loadTranslators(language);
    ui->retranslateUi(this);
    m_pageAccueil->retraduireBulles();
    // What the form does not hold follows at once too: the help menu, the language entries
    // and the idle hint.
    ui->pageAbout->retranslateHelpMenu();
    ui->pageAbout->vroAproposSetPagesLanguage(language);
    for (QAction *action : actions)
        action->setText(action->objectName() == QLatin1String("fr") ? tr("Français") : tr("English"));
    retranslateHint();
    // retranslateUi leaves the form's own title: the window is titled again at once.
    slotVroDMMWSMsetTitle(m_networkAccessManager->vroGetSSOStatus());
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMsetTitle(int status)
{
    QString title = VireloProgramValuesV1::vroApplicationTitle();
    if (m_currentExercise >= 0) {
        const QList<VireloZoneV1 *> zones = m_pageAccueil->getZones();
        if (m_currentExercise < zones.size())
            title += QStringLiteral(" -- ") + zones.at(m_currentExercise)->getBulle()->getTexte();
    }
    if (hasModule())
        title += QStringLiteral(" -- ") + QFileInfo(m_vireloFile->fileName).fileName();
    if (status == 1) {
        const VireloIdentitesV1 *identity = VireloIdentitesV1::vroShared();
        const QString prenom = identity ? identity->vroGetPrenom() : QString();
        const QString nom = identity ? identity->vroGetNom() : QString();
        if (!prenom.isEmpty() || !nom.isEmpty())
            title += QStringLiteral(" -- ") + prenom + QLatin1Char(' ') + nom;
        else
            title += QStringLiteral(" -- ") + m_networkAccessManager->vroGetLogin();
    }
    // The place of the modified mark: the editor's unsaved changes show as a star.
    setWindowTitle(title + QStringLiteral("[*]"));
}

void DunmarshMainWindowStateMachineV1::slotVroDMMWSMSSOStatusChanged(int status)
{
    slotVroDMMWSMsetTitle(status);
}

void DunmarshMainWindowStateMachineV1::slotSessionAuthenticated(bool authenticated)
{
    if (authenticated)
        m_networkAccessManager->vroSSOLogin();
    connect(m_networkAccessManager, &VireloNetworkAccessManagerV1::ssoAuthStatus, this,
            &DunmarshMainWindowStateMachineV1::slotVroDMMWSMsetTitle, Qt::UniqueConnection);
}

void DunmarshMainWindowStateMachineV1::on_actionQuitter_triggered()
{
    close();
}

void DunmarshMainWindowStateMachineV1::askQuitAfterBoxSave()
{
    if (m_quitQuestion)
        return;
    auto *box = new VireloMessageBoxV1(tr("Quitter"),
                                       tr("Le module est en cours d'enregistrement dans la box.") + QStringLiteral("<br/><br/>")
                                           + tr("Quitter dès que l'enregistrement sera terminé ?"),
                                       true, this);
    box->setMode(VireloMessageBoxV1::vroYesNoButton);
    connect(box, &VireloMessageBoxV1::signalVroMessageBoxYES, this, [this]() { m_quitAfterBoxSave = true; });
    m_quitQuestion = box;
    box->show();
    box->raise();
}

void DunmarshMainWindowStateMachineV1::boxSaveEnded(bool success)
{
    // A question still open when the save ends has its answer: the teacher wanted to quit.
    if (m_quitQuestion) {
        m_quitQuestion->close();
        m_quitAfterBoxSave = true;
    }
    if (!m_quitAfterBoxSave)
        return;
    m_quitAfterBoxSave = false;
    // A failed save keeps the window, with the message that says why.
    if (success)
        QTimer::singleShot(0, this, &QWidget::close);
}

void DunmarshMainWindowStateMachineV1::on_action_Journal_de_mes_activit_s_triggered()
{
    if (VireloIdentitesV1 *identity = VireloIdentitesV1::vroShared())
        identity->vroGetMyLogsAsPDF();
}

void DunmarshMainWindowStateMachineV1::on_actionMode_D_mo_triggered(bool checked)
{
    m_demoAvailable = checked;
}

void DunmarshMainWindowStateMachineV1::on_action_Authentification_triggered()
{
    m_networkAccessManager->vroSSOLogout();
    m_networkAccessManager->vroSSOLogin();
}

void DunmarshMainWindowStateMachineV1::on_swMainWindow_currentChanged(int index)
{
    ui->menuBar->setEnabled(ui->swMainWindow->widget(index) == ui->pageHome);
}

// ---------------------------------------------------------------------------------------
// Mouse, show and resize

void DunmarshMainWindowStateMachineV1::mousePressEvent(QMouseEvent *event)
{
    // The right button stands for the space bar: the home page shows every bubble.
    if (event->button() != Qt::RightButton)
        return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QString());
    QCoreApplication::sendEvent(m_pageAccueil, &press);
}

void DunmarshMainWindowStateMachineV1::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton)
        return;
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QString());
    QCoreApplication::sendEvent(m_pageAccueil, &release);
}

void DunmarshMainWindowStateMachineV1::showEvent(QShowEvent *)
{
    showMaximized();
}

void DunmarshMainWindowStateMachineV1::resizeEvent(QResizeEvent *)
{
    m_hintLayer->setGeometry(rect());
    m_pageAccueil->setDimensionsWidget();
}

bool DunmarshMainWindowStateMachineV1::isActive(const QAbstractState *state) const
{
    return state && m_stateMachine.configuration().contains(const_cast<QAbstractState *>(state));
}

bool DunmarshMainWindowStateMachineV1::hasUnsavedWork() const
{
    return m_editor && m_editor->vroEditorHasUnsavedChanges();
}

bool DunmarshMainWindowStateMachineV1::canShowEditorForSaving() const
{
    return isActive(m_editorState) || (isActive(m_homeState) && m_editorBound);
}

void DunmarshMainWindowStateMachineV1::showEditorForSaving()
{
    if (isActive(m_homeState) && m_editorBound)
        m_pageAccueil->getBoutonRetourEditeur()->click();
}

void DunmarshMainWindowStateMachineV1::closeEvent(QCloseEvent *event)
{
    // Quitting now would end the upload half-way, and the teacher would never hear whether
    // the box kept the module.
    if (ui && ui->vroBoxFileManager->vroIsSaving()) {
        event->ignore();
        askQuitAfterBoxSave();
        return;
    }
    if (m_closeConfirmed || !hasUnsavedWork()) {
        QMainWindow::closeEvent(event);
        return;
    }
    event->ignore();
    m_editor->vroEditorConfirmLeaving(
        VireloEditor::LeavingProgram,
        [this]() {
            m_closeConfirmed = true;
            close();
        },
        canShowEditorForSaving(), [this]() { showEditorForSaving(); });
}
