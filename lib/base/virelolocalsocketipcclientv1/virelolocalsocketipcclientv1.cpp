/*
 * Delivers queued texts one at a time over a single reused socket, driven by the event loop. A
 * send queues message and server pairs and schedules processQueue(), which starts connecting; the
 * connected signal then writes the enciphered frame. A disconnect, an error or the timeout leads
 * to finishCurrent(), which schedules the next pair. m_busy marks a delivery under way and
 * m_scheduled a posted call to processQueue(), so deliveries never overlap.
 */
#include "virelolocalsocketipcclientv1.h"

#include "localsocketpeer/localsocketpeer.h"
#include "simplecrypt/simplecrypt.h"

#include <QDataStream>
#include <QTimer>
#include <QtDebug>

VireloLocalSocketIpcClientV1::VireloLocalSocketIpcClientV1(QString remoteServername, QObject *parent)
    : QObject(parent)
{
    m_servers << remoteServername;
    m_socket = new QLocalSocket(this);
    m_timeout = new QTimer(this);
    m_timeout->setSingleShot(true);
    m_timeout->setInterval(connectTimeoutMs);
    connect(m_timeout, &QTimer::timeout, this, &VireloLocalSocketIpcClientV1::finishCurrent);
    connect(m_socket, &QLocalSocket::connected, this, &VireloLocalSocketIpcClientV1::vroSlotSocketConnected,
            Qt::UniqueConnection);
    connect(m_socket, &QLocalSocket::disconnected, this, &VireloLocalSocketIpcClientV1::vroSlotSocketDisconnected,
            Qt::UniqueConnection);
    connect(m_socket, &QLocalSocket::readyRead, this, &VireloLocalSocketIpcClientV1::vroSlotSocketReadReady,
            Qt::UniqueConnection);
    connect(m_socket, &QLocalSocket::errorOccurred, this, &VireloLocalSocketIpcClientV1::vroSlotSocketError,
            Qt::UniqueConnection);
    // Part of the frame may still be buffered when vroSlotSocketConnected() returns; the
    // connection is then closed here, once the last byte is written.
    connect(m_socket, &QLocalSocket::bytesWritten, this, [this]() {
        if (m_busy && m_socket->bytesToWrite() == 0)
            m_socket->disconnectFromServer();
    });
}

VireloLocalSocketIpcClientV1::~VireloLocalSocketIpcClientV1()
{
    m_queue.clear();
    m_busy = false;
    // The signals are cut before abort(), which could otherwise call slots on an object being
    // destroyed.
    m_socket->disconnect(this);
    m_socket->abort();
}

bool VireloLocalSocketIpcClientV1::addServer(QString serverName)
{
    if (m_servers.contains(serverName))
        return false;
    m_servers << serverName;
    return true;
}

bool VireloLocalSocketIpcClientV1::removeServer(QString serverName)
{
    return m_servers.removeOne(serverName);
}

int VireloLocalSocketIpcClientV1::pendingMessages() const
{
    // The message under way has already left the queue, so it is added: two queued and one being
    // delivered give 3.
    return m_queue.size() + (m_busy ? 1 : 0);
}

void VireloLocalSocketIpcClientV1::vroSlotSendMessageToServer(QString message, QString serverName)
{
    if (!m_servers.contains(serverName))
        return;
    m_queue.enqueue(qMakePair(message, serverName));
    scheduleNext();
}

void VireloLocalSocketIpcClientV1::vroSlotSendMessageToServers(QString message)
{
    for (const QString &name : qAsConst(m_servers))
        m_queue.enqueue(qMakePair(message, name));
    scheduleNext();
}

void VireloLocalSocketIpcClientV1::vroSlotChangeRemoteServer(QString serverName)
{
    // Pairs already queued keep the server name they were queued with and still go there.
    m_servers = QStringList { serverName };
}

void VireloLocalSocketIpcClientV1::vroSlotSocketConnected()
{
    if (!m_busy)
        return;
    m_timeout->stop();
    // The sign-on travels in these messages: a socket put there by another user gets nothing.
    if (!LocalSocketPeer::isSameUser(m_socket)) {
        qWarning() << "Local message not sent: the server" << m_current << "runs as another user.";
        m_socket->abort();
        // abort() may already have finished this message through the disconnected signal;
        // finishCurrent() then finds m_busy false and does nothing.
        finishCurrent();
        return;
    }
    SimpleCrypt crypt(SimpleCrypt::platformKey());
    QByteArray frame;
    QDataStream stream(&frame, QIODevice::WriteOnly);
    // The version must match the one the server's reader sets, as it fixes how the string is laid
    // out.
    stream.setVersion(7);
    stream << crypt.encipherText(m_message);
    m_socket->write(frame);
    m_socket->flush();
    if (m_socket->bytesToWrite() == 0)
        m_socket->disconnectFromServer();
}

void VireloLocalSocketIpcClientV1::vroSlotSocketDisconnected()
{
    if (m_busy)
        finishCurrent();
}

void VireloLocalSocketIpcClientV1::vroSlotSocketReadReady()
{
    // Servers never answer on these connections.
}

void VireloLocalSocketIpcClientV1::vroSlotSocketError(QLocalSocket::LocalSocketError error)
{
    Q_UNUSED(error)
    // No server of that name, or the connection broke: the message is lost.
    if (m_busy && m_socket->state() == QLocalSocket::UnconnectedState)
        finishCurrent();
}

void VireloLocalSocketIpcClientV1::scheduleNext()
{
    // The socket may report its outcome from inside connectToServer(): the next message
    // is always started from the event loop, never from within a socket signal.
    if (m_scheduled || m_busy)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, "processQueue", Qt::QueuedConnection);
}

void VireloLocalSocketIpcClientV1::processQueue()
{
    m_scheduled = false;
    if (m_busy || m_queue.isEmpty())
        return;
    const QPair<QString, QString> next = m_queue.dequeue();
    m_message = next.first;
    m_current = next.second;
    // Set before connecting, because the slots ignore signals while it is false and an outcome can
    // arrive inside connectToServer().
    m_busy = true;
    m_socket->abort();
    // Started before connecting, so that an immediate failure stops it; started afterwards, it
    // could run on into the next message.
    m_timeout->start();
    m_socket->connectToServer(m_current, QIODevice::ReadWrite);
}

void VireloLocalSocketIpcClientV1::finishCurrent()
{
    if (!m_busy)
        return;
    m_timeout->stop();
    // Cleared before abort(), so that signals raised by it find no delivery under way and do not
    // finish the message twice.
    m_busy = false;
    if (m_socket->state() == QLocalSocket::ConnectingState)
        m_socket->abort();
    scheduleNext();
}
