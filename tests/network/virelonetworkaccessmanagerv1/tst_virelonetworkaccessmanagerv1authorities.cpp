/*
 * Checks that constructing a VireloNetworkAccessManagerV1 extends the default QSslConfiguration
 * with the authorities found in a Qt resource, and that HTTPS servers are then accepted or refused
 * accordingly. Four authorities are created once; each case writes PEM texts to files, compiles
 * them with rcc, registers the result and only then constructs the manager, whose constructor is
 * expected to have changed the list by the time it returns. The default SSL configuration and the
 * registered resources belong to the whole process, so cleanup() puts both back between cases.
 */
#include <QtTest>

#include "localplatform.h"
#include "testauthority.h"
#include "testsupport.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"

#include <QJsonArray>
#include <QNetworkReply>
#include <QResource>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>

// The certificate authorities the manager adds to the process's default list. The
// platform's own are not in the sources; the test embeds authorities of its own, made with
// openssl, in a resource under the names the manager reads, so the loading is the real one.
class TestVireloNetworkAccessManagerV1Authorities : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void embeddedAuthoritiesAreAddedOnce_data();
    void embeddedAuthoritiesAreAddedOnce();
    void embeddedAuthorityLetsItsServersVerify();

private:
    // Compiles a resource holding, under ":/virelonetworkaccessmanagerv1/<name>", the PEM
    // text given for each name, and registers it.
    bool embed(const QMap<QString, QByteArray> &files);
    QByteArray pem(int authority) const;

    QTemporaryDir m_folder;
    QList<TestSupport::TestAuthority> m_authorities;
    QSslConfiguration m_saved;
    QString m_registered;
    int m_resources = 0;
};

void TestVireloNetworkAccessManagerV1Authorities::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // Each authority gets a folder of its own, so their files can't overwrite each other. The data
    // rows refer to them by index, 0 to 3.
    for (int i = 0; i < 4; ++i) {
        const QString folder = m_folder.filePath(QStringLiteral("authority%1").arg(i));
        QVERIFY(QDir().mkpath(folder));
        TestSupport::TestAuthority authority;
        // QSKIP in initTestCase() leaves out all the test functions, so a machine that can't
        // create the authorities reports a skip and not a failure.
        if (!authority.create(folder))
            QSKIP(qPrintable(authority.error));
        m_authorities << authority;
    }
    // Taken before a test here constructs a manager, so the saved list holds none of the embedded
    // authorities.
    m_saved = QSslConfiguration::defaultConfiguration();
}

void TestVireloNetworkAccessManagerV1Authorities::cleanup()
{
    // Empty when embed() failed or was not reached; there is then nothing to unregister.
    if (!m_registered.isEmpty())
        QResource::unregisterResource(m_registered);
    m_registered.clear();
    // Without this, authorities added for one data row would still be in the list for the next and
    // upset its comparisons of size and order.
    QSslConfiguration::setDefaultConfiguration(m_saved);
}

// Gives an empty array when the file can't be opened and reports nothing itself; the caller then
// holds a text without a certificate.
QByteArray TestVireloNetworkAccessManagerV1Authorities::pem(int authority) const
{
    QFile file(m_authorities.at(authority).caCertificate);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TestVireloNetworkAccessManagerV1Authorities::embed(const QMap<QString, QByteArray> &files)
{
    // The counter gives each call a new folder (resource1, resource2 and so on), because m_folder
    // is kept for all the rows and a resource path must not be reused with other contents.
    const QDir dir(m_folder.filePath(QStringLiteral("resource%1").arg(++m_resources)));
    if (!QDir().mkpath(dir.path()))
        return false;
    QByteArray qrc = "<RCC><qresource prefix=\"/virelonetworkaccessmanagerv1\">\n";
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        QFile file(dir.filePath(it.key() + QStringLiteral(".pem")));
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            return false;
        // The alias drops the extension: sslgeotrust-01.pem is found as
        // ":/virelonetworkaccessmanagerv1/sslgeotrust-01".
        qrc += "<file alias=\"" + it.key().toUtf8() + "\">" + it.key().toUtf8() + ".pem</file>\n";
    }
    qrc += "</qresource></RCC>\n";
    QFile list(dir.filePath(QStringLiteral("authorities.qrc")));
    if (!list.open(QIODevice::WriteOnly) || list.write(qrc) != qrc.size())
        return false;
    // Closing flushes the text to disk. rcc is another process and would otherwise read an
    // incomplete list, as this QFile lives until the function returns.
    list.close();
    const QString compiled = dir.filePath(QStringLiteral("authorities.rcc"));
    // With -binary, rcc writes a file that can be registered at run time instead of C++ source to
    // compile in.
    const TestSupport::Run rcc = TestSupport::run(QStringLiteral(VIRELO_RCC),
                                                  { QStringLiteral("-binary"), list.fileName(), QStringLiteral("-o"), compiled },
                                                  60000, QByteArray(), dir.path());
    if (!rcc.finished || rcc.exitCode != 0) {
        qWarning() << rcc.err;
        return false;
    }
    if (!QResource::registerResource(compiled))
        return false;
    // Set only once the registration has succeeded. One path is remembered, so a test calls
    // embed() once at most.
    m_registered = compiled;
    return true;
}

