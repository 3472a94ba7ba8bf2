/*
 * Checks the French metadata record, VireloLOMFrV1, through its public calls: values are added or
 * set, read back as "source;value" strings, exported to XML and imported again. Each test builds
 * its own record, so no record passes from one test to the next; the invalid-data policy set in
 * initTestCase is shared by the whole process. Exported XML is judged in two ways: by a Python
 * parser in a separate process, which sees namespaces and child order as another program would,
 * and by feeding it to a second record. Hand-written fragments go through wrap, which supplies the
 * root element.
 */
#include <QtTest>
#include <QDomImplementation>

#include "lomtestrecords.h"
#include "testsupport.h"
#include "virelolomfrv1/virelolomfrv1.h"

// Qt Test finds its tests through the private slots and runs them in the order declared here,
// initTestCase first. A new test needs its declaration in this section, or it compiles without
// being run.
class TestVireloLOMFrV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void vocabularies();
    void values();
    void contributions();
    void credit();
    void exportNeedsIdentifier();
    void exportForm();
    void activitiesWithoutLomEducational();
    void importRules();
    void roundTrip();
};

// Binds both prefixes on a lomfr:lom root, so that a test writes just the categories it is about.
// The body is pasted in as it is: it has to be well-formed, with lom: for the base elements and
// lomfr: for the French ones.
static QByteArray wrap(const QByteArray &body)
{
    return "<lomfr:lom xmlns:lom=\"http://ltsc.ieee.org/xsd/LOM\" xmlns:lomfr=\"http://www.lom-fr.fr/xsd/LOMFR\">" + body
        + "</lomfr:lom>";
}

// Runs once, before the first test. The policy is static in QDomImplementation and so holds for
// DOM documents built later in the process: characters that XML does not allow are dropped instead
// of being written.
void TestVireloLOMFrV1::initTestCase()
{
    QDomImplementation::setInvalidDataPolicy(QDomImplementation::DropInvalidChars);
}

// The sizes pin each vocabulary, so a term added or lost fails here and its count has to be
// changed with it. Contribute roles live in two separate tables: 2 under the vroLOMFr getter, 15
// under the vroLOM one.
void TestVireloLOMFrV1::vocabularies()
{
    VireloLOMFrV1 r;
    QCOMPARE(r.vroLOMFrgetDocumentTypeVocabulary().size(), 12);
    QCOMPARE(r.vroLOMFrgetContributeRoleVocabulary().size(), 2);
    QCOMPARE(r.vroLOMFrgetContributeRoleVocabulary().value("contributeur"), QString("contributeur"));
    QCOMPARE(r.vroLOMFrgetLearningResourceTypeVocabulary().size(), 10);
    QCOMPARE(r.vroLOMFrgetContextVocabulary().size(), 8);
    QCOMPARE(r.vroLOMFrgetActivityVocabulary().size(), 19);
    QCOMPARE(r.vroLOMFrgetRelationVocabulary().size(), 7);
    QVERIFY(r.vroLOMFrgetExtraVocabulary().isEmpty());
    // Keys ordered by code unit: accented initials last.
    QCOMPARE(r.vroLOMFrgetDocumentTypeVocabulary().lastKey(), QString::fromUtf8("évènement"));
    QCOMPARE(r.vroLOMFrgetActivityVocabulary().lastKey(), QString::fromUtf8("échanger"));
    // The leading space is part of the key. The values test relies on it: the same words without
    // the space are refused as a relation kind.
    QVERIFY(r.vroLOMFrgetRelationVocabulary().contains(QString::fromUtf8(" a pour prérequis")));
    // The LOM record's own vocabularies are there too.
    QCOMPARE(r.vroLOMgetContributeRoleVocabulary().size(), 15);
}

