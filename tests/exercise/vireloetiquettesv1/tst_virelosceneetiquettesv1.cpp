#include <QtTest>

#include <QGraphicsRectItem>
#include <QGraphicsSceneWheelEvent>

#include "testsupport.h"
#include "vireloetiquettesv1/virelosceneetiquettesv1.h"

// The labels view's scene keeps wheel turns away from its items.
class TestVireloSceneEtiquettesV1 : public QObject
{
    Q_OBJECT
private slots:
    void wheelReachesNoItem();
};

namespace {
class WheelItem : public QGraphicsRectItem
{
public:
    WheelItem() : QGraphicsRectItem(0, 0, 100, 100) {}
    int wheels = 0;

protected:
    void wheelEvent(QGraphicsSceneWheelEvent *event) override
    {
        ++wheels;
        event->accept();
    }
};
} // namespace

void TestVireloSceneEtiquettesV1::wheelReachesNoItem()
{
    VireloSceneEtiquettesV1 scene;
    WheelItem *item = new WheelItem;
    scene.addItem(item);
    QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
    event.setScenePos(QPointF(50, 50));
    event.setDelta(120);
    event.setOrientation(Qt::Vertical);
    event.setAccepted(true);
    QApplication::sendEvent(&scene, &event);
    QCOMPARE(item->wheels, 0);
    QVERIFY(!event.isAccepted());

    // A plain scene hands the same turn to the item: the test would see it.
    QGraphicsScene plain;
    WheelItem *seen = new WheelItem;
    plain.addItem(seen);
    QApplication::sendEvent(&plain, &event);
    QCOMPARE(seen->wheels, 1);
}

VIRELO_TEST_MAIN(TestVireloSceneEtiquettesV1)
#include "tst_virelosceneetiquettesv1.moc"
