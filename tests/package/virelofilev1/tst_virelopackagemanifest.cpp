// The side documents of a package on their own: what an outside XML reader (Python's
// xml.etree) finds in them, and how listed files and record languages are declared.
#include "testsupport.h"

#include "virelofilev1/virelopackagemanifest.h"

namespace {

// Python's reading of one document: "tag=text" per child of the root's first element
// (meta), "path|type" per manifest entry (manifest), or the root's tag and its number of
// descendants (root).
QStringList pythonReading(const QByteArray &bytes, const QString &form)
{
    const TestSupport::Run r = TestSupport::run(QStringLiteral("python3"), { QStringLiteral("-c"), QStringLiteral(
        "import sys, xml.etree.ElementTree as ET\n"
        "root = ET.fromstring(sys.stdin.buffer.read())\n"
        "M = '{urn:oasis:names:tc:opendocument:xmlns:manifest:1.0}'\n"
        "if sys.argv[1] == 'meta':\n"
        "    for e in root[0]: print('%s=%s' % (e.tag.split('}')[1], e.text or ''))\n"
        "elif sys.argv[1] == 'manifest':\n"
        "    for e in root: print('%s|%s' % (e.get(M + 'full-path'), e.get(M + 'media-type')))\n"
        "else:\n"
        "    print(root.tag.split('}')[1], len(list(root.iter())) - 1)\n"), form }, 60000, bytes);
    if (r.exitCode != 0)
        return { QString::fromUtf8(r.err) };
    return QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestVireloPackageManifest : public QObject
{
    Q_OBJECT

private slots:
    void mediaTypes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("type");
        QTest::newRow("png") << "/m/data/chat.png" << "image/png";
        QTest::newRow("capital JPG") << "/m/data/chien.JPG" << "image/jpeg";
        QTest::newRow("jpeg") << "/m/data/chien.jpeg" << "image/jpeg";
        QTest::newRow("conf") << "/m/conf/modules.conf" << "text/xml";
        QTest::newRow("text") << "/m/data/a.text" << "text/xml";
        QTest::newRow("txt") << "/m/data/a.txt" << "text/xml";
        QTest::newRow("xml") << "/m/data/lom.xml" << "text/xml";
        QTest::newRow("wav") << "/m/data/son.wav" << "application/vnd.sun.star.media";
        QTest::newRow("mp3") << "/m/data/son.mp3" << "application/vnd.sun.star.media";
        QTest::newRow("ogg") << "/m/data/son.ogg" << "application/vnd.sun.star.media";
        QTest::newRow("ogv") << "/m/data/film.ogv" << "application/vnd.sun.star.media";
        QTest::newRow("last suffix counts") << "/m/data/photo.png.pdf" << "";
        QTest::newRow("pdf not declared") << "/m/data/doc.pdf" << "";
        QTest::newRow("no suffix") << "/m/data/LISEZMOI" << "";
        QTest::newRow("dotted folder, bare name") << "/m/data.png/notes" << "";
        QTest::newRow("trailing dot") << "/m/data/chat." << "";
    }
    void mediaTypes()
    {
        QFETCH(QString, path);
        QFETCH(QString, type);
        QCOMPARE(VireloPackageManifest::entryMediaType(path), type);
    }

    void documentLanguages_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("language");
        QTest::newRow("fre") << "fre" << "fr";
        QTest::newRow("fra with spaces and capitals") << " FRA " << "fr";
        QTest::newRow("eng") << "eng" << "en";
        QTest::newRow("ger") << "ger" << "de";
        QTest::newRow("oci") << "oci" << "oc";
        QTest::newRow("already two letters") << "fr" << "fr";
        QTest::newRow("region form kept") << "fr-FR" << "fr-FR";
        QTest::newRow("unknown code kept, trimmed") << " xyz" << "xyz";
        QTest::newRow("no code, no language") << "" << "";
    }
    void documentLanguages()
    {
        QFETCH(QString, code);
        QFETCH(QString, language);
        QCOMPARE(VireloPackageManifest::documentLanguage(code), language);
    }

    // The listed files are declared by their path below the base folder, after the three
    // entries every package declares; files of other kinds are left out.
    void manifestDeclaresListedFiles()
    {
        QDomDocument document;
        VireloPackageManifest manifest(document);
        const QByteArray bytes = manifest.manifestXml(
            { QStringLiteral("/m/conf/modules.conf"), QStringLiteral("/m/data/son 1.ogg"),
              QStringLiteral("/m/data/doc.pdf"), QStringLiteral("/m/data/été.PNG"),
              QStringLiteral("/ailleurs/chat.jpg") },
            QStringLiteral("/m/"));
        QCOMPARE(pythonReading(bytes, QStringLiteral("manifest")),
                 (QStringList { "/|application/vnd.oasis.opendocument.text", "content.xml|text/xml",
                                "meta.xml|text/xml", "conf/modules.conf|text/xml",
                                "data/son 1.ogg|application/vnd.sun.star.media", "data/été.PNG|image/png",
                                "/ailleurs/chat.jpg|image/jpeg" }));
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        // The document handed over holds the last one built.
        QCOMPARE(document.toByteArray(1), bytes);
        QCOMPARE(pythonReading(manifest.manifestXml({}, QStringLiteral("/m/")), QStringLiteral("manifest")).size(), 3);
    }

    // The describing texts reach an outside reader as they were given, markup characters
    // and accents included, in the order office suites expect.
    void metaCarriesTheFields()
    {
        QDomDocument document;
        VireloPackageManifest::MetaFields fields;
        fields.generator = VireloPackageManifest::generator();
        fields.creator = QStringLiteral("Élodie <Martin> & fils");
        fields.title = QStringLiteral("Le \"chat\" d'Ana");
        fields.date = QStringLiteral("2024-05-06");
        fields.language = QStringLiteral("fr");
        fields.keywords = QStringLiteral("chat,été");
        const QByteArray bytes = VireloPackageManifest(document).metaXml(fields);
        QCOMPARE(pythonReading(bytes, QStringLiteral("meta")),
                 (QStringList { "generator=" + fields.generator, "initial-creator=Élodie <Martin> & fils",
                                "creator=Élodie <Martin> & fils", "title=Le \"chat\" d'Ana", "description=",
                                "date=2024-05-06", "language=fr", "keyword=chat,été", "subject=chat,été" }));
        QVERIFY(fields.generator.startsWith(QCoreApplication::applicationName() + QLatin1Char('/')));
    }

    // The fixed documents are well-formed and the same every time.
    void fixedDocumentsParse()
    {
        QDomDocument document;
        VireloPackageManifest manifest(document);
        const QByteArray content = manifest.contentXml();
        QCOMPARE(pythonReading(content, QStringLiteral("root")), QStringList { "document-content 18" });
        QCOMPARE(manifest.contentXml(), content);
        const QByteArray rdf = manifest.manifestRdf();
        QCOMPARE(pythonReading(rdf, QStringLiteral("root")), QStringList { "RDF 6" });
        QCOMPARE(manifest.manifestRdf(), rdf);
    }
};

VIRELO_TEST_MAIN(TestVireloPackageManifest)
#include "tst_virelopackagemanifest.moc"
