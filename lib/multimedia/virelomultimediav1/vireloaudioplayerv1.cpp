#include "vireloaudioplayerv1.h"

#include "virelomultimediasettingsv1.h"

VireloAudioPlayerV1::VireloAudioPlayerV1(QObject *parent)
    : QObject(parent)
{
    init();
    if (m_settings && m_settings->outputsPutOff()) {
        m_outputAwaited = true;
        connect(m_settings.data(), &VireloMultiMediaSettingsV1::signalVroOutputsChosen, this,
                &VireloAudioPlayerV1::takeSettingsOutput);
    } else if (m_settings) {
        m_outputDevice = m_settings->currentOutputDevice();
    }
}

VireloAudioPlayerV1::VireloAudioPlayerV1(QAudioDeviceInfo device, QObject *parent)
    : QObject(parent)
{
    init();
    m_outputDevice = device;
}

void VireloAudioPlayerV1::init()
{
    setObjectName(QStringLiteral("VireloAudioPlayerV1"));
    m_format.setChannelCount(2);
    m_format.setSampleSize(16);
    m_format.setSampleRate(44100);
    m_format.setCodec(QStringLiteral("audio/pcm"));
    m_format.setSampleType(QAudioFormat::SignedInt);
    m_settings = VireloMultiMediaSettingsV1::vroShared();
}

VireloAudioPlayerV1::~VireloAudioPlayerV1()
{
    // The output reads the decoder's memory buffer: it goes first.
    if (m_output) {
        disconnect(m_output, nullptr, this, nullptr);
        m_output->stop();
        delete m_output;
    }
    discardDecoder();
}

void VireloAudioPlayerV1::discardDecoder()
{
    if (m_decoder) {
        disconnect(m_decoder, nullptr, this, nullptr);
        delete m_decoder;
    }
    m_decoding = false;
}

void VireloAudioPlayerV1::setFileName(const QString &fileName)
{
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    if (m_decoder) {
        // A decoding of the former sound must not start playing it later.
        if (m_decoding)
            disconnect(m_decoder, nullptr, this, nullptr);
        m_decoding = false;
        m_decoder->stop();
        m_decoder->setSourceFilename(fileName);
    }
}

void VireloAudioPlayerV1::setVolume(qreal volume)
{
    if (volume == m_volume)
        return;
    m_volume = volume;
    if (m_output)
        m_output->setVolume(volume);
}

void VireloAudioPlayerV1::setOutputDevice(QAudioDeviceInfo device)
{
    m_outputAwaited = false;
    m_outputDevice = device;
}

QAudioDeviceInfo VireloAudioPlayerV1::outputDevice() const
{
    // Asking chooses the outputs, whose signal hands this player its device.
    return m_outputAwaited && m_settings ? m_settings->currentOutputDevice() : m_outputDevice;
}

void VireloAudioPlayerV1::takeSettingsOutput()
{
    if (!m_outputAwaited)
        return;
    m_outputAwaited = false;
    m_outputDevice = m_settings->currentOutputDevice();
}

void VireloAudioPlayerV1::play()
{
    if (m_output) {
        disconnect(m_output, nullptr, this, nullptr);
        m_output->stop();
        delete m_output;
    }
    discardDecoder();

    m_decoder = new VireloAudioDecoderV1;
    m_decoder->setOutputMode(0);
    m_decoder->setSourceFilename(m_fileName);
    connect(m_decoder, &VireloAudioDecoderV1::done, this,
            qOverload<QPointer<QIODevice>, qint64>(&VireloAudioPlayerV1::play), Qt::UniqueConnection);
    m_decoding = true;
    m_pausedBeforeStart = false;
    m_decoder->start();
}

void VireloAudioPlayerV1::reportFailedEnd()
{
    // Reported from the event loop, never from inside the caller's own play request.
    QMetaObject::invokeMethod(this, "signalVroAudioPlayerMediaFinished", Qt::QueuedConnection);
}

void VireloAudioPlayerV1::play(QPointer<QIODevice> ioDevice, qint64 duration)
{
    if (!m_decoding)
        return;
    m_decoding = false;
    if (ioDevice.isNull()) {
        // The sound exists but could not be decoded: end it instead of waiting for ever.
        reportFailedEnd();
        return;
    }
    if (m_output) {
        disconnect(m_output, nullptr, this, nullptr);
        delete m_output;
    }

    ioDevice->open(QIODevice::ReadOnly);
    // The samples start right after the header; any other offset would split a frame and
    // swap the channels.
    ioDevice->seek(WaveFileWriter::HeaderSize);
    if (duration < 0) {
        // The decoder may not know the duration: the stream itself tells it.
        const qint64 bytesPerSecond = qint64(m_format.bytesForDuration(1000000));
        duration = bytesPerSecond > 0 ? (ioDevice->size() - WaveFileWriter::HeaderSize) * 1000 / bytesPerSecond : 0;
    }

    QAudioDeviceInfo device = outputDevice();
    if (device.isNull())
        device = QAudioDeviceInfo::defaultOutputDevice();
    m_output = new QAudioOutput(device, m_format, this);
    m_output->setVolume(m_settings ? m_settings->volume() : 1.0);
    connect(m_output, &QAudioOutput::stateChanged, this, &VireloAudioPlayerV1::handleStateChanged,
            Qt::UniqueConnection);
    connect(m_output, &QAudioOutput::notify, this, &VireloAudioPlayerV1::slotNotify, Qt::UniqueConnection);
    m_ended = false;
    emit durationChanged(duration);
    m_output->start(ioDevice.data());
    if (m_output && !m_ended && m_output->state() == QAudio::StoppedState
        && m_output->error() != QAudio::NoError) {
        m_ended = true;
        // The device refused to open: no state change follows, so end the sound here.
        reportFailedEnd();
    } else if (m_output && m_pausedBeforeStart) {
        // Paused while it was decoding: the sound waits for resume instead of playing.
        m_output->suspend();
    }
    m_pausedBeforeStart = false;
}

void VireloAudioPlayerV1::stop()
{
    if (m_decoding && m_decoder) {
        // Stop pressed before the sound started: it must not start once decoded.
        disconnect(m_decoder, nullptr, this, nullptr);
        m_decoder->stop();
        m_decoding = false;
    }
    m_pausedBeforeStart = false;
    if (m_output) {
        m_stopping = true;
        m_output->stop();
        m_stopping = false;
    }
}

void VireloAudioPlayerV1::pause()
{
    if (m_output)
        m_output->suspend();
    else if (m_decoding)
        m_pausedBeforeStart = true;
}

void VireloAudioPlayerV1::resume()
{
    m_pausedBeforeStart = false;
    if (m_output)
        m_output->resume();
}

void VireloAudioPlayerV1::handleStateChanged(QAudio::State newState)
{
    emit stateChanged(newState);
    if (!m_output)
        return;
    if (newState == QAudio::SuspendedState)
        emit error(m_output->error());
    if (newState == QAudio::IdleState) {
        emit signalVroAudioPlayerMediaFinished();
    } else if (newState == QAudio::StoppedState && !m_stopping && !m_ended
               && m_output->error() != QAudio::NoError) {
        // The device failed while playing: the sound ends here.
        m_ended = true;
        emit error(m_output->error());
        emit signalVroAudioPlayerMediaFinished();
    }
}

void VireloAudioPlayerV1::slotNotify()
{
    if (m_output)
        emit positionChanged(m_output->processedUSecs() / 1000);
}
