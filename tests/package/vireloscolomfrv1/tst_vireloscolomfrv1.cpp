/*
 * Checks the ScoLOMFR record class through its public calls: vocabulary contents, values accepted
 * or refused, and the XML it writes and reads back. Accepted vocabulary values are expected as one
 * "source;key" string, the source naming the vocabulary that holds the key, while contribution
 * roles are stored bare. XML checks hand the exported bytes to a Python script, so a second parser
 * judges the structure and namespaces. The tests that use a record build their own, so they share
 * no record state; what they do share is the QDom policy set in initTestCase() and the expected
 * root string.
 */
#include <QtTest>
#include <QDomImplementation>
#include <QSharedPointer>

#include "lomtestrecords.h"
#include "testsupport.h"
#include "vireloscolomfrv1/vireloscolomfrv1.h"

// Translates a few vocabulary keys, as the English interface does, so that labels differ
// from their keys.
class EnglishLabels : public QTranslator
{
public:
    // A QTranslator with no loaded catalogue reports itself empty, and installTranslator() returns
    // false for an empty translator. Without this override the QVERIFY around the installation in
    // translatedLabels() would fail.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Limits the translations to texts looked up in the QObject context; others fall through
        // untouched.
        if (qstrcmp(context, "QObject") != 0)
            return QString();
        const QString text = QString::fromUtf8(source);
        if (text == QStringLiteral("diaporama"))
            return QStringLiteral("slide show");
        if (text == QStringLiteral("en CDI"))
            return QStringLiteral("in the school library");
        if (text == QStringLiteral("en autonomie"))
            return QStringLiteral("on one's own");
        if (text == QStringLiteral("TBI"))
            return QStringLiteral("interactive whiteboard");
        if (text == QStringLiteral("licence"))
            return QStringLiteral("bachelor");
        // A null string means "no translation here", so Qt goes on to the next translator or to
        // the source text. Vocabulary entries not listed above therefore keep their usual label.
        return QString();
    }
};

// Expected result of pythonRootAndNamespaces(): the root tag as {URI}name, a bar, then prefix=URI
// pairs separated by spaces, here in alphabetical order of prefix. The trailing space inside the
// first literal separates the lomfr and scolomfr pairs. Both an empty and a filled record are
// compared with it, so the declarations may not depend on the content.
static const QString SCOLOMFR_ROOT_AND_NAMESPACES =
    "{http://www.lom-fr.fr/xsd/LOMFR}lom|lom=http://ltsc.ieee.org/xsd/LOM lomfr=http://www.lom-fr.fr/xsd/LOMFR "
    "scolomfr=http://www.lom-fr.fr/xsd/SCOLOMFR xsi=http://www.w3.org/2001/XMLSchema-instance";

// QtTest finds the private slots through the meta-object and runs them in declaration order, so a
// new test must be declared here as well as defined. initTestCase() runs once before the others,
// and the slot ending in _data supplies the rows for the slot of the same name without that
// suffix.
class TestVireloSCOLOMFrV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void vocabularies();
    void storedValues_data();
    void storedValues();
    void ownLists();
    void translatedLabels();
    void overrides();
    void freshExport();
    void educationalOrder();
    void onlyATool();
    void importRules();
    void roundTripEveryVocabulary();
    void vocabularyResources();
};

void TestVireloSCOLOMFrV1::initTestCase()
{
    // This setting is static and holds for the whole process, so it is made before any test builds
    // a document. With it, QDom drops characters that XML does not allow when it creates nodes,
    // instead of writing them out.
    QDomImplementation::setInvalidDataPolicy(QDomImplementation::DropInvalidChars);
}

