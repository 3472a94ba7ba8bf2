/*
 * Turns the record into a LOM XML document and fills it again from one. Export builds a DOM tree:
 * vroLOMwriteHeader() has to run first because it creates the root, to which the category writers
 * then append. Import empties the record, screens the raw bytes, parses them and hands each known
 * child of the root to the reader for its tag. Contributions and taxa are stored through the same
 * adders that other callers use, so the role and purpose checks hold for imported data too.
 * Writers and readers mirror each other, so a change to the form of an element needs both sides.
 */
#include "virelolomv1.h"

#include "virelonetworksettingsv1/virelonetworksettingsv1.h"
#include "xmlattributescreen/xmlattributescreen.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QXmlStreamReader>

// The LOM document "lom.xml": writers and readers of the nine categories.

namespace {

const QString LOM_NAMESPACE = QStringLiteral("http://ltsc.ieee.org/xsd/LOM");
// The attribute holds a pair, the namespace and the place of its schema, parted by a space. The
// first half must stay equal to LOM_NAMESPACE.
const QString LOM_SCHEMA_LOCATION =
    QStringLiteral("http://ltsc.ieee.org/xsd/LOM http://ltsc.ieee.org/xsd/lomv1.0/lom.xsd");
const QString XSI_NAMESPACE = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
// Quoted letters are literal text and the other groups are two-digit fields, so 5 minutes and 7
// seconds become "PT00H05M07S". Export formats with this pattern and learningTime() tries it
// first, so a change affects both directions.
const QString LEARNING_TIME_FORMAT = QStringLiteral("'PT'hh'H'mm'M'ss'S'");

// A "lom.xml" is a few kilobytes; these bounds keep a hostile or broken document (from a
// package or the media library) from exhausting memory or the stack.
const qint64 MAX_DOCUMENT_BYTES = 16 * 1024 * 1024;
// The root element counts as depth 1, so an element at depth 256 still passes and one at 257 is
// refused.
const int MAX_DOCUMENT_DEPTH = 256;
// Most attributes one element may carry, from the package settings (a LOM element carries
// two or three).
int maxAttributesPerElement()
{
    return VireloNetworkSettingsV1::lomMaxAttributesPerElement();
}

QString fromUtf8UpToNul(const QByteArray &data)
{
    // XML 1.0 has no way to hold a NUL character, so the text ends before the first one. Data
    // without a NUL is converted whole.
    const int nul = data.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? data : data.left(nul));
}

// The date of a contribution: "yyyy-MM-dd", also when a time part follows it, as other LOM
// writers give a full ISO date-time there.
QDate contributionDate(const QString &text)
{
    QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    // For "2021-05-04T10:00:00" the first parse fails, the character at index 10 is "T", and the
    // 10 characters before it give the date. Anything else stays invalid, and
    // vroLOMstoreLifeCycleContribution() then uses today instead.
    if (!date.isValid() && text.size() > 10 && text.at(10) == QLatin1Char('T'))
        date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    return date;
}

// A learning time in the form this program writes ("PT01H30M15S") or any ISO 8601 duration
// of hours, minutes and seconds below one day ("PT45M"); the null time otherwise.
QTime learningTime(const QString &text)
{
    const QTime time = QTime::fromString(text, LEARNING_TIME_FORMAT);
    if (time.isValid())
        return time;
    // Each of the three fields is optional, so the pattern by itself also matches a bare "PT"; the
    // test after the match shuts that out. The expression is static and therefore built only once.
    static const QRegularExpression iso(QStringLiteral("^PT(?:(\\d{1,2})H)?(?:(\\d{1,4})M)?(?:(\\d{1,5})S)?$"));
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch match = iso.match(trimmed);
    if (!match.hasMatch() || trimmed == QLatin1String("PT"))
        return QTime();
    // A field that is absent captures an empty text, which converts to 0. "PT45M" gives 2700
    // seconds and so 00:45:00; "PT90M" gives 5400 and so 01:30:00, since only the sum counts and
    // minutes may go past 59.
    const qint64 seconds = match.captured(1).toLongLong() * 3600 + match.captured(2).toLongLong() * 60
        + match.captured(3).toLongLong();
    // addSecs() wraps round at midnight, so without this limit "PT25H", 90000 seconds, would come
    // out as 01:00:00.
    if (seconds >= 24 * 3600)
        return QTime();
    return QTime(0, 0).addSecs(int(seconds));
}

