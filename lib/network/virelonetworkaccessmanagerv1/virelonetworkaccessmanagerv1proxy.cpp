// Proxy handling of the network access manager: the proxy mode read from the user's proxy
// settings (organisation "virelo", application "VireloProxySettings", group "proxy"), the
// automatic detection through "wpad.dat", the configuration test and the answers to a
// proxy's authentication challenges.
//
// Settings of VireloNetworkSettingsV1 used here: "network/wpadUrl" (when set, the detection
// file's address, in place of looking up "wpad" and "wpad.<local domain>") and
// "network/proxyTestPage" (the public page the configuration test fetches).
#include "virelonetworkaccessmanagerv1.h"

#include "virelocredentialspromptv1.h"

#include "virelonetworksettingsv1/virelonetworksettingsv1.h"
#include "vireloproxypasswordstorev1/vireloproxypasswordstorev1.h"
#include "virelonetworksettingsv1/vireloproxysettingsfile.h"
#include "virelousernoticev1/virelousernoticev1.h"
#include "vireloscreenv1/virelowaitcursorv1.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QSettings>

namespace {

// Dynamic properties of the manager (the detection state needs no member of the class).
const char detectingProperty[] = "vroProxyDetecting";
const char noDetectionProperty[] = "vroProxyNoDetection";

void useProxy(QNetworkAccessManager *manager, const QNetworkProxy &proxy)
{
    QNetworkProxy::setApplicationProxy(proxy);
    manager->setProxy(proxy);
}

// Looks the candidates' hosts up one after the other (in the background) and fetches the
// detection file from the first that resolves. A child of the manager: it goes with it, and
// a lookup still running then reaches nobody.
class WpadDetection : public QObject
{
    Q_OBJECT
public:
    WpadDetection(VireloNetworkAccessManagerV1 *manager, const QStringList &candidates)
        : QObject(manager), m_manager(manager), m_candidates(candidates)
    {
    }

    void next()
    {
        if (m_index >= m_candidates.size()) {
            m_manager->setProperty(detectingProperty, false);
            deleteLater(); // no detection file: the proxy stays as it was
            return;
        }
        const QUrl url(m_candidates.at(m_index));
        if (!QHostAddress(url.host()).isNull()) {
            fetch(url);
            return;
        }
        // By the slot's name: Qt frees the functor form's slot only when the answer is
        // delivered, so a detection that ends first (the program closing during a slow
        // lookup) would leave it behind. A named slot of a receiver gone is simply not called.
        QHostInfo::lookupHost(url.host(), this, SLOT(found(QHostInfo)));
    }

private slots:
    void found(const QHostInfo &info)
    {
        if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
            ++m_index;
            next();
            return;
        }
        fetch(QUrl(m_candidates.at(m_index)));
    }

private:
    void fetch(const QUrl &url)
    {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QObject::connect(m_manager, &QNetworkAccessManager::finished, m_manager,
                         &VireloNetworkAccessManagerV1::slotFinishedReplies, Qt::UniqueConnection);
        QNetworkReply *reply = m_manager->get(request);
        reply->setObjectName(QStringLiteral("WPADRequest"));
        VireloNetworkAccessManagerV1::vroLimitReplySize(reply);
        deleteLater();
    }

    VireloNetworkAccessManagerV1 *m_manager;
    QStringList m_candidates;
    int m_index = 0;
};


} // namespace

void VireloNetworkAccessManagerV1::readProxySettings()
{
    QScopedPointer<QSettings> settings(VireloProxySettingsFile::open());
    bool ok = false;
    const int stored = settings->value(QStringLiteral("configuration"), -1).toInt(&ok);
    if (!ok)
        return;
    if (stored == 0 || stored == 2 || stored == 3 || stored == 4)
        vroApplyProxyMode(stored);
    else if (stored == -1 || stored == 1)
        vroApplyProxyMode(vroProxyAuto);
}

void VireloNetworkAccessManagerV1::saveProxySettings()
{
    {
        QScopedPointer<QSettings> settings(VireloProxySettingsFile::open());
        settings->setValue(QStringLiteral("configuration"), m_proxyMode);
        settings->setValue(QStringLiteral("HTTPserver"), proxy().hostName());
        settings->setValue(QStringLiteral("HTTPport"), int(proxy().port()));
        settings->sync();
    }
    const bool wasBlocked = property(noDetectionProperty).toBool();
    setProperty(noDetectionProperty, true);
    readProxySettings();
    setProperty(noDetectionProperty, wasBlocked);
}

