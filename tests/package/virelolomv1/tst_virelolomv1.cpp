/*
 * Checks the base metadata record, VireloLOMV1, from a fresh object through its setters and
 * getters to its XML export and import, including documents it has to refuse. Texts are filed by
 * language code and vocabulary values as "source;key"; setters that return a bool say whether the
 * value was accepted, which is not always the same as whether anything changed. Round trips
 * compare two records, while the form of the XML is put to Python's parser. State outside the
 * records is the DOM policy set in initTestCase and a QSettings key that bounds the attributes per
 * element, which its test removes again.
 */
#include <QtTest>
#include <QSettings>
#include <QDomImplementation>

#include "lomtestrecords.h"
#include "testsupport.h"
#include "virelolomv1/virelolomv1.h"

// A slot whose name ends in _data fills the table for the slot of the same name without the
// ending, which Qt Test then runs once for each row. The two names have to be changed together.
class TestVireloLOMV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void freshRecord();
    void freshRecordExport();
    void languagesAndLangstrings();
    void vocabularyValues();
    void listsAndLocations();
    void contributions();
    void classifications();
    void indexedClassifications();
    void roundTripEveryCategory();
    void exportForm();
    void importRules();
    void importFromAnotherProgram();
    void importClearsEarlierRecord();
    void badDocuments_data();
    void badDocuments();
    void attributesPerElementBound_data();
    void attributesPerElementBound();
    void manyContributionsImported();
    void foldedContributorCardImported();
    void invalidCharactersDropped();
    void importFromFile();
};

// Takes a bare file name from this test's own data folder. The result serves both for QFile and
// for vroLOMimportFromFile.
static QString dataPath(const QString &name)
{
    return TestSupport::sourcePath(QStringLiteral("tests/data/virelolomv1/") + name);
}

static QByteArray wrap(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lom:lom xmlns:lom=\"http://ltsc.ieee.org/xsd/LOM\">" + body
        + "</lom:lom>";
}

void TestVireloLOMV1::initTestCase()
{
    // The application object sets this once for the whole process; set here too so that the
    // tests do not depend on it.
    QDomImplementation::setInvalidDataPolicy(QDomImplementation::DropInvalidChars);
}

// Pins what a record holds before any setter is called, which other tests build on.
void TestVireloLOMV1::freshRecord()
{
    VireloLOMV1 r;
    QCOMPARE(r.vroLOMgetGeneralIdentifierCatalog(), QString("URI"));
    QVERIFY(r.vroLOMgetGeneralIdentifierEntry().isEmpty());
    // A new record has a valid learning time of midnight, not a null QTime. A null time has
    // another meaning: a length that does not fit in a day, as vocabularyValues shows. The
    // annotation date, in contrast, starts invalid.
    QCOMPARE(r.vroLOMgetEducationalTypicalLearningTime(), QTime(0, 0, 0, 0));
    QVERIFY(r.vroLOMgetEducationalTypicalLearningTime().isValid());
    QVERIFY(!r.vroLOMgetAnnotationDate().isValid());
    // The key is spelled "unvailable", and the usual spelling is not in the table. The status
    // setter follows the same key.
    QVERIFY(r.vroLOMgetStatusVocabulary().contains("unvailable"));
    QVERIFY(!r.vroLOMgetStatusVocabulary().contains("unavailable"));
    // The empty key carries the label for a value not given. The label of the language table has
    // another ending, "Non renseignée", so the two cannot stand in for each other.
    QCOMPARE(r.vroLOMgetCostVocabulary().value(""), QString::fromUtf8("Non renseigné"));
    QCOMPARE(r.vroLOMgetCopyrightVocabulary().value(""), QString::fromUtf8("Non renseigné"));
    QCOMPARE(r.vroLOMgetLanguageVocabulary().value(""), QString::fromUtf8("Non renseignée"));
    QCOMPARE(r.vroLOMgetLanguageVocabulary().size(), 9);
    QCOMPARE(r.vroLOMgetContributeRoleVocabulary().size(), 15);
    QCOMPARE(r.vroLOMgetContributeRoleVocabulary().value("author"), QString("auteur"));
    QCOMPARE(r.vroLOMgetIntendedEndUserRoleVocabulary().value("author"), QString("auteur"));
    QCOMPARE(r.vroLOMgetLearningResourceTypeVocabulary().size(), 15);
    QCOMPARE(r.vroLOMgetRelationKindVocabulary().size(), 12);
    QCOMPARE(r.vroLOMgetClassificationPurposeVocabulary().size(), 9);
    QCOMPARE(r.vroLOMgetGeneralLanguages(), QStringList() << "fre");
    // Read a second time because supplying the default "fre" must not add it to the list again.
    QCOMPARE(r.vroLOMgetGeneralLanguages(), QStringList() << "fre");
    // The list of people starts with one placeholder card. This is why later tests count one more
    // than the people they added.
    QCOMPARE(r.vroLOMgetAllContributorEntities().size(), 1);
    QCOMPARE(r.vroLOMgetAllContributorEntities().first().formattedName(), QString::fromUtf8("Non renseigné"));
}

// A record with no identifier entry can be exported, and it writes two categories, general and
// technical.
void TestVireloLOMV1::freshRecordExport()
{
    VireloLOMV1 r;
    const QByteArray xml = r.vroLOMexportAsXML();
    QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QCOMPARE(LomTestRecords::pythonRootAndNamespaces(xml),
             QString("{http://ltsc.ieee.org/xsd/LOM}lom|lom=http://ltsc.ieee.org/xsd/LOM "
                     "xsi=http://www.w3.org/2001/XMLSchema-instance"));
    const TestSupport::Run run = TestSupport::python(
        "import sys, xml.etree.ElementTree as ET\n"
        "root = ET.fromstring(sys.stdin.buffer.read()) if False else ET.fromstring(sys.argv[1].encode())\n"
        "n = '{http://ltsc.ieee.org/xsd/LOM}'\n"
        "print([c.tag.replace(n, '') for c in root], root.find(n+'general/'+n+'identifier/'+n+'catalog').text,\n"
        "      repr(root.find(n+'technical/'+n+'location').text),\n"
        "      root.get('{http://www.w3.org/2001/XMLSchema-instance}schemaLocation'), end='')\n",
        QStringList() << QString::fromUtf8(xml));
    QCOMPARE(run.exitCode, 0);
    // The catalog has its starting value "URI". The location element is written without text,
    // which ElementTree gives as None. The schemaLocation attribute holds a pair, the namespace
    // and then the place of its schema.
    QCOMPARE(QString::fromUtf8(run.out),
             QString("['general', 'technical'] URI None "
                     "http://ltsc.ieee.org/xsd/LOM http://ltsc.ieee.org/xsd/lomv1.0/lom.xsd"));
}

