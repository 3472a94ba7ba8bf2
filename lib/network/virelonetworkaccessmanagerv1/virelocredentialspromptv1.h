#ifndef VIRELOCREDENTIALSPROMPTV1_H
#define VIRELOCREDENTIALSPROMPTV1_H

class QNetworkReply;
class QObject;
class QString;
class VireloNetworkAccessManagerV1;

// How the network access manager asks the user for credentials. The manager knows no
// window: the application object hands it an implementation that shows the sign-on form
// and the proxy password dialog. Without one the manager asks nobody.
class VireloCredentialsPromptV1
{
public:
    virtual ~VireloCredentialsPromptV1() = default;
    // A new, hidden sign-on form acting on the manager; it calls the manager's
    // slotSSOPopupClosed() when the user closes it. The manager owns it.
    virtual QObject *createSSOPopup(VireloNetworkAccessManagerV1 *manager) = 0;
    // Shows a form createSSOPopup() returned.
    virtual void showSSOPopup(QObject *popup) = 0;
    // Shows, without blocking, the proxy password dialog: it writes the typed credentials
    // into login and password (the manager's) and gives them to the manager's proxy.
    virtual void askProxyCredentials(VireloNetworkAccessManagerV1 *manager, QString *login, QString *password,
                                     QNetworkReply *pendingReply) = 0;
};

#endif // VIRELOCREDENTIALSPROMPTV1_H
