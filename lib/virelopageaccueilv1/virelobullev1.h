#ifndef VIRELOBULLEV1_H
#define VIRELOBULLEV1_H

#include <QFont>
#include <QGraphicsObject>
#include <QString>

// The speech bubble naming a home-page zone's exercise, drawn at design pixels times the
// display ratio. Stand-in drawn without the bubble picture until the home page's artwork
// lands; its text is what the main window's "Exercices" menu shows.
class VireloBulleV1 : public QGraphicsObject
{
    Q_OBJECT
public:
    VireloBulleV1(QPointF pos, QString texte, QFont police, float ratio = 1.0, QGraphicsItem *parent = nullptr);

    void setRatio(float ratio);
    void setTexte(QString texte);
    QString getTexte() const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QRectF boundingRect() const override;

private:
    QFont fontAtRatio() const;

    QPointF m_pos;
    QString m_texte;
    QFont m_police;
    float m_ratio;
};

#endif // VIRELOBULLEV1_H