// A language may be given as a code or as its French label and is stored as the code. What happens
// to an unknown language, a blank text or a repeat differs from field to field, and this test
// holds those differences.
void TestVireloLOMV1::languagesAndLangstrings()
{
    VireloLOMV1 r;
    // An unknown language leaves the default in place. Setting a known one replaces it, and adding
    // then appends without repeats: "eng", then "ger" once.
    r.vroLOMsetGeneralLanguage("klingon");
    QCOMPARE(r.vroLOMgetGeneralLanguages(), QStringList() << "fre");
    r.vroLOMsetGeneralLanguage("Anglais");
    QCOMPARE(r.vroLOMgetGeneralLanguages(), QStringList() << "eng");
    r.vroLOMaddGeneralLanguage("ger");
    r.vroLOMaddGeneralLanguage("ger");
    QCOMPARE(r.vroLOMgetGeneralLanguages(), QStringList() << "eng" << "ger");

    r.vroLOMsetGeneralTitle("Anglais", "Title");
    QCOMPARE(r.vroLOMgetGeneralTitleLanguages(), QStringList() << "eng");
    QCOMPARE(r.vroLOMgetGeneralTitle("eng"), QString("Title"));
    QCOMPARE(r.vroLOMgetGeneralTitle("Anglais"), QString("Title"));
    // Reading in an unknown language gives an empty string, and setting one stores nothing and
    // reports nothing.
    QCOMPARE(r.vroLOMgetGeneralTitle("klingon"), QString());
    r.vroLOMsetGeneralTitle("klingon", "x");
    QCOMPARE(r.vroLOMgetGeneralTitleLanguages(), QStringList() << "eng");

    // The description getter answers a known language that has no text with one empty string,
    // while the keyword getter answers an unknown language with an empty list. A caller that
    // counts entries has to tell these apart.
    QCOMPARE(r.vroLOMgetGeneralDescription("fre"), QStringList() << QString());
    QCOMPARE(r.vroLOMgetGeneralKeywords("klingon"), QStringList());
    // Blank text is treated differently by the two calls: setting a description refuses three
    // spaces, adding one takes them.
    QVERIFY(!r.vroLOMsetGeneralDescription("fre", "   "));
    QVERIFY(r.vroLOMaddGeneralDescription("fre", "   "));
    QVERIFY(!r.vroLOMaddGeneralDescription("klingon", "x"));
    // The empty code ("Non renseignée") is a language of the vocabulary; a null one is none.
    QVERIFY(r.vroLOMaddGeneralDescription(QStringLiteral(""), "sans langue"));
    QVERIFY(r.vroLOMaddGeneralDescription(QString::fromUtf8("Non renseignée"), "encore"));
    QVERIFY(!r.vroLOMaddGeneralDescription(QString(), "x"));
    QCOMPARE(r.vroLOMgetGeneralDescription(QStringLiteral("")), QStringList({ "sans langue", "encore" }));
    // Coverage and keywords answer a repeat differently. The second coverage is refused; the
    // second keyword, given under the label of the same language, is accepted but not stored
    // again.
    QVERIFY(r.vroLOMaddGeneralCoverage("fre", "c"));
    QVERIFY(!r.vroLOMaddGeneralCoverage("fre", "c"));
    QVERIFY(r.vroLOMaddGeneralKeyword("fre", "k"));
    QVERIFY(r.vroLOMaddGeneralKeyword("Français", "k"));
    QCOMPARE(r.vroLOMgetGeneralKeywords("fre"), QStringList() << "k");
    // The age range "0-0" is refused as if nothing were given. The language is not checked here:
    // "xx" is accepted.
    QVERIFY(!r.vroLOMaddEducationalTypicalAgeRange("fre", "0-0"));
    QVERIFY(r.vroLOMaddEducationalTypicalAgeRange("xx", "5-7"));
    // The version refuses the empty language that a description accepts above.
    QVERIFY(!r.vroLOMsetLifeCycleVersion("", "1"));
    QVERIFY(r.vroLOMsetLifeCycleVersion("Français", "1"));
    QCOMPARE(r.vroLOMgetLifeCycleVersion("fre"), QString("1"));
    // An empty text leaves no trace of its language, so the list of languages stays empty.
    r.vroLOMsetRightsDescription("fre", "");
    QVERIFY(r.vroLOMgetRightsDescriptionLanguages().isEmpty());
    QCOMPARE(r.vroLOMgetRightsDescription("klingon"), QString());

    QMap<QString, QStringList> a, b;
    a.insert("fre", QStringList() << "x");
    b.insert("fre", QStringList() << "x");
    QVERIFY(VireloLOMV1::vroLOMlangStringsEqual(a, b));
    // A language with an empty list still counts as a difference, although it adds no text.
    b.insert("eng", QStringList());
    QVERIFY(!VireloLOMV1::vroLOMlangStringsEqual(a, b));
    QCOMPARE(VireloLOMV1::vroLOMlangStringToHash(b).value("fre"), QStringList() << "x");
}

