#ifndef VIRELOGRAPHICMENUV1_H
#define VIRELOGRAPHICMENUV1_H

#include <QWidget>

class VireloFlatBoutonV1;

// The home page's menu in its top-right corner: open a module, help, quit. Its buttons only
// emit signals. Stand-in with plain buttons until the fold-out picture menu lands; it keeps
// that menu's signals and button names.
class VireloGraphicMenuV1 : public QWidget
{
    Q_OBJECT
public:
    explicit VireloGraphicMenuV1(QWidget *parent = nullptr);

signals:
    void btnQuitterTriggered();
    void btnAideTriggered();
    void btnBoxTriggered();

public slots:
    // Places the menu in its parent's top-right corner at the display ratio.
    void setDimensionsWidget();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    VireloFlatBoutonV1 *m_btnBox;
    VireloFlatBoutonV1 *m_btnHelp;
    VireloFlatBoutonV1 *m_btnQuit;
};

#endif // VIRELOGRAPHICMENUV1_H
