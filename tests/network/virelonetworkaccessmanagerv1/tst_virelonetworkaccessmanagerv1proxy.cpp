/*
 * Exercises how VireloNetworkAccessManagerV1 chooses its proxy from stored settings, a detection
 * file or the http_proxy variable, how it saves and tests that choice, and how proxy challenges
 * are answered from stored credentials or a dialog. The tests prepare the "proxy" settings group,
 * the environment and a fake secret store, construct a manager or dialog, then compare the proxy
 * in force with what was stored. Settings, environment and application proxy outlive a single
 * test, so init() sets a known state and cleanup() removes proxies and windows left behind. Where
 * traffic matters, a PlatformExtras server records the requests it received.
 */
#include <QtTest>

#include "platformextras.h"
#include "testsupport.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "vireloproxypassworddialog/vireloproxypassworddialog.h"
#include "vireloproxypasswordstorev1/vireloproxypasswordstorev1.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSettings>

// The secret store of the tests.
class FakeSecretStore : public VireloProxyPasswordStoreV1::Backend
{
public:
    QMap<QString, QByteArray> entries;
    bool read(const QString &key, QByteArray *password) override
    {
        // Returning false, with *password untouched, tells a missing entry from a stored empty
        // password.
        if (!entries.contains(key))
            return false;
        *password = entries.value(key);
        return true;
    }
    bool write(const QString &key, const QByteArray &password) override
    {
        // Replaces the value of an existing key, so a second password for the same login and host
        // overwrites the first.
        entries.insert(key, password);
        return true;
    }
};

// Proxy modes, detection, test and challenges against tools/localplatform/platformextras.py,
// which serves the detection file and the test page and plays the HTTP proxy.
class TestVireloNetworkAccessManagerV1Proxy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void storedMode_data();
    void storedMode();
    void manualProxyPassword();
    void savingWritesTheProxyInForceAndReadsItBack();
    void legacyPasswordMovesToTheSecretStore();
    void detection_data();
    void detection();
    void systemModeReadsHttpProxy_data();
    void systemModeReadsHttpProxy();
    void configurationTest();
    void challenges();
    void firstChallengeAnsweredFromStoredCredentials();
    void passwordDialogStoresCredentials();
    void passwordDialogCancelWritesNothing();

private:
    // Returns the settings with the "proxy" group already open, so "login" here means
    // "proxy/login" in the file. The caller owns the object; the users below hold it in a
    // QScopedPointer.
    static QSettings *settings()
    {
        auto *s = new QSettings(QStringLiteral("virelo"), QStringLiteral("VireloProxySettings"));
        s->beginGroup(QStringLiteral("proxy"));
        return s;
    }
    // Merges into what is stored: keys absent from the map keep their value. A test can thus
    // change "configuration" alone and leave the saved server in place.
    static void write(const QVariantMap &values)
    {
        QScopedPointer<QSettings> s(settings());
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            s->setValue(it.key(), it.value());
        s->sync();
    }
    // An absent key gives an invalid QVariant, which lets the tests tell "never written" from
    // "written as an empty string".
    static QVariant read(const QString &key)
    {
        QScopedPointer<QSettings> s(settings());
        return s->value(key);
    }
    // Hidden windows are passed over, since a closed dialog may still exist until it is deleted.
    // Gives nullptr when no visible window has the name.
    static QWidget *topLevel(const QString &name)
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->objectName() == name && widget->isVisible())
                return widget;
        return nullptr;
    }

    FakeSecretStore m_store;
};

void TestVireloNetworkAccessManagerV1Proxy::initTestCase()
{
    // Makes the pointer type known to the meta-object system, so signals that carry a reply can
    // also go through queued connections.
    qRegisterMetaType<QNetworkReply *>();
    // Installed once for all the tests. The store is a member and so lives as long as the test
    // object; init() empties it between tests.
    VireloProxyPasswordStoreV1::setBackend(&m_store);
}

