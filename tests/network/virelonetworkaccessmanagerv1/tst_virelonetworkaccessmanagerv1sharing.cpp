#include <QtTest>

#include "localplatform.h"
#include "dunmarshidentity.h"
#include "simplecrypt/simplecrypt.h"
#include "testsupport.h"
#include "virelolocalsocketipcclientv1/virelolocalsocketipcclientv1.h"
#include "virelolocalsocketipcserverv1/virelolocalsocketipcserverv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"

// Sign-on sharing over local messages: the ordinary program's side against a stand-in of the
// desktop configuration tool (the program's own local server and an independent Python
// peer), and the tool's side against stand-ins of programs. Sign-ins go to the local
// platform server.
class TestVireloNetworkAccessManagerV1Sharing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void helloAtConstruction();
    void helloAnswer_data();
    void helloAnswer();
    void signInIsSharedWithTheTool();
    void signOnMessageEcho_data();
    void signOnMessageEcho();
    void shortMessagesIgnored_data();
    void shortMessagesIgnored();
    void signOut();
    void toolSide();

private:
    QString user() const { return qEnvironmentVariable("USER"); }
    // Two-way use: some tests open a server under this name to play the tool, while toolSide()
    // sends to it and lets a real manager answer.
    QString toolServer() const { return QStringLiteral("virelo-tessaly-serveur-") + user(); }
    // Valid once init() has filled m_name. With process id 123 it gives
    // "tst-sharing-123-tstsharing123".
    QString programServer() const { return m_name + QLatin1Char('-') + user(); }
    // The base64 alphabet has no colon, so a login or password cannot upset the colon-separated
    // fields. "a" becomes "YQ==", and an empty text becomes an empty field.
    static QString b64(const QString &text) { return QString::fromLatin1(text.toUtf8().toBase64()); }
    // Delivers one message to a server through the program's own client.
    void tell(const QString &server, const QString &message)
    {
        // The client lives for this call alone, so it must stay until nothing is pending. That
        // says nothing about what the receiver has done with the message, hence the further waits
        // in the callers.
        VireloLocalSocketIpcClientV1 client(server);
        client.vroSlotSendMessageToServer(message, server);
        // On a timeout the macro records the failure and returns from tell() only; the calling
        // test carries on with its next line.
        QTRY_COMPARE(client.pendingMessages(), 0);
    }
    // Messages from this test's program only (other test programs may greet the tool too).
    static QStringList ours(const QSignalSpy &spy, const QString &needle)
    {
        // Matches are kept in order of arrival, so at(0) of the result is the earliest one.
        QStringList list;
        for (const QList<QVariant> &signal : spy)
            if (signal.at(0).toString().contains(needle))
                list << signal.at(0).toString();
        return list;
    }

    QString m_name;
    // Started once and shared by the whole run. Its request log keeps growing, so tests compare
    // counts with one taken at their start.
    TestSupport::LocalPlatform m_platform;
    const QString m_login = QStringLiteral("eleve@ecole.example");
    const QString m_password = QStringLiteral("motdepasse");
};

void TestVireloNetworkAccessManagerV1Sharing::initTestCase()
{
    // QSignalSpy keeps arguments as QVariants, which needs this pointer type to be registered.
    qRegisterMetaType<QNetworkReply *>();
    // A user name made up from the process id keeps these servers apart from those of the real
    // user's session.
    qputenv("USER", QStringLiteral("tstsharing%1").arg(QCoreApplication::applicationPid()).toUtf8());
    // Two accounts are known: the one in m_login and a second one for the tests that switch users.
    QVERIFY(m_platform.start(QJsonArray { TestSupport::LocalPlatform::user(m_login, m_password),
                                          TestSupport::LocalPlatform::user(QStringLiteral("autre@ecole.example"),
                                                                           QStringLiteral("secret2")) }));
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_platform.baseUrl().toUtf8());
}

void TestVireloNetworkAccessManagerV1Sharing::init()
{
    // Set before each test builds its manager, because the hello carries this name and the manager
    // listens on a server named after it.
    m_name = QStringLiteral("tst-sharing-%1").arg(QCoreApplication::applicationPid());
    QCoreApplication::setApplicationName(m_name);
}

void TestVireloNetworkAccessManagerV1Sharing::cleanup()
{
    // Also undoes the tool's name set by toolSide(), even when a check there returned early.
    QCoreApplication::setApplicationName(QStringLiteral(DUNMARSH_APPLICATION_NAME));
}