// Checks that the bytes are well-formed XML of reasonable size and depth before the DOM
// parse, which would otherwise build (and later tear down recursively) any tree it is given.
bool acceptableDocument(const QByteArray &data, QString *reason)
{
    // The checks run from cheap to costly: the size, then the attribute counts, then a full pass
    // of the stream reader. The first one that fails fills the reason and ends the function; on
    // success the reason is left as it was.
    if (data.size() > MAX_DOCUMENT_BYTES) {
        *reason = QStringLiteral("document of %1 bytes, more than %2").arg(data.size()).arg(MAX_DOCUMENT_BYTES);
        return false;
    }
    // Before the stream reader, whose check of an element's attributes grows with the
    // square of their number.
    const int maxAttributes = maxAttributesPerElement();
    qint64 line = 0;
    // The line is needed only for the message, which lets a user find the element in the document.
    if (!XmlAttributeScreen::withinLimit(data, maxAttributes, &line)) {
        *reason = QStringLiteral("element with more than %1 attributes at line %2").arg(maxAttributes).arg(line);
        return false;
    }
    QXmlStreamReader reader(data);
    // As lax as the DOM parse that follows: prefixes are names, not namespace bindings.
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++depth > MAX_DOCUMENT_DEPTH) {
                *reason = QStringLiteral("elements nested more than %1 deep").arg(MAX_DOCUMENT_DEPTH);
                return false;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // A self-closing element yields an end token as well, so the depth falls back after it
            // like after any other element.
            --depth;
        }
    }
    // The loop also ends when the reader meets an error, as atEnd() is then true. This test is
    // what tells a broken document from one that was read to its end.
    if (reader.hasError()) {
        *reason = QStringLiteral("%1 at line %2, column %3")
                      .arg(reader.errorString())
                      .arg(reader.lineNumber())
                      .arg(reader.columnNumber());
        return false;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------- export

QByteArray VireloLOMV1::vroLOMexportAsXML()
{
    // The header goes first because it replaces the document and makes the root. The order of the
    // calls after it is the order of the categories in the output. What the single writers return
    // is dropped here, and only the finished document is serialised for the caller.
    vroLOMwriteHeader();
    vroLOMwriteGeneral();
    vroLOMwriteLifeCycle();
    vroLOMwriteMetaMetadata();
    vroLOMwriteTechnical();
    vroLOMwriteEducational();
    vroLOMwriteRights();
    vroLOMwriteRelation();
    vroLOMwriteAnnotation();
    vroLOMwriteClassification();
    return vroLOMserialised();
}

QByteArray VireloLOMV1::vroLOMwriteHeader()
{
    // Starting from a new document keeps a second export from adding to the tree of the first, or
    // to a tree left by an import.
    m_document.clear();
    m_document = QDomDocument();
    // An XML declaration is valid only at the very start of a document, so it is appended before
    // the root.
    m_document.appendChild(m_document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    // The prefix becomes part of the tag name. The readers compare names with the same
    // m_elementPrefix in front, so it must not change between an export and the import of its
    // result.
    m_rootElement = m_document.createElementNS(LOM_NAMESPACE, m_elementPrefix + QStringLiteral("lom"));
    m_rootElement.setAttribute(QStringLiteral("xsi:schemaLocation"), LOM_SCHEMA_LOCATION);
    m_rootElement.setAttribute(QStringLiteral("xmlns:xsi"), XSI_NAMESPACE);
    // From here on the root belongs to the document, so whatever the category writers append to
    // m_rootElement shows up in the serialised text.
    m_document.appendChild(m_rootElement);
    return vroLOMserialised();
}

QByteArray VireloLOMV1::vroLOMwriteGeneral()
{
    QDomElement general = vroLOMcreateElement(QStringLiteral("general"));
    // A QDomElement is a handle to a shared node, so the children appended to it further down
    // still reach the document.
    m_rootElement.appendChild(general);

    // The identifier is written even when both parts are empty, so this category appears in every
    // export, unlike for example the life cycle or the rights.
    QDomElement identifier = vroLOMcreateElement(QStringLiteral("identifier"));
    identifier.appendChild(vroLOMcreateElement(QStringLiteral("catalog"),
                                               m_generalIdentifierCatalog.isNull() ? QStringLiteral("") : m_generalIdentifierCatalog));
    identifier.appendChild(vroLOMcreateElement(QStringLiteral("entry"),
                                               m_generalIdentifierEntry.isNull() ? QStringLiteral("") : m_generalIdentifierEntry));
    general.appendChild(identifier);

    if (!m_generalTitle.isEmpty()) {
        QList<QPair<QString, QString>> strings;
        // The languages of the title share one element, with the first text of each. That differs
        // from the descriptions below, where each text gets its own.
        for (const QString &lang : m_generalTitle.keys())
            strings.append(qMakePair(lang, vroLangStringFirst(m_generalTitle, lang)));
        general.appendChild(vroLOMcreateLangStringElement(QStringLiteral("title"), strings));
    }
    for (const QString &code : qAsConst(m_generalLanguages))
        general.appendChild(vroLOMcreateElement(QStringLiteral("language"), code.isNull() ? QStringLiteral("") : code));

    // Descriptions, keywords and coverages: one element per text, so that every text comes
    // back on import.
    const QList<QPair<QString, const QMap<QString, QStringList> *>> multi = {
        qMakePair(QStringLiteral("description"), &m_generalDescription),
        qMakePair(QStringLiteral("keyword"), &m_generalKeyword),
        qMakePair(QStringLiteral("coverage"), &m_generalCoverage),
    };
    // The three maps are only pointed to, not copied, and handled alike. Elements come out grouped
    // by kind and, within a kind, by language.
    for (const auto &item : multi) {
        for (auto it = item.second->constBegin(); it != item.second->constEnd(); ++it) {
            // A language with an empty list still gives one element with an empty text, so the
            // language itself is not lost. Two texts for "en" and one for "fr" make three
            // elements.
            const QStringList texts = it.value().isEmpty() ? QStringList(QStringLiteral("")) : it.value();
            for (const QString &text : texts)
                general.appendChild(vroLOMcreateLangStringElement(item.first, {qMakePair(it.key(), text)}));
        }
    }
    if (!m_generalStructure.isEmpty())
        general.appendChild(vroLOMcreateVocabularyElement(QStringLiteral("structure"), m_generalStructure));
    if (!m_generalAggregationLevel.isEmpty())
        general.appendChild(vroLOMcreateVocabularyElement(QStringLiteral("aggregationLevel"), m_generalAggregationLevel));

    m_currentCategoryElement = general;
    return vroLOMserialised();
}

// The element is filled first and joined to the root only when something was written, so an empty
// category leaves no trace. The technical, educational and rights writers use their flag in the
// same way.
QByteArray VireloLOMV1::vroLOMwriteLifeCycle()
{
    QDomElement lifeCycle = vroLOMcreateElement(QStringLiteral("lifeCycle"));
    bool written = false;
    if (!m_lifeCycleVersion.isEmpty()) {
        QList<QPair<QString, QString>> strings;
        // One version element carries all languages, which is why vroLOMreadLifeCycle() walks
        // every string in it.
        for (const QString &lang : m_lifeCycleVersion.keys())
            strings.append(qMakePair(lang, vroLangStringFirst(m_lifeCycleVersion, lang)));
        lifeCycle.appendChild(vroLOMcreateLangStringElement(QStringLiteral("version"), strings));
        written = true;
    }
    // The status is kept also when no version is given.
    if (written || !m_lifeCycleStatus.isEmpty()) {
        lifeCycle.appendChild(vroLOMcreateVocabularyElement(QStringLiteral("status"), m_lifeCycleStatus));
        written = true;
    }
    for (auto it = m_lifeCycleContributions.constBegin(); it != m_lifeCycleContributions.constEnd(); ++it) {
        // Takes apart the key built by vroLOMstoreLifeCycleContribution(). In
        // "validator:2021-05-04" the colon is at index 9, so left(9) is the role and mid(10) the
        // date. This relies on role keys without a colon.
        const int colon = it.key().indexOf(QLatin1Char(':'));
        QDomElement contribute = vroLOMcreateElement(QStringLiteral("contribute"));
        contribute.appendChild(vroLOMcreateFixedSourceElement(QStringLiteral("role"), it.key().left(colon)));
        // Entities of the same role and day share one contribute element. A different day makes
        // another key and so another element.
        for (const vCard &card : it.value())
            contribute.appendChild(vroLOMcreateElement(QStringLiteral("entity"), fromUtf8UpToNul(card.toByteArray(0))));
        QDomElement date = vroLOMcreateElement(QStringLiteral("date"));
        date.appendChild(vroLOMcreateElement(QStringLiteral("dateTime"), it.key().mid(colon + 1)));
        contribute.appendChild(date);
        lifeCycle.appendChild(contribute);
        written = true;
    }
    if (written) {
        m_rootElement.appendChild(lifeCycle);
        // Set only when the category was written, so m_currentCategoryElement keeps pointing to
        // the last element that really went into the document.
        m_currentCategoryElement = lifeCycle;
    }
    return vroLOMserialised();
}

QByteArray VireloLOMV1::vroLOMwriteMetaMetadata()
{
    return vroLOMserialised();
}

QByteArray VireloLOMV1::vroLOMwriteTechnical()
{
    QDomElement technical = vroLOMcreateElement(QStringLiteral("technical"));
    bool written = false;
    for (const QString &format : qAsConst(m_technicalFormats)) {
        technical.appendChild(vroLOMcreateElement(QStringLiteral("format"), format));
        written = true;
    }
    // Only a null size counts as missing. An empty text that is not null is written as an empty
    // element.
    if (!m_technicalSize.isNull()) {
        technical.appendChild(vroLOMcreateElement(QStringLiteral("size"), m_technicalSize));
        written = true;
    }
    for (const QString &location : vroLOMgetTechnicalLocations()) {
        technical.appendChild(vroLOMcreateElement(QStringLiteral("location"), location.isNull() ? QStringLiteral("") : location));
        written = true;
    }
    if (written) {
        m_rootElement.appendChild(technical);
        m_currentCategoryElement = technical;
    }
    return vroLOMserialised();
}

// Single values give one element and lists give one per item, which lets vroLOMreadEducational()
// add the items back one at a time.
QByteArray VireloLOMV1::vroLOMwriteEducational()
{
    QDomElement educational = vroLOMcreateElement(QStringLiteral("educational"));
    bool written = false;
    // A type made of spaces alone counts as not set.
    if (!m_educationalInteractivityType.trimmed().isEmpty()) {
        educational.appendChild(vroLOMcreateVocabularyElement(QStringLiteral("interactivityType"), m_educationalInteractivityType));
        written = true;
    }
    for (const QString &type : vroLOMgetEducationalLearningResourceTypes()) {
        educational.appendChild(vroLOMcreateVocabularyElement(QStringLiteral("learningResourceType"), type));
        written = true;
    }
    if (!m_educationalInteractivityLevel.isEmpty()) {
        educational.appendChild(vroLOMcreateFixedSourceElement(QStringLiteral("interactivityLevel"), m_educationalInteractivityLevel));
        written = true;
    }
    if (!m_educationalSemanticDensity.isEmpty()) {
        educational.appendChild(vroLOMcreateFixedSourceElement(QStringLiteral("semanticDensity"), m_educationalSemanticDensity));
        written = true;
    }
    for (const QString &role : qAsConst(m_educationalIntendedEndUserRoles)) {
        educational.appendChild(vroLOMcreateVocabularyElement(QStringLiteral("intendedEndUserRole"), role));
        written = true;
    }
    for (const QString &context : qAsConst(m_educationalContexts)) {
        educational.appendChild(vroLOMcreateVocabularyElement(QStringLiteral("context"), context));
        written = true;
    }
    for (const QString &lang : m_educationalTypicalAgeRange.keys()) {
        for (const QString &text : vroLOMgetEducationalTypicalAgeRange(lang)) {
            educational.appendChild(vroLOMcreateLangStringElement(QStringLiteral("typicalAgeRange"), {qMakePair(lang, text)}));
            written = true;
        }
    }
    if (!m_educationalDifficulty.isEmpty()) {
        educational.appendChild(vroLOMcreateVocabularyElement(QStringLiteral("difficulty"), m_educationalDifficulty));
        written = true;
    }
    // Midnight stands for no learning time, and vroLOMclear() sets it. A duration of zero can
    // therefore not be told from an unset one and is not written.
    const bool timeSet = m_educationalTypicalLearningTime != QTime(0, 0, 0, 0);
    if (timeSet) {
        const QString text = m_educationalTypicalLearningTime.toString(LEARNING_TIME_FORMAT);
        // An invalid time differs from midnight as well, but it formats to an empty text, so no
        // time element is made for it.
        if (!text.isEmpty())
            educational.appendChild(vroLOMcreateFixedSourceElement(QStringLiteral("typicalLearningTime"), text));
    }
    // Each text gets an element of its own, also when several share a language, because the reader
    // takes one string from each description element.
    for (const QString &lang : m_educationalDescription.keys()) {
        for (const QString &text : vroLOMgetEducationalDescription(lang)) {
            educational.appendChild(vroLOMcreateLangStringElement(QStringLiteral("description"), {qMakePair(lang, text)}));
            written = true;
        }
    }
    for (const QString &code : qAsConst(m_educationalLanguages)) {
        educational.appendChild(vroLOMcreateElement(QStringLiteral("language"), code));
        written = true;
    }
    if (written || timeSet) {
        m_rootElement.appendChild(educational);
        m_currentCategoryElement = educational;
    }
    return vroLOMserialised();
}

QByteArray VireloLOMV1::vroLOMwriteRights()
{
    QDomElement rights = vroLOMcreateElement(QStringLiteral("rights"));
    bool written = false;
    if (!m_rightsCost.isEmpty()) {
        rights.appendChild(vroLOMcreateVocabularyElement(QStringLiteral("cost"), m_rightsCost));
        written = true;
    }
    if (!m_rightsCopyright.isEmpty()) {
        rights.appendChild(vroLOMcreateVocabularyElement(QStringLiteral("copyrightAndOtherRestrictions"), m_rightsCopyright));
        written = true;
    }
    // One element per language with only its first text, whereas the educational descriptions
    // above are written text by text.
    for (const QString &lang : m_rightsDescription.keys()) {
        rights.appendChild(vroLOMcreateLangStringElement(QStringLiteral("description"),
                                                         {qMakePair(lang, vroLangStringFirst(m_rightsDescription, lang))}));
        written = true;
    }
    if (written) {
        m_rootElement.appendChild(rights);
        m_currentCategoryElement = rights;
    }
    return vroLOMserialised();
}

QByteArray VireloLOMV1::vroLOMwriteRelation()
{
    QDomElement relation = vroLOMcreateElement(QStringLiteral("relation"));
    if (!m_relationKind.isEmpty())
        relation.appendChild(vroLOMcreateVocabularyElement(QStringLiteral("kind"), m_relationKind));
    // The resource always goes into the relation. Whether the relation itself joins the document
    // is decided at the end, so building it for an empty record does no harm.
    QDomElement resource = vroLOMcreateElement(QStringLiteral("resource"));
    relation.appendChild(resource);
    for (const QString &item : qAsConst(m_relationResources)) {
        // The catalog ends at the first ";"; the entry is all the rest, ";" included.
        const int semicolon = item.indexOf(QLatin1Char(';'));
        QDomElement identifier = vroLOMcreateElement(QStringLiteral("identifier"));
        // An item "URI;a;b" gives the catalog "URI" and the entry "a;b". An item without a
        // semicolon is all catalog and gets an empty entry.
        identifier.appendChild(vroLOMcreateElement(QStringLiteral("catalog"), semicolon < 0 ? item : item.left(semicolon)));
        identifier.appendChild(vroLOMcreateElement(QStringLiteral("entry"),
                                                   semicolon < 0 ? QStringLiteral("") : item.mid(semicolon + 1)));
        resource.appendChild(identifier);
    }
    // The descriptions are placed inside the resource, not directly in the relation, because that
    // is where vroLOMreadRelation() looks for them.
    for (const QString &lang : m_relationDescription.keys()) {
        for (const QString &text : m_relationDescription.value(lang))
            resource.appendChild(vroLOMcreateLangStringElement(QStringLiteral("description"), {qMakePair(lang, text)}));
    }
    // Resource identifiers alone are a relation too.
    if (!m_relationKind.isEmpty() || !m_relationDescription.isEmpty() || !m_relationResources.isEmpty()) {
        m_rootElement.appendChild(relation);
        m_currentCategoryElement = relation;
    }
    return vroLOMserialised();
}

QByteArray VireloLOMV1::vroLOMwriteAnnotation()
{
    return vroLOMserialised();
}

// Writes one classification per purpose, one taxonPath per source within it, and one taxon per id,
// entry and language. Sources and entries lie in the table as plain text, made by
// vroLOMaddClassificationTaxon(), and are turned back into language maps here.
QByteArray VireloLOMV1::vroLOMwriteClassification()
{
    QDomElement last;
    for (auto purpose = m_classificationTable.constBegin(); purpose != m_classificationTable.constEnd(); ++purpose) {
        QDomElement classification = vroLOMcreateElement(QStringLiteral("classification"));
        classification.appendChild(vroLOMcreateVocabularyElement(QStringLiteral("purpose"), purpose.key()));
        for (auto path = purpose.value().constBegin(); path != purpose.value().constEnd(); ++path) {
            QDomElement taxonPath = vroLOMcreateElement(QStringLiteral("taxonPath"));
            QMap<QString, QStringList> source;
            vroLangStringFromText(source, path.key());
            // Each language of the source gets its own element; the reader gathers them all into
            // one map again, so that the path returns under a single source.
            for (const QString &lang : source.keys())
                taxonPath.appendChild(vroLOMcreateLangStringElement(QStringLiteral("source"),
                                                                    {qMakePair(lang, vroLangStringFirst(source, lang))}));
            // Entries of one id oldest first, so that an import files them in the same order.
            // (The entries of one id are adjacent in the hash, the newest first.)
            QList<QPair<QString, QStringList>> taxa;
            for (auto it = path.value().constBegin(); it != path.value().constEnd(); ++it) {
                // A new id opens a new group, and looking at the last group is enough because
                // equal ids are adjacent. When "A" and then "B" were added under one id, the hash
                // yields B, A, and prepending restores A, B.
                if (taxa.isEmpty() || taxa.last().first != it.key())
                    taxa.append(qMakePair(it.key(), QStringList()));
                taxa.last().second.prepend(it.value());
            }
            for (const auto &taxonGroup : qAsConst(taxa)) {
                const QString &id = taxonGroup.first;
                for (const QString &entryText : taxonGroup.second) {
                    QMap<QString, QStringList> entry;
                    vroLangStringFromText(entry, entryText);
                    // An entry in two languages becomes two taxon elements with the same id, one
                    // right after the other. They must stay neighbours, as
                    // vroLOMreadClassification() joins a taxon only with the one just before it.
                    for (const QString &lang : entry.keys()) {
                        QDomElement taxon = vroLOMcreateElement(QStringLiteral("taxon"));
                        taxon.appendChild(vroLOMcreateElement(QStringLiteral("id"), id.isNull() ? QStringLiteral("") : id));
                        taxon.appendChild(vroLOMcreateLangStringElement(QStringLiteral("entry"),
                                                                        {qMakePair(lang, vroLangStringFirst(entry, lang))}));
                        taxonPath.appendChild(taxon);
                    }
                }
            }
            classification.appendChild(taxonPath);
        }
        m_rootElement.appendChild(classification);
        m_currentCategoryElement = classification;
        last = classification;
    }
    // Description and keyword are held once for the record and not per purpose, so they go into
    // the last classification. With an empty table there is no such element, and they are not
    // written.
    if (!last.isNull()) {
        for (const QString &lang : m_classificationDescription.keys())
            last.appendChild(vroLOMcreateLangStringElement(QStringLiteral("description"),
                                                           {qMakePair(lang, vroLangStringFirst(m_classificationDescription, lang))}));
        for (const QString &lang : m_classificationKeyword.keys())
            last.appendChild(vroLOMcreateLangStringElement(QStringLiteral("keyword"),
                                                           {qMakePair(lang, vroLangStringFirst(m_classificationKeyword, lang))}));
    }
    return vroLOMserialised();
}

// ---------------------------------------------------------------- import

bool VireloLOMV1::vroLOMimportXML(QByteArray data)
{
    // Emptied before any check, so a refused document leaves an empty record and not the data of
    // the previous one.
    vroLOMclear();
    QString reason;
    if (!acceptableDocument(data, &reason)) {
        qWarning() << "VireloLOMV1: metadata document refused:" << reason;
        return false;
    }
    // Without namespace processing the prefix stays in tagName(), which the comparisons in all
    // readers count on. When the parse fails, the document is cleared so that no part of it
    // remains.
    if (!m_document.setContent(data, false)) {
        qWarning() << "VireloLOMV1: metadata document does not parse";
        m_document.clear();
        return false;
    }
    const QString p = m_elementPrefix;
    // Counts the classification elements alone, so the first gets 0 whatever categories stand
    // before it.
    int classificationIndex = 0;
    const QDomElement root = m_document.documentElement();
    // The name of the root is not checked. Children that are not elements, such as comments, get
    // an empty tag and are skipped; elements with an unknown name or another prefix match no
    // branch and are passed over. The categories may come in any order.
    for (QDomNode child = root.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QString tag = child.isElement() ? child.toElement().tagName() : QString();
        if (tag.isEmpty())
            continue;
        if (tag == p + QLatin1String("general"))
            vroLOMreadGeneral(child.toElement());
        else if (tag == p + QLatin1String("lifeCycle"))
            vroLOMreadLifeCycle(child);
        else if (tag == p + QLatin1String("metaMetadata"))
            vroLOMreadMetaMetadata(child);
        else if (tag == p + QLatin1String("technical"))
            vroLOMreadTechnical(child);
        else if (tag == p + QLatin1String("educational"))
            vroLOMreadEducational(child);
        else if (tag == p + QLatin1String("rights"))
            vroLOMreadRights(child);
        else if (tag == p + QLatin1String("relation"))
            vroLOMreadRelation(child);
        else if (tag == p + QLatin1String("annotation"))
            vroLOMreadAnnotation(child);
        else if (tag == p + QLatin1String("classification"))
            vroLOMreadClassification(child, classificationIndex++);
    }
    return true;
}

// A file that is missing or cannot be opened gives true and leaves the record as it was. One that
// is too large gives false and empties the record, just as a refused document does in
// vroLOMimportXML().
bool VireloLOMV1::vroLOMimportFromFile(QString path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return true;
    // Tested before readAll(), so an oversized file is never loaded into memory.
    // acceptableDocument() applies the same limit to bytes that reach vroLOMimportXML() in another
    // way.
    if (file.size() > MAX_DOCUMENT_BYTES) {
        vroLOMclear();
        qWarning() << "VireloLOMV1: metadata file too large:" << path << file.size();
        return false;
    }
    return vroLOMimportXML(file.readAll());
}

bool VireloLOMV1::vroLOMreadGeneral(QDomElement element)
{
    const QString p = m_elementPrefix;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == p + QLatin1String("identifier")) {
            // Catalog and entry are set independently, each only if its element exists; an empty
            // element still sets an empty text.
            const QDomElement catalog = child.firstChildElement(p + QLatin1String("catalog"));
            if (!catalog.isNull())
                vroLOMsetGeneralIdentifierCatalog(catalog.text());
            const QDomElement entry = child.firstChildElement(p + QLatin1String("entry"));
            if (!entry.isNull())
                vroLOMsetGeneralIdentifierEntry(entry.text());
        } else if (tag == p + QLatin1String("title")) {
            // One title element can carry several languages, so each string is stored under its
            // own.
            for (const auto &string : vroLOMstringWalk(child))
                vroLOMsetGeneralTitle(string.first, string.second);
        } else if (tag == p + QLatin1String("language")) {
            vroLOMaddGeneralLanguage(child.text());
        } else if (tag == p + QLatin1String("description")) {
            // Every description of a language is kept, not only the last one read; one
            // without a language is the empty code's.
            for (const auto &string : vroLOMstringWalk(child))
                vroLOMaddGeneralDescription(string.first.isNull() ? QStringLiteral("") : string.first, string.second);
        } else if (tag == p + QLatin1String("keyword")) {
            for (const auto &string : vroLOMstringWalk(child))
                vroLOMaddGeneralKeyword(string.first, string.second);
        } else if (tag == p + QLatin1String("coverage")) {
            for (const auto &string : vroLOMstringWalk(child))
                vroLOMaddGeneralCoverage(string.first, string.second);
        } else if (tag == p + QLatin1String("structure")) {
            // Without a value child the setter is not called and the field keeps what it had,
            // which after an import's clearing is empty. The aggregation level follows the same
            // rule.
            if (!child.firstChildElement(p + QLatin1String("value")).isNull())
                vroLOMsetGeneralStructure(vroLOMvalueOf(child));
        } else if (tag == p + QLatin1String("aggregationLevel")) {
            if (!child.firstChildElement(p + QLatin1String("value")).isNull())
                vroLOMsetGeneralAggregationLevel(vroLOMvalueOf(child));
        }
    }
    return true;
}

