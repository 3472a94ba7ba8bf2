/*
 * Adds the ScoLOMFR vocabulary and elements on top of the LOMFR and LOM records. Values are stored
 * as entries made of the source name, a semicolon and the vocabulary key. Adders for fields shared
 * with LOMFR try this profile's vocabulary first and otherwise hand the value to the inherited
 * method, while the four lists of the profile's own fields go through addToList(). The writers let
 * the inherited code build a category and then append to currentCategoryElement; the readers run
 * the inherited reading first and pass the profile's values through the same adders.
 */
#include "vireloscolomfrv1.h"

namespace {

const QString SCOLOMFR_SOURCE = QStringLiteral("ScoLOMFRv1.0");

// A null QString compares equal to an empty one, so without the first test a missing value would
// match a vocabulary that has an empty key.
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
    // Keys are accepted here but labels are not translated, unlike in addToList(); anything else
    // is left to the LOMFR record, whose answer is returned.
    if (!isKey(scolomfrLearningResourceTypeVocabulary, value))
        return VireloLOMFrV1::vroLOMaddEducationalLearningResourceType(value);
    const QString entry = SCOLOMFR_SOURCE + QLatin1Char(';') + value;
    // A duplicate is not stored twice but still counts as success, so the result tells whether the
    // value was accepted and not whether the list grew.
    if (!educationalLearningResourceTypes.contains(entry))
        educationalLearningResourceTypes.append(entry);
    return true;
}

bool VireloSCOLOMFrV1::vroLOMFraddEducationalActivity(QString value)
{
    if (!isKey(scolomfrActivityVocabulary, value))
        return VireloLOMFrV1::vroLOMFraddEducationalActivity(value);
    const QString entry = SCOLOMFR_SOURCE + QLatin1Char(';') + value;
    if (!lomfrActivities.contains(entry))
        lomfrActivities.append(entry);
    return true;
}

bool VireloSCOLOMFrV1::vroLOMsetRelationKind(QString value)
{
    // A value that is not a key of this profile's relation vocabulary goes to the inherited
    // setter, which decides whether to take it.
    if (!isKey(scolomfrRelationVocabulary, value))
        return VireloLOMFrV1::vroLOMsetRelationKind(value);
    const QString entry = SCOLOMFR_SOURCE + QLatin1Char(';') + value;
    if (!relationKind.contains(entry))
        relationKind = entry;
    return true;
}

bool VireloSCOLOMFrV1::vroLOMaddClassificationTaxon(QString purpose, QMap<QString, QStringList> source, QString id,
                                                    QMap<QString, QStringList> entry)
{
    // The purpose alone is rewritten: a profile key gets the source in front, and any other text
    // goes through unchanged. The call then goes directly to the LOM method, passing over the
    // LOMFR level, so the final decision is made there.
    const QString value = isKey(scolomfrClassificationPurposeVocabulary, purpose)
        ? SCOLOMFR_SOURCE + QLatin1Char(';') + purpose
        : purpose;
    return VireloLOMV1::vroLOMaddClassificationTaxon(value, source, id, entry);
}

bool VireloSCOLOMFrV1::vroLOMclear()
{
    // These four lists are cleared here because they belong to the profile; the rest of the record
    // is left to the inherited clear, whose result is returned.
    scolomfrGeneralResourceTypes.clear();
    scolomfrPlaces.clear();
    scolomfrMethods.clear();
    scolomfrTools.clear();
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
    const QString entry = SCOLOMFR_SOURCE + QLatin1Char(';') + key;
    if (!list.contains(entry))
        list.append(entry);
    return true;
}

bool VireloSCOLOMFrV1::vroSCOLOMFraddGeneralResourceType(QString value)
{
    return addToList(scolomfrGeneralResourceTypes, scolomfrGeneralResourceTypeVocabulary, value);
}

bool VireloSCOLOMFrV1::vroSCOLOMFraddEducationalPlace(QString value)
{
    return addToList(scolomfrPlaces, scolomfrPlaceVocabulary, value);
}

bool VireloSCOLOMFrV1::vroSCOLOMFraddEducationalMethod(QString value)
{
    return addToList(scolomfrMethods, scolomfrMethodVocabulary, value);
}

bool VireloSCOLOMFrV1::vroSCOLOMFraddEducationalTool(QString value)
{
    return addToList(scolomfrTools, scolomfrToolVocabulary, value);
}

// The getters return complete entries, with the source in front of the key, and return them by
// value, so changing the result does not touch the record.
QStringList VireloSCOLOMFrV1::vroSCOLOMFrgetGeneralResourceTypes() const { return scolomfrGeneralResourceTypes; }
QStringList VireloSCOLOMFrV1::vroSCOLOMFrgetEducationalPlaces() const { return scolomfrPlaces; }
QStringList VireloSCOLOMFrV1::vroSCOLOMFrgetEducationalMethods() const { return scolomfrMethods; }
QStringList VireloSCOLOMFrV1::vroSCOLOMFrgetEducationalTools() const { return scolomfrTools; }
void VireloSCOLOMFrV1::vroSCOLOMFrclearGeneralResourceTypes() { scolomfrGeneralResourceTypes.clear(); }
void VireloSCOLOMFrV1::vroSCOLOMFrclearEducationalPlaces() { scolomfrPlaces.clear(); }
void VireloSCOLOMFrV1::vroSCOLOMFrclearEducationalMethods() { scolomfrMethods.clear(); }
void VireloSCOLOMFrV1::vroSCOLOMFrclearEducationalTools() { scolomfrTools.clear(); }
// Empties the whole list, without looking at the source named in each entry.
void VireloSCOLOMFrV1::vroLOMclearEducationalLearningResourceTypes() { educationalLearningResourceTypes.clear(); }

