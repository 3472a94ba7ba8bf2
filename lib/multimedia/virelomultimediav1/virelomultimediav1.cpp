/*
 * Plays a list of medias (picture, sound, text) in one viewer, under a control bar and a state
 * machine. Bar clicks and the play, pause and stop calls become signals that move the machine, and
 * the entry slots of its states then command the viewer, the speech object and the bar. m_state
 * tells the playing slot whether to start, resume or go on. playNextMedia() steps m_currentIndex
 * forward before it plays, so its callers leave the index one short of the media they want. The
 * end of a sound or of speech comes back to slotVroViewerPlayingMediaFinished(), which goes on,
 * waits or ends the list.
 */
#include "virelomultimediav1.h"
#include "ui_virelomultimediav1.h"

#include <QFile>
#include <QLayout>
#include <QPainter>
#include <QSignalBlocker>
#include <QState>
#include <QStateMachine>
#include <QStyleOption>
#include <QTextEdit>

#include "vireloaudiolevelwidgetv1.h"
#include "virelocontrolaudiov1.h"
#include "virelomultimediasettingsv1.h"
#include "virelopicottsv1.h"
#include "virelorecordinghelper.h"
#include "vireloslidesrecorderv1.h"
#include "vireloslidesviewerv1.h"
#include "virelosoundplayerv1.h"
#include "virelosoundrecorderv1.h"
#include "virelovideoviewerv1.h"
#include "vireloanimatedgifviewerv1.h"

namespace {
// The one factory shared by all façades, made on first use, so it can be set at whatever moment of
// the program's start.
VireloMultiMediaV1::ViewerFactory &viewerFactory()
{
    static VireloMultiMediaV1::ViewerFactory factory;
    return factory;
}
} // namespace

VireloMultiMediaV1::VireloMultiMediaV1(QList<VireloMediaMedias> medias, enumMediaViewerType type,
                                       int speechLanguage, bool textVisible, int playMode, QWidget *parent)
    : QWidget(parent)
    , ui(nullptr)
    , m_machine(nullptr)
    , m_initialState(nullptr)
    , m_stoppedState(nullptr)
    , m_playingState(nullptr)
    , m_pausedState(nullptr)
    , m_waitingState(nullptr)
    , m_recordingState(nullptr)
    , m_medias(medias)
    , m_state(Stopped)
    , m_viewerType(type)
    , m_playMode(VireloMultiMediaSettingsV1::Automatic)
    , m_viewer(nullptr)
    , m_speech(nullptr)
    , m_speechLanguage(-1)
    , m_currentIndex(-1)
    , m_textVisible(textVisible)
    , m_speechSpeed(80)
{
    // construct() makes the form and the bar, and initialise() uses both without a check, so their
    // order is fixed.
    construct(type);
    m_textVisible = textVisible;
    // initialise() reads the text visibility back from the settings. Without this write it would
    // replace the caller's value with the old default.
    if (QSharedPointer<VireloMultiMediaSettingsV1> settings = VireloMultiMediaSettingsV1::vroShared())
        settings->setTextVisible(textVisible);
    initialise();
    // This façade's own language and mode; the speech object is built when a text needs it.
    m_speechLanguage = speechLanguage;
    // Set after initialise(), which fills the mode and the language from the settings. Both are
    // assigned directly, so the settings keep their own values for the façades built later.
    m_playMode = playMode;
}

VireloMultiMediaV1::VireloMultiMediaV1(enumMediaViewerType type, QWidget *parent)
    : QWidget(parent)
    , ui(nullptr)
    , m_machine(nullptr)
    , m_initialState(nullptr)
    , m_stoppedState(nullptr)
    , m_playingState(nullptr)
    , m_pausedState(nullptr)
    , m_waitingState(nullptr)
    , m_recordingState(nullptr)
    , m_state(Stopped)
    , m_viewerType(type)
    , m_playMode(VireloMultiMediaSettingsV1::Automatic)
    , m_viewer(nullptr)
    , m_speech(nullptr)
    , m_speechLanguage(-1)
    , m_currentIndex(-1)
    , m_textVisible(true)
    , m_speechSpeed(80)
{
    construct(type);
    initialise();
}

VireloMultiMediaV1::VireloMultiMediaV1(QWidget *parent)
    : VireloMultiMediaV1(Full, parent)
{
}

