/*
 * Extends the base metadata record with vocabularies of its own and with fields for document
 * types, activities and credit. The add and set overrides try these vocabularies first and hand
 * other values to the base class, so the inherited lists can hold both kinds, told apart by the
 * source before the semicolon. For export, vroLOMwriteHeader() starts a new document, and the
 * category writers call the base writer before they append their extra elements. The readers pass
 * what they find through the add methods, so loaded values meet the same vocabulary checks.
 */
#include "virelolomfrv1.h"

namespace {

// Goes before the semicolon of each entry stored here; the writers later split the entry into a
// source and a value.
const QString LOMFR_SOURCE = QStringLiteral("LOMFRv1.0");

// QMap treats a null key and an empty one as equal, so the null test is what keeps an unset text
// from matching the "" entry of the role and context vocabularies.
bool isKey(const QMap<QString, QString> &vocabulary, const QString &text)
{
    return !text.isNull() && vocabulary.contains(text);
}

} // namespace

VireloLOMFrV1::VireloLOMFrV1()
    : VireloLOMV1()
    , lomfrElementPrefix(QStringLiteral("lomfr:"))
{
    // QT_TRANSLATE_NOOP only marks a text for translation and leaves it as written, so the array
    // holds the French source texts whatever the interface language is.
    static const char *const documentTypes[] = {
        QT_TRANSLATE_NOOP("QObject", "collection"), QT_TRANSLATE_NOOP("QObject", "ensemble de données"), QT_TRANSLATE_NOOP("QObject", "évènement"),
        QT_TRANSLATE_NOOP("QObject", "logiciel"), QT_TRANSLATE_NOOP("QObject", "objet physique"), QT_TRANSLATE_NOOP("QObject", "ressource interactive"),
        QT_TRANSLATE_NOOP("QObject", "service"), QT_TRANSLATE_NOOP("QObject", "son"), QT_TRANSLATE_NOOP("QObject", "texte"), QT_TRANSLATE_NOOP("QObject", "image fixe"),
        QT_TRANSLATE_NOOP("QObject", "image en mouvement"), QT_TRANSLATE_NOOP("QObject", "image")};
    vroLOMfillVocabulary(lomfrDocumentTypeVocabulary, documentTypes);

    // The role methods below pass the empty key on to the base class instead of storing a
    // contribution under it.
    lomfrContributeRoleVocabulary.insert(QStringLiteral(""), QObject::tr("Non renseigné"));
    lomfrContributeRoleVocabulary.insert(QStringLiteral("contributeur"), QStringLiteral("contributeur"));

    static const char *const learningResourceTypes[] = {
        QT_TRANSLATE_NOOP("QObject", "démonstration"), QT_TRANSLATE_NOOP("QObject", "évaluation"), QT_TRANSLATE_NOOP("QObject", "animation"),
        QT_TRANSLATE_NOOP("QObject", "tutoriel"), QT_TRANSLATE_NOOP("QObject", "glossaire"), QT_TRANSLATE_NOOP("QObject", "guide"),
        QT_TRANSLATE_NOOP("QObject", "matériel de référence"), QT_TRANSLATE_NOOP("QObject", "méthodologie"), QT_TRANSLATE_NOOP("QObject", "outil"),
        QT_TRANSLATE_NOOP("QObject", "scénario pédagogique")};
    vroLOMfillVocabulary(lomfrLearningResourceTypeVocabulary, learningResourceTypes);

    // The label is translated here, once per object, so a later language change does not reach an
    // object that already exists.
    lomfrContextVocabulary.insert(QStringLiteral(""), QObject::tr("Non renseigné"));
    static const char *const contexts[] = {
        QT_TRANSLATE_NOOP("QObject", "enseignement primaire"), QT_TRANSLATE_NOOP("QObject", "enseignement secondaire"), QT_TRANSLATE_NOOP("QObject", "licence"),
        QT_TRANSLATE_NOOP("QObject", "master"), QT_TRANSLATE_NOOP("QObject", "doctorat"), QT_TRANSLATE_NOOP("QObject", "formation continue"),
        QT_TRANSLATE_NOOP("QObject", "formation en entreprise")};
    vroLOMfillVocabulary(lomfrContextVocabulary, contexts);

    static const char *const activities[] = {
        QT_TRANSLATE_NOOP("QObject", "animer"), QT_TRANSLATE_NOOP("QObject", "apprendre"), QT_TRANSLATE_NOOP("QObject", "collaborer"),
        QT_TRANSLATE_NOOP("QObject", "communiquer"), QT_TRANSLATE_NOOP("QObject", "coopérer"), QT_TRANSLATE_NOOP("QObject", "créer"),
        QT_TRANSLATE_NOOP("QObject", "échanger"), QT_TRANSLATE_NOOP("QObject", "lire"), QT_TRANSLATE_NOOP("QObject", "observer"),
        QT_TRANSLATE_NOOP("QObject", "organiser"), QT_TRANSLATE_NOOP("QObject", "produire"), QT_TRANSLATE_NOOP("QObject", "publier"),
        QT_TRANSLATE_NOOP("QObject", "rechercher"), QT_TRANSLATE_NOOP("QObject", "s'auto-former"), QT_TRANSLATE_NOOP("QObject", "s'exercer"),
        QT_TRANSLATE_NOOP("QObject", "s'informer"), QT_TRANSLATE_NOOP("QObject", "se former"), QT_TRANSLATE_NOOP("QObject", "simuler"),
        QT_TRANSLATE_NOOP("QObject", "s'évaluer")};
    vroLOMfillVocabulary(lomfrActivityVocabulary, activities);

    static const char *const relations[] = {
        QT_TRANSLATE_NOOP("QObject", "est associée à"), QT_TRANSLATE_NOOP("QObject", "est la traduction de"),
        QT_TRANSLATE_NOOP("QObject", "fait l'objet d'une traduction"), QT_TRANSLATE_NOOP("QObject", "est la localisation de"),
        QT_TRANSLATE_NOOP("QObject", "fait l'objet d'une localisation"), QT_TRANSLATE_NOOP("QObject", "est prérequis de"),
        QT_TRANSLATE_NOOP("QObject", " a pour prérequis")};
    vroLOMfillVocabulary(lomfrRelationVocabulary, relations);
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

QString VireloLOMFrV1::vroLOMFrSchemaLocation()
{
    return QStringLiteral("http://ltsc.ieee.org/xsd/LOM http://ltsc.ieee.org/xsd/lomv1.0/lom.xsd");
}

// ---------------------------------------------------------------- record operations

bool VireloLOMFrV1::vroLOMaddLifeCycleContribution(QString role, vCard entity, QDate date)
{
    // A role may be given as a label or as a key, and the label is tried first. "contributeur" is
    // found and stored here, while "author" matches nothing and goes to the base class.
    QString key = vroLOMkeyOfLabel(lomfrContributeRoleVocabulary, role);
    if (key.isNull() && isKey(lomfrContributeRoleVocabulary, role))
        key = role;
    // Covers two cases: null, when the role is unknown here, and "", when it is the "Non
    // renseigné" entry. Both continue with the role as the caller gave it, not with the key.
    if (key.isEmpty())
        return VireloLOMV1::vroLOMaddLifeCycleContribution(role, entity, date);
    return vroLOMstoreLifeCycleContribution(key, entity, date);
}

QList<QDate> VireloLOMFrV1::vroLOMgetLifeCycleContributionDates(QString role)
{
    // Must resolve the role exactly as vroLOMaddLifeCycleContribution() does, or dates stored
    // under a key could not be found again.
    QString key = vroLOMkeyOfLabel(lomfrContributeRoleVocabulary, role);
    if (key.isNull() && isKey(lomfrContributeRoleVocabulary, role))
        key = role;
    if (key.isEmpty())
        return VireloLOMV1::vroLOMgetLifeCycleContributionDates(role);
    return vroLOMlifeCycleContributionDatesOf(key);
}

bool VireloLOMFrV1::vroLOMaddEducationalLearningResourceType(QString value)
{
    // Only exact keys match this vocabulary. "tutoriel" is stored as "LOMFRv1.0;tutoriel", while
    // "exercise" falls through to the base method, which puts its own source in front.
    if (!isKey(lomfrLearningResourceTypeVocabulary, value))
        return VireloLOMV1::vroLOMaddEducationalLearningResourceType(value);
    const QString entry = LOMFR_SOURCE + QLatin1Char(';') + value;
    // A repeated value still returns true: the result tells whether the value is valid, not
    // whether the list grew.
    if (!educationalLearningResourceTypes.contains(entry))
        educationalLearningResourceTypes.append(entry);
    return true;
}

bool VireloLOMFrV1::vroLOMaddEducationalContext(QString value)
{
    // Unlike a learning resource type, a context may also be given by its label here. What matches
    // neither a label nor a key goes to the base method, so "school" is still accepted.
    QString key = vroLOMkeyOfLabel(lomfrContextVocabulary, value);
    if (key.isNull()) {
        if (!isKey(lomfrContextVocabulary, value))
            return VireloLOMV1::vroLOMaddEducationalContext(value);
        key = value;
    }
    const QString entry = LOMFR_SOURCE + QLatin1Char(';') + key;
    if (!educationalContexts.contains(entry))
        educationalContexts.append(entry);
    return true;
}

// There is one relation kind at a time, so a valid value replaces the earlier one, whichever
// vocabulary that came from.
bool VireloLOMFrV1::vroLOMsetRelationKind(QString value)
{
    if (!isKey(lomfrRelationVocabulary, value))
        return VireloLOMV1::vroLOMsetRelationKind(value);
    relationKind = LOMFR_SOURCE + QLatin1Char(';') + value;
    return true;
}

bool VireloLOMFrV1::vroLOMFraddEducationalActivity(QString value)
{
    // An unknown activity is refused at once; this method has no fallback to the base class.
    if (!isKey(lomfrActivityVocabulary, value))
        return false;
    const QString entry = LOMFR_SOURCE + QLatin1Char(';') + value;
    if (!lomfrActivities.contains(entry))
        lomfrActivities.append(entry);
    return true;
}

// Empties the fields added by this class, then lets the base method run. A new field of this class
// has to be cleared here too, or its content would carry over into the next record. The
// vocabularies are kept.
bool VireloLOMFrV1::vroLOMclear()
{
    lomfrDocumentTypes.clear();
    lomfrActivities.clear();
    lomfrEducationalCredit.clear();
    return VireloLOMV1::vroLOMclear();
}

// ---------------------------------------------------------------- profile operations

bool VireloLOMFrV1::vroLOMFraddGeneralDocumentType(QString value)
{
    if (!isKey(lomfrDocumentTypeVocabulary, value))
        return false;
    const QString entry = LOMFR_SOURCE + QLatin1Char(';') + value;
    if (!lomfrDocumentTypes.contains(entry))
        lomfrDocumentTypes.append(entry);
    return true;
}

QStringList VireloLOMFrV1::vroLOMFrgetGeneralDocumentTypes() const { return lomfrDocumentTypes; }
QStringList VireloLOMFrV1::vroLOMFrgetEducationalActivities() const { return lomfrActivities; }
void VireloLOMFrV1::vroLOMFrclearEducationalActivities() { lomfrActivities.clear(); }

bool VireloLOMFrV1::vroLOMFraddEducationalCredit(QString lang, QString text)
{
    // "Français" and "fre" both lead to the code "fre". An unknown language comes back unchanged
    // and is caught by the vocabulary check below.
    const QString code = vroLOMlanguageLabelFirst(lang);
    // This also refuses the "Non renseignée" label, whose code is the empty key, so a credit needs
    // a real language.
    if (code.isEmpty() || text.isEmpty())
        return false;
    if (!isKey(languageVocabulary, code))
        return false;
    vroLangStringAdd(lomfrEducationalCredit, code, text);
    return true;
}

// The language is passed on unconverted, so it must be a stored code, as listed by
// vroLOMFrgetEducationalCreditLanguages(), and not a label.
QStringList VireloLOMFrV1::vroLOMFrgetEducationalCredit(QString lang) const
{
    return vroLangStringValues(lomfrEducationalCredit, lang);
}

QStringList VireloLOMFrV1::vroLOMFrgetEducationalCreditLanguages() const { return lomfrEducationalCredit.keys(); }
void VireloLOMFrV1::vroLOMFrclearEducationalCredit() { lomfrEducationalCredit.clear(); }
// Both containers are emptied together, so that neither keeps entries the other has lost.
void VireloLOMFrV1::vroLOMclearLifeCycleContributions()
{
    lifeCycleContributions.clear();
    lifeCycleContributionIndex.clear();
}

QMap<QString, QString> VireloLOMFrV1::vroLOMFrgetDocumentTypeVocabulary() const { return lomfrDocumentTypeVocabulary; }
QMap<QString, QString> VireloLOMFrV1::vroLOMFrgetContributeRoleVocabulary() const { return lomfrContributeRoleVocabulary; }
QMap<QString, QString> VireloLOMFrV1::vroLOMFrgetActivityVocabulary() const { return lomfrActivityVocabulary; }
QMap<QString, QString> VireloLOMFrV1::vroLOMFrgetLearningResourceTypeVocabulary() const { return lomfrLearningResourceTypeVocabulary; }
QMap<QString, QString> VireloLOMFrV1::vroLOMFrgetContextVocabulary() const { return lomfrContextVocabulary; }
QMap<QString, QString> VireloLOMFrV1::vroLOMFrgetRelationVocabulary() const { return lomfrRelationVocabulary; }
QMap<QString, QString> VireloLOMFrV1::vroLOMFrgetExtraVocabulary() const { return lomfrExtraVocabulary; }

// ---------------------------------------------------------------- XML form

void VireloLOMFrV1::vroLOMFrkeepEducational(const QDomElement &before)
{
    // If the current element has changed, the base writer opened a category and that one is used.
    // If it is still the same, a category is made here; otherwise the extra elements would land in
    // the preceding one.
    if (currentCategoryElement != before)
        return;
    // The category takes the base prefix; only the extra children put into it carry the "lomfr:"
    // one.
    QDomElement educational = document.createElement(elementPrefix + QStringLiteral("educational"));
    rootElement.appendChild(educational);
    currentCategoryElement = educational;
}

// Walks direct children only and compares tag names as text, prefix included. A child without a
// value element is skipped, while an empty value element gives an empty text.
QStringList VireloLOMFrV1::vroLOMFrentryValues(const QDomElement &parent, const QString &prefix,
                                              const QString &name) const
{
    QStringList values;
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
    // A record without a full identifier is not exported: the caller gets an empty array.
    if (generalIdentifierCatalog.isEmpty() || generalIdentifierEntry.isEmpty())
        return QByteArray();
    return VireloLOMV1::vroLOMexportAsXML();
}

QByteArray VireloLOMFrV1::vroLOMwriteHeader()
{
    // Starting from a new document drops the elements of an earlier export, which would otherwise
    // leave two roots.
    document = QDomDocument();
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    rootElement = document.createElement(lomfrElementPrefix + QStringLiteral("lom"));
    // The namespaces are declared as plain attributes because elements are created with the prefix
    // written into their name. The prefixes declared here must match elementPrefix and
    // lomfrElementPrefix.
    rootElement.setAttribute(QStringLiteral("xmlns:lom"), vroLOMFrLomNamespace());
    rootElement.setAttribute(QStringLiteral("xmlns:lomfr"), vroLOMFrNamespace());
    rootElement.setAttribute(QStringLiteral("xmlns:xsi"), vroLOMFrXsiNamespace());
    rootElement.setAttribute(QStringLiteral("xsi:schemaLocation"), vroLOMFrSchemaLocation());
    document.appendChild(rootElement);
    return vroLOMserialised();
}

QByteArray VireloLOMFrV1::vroLOMwriteGeneral()
{
    // The base writer runs first, since the loop appends to the element that is current
    // afterwards. Its returned bytes are dropped, and the document is serialised again once the
    // extra elements are in.
    VireloLOMV1::vroLOMwriteGeneral();
    for (const QString &entry : qAsConst(lomfrDocumentTypes))
        currentCategoryElement.appendChild(vroLOMcreateEntryElement(lomfrElementPrefix, QStringLiteral("documentType"), entry));
    return vroLOMserialised();
}

QByteArray VireloLOMFrV1::vroLOMwriteEducational()
{
    // Remembers the current category, so that vroLOMFrkeepEducational() can tell whether the base
    // writer opened a new one.
    const QDomElement before = currentCategoryElement;
    VireloLOMV1::vroLOMwriteEducational();
    if (lomfrActivities.isEmpty() && lomfrEducationalCredit.isEmpty())
        return vroLOMserialised();
    vroLOMFrkeepEducational(before);
    for (const QString &entry : qAsConst(lomfrActivities))
        currentCategoryElement.appendChild(vroLOMcreateEntryElement(lomfrElementPrefix, QStringLiteral("activity"), entry));
    for (const QString &lang : lomfrEducationalCredit.keys()) {
        // Each text gets a credit element of its own with a single string inside. The reader takes
        // only the first string of a credit, so grouping several texts in one element would lose
        // all but one on loading.
        for (const QString &text : vroLOMFrgetEducationalCredit(lang)) {
            QDomElement credit = document.createElement(lomfrElementPrefix + QStringLiteral("credit"));
            QDomElement string = document.createElement(lomfrElementPrefix + QStringLiteral("string"));
            string.setAttribute(QStringLiteral("language"), lang);
            string.appendChild(document.createTextNode(text.isNull() ? QStringLiteral("") : text));
            credit.appendChild(string);
            currentCategoryElement.appendChild(credit);
        }
    }
    return vroLOMserialised();
}

bool VireloLOMFrV1::vroLOMreadGeneral(QDomElement element)
{
    VireloLOMV1::vroLOMreadGeneral(element);
    // Values go through the add method, so unknown types and repeats are left out without stopping
    // the load; the result is true either way.
    for (const QString &value : vroLOMFrentryValues(element, lomfrElementPrefix, QStringLiteral("documentType")))
        vroLOMFraddGeneralDocumentType(value);
    return true;
}

bool VireloLOMFrV1::vroLOMreadEducational(QDomNode node)
{
    VireloLOMV1::vroLOMreadEducational(node);
    const QString activity = lomfrElementPrefix + QStringLiteral("activity");
    const QString credit = lomfrElementPrefix + QStringLiteral("credit");
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == activity) {
            // A missing value element gives a null text, which isKey() refuses, so such an
            // activity is skipped.
            vroLOMFraddEducationalActivity(child.firstChildElement(lomfrElementPrefix + QStringLiteral("value")).text());
        } else if (child.tagName() == credit) {
            // The credit comes back too, so that a record survives its own lom.xml.
            const QDomElement string = child.firstChildElement(lomfrElementPrefix + QStringLiteral("string"));
            if (!string.isNull())
                vroLOMFraddEducationalCredit(string.attribute(QStringLiteral("language")), string.text());
        }
    }
    return true;
}
