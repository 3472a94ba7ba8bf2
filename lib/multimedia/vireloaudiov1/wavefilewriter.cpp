/*
 * Streams PCM samples into a wave file or a memory buffer whose final length is unknown at the
 * start. open() writes a header, write() appends and counts the bytes, and close() goes back to
 * fill in the lengths from that count. Each step looks up its device by the current mode, so the
 * mode must be set before open() and left alone until close().
 */
#include "wavefilewriter.h"

#include <QtEndian>

#include "wavepcmheader.h"

namespace {

void putLe32(char *at, quint32 value) { qToLittleEndian<quint32>(value, at); }

} // namespace

// The cast picks the buffer's parent constructor; a bare nullptr would also match the one taking a
// QByteArray pointer.
WaveFileWriter::WaveFileWriter(QObject *parent)
    : QObject(parent), m_buffer(static_cast<QObject *>(nullptr))
{
}

WaveFileWriter::~WaveFileWriter()
{
    close();
}

QIODevice *WaveFileWriter::modeDevice()
{
    return m_fileMode ? static_cast<QIODevice *>(&m_file) : static_cast<QIODevice *>(&m_buffer);
}

const QIODevice *WaveFileWriter::modeDevice() const
{
    return m_fileMode ? static_cast<const QIODevice *>(&m_file) : static_cast<const QIODevice *>(&m_buffer);
}

bool WaveFileWriter::open(const QString &fileName, const QAudioFormat &format)
{
    if (m_file.isOpen())
        return false;
    // Tested before the file is opened, so a format refused here leaves an existing file
    // untouched.
    if (format.codec() != QLatin1String("audio/pcm") || format.sampleType() != QAudioFormat::SignedInt)
        return false;
    m_file.setFileName(fileName);
    if (!m_file.open(QIODevice::WriteOnly))
        return false;
    if (m_buffer.isOpen())
        return false;
    if (!m_buffer.open(QIODevice::WriteOnly))
        return false;
    m_format = format;
    return writeHeader(format);
}

bool WaveFileWriter::writeHeader(const QAudioFormat &format)
{
    if (format.byteOrder() == QAudioFormat::BigEndian || format.sampleType() != QAudioFormat::SignedInt)
        return false;
    const QByteArray header = WavePcmHeader::make(quint32(format.channelCount()), quint32(format.sampleRate()),
                                                  quint32(format.sampleSize()), quint32(m_dataLength));
    return modeDevice()->write(header) == HeaderSize;
}

bool WaveFileWriter::write(const QAudioBuffer &buffer)
{
    if (buffer.format() != m_format)
        return false;
    const qint64 written = modeDevice()->write(static_cast<const char *>(buffer.constData()), buffer.byteCount());
    // A short write still counts the bytes that went out, which keeps the patched length equal to
    // what the device took.
    if (written > 0)
        m_dataLength += written;
    return written == buffer.byteCount();
}

bool WaveFileWriter::close()
{
    QIODevice *dev = modeDevice();
    // Open for writing: once a reader has reopened the finished stream there is nothing to close.
    if (!dev->isOpen() || !dev->isWritable())
        return false;
    // Must come before the count is cleared and the device closed, as it needs both.
    const bool patched = writeDataLength();
    m_dataLength = 0;
    if (m_fileMode) {
        m_file.flush();
        m_file.close();
    } else {
        m_buffer.close();
    }
    return patched;
}

bool WaveFileWriter::writeDataLength()
{
    QIODevice *dev = modeDevice();
    if (dev->isSequential())
        return false;
    char field[4];
    if (!dev->seek(4))
        return false;
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 header bytes plus the samples,
    // so 1000 sample bytes give 1036 here and 1000 at offset 40.
    putLe32(field, quint32(m_dataLength + 36));
    if (dev->write(field, 4) != 4)
        return false;
    if (!dev->seek(40))
        return false;
    putLe32(field, quint32(m_dataLength));
    return dev->write(field, 4) == 4;
}

bool WaveFileWriter::isOpen() const
{
    return modeDevice()->isOpen();
}

QPointer<QIODevice> WaveFileWriter::device()
{
    return QPointer<QIODevice>(modeDevice());
}
