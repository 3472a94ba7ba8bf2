/*
 * Exercises the running application object that vroApp() returns: its identity and shared
 * services, file name clean-up, widget centring, plug-in loading, logging, fonts and shut-down.
 * Most slots run directly in the test process and share that one object, so the plug-in slots
 * depend on the order they run in. What can only be seen once a process has ended, or under
 * another font configuration, is checked by starting this same executable again with the name of
 * one child slot and an environment variable that enables it. The parent slot then judges the
 * child by its exit status, its output and the files it leaves.
 */
#include "testsupport.h"

#include "vireloapplicationv1/vireloapplicationv1.h"
#include "vireloidentitesv1/vireloidentitesv1.h"
#include "virelomultimediav1/virelomultimediasettingsv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"
#include "vireloapplicationv1/virelopluginloaderv1.h"
#include "vireloapplicationv1/virelostartupconstantsv1.h"
#include "virelofilev1/virelofilev1.h"
#include "virelologgerv1/virelologgerv1.h"

#include <QDomDocument>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScreen>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWidget>

#include <cstdio>
#include <thread>
#include <vector>

// QtTest runs the private slots in the order they are declared and takes those ending in _data as
// tables for the slot of the same name. The child slots are ordinary slots too, so a plain run
// also reaches them; without their environment variable they skip.
class TestVireloApplicationV1 : public QObject
{
    Q_OBJECT
private slots:
    void identityAndServices();
    void normalizeFileName_data();
    void normalizeFileName();
    void centerWidgetOnScreen();
    void pluginsOfTheApplicationFolderAreLoaded();
    void pluginsFromEmptyOrMissingFolder();
    void englishTranslationIsBuilt();
    void domDropsCharactersXmlDoesNotAllow();
    void startUpConstantsFollowTheSettings();
    void shutDownLosesNothing_data();
    void shutDownLosesNothing();
    // Run by shutDownLosesNothing in a child process, whose application object then ends.
    void childLogsAndLeavesAModule();
    void andikaWithAndWithoutTheSystemsCopy();
    // Run by andikaWithAndWithoutTheSystemsCopy in a child process whose fontconfig knows no Andika.
    void childDrawsTheEmbeddedAndika();

private:
    // Released with the test object, after the test run, as main releases its module object.
    QSharedPointer<VireloFileV1> m_leftModule;
};

void TestVireloApplicationV1::identityAndServices()
{
    VireloApplicationV1 *app = vroApp();
    QVERIFY(app);
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("dunmarsh-marbelune"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.1.2"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Dovrik SARL"));
    QCOMPARE(app->getUnitVersion(), QStringLiteral("1.2"));
    QCOMPARE(app->getDisplayRatio(), 1.0f);
    QCOMPARE(app->getHomePath(), QDir::homePath());
    // Only the part before the first underscore is expected: a system locale named "fr_FR" gives
    // "fr".
    QCOMPARE(app->getInterfaceLanguage(), QLocale::system().name().section(QLatin1Char('_'), 0, 0));
    // USER wins when it holds text; USERNAME is read when USER is unset or empty, since the test
    // is for emptiness and not only for presence.
    const QString user = qEnvironmentVariableIsEmpty("USER") ? qEnvironmentVariable("USERNAME") : qEnvironmentVariable("USER");
    QCOMPARE(app->getUserName(), user);

    QVERIFY(app->getNetworkAccessManager());
    QCOMPARE(app->getNetworkAccessManager()->parent(), app);
    QVERIFY(app->getIdentities());
    QCOMPARE(app->getIdentities()->objectName(), QStringLiteral("VireloApplicationV1/VireloIdentitesV1"));
    QVERIFY(app->getMultiMediaSettings());
    QCOMPARE(app->getMultiMediaSettings()->objectName(), QStringLiteral("vireloapplicationmultimediasettingsv1"));
    QVERIFY(!app->getMultiMediaSettings()->parent());
    // Every layer reaches the same services and values through the shared accessors.
    QCOMPARE(VireloNetworkAccessManagerV1::vroShared(), app->getNetworkAccessManager());
    QCOMPARE(VireloIdentitesV1::vroShared(), app->getIdentities());
    QCOMPARE(VireloMultiMediaSettingsV1::vroShared(), app->getMultiMediaSettings());
    QVERIFY(VireloProgramValuesV1::vroShared());
    QCOMPARE(VireloProgramValuesV1::vroHomePath(), app->getHomePath());
    QCOMPARE(VireloProgramValuesV1::vroUnitVersion(), app->getUnitVersion());

    // The embedded Andika font is the default font.
    QCOMPARE(QApplication::font().family(), QStringLiteral("Andika"));
}

