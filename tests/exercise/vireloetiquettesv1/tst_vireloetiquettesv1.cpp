/*
 * Exercises a graphics view that makes its own scene, lays out a grid of cells in it on request,
 * turns wheel events into a signal and scrolls when its background is dragged. Each test builds
 * its own view, so nothing carries over between them. A test with a _data twin runs once per row
 * of that table. The tests that scroll show the window and wait for its exposure first, because
 * the scroll bar range follows from the laid-out viewport and the scene rectangle.
 */
#include <QtTest>

#include <QScrollBar>
#include <QScroller>
#include <QWheelEvent>

#include "testsupport.h"
#include "virelocellulev1/virelocellulev1.h"
#include "vireloetiquettesv1/vireloetiquettesv1.h"
#include "vireloetiquettesv1/virelosceneetiquettesv1.h"

// The labels view: a canvas owning its scene, scrolled by the hand, never by the wheel.
class TestVireloEtiquettesV1 : public QObject
{
    Q_OBJECT
private slots:
    void ownsItsSceneAndScrollsByHand();
    void deletingTheViewDeletesTheSceneAndItsItems();
    void wheelAnnouncesAndDoesNotScroll_data();
    void wheelAnnouncesAndDoesNotScroll();
    void gridOfTouchingCells_data();
    void gridOfTouchingCells();
    void fixedSizeSetsTheSceneRectangle();
    void draggingTheBackgroundScrolls();
};

void TestVireloEtiquettesV1::ownsItsSceneAndScrollsByHand()
{
    VireloEtiquettesV1 view(QPointF(3, 4));
    // The cast gives null for any other scene class, so it is verified before the pointer is used.
    VireloSceneEtiquettesV1 *scene = qobject_cast<VireloSceneEtiquettesV1 *>(view.scene());
    QVERIFY(scene);
    QCOMPARE(scene->parent(), &view);
    QCOMPARE(scene->objectName(), QStringLiteral("La QGraphicsScene"));
    QCOMPARE(view.dragMode(), QGraphicsView::ScrollHandDrag);
    QCOMPARE(view.viewportUpdateMode(), QGraphicsView::FullViewportUpdate);
    QVERIFY(!view.testAttribute(Qt::WA_MouseTracking));
    QVERIFY(view.testAttribute(Qt::WA_AcceptTouchEvents));
    QVERIFY(QScroller::hasScroller(&view));
}

void TestVireloEtiquettesV1::deletingTheViewDeletesTheSceneAndItsItems()
{
    VireloEtiquettesV1 *view = new VireloEtiquettesV1(QPointF());
    // QPointer turns null when its object is destroyed, so both pointers can still be read after
    // the delete.
    QPointer<QGraphicsScene> scene = view->scene();
    const QMap<int, VireloCelluleV1 *> cells = view->vroEtiquettesCreeCellules(QPointF(), 2, 80, 1, 50);
    QPointer<VireloCelluleV1> cell = cells.value(1);
    QVERIFY(cell);
    // The scene is a child of the view and goes with it; a dying QGraphicsScene deletes the items
    // it still holds.
    delete view;
    QVERIFY(scene.isNull());
    QVERIFY(cell.isNull());
}

void TestVireloEtiquettesV1::wheelAnnouncesAndDoesNotScroll_data()
{
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("announced");
    // The announced value is the scroll position minus the delta: 0 − 120 = −120 and 300 − (−240)
    // = 540. It is not clamped, so it may lie below the scroll bar's minimum.
    QTest::newRow("at the top, away from the user") << 0 << 120 << -120;
    QTest::newRow("scrolled, towards the user") << 300 << -240 << 540;
}

