/*
 * Exercises the shared logger, its file destination, the size-based rotation and the routing of Qt
 * messages. The first slot attaches a log file to the logger instance; later slots log through it,
 * flush or shut it down, and read the file back. Rotation and the unopenable file are tried on
 * separate destinations and folders. Slots run in the order declared and rely on it, since they
 * share one log file and one logger. For the fatal message, the executable starts itself again as
 * a child that logs and dies.
 */
#include "testsupport.h"
#include "virelologgerv1/virelologgerv1.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QSet>
#include <QThread>

#include <cstdlib>

using namespace VireloLoggingV1;

class TestVireloLoggerV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Has to be the first slot that logs, because it compares the size of the whole file, not just
    // of the part it added.
    void linesFromManyThreadsKeepTheirOrder();
    void oneWriterThreadWritesEveryLine();
    void qtMessagesAreRouted();
    void rotationShiftsBackups_data();
    void rotationShiftsBackups();
    void rotationHappensBeforeTheLineThatOverflows();
    void unopenableFileWritesNothing();
    void fatalLineIsWrittenBeforeAbort();
    // Has to stay last: it deletes the logger instance, and nothing logged afterwards reaches the
    // file.
    void statementsAfterShutdownAreDropped();

private:
    QTemporaryDir m_dir;
    QString m_logPath;
};

// Drops the one empty piece that a closing newline leaves, so "a\nb\n" gives two entries. A file
// that cannot be opened gives an empty list, just as an empty file does.
static QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TestVireloLoggerV1::initTestCase()
{
    // Child mode of fatalLineIsWrittenBeforeAbort: log into the given file, then die.
    const QByteArray fatalLog = qgetenv("VIRELO_FATAL_CHILD_LOG");
    // This branch sits in initTestCase because Qt Test runs that before the other slots. qFatal
    // ends the process, so the child reaches neither the setup below nor a test.
    if (!fatalLog.isEmpty()) {
        VireloLoggerV1::instance().setLevel(TraceLevel);
        VireloLoggerV1::instance().addDestination(makeFileDestination(QString::fromLocal8Bit(fatalLog)));
        qInstallMessageHandler(routeQtMessage);
        qDebug("before the end");
        qFatal("the end");
    }

    QVERIFY(m_dir.isValid());
    m_logPath = m_dir.filePath(QStringLiteral("dunmarsh-marbelune.log"));
    VireloLoggerV1 &logger = VireloLoggerV1::instance();
    // Checks the level a new instance starts with, so it has to come before setLevel.
    QCOMPARE(logger.level(), InfoLevel);
    logger.setLevel(TraceLevel);
    // 4 MiB is far above what these slots write: the largest batch is 4000 lines of about 50
    // bytes, some 200 KB. The shared log is therefore not rotated, and the line counts below stay
    // exact.
    logger.addDestination(makeFileDestination(m_logPath, true, 4194304, 5));
}

void TestVireloLoggerV1::linesFromManyThreadsKeepTheirOrder()
{
    const int threads = 8;
    const int perThread = 500;
    QList<QThread *> workers;
    for (int t = 0; t < threads; ++t) {
        // t is captured by value because the loop goes on changing it. perThread needs no capture,
        // being a const int with a constant initialiser.
        workers << QThread::create([t]() {
            for (int i = 0; i < perThread; ++i)
                VireloLoggerV1::Helper(DebugLevel).stream() << "worker" << t << "line" << i;
        });
        workers.last()->start();
    }
    for (QThread *worker : workers) {
        QVERIFY(worker->wait(30000));
        delete worker;
    }
    // Comes after the joins, so no worker can still add lines and the file read next holds the
    // full set.
    VireloLoggerV1::instance().flush();

    const QStringList lines = readLines(m_logPath);
    QCOMPARE(lines.size(), threads * perThread);
    // A space follows each streamed item, the last one included, hence the blank before the
    // closing $.
    const QRegularExpression shape(QStringLiteral(
            "^\\[D\\] \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3} worker (\\d+) line (\\d+) $"));
    // next[t] is the line number expected next from worker t. Workers may interleave freely: 3/0,
    // 5/0, 3/1 passes, but 3/0, 3/2 fails because next[3] is still 1. Together with the total of
    // 4000 this rules out lost, doubled and swapped lines.
    QVector<int> next(threads, 0);
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = shape.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        const int t = m.captured(1).toInt();
        QCOMPARE(m.captured(2).toInt(), next[t]);
        ++next[t];
    }
}

