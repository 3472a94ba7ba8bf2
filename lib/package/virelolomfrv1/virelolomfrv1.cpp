/*
 * Adds the LOMFR profile to the LOM record: its vocabularies, its own fields and their XML. An
 * overriding setter looks a value up in the LOMFR vocabulary and hands what it does not recognise
 * to the base class, so one call serves both vocabularies. Vocabulary values are kept as
 * "LOMFRv1.0;<key>", partly in lists inherited from the LOM record, and are split again on
 * writing. The header has to be written first, because it creates the document and root; the
 * general and educational writers then let the base class work and append their elements to
 * m_currentCategoryElement. Reading also runs the base class first, then feeds the values to the
 * public add methods.
 */
#include "virelolomfrv1.h"

namespace {

// Goes before the semicolon of a stored value. vroLOMcreateEntryElement cuts at the first
// semicolon, so this text must not contain one, or part of it would end up in the value element.
const QString LOMFR_SOURCE = QStringLiteral("LOMFRv1.0");

// QString treats null and empty as equal in comparisons, so a null text would match the "" key
// that the role and context vocabularies hold. The null test keeps "no text given" apart from
// "explicitly not set".
bool isKey(const QMap<QString, QString> &vocabulary, const QString &text)
{
    return !text.isNull() && vocabulary.contains(text);
}

} // namespace

VireloLOMFrV1::VireloLOMFrV1()
    : VireloLOMV1()
    , m_lomfrElementPrefix(QStringLiteral("lomfr:"))
{
    // QT_TRANSLATE_NOOP only marks a text for the translation tools under the context "QObject";
    // at run time the table holds the untranslated French. The same holds for the other tables of
    // this constructor.
    static const char *const documentTypes[] = {
        QT_TRANSLATE_NOOP("QObject", "collection"), QT_TRANSLATE_NOOP("QObject", "ensemble de données"), QT_TRANSLATE_NOOP("QObject", "évènement"),
        QT_TRANSLATE_NOOP("QObject", "logiciel"), QT_TRANSLATE_NOOP("QObject", "objet physique"), QT_TRANSLATE_NOOP("QObject", "ressource interactive"),
        QT_TRANSLATE_NOOP("QObject", "service"), QT_TRANSLATE_NOOP("QObject", "son"), QT_TRANSLATE_NOOP("QObject", "texte"), QT_TRANSLATE_NOOP("QObject", "image fixe"),
        QT_TRANSLATE_NOOP("QObject", "image en mouvement"), QT_TRANSLATE_NOOP("QObject", "image")};
    vroLOMfillVocabulary(m_lomfrDocumentTypeVocabulary, documentTypes);

    // The empty key stands for a role that is not set. It is listed for display, but the two
    // contribution methods below treat it as no LOMFR role and pass the call on to the LOM record.
    m_lomfrContributeRoleVocabulary.insert(QStringLiteral(""), QObject::tr("Non renseigné"));
    m_lomfrContributeRoleVocabulary.insert(QStringLiteral("contributeur"), QStringLiteral("contributeur"));

    static const char *const learningResourceTypes[] = {
        QT_TRANSLATE_NOOP("QObject", "démonstration"), QT_TRANSLATE_NOOP("QObject", "évaluation"), QT_TRANSLATE_NOOP("QObject", "animation"),
        QT_TRANSLATE_NOOP("QObject", "tutoriel"), QT_TRANSLATE_NOOP("QObject", "glossaire"), QT_TRANSLATE_NOOP("QObject", "guide"),
        QT_TRANSLATE_NOOP("QObject", "matériel de référence"), QT_TRANSLATE_NOOP("QObject", "méthodologie"), QT_TRANSLATE_NOOP("QObject", "outil"),
        QT_TRANSLATE_NOOP("QObject", "scénario pédagogique")};
    vroLOMfillVocabulary(m_lomfrLearningResourceTypeVocabulary, learningResourceTypes);

    // The unset choice is inserted by hand, with a non-null empty key. That makes "" a valid key
    // for vroLOMaddEducationalContext.
    m_lomfrContextVocabulary.insert(QStringLiteral(""), QObject::tr("Non renseigné"));
    static const char *const contexts[] = {
        QT_TRANSLATE_NOOP("QObject", "enseignement primaire"), QT_TRANSLATE_NOOP("QObject", "enseignement secondaire"), QT_TRANSLATE_NOOP("QObject", "licence"),
        QT_TRANSLATE_NOOP("QObject", "master"), QT_TRANSLATE_NOOP("QObject", "doctorat"), QT_TRANSLATE_NOOP("QObject", "formation continue"),
        QT_TRANSLATE_NOOP("QObject", "formation en entreprise")};
    vroLOMfillVocabulary(m_lomfrContextVocabulary, contexts);

    static const char *const activities[] = {
        QT_TRANSLATE_NOOP("QObject", "animer"), QT_TRANSLATE_NOOP("QObject", "apprendre"), QT_TRANSLATE_NOOP("QObject", "collaborer"),
        QT_TRANSLATE_NOOP("QObject", "communiquer"), QT_TRANSLATE_NOOP("QObject", "coopérer"), QT_TRANSLATE_NOOP("QObject", "créer"),
        QT_TRANSLATE_NOOP("QObject", "échanger"), QT_TRANSLATE_NOOP("QObject", "lire"), QT_TRANSLATE_NOOP("QObject", "observer"),
        QT_TRANSLATE_NOOP("QObject", "organiser"), QT_TRANSLATE_NOOP("QObject", "produire"), QT_TRANSLATE_NOOP("QObject", "publier"),
        QT_TRANSLATE_NOOP("QObject", "rechercher"), QT_TRANSLATE_NOOP("QObject", "s'auto-former"), QT_TRANSLATE_NOOP("QObject", "s'exercer"),
        QT_TRANSLATE_NOOP("QObject", "s'informer"), QT_TRANSLATE_NOOP("QObject", "se former"), QT_TRANSLATE_NOOP("QObject", "simuler"),
        QT_TRANSLATE_NOOP("QObject", "s'évaluer")};
    vroLOMfillVocabulary(m_lomfrActivityVocabulary, activities);

    static const char *const relations[] = {
        QT_TRANSLATE_NOOP("QObject", "est associée à"), QT_TRANSLATE_NOOP("QObject", "est la traduction de"),
        QT_TRANSLATE_NOOP("QObject", "fait l'objet d'une traduction"), QT_TRANSLATE_NOOP("QObject", "est la localisation de"),
        QT_TRANSLATE_NOOP("QObject", "fait l'objet d'une localisation"), QT_TRANSLATE_NOOP("QObject", "est prérequis de"),
        QT_TRANSLATE_NOOP("QObject", " a pour prérequis")};
    vroLOMfillVocabulary(m_lomfrRelationVocabulary, relations);
}

