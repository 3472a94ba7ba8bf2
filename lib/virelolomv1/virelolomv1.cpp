/*
 * Holds the metadata record of a learning resource and supplies the pieces from which its XML form
 * is built. Checked vocabulary values are stored as "source;key", for example "LOMv1.0;easy", and
 * the element helpers split that text again into a source and a value. Texts in several languages
 * are kept in maps from a language to a list of texts. Many methods accept a key or its displayed
 * label, and the lookup helpers turn the label into the key. The element helpers create their
 * nodes from the shared document member, so the document must be in place before they are used.
 */
#include "virelolomv1.h"


namespace {

// Source part of the entries stored by the setters below. It must hold no semicolon, because
// vroLOMcreateEntryElement() splits at the first one.
const QString LOM_SOURCE = QStringLiteral("LOMv1.0");

bool isKey(const QMap<QString, QString> &vocabulary, const QString &text)
{
    // A null text must not pass for the empty key.
    return !text.isNull() && vocabulary.contains(text);
}

} // namespace

// The vocabularies are filled per object, with the labels translated at that moment. Keys are what
// is stored and exported, so they must stay the same in every interface language. Being maps, the
// vocabularies list their entries in key order, not in the order written here.
VireloLOMV1::VireloLOMV1()
    : QObject(nullptr)
    , generalIdentifierCatalog(QStringLiteral("URI"))
    , educationalTypicalLearningTime(0, 0, 0, 0)
    , elementPrefix(QStringLiteral("lom:"))
{
    // The empty key is a real entry, for a language that is not given. Methods that need an actual
    // language have to test for it separately, because isKey() accepts it.
    languageVocabulary.insert(QStringLiteral(""), tr("Non renseignée"));
    languageVocabulary.insert(QStringLiteral("fre"), tr("Français"));
    languageVocabulary.insert(QStringLiteral("eng"), tr("Anglais"));
    languageVocabulary.insert(QStringLiteral("spa"), tr("Espagnol"));
    languageVocabulary.insert(QStringLiteral("ita"), tr("Italien"));
    languageVocabulary.insert(QStringLiteral("ger"), tr("Allemand"));
    languageVocabulary.insert(QStringLiteral("ara"), tr("Arabe"));
    languageVocabulary.insert(QStringLiteral("dut"), tr("Néerlandais"));
    languageVocabulary.insert(QStringLiteral("oci"), tr("Occitan"));

    structureVocabulary.insert(QStringLiteral("atomic"), QObject::tr("atomique"));
    structureVocabulary.insert(QStringLiteral("collection"), QObject::tr("collection"));
    structureVocabulary.insert(QStringLiteral("hierarchical"), QObject::tr("hiérarchique"));
    structureVocabulary.insert(QStringLiteral("linear"), QObject::tr("linéaire"));
    structureVocabulary.insert(QStringLiteral("networked"), QObject::tr("en réseau"));

    // Levels are texts, not numbers: the key "2" is stored as "LOMv1.0;2".
    aggregationLevelVocabulary.insert(QStringLiteral("1"), QObject::tr("1"));
    aggregationLevelVocabulary.insert(QStringLiteral("2"), QObject::tr("2"));
    aggregationLevelVocabulary.insert(QStringLiteral("3"), QObject::tr("3"));
    aggregationLevelVocabulary.insert(QStringLiteral("4"), QObject::tr("4"));

    statusVocabulary.insert(QStringLiteral("draft"), QObject::tr("brouillon"));
    statusVocabulary.insert(QStringLiteral("final"), QObject::tr("définitive"));
    statusVocabulary.insert(QStringLiteral("revised"), QObject::tr("relue"));
    statusVocabulary.insert(QStringLiteral("unvailable"), QObject::tr("inconnue"));

    contributeRoleVocabulary.insert(QStringLiteral("author"), QObject::tr("auteur"));
    contributeRoleVocabulary.insert(QStringLiteral("publisher"), QObject::tr("diffuseur"));
    contributeRoleVocabulary.insert(QStringLiteral("unknown"), QObject::tr("inconnu"));
    contributeRoleVocabulary.insert(QStringLiteral("initiator"), QObject::tr("créateur"));
    contributeRoleVocabulary.insert(QStringLiteral("terminator"), QObject::tr("modérateur"));
    contributeRoleVocabulary.insert(QStringLiteral("validator"), QObject::tr("contrôleur"));
    contributeRoleVocabulary.insert(QStringLiteral("editor"), QObject::tr("éditeur"));
    contributeRoleVocabulary.insert(QStringLiteral("graphical designer"), QObject::tr("concepteur graphique"));
    contributeRoleVocabulary.insert(QStringLiteral("technical implementer"), QObject::tr("développeur"));
    contributeRoleVocabulary.insert(QStringLiteral("content provider"), QObject::tr("fournisseur de contenu"));
    contributeRoleVocabulary.insert(QStringLiteral("technical validator"), QObject::tr("contrôleur technique"));
    contributeRoleVocabulary.insert(QStringLiteral("educational validator"), QObject::tr("contrôleur pédagogique"));
    contributeRoleVocabulary.insert(QStringLiteral("script writer"), QObject::tr("rédacteur"));
    contributeRoleVocabulary.insert(QStringLiteral("instructional designer"), QObject::tr("concepteur didactique"));
    contributeRoleVocabulary.insert(QStringLiteral("subject matter expert"), QObject::tr("expert conseil"));

    interactivityTypeVocabulary.insert(QStringLiteral("active"), QObject::tr("actif"));
    interactivityTypeVocabulary.insert(QStringLiteral("expositive"), QObject::tr("explicatif"));
    interactivityTypeVocabulary.insert(QStringLiteral("mixed"), QObject::tr("mixte"));

    learningResourceTypeVocabulary.insert(QStringLiteral("exercise"), QObject::tr("exercice"));
    learningResourceTypeVocabulary.insert(QStringLiteral("simulation"), QObject::tr("simulation"));
    learningResourceTypeVocabulary.insert(QStringLiteral("questionnaire"), QObject::tr("questionnaire"));
    learningResourceTypeVocabulary.insert(QStringLiteral("diagram"), QObject::tr("diagramme"));
    learningResourceTypeVocabulary.insert(QStringLiteral("figure"), QObject::tr("figure"));
    learningResourceTypeVocabulary.insert(QStringLiteral("graph"), QObject::tr("graphique"));
    learningResourceTypeVocabulary.insert(QStringLiteral("index"), QObject::tr("index"));
    learningResourceTypeVocabulary.insert(QStringLiteral("slide"), QObject::tr("diapositive"));
    learningResourceTypeVocabulary.insert(QStringLiteral("table"), QObject::tr("tableau"));
    learningResourceTypeVocabulary.insert(QStringLiteral("narrative text"), QObject::tr("texte narratif"));
    learningResourceTypeVocabulary.insert(QStringLiteral("exam"), QObject::tr("examen"));
    learningResourceTypeVocabulary.insert(QStringLiteral("experiment"), QObject::tr("expérience"));
    learningResourceTypeVocabulary.insert(QStringLiteral("problem statement"), QObject::tr("énoncé"));
    learningResourceTypeVocabulary.insert(QStringLiteral("self assessment"), QObject::tr("auto-évaluation"));
    learningResourceTypeVocabulary.insert(QStringLiteral("lecture"), QObject::tr("lecture"));

    intendedEndUserRoleVocabulary.insert(QStringLiteral("teacher"), QObject::tr("enseignant"));
    intendedEndUserRoleVocabulary.insert(QStringLiteral("author"), QObject::tr("auteur"));
    intendedEndUserRoleVocabulary.insert(QStringLiteral("learner"), QObject::tr("apprenant"));
    intendedEndUserRoleVocabulary.insert(QStringLiteral("manager"), QObject::tr("directeur"));

    contextVocabulary.insert(QStringLiteral("school"), QObject::tr("école"));
    contextVocabulary.insert(QStringLiteral("higher education"), QObject::tr("enseignement supérieur"));
    contextVocabulary.insert(QStringLiteral("training"), QObject::tr("entraînement"));
    contextVocabulary.insert(QStringLiteral("other"), QObject::tr("autre"));

    difficultyVocabulary.insert(QStringLiteral("very easy"), QObject::tr("très facile"));
    difficultyVocabulary.insert(QStringLiteral("easy"), QObject::tr("facile"));
    difficultyVocabulary.insert(QStringLiteral("medium"), QObject::tr("moyen"));
    difficultyVocabulary.insert(QStringLiteral("difficult"), QObject::tr("difficile"));
    difficultyVocabulary.insert(QStringLiteral("very difficult"), QObject::tr("très difficile"));

    // The empty entry can be listed and displayed but not stored, since vroLOMsetRightsCost()
    // refuses the empty key.
    costVocabulary.insert(QStringLiteral(""), QObject::tr("Non renseigné"));
    costVocabulary.insert(QStringLiteral("yes"), QObject::tr("oui"));
    costVocabulary.insert(QStringLiteral("no"), QObject::tr("non"));

    copyrightVocabulary.insert(QStringLiteral(""), QObject::tr("Non renseigné"));
    copyrightVocabulary.insert(QStringLiteral("yes"), QObject::tr("oui"));
    copyrightVocabulary.insert(QStringLiteral("no"), QObject::tr("non"));

    relationKindVocabulary.insert(QStringLiteral("ispartof"), QObject::tr("fait partie de"));
    relationKindVocabulary.insert(QStringLiteral("haspart"), QObject::tr("a des parties"));
    relationKindVocabulary.insert(QStringLiteral("isversionof"), QObject::tr("est une version de"));
    relationKindVocabulary.insert(QStringLiteral("hasversion"), QObject::tr("est versionné"));
    relationKindVocabulary.insert(QStringLiteral("isformatof"), QObject::tr("est le format de"));
    relationKindVocabulary.insert(QStringLiteral("hasformat"), QObject::tr("a un format"));
    relationKindVocabulary.insert(QStringLiteral("references"), QObject::tr("référence"));
    relationKindVocabulary.insert(QStringLiteral("isreferencedby"), QObject::tr("est référencé par"));
    relationKindVocabulary.insert(QStringLiteral("isbasedon"), QObject::tr("est fondé sur"));
    relationKindVocabulary.insert(QStringLiteral("isbasisfor"), QObject::tr("est la base de"));
    relationKindVocabulary.insert(QStringLiteral("requires"), QObject::tr("nécessite"));
    relationKindVocabulary.insert(QStringLiteral("isrequiredby"), QObject::tr("est nécessaire pour"));

    classificationPurposeVocabulary.insert(QStringLiteral("prerequisite"), QObject::tr("pré-requis"));
    classificationPurposeVocabulary.insert(QStringLiteral("educational objective"), QObject::tr("objectif pédagogique"));
    classificationPurposeVocabulary.insert(QStringLiteral("skill level"), QObject::tr("niveau de compétence"));
    classificationPurposeVocabulary.insert(QStringLiteral("security level"), QObject::tr("niveau de sécurité"));
    classificationPurposeVocabulary.insert(QStringLiteral("competency"), QObject::tr("compétence"));
    classificationPurposeVocabulary.insert(QStringLiteral("discipline"), QObject::tr("champ disciplinaire"));
    classificationPurposeVocabulary.insert(QStringLiteral("idea"), QObject::tr("notion"));
    classificationPurposeVocabulary.insert(QStringLiteral("accessibility restrictions"), QObject::tr("restriction d'accessibilité"));
    classificationPurposeVocabulary.insert(QStringLiteral("educational level"), QObject::tr("niveau éducatif détaillé"));

    // Midnight is a valid time and means zero minutes, unlike the null QTime that
    // vroLOMsetEducationalTypicalLearningTime() uses for a value out of range.
    educationalTypicalLearningTime = QTime(0, 0, 0, 0);
    // A null date means that no annotation date is set.
    annotationDate = QDate();
}

