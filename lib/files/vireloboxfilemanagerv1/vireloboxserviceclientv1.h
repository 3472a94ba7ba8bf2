#ifndef VIRELOBOXSERVICECLIENTV1_H
#define VIRELOBOXSERVICECLIENTV1_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class QNetworkReply;
class QWidget;
class XmlRpcClient;

// One file of a "virelo.files.getFile" answer: the status was "200", and the name is the
// last component of the name the service gave (empty when that is no file name).
struct VireloBoxDownloadV1 {
    bool ok = false;
    QString name;
    QByteArray content;
};

// One picture of a "virelo.files.getThumbnails" answer, named by the last component of the
// name the service gave.
struct VireloBoxThumbnailV1 {
    QString name;
    QByteArray picture;
};

// The online boxes' file service, without any window: the listing of the personal or
// shared box, the download of a file, the thumbnails of files and the upload of a file, each
// call carrying the program's name, and what their answers hold. Every call goes to the
// service's "index.php"; a school login moves it to the school server.
class VireloBoxServiceClientV1 : public QObject
{
    Q_OBJECT
public:
    explicit VireloBoxServiceClientV1(QObject *parent = nullptr);

    // Moves the calls to the school server's file service.
    void useSchoolServer();
    // As XmlRpcClient::setProgressBar, for the following calls.
    void setProgressBar(bool show, bool upload, QWidget *parent);

    // "virelo.files.getList" (personal) or "virelo.files.getSharedList" (shared); answered by
    // listingAnswered.
    QNetworkReply *requestListing(const QString &method);
    // "virelo.files.getFile"; answered by fileAnswered.
    QNetworkReply *requestFile(const QString &name, const QString &group);
    // "virelo.files.getThumbnails" of personal names and of shared "name:group" pairs;
    // answered by thumbnailsAnswered.
    QNetworkReply *requestThumbnails(const QStringList &personal, const QStringList &shared);
    // "virelo.files.setFile" of the content under that name (and group); answered by
    // uploadAnswered or uploadFailed.
    QNetworkReply *upload(const QString &fileName, const QString &group, const QByteArray &content);

    static QString listingFromReply(const QVariant &result);
    static VireloBoxDownloadV1 downloadFromReply(const QVariant &result);
    // The pictures of a "200" answer (none otherwise); unnamed ones are left out.
    static QList<VireloBoxThumbnailV1> thumbnailsFromReply(const QVariant &result, bool *ok = nullptr);
    // Whether the upload was kept: an answer with a status other than "200" kept nothing;
    // message gets the service's reason.
    static bool uploadKeptFromReply(const QVariant &result, QString *message = nullptr);
    // The last component of a name a server gave, or nothing when that is no file name.
    static QString lastComponent(const QString &name);

signals:
    void listingAnswered(QVariant &result, QNetworkReply *reply);
    void fileAnswered(QVariant &result, QNetworkReply *reply);
    void thumbnailsAnswered(QVariant &result, QNetworkReply *reply);
    void uploadAnswered(QVariant &result, QNetworkReply *reply);
    // A listing, download or thumbnails call failed (the XML-RPC fault code).
    void failed(int code, QString message);
    void uploadFailed(int code, QString message);

private slots:
    void rpcListing(QVariant &result, QNetworkReply *reply);
    void rpcFile(QVariant &result, QNetworkReply *reply);
    void rpcThumbnails(QVariant &result, QNetworkReply *reply);
    void rpcUpload(QVariant &result, QNetworkReply *reply);
    void rpcFault(int code, QString message);
    void rpcUploadFault(int code, QString message);

private:
    QNetworkReply *call(const QString &method, const QVariantMap &request, const char *answerSlot,
                        const char *faultSlot);
    XmlRpcClient *m_client = nullptr;
};

#endif // VIRELOBOXSERVICECLIENTV1_H
