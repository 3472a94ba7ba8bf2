#include "waveheaderreader.h"

#include <cstring>

namespace VireloAudioV1 {

namespace {

quint32 le16(const unsigned char *p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8);
}

quint32 le32(const unsigned char *p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

// The format fields the converter looks at all lie in the first 18 bytes of the chunk; a
// little more is read so that a cut extension is still seen as such.
const int FormatBytesRead = 40;
// Chunks up to this size are skipped by reading through them.
const int ReadThroughBytes = 64 * 1024;

bool readFailed(const std::ifstream &file)
{
    return file.bad() || file.fail();
}

// Bytes left between the stream's position and the end of the file, or -1 when the
// stream cannot tell.
std::streamoff remainingBytes(std::ifstream &file)
{
    const std::streampos here = file.tellg();
    if (here == std::streampos(-1))
        return -1;
    file.seekg(0, std::ios::end);
    const std::streampos end = file.tellg();
    file.seekg(here);
    if (end == std::streampos(-1) || readFailed(file))
        return -1;
    return std::streamoff(end - here);
}

} // namespace

WaveHeaderReader::WaveHeaderReader(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<VireloAudioV1::WaveHeaderReader::Status>();
    qRegisterMetaType<VireloAudioV1::WaveHeaderReader::Status>("WaveHeaderReader::Status");
    std::memset(&m_infos, 0, sizeof(m_infos));
}

WaveHeaderReader::~WaveHeaderReader() = default;

void WaveHeaderReader::slotWaveHeaderReaderReadWave(std::ifstream &file)
{
    const Status status = readWave(file);
    emit signalWaveHeaderReaderStatus(status);
}

WaveHeaderReader::Status WaveHeaderReader::readWave(std::ifstream &file)
{
    unsigned char riff[12];
    file.read(reinterpret_cast<char *>(riff), sizeof(riff));
    if (readFailed(file))
        return FileError;
    if (std::memcmp(riff, "RIFF", 4) != 0)
        return RiffHeader_ID;
    m_infos.riffSize = le32(riff + 4);
    if (std::memcmp(riff + 8, "WAVE", 4) != 0)
        return RiffHeader_Type;

    bool formatSeen = false;
    for (int chunk = 0;; ++chunk) {
        unsigned char head[8];
        file.read(reinterpret_cast<char *>(head), sizeof(head));
        if (readFailed(file))
            return FileError;
        const quint32 size = le32(head + 4);
        // An odd size is followed by one pad byte; 64 bits so that 0xffffffff does not wrap.
        const quint64 padded = quint64(size) + (size & 1u);
        m_infos.chunkSize = size;
        m_infos.paddedChunkSize = padded;
        if (chunk == 0)
            m_infos.firstChunkSize = size;

        if (std::memcmp(head, "fmt ", 4) == 0) {
            if (size < 14)
                return WaveFMT_Size;
            // A format chunk that announces more than the file holds is a cut file.
            const std::streamoff left = remainingBytes(file);
            if (left < 0 || quint64(left) < padded)
                return FileError;
            // Only the first bytes say anything the converter needs; they are read into a
            // buffer of fixed size and the rest of the chunk, however long, is stepped over.
            unsigned char body[FormatBytesRead];
            const quint64 held = qMin<quint64>(padded, sizeof(body));
            std::memset(body, 0, sizeof(body));
            file.read(reinterpret_cast<char *>(body), std::streamsize(held));
            if (readFailed(file) || quint64(file.gcount()) != held)
                return FileError;
            if (padded > held) {
                file.seekg(std::streamoff(padded - held), std::ios::cur);
                if (readFailed(file))
                    return FileError;
            }
            // Every field is read only from bytes the chunk really holds.
            auto field16 = [&](quint64 at, quint32 *value) {
                if (at + 2 > held || at + 2 > size)
                    return false;
                *value = le16(body + at);
                return true;
            };
            auto field32 = [&](quint64 at, quint32 *value) {
                if (at + 4 > held || at + 4 > size)
                    return false;
                *value = le32(body + at);
                return true;
            };
            if (!field16(0, &m_infos.audioFormat) || !field16(2, &m_infos.channelCount)
                || !field32(4, &m_infos.sampleRate) || !field32(8, &m_infos.byteRate)
                || !field16(12, &m_infos.blockAlign))
                return WaveFMT_Size;
            if (m_infos.channelCount != 2)
                return ChannelsNotSupported;
            if (m_infos.sampleRate != 44100)
                return SampleRateNotSupported;
            if (m_infos.audioFormat == 1) {
                if (!field16(14, &m_infos.bitsPerSample))
                    return PCMWaveFMT_Size;
                if (m_infos.bitsPerSample != 16)
                    return BytesPerSampleNotSupported;
            } else {
                quint32 extension = 0;
                if (size <= 17 || !field16(14, &m_infos.bitsPerSample) || !field16(16, &extension))
                    return WaveFMTExtr_Size;
                if (m_infos.bitsPerSample != 16)
                    return BytesPerSampleNotSupported;
                if (extension != 0 && quint64(size) < quint64(extension) + 18)
                    return WaveFMTExtr_Size;
            }
            formatSeen = true;
        } else if (padded <= quint64(ReadThroughBytes)) {
            // Skipping stops at the end of the file, so a last chunk that announces more
            // than remains (a stream written without its final length) still ends well.
            // A short chunk is read through: the stream's buffer serves it.
            file.ignore(std::streamsize(padded));
            if (file.bad() || (file.fail() && !file.eof()))
                return FileError;
        } else {
            // A long chunk is sought over, never read; up to the end of the file at most.
            const std::streamoff left = remainingBytes(file);
            if (left < 0)
                return FileError;
            if (quint64(left) >= padded)
                file.seekg(std::streamoff(padded), std::ios::cur);
            else
                file.seekg(0, std::ios::end);
            if (readFailed(file))
                return FileError;
        }

        if (file.eof() || file.peek() == std::char_traits<char>::eof()) {
            // Without a format chunk nothing says how the samples are laid out.
            if (!formatSeen)
                return WaveFMT_Size;
            file.close();
            return FileOK;
        }
    }
}

} // namespace VireloAudioV1
