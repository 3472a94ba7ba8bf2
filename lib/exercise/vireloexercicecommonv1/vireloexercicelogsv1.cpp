/*
 * Sends a log struct to the product server by XML-RPC and looks after its own lifetime until the
 * answers are in. vroLogsPush() counts a push as pending, and the answer and fault slots both end
 * in pushEnded(), which takes it off again. Once released, the sender deletes itself when that
 * count reaches 0.
 */
#include "vireloexercicelogsv1.h"

#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelonetworksettingsv1/virelonetworksettingsv1.h"
#include "xmlrpcclient/xmlrpcclient.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkAddressEntry>
#include <QNetworkInterface>
#include <QUrl>

// The client is built from m_endpoint, so m_endpoint has to stay declared before m_client in the
// class.
VireloExerciceLogsV1::VireloExerciceLogsV1(QObject *parent)
    : QObject(parent)
    , m_endpoint(VireloNetworkSettingsV1::productServer() + QStringLiteral("index.php"))
    , m_client(new XmlRpcClient(m_endpoint, this))
{
}

VireloExerciceLogsV1::~VireloExerciceLogsV1()
{
    delete m_client;
}

QUrl VireloExerciceLogsV1::vroEndpoint() const
{
    return m_endpoint;
}

QString VireloExerciceLogsV1::vroLocalIpv4()
{
    QList<QHostAddress> addresses;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const QList<QNetworkAddressEntry> entries = interface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries)
            addresses << entry.ip();
    }
    return vroLocalIpv4(addresses);
}

QString VireloExerciceLogsV1::vroLocalIpv4(const QList<QHostAddress> &addresses)
{
    QString text;
    for (const QHostAddress &address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            text = address.toString();
        // Runs for other protocols too, where it changes nothing. A loopback entry after a usable
        // address clears it, while a usable address after loopback is kept.
        if (text.startsWith(QLatin1String("127.0")) || text.startsWith(QLatin1Char('0')))
            text.clear();
    }
    return text;
}

void VireloExerciceLogsV1::vroLogsPush(QVariantMap map)
{
    const QString name = QCoreApplication::applicationName();
    // These entries replace entries of the same name in the caller's map.
    map.insert(QStringLiteral("application_os"), QStringLiteral("linux"));
    map.insert(QStringLiteral("application_name"), name);
    map.insert(QStringLiteral("application_version"), QCoreApplication::applicationVersion());
    map.insert(QStringLiteral("application_ip_locale"), vroLocalIpv4());
    map.insert(QStringLiteral("application_hostname"), QHostInfo::localHostName());
    map.insert(QStringLiteral("application_code"), name);

    // Counted before the call, so that an answer slot run from within it would already find the
    // push.
    ++m_pending;
    m_client->call(QStringLiteral("virelo.logs.push"), QVariantList { map }, this,
                   SLOT(rpcPushLogs(QVariant &, QNetworkReply *)), this, SLOT(rpcFault(int, QString)));
}

void VireloExerciceLogsV1::rpcPushLogs(QVariant &, QNetworkReply *)
{
    qDebug() << "Exercise log pushed to the product server.";
    pushEnded();
}

void VireloExerciceLogsV1::rpcFault(int code, QString text)
{
    // The client's error texts are already free of any address user information.
    qWarning() << "Exercise log push failed, the log lines are lost:" << code
               << VireloNetworkAccessManagerV1::vroMaskCredentials(text);
    pushEnded();
}

void VireloExerciceLogsV1::pushEnded()
{
    // The answer slots are public, so this guard keeps the count from going below 0 if one runs
    // without a push.
    if (m_pending > 0)
        --m_pending;
    // Deletion waits for the event loop because this runs inside an answer slot, whose caller may
    // still be using the client.
    if (m_released && m_pending == 0)
        deleteLater();
}

// The sender must be on the heap, and the caller must drop its pointer afterwards, since the
// object may already be gone on return.
void VireloExerciceLogsV1::vroReleaseWhenDone()
{
    if (m_pending == 0) {
        delete this;
        return;
    }
    m_released = true;
    // The manager outlives every exercise; it takes the sender down at the latest.
    if (VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared())
        setParent(manager);
}