void TestVireloSCOLOMFrV1::vocabularies()
{
    VireloSCOLOMFrV1 r;
    // The sizes pin the complete lists, so adding or removing a key means changing the number here
    // too. An entry with an empty key counts: the general resource types and the tools both have
    // one, as the checks on value("") below show.
    QCOMPARE(r.vroSCOLOMFrgetGeneralResourceTypeVocabulary().size(), 47);
    QCOMPARE(r.vroSCOLOMFrgetLearningResourceTypeVocabulary().size(), 9);
    QCOMPARE(r.vroSCOLOMFrgetActivityVocabulary().size(), 2);
    QCOMPARE(r.vroSCOLOMFrgetPlaceVocabulary().size(), 23);
    QCOMPARE(r.vroSCOLOMFrgetEducationalMethodVocabulary().size(), 37);
    QCOMPARE(r.vroSCOLOMFrgetToolVocabulary().size(), 71);
    QCOMPARE(r.vroSCOLOMFrgetRelationVocabulary().size(), 4);
    QCOMPARE(r.vroSCOLOMFrgetClassificationPurposeVocabulary().size(), 6);
    // value() returns an empty string for a missing key, so comparing with a real label also
    // proves that the empty key exists. The two labels differ in gender, "renseignée" here and
    // "renseigné" for tools, so they can't be merged into one constant.
    QCOMPARE(r.vroSCOLOMFrgetGeneralResourceTypeVocabulary().value(""), QString::fromUtf8("Non renseignée"));
    QCOMPARE(r.vroSCOLOMFrgetToolVocabulary().value(""), QString::fromUtf8("Non renseigné"));
    // The key contains the typographic apostrophe U+2019, not the ASCII one. Lookup is by exact
    // text, so retyping it with a plain ' would make a different key.
    QVERIFY(r.vroSCOLOMFrgetToolVocabulary().contains(QString::fromUtf8("logiciel d\u2019édition et de gestion d\u2019exercices")));
    QCOMPARE(r.vroLOMgetContributeRoleVocabulary().size(), 16);
    QVERIFY(r.vroLOMgetContributeRoleVocabulary().contains("diffuseur/distributeur"));
    // The LOMFR vocabularies stand beside them.
    QCOMPARE(r.vroLOMFrgetActivityVocabulary().size(), 19);
}

void TestVireloSCOLOMFrV1::storedValues_data()
{
    // Columns: the call to make, the argument, the expected return value, and the single string
    // expected in the record afterwards. The entry is left empty for refused values, where
    // storedValues() expects an empty list instead.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("entry");

    QTest::newRow("LOM resource type by key") << "lrt" << "exercise" << true << "LOMv1.0;exercise";
    // A label is accepted as input but the key is what gets stored: "texte narratif" comes back as
    // "LOMv1.0;narrative text".
    QTest::newRow("LOM resource type by label") << "lrt" << "texte narratif" << true << "LOMv1.0;narrative text";
    QTest::newRow("LOMFR resource type") << "lrt" << "tutoriel" << true << "LOMFRv1.0;tutoriel";
    // One call serves three vocabularies and the source prefix tells which one matched: "exercise"
    // gives LOMv1.0, "tutoriel" LOMFRv1.0 and "annales" ScoLOMFRv1.0.
    QTest::newRow("ScoLOMFR resource type") << "lrt" << "annales" << true << "ScoLOMFRv1.0;annales";
    // The empty value is accepted as a learning resource type, with nothing after the semicolon.
    // The general resource type call refuses the same input, see the "resource type empty" row.
    QTest::newRow("ScoLOMFR empty resource type") << "lrt" << "" << true << "ScoLOMFRv1.0;";
    QTest::newRow("unknown resource type") << "lrt" << "poème" << false << "";
    QTest::newRow("LOM context by label") << "context" << QString::fromUtf8("école") << true << "LOMv1.0;school";
    QTest::newRow("LOMFR context") << "context" << "master" << true << "LOMFRv1.0;master";
    QTest::newRow("LOMFR activity") << "activity" << "lire" << true << "LOMFRv1.0;lire";
    QTest::newRow("ScoLOMFR activity") << "activity" << QString::fromUtf8("expérimenter") << true
                                       << QString::fromUtf8("ScoLOMFRv1.0;expérimenter");
    QTest::newRow("unknown activity") << "activity" << "dormir" << false << "";
    QTest::newRow("LOM relation") << "relation" << "haspart" << true << "LOMv1.0;haspart";
    QTest::newRow("LOMFR relation") << "relation" << QString::fromUtf8("est associée à") << true
                                    << QString::fromUtf8("LOMFRv1.0;est associée à");
    QTest::newRow("ScoLOMFR relation") << "relation" << "a pour logo" << true << "ScoLOMFRv1.0;a pour logo";
    QTest::newRow("LOM purpose by label") << "purpose" << "champ disciplinaire" << true << "LOMv1.0;discipline";
    QTest::newRow("ScoLOMFR purpose") << "purpose" << "domaine d'enseignement" << true << "ScoLOMFRv1.0;domaine d'enseignement";
    QTest::newRow("unknown purpose") << "purpose" << "couleur" << false << "";
    QTest::newRow("resource type by key") << "grt" << "diaporama" << true << "ScoLOMFRv1.0;diaporama";
    // Matching is case-sensitive: "diaporama" is accepted, "Diaporama" is not.
    QTest::newRow("resource type other case") << "grt" << "Diaporama" << false << "";
    QTest::newRow("resource type empty") << "grt" << "" << false << "";
    QTest::newRow("place") << "place" << "en CDI" << true << "ScoLOMFRv1.0;en CDI";
    // "Non renseigné" is the label that the tool vocabulary gives its empty key. As a place it
    // must be refused, so that an unfilled choice does not end up in the record.
    QTest::newRow("place not filled in") << "place" << QString::fromUtf8("Non renseigné") << false << "";
    // The place list takes the spelling with two n's and the method list the one with a single n,
    // and each refuses the other's. The four rows pin this because keys are matched and exported
    // letter for letter; changing a spelling changes which existing values are recognised.
    QTest::newRow("place professionnel") << "place" << "en milieu professionnel" << true << "ScoLOMFRv1.0;en milieu professionnel";
    QTest::newRow("place professionel") << "place" << "en milieu professionel" << false << "";
    QTest::newRow("method professionel") << "method" << "en milieu professionel" << true << "ScoLOMFRv1.0;en milieu professionel";
    QTest::newRow("method professionnel") << "method" << "en milieu professionnel" << false << "";
    QTest::newRow("tool") << "tool" << "TBI" << true << "ScoLOMFRv1.0;TBI";
    // Roles are stored without a source prefix, including "diffuseur/distributeur", so the
    // expected entry equals the input.
    QTest::newRow("role") << "role" << "diffuseur/distributeur" << true << "diffuseur/distributeur";
    QTest::newRow("LOMFR role") << "role" << "contributeur" << true << "contributeur";
}