VireloLOMFrV1::~VireloLOMFrV1()
{
}

QString VireloLOMFrV1::vroLOMFrLomNamespace()
{
    return QStringLiteral("http://ltsc.ieee.org/xsd/LOM");
}

QString VireloLOMFrV1::vroLOMFrNamespace()
{
    return QStringLiteral("http://www.lom-fr.fr/xsd/LOMFR");
}

QString VireloLOMFrV1::vroLOMFrXsiNamespace()
{
    return QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
}

// The attribute value is a pair separated by a space: a namespace, then the place of its schema.
// The first half has to stay equal to vroLOMFrLomNamespace(), or the schema no longer applies to
// the lom: elements.
QString VireloLOMFrV1::vroLOMFrSchemaLocation()
{
    return QStringLiteral("http://ltsc.ieee.org/xsd/LOM http://ltsc.ieee.org/xsd/lomv1.0/lom.xsd");
}

// ---------------------------------------------------------------- record operations

bool VireloLOMFrV1::vroLOMaddLifeCycleContribution(QString role, vCard entity, QDate date)
{
    // The role may come as a label or as a key, and the label is tried first. The lookup gives
    // null when no label matches, and only then is the text itself tested as a key.
    QString key = vroLOMkeyOfLabel(m_lomfrContributeRoleVocabulary, role);
    if (key.isNull() && isKey(m_lomfrContributeRoleVocabulary, role))
        key = role;
    // Catches both an unknown role (null key) and the unset one (empty key). The base class gets
    // the caller's original text, not the key, so that it can do its own lookup: "author", for
    // example, is no LOMFR role and is passed on unchanged.
    if (key.isEmpty())
        return VireloLOMV1::vroLOMaddLifeCycleContribution(role, entity, date);
    return vroLOMstoreLifeCycleContribution(key, entity, date);
}

