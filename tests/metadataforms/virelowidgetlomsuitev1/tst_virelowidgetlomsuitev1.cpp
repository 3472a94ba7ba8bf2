/*
 * Checks the second LOM page: educational, rights and classification fields, the rows its "+"
 * buttons add, and its sign-in frame. A test fills a form with vroWLOMSuiteSetLOM, changes widgets
 * and stores with vroWLOMSuiteStoreLOM, then compares the record with expected values or with a
 * second record built alike. Rows beyond the first are created at run time, so tests reach them by
 * a numbered object name or by their grid position. Those numbers depend on how many values the
 * fill has already shown. The sign-on is shared by the process and is dropped after each test.
 */
#include <QtTest>

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

#include "localplatform.h"
#include "lomtestrecords.h"
#include "testsupport.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "vireloscolomfrv1/vireloscolomfrv1.h"
#include "virelossologinv1/virelossologinv1.h"
#include "virelowidgetlomsuitev1/virelowidgetlomsuitev1.h"
#include "virelowidgettaxon/virelowidgettaxon.h"

namespace {
// QMap keeps its keys sorted, so an index names the same key in each run as long as the vocabulary
// is unchanged. An empty key would sort first, at 0; the tests here use indexes from 1 up. The
// index must lie within the vocabulary.
QString key(const QMap<QString, QString> &vocabulary, int index) { return vocabulary.keys().at(index); }

// Every educational, rights and classification element filled, ScoLOMFR ones included.
QSharedPointer<VireloSCOLOMFrV1> newRecord(bool filled = true)
{
    QSharedPointer<VireloSCOLOMFrV1> lom = LomTestRecords::newScoLomFrRecord(filled);
    // An unfilled record goes back as LomTestRecords made it, for tests that put in just the
    // values they check.
    if (!filled)
        return lom;
    // One activity comes from each of the two vocabularies, so both profiles are covered. The
    // numbers of values matter to the tests: two credits fill two rows, so the next row added is
    // number 3.
    lom->vroLOMFraddEducationalActivity(key(lom->vroLOMFrgetActivityVocabulary(), 1));
    lom->vroLOMFraddEducationalActivity(key(lom->vroSCOLOMFrgetActivityVocabulary(), 1));
    lom->vroSCOLOMFraddEducationalPlace(key(lom->vroSCOLOMFrgetPlaceVocabulary(), 1));
    lom->vroSCOLOMFraddEducationalMethod(key(lom->vroSCOLOMFrgetEducationalMethodVocabulary(), 1));
    lom->vroSCOLOMFraddEducationalMethod(key(lom->vroSCOLOMFrgetEducationalMethodVocabulary(), 2));
    lom->vroSCOLOMFraddEducationalTool(key(lom->vroSCOLOMFrgetToolVocabulary(), 1));
    lom->vroLOMFraddEducationalCredit(QStringLiteral("fre"), QString::fromUtf8("Lire à voix haute"));
    lom->vroLOMFraddEducationalCredit(QStringLiteral("eng"), QStringLiteral("Read aloud"));
    return lom;
}

QStringList profileLists(VireloSCOLOMFrV1 *r)
{
    // Flattens the profile's lists into strings that QCOMPARE can report one by one. A credit
    // becomes its language code and its texts, such as "eng=Read aloud", with several texts of one
    // language joined by "|". The order within the lists counts in the comparison.
    QStringList all;
    all << r->vroLOMFrgetEducationalActivities() << r->vroSCOLOMFrgetEducationalPlaces()
        << r->vroSCOLOMFrgetEducationalMethods() << r->vroSCOLOMFrgetEducationalTools();
    for (const QString &code : r->vroLOMFrgetEducationalCreditLanguages())
        all << code + QLatin1Char('=') + r->vroLOMFrgetEducationalCredit(code).join(QLatin1Char('|'));
    return all;
}
}

