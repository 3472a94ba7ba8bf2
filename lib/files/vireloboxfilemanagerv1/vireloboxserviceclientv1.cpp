/*
 * Turns box operations into XML-RPC calls and decodes their answers. Each request method packs one
 * map and hands it to call(), which names the private slots that take the outcome; those slots
 * re-emit it as signals. The receiver then passes the raw result to the matching static decoder,
 * which needs no object and keeps no state. The one thing the calls share is the XML-RPC client,
 * whose address and progress bar setting apply to them all.
 */
#include "vireloboxserviceclientv1.h"

#include "virelonetworksettingsv1/virelonetworksettingsv1.h"
#include "xmlrpcclient/xmlrpcclient.h"
#include "xmlrpcv1/xmlrpctext.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QUrl>

// "index.php" is appended without a separator, so the configured address must end with its own
// slash. The client is a child of this object and is deleted with it.
VireloBoxServiceClientV1::VireloBoxServiceClientV1(QObject *parent)
    : QObject(parent)
    , m_client(new XmlRpcClient(QUrl(VireloNetworkSettingsV1::webadminFiles() + QStringLiteral("index.php")), this))
{
}

void VireloBoxServiceClientV1::useSchoolServer()
{
    m_client->setUrl(QUrl(VireloNetworkSettingsV1::schoolWebadminFiles() + QStringLiteral("index.php")));
}

void VireloBoxServiceClientV1::setProgressBar(bool show, bool upload, QWidget *parent)
{
    m_client->setProgressBar(show, upload, parent);
}

QNetworkReply *VireloBoxServiceClientV1::call(const QString &method, const QVariantMap &request,
                                              const char *answerSlot, const char *faultSlot)
{
    // The map is wrapped in a list because call() takes the method's parameters as a list: the
    // service receives one structure, not one parameter per key. The slots are SLOT() strings, so
    // a renamed slot or changed signature still compiles and fails only at run time.
    return m_client->call(method, QVariantList { request }, this, answerSlot, this, faultSlot);
}

// Both boxes answer through the same signal, which does not say which box was asked; the returned
// reply lets the caller match the answer to its request.
QNetworkReply *VireloBoxServiceClientV1::requestListing(const QString &method)
{
    const QVariantMap request { { QStringLiteral("appname"), QCoreApplication::applicationName() } };
    return call(method, request, SLOT(rpcListing(QVariant &, QNetworkReply *)), SLOT(rpcFault(int, QString)));
}

QNetworkReply *VireloBoxServiceClientV1::requestFile(const QString &name, const QString &group)
{
    const QVariantMap request { { QStringLiteral("appname"), QCoreApplication::applicationName() },
                                { QStringLiteral("filename"), name },
                                { QStringLiteral("groupe"), group } };
    return call(QStringLiteral("virelo.files.getFile"), request, SLOT(rpcFile(QVariant &, QNetworkReply *)),
                SLOT(rpcFault(int, QString)));
}

QNetworkReply *VireloBoxServiceClientV1::requestThumbnails(const QStringList &personal, const QStringList &shared)
{
    // Each list travels as one string: the names "a" and "b" become "a;b", and an empty list
    // becomes an empty string.
    const QVariantMap request { { QStringLiteral("appname"), QCoreApplication::applicationName() },
                                { QStringLiteral("filelist"), personal.join(QLatin1Char(';')) },
                                { QStringLiteral("fileGrouplist"), shared.join(QLatin1Char(';')) } };
    return call(QStringLiteral("virelo.files.getThumbnails"), request,
                SLOT(rpcThumbnails(QVariant &, QNetworkReply *)), SLOT(rpcFault(int, QString)));
}

// The MD5 is taken over the raw bytes, before the base64 encoding. The whole file is held in
// memory several times: 3 MB of content gives 4 million base64 characters, which take 8 MB as a
// QString.
QNetworkReply *VireloBoxServiceClientV1::upload(const QString &fileName, const QString &group, const QByteArray &content)
{
    const QVariantMap request {
        { QStringLiteral("appname"), QCoreApplication::applicationName() },
        { QStringLiteral("fichier_nom"), fileName },
        { QStringLiteral("groupe_nom"), group },
        { QStringLiteral("fichier_md5"),
          QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex()) },
        { QStringLiteral("fichier_content"), QString::fromLatin1(content.toBase64()) },
    };
    return call(QStringLiteral("virelo.files.setFile"), request, SLOT(rpcUpload(QVariant &, QNetworkReply *)),
                SLOT(rpcUploadFault(int, QString)));
}