// Single values are replaced by an accepted call and left alone by a refused one. List values are
// added once, however they were written.
void TestVireloLOMV1::vocabularyValues()
{
    VireloLOMV1 r;
    // The label "oui" is stored as its key, "yes". The empty key and its label are in the cost
    // table, yet this setter refuses both, and the earlier value stays.
    QVERIFY(r.vroLOMsetRightsCost("oui"));
    QCOMPARE(r.vroLOMgetRightsCost(), QString("LOMv1.0;yes"));
    QVERIFY(!r.vroLOMsetRightsCost(QString::fromUtf8("Non renseigné")));
    QVERIFY(!r.vroLOMsetRightsCost(""));
    QCOMPARE(r.vroLOMgetRightsCost(), QString("LOMv1.0;yes"));
    QVERIFY(r.vroLOMsetLifeCycleStatus("unvailable"));
    QVERIFY(!r.vroLOMsetLifeCycleStatus("unavailable"));
    // French words are not accepted in every field. Difficulty takes "très facile" and the
    // resource type takes "exercice", but the status refuses "brouillon", the relation kind "fait
    // partie de" and the end user role "apprenant": these want the English key.
    QVERIFY(!r.vroLOMsetLifeCycleStatus("brouillon"));
    QVERIFY(r.vroLOMsetEducationalDifficulty(QString::fromUtf8("très facile")));
    QCOMPARE(r.vroLOMgetEducationalDifficulty(), QString("LOMv1.0;very easy"));
    QVERIFY(!r.vroLOMsetRelationKind("fait partie de"));
    QVERIFY(r.vroLOMsetRelationKind("ispartof"));
    // The label and the key lead to the same entry, so both calls succeed and the list holds one
    // value.
    QVERIFY(r.vroLOMaddEducationalLearningResourceType("exercice"));
    QVERIFY(r.vroLOMaddEducationalLearningResourceType("exercise"));
    QVERIFY(!r.vroLOMaddEducationalLearningResourceType("nothing"));
    QCOMPARE(r.vroLOMgetEducationalLearningResourceTypes(), QStringList() << "LOMv1.0;exercise");
    QVERIFY(!r.vroLOMaddEducationalIntendedEndUserRole("apprenant"));
    QVERIFY(r.vroLOMaddEducationalIntendedEndUserRole("learner"));

    // A zero duration is ignored, so "PT1M" survives it. An empty string is the way to clear the
    // duration.
    r.vroLOMsetTechnicalDuration("PT1M");
    r.vroLOMsetTechnicalDuration("PT0H0M0S");
    QCOMPARE(r.vroLOMgetTechnicalDuration(), QString("PT1M"));
    r.vroLOMsetTechnicalDuration("");
    QCOMPARE(r.vroLOMgetTechnicalDuration(), QString(""));
    // Minutes become a time of day: 90 is 1:30. The limit is 1439, since 1440 would be 24:00,
    // which QTime cannot hold, and the result is then null.
    r.vroLOMsetEducationalTypicalLearningTime(90);
    QCOMPARE(r.vroLOMgetEducationalTypicalLearningTime(), QTime(1, 30));
    r.vroLOMsetEducationalTypicalLearningTime(1440);
    QVERIFY(r.vroLOMgetEducationalTypicalLearningTime().isNull());
}

void TestVireloLOMV1::listsAndLocations()
{
    VireloLOMV1 r;
    // With no location the getter still gives one empty string. Of the two texts added next, the
    // three spaces are not kept, whereas the spaces around the letter are.
    QCOMPARE(r.vroLOMgetTechnicalLocations(), QStringList() << QString());
    r.vroLOMaddTechnicalLocation("   ");
    r.vroLOMaddTechnicalLocation(" a ");
    QCOMPARE(r.vroLOMgetTechnicalLocations(), QStringList() << "" << " a ");
    // Setting the identifier entry also decides the technical location: the list is then that
    // entry alone, and it can be removed once.
    r.vroLOMsetGeneralIdentifierEntry(" a ");
    QCOMPARE(r.vroLOMgetTechnicalLocations(), QStringList() << " a ");
    QVERIFY(r.vroLOMremoveTechnicalLocation(" a "));
    QVERIFY(!r.vroLOMremoveTechnicalLocation(" a "));
    QVERIFY(!r.vroLOMaddTechnicalFormat(""));
    QVERIFY(r.vroLOMaddTechnicalFormat("x"));
    QVERIFY(!r.vroLOMaddTechnicalFormat("x"));
    // Formats, above, refuse a repeat, but relation resources keep it: the same pair added twice
    // counts for two. One removal then takes out both.
    r.vroLOMaddRelationResource("URI", "e");
    r.vroLOMaddRelationResource("URI", "e");
    QCOMPARE(r.vroLOMgetRelationResources().size(), 2);
    r.vroLOMremoveRelationResource("URI", "e");
    QVERIFY(r.vroLOMgetRelationResources().isEmpty());
    // Languages are stored as codes, so the label and the code of one language give one entry.
    r.vroLOMaddEducationalLanguage("Français");
    r.vroLOMaddEducationalLanguage("fre");
    QCOMPARE(r.vroLOMgetEducationalLanguages(), QStringList() << "fre");
}

// A contribution is a person under a role and a date. The record also keeps a list of the people
// it knows, the placeholder among them, and the counts below follow both.
void TestVireloLOMV1::contributions()
{
    VireloLOMV1 r;
    const vCard author = LomTestRecords::authorCard();
    const QDate day(2014, 3, 21);
    // The same person under the same role and date is refused the second time. Two people are then
    // known: the author and the placeholder.
    QVERIFY(r.vroLOMaddLifeCycleContribution("author", author, day));
    QVERIFY(!r.vroLOMaddLifeCycleContribution("author", author, day));
    QCOMPARE(r.vroLOMgetLifeCycleContributionEntities("author", day).size(), 1);
    QCOMPARE(r.vroLOMgetAllContributorEntities().size(), 2);
    // An unknown role or an empty card is refused, and the card does not reach the list of known
    // people either: it still counts two.
    QVERIFY(!r.vroLOMaddLifeCycleContribution("nobody", author, day));
    QVERIFY(!r.vroLOMaddLifeCycleContribution("author", vCard(), day));
    QCOMPARE(r.vroLOMgetAllContributorEntities().size(), 2);

    // Invalid date: filed under today; removing needs today's date.
    const vCard other = LomTestRecords::illustratorCard();
    QVERIFY(r.vroLOMaddLifeCycleContribution("auteur", other, QDate()));
    QCOMPARE(r.vroLOMgetLifeCycleContributionDates("author"), QList<QDate>() << day << QDate::currentDate());
    // Adding accepts the label "auteur", but removing needs the key "author" and the exact date
    // the person was filed under. A null date is not turned into today here, as it is when adding.
    QVERIFY(!r.vroLOMremoveLifeCycleContribution("auteur", other, QDate::currentDate()));
    QVERIFY(!r.vroLOMremoveLifeCycleContribution("author", other, QDate()));
    QVERIFY(r.vroLOMremoveLifeCycleContribution("author", other, QDate::currentDate()));
    // Taking out the last person of a day leaves the day in the list. Asking who contributed then
    // gives the placeholder card, so a listed date does not prove that someone is filed there.
    QCOMPARE(r.vroLOMgetLifeCycleContributionDates("auteur"), QList<QDate>() << day << QDate::currentDate());
    QCOMPARE(r.vroLOMgetLifeCycleContributionEntities("author", QDate::currentDate()).first().formattedName(),
             QString::fromUtf8("Non renseigné"));
    QCOMPARE(r.vroLOMgetLifeCycleContributionEntities("", day).size(), 1);

    // "validator" does not pick up "technical validator".
    QVERIFY(r.vroLOMaddLifeCycleContribution("validator", author, QDate(2015, 1, 2)));
    QVERIFY(r.vroLOMaddLifeCycleContribution("technical validator", author, QDate(2013, 5, 6)));
    QCOMPARE(r.vroLOMgetLifeCycleContributionDates("validator"), QList<QDate>() << QDate(2015, 1, 2));
    QCOMPARE(r.vroLOMgetLifeCycleContributionDates(QString::fromUtf8("contrôleur")), QList<QDate>() << QDate(2015, 1, 2));
    QCOMPARE(r.vroLOMgetLifeCycleContributionDates("technical validator"), QList<QDate>() << QDate(2013, 5, 6));
    // This getter wants the label, unlike the one for all dates, which takes both. Given the key
    // "validator" it answers with today's date instead of 2 January 2015, and nothing in the
    // result shows that the role was not found.
    QCOMPARE(r.vroLOMgetLifeCycleLastContributionDate(QString::fromUtf8("contrôleur")), QDate(2015, 1, 2));
    QCOMPARE(r.vroLOMgetLifeCycleLastContributionDate("validator"), QDate::currentDate());
    // Roles come out in alphabetical order: "technical validator" was added last but stands before
    // "validator".
    QCOMPARE(r.vroLOMgetLifeCycleContributionRoles(), QStringList() << "author" << "technical validator" << "validator");

    QCOMPARE(r.vroLOMgetContributorEntityByName(QString::fromUtf8("Élise Lefèvre")), author);
    // An unknown name gives an empty card, recognised by its count of 0.
    QCOMPARE(r.vroLOMgetContributorEntityByName("nobody").count(), 0);
    r.vroLOMsetAnnotationEntity(author);
    QCOMPARE(r.vroLOMgetAnnotationEntity(), author);
    QCOMPARE(r.vroLOMgetAllContributorEntities().size(), 3);
}

