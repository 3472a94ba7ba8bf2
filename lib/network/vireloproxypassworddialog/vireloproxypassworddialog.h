#ifndef VIRELOPROXYPASSWORDDIALOG_H
#define VIRELOPROXYPASSWORDDIALOG_H

#include <QDialog>
#include <QPointer>
#include <QString>

class QAuthenticator;
class QNetworkAccessManager;
class QNetworkReply;
namespace Ui {
class VireloProxyPasswordDialog;
}

// Asks for the user name and password the network's proxy requires. On OK it stores them
// for the current proxy host (the password in the desktop's secret store), gives them to
// the proxy of the network access manager and sends the kept request again.
class VireloProxyPasswordDialog : public QDialog
{
    Q_OBJECT
public:
    VireloProxyPasswordDialog(QString *login, QString *password, QWidget *parent = nullptr);
    ~VireloProxyPasswordDialog() override;

    // The challenge's authenticator, answered on OK; only valid while the challenge runs
    // (a dialog shown without blocking gets none).
    void setAuthenticator(QAuthenticator *authenticator);
    // The reply whose request is sent again on OK.
    void setReply(QNetworkReply *reply);
    // The manager whose proxy gets the credentials (the application's unless set).
    void setNetworkAccessManager(QNetworkAccessManager *manager);

public slots:
    void on_buttonBox_accepted();

private:
    Ui::VireloProxyPasswordDialog *ui;
    QAuthenticator *m_authenticator = nullptr;
    QPointer<QNetworkReply> m_reply;
    QPointer<QNetworkAccessManager> m_networkManager;
    QString *m_loginHolder;
    QString *m_passwordHolder;
};

#endif // VIRELOPROXYPASSWORDDIALOG_H