VireloLOMV1::~VireloLOMV1()
{
}

// ---------------------------------------------------------------- helpers

QString VireloLOMV1::vroLOMkeyOfLabel(const QMap<QString, QString> &vocabulary, const QString &label)
{
    // A null label would compare equal to an empty one, so it is turned away first. In the result,
    // null means that the label is unknown and "" that it belongs to the empty key, so callers
    // must test isNull(), not isEmpty(), to see whether there was a match.
    if (label.isNull())
        return QString();
    // A linear scan in key order: if two keys had the same label, the one that sorts first would
    // win.
    for (auto it = vocabulary.constBegin(); it != vocabulary.constEnd(); ++it) {
        // A null key is returned as "", so that a match cannot look like "not found".
        if (it.value() == label)
            return it.key().isNull() ? QStringLiteral("") : it.key();
    }
    return QString();
}

// Tries the code before the label: "fre" and "Français" both give "fre", "" stays "", and an
// unknown text gives null. Callers can therefore use isNull() as their check for a valid language.
QString VireloLOMV1::vroLOMlanguageCodeFirst(const QString &lang) const
{
    if (isKey(languageVocabulary, lang))
        return lang.isNull() ? QStringLiteral("") : lang;
    return vroLOMkeyOfLabel(languageVocabulary, lang);
}

