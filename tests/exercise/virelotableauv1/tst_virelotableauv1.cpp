/*
 * Checks where a table puts its cells in a graphics scene, how resizing moves them and who owns
 * them. Each test builds a view on a new scene, lets the table create its cells there, then reads
 * positions and rectangles back through the table's getters. The expected numbers start from an
 * origin at (20, 20) and cells of 80 by 50; header rows and columns take room only when their
 * flags are set. The view does not own its scene, so the tests delete the scene themselves, and
 * the cells go with it.
 */
#include <QtTest>

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

#include "testsupport.h"
#include "virelocellulev1/virelocellulev1.h"
#include "vireloetiquettesv1/virelopiecev1.h"
#include "virelotableauv1/virelotableauv1.h"

using Positions = QList<QPointF>;
// QtTest keeps data columns as QVariant, so this flag type must be declared before addColumn() and
// QFETCH() can use it. Positions needs no such line, since Qt declares lists of known types
// itself.
Q_DECLARE_METATYPE(VireloTableauV1::Entetes)

// A table of cells framed by headers: which cells exist, where they stand, how they resize.
class TestVireloTableauV1 : public QObject
{
    Q_OBJECT
private slots:
    // QtTest pairs a slot with the one of the same name ending in _data and runs it once for each
    // row made there.
    void layout_data();
    void layout();
    void widerColumnPushesTheOthers();
    void resizingAMissingRowOnlyLaysOut();
    void resizingEveryCell();
    void rowAndColumnOfAnIndex_data();
    void rowAndColumnOfAnIndex();
    void rowsAndColumnsWithoutSideHeaders();
    void cornersAndSidesAreAskedApart();
    void movingToTheSamePlaceLaysNothingOut();
    void cellsOutliveTheTable();
    void headersRefusePiecesAndInnerCellsJudge();

private:
    static Positions positions(const QList<VireloCelluleV1 *> &cells);
};

Positions TestVireloTableauV1::positions(const QList<VireloCelluleV1 *> &cells)
{
    // The order of the given cells is kept, so comparing the result also checks the order of
    // creeListeCellules().
    Positions list;
    for (VireloCelluleV1 *cell : cells)
        list << cell->pos();
    return list;
}

void TestVireloTableauV1::layout_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<VireloTableauV1::Entetes>("headers");
    // In the order of creeListeCellules(): top, bottom, left, right headers, corners, cells.
    QTest::addColumn<Positions>("expected");
    QTest::addColumn<QSizeF>("size");
    // Two columns plus the left headers give 3 * 80 = 240, two rows plus the top headers 3 * 50 =
    // 150. The first inner cell stands at (20 + 80, 20 + 50) = (100, 70).
    QTest::newRow("top, left and top-left")
        << 2 << 2 << VireloTableauV1::Entetes(VireloTableauV1::Haut | VireloTableauV1::Gauche | VireloTableauV1::HautGauche)
        << Positions{{100, 20}, {180, 20}, {20, 70}, {20, 120}, {20, 20},
                     {100, 70}, {180, 70}, {100, 120}, {180, 120}}
        << QSizeF(240, 150);
    // Without left headers the inner columns start at x = 20, so the right header column stands at
    // 20 + 2 * 80 = 180.
    QTest::newRow("top, right and top-right")
        << 2 << 1 << VireloTableauV1::Entetes(VireloTableauV1::Haut | VireloTableauV1::Droit | VireloTableauV1::HautDroit)
        << Positions{{20, 20}, {100, 20}, {180, 70}, {180, 20}, {20, 70}, {100, 70}}
        << QSizeF(240, 100);
    QTest::newRow("no headers") << 3 << 1 << VireloTableauV1::Entetes()
                                << Positions{{20, 20}, {100, 20}, {180, 20}} << QSizeF(240, 50);
    // All eight flags are set, so the single inner cell is framed on every side and the size is 3
    // * 80 by 3 * 50.
    QTest::newRow("every header")
        << 1 << 1 << VireloTableauV1::Entetes(0xff)
        // top, bottom, left, right; corners 16 (top-left), 32 (top-right), 64 (bottom-right), 128 (bottom-left).
        << Positions{{100, 20}, {100, 120}, {20, 70}, {180, 70},
                     {20, 20}, {180, 20}, {180, 120}, {20, 120}, {100, 70}}
        << QSizeF(240, 150);
}

