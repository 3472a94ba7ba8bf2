/*
 * Holds a PNG reader to the results of Qt's own: a picture it gives must equal Qt's, and input it
 * does not read must yield a null image. The helpers build files from the inside out: filtered
 * rows are compressed by zlibStream, wrapped in checksummed chunks and assembled by png, so a test
 * can spoil one layer and leave the others valid. qtRead supplies the reference picture. The last
 * test compares pixmap() with QPixmap and with what is left in the shared pixmap cache.
 */
#include <QtTest>

#include <QBuffer>
#include <QColorSpace>
#include <QDirIterator>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QtEndian>

#include <zlib.h>

#include "vireloplainpngv1/vireloplainpngv1.h"

namespace {

// A chunk is a big-endian length, four type letters, the data and a CRC. The length counts the
// data alone, while the CRC covers type and data. An empty chunk such as IEND is thus 12 bytes
// long, which the tests use to find their place near the end of a file.
QByteArray chunk(const char *type, const QByteArray &data)
{
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), out.data());
    const QByteArray typed = QByteArray(type, 4) + data;
    out += typed;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))),
                          crc.data());
    return out + crc;
}

// The 13 data bytes hold the width at 0, the height at 4, the bit depth at 8, the colour type at 9
// (6 is RGBA) and interlacing at 12; the others stay zero. The whole chunk takes 25 bytes, so the
// one after it starts at 8 + 25 = 33.
QByteArray header(quint32 width, quint32 height, char colourType = 6, char interlace = 0)
{
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(width, ihdr.data());
    qToBigEndian<quint32>(height, ihdr.data() + 4);
    ihdr[8] = 8;
    ihdr[9] = colourType;
    ihdr[12] = interlace;
    return chunk("IHDR", ihdr);
}

// A 3 x 2 RGBA picture, each row with the given filter byte in front of its pixels.
QByteArray rows(char filter = 0, const QByteArray &extra = QByteArray())
{
    // A filter byte and 3 x 4 pixel bytes make 13 a row, 26 for the picture; `extra` lies past
    // what the size calls for.
    QByteArray raw;
    for (int y = 0; y < 2; ++y) {
        raw += filter;
        for (int x = 0; x < 3; ++x)
            raw += QByteArray::fromHex(y ? "10203080" : "ff0000ff");
    }
    return raw + extra;
}

// Returns the neighbour (left, above, above-left) nearest to a + b - c, ties going in that order,
// which the PNG format fixes. For 10, 20 and 12 the estimate is 18, the distances are 8, 2 and 6,
// and the result is 20.
int paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = qAbs(p - a), pb = qAbs(p - b), pc = qAbs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// A 17 x 9 picture of pseudo-random pixels (ties between neighbours included), each row
// filtered with `filter` (0 to 4), or with each filter in turn for -1.
QByteArray filteredRows(int filter)
{
    const int w = 17, h = 9, bytes = w * 4;
    QByteArray pixels(bytes * h, '\0');
    quint32 seed = 12345;
    for (int i = 0; i < pixels.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        // Gives only the seven values 0, 37, ... 222, so neighbours are often equal and the ties
        // of paeth are reached. The fixed seed makes the same picture in every run.
        pixels[i] = char((seed >> 16) % 7 * 37);
    }
    QByteArray raw;
    for (int y = 0; y < h; ++y) {
        const int f = filter < 0 ? y % 5 : filter;
        raw += char(f);
        for (int i = 0; i < bytes; ++i) {
            const int x = uchar(pixels[y * bytes + i]);
            // Neighbours come from the unfiltered pixels. Four bytes back is the same channel of
            // the pixel to the left; beyond the left or top edge a neighbour counts as zero.
            const int a = i >= 4 ? uchar(pixels[y * bytes + i - 4]) : 0;
            const int b = y > 0 ? uchar(pixels[(y - 1) * bytes + i]) : 0;
            const int c = y > 0 && i >= 4 ? uchar(pixels[(y - 1) * bytes + i - 4]) : 0;
            const int predicted = f == 1 ? a : f == 2 ? b : f == 3 ? (a + b) / 2 : f == 4 ? paeth(a, b, c) : 0;
            // The difference is kept modulo 256: 10 with a prediction of 200 gives -190, stored as
            // 66, and a reader adding 200 gets 266, which wraps to 10.
            raw += char(x - predicted);
        }
    }
    return raw;
}

QByteArray zlibStream(const QByteArray &raw)
{
    return qCompress(raw).mid(4);  // qCompress puts the length in front of the zlib stream
}

// `before` goes between the header and the pixels, where PNG wants chunks such as PLTE and gAMA.
// The default header matches the 3 x 2 picture of rows(); other pixel data needs its own.
QByteArray png(const QByteArray &idat, const QByteArray &before = QByteArray(), const QByteArray &ihdr = header(3, 2))
{
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + ihdr + before + chunk("IDAT", idat) + chunk("IEND", QByteArray());
}

QImage qtRead(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    return QImageReader(&buffer, "png").read();
}

} // namespace

