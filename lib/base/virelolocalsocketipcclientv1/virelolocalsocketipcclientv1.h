#ifndef VIRELOLOCALSOCKETIPCCLIENTV1_H
#define VIRELOLOCALSOCKETIPCCLIENTV1_H

#include <QLocalSocket>
#include <QObject>
#include <QPair>
#include <QQueue>
#include <QString>
#include <QStringList>

class QTimer;

// Sends enciphered text messages to the named local servers of the platform's other
// programs of the same user, one connection per message. Sends never wait: messages are
// queued and delivered in order; a server that is not there loses its message.
class VireloLocalSocketIpcClientV1 : public QObject
{
    Q_OBJECT
public:
    // The server list starts with the given name.
    VireloLocalSocketIpcClientV1(QString remoteServername, QObject *parent = nullptr);
    // Drops the connection under way and every queued message.
    ~VireloLocalSocketIpcClientV1() override;

    // Appends a server name; false when it is listed already.
    bool addServer(QString serverName);
    // Removes a server name; false when it was not listed.
    bool removeServer(QString serverName);
    // The listed server names, in insertion order.
    QStringList servers() const { return m_servers; }
    // Messages queued or being delivered.
    int pendingMessages() const;

    // How long a server may take to accept the connection before its message is dropped.
    static const int connectTimeoutMs = 1000;

public slots:
    // Sends the message to one listed server; a name that is not listed is ignored.
    void vroSlotSendMessageToServer(QString message, QString serverName);
    // Sends the message to every listed server, in list order.
    void vroSlotSendMessageToServers(QString message);
    // Writes the pending message on the connection just made.
    void vroSlotSocketConnected();
    // The server list becomes exactly the given name.
    void vroSlotChangeRemoteServer(QString serverName);
    void vroSlotSocketDisconnected();
    void vroSlotSocketReadReady();
    void vroSlotSocketError(QLocalSocket::LocalSocketError error);

private slots:
    void processQueue();
    void finishCurrent();

private:
    void scheduleNext();

    QLocalSocket *m_socket = nullptr;
    QTimer *m_timeout = nullptr;
    QString m_message;
    QString m_current;
    bool m_busy = false;
    bool m_scheduled = false;
    QStringList m_servers;
    QQueue<QPair<QString, QString>> m_queue; // message, server name
};

#endif // VIRELOLOCALSOCKETIPCCLIENTV1_H
