/*
 * Shows the proxy mode of a network access manager and lets the user change it. Choosing a radio
 * button applies its mode at once, while OK passes on the manual host and port and starts the
 * configuration test. In the other direction slotRefresh() copies the manager's mode to the
 * buttons, with the refreshing flag keeping the toggle slots from sending it back. A null manager
 * is allowed: the widget then changes nothing but itself.
 */
#include "virelonetworkproxysettings.h"
#include "ui_virelonetworkproxysettings.h"

#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"

#include <QGuiApplication>

VireloNetworkProxySettings::VireloNetworkProxySettings(QWidget *parent)
    : QWidget(parent), ui(new Ui::VireloNetworkProxySettings)
{
    // The controls must exist before slotRefresh() sets them; setupUi() also connects the on_..._
    // slots by their names.
    ui->setupUi(this);
    manager = VireloNetworkAccessManagerV1::vroShared();
    slotRefresh();
}

VireloNetworkProxySettings::~VireloNetworkProxySettings()
{
    delete ui;
}

// The manager is not owned, and the destructor leaves it alone. Passing null keeps the buttons as
// they were.
void VireloNetworkProxySettings::setNetworkAccessManager(VireloNetworkAccessManagerV1 *value)
{
    manager = value;
    slotRefresh();
}

void VireloNetworkProxySettings::slotRefresh()
{
    if (!manager)
        return;
    // Showing the manager's mode must not apply it again (in the detection mode that
    // would start a new detection).
    refreshing = true;
    switch (manager->vroGetProxyMode()) {
    case VireloNetworkAccessManagerV1::vroProxyDisabled:
        ui->rbProxyDesactive->setChecked(true);
        break;
    case VireloNetworkAccessManagerV1::vroProxyAuto:
        ui->rbProxyAutomatique->setChecked(true);
        break;
    case VireloNetworkAccessManagerV1::vroProxyManual:
        ui->rbProxyManuel->setChecked(true);
        // Host and port are filled in for the manual mode only; in other modes the fields keep
        // their content.
        ui->leProxyHTTP->setText(manager->proxy().hostName());
        ui->sbPort1->setValue(manager->proxy().port());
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
    // Cleared only now because setChecked() calls the toggle slots directly, within the switch.
    refreshing = false;
}

void VireloNetworkProxySettings::on_btnAnnuler_clicked()
{
    // Inside a parent, the surrounding window decides what happens next; a window of its own
    // closes itself. A mode already applied by a button stays applied.
    if (parentWidget())
        emit signalBtnCancel();
    else
        close();
}

void VireloNetworkProxySettings::on_btnOK_clicked()
{
    // Override cursors are stacked, so this call needs its matching restore below.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (manager) {
        if (ui->rbProxyManuel->isChecked()) {
            // Host and port go first, so that the test runs after they have been handed over.
            manager->vroSetHttpProxy(ui->leProxyHTTP->text(), ui->sbPort1->text());
            manager->vroProxyConfigTest(QStringLiteral("update"));
        } else if (ui->rbProxyAutomatique->isChecked()) {
            manager->vroProxyConfigTest(QStringLiteral("WPADRequest"));
        } else if (ui->rbProxyDesactive->isChecked() || ui->rbProxySysteme->isChecked()) {
            manager->vroProxyConfigTest(QStringLiteral("update"));
        }
    }
    QGuiApplication::restoreOverrideCursor();
    if (parentWidget())
        emit signalBtnOk();
    else
        close();
}

void VireloNetworkProxySettings::on_rbProxyDesactive_toggled(bool checked)
{
    // toggled() also fires for the button being switched off. Going from disabled to automatic
    // calls two slots, and only the checked one applies its mode.
    if (checked && manager && !refreshing)
        manager->vroApplyProxyMode(VireloNetworkAccessManagerV1::vroProxyDisabled);
}

void VireloNetworkProxySettings::on_rbProxyAutomatique_toggled(bool checked)
{
    if (checked && manager && !refreshing)
        manager->vroApplyProxyMode(VireloNetworkAccessManagerV1::vroProxyAuto);
}

void VireloNetworkProxySettings::on_rbProxyManuel_toggled(bool checked)
{
    // Kept outside the test on refreshing, so the frame follows the button during a refresh too.
    ui->frameProxyManuel->setEnabled(checked);
    if (checked && manager && !refreshing)
        manager->vroApplyProxyMode(VireloNetworkAccessManagerV1::vroProxyManual);
}

void VireloNetworkProxySettings::on_rbProxyAutoURI_toggled(bool checked)
{
    ui->frameProxyAutoURI->setEnabled(checked);
    if (checked && manager && !refreshing)
        manager->vroApplyProxyMode(VireloNetworkAccessManagerV1::vroProxyAutoURI);
}

void VireloNetworkProxySettings::on_rbProxySysteme_toggled(bool checked)
{
    if (checked && manager && !refreshing)
        manager->vroApplyProxyMode(VireloNetworkAccessManagerV1::vroProxySystemEnv);
}
