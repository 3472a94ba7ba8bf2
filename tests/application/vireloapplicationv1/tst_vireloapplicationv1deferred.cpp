#include <QtTest>

#include "localplatform.h"
#include "platformextras.h"
#include "testsupport.h"
#include "vireloapplicationv1/vireloapplicationv1.h"
#include "vireloidentitesv1/vireloidentitesv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelonetworksettingsv1/virelonetworksettingsv1.h"

#include <QNetworkReply>

// The application object of a program that defers its network services (the splash's road):
// nothing of them exists before their first use, and that first use builds the same objects,
// connections and settings as the constructor does otherwise.
class TestVireloApplicationV1Deferred : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void nothingIsBuiltBeforeTheFirstUse();
    void theFirstAskForTheManagerBuildsEveryService();
    void laterAsksFindTheSameServices();
    void signOnReachesTheIdentities();
    void startedProgramsChooseTheirOwnOpenGL();
    void localTimeStaysTheSystems();

private:
    int updateRequests() const;

    QScopedPointer<PlatformExtras> m_updates;
    TestSupport::LocalPlatform m_platform;
};

namespace {
const QString motDePasse = QStringLiteral("lune");
// Noon of a winter day and of a summer day (UTC), and their local offsets as the C library
// gave them before main() had it read the zone once.
const qint64 WinterNoon = 1768478400;
const qint64 SummerNoon = 1784116800;
int s_winterOffset = 0;
int s_summerOffset = 0;

QByteArray offsetText(int seconds)
{
    const int minutes = qAbs(seconds) / 60;
    return (seconds < 0 ? QByteArray("-") : QByteArray("+")) + QByteArray::number(minutes / 60).rightJustified(2, '0')
           + QByteArray::number(minutes % 60).rightJustified(2, '0');
}
}

int TestVireloApplicationV1Deferred::updateRequests() const
{
    int count = 0;
    for (const QJsonValue &request : m_updates->requests())
        if (request.toObject().value(QStringLiteral("path")).toString().startsWith(
                    QStringLiteral("/application/%1/version/").arg(QCoreApplication::applicationName())))
            ++count;
    return count;
}

void TestVireloApplicationV1Deferred::initTestCase()
{
    // Only the first running instance of a program name sends the update request: a name of
    // its own keeps the program's other tests, running beside, from silencing it.
    QCoreApplication::setApplicationName(QStringLiteral("tst-deferred-%1").arg(QCoreApplication::applicationPid()));
    // The services read their addresses when they are built: the peers are there before.
    m_updates.reset(new PlatformExtras);
    QVERIFY(m_updates->isRunning());
    qputenv("VIRELO_NETWORK_UPDATESERVER", m_updates->url().toUtf8());
    QJsonObject identite { { "prenom", QStringLiteral("Zoé") }, { "nom", QStringLiteral("Lefèvre") } };
    QVERIFY(m_platform.start(QJsonArray { TestSupport::LocalPlatform::user("zoe@ecole.example", motDePasse, identite) }));
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_platform.baseUrl().toUtf8());
}

void TestVireloApplicationV1Deferred::nothingIsBuiltBeforeTheFirstUse()
{
    // Asked without building anything: the identities cannot build the services themselves.
    QVERIFY(!VireloIdentitesV1::vroShared());
    QVERIFY(vroApp()->findChildren<VireloNetworkAccessManagerV1 *>().isEmpty());
    QVERIFY(vroApp()->findChildren<VireloIdentitesV1 *>().isEmpty());
    QCOMPARE(updateRequests(), 0);
    // What the constructor builds besides them is there.
    QVERIFY(vroApp()->getMultiMediaSettings());
    QCOMPARE(QApplication::font().family(), QStringLiteral("Andika"));
}

void TestVireloApplicationV1Deferred::theFirstAskForTheManagerBuildsEveryService()
{
    VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared();
    QVERIFY(manager);
    QCOMPARE(manager->parent(), vroApp());
    QCOMPARE(manager->objectName(), QStringLiteral("vroNetworkAccessManager"));
    QCOMPARE(vroApp()->findChildren<VireloNetworkAccessManagerV1 *>().size(), 1);
    QCOMPARE(vroApp()->getNetworkAccessManager(), manager);
    VireloIdentitesV1 *identities = VireloIdentitesV1::vroShared();
    QVERIFY(identities);
    QCOMPARE(vroApp()->getIdentities(), identities);
    QCOMPARE(identities->objectName(), QStringLiteral("VireloApplicationV1/VireloIdentitesV1"));
    // The settings of a manager built by the constructor.
    QCOMPARE(manager->transferTimeout(), VireloNetworkSettingsV1::transferTimeoutMs());
    QCOMPARE(manager->vroGetSSOStatus(), -1);
    // The update request goes out once the services are built.
    QTRY_COMPARE_WITH_TIMEOUT(updateRequests(), 1, 15000);
}