bool VireloLOMV1::vroLOMreadLifeCycle(QDomNode node)
{
    const QString p = m_elementPrefix;
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == p + QLatin1String("version")) {
            // Every language of the version, not only the first string.
            for (const auto &string : vroLOMstringWalk(child))
                vroLOMsetLifeCycleVersion(string.first, string.second);
        } else if (tag == p + QLatin1String("status")) {
            if (!child.firstChildElement(p + QLatin1String("value")).isNull())
                vroLOMsetLifeCycleStatus(vroLOMvalueOf(child));
        } else if (tag == p + QLatin1String("contribute")) {
            const QDomElement roleElement = child.firstChildElement(p + QLatin1String("role"));
            // Role and date stand once in a contribute element and apply to all its entities. They
            // are looked up by name before the entity loop, so their position among the entities
            // does not matter.
            const QString role = roleElement.isNull() ? QString() : vroLOMvalueOf(roleElement);
            const QDomElement dateElement = child.firstChildElement(p + QLatin1String("date"))
                                                .firstChildElement(p + QLatin1String("dateTime"));
            const QDate date = dateElement.isNull() ? QDate() : contributionDate(dateElement.text());
            for (QDomElement entity = child.firstChildElement(p + QLatin1String("entity")); !entity.isNull();
                 entity = entity.nextSiblingElement(p + QLatin1String("entity"))) {
                const vCard card = vCard::fromByteArray(entity.text().toUtf8()).first();
                // The result is ignored on purpose of the loop's progress: an entity with an
                // unknown role, without a formatted name or already listed is left out, and the
                // rest is still read.
                vroLOMaddLifeCycleContribution(role, card, date);
            }
        }
    }
    return true;
}