void TestVireloSCOLOMFrV1::storedValues()
{
    QFETCH(QString, operation);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    QFETCH(QString, entry);
    // A fresh record for each row, so the stored list can hold nothing but the outcome of this one
    // call.
    VireloSCOLOMFrV1 r;
    QMap<QString, QStringList> source, taxon;
    source.insert("fre", QStringList() << "s");
    taxon.insert("fre", QStringList() << "t");
    bool result = false;
    QStringList stored;
    // Each branch pairs an add or set call with the getter that reads the same field. A new
    // operation name in the data needs its own branch: with none, result stays false and stored
    // stays empty, which looks the same as a refusal.
    if (operation == "lrt") {
        result = r.vroLOMaddEducationalLearningResourceType(value);
        stored = r.vroLOMgetEducationalLearningResourceTypes();
    } else if (operation == "context") {
        result = r.vroLOMaddEducationalContext(value);
        stored = r.vroLOMgetEducationalContexts();
    } else if (operation == "activity") {
        result = r.vroLOMFraddEducationalActivity(value);
        stored = r.vroLOMFrgetEducationalActivities();
    } else if (operation == "relation") {
        result = r.vroLOMsetRelationKind(value);
        // The relation kind is a single string, not a list. Appending it unchecked would turn an
        // unset kind into a list with one empty string, which is not equal to the empty list
        // expected after a refusal.
        if (!r.vroLOMgetRelationKind().isEmpty())
            stored << r.vroLOMgetRelationKind();
    } else if (operation == "purpose") {
        // The purpose is the value under test; source, identifier and taxon are just filler to
        // complete the call. The purpose is read back as a key of the classification table.
        result = r.vroLOMaddClassificationTaxon(value, source, "1", taxon);
        stored = r.vroLOMgetClassificationTable().keys();
    } else if (operation == "grt") {
        result = r.vroSCOLOMFraddGeneralResourceType(value);
        stored = r.vroSCOLOMFrgetGeneralResourceTypes();
    } else if (operation == "place") {
        result = r.vroSCOLOMFraddEducationalPlace(value);
        stored = r.vroSCOLOMFrgetEducationalPlaces();
    } else if (operation == "method") {
        result = r.vroSCOLOMFraddEducationalMethod(value);
        stored = r.vroSCOLOMFrgetEducationalMethods();
    } else if (operation == "tool") {
        result = r.vroSCOLOMFraddEducationalTool(value);
        stored = r.vroSCOLOMFrgetEducationalTools();
    } else if (operation == "role") {
        result = r.vroLOMaddLifeCycleContribution(value, LomTestRecords::authorCard(), QDate(2020, 1, 2));
        stored = r.vroLOMgetLifeCycleContributionRoles();
    }
    QCOMPARE(result, accepted);
    // Checks both sides of the contract: an accepted value leaves exactly one entry, and a refused
    // one leaves no trace in the record.
    QCOMPARE(stored, accepted ? QStringList() << entry : QStringList());
}