void TestVireloNetworkAccessManagerV1Authorities::embeddedAuthoritiesAreAddedOnce_data()
{
    // Names with the authority (index into the test's four) each holds; -1 is a text that
    // is no certificate.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("contents");
    // The authorities expected at the end of the list, in the order the manager adds them, which
    // is not the order of the names column. In the first row sslrapidssl-01 holds 0 and
    // sslpositive-01 holds 3, so 0, 1, 2, 3 means that sslrapidssl-01 comes first and
    // sslpositive-01 last.
    QTest::addColumn<QList<int>>("added");
    QTest::newRow("all four, in their order")
        << QStringList { "sslpositive-01", "ssladdtrust-01", "sslgeotrust-01", "sslrapidssl-01" }
        << QList<int> { 3, 2, 1, 0 } << QList<int> { 0, 1, 2, 3 };
    QTest::newRow("missing ones are skipped") << QStringList { "sslgeotrust-01", "sslpositive-01" }
                                              << QList<int> { 1, 3 } << QList<int> { 1, 3 };
    QTest::newRow("one that is no certificate is skipped")
        << QStringList { "sslrapidssl-01", "sslgeotrust-01" } << QList<int> { -1, 1 } << QList<int> { 1 };
    QTest::newRow("one authority under two names is added once")
        << QStringList { "sslrapidssl-01", "ssladdtrust-01" } << QList<int> { 2, 2 } << QList<int> { 2 };
    QTest::newRow("other names are not read")
        << QStringList { "sslrapidssl-02", "sslother-01" } << QList<int> { 0, 1 } << QList<int> {};
    QTest::newRow("nothing embedded") << QStringList {} << QList<int> {} << QList<int> {};
}

void TestVireloNetworkAccessManagerV1Authorities::embeddedAuthoritiesAreAddedOnce()
{
    QFETCH(QStringList, names);
    QFETCH(QList<int>, contents);
    QFETCH(QList<int>, added);
    // The map sorts by name, so the order in the resource follows neither the row nor the expected
    // result.
    QMap<QString, QByteArray> files;
    for (int i = 0; i < names.size(); ++i)
        files.insert(names.at(i), contents.at(i) < 0 ? QByteArray("-----BEGIN CERTIFICATE-----\nbm9uZQ==\n"
                                                                  "-----END CERTIFICATE-----\n")
                                                     : pem(contents.at(i)));
    QVERIFY(embed(files));

    const QList<QSslCertificate> before = QSslConfiguration::defaultConfiguration().caCertificates();
    VireloNetworkAccessManagerV1 first;
    const QList<QSslCertificate> after = QSslConfiguration::defaultConfiguration().caCertificates();
    QList<QSslCertificate> expected;
    for (int authority : added)
        expected << QSslCertificate(pem(authority), QSsl::Pem);
    if (expected.isEmpty()) {
        // Nothing to add: the list stays Qt's own, with the system's read on demand.
        QCOMPARE(after, before);
        return;
    }
    // Added after the system's authorities, which stay trusted.
    QCOMPARE(after.mid(after.size() - expected.size()), expected);
    for (const QSslCertificate &system : QSslConfiguration::systemCaCertificates())
        QVERIFY2(after.contains(system), qPrintable(system.subjectDisplayName()));
    // The exact size catches what the two checks above let through, such as a duplicate or an
    // unexpected extra. With 130 system authorities and two expected ones, the list must hold 132.
    QCOMPARE(after.size(), QSslConfiguration::systemCaCertificates().size() + expected.size());

    // A second manager in the same process adds nothing twice.
    VireloNetworkAccessManagerV1 second;
    QCOMPARE(QSslConfiguration::defaultConfiguration().caCertificates(), after);
}

void TestVireloNetworkAccessManagerV1Authorities::embeddedAuthorityLetsItsServersVerify()
{
    // Only authority 0 is embedded. Authority 1 signs for the second server below and stays
    // unknown to the manager.
    QVERIFY(embed({ { QStringLiteral("sslgeotrust-01"), pem(0) } }));
    TestSupport::LocalPlatform trusted;
    QVERIFY(trusted.start(QJsonArray(), QStringLiteral("127.0.0.1"), m_authorities.at(0).serverCertificate,
                          m_authorities.at(0).serverKey));
    TestSupport::LocalPlatform stranger;
    QVERIFY(stranger.start(QJsonArray(), QStringLiteral("127.0.0.1"), m_authorities.at(1).serverCertificate,
                           m_authorities.at(1).serverKey));
    VireloNetworkAccessManagerV1 manager;

    QScopedPointer<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl(trusted.baseUrl() + "nothing"))));
    QSignalSpy sslErrors(reply.data(), &QNetworkReply::sslErrors);
    QSignalSpy finished(reply.data(), &QNetworkReply::finished);
    QVERIFY(finished.wait(30000));
    QCOMPARE(sslErrors.count(), 0);
    // A missing page is accepted too: an HTTP status can only arrive once the handshake has
    // succeeded, and that is what is tested.
    QVERIFY2(reply->error() == QNetworkReply::NoError || reply->error() == QNetworkReply::ContentNotFoundError,
             qPrintable(reply->errorString()));
    QCOMPARE(trusted.requests(QStringLiteral("/nothing")).size(), 1);

    // A server whose authority is not embedded fails, and no error is ignored.
    QScopedPointer<QNetworkReply> refused(manager.get(QNetworkRequest(QUrl(stranger.baseUrl() + "nothing"))));
    QSignalSpy refusedFinished(refused.data(), &QNetworkReply::finished);
    QVERIFY(refusedFinished.wait(30000));
    QCOMPARE(refused->error(), QNetworkReply::SslHandshakeFailedError);
    // The handshake failed before an HTTP request could be sent, so the server has none to list.
    QVERIFY(stranger.requests().isEmpty());
}

VIRELO_TEST_MAIN(TestVireloNetworkAccessManagerV1Authorities)

#include "tst_virelonetworkaccessmanagerv1authorities.moc"
