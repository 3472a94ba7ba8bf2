/*
 * Checks the LOMFR form against records built by LomTestRecords. The tests fill a form with
 * vroWLOMFrSetLOM, act on child widgets found by object name, mostly write back with
 * vroWLOMFrStoreLOM and then read the record. The sign-on is state shared by the whole process, so
 * cleanup() signs out after each test and a test that needs it calls signIn() itself. The order
 * matters: a form takes up the sign-on when it is filled, or through the login window it opened.
 */
#include <QtTest>

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include "localplatform.h"
#include "lomtestrecords.h"
#include "testsupport.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "vireloscolomfrv1/vireloscolomfrv1.h"
#include "virelossologinv1/virelossologinv1.h"
#include "virelowidgetlomfrv1/virelowidgetlomfrv1.h"

namespace {
// Counts by type among the application's top-level widgets, so hidden login windows count too.
// Callers compare with a count taken earlier rather than with a fixed number.
int loginWindows()
{
    int count = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        count += qobject_cast<VireloSSOLoginV1 *>(w) ? 1 : 0;
    return count;
}
}

// The LOMFR form: identifier and titles from a record and back, behind the sign-in gate.
class TestVireloWidgetLOMFrV1 : public QObject, public LomTestRecords::FormFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void storingUnchangedGivesTheSameRecord();
    void recordWithoutLanguageGetsFrench();
    void recordWithoutEntryKeepsTheNote();
    void signedInTitleEditsGoToTheirLanguage();
    void signedOutLanguageChangesStoreNothing();
    void secondFillListsTwiceAndRunsTheTitleSlot();
    void languageChangePutsTheTextsBack();
    void gateFollowsTheSignOn();
    void oneLoginWindowPerForm();
};

void TestVireloWidgetLOMFrV1::initTestCase()
{
    // A failed check in initTestCase() makes QtTest skip the remaining test functions, so no form
    // is built without the platform.
    QVERIFY(startPlatform());
}

void TestVireloWidgetLOMFrV1::cleanup()
{
    // QtTest runs this after each test function, failed ones included, so a sign-on cannot leak
    // into the signed-out tests.
    signOut();
}

void TestVireloWidgetLOMFrV1::storingUnchangedGivesTheSameRecord()
{
    // Signed out comes first because signIn() stays in force until cleanup(). Each pass builds its
    // own form and records, so the second pass sees nothing of the first.
    for (const bool signedIn : { false, true }) {
        if (signedIn)
            QVERIFY(signIn());
        const auto lom = LomTestRecords::newScoLomFrRecord();
        // A second record built the same way, not a pointer to the first: the form writes into
        // lom, so comparing lom with itself would prove nothing.
        const auto reference = LomTestRecords::newScoLomFrRecord();
        VireloWidgetLOMFrV1 form;
        form.vroWLOMFrSetLOM(lom);
        QCOMPARE(child<QLineEdit>(form, "leLOMFR1_1_2")->text(), QStringLiteral("https://example.org/modules/42"));
        form.vroWLOMFrStoreLOM();
        QCOMPARE(LomTestRecords::differences(lom.data(), reference.data()), QStringList());
    }
}

void TestVireloWidgetLOMFrV1::recordWithoutLanguageGetsFrench()
{
    const auto lom = LomTestRecords::newScoLomFrRecord(false);
    VireloWidgetLOMFrV1 form;
    form.vroWLOMFrSetLOM(lom);
    // Read from the record before any store: the fill itself has to write "fre" into a record that
    // has no language.
    QCOMPARE(lom->vroLOMgetGeneralLanguages(), QStringList { "fre" });
    QCOMPARE(child<QComboBox>(form, "cbLOMFR1_2Lang")->currentText(), QString::fromUtf8("Français"));
}

