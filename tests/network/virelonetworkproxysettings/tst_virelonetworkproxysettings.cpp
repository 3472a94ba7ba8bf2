/*
 * Works the proxy form through its child widgets, found by object name, and checks what reaches
 * the manager, the saved settings and a local proxy server. Before each test init() resets the
 * saved settings and then builds a new manager; cleanup() removes it, the application-wide proxy
 * and leftover windows. The form shows the state of the manager it is given, so a test that needs
 * a certain mode applies it before calling setNetworkAccessManager(). An empty secret store stays
 * installed for the whole run.
 */
#include <QtTest>

#include "platformextras.h"
#include "testsupport.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelonetworkproxysettings/virelonetworkproxysettings.h"
#include "vireloproxypasswordstorev1/vireloproxypasswordstorev1.h"

#include <QFrame>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>

// The secret store of the tests: the manual mode reads the proxy password, and a test run
// must not reach the desktop's real secret store.
using TestSupport::child;

// Finds no secret and reports writes as successful without keeping them, so saving goes through
// but a password is not there to read back.
class EmptySecretStore : public VireloProxyPasswordStoreV1::Backend
{
public:
    bool read(const QString &, QByteArray *) override { return false; }
    bool write(const QString &, const QByteArray &) override { return true; }
};

// The proxy settings form driving a network access manager of its own.
class TestVireloNetworkProxySettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void hostAndPortAreCopied();
    void refreshShowsTheManagersMode();
    void radioButtonsApplyTheirMode_data();
    void radioButtonsApplyTheirMode();
    void okTestsThroughTheTypedProxy();
    void embeddedFormSignalsItsButtons();

private:
    QScopedPointer<VireloNetworkAccessManagerV1> m_manager;
    // Handed over as a plain pointer, so it is a member that lasts as long as the test object, and
    // cleanupTestCase() detaches it before it goes.
    EmptySecretStore m_store;
};

void TestVireloNetworkProxySettings::initTestCase()
{
    VireloProxyPasswordStoreV1::setBackend(&m_store);
}

void TestVireloNetworkProxySettings::cleanupTestCase()
{
    VireloProxyPasswordStoreV1::setBackend(nullptr);
}

void TestVireloNetworkProxySettings::init()
{
    // The settings okTestsThroughTheTypedProxy() reads back; clearing them keeps one test's proxy
    // out of the next.
    QSettings settings(QStringLiteral("virelo"), QStringLiteral("VireloProxySettings"));
    settings.clear();
    // Mode 0 is the disabled proxy: radioButtonsApplyTheirMode() finds "rbProxyDesactive" checked
    // at its start.
    settings.setValue(QStringLiteral("proxy/configuration"), 0);
    // Written out before the manager is built, so that it starts from these values.
    settings.sync();
    m_manager.reset(new VireloNetworkAccessManagerV1);
}

void TestVireloNetworkProxySettings::cleanup()
{
    m_manager.reset();
    // This proxy belongs to the whole process and outlives the manager, so a test's proxy would
    // otherwise still apply in the next one.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName().startsWith(QLatin1String("vroProxy")))
            widget->deleteLater();
    // deleteLater() only posts an event; sending the deferred deletions here removes the windows
    // before the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestVireloNetworkProxySettings::hostAndPortAreCopied()
{
    VireloNetworkProxySettings form;
    form.setNetworkAccessManager(m_manager.data());
    QCOMPARE(form.windowTitle(), QStringLiteral("Configuration du proxy"));
    // Only the first host and port are typed in; the other fields must follow by themselves.
    child<QLineEdit>(&form, "leProxyHTTP")->setText(QStringLiteral("proxy.ecole.lan"));
    child<QSpinBox>(&form, "sbPort1")->setValue(8080);
    for (const char *name : { "leProxySSL", "leProxyFTP", "leProxySOCKS" }) {
        QCOMPARE(child<QLineEdit>(&form, name)->text(), QStringLiteral("proxy.ecole.lan"));
        QVERIFY(!child<QLineEdit>(&form, name)->isEnabled());
    }
    for (const char *name : { "sbPort2", "sbPort3", "sbPort4" })
        QCOMPARE(child<QSpinBox>(&form, name)->value(), 8080);
    // QSpinBox clamps to its maximum, so a port such as 65535 would end up as 65000.
    QCOMPARE(child<QSpinBox>(&form, "sbPort1")->maximum(), 65000);
}

void TestVireloNetworkProxySettings::refreshShowsTheManagersMode()
{
    m_manager->vroApplyProxyMode(2);
    m_manager->vroSetHttpProxy(QStringLiteral("10.0.0.1"), QStringLiteral("3129")); // never contacted
    // Built after the manager has its mode and proxy, so what the form shows can only have been
    // read from the manager.
    VireloNetworkProxySettings form;
    form.setNetworkAccessManager(m_manager.data());
    QVERIFY(child<QRadioButton>(&form, "rbProxyManuel")->isChecked());
    QVERIFY(child<QFrame>(&form, "frameProxyManuel")->isEnabled());
    QCOMPARE(child<QLineEdit>(&form, "leProxyHTTP")->text(), QStringLiteral("10.0.0.1"));
    // The port went in as the text "3129" and comes back as a number.
    QCOMPARE(child<QSpinBox>(&form, "sbPort1")->value(), 3129);
    // Showing the mode applied nothing again: the proxy is still the one set above.
    QCOMPARE(m_manager->proxy().hostName(), QStringLiteral("10.0.0.1"));
}

void TestVireloNetworkProxySettings::radioButtonsApplyTheirMode_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("mode");
    QTest::newRow("manual") << "rbProxyManuel" << 2;
    QTest::newRow("system") << "rbProxySysteme" << 4;
    QTest::newRow("address") << "rbProxyAutoURI" << 3;
    QTest::newRow("automatic") << "rbProxyAutomatique" << 1;
}