void TestVireloNetworkAccessManagerV1Sharing::helloAtConstruction()
{
    // The server must listen before the manager exists, since building the manager is what sends
    // the hello.
    VireloLocalSocketIpcServerV1 tool(toolServer());
    QSignalSpy heard(&tool, &VireloLocalSocketIpcServerV1::vroSignalMessageReceived);
    VireloNetworkAccessManagerV1 manager;
    // The tests meet three states: -1 with no credentials, 0 with credentials stored but no
    // sign-in, 1 after a successful sign-in.
    QCOMPARE(manager.vroGetSSOStatus(), -1);
    QVERIFY(manager.vroGetLogin().isEmpty());
    QTRY_COMPARE(ours(heard, m_name).size(), 1);
    QCOMPARE(ours(heard, m_name).at(0), QStringLiteral("HELLO:%1:ssoRequest:").arg(m_name));
    // The count reaches 1 as soon as the first hello comes in; this pause gives a second one time
    // to show up.
    QTest::qWait(200);
    QCOMPARE(ours(heard, m_name).size(), 1);
}

void TestVireloNetworkAccessManagerV1Sharing::helloAnswer_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("signsIn");
    // "anonymous" and "none" are what the tool sends when it has no sign-on, as toolSide() checks,
    // so they must not be taken up as an account.
    QTest::newRow("tool has no sign-on") << "anonymous" << "none" << false;
    // The login field is empty on the wire: "HELLO:ssoAnswer::eA==".
    QTest::newRow("empty login") << "" << "x" << false;
    QTest::newRow("tool's sign-on") << m_login << m_password << true;
}

void TestVireloNetworkAccessManagerV1Sharing::helloAnswer()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(bool, signsIn);
    VireloNetworkAccessManagerV1 manager;
    QSignalSpy status(&manager, &VireloNetworkAccessManagerV1::ssoAuthStatus);
    // Earlier tests and rows may have signed in already, so only the difference from this count
    // matters.
    const int before = m_platform.requests(QStringLiteral("/login.php")).size();
    // The answer comes from an independent peer that enciphers it from the wire format alone.
    const TestSupport::Run run = TestSupport::run(
        QStringLiteral("python3"),
        { TestSupport::sourcePath(QStringLiteral("tests/support/localmessagepeer.py")), QStringLiteral("send"),
          QStringLiteral("0x") + QString::number(SimpleCrypt::platformKey(), 16),
          VireloLocalSocketIpcServerV1::socketPath(programServer()),
          QStringLiteral("HELLO:ssoAnswer:") + b64(login) + QLatin1Char(':') + b64(password) });
    // Without this check a peer that failed to deliver would let the rows expecting silence pass.
    QCOMPARE(run.exitCode, 0);
    if (signsIn) {
        // Taking up the answer starts a real sign-in over the network, so its result is polled
        // for.
        QTRY_COMPARE(status.count(), 1);
        QCOMPARE(status.at(0).at(0).toInt(), 1);
        QCOMPARE(manager.vroGetLogin(), login);
        QCOMPARE(manager.vroGetPassword(), password);
        QVERIFY(m_platform.requests(QStringLiteral("/login.php")).size() > before);
    } else {
        // Nothing happening cannot be polled for; a fixed wait gives an unwanted sign-in time to
        // appear before the checks.
        QTest::qWait(300);
        QCOMPARE(status.count(), 0);
        QCOMPARE(manager.vroGetSSOStatus(), -1);
        QVERIFY(manager.vroGetLogin().isEmpty());
        QCOMPARE(m_platform.requests(QStringLiteral("/login.php")).size(), before);
    }
}

void TestVireloNetworkAccessManagerV1Sharing::signInIsSharedWithTheTool()
{
    VireloLocalSocketIpcServerV1 tool(toolServer());
    QSignalSpy heard(&tool, &VireloLocalSocketIpcServerV1::vroSignalMessageReceived);
    VireloNetworkAccessManagerV1 manager;
    QSignalSpy status(&manager, &VireloNetworkAccessManagerV1::ssoAuthStatus);
    manager.setLoginPassword(m_login, m_password);
    manager.vroSSOLogin();
    QTRY_COMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toInt(), 1);
    const QString expected = QStringLiteral("IPCSSOLOGIN:") + b64(m_login) + QLatin1Char(':') + b64(m_password);
    // Looks for the message among those heard, so neither its place relative to the status signal
    // nor a repeat affects the result.
    QTRY_VERIFY(ours(heard, QStringLiteral("IPCSSOLOGIN")).contains(expected));
}

