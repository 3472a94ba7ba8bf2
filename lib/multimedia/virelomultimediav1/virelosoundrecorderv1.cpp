/*
 * Adds recording to the sound player. The work is done by a VireloRecordingHelper, which gets the
 * output file and the input device from here and whose signals are passed on as those of the
 * viewer. The sound played and the file recorded go together: setting the sound or the media also
 * sets the output file, so a new recording can be played back from the same path. Each buffer the
 * helper probes is reduced to one level and emitted.
 */
#include "virelosoundrecorderv1.h"

#include "virelomultimediasettingsv1.h"
#include "virelorecordinghelper.h"

#include <QDir>
#include <QtEndian>
#include <QtMath>

namespace {

// T must match the sample type and size of the buffer, which the caller checks. The count covers
// all channels: 512 frames of stereo are 1024 samples. An empty buffer gives 0.
template<typename T>
qreal largestAbsolute(const QAudioBuffer &buffer)
{
    const T *samples = buffer.constData<T>();
    const int count = buffer.sampleCount();
    qreal largest = 0;
    for (int i = 0; i < count; ++i)
        largest = qMax(largest, qAbs(qreal(samples[i])));
    return largest;
}

// One level for the whole buffer, all channels together; a one-channel buffer is measured
// against half the peak.
qreal bufferLevel(const QAudioBuffer &buffer)
{
    const QAudioFormat format = buffer.format();
    // Samples are read from memory without swapping bytes, so only little-endian PCM is measured;
    // other formats report level 0.
    if (!format.isValid() || format.byteOrder() != QAudioFormat::LittleEndian
        || format.codec() != QLatin1String("audio/pcm"))
        return 0;
    // Stays 0 for a format without a case below, such as unsigned or 24-bit samples, and the level
    // is then 0 instead of a division by zero.
    qreal peak = 0;
    if (format.sampleType() == QAudioFormat::SignedInt) {
        switch (format.sampleSize()) {
        case 32: peak = 2147483648.0; break;
        case 16: peak = 32768.0; break;
        case 8: peak = 128.0; break;
        default: break;
        }
    } else if (format.sampleType() == QAudioFormat::Float && format.sampleSize() == 32) {
        peak = 1.00003;
    }
    // With 16-bit samples the peak becomes 16384 for one channel, so a largest sample of 8192
    // gives 0.5, against 0.25 in stereo. A one-channel level can therefore go up to 2.
    if (format.channelCount() == 1)
        peak /= 2;
    if (peak == 0)
        return 0;
    qreal largest = 0;
    if (format.sampleType() == QAudioFormat::SignedInt) {
        switch (format.sampleSize()) {
        case 32: largest = largestAbsolute<qint32>(buffer); break;
        case 16: largest = largestAbsolute<qint16>(buffer); break;
        case 8: largest = largestAbsolute<qint8>(buffer); break;
        default: return 0;
        }
    } else {
        // Only 32-bit float gets here, as the other types left with a peak of 0.
        largest = largestAbsolute<float>(buffer);
    }
    return largest / peak;
}

} // namespace

VireloSoundRecorderV1::VireloSoundRecorderV1(QString sound)
    : VireloSoundPlayerV1(QString(), sound, QString())
{
    // Made before anything else in this body, since the connections and
    // vroMediaViewerSetOutputFile() use it.
    m_recording = new VireloRecordingHelper(this, m_settings);
    connect(m_recording, &VireloRecordingHelper::availabilityChanged, this,
            &VireloSoundRecorderV1::slotAvailabilityChanged, Qt::UniqueConnection);
    connect(m_recording, &VireloRecordingHelper::recordingStarted, this,
            &VireloMediaViewerInterface::signalVroMediaViewerRecordingStarted);
    connect(m_recording, &VireloRecordingHelper::recordingStopped, this,
            &VireloMediaViewerInterface::signalVroMediaViewerRecordingStopped);
    connect(m_recording, &VireloRecordingHelper::recordingPaused, this,
            &VireloMediaViewerInterface::signalVroMediaViewerRecordingPaused);
    connect(m_recording, &VireloRecordingHelper::recordingResumed, this,
            &VireloMediaViewerInterface::signalVroMediaViewerRecordingResumed);
    if (!sound.isEmpty()) {
        vroMediaViewerSetOutputFile(sound);
        // The base version is called by name because the override would set the output file a
        // second time.
        VireloSoundPlayerV1::vroMediaViewerSetSound(sound);
    } else {
        // Without a sound, recordings go to a file in the temporary folder, and the player is not
        // given that path.
        vroMediaViewerSetOutputFile(QDir::tempPath() + QStringLiteral("/essai.ogg"));
    }
    connect(m_recording, &VireloRecordingHelper::audioBufferProbed, this,
            &VireloSoundRecorderV1::slotVroSoundRecorderProcessBuffer);
}

VireloSoundRecorderV1::~VireloSoundRecorderV1()
{
    // Deleted first, while the members of this object, m_settings among them, still exist.
    delete m_recording;
}

QAudioRecorder *VireloSoundRecorderV1::audioRecorder() const
{
    return m_recording->recorder();
}

VireloRecordingHelper *VireloSoundRecorderV1::recordingHelper() const
{
    return m_recording;
}

void VireloSoundRecorderV1::vroMediaViewerSetSound(QString sound)
{
    // An empty sound is passed on as an empty path; the temporary file is a fallback of the
    // constructor only.
    vroMediaViewerSetOutputFile(sound);
    VireloSoundPlayerV1::vroMediaViewerSetSound(sound);
}

void VireloSoundRecorderV1::vroMediaViewerSetMedia(QString picture, QString sound, QString text)
{
    vroMediaViewerSetOutputFile(sound);
    VireloSoundPlayerV1::vroMediaViewerSetMedia(picture, sound, text);
}

void VireloSoundRecorderV1::vroMediaViewerSetOutputFile(QString path)
{
    m_recording->setOutputFile(path);
}

QString VireloSoundRecorderV1::vroMediaViewerGetOutputFile()
{
    return m_recording->outputFile();
}

void VireloSoundRecorderV1::vroMediaViewerSetInputDevice(QAudioDeviceInfo device)
{
    m_inputDevice = device;
    // The helper is told the device by name only; the full description stays in m_inputDevice.
    m_recording->setInputDevice(device.deviceName());
}

QAudioProbe *VireloSoundRecorderV1::vroMediaViewerGetAudioProbe()
{
    return m_recording->probe();
}

void VireloSoundRecorderV1::slotVroMediaViewerStartRecording() { m_recording->start(); }
void VireloSoundRecorderV1::slotVroMediaViewerStopRecording() { m_recording->stop(); }
void VireloSoundRecorderV1::slotVroMediaViewerPauseRecording() { m_recording->pause(); }
void VireloSoundRecorderV1::slotVroMediaViewerResumeRecording() { m_recording->resume(); }

void VireloSoundRecorderV1::slotVroSoundRecorderProcessBuffer(QAudioBuffer buffer)
{
    emit signalVroMediaViewerLevel(bufferLevel(buffer));
}

void VireloSoundRecorderV1::slotAvailabilityChanged(QMultimedia::AvailabilityStatus status)
{
    m_availability = status;
    // Listeners get a plain yes or no: a busy device or a missing service both count as
    // unavailable, and m_availability keeps the exact status.
    emit signalVroMediaViewerIsAvailable(status == QMultimedia::Available);
}
