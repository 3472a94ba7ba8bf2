// The package reader on its own, unpacking into a folder its caller chose: which entry
// names it takes, what it tells its caller and what it leaves for the caller to decide.
#include "testsupport.h"

#include <QDirIterator>
#include <QPair>
#include <QTemporaryDir>

#include "virelofilev1/virelopackagereader.h"

namespace {

// A deflated zip made by Python's zipfile from "name=text" entries.
bool makeZip(const QString &path, const QStringList &entries)
{
    const TestSupport::Run r = TestSupport::run(QStringLiteral("python3"),
        QStringList { TestSupport::sourcePath(QStringLiteral("tests/package/virelofilev1/ziptool.py")),
                      QStringLiteral("make"), path, QStringLiteral("-1") } + entries);
    if (r.exitCode != 0)
        qWarning() << r.err;
    return r.exitCode == 0;
}

QStringList below(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next().mid(folder.size() + 1);
    found.sort();
    return found;
}

} // namespace

class TestVireloPackageReader : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_work;

private slots:
    void entryNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "data/chat.png" << true;
        QTest::newRow("top level") << "mimetype" << true;
        QTest::newRow("folder entry") << "data/" << true;
        QTest::newRow("inner dot kept inside") << "data/./chat.png" << true;
        QTest::newRow("dots in a name") << "data/..chat..png" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("parent first") << "../chat.png" << false;
        QTest::newRow("parent inside") << "data/../../chat.png" << false;
        QTest::newRow("parent that stays inside") << "data/../chat.png" << false;
        QTest::newRow("parent last") << "data/.." << false;
        QTest::newRow("only a dot") << "." << false;
        QTest::newRow("dot folder") << "./" << false;
        QTest::newRow("NUL byte") << QString::fromLatin1("data/chat\0.png", 14) << false;
    }
    void entryNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(VireloPackageReader::isSafeEntryName(name), safe);
    }

    // Files come back in the archive's order, the caller hears of each reserved entry once
    // it is whole, and an entry leaving the folder is skipped without failing the package.
    void unpackTellsItsCaller()
    {
        const QString zip = m_work.filePath(QStringLiteral("module.vro"));
        QVERIFY(makeZip(zip, { QStringLiteral("mimetype=application/virelo"), QStringLiteral("data/a.txt=un"),
                               QStringLiteral("../dehors.txt=non"), QStringLiteral("lom.xml=<lom/>"),
                               QStringLiteral("data/sous/b.txt=deux") }));
        QTemporaryDir dest;
        QVERIFY(dest.isValid());
        QList<QPair<QString, QByteArray>> told;
        VireloPackageReader reader;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("entry skipped.*dehors")));
        QVERIFY(reader.unpack(zip, dest.path(), { QStringLiteral("mimetype"), QStringLiteral("lom.xml") },
                              [&](const QString &name, const QString &path) {
                                  QFile file(path);
                                  told << qMakePair(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
                              }));
        QVERIFY(reader.lastError().isEmpty());
        QVERIFY(reader.reservedSeen());
        const QString prefix = dest.path() + QLatin1Char('/');
        QCOMPARE(reader.files(), (QStringList { prefix + "mimetype", prefix + "data/a.txt", prefix + "lom.xml",
                                                prefix + "data/sous/b.txt" }));
        QCOMPARE(told, (QList<QPair<QString, QByteArray>> { { "mimetype", "application/virelo" },
                                                             { "lom.xml", "<lom/>" } }));
        QVERIFY(!QFileInfo::exists(m_work.filePath(QStringLiteral("dehors.txt"))));
        QVERIFY(!QFileInfo::exists(QFileInfo(dest.path()).absolutePath() + QStringLiteral("/dehors.txt")));

        // Without reserved names the same package is plain files.
        QTemporaryDir plain;
        VireloPackageReader second;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("entry skipped.*dehors")));
        QVERIFY(second.unpack(zip, plain.path(), {}, nullptr));
        QVERIFY(!second.reservedSeen());
        QCOMPARE(below(plain.path()), (QStringList { "data/a.txt", "data/sous/b.txt", "lom.xml", "mimetype" }));
    }

    // A refusal says why and leaves what it wrote where it is: cleaning the folder is the
    // choice of whoever made it.
    void refusalLeavesTheFolderToItsCaller()
    {
        QTemporaryDir dest;
        VireloPackageReader reader;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        QVERIFY(!reader.unpack(TestSupport::sourcePath(QStringLiteral("tests/data/bad-crc.vro")), dest.path(),
                               {}, nullptr));
        QVERIFY(reader.lastError().contains(QStringLiteral("bad-crc.vro")));
        QVERIFY(!reader.files().isEmpty());
        for (const QString &path : reader.files())
            QVERIFY2(path.startsWith(dest.path() + QLatin1Char('/')), qPrintable(path));
        QVERIFY(QFileInfo::exists(reader.files().first()));

        // The reader is used again: the previous refusal is forgotten.
        const QString zip = m_work.filePath(QStringLiteral("simple.zip"));
        QVERIFY(makeZip(zip, { QStringLiteral("a.txt=un") }));
        QTemporaryDir again;
        QVERIFY(reader.unpack(zip, again.path(), {}, nullptr));
        QVERIFY(reader.lastError().isEmpty());
        QCOMPARE(reader.files(), QStringList { again.path() + QStringLiteral("/a.txt") });
    }
};

VIRELO_TEST_MAIN(TestVireloPackageReader)
#include "tst_virelopackagereader.moc"