QList<QDate> VireloLOMFrV1::vroLOMgetLifeCycleContributionDates(QString role)
{
    // Must resolve the role exactly as vroLOMaddLifeCycleContribution does. If the two differed,
    // dates stored under a LOMFR key would be looked for in the wrong place.
    QString key = vroLOMkeyOfLabel(m_lomfrContributeRoleVocabulary, role);
    if (key.isNull() && isKey(m_lomfrContributeRoleVocabulary, role))
        key = role;
    if (key.isEmpty())
        return VireloLOMV1::vroLOMgetLifeCycleContributionDates(role);
    return vroLOMlifeCycleContributionDatesOf(key);
}

bool VireloLOMFrV1::vroLOMaddEducationalLearningResourceType(QString value)
{
    // Only keys are recognised here. A LOMFR label goes on to the LOM record, which compares it
    // with its own labels and keys and returns false when neither matches.
    if (!isKey(m_lomfrLearningResourceTypeVocabulary, value))
        return VireloLOMV1::vroLOMaddEducationalLearningResourceType(value);
    // The list belongs to the base class and holds LOM and LOMFR entries side by side; the source
    // before the semicolon tells them apart. A value already present is not added again but still
    // counts as success.
    const QString entry = LOMFR_SOURCE + QLatin1Char(';') + value;
    if (!m_educationalLearningResourceTypes.contains(entry))
        m_educationalLearningResourceTypes.append(entry);
    return true;
}

bool VireloLOMFrV1::vroLOMaddEducationalContext(QString value)
{
    // A label is turned into its key before storing, so that a label and its key give the same
    // entry and the duplicate test below works on both.
    QString key = vroLOMkeyOfLabel(m_lomfrContextVocabulary, value);
    if (key.isNull()) {
        if (!isKey(m_lomfrContextVocabulary, value))
            return VireloLOMV1::vroLOMaddEducationalContext(value);
        key = value;
    }
    // The empty key is accepted here, unlike for roles: "" or the label "Non renseigné" is stored
    // as "LOMFRv1.0;", which is written with its source and an empty value.
    const QString entry = LOMFR_SOURCE + QLatin1Char(';') + key;
    if (!m_educationalContexts.contains(entry))
        m_educationalContexts.append(entry);
    return true;
}

bool VireloLOMFrV1::vroLOMsetRelationKind(QString value)
{
    if (!isKey(m_lomfrRelationVocabulary, value))
        return VireloLOMV1::vroLOMsetRelationKind(value);
    // A record has one relation kind, shared with the LOM setter: the last accepted value wins,
    // whichever vocabulary it came from. A value both vocabularies refuse should leave the earlier
    // one alone, as the base setter does.
    m_relationKind = LOMFR_SOURCE + QLatin1Char(';') + value;
    return true;
}

bool VireloLOMFrV1::vroLOMFraddEducationalActivity(QString value)
{
    // There is no LOM counterpart to fall back on, so an unknown activity is refused outright and
    // the list stays as it was. vroLOMreadEducational relies on this check for values coming from
    // a file.
    if (!isKey(m_lomfrActivityVocabulary, value))
        return false;
    const QString entry = LOMFR_SOURCE + QLatin1Char(';') + value;
    if (!m_lomfrActivities.contains(entry))
        m_lomfrActivities.append(entry);
    return true;
}

bool VireloLOMFrV1::vroLOMclear()
{
    // Only the contents are emptied; the vocabularies filled by the constructor stay, so the
    // record can be used again at once. The fields shared with the LOM record are left to the base
    // class.
    m_lomfrDocumentTypes.clear();
    m_lomfrActivities.clear();
    m_lomfrEducationalCredit.clear();
    return VireloLOMV1::vroLOMclear();
}

// ---------------------------------------------------------------- profile operations

bool VireloLOMFrV1::vroLOMFraddGeneralDocumentType(QString value)
{
    if (!isKey(m_lomfrDocumentTypeVocabulary, value))
        return false;
    const QString entry = LOMFR_SOURCE + QLatin1Char(';') + value;
    if (!m_lomfrDocumentTypes.contains(entry))
        m_lomfrDocumentTypes.append(entry);
    return true;
}

QStringList VireloLOMFrV1::vroLOMFrgetGeneralDocumentTypes() const { return m_lomfrDocumentTypes; }
QStringList VireloLOMFrV1::vroLOMFrgetEducationalActivities() const { return m_lomfrActivities; }
void VireloLOMFrV1::vroLOMFrclearEducationalActivities() { m_lomfrActivities.clear(); }