// Tries the label first and otherwise returns the text unchanged: "Français" gives "fre", but
// "xyz" comes back as "xyz". The result is no proof of a known language, so callers that need one
// must check it with isKey().
QString VireloLOMV1::vroLOMlanguageLabelFirst(const QString &lang) const
{
    const QString key = vroLOMkeyOfLabel(languageVocabulary, lang);
    return key.isNull() ? lang : key;
}

// FN is the formatted name that a vCard requires. It is the card's only line, and its text is
// translated when the card is built.
vCard VireloLOMV1::vroLOMplaceholderEntity() const
{
    vCard card;
    card.addLine(vCardLine(QStringLiteral("FN"), tr("Non renseigné"), QList<vCardLineParam>()));
    return card;
}

// A null text leaves the element without children, ready for the caller to fill, while an empty
// text still adds a text node. The element is in no tree until the caller appends it.
QDomElement VireloLOMV1::vroLOMcreateElement(const QString &name, const QString &text)
{
    QDomElement element = document.createElement(elementPrefix + name);
    if (!text.isNull())
        element.appendChild(document.createTextNode(text));
    return element;
}

// The source comes before the value, and both elements are written even when their text is null,
// so the pair is complete in the output.
QDomElement VireloLOMV1::vroLOMcreateSourceValueElement(const QString &prefix, const QString &name,
                                                        const QString &source, const QString &value)
{
    QDomElement element = document.createElement(prefix + name);
    QDomElement sourceElement = document.createElement(prefix + QStringLiteral("source"));
    sourceElement.appendChild(document.createTextNode(source.isNull() ? QStringLiteral("") : source));
    element.appendChild(sourceElement);
    QDomElement valueElement = document.createElement(prefix + QStringLiteral("value"));
    valueElement.appendChild(document.createTextNode(value.isNull() ? QStringLiteral("") : value));
    element.appendChild(valueElement);
    return element;
}

QDomElement VireloLOMV1::vroLOMcreateEntryElement(const QString &prefix, const QString &name, const QString &entry)
{
    // Splits at the first semicolon: in "LOMv1.0;easy" it is at index 7, so the source is
    // "LOMv1.0" and the value "easy". Later semicolons stay in the value. Without any, the whole
    // entry becomes the source and the value is written empty.
    const int semicolon = entry.indexOf(QLatin1Char(';'));
    const QString source = semicolon < 0 ? entry : entry.left(semicolon);
    const QString value = semicolon < 0 ? QString() : entry.mid(semicolon + 1);
    return vroLOMcreateSourceValueElement(prefix, name, source, value);
}

// Meant for values stored as "source;key"; a bare key would be taken for the source.
QDomElement VireloLOMV1::vroLOMcreateVocabularyElement(const QString &name, const QString &stored)
{
    return vroLOMcreateEntryElement(elementPrefix, name, stored);
}

// Meant for values stored without a source, which is added here. A stored "source;key" text would
// end up whole in the value element.
QDomElement VireloLOMV1::vroLOMcreateFixedSourceElement(const QString &name, const QString &value)
{
    return vroLOMcreateSourceValueElement(elementPrefix, name, LOM_SOURCE, value);
}

// Each pair is a language and a text. A language may occur in several pairs and then gives several
// string elements, in the order of the list.
QDomElement VireloLOMV1::vroLOMcreateLangStringElement(const QString &name,
                                                       const QList<QPair<QString, QString>> &strings)
{
    QDomElement element = vroLOMcreateElement(name);
    for (const auto &pair : strings) {
        // Null is replaced by "" because vroLOMcreateElement() adds no text node for a null text.
        QDomElement string = vroLOMcreateElement(QStringLiteral("string"),
                                                 pair.second.isNull() ? QStringLiteral("") : pair.second);
        string.setAttribute(QStringLiteral("language"), pair.first);
        element.appendChild(string);
    }
    return element;
}

// Null means that the node has no value element, while an empty value element gives "", so a
// caller can tell the two apart.
QString VireloLOMV1::vroLOMvalueOf(const QDomNode &node) const
{
    const QDomElement value = node.firstChildElement(elementPrefix + QStringLiteral("value"));
    return value.isNull() ? QString() : value.text();
}

// Takes the child elements in document order whatever their tag names, and ends at the first child
// that is not an element. A missing language attribute gives a null language.
QList<QPair<QString, QString>> VireloLOMV1::vroLOMstringWalk(const QDomNode &node) const
{
    QList<QPair<QString, QString>> strings;
    for (QDomNode child = node.firstChild(); !child.isNull() && child.isElement(); child = child.nextSibling()) {
        const QDomElement element = child.toElement();
        strings.append(qMakePair(element.attribute(QStringLiteral("language"), QString()), element.text()));
    }
    return strings;
}

// Reads only the first string element. If there is none, the language is null but the text is "",
// so the language is what shows that nothing was found.
QPair<QString, QString> VireloLOMV1::vroLOMfirstString(const QDomNode &node) const
{
    const QDomElement string = node.firstChildElement(elementPrefix + QStringLiteral("string"));
    if (string.isNull())
        return qMakePair(QString(), QStringLiteral(""));
    return qMakePair(string.attribute(QStringLiteral("language"), QString()), string.text());
}

