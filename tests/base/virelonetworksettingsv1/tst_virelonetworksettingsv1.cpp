/*
 * Checks the static accessors for service addresses, limits and the school login against the
 * process environment. Slots set a variable, call the accessor straight away and then unset the
 * variable or put it back, so an accessor has to read the environment at each call and not keep an
 * earlier result. Base addresses must come back with a closing slash, whereas the shop page is
 * returned unchanged. The data-driven slots take their cases from the _data method of the same
 * name.
 */
#include <QtTest>

#include "testsupport.h"
#include "virelonetworksettingsv1/virelonetworksettingsv1.h"

// Service addresses and limits: environment first, then the settings, then the defaults.
class TestVireloNetworkSettingsV1 : public QObject
{
    Q_OBJECT
private slots:
    // First: the other checks change the environment.
    void testEnvironmentComesFromTheList();
    void environmentOverrides();
    void documentServicesAreBaseAddresses_data();
    void documentServicesAreBaseAddresses();
    void numbersFallBackToDefaults_data();
    void numbersFallBackToDefaults();
    void shopLinkIsAPage();
    void schoolLogin_data();
    void schoolLogin();
    void mediaLibraryHostsFollowTheServers();
};

// The list names each key once, and the tests' environment is the list's: every key of the
// program's own settings with a value for the tests has its variable set to that value.
void TestVireloNetworkSettingsV1::testEnvironmentComesFromTheList()
{
    const QList<VireloNetworkSettingsV1::Key> keys = VireloNetworkSettingsV1::keys();
    // A lower bound, so that a list that came back empty or cut short cannot pass the loop below
    // unnoticed.
    QVERIFY(keys.size() > 30);
    QSet<QString> seen;
    int withTestValue = 0;
    for (const VireloNetworkSettingsV1::Key &key : keys) {
        QVERIFY2(!seen.contains(key.key), qPrintable(key.key));
        seen.insert(key.key);
        QVERIFY2(!key.readBy.isEmpty(), qPrintable(key.key));
        // Keys that begin with "[", such as "[virelo/ssologin] LastLogins", lie outside the
        // program's own settings and get no variable here. They have still been checked for
        // duplicates and for a reader above.
        if (key.testValue.isEmpty() || key.key.startsWith(QLatin1Char('[')))
            continue;
        ++withTestValue;
        QCOMPARE(qEnvironmentVariable(VireloNetworkSettingsV1::environmentName(key.key).constData()), key.testValue);
    }
    // An exact count: giving a key a test value, or taking one away, means changing this number
    // too. It also shows that the comparison above really ran.
    QCOMPARE(withTestValue, 16);
    for (const char *key : { "network/wpadUrl", "network/updateServer", "xmlrpc/requestTimeout",
                             "VireloFileV1/hoteMediatheque", "[virelo/ssologin] LastLogins" })
        QVERIFY2(seen.contains(QLatin1String(key)), key);
}

void TestVireloNetworkSettingsV1::environmentOverrides()
{
    // The name is "VIRELO_" and the key in capitals, with the slash turned into an underscore.
    QCOMPARE(VireloNetworkSettingsV1::environmentName(QStringLiteral("network/webadminXml")),
             QByteArray("VIRELO_NETWORK_WEBADMINXML"));
    qputenv("VIRELO_NETWORK_WEBADMINXML", "http://127.0.0.1:8080/sso");
    // The missing slash is added, so a relative path can be appended to the base directly.
    QCOMPARE(VireloNetworkSettingsV1::webadminXml(), QStringLiteral("http://127.0.0.1:8080/sso/"));
    qunsetenv("VIRELO_NETWORK_WEBADMINXML");
    // With the variable gone, just the form of the address is checked, so the default may change
    // without touching this test.
    QVERIFY(VireloNetworkSettingsV1::webadminXml().startsWith(QLatin1String("https://")));
    QVERIFY(VireloNetworkSettingsV1::webadminXml().endsWith(QLatin1Char('/')));

    // The school addresses follow the school host unless set themselves.
    qputenv("VIRELO_NETWORK_SCHOOLSERVERHOST", "serveur.ecole.test");
    // Both addresses are built from the bare host name; the XML service gets port 8082 and its own
    // path, the files address no port.
    QCOMPARE(VireloNetworkSettingsV1::schoolWebadminXml(), QStringLiteral("http://serveur.ecole.test:8082/solvane-webadmin-xml/"));
    QCOMPARE(VireloNetworkSettingsV1::schoolWebadminFiles(), QStringLiteral("http://serveur.ecole.test/solvane-webadmin-files/"));
    qputenv("VIRELO_NETWORK_SCHOOLWEBADMINXML", "http://127.0.0.2:9/");
    // The address's own variable wins although the school host is still set. A value that already
    // ends in a slash does not get a second one.
    QCOMPARE(VireloNetworkSettingsV1::schoolWebadminXml(), QStringLiteral("http://127.0.0.2:9/"));
    qunsetenv("VIRELO_NETWORK_SCHOOLSERVERHOST");
    qunsetenv("VIRELO_NETWORK_SCHOOLWEBADMINXML");

    // The publishing bases are full addresses, port and path included.
    qputenv("VIRELO_NETWORK_MEDIATHEQUEUPLOAD", "https://127.0.0.1:4443/mediatheque");
    QCOMPARE(VireloNetworkSettingsV1::mediathequeUpload(), QStringLiteral("https://127.0.0.1:4443/mediatheque/"));
    qunsetenv("VIRELO_NETWORK_MEDIATHEQUEUPLOAD");
    // Publishing addresses must use https, while the document services further down may also use
    // plain http.
    for (const QString &base : { VireloNetworkSettingsV1::mediathequeUpload(), VireloNetworkSettingsV1::dataUpload(),
                                 VireloNetworkSettingsV1::fichiersUpload() })
        QVERIFY2(base.startsWith(QLatin1String("https://")) && base.endsWith(QLatin1Char('/')), qPrintable(base));
}

