/*
 * Adds recording to a slides viewer, using one path both as the output file and as the sound. init
 * makes the helper, connects its signals to the viewer and sets the path; the recording slots only
 * pass the call on, and the started, stopped, paused and resumed signals come back through those
 * connections. While audio comes in, each probed buffer goes to slotVroMediaViewerProcessBuffer,
 * where channelLevels reduces it to a level per channel and the first one is emitted.
 */
#include "vireloslidesrecorderv1.h"

#include "virelomultimediasettingsv1.h"
#include "virelorecordinghelper.h"

#include <QDebug>
#include <QDir>
#include <QVector>

namespace {

// Raises each level to the largest magnitude of its channel. Samples are interleaved, so with 2
// channels, frame 3 of channel 1 is samples[3 * 2 + 1], index 7. levels must already hold one
// entry per channel. The conversion to qreal comes before qAbs because the most negative integer
// has no positive counterpart in its own type.
template<typename T>
void channelMaxima(const QAudioBuffer &buffer, QVector<qreal> &levels)
{
    const T *samples = buffer.constData<T>();
    const int channels = levels.size();
    const int frames = buffer.frameCount();
    for (int frame = 0; frame < frames; ++frame)
        for (int channel = 0; channel < channels; ++channel)
            levels[channel] = qMax(levels[channel], qAbs(qreal(samples[frame * channels + channel])));
}

// One level per channel: unsigned samples around half their peak, the others against
// their peak. Empty when the buffer is not little-endian PCM.
QVector<qreal> channelLevels(const QAudioBuffer &buffer)
{
    const QAudioFormat format = buffer.format();
    if (!format.isValid() || format.byteOrder() != QAudioFormat::LittleEndian
        || format.codec() != QLatin1String("audio/pcm"))
        return QVector<qreal>();
    QVector<qreal> levels(format.channelCount(), 0.0);
    // Zero stands for a sample type or size that is not handled.
    qreal peak = 0;
    const int size = format.sampleSize();
    switch (format.sampleType()) {
    case QAudioFormat::UnSignedInt:
        peak = size == 32 ? 4294967295.0 : size == 16 ? 65535.0 : size == 8 ? 255.0 : 0;
        break;
    case QAudioFormat::Float:
        peak = size == 32 ? 1.00003 : 0;
        break;
    case QAudioFormat::SignedInt:
        peak = size == 32 ? 2147483647.0 : size == 16 ? 32767.0 : size == 8 ? 127.0 : 0;
        break;
    default:
        break;
    }
    // An unhandled format returns zeros here, one per channel; past this point the last else of
    // each branch can only mean 8 bits, and the default case only signed integers.
    if (peak == 0 || levels.isEmpty())
        return levels;
    switch (format.sampleType()) {
    case QAudioFormat::UnSignedInt:
        if (size == 32) channelMaxima<quint32>(buffer, levels);
        else if (size == 16) channelMaxima<quint16>(buffer, levels);
        else channelMaxima<quint8>(buffer, levels);
        // The level is the distance from the midpoint. For 8 bits, a largest sample of 191 gives
        // (191 - 127.5) / 127.5, about 0.5.
        for (qreal &level : levels)
            level = qAbs(level - peak / 2) / (peak / 2);
        break;
    case QAudioFormat::Float:
        channelMaxima<float>(buffer, levels);
        for (qreal &level : levels)
            level /= peak;
        break;
    default:
        if (size == 32) channelMaxima<qint32>(buffer, levels);
        else if (size == 16) channelMaxima<qint16>(buffer, levels);
        else channelMaxima<qint8>(buffer, levels);
        // For 16 bits, 16384 / 32767 is about 0.5; a sample of -32768 gives slightly more than 1,
        // as nothing clamps the result.
        for (qreal &level : levels)
            level /= peak;
        break;
    }
    return levels;
}

} // namespace

VireloSlidesRecorderV1::VireloSlidesRecorderV1(QString picture, QString sound, QString text)
    : VireloSlidesViewerV1(picture, sound, text), m_outputFile(sound)
{
    init();
}

VireloSlidesRecorderV1::VireloSlidesRecorderV1()
{
    init();
}

