#ifndef VIRELONETWORKACCESSMANAGERV1_H
#define VIRELONETWORKACCESSMANAGERV1_H

#include <QNetworkAccessManager>
#include <QString>

// Placeholder of the process's one network access manager: it keeps the sign-on
// credentials and answers every sign-in with a refusal until the real manager lands.
class VireloNetworkAccessManagerV1 : public QNetworkAccessManager
{
    Q_OBJECT
public:
    explicit VireloNetworkAccessManagerV1(QObject *parent = nullptr);
    ~VireloNetworkAccessManagerV1() override;

    // Stores the sign-on login and password; the status is not changed.
    void setLoginPassword(const QString &login, const QString &password);
    // 1 signed in, 0 credentials stored or signed out, -1 nothing confirmed.
    int vroGetSSOStatus() const;
    QString vroGetLogin() const;
    QString vroGetPassword() const;

public slots:
    // Starts the sign-in; ssoAuthStatus(int) reports its outcome.
    void vroSSOLogin();

signals:
    void ssoAuthStatus(int status);

private:
    QString m_login;
    QString m_password;
    int m_status = -1;
};

#endif // VIRELONETWORKACCESSMANAGERV1_H
