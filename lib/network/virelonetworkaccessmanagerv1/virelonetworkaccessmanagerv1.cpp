#include "virelonetworkaccessmanagerv1.h"

#include "virelocredentialspromptv1.h"
#include "virelologgerv1/virelologgerv1.h"
#include "virelonetworksettingsv1/virelonetworksettingsv1.h"
#include "xmlrpcv1/xmlrpcobject.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>

#include <limits>

namespace {

const char *const ssoLoginName = "ssoLogin";
const char *const ssoLogoutName = "ssoLogout";
const char *const authAbortedProperty = "vroSSOAuthAborted";
const char *const tooLargeProperty = "vroReplyTooLarge";
const char *const timeLimitProperty = "vroReplyTimeLimit";

int defaultPort(const QUrl &url)
{
    return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}

// Qt's manager keeps its bearer plugins asking whether the machine is online: the generic
// one lists every network interface again every 10 s, for the whole life of the process,
// and wakes the program's thread with the answer. Nothing reads that answer: Qt 5.15's
// manager sends a request whatever it says, and whether the platform answers is the
// reachability test's own question. The poll is read once, when Qt's first manager is built,
// so it is put off for good before that; a value the user set stays.
QObject *withoutBearerPolling(QObject *parent)
{
    static const bool done = [] {
        if (!qEnvironmentVariableIsSet("QT_BEARER_POLL_TIMEOUT"))
            qputenv("QT_BEARER_POLL_TIMEOUT", QByteArray::number(std::numeric_limits<int>::max()));
        return true;
    }();
    Q_UNUSED(done)
    return parent;
}

} // namespace

VireloNetworkAccessManagerV1::VireloNetworkAccessManagerV1(QObject *parent)
    : QNetworkAccessManager(withoutBearerPolling(parent))
{
    resetSSOState();
    setUpReachabilityTest();
    setObjectName(QStringLiteral("vroNetworkAccessManager"));
    m_popupEnabled = true;
    loadCertificateAuthorities();
    setUpLocalMessages();

    connect(this, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &VireloNetworkAccessManagerV1::slotProxyAuthenticationRequired, Qt::UniqueConnection);
    connect(this, &QNetworkAccessManager::sslErrors, this, &VireloNetworkAccessManagerV1::slotSslErrors,
            Qt::UniqueConnection);
    connect(this, &QNetworkAccessManager::authenticationRequired, this, &VireloNetworkAccessManagerV1::slotSSOAuth,
            Qt::UniqueConnection);

    // No request of the process may wait for ever: the start-up sign-in and the wait
    // cursors rely on every reply finishing.
    setTransferTimeout(VireloNetworkSettingsV1::transferTimeoutMs());

    readProxySettings();
    m_status = -1;
}

VireloNetworkAccessManagerV1::~VireloNetworkAccessManagerV1()
{
    if (m_ssoParser)
        delete m_ssoParser.data();
    // The popup has no parent. It goes with the manager while widgets may still be deleted;
    // once the application object is closing down (the manager is its child) it is left to
    // the end of the process, as deleting a widget then would crash.
    if (m_ssoPopup && !QCoreApplication::closingDown()) {
        disconnect(m_ssoPopup.data(), nullptr, this, nullptr);
        delete m_ssoPopup.data();
    }
}

int VireloNetworkAccessManagerV1::vroGetSSOStatus() const { return m_status; }
QString VireloNetworkAccessManagerV1::vroGetLogin() const { return m_login; }
QString VireloNetworkAccessManagerV1::vroGetPassword() const { return m_password; }
bool VireloNetworkAccessManagerV1::vroIsInternetAvailable() const { return m_internetAvailable; }
int VireloNetworkAccessManagerV1::vroGetProxyMode() const { return m_proxyMode; }

void VireloNetworkAccessManagerV1::vroSSOPopupEnable(bool enable)
{
    m_popupEnabled = enable;
}