void TestVireloTableauV1::layout()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(VireloTableauV1::Entetes, headers);
    QFETCH(Positions, expected);
    QFETCH(QSizeF, size);
    QGraphicsView view(new QGraphicsScene);
    VireloTableauV1 table(&view, columns, rows, headers);
    const QList<VireloCelluleV1 *> cells = table.creeListeCellules();
    QCOMPARE(positions(cells), expected);
    QCOMPARE(table.vroTableauGetSize(), size);
    QCOMPARE(view.scene()->items().size(), cells.size());
    // Inner cells are numbered row by row from 0, and each carries its number as object name.
    for (int i = 0; i < rows * columns; ++i) {
        VireloCelluleV1 *cell = table.vroTableauGetCellule(i);
        QCOMPARE(cell->objectName(), QString::number(i));
        QVERIFY(cell->vroCelluleAccepteDepot());
        QCOMPARE(cell->rectangle(), QRectF(0, 0, 80, 50));
    }
    // Inner cells come last in the list. In the first data row it holds 9 cells, 4 of them inner,
    // so mid(0, 5) leaves just the headers.
    for (VireloCelluleV1 *cell : cells.mid(0, cells.size() - rows * columns)) {
        QVERIFY(!cell->vroCelluleAccepteDepot());
        QVERIFY(cell->objectName().isEmpty());
    }
    // The index just past the last inner cell gives null, not a header.
    QVERIFY(!table.vroTableauGetCellule(rows * columns));
    // The table is still alive here and outlives its cells, so its destructor must not use them.
    delete view.scene();
}

void TestVireloTableauV1::widerColumnPushesTheOthers()
{
    QGraphicsView view(new QGraphicsScene);
    VireloTableauV1 table(&view, 2, 1, VireloTableauV1::Haut | VireloTableauV1::Droit | VireloTableauV1::HautDroit);
    // Columns are counted here from the left header column as 0, even if the table has none, so 1
    // is the first inner column. Going from 80 to 120 pushes everything on its right by 40.
    table.vroTableauColonneRedim(1, 120);
    // The parentheses around the braces are needed: the preprocessor would otherwise split the
    // macro's arguments at the commas.
    QCOMPARE(positions(table.creeListeCellules()),
             Positions({{20, 20}, {140, 20}, {220, 70}, {220, 20}, {20, 70}, {140, 70}}));
    QCOMPARE(table.vroTableauGetEntetes(VireloTableauV1::Haut).value(0)->rectangle(), QRectF(0, 0, 120, 50));
    QCOMPARE(table.vroTableauGetCellule(0)->rectangle(), QRectF(0, 0, 120, 50));
    QCOMPARE(table.vroTableauGetCellule(1)->rectangle(), QRectF(0, 0, 80, 50));
    QCOMPARE(table.vroTableauGetSize(), QSizeF(280, 100));
    // The right header column is column count + 1; numbers beyond resize nothing.
    table.vroTableauColonneRedim(3, 30);
    // With two inner columns the right headers are column 3. The corner and the side header narrow
    // together, and the width becomes 120 + 80 + 30 = 230.
    QCOMPARE(table.vroTableauGetEnteteCoin(VireloTableauV1::HautDroit)->rectangle(), QRectF(0, 0, 30, 50));
    QCOMPARE(table.vroTableauGetEntetes(VireloTableauV1::Droit).value(0)->rectangle(), QRectF(0, 0, 30, 50));
    table.vroTableauColonneRedim(4, 500);
    table.vroTableauColonneRedim(-1, 500);
    QCOMPARE(table.vroTableauGetSize(), QSizeF(230, 100));
    delete view.scene();
}

void TestVireloTableauV1::resizingAMissingRowOnlyLaysOut()
{
    QGraphicsView view(new QGraphicsScene);
    VireloTableauV1 table(&view, 2, 2, VireloTableauV1::Haut);
    VireloCelluleV1 *moved = table.vroTableauGetCellule(3);
    // Moving a cell by hand shows whether a layout ran: if it did, the cell is back at (20 + 80,
    // 20 + 50 + 50) = (100, 120).
    moved->setPos(500, 500);
    // With two inner rows, row 3 is the bottom header row, which this table does not have.
    table.vroTableauLigneRedim(3, 10);
    for (VireloCelluleV1 *cell : table.creeListeCellules())
        QCOMPARE(cell->rectangle(), QRectF(0, 0, 80, 50));
    QCOMPARE(moved->pos(), QPointF(100, 120));

    // Row 0 is the top header row, so row 2 is the second inner row, the one of cells 2 and 3.
    table.vroTableauLigneRedim(2, 30);
    QCOMPARE(table.vroTableauGetCellule(2)->rectangle(), QRectF(0, 0, 80, 30));
    QCOMPARE(table.vroTableauGetCellule(0)->rectangle(), QRectF(0, 0, 80, 50));
    // A header row of 20 lifts cell 0 to y = 20 + 20 = 40, and the height becomes 20 + 50 + 30 =
    // 100.
    table.vroTableauLigneRedim(0, 20);
    QCOMPARE(table.vroTableauGetCellule(0)->pos(), QPointF(20, 40));
    QCOMPARE(table.vroTableauGetSize(), QSizeF(160, 100));
    delete view.scene();
}

