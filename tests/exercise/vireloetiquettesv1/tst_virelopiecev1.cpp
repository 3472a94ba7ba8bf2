/*
 * Exercises a draggable piece by sending mouse events to a scene and reading back the piece's
 * position, its signals and the cell it lands on. A fresh scene is made before each test and
 * deleted after it, taking its items along. The press, move, release and drag helpers post scene
 * events directly, so the tests using them need no window; the last test repeats a drop through a
 * real view. A held piece keeps the distance between its corner and the point where it was
 * grabbed, which is what the expected positions are computed from.
 */
#include <QtTest>

#include <QGraphicsDropShadowEffect>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QTimer>

#include "testsupport.h"
#include "virelocellulev1/virelocellulev1.h"
#include "vireloetiquettesv1/virelopiecev1.h"

// A piece dragged onto the cells of a board: where it settles, what it signals, where it
// goes back to.
class TestVireloPieceV1 : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void restsRaisedOnlyWhileHeld();
    void drawsItsOwnHandCursor();
    void boundingRectangleIsOneLessThanTheCells();
    void dropOnAFreeAcceptingCell_data();
    void dropOnAFreeAcceptingCell();
    void refusedDropGoesBack_data();
    void refusedDropGoesBack();
    void neverTwoPiecesInOneCell_data();
    void neverTwoPiecesInOneCell();
    void pickingUpFreesTheCell();
    void withoutReturnHomeAFreePlaceIsKept();
    void dragLightsOnlyTheLowestCell();
    void dragOverARefusingCellNamesNoCell();
    void longPressStopsAtAMove();
    void inactivePieceIgnoresTheMouse();
    void dragStopsAtTheSceneEdge_data();
    void dragStopsAtTheSceneEdge();
    void centringOnACell();
    void settingThePositionMovesHome();
    void fakeReleaseLooksAtTheSceneOrigin();
    void dropThroughTheView();

private:
    VireloCelluleV1 *addCell(const QString &name, const QPointF &at, bool accepts = true);
    // The default size leaves a margin of 10 at the sides and 5 above and below when the piece is
    // centred in a cell made by addCell.
    VireloPieceV1 *addPiece(const QString &name, const QPointF &home, const QSizeF &size = QSizeF(60, 40));
    void press(const QPointF &at);
    void move(const QPointF &to);
    void release(const QPointF &at);
    void drag(const QPointF &from, const QPointF &to);

    // Set by init and null again after cleanup, so it is valid only while a test runs.
    QGraphicsScene *m_scene = nullptr;
};

void TestVireloPieceV1::init()
{
    // Qt Test calls init before each test and before each data row. The explicit rectangle keeps
    // the scene from growing with its items, which the edge test relies on.
    m_scene = new QGraphicsScene(0, 0, 800, 600);
}

void TestVireloPieceV1::cleanup()
{
    // Deletes the cells and pieces too, so tests must not delete what they added.
    delete m_scene;
    m_scene = nullptr;
}

VireloCelluleV1 *TestVireloPieceV1::addCell(const QString &name, const QPointF &at, bool accepts)
{
    VireloCelluleV1 *cell = new VireloCelluleV1(QSizeF(80, 50));
    cell->setObjectName(name);
    cell->vroCelluleSetAccepteDepot(accepts);
    m_scene->addItem(cell);
    cell->setPos(at);
    return cell;
}

VireloPieceV1 *TestVireloPieceV1::addPiece(const QString &name, const QPointF &home, const QSizeF &size)
{
    VireloPieceV1 *piece = new VireloPieceV1(size);
    // addItem sets no QObject parent, so it is given here. Having both owners does no harm: a
    // piece that is destroyed leaves the scene as well as its parent's list of children.
    piece->setParent(m_scene);
    piece->setObjectName(name);
    m_scene->addItem(piece);
    // Sets the home and the last accepted position along with the place. A plain setPos would
    // leave the home where it was.
    piece->vroPieceSetPosition(home);
    return piece;
}

// Hands the scene one event with a scene position and the button state Qt uses: button() is the
// one that changed, none for a move, and buttons() those still down, none after the release. The
// scene picks the item under the press and makes it the mouse grabber, so later moves and the
// release reach that item wherever they happen.
static void sendMouse(QGraphicsScene *scene, QEvent::Type type, const QPointF &at)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    QApplication::sendEvent(scene, &event);
}

