#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

// The program's own command line, run as users run it.
class TestDunmarshCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void versionAndHelp();
    void helpFollowsTheInterfaceLanguage_data();
    void helpFollowsTheInterfaceLanguage();
    void refusedOptions_data();
    void refusedOptions();
    void passwordIsMaskedEverywhere();
    void startUpSignInEndsWithTheManagersAnswer_data();
    void startUpSignInEndsWithTheManagersAnswer();
    void noLogWritesNoLogFile();
    void endedFromOutsideLeavesNothingBehind_data();
    void endedFromOutsideLeavesNothingBehind();
};

static QProcessEnvironment programEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    // A start-up sign-in goes to a closed port of this machine unless a test names a server.
    env.insert(QStringLiteral("VIRELO_NETWORK_WEBADMINXML"), QStringLiteral("http://127.0.0.1:9/"));
    return env;
}

void TestDunmarshCommandLine::versionAndHelp()
{
    TestSupport::Run version = TestSupport::run(TestSupport::programPath(), { "--version" });
    QVERIFY(version.finished);
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QByteArray("dunmarsh-marbelune 1.1.2\n"));

    for (const char *help : { "--help", "-h" }) {
        TestSupport::Run run = TestSupport::run(TestSupport::programPath(), { help });
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains("Virelo Dunmarsh -- Marbelune"), run.out.constData());
        QVERIFY(run.out.contains("-n, --nolog"));
        QVERIFY(run.out.contains("-u, --user <"));
        QVERIFY(run.out.contains("-p, --password <"));
        // The direct road's exercise names, with an example.
        for (const char *name : { "ExerciceImagesEnOrdre", "ExerciceAssocieTexte", "ExerciceEnregistre", "ExerciceEcouteHistoire",
                                  "--exercice=ExerciceEnregistre", "--module=data/le-petit-chat.vro" })
            QVERIFY2(run.out.contains(name), run.out.constData());
    }
}

void TestDunmarshCommandLine::helpFollowsTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("besideTheTranslations");
    QTest::addColumn<QByteArray>("placeholder");
    QTest::newRow("English, run beside ./lang") << "en_GB.UTF-8" << true << QByteArray("<firstname.lastname@example.org>");
    QTest::newRow("English, run elsewhere") << "en_GB.UTF-8" << false << QByteArray("<prenom.nom@exemple.fr>");
    QTest::newRow("locale without language part") << "C" << true << QByteArray("<prenom.nom@exemple.fr>");
}

// The program's translation is looked for in "./lang" of the working directory, under the
// system locale's language.
void TestDunmarshCommandLine::helpFollowsTheInterfaceLanguage()
{
    QFETCH(QString, locale);
    QFETCH(bool, besideTheTranslations);
    QFETCH(QByteArray, placeholder);
    QTemporaryDir home;
    QProcessEnvironment env = programEnvironment(home.path());
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(besideTheTranslations ? TestSupport::binaryPath(QString()) : home.path());
    program.start(TestSupport::programPath(), { "--help" });
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QByteArray out = program.readAllStandardOutput();
    QVERIFY2(out.contains("-u, --user " + placeholder), out.constData());
}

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

static QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Waits until the program's log holds the text; false when the program ends first or
// nothing comes within a minute.
static bool waitForLog(QProcess &program, const QString &log, const QByteArray &text)
{
    QElapsedTimer clock;
    clock.start();
    while (!readFile(log).contains(text)) {
        if (clock.elapsed() > 60000 || program.waitForFinished(100))
            return readFile(log).contains(text);
    }
    return true;
}

// The road the command-line tests take: a pictures-in-order exercise on a package that
// does not exist. The program stays up on its boxes (the launcher's and the exercise's)
// until it is closed, so whatever is read of it meanwhile is read of a living process.
static const char *const HeldExercise = "--exercice=ExerciceImagesEnOrdre";

// True while the program runs: what was read of it before was read of a living process.
static bool stillRunning(QProcess &program)
{
    return program.state() == QProcess::Running && !program.waitForFinished(0);
}