void TestVireloTableauV1::resizingEveryCell()
{
    QGraphicsView view(new QGraphicsScene);
    // A corner may be asked for without the side next to it: this one still gets a row of its own,
    // at y = 20 + 30 = 50.
    VireloTableauV1 table(&view, 2, 1, VireloTableauV1::Gauche | VireloTableauV1::BasGauche);
    table.vroTableauRedimensionne(40, 30);
    for (VireloCelluleV1 *cell : table.creeListeCellules())
        QCOMPARE(cell->rectangle(), QRectF(0, 0, 40, 30));
    QCOMPARE(positions(table.creeListeCellules()),
             Positions({{20, 20}, {20, 50}, {60, 20}, {100, 20}}));
    delete view.scene();
}

void TestVireloTableauV1::rowAndColumnOfAnIndex_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // The row is the index divided by the column count and the column is the remainder: 7 = 2 * 3
    // + 1.
    QTest::newRow("7 of 3 columns") << 3 << 7 << 2 << 1;
    QTest::newRow("first") << 3 << 0 << 0 << 0;
    QTest::newRow("end of a row") << 4 << 3 << 0 << 3;
}

void TestVireloTableauV1::rowAndColumnOfAnIndex()
{
    QFETCH(int, columns);
    QFETCH(int, index);
    QFETCH(int, row);
    QFETCH(int, column);
    QGraphicsView view(new QGraphicsScene);
    VireloTableauV1 table(&view, columns, 3, {});
    QCOMPARE(table.vroTableauGetCelluleRow(index), row);
    QCOMPARE(table.vroTableauGetCelluleColumn(index), column);
    delete view.scene();
}

void TestVireloTableauV1::rowsAndColumnsWithoutSideHeaders()
{
    QGraphicsView view(new QGraphicsScene);
    VireloTableauV1 table(&view, 3, 2, VireloTableauV1::Haut);
    const QMap<int, VireloCelluleV1 *> row = table.vroTableauGetRowCellules(1);
    // Key -1 stands for the left header and the column count for the right one, present even when
    // the header is not. The keys are compared first because value() also gives null for a key
    // that is absent.
    QCOMPARE(row.keys(), QList<int>({-1, 0, 1, 2, 3}));
    QVERIFY(!row.value(-1));
    QVERIFY(!row.value(3));
    // Row 1, column 0 is index 1 * 3 + 0 = 3.
    QCOMPARE(row.value(0)->objectName(), QStringLiteral("3"));
    const QMap<int, VireloCelluleV1 *> column = table.vroTableauGetColumnCellules(2);
    QCOMPARE(column.keys(), QList<int>({-1, 0, 1, 2}));
    // In a column, -1 is the top header and the row count, here 2, is the bottom one.
    QCOMPARE(column.value(-1), table.vroTableauGetEntetes(VireloTableauV1::Haut).value(2));
    QCOMPARE(column.value(1)->objectName(), QStringLiteral("5"));
    QVERIFY(!column.value(2));
    delete view.scene();
}

void TestVireloTableauV1::cornersAndSidesAreAskedApart()
{
    QGraphicsView view(new QGraphicsScene);
    VireloTableauV1 table(&view, 2, 2, VireloTableauV1::Entetes(0xff));
    // Each getter answers for its own kind of flag: a side asked as a corner gives null and a
    // corner asked as a side gives an empty list, although both headers exist.
    QVERIFY(!table.vroTableauGetEnteteCoin(VireloTableauV1::Droit));
    QVERIFY(table.vroTableauGetEnteteCoin(VireloTableauV1::BasDroit));
    QVERIFY(table.vroTableauGetEntetes(VireloTableauV1::HautGauche).isEmpty());
    QCOMPARE(table.vroTableauGetEntetes(VireloTableauV1::Bas).size(), 2);
    QCOMPARE(table.vroTableauGetCellules().size(), 4);
    delete view.scene();

    QGraphicsView bare(new QGraphicsScene);
    VireloTableauV1 plain(&bare, 2, 2, VireloTableauV1::Haut);
    QVERIFY(!plain.vroTableauGetEnteteCoin(VireloTableauV1::HautGauche));
    delete bare.scene();
}

