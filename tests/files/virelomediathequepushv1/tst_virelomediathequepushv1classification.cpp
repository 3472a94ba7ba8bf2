/*
 * Drives the page at index 2 of the wizard's stack through its widgets and compares what the
 * record holds afterwards. Each test starts with a new host widget, wizard and record, and the
 * wizard and the test share that record. Entering the page fills the chosen list from the record,
 * a double-click in the tree adds an entry, a click on a chosen entry removes it, and leaving
 * writes the list back. A test must therefore leave the page before it reads the record.
 */
#include <QtTest>

#include "lomtestrecords.h"
#include "testsupport.h"
#include "virelolomv1/vrolangstring.h"
#include "virelomediathequepushv1/virelomediathequepushv1.h"
#include "vireloscolomfrv1/vireloscolomfrv1.h"

#include <QDomDocument>
#include <QListWidget>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

// Counts the items below the given one at every depth, without the item itself: two children, one
// with a child of its own, give (1 + 0) + (1 + 1) = 3. A leaf gives 0.
int descendants(const QTreeWidgetItem *item)
{
    int count = 0;
    for (int i = 0; i < item->childCount(); ++i)
        count += 1 + descendants(item->child(i));
    return count;
}

// Walks the tree depth first and returns the first item whose column 0 carries the identifier in
// its WhatsThisRole, or nullptr when there is none.
QTreeWidgetItem *findId(QTreeWidget *tree, const QString &id)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::WhatsThisRole).toString() == id)
            return *it;
    return nullptr;
}

// Flattens the nested table to one line per taxon, purpose|source|identifier|entry, so that a
// whole record compares as a list. The lines are sorted to make the storage order irrelevant, and
// equal taxons stay separate lines.
QStringList taxonLines(VireloSCOLOMFrV1 *record)
{
    QStringList lines;
    const VireloLOMClassificationTable table = record->vroLOMgetClassificationTable();
    for (auto p = table.constBegin(); p != table.constEnd(); ++p)
        for (auto s = p.value().constBegin(); s != p.value().constEnd(); ++s)
            for (auto t = s.value().constBegin(); t != s.value().constEnd(); ++t)
                lines << p.key() + '|' + s.key() + '|' + t.key() + '|' + t.value();
    lines.sort();
    return lines;
}

} // namespace

// The classification page: the nomenclature trees, the chosen entries and their way into
// and out of the module's record.
class TestVireloMediathequePushV1Classification : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void treeShowsTheNomenclatures();
    void termFonts();
    void noClassificationIsChosenForTheTeacher();
    void chosenTermBecomesTaxon();
    void branchesAreNotChosen();
    void sameTermTwice();
    void emptySelectionClearsTheRecord();
    void removingOneKeepsTheOthersAsStored();

private:
    QTreeWidget *tree() const { return m_wizard->findChild<QTreeWidget *>("twLOM9_1"); }
    QListWidget *chosen() const { return m_wizard->findChild<QListWidget *>("lwLOM9_1selection"); }
    QStackedWidget *stack() const { return m_wizard->findChild<QStackedWidget *>("stackedWidgetVireloMediathequePush"); }
    // The page change itself triggers the transfer, so enter and leave have to alternate: setting
    // the index that is already current changes nothing.
    void enter() { stack()->setCurrentIndex(2); }
    void leave() { stack()->setCurrentIndex(1); }
    QScopedPointer<QWidget> m_host;
    // Created with m_host as its parent argument and not deleted by the test; cleanup only clears
    // the pointer once the host is gone.
    VireloMediathequePushV1 *m_wizard = nullptr;
    QSharedPointer<VireloSCOLOMFrV1> m_record;
};

void TestVireloMediathequePushV1Classification::init()
{
    m_host.reset(new QWidget());
    m_wizard = new VireloMediathequePushV1(m_host.data(), QStringLiteral("mediatheque"));
    m_record = QSharedPointer<VireloSCOLOMFrV1>(new VireloSCOLOMFrV1(), &QObject::deleteLater);
    m_wizard->vroSetLOM(m_record);
}

void TestVireloMediathequePushV1Classification::cleanup()
{
    m_host.reset();
    m_wizard = nullptr;
    m_record.reset();
}