void TestVireloSCOLOMFrV1::ownLists()
{
    VireloSCOLOMFrV1 r;
    QVERIFY(r.vroSCOLOMFraddGeneralResourceType("diaporama"));
    // Adding a value twice still returns true, since the result means "valid" and not "newly
    // added", but the list keeps one entry.
    QVERIFY(r.vroSCOLOMFraddGeneralResourceType("diaporama"));
    QCOMPARE(r.vroSCOLOMFrgetGeneralResourceTypes().size(), 1);
    // "en entreprise" is a key of both places and methods. Using it in both shows that the lists
    // are separate: clearing the places must leave the method, the tool and the resource type
    // alone.
    QVERIFY(r.vroSCOLOMFraddEducationalPlace("en entreprise"));
    QVERIFY(r.vroSCOLOMFraddEducationalMethod("en entreprise"));
    QVERIFY(r.vroSCOLOMFraddEducationalTool("ordinateur"));
    r.vroSCOLOMFrclearEducationalPlaces();
    QVERIFY(r.vroSCOLOMFrgetEducationalPlaces().isEmpty());
    QCOMPARE(r.vroSCOLOMFrgetEducationalMethods().size(), 1);
    QCOMPARE(r.vroSCOLOMFrgetEducationalTools().size(), 1);
    QCOMPARE(r.vroSCOLOMFrgetGeneralResourceTypes().size(), 1);
    r.vroSCOLOMFrclearEducationalMethods();
    r.vroSCOLOMFrclearEducationalTools();
    r.vroSCOLOMFrclearGeneralResourceTypes();
    QVERIFY(r.vroSCOLOMFrgetEducationalMethods().isEmpty());
    QVERIFY(r.vroSCOLOMFrgetEducationalTools().isEmpty());
    QVERIFY(r.vroSCOLOMFrgetGeneralResourceTypes().isEmpty());
}

void TestVireloSCOLOMFrV1::translatedLabels()
{
    // The forms hand back the labels they show: under a translation, label and key both
    // store the key with the profile's source.
    EnglishLabels english;
    // The translator is active only while r is constructed. The English labels are still there
    // after its removal, so the record takes its labels at construction and does not look them up
    // again on each call.
    QVERIFY(QCoreApplication::installTranslator(&english));
    VireloSCOLOMFrV1 r;
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(r.vroSCOLOMFrgetGeneralResourceTypeVocabulary().value("diaporama"), QString("slide show"));
    QVERIFY(r.vroSCOLOMFraddGeneralResourceType("slide show"));
    QVERIFY(r.vroSCOLOMFraddGeneralResourceType("diaporama"));
    QCOMPARE(r.vroSCOLOMFrgetGeneralResourceTypes(), QStringList() << "ScoLOMFRv1.0;diaporama");
    QVERIFY(r.vroSCOLOMFraddEducationalPlace("in the school library"));
    QCOMPARE(r.vroSCOLOMFrgetEducationalPlaces(), QStringList() << "ScoLOMFRv1.0;en CDI");
    QVERIFY(r.vroSCOLOMFraddEducationalMethod("on one's own"));
    QCOMPARE(r.vroSCOLOMFrgetEducationalMethods(), QStringList() << "ScoLOMFRv1.0;en autonomie");
    QVERIFY(r.vroSCOLOMFraddEducationalTool("interactive whiteboard"));
    QCOMPARE(r.vroSCOLOMFrgetEducationalTools(), QStringList() << "ScoLOMFRv1.0;TBI");
    // A label of one list is no value of another.
    QVERIFY(!r.vroSCOLOMFraddEducationalTool("slide show"));
    // The translated label also works for an inherited LOMFR value: "bachelor" resolves to the key
    // "licence" and keeps the LOMFRv1.0 source.
    QVERIFY(r.vroLOMaddEducationalContext("bachelor"));
    QCOMPARE(r.vroLOMgetEducationalContexts(), QStringList() << "LOMFRv1.0;licence");
    // Stored keys travel as keys.
    VireloSCOLOMFrV1 back;
    QVERIFY(back.vroLOMimportXML(r.vroLOMexportAsXML()));
    QCOMPARE(back.vroSCOLOMFrgetGeneralResourceTypes(), QStringList() << "ScoLOMFRv1.0;diaporama");
    QCOMPARE(back.vroSCOLOMFrgetEducationalTools(), QStringList() << "ScoLOMFRv1.0;TBI");
}