// Gives the whole document as it stands, indented by one space per level, and not just the
// category written last.
QByteArray VireloLOMV1::vroLOMserialised() const
{
    return document.toByteArray(1);
}

// ---------------------------------------------------------------- plain texts

void VireloLOMV1::vroLOMsetGeneralIdentifierCatalog(QString text) { generalIdentifierCatalog = text; }
QString VireloLOMV1::vroLOMgetGeneralIdentifierCatalog() const { return generalIdentifierCatalog; }
// This entry is also reported among the technical locations, see vroLOMgetTechnicalLocations().
void VireloLOMV1::vroLOMsetGeneralIdentifierEntry(QString text) { generalIdentifierEntry = text; }
QString VireloLOMV1::vroLOMgetGeneralIdentifierEntry() const { return generalIdentifierEntry; }
void VireloLOMV1::vroLOMsetMetaMetadataIdentifierCatalog(QString text) { metaMetadataIdentifierCatalog = text; }
QString VireloLOMV1::vroLOMgetMetaMetadataIdentifierCatalog() const { return metaMetadataIdentifierCatalog; }
void VireloLOMV1::vroLOMsetMetaMetadataIdentifierEntry(QString text) { metaMetadataIdentifierEntry = text; }
QString VireloLOMV1::vroLOMgetMetaMetadataIdentifierEntry() const { return metaMetadataIdentifierEntry; }
void VireloLOMV1::vroLOMsetMetaMetadataContributeRole(QString text) { metaMetadataContributeRole = text; }
QString VireloLOMV1::vroLOMgetMetaMetadataContributeRole() const { return metaMetadataContributeRole; }
void VireloLOMV1::vroLOMsetMetaMetadataContributeEntity(QString text) { metaMetadataContributeEntity = text; }
QString VireloLOMV1::vroLOMgetMetaMetadataContributeEntity() const { return metaMetadataContributeEntity; }
void VireloLOMV1::vroLOMsetMetaMetadataContributeDate(QString text) { metaMetadataContributeDate = text; }
QString VireloLOMV1::vroLOMgetMetaMetadataContributeDate() const { return metaMetadataContributeDate; }
void VireloLOMV1::vroLOMsetMetaMetadataSchema(QString text) { metaMetadataSchema = text; }
QString VireloLOMV1::vroLOMgetMetaMetadataSchema() const { return metaMetadataSchema; }
void VireloLOMV1::vroLOMsetMetaMetadataLanguage(QString text) { metaMetadataLanguage = text; }
QString VireloLOMV1::vroLOMgetMetaMetadataLanguage() const { return metaMetadataLanguage; }
// Null is stored as "", so the getter gives a non-null text once a size has been set.
void VireloLOMV1::vroLOMsetTechnicalSize(QString text) { technicalSize = text.isNull() ? QStringLiteral("") : text; }
QString VireloLOMV1::vroLOMgetTechnicalSize() const { return technicalSize; }
void VireloLOMV1::vroLOMsetTechnicalRequirementType(QString text) { technicalRequirementType = text; }
QString VireloLOMV1::vroLOMgetTechnicalRequirementType() const { return technicalRequirementType; }
void VireloLOMV1::vroLOMsetTechnicalRequirementName(QString text) { technicalRequirementName = text; }
QString VireloLOMV1::vroLOMgetTechnicalRequirementName() const { return technicalRequirementName; }
void VireloLOMV1::vroLOMsetTechnicalRequirementMinimumVersion(QString text) { technicalRequirementMinimumVersion = text; }
QString VireloLOMV1::vroLOMgetTechnicalRequirementMinimumVersion() const { return technicalRequirementMinimumVersion; }
void VireloLOMV1::vroLOMsetTechnicalRequirementMaximumVersion(QString text) { technicalRequirementMaximumVersion = text; }
QString VireloLOMV1::vroLOMgetTechnicalRequirementMaximumVersion() const { return technicalRequirementMaximumVersion; }
// The text is stored as given, with no vocabulary check and no source in front, unlike the
// vocabulary values further down.
void VireloLOMV1::vroLOMsetEducationalInteractivityType(QString text) { educationalInteractivityType = text; }
QString VireloLOMV1::vroLOMgetEducationalInteractivityType() const { return educationalInteractivityType; }
void VireloLOMV1::vroLOMsetEducationalInteractivityLevel(QString text) { educationalInteractivityLevel = text; }
QString VireloLOMV1::vroLOMgetEducationalInteractivityLevel() const { return educationalInteractivityLevel; }
void VireloLOMV1::vroLOMsetEducationalSemanticDensity(QString text) { educationalSemanticDensity = text; }
QString VireloLOMV1::vroLOMgetEducationalSemanticDensity() const { return educationalSemanticDensity; }
void VireloLOMV1::vroLOMsetAnnotationDate(QDate date) { annotationDate = date; }
QDate VireloLOMV1::vroLOMgetAnnotationDate() const { return annotationDate; }

void VireloLOMV1::vroLOMsetTechnicalDuration(QString text)
{
    // A zero duration counts as no information: it is ignored and an earlier duration stays. Only
    // this exact spelling is caught, so "PT0S" would be stored.
    if (text == QLatin1String("PT0H0M0S"))
        return;
    technicalDuration = text;
}

QString VireloLOMV1::vroLOMgetTechnicalDuration() const
{
    return technicalDuration;
}

void VireloLOMV1::vroLOMsetEducationalTypicalLearningTime(int minutes)
{
    // QTime covers a single day, so the range is 0 to 1439 minutes. 90 becomes 01:30, while 1440
    // would need hour 24 and gives a null time, as does a negative number.
    if (minutes < 0 || minutes >= 1440)
        educationalTypicalLearningTime = QTime();
    else
        educationalTypicalLearningTime = QTime(minutes / 60, minutes % 60, 0, 0);
}

QTime VireloLOMV1::vroLOMgetEducationalTypicalLearningTime() const
{
    return educationalTypicalLearningTime;
}

// ---------------------------------------------------------------- vocabulary values

