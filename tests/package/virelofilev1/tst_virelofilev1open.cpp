// Opening packages: what a package carries comes back, and hostile packages (from a disk,
// a download or another teacher) are refused or skipped without touching anything outside
// the object's own unpack directory.
#include "testsupport.h"

#include <QDateTime>
#include <QDirIterator>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include "virelofilev1/virelofilev1.h"
#include "virelolomv1/virelolomv1.h"

namespace {

QString fixture(const QString &name)
{
    return TestSupport::sourcePath(QStringLiteral("tests/data/") + name);
}

// Builds a deflated zip with Python: "name=text" entries, "@pad=N" a stored filler entry;
// a size >= 0 pads the file to exactly that many bytes through the archive comment.
bool makeZip(const QString &path, const QStringList &entries, qint64 size = -1)
{
    // The script reads its arguments by position: the command word, the path, the size, then the
    // entries. The size is passed even when it is -1, so the first entry stays in its place.
    const TestSupport::Run r = TestSupport::run(QStringLiteral("python3"),
        QStringList { TestSupport::sourcePath(QStringLiteral("tests/package/virelofilev1/ziptool.py")),
                      QStringLiteral("make"), path, QString::number(size) } + entries);
    // Callers only check the returned bool, so the script's error output is printed here; without
    // it a failed build would show no reason.
    if (r.exitCode != 0)
        qWarning() << r.err;
    return r.exitCode == 0;
}

// Runs one of ziptool.py's other commands (zeros, overlap).
bool zipTool(const QStringList &args)
{
    // The command word comes from the caller as the first element of args, followed by that
    // command's own arguments in order.
    const TestSupport::Run r = TestSupport::run(QStringLiteral("python3"),
        QStringList { TestSupport::sourcePath(QStringLiteral("tests/package/virelofilev1/ziptool.py")) } + args);
    if (r.exitCode != 0)
        qWarning() << r.err;
    return r.exitCode == 0;
}

// Points the temporary directory at a fresh folder of its own for as long as it lives, so
// that what is left there is this test's alone, whatever other tests run at the same time.
struct PrivateTemporaryDirectory
{
    // Members are initialised in declaration order, so the old value is saved first and the folder
    // is then made under the old temporary directory. Only the constructor body redirects TMPDIR,
    // which QDir::tempPath() reads on Unix. Create this object before anything whose temporary
    // folder is to be counted.
    PrivateTemporaryDirectory() : saved(qgetenv("TMPDIR")), wasSet(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder.path()));
    }
    ~PrivateTemporaryDirectory()
    {
        // qgetenv gives an empty array both for an unset variable and for an empty one, so wasSet
        // decides between restoring and unsetting. This body runs before the members are
        // destroyed, so TMPDIR no longer names the folder when it is deleted.
        if (wasSet)
            qputenv("TMPDIR", saved);
        else
            qunsetenv("TMPDIR");
    }
    QByteArray saved;
    bool wasSet;
    QTemporaryDir folder;
};

