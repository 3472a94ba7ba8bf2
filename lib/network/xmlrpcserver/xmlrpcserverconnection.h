#ifndef XMLRPCSERVERCONNECTION_H
#define XMLRPCSERVERCONNECTION_H

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

class QHttpRequestHeader;
class QTcpSocket;
class QTimer;

// One connection of the XML-RPC server: reads one HTTP POST, invokes the bound slot and
// writes the result or fault document, then closes.
class XmlRpcServerConnection : public QObject
{
    Q_OBJECT
public:
    XmlRpcServerConnection(QTcpSocket *connection, QObject *parent = nullptr);
    ~XmlRpcServerConnection() override;

    // Whether the request header is complete and the connection was given one of the
    // server's slots.
    bool holdsSlot() const { return m_slotHeld; }
    // Since when the connection holds its slot (ms since the epoch).
    qint64 slotSince() const { return m_slotTakenAt; }
    // Whether the header has not arrived whole yet (and the connection is open).
    bool isWaitingForHeader() const { return !m_requestHeader && !m_answered; }
    // Whether the connection was closed (it goes with the event loop).
    bool isClosed() const { return m_closed; }
    // Closes the connection without an answer.
    void drop() { close(); }

signals:
    void getMethod(QString method, QObject **responseObject, const char **responseSlot);
    // Asked once the header is complete; *granted says whether a slot is free for it.
    void slotWanted(XmlRpcServerConnection *connection, bool *granted);

private slots:
    void readFromSocket();

private:
    void dispatchCall(const QString &body);
    bool invokeSlot(QObject *receiver, const char *slot, const QVariantList &args, QVariant *result);
    static QByteArray findReturnType(const QMetaObject *meta, const char *slot, const QList<QByteArray> &argTypes);
    void writeAnswer(const QString &document);
    void close();

    QTcpSocket *m_socket = nullptr;
    QString headerText;
    QHttpRequestHeader *m_requestHeader = nullptr;
    QTimer *m_timeout = nullptr;
    QElapsedTimer m_sinceAccepted;
    qint64 m_headerBytes = 0;
    qint64 m_slotTakenAt = 0;
    bool m_answered = false;
    bool m_slotHeld = false;
    bool m_closed = false;
};

#endif // XMLRPCSERVERCONNECTION_H
