#ifndef VIRELOZONEV1_H
#define VIRELOZONEV1_H

#include <QColor>
#include <QFont>
#include <QGraphicsRectItem>
#include <QObject>

class VireloBulleV1;

// One clickable zone of the home page, numbered like the exercise it starts, with its
// bubble. Clicks are looked up by the home page; the zone only knows whether it is active,
// its outline and its size at the display ratio. Stand-in until the home page's own zones
// (with their arrows and pictures) land.
class VireloZoneV1 : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
public:
    VireloZoneV1(int numero, QRectF rect, QString texteBulle, QFont police, float ratio, QPoint posBulle,
                 bool actif, QGraphicsItem *parent = nullptr);
    ~VireloZoneV1() override;

    void setActif(bool actif);
    bool isActif() const;
    // With true the zone is outlined with a pen of that colour, width and style; with
    // false the outline goes.
    void setSurbrillance(bool actif, const QColor &couleur = Qt::black, int epaisseur = 2,
                         Qt::PenStyle style = Qt::DashLine);
    void setRatio(float ratio);
    int getNumero() const;
    VireloBulleV1 *getBulle() const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    int m_numero;
    QRectF m_rect;
    bool m_actif;
    float m_ratio;
    VireloBulleV1 *m_bulle;
};

#endif // VIRELOZONEV1_H