VireloMultiMediaV1::~VireloMultiMediaV1()
{
    // The bar may have been moved into another widget's layout, as vroMakeMessageBoxSoundPlayer()
    // does. The parent tells who deletes it: with a foreign parent the pointer is cleared here,
    // and the delete at the end then does nothing.
    if (m_controlAudio) {
        QWidget *holder = m_controlAudio->parentWidget();
        if (holder && holder != this) {
            // Another widget (an instruction box, the editor's pages) holds the bar and
            // deletes it with itself: it stays theirs, cut off from this façade, so that
            // nothing it does reaches a façade being destroyed.
            disconnect(m_controlAudio.data(), nullptr, this, nullptr);
            disconnect(this, nullptr, m_controlAudio.data(), nullptr);
            m_controlAudio->m_owner = nullptr;
            m_controlAudio = nullptr;
        }
    }
    if (m_viewer) {
        // The viewer stops its sound while it goes: nothing of that may reach this
        // half-destroyed façade.
        m_viewer->disconnect(this);
        delete m_viewer;
        m_viewer = nullptr;
    }
    // The machine is created without a parent, so it is deleted by hand. Its states are its
    // children and go with it.
    if (m_machine) {
        m_machine->stop();
        delete m_machine;
        m_machine = nullptr;
    }
    // Disconnected before the delete, so that an end of speech cannot start the next media while
    // the façade goes away.
    if (m_speech) {
        m_speech->disconnect(this);
        delete m_speech;
        m_speech = nullptr;
    }
    delete ui;
    // Still here or given back to nobody: the bar goes with its façade.
    delete m_controlAudio.data();
}

void VireloMultiMediaV1::construct(enumMediaViewerType type)
{
    // The bar starts as a plain player's bar; initialise() turns it into a recorder's bar for the
    // viewer types that record.
    m_viewerType = type;
    ui = new Ui::VireloMultiMediaV1;
    ui->setupUi(this);
    m_controlAudio = new VireloControlAudioV1(this, VireloControlAudioV1::PlayerType);
    m_controlAudio->setObjectName(QStringLiteral("wgVireloControlAudio"));
    ui->verticalLayout->addWidget(m_controlAudio, 0);
    setObjectName(QStringLiteral("MultiMediaWidget"));
}

void VireloMultiMediaV1::vroMultiMediaSetViewerFactory(ViewerFactory factory)
{
    // The viewer is made while a façade is built, so a new factory changes nothing for the façades
    // that already exist.
    viewerFactory() = factory;
}

void VireloMultiMediaV1::initialise()
{
    // Without shared settings the values set by the constructor stay, and no output device is
    // read.
    m_settings = VireloMultiMediaSettingsV1::vroShared();
    if (m_settings) {
        m_playMode = m_settings->playMode();
        m_textVisible = m_settings->isTextVisible();
        m_speechLanguage = m_settings->ttsLanguage();
    }
    vroMultiMediaSetPicoSpeed(80);
    connect(m_controlAudio, &VireloControlAudioV1::signalVroControlAudioSpeedChanged, this,
            &VireloMultiMediaV1::vroMultiMediaSetPicoSpeed, Qt::UniqueConnection);
    if (m_settings) {
        // Asking the settings for a device makes them choose one on the spot. While the outputs
        // are put off, takeOutputs() therefore waits for their signal instead of being called
        // here.
        if (m_settings->outputsPutOff()) {
            // Shown as without head-phones until the outputs are chosen.
            m_controlAudio->vroControlAudioSetOutputChecked(false);
            connect(m_settings.data(), &VireloMultiMediaSettingsV1::signalVroOutputsChosen, this,
                    &VireloMultiMediaV1::takeOutputs, Qt::UniqueConnection);
        } else {
            takeOutputs();
        }
    }

    const ViewerFactory &factory = viewerFactory();
    // A factory may answer null for a type it does not serve; the built-in viewer of that type is
    // then made.
    m_viewer = factory ? factory(m_viewerType) : nullptr;
    if (!m_viewer) {
        switch (m_viewerType) {
        case Full:
            m_viewer = new VireloSlidesRecorderV1(QString(), QString(), QString());
            break;
        case Diapos:
            m_viewer = new VireloSlidesViewerV1(QString(), QString(), QString());
            break;
        case AnimatedGif:
            m_viewer = new VireloAnimatedGifViewerV1(QString(), QString(), QString());
            break;
        case Video:
            m_viewer = new VireloVideoViewerV1(QString(), QString(), QString());
            break;
        case Sound:
            m_viewer = new VireloSoundPlayerV1(QString(), QString(), QString());
            break;
        case Recorder:
            m_viewer = new VireloSoundRecorderV1(QString());
            break;
        }
    }
    if (m_viewerType == Full || m_viewerType == Recorder) {
        m_controlAudio->vroControlAudioSetType(VireloControlAudioV1::RecorderType);
        m_controlAudio->getLevelMeter()->show();
        if (m_viewerType == Full)
            m_controlAudio->vroControlAudioSetButtonsVisible(flagControlButtons(BtnRecord), true);
    } else {
        m_controlAudio->getLevelMeter()->hide();
    }
    // The viewer goes to the top of the layout, which also makes it a child widget. The destructor
    // still deletes it first, while the other members are whole.
    ui->vlGlobal->insertWidget(0, m_viewer);

    connect(m_viewer, &VireloMediaViewerInterface::signalVroMediaStopped, this,
            &VireloMultiMediaV1::slotVroViewerPlayingMediaStoppedCurrentTime);
    connect(m_viewer, &VireloMediaViewerInterface::signalVroMediaPaused, this,
            &VireloMultiMediaV1::slotVroViewerPlayingMediaPausedCurrentTime);
    connect(m_viewer, &VireloMediaViewerInterface::signalVroMediaFinished, this,
            &VireloMultiMediaV1::slotVroViewerPlayingMediaFinished);
    connect(m_viewer, &VireloMediaViewerInterface::signalVroMediaDuration, this,
            &VireloMultiMediaV1::signalVroMediaDuration);
    connect(m_viewer, &VireloMediaViewerInterface::signalVroMediaPositionChanged, this,
            &VireloMultiMediaV1::signalVroMediaPosition);

    connect(m_controlAudio, &VireloControlAudioV1::signalVroControlAudioNextClicked, this,
            &VireloMultiMediaV1::slotVroNextMediaRequested, Qt::UniqueConnection);
    connect(m_controlAudio, &VireloControlAudioV1::signalVroControlAudioPreviousClicked, this,
            &VireloMultiMediaV1::slotVroPreviousMediaRequested, Qt::UniqueConnection);
    connect(m_controlAudio, &VireloControlAudioV1::signalVroControlAudioBtnHideClicked, this,
            &VireloMultiMediaV1::slotVroStopAndHideMultiMedia, Qt::UniqueConnection);
    connect(m_controlAudio, &VireloControlAudioV1::signalVroControlAudioMagnifyingGlassClicked, this,
            &VireloMultiMediaV1::slotVroZoomRequested, Qt::UniqueConnection);
    // Connected once the viewer exists, because the slot hands the device to the viewer without
    // checking for one.
    connect(m_controlAudio, &VireloControlAudioV1::signalVroControlAudioToggleOutput, this,
            &VireloMultiMediaV1::slotVroPlayerToggleOutput, Qt::UniqueConnection);
    if (m_viewerType == Full || m_viewerType == Recorder)
        connect(m_viewer, &VireloMediaViewerInterface::signalVroMediaViewerLevel, this,
                &VireloMultiMediaV1::slotVroViewerLevel, Qt::UniqueConnection);
    // A new recording is put in place only once the recorder has finished its file, after the
    // bar was last set: the bar then looks again at whether there is a sound to play.
    // Through the recording helper: the recorder itself is made only when first needed.
    VireloRecordingHelper *recording = nullptr;
    if (VireloSlidesRecorderV1 *slides = qobject_cast<VireloSlidesRecorderV1 *>(m_viewer))
        recording = slides->recordingHelper();
    else if (VireloSoundRecorderV1 *sound = qobject_cast<VireloSoundRecorderV1 *>(m_viewer))
        recording = sound->recordingHelper();
    if (recording)
        connect(recording, &VireloRecordingHelper::statusChanged, this, [this]() {
            // Queued, so that the bar is set after the handlers of this status change have run. It
            // is given the state it already has, which makes it look at its buttons again. The bar
            // is checked inside the call because its holder may have deleted it in the meantime.
            QMetaObject::invokeMethod(this, [this]() {
                if (m_controlAudio)
                    m_controlAudio->vroControlAudioSetState(m_controlAudio->vroControlAudioGetState());
            }, Qt::QueuedConnection);
        });

    // These three steps come last: createSpeech() looks at the viewer's class, the text visibility
    // goes straight to the viewer, and the machine's entry slots use both the viewer and the bar.
    vroMultiMediaSetTTS(m_speechLanguage);
    vroMultiMediaSetTextVisible(m_textVisible);
    buildStateMachine();
}

