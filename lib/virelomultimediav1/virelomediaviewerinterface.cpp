#include "virelomediaviewerinterface.h"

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
QTextEdit *VireloMediaViewerInterface::vroMediaViewerGetTextEdit() { return nullptr; }
QAudioProbe *VireloMediaViewerInterface::vroMediaViewerGetAudioProbe() { return nullptr; }
void VireloMediaViewerInterface::vroMediaViewerSetOutputFile(QString path) { Q_UNUSED(path) }
void VireloMediaViewerInterface::vroMediaViewerRefreshPicture() {}
QMediaPlayer *VireloMediaViewerInterface::vroMediaViewerGetMediaPlayer() { return nullptr; }
void VireloMediaViewerInterface::vroMediaViewerReserved() {}
Qt::Alignment VireloMediaViewerInterface::vroMediaViewerGetTextAlignment() { return Qt::AlignLeft; }
void VireloMediaViewerInterface::vroMediaViewerSetTextAlignment(Qt::Alignment alignment) { Q_UNUSED(alignment) }
int VireloMediaViewerInterface::vroMediaViewerGetFontSize() { return -1; }
void VireloMediaViewerInterface::vroMediaViewerSetFontSize(int size) { Q_UNUSED(size) }

void VireloMediaViewerInterface::slotVroMediaViewerStartRecording() {}
void VireloMediaViewerInterface::slotVroMediaViewerStopRecording() {}
void VireloMediaViewerInterface::slotVroMediaViewerPauseRecording() {}
void VireloMediaViewerInterface::slotVroMediaViewerResumeRecording() {}
void VireloMediaViewerInterface::slotVroMediaViewerAvailabilityChanged() {}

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
    if (int(alignment) == int(Qt::AlignHCenter))
        return QStringLiteral("<div align=\"center\">");
    if (int(alignment) == int(Qt::AlignRight))
        return QStringLiteral("<div align=\"right\">");
    return QStringLiteral("<div align=\"left\">");
}