bool VireloLOMV1::vroLOMreadMetaMetadata(QDomNode node)
{
    Q_UNUSED(node)
    return true;
}

bool VireloLOMV1::vroLOMreadTechnical(QDomNode node)
{
    const QString p = m_elementPrefix;
    // Formats and locations can occur several times and go through adders, while the size is a
    // single value. Unknown children are passed over.
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == p + QLatin1String("format"))
            vroLOMaddTechnicalFormat(child.text());
        else if (tag == p + QLatin1String("size"))
            vroLOMsetTechnicalSize(child.text());
        else if (tag == p + QLatin1String("location"))
            vroLOMaddTechnicalLocation(child.text());
    }
    return true;
}

bool VireloLOMV1::vroLOMreadEducational(QDomNode node)
{
    const QString p = m_elementPrefix;
    // Gives the setters and adders an empty text instead of null when an element holds no value.
    auto valueOrEmpty = [this](const QDomElement &element) {
        const QString value = vroLOMvalueOf(element);
        return value.isNull() ? QStringLiteral("") : value;
    };
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == p + QLatin1String("interactivityType")) {
            // Back to the form it was stored in: "<source>;<value>", or the bare text the
            // writer put whole into the source.
            const QString source = child.firstChildElement(p + QLatin1String("source")).text();
            const QString value = child.firstChildElement(p + QLatin1String("value")).text();
            // A source "X" with the value "Y" becomes "X;Y" again. With an empty value the source
            // is kept alone, without a semicolon, so the text does not grow on each round of
            // export and import.
            vroLOMsetEducationalInteractivityType(value.isEmpty() ? source : source + QLatin1Char(';') + value);
        } else if (tag == p + QLatin1String("interactivityTypeValue")) {
            vroLOMsetEducationalInteractivityType(valueOrEmpty(child));
        } else if (tag == p + QLatin1String("learningResourceType")) {
            vroLOMaddEducationalLearningResourceType(valueOrEmpty(child));
        } else if (tag == p + QLatin1String("interactivityLevel")) {
            vroLOMsetEducationalInteractivityLevel(valueOrEmpty(child));
        } else if (tag == p + QLatin1String("semanticDensity")) {
            vroLOMsetEducationalSemanticDensity(valueOrEmpty(child));
        } else if (tag == p + QLatin1String("intendedEndUserRole")) {
            vroLOMaddEducationalIntendedEndUserRole(valueOrEmpty(child));
        } else if (tag == p + QLatin1String("context")) {
            vroLOMaddEducationalContext(valueOrEmpty(child));
        } else if (tag == p + QLatin1String("typicalAgeRange")) {
            // The first string is enough because the writer makes one typicalAgeRange element per
            // text. Several ranges of one language arrive as several elements.
            const auto string = vroLOMfirstString(child);
            vroLOMaddEducationalTypicalAgeRange(string.first, string.second);
        } else if (tag == p + QLatin1String("difficulty")) {
            vroLOMsetEducationalDifficulty(valueOrEmpty(child));
        } else if (tag == p + QLatin1String("typicalLearningTime")) {
            // Seconds included: the time is kept as written.
            m_educationalTypicalLearningTime = learningTime(valueOrEmpty(child));
        } else if (tag == p + QLatin1String("description")) {
            const auto string = vroLOMfirstString(child);
            vroLOMaddEducationalDescription(string.first, string.second);
        } else if (tag == p + QLatin1String("language")) {
            vroLOMaddEducationalLanguage(child.text());
        }
    }
    return true;
}

