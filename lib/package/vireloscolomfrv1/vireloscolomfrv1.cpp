/*
 * Extends the LOMFR metadata record with the ScoLOMFR profile by layering its own vocabularies,
 * lists and XML elements over the inherited operations. Values enter through the add and set
 * methods, are checked against vocabularies filled at construction, and are stored as source and
 * key joined by a semicolon. The category writers run the LOMFR writer first and then append
 * profile elements to the current category element; the readers run the LOMFR reader first and
 * pass the profile values back through the add methods. Four lists live here, while learning
 * resource types, activities and the relation kind are kept in inherited members.
 */
#include "vireloscolomfrv1.h"

namespace {

const QString SCOLOMFR_SOURCE = QStringLiteral("ScoLOMFRv1.0");

// A null QString compares equal to an empty one, so without the null test it would match the ""
// key that several vocabularies hold. An empty but non-null text does match that key, which is why
// addToList tests for an empty key again.
bool isKey(const QMap<QString, QString> &vocabulary, const QString &text)
{
    return !text.isNull() && vocabulary.contains(text);
}

} // namespace

VireloSCOLOMFrV1::~VireloSCOLOMFrV1()
{
}

QString VireloSCOLOMFrV1::vroSCOLOMFrNamespace()
{
    return QStringLiteral("http://www.lom-fr.fr/xsd/SCOLOMFR");
}

// ---------------------------------------------------------------- record operations

bool VireloSCOLOMFrV1::vroLOMaddEducationalLearningResourceType(QString value)
{
    // The profile vocabulary is asked first, so a word known to both profiles is filed under
    // ScoLOMFR. For example "annales" becomes "ScoLOMFRv1.0;annales", while a word not found here
    // is left to the LOMFR record, whose answer is returned.
    if (!isKey(m_scolomfrLearningResourceTypeVocabulary, value))
        return VireloLOMFrV1::vroLOMaddEducationalLearningResourceType(value);
    const QString entry = SCOLOMFR_SOURCE + QLatin1Char(';') + value;
    if (!m_educationalLearningResourceTypes.contains(entry))
        m_educationalLearningResourceTypes.append(entry);
    // True means the value was accepted, also when the entry was already in the list.
    return true;
}

bool VireloSCOLOMFrV1::vroLOMFraddEducationalActivity(QString value)
{
    if (!isKey(m_scolomfrActivityVocabulary, value))
        return VireloLOMFrV1::vroLOMFraddEducationalActivity(value);
    const QString entry = SCOLOMFR_SOURCE + QLatin1Char(';') + value;
    if (!m_lomfrActivities.contains(entry))
        m_lomfrActivities.append(entry);
    return true;
}

// The record holds one relation kind, so an accepted key replaces the previous one instead of
// being added beside it: "a pour logo" is stored as "ScoLOMFRv1.0;a pour logo".
bool VireloSCOLOMFrV1::vroLOMsetRelationKind(QString value)
{
    if (!isKey(m_scolomfrRelationVocabulary, value))
        return VireloLOMFrV1::vroLOMsetRelationKind(value);
    const QString entry = SCOLOMFR_SOURCE + QLatin1Char(';') + value;
    if (!m_relationKind.contains(entry))
        m_relationKind = entry;
    return true;
}

bool VireloSCOLOMFrV1::vroLOMaddClassificationTaxon(QString purpose, QMap<QString, QStringList> source, QString id,
                                                    QMap<QString, QStringList> entry)
{
    // Only a key gets the source prefix, so "enseignement" becomes "ScoLOMFRv1.0;enseignement";
    // any other purpose is passed on exactly as given and is not rejected here.
    const QString value = isKey(m_scolomfrClassificationPurposeVocabulary, purpose)
        ? SCOLOMFR_SOURCE + QLatin1Char(';') + purpose
        : purpose;
    // Calls the LOM record directly and so skips the LOMFR level, unlike the other fallbacks of
    // this group.
    return VireloLOMV1::vroLOMaddClassificationTaxon(value, source, id, entry);
}

bool VireloSCOLOMFrV1::vroLOMclear()
{
    // Only the filled-in values are emptied. The vocabularies must stay, because the constructor
    // is what fills them and a cleared record is still checked against them.
    m_scolomfrGeneralResourceTypes.clear();
    m_scolomfrPlaces.clear();
    m_scolomfrMethods.clear();
    m_scolomfrTools.clear();
    return VireloLOMFrV1::vroLOMclear();
}

