/*
 * Builds metadata records with known contents, compares two of them through their getters, and has
 * Python parse XML bytes, so that a test can fill a record, pass it through another form and ask
 * what changed. fillLom() takes its contributors from the two cards; differences() gathers its
 * lines through check() and tableText(). The fixture stands apart from the records:
 * startPlatform() must succeed before signIn(), because it starts the server holding the teacher's
 * account and publishes its address. The fixture acts on the one shared network manager, so a
 * sign-on lasts into the next test unless signOut() is called.
 */
#include "lomtestrecords.h"

#include <QGridLayout>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

#include "testsupport.h"
#include "virelolomv1/virelolomv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "vireloscolomfrv1/vireloscolomfrv1.h"

namespace LomTestRecords {

// The values are chosen to be hard to carry: accented letters in names, a line break inside the
// note, and a tag, an ampersand and double quotes that XML text or attributes have to escape.
vCard authorCard()
{
    vCard card;
    card.addLine(vCardLine::makeN(QStringLiteral("Élise"), QStringLiteral("Lefèvre"), QString(), QString(), QString()));
    card.addLine(vCardLine(QStringLiteral("FN"), QStringLiteral("Élise Lefèvre"), QList<vCardLineParam>()));
    card.addLine(vCardLine(QStringLiteral("EMAIL"), QStringLiteral("elise@example.org"),
                           QList<vCardLineParam>() << vCardLineParam(QStringLiteral("INTERNET"), 0)));
    card.addLine(vCardLine::makeOrg(QStringLiteral("École des Chênes"), QStringList()));
    card.addLine(vCardLine(QStringLiteral("NOTE"), QStringLiteral("Deux lignes\net un <tag> & \"guillemets\""),
                           QList<vCardLineParam>()));
    return card;
}

// A sparser card than the author's, with a formatted name but no structured one. Its URL holds
// colons of its own, the character that also parts name from value in a vCard line, so a reader
// that splits at the wrong colon loses part of the address.
vCard illustratorCard()
{
    vCard card;
    card.addLine(vCardLine(QStringLiteral("FN"), QStringLiteral("Paul Martin"), QList<vCardLineParam>()));
    card.addLine(vCardLine(QStringLiteral("URL"), QStringLiteral("https://example.org:8443/paul"), QList<vCardLineParam>()));
    return card;
}

// The set calls give one value, or one per language; the add calls are repeated with the same
// language where a list has to keep several entries. Tests that compare a copy with this record
// rely on these repeats to notice a list cut down to its first or last entry.
void fillLom(VireloLOMV1 *r)
{
    r->vroLOMsetGeneralIdentifierCatalog(QStringLiteral("URI"));
    r->vroLOMsetGeneralIdentifierEntry(QStringLiteral("https://example.org/modules/42"));
    // The ampersand and angle brackets have to come back unchanged from any XML the record is
    // written to.
    r->vroLOMsetGeneralTitle(QStringLiteral("fre"), QStringLiteral("Le loup & l'agneau <conte>"));
    r->vroLOMsetGeneralTitle(QStringLiteral("eng"), QStringLiteral("The wolf and the lamb"));
    // The language is given by its name here, while the other titles use three-letter codes.
    r->vroLOMsetGeneralTitle(QStringLiteral("Occitan"), QStringLiteral("Lo lop"));
    r->vroLOMsetGeneralLanguages(QStringList() << QStringLiteral("fre") << QStringLiteral("eng"));
    r->vroLOMaddGeneralDescription(QStringLiteral("fre"), QStringLiteral("Première description"));
    r->vroLOMaddGeneralDescription(QStringLiteral("fre"), QStringLiteral("Seconde description"));
    r->vroLOMaddGeneralDescription(QStringLiteral("eng"), QStringLiteral("A description"));
    r->vroLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("loup"));
    r->vroLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("fable"));
    r->vroLOMaddGeneralKeyword(QStringLiteral("ger"), QStringLiteral("Wolf"));
    r->vroLOMaddGeneralCoverage(QStringLiteral("fre"), QStringLiteral("France"));
    r->vroLOMaddGeneralCoverage(QStringLiteral("fre"), QStringLiteral("XVIIe siècle"));
    r->vroLOMsetGeneralStructure(QStringLiteral("linear"));
    r->vroLOMsetGeneralAggregationLevel(QStringLiteral("2"));

    r->vroLOMsetLifeCycleVersion(QStringLiteral("fre"), QStringLiteral("1.2"));
    r->vroLOMsetLifeCycleVersion(QStringLiteral("eng"), QStringLiteral("1.2 en"));
    r->vroLOMsetLifeCycleStatus(QStringLiteral("final"));
    // Two entities share the role and the date, so this pair must hold a list of cards. The calls
    // below vary the role and the date, and use each card again, so that entities filed under the
    // wrong role or date show up in differences().
    r->vroLOMaddLifeCycleContribution(QStringLiteral("author"), authorCard(), QDate(2014, 3, 21));
    r->vroLOMaddLifeCycleContribution(QStringLiteral("author"), illustratorCard(), QDate(2014, 3, 21));
    r->vroLOMaddLifeCycleContribution(QStringLiteral("validator"), illustratorCard(), QDate(2015, 1, 2));
    r->vroLOMaddLifeCycleContribution(QStringLiteral("technical validator"), authorCard(), QDate(2013, 5, 6));
    r->vroLOMaddLifeCycleContribution(QStringLiteral("diffuseur"), authorCard(), QDate(2016, 7, 8));

    r->vroLOMaddTechnicalFormat(QStringLiteral("image/png"));
    r->vroLOMaddTechnicalFormat(QStringLiteral("audio/ogg"));
    r->vroLOMsetTechnicalSize(QStringLiteral("123456"));
    r->vroLOMaddTechnicalLocation(QStringLiteral("https://example.org/mirror/42"));

    // This value carries its vocabulary source before a semicolon, where the neighbouring ones are
    // bare terms.
    r->vroLOMsetEducationalInteractivityType(QStringLiteral("LOMv1.0;active"));
    r->vroLOMaddEducationalLearningResourceType(QStringLiteral("exercise"));
    r->vroLOMaddEducationalLearningResourceType(QStringLiteral("texte narratif"));
    r->vroLOMsetEducationalInteractivityLevel(QStringLiteral("medium"));
    r->vroLOMsetEducationalSemanticDensity(QStringLiteral("low"));
    r->vroLOMaddEducationalIntendedEndUserRole(QStringLiteral("learner"));
    r->vroLOMaddEducationalIntendedEndUserRole(QStringLiteral("teacher"));
    r->vroLOMaddEducationalContext(QStringLiteral("school"));
    r->vroLOMaddEducationalTypicalAgeRange(QStringLiteral("fre"), QStringLiteral("5-7"));
    r->vroLOMaddEducationalTypicalAgeRange(QStringLiteral("fre"), QStringLiteral("6-8"));
    r->vroLOMsetEducationalDifficulty(QStringLiteral("facile"));
    r->vroLOMsetEducationalTypicalLearningTime(45);
    r->vroLOMaddEducationalDescription(QStringLiteral("fre"), QStringLiteral("Pour le cycle 2"));
    r->vroLOMaddEducationalDescription(QStringLiteral("fre"), QStringLiteral("En autonomie"));
    r->vroLOMaddEducationalDescription(QStringLiteral("eng"), QStringLiteral("For young pupils"));
    r->vroLOMaddEducationalLanguage(QStringLiteral("fre"));
    r->vroLOMaddEducationalLanguage(QStringLiteral("oci"));

    r->vroLOMsetRightsCost(QStringLiteral("non"));
    r->vroLOMsetRightsCopyrightAndOtherRestrictions(QStringLiteral("yes"));
    r->vroLOMsetRightsDescription(QStringLiteral("fre"), QStringLiteral("CC BY-SA"));
    r->vroLOMsetRightsDescription(QStringLiteral("eng"), QStringLiteral("CC BY-SA (en)"));

    r->vroLOMsetRelationKind(QStringLiteral("isbasedon"));
    // The semicolon belongs to the address, so it tests that an entry is not cut at that
    // character.
    r->vroLOMaddRelationResource(QStringLiteral("URI"), QStringLiteral("https://example.org/fables;1"));
    r->vroLOMaddRelationResource(QStringLiteral("ISBN"), QStringLiteral("978-2-07-036024-5"));
    r->vroLOMaddRelationDescription(QStringLiteral("fre"), QStringLiteral("Fables de La Fontaine"));
    r->vroLOMaddRelationDescription(QStringLiteral("eng"), QStringLiteral("Fables"));

    // A taxon takes its source and its entry as whole language maps, so these are filled first,
    // one language at a time: source and entry hold French and English, source2 and entry2 French
    // alone.
    QMap<QString, QStringList> source, source2, entry, entry2;
    vroLangStringSet(source, QStringLiteral("fre"), QStringLiteral("Programmes 2015"));
    vroLangStringSet(source, QStringLiteral("eng"), QStringLiteral("Curriculum 2015"));
    vroLangStringSet(source2, QStringLiteral("fre"), QStringLiteral("Autre source"));
    vroLangStringSet(entry, QStringLiteral("fre"), QStringLiteral("Français"));
    vroLangStringSet(entry, QStringLiteral("eng"), QStringLiteral("French"));
    vroLangStringSet(entry2, QStringLiteral("fre"), QStringLiteral("Lecture"));
    // The first two calls share purpose, source and identifier and differ in the entry alone; the
    // third changes the identifier. Together with the other purposes below they cover both adding
    // to an existing taxon and opening a new one.
    r->vroLOMaddClassificationTaxon(QStringLiteral("discipline"), source, QStringLiteral("d1"), entry);
    r->vroLOMaddClassificationTaxon(QStringLiteral("discipline"), source, QStringLiteral("d1"), entry2);
    r->vroLOMaddClassificationTaxon(QStringLiteral("discipline"), source, QStringLiteral("d2"), entry2);
    r->vroLOMaddClassificationTaxon(QStringLiteral("champ disciplinaire"), source2, QStringLiteral("x"), entry2);
    r->vroLOMaddClassificationTaxon(QStringLiteral("educational level"), source2, QStringLiteral("cp"), entry);
    r->vroLOMsetClassificationDescription(QStringLiteral("fre"), QStringLiteral("Classement"));
    r->vroLOMsetClassificationKeyword(QStringLiteral("fre"), QStringLiteral("cycle 2"));
}