namespace {

// Notes the thread each line is written on.
class ThreadRecordingDestination : public VireloLogDestinationV1
{
public:
    void write(const QString &, VireloLogLevelV1) override
    {
        // The lock keeps the set and the counter intact even if several threads did call write(),
        // which is the very case the test must be able to report.
        QMutexLocker lock(&mutex);
        threads.insert(QThread::currentThread());
        ++lines;
    }
    bool isValid() override { return true; }

    QMutex mutex;
    QSet<QThread *> threads;
    int lines = 0;
};

} // namespace

void TestVireloLoggerV1::oneWriterThreadWritesEveryLine()
{
    // Lines still queued from earlier slots must be out before the recorder is attached, or they
    // would add to its count.
    VireloLoggerV1::instance().flush();
    // The raw pointer is kept to read the results; the object itself is handed over through
    // DestinationPtrV1 and not deleted here.
    auto *recorder = new ThreadRecordingDestination;
    VireloLoggerV1::instance().addDestination(DestinationPtrV1(recorder));

    QSet<QThread *> callers { QThread::currentThread() };
    QList<QThread *> workers;
    for (int t = 0; t < 4; ++t) {
        workers << QThread::create([]() {
            for (int i = 0; i < 50; ++i)
                VireloLoggerV1::Helper(InfoLevel).stream() << "from a worker";
        });
        callers.insert(workers.last());
        workers.last()->start();
    }
    for (int i = 0; i < 50; ++i)
        VireloLoggerV1::Helper(InfoLevel).stream() << "from the GUI thread";
    for (QThread *worker : workers)
        QVERIFY(worker->wait(30000));
    VireloLoggerV1::instance().flush();

    // 4 workers with 50 lines and 50 from this thread make 250.
    QCOMPARE(recorder->lines, 250);
    QCOMPARE(recorder->threads.size(), 1);
    QVERIFY(!callers.contains(*recorder->threads.cbegin()));
    // Deleted only after the comparison, since callers holds their addresses and a freed address
    // could be used again for another thread object.
    qDeleteAll(workers);
}

void TestVireloLoggerV1::qtMessagesAreRouted()
{
    // The log already holds lines of earlier slots; skipping this many leaves the ones written
    // below.
    const int before = readLines(m_logPath).size();
    QtMessageHandler previous = qInstallMessageHandler(routeQtMessage);
    qWarning("the warning");
    qInfo("an info message is dropped");
    qCritical("a critical one");
    // Puts the former handler back before the checks, so that messages from here on no longer go
    // to the log.
    qInstallMessageHandler(previous);
    VireloLoggerV1::instance().flush();

    const QStringList lines = readLines(m_logPath).mid(before);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\[W\\] \\S+ .* @ \\d+ the warning $")).match(lines[0]).hasMatch(),
             qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith(QLatin1String("[E] ")) && lines[1].endsWith(QLatin1String(" a critical one ")),
             qPrintable(lines[1]));
}

void TestVireloLoggerV1::rotationShiftsBackups_data()
{
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<int>("backupCount");
    QTest::addColumn<QList<int>>("expected");   // backups after the rotation, ".1" being the old log
    QTest::addColumn<int>("originOfFirstShifted"); // which old backup ends up as ".2" (0: none)

    QTest::newRow("none yet") << QList<int>{} << 5 << QList<int>{ 1 } << 0;
    // Shifting drops .5, moves .4 to .5 and so on down to .1 to .2, then the log becomes .1. The
    // new .2 therefore holds the text "1".
    QTest::newRow("full set drops the oldest") << QList<int>{ 1, 2, 3, 4, 5 } << 5 << QList<int>{ 1, 2, 3, 4, 5 } << 1;
    // .1 is free, so the log can take it without moving anything: .2 stays where it is and no .3
    // appears.
    QTest::newRow("gap stops the shift") << QList<int>{ 2 } << 5 << QList<int>{ 1, 2 } << 0;
    QTest::newRow("no backups kept") << QList<int>{} << 0 << QList<int>{} << 0;
    QTest::newRow("count above ten keeps ten") << QList<int>{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 } << 12
                                               << QList<int>{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 } << 1;
}

