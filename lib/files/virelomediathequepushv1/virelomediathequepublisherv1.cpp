/*
 * Speaks XML-RPC to one document service at a time through a single client object and turns its
 * replies into signals. setService comes before the first call, because it alone gives the client
 * its address. The sending methods each fill a map and pass it to send, while the identifier
 * request calls the client directly. Replies come back later in the private slots, where static
 * functions reduce them to a checked identifier or a status code before a signal carries them on.
 */
#include "virelomediathequepublisherv1.h"

#include "virelonetworksettingsv1/virelonetworksettingsv1.h"
#include "xmlrpcclient/xmlrpcclient.h"
#include "xmlrpcv1/xmlrpctext.h"

#include <QUrl>

namespace {

// The longest resource identifier taken from a document service: twenty digits hold every
// 64-bit number.
const int maxIdentifierDigits = 20;

} // namespace

VireloMediathequePublisherV1::VireloMediathequePublisherV1(QObject *parent)
    : QObject(parent)
    , m_client(new XmlRpcClient(this))
{
    // Qt must know the type by name before a queued connection can carry it as a signal argument.
    qRegisterMetaType<VireloMediathequeAnswerV1>("VireloMediathequeAnswerV1");
}

// The media library has no return of its own in the switch: it breaks out and shares the final
// return, which also serves as the fallback.
QString VireloMediathequePublisherV1::serviceBase() const
{
    switch (m_service) {
    case vroData:
        return VireloNetworkSettingsV1::dataUpload();
    case vroFichiers:
        return VireloNetworkSettingsV1::fichiersUpload();
    case vroMediatheque:
        break;
    }
    return VireloNetworkSettingsV1::mediathequeUpload();
}

QString VireloMediathequePublisherV1::serviceHost() const
{
    // Parsing the base keeps only the host, without scheme, port or path; a base without a host
    // gives an empty text.
    return QUrl(serviceBase()).host();
}

QString VireloMediathequePublisherV1::serviceExtension() const
{
    switch (m_service) {
    case vroData:
        return QStringLiteral("vrb");
    case vroFichiers:
        return QStringLiteral("vrf");
    case vroMediatheque:
        break;
    }
    return QStringLiteral("vro");
}

void VireloMediathequePublisherV1::setService(enumMediathequeOrData service)
{
    m_service = service;
    // The script name is glued straight onto the base with no separator, so the base has to end
    // with its slash.
    m_client->setUrl(QUrl(serviceBase() + QStringLiteral("Xupload.php")));
}

// "1234" and "0042" pass; an empty text, "000", "12a" and a run of 21 digits do not. The length is
// tested first, so a huge text is turned away without being scanned.
bool VireloMediathequePublisherV1::isServiceIdentifier(const QString &identifier)
{
    if (identifier.isEmpty() || identifier.size() > maxIdentifierDigits)
        return false;
    bool nonZero = false;
    for (const QChar c : identifier) {
        // The comparison admits only the ASCII digits; QChar::isDigit would also accept the
        // decimal digits of other scripts.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        nonZero = nonZero || c != QLatin1Char('0');
    }
    return nonZero;
}

QString VireloMediathequePublisherV1::identifierFromReply(const QVariant &reply)
{
    // A reply that is not a map converts to an empty one, so nothing fails here and the check
    // below decides. Trimming comes before that check, so "1234" followed by a line break is still
    // accepted.
    const QString identifier = vroXmlRpcText(reply.toMap().value(QStringLiteral("URI"))).trimmed();
    // A resource is published only under an identifier the service gave: a number of a few
    // digits. Anything else (a path, a text of a million digits) would go into the module's
    // metadata and its address as it stands.
    return isServiceIdentifier(identifier) ? identifier : QString();
}

VireloMediathequeAnswerV1 VireloMediathequePublisherV1::answerFromReply(const QVariant &reply)
{
    const QVariantMap answer = reply.toMap();
    VireloMediathequeAnswerV1 read;
    read.status = vroXmlRpcText(answer.value(QStringLiteral("status")));
    read.sendOk = vroXmlRpcText(answer.value(QStringLiteral("SendOK")));
    read.message = vroXmlRpcText(answer.value(QStringLiteral("Message")));
    // Only the first character counts: "200" gives 1, "404" and "503" give -1, while "302" or an
    // empty status keeps the struct's default of 0.
    if (read.status.startsWith(QLatin1Char('2')))
        read.code = 1;
    else if (read.status.startsWith(QLatin1Char('4')) || read.status.startsWith(QLatin1Char('5')))
        read.code = -1;
    return read;
}

void VireloMediathequePublisherV1::requestNewIdentifier()
{
    // This call has its own reply slot, since its answer is an identifier and not a status. It
    // bypasses send, so it does not ask for the progress bar.
    m_client->call(QStringLiteral("vro.getNewURI"), QVariantList() << QString(), this,
                   SLOT(rpcGetNewURI(QVariant &, QNetworkReply *)), this, SLOT(rpcFault(int, const QString &)));
}