void TestVireloWidgetLOMFrV1::recordWithoutEntryKeepsTheNote()
{
    QVERIFY(signIn());
    const auto lom = LomTestRecords::newScoLomFrRecord(false);
    VireloWidgetLOMFrV1 form;
    form.vroWLOMFrSetLOM(lom);
    // With no entry in the record the field shows this note. It is display text, and the last
    // check makes sure a store does not save it as the entry.
    QCOMPARE(child<QLineEdit>(form, "leLOMFR1_1_2")->text(), QString::fromUtf8("Fournie par VireloMédiathèque"));
    child<QLineEdit>(form, "leLOMFR1_1_1")->setText(QStringLiteral("ISBN"));
    form.vroWLOMFrStoreLOM();
    QCOMPARE(lom->vroLOMgetGeneralIdentifierCatalog(), QStringLiteral("ISBN"));
    QCOMPARE(lom->vroLOMgetGeneralIdentifierEntry(), QString());
}

void TestVireloWidgetLOMFrV1::signedInTitleEditsGoToTheirLanguage()
{
    QVERIFY(signIn());
    const auto lom = LomTestRecords::newScoLomFrRecord();
    VireloWidgetLOMFrV1 form;
    form.show();
    form.vroWLOMFrSetLOM(lom);
    auto *languages = child<QComboBox>(form, "cbLOMFR1_2Lang");
    auto *title = child<QLineEdit>(form, "leLOMFR1_2");
    // After the fill the title stays disabled, even signed in, until a language is picked.
    QVERIFY(!title->isEnabled());
    languages->setCurrentText(QStringLiteral("Anglais"));
    QVERIFY(title->isEnabled());
    QVERIFY(!title->isReadOnly());
    QCOMPARE(title->text(), QStringLiteral("The wolf and the lamb"));
    title->setText(QString::fromUtf8("Le loup « vorace » et l'agneau — été"));
    // Leaving a language is what saves its title: the switch from Anglais to Occitan writes the
    // text under "eng" first, then loads the "oci" title.
    languages->setCurrentText(QStringLiteral("Occitan"));
    QCOMPARE(lom->vroLOMgetGeneralTitle("eng"), QString::fromUtf8("Le loup « vorace » et l'agneau — été"));
    QCOMPARE(title->text(), QStringLiteral("Lo lop"));
    title->setText(QString::fromUtf8("Lo lop e l'anhèl"));

    // The first entry stores the title shown, then disables the field on the empty code's title.
    languages->setCurrentIndex(0);
    QCOMPARE(lom->vroLOMgetGeneralTitle("oci"), QString::fromUtf8("Lo lop e l'anhèl"));
    QVERIFY(!title->isEnabled());
    QCOMPARE(title->text(), QString());

    languages->setCurrentText(QString::fromUtf8("Français"));
    title->setText(QString::fromUtf8("Le Loup et l'Agneau"));
    // No language change follows this edit, so the explicit store has to save the title on display
    // under the current language, "fre".
    form.vroWLOMFrStoreLOM();
    QCOMPARE(lom->vroLOMgetGeneralTitle("fre"), QString::fromUtf8("Le Loup et l'Agneau"));
}

void TestVireloWidgetLOMFrV1::signedOutLanguageChangesStoreNothing()
{
    const auto lom = LomTestRecords::newScoLomFrRecord();
    const auto reference = LomTestRecords::newScoLomFrRecord();
    VireloWidgetLOMFrV1 form;
    form.vroWLOMFrSetLOM(lom);
    auto *languages = child<QComboBox>(form, "cbLOMFR1_2Lang");
    auto *title = child<QLineEdit>(form, "leLOMFR1_2");
    QVERIFY(title->isReadOnly());
    QVERIFY(child<QLineEdit>(form, "leLOMFR1_1_1")->isReadOnly());
    languages->setCurrentText(QStringLiteral("Anglais"));
    QCOMPARE(title->text(), QStringLiteral("The wolf and the lamb"));
    // Read-only blocks typing but not setText(), so the text really changes here. The test thus
    // shows that the signed-out form itself drops the edit, on the language switch and on the
    // store.
    title->setText(QStringLiteral("changed"));
    languages->setCurrentText(QStringLiteral("Occitan"));
    QCOMPARE(title->text(), QStringLiteral("Lo lop"));
    form.vroWLOMFrStoreLOM();
    QCOMPARE(LomTestRecords::differences(lom.data(), reference.data()), QStringList());
}

