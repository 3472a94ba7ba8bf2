/*
 * Listens on a TCP port and hands each accepted socket to an XmlRpcServerConnection, whose
 * getMethod signal asks back here for the object and slot behind a method name. The constructors
 * lead to init(), which starts listening at once; methods can be registered before or after that,
 * as names are looked up on request. The object and slot tables share their keys and must be
 * changed together.
 */
#include "xmlrpcserver.h"

#include "virelonetworksettingsv1/virelonetworksettingsv1.h"
#include "xmlrpcv1/xmlrpcfault.h"
#include "xmlrpcserverconnection.h"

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

XmlRpcServer::XmlRpcServer(const QHostAddress &address, quint16 port, QList<QHostAddress> *allowed, QObject *parent)
    : QObject(parent), allowedAddresses(allowed)
{
    init(address, port);
}

XmlRpcServer::~XmlRpcServer()
{
    tcpServer.close();
}

// A failed listen is only logged and the constructor still completes, so callers need
// isListening() to know. Port 0 lets the system choose a free port, which serverPort() then
// reports.
void XmlRpcServer::init(const QHostAddress &address, quint16 port)
{
    // Slots answer with a fault by returning one; its type must be known by name.
    qRegisterMetaType<XmlRpcFault>("XmlRpcFault");
    const int maxConnections = VireloNetworkSettingsV1::value(QStringLiteral("xmlrpc/maxConnections"), 64).toInt();
    // Bounds the connections waiting to be picked up; newConnection() limits the open ones itself.
    tcpServer.setMaxPendingConnections(qMax(1, maxConnections));
    connect(&tcpServer, &QTcpServer::newConnection, this, &XmlRpcServer::newConnection);
    if (!tcpServer.listen(address, port))
        qWarning() << "XML-RPC server cannot listen on" << address.toString() << port << ":" << tcpServer.errorString();
}

// Registering a name again replaces its object and slot. The slot's text is copied, so the
// caller's string need not outlive the call.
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

// Answers through its two pointers, so the signal must reach it by a direct call. The slot text
// points into methodSlots and holds until the name is registered again or removed.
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

// Needs a non-null list; the caller tests that first and skips this check for an empty one too.
bool XmlRpcServer::isAllowed(const QHostAddress &peer) const
{
    // A listener on every address sees IPv4 peers as IPv4-mapped IPv6 addresses.
    for (const QHostAddress &address : qAsConst(*allowedAddresses))
        if (address.isEqual(peer, QHostAddress::TolerantConversion))
            return true;
    return false;
}

void XmlRpcServer::newConnection()
{
    const int maxConnections = qMax(1, VireloNetworkSettingsV1::value(QStringLiteral("xmlrpc/maxConnections"), 64).toInt());
    // One signal may stand for several waiting sockets, so the queue is emptied.
    while (QTcpSocket *socket = tcpServer.nextPendingConnection()) {
        if (allowedAddresses && !allowedAddresses->isEmpty() && !isAllowed(socket->peerAddress())) {
            qWarning() << "Rejected connection attempt from" << socket->peerAddress().toString();
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Counted anew for each socket: at a limit of 64 with 63 open, the first is taken and the
        // second refused.
        if (findChildren<XmlRpcServerConnection *>(QString(), Qt::FindDirectChildrenOnly).size() >= maxConnections) {
            qWarning() << "XML-RPC server busy: connection from" << socket->peerAddress().toString() << "closed";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto *connection = new XmlRpcServerConnection(socket, this);
        connect(connection, &XmlRpcServerConnection::getMethod, this, &XmlRpcServer::getMethod);
    }
}