void TestVireloSCOLOMFrV1::overrides()
{
    VireloSCOLOMFrV1 r;
    // One value from each of the three sources: LOM, LOMFR and ScoLOMFR. A single clear call must
    // remove them all, not just those of the base vocabulary.
    r.vroLOMaddEducationalLearningResourceType("exercise");
    r.vroLOMaddEducationalLearningResourceType("tutoriel");
    r.vroLOMaddEducationalLearningResourceType("annales");
    r.vroLOMclearEducationalLearningResourceTypes();
    QVERIFY(r.vroLOMgetEducationalLearningResourceTypes().isEmpty());
    QVERIFY(r.vroLOMsetRelationKind("ispartof"));
    // A later kind replaces the earlier one, even from another vocabulary. Setting the same kind
    // again still returns true, so the result reports validity rather than change.
    QVERIFY(r.vroLOMsetRelationKind("a pour logo"));
    QVERIFY(r.vroLOMsetRelationKind("a pour logo"));
    QCOMPARE(r.vroLOMgetRelationKind(), QString("ScoLOMFRv1.0;a pour logo"));
}

void TestVireloSCOLOMFrV1::freshExport()
{
    VireloSCOLOMFrV1 r;
    const QByteArray xml = r.vroLOMexportAsXML();
    // Checked on the raw bytes because a namespace-aware parser hides the prefix: ElementTree
    // would report the same root tag whatever prefix was written.
    QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lomfr:lom "));
    QCOMPARE(LomTestRecords::pythonRootAndNamespaces(xml), SCOLOMFR_ROOT_AND_NAMESPACES);
    const TestSupport::Run run = TestSupport::python(
        "import sys, xml.etree.ElementTree as ET\n"
        "root = ET.fromstring(sys.argv[1].encode())\n"
        "print([c.tag for c in root], root.get('{http://www.w3.org/2001/XMLSchema-instance}schemaLocation'), end='')\n",
        QStringList() << QString::fromUtf8(xml));
    // A record with nothing filled in still writes general and technical, in that order, and no
    // other category. The script prints with end='' so that no newline has to be part of the
    // expected text.
    QCOMPARE(QString::fromUtf8(run.out),
             QString("['{http://ltsc.ieee.org/xsd/LOM}general', '{http://ltsc.ieee.org/xsd/LOM}technical'] "
                     "http://ltsc.ieee.org/xsd/LOM http://ltsc.ieee.org/xsd/lomv1.0/lom.xsd"));
    QVERIFY(!xml.contains("scolomfr:generalResourceType"));
    // Exporting must not alter the record: a second call gives the same bytes.
    QCOMPARE(r.vroLOMexportAsXML(), xml);
}

