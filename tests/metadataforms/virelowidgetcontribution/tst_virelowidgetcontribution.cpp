/*
 * Checks a form row that edits one contribution of a metadata record: a role, a date and one or
 * more contributor boxes. A test hands the row a record first, because the role and contributor
 * lists are filled from it, then sets values and reads the child widgets back by object name or
 * grid cell. Storing runs the other way, from the boxes into the record, which is then queried by
 * role and date.
 */
#include <QtTest>

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "lomtestrecords.h"
#include "testsupport.h"
#include "vireloscolomfrv1/vireloscolomfrv1.h"
#include "virelovcardcombobox/virelovcardcombobox.h"
#include "virelowidgetcontribution/virelowidgetcontribution.h"

namespace {
// Builds a card with an FN line, and an EMAIL line only when an address is given, so cards with
// equal names can still differ.
vCard namedCard(const QString &name, const QString &email = QString())
{
    vCard card;
    card.addLine(vCardLine(QStringLiteral("FN"), name, QList<vCardLineParam>()));
    if (!email.isEmpty())
        card.addLine(vCardLine(QStringLiteral("EMAIL"), email, QList<vCardLineParam>()));
    return card;
}

QSharedPointer<VireloSCOLOMFrV1> filledRecord()
{
    // The deleter is deleteLater, so the record is destroyed through the event loop and not at the
    // moment the last reference goes.
    QSharedPointer<VireloSCOLOMFrV1> lom(new VireloSCOLOMFrV1, &QObject::deleteLater);
    LomTestRecords::fillLom(lom.data());
    return lom;
}

// The widget at a cell of the grid, looking inside a row layout placed there.
QList<QWidget *> widgetsAt(QGridLayout *grid, int row, int column)
{
    QList<QWidget *> found;
    // An empty cell gives null and therefore an empty list, so callers compare the size before
    // they index.
    QLayoutItem *item = grid->itemAtPosition(row, column);
    if (!item)
        return found;
    if (item->widget())
        found << item->widget();
    // Goes one level into a nested layout and keeps its order, so a label placed before a box
    // comes out first.
    if (QLayout *inner = item->layout()) {
        for (int i = 0; i < inner->count(); ++i) {
            if (inner->itemAt(i)->widget())
                found << inner->itemAt(i)->widget();
        }
    }
    return found;
}
}

// The contribution row: its role, date and contributor boxes from a record, and what it stores.
class TestVireloWidgetContribution : public QObject
{
    Q_OBJECT
private slots:
    void startsEmptyAndNamed();
    void showsRoleDateAndEntities();
    void unknownNameLeavesThePlaceholderAndTwinsTakeTheLater();
    void plusAddsAnEmptyBoxAtTheNextCell();
    void secondRecordListsTheRolesTwice();
    void storesOnlyCardsItsBoxesFound();
};

// Without a record the role box has no entries; the row does not bring roles of its own.
void TestVireloWidgetContribution::startsEmptyAndNamed()
{
    VireloWidgetContribution row;
    QCOMPARE(row.objectName(), QStringLiteral("WidgetContrib1"));
    QCOMPARE(row.findChild<QComboBox *>(QStringLiteral("cbRole"))->count(), 0);
    QCOMPARE(row.windowTitle(), QStringLiteral("Frame"));
    auto *plus = row.findChild<QPushButton *>(QStringLiteral("btnPlusEntite"));
    QVERIFY(plus->maximumWidth() <= 30 && plus->maximumHeight() <= 30);
}

