/*
 * Checks that loading a record into the wizard's form and writing it back neither loses, adds nor
 * alters metadata, and what the form shows where the record has gaps. A test hands over a record
 * with vroSetLOM, or a module that has one with vroSetFile. The widgets then show the values, and
 * slotUpdateLomFromInterface puts the state of the form into that same record. Snapshots rebuilt
 * from exported XML serve as the reference, and an empty list from LomTestRecords::differences
 * means that two records agree.
 */
#include <QtTest>

#include "lomtestrecords.h"
#include "testsupport.h"
#include "virelofilev1/virelofilev1.h"
#include "virelomediathequepushv1/virelomediathequepushv1.h"
#include "vireloscolomfrv1/vireloscolomfrv1.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTextEdit>

namespace {

QStringList texts(QListWidget *list)
{
    QStringList out;
    for (int row = 0; row < list->count(); ++row)
        out << list->item(row)->text();
    return out;
}

// The deleter is deleteLater, so dropping the last reference leaves the destruction to the event
// loop instead of running it in the middle of a call.
QSharedPointer<VireloSCOLOMFrV1> newRecord()
{
    return QSharedPointer<VireloSCOLOMFrV1>(new VireloSCOLOMFrV1(), &QObject::deleteLater);
}

// A record filled in every category, with a value in each list the form shows, so that
// none of the form's defaults applies.
QSharedPointer<VireloSCOLOMFrV1> fullRecord()
{
    QSharedPointer<VireloSCOLOMFrV1> r = newRecord();
    LomTestRecords::fillLom(r.data());
    // firstKey and lastKey give a valid code without tying the test to one term; they require a
    // vocabulary that is not empty.
    r->vroSCOLOMFraddGeneralResourceType(r->vroSCOLOMFrgetGeneralResourceTypeVocabulary().firstKey());
    r->vroSCOLOMFraddEducationalPlace(r->vroSCOLOMFrgetPlaceVocabulary().lastKey());
    r->vroSCOLOMFraddEducationalTool(r->vroSCOLOMFrgetToolVocabulary().firstKey());
    r->vroSCOLOMFraddEducationalMethod(r->vroSCOLOMFrgetEducationalMethodVocabulary().firstKey());
    r->vroLOMFraddEducationalActivity(r->vroSCOLOMFrgetActivityVocabulary().firstKey());
    // What the wizard always states of a published module.
    r->vroLOMsetRightsCost("no");
    r->vroLOMsetRightsCopyrightAndOtherRestrictions("yes");
    return r;
}

// Returns a separate object rebuilt from the XML. Copying only the pointer would compare the
// record with itself, and no change would ever show.
QSharedPointer<VireloSCOLOMFrV1> copyOf(VireloSCOLOMFrV1 *record)
{
    QSharedPointer<VireloSCOLOMFrV1> copy = newRecord();
    copy->vroLOMimportXML(record->vroLOMexportAsXML());
    return copy;
}

} // namespace

// The publishing wizard's transfer between its pages and a module's metadata record.
class TestVireloMediathequePushV1Record : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recordWritesBackUnchanged();
    void moduleRecordIsShared();
    void emptyRecordShowsDefaults();
    void descriptionHints_data();
    void descriptionHints();
    void storedValuesShownByLabel();
    void licence_data();
    void licence();
    void editedFormIsWritten();
    void serviceByName_data();
    void serviceByName();

private:
    // Looks a widget up by type and object name. A wrong name ends the run with a message that
    // gives it, where a null pointer would crash at the caller; QVERIFY is no help here because it
    // returns without a value.
    template <typename T>
    T *w(const char *name) const
    {
        T *widget = m_wizard->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    QScopedPointer<QWidget> m_host;
    VireloMediathequePushV1 *m_wizard = nullptr;
};

void TestVireloMediathequePushV1Record::init()
{
    m_host.reset(new QWidget());
    m_wizard = new VireloMediathequePushV1(m_host.data(), QStringLiteral("mediatheque"));
}

