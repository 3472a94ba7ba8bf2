/*
 * Drives the metadata form through its child widgets and checks what reaches the record. A test
 * hands a record to vroWScoLOMSetLOM, which fills the rows, and acts on or reads children found
 * mostly by object name. Many then let vroWScoLOMStoreLOM write the rows back into the same record
 * and read it through its getters. The sign-in lies outside the form: a test calls signIn() for
 * the parts that need it, and cleanup() ends the session. The boxes show French labels, while the
 * record keeps codes such as fre or eng.
 */
#include <QtTest>

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "localplatform.h"
#include "lomtestrecords.h"
#include "testsupport.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "vireloscolomfrv1/vireloscolomfrv1.h"
#include "virelossologinv1/virelossologinv1.h"
#include "virelovcardcombobox/virelovcardcombobox.h"
#include "virelowidgetcontribution/virelowidgetcontribution.h"
#include "virelowidgetscolomfrv1/virelowidgetscolomfrv1.h"

namespace {
// The combo boxes of glLangues after the designer's, in grid order.
QList<QComboBox *> addedLanguageBoxes(QWidget &form)
{
    // An empty object name tells the boxes added at run time from the designer's. Contributor
    // boxes, and boxes placed directly in a contribution row, are dropped as well. Another kind of
    // unnamed box in the form would shift the indexes that rowsAddedAtRunTimeAreStored() uses.
    QList<QComboBox *> boxes;
    for (QComboBox *box : form.findChildren<QComboBox *>()) {
        if (box->objectName().isEmpty() && !qobject_cast<VireloVCardComboBox *>(box)
            && !box->parentWidget()->inherits("VireloWidgetContribution"))
            boxes << box;
    }
    return boxes;
}
}

// The ScoLOMFR form: languages, descriptions, contributions and locations from a record and
// back, the rows its "+" buttons add, and its sign-in gate.
class TestVireloWidgetSCOLOMFrV1 : public QObject, public LomTestRecords::FormFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void storingUnchangedGivesTheSameRecord();
    void rowsAddedAtRunTimeAreStored();
    void unknownLanguageShowsTheEmptyCode();
    void firstDescriptionWaitsForALanguage();
    void descriptionInAnUnknownLanguageIsNotShown();
    void descriptionWithoutLanguageIsKept();
    void plusAddsAContributionAboveTheButton();
    void signedOutGate();
    void gateFollowsTheLoginWindow();
};

void TestVireloWidgetSCOLOMFrV1::initTestCase()
{
    QVERIFY(startPlatform());
}

void TestVireloWidgetSCOLOMFrV1::cleanup()
{
    // Qt Test calls this after every test function, even a failed one. Without it a sign-in would
    // last into later tests, and signedOutGate() would find the gate open.
    signOut();
}

void TestVireloWidgetSCOLOMFrV1::storingUnchangedGivesTheSameRecord()
{
    // The signed-out pass has to come first: nothing in the loop signs out, so once signIn() has
    // run the session lasts until cleanup().
    for (const bool signedIn : { false, true }) {
        if (signedIn)
            QVERIFY(signIn());
        const auto lom = LomTestRecords::newScoLomFrRecord();
        const auto reference = LomTestRecords::newScoLomFrRecord();
        VireloWidgetSCOLOMFrV1 form;
        form.show();
        form.vroWScoLOMSetLOM(lom);
        QCOMPARE(child<QComboBox>(form, "cbScoLOMFR1_3")->currentText(), QString::fromUtf8("Français"));
        QCOMPARE(child<QLineEdit>(form, "leScoLOMFR4_3")->text(), QStringLiteral("https://example.org/modules/42"));
        QCOMPARE(child<QTextEdit>(form, "teSCOLOMFR1_4")->toPlainText(), QStringLiteral("A description"));
        form.vroWScoLOMStoreLOM();
        // The identifier entry, shown as the first location, joins the record's locations.
        reference->vroLOMaddTechnicalLocation(reference->vroLOMgetGeneralIdentifierEntry());
        QCOMPARE(LomTestRecords::differences(lom.data(), reference.data()), QStringList());
    }
}

