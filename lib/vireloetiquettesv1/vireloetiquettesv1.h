#ifndef VIRELOETIQUETTESV1_H
#define VIRELOETIQUETTESV1_H

#include <QGraphicsView>
#include <QRect>

// Placeholder of the exercises' label view: a graphics view owning its scene, scrolled by
// dragging with the hand.
class VireloEtiquettesV1 : public QGraphicsView
{
    Q_OBJECT
public:
    VireloEtiquettesV1(QRect rectangle, QWidget *parent = nullptr);

private:
    QRect m_rectangle;
};

#endif // VIRELOETIQUETTESV1_H