void TestVireloNetworkAccessManagerV1Proxy::init()
{
    QScopedPointer<QSettings> s(settings());
    // An empty key removes everything in the open group, so only the "proxy" settings are cleared.
    s->remove(QString());
    s->sync();
    m_store.entries.clear();
    // A manager with nothing stored starts in detection mode. This address keeps its lookup on the
    // local machine; detection() puts its own server's address here.
    qputenv("VIRELO_NETWORK_WPADURL", "http://127.0.0.1:9/wpad.dat");
    // A known starting value: where a test expects NoProxy, it shows that no other proxy was
    // applied over this one.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

void TestVireloNetworkAccessManagerV1Proxy::cleanup()
{
    // The use of the system's proxies is a switch for the whole process. It is turned off before
    // the explicit proxy is set, so the next test doesn't inherit it.
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName().startsWith(QLatin1String("vroProxy")))
            widget->deleteLater();
    // deleteLater() only posts an event. Sending those events now destroys the windows at once, so
    // topLevel() can't find a dialog of the previous test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestVireloNetworkAccessManagerV1Proxy::storedMode_data()
{
    QTest::addColumn<QVariant>("configuration");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("proxyType");
    QTest::newRow("no settings: detection") << QVariant() << 1 << int(QNetworkProxy::NoProxy);
    QTest::newRow("disabled") << QVariant(0) << 0 << int(QNetworkProxy::NoProxy);
    QTest::newRow("manual, defaults") << QVariant(2) << 2 << int(QNetworkProxy::HttpProxy);
    QTest::newRow("address: nothing applied") << QVariant(3) << 3 << int(QNetworkProxy::NoProxy);
    // A newly constructed manager reports mode 0 for a value it doesn't know. A manager that is
    // already running keeps its mode instead, as savingWritesTheProxyInForceAndReadsItBack()
    // checks.
    QTest::newRow("unknown value: nothing applied") << QVariant(7) << 0 << int(QNetworkProxy::NoProxy);
}

void TestVireloNetworkAccessManagerV1Proxy::storedMode()
{
    QFETCH(QVariant, configuration);
    QFETCH(int, mode);
    QFETCH(int, proxyType);
    // The first row's invalid QVariant leaves the key out of the settings altogether, which is not
    // the same as storing an empty value.
    if (configuration.isValid())
        write({ { QStringLiteral("configuration"), configuration } });
    VireloNetworkAccessManagerV1 manager;
    QCOMPARE(manager.vroGetProxyMode(), mode);
    QCOMPARE(int(QNetworkProxy::applicationProxy().type()), proxyType);
    // The row stores the mode but no server or port, so "proxy" and 3128 are the defaults that
    // fill in for missing keys.
    if (mode == 2) {
        QCOMPARE(manager.proxy().hostName(), QStringLiteral("proxy"));
        QCOMPARE(int(manager.proxy().port()), 3128);
    }
}

void TestVireloNetworkAccessManagerV1Proxy::manualProxyPassword()
{
    write({ { QStringLiteral("configuration"), 2 }, { QStringLiteral("HTTPserver"), QStringLiteral("127.0.0.1") },
            { QStringLiteral("HTTPport"), 3129 }, { QStringLiteral("login"), QStringLiteral("élève") } });
    // Chosen because characters and bytes differ: "pâté" has four characters but six UTF-8 bytes,
    // so the password given to the proxy must be six characters long.
    const QString password = QStringLiteral("pâté");
    m_store.entries.insert(QStringLiteral("élève@127.0.0.1"), password.toUtf8());
    VireloNetworkAccessManagerV1 manager;
    QCOMPARE(manager.proxy().hostName(), QStringLiteral("127.0.0.1"));
    QCOMPARE(int(manager.proxy().port()), 3129);
    QCOMPARE(manager.proxy().user(), QStringLiteral("élève"));
    // The proxy receives the password's UTF-8 bytes, one character per byte.
    QCOMPARE(manager.proxy().password().toLatin1(), password.toUtf8());
    // The password was taken from the secret store and must not be copied into the settings.
    QVERIFY(!read(QStringLiteral("pass")).isValid());
}

void TestVireloNetworkAccessManagerV1Proxy::savingWritesTheProxyInForceAndReadsItBack()
{
    write({ { QStringLiteral("configuration"), 0 }, { QStringLiteral("login"), QStringLiteral("jean") } });
    VireloNetworkAccessManagerV1 manager;
    // The form applies the manual mode, then the typed proxy, and saves.
    manager.vroApplyProxyMode(2);
    // Comes after the mode, so that the typed host and port are the proxy in force when
    // saveProxySettings() runs. The port is passed as text and read back below as a number.
    manager.vroSetHttpProxy(QStringLiteral("127.0.0.1"), QStringLiteral("3131"));
    manager.saveProxySettings();
    QCOMPARE(read(QStringLiteral("configuration")).toInt(), 2);
    QCOMPARE(read(QStringLiteral("HTTPserver")).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(read(QStringLiteral("HTTPport")).toInt(), 3131);
    // Read back: the manual proxy now comes from the settings, with the stored login.
    QCOMPARE(manager.vroGetProxyMode(), 2);
    QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("127.0.0.1"));
    QCOMPARE(int(QNetworkProxy::applicationProxy().port()), 3131);
    // The login was never given to vroSetHttpProxy(), so it can only have come from the settings.
    QCOMPARE(manager.proxy().user(), QStringLiteral("jean"));

    // A stored value outside the modes is read as nothing to apply.
    write({ { QStringLiteral("configuration"), 7 } });
    manager.readProxySettings();
    // Still 2, although the settings now say 7: reading an unknown value leaves both the mode and
    // the proxy of a running manager as they were.
    QCOMPARE(manager.vroGetProxyMode(), 2);
    QCOMPARE(manager.proxy().hostName(), QStringLiteral("127.0.0.1"));
}

void TestVireloNetworkAccessManagerV1Proxy::legacyPasswordMovesToTheSecretStore()
{
    const QByteArray password = QStringLiteral("mötdepasse").toUtf8();
    // The older form kept under "pass" is the base64 of the hexadecimal digits of the UTF-8 bytes.
    // For "mö" the bytes are 6d c3 b6, the digits "6dc3b6" and the stored text "NmRjM2I2".
    write({ { QStringLiteral("configuration"), 2 }, { QStringLiteral("HTTPserver"), QStringLiteral("proxy.lan") },
            { QStringLiteral("login"), QStringLiteral("jean") },
            { QStringLiteral("pass"), QString::fromLatin1(password.toHex().toBase64()) } });
    VireloNetworkAccessManagerV1 manager;
    // Constructing the manager is enough to move the password: it is in use at once, stored under
    // login and host, and gone from the settings.
    QCOMPARE(manager.proxy().password().toLatin1(), password);
    QCOMPARE(m_store.entries.value(QStringLiteral("jean@proxy.lan")), password);
    QVERIFY(!read(QStringLiteral("pass")).isValid());
    // Used only to learn the file's path. Searching the raw text also finds a "pass" key left in a
    // group that read() doesn't look in.
    QSettings file(QStringLiteral("virelo"), QStringLiteral("VireloProxySettings"));
    QFile raw(file.fileName());
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QVERIFY(!raw.readAll().contains("pass="));
}

void TestVireloNetworkAccessManagerV1Proxy::detection_data()
{
    QTest::addColumn<QString>("wpadProxy");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("host");
    QTest::newRow("PROXY host:port; DIRECT") << "127.0.0.1:3129" << true << QString();
    QTest::newRow("DIRECT only") << "" << false << QString();
    // A name is looked up before the file is fetched.
    QTest::newRow("file on a named host") << "127.0.0.1:3129" << true << QStringLiteral("localhost");
}

void TestVireloNetworkAccessManagerV1Proxy::detection()
{
    QFETCH(QString, wpadProxy);
    QFETCH(bool, applied);
    QFETCH(QString, host);
    // An empty value leaves the option out instead of passing an empty argument; this is the
    // "DIRECT only" row.
    PlatformExtras server(wpadProxy.isEmpty() ? QStringList() : QStringList { QStringLiteral("--wpad-proxy"), wpadProxy });
    QVERIFY(server.isRunning());
    QUrl file(server.url(QStringLiteral("wpad.dat")));
    if (!host.isEmpty())
        file.setHost(host);
    // Must be set before the manager is constructed, because detection then starts without a
    // further call.
    qputenv("VIRELO_NETWORK_WPADURL", file.toString().toUtf8());
    VireloNetworkAccessManagerV1 manager;
    QCOMPARE(manager.vroGetProxyMode(), 1);
    // The answer arrives through the event loop, which QTRY_VERIFY keeps running while it waits. A
    // plain comparison here would come too early.
    QTRY_VERIFY(manager.vroIsInternetAvailable());
    if (applied) {
        QTRY_COMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("127.0.0.1"));
        QCOMPARE(int(QNetworkProxy::applicationProxy().port()), 3129);
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::HttpProxy);
        // Compared without waiting: once the detected proxy is in force, the settings must have
        // been written too. The mode stays 1, so the address is stored without turning detection
        // into a manual proxy.
        QCOMPARE(read(QStringLiteral("configuration")).toInt(), 1);
        QCOMPARE(read(QStringLiteral("HTTPserver")).toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(read(QStringLiteral("HTTPport")).toInt(), 3129);
    }
    // Saving after the detection does not detect again: one request for the file, ever.
    QTest::qWait(500);
    int fetched = 0;
    // Each comparison adds 0 or 1, so requests for other paths in the server's list don't count.
    for (const QJsonValue &request : server.requests())
        fetched += request.toObject().value(QStringLiteral("path")).toString() == QLatin1String("/wpad.dat");
    QCOMPARE(fetched, 1);
    if (!applied) {
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
        // Nothing was saved, so "configuration" is still absent and the next manager would again
        // start in detection mode.
        QVERIFY(!read(QStringLiteral("configuration")).isValid());
    }
}

