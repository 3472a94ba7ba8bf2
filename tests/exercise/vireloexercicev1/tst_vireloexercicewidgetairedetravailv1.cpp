/*
 * Builds the exercise's work area under plain hosts and a home page, and checks its size, its
 * scene and its enabled state. The display ratio is shared by the whole program: the area sizes
 * its background picture by it, and the widget and its view take the size of that picture. Tests
 * that need another ratio set it before building the area, and cleanup() puts it back to 1. The
 * last test goes through the remote control, whose quit button acts on the areas beside it.
 */
#include <QtTest>

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>

#include "testsupport.h"
#include "vireloexercicev1/vireloexercicewidgetairedetravailv1.h"
#include "vireloexercicev1/vireloexercicewidgettelecommandev1.h"
#include "virelopageaccueilv1/virelopageaccueilv1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

// The widgets' forms, which these checks look into.
#include "ui_vireloexercicewidgetairedetravailv1.h"
#include "ui_vireloexercicewidgettelecommandev1.h"

// In these tests the host is declared before the widgets placed in it. They are then destroyed
// first and leave their parent; the other way round, the host would delete objects that live on
// the stack.
class TestVireloExerciceWidgetAireDeTravailV1 : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void sizeFollowsRatio_data();
    void sizeFollowsRatio();
    void sceneKeepsItsRectangle();
    void backgroundLiesBelowEverything();
    void followsHomePage();
    void missingBackgroundGivesEmptyArea();
    void sortieDisablesEveryWorkArea();

private:
    static QGraphicsPixmapItem *background(VireloExerciceWidgetAireDeTravailV1 &aire);
};

// Also runs after a failed row. Tests that set no ratio expect the design size of 1550 by 1100 and
// depend on this.
void TestVireloExerciceWidgetAireDeTravailV1::cleanup()
{
    VireloProgramValuesV1::vroSetDisplayRatio(1.0f);
}

// Takes the first pixmap item of the scene, null if there is none. items() lists the topmost
// first, so this suits only scenes whose one pixmap item is the background.
QGraphicsPixmapItem *TestVireloExerciceWidgetAireDeTravailV1::background(VireloExerciceWidgetAireDeTravailV1 &aire)
{
    const QList<QGraphicsItem *> items = aire.ui->gvPrincipale->scene()->items();
    for (QGraphicsItem *item : items)
        if (QGraphicsPixmapItem *p = qgraphicsitem_cast<QGraphicsPixmapItem *>(item))
            return p;
    return nullptr;
}

void TestVireloExerciceWidgetAireDeTravailV1::sizeFollowsRatio_data()
{
    QTest::addColumn<float>("ratio");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("1.0") << 1.0f << QSize(1550, 1100);
    QTest::newRow("0.5") << 0.5f << QSize(775, 550);
    // 1550 * 0.625 = 968.75 and 1100 * 0.625 = 687.5: each side is rounded to the nearest pixel, a
    // half going up.
    QTest::newRow("0.625, rounded") << 0.625f << QSize(969, 688);
    // 1550 * 1.875 = 2906.25 goes down to 2906, while 1100 * 1.875 = 2062.5 goes up to 2063.
    QTest::newRow("1.875") << 1.875f << QSize(2906, 2063);
}

void TestVireloExerciceWidgetAireDeTravailV1::sizeFollowsRatio()
{
    QFETCH(float, ratio);
    QFETCH(QSize, expected);
    // Set before the area is built, as its constructor already lays it out.
    VireloProgramValuesV1::vroSetDisplayRatio(ratio);
    QWidget host;
    VireloExerciceWidgetAireDeTravailV1 aire(&host);
    QCOMPARE(aire.size(), expected);
    QCOMPARE(aire.ui->gvPrincipale->size(), expected);
    QCOMPARE(background(aire)->pixmap().size(), expected);
    QCOMPARE(aire.pos(), QPoint(0, 0));
}

