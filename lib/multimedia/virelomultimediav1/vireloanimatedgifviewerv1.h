#ifndef VIRELOANIMATEDGIFVIEWERV1_H
#define VIRELOANIMATEDGIFVIEWERV1_H

#include <QAudio>
#include <QBoxLayout>
#include <QMediaPlayer>
#include <QString>
#include <QTextEdit>

#include "virelomediaviewerinterface.h"

class QLabel;
class QMovie;
class QResizeEvent;
class QShowEvent;

// Shows a media item's picture path as an animated picture, its text in a box under it, and
// plays its sound; the media ends when the sound ends.
class VireloAnimatedGifViewerV1 : public VireloMediaViewerInterface
{
    Q_OBJECT
public:
    VireloAnimatedGifViewerV1(QString picture, QString sound, QString text);
    ~VireloAnimatedGifViewerV1() override;

    // Stops and keeps the path; the picture is shown from the next resize on.
    void vroMediaViewerSetPicture(QString picture) override;
    // Shows this text (wrapped in the prefix and suffix).
    void vroMediaViewerSetText(QString text) override;
    // Stops, then plays this sound from now on.
    void vroMediaViewerSetSound(QString sound) override;
    // Stops, then shows the whole media item at once (its first frame, not playing).
    void vroMediaViewerSetMedia(QString picture, QString sound, QString text) override;
    // Puts the text on this side of the picture.
    void vroMediaViewerSetTextPosition(enumAlignment position) override;
    QBoxLayout *vroMediaViewerGetLayout() override;

public slots:
    void slotVroMediaViewerPlay() override;
    void slotVroMediaViewerPause() override;
    void slotVroMediaViewerStop() override;
    // Unpauses the animation and plays the sound again from its beginning.
    void slotVroMediaViewerResume() override;
    // Reloads the picture at the new size (back on its first frame).
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void slotVroMediaStatusChanged(QMediaPlayer::MediaStatus status);
    void slotVroStateChanged(QAudio::State state);
    void slotVroPlayingFinished();

private:
    void loadMovie();

    QString m_picture;
    QLabel *m_label;
    QMovie *m_movie;
};

#endif // VIRELOANIMATEDGIFVIEWERV1_H
