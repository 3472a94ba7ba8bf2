#ifndef VIRELOAPROPOSV1_H
#define VIRELOAPROPOSV1_H

#include <QWidget>

class QLabel;
class VireloFlatBoutonV1;

// The about and help page of the main window. Stand-in until the page with its help,
// resources, news, contribution and about tabs lands: it says so, and keeps the help menu
// and the two signals its host relies on.
class VireloAproposV1 : public QWidget
{
    Q_OBJECT
public:
    explicit VireloAproposV1(QWidget *parent = nullptr);

    // Installs the "&Aide" menu in the window's menu bar (once: nothing is added when the
    // window already holds a menu named "menuAide") and lets the close button hide the page.
    void installHelpMenu(QObject *mainWindow);

signals:
    // Asks the host to show the page with that tab current.
    void signalVroAproposSetindex(int index);
    void signalVroAproposBtnCloseClicked();

public slots:
    void slotVroAproposShowHelp();
    void slotVroAproposShowAbout();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_texte;
    VireloFlatBoutonV1 *m_btnAproposClose;
};

#endif // VIRELOAPROPOSV1_H