QMap<QString, QString> VireloSCOLOMFrV1::vroSCOLOMFrgetGeneralResourceTypeVocabulary() const { return scolomfrGeneralResourceTypeVocabulary; }
QMap<QString, QString> VireloSCOLOMFrV1::vroSCOLOMFrgetLearningResourceTypeVocabulary() const { return scolomfrLearningResourceTypeVocabulary; }
QMap<QString, QString> VireloSCOLOMFrV1::vroSCOLOMFrgetPlaceVocabulary() const { return scolomfrPlaceVocabulary; }
QMap<QString, QString> VireloSCOLOMFrV1::vroSCOLOMFrgetEducationalMethodVocabulary() const { return scolomfrMethodVocabulary; }
QMap<QString, QString> VireloSCOLOMFrV1::vroSCOLOMFrgetToolVocabulary() const { return scolomfrToolVocabulary; }
QMap<QString, QString> VireloSCOLOMFrV1::vroSCOLOMFrgetActivityVocabulary() const { return scolomfrActivityVocabulary; }
QMap<QString, QString> VireloSCOLOMFrV1::vroSCOLOMFrgetRelationVocabulary() const { return scolomfrRelationVocabulary; }
QMap<QString, QString> VireloSCOLOMFrV1::vroSCOLOMFrgetClassificationPurposeVocabulary() const { return scolomfrClassificationPurposeVocabulary; }

// ---------------------------------------------------------------- XML form

QByteArray VireloSCOLOMFrV1::vroLOMexportAsXML()
{
    // Straight to the LOM writers: the LOMFR record's refusal of a record without identifier is
    // not the ScoLOMFR record's.
    return VireloLOMV1::vroLOMexportAsXML();
}

QByteArray VireloSCOLOMFrV1::vroLOMwriteHeader()
{
    // The inherited call comes first because the attribute goes on the root element it prepares.
    // Its returned bytes are dropped, as they predate the attribute, and the document is
    // serialised again. In XML a prefix has to be bound to a namespace before names can use it.
    VireloLOMFrV1::vroLOMwriteHeader();
    rootElement.setAttribute(QStringLiteral("xmlns:scolomfr"), vroSCOLOMFrNamespace());
    return vroLOMserialised();
}

QByteArray VireloSCOLOMFrV1::vroLOMwriteGeneral()
{
    // This relies on the inherited writer leaving currentCategoryElement on the general category,
    // since the profile's elements are appended there, after the inherited ones.
    VireloLOMFrV1::vroLOMwriteGeneral();
    for (const QString &entry : qAsConst(scolomfrGeneralResourceTypes))
        currentCategoryElement.appendChild(
            vroLOMcreateEntryElement(scolomfrElementPrefix, QStringLiteral("generalResourceType"), entry));
    return vroLOMserialised();
}

QByteArray VireloSCOLOMFrV1::vroLOMwriteEducational()
{
    // A QDomElement copy refers to the same node, so this keeps hold of the previous category even
    // if the inherited writer points currentCategoryElement elsewhere. It has to be taken before
    // that call.
    const QDomElement before = currentCategoryElement;
    VireloLOMFrV1::vroLOMwriteEducational();
    // With none of the profile's three lists filled, the inherited output stands as it is.
    if (scolomfrPlaces.isEmpty() && scolomfrMethods.isEmpty() && scolomfrTools.isEmpty())
        return vroLOMserialised();
    // This must come before the appends below, which need currentCategoryElement to be the
    // educational category. They write places, then methods, then tools, with the entries in the
    // order they were added.
    vroLOMFrkeepEducational(before);
    for (const QString &entry : qAsConst(scolomfrPlaces))
        currentCategoryElement.appendChild(vroLOMcreateEntryElement(scolomfrElementPrefix, QStringLiteral("place"), entry));
    for (const QString &entry : qAsConst(scolomfrMethods))
        currentCategoryElement.appendChild(
            vroLOMcreateEntryElement(scolomfrElementPrefix, QStringLiteral("educationalMethod"), entry));
    for (const QString &entry : qAsConst(scolomfrTools))
        currentCategoryElement.appendChild(vroLOMcreateEntryElement(scolomfrElementPrefix, QStringLiteral("tool"), entry));
    return vroLOMserialised();
}

bool VireloSCOLOMFrV1::vroLOMreadGeneral(QDomElement element)
{
    VireloLOMFrV1::vroLOMreadGeneral(element);
    // Going through the adder gives values read from a file the same treatment as typed ones:
    // unknown values are dropped and repeated ones merged. Neither that nor the inherited result
    // changes the return value, which is true.
    for (const QString &value :
         vroLOMFrentryValues(element, scolomfrElementPrefix, QStringLiteral("generalResourceType")))
        vroSCOLOMFraddGeneralResourceType(value);
    return true;
}

bool VireloSCOLOMFrV1::vroLOMreadEducational(QDomNode node)
{
    VireloLOMFrV1::vroLOMreadEducational(node);
    const QString value = scolomfrElementPrefix + QStringLiteral("value");
    // Direct children alone are visited, and tags are compared as written, prefix included, not by
    // namespace. A child without a value element yields empty text, which addToList() refuses when
    // it leads to an empty key.
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == scolomfrElementPrefix + QLatin1String("place"))
            vroSCOLOMFraddEducationalPlace(child.firstChildElement(value).text());
        else if (tag == scolomfrElementPrefix + QLatin1String("educationalMethod"))
            vroSCOLOMFraddEducationalMethod(child.firstChildElement(value).text());
        else if (tag == scolomfrElementPrefix + QLatin1String("tool"))
            vroSCOLOMFraddEducationalTool(child.firstChildElement(value).text());
    }
    return true;
}