void TestVireloLOMV1::classifications()
{
    VireloLOMV1 r;
    QMap<QString, QStringList> source, entry;
    source.insert("fre", QStringList() << "s");
    entry.insert("fre", QStringList() << "e");
    // The label and the key lead to the same purpose, "LOMv1.0;discipline". A purpose that brings
    // its own source, as "ScoLOMFRv1.0;domaine" does, is kept as it was given. So three accepted
    // calls make two purposes.
    QVERIFY(r.vroLOMaddClassificationTaxon("champ disciplinaire", source, "1", entry));
    QVERIFY(r.vroLOMaddClassificationTaxon("discipline", source, "1", entry));
    QVERIFY(r.vroLOMaddClassificationTaxon("ScoLOMFRv1.0;domaine", source, "2", entry));
    QVERIFY(!r.vroLOMaddClassificationTaxon("scolomfrv1.0;x", source, "2", entry));
    QVERIFY(!r.vroLOMaddClassificationTaxon(QString(), source, "2", entry));
    const VireloLOMClassificationTable table = r.vroLOMgetClassificationTable();
    QCOMPARE(table.size(), 2);
    // The table goes from purpose to source to taxon id. A source is keyed by its language and
    // text together, "fre;s". The same taxon, added once by label and once by key, is kept twice,
    // so an id can have several values.
    QCOMPARE(table.value("LOMv1.0;discipline").value("fre;s").count("1"), 2);
    QVERIFY(table.contains("ScoLOMFRv1.0;domaine"));
    QMap<QString, QStringList> source2;
    source2.insert("eng", QStringList() << "t");
    // Another source text opens a second source under the same purpose, even though the taxon id
    // and its entry are the same.
    r.vroLOMaddClassificationTaxon("discipline", source2, "1", entry);
    QCOMPARE(r.vroLOMgetClassificationTable().value("LOMv1.0;discipline").size(), 2);
    r.vroLOMclearClassifications();
    QVERIFY(r.vroLOMgetClassificationTable().isEmpty());
}

// These calls reach classifications, paths and taxons by position instead of through the table,
// and each has its own answer to an index that is out of range.
void TestVireloLOMV1::indexedClassifications()
{
    VireloLOMV1 r;
    QCOMPARE(r.vroLOMgetClassificationIndex("x"), -1);
    QCOMPARE(r.vroLOMgetClassificationPurposeCount(), 0);
    // Reading has an effect here: asking an empty record for purpose 3 gives an empty string and
    // creates one classification, not four. To find out whether an index exists, ask for the count
    // first.
    QCOMPARE(r.vroLOMgetClassificationPurpose(3), QString());
    QCOMPARE(r.vroLOMgetClassificationPurposeCount(), 1);
    QCOMPARE(r.vroLOMgetInvalidIndex(), -1);
    // Positions out of range are brought to the nearest end: 5 appends to an empty list and -2
    // inserts at the front, so "a", added second, is at 0.
    r.vroLOMinsertClassificationTaxonPathSource(5, "fre", "b");
    r.vroLOMinsertClassificationTaxonPathSource(-2, "fre", "a");
    QCOMPARE(r.vroLOMgetClassificationTaxonPathCount(), 2);
    QCOMPARE(r.vroLOMgetClassificationTaxonPathSource(0, "fre"), QString("a"));
    // Reading a source past the end, or the languages at -1, gives an empty result.
    QCOMPARE(r.vroLOMgetClassificationTaxonPathSource(9, "fre"), QString());
    QVERIFY(r.vroLOMgetClassificationTaxonPathSourceLanguages(-1).isEmpty());
    QCOMPARE(r.vroLOMgetClassificationTaxonId(0, 0), QString());
    // Adding an id to a taxon that has one extends its text: "ab" and "cd" give "abcd", still
    // within one taxon. It is no way to add a second taxon.
    r.vroLOMaddClassificationTaxonId(0, 0, "ab");
    r.vroLOMaddClassificationTaxonId(0, 0, "cd");
    QCOMPARE(r.vroLOMgetClassificationTaxonId(0, 0), QString("abcd"));
    QCOMPARE(r.vroLOMgetClassificationTaxonCount(0), 1);
    r.vroLOMsetClassificationTaxonEntry(0, 0, "fre", "x");
    QCOMPARE(r.vroLOMgetClassificationTaxonEntry(0, 0, "fre"), QString("x"));
    QCOMPARE(r.vroLOMgetClassificationTaxonEntryLanguages(0, 0), QStringList() << "fre");
}

