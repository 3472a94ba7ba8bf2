/*
 * Declares a text item whose paint override sets a render hint and leaves the text and its layout
 * to QGraphicsTextItem.
 */
#ifndef VIRELOGRAPHICSTEXTITEM_H
#define VIRELOGRAPHICSTEXTITEM_H

#include <QGraphicsTextItem>

// A text item painted with antialiasing.
class VireloGraphicsTextItem : public QGraphicsTextItem
{
    Q_OBJECT
public:
    explicit VireloGraphicsTextItem(QGraphicsItem *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
};

#endif // VIRELOGRAPHICSTEXTITEM_H