void TestVireloApplicationV1Deferred::laterAsksFindTheSameServices()
{
    VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared();
    VireloIdentitesV1 *identities = VireloIdentitesV1::vroShared();
    vroApp()->vroStartNetworkServices();
    QCOMPARE(VireloNetworkAccessManagerV1::vroShared(), manager);
    QCOMPARE(vroApp()->getNetworkAccessManager(), manager);
    QCOMPARE(vroApp()->getIdentities(), identities);
    QVERIFY(!vroApp()->getSystemDescription().isEmpty());
    QCOMPARE(vroApp()->findChildren<VireloNetworkAccessManagerV1 *>().size(), 1);
    QCOMPARE(vroApp()->findChildren<VireloIdentitesV1 *>().size(), 1);
    // A request after them has its answer once any second update request would have arrived.
    QNetworkReply *reply = manager->get(QNetworkRequest(QUrl(m_updates->url(QStringLiteral("ping")))));
    QSignalSpy done(reply, &QNetworkReply::finished);
    QVERIFY(done.wait(15000));
    reply->deleteLater();
    QCOMPARE(updateRequests(), 1);
}

void TestVireloApplicationV1Deferred::signOnReachesTheIdentities()
{
    VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared();
    VireloIdentitesV1 *identities = VireloIdentitesV1::vroShared();
    QSignalSpy loaded(identities, &VireloIdentitesV1::signalLoaded);
    QSignalSpy status(manager, &VireloNetworkAccessManagerV1::ssoAuthStatus);
    manager->setLoginPassword(QStringLiteral("zoe@ecole.example"), motDePasse);
    manager->vroSSOLogin();
    QVERIFY(status.wait(15000));
    QCOMPARE(manager->vroGetSSOStatus(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 15000);
    QCOMPARE(identities->vroGetPrenom(), QStringLiteral("Zoé"));
    QCOMPARE(identities->vroGetNom(), QStringLiteral("Lefèvre"));

    manager->vroSSOLogout();
    QVERIFY(identities->vroGetPrenom().isEmpty());
    QVERIFY(status.wait(15000));
}

// The program's own road leaves OpenGL out before its application object; what it starts later
// (a file opened in the user's viewer) must not inherit that choice.
void TestVireloApplicationV1Deferred::startedProgramsChooseTheirOwnOpenGL()
{
    QVERIFY(qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"));
    QVERIFY(qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"));
    QProcess child;
    child.start(QStringLiteral("sh"), { QStringLiteral("-c"), QStringLiteral("printf '[%s]' \"$QT_XCB_GL_INTEGRATION\"") });
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.readAllStandardOutput(), QByteArray("[]"));
}

// The zone read once is the system's: the same local times, here and in the programs the
// program starts. A zone the user chose stays as it is.
void TestVireloApplicationV1Deferred::localTimeStaysTheSystems()
{
    QCOMPARE(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    QCOMPARE(QDateTime::fromSecsSinceEpoch(WinterNoon).offsetFromUtc(), s_winterOffset);
    QCOMPARE(QDateTime::fromSecsSinceEpoch(SummerNoon).offsetFromUtc(), s_summerOffset);
    QProcess child;
    child.start(QStringLiteral("date"),
                { QStringLiteral("-d"), QStringLiteral("@%1").arg(SummerNoon), QStringLiteral("+%z") });
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.readAllStandardOutput().trimmed(), offsetText(s_summerOffset));

    qputenv("TZ", QByteArrayLiteral("XYZ-5"));
    VireloApplicationV1::vroReadTimeZoneOnce();
    QCOMPARE(qgetenv("TZ"), QByteArray("XYZ-5"));
    QCOMPARE(QDateTime::fromSecsSinceEpoch(WinterNoon).offsetFromUtc(), 5 * 3600);
    qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
    QCOMPARE(QDateTime::fromSecsSinceEpoch(WinterNoon).offsetFromUtc(), s_winterOffset);
}

int main(int argc, char *argv[])
{
    // As a session without TZ starts the program.
    qunsetenv("TZ");
    s_winterOffset = QDateTime::fromSecsSinceEpoch(WinterNoon).offsetFromUtc();
    s_summerOffset = QDateTime::fromSecsSinceEpoch(SummerNoon).offsetFromUtc();
    VireloApplicationV1::vroReadTimeZoneOnce();
    // As the program's main() does: the platform would take "none" from here.
    qunsetenv("QT_XCB_GL_INTEGRATION");
    VireloApplicationV1::vroLeaveOutOpenGL();
    VireloApplicationV1::vroDeferNetworkServices();
    return TestSupport::runUnderApplication(argc, argv, [](int count, char **values) {
        TestVireloApplicationV1Deferred tc;
        QTEST_SET_MAIN_SOURCE_PATH
        return QTest::qExec(&tc, count, values);
    });
}

#include "tst_vireloapplicationv1deferred.moc"
