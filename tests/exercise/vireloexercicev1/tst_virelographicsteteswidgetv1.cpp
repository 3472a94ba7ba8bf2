/*
 * Checks a row of head pictures and the numbered circle drawn on a head, comparing positions,
 * sizes, state codes and pixels with expected values. A row test builds its own row, changes it
 * through setEtatTete, setNbTetes or setTailleTetes, then reads back the graphics items that
 * heads() picks out of the row's children. Expected images come from picture(), which loads a
 * resource and scales it to the size wanted. Heads stand 15 apart inside a margin of 15, and the
 * current head is drawn 1.2 times larger around the same centre. The last test renders a lone
 * circle and counts its dark pixels.
 */
#include <QtTest>

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>

#include "testsupport.h"
#include "vireloexercicev1/virelographicsellipseitem.h"
#include "vireloexercicev1/virelographicsteteswidgetv1.h"

class TestVireloGraphicsTetesWidgetV1 : public QObject
{
    Q_OBJECT
private slots:
    void rowGeometry_data();
    void rowGeometry();
    void currentHeadIsLargerAndCentred();
    void numberedCircleThenEvaluation();
    void indexOutsideTheRowChangesNoHead();
    void codesOfTheRow();
    void relayoutKeepsEachHeadsOwnPictureAndPlace_data();
    void relayoutKeepsEachHeadsOwnPictureAndPlace();
    void currentHeadNeverDrifts();
    void answersMoveTheCurrentMark();
    void circleShowsItsNumber();

private:
    static QList<QGraphicsPixmapItem *> heads(VireloGraphicsTetesWidgetV1 &row);
    static QImage picture(const QString &path, int size);
};

// Picks the heads by type among the row's direct children and sorts them by x, so index i is the
// head at place i whatever order childItems() gives. An enlarged head moves left by a tenth of the
// head size, less than the step between heads, so the order holds. A numbered circle is a child of
// its head and is not listed.
QList<QGraphicsPixmapItem *> TestVireloGraphicsTetesWidgetV1::heads(VireloGraphicsTetesWidgetV1 &row)
{
    QList<QGraphicsPixmapItem *> list;
    for (QGraphicsItem *item : row.childItems())
        if (QGraphicsPixmapItem *p = qgraphicsitem_cast<QGraphicsPixmapItem *>(item))
            list.append(p);
    std::sort(list.begin(), list.end(),
              [](QGraphicsPixmapItem *a, QGraphicsPixmapItem *b) { return a->pos().x() < b->pos().x(); });
    return list;
}

// Images are compared pixel by pixel, so the scaling modes here must give the same result as those
// of the row; another transformation mode could give other pixels at the same size.
QImage TestVireloGraphicsTetesWidgetV1::picture(const QString &path, int size)
{
    return QPixmap(path).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage();
}

// The width is 15 + count * (size + 15) and the height size + 30, so 3 heads of 80 need 15 + 3 *
// 95 = 300 by 110. The left edges start at 15 and go up by size + 15.
void TestVireloGraphicsTetesWidgetV1::rowGeometry_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("size");
    QTest::addColumn<QSizeF>("expected");
    QTest::addColumn<QList<qreal>>("xs");
    QTest::newRow("3 heads of 80") << 3 << 80 << QSizeF(300, 110) << QList<qreal>({15, 110, 205});
    QTest::newRow("1 head of 115") << 1 << 115 << QSizeF(145, 145) << QList<qreal>({15});
    QTest::newRow("5 heads of 40") << 5 << 40 << QSizeF(290, 70) << QList<qreal>({15, 70, 125, 180, 235});
}

void TestVireloGraphicsTetesWidgetV1::rowGeometry()
{
    QFETCH(int, count);
    QFETCH(int, size);
    QFETCH(QSizeF, expected);
    QFETCH(QList<qreal>, xs);
    VireloGraphicsTetesWidgetV1 row(count, size);
    QCOMPARE(row.geometry().size(), expected);
    const QList<QGraphicsPixmapItem *> list = heads(row);
    QCOMPARE(list.size(), count);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(list.at(i)->pos(), QPointF(xs.at(i), 15));
        QCOMPARE(list.at(i)->pixmap().toImage(), picture(":/evaluation/attente", size));
    }
    QCOMPARE(row.etatsTetes(), QList<int>(QVector<int>(count, 4).toList()));
    QCOMPARE(row.tailleTete(), size);
}

// The current head is 1.2 * 80 = 96 wide. Keeping its centre means moving it by half of the extra
// 16, so the second place, (110, 15), becomes (102, 7).
void TestVireloGraphicsTetesWidgetV1::currentHeadIsLargerAndCentred()
{
    VireloGraphicsTetesWidgetV1 row(3, 80);
    row.setEtatTete(1, 0, false, -1);
    QGraphicsPixmapItem *head = heads(row).at(1);
    QCOMPARE(head->pixmap().size(), QSize(96, 96));
    QCOMPARE(head->pixmap().toImage(), picture(":/current/tresbien", 96));
    QCOMPARE(head->pos(), QPointF(102, 7));
    // The shift has to start from the head's place in the row, not from where the head is now;
    // otherwise this second call would move it on to (94, -1).
    row.setEtatTete(1, 0, false, -1);
    QCOMPARE(head->pos(), QPointF(102, 7));
    QCOMPARE(row.etatTete(1), 0);
}