bool VireloLOMV1::vroLOMreadRights(QDomNode node)
{
    const QString p = m_elementPrefix;
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        const QString value = vroLOMvalueOf(child);
        if (tag == p + QLatin1String("cost")) {
            vroLOMsetRightsCost(value.isNull() ? QStringLiteral("") : value);
        } else if (tag == p + QLatin1String("copyrightAndOtherRestrictions")) {
            vroLOMsetRightsCopyrightAndOtherRestrictions(value.isNull() ? QStringLiteral("") : value);
        } else if (tag == p + QLatin1String("description")) {
            // The writer gives each language its own description element, so one string is read
            // from each.
            const auto string = vroLOMfirstString(child);
            vroLOMsetRightsDescription(string.first, string.second);
        }
    }
    return true;
}

bool VireloLOMV1::vroLOMreadRelation(QDomNode node)
{
    const QString p = m_elementPrefix;
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == p + QLatin1String("kind")) {
            // A kind without a value is passed on as an empty text, which vroLOMwriteRelation()
            // treats like no kind at all.
            const QString value = vroLOMvalueOf(child);
            vroLOMsetRelationKind(value.isNull() ? QStringLiteral("") : value);
        } else if (tag == p + QLatin1String("resource")) {
            // Starts at the first identifier and goes on through its siblings, stepping over
            // descriptions that stand between identifiers.
            for (QDomNode item = child.firstChildElement(p + QLatin1String("identifier")); !item.isNull() && item.isElement();
                 item = item.nextSibling()) {
                if (item.toElement().tagName() == p + QLatin1String("description"))
                    continue;
                const QString catalog = item.firstChildElement(p + QLatin1String("catalog")).text();
                const QString entry = item.firstChildElement(p + QLatin1String("entry")).text();
                // A blank catalog drops the whole identifier, its entry included. An empty entry
                // is no obstacle: an item exported without a semicolon comes back with its catalog
                // and an empty entry.
                if (!catalog.trimmed().isEmpty())
                    vroLOMaddRelationResource(catalog, entry);
            }
            // Every description of the resource, in every language.
            for (QDomElement description = child.firstChildElement(p + QLatin1String("description")); !description.isNull();
                 description = description.nextSiblingElement(p + QLatin1String("description"))) {
                for (const auto &string : vroLOMstringWalk(description))
                    vroLOMaddRelationDescription(string.first, string.second);
            }
        }
    }
    return true;
}