void TestVireloSCOLOMFrV1::educationalOrder()
{
    VireloSCOLOMFrV1 r;
    // The educational values are added in an order unlike that of the export: tool, method, place,
    // context, activity go in, and context, activity, place, method, tool must come out. Values of
    // one kind keep their insertion order, so "carte" stays before "atlas".
    r.vroSCOLOMFraddGeneralResourceType("carte");
    r.vroSCOLOMFraddGeneralResourceType("atlas");
    r.vroSCOLOMFraddEducationalTool("TBI");
    r.vroSCOLOMFraddEducationalMethod("en groupe");
    r.vroSCOLOMFraddEducationalPlace("en CDI");
    r.vroLOMaddEducationalContext("school");
    r.vroLOMFraddEducationalActivity(QString::fromUtf8("expérimenter"));
    const QByteArray xml = r.vroLOMexportAsXML();
    // Prints one line per category. Tags are shortened to the usual prefixes, and elements whose
    // namespace contains "lom-fr" also list their children as name=text; plain LOM elements such
    // as lom:context show just their name.
    const TestSupport::Run run = TestSupport::python(
        "import sys, xml.etree.ElementTree as ET\n"
        "ns = {'{http://ltsc.ieee.org/xsd/LOM}': 'lom:', '{http://www.lom-fr.fr/xsd/LOMFR}': 'lomfr:',\n"
        "      '{http://www.lom-fr.fr/xsd/SCOLOMFR}': 'scolomfr:'}\n"
        "def short(t):\n"
        "    for k, v in ns.items(): t = t.replace(k, v)\n"
        "    return t\n"
        "root = ET.fromstring(sys.argv[1].encode())\n"
        "for cat in ('general', 'educational'):\n"
        "    e = root.find('{http://ltsc.ieee.org/xsd/LOM}' + cat)\n"
        "    print(' '.join(short(c.tag) + ('(' + ','.join(short(x.tag) + '=' + x.text for x in c) + ')' if 'lom-fr' in c.tag else '') for c in e))\n",
        QStringList() << QString::fromUtf8(xml));
    QCOMPARE(run.exitCode, 0);
    // The added activity stays a lomfr:activity element with lomfr children even though its source
    // is ScoLOMFRv1.0, whereas place, method and tool are written in the scolomfr namespace.
    QCOMPARE(QString::fromUtf8(run.out),
             QString::fromUtf8(
                 "lom:identifier scolomfr:generalResourceType(scolomfr:source=ScoLOMFRv1.0,scolomfr:value=carte) "
                 "scolomfr:generalResourceType(scolomfr:source=ScoLOMFRv1.0,scolomfr:value=atlas)\n"
                 "lom:context lomfr:activity(lomfr:source=ScoLOMFRv1.0,lomfr:value=expérimenter) "
                 "scolomfr:place(scolomfr:source=ScoLOMFRv1.0,scolomfr:value=en CDI) "
                 "scolomfr:educationalMethod(scolomfr:source=ScoLOMFRv1.0,scolomfr:value=en groupe) "
                 "scolomfr:tool(scolomfr:source=ScoLOMFRv1.0,scolomfr:value=TBI)\n"));
}

void TestVireloSCOLOMFrV1::onlyATool()
{
    VireloSCOLOMFrV1 r;
    r.vroLOMsetRightsCost("no");
    QByteArray xml = r.vroLOMexportAsXML();
    // With just a cost set, the educational category must be left out altogether. One ScoLOMFR
    // tool is then enough to bring it back, so the decision to write it has to count the ScoLOMFR
    // lists too.
    QVERIFY(!xml.contains("lom:educational"));
    r.vroSCOLOMFraddEducationalTool("ordinateur");
    xml = r.vroLOMexportAsXML();
    // root[2] is the educational element, third after general and technical. Its child list must
    // be just ['tool'], without empty elements for the unfilled fields.
    const TestSupport::Run run = TestSupport::python(
        "import sys, xml.etree.ElementTree as ET\n"
        "root = ET.fromstring(sys.argv[1].encode())\n"
        "print(' '.join(c.tag.split('}')[1] for c in root), [c.tag.split('}')[1] for c in root[2]], end='')\n",
        QStringList() << QString::fromUtf8(xml));
    QCOMPARE(QString::fromUtf8(run.out), QString("general technical educational rights ['tool']"));
}

void TestVireloSCOLOMFrV1::importRules()
{
    VireloSCOLOMFrV1 r;
    // Values set beforehand, to show that an import replaces the lists: neither "en CDI" nor
    // "carte" may remain, although the imported text offers no valid place to take over.
    r.vroSCOLOMFraddEducationalPlace("en CDI");
    r.vroSCOLOMFraddGeneralResourceType("carte");
    // The import succeeds as a whole while single entries are dropped. "diaporama" is kept and its
    // odd source replaced by ScoLOMFRv1.0, and "TBI" is kept with no source given. "atlas" is
    // skipped because its prefix is sco, even though that is bound to the same URI. The unknown
    // place and the place without a value are both dropped.
    QVERIFY(r.vroLOMimportXML(
        "<lomfr:lom xmlns:lom=\"http://ltsc.ieee.org/xsd/LOM\" xmlns:scolomfr=\"http://www.lom-fr.fr/xsd/SCOLOMFR\">"
        "<lom:general><scolomfr:generalResourceType><scolomfr:source>n'importe</scolomfr:source>"
        "<scolomfr:value>diaporama</scolomfr:value></scolomfr:generalResourceType>"
        "<sco:generalResourceType xmlns:sco=\"http://www.lom-fr.fr/xsd/SCOLOMFR\"><sco:value>atlas</sco:value></sco:generalResourceType>"
        "</lom:general><lom:educational><scolomfr:place><scolomfr:value>sur la lune</scolomfr:value></scolomfr:place>"
        "<scolomfr:place><scolomfr:source>ScoLOMFRv1.0</scolomfr:source></scolomfr:place>"
        "<scolomfr:tool><scolomfr:value>TBI</scolomfr:value></scolomfr:tool></lom:educational></lomfr:lom>"));
    QCOMPARE(r.vroSCOLOMFrgetGeneralResourceTypes(), QStringList() << "ScoLOMFRv1.0;diaporama");
    QVERIFY(r.vroSCOLOMFrgetEducationalPlaces().isEmpty());
    QCOMPARE(r.vroSCOLOMFrgetEducationalTools(), QStringList() << "ScoLOMFRv1.0;TBI");
}