void TestVireloApplicationV1::normalizeFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // The space and the opening bracket collapse into one hyphen, and the closing bracket becomes
    // a hyphen that is kept at the end: "Rouge (CP)" gives "rouge-cp-".
    QTest::newRow("title with brackets") << "Le Petit Chaperon Rouge (CP)" << "le-petit-chaperon-rouge-cp-";
    QTest::newRow("ligature and apostrophe") << QString::fromUtf8("Œuvre à l'école") << "oeuvre-a-l-ecole";
    QTest::newRow("upper case accents") << QString::fromUtf8("ÉTÉ") << "ete";
    QTest::newRow("diaeresis") << QString::fromUtf8("naïve") << "naive";
    QTest::newRow("runs collapse") << "a--b__c" << "a-b-c";
    // Only some accented letters are mapped to a base letter. Here the first and last letters are
    // not, so each becomes a hyphen, while the letters between them stay.
    QTest::newRow("letters outside the table") << QString::fromUtf8("ñandú") << "-and-";
    QTest::newRow("cedilla and circumflex") << QString::fromUtf8("Garçon côtier sûr") << "garcon-cotier-sur";
}

void TestVireloApplicationV1::normalizeFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(VireloApplicationV1::normalizeFileName(name), expected);
}

void TestVireloApplicationV1::centerWidgetOnScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget small;
    small.resize(200, 101);
    vroApp()->centerWidgetOnScreen(&small);
    // The odd height checks the rounding: on a screen 600 high, (600 - 101) / 2 gives 249. The
    // expected point is worked out from the screen's size alone, without its own offset.
    QCOMPARE(small.geometry().topLeft(), QPoint((screen.width() - 200) / 2, (screen.height() - 101) / 2));

    QWidget large;
    large.resize(screen.width() + 100, screen.height() + 51);
    vroApp()->centerWidgetOnScreen(&large);
    // The differences are -100 and -51. Integer division gives -50 and -25, where rounding down
    // would give -26, so an oversized widget starts above and to the left of the screen.
    QCOMPARE(large.geometry().topLeft(), QPoint(-50, -25)); // truncated toward zero

    vroApp()->centerWidgetOnScreen(nullptr); // no effect, no crash
}

void TestVireloApplicationV1::pluginsOfTheApplicationFolderAreLoaded()
{
    // Loaded by the application object's constructor from "<application directory>/plugins".
    const QList<QObject *> atStartUp = VireloPluginLoaderV1::instance()->plugins();
    // Must be read before any call to loadPlugins, because a later load replaces this list. That
    // is why this slot is declared ahead of pluginsFromEmptyOrMissingFolder, which leaves the list
    // empty.
    QCOMPARE(atStartUp.size(), 1);
    QCOMPARE(atStartUp.first()->metaObject()->className(), "VireloSamplePlugin");

    // A file that is no plugin beside it is skipped silently.
    QTemporaryDir dir;
    // value(0) returns an empty file info when the folder holds no file, so a missing plug-in
    // shows up as a failed copy below instead of an out-of-range access.
    const QString plugin = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins"))
                                   .entryInfoList(QDir::Files).value(0).absoluteFilePath();
    QVERIFY(QFile::copy(plugin, dir.filePath(QStringLiteral("sample.so"))));
    QFile notAPlugin(dir.filePath(QStringLiteral("notes.so")));
    QVERIFY(notAPlugin.open(QIODevice::WriteOnly));
    notAPlugin.write("not a plugin");
    notAPlugin.close();
    QVERIFY(vroApp()->loadPlugins(dir.path()));
    // Still one and not two: the list describes the folder loaded last and does not add to what
    // the start-up load found.
    QCOMPARE(VireloPluginLoaderV1::instance()->plugins().size(), 1);
}