void TestVireloTableauV1::movingToTheSamePlaceLaysNothingOut()
{
    QGraphicsView view(new QGraphicsScene);
    VireloTableauV1 table(&view, 1, 1, {});
    VireloCelluleV1 *cell = table.vroTableauGetCellule(0);
    cell->setPos(300, 300);
    // The table already stands at (20, 20), so the call changes nothing and the cell moved by hand
    // stays away.
    table.vroTableauSetPos(20, 20);
    QCOMPARE(cell->pos(), QPointF(300, 300));
    table.vroTableauSetPos(50, 60);
    QCOMPARE(cell->pos(), QPointF(50, 60));
    delete view.scene();
}

void TestVireloTableauV1::cellsOutliveTheTable()
{
    QGraphicsView view(new QGraphicsScene);
    VireloTableauV1 *table = new VireloTableauV1(&view, 2, 1, VireloTableauV1::Haut);
    QCOMPARE(table->parent(), &view);
    // A QPointer becomes null when its object is deleted, so it can tell whether the cell survived
    // the table.
    QPointer<VireloCelluleV1> cell = table->vroTableauGetCellule(1);
    // Making the cells again leaves the former ones in the scene.
    table->vroTableauCreeCellules();
    // Two headers and two inner cells, made twice.
    QCOMPARE(view.scene()->items().size(), 8);
    delete table;
    QVERIFY(cell);
    QCOMPARE(cell->scene(), view.scene());
    delete view.scene();
}

void TestVireloTableauV1::headersRefusePiecesAndInnerCellsJudge()
{
    QGraphicsScene *scene = new QGraphicsScene(0, 0, 800, 600);
    QGraphicsView view(scene);
    VireloTableauV1 table(&view, 2, 1, VireloTableauV1::Haut);
    VireloPieceV1 *piece = new VireloPieceV1(QSizeF(60, 40));
    piece->setParent(scene);
    piece->setObjectName(QStringLiteral("1"));
    scene->addItem(piece);
    piece->vroPieceSetPosition(500, 400);
    QSignalSpy dropped(piece, &VireloPieceV1::signalVroPieceDeposee);
    QSignalSpy judged(table.vroTableauGetCellule(1), &VireloCelluleV1::signalVroCelluleDropResult);

    // Sends the press at the start point, then the move and the release at the end point, straight
    // to the scene. A release is sent with no button held any more.
    auto drag = [scene](const QPointF &from, const QPointF &to) {
        const QEvent::Type types[] = {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseMove,
                                      QEvent::GraphicsSceneMouseRelease};
        for (QEvent::Type type : types) {
            QGraphicsSceneMouseEvent event(type);
            event.setScenePos(type == QEvent::GraphicsSceneMousePress ? from : to);
            event.setButton(Qt::LeftButton);
            event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
            QApplication::sendEvent(scene, &event);
        }
    };
    // The header above the inner cell "1" (at (100, 20)).
    drag(QPointF(530, 420), QPointF(140, 45));
    // The header refuses the piece, which returns to its starting place, so the next drag can
    // press at the same point.
    QCOMPARE(piece->pos(), QPointF(500, 400));
    QCOMPARE(dropped.last().at(1).toInt(), -1);
    // The inner cell "1" (at (100, 70)).
    drag(QPointF(530, 420), QPointF(140, 95));
    // The piece of 60 by 40 is centred in the cell of 80 by 50: (100 + 10, 70 + 5).
    QCOMPARE(piece->pos(), QPointF(110, 75));
    QCOMPARE(dropped.last().at(1).toInt(), 1);
    // The drop on the header must not count here. Piece and cell are both named "1", and the
    // result expected for that pair is 0.
    QCOMPARE(judged.count(), 1);
    QCOMPARE(judged.at(0).at(0).toInt(), 0);
    delete scene;
}

// The class has Q_OBJECT inside a .cpp file, so the moc output must be included after it.
VIRELO_TEST_MAIN(TestVireloTableauV1)
#include "tst_virelotableauv1.moc"