void VireloMultiMediaV1::buildStateMachine()
{
    // The five working states are children of m_initialState. Moving between them never leaves the
    // parent, so slotVroInitialStateEntered() runs once, when the machine starts.
    m_machine = new QStateMachine;
    m_initialState = new QState(m_machine);
    m_initialState->setObjectName(QStringLiteral("initialState"));
    m_machine->setInitialState(m_initialState);
    m_stoppedState = new QState(m_initialState);
    m_stoppedState->setObjectName(QStringLiteral("stoppedState"));
    m_playingState = new QState(m_initialState);
    m_playingState->setObjectName(QStringLiteral("playingState"));
    m_pausedState = new QState(m_initialState);
    m_pausedState->setObjectName(QStringLiteral("pausedState"));
    m_waitingState = new QState(m_initialState);
    m_waitingState->setObjectName(QStringLiteral("waitingState"));
    m_recordingState = new QState(m_initialState);
    m_recordingState->setObjectName(QStringLiteral("recordingState"));
    m_initialState->setInitialState(m_stoppedState);

    VireloControlAudioV1 *bar = m_controlAudio;
    // Record and play go through the check of the sound devices first.
    connect(bar, &VireloControlAudioV1::signalVroControlAudioRecordClicked, this, [this]() {
        if (m_viewer && !m_viewer->vroMediaViewerHasSoundDevice(true))
            emit signalVroMultiMediaNoSoundDevice(true);
        else
            emit signalVroRecordAccepted();
    });
    // The device is checked just for a start from stopped, and just when there is something to
    // hear. A list of pictures without sound, with language -1, plays on a machine that has no
    // sound device. vroMultiMediaPlay() emits signalVroPlayRequested and so passes by this check.
    connect(bar, &VireloControlAudioV1::signalVroControlAudioPlayClicked, this, [this]() {
        if (m_state == Stopped && m_viewer && (listHasSound() || m_speechLanguage != -1) && !m_viewer->vroMediaViewerHasSoundDevice(false))
            emit signalVroMultiMediaNoSoundDevice(false);
        else
            emit signalVroPlayAccepted();
    });
    // From stopped, a click on Play counts only once it is accepted by the check above, while
    // paused and waiting react to the click itself. A signal for which the current state has no
    // transition leaves the machine where it is: recording, for instance, is left by the bar's
    // Stop button alone.
    m_stoppedState->addTransition(this, &VireloMultiMediaV1::signalVroPlayAccepted, m_playingState);
    m_stoppedState->addTransition(this, &VireloMultiMediaV1::signalVroPlayRequested, m_playingState);
    m_stoppedState->addTransition(this, &VireloMultiMediaV1::signalVroRecordAccepted, m_recordingState);
    m_playingState->addTransition(bar, &VireloControlAudioV1::signalVroControlAudioPauseClicked, m_pausedState);
    m_playingState->addTransition(bar, &VireloControlAudioV1::signalVroControlAudioStopClicked, m_stoppedState);
    m_pausedState->addTransition(bar, &VireloControlAudioV1::signalVroControlAudioPlayClicked, m_playingState);
    m_pausedState->addTransition(bar, &VireloControlAudioV1::signalVroControlAudioStopClicked, m_stoppedState);
    m_pausedState->addTransition(this, &VireloMultiMediaV1::signalVroPlayRequested, m_playingState);
    m_playingState->addTransition(this, &VireloMultiMediaV1::signalVroWaitingRequested, m_waitingState);
    m_playingState->addTransition(this, &VireloMultiMediaV1::signalVroPauseRequested, m_pausedState);
    m_playingState->addTransition(this, &VireloMultiMediaV1::signalVroStopRequested, m_stoppedState);
    m_playingState->addTransition(this, &VireloMultiMediaV1::signalVroMultiMediaFinished, m_stoppedState);
    m_waitingState->addTransition(bar, &VireloControlAudioV1::signalVroControlAudioPlayClicked, m_playingState);
    m_recordingState->addTransition(bar, &VireloControlAudioV1::signalVroControlAudioStopClicked, m_stoppedState);

    connect(m_initialState, &QState::entered, this, &VireloMultiMediaV1::slotVroInitialStateEntered);
    connect(m_playingState, &QState::entered, this, &VireloMultiMediaV1::slotVroPlayingStateEntered);
    connect(m_pausedState, &QState::entered, this, &VireloMultiMediaV1::slotVroPausedStateEntered);
    connect(m_stoppedState, &QState::entered, this, &VireloMultiMediaV1::slotVroStoppedStateEntered);
    connect(m_waitingState, &QState::entered, this, &VireloMultiMediaV1::slotVroWaitingStateEntered);
    connect(m_recordingState, &QState::entered, this, &VireloMultiMediaV1::slotVroRecordingStateEntered);
    connect(m_recordingState, &QState::exited, this, &VireloMultiMediaV1::slotVroRecordingStateExited);
    // The start is carried out from the event loop, not inside this call. The constructor and the
    // caller's first settings are therefore done before the first state is entered.
    m_machine->start();
}