void VireloMediathequePublisherV1::sendUpload(const VireloMediathequeUploadV1 &upload)
{
    QVariantMap fields;
    fields.insert(QStringLiteral("DOCUMENT_TITRE"), upload.title);
    fields.insert(QStringLiteral("DOCUMENT_DESCRIPTIF"), upload.description);
    fields.insert(QStringLiteral("document_type"), upload.documentType);
    fields.insert(QStringLiteral("DOCUMENT_KEYWORD"), upload.keywords);
    fields.insert(QStringLiteral("LIST_MATIERES"), QStringLiteral("test"));
    fields.insert(QStringLiteral("LIST_NIVEAUX"), QStringLiteral("test"));
    fields.insert(QStringLiteral("LIST_COMPETENCES"), QStringLiteral("test"));
    // The preset identifier decides twice, here and in the method name below, and both must agree:
    // with "1234" the field is added and vro.updateFile is called, with an empty text the field is
    // absent and vro.setFile is called.
    if (!upload.presetUri.isEmpty())
        fields.insert(QStringLiteral("DOCUMENT_URI"), upload.presetUri);
    fields.insert(QStringLiteral("DOCUMENT_FICHIER_NOM"), upload.fileName);
    fields.insert(QStringLiteral("DOCUMENT_MIME"), upload.mimeType);
    fields.insert(QStringLiteral("DOCUMENT_MD5"), upload.md5);
    fields.insert(QStringLiteral("DOCUMENT_FICHIER_CONTENT"), upload.contentBase64);
    send(upload.presetUri.isEmpty() ? QStringLiteral("vro.setFile") : QStringLiteral("vro.updateFile"), fields);
}

void VireloMediathequePublisherV1::sendRecordUpdate(const QString &documentType, const QString &uri,
                                                   const QByteArray &recordXml)
{
    QVariantMap update;
    update.insert(QStringLiteral("document_type"), documentType);
    update.insert(QStringLiteral("LIST_MATIERES"), QStringLiteral("test"));
    update.insert(QStringLiteral("LIST_NIVEAUX"), QStringLiteral("test"));
    update.insert(QStringLiteral("LIST_COMPETENCES"), QStringLiteral("test"));
    update.insert(QStringLiteral("DOCUMENT_URI"), uri);
    // Base64 output is pure ASCII, so the conversion from Latin-1 loses nothing, whatever the
    // encoding of the record.
    update.insert(QStringLiteral("LOM_FICHIER_CONTENT"), QString::fromLatin1(recordXml.toBase64()));
    send(QStringLiteral("vro.updateFileLOM"), update);
}

void VireloMediathequePublisherV1::sendModerationAccept(const QString &uri, const QByteArray &recordXml)
{
    QVariantMap accept;
    accept.insert(QStringLiteral("DOCUMENT_URI"), uri);
    accept.insert(QStringLiteral("LOM_FICHIER_CONTENT"), QString::fromLatin1(recordXml.toBase64()));
    send(QStringLiteral("vro.moderationAccept"), accept);
}

void VireloMediathequePublisherV1::sendModerationDeny(const QString &uri, const QString &motif)
{
    QVariantMap deny;
    deny.insert(QStringLiteral("DOCUMENT_URI"), uri);
    deny.insert(QStringLiteral("MODERATION_MOTIF"), motif);
    send(QStringLiteral("vro.moderationDeny"), deny);
}

void VireloMediathequePublisherV1::send(const QString &method, const QVariantMap &arguments)
{
    m_client->setProgressBar(true, true, nullptr);
    // The map becomes the single element of the parameter list, so the service receives one
    // structure and not a list of separate values.
    m_client->call(method, QVariantList() << arguments, this, SLOT(rpcAnswer(QVariant &, QNetworkReply *)), this,
                   SLOT(rpcFault(int, const QString &)));
}

void VireloMediathequePublisherV1::stopProgress()
{
    m_client->setProgressBar(false, true, nullptr);
}

void VireloMediathequePublisherV1::rpcGetNewURI(QVariant &reply, QNetworkReply *)
{
    // The signal goes out even when the identifier was refused, with an empty text, so the
    // receiver must test for that to end its wait.
    emit identifierAnswered(identifierFromReply(reply));
}

void VireloMediathequePublisherV1::rpcAnswer(QVariant &reply, QNetworkReply *)
{
    emit answered(answerFromReply(reply));
}

// Faults of the identifier request and of the send family both end here, so the signal does not
// tell which call failed.
void VireloMediathequePublisherV1::rpcFault(int code, const QString &message)
{
    emit failed(code, message);
}
