/*
 * Collects a login and password, passes them to a network access manager and reacts to the status
 * it reports. The constructor connects the form to the shared manager, and
 * setNetworkAccessManager() can switch to another. The answer arrives later through
 * slotSSOStatus(), which hides the form or shows an error.
 */
#include "virelossologinv1.h"

#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

VireloSSOLoginV1::VireloSSOLoginV1(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VireloSSOLoginV1"));
    setWindowTitle(tr("Identification"));
    m_login = new QLineEdit(this);
    m_login->setObjectName(QStringLiteral("leLogin"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("lePassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_message = new QLabel(this);
    m_signIn = new QPushButton(tr("Se connecter"), this);
    m_signIn->setObjectName(QStringLiteral("btnConnecter"));
    m_close = new QPushButton(tr("Fermer"), this);
    m_close->setObjectName(QStringLiteral("btnFermer"));

    auto *form = new QFormLayout;
    form->addRow(tr("Identifiant :"), m_login);
    form->addRow(tr("Mot de passe :"), m_password);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_signIn);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_message);
    layout->addLayout(buttons);

    connect(m_signIn, &QPushButton::clicked, this, &VireloSSOLoginV1::slotSignIn);
    connect(m_password, &QLineEdit::returnPressed, this, &VireloSSOLoginV1::slotSignIn);
    connect(m_close, &QPushButton::clicked, this, &VireloSSOLoginV1::slotClose);
    setNetworkAccessManager(VireloNetworkAccessManagerV1::vroShared());
}

VireloSSOLoginV1::~VireloSSOLoginV1() = default;

void VireloSSOLoginV1::setNetworkAccessManager(VireloNetworkAccessManagerV1 *manager)
{
    // Dropping the old connections first means a replaced manager no longer reaches this form, and
    // setting the same manager twice does not deliver its status twice.
    if (m_manager)
        disconnect(m_manager.data(), nullptr, this, nullptr);
    m_manager = manager;
    if (manager)
        connect(manager, &VireloNetworkAccessManagerV1::ssoAuthStatus, this, &VireloSSOLoginV1::slotSSOStatus);
}

void VireloSSOLoginV1::slotSignIn()
{
    VireloNetworkAccessManagerV1 *manager = m_manager.data();
    // The login is trimmed, but the password is taken exactly as typed, so spaces in it count.
    if (!manager || m_login->text().trimmed().isEmpty() || m_password->text().isEmpty())
        return;
    m_message->clear();
    // The credentials must be set before the login starts.
    manager->setLoginPassword(m_login->text().trimmed(), m_password->text());
    manager->vroSSOLogin();
}

void VireloSSOLoginV1::slotClose()
{
    // The signal goes out first, so directly connected slots still find the form visible.
    emit signalClosed();
    hide();
}

void VireloSSOLoginV1::slotSSOStatus(int status)
{
    // The manager can be shared, so a status may arrive while the form is hidden; it is then
    // ignored.
    if (!isVisible())
        return;
    // Status 1 is treated as success, and any other value shows the message and leaves both fields
    // filled for another try.
    if (status == 1) {
        m_password->clear();
        hide();
    } else {
        m_message->setText(tr("Identifiant ou mot de passe incorrect."));
    }
}