// A number puts a circle on the head as its child item. The diameter is the whole third of the
// normal head size, 80 / 3 = 26, not of the enlarged 96, which would give 32.
void TestVireloGraphicsTetesWidgetV1::numberedCircleThenEvaluation()
{
    VireloGraphicsTetesWidgetV1 row(3, 80);
    QGraphicsPixmapItem *head = heads(row).at(0);
    row.setEtatTete(0, 4, false, 2);
    QCOMPARE(head->childItems().size(), 1);
    VireloGraphicsEllipseItem *circle = static_cast<VireloGraphicsEllipseItem *>(head->childItems().first());
    QCOMPARE(circle->numero(), 2);
    QCOMPARE(circle->diametre(), 26);
    QCOMPARE(circle->rect(), QRectF(0, 0, 26, 26));
    QCOMPARE(circle->brush().color(), QColor(253, 250, 241));
    QCOMPARE(circle->pen().color(), QColor(104, 33, 21));

    // a negative number keeps the circle the head carries
    row.setEtatTete(0, 1, false, -1);
    QCOMPARE(head->childItems().size(), 1);

    row.setEtatTete(0, 3, true, -1);
    QCOMPARE(head->pixmap().toImage(), picture(":/evaluation/mal", 80));
    QVERIFY(head->childItems().isEmpty());
    // Evaluation brings the picture back to 80 but leaves the head at its enlarged place. A call
    // to setTailleTetes puts it back on (15, 15), as the layout tests below check.
    QCOMPARE(head->pos(), QPointF(7, 7));
}

void TestVireloGraphicsTetesWidgetV1::indexOutsideTheRowChangesNoHead()
{
    VireloGraphicsTetesWidgetV1 row(3, 80);
    QList<QImage> before;
    for (QGraphicsPixmapItem *h : heads(row))
        before << h->pixmap().toImage();
    row.setEtatTete(7, 0, true, -1);
    row.setEtatTete(-1, 0, false, 3);
    QCOMPARE(row.etatsTetes(), QList<int>({4, 4, 4}));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(heads(row).at(i)->pixmap().toImage(), before.at(i));
}

// Reading outside the row gives 5, which is also a code a head can hold, as head 2 does here, so a
// caller cannot tell the two cases apart by the value alone.
void TestVireloGraphicsTetesWidgetV1::codesOfTheRow()
{
    VireloGraphicsTetesWidgetV1 row(3, 80);
    row.setEtatTete(0, 0, true, -1);
    row.setEtatTete(2, 5, true, -1);
    QCOMPARE(row.etatsTetes(), QList<int>({0, 4, 5}));
    QCOMPARE(row.etatTete(3), 5);
    QCOMPARE(row.etatTete(-1), 5);
    // a code without a picture changes the code, not the picture
    const QImage attente = heads(row).at(1)->pixmap().toImage();
    row.setEtatTete(1, 9, true, -1);
    QCOMPARE(row.etatTete(1), 9);
    QCOMPARE(heads(row).at(1)->pixmap().toImage(), attente);
    row.setNbTetes(0);
    QVERIFY(row.etatsTetes().isEmpty());
    QCOMPARE(row.etatTete(0), 5);
}

// A new layout (new ratio, a new exercise) draws every head as it was: evaluated heads
// with their evaluation on their places, the current one enlarged and centred on its place.
void TestVireloGraphicsTetesWidgetV1::relayoutKeepsEachHeadsOwnPictureAndPlace_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("larger") << 120;
    QTest::newRow("smaller") << 60;
    QTest::newRow("same") << 80;
}

