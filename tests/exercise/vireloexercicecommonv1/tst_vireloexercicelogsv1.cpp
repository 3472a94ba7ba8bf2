/*
 * Pushes log records to a platform started for the test and compares what arrived there, field by
 * field, with what was written. The platform, the shared network manager, the environment
 * variables and the message handler outlive a single test, so cleanup resets the last two kinds
 * and the tests count pushes from a number taken beforehand. The order matters: the test of the
 * signed-out state comes first, because the following ones sign in. Two tests delete the record
 * right after the push and watch its sender through a QPointer, which turns null when the push has
 * ended.
 */
#include <QtTest>

#include "logpushplatform.h"
#include "testsupport.h"

#include "vireloexercicecommonv1/vireloexercicecommonv1.h"
#include "vireloexercicecommonv1/vireloexercicelogsv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// The push of an exercise's log lines to the product server: only while signed in, every
// line field by field, carrying the sign-on login to the platform's logging service, and
// a failure that ends within the transfer time-out in the program's log.
namespace {

const QString login = QStringLiteral("eleve@ecole.example");
// The percent sign and the slash are characters that URL encoding rewrites. The letters between
// them survive it, so a search for those letters finds the password in plain and in encoded form.
const QString password = QStringLiteral("pw-%s3cret/x");

// A Qt message handler is a bare function without a context pointer, so what it collects has to
// live at file level.
QStringList capturedMessages;
QtMessageHandler previousHandler = nullptr;

// Keeps the text and then hands the message to the handler that was there before, so that it still
// reaches the test output.
void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    capturedMessages << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

// Accepts connections and never answers them.
class SilentServer : public QTcpServer
{
public:
    // One entry for each connection taken, so the size tells how often a client connected. The
    // sockets are children of the server and go with it.
    QList<QTcpSocket *> sockets;

protected:
    // Replaces QTcpServer's own handling. The descriptor must be given to a socket, which holds
    // the connection open; nothing reads from it or writes to it, so the client waits until its
    // own time-out.
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        sockets << socket;
    }
};

// Two lines: the first with every optional field, accents and markup; the second without
// "expected" nor skill.
VireloExerciceCommonV1 *recordWithTwoLines()
{
    // The caller owns the record and must delete it.
    auto *record = new VireloExerciceCommonV1(nullptr);
    record->setVroExerciceName(QStringLiteral("Remets les images dans l'ordre"));
    record->setVroLevel(QStringLiteral("1"));
    record->setVroNbTotalQuestions(2);
    record->setVroSkill(QStringLiteral("lire & raconter"));
    record->setVroLineLog(QStringLiteral("ordre <1>"), QStringLiteral("élan, œuf"), 3, 1, 2,
                          QStringLiteral("œuf, élan"), QStringLiteral("12"), QStringLiteral("a b"),
                          QStringLiteral("b a"));
    // A line takes the skill the record has when it is written: clearing it here empties the skill
    // of the second line and leaves that of the first.
    record->setVroSkill(QString());
    record->setVroLineLog(QStringLiteral("ordre 2"), QStringLiteral("oui"), -1, 2, 5, QString(), QString(),
                          QString(), QString());
    return record;
}

} // namespace

class TestVireloExerciceLogsV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void nothingIsSentWhileNotSignedIn();
    void everyLineIsPushedFieldByField();
    void emptyTablePushesTheDescription();
    void failedPushEndsAndIsLogged_data();
    void failedPushEndsAndIsLogged();
    void localAddress_data();
    void localAddress();

private:
    // One platform serves the whole class, so its list of answered pushes grows from test to test.
    TestSupport::LogPushPlatform m_platform;
};

// When this check fails, Qt Test skips the test functions, so none of them runs without a
// platform.
void TestVireloExerciceLogsV1::initTestCase()
{
    QVERIFY(m_platform.start(login, password));
}

