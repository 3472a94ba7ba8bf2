#include <QtTest>

#include "testsupport.h"
#include "virelonetworktests/virelonetworktests.h"

#include <QTcpServer>

// The reachability test against ports of 127.0.0.1 that the test opens, refuses or jams.
class TestVireloNetworkTests : public QObject
{
    Q_OBJECT
private slots:
    void listeningPortGivesOneOk();
    void refusedPortRetriesUpToTheNumberOfTests_data();
    void refusedPortRetriesUpToTheNumberOfTests();
    void silentHostTimesOut();
    void stopEndsTheRestarts();

private:
    static quint16 closedPort()
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        return server.serverPort(); // closed again when the server goes
    }
};

void TestVireloNetworkTests::listeningPortGivesOneOk()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    VireloNetworkTests test;
    // A time-out far beyond what a loaded machine takes to connect to itself.
    test.setIntervals(5000, 500);
    QSignalSpy ok(&test, &VireloNetworkTests::signalOk);
    QSignalSpy error(&test, &VireloNetworkTests::signalError);
    test.vroRunTest(QStringLiteral("127.0.0.1"), server.serverPort());
    QTRY_COMPARE_WITH_TIMEOUT(ok.count(), 1, 10000);
    QVERIFY(ok.at(0).at(0).toInt() < 5000);
    QTest::qWait(1200);
    QCOMPARE(ok.count(), 1);
    QCOMPARE(error.count(), 0);
}

void TestVireloNetworkTests::refusedPortRetriesUpToTheNumberOfTests_data()
{
    QTest::addColumn<int>("tests");
    QTest::addColumn<int>("expected");
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("default of ten") << -1 << 10;
}

void TestVireloNetworkTests::refusedPortRetriesUpToTheNumberOfTests()
{
    QFETCH(int, tests);
    QFETCH(int, expected);
    const quint16 port = closedPort();
    VireloNetworkTests test;
    // A refusal comes at once; the long time-out keeps a loaded machine from turning it
    // into "took too long".
    test.setIntervals(5000, 150);
    QSignalSpy error(&test, &VireloNetworkTests::signalError);
    if (tests < 0)
        test.vroRunTest(QStringLiteral("127.0.0.1"), port);
    else
        test.vroRunTest(QStringLiteral("127.0.0.1"), port, tests);
    QTRY_COMPARE_WITH_TIMEOUT(error.count(), expected, 30000);
    QTest::qWait(600);
    QCOMPARE(error.count(), expected);
    for (const QList<QVariant> &signal : error)
        QCOMPARE(signal.at(0).toInt(), 2); // refused, never "took too long"
}

void TestVireloNetworkTests::silentHostTimesOut()
{
    // A listener whose queue is full drops further connection requests: the attempt hangs.
    QProcess jam;
    jam.start(QStringLiteral("python3"), { QStringLiteral("-c"), QStringLiteral(
        "import socket, time\n"
        "s = socket.socket(); s.bind(('127.0.0.1', 0)); s.listen(0)\n"
        "port = s.getsockname()[1]\n"
        "held = []\n"
        "for _ in range(3):\n"
        "    c = socket.socket(); c.setblocking(False)\n"
        "    try: c.connect(('127.0.0.1', port))\n"
        "    except BlockingIOError: pass\n"
        "    held.append(c)\n"
        "time.sleep(0.3)\n"
        "print(port, flush=True)\n"
        "time.sleep(10)\n") });
    QVERIFY(jam.waitForReadyRead(5000));
    const int port = jam.readLine().trimmed().toInt();
    VireloNetworkTests test;
    test.setIntervals(300, 1000);
    QSignalSpy error(&test, &VireloNetworkTests::signalError);
    QSignalSpy ok(&test, &VireloNetworkTests::signalOk);
    test.vroRunTest(QStringLiteral("127.0.0.1"), port, 1);
    QTRY_COMPARE(error.count(), 1);
    QCOMPARE(error.at(0).at(0).toInt(), 1);
    QVERIFY(error.at(0).at(1).toInt() >= 250); // timers may fire a few per cent early
    QCOMPARE(ok.count(), 0);
    jam.kill();
    jam.waitForFinished(2000);
}

void TestVireloNetworkTests::stopEndsTheRestarts()
{
    const quint16 port = closedPort();
    VireloNetworkTests test;
    test.setIntervals(5000, 150);
    QSignalSpy error(&test, &VireloNetworkTests::signalError);
    test.vroRunTest(QStringLiteral("127.0.0.1"), port, 100);
    QTRY_COMPARE(error.count(), 1);
    test.vroStopTest();
    QTest::qWait(600);
    QCOMPARE(error.count(), 1);
}

VIRELO_TEST_MAIN(TestVireloNetworkTests)

#include "tst_virelonetworktests.moc"