void TestVireloWidgetSCOLOMFrV1::rowsAddedAtRunTimeAreStored()
{
    QVERIFY(signIn());
    const auto lom = LomTestRecords::newScoLomFrRecord();
    VireloWidgetSCOLOMFrV1 form;
    form.show();
    form.vroWScoLOMSetLOM(lom);

    // Of the record's two languages the first is shown in cbScoLOMFR1_3 and the second in an added
    // box. One click therefore leaves two added boxes: the old Anglais and a new one without a
    // language.
    QTest::mouseClick(child<QPushButton>(form, "pushBbtnPlusSCOLOMFR1_3utton"), Qt::LeftButton);
    const QList<QComboBox *> languages = addedLanguageBoxes(form);
    QCOMPARE(languages.size(), 2);
    QCOMPARE(languages.at(0)->currentText(), QStringLiteral("Anglais"));
    QCOMPARE(languages.at(1)->currentText(), QString::fromUtf8("Non renseignée"));
    languages.at(1)->setCurrentText(QStringLiteral("Occitan"));

    QTest::mouseClick(child<QPushButton>(form, "btnPlusScoLOMFR4_3"), Qt::LeftButton);
    auto *grid = child<QGridLayout>(form, "glLocalisation");
    auto *location = qobject_cast<QLineEdit *>(grid->itemAtPosition(2, 1)->widget());
    QVERIFY(location && !location->isReadOnly());
    location->setText(QString::fromUtf8("https://example.org/élève/lieu"));

    // Row numbers count the designer's row as 1. The record's three descriptions fill rows 1 to 3,
    // English first and then the two French ones, so the new row is number 4.
    QTest::mouseClick(child<QPushButton>(form, "btnPlusSCOLOMFR1_4"), Qt::LeftButton);
    auto *text = child<QTextEdit>(form, "QTextEditDescription4");
    auto *language = child<QComboBox>(form, "QComboBoxDescription4");
    QVERIFY(text && language);
    language->setCurrentText(QStringLiteral("Italien"));
    text->setPlainText(QString::fromUtf8("Prima riga\nseconda è più lunga"));
    // Row 2 holds the first French text. Changing it checks that an edited row and an untouched
    // one in the same language are both stored, in order.
    text = child<QTextEdit>(form, "QTextEditDescription2");
    text->setPlainText(text->toPlainText() + QString::fromUtf8("\net œuvre"));

    form.vroWScoLOMStoreLOM();
    // Order counts in this comparison: the language added last is expected right after the first
    // one, so oci precedes eng although its box followed Anglais in the list above.
    QCOMPARE(lom->vroLOMgetGeneralLanguages(), QStringList({ "fre", "oci", "eng" }));
    QVERIFY(lom->vroLOMgetTechnicalLocations().contains(QString::fromUtf8("https://example.org/élève/lieu")));
    QCOMPARE(lom->vroLOMgetGeneralDescription("ita"), QStringList { QString::fromUtf8("Prima riga\nseconda è più lunga") });
    QCOMPARE(lom->vroLOMgetGeneralDescription("fre"),
             QStringList({ QString::fromUtf8("Première description\net œuvre"), QStringLiteral("Seconde description") }));
    QCOMPARE(lom->vroLOMgetGeneralDescription("eng"), QStringList { "A description" });
}

void TestVireloWidgetSCOLOMFrV1::unknownLanguageShowsTheEmptyCode()
{
    const auto lom = LomTestRecords::newScoLomFrRecord(false);
    lom->vroLOMsetGeneralLanguages(QStringList { "xyz" });
    VireloWidgetSCOLOMFrV1 form;
    form.vroWScoLOMSetLOM(lom);
    QCOMPARE(child<QComboBox>(form, "cbScoLOMFR1_3")->currentText(), QString::fromUtf8("Non renseignée"));
    form.vroWScoLOMStoreLOM();
    // The store writes what the box shows, so xyz is replaced. The result is a list with one empty
    // code, not an empty list.
    QCOMPARE(lom->vroLOMgetGeneralLanguages(), QStringList { QString("") });
}

void TestVireloWidgetSCOLOMFrV1::firstDescriptionWaitsForALanguage()
{
    const auto lom = LomTestRecords::newScoLomFrRecord();
    VireloWidgetSCOLOMFrV1 form;
    form.vroWScoLOMSetLOM(lom);
    // In this signed-out form the loaded language alone does not open the editor; a change of
    // language does. Hence Espagnol: selecting Anglais again would leave the index as it is. Index
    // 0 closes the editor again.
    auto *text = child<QTextEdit>(form, "teSCOLOMFR1_4");
    auto *language = child<QComboBox>(form, "cbSCOLOMFR1_4Langs");
    QCOMPARE(language->currentText(), QStringLiteral("Anglais"));
    QVERIFY(!text->isEnabled());
    language->setCurrentText(QStringLiteral("Espagnol"));
    QVERIFY(text->isEnabled());
    language->setCurrentIndex(0);
    QVERIFY(!text->isEnabled());
}

void TestVireloWidgetSCOLOMFrV1::descriptionInAnUnknownLanguageIsNotShown()
{
    VireloWidgetSCOLOMFrV1 form;
    form.vroWScoLOMSetLOM(LomTestRecords::newScoLomFrRecord(false));
    // The fill used the first row for "no description": a code the vocabulary lacks adds an
    // empty row.
    form.addDescription(QStringLiteral("xyz"), QStringLiteral("texte"));
    // The row is added, but the text is dropped along with the code: an empty editor, the box at
    // index 0, and the first row still blank.
    auto *text = child<QTextEdit>(form, "QTextEditDescription2");
    QVERIFY(text);
    QCOMPARE(text->toPlainText(), QString());
    QCOMPARE(child<QComboBox>(form, "QComboBoxDescription2")->currentIndex(), 0);
    QCOMPARE(child<QTextEdit>(form, "teSCOLOMFR1_4")->toPlainText(), QString());
}