// A filled record is exported and read into a second one. The general comparison comes first, then
// single values that are easily damaged on the way.
void TestVireloLOMV1::roundTripEveryCategory()
{
    VireloLOMV1 a;
    LomTestRecords::fillLom(&a);
    const QByteArray xml = a.vroLOMexportAsXML();
    QCOMPARE(LomTestRecords::pythonRootAndNamespaces(xml).section('|', 0, 0), QString("{http://ltsc.ieee.org/xsd/LOM}lom"));

    VireloLOMV1 b;
    QVERIFY(b.vroLOMimportXML(xml));
    const QStringList diff = LomTestRecords::differences(&a, &b);
    QVERIFY2(diff.isEmpty(), qPrintable(diff.join('\n')));
    QCOMPARE(b.vroLOMgetGeneralDescription("fre"), QStringList() << QString::fromUtf8("Première description")
                                                                  << "Seconde description");
    QCOMPARE(b.vroLOMgetLifeCycleVersion("eng"), QString("1.2 en"));
    // The note has to come through two layers of escaping, the card's own and that of XML: it
    // holds a line break, a tag, an ampersand and quotation marks.
    QCOMPARE(b.vroLOMgetLifeCycleContributionEntities("author", QDate(2014, 3, 21)).first().line("NOTE").valueText(),
             QString("Deux lignes\net un <tag> & \"guillemets\""));
    QCOMPARE(b.vroLOMgetEducationalInteractivityType(), QString("LOMv1.0;active"));

    // And again: the second export is the first one.
    QCOMPARE(b.vroLOMexportAsXML(), xml);

    // Seconds of the learning time come back too.
    VireloLOMV1 c;
    // The setter counts in whole minutes and cannot give seconds, so a time with seconds has to
    // come from a document.
    c.vroLOMimportXML(wrap("<lom:educational><lom:typicalLearningTime><lom:source>LOMv1.0</lom:source>"
                           "<lom:value>PT00H45M30S</lom:value></lom:typicalLearningTime></lom:educational>"));
    QCOMPARE(c.vroLOMgetEducationalTypicalLearningTime(), QTime(0, 45, 30));
    VireloLOMV1 d;
    QVERIFY(d.vroLOMimportXML(c.vroLOMexportAsXML()));
    QCOMPARE(d.vroLOMgetEducationalTypicalLearningTime(), QTime(0, 45, 30));
}

void TestVireloLOMV1::exportForm()
{
    // Each value below is chosen for one rule of the export, and the long expected string further
    // down shows them all at once.
    VireloLOMV1 r;
    r.vroLOMsetLifeCycleStatus("draft");
    // The semicolon also separates source and value in the record's stored strings, so an entry
    // that contains one has to come out whole.
    r.vroLOMaddRelationResource("URI", "a;b");
    // A classification description with no purpose and no taxon is not exported: neither its text
    // nor a classification category appears in the result.
    r.vroLOMsetClassificationDescription("fre", "lonely");
    r.vroLOMsetEducationalInteractivityType("active");
    r.vroLOMsetGeneralTitle("fre", "");
    // Added out of order: the publisher first, then the later of the author's two dates. The
    // export puts author before publisher and sorts the dates within a role, which gives
    // 2014-03-21, 2015-01-02 and then 2013-01-01.
    r.vroLOMaddLifeCycleContribution("publisher", LomTestRecords::authorCard(), QDate(2013, 1, 1));
    r.vroLOMaddLifeCycleContribution("author", LomTestRecords::authorCard(), QDate(2015, 1, 2));
    r.vroLOMaddLifeCycleContribution("author", LomTestRecords::authorCard(), QDate(2014, 3, 21));
    const QByteArray xml = r.vroLOMexportAsXML();
    const TestSupport::Run run = TestSupport::python(
        "import sys, xml.etree.ElementTree as ET\n"
        "n = '{http://ltsc.ieee.org/xsd/LOM}'\n"
        "root = ET.fromstring(sys.argv[1].encode())\n"
        "out = [c.tag.replace(n, '') for c in root]\n"
        "out += [e.text for e in root.iter(n+'dateTime')]\n"
        "out += [root.find(f'{n}lifeCycle/{n}status/{n}value').text]\n"
        "out += [root.find(f'{n}relation/{n}resource/{n}identifier/{n}entry').text]\n"
        "t = root.find(f'{n}general/{n}title/{n}string')\n"
        "out += [t.get('language'), repr(t.text)]\n"
        "out += [root.find(f'{n}educational/{n}interactivityType/{n}source').text]\n"
        "print(' '.join(out), end='')\n",
        QStringList() << QString::fromUtf8(xml));
    QCOMPARE(run.exitCode, 0);
    // An empty title still writes its string element: the language is there and the text is None,
    // hence "fre None". The categories come in a fixed order, whatever the order of the setters.
    QCOMPARE(QString::fromUtf8(run.out), QString("general lifeCycle technical educational relation "
                                                 "2014-03-21 2015-01-02 2013-01-01 draft a;b fre None active"));
    // This looks at the raw bytes, since the parsed tree used above keeps neither the prefixes nor
    // this exact layout as such.
    QVERIFY(xml.contains("<lom:role>\n    <lom:source>LOMv1.0</lom:source>\n    <lom:value>author</lom:value>"));
    QVERIFY(!xml.contains("lonely"));
}