void TestVireloPieceV1::press(const QPointF &at)
{
    sendMouse(m_scene, QEvent::GraphicsSceneMousePress, at);
}

void TestVireloPieceV1::move(const QPointF &to)
{
    sendMouse(m_scene, QEvent::GraphicsSceneMouseMove, to);
}

void TestVireloPieceV1::release(const QPointF &at)
{
    sendMouse(m_scene, QEvent::GraphicsSceneMouseRelease, at);
}

// Runs a whole gesture with a stop halfway, so the piece gets two moves before the release. From
// (530, 420) to (140, 225) the stop is at (335, 322.5).
void TestVireloPieceV1::drag(const QPointF &from, const QPointF &to)
{
    press(from);
    move((from + to) / 2);
    move(to);
    release(to);
}

void TestVireloPieceV1::restsRaisedOnlyWhileHeld()
{
    VireloPieceV1 *piece = addPiece("1", QPointF(500, 400));
    QCOMPARE(piece->type(), int(QGraphicsItem::UserType));
    QCOMPARE(piece->zValue(), 10.0);
    QVERIFY(!piece->shadow()->isEnabled());
    QCOMPARE(piece->shadow()->blurRadius(), 24.0);
    QCOMPARE(piece->shadow()->color(), QColor(63, 63, 63, 100));
    QCOMPARE(piece->shadow()->offset(), QPointF(8, 8));
    QSignalSpy pressed(piece, &VireloPieceV1::signalPiecePressed);
    press(QPointF(510, 410));
    // One above the resting value, so the held piece is drawn over the others. The shadow effect
    // exists all the time and is only switched on and off.
    QCOMPARE(piece->zValue(), 11.0);
    QVERIFY(piece->shadow()->isEnabled());
    QCOMPARE(pressed.count(), 1);
    release(QPointF(510, 410));
    QCOMPARE(piece->zValue(), 10.0);
    QVERIFY(!piece->shadow()->isEnabled());
}

void TestVireloPieceV1::drawsItsOwnHandCursor()
{
    const QImage hand(QStringLiteral(":/vireloetiquettesv1/handCursor"));
    // A missing resource would give a null image and fail here, which ends the test before a pixel
    // is read. The hot spot checked below, (12, 12), is the middle of the 24 × 24 image.
    QCOMPARE(hand.size(), QSize(24, 24));
    QVERIFY(hand.hasAlphaChannel());
    QCOMPARE(qAlpha(hand.pixel(0, 0)), 0);
    VireloPieceV1 piece(QSizeF(60, 40));
    QVERIFY(piece.hasCursor());
    QCOMPARE(piece.cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(piece.cursor().hotSpot(), QPoint(12, 12));
}

void TestVireloPieceV1::boundingRectangleIsOneLessThanTheCells()
{
    VireloPieceV1 fromSize(QSizeF(60, 40));
    // One unit is added on each side: the corner moves by -1 and the size grows by 2, so 60 × 40
    // becomes 62 × 42. A piece built from a size starts at (0, 0), one built from a rectangle
    // keeps its corner.
    QCOMPARE(fromSize.boundingRect(), QRectF(-1, -1, 62, 42));
    VireloPieceV1 fromRect(QRectF(5, 5, 60, 40));
    QCOMPARE(fromRect.boundingRect(), QRectF(4, 4, 62, 42));
}

void TestVireloPieceV1::dropOnAFreeAcceptingCell_data()
{
    QTest::addColumn<QString>("cellName");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<int>("number");
    // The verdict is 0 when cell and piece bear the same name and 3 when they differ; a wrong cell
    // still keeps the piece. The number is the cell's name read as an integer, so "b" gives 0.
    QTest::newRow("its own cell") << "7" << 0 << 7;
    QTest::newRow("a cell named otherwise") << "b" << 3 << 0;
    QTest::newRow("another number") << "12" << 3 << 12;
}

void TestVireloPieceV1::dropOnAFreeAcceptingCell()
{
    QFETCH(QString, cellName);
    QFETCH(int, verdict);
    QFETCH(int, number);
    VireloCelluleV1 *cell = addCell(cellName, QPointF(100, 200));
    VireloPieceV1 *piece = addPiece("7", QPointF(500, 400));
    QSignalSpy judged(cell, &VireloCelluleV1::signalVroCelluleDropResult);
    // One list shared by three signals records their order, which separate spies would not show.
    QStringList order;
    connect(piece, &VireloPieceV1::signalVroPieceDeposee, this, [&](const QString &name, int n) {
        order << QStringLiteral("deposee %1 %2").arg(name).arg(n);
    });
    connect(piece, &VireloPieceV1::signalVroPieceCliquee, this, [&] { order << "cliquee"; });
    connect(piece, &VireloPieceV1::signalPieceReleased, this, [&] { order << "released"; });

    // Grabbed 30 right of and 20 below its corner, at its middle, the piece is let go with the
    // pointer on the cell's middle. Centring puts its corner at 100 + (80 − 60) / 2 = 110 and 200
    // + (50 − 40) / 2 = 205.
    drag(QPointF(530, 420), QPointF(140, 225));
    // A 60 × 40 piece on an 80 × 50 cell at (100, 200).
    QCOMPARE(piece->pos(), QPointF(110, 205));
    QCOMPARE(judged.count(), 1);
    QCOMPARE(judged.at(0).at(0).toInt(), verdict);
    QCOMPARE(cell->vroCelluleGetPiece(), piece);
    // The drop is announced before the click and the release, so a slot on either of the later
    // signals finds the drop already reported.
    QCOMPARE(order, QStringList({QStringLiteral("deposee 7 %1").arg(number), "cliquee", "released"}));
}

void TestVireloPieceV1::refusedDropGoesBack_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QPointF>("dropAt");
    QTest::newRow("empty background") << "background" << QPointF(300, 100);
    // The middle of the header at (300, 300): 300 + 40 and 300 + 25. The next row's point lies
    // inside the other piece, which covers (600, 100) to (660, 140).
    QTest::newRow("a header cell") << "header" << QPointF(340, 325);
    QTest::newRow("another piece") << "piece" << QPointF(620, 120);
}

