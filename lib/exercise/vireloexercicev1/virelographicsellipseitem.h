#ifndef VIRELOGRAPHICSELLIPSEITEM_H
#define VIRELOGRAPHICSELLIPSEITEM_H

#include <QGraphicsEllipseItem>

// The numbered circle that the head of the exercise under way can carry: a circle with
// its pen and brush and the number written inside, in the application's font at half the
// circle's diameter.
class VireloGraphicsEllipseItem : public QGraphicsEllipseItem
{
public:
    VireloGraphicsEllipseItem(int numero, QGraphicsItem *parent, double x, double y, double diametre);

    int numero() const { return m_numero; }
    int diametre() const { return m_diametre; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

private:
    int m_numero;
    int m_diametre;
};

#endif // VIRELOGRAPHICSELLIPSEITEM_H
