#include <QtTest>

#include "dunmarshidentity.h"
#include "localplatform.h"
#include "testsupport.h"

// The program itself, given "-u <user> -p <password>", signs in at start-up against the
// local platform it is pointed at by a settings file in a temporary home.
class TestStartUpSignIn : public QObject
{
    Q_OBJECT
private slots:
    void signsInAtStartUp_data();
    void signsInAtStartUp();
};

void TestStartUpSignIn::signsInAtStartUp_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("right password") << "Bon-mot 2 passe" << true;
    QTest::newRow("wrong password") << "mauvais" << false;
}

void TestStartUpSignIn::signsInAtStartUp()
{
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    // The program under test is this build's: a wrong answer to --version is a fault.
    const TestSupport::Run version = TestSupport::run(TestSupport::programPath(), { QStringLiteral("--version") }, 20000);
    QVERIFY(version.finished);
    QCOMPARE(version.out, QByteArray(DUNMARSH_APPLICATION_NAME " " DUNMARSH_APPLICATION_VERSION "\n"));

    const QString user = QStringLiteral("eleve@ecole.example");
    TestSupport::LocalPlatform platform;
    QVERIFY(platform.start(QJsonArray { TestSupport::LocalPlatform::user(user, QStringLiteral("Bon-mot 2 passe")) }));

    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".config/Dovrik SARL")));
    QFile settings(home.filePath(QStringLiteral(".config/Dovrik SARL/dunmarsh-marbelune.conf")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[network]\nwebadminXml=" + platform.baseUrl().toUtf8() + "\ntransferTimeout=5000\n");
    settings.close();

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    // The address comes from the settings file, not from the test run's environment.
    environment.remove(QStringLiteral("VIRELO_NETWORK_WEBADMINXML"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(TestSupport::programPath(), { QStringLiteral("-n"), QStringLiteral("-u"), user,
                                                QStringLiteral("-p"), password });
    QVERIFY(program.waitForStarted(10000));

    // The sign-in is done before anything else starts; the program may then go on running.
    const bool answered = QTest::qWaitFor([&]() {
        for (const QJsonObject &request : platform.requests(QStringLiteral("/login.php")))
            if (request.value("status").toInt() != 401 || request.value("user").isString())
                return true;
        return false;
    }, 20000);
    program.kill();
    program.waitForFinished(5000);
    QVERIFY2(answered, program.readAllStandardError().constData());

    bool signedIn = false;
    for (const QJsonObject &request : platform.requests(QStringLiteral("/login.php")))
        signedIn = signedIn || (request.value("status").toInt() == 200 && request.value("user").toString() == user);
    QCOMPARE(signedIn, accepted);
    const QByteArray err = program.readAllStandardError() + program.readAllStandardOutput();
    QVERIFY2(!err.contains(password.toUtf8()), err.constData());
}

VIRELO_TEST_MAIN(TestStartUpSignIn)

#include "tst_startupsignin.moc"
