/*
 * Draws a rounded panel scaled from a rectangle in design units and shows a bubble while the mouse
 * is over it. Activity governs the hover events, the cursor and the fill colour, and setRatio()
 * passes the same scale to the zone and its bubble. The zone owns the bubble even when the bubble
 * sits in a scene as a separate item.
 */
#include "virelozonev1.h"

#include "virelobullev1.h"

#include <QCursor>
#include <QPainter>
#include <QPen>

VireloZoneV1::VireloZoneV1(int numero, QRectF rect, QString texteBulle, QFont police, float ratio, QPoint posBulle,
                           bool actif, QGraphicsItem *parent)
    : QObject(nullptr)
    , QGraphicsRectItem(parent)
    , m_numero(numero)
    , m_rect(rect)
    , m_actif(actif)
    , m_ratio(ratio)
    , m_bulle(new VireloBulleV1(QPointF(posBulle), texteBulle, police, 1.0))
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setBrush(QBrush(Qt::transparent, Qt::SolidPattern));
    setSurbrillance(false);
    m_bulle->setVisible(false);
    m_bulle->setZValue(1);
    setActif(actif);
    setRatio(ratio);
}

VireloZoneV1::~VireloZoneV1()
{
    // Deleting the bubble also takes it out of its scene, so the zone has to be destroyed before
    // the scene deletes its remaining items.
    delete m_bulle;
}

void VireloZoneV1::setActif(bool actif)
{
    m_actif = actif;
    setAcceptHoverEvents(actif);
    setCursor(actif ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

bool VireloZoneV1::isActif() const
{
    return m_actif;
}

void VireloZoneV1::setSurbrillance(bool actif, const QColor &couleur, int epaisseur, Qt::PenStyle style)
{
    if (actif)
        setPen(QPen(QBrush(couleur, Qt::SolidPattern), epaisseur, style, Qt::SquareCap, Qt::BevelJoin));
    else
        setPen(Qt::NoPen);
    update();
}

void VireloZoneV1::setRatio(float ratio)
{
    m_ratio = ratio;
    // The scaling starts from the untouched m_rect, so repeated calls do not add up: x = 776 and
    // width = 300 at 0.5 give 388 and 150, whatever the ratio was before.
    setRect(QRectF(m_rect.x() * ratio, m_rect.y() * ratio, m_rect.width() * ratio, m_rect.height() * ratio));
    m_bulle->setRatio(ratio);
}

int VireloZoneV1::getNumero() const
{
    return m_numero;
}

VireloBulleV1 *VireloZoneV1::getBulle() const
{
    return m_bulle;
}

void VireloZoneV1::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // Without the background picture the zone shows itself as a soft panel, brighter when
    // it can be clicked.
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_actif ? QColor(255, 236, 179, 235) : QColor(200, 200, 200, 110));
    painter->drawRoundedRect(rect(), 24 * m_ratio, 24 * m_ratio);
    // The base class paints last so that the outline set by setSurbrillance() lies over the panel;
    // it sets its own pen and brush on the painter.
    QGraphicsRectItem::paint(painter, option, widget);
}

void VireloZoneV1::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    if (m_actif)
        m_bulle->setVisible(true);
    QGraphicsRectItem::hoverEnterEvent(event);
}

void VireloZoneV1::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    // No test of m_actif here: leaving the zone also hides a bubble that the page had shown
    // through afficherBulles().
    m_bulle->setVisible(false);
    QGraphicsRectItem::hoverLeaveEvent(event);
}
