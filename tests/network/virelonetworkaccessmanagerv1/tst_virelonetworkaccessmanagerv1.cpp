#include <QtTest>

#include "localplatform.h"
#include "testauthority.h"
#include "testsupport.h"
#include "vireloidentitesv1/vireloidentitesv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelossologinv1/virelossologinv1.h"

#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTcpServer>

#include <limits>

namespace {
const QString login = QStringLiteral("eleve.martin@ecole.example");
const QString password = QStringLiteral("Motde:passe/1");
const QString schoolLogin = QStringLiteral("eleve@solvane.test");
}

class Hook : public QObject
{
    Q_OBJECT
public:
    int calls = 0;
public slots:
    void onDone() { ++calls; }
};

class TestVireloNetworkAccessManagerV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void construction();
    void signInFillsIdentityBeforeStatus();
    void wrongPasswordIsRefused();
    void signOutSendsLogout();
    void schoolLoginUsesSchoolServer();
    void passwordAnswersOnlyTheSignOnHost();
    void unansweredSignInEnds();
    void startUpSignInSequence_data();
    void startUpSignInSequence();
    void signInOverHttps();
    void popupWithoutPassword();
    void maskCredentials_data();
    void maskCredentials();

private:
    VireloNetworkAccessManagerV1 *manager() const { return VireloNetworkAccessManagerV1::vroShared(); }
    // Signs in and waits for the status signal; returns the status it carried.
    int signIn(const QString &user, const QString &pass, int timeoutMs = 10000)
    {
        QSignalSpy spy(manager(), &VireloNetworkAccessManagerV1::ssoAuthStatus);
        manager()->setLoginPassword(user, pass);
        manager()->vroSSOLogin();
        if (!spy.wait(timeoutMs))
            return -100;
        return spy.first().first().toInt();
    }

    TestSupport::LocalPlatform m_platform;
    TestSupport::LocalPlatform m_school;
    bool m_bearerPollSet = qEnvironmentVariableIsSet("QT_BEARER_POLL_TIMEOUT");
};

void TestVireloNetworkAccessManagerV1::initTestCase()
{
    const QJsonObject identity { { "nom", "Martin" }, { "prenom", QString::fromUtf8("Élodie") },
                                 { "groupes", QJsonArray { "CP-A" } } };
    QVERIFY(m_platform.start(QJsonArray { TestSupport::LocalPlatform::user(login, password, identity),
                                          TestSupport::LocalPlatform::user("lent@ecole.example", "x", {}, 1.5) }));
    QVERIFY(m_school.start(QJsonArray { TestSupport::LocalPlatform::user(schoolLogin, password) },
                           QStringLiteral("127.0.0.2")));
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_platform.baseUrl().toUtf8());
    qputenv("VIRELO_NETWORK_SCHOOLSERVERDOMAIN", "solvane.test");
    qputenv("VIRELO_NETWORK_SCHOOLWEBADMINXML", m_school.baseUrl().toUtf8());
}

void TestVireloNetworkAccessManagerV1::cleanup()
{
    qunsetenv("VIRELO_NETWORK_TRANSFERTIMEOUT");
    manager()->resetSSOState();
    manager()->clearAccessCache();
    VireloIdentitesV1::vroShared()->vroReset();
}

