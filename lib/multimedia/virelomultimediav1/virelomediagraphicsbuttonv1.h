#ifndef VIRELOMEDIAGRAPHICSBUTTONV1_H
#define VIRELOMEDIAGRAPHICSBUTTONV1_H

#include <QGraphicsObject>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include "virelomediamedias.h"

class VireloMultiMediaV1;

// The graphics-scene twin of the media button: a small picture on a label item whose left
// click shows its media in a slide-show façade handed to the owner through a signal.
class VireloMediaGraphicsButtonV1 : public QGraphicsObject
{
    Q_OBJECT
public:
    VireloMediaGraphicsButtonV1(QGraphicsItem *parent, QWidget *multimediaParent, QList<VireloMediaMedias> medias,
                                int ttsLanguage, bool textVisible);
    ~VireloMediaGraphicsButtonV1() override;

    // The item's size; both pictures are scaled to it.
    void setTaille(int width, int height);

signals:
    // Right or left release, with the item's centre in item coordinates.
    void signalVroGraphicsButtonClicDroitReleased(QPoint centre);
    void signalVroGraphicsButtonClicGaucheReleased(QPoint centre);
    // The façade is shown (the same one at every click while it lives).
    void signalVroGraphicsButtonMultiMediaWidgetCreated(VireloMultiMediaV1 *multimedia);

public slots:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QRectF boundingRect() const override;
    void slotVroCreateMultiMedia();

private:
    QList<VireloMediaMedias> m_medias;
    int m_ttsLanguage;
    QPointer<VireloMultiMediaV1> m_multimedia;
    bool m_textVisible;
    QPointer<QWidget> m_multimediaParent;
    bool m_normalLook;
    QSize m_size;
    QString m_normalIconPath;
    QPixmap m_normalPicture;
    QString m_hoverIconPath;
    QPixmap m_hoverPicture;
};

#endif // VIRELOMEDIAGRAPHICSBUTTONV1_H
