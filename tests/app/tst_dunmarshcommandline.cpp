/*
 * Runs the built program as a separate process and checks what its command line does: version and
 * help, refused credentials, the masking of passwords, and the switch that turns the log file off.
 * The tests that start it directly give it a temporary home directory, so its log can be found
 * there and the user's own files stay out of the way. Two of them start a program that does not
 * end by itself, so they poll for a known argument in its output and then kill it.
 */
#include "testsupport.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

// The program's own command line, run as users run it.
class TestDunmarshCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void versionAndHelp();
    void refusedOptions_data();
    void refusedOptions();
    void passwordIsMaskedEverywhere();
    void noLogWritesNoLogFile();
};

// The offscreen platform needs no display, and the C locale keeps messages in the wording the
// tests look for, such as "Missing value after".
static QProcessEnvironment programEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    return env;
}

void TestDunmarshCommandLine::versionAndHelp()
{
    TestSupport::Run version = TestSupport::run(TestSupport::programPath(), { "--version" });
    QVERIFY(version.finished);
    QCOMPARE(version.exitCode, 0);
    // The whole output is compared, with its line end, so an extra line on standard output fails
    // the test.
    QCOMPARE(version.out, QByteArray("dunmarsh-marbelune 1.1.2\n"));

    for (const char *help : { "--help", "-h" }) {
        TestSupport::Run run = TestSupport::run(TestSupport::programPath(), { help });
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains("Virelo Dunmarsh -- Marbelune"), run.out.constData());
        QVERIFY(run.out.contains("-n, --nolog"));
        QVERIFY(run.out.contains("-u, --user <"));
        QVERIFY(run.out.contains("-p, --password <"));
    }
}

// Two kinds of refusal: unusable or incomplete credentials print the help and exit with 0, whereas
// an option without its value exits with 1 and an error message in place of the help.
void TestDunmarshCommandLine::refusedOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("showsHelp");

    QTest::newRow("one-letter top-level domain") << QStringList{ "-u", "ana@ecole.f", "-p", "pw" } << 0 << true;
    QTest::newRow("user starting with a dot") << QStringList{ "-u", ".ana@ecole.fr", "-p", "pw" } << 0 << true;
    QTest::newRow("user without password") << QStringList{ "-u", "ana@ecole.fr" } << 0 << true;
    QTest::newRow("empty password") << QStringList{ "-u", "ana@ecole.fr", "-p", "" } << 0 << true;
    QTest::newRow("password without user") << QStringList{ "-p", "pw" } << 0 << true;
    QTest::newRow("missing value") << QStringList{ "-u" } << 1 << false;
}

void TestDunmarshCommandLine::refusedOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(bool, showsHelp);
    QTemporaryDir home;
    QProcess program;
    program.setProcessEnvironment(programEnvironment(home.path()));
    program.start(TestSupport::programPath(), arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QByteArray out = program.readAllStandardOutput();
    const QByteArray err = program.readAllStandardError();
    QCOMPARE(out.contains("-p, --password <"), showsHelp);
    if (!showsHelp)
        QVERIFY2(err.contains("Missing value after '-u'"), err.constData());
}

// A file that cannot be opened reads as empty, so polling a log that does not exist yet simply
// goes on.
static QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestDunmarshCommandLine::passwordIsMaskedEverywhere()
{
    QTemporaryDir home;
    // The log folder is created before the program starts, in the home directory passed to it.
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("dunmarsh/virelo-tessaly/logs")));
    const QString log = home.filePath(QStringLiteral("dunmarsh/virelo-tessaly/logs/dunmarsh-marbelune.log"));
    // Nine characters long, so the masked form looked for below is a run of nine x. The password
    // is passed twice, as a separate argument after -p and joined to --password=, because the two
    // spellings have to be masked in different places.
    const QByteArray secret("s3cr3t-Pw");

    QProcess program;
    program.setProcessEnvironment(programEnvironment(home.path()));
    // The direct road with a missing module waits on its message box: the program stays up.
    program.start(TestSupport::programPath(),
                  { "-u", "ana.martin@ecole.fr", "-p", QString::fromLatin1(secret), "--password=" + QString::fromLatin1(secret),
                    "--exercice=ExerciceEcouteHistoire", "--module=/no/such.vro" });
    QVERIFY(program.waitForStarted());

    QElapsedTimer clock;
    clock.start();
    // Waits until the argument list has reached the log, for a minute at most. The loop can also
    // end on the clock, which is why the same text is checked again below.
    while (!readFile(log).contains("--exercice=ExerciceEcouteHistoire") && clock.elapsed() < 60000)
        QThread::msleep(100);
    // Read while the process is alive, since the entry goes away with it. The kernel shows the
    // process's own argument memory here, so the password disappears only if the program
    // overwrites it there.
    const QByteArray cmdline = readFile(QStringLiteral("/proc/%1/cmdline").arg(program.processId()));
    program.kill();
    program.waitForFinished(10000);

    const QByteArray written = readFile(log);
    QVERIFY2(written.contains("--exercice=ExerciceEcouteHistoire"), written.constData());
    QVERIFY(written.contains(QByteArray(secret.size(), 'x')));
    QVERIFY(written.contains("--password=" + QByteArray(secret.size(), 'x')));
    QVERIFY(!written.contains(secret));
    // An empty read would pass the next check without proving anything.
    QVERIFY(!cmdline.isEmpty());
    QVERIFY(!cmdline.contains(secret));
    QVERIFY(!program.readAllStandardError().contains(secret));
    QVERIFY(!program.readAllStandardOutput().contains(secret));
}

void TestDunmarshCommandLine::noLogWritesNoLogFile()
{
    QTemporaryDir home;
    // The folder exists from the start, so finding it empty at the end means that no log was
    // written, not that there was nowhere to write it.
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("dunmarsh/virelo-tessaly/logs")));
    QProcess program;
    program.setProcessEnvironment(programEnvironment(home.path()));
    program.start(TestSupport::programPath(), { "-n", "--exercice=ExerciceEcouteHistoire", "--module=/no/such.vro" });
    QVERIFY(program.waitForStarted());
    // Qt's default output still shows the argument list.
    QByteArray err;
    QElapsedTimer clock;
    clock.start();
    // Output arrives in pieces, so it is added up until the argument is complete or a minute has
    // gone by. Once the list has been printed, the program is past the point where it handles its
    // arguments.
    while (!err.contains("--exercice=ExerciceEcouteHistoire") && clock.elapsed() < 60000) {
        program.waitForReadyRead(200);
        err += program.readAllStandardError();
    }
    program.kill();
    program.waitForFinished(10000);
    QVERIFY2(err.contains("--exercice=ExerciceEcouteHistoire"), err.constData());
    QVERIFY(QDir(home.filePath(QStringLiteral("dunmarsh/virelo-tessaly/logs"))).isEmpty());
}

VIRELO_TEST_MAIN(TestDunmarshCommandLine)

#include "tst_dunmarshcommandline.moc"