void TestVireloWidgetContribution::showsRoleDateAndEntities()
{
    const auto lom = filledRecord();
    VireloWidgetContribution row;
    row.show();
    // Has to come before the role is set, since the role is chosen among the entries this call
    // adds. It also leaves the first role and today's date selected.
    row.vroWContributionSetLOM(lom);
    auto *role = row.findChild<QComboBox *>(QStringLiteral("cbRole"));
    QCOMPARE(role->currentIndex(), 0);
    QCOMPARE(row.findChild<QDateEdit *>(QStringLiteral("deDate"))->date(), QDate::currentDate());

    row.vroWContributionSetRole(QStringLiteral("author"));
    row.vroWContributionSetDate(QDate(2012, 5, 1));
    // Starts the boxes over: the next added entity goes into the existing first box, and the one
    // after it gets a new box.
    row.vroWContributionResetEntities();
    row.vroWContributionAddEntity(LomTestRecords::authorCard());
    row.vroWContributionAddEntity(LomTestRecords::illustratorCard());

    // The role is set by its key "author", but the box shows the label the vocabulary gives for
    // that key.
    QCOMPARE(role->currentText(), lom->vroLOMgetContributeRoleVocabulary().value(QStringLiteral("author")));
    // Day first: 1 May 2012 reads "01/05/2012".
    QCOMPARE(row.findChild<QDateEdit *>(QStringLiteral("deDate"))->text(), QStringLiteral("01/05/2012"));
    auto *first = row.findChild<VireloVCardComboBox *>(QStringLiteral("cbEntite"));
    QStringList names;
    // The box must list the contributors in the record's own order, with the placeholder in front.
    for (const vCard &card : lom->vroLOMgetAllContributorEntities())
        names << card.formattedName();
    QCOMPARE(names.first(), QString::fromUtf8("Non renseigné"));
    QStringList shown;
    for (int i = 0; i < first->count(); ++i)
        shown << first->itemText(i);
    QCOMPARE(shown, names);
    QCOMPARE(first->currentText(), QString::fromUtf8("Élise Lefèvre"));

    auto *grid = row.findChild<QGridLayout *>(QStringLiteral("glContribution"));
    const QList<QWidget *> cell = widgetsAt(grid, 1, 2);
    // A spacing label and the second box share the cell through a nested row layout.
    QCOMPARE(cell.size(), 2);
    QVERIFY(qobject_cast<QLabel *>(cell.at(0)));
    QCOMPARE(cell.at(0)->width(), 15);
    auto *second = qobject_cast<VireloVCardComboBox *>(cell.at(1));
    QVERIFY(second);
    QCOMPARE(second->currentText(), QStringLiteral("Paul Martin"));
    QVERIFY(second->isVisible());
}

void TestVireloWidgetContribution::unknownNameLeavesThePlaceholderAndTwinsTakeTheLater()
{
    const auto lom = filledRecord();
    lom->vroLOMaddLifeCycleContribution(QStringLiteral("author"), namedCard(QStringLiteral("Marc Doublé"), "a@x.org"), QDate(2020, 1, 1));
    // Same name, role and date as the line before, different e-mail: both stay in the record and
    // end up last in the box's list.
    lom->vroLOMaddLifeCycleContribution(QStringLiteral("author"), namedCard(QStringLiteral("Marc Doublé"), "b@x.org"), QDate(2020, 1, 1));
    VireloWidgetContribution row;
    row.vroWContributionSetLOM(lom);
    row.vroWContributionResetEntities();
    row.vroWContributionAddEntity(namedCard(QStringLiteral("Personne Inconnue")));
    auto *first = row.findChild<VireloVCardComboBox *>(QStringLiteral("cbEntite"));
    // Index 0 is the placeholder: a name the list does not hold is neither added nor shown.
    QCOMPARE(first->currentIndex(), 0);
    // Needed so that the next entity is placed in the first box again and not in a new one.
    row.vroWContributionResetEntities();
    row.vroWContributionAddEntity(namedCard(QStringLiteral("Marc Doublé")));
    // Two entries match the name and the later one is selected, here the last of the list.
    QCOMPARE(first->currentIndex(), first->count() - 1);
    QCOMPARE(first->currentText(), QString::fromUtf8("Marc Doublé"));
}

// Boxes fill the grid in pairs: the second goes to row 1, column 2, behind its label, and the
// third opens row 2 at column 1 without one. Neither takes over a name; both start on the
// placeholder.
void TestVireloWidgetContribution::plusAddsAnEmptyBoxAtTheNextCell()
{
    const auto lom = filledRecord();
    VireloWidgetContribution row;
    row.show();
    row.vroWContributionSetLOM(lom);
    auto *plus = row.findChild<QPushButton *>(QStringLiteral("btnPlusEntite"));
    QTest::mouseClick(plus, Qt::LeftButton);
    QTest::mouseClick(plus, Qt::LeftButton);
    auto *grid = row.findChild<QGridLayout *>(QStringLiteral("glContribution"));
    const QList<QWidget *> second = widgetsAt(grid, 1, 2);
    QCOMPARE(second.size(), 2);
    QCOMPARE(qobject_cast<QComboBox *>(second.at(1))->currentText(), QString::fromUtf8("Non renseigné"));
    const QList<QWidget *> third = widgetsAt(grid, 2, 1);
    QCOMPARE(third.size(), 1);
    QCOMPARE(qobject_cast<QComboBox *>(third.at(0))->currentText(), QString::fromUtf8("Non renseigné"));
}

