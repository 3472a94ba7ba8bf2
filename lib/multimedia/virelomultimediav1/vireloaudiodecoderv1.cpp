#include "vireloaudiodecoderv1.h"

#include <QDir>
#include <QFile>

VireloAudioDecoderV1::VireloAudioDecoderV1()
    : QObject(nullptr), m_writer(nullptr)
{
    QAudioFormat format;
    format.setChannelCount(2);
    format.setSampleSize(16);
    format.setSampleRate(44100);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setSampleType(QAudioFormat::SignedInt);
    m_decoder.setAudioFormat(format);

    connect(&m_decoder, &QAudioDecoder::bufferReady, this, &VireloAudioDecoderV1::bufferReady, Qt::UniqueConnection);
    connect(&m_decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this, &VireloAudioDecoderV1::error,
            Qt::UniqueConnection);
    connect(&m_decoder, &QAudioDecoder::stateChanged, this, &VireloAudioDecoderV1::stateChanged, Qt::UniqueConnection);
    connect(&m_decoder, &QAudioDecoder::finished, this, &VireloAudioDecoderV1::finished, Qt::UniqueConnection);
    connect(&m_decoder, &QAudioDecoder::positionChanged, this, &VireloAudioDecoderV1::updateProgress,
            Qt::UniqueConnection);
    connect(&m_decoder, &QAudioDecoder::durationChanged, this, &VireloAudioDecoderV1::updateProgress,
            Qt::UniqueConnection);
    m_progress = -1.0;

    // Every decoding opens the writer's file even when the stream stays in memory: a fixed
    // shared name would let two programs (or another user) truncate or read each other's
    // sound, so the file is a private one (mode 0600), removed with the decoder.
    m_privateTarget.setFileTemplate(QDir::tempPath() + QDir::separator()
                                    + QStringLiteral("virelo-decoder-XXXXXX.wav"));
    if (m_privateTarget.open())
        m_targetFileName = m_privateTarget.fileName();
}

VireloAudioDecoderV1::~VireloAudioDecoderV1()
{
    disconnect(&m_decoder, nullptr, this, nullptr);
    m_decoder.stop();
}

void VireloAudioDecoderV1::setSourceFilename(const QString &fileName)
{
    m_sourceFileName = fileName;
    m_decoder.setSourceFilename(fileName);
}

void VireloAudioDecoderV1::setTargetFilename(const QString &fileName)
{
    m_targetFileName = fileName;
}

void VireloAudioDecoderV1::setOutputMode(int mode)
{
    if (mode == 0)
        m_writer.setFileMode(false);
    else if (mode == 2)
        m_writer.setFileMode(true);
}

void VireloAudioDecoderV1::start()
{
    if (!QFile::exists(m_sourceFileName))
        return;
    m_reported = false;
    if (!m_decoder.isAvailable()) {
        // A sound that exists but cannot be decoded here is a failed decoding: say so (once
        // the caller is back in the event loop) rather than leave it waiting.
        QMetaObject::invokeMethod(this, [this]() {
            if (!m_reported) {
                m_reported = true;
                emit done(QPointer<QIODevice>(), -1);
            }
        }, Qt::QueuedConnection);
        return;
    }
    m_decoder.start();
}

void VireloAudioDecoderV1::stop()
{
    m_decoder.stop();
}

void VireloAudioDecoderV1::bufferReady()
{
    const QAudioBuffer buffer = m_decoder.read();
    if (!buffer.isValid())
        return;
    if (m_writer.isOpen()) {
        m_writer.write(buffer);
        return;
    }
    if (m_writer.open(m_targetFileName, buffer.format())) {
        m_writer.write(buffer);
        return;
    }
    // The stream cannot be written: end the decoding as failed, so that whoever waits for
    // the sound hears of it instead of waiting for ever.
    m_decoder.stop();
    if (!m_reported) {
        m_reported = true;
        emit done(QPointer<QIODevice>(), -1);
    }
}

void VireloAudioDecoderV1::finished()
{
    m_writer.close();
    const qint64 duration = m_decoder.duration();
    if (m_reported)
        return;
    m_reported = true;
    emit done(m_writer.device(), duration);
}

void VireloAudioDecoderV1::error(QAudioDecoder::Error error)
{
    if (error == QAudioDecoder::NoError || m_reported)
        return;
    m_reported = true;
    emit done(QPointer<QIODevice>(), -1);
}

void VireloAudioDecoderV1::stateChanged(QAudioDecoder::State newState)
{
    Q_UNUSED(newState)
}

void VireloAudioDecoderV1::updateProgress()
{
    const qint64 position = m_decoder.position();
    const qint64 duration = m_decoder.duration();
    if (position >= 0 && duration >= 1) {
        const double fraction = double(position) / double(duration);
        if (fraction > m_progress + 0.1)
            m_progress = fraction;
    }
}