bool VireloMultiMediaV1::listHasSound() const
{
    for (const VireloMediaMedias &media : m_medias)
        if (!media.vroMediaMediaGetSound().isEmpty())
            return true;
    return false;
}

// ---- public operations ----

void VireloMultiMediaV1::vroMultiMediaSetMediaList(QList<VireloMediaMedias> medias)
{
    if (!m_medias.isSharedWith(medias))
        m_medias = medias;
    // The new list is shown from its first media but not played. With an empty list showMedia()
    // leaves the viewer as it is and just refreshes the bar.
    m_currentIndex = 0;
    showMedia(0);
}

void VireloMultiMediaV1::vroMultiMediaSetMedia(VireloMediaMedias media)
{
    if (media.vroMediaMediaIsEmpty())
        vroMultiMediaSetMediaList(QList<VireloMediaMedias>());
    vroMultiMediaSetMediaList(QList<VireloMediaMedias>() << media);
}

VireloMediaMedias VireloMultiMediaV1::vroMultiMediaGetCurrentMedia() const
{
    // Before the show starts the index is -1 and the first media is answered. Past the end, or
    // with an empty list, the answer is an empty media.
    if (m_medias.isEmpty())
        return VireloMediaMedias();
    if (m_currentIndex < 0)
        return m_medias.first();
    if (m_currentIndex >= m_medias.size())
        return VireloMediaMedias();
    return m_medias.at(m_currentIndex);
}

VireloControlAudioV1 *VireloMultiMediaV1::getControlAudio() const
{
    return m_controlAudio;
}

VireloMediaViewerInterface *VireloMultiMediaV1::getViewer() const
{
    return m_viewer;
}

