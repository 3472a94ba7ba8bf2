/*
 * Shows the manager's proxy mode as radio buttons and passes the user's changes back to it. A mode
 * takes effect as soon as its button is chosen, while the manual host and port wait for OK.
 * Control runs both ways: slotRefresh() checks a button, which fires the same toggled slots as a
 * click, so m_refreshing tells the two apart. The slots named on_..._... are connected by name in
 * setupUi(), so renaming one, or its widget, silently cuts the link.
 */
#include "virelonetworkproxysettings.h"
#include "ui_virelonetworkproxysettings.h"

#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"

#include <QGuiApplication>

VireloNetworkProxySettings::VireloNetworkProxySettings(QWidget *parent)
    : QWidget(parent), ui(new Ui::VireloNetworkProxySettings)
{
    ui->setupUi(this);
    m_manager = VireloNetworkAccessManagerV1::vroShared();
    // Needs both the widgets and the manager set above; without a manager it leaves the form as
    // designed.
    slotRefresh();
}

VireloNetworkProxySettings::~VireloNetworkProxySettings()
{
    delete ui;
}

void VireloNetworkProxySettings::setNetworkAccessManager(VireloNetworkAccessManagerV1 *value)
{
    m_manager = value;
    slotRefresh();
}

// setChecked() runs the toggled slots before it returns, so the flag has to cover the whole
// switch. A mode without a case keeps the current selection.
void VireloNetworkProxySettings::slotRefresh()
{
    if (!m_manager)
        return;
    // Showing the manager's mode must not apply it again (in the detection mode that
    // would start a new detection).
    m_refreshing = true;
    switch (m_manager->vroGetProxyMode()) {
    case VireloNetworkAccessManagerV1::vroProxyDisabled:
        ui->rbProxyDesactive->setChecked(true);
        break;
    case VireloNetworkAccessManagerV1::vroProxyAuto:
        ui->rbProxyAutomatique->setChecked(true);
        break;
    case VireloNetworkAccessManagerV1::vroProxyManual:
        ui->rbProxyManuel->setChecked(true);
        ui->leProxyHTTP->setText(m_manager->proxy().hostName());
        ui->sbPort1->setValue(m_manager->proxy().port());
        break;
    case VireloNetworkAccessManagerV1::vroProxyAutoURI:
        ui->rbProxyAutoURI->setChecked(true);
        break;
    case VireloNetworkAccessManagerV1::vroProxySystemEnv:
        ui->rbProxySysteme->setChecked(true);
        break;
    default:
        break;
    }
    m_refreshing = false;
}

void VireloNetworkProxySettings::on_btnAnnuler_clicked()
{
    if (parentWidget())
        emit signalBtnCancel();
    else
        close();
}

// The mode itself was already applied by the toggled slot; what remains is to hand over the manual
// address and start the manager's test.
void VireloNetworkProxySettings::on_btnOK_clicked()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_manager) {
        if (ui->rbProxyManuel->isChecked()) {
            // The address goes first, so that the test call that follows finds the new host and
            // port in the manager.
            m_manager->vroSetHttpProxy(ui->leProxyHTTP->text(), ui->sbPort1->text());
            m_manager->vroProxyConfigTest(QStringLiteral("update"));
        } else if (ui->rbProxyAutomatique->isChecked()) {
            m_manager->vroProxyConfigTest(QStringLiteral("WPADRequest"));
        } else if (ui->rbProxyDesactive->isChecked() || ui->rbProxySysteme->isChecked()) {
            m_manager->vroProxyConfigTest(QStringLiteral("update"));
        }
    }
    // Override cursors are stacked, so this must match the set call above on every path through
    // the slot.
    QGuiApplication::restoreOverrideCursor();
    if (parentWidget())
        emit signalBtnOk();
    else
        close();
}

void VireloNetworkProxySettings::on_rbProxyDesactive_toggled(bool checked)
{
    if (checked && m_manager && !m_refreshing)
        m_manager->vroApplyProxyMode(VireloNetworkAccessManagerV1::vroProxyDisabled);
}

void VireloNetworkProxySettings::on_rbProxyAutomatique_toggled(bool checked)
{
    if (checked && m_manager && !m_refreshing)
        m_manager->vroApplyProxyMode(VireloNetworkAccessManagerV1::vroProxyAuto);
}

// A switch of buttons fires this for the one losing the check too. The frame follows both changes,
// also during a refresh, but only gaining the check applies a mode.
void VireloNetworkProxySettings::on_rbProxyManuel_toggled(bool checked)
{
    ui->frameProxyManuel->setEnabled(checked);
    if (checked && m_manager && !m_refreshing)
        m_manager->vroApplyProxyMode(VireloNetworkAccessManagerV1::vroProxyManual);
}

void VireloNetworkProxySettings::on_rbProxyAutoURI_toggled(bool checked)
{
    ui->frameProxyAutoURI->setEnabled(checked);
    if (checked && m_manager && !m_refreshing)
        m_manager->vroApplyProxyMode(VireloNetworkAccessManagerV1::vroProxyAutoURI);
}

void VireloNetworkProxySettings::on_rbProxySysteme_toggled(bool checked)
{
    if (checked && m_manager && !m_refreshing)
        m_manager->vroApplyProxyMode(VireloNetworkAccessManagerV1::vroProxySystemEnv);
}