void VireloNetworkAccessManagerV1::vroSetAllowedHosts(const QStringList &hosts)
{
    m_allowedHosts.clear();
    if (hosts.isEmpty())
        return;
    m_allowedHosts << QUrl(VireloNetworkSettingsV1::webadminXml()).host()
                   << QUrl(VireloNetworkSettingsV1::webadminFiles()).host()
                   << VireloNetworkSettingsV1::schoolServerHost();
    m_allowedHosts << hosts;
}

void VireloNetworkAccessManagerV1::loadCertificateAuthorities()
{
    // The platform's authorities are embedded under these names (not shipped with the
    // sources: a build that embeds none trusts the system's authorities only).
    static const char *const resources[] = {
        ":/virelonetworkaccessmanagerv1/sslrapidssl-01",
        ":/virelonetworkaccessmanagerv1/sslgeotrust-01",
        ":/virelonetworkaccessmanagerv1/ssladdtrust-01",
        ":/virelonetworkaccessmanagerv1/sslpositive-01",
    };
    for (const char *path : resources) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QSslCertificate certificate(file.readAll(), QSsl::Pem);
        file.close();
        if (certificate.isNull())
            continue;
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        QList<QSslCertificate> authorities = configuration.caCertificates();
        if (authorities.contains(certificate))
            continue;
        // While nobody has set the default list, Qt leaves it empty and reads the system's
        // authorities when a connection needs them; a list set by hand replaces them. They
        // go in first, so that adding the platform's keeps every other server trusted.
        if (authorities.isEmpty())
            authorities = QSslConfiguration::systemCaCertificates();
        if (!authorities.contains(certificate))
            authorities.append(certificate);
        configuration.setCaCertificates(authorities);
        QSslConfiguration::setDefaultConfiguration(configuration);
    }
}

// ---- sign-on -------------------------------------------------------------------------

void VireloNetworkAccessManagerV1::setLoginPassword(const QString &login, const QString &password)
{
    m_login = login;
    m_password = password;
    m_status = 0;
}

void VireloNetworkAccessManagerV1::resetSSOState()
{
    m_status = 0;
    m_popupShown = false;
    m_login.clear();
    m_password.clear();
    m_successReceiver.clear();
    m_successSlot.clear();
    m_failureReceiver.clear();
    m_failureSlot.clear();
    m_credentialsOffered = false;
    m_signInUnreachable = false;
}

void VireloNetworkAccessManagerV1::setSSOSuccessCallback(QObject *receiver, const char *slot)
{
    m_successReceiver = receiver;
    m_successSlot = slot ? QByteArray(slot) : QByteArray();
}

void VireloNetworkAccessManagerV1::setSSOFailureCallback(QObject *receiver, const char *slot)
{
    m_failureReceiver = receiver;
    m_failureSlot = slot ? QByteArray(slot) : QByteArray();
}

bool VireloNetworkAccessManagerV1::loginNamesSchoolServer(const QString &login) const
{
    return VireloNetworkSettingsV1::isSchoolLogin(login);
}

bool VireloNetworkAccessManagerV1::vroIsSSOEndpoint(const QUrl &url) const
{
    const QUrl endpoint(loginNamesSchoolServer(m_login) ? VireloNetworkSettingsV1::schoolWebadminXml()
                                                        : VireloNetworkSettingsV1::webadminXml());
    return endpoint.isValid() && !endpoint.host().isEmpty()
        && url.scheme().compare(endpoint.scheme(), Qt::CaseInsensitive) == 0
        && url.host().compare(endpoint.host(), Qt::CaseInsensitive) == 0
        && defaultPort(url) == defaultPort(endpoint);
}

QNetworkRequest VireloNetworkAccessManagerV1::ssoRequest(const QString &fileName, bool schoolServer) const
{
    const QString base = schoolServer ? VireloNetworkSettingsV1::schoolWebadminXml()
                                      : VireloNetworkSettingsV1::webadminXml();
    QNetworkRequest request(QUrl(base + fileName));
    request.setRawHeader("User-Agent", QString(QCoreApplication::applicationName() + QLatin1Char('/')
                                               + QCoreApplication::applicationVersion()).toLatin1());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(VireloNetworkSettingsV1::transferTimeoutMs());
    return request;
}

