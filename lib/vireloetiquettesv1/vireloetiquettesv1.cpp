/*
 * Builds an empty scene for the view and enables touch on the viewport, the widget that receives
 * the input events.
 */
#include "vireloetiquettesv1.h"

#include <QGraphicsScene>

VireloEtiquettesV1::VireloEtiquettesV1(QRect rectangle, QWidget *parent)
    : QGraphicsView(parent), m_rectangle(rectangle)
{
    QGraphicsScene *scene = new QGraphicsScene(this);
    scene->setObjectName(QStringLiteral("La QGraphicsScene"));
    setScene(scene);
    setDragMode(QGraphicsView::ScrollHandDrag);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
}