void TestVireloNetworkAccessManagerV1Proxy::systemModeReadsHttpProxy_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::newRow("scheme, host and port") << QByteArray("http://127.0.0.1:3130/") << "127.0.0.1" << 3130;
    // An empty host marks the rows whose variable must not be used; their port is a filler that is
    // not compared.
    QTest::newRow("no scheme: left to the system") << QByteArray("127.0.0.1:3130") << "" << 0;
    QTest::newRow("one word") << QByteArray("proxy") << "" << 0;
}

void TestVireloNetworkAccessManagerV1Proxy::systemModeReadsHttpProxy()
{
    QFETCH(QByteArray, variable);
    QFETCH(QString, host);
    QFETCH(int, port);
    // A null array means the variable was not set, an empty one that it was set to nothing. The
    // end of the test relies on this difference to restore the right state.
    const QByteArray saved = qgetenv("http_proxy");
    qputenv("http_proxy", variable);
    write({ { QStringLiteral("configuration"), 4 } });
    VireloNetworkAccessManagerV1 manager;
    QCOMPARE(manager.vroGetProxyMode(), 4);
    if (!host.isEmpty()) {
        QCOMPARE(manager.proxy().hostName(), host);
        QCOMPARE(int(manager.proxy().port()), port);
    } else {
        // DefaultProxy means that the manager has no proxy of its own and leaves the choice to the
        // application-wide setting.
        QCOMPARE(manager.proxy().type(), QNetworkProxy::DefaultProxy);
    }
    if (saved.isNull())
        qunsetenv("http_proxy");
    else
        qputenv("http_proxy", saved);
}

