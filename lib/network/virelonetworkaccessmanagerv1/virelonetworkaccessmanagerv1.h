#ifndef VIRELONETWORKACCESSMANAGERV1_H
#define VIRELONETWORKACCESSMANAGERV1_H

#include <QAuthenticator>
#include <functional>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QSslError>
#include <QString>
#include <QStringList>

class XmlRpcObject;
class VireloCredentialsPromptV1;
class VireloLocalSocketIpcServerV1;
class VireloLocalSocketIpcClientV1;
class VireloNetworkTests;

// The process's one network access manager: every HTTP(S) request of the program goes
// through it. On top of Qt's manager it holds the single sign-on (login, password, status,
// one-shot callbacks, sign-in and sign-out against the web administration's "login.php" and
// "logout.php"), the sign-on sharing over local messages, the proxy mode, the platform's
// certificate authorities and a reachability test.
//
// Every request fails after "network/transferTimeout" ms without data, or after
// "network/requestTimeLimit" ms in all (it then carries the property "vroReplyTimeLimit"), and its own replies
// are read only up to "network/maxReplyBytes" (VireloNetworkSettingsV1). Requests ask for
// bodies as they are ("Accept-Encoding: identity") unless the caller names an encoding: the
// HTTP stack would otherwise inflate a compressed body whole, before any limit sees it.
class VireloNetworkAccessManagerV1 : public QNetworkAccessManager
{
    Q_OBJECT
public:
    enum enumVireloNetworkAccessManagerProxySettings {
        vroProxyDisabled = 0,
        vroProxyAuto = 1,
        vroProxyManual = 2,
        vroProxyAutoURI = 3,
        vroProxySystemEnv = 4
    };
    Q_ENUM(enumVireloNetworkAccessManagerProxySettings)

    explicit VireloNetworkAccessManagerV1(QObject *parent = nullptr);
    ~VireloNetworkAccessManagerV1() override;

    // 1 signed in, 0 credentials stored but not confirmed or signed out, -1 nothing confirmed.
    int vroGetSSOStatus() const;
    // Whether the last sign-in got no answer from the server (network failure, unreachable
    // server): its status tells nothing new then.
    bool vroSignInUnreachable() const { return m_signInUnreachable; }
    // The sign-on login (an e-mail-shaped identifier).
    QString vroGetLogin() const;
    // The sign-on password, held in memory only.
    QString vroGetPassword() const;

    // Stores the sign-on login and password and sets the status to 0; sends nothing.
    void setLoginPassword(const QString &login, const QString &password);
    // Signs out (sends "logout.php"); nothing while the status is -1.
    void vroSSOLogout();
    // Arms a hook run once, 10 ms after the next successful sign-in (slot text as SLOT()).
    void setSSOSuccessCallback(QObject *receiver, const char *slot);
    // Arms a hook run once, 10 ms after the next refused or cancelled sign-in (the sign-in
    // window closed without signing in).
    void setSSOFailureCallback(QObject *receiver, const char *slot);
    // The sign-on reset: status 0, credentials empty, callbacks disarmed.
    void resetSSOState();

    // The window side every manager of the process asks the user for the sign-on or proxy
    // credentials with (the application object sets its own); null leaves every such
    // question unasked. Not owned.
    static void vroSetCredentialsPrompt(VireloCredentialsPromptV1 *prompt);
    // The process's manager: the one the application object made and answers with
    // getNetworkAccessManager() (null before and after it). Windows below the application
    // object reach it here.
    static VireloNetworkAccessManagerV1 *vroShared();
    static void vroSetShared(VireloNetworkAccessManagerV1 *manager);
    // Called by vroShared() while no manager is shared, to build the process's manager on
    // this first ask (the application object that builds its services on first use sets
    // it); null (the default) builds nothing.
    static void vroSetSharedMaker(std::function<void()> maker);

    // Applies a proxy mode (enumVireloNetworkAccessManagerProxySettings) and stores it.
    void vroApplyProxyMode(int mode);
    // The proxy mode in force.
    int vroGetProxyMode() const;
    // Uses an HTTP proxy given as host and port texts.
    void vroSetHttpProxy(const QString &host, const QString &port);
    // Reads the stored proxy mode and applies it (no stored mode, or 1: automatic detection;
    // a value outside -1 to 4 applies nothing).
    void readProxySettings();
    // Stores the mode and proxy in force, then reads the stored mode back. That re-reading
    // never starts a detection: the detection and the test save, and a save must not start
    // another detection.
    void saveProxySettings();

    // Whether the last reachability answer said the internet is reachable.
    bool vroIsInternetAvailable() const;
    // Keeps a list of allowed hosts (the platform's domains first); nothing filters on it.
    void vroSetAllowedHosts(const QStringList &hosts);