void TestVireloLoggerV1::rotationShiftsBackups()
{
    QFETCH(QList<int>, present);
    QFETCH(int, backupCount);
    QFETCH(QList<int>, expected);
    QFETCH(int, originOfFirstShifted);

    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("a.log"));
    auto write = [](const QString &path, const QByteArray &content) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    };
    write(log, "current");
    // Each backup holds its own old number as text, which tells after the renaming where a file
    // came from.
    for (int i : present)
        write(log + QStringLiteral(".%1").arg(i), QByteArray::number(i));

    SizeRotationStrategyV1 strategy;
    strategy.setBackupCount(backupCount);
    QFile file(log);
    strategy.initFromFile(file);
    strategy.rotate();

    QList<int> found;
    // Looks past ten, so that an .11 or .12 made for the count of 12 would show up.
    for (int i = 1; i <= 12; ++i)
        if (QFile::exists(log + QStringLiteral(".%1").arg(i)))
            found << i;
    QCOMPARE(found, expected);
    QVERIFY(!QFile::exists(log));
    if (!expected.isEmpty()) {
        QFile first(log + QStringLiteral(".1"));
        QVERIFY(first.open(QIODevice::ReadOnly));
        QCOMPARE(first.readAll(), QByteArray("current"));
    }
    if (originOfFirstShifted) {
        QFile second(log + QStringLiteral(".2"));
        QVERIFY(second.open(QIODevice::ReadOnly));
        QCOMPARE(second.readAll(), QByteArray::number(originOfFirstShifted));
    }
}

void TestVireloLoggerV1::rotationHappensBeforeTheLineThatOverflows()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("b.log"));
    {
        QFile f(log);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(90, 'o') + '\n'); // counts from the existing size: 91 bytes
    }
    DestinationPtrV1 destination = makeFileDestination(log, true, 100, 2);
    destination->write(QStringLiteral("12345678"), DebugLevel);  // 99: no rotation
    // é is one character but two bytes. Counted in characters the total would be 100, which is not
    // above the limit, and the file would not rotate.
    destination->write(QStringLiteral("é"), DebugLevel);         // 2 UTF-8 bytes: 101 > 100
    destination->write(QStringLiteral("next"), DebugLevel);

    // The file is read while the destination is still open, so write() must already have passed
    // its text to the system. The line that would overflow opens the new file, and "next" joins
    // it.
    QCOMPARE(readLines(log), QStringList({ QStringLiteral("é"), QStringLiteral("next") }));
    const QStringList old = readLines(log + QStringLiteral(".1"));
    QCOMPARE(old.size(), 2);
    QCOMPARE(old.last(), QStringLiteral("12345678"));
}

void TestVireloLoggerV1::unopenableFileWritesNothing()
{
    DestinationPtrV1 destination = makeFileDestination(m_dir.filePath(QStringLiteral("missing/folder/x.log")));
    QVERIFY(!destination->isValid());
    destination->write(QStringLiteral("lost"), DebugLevel);
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("missing"))));
}

void TestVireloLoggerV1::fatalLineIsWrittenBeforeAbort()
{
    const QString log = m_dir.filePath(QStringLiteral("fatal.log"));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VIRELO_FATAL_CHILD_LOG"), log);
    child.setProcessEnvironment(env);
    // Started without arguments, the child runs the whole test program and ends in initTestCase.
    // The variable is set in its environment only, so this process is not affected.
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    const QStringList lines = readLines(log);
    // Two lines show that the ordinary line before the fatal one was written as well, in order.
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].startsWith(QLatin1String("[D] ")) && lines[0].endsWith(QLatin1String("before the end ")));
    QVERIFY(lines[1].startsWith(QLatin1String("[F] ")) && lines[1].endsWith(QLatin1String("the end ")));
}

void TestVireloLoggerV1::statementsAfterShutdownAreDropped()
{
    VireloLoggerV1::Helper(DebugLevel).stream() << "last line";
    // On Linux this folder has one entry for each thread of the process. It is read before the
    // shutdown, while the writer thread still runs.
    const QStringList tasksBefore = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    VireloLoggerV1::deleteInstance();
    // No flush precedes deleteInstance(), so the shutdown itself has to write what is queued.
    // section() from field 2 skips the level mark and the time stamp.
    QCOMPARE(readLines(m_logPath).last().section(QLatin1Char(' '), 2), QStringLiteral("last line "));
    // The writer thread has ended for the system too, not only for Qt, before the process
    // may go on to exit.
    const QStringList tasksAfter = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY2(tasksAfter.size() < tasksBefore.size(), qPrintable(tasksAfter.join(QLatin1Char(' '))));

    // The inert logger takes statements without writing them anywhere.
    QCOMPARE(VireloLoggerV1::instance().level(), OffLevel);
    VireloLoggerV1::Helper(ErrorLevel).stream() << "after the end";
    VRO_DEBUG << "not even formatted";
    QVERIFY(!readLines(m_logPath).last().contains(QLatin1String("after the end")));
}

VIRELO_TEST_MAIN(TestVireloLoggerV1)

#include "tst_virelologgerv1.moc"