namespace {
VireloCredentialsPromptV1 *&credentialsPrompt()
{
    static VireloCredentialsPromptV1 *prompt = nullptr;
    return prompt;
}

QPointer<VireloNetworkAccessManagerV1> &sharedManager()
{
    static QPointer<VireloNetworkAccessManagerV1> manager;
    return manager;
}

std::function<void()> &sharedMaker()
{
    static std::function<void()> maker;
    return maker;
}
} // namespace

void VireloNetworkAccessManagerV1::vroSSOLogin()
{
    if (!m_login.isEmpty() && !m_password.isEmpty()) {
        const QNetworkRequest request = ssoRequest(QStringLiteral("login.php"), loginNamesSchoolServer(m_login));
        m_ssoParser = new XmlRpcObject(this);
        // The flag counts the challenges of one request: a sign-in retried after a network
        // failure must offer its credentials again instead of being taken for a refusal.
        m_credentialsOffered = false;
        const QByteArray body = m_ssoParser->buildCall(QStringLiteral("virelo.sso.login"), QVariantList()).toUtf8();
        connect(this, &QNetworkAccessManager::finished, this, &VireloNetworkAccessManagerV1::slotFinishedReplies,
                Qt::UniqueConnection);
        QNetworkReply *reply = post(request, body);
        reply->setObjectName(QLatin1String(ssoLoginName));
        vroLimitReplySize(reply);
        VRO_DEBUG << "sign-in request to" << request.url().toString(QUrl::RemoveUserInfo);
        return;
    }

    VireloCredentialsPromptV1 *prompt = credentialsPrompt();
    if (!prompt)
        return;
    if (!m_ssoPopup) {
        m_ssoPopup = prompt->createSSOPopup(this);
        if (!m_ssoPopup)
            return;
        m_popupShown = true;
        connect(m_ssoPopup.data(), &QObject::destroyed, this, &VireloNetworkAccessManagerV1::slotSSOPopupClosed,
                Qt::UniqueConnection);
    }
    prompt->showSSOPopup(m_ssoPopup.data());
}


void VireloNetworkAccessManagerV1::vroSetCredentialsPrompt(VireloCredentialsPromptV1 *prompt)
{
    credentialsPrompt() = prompt;
}

VireloNetworkAccessManagerV1 *VireloNetworkAccessManagerV1::vroShared()
{
    if (!sharedManager() && sharedMaker())
        sharedMaker()();
    return sharedManager().data();
}

void VireloNetworkAccessManagerV1::vroSetSharedMaker(std::function<void()> maker)
{
    sharedMaker() = std::move(maker);
}

void VireloNetworkAccessManagerV1::vroSetShared(VireloNetworkAccessManagerV1 *manager)
{
    sharedManager() = manager;
}

void VireloNetworkAccessManagerV1::askProxyCredentials()
{
    if (VireloCredentialsPromptV1 *prompt = credentialsPrompt())
        prompt->askProxyCredentials(this, &m_proxyLogin, &m_proxyPassword, m_pendingProxyReply);
}

QString VireloNetworkAccessManagerV1::vroBasicCredential(const QString &text)
{
    // Each UTF-8 byte as the Latin-1 character of the same value: written back as Latin-1,
    // they are the UTF-8 bytes again. A text in ASCII is left as it is.
    return QString::fromLatin1(text.toUtf8());
}

void VireloNetworkAccessManagerV1::slotSSOAuth(QNetworkReply *networkReply, QAuthenticator *authenticator)
{
    if (!networkReply || !authenticator)
        return;
    // The sign-on password answers its own service only: a challenge from any other host
    // (a redirection, a box or media-library server) gets no answer and fails by itself.
    if (!vroIsSSOEndpoint(networkReply->url())) {
        VRO_DEBUG << "authentication challenge of another host left unanswered:"
                  << networkReply->url().host();
        return;
    }
    if (!m_credentialsOffered) {
        authenticator->setUser(vroBasicCredential(m_login));
        authenticator->setPassword(vroBasicCredential(m_password));
        m_credentialsOffered = true;
    } else {
        networkReply->setProperty(authAbortedProperty, true);
        networkReply->abort();
    }
}

