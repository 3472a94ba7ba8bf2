#ifndef XMLRPCSERVER_H
#define XMLRPCSERVER_H

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

// Answers XML-RPC calls over HTTP on a TCP port: method names are bound to a receiver object
// and one of its slots; each connection carries one POST, whose call is decoded, handed to the
// bound slot, and answered with its result or a fault before the connection closes.
//
// Safe by default: the port-only constructor listens on the loopback address, requests are
// bounded (header "xmlrpc/maxHeaderBytes", 16 KiB; body "xmlrpc/maxRequestBytes", 8 MiB;
// "xmlrpc/maxConnections" at once, 64; "xmlrpc/requestTimeout" ms to arrive whole, 30000),
// and a request that breaks them, or whose header is unusable, gets its connection closed.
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

private:
    void init(const QHostAddress &address, quint16 port);
    bool isAllowed(const QHostAddress &peer) const;

    QTcpServer tcpServer;
    QHash<QString, QObject *> methodObjects;
    QHash<QString, QByteArray> methodSlots;
    QList<QHostAddress> *allowedAddresses = nullptr;
};

#endif // XMLRPCSERVER_H