bool VireloLOMV1::vroLOMreadAnnotation(QDomNode node)
{
    Q_UNUSED(node)
    return true;
}

bool VireloLOMV1::vroLOMreadClassification(QDomNode node, int index)
{
    Q_UNUSED(index)
    const QString p = m_elementPrefix;
    // Each taxonPath is filed at once under the purpose read so far, so the purpose element has to
    // stand before the paths, as vroLOMwriteClassification() places it.
    QString purpose;
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == p + QLatin1String("purpose")) {
            const QString value = vroLOMvalueOf(child);
            purpose = value.isNull() ? QStringLiteral("") : value;
        } else if (tag == p + QLatin1String("taxonPath")) {
            // The source in every language it is written in.
            QMap<QString, QStringList> source;
            for (QDomElement s = child.firstChildElement(p + QLatin1String("source")); !s.isNull();
                 s = s.nextSiblingElement(p + QLatin1String("source"))) {
                for (const auto &string : vroLOMstringWalk(s)) {
                    // The first text of a language wins; a later one for the same language is
                    // ignored. Entries below follow the same rule.
                    if (!source.contains(string.first))
                        vroLangStringSet(source, string.first, string.second);
                }
            }
            // The writer gives one taxon element per entry language: consecutive taxa with
            // the same id and new languages are one taxon again.
            QList<QPair<QString, QMap<QString, QStringList>>> taxa;
            for (QDomNode t = child.firstChildElement(p + QLatin1String("taxon")); !t.isNull() && t.isElement();
                 t = t.nextSibling()) {
                if (t.toElement().tagName() != p + QLatin1String("taxon"))
                    continue;
                const QString id = t.firstChildElement(p + QLatin1String("id")).text();
                const QDomElement entryElement = t.firstChildElement(p + QLatin1String("entry"));
                QMap<QString, QStringList> entry;
                const QList<QPair<QString, QString>> strings = vroLOMstringWalk(entryElement);
                // When the walk finds no strings in the entry, its whole text is taken instead.
                // The language comes from the first child element, or is null if that has no such
                // attribute.
                if (strings.isEmpty()) {
                    vroLangStringSet(entry, entryElement.firstChildElement().attribute(QStringLiteral("language"), QString()),
                                     entryElement.text());
                } else {
                    for (const auto &string : strings) {
                        if (!entry.contains(string.first))
                            vroLangStringSet(entry, string.first, string.second);
                    }
                }
                bool merged = false;
                // Only the taxon just before is considered, so equal ids with another id between
                // them stay separate taxa.
                if (!taxa.isEmpty() && taxa.last().first == id) {
                    QMap<QString, QStringList> &previous = taxa.last().second;
                    // Joining requires that no language occurs in both. Three taxa of id "12" in
                    // "en", "fr" and "en" give two: the first with "en" and "fr", the second with
                    // "en" alone. Without this test the third would overwrite the "en" text of the
                    // first.
                    bool fresh = true;
                    for (const QString &lang : entry.keys())
                        fresh = fresh && !previous.contains(lang);
                    if (fresh) {
                        for (auto it = entry.constBegin(); it != entry.constEnd(); ++it)
                            previous.insert(it.key(), it.value());
                        merged = true;
                    }
                }
                if (!merged)
                    taxa.append(qMakePair(id, entry));
            }
            // Done only after the whole path is read, since a later element may still bring a
            // language to the taxon before it. A purpose that vroLOMaddClassificationTaxon()
            // refuses leaves out all taxa of the path, and the import goes on.
            for (const auto &taxon : qAsConst(taxa))
                vroLOMaddClassificationTaxon(purpose, source, taxon.first, taxon.second);
        } else if (tag == p + QLatin1String("description")) {
            // Reads the first child alone, as the writer gives each language a description element
            // of its own. The keyword is read in the same way.
            const QDomNode first = child.firstChild();
            const QDomElement string = first.toElement();
            vroLOMsetClassificationDescription(string.isNull() ? QString() : string.attribute(QStringLiteral("language"), QString()),
                                               string.isNull() ? QStringLiteral("") : string.text());
        } else if (tag == p + QLatin1String("keyword")) {
            const QDomNode first = child.firstChild();
            const QDomElement string = first.toElement();
            vroLOMsetClassificationKeyword(string.isNull() ? QString() : string.attribute(QStringLiteral("language"), QString()),
                                           string.isNull() ? QStringLiteral("") : string.text());
        }
    }
    return true;
}
