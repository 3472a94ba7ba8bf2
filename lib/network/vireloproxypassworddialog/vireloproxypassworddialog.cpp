/*
 * Takes the typed login and password on OK and passes them on in a fixed order: the caller's
 * strings, the running challenge, the settings file and secret store, then the manager's proxy,
 * and last the repeated request. That request comes last because it needs the proxy to hold the
 * credentials already.
 */
#include "vireloproxypassworddialog.h"
#include "ui_vireloproxypassworddialog.h"

#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "vireloproxypasswordstorev1/vireloproxypasswordstorev1.h"
#include "virelonetworksettingsv1/vireloproxysettingsfile.h"

#include <QAuthenticator>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSettings>

// Both strings stay the caller's and are written only on OK, so they must outlive the dialog;
// either may be null.
VireloProxyPasswordDialog::VireloProxyPasswordDialog(QString *login, QString *password, QWidget *parent)
    : QDialog(parent), ui(new Ui::VireloProxyPasswordDialog), m_loginHolder(login), m_passwordHolder(password)
{
    ui->setupUi(this);
}

VireloProxyPasswordDialog::~VireloProxyPasswordDialog()
{
    delete ui;
}

void VireloProxyPasswordDialog::setAuthenticator(QAuthenticator *value)
{
    m_authenticator = value;
}

void VireloProxyPasswordDialog::setReply(QNetworkReply *value)
{
    m_reply = value;
}

void VireloProxyPasswordDialog::setNetworkAccessManager(QNetworkAccessManager *manager)
{
    m_networkManager = manager;
}

void VireloProxyPasswordDialog::on_buttonBox_accepted()
{
    const QString login = ui->leLogin->text();
    const QString password = ui->lePassword->text();
    if (m_loginHolder)
        *m_loginHolder = login;
    if (m_passwordHolder)
        *m_passwordHolder = password;
    // The proxy receives the typed text's bytes in the local 8-bit encoding, one character each.
    const QString proxyUser = QString::fromLatin1(login.toLocal8Bit());
    // With a UTF-8 locale, "é" is the bytes C3 A9 and so becomes two characters here. The stores
    // below get the text as typed instead.
    const QString proxyPassword = QString::fromLatin1(password.toLocal8Bit());
    if (m_authenticator) {
        m_authenticator->setUser(proxyUser);
        m_authenticator->setPassword(proxyPassword);
        m_authenticator = nullptr; // answered once; the challenge is over after this
    }

    QNetworkAccessManager *manager = m_networkManager.data();
    if (!manager)
        manager = VireloNetworkAccessManagerV1::vroShared();
    // The password is filed under this host, so a later lookup must use the same host name and
    // login.
    const QString host = manager ? manager->proxy().hostName() : QNetworkProxy::applicationProxy().hostName();
    {
        // The block destroys this settings object before storePassword() opens the settings file
        // again.
        QScopedPointer<QSettings> settings(VireloProxySettingsFile::open());
        settings->setValue(QStringLiteral("login"), login);
        settings->setValue(QStringLiteral("server"), host);
        settings->sync();
    }
    VireloProxyPasswordStoreV1::storePassword(host, login, password.toUtf8());

    if (!manager)
        return;
    // The challenge that opened the dialog is over: the next ones are answered from the
    // proxy's own credentials.
    QNetworkProxy proxy = manager->proxy();
    // proxy() returns a copy, so the credentials count only once it is set back. The application
    // proxy gets them too, for connections made outside this manager.
    if (proxy.type() == QNetworkProxy::HttpProxy) {
        proxy.setUser(proxyUser);
        proxy.setPassword(proxyPassword);
        manager->setProxy(proxy);
        QNetworkProxy::setApplicationProxy(proxy);
    }
    // Null when no reply was set or it has been deleted since; then nothing is sent again.
    if (m_reply) {
        QNetworkReply *again = manager->get(m_reply->request());
        m_reply = again;
    }
}