// ---------------------------------------------------------------- profile operations

bool VireloSCOLOMFrV1::addToList(QStringList &list, const QMap<QString, QString> &vocabulary, const QString &value)
{
    // A key, or the label a translation gave it (the forms hand labels back); never the
    // empty key that stands for "not filled in".
    QString key = isKey(vocabulary, value) ? value : vroLOMkeyOfLabel(vocabulary, value);
    if (key.isEmpty())
        return false;
    // The key is stored, not the label, so the entry does not depend on the language of the
    // interface.
    const QString entry = SCOLOMFR_SOURCE + QLatin1Char(';') + key;
    if (!list.contains(entry))
        list.append(entry);
    return true;
}

bool VireloSCOLOMFrV1::vroSCOLOMFraddGeneralResourceType(QString value)
{
    return addToList(m_scolomfrGeneralResourceTypes, m_scolomfrGeneralResourceTypeVocabulary, value);
}

bool VireloSCOLOMFrV1::vroSCOLOMFraddEducationalPlace(QString value)
{
    return addToList(m_scolomfrPlaces, m_scolomfrPlaceVocabulary, value);
}

bool VireloSCOLOMFrV1::vroSCOLOMFraddEducationalMethod(QString value)
{
    return addToList(m_scolomfrMethods, m_scolomfrMethodVocabulary, value);
}

bool VireloSCOLOMFrV1::vroSCOLOMFraddEducationalTool(QString value)
{
    return addToList(m_scolomfrTools, m_scolomfrToolVocabulary, value);
}

// The lists are returned by value, so changing a returned list does not change the record.
QStringList VireloSCOLOMFrV1::vroSCOLOMFrgetGeneralResourceTypes() const { return m_scolomfrGeneralResourceTypes; }
QStringList VireloSCOLOMFrV1::vroSCOLOMFrgetEducationalPlaces() const { return m_scolomfrPlaces; }
QStringList VireloSCOLOMFrV1::vroSCOLOMFrgetEducationalMethods() const { return m_scolomfrMethods; }
QStringList VireloSCOLOMFrV1::vroSCOLOMFrgetEducationalTools() const { return m_scolomfrTools; }
void VireloSCOLOMFrV1::vroSCOLOMFrclearGeneralResourceTypes() { m_scolomfrGeneralResourceTypes.clear(); }
void VireloSCOLOMFrV1::vroSCOLOMFrclearEducationalPlaces() { m_scolomfrPlaces.clear(); }
void VireloSCOLOMFrV1::vroSCOLOMFrclearEducationalMethods() { m_scolomfrMethods.clear(); }
void VireloSCOLOMFrV1::vroSCOLOMFrclearEducationalTools() { m_scolomfrTools.clear(); }
void VireloSCOLOMFrV1::vroLOMclearEducationalLearningResourceTypes() { m_educationalLearningResourceTypes.clear(); }

QMap<QString, QString> VireloSCOLOMFrV1::vroSCOLOMFrgetGeneralResourceTypeVocabulary() const { return m_scolomfrGeneralResourceTypeVocabulary; }
QMap<QString, QString> VireloSCOLOMFrV1::vroSCOLOMFrgetLearningResourceTypeVocabulary() const { return m_scolomfrLearningResourceTypeVocabulary; }
QMap<QString, QString> VireloSCOLOMFrV1::vroSCOLOMFrgetPlaceVocabulary() const { return m_scolomfrPlaceVocabulary; }
QMap<QString, QString> VireloSCOLOMFrV1::vroSCOLOMFrgetEducationalMethodVocabulary() const { return m_scolomfrMethodVocabulary; }
QMap<QString, QString> VireloSCOLOMFrV1::vroSCOLOMFrgetToolVocabulary() const { return m_scolomfrToolVocabulary; }
QMap<QString, QString> VireloSCOLOMFrV1::vroSCOLOMFrgetActivityVocabulary() const { return m_scolomfrActivityVocabulary; }
QMap<QString, QString> VireloSCOLOMFrV1::vroSCOLOMFrgetRelationVocabulary() const { return m_scolomfrRelationVocabulary; }
QMap<QString, QString> VireloSCOLOMFrV1::vroSCOLOMFrgetClassificationPurposeVocabulary() const { return m_scolomfrClassificationPurposeVocabulary; }

