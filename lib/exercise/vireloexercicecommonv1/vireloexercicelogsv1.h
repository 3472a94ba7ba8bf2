#ifndef VIRELOEXERCICELOGSV1_H
#define VIRELOEXERCICELOGSV1_H

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

class QHostAddress;
class QNetworkReply;
class XmlRpcClient;

// The log sender of an exercise log record: adds a description of the application and of
// the computer to a log struct and sends it with "virelo.logs.push" to the product server's
// "index.php" (the "network/productServer" base). Fire and forget: nothing waits for the
// answer and nothing is retried, but a push that fails is written to the program's log.
class VireloExerciceLogsV1 : public QObject
{
    Q_OBJECT
public:
    // Builds the XML-RPC client on the product server's endpoint, read now.
    explicit VireloExerciceLogsV1(QObject *parent = nullptr);
    ~VireloExerciceLogsV1() override;

    // The address the pushes go to.
    QUrl vroEndpoint() const;
    // How many pushes have not been answered yet.
    int vroPendingPushes() const { return m_pending; }
    // Called by the record going away in place of deleting the sender: goes at once when no
    // push is on its way, otherwise once the last one is answered or has failed (bounded by
    // the transfer time-out); meanwhile it is kept by the network access manager.
    void vroReleaseWhenDone();

    // The local IPv4 address text of this computer's interface listing, see below.
    static QString vroLocalIpv4();
    // The address text that a listing of addresses gives: the last IPv4 entry decides, and
    // a loopback ("127.0…") or "0…" address there gives the empty text.
    static QString vroLocalIpv4(const QList<QHostAddress> &addresses);

public slots:
    // Adds "application_os", "application_name", "application_version",
    // "application_ip_locale", "application_hostname" and "application_code", and sends.
    void vroLogsPush(QVariantMap map);
    // The service's answer: nothing more to do than to note it.
    void rpcPushLogs(QVariant &result, QNetworkReply *reply);
    // A transport failure or a fault of the service: written to the log (without
    // credentials); the logs are not kept.
    void rpcFault(int code, QString text);

private:
    void pushEnded();

    QUrl m_endpoint;
    XmlRpcClient *m_client = nullptr;
    int m_pending = 0;
    bool m_released = false;
};

#endif // VIRELOEXERCICELOGSV1_H