void TestVireloApplicationV1::pluginsFromEmptyOrMissingFolder()
{
    QTemporaryDir dir;
    QFile notAPlugin(dir.filePath(QStringLiteral("readme.txt")));
    QVERIFY(notAPlugin.open(QIODevice::WriteOnly));
    notAPlugin.write("not a plugin");
    notAPlugin.close();
    // The result tells whether a plug-in was loaded, so a folder holding only other files gives
    // false just as a missing one does. Either way the earlier list is cleared.
    QVERIFY(!vroApp()->loadPlugins(dir.path()));
    QVERIFY(VireloPluginLoaderV1::instance()->plugins().isEmpty());
    QVERIFY(!vroApp()->loadPlugins(dir.filePath(QStringLiteral("missing"))));
    QVERIFY(VireloPluginLoaderV1::instance()->plugins().isEmpty());
}

void TestVireloApplicationV1::englishTranslationIsBuilt()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("dunmarsh-marbelune_en"), TestSupport::binaryPath(QStringLiteral("lang"))));
    const QString english = translator.translate("QObject", "Impossible d'ouvrir le module...");
    QCOMPARE(english, QStringLiteral("Unable to open the module..."));
}

void TestVireloApplicationV1::domDropsCharactersXmlDoesNotAllow()
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("r"));
    doc.appendChild(root);
    // U+0001 is not a legal XML 1.0 character. Qt's default policy lets such characters through,
    // so the expected "ab" relies on the dropping policy being already in force in the process;
    // nothing here sets it.
    root.appendChild(doc.createTextNode(QStringLiteral("a") + QChar(0x1) + QStringLiteral("b")));
    QVERIFY(doc.toString().contains(QLatin1String("<r>ab</r>")));
}

void TestVireloApplicationV1::startUpConstantsFollowTheSettings()
{
    QCOMPARE(vroStylePeach, QStringLiteral("background-color: #FFDAB9"));
    QCOMPARE(vroStyleCoral, QStringLiteral("background-color: #FF7F50"));
    // The variable is set while the process is running and the addresses follow it, so they are
    // worked out when called and not frozen at start-up. Only the first address carries port 8082.
    qputenv("VIRELO_NETWORK_SCHOOLSERVERHOST", "ecole.test");
    QCOMPARE(vroSchoolWebadminXml(), QStringLiteral("http://ecole.test:8082/solvane-webadmin-xml/"));
    QCOMPARE(vroSchoolWebadminFiles(), QStringLiteral("http://ecole.test/solvane-webadmin-files/"));
    qunsetenv("VIRELO_NETWORK_SCHOOLSERVERHOST");
    // The built-in default, without the test run's local address.
    const QByteArray local = qgetenv("VIRELO_NETWORK_WEBADMINXML");
    qunsetenv("VIRELO_NETWORK_WEBADMINXML");
    QVERIFY(vroWebadminXml().startsWith(QLatin1String("https://")));
    QVERIFY(vroWebadminXml().endsWith(QLatin1Char('/')));
    if (!local.isNull())
        qputenv("VIRELO_NETWORK_WEBADMINXML", local);
}

// Shared by the child that writes and the parent that counts: 8 threads of 250 lines make 2000
// lines to find again.
static const int ChildThreads = 8;
static const int ChildLinesPerThread = 250;