void TestVireloNetworkAccessManagerV1Sharing::signOnMessageEcho_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("signsIn");
    // The manager already holds m_login and m_password. A message starts a sign-in when both
    // fields differ from these; a change in just one of them is passed over.
    QTest::newRow("same login, new password") << m_login << "secret2" << false;
    QTest::newRow("new login, same password") << "autre@ecole.example" << m_password << false;
    QTest::newRow("both new") << "autre@ecole.example" << "secret2" << true;
    // Both fields differ from the stored ones here, so it is the name "anonymous" that stops the
    // sign-in.
    QTest::newRow("anonymous") << "anonymous" << "secret2" << false;
    // Letters outside ASCII arrive unchanged (the platform server refuses them: the sign-in
    // itself is not looked at).
    QTest::newRow("accents") << QStringLiteral("élève@école.example") << QStringLiteral("pässwörd") << true;
}

void TestVireloNetworkAccessManagerV1Sharing::signOnMessageEcho()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(bool, signsIn);
    VireloNetworkAccessManagerV1 manager;
    // Stores the credentials without signing in, which moves the status from -1 to 0; the refused
    // rows must still find it there.
    manager.setLoginPassword(m_login, m_password);
    QSignalSpy status(&manager, &VireloNetworkAccessManagerV1::ssoAuthStatus);
    tell(programServer(), QStringLiteral("IPCSSOLOGIN:") + b64(login) + QLatin1Char(':') + b64(password));
    if (signsIn) {
        // A refused sign-in is reported too, so one signal is expected for the accents row as
        // well.
        QTRY_COMPARE(status.count(), 1);
        QCOMPARE(manager.vroGetLogin(), login);
        QCOMPARE(manager.vroGetPassword(), password);
        if (login.startsWith(QLatin1String("autre")))
            QCOMPARE(status.at(0).at(0).toInt(), 1);
    } else {
        QTest::qWait(300);
        QCOMPARE(status.count(), 0);
        QCOMPARE(manager.vroGetLogin(), m_login);
        QCOMPARE(manager.vroGetSSOStatus(), 0);
    }
}

void TestVireloNetworkAccessManagerV1Sharing::shortMessagesIgnored_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("hello alone") << "HELLO";
    // An answer needs four fields: keyword, kind, login and password. This one splits into three,
    // so the password is missing.
    QTest::newRow("hello, three fields") << "HELLO:ssoAnswer:YQ==";
    QTest::newRow("sign-on, two fields") << "IPCSSOLOGIN:YQ==";
    // Splits into four empty fields: enough of them for a hello, but with no keyword.
    QTest::newRow("colons") << ":::";
    QTest::newRow("unknown") << "BONJOUR:a:b:c";
    // Qt's default base64 decoding skips characters outside the alphabet, so "***" would give an
    // empty login and password.
    QTest::newRow("not base64") << "IPCSSOLOGIN:***:***";
}

void TestVireloNetworkAccessManagerV1Sharing::shortMessagesIgnored()
{
    QFETCH(QString, message);
    VireloNetworkAccessManagerV1 manager;
    QSignalSpy status(&manager, &VireloNetworkAccessManagerV1::ssoAuthStatus);
    tell(programServer(), message);
    QTest::qWait(200);
    QCOMPARE(status.count(), 0);
    // Still -1 rather than 0, so no part of the message was stored as credentials.
    QCOMPARE(manager.vroGetSSOStatus(), -1);
    QVERIFY(manager.vroGetLogin().isEmpty());
}

void TestVireloNetworkAccessManagerV1Sharing::signOut()
{
    VireloNetworkAccessManagerV1 manager;
    QSignalSpy status(&manager, &VireloNetworkAccessManagerV1::ssoAuthStatus);
    const int before = m_platform.requests(QStringLiteral("/logout.php")).size();
    // Status -1: nothing is sent.
    tell(programServer(), QStringLiteral("SSOLOGOUT"));
    QTest::qWait(200);
    QCOMPARE(status.count(), 0);
    QCOMPARE(m_platform.requests(QStringLiteral("/logout.php")).size(), before);
    // Credentials stored: the sign-out request goes.
    manager.setLoginPassword(m_login, m_password);
    tell(programServer(), QStringLiteral("SSOLOGOUT"));
    // The signal reports the end of a sign-out as well as that of a sign-in.
    QTRY_COMPARE(status.count(), 1);
    // Exactly one more than at the start, so the earlier message did not send a late request
    // either.
    QCOMPARE(m_platform.requests(QStringLiteral("/logout.php")).size(), before + 1);
    QVERIFY(manager.vroGetLogin().isEmpty());
}