void TestVireloLOMV1::importRules()
{
    VireloLOMV1 r;
    // One document carries several cases, checked in turn below. The role and the learning time
    // come without a source and are read all the same. The cards have bare newlines and no VERSION
    // line.
    QVERIFY(r.vroLOMimportXML(wrap(
        "<lom:general><lom:identifier><lom:catalog>A</lom:catalog><lom:entry>1</lom:entry></lom:identifier>"
        "<lom:identifier><lom:catalog>B</lom:catalog><lom:entry>2</lom:entry></lom:identifier></lom:general>"
        "<lom:lifeCycle><lom:contribute><lom:role><lom:value>author</lom:value></lom:role>"
        "<lom:entity>BEGIN:VCARD\nFN:A\nEND:VCARD</lom:entity><lom:entity>BEGIN:VCARD\nFN:B\nEND:VCARD</lom:entity>"
        "<lom:date><lom:dateTime>2014-03-21T10:00:00</lom:dateTime></lom:date></lom:contribute>"
        "<lom:contribute><lom:role><lom:value>editor</lom:value></lom:role>"
        "<lom:entity>BEGIN:VCARD\nFN:C\nEND:VCARD</lom:entity><lom:date><lom:dateTime>21/03/2014</lom:dateTime></lom:date>"
        "</lom:contribute></lom:lifeCycle>"
        "<lom:educational><lom:typicalLearningTime><lom:value>PT01H30M00S</lom:value></lom:typicalLearningTime>"
        "<lom:context><lom:source>LOMv1.0</lom:source><lom:value>school</lom:value></lom:context></lom:educational>"
        "<lom:classification><lom:taxonPath><lom:source><lom:string language=\"fre\">s</lom:string></lom:source>"
        "<lom:taxon><lom:id>1</lom:id><lom:entry><lom:string language=\"fre\">e</lom:string></lom:entry></lom:taxon>"
        "</lom:taxonPath></lom:classification>")));
    // Of two identifiers the last one wins, for the catalog and the entry alike.
    QCOMPARE(r.vroLOMgetGeneralIdentifierCatalog(), QString("B"));
    QCOMPARE(r.vroLOMgetGeneralIdentifierEntry(), QString("2"));
    // A dated time keeps its date.
    QCOMPARE(r.vroLOMgetLifeCycleContributionEntities("author", QDate(2014, 3, 21)).size(), 2);
    // A date of another form cannot be read: filed under today.
    QCOMPARE(r.vroLOMgetLifeCycleContributionDates("editor"), QList<QDate>() << QDate::currentDate());
    QCOMPARE(r.vroLOMgetEducationalTypicalLearningTime(), QTime(1, 30));
    QCOMPARE(r.vroLOMgetEducationalContexts(), QStringList() << "LOMv1.0;school");
    // A taxon path before any purpose gives no taxon.
    QVERIFY(r.vroLOMgetClassificationTable().isEmpty());

    // Prefixes are read as names: a document that never declares them still reads.
    VireloLOMV1 undeclared;
    QVERIFY(undeclared.vroLOMimportXML("<lom:lom><lom:general><lom:title><lom:string language=\"fre\">x</lom:string>"
                                       "</lom:title></lom:general></lom:lom>"));
    QCOMPARE(undeclared.vroLOMgetGeneralTitle("fre"), QString("x"));

    VireloLOMV1 unprefixed;
    // Names without a prefix match nothing, yet the import succeeds, because the document is
    // well-formed. The record is then empty, down to its catalog: an import does not bring back
    // the starting value "URI".
    QVERIFY(unprefixed.vroLOMimportXML("<lom><general><title><string language=\"fre\">x</string></title></general></lom>"));
    QVERIFY(unprefixed.vroLOMgetGeneralTitleLanguages().isEmpty());
    QVERIFY(unprefixed.vroLOMgetGeneralIdentifierCatalog().isEmpty());
}