void TestVireloPieceV1::refusedDropGoesBack()
{
    QFETCH(QString, where);
    QFETCH(QPointF, dropAt);
    VireloCelluleV1 *header = addCell(QString(), QPointF(300, 300), false);
    addPiece("other", QPointF(600, 100));
    VireloPieceV1 *piece = addPiece("7", QPointF(500, 400));
    QSignalSpy judged(header, &VireloCelluleV1::signalVroCelluleDropResult);
    QSignalSpy dropped(piece, &VireloPieceV1::signalVroPieceDeposee);
    drag(QPointF(530, 420), dropAt);
    QCOMPARE(piece->pos(), QPointF(500, 400));
    QCOMPARE(dropped.count(), 1);
    // A refused drop is still announced, once, with -1 in place of a cell number.
    QCOMPARE(dropped.at(0), QVariantList({QStringLiteral("7"), -1}));
    // The refusing cell gives no verdict at all, even when the piece is let go right on it.
    QCOMPARE(judged.count(), 0);
    QVERIFY(!header->vroCelluleGetPiece());
}

void TestVireloPieceV1::neverTwoPiecesInOneCell_data()
{
    QTest::addColumn<QPointF>("dropAt");
    // Over the cell and the piece lying on it, or over the cell's edge beside that piece.
    QTest::newRow("on the lying piece") << QPointF(140, 225);
    // The lying piece covers (110, 205) to (170, 245), so this point touches the cell alone. The
    // refusal must then come from the cell being occupied, not from an item in the way.
    QTest::newRow("on the cell's edge") << QPointF(104, 203);
}

void TestVireloPieceV1::neverTwoPiecesInOneCell()
{
    QFETCH(QPointF, dropAt);
    VireloCelluleV1 *cell = addCell("7", QPointF(100, 200));
    VireloPieceV1 *first = addPiece("7", QPointF(500, 400));
    VireloPieceV1 *second = addPiece("8", QPointF(600, 400));
    drag(QPointF(530, 420), QPointF(140, 225));
    QCOMPARE(cell->vroCelluleGetPiece(), first);

    // Created after the first drop, so the spies count the second piece only.
    QSignalSpy judged(cell, &VireloCelluleV1::signalVroCelluleDropResult);
    QSignalSpy dropped(second, &VireloPieceV1::signalVroPieceDeposee);
    drag(QPointF(630, 420), dropAt);
    QCOMPARE(second->pos(), QPointF(600, 400));
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.at(0).at(1).toInt(), -1);
    QCOMPARE(judged.count(), 0);
    QCOMPARE(cell->vroCelluleGetPiece(), first);
    QCOMPARE(first->pos(), QPointF(110, 205));
}

