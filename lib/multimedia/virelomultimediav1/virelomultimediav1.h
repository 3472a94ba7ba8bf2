#ifndef VIRELOMULTIMEDIAV1_H
#define VIRELOMULTIMEDIAV1_H

#include <QAudioDeviceInfo>
#include <QFlags>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>
#include <functional>

#include "virelocontrolaudiov1.h"
#include "virelomediamedias.h"
#include "virelomediaviewerinterface.h"

class QLayout;
class QPaintEvent;
class QState;
class QStateMachine;
class VireloMultiMediaSettingsV1;
class VireloPicottsV1;
namespace Ui {
class VireloMultiMediaV1;
}

// The one widget through which the program shows, plays, speaks and records media: a list
// of media items shown one at a time by a viewer, under an audio control bar, driven by a
// player state machine; texts without sound are spoken when a speech language is set.
class VireloMultiMediaV1 : public QWidget
{
    Q_OBJECT
public:
    enum enumPlayerState { Playing = 0, Paused = 1, Stopped = 2, Waiting = 3, Recording = 4 };
    Q_ENUM(enumPlayerState)
    enum enumMediaViewerType { Full = 0, Diapos = 1, AnimatedGif = 2, Video = 3, Sound = 4, Recorder = 5 };
    Q_ENUM(enumMediaViewerType)
    // The buttons of the control bar, one enumeration for the bar and the façade.
    using enumControlButton = VireloControlAudioV1::enumControlButton;
    using flagControlButtons = VireloControlAudioV1::flagControlButtons;
    // The message box's sound player (VireloMessageBoxV1::SoundPlayerMaker): a player in
    // frame whose bar, added to layout, keeps only play, pause and stop, stopped at first; it
    // plays the file at path when it exists, or speaks text when path is null.
    static void vroMakeMessageBoxSoundPlayer(QWidget *frame, QLayout *layout, const QString &path,
                                             const QString &text);
    static constexpr enumControlButton BtnPlay = VireloControlAudioV1::BtnPlay;
    static constexpr enumControlButton BtnPause = VireloControlAudioV1::BtnPause;
    static constexpr enumControlButton BtnStop = VireloControlAudioV1::BtnStop;
    static constexpr enumControlButton BtnRecord = VireloControlAudioV1::BtnRecord;
    static constexpr enumControlButton BtnPrevious = VireloControlAudioV1::BtnPrevious;
    static constexpr enumControlButton BtnNext = VireloControlAudioV1::BtnNext;
    static constexpr enumControlButton BtnMagnifyingGlass = VireloControlAudioV1::BtnMagnifyingGlass;
    static constexpr enumControlButton BtnHide = VireloControlAudioV1::BtnHide;
    static constexpr enumControlButton BtnToggleOutput = VireloControlAudioV1::BtnToggleOutput;

    // Builds the façade for that list; the text flag becomes the default of later façades.
    VireloMultiMediaV1(QList<VireloMediaMedias> medias, enumMediaViewerType type, int speechLanguage,
                       bool textVisible, int playMode, QWidget *parent = nullptr);
    // An empty façade whose defaults come from the shared settings.
    VireloMultiMediaV1(enumMediaViewerType type, QWidget *parent = nullptr);
    // An empty façade of the Full kind.
    explicit VireloMultiMediaV1(QWidget *parent = nullptr);
    ~VireloMultiMediaV1() override;

    // Replaces the list (unless it is the same one) and shows its first media.
    void vroMultiMediaSetMediaList(QList<VireloMediaMedias> medias);
    // Makes a list of that one media.
    void vroMultiMediaSetMedia(VireloMediaMedias media);
    // The current media; the first one before the show starts; empty past the list.
    VireloMediaMedias vroMultiMediaGetCurrentMedia() const;
    VireloControlAudioV1 *getControlAudio() const;
    VireloMediaViewerInterface *getViewer() const;
    // Sets the speech language (-1: none) and makes it the default of later façades.
    void vroMultiMediaSetTTS(int language);
    // The speech language in use (-1: none).
    int vroMultiMediaGetTTS() const;
    int vroMultiMediaGetPicoSpeed() const;
    // The play mode of this façade only.
    void vroMultiMediaSetPlayMode(int mode);
    int vroMultiMediaGetPlayMode() const;
    // The player state last announced.
    enumPlayerState vroMultiMediaGetState() const;
    // The position of the current media (-1 before the show starts).
    int vroMultiMediaGetCurrentIndex() const;
    void vroMultiMediaSetButtonVisible(flagControlButtons buttons, bool visible);
    void vroMultiMediaSetButtonEnabled(flagControlButtons buttons, bool enabled);
    // Shows or hides the media text in the viewer.
    void vroMultiMediaSetTextVisible(bool visible);
    void vroMultiMediaSetTextPosition(VireloMediaViewerInterface::enumAlignment position);
    void vroMultiMediaSetLevelMeterVisible(bool visible);
    void vroMultiMediaSetControlAudioVisible(bool visible);
    void vroMultiMediaPlay();
    void vroMultiMediaPause();
    void vroMultiMediaStop();
    // The plain text of the viewer's text editor (empty when it has none).
    QString vroMultiMediaGetText() const;
    // Stores an edited text into the current media when it differs.
    void vroMultiMediaSetCurrentText(QString text);
    void vroMultiMediaNext();
    void vroMultiMediaPrevious();
    void vroMultiMediaPlayMedia(int index);