// An accepted value is stored as "source;value", where the source tells which vocabulary it was
// found in, LOMFRv1.0 or LOMv1.0. The setters named vroLOM take terms of both.
void TestVireloLOMFrV1::values()
{
    VireloLOMFrV1 r;
    // Adding a value twice returns true both times yet leaves one entry, so the result means
    // "accepted" and not "newly added". Case counts: "Image" is refused.
    QVERIFY(r.vroLOMFraddGeneralDocumentType("image"));
    QVERIFY(r.vroLOMFraddGeneralDocumentType("image"));
    QVERIFY(!r.vroLOMFraddGeneralDocumentType("Image"));
    QCOMPARE(r.vroLOMFrgetGeneralDocumentTypes(), QStringList() << "LOMFRv1.0;image");

    // The whole term has to match: "s'évaluer" is known, "évaluer" alone is not.
    QVERIFY(r.vroLOMFraddEducationalActivity(QString::fromUtf8("s'évaluer")));
    QVERIFY(!r.vroLOMFraddEducationalActivity(QString::fromUtf8("évaluer")));
    QCOMPARE(r.vroLOMFrgetEducationalActivities(), QStringList() << QString::fromUtf8("LOMFRv1.0;s'évaluer"));

    // Terms of both vocabularies share one list, in the order of adding. The French label
    // "diapositive" is turned into its key, hence "LOMv1.0;slide", while "tutoriel" stays under
    // LOMFRv1.0.
    QVERIFY(r.vroLOMaddEducationalLearningResourceType("tutoriel"));
    QVERIFY(r.vroLOMaddEducationalLearningResourceType("exercise"));
    QVERIFY(r.vroLOMaddEducationalLearningResourceType("diapositive"));
    QVERIFY(!r.vroLOMaddEducationalLearningResourceType("nothing"));
    QCOMPARE(r.vroLOMgetEducationalLearningResourceTypes(),
             QStringList() << "LOMFRv1.0;tutoriel" << "LOMv1.0;exercise" << "LOMv1.0;slide");

    // An empty context is a value too, stored as "LOMFRv1.0;". The label "Non renseigné" leads to
    // that same entry, so four accepted calls give three entries.
    QVERIFY(r.vroLOMaddEducationalContext("licence"));
    QVERIFY(r.vroLOMaddEducationalContext(""));
    QVERIFY(r.vroLOMaddEducationalContext(QString::fromUtf8("Non renseigné")));
    QVERIFY(r.vroLOMaddEducationalContext("school"));
    QCOMPARE(r.vroLOMgetEducationalContexts(), QStringList() << "LOMFRv1.0;licence" << "LOMFRv1.0;" << "LOMv1.0;school");
    r.vroLOMclearEducationalContexts();
    QVERIFY(r.vroLOMgetEducationalContexts().isEmpty());

    // The relation kind holds a single value, so the second call replaces the first. A refused
    // call changes nothing: the getter gives the same text before and after it.
    QVERIFY(r.vroLOMsetRelationKind("ispartof"));
    QVERIFY(r.vroLOMsetRelationKind(QString::fromUtf8(" a pour prérequis")));
    QCOMPARE(r.vroLOMgetRelationKind(), QString::fromUtf8("LOMFRv1.0; a pour prérequis"));
    QVERIFY(!r.vroLOMsetRelationKind(QString::fromUtf8("a pour prérequis")));
    QCOMPARE(r.vroLOMgetRelationKind(), QString::fromUtf8("LOMFRv1.0; a pour prérequis"));
}

