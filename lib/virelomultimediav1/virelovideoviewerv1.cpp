/*
 * Plays a video file, named by the picture path, above a text and alongside an optional separate
 * sound. Setting the media stops what is running, loads the new files and ends in showMedia(),
 * which starts the video; showEvent() goes through showMedia() again with the stored values. The
 * play, pause, resume and stop slots drive both players together and skip the audio player while
 * m_sound is empty. Duration, position and end signals come from the video player, not from the
 * sound.
 */
#include "virelovideoviewerv1.h"

#include <QShowEvent>
#include <QUrl>
#include <QVideoWidget>

#include "vireloaudioplayerv1.h"
#include "virelomultimediasettingsv1.h"

VireloVideoViewerV1::VireloVideoViewerV1(QString picture, QString sound, QString text)
    : m_picture(picture)
    , m_text(text)
    , m_sound(sound)
{
    // No parent is given, so the destructor deletes it by hand, as it does the audio player.
    m_mediaPlayer = new QMediaPlayer(nullptr, QMediaPlayer::VideoSurface);
    connect(m_mediaPlayer, SIGNAL(mediaStatusChanged(QMediaPlayer::MediaStatus)), this,
            SLOT(slotVroMediaStatusChanged(QMediaPlayer::MediaStatus)), Qt::UniqueConnection);
    connect(m_mediaPlayer, SIGNAL(durationChanged(qint64)), this, SIGNAL(signalVroMediaDuration(qint64)));
    connect(m_mediaPlayer, SIGNAL(positionChanged(qint64)), this,
            SIGNAL(signalVroMediaPositionChanged(qint64)));

    m_videoWidget = new QVideoWidget(this);
    m_mediaPlayer->setVideoOutput(m_videoWidget);

    m_textEdit = new QTextEdit(this);
    m_textEdit->setReadOnly(true);

    // Bottom to top: the text under the video, the video three quarters of the height.
    m_layout = new QBoxLayout(QBoxLayout::BottomToTop, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_textEdit, 1);
    m_layout->addWidget(m_videoWidget, 3);

    m_textPrefix = QStringLiteral("<div align=\"left\">");
    m_textSuffix = QStringLiteral("</div>");
    m_settings = VireloMultiMediaSettingsV1::vroShared();
    m_audioPlayer = new VireloAudioPlayerV1(nullptr);
    m_audioPlayer->setVolume(m_settings ? m_settings->volume() : 1.0);
}

VireloVideoViewerV1::~VireloVideoViewerV1()
{
    // The widgets are children of this one, but deleting them here takes them off its child list,
    // so they are not deleted twice.
    delete m_layout;
    // The player lets go of its video output before the widget goes.
    m_mediaPlayer->stop();
    delete m_mediaPlayer;
    delete m_textEdit;
    delete m_videoWidget;
    delete m_audioPlayer;
}

// The picture is not loaded here: play() runs whatever setMedia() loaded last. The sound is only
// given its file name and starts with slotVroMediaViewerPlay().
void VireloVideoViewerV1::showMedia(const QString &picture, const QString &sound, const QString &text)
{
    Q_UNUSED(picture)
    m_mediaPlayer->play();
    if (!text.isEmpty()) {
        m_textEdit->show();
        m_textEdit->setText(m_textPrefix + text + m_textSuffix);
    } else {
        // A hidden widget takes no room in the layout, so the video gets the full height.
        m_textEdit->hide();
        m_textEdit->setAlignment(vroMediaViewerGetTextAlignment());
    }
    // The callers here pass m_sound itself, so the test comes down to whether there is a sound at
    // all.
    if (!(sound.isEmpty() && m_sound.isEmpty())) {
        m_sound = sound;
        m_audioPlayer->setFileName(sound);
    }
}

void VireloVideoViewerV1::vroMediaViewerSetMedia(QString picture, QString sound, QString text)
{
    // Must come before m_sound changes: the stop slot looks at m_sound, and an empty new value
    // would leave the old sound playing.
    slotVroMediaViewerStop();
    m_picture = picture;
    m_mediaPlayer->setMedia(QUrl::fromLocalFile(picture));
    m_sound = sound;
    m_audioPlayer->setFileName(sound);
    m_text = text;
    showMedia(m_picture, m_sound, m_text);
}

// Unlike vroMediaViewerSetMedia(), this loads the video without starting it.
void VireloVideoViewerV1::vroMediaViewerSetPicture(QString picture)
{
    slotVroMediaViewerStop();
    m_picture = picture;
    m_mediaPlayer->setMedia(QUrl::fromLocalFile(picture));
}

// Whether the text is visible does not change here; showMedia() decides that from m_text at the
// next show.
void VireloVideoViewerV1::vroMediaViewerSetText(QString text)
{
    m_text = text;
    m_textEdit->setText(m_textPrefix + text + m_textSuffix);
}

void VireloVideoViewerV1::vroMediaViewerSetSound(QString sound)
{
    slotVroMediaViewerStop();
    m_sound = sound;
    m_audioPlayer->setFileName(sound);
}

void VireloVideoViewerV1::vroMediaViewerSetTextPosition(enumAlignment position)
{
    m_layout->setDirection(directionOfTextPosition(position));
}

QBoxLayout *VireloVideoViewerV1::vroMediaViewerGetLayout()
{
    return m_layout;
}

// The alignment is read back from the opening HTML tag put before the text.
Qt::Alignment VireloVideoViewerV1::vroMediaViewerGetTextAlignment()
{
    return alignmentOfPrefix(m_textPrefix);
}

void VireloVideoViewerV1::vroMediaViewerSetTextAlignment(Qt::Alignment alignment)
{
    setTextAlignmentPrefix(alignment);
}

int VireloVideoViewerV1::vroMediaViewerGetFontSize()
{
    return fontSizeOf(m_textEdit);
}

void VireloVideoViewerV1::vroMediaViewerSetFontSize(int size)
{
    setFontSizeOf(m_textEdit, size);
}

void VireloVideoViewerV1::slotVroMediaViewerPlay()
{
    if (!m_sound.isEmpty())
        m_audioPlayer->play();
    m_mediaPlayer->play();
}

void VireloVideoViewerV1::slotVroMediaViewerPause()
{
    if (!m_sound.isEmpty())
        m_audioPlayer->pause();
    m_mediaPlayer->pause();
    // The position is in milliseconds and is read after the pause, so it is where the video
    // halted.
    emit signalVroMediaPaused(m_mediaPlayer->position());
}

void VireloVideoViewerV1::slotVroMediaViewerResume()
{
    if (!m_sound.isEmpty())
        m_audioPlayer->resume();
    // play() continues a paused video from its position, while the audio player has a separate
    // resume().
    m_mediaPlayer->play();
}

// The media, picture and sound setters call this as well, so each of them also emits
// signalVroMediaStopped().
void VireloVideoViewerV1::slotVroMediaViewerStop()
{
    if (!m_sound.isEmpty())
        m_audioPlayer->stop();
    m_mediaPlayer->stop();
    emit signalVroMediaStopped(m_mediaPlayer->position());
}

void VireloVideoViewerV1::slotVroMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    // Other statuses, such as loading or buffering, are not passed on.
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
    // Each show event starts the video, including one sent when the window system brings the
    // window back.
    showMedia(m_picture, m_sound, m_text);
}
