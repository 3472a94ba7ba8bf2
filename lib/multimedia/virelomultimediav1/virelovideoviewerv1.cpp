/*
 * Plays a video in a widget with a text box and a separate audio player for the sound. New media
 * goes through a stop, is stored as picture, sound and text, and then reaches showMedia(), which
 * starts the video; showEvent() runs that last step again from the stored values. The play, pause,
 * resume and stop slots drive both players, leaving the audio player alone while m_sound is empty.
 */
#include "virelovideoviewerv1.h"

#include <QShowEvent>
#include <QUrl>
#include <QVideoWidget>

#include "vireloaudioplayerv1.h"
#include "virelomultimediasettingsv1.h"

VireloVideoViewerV1::VireloVideoViewerV1(QString picture, QString sound, QString text)
    : m_picture(picture)
{
    m_text = text;
    m_sound = sound;
    // Created without a parent, so the destructor has to delete it.
    m_mediaPlayer = new QMediaPlayer(nullptr, QMediaPlayer::VideoSurface);
    connect(m_mediaPlayer, &QMediaPlayer::mediaStatusChanged, this, &VireloVideoViewerV1::slotVroMediaStatusChanged,
            Qt::UniqueConnection);
    connect(m_mediaPlayer, &QMediaPlayer::durationChanged, this, &VireloMediaViewerInterface::signalVroMediaDuration);
    connect(m_mediaPlayer, &QMediaPlayer::positionChanged, this,
            &VireloMediaViewerInterface::signalVroMediaPositionChanged);

    m_videoWidget = new QVideoWidget(this);
    m_mediaPlayer->setVideoOutput(m_videoWidget);
    setUpTextBox(m_videoWidget);

    m_settings = VireloMultiMediaSettingsV1::vroShared();
    m_soundPlayer = new VireloAudioPlayerV1(nullptr);
    m_soundPlayer->setVolume(m_settings ? m_settings->volume() : 1.0);
}

VireloVideoViewerV1::~VireloVideoViewerV1()
{
    delete m_textBoxLayout;
    // The player lets go of its video output before the widget goes.
    m_mediaPlayer->stop();
    delete m_mediaPlayer;
    delete m_textBox;
    // Deleting the widget here also takes it off this viewer's child list, so QObject does not
    // delete it a second time.
    delete m_videoWidget;
    delete m_soundPlayer;
}

void VireloVideoViewerV1::showMedia(const QString &picture, const QString &sound, const QString &text)
{
    Q_UNUSED(picture)
    m_mediaPlayer->play();
    showTextOrHideBox(text);
    // Skipped only when the stored and the new sound are both empty: with "a.ogg" stored, an empty
    // name still goes to the audio player.
    if (!(sound.isEmpty() && m_sound.isEmpty())) {
        m_sound = sound;
        m_soundPlayer->setFileName(sound);
    }
}

void VireloVideoViewerV1::vroMediaViewerSetMedia(QString picture, QString sound, QString text)
{
    // Has to run before m_sound changes: the stop slot looks at the old name to decide whether the
    // audio player needs stopping.
    slotVroMediaViewerStop();
    m_picture = picture;
    m_mediaPlayer->setMedia(QUrl::fromLocalFile(picture));
    m_sound = sound;
    m_soundPlayer->setFileName(sound);
    m_text = text;
    showMedia(m_picture, m_sound, m_text);
}

// Loads the video without starting it; a later play or resume slot, or a show event, does that.
void VireloVideoViewerV1::vroMediaViewerSetPicture(QString picture)
{
    slotVroMediaViewerStop();
    m_picture = picture;
    m_mediaPlayer->setMedia(QUrl::fromLocalFile(picture));
}

void VireloVideoViewerV1::vroMediaViewerSetText(QString text)
{
    setTextOfBox(text);
}

void VireloVideoViewerV1::vroMediaViewerSetSound(QString sound)
{
    setSoundOfPlayer(sound);
}

void VireloVideoViewerV1::vroMediaViewerSetTextPosition(enumAlignment position)
{
    setTextBoxPosition(position);
}

QBoxLayout *VireloVideoViewerV1::vroMediaViewerGetLayout()
{
    return m_textBoxLayout;
}

void VireloVideoViewerV1::slotVroMediaViewerPlay()
{
    if (!m_sound.isEmpty())
        m_soundPlayer->play();
    m_mediaPlayer->play();
}

void VireloVideoViewerV1::slotVroMediaViewerPause()
{
    if (!m_sound.isEmpty())
        m_soundPlayer->pause();
    m_mediaPlayer->pause();
    emit signalVroMediaPaused(m_mediaPlayer->position());
}

void VireloVideoViewerV1::slotVroMediaViewerResume()
{
    if (!m_sound.isEmpty())
        m_soundPlayer->resume();
    // QMediaPlayer has no resume of its own; play() continues from the paused position.
    m_mediaPlayer->play();
}

void VireloVideoViewerV1::slotVroMediaViewerStop()
{
    if (!m_sound.isEmpty())
        m_soundPlayer->stop();
    m_mediaPlayer->stop();
    emit signalVroMediaStopped(m_mediaPlayer->position());
}

void VireloVideoViewerV1::slotVroMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    if (status == QMediaPlayer::EndOfMedia)
        emit signalVroMediaFinished();
}

void VireloVideoViewerV1::slotVroPlayingFinished()
{
    slotVroMediaViewerStop();
}

void VireloVideoViewerV1::slotVroStateChanged(QAudio::State state)
{
    Q_UNUSED(state)
}

void VireloVideoViewerV1::slotVroDurationChanged(qint64 duration)
{
    m_duration = duration;
    emit signalVroMediaDuration(duration);
}

void VireloVideoViewerV1::showEvent(QShowEvent *event)
{
    VireloMediaViewerInterface::showEvent(event);
    // play() does not rewind, so a paused video goes on from where it was, while a stopped one
    // starts at the beginning.
    showMedia(m_picture, m_sound, m_text);
}
