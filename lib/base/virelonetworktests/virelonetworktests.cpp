/*
 * Measures how long a TCP connection takes to open, retrying on a timer. vroRunTest() wires the
 * socket and two timers to the slots and starts the first attempt; slotRestartTest() starts the
 * later ones. A timeout or socket error stops only the error timer, so the restart timer still
 * brings the next attempt, while a connection stops both. The timers and socket signals need a
 * running event loop in the object's thread.
 */
#include "virelonetworktests.h"

#include <QTimer>

VireloNetworkTests::VireloNetworkTests(QObject *parent) : QObject(parent)
{
    m_errorTimer = new QTimer(this);
    m_restartTimer = new QTimer(this);
}

VireloNetworkTests::~VireloNetworkTests()
{
    // Disconnected first, so that closing the socket can't call slots on an object being
    // destroyed.
    m_socket.disconnect(this);
    m_socket.abort();
}

void VireloNetworkTests::setIntervals(int errorTimeoutMs, int restartIntervalMs)
{
    m_errorTimeoutMs = errorTimeoutMs;
    m_restartIntervalMs = restartIntervalMs;
}

void VireloNetworkTests::vroRunTest(QString domainTest, int portTest)
{
    vroRunTest(domainTest, portTest, 10);
}

void VireloNetworkTests::vroRunTest(QString domainTest, int portTest, int nbTests)
{
    m_port = portTest;
    m_numberOfTests = nbTests;
    m_host = domainTest;
    m_testCount = 0;
    m_restartCount = 0;
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Unique connections let vroRunTest() be called again without a signal running its slot twice.
    connect(&m_socket, &QAbstractSocket::errorOccurred, this,
            QOverload<QAbstractSocket::SocketError>::of(&VireloNetworkTests::slotError), Qt::UniqueConnection);
    connect(&m_socket, &QAbstractSocket::connected, this, &VireloNetworkTests::slotConnected, Qt::UniqueConnection);
    m_restartTimer->setInterval(m_restartIntervalMs);
    connect(m_restartTimer, &QTimer::timeout, this, &VireloNetworkTests::slotRestartTest, Qt::UniqueConnection);
    m_errorTimer->setInterval(m_errorTimeoutMs);
    connect(m_errorTimer, &QTimer::timeout, this, QOverload<>::of(&VireloNetworkTests::slotError),
            Qt::UniqueConnection);
    startTimers();
    m_clock.start();
    // An attempt under way goes on; no second one is started.
    if (m_socket.state() == QAbstractSocket::UnconnectedState) {
        ++m_testCount;
        m_socket.connectToHost(m_host, quint16(m_port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    }
}

void VireloNetworkTests::vroStopTest()
{
    // The error timer stops too, so an attempt still under way can no longer be reported as error
    // 1.
    stopTimers();
}

// With the default intervals and 3 tests that all fail, attempts start at about 0, 5 and 10 s; the
// tick at 15 s finds the count at 3 and stops the timers.
void VireloNetworkTests::slotRestartTest()
{
    // The number of tests bounds the attempts: once reached, the test ends.
    if (m_testCount >= m_numberOfTests) {
        stopTimers();
        return;
    }
    stopTimers();
    // connectToHost() needs an unconnected socket, so an attempt still pending is dropped first.
    m_socket.abort();
    ++m_restartCount;
    ++m_testCount;
    startTimers();
    m_clock.restart();
    m_socket.connectToHost(m_host, quint16(m_port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void VireloNetworkTests::slotConnected()
{
    m_errorTimer->stop();
    m_socket.close();
    stopTimers();
    emit signalOk(int(m_clock.elapsed()));
}

void VireloNetworkTests::slotError()
{
    // The timer repeats, so left running it would report the same attempt again.
    m_errorTimer->stop();
    m_socket.abort();
    m_socket.close();
    emit signalError(1, int(m_clock.elapsed()));
}

void VireloNetworkTests::slotError(QAbstractSocket::SocketError socketError)
{
    Q_UNUSED(socketError)
    m_errorTimer->stop();
    m_socket.abort();
    m_socket.close();
    emit signalError(2, int(m_clock.elapsed()));
}

void VireloNetworkTests::startTimers()
{
    m_restartTimer->start();
    m_errorTimer->start();
}

void VireloNetworkTests::stopTimers()
{
    m_restartTimer->stop();
    m_errorTimer->stop();
}