bool VireloLOMV1::vroLOMsetGeneralStructure(QString key)
{
    // A refused key leaves the earlier value untouched. Only keys are accepted, not labels:
    // "linear" is stored as "LOMv1.0;linear", while "linéaire" returns false.
    if (!isKey(structureVocabulary, key))
        return false;
    generalStructure = LOM_SOURCE + QLatin1Char(';') + key;
    return true;
}
QString VireloLOMV1::vroLOMgetGeneralStructure() const { return generalStructure; }

bool VireloLOMV1::vroLOMsetGeneralAggregationLevel(QString key)
{
    if (!isKey(aggregationLevelVocabulary, key))
        return false;
    generalAggregationLevel = LOM_SOURCE + QLatin1Char(';') + key;
    return true;
}
QString VireloLOMV1::vroLOMgetGeneralAggregationLevel() const { return generalAggregationLevel; }

bool VireloLOMV1::vroLOMsetLifeCycleStatus(QString key)
{
    if (!isKey(statusVocabulary, key))
        return false;
    lifeCycleStatus = LOM_SOURCE + QLatin1Char(';') + key;
    return true;
}
QString VireloLOMV1::vroLOMgetLifeCycleStatus() const { return lifeCycleStatus; }

bool VireloLOMV1::vroLOMsetRelationKind(QString value)
{
    // Takes keys only. A derived class calls this for values outside its own vocabulary, so false
    // then means that neither vocabulary has the value.
    if (!isKey(relationKindVocabulary, value))
        return false;
    relationKind = LOM_SOURCE + QLatin1Char(';') + value;
    return true;
}
QString VireloLOMV1::vroLOMgetRelationKind() const { return relationKind; }

bool VireloLOMV1::vroLOMsetEducationalDifficulty(QString value)
{
    // "facile" is found as a label and stored as "LOMv1.0;easy". A text that is no label is tried
    // as a key, so "easy" works as well, and anything else is refused by the check below.
    QString key = vroLOMkeyOfLabel(difficultyVocabulary, value);
    if (key.isNull())
        key = value;
    if (!isKey(difficultyVocabulary, key))
        return false;
    educationalDifficulty = LOM_SOURCE + QLatin1Char(';') + key;
    return true;
}
QString VireloLOMV1::vroLOMgetEducationalDifficulty() const { return educationalDifficulty; }

bool VireloLOMV1::vroLOMsetRightsCost(QString value)
{
    QString key = vroLOMkeyOfLabel(costVocabulary, value);
    if (key.isNull())
        key = value;
    // The empty key is in the vocabulary, so isKey() alone would accept it. The extra test refuses
    // both "" and the "Non renseigné" label, and the earlier value stays.
    if (key.isEmpty() || !isKey(costVocabulary, key))
        return false;
    rightsCost = LOM_SOURCE + QLatin1Char(';') + key;
    return true;
}
QString VireloLOMV1::vroLOMgetRightsCost() const { return rightsCost; }

bool VireloLOMV1::vroLOMsetRightsCopyrightAndOtherRestrictions(QString value)
{
    QString key = vroLOMkeyOfLabel(copyrightVocabulary, value);
    if (key.isNull())
        key = value;
    // As with the cost, the empty key needs its own test because the vocabulary contains it.
    if (key.isEmpty() || !isKey(copyrightVocabulary, key))
        return false;
    rightsCopyright = LOM_SOURCE + QLatin1Char(';') + key;
    return true;
}
QString VireloLOMV1::vroLOMgetRightsCopyrightAndOtherRestrictions() const { return rightsCopyright; }

bool VireloLOMV1::vroLOMaddEducationalLearningResourceType(QString value)
{
    // "exercice" and "exercise" both become "LOMv1.0;exercise", so the duplicate test below
    // compares values in a single form.
    QString key = vroLOMkeyOfLabel(learningResourceTypeVocabulary, value);
    if (key.isNull())
        key = value;
    if (!isKey(learningResourceTypeVocabulary, key))
        return false;
    const QString stored = LOM_SOURCE + QLatin1Char(';') + key;
    // Adding a value twice keeps one entry and still returns true, since the result only tells
    // whether the value is valid.
    if (!educationalLearningResourceTypes.contains(stored))
        educationalLearningResourceTypes.append(stored);
    return true;
}

QStringList VireloLOMV1::vroLOMgetEducationalLearningResourceTypes()
{
    return educationalLearningResourceTypes;
}

bool VireloLOMV1::vroLOMaddEducationalContext(QString value)
{
    QString key = vroLOMkeyOfLabel(contextVocabulary, value);
    if (key.isNull())
        key = value;
    if (!isKey(contextVocabulary, key))
        return false;
    const QString stored = LOM_SOURCE + QLatin1Char(';') + key;
    // A derived class may add entries with another source to this list, so the whole "source;key"
    // text is compared, not the key alone.
    if (!educationalContexts.contains(stored))
        educationalContexts.append(stored);
    return true;
}

QStringList VireloLOMV1::vroLOMgetEducationalContexts() const { return educationalContexts; }
void VireloLOMV1::vroLOMclearEducationalContexts() { educationalContexts.clear(); }

// Only the key is taken here: "teacher" is accepted, its label "enseignant" is not.
bool VireloLOMV1::vroLOMaddEducationalIntendedEndUserRole(QString key)
{
    if (!isKey(intendedEndUserRoleVocabulary, key))
        return false;
    const QString stored = LOM_SOURCE + QLatin1Char(';') + key;
    if (!educationalIntendedEndUserRoles.contains(stored))
        educationalIntendedEndUserRoles.append(stored);
    return true;
}

QStringList VireloLOMV1::vroLOMgetEducationalIntendedEndUserRoles() const { return educationalIntendedEndUserRoles; }

// ---------------------------------------------------------------- lists

void VireloLOMV1::vroLOMsetGeneralLanguages(QStringList languages) { generalLanguages = languages; }

// Replaces the whole list by one language. An unknown language leaves the list empty, and the next
// vroLOMgetGeneralLanguages() then fills in "fre".
void VireloLOMV1::vroLOMsetGeneralLanguage(QString lang)
{
    generalLanguages.clear();
    const QString code = vroLOMlanguageCodeFirst(lang);
    if (!code.isNull())
        generalLanguages.append(code);
}

