#include "vireloanimatedgifviewerv1.h"

#include <QLabel>
#include <QMovie>
#include <QResizeEvent>
#include <QShowEvent>

#include "vireloapplicationv1.h"
#include "vireloaudioplayerv1.h"
#include "virelomultimediasettingsv1.h"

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
    if (VireloApplicationV1 *app = vroApp())
        m_settings = app->getMultiMediaSettings();

    m_audioPlayer = new VireloAudioPlayerV1(nullptr);
    m_audioPlayer->setVolume(m_settings ? m_settings->volume() : 1.0);
    m_audioPlayer->setFileName(m_sound);
    connect(m_audioPlayer, SIGNAL(stateChanged(QAudio::State)), this,
            SLOT(slotVroStateChanged(QAudio::State)), Qt::UniqueConnection);
    connect(m_audioPlayer, SIGNAL(durationChanged(qint64)), this,
            SIGNAL(signalVroMediaDuration(qint64)), Qt::UniqueConnection);
    connect(m_audioPlayer, SIGNAL(positionChanged(qint64)), this,
            SIGNAL(signalVroMediaPositionChanged(qint64)), Qt::UniqueConnection);
    connect(m_audioPlayer, SIGNAL(signalVroAudioPlayerMediaFinished()), this,
            SIGNAL(signalVroMediaFinished()), Qt::UniqueConnection);

    m_movie = new QMovie();
}

VireloAnimatedGifViewerV1::~VireloAnimatedGifViewerV1()
{
    delete m_layout;
    // The label lets go of the movie before either goes.
    m_label->setMovie(nullptr);
    delete m_label;
    delete m_movie;
    delete m_textEdit;
    m_audioPlayer->stop();
    m_audioPlayer->deleteLater();
}

void VireloAnimatedGifViewerV1::loadMovie()
{
    m_movie->stop();
    m_movie->setFileName(m_picture);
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
    switch (position) {
    case Top: m_layout->setDirection(QBoxLayout::TopToBottom); break;
    case Right: m_layout->setDirection(QBoxLayout::RightToLeft); break;
    case Bottom: m_layout->setDirection(QBoxLayout::BottomToTop); break;
    case Left: m_layout->setDirection(QBoxLayout::LeftToRight); break;
    }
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
    m_textPrefix = prefixOfAlignment(alignment);
    m_textSuffix = QStringLiteral("</div>");
}

int VireloAnimatedGifViewerV1::vroMediaViewerGetFontSize()
{
    return m_textEdit->font().pointSize();
}

void VireloAnimatedGifViewerV1::vroMediaViewerSetFontSize(int size)
{
    QFont font = m_textEdit->font();
    font.setPointSize(size);
    m_textEdit->setFont(font);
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
    loadMovie();
}

void VireloAnimatedGifViewerV1::showEvent(QShowEvent *event)
{
    VireloMediaViewerInterface::showEvent(event);
}

void VireloAnimatedGifViewerV1::slotVroMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    if (status == QMediaPlayer::EndOfMedia)
        emit signalVroMediaFinished();
    emit signalVroMediaViewerMediaStatusChanged(status);
}

void VireloAnimatedGifViewerV1::slotVroStateChanged(QAudio::State state)
{
    Q_UNUSED(state)
}

void VireloAnimatedGifViewerV1::slotVroPlayingFinished()
{
}