void TestVireloNetworkProxySettings::radioButtonsApplyTheirMode()
{
    QFETCH(QString, button);
    QFETCH(int, mode);
    VireloNetworkProxySettings form;
    form.setNetworkAccessManager(m_manager.data());
    // The starting mode must differ from the one under test, or checking the button would change
    // nothing and signal nothing.
    QVERIFY(child<QRadioButton>(&form, "rbProxyDesactive")->isChecked());
    auto *radio = form.findChild<QRadioButton *>(button);
    // Enabled by hand, so the row does not depend on whether the form offers this mode on the
    // machine.
    radio->setEnabled(true);
    radio->setChecked(true);
    QCOMPARE(m_manager->vroGetProxyMode(), mode);
    // Each frame goes with one mode: with mode 4, for instance, both stay disabled.
    QCOMPARE(child<QFrame>(&form, "frameProxyManuel")->isEnabled(), mode == 2);
    QCOMPARE(child<QFrame>(&form, "frameProxyAutoURI")->isEnabled(), mode == 3);
}

void TestVireloNetworkProxySettings::okTestsThroughTheTypedProxy()
{
    PlatformExtras server;
    QVERIFY(server.isRunning());
    // Names under ".invalid" do not resolve, so this page can be reached only by a request that
    // goes through the proxy.
    qputenv("VIRELO_NETWORK_PROXYTESTPAGE", "http://test.page.invalid/proxytest");
    auto *form = new VireloNetworkProxySettings;
    form->setAttribute(Qt::WA_DeleteOnClose);
    // With delete-on-close set, this pointer turning null shows that the form has closed. The form
    // must not be used after that.
    QPointer<VireloNetworkProxySettings> guard(form);
    form->setNetworkAccessManager(m_manager.data());
    form->show();
    child<QRadioButton>(form, "rbProxyManuel")->setChecked(true);
    child<QLineEdit>(form, "leProxyHTTP")->setText(QStringLiteral("127.0.0.1"));
    child<QSpinBox>(form, "sbPort1")->setValue(server.port());
    child<QPushButton>(form, "btnOK")->click();
    QTRY_VERIFY(guard.isNull()); // shown on its own, it closes itself
    // The test request may still be under way when the form is gone, so it is waited for
    // separately.
    QTRY_COMPARE(server.requests().size(), 1);
    const QJsonObject seen = server.requests().at(0).toObject();
    QVERIFY(seen.value(QStringLiteral("proxyForm")).toBool());
    QCOMPARE(seen.value(QStringLiteral("path")).toString(), QStringLiteral("/proxytest"));
    QSettings settings(QStringLiteral("virelo"), QStringLiteral("VireloProxySettings"));
    // Polled, because the settings may be saved after the request has reached the server.
    QTRY_COMPARE(settings.value(QStringLiteral("proxy/HTTPport")).toInt(), int(server.port()));
    QCOMPARE(settings.value(QStringLiteral("proxy/configuration")).toInt(), 2);
    // The cursor override is application-wide; a null pointer means that none is left behind by
    // the finished test.
    QTRY_VERIFY(!QGuiApplication::overrideCursor());
    qunsetenv("VIRELO_NETWORK_PROXYTESTPAGE");
}

void TestVireloNetworkProxySettings::embeddedFormSignalsItsButtons()
{
    // A parent makes the form an embedded widget instead of a window, and deletes it at the end of
    // the test.
    QWidget host;
    auto *form = new VireloNetworkProxySettings(&host);
    form->setNetworkAccessManager(m_manager.data());
    QSignalSpy ok(form, &VireloNetworkProxySettings::signalBtnOk);
    QSignalSpy cancel(form, &VireloNetworkProxySettings::signalBtnCancel);
    child<QRadioButton>(form, "rbProxyAutoURI")->setEnabled(true);
    child<QRadioButton>(form, "rbProxyAutoURI")->setChecked(true); // no test in this mode
    child<QPushButton>(form, "btnOK")->click();
    // The form must survive its OK button when embedded: it is clicked again here, and the owner
    // decides what to do with it.
    child<QPushButton>(form, "btnAnnuler")->click();
    QCOMPARE(ok.count(), 1);
    QCOMPARE(cancel.count(), 1);
}

VIRELO_TEST_MAIN(TestVireloNetworkProxySettings)

#include "tst_virelonetworkproxysettings.moc"
