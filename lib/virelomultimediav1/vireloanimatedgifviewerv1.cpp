/*
 * Shows an animated picture with a text beside it and a sound played alongside. The movie and the
 * audio player are driven as a pair by the play, pause, resume and stop slots. Loading the movie
 * is a separate step that needs the label's size, so it happens on each resize and when a new
 * picture path arrives with a media change. The text is wrapped in a div whose opening tag also
 * records the alignment.
 */
#include "vireloanimatedgifviewerv1.h"

#include <QLabel>
#include <QMovie>
#include <QResizeEvent>
#include <QShowEvent>

#include "vireloaudioplayerv1.h"

VireloAnimatedGifViewerV1::VireloAnimatedGifViewerV1(QString picture, QString sound, QString text)
    : m_picture(picture)
    , m_text(text)
    , m_sound(sound)
{
    m_layout = new QBoxLayout(QBoxLayout::BottomToTop, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignCenter);
    m_textEdit = new QTextEdit(this);
    m_textEdit->setReadOnly(true);
    // Bottom to top: the text under the picture, the picture three quarters of the height.
    m_layout->addWidget(m_textEdit, 1);
    m_layout->addWidget(m_label, 3);

    m_textPrefix = QStringLiteral("<div align=\"left\">");
    m_textSuffix = QStringLiteral("</div>");
    m_audioPlayer = createAudioPlayer(m_sound);

    m_movie = new QMovie();
}

VireloAnimatedGifViewerV1::~VireloAnimatedGifViewerV1()
{
    // Deleting a layout leaves its widgets alive, so they are deleted one by one below. Each
    // removes itself from its parent, which therefore does not delete it again.
    delete m_layout;
    // The label lets go of the movie before either goes.
    m_label->setMovie(nullptr);
    delete m_label;
    delete m_movie;
    delete m_textEdit;
    m_audioPlayer->stop();
    // The player was created without a parent, so nothing else would free it.
    m_audioPlayer->deleteLater();
}

void VireloAnimatedGifViewerV1::loadMovie()
{
    m_movie->stop();
    m_movie->setFileName(m_picture);
    // The frame is a square on the label's shorter side: a label of 300 by 200 gives 200 by 200.
    const int side = qMin(m_label->width(), m_label->height());
    m_movie->setScaledSize(QSize(side, side));
    m_label->setMovie(m_movie);
    // Shows the first frame without playing.
    m_movie->jumpToNextFrame();
}

void VireloAnimatedGifViewerV1::showText(const QString &text)
{
    if (!text.isEmpty()) {
        m_textEdit->show();
        m_textEdit->setText(m_textPrefix + text + m_textSuffix);
    } else {
        m_textEdit->hide();
        m_textEdit->setAlignment(vroMediaViewerGetTextAlignment());
    }
}

void VireloAnimatedGifViewerV1::vroMediaViewerSetMedia(QString picture, QString sound, QString text)
{
    // Stops movie and sound before their sources change. The movie is reloaded just when the path
    // differs, while the sound file is set each time.
    slotVroMediaViewerStop();
    if (picture != m_picture) {
        m_picture = picture;
        loadMovie();
    }
    m_sound = sound;
    m_audioPlayer->setFileName(sound);
    m_text = text;
    showText(m_text);
}

void VireloAnimatedGifViewerV1::vroMediaViewerSetPicture(QString picture)
{
    slotVroMediaViewerStop();
    m_picture = picture;
}

void VireloAnimatedGifViewerV1::vroMediaViewerSetText(QString text)
{
    m_text = text;
    m_textEdit->setText(m_textPrefix + text + m_textSuffix);
}

void VireloAnimatedGifViewerV1::vroMediaViewerSetSound(QString sound)
{
    slotVroMediaViewerStop();
    m_sound = sound;
    m_audioPlayer->setFileName(sound);
}

void VireloAnimatedGifViewerV1::vroMediaViewerSetTextPosition(enumAlignment position)
{
    // The text is the first item of the layout, so the direction alone decides on which side of
    // the picture it lands.
    m_layout->setDirection(directionOfTextPosition(position));
}

QBoxLayout *VireloAnimatedGifViewerV1::vroMediaViewerGetLayout()
{
    return m_layout;
}

Qt::Alignment VireloAnimatedGifViewerV1::vroMediaViewerGetTextAlignment()
{
    return alignmentOfPrefix(m_textPrefix);
}

void VireloAnimatedGifViewerV1::vroMediaViewerSetTextAlignment(Qt::Alignment alignment)
{
    // Changes the opening tag, which is joined to the text the next time one is set.
    setTextAlignmentPrefix(alignment);
}

int VireloAnimatedGifViewerV1::vroMediaViewerGetFontSize()
{
    return fontSizeOf(m_textEdit);
}

void VireloAnimatedGifViewerV1::vroMediaViewerSetFontSize(int size)
{
    setFontSizeOf(m_textEdit, size);
}

void VireloAnimatedGifViewerV1::slotVroMediaViewerPlay()
{
    m_movie->start();
    m_audioPlayer->play();
}

void VireloAnimatedGifViewerV1::slotVroMediaViewerPause()
{
    m_movie->setPaused(true);
    m_audioPlayer->pause();
}

void VireloAnimatedGifViewerV1::slotVroMediaViewerResume()
{
    m_movie->setPaused(false);
    m_audioPlayer->play();
}

void VireloAnimatedGifViewerV1::slotVroMediaViewerStop()
{
    m_movie->stop();
    m_audioPlayer->stop();
}

void VireloAnimatedGifViewerV1::resizeEvent(QResizeEvent *event)
{
    VireloMediaViewerInterface::resizeEvent(event);
    // The frame size is derived from the label, so a new widget size means loading the movie again
    // at the new scale.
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
    // The state is of no use here, but createAudioPlayer connects the player to a slot of this
    // name, so it has to exist.
    Q_UNUSED(state)
}

void VireloAnimatedGifViewerV1::slotVroPlayingFinished()
{
}
