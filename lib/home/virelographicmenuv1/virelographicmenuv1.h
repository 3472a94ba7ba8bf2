#ifndef VIRELOGRAPHICMENUV1_H
#define VIRELOGRAPHICMENUV1_H

#include <QMap>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

class QSettings;
class QTimer;

namespace Ui {
class VireloGraphicMenuV1;
}

// The picture menu of the home page's top-right corner: a frame holding a row of picture
// buttons (close, open a module, booklet, help, quit) that folds, one step every 150 ms,
// into a small round frame with one button that unfolds it again. Which items take part,
// in which order, and their pictures come from ":/virelographicmenuv1/virelographicmenuv1.conf";
// its sizes follow the application's display ratio. The buttons only emit signals.
class VireloGraphicMenuV1 : public QWidget
{
    Q_OBJECT
public:
    // Builds the menu folded and starts unfolding it.
    explicit VireloGraphicMenuV1(QWidget *parent = nullptr);
    ~VireloGraphicMenuV1() override;

signals:
    void btnQuitterTriggered();
    void btnAideTriggered();
    // The menu reached its folded frame: at the end of a fold and at the start of an unfold.
    void btnFermerTriggered();
    void btnBoxTriggered();
    void btnLivretTriggered();
    void btnParametresTriggered();
    void btnOuvrirTriggered();

public slots:
    // Sizes the menu and its row at the display ratio and puts it in its parent's top-right corner.
    void setDimensionsWidget();
    // One step of the animation, unfolding (true) or folding (false); the next one follows in
    // 150 ms until the menu is open or closed. A step in the other direction turns the
    // running animation round instead of starting a second one.
    void plierDeplierMenu(bool deplier);
    void plierMenu();
    void deplierMenu();
    // Shows or hides the flat button of that name, else the label of that name.
    void afficherCacher(QString nom, bool visible);
    void on_vroGraphicMenuBtnBox_clicked();
    void on_vroGraphicMenuBtnQuit_clicked();
    void on_vroGraphicMenuBtnClose_clicked();
    void on_vroGraphicMenuBtnHelp_clicked();
    void on_vroGraphicMenuBtnReport_clicked();
    void on_vroGraphicMenuBtnSettings_clicked();
    void on_vroGraphicMenuBtnOpenMenu_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    friend class TestVireloGraphicMenuV1;

    void appliquerReglages();
    void montrerRang(int rang, bool visible);

    Ui::VireloGraphicMenuV1 *ui;
    QSize m_tailleOrigine;
    int m_etape;
    QPixmap m_fond;
    QMap<int, QString> m_rangs;
    QSettings *m_settings;
    // The one timer of the animation and the direction of its next step.
    QTimer *m_animation;
    bool m_deplier;
};

#endif // VIRELOGRAPHICMENUV1_H
