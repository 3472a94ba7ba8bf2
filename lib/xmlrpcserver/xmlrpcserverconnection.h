#ifndef XMLRPCSERVERCONNECTION_H
#define XMLRPCSERVERCONNECTION_H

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

signals:
    void getMethod(QString method, QObject **responseObject, const char **responseSlot);

private slots:
    void readFromSocket();

private:
    void dispatchCall(const QString &body);
    bool invokeSlot(QObject *receiver, const char *slot, const QVariantList &args, QVariant *result);
    static QByteArray findReturnType(const QMetaObject *meta, const char *slot, const QList<QByteArray> &argTypes);
    void writeAnswer(const QString &document);
    void close();

    QTcpSocket *socket = nullptr;
    QString headerText;
    QHttpRequestHeader *requestHeader = nullptr;
    QTimer *timeout = nullptr;
    qint64 headerBytes = 0;
    bool answered = false;
};

#endif // XMLRPCSERVERCONNECTION_H
