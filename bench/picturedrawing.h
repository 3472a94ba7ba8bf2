#ifndef PICTUREDRAWING_H
#define PICTUREDRAWING_H

// What the programs that redraw the committed pictures share: where the pictures go, the
// program's palette and font, a transparent canvas, one set of render hints and the star.
// Each program draws its own pictures; the same helpers keep their looks alike.
#include <QColor>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QtEndian>
#include <QtMath>
#include <cstdio>
#include <zlib.h>

// The folder the relative paths given to savePicture() are under, set by main() from its
// argument.
inline QString g_pictureFolder;

// The family every caption is drawn in; a program that loads the font file itself puts the
// family it registered here.
inline QString g_fontFamily = QStringLiteral("Andika");

inline const QColor kEncre(0x1f, 0x2c, 0x4e);   // the program's navy
inline const QColor kBrique(0x8c, 0x2f, 0x12);  // dark warm outline
inline const QColor kOrange(0xe8, 0x57, 0x2a);
inline const QColor kCreme(0xff, 0xf4, 0xd6);
inline const QColor kSoleil(0xff, 0xc9, 0x3c);

// One PNG chunk: length, type, data and the CRC of type and data.
inline void appendPngChunk(QByteArray &png, const char *type, const QByteArray &data)
{
    uchar word[4];
    qToBigEndian<quint32>(quint32(data.size()), word);
    png.append(reinterpret_cast<const char *>(word), 4);
    const QByteArray typed = QByteArray(type, 4) + data;
    png.append(typed);
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))), word);
    png.append(reinterpret_cast<const char *>(word), 4);
}

// The picture as an 8-bit RGBA (RGB when it has no alpha channel) PNG whose rows are stored
// unfiltered and deflated at the highest level. The program decodes these pictures while its
// first frame waits for them: drawn pictures (flat colours, long runs) come out smaller this
// way than with the per-row filters a general PNG writer picks, and inflate in about half the
// time, since the reader has no filter to undo.
inline QByteArray unfilteredPng(const QImage &image)
{
    const bool alpha = image.hasAlphaChannel();
    const QImage pixels = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int rowBytes = pixels.width() * (alpha ? 4 : 3);
    QByteArray rows;
    rows.reserve((rowBytes + 1) * pixels.height());
    for (int y = 0; y < pixels.height(); ++y) {
        rows.append('\0');  // filter type None
        rows.append(reinterpret_cast<const char *>(pixels.constScanLine(y)), rowBytes);
    }
    QByteArray deflated(int(compressBound(uLong(rows.size()))), Qt::Uninitialized);
    z_stream stream {};
    if (deflateInit2(&stream, 9, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    stream.next_in = reinterpret_cast<Bytef *>(rows.data());
    stream.avail_in = uInt(rows.size());
    stream.next_out = reinterpret_cast<Bytef *>(deflated.data());
    stream.avail_out = uInt(deflated.size());
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    deflated.resize(int(stream.total_out));
    deflateEnd(&stream);
    if (!done)
        return QByteArray();

    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(pixels.width()), header.data());
    qToBigEndian<quint32>(quint32(pixels.height()), header.data() + 4);
    header[8] = 8;                // bits per sample
    header[9] = alpha ? 6 : 2;    // RGBA or RGB; compression, filter method, interlace: 0
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendPngChunk(png, "IHDR", header);
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        QByteArray resolution(9, '\0');
        qToBigEndian<quint32>(quint32(image.dotsPerMeterX()), resolution.data());
        qToBigEndian<quint32>(quint32(image.dotsPerMeterY()), resolution.data() + 4);
        resolution[8] = 1;        // per metre
        appendPngChunk(png, "pHYs", resolution);
    }
    appendPngChunk(png, "IDAT", deflated);
    appendPngChunk(png, "IEND", QByteArray());
    return png;
}

// Writes the image at g_pictureFolder/relative, making the folders on the way; says on
// stderr what it could not write. PNG pictures are written unfiltered (unfilteredPng).
inline bool savePicture(const QImage &image, const QString &relative, const char *format = "PNG",
                        int quality = -1)
{
    const QString path = g_pictureFolder + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    bool written = false;
    if (qstrcmp(format, "PNG") == 0) {
        const QByteArray png = unfilteredPng(image);
        QFile file(path);
        written = !png.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(png) == png.size();
    } else {
        written = image.save(path, format, quality);
    }
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A fully transparent picture of w x h pixels.
inline QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Smooth edges, text and scaled pictures.
inline void painterOn(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The caption font at a pixel size, bold unless told otherwise.
inline QFont police(int pixels, bool bold = true)
{
    QFont f(g_fontFamily);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// A five-pointed star standing on two points, its inner corners at 0.45 of its radius.
inline QPainterPath etoile(QPointF centre, double rayon)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = (i % 2) ? rayon * 0.45 : rayon;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

#endif // PICTUREDRAWING_H