void TestVireloPieceV1::pickingUpFreesTheCell()
{
    VireloCelluleV1 *cell = addCell("7", QPointF(100, 200));
    VireloPieceV1 *first = addPiece("8", QPointF(500, 400));
    VireloPieceV1 *second = addPiece("7", QPointF(600, 400));
    drag(QPointF(530, 420), QPointF(140, 225));
    QCOMPARE(cell->vroCelluleGetPiece(), first);
    // The cell is emptied at the press, not at the release. If it kept its record, the second
    // piece would be refused further down.
    press(QPointF(140, 225));
    QVERIFY(!cell->vroCelluleGetPiece());
    move(QPointF(300, 100));
    release(QPointF(300, 100));
    // The way back leads to the home position, not to the cell the piece was taken from.
    QCOMPARE(first->pos(), QPointF(500, 400));

    QSignalSpy judged(cell, &VireloCelluleV1::signalVroCelluleDropResult);
    drag(QPointF(630, 420), QPointF(140, 225));
    QCOMPARE(second->pos(), QPointF(110, 205));
    QCOMPARE(cell->vroCelluleGetPiece(), second);
    QCOMPARE(judged.count(), 1);
    QCOMPARE(judged.at(0).at(0).toInt(), 0);
}

void TestVireloPieceV1::withoutReturnHomeAFreePlaceIsKept()
{
    // With the position set next, the obstacle covers (300, 300) to (400, 400).
    QGraphicsRectItem *obstacle = m_scene->addRect(0, 0, 100, 100);
    obstacle->setPos(300, 300);
    VireloPieceV1 *piece = addPiece("7", QPointF(500, 400));
    piece->setReturnHome(false);
    QSignalSpy dropped(piece, &VireloPieceV1::signalVroPieceDeposee);
    // The grab offset is (30, 20), so the pointer at (130, 120) leaves the piece at (100, 100).
    // That free place is kept and becomes the last accepted position, though the number announced
    // is still -1.
    drag(QPointF(530, 420), QPointF(130, 120));
    QCOMPARE(piece->pos(), QPointF(100, 100));
    QCOMPARE(piece->lastAcceptedPosition(), QPointF(100, 100));
    QCOMPARE(dropped.last().at(1).toInt(), -1);
    // Grabbed at its left edge and dropped left of the obstacle: nothing under the pointer,
    // but the piece overlaps the obstacle and goes back to the kept place.
    drag(QPointF(101, 120), QPointF(295, 320));
    // Held 1 from its left edge, the piece would lie at (294, 300) and reach x = 354, past the
    // obstacle's edge at 300.
    QCOMPARE(piece->pos(), QPointF(100, 100));
    QCOMPARE(dropped.count(), 2);
    // Keeping a place changes the last accepted position only; home stays as it was set.
    QCOMPARE(piece->homePosition(), QPointF(500, 400));
}

void TestVireloPieceV1::dragLightsOnlyTheLowestCell()
{
    VireloCelluleV1 *lower = addCell("1", QPointF(100, 200));
    VireloCelluleV1 *upper = addCell("2", QPointF(120, 210));
    upper->setZValue(1);
    VireloPieceV1 *piece = addPiece("1", QPointF(500, 400));
    for (VireloCelluleV1 *cell : {lower, upper})
        connect(piece, &VireloPieceV1::signalVroPieceSurvole, cell, &VireloCelluleV1::slotVroCellulePieceSurvol);
    QSignalSpy overCell(piece, &VireloPieceV1::signalVroPieceSurvolCellule);
    press(QPointF(530, 420));
    // The point lies in both cells, which cover (100, 200) to (180, 250) and (120, 210) to (200,
    // 260).
    move(QPointF(150, 230));
    QCOMPARE(lower->currentBrush(), lower->hoverBrush());
    QCOMPARE(upper->currentBrush(), upper->normalBrush());
    // A single move signals twice, since the cells under the pointer are gone through from the top
    // down: first into the upper one, then out of it into the lower. The arguments are the cell
    // left and the cell entered, and the last one entered stays lit.
    QCOMPARE(overCell.count(), 2);
    QCOMPARE(overCell.at(0).at(1).value<QGraphicsObject *>(), upper);
    QCOMPARE(overCell.at(1).at(0).value<QGraphicsObject *>(), upper);
    QCOMPARE(overCell.at(1).at(1).value<QGraphicsObject *>(), lower);
    move(QPointF(400, 100));
    QCOMPARE(lower->currentBrush(), lower->normalBrush());
    QCOMPARE(overCell.last().at(0).value<QGraphicsObject *>(), lower);
    // A null second argument means that the pointer left a cell without entering another.
    QVERIFY(!overCell.last().at(1).value<QGraphicsObject *>());
    release(QPointF(400, 100));
}

