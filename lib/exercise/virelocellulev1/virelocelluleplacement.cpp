/*
 * Computes where a picture, a text box and an outline go from the sizes, margins and flags passed
 * in, and keeps no state between calls. The corner from imagePosition depends on the picture's
 * size, so a picture has to be scaled to the result of imageSize before its corner is asked for.
 */
#include "virelocelluleplacement.h"

#include <QFontMetrics>
#include <QtGlobal>

namespace VireloCellulePlacement {

QPointF imagePosition(const QSizeF &area, const QSize &picture, int alignment, int margin)
{
    const qreal w = area.width();
    const qreal h = area.height();
    // The margin plays no part in centring: in an area 100 wide with margin 2, a picture 40 wide
    // gets x = 30 centred, 58 on the right and 2 on the left.
    qreal x = (w - picture.width()) / 2;
    qreal y = (h - picture.height()) / 2;
    // Only one vertical case and one horizontal case apply: the flags are compared whole,
    // so AlignTop | AlignBottom centres as any other unknown combination does.
    const int vertical = alignment & ~0x1f;
    if (vertical == Qt::AlignBottom)
        y = h - margin - picture.height();
    else if (vertical == Qt::AlignTop)
        y = margin;
    const int horizontal = alignment & 0x7;
    if (horizontal == Qt::AlignRight)
        x = w - picture.width() - margin;
    else if (horizontal == Qt::AlignLeft)
        x = margin;
    return QPointF(x, y);
}

QSize imageSize(const QSizeF &area, const QSize &size, int margin)
{
    // Only (0, 0) asks for the automatic size; a size with a single zero is returned as it is.
    if (size.width() == 0 && size.height() == 0)
        return QSize(int(area.width() - margin), int(area.height() - margin));
    return size;
}

QRectF textRectangle(const QRectF &rectangle, int margin, int flags, const QPointF &position,
                     const QSize &size, const QFont &font, const QString &text, bool wordWrap)
{
    if (flags == 0) {
        return QRectF(qMax(rectangle.x() + margin, position.x()),
                      qMax(rectangle.y() + margin, position.y()),
                      qMin(qreal(size.width()), rectangle.width() - 2 * margin),
                      qMin(qreal(size.height()), rectangle.height() - 2 * margin));
    }
    const QRect inner(qRound(rectangle.x() + margin), qRound(rectangle.y() + margin),
                      qRound(rectangle.width() - 2 * margin), qRound(rectangle.height() - 2 * margin));
    return QFontMetrics(font).boundingRect(inner, flags | (wordWrap ? int(Qt::TextWordWrap) : 0), text);
}

QRectF boundingRectangle(const QRectF &rectangle, int penWidth, int extra)
{
    // Half the pen lies outside the outline, rounded up: width 1 gives 1, so with extra 3 a
    // rectangle from 0 to 100 is covered from -1 to 103.
    const int half = (penWidth + 1) / 2;
    return QRectF(rectangle.x() - half, rectangle.y() - half,
                  rectangle.width() + penWidth + extra, rectangle.height() + penWidth + extra);
}

} // namespace VireloCellulePlacement