void TestVireloApplicationV1::childLogsAndLeavesAModule()
{
    if (qEnvironmentVariableIsEmpty("VIRELO_APPLICATION_CHILD"))
        QSKIP("run by shutDownLosesNothing in a child process");
    // Comes before the module is opened and the workers start, so that what they log goes through
    // the configured logger.
    vroApp()->setUpLogging();

    // A module object released at the end of the run, as main releases its own: its
    // unpacked directory goes when the application object is destroyed.
    m_leftModule = QSharedPointer<VireloFileV1>(new VireloFileV1(nullptr), &QObject::deleteLater);
    QVERIFY(m_leftModule->vroFileOpen(TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")),
                                      QStringLiteral("zip")));
    // The parent searches the output for this exact prefix and cuts the path out after it, so the
    // two must change together. The flush sends the line at once: standard output is a pipe here
    // and would otherwise be buffered, and lost if the process crashed while ending.
    std::printf("module-directory:%s\n", qPrintable(m_leftModule->vroFileGetDirectory().absolutePath()));
    std::fflush(stdout);

    // Lines queued by many threads right before the end, never flushed here. The workers are
    // joined: a QThread's wait() would leave them ending while the process exits.
    std::vector<std::thread> workers;
    for (int t = 0; t < ChildThreads; ++t) {
        // The thread number is captured by value, because the loop variable changes, and then goes
        // out of scope, while the workers are still running.
        workers.emplace_back([t]() {
            for (int i = 0; i < ChildLinesPerThread; ++i)
                VireloLoggingV1::VireloLoggerV1::Helper(VireloLoggingV1::DebugLevel).stream()
                        << "worker" << t << "line" << i;
        });
    }
    for (std::thread &worker : workers)
        worker.join();
}

void TestVireloApplicationV1::shutDownLosesNothing_data()
{
    QTest::addColumn<bool>("logFolder");
    QTest::newRow("log folder present") << true;
    QTest::newRow("log folder absent") << false;
}

void TestVireloApplicationV1::shutDownLosesNothing()
{
    QFETCH(bool, logFolder);
    QTemporaryDir home;
    // This is where the child looks for its log folder once HOME points to the temporary
    // directory. Creating it or not is the only difference between the two rows.
    const QString folder = home.filePath(QStringLiteral("dunmarsh/virelo-tessaly/logs"));
    if (logFolder)
        QVERIFY(QDir().mkpath(folder));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VIRELO_APPLICATION_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), home.path());
    child.setProcessEnvironment(env);
    // A slot name given as argument makes QtTest run that slot alone, so the child does nothing
    // but log, leave its module and shut down.
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("childLogsAndLeavesAModule") });
    // While waiting, QProcess keeps collecting both output channels, so the child's 2000 lines
    // cannot fill a pipe and block it.
    QVERIFY(child.waitForFinished(60000));
    const QByteArray out = child.readAllStandardOutput();
    const QByteArray err = child.readAllStandardError();
    // Stopped short of the message's limit. A sanitizer's report is shown from its start,
    // where the first record names what was found; otherwise the end of the output tells.
    const int report = err.indexOf("ERROR: ");
    const QByteArray why = "status " + QByteArray::number(child.exitStatus()) + " code "
            + QByteArray::number(child.exitCode()) + "\n" + out.right(200) + "\n"
            + (report >= 0 ? err.mid(report, 650) : err.right(650));
    // Both parts are needed: a crash while the application object is being destroyed shows in the
    // exit status, and a failed check in the child shows in the exit code.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, why.constData());

    const int marker = out.indexOf("module-directory:");
    QVERIFY2(marker >= 0, out.constData());
    // 17 is the length of "module-directory:"; the path runs from there to the end of the line.
    const QString directory = QString::fromLocal8Bit(out.mid(marker + 17).split('\n').first());
    QVERIFY(!directory.isEmpty());
    // Checked only after the child has ended, since the directory is still expected to exist while
    // its module is open.
    QVERIFY2(!QFileInfo::exists(directory), qPrintable(directory));

    // Every line reaches the standard error stream, and the log file only when its folder exists.
    QByteArray logged = err;
    if (logFolder) {
        QFile file(folder + QStringLiteral("/dunmarsh-marbelune.log"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        logged = file.readAll();
        // The log must be the only file in the folder, so a second file beside it fails the test
        // as well.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { QStringLiteral("dunmarsh-marbelune.log") });
    } else {
        // The logger must not create the missing folder itself, not even its topmost part.
        QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("dunmarsh"))));
    }
    QList<QByteArray> lines;
    // Log lines begin with a bracketed level such as "[T]". This leaves out other text on the
    // error stream and the empty piece after the last line break.
    for (const QByteArray &line : logged.split('\n'))
        if (line.startsWith('['))
            lines << line;
    // Holds, for each thread, the line number expected next. Lines of different threads may mix
    // freely, but those of one thread must come in order, with no gap and no repeat.
    QVector<int> next(ChildThreads, 0);
    for (const QByteArray &line : lines) {
        const int at = line.indexOf(" worker ");
        if (at < 0)
            continue;
        const QList<QByteArray> parts = line.mid(at + 1).split(' ');
        QVERIFY2(parts.size() >= 4, line.constData());
        const int t = parts.at(1).toInt();
        QCOMPARE(parts.at(3).toInt(), next[t]);
        ++next[t];
    }
    QCOMPARE(next, QVector<int>(ChildThreads, ChildLinesPerThread));
    // This test process holds the update memory too, so the child's detach leaves its key file.
    QVERIFY(logged.contains("update memory still held by another instance:"));
    // The shut-down's own trace comes last, after every line queued before it.
    QVERIFY(!lines.isEmpty());
    QVERIFY2(lines.last().startsWith("[T] ") && lines.last().endsWith(" ~QtSingleApplication "),
             lines.last().constData());
}

