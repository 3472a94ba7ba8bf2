// The module package object: its file list and directories, writing packages as outside
// readers (Python's zipfile, unzip) see them, side documents and the utilities around it.
#include "testsupport.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

#include "vcard/vcard.h"
#include "virelofilev1/virelofilev1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelolomv1/virelolomv1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"
#include "vireloscolomfrv1/vireloscolomfrv1.h"
#include "lomtestrecords.h"

namespace {

// Creates the parent folders first, because QFile::open does not make them. QVERIFY returns from
// this helper alone when it fails, so the calling test is marked failed yet keeps running. The
// file is flushed and closed when f goes out of scope, so callers can read it straight after the
// call.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The fill colour matters: the thumbnail checks look for its red value of 200 to tell picture from
// background. The format is passed on its own, so the encoding does not hang on how the suffix in
// the path is spelled.
void writePicture(const QString &path, int w, int h, const char *format = "PNG")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(200, 30, 30));
    QVERIFY(img.save(path, format));
}

// The script path goes in front of the arguments, so callers pass just the command word (list,
// read or sidedocs) and its operands.
TestSupport::Run zipTool(const QStringList &arguments)
{
    return TestSupport::run(QStringLiteral("python3"),
                            QStringList { TestSupport::sourcePath(QStringLiteral("tests/package/virelofilev1/ziptool.py")) } + arguments);
}

