#ifndef VIRELOBULLEV1_H
#define VIRELOBULLEV1_H

#include <QColor>
#include <QFont>
#include <QGraphicsObject>
#include <QImage>
#include <QPointF>
#include <QString>

class QImage;

// The speech bubble that names a home-page zone's exercise. Laid out in design pixels and
// drawn at the display ratio: the picture stretches to the text (20 design pixels of margin
// on each side), the text's baseline 50 design pixels below its top (plus the extra shift).
class VireloBulleV1 : public QGraphicsObject
{
    Q_OBJECT
public:
    VireloBulleV1(QPointF pos, QString cheminImage, QString texte, int offsetV, QFont police,
                  float ratio = 1.0, QGraphicsItem *parent = nullptr);
    ~VireloBulleV1() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    // The picture's rectangle widened by the text's width at design size, scaled by the ratio.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;

    // Takes the display ratio the bubble is drawn at.
    void setRatio(float ratio);
    void setTexte(QString texte);
    QString getTexte() const;
    // Replaces the picture by the one at that path.
    void setImage(QString cheminImage);
    // A design x that the bubble's right edge keeps clear of (its zone's arrow pointing
    // right): a text longer than its place moves the bubble left. Negative: no limit.
    void setBordDroit(qreal x);
    // Where the picture is drawn, in scene pixels at the current ratio.
    QRectF rectDessine() const;
    // The font the text is drawn in at the current ratio.
    QFont policeDessinee() const;

private:
    QPointF m_pos;
    QString m_texte;
    int m_offsetV;
    QImage *m_image;
    QString m_cheminImage;
    QFont m_police;
    float m_ratio;
    QColor m_couleurTexte;
    qreal m_bordDroit = -1;
    // The bubble as drawn last, picture and text, with where it lies and what it was drawn
    // from: kept while they stay.
    mutable QImage m_rendu;
    mutable QRect m_placeRendu;
    mutable QRectF m_rectRendu;
    mutable QPoint m_ligneRendu;
    mutable QFont m_policeRendu;
    mutable QString m_texteRendu;
    mutable qint64 m_cleImageRendu = 0;
    mutable int m_indicesRendu = 0;
    // The text's width in the item's font and in the font it is drawn with (of that pixel
    // size); negative until measured.
    mutable qreal m_largeurTexte = -1;
    mutable qreal m_largeurDessinee = -1;
    mutable int m_tailleMesuree = -1;
};

#endif // VIRELOBULLEV1_H
