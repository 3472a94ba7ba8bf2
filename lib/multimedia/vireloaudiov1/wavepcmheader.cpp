#include "wavepcmheader.h"

#include <QtEndian>

#include <cstring>

namespace {

void putLe32(char *at, quint32 value) { qToLittleEndian<quint32>(value, at); }
void putLe16(char *at, quint16 value) { qToLittleEndian<quint16>(value, at); }

} // namespace

namespace WavePcmHeader {

QByteArray make(quint32 channels, quint32 sampleRate, quint32 bitsPerSample, quint32 dataLength)
{
    // Written into a fixed array, then copied: the compiler cannot follow a QByteArray's
    // buffer and took the writes for overflows.
    char header[44] = {};
    std::memcpy(header, "RIFF", 4);
    putLe32(header + 4, dataLength + 36);
    std::memcpy(header + 8, "WAVE", 4);
    std::memcpy(header + 12, "fmt ", 4);
    putLe32(header + 16, 16);
    putLe16(header + 20, 1); // linear PCM
    putLe16(header + 22, quint16(channels));
    putLe32(header + 24, sampleRate);
    putLe32(header + 28, sampleRate * channels * bitsPerSample / 8);
    putLe16(header + 32, quint16(channels * bitsPerSample / 8));
    putLe16(header + 34, quint16(bitsPerSample));
    std::memcpy(header + 36, "data", 4);
    putLe32(header + 40, dataLength);
    return QByteArray(header, int(sizeof header));
}

} // namespace WavePcmHeader