void TestVireloNetworkAccessManagerV1Proxy::configurationTest()
{
    PlatformExtras server;
    QVERIFY(server.isRunning());
    // Names under .invalid are reserved and never resolve, so the page can only be reached if the
    // request really goes through the proxy.
    qputenv("VIRELO_NETWORK_PROXYTESTPAGE", "http://test.page.invalid/proxytest");
    write({ { QStringLiteral("configuration"), 0 } });
    VireloNetworkAccessManagerV1 manager;
    // The test goes through the proxy the form applied: the server plays it.
    manager.vroSetHttpProxy(QStringLiteral("127.0.0.1"), QString::number(server.port()));
    manager.vroApplyProxyMode(2);
    // Repeated after the change of mode, so that the server's port is in force whatever proxy that
    // change applied.
    manager.vroSetHttpProxy(QStringLiteral("127.0.0.1"), QString::number(server.port()));
    QStringList names;
    // The name is copied while the signal is being handled, since the reply may no longer exist
    // when the test looks at it.
    connect(&manager, &QNetworkAccessManager::finished, this, [&names](QNetworkReply *reply) { names << reply->objectName(); });
    manager.vroProxyConfigTest(QStringLiteral("update"));
    QTRY_COMPARE(names.size(), 1);
    // The text passed to vroProxyConfigTest() comes back as the end of the reply's name, which
    // tells apart the tests started for different purposes.
    QCOMPARE(names.at(0), QStringLiteral("proxyTesting-update"));
    const QJsonObject seen = server.requests().last().toObject();
    QCOMPARE(seen.value(QStringLiteral("path")).toString(), QStringLiteral("/proxytest"));
    QVERIFY(seen.value(QStringLiteral("proxyForm")).toBool());
    QTRY_VERIFY(topLevel(QStringLiteral("vroProxySavedBox")));
    // The test began with 0 stored and never calls saveProxySettings() itself: a successful
    // configuration test saves the mode and the proxy on its own.
    QCOMPARE(read(QStringLiteral("configuration")).toInt(), 2);
    QCOMPARE(read(QStringLiteral("HTTPserver")).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(read(QStringLiteral("HTTPport")).toInt(), int(server.port()));
    // A null pointer means that no override cursor is left, so the application doesn't go on
    // showing a busy cursor.
    QVERIFY(!QGuiApplication::overrideCursor());
    qunsetenv("VIRELO_NETWORK_PROXYTESTPAGE");
}

void TestVireloNetworkAccessManagerV1Proxy::challenges()
{
    PlatformExtras server({ QStringLiteral("--proxy-user"), QStringLiteral("jean:s3cret") });
    QVERIFY(server.isRunning());
    write({ { QStringLiteral("configuration"), 0 } });
    VireloNetworkAccessManagerV1 manager;
    // The proxy is set without a login, so the server's demand for credentials has to be met by
    // answering its challenge.
    manager.vroSetHttpProxy(QStringLiteral("127.0.0.1"), QString::number(server.port()));
    const QUrl page(QStringLiteral("http://test.page.invalid/proxytest"));
    // Waits for one request to end and gives its error. After ten seconds the request is aborted,
    // which ends it with an error that none of the comparisons below expects.
    auto fetch = [&]() -> QNetworkReply::NetworkError {
        QNetworkReply *reply = manager.get(QNetworkRequest(page));
        if (!QTest::qWaitFor([reply]() { return reply->isFinished(); }, 10000))
            reply->abort(); // counts as a failure of its own
        const QNetworkReply::NetworkError error = reply->error();
        delete reply;
        return error;
    };
    // First challenge: nothing stored for this proxy host, no answer.
    QCOMPARE(fetch(), QNetworkReply::ProxyAuthenticationRequiredError);
    QVERIFY(!topLevel(QStringLiteral("vroProxyPasswordDialog")));
    // Second: the dialog opens.
    QCOMPARE(fetch(), QNetworkReply::ProxyAuthenticationRequiredError);
    // The refused request has already ended while the dialog stays open, so the user's answer
    // serves the requests that follow and not that one.
    QWidget *dialog = topLevel(QStringLiteral("vroProxyPasswordDialog"));
    QVERIFY(dialog);
    // The user's answer reaches the proxy: the next request goes through.
    dialog->findChild<QLineEdit *>(QStringLiteral("leLogin"))->setText(QStringLiteral("jean"));
    dialog->findChild<QLineEdit *>(QStringLiteral("lePassword"))->setText(QStringLiteral("s3cret"));
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(fetch(), QNetworkReply::NoError);
    // The answer was also stored, under the login and host alone; the server's port is not part of
    // the key.
    QCOMPARE(m_store.entries.value(QStringLiteral("jean@127.0.0.1")), QByteArray("s3cret"));
}

void TestVireloNetworkAccessManagerV1Proxy::firstChallengeAnsweredFromStoredCredentials()
{
    PlatformExtras server({ QStringLiteral("--proxy-user"), QStringLiteral("jean:pâté") });
    QVERIFY(server.isRunning());
    write({ { QStringLiteral("configuration"), 0 }, { QStringLiteral("server"), QStringLiteral("127.0.0.1") },
            { QStringLiteral("login"), QStringLiteral("jean") } });
    m_store.entries.insert(QStringLiteral("jean@127.0.0.1"), QStringLiteral("pâté").toUtf8());
    VireloNetworkAccessManagerV1 manager;
    manager.vroSetHttpProxy(QStringLiteral("127.0.0.1"), QString::number(server.port()));
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(QStringLiteral("http://test.page.invalid/proxytest"))));
    QTRY_VERIFY(reply->isFinished());
    // The challenge was answered within the same request. In challenges(), where nothing is
    // stored, the first request fails instead.
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    delete reply;
    // The proxy received the password's UTF-8 bytes.
    const QString auth = server.requests().last().toObject().value(QStringLiteral("proxyAuth")).toString();
    // The header value starts with "Basic ", six characters long, so mid(6) leaves the base64 text
    // of "login:password".
    QCOMPARE(QByteArray::fromBase64(auth.mid(6).toLatin1()), QStringLiteral("jean:pâté").toUtf8());
}