void VireloSlidesRecorderV1::init()
{
    // Made first, since the connections and vroMediaViewerSetOutputFile below use it. The viewer
    // is not its parent, which is why the destructor deletes it.
    m_recording = new VireloRecordingHelper(this, m_settings);
    connect(m_recording, &VireloRecordingHelper::availabilityChanged, this,
            &VireloSlidesRecorderV1::slotVroMediaViewerAvailabilityChanged, Qt::UniqueConnection);
    connect(m_recording, &VireloRecordingHelper::error, this, &VireloSlidesRecorderV1::slotErrorRecorder,
            Qt::UniqueConnection);
    connect(m_recording, &VireloRecordingHelper::recordingStarted, this,
            &VireloMediaViewerInterface::signalVroMediaViewerRecordingStarted);
    connect(m_recording, &VireloRecordingHelper::recordingStopped, this,
            &VireloMediaViewerInterface::signalVroMediaViewerRecordingStopped);
    connect(m_recording, &VireloRecordingHelper::recordingPaused, this,
            &VireloMediaViewerInterface::signalVroMediaViewerRecordingPaused);
    connect(m_recording, &VireloRecordingHelper::recordingResumed, this,
            &VireloMediaViewerInterface::signalVroMediaViewerRecordingResumed);
    if (m_outputFile.isEmpty())
        m_outputFile = QDir::tempPath() + QStringLiteral("/essai.ogg");
    // The recorder is made on the first recording (or the first ask for it): what it can do
    // is traced then.
    connect(m_recording, &VireloRecordingHelper::recorderReady, this, [](QAudioRecorder *recorder) {
        qDebug() << (recorder->isAvailable() ? "true" : "false") << recorder->supportedAudioCodecs()
                 << recorder->supportedContainers();
    });
    vroMediaViewerSetOutputFile(m_outputFile);
    vroMediaViewerSetSound(m_outputFile);
    connect(m_recording, &VireloRecordingHelper::audioBufferProbed, this,
            &VireloSlidesRecorderV1::slotVroMediaViewerProcessBuffer, Qt::UniqueConnection);
}

VireloSlidesRecorderV1::~VireloSlidesRecorderV1()
{
    delete m_recording;
}

QAudioRecorder *VireloSlidesRecorderV1::audioRecorder() const
{
    return m_recording->recorder();
}

VireloRecordingHelper *VireloSlidesRecorderV1::recordingHelper() const
{
    return m_recording;
}

void VireloSlidesRecorderV1::vroMediaViewerSetMedia(QString picture, QString sound, QString text)
{
    // No fallback file here, unlike init: with an empty sound, begin refuses the empty target and
    // start records nothing.
    vroMediaViewerSetOutputFile(sound);
    VireloSlidesViewerV1::vroMediaViewerSetMedia(picture, sound, text);
}

void VireloSlidesRecorderV1::vroMediaViewerSetOutputFile(QString path)
{
    m_recording->setOutputFile(path);
    m_outputFile = path;
}

QString VireloSlidesRecorderV1::vroMediaViewerGetOutputFile()
{
    return m_recording->outputFile();
}

QAudioProbe *VireloSlidesRecorderV1::vroMediaViewerGetAudioProbe()
{
    return m_recording->probe();
}

void VireloSlidesRecorderV1::slotVroMediaViewerStartRecording() { m_recording->start(); }
void VireloSlidesRecorderV1::slotVroMediaViewerStopRecording() { m_recording->stop(); }
void VireloSlidesRecorderV1::slotVroMediaViewerPauseRecording() { m_recording->pause(); }
void VireloSlidesRecorderV1::slotVroMediaViewerResumeRecording() { m_recording->resume(); }

void VireloSlidesRecorderV1::slotVroMediaViewerProcessBuffer(QAudioBuffer buffer)
{
    // Only the first channel is reported: levels of 0.2 and 0.7 emit 0.2.
    const QVector<qreal> levels = channelLevels(buffer);
    // A buffer that gives no level is reported as silence, as by the sound recorder.
    emit signalVroMediaViewerLevel(levels.isEmpty() ? 0.0 : levels.first());
}

void VireloSlidesRecorderV1::slotVroMediaViewerAvailabilityChanged(QMultimedia::AvailabilityStatus status)
{
    // Busy and other states count as unavailable in the signal; the exact one is kept in
    // m_availability.
    m_availability = status;
    emit signalVroMediaViewerIsAvailable(status == QMultimedia::Available);
}

// Nothing to do for the viewer: VireloRecordingFileV1 follows the recorder's errors itself and
// drops the failed recording.
void VireloSlidesRecorderV1::slotErrorRecorder(QMediaRecorder::Error error) { Q_UNUSED(error) }
void VireloSlidesRecorderV1::slotVroMediaViewerDisplayProgression(float progression) { Q_UNUSED(progression) }
