/*
 * These tests check what the application object offers once it is built: its identity and
 * services, file name normalisation, widget centring, plugin loading, and the translation, XML and
 * address settings around it. VIRELO_TEST_MAIN creates that object before the test object, so
 * vroApp() can be used from the first test on. The object, the plugin loader and the environment
 * are shared by the whole process, so a test that changes a variable has to put it back for those
 * that follow.
 */
#include "testsupport.h"

#include "vireloidentitesv1.h"
#include "virelomultimediasettingsv1.h"
#include "virelonetworkaccessmanagerv1.h"
#include "virelopluginloaderv1.h"
#include "virelostartupconstantsv1.h"

#include <QDomDocument>
#include <QScreen>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWidget>

class TestVireloApplicationV1 : public QObject
{
    Q_OBJECT
private slots:
    void identityAndServices();
    void normalizeFileName_data();
    void normalizeFileName();
    void centerWidgetOnScreen();
    void pluginsFromEmptyOrMissingFolder();
    void englishTranslationIsBuilt();
    void domDropsCharactersXmlDoesNotAllow();
    void startUpConstantsFollowTheSettings();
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
    // The language is the part of the locale name before the underscore, "fr" for "fr_FR".
    QCOMPARE(app->getInterfaceLanguage(), QLocale::system().name().section(QLatin1Char('_'), 0, 0));
    // USER wins; USERNAME is used when USER is unset or empty.
    const QString user = qEnvironmentVariableIsEmpty("USER") ? qEnvironmentVariable("USERNAME") : qEnvironmentVariable("USER");
    QCOMPARE(app->getUserName(), user);

    QVERIFY(app->getNetworkAccessManager());
    // As a child of the application, the manager is deleted with it by Qt. The multimedia settings
    // below must have no parent, so that mechanism does not cover them.
    QCOMPARE(app->getNetworkAccessManager()->parent(), app);
    QVERIFY(app->getIdentities());
    QCOMPARE(app->getIdentities()->objectName(), QStringLiteral("VireloApplicationV1/VireloIdentitesV1"));
    QVERIFY(app->getMultiMediaSettings());
    QCOMPARE(app->getMultiMediaSettings()->objectName(), QStringLiteral("vireloapplicationmultimediasettingsv1"));
    QVERIFY(!app->getMultiMediaSettings()->parent());

    // The embedded Andika font is the default font.
    QCOMPARE(QApplication::font().family(), QStringLiteral("Andika"));
}

void TestVireloApplicationV1::normalizeFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // The space and the opening bracket become one hyphen, and the closing bracket leaves a hyphen
    // at the end that is not trimmed.
    QTest::newRow("title with brackets") << "Le Petit Chaperon Rouge (CP)" << "le-petit-chaperon-rouge-cp-";
    QTest::newRow("ligature and apostrophe") << QString::fromUtf8("Œuvre à l'école") << "oeuvre-a-l-ecole";
    QTest::newRow("upper case accents") << QString::fromUtf8("ÉTÉ") << "ete";
    QTest::newRow("diaeresis") << QString::fromUtf8("naïve") << "naive";
    QTest::newRow("runs collapse") << "a--b__c" << "a-b-c";
    // Unlike the accents above, these two letters have no plain equivalent here: each becomes a
    // hyphen around "and".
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
    // The odd height tests the rounding: on a screen 600 high, (600 - 101) / 2 gives 249.
    small.resize(200, 101);
    vroApp()->centerWidgetOnScreen(&small);
    QCOMPARE(small.geometry().topLeft(), QPoint((screen.width() - 200) / 2, (screen.height() - 101) / 2));

    QWidget large;
    // An oversized widget gets negative coordinates: -100 / 2 is -50, and -51 / 2 is -25, where
    // rounding down would give -26.
    large.resize(screen.width() + 100, screen.height() + 51);
    vroApp()->centerWidgetOnScreen(&large);
    QCOMPARE(large.geometry().topLeft(), QPoint(-50, -25)); // truncated toward zero

    vroApp()->centerWidgetOnScreen(nullptr); // no effect, no crash
}

void TestVireloApplicationV1::pluginsFromEmptyOrMissingFolder()
{
    QTemporaryDir dir;
    // The folder holds a file that is no plugin, so the loader must pass over it and still report
    // that nothing was loaded.
    QFile notAPlugin(dir.filePath(QStringLiteral("readme.txt")));
    QVERIFY(notAPlugin.open(QIODevice::WriteOnly));
    notAPlugin.write("not a plugin");
    notAPlugin.close();
    QVERIFY(!vroApp()->loadPlugins(dir.path()));
    QVERIFY(VireloPluginLoaderV1::instance()->plugins().isEmpty());
    QVERIFY(!vroApp()->loadPlugins(dir.filePath(QStringLiteral("missing"))));
    QVERIFY(VireloPluginLoaderV1::instance()->plugins().isEmpty());
}

void TestVireloApplicationV1::englishTranslationIsBuilt()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("dunmarsh-marbelune_en"), TestSupport::binaryPath(QStringLiteral("lang"))));
    // The French source text and the "QObject" context together form the lookup key. A missing
    // entry gives an empty string, which fails the comparison.
    const QString english = translator.translate("QObject", "Impossible d'ouvrir le module...");
    QCOMPARE(english, QStringLiteral("Unable to open the module..."));
}

void TestVireloApplicationV1::domDropsCharactersXmlDoesNotAllow()
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("r"));
    doc.appendChild(root);
    // U+0001 is not allowed in XML 1.0. Qt keeps such characters by default, so this result
    // depends on the process-wide policy being set before the text node is created.
    root.appendChild(doc.createTextNode(QStringLiteral("a") + QChar(0x1) + QStringLiteral("b")));
    QVERIFY(doc.toString().contains(QLatin1String("<r>ab</r>")));
}

void TestVireloApplicationV1::startUpConstantsFollowTheSettings()
{
    QCOMPARE(vroStylePeach, QStringLiteral("background-color: #FFDAB9"));
    QCOMPARE(vroStyleCoral, QStringLiteral("background-color: #FF7F50"));
    // The addresses must follow a variable set after the application was built, so they cannot be
    // fixed at start-up. The host replaces the server name in both, and the XML address alone
    // carries port 8082.
    qputenv("VIRELO_NETWORK_SCHOOLSERVERHOST", "ecole.test");
    QCOMPARE(vroSchoolWebadminXml(), QStringLiteral("http://ecole.test:8082/solvane-webadmin-xml/"));
    QCOMPARE(vroSchoolWebadminFiles(), QStringLiteral("http://ecole.test/solvane-webadmin-files/"));
    qunsetenv("VIRELO_NETWORK_SCHOOLSERVERHOST");
    // The built-in default, without the test run's local address.
    const QByteArray local = qgetenv("VIRELO_NETWORK_WEBADMINXML");
    qunsetenv("VIRELO_NETWORK_WEBADMINXML");
    QVERIFY(vroWebadminXml().startsWith(QLatin1String("https://")));
    QVERIFY(vroWebadminXml().endsWith(QLatin1Char('/')));
    // qgetenv gives a null array for an unset variable, which then stays unset, while one set to
    // an empty text is restored.
    if (!local.isNull())
        qputenv("VIRELO_NETWORK_WEBADMINXML", local);
}

VIRELO_TEST_MAIN(TestVireloApplicationV1)

#include "tst_vireloapplicationv1.moc"