void VireloNetworkAccessManagerV1::vroApplyProxyMode(int mode)
{
    m_proxyMode = mode;
    switch (mode) {
    case vroProxyDisabled:
        useProxy(this, QNetworkProxy(QNetworkProxy::NoProxy));
        break;
    case vroProxyAuto: {
        if (property(noDetectionProperty).toBool() || property(detectingProperty).toBool())
            break;
        // The lookups run in the background: start-up does not wait for the network.
        const QString configured = VireloNetworkSettingsV1::value(QStringLiteral("network/wpadUrl"), QString())
                                       .toString()
                                       .trimmed();
        QStringList candidates;
        if (!configured.isEmpty()) {
            candidates << configured;
        } else {
            candidates << QStringLiteral("http://wpad/wpad.dat");
            const QString domain = QHostInfo::localDomainName();
            if (!domain.isEmpty())
                candidates << QStringLiteral("http://wpad.") + domain + QStringLiteral("/wpad.dat");
        }
        setProperty(detectingProperty, true);
        (new WpadDetection(this, candidates))->next();
        break;
    }
    case vroProxyManual: {
        QScopedPointer<QSettings> settings(VireloProxySettingsFile::open());
        const QString host = settings->value(QStringLiteral("HTTPserver"), QStringLiteral("proxy")).toString();
        const int port = settings->value(QStringLiteral("HTTPport"), QStringLiteral("3128")).toInt();
        const QString login = settings->value(QStringLiteral("login")).toString();
        const QByteArray password = VireloProxyPasswordStoreV1::readPassword(host, login);
        useProxy(this, QNetworkProxy(QNetworkProxy::HttpProxy, host, quint16(port), login,
                                     VireloProxyPasswordStoreV1::toProxyText(password)));
        break;
    }
    case vroProxySystemEnv: {
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        setProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
        QString variable = QString::fromLatin1(qgetenv("http_proxy"));
        if (variable.isEmpty())
            break;
        variable.remove(QLatin1Char('/'));
        const QStringList fields = variable.split(QLatin1Char(':'));
        // "http://<host>:<port>/" splits into three fields; a shorter value is left to the
        // system configuration.
        if (fields.size() >= 3)
            useProxy(this, QNetworkProxy(QNetworkProxy::HttpProxy, fields.at(1), quint16(fields.at(2).toInt())));
        break;
    }
    default: // vroProxyAutoURI and unknown modes apply nothing
        break;
    }
}

void VireloNetworkAccessManagerV1::vroSetHttpProxy(const QString &host, const QString &port)
{
    useProxy(this, QNetworkProxy(QNetworkProxy::HttpProxy, host, quint16(port.toInt())));
}

void VireloNetworkAccessManagerV1::vroProxyConfigTest(QString contexte)
{
    VireloWaitCursorV1::vroSet(this);
    const QString page = VireloNetworkSettingsV1::value(QStringLiteral("network/proxyTestPage"),
                                                        QStringLiteral("http://www.example.com/"))
                             .toString()
                             .trimmed();
    QNetworkRequest request{QUrl(page)};
    connect(this, &QNetworkAccessManager::finished, this, &VireloNetworkAccessManagerV1::slotFinishedReplies,
            Qt::UniqueConnection);
    QNetworkReply *reply = get(request);
    reply->setObjectName(QStringLiteral("proxyTesting-") + contexte);
    vroLimitReplySize(reply);
}

void VireloNetworkAccessManagerV1::proxyTestFinished(QNetworkReply *reply)
{
    // Only the cursor the test set is restored: another one may still be wanted.
    VireloWaitCursorV1::vroRestoreOne(this);
    if (reply->error() == QNetworkReply::NoError) {
        VireloUserNoticeV1 notice;
        notice.kind = VireloUserNoticeV1::Warning;
        notice.title = tr("Configuration enregistrée");
        notice.text = tr("La configuration du proxy est enregistrée \n Host : %1 \n Port : %2")
                          .arg(proxy().hostName())
                          .arg(proxy().port());
        notice.objectName = QStringLiteral("vroProxySavedBox");
        VireloUserNotice::vroNotify(notice);
        saveProxySettings();
    }
    reply->deleteLater();
}

void VireloNetworkAccessManagerV1::proxyDetectionFinished(QNetworkReply *reply)
{
    setProperty(detectingProperty, false);
    if (reply->error() != QNetworkReply::NoError) {
        m_internetAvailable = false;
        reply->deleteLater();
        return;
    }
    m_internetAvailable = true;
    const QByteArray body = reply->readAll();
    const int at = body.indexOf("PROXY ");
    if (at >= 0) {
        QByteArray target = body.mid(at + 6);
        const int semicolon = target.indexOf(';');
        if (semicolon >= 0)
            target.truncate(semicolon);
        const QStringList fields = QString::fromLatin1(target).trimmed().split(QLatin1Char(':'));
        const QString host = fields.value(0).trimmed();
        if (!host.isEmpty()) {
            useProxy(this, QNetworkProxy(QNetworkProxy::HttpProxy, host, quint16(fields.value(1).trimmed().toInt())));
            saveProxySettings();
        }
    }
    reply->deleteLater();
}

void VireloNetworkAccessManagerV1::slotProxyAuthenticationRequired(QNetworkProxy proxy, QAuthenticator *authenticator)
{
    Q_UNUSED(proxy)
    QScopedPointer<QSettings> settings(VireloProxySettingsFile::open());
    const QString host = this->proxy().hostName();
    if (m_proxyChallengeCount == 0) {
        m_proxyChallengeCount = 1;
        if (settings->value(QStringLiteral("server")).toString() == host && !host.isEmpty()) {
            m_proxyLogin = settings->value(QStringLiteral("login")).toString();
            const QByteArray password = VireloProxyPasswordStoreV1::readPassword(host, m_proxyLogin);
            m_proxyPassword = QString::fromUtf8(password);
            if (authenticator) {
                authenticator->setUser(m_proxyLogin);
                authenticator->setPassword(VireloProxyPasswordStoreV1::toProxyText(password));
            }
            if (m_pendingProxyReply)
                m_pendingProxyReply = get(m_pendingProxyReply->request());
        }
    } else if (m_proxyChallengeCount == 1) {
        m_proxyChallengeCount = 2;
        // Shown without blocking: the challenge is over before the user answers, so the dialog
        // gets no authenticator and gives the typed credentials to the proxy itself.
        askProxyCredentials();
    }
}

#include "virelonetworkaccessmanagerv1proxy.moc"
