#ifndef XMLRPCCLIENT_H
#define XMLRPCCLIENT_H

#include <QList>
#include <QMap>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslError>
#include <QString>
#include <QUrl>
#include <QVariantList>

class QNetworkReply;
class QWidget;
class VireloDownloadProgressBar;
class VireloNetworkAccessManagerV1;
class XmlRpcObject;

// Sends XML-RPC calls to one endpoint over HTTP(S) POST through the process's network
// access manager and hands each result or fault to the receiver slot named by the caller.
// While the user is signed in, a call to one of the platform's service hosts (the hosts of the
// web administration and file service addresses, internet and school, of the product
// server and of the three document services) carries the sign-on
// login and password in its address; a call to any other host carries none.
// Transport failures (refused connection, time-out, HTTP errors, a reply larger than
// "network/maxReplyBytes") reach the fault slot as -32300 with the network error text,
// from which any credentials are masked.
class XmlRpcClient : public QObject
{
    Q_OBJECT
public:
    explicit XmlRpcClient(QObject *parent = nullptr);
    XmlRpcClient(const QUrl &url, QObject *parent = nullptr);
    XmlRpcClient(const QUrl &url, const QString &userAgent, QObject *parent = nullptr);
    ~XmlRpcClient() override;

    // Replaces the endpoint when the address is valid; an invalid one changes nothing.
    void setUrl(const QUrl &url);
    // User-Agent "<extra> <name>/<version> vroxmlrpc/0.2dovrik1" (no extra: the base alone).
    void setUserAgent(const QString &extra);
    void setSslConfiguration(const QSslConfiguration &configuration);
    QSslConfiguration sslConfiguration() const;
    // Opens a progress bar (following upload or download) for every following call; a null
    // parent keeps the previous one.
    void setProgressBar(bool show, bool upload, QWidget *parent);
    // Posts one call; the result slot gets (QVariant&, QNetworkReply*), the fault slot
    // (int, const QString &[, QNetworkReply*]). Slots are given as SLOT() texts.
    QNetworkReply *call(const QString &method, const QVariantList &args, QObject *responseObject,
                        const char *responseSlot, QObject *faultObject, const char *faultSlot);

signals:
    void sslErrors(QNetworkReply *reply, QList<QSslError> errors);

public slots:
    // Handles the client's own finished replies; every other reply is left alone.
    void replyFinished(QNetworkReply *reply);

private:
    void init();
    // The program's shared network access manager, taken at the first call.
    VireloNetworkAccessManagerV1 *networkManager();

    QPointer<VireloNetworkAccessManagerV1> manager;
    bool managerTaken = false;
    QNetworkRequest request;
    QMap<QNetworkReply *, XmlRpcObject *> pendingCalls;
    QString baseUserAgent;
    QList<QNetworkReply *> repliesWithBar;
    QPointer<VireloDownloadProgressBar> progressBar;
    // The bar of each reply, so that each finished reply closes its own bar.
    QMap<QNetworkReply *, QPointer<VireloDownloadProgressBar>> m_barOfReply;
    QPointer<QWidget> progressBarParent;
    bool showProgressBar = false;
    bool uploadProgress = false;
};

#endif // XMLRPCCLIENT_H