// Reads a complete sample document from the data folder and checks values from several categories,
// among them texts in two languages and a role with two people.
void TestVireloLOMV1::importFromAnotherProgram()
{
    QFile file(dataPath("lom-written-by-another-program.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    VireloLOMV1 r;
    QVERIFY(r.vroLOMimportXML(file.readAll()));
    QCOMPARE(r.vroLOMgetGeneralIdentifierCatalog(), QString("URI"));
    QCOMPARE(r.vroLOMgetGeneralTitleLanguages(), QStringList() << "eng" << "fre");
    QCOMPARE(r.vroLOMgetGeneralDescription("fre"), QStringList() << "Une" << "Deux");
    QCOMPARE(r.vroLOMgetGeneralDescription("eng"), QStringList() << "One");
    QVERIFY(r.vroLOMgetGeneralStructure().isEmpty());
    QCOMPARE(r.vroLOMgetLifeCycleVersion("eng"), QString("2-en"));
    // Two people under the same role and date keep the order of the document.
    const QList<vCard> authors = r.vroLOMgetLifeCycleContributionEntities("author", QDate(2014, 3, 21));
    QCOMPARE(authors.size(), 2);
    QCOMPARE(authors.at(0).formattedName(), QString("Jean de La Fontaine"));
    QCOMPARE(authors.at(1).formattedName(), QString::fromUtf8("Ésope"));
    QCOMPARE(r.vroLOMgetTechnicalLocations(), QStringList() << "https://example.org/r/7");
    QCOMPARE(r.vroLOMgetEducationalTypicalLearningTime(), QTime(1, 30));
    QCOMPARE(r.vroLOMgetRelationKind(), QString("LOMv1.0;requires"));
    QCOMPARE(r.vroLOMgetRelationDescriptionLanguages(), QStringList() << "eng" << "fre");
    const VireloLOMClassificationTable table = r.vroLOMgetClassificationTable();
    QCOMPARE(table.size(), 1);
    // A source named in several languages makes one key: "language;text" pairs joined by a line
    // feed, eng before fre. The entry of a taxon has the same form. Code that looks up a source
    // has to build exactly this string.
    QCOMPARE(table.value("LOMv1.0;discipline").keys(), QStringList() << "eng;Curriculum\nfre;Programmes");
    QCOMPARE(table.value("LOMv1.0;discipline").value("eng;Curriculum\nfre;Programmes").value("fr"),
             QString::fromUtf8("eng;French\nfre;Français"));
}

// The record is filled in many places, the annotation included, and then reads a document that has
// one title. Whatever that document does not mention has to be gone.
void TestVireloLOMV1::importClearsEarlierRecord()
{
    VireloLOMV1 r;
    LomTestRecords::fillLom(&r);
    r.vroLOMsetAnnotationEntity(LomTestRecords::authorCard());
    r.vroLOMsetAnnotationDate(QDate(2020, 1, 1));
    QVERIFY(r.vroLOMimportXML(wrap("<lom:general><lom:title><lom:string language=\"fre\">Seul</lom:string>"
                                   "</lom:title></lom:general>")));
    QCOMPARE(r.vroLOMgetGeneralTitleLanguages(), QStringList() << "fre");
    QVERIFY(r.vroLOMgetClassificationTable().isEmpty());
    QCOMPARE(r.vroLOMgetEducationalTypicalLearningTime(), QTime(0, 0));
    QCOMPARE(r.vroLOMgetAnnotationEntity().count(), 0);
    QVERIFY(!r.vroLOMgetAnnotationDate().isValid());
    QVERIFY(r.vroLOMgetLifeCycleContributionRoles().isEmpty());
    // The people of the old record are forgotten and the placeholder alone is left. The catalog
    // ends up empty, unlike that of a new record.
    QCOMPARE(r.vroLOMgetAllContributorEntities().size(), 1);
    QVERIFY(r.vroLOMgetGeneralIdentifierCatalog().isEmpty());
}

// Documents that an import has to refuse. Some are not well-formed; others are, and are turned
// down for their depth, their size, the attributes of one element or the growth of their entities.
void TestVireloLOMV1::badDocuments_data()
{
    QTest::addColumn<QByteArray>("data");
    QFile malformed(dataPath("lom-malformed-unclosed-title.xml"));
    malformed.open(QIODevice::ReadOnly);
    QTest::newRow("unclosed element") << malformed.readAll();
    QTest::newRow("not xml") << QByteArray("BEGIN:VCARD\nFN:x\nEND:VCARD");
    QTest::newRow("empty") << QByteArray();
    // The length is given because the data starts with a NUL: without it the array would stop
    // there and be a second empty document. The 12 bytes are 3 binary ones and the 9 of the tag.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe<lom:lom>", 12);
    QByteArray deep = "<lom:lom xmlns:lom=\"http://ltsc.ieee.org/xsd/LOM\"><lom:general>";
    for (int i = 0; i < 100000; ++i)
        deep += "<lom:title>";
    QTest::newRow("deeply nested") << deep;
    // The unclosed copy could be refused as malformed. Closing every element takes that reason
    // away, so this row shows that depth alone is enough.
    QByteArray deepClosed = deep;
    for (int i = 0; i < 100000; ++i)
        deepClosed += "</lom:title>";
    deepClosed += "</lom:general></lom:lom>";
    QTest::newRow("deeply nested, well-formed") << deepClosed;
    // Well-formed and shallow, with 17 MiB of text in one keyword, so that its size is what sets
    // it apart.
    QByteArray huge = "<lom:lom xmlns:lom=\"http://ltsc.ieee.org/xsd/LOM\"><lom:general><lom:keyword><lom:string language=\"fre\">"
        + QByteArray(17 * 1024 * 1024, 'k') + "</lom:string></lom:keyword></lom:general></lom:lom>";
    QTest::newRow("huge") << huge;
    // An element with very many attributes (the stream reader compares them pairwise).
    for (int count : {100000, 200000}) {
        // The names a0, a1 and so on all differ, because repeating an attribute would make the
        // document malformed and hide the rule that is tested, the number of attributes.
        QByteArray attributes;
        for (int i = 0; i < count; ++i)
            attributes += " a" + QByteArray::number(i) + "=\"\"";
        QTest::newRow(QByteArray::number(count) + " attributes on one element")
            << wrap("<lom:general" + attributes + "/>");
    }
    // Each entity is ten times the one before: 10 letters for a, 100 for b, up to 10 million for
    // g. The body asks for g ten times, so less than a kilobyte of text would grow to 100 million
    // letters.
    QTest::newRow("entity expansion")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                      "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">"
                      "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">]><l>&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;</l>");
}

void TestVireloLOMV1::badDocuments()
{
    QFETCH(QByteArray, data);
    VireloLOMV1 r;
    // Filled first, so that the empty lists after the refusal show a record that was cleared and
    // not one that never held anything.
    LomTestRecords::fillLom(&r);
    QVERIFY(!r.vroLOMimportXML(data));
    // Emptied and still usable.
    QVERIFY(r.vroLOMgetGeneralTitleLanguages().isEmpty());
    QVERIFY(r.vroLOMgetLifeCycleContributionRoles().isEmpty());
    r.vroLOMsetGeneralTitle("fre", "Encore");
    QVERIFY(r.vroLOMaddLifeCycleContribution("author", LomTestRecords::authorCard(), QDate(2020, 2, 2)));
    // A second record reads what the emptied one exports, so "usable" covers writing and reading
    // back as well as the setters.
    VireloLOMV1 again;
    QVERIFY(again.vroLOMimportXML(r.vroLOMexportAsXML()));
    QCOMPARE(again.vroLOMgetGeneralTitle("fre"), QString("Encore"));
}

// A title string carrying "count" attributes in all (its language among them).
static QByteArray titleWithAttributes(int count)
{
    // The language is the first of the attributes, which is why the loop starts at 1: for 64 it
    // adds x1 to x63.
    QByteArray attributes = " language=\"fre\"";
    // Quoted values may hold "=" and ">": they are not attributes.
    for (int i = 1; i < count; ++i)
        attributes += " x" + QByteArray::number(i) + "=\"a=b>c\"";
    // The XML comment after the title holds four more pairs with an equals sign. They stand
    // outside any tag and are not to be counted either.
    return wrap("<lom:general><lom:title><lom:string" + attributes
                + ">Titre</lom:string></lom:title><!-- a=b c=d e=f g=h --></lom:general>");
}

// The rows stand on both sides of each bound: 64 and 65 for the default, 8 and 9 for a bound that
// was set. The value -3 is stored like any other setting but cannot serve as a bound, so 64
// applies again.
void TestVireloLOMV1::attributesPerElementBound_data()
{
    QTest::addColumn<int>("setting"); // 0: not set
    QTest::addColumn<int>("attributes");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("default bound reached") << 0 << 64 << true;
    QTest::newRow("default bound passed") << 0 << 65 << false;
    QTest::newRow("set bound reached") << 8 << 8 << true;
    QTest::newRow("set bound passed") << 8 << 9 << false;
    QTest::newRow("unusable setting gives the default") << -3 << 64 << true;
}

void TestVireloLOMV1::attributesPerElementBound()
{
    QFETCH(int, setting);
    QFETCH(int, attributes);
    QFETCH(bool, accepted);
    const QString key = QStringLiteral("VireloFileV1/attributsMaximauxParElement");
    QSettings settings;
    if (setting)
        settings.setValue(key, setting);
    else
        settings.remove(key);
    // The setting is in place before the record is made and the document read, so the row's value
    // is found at whichever of these moments it is looked up.
    settings.sync();
    VireloLOMV1 r;
    if (!accepted)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "metadata document refused: .element with more than \\d+ attributes at line 2")));
    QCOMPARE(r.vroLOMimportXML(titleWithAttributes(attributes)), accepted);
    QCOMPARE(r.vroLOMgetGeneralTitle("fre"), accepted ? QString("Titre") : QString());
    // Taken out again so that the tests that follow import under the default bound.
    settings.remove(key);
}