// The second LOM page: its rows, language switches and gate, its fill from a record and its
// store back into it.
class TestVireloWidgetLOMSuiteV1 : public QObject, public LomTestRecords::FormFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void storingUnchangedGivesTheSameRecord();
    void learningResourceTypesOfTwoProfiles();
    void noLearningResourceType();
    void ageRangesBySortedLanguage();
    void emptyRangeIsNotStored();
    void samePlaceTwiceIsStoredOnce();
    void rightsDescriptionAndCost();
    void classificationIsHiddenAndNotWritten();
    void plusButtonsAddRows();
    void rowsAddedAtRunTimeAreStored();
    void descriptionLanguageSwitch();
    void ageLanguageSwitch();
    void beforeTheFillNothingHappens();
    // QtTest calls this slot to build the table for the test of the same name; it is not run as a
    // test of its own.
    void gateFollowsTheSignOn_data();
    void gateFollowsTheSignOn();
    void loginWindowRelaysTheSignOn();
};

void TestVireloWidgetLOMSuiteV1::initTestCase()
{
    // If this fails, QtTest skips the other test functions.
    QVERIFY(startPlatform());
}

void TestVireloWidgetLOMSuiteV1::cleanup()
{
    // Runs after each test function and after each row of a data-driven one, so every one of them
    // begins signed out.
    signOut();
}

void TestVireloWidgetLOMSuiteV1::storingUnchangedGivesTheSameRecord()
{
    const auto lom = newRecord();
    const auto reference = newRecord();
    VireloWidgetLOMSuiteV1 form;
    form.show();
    form.vroWLOMSuiteSetLOM(lom);
    form.vroWLOMSuiteStoreLOM();
    QCOMPARE(LomTestRecords::differences(lom.data(), reference.data()), QStringList());
    QCOMPARE(profileLists(lom.data()), profileLists(reference.data()));
    // A second store without a new fill must give the same record again. A store that only added
    // its values would double the lists here.
    form.vroWLOMSuiteStoreLOM();
    QCOMPARE(LomTestRecords::differences(lom.data(), reference.data()), QStringList());
}

void TestVireloWidgetLOMSuiteV1::learningResourceTypesOfTwoProfiles()
{
    const auto lom = newRecord(false);
    lom->vroLOMaddEducationalLearningResourceType(QString::fromUtf8("étude de cas"));
    lom->vroLOMaddEducationalLearningResourceType(QStringLiteral("exercise"));
    // Taken after the setters ran, so the comparison at the end uses the values in the form the
    // record keeps them.
    const QStringList before = lom->vroLOMgetEducationalLearningResourceTypes();
    VireloWidgetLOMSuiteV1 form;
    form.show();
    form.vroWLOMSuiteSetLOM(lom);
    QCOMPARE(child<QComboBox>(form, "cbLOM5_2")->currentText(), QString::fromUtf8("étude de cas"));
    // The first type goes into the designed box and the second into a row made by the fill, at row
    // 1, column 2 of the grid. The cast gives null if that cell holds anything but a combo box,
    // which the next check catches.
    auto *row = qobject_cast<QComboBox *>(at(child<QGridLayout>(form, "gridLayout_7"), 1, 2));
    QVERIFY(row);
    QCOMPARE(row->currentText(), lom->vroLOMgetLearningResourceTypeVocabulary().value("exercise"));
    form.vroWLOMSuiteStoreLOM();
    QCOMPARE(lom->vroLOMgetEducationalLearningResourceTypes(), before);
}

void TestVireloWidgetLOMSuiteV1::noLearningResourceType()
{
    const auto lom = newRecord(false);
    VireloWidgetLOMSuiteV1 form;
    form.vroWLOMSuiteSetLOM(lom);
    QCOMPARE(child<QComboBox>(form, "cbLOM5_2")->currentText(), QString::fromUtf8("Non renseigné"));
    // No second type means no added row, so the cell is empty.
    QVERIFY(!at(child<QGridLayout>(form, "gridLayout_7"), 1, 2));
    form.vroWLOMSuiteStoreLOM();
    // The "Non renseigné" choice must not reach the record as a value.
    QCOMPARE(lom->vroLOMgetEducationalLearningResourceTypes(), QStringList());
}

