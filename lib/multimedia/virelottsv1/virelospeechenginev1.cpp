/*
 * Holds the process's one engine pointer, fills it with the espeak-ng engine when current() finds
 * it empty, and writes raw samples out as a wave file.
 */
#include "virelospeechenginev1.h"

#include <QIODevice>

#include "virelospeechespeakv1.h"
#include "vireloaudiov1/wavepcmheader.h"

namespace {
// Returned by reference, so that current() and setCurrent() change the same pointer.
QSharedPointer<VireloSpeechEngineV1> &installedEngine()
{
    static QSharedPointer<VireloSpeechEngineV1> engine;
    return engine;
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
    installedEngine() = engine;
}

bool VireloSpeechEngineV1::writeWave(QIODevice *output, const QByteArray &samples, int sampleRate)
{
    if (!output || !output->isWritable() || sampleRate <= 0)
        return false;
    // One channel of 16-bit samples.
    const QByteArray header = WavePcmHeader::make(1, quint32(sampleRate), 16, quint32(samples.size()));
    // The header goes first and is given the size in bytes: 4800 samples make 9600. A short or
    // failed write of either part gives false.
    return output->write(header) == header.size() && output->write(samples) == samples.size();
}
