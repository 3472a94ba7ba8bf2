#include "localplatform.h"
#include "testsupport.h"

#include <QTemporaryDir>

// The program on a real X server (Xvfb), as a pupil sees it: its windows and how it ends.
class TestDunmarshDisplay : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void normalRoadShowsTheTitledMainWindow();
    void unopenableModuleEndsWhenItsBoxIsClosed();
    void frenchHelpBoxEndsTheProgram();
    void misspelledExerciseEndsWhenItsBoxIsClosed();
    void commandLineSignInReachesTheHomePage_data();
    void commandLineSignInReachesTheHomePage();
    void openGLIntegrationIsLoadedOnlyWhenChosen_data();
    void openGLIntegrationIsLoadedOnlyWhenChosen();
};

// Presses Return where the pointer is (the middle of the screen), through the XTEST extension.
static const char *const PressReturn = R"(
import ctypes, time
x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
display = ctypes.c_void_p(x11.XOpenDisplay(None))
x11.XWarpPointer(display, 0, x11.XDefaultRootWindow(display), 0, 0, 0, 0, 640, 400)
x11.XSync(display, 0)
code = x11.XKeysymToKeycode(display, 0xff0d)
xtst.XTestFakeKeyEvent(display, code, 1, 0)
x11.XFlush(display)
time.sleep(0.05)
xtst.XTestFakeKeyEvent(display, code, 0, 0)
x11.XFlush(display)
x11.XCloseDisplay(display)
)";

// Presses Ctrl+Shift+P (the splash screen's "Anonyme") with the pointer over the splash.
static const char *const PressAnonymous = R"(
import ctypes, time
x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
display = ctypes.c_void_p(x11.XOpenDisplay(None))
x11.XWarpPointer(display, 0, x11.XDefaultRootWindow(display), 0, 0, 0, 0, 640, 400)
x11.XSync(display, 0)
keys = [x11.XKeysymToKeycode(display, k) for k in (0xffe3, 0xffe1, 0x0070)]
for code in keys:
    xtst.XTestFakeKeyEvent(display, code, 1, 0)
    x11.XFlush(display)
    time.sleep(0.02)
for code in reversed(keys):
    xtst.XTestFakeKeyEvent(display, code, 0, 0)
    x11.XFlush(display)
x11.XCloseDisplay(display)
)";

// Presses Ctrl+Shift+A (the splash screen's button of the signed-in user).
static const char *const PressSignedIn = R"(
import ctypes, time
x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
display = ctypes.c_void_p(x11.XOpenDisplay(None))
x11.XWarpPointer(display, 0, x11.XDefaultRootWindow(display), 0, 0, 0, 0, 640, 400)
x11.XSync(display, 0)
keys = [x11.XKeysymToKeycode(display, k) for k in (0xffe3, 0xffe1, 0x0061)]
for code in keys:
    xtst.XTestFakeKeyEvent(display, code, 1, 0)
    x11.XFlush(display)
    time.sleep(0.02)
for code in reversed(keys):
    xtst.XTestFakeKeyEvent(display, code, 0, 0)
    x11.XFlush(display)
x11.XCloseDisplay(display)
)";

// The box is drawn inside the program's window, where X cannot see when it is up: Return is
// pressed again every half second until the program has ended (at most 30 s), so a loaded
// machine that shows the box late still gets its key. A key before the box does nothing.
#define PRESS_RETURN_UNTIL_THE_END \
    "i=0; while kill -0 $P 2>/dev/null && [ $i -lt 60 ]; do python3 -c \"$PRESS_RETURN\"; sleep 0.5; i=$((i+1)); done\n" \
    "wait $P; echo \"program-status:$?\"\n"

// Waits (at most 20 s) for the splash screen, the window titled with the program's name.
#define WAIT_FOR_THE_SPLASH \
    "i=0; while [ $i -lt 100 ] && ! xwininfo -root -tree | grep -q '\"dunmarsh-marbelune\": (\"dunmarsh-marbelune\"'; do sleep 0.2; i=$((i+1)); done\n"

