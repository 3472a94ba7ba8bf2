/*
 * Checks the first LOM page: keywords, resource types, formats, size and duration. Each test fills
 * a form from a record with vroWLOMSetLOM, and most store it back with vroWLOMStoreLOM and read
 * the record again. The first value of a list sits in a designed widget and the others in rows
 * created by the fill or a "+" button, which decides the order in which they are stored. The
 * sign-on is shared by the process and is dropped after each test.
 */
#include <QtTest>

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

#include "localplatform.h"
#include "lomtestrecords.h"
#include "testsupport.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "vireloscolomfrv1/vireloscolomfrv1.h"
#include "virelossologinv1/virelossologinv1.h"
#include "virelowidgetlomv1/virelowidgetlomv1.h"

namespace {
// Adds two resource types and a duration to the shared test record, unless an unfilled one is
// asked for. Two types keep their order through a store, since the first box is written first and
// there is one added row; with more, the added rows would come out in reverse.
QSharedPointer<VireloSCOLOMFrV1> newRecord(bool filled = true)
{
    QSharedPointer<VireloSCOLOMFrV1> lom = LomTestRecords::newScoLomFrRecord(filled);
    if (filled) {
        const QStringList types = lom->vroSCOLOMFrgetGeneralResourceTypeVocabulary().keys();
        lom->vroSCOLOMFraddGeneralResourceType(types.at(1));
        lom->vroSCOLOMFraddGeneralResourceType(types.at(3));
        lom->vroLOMsetTechnicalDuration(QStringLiteral("PT1H2M3S"));
    }
    return lom;
}
}

// The first LOM page: keywords, resource types, formats, size and duration from a record and
// back, the rows its "+" buttons add, and its sign-in frame.
class TestVireloWidgetLOMV1 : public QObject, public LomTestRecords::FormFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void storingUnchangedGivesTheSameRecord();
    void keywordRowsAddedAtRunTimeAreStored();
    void emptyLanguageKeywordsAreNotStored();
    void resourceTypesReplaceTheRecords();
    void durationShownAndStored_data();
    void durationShownAndStored();
    void formatsAreShownOnly();
    void gateOnlyShowsTheFrame();
};

void TestVireloWidgetLOMV1::initTestCase()
{
    // If this fails, QtTest skips the other test functions.
    QVERIFY(startPlatform());
}

void TestVireloWidgetLOMV1::cleanup()
{
    // Runs after each test function, so the sign-on made by the last test does not reach another
    // one.
    signOut();
}

void TestVireloWidgetLOMV1::storingUnchangedGivesTheSameRecord()
{
    const auto lom = newRecord();
    const auto reference = newRecord();
    VireloWidgetLOMV1 form;
    form.show();
    form.vroWLOMSetLOM(lom);
    QCOMPARE(child<QComboBox>(form, "cbLOM1_5")->currentText(), QString::fromUtf8("Français"));
    QCOMPARE(child<QLineEdit>(form, "leLOM1_5")->text(), QStringLiteral("loup"));
    // Keywords take one row each: "loup" and "fable" in French, then the German one. The designed
    // row counts as number 1, so the first row created by the fill is named 2.
    QCOMPARE(child<QLineEdit>(form, "QLineEditKeyword2")->text(), QStringLiteral("fable"));
    QCOMPARE(child<QComboBox>(form, "QComboBoxKeyword3")->currentText(), QStringLiteral("Allemand"));
    QCOMPARE(child<QLineEdit>(form, "leLOM4_2")->text(), QStringLiteral("123456"));
    form.vroWLOMStoreLOM();
    QCOMPARE(LomTestRecords::differences(lom.data(), reference.data()), QStringList());
    QCOMPARE(lom->vroSCOLOMFrgetGeneralResourceTypes(), reference->vroSCOLOMFrgetGeneralResourceTypes());
    QCOMPARE(lom->vroLOMgetTechnicalDuration(), QStringLiteral("PT1H2M3S"));
}

