#ifndef VIRELOPAGEACCUEILV1_H
#define VIRELOPAGEACCUEILV1_H

#include <QGraphicsView>
#include <QList>

class QPushButton;
class VireloGraphicMenuV1;
class VireloZoneV1;

// The child's home page: a view that fits the 2048 x 1100 design surface into its parent
// keeping its aspect, stores the resulting scale as the application's display ratio and
// then announces it. It holds the five zones that start the exercises (numbered like them),
// the graphic menu in its top-right corner and the return-to-editor button. Exercises are
// created with this view as their parent; their widgets follow its dimensionsChangees().
// Stand-in for the zones, bubbles and menu drawn without their pictures until the home
// page's artwork lands.
class VireloPageAccueilV1 : public QGraphicsView
{
    Q_OBJECT
public:
    explicit VireloPageAccueilV1(QWidget *parent = nullptr);
    ~VireloPageAccueilV1() override;

    // Fits the view into its parent, centred, sets the application's display ratio to the
    // view's scale and emits dimensionsChangees(). Without a parent nothing is fitted.
    void setDimensionsWidget();
    // false hides every bubble; true shows every bubble (toutes) or those of active zones.
    void afficherBulles(bool afficher, bool toutes);
    // true makes every zone inactive; false gives each zone back its own activity.
    void desactiverZones(bool toutes);
    // Sets the bubble texts again in the current language.
    void retraduireBulles();
    QList<VireloZoneV1 *> getZones() const;
    VireloGraphicMenuV1 *getGraphicMenu() const;
    QPushButton *getBoutonRetourEditeur() const;

signals:
    void boutonPressed(int numero, QString texte);
    // A left click released on an active zone, with its number.
    void boutonPressed(int numero);
    // The view has fitted itself and the display ratio holds its new scale.
    void dimensionsChangees();
    // A press on the bare background.
    void signalVroPageAccueilMousePressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QGraphicsScene *m_scene;
    float m_ratio;
    QList<VireloZoneV1 *> m_zones;
    VireloGraphicMenuV1 *m_graphicMenu;
    QPushButton *m_btnRetourEditeur;
    QGraphicsProxyWidget *m_proxyRetourEditeur;
};

#endif // VIRELOPAGEACCUEILV1_H
