#include <QtTest>

#include <zlib.h>

#include "virelolibraryv1/virelolibraryv1.h"

// A library loaded by name at its first use: its functions found and called, and what a
// missing library or a missing name leaves to say.
class TestVireloLibraryV1 : public QObject
{
    Q_OBJECT
private slots:
    void functionsFoundAndCalled();
    void missingLibraryOrName();
};

void TestVireloLibraryV1::functionsFoundAndCalled()
{
    VireloLibraryV1 library("libz.so.1", "zlib");
    decltype(&zlibVersion) version = nullptr;
    decltype(&crc32) checksum = nullptr;
    library.resolve("zlibVersion", &version);
    library.resolve("crc32", &checksum);
    QVERIFY2(library.missing().isEmpty(), qPrintable(library.missing()));
    QVERIFY(version && checksum);
    QCOMPARE(QByteArray(version()), QByteArray(zlibVersion()));
    const QByteArray data("Le chat dort.");
    QCOMPARE(checksum(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())),
             crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
}

void TestVireloLibraryV1::missingLibraryOrName()
{
    VireloLibraryV1 absent("libvirelo-no-such-library.so.1", "nothing");
    int (*function)() = reinterpret_cast<int (*)()>(1);
    absent.resolve("anything", &function);
    QVERIFY(!function);
    QVERIFY(absent.missing().startsWith(QStringLiteral("Cannot load nothing (libvirelo-no-such-library.so.1): ")));
    QVERIFY(absent.missing().contains(QStringLiteral("libvirelo-no-such-library.so.1: cannot open shared object file")));

    // The first name not found is the one said; the names found meanwhile are still given.
    VireloLibraryV1 library("libz.so.1", "zlib");
    decltype(&zlibVersion) version = nullptr;
    library.resolve("vireloNoSuchFunction", &function);
    library.resolve("zlibVersion", &version);
    library.resolve("vireloNoOtherFunction", &function);
    QVERIFY(!function);
    QVERIFY(version);
    QCOMPARE(library.missing(), QStringLiteral("Cannot load zlib (libz.so.1): no vireloNoSuchFunction"));
}

QTEST_GUILESS_MAIN(TestVireloLibraryV1)
#include "tst_virelolibraryv1.moc"
