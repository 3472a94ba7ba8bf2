/*
 * Items never receive wheel turns because the base handler, which would deliver them, is not
 * called.
 */
#include "virelosceneetiquettesv1.h"

#include <QGraphicsSceneWheelEvent>

VireloSceneEtiquettesV1::VireloSceneEtiquettesV1(QObject *parent)
    : QGraphicsScene(parent)
{
}

void VireloSceneEtiquettesV1::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    event->ignore();
}
