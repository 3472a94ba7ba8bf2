#ifndef VIRELOCELLULEPLACEMENT_H
#define VIRELOCELLULEPLACEMENT_H

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

// How a board item (a cell, a piece) places its picture and its text inside its rectangle;
// the cell and the piece share these rules and differ only by their margin.
namespace VireloCellulePlacement {

// Top-left corner of a picture of size `picture` aligned by `alignment` in a rectangle of
// size `area`, `margin` pixels from the edges it is aligned to; relative to the item's
// origin. Unknown or missing flags centre on that axis.
QPointF imagePosition(const QSizeF &area, const QSize &picture, int alignment, int margin);

// The size a picture is scaled to: `size`, or the area less one margin when `size` is (0, 0).
QSize imageSize(const QSizeF &area, const QSize &size, int margin);

// Where the text is drawn: with flags 0 the hand-placed box (`position`, `size`) kept inside
// the rectangle's margins; otherwise the box `font` needs for `text` laid out with `flags`
// (plus word wrap when `wordWrap`) in the rectangle less its margins.
QRectF textRectangle(const QRectF &rectangle, int margin, int flags, const QPointF &position,
                     const QSize &size, const QFont &font, const QString &text, bool wordWrap);

// Bounding rectangle of an outlined rectangle drawn with a pen `penWidth` wide, grown by
// `extra` on the right and at the bottom.
QRectF boundingRectangle(const QRectF &rectangle, int penWidth, int extra);

} // namespace VireloCellulePlacement

#endif // VIRELOCELLULEPLACEMENT_H
