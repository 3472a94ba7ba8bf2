/*
 * Checks a single cell, with no board around it, through its setters, slots and signals. The cells
 * are all 80 x 50 with the default margin of 2, and the expected coordinates are worked out from
 * those figures. The mouse tests put the cell in a scene and send events through sendMouse, so the
 * scene's own delivery takes part. Results are read from the brush, the rectangles and the spied
 * signals; a cell keeps its piece, light and positions between calls, so the order of steps in a
 * test matters.
 */
#include <QtTest>

#include <QGraphicsScene>
#include <QGraphicsWidget>
#include <QGraphicsSceneMouseEvent>
#include <QTimer>

#include "testsupport.h"
#include "virelocellulev1/virelocellulev1.h"


// One cell of a board: its geometry, how it judges a piece, its light and its long press.
class TestVireloCelluleV1 : public QObject
{
    Q_OBJECT
private slots:
    void startsEmptyAcceptingAndUnlit();
    void boundingRectangleFollowsThePen_data();
    void boundingRectangleFollowsThePen();
    void pictureAlignment_data();
    void pictureAlignment();
    void pictureOfSizeZeroFitsTheCellLessOneMargin();
    void pictureByHandSitsAtItsPositionPlusTheMargin();
    void dropJudgesByExactName_data();
    void dropJudgesByExactName();
    void pickingUpOnlyForgetsThePiece();
    void lightFollowsThePieceOverIt();
    void connectsToThePieceSignalByItsText();
    void textByHandStaysInsideTheMargins_data();
    void textByHandStaysInsideTheMargins();
    void alignedTextIsLaidOutInsideTheMargins();
    void longPressRepeatsUntilRelease();
    void shortPressAndDoubleClick();

private:
    static void sendMouse(QGraphicsScene &scene, QEvent::Type type, const QPointF &at);
};

// The event goes to the scene, which finds the item under the point and passes it on, so the cell
// must already have been added to that scene.
void TestVireloCelluleV1::sendMouse(QGraphicsScene &scene, QEvent::Type type, const QPointF &at)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setButton(Qt::LeftButton);
    // buttons() tells what is held once the event has happened, so it is empty on release, while
    // button() still names the one let go.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    QApplication::sendEvent(&scene, &event);
}

void TestVireloCelluleV1::startsEmptyAcceptingAndUnlit()
{
    VireloCelluleV1 cell(QSizeF(80, 50));
    // qgraphicsitem_cast compares this number, so changing it changes which casts accept a cell.
    QCOMPARE(cell.type(), int(QGraphicsItem::UserType) + 1);
    QCOMPARE(cell.rectangle(), QRectF(0, 0, 80, 50));
    QVERIFY(cell.vroCelluleAccepteDepot());
    QVERIFY(!cell.vroCelluleGetPiece());
    QCOMPARE(cell.vroCelluleGetMarge(), 2);
    QCOMPARE(cell.currentBrush().style(), Qt::NoBrush);
    QCOMPARE(cell.hoverBrush().color(), QColor("#eec77c"));
    QVERIFY(cell.acceptHoverEvents());
    cell.vroCelluleSetAccepteDepot(false);
    QVERIFY(!cell.vroCelluleAccepteDepot());
}

void TestVireloCelluleV1::boundingRectangleFollowsThePen_data()
{
    QTest::addColumn<qreal>("penWidth");
    QTest::addColumn<QRectF>("expected");
    // In these rows each side grows by the pen width plus 3: for width 4, 80 + 7 = 87 and 50 + 7 =
    // 57. The corner moves out by half the pen width in whole units: -2 for width 4, and -1 rather
    // than -0.5 for width 1.
    QTest::newRow("width 1") << 1.0 << QRectF(-1, -1, 84, 54);
    QTest::newRow("width 0") << 0.0 << QRectF(0, 0, 83, 53);
    QTest::newRow("width 4") << 4.0 << QRectF(-2, -2, 87, 57);
}

void TestVireloCelluleV1::boundingRectangleFollowsThePen()
{
    QFETCH(qreal, penWidth);
    QFETCH(QRectF, expected);
    VireloCelluleV1 cell(QSizeF(80, 50));
    QPen pen;
    pen.setWidthF(penWidth);
    cell.setPen(pen);
    QCOMPARE(cell.boundingRect(), expected);
}