void VireloMultiMediaV1::vroMultiMediaSetTTS(int language)
{
    // Besides this façade, the language becomes the default of those built later. Code that wants
    // it for one façade alone calls createSpeech() instead, as playNextMedia() does.
    m_speechLanguage = language;
    if (m_settings)
        m_settings->setTtsLanguage(language);
    createSpeech(language);
}

void VireloMultiMediaV1::createSpeech(int language)
{
    // The old speech object is disconnected before it is stopped, so that its end is not taken for
    // the end of a media. deleteLater() lets a call still running inside it return first.
    if (m_speech) {
        m_speech->disconnect(this);
        m_speech->vroPicoStop();
        m_speech->deleteLater();
        m_speech = nullptr;
    }
    // Language -1 means no speech: m_speech stays null, and the speed control, which has nothing
    // to act on, is hidden.
    if (language == -1) {
        m_controlAudio->vroControlAudioGetSpeedFrame()->hide();
        return;
    }
    // Only the slides and sound viewers could lend their media player; none does.
    QMediaPlayer *player = nullptr;
    if (qobject_cast<VireloSoundPlayerV1 *>(m_viewer) || qobject_cast<VireloSlidesViewerV1 *>(m_viewer))
        player = m_viewer->vroMediaViewerGetMediaPlayer();
    m_speech = new VireloPicottsV1(language, this, player);
    m_speech->vroPicoSetSpeed(m_speechSpeed);
    m_controlAudio->vroControlAudioGetSpeedFrame()->setVisible(m_controlAudio->vroControlAudioIsSpeedVisible());
    // The end of speech takes the same road as the end of a sound, so spoken and recorded medias
    // follow each other in one list. The stop, pause and resume signals reach the speech object
    // through the connections below, and need no call from the state slots.
    connect(m_speech, &VireloPicottsV1::endOfPlay, this, &VireloMultiMediaV1::slotVroViewerPlayingMediaFinished,
            Qt::UniqueConnection);
    connect(this, &VireloMultiMediaV1::signalVroStopRequested, m_speech, &VireloPicottsV1::vroPicoStop,
            Qt::UniqueConnection);
    connect(this, &VireloMultiMediaV1::signalVroPauseRequested, m_speech, &VireloPicottsV1::vroPicoPause,
            Qt::UniqueConnection);
    connect(this, &VireloMultiMediaV1::signalVroResumeRequested, m_speech, &VireloPicottsV1::vroPicoResume,
            Qt::UniqueConnection);
}

int VireloMultiMediaV1::vroMultiMediaGetTTS() const
{
    return m_speechLanguage;
}

void VireloMultiMediaV1::slotVroMultimediaSetTTSfromIso6391(QString code)
{
    // An unknown code gives -1 and so turns speech off. "fr" gives 4, and "en" gives 0, the
    // smaller of the two English keys.
    vroMultiMediaSetTTS(m_settings ? m_settings->langIndexFromIso6391(code) : -1);
}

void VireloMultiMediaV1::vroMultiMediaSetPicoSpeed(int speed)
{
    // Kept in the façade as well, because createSpeech() gives it to each new speech object.
    m_speechSpeed = speed;
    if (m_speech)
        m_speech->vroPicoSetSpeed(speed);
    m_controlAudio->vroControlAudioSetSpeed(speed);
}

int VireloMultiMediaV1::vroMultiMediaGetPicoSpeed() const
{
    return m_speechSpeed;
}

void VireloMultiMediaV1::vroMultiMediaSetPlayMode(int mode)
{
    m_playMode = mode;
}

int VireloMultiMediaV1::vroMultiMediaGetPlayMode() const
{
    return m_playMode;
}

VireloMultiMediaV1::enumPlayerState VireloMultiMediaV1::vroMultiMediaGetState() const
{
    return m_state;
}

int VireloMultiMediaV1::vroMultiMediaGetCurrentIndex() const
{
    return m_currentIndex;
}

namespace {
const VireloMultiMediaV1::enumControlButton buttonWalk[] = {
    VireloMultiMediaV1::BtnPlay,     VireloMultiMediaV1::BtnPause,    VireloMultiMediaV1::BtnStop,
    VireloMultiMediaV1::BtnMagnifyingGlass, VireloMultiMediaV1::BtnNext, VireloMultiMediaV1::BtnPrevious,
    VireloMultiMediaV1::BtnHide,     VireloMultiMediaV1::BtnRecord,   VireloMultiMediaV1::BtnToggleOutput,
};
} // namespace

void VireloMultiMediaV1::vroMultiMediaSetButtonVisible(flagControlButtons buttons, bool visible)
{
    // The bar is called with one button at a time, and just for the buttons named in the argument;
    // the others keep their visibility.
    for (enumControlButton button : buttonWalk) {
        if (buttons.testFlag(button))
            m_controlAudio->vroControlAudioSetButtonsVisible(button, visible);
    }
}

void VireloMultiMediaV1::vroMultiMediaSetButtonEnabled(flagControlButtons buttons, bool enabled)
{
    for (enumControlButton button : buttonWalk) {
        if (buttons.testFlag(button))
            m_controlAudio->vroControlAudioSetButtonsEnabled(button, enabled);
    }
}

