#include "vireloplainpngv1.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPixmapCache>
#include <QResource>
#include <QtEndian>
#include <QVector>

#include <cstring>
#include <zlib.h>

namespace {

// Larger pictures are not the program's own: Qt's reader, with its own limits, takes them.
const quint32 kMaxSide = 0x10000;
const qint64 kMaxPixels = 16 * 1024 * 1024;

// Written as QPixmap::load writes the numbers of its key: each byte, low digit first.
template<typename T>
QString hexOf(T value)
{
    static const char digits[] = "0123456789abcdef";
    QString text;
    const auto *bytes = reinterpret_cast<const unsigned char *>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) {
        text += QLatin1Char(digits[bytes[i] & 0xf]);
        text += QLatin1Char(digits[(bytes[i] & 0xf0) >> 4]);
    }
    return text;
}

int paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = qAbs(p - a), pb = qAbs(p - b), pc = qAbs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes a row's filter in place: `above` is the row above, already restored (zeros above
// the first row), each byte taken with the one 4 bytes before it.
bool unfilter(int filter, uchar *row, const uchar *above, int bytes)
{
    switch (filter) {
    case 0:
        return true;
    case 1:
        for (int i = 4; i < bytes; ++i)
            row[i] = uchar(row[i] + row[i - 4]);
        return true;
    case 2:
        for (int i = 0; i < bytes; ++i)
            row[i] = uchar(row[i] + above[i]);
        return true;
    case 3:
        for (int i = 0; i < bytes; ++i)
            row[i] = uchar(row[i] + ((i >= 4 ? row[i - 4] : 0) + above[i]) / 2);
        return true;
    case 4:
        for (int i = 0; i < bytes; ++i)
            row[i] = uchar(row[i] + (i >= 4 ? paeth(row[i - 4], above[i], above[i - 4]) : above[i]));
        return true;
    default:
        return false;
    }
}

struct Chunks {
    quint32 width = 0;
    quint32 height = 0;
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;
    QVector<QPair<const uchar *, quint32>> data;
};

// Walks the chunks: the header first, then the resolution and the pixels' data, up to the
// end; every chunk's checksum checked, as Qt's reader checks them.
bool readChunks(const uchar *bytes, qint64 size, Chunks *chunks)
{
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    if (size < 8 || memcmp(bytes, signature, 8) != 0)
        return false;
    for (qint64 position = 8; position + 12 <= size;) {
        const quint32 length = qFromBigEndian<quint32>(bytes + position);
        if (length > quint64(size - position - 12))
            return false;
        const uchar *type = bytes + position + 4;
        const uchar *content = type + 4;
        if (crc32(0, type, length + 4) != qFromBigEndian<quint32>(content + length))
            return false;
        if (position == 8) {
            // 8 bits per sample, RGBA, deflate, the standard filters, not interlaced.
            if (memcmp(type, "IHDR", 4) != 0 || length != 13 || content[8] != 8 || content[9] != 6
                || content[10] != 0 || content[11] != 0 || content[12] != 0)
                return false;
            chunks->width = qFromBigEndian<quint32>(content);
            chunks->height = qFromBigEndian<quint32>(content + 4);
        } else if (memcmp(type, "pHYs", 4) == 0) {
            // Before the pixels' data, where Qt's reader takes it.
            if (length != 9 || !chunks->data.isEmpty())
                return false;
            // In dots per metre, as Qt keeps them; another unit gives none.
            if (content[8] == 1) {
                chunks->dotsPerMeterX = int(qMin(qFromBigEndian<quint32>(content), 0x7fffffffu));
                chunks->dotsPerMeterY = int(qMin(qFromBigEndian<quint32>(content + 4), 0x7fffffffu));
            }
        } else if (memcmp(type, "IDAT", 4) == 0) {
            if (length > 0)
                chunks->data.append(qMakePair(content, length));
        } else if (memcmp(type, "IEND", 4) == 0) {
            return !chunks->data.isEmpty();
        } else {
            return false;
        }
        position += 12 + qint64(length);
    }
    return false;
}

