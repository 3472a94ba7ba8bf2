// Opening packages: what a package carries comes back, and hostile packages (from a disk,
// a download or another teacher) are refused or skipped without touching anything outside
// the object's own unpack directory.
#include "testsupport.h"

#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include "virelofilev1/virelofilev1.h"
#include "virelolomv1/virelolomv1.h"

namespace {

// Resolving against the source tree makes the lookup independent of the directory the test is
// started from.
QString fixture(const QString &name)
{
    return TestSupport::sourcePath(QStringLiteral("tests/data/") + name);
}

// Builds a deflated zip with Python: "name=text" entries, "@pad=N" a stored filler entry;
// a size >= 0 pads the file to exactly that many bytes through the archive comment.
bool makeZip(const QString &path, const QStringList &entries, qint64 size = -1)
{
    const TestSupport::Run r = TestSupport::run(QStringLiteral("python3"),
        QStringList { TestSupport::sourcePath(QStringLiteral("tests/virelofilev1/ziptool.py")),
                      QStringLiteral("make"), path, QString::number(size) } + entries);
    // The script's error output is shown here because the caller's QVERIFY would only report that
    // makeZip returned false.
    if (r.exitCode != 0)
        qWarning() << r.err;
    return r.exitCode == 0;
}

// Lists the unpacked files in the object's own order, relative to its directory. A path outside
// that directory keeps its full form, so comparing with short names also checks where the files
// lie. The copy is needed because remove() changes the string in place.
QStringList relativeFiles(VireloFileV1 &f)
{
    QStringList out;
    for (const QString &p : f.files)
        out << QString(p).remove(f.directory.absolutePath() + QLatin1Char('/'));
    return out;
}

} // namespace

// The packages come from two sources: small ones built on the spot by makeZip, and prepared
// damaged or hostile ones read through fixture(). Each test opens them with its own VireloFileV1
// objects, then looks at the object's fields and at the disk. Several checks are made after the
// object is destroyed, since what it deletes is part of what is tested.
class TestVireloFileV1Open : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests and deleted with the test object. Tests therefore use file names of
    // their own, so that one does not find another's output.
    QTemporaryDir m_work;

    // Places outside the unpack directory where a file would show that an entry got out.
    static QStringList evilPaths()
    {
        return { QStringLiteral("/tmp/virelo-evil-dotdot.txt"), QStringLiteral("/tmp/virelo-evil-dotdot2.txt"),
                 QStringLiteral("/tmp/virelo-evil-absolute.txt"), QStringLiteral("/tmp/virelo-evil-symlink.txt") };
    }