void TestVireloNetworkAccessManagerV1Proxy::passwordDialogStoresCredentials()
{
    // The dialog's constructor gets no host. It is expected to take it from the shared manager's
    // proxy, which is why "proxy.lan" appears below in both the settings and the store's key.
    VireloNetworkAccessManagerV1::vroShared()->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("proxy.lan"), 3128));
    QString login, password;
    // The dialog writes its results through these pointers, so the two strings are declared before
    // it and outlive it.
    VireloProxyPasswordDialog dialog(&login, &password);
    dialog.show();
    dialog.findChild<QLineEdit *>(QStringLiteral("lePassword"))->setText(QStringLiteral("pässe"));
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(login, QString());
    QCOMPARE(password, QStringLiteral("pässe"));
    // An empty login is a valid answer: the key must exist and hold an empty string, which is why
    // both its presence and its value are checked.
    QVERIFY(read(QStringLiteral("login")).isValid());
    QCOMPARE(read(QStringLiteral("login")).toString(), QString());
    QCOMPARE(read(QStringLiteral("server")).toString(), QStringLiteral("proxy.lan"));
    QVERIFY(!read(QStringLiteral("pass")).isValid());
    QCOMPARE(m_store.entries.value(QStringLiteral("@proxy.lan")), QStringLiteral("pässe").toUtf8());
    // The shared manager lives on after this test, so its proxy is set back to the default.
    VireloNetworkAccessManagerV1::vroShared()->setProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
}

void TestVireloNetworkAccessManagerV1Proxy::passwordDialogCancelWritesNothing()
{
    QString login, password;
    VireloProxyPasswordDialog dialog(&login, &password);
    dialog.show();
    dialog.findChild<QLineEdit *>(QStringLiteral("leLogin"))->setText(QStringLiteral("jean"));
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    QVERIFY(!dialog.isVisible());
    // After Cancel the typed login must have gone nowhere: not into the caller's strings, the
    // settings or the secret store.
    QVERIFY(login.isEmpty());
    QVERIFY(!read(QStringLiteral("login")).isValid());
    QVERIFY(m_store.entries.isEmpty());
}

VIRELO_TEST_MAIN(TestVireloNetworkAccessManagerV1Proxy)

#include "tst_virelonetworkaccessmanagerv1proxy.moc"
