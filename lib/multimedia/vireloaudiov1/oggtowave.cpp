#include "oggtowave.h"

#include <QAudioBuffer>
#include <QAudioFormat>
#include <QDebug>
#include <QFile>

#include <cstdlib>
#include <cstring>

#include "wavefilewriter.h"

namespace VireloAudioV1 {

namespace {

// The decoded samples pass through a buffer of this size on their way to the file.
const qint64 PcmChunkBytes = 64 * 1024;
// A wave header counts its samples in 32 bits; readers that take the count as signed
// still read a file of this size.
const qint64 MaximumPcmBytes = 2000000000;

size_t readCallback(void *data, size_t size, size_t count, void *file)
{
    return std::fread(data, size, count, static_cast<FILE *>(file));
}

long tellCallback(void *file)
{
    return std::ftell(static_cast<FILE *>(file));
}

} // namespace

OggToWave::OggToWave(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<VireloAudioV1::OggToWave::OggToWave_Error>();
    qRegisterMetaType<VireloAudioV1::OggToWave::OggToWave_Error>("OggToWave_Error");
    connect(this, &OggToWave::signalOggtoWaveError, this, &OggToWave::slotHandleOggToWaveError, Qt::UniqueConnection);
}

OggToWave::~OggToWave()
{
    reset();
}

int OggToWave::seekCallback(void *file, ogg_int64_t offset, int origin)
{
    if (!file)
        return -1;
    return std::fseek(static_cast<FILE *>(file), long(offset), origin);
}

void OggToWave::closeInput()
{
    if (m_input) {
        std::fclose(m_input);
        m_input = nullptr;
    }
}

void OggToWave::releaseVorbis()
{
    if (m_vorbisFile) {
        // The stream was opened without a close function: the input is closed by us.
        if (m_vorbisOpen)
            ov_clear(m_vorbisFile);
        std::free(m_vorbisFile);
        m_vorbisFile = nullptr;
    }
    m_vorbisOpen = false;
    m_info = nullptr;
}

void OggToWave::freePcm()
{
    std::free(m_pcm);
    m_pcm = nullptr;
    m_capacity = 0;
    m_byteCount = 0;
}

void OggToWave::reset()
{
    releaseVorbis();
    closeInput();
    freePcm();
    delete m_writer;
    m_writer = nullptr;
}

bool OggToWave::fail(OggToWave_Error error)
{
    emit signalOggtoWaveError(error);
    reset();
    return false;
}

void OggToWave::slotHandleOggToWaveError(OggToWave_Error error)
{
    switch (error) {
    case Error_Open_Outfile:
        closeInput();
        break;
    case Error_Info_Channel:
        qDebug() << "Erreur channel count";
        releaseVorbis();
        break;
    case Error_Vorbis_Info:
        qDebug() << "ov_info() failed";
        releaseVorbis();
        break;
    case Error_Out_Pcm_Buffer:
    case Error_Vorbis_Data:
    case Error_Wave_Header:
    case Error_PCM_Data:
        freePcm();
        break;
    case Error_Open_Infile:
    case Error_Open_Vorbis_CallBacks:
        break;
    }
}

bool OggToWave::convert(QString input, QString output)
{
    reset();
    m_input = std::fopen(QFile::encodeName(input).constData(), "rb");
    if (!m_input)
        return fail(Error_Open_Infile);

    m_writer = new WaveFileWriter;
    m_writer->setFileMode(true);

    m_vorbisFile = static_cast<OggVorbis_File *>(std::calloc(1, sizeof(OggVorbis_File)));
    if (!m_vorbisFile)
        return fail(Error_Out_Pcm_Buffer);
    ov_callbacks callbacks;
    callbacks.read_func = readCallback;
    callbacks.seek_func = seekCallback;
    callbacks.close_func = nullptr;
    callbacks.tell_func = tellCallback;
    if (ov_open_callbacks(m_input, m_vorbisFile, nullptr, 0, callbacks) < 0)
        return fail(Error_Open_Vorbis_CallBacks);
    m_vorbisOpen = true;

    m_info = ov_info(m_vorbisFile, -1);
    if (!m_info)
        return fail(Error_Vorbis_Info);
    if (m_info->channels != 1 && m_info->channels != 2)
        return fail(Error_Info_Channel);
    const int channels = m_info->channels;
    const long rate = m_info->rate;

    // A wave header counts its samples in 32 bits: a stream that says it decodes to more
    // is refused before anything is decoded or written.
    const ogg_int64_t frames = ov_seekable(m_vorbisFile) ? ov_pcm_total(m_vorbisFile, -1) : OV_EINVAL;
    if (frames > 0 && frames > MaximumPcmBytes / (2 * channels))
        return fail(Error_Out_Pcm_Buffer);

    QAudioFormat format;
    format.setChannelCount(channels);
    format.setSampleSize(16);
    format.setSampleRate(int(rate));
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setSampleType(QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    const bool existed = QFile::exists(output);
    if (!m_writer->isOpen() && !m_writer->open(output, format)) {
        if (!existed)
            QFile::remove(output);
        return fail(Error_Wave_Header);
    }
    // Whatever goes wrong from here on, no partial wave is left behind.
    auto abandon = [&](OggToWave_Error error) {
        m_writer->close();
        QFile::remove(output);
        return fail(error);
    };

    // The samples go to the file as they are decoded, through one buffer of fixed size:
    // memory does not follow the duration of the stream.
    m_pcm = static_cast<char *>(std::malloc(size_t(PcmChunkBytes)));
    if (!m_pcm)
        return abandon(Error_Out_Pcm_Buffer);
    m_capacity = PcmChunkBytes;
    for (;;) {
        int link = 0;
        const long got = ov_read(m_vorbisFile, m_pcm, int(m_capacity), 0, 2, 1, &link);
        if (got == 0 || got == OV_EOF)
            break;
        if (got == OV_HOLE)
            continue;
        if (got < 0)
            return abandon(Error_Vorbis_Data);
        // One wave header describes the whole file: a chained link in another layout
        // cannot be written into it.
        const vorbis_info *linkInfo = ov_info(m_vorbisFile, link);
        if (!linkInfo || linkInfo->channels != channels || linkInfo->rate != rate)
            return abandon(Error_Vorbis_Data);
        // A stream whose length was not told, or told wrong, is still stopped at the bound.
        if (m_byteCount + got > MaximumPcmBytes)
            return abandon(Error_Out_Pcm_Buffer);
        bool written;
        {
            // Lent, not copied: the samples stay in the PCM buffer until the writer has them.
            const QAudioBuffer buffer(QByteArray::fromRawData(m_pcm, int(got)), format);
            written = m_writer->write(buffer);
        }
        if (!written)
            return abandon(Error_PCM_Data);
        m_byteCount += got;
    }

    if (!m_writer->close()) {
        QFile::remove(output);
        return fail(Error_PCM_Data);
    }
    reset();
    return true;
}

} // namespace VireloAudioV1
