// The wave header reader on a file holding the input.
#include "fuzzsupport.h"

#include <fstream>

#include "vireloaudiov1/waveheaderreader.h"

VIRELO_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzSupport::writeInput(QStringLiteral("input.wav"), data, size);
    // Opened in binary mode so that the reader gets the input's bytes unchanged on a platform that
    // translates line ends.
    std::ifstream stream(QFile::encodeName(path).constData(), std::ios::in | std::ios::binary);
    VireloAudioV1::WaveHeaderReader reader;
    int outcomes = 0;
    QObject::connect(&reader, &VireloAudioV1::WaveHeaderReader::signalWaveHeaderReaderStatus,
                     [&outcomes](VireloAudioV1::WaveHeaderReader::Status) { ++outcomes; });
    // The lambda runs inside the emitting call, so the count is final on return; no status, or a
    // second one, aborts.
    reader.slotWaveHeaderReaderReadWave(stream);
    if (outcomes != 1)
        std::abort();
    return 0;
}
