#ifndef VIRELONETWORKPROXYSETTINGS_H
#define VIRELONETWORKPROXYSETTINGS_H

#include <QPointer>
#include <QWidget>

class VireloNetworkAccessManagerV1;
namespace Ui {
class VireloNetworkProxySettings;
}

// Lets the user choose the proxy mode of the network access manager, enter a manual HTTP
// proxy and test the result. Shown on its own it closes itself; embedded in another widget
// it reports its two buttons by signals.
class VireloNetworkProxySettings : public QWidget
{
    Q_OBJECT
public:
    explicit VireloNetworkProxySettings(QWidget *parent = nullptr);
    ~VireloNetworkProxySettings() override;

    // The manager the form drives (the application's unless set).
    void setNetworkAccessManager(VireloNetworkAccessManagerV1 *manager);

signals:
    void signalBtnOk();
    void signalBtnCancel();

public slots:
    // Selects the radio button of the manager's mode (and the manual proxy's host and port).
    void slotRefresh();
    void on_btnAnnuler_clicked();
    void on_btnOK_clicked();
    void on_rbProxyDesactive_toggled(bool checked);
    void on_rbProxyAutomatique_toggled(bool checked);
    void on_rbProxyManuel_toggled(bool checked);
    void on_rbProxyAutoURI_toggled(bool checked);
    void on_rbProxySysteme_toggled(bool checked);

private:
    Ui::VireloNetworkProxySettings *ui;
    QPointer<VireloNetworkAccessManagerV1> m_manager;
    bool m_refreshing = false;
};

#endif // VIRELONETWORKPROXYSETTINGS_H