void TestVireloApplicationV1::andikaWithAndWithoutTheSystemsCopy()
{
    // The system's copy (fonts-sil-andika): the application font resolves to it as it is.
    QCOMPARE(QApplication::font().family(), QStringLiteral("Andika"));
    // QFont::family() only repeats the name that was asked for; QFontInfo tells which font was
    // really chosen, so a silent substitute is caught here.
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Andika"));
    QVERIFY(QFontInfo(QApplication::font()).exactMatch());

    // A machine without the package: a fontconfig of the child's own lists one folder of other
    // fonts, and the embedded face stands in.
    QTemporaryDir fonts;
    QVERIFY(fonts.isValid());
    const QString configuration = fonts.filePath(QStringLiteral("fonts.conf"));
    QFile file(configuration);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The cache goes into the temporary directory too, so the child neither reads nor changes the
    // user's font cache.
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                              "<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>%1</cachedir></fontconfig>\n")
                       .arg(fonts.filePath(QStringLiteral("cache")))
                       .toUtf8());
    // Closing writes out the buffered text before another process reads the file.
    file.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), configuration);

    // fontconfig itself, under that configuration, knows no Andika.
    QProcess list;
    list.setProcessEnvironment(env);
    list.start(QStringLiteral("fc-list"), { QStringLiteral(":"), QStringLiteral("family") });
    QVERIFY(list.waitForFinished(60000));
    const QByteArray families = list.readAllStandardOutput();
    // Finding DejaVu proves that the configuration was read and its folder holds fonts. Without
    // it, an empty list would also satisfy the check that Andika is absent.
    QVERIFY2(families.contains("DejaVu") && !families.contains("Andika"), families.constData());

    env.insert(QStringLiteral("VIRELO_APPLICATION_FONT_CHILD"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("childDrawsTheEmbeddedAndika") });
    QVERIFY(child.waitForFinished(60000));
    const QByteArray out = child.readAllStandardOutput();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, out.right(2000).constData());
    // The exit code is not enough, because a skipped slot also ends with 0. The PASS line proves
    // that the child really ran its checks.
    QVERIFY2(out.contains("PASS   : TestVireloApplicationV1::childDrawsTheEmbeddedAndika()"), out.constData());
}

void TestVireloApplicationV1::childDrawsTheEmbeddedAndika()
{
    if (qEnvironmentVariableIsEmpty("VIRELO_APPLICATION_FONT_CHILD"))
        QSKIP("run by andikaWithAndWithoutTheSystemsCopy in a child process");
    // The one application font registered is the embedded Andika, and the default font draws it.
    QCOMPARE(QFontDatabase::applicationFontFamilies(0), QStringList { QStringLiteral("Andika") });
    QCOMPARE(QApplication::font().family(), QStringLiteral("Andika"));
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Andika"));
    QVERIFY(QFontInfo(QApplication::font()).exactMatch());
}

VIRELO_TEST_MAIN(TestVireloApplicationV1)

#include "tst_vireloapplicationv1.moc"
