#ifndef VIRELOMEDIAVIEWERINTERFACE_H
#define VIRELOMEDIAVIEWERINTERFACE_H

#include <QAudioDeviceInfo>
#include <QAudioProbe>
#include <QBoxLayout>
#include <QMediaPlayer>
#include <QSharedPointer>
#include <QString>
#include <QTextEdit>
#include <QWidget>

class VireloAudioPlayerV1;
class VireloMultiMediaSettingsV1;

// The widget behind which a multimedia façade holds its one viewer: what every viewer
// answers, with its default behaviour, and the signals the façade and the editor listen to.
class VireloMediaViewerInterface : public QWidget
{
    Q_OBJECT
public:
    // The side of the picture on which the text stands.
    enum enumAlignment { Top = 0, Right = 1, Bottom = 2, Left = 3 };
    Q_ENUM(enumAlignment)

    VireloMediaViewerInterface();
    ~VireloMediaViewerInterface() override;

    // Shows this picture.
    virtual void vroMediaViewerSetPicture(QString picture) = 0;
    // Shows this text (wrapped in the text prefix and suffix).
    virtual void vroMediaViewerSetText(QString text) = 0;
    // Plays this sound from now on.
    virtual void vroMediaViewerSetSound(QString sound) = 0;
    // Shows a whole media item (stops what was playing).
    virtual void vroMediaViewerSetMedia(QString picture, QString sound, QString text) = 0;
    // Puts the text on this side of the picture.
    virtual void vroMediaViewerSetTextPosition(enumAlignment position) = 0;
    // Shows or hides the text.
    virtual void vroMediaViewerSetTextVisible(bool visible);
    // Plays to this device from the next play on.
    virtual void vroMediaViewerSetOutputDevice(QAudioDeviceInfo device);
    // Records from this device.
    virtual void vroMediaViewerSetInputDevice(QAudioDeviceInfo device);
    // Whether this computer has a sound device to record from (input) or to play to: the
    // system's default one exists.
    virtual bool vroMediaViewerHasSoundDevice(bool input) const;
    // The viewer's text box (null when it has none to offer).
    virtual QTextEdit *vroMediaViewerGetTextEdit();
    // The viewer's layout.
    virtual QBoxLayout *vroMediaViewerGetLayout() = 0;
    // The probe of the recorded sound (null for viewers that do not record).
    virtual QAudioProbe *vroMediaViewerGetAudioProbe();
    // The file the next recording writes.
    virtual void vroMediaViewerSetOutputFile(QString path);
    // Reloads and rescales the picture.
    virtual void vroMediaViewerRefreshPicture();
    // A media player to lend (no viewer has one to lend).
    virtual QMediaPlayer *vroMediaViewerGetMediaPlayer();
    // Kept for a later use; no effect.
    virtual void vroMediaViewerReserved();
    // The alignment of the text, read from the text prefix.
    virtual Qt::Alignment vroMediaViewerGetTextAlignment();
    // The alignment of the next text shown.
    virtual void vroMediaViewerSetTextAlignment(Qt::Alignment alignment);
    // The point size of the text (-1 when the viewer shows none).
    virtual int vroMediaViewerGetFontSize();
    virtual void vroMediaViewerSetFontSize(int size);

signals:
    void signalVroMediaFinished();
    void signalVroMediaPaused(qint64 time);
    void signalVroMediaStopped(qint64 time);
    void signalVroMediaDuration(qint64 duration);
    void signalVroMediaPositionChanged(qint64 position);
    void signalVroMediaViewerMediaStatusChanged(QMediaPlayer::MediaStatus newStatus);
    void signalVroMediaViewerRecordingStarted();
    void signalVroMediaViewerRecordingStopped();
    void signalVroMediaViewerRecordingPaused();
    void signalVroMediaViewerRecordingResumed();
    void signalVroMediaViewerIsAvailable(bool available);
    void signalVroMediaViewerLevel(qreal level);

public slots:
    virtual void slotVroMediaViewerPlay() = 0;
    virtual void slotVroMediaViewerPause() = 0;
    virtual void slotVroMediaViewerStop() = 0;
    virtual void slotVroMediaViewerResume() = 0;
    virtual void slotVroMediaViewerStartRecording();
    virtual void slotVroMediaViewerStopRecording();
    virtual void slotVroMediaViewerPauseRecording();
    virtual void slotVroMediaViewerResumeRecording();
    virtual void slotVroMediaViewerAvailabilityChanged();

protected:
    // The alignment a prefix stands for: centre, else right, else left.
    static Qt::Alignment alignmentOfPrefix(const QString &prefix);
    // The prefix of an alignment: exactly centre, exactly right, else left.
    static QString prefixOfAlignment(Qt::Alignment alignment);
    // The layout direction that puts the text on this side of the picture.
    static QBoxLayout::Direction directionOfTextPosition(enumAlignment position);
    // The prefix and suffix of the next text shown, for this alignment.
    void setTextAlignmentPrefix(Qt::Alignment alignment);
    // A step's text is plain text, whatever it holds ("<img src=...>" stays as typed): the
    // text escaped for the prefix's HTML, its line breaks kept.
    static QString plainAsHtml(const QString &text);
    // The point size of a text box's font, and its change.
    static int fontSizeOf(const QTextEdit *textEdit);
    static void setFontSizeOf(QTextEdit *textEdit, int size);
    // Reads the multimedia settings, then makes the viewer's sound player at their volume for this
    // sound, its duration, position and end passed on as the viewer's own. The viewer owns the
    // player and connects its state to its own slotVroStateChanged(QAudio::State).
    VireloAudioPlayerV1 *createAudioPlayer(const QString &sound);
    // Passes a media status on, the end of the media first.
    void passMediaStatus(QMediaPlayer::MediaStatus status);

    // For the viewers that show their text in a read-only box beside the picture widget: makes
    // the layout (bottom to top: the text under the picture, the picture three quarters of the
    // height) and the box, and sets the left prefix. The text alignment and font operations then
    // act on that box.
    void setUpTextBox(QWidget *picture);
    // Keeps the text and shows it in the box, wrapped in the prefix and suffix.
    void setTextOfBox(const QString &text);
    // Shows the text in the box, or hides the box when there is no text.
    void showTextOrHideBox(const QString &text);
    // Puts the box on this side of the picture.
    void setTextBoxPosition(enumAlignment position);
    // Stops, then keeps the sound and gives it to the viewer's sound player.
    void setSoundOfPlayer(const QString &sound);

    QSharedPointer<VireloMultiMediaSettingsV1> m_settings;
    QString m_textPrefix;
    QString m_textSuffix;

    // Filled by setUpTextBox(); null for the viewers that keep their text elsewhere.
    QBoxLayout *m_textBoxLayout = nullptr;
    QTextEdit *m_textBox = nullptr;
    QString m_text;
    // The sound of the viewers whose player setSoundOfPlayer() changes.
    QString m_sound;
    VireloAudioPlayerV1 *m_soundPlayer = nullptr;
};

#endif // VIRELOMEDIAVIEWERINTERFACE_H