void VireloNetworkAccessManagerV1::slotFinishedReplies(QNetworkReply *reply)
{
    if (!reply)
        return;
    const QString name = reply->objectName();
    if (name == QLatin1String(ssoLoginName))
        slotFinishedSSOReplies(reply);
    else if (name == QLatin1String(ssoLogoutName))
        slotFinishedSSOLogoutReplies(reply);
    else if (name.contains(QLatin1String("proxyTesting-")))
        proxyTestFinished(reply);
    else if (name.contains(QLatin1String("WPADRequest")))
        proxyDetectionFinished(reply);
}

void VireloNetworkAccessManagerV1::runCallbackLater(QPointer<QObject> receiver, const QByteArray &slot)
{
    // The slot text is Qt's SLOT() form: a code digit, then the signature.
    QByteArray method = slot.mid(1);
    const int parenthesis = method.indexOf('(');
    if (parenthesis >= 0)
        method.truncate(parenthesis);
    method = method.trimmed();
    QTimer::singleShot(10, this, [receiver, method]() {
        if (receiver)
            QMetaObject::invokeMethod(receiver.data(), method.constData());
    });
}

void VireloNetworkAccessManagerV1::slotFinishedSSOReplies(QNetworkReply *reply)
{
    const QNetworkReply::NetworkError error = reply->error();
    // Only the manager's own refusal of a second challenge counts as a refused sign-in; a
    // request cut by the transfer time-out or the size bound is a network failure.
    const bool refused = error == QNetworkReply::AuthenticationRequiredError
        || (error == QNetworkReply::OperationCanceledError && reply->property(authAbortedProperty).toBool());
    m_signInUnreachable = !refused && error != QNetworkReply::NoError;

    if (refused) {
        m_status = -1;
        m_credentialsOffered = false;
        if (!m_failureSlot.isEmpty()) {
            runCallbackLater(m_failureReceiver, m_failureSlot);
            m_failureSlot.clear();
        }
    } else if (error == QNetworkReply::NoError) {
        m_status = 1;
        if (!m_successSlot.isEmpty()) {
            runCallbackLater(m_successReceiver, m_successSlot);
            m_successSlot.clear();
        }
        const QByteArray body = reply->readAll();
        const QString text = QString::fromUtf8(body);
        if (m_ssoParser) {
            connect(m_ssoParser.data(), &XmlRpcObject::aresponse, this,
                    &VireloNetworkAccessManagerV1::signalSSOResponse, Qt::UniqueConnection);
            m_ssoParser->parseResponse(text, reply);
        }
        propagateSSOLogin();
    } else {
        qWarning() << "CAS DEFAUT A TRAITER pour SSOLogIn >> VireloNetworkAccessManagerV1::slotFinishedSSOReplies(QNetworkReply *reply)";
        VRO_DEBUG << "sign-in failed:" << error << vroMaskCredentials(reply->errorString())
                  << (reply->property(tooLargeProperty).toBool() ? "(reply too large)" : "");
    }
    reply->deleteLater();
    emit ssoAuthStatus(m_status);
}

void VireloNetworkAccessManagerV1::slotSSOPopupClosed()
{
    const bool wasShown = m_popupShown;
    m_popupShown = false;
    if (m_status != 1) {
        m_login.clear();
        m_password.clear();
        // The user closed the sign-in window without signing in: a cancelled sign-in, which
        // whoever asked for it hears through the failure hook.
        if (wasShown && !m_failureSlot.isEmpty()) {
            runCallbackLater(m_failureReceiver, m_failureSlot);
            m_failureSlot.clear();
        }
    }
}