    // True when the reply's address is the sign-on endpoint that the current login uses
    // (same host, compared without case, and same port): only that endpoint's challenges
    // are ever answered with the sign-on password.
    bool vroIsSSOEndpoint(const QUrl &url) const;
    // Ends a reply whose body grows past "network/maxReplyBytes" (it then fails with
    // OperationCanceledError and carries the property "vroReplyTooLarge").
    static void vroLimitReplySize(QNetworkReply *reply);
    // True when the reply was ended by the total time limit ("network/requestTimeLimit").
    static bool vroTimeLimitReached(const QNetworkReply *reply);
    // A login or password as Qt's HTTP Basic authentication must be given it so that the
    // service receives its UTF-8 bytes (Qt writes Basic credentials as Latin-1, which loses
    // "œ" and every non-Latin letter, and sends "é" as a byte no UTF-8 reader accepts).
    static QString vroBasicCredential(const QString &text);
    // The text with the user information of every address in it removed, so that
    // credentials never reach a log line, an error text or a message box.
    static QString vroMaskCredentials(const QString &text);

public slots:
    // Starts the sign-in; ssoAuthStatus(int) reports its outcome. Without a login or a
    // password it shows the sign-in popup instead.
    void vroSSOLogin();

    void vroProxyConfigTest(QString contexte);
    void vroSSOPopupEnable(bool enable);
    void slotProxyAuthenticationRequired(QNetworkProxy proxy, QAuthenticator *authenticator);
    // Answers the first HTTP authentication challenge of the sign-on endpoint with the
    // sign-on credentials and ends the request at the next one.
    void slotSSOAuth(QNetworkReply *networkReply, QAuthenticator *authenticator);
    // Routes the manager's own replies by object name ("ssoLogin", "ssoLogout",
    // "proxyTesting-…", "WPADRequest…"); leaves every other reply to its sender.
    void slotFinishedReplies(QNetworkReply *reply);
    void slotSSOPopupClosed();
    void slotLocalSocketMessageReceived(QString message);
    // Ignores no SSL error: the reply fails and its sender handles the failure.
    void slotSslErrors(QNetworkReply *reply, QList<QSslError> errors);
    void slotInternetUnavailable(int errorCode, int elapsedTimeInMs);
    void slotInternetAvailable(int elapsedTimeInMs);

signals:
    // Emitted with the current status after every sign-in and every sign-out reply.
    void ssoAuthStatus(int ssoAuthErrorValue);
    // Emitted only by the desktop configuration tool's own manager.
    void ssoAuthPropagated(QString login);
    // The decoded answer of a successful sign-in (the signed-in user's identity).
    void signalSSOResponse(QVariant &value, QNetworkReply *reply);
    // A sign-out starts: the signed-in user's identity no longer holds.
    void signalSSOLoggedOut();

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;

private:
    // Ends the reply once "network/requestTimeLimit" ms have passed, data or not.
    static void limitReplyTime(QNetworkReply *reply);
    void slotFinishedSSOReplies(QNetworkReply *reply);
    void slotFinishedSSOLogoutReplies(QNetworkReply *reply);
    QNetworkRequest ssoRequest(const QString &fileName, bool schoolServer) const;
    bool loginNamesSchoolServer(const QString &login) const;
    void runCallbackLater(QPointer<QObject> receiver, const QByteArray &slot);
    void loadCertificateAuthorities();

    // Hooks of the sign-on sharing, the proxy handling and the reachability test.
    void setUpReachabilityTest();
    void setUpLocalMessages();
    void propagateSSOLogin();
    void ssoLoginFromMessage(const QStringList &fields);
    // Handlers of the configuration test's reply and of the detection file's reply.
    void proxyTestFinished(QNetworkReply *reply);
    void proxyDetectionFinished(QNetworkReply *reply);
    // Shows the proxy password dialog through the credentials prompt, if there is one.
    void askProxyCredentials();

    QPointer<XmlRpcObject> m_ssoParser;
    bool m_credentialsOffered = false;
    bool m_signInUnreachable = false;
    int m_proxyChallengeCount = 0;
    QNetworkReply *m_pendingProxyReply = nullptr;
    int m_status = -1;
    QStringList m_allowedHosts;
    bool m_popupShown = false;
    bool m_popupEnabled = true;
    QString m_login;
    QString m_password;
    QString m_proxyLogin;
    QString m_proxyPassword;
    VireloLocalSocketIpcServerV1 *m_localServer = nullptr;
    VireloLocalSocketIpcClientV1 *m_localClient = nullptr;
    QPointer<QObject> m_successReceiver;
    QByteArray m_successSlot;
    QPointer<QObject> m_failureReceiver;
    QByteArray m_failureSlot;
    int m_proxyMode = vroProxyDisabled;
    VireloNetworkTests *m_networkTests = nullptr;
    bool m_internetAvailable = false;
    QPointer<QObject> m_ssoPopup;
};

#endif // VIRELONETWORKACCESSMANAGERV1_H