void VireloLOMV1::vroLOMaddGeneralLanguage(QString lang)
{
    const QString code = vroLOMlanguageCodeFirst(lang);
    // Comparing the resolved code, not the given text, stops "fre" and "Français" from being
    // listed as two languages.
    if (!code.isNull() && !generalLanguages.contains(code))
        generalLanguages.append(code);
}

// Not const, because an empty list is filled with "fre" in the record itself. Calling this getter
// can therefore change what later reads of generalLanguages see.
QStringList VireloLOMV1::vroLOMgetGeneralLanguages()
{
    if (generalLanguages.isEmpty())
        generalLanguages.append(QStringLiteral("fre"));
    return generalLanguages;
}

// Takes codes only, and ignores labels, unknown codes and repeats without telling the caller.
void VireloLOMV1::vroLOMaddEducationalLanguage(QString lang)
{
    if (isKey(languageVocabulary, lang) && !educationalLanguages.contains(lang))
        educationalLanguages.append(lang);
}

QStringList VireloLOMV1::vroLOMgetEducationalLanguages() const { return educationalLanguages; }

// Unlike the vocabulary lists, a repeated format returns false, so here the result tells whether
// the list grew. The comparison is case-sensitive: "text/html" and "TEXT/HTML" are kept as two
// formats.
bool VireloLOMV1::vroLOMaddTechnicalFormat(QString format)
{
    if (format.isEmpty() || technicalFormats.contains(format))
        return false;
    technicalFormats.append(format);
    return true;
}

QStringList VireloLOMV1::vroLOMgetTechnicalFormats() const { return technicalFormats; }
void VireloLOMV1::vroLOMclearTechnicalFormats() { technicalFormats.clear(); }

void VireloLOMV1::vroLOMaddTechnicalLocation(QString location)
{
    // Blank texts are ignored, but trimming serves the test only: the location is stored with its
    // outer spaces, and removing it needs the same spaces.
    if (!location.trimmed().isEmpty() && !technicalLocations.contains(location))
        technicalLocations.append(location);
}

// A blank or unlisted location returns false, so true means that the list did shrink.
bool VireloLOMV1::vroLOMremoveTechnicalLocation(QString location)
{
    if (location.trimmed().isEmpty() || !technicalLocations.contains(location))
        return false;
    technicalLocations.removeAll(location);
    return true;
}

QStringList VireloLOMV1::vroLOMgetTechnicalLocations() const
{
    QStringList locations;
    // The identifier entry leads the result unless it is already a stored location, in which case
    // it keeps its place there. With entry "a", the locations "b", "c" give "a", "b", "c", and the
    // locations "b", "a" stay as they are. The stored list is not changed, and the result has at
    // least one item, which is "" when neither is set.
    if (!technicalLocations.contains(generalIdentifierEntry))
        locations.append(generalIdentifierEntry.isNull() ? QStringLiteral("") : generalIdentifierEntry);
    locations += technicalLocations;
    return locations;
}

// The pair is kept as one text, "URI;x" for catalog "URI" and entry "x", with no check for repeats
// or empty parts.
void VireloLOMV1::vroLOMaddRelationResource(QString catalog, QString entry)
{
    relationResources.append(catalog + QLatin1Char(';') + entry);
}

// The text must be put together as in vroLOMaddRelationResource(), or nothing would match.
// Repeated entries are all removed at once.
void VireloLOMV1::vroLOMremoveRelationResource(QString catalog, QString entry)
{
    relationResources.removeAll(catalog + QLatin1Char(';') + entry);
}

QStringList VireloLOMV1::vroLOMgetRelationResources() const { return relationResources; }

// ---------------------------------------------------------------- langstrings

void VireloLOMV1::vroLOMsetGeneralTitle(QString lang, QString title)
{
    // An unknown language drops the title without notice. The title itself is not checked, so an
    // empty one is passed on too.
    const QString code = vroLOMlanguageCodeFirst(lang);
    if (!code.isNull())
        vroLangStringSet(generalTitle, code, title);
}

// The text is tried as a stored key first and then as a label, so "fre" and "Français" reach the
// same title. If neither has an entry, the result is null.
QString VireloLOMV1::vroLOMgetGeneralTitle(QString lang) const
{
    if (!lang.isNull() && generalTitle.contains(lang))
        return vroLangStringFirst(generalTitle, lang);
    const QString key = vroLOMkeyOfLabel(languageVocabulary, lang);
    if (!key.isNull() && generalTitle.contains(key))
        return vroLangStringFirst(generalTitle, key);
    return QString();
}

QStringList VireloLOMV1::vroLOMgetGeneralTitleLanguages() const { return generalTitle.keys(); }

bool VireloLOMV1::vroLOMsetGeneralDescription(QString lang, QString text)
{
    const QString code = vroLOMlanguageCodeFirst(lang);
    // trimmed() serves the test only, so the stored text keeps its outer spaces. The empty
    // language code passes here, whereas vroLOMaddGeneralDescription() refuses it.
    if (code.isNull() || text.trimmed().isEmpty())
        return false;
    vroLangStringSet(generalDescription, code, text);
    return true;
}

bool VireloLOMV1::vroLOMaddGeneralDescription(QString lang, QString text)
{
    const QString code = vroLOMlanguageLabelFirst(lang);
    // The three tests refuse the empty language key, an unknown language that came back unchanged,
    // and a missing text. The keyword and coverage methods below rely on the same guard.
    if (code.isEmpty() || !isKey(languageVocabulary, code) || text.isEmpty())
        return false;
    vroLangStringAdd(generalDescription, code, text);
    return true;
}

QStringList VireloLOMV1::vroLOMgetGeneralDescription(QString lang) const
{
    // Resolving the language here lets a caller read with a label what was stored under its code.
    return vroLangStringValues(generalDescription, vroLOMlanguageLabelFirst(lang));
}

QStringList VireloLOMV1::vroLOMgetGeneralDescriptionLanguages() const { return generalDescription.keys(); }
void VireloLOMV1::vroLOMclearGeneralDescriptions() { generalDescription.clear(); }

bool VireloLOMV1::vroLOMsetGeneralKeyword(QString lang, QString keyword)
{
    const QString code = vroLOMlanguageLabelFirst(lang);
    if (code.isEmpty() || !isKey(languageVocabulary, code) || keyword.isEmpty())
        return false;
    vroLangStringSet(generalKeyword, code, keyword);
    return true;
}

