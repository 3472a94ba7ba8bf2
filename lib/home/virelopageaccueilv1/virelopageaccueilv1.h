#ifndef VIRELOPAGEACCUEILV1_H
#define VIRELOPAGEACCUEILV1_H

#include <QGraphicsView>
#include <QList>
#include <QPixmap>
#include <QSize>

class QGraphicsScene;
class QPushButton;
class QSettings;
class VireloGraphicMenuV1;
class VireloZoneV1;

// The child's home page: one background picture with five clickable zones over it, one per
// exercise kind (each with its bubble and arrow), the graphic menu in its top-right corner
// and a "Revenir à l'éditeur" button in its bottom-left corner, all described in
// ":/virelopageaccueilv1/settings.conf" at the background's pixel size. The view keeps that
// aspect inside its parent, centres itself there and makes its scale the application's
// display ratio, which every exercise widget follows through dimensionsChangees().
class VireloPageAccueilV1 : public QGraphicsView
{
    Q_OBJECT
public:
    // Builds the page; it styles its parent and sizes itself to it.
    explicit VireloPageAccueilV1(QWidget *parent = nullptr);
    ~VireloPageAccueilV1() override;

    // Fits the view into its parent, centred, keeping the background's aspect; scales the
    // zones, the menu and the button, sets the application's display ratio and emits
    // dimensionsChangees(). Nothing without a parent of some size or without a background.
    void setDimensionsWidget();
    // false hides every bubble; true shows every bubble (toutes) or those of active zones.
    void afficherBulles(bool afficher, bool toutes);
    // true makes every zone inactive; false gives each zone back its settings' flag.
    void desactiverZones(bool toutes);
    // Gives every zone its bubble text translated again (after a change of language).
    void retraduireBulles();

    // The zones in settings order (index = zone number = exercise number).
    QList<VireloZoneV1 *> getZones() const;
    VireloGraphicMenuV1 *getGraphicMenu() const;
    QPushButton *getBoutonRetourEditeur() const;

signals:
    // A left click on an active zone: its number and bubble text (emitted first)...
    void boutonPressed(int numero, QString texte);
    // ...then its number alone.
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
    void lireZones();

    QGraphicsScene *m_scene;
    QSettings *m_settings;
    QPixmap m_fond;
    QSize m_tailleDesign;
    float m_rapportLH;
    float m_ratio;
    QList<VireloZoneV1 *> m_zones;
    VireloGraphicMenuV1 *m_graphicMenu;
    QPushButton *m_btnRetourEditeur;
    // Whether the parent was given the background's colour (then it is filled, see showEvent).
    bool m_parentColore = false;
};

#endif // VIRELOPAGEACCUEILV1_H