void TestVireloNetworkAccessManagerV1Sharing::toolSide()
{
    // Must come before the manager is built, or it would take the program's side.
    QCoreApplication::setApplicationName(QStringLiteral("virelo-tessaly"));
    VireloNetworkAccessManagerV1 tool;
    QSignalSpy propagated(&tool, &VireloNetworkAccessManagerV1::ssoAuthPropagated);
    const QString program = QStringLiteral("prog%1").arg(QCoreApplication::applicationPid());
    // The tool finds this server from the hello alone: the name in its second field, a hyphen and
    // the user name.
    VireloLocalSocketIpcServerV1 programServer(program + QLatin1Char('-') + user());
    QSignalSpy heard(&programServer, &VireloLocalSocketIpcServerV1::vroSignalMessageReceived);

    // A hello is answered with "anonymous"/"none" while the tool has no sign-on; twice.
    tell(toolServer(), QStringLiteral("HELLO:%1:ssoRequest:").arg(program));
    // The same program greets twice on purpose: each hello gets its own answer, but the program
    // must not be listed twice as a target.
    tell(toolServer(), QStringLiteral("HELLO:%1:ssoRequest:").arg(program));
    QTRY_COMPARE(heard.count(), 2);
    QCOMPARE(heard.at(0).at(0).toString(), QStringLiteral("HELLO:ssoAnswer:") + b64(QStringLiteral("anonymous"))
                                               + QLatin1Char(':') + b64(QStringLiteral("none")));
    QCOMPARE(propagated.count(), 2);
    // The signal carries the tool's login, which is empty as long as there is no sign-on.
    QCOMPARE(propagated.at(0).at(0).toString(), QString());

    // "none" adds no target, and the signal goes all the same.
    tell(toolServer(), QStringLiteral("HELLO:none:ssoRequest:"));
    QTRY_COMPARE(propagated.count(), 3);

    // A sign-on from one program is taken up and forwarded, unchanged, once to every program.
    const QString signOn = QStringLiteral("IPCSSOLOGIN:") + b64(m_login) + QLatin1Char(':') + b64(m_password);
    QSignalSpy status(&tool, &VireloNetworkAccessManagerV1::ssoAuthStatus);
    tell(toolServer(), signOn);
    // Two answers and one forwarded message. A program listed twice would have brought the count
    // to four.
    QTRY_COMPARE(heard.count(), 3);
    QCOMPARE(heard.at(2).at(0).toString(), signOn);
    QTRY_COMPARE(status.count(), 1);
    QCOMPARE(tool.vroGetLogin(), m_login);
    // Its own sign-in is passed on to every program as well.
    QTRY_COMPARE(heard.count(), 4);
    QCOMPARE(heard.at(3).at(0).toString(), signOn);

    // A hello now gets the tool's sign-on.
    tell(toolServer(), QStringLiteral("HELLO:%1:ssoRequest:").arg(program));
    // The fifth message is the last one this program gets; the check after "QUIT" relies on that
    // number.
    QTRY_COMPARE(heard.count(), 5);
    QCOMPARE(heard.at(4).at(0).toString(), QStringLiteral("HELLO:ssoAnswer:") + b64(m_login) + QLatin1Char(':') + b64(m_password));
    QCOMPARE(propagated.last().at(0).toString(), m_login);

    // After "QUIT" the program is no longer told anything.
    tell(toolServer(), QStringLiteral("QUIT:%1").arg(program));
    // Both fields differ from the stored ones, so the message is not passed over as a repeat and
    // would reach the program if it were still a target.
    tell(toolServer(), QStringLiteral("IPCSSOLOGIN:") + b64(QStringLiteral("x@y")) + QStringLiteral(":") + b64(QStringLiteral("z")));
    QTest::qWait(300);
    QCOMPARE(heard.count(), 5);
    // Short messages on the tool's side are ignored.
    tell(toolServer(), QStringLiteral("HELLO"));
    tell(toolServer(), QStringLiteral("QUIT"));
    QTest::qWait(100);
    // Four complete hellos were sent: two at first, the "none" one and the one after the sign-on.
    // Neither the sign-on messages nor the short ones add to them.
    QCOMPARE(propagated.count(), 4);
}

VIRELO_TEST_MAIN(TestVireloNetworkAccessManagerV1Sharing)

#include "tst_virelonetworkaccessmanagerv1sharing.moc"
