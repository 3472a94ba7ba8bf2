/*
 * Adds recording to the sound player, with one path serving for playback and as the recording
 * target. The recorder writes to a partial file chosen by begin() at each start, and end() after
 * the stop lets that file replace the target if it is whole. Meanwhile the probe passes captured
 * buffers to bufferLevel(), whose result goes out as a signal. The recorder must exist before a
 * path is set, since the setter hands the path straight to it.
 */
#include "virelosoundrecorderv1.h"

#include "virelomultimediasettingsv1.h"
#include "virelorecordingfilev1.h"

#include <QDir>
#include <QtEndian>
#include <QtMath>

namespace {

// sampleCount() covers all channels, so 100 stereo frames mean 200 samples. T must match the
// format, which bufferLevel() checks first.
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
    if (!format.isValid() || format.byteOrder() != QAudioFormat::LittleEndian
        || format.codec() != QLatin1String("audio/pcm"))
        return 0;
    qreal peak = 0;
    // Signed peaks are the magnitude of the most negative value, so -32768 in a 16-bit stereo
    // buffer gives exactly 1. Unsigned samples and other sizes keep a peak of 0.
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
    // A 16-bit sample of 8192 gives 8192 / 32768 = 0.25 in stereo but 8192 / 16384 = 0.5 in mono.
    // A mono level can therefore reach 2.
    if (format.channelCount() == 1)
        peak /= 2;
    // Halving leaves 0 at 0, so this one test catches each unsupported format. Past it, whatever
    // is not a signed integer is 32-bit float.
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
        largest = largestAbsolute<float>(buffer);
    }
    return largest / peak;
}

} // namespace

VireloSoundRecorderV1::VireloSoundRecorderV1(QString sound)
    : VireloSoundPlayerV1(QString(), sound, QString())
{
    m_audioRecorder = new QAudioRecorder(nullptr);
    connect(m_audioRecorder, SIGNAL(availabilityChanged(QMultimedia::AvailabilityStatus)), this,
            SLOT(slotAvailabilityChanged(QMultimedia::AvailabilityStatus)), Qt::UniqueConnection);
    // Owned by the recorder as its child, hence absent from the destructor.
    m_recordingFile = new VireloRecordingFileV1(m_audioRecorder);
    // Without settings the recorder keeps its own default input.
    if (m_settings)
        m_audioRecorder->setAudioInput(m_settings->inputDevice().deviceName());
    VireloRecordingFileV1::setVorbisInOgg(m_audioRecorder);
    // A given sound is both loaded for playback and used as the target. Without one, only the
    // target is set, to a file in the temporary folder, and the player is given nothing to load.
    if (!sound.isEmpty()) {
        vroMediaViewerSetOutputFile(sound);
        VireloSoundPlayerV1::vroMediaViewerSetSound(sound);
    } else {
        vroMediaViewerSetOutputFile(QDir::tempPath() + QStringLiteral("/essai.ogg"));
    }
    m_audioProbe = new QAudioProbe(nullptr);
    connect(m_audioProbe, SIGNAL(audioBufferProbed(QAudioBuffer)), this,
            SLOT(slotVroSoundRecorderProcessBuffer(QAudioBuffer)));
    m_audioProbe->setSource(m_audioRecorder);
}

VireloSoundRecorderV1::~VireloSoundRecorderV1()
{
    // Cut off before the deferred deletion, so that no late buffer or status reaches this object
    // while it is being destroyed.
    disconnect(m_audioRecorder, nullptr, this, nullptr);
    disconnect(m_audioProbe, nullptr, this, nullptr);
    m_audioRecorder->deleteLater();
    m_audioProbe->deleteLater();
}

// The output path is moved first, then the player loads the same file; the qualified call reaches
// the player's version instead of recursing into this one.
void VireloSoundRecorderV1::vroMediaViewerSetSound(QString sound)
{
    vroMediaViewerSetOutputFile(sound);
    VireloSoundPlayerV1::vroMediaViewerSetSound(sound);
}

void VireloSoundRecorderV1::vroMediaViewerSetMedia(QString picture, QString sound, QString text)
{
    vroMediaViewerSetOutputFile(sound);
    VireloSoundPlayerV1::vroMediaViewerSetMedia(picture, sound, text);
}

// The folder is created right away, but begin() points the recorder elsewhere at each start, so
// this location only stands until then.
void VireloSoundRecorderV1::vroMediaViewerSetOutputFile(QString path)
{
    VireloRecordingFileV1::makeFolderOf(path);
    m_outputFile = path;
    m_audioRecorder->setOutputLocation(QUrl::fromLocalFile(path));
}

QString VireloSoundRecorderV1::vroMediaViewerGetOutputFile()
{
    return m_outputFile;
}

// The constructor gives the device from the settings to the recorder alone; m_inputDevice holds
// only what is set through here.
void VireloSoundRecorderV1::vroMediaViewerSetInputDevice(QAudioDeviceInfo device)
{
    m_inputDevice = device;
    m_audioRecorder->setAudioInput(device.deviceName());
}

QAudioProbe *VireloSoundRecorderV1::vroMediaViewerGetAudioProbe()
{
    return m_audioProbe;
}

void VireloSoundRecorderV1::slotVroMediaViewerStartRecording()
{
    // The previous recording stays in place until the new one has succeeded.
    const bool ready = m_recordingFile->begin(vroMediaViewerGetOutputFile());
    // Goes out whether or not begin() succeeded; only record() depends on it.
    emit signalVroMediaViewerRecordingStarted();
    if (ready)
        m_audioRecorder->record();
}

void VireloSoundRecorderV1::slotVroMediaViewerStopRecording()
{
    // end() needs the recorder already told to stop; otherwise it would leave the outcome to a
    // later status change.
    m_audioRecorder->stop();
    m_recordingFile->end();
    emit signalVroMediaViewerRecordingStopped();
}

void VireloSoundRecorderV1::slotVroMediaViewerPauseRecording()
{
    emit signalVroMediaViewerRecordingPaused();
    m_audioRecorder->pause();
}

void VireloSoundRecorderV1::slotVroMediaViewerResumeRecording()
{
    emit signalVroMediaViewerRecordingResumed();
    // Continues after a pause without begin(), which would settle the running recording and open a
    // new partial file.
    m_audioRecorder->record();
}

void VireloSoundRecorderV1::slotVroSoundRecorderProcessBuffer(QAudioBuffer buffer)
{
    // An unsupported format arrives here as level 0, the same as silence.
    emit signalVroMediaViewerLevel(bufferLevel(buffer));
}

void VireloSoundRecorderV1::slotAvailabilityChanged(QMultimedia::AvailabilityStatus status)
{
    m_availability = status;
    emit signalVroMediaViewerIsAvailable(status == QMultimedia::Available);
}
