/*
 * Turns antialiasing on before the base class draws the text, so that the hint holds for that
 * drawing.
 */
#include "virelographicstextitem.h"

#include <QPainter>

VireloGraphicsTextItem::VireloGraphicsTextItem(QGraphicsItem *parent)
    : QGraphicsTextItem(parent)
{
}

void VireloGraphicsTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    QGraphicsTextItem::paint(painter, option, widget);
}