void TestVireloWidgetLOMFrV1::secondFillListsTwiceAndRunsTheTitleSlot()
{
    const auto lom = LomTestRecords::newScoLomFrRecord();
    VireloWidgetLOMFrV1 form;
    form.vroWLOMFrSetLOM(lom);
    auto *languages = child<QComboBox>(form, "cbLOMFR1_2Lang");
    const int once = languages->count();
    QCOMPARE(once, lom->vroLOMgetLanguageVocabulary().size());
    languages->setCurrentText(QStringLiteral("Occitan"));
    // Filling the same form again appends the vocabulary instead of replacing it, hence 2 * once
    // below. The selection goes from Occitan back to the record's language, and the title follows
    // it.
    form.vroWLOMFrSetLOM(lom);
    QCOMPARE(languages->count(), 2 * once);
    QCOMPARE(languages->currentText(), QString::fromUtf8("Français"));
    QCOMPARE(child<QLineEdit>(form, "leLOMFR1_2")->text(), QString::fromUtf8("Le loup & l'agneau <conte>"));
    // One connection: a change runs the slot once (the title shown is read once).
    QSignalSpy changed(languages, QOverload<int>::of(&QComboBox::currentIndexChanged));
    languages->setCurrentText(QStringLiteral("Anglais"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(child<QLineEdit>(form, "leLOMFR1_2")->text(), QStringLiteral("The wolf and the lamb"));
}

void TestVireloWidgetLOMFrV1::languageChangePutsTheTextsBack()
{
    const auto lom = LomTestRecords::newScoLomFrRecord();
    VireloWidgetLOMFrV1 form;
    form.vroWLOMFrSetLOM(lom);
    QCOMPARE(child<QLineEdit>(form, "leLOMFR1_1_2")->text(), QStringLiteral("https://example.org/modules/42"));
    // sendEvent() delivers synchronously, so the texts can be checked right after it. The form
    // puts its own default texts back, which replaces the entry that came from the record.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&form, &change);
    QCOMPARE(child<QLineEdit>(form, "leLOMFR1_1_1")->text(), QStringLiteral("URI"));
    QCOMPARE(child<QLineEdit>(form, "leLOMFR1_1_2")->text(), QString::fromUtf8("Fournie par VireloMédiathèque"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Form"));
}

void TestVireloWidgetLOMFrV1::gateFollowsTheSignOn()
{
    VireloWidgetLOMFrV1 form;
    // A child of a hidden window reports isVisible() as false, so without show() the checks on the
    // frame would mean nothing.
    form.show();
    form.vroWLOMFrSetLOM(LomTestRecords::newScoLomFrRecord());
    auto *frame = child<QFrame>(form, "frAuthenticate");
    QVERIFY(frame->isVisible());
    QVERIFY(signIn());
    // A form that opened no login window learns of the sign-on at its next fill.
    QVERIFY(frame->isVisible());
    form.vroWLOMFrSetLOM(LomTestRecords::newScoLomFrRecord());
    QVERIFY(!frame->isVisible());
    QVERIFY(!child<QLineEdit>(form, "leLOMFR1_1_1")->isReadOnly());
    // Signing in unlocks the catalog field only; the entry of this record stays read-only.
    QVERIFY(child<QLineEdit>(form, "leLOMFR1_1_2")->isReadOnly());
}

void TestVireloWidgetLOMFrV1::oneLoginWindowPerForm()
{
    // The inner block ends the form's life before the last count, which shows that its login
    // window goes with it.
    const int before = loginWindows();
    {
        VireloWidgetLOMFrV1 form;
        form.show();
        form.vroWLOMFrSetLOM(LomTestRecords::newScoLomFrRecord());
        auto *button = child<QPushButton>(form, "btnAuthenticate");
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(loginWindows(), before + 1);
        // The window relays the sign-on it sees: the gate opens without a new fill.
        QVERIFY(signIn());
        // The relay may need the event loop, so this polls instead of checking once.
        QTRY_VERIFY(!child<QFrame>(form, "frAuthenticate")->isVisible());
    }
    QCOMPARE(loginWindows(), before);
}

VIRELO_TEST_MAIN(TestVireloWidgetLOMFrV1)

#include "tst_virelowidgetlomfrv1.moc"