void TestDunmarshCommandLine::passwordIsMaskedEverywhere()
{
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("dunmarsh/virelo-tessaly/logs")));
    const QString log = home.filePath(QStringLiteral("dunmarsh/virelo-tessaly/logs/dunmarsh-marbelune.log"));
    const QByteArray secret("s3cr3t-Pw");

    QProcess program;
    program.setProcessEnvironment(programEnvironment(home.path()));
    program.start(TestSupport::programPath(),
                  { "-u", "ana.martin@ecole.fr", "-p", QString::fromLatin1(secret), "--password=" + QString::fromLatin1(secret),
                    HeldExercise, "--module=/no/such.vro" });
    QVERIFY(program.waitForStarted());
    const qint64 pid = program.processId();
    // The argument list is logged once the secret is blanked; the program then waits on its boxes.
    const bool logged = waitForLog(program, log, HeldExercise);
    const QByteArray cmdline = readFile(QStringLiteral("/proc/%1/cmdline").arg(pid));
    const bool held = stillRunning(program);
    program.kill();
    program.waitForFinished(10000);

    const QByteArray written = readFile(log);
    QVERIFY2(logged && held, (written + program.readAllStandardError()).constData());
    QVERIFY2(written.contains(HeldExercise), written.constData());
    QVERIFY(written.contains(QByteArray(secret.size(), 'x')));
    QVERIFY(written.contains("--password=" + QByteArray(secret.size(), 'x')));
    QVERIFY(!written.contains(secret));
    // The visible command line is the program's own, with the secret blanked in both forms.
    QVERIFY2(cmdline.contains(QByteArray(HeldExercise) + '\0'), cmdline.constData());
    QVERIFY(cmdline.contains(QByteArray("-p\0", 3) + QByteArray(secret.size(), 'x') + '\0'));
    QVERIFY(cmdline.contains("--password=" + QByteArray(secret.size(), 'x') + '\0'));
    QVERIFY(!cmdline.contains(secret));
    QVERIFY(!program.readAllStandardError().contains(secret));
    QVERIFY(!program.readAllStandardOutput().contains(secret));
}

// A sign-on service on 127.0.0.1 that either never answers or refuses at once; it prints
// its port, then serves until it is killed.
static const char *const SignOnServer = R"(
import socket, sys, threading, time
mode = sys.argv[1]
server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(8)
print(server.getsockname()[1], flush=True)
held = []
while True:
    connection, _ = server.accept()
    if mode == "silent":
        held.append(connection)
        continue
    connection.recv(65536)
    connection.sendall(b"HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
    connection.close()
)";

void TestDunmarshCommandLine::startUpSignInEndsWithTheManagersAnswer_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("service never answers") << "silent";
    QTest::newRow("service refuses") << "refuse";
}

void TestDunmarshCommandLine::startUpSignInEndsWithTheManagersAnswer()
{
    QFETCH(QString, mode);
    QProcess server;
    server.start(QStringLiteral("python3"), { QStringLiteral("-c"), QString::fromLatin1(SignOnServer), mode });
    QVERIFY(server.waitForReadyRead(10000));
    const int port = server.readLine().trimmed().toInt();
    QVERIFY(port > 0);

    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("dunmarsh/virelo-tessaly/logs")));
    const QString log = home.filePath(QStringLiteral("dunmarsh/virelo-tessaly/logs/dunmarsh-marbelune.log"));
    QProcessEnvironment env = programEnvironment(home.path());
    env.insert(QStringLiteral("VIRELO_NETWORK_WEBADMINXML"), QStringLiteral("http://127.0.0.1:%1/").arg(port));
    env.insert(QStringLiteral("VIRELO_NETWORK_TRANSFERTIMEOUT"), QStringLiteral("1500"));

    QProcess program;
    program.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    program.start(TestSupport::programPath(), { "-u", "ana.martin@ecole.fr", "-p", "pw-of-ana",
                                                HeldExercise, "--module=/no/such.vro" });
    QVERIFY(program.waitForStarted());
    // The program goes on past its nested loop (and sets up its log) once the manager reports.
    const bool wentOn = waitForLog(program, log, HeldExercise);
    const qint64 elapsed = clock.elapsed();
    const bool running = stillRunning(program);
    program.kill();
    program.waitForFinished(10000);
    server.kill();
    server.waitForFinished(10000);

    QVERIFY2(wentOn, program.readAllStandardError().constData());
    QVERIFY(running);
    // The program's own limit for the sign-in is 45 s: it went on with the manager's answer.
    QVERIFY2(elapsed < 44000, qPrintable(QString::number(elapsed)));
    if (mode == QLatin1String("silent"))
        QVERIFY2(elapsed >= 1400, qPrintable(QString::number(elapsed))); // waited for the transfer time-out
}

