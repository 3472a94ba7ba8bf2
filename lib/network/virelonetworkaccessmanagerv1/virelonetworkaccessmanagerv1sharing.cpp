// Sign-on sharing over local messages and reachability test of the network access manager.
//
// The platform's desktop configuration tool ("virelo-tessaly") is the hub: every other
// program says hello to it at start-up, tells it when it signed in, and is told by it when
// another program signed in. Both sides are this manager; the side follows the application
// name. Logins and passwords travel as base64 of their UTF-8 bytes.
#include "virelonetworkaccessmanagerv1.h"

#include "virelolocalsocketipcclientv1/virelolocalsocketipcclientv1.h"
#include "virelolocalsocketipcserverv1/virelolocalsocketipcserverv1.h"
#include "virelonetworktests/virelonetworktests.h"

#include <QCoreApplication>
#include <QNetworkReply>

namespace {

const char toolName[] = "virelo-tessaly";

// The same name the application object keeps at start-up.
QString systemUserName()
{
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("USERNAME") : user;
}

QString toolServerName()
{
    return QStringLiteral("virelo-tessaly-serveur-") + systemUserName();
}

bool isTool()
{
    return QCoreApplication::applicationName() == QLatin1String(toolName);
}

QString encoded(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString decoded(const QString &field)
{
    return QString::fromUtf8(QByteArray::fromBase64(field.toLatin1()));
}

} // namespace

void VireloNetworkAccessManagerV1::setUpReachabilityTest()
{
    m_networkTests = new VireloNetworkTests(this);
    connect(m_networkTests, &VireloNetworkTests::signalError, this,
            &VireloNetworkAccessManagerV1::slotInternetUnavailable, Qt::UniqueConnection);
    connect(m_networkTests, &VireloNetworkTests::signalOk, this, &VireloNetworkAccessManagerV1::slotInternetAvailable,
            Qt::UniqueConnection);
}

void VireloNetworkAccessManagerV1::setUpLocalMessages()
{
    const QString user = systemUserName();
    if (!isTool()) {
        m_localServer = new VireloLocalSocketIpcServerV1(QCoreApplication::applicationName() + QLatin1Char('-') + user, this);
        m_localClient = new VireloLocalSocketIpcClientV1(toolServerName(), this);
        connect(m_localServer, &VireloLocalSocketIpcServerV1::vroSignalMessageReceived, this,
                &VireloNetworkAccessManagerV1::slotLocalSocketMessageReceived, Qt::UniqueConnection);
        if (m_login.isEmpty() || m_password.isEmpty())
            m_localClient->vroSlotSendMessageToServer(
                QStringLiteral("HELLO:") + QCoreApplication::applicationName() + QStringLiteral(":ssoRequest:"),
                toolServerName());
    } else {
        m_localServer = new VireloLocalSocketIpcServerV1(toolServerName(), this);
        m_localClient = new VireloLocalSocketIpcClientV1(QStringLiteral("none"), this);
        connect(m_localServer, &VireloLocalSocketIpcServerV1::vroSignalMessageReceived, this,
                &VireloNetworkAccessManagerV1::slotLocalSocketMessageReceived, Qt::UniqueConnection);
    }
}

void VireloNetworkAccessManagerV1::propagateSSOLogin()
{
    if (!m_localClient)
        return;
    const QString message = QStringLiteral("IPCSSOLOGIN:") + encoded(m_login) + QLatin1Char(':') + encoded(m_password);
    if (isTool())
        m_localClient->vroSlotSendMessageToServers(message);
    else
        m_localClient->vroSlotSendMessageToServer(message, toolServerName());
}

void VireloNetworkAccessManagerV1::ssoLoginFromMessage(const QStringList &fields)
{
    // A message shorter than its form is not read past its last field.
    if (fields.size() < 3)
        return;
    const QString login = decoded(fields.at(1));
    const QString password = decoded(fields.at(2));
    // Both must differ: a message repeating the current sign-on is the echo of our own.
    if (login.isEmpty() || login == QLatin1String("anonymous") || login == m_login || password == m_password)
        return;
    setLoginPassword(login, password);
    vroSSOLogin();
}

void VireloNetworkAccessManagerV1::slotLocalSocketMessageReceived(QString message)
{
    if (message.isEmpty())
        return;
    const QStringList fields = message.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    const QString kind = fields.at(0);

    if (!isTool()) {
        if (kind == QLatin1String("HELLO")) {
            if (fields.size() < 4)
                return;
            const QString login = decoded(fields.at(2));
            const QString password = decoded(fields.at(3));
            if (!login.isEmpty() && login != QLatin1String("anonymous")) {
                setLoginPassword(login, password);
                vroSSOLogin();
            }
        } else if (kind == QLatin1String("IPCSSOLOGIN")) {
            ssoLoginFromMessage(fields);
        } else if (kind == QLatin1String("SSOLOGOUT")) {
            vroSSOLogout();
        }
        return;
    }

    // The desktop configuration tool's side.
    const QString user = systemUserName();
    if (kind == QLatin1String("HELLO")) {
        if (fields.size() < 2)
            return;
        const QString program = fields.at(1);
        // A program name is a plain name: one holding a path would aim the answer elsewhere.
        if (program.contains(QLatin1Char('/')))
            return;
        const QString target = program + QLatin1Char('-') + user;
        if (program != QLatin1String("none"))
            m_localClient->addServer(target);
        const bool signedOn = !m_login.isEmpty();
        const QString answer = QStringLiteral("HELLO:ssoAnswer:")
                               + encoded(signedOn ? m_login : QStringLiteral("anonymous")) + QLatin1Char(':')
                               + encoded(signedOn ? m_password : QStringLiteral("none"));
        m_localClient->vroSlotSendMessageToServer(answer, target);
        emit ssoAuthPropagated(m_login);
    } else if (kind == QLatin1String("QUIT")) {
        if (fields.size() < 2)
            return;
        // The departing program is no longer listed, so no answer could reach it: none is sent.
        m_localClient->removeServer(fields.at(1) + QLatin1Char('-') + user);
    } else if (kind == QLatin1String("IPCSSOLOGIN")) {
        ssoLoginFromMessage(fields);
        m_localClient->vroSlotSendMessageToServers(message);
    }
}

void VireloNetworkAccessManagerV1::slotInternetUnavailable(int errorCode, int elapsedTimeInMs)
{
    Q_UNUSED(errorCode)
    Q_UNUSED(elapsedTimeInMs)
    m_internetAvailable = false;
}

void VireloNetworkAccessManagerV1::slotInternetAvailable(int elapsedTimeInMs)
{
    Q_UNUSED(elapsedTimeInMs)
    m_internetAvailable = true;
}