void TestVireloLOMFrV1::contributions()
{
    VireloLOMFrV1 r;
    const vCard card = LomTestRecords::illustratorCard();
    // A null date is filed under the current day, which makes the second call a repeat of the same
    // role, card and day, and it is refused.
    QVERIFY(r.vroLOMaddLifeCycleContribution("contributeur", card, QDate()));
    QVERIFY(!r.vroLOMaddLifeCycleContribution("contributeur", card, QDate()));
    QCOMPARE(r.vroLOMgetLifeCycleContributionDates("contributeur"), QList<QDate>() << QDate::currentDate());
    QVERIFY(!r.vroLOMaddLifeCycleContribution("contributeur", vCard(), QDate()));
    // The label "auteur" is filed under the base role "author", where the date is read back. "Non
    // renseigné" is refused as a role, although the educational context list accepts it.
    QVERIFY(r.vroLOMaddLifeCycleContribution("auteur", card, QDate(2014, 1, 1)));
    QVERIFY(!r.vroLOMaddLifeCycleContribution(QString::fromUtf8("Non renseigné"), card, QDate(2014, 1, 1)));
    QCOMPARE(r.vroLOMgetLifeCycleContributionDates("author"), QList<QDate>() << QDate(2014, 1, 1));
    r.vroLOMclearLifeCycleContributions();
    QVERIFY(r.vroLOMgetLifeCycleContributionRoles().isEmpty());
}

void TestVireloLOMFrV1::credit()
{
    VireloLOMFrV1 r;
    // Credits are filed by language code, and the language may be given as a label or as a code.
    // Both calls lead to "fre" with the same text, so both succeed and one credit is kept.
    QVERIFY(r.vroLOMFraddEducationalCredit(QString::fromUtf8("Français"), "Académie"));
    QVERIFY(r.vroLOMFraddEducationalCredit("fre", "Académie"));
    // Empty text, an empty language and an unknown code are each refused and store nothing: "fre"
    // remains the one language listed below.
    QVERIFY(!r.vroLOMFraddEducationalCredit("fre", ""));
    QVERIFY(!r.vroLOMFraddEducationalCredit("", "x"));
    QVERIFY(!r.vroLOMFraddEducationalCredit("xyz", "x"));
    QCOMPARE(r.vroLOMFrgetEducationalCredit("fre"), QStringList() << QString::fromUtf8("Académie"));
    // A known language without credits gives a list holding one empty string, not an empty list,
    // so its size does not tell whether a credit exists.
    QCOMPARE(r.vroLOMFrgetEducationalCredit("eng"), QStringList() << QString());
    QCOMPARE(r.vroLOMFrgetEducationalCreditLanguages(), QStringList() << "fre");
    r.vroLOMFrclearEducationalCredit();
    QVERIFY(r.vroLOMFrgetEducationalCreditLanguages().isEmpty());
}

// The French record exports only with both halves of its general identifier, and an empty byte
// array is the sign of refusal. The catalog is not set before the first export, which succeeds, so
// it has a starting value. The base record is looser: its own tests export a fresh record with no
// entry.
void TestVireloLOMFrV1::exportNeedsIdentifier()
{
    VireloLOMFrV1 r;
    r.vroLOMsetGeneralIdentifierEntry("urn:x");
    const QByteArray first = r.vroLOMexportAsXML();
    QVERIFY(!first.isEmpty());
    r.vroLOMsetGeneralIdentifierEntry("");
    QVERIFY(r.vroLOMexportAsXML().isEmpty());
    // The entry is put back before the catalog is emptied, so that the last refusal can come from
    // the catalog alone.
    r.vroLOMsetGeneralIdentifierEntry("urn:x");
    r.vroLOMsetGeneralIdentifierCatalog("");
    QVERIFY(r.vroLOMexportAsXML().isEmpty());
}