// Runs after each test and each data row, also when one stopped at a failed check. The changed
// server address, the short time-out and the capturing handler therefore do not leak into the next
// test.
void TestVireloExerciceLogsV1::cleanup()
{
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    capturedMessages.clear();
    qputenv("VIRELO_NETWORK_PRODUCTSERVER", m_platform.productServerUrl().toUtf8());
    qunsetenv("VIRELO_NETWORK_TRANSFERTIMEOUT");
}

// Has to stay the first test: it expects the shared manager at -1, which means no credentials yet.
// Storing them moves it to 0, known but not confirmed, and in neither state may a push leave.
void TestVireloExerciceLogsV1::nothingIsSentWhileNotSignedIn()
{
    VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared();
    QCOMPARE(manager->vroGetSSOStatus(), -1);
    QScopedPointer<VireloExerciceCommonV1> never(recordWithTwoLines());
    never->vroPushLogs(QStringLiteral("module"));
    QCOMPARE(never->getVroLogSender()->vroPendingPushes(), 0);

    manager->setLoginPassword(login, password); // credentials known, not confirmed
    QCOMPARE(manager->vroGetSSOStatus(), 0);
    QScopedPointer<VireloExerciceCommonV1> unconfirmed(recordWithTwoLines());
    unconfirmed->vroPushLogs(QStringLiteral("module"));
    QCOMPARE(unconfirmed->getVroLogSender()->vroPendingPushes(), 0);

    // A later signed-in push is the first request the product server sees.
    QVERIFY(m_platform.signIn());
    QScopedPointer<VireloExerciceCommonV1> signedIn(new VireloExerciceCommonV1(nullptr));
    signedIn->vroPushLogs(QStringLiteral("premier"));
    QTRY_COMPARE(signedIn->getVroLogSender()->vroPendingPushes(), 0);
    // That nothing was sent cannot be waited for, so a later push is counted instead. Exactly one
    // request, bearing the name of the third push, shows that the two before it never left.
    const QList<QJsonObject> pushes = m_platform.answeredPushes();
    QCOMPARE(pushes.size(), 1);
    QCOMPARE(pushes.first().value("params").toArray().at(0).toObject().value("module_name").toString(),
             QStringLiteral("premier"));
}

