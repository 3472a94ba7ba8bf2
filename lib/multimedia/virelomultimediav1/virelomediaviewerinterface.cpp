/*
 * Supplies the common base of the media viewers: neutral defaults for optional features, and
 * helpers for a text box and an audio player. Text is escaped and wrapped in an alignment prefix
 * and suffix before it reaches the box, and the prefix doubles as the record of the current
 * alignment. Player events are relayed as the viewer's own signals. setUpTextBox has to run before
 * the helpers that fill, show or move the text box, as these do not test for it.
 */
#include "virelomediaviewerinterface.h"

#include "vireloaudioplayerv1.h"
#include "virelomultimediasettingsv1.h"

#include <QDebug>

VireloMediaViewerInterface::VireloMediaViewerInterface()
    : QWidget(nullptr)
{
}

VireloMediaViewerInterface::~VireloMediaViewerInterface()
{
    qDebug() << "virtual VireloMediaViewerInterface::~VireloMediaViewerInterface()";
}

void VireloMediaViewerInterface::vroMediaViewerSetTextVisible(bool visible) { Q_UNUSED(visible) }
void VireloMediaViewerInterface::vroMediaViewerSetOutputDevice(QAudioDeviceInfo device) { Q_UNUSED(device) }
void VireloMediaViewerInterface::vroMediaViewerSetInputDevice(QAudioDeviceInfo device) { Q_UNUSED(device) }

bool VireloMediaViewerInterface::vroMediaViewerHasSoundDevice(bool input) const
{
    // Without a sound server the system still lists its fallback devices, but has no default.
    return !(input ? QAudioDeviceInfo::defaultInputDevice() : QAudioDeviceInfo::defaultOutputDevice()).isNull();
}
// Like the probe and media player getters below, returns null here, so callers must test the
// result.
QTextEdit *VireloMediaViewerInterface::vroMediaViewerGetTextEdit() { return nullptr; }
QAudioProbe *VireloMediaViewerInterface::vroMediaViewerGetAudioProbe() { return nullptr; }
void VireloMediaViewerInterface::vroMediaViewerSetOutputFile(QString path) { Q_UNUSED(path) }
void VireloMediaViewerInterface::vroMediaViewerRefreshPicture() {}
QMediaPlayer *VireloMediaViewerInterface::vroMediaViewerGetMediaPlayer() { return nullptr; }
void VireloMediaViewerInterface::vroMediaViewerReserved() {}

// Without a text box: left, no effect, -1, no effect.
Qt::Alignment VireloMediaViewerInterface::vroMediaViewerGetTextAlignment()
{
    return m_textBox ? alignmentOfPrefix(m_textPrefix) : Qt::AlignLeft;
}

void VireloMediaViewerInterface::vroMediaViewerSetTextAlignment(Qt::Alignment alignment)
{
    // Changes only the stored prefix; text already on display keeps its alignment until it is set
    // again.
    if (m_textBox)
        setTextAlignmentPrefix(alignment);
}

int VireloMediaViewerInterface::vroMediaViewerGetFontSize()
{
    return m_textBox ? fontSizeOf(m_textBox) : -1;
}

void VireloMediaViewerInterface::vroMediaViewerSetFontSize(int size)
{
    if (m_textBox)
        setFontSizeOf(m_textBox, size);
}

// Empty bodies let a viewer that cannot record receive the same calls as one that can.
void VireloMediaViewerInterface::slotVroMediaViewerStartRecording() {}
void VireloMediaViewerInterface::slotVroMediaViewerStopRecording() {}
void VireloMediaViewerInterface::slotVroMediaViewerPauseRecording() {}
void VireloMediaViewerInterface::slotVroMediaViewerResumeRecording() {}
void VireloMediaViewerInterface::slotVroMediaViewerAvailabilityChanged() {}