void VireloMultiMediaV1::vroMultiMediaSetTextVisible(bool visible)
{
    m_viewer->vroMediaViewerSetTextVisible(visible);
}

void VireloMultiMediaV1::vroMultiMediaSetTextPosition(VireloMediaViewerInterface::enumAlignment position)
{
    m_viewer->vroMediaViewerSetTextPosition(position);
}

void VireloMultiMediaV1::vroMultiMediaSetLevelMeterVisible(bool visible)
{
    m_controlAudio->getLevelMeter()->setVisible(visible);
}

void VireloMultiMediaV1::vroMultiMediaSetControlAudioVisible(bool visible)
{
    m_controlAudio->setVisible(visible);
}

void VireloMultiMediaV1::vroMultiMediaPlay()
{
    emit signalVroPlayRequested();
}

void VireloMultiMediaV1::vroMultiMediaPause()
{
    emit signalVroPauseRequested();
}

void VireloMultiMediaV1::vroMultiMediaStop()
{
    emit signalVroStopRequested();
}

QString VireloMultiMediaV1::vroMultiMediaGetText() const
{
    QTextEdit *edit = m_viewer->vroMediaViewerGetTextEdit();
    return edit ? edit->toPlainText() : QString();
}

void VireloMultiMediaV1::vroMultiMediaSetCurrentText(QString text)
{
    QTextEdit *edit = m_viewer->vroMediaViewerGetTextEdit();
    if (m_currentIndex < 0 || m_currentIndex >= m_medias.size() || !edit)
        return;
    // Runs of white space count as one space and the ends are trimmed, so "Le  chat " against a
    // stored "Le chat" is no change. A real change is stored in the list in its simplified form;
    // the text box itself is not rewritten.
    const QString simplified = text.simplified();
    if (simplified != m_medias.at(m_currentIndex).vroMediaMediaGetText().simplified()) {
        m_medias[m_currentIndex].vroMediaMediaSetText(simplified);
        edit->clearFocus();
    }
}

void VireloMultiMediaV1::vroMultiMediaNext()
{
    slotVroNextMediaRequested();
}

void VireloMultiMediaV1::vroMultiMediaPrevious()
{
    slotVroPreviousMediaRequested();
}

void VireloMultiMediaV1::vroMultiMediaPlayMedia(int index)
{
    slotVroMediaRequested(index);
}

void VireloMultiMediaV1::showMedia(int index)
{
    // An index outside the list, such as 0 in an empty list, changes nothing in the viewer.
    if (!m_medias.isEmpty() && index >= 0 && index < m_medias.size()) {
        const VireloMediaMedias &media = m_medias.at(index);
        m_viewer->vroMediaViewerSetMedia(media.vroMediaMediaGetPicture(), media.vroMediaMediaGetSound(),
                                         media.vroMediaMediaGetText());
    }
    // Giving the bar its own state again makes it adapt its buttons to the media now shown.
    m_controlAudio->vroControlAudioSetState(m_controlAudio->vroControlAudioGetState());
}

void VireloMultiMediaV1::setState(enumPlayerState state)
{
    m_state = state;
}

// ---- play road ----

void VireloMultiMediaV1::playNextMedia()
{
    // The step forward comes first: to play media 0 the callers set -1, to play media 3 they set
    // 2. Past the last media the method returns with the index equal to the count, without playing
    // or signalling.
    ++m_currentIndex;
    if (m_currentIndex >= m_medias.size())
        return;
    showMedia(m_currentIndex);
    const VireloMediaMedias media = m_medias.at(m_currentIndex);
    // A sound has priority over speech: the text is spoken only when the media has no sound, has a
    // text, and a language is set.
    if (media.vroMediaMediaGetSound().isEmpty() && m_speechLanguage != -1 && !media.vroMediaMediaGetText().isEmpty()) {
        // Built for this façade alone: a language given to one façade (a media button's)
        // is not made the default of the façades built after it.
        if (!m_speech)
            createSpeech(m_speechLanguage);
        m_speech->vroPicoStop();
        // The speech object may have been built for the settings' language before this façade got
        // its own, so the language is given again before each text.
        m_speech->lang = m_speechLanguage;
        m_speech->vroPicoPlay(media.vroMediaMediaGetText());
    }
    m_viewer->slotVroMediaViewerPlay();
    setState(Playing);
    // This signal counts from 1, while signalVroMultiMediaStarted carries the index from 0: the
    // first media gives 1 here and 0 there.
    emit signalVroMultiMediaCurrentMediaChanged(m_currentIndex + 1);
    const int count = m_medias.size();
    // With three medias, index 0 allows just Next, index 1 both buttons, and index 2 just
    // Previous.
    if (count <= 1) {
        m_controlAudio->vroControlAudioSetButtonsEnabled(flagControlButtons(BtnPrevious | BtnNext), false);
    } else {
        m_controlAudio->vroControlAudioSetButtonsEnabled(flagControlButtons(BtnPrevious), m_currentIndex > 0);
        m_controlAudio->vroControlAudioSetButtonsEnabled(flagControlButtons(BtnNext), m_currentIndex < count - 1);
    }
}

