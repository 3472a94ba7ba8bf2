/*
 * Brings up two local servers with the same single account, hands their addresses to the program
 * through environment variables, and reads the pushes back from the product server's request log.
 * start() comes first: it keeps the login that signIn() sends later and sets the addresses the
 * requests go to.
 */
#include "logpushplatform.h"

#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"

#include <QJsonArray>
#include <QTest>

namespace TestSupport {

bool LogPushPlatform::start(const QString &login, const QString &password)
{
    m_login = login;
    m_password = password;
    const QJsonArray users { LocalPlatform::user(m_login, m_password) };
    if (!m_webadmin.start(users) || !m_products.start(users, QStringLiteral("127.0.0.2")))
        return false;
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_webadmin.baseUrl().toUtf8());
    qputenv("VIRELO_NETWORK_PRODUCTSERVER", productServerUrl().toUtf8());
    return true;
}

bool LogPushPlatform::signIn() const
{
    VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared();
    // A manager already signed on is left as it is, so the account given to start() is not sent
    // again.
    if (manager->vroGetSSOStatus() == 1)
        return true;
    manager->setLoginPassword(m_login, m_password);
    manager->vroSSOLogin();
    return QTest::qWaitFor([manager]() { return manager->vroGetSSOStatus() == 1; }, 15000);
}

QList<QJsonObject> LogPushPlatform::answeredPushes() const
{
    QList<QJsonObject> answered;
    for (const QJsonObject &request : m_products.requests(QStringLiteral("/produits/index.php")))
        if (request.value(QStringLiteral("status")).toInt() == 200)
            answered << request;
    return answered;
}

QString LogPushPlatform::productServerUrl() const
{
    return m_products.baseUrl() + QStringLiteral("produits/");
}

QString LogPushPlatform::differingFields(const QJsonObject &pushed, const QJsonObject &expected)
{
    QStringList differing;
    // Walks the expected keys alone, so extra fields in the push pass unnoticed. A missing key
    // reads as undefined, which differs even from a JSON null, and shows with nothing after the
    // colon.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        if (pushed.value(it.key()) != it.value())
            differing << it.key() + QStringLiteral(": ") + pushed.value(it.key()).toVariant().toString();
    return differing.join(QStringLiteral("; "));
}

} // namespace TestSupport
