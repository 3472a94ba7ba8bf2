// Proxy handling of the network access manager.
#include "virelonetworkaccessmanagerv1.h"

#include <QNetworkReply>

void VireloNetworkAccessManagerV1::applyStoredProxyMode()
{
}

void VireloNetworkAccessManagerV1::vroProxyConfigTest(QString contexte)
{
    Q_UNUSED(contexte)
}

// The authenticator stays unfilled, so Qt lets a request to a proxy that demands credentials fail.
void VireloNetworkAccessManagerV1::slotProxyAuthenticationRequired(QNetworkProxy proxy, QAuthenticator *authenticator)
{
    Q_UNUSED(proxy)
    Q_UNUSED(authenticator)
}

// Only the number is kept, without a range check; the proxy Qt uses does not change.
void VireloNetworkAccessManagerV1::vroApplyProxyMode(int mode)
{
    m_proxyMode = mode;
}

void VireloNetworkAccessManagerV1::vroSetHttpProxy(const QString &host, const QString &port)
{
    Q_UNUSED(host)
    Q_UNUSED(port)
}

// deleteLater() is needed because the reply may still be emitting the signal that led here.
void VireloNetworkAccessManagerV1::slotFinishedProxyTestReplies(QNetworkReply *reply)
{
    reply->deleteLater();
}

void VireloNetworkAccessManagerV1::slotFinishedWPADReplies(QNetworkReply *reply)
{
    reply->deleteLater();
}