bool VireloLOMFrV1::vroLOMFraddEducationalCredit(QString lang, QString text)
{
    // A label becomes its code and other text comes back unchanged, so "fre" passes straight
    // through. The label "Non renseignée" becomes the empty code, which the next test refuses: a
    // credit needs a real language.
    const QString code = vroLOMlanguageLabelFirst(lang);
    if (code.isEmpty() || text.isEmpty())
        return false;
    // vroLOMlanguageLabelFirst also returns unknown text unchanged, so this test is what keeps a
    // language such as "xyz" out of the map.
    if (!isKey(m_languageVocabulary, code))
        return false;
    vroLangStringAdd(m_lomfrEducationalCredit, code, text);
    return true;
}

QStringList VireloLOMFrV1::vroLOMFrgetEducationalCredit(QString lang) const
{
    // The language is used as it stands, without turning a label into a code. Credits are filed
    // under codes, so pass one of those given by vroLOMFrgetEducationalCreditLanguages.
    return vroLangStringValues(m_lomfrEducationalCredit, lang);
}

QStringList VireloLOMFrV1::vroLOMFrgetEducationalCreditLanguages() const { return m_lomfrEducationalCredit.keys(); }
void VireloLOMFrV1::vroLOMFrclearEducationalCredit() { m_lomfrEducationalCredit.clear(); }
void VireloLOMFrV1::vroLOMclearLifeCycleContributions()
{
    // The store and its index are emptied together; clearing just one would leave the other
    // describing contributions that are gone.
    m_lifeCycleContributions.clear();
    m_lifeCycleContributionIndex.clear();
}

QMap<QString, QString> VireloLOMFrV1::vroLOMFrgetDocumentTypeVocabulary() const { return m_lomfrDocumentTypeVocabulary; }
QMap<QString, QString> VireloLOMFrV1::vroLOMFrgetContributeRoleVocabulary() const { return m_lomfrContributeRoleVocabulary; }
QMap<QString, QString> VireloLOMFrV1::vroLOMFrgetActivityVocabulary() const { return m_lomfrActivityVocabulary; }
QMap<QString, QString> VireloLOMFrV1::vroLOMFrgetLearningResourceTypeVocabulary() const { return m_lomfrLearningResourceTypeVocabulary; }
QMap<QString, QString> VireloLOMFrV1::vroLOMFrgetContextVocabulary() const { return m_lomfrContextVocabulary; }
QMap<QString, QString> VireloLOMFrV1::vroLOMFrgetRelationVocabulary() const { return m_lomfrRelationVocabulary; }
QMap<QString, QString> VireloLOMFrV1::vroLOMFrgetExtraVocabulary() const { return m_lomfrExtraVocabulary; }

// ---------------------------------------------------------------- XML form

void VireloLOMFrV1::vroLOMFrkeepEducational(const QDomElement &before)
{
    // QDomElement compares by node, not by content: equality means that the current category is
    // still the very node held before the base writer ran. The caller must therefore take its copy
    // before calling that writer.
    if (m_currentCategoryElement != before)
        return;
    // The new category carries the LOM prefix, as the category belongs to LOM; only the elements
    // put inside it are lomfr:.
    QDomElement educational = m_document.createElement(m_elementPrefix + QStringLiteral("educational"));
    m_rootElement.appendChild(educational);
    m_currentCategoryElement = educational;
}

QStringList VireloLOMFrV1::vroLOMFrentryValues(const QDomElement &parent, const QString &prefix,
                                              const QString &name) const
{
    QStringList values;
    // Looks at direct children only and compares the tag name with its prefix as plain text. A
    // file that binds another prefix to the same namespace gives no match.
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() != prefix + name)
            continue;
        const QDomElement value = child.firstChildElement(prefix + QStringLiteral("value"));
        if (!value.isNull())
            values.append(value.text());
    }
    return values;
}

QByteArray VireloLOMFrV1::vroLOMexportAsXML()
{
    // The constructor of the LOM record presets the catalog to "URI", so on a fresh record it is
    // the entry that is lacking. Callers have to treat an empty result as a refusal, not as an
    // empty record.
    if (m_generalIdentifierCatalog.isEmpty() || m_generalIdentifierEntry.isEmpty())
        return QByteArray();
    return VireloLOMV1::vroLOMexportAsXML();
}

