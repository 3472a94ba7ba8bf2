/*
 * Checks how a taxon group builds its title and names from its number, and how clicks on its "+"
 * button add identifier and entry pairs. The list of name and field pairs returned by the group
 * ties the tests together: its order, source first and then pair by pair, is what the index checks
 * rely on.
 */
#include <QtTest>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "testsupport.h"
#include "virelowidgettaxon/virelowidgettaxon.h"

// The taxon path group: its title and name by number, the pairs its "+" button adds.
class TestVireloWidgetTaxon : public QObject
{
    Q_OBJECT
private slots:
    void titleAndNameFollowTheNumber_data();
    void titleAndNameFollowTheNumber();
    void plusAddsNumberedPairsBeforeTheButton();
    void accessorsTouchOnlyTheFirstPair();
};

void TestVireloWidgetTaxon::titleAndNameFollowTheNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    // Number 1 is left out of the title but kept in the object name.
    QTest::newRow("first") << 1 << "9.2 Chemin taxon" << "WidgetTaxon1";
    QTest::newRow("third") << 3 << "9.2 Chemin taxon - 3" << "WidgetTaxon3";
}

void TestVireloWidgetTaxon::titleAndNameFollowTheNumber()
{
    QFETCH(int, number);
    VireloWidgetTaxon group(nullptr, number);
    // QTEST compares with the named column of the current row, so only the number needs fetching.
    QTEST(group.title(), "title");
    QTEST(group.objectName(), "name");
    QCOMPARE(group.windowTitle(), QStringLiteral("GroupBox"));
}

void TestVireloWidgetTaxon::plusAddsNumberedPairsBeforeTheButton()
{
    VireloWidgetTaxon group(nullptr, 2);
    // The group must be on show for the isVisible() checks below to hold, since a child of a
    // hidden parent is never visible.
    group.show();
    auto *plus = group.findChild<QPushButton *>(QStringLiteral("btnPlusLOM9_2_2"));
    QVERIFY(plus);
    QVERIFY(plus->maximumWidth() <= 30 && plus->maximumHeight() <= 30);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(plus, Qt::LeftButton);

    const auto edits = group.vroWTaxonGetLineEdits();
    QStringList names;
    for (const auto &e : edits) {
        QCOMPARE(e.second->objectName(), e.first);
        names << e.first;
    }
    // Three clicks after the built-in pair give four pairs, nine fields with the source. Added
    // names carry the group number, then the pair number, which starts at 2: "leId2 - 4" is the
    // fourth pair of group 2.
    QCOMPARE(names, QStringList({ "leSource", "leId1", "leEntry1", "leId2 - 2", "leEntry2 - 2", "leId2 - 3",
                                  "leEntry2 - 3", "leId2 - 4", "leEntry2 - 4" }));
    // A widget added to a parent already on show stays hidden until it is shown itself, so this
    // covers the pairs added by the clicks.
    for (const auto &e : edits)
        QVERIFY2(e.second->isVisible(), qPrintable(e.first));

    auto *layout = group.findChild<QVBoxLayout *>(QStringLiteral("vlThis"));
    // The button stays last in the layout, which puts the newest pair just before it.
    QCOMPARE(layout->itemAt(layout->count() - 1)->widget(), plus);
    auto *last = qobject_cast<QGroupBox *>(layout->itemAt(layout->count() - 2)->widget());
    QVERIFY(last);
    QCOMPARE(last->title(), QStringLiteral("9.2.2 Taxon - 2 - 4"));
    QVERIFY(last->findChild<QLineEdit *>(QStringLiteral("leEntry2 - 4")));
}

void TestVireloWidgetTaxon::accessorsTouchOnlyTheFirstPair()
{
    VireloWidgetTaxon group(nullptr, 1);
    // Adds a second pair first, so there is something the accessors could wrongly change.
    QTest::mouseClick(group.findChild<QPushButton *>(QStringLiteral("btnPlusLOM9_2_2")), Qt::LeftButton);
    group.vroWTaxonSetSource(QStringLiteral("Programmes scolaires"));
    group.vroWTaxonSetId(QStringLiteral("d1"));
    group.vroWTaxonSetEntry(QString::fromUtf8("Français – lecture"));
    QCOMPARE(group.vroWTaxonGetSource(), QStringLiteral("Programmes scolaires"));
    QCOMPARE(group.vroWTaxonGetId(), QStringLiteral("d1"));
    QCOMPARE(group.vroWTaxonGetEntry(), QString::fromUtf8("Français – lecture"));
    const auto edits = group.vroWTaxonGetLineEdits();
    // Indices 0 to 2 are the source and the first pair; 3 and 4 are the second pair, which must
    // stay empty.
    QCOMPARE(edits.at(3).second->text(), QString());
    QCOMPARE(edits.at(4).second->text(), QString());
}

VIRELO_TEST_MAIN(TestVireloWidgetTaxon)

#include "tst_virelowidgettaxon.moc"