QString VireloBoxServiceClientV1::lastComponent(const QString &name)
{
    // Both separators count, whatever the platform. For "C:\box\a.txt" the last one is at 6 and
    // the name starts at 7; with none, -1 + 1 keeps the whole name.
    const int separator = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const QString last = name.mid(separator + 1).trimmed();
    // Trimming comes first, so " .. " is refused like "..". A name ending in a separator leaves
    // nothing and is refused too.
    if (last.isEmpty() || last == QLatin1String(".") || last == QLatin1String(".."))
        return QString();
    return last;
}

QString VireloBoxServiceClientV1::listingFromReply(const QVariant &result)
{
    return vroXmlRpcText(result.toMap().value(QStringLiteral("Listing")));
}

VireloBoxDownloadV1 VireloBoxServiceClientV1::downloadFromReply(const QVariant &result)
{
    const QVariantMap answer = result.toMap();
    VireloBoxDownloadV1 download;
    // A result that is not a map converts to an empty one, so it has no status to match and counts
    // as refused.
    download.ok = vroXmlRpcText(answer.value(QStringLiteral("status"))) == QLatin1String("200");
    if (!download.ok)
        return download;
    // The name can be empty although ok is true, so callers must check both before building a path
    // from it.
    download.name = lastComponent(vroXmlRpcText(answer.value(QStringLiteral("fichier_name"))));
    download.content = QByteArray::fromBase64(answer.value(QStringLiteral("fichier_content")).toByteArray());
    return download;
}

QList<VireloBoxThumbnailV1> VireloBoxServiceClientV1::thumbnailsFromReply(const QVariant &result, bool *ok)
{
    QList<VireloBoxThumbnailV1> found;
    const QVariantMap answer = result.toMap();
    const bool accepted = vroXmlRpcText(answer.value(QStringLiteral("status"))) == QLatin1String("200");
    // Written before the early return, so a caller can tell a refusal from an accepted answer
    // without pictures; both give an empty list.
    if (ok)
        *ok = accepted;
    if (!accepted)
        return found;
    const QVariantList thumbnails = answer.value(QStringLiteral("tabThumb")).toList();
    for (const QVariant &entry : thumbnails) {
        const QVariantMap thumbnail = entry.toMap();
        const QString name = lastComponent(vroXmlRpcText(thumbnail.value(QStringLiteral("name"))));
        // Skipped entries make the list shorter than the answer, so pictures must be matched by
        // name, not by position.
        if (name.isEmpty())
            continue;
        found << VireloBoxThumbnailV1 { name, QByteArray::fromBase64(thumbnail.value(QStringLiteral("thumb")).toByteArray()) };
    }
    return found;
}

bool VireloBoxServiceClientV1::uploadKeptFromReply(const QVariant &result, QString *message)
{
    const QVariantMap answer = result.toMap();
    // Unlike a download, an answer without any status counts as success here. The message is
    // written only on refusal and otherwise keeps the caller's text.
    if (answer.contains(QStringLiteral("status"))
        && vroXmlRpcText(answer.value(QStringLiteral("status"))) != QLatin1String("200")) {
        if (message)
            *message = vroXmlRpcText(answer.value(QStringLiteral("Message")));
        return false;
    }
    return true;
}

// The result is passed on as a non-const reference, which a queued connection cannot carry, so
// receivers must be connected directly.
void VireloBoxServiceClientV1::rpcListing(QVariant &result, QNetworkReply *reply) { emit listingAnswered(result, reply); }
void VireloBoxServiceClientV1::rpcFile(QVariant &result, QNetworkReply *reply) { emit fileAnswered(result, reply); }
void VireloBoxServiceClientV1::rpcThumbnails(QVariant &result, QNetworkReply *reply) { emit thumbnailsAnswered(result, reply); }
void VireloBoxServiceClientV1::rpcUpload(QVariant &result, QNetworkReply *reply) { emit uploadAnswered(result, reply); }
// Faults carry no reply, so a receiver cannot tell from this signal which listing, download or
// thumbnails call failed; uploads have their own signal.
void VireloBoxServiceClientV1::rpcFault(int code, QString message) { emit failed(code, message); }
void VireloBoxServiceClientV1::rpcUploadFault(int code, QString message) { emit uploadFailed(code, message); }
