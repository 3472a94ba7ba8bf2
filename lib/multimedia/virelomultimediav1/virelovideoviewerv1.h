#ifndef VIRELOVIDEOVIEWERV1_H
#define VIRELOVIDEOVIEWERV1_H

#include <QAudio>
#include <QBoxLayout>
#include <QMediaPlayer>
#include <QString>
#include <QTextEdit>

#include "virelomediaviewerinterface.h"

class QShowEvent;
class QVideoWidget;

// Plays a media item's picture path as a video, its text in a box under it and its sound in
// parallel; the media ends when the video ends.
class VireloVideoViewerV1 : public VireloMediaViewerInterface
{
    Q_OBJECT
public:
    VireloVideoViewerV1(QString picture, QString sound, QString text);
    ~VireloVideoViewerV1() override;

    // Stops, then plays this video from now on.
    void vroMediaViewerSetPicture(QString picture) override;
    // Shows this text (wrapped in the prefix and suffix).
    void vroMediaViewerSetText(QString text) override;
    // Stops, then plays this sound beside the video from now on.
    void vroMediaViewerSetSound(QString sound) override;
    // Stops, then shows and starts the whole media item.
    void vroMediaViewerSetMedia(QString picture, QString sound, QString text) override;
    // Puts the text on this side of the video.
    void vroMediaViewerSetTextPosition(enumAlignment position) override;
    QBoxLayout *vroMediaViewerGetLayout() override;

public slots:
    void slotVroMediaViewerPlay() override;
    // Pauses and reports the video position.
    void slotVroMediaViewerPause() override;
    // Stops and reports the video position after stopping.
    void slotVroMediaViewerStop() override;
    void slotVroMediaViewerResume() override;
    // Reports the end of the media when the video has reached its end.
    void slotVroMediaStatusChanged(QMediaPlayer::MediaStatus status);
    void slotVroPlayingFinished();
    void slotVroStateChanged(QAudio::State state);
    void slotVroDurationChanged(qint64 duration);
    // Every show of the viewer plays the video again.
    void showEvent(QShowEvent *event) override;

private:
    void showMedia(const QString &picture, const QString &sound, const QString &text);

    QString m_picture;
    QMediaPlayer *m_mediaPlayer;
    QVideoWidget *m_videoWidget;
    qint64 m_duration = 0;
};

#endif // VIRELOVIDEOVIEWERV1_H