void TestVireloWidgetLOMSuiteV1::ageRangesBySortedLanguage()
{
    const auto lom = newRecord(false);
    // French is added before English on purpose: the form lists ranges by language code, so "eng"
    // with 10-12 takes the first row and "fre" with 6-8 the second.
    lom->vroLOMaddEducationalTypicalAgeRange(QStringLiteral("fre"), QStringLiteral("6-8"));
    lom->vroLOMaddEducationalTypicalAgeRange(QStringLiteral("eng"), QStringLiteral("10-12"));
    VireloWidgetLOMSuiteV1 form;
    form.vroWLOMSuiteSetLOM(lom);
    QCOMPARE(child<QComboBox>(form, "cbLangLOM5_7")->currentText(), QStringLiteral("Anglais"));
    QCOMPARE(child<QSpinBox>(form, "sbMinLOM5_7")->value(), 10);
    QCOMPARE(child<QSpinBox>(form, "sbMaxLOM5_7")->value(), 12);
    QCOMPARE(child<QComboBox>(form, "QComboBoxLangRange2")->currentText(), QString::fromUtf8("Français"));
    QCOMPARE(child<QSpinBox>(form, "QSpinMinRange2")->value(), 6);
    QCOMPARE(child<QSpinBox>(form, "QSpinMaxRange2")->value(), 8);
    QVERIFY(child<QSpinBox>(form, "sbMinLOM5_7")->isEnabled());
    // A single number gives a range with equal ends: "7" fills both boxes with 7 and is stored as
    // "7-7".
    form.addEducationalTypicalAgeRange(QStringLiteral("fre"), QStringLiteral("7"));
    QCOMPARE(child<QSpinBox>(form, "QSpinMinRange3")->value(), 7);
    QCOMPARE(child<QSpinBox>(form, "QSpinMaxRange3")->value(), 7);
    form.vroWLOMSuiteStoreLOM();
    QCOMPARE(lom->vroLOMgetEducationalTypicalAgeRange("eng"), QStringList { "10-12" });
    // The added rows are stored from the last to the first, so 7-7 from row 3 comes before 6-8
    // from row 2.
    QCOMPARE(lom->vroLOMgetEducationalTypicalAgeRange("fre"), QStringList({ "7-7", "6-8" }));
}

void TestVireloWidgetLOMSuiteV1::emptyRangeIsNotStored()
{
    const auto lom = newRecord(false);
    VireloWidgetLOMSuiteV1 form;
    form.vroWLOMSuiteSetLOM(lom);
    // Picks a language but leaves both ages alone. A language without ages must not create a
    // range, nor list the language in the record.
    child<QComboBox>(form, "cbLangLOM5_7")->setCurrentText(QString::fromUtf8("Français"));
    form.vroWLOMSuiteStoreLOM();
    QCOMPARE(lom->vroLOMgetEducationalTypicalAgeRangeLanguages(), QStringList());
}

void TestVireloWidgetLOMSuiteV1::samePlaceTwiceIsStoredOnce()
{
    const auto lom = newRecord(false);
    const QMap<QString, QString> places = lom->vroSCOLOMFrgetPlaceVocabulary();
    VireloWidgetLOMSuiteV1 form;
    form.vroWLOMSuiteSetLOM(lom);
    QTest::mouseClick(child<QPushButton>(form, "btnPlusLOM5_14"), Qt::LeftButton);
    child<QComboBox>(form, "cbLOM5_14")->setCurrentText(places.value(key(places, 1)));
    // The row added by the button sits at row 1, column 5 of its grid. It gets the same place as
    // the first box, and the store has to merge the two into one prefixed value.
    qobject_cast<QComboBox *>(at(child<QGridLayout>(form, "gridLayout_8"), 1, 5))->setCurrentText(places.value(key(places, 1)));
    form.vroWLOMSuiteStoreLOM();
    QCOMPARE(lom->vroSCOLOMFrgetEducationalPlaces(), QStringList { "ScoLOMFRv1.0;" + key(places, 1) });
}

