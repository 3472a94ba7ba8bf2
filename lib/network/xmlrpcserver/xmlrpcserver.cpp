/*
 * Listens for TCP peers, wraps each accepted socket in a connection object and answers the two
 * questions that object asks back: whether it may take a slot, and which receiver and slot name
 * are bound to a method. Both come as signals whose pointer arguments must be filled in before the
 * emit returns, so the server and its connections have to live in one thread. A connection starts
 * in m_waiting and has left it once it asks for a slot. From then on the slots in use are counted
 * afresh from the server's child objects, with no counter to keep in step.
 */
#include "xmlrpcserver.h"

#include "virelonetworksettingsv1/virelonetworksettingsv1.h"
#include "xmlrpcv1/xmlrpcfault.h"
#include "xmlrpcserverconnection.h"

#include <QDateTime>
#include <QTcpSocket>
#include <QtDebug>

XmlRpcServer::XmlRpcServer(const QHostAddress &address, quint16 port, QObject *parent) : QObject(parent)
{
    init(address, port);
}

XmlRpcServer::XmlRpcServer(quint16 port, QObject *parent) : QObject(parent)
{
    init(QHostAddress::LocalHost, port);
}

// The list is kept by pointer and read at each new connection, so entries the caller adds or
// removes later count for the peers that come after.
XmlRpcServer::XmlRpcServer(const QHostAddress &address, quint16 port, QList<QHostAddress> *allowed, QObject *parent)
    : QObject(parent), allowedAddresses(allowed)
{
    init(address, port);
}

XmlRpcServer::~XmlRpcServer()
{
    tcpServer.close();
}

// A failed listen() is only logged, so the caller learns of it through isListening(). With port 0
// the system picks a free port, which serverPort() then reports.
void XmlRpcServer::init(const QHostAddress &address, quint16 port)
{
    // Slots answer with a fault by returning one; its type must be known by name.
    qRegisterMetaType<XmlRpcFault>("XmlRpcFault");
    const int maxWaiting = VireloNetworkSettingsV1::value(QStringLiteral("xmlrpc/maxPendingConnections"), 256).toInt();
    tcpServer.setMaxPendingConnections(qMax(1, maxWaiting));
    connect(&tcpServer, &QTcpServer::newConnection, this, &XmlRpcServer::newConnection);
    if (!tcpServer.listen(address, port))
        qWarning() << "XML-RPC server cannot listen on" << address.toString() << port << ":" << tcpServer.errorString();
}

// The slot name is copied, but the receiver is held as a bare pointer: unregister the method
// before its receiver is destroyed.
void XmlRpcServer::registerMethod(QString method, QObject *responseObject, const char *responseSlot)
{
    methodObjects.insert(method, responseObject);
    methodSlots.insert(method, QByteArray(responseSlot));
}

void XmlRpcServer::unregisterMethod(QString method)
{
    methodObjects.remove(method);
    methodSlots.remove(method);
}

// The slot pointer leads into the stored array, so it holds only until the method is rebound or
// unregistered.
void XmlRpcServer::getMethod(QString method, QObject **responseObject, const char **responseSlot)
{
    if (!methodObjects.contains(method)) {
        *responseObject = nullptr;
        *responseSlot = nullptr;
        return;
    }
    *responseObject = methodObjects.value(method);
    *responseSlot = methodSlots[method].constData();
}

QHostAddress XmlRpcServer::serverAddress() const
{
    return tcpServer.serverAddress();
}

quint16 XmlRpcServer::serverPort() const
{
    return tcpServer.serverPort();
}

bool XmlRpcServer::isListening() const
{
    return tcpServer.isListening();
}

// Dereferences the list without a check; newConnection() calls it only when the list is set.
bool XmlRpcServer::isAllowed(const QHostAddress &peer) const
{
    // A listener on every address sees IPv4 peers as IPv4-mapped IPv6 addresses.
    for (const QHostAddress &address : qAsConst(*allowedAddresses))
        if (address.isEqual(peer, QHostAddress::TolerantConversion))
            return true;
    return false;
}

namespace {

int setting(const char *key, int defaultValue)
{
    bool ok = false;
    const int value = VireloNetworkSettingsV1::value(QString::fromLatin1(key), defaultValue).toInt(&ok);
    return ok && value > 0 ? value : defaultValue;
}

} // namespace

void XmlRpcServer::newConnection()
{
    const int maxWaiting = setting("xmlrpc/maxPendingConnections", 256);
    while (QTcpSocket *socket = tcpServer.nextPendingConnection()) {
        if (allowedAddresses && !allowedAddresses->isEmpty() && !isAllowed(socket->peerAddress())) {
            qWarning() << "Rejected connection attempt from" << socket->peerAddress().toString();
            socket->abort();
            // The socket is still a child of tcpServer here and would otherwise stay until the
            // listener goes.
            socket->deleteLater();
            continue;
        }
        // Connections that send nothing must not shut out the ones that do: the oldest
        // waiting one goes, the newcomer (whose header usually follows at once) stays.
        m_waiting.removeAll(nullptr);
        for (int i = 0; i < m_waiting.size();) {
            if (m_waiting.at(i)->holdsSlot() || !m_waiting.at(i)->isWaitingForHeader())
                m_waiting.removeAt(i);
            else
                ++i;
        }
        // At a limit of 256, 256 waiting connections lose one, and the newcomer makes it 256
        // again.
        while (m_waiting.size() >= maxWaiting) {
            qWarning() << "XML-RPC server: too many connections without a request; the oldest is closed";
            QPointer<XmlRpcServerConnection> oldest = m_waiting.takeFirst();
            if (oldest)
                oldest->drop();
        }
        auto *connection = new XmlRpcServerConnection(socket, this);
        connect(connection, &XmlRpcServerConnection::getMethod, this, &XmlRpcServer::getMethod);
        connect(connection, &XmlRpcServerConnection::slotWanted, this, &XmlRpcServer::giveSlot);
        m_waiting.append(connection);
    }
}

void XmlRpcServer::giveSlot(XmlRpcServerConnection *connection, bool *granted)
{
    m_waiting.removeAll(connection);
    const int maxConnections = setting("xmlrpc/maxConnections", 64);
    const qint64 headerTimeout = setting("xmlrpc/headerTimeout", 5000);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    int held = 0;
    XmlRpcServerConnection *slowest = nullptr;
    const QList<XmlRpcServerConnection *> connections =
        findChildren<XmlRpcServerConnection *>(QString(), Qt::FindDirectChildrenOnly);
    for (XmlRpcServerConnection *other : connections) {
        // Closed connections stay children until the event loop deletes them, and must not count
        // as holding a slot.
        if (other == connection || !other->holdsSlot() || other->isClosed())
            continue;
        ++held;
        // With a header time of 5000, a slot held for 6000 ms can be taken and one held for 4000
        // ms cannot; among several, the earliest start is chosen.
        if (now - other->slotSince() > headerTimeout
            && (!slowest || other->slotSince() < slowest->slotSince()))
            slowest = other;
    }
    if (held < maxConnections) {
        *granted = true;
        return;
    }
    // A request that trickles in, or an answer its peer does not take, must not keep a
    // quick request out for the whole request time.
    if (slowest) {
        qWarning() << "XML-RPC server busy: the connection holding a slot the longest is closed";
        slowest->drop();
        *granted = true;
        return;
    }
    *granted = false;
}
