/*
 * Paints a circle through the base class, then writes its number over it, with font size and text
 * position both worked out from the diameter.
 */
#include "virelographicsellipseitem.h"

#include <QApplication>
#include <QFont>
#include <QPainter>

VireloGraphicsEllipseItem::VireloGraphicsEllipseItem(int numero, QGraphicsItem *parent, double x, double y,
                                                     double diametre)
    : QGraphicsEllipseItem(x, y, diametre, diametre, parent)
    , m_numero(numero)
    , m_diametre(int(diametre))
{
}

void VireloGraphicsEllipseItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    QGraphicsEllipseItem::paint(painter, option, widget);
    QFont police = QApplication::font();
    const int taille = m_diametre / 2;
    if (taille > 0)
        police.setPointSize(taille);
    painter->setFont(police);
    // The point is the left end of the baseline: a diameter of 20 gives taille 10, so x 5 and y
    // 14.
    painter->drawText(QPoint(int(0.5 * (m_diametre - taille)), int(1.4 * (m_diametre - taille))),
                      QString::number(m_numero));
}
