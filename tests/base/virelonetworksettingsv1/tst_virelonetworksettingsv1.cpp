#include <QtTest>

#include "testsupport.h"
#include "virelonetworksettingsv1/virelonetworksettingsv1.h"

// Service addresses and limits: environment first, then the settings, then the defaults.
class TestVireloNetworkSettingsV1 : public QObject
{
    Q_OBJECT
private slots:
    void environmentOverrides();
    void documentServicesAreBaseAddresses_data();
    void documentServicesAreBaseAddresses();
    void numbersFallBackToDefaults_data();
    void numbersFallBackToDefaults();
    void shopLinkIsAPage();
};

void TestVireloNetworkSettingsV1::environmentOverrides()
{
    QCOMPARE(VireloNetworkSettingsV1::environmentName(QStringLiteral("network/webadminXml")),
             QByteArray("VIRELO_NETWORK_WEBADMINXML"));
    qputenv("VIRELO_NETWORK_WEBADMINXML", "http://127.0.0.1:8080/sso");
    QCOMPARE(VireloNetworkSettingsV1::webadminXml(), QStringLiteral("http://127.0.0.1:8080/sso/"));
    qunsetenv("VIRELO_NETWORK_WEBADMINXML");
    QVERIFY(VireloNetworkSettingsV1::webadminXml().startsWith(QLatin1String("https://")));
    QVERIFY(VireloNetworkSettingsV1::webadminXml().endsWith(QLatin1Char('/')));

    // The school addresses follow the school host unless set themselves.
    qputenv("VIRELO_NETWORK_SCHOOLSERVERHOST", "serveur.ecole.test");
    QCOMPARE(VireloNetworkSettingsV1::schoolWebadminXml(), QStringLiteral("http://serveur.ecole.test:8082/solvane-webadmin-xml/"));
    QCOMPARE(VireloNetworkSettingsV1::schoolWebadminFiles(), QStringLiteral("http://serveur.ecole.test/solvane-webadmin-files/"));
    qputenv("VIRELO_NETWORK_SCHOOLWEBADMINXML", "http://127.0.0.2:9/");
    QCOMPARE(VireloNetworkSettingsV1::schoolWebadminXml(), QStringLiteral("http://127.0.0.2:9/"));
    qunsetenv("VIRELO_NETWORK_SCHOOLSERVERHOST");
    qunsetenv("VIRELO_NETWORK_SCHOOLWEBADMINXML");

    // The publishing bases are full addresses, port and path included.
    qputenv("VIRELO_NETWORK_MEDIATHEQUEUPLOAD", "https://127.0.0.1:4443/mediatheque");
    QCOMPARE(VireloNetworkSettingsV1::mediathequeUpload(), QStringLiteral("https://127.0.0.1:4443/mediatheque/"));
    qunsetenv("VIRELO_NETWORK_MEDIATHEQUEUPLOAD");
    for (const QString &base : { VireloNetworkSettingsV1::mediathequeUpload(), VireloNetworkSettingsV1::dataUpload(),
                                 VireloNetworkSettingsV1::fichiersUpload() })
        QVERIFY2(base.startsWith(QLatin1String("https://")) && base.endsWith(QLatin1Char('/')), qPrintable(base));
}

using Accessor = QString (*)();
Q_DECLARE_METATYPE(Accessor)

void TestVireloNetworkSettingsV1::documentServicesAreBaseAddresses_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<Accessor>("accessor");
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
    const QByteArray kept = qgetenv(variable.constData());
    qputenv(variable.constData(), "http://127.0.0.3:8123/service");
    QCOMPARE(accessor(), QStringLiteral("http://127.0.0.3:8123/service/"));
    // Unset, the address is a full default of its own, never the test's.
    qunsetenv(variable.constData());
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
    QTest::newRow("unset") << QByteArray() << 30000 << qint64(64) * 1024 * 1024;
    QTest::newRow("given") << QByteArray("1500") << 1500 << qint64(1500);
    QTest::newRow("zero") << QByteArray("0") << 30000 << qint64(64) * 1024 * 1024;
    QTest::newRow("negative") << QByteArray("-5") << 30000 << qint64(64) * 1024 * 1024;
    QTest::newRow("not a number") << QByteArray("vite") << 30000 << qint64(64) * 1024 * 1024;
}

void TestVireloNetworkSettingsV1::numbersFallBackToDefaults()
{
    QFETCH(QByteArray, text);
    QFETCH(int, timeout);
    QFETCH(qint64, maxBytes);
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
    QCOMPARE(VireloNetworkSettingsV1::shopStorage(), QStringLiteral("http://127.0.0.1:8080/boutique/stockage.php?offre=1"));
    qputenv("VIRELO_NETWORK_SHOPSTORAGE", "  ");
    QVERIFY(VireloNetworkSettingsV1::shopStorage().startsWith(QLatin1String("https://")));
    qunsetenv("VIRELO_NETWORK_SHOPSTORAGE");
    QVERIFY(VireloNetworkSettingsV1::shopStorage().startsWith(QLatin1String("https://")));
}

VIRELO_TEST_MAIN(TestVireloNetworkSettingsV1)

#include "tst_virelonetworksettingsv1.moc"
