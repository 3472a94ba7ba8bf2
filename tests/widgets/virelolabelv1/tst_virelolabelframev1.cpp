/*
 * Checks how a VireloLabelFrameV1 lays out a list of labels, follows the selected one and moves it
 * between places with four arrow buttons. Assembly builds the frame inside its widget, and a test
 * then calls setVireloLabels(), presses a label to select it and reads places, positions and
 * button states. A label's place is its index in vireloLabels(), so a move changes the index and
 * the position together. An arrow needs both a selected label and a place to go to, which is why
 * the tests press a label before they use one.
 */
#include "testsupport.h"

#include "virelolabelv1/virelolabelframev1.h"
#include "virelolabelv1/virelolabelv1.h"
#include "virelolabelv1/virelolabelwidgetv1.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QSet>

// The label frame inside its label widget, assembled as a host would.
struct Assembly {
    explicit Assembly(int orientation = 0)
        : widget(new VireloLabelWidgetV1)
        , frame(new VireloLabelFrameV1(orientation, widget))
    {
        // The scroll area takes the frame over, so deleting the widget deletes the frame as well.
        widget->scrollArea()->setWidget(frame);
        widget->resize(600, 400);
    }
    ~Assembly() { delete widget; }
    QAbstractButton *button(const char *name) const { return widget->findChild<QAbstractButton *>(QLatin1String(name)); }
    // One digit for an arrow, in the order up, down, left, right: "0101" means that down and right
    // can be used.
    QString enabled() const
    {
        QString states;
        for (const char *name : { "btnHaut", "btnBas", "btnGauche", "btnDroite" })
            states += button(name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return states;
    }
    // value() gives a null pointer for a place that does not exist, so a test must keep to the
    // places it filled.
    VireloLabelV1 *at(int place) const { return frame->vireloLabels().value(place); }
    // Must stay declared before frame: members are initialised in this order, and the frame is
    // built with the widget.
    VireloLabelWidgetV1 *widget;
    VireloLabelFrameV1 *frame;
};

class TestVireloLabelFrameV1 : public QObject
{
    Q_OBJECT

private slots:
    // Lets a signal spy store the label pointer that VireloLabel_moved carries.
    void initTestCase() { qRegisterMetaType<VireloLabelV1 *>(); }

    void setLabels_laysOutARowAndDisablesTheArrows()
    {
        Assembly a;
        // A child shown neither by itself nor with its parent still counts as hidden, so the
        // widget is shown before the isHidden() checks.
        a.widget->show();
        a.frame->setVireloLabels({ "un", "deux mots", "trois" }, "background: white;", "background: orange;", QFont());
        QCOMPARE(a.frame->vireloLabels().size(), 3);
        const int w0 = a.at(0)->width();
        const int w1 = a.at(1)->width();
        // Margin and gaps are 10. With widths of 30 and 60 the labels would start at 10, 50 and
        // 120.
        QCOMPARE(a.at(0)->pos(), QPoint(10, 10));
        QCOMPARE(a.at(1)->pos(), QPoint(10 + w0 + 10, 10));
        QCOMPARE(a.at(2)->pos(), QPoint(10 + w0 + w1 + 20, 10));
        QCOMPARE(a.at(2)->objectName(), QStringLiteral("Etiquette 2"));
        QVERIFY(a.at(0)->acceptDrops());
        QCOMPARE(a.at(0)->margin(), 10);
        QVERIFY(a.button("btnHaut")->isHidden());
        QVERIFY(a.button("btnBas")->isHidden());
        QVERIFY(!a.button("btnGauche")->isHidden());
        QCOMPARE(a.enabled(), QStringLiteral("0000"));
        QCOMPARE(a.frame->selectedPlace(), -1);
        QCOMPARE(a.frame->orientation(), 0);
    }

    void selection_enablesTheArrowsTowardsFreePlaces_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("enabled"); // up, down, left, right
        // Up and left lead to lower places, down and right to higher ones. From place 0 of three
        // only the latter are free, from place 2 only the former.
        QTest::newRow("first of three") << 3 << 0 << "0101";
        QTest::newRow("middle") << 3 << 1 << "1111";
        QTest::newRow("last of three") << 3 << 2 << "1010";
        QTest::newRow("single") << 1 << 0 << "0000";
    }
    void selection_enablesTheArrowsTowardsFreePlaces()
    {
        QFETCH(int, count);
        QFETCH(int, place);
        Assembly a;
        QStringList texts;
        for (int i = 0; i < count; ++i)
            texts << QStringLiteral("étiquette %1").arg(i);
        a.frame->setVireloLabels(texts, QString(), QStringLiteral("background: orange;"), QFont());
        QTest::mousePress(a.at(place), Qt::LeftButton);
        QCOMPARE(a.frame->selectedPlace(), place);
        QCOMPARE(a.at(place)->styleSheet(), QStringLiteral("background: orange;"));
        QTEST(a.enabled(), "enabled");
    }

