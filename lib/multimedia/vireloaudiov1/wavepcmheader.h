#ifndef WAVEPCMHEADER_H
#define WAVEPCMHEADER_H

#include <QByteArray>
#include <QtGlobal>

namespace WavePcmHeader {

// The 44 bytes that open a linear PCM wave file ("RIFF", "WAVE", a 16-byte "fmt " chunk, then
// the "data" chunk header), little-endian, for that many bytes of samples.
QByteArray make(quint32 channels, quint32 sampleRate, quint32 bitsPerSample, quint32 dataLength);

} // namespace WavePcmHeader

#endif // WAVEPCMHEADER_H