void TestVireloNetworkAccessManagerV1::construction()
{
    VireloNetworkAccessManagerV1 fresh;
    QCOMPARE(fresh.vroGetSSOStatus(), -1);
    QVERIFY(fresh.vroGetLogin().isEmpty());
    QVERIFY(fresh.vroGetPassword().isEmpty());
    QCOMPARE(fresh.objectName(), QStringLiteral("vroNetworkAccessManager"));
    QCOMPARE(fresh.transferTimeout(), 30000);
    // Qt's bearer polling, which nothing reads, is put off for good (unless the run set it).
    if (!m_bearerPollSet)
        QCOMPARE(qgetenv("QT_BEARER_POLL_TIMEOUT"), QByteArray::number(std::numeric_limits<int>::max()));

    // Replies of other senders are left alone by the router.
    QSignalSpy status(&fresh, &VireloNetworkAccessManagerV1::ssoAuthStatus);
    QNetworkReply *reply = fresh.get(QNetworkRequest(QUrl(m_platform.baseUrl() + "nothing")));
    QPointer<QNetworkReply> guard(reply);
    fresh.slotFinishedReplies(reply);
    QVERIFY(QTest::qWaitFor([&]() { return reply->isFinished(); }, 5000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard);
    QCOMPARE(status.count(), 0);
    delete reply;
}

void TestVireloNetworkAccessManagerV1::signInFillsIdentityBeforeStatus()
{
    const int before = m_platform.requests(QStringLiteral("/login.php")).size();
    QString identityAtSignal;
    auto connection = connect(manager(), &VireloNetworkAccessManagerV1::ssoAuthStatus, this, [&](int) {
        identityAtSignal = VireloIdentitesV1::vroShared()->vroGetLogin();
    });
    QCOMPARE(signIn(login, password), 1);
    disconnect(connection);
    QCOMPARE(manager()->vroGetSSOStatus(), 1);
    QCOMPARE(identityAtSignal, login);
    QCOMPARE(VireloIdentitesV1::vroShared()->vroGetPrenom(), QString::fromUtf8("Élodie"));

    // A challenge first, then the call with the credentials; the body is the bare methodCall.
    const QList<QJsonObject> requests = m_platform.requests(QStringLiteral("/login.php")).mid(before);
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).value("status").toInt(), 401);
    const QJsonObject accepted = requests.at(1);
    QCOMPARE(accepted.value("user").toString(), login);
    QCOMPARE(accepted.value("rpc").toString(), QStringLiteral("virelo.sso.login"));
    QCOMPARE(accepted.value("body").toString(),
             QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<methodCall>\n"
                            " <methodName>virelo.sso.login</methodName>\n <params/>\n</methodCall>\n"));
    const QJsonObject headers = accepted.value("headers").toObject();
    QCOMPARE(headers.value("User-Agent").toString(), QStringLiteral("dunmarsh-marbelune/1.1.2"));
    QCOMPARE(headers.value("Content-Type").toString(), QStringLiteral("application/x-www-form-urlencoded"));
}

void TestVireloNetworkAccessManagerV1::wrongPasswordIsRefused()
{
    Hook success, failure;
    manager()->setSSOSuccessCallback(&success, SLOT(onDone()));
    manager()->setSSOFailureCallback(&failure, SLOT(onDone()));
    QCOMPARE(signIn(login, QStringLiteral("mauvais")), -1);
    QCOMPARE(manager()->vroGetSSOStatus(), -1);
    QCOMPARE(failure.calls, 0); // 10 ms later, never inside the handler
    QTRY_COMPARE(failure.calls, 1);
    QTest::qWait(50);
    QCOMPARE(failure.calls, 1);
    QCOMPARE(success.calls, 0);
    QVERIFY(VireloIdentitesV1::vroShared()->vroGetLogin().isEmpty());

    // The same manager then signs in with the right password; the success hook runs once.
    QCOMPARE(signIn(login, password), 1);
    QTRY_COMPARE(success.calls, 1);
    QTest::qWait(50);
    QCOMPARE(success.calls, 1);
}

void TestVireloNetworkAccessManagerV1::signOutSendsLogout()
{
    QCOMPARE(signIn(login, password), 1);
    const int before = m_platform.requests(QStringLiteral("/logout.php")).size();
    QSignalSpy spy(manager(), &VireloNetworkAccessManagerV1::ssoAuthStatus);
    manager()->vroSSOLogout();
    QCOMPARE(manager()->vroGetSSOStatus(), -1);
    QVERIFY(VireloIdentitesV1::vroShared()->vroGetLogin().isEmpty());
    QVERIFY(spy.wait(5000));
    QCOMPARE(spy.first().first().toInt(), 0);
    QCOMPARE(manager()->vroGetSSOStatus(), 0);
    QVERIFY(manager()->vroGetLogin().isEmpty());
    const QList<QJsonObject> logouts = m_platform.requests(QStringLiteral("/logout.php")).mid(before);
    QCOMPARE(logouts.size(), 1);
    QCOMPARE(logouts.first().value("method").toString(), QStringLiteral("GET"));

    // Signed out for good (-1 after a refusal): nothing sent, nothing emitted.
    QCOMPARE(signIn(login, QStringLiteral("faux")), -1);
    spy.clear();
    manager()->vroSSOLogout();
    QTest::qWait(200);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(m_platform.requests(QStringLiteral("/logout.php")).size(), before + 1);
}