void VireloMultiMediaV1::enablePreviousNext()
{
    m_controlAudio->vroControlAudioSetButtonsEnabled(flagControlButtons(BtnPrevious), m_currentIndex > 0);
    m_controlAudio->vroControlAudioSetButtonsEnabled(flagControlButtons(BtnNext), m_currentIndex < m_medias.size() - 1);
}

void VireloMultiMediaV1::slotVroInitialStateEntered()
{
    showMedia(0);
}

void VireloMultiMediaV1::slotVroPlayingStateEntered()
{
    // m_state still holds the state being left, since it is updated inside the cases. It must not
    // be set to Playing before this switch, or a resume would become a restart.
    switch (m_state) {
    case Paused:
        emit signalVroResumeRequested();
        m_viewer->slotVroMediaViewerResume();
        setState(Playing);
        break;
    case Stopped:
        // Entering the stopped state left the index at 0; -1 makes playNextMedia() begin with the
        // first media.
        m_currentIndex = -1;
        playNextMedia();
        break;
    case Waiting:
        // The index still names the media that ended, so this plays the one after it.
        playNextMedia();
        break;
    case Recording:
        break;
    case Playing:
        // Next, Previous or a direct request already started a media while the machine was
        // paused or waiting: start that media again from its beginning.
        m_viewer->slotVroMediaViewerStop();
        // One step back cancels the step forward in playNextMedia(): index 2 becomes 1, then 2
        // again.
        --m_currentIndex;
        playNextMedia();
        break;
    }
    emit signalVroMultiMediaStarted(m_currentIndex);
    emit signalVroMultiMediaStateChanged(m_state);
    m_controlAudio->vroControlAudioSetState(VireloControlAudioV1::Playing);
    // Called after the bar has taken its state, so that the place in the list has the last word on
    // Previous and Next.
    enablePreviousNext();
}

void VireloMultiMediaV1::slotVroPausedStateEntered()
{
    // Meant for the speech object here: the paused state has no transition for this signal, so the
    // machine does not move again. The index is kept, and a later play resumes the same media.
    emit signalVroPauseRequested();
    m_viewer->slotVroMediaViewerPause();
    setState(Paused);
    emit signalVroMultiMediaStateChanged(Paused);
    emit signalVroMultiMediaCurrentMediaPaused(m_currentIndex);
    m_controlAudio->vroControlAudioSetState(VireloControlAudioV1::Paused);
}

void VireloMultiMediaV1::slotVroStoppedStateEntered()
{
    // Silences the speech object; the stopped state itself does not react to this signal.
    emit signalVroStopRequested();
    m_viewer->slotVroMediaViewerStop();
    m_controlAudio->vroControlAudioSetState(VireloControlAudioV1::Stopped);
    setState(Stopped);
    emit signalVroMultiMediaStateChanged(Stopped);
    // Sent before the index is reset, so listeners learn where play was stopped. After a list
    // played to its end the value is -1, set by slotVroViewerPlayingMediaFinished().
    emit signalVroMultiMediaStopped(m_currentIndex);
    m_currentIndex = 0;
    showMedia(0);
    // Recording is offered only when no speech language is set.
    m_controlAudio->vroControlAudioSetButtonsEnabled(flagControlButtons(BtnRecord), m_speechLanguage == -1);
}

void VireloMultiMediaV1::slotVroWaitingStateEntered()
{
    // The bar shows its paused look, while m_state says Waiting: a click on Play then goes on to
    // the next media instead of resuming the one that ended.
    m_controlAudio->vroControlAudioSetState(VireloControlAudioV1::Paused);
    setState(Waiting);
    emit signalVroMultiMediaStateChanged(Waiting);
}

void VireloMultiMediaV1::slotVroRecordingStateEntered()
{
    // Silences speech before the microphone opens; this state has no transition for the signal.
    emit signalVroStopRequested();
    setState(Recording);
    m_controlAudio->vroControlAudioSetState(VireloControlAudioV1::Recording);
    m_controlAudio->vroControlAudioSetButtonsEnabled(flagControlButtons(BtnRecord), false);
    m_controlAudio->vroControlAudioSetButtonsEnabled(flagControlButtons(BtnStop), true);
    emit signalVroMultiMediaStateChanged(Recording);
    // Recording starts last, once the bar and the listeners know of the new state.
    m_viewer->slotVroMediaViewerStartRecording();
}

void VireloMultiMediaV1::slotVroRecordingStateExited()
{
    // A state is exited before the next one is entered, so the recording is ended before the
    // stopped slot stops the viewer and shows the first media again.
    m_viewer->slotVroMediaViewerStopRecording();
}

