/*
 * Checks that the view makes its own scene, becomes that scene's parent and so takes scene and
 * labels with it when deleted. It also keeps two sizes apart: the one given to the constructor,
 * which leaves the view resizable, and setTaille(), which fixes the view. No mouse events or shown
 * windows are needed; the tests read properties right after the calls.
 */
#include <QtTest>

#include <QGraphicsScene>
#include <QPointer>

#include "testsupport.h"
#include "virelographicsetiquettev1/virelographicsetiquettev1.h"
#include "virelographicsetiquettev1/virelographicsetiquetteviewv1.h"

// The view that owns the labels' scene.
class TestVireloGraphicsEtiquetteViewV1 : public QObject
{
    Q_OBJECT
private slots:
    void aNewViewShowsItsOwnEmptyScene();
    void setTailleFixesTheViewAndTheShownArea();
    void destroyingTheViewDestroysTheSceneAndItsItems();
};

void TestVireloGraphicsEtiquetteViewV1::aNewViewShowsItsOwnEmptyScene()
{
    QWidget parent;
    // The parent on the stack deletes this view when the test ends.
    auto *view = new VireloGraphicsEtiquetteViewV1(&parent, 300, 200);
    QVERIFY(view->scene());
    QCOMPARE(view->scene()->objectName(), QStringLiteral("La QGraphicsScene"));
    QCOMPARE(view->scene()->parent(), view);
    QVERIFY(view->scene()->items().isEmpty());
    QCOMPARE(view->parentWidget(), &parent);
    // The 300 by 200 passed in sets no limits: minimum and maximum are still the defaults of a
    // plain widget.
    QCOMPARE(view->minimumSize(), QSize(0, 0));
    QCOMPARE(view->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QVERIFY(view->viewport()->testAttribute(Qt::WA_AcceptTouchEvents));

    VireloGraphicsEtiquetteViewV1 alone;
    QVERIFY(!alone.parentWidget());
    QCOMPARE(alone.scene()->objectName(), QStringLiteral("La QGraphicsScene"));
}

void TestVireloGraphicsEtiquetteViewV1::setTailleFixesTheViewAndTheShownArea()
{
    VireloGraphicsEtiquetteViewV1 view(nullptr, 0, 0);
    // A rectangle unlike the one asked for below shows that setTaille() changes the view's shown
    // area, not the scene's own.
    view.scene()->setSceneRect(-50, -50, 2000, 2000);
    view.setTaille(QSize(800, 600));
    QCOMPARE(view.size(), QSize(800, 600));
    QCOMPARE(view.minimumSize(), QSize(800, 600));
    QCOMPARE(view.maximumSize(), QSize(800, 600));
    QCOMPARE(view.sceneRect(), QRectF(0, 0, 800, 600));
    QCOMPARE(view.scene()->sceneRect(), QRectF(-50, -50, 2000, 2000));
}

void TestVireloGraphicsEtiquetteViewV1::destroyingTheViewDestroysTheSceneAndItsItems()
{
    auto *view = new VireloGraphicsEtiquetteViewV1(nullptr, 0, 0);
    QPointer<QGraphicsScene> scene = view->scene();
    // Being a QObject, the label can be followed by a QPointer although the scene owns it as an
    // item.
    QPointer<VireloGraphicsEtiquetteV1> label =
        new VireloGraphicsEtiquetteV1(QString(), QString(), QString(), scene, nullptr, 50, 50);
    scene->addItem(label);
    // Deletes the chain: the view its child scene, the scene its items.
    delete view;
    QVERIFY(scene.isNull());
    QVERIFY(label.isNull());
}

VIRELO_TEST_MAIN(TestVireloGraphicsEtiquetteViewV1)

#include "tst_virelographicsetiquetteviewv1.moc"
