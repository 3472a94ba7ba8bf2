/*
 * Draws a rounded bubble sized to its text, with position, padding, corners and font all
 * multiplied by m_ratio.
 */
#include "virelobullev1.h"

#include <QFontMetricsF>
#include <QPainter>

VireloBulleV1::VireloBulleV1(QPointF pos, QString texte, QFont police, float ratio, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_pos(pos), m_texte(texte), m_police(police), m_ratio(ratio)
{
}

void VireloBulleV1::setRatio(float ratio)
{
    // Has to come before the change, while boundingRect() still gives the old area; otherwise the
    // scene could leave traces of it.
    prepareGeometryChange();
    m_ratio = ratio;
}

void VireloBulleV1::setTexte(QString texte)
{
    prepareGeometryChange();
    m_texte = texte;
}

QString VireloBulleV1::getTexte() const
{
    return m_texte;
}

QFont VireloBulleV1::fontAtRatio() const
{
    QFont font(m_police);
    // A font sized in points has a pixel size of -1 and is left unscaled.
    if (int(font.pixelSize() * m_ratio) > 0)
        font.setPixelSize(int(font.pixelSize() * m_ratio));
    return font;
}

QRectF VireloBulleV1::boundingRect() const
{
    const QFontMetricsF metrics(fontAtRatio());
    // At ratio 0.5, a text 100 wide gives a bubble of 120 by 37.
    return QRectF(m_pos * m_ratio, QSizeF(metrics.horizontalAdvance(m_texte) + 40 * m_ratio, 74 * m_ratio));
}

void VireloBulleV1::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF rect = boundingRect();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(QStringLiteral("#5a3d1e")), 2));
    painter->setBrush(QColor(QStringLiteral("#fff8e1")));
    // The inset keeps the 2-wide outline inside boundingRect().
    painter->drawRoundedRect(rect.adjusted(1, 1, -1, -1), 18 * m_ratio, 18 * m_ratio);
    painter->setFont(fontAtRatio());
    painter->setPen(Qt::black);
    painter->drawText(rect, Qt::AlignCenter, m_texte);
}