void TestVireloNetworkAccessManagerV1::schoolLoginUsesSchoolServer()
{
    const int school = m_school.requests(QStringLiteral("/login.php")).size();
    QCOMPARE(signIn(schoolLogin, password), 1);
    QCOMPARE(m_school.requests(QStringLiteral("/login.php")).size(), school + 2);
    QSignalSpy spy(manager(), &VireloNetworkAccessManagerV1::ssoAuthStatus);
    manager()->vroSSOLogout();
    QVERIFY(spy.wait(5000));
    QCOMPARE(m_school.requests(QStringLiteral("/logout.php")).size(), 1);
    cleanup();

    // The domain compared with case, anywhere after "@": other letter case goes to the internet.
    const int internet = m_platform.requests(QStringLiteral("/login.php")).size();
    QCOMPARE(signIn(QStringLiteral("eleve@SOLVANE.test"), password), -1);
    QCOMPARE(m_school.requests(QStringLiteral("/login.php")).size(), school + 2);
    QVERIFY(m_platform.requests(QStringLiteral("/login.php")).size() > internet);
}

void TestVireloNetworkAccessManagerV1::passwordAnswersOnlyTheSignOnHost()
{
    // Another host (an address of a box, a redirection target...) that asks for credentials.
    TestSupport::LocalPlatform other;
    QVERIFY(other.start(QJsonArray { TestSupport::LocalPlatform::user(login, password) },
                        QStringLiteral("127.0.0.3")));
    manager()->setLoginPassword(login, password);
    QNetworkReply *reply = manager()->post(QNetworkRequest(QUrl(other.baseUrl() + "login.php")),
                                           QByteArray("<methodCall><methodName>virelo.sso.login</methodName></methodCall>"));
    QVERIFY(QTest::qWaitFor([&]() { return reply->isFinished(); }, 5000));
    QCOMPARE(reply->error(), QNetworkReply::AuthenticationRequiredError);
    delete reply;
    for (const QJsonObject &request : other.requests()) {
        QVERIFY(request.value("user").isNull());
        QVERIFY(!request.value("headers").toObject().contains("Authorization"));
    }
    // The same port on another address is another host as well.
    QVERIFY(!manager()->vroIsSSOEndpoint(QUrl(QStringLiteral("http://127.0.0.3:%1/login.php").arg(m_platform.port()))));
    QVERIFY(manager()->vroIsSSOEndpoint(QUrl(m_platform.baseUrl() + "login.php")));
    // The real endpoint still gets its answer afterwards.
    QCOMPARE(signIn(login, password), 1);
}

void TestVireloNetworkAccessManagerV1::unansweredSignInEnds()
{
    qputenv("VIRELO_NETWORK_TRANSFERTIMEOUT", "700");
    Hook failure;
    manager()->setSSOFailureCallback(&failure, SLOT(onDone()));
    // The platform holds this account's answers for 1.5 s; a mistyped password is offered.
    // A network failure (0), not the refusal (-1) the answer would bring: the time-out ended
    // the wait before the platform answered.
    QCOMPARE(signIn(QStringLiteral("lent@ecole.example"), QStringLiteral("mal tape"), 4000), 0);
    QCOMPARE(manager()->vroGetSSOStatus(), 0);
    QTest::qWait(50);
    QCOMPARE(failure.calls, 0); // a network failure is no refusal: the hook stays armed

    // The retry with the right password is a new request: once the HTTP stack's remembered
    // (mistyped) password is turned down, the manager offers the new one instead of taking
    // that for a refusal.
    qunsetenv("VIRELO_NETWORK_TRANSFERTIMEOUT");
    QCOMPARE(signIn(QStringLiteral("lent@ecole.example"), QStringLiteral("x"), 10000), 1);
    QCOMPARE(failure.calls, 0);

    // Closing the popup while signed in keeps the credentials.
    manager()->slotSSOPopupClosed();
    QCOMPARE(manager()->vroGetLogin(), QStringLiteral("lent@ecole.example"));
    QCOMPARE(manager()->vroGetPassword(), QStringLiteral("x"));
}

void TestVireloNetworkAccessManagerV1::startUpSignInSequence_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("pass");
    QTest::addColumn<int>("expected");
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const QString refused = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    closed.close();
    QTest::newRow("right password") << QString() << password << 1;
    QTest::newRow("wrong password") << QString() << "non" << -1;
    QTest::newRow("service down") << refused << password << 0;
}