void VireloNetworkAccessManagerV1::vroSSOLogout()
{
    if (m_status == -1)
        return;
    const bool school = loginNamesSchoolServer(m_login);
    resetSSOState();
    emit signalSSOLoggedOut();
    m_status = -1;

    const QNetworkRequest request = ssoRequest(QStringLiteral("logout.php"), school);
    connect(this, &QNetworkAccessManager::finished, this, &VireloNetworkAccessManagerV1::slotFinishedReplies,
            Qt::UniqueConnection);
    QNetworkReply *reply = get(request);
    reply->setObjectName(QLatin1String(ssoLogoutName));
    vroLimitReplySize(reply);
}

void VireloNetworkAccessManagerV1::slotFinishedSSOLogoutReplies(QNetworkReply *reply)
{
    if (reply->error() == QNetworkReply::NoError) {
        m_status = 0;
        resetSSOState();
    } else {
        VRO_DEBUG << "sign-out failed:" << reply->error() << vroMaskCredentials(reply->errorString());
    }
    // Forget the credentials and connections the HTTP stack kept for the service.
    clearAccessCache();
    reply->deleteLater();
    emit ssoAuthStatus(m_status);
}

void VireloNetworkAccessManagerV1::slotSslErrors(QNetworkReply *reply, QList<QSslError> errors)
{
    for (const QSslError &sslError : errors)
        VRO_DEBUG << "SSL error on" << (reply ? reply->url().host() : QString()) << ":" << sslError.errorString();
}

// ---- limits and masking --------------------------------------------------------------

QNetworkReply *VireloNetworkAccessManagerV1::createRequest(Operation operation, const QNetworkRequest &request,
                                                           QIODevice *outgoingData)
{
    // A gzip body of one megabyte can inflate to a gigabyte in one step of the HTTP stack,
    // long before the reply limit counts it: bodies travel as they are, so that the limit
    // counts every byte that will be held as it arrives. Every HTTP server can answer so.
    QNetworkReply *reply = nullptr;
    if (request.hasRawHeader("Accept-Encoding")) {
        reply = QNetworkAccessManager::createRequest(operation, request, outgoingData);
    } else {
        QNetworkRequest identity(request);
        identity.setRawHeader("Accept-Encoding", "identity");
        reply = QNetworkAccessManager::createRequest(operation, identity, outgoingData);
    }
    limitReplyTime(reply);
    return reply;
}

void VireloNetworkAccessManagerV1::limitReplyTime(QNetworkReply *reply)
{
    // The transfer time-out ends only a silent request: a server that sends a byte now and
    // then would hold its reply, and the wait cursor over the page, for ever.
    if (!reply)
        return;
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, [reply]() {
        if (reply->isRunning()) {
            reply->setProperty(timeLimitProperty, true);
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
    timer->start(VireloNetworkSettingsV1::requestTimeLimitMs());
}

bool VireloNetworkAccessManagerV1::vroTimeLimitReached(const QNetworkReply *reply)
{
    return reply && reply->property(timeLimitProperty).toBool();
}

void VireloNetworkAccessManagerV1::vroLimitReplySize(QNetworkReply *reply)
{
    if (!reply)
        return;
    const qint64 limit = VireloNetworkSettingsV1::maxReplyBytes();
    auto cut = [reply]() {
        if (reply->isRunning()) {
            reply->setProperty(tooLargeProperty, true);
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, limit, cut]() {
        bool ok = false;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        if (ok && announced > limit)
            cut();
    });
    connect(reply, &QNetworkReply::downloadProgress, reply, [limit, cut](qint64 received, qint64) {
        if (received > limit)
            cut();
    });
}

QString VireloNetworkAccessManagerV1::vroMaskCredentials(const QString &text)
{
    static const QRegularExpression userInfo(QStringLiteral("([A-Za-z][A-Za-z0-9+.-]*://)[^/?#\\s@]*@"));
    QString masked = text;
    masked.replace(userInfo, QStringLiteral("\\1"));
    return masked;
}