// With size 120 the step is 135 and the current head is 144 wide. Its place is 15 + 270 = 285,
// less half of the extra 24, so it stands at (273, 3). The circle becomes 40 wide and the row 555
// by 150.
void TestVireloGraphicsTetesWidgetV1::relayoutKeepsEachHeadsOwnPictureAndPlace()
{
    QFETCH(int, size);
    VireloGraphicsTetesWidgetV1 row(4, 80);
    row.setEtatTete(0, 0, false, -1);
    row.setEtatTete(0, 0, true, -1);  // first exercise: very well
    row.setEtatTete(1, 3, false, 1);
    row.setEtatTete(1, 3, true, -1);  // second: badly
    row.setEtatTete(2, 4, false, 3);  // third under way, step 3

    row.setTailleTetes(size);
    const QList<QGraphicsPixmapItem *> list = heads(row);
    const qreal step = size + 15;
    const int large = qRound(1.2 * size);
    QCOMPARE(list.at(0)->pixmap().toImage(), picture(":/evaluation/tresbien", size));
    QCOMPARE(list.at(0)->pos(), QPointF(15, 15));
    QCOMPARE(list.at(1)->pixmap().toImage(), picture(":/evaluation/mal", size));
    QCOMPARE(list.at(1)->pos(), QPointF(15 + step, 15));
    QCOMPARE(list.at(2)->pixmap().toImage(), picture(":/current/attente", large));
    QCOMPARE(list.at(2)->pos(), QPointF(15 + 2 * step - 0.1 * size, 15 - 0.1 * size));
    QCOMPARE(list.at(2)->childItems().size(), 1);
    VireloGraphicsEllipseItem *circle = static_cast<VireloGraphicsEllipseItem *>(list.at(2)->childItems().first());
    QCOMPARE(circle->numero(), 3);
    QCOMPARE(circle->diametre(), size / 3);
    QCOMPARE(list.at(3)->pixmap().toImage(), picture(":/evaluation/attente", size));
    QCOMPARE(list.at(3)->pos(), QPointF(15 + 3 * step, 15));
    QCOMPARE(row.geometry().size(), QSizeF(15 + 4 * step, size + 30));
    // Heads 2 and 3 both hold 4 although only head 2 is current: the codes do not tell which head
    // is enlarged.
    QCOMPARE(row.etatsTetes(), QList<int>({0, 3, 4, 4}));

    // twice gives the same row
    row.setTailleTetes(size);
    QCOMPARE(heads(row).at(2)->pos(), QPointF(15 + 2 * step - 0.1 * size, 15 - 0.1 * size));
    QCOMPARE(heads(row).at(0)->pos(), QPointF(15, 15));
}

// Marking another head, repeating the call with a number, or evaluating in between must not add a
// further shift of 8 to head 1.
void TestVireloGraphicsTetesWidgetV1::currentHeadNeverDrifts()
{
    VireloGraphicsTetesWidgetV1 row(3, 80);
    row.setEtatTete(1, 4, false, -1);
    row.setEtatTete(2, 4, false, -1);
    row.setEtatTete(1, 4, false, 2);
    QCOMPARE(heads(row).at(1)->pos(), QPointF(102, 7));
    row.setEtatTete(1, 1, true, -1);
    row.setEtatTete(1, 4, false, -1);
    QCOMPARE(heads(row).at(1)->pos(), QPointF(102, 7));
}

// One head per question: the current mark moves along as the answers come.
void TestVireloGraphicsTetesWidgetV1::answersMoveTheCurrentMark()
{
    VireloGraphicsTetesWidgetV1 row(3, 80);
    // The two arrays go together by index: code 0 shows the tresbien picture, 2 moyen and 3 mal.
    const int results[] = {0, 2, 3};
    const char *names[] = {"tresbien", "moyen", "mal"};
    for (int q = 0; q < 3; ++q) {
        row.setEtatTete(q, 4, false, q + 1);
        QList<QGraphicsPixmapItem *> list = heads(row);
        QCOMPARE(list.at(q)->pixmap().size(), QSize(96, 96));
        QCOMPARE(list.at(q)->childItems().size(), 1);
        for (int later = q + 1; later < 3; ++later)
            QCOMPARE(list.at(later)->pixmap().toImage(), picture(":/evaluation/attente", 80));
        row.setEtatTete(q, results[q], true, -1);
        // The head just evaluated still stands at its shifted place. Laying the row out again at
        // the same size puts it back on 15 + 95 * q, which the loop below expects.
        row.setTailleTetes(80);
        list = heads(row);
        for (int done = 0; done <= q; ++done) {
            QCOMPARE(list.at(done)->pixmap().toImage(), picture(QStringLiteral(":/evaluation/") + names[done], 80));
            QCOMPARE(list.at(done)->pos(), QPointF(15 + done * 95, 15));
            QVERIFY(list.at(done)->childItems().isEmpty());
        }
    }
    QCOMPARE(row.etatsTetes(), QList<int>({0, 2, 3}));
}

// The pen is 2 wide on a circle of 40, so the outline stays at least 19 from the centre. The area
// counted, x 10 to 29 and y 10 to 28, reaches only about 14 from it, so dark pixels found there
// belong to the number and not to the outline.
void TestVireloGraphicsTetesWidgetV1::circleShowsItsNumber()
{
    VireloGraphicsEllipseItem circle(7, nullptr, 0, 0, 40);
    circle.setPen(QPen(Qt::black, 2));
    circle.setBrush(Qt::white);
    QGraphicsScene scene;
    scene.addItem(&circle);
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 40, 40), QRectF(0, 0, 40, 40));
    painter.end();
    // A scene owns the items added to it and deletes them when it is destroyed. This circle lives
    // on the stack, so it must be taken out before the scene goes out of scope.
    scene.removeItem(&circle);
    // the number is drawn in the middle of the circle, from (10, 28) up
    int dark = 0;
    for (int y = 10; y < 29; ++y)
        for (int x = 10; x < 30; ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
    QVERIFY2(dark > 10, qPrintable(QString::number(dark)));
}

// The test class with Q_OBJECT is declared in a source file, so the moc output has to be included
// below, after the class definition.
VIRELO_TEST_MAIN(TestVireloGraphicsTetesWidgetV1)
#include "tst_virelographicsteteswidgetv1.moc"
