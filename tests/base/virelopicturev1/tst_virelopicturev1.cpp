/*
 * Checks how pictures are decoded from a file and from bytes: oversized or malformed input must be
 * refused or drawn small without a large rise in memory, ordinary input must come out within the
 * requested bounds, and an SVG must not open the files it names. The helpers encode a small image
 * with Qt and then patch its header to claim a huge size, so the bytes stay few while the claim is
 * large.
 */
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "testsupport.h"
#include "virelopicturev1/virelopicturev1.h"

namespace {

quint32 crc32(const QByteArray &data)
{
    // The bitwise CRC-32 that PNG uses: start from all ones, feed each byte into the low end,
    // shift right eight times, invert at the end.
    quint32 crc = 0xffffffffu;
    for (char c : data) {
        crc ^= quint8(c);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(QByteArray &bytes, int at, quint32 value, int width)
{
    // Most significant byte first: 46000 is 0xB3B0, so a width of 4 writes 00 00 B3 B0. The bytes
    // are overwritten in place, so at + width must lie within the array.
    for (int i = 0; i < width; ++i)
        bytes[at + i] = char((value >> (8 * (width - 1 - i))) & 0xff);
}

QByteArray encoded(const char *format, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A tiny JPEG whose frame header claims 23000 x 23000 pixels.
QByteArray jpegBomb()
{
    QByteArray bytes = encoded("JPG", QSize(8, 8));
    // The marker is followed by two length bytes and one precision byte, which puts the height 5
    // bytes after its start and the width 7.
    const int sof = bytes.indexOf(QByteArray("\xff\xc0", 2));
    putBigEndian(bytes, sof + 5, 23000, 2);
    putBigEndian(bytes, sof + 7, 23000, 2);
    return bytes;
}

// A PNG whose header claims 46000 x 46000 pixels, its checksum made right.
QByteArray pngBomb()
{
    QByteArray bytes = encoded("PNG", QSize(8, 8));
    // After 8 signature bytes, 4 of length and 4 of type, the width stands at 16 and the height at
    // 20.
    putBigEndian(bytes, 16, 46000, 4);
    putBigEndian(bytes, 20, 46000, 4);
    // The checksum covers the type and the 13 data bytes, 17 from offset 12, and so is stored at
    // 29. Left stale, it could be the reason for the refusal instead of the size.
    putBigEndian(bytes, 29, crc32(bytes.mid(12, 17)), 4);
    return bytes;
}

} // namespace

class TestVireloPictureV1 : public QObject
{
    Q_OBJECT

private slots:
    void hostilePicturesCostLittle_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("shown"); // decoded (small) rather than refused
        QTest::newRow("JPEG of 23000 x 23000 in a few bytes") << jpegBomb() << false;
        QTest::newRow("PNG declaring 46000 x 46000") << pngBomb() << false;
        // An SVG's size is only a coordinate space, so it can be drawn straight at the small
        // bounds, however large it says it is.
        QTest::newRow("SVG of 23000 x 23000")
            << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"23000\" height=\"23000\">"
                          "<rect width=\"23000\" height=\"23000\" fill=\"blue\"/></svg>")
            << true;
        QTest::newRow("SVG with a DTD") << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY a \"aaaa\">]>"
                                                      "<svg xmlns=\"http://www.w3.org/2000/svg\">&a;</svg>")
                                        << false;
        QTest::newRow("not a picture") << QByteArray("#!/bin/sh\necho\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void hostilePicturesCostLittle()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, shown);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("picture")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // VmHWM is the peak resident size, which does not fall when memory is freed, so a big
        // buffer filled and released between the two readings still shows.
        const qint64 before = TestSupport::processStatusKiB("VmHWM:");
        const QImage fromFile = VireloPictureV1::read(file.fileName(), QSize(130, 130));
        const QImage fromData = VireloPictureV1::readData(bytes, QSize(130, 130));
        const qint64 after = TestSupport::processStatusKiB("VmHWM:");
        QCOMPARE(!fromFile.isNull(), shown);
        QCOMPARE(!fromData.isNull(), shown);
        if (shown) {
            QVERIFY(fromFile.width() <= 130 && fromFile.height() <= 130);
            QCOMPARE(fromData.size(), fromFile.size());
        }
        // Skipped when either figure is not positive. 23000 x 23000 pixels of four bytes would
        // take about 2 GiB, far over this limit of 100 MiB.
        if (before > 0 && after > 0)
            QVERIFY2(after - before < 100 * 1024, qPrintable(QStringLiteral("%1 KiB more").arg(after - before)));
    }

    void ordinaryPicturesReadAtTheShownSize()
    {
        // 400 x 200 has to shrink by 4 to fit a width of 100, which gives a height of 50.
        const QImage image = VireloPictureV1::readData(encoded("PNG", QSize(400, 200)), QSize(100, 100));
        QCOMPARE(image.size(), QSize(100, 50));
        // Never enlarged beyond its own size; filled when asked.
        QCOMPARE(VireloPictureV1::readData(encoded("PNG", QSize(40, 20)), QSize(100, 100)).size(), QSize(40, 20));
        QCOMPARE(VireloPictureV1::readData(encoded("JPG", QSize(400, 200)), QSize(100, 100), Qt::IgnoreAspectRatio).size(),
                 QSize(100, 100));
        QVERIFY(!VireloPictureV1::pixmap(VireloPictureV1::missingPicturePath()).isNull());
        // A picture within the bounds reads exactly as Qt reads it.
        const QString avatar = TestSupport::sourcePath("tools/localplatform/avatars/eleve.png");
        QFile file(avatar);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Images in different formats compare unequal, so both are converted first and only the
        // pixels count.
        QCOMPARE(VireloPictureV1::readData(file.readAll()).convertToFormat(QImage::Format_ARGB32),
                 QImage(avatar).convertToFormat(QImage::Format_ARGB32));
    }

    // An SVG that names a file outside itself is drawn without it: the file is never opened.
    // The file is a FIFO: opening it for reading would release the writer waiting on it.
    void svgNeverOpensWhatItNames()
    {
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("outside.png"));
        QCOMPARE(::mkfifo(QFile::encodeName(marker).constData(), 0600), 0);
        std::atomic<bool> opened { false };
        // Opening a FIFO for writing blocks until a reader opens it, so the flag stays false as
        // long as nobody reads the marker.
        std::thread writer([&] {
            const int fd = ::open(QFile::encodeName(marker).constData(), O_WRONLY);
            opened = true;
            if (fd >= 0)
                ::close(fd);
        });
        // A picture held inside the SVG must survive the screening, so dropping every image
        // element would not pass.
        const QByteArray inlinePng = encoded("PNG", QSize(4, 4)).toBase64();
        const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\""
                               " width=\"100\" height=\"100\">"
                               "<image x=\"0\" y=\"0\" width=\"50\" height=\"50\" xlink:href=\"" + QFile::encodeName(marker) + "\"/>"
                               "<image x=\"0\" y=\"0\" width=\"50\" height=\"50\" href=\"file://" + QFile::encodeName(marker) + "\"/>"
                               "<image x=\"50\" y=\"50\" width=\"50\" height=\"50\" xlink:href=\"data:image/png;base64,"
                               + inlinePng + "\"/></svg>";
        QFile file(dir.filePath(QStringLiteral("drawing.svg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(svg);
        file.close();
        const QImage image = VireloPictureV1::read(file.fileName(), QSize(100, 100));
        const QImage again = VireloPictureV1::readData(svg, QSize(100, 100));
        const QByteArray screened = VireloPictureV1::screenSvg(svg);
        // Copied before the FIFO is opened below, because that open lets the writer set the flag
        // in any case.
        const bool wasOpened = opened;
        // Release the writer ourselves.
        const int fd = ::open(QFile::encodeName(marker).constData(), O_RDONLY);
        writer.join();
        ::close(fd);
        // The results are checked only after the join: a failing QVERIFY returns at once, and
        // destroying a std::thread that is still joinable terminates the program.
        QVERIFY(!wasOpened);
        QVERIFY(!image.isNull());
        QVERIFY(!again.isNull());
        QVERIFY(!screened.contains("outside.png"));
        QVERIFY(screened.contains("data:image/png"));
    }
};

QTEST_MAIN(TestVireloPictureV1)
#include "tst_virelopicturev1.moc"
