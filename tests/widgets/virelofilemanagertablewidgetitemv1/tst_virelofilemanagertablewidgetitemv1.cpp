/*
 * Checks the less-than operator of a table cell, first on pairs of cells and then by letting a
 * one-column QTableWidget sort with it. The data functions supply texts and expected results, and
 * short test bodies build the cells from them. Many pairs are chosen so that the wrong kind of
 * comparison would give the opposite answer. A last test looks at what a cloned cell turns into.
 */
#include <QtTest>

#include "testsupport.h"
#include "virelofilemanagertablewidgetitemv1/virelofilemanagertablewidgetitemv1.h"

#include <QTableWidget>

// The ordering of the box file manager's table cells: dates as dates, integers by value,
// other texts without case, and whole columns sorted through the table.
class TestVireloFileManagerTableWidgetItemV1 : public QObject
{
    Q_OBJECT
private slots:
    void lessThan_data();
    void lessThan();
    void sortsColumns_data();
    void sortsColumns();
    void cloneIsPlainCell();
};

void TestVireloFileManagerTableWidgetItemV1::lessThan_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("before");
    QTest::newRow("day-first earlier") << "05/03/2020 14:35" << "28/02/2021 09:10" << true;
    QTest::newRow("day-first later") << "28/02/2021 09:10" << "05/03/2020 14:35" << false;
    // As text "05" would come before "28"; as dates 28 February comes before 5 March.
    QTest::newRow("day-first same year, month beats day") << "28/02/2020 09:10" << "05/03/2020 14:35" << true;
    QTest::newRow("year-first earlier") << "2020-03-05 14:35:00" << "2021-02-28 09:10:00" << true;
    QTest::newRow("year-first later") << "2021-02-28 09:10:00" << "2020-03-05 14:35:00" << false;
    // As text "10" would come first, because '1' precedes '9'.
    QTest::newRow("9 before 10") << "9" << "10" << true;
    QTest::newRow("10 not before 9") << "10" << "9" << false;
    QTest::newRow("negative") << "-7" << "0" << true;
    // As text '1' precedes 'a' and the answer would be true; false shows that a plain integer on
    // the left is not compared as text.
    QTest::newRow("12 against text") << "12" << "abc" << false;
    QTest::newRow("text against 12") << "abc" << "12" << false;
    // As text '0' precedes '5'. By value 7 would not come before 5, so the leading zeros keep this
    // cell from being read as an integer.
    QTest::newRow("007 is text") << "007" << "5" << true;
    QTest::newRow("5 against 007 by value") << "5" << "007" << true;
    // 3000000000 is above 2147483647, the largest 32-bit int, so '3' is compared with '4' as text;
    // by value the answer would be false.
    QTest::newRow("beyond 32 bits is text") << "3000000000" << "4" << true;
    QTest::newRow("case ignored") << "Dupont" << "dupont" << false;
    QTest::newRow("case ignored other way") << "dupont" << "Dupont" << false;
    QTest::newRow("text order") << "Alouette.vro" << "balade.vro" << true;
    // The first letters are equal, so 'c' against 't' decides.
    QTest::newRow("accented names") << QString::fromUtf8("école.vro") << QString::fromUtf8("été.vro") << true;
    QTest::newRow("empty cells equal") << "" << "" << false;
    QTest::newRow("equal dates") << "05/03/2020 14:35" << "05/03/2020 14:35" << false;
    // "9:5" lacks the two-digit form, so the pair is compared as text and '1' precedes '9'. As
    // times, 14:35 would come after 9:05.
    QTest::newRow("one-digit hour as other is no date") << "05/03/2020 14:35" << "05/03/2020 9:5" << true;
}

void TestVireloFileManagerTableWidgetItemV1::lessThan()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    const VireloFileManagerTableWidgetItemV1 a(left);
    const VireloFileManagerTableWidgetItemV1 b(right);
    QTEST(a < b, "before");
}

void TestVireloFileManagerTableWidgetItemV1::sortsColumns_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("sorted");
    // Sorted as text these would come out as 1200, 15000, 7, 98.
    const QStringList sizes { "1200", "98", "15000", "7" };
    QTest::newRow("sizes ascending") << sizes << int(Qt::AscendingOrder) << QStringList { "7", "98", "1200", "15000" };
    QTest::newRow("sizes descending") << sizes << int(Qt::DescendingOrder) << QStringList { "15000", "1200", "98", "7" };
    // Sorted as text the day would lead, with 01/01/2021 first and 31/12/2019 last.
    const QStringList dates { "28/02/2021 09:10", "05/03/2020 14:35", "01/01/2021 00:00", "31/12/2019 23:59" };
    QTest::newRow("dates ascending") << dates << int(Qt::AscendingOrder)
                                     << QStringList { "31/12/2019 23:59", "05/03/2020 14:35", "01/01/2021 00:00", "28/02/2021 09:10" };
    QTest::newRow("dates descending") << dates << int(Qt::DescendingOrder)
                                      << QStringList { "28/02/2021 09:10", "01/01/2021 00:00", "05/03/2020 14:35", "31/12/2019 23:59" };
    // With case counted, the capitals B and C would come before the small a.
    const QStringList names { "zèbre.vro", "Balade.vro", "arbre.vro", "Château.vro" };
    QTest::newRow("names ascending") << names << int(Qt::AscendingOrder)
                                     << QStringList { "arbre.vro", "Balade.vro", "Château.vro", "zèbre.vro" };
}

void TestVireloFileManagerTableWidgetItemV1::sortsColumns()
{
    QFETCH(QStringList, texts);
    QFETCH(int, order);
    QTableWidget table(texts.size(), 1);
    for (int row = 0; row < texts.size(); ++row)
        table.setItem(row, 0, new VireloFileManagerTableWidgetItemV1(texts.at(row)));
    // Turned on only after filling: with sorting active, setItem may move a row at once and the
    // next row numbers would no longer point at the intended places.
    table.setSortingEnabled(true);
    table.sortByColumn(0, Qt::SortOrder(order));
    QStringList shown;
    for (int row = 0; row < table.rowCount(); ++row)
        shown << table.item(row, 0)->text();
    QTEST(shown, "sorted");
}

void TestVireloFileManagerTableWidgetItemV1::cloneIsPlainCell()
{
    const VireloFileManagerTableWidgetItemV1 cell(QStringLiteral("conte.vro"));
    // The type number is that of a plain item, so it cannot tell the two classes apart; the
    // dynamic_cast below does. A plain copy no longer has this class's ordering.
    QCOMPARE(cell.type(), int(QTableWidgetItem::Type));
    // clone() hands over a new item that belongs to no table, so the test must delete it.
    QScopedPointer<QTableWidgetItem> copy(cell.clone());
    QCOMPARE(copy->text(), QStringLiteral("conte.vro"));
    QVERIFY(!dynamic_cast<VireloFileManagerTableWidgetItemV1 *>(copy.data()));
}

VIRELO_TEST_MAIN(TestVireloFileManagerTableWidgetItemV1)
#include "tst_virelofilemanagertablewidgetitemv1.moc"