void TestVireloEtiquettesV1::wheelAnnouncesAndDoesNotScroll()
{
    QFETCH(int, scroll);
    QFETCH(int, delta);
    QFETCH(int, announced);
    QWidget parent;
    VireloEtiquettesV1 *view = new VireloEtiquettesV1(QPointF(), &parent);
    view->setFixedSize(400, 300);
    // 2000 units of scene in a 300 pixel view leave ample room for the value 300; the check after
    // setValue proves it was not clamped.
    view->scene()->setSceneRect(0, 0, 400, 2000);
    parent.resize(400, 300);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    view->verticalScrollBar()->setValue(scroll);
    QCOMPARE(view->verticalScrollBar()->value(), scroll);
    QSignalSpy turned(view, &VireloEtiquettesV1::wheelTurn);
    QWheelEvent wheel(QPointF(200, 150), view->viewport()->mapToGlobal(QPoint(200, 150)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    QCOMPARE(turned.count(), 1);
    QCOMPARE(turned.at(0).at(0).toInt(), announced);
    QCOMPARE(view->verticalScrollBar()->value(), scroll);
    // The event has to stay ignored, so that a widget around the view can still act on it.
    QVERIFY(!wheel.isAccepted());
}

void TestVireloEtiquettesV1::gridOfTouchingCells_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("probe");
    QTest::addColumn<QPointF>("probeAt");
    // Cell 4 of 3 columns is in column 4 % 3 = 1 and row 4 / 3 = 1, hence (10 + 80, 20 + 50) =
    // (90, 70). A probe of -1 skips that last check.
    QTest::newRow("3 × 2 at (10, 20)") << 3 << 2 << 6 << 4 << QPointF(90, 70);
    QTest::newRow("one cell") << 1 << 1 << 1 << 0 << QPointF(10, 20);
    QTest::newRow("no columns") << 0 << 2 << 0 << -1 << QPointF();
    QTest::newRow("negative rows") << 3 << -1 << 0 << -1 << QPointF();
}

void TestVireloEtiquettesV1::gridOfTouchingCells()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, count);
    QFETCH(int, probe);
    QFETCH(QPointF, probeAt);
    // Braces are needed: with parentheses this line would declare a function instead of a view.
    VireloEtiquettesV1 view{QPointF()};
    const QMap<int, VireloCelluleV1 *> cells = view.vroEtiquettesCreeCellules(QPointF(10, 20), columns, 80, rows, 50);
    QCOMPARE(cells.size(), count);
    QCOMPARE(view.scene()->items().size(), count);
    // Keys count from 0 along each row and double as object names. With no columns the map is
    // empty, so the modulo below never divides by zero.
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        VireloCelluleV1 *cell = it.value();
        QCOMPARE(cell->objectName(), QString::number(it.key()));
        QCOMPARE(cell->scene(), view.scene());
        QCOMPARE(cell->rectangle(), QRectF(0, 0, 80, 50));
        QVERIFY(cell->vroCelluleAccepteDepot());
        QCOMPARE(cell->pos(), QPointF(10 + it.key() % columns * 80, 20 + it.key() / columns * 50));
    }
    if (probe >= 0)
        QCOMPARE(cells.value(probe)->pos(), probeAt);
}

void TestVireloEtiquettesV1::fixedSizeSetsTheSceneRectangle()
{
    VireloEtiquettesV1 view{QPointF()};
    view.setTaille(QSize(800, 600));
    QCOMPARE(view.minimumSize(), QSize(800, 600));
    QCOMPARE(view.maximumSize(), QSize(800, 600));
    // A view can carry a scene rectangle that overrides its scene's, so both are checked.
    QCOMPARE(view.sceneRect(), QRectF(0, 0, 800, 600));
    QCOMPARE(view.scene()->sceneRect(), QRectF(0, 0, 800, 600));
}

void TestVireloEtiquettesV1::draggingTheBackgroundScrolls()
{
    VireloEtiquettesV1 view{QPointF()};
    view.resize(400, 300);
    view.scene()->setSceneRect(0, 0, 400, 3000);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The start value is read, not assumed. Pulling from y = 250 up to y = 50 must then add
    // exactly 200.
    const int before = view.verticalScrollBar()->value();
    QWidget *viewport = view.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(100, 250));
    QMouseEvent moveEvent(QEvent::MouseMove, QPoint(100, 50), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &moveEvent);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    QCOMPARE(view.verticalScrollBar()->value(), before + 200);
}

VIRELO_TEST_MAIN(TestVireloEtiquettesV1)
#include "tst_vireloetiquettesv1.moc"
