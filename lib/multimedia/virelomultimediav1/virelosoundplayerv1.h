#ifndef VIRELOSOUNDPLAYERV1_H
#define VIRELOSOUNDPLAYERV1_H

#include <QAudio>

#include "vireloaudioplayerv1.h"
#include "virelomediaviewerinterface.h"

// Shows a media item without its picture: its text in a read-only rich-text box
// (right-aligned by default) and its sound played through an audio player.
class VireloSoundPlayerV1 : public VireloMediaViewerInterface
{
    Q_OBJECT
public:
    // The picture is not kept.
    VireloSoundPlayerV1(QString picture, QString sound, QString text);
    ~VireloSoundPlayerV1() override;

    void vroMediaViewerSetPicture(QString picture) override;
    void vroMediaViewerSetText(QString text) override;
    void vroMediaViewerSetSound(QString sound) override;
    void vroMediaViewerSetMedia(QString picture, QString sound, QString text) override;
    void vroMediaViewerSetTextPosition(enumAlignment position) override;
    void vroMediaViewerSetTextVisible(bool visible) override;
    void vroMediaViewerSetOutputDevice(QAudioDeviceInfo device) override;
    QBoxLayout *vroMediaViewerGetLayout() override;
    Qt::Alignment vroMediaViewerGetTextAlignment() override;
    void vroMediaViewerSetTextAlignment(Qt::Alignment alignment) override;
    int vroMediaViewerGetFontSize() override;
    void vroMediaViewerSetFontSize(int size) override;

    // The audio player of this viewer.
    VireloAudioPlayerV1 *audioPlayer() const { return m_audioPlayer; }

public slots:
    void slotVroMediaViewerPlay() override;
    void slotVroMediaViewerPause() override;
    void slotVroMediaViewerStop() override;
    // Plays the sound again from its beginning.
    void slotVroMediaViewerResume() override;
    void slotVroMediaViewerStartRecording() override;
    void slotVroMediaViewerStopRecording() override;
    void slotVroPlayingFinished();
    void slotVroMediaStatusChanged(QMediaPlayer::MediaStatus status);
    void slotVroStateChanged(QAudio::State state);
    void slotVroDurationChanged(qint64 duration);

protected:
    void showMedia(const QString &sound, const QString &text);

    QBoxLayout *m_layout = nullptr;
    QString m_text;
    QTextEdit *m_textEdit = nullptr;
    QString m_sound;
    VireloAudioPlayerV1 *m_audioPlayer = nullptr;
    qint64 m_duration = 0;
    bool m_textVisible = true;
};

#endif // VIRELOSOUNDPLAYERV1_H
