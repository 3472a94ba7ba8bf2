#ifndef VIRELOGRAPHICSETIQUETTEVIEWV1_H
#define VIRELOGRAPHICSETIQUETTEVIEWV1_H

#include <QGraphicsView>
#include <QSize>

class QGraphicsScene;

// The view that owns the scene in which an exercise lays out its draggable labels. The
// scene ("La QGraphicsScene") is created with the view and destroyed with it, with every
// item still in it.
class VireloGraphicsEtiquetteViewV1 : public QGraphicsView
{
    Q_OBJECT
public:
    // The width and height are only kept; the view's size comes from setTaille().
    VireloGraphicsEtiquetteViewV1(QWidget *parent, double largeur, double hauteur);
    VireloGraphicsEtiquetteViewV1();
    ~VireloGraphicsEtiquetteViewV1() override;

    // Fixes the view at that size and makes it show the scene area (0, 0) to that size;
    // the scene's own rectangle is the caller's.
    void setTaille(QSize taille);

private:
    QGraphicsScene *m_scene = nullptr;
    double m_largeur = 0;
    double m_hauteur = 0;
};

#endif // VIRELOGRAPHICSETIQUETTEVIEWV1_H
