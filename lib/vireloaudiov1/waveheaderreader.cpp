#include "waveheaderreader.h"

#include <cstring>
#include <limits>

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
        m_infos.paddedChunkSize = quint32(padded);
        if (chunk == 0)
            m_infos.firstChunkSize = size;

        if (std::memcmp(head, "fmt ", 4) == 0) {
            if (size < 14)
                return WaveFMT_Size;
            // A format chunk that announces more than the file holds is a cut file: refuse
            // it before reserving room for its body.
            const std::streamoff left = remainingBytes(file);
            if (left < 0 || quint64(left) < padded)
                return FileError;
            QByteArray body(int(padded), '\0');
            file.read(body.data(), body.size());
            if (readFailed(file))
                return FileError;
            const unsigned char *b = reinterpret_cast<const unsigned char *>(body.constData());
            m_infos.audioFormat = le16(b);
            m_infos.channelCount = le16(b + 2);
            m_infos.sampleRate = le32(b + 4);
            m_infos.byteRate = le32(b + 8);
            m_infos.blockAlign = le16(b + 12);
            if (m_infos.channelCount != 2)
                return ChannelsNotSupported;
            if (m_infos.sampleRate != 44100)
                return SampleRateNotSupported;
            if (m_infos.audioFormat == 1) {
                if (size < 16)
                    return PCMWaveFMT_Size;
                m_infos.bitsPerSample = le16(b + 14);
                if (m_infos.bitsPerSample != 16)
                    return BytesPerSampleNotSupported;
            } else {
                if (size <= 17)
                    return WaveFMTExtr_Size;
                m_infos.bitsPerSample = le16(b + 14);
                if (m_infos.bitsPerSample != 16)
                    return BytesPerSampleNotSupported;
                const quint32 extension = le16(b + 16);
                if (extension != 0 && size < extension + 18)
                    return WaveFMTExtr_Size;
            }
            formatSeen = true;
        } else {
            // Skipping stops at the end of the file, so a last chunk that announces more
            // than remains (a stream written without its final length) still ends well.
            quint64 toSkip = padded;
            while (toSkip > 0 && !file.eof()) {
                const std::streamsize step = std::streamsize(
                    qMin<quint64>(toSkip, quint64(std::numeric_limits<int>::max())));
                file.ignore(step);
                toSkip -= quint64(step);
            }
            if (file.bad() || (file.fail() && !file.eof()))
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
