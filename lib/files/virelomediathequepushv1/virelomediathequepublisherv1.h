#ifndef VIRELOMEDIATHEQUEPUBLISHERV1_H
#define VIRELOMEDIATHEQUEPUBLISHERV1_H

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

#include "virelomediathequecommonv1/virelomediathequecommonv1.h"

class QNetworkReply;
class XmlRpcClient;

// A document service's answer to an upload, a metadata update or a moderation: its texts as
// sent, and what they mean (1 accepted, a "2xx" status; -1 refused, "4xx" or "5xx"; 0
// anything else).
struct VireloMediathequeAnswerV1 {
    QString status;
    QString sendOk;
    QString message;
    int code = 0;
};
Q_DECLARE_METATYPE(VireloMediathequeAnswerV1)

// What a package upload carries besides the package itself.
struct VireloMediathequeUploadV1 {
    QString title;
    QString description;
    QString documentType;
    QString keywords;
    // The resource replaced; empty for a new one.
    QString presetUri;
    QString fileName;
    QString mimeType;
    QString md5;
    QString contentBase64;
};

// The publishing protocol of the platform's document services, without any window: asks
// for a resource identifier, sends packages, metadata and moderation decisions to the
// service's upload endpoint, and tells what came back. Identifiers that are no service
// identifier are refused here, so that no caller ever publishes under one.
class VireloMediathequePublisherV1 : public QObject
{
    Q_OBJECT
public:
    explicit VireloMediathequePublisherV1(QObject *parent = nullptr);

    enumMediathequeOrData service() const { return m_service; }
    // Points the calls at the service's upload endpoint ("<base>Xupload.php").
    void setService(enumMediathequeOrData service);
    QString serviceBase() const;
    QString serviceHost() const;
    // The package extension of the service's resources ("vro", "vrb", "vrf").
    QString serviceExtension() const;

    // "vro.getNewURI"; answered by identifierAnswered.
    void requestNewIdentifier();
    // "vro.setFile" for a new resource, "vro.updateFile" for the preset one.
    void sendUpload(const VireloMediathequeUploadV1 &upload);
    // "vro.updateFileLOM": the record alone of a published resource.
    void sendRecordUpdate(const QString &documentType, const QString &uri, const QByteArray &recordXml);
    void sendModerationAccept(const QString &uri, const QByteArray &recordXml);
    void sendModerationDeny(const QString &uri, const QString &motif);
    // Any call of the upload family; answered by answered or failed.
    void send(const QString &method, const QVariantMap &arguments);
    // Closes the upload progress bar (the next calls open none).
    void stopProgress();

    // A resource identifier as the document services give them: digits only, at most
    // twenty, not all zeros ("0" is the services' "no identifier").
    static bool isServiceIdentifier(const QString &identifier);
    // The identifier of an identifier request's reply, or nothing when it is none.
    static QString identifierFromReply(const QVariant &reply);
    static VireloMediathequeAnswerV1 answerFromReply(const QVariant &reply);

signals:
    // The identifier the service gave (trimmed), or an empty text when it gave none.
    void identifierAnswered(const QString &identifier);
    void answered(const VireloMediathequeAnswerV1 &answer);
    // The service could not be reached or refused the call (the XML-RPC fault code).
    void failed(int code, const QString &message);

private slots:
    void rpcGetNewURI(QVariant &reply, QNetworkReply *networkReply);
    void rpcAnswer(QVariant &reply, QNetworkReply *networkReply);
    void rpcFault(int code, const QString &message);

private:
    XmlRpcClient *m_client = nullptr;
    enumMediathequeOrData m_service = vroMediatheque;
};

#endif // VIRELOMEDIATHEQUEPUBLISHERV1_H
