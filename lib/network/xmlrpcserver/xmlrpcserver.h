#ifndef XMLRPCSERVER_H
#define XMLRPCSERVER_H

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>

// Answers XML-RPC calls over HTTP on a TCP port: method names are bound to a receiver object
// and one of its slots; each connection carries one POST, whose call is decoded, handed to the
// bound slot, and answered with its result or a fault before the connection closes.
//
// Safe by default: the port-only constructor listens on the loopback address, requests are
// bounded (header "xmlrpc/maxHeaderBytes", 16 KiB; body "xmlrpc/maxRequestBytes", 8 MiB;
// "xmlrpc/headerTimeout" ms for the header to arrive whole, 5000; "xmlrpc/requestTimeout" ms
// for the whole request, 30000), and a request that breaks them, or whose header is
// unusable, gets its connection closed.
//
// Slots: a connection holds one of the "xmlrpc/maxConnections" slots (64) only once its
// header is complete; until then it is one of at most "xmlrpc/maxPendingConnections" (256)
// waiting connections, the oldest of which is dropped when a new one comes and none is free.
// When every slot is taken, a new request takes the slot held the longest, once that one has
// held it longer than the header time; otherwise the new request's connection is closed.
class XmlRpcServerConnection;

class XmlRpcServer : public QObject
{
    Q_OBJECT
public:
    XmlRpcServer(const QHostAddress &address, quint16 port, QObject *parent = nullptr);
    // Listens on the loopback address.
    XmlRpcServer(quint16 port, QObject *parent = nullptr);
    // Only the listed peers are accepted when the list is set and not empty; the list
    // belongs to the caller and must outlive the server.
    XmlRpcServer(const QHostAddress &address, quint16 port, QList<QHostAddress> *allowedAddresses,
                 QObject *parent = nullptr);
    ~XmlRpcServer() override;

    // Binds (or rebinds) a method name to a receiver and a slot name (plain member name).
    void registerMethod(QString method, QObject *responseObject, const char *responseSlot);
    void unregisterMethod(QString method);
    // The address and port the listener is bound to.
    QHostAddress serverAddress() const;
    quint16 serverPort() const;
    bool isListening() const;

public slots:
    // The receiver and slot bound to a method, or null into both.
    void getMethod(QString method, QObject **responseObject, const char **responseSlot);
    void newConnection();
    void giveSlot(XmlRpcServerConnection *connection, bool *granted);

private:
    void init(const QHostAddress &address, quint16 port);
    bool isAllowed(const QHostAddress &peer) const;

    QTcpServer tcpServer;
    QHash<QString, QObject *> methodObjects;
    QHash<QString, QByteArray> methodSlots;
    QList<QHostAddress> *allowedAddresses = nullptr;
    // Connections in the order they came, still without a complete header.
    QList<QPointer<XmlRpcServerConnection>> m_waiting;
};

#endif // XMLRPCSERVER_H