void TestVireloCelluleV1::pictureAlignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QPointF>("expected");
    // Centred: (80 - 40) / 2 = 20 and (50 - 20) / 2 = 15. The margin plays no part.
    QTest::newRow("centre") << int(Qt::AlignCenter) << QPointF(20, 15);
    QTest::newRow("left top") << int(Qt::AlignLeft | Qt::AlignTop) << QPointF(2, 2);
    // Against the far edges the margin is taken off: 80 - 40 - 2 = 38 and 50 - 20 - 2 = 28.
    QTest::newRow("right bottom") << int(Qt::AlignRight | Qt::AlignBottom) << QPointF(38, 28);
    // An axis with no usable flag falls back to the centre. Without flags that is both axes; with
    // justify and top it is x alone, and y is the margin.
    QTest::newRow("none") << 0 << QPointF(20, 15);
    QTest::newRow("justify") << int(Qt::AlignJustify | Qt::AlignTop) << QPointF(20, 2);
    // Top and bottom together name no one edge: centred.
    QTest::newRow("top and bottom") << int(Qt::AlignTop | Qt::AlignBottom | Qt::AlignLeft) << QPointF(2, 15);
}

void TestVireloCelluleV1::pictureAlignment()
{
    QFETCH(int, alignment);
    QFETCH(QPointF, expected);
    VireloCelluleV1 cell(QSizeF(80, 50));
    QPixmap picture(40, 20);
    picture.fill(Qt::red);
    cell.vroCelluleSetImage(picture, QPointF(0, 0), QSize(40, 20));
    QCOMPARE(cell.image().size(), QSize(40, 20));
    cell.vroCelluleSetAlignementImage(alignment);
    QCOMPARE(cell.imagePosition(), expected);
}

void TestVireloCelluleV1::pictureOfSizeZeroFitsTheCellLessOneMargin()
{
    VireloCelluleV1 cell(QSizeF(80, 50));
    QPixmap picture(100, 100);
    picture.fill(Qt::blue);
    cell.vroCelluleSetImage(picture, QPointF(0, 0), QSize(0, 0));
    // 78 × 48 with the proportions kept: a square of 48, centred.
    QCOMPARE(cell.image().size(), QSize(48, 48));
    // (80 - 48) / 2 = 16 and (50 - 48) / 2 = 1: the picture comes nearer to the upper edge than
    // the margin of 2, since only one margin was taken off the height.
    QCOMPARE(cell.imagePosition(), QPointF(16, 1));

    VireloCelluleV1 missing(QSizeF(80, 50));
    missing.vroCelluleSetImage(QStringLiteral("/nonexistent/picture.png"), QPointF(0, 0), QSize(0, 0));
    // A path that cannot be loaded leaves a null image, though the size of zero asks for one to be
    // worked out from the cell.
    QVERIFY(missing.image().isNull());
}

void TestVireloCelluleV1::pictureByHandSitsAtItsPositionPlusTheMargin()
{
    VireloCelluleV1 cell(QSizeF(80, 50));
    QPixmap picture(40, 20);
    picture.fill(Qt::red);
    cell.vroCelluleSetImage(picture, QPointF(0, 0), QSize(40, 20));
    // (0, 0) does not count as a position: the picture stays centred at (20, 15) instead of moving
    // to (2, 2). Any real position has the margin added, so (5, 7) becomes (7, 9).
    cell.vroCelluleSetPositionImage(QPointF(0, 0));
    QCOMPARE(cell.imagePosition(), QPointF(20, 15));
    cell.vroCelluleSetPositionImage(QPointF(5, 7));
    QCOMPARE(cell.imagePosition(), QPointF(7, 9));
}

void TestVireloCelluleV1::dropJudgesByExactName_data()
{
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("result");
    // The result is 0 when the names match and 3 when they do not. They are compared as text and
    // not as numbers, so "3" and "03" differ, as do names that vary in case or by a space. Two
    // empty names are equal and count as a match.
    QTest::newRow("same") << "3" << "3" << 0;
    QTest::newRow("leading zero") << "3" << "03" << 3;
    QTest::newRow("trailing space") << "3" << "3 " << 3;
    QTest::newRow("case") << "a" << "A" << 3;
    QTest::newRow("both unnamed") << "" << "" << 0;
}

