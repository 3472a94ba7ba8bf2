#ifndef VIRELOSSOLOGINV1_H
#define VIRELOSSOLOGINV1_H

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QLabel;
class VireloNetworkAccessManagerV1;

// Placeholder of the sign-on login form: a login, a password, a sign-in and a close button.
// It hands what was typed to the network access manager and follows its ssoAuthStatus(int).
// Closing it hides it; it does not delete itself.
class VireloSSOLoginV1 : public QWidget
{
    Q_OBJECT
public:
    explicit VireloSSOLoginV1(QWidget *parent = nullptr);
    ~VireloSSOLoginV1() override;

    // The manager the form signs in with and whose ssoAuthStatus(int) it follows (the
    // application's unless set).
    void setNetworkAccessManager(VireloNetworkAccessManagerV1 *manager);

signals:
    // The user clicked the close button; the form hides itself.
    void signalClosed();

private slots:
    void slotSignIn();
    void slotClose();
    void slotSSOStatus(int status);

private:
    QLineEdit *m_login = nullptr;
    QLineEdit *m_password = nullptr;
    QLabel *m_message = nullptr;
    QPushButton *m_signIn = nullptr;
    QPushButton *m_close = nullptr;
    QPointer<VireloNetworkAccessManagerV1> m_manager;
};

#endif // VIRELOSSOLOGINV1_H