bool VireloLOMV1::vroLOMaddGeneralKeyword(QString lang, QString keyword)
{
    // Resolving first sends keywords given under "Français" and under "fre" to the same entry.
    const QString code = vroLOMlanguageLabelFirst(lang);
    if (code.isEmpty() || !isKey(languageVocabulary, code) || keyword.isEmpty())
        return false;
    vroLangStringAdd(generalKeyword, code, keyword);
    return true;
}

QStringList VireloLOMV1::vroLOMgetGeneralKeywords(QString lang) const
{
    const QString code = vroLOMlanguageCodeFirst(lang);
    // An unknown language gives an empty list without a look into the map.
    if (code.isNull())
        return QStringList();
    return vroLangStringValues(generalKeyword, code);
}

QStringList VireloLOMV1::vroLOMgetGeneralKeywordLanguages() const { return generalKeyword.keys(); }
void VireloLOMV1::vroLOMclearGeneralKeywords() { generalKeyword.clear(); }

bool VireloLOMV1::vroLOMsetGeneralCoverage(QString lang, QString text)
{
    const QString code = vroLOMlanguageLabelFirst(lang);
    if (code.isEmpty() || !isKey(languageVocabulary, code) || text.isEmpty())
        return false;
    vroLangStringSet(generalCoverage, code, text);
    return true;
}

bool VireloLOMV1::vroLOMaddGeneralCoverage(QString lang, QString text)
{
    const QString code = vroLOMlanguageLabelFirst(lang);
    if (code.isEmpty() || !isKey(languageVocabulary, code) || text.isEmpty())
        return false;
    // Works on a copy of the list and puts it back at the end, so a refused repeat leaves the map
    // as it was. value() is used because operator[] would create an entry for the language.
    QStringList list = generalCoverage.value(code);
    if (list.contains(text))
        return false;
    // QString() equals any empty text, so this drops empty items before the new text is added: a
    // list holding only "" ends up with just the new text.
    list.removeAll(QString());
    list.append(text);
    generalCoverage.insert(code, list);
    return true;
}

QString VireloLOMV1::vroLOMgetGeneralCoverage(QString lang) const
{
    return vroLangStringFirst(generalCoverage, vroLOMlanguageLabelFirst(lang));
}

QStringList VireloLOMV1::vroLOMgetGeneralCoverageLanguages() const { return generalCoverage.keys(); }

bool VireloLOMV1::vroLOMsetLifeCycleVersion(QString lang, QString text)
{
    if (lang.isEmpty() || text.isEmpty())
        return false;
    const QString code = vroLOMlanguageLabelFirst(lang);
    // vroLOMlanguageLabelFirst() returns an unknown language as it is, so this check is what
    // refuses it.
    if (!isKey(languageVocabulary, code))
        return false;
    vroLangStringSet(lifeCycleVersion, code, text);
    return true;
}

// The language is resolved in the same way as in the setter, so a label and its code find the same
// version.
QString VireloLOMV1::vroLOMgetLifeCycleVersion(QString lang) const
{
    return vroLangStringFirst(lifeCycleVersion, vroLOMlanguageLabelFirst(lang));
}

QStringList VireloLOMV1::vroLOMgetLifeCycleVersionLanguages() const { return lifeCycleVersion.keys(); }

// The language is used exactly as given, neither resolved nor checked, so "Français" and "fre" are
// separate keys here. The platform requirements and the relation, annotation and classification
// descriptions work in the same way, and reading needs the same spelling as writing.
void VireloLOMV1::vroLOMsetTechnicalInstallationRemarks(QString lang, QString text)
{
    vroLangStringSet(technicalInstallationRemarks, lang, text);
}
QString VireloLOMV1::vroLOMgetTechnicalInstallationRemarks(QString lang) const
{
    return vroLangStringFirst(technicalInstallationRemarks, lang);
}
QStringList VireloLOMV1::vroLOMgetTechnicalInstallationRemarksLanguages() const
{
    return technicalInstallationRemarks.keys();
}

void VireloLOMV1::vroLOMsetTechnicalOtherPlatformRequirements(QString lang, QString text)
{
    vroLangStringSet(technicalOtherPlatformRequirements, lang, text);
}
QString VireloLOMV1::vroLOMgetTechnicalOtherPlatformRequirements(QString lang) const
{
    return vroLangStringFirst(technicalOtherPlatformRequirements, lang);
}
QStringList VireloLOMV1::vroLOMgetTechnicalOtherPlatformRequirementsLanguages() const
{
    return technicalOtherPlatformRequirements.keys();
}

bool VireloLOMV1::vroLOMaddEducationalTypicalAgeRange(QString lang, QString text)
{
    const QString code = vroLOMlanguageLabelFirst(lang);
    // "0-0" counts as no age range. The language is not checked against the vocabulary, so an
    // unknown one is stored under the text given.
    if (code.isEmpty() || text.isEmpty() || text == QLatin1String("0-0"))
        return false;
    vroLangStringAdd(educationalTypicalAgeRange, code, text);
    return true;
}

// The language is not resolved here, so it must be the stored code: a range added under "Français"
// is kept under "fre".
QStringList VireloLOMV1::vroLOMgetEducationalTypicalAgeRange(QString lang) const
{
    return vroLangStringValues(educationalTypicalAgeRange, lang);
}
QStringList VireloLOMV1::vroLOMgetEducationalTypicalAgeRangeLanguages() const { return educationalTypicalAgeRange.keys(); }
void VireloLOMV1::vroLOMclearEducationalTypicalAgeRange() { educationalTypicalAgeRange.clear(); }

bool VireloLOMV1::vroLOMaddEducationalDescription(QString lang, QString text)
{
    const QString code = vroLOMlanguageLabelFirst(lang);
    if (code.isEmpty() || !isKey(languageVocabulary, code) || text.isEmpty())
        return false;
    vroLangStringAdd(educationalDescription, code, text);
    return true;
}