class TestVireloPlainPngV1 : public QObject
{
    Q_OBJECT
private slots:
    void everyPicturePlainOrLeftToQt();
    void filtersAsQtReadsThem_data();
    void filtersAsQtReadsThem();
    void splitStreamAsQtReadsIt();
    void refusesWhatItDoesNotRead_data();
    void refusesWhatItDoesNotRead();
    void pixmapIsTheLoadedOne_data();
    void pixmapIsTheLoadedOne();
};

// Every PNG of the program's resources: read as Qt's reader reads it, or refused (and then
// read by Qt's reader); the pictures the first screens wait for are read.
void TestVireloPlainPngV1::everyPicturePlainOrLeftToQt()
{
    int read = 0;
    QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        // PNG files are told by their first bytes, since a resource name may lack a suffix, as
        // btnAide does.
        if (!data.startsWith("\x89PNG"))
            continue;
        const QImage qt = qtRead(data);
        const QImage plain = VireloPlainPngV1::readResource(path);
        // A null image is an allowed answer here; the count checked after the loop keeps a reader
        // that refuses everything from passing.
        if (plain.isNull())
            continue;
        ++read;
        QCOMPARE(plain.format(), qt.format());
        QVERIFY2(plain == qt, qPrintable(path));
        // Comparing two images does not compare their resolution, so that is checked apart.
        QCOMPARE(plain.dotsPerMeterX(), qt.dotsPerMeterX());
        QCOMPARE(plain.dotsPerMeterY(), qt.dotsPerMeterY());
        QCOMPARE(plain.colorSpace(), qt.colorSpace());
        QCOMPARE(VireloPlainPngV1::read(data, QImage::Format_ARGB32_Premultiplied),
                 qt.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    QVERIFY(read > 100);
    for (const char *path : { ":/vireloexercicev1/fonds/airedetravail", ":/vireloexercicev1/boutons/btnAide",
                              ":/virelosplashscreenv1/splashscreen" })
        QVERIFY2(!VireloPlainPngV1::readResource(QLatin1String(path)).isNull(), path);
    QVERIFY(VireloPlainPngV1::readResource(QStringLiteral(":/no/such/picture")).isNull());
}

void TestVireloPlainPngV1::filtersAsQtReadsThem_data()
{
    QTest::addColumn<int>("filter");
    QTest::newRow("none") << 0;
    QTest::newRow("sub") << 1;
    QTest::newRow("up") << 2;
    QTest::newRow("average") << 3;
    QTest::newRow("paeth") << 4;
    QTest::newRow("each in turn") << -1;
}

void TestVireloPlainPngV1::filtersAsQtReadsThem()
{
    QFETCH(int, filter);
    const QByteArray data = png(zlibStream(filteredRows(filter)), QByteArray(), header(17, 9));
    const QImage qt = qtRead(data);
    // Two null images are equal, so without this check a file that neither reader accepts would
    // pass.
    QVERIFY(!qt.isNull());
    QCOMPARE(VireloPlainPngV1::read(data), qt);
    QCOMPARE(VireloPlainPngV1::read(data, QImage::Format_ARGB32_Premultiplied),
             qt.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// The zlib stream cut after its first byte, across two chunks, and the picture Qt's own
// writer makes (its own filters, its stream in several chunks).
void TestVireloPlainPngV1::splitStreamAsQtReadsIt()
{
    const QByteArray stream = zlibStream(filteredRows(-1));
    // Only the first byte of the two-byte zlib header goes into the first IDAT chunk.
    QByteArray twoChunks = png(stream.left(1), QByteArray(), header(17, 9));
    // Stepping back over the 12 bytes of IEND puts the second IDAT chunk right behind the first.
    // The reader has to treat their data as one stream.
    twoChunks.insert(twoChunks.size() - 12, chunk("IDAT", stream.mid(1)));
    QCOMPARE(VireloPlainPngV1::read(twoChunks), qtRead(png(stream, QByteArray(), header(17, 9))));

    QImage drawn(301, 203, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 301, 203);
    gradient.setColorAt(0, QColor(255, 0, 0, 40));
    gradient.setColorAt(1, QColor(0, 80, 255, 250));
    painter.setBrush(gradient);
    painter.drawEllipse(10, 10, 280, 180);
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(QImageWriter(&buffer, "png").write(drawn));
    // PNG is lossless and ARGB32 does not premultiply its colours, so the result can be held to
    // the drawn image itself.
    QCOMPARE(VireloPlainPngV1::read(buffer.data()), drawn);
}

void TestVireloPlainPngV1::refusesWhatItDoesNotRead_data()
{
    QTest::addColumn<QByteArray>("data");
    const QByteArray good = png(zlibStream(rows()));
    // If the intact file were refused too, the refusals below would prove nothing about the faults
    // planted.
    QVERIFY(!VireloPlainPngV1::read(good).isNull());

    QByteArray badCrc = good;
    // The IDAT chunk starts at 33 and its data 8 bytes later; 2 more step over the zlib header to
    // the first compressed byte.
    badCrc[33 + 8 + 2] = char(badCrc[33 + 8 + 2] ^ 0x01);  // a byte of the stream, checksum unchanged
    QTest::newRow("checksum") << badCrc;
    // Cuts the 12 bytes of IEND, the 4 of the IDAT checksum and the last 4 of the stream.
    QTest::newRow("truncated file") << good.left(good.size() - 20);
    // Of the 26 bytes needed, 14 leave the first row whole and the second with nothing but its
    // filter byte.
    QTest::newRow("stream short of a row") << png(zlibStream(rows().left(14)));
    QTest::newRow("byte past the last row") << png(zlibStream(rows(0, "x")));
    QTest::newRow("unknown filter") << png(zlibStream(rows(5)));
    // The first two bytes are a valid zlib header; the 0xff after them names a block type that
    // deflate reserves, so it is the decompression that fails.
    QTest::newRow("not a zlib stream") << png(QByteArray("\x78\x9c") + QByteArray(20, '\xff'));
    QByteArray dictionary = zlibStream(rows());
    // The two header bytes read as one number must divide by 31: 0x78bb is 30907, or 31 x 997. The
    // dictionary flag is therefore the only thing wrong with the header.
    dictionary[1] = char(0xbb);  // FDICT set, the check bits still right
    QTest::newRow("preset dictionary") << png(dictionary);
    QTest::newRow("palette") << png(zlibStream(rows()), chunk("PLTE", QByteArray(3, '\0')), header(3, 2, 3));
    QTest::newRow("interlaced") << png(zlibStream(rows()), QByteArray(), header(3, 2, 6, 1));
    // The length is given because the data holds a zero byte, at which a plain C string would end.
    QTest::newRow("text") << png(zlibStream(rows()), chunk("tEXt", QByteArray("Title\0chat", 10)));
    QTest::newRow("colour profile") << png(zlibStream(rows()), chunk("gAMA", QByteArray::fromHex("0000b18f")));
    // insert() changes the array it is called on, hence the copy. The chunk lands between IDAT and
    // IEND, though PNG wants it ahead of the pixels.
    QTest::newRow("resolution after the pixels")
            << QByteArray(good).insert(good.size() - 12, chunk("pHYs", QByteArray::fromHex("00000ec400000ec401")));
    // Four bytes a pixel would make 19.6 billion bytes, more than 32 bits can count, against the
    // 26 in the stream.
    QTest::newRow("huge size claimed") << png(zlibStream(rows()), QByteArray(), header(70000, 70000));
    QTest::newRow("no end") << good.left(good.size() - 12);
    QTest::newRow("not a PNG") << QByteArray("GIF89a");
    QTest::newRow("empty") << QByteArray();
}

void TestVireloPlainPngV1::refusesWhatItDoesNotRead()
{
    QFETCH(QByteArray, data);
    QVERIFY(VireloPlainPngV1::read(data).isNull());
    QVERIFY(VireloPlainPngV1::read(data, QImage::Format_ARGB32_Premultiplied).isNull());
}

void TestVireloPlainPngV1::pixmapIsTheLoadedOne_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("plain resource without a suffix") << QStringLiteral(":/vireloexercicev1/boutons/btnAide");
    QTest::newRow("resource with a suffix") << QStringLiteral(":/controlaudio/play.png");
    QTest::newRow("missing resource") << QStringLiteral(":/no/such/picture");
    // A picture on disk: never read by this reader, loaded by Qt's.
    static QTemporaryDir dir;
    // The directory is static because the rows run after this function returns, when a local one
    // would already have been removed with its files.
    const QString file = dir.filePath(QStringLiteral("rouge.png"));
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(file));
    QTest::newRow("file") << file;
    QTest::newRow("not a picture") << QFINDTESTDATA("tst_vireloplainpngv1.cpp");
}

// As QPixmap(path) gives the picture, and left in the pixmap cache where that load looks for it.
void TestVireloPlainPngV1::pixmapIsTheLoadedOne()
{
    QFETCH(QString, path);
    // Emptied before each of the two loads, so that the expected picture is Qt's own and pixmap()
    // cannot simply find that one in the cache.
    QPixmapCache::clear();
    const QImage expected = QPixmap(path).toImage();
    QPixmapCache::clear();
    const QPixmap pixmap = VireloPlainPngV1::pixmap(path);
    QCOMPARE(pixmap.isNull(), expected.isNull());
    QCOMPARE(pixmap.toImage(), expected);
    if (!expected.isNull()) {
        QPixmap cached;
        QVERIFY(QPixmapCache::find(VireloPlainPngV1::cacheKey(path), &cached));
        // Equal cache keys mean the same pixmap data, not just equal pixels. The next check shows
        // that Qt's own load looks under the key that cacheKey(path) gives.
        QCOMPARE(cached.cacheKey(), pixmap.cacheKey());
        QCOMPARE(QPixmap(path).cacheKey(), pixmap.cacheKey());
    }
}

QTEST_MAIN(TestVireloPlainPngV1)
#include "tst_vireloplainpngv1.moc"