void TestVireloCelluleV1::dropJudgesByExactName()
{
    QFETCH(QString, piece);
    QFETCH(QString, cell);
    QFETCH(int, result);
    QGraphicsScene scene;
    // addItem() hands the cell, and later the piece, to the scene, which deletes them when it
    // goes.
    VireloCelluleV1 *target = new VireloCelluleV1(QSizeF(80, 50));
    target->setObjectName(cell);
    scene.addItem(target);
    QGraphicsWidget *dropped = new QGraphicsWidget;
    dropped->setObjectName(piece);
    scene.addItem(dropped);
    // Naming the cell itself as the item under the piece lights it, which gives the drop a lit
    // state to end.
    target->slotVroCellulePieceSurvol(target);
    QCOMPARE(target->currentBrush(), target->hoverBrush());

    QSignalSpy judged(target, &VireloCelluleV1::signalVroCelluleDropResult);
    target->vroCelluleDeposePiece(dropped);
    QCOMPARE(judged.count(), 1);
    QCOMPARE(judged.at(0).at(0).toInt(), result);
    // The piece is kept whatever the verdict, also when the result is 3.
    QCOMPARE(target->vroCelluleGetPiece(), dropped);
    // A drop always ends the lit state.
    QCOMPARE(target->currentBrush(), target->normalBrush());
}

void TestVireloCelluleV1::pickingUpOnlyForgetsThePiece()
{
    VireloCelluleV1 cell(QSizeF(80, 50));
    QGraphicsWidget piece;
    cell.vroCelluleDeposePiece(&piece);
    cell.slotVroCellulePieceSurvol(&cell);
    // Created after the first drop, whose verdict would otherwise be counted here.
    QSignalSpy judged(&cell, &VireloCelluleV1::signalVroCelluleDropResult);
    // A null piece means the cell has been emptied: the pointer is cleared and no verdict is
    // signalled.
    cell.vroCelluleDeposePiece(nullptr);
    QVERIFY(!cell.vroCelluleGetPiece());
    QCOMPARE(judged.count(), 0);
    // Nothing is repainted: the light stays as it was.
    QCOMPARE(cell.currentBrush(), cell.hoverBrush());
}

// The slot is given the item now under the moving piece and compares it with its own cell: itself
// lights it, while another cell or null puts the light out.
void TestVireloCelluleV1::lightFollowsThePieceOverIt()
{
    VireloCelluleV1 cell(QSizeF(80, 50));
    VireloCelluleV1 other(QSizeF(80, 50));
    cell.slotVroCellulePieceSurvol(&cell);
    QCOMPARE(cell.currentBrush(), cell.hoverBrush());
    cell.slotVroCellulePieceSurvol(&other);
    QCOMPARE(cell.currentBrush(), cell.normalBrush());
    cell.slotVroCellulePieceSurvol(&cell);
    cell.slotVroCellulePieceSurvol(nullptr);
    QCOMPARE(cell.currentBrush(), cell.normalBrush());
}

class HoverSource : public QObject
{
    Q_OBJECT
signals:
    void over(QGraphicsItem *item);
};

void TestVireloCelluleV1::connectsToThePieceSignalByItsText()
{
    VireloCelluleV1 cell(QSizeF(80, 50));
    HoverSource source;
    // SIGNAL and SLOT are matched as text at run time, so renaming the slot or changing its
    // argument type would still compile and show only as a failed connection. A queued connection
    // also needs the pointer type to be known to Qt's meta-type system.
    QVERIFY(QObject::connect(&source, SIGNAL(over(QGraphicsItem*)), &cell,
                             SLOT(slotVroCellulePieceSurvol(QGraphicsItem*)), Qt::QueuedConnection));
    emit source.over(&cell);
    // The queued call arrives only once the event loop runs, hence the wait.
    QTRY_COMPARE(cell.currentBrush(), cell.hoverBrush());
}

void TestVireloCelluleV1::textByHandStaysInsideTheMargins_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRectF>("expected");
    // A size of zero takes the whole cell less the margin on both sides: 80 - 4 = 76 and 50 - 4 =
    // 46. A picture of size zero loses the margin only once.
    QTest::newRow("whole cell") << QPointF(0, 0) << QSize(0, 0) << QRectF(2, 2, 76, 46);
    QTest::newRow("inside") << QPointF(10, 12) << QSize(30, 20) << QRectF(10, 12, 30, 20);
    // The corner is first brought in from (-5, 1) to (2, 2), and the size is then cut to the 76 x
    // 46 that remain.
    QTest::newRow("too large") << QPointF(-5, 1) << QSize(200, 100) << QRectF(2, 2, 76, 46);
}