void TestVireloNetworkAccessManagerV1::startUpSignInSequence()
{
    QFETCH(QString, server);
    QFETCH(QString, pass);
    QFETCH(int, expected);
    if (!server.isEmpty())
        qputenv("VIRELO_NETWORK_WEBADMINXML", server.toUtf8());

    // What the application object does for "-u <user> -p <password>".
    VireloNetworkAccessManagerV1 *network = manager();
    network->setLoginPassword(login, pass);
    QEventLoop loop;
    int seen = -100;
    connect(network, &VireloNetworkAccessManagerV1::ssoAuthStatus, &loop, [&](int status) {
        seen = status;
        loop.quit();
    });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(10000);
    network->vroSSOLogin();
    loop.exec();
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_platform.baseUrl().toUtf8());
    QVERIFY(guard.isActive());
    QCOMPARE(seen, expected);
    QCOMPARE(network->vroGetSSOStatus(), expected);
}

void TestVireloNetworkAccessManagerV1::signInOverHttps()
{
    QTemporaryDir folder;
    TestSupport::TestAuthority trusted, stranger;
    QTemporaryDir strangerFolder;
    if (!trusted.create(folder.path()) || !stranger.create(strangerFolder.path()))
        QSKIP(qPrintable(trusted.error + stranger.error));
    TestSupport::LocalPlatform secure;
    QVERIFY(secure.start(QJsonArray { TestSupport::LocalPlatform::user(login, password) },
                         QStringLiteral("127.0.0.1"), trusted.serverCertificate, trusted.serverKey));
    TestSupport::LocalPlatform untrusted;
    QVERIFY(untrusted.start(QJsonArray { TestSupport::LocalPlatform::user(login, password) },
                            QStringLiteral("127.0.0.1"), stranger.serverCertificate, stranger.serverKey));

    const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
    QSslConfiguration configuration = saved;
    configuration.setCaCertificates(configuration.caCertificates() + QSslCertificate::fromPath(trusted.caCertificate));
    QSslConfiguration::setDefaultConfiguration(configuration);

    qputenv("VIRELO_NETWORK_WEBADMINXML", secure.baseUrl().toUtf8());
    QCOMPARE(signIn(login, password), 1);
    cleanup();

    // No certificate error is ignored: an unknown authority fails like a network error.
    qputenv("VIRELO_NETWORK_WEBADMINXML", untrusted.baseUrl().toUtf8());
    QCOMPARE(signIn(login, password), 0);
    QVERIFY(untrusted.requests().isEmpty());

    QSslConfiguration::setDefaultConfiguration(saved);
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_platform.baseUrl().toUtf8());
}

void TestVireloNetworkAccessManagerV1::popupWithoutPassword()
{
    const int before = m_platform.requests().size();
    QSignalSpy spy(manager(), &VireloNetworkAccessManagerV1::ssoAuthStatus);
    manager()->setLoginPassword(login, QString());
    manager()->vroSSOLogin();
    VireloSSOLoginV1 *popup = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<VireloSSOLoginV1 *>(widget))
            popup = form;
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    popup->hide();
    manager()->vroSSOLogin();
    QVERIFY(popup->isVisible());
    int forms = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        forms += qobject_cast<VireloSSOLoginV1 *>(widget) ? 1 : 0;
    QCOMPARE(forms, 1);

    emit popup->signalClosed();
    QVERIFY(manager()->vroGetLogin().isEmpty());
    QTest::qWait(100);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(m_platform.requests().size(), before);
    delete popup; // the manager lets go of it
    manager()->setLoginPassword(login, QString());
    manager()->vroSSOLogin();
    int recreated = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<VireloSSOLoginV1 *>(widget)) {
            ++recreated;
            delete form;
        }
    QCOMPARE(recreated, 1);
}

void TestVireloNetworkAccessManagerV1::maskCredentials_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("masked");
    QTest::newRow("transfer error")
        << "Error transferring http://eleve%40ecole.example:Motde%3Apasse%2F1@127.0.0.1:8/x - server replied: Not Found"
        << "Error transferring http://127.0.0.1:8/x - server replied: Not Found";
    QTest::newRow("user only") << "see https://eleve@host/a" << "see https://host/a";
    QTest::newRow("no address") << "Connection refused" << "Connection refused";
    QTest::newRow("e-mail is no address") << "mail eleve@host.example" << "mail eleve@host.example";
}

void TestVireloNetworkAccessManagerV1::maskCredentials()
{
    QFETCH(QString, text);
    QFETCH(QString, masked);
    QCOMPARE(VireloNetworkAccessManagerV1::vroMaskCredentials(text), masked);
}

VIRELO_TEST_MAIN(TestVireloNetworkAccessManagerV1)

#include "tst_virelonetworkaccessmanagerv1.moc"