// Setting a record appends to the role box without clearing it, so the same record given twice
// doubles the entries. Callers that want each role once should set the record once per row.
void TestVireloWidgetContribution::secondRecordListsTheRolesTwice()
{
    const auto lom = filledRecord();
    VireloWidgetContribution row;
    row.vroWContributionSetLOM(lom);
    const int once = row.findChild<QComboBox *>(QStringLiteral("cbRole"))->count();
    // The list joins two vocabularies, the general and the French one, with no entry dropped.
    QCOMPARE(once, lom->vroLOMFrgetContributeRoleVocabulary().size() + lom->vroLOMgetContributeRoleVocabulary().size());
    row.vroWContributionSetLOM(lom);
    QCOMPARE(row.findChild<QComboBox *>(QStringLiteral("cbRole"))->count(), 2 * once);
}

// Storing looks at the cards held by each box, not at the name shown. The first box shows an
// author taken from the record but holds no card for it, so the first store leaves the record with
// its one date and one entity.
void TestVireloWidgetContribution::storesOnlyCardsItsBoxesFound()
{
    QSharedPointer<VireloSCOLOMFrV1> lom(new VireloSCOLOMFrV1, &QObject::deleteLater);
    lom->vroLOMaddLifeCycleContribution(QStringLiteral("author"), LomTestRecords::authorCard(), QDate(2014, 3, 21));
    VireloWidgetContribution row;
    row.vroWContributionSetLOM(lom);
    row.vroWContributionSetRole(QStringLiteral("author"));
    row.vroWContributionSetDate(QDate(2014, 3, 21));
    row.vroWContributionResetEntities();
    row.vroWContributionAddEntity(LomTestRecords::authorCard());
    row.vroWContributionStoreLOM();
    QCOMPARE(lom->vroLOMgetLifeCycleContributionDates(QStringLiteral("author")), QList<QDate>() << QDate(2014, 3, 21));
    QCOMPARE(lom->vroLOMgetLifeCycleContributionEntities(QStringLiteral("author"), QDate(2014, 3, 21)).size(), 1);

    // A name the second box's own search found is stored, accents and line breaks kept.
    QTest::mouseClick(row.findChild<QPushButton *>(QStringLiteral("btnPlusEntite")), Qt::LeftButton);
    auto *grid = row.findChild<QGridLayout *>(QStringLiteral("glContribution"));
    // Index 1 is the box, since the label comes first in the cell.
    auto *second = qobject_cast<VireloVCardComboBox *>(widgetsAt(grid, 1, 2).at(1));
    vCard found = namedCard(QString::fromUtf8("Hélène Lefèvre"), "helene@ecole.example");
    found.addLine(vCardLine(QStringLiteral("NOTE"), QStringLiteral("deux\nlignes"), QList<vCardLineParam>()));
    // Puts the card into the box's own list, as a search answer would, so no sign-on service is
    // needed.
    second->vroAddVCard(found);
    second->setEditText(QString::fromUtf8("Hélène Lefèvre"));
    // A date the record does not hold yet, so the query below returns only what this store wrote.
    row.vroWContributionSetDate(QDate(2015, 6, 7));
    row.vroWContributionStoreLOM();
    const QList<vCard> stored = lom->vroLOMgetLifeCycleContributionEntities(QStringLiteral("author"), QDate(2015, 6, 7));
    // One entity, not two: the first box still shows the author, but no card goes with it.
    QCOMPARE(stored.size(), 1);
    // Compares the whole card, so the e-mail and the line break in the note must survive, not just
    // the name.
    QCOMPARE(stored.first(), found);
}

VIRELO_TEST_MAIN(TestVireloWidgetContribution)

#include "tst_virelowidgetcontribution.moc"