// Inflates the rows into the image, each row's filter byte apart and its pixels straight into
// the image's own row. The stream's two header bytes are checked and skipped: the data is
// inflated raw, the chunks' checksums standing for the stream's own.
bool inflateRows(const Chunks &chunks, QImage *image)
{
    const int rowBytes = image->width() * 4;
    const QByteArray zeros(rowBytes, '\0');
    z_stream stream {};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    uchar header[2];
    int headerBytes = 0;
    int y = 0;
    uchar filter = 0;
    bool atFilter = true;
    bool ended = false;
    bool ok = true;
    stream.next_out = &filter;
    stream.avail_out = 1;
    for (const auto &part : chunks.data) {
        const uchar *in = part.first;
        quint32 left = part.second;
        while (headerBytes < 2 && left > 0) {
            header[headerBytes++] = *in++;
            --left;
        }
        if (headerBytes == 2 && ((header[0] & 0x0f) != Z_DEFLATED || (header[0] >> 4) > 7
                                 || ((header[0] << 8) | header[1]) % 31 != 0 || (header[1] & 0x20))) {
            ok = false;
            break;
        }
        stream.next_in = const_cast<uchar *>(in);
        stream.avail_in = left;
        while (ok && !ended && stream.avail_in > 0) {
            const int status = inflate(&stream, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END) {
                ok = false;
                break;
            }
            ended = status == Z_STREAM_END;
            if (stream.avail_out > 0) {
                // The stream ended (after the last row, or inside a row: damaged), or this
                // chunk's data is all taken.
                if (ended)
                    ok = y == image->height() && atFilter;
                break;
            }
            if (y == image->height()) {
                // A byte beyond the last row.
                ok = false;
                break;
            }
            if (atFilter) {
                stream.next_out = image->scanLine(y);
                stream.avail_out = uInt(rowBytes);
                atFilter = false;
            } else {
                const uchar *above = y > 0 ? image->constScanLine(y - 1)
                                           : reinterpret_cast<const uchar *>(zeros.constData());
                ok = unfilter(filter, image->scanLine(y), above, rowBytes);
                ++y;
                // Past the last row the stream may only end: one spare byte catches any more.
                stream.next_out = &filter;
                stream.avail_out = 1;
                atFilter = true;
            }
        }
        if (!ok || ended)
            break;
    }
    inflateEnd(&stream);
    return ok && ended && y == image->height();
}

} // namespace

namespace VireloPlainPngV1 {

QImage read(const QByteArray &png, QImage::Format format)
{
    if (format != QImage::Format_ARGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return QImage();
    Chunks chunks;
    if (!readChunks(reinterpret_cast<const uchar *>(png.constData()), png.size(), &chunks))
        return QImage();
    if (chunks.width < 1 || chunks.height < 1 || chunks.width > kMaxSide || chunks.height > kMaxSide
        || qint64(chunks.width) * chunks.height > kMaxPixels)
        return QImage();
    // The PNG's byte order is that of QImage's RGBA8888: converted once at the end.
    QImage rows(int(chunks.width), int(chunks.height), QImage::Format_RGBA8888);
    if (rows.isNull() || !inflateRows(chunks, &rows))
        return QImage();
    QImage image = std::move(rows).convertToFormat(format);
    if (chunks.dotsPerMeterX > 0)
        image.setDotsPerMeterX(chunks.dotsPerMeterX);
    if (chunks.dotsPerMeterY > 0)
        image.setDotsPerMeterY(chunks.dotsPerMeterY);
    return image;
}

QImage readResource(const QString &path, QImage::Format format)
{
    if (!path.startsWith(QLatin1Char(':')))
        return QImage();
    const QResource resource(path);
    if (!resource.isValid())
        return QImage();
    return read(resource.uncompressedData(), format);
}

QString cacheKey(const QString &path)
{
    const QFileInfo info(path);
    // A pixmap made without a type is of the plain pixmap type (0).
    return QLatin1String("qt_pixmap") + info.absoluteFilePath()
        + hexOf<uint>(uint(info.lastModified().toSecsSinceEpoch())) + hexOf<quint64>(quint64(info.size()))
        + hexOf<uint>(0u);
}

QPixmap pixmap(const QString &path)
{
    const QString key = cacheKey(path);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    // A resource the program does not hold is no picture: Qt's reader would first try its name
    // with every image format's suffix.
    if (path.startsWith(QLatin1Char(':')) && !QFile::exists(path))
        return QPixmap();
    const QImage plain = readResource(path);
    if (plain.isNull())
        return QPixmap(path);
    pixmap = QPixmap::fromImage(plain);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace VireloPlainPngV1