QByteArray VireloLOMFrV1::vroLOMwriteHeader()
{
    // Starting from a new document drops whatever an earlier export left. It also means that this
    // has to run before the category writers, which append to the root made here.
    m_document = QDomDocument();
    m_document.appendChild(m_document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    m_rootElement = m_document.createElement(m_lomfrElementPrefix + QStringLiteral("lom"));
    // Elements are created by prefixed name alone, so the prefixes are bound by these attributes.
    // Without them a namespace-aware reader would reject the lom: and lomfr: names.
    m_rootElement.setAttribute(QStringLiteral("xmlns:lom"), vroLOMFrLomNamespace());
    m_rootElement.setAttribute(QStringLiteral("xmlns:lomfr"), vroLOMFrNamespace());
    m_rootElement.setAttribute(QStringLiteral("xmlns:xsi"), vroLOMFrXsiNamespace());
    m_rootElement.setAttribute(QStringLiteral("xsi:schemaLocation"), vroLOMFrSchemaLocation());
    m_document.appendChild(m_rootElement);
    return vroLOMserialised();
}

QByteArray VireloLOMFrV1::vroLOMwriteGeneral()
{
    VireloLOMV1::vroLOMwriteGeneral();
    // Relies on the base writer leaving m_currentCategoryElement on the general category. Its
    // return value is ignored because the document is serialised again once the types are in.
    for (const QString &entry : qAsConst(m_lomfrDocumentTypes))
        m_currentCategoryElement.appendChild(vroLOMcreateEntryElement(m_lomfrElementPrefix, QStringLiteral("documentType"), entry));
    return vroLOMserialised();
}

QByteArray VireloLOMFrV1::vroLOMwriteEducational()
{
    // QDomElement is a handle on a shared node, so this copy remembers which node was current, and
    // vroLOMFrkeepEducational can tell whether the base writer moved on.
    const QDomElement before = m_currentCategoryElement;
    VireloLOMV1::vroLOMwriteEducational();
    // Leaving here keeps an empty educational category out of the document when the profile has
    // nothing to add.
    if (m_lomfrActivities.isEmpty() && m_lomfrEducationalCredit.isEmpty())
        return vroLOMserialised();
    vroLOMFrkeepEducational(before);
    for (const QString &entry : qAsConst(m_lomfrActivities))
        m_currentCategoryElement.appendChild(vroLOMcreateEntryElement(m_lomfrElementPrefix, QStringLiteral("activity"), entry));
    // One credit element is written per text, not per language: two texts under "fre" give two
    // credit elements, each with a single string marked "fre". vroLOMreadEducational depends on
    // this, as it takes just the first string of a credit.
    for (const QString &lang : m_lomfrEducationalCredit.keys()) {
        for (const QString &text : vroLOMFrgetEducationalCredit(lang)) {
            QDomElement credit = m_document.createElement(m_lomfrElementPrefix + QStringLiteral("credit"));
            QDomElement string = m_document.createElement(m_lomfrElementPrefix + QStringLiteral("string"));
            string.setAttribute(QStringLiteral("language"), lang);
            string.appendChild(m_document.createTextNode(text.isNull() ? QStringLiteral("") : text));
            credit.appendChild(string);
            m_currentCategoryElement.appendChild(credit);
        }
    }
    return vroLOMserialised();
}

bool VireloLOMFrV1::vroLOMreadGeneral(QDomElement element)
{
    VireloLOMV1::vroLOMreadGeneral(element);
    // Only the value is read, not its source; the add method checks it and files it under
    // "LOMFRv1.0" again. Unknown types are dropped without changing the result, and types already
    // in the record are kept.
    for (const QString &value : vroLOMFrentryValues(element, m_lomfrElementPrefix, QStringLiteral("documentType")))
        vroLOMFraddGeneralDocumentType(value);
    return true;
}

bool VireloLOMFrV1::vroLOMreadEducational(QDomNode node)
{
    VireloLOMV1::vroLOMreadEducational(node);
    const QString activity = m_lomfrElementPrefix + QStringLiteral("activity");
    const QString credit = m_lomfrElementPrefix + QStringLiteral("credit");
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == activity) {
            // An activity without a value child yields a null text, which isKey refuses, so no
            // separate test is needed.
            vroLOMFraddEducationalActivity(child.firstChildElement(m_lomfrElementPrefix + QStringLiteral("value")).text());
        } else if (child.tagName() == credit) {
            // The credit comes back too, so that a record survives its own lom.xml.
            const QDomElement string = child.firstChildElement(m_lomfrElementPrefix + QStringLiteral("string"));
            if (!string.isNull())
                vroLOMFraddEducationalCredit(string.attribute(QStringLiteral("language")), string.text());
        }
    }
    return true;
}