// A description under the empty code ("Non renseignée", what the editor writes when the
// teacher chose no language) comes through the form's store and the record's own XML.
void TestVireloWidgetSCOLOMFrV1::descriptionWithoutLanguageIsKept()
{
    const auto lom = LomTestRecords::newScoLomFrRecord();
    // The first call sets the text under the empty code. The second passes the label instead and
    // must append to the same list, since both stand for one language entry.
    QVERIFY(lom->vroLOMsetGeneralDescription(QStringLiteral(""), QString::fromUtf8("Une fable sans langue")));
    QVERIFY(lom->vroLOMaddGeneralDescription(QString::fromUtf8("Non renseignée"), QStringLiteral("Seconde")));
    const QStringList expected { QString::fromUtf8("Une fable sans langue"), QStringLiteral("Seconde") };
    QCOMPARE(lom->vroLOMgetGeneralDescription(QStringLiteral("")), expected);

    VireloWidgetSCOLOMFrV1 form;
    form.vroWScoLOMSetLOM(lom);
    form.vroWScoLOMStoreLOM();
    QCOMPARE(lom->vroLOMgetGeneralDescription(QStringLiteral("")), expected);
    QCOMPARE(lom->vroLOMgetGeneralDescription("fre"),
             QStringList({ QString::fromUtf8("Première description"), QStringLiteral("Seconde description") }));
    QCOMPARE(lom->vroLOMgetGeneralDescription("eng"), QStringList { "A description" });

    // The written record says so for any reader: the string's language is empty.
    const QByteArray xml = lom->vroLOMexportAsXML();
    // ElementTree puts the namespace before a tag's name, hence endswith. A missing attribute
    // would give None, so comparing with '' counts a language that is written but empty. Only the
    // first text contains 'sans langue', which makes the count 1, and end='' keeps a newline out
    // of the compared output.
    const TestSupport::Run run = TestSupport::python(
        "import sys, xml.etree.ElementTree as ET\n"
        "root = ET.fromstring(sys.argv[1].encode('utf-8'))\n"
        "found = [s.text for s in root.iter() if s.tag.endswith('string') and s.get('language') == ''\n"
        "         and s.text and 'sans langue' in s.text]\n"
        "print(len(found), end='')\n",
        { QString::fromUtf8(xml) });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(run.out, QByteArray("1"));
    // This record starts without the sample descriptions, so the texts compared below come from
    // the XML.
    const auto reread = LomTestRecords::newScoLomFrRecord(false);
    reread->vroLOMimportXML(xml);
    QCOMPARE(reread->vroLOMgetGeneralDescription(QStringLiteral("")), expected);
    QVERIFY(reread->vroLOMgetGeneralDescriptionLanguages().contains(QStringLiteral("")));
    // A second store from the re-read record keeps them too.
    VireloWidgetSCOLOMFrV1 again;
    again.vroWScoLOMSetLOM(reread);
    again.vroWScoLOMStoreLOM();
    QCOMPARE(reread->vroLOMgetGeneralDescription(QStringLiteral("")), expected);
}

void TestVireloWidgetSCOLOMFrV1::plusAddsAContributionAboveTheButton()
{
    const auto lom = LomTestRecords::newScoLomFrRecord(false);
    VireloWidgetSCOLOMFrV1 form;
    form.show();
    form.vroWScoLOMSetLOM(lom);
    QTest::mouseClick(child<QPushButton>(form, "btnPlus2_3"), Qt::LeftButton);
    auto *row = child<VireloWidgetContribution>(form, "WidgetContrib2");
    QVERIFY(row && row->isVisible());
    auto *column = child<QVBoxLayout>(form, "vlContributions");
    // The button must stay last in the column with the new row just before it; a row simply
    // appended would land below the button.
    QCOMPARE(column->itemAt(column->count() - 1)->widget(), child<QPushButton>(form, "btnPlus2_3"));
    QCOMPARE(column->itemAt(column->count() - 2)->widget(), row);
    QCOMPARE(row->findChild<QComboBox *>("cbRole")->currentIndex(), 0);
    QCOMPARE(row->findChild<QDateEdit *>("deDate")->date(), QDate::currentDate());
    auto *entity = row->findChild<VireloVCardComboBox *>("cbEntite");
    QCOMPARE(entity->count(), 0);

    // A contributor the box's search found is stored with the row's role and date.
    vCard card;
    card.addLine(vCardLine(QStringLiteral("FN"), QString::fromUtf8("Hélène Lefèvre"), QList<vCardLineParam>()));
    entity->vroAddVCard(card);
    entity->setEditText(QString::fromUtf8("Hélène Lefèvre"));
    // The box lists labels while the record is queried by key, so the vocabulary turns author into
    // the label to select. The date is a past one: had the row's default of today been stored
    // instead, the lookup below would miss the card.
    row->findChild<QComboBox *>("cbRole")->setCurrentText(lom->vroLOMgetContributeRoleVocabulary().value("author"));
    row->findChild<QDateEdit *>("deDate")->setDate(QDate(2021, 9, 2));
    form.vroWScoLOMStoreLOM();
    QCOMPARE(lom->vroLOMgetLifeCycleContributionEntities("author", QDate(2021, 9, 2)), QList<vCard> { card });
}