// Python's view of a zip after a full CRC test: one "name|method|size" line per entry.
QStringList pythonEntries(const QString &zip)
{
    // A failing run only logs the tool's error text; the caller then sees whatever lines were
    // printed, and its comparison of entries is what fails. Order is kept as printed, since
    // several tests check the order of entries.
    const TestSupport::Run r = zipTool({ QStringLiteral("list"), zip });
    if (r.exitCode != 0)
        qWarning() << r.err;
    return QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Keeps the first of the three fields of each line, so "mimetype|0|18" gives "mimetype". A name
// holding a "|" would be cut short.
QStringList names(const QStringList &entries)
{
    QStringList out;
    for (const QString &e : entries)
        out << e.section(QLatin1Char('|'), 0, 0);
    return out;
}

// Returns the raw output with no look at the exit code; callers judge the result by comparing the
// bytes or decoding them.
QByteArray entryBytes(const QString &zip, const QString &name)
{
    return zipTool({ QStringLiteral("read"), zip, name }).out;
}

// The framework message boxes on screen.
QList<VireloMessageBoxV1 *> boxes()
{
    // Walks all widgets of the application, so boxes are found whatever their parent is. Hidden
    // ones are left out: a box that was answered but not yet deleted does not count as on screen.
    QList<VireloMessageBoxV1 *> found;
    for (QWidget *w : QApplication::allWidgets())
        if (auto *box = qobject_cast<VireloMessageBoxV1 *>(w))
            if (box->isVisible())
                found << box;
    return found;
}

// True when one of the box's labels shows the text.
bool boxShows(VireloMessageBoxV1 *box, const QString &text)
{
    for (QLabel *label : box->findChildren<QLabel *>())
        if (label->text().contains(text))
            return true;
    return false;
}

// Answers every box the package showed; they delete themselves once answered.
void closeBoxes()
{
    // boxes() hands back its own list, so answering a box does not disturb the loop. The posted
    // deferred deletions are then delivered by hand, because no event loop runs here to do it;
    // without that the answered boxes would live on into later checks.
    for (VireloMessageBoxV1 *box : boxes())
        box->on_btnFermer_clicked();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Each private slot without the _data suffix is a test, run in the order of declaration after
// initTestCase; a _data slot supplies the rows for the test of the same name. All tests share one
// scratch folder and one prepared module, which they read but must not change. The order matters
// for pictureTags, which expects that no earlier test has touched picture tags.
class TestVireloFileV1 : public QObject
{
    Q_OBJECT

private:
    // Removed with everything in it when the test object dies. Tests share it, so each must choose
    // target names that do not collide with those of another.
    QTemporaryDir m_work;
    QString m_module; // a prepared module folder: conf, a sound, a text, a picture

    // The order is part of the contract: expected entry lists and the round trip compare against
    // it position by position. The picture chat.png comes before chien.JPG, which decides where
    // the thumbnail entry lands. The two videos in the data folder are left out on purpose of this
    // list and named only by the placement test.
    QStringList moduleFiles() const
    {
        return { m_module + QStringLiteral("/conf/modules.conf"), m_module + QStringLiteral("/data/son1.ogg"),
                 m_module + QStringLiteral("/data/notes.txt"), m_module + QStringLiteral("/data/chat.png"),
                 m_module + QStringLiteral("/data/chien.JPG"), m_module + QStringLiteral("/data/doc.pdf") };
    }

private slots:
    // Builds the module every test reads. The home folder is created too, because the deletion
    // test later checks that it still exists after a refused removal.
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        QDir().mkpath(VireloProgramValuesV1::vroHomePath());
        m_module = m_work.filePath(QStringLiteral("module"));
        writeFile(m_module + QStringLiteral("/conf/modules.conf"), "[General]\nversion=1.2\n");
        // The buffer starts uninitialised and each byte is then computed, so the content is the
        // same on every run. For i = 13 the sum is 102947 + 1 = 102948, whose low byte is 36. The
        // largest product, 49999 * 7919, still fits in an int.
        QByteArray noise(50000, Qt::Uninitialized);
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + i / 13) & 0xFF);
        writeFile(m_module + QStringLiteral("/data/son1.ogg"), noise);
        writeFile(m_module + QStringLiteral("/data/notes.txt"), "Le chat dort.");
        writePicture(m_module + QStringLiteral("/data/chat.png"), 62, 31);
        // The capital suffix is deliberate: the manifest check expects image/jpeg for this file,
        // so type detection has to ignore case.
        writePicture(m_module + QStringLiteral("/data/chien.JPG"), 40, 40, "JPG");
        writeFile(m_module + QStringLiteral("/data/doc.pdf"), "%PDF-1.4");
        // Two videos, one with the picture the video tools prepared beside it.
        writeFile(m_module + QStringLiteral("/data/film.ogv"), noise);
        writeFile(m_module + QStringLiteral("/data/sans.ogv"), noise);
        QDir().mkpath(m_module + QStringLiteral("/data/.thumbnails"));
        // The prepared picture carries the base name of its video, film. Nothing is placed here
        // for sans.ogv, which gives the placement test one video of each kind.
        writePicture(m_module + QStringLiteral("/data/.thumbnails/film.png"), 128, 128);
    }

    // A new object only reserves a path; the folder appears on disk when vroFileGetDirectory() is
    // called. The inner block ends the life of both objects so that the last check can see that
    // the destructor removed the folder, including a file put in it by other code.
    void freshObjectsGetDistinctUncreatedDirectories()
    {
        QString first;
        {
            VireloFileV1 a;
            VireloFileV1 b;
            QVERIFY(a.directory.absolutePath() != b.directory.absolutePath());
            QVERIFY(!a.directory.exists());
            QCOMPARE(a.formatVersion, QStringLiteral("1.2"));
            QCOMPARE(a.language, QStringLiteral("fr-FR"));
            QCOMPARE(a.reservedNames.size(), 9);
            // Asked for, the working directory is made private to the user.
            const QDir dir = a.vroFileGetDirectory();
            QVERIFY(dir.exists());
            // Masks out the bits of interest and expects none of them set: no reading or writing
            // by others, no reading by the group. The remaining bits, such as group write, are not
            // looked at here.
            QCOMPARE(QFileInfo(dir.absolutePath()).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
                     QFile::Permissions());
            first = dir.absolutePath();
            writeFile(first + QStringLiteral("/data/x.txt"), "x");
        }
        QVERIFY(!QFileInfo::exists(first));
    }

    // Reserved names count only directly under the object's own directory. Of the six paths,
    // mimetype, lom.xml and Thumbnails/thumbnail.png at the root are hidden, while data/lom.xml
    // and a lom.xml in a foreign folder stay.
    void fileListSkipsOnlyTopLevelReservedNames()
    {
        VireloFileV1 f;
        const QString root = f.directory.absolutePath();
        f.files = QStringList { root + QStringLiteral("/mimetype"), root + QStringLiteral("/data/lom.xml"),
                                root + QStringLiteral("/lom.xml"), QStringLiteral("/elsewhere/lom.xml"),
                                root + QStringLiteral("/Thumbnails/thumbnail.png"), root + QStringLiteral("/data/a.png") };
        QCOMPARE(f.vroFileGetFileList(false), (QStringList { root + QStringLiteral("/data/lom.xml"),
                 QStringLiteral("/elsewhere/lom.xml"), root + QStringLiteral("/data/a.png") }));
        // With true the filter is off and all six paths come back.
        QCOMPARE(f.vroFileGetFileList(true).size(), 6);
        // Indexes run over the filtered list, not over files: position 2 is a.png, although it
        // sits at position 5 in files. Position 3 is past the end and yields an empty QFileInfo.
        QCOMPARE(f.vroFileGetFileInfo(2).absoluteFilePath(), root + QStringLiteral("/data/a.png"));
        QCOMPARE(f.vroFileGetFileInfo(3).filePath(), QString());

        // A duplicate is dropped and the first occurrence keeps its place. An empty extension is
        // refused, and the refused call must leave the earlier two paths untouched.
        QVERIFY(f.vroFileSetFileList({ QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/a") },
                                     QStringLiteral("/"), QStringLiteral("vro")));
        QCOMPARE(f.files, (QStringList { QStringLiteral("/a"), QStringLiteral("/b") }));
        QVERIFY(!f.vroFileSetFileList({ QStringLiteral("/c") }, QStringLiteral("/"), QString()));
        QCOMPARE(f.files.size(), 2);
    }

    void deleteDirectoryRefusesCrowdedLevels_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("removed");
        // These two rows pin the limit from both sides: 201 files in one folder are still deleted,
        // 202 are refused.
        QTest::newRow("201 files") << 201 << true;
        QTest::newRow("202 files") << 202 << false;
    }
    void deleteDirectoryRefusesCrowdedLevels()
    {
        QFETCH(int, count);
        QFETCH(bool, removed);
        const QString dir = m_work.filePath(QStringLiteral("crowd%1").arg(count));
        for (int i = 0; i < count; ++i)
            writeFile(dir + QStringLiteral("/f%1").arg(i), "x");
        QCOMPARE(VireloFileV1::vroFileDeleteDirectory(dir), removed);
        QCOMPARE(QFileInfo::exists(dir), !removed);
        // A refusal has to come before anything is deleted, so all the files must still be there,
        // not just the folder.
        if (!removed)
            QCOMPARE(QDir(dir).entryList(QDir::Files).size(), count);
    }

    void deleteDirectoryNeverFollowsLinksNorEmptiesHome()
    {
        const QString outside = m_work.filePath(QStringLiteral("outside"));
        writeFile(outside + QStringLiteral("/keep.txt"), "keep");
        const QString dir = m_work.filePath(QStringLiteral("withlink"));
        writeFile(dir + QStringLiteral("/a.txt"), "a");
        // The link points from the folder being deleted to one outside it. Following it would wipe
        // keep.txt, so the call must return false and the outside file must survive. Whether a.txt
        // is still there is not checked.
        QVERIFY(QFile::link(outside, dir + QStringLiteral("/link")));
        QVERIFY(!VireloFileV1::vroFileDeleteDirectory(dir));
        QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.txt")));
        // The home folder is refused as a target outright, whatever it holds.
        QVERIFY(!VireloFileV1::vroFileDeleteDirectory(VireloProgramValuesV1::vroHomePath()));
        QVERIFY(QFileInfo::exists(VireloProgramValuesV1::vroHomePath()));
    }

    // Exports a module with one of each kind of file and checks the result from outside: entry
    // order and compression, the fixed texts, the drawn thumbnail, the listing by unzip and the
    // contents of the generated documents.
    void moduleEntriesFollowTheFormat()
    {
        VireloFileV1 f;
        f.lom->vroLOMsetGeneralTitle(QStringLiteral("fre"), QStringLiteral("Le chat"));
        vCard author;
        author.addLine(vCardLine(QStringLiteral("FN"), QStringLiteral("Élodie Martin"), QList<vCardLineParam>()));
        // The author entry carries today's date because the creator is taken from it on that
        // condition; sideDocumentsWithoutAuthorOrKeywords shows that an older date leads to the
        // placeholder name.
        f.lom->vroLOMaddLifeCycleContribution(QStringLiteral("author"), author, QDate::currentDate());
        QStringList list = moduleFiles();
        // Two awkward paths are added. lom.xml at the module root is a reserved name, so the
        // package must hold just its own generated lom.xml. missing.png does not exist on disk, so
        // it gets no entry, and the export still succeeds.
        list << m_module + QStringLiteral("/lom.xml") << m_module + QStringLiteral("/missing.png");
        const QString target = m_work.filePath(QStringLiteral("out/Chat.VRO"));
        QDir().mkpath(m_work.filePath(QStringLiteral("out")));
        QVERIFY(f.vroFileExport(target, list, m_module, QStringLiteral("vrb"), true));
        // The capital suffix already in the name is kept as typed, with no second suffix added,
        // while the extension field is normalised: "vrb" was passed and "vro" is stored.
        QCOMPARE(f.fileName, target);
        QCOMPARE(f.extension, QStringLiteral("vro"));
        QCOMPARE(f.creator, QStringLiteral("Élodie Martin"));

        const QStringList entries = pythonEntries(target);
        // Eight generated entries come first, in this fixed order, followed by the module's files
        // in list order. The thumbnail stands right after chat.png, the first picture, and
        // chien.JPG does not produce another.
        QCOMPARE(names(entries), (QStringList { "mimetype", "virelo", "version", "meta.xml", "content.xml",
                 "META-INF/manifest.xml", "manifest.rdf", "lom.xml", "conf/modules.conf", "data/son1.ogg",
                 "data/notes.txt", "data/chat.png", "Thumbnails/thumbnail.png", "data/chien.JPG", "data/doc.pdf" }));
        // In the zip format method 0 means stored and 8 means deflated. The first three entries
        // are left uncompressed, so their text can be read directly at the head of the file.
        for (int i = 0; i < entries.size(); ++i)
            QCOMPARE(entries.at(i).section(QLatin1Char('|'), 1, 1).toInt(), i < 3 ? 0 : 8);
        QCOMPARE(entryBytes(target, QStringLiteral("mimetype")), QByteArray("application/virelo"));
        QCOMPARE(entryBytes(target, QStringLiteral("virelo")), QByteArray("dunmarsh-marbelune"));
        QCOMPARE(entryBytes(target, QStringLiteral("version")), QByteArray("1.2"));

        // The 62 x 31 picture becomes 124 x 62 at (2, 33) on the blank background.
        QImage thumb = QImage::fromData(entryBytes(target, QStringLiteral("Thumbnails/thumbnail.png")), "PNG");
        // The enlarged picture covers rows 33 to 94. Row 33 is therefore its first red row, while
        // rows 31 and 96 lie just above and below it and must show the light background.
        QCOMPARE(thumb.size(), QSize(128, 128));
        QCOMPARE(QColor(thumb.pixel(64, 64)).red(), 200);
        QCOMPARE(QColor(thumb.pixel(64, 33)).red(), 200);
        QVERIFY(QColor(thumb.pixel(64, 31)).red() > 240);
        QVERIFY(QColor(thumb.pixel(64, 96)).red() > 240);

        const TestSupport::Run t = TestSupport::run(QStringLiteral("unzip"), { QStringLiteral("-t"), target });
        QCOMPARE(t.exitCode, 0);
        // unzip -Z prints one line per entry with permissions, sizes and method, which lets the
        // test check attributes that the Python listing does not report.
        const TestSupport::Run zi = TestSupport::run(QStringLiteral("unzip"), { QStringLiteral("-Z"), target });
        QVERIFY(zi.out.contains("-rw-r--r--"));
        QVERIFY(zi.out.contains("stor") && zi.out.contains("defN"));
        // unzip's own listing: the same order, the three first entries stored, the rest deflated.
        QStringList unzipNames;
        for (const QByteArray &row : zi.out.split('\n')) {
            // After simplified() has collapsed the runs of spaces, column 0 holds the permissions,
            // column 5 the method and column 8 the start of the name. Header and summary rows are
            // skipped, as they are too short or do not start with "-". Joining from column 8 keeps
            // names with spaces whole.
            const QList<QByteArray> cols = row.simplified().split(' ');
            if (cols.size() < 9 || !cols.first().startsWith('-'))
                continue;
            unzipNames << QString::fromUtf8(cols.mid(8).join(' '));
            // The name was appended just above, so the size is the position counted from one: 1 to
            // 3 must be stored and anything later deflated.
            QCOMPARE(cols.at(5), QByteArray(unzipNames.size() <= 3 ? "stor" : "defN"));
        }
        QCOMPARE(unzipNames, names(entries));

        // The side documents, read by Python's XML parser.
        const TestSupport::Run x = zipTool({ QStringLiteral("sidedocs"), target });
        QCOMPARE(x.exitCode, 0);
        const QStringList lines = QString::fromUtf8(x.out).split(QLatin1Char('\n'));
        // Element order is compared as well as presence, so adding or moving a field in meta.xml
        // means changing this string.
        QCOMPARE(lines.value(0), QStringLiteral("['generator', 'initial-creator', 'creator', 'title', 'description', 'date', 'language', 'keyword', 'subject']"));
        QCOMPARE(lines.value(1), QStringLiteral("Élodie Martin | Le chat"));
        QCOMPARE(lines.value(2), QStringLiteral("[('/', 'application/vnd.oasis.opendocument.text'), ('content.xml', 'text/xml'), "
                 "('meta.xml', 'text/xml'), ('conf/modules.conf', 'text/xml'), ('data/son1.ogg', 'application/vnd.sun.star.media'), "
                 "('data/notes.txt', 'text/xml'), ('data/chat.png', 'image/png'), ('data/chien.JPG', 'image/jpeg'), ('missing.png', 'image/png')]"));
    }

    // Covers an export with no files, no usable author and no keywords. The contribution is dated
    // 2014, so its name is not picked up and the placeholder is written as creator.
    void sideDocumentsWithoutAuthorOrKeywords()
    {
        VireloFileV1 f;
        vCard old;
        old.addLine(vCardLine(QStringLiteral("FN"), QStringLiteral("Ancien"), QList<vCardLineParam>()));
        f.lom->vroLOMaddLifeCycleContribution(QStringLiteral("author"), old, QDate(2014, 3, 21));
        const QString target = m_work.filePath(QStringLiteral("vide"));
        QVERIFY(f.vroFileExport(target, {}, m_module, QStringLiteral("vro"), true));
        // The target had no suffix, so the one for the extension is appended and fileName reports
        // the path really written.
        QCOMPARE(f.fileName, target + QStringLiteral(".vro"));
        // Although a thumbnail was asked for, an empty file list leads to none: only the eight
        // generated entries are present.
        QCOMPARE(names(pythonEntries(f.fileName)), (QStringList { "mimetype", "virelo", "version", "meta.xml",
                 "content.xml", "META-INF/manifest.xml", "manifest.rdf", "lom.xml" }));
        const QByteArray meta = entryBytes(f.fileName, QStringLiteral("meta.xml"));
        QVERIFY(meta.contains("<dc:creator>Non renseigné</dc:creator>"));
        // An empty element can be serialised in two equivalent ways, and either is accepted.
        QVERIFY(meta.contains("<meta:keyword/>") || meta.contains("<meta:keyword></meta:keyword>"));
        // These two documents do not depend on the object's record or files: an object that has
        // just exported gives the same bytes as a fresh one.
        QCOMPARE(f.vroFileContentXml(), VireloFileV1().vroFileContentXml());
        QCOMPARE(f.vroFileManifestRdf(), VireloFileV1().vroFileManifestRdf());
    }

    void targetNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("extension");
        // Columns are the name given, the extension given, the file name expected on disk and the
        // extension field expected afterwards. In the last row the empty extension falls back to a
        // .zip file but stays empty in the field.
        QTest::newRow("capital VRO kept") << "Nom.VRO" << "vro" << "Nom.VRO" << "vro";
        QTest::newRow("vrb word gives a module") << "nom" << "vrb" << "nom.vro" << "vro";
        QTest::newRow("vrf name kept") << "nom.vrf" << "vrf" << "nom.vrf" << "vro";
        QTest::newRow("plain zip") << "nom" << "zip" << "nom.zip" << "zip";
        QTest::newRow("never set: plain zip") << "nom" << "" << "nom.zip" << "";
    }
    void targetNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, ext);
        QFETCH(QString, written);
        QFETCH(QString, extension);
        // Each row works in its own folder, named after its tag with spaces turned into hyphens,
        // so rows that end in the same file name, such as nom.zip, do not overwrite each other.
        const QString dir = m_work.filePath(QStringLiteral("noms-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        QDir().mkpath(dir);
        VireloFileV1 f;
        QVERIFY(f.vroFileExport(dir + QLatin1Char('/') + name, { m_module + QStringLiteral("/data/notes.txt") },
                                m_module, ext, false));
        QCOMPARE(QFileInfo(f.fileName).fileName(), written);
        QCOMPARE(f.extension, extension);
        QVERIFY(QFileInfo::exists(f.fileName));
        // The generated module entries appear exactly when the extension ends up as "vro"; a plain
        // zip must not contain them.
        QCOMPARE(names(pythonEntries(f.fileName)).contains(QStringLiteral("mimetype")), extension == QLatin1String("vro"));
    }

    void thumbnailPlacement_data()
    {
        QTest::addColumn<QStringList>("data");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QStringList>("expected");
        // With no picture in the list, a stock thumbnail is still added, after the last file. This
        // holds for a plain zip as well.
        QTest::newRow("plain zip, no picture: fallback last")
            << QStringList { "data/son1.ogg", "data/notes.txt" } << "zip"
            << QStringList { "data/son1.ogg", "data/notes.txt", "Thumbnails/thumbnail.png" };
        // The first picture in list order wins: the thumbnail follows chien.JPG at once, and
        // chat.png after it brings no second one.
        QTest::newRow("module, picture third")
            << QStringList { "data/son1.ogg", "data/notes.txt", "data/chien.JPG", "data/chat.png" } << "vro"
            << QStringList { "data/son1.ogg", "data/notes.txt", "data/chien.JPG", "Thumbnails/thumbnail.png", "data/chat.png" };
        // sans.ogv has no prepared picture and is passed over. film.ogv has one in .thumbnails, so
        // it counts as the first picture and takes the thumbnail before chat.png is reached.
        QTest::newRow("module, prepared video picture")
            << QStringList { "data/son1.ogg", "data/sans.ogv", "data/film.ogv", "data/chat.png" } << "vro"
            << QStringList { "data/son1.ogg", "data/sans.ogv", "data/film.ogv", "Thumbnails/thumbnail.png", "data/chat.png" };
    }
    void thumbnailPlacement()
    {
        QFETCH(QStringList, data);
        QFETCH(QString, ext);
        QFETCH(QStringList, expected);
        QStringList list;
        for (const QString &d : data)
            list << m_module + QLatin1Char('/') + d;
        VireloFileV1 f;
        // Both module rows write thumb-vro.vro, so the second also replaces the file left by the
        // first.
        QVERIFY(f.vroFileExport(m_work.filePath(QStringLiteral("thumb-") + ext), list, m_module, ext, true));
        QVERIFY(f.fileName.endsWith(QLatin1Char('.') + ext));
        QStringList got = names(pythonEntries(f.fileName));
        // Drops the eight generated entries at the head of a module, which leaves only files and
        // thumbnail to compare. A plain zip has no such head.
        if (ext == QLatin1String("vro"))
            got = got.mid(8);
        QCOMPARE(got, expected);
    }

    void fallbackThumbnailFollowsTheMimeType_data()
    {
        QTest::addColumn<QString>("mimeType");
        QTest::addColumn<QString>("background");
        // Unset and unrecognised types share one background. For the others the part before the
        // slash decides: text, audio and video each have their own.
        QTest::newRow("none") << QString() << ":/virelofilev1/fond-vide";
        QTest::newRow("text") << "text/plain" << ":/virelofilev1/fond-text";
        QTest::newRow("audio") << "audio/ogg" << ":/virelofilev1/fond-music";
        QTest::newRow("video") << "video/ogg" << ":/virelofilev1/fond-video";
        QTest::newRow("other") << "application/pdf" << ":/virelofilev1/fond-vide";
    }
    void fallbackThumbnailFollowsTheMimeType()
    {
        QFETCH(QString, mimeType);
        QFETCH(QString, background);
        // Both images are brought to the same pixel format before the comparison, because QImage's
        // equality also takes the format into account and the PNG decoder chooses its own. The
        // size check stops the test early if the resource did not load.
        const QImage expected = QImage(background).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(expected.size(), QSize(128, 128));
        VireloFileV1 f;
        f.mimeType = mimeType;
        // The list holds only a sound and a text, so no picture can supply the thumbnail and the
        // background chosen from mimeType is used unchanged.
        QVERIFY(f.vroFileExport(m_work.filePath(QStringLiteral("repli-") + QString::fromLatin1(QTest::currentDataTag())),
                                { m_module + QStringLiteral("/data/son1.ogg"), m_module + QStringLiteral("/data/notes.txt") },
                                m_module, QStringLiteral("vro"), true));
        QCOMPARE(names(pythonEntries(f.fileName)).last(), QStringLiteral("Thumbnails/thumbnail.png"));
        const QImage thumb = QImage::fromData(entryBytes(f.fileName, QStringLiteral("Thumbnails/thumbnail.png")), "PNG")
                                 .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(thumb, expected);
    }

    // A save that fails must leave the earlier file byte for byte as it was, which the MD5 before
    // and after shows. The package is written again from the same files, so only the added source
    // can cause the failure.
    void failedSaveKeepsThePreviousPackage()
    {
        const QString target = m_work.filePath(QStringLiteral("garde.vro"));
        VireloFileV1 f;
        QVERIFY(f.vroFileExport(target, moduleFiles(), m_module, QStringLiteral("vro"), true));
        const QString before = VireloFileV1::vroFileGetMD5(target);
        // A source that opens but fails to read part-way: the entry write fails.
        QStringList broken = moduleFiles();
        // On Linux this file can be opened, but reading from its start fails because nothing is
        // mapped at address zero. Placed last, it breaks the save after the good entries have
        // already been written.
        broken << QStringLiteral("/proc/self/mem");
        VireloFileV1 g;
        QVERIFY(!g.vroFileExport(target, broken, m_module, QStringLiteral("vro"), true));
        QVERIFY(!g.vroFileGetLastError().isEmpty());
        QCOMPARE(VireloFileV1::vroFileGetMD5(target), before);
        // The pattern would also match a temporary file named after the target, so a count of one
        // shows that only the old package is left.
        QCOMPARE(QDir(m_work.path()).entryList({ QStringLiteral("garde*") }, QDir::Files | QDir::Hidden).size(), 1);
        QCOMPARE(TestSupport::run(QStringLiteral("unzip"), { QStringLiteral("-tq"), target }).exitCode, 0);

        // A target folder that does not exist: false and the box names the file.
        closeBoxes();
        QVERIFY(!g.vroFileExport(m_work.filePath(QStringLiteral("nulle/part/x")), moduleFiles(), m_module,
                                 QStringLiteral("vro"), true));
        // The message names the final path with its .vro suffix, though the caller passed the name
        // without it.
        QVERIFY(g.vroFileGetLastError().contains(QStringLiteral("nulle/part/x.vro")));
        QCOMPARE(boxes().size(), 1);
        QVERIFY(boxShows(boxes().first(), QStringLiteral("Erreur de création du fichier d'export !")));
        QVERIFY(boxShows(boxes().first(), QStringLiteral("nulle/part/x.vro")));
        closeBoxes();
    }

    // Saves a described module, opens it in a second object and compares paths, contents, fields
    // and record. The list is set and saved in two calls here, where the other tests use
    // vroFileExport().
    void roundTripGivesTheSameFilesFieldsAndRecord()
    {
        const QString target = m_work.filePath(QStringLiteral("aller-retour.vro"));
        VireloFileV1 f;
        f.lom->vroLOMsetGeneralTitle(QStringLiteral("fre"), QStringLiteral("Aller retour"));
        f.lom->vroLOMaddGeneralDescription(QStringLiteral("fre"), QStringLiteral("Une histoire"));
        f.lom->vroLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("chat"));
        f.lom->vroLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("chien"));
        vCard author;
        author.addLine(vCardLine(QStringLiteral("FN"), QStringLiteral("Zoé"), QList<vCardLineParam>()));
        f.lom->vroLOMaddLifeCycleContribution(QStringLiteral("author"), author, QDate::currentDate());
        QVERIFY(f.vroFileSetFileList(moduleFiles(), m_module, QStringLiteral("vro")));
        QVERIFY(f.vroFileSave(target));
        // The record had no size when saved, and the reopened one has a size text, so a missing
        // size is filled in on the way. That would make the final comparison of the two records
        // fail, which is why a size is set before saving again.
        VireloFileV1 plain;
        QVERIFY(plain.vroFileOpen(target, QStringLiteral("zip")));
        QVERIFY(plain.lom->vroLOMgetTechnicalSize().endsWith(QStringLiteral(" Ko")));
        // A record that has a size keeps it; then the record comes back as it was written.
        f.lom->vroLOMsetTechnicalSize(QStringLiteral(" 3 Ko"));
        QVERIFY(f.vroFileSave(target));

        VireloFileV1 g;
        QVERIFY(g.vroFileOpen(target, QStringLiteral("zip")));
        // The folder that opening unpacks into belongs to the object, which is what entitles it to
        // delete that folder later.
        QVERIFY(g.ownsDirectory);
        QStringList relative;
        // remove() changes the string in place, hence the copies. Stripping each side's own root
        // leaves paths such as data/chat.png that can be compared.
        for (const QString &p : g.vroFileGetFileList(false))
            relative << QString(p).remove(g.directory.absolutePath() + QLatin1Char('/'));
        QStringList expected;
        for (const QString &p : moduleFiles())
            expected << QString(p).remove(m_module + QLatin1Char('/'));
        QCOMPARE(relative, expected);
        // Here the module root is removed without its slash, so "/data/chat.png" remains and can
        // be appended directly to the unpacked folder.
        for (const QString &p : moduleFiles())
            QCOMPARE(VireloFileV1::vroFileGetMD5(g.directory.absolutePath() + QString(p).remove(m_module)),
                     VireloFileV1::vroFileGetMD5(p));
        QCOMPARE(g.producer, QStringLiteral("dunmarsh-marbelune"));
        QCOMPARE(g.formatVersion, QStringLiteral("1.2"));
        QCOMPARE(g.title, QStringLiteral("Aller retour"));
        QCOMPARE(g.description, QStringLiteral("Une histoire"));
        QCOMPARE(g.creator, QStringLiteral("Zoé"));
        QCOMPARE(g.keywords, QStringLiteral("chat,chien"));
        // A new object starts with "fr-FR", so this value shows that opening replaced the language
        // with the one used in the record.
        QCOMPARE(g.language, QStringLiteral("fre"));
        QCOMPARE(g.date, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
        QCOMPARE(g.lom->vroLOMgetTechnicalSize(), QStringLiteral(" 3 Ko"));
        QCOMPARE(g.lom->vroLOMexportAsXML(), f.lom->vroLOMexportAsXML());
    }

    void fullRecordTravelsInTheLomEntry()
    {
        // The record of a module, filled in every category and with values of every profile,
        // written into a package and read back by another package object.
        VireloFileV1 f;
        // A static_cast makes no check at run time: it relies on the object creating its record as
        // a VireloSCOLOMFrV1. The profile-specific setters below are only reachable through that
        // type.
        auto *sa = static_cast<VireloSCOLOMFrV1 *>(f.lom.data());
        LomTestRecords::fillLom(sa);
        sa->vroLOMFraddGeneralDocumentType(QStringLiteral("image"));
        sa->vroSCOLOMFraddGeneralResourceType(QStringLiteral("diaporama"));
        sa->vroLOMaddEducationalLearningResourceType(QStringLiteral("annales"));
        sa->vroLOMaddEducationalLearningResourceType(QStringLiteral("tutoriel"));
        sa->vroLOMaddEducationalContext(QStringLiteral("enseignement primaire"));
        sa->vroLOMFraddEducationalActivity(QStringLiteral("expérimenter"));
        sa->vroLOMFraddEducationalActivity(QStringLiteral("lire"));
        sa->vroLOMFraddEducationalCredit(QStringLiteral("fre"), QStringLiteral("Atelier"));
        sa->vroSCOLOMFraddEducationalPlace(QStringLiteral("en salle de classe"));
        sa->vroSCOLOMFraddEducationalMethod(QStringLiteral("en autonomie"));
        sa->vroSCOLOMFraddEducationalTool(QStringLiteral("TBI"));
        sa->vroLOMsetRelationKind(QStringLiteral("a pour vignette"));
        sa->vroLOMaddLifeCycleContribution(QStringLiteral("diffuseur/distributeur"), LomTestRecords::illustratorCard(),
                                           QDate(2018, 4, 5));
        // Both maps go from a language to its texts. The source is given in French only while the
        // entry has two languages, so uneven translations are carried through as well.
        QMap<QString, QStringList> source, entry;
        source.insert(QStringLiteral("fre"), { QStringLiteral("ScoLOMFR") });
        entry.insert(QStringLiteral("fre"), { QStringLiteral("CP") });
        entry.insert(QStringLiteral("eng"), { QStringLiteral("First grade") });
        QVERIFY(sa->vroLOMaddClassificationTaxon(QStringLiteral("public cible détaillé"), source,
                                                 QStringLiteral("scolomfr-voc-021-num-001"), entry));
        // Taken after the last setter and before the export, so it is the reference both for what
        // travels and for whether the export changes anything.
        const QByteArray before = f.lom->vroLOMexportAsXML();

        const QString target = m_work.filePath(QStringLiteral("notice.vro"));
        QVERIFY(f.vroFileExport(target, moduleFiles(), m_module, QStringLiteral("vro"), false));
        const QByteArray lom = entryBytes(target, QStringLiteral("lom.xml"));
        QCOMPARE(LomTestRecords::pythonRootAndNamespaces(lom),
                 QStringLiteral("{http://www.lom-fr.fr/xsd/LOMFR}lom|lom=http://ltsc.ieee.org/xsd/LOM "
                                "lomfr=http://www.lom-fr.fr/xsd/LOMFR scolomfr=http://www.lom-fr.fr/xsd/SCOLOMFR "
                                "xsi=http://www.w3.org/2001/XMLSchema-instance"));
        // Each profile's elements sit in their own namespace, under the LOM categories.
        const TestSupport::Run ns = TestSupport::python(QStringLiteral(
            "import sys, xml.etree.ElementTree as ET\n"
            "L, F, S = '{http://ltsc.ieee.org/xsd/LOM}', '{http://www.lom-fr.fr/xsd/LOMFR}', '{http://www.lom-fr.fr/xsd/SCOLOMFR}'\n"
            "r = ET.fromstring(sys.argv[1].encode())\n"
            "out = [r.find(f'{L}general/{F}documentType/{F}value').text,\n"
            "       r.find(f'{L}general/{S}generalResourceType/{S}value').text,\n"
            "       r.find(f'{L}educational/{F}activity/{F}source').text,\n"
            "       r.find(f'{L}educational/{S}tool/{S}value').text,\n"
            "       r.find(f'{L}relation/{L}kind/{L}source').text]\n"
            "print('|'.join(out), end='')\n"), { QString::fromUtf8(lom) });
        QCOMPARE(ns.exitCode, 0);
        QCOMPARE(QString::fromUtf8(ns.out), QStringLiteral("image|diaporama|ScoLOMFRv1.0|TBI|ScoLOMFRv1.0"));

        VireloFileV1 g;
        // What an earlier package left in the record must not survive the open.
        static_cast<VireloSCOLOMFrV1 *>(g.lom.data())->vroSCOLOMFraddEducationalPlace(QStringLiteral("en CDI"));
        QVERIFY(g.vroFileOpen(target, QStringLiteral("zip")));
        auto *sb = static_cast<VireloSCOLOMFrV1 *>(g.lom.data());
        // An empty list means that no difference was found; otherwise the joined list becomes the
        // failure message. The getters that follow check the profile additions one by one.
        const QStringList diff = LomTestRecords::differences(sa, sb);
        QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1Char('\n'))));
        QCOMPARE(sb->vroLOMFrgetGeneralDocumentTypes(), sa->vroLOMFrgetGeneralDocumentTypes());
        QCOMPARE(sb->vroSCOLOMFrgetGeneralResourceTypes(), sa->vroSCOLOMFrgetGeneralResourceTypes());
        QCOMPARE(sb->vroLOMFrgetEducationalActivities(), sa->vroLOMFrgetEducationalActivities());
        QCOMPARE(sb->vroLOMFrgetEducationalCredit(QStringLiteral("fre")), QStringList { QStringLiteral("Atelier") });
        // Values with a vocabulary come back as source and value joined by a semicolon.
        QCOMPARE(sb->vroSCOLOMFrgetEducationalPlaces(), QStringList { QStringLiteral("ScoLOMFRv1.0;en salle de classe") });
        QCOMPARE(sb->vroSCOLOMFrgetEducationalMethods(), sa->vroSCOLOMFrgetEducationalMethods());
        QCOMPARE(sb->vroSCOLOMFrgetEducationalTools(), sa->vroSCOLOMFrgetEducationalTools());
        QCOMPARE(g.lom->vroLOMexportAsXML(), before);
    }

    void writerHandsOverTheTeachersFolderWithoutOwningIt()
    {
        // A module opened, then saved from a folder of the teacher's under the temporary
        // directory: neither reopening nor destroying the object may remove that folder.
        const QString target = m_work.filePath(QStringLiteral("dossier.vro"));
        {
            VireloFileV1 f;
            QVERIFY(f.vroFileExport(target, moduleFiles(), m_module, QStringLiteral("vro"), false));
            QVERIFY(f.vroFileOpen(target, QStringLiteral("zip")));
            const QString unpacked = f.directory.absolutePath();
            // Exporting from m_module makes that folder the object's directory, in place of the
            // unpacked one. From here on the object points at a folder that it does not own.
            QVERIFY(f.vroFileExport(target, moduleFiles(), m_module, QStringLiteral("vro"), false));
            QCOMPARE(f.directory.absolutePath() + QLatin1Char('/'), m_module + QLatin1Char('/'));
            // Opening again replaces the directory, which is the first moment the teacher's folder
            // could be removed by mistake. The earlier unpacked folder, in contrast, must be gone
            // by now.
            QVERIFY(f.vroFileOpen(target, QStringLiteral("zip")));
            QVERIFY(!QFileInfo::exists(unpacked));
            // A last export points the object at the teacher's folder once more, so the destructor
            // at the end of the block runs in that state. The files are checked only after it.
            QVERIFY(f.vroFileExport(target, moduleFiles(), m_module, QStringLiteral("vro"), false));
        }
        for (const QString &p : moduleFiles())
            QVERIFY2(QFileInfo::exists(p), qPrintable(p));
    }

    void thumbnailCacheAndCheck()
    {
        const QString home = VireloProgramValuesV1::vroHomePath();
        QDir().mkpath(home + QStringLiteral("/dunmarsh/vrbbox/.thumbnails"));
        // The odd 8 x 8 size identifies the cached picture: a generated thumbnail would be 128 x
        // 128.
        writePicture(home + QStringLiteral("/dunmarsh/vrbbox/.thumbnails/fiche.png"), 8, 8);
        VireloFileV1 f;
        // The path itself does not exist; the cache is searched by base name, so fiche.vrf leads
        // to fiche.png. The same base name with a .VRO suffix finds nothing, so this cache serves
        // record files and not modules.
        f.vroFileSetFileName(QStringLiteral("/ailleurs/fiche.vrf"));
        QCOMPARE(f.vroFileGetThumbnail().size(), QSize(8, 8));
        f.vroFileSetFileName(QStringLiteral("/ailleurs/fiche.VRO"));
        QVERIFY(f.vroFileGetThumbnail().isNull());

        const QString withThumb = m_work.filePath(QStringLiteral("avec-vignette.vro"));
        QVERIFY(f.vroFileExport(withThumb, moduleFiles(), m_module, QStringLiteral("vro"), true));
        const QString dest = m_work.filePath(QStringLiteral("vignette.png"));
        // A package with a thumbnail has it copied out to the destination. One without leaves no
        // destination file and raises a box naming the package.
        VireloFileV1::vroFileCheckThumbnail(withThumb, dest);
        QCOMPARE(QImage(dest).size(), QSize(128, 128));

        const QString without = m_work.filePath(QStringLiteral("sans-vignette.vro"));
        QVERIFY(f.vroFileExport(without, moduleFiles(), m_module, QStringLiteral("vro"), false));
        const QString dest2 = m_work.filePath(QStringLiteral("vignette2.png"));
        VireloFileV1::vroFileCheckThumbnail(without, dest2);
        QVERIFY(!QFileInfo::exists(dest2));
        // The count relies on earlier tests having closed their boxes, which is why each test that
        // raises one ends with closeBoxes().
        QCOMPARE(boxes().size(), 1);
        QVERIFY(boxShows(boxes().first(), QStringLiteral("Fichier VRO non conforme")));
        QVERIFY(boxShows(boxes().first(), without));
        closeBoxes();
    }

    void pictureTags()
    {
        const QString jpeg = m_work.filePath(QStringLiteral("photo.jpg"));
        writePicture(jpeg, 32, 32, "JPG");
        // The tag library comes in with the first tag read, not with the program.
        const auto exiv2Mapped = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libexiv2.so");
        };
        // Holds only while nothing earlier in the run has loaded the library; a test that reads or
        // writes tags must therefore be declared after this one.
        QVERIFY(!exiv2Mapped());
        QVERIFY(VireloFileV1::vroFileReadExif(QFileInfo(jpeg)).isEmpty());
        QVERIFY(exiv2Mapped());
        QVERIFY(VireloFileV1::vroFileWriteExif(QFileInfo(jpeg), QStringLiteral("Léa"), QStringLiteral("(c) école"),
                                               QStringLiteral("id-42")));
        QMap<QString, QString> tags = VireloFileV1::vroFileReadExif(QFileInfo(jpeg));
        QCOMPARE(tags.value(QStringLiteral("Exif.Image.Artist")), QStringLiteral("Léa"));
        QCOMPARE(tags.value(QStringLiteral("Exif.Image.Copyright")), QStringLiteral("(c) école"));
        QCOMPARE(tags.value(QStringLiteral("Exif.Image.Software")), QStringLiteral("dunmarsh-marbelune/1.1.2"));
        QCOMPARE(tags.value(QStringLiteral("Exif.Photo.ImageUniqueID")), QStringLiteral("id-42"));
        // The identifier is written twice, as the unique ID and as the description.
        QCOMPARE(tags.value(QStringLiteral("Exif.Image.ImageDescription")), QStringLiteral("id-42"));
        QVERIFY(tags.contains(QStringLiteral("Exif.Photo.UserComment")));
        QVERIFY(VireloFileV1::vroFileWriteExif(QFileInfo(jpeg), QStringLiteral("Paul"), QString(), QStringLiteral("id-43")));
        tags = VireloFileV1::vroFileReadExif(QFileInfo(jpeg));
        const QMultiMap<QString, QString> all(tags);
        QCOMPARE(all.values(QStringLiteral("Exif.Image.Artist")), QStringList { QStringLiteral("Paul") });

        const QString copy = m_work.filePath(QStringLiteral("copie.jpg"));
        writePicture(copy, 16, 16, "JPG");
        // The source comes first and the destination second: copie.jpg had no tags and now carries
        // the artist of photo.jpg.
        QVERIFY(VireloFileV1::vroFileCopyExif(jpeg, copy));
        QCOMPARE(VireloFileV1::vroFileReadExif(QFileInfo(copy)).value(QStringLiteral("Exif.Image.Artist")), QStringLiteral("Paul"));
        // Three refusals that must return false: a source picture without tags, a file that does
        // not exist, and a file that is not a picture.
        QVERIFY(!VireloFileV1::vroFileCopyExif(m_module + QStringLiteral("/data/chat.png"), copy));
        QVERIFY(!VireloFileV1::vroFileWriteExif(QFileInfo(m_work.filePath(QStringLiteral("absent.jpg"))), {}, {}, {}));
        QVERIFY(!VireloFileV1::vroFileWriteExif(QFileInfo(m_module + QStringLiteral("/data/notes.txt")), {}, {}, {}));
    }

    void digestsAndSizes()
    {
        const QString empty = m_work.filePath(QStringLiteral("vide.bin"));
        writeFile(empty, QByteArray());
        // This is the well-known MD5 of empty input. A file that cannot be opened gives an empty
        // string, so callers can tell the two cases apart.
        QCOMPARE(VireloFileV1::vroFileGetMD5(empty), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
        QCOMPARE(VireloFileV1::vroFileGetMD5(m_work.filePath(QStringLiteral("absent"))), QString());
        VireloFileV1 f;
        f.vroFileSetFileName(m_module + QStringLiteral("/data/notes.txt"));
        QCOMPARE(f.vroFileGetContentBase64(), QString::fromLatin1(QByteArray("Le chat dort.").toBase64()));
        // Below 1024 the plain count is shown. 1536 / 1024 = 1.5 appears with one decimal, while
        // gigabytes get two.
        QCOMPARE(VireloFileV1::vroFileSizeText(1023), QStringLiteral("1023 bytes"));
        QCOMPARE(VireloFileV1::vroFileSizeText(1536), QStringLiteral("1.5KB"));
        // The 64-bit literal is needed: 3 * 1073741824 = 3221225472 is beyond the range of a
        // 32-bit int.
        QCOMPARE(VireloFileV1::vroFileSizeText(Q_INT64_C(3) * 1073741824), QStringLiteral("3.00GB"));
    }

    // Handing over a resource's record does two things: it stores the record as
    // data/ressource.xml, and it merges its keywords and a provider into the package's own record.
    // The resource names no provider, so the placeholder is entered under today's date.
    void resourceRecordHandOver()
    {
        VireloFileV1 f;
        QSharedPointer<VireloLOMV1> resource(new VireloSCOLOMFrV1());
        resource->vroLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("forêt"));
        QVERIFY(f.vroFileWriteDataLOM(resource, QStringLiteral("ressource")));
        QVERIFY(QFileInfo::exists(f.directory.absoluteFilePath(QStringLiteral("data/ressource.xml"))));
        QCOMPARE(f.lom->vroLOMgetGeneralKeywords(QStringLiteral("fre")), QStringList { QStringLiteral("forêt") });
        QCOMPARE(f.lom->vroLOMgetLifeCycleContributionEntities(QStringLiteral("content provider"), QDate::currentDate())
                     .first().formattedName(), QStringLiteral("Non renseigné"));
    }

    void resourceRecordNameStaysInData_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        // Only the last part of the name counts, with backslashes treated as separators too. If
        // nothing usable is left, as with "a/..", "images/" or an empty name, the file is called
        // "document".
        QTest::newRow("plain") << "chat" << "chat";
        QTest::newRow("climbing out") << "../../evasion" << "evasion";
        QTest::newRow("absolute") << "/tmp/evasion" << "evasion";
        QTest::newRow("backslashes") << "..\\..\\evasion" << "evasion";
        // The NUL is added as a QChar because one inside a plain C string literal would end the
        // text there. It is dropped from the stored name.
        QTest::newRow("NUL inside") << QStringLiteral("cha") + QChar(0) + QStringLiteral("t") << "chat";
        QTest::newRow("parent only") << "a/.." << "document";
        QTest::newRow("trailing separator") << "images/" << "document";
        QTest::newRow("empty") << "" << "document";
    }

    void resourceRecordNameStaysInData()
    {
        // A name chosen by a server never leads out of the module's data folder.
        QFETCH(QString, name);
        QFETCH(QString, stored);
        VireloFileV1 f;
        QSharedPointer<VireloLOMV1> resource(new VireloSCOLOMFrV1());
        QVERIFY(f.vroFileWriteDataLOM(resource, name));
        const QDir module = f.vroFileGetDirectory();
        // No file may land directly in the module folder, and the data folder must hold exactly
        // the expected one. Hidden files are included so that a name starting with a dot would
        // also be noticed.
        const QStringList written = module.entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(written.isEmpty(), qPrintable(written.join(',')));
        QCOMPARE(QDir(module.absoluteFilePath(QStringLiteral("data"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList { stored + QStringLiteral(".xml") });
        QFile xml(module.absoluteFilePath(QStringLiteral("data/") + stored + QStringLiteral(".xml")));
        QVERIFY(xml.open(QIODevice::ReadOnly));
        QVERIFY(xml.readAll().contains("lom"));
        // The place where "../../evasion" would end up if it were resolved from the data folder.
        QVERIFY(!QFileInfo::exists(module.absoluteFilePath(QStringLiteral("../evasion.xml"))));
    }

    void miniatures()
    {
        VireloFileV1 f;
        const QString out = m_work.filePath(QStringLiteral("mini"));
        QDir().mkpath(out);
        // The limit applies to the longer side and the proportions are kept: 62 x 31 scaled to a
        // width of 60 gives 60 x 30. The result is a JPEG under the source's base name, whatever
        // format the source had. A file that is not a picture returns false.
        QVERIFY(f.vroFileMakeMiniature(QFileInfo(m_module + QStringLiteral("/data/chat.png")), 60, out));
        QCOMPARE(QImage(out + QStringLiteral("/chat.jpg")).size(), QSize(60, 30));
        QVERIFY(!f.vroFileMakeMiniature(QFileInfo(m_module + QStringLiteral("/data/notes.txt")), 60, out));
    }
};

VIRELO_TEST_MAIN(TestVireloFileV1)
#include "tst_virelofilev1.moc"