void TestVireloSCOLOMFrV1::roundTripEveryVocabulary()
{
    // The record as the package object holds it.
    QSharedPointer<VireloLOMV1> a(new VireloSCOLOMFrV1(), &QObject::deleteLater);
    VireloSCOLOMFrV1 *sa = static_cast<VireloSCOLOMFrV1 *>(a.data());
    LomTestRecords::fillLom(sa);
    sa->vroLOMFraddGeneralDocumentType("texte");
    sa->vroSCOLOMFraddGeneralResourceType(QString::fromUtf8("présentation multimédia"));
    sa->vroSCOLOMFraddGeneralResourceType("banque d'images");
    a->vroLOMaddEducationalLearningResourceType(QString::fromUtf8("jeu éducatif"));
    a->vroLOMaddEducationalLearningResourceType("guide");
    a->vroLOMaddEducationalContext("enseignement primaire");
    sa->vroLOMFraddEducationalActivity(QString::fromUtf8("expérimenter"));
    sa->vroLOMFraddEducationalActivity("lire");
    sa->vroLOMFraddEducationalCredit("fre", "Atelier Canopé");
    sa->vroSCOLOMFraddEducationalPlace("en salle de classe");
    sa->vroSCOLOMFraddEducationalMethod("en autonomie");
    sa->vroSCOLOMFraddEducationalMethod("en groupe");
    sa->vroSCOLOMFraddEducationalTool("tablette informatique");
    sa->vroSCOLOMFraddEducationalTool(QString::fromUtf8("logiciel d\u2019édition et de gestion d\u2019exercices"));
    a->vroLOMsetRelationKind(QString::fromUtf8("a pour aperçu"));
    a->vroLOMaddLifeCycleContribution("diffuseur/distributeur", LomTestRecords::illustratorCard(), QDate(2018, 4, 5));
    a->vroLOMaddLifeCycleContribution("contributeur", LomTestRecords::authorCard(), QDate(2018, 4, 6));
    QMap<QString, QStringList> source, entry;
    // Two languages in one taxon, so the round trip also covers several translations of the same
    // entry.
    source.insert("fre", QStringList() << "ScoLOMFR");
    entry.insert("fre", QStringList() << "CP");
    entry.insert("eng", QStringList() << "First grade");
    a->vroLOMaddClassificationTaxon("public cible détaillé", source, "scolomfr-voc-021-num-001", entry);
    a->vroLOMaddClassificationTaxon("domaine d'enseignement", source, "scolomfr-voc-015-num-001", entry);

    const QByteArray xml = a->vroLOMexportAsXML();
    QCOMPARE(LomTestRecords::pythonRootAndNamespaces(xml), SCOLOMFR_ROOT_AND_NAMESPACES);

    QSharedPointer<VireloLOMV1> b(new VireloSCOLOMFrV1(), &QObject::deleteLater);
    VireloSCOLOMFrV1 *sb = static_cast<VireloSCOLOMFrV1 *>(b.data());
    // An earlier module's values must not survive the import.
    sb->vroSCOLOMFraddEducationalPlace("en CDI");
    QVERIFY(b->vroLOMimportXML(xml));
    // Compares the two records and returns the mismatches as text, empty when they agree; the
    // joined list becomes the failure message. The LOMFR and ScoLOMFR lists are compared one by
    // one below.
    const QStringList diff = LomTestRecords::differences(a.data(), b.data());
    QVERIFY2(diff.isEmpty(), qPrintable(diff.join('\n')));
    QCOMPARE(sb->vroLOMFrgetGeneralDocumentTypes(), sa->vroLOMFrgetGeneralDocumentTypes());
    QCOMPARE(sb->vroSCOLOMFrgetGeneralResourceTypes(), sa->vroSCOLOMFrgetGeneralResourceTypes());
    QCOMPARE(sb->vroLOMFrgetEducationalActivities(), sa->vroLOMFrgetEducationalActivities());
    QCOMPARE(sb->vroLOMFrgetEducationalCredit("fre"), sa->vroLOMFrgetEducationalCredit("fre"));
    QCOMPARE(sb->vroSCOLOMFrgetEducationalPlaces(), QStringList() << "ScoLOMFRv1.0;en salle de classe");
    QCOMPARE(sb->vroSCOLOMFrgetEducationalMethods(), sa->vroSCOLOMFrgetEducationalMethods());
    QCOMPARE(sb->vroSCOLOMFrgetEducationalTools(), sa->vroSCOLOMFrgetEducationalTools());
    QCOMPARE(b->vroLOMgetRelationKind(), QString::fromUtf8("ScoLOMFRv1.0;a pour aperçu"));
    QVERIFY(b->vroLOMgetClassificationTable().contains(QString::fromUtf8("ScoLOMFRv1.0;public cible détaillé")));
    QCOMPARE(b->vroLOMgetLifeCycleContributionDates("diffuseur/distributeur"), QList<QDate>() << QDate(2018, 4, 5));
    // Exporting the imported record must give the same bytes, which also covers the order of
    // elements and any field not compared above.
    QCOMPARE(b->vroLOMexportAsXML(), xml);
}