namespace {

// Notes the label when the two values differ. Both arguments must have the same type T, which
// holds in differences() because the same getter is called on both records.
template <typename T>
void check(QStringList &out, const QString &what, const T &a, const T &b)
{
    // Written with == alone, so a compared type needs no != operator.
    if (!(a == b))
        out << what;
}

// Flattens the three nested levels of the table into one line per innermost value, its three keys
// and the value joined by "|". Two tables can then be compared, and shown, as plain text.
QString tableText(const VireloLOMClassificationTable &table)
{
    QStringList lines;
    for (auto p = table.constBegin(); p != table.constEnd(); ++p) {
        for (auto s = p.value().constBegin(); s != p.value().constEnd(); ++s) {
            for (auto t = s.value().constBegin(); t != s.value().constEnd(); ++t)
                lines << p.key() + QLatin1Char('|') + s.key() + QLatin1Char('|') + t.key() + QLatin1Char('|') + t.value();
        }
    }
    // Sorting makes the text independent of the order in which the table is walked.
    lines.sort();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Scalars and language lists are compared first, then the texts of each language, then
// contributors by role and date, and last the classification. Each failed comparison adds an entry
// and the rest still run, so one call reports all the differences it finds.
QStringList differences(VireloLOMV1 *a, VireloLOMV1 *b)
{
    QStringList out;
    // The languages come from the first record's vocabulary, not from those in use, so a text
    // present in just one record is met as well.
    const QStringList langs = a->vroLOMgetLanguageVocabulary().keys();
// The label is the source text of the call, not its evaluated arguments: a differing French title
// is reported as "vroLOMgetGeneralTitle(l)", without the language. The getter runs once on each
// record.
#define SAME(call) check(out, QStringLiteral(#call), a->call, b->call)
    SAME(vroLOMgetGeneralIdentifierCatalog());
    SAME(vroLOMgetGeneralIdentifierEntry());
    SAME(vroLOMgetGeneralTitleLanguages());
    SAME(vroLOMgetGeneralLanguages());
    SAME(vroLOMgetGeneralDescriptionLanguages());
    SAME(vroLOMgetGeneralKeywordLanguages());
    SAME(vroLOMgetGeneralCoverageLanguages());
    SAME(vroLOMgetGeneralStructure());
    SAME(vroLOMgetGeneralAggregationLevel());
    SAME(vroLOMgetLifeCycleVersionLanguages());
    SAME(vroLOMgetLifeCycleStatus());
    SAME(vroLOMgetLifeCycleContributionRoles());
    // Compares the number of contributors alone; the cards themselves are compared by role and
    // date further down.
    SAME(vroLOMgetAllContributorEntities().size());
    SAME(vroLOMgetTechnicalFormats());
    SAME(vroLOMgetTechnicalSize());
    SAME(vroLOMgetTechnicalLocations());
    SAME(vroLOMgetEducationalInteractivityType());
    SAME(vroLOMgetEducationalLearningResourceTypes());
    SAME(vroLOMgetEducationalInteractivityLevel());
    SAME(vroLOMgetEducationalSemanticDensity());
    SAME(vroLOMgetEducationalIntendedEndUserRoles());
    SAME(vroLOMgetEducationalContexts());
    SAME(vroLOMgetEducationalTypicalAgeRangeLanguages());
    SAME(vroLOMgetEducationalDifficulty());
    SAME(vroLOMgetEducationalTypicalLearningTime());
    SAME(vroLOMgetEducationalDescriptionLanguages());
    SAME(vroLOMgetEducationalLanguages());
    SAME(vroLOMgetRightsCost());
    SAME(vroLOMgetRightsCopyrightAndOtherRestrictions());
    SAME(vroLOMgetRightsDescriptionLanguages());
    SAME(vroLOMgetRelationKind());
    SAME(vroLOMgetRelationResources());
    SAME(vroLOMgetRelationDescriptionLanguages());
    SAME(vroLOMgetClassificationDescriptionLanguages());
    SAME(vroLOMgetClassificationKeywordLanguages());
    for (const QString &l : langs) {
        SAME(vroLOMgetGeneralTitle(l));
        SAME(vroLOMgetGeneralDescription(l));
        SAME(vroLOMgetGeneralKeywords(l));
        SAME(vroLOMgetGeneralCoverage(l));
        SAME(vroLOMgetLifeCycleVersion(l));
        SAME(vroLOMgetEducationalTypicalAgeRange(l));
        SAME(vroLOMgetEducationalDescription(l));
        SAME(vroLOMgetRightsDescription(l));
        SAME(vroLOMgetRelationDescription(l));
        SAME(vroLOMgetClassificationDescription(l));
        SAME(vroLOMgetClassificationKeyword(l));
    }
    for (const QString &role : a->vroLOMgetContributeRoleVocabulary().keys()) {
        SAME(vroLOMgetLifeCycleContributionDates(role));
        // The dates are those of the first record. A date found just in the second is still
        // reported, by the comparison of the date lists above.
        for (const QDate &date : a->vroLOMgetLifeCycleContributionDates(role)) {
            // The lists are compared in order, so the same cards in another order count as a
            // difference.
            const QList<vCard> ea = a->vroLOMgetLifeCycleContributionEntities(role, date);
            const QList<vCard> eb = b->vroLOMgetLifeCycleContributionEntities(role, date);
            if (ea != eb)
                out << QStringLiteral("entities of %1 at %2").arg(role, date.toString(Qt::ISODate));
        }
    }
#undef SAME
    // Both tables go into the message whole, since knowing merely that they differ would not help
    // to find the entry.
    if (tableText(a->vroLOMgetClassificationTable()) != tableText(b->vroLOMgetClassificationTable()))
        out << QStringLiteral("classification table:\n%1\n---\n%2")
                   .arg(tableText(a->vroLOMgetClassificationTable()), tableText(b->vroLOMgetClassificationTable()));
    return out;
}

// Needs python3 on the machine. For <a xmlns="u"/> the result is "{u}a|=u": ElementTree writes the
// namespace into the tag in braces, and a default namespace has an empty prefix.
QString pythonRootAndNamespaces(const QByteArray &xml)
{
    QTemporaryFile file;
    if (!file.open())
        return QStringLiteral("no temporary file");
    file.write(xml);
    // Python reads the file from another process, so the bytes must leave Qt's buffer first. The
    // file is removed when this function returns, after Python has ended.
    file.flush();
    // The bytes are parsed twice: once for the namespace declarations, which the finished tree no
    // longer holds, and once for the root. The declarations are sorted, so their order in the
    // document does not matter.
    const TestSupport::Run run = TestSupport::python(QStringLiteral(
        "import sys, xml.etree.ElementTree as ET\n"
        "ns = [f'{p}={u}' for ev, (p, u) in ET.iterparse(sys.argv[1], events=['start-ns'])]\n"
        "root = ET.parse(sys.argv[1]).getroot()\n"
        "print(root.tag + '|' + ' '.join(sorted(ns)), end='')\n"), QStringList() << file.fileName());
    // Malformed XML makes Python exit with an error, and its traceback is returned in place of the
    // result, so a failed comparison shows the reason.
    if (run.exitCode != 0)
        return QString::fromUtf8(run.err);
    return QString::fromUtf8(run.out);
}

QSharedPointer<VireloSCOLOMFrV1> newScoLomFrRecord(bool filled)
{
    // Dropping the last reference merely posts the deletion; the record lives on until deferred
    // deletes are handled.
    QSharedPointer<VireloSCOLOMFrV1> lom(new VireloSCOLOMFrV1, &QObject::deleteLater);
    if (filled)
        fillLom(lom.data());
    return lom;
}

namespace {
// The login holds an at sign, the password a colon, a slash and a space: characters with a meaning
// in URLs or in HTTP credentials, so a sign-on that encodes them wrongly is refused.
const QString kTeacherLogin = QStringLiteral("zoe.lefevre@ecole.example");
const QString kTeacherPassword = QStringLiteral("Mot:de/passe 1");

VireloNetworkAccessManagerV1 *manager() { return VireloNetworkAccessManagerV1::vroShared(); }
} // namespace

bool FormFixture::startPlatform()
{
    if (!m_platform.start(QJsonArray { TestSupport::LocalPlatform::user(kTeacherLogin, kTeacherPassword) }))
        return false;
    // The port is known only once the server runs, so the address can be set no earlier. It stays
    // in the environment of the whole test process.
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_platform.baseUrl().toUtf8());
    return true;
}

bool FormFixture::signIn()
{
    // The spy is set up before the sign-on starts, so that an answer arriving at once is counted
    // too.
    QSignalSpy status(manager(), &VireloNetworkAccessManagerV1::ssoAuthStatus);
    manager()->setLoginPassword(kTeacherLogin, kTeacherPassword);
    manager()->vroSSOLogin();
    // Any status signal ends the wait, a refusal included, so a refused sign-on fails without
    // using up the 15 seconds; the status value then decides the result.
    return QTest::qWaitFor([&]() { return !status.isEmpty(); }, 15000) && manager()->vroGetSSOStatus() == 1;
}

void FormFixture::signOut()
{
    manager()->resetSSOState();
}

QWidget *FormFixture::at(QGridLayout *grid, int row, int column)
{
    // A cell that holds a nested layout or a spacer gives null too, since such an item has no
    // widget.
    QLayoutItem *item = grid->itemAtPosition(row, column);
    return item ? item->widget() : nullptr;
}

} // namespace LomTestRecords