void TestVireloWidgetLOMSuiteV1::rightsDescriptionAndCost()
{
    const auto lom = newRecord(false);
    lom->vroLOMsetRightsDescription(QStringLiteral("fre"), QString::fromUtf8("Libre de droits\npour la classe"));
    lom->vroLOMsetRightsCost(QStringLiteral("no"));
    VireloWidgetLOMSuiteV1 form;
    form.vroWLOMSuiteSetLOM(lom);
    QCOMPARE(child<QComboBox>(form, "cbLangLOM6_3")->currentText(), QString::fromUtf8("Français"));
    QCOMPARE(child<QTextEdit>(form, "teLOM6_3")->toPlainText(), QString::fromUtf8("Libre de droits\npour la classe"));
    // As filled, the description can be read but not edited; its line break has to survive both
    // the fill and the store.
    QVERIFY(!child<QTextEdit>(form, "teLOM6_3")->isEnabled());
    QCOMPARE(child<QComboBox>(form, "cbLOM6_1")->currentText(), lom->vroLOMgetCostVocabulary().value("no"));
    QCOMPARE(child<QComboBox>(form, "cbLOM6_2")->currentIndex(), 0);
    form.vroWLOMSuiteStoreLOM();
    QCOMPARE(lom->vroLOMgetRightsDescription("fre"), QString::fromUtf8("Libre de droits\npour la classe"));
    // Asks a fresh record whether its setter takes "no": if it does, the expected cost is
    // "LOMv1.0;no", otherwise an empty string.
    QCOMPARE(lom->vroLOMgetRightsCost(), newRecord(false)->vroLOMsetRightsCost("no") ? QStringLiteral("LOMv1.0;no") : QString());
    // The box for 6.2 stayed on its first entry, which has to be stored as no value.
    QCOMPARE(lom->vroLOMgetRightsCopyrightAndOtherRestrictions(), QString());
}

void TestVireloWidgetLOMSuiteV1::classificationIsHiddenAndNotWritten()
{
    const auto lom = newRecord();
    const auto reference = newRecord();
    VireloWidgetLOMSuiteV1 form;
    form.show();
    form.vroWLOMSuiteSetLOM(lom);
    QVERIFY(!child<QFrame>(form, "frLOM9")->isVisible());
    auto *taxon = child<VireloWidgetTaxon>(form, "vroWidgetTaxon");
    QVERIFY(taxon);
    // The classification widgets are hidden from the user but can still be set from code. Filling
    // them shows that the store leaves the record's taxon table and description alone, whatever
    // these widgets hold.
    taxon->vroWTaxonSetSource(QStringLiteral("source"));
    taxon->vroWTaxonSetId(QStringLiteral("id"));
    taxon->vroWTaxonSetEntry(QStringLiteral("entry"));
    child<QLineEdit>(form, "leLOM9_3")->setText(QStringLiteral("description"));
    child<QComboBox>(form, "cbLOM9_1")->setCurrentIndex(3);
    form.vroWLOMSuiteStoreLOM();
    QCOMPARE(lom->vroLOMgetClassificationTable(), reference->vroLOMgetClassificationTable());
    QCOMPARE(lom->vroLOMgetClassificationDescription("fre"), reference->vroLOMgetClassificationDescription("fre"));

    // 9.4 is written for the language shown.
    child<QComboBox>(form, "cbLOM9_4")->setCurrentText(QStringLiteral("Occitan"));
    child<QLineEdit>(form, "leLOM9_4")->setText(QString::fromUtf8("cicle 2 è"));
    // Unlike the fields above, 9.4 does reach the record, under "oci" because Occitan is the
    // language selected.
    form.vroWLOMSuiteStoreLOM();
    QCOMPARE(lom->vroLOMgetClassificationKeyword("oci"), QString::fromUtf8("cicle 2 è"));
}

