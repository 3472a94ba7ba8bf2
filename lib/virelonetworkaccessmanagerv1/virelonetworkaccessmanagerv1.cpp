/*
 * Keeps the sign-on login and password in memory and reports each sign-in as -1 without using the
 * network.
 */
#include "virelonetworkaccessmanagerv1.h"

#include <QTimer>

VireloNetworkAccessManagerV1::VireloNetworkAccessManagerV1(QObject *parent)
    : QNetworkAccessManager(parent)
{
}

VireloNetworkAccessManagerV1::~VireloNetworkAccessManagerV1() = default;

void VireloNetworkAccessManagerV1::setLoginPassword(const QString &login, const QString &password)
{
    m_login = login;
    m_password = password;
}

int VireloNetworkAccessManagerV1::vroGetSSOStatus() const { return m_status; }
QString VireloNetworkAccessManagerV1::vroGetLogin() const { return m_login; }
QString VireloNetworkAccessManagerV1::vroGetPassword() const { return m_password; }

// The answer comes from the event loop, so a caller may still connect to ssoAuthStatus() after
// this call. It is dropped if the manager is destroyed first.
void VireloNetworkAccessManagerV1::vroSSOLogin()
{
    // No sign-on service yet: the user stays anonymous.
    QTimer::singleShot(0, this, [this]() {
        m_status = -1;
        emit ssoAuthStatus(m_status);
    });
}