// Runs the shell script under a fresh X server; the program is "$PROGRAM".
static TestSupport::Run underXvfb(const QString &script, const QString &home,
                                  const QProcessEnvironment &extra = QProcessEnvironment())
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("PROGRAM"), TestSupport::programPath());
    env.insert(QStringLiteral("PRESS_RETURN"), QString::fromLatin1(PressReturn));
    env.insert(QStringLiteral("PRESS_ANONYMOUS"), QString::fromLatin1(PressAnonymous));
    env.insert(QStringLiteral("VIRELO_NETWORK_WEBADMINXML"), QStringLiteral("http://127.0.0.1:9/"));
    // The user's road: the program itself leaves the X platform's OpenGL out (Mesa's driver,
    // once loaded, has its own start-up allocation reported by the leak checker at exit).
    env.remove(QStringLiteral("QT_XCB_GL_INTEGRATION"));
    env.insert(QStringLiteral("PRESS_SIGNED_IN"), QString::fromLatin1(PressSignedIn));
    for (const QString &key : extra.keys())
        env.insert(key, extra.value(key));
    process.setProcessEnvironment(env);
    TestSupport::Run run;
    // xvfb-run now and then hands over a display whose server is not there by the time the
    // program connects (a loaded machine, one server ending as the next one starts): a
    // program that never reached any X server is run once more under a new one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        process.start(QStringLiteral("xvfb-run"), { QStringLiteral("-a"), QStringLiteral("-s"),
                                                    QStringLiteral("-screen 0 1280x800x24"), QStringLiteral("sh"),
                                                    QStringLiteral("-c"), script });
        run = TestSupport::Run();
        if (!process.waitForStarted(10000))
            return run;
        run.finished = process.waitForFinished(90000);
        if (!run.finished)
            process.kill();
        run.exitCode = process.exitCode();
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        if (!run.finished || !run.err.contains("could not connect to display"))
            break;
    }
    return run;
}

void TestDunmarshDisplay::init()
{
    for (const char *tool : { "xvfb-run", "xwininfo", "python3" })
        if (!TestSupport::haveTool(QString::fromLatin1(tool)))
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
    if (TestSupport::python(QStringLiteral("import ctypes; ctypes.CDLL('libXtst.so.6')")).exitCode != 0)
        QSKIP("the XTEST library (libxtst6, with x11-utils) is not installed");
}

void TestDunmarshDisplay::normalRoadShowsTheTitledMainWindow()
{
    QTemporaryDir home;
    // The splash comes first and holds the main window back until the pupil chooses; its
    // choice is offered once the loading is over (4 s), so Ctrl+Shift+P ("Anonyme") is
    // pressed every half second until the main window is up. A key before it does nothing.
    const TestSupport::Run run = underXvfb(QStringLiteral(
            "\"$PROGRAM\" & P=$!\n"
            WAIT_FOR_THE_SPLASH
            "xwininfo -root -tree | grep -q 'Virelo Dunmarsh' && echo main-window-before-the-choice\n"
            "i=0; while [ $i -lt 60 ] && ! xwininfo -root -tree | grep -q 'Virelo Dunmarsh'; do python3 -c \"$PRESS_ANONYMOUS\"; sleep 0.5; i=$((i+1)); done\n"
            "xwininfo -root -tree\n"
            "kill $P; wait $P\n"), home.path());
    QVERIFY2(run.finished, run.err.constData());
    QVERIFY2(!run.out.contains("main-window-before-the-choice"), run.out.constData());
    QVERIFY2(run.out.contains("\"Virelo Dunmarsh -- Marbelune\": (\"dunmarsh-marbelune\" \"dunmarsh-marbelune\")"),
             run.out.constData());
}

void TestDunmarshDisplay::unopenableModuleEndsWhenItsBoxIsClosed()
{
    QTemporaryDir home;
    // Return answers the "Impossible d'ouvrir le module..." box (its only button is Fermer);
    // closing it closes the view, the last window, and the program ends by itself.
    const TestSupport::Run run = underXvfb(QStringLiteral(
            "timeout 40 \"$PROGRAM\" --exercice=ExerciceImagesEnOrdre --module=/no/such.vro & P=$!\n"
            "i=0; while [ $i -lt 100 ] && ! xwininfo -root -tree | grep -q '1280x800+0+0'; do sleep 0.2; i=$((i+1)); done\n"
            PRESS_RETURN_UNTIL_THE_END), home.path());
    QVERIFY2(run.finished, run.err.constData());
    QVERIFY2(run.out.contains("program-status:0"), (run.out + run.err).constData());
}

void TestDunmarshDisplay::frenchHelpBoxEndsTheProgram()
{
    QTemporaryDir home;
    // An argument holding "--help" beyond the parser's own shows the modal "Aide" box; its OK
    // ends the program with status 0.
    const TestSupport::Run run = underXvfb(QStringLiteral(
            "timeout 40 \"$PROGRAM\" --helpme & P=$!\n"
            "i=0; while [ $i -lt 100 ] && ! xwininfo -root -tree | grep -q '\"Aide\"'; do sleep 0.2; i=$((i+1)); done\n"
            "xwininfo -root -tree | grep '\"Aide\"'\n"
            PRESS_RETURN_UNTIL_THE_END), home.path());
    QVERIFY2(run.finished, run.err.constData());
    QVERIFY2(run.out.contains("\"Aide\": (\"dunmarsh-marbelune\""), run.out.constData());
    QVERIFY2(run.out.contains("program-status:0"), (run.out + run.err).constData());
}