void TestVireloPieceV1::dragOverARefusingCellNamesNoCell()
{
    VireloCelluleV1 *accepting = addCell("1", QPointF(100, 200));
    addCell(QString(), QPointF(300, 200), false);
    VireloPieceV1 *piece = addPiece("1", QPointF(500, 400));
    QSignalSpy overCell(piece, &VireloPieceV1::signalVroPieceSurvolCellule);
    press(QPointF(530, 420));
    move(QPointF(140, 225));
    move(QPointF(340, 225));
    // A refusing cell counts as background: the second signal reports the accepting cell as left
    // and null as entered.
    QCOMPARE(overCell.count(), 2);
    QCOMPARE(overCell.at(1).at(0).value<QGraphicsObject *>(), accepting);
    QVERIFY(!overCell.at(1).at(1).value<QGraphicsObject *>());
    release(QPointF(340, 225));
}

void TestVireloPieceV1::longPressStopsAtAMove()
{
    VireloPieceV1 *piece = addPiece("1", QPointF(500, 400));
    QSignalSpy longPress(piece, &VireloPieceV1::signalVroPieceEndTimer);
    press(QPointF(530, 420));
    QTimer *timer = piece->findChild<QTimer *>();
    QVERIFY(timer && timer->isActive());
    // The real interval is checked before it is shortened, since waiting for two timeouts would
    // otherwise take six seconds. The timer repeats, so the signal keeps coming while the piece is
    // held still.
    QCOMPARE(timer->interval(), 3000);
    QVERIFY(!timer->isSingleShot());
    timer->setInterval(1);
    QTRY_VERIFY(longPress.count() >= 2);
    // A move of a single unit is enough to stop the timer.
    move(QPointF(531, 421));
    QVERIFY(!timer->isActive());
    release(QPointF(531, 421));
}

void TestVireloPieceV1::inactivePieceIgnoresTheMouse()
{
    VireloPieceV1 *piece = addPiece("1", QPointF(500, 400));
    piece->setActive(false);
    QSignalSpy pressed(piece, &VireloPieceV1::signalPiecePressed);
    QSignalSpy released(piece, &VireloPieceV1::signalPieceReleased);
    QSignalSpy dropped(piece, &VireloPieceV1::signalVroPieceDeposee);
    drag(QPointF(530, 420), QPointF(100, 100));
    // This slot involves no mouse event, so it has to respect the inactive state by itself.
    piece->slotVroPieceFakeRelease();
    QCOMPARE(piece->pos(), QPointF(500, 400));
    // Counts cannot be negative, so a sum of 0 means that none of the three signals was sent.
    QCOMPARE(pressed.count() + released.count() + dropped.count(), 0);
    QCOMPARE(piece->zValue(), 10.0);
}

void TestVireloPieceV1::dragStopsAtTheSceneEdge_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPointF>("expected");
    // The whole piece has to stay inside the 800 × 600 scene, so its corner stops at 800 − 60 =
    // 740 and 600 − 40 = 560, and at 0 on the opposite sides.
    QTest::newRow("bottom right") << QPointF(2000, 2000) << QPointF(740, 560);
    QTest::newRow("top left") << QPointF(-300, -300) << QPointF(0, 0);
    QTest::newRow("inside") << QPointF(400, 300) << QPointF(400, 300);
}