void TestVireloMediathequePushV1Record::cleanup()
{
    m_host.reset();
    m_wizard = nullptr;
}

void TestVireloMediathequePushV1Record::recordWritesBackUnchanged()
{
    QSharedPointer<VireloSCOLOMFrV1> record = fullRecord();
    QSharedPointer<VireloSCOLOMFrV1> before = copyOf(record.data());
    // The copy must equal its source before the wizard touches the record; otherwise a loss in the
    // XML round trip would look like a fault of the form.
    QVERIFY(LomTestRecords::differences(before.data(), record.data()).isEmpty());
    m_wizard->vroSetLOM(record);
    QCOMPARE(w<QLineEdit>("leLOMFR1_2")->text(), QStringLiteral("Le loup & l'agneau <conte>"));
    QCOMPARE(w<QTextEdit>("teSCOLOMFR1_4")->toPlainText(), QString::fromUtf8("Première description"));
    QCOMPARE(texts(w<QListWidget>("VireloMediathequePushlwMotsCles")), (QStringList { "fable", "loup" }));
    QCOMPARE(w<QListWidget>("lwScoLOMFR2_3")->count(), 5);
    // The second pass catches values that a write appends to the record instead of replacing.
    for (int pass = 0; pass < 2; ++pass) {
        m_wizard->slotUpdateLomFromInterface();
        const QStringList diff = LomTestRecords::differences(before.data(), record.data());
        QVERIFY2(diff.isEmpty(), qPrintable(diff.join('\n')));
    }
    // Passing through the classification page without a change keeps every taxon.
    auto *stack = w<QStackedWidget>("stackedWidgetVireloMediathequePush");
    // Index 2 loads the taxons into the page and going on to index 3 writes them back, the forward
    // way out of the page.
    stack->setCurrentIndex(2);
    stack->setCurrentIndex(3);
    const QStringList diff = LomTestRecords::differences(before.data(), record.data());
    QVERIFY2(diff.isEmpty(), qPrintable(diff.join('\n')));
}

// The edited title is read back through the module without any step that returns the record, which
// shows that the wizard works on the module's own object.
void TestVireloMediathequePushV1Record::moduleRecordIsShared()
{
    QSharedPointer<VireloFileV1> module(new VireloFileV1(), &QObject::deleteLater);
    module->vroFileGetLOM()->vroLOMsetGeneralTitle("fre", QString::fromUtf8("Le chêne"));
    m_wizard->vroSetFile(module);
    QCOMPARE(w<QLineEdit>("leLOMFR1_2")->text(), QString::fromUtf8("Le chêne"));
    // The blanks at both ends are there to be trimmed: the record must receive "Le chêne et le
    // roseau".
    w<QLineEdit>("leLOMFR1_2")->setText(QString::fromUtf8("  Le chêne et le roseau "));
    m_wizard->slotUpdateLomFromInterface();
    QCOMPARE(module->vroFileGetLOM()->vroLOMgetGeneralTitle("fre"), QString::fromUtf8("Le chêne et le roseau"));
}

