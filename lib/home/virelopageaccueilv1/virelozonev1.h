#ifndef VIRELOZONEV1_H
#define VIRELOZONEV1_H

#include <QColor>
#include <QFont>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPen>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QVector>

class QGraphicsSceneHoverEvent;
class VireloBulleV1;
class VireloFlecheV1;

// One clickable region of the home page, an invisible rectangle over the background that
// stands for one exercise kind (its number is the exercise number). It owns the bubble that
// names the exercise and the arrow that points at it; the creator adds the zone, the bubble
// and the arrow to the scene. An active zone shows its bubble and brightens its arrow while
// the pointer rests on it; clicks are looked up by the home page, not handled here.
class VireloZoneV1 : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
public:
    VireloZoneV1(int numero, QRectF rect, QString cheminBulle, QString texteBulle, QFont police, float ratio,
                 QPoint posBulle, QPoint posFleche, QString type, int offsetV, bool actif,
                 QGraphicsItem *parent = nullptr);
    ~VireloZoneV1() override;

    // Whether the zone reacts to the pointer (pointing hand, bubble on hover) and to clicks.
    void setActif(bool actif);
    bool isActif() const;
    // Outlines the zone with a pen of that colour, width and style, or removes the outline.
    void setSurbrillance(bool actif, const QColor &couleur = Qt::black, int epaisseur = 2,
                         Qt::PenStyle style = Qt::DashLine);
    // Scales the zone, its bubble and its arrow to the display ratio.
    void setRatio(float ratio);
    // Shows or hides the zone with its bubble (the arrow brightened while shown).
    void setZoneVisible(bool visible);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    int getNumero() const;
    VireloBulleV1 *getBulle() const;
    VireloFlecheV1 *getFleche() const;

public slots:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    int m_numero;
    QRectF m_rect;
    QString m_cheminBulle;
    QString m_texteBulle;
    QPoint m_posBulle;
    QPoint m_posFleche;
    QFont m_police;
    int m_offsetV;
    bool m_actif;
    float m_ratio;
    QString m_imageFleche;
    QString m_imageFlecheSurvol;
    VireloBulleV1 *m_bulle;
    VireloFlecheV1 *m_fleche;
    // The outline as drawn last, its band along each side (where it lies in the outline's
    // place), with what it was drawn from: kept while they stay.
    QVector<QPair<QPoint, QImage>> m_bandesContour;
    QRect m_placeContour;
    QRectF m_rectContour;
    QPen m_penContour;
    // The item's state and the painter's hints it was drawn with.
    int m_etatContour = 0;
    int m_rendusContour = 0;
};

#endif // VIRELOZONEV1_H