void TestVireloWidgetLOMSuiteV1::plusButtonsAddRows()
{
    VireloWidgetLOMSuiteV1 form;
    form.show();
    form.vroWLOMSuiteSetLOM(newRecord(false));
    auto *grid7 = child<QGridLayout>(form, "gridLayout_7");
    QTest::mouseClick(child<QPushButton>(form, "btnPlusLOM5_2"), Qt::LeftButton);
    auto *first = qobject_cast<QComboBox *>(at(grid7, 1, 2));
    QVERIFY(first && first->isVisible());
    // An added row starts without a choice, so a click alone adds no value to the record.
    QCOMPARE(first->currentText(), QString::fromUtf8("Non renseigné"));
    QTest::mouseClick(child<QPushButton>(form, "btnPlusLOM5_2"), Qt::LeftButton);
    QVERIFY(qobject_cast<QComboBox *>(at(grid7, 2, 2)));

    QTest::mouseClick(child<QPushButton>(form, "btnPlusLOM5_10"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(form, "btnPlusLOM5_10"), Qt::LeftButton);
    auto *grid10 = child<QGridLayout>(form, "glLOM5_10");
    // The designed row counts as number 1, so the first added row is named 2 and sits at grid row
    // 1, with the language in column 1 and the text in column 2.
    QCOMPARE(at(grid10, 1, 2), child<QTextEdit>(form, "QTextEditDescription2"));
    QCOMPARE(at(grid10, 1, 1), child<QComboBox>(form, "QComboBoxDescription2"));
    QCOMPARE(at(grid10, 2, 2), child<QTextEdit>(form, "QTextEditDescription3"));

    auto *plus = child<QPushButton>(form, "btnPlusLOM9_2");
    QTest::mouseClick(plus, Qt::LeftButton);
    QTest::mouseClick(plus, Qt::LeftButton);
    auto *second = child<VireloWidgetTaxon>(form, "WidgetTaxon2");
    QVERIFY(second);
    QCOMPARE(second->title(), QStringLiteral("9.2 Chemin taxon - 2"));
    QVERIFY(child<VireloWidgetTaxon>(form, "WidgetTaxon3"));
    auto *column = child<QVBoxLayout>(form, "verticalLayout");
    // New taxon boxes go to the end of the column, so the one added last must be its last item.
    QCOMPARE(column->itemAt(column->count() - 1)->widget(), child<VireloWidgetTaxon>(form, "WidgetTaxon3"));
    // Covers each button labelled "+", wherever it is in the form; the message names the button
    // that breaks the size limit.
    for (QPushButton *button : form.findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("+"))
            QVERIFY2(button->maximumWidth() <= 30 && button->maximumHeight() <= 30, qPrintable(button->objectName()));
    }
}

