/*
 * Adds sound recording to the slides viewer. A QAudioRecorder writes the sound while a QAudioProbe
 * on it delivers the captured buffers, from which a level signal is computed. Starting goes
 * through begin() of the recording file before record(), and stopping through stop() before end(),
 * so that m_outputFile is replaced only by a finished recording. Both constructors share init(),
 * which relies on m_outputFile being set or empty by then.
 */
#include "vireloslidesrecorderv1.h"

#include "virelomultimediasettingsv1.h"
#include "virelorecordingfilev1.h"

#include <QDebug>
#include <QDir>
#include <QVector>

namespace {

// Samples are interleaved, and the size of levels serves as the channel count. The stereo frames
// (3, -5) and (-7, 2) give the levels 7 and 5. T must match the sample type and size of the
// buffer, which channelLevels() ensures. Converting to qreal before qAbs() keeps the most negative
// integer from overflowing.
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
    qreal peak = 0;
    const int size = format.sampleSize();
    switch (format.sampleType()) {
    case QAudioFormat::UnSignedInt:
        // A peak of 0 marks a sample size that is not handled; the function then returns a zero
        // for each channel instead of reading samples with the wrong type.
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
    if (peak == 0 || levels.isEmpty())
        return levels;
    switch (format.sampleType()) {
    case QAudioFormat::UnSignedInt:
        if (size == 32) channelMaxima<quint32>(buffer, levels);
        else if (size == 16) channelMaxima<quint16>(buffer, levels);
        else channelMaxima<quint8>(buffer, levels);
        // The largest raw sample is measured from the middle of the range: for 8 bits, 204 gives
        // (204 - 127.5) / 127.5 = 0.6.
        for (qreal &level : levels)
            level = qAbs(level - peak / 2) / (peak / 2);
        break;
    case QAudioFormat::Float:
        channelMaxima<float>(buffer, levels);
        for (qreal &level : levels)
            level /= peak;
        break;
    // Only signed integers get here, as other types have left with a peak of 0. The level can pass
    // 1 slightly: a 16-bit sample of -32768 is divided by 32767.
    default:
        if (size == 32) channelMaxima<qint32>(buffer, levels);
        else if (size == 16) channelMaxima<qint16>(buffer, levels);
        else channelMaxima<qint8>(buffer, levels);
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
    // Without a parent, the recorder and the probe belong to this object, and the destructor
    // releases them.
    m_audioRecorder = new QAudioRecorder(nullptr);
    connect(m_audioRecorder, SIGNAL(availabilityChanged(QMultimedia::AvailabilityStatus)), this,
            SLOT(slotVroMediaViewerAvailabilityChanged(QMultimedia::AvailabilityStatus)), Qt::UniqueConnection);
    connect(m_audioRecorder, SIGNAL(error(QMediaRecorder::Error)), this, SLOT(slotErrorRecorder(QMediaRecorder::Error)),
            Qt::UniqueConnection);
    // Becomes a child of the recorder and is deleted with it, so the destructor does not mention
    // it.
    m_recordingFile = new VireloRecordingFileV1(m_audioRecorder);
    if (m_settings)
        m_audioRecorder->setAudioInput(m_settings->inputDevice().deviceName());
    // The default has to be chosen before the path is passed on below.
    if (m_outputFile.isEmpty())
        m_outputFile = QDir::tempPath() + QStringLiteral("/essai.ogg");
    VireloRecordingFileV1::setVorbisInOgg(m_audioRecorder);
    qDebug() << (m_audioRecorder->isAvailable() ? "true" : "false") << m_audioRecorder->supportedAudioCodecs()
             << m_audioRecorder->supportedContainers();
    vroMediaViewerSetOutputFile(m_outputFile);
    vroMediaViewerSetSound(m_outputFile);
    m_audioProbe = new QAudioProbe(nullptr);
    connect(m_audioProbe, SIGNAL(audioBufferProbed(QAudioBuffer)), this,
            SLOT(slotVroMediaViewerProcessBuffer(QAudioBuffer)), Qt::UniqueConnection);
    m_audioProbe->setSource(m_audioRecorder);
}

VireloSlidesRecorderV1::~VireloSlidesRecorderV1()
{
    // Disconnected first because deleteLater() keeps both objects alive until the event loop runs
    // again. The recorder then deletes m_recordingFile, which settles a recording still pending.
    disconnect(m_audioProbe, nullptr, this, nullptr);
    disconnect(m_audioRecorder, nullptr, this, nullptr);
    m_audioProbe->deleteLater();
    m_audioRecorder->deleteLater();
}

// The sound shown is also the file recorded to. With an empty sound the output path becomes empty
// too, and begin() refuses it at the next start.
void VireloSlidesRecorderV1::vroMediaViewerSetMedia(QString picture, QString sound, QString text)
{
    vroMediaViewerSetOutputFile(sound);
    VireloSlidesViewerV1::vroMediaViewerSetMedia(picture, sound, text);
}

// Each start redirects the recorder to a partial file, so m_outputFile is what decides the final
// target. A path set during a recording counts from the next start, because the recording file
// keeps the target given to begin().
void VireloSlidesRecorderV1::vroMediaViewerSetOutputFile(QString path)
{
    VireloRecordingFileV1::makeFolderOf(path);
    m_outputFile = path;
    m_audioRecorder->setOutputLocation(QUrl::fromLocalFile(path));
}

QString VireloSlidesRecorderV1::vroMediaViewerGetOutputFile()
{
    return m_outputFile;
}

QAudioProbe *VireloSlidesRecorderV1::vroMediaViewerGetAudioProbe()
{
    return m_audioProbe;
}

void VireloSlidesRecorderV1::slotVroMediaViewerStartRecording()
{
    // The previous recording stays in place until the new one has succeeded.
    const bool ready = m_recordingFile->begin(vroMediaViewerGetOutputFile());
    // Emitted even when begin() refused the target; in that case nothing is recorded.
    emit signalVroMediaViewerRecordingStarted();
    if (ready)
        m_audioRecorder->record();
}

void VireloSlidesRecorderV1::slotVroMediaViewerStopRecording()
{
    // The recorder is stopped first because end() looks at its state. If it is still finalizing,
    // the signal below goes out before the file is in place.
    m_audioRecorder->stop();
    m_recordingFile->end();
    emit signalVroMediaViewerRecordingStopped();
}

void VireloSlidesRecorderV1::slotVroMediaViewerPauseRecording()
{
    emit signalVroMediaViewerRecordingPaused();
    m_audioRecorder->pause();
}

void VireloSlidesRecorderV1::slotVroMediaViewerResumeRecording()
{
    emit signalVroMediaViewerRecordingResumed();
    // record() continues a paused recorder; begin() is not called again, so the sound goes on in
    // the same partial file.
    m_audioRecorder->record();
}

void VireloSlidesRecorderV1::slotVroMediaViewerProcessBuffer(QAudioBuffer buffer)
{
    const QVector<qreal> levels = channelLevels(buffer);
    // A buffer that gives no level is reported as silence, as by the sound recorder.
    emit signalVroMediaViewerLevel(levels.isEmpty() ? 0.0 : levels.first());
}

void VireloSlidesRecorderV1::slotVroMediaViewerAvailabilityChanged(QMultimedia::AvailabilityStatus status)
{
    m_availability = status;
    emit signalVroMediaViewerIsAvailable(status == QMultimedia::Available);
}

// Nothing to do here: the recording file listens to the same error signal and discards the failed
// recording.
void VireloSlidesRecorderV1::slotErrorRecorder(QMediaRecorder::Error error) { Q_UNUSED(error) }
void VireloSlidesRecorderV1::slotVroMediaViewerDisplayProgression(float progression) { Q_UNUSED(progression) }