void TestVireloMediathequePushV1Classification::treeShowsTheNomenclatures()
{
    QCOMPARE(tree()->topLevelItemCount(), 1);
    const QTreeWidgetItem *top = tree()->topLevelItem(0);
    QCOMPARE(top->text(0), QStringLiteral("Objectif de classification"));
    const QStringList names { QString::fromUtf8("compétence"), QString::fromUtf8("domaine d'enseignement"),
                              QString::fromUtf8("niveau éducatif détaillé"), QString::fromUtf8("public cible détaillé") };
    // Runs in parallel with the names. Each number counts every item under the nomenclature,
    // intermediate branches as well as leaves.
    const QList<int> terms { 36, 105, 84, 22 };
    QCOMPARE(top->childCount(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        const QTreeWidgetItem *nomenclature = top->child(i);
        QCOMPARE(nomenclature->text(0), names.at(i));
        QVERIFY(nomenclature->font(0).bold());
        QVERIFY(nomenclature->data(0, Qt::WhatsThisRole).toString().startsWith("scolomfr-voc-028-num-"));
        QCOMPARE(descendants(nomenclature), terms.at(i));
    }
    QVERIFY(tree()->findItems(QString::fromUtf8("cadre pédagogique"), Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
    QCOMPARE(tree()->findItems("approprier un environnement informatique de travail",
                               Qt::MatchContains | Qt::MatchRecursive).size(), 1);
    QVERIFY(tree()->isExpanded(tree()->model()->index(0, 0)));
}

// Gives examineChildElements a small nomenclature to check the font rule: a term with others below
// it is italic, whether they come from a TS or a TERME_TE element, and a term with none is not.
void TestVireloMediathequePushV1Classification::termFonts()
{
    QDomDocument document;
    QVERIFY(document.setContent(QByteArray(
        "<NOMENCLATURE><TERME><INTITULE>haut</INTITULE><ID>a-num-1</ID>"
        "<TS><TERME><INTITULE>simple</INTITULE><ID>a-num-2</ID></TERME></TS>"
        "<TS><TERME><INTITULE>avec équivalent</INTITULE><ID>a-num-3</ID>"
        "<TERME_TE><INTITULE>équivalent</INTITULE><ID>a-num-4</ID></TERME_TE></TERME></TS>"
        "</TERME></NOMENCLATURE>")));
    // A tree item deletes its children when it is destroyed, so the items built here go with this
    // stack object.
    QTreeWidgetItem root;
    m_wizard->examineChildElements(document.documentElement(), &root);
    QCOMPARE(root.childCount(), 1);
    const QTreeWidgetItem *top = root.child(0);
    QVERIFY(top->font(0).italic());
    QCOMPARE(top->childCount(), 2);
    QCOMPARE(top->child(0)->text(0), QStringLiteral("simple"));
    QVERIFY(!top->child(0)->font(0).italic());
    QVERIFY(top->child(1)->font(0).italic());
    QCOMPARE(top->child(1)->child(0)->data(0, Qt::WhatsThisRole).toString(), QStringLiteral("a-num-4"));
    QVERIFY(!top->child(1)->child(0)->font(0).italic());
}

// Visiting the page without choosing must store nothing; otherwise a published module would carry
// a classification the teacher did not pick.
void TestVireloMediathequePushV1Classification::noClassificationIsChosenForTheTeacher()
{
    enter();
    QCOMPARE(chosen()->count(), 0);
    // The module's usual competence is pointed out, not chosen.
    QVERIFY(tree()->currentItem());
    QCOMPARE(tree()->currentItem()->data(0, Qt::WhatsThisRole).toString(), QStringLiteral("scolomfr-voc-016-num-0041"));
    leave();
    QVERIFY(m_record->vroLOMgetClassificationTable().isEmpty());
}

void TestVireloMediathequePushV1Classification::chosenTermBecomesTaxon()
{
    enter();
    QTreeWidgetItem *term = findId(tree(), "scolomfr-voc-016-num-0041");
    QVERIFY(term);
    // Emitting the widget's signal stands in for a real double-click, so the item need not be
    // unfolded or on screen.
    emit tree()->itemDoubleClicked(term, 0);
    QCOMPARE(chosen()->count(), 1);
    const QListWidgetItem *entry = chosen()->item(0);
    QCOMPARE(entry->text(), QString::fromUtf8("domaine 1 - s'approprier un environnement informatique de travail"));
    QCOMPARE(entry->data(Qt::WhatsThisRole).toString(), QStringLiteral("scolomfr-voc-016-num-0041"));
    // The tool tip is the path from the nomenclature's name down to the term, joined with slashes.
    // The root item "Objectif de classification" is left out.
    QCOMPARE(entry->toolTip(), QString::fromUtf8("compétence/compétence 4 - la maîtrise des techniques usuelles de "
                                                 "l'information et de la communication (b2i)/domaine 1 - s'approprier "
                                                 "un environnement informatique de travail"));
    leave();
    QCOMPARE(chosen()->count(), 0);
    // The source is the identifier up to "-num-", here scolomfr-voc-016. The entry is the path
    // without the nomenclature's name, because the first field already states the purpose.
    QCOMPARE(taxonLines(m_record.data()),
             QStringList { QString::fromUtf8("LOMv1.0;competency|fre;scolomfr-voc-016|scolomfr-voc-016-num-0041|fre;"
                                             "compétence 4 - la maîtrise des techniques usuelles de l'information et "
                                             "de la communication (b2i)/domaine 1 - s'approprier un environnement "
                                             "informatique de travail") });
    // Back on the page, the taxon is the chosen entry again.
    enter();
    QCOMPARE(chosen()->count(), 1);
    QCOMPARE(chosen()->item(0)->text(), QString::fromUtf8("domaine 1 - s'approprier un environnement informatique de travail"));
    // The leading "compétence/" is not part of the stored entry, so the page has to supply it
    // again when it reads the record.
    QVERIFY(chosen()->item(0)->toolTip().startsWith(QString::fromUtf8("compétence/compétence 4")));
}

// A double-click also unfolds a branch in a tree, so on a heading or an inner term it must not add
// an entry.
void TestVireloMediathequePushV1Classification::branchesAreNotChosen()
{
    enter();
    emit tree()->itemDoubleClicked(tree()->topLevelItem(0)->child(0), 0);
    emit tree()->itemDoubleClicked(findId(tree(), "scolomfr-voc-016-num-0040"), 0);
    QCOMPARE(chosen()->count(), 0);
}

void TestVireloMediathequePushV1Classification::sameTermTwice()
{
    enter();
    QTreeWidgetItem *pupil = tree()->findItems(QString::fromUtf8("élève"), Qt::MatchExactly | Qt::MatchRecursive).value(0);
    QVERIFY(pupil);
    emit tree()->itemDoubleClicked(pupil, 0);
    emit tree()->itemDoubleClicked(pupil, 0);
    QCOMPARE(chosen()->count(), 2);
    leave();
    const QStringList lines = taxonLines(m_record.data());
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), lines.at(1));
    QVERIFY(lines.at(0).startsWith(QString::fromUtf8("ScoLOMFRv1.0;public cible détaillé|fre;scolomfr-voc-021|")));
}

void TestVireloMediathequePushV1Classification::emptySelectionClearsTheRecord()
{
    QMap<QString, QStringList> source, entry;
    vroLangStringSet(source, "fre", "scolomfr-voc-021");
    vroLangStringSet(entry, "fre", QString::fromUtf8("élève"));
    // The taxon is added after init() gave the record to the wizard, so the page has to read the
    // shared record on entry and not a copy taken earlier.
    QVERIFY(m_record->vroLOMaddClassificationTaxon(QString::fromUtf8("public cible détaillé"), source,
                                                   "scolomfr-voc-021-num-001", entry));
    enter();
    QCOMPARE(chosen()->count(), 1);
    emit chosen()->itemClicked(chosen()->item(0));
    // Leaving with an empty list must still write. If the page skipped the write because nothing
    // is chosen, the removed taxon would come back on the next visit.
    leave();
    QVERIFY(m_record->vroLOMgetClassificationTable().isEmpty());
    enter();
    QCOMPARE(chosen()->count(), 0);
}

void TestVireloMediathequePushV1Classification::removingOneKeepsTheOthersAsStored()
{
    LomTestRecords::fillLom(m_record.data());
    QMap<QString, QStringList> source, entry;
    vroLangStringSet(source, "fre", "scolomfr-voc-021");
    vroLangStringSet(entry, "fre", QString::fromUtf8("élève"));
    QVERIFY(m_record->vroLOMaddClassificationTaxon(QString::fromUtf8("public cible détaillé"), source,
                                                   "scolomfr-voc-021-num-001", entry));
    const QStringList before = taxonLines(m_record.data());
    enter();
    QCOMPARE(chosen()->count(), before.size());
    // The count is read again on each turn because a click takes a row out. The row that then
    // moves up is passed over, which does no harm with a single matching entry.
    for (int row = 0; row < chosen()->count(); ++row)
        if (chosen()->item(row)->data(Qt::WhatsThisRole).toString() == "scolomfr-voc-021-num-001")
            emit chosen()->itemClicked(chosen()->item(row));
    leave();
    QStringList expected;
    for (const QString &line : before)
        if (!line.contains("scolomfr-voc-021-num-001"))
            expected << line;
    // Shows that exactly one stored line had the identifier, so the comparison below covers all
    // the other taxons.
    QCOMPARE(expected.size(), before.size() - 1);
    QCOMPARE(taxonLines(m_record.data()), expected);
}

// The class is declared in a .cpp file, so the moc output has to be included after it; without it
// the meta-object through which QtTest finds the slots would be missing.
VIRELO_TEST_MAIN(TestVireloMediathequePushV1Classification)

#include "tst_virelomediathequepushv1classification.moc"
