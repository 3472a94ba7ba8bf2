#ifndef VIRELOFLECHEV1_H
#define VIRELOFLECHEV1_H

#include <QGraphicsObject>
#include <QPixmap>
#include <QPointF>
#include <QString>

class QGraphicsSceneMouseEvent;

// The arrow that points at a home-page zone: a picture laid out in design pixels and drawn
// at the display ratio, switched to a brighter one while its zone is hovered. A click on it
// goes on to the zone beneath; only a movable arrow reports where it was dragged to.
class VireloFlecheV1 : public QGraphicsObject
{
    Q_OBJECT
public:
    VireloFlecheV1(QPointF pos, QString imageNormale, QString imageSurvol, QGraphicsItem *parent = nullptr);
    ~VireloFlecheV1() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    // The current picture's rectangle at the ratio, with a 20-pixel margin above and left.
    QRectF boundingRect() const override;

    // Takes the display ratio the arrow is drawn at (0 until then: nothing is drawn).
    void setRatio(float ratio);
    // The path of the picture drawn.
    void setImage(QString image);
    QString getImage() const;
    // The hover picture (true) or the normal one (false).
    void setSurvol(bool survol);

signals:
    // A movable arrow was released: its new top-left corner in scene coordinates.
    void posFlecheChanged(QPointF position);

public slots:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QPointF m_posPression;
    QPointF m_pos;
    QString m_imageCourante;
    QString m_imageNormale;
    QString m_imageSurvol;
    float m_ratio;
    // The current picture's size and its drawing at the ratio, read again only when the
    // picture or the ratio changes: the scene asks for the rectangle at every repaint.
    mutable bool m_tailleLue = false;
    mutable QString m_imageLue;
    mutable QSize m_tailleImage;
    mutable QPixmap m_imageDessinee;
    mutable QString m_imageDessineeDe;
    mutable float m_ratioDessine = 0;
};

#endif // VIRELOFLECHEV1_H
