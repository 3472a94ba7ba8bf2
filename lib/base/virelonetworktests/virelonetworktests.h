#ifndef VIRELONETWORKTESTS_H
#define VIRELONETWORKTESTS_H

#include <QAbstractSocket>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTcpSocket>

class QTimer;

// Tells whether a TCP connection to a host and port can be opened and how long the
// attempt took; while it cannot, it tries again, at most the given number of attempts.
class VireloNetworkTests : public QObject
{
    Q_OBJECT
public:
    explicit VireloNetworkTests(QObject *parent = nullptr);
    ~VireloNetworkTests() override;

    // An attempt taking longer than the first interval is reported as error 1; attempts start
    // every second interval. 4000 ms and 5000 ms unless changed.
    void setIntervals(int errorTimeoutMs, int restartIntervalMs);

signals:
    // 1: the attempt took too long; 2: the socket reported an error. Time of the attempt in ms.
    void signalError(int errorCode, int elapsedTimeInMs);
    // The connection was made; the test is over.
    void signalOk(int elapsedTimeInMs);

public slots:
    // Tests the host and port, with at most nbTests attempts.
    void vroRunTest(QString domainTest, int portTest, int nbTests);
    void vroRunTest(QString domainTest, int portTest);
    // Stops the restarts; an attempt under way may still report.
    void vroStopTest();
    void slotRestartTest();
    void slotConnected();
    void slotError();
    void slotError(QAbstractSocket::SocketError socketError);

private:
    void startTimers();
    void stopTimers();

    QTcpSocket m_socket;
    QElapsedTimer m_clock;
    QTimer *m_errorTimer = nullptr;
    QTimer *m_restartTimer = nullptr;
    int m_numberOfTests = 10;
    int m_testCount = 0;
    int m_port = 0;
    int m_restartCount = 0;
    QString m_host;
    int m_errorTimeoutMs = 4000;
    int m_restartIntervalMs = 5000;
};

#endif // VIRELONETWORKTESTS_H
