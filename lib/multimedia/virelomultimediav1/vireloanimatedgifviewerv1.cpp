/*
 * Plays an animated picture in a label together with a sound, and keeps the two in step: play,
 * pause, resume and stop each act on both m_movie and m_soundPlayer. loadMovie is the one place
 * where the picture's path reaches the movie; it runs on each resize and when a whole media item
 * brings a different path.
 */
#include "vireloanimatedgifviewerv1.h"

#include <QLabel>
#include <QMovie>
#include <QResizeEvent>
#include <QShowEvent>

#include "vireloaudioplayerv1.h"

VireloAnimatedGifViewerV1::VireloAnimatedGifViewerV1(QString picture, QString sound, QString text)
    : m_picture(picture)
{
    m_text = text;
    m_sound = sound;
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignCenter);
    setUpTextBox(m_label);
    m_soundPlayer = createAudioPlayer(m_sound);
    connect(m_soundPlayer, &VireloAudioPlayerV1::stateChanged, this, &VireloAnimatedGifViewerV1::slotVroStateChanged, Qt::UniqueConnection);

    // The movie gets no file yet: loadMovie needs the label's size. It has no parent either, so
    // the destructor must delete it.
    m_movie = new QMovie();
}

VireloAnimatedGifViewerV1::~VireloAnimatedGifViewerV1()
{
    delete m_textBoxLayout;
    // The label lets go of the movie before either goes.
    m_label->setMovie(nullptr);
    delete m_label;
    delete m_movie;
    delete m_textBox;
    // The player is silenced at once but freed only when control returns to the event loop.
    m_soundPlayer->stop();
    m_soundPlayer->deleteLater();
}

void VireloAnimatedGifViewerV1::loadMovie()
{
    m_movie->stop();
    m_movie->setFileName(m_picture);
    // The shorter side of the label gives a square that fits: a 640 by 360 label shows the picture
    // at 360 by 360.
    const int side = qMin(m_label->width(), m_label->height());
    m_movie->setScaledSize(QSize(side, side));
    m_label->setMovie(m_movie);
    // Shows the first frame without playing.
    m_movie->jumpToNextFrame();
}

void VireloAnimatedGifViewerV1::vroMediaViewerSetMedia(QString picture, QString sound, QString text)
{
    slotVroMediaViewerStop();
    if (picture != m_picture) {
        m_picture = picture;
        loadMovie();
    }
    m_sound = sound;
    m_soundPlayer->setFileName(sound);
    m_text = text;
    showTextOrHideBox(m_text);
}

void VireloAnimatedGifViewerV1::vroMediaViewerSetPicture(QString picture)
{
    slotVroMediaViewerStop();
    // Only the path changes here; loadMovie hands it to m_movie.
    m_picture = picture;
}

void VireloAnimatedGifViewerV1::vroMediaViewerSetText(QString text)
{
    setTextOfBox(text);
}

void VireloAnimatedGifViewerV1::vroMediaViewerSetSound(QString sound)
{
    setSoundOfPlayer(sound);
}

void VireloAnimatedGifViewerV1::vroMediaViewerSetTextPosition(enumAlignment position)
{
    setTextBoxPosition(position);
}

QBoxLayout *VireloAnimatedGifViewerV1::vroMediaViewerGetLayout()
{
    // The viewer keeps ownership and deletes this layout in its destructor, so a caller must not.
    return m_textBoxLayout;
}

void VireloAnimatedGifViewerV1::slotVroMediaViewerPlay()
{
    // After a stop the movie starts again from its first frame; after a pause it goes on from
    // where it was.
    m_movie->start();
    m_soundPlayer->play();
}

void VireloAnimatedGifViewerV1::slotVroMediaViewerPause()
{
    m_movie->setPaused(true);
    m_soundPlayer->pause();
}

void VireloAnimatedGifViewerV1::slotVroMediaViewerResume()
{
    m_movie->setPaused(false);
    m_soundPlayer->play();
}

void VireloAnimatedGifViewerV1::slotVroMediaViewerStop()
{
    m_movie->stop();
    m_soundPlayer->stop();
}

void VireloAnimatedGifViewerV1::resizeEvent(QResizeEvent *event)
{
    VireloMediaViewerInterface::resizeEvent(event);
    // Runs after the base class has handled the event, because loadMovie measures the label.
    loadMovie();
}

void VireloAnimatedGifViewerV1::showEvent(QShowEvent *event)
{
    VireloMediaViewerInterface::showEvent(event);
}

void VireloAnimatedGifViewerV1::slotVroMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    passMediaStatus(status);
}

void VireloAnimatedGifViewerV1::slotVroStateChanged(QAudio::State state)
{
    Q_UNUSED(state)
}

void VireloAnimatedGifViewerV1::slotVroPlayingFinished()
{
}