using Accessor = QString (*)();
// Lets the function pointer be stored in the test table, so that a row can name the accessor to
// call. The macro has to stand outside any class or function.
Q_DECLARE_METATYPE(Accessor)

void TestVireloNetworkSettingsV1::documentServicesAreBaseAddresses_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<Accessor>("accessor");
    // A row pairs a variable with the accessor that reads it; a mismatched pair would fail on the
    // first comparison.
    QTest::newRow("media library") << QByteArray("VIRELO_NETWORK_MEDIATHEQUESERVER") << &VireloNetworkSettingsV1::mediathequeServer;
    QTest::newRow("data") << QByteArray("VIRELO_NETWORK_DATASERVER") << &VireloNetworkSettingsV1::dataServer;
    QTest::newRow("fichiers") << QByteArray("VIRELO_NETWORK_FICHIERSSERVER") << &VireloNetworkSettingsV1::fichiersServer;
    QTest::newRow("previews") << QByteArray("VIRELO_NETWORK_PREVIEWCACHE") << &VireloNetworkSettingsV1::previewCache;
    QTest::newRow("thesaurus") << QByteArray("VIRELO_NETWORK_THESAURUSSERVER") << &VireloNetworkSettingsV1::thesaurusServer;
}

void TestVireloNetworkSettingsV1::documentServicesAreBaseAddresses()
{
    QFETCH(QByteArray, variable);
    QFETCH(Accessor, accessor);
    // Saved because the test environment may hold a value of its own for this variable, which the
    // last line puts back.
    const QByteArray kept = qgetenv(variable.constData());
    qputenv(variable.constData(), "http://127.0.0.3:8123/service");
    QCOMPARE(accessor(), QStringLiteral("http://127.0.0.3:8123/service/"));
    // Unset, the address is a full default of its own, never the test's.
    qunsetenv(variable.constData());
    // "http" matches https addresses as well, so either scheme is accepted.
    QVERIFY(accessor().startsWith(QLatin1String("http")));
    QVERIFY(accessor().endsWith(QLatin1Char('/')));
    QVERIFY(!accessor().contains(QLatin1String("127.0.0.3")));
    qputenv(variable.constData(), kept);
}

void TestVireloNetworkSettingsV1::numbersFallBackToDefaults_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<qint64>("maxBytes");
    // The null array stands for "variable not set". The cast gives the product, 67108864, the
    // qint64 type of its column, which the table requires.
    QTest::newRow("unset") << QByteArray() << 30000 << qint64(64) * 1024 * 1024;
    // The same text goes into both variables, so 1500 is expected once as milliseconds and once as
    // bytes.
    QTest::newRow("given") << QByteArray("1500") << 1500 << qint64(1500);
    // Zero is treated as no value: it gives the default, not an unlimited or immediate time-out.
    QTest::newRow("zero") << QByteArray("0") << 30000 << qint64(64) * 1024 * 1024;
    QTest::newRow("negative") << QByteArray("-5") << 30000 << qint64(64) * 1024 * 1024;
    QTest::newRow("not a number") << QByteArray("vite") << 30000 << qint64(64) * 1024 * 1024;
}

void TestVireloNetworkSettingsV1::numbersFallBackToDefaults()
{
    QFETCH(QByteArray, text);
    QFETCH(int, timeout);
    QFETCH(qint64, maxBytes);
    // isNull() and not isEmpty(), because the first row asks for a variable that is absent, not
    // one set to an empty text.
    if (text.isNull()) {
        qunsetenv("VIRELO_NETWORK_TRANSFERTIMEOUT");
        qunsetenv("VIRELO_NETWORK_MAXREPLYBYTES");
    } else {
        qputenv("VIRELO_NETWORK_TRANSFERTIMEOUT", text);
        qputenv("VIRELO_NETWORK_MAXREPLYBYTES", text);
    }
    QCOMPARE(VireloNetworkSettingsV1::transferTimeoutMs(), timeout);
    QCOMPARE(VireloNetworkSettingsV1::maxReplyBytes(), maxBytes);
    qunsetenv("VIRELO_NETWORK_TRANSFERTIMEOUT");
    qunsetenv("VIRELO_NETWORK_MAXREPLYBYTES");
}