void TestVireloLOMV1::manyContributionsImported()
{
    // Tens of thousands of people in one contribution, each named twice: each is kept once,
    // in document order.
    const int people = 30000;
    // Two rounds over the same names make 60000 entity elements, and the second round must add
    // nobody. Looking for repeats by walking the list of people would cost about 900 million
    // comparisons, 450 million for each round, so the way the record finds a repeat decides how
    // long this takes.
    QByteArray entities;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < people; ++i)
            entities += "<lom:entity>BEGIN:VCARD\nVERSION:3.0\nFN:Personne " + QByteArray::number(i)
                + "\nEND:VCARD</lom:entity>\n";
    }
    VireloLOMV1 r;
    QVERIFY(r.vroLOMimportXML(wrap("<lom:lifeCycle><lom:contribute><lom:role><lom:source>LOMv1.0</lom:source>"
                                   "<lom:value>author</lom:value></lom:role>"
                                   + entities + "<lom:date><lom:dateTime>2014-03-21</lom:dateTime></lom:date>"
                                   "</lom:contribute></lom:lifeCycle>")));
    const QList<vCard> cards = r.vroLOMgetLifeCycleContributionEntities("author", QDate(2014, 3, 21));
    QCOMPARE(cards.size(), people);
    QCOMPARE(cards.first().formattedName(), QString("Personne 0"));
    QCOMPARE(cards.last().formattedName(), QStringLiteral("Personne %1").arg(people - 1));
    // Every person is known once, beside the placeholder.
    QCOMPARE(r.vroLOMgetAllContributorEntities().size(), people + 1);
    // Adding one of them again is still refused; removing and adding again works.
    QVERIFY(!r.vroLOMaddLifeCycleContribution("author", cards.at(7), QDate(2014, 3, 21)));
    QVERIFY(r.vroLOMremoveLifeCycleContribution("author", cards.at(7), QDate(2014, 3, 21)));
    QVERIFY(r.vroLOMaddLifeCycleContribution("author", cards.at(7), QDate(2014, 3, 21)));
    // A person who is added again goes to the end of the list and does not return to the old
    // place.
    QCOMPARE(r.vroLOMgetLifeCycleContributionEntities("author", QDate(2014, 3, 21)).last(), cards.at(7));
}

void TestVireloLOMV1::foldedContributorCardImported()
{
    // A contributor card whose long-named line is folded over a hundred thousand lines and
    // whose note goes on over as many soft breaks (such a record, zipped, is a few
    // kilobytes): it is read like any other.
    const QByteArray card = "BEGIN:VCARD\nVERSION:2.1\nFN:Anne Martin\nX-" + QByteArray(5000, 'N') + ":x\n"
        + QByteArray(" yz\n").repeated(100000) + "NOTE;ENCODING=QUOTED-PRINTABLE:" + QByteArray("ab=\n").repeated(100000)
        + "c\nEND:VCARD";
    VireloLOMV1 r;
    QVERIFY(r.vroLOMimportXML(wrap("<lom:lifeCycle><lom:contribute><lom:role><lom:source>LOMv1.0</lom:source>"
                                   "<lom:value>author</lom:value></lom:role><lom:entity>" + card + "</lom:entity>"
                                   "<lom:date><lom:dateTime>2014-03-21</lom:dateTime></lom:date>"
                                   "</lom:contribute></lom:lifeCycle>")));
    const QList<vCard> cards = r.vroLOMgetLifeCycleContributionEntities("author", QDate(2014, 3, 21));
    // A line that begins with a space continues the line before it, so the 100000 short lines all
    // belong to the long-named property, and neither the name nor the number of cards is
    // disturbed.
    QCOMPARE(cards.size(), 1);
    QCOMPARE(cards.first().formattedName(), QString("Anne Martin"));
    // An equals sign at the end of a quoted-printable line is a soft break and disappears together
    // with the line end. Each of the 100000 lines leaves "ab" and the last one adds "c": 200000 +
    // 1.
    QCOMPARE(cards.first().line("NOTE").valueText().size(), 200001);
}

// Depends on the policy set in initTestCase. With Qt's default the characters would be written as
// they are, and an XML parser would refuse the document.
void TestVireloLOMV1::invalidCharactersDropped()
{
    VireloLOMV1 r;
    r.vroLOMsetGeneralTitle("fre", QString::fromUtf8("Bon\x01jour\x1b"));
    r.vroLOMaddGeneralKeyword("fre", QString("a") + QChar(0xFFFE) + "b");
    const QByteArray xml = r.vroLOMexportAsXML();
    // The Python parser has to reach the root, which it can do only if no forbidden character is
    // left, neither the control characters of the title nor U+FFFE in the keyword.
    QCOMPARE(LomTestRecords::pythonRootAndNamespaces(xml).section('|', 0, 0), QString("{http://ltsc.ieee.org/xsd/LOM}lom"));
    VireloLOMV1 back;
    QVERIFY(back.vroLOMimportXML(xml));
    QCOMPARE(back.vroLOMgetGeneralTitle("fre"), QString("Bonjour"));
}

void TestVireloLOMV1::importFromFile()
{
    VireloLOMV1 r;
    r.vroLOMsetGeneralTitle("fre", "garde");
    // A file that does not exist counts as success and leaves the record as it was. The result
    // alone does not tell the caller whether anything was read.
    QVERIFY(r.vroLOMimportFromFile(dataPath("missing-file.xml")));
    QCOMPARE(r.vroLOMgetGeneralTitle("fre"), QString("garde"));
    QVERIFY(r.vroLOMimportFromFile(dataPath("lom-written-by-another-program.xml")));
    QCOMPARE(r.vroLOMgetGeneralTitle("fre"), QString("La fourmi"));
    // A file that exists but cannot be parsed is a failure, and the record is emptied: the title
    // read just before is lost as well.
    QVERIFY(!r.vroLOMimportFromFile(dataPath("lom-malformed-unclosed-title.xml")));
    QVERIFY(r.vroLOMgetGeneralTitleLanguages().isEmpty());
}

VIRELO_TEST_MAIN(TestVireloLOMV1)

#include "tst_virelolomv1.moc"