// Shows where the French elements land inside the base categories, and in which order.
void TestVireloLOMFrV1::exportForm()
{
    VireloLOMFrV1 r;
    r.vroLOMsetGeneralIdentifierEntry("urn:x");
    r.vroLOMsetGeneralStructure("atomic");
    r.vroLOMFraddGeneralDocumentType("image");
    r.vroLOMFraddGeneralDocumentType("texte");
    r.vroLOMaddEducationalContext("school");
    r.vroLOMFraddEducationalActivity("lire");
    r.vroLOMFraddEducationalCredit("fre", "un");
    r.vroLOMFraddEducationalCredit("fre", "deux");
    const QByteArray xml = r.vroLOMexportAsXML();
    QCOMPARE(LomTestRecords::pythonRootAndNamespaces(xml),
             QString("{http://www.lom-fr.fr/xsd/LOMFR}lom|lom=http://ltsc.ieee.org/xsd/LOM "
                     "lomfr=http://www.lom-fr.fr/xsd/LOMFR xsi=http://www.w3.org/2001/XMLSchema-instance"));
    // ElementTree replaces prefixes by full namespace names, and short() turns these back into
    // lom: and lomfr:. The result therefore depends on the namespace an element is bound to, not
    // on the prefix written in the document.
    const TestSupport::Run run = TestSupport::python(
        "import sys, xml.etree.ElementTree as ET\n"
        "L = '{http://ltsc.ieee.org/xsd/LOM}'; F = '{http://www.lom-fr.fr/xsd/LOMFR}'\n"
        "root = ET.fromstring(sys.argv[1].encode())\n"
        "def short(t): return t.replace(L, 'lom:').replace(F, 'lomfr:')\n"
        "g = root.find(L+'general'); e = root.find(L+'educational')\n"
        "print(' '.join(short(c.tag) for c in g))\n"
        "print(' '.join(short(c.tag) + ('=' + '/'.join(x.text for x in c) if c.tag == F+'documentType' else '') for c in g if c.tag == F+'documentType'))\n"
        "print(' '.join(short(c.tag) for c in e))\n"
        "print(' '.join(c.find(F+'string').get('language') + ':' + c.find(F+'string').text for c in e.findall(F+'credit')))\n",
        QStringList() << QString::fromUtf8(xml));
    QCOMPARE(run.exitCode, 0);
    // French elements follow the base ones of their category: structure comes before the two
    // documentType elements, context before activity and credit. Each credit text has an element
    // of its own, so two texts in one language give "fre:un fre:deux".
    QCOMPARE(QString::fromUtf8(run.out),
             QString("lom:identifier lom:structure lomfr:documentType lomfr:documentType\n"
                     "lomfr:documentType=LOMFRv1.0/image lomfr:documentType=LOMFRv1.0/texte\n"
                     "lom:context lomfr:activity lomfr:credit lomfr:credit\n"
                     "fre:un fre:deux\n"));
}

// With no base educational value, the educational element exists for the activity alone, and it
// still has to stand between technical and rights. A learning time of 0 minutes adds no element.
// The script looks at root[2], the third category, so a change of order fails here too.
void TestVireloLOMFrV1::activitiesWithoutLomEducational()
{
    VireloLOMFrV1 r;
    r.vroLOMsetGeneralIdentifierEntry("urn:x");
    r.vroLOMsetRightsCost("yes");
    r.vroLOMFraddEducationalActivity("lire");
    r.vroLOMsetEducationalTypicalLearningTime(0);
    const QByteArray xml = r.vroLOMexportAsXML();
    const TestSupport::Run run = TestSupport::python(
        "import sys, xml.etree.ElementTree as ET\n"
        "root = ET.fromstring(sys.argv[1].encode())\n"
        "print(' '.join(c.tag.split('}')[1] for c in root), [c.tag.split('}')[1] for c in root[2]], end='')\n",
        QStringList() << QString::fromUtf8(xml));
    QCOMPARE(QString::fromUtf8(run.out), QString("general technical educational rights ['activity']"));
}

