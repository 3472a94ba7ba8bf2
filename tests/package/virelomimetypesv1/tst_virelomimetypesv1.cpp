/*
 * Checks the lookup from a file extension to its MIME type, then the size and make-up of the data
 * behind it. The lookup slot runs once for each row of lookup_data, and table examines the full
 * hash and the list of types. The expected counts are fixed numbers, so adding or removing an
 * extension means updating them here as well.
 */
#include <QtTest>

#include "testsupport.h"
#include "virelomimetypesv1/virelomimetypesv1.h"

class TestVireloMimeTypesV1 : public QObject
{
    Q_OBJECT
private slots:
    void lookup_data();
    void lookup();
    void table();
};

void TestVireloMimeTypesV1::lookup_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("type");
    QTest::newRow("jpg") << "jpg" << "image/jpeg";
    // Case is ignored in the extension: JPG, Jpeg and jpg reach the same type.
    QTest::newRow("JPG") << "JPG" << "image/jpeg";
    QTest::newRow("Jpeg") << "Jpeg" << "image/jpeg";
    QTest::newRow("jpe") << "jpe" << "image/jpeg";
    QTest::newRow("png is no jpeg") << "png" << "image/png";
    QTest::newRow("jng is no jpeg") << "jng" << "image/x-jng";
    // The extension must come bare. A leading dot or blank isn't stripped, and what isn't found
    // gives "inconnu" rather than an empty string.
    QTest::newRow("with dot") << ".jpg" << "inconnu";
    QTest::newRow("blank around") << " jpg" << "inconnu";
    QTest::newRow("empty") << "" << "inconnu";
    QTest::newRow("gz") << "gz" << "inconnu";
    QTest::newRow("vro") << "vro" << "inconnu";
    QTest::newRow("vrb") << "vrb" << "inconnu";
    QTest::newRow("cpt later row") << "cpt" << "image/x-corelphotopaint";
    QTest::newRow("m3u later row") << "m3u" << "audio/x-mpegurl";
    QTest::newRow("sh later row") << "sh" << "text/x-sh";
    QTest::newRow("wrl later row") << "wrl" << "x-world/x-vrml";
    QTest::newRow("ra later row") << "ra" << "audio/x-realaudio";
    QTest::newRow("sdf later row") << "sdf" << "chemical/x-mdl-sdfile";
    QTest::newRow("smi") << "smi" << "application/smil";
    QTest::newRow("tilde") << "~" << "application/x-trash";
    QTest::newRow("percent") << "%" << "application/x-trash";
    QTest::newRow("ogg") << "ogg" << "audio/ogg";
    QTest::newRow("OGG") << "OGG" << "audio/ogg";
    QTest::newRow("wav") << "wav" << "audio/x-wav";
    // Ignoring case applies to the extension alone; the type comes back with its capitals, as in
    // video/MP2T.
    QTest::newRow("ts keeps its capitals") << "ts" << "video/MP2T";
    QTest::newRow("xlsm keeps its capitals") << "XLSM" << "application/vnd.ms-excel.sheet.macroEnabled.12";
    QTest::newRow("tgz") << "tgz" << "application/x-gtar-compressed";
    QTest::newRow("odt") << "odt" << "application/vnd.oasis.opendocument.text";
    QTest::newRow("svg") << "svg" << "image/svg+xml";
    QTest::newRow("vcf") << "vcf" << "text/x-vcard";
}

void TestVireloMimeTypesV1::lookup()
{
    QFETCH(QString, extension);
    QFETCH(QString, type);
    QCOMPARE(vroMimeTypeForExtension(extension), type);
}

void TestVireloMimeTypesV1::table()
{
    const QHash<QString, QString> table = vroMimeTypeTable();
    QCOMPARE(table.size(), 518);
    // Keys must be lower case, or a lookup that lowers the given extension would miss them.
    for (auto it = table.constBegin(); it != table.constEnd(); ++it)
        QCOMPARE(it.key(), it.key().toLower());
    const QStringList list = vroMimeTypeList();
    QCOMPARE(list.size(), 518);
    // The list has one entry for each extension, not for each distinct type: jpg, jpeg and jpe
    // account for these three.
    QCOMPARE(list.count("image/jpeg"), 3);
    QStringList groups;
    // Keeps the part before the slash, so "image/x-jng" counts as "image".
    for (const QString &type : list)
        groups << type.section('/', 0, 0);
    // These six groups add up to 504 of the 518 entries; the other 14 lie in further groups, such
    // as x-world for wrl.
    QCOMPARE(groups.count("application"), 266);
    QCOMPARE(groups.count("chemical"), 73);
    QCOMPARE(groups.count("image"), 37);
    QCOMPARE(groups.count("audio"), 34);
    QCOMPARE(groups.count("text"), 63);
    QCOMPARE(groups.count("video"), 31);
}

VIRELO_TEST_MAIN(TestVireloMimeTypesV1)

#include "tst_virelomimetypesv1.moc"