// The unpack folders of this program under the temporary directory, hidden ones included.
QStringList unpackFolders()
{
    const QString appName = QCoreApplication::applicationName().isEmpty()
            ? QStringLiteral("virelo") : QCoreApplication::applicationName();
    // The result holds bare names, so a caller needing a path must join them to QDir::tempPath().
    // QDir sorts by name by default, which lets a list taken before an open be compared directly
    // with one taken after it.
    return QDir(QDir::tempPath()).entryList({ appName + QStringLiteral("-*") },
                                            QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Everything below a folder, hidden entries and folders included.
int entriesBelow(const QString &path)
{
    int n = 0;
    // Without QDir::Hidden the walk would neither count nor enter folders such as .cache, and
    // leftovers there would go unnoticed. A folder that does not exist yields no entries, so a
    // result of 0 means empty or absent.
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

// Keeps the order of f.files, so comparisons check the order of the entries as well as their
// names. A file outside the object's directory does not match the prefix and stays absolute, which
// makes the comparison fail.
QStringList relativeFiles(VireloFileV1 &f)
{
    QStringList out;
    for (const QString &p : f.files)
        out << QString(p).remove(f.directory.absolutePath() + QLatin1Char('/'));
    return out;
}

} // namespace

// Each test builds a package with the Python tool or takes a fixture, opens it through
// VireloFileV1, then checks the return value, the listed files and the disk. The size bound
// travels through QSettings, so it must be set before the open. Where the fate of the unpack
// folder matters, its path is copied first and the object destroyed inside the test.
class TestVireloFileV1Open : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so the packages in it are shared by name between tests and
    // rows. It is made before any PrivateTemporaryDirectory; this matters because QTemporaryDir by
    // default also names its folder after the application, which is the pattern unpackFolders()
    // looks for.
    QTemporaryDir m_work;

    // Fixed places outside any unpack folder, where a file would appear if a hostile entry were
    // followed.
    static QStringList evilPaths()
    {
        return { QStringLiteral("/tmp/virelo-evil-dotdot.txt"), QStringLiteral("/tmp/virelo-evil-dotdot2.txt"),
                 QStringLiteral("/tmp/virelo-evil-absolute.txt"), QStringLiteral("/tmp/virelo-evil-symlink.txt") };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        // A file left by an earlier run would look like an escape in
        // entriesLeavingTheFolderAreSkipped, so the targets are cleared before the first test.
        for (const QString &p : evilPaths())
            QFile::remove(p);
    }

    void cleanup()
    {
        // Qt Test calls this after each data row, failed ones included. Removing the group drops
        // the size bound a row may have set; otherwise a 3 MiB bound would carry over and refuse
        // later packages.
        QSettings().remove(QStringLiteral("VireloFileV1"));
    }

    void onlyTheZipWordOpens()
    {
        const QString zip = m_work.filePath(QStringLiteral("simple.vro"));
        QVERIFY(makeZip(zip, { QStringLiteral("mimetype=application/virelo"), QStringLiteral("data/a.txt=a") }));
        VireloFileV1 f;
        // A value no package here carries: reading 1.0 afterwards proves that even a refused open
        // resets the field, rather than leaving it untouched.
        f.formatVersion = QStringLiteral("9");
        QVERIFY(!f.vroFileOpen(zip, QStringLiteral("vro")));
        QCOMPARE(f.formatVersion, QStringLiteral("1.0"));
        QVERIFY(f.files.isEmpty());
        // A refusal over the format word comes before any folder is made, unlike a refusal over
        // the contents, where the folder's path is still checked.
        QVERIFY(!f.directory.exists());

        QVERIFY(f.vroFileOpen(zip, QStringLiteral("zip")));
        QCOMPARE(f.formatVersion, QStringLiteral("1.0")); // no "version" entry
        QCOMPARE(relativeFiles(f), (QStringList { "mimetype", "data/a.txt" }));
        // Copied now because the next open on the same object replaces directory; the old path is
        // needed to see that its folder is gone.
        const QString first = f.directory.absolutePath();
        QVERIFY(first.startsWith(QDir::tempPath()));

        const QString other = m_work.filePath(QStringLiteral("version.vro"));
        QVERIFY(makeZip(other, { QStringLiteral("version=1.2"), QStringLiteral("virelo=autre-programme") }));
        QVERIFY(f.vroFileOpen(other, QStringLiteral("zip")));
        QVERIFY(!QFileInfo::exists(first));
        QCOMPARE(f.formatVersion, QStringLiteral("1.2"));
        QCOMPARE(f.producer, QStringLiteral("autre-programme"));
        QCOMPARE(f.fileName, other);
    }

    void packageSizeIntoTheRecord_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("text");
        // The limits are tested on both sides: 1024 is still given in bytes, while 1025 becomes
        // kilobytes without a decimal. Megabytes carry one decimal: 1572864 / 1048576 = 1.5. The
        // leading space is part of the expected text.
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
        // A zip comment has a 16-bit length, so it can pad by 65535 bytes at most. For 1572864
        // bytes the stored filler takes 1512864, and the remaining 60000 cover the zip structures,
        // the other entry and the comment. The 1024 and 1025 byte rows need only the comment.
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
        // data/apres.txt shows that skipping a bad entry does not end the unpacking: what follows
        // it is still written, and the open succeeds.
        QTest::newRow("dot-dot") << "entry-dotdot.vro"
                                 << QStringList { "mimetype", "virelo", "version", "data/avant.txt", "data/apres.txt" };
        QTest::newRow("absolute") << "entry-absolute.vro"
                                  << QStringList { "mimetype", "virelo", "version", "data/avant.txt", "data/apres.txt" };
        // Here the file under lien is listed, because it lands in an ordinary folder of that name
        // inside the unpack directory instead of passing through a link.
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
        // isFile() follows links and would accept one pointing at a regular file, so isSymLink()
        // has to be ruled out separately.
        for (const QString &p : f.files)
            QVERIFY2(QFileInfo(p).isFile() && !QFileInfo(p).isSymLink(), qPrintable(p));
        QVERIFY(!QFileInfo(f.directory.absoluteFilePath(QStringLiteral("lien"))).isSymLink());
        for (const QString &p : evilPaths())
            QVERIFY2(!QFileInfo::exists(p), qPrintable(p));
    }

    void damagedPackagesFailTheOpen_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<qint64>("limit");
        QTest::newRow("bad crc") << "bad-crc.vro" << qint64(-1);
        QTest::newRow("truncated") << "truncated.vro" << qint64(-1);
        QTest::newRow("declared 4 GiB") << "huge-declared-size.vro" << qint64(-1);
        // The same fixture opens in zipBombUnderTheDefaultBoundOpens, so it is the bound set here
        // that refuses it, not damage in the file.
        QTest::newRow("zip bomb over a 16 MiB bound") << "zip-bomb-64mib.vro" << qint64(16 * 1024 * 1024);
    }
    void damagedPackagesFailTheOpen()
    {
        QFETCH(QString, package);
        QFETCH(qint64, limit);
        if (limit > 0)
            QSettings().setValue(QStringLiteral("VireloFileV1/tailleMaximaleDecompressee"), limit);
        // Must come before the open. It does more than silence the output: Qt Test fails the row
        // if no warning arrives, so a refusal without a message is caught too.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        // Held by pointer so that the object can be destroyed in the middle of the test and its
        // folder looked for afterwards.
        QScopedPointer<VireloFileV1> f(new VireloFileV1);
        QVERIFY(!f->vroFileOpen(fixture(package), QStringLiteral("zip")));
        QVERIFY(!f->vroFileGetLastError().isEmpty());
        // Whatever was unpacked stays inside the object's own directory and goes with it.
        for (const QString &p : f->files)
            QVERIFY(p.startsWith(f->directory.absolutePath() + QLatin1Char('/')));
        if (limit > 0) {
            qint64 total = 0;
            for (const QString &p : f->files)
                total += QFileInfo(p).size();
            // The bound limits what reaches the disk, not only the answer: files listed after the
            // refusal may together hold at most 16777216 bytes.
            QVERIFY(total <= limit);
        }
        const QString dir = f->directory.absolutePath();
        QVERIFY(dir.startsWith(QDir::tempPath()));
        f.reset();
        QVERIFY(!QFileInfo::exists(dir));
    }

    // Entries whose data share bytes unpack one block many times: refused before anything
    // is written, and unzip sees the same fault in the same files.
    void overlappingEntriesAreRefused_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("count");
        QTest::newRow("sixty entries on one block") << "same" << 60;
        QTest::newRow("an entry inside another") << "inside" << 0;
    }
    void overlappingEntriesAreRefused()
    {
        const PrivateTemporaryDirectory temporary;
        QVERIFY(temporary.folder.isValid());
        QFETCH(QString, form);
        QFETCH(int, count);
        const QString zip = m_work.filePath(QStringLiteral("chevauchement-%1.vro").arg(form));
        QVERIFY(zipTool({ QStringLiteral("overlap"), zip, form, QString::number(count),
                          QString::number(4 * 1024 * 1024) }));
        QVERIFY(QFileInfo(zip).size() < 64 * 1024);
        // Checks the built file before the program is judged on it: if the tool had produced a
        // package without overlap, the refusal below would prove nothing about overlaps. The word
        // is accepted on either stream, and the check is left out where unzip is not installed.
        if (TestSupport::haveTool(QStringLiteral("unzip"))) {
            const TestSupport::Run r = TestSupport::run(QStringLiteral("unzip"), { QStringLiteral("-t"), zip });
            QVERIFY2(r.out.contains("overlapped") || r.err.contains("overlapped"), r.out.constData());
        }
        const QStringList before = unpackFolders();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        QScopedPointer<VireloFileV1> f(new VireloFileV1);
        QVERIFY(!f->vroFileOpen(zip, QStringLiteral("zip")));
        QVERIFY(!f->vroFileGetLastError().isEmpty());
        QVERIFY(f->files.isEmpty());
        // The object may hold a folder by now, but it must be empty. This shows that the overlap
        // is found before the first entry is written, not cleaned up halfway.
        QCOMPARE(entriesBelow(f->directory.absolutePath()), 0);
        f.reset();
        QCOMPARE(unpackFolders(), before);
    }

    // The size bound holds for all the entries of one open together, not for each alone.
    void boundCountsEveryEntry_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("opens");
        // Each entry is well below 3 MiB alone, but together they reach 5 MiB, so only a running
        // total can refuse them. Under 6 MiB the same package opens, which shows that the number
        // of entries is not the cause.
        QTest::newRow("five of 1 MiB under 3 MiB") << 5 << qint64(3 * 1024 * 1024) << false;
        QTest::newRow("five of 1 MiB under 6 MiB") << 5 << qint64(6 * 1024 * 1024) << true;
        QTest::newRow("sixty of 1 MiB under 16 MiB") << 60 << qint64(16 * 1024 * 1024) << false;
    }
    void boundCountsEveryEntry()
    {
        QFETCH(int, count);
        QFETCH(qint64, limit);
        QFETCH(bool, opens);
        const QString zip = m_work.filePath(QStringLiteral("zeros-%1.vro").arg(count));
        QVERIFY(zipTool({ QStringLiteral("zeros"), zip, QString::number(count),
                          QString::number(1024 * 1024), QStringLiteral("data/z") }));
        QSettings().setValue(QStringLiteral("VireloFileV1/tailleMaximaleDecompressee"), limit);
        if (!opens)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        QScopedPointer<VireloFileV1> f(new VireloFileV1);
        QCOMPARE(f->vroFileOpen(zip, QStringLiteral("zip")), opens);
        // The error text must be empty exactly when the open succeeds, so one comparison covers
        // both kinds of row.
        QCOMPARE(f->vroFileGetLastError().isEmpty(), opens);
        // The package holds one entry besides the zero-filled ones, so five of them give six
        // listed files. A refused open lists none.
        QCOMPARE(f->files.size(), opens ? count + 1 : 0);
        if (!opens)
            QCOMPARE(entriesBelow(f->directory.absolutePath()), 0);
        const QString dir = f->directory.absolutePath();
        f.reset();
        QVERIFY(!QFileInfo::exists(dir));
    }

    // The folder an open made goes whole with the object, or at the next open: hidden
    // entries, any number of files, and what a failed open had written.
    void ownFolderGoesWhole_data()
    {
        // Each row fills only one of the two lists: a non-empty tool list is a ziptool.py command,
        // otherwise entries goes to makeZip.
        QTest::addColumn<QStringList>("tool");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("opens");
        QTest::newRow("hidden entries") << QStringList()
            << QStringList { "mimetype=application/virelo", ".cache=a", "data/.cache/cle=b", ".config/.x/y=c" } << true;
        QTest::newRow("300 files") << QStringList { "zeros", "300", "10", "data/f" } << QStringList() << true;
        QTest::newRow("300 files in a hidden folder") << QStringList { "zeros", "300", "10", ".d/f" } << QStringList() << true;
        QTest::newRow("250 files, then a damaged entry")
            << QStringList { "zeros", "250", "10", ".d/f", "badcrc" } << QStringList() << false;
    }
    void ownFolderGoesWhole()
    {
        const PrivateTemporaryDirectory temporary;
        QVERIFY(temporary.folder.isValid());
        QFETCH(QStringList, tool);
        QFETCH(QStringList, entries);
        QFETCH(bool, opens);
        const QString zip = m_work.filePath(QStringLiteral("entier.vro"));
        // All rows use the same file name, so the previous row's package is removed first and
        // cannot be taken for this one's.
        QFile::remove(zip);
        if (tool.isEmpty()) {
            QVERIFY(makeZip(zip, entries));
        } else {
            // The rows leave out the path because it is known only at run time. It goes right
            // after the command word, so zeros, 300, 10, data/f becomes zeros, the path, 300, 10,
            // data/f.
            tool.insert(1, zip);
            QVERIFY(zipTool(tool));
        }
        const QString other = m_work.filePath(QStringLiteral("autre.vro"));
        QVERIFY(makeZip(other, { QStringLiteral("mimetype=application/virelo") }));
        const QStringList before = unpackFolders();
        if (!opens)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        QScopedPointer<VireloFileV1> f(new VireloFileV1);
        QCOMPARE(f->vroFileOpen(zip, QStringLiteral("zip")), opens);
        const QString first = f->directory.absolutePath();
        // The hidden row gives eight entries: four files and the folders .cache's neighbour data,
        // data/.cache, .config and .config/.x. Counting without hidden ones would find only
        // mimetype and data, so more than three also proves that the hidden entries were unpacked.
        if (opens)
            QVERIFY(entriesBelow(first) > 3);
        else
            QCOMPARE(entriesBelow(first), 0);
        // Opening the next package lets go of the first folder.
        QVERIFY(f->vroFileOpen(other, QStringLiteral("zip")));
        QVERIFY(!QFileInfo::exists(first));
        // Opening the first package again gives the object a folder of this kind once more, so the
        // reset below tests removal by the destructor, after removal by the next open was tested
        // above.
        QVERIFY(f->vroFileOpen(zip, QStringLiteral("zip")) == opens);
        f.reset();
        QCOMPARE(unpackFolders(), before);
    }

    void zipBombUnderTheDefaultBoundOpens()
    {
        // Depends on cleanup() having removed any bound set by an earlier row, since no bound is
        // set here.
        VireloFileV1 f;
        QVERIFY(f.vroFileOpen(fixture(QStringLiteral("zip-bomb-64mib.vro")), QStringLiteral("zip")));
        QCOMPARE(QFileInfo(f.directory.absoluteFilePath(QStringLiteral("data/bombe.ogg"))).size(), qint64(64 * 1024 * 1024));
    }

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
            // The inner block destroys the object before the check below, because a wrong deletion
            // would happen in the destructor.
            VireloFileV1 f;
            QVERIFY(f.vroFileExtractAll(zip, QDir(mine), QStringLiteral("zip")));
            QVERIFY(!f.ownsDirectory);
        }
        QVERIFY(QFileInfo::exists(mine + QStringLiteral("/a-garder.txt")));
        {
            VireloFileV1 f;
            // The second way in: a directory set by hand before an open. Neither the open, which
            // lets go of a previous folder, nor the destructor may remove it.
            f.directory.setPath(mine);
            QVERIFY(f.vroFileOpen(zip, QStringLiteral("zip")));
        }
        QVERIFY(QFileInfo::exists(mine + QStringLiteral("/a-garder.txt")));
    }

    void shippedModuleOpens()
    {
        VireloFileV1 f;
        QVERIFY(f.vroFileOpen(TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")), QStringLiteral("zip")));
        QCOMPARE(f.title, QStringLiteral("Le petit chat"));
        QCOMPARE(f.creator, QStringLiteral("Équipe Dunmarsh"));
        QCOMPARE(f.formatVersion, QStringLiteral("1.2"));
        QCOMPARE(f.vroFileGetFileInfo(0).fileName(), QStringLiteral("modules.conf"));
        QSettings conf(f.directory.absoluteFilePath(QStringLiteral("conf/modules.conf")), QSettings::IniFormat);
        // Has to precede the first read. Qt 5 otherwise takes the bytes of an INI file as Latin-1,
        // and accented texts would come out wrong.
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
        // Compared as text because toBool() would also accept forms such as 1, while the file must
        // hold the words true or false.
        for (const char *key : { "montrerImagesEnOrdre", "afficherImagesBienPlacees", "enregistreaffichertexte",
                                 "lireTexte", "associeliretexte" })
            QVERIFY2(QStringList({ "true", "false" }).contains(conf.value(QLatin1String(key)).toString()), key);
        const int duration = conf.value(QStringLiteral("dureeMontreImagesEnOrdre")).toInt();
        QVERIFY(duration >= 5000 && duration <= 99000 && duration % 1000 == 0);
        // A missing key would read as 0 and pass this range, so the contains() loop above is what
        // proves that the level is present.
        const int level = conf.value(QStringLiteral("niveauDifficulte")).toInt();
        QVERIFY(level >= 0 && level <= 4);
        QVERIFY(f.lom->vroLOMgetLanguageVocabulary().values().contains(conf.value(QStringLiteral("langage")).toString()));
        for (const char *key : { "consigneOrdre", "consigneAssocie", "consigneEnregistre", "consigneEcoute" })
            QVERIFY2(conf.value(QLatin1String(key)).toString().contains(QStringLiteral("<html>")), key);
        QVERIFY(conf.contains(QStringLiteral("sequence/exercice/1/reponsesAlternatives")));
        // Allows up to four groups, each a comma-separated list of numbers closed by a semicolon:
        // 1,2;3; matches, while 1,2 without the semicolon does not. An empty value matches too,
        // which is why the key's presence is checked first.
        QVERIFY(QRegularExpression(QStringLiteral("^((\\d+,)*\\d+;){0,4}$"))
                    .match(conf.value(QStringLiteral("sequence/exercice/1/reponsesAlternatives")).toString()).hasMatch());
        conf.beginGroup(QStringLiteral("sequence"));
        QCOMPARE(conf.beginReadArray(QStringLiteral("exercice")), 1);
        // Array indexes start at 0 here but at 1 in the stored keys, so this selects
        // sequence/exercice/1. It must be set before the inner array is opened, which is read
        // relative to it.
        conf.setArrayIndex(0);
        const int steps = conf.beginReadArray(QStringLiteral("etape"));
        QCOMPARE(steps, 6);
        for (int i = 0; i < steps; ++i) {
            conf.setArrayIndex(i);
            QVERIFY(!conf.value(QStringLiteral("texte")).toString().isEmpty());
            // A null image means that the file is missing or cannot be decoded, so this checks the
            // picture itself and not just its name.
            QVERIFY(!QImage(f.directory.absoluteFilePath(QStringLiteral("data/") + conf.value(QStringLiteral("image")).toString())).isNull());
            QVERIFY(QFileInfo(f.directory.absoluteFilePath(QStringLiteral("data/") + conf.value(QStringLiteral("son")).toString())).size() > 1000);
        }
        conf.endArray();
        conf.endArray();
        for (const char *kind : { "Ordre", "Associe", "Enregistre", "Ecoute" }) {
            const QString sound = f.directory.absoluteFilePath(QStringLiteral("data/sounds/defaultInstruction%1.ogg").arg(QLatin1String(kind)));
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
        QVERIFY(!f.vroFileExtractEntry(zip, QStringLiteral("absente"), dest));
        const QString bad = m_work.filePath(QStringLiteral("crc.png"));
        // The damage shows only once the data is read, so the test also requires that no partial
        // output file stays at the destination.
        QVERIFY(!f.vroFileExtractEntry(fixture(QStringLiteral("bad-crc.vro")), QStringLiteral("data/texte.txt"), bad));
        QVERIFY(!QFileInfo::exists(bad));
    }

    // A package unpacked ahead on a worker and taken over by the open gives what a plain
    // open gives: the same answer, refusal, files, record and fields, and after a refusal
    // nothing of the package on the disk.
    void preparedOpenIsThePlainOne_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<bool>("refused");
        QTest::newRow("shipped module") << TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")) << false;
        QTest::newRow("bad crc") << fixture(QStringLiteral("bad-crc.vro")) << true;
        QTest::newRow("truncated") << fixture(QStringLiteral("truncated.vro")) << true;
        QTest::newRow("declared 4 GiB") << fixture(QStringLiteral("huge-declared-size.vro")) << true;
        QTest::newRow("missing") << m_work.filePath(QStringLiteral("absent.vro")) << true;
    }
    void preparedOpenIsThePlainOne()
    {
        QFETCH(QString, package);
        QFETCH(bool, refused);
        // Each refusal is told once by either open.
        if (refused)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^vroFileExtractAll:")));
        // Opened before the private temporary directory exists, so its folder lies elsewhere and
        // the counts below concern only the prepared one.
        VireloFileV1 plain;
        const bool plainOpened = plain.vroFileOpen(package, QStringLiteral("zip"));
        QCOMPARE(plainOpened, !refused);

        PrivateTemporaryDirectory tmp;
        if (refused)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^vroFileExtractAll:")));
        VireloFileV1::vroFilePrepareOpen(package);
        // The folder is already there when the prepare call returns, whether or not the package
        // can be unpacked. Its name is read now to recognise it after the open.
        QCOMPARE(unpackFolders().size(), 1);
        const QString ahead = QDir(QDir::tempPath()).absoluteFilePath(unpackFolders().value(0));
        QScopedPointer<VireloFileV1> prepared(new VireloFileV1);
        QCOMPARE(prepared->vroFileOpen(package, QStringLiteral("zip")), plainOpened);
        // The folder unpacked ahead is the object's own, and the only one made.
        QCOMPARE(prepared->directory.absolutePath(), ahead);
        QCOMPARE(unpackFolders().size(), 1);
        QCOMPARE(prepared->vroFileGetLastError(), plain.vroFileGetLastError());
        QCOMPARE(relativeFiles(*prepared), relativeFiles(plain));
        QCOMPARE(prepared->fileName, plain.fileName);
        QCOMPARE(prepared->formatVersion, plain.formatVersion);
        QCOMPARE(prepared->producer, plain.producer);
        QCOMPARE(prepared->title, plain.title);
        QCOMPARE(prepared->creator, plain.creator);
        QCOMPARE(prepared->language, plain.language);
        // A package whose record gives no date leaves each object the moment it was made.
        if (prepared->date != plain.date) {
            const QDateTime made = QDateTime::fromString(plain.date, Qt::ISODate);
            QVERIFY2(made.isValid(), qPrintable(plain.date));
            QVERIFY(qAbs(made.secsTo(QDateTime::fromString(prepared->date, Qt::ISODate))) <= 60);
        }
        QCOMPARE(prepared->lom->vroLOMgetTechnicalSize(), plain.lom->vroLOMgetTechnicalSize());
        QCOMPARE(entriesBelow(prepared->directory.absolutePath()), entriesBelow(plain.directory.absolutePath()));
        if (!plainOpened)
            QCOMPARE(entriesBelow(ahead), 0);
        prepared.reset();
        QVERIFY(!QFileInfo::exists(ahead));
        QVERIFY(unpackFolders().isEmpty());
    }

    // Prepared once, taken once: an open of another package meanwhile unpacks that one as
    // usual, and a second open of the prepared package unpacks it afresh.
    void preparedOpenIsTakenByItsOwnPackageOnce()
    {
        const QString zip = m_work.filePath(QStringLiteral("autre.vro"));
        QVERIFY(makeZip(zip, { QStringLiteral("mimetype=application/virelo"), QStringLiteral("data/a.txt=a") }));
        const QString shipped = TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro"));
        PrivateTemporaryDirectory tmp;
        VireloFileV1::vroFilePrepareOpen(shipped);
        const QString ahead = QDir(QDir::tempPath()).absoluteFilePath(unpackFolders().value(0));

        // Opened between the prepare call and the open it is meant for: this object must get a
        // folder of its own and leave the prepared one waiting.
        VireloFileV1 other;
        QVERIFY(other.vroFileOpen(zip, QStringLiteral("zip")));
        QVERIFY(other.directory.absolutePath() != ahead);
        QCOMPARE(relativeFiles(other), QStringList({ QStringLiteral("mimetype"), QStringLiteral("data/a.txt") }));

        VireloFileV1 first;
        QVERIFY(first.vroFileOpen(shipped, QStringLiteral("zip")));
        QCOMPARE(first.directory.absolutePath(), ahead);
        QCOMPARE(first.title, QStringLiteral("Le petit chat"));
        // first is still alive and holds the prepared folder, so a different path here shows a
        // fresh unpacking, and the equal file lists show that it gives the same result.
        VireloFileV1 second;
        QVERIFY(second.vroFileOpen(shipped, QStringLiteral("zip")));
        QVERIFY(second.directory.absolutePath() != ahead);
        QCOMPARE(relativeFiles(second), relativeFiles(first));
    }
};

VIRELO_TEST_MAIN(TestVireloFileV1Open)
#include "tst_virelofilev1open.moc"