void TestDunmarshDisplay::misspelledExerciseEndsWhenItsBoxIsClosed()
{
    QTemporaryDir home;
    // "Impossible de lancer l'exercice spécifié..." over a view that has nothing else: its
    // Fermer (Return) ends the program instead of leaving a window no key can close.
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("MODULE"), TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")));
    const TestSupport::Run run = underXvfb(QStringLiteral(
            "timeout 40 \"$PROGRAM\" --exercice=ExerciceImagesEnOrdr \"--module=$MODULE\" & P=$!\n"
            "i=0; while [ $i -lt 100 ] && ! xwininfo -root -tree | grep -q '1280x800+0+0'; do sleep 0.2; i=$((i+1)); done\n"
            PRESS_RETURN_UNTIL_THE_END), home.path(), extra);
    QVERIFY2(run.finished, run.err.constData());
    QVERIFY2(run.out.contains("program-status:0"), (run.out + run.err).constData());
}

void TestDunmarshDisplay::commandLineSignInReachesTheHomePage_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("plain") << QStringLiteral("mot-de-passe");
    QTest::newRow("é ç œ") << QStringLiteral("élève-ça-cœur");
    QTest::newRow("non-Latin letters") << QStringLiteral("пароль-日本");
}

// "-u <login> -p <password>" and nothing else: the sign-in at start-up, then the splash and
// the home page, signed in (the title names the user), not the direct road's "Impossible
// d'ouvrir le module...". The password travels to the platform as its UTF-8 bytes.
void TestDunmarshDisplay::commandLineSignInReachesTheHomePage()
{
    QFETCH(QString, password);
    const QString login = QStringLiteral("zoe@ecole.example");
    TestSupport::LocalPlatform platform;
    QVERIFY(platform.start(QJsonArray { TestSupport::LocalPlatform::user(
            login, password, QJsonObject { { "prenom", "Zoe" }, { "nom", "Martin" }, { "email", login } }) }));
    QTemporaryDir home;
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("VIRELO_NETWORK_WEBADMINXML"), platform.baseUrl());
    extra.insert(QStringLiteral("LOGIN"), login);
    extra.insert(QStringLiteral("PASSWORD"), password);
    extra.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    const TestSupport::Run run = underXvfb(QStringLiteral(
            "\"$PROGRAM\" -u \"$LOGIN\" -p \"$PASSWORD\" & P=$!\n"
            "i=0; while [ $i -lt 100 ] && ! xwininfo -root -tree | grep -q 'Virelo Dunmarsh'; do python3 -c \"$PRESS_SIGNED_IN\"; sleep 0.5; i=$((i+1)); done\n"
            "xwininfo -root -tree\n"
            "kill $P; wait $P\n"), home.path(), extra);
    QVERIFY2(run.finished, run.err.constData());
    QVERIFY2(run.out.contains("\"Virelo Dunmarsh -- Marbelune -- Zoe Martin\""), run.out.constData());
    bool accepted = false;
    for (const QJsonObject &request : platform.requests(QStringLiteral("/login.php")))
        accepted = accepted || (request.value("authorized").toBool() && request.value("user").toString() == login);
    QVERIFY(accepted);
}

void TestDunmarshDisplay::openGLIntegrationIsLoadedOnlyWhenChosen_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("loaded");
    // Qt takes an empty variable for an unset one.
    QTest::newRow("nothing chosen") << QString() << false;
    QTest::newRow("GLX chosen") << QStringLiteral("xcb_glx") << true;
}

// The program draws with the raster engine alone: unless the user names an OpenGL integration,
// Qt's X11 platform loads none (nor the system's OpenGL driver) when the splash shows.
void TestDunmarshDisplay::openGLIntegrationIsLoadedOnlyWhenChosen()
{
    QFETCH(QString, choice);
    QFETCH(bool, loaded);
    QTemporaryDir home;
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), choice);
    // Killed outright: an OpenGL driver loaded on the user's choice is not this test's leak.
    const TestSupport::Run run = underXvfb(QStringLiteral(
            "\"$PROGRAM\" & P=$!\n"
            WAIT_FOR_THE_SPLASH
            "sleep 0.5; echo \"integration-mappings:$(grep -c xcbglintegrations /proc/$P/maps)\"\n"
            "kill -KILL $P; wait $P\n"), home.path(), extra);
    QVERIFY2(run.finished, run.err.constData());
    QVERIFY2(run.out.contains("integration-mappings:"), (run.out + run.err).constData());
    QCOMPARE(!run.out.contains("integration-mappings:0\n"), loaded);
}

VIRELO_TEST_MAIN(TestDunmarshDisplay)

#include "tst_dunmarshdisplay.moc"
