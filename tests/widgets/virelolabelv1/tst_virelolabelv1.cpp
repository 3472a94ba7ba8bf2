#include <algorithm>
#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include "testsupport.h"
#include "virelolabelv1/virelolabelv1.h"

namespace {

// Stands where the label frame stands: answers orientation() and listens to its labels.
class Frame : public QWidget
{
    Q_OBJECT
public:
    // 400 by 300 leaves room for the slots used below: the widest row ends at x = 150 + 60 = 210
    // and the column at y = 80 + 30 = 110.
    explicit Frame(int orientation) : m_orientation(orientation) { resize(400, 300); }
    // Q_INVOKABLE makes orientation() callable by name through the meta-object, without knowing
    // this class. The tests use 1 for a row and 2 for a column.
    Q_INVOKABLE int orientation() const { return m_orientation; }
    QList<int> selected;
    QList<VireloLabelV1 *> moved;
    // Qt hands a mouse press that a child ignores on to its parent, so a count of 0 shows that the
    // label accepted the press.
    int presses = 0;
public slots:
    // No test connects a label to this slot, yet pressSelectsOneLabel() finds the place recorded:
    // the label's own code makes the connection, so the slot names and signatures here must go on
    // matching it.
    void on_vireloLabelSelected(int place) { selected << place; }
    void on_VireloLabel_moved(VireloLabelV1 *label) { moved << label; }
protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
private:
    int m_orientation;
};

// Geometry of one label in its parent's coordinates.
struct Slot { int x; int y; int w; int h; };

// Labels at places 0, 1, 2 laid out as the frame lays them out.
QList<VireloLabelV1 *> layOut(QWidget *parent, const QList<Slot> &cells)
{
    // The list holds plain pointers; the labels belong to the parent and are destroyed with it.
    QList<VireloLabelV1 *> labels;
    for (int i = 0; i < cells.size(); ++i) {
        // The index serves as order and as place, so label i starts at place i. Later checks can
        // then tell the two apart: places move, orders do not.
        auto *l = new VireloLabelV1(QStringLiteral("Étiquette %1").arg(i), i, i, parent);
        l->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        l->setFixedSize(cells.at(i).w, cells.at(i).h);
        l->move(cells.at(i).x, cells.at(i).y);
        // The last position is kept apart from pos(), and it is where a label lands when its drag
        // ends. Both must agree at the start, or the walk would begin from slots that are not the
        // ones on screen.
        l->setLastPos(l->pos());
        // A label is built with drops off, and in that state a press selects nothing, so drops
        // have to be turned on for the labels to take part.
        l->setAcceptDrops(true);
        labels << l;
    }
    return labels;
}

// Delivers the event at once and returns when it has been handled, so a test can check the result
// on its next line. The widget need not be shown.
void sendMouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
{
    // In a move no button changes state, so button() is NoButton and the held ones are given in
    // buttons; for a release the callers pass NoButton there, as the left one is no longer down.
    QMouseEvent e(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestVireloLabelV1 : public QObject
{
    Q_OBJECT

private slots:
    void constructors()
    {
        Frame frame(1);
        VireloLabelV1 full(QStringLiteral("Le chat dort."), 3, 5, &frame);
        QCOMPARE(full.objectName(), QStringLiteral("VireloLabel"));
        // Read by property name rather than by getter, which also fixes the property names and
        // their link to the constructor arguments: order first, place second.
        QCOMPARE(full.property("intOrdre").toInt(), 3);
        QCOMPARE(full.property("intPlace").toInt(), 5);
        QCOMPARE(full.property("vrolabelLastPos").toPoint(), QPoint(0, 0));
        QCOMPARE(full.getMimeType(), QStringLiteral("virelolabel/x-virelo"));
        QCOMPARE(full.getStyleSheetSelected(), QStringLiteral("background-color: #FFDAB9"));
        QVERIFY(full.getStyleSheetNormal().isEmpty());
        QCOMPARE(full.margin(), 10);
        QCOMPARE(full.frameShape(), QFrame::Box);
        QCOMPARE(full.cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!full.acceptDrops());
        QVERIFY(full.wordWrap());
        QCOMPARE(full.maximumWidth(), 400);
        // Written as a property and read back by the getter, to show that both reach the same
        // value.
        full.setProperty("vrolabelLastPos", QPoint(4, 7));
        QCOMPARE(full.getLastPos(), QPoint(4, 7));

        // Without arguments the mime type stays empty, while the sheet for the selected state is
        // set all the same.
        VireloLabelV1 plain;
        QVERIFY(plain.getMimeType().isEmpty());
        QCOMPARE(plain.getStyleSheetSelected(), QStringLiteral("background-color: #FFDAB9"));
        QVERIFY(!plain.acceptDrops());
        // Another parent has no frame slots: nothing to connect to, and a press still works.
        QWidget other;
        VireloLabelV1 orphan(QStringLiteral("x"), 0, 0, &other);
        orphan.setAcceptDrops(true);
        QSignalSpy selected(&orphan, &VireloLabelV1::vireloLabelSelected);
        sendMouse(&orphan, QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton);
        QCOMPARE(selected.count(), 1);
    }

    // With drops off a full press, move and release give one clicked() and nothing else: no
    // selection and no change of sheet. The parent must not see the press either. The move goes 50
    // pixels across and 30 down, so a label that took part in dragging would have started a drag.
    void pressWithDropsOffIsOnlySwallowed()
    {
        Frame frame(1);
        VireloLabelV1 menu(&frame); // the graphic menu's background label
        menu.setGeometry(0, 0, 100, 50);
        QSignalSpy clicked(&menu, &VireloLabelV1::clicked);
        QSignalSpy selected(&menu, &VireloLabelV1::vireloLabelSelected);
        sendMouse(&menu, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
        sendMouse(&menu, QEvent::MouseMove, QPoint(60, 40), Qt::LeftButton);
        sendMouse(&menu, QEvent::MouseButtonRelease, QPoint(60, 40), Qt::NoButton);
        QCOMPARE(frame.presses, 0);
        QCOMPARE(clicked.count(), 1);
        QVERIFY(selected.isEmpty());
        QVERIFY(menu.styleSheet().isEmpty());
    }

    void pressSelectsOneLabel()
    {
        Frame frame(1);
        QList<VireloLabelV1 *> labels = layOut(&frame, { { 0, 0, 50, 30 }, { 60, 0, 80, 30 }, { 150, 0, 60, 30 } });
        QWidget inner(&frame);
        // Sits two levels under the frame, inside inner, to show that deselecting is not limited
        // to the pressed label's direct siblings.
        VireloLabelV1 deeper(QStringLiteral("dedans"), 9, 9, &inner);
        // Red belongs to neither the normal nor the selected state, so a label the press failed to
        // reach would still be red and fail its comparison.
        for (VireloLabelV1 *l : labels + QList<VireloLabelV1 *> { &deeper }) {
            l->setStyleSheetNormal(QStringLiteral("color: black"));
            l->setStyleSheet(QStringLiteral("background-color: red"));
        }
        QSignalSpy clicked(labels.at(1), &VireloLabelV1::clicked);
        sendMouse(labels.at(1), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        // The list holds one entry, so the press was announced once, and the value sent is the
        // label's place.
        QCOMPARE(frame.selected, QList<int> { 1 });
        QCOMPARE(labels.at(1)->styleSheet(), QStringLiteral("background-color: #FFDAB9"));
        QCOMPARE(labels.at(0)->styleSheet(), QStringLiteral("color: black"));
        QCOMPARE(labels.at(2)->styleSheet(), QStringLiteral("color: black"));
        QCOMPARE(deeper.styleSheet(), QStringLiteral("color: black")); // any depth under the parent
        QCOMPARE(frame.presses, 0);
        sendMouse(labels.at(1), QEvent::MouseButtonRelease, QPoint(5, 5), Qt::NoButton);
        QCOMPARE(clicked.count(), 1);
    }

    // Each row names the dragged label, the one it is held over and the result for the three
    // labels. The dragged label's own entry in positions is (-1, -1), which walk() skips. In the
    // first row the dragged width of 60 lands at 0, the next label starts at 60 + 10 = 70 and ends
    // at 120, and the last starts at 130.
    void walk_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("dragged");
        QTest::addColumn<int>("over");
        QTest::addColumn<QList<int>>("places");     // of the labels created 0, 1, 2
        QTest::addColumn<QList<QPoint>>("positions"); // where the two others now stand
        QTest::addColumn<QPoint>("landing");        // where the dragged one lands
        // Row, widths 50, 80, 60 with gaps of 10: the slots keep their spacing.
        QTest::newRow("row, last over first") << 1 << 2 << 0 << QList<int> { 1, 2, 0 }
            << QList<QPoint> { { 70, 0 }, { 130, 0 }, { -1, -1 } } << QPoint(0, 0);
        // Starts are 0, 60 and 150. The label of width 80 moves to 0, the one of width 60 to 80 +
        // 10 = 90, and the dragged one lands at 90 + 60 + 10 = 160.
        QTest::newRow("row, first over last") << 1 << 0 << 2 << QList<int> { 2, 0, 1 }
            << QList<QPoint> { { -1, -1 }, { 0, 0 }, { 90, 0 } } << QPoint(160, 0);
        // Only the two labels concerned change: the middle one goes to 0, the dragged one lands at
        // 80 + 10 = 90 and ends at 140, so the third stays at 150.
        QTest::newRow("row, first over middle") << 1 << 0 << 1 << QList<int> { 1, 0, 2 }
            << QList<QPoint> { { -1, -1 }, { 0, 0 }, { 150, 0 } } << QPoint(90, 0);
        // Column, heights 20, 40, 30 with gaps of 10.
        QTest::newRow("column, last over first") << 2 << 2 << 0 << QList<int> { 1, 2, 0 }
            << QList<QPoint> { { 0, 40 }, { 0, 70 }, { -1, -1 } } << QPoint(0, 0);
        // Starts are 0, 30 and 80. The height of 40 moves to 0, the height of 30 to 40 + 10 = 50,
        // and the dragged one lands at 50 + 30 + 10 = 90.
        QTest::newRow("column, first over last") << 2 << 0 << 2 << QList<int> { 2, 0, 1 }
            << QList<QPoint> { { -1, -1 }, { 0, 0 }, { 0, 50 } } << QPoint(0, 90);
    }

    // Asks the label under the drag whether it accepts, then has it make room for the dragged one,
    // and compares places and positions with the row's numbers.
    void walk()
    {
        QFETCH(int, orientation);
        QFETCH(int, dragged);
        QFETCH(int, over);
        QFETCH(QList<int>, places);
        QFETCH(QList<QPoint>, positions);
        QFETCH(QPoint, landing);
        Frame frame(orientation);
        // These sizes and starts are the ones the expected numbers in walk_data() were worked out
        // from; change them together.
        const QList<Slot> cells = orientation == 2
            ? QList<Slot> { { 0, 0, 70, 20 }, { 0, 30, 70, 40 }, { 0, 80, 70, 30 } }
            : QList<Slot> { { 0, 0, 50, 30 }, { 60, 0, 80, 30 }, { 150, 0, 60, 30 } };
        QList<VireloLabelV1 *> labels = layOut(&frame, cells);
        VireloLabelV1 *s = labels.at(dragged);
        VireloLabelV1 *t = labels.at(over);
        QMimeData mime;
        // The payload is empty: acceptance rests on the format name and on the source.
        mime.setData(QStringLiteral("virelolabel/x-virelo"), QByteArray());
        QVERIFY(t->accepteGlisse(&mime, s));
        t->laisseLaPlaceA(s);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(labels.at(i)->getPlace(), places.at(i));
            // The dragged label is left out because the walk is checked only for where it will
            // land; dragEndAnnouncesSelectionThenMove() covers the step that moves it there.
            if (i != dragged) {
                QCOMPARE(labels.at(i)->pos(), positions.at(i));
                QCOMPARE(labels.at(i)->getLastPos(), positions.at(i));
            }
        }
        QCOMPARE(s->getLastPos(), landing);
        QCOMPARE(labels.at(0)->getOrdre(), 0); // orders never change
    }

    // Each refused row differs from the accepted first one in a single point, either the format or
    // the source, so a failure names its cause. The format is compared with letter case.
    void onlyItsOwnDragsRearrange_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("source"); // 0 a sibling, 1 a label of another frame, 2 not a label
        QTest::addColumn<bool>("accepted");
        QTest::newRow("sibling label") << "virelolabel/x-virelo" << 0 << true;
        QTest::newRow("plain text") << "text/plain" << 0 << false;
        QTest::newRow("format in other letter case") << "Virelolabel/X-Virelo" << 0 << false;
        QTest::newRow("label of another frame") << "virelolabel/x-virelo" << 1 << false;
        QTest::newRow("not a label") << "virelolabel/x-virelo" << 2 << false;
    }

    void onlyItsOwnDragsRearrange()
    {
        QFETCH(QString, format);
        QFETCH(int, source);
        Frame frame(1);
        Frame otherFrame(1);
        QList<VireloLabelV1 *> labels = layOut(&frame, { { 0, 0, 50, 30 }, { 60, 0, 80, 30 } });
        // A real label with a valid place, set apart from the siblings by its parent alone.
        VireloLabelV1 stranger(QStringLiteral("ailleurs"), 0, 1, &otherFrame);
        QMimeData mime;
        mime.setData(format, QByteArray("x"));
        // The casts give the branches of the conditional one common type, QObject pointer.
        QObject *from = source == 0 ? static_cast<QObject *>(labels.at(1))
                      : source == 1 ? static_cast<QObject *>(&stranger) : static_cast<QObject *>(&otherFrame);
        QTEST(labels.at(0)->accepteGlisse(&mime, from), "accepted");
        // Missing mime data is refused whatever the source, the sibling included.
        QVERIFY(!labels.at(0)->accepteGlisse(nullptr, from));
    }

    // Puts all three labels on place 0, so a search for a neighbour by place number meets
    // duplicates. The test asks that the walk ends and keeps the set of places, and leaves the
    // final arrangement open.
    void repeatedPlacesEndTheWalk()
    {
        Frame frame(1);
        QList<VireloLabelV1 *> labels = layOut(&frame, { { 0, 0, 50, 30 }, { 60, 0, 50, 30 }, { 120, 0, 50, 30 } });
        labels.at(1)->setPlace(0);
        labels.at(2)->setPlace(0);
        // Sorting makes the comparison blind to which label holds which place, so swaps pass while
        // a lost or invented place fails.
        const auto places = [&labels]() {
            QList<int> all;
            for (VireloLabelV1 *label : labels)
                all << label->getPlace();
            std::sort(all.begin(), all.end());
            return all;
        };
        // Taken after the places were forced, so it holds 0, 0, 0.
        const QList<int> before = places();
        labels.at(0)->laisseLaPlaceA(labels.at(2)); // terminates, whatever it leaves
        labels.at(2)->laisseLaPlaceA(labels.at(0));
        // A walk only swaps places: none is lost or made up, and the orders never change.
        QCOMPARE(places(), before);
        for (int i = 0; i < labels.size(); ++i) {
            QCOMPARE(labels.at(i)->getOrdre(), i);
            QCOMPARE(labels.at(i)->parent(), &frame);
        }
    }

    // Plays one press and three moves: too short, with the wrong button, then a true drag. Only
    // the last may move the label.
    void dragEndAnnouncesSelectionThenMove()
    {
        Frame frame(1);
        QList<VireloLabelV1 *> labels = layOut(&frame, { { 0, 0, 50, 30 }, { 60, 0, 80, 30 } });
        // A child counts as visible only when its parents are shown, so the last check needs the
        // frame on screen.
        frame.show();
        VireloLabelV1 *l = labels.at(1);
        // Differs from the present position (60, 0), so landing there shows in pos().
        l->setLastPos(QPoint(0, 0)); // where a walk would have left it
        QSignalSpy selected(l, &VireloLabelV1::vireloLabelSelected);
        QSignalSpy moved(l, &VireloLabelV1::VireloLabel_moved);
        sendMouse(l, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        // The press has already selected the label once. Both records are emptied so that the
        // counts below belong to the end of the drag.
        selected.clear();
        frame.selected.clear();
        // Shorter than the start distance: no drag.
        sendMouse(l, QEvent::MouseMove, QPoint(5, 5) + QPoint(QApplication::startDragDistance() - 1, 0), Qt::LeftButton);
        // The move was one pixel short of the platform's own start distance, so the check holds
        // whatever that setting is.
        QVERIFY(moved.isEmpty());
        QCOMPARE(l->pos(), QPoint(60, 0));
        // Without the left button: no drag either.
        sendMouse(l, QEvent::MouseMove, QPoint(40, 20), Qt::RightButton);
        // This move went 35 pixels across and 15 down from the press, enough for a drag, so it is
        // the missing left button that prevented it.
        QVERIFY(moved.isEmpty());
        // Far enough: the drag runs (and ends at once without a display) and the label lands.
        sendMouse(l, QEvent::MouseMove, QPoint(40, 20), Qt::LeftButton);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(frame.selected, QList<int> { 1 });
        QCOMPARE(frame.moved, QList<VireloLabelV1 *> { l });
        QCOMPARE(l->pos(), QPoint(0, 0));
        QVERIFY(l->isVisible());
    }
};

VIRELO_TEST_MAIN(TestVireloLabelV1)
#include "tst_virelolabelv1.moc"