void TestVireloExerciceWidgetAireDeTravailV1::sceneKeepsItsRectangle()
{
    VireloProgramValuesV1::vroSetDisplayRatio(0.5f);
    QWidget host;
    VireloExerciceWidgetAireDeTravailV1 aire(&host);
    VireloProgramValuesV1::vroSetDisplayRatio(1.0f);
    // Laid out at 0.5 and again at 1, the view's scene rectangle is still 875 by 611: it does not
    // follow the ratio as the widget does.
    aire.setDimensionsWidget();
    QGraphicsScene *scene = aire.ui->gvPrincipale->scene();
    QCOMPARE(scene->objectName(), QStringLiteral("gsPrincipale"));
    QCOMPARE(aire.ui->gvPrincipale->sceneRect(), QRectF(0, 0, 875, 611));
    QCOMPARE(aire.objectName(), QStringLiteral("VireloExerciceWidgetAireDeTravailV1"));
    QCOMPARE(aire.ui->gvPrincipale->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(aire.ui->gvPrincipale->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(aire.ui->gvPrincipale->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // an item beyond the scene rectangle is still shown, the view aligned top-left
    host.resize(1600, 1100);
    host.show();
    // The view is grabbed only once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QGraphicsRectItem *far = scene->addRect(QRectF(0, 0, 40, 40), Qt::NoPen, QBrush(QColor(1, 2, 250)));
    // The square covers 1200 to 1240 across and 900 to 940 down, wholly outside the 875 by 611
    // rectangle.
    far->setPos(1200, 900);
    const QImage shot = aire.ui->gvPrincipale->grab().toImage();
    // With the view aligned top-left and not scaled, scene and view coordinates agree, so (1220,
    // 920) is the middle of the square.
    QCOMPARE(QColor(shot.pixel(1220, 920)), QColor(1, 2, 250));
}

void TestVireloExerciceWidgetAireDeTravailV1::backgroundLiesBelowEverything()
{
    QWidget host;
    VireloExerciceWidgetAireDeTravailV1 aire(&host);
    QGraphicsPixmapItem *fond = background(aire);
    QVERIFY(fond);
    // Below the default z value of 0, so items added without one are drawn over the background.
    QCOMPARE(fond->zValue(), -10.0);
    QCOMPARE(fond->pos(), QPointF(0, 0));
    // At ratio 1 the picture keeps its own size, so it can be compared with the resource pixel for
    // pixel.
    QCOMPARE(fond->pixmap().toImage(), QPixmap(":/vireloexercicev1/fonds/airedetravail").toImage());
    QCOMPARE(aire.styleSheet(), QStringLiteral("background-color: transparent"));
    QCOMPARE(aire.ui->gvPrincipale->styleSheet(), QStringLiteral("background-color: transparent;"));
}

void TestVireloExerciceWidgetAireDeTravailV1::followsHomePage()
{
    QWidget window;
    window.resize(1024, 600);
    VireloPageAccueilV1 page(&window);
    page.setDimensionsWidget();
    VireloExerciceWidgetAireDeTravailV1 aire(&page);
    // The narrower fit decides: 1024 / 2048 = 0.5 against 600 / 1100, about 0.545. Half of 1550 by
    // 1100 is 775 by 550.
    QCOMPARE(aire.size(), QSize(775, 550));
    window.resize(2048, 1100);
    // Only the page is told to lay itself out; the area inside it has to follow.
    page.setDimensionsWidget();
    QCOMPARE(aire.size(), QSize(1550, 1100));
}

void TestVireloExerciceWidgetAireDeTravailV1::missingBackgroundGivesEmptyArea()
{
    QWidget host;
    VireloExerciceWidgetAireDeTravailV1 aire(&host);
    // Qt warns when a null pixmap is scaled. The exact text is announced before the call, and the
    // test fails if it does not come.
    QTest::ignoreMessage(QtWarningMsg, "QPixmap::scaled: Pixmap is a null pixmap");
    aire.setImageFond(QStringLiteral(":/vireloexercicev1/fonds/nothing-here"));
    QCOMPARE(aire.size(), QSize(0, 0));
    QCOMPARE(aire.ui->gvPrincipale->size(), QSize(0, 0));
    // A real picture, given here as a pixmap instead of a path, brings the area back from its
    // empty size.
    aire.setImageFond(QPixmap(QStringLiteral(":/vireloexercicev1/fonds/airedetravail")));
    QCOMPARE(aire.size(), QSize(1550, 1100));
}

void TestVireloExerciceWidgetAireDeTravailV1::sortieDisablesEveryWorkArea()
{
    QWidget host;
    host.resize(2048, 1100);
    VireloExerciceWidgetAireDeTravailV1 aire1(&host);
    // A second area shows that quitting reaches each of them, not just the first one found under
    // the host.
    VireloExerciceWidgetAireDeTravailV1 aire2(&host);
    VireloExerciceWidgetTelecommandeV1 control(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTest::mouseClick(control.ui->btnQuitter, Qt::LeftButton);
    QVERIFY(!aire1.isEnabled());
    QVERIFY(!aire2.isEnabled());
    // Cancelling must undo the disabling for both areas.
    QTest::mouseClick(control.ui->btnQuitterAnnuler, Qt::LeftButton);
    QVERIFY(aire1.isEnabled());
    QVERIFY(aire2.isEnabled());
}

VIRELO_TEST_MAIN(TestVireloExerciceWidgetAireDeTravailV1)
#include "tst_vireloexercicewidgetairedetravailv1.moc"