void TestVireloWidgetLOMSuiteV1::rowsAddedAtRunTimeAreStored()
{
    const auto lom = newRecord();
    VireloWidgetLOMSuiteV1 form;
    form.show();
    form.vroWLOMSuiteSetLOM(lom);
    QTest::mouseClick(child<QPushButton>(form, "btnPlusLOM5_10"), Qt::LeftButton);
    // fre has two descriptions and eng one: the designer row and two rows came from the fill.
    auto *text = child<QTextEdit>(form, "QTextEditDescription4");
    QVERIFY(text);
    child<QComboBox>(form, "QComboBoxDescription4")->setCurrentText(QStringLiteral("Italien"));
    text->setPlainText(QString::fromUtf8("Per la classe\ne più"));
    QTest::mouseClick(child<QPushButton>(form, "btnPlusLOM5_13"), Qt::LeftButton);
    // The record's two credits take rows 1 and 2, so the row added by this click is number 3.
    auto *credit = child<QLineEdit>(form, "QLineEditValidation3");
    QVERIFY(credit);
    child<QComboBox>(form, "QComboBoxValidation3")->setCurrentText(QStringLiteral("Occitan"));
    credit->setText(QString::fromUtf8("Legir d'esperel"));
    QTest::mouseClick(child<QPushButton>(form, "btnPlusLOM5_7"), Qt::LeftButton);
    child<QComboBox>(form, "QComboBoxLangRange3")->setCurrentText(QStringLiteral("Espagnol"));
    child<QSpinBox>(form, "QSpinMinRange3")->setValue(9);
    child<QSpinBox>(form, "QSpinMaxRange3")->setValue(11);
    const QMap<QString, QString> tools = lom->vroSCOLOMFrgetToolVocabulary();
    QTest::mouseClick(child<QPushButton>(form, "btnPlusLOM5_16"), Qt::LeftButton);
    // The record has one tool, in the first box, so the new row is the first added one, at grid
    // row 1.
    qobject_cast<QComboBox *>(at(child<QGridLayout>(form, "gridLayout_9"), 1, 5))->setCurrentText(tools.value(key(tools, 3)));
    form.vroWLOMSuiteStoreLOM();
    QCOMPARE(lom->vroLOMgetEducationalDescription("ita"), QStringList { QString::fromUtf8("Per la classe\ne più") });
    // The new Italian text must leave the French descriptions as they were, in their order.
    QCOMPARE(lom->vroLOMgetEducationalDescription("fre"), QStringList({ "Pour le cycle 2", "En autonomie" }));
    QCOMPARE(lom->vroLOMFrgetEducationalCredit("oci"), QStringList { QString::fromUtf8("Legir d'esperel") });
    QCOMPARE(lom->vroLOMgetEducationalTypicalAgeRange("spa"), QStringList { "9-11" });
    // The first box is stored first, then the added row: key 1, then key 3.
    QCOMPARE(lom->vroSCOLOMFrgetEducationalTools(),
             QStringList({ "ScoLOMFRv1.0;" + key(tools, 1), "ScoLOMFRv1.0;" + key(tools, 3) }));
}

void TestVireloWidgetLOMSuiteV1::descriptionLanguageSwitch()
{
    const auto lom = newRecord();
    VireloWidgetLOMSuiteV1 form;
    form.vroWLOMSuiteSetLOM(lom);
    auto *languages = child<QComboBox>(form, "cbLangLOM5_10");
    auto *text = child<QTextEdit>(form, "teLOM5_10");
    // The first row shows English because "eng" sorts before "fre".
    QCOMPARE(languages->currentText(), QStringLiteral("Anglais"));
    QVERIFY(text->isEnabled());
    const QStringList before = lom->vroLOMgetEducationalDescriptionLanguages();
    languages->setCurrentText(QString::fromUtf8("Français"));
    // Leaving English without an edit must not change the list of languages in the record.
    QCOMPARE(lom->vroLOMgetEducationalDescriptionLanguages(), before);
    // French has two descriptions; the switch shows the first of them.
    QCOMPARE(text->toPlainText(), QStringLiteral("Pour le cycle 2"));
    text->setPlainText(QString::fromUtf8("Lecture à deux\npuis seul"));
    languages->setCurrentText(QStringLiteral("Allemand"));
    // Leaving French appends the edited text as a third entry and keeps the two already there, the
    // one that was on display included.
    QCOMPARE(lom->vroLOMgetEducationalDescription("fre"),
             QStringList({ "Pour le cycle 2", "En autonomie", QString::fromUtf8("Lecture à deux\npuis seul") }));
    QCOMPARE(text->toPlainText(), QString());
    // The first entry stands for no language, so the text field is disabled with it.
    languages->setCurrentIndex(0);
    QVERIFY(!text->isEnabled());
}