void TestVireloSCOLOMFrV1::vocabularyResources()
{
    // The two lists are parallel: position i names the same vocabulary by number and by title.
    // "015" pairs :/virelofilev1/scolomfr/scolom-voc-015.xml with :/xml/domaine d'enseignement, so
    // an addition must go at the same position in both.
    const QStringList numbers = {"015", "016", "021", "022", "028", "040"};
    const QStringList names = {QString::fromUtf8("domaine d'enseignement"), QString::fromUtf8("compétence"),
                               QString::fromUtf8("public cible détaillé"), QString::fromUtf8("niveau éducatif détaillé"),
                               "objectif", QString::fromUtf8("cadre pédagogique")};
    QTemporaryDir dir;
    for (int i = 0; i < numbers.size(); ++i) {
        QFile first(":/virelofilev1/scolomfr/scolom-voc-" + numbers.at(i) + ".xml");
        QFile second(":/xml/" + names.at(i));
        QVERIFY2(first.open(QIODevice::ReadOnly), qPrintable(first.fileName()));
        QVERIFY2(second.open(QIODevice::ReadOnly), qPrintable(second.fileName()));
        const QByteArray bytes = first.readAll();
        // Each vocabulary is reachable under two resource paths, and both must deliver identical
        // bytes.
        QCOMPARE(second.readAll(), bytes);
        // Python cannot open Qt resource paths, so the bytes go to a real file first. It must be
        // closed before the script starts, or buffered data might not be on disk yet.
        QFile copy(dir.filePath(numbers.at(i) + ".xml"));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(bytes);
        copy.close();
        // The script requires a NOMENCLATURE root with at least one TERME, each having a non-empty
        // INTITULE and an ID that begins with the vocabulary's number, such as scolomfr-voc-015. A
        // failed assert ends Python with a non-zero exit code, and its error output becomes the
        // test message.
        const TestSupport::Run run = TestSupport::python(
            "import sys, xml.etree.ElementTree as ET\n"
            "root = ET.parse(sys.argv[1]).getroot()\n"
            "terms = root.findall('.//TERME')\n"
            "assert root.tag == 'NOMENCLATURE' and terms\n"
            "assert all(t.find('INTITULE').text and t.find('ID').text.startswith('scolomfr-voc-' + sys.argv[2]) for t in terms)\n"
            "print(len(terms), end='')\n",
            QStringList() << copy.fileName() << numbers.at(i));
        QVERIFY2(run.exitCode == 0, run.err.constData());
    }
}

// The test class is declared in this .cpp with Q_OBJECT, so the moc output has to be included
// below, after the class definition; without it the meta-object code is missing at link time.
VIRELO_TEST_MAIN(TestVireloSCOLOMFrV1)

#include "tst_vireloscolomfrv1.moc"
