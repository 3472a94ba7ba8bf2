/*
 * Holds the speech engine shared by the program and writes raw samples as a WAVE file. current()
 * creates the default engine on first need, unless setCurrent() has installed another.
 */
#include "virelospeechenginev1.h"

#include <QIODevice>
#include <QtEndian>

#include "virelospeechespeakv1.h"

namespace {
// Returning a reference to the local static lets current() and setCurrent() work on the same
// pointer.
QSharedPointer<VireloSpeechEngineV1> &installedEngine()
{
    static QSharedPointer<VireloSpeechEngineV1> engine;
    return engine;
}

void appendLe32(QByteArray &bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian<quint32>(value, raw);
    bytes.append(raw, 4);
}

void appendLe16(QByteArray &bytes, quint16 value)
{
    char raw[2];
    qToLittleEndian<quint16>(value, raw);
    bytes.append(raw, 2);
}
} // namespace

VireloSpeechEngineV1::~VireloSpeechEngineV1() = default;

QSharedPointer<VireloSpeechEngineV1> VireloSpeechEngineV1::current()
{
    QSharedPointer<VireloSpeechEngineV1> &engine = installedEngine();
    if (engine.isNull())
        engine = QSharedPointer<VireloSpeechEngineV1>(new VireloSpeechEspeakV1);
    return engine;
}

void VireloSpeechEngineV1::setCurrent(QSharedPointer<VireloSpeechEngineV1> engine)
{
    // A null pointer is allowed: the next current() then creates the default engine again.
    installedEngine() = engine;
}

// The samples must already be 16-bit little-endian mono, as they are written unchanged after a
// 44-byte header.
bool VireloSpeechEngineV1::writeWave(QIODevice *output, const QByteArray &samples, int sampleRate)
{
    if (!output || !output->isWritable() || sampleRate <= 0)
        return false;
    const quint16 channels = 1;
    const quint16 bitsPerSample = 16;
    const quint16 blockAlign = channels * bitsPerSample / 8;
    QByteArray header;
    header.reserve(44);
    header.append("RIFF", 4);
    // This size leaves out the first 8 bytes of the file: 1000 bytes of samples give 1036.
    appendLe32(header, quint32(36 + samples.size()));
    header.append("WAVE", 4);
    header.append("fmt ", 4);
    appendLe32(header, 16);
    appendLe16(header, 1); // linear PCM
    appendLe16(header, channels);
    appendLe32(header, quint32(sampleRate));
    appendLe32(header, quint32(sampleRate) * blockAlign);
    appendLe16(header, blockAlign);
    appendLe16(header, bitsPerSample);
    header.append("data", 4);
    appendLe32(header, quint32(samples.size()));
    // A short write returns false, and the samples are not tried if the header failed.
    return output->write(header) == header.size() && output->write(samples) == samples.size();
}
