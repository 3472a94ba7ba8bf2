/*
 * Gives media viewers a common base: neutral defaults for the operations a viewer may not support,
 * and helpers for text alignment, font size and sound. A viewer overrides what it needs and calls
 * the helpers from its own methods. Alignment is stored as the opening div tag put before the
 * text, and is read back from that tag. Signals of the audio player are passed on as the viewer's
 * own, so listeners need not know the player.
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
// Null means that this viewer has no such object; callers of this getter and of the probe and
// player getters below must check for it.
QTextEdit *VireloMediaViewerInterface::vroMediaViewerGetTextEdit() { return nullptr; }
QAudioProbe *VireloMediaViewerInterface::vroMediaViewerGetAudioProbe() { return nullptr; }
void VireloMediaViewerInterface::vroMediaViewerSetOutputFile(QString path) { Q_UNUSED(path) }
void VireloMediaViewerInterface::vroMediaViewerRefreshPicture() {}
QMediaPlayer *VireloMediaViewerInterface::vroMediaViewerGetMediaPlayer() { return nullptr; }
void VireloMediaViewerInterface::vroMediaViewerReserved() {}
Qt::Alignment VireloMediaViewerInterface::vroMediaViewerGetTextAlignment() { return Qt::AlignLeft; }
void VireloMediaViewerInterface::vroMediaViewerSetTextAlignment(Qt::Alignment alignment) { Q_UNUSED(alignment) }
// -1 stands for a viewer without a font size.
int VireloMediaViewerInterface::vroMediaViewerGetFontSize() { return -1; }
void VireloMediaViewerInterface::vroMediaViewerSetFontSize(int size) { Q_UNUSED(size) }

void VireloMediaViewerInterface::slotVroMediaViewerStartRecording() {}
void VireloMediaViewerInterface::slotVroMediaViewerStopRecording() {}
void VireloMediaViewerInterface::slotVroMediaViewerPauseRecording() {}
void VireloMediaViewerInterface::slotVroMediaViewerResumeRecording() {}
void VireloMediaViewerInterface::slotVroMediaViewerAvailabilityChanged() {}

// Reads the alignment back out of the tag by searching for a word, the inverse of
// prefixOfAlignment for its three tags. Any other text, an empty one included, counts as left.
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
    // The whole value is compared, not single flags: Qt::AlignCenter also holds the vertical flag,
    // so it falls through to left.
    if (int(alignment) == int(Qt::AlignHCenter))
        return QStringLiteral("<div align=\"center\">");
    if (int(alignment) == int(Qt::AlignRight))
        return QStringLiteral("<div align=\"right\">");
    return QStringLiteral("<div align=\"left\">");
}

// Assumes that the text was added to the layout before the picture. With Top the first item is
// placed uppermost, so the text is above; with Bottom the order is reversed.
QBoxLayout::Direction VireloMediaViewerInterface::directionOfTextPosition(enumAlignment position)
{
    switch (position) {
    case Top: return QBoxLayout::TopToBottom;
    case Right: return QBoxLayout::RightToLeft;
    case Bottom: return QBoxLayout::BottomToTop;
    case Left: return QBoxLayout::LeftToRight;
    }
    // Reached for a value outside the enumeration, which is treated like Bottom.
    return QBoxLayout::BottomToTop;
}

void VireloMediaViewerInterface::setTextAlignmentPrefix(Qt::Alignment alignment)
{
    m_textPrefix = prefixOfAlignment(alignment);
    m_textSuffix = QStringLiteral("</div>");
}

int VireloMediaViewerInterface::fontSizeOf(const QTextEdit *textEdit)
{
    // Qt returns -1 here when the font was given a size in pixels.
    return textEdit->font().pointSize();
}

void VireloMediaViewerInterface::setFontSizeOf(QTextEdit *textEdit, int size)
{
    QFont font = textEdit->font();
    font.setPointSize(size);
    textEdit->setFont(font);
}

// Returns a player without a parent, so the calling viewer owns it and must delete it. Without
// shared settings the viewer keeps those it had, and with none at all the volume is 1.0.
VireloAudioPlayerV1 *VireloMediaViewerInterface::createAudioPlayer(const QString &sound)
{
    if (const QSharedPointer<VireloMultiMediaSettingsV1> settings = VireloMultiMediaSettingsV1::vroShared())
        m_settings = settings;

    auto *player = new VireloAudioPlayerV1(nullptr);
    player->setVolume(m_settings ? m_settings->volume() : 1.0);
    player->setFileName(sound);
    // These connections go by name and are checked at run time, so renaming a signal or slot still
    // compiles but breaks the link.
    connect(player, SIGNAL(stateChanged(QAudio::State)), this, SLOT(slotVroStateChanged(QAudio::State)),
            Qt::UniqueConnection);
    connect(player, SIGNAL(durationChanged(qint64)), this, SIGNAL(signalVroMediaDuration(qint64)),
            Qt::UniqueConnection);
    connect(player, SIGNAL(positionChanged(qint64)), this, SIGNAL(signalVroMediaPositionChanged(qint64)),
            Qt::UniqueConnection);
    connect(player, SIGNAL(signalVroAudioPlayerMediaFinished()), this, SIGNAL(signalVroMediaFinished()),
            Qt::UniqueConnection);
    return player;
}

void VireloMediaViewerInterface::passMediaStatus(QMediaPlayer::MediaStatus status)
{
    // At the end of the media the finished signal goes out first and the status change second;
    // other statuses send just the latter.
    if (status == QMediaPlayer::EndOfMedia)
        emit signalVroMediaFinished();
    emit signalVroMediaViewerMediaStatusChanged(status);
}
