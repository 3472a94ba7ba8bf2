/*
 * Encodes the samples of a wave file into Ogg/Vorbis with libvorbis and libogg. setFiles and
 * setTags come before start, since run reads what they store. run checks the header again, finds
 * the data chunk, writes the Vorbis headers, then feeds the samples in blocks and writes pages as
 * they fill. Progress and one final status leave as signals. A complete encode deletes the input;
 * one that breaks off while encoding deletes the output instead.
 */
#include "wavetooggthread.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>

#include <vorbis/vorbisenc.h>

namespace VireloAudioV1 {

namespace {

// Widening each byte before the shift keeps p[3] << 24 out of a signed int's sign bit. Bytes 10 B1
// 02 00 give 0x0002B110, or 176,400.
quint32 le32(const unsigned char *p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

bool writePage(FILE *out, const ogg_page &page)
{
    return std::fwrite(page.header, 1, size_t(page.header_len), out) == size_t(page.header_len)
        && std::fwrite(page.body, 1, size_t(page.body_len), out) == size_t(page.body_len);
}

} // namespace

WaveToOggThread::WaveToOggThread()
    : QThread(nullptr)
{
    std::memset(m_buffer, 0, sizeof(m_buffer));
}

WaveToOggThread::~WaveToOggThread() = default;

void WaveToOggThread::setFiles(const QString &input, const QString &output)
{
    m_input = input;
    m_output = output;
}

void WaveToOggThread::setTags(const QString &title, const QString &encoder, const QString &version,
                              const QString &album, const QString &trackNumber,
                              const QString &artist, const QString &performer,
                              const QString &copyright, const QString &licence,
                              const QString &organization, const QString &description,
                              const QString &genre, const QString &date, const QString &location,
                              const QString &contact, const QString &isrc)
{
    // The braces fill VorbisTags by position and its members are all QString, so a changed member
    // order would still compile and silently swap tags.
    setTags(VorbisTags { title, encoder, version, album, trackNumber, artist, performer, copyright,
                         licence, organization, description, genre, date, location, contact,
                         isrc });
}

// Each way out emits exactly one status; the early ones close the files they opened and leave the
// input in place.
void WaveToOggThread::run()
{
    const QByteArray inputName = QFile::encodeName(m_input);
    const QByteArray outputName = QFile::encodeName(m_output);

    FILE *in = std::fopen(inputName.constData(), "r");
    if (!in) {
        qDebug() << "NULL";
        emit signalWaveToOggThreadStatus(WaveToOgg::FileToConvertNotOpenable,
                                         WaveHeaderReader::FileError, m_input);
        return;
    }

    // The samples are laid out as the header says only for the one format the encoder is
    // set up for; anything else would be encoded as noise and the input then deleted.
    WaveHeaderReader::Status headerStatus = WaveHeaderReader::FileError;
    {
        WaveHeaderReader reader;
        // The lambda is called directly during the read, so headerStatus is set before the check
        // below.
        connect(&reader, &WaveHeaderReader::signalWaveHeaderReaderStatus,
                [&headerStatus](WaveHeaderReader::Status status) { headerStatus = status; });
        std::ifstream stream(inputName.constData(), std::ios::in | std::ios::binary);
        reader.slotWaveHeaderReaderReadWave(stream);
    }
    if (headerStatus != WaveHeaderReader::FileOK) {
        std::fclose(in);
        emit signalWaveToOggThreadStatus(WaveToOgg::EncoderNotAvailable, headerStatus, m_input);
        return;
    }

    const qint64 inputSize = QFileInfo(m_input).size();

    // Header scan: walk the chunks up to "data", so that only the samples are encoded.
    qint64 dataSize = -1;
    unsigned char head[12];
    if (std::fread(head, 1, 12, in) == 12) {
        // At most 30 chunks are looked at, so the percentage here tops out at 29 / 80 * 100 =
        // 36.25, under the 40 sent after encoder setup.
        for (int pass = 0; pass < 30 && !std::feof(in) && !std::ferror(in); ++pass) {
            emit signalWaveToOggThreadProcessPercent(float(pass) / 80.0f * 100.0f);
            if (std::fread(head, 1, 8, in) != 8)
                break;
            const quint32 size = le32(head + 4);
            if (std::memcmp(head, "data", 4) == 0) {
                // Here is the offset of the first sample. In a 1,044-byte file with samples from
                // 44 and a stated size of 0xffffffff, dataSize becomes 1,000.
                const long here = std::ftell(in);
                // A stream written without its final length announces more than it holds.
                dataSize = here < 0 ? qint64(size) : qMin<qint64>(size, inputSize - here);
                break;
            }
            // Chunks are padded to an even length and the size leaves the pad byte out: 25 stated
            // bytes are skipped as 26.
            if (std::fseek(in, long(size) + long(size & 1u), SEEK_CUR) != 0)
                break;
        }
    }
    if (dataSize < 0) {
        std::fclose(in);
        emit signalWaveToOggThreadStatus(WaveToOgg::EncoderNotAvailable,
                                         WaveHeaderReader::FileError, m_input);
        return;
    }

    // The old output goes only after the input has been accepted and its samples found.
    if (QFile::exists(m_output))
        QFile::remove(m_output);
    FILE *out = std::fopen(outputName.constData(), "wb");
    if (!out) {
        std::fclose(in);
        emit signalWaveToOggThreadStatus(WaveToOgg::FileToWriteNotOpenable,
                                         WaveHeaderReader::FileError, m_output);
        return;
    }

    vorbis_info info;
    vorbis_info_init(&info);
    // Channels and rate are fixed to what the header check accepts; 0.1 is the VBR quality, on
    // libvorbis's scale of -0.1 to 1.0.
    const int setUp = vorbis_encode_init_vbr(&info, 2, 44100, 0.1f);
    emit signalWaveToOggThreadProcessPercent(40.0f);
    if (setUp != 0) {
        vorbis_info_clear(&info);
        std::fclose(out);
        std::fclose(in);
        QFile::remove(m_output);
        emit signalWaveToOggThreadStatus(WaveToOgg::ChoosenFormatNotSupported,
                                         WaveHeaderReader::FileError, QString());
        return;
    }

    vorbis_comment comments;
    vorbis_comment_init(&comments);
    const QPair<const char *, QString> tags[] = {
        { "ENCODER", m_tags.encoder },     { "TITLE", m_tags.title },
        { "VERSION", m_tags.version },     { "ALBUM", m_tags.album },
        { "TRACKNUMBER", m_tags.trackNumber }, { "ARTIST", m_tags.artist },
        { "PERFORMER", m_tags.performer }, { "COPYRIGHT", m_tags.copyright },
        { "LICENCE", m_tags.licence },     { "ORGANIZATION", m_tags.organization },
        { "DESCRIPTION", m_tags.description }, { "GENRE", m_tags.genre },
        { "DATE", m_tags.date },           { "LOCATION", m_tags.location },
        { "CONTACT", m_tags.contact },     { "ISRC", m_tags.isrc },
    };
    // An unset tag is still written, with an empty value. The temporary UTF-8 bytes need only last
    // for the call, as libvorbis copies them.
    for (const auto &tag : tags) {
        // Vorbis comments are UTF-8 whatever the locale.
        vorbis_comment_add_tag(&comments, tag.first, tag.second.toUtf8().constData());
    }

    // dsp points to info and block to dsp, so the clearing at the end runs in the opposite order.
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    std::srand(unsigned(std::time(nullptr)));
    ogg_stream_state stream;
    ogg_stream_init(&stream, std::rand());
    emit signalWaveToOggThreadProcessPercent(50.0f);

    bool written = true;
    {
        ogg_packet identification, commentPacket, codebooks;
        vorbis_analysis_headerout(&dsp, &comments, &identification, &commentPacket, &codebooks);
        ogg_stream_packetin(&stream, &identification);
        ogg_stream_packetin(&stream, &commentPacket);
        ogg_stream_packetin(&stream, &codebooks);
        ogg_page page;
        // Flushing forces out part-filled pages, so the audio starts on a fresh page, as Vorbis in
        // Ogg requires. One failed write keeps written false whatever follows.
        while (ogg_stream_flush(&stream, &page) != 0)
            written = writePage(out, page) && written;
    }
    emit signalWaveToOggThreadProcessPercent(60.0f);

    const int blockBytes = 4096;
    qint64 remaining = dataSize;
    qint64 total = 0;
    int carried = 0;
    bool ended = false;
    bool endOfStream = false;
    while (!endOfStream && written) {
        // carried is the 0 to 3 bytes of a split frame at the front of the buffer. Subtracting it
        // keeps a block within 4,096 bytes, or the 1,024 frames asked of vorbis_analysis_buffer;
        // remaining keeps later chunks out of the audio.
        size_t wanted = size_t(qMin<qint64>(blockBytes - carried, remaining));
        size_t got = wanted > 0 ? std::fread(m_buffer + carried, 1, wanted, in) : 0;
        remaining -= qint64(got);
        if (got == 0) {
            // The first empty read passes libvorbis a count of 0, which makes it mark the last
            // packet. A second one with no end page seen leaves endOfStream false, so the run
            // counts as failed.
            if (ended)
                break;
            // No more samples (an incomplete last frame is dropped).
            vorbis_analysis_wrote(&dsp, 0);
            ended = true;
        } else {
            total += qint64(got);
            emit signalWaveToOggThreadProcessPercent(
                dataSize > 0 ? float(total * 100 / dataSize) : 100.0f);
            const int bytes = carried + int(got);
            const int frames = bytes / 4;
            if (frames > 0) {
                float **channels = vorbis_analysis_buffer(&dsp, 1024);
                const unsigned char *b = reinterpret_cast<const unsigned char *>(m_buffer);
                for (int i = 0; i < frames; ++i) {
                    // Samples are little-endian, left before right. Bytes 00 80 give -32768, hence
                    // -1.0; FF 7F give 32767, just under 1.0.
                    const qint16 left = qint16(quint16(b[4 * i]) | (quint16(b[4 * i + 1]) << 8));
                    const qint16 right =
                        qint16(quint16(b[4 * i + 2]) | (quint16(b[4 * i + 3]) << 8));
                    channels[0][i] = float(left) / 32768.0f;
                    channels[1][i] = float(right) / 32768.0f;
                }
                vorbis_analysis_wrote(&dsp, frames);
            }
            // A read can end inside a 4-byte frame: 4,095 bytes make 1,023 frames and carry 3 over
            // to the next pass.
            carried = bytes - frames * 4;
            if (carried > 0)
                std::memmove(m_buffer, m_buffer + frames * 4, size_t(carried));
        }

        // Blocks come out only once enough samples are buffered, so this may run several times or
        // not at all. The null packet leaves the output to the bitrate calls.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                ogg_page page;
                while (!endOfStream && ogg_stream_pageout(&stream, &page) != 0) {
                    written = writePage(out, page) && written;
                    if (ogg_page_eos(&page))
                        endOfStream = true;
                }
            }
        }
    }

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comments);
    vorbis_info_clear(&info);
    emit signalWaveToOggThreadProcessPercent(100.0f);

    // The input goes only once the whole Ogg file is safely on disk.
    const bool flushed = std::fflush(out) == 0;
    const bool outputClosed = std::fclose(out) == 0;
    // The error flag must be read before fclose ends the life of in. Closing outside the condition
    // below means both files are closed whatever failed.
    const bool readFailed = std::ferror(in) != 0;
    const bool inputClosed = std::fclose(in) == 0;
    if (written && endOfStream && flushed && outputClosed && !readFailed && inputClosed) {
        QFile::remove(m_input);
        emit signalWaveToOggThreadStatus(WaveToOgg::ProcessOK, WaveHeaderReader::FileOK, m_output);
    } else {
        QFile::remove(m_output);
        emit signalWaveToOggThreadStatus(WaveToOgg::ProcessError, WaveHeaderReader::FileError,
                                         m_output);
    }
    qDebug() << "Finish";
}

} // namespace VireloAudioV1