// The record is filled first because an import starts from nothing: "son" and the old credit have
// to be gone afterwards.
void TestVireloLOMFrV1::importRules()
{
    VireloLOMFrV1 r;
    r.vroLOMFraddGeneralDocumentType("son");
    r.vroLOMFraddEducationalActivity("lire");
    r.vroLOMFraddEducationalCredit("fre", "old");
    // Of the four document types just "texte" is kept, and under LOMFRv1.0, not under the source
    // "autre" it came with. "inconnu" is no term of the vocabulary and the third has no value. The
    // fourth is bound to the right namespace but written with the prefix fr:, and elements are
    // matched by their name as written.
    QVERIFY(r.vroLOMimportXML(wrap(
        "<lom:general><lomfr:documentType><lomfr:source>autre</lomfr:source><lomfr:value>texte</lomfr:value></lomfr:documentType>"
        "<lomfr:documentType><lomfr:value>inconnu</lomfr:value></lomfr:documentType>"
        "<lomfr:documentType><lomfr:source>LOMFRv1.0</lomfr:source></lomfr:documentType>"
        "<fr:documentType xmlns:fr=\"http://www.lom-fr.fr/xsd/LOMFR\"><fr:value>image</fr:value></fr:documentType>"
        "</lom:general><lom:educational><lomfr:activity><lomfr:value>lire</lomfr:value></lomfr:activity>"
        "<lomfr:activity><lomfr:value>lire</lomfr:value></lomfr:activity>"
        "<lomfr:activity><lomfr:source>x</lomfr:source></lomfr:activity></lom:educational>")));
    QCOMPARE(r.vroLOMFrgetGeneralDocumentTypes(), QStringList() << "LOMFRv1.0;texte");
    // "lire" appears twice and is kept once; the activity that has a source but no value gives
    // nothing.
    QCOMPARE(r.vroLOMFrgetEducationalActivities(), QStringList() << "LOMFRv1.0;lire");
    QVERIFY(r.vroLOMFrgetEducationalCreditLanguages().isEmpty());
}

// The record is filled through both sets of setters, so base and French values share the same
// lists when they are exported. The French values are compared one by one here, after the helper's
// own comparison of the two records.
void TestVireloLOMFrV1::roundTrip()
{
    VireloLOMFrV1 a;
    LomTestRecords::fillLom(&a);
    a.vroLOMFraddGeneralDocumentType("image");
    a.vroLOMFraddGeneralDocumentType(QString::fromUtf8("évènement"));
    a.vroLOMaddEducationalLearningResourceType(QString::fromUtf8("scénario pédagogique"));
    a.vroLOMaddEducationalContext("enseignement primaire");
    a.vroLOMsetRelationKind("est la traduction de");
    a.vroLOMaddLifeCycleContribution("contributeur", LomTestRecords::illustratorCard(), QDate(2017, 9, 1));
    a.vroLOMFraddEducationalActivity("lire");
    a.vroLOMFraddEducationalActivity("s'exercer");
    a.vroLOMFraddEducationalCredit("fre", QString::fromUtf8("Académie de Montpellier"));
    a.vroLOMFraddEducationalCredit("eng", "Montpellier");
    VireloLOMFrV1 b;
    QVERIFY(b.vroLOMimportXML(a.vroLOMexportAsXML()));
    const QStringList diff = LomTestRecords::differences(&a, &b);
    QVERIFY2(diff.isEmpty(), qPrintable(diff.join('\n')));
    QCOMPARE(b.vroLOMFrgetGeneralDocumentTypes(), a.vroLOMFrgetGeneralDocumentTypes());
    QCOMPARE(b.vroLOMFrgetEducationalActivities(), a.vroLOMFrgetEducationalActivities());
    QCOMPARE(b.vroLOMFrgetEducationalCreditLanguages(), a.vroLOMFrgetEducationalCreditLanguages());
    QCOMPARE(b.vroLOMFrgetEducationalCredit("fre"), a.vroLOMFrgetEducationalCredit("fre"));
    QCOMPARE(b.vroLOMgetLifeCycleContributionDates("contributeur"), QList<QDate>() << QDate(2017, 9, 1));
    // Comparing the two exports byte for byte also catches a change of order, or a value that none
    // of the getters above would show.
    QCOMPARE(b.vroLOMexportAsXML(), a.vroLOMexportAsXML());
}

// The test class is declared in a .cpp file, so its moc output has to be included here, below the
// class it refers to.
VIRELO_TEST_MAIN(TestVireloLOMFrV1)

#include "tst_virelolomfrv1.moc"