void TestDunmarshCommandLine::noLogWritesNoLogFile()
{
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("dunmarsh/virelo-tessaly/logs")));
    QProcess program;
    program.setProcessEnvironment(programEnvironment(home.path()));
    program.start(TestSupport::programPath(), { "-n", "--exercice=ExerciceEcouteHistoire", "--module=/no/such.vro" });
    QVERIFY(program.waitForStarted());
    // Qt's default output still shows the argument list.
    QByteArray err;
    QElapsedTimer clock;
    clock.start();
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

void TestDunmarshCommandLine::endedFromOutsideLeavesNothingBehind_data()
{
    QTest::addColumn<QString>("forge"); // Python run on the module's configuration text `c`
    QTest::newRow("shipped module") << "c";
    QTest::newRow("forged exercise count, picture bomb")
        << "c.replace('exercice\\\\size=', 'exercice\\\\size=2147483647\\nexercice\\\\autre=', 1)";
}

// The program ended by a signal (a closed terminal, the end of the session) quits as from
// its menu: the unpacked module and the update guard's shared memory leave the temporary
// folder with it.
void TestDunmarshCommandLine::endedFromOutsideLeavesNothingBehind()
{
    QFETCH(QString, forge);
    QTemporaryDir home;
    QTemporaryDir temp;
    const QString module = home.filePath(QStringLiteral("module.vro"));
    // The shipped module, its configuration changed by `forge` and its first picture made
    // a JPEG whose header claims 23000 x 23000 pixels.
    const QString script = QStringLiteral(
        "import sys, zipfile\n"
        "src, dst = sys.argv[1], sys.argv[2]\n"
        "zin = zipfile.ZipFile(src); zout = zipfile.ZipFile(dst, 'w', zipfile.ZIP_DEFLATED)\n"
        "bomb = bytes.fromhex('ffd8ffe000104a46494600010100000100010000ffc0000b080000000001011100ffd9')\n"
        "bomb = bomb[:25] + (23000).to_bytes(2, 'big') + (23000).to_bytes(2, 'big') + bomb[29:]\n"
        "first = True\n"
        "for info in zin.infolist():\n"
        "    data = zin.read(info.filename)\n"
        "    if info.filename == 'conf/modules.conf':\n"
        "        c = data.decode('utf-8'); data = (%1).encode('utf-8')\n"
        "    elif info.filename.startswith('data/') and info.filename.endswith('.png') and first:\n"
        "        data = bomb; first = False\n"
        "    zout.writestr(info, data)\n"
        "zout.close()\n").arg(forge);
    TestSupport::Run made = TestSupport::run(QStringLiteral("python3"),
                                             { "-c", script, TestSupport::sourcePath("data/le-petit-chat.vro"), module });
    QVERIFY2(made.finished && made.exitCode == 0, made.err.constData());

    QProcessEnvironment env = programEnvironment(home.path());
    env.insert(QStringLiteral("TMPDIR"), temp.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(TestSupport::programPath(), { "--exercice=ExerciceEcouteHistoire", "--module=" + module });
    QVERIFY(program.waitForStarted());
    auto unpacked = [&temp] {
        return QDir(temp.path()).entryList({ QStringLiteral("dunmarsh-marbelune-*") }, QDir::Dirs | QDir::NoDotAndDotDot);
    };
    QTRY_VERIFY_WITH_TIMEOUT(!unpacked().isEmpty()
                                 && QFileInfo::exists(temp.filePath(unpacked().constFirst() + "/conf/modules.conf")),
                             60000);
    program.terminate();
    QVERIFY2(program.waitForFinished(60000), "the program did not end on SIGTERM");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(unpacked().isEmpty(), qPrintable(unpacked().join(' ')));
    const QStringList guards = QDir(temp.path()).entryList({ QStringLiteral("qipc_*") }, QDir::Files);
    QVERIFY2(guards.isEmpty(), qPrintable(guards.join(' ')));
}