    // Builds the viewer of a kind; tests install one to watch the façade's calls.
    typedef std::function<VireloMediaViewerInterface *(enumMediaViewerType)> ViewerFactory;
    static void vroMultiMediaSetViewerFactory(ViewerFactory factory);

signals:
    void signalVroMultiMediaStarted(int index);
    void signalVroMultiMediaCurrentMediaChanged(int position);
    void signalVroMultiMediaCurrentMediaPaused(int index);
    void signalVroMultiMediaStateChanged(VireloMultiMediaV1::enumPlayerState state);
    void signalVroMultiMediaStopped(int index);
    void signalVroMultiMediaFinished();
    void signalVroPlayRequested();
    void signalVroPauseRequested();
    void signalVroResumeRequested();
    void signalVroStopRequested();
    void signalVroWaitingRequested();
    void signalVroMultiMediaStoppedAndHidden();
    void signalVroMultimediaZoomRequested();
    void signalVroMediaDuration(qint64 duration);
    void signalVroMediaPosition(qint64 position);
    // Record (input true) or play was pressed on a computer without a sound device for it:
    // nothing started, and the host tells the user.
    void signalVroMultiMediaNoSoundDevice(bool input);
    // Record or play pressed, with a device to do it.
    void signalVroRecordAccepted();
    void signalVroPlayAccepted();

public slots:
    void vroMultiMediaSetPicoSpeed(int speed);
    void slotVroMultimediaSetTTSfromIso6391(QString code);
    // The play step: shows and plays the next media.
    void playNextMedia();
    void slotVroInitialStateEntered();
    void slotVroPlayingStateEntered();
    void slotVroPausedStateEntered();
    void slotVroStoppedStateEntered();
    void slotVroWaitingStateEntered();
    void slotVroRecordingStateEntered();
    void slotVroRecordingStateExited();
    // The end of the current media: next media, waiting, or the end of the show.
    void slotVroViewerPlayingMediaFinished();
    void slotVroViewerPlayingMediaStoppedCurrentTime(qint64 time);
    void slotVroViewerPlayingMediaPausedCurrentTime(qint64 time);
    void slotVroViewerLevel(double level);
    void slotVroPlayerToggleOutput(bool headPhones);
    void slotVroNextMediaRequested();
    void slotVroPreviousMediaRequested();
    void slotVroMediaRequested(int index);
    void slotVroStopAndHideMultiMedia();
    void slotVroRecordingRequested();
    void slotVroZoomRequested();
    void paintEvent(QPaintEvent *event) override;

private:
    // A play with no sound to play is no use: media with a sound need an output device.
    bool listHasSound() const;
    void construct(enumMediaViewerType type);
    void initialise();
    // The toggle checked as the current output is the head-phones or not.
    void takeOutputs();
    void buildStateMachine();
    void showMedia(int index);
    void createSpeech(int language);
    void setState(enumPlayerState state);
    void enablePreviousNext();

    Ui::VireloMultiMediaV1 *ui;
    QStateMachine *m_machine;
    QState *m_initialState;
    QState *m_stoppedState;
    QState *m_playingState;
    QState *m_pausedState;
    QState *m_waitingState;
    QState *m_recordingState;
    QList<VireloMediaMedias> m_medias;
    enumPlayerState m_state;
    enumMediaViewerType m_viewerType;
    int m_playMode;
    VireloMediaViewerInterface *m_viewer;
    VireloPicottsV1 *m_speech;
    QAudioDeviceInfo m_outputDevice;
    int m_speechLanguage;
    QSharedPointer<VireloMultiMediaSettingsV1> m_settings;
    int m_currentIndex;
    bool m_textVisible;
    int m_speechSpeed;
    QPointer<VireloControlAudioV1> m_controlAudio;
};


#endif // VIRELOMULTIMEDIAV1_H
