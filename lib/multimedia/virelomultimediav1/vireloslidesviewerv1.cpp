/*
 * Shows one slide: a picture label, a text box and an audio player for the sound. Both
 * constructors end in build(), which makes the widgets and the player. Whole-item changes go
 * through showMedia(), which fills or hides the text box, passes a changed sound to the player and
 * asks for the picture. Pictures are decoded in vroMediaViewerRefreshPicture() alone: a hidden
 * viewer only notes the request, showEvent() carries it out, and resizeEvent() decodes again for
 * the new size.
 */
#include "vireloslidesviewerv1.h"

#include "virelopicturev1/virelopicturev1.h"


#include <QPixmap>

VireloSlidesViewerV1::VireloSlidesViewerV1(QString picture, QString sound, QString text)
    : m_picture(picture), m_text(text), m_sound(sound)
{
    build();
}

VireloSlidesViewerV1::VireloSlidesViewerV1()
{
    build();
}

void VireloSlidesViewerV1::build()
{
    m_layout = new QBoxLayout(QBoxLayout::BottomToTop, this);
    m_layout->setAlignment(Qt::AlignCenter);
    m_layout->setContentsMargins(0, 0, 0, 0);

    m_label = new QLabel(m_picture, this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_textEdit = new QTextEdit(this);
    m_textEdit->setReadOnly(true);
    m_textEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // Bottom to top: the text under the picture, the picture taking the room left.
    m_layout->addWidget(m_textEdit, 0);
    m_layout->addWidget(m_label, 100);

    setObjectName(QStringLiteral("VireloSlidesViewerV1"));
    // The text alignment is held in this prefix: vroMediaViewerGetTextAlignment() reads it back
    // from the string, so the prefix must keep a form alignmentOfPrefix() understands.
    m_textPrefix = QStringLiteral("<div align=\"left\">");
    m_textSuffix = QStringLiteral("</div>");

    // The player is created from m_sound, so a constructor has to store the sound before it calls
    // build().
    m_audioPlayer = createAudioPlayer(m_sound);
    connect(m_audioPlayer, &VireloAudioPlayerV1::stateChanged, this, &VireloSlidesViewerV1::slotVroStateChanged, Qt::UniqueConnection);
}

VireloSlidesViewerV1::~VireloSlidesViewerV1()
{
    m_layout->removeWidget(m_label);
    m_label->deleteLater();
    m_layout->removeWidget(m_textEdit);
    m_textEdit->deleteLater();
    // The player may be the sender of the signal being handled: deleted from the event loop.
    disconnect(m_audioPlayer, nullptr, this, nullptr);
    // Stopped after the disconnect, so that a state change caused by the stop does not reach a
    // viewer being destroyed.
    m_audioPlayer->stop();
    m_audioPlayer->deleteLater();
}

void VireloSlidesViewerV1::showMedia(const QString &picture, const QString &sound, const QString &text)
{
    // An empty text hides the box only when it is read-only. An editable box stays, holding an
    // empty div, so that there is somewhere to type.
    if (!text.isEmpty() || !m_textEdit->isReadOnly()) {
        m_textEdit->setText(m_textPrefix + plainAsHtml(text) + m_textSuffix);
        if (text.isEmpty())
            m_textEdit->setAlignment(vroMediaViewerGetTextAlignment());
        m_textEdit->setVisible(m_textVisible);
    } else {
        m_textEdit->hide();
    }
    // Callers may pass m_sound itself, as vroMediaViewerSetTextVisible() does. The comparison then
    // finds no change, and showing or hiding the text leaves the player alone.
    if (sound != m_sound) {
        m_sound = sound;
        m_audioPlayer->setFileName(sound);
    }
    m_picture = picture;
    vroMediaViewerRefreshPicture();
}

void VireloSlidesViewerV1::vroMediaViewerSetMedia(QString picture, QString sound, QString text)
{
    slotVroMediaViewerStop();
    m_picture = picture;
    m_sound = sound;
    // Set without comparing, so the same path is handed over again too. As m_sound is already
    // updated, showMedia() does not set it a second time.
    m_audioPlayer->setFileName(sound);
    m_text = text;
    showMedia(m_picture, m_sound, m_text);
}

void VireloSlidesViewerV1::vroMediaViewerSetPicture(QString picture)
{
    // A new picture stops the sound as well, but the sound file stays set and can be played again.
    slotVroMediaViewerStop();
    m_picture = picture;
    vroMediaViewerRefreshPicture();
}

void VireloSlidesViewerV1::vroMediaViewerSetText(QString text)
{
    m_text = text;
    // Only the content changes here. A box that showMedia() hid for an empty text stays hidden
    // until showMedia() runs again.
    m_textEdit->setText(m_textPrefix + plainAsHtml(text) + m_textSuffix);
}

void VireloSlidesViewerV1::vroMediaViewerSetSound(QString sound)
{
    slotVroMediaViewerStop();
    m_sound = sound;
    m_audioPlayer->setFileName(sound);
}

void VireloSlidesViewerV1::vroMediaViewerSetTextPosition(enumAlignment position)
{
    // The text box is the first item of the layout, so the direction alone decides its side:
    // BottomToTop puts it under the picture, TopToBottom above it.
    m_layout->setDirection(directionOfTextPosition(position));
}

void VireloSlidesViewerV1::vroMediaViewerSetTextVisible(bool visible)
{
    m_textVisible = visible;
    // Going through showMedia() keeps the rule for empty texts: with visible true, a read-only box
    // without text still stays hidden.
    showMedia(m_picture, m_sound, m_text);
}

void VireloSlidesViewerV1::vroMediaViewerSetOutputDevice(QAudioDeviceInfo device)
{
    m_audioPlayer->setOutputDevice(device);
}

QTextEdit *VireloSlidesViewerV1::vroMediaViewerGetTextEdit() { return m_textEdit; }
QBoxLayout *VireloSlidesViewerV1::vroMediaViewerGetLayout() { return m_layout; }

void VireloSlidesViewerV1::vroMediaViewerRefreshPicture()
{
    if (!m_label)
        return;
    // Nobody sees the picture of a viewer off the screen, whose label has Qt's 100 x 30 until
    // its first layout: a picture decoded then would be decoded again at the first showing.
    // The refresh waits for the viewer to be shown, where the label has the size it is seen at.
    if (!isVisible()) {
        m_refreshWhenShown = true;
        return;
    }
    // Cleared before the checks below, so that showEvent() does not repeat a request already dealt
    // with.
    m_refreshWhenShown = false;
    const QRect r = m_label->rect();
    // A label without area gives no size to decode at; the request is dropped and a later
    // resizeEvent() makes a new one.
    if (r.width() < 1 || r.height() < 1)
        return;
    // An empty path means that there is no picture and leaves the label blank; the missing-picture
    // image is kept for a path that yields no pixmap.
    if (m_picture.isEmpty()) {
        m_label->clear();
        return;
    }
    // Decoded at the size shown; a refused or unreadable picture shows as a missing one.
    QPixmap pixmap = VireloPictureV1::pixmap(m_picture, r.size());
    if (pixmap.isNull())
        pixmap = VireloPictureV1::pixmap(VireloPictureV1::missingPicturePath(), r.size(), Qt::IgnoreAspectRatio);
    m_label->setPixmap(pixmap);
}

Qt::Alignment VireloSlidesViewerV1::vroMediaViewerGetTextAlignment()
{
    return alignmentOfPrefix(m_textPrefix);
}

void VireloSlidesViewerV1::vroMediaViewerSetTextAlignment(Qt::Alignment alignment)
{
    // The prefix serves the texts set from now on, while the call on the box aligns the paragraph
    // at its cursor at once, as the text is not set again here.
    setTextAlignmentPrefix(alignment);
    m_textEdit->setAlignment(alignment);
}

int VireloSlidesViewerV1::vroMediaViewerGetFontSize()
{
    return fontSizeOf(m_textEdit);
}

void VireloSlidesViewerV1::vroMediaViewerSetFontSize(int size)
{
    setFontSizeOf(m_textEdit, size);
}

void VireloSlidesViewerV1::slotVroMediaViewerPlay() { m_audioPlayer->play(); }
void VireloSlidesViewerV1::slotVroMediaViewerPause() { m_audioPlayer->pause(); }
void VireloSlidesViewerV1::slotVroMediaViewerStop() { m_audioPlayer->stop(); }
void VireloSlidesViewerV1::slotVroMediaViewerResume() { m_audioPlayer->resume(); }

void VireloSlidesViewerV1::slotVroMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    passMediaStatus(status);
}

void VireloSlidesViewerV1::slotVroStateChanged(QAudio::State state) { Q_UNUSED(state) }

void VireloSlidesViewerV1::slotVroDurationChanged(qint64 duration)
{
    m_duration = duration;
    emit signalVroMediaDuration(duration);
}

void VireloSlidesViewerV1::slotVroPlayingFinished() {}

void VireloSlidesViewerV1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt marks the widget visible before it sends the show event, so the refresh passes its
    // isVisible() check this time.
    if (m_refreshWhenShown)
        vroMediaViewerRefreshPicture();
}

void VireloSlidesViewerV1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Qt lets the layout handle a resize before this handler, so the label already has its new
    // size. The pixmap was decoded for the old one and is made again from the file.
    vroMediaViewerRefreshPicture();
}