void TestVireloWidgetLOMV1::keywordRowsAddedAtRunTimeAreStored()
{
    const auto lom = newRecord();
    VireloWidgetLOMV1 form;
    form.show();
    form.vroWLOMSetLOM(lom);
    QTest::mouseClick(child<QPushButton>(form, "btnPlusLOM1_5"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(form, "btnPlusLOM1_5"), Qt::LeftButton);
    auto *grid = child<QGridLayout>(form, "glLOM1_5");
    // Three keywords came from the fill, so the first click makes number 4, at grid row 3 since
    // grid rows count from 0.
    QCOMPARE(at(grid, 3, 1), child<QComboBox>(form, "QComboBoxKeyword4"));
    QCOMPARE(at(grid, 3, 2), child<QLineEdit>(form, "QLineEditKeyword4"));
    QCOMPARE(child<QComboBox>(form, "QComboBoxKeyword4")->currentIndex(), 0);
    child<QComboBox>(form, "QComboBoxKeyword4")->setCurrentText(QString::fromUtf8("Français"));
    child<QLineEdit>(form, "QLineEditKeyword4")->setText(QString::fromUtf8("forêt"));
    child<QComboBox>(form, "QComboBoxKeyword5")->setCurrentText(QString::fromUtf8("Français"));
    child<QLineEdit>(form, "QLineEditKeyword5")->setText(QString::fromUtf8("été"));
    form.vroWLOMStoreLOM();
    // The first row's keyword, then the added rows' from the last added to the first.
    QCOMPARE(lom->vroLOMgetGeneralKeywords("fre"), QStringList({ "loup", QString::fromUtf8("été"), QString::fromUtf8("forêt"), "fable" }));
    QCOMPARE(lom->vroLOMgetGeneralKeywords("ger"), QStringList { "Wolf" });
}

void TestVireloWidgetLOMV1::emptyLanguageKeywordsAreNotStored()
{
    const auto lom = newRecord();
    VireloWidgetLOMV1 form;
    form.vroWLOMSetLOM(lom);
    // Emptying the first row does not delete its keyword: the expected list still holds "loup".
    child<QLineEdit>(form, "leLOM1_5")->clear();
    QTest::mouseClick(child<QPushButton>(form, "btnPlusLOM1_5"), Qt::LeftButton);
    // Row 4 keeps its first entry, no language, so its text has nowhere to go and is dropped by
    // the store.
    child<QLineEdit>(form, "QLineEditKeyword4")->setText(QStringLiteral("perdu"));
    form.vroWLOMStoreLOM();
    QCOMPARE(lom->vroLOMgetGeneralKeywords("fre"), QStringList({ "loup", "fable" }));
    QCOMPARE(lom->vroLOMgetGeneralKeywordLanguages(), QStringList({ "fre", "ger" }));
}

void TestVireloWidgetLOMV1::resourceTypesReplaceTheRecords()
{
    const auto lom = newRecord(false);
    const QMap<QString, QString> vocabulary = lom->vroSCOLOMFrgetGeneralResourceTypeVocabulary();
    VireloWidgetLOMV1 form;
    form.show();
    form.vroWLOMSetLOM(lom);
    auto *first = child<QComboBox>(form, "cbLOM1_10");
    // With no type in the record the box shows the label of the empty key.
    QCOMPARE(first->currentText(), vocabulary.value(QString()));
    QTest::mouseClick(child<QPushButton>(form, "btnPlusLOM1_10"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(form, "btnPlusLOM1_10"), Qt::LeftButton);
    auto *grid = child<QGridLayout>(form, "glLOM1_10");
    auto *second = qobject_cast<QComboBox *>(at(grid, 1, 1));
    auto *third = qobject_cast<QComboBox *>(at(grid, 2, 1));
    QVERIFY(second && third && third->isVisible());
    QCOMPARE(third->currentText(), vocabulary.value(QString()));
    // Keys are sorted, so these two are the same in each run; the vocabulary needs at least six
    // entries.
    const QString a = vocabulary.keys().at(2), b = vocabulary.keys().at(5);
    second->setCurrentText(vocabulary.value(a));
    third->setCurrentText(vocabulary.value(b));
    form.vroWLOMStoreLOM();
    // The first box has no choice and stores nothing. The added rows are written from the last to
    // the first, so b from the third box comes before a from the second.
    QCOMPARE(lom->vroSCOLOMFrgetGeneralResourceTypes(), QStringList({ "ScoLOMFRv1.0;" + b, "ScoLOMFRv1.0;" + a }));

    // Shown without their prefix after a fill, each in its box.
    VireloWidgetLOMV1 again;
    again.vroWLOMSetLOM(lom);
    // As b was stored first, it now fills the first box. The label is found only if the form
    // removes the "ScoLOMFRv1.0;" prefix before the lookup.
    QCOMPARE(child<QComboBox>(again, "cbLOM1_10")->currentText(), vocabulary.value(b));
}

void TestVireloWidgetLOMV1::durationShownAndStored_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("after");
    QTest::newRow("hours") << "PT1H2M3S" << "01:02:03" << "PT1H2M3S";
    // The store writes out all three parts, so the same length of time comes back in a longer
    // form.
    QTest::newRow("seconds only") << "PT45S" << "00:00:45" << "PT0H0M45S";
    // Zero on display for a record without a duration must not be stored as "PT0H0M0S".
    QTest::newRow("none") << "" << "00:00:00" << "";
    // A time field cannot show 25 hours, so it shows zero, and the store must keep the record's
    // value instead of overwriting it with that zero.
    QTest::newRow("a day or more") << "PT25H0M0S" << "00:00:00" << "PT25H0M0S";
}

void TestVireloWidgetLOMV1::durationShownAndStored()
{
    QFETCH(QString, stored);
    const auto lom = newRecord(false);
    // For the "none" row the setter is not called at all, so the record really has no duration.
    if (!stored.isEmpty())
        lom->vroLOMsetTechnicalDuration(stored);
    VireloWidgetLOMV1 form;
    form.vroWLOMSetLOM(lom);
    // QTEST compares with the named column of the current row: here the text shown, and below the
    // value after the store.
    QTEST(child<QTimeEdit>(form, "teLOM4_7")->time().toString("HH:mm:ss"), "shown");
    form.vroWLOMStoreLOM();
    QTEST(lom->vroLOMgetTechnicalDuration(), "after");
}

void TestVireloWidgetLOMV1::formatsAreShownOnly()
{
    const auto lom = newRecord();
    VireloWidgetLOMV1 form;
    form.show();
    form.vroWLOMSetLOM(lom);
    auto *grid = child<QGridLayout>(form, "glLOM4_1");
    QCOMPARE(child<QLineEdit>(form, "leLOM4_1")->text(), QStringLiteral("image/png"));
    auto *second = qobject_cast<QLineEdit *>(at(grid, 1, 1));
    QVERIFY(second);
    // The record's second format gets a row of its own at grid row 1, column 1.
    QCOMPARE(second->text(), QStringLiteral("audio/ogg"));
    QTest::mouseClick(child<QPushButton>(form, "btnPlusLOM4_1"), Qt::LeftButton);
    auto *third = qobject_cast<QLineEdit *>(at(grid, 2, 1));
    // The button does add a row, but an empty and read-only one, so nothing can be typed into it.
    QVERIFY(third && third->text().isEmpty() && third->isReadOnly());
    QVERIFY(child<QLineEdit>(form, "leLOM4_1")->isReadOnly() && second->isReadOnly());
    QVERIFY(child<QLineEdit>(form, "leLOM4_2")->isReadOnly());
    form.vroWLOMStoreLOM();
    // Compared with a fresh record, so the empty third row must not show up as a format.
    QCOMPARE(lom->vroLOMgetTechnicalFormats(), newRecord()->vroLOMgetTechnicalFormats());
}

void TestVireloWidgetLOMV1::gateOnlyShowsTheFrame()
{
    VireloWidgetLOMV1 form;
    form.show();
    form.vroWLOMSetLOM(newRecord());
    QVERIFY(child<QFrame>(form, "frAuthenticate")->isVisible());
    // Signed out, the page can still be edited: only the frame tells the user to sign in.
    QVERIFY(!child<QLineEdit>(form, "leLOM1_5")->isReadOnly());
    QVERIFY(child<QComboBox>(form, "cbLOM1_10")->isEnabled());
    QVERIFY(child<QPushButton>(form, "btnPlusLOM1_5")->isVisible());
    QTest::mouseClick(child<QPushButton>(form, "btnAuthenticate"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(form, "btnAuthenticate"), Qt::LeftButton);
    int windows = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        windows += qobject_cast<VireloSSOLoginV1 *>(w) ? 1 : 0;
    // Two clicks must share one window. The fixed count holds because no other test here opens a
    // login window.
    QCOMPARE(windows, 1);
    QVERIFY(signIn());
    // The sign-on reaches the form through the window it opened, perhaps only after some events,
    // so this polls.
    QTRY_VERIFY(!child<QFrame>(form, "frAuthenticate")->isVisible());
}

VIRELO_TEST_MAIN(TestVireloWidgetLOMV1)

#include "tst_virelowidgetlomv1.moc"