// Reads back what prefixOfAlignment wrote. A prefix naming neither center nor right, even an empty
// one, counts as left.
Qt::Alignment VireloMediaViewerInterface::alignmentOfPrefix(const QString &prefix)
{
    if (prefix.contains(QLatin1String("center")))
        return Qt::AlignHCenter;
    if (prefix.contains(QLatin1String("right")))
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

QString VireloMediaViewerInterface::prefixOfAlignment(Qt::Alignment alignment)
{
    // Compares the whole value, so a combination such as AlignCenter, which adds a vertical flag,
    // falls through to left.
    if (int(alignment) == int(Qt::AlignHCenter))
        return QStringLiteral("<div align=\"center\">");
    if (int(alignment) == int(Qt::AlignRight))
        return QStringLiteral("<div align=\"right\">");
    return QStringLiteral("<div align=\"left\">");
}

QBoxLayout::Direction VireloMediaViewerInterface::directionOfTextPosition(enumAlignment position)
{
    // Depends on setUpTextBox adding the text box before the picture: the first widget sits where
    // the direction starts, so TopToBottom puts the text on top.
    switch (position) {
    case Top: return QBoxLayout::TopToBottom;
    case Right: return QBoxLayout::RightToLeft;
    case Bottom: return QBoxLayout::BottomToTop;
    case Left: return QBoxLayout::LeftToRight;
    }
    // Reached only by a value outside the enumeration; it matches the initial layout, with the
    // text at the bottom.
    return QBoxLayout::BottomToTop;
}

QString VireloMediaViewerInterface::plainAsHtml(const QString &text)
{
    // Escaping comes first; in the other order the inserted break tags would be escaped and shown
    // as text.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

void VireloMediaViewerInterface::setTextAlignmentPrefix(Qt::Alignment alignment)
{
    m_textPrefix = prefixOfAlignment(alignment);
    m_textSuffix = QStringLiteral("</div>");
}

int VireloMediaViewerInterface::fontSizeOf(const QTextEdit *textEdit)
{
    // Qt returns -1 for a font whose size was set in pixels, the same value the public getter
    // gives without a text box.
    return textEdit->font().pointSize();
}

void VireloMediaViewerInterface::setFontSizeOf(QTextEdit *textEdit, int size)
{
    // Changes a copy of the current font, so family and style are preserved.
    QFont font = textEdit->font();
    font.setPointSize(size);
    textEdit->setFont(font);
}

VireloAudioPlayerV1 *VireloMediaViewerInterface::createAudioPlayer(const QString &sound)
{
    // Falls back on settings obtained earlier when no shared ones exist now; with neither, the
    // volume is 1.0.
    if (const QSharedPointer<VireloMultiMediaSettingsV1> settings = VireloMultiMediaSettingsV1::vroShared())
        m_settings = settings;

    // Created without a parent, so the caller becomes responsible for deleting the player.
    auto *player = new VireloAudioPlayerV1(nullptr);
    player->setVolume(m_settings ? m_settings->volume() : 1.0);
    player->setFileName(sound);
    connect(player, &VireloAudioPlayerV1::durationChanged, this, &VireloMediaViewerInterface::signalVroMediaDuration,
            Qt::UniqueConnection);
    connect(player, &VireloAudioPlayerV1::positionChanged, this,
            &VireloMediaViewerInterface::signalVroMediaPositionChanged, Qt::UniqueConnection);
    connect(player, &VireloAudioPlayerV1::signalVroAudioPlayerMediaFinished, this,
            &VireloMediaViewerInterface::signalVroMediaFinished, Qt::UniqueConnection);
    return player;
}

void VireloMediaViewerInterface::passMediaStatus(QMediaPlayer::MediaStatus status)
{
    // At the end of the media, listeners get the finished signal before the status change.
    if (status == QMediaPlayer::EndOfMedia)
        emit signalVroMediaFinished();
    emit signalVroMediaViewerMediaStatusChanged(status);
}

void VireloMediaViewerInterface::setUpTextBox(QWidget *picture)
{
    m_textBox = new QTextEdit(this);
    m_textBox->setReadOnly(true);
    m_textBoxLayout = new QBoxLayout(QBoxLayout::BottomToTop, this);
    m_textBoxLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch factors 1 and 3 give the text about a quarter of the space: near 100 of 400
    // pixels in height.
    m_textBoxLayout->addWidget(m_textBox, 1);
    m_textBoxLayout->addWidget(picture, 3);
    m_textPrefix = QStringLiteral("<div align=\"left\">");
    m_textSuffix = QStringLiteral("</div>");
}

void VireloMediaViewerInterface::setTextOfBox(const QString &text)
{
    // Remembers the text but leaves the visibility of the box alone, whereas showTextOrHideBox
    // does the opposite.
    m_text = text;
    m_textBox->setText(m_textPrefix + plainAsHtml(text) + m_textSuffix);
}

void VireloMediaViewerInterface::showTextOrHideBox(const QString &text)
{
    if (!text.isEmpty()) {
        m_textBox->show();
        m_textBox->setText(m_textPrefix + plainAsHtml(text) + m_textSuffix);
    } else {
        // The hidden box keeps its former content; empty text is not written into it.
        m_textBox->hide();
        m_textBox->setAlignment(vroMediaViewerGetTextAlignment());
    }
}

void VireloMediaViewerInterface::setTextBoxPosition(enumAlignment position)
{
    m_textBoxLayout->setDirection(directionOfTextPosition(position));
}

void VireloMediaViewerInterface::setSoundOfPlayer(const QString &sound)
{
    // Stops playback before the file name changes, so the player is not switched to another sound
    // midway.
    slotVroMediaViewerStop();
    m_sound = sound;
    m_soundPlayer->setFileName(sound);
}