void VireloMultiMediaV1::slotVroViewerPlayingMediaFinished()
{
    // In a list of three, index 2 is the end, while 0 and 1 go on. An empty list ends at once, as
    // -1 is not below -1. The state and the index are set before the signal, so its listeners, the
    // machine among them, find the façade already stopped.
    if (m_currentIndex >= m_medias.size() - 1) {
        m_controlAudio->vroControlAudioSetState(VireloControlAudioV1::Stopped);
        m_currentIndex = -1;
        setState(Stopped);
        emit signalVroMultiMediaFinished();
    } else if (m_playMode == VireloMultiMediaSettingsV1::Manual) {
        emit signalVroWaitingRequested();
    } else {
        // Automatic play goes on to the next media, spoken or not, to the end of the list.
        playNextMedia();
    }
}

void VireloMultiMediaV1::slotVroNextMediaRequested()
{
    // Next, Previous and a direct request play at once without moving the machine. m_state becomes
    // Playing even if the machine is paused or waiting, which the Playing case of
    // slotVroPlayingStateEntered() takes care of.
    playNextMedia();
}

void VireloMultiMediaV1::slotVroPreviousMediaRequested()
{
    // At the first media (or before the show starts) Previous plays the first media again.
    m_currentIndex = qMax(-1, m_currentIndex - 2);
    // Two steps back and one forward: from index 3 the index becomes 1, and media 2 plays.
    playNextMedia();
}

void VireloMultiMediaV1::slotVroMediaRequested(int index)
{
    // The index counts from 0; one outside the list is ignored and the current media goes on.
    if (index < 0 || index >= m_medias.size())
        return;
    m_currentIndex = index - 1;
    playNextMedia();
}

// ---- other slots ----

void VireloMultiMediaV1::slotVroViewerPlayingMediaStoppedCurrentTime(qint64)
{
}

void VireloMultiMediaV1::slotVroViewerPlayingMediaPausedCurrentTime(qint64)
{
}

void VireloMultiMediaV1::slotVroViewerLevel(double level)
{
    m_controlAudio->getLevelMeter()->slotVireloAudioLevelWidgetSetLevel(level);
}

void VireloMultiMediaV1::takeOutputs()
{
    // Reading the device makes the settings choose their outputs if they have not yet. When this
    // runs from signalVroOutputsChosen the choice is already stored.
    m_outputDevice = m_settings->currentOutputDevice();
    if (!m_controlAudio)
        return;
    // Telling the toggle what the settings already hold: nothing is to be switched.
    const QSignalBlocker quiet(m_controlAudio);
    m_controlAudio->vroControlAudioSetOutputChecked(m_outputDevice == m_settings->headphonesDevice());
}

void VireloMultiMediaV1::slotVroPlayerToggleOutput(bool headPhones)
{
    if (!m_settings)
        return;
    // The choice goes to the shared settings, where façades built later find it, and to this
    // façade's viewer. The viewers of other façades are not told here.
    const QAudioDeviceInfo device = headPhones ? m_settings->headphonesDevice() : m_settings->loudspeakersDevice();
    m_settings->setCurrentOutputDevice(device);
    m_outputDevice = device;
    m_viewer->vroMediaViewerSetOutputDevice(device);
}

void VireloMultiMediaV1::slotVroStopAndHideMultiMedia()
{
    // Sent before hiding, so that play is asked to stop first; listeners of the last signal find
    // the widget already hidden.
    emit signalVroStopRequested();
    hide();
    emit signalVroMultiMediaStoppedAndHidden();
}

void VireloMultiMediaV1::slotVroRecordingRequested()
{
    m_viewer->slotVroMediaViewerStartRecording();
}

void VireloMultiMediaV1::slotVroZoomRequested()
{
    emit signalVroMultimediaZoomRequested();
}

void VireloMultiMediaV1::paintEvent(QPaintEvent *)
{
    // A QWidget subclass has to draw its own background through the style, or a style sheet's
    // background and border would not appear on it.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void VireloMultiMediaV1::vroMakeMessageBoxSoundPlayer(QWidget *frame, QLayout *layout, const QString &path,
                                                      const QString &text)
{
    auto *media = new VireloMultiMediaV1(VireloMultiMediaV1::Sound, frame);
    media->vroMultiMediaSetButtonVisible(VireloMultiMediaV1::flagControlButtons(248), false);
    media->vroMultiMediaSetTextVisible(false);
    // With the list still empty this takes the end-of-list branch, which puts the bar in its
    // stopped state. The machine has not started yet, so no state changes.
    media->slotVroViewerPlayingMediaFinished();
    // Just the bar moves into the box's layout; the façade stays a child of the frame and keeps
    // driving the bar from there.
    layout->addWidget(media->getControlAudio());

    // Null and empty differ here: a null path has the text spoken, while a path that names no
    // existing file leaves the player without a media.
    if (path.isNull()) {
        // No sound given: the box's own text is spoken.
        media->vroMultiMediaSetTTS(4);
        media->vroMultiMediaSetMedia(VireloMediaMedias(QString(), QString(), text));
    } else if (QFile::exists(path)) {
        // Speech is turned off for a sound file, which also hides the speed control.
        media->vroMultiMediaSetTTS(-1);
        media->vroMultiMediaSetMedia(VireloMediaMedias(QString(), path, QStringLiteral("")));
    }
}