void TestVireloMediathequePushV1Record::emptyRecordShowsDefaults()
{
    QSharedPointer<VireloSCOLOMFrV1> record = newRecord();
    m_wizard->vroSetLOM(record);
    // Handing over the record is enough to store the default language in it, before any write from
    // the form. The other defaults below are read from the widgets.
    QCOMPARE(record->vroLOMgetGeneralLanguages(), QStringList { "fre" });
    QCOMPARE(w<QComboBox>("cbLOMLang")->currentText(), record->vroLOMgetLanguageVocabulary().value("fre"));
    QCOMPARE(texts(w<QListWidget>("lwLOM1_10")),
             QStringList { record->vroSCOLOMFrgetGeneralResourceTypeVocabulary().value(QString::fromUtf8("collection de données")) });
    QCOMPARE(texts(w<QListWidget>("lwLOM5_2")), QStringList { record->vroLOMgetLearningResourceTypeVocabulary().value("exercise") });
    // One list shows two vocabularies, the LOM context first and the LOMFR context after it.
    QCOMPARE(texts(w<QListWidget>("lwLOM5_6")), (QStringList { record->vroLOMgetContextVocabulary().value("school"),
                                                             record->vroLOMFrgetContextVocabulary().value("enseignement primaire") }));
    QCOMPARE(w<QListWidget>("lwLOM5_14")->count(), 3);
    QVERIFY(texts(w<QListWidget>("lwLOM5_14")).contains(record->vroSCOLOMFrgetPlaceVocabulary().value(QString::fromUtf8("en salle multimédia"))));
    QCOMPARE(w<QListWidget>("lwLOM5_16")->count(), 3);
    QVERIFY(texts(w<QListWidget>("lwLOM5_16")).contains(record->vroSCOLOMFrgetToolVocabulary().value(QString::fromUtf8("vidéoprojecteur"))));
    // For these two lists the form proposes nothing, so a teacher who leaves them alone publishes
    // no value there.
    QCOMPARE(w<QListWidget>("lwLOM5_12")->count(), 0);
    QCOMPARE(w<QListWidget>("lwLOM5_15")->count(), 0);
    QCOMPARE(w<QComboBox>("cbLOM6Licence")->currentText(), QStringLiteral("cc-by-sa"));
}

void TestVireloMediathequePushV1Record::descriptionHints_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // A null string stands for a record with no description at all, while the three blanks of the
    // next row are stored as one. The two cases get different hints.
    QTest::newRow("none") << QString() << QString::fromUtf8("Écrivez ici une description rapide de la ressource ...");
    QTest::newRow("blank") << "   " << QString::fromUtf8("Écrivez ici le titre de la ressource");
}

void TestVireloMediathequePushV1Record::descriptionHints()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QSharedPointer<VireloSCOLOMFrV1> record = newRecord();
    if (!stored.isNull())
        record->vroLOMaddGeneralDescription("fre", stored);
    const QStringList languagesBefore = record->vroLOMgetGeneralDescriptionLanguages();
    m_wizard->vroSetLOM(record);
    QCOMPARE(w<QTextEdit>("teSCOLOMFR1_4")->toPlainText(), shown);
    // The hint is never published as the module's description.
    m_wizard->slotUpdateLomFromInterface();
    // The languages must not change either: an added language with an empty text would still be a
    // new entry in the record.
    QCOMPARE(record->vroLOMgetGeneralDescriptionLanguages(), languagesBefore);
    // The first 12 characters are "Écrivez ici " with the final blank. Both hints begin with them,
    // so this finds either one in the XML.
    QVERIFY(!record->vroLOMexportAsXML().contains(shown.left(12).toUtf8()));
}

// One stored place is enough to suppress the three default places. The list and the combo box show
// its label from the vocabulary, not the stored code.
void TestVireloMediathequePushV1Record::storedValuesShownByLabel()
{
    QSharedPointer<VireloSCOLOMFrV1> record = newRecord();
    QVERIFY(record->vroSCOLOMFraddEducationalPlace(QStringLiteral("en salle de classe")));
    record->vroLOMaddGeneralDescription("fre", "x");
    m_wizard->vroSetLOM(record);
    QCOMPARE(texts(w<QListWidget>("lwLOM5_14")),
             QStringList { record->vroSCOLOMFrgetPlaceVocabulary().value("en salle de classe") });
    QCOMPARE(w<QComboBox>("cbLOM5_14")->currentText(), record->vroSCOLOMFrgetPlaceVocabulary().value("en salle de classe"));
}

void TestVireloMediathequePushV1Record::licence_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("cc0") << "cc0" << "cc0";
    // An empty value falls back to the default licence. "CC0" in the next row differs from "cc0"
    // by case and matches no entry, so the combo box stays blank rather than show a licence the
    // record does not state.
    QTest::newRow("empty") << "" << "cc-by-sa";
    QTest::newRow("other case") << "CC0" << "";
}