// The shop's storage page is a whole address: nothing is added to it, and an empty value
// falls back to the default page.
void TestVireloNetworkSettingsV1::shopLinkIsAPage()
{
    QCOMPARE(VireloNetworkSettingsV1::environmentName(QStringLiteral("network/shopStorage")),
             QByteArray("VIRELO_NETWORK_SHOPSTORAGE"));
    qputenv("VIRELO_NETWORK_SHOPSTORAGE", "http://127.0.0.1:8080/boutique/stockage.php?offre=1");
    // A closing slash would turn the query into "offre=1/", so this accessor must not treat its
    // value as a base address.
    QCOMPARE(VireloNetworkSettingsV1::shopStorage(), QStringLiteral("http://127.0.0.1:8080/boutique/stockage.php?offre=1"));
    // Blanks alone count as empty, so the default page is expected although the variable is set.
    qputenv("VIRELO_NETWORK_SHOPSTORAGE", "  ");
    QVERIFY(VireloNetworkSettingsV1::shopStorage().startsWith(QLatin1String("https://")));
    qunsetenv("VIRELO_NETWORK_SHOPSTORAGE");
    QVERIFY(VireloNetworkSettingsV1::shopStorage().startsWith(QLatin1String("https://")));
}

void TestVireloNetworkSettingsV1::schoolLogin_data()
{
    QTest::addColumn<QByteArray>("domain");
    QTest::addColumn<QString>("login");
    QTest::addColumn<bool>("school");
    QTest::newRow("school") << QByteArray("ecole.lan") << "zoe@ecole.lan" << true;
    QTest::newRow("other domain") << QByteArray("ecole.lan") << "zoe@ecole.example" << false;
    // The domain is compared with regard to case, so "ECOLE.lan" is not "ecole.lan".
    QTest::newRow("case differs") << QByteArray("ecole.lan") << "zoe@ECOLE.lan" << false;
    // The login equals the domain, yet without the "@" in front it does not count.
    QTest::newRow("no at sign") << QByteArray("ecole.lan") << "ecole.lan" << false;
    // A blank domain means there is no school server. Without that rule "zoe@" would match, as it
    // ends in "@" followed by an empty domain.
    QTest::newRow("no school domain") << QByteArray(" ") << "zoe@" << false;
}

// One switch for every sign-on client: a login names the school server by "@" and its domain.
void TestVireloNetworkSettingsV1::schoolLogin()
{
    QFETCH(QByteArray, domain);
    QFETCH(QString, login);
    QFETCH(bool, school);
    qputenv("VIRELO_NETWORK_SCHOOLSERVERDOMAIN", domain);
    QCOMPARE(VireloNetworkSettingsV1::isSchoolLogin(login), school);
    qunsetenv("VIRELO_NETWORK_SCHOOLSERVERDOMAIN");
}

// A module's location is taken as its media-library address when it names the host of one
// of the document services, unless a host of its own is set.
void TestVireloNetworkSettingsV1::mediaLibraryHostsFollowTheServers()
{
    qputenv("VIRELO_NETWORK_MEDIATHEQUESERVER", "http://mediatheque.ecole.test:8080/base");
    qputenv("VIRELO_NETWORK_DATASERVER", "https://data.ecole.test/");
    // Scheme, port 8080 and path are cut off and the bare host remains. The order of the list
    // matters to this comparison and to the index used below. The third host comes from a value
    // this slot does not set.
    QCOMPARE(VireloNetworkSettingsV1::mediaLibraryHosts(),
             (QStringList { "data.ecole.test", "mediatheque.ecole.test", QStringLiteral("127.0.0.1") }));
    qputenv("VIRELO_VIRELOFILEV1_HOTEMEDIATHEQUE", "autre.ecole.test");
    // The host set for the media library replaces the one taken from the server address, which is
    // still set at this point, and keeps its place at index 1.
    QCOMPARE(VireloNetworkSettingsV1::mediaLibraryHosts().at(1), QStringLiteral("autre.ecole.test"));
    qunsetenv("VIRELO_VIRELOFILEV1_HOTEMEDIATHEQUE");
    qunsetenv("VIRELO_NETWORK_MEDIATHEQUESERVER");
    qunsetenv("VIRELO_NETWORK_DATASERVER");
}

VIRELO_TEST_MAIN(TestVireloNetworkSettingsV1)

#include "tst_virelonetworksettingsv1.moc"
