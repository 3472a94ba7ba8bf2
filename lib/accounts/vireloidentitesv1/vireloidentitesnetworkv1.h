#ifndef VIRELOIDENTITESNETWORKV1_H
#define VIRELOIDENTITESNETWORKV1_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QScopedPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class QAuthenticator;
class QNetworkReply;
class QTemporaryDir;
class VireloDownloadProgressBar;
class VireloNetworkAccessManagerV1;
class XmlRpcClient;

// The network side of the identity record: downloads the signed-in user's activity report
// from the product server ("export_logs.php") and sends identity updates to the sign-on
// service ("virelo.sso.updateLogin" on "login.php").
//
// The report is kept in a private temporary folder of this process under the name the
// server gives (its last path component only) and is handed on only when it is a PDF
// document. The product server's authentication challenge, and only its own, is answered
// with the sign-on credentials, once per download; they never appear in the address.
class VireloIdentitesNetworkV1 : public QObject
{
    Q_OBJECT
public:
    explicit VireloIdentitesNetworkV1(QObject *parent = nullptr);
    ~VireloIdentitesNetworkV1() override;

    // The name a report is saved under when the server names none (or an unusable one).
    static QString vroDefaultReportName();
    // The report's file name from a raw "Content-Disposition" value: the "filename"
    // parameter, percent-decoded, as UTF-8 up to the first zero byte, reduced to its last
    // path component; the default name when that leaves nothing, "." or "..".
    static QString vroReportFileName(const QByteArray &contentDisposition);

signals:
    // An identity result for the record, read like a sign-on reply.
    void signalServerReturnIdentite(QVariant &result, QNetworkReply *reply);
    // The message of an identity update reply.
    void signalServerMessageAvailable(QString message);
    // The activity report could not be saved or is no PDF document; carries the message.
    void signalErrorPDFDownload(QString message);
    // The activity report is saved; carries its path.
    void signalPDFDownloaded(QString path);

public slots:
    // Moves the update client to the school server when a school login signs in.
    void slotSSOStatusChanged(int status);
    void rpcLoaded(QVariant &result, QNetworkReply *reply);
    // A failed update ends silently.
    void rpcFault(int code, QString message);
    // Passes the reply's "Message" on.
    void rpcUpdated(QVariant &result, QNetworkReply *reply);
    // Sends the update map.
    void vroUpdateIdentitie(QVariantMap identity);
    // Starts the activity-report download.
    void slotGetMyLogsAsPDF();
    // Saves the downloaded report.
    void slotLogsPDFDownloaded();

private:
    void answerReportChallenge(QNetworkReply *reply, QAuthenticator *authenticator);
    QString reportFolder();

    XmlRpcClient *m_client = nullptr;
    QPointer<VireloNetworkAccessManagerV1> m_manager;
    QPointer<VireloDownloadProgressBar> m_progressBar;
    QList<QPointer<VireloDownloadProgressBar>> m_progressBars;
    QScopedPointer<QTemporaryDir> m_reportFolder;
};

#endif // VIRELOIDENTITESNETWORKV1_H
