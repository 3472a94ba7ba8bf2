#ifndef VIRELOSSOLOGINV1_H
#define VIRELOSSOLOGINV1_H

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRegExp>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class QCompleter;
class QListWidget;
class QNetworkReply;
class QSettings;
class VireloNetworkAccessManagerV1;
class VireloNetworkTests;
class XmlRpcClient;
namespace Ui {
class VireloSSOLoginV1;
}

// The sign-on login form: sign in, ask for an account or a new password, set the default
// login domain. It hands the login and password to the network access manager and follows
// the outcome through the manager's ssoAuthStatus(int), passing every status on through
// signalSSOAuthDone(int). It remembers the recent logins (never a password) and domains in
// the "virelo"/"ssologin" settings and, while shown, whether the sign-on host answers.
//
// Parentless it covers the screen over a greyed copy of the desktop and hides itself once
// signed in; embedded (a page of another widget) it hides its close button.
class VireloSSOLoginV1 : public QWidget
{
    Q_OBJECT
public:
    enum enumVireloSSOLOgin {
        vroPetitSSO = 0,
        vroGrandSSO = 1
    };
    Q_ENUM(enumVireloSSOLOgin)

    explicit VireloSSOLoginV1(QWidget *parent = nullptr);
    ~VireloSSOLoginV1() override;

    // The manager the form signs in with and whose ssoAuthStatus(int) it follows (the
    // process's shared one unless set).
    void setNetworkAccessManager(VireloNetworkAccessManagerV1 *manager);

    // Gives the keyboard focus to the login field.
    void vroSSOLoginSetFocus();
    // Shows or hides the close button (an embedded form hides it again at its next show).
    void vroSSOLoginShowCloseButton(bool show);
    // Replaces the recent logins the login field completes from.
    void vroSSOLoginSetLoginsCompleter(QStringList logins);
    // Replaces the recent domains the domain field completes from.
    void vroSSOLoginSetDomainsCompleter(QStringList domains);
    // The recorded domains, oldest first; the last one is the default domain.
    QStringList vroSSOLoginGetLastDomains();
    // Records a login of a successful sign-in (at most 31, without duplicates).
    void vroSSOLoginAddLastLogin(QString login);
    // Records a domain and makes it the default one (at most 6, without duplicates).
    void vroSSOLoginAddLastDomain(QString domain);
    // Removes a recorded domain; the default shown stays as it is.
    bool vroSSOLoginRemoveLastDomain(QString domain);

    // The host whose answer the form checks, and its port: those of the sign-on service's
    // address (network/webadminXml).
    static QString vroSignOnHost();
    static int vroSignOnPort();
    // The darkened grey copy of a desktop picture the full-screen form lies on.
    static QImage vroGreyedDesktop(const QImage &desktop);

signals:
    // After every sign-on status, with that status (1 signed in, -1 refused, others passed on).
    void signalSSOAuthDone(int status);
    // The close button was clicked; the form then closes (hides).
    void signalClosed();

public slots:
    // Shows the status page with an icon, a text, and the page its OK button leads back to.
    void vroSSOLoginDisplayStatusMessage(QPixmap icon, QString text, QWidget *returnPage);
    void slotCleanStatusMessage();
    void slotCleanSSOLoginPass();
    void slotVroSSOShowPageLogin();
    void slotVroSSOShowPageCreateAccount();
    void slotVroSSOShowPageRetrievePassword();
    void slotVroSSOShowPageParameters();
    // The outcome of a sign-in.
    void slotSSOAuthStatus(int status);
    // Moves account creation and password recovery to the school server for a school login.
    void slotSSOStatusChanged(int status);
    // Results of the reachability test of the sign-on host.
    void slotNetworkTestError(int errorCode, int elapsedTimeInMs);
    void slotNetworkTestOk(int elapsedTimeInMs);
    void rpcNewAccountRequested(QVariant &result, QNetworkReply *reply);
    void rpcNewPasswordRequested(QVariant &result, QNetworkReply *reply);
    void rpcFault(int code, QString message);
    // Fills an empty list widget with the recent logins and their avatars.
    void actualiseListeVignettesUtilisateurs(QListWidget *list);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_btnLogin_clicked();
    void on_lePassword_returnPressed();
    void on_btnPasswordOublie_clicked();
    void on_btnOuvrirUnCompte_clicked();
    void on_btnVireloSSOParametres_clicked();
    void on_btnCreerUnCompteAnnuler_clicked();
    void on_btnMotDePasseOublieAnnuler_clicked();
    void on_btnParametresAnnuler_clicked();
    void on_btnCreerUnCompte_clicked();
    void on_btnMotDePasseOublie_clicked();
    void on_btnParametresValider_clicked();
    void on_btnClose_clicked();

private:
    void statusOkClicked();
    void showReply(QVariant &result, QNetworkReply *reply, const QString &networkErrorText);
    void setWaitCursor();
    void restoreWaitCursor();
    void setSignOnButtonsEnabled(bool enabled);
    static QString withoutSignOnHost(QString domain);

    Ui::VireloSSOLoginV1 *ui = nullptr;
    XmlRpcClient *m_client = nullptr;
    QPointer<VireloNetworkAccessManagerV1> m_manager;
    VireloNetworkTests *m_networkTests = nullptr;
    QSettings *m_settings = nullptr;
    QRegExp m_emailPattern;
    QRegExp m_domainPattern;
    QCompleter *m_loginsCompleter = nullptr;
    QCompleter *m_domainsCompleter = nullptr;
    QPointer<QWidget> m_statusReturnPage;
    bool m_statusArmed = false;
    // Wait cursors this form pushed and has not restored yet: it never pops another's.
    int m_waitCursors = 0;
};

#endif // VIRELOSSOLOGINV1_H