void TestVireloCelluleV1::textByHandStaysInsideTheMargins()
{
    QFETCH(QPointF, position);
    QFETCH(QSize, size);
    QFETCH(QRectF, expected);
    VireloCelluleV1 cell(QSizeF(80, 50));
    cell.vroCelluleSetTexte(QStringLiteral("chat"), position, size);
    QCOMPARE(cell.texteRectangle(), expected);
}

void TestVireloCelluleV1::alignedTextIsLaidOutInsideTheMargins()
{
    VireloCelluleV1 cell(QSizeF(80, 50));
    cell.vroCelluleSetTexte(QStringLiteral("chat"), QPointF(0, 0), QSize(0, 0));
    cell.vroCelluleSetFlagsTexte(Qt::AlignLeft | Qt::AlignTop);
    // The size of the text depends on the font, so no figure is expected; this rectangle serves as
    // the measure for the next alignment.
    const QRectF left = cell.texteRectangle();
    QCOMPARE(left.topLeft(), QPointF(2, 2));
    QVERIFY(left.width() > 0);
    cell.vroCelluleSetFlagsTexte(Qt::AlignRight | Qt::AlignBottom);
    // 80 - 2 = 78 and 50 - 2 = 48. Unlike QRect, QRectF gives the true corner, with no 1 to allow
    // for.
    QCOMPARE(cell.texteRectangle().bottomRight(), QPointF(78, 48));
    QCOMPARE(cell.texteRectangle().size(), left.size());
    // A position stored afterwards waits for the next flags.
    cell.vroCelluleSetPositionTexte(QPointF(10, 10));
    QCOMPARE(cell.texteRectangle().bottomRight(), QPointF(78, 48));
    // With no alignment flags the stored position is used as it stands; no margin is added to it,
    // as it would be for a picture.
    cell.vroCelluleSetFlagsTexte(0);
    QCOMPARE(cell.texteRectangle().topLeft(), QPointF(10, 10));
}

void TestVireloCelluleV1::longPressRepeatsUntilRelease()
{
    QGraphicsScene scene;
    VireloCelluleV1 *cell = new VireloCelluleV1(QSizeF(80, 50));
    scene.addItem(cell);
    QSignalSpy longPress(cell, &VireloCelluleV1::signalVroCelluleEndTimer);
    sendMouse(scene, QEvent::GraphicsSceneMousePress, QPointF(40, 25));
    // The timer is a child object of the cell, so it can be found without an accessor. It is
    // looked up after the press, when it must exist and be running.
    QTimer *timer = cell->findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 3000);
    QVERIFY(!timer->isSingleShot());
    // The same repeating timer, sped up: a held press signals again and again.
    timer->setInterval(1);
    // A new interval applies to a timer that is already running, so the 3 seconds need not be
    // waited out. Two signals from one press show that it repeats.
    QTRY_VERIFY(longPress.count() >= 2);
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(40, 25));
    // A repeating timer does not end by itself, so the release has to stop it or the signals would
    // go on.
    QVERIFY(!timer->isActive());
}

void TestVireloCelluleV1::shortPressAndDoubleClick()
{
    QGraphicsScene scene;
    VireloCelluleV1 *cell = new VireloCelluleV1(QSizeF(80, 50));
    scene.addItem(cell);
    QSignalSpy longPress(cell, &VireloCelluleV1::signalVroCelluleEndTimer);
    QSignalSpy doubleClick(cell, &VireloCelluleV1::signalVroCelluleMouseDoubleClicked);
    sendMouse(scene, QEvent::GraphicsSceneMousePress, QPointF(40, 25));
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(40, 25));
    // The timer outlives the release and is merely stopped, so it can still be found here.
    QVERIFY(!cell->findChild<QTimer *>()->isActive());
    sendMouse(scene, QEvent::GraphicsSceneMouseDoubleClick, QPointF(40, 25));
    QCOMPARE(doubleClick.count(), 1);
    // Neither the short press nor the double click may pass for a long press.
    QCOMPARE(longPress.count(), 0);
}

VIRELO_TEST_MAIN(TestVireloCelluleV1)
#include "tst_virelocellulev1.moc"
