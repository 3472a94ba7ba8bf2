#ifndef VIRELOETIQUETTESV1_H
#define VIRELOETIQUETTESV1_H

#include <QGraphicsView>
#include <QMap>
#include <QPointF>
#include <QSize>

class QWheelEvent;
class VireloCelluleV1;
class VireloSceneEtiquettesV1;

// The labels view: a graphics view owning its scene, scrolled by dragging the background
// with the mouse or a finger. It hosts an exercise launched directly, and can lay out a grid
// of cells in its scene.
class VireloEtiquettesV1 : public QGraphicsView
{
    Q_OBJECT
public:
    // `point` is kept for whoever placed the view; the view itself does not use it.
    explicit VireloEtiquettesV1(const QPointF &point, QWidget *parent = nullptr);
    ~VireloEtiquettesV1() override;

    // Fixes the view to `taille` and makes the scene rectangle (0, 0) and that size.
    void setTaille(const QSize &taille);
    // Lays out rows × columns touching cells of one size from `origine`, row by row, each
    // named and keyed by its index; nothing for a count of zero or less.
    QMap<int, VireloCelluleV1 *> vroEtiquettesCreeCellules(const QPointF &origine, int nbColonnes, int largeur,
                                                           int nbLignes, int hauteur);

    VireloSceneEtiquettesV1 *sceneEtiquettes() const { return m_scene; }

signals:
    // The vertical scroll value a wheel step would lead to; the view itself does not scroll.
    int wheelTurn(int value);

protected slots:
    void wheelEvent(QWheelEvent *event) override;

private:
    VireloSceneEtiquettesV1 *m_scene = nullptr;
    QPointF m_point;
    bool m_debug = false;
};

#endif // VIRELOETIQUETTESV1_H
