#ifndef VIRELOSCENEETIQUETTESV1_H
#define VIRELOSCENEETIQUETTESV1_H

#include <QGraphicsScene>

class QGraphicsSceneWheelEvent;

// The scene of the labels view: wheel turns stop here, so its items never scroll or zoom
// under the wheel.
class VireloSceneEtiquettesV1 : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit VireloSceneEtiquettesV1(QObject *parent = nullptr);

protected slots:
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;
};

#endif // VIRELOSCENEETIQUETTESV1_H