void TestVireloMediathequePushV1Record::licence()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QSharedPointer<VireloSCOLOMFrV1> record = newRecord();
    record->vroLOMsetRightsDescription("fre", stored);
    m_wizard->vroSetLOM(record);
    QCOMPARE(w<QComboBox>("cbLOM6Licence")->currentText(), shown);
}

void TestVireloMediathequePushV1Record::editedFormIsWritten()
{
    QSharedPointer<VireloSCOLOMFrV1> record = newRecord();
    m_wizard->vroSetLOM(record);
    w<QTextEdit>("teSCOLOMFR1_4")->setPlainText(QString::fromUtf8("Une fable à raconter"));
    w<QTextEdit>("teLOM5_10")->setPlainText(QString::fromUtf8("En classe entière"));
    w<QListWidget>("VireloMediathequePushlwMotsCles")->addItem(QString::fromUtf8("forêt"));
    w<QComboBox>("cbLOM6Licence")->setCurrentText("cc-by");
    m_wizard->slotUpdateLomFromInterface();
    QCOMPARE(record->vroLOMgetGeneralDescription("fre"), QStringList { QString::fromUtf8("Une fable à raconter") });
    QCOMPARE(record->vroLOMgetEducationalDescription("fre"), QStringList { QString::fromUtf8("En classe entière") });
    QCOMPARE(record->vroLOMgetGeneralKeywords("fre"), QStringList { QString::fromUtf8("forêt") });
    QCOMPARE(record->vroLOMgetRightsDescription("fre"), QStringLiteral("cc-by"));
    // Defaults that nobody touched are written as well: the form proposed these three tools
    // itself. The hint in an untouched description field is the exception to this.
    QCOMPARE(record->vroSCOLOMFrgetEducationalTools().size(), 3);
    // The record receives the code with its vocabulary prefix, not the label shown on screen.
    QCOMPARE(record->vroLOMgetEducationalLearningResourceTypes(), QStringList { "LOMv1.0;exercise" });
    // Written twice, the same record.
    QSharedPointer<VireloSCOLOMFrV1> once = copyOf(record.data());
    m_wizard->slotUpdateLomFromInterface();
    QVERIFY(LomTestRecords::differences(once.data(), record.data()).isEmpty());
}

void TestVireloMediathequePushV1Record::serviceByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("service");
    QTest::addColumn<int>("page");
    // The data service goes straight to page 3, where the upload happens, and does without the
    // navigation frame. The other two rows expect page 0 and a visible frame.
    QTest::newRow("data") << "data" << int(vroData) << 3;
    QTest::newRow("fichiers") << "fichiers" << int(vroFichiers) << 0;
    // Names are compared with their case, so "Data" is not taken for "data" and the wizard is on
    // the media library service.
    QTest::newRow("Data is no service name") << "Data" << int(vroMediatheque) << 0;
}

void TestVireloMediathequePushV1Record::serviceByName()
{
    QFETCH(QString, name);
    QFETCH(int, service);
    QFETCH(int, page);
    // isVisible() is true only when every ancestor is shown too, so the host has to be on screen
    // before the frame is checked.
    m_host->show();
    m_wizard->vroSetServiceDistantByName(name);
    QCOMPARE(int(m_wizard->vroGetServiceDistant()), service);
    // The property is looked up by its string name at run time, so a renamed property would show
    // up here and not at compile time.
    QCOMPARE(int(m_wizard->property("serviceDistant").value<enumMediathequeOrData>()), service);
    QCOMPARE(w<QStackedWidget>("stackedWidgetVireloMediathequePush")->currentIndex(), page);
    QCOMPARE(w<QFrame>("frmVireloMediathequePushPrecedentSuivant")->isVisible(), service != vroData);
    m_host->hide();
}

VIRELO_TEST_MAIN(TestVireloMediathequePushV1Record)

#include "tst_virelomediathequepushv1record.moc"