void TestVireloPieceV1::dragStopsAtTheSceneEdge()
{
    QFETCH(QPointF, to);
    QFETCH(QPointF, expected);
    VireloPieceV1 *piece = addPiece("1", QPointF(500, 400));
    // Grabbed exactly at its corner, the piece has no offset and its position equals the
    // pointer's.
    press(QPointF(500, 400));
    move(to);
    // Read before the release, because a drop on the background would send the piece home.
    QCOMPARE(piece->pos(), expected);
    release(to);
}

void TestVireloPieceV1::centringOnACell()
{
    VireloCelluleV1 *cell = addCell("1", QPointF(100, 200));
    VireloPieceV1 *piece = addPiece("1", QPointF(500, 400));
    QCOMPARE(piece->vroPieceGetCentre(), QPointF(530, 420));
    // Without animation the piece jumps at once and the new position is returned.
    QCOMPARE(piece->vroPieceCentreSur(cell, false), QPointF(110, 205));
    QCOMPARE(piece->pos(), QPointF(110, 205));
    piece->setPos(500, 400);
    // With animation the call returns before the piece has moved, hence the old position.
    // QTRY_COMPARE then runs the event loop until it arrives.
    QCOMPARE(piece->vroPieceCentreSur(cell, true), QPointF(500, 400));
    QTRY_COMPARE(piece->pos(), QPointF(110, 205));
    // The cell is not told: centring is not a drop.
    QVERIFY(!cell->vroCelluleGetPiece());
}

void TestVireloPieceV1::settingThePositionMovesHome()
{
    VireloPieceV1 *piece = addPiece("1", QPointF(500, 400));
    QCOMPARE(piece->homePosition(), QPointF(500, 400));
    // Moves the item alone; the home stays at (500, 400), and the next call compares with that
    // home, not with the current place.
    piece->setPos(10, 10);
    // The same home again changes nothing, not even the position.
    piece->vroPieceSetPosition(500, 400);
    QCOMPARE(piece->pos(), QPointF(10, 10));
    // A different home moves the piece there and resets the last accepted position too.
    piece->vroPieceSetPosition(QPointF(200, 100));
    QCOMPARE(piece->pos(), QPointF(200, 100));
    QCOMPARE(piece->homePosition(), QPointF(200, 100));
    QCOMPARE(piece->lastAcceptedPosition(), QPointF(200, 100));
}

void TestVireloPieceV1::fakeReleaseLooksAtTheSceneOrigin()
{
    VireloCelluleV1 *corner = addCell("1", QPointF(0, 0));
    VireloPieceV1 *piece = addPiece("1", QPointF(500, 400));
    QSignalSpy judged(corner, &VireloCelluleV1::signalVroCelluleDropResult);
    QSignalSpy released(piece, &VireloPieceV1::signalPieceReleased);
    // The slot is given no pointer position and the drop is judged at (0, 0), wherever the piece
    // lies. The cell there takes it and centres it at (0 + 10, 0 + 5).
    piece->slotVroPieceFakeRelease();
    QCOMPARE(piece->pos(), QPointF(10, 5));
    QCOMPARE(judged.count(), 1);
    QCOMPARE(released.count(), 1);
}

void TestVireloPieceV1::dropThroughTheView()
{
    VireloCelluleV1 *cell = addCell("3", QPointF(100, 200));
    VireloPieceV1 *piece = addPiece("3", QPointF(500, 400));
    QGraphicsView view(m_scene);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Slightly larger than the scene, so it fits without scroll bars, and the top left alignment
    // keeps it from being centred.
    view.setFixedSize(820, 620);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy judged(cell, &VireloCelluleV1::signalVroCelluleDropResult);
    QWidget *viewport = view.viewport();
    // Viewport events carry widget coordinates, so the scene points are converted first; the view
    // turns them back into scene events on the way in.
    const QPoint from = view.mapFromScene(QPointF(530, 420));
    const QPoint to = view.mapFromScene(QPointF(140, 225));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent moveEvent(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &moveEvent);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    QCOMPARE(piece->pos(), QPointF(110, 205));
    QCOMPARE(judged.count(), 1);
    QCOMPARE(judged.at(0).at(0).toInt(), 0);
}

VIRELO_TEST_MAIN(TestVireloPieceV1)
#include "tst_virelopiecev1.moc"