void TestVireloExerciceLogsV1::everyLineIsPushedFieldByField()
{
    QVERIFY(m_platform.signIn());
    // Earlier tests have pushed to the same platform, so only the growth of the list counts.
    const int before = m_platform.answeredPushes().size();
    VireloExerciceCommonV1 *record = recordWithTwoLines();
    // One second of slack here and one at the end frame the date that the push will carry.
    const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
    record->vroPushLogs(QStringLiteral("Le chêne & la souris"));
    // The record goes at once, as an exercise's does while it pushes from its destructor;
    // its sender stays until the answer.
    QPointer<VireloExerciceLogsV1> sender = record->getVroLogSender();
    delete record;
    QVERIFY(!sender.isNull());
    QTRY_VERIFY_WITH_TIMEOUT(sender.isNull(), 15000);
    const QDateTime end = QDateTime::currentDateTime().addSecs(1);

    const QList<QJsonObject> pushes = m_platform.answeredPushes();
    QCOMPARE(pushes.size(), before + 1);
    const QJsonObject request = pushes.last();
    QCOMPARE(request.value("rpc").toString(), QStringLiteral("virelo.logs.push"));
    QCOMPARE(request.value("user").toString(), login);
    // The login is expected as the user, but the password must appear nowhere in the recorded
    // request.
    QVERIFY(!QJsonDocument(request).toJson().contains(password.toUtf8()));
    const QJsonArray params = request.value("params").toArray();
    QCOMPARE(params.size(), 1);
    const QJsonObject pushed = params.at(0).toObject();

    const QString date = pushed.value("0_question_date").toString();
    const QDateTime when = QDateTime::fromString(date, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The pushed date has whole seconds only, so the lower bound drops its milliseconds too. With
    // the clock at 10:00:05.600, start is 10:00:04.600 and the bound 10:00:04.000, which a date of
    // 10:00:05 passes.
    QVERIFY2(when >= start.addMSecs(-start.time().msec()) && when <= end, qPrintable(date));

    // The date, checked just above, is taken from the push itself, and both lines must carry the
    // same one. The address and host name are asked of the machine that runs the test.
    const QJsonObject expected {
        { "module_name", "Le chêne & la souris" },
        { "0_exercice_name", "Remets les images dans l'ordre" },
        { "0_exercice_level", "1" },
        { "0_exercice_skill", "lire & raconter" },
        { "0_exercice_score", "3" },
        { "0_exercice_nb_total_questions", "2" },
        { "0_exercice_nb_printed_questions", "1" },
        { "0_exercice_evaluation", "2" },
        { "0_question_date", date },
        { "0_question_question", "ordre <1>" },
        { "0_question_answer", "élan, œuf" },
        { "0_question_expected", "œuf, élan" },
        { "0_question_answer_time", "12" },
        { "0_question_answer_intermediate", "a b" },
        { "0_question_proposed", "b a" },
        { "0_question_evaluation", "2" },
        { "1_exercice_name", "Remets les images dans l'ordre" },
        { "1_exercice_level", "1" },
        { "1_exercice_skill", "" },
        { "1_exercice_score", "-1" },
        { "1_exercice_nb_total_questions", "2" },
        { "1_exercice_nb_printed_questions", "2" },
        { "1_exercice_evaluation", "5" },
        { "1_question_date", date },
        { "1_question_question", "ordre 2" },
        { "1_question_answer", "oui" },
        { "1_question_expected", "" },
        { "1_question_answer_time", "" },
        { "1_question_answer_intermediate", "" },
        { "1_question_proposed", "" },
        { "1_question_evaluation", "5" },
        { "exercice_nb_questions_log", 2 },
        { "application_os", "linux" },
        { "application_name", "dunmarsh-marbelune" },
        { "application_version", "1.1.2" },
        { "application_ip_locale", VireloExerciceLogsV1::vroLocalIpv4() },
        { "application_hostname", QHostInfo::localHostName() },
        { "application_code", "dunmarsh-marbelune" },
    };
    // 15 fields for each of the two lines and 8 that describe the push and the program, 38 in all.
    // Texts that the second line lacks still travel, as empty strings.
    QCOMPARE(pushed.size(), 15 * 2 + 8);
    QCOMPARE(TestSupport::LogPushPlatform::differingFields(pushed, expected), QString());
    // Only the count travels as an integer.
    QVERIFY(pushed.value("exercice_nb_questions_log").isDouble());
    // JSON has a single number type, so the check above cannot tell an integer from a fraction;
    // the raw request body can.
    QVERIFY(request.value("body").toString().contains(QLatin1String("<int>2</int>")));
}

// A record without lines still pushes: 15 times 0 plus 8 leaves just the descriptive fields.
void TestVireloExerciceLogsV1::emptyTablePushesTheDescription()
{
    QVERIFY(m_platform.signIn());
    const int before = m_platform.answeredPushes().size();
    QScopedPointer<VireloExerciceCommonV1> record(new VireloExerciceCommonV1(nullptr));
    record->vroPushLogs(QString());
    QTRY_COMPARE(record->getVroLogSender()->vroPendingPushes(), 0);
    const QList<QJsonObject> pushes = m_platform.answeredPushes();
    QCOMPARE(pushes.size(), before + 1);
    const QJsonObject pushed = pushes.last().value("params").toArray().at(0).toObject();
    // QJsonObject returns its keys sorted, so the expected names must be in alphabetical order.
    QCOMPARE(pushed.keys(), (QStringList { "application_code", "application_hostname", "application_ip_locale",
                                           "application_name", "application_os", "application_version",
                                           "exercice_nb_questions_log", "module_name" }));
    // The default of -1 keeps a missing or non-numeric count from passing as 0.
    QCOMPARE(pushed.value("exercice_nb_questions_log").toInt(-1), 0);
    QCOMPARE(pushed.value("module_name").toString(), QString());
}

// The first row ends by the time-out; in the second a running server is asked for a path it does
// not have.
void TestVireloExerciceLogsV1::failedPushEndsAndIsLogged_data()
{
    QTest::addColumn<bool>("silent");
    QTest::newRow("server that never answers") << true;
    QTest::newRow("no such script") << false;
}

void TestVireloExerciceLogsV1::failedPushEndsAndIsLogged()
{
    QFETCH(bool, silent);
    QVERIFY(m_platform.signIn());
    SilentServer server;
    if (silent) {
        // On the sign-on host: the push carries the credentials, which the log must not show.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        qputenv("VIRELO_NETWORK_PRODUCTSERVER",
                QStringLiteral("http://127.0.0.1:%1/produits/").arg(server.serverPort()).toUtf8());
    } else {
        qputenv("VIRELO_NETWORK_PRODUCTSERVER", (m_platform.webadmin().baseUrl() + QStringLiteral("ailleurs/")).toUtf8());
    }
    // Set before the push, and short, so that the silent row ends well within the ten seconds
    // allowed below.
    qputenv("VIRELO_NETWORK_TRANSFERTIMEOUT", "800");
    // Installed after the sign-in, so the captured messages are those of the push and what follows
    // it.
    previousHandler = qInstallMessageHandler(captureMessage);

    VireloExerciceCommonV1 *record = recordWithTwoLines();
    QElapsedTimer clock;
    clock.start();
    record->vroPushLogs(QStringLiteral("module"));
    QPointer<VireloExerciceLogsV1> sender = record->getVroLogSender();
    delete record;
    QTRY_VERIFY_WITH_TIMEOUT(sender.isNull(), 10000);
    if (silent) {
        // 700 leaves room for a timer that fires a little before 800 ms. A much earlier end would
        // mean that something other than the time-out stopped the push.
        QVERIFY(clock.elapsed() >= 700);
        // A single connection: the push is not tried again after the time-out.
        QCOMPARE(server.sockets.size(), 1);
    }

    const QStringList failures = capturedMessages.filter(QStringLiteral("Exercise log push failed"));
    QCOMPARE(failures.size(), 1);
    QVERIFY(failures.first().contains(QLatin1String("-32300")));
    // Looks through the captured messages of whatever kind, not only the failure, for a piece of
    // the password and of the login.
    for (const QString &message : qAsConst(capturedMessages)) {
        QVERIFY2(!message.contains(QLatin1String("s3cret")), qPrintable(message));
        QVERIFY2(!message.contains(QLatin1String("eleve")), qPrintable(message));
    }
}

