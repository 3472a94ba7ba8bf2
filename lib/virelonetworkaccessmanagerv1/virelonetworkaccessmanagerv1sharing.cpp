// Sign-on sharing over local messages, proxy handling and reachability test of the network
// access manager. Until they are built these hooks keep the manager on its own: no local
// message endpoints, no proxy (Qt's default), no reachability test.
#include "virelonetworkaccessmanagerv1.h"

#include <QNetworkReply>

void VireloNetworkAccessManagerV1::setUpReachabilityTest()
{
}

void VireloNetworkAccessManagerV1::setUpLocalMessages()
{
}

void VireloNetworkAccessManagerV1::applyStoredProxyMode()
{
}

void VireloNetworkAccessManagerV1::propagateSSOLogin()
{
}

void VireloNetworkAccessManagerV1::ssoLoginFromMessage(const QStringList &fields)
{
    Q_UNUSED(fields)
}

void VireloNetworkAccessManagerV1::slotLocalSocketMessageReceived(QString message)
{
    Q_UNUSED(message)
}

void VireloNetworkAccessManagerV1::vroProxyConfigTest(QString contexte)
{
    Q_UNUSED(contexte)
}

void VireloNetworkAccessManagerV1::slotProxyAuthenticationRequired(QNetworkProxy proxy, QAuthenticator *authenticator)
{
    Q_UNUSED(proxy)
    Q_UNUSED(authenticator)
}

void VireloNetworkAccessManagerV1::vroApplyProxyMode(int mode)
{
    m_proxyMode = mode;
}

void VireloNetworkAccessManagerV1::vroSetHttpProxy(const QString &host, const QString &port)
{
    Q_UNUSED(host)
    Q_UNUSED(port)
}

void VireloNetworkAccessManagerV1::slotFinishedProxyTestReplies(QNetworkReply *reply)
{
    reply->deleteLater();
}

void VireloNetworkAccessManagerV1::slotFinishedWPADReplies(QNetworkReply *reply)
{
    reply->deleteLater();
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