// ---------------------------------------------------------------- XML form

QByteArray VireloSCOLOMFrV1::vroLOMexportAsXML()
{
    // Straight to the LOM writers: the LOMFR record's refusal of a record without identifier is
    // not the ScoLOMFR record's.
    return VireloLOMV1::vroLOMexportAsXML();
}

QByteArray VireloSCOLOMFrV1::vroLOMwriteHeader()
{
    // The base call comes first because the attribute is set on the root element it leaves in
    // m_rootElement. The prefix declared here must agree with m_scolomfrElementPrefix, which every
    // profile element is written with.
    VireloLOMFrV1::vroLOMwriteHeader();
    m_rootElement.setAttribute(QStringLiteral("xmlns:scolomfr"), vroSCOLOMFrNamespace());
    // Serialised again so that the returned bytes include the attribute just added.
    return vroLOMserialised();
}

QByteArray VireloSCOLOMFrV1::vroLOMwriteGeneral()
{
    // The base call must leave the general category in m_currentCategoryElement, since the loop
    // appends to that element; the profile elements therefore follow the LOMFR ones.
    VireloLOMFrV1::vroLOMwriteGeneral();
    for (const QString &entry : qAsConst(m_scolomfrGeneralResourceTypes))
        m_currentCategoryElement.appendChild(
            vroLOMcreateEntryElement(m_scolomfrElementPrefix, QStringLiteral("generalResourceType"), entry));
    return vroLOMserialised();
}

QByteArray VireloSCOLOMFrV1::vroLOMwriteEducational()
{
    // Taken before the base call, which may change the current element. A QDomElement is a handle
    // to a node, so this copies the reference and not the element's content.
    const QDomElement before = m_currentCategoryElement;
    VireloLOMFrV1::vroLOMwriteEducational();
    // With nothing of the profile to write, the LOMFR result stands and vroLOMFrkeepEducational is
    // not called.
    if (m_scolomfrPlaces.isEmpty() && m_scolomfrMethods.isEmpty() && m_scolomfrTools.isEmpty())
        return vroLOMserialised();
    vroLOMFrkeepEducational(before);
    for (const QString &entry : qAsConst(m_scolomfrPlaces))
        m_currentCategoryElement.appendChild(vroLOMcreateEntryElement(m_scolomfrElementPrefix, QStringLiteral("place"), entry));
    for (const QString &entry : qAsConst(m_scolomfrMethods))
        m_currentCategoryElement.appendChild(
            vroLOMcreateEntryElement(m_scolomfrElementPrefix, QStringLiteral("educationalMethod"), entry));
    for (const QString &entry : qAsConst(m_scolomfrTools))
        m_currentCategoryElement.appendChild(vroLOMcreateEntryElement(m_scolomfrElementPrefix, QStringLiteral("tool"), entry));
    return vroLOMserialised();
}

bool VireloSCOLOMFrV1::vroLOMreadGeneral(QDomElement element)
{
    VireloLOMFrV1::vroLOMreadGeneral(element);
    // Values go through the add method, so duplicates are merged and a value outside the
    // vocabulary is dropped without stopping the reading. The result is true either way.
    for (const QString &value :
         vroLOMFrentryValues(element, m_scolomfrElementPrefix, QStringLiteral("generalResourceType")))
        vroSCOLOMFraddGeneralResourceType(value);
    return true;
}

bool VireloSCOLOMFrV1::vroLOMreadEducational(QDomNode node)
{
    VireloLOMFrV1::vroLOMreadEducational(node);
    const QString value = m_scolomfrElementPrefix + QStringLiteral("value");
    // Only direct children are examined, and the tag is compared as text with its prefix:
    // "scolomfr:place" matches, the same element under another prefix does not. A child without a
    // "scolomfr:value" element yields an empty text.
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == m_scolomfrElementPrefix + QLatin1String("place"))
            vroSCOLOMFraddEducationalPlace(child.firstChildElement(value).text());
        else if (tag == m_scolomfrElementPrefix + QLatin1String("educationalMethod"))
            vroSCOLOMFraddEducationalMethod(child.firstChildElement(value).text());
        else if (tag == m_scolomfrElementPrefix + QLatin1String("tool"))
            vroSCOLOMFraddEducationalTool(child.firstChildElement(value).text());
    }
    return true;
}
