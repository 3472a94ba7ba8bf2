#ifndef LOGPUSHPLATFORM_H
#define LOGPUSHPLATFORM_H

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include "localplatform.h"

namespace TestSupport {

// The local platform as an exercise's log push meets it: the sign-on service, and the product
// server on a host of its own (127.0.0.2), so that only its being one of the platform's hosts
// brings it the sign-on credentials. One pupil account on both.
class LogPushPlatform
{
public:
    // Starts both servers with the pupil's account and points the program's sign-on and
    // product server settings at them.
    bool start(const QString &login, const QString &password);
    // Signs the program's network manager on as the pupil; true at once when it already is.
    bool signIn() const;
    // The pushes the product server accepted (answered 200), oldest first.
    QList<QJsonObject> answeredPushes() const;
    // The product server's address, as its setting holds it.
    QString productServerUrl() const;
    const LocalPlatform &webadmin() const { return m_webadmin; }

    // The expected fields a push's parameter lacks or holds otherwise, as "<key>: <value
    // pushed>" joined by "; "; empty when all are as expected.
    static QString differingFields(const QJsonObject &pushed, const QJsonObject &expected);

private:
    QString m_login;
    QString m_password;
    LocalPlatform m_webadmin;
    LocalPlatform m_products;
};

} // namespace TestSupport

#endif // LOGPUSHPLATFORM_H