// As with the age range, the language must be a stored code, such as one listed by
// vroLOMgetEducationalDescriptionLanguages().
QStringList VireloLOMV1::vroLOMgetEducationalDescription(QString lang) const
{
    return vroLangStringValues(educationalDescription, lang);
}
QStringList VireloLOMV1::vroLOMgetEducationalDescriptionLanguages() const { return educationalDescription.keys(); }
void VireloLOMV1::vroLOMclearEducationalDescription() { educationalDescription.clear(); }

void VireloLOMV1::vroLOMsetRightsDescription(QString lang, QString text)
{
    const QString code = vroLOMlanguageCodeFirst(lang);
    // Without a known language or a text the call is ignored and the earlier description stays;
    // there is no result to tell the caller.
    if (code.isNull() || text.isEmpty())
        return;
    vroLangStringSet(rightsDescription, code, text);
}

QString VireloLOMV1::vroLOMgetRightsDescription(QString lang) const
{
    // Resolves the language as the setter does, so a label and its code lead to the same
    // description.
    const QString code = vroLOMlanguageCodeFirst(lang);
    if (code.isNull())
        return QString();
    return vroLangStringFirst(rightsDescription, code);
}
QStringList VireloLOMV1::vroLOMgetRightsDescriptionLanguages() const { return rightsDescription.keys(); }

// Neither the language nor the text is checked. The language is passed on as it is, so the getter
// needs the same spelling.
void VireloLOMV1::vroLOMaddRelationDescription(QString lang, QString text)
{
    vroLangStringAdd(relationDescription, lang, text);
}
QString VireloLOMV1::vroLOMgetRelationDescription(QString lang) const
{
    return vroLangStringFirst(relationDescription, lang);
}
QStringList VireloLOMV1::vroLOMgetRelationDescriptionLanguages() const { return relationDescription.keys(); }

void VireloLOMV1::vroLOMsetAnnotationDescription(QString lang, QString text)
{
    vroLangStringSet(annotationDescription, lang, text);
}
QString VireloLOMV1::vroLOMgetAnnotationDescription(QString lang) const
{
    return vroLangStringFirst(annotationDescription, lang);
}
QStringList VireloLOMV1::vroLOMgetAnnotationDescriptionLanguages() const { return annotationDescription.keys(); }

void VireloLOMV1::vroLOMsetClassificationDescription(QString lang, QString text)
{
    vroLangStringSet(classificationDescription, lang, text);
}
QString VireloLOMV1::vroLOMgetClassificationDescription(QString lang) const
{
    return vroLangStringFirst(classificationDescription, lang);
}
QStringList VireloLOMV1::vroLOMgetClassificationDescriptionLanguages() const { return classificationDescription.keys(); }

bool VireloLOMV1::vroLOMsetClassificationKeyword(QString lang, QString keyword)
{
    // The keyword is stored under the resolved code, while the getter below uses its language as
    // given, so it has to be read with "fre" and not with "Français".
    const QString code = vroLOMlanguageLabelFirst(lang);
    if (code.isEmpty() || !isKey(languageVocabulary, code) || keyword.isEmpty())
        return false;
    vroLangStringSet(classificationKeyword, code, keyword);
    return true;
}
QString VireloLOMV1::vroLOMgetClassificationKeyword(QString lang) const
{
    return vroLangStringFirst(classificationKeyword, lang);
}
QStringList VireloLOMV1::vroLOMgetClassificationKeywordLanguages() const { return classificationKeyword.keys(); }

// The hash has the same keys and lists, but the sorted order of the languages is lost. The order
// of the texts within a language is kept.
QHash<QString, QStringList> VireloLOMV1::vroLOMlangStringToHash(QMap<QString, QStringList> langString)
{
    QHash<QString, QStringList> hash;
    for (auto it = langString.constBegin(); it != langString.constEnd(); ++it)
        hash.insert(it.key(), it.value());
    return hash;
}

bool VireloLOMV1::vroLOMlangStringsEqual(QMap<QString, QStringList> a, QMap<QString, QStringList> b)
{
    // Equal sizes are needed by the loop below, which tests only ia for its end: ib would
    // otherwise run past its own.
    if (a.size() != b.size())
        return false;
    auto ia = a.constBegin();
    auto ib = b.constBegin();
    // QMap iterates in key order, so equal maps line up pair by pair. The order of the texts
    // counts as well: the list "a", "b" differs from "b", "a".
    for (; ia != a.constEnd(); ++ia, ++ib) {
        if (ia.key() != ib.key() || ia.value() != ib.value())
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- vocabularies

QMap<QString, QString> VireloLOMV1::vroLOMgetLanguageVocabulary() const { return languageVocabulary; }
// These getters return the maps by value, so a caller may change its copy without affecting the
// checks in the setters.
QMap<QString, QString> VireloLOMV1::vroLOMgetStructureVocabulary() const { return structureVocabulary; }
QMap<QString, QString> VireloLOMV1::vroLOMgetAggregationLevelVocabulary() const { return aggregationLevelVocabulary; }
QMap<QString, QString> VireloLOMV1::vroLOMgetStatusVocabulary() const { return statusVocabulary; }
QMap<QString, QString> VireloLOMV1::vroLOMgetContributeRoleVocabulary() const { return contributeRoleVocabulary; }
QMap<QString, QString> VireloLOMV1::vroLOMgetLearningResourceTypeVocabulary() const { return learningResourceTypeVocabulary; }
QMap<QString, QString> VireloLOMV1::vroLOMgetIntendedEndUserRoleVocabulary() const { return intendedEndUserRoleVocabulary; }
QMap<QString, QString> VireloLOMV1::vroLOMgetContextVocabulary() const { return contextVocabulary; }
QMap<QString, QString> VireloLOMV1::vroLOMgetDifficultyVocabulary() const { return difficultyVocabulary; }
QMap<QString, QString> VireloLOMV1::vroLOMgetCostVocabulary() const { return costVocabulary; }
QMap<QString, QString> VireloLOMV1::vroLOMgetCopyrightVocabulary() const { return copyrightVocabulary; }
QMap<QString, QString> VireloLOMV1::vroLOMgetRelationKindVocabulary() const { return relationKindVocabulary; }
QMap<QString, QString> VireloLOMV1::vroLOMgetClassificationPurposeVocabulary() const { return classificationPurposeVocabulary; }