void TestVireloWidgetSCOLOMFrV1::signedOutGate()
{
    const auto lom = LomTestRecords::newScoLomFrRecord();
    VireloWidgetSCOLOMFrV1 form;
    form.show();
    form.vroWScoLOMSetLOM(lom);
    // Signed out, languages and locations are closed, while descriptions and contributions can
    // still be added. The form must be shown first: in an unshown window no button is visible, and
    // the checks for hidden ones would prove nothing.
    QVERIFY(!child<QPushButton>(form, "pushBbtnPlusSCOLOMFR1_3utton")->isVisible());
    QVERIFY(!child<QPushButton>(form, "btnPlusScoLOMFR4_3")->isVisible());
    QVERIFY(!child<QComboBox>(form, "cbScoLOMFR1_3")->isEnabled());
    QVERIFY(child<QTextEdit>(form, "teSCOLOMFR1_4")->isReadOnly());
    QVERIFY(child<QLineEdit>(form, "leScoLOMFR4_3")->isReadOnly());
    QVERIFY(child<QFrame>(form, "frAuthenticate")->isVisible());
    // The description rows are locked differently: the first has a read-only text and a usable
    // language box, an added one has a locked language box and an editable text.
    QVERIFY(!child<QComboBox>(form, "QComboBoxDescription2")->isEnabled());
    QVERIFY(child<QTextEdit>(form, "QTextEditDescription2")->isEnabled());
    QVERIFY(!child<QTextEdit>(form, "QTextEditDescription2")->isReadOnly());
    QVERIFY(child<QComboBox>(form, "cbSCOLOMFR1_4Langs")->isEnabled());
    QVERIFY(child<QPushButton>(form, "btnPlusSCOLOMFR1_4")->isVisible());
    QVERIFY(child<QPushButton>(form, "btnPlus2_3")->isVisible());
    // Added locations are unnamed line edits. An editable combo box also owns an unnamed line edit
    // for its typed text, so edits whose parent is a combo box are passed over.
    for (QLineEdit *edit : form.findChildren<QLineEdit *>()) {
        if (edit->objectName().isEmpty() && edit->parentWidget() && !edit->parentWidget()->inherits("QComboBox"))
            QVERIFY(edit->isReadOnly());
    }
}

void TestVireloWidgetSCOLOMFrV1::gateFollowsTheLoginWindow()
{
    int windows = 0;
    {
        // The inner block destroys the form before the second count, which checks that no login
        // window outlives it.
        VireloWidgetSCOLOMFrV1 form;
        form.show();
        form.vroWScoLOMSetLOM(LomTestRecords::newScoLomFrRecord());
        auto *button = child<QPushButton>(form, "btnAuthenticate");
        // The second click must not open another window. The count covers the top-level widgets of
        // the whole process, so a login window left by another test would spoil it.
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        for (QWidget *w : QApplication::topLevelWidgets())
            windows += qobject_cast<VireloSSOLoginV1 *>(w) ? 1 : 0;
        QCOMPARE(windows, 1);
        QVERIFY(signIn());
        // The form may react to the sign-in only after signIn() has returned, so this check is
        // repeated while events are processed. The two checks after it are made once, relying on
        // the gate having opened.
        QTRY_VERIFY(!child<QFrame>(form, "frAuthenticate")->isVisible());
        QVERIFY(child<QComboBox>(form, "cbScoLOMFR1_3")->isEnabled());
        QVERIFY(child<QPushButton>(form, "btnPlusScoLOMFR4_3")->isVisible());
    }
    windows = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        windows += qobject_cast<VireloSSOLoginV1 *>(w) ? 1 : 0;
    QCOMPARE(windows, 0);
}

// The class with Q_OBJECT is declared in this .cpp and not in a header, so its generated .moc has
// to be included here, after the class.
VIRELO_TEST_MAIN(TestVireloWidgetSCOLOMFrV1)

#include "tst_virelowidgetscolomfrv1.moc"