private slots:
    void initTestCase()
    {
        // Files left by an earlier run would look like a fresh escape, so they are removed before
        // the first test.
        QVERIFY(m_work.isValid());
        for (const QString &p : evilPaths())
            QFile::remove(p);
    }

    void cleanup()
    {
        // QTest calls this after each test function and each data row, even a failed one, so a
        // size limit stored by one row does not reach the next.
        QSettings().remove(QStringLiteral("VireloFileV1"));
    }

    void onlyTheZipWordOpens()
    {
        const QString zip = m_work.filePath(QStringLiteral("simple.vro"));
        QVERIFY(makeZip(zip, { QStringLiteral("mimetype=application/virelo"), QStringLiteral("data/a.txt=a") }));
        VireloFileV1 f;
        // A value no package here carries: finding "1.0" afterwards shows that even a refused open
        // resets the version.
        f.formatVersion = QStringLiteral("9");
        QVERIFY(!f.vroFileOpen(zip, QStringLiteral("vro")));
        QCOMPARE(f.formatVersion, QStringLiteral("1.0"));
        QVERIFY(f.files.isEmpty());
        QVERIFY(!f.directory.exists());

        QVERIFY(f.vroFileOpen(zip, QStringLiteral("zip")));
        QCOMPARE(f.formatVersion, QStringLiteral("1.0")); // no "version" entry
        // The list follows the order of the entries in the archive, and "mimetype" is listed like
        // an ordinary file.
        QCOMPARE(relativeFiles(f), (QStringList { "mimetype", "data/a.txt" }));
        // Kept as text because the next open gives the object another directory, and this one must
        // then be gone from the disk.
        const QString first = f.directory.absolutePath();
        QVERIFY(first.startsWith(QDir::tempPath()));

        const QString other = m_work.filePath(QStringLiteral("version.vro"));
        QVERIFY(makeZip(other, { QStringLiteral("version=1.2"), QStringLiteral("virelo=autre-programme") }));
        QVERIFY(f.vroFileOpen(other, QStringLiteral("zip")));
        QVERIFY(!QFileInfo::exists(first));
        QCOMPARE(f.formatVersion, QStringLiteral("1.2"));
        // The producer is the content of the entry named "virelo".
        QCOMPARE(f.producer, QStringLiteral("autre-programme"));
        QCOMPARE(f.fileName, other);
    }

    void packageSizeIntoTheRecord_data()
    {
        // The rows sit on the changes of unit. 1024 is still shown in bytes, 1025 / 1024 is cut to
        // a whole 1 Ko, and from the Mo on one decimal is kept: 1572864 / 1048576 gives 1.5. The
        // leading space belongs to the expected text.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("1024 bytes") << qint64(1024) << " 1024 octets";
        QTest::newRow("1025 bytes") << qint64(1025) << " 1 Ko";
        QTest::newRow("1.5 MiB") << qint64(1572864) << " 1.5 Mo";
        QTest::newRow("2 MiB") << qint64(2097152) << " 2.0 Mo";
    }
    void packageSizeIntoTheRecord()
    {
        QFETCH(qint64, size);
        QFETCH(QString, text);
        const QString zip = m_work.filePath(QStringLiteral("taille-%1.vro").arg(size));
        QStringList entries { QStringLiteral("mimetype=application/virelo") };
        // A zip comment holds at most 65535 bytes, so it cannot fill a large file alone. For
        // 1572864 the filler entry takes 1512864 bytes and leaves 60000 for the headers, the other
        // entry and the comment.
        if (size > 70000)
            entries << QStringLiteral("@pad=%1").arg(size - 60000);
        QVERIFY(makeZip(zip, entries, size));
        VireloFileV1 f;
        QVERIFY(f.vroFileOpen(zip, QStringLiteral("zip")));
        QCOMPARE(f.lom->vroLOMgetTechnicalSize(), text);

        // A plain zip without reserved entries never gets a size.
        const QString plain = m_work.filePath(QStringLiteral("plain.zip"));
        QVERIFY(makeZip(plain, { QStringLiteral("data/a.txt=a") }));
        VireloFileV1 g;
        QVERIFY(g.vroFileOpen(plain, QStringLiteral("zip")));
        QVERIFY(g.lom->vroLOMgetTechnicalSize().isEmpty());
    }

    void entriesLeavingTheFolderAreSkipped_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<QStringList>("listed");
        // The list still has data/apres.txt after data/avant.txt: a refused entry is left out
        // without ending the unpacking or failing the open.
        QTest::newRow("dot-dot") << "entry-dotdot.vro"
                                 << QStringList { "mimetype", "virelo", "version", "data/avant.txt", "data/apres.txt" };
        QTest::newRow("absolute") << "entry-absolute.vro"
                                  << QStringList { "mimetype", "virelo", "version", "data/avant.txt", "data/apres.txt" };
        // The link itself is not listed, but the file stored under its name is: it must land in an
        // ordinary folder "lien" inside the unpack directory.
        QTest::newRow("symlink") << "entry-symlink.vro"
                                 << QStringList { "mimetype", "virelo", "version", "data/avant.txt",
                                                  "lien/virelo-evil-symlink.txt", "data/apres.txt" };
    }
    void entriesLeavingTheFolderAreSkipped()
    {
        QFETCH(QString, package);
        QFETCH(QStringList, listed);
        VireloFileV1 f;
        QVERIFY(f.vroFileOpen(fixture(package), QStringLiteral("zip")));
        QCOMPARE(relativeFiles(f), listed);
        // isFile() follows links and would accept one that points to a file, so isSymLink() is
        // asked as well.
        for (const QString &p : f.files)
            QVERIFY2(QFileInfo(p).isFile() && !QFileInfo(p).isSymLink(), qPrintable(p));
        QVERIFY(!QFileInfo(f.directory.absoluteFilePath(QStringLiteral("lien"))).isSymLink());
        for (const QString &p : evilPaths())
            QVERIFY2(!QFileInfo::exists(p), qPrintable(p));
    }

    void damagedPackagesFailTheOpen_data()
    {
        QTest::addColumn<QString>("package");
        // -1 leaves the setting untouched, so the default bound applies. The last row sets
        // 16777216 bytes against a package that unpacks to 67108864.
        QTest::addColumn<qint64>("limit");
        QTest::newRow("bad crc") << "bad-crc.vro" << qint64(-1);
        QTest::newRow("truncated") << "truncated.vro" << qint64(-1);
        QTest::newRow("declared 4 GiB") << "huge-declared-size.vro" << qint64(-1);
        QTest::newRow("zip bomb over a 16 MiB bound") << "zip-bomb-64mib.vro" << qint64(16 * 1024 * 1024);
    }
    void damagedPackagesFailTheOpen()
    {
        QFETCH(QString, package);
        QFETCH(qint64, limit);
        // The limit must be stored before the package is opened. Its key lies in the group that
        // cleanup() removes.
        if (limit > 0)
            QSettings().setValue(QStringLiteral("VireloFileV1/tailleMaximaleDecompressee"), limit);
        // This does more than hide a message: QTest fails the test if no matching warning arrives,
        // so a failed open also has to log one.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        // Held by pointer so that reset() can destroy the object in the middle of the test and the
        // disk can be checked afterwards.
        QScopedPointer<VireloFileV1> f(new VireloFileV1);
        QVERIFY(!f->vroFileOpen(fixture(package), QStringLiteral("zip")));
        QVERIFY(!f->vroFileGetLastError().isEmpty());
        // Whatever was unpacked stays inside the object's own directory and goes with it.
        for (const QString &p : f->files)
            QVERIFY(p.startsWith(f->directory.absolutePath() + QLatin1Char('/')));
        // A failed open may leave files already unpacked. Their sizes are added up, since the
        // bound applies to the whole package and not to one file.
        if (limit > 0) {
            qint64 total = 0;
            for (const QString &p : f->files)
                total += QFileInfo(p).size();
            QVERIFY(total <= limit);
        }
        // Copied before reset(), after which there is no object left to ask.
        const QString dir = f->directory.absolutePath();
        QVERIFY(dir.startsWith(QDir::tempPath()));
        f.reset();
        QVERIFY(!QFileInfo::exists(dir));
    }

    void zipBombUnderTheDefaultBoundOpens()
    {
        VireloFileV1 f;
        QVERIFY(f.vroFileOpen(fixture(QStringLiteral("zip-bomb-64mib.vro")), QStringLiteral("zip")));
        // The same package as in the bounded row, this time without a stored limit. The full
        // 67108864 bytes must be there, so a limit left over from that row would make this test
        // fail.
        QCOMPARE(QFileInfo(f.directory.absoluteFilePath(QStringLiteral("data/bombe.ogg"))).size(), qint64(64 * 1024 * 1024));
    }

    // Two ways of handing over a folder are tried: as the destination of vroFileExtractAll, and as
    // the directory already set when vroFileOpen is called. In both, the inner block ends the
    // object's life before the check, so its destructor has had its chance to delete. The file
    // a-garder.txt stands for the caller's data and must survive.
    void neverRemovesADirectoryItDidNotCreate()
    {
        // The caller's own folder under the temporary directory: unpacking into it does not
        // make it the object's to delete.
        const QString mine = m_work.filePath(QStringLiteral("dossier-du-maitre"));
        QDir().mkpath(mine);
        QFile keep(mine + QStringLiteral("/a-garder.txt"));
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();
        const QString zip = m_work.filePath(QStringLiteral("petit.vro"));
        QVERIFY(makeZip(zip, { QStringLiteral("mimetype=application/virelo"), QStringLiteral("data/a.txt=a") }));
        {
            VireloFileV1 f;
            QVERIFY(f.vroFileExtractAll(zip, QDir(mine), QStringLiteral("zip")));
            QVERIFY(!f.ownsDirectory);
        }
        QVERIFY(QFileInfo::exists(mine + QStringLiteral("/a-garder.txt")));
        {
            VireloFileV1 f;
            // A path set from outside must not count as a directory the object made, even though
            // it lies under the temporary directory as the object's own ones do.
            f.directory.setPath(mine);
            QVERIFY(f.vroFileOpen(zip, QStringLiteral("zip")));
        }
        QVERIFY(QFileInfo::exists(mine + QStringLiteral("/a-garder.txt")));
    }

    // Checks the module delivered with the program against the rules for its configuration file,
    // so a change to the keys or their ranges has to be made in the module too.
    void shippedModuleOpens()
    {
        VireloFileV1 f;
        QVERIFY(f.vroFileOpen(TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")), QStringLiteral("zip")));
        QCOMPARE(f.title, QStringLiteral("Le petit chat"));
        QCOMPARE(f.creator, QStringLiteral("Équipe Dunmarsh"));
        QCOMPARE(f.formatVersion, QStringLiteral("1.2"));
        QCOMPARE(f.vroFileGetFileInfo(0).fileName(), QStringLiteral("modules.conf"));
        QSettings conf(f.directory.absoluteFilePath(QStringLiteral("conf/modules.conf")), QSettings::IniFormat);
        // Has to come before the first value is read: without a codec, Qt 5 does not read the
        // accented letters of an INI file as UTF-8.
        conf.setIniCodec("UTF-8");
        QCOMPARE(conf.value(QStringLiteral("version")).toString(), QStringLiteral("1.2"));
        for (const char *key : { "typeImagesEnOrdre", "typeImagesEnOrdreAvecTexte", "typeAssocieTexte",
                                 "typeEnregistre", "typeEcoute" })
            QVERIFY2(conf.value(QLatin1String(key)).toBool(), key);
        // Every key the editor writes is there, in the form the editor gives it.
        for (const char *key : { "version", "titre", "auteur", "langage", "montrerImagesEnOrdre",
                                 "dureeMontreImagesEnOrdre", "afficherImagesBienPlacees", "niveauDifficulte",
                                 "enregistreaffichertexte", "lireTexte", "associeliretexte", "typeImagesEnOrdre",
                                 "typeImagesEnOrdreAvecTexte", "typeAssocieTexte", "typeEnregistre", "typeEcoute",
                                 "consigneOrdre", "consigneAssocie", "consigneEnregistre", "consigneEcoute" })
            QVERIFY2(conf.contains(QLatin1String(key)), key);
        // The text itself is compared because toBool() would turn other words into true without
        // complaint.
        for (const char *key : { "montrerImagesEnOrdre", "afficherImagesBienPlacees", "enregistreaffichertexte",
                                 "lireTexte", "associeliretexte" })
            QVERIFY2(QStringList({ "true", "false" }).contains(conf.value(QLatin1String(key)).toString()), key);
        const int duration = conf.value(QStringLiteral("dureeMontreImagesEnOrdre")).toInt();
        // Whole thousands from 5000 to 99000: 5000 and 12000 pass, 5500 and 4000 do not.
        QVERIFY(duration >= 5000 && duration <= 99000 && duration % 1000 == 0);
        const int level = conf.value(QStringLiteral("niveauDifficulte")).toInt();
        QVERIFY(level >= 0 && level <= 4);
        QVERIFY(f.lom->vroLOMgetLanguageVocabulary().values().contains(conf.value(QStringLiteral("langage")).toString()));
        for (const char *key : { "consigneOrdre", "consigneAssocie", "consigneEnregistre", "consigneEcoute" })
            QVERIFY2(conf.value(QLatin1String(key)).toString().contains(QStringLiteral("<html>")), key);
        // Asked separately because the pattern below also accepts an empty text, which is what a
        // missing key would give.
        QVERIFY(conf.contains(QStringLiteral("sequence/exercice/1/reponsesAlternatives")));
        // Up to four groups of comma-separated numbers, each closed by a semicolon: "1,2;3;"
        // matches, "1,2" does not.
        QVERIFY(QRegularExpression(QStringLiteral("^((\\d+,)*\\d+;){0,4}$"))
                    .match(conf.value(QStringLiteral("sequence/exercice/1/reponsesAlternatives")).toString()).hasMatch());
        conf.beginGroup(QStringLiteral("sequence"));
        QCOMPARE(conf.beginReadArray(QStringLiteral("exercice")), 1);
        // QSettings counts array entries from 0 here but writes them from 1 in the file, so this
        // is the "exercice/1" of the key read above.
        conf.setArrayIndex(0);
        const int steps = conf.beginReadArray(QStringLiteral("etape"));
        QCOMPARE(steps, 6);
        for (int i = 0; i < steps; ++i) {
            conf.setArrayIndex(i);
            QVERIFY(!conf.value(QStringLiteral("texte")).toString().isEmpty());
            // A null image means that the file is absent or cannot be decoded, so this checks more
            // than its presence.
            QVERIFY(!QImage(f.directory.absoluteFilePath(QStringLiteral("data/") + conf.value(QStringLiteral("image")).toString())).isNull());
            QVERIFY(QFileInfo(f.directory.absoluteFilePath(QStringLiteral("data/") + conf.value(QStringLiteral("son")).toString())).size() > 1000);
        }
        // Closes "etape" first, then "exercice", in the reverse order of opening.
        conf.endArray();
        conf.endArray();
        for (const char *kind : { "Ordre", "Associe", "Enregistre", "Ecoute" }) {
            const QString sound = f.directory.absoluteFilePath(QStringLiteral("data/sounds/defaultInstruction%1.ogg").arg(QLatin1String(kind)));
            // With ogginfo on the PATH the sound is examined by that tool; otherwise the test
            // settles for the file being there.
            if (TestSupport::haveTool(QStringLiteral("ogginfo")))
                QCOMPARE(TestSupport::run(QStringLiteral("ogginfo"), { sound }).exitCode, 0);
            else
                QVERIFY(QFileInfo::exists(sound));
        }
    }

    void extractOneEntry()
    {
        const QString zip = m_work.filePath(QStringLiteral("entree.vro"));
        QVERIFY(makeZip(zip, { QStringLiteral("Thumbnails/thumbnail.png=vignette") }));
        VireloFileV1 f;
        const QString dest = m_work.filePath(QStringLiteral("entree.png"));
        QVERIFY(f.vroFileExtractEntry(zip, QStringLiteral("Thumbnails/thumbnail.png"), dest));
        QFile out(dest);
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(out.readAll(), QByteArray("vignette"));
        // An entry name the archive does not hold must be reported as a failure.
        QVERIFY(!f.vroFileExtractEntry(zip, QStringLiteral("absente"), dest));
        const QString bad = m_work.filePath(QStringLiteral("crc.png"));
        // The checksum can be judged only once the data is read, so a failed extraction must not
        // leave a file at the destination. The path is new, so a file found there could only come
        // from this call.
        QVERIFY(!f.vroFileExtractEntry(fixture(QStringLiteral("bad-crc.vro")), QStringLiteral("data/texte.txt"), bad));
        QVERIFY(!QFileInfo::exists(bad));
    }
};

VIRELO_TEST_MAIN(TestVireloFileV1Open)
#include "tst_virelofilev1open.moc"