// The last IPv4 address in the list decides, and IPv6 entries do not count. If that last one is
// the loopback address or lies in the zero network, the result is empty, even when a card came
// before it.
void TestVireloExerciceLogsV1::localAddress_data()
{
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << QStringList() << QString();
    QTest::newRow("loopback only") << QStringList { "127.0.0.1", "::1" } << QString();
    QTest::newRow("loopback then a card") << QStringList { "127.0.0.1", "::1", "192.0.2.7", "fe80::1" }
                                          << "192.0.2.7";
    QTest::newRow("a card then loopback") << QStringList { "192.0.2.7", "127.0.0.1" } << QString();
    QTest::newRow("the last card decides") << QStringList { "192.0.2.7", "198.51.100.3" } << "198.51.100.3";
    QTest::newRow("zero network") << QStringList { "192.0.2.7", "0.1.2.3" } << QString();
    // Only the usual loopback address is excluded, not its whole network.
    QTest::newRow("other 127 network") << QStringList { "127.1.0.1" } << "127.1.0.1";
}

void TestVireloExerciceLogsV1::localAddress()
{
    QFETCH(QStringList, addresses);
    QFETCH(QString, text);
    // The addresses are handed over as a list, in the row's order, so the result does not depend
    // on the network cards of the machine.
    QList<QHostAddress> listing;
    for (const QString &address : addresses)
        listing << QHostAddress(address);
    QCOMPARE(VireloExerciceLogsV1::vroLocalIpv4(listing), text);
}

VIRELO_TEST_MAIN(TestVireloExerciceLogsV1)

#include "tst_vireloexercicelogsv1.moc"