void TestVireloWidgetLOMSuiteV1::ageLanguageSwitch()
{
    VireloWidgetLOMSuiteV1 form;
    form.vroWLOMSuiteSetLOM(newRecord());
    auto *languages = child<QComboBox>(form, "cbLangLOM5_7");
    languages->setCurrentIndex(0);
    QVERIFY(!child<QSpinBox>(form, "sbMinLOM5_7")->isEnabled());
    QVERIFY(!child<QSpinBox>(form, "sbMaxLOM5_7")->isEnabled());
    languages->setCurrentIndex(2);
    QVERIFY(child<QSpinBox>(form, "sbMinLOM5_7")->isEnabled());
    // The credit field is read-only after the fill although the record has credits; choosing a
    // language unlocks it.
    QVERIFY(child<QLineEdit>(form, "leLOM5_13")->isReadOnly());
    child<QComboBox>(form, "cbLangLOM5_13")->setCurrentText(QStringLiteral("Italien"));
    QVERIFY(!child<QLineEdit>(form, "leLOM5_13")->isReadOnly());
}

void TestVireloWidgetLOMSuiteV1::beforeTheFillNothingHappens()
{
    VireloWidgetLOMSuiteV1 form;
    for (const char *name : { "btnPlusLOM5_2", "btnPlusLOM5_7", "btnPlusLOM5_10", "btnPlusLOM5_13", "btnPlusLOM5_16" })
        QTest::mouseClick(child<QPushButton>(form, name), Qt::LeftButton);
    // Calls the language slot directly while the form has no record. The slot, the clicks and the
    // store must all cope with that and do nothing.
    form.vroWLOMChangeLang5_10(1);
    form.vroWLOMSuiteStoreLOM();
    QVERIFY(!child<QComboBox>(form, "QComboBoxDescription2"));
    const auto lom = newRecord();
    const auto reference = newRecord();
    // A normal fill and store afterwards shows that the early calls left nothing behind that would
    // end up in the record.
    form.vroWLOMSuiteSetLOM(lom);
    form.vroWLOMSuiteStoreLOM();
    QCOMPARE(LomTestRecords::differences(lom.data(), reference.data()), QStringList());
}

void TestVireloWidgetLOMSuiteV1::gateFollowsTheSignOn_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("shown");
    // Only status 1 hides the frame; 0 and -1 both keep it on show.
    QTest::newRow("signed in") << 1 << false;
    QTest::newRow("signed out") << 0 << true;
    QTest::newRow("refused") << -1 << true;
}

void TestVireloWidgetLOMSuiteV1::gateFollowsTheSignOn()
{
    QFETCH(int, status);
    VireloWidgetLOMSuiteV1 form;
    form.show();
    // Passes the status straight to the form, so the test depends on no real sign-on and can cover
    // the refused case.
    form.vroWLOMSuiteDisplayAuthenticated(status);
    QTEST(child<QFrame>(form, "frAuthenticate")->isVisible(), "shown");
    // The status governs the frame only: the input stays enabled in all three rows.
    QVERIFY(child<QComboBox>(form, "cbLOM5_2")->isEnabled());
}

void TestVireloWidgetLOMSuiteV1::loginWindowRelaysTheSignOn()
{
    {
        VireloWidgetLOMSuiteV1 form;
        form.show();
        form.vroWLOMSuiteSetLOM(newRecord());
        QVERIFY(child<QFrame>(form, "frAuthenticate")->isVisible());
        QTest::mouseClick(child<QPushButton>(form, "btnAuthenticate"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(form, "btnAuthenticate"), Qt::LeftButton);
        QVERIFY(signIn());
        QTRY_VERIFY(!child<QFrame>(form, "frAuthenticate")->isVisible());
        // This form never opened a login window. It has to find the sign-on by itself when it is
        // filled.
        VireloWidgetLOMSuiteV1 later;
        later.show();
        later.vroWLOMSuiteSetLOM(newRecord());
        QVERIFY(!child<QFrame>(later, "frAuthenticate")->isVisible());
    }
    // Both forms are gone at this point, and the login window must have gone with them.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<VireloSSOLoginV1 *>(w));
}

VIRELO_TEST_MAIN(TestVireloWidgetLOMSuiteV1)

#include "tst_virelowidgetlomsuitev1.moc"
