#include "xmlrpcclient.h"

#include "virelodownloadprogressbar/virelodownloadprogressbar.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelonetworksettingsv1/virelonetworksettingsv1.h"
#include "xmlrpcv1/xmlrpcfault.h"
#include "xmlrpcv1/xmlrpcobject.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QTimer>

namespace {

// The sign-on credentials go only to the platform's own services: a client pointed at any
// other host never hands them out.
bool isPlatformHost(const QString &host)
{
    if (host.isEmpty())
        return false;
    // The product server is the platform's own logging service: the pushed exercise logs
    // name no user, so the sign-on login is what ties them to the pupil.
    const QString bases[] = { VireloNetworkSettingsV1::webadminXml(), VireloNetworkSettingsV1::webadminFiles(),
                              VireloNetworkSettingsV1::schoolWebadminXml(),
                              VireloNetworkSettingsV1::schoolWebadminFiles(),
                              VireloNetworkSettingsV1::productServer(),
                              // The document services answer the signed-in user's own resources
                              // and publications: they are the platform's too.
                              VireloNetworkSettingsV1::mediathequeServer(), VireloNetworkSettingsV1::dataServer(),
                              VireloNetworkSettingsV1::fichiersServer(),
                              // A module is published in the signed-in teacher's name: the
                              // document services' upload endpoints (HTTPS) need the sign-on.
                              VireloNetworkSettingsV1::mediathequeUpload(),
                              VireloNetworkSettingsV1::dataUpload(),
                              VireloNetworkSettingsV1::fichiersUpload() };
    for (const QString &base : bases)
        if (QUrl(base).host().compare(host, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

XmlRpcClient::XmlRpcClient(QObject *parent)
    : QObject(parent)
{
    init();
}

XmlRpcClient::XmlRpcClient(const QUrl &url, QObject *parent)
    : QObject(parent)
{
    init();
    setUrl(url);
}

XmlRpcClient::XmlRpcClient(const QUrl &url, const QString &userAgent, QObject *parent)
    : QObject(parent)
{
    init();
    setUserAgent(userAgent);
    setUrl(url);
}

XmlRpcClient::~XmlRpcClient() = default;

void XmlRpcClient::init()
{
    showProgressBar = false;
    uploadProgress = false;
    baseUserAgent = QCoreApplication::applicationName() + QLatin1Char('/') + QCoreApplication::applicationVersion()
        + QStringLiteral(" vroxmlrpc/0.2dovrik1");
    setUserAgent(QString());
    // Redirections are handed over as they are: their body is no XML-RPC answer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
}

VireloNetworkAccessManagerV1 *XmlRpcClient::networkManager()
{
    // Taken at the first call, not when the client is made: an exercise makes its logs'
    // client with its first frame, where the network services need not be up yet.
    if (!managerTaken) {
        managerTaken = true;
        manager = VireloNetworkAccessManagerV1::vroShared();
        if (manager)
            connect(manager.data(), &QNetworkAccessManager::finished, this, &XmlRpcClient::replyFinished);
    }
    return manager.data();
}

void XmlRpcClient::setUrl(const QUrl &url)
{
    if (url.isValid())
        request.setUrl(url);
}

void XmlRpcClient::setUserAgent(const QString &extra)
{
    const QString agent = extra.isEmpty() ? baseUserAgent : extra + QLatin1Char(' ') + baseUserAgent;
    request.setRawHeader("User-Agent", agent.toLatin1());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml"));
}

void XmlRpcClient::setSslConfiguration(const QSslConfiguration &configuration)
{
    request.setSslConfiguration(configuration);
}

QSslConfiguration XmlRpcClient::sslConfiguration() const
{
    return request.sslConfiguration();
}

void XmlRpcClient::setProgressBar(bool show, bool upload, QWidget *parent)
{
    showProgressBar = show;
    uploadProgress = upload;
    if (parent)
        progressBarParent = parent;
}

QNetworkReply *XmlRpcClient::call(const QString &method, const QVariantList &args, QObject *responseObject,
                                  const char *responseSlot, QObject *faultObject, const char *faultSlot)
{
    auto *rpc = new XmlRpcObject(this);
    connect(rpc, SIGNAL(aresponse(QVariant &, QNetworkReply *)), responseObject, responseSlot);
    connect(rpc, SIGNAL(fault(int, const QString &, QNetworkReply *)), faultObject, faultSlot);

    if (!networkManager()) {
        // Without the network access manager nothing can be posted: the caller still gets
        // its transport fault, from the event loop as a network answer would come.
        const QString text = tr("Pas de gestionnaire réseau");
        QPointer<XmlRpcObject> guard(rpc);
        QTimer::singleShot(0, this, [guard, text]() {
            if (guard) {
                guard->reportFault(XmlRpcFault::TransportFailure, text, nullptr);
                delete guard.data();
            }
        });
        return nullptr;
    }

    QNetworkRequest callRequest(request);
    callRequest.setTransferTimeout(VireloNetworkSettingsV1::transferTimeoutMs());
    if (manager->vroGetSSOStatus() > 0 && isPlatformHost(callRequest.url().host())) {
        QUrl url = callRequest.url();
        url.setUserName(VireloNetworkAccessManagerV1::vroBasicCredential(manager->vroGetLogin()), QUrl::DecodedMode);
        url.setPassword(VireloNetworkAccessManagerV1::vroBasicCredential(manager->vroGetPassword()), QUrl::DecodedMode);
        callRequest.setUrl(url);
    }

    QNetworkReply *reply = manager->post(callRequest, rpc->buildCall(method, args).toUtf8());
    VireloNetworkAccessManagerV1::vroLimitReplySize(reply);

    if (showProgressBar) {
        auto *bar = new VireloDownloadProgressBar(reply, progressBarParent.data());
        progressBar = bar;
        bar->setUploadMode(uploadProgress);
        bar->show();
        repliesWithBar.append(reply);
        m_barOfReply.insert(reply, bar);
    }
    pendingCalls.insert(reply, rpc);
    return reply;
}

void XmlRpcClient::replyFinished(QNetworkReply *reply)
{
    const auto entry = pendingCalls.find(reply);
    if (entry == pendingCalls.end())
        return;
    XmlRpcObject *rpc = entry.value();
    pendingCalls.erase(entry);

    QString response;
    QString transportFailure;
    int failureCode = XmlRpcFault::TransportFailure;
    const bool failed = reply->error() != QNetworkReply::NoError;
    if (failed) {
        QString text = VireloNetworkAccessManagerV1::vroMaskCredentials(reply->errorString());
        if (reply->property("vroReplyTooLarge").toBool())
            text = tr("Réponse du serveur trop volumineuse (plus de %1 octets)")
                       .arg(VireloNetworkSettingsV1::maxReplyBytes());
        if (VireloNetworkAccessManagerV1::vroTimeLimitReached(reply)) {
            // Its own code: the callers tell the user, where a silent failure leads to a sign-in.
            failureCode = XmlRpcFault::TimeLimitReached;
            text = tr("Le serveur a mis trop de temps à répondre (plus de %1 secondes) : la demande est abandonnée.")
                       .arg((VireloNetworkSettingsV1::requestTimeLimitMs() + 999) / 1000);
        } else if (reply->error() != QNetworkReply::UnknownContentError) {
            text += QStringLiteral(" :: ") + QString::number(reply->error());
        }
        transportFailure = text;
    } else {
        QByteArray body = reply->readAll();
        const int zero = body.indexOf('\0');
        if (zero >= 0)
            body.truncate(zero);
        response = QString::fromUtf8(body);
    }

    if (repliesWithBar.contains(reply)) {
        repliesWithBar.removeAll(reply);
        const QPointer<VireloDownloadProgressBar> bar = m_barOfReply.take(reply);
        if (bar) {
            bar->close();
            bar->deleteLater();
        }
    }

    if (failed) {
        // A transport failure is a fault of its own: no document to write and read back.
        rpc->reportFault(failureCode, transportFailure, reply);
        delete rpc;
    } else {
        rpc->parseResponse(response, reply);
    }
    reply->deleteLater();
}