    void arrows_moveTheSelectedLabel()
    {
        Assembly a;
        a.frame->setVireloLabels({ "a", "b", "c" }, QString(), QString(), QFont());
        VireloLabelV1 *first = a.at(0);
        QTest::mousePress(first, Qt::LeftButton);
        QSignalSpy moved(a.frame, &VireloLabelFrameV1::VireloLabel_moved);
        // At place 0 there is nothing before the label, so both calls must do nothing and send no
        // signal.
        a.frame->moveSelectedVireloLabelUp();
        a.frame->moveSelectedVireloLabelLeft();
        QCOMPARE(moved.size(), 0);
        QCOMPARE(first->getPlace(), 0);
        // click() has no effect on a disabled button, so this also needs the selection to have
        // enabled it.
        a.button("btnDroite")->click();
        QCOMPARE(first->getPlace(), 1);
        QCOMPARE(a.frame->selectedPlace(), 1);
        QCOMPARE(a.at(1), first);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().first().value<VireloLabelV1 *>(), first);
        // The label now at place 0 is the former neighbour, so its width decides where the moved
        // one starts.
        QCOMPARE(first->pos().x(), 10 + a.at(0)->width() + 10);
        a.frame->moveSelectedVireloLabelDown();
        QCOMPARE(first->getPlace(), 2);
        QCOMPARE(a.enabled(), QStringLiteral("1010"));
        // Valid places are 0 to 2 here; one outside is refused with false, whichever argument it
        // is.
        QCOMPARE(a.frame->swapVireloLabelPlaces(-1, 0), false);
        QCOMPARE(a.frame->swapVireloLabelPlaces(0, 3), false);
    }

    void pressOnTheWidget_deselects()
    {
        Assembly a;
        a.frame->setVireloLabels({ "a", "b" }, QStringLiteral("color: black;"), QStringLiteral("color: red;"), QFont());
        QTest::mousePress(a.at(1), Qt::LeftButton);
        QCOMPARE(a.frame->selectedPlace(), 1);
        QTest::mousePress(a.widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QCOMPARE(a.frame->selectedPlace(), -1);
        // Losing the selection brings back the normal style, the first of the two given to
        // setVireloLabels().
        QCOMPARE(a.at(1)->styleSheet(), QStringLiteral("color: black;"));
        QCOMPARE(a.enabled(), QStringLiteral("0000"));
    }

    void column_hidesLeftAndRightAndStacks()
    {
        Assembly a(VireloLabelFrameV1::kColonne);
        a.frame->setVireloLabels({ "haut", "bas" }, QString(), QString(), QFont());
        QVERIFY(a.button("btnGauche")->isHidden());
        QVERIFY(a.button("btnDroite")->isHidden());
        QCOMPARE(a.at(1)->pos(), QPoint(10, 10 + a.at(0)->height() + 10));
        a.frame->fitFrameSize();
        // A margin also follows the last label: two labels 30 high give 10 + 30 + 10 + 30 + 10 =
        // 90.
        QCOMPARE(a.frame->height(), 10 + a.at(0)->height() + 10 + a.at(1)->height() + 10);
    }

    void labelWidth_fitsTheHeightToTheText()
    {
        Assembly a;
        // Set before the labels are made, so that it applies to their creation.
        a.frame->setVireloLabelWidth(100);
        const QFontMetrics metrics(a.frame->font());
        QString text = QStringLiteral("x");
        // Grows the text by measured width, because the number of letters needed depends on the
        // font.
        while (metrics.horizontalAdvance(text) < 250)
            text += QLatin1Char('x');
        a.frame->setVireloLabels({ text }, QString(), QString(), QFont());
        // Whole division plus one: an advance of 252 gives 2 + 1 = 3 lines, and exactly 300 gives
        // 4. The 20 added to the height is the margin of 10 above and below.
        const int lines = metrics.horizontalAdvance(text) / 100 + 1;
        QCOMPARE(a.at(0)->width(), 100);
        QCOMPARE(a.at(0)->height(), 20 + lines * metrics.lineSpacing());
    }

    void emptyList_removesEveryLabel()
    {
        Assembly a;
        a.frame->setVireloLabels({ "a", "b" }, QString(), QString(), QFont());
        a.frame->setVireloLabels({}, QString(), QString(), QFont());
        QVERIFY(a.frame->vireloLabels().isEmpty());
        // No event loop runs in between, so the old labels must have left the frame when the call
        // returns; a deleteLater() alone would leave them here.
        QVERIFY(a.frame->findChildren<VireloLabelV1 *>().isEmpty());
    }

    void shuffle_usesEveryPlaceOnce()
    {
        Assembly a;
        QStringList texts;
        for (int i = 0; i < 8; ++i)
            texts << QString::number(i);
        a.frame->setVireloLabels(texts, QString(), QString(), QFont());
        // Repeated because the order is random. The order itself is not compared, since a shuffle
        // may give back the same one.
        for (int round = 0; round < 20; ++round) {
            a.frame->shuffleVireloLabels();
            QSet<int> places;
            for (VireloLabelV1 *label : a.frame->findChildren<VireloLabelV1 *>())
                places << label->getPlace();
            // The set drops duplicates, so 8 different values with lowest 0 and highest 7 can only
            // be the places 0 to 7, one label on each. This check also comes first because the two
            // below need a set that is not empty.
            QCOMPARE(places.size(), 8);
            QCOMPARE(*std::min_element(places.begin(), places.end()), 0);
            QCOMPARE(*std::max_element(places.begin(), places.end()), 7);
            QCOMPARE(a.frame->vireloLabels().size(), 8);
        }
    }
};

VIRELO_TEST_MAIN(TestVireloLabelFrameV1)
#include "tst_virelolabelframev1.moc"
