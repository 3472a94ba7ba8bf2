/*
 * Holds a LOM metadata record in memory, guards what goes into it and supplies the pieces that
 * turn it into XML. The constructor fills the vocabularies, maps from a fixed key to a translated
 * label, and the setters that check a value look it up there and leave the record unchanged on a
 * refusal. Accepted vocabulary values are kept as "LOMv1.0;<key>", which the element helpers split
 * into source and value. Texts in several languages live in maps from language code to a list of
 * texts. The element helpers create nodes in the shared m_document without attaching them, so
 * callers append the result themselves.
 */
#include "virelolomv1.h"


namespace {

// Put before the semicolon of the vocabulary values stored here, and written directly by
// vroLOMcreateFixedSourceElement. Entries with another source can sit in the same lists, so
// compare whole entries, not just keys.
const QString LOM_SOURCE = QStringLiteral("LOMv1.0");

bool isKey(const QMap<QString, QString> &vocabulary, const QString &text)
{
    // A null text must not pass for the empty key.
    return !text.isNull() && vocabulary.contains(text);
}

// The languages of a resource: code, and label in the program's own language (the list shows
// its translation).
const struct {
    // The empty code is a real entry, the choice "not given". isKey therefore accepts "" as a
    // language, and methods that need an actual language test for an empty code as well.
    const char *code;
    // Untranslated UTF-8 text. The marking context has to be the one tr() searches in the
    // constructor, otherwise the label would stay in French.
    const char *label;
} kLanguages[] = {
    { "", QT_TRANSLATE_NOOP("VireloLOMV1", "Non renseignée") },
    { "fre", QT_TRANSLATE_NOOP("VireloLOMV1", "Français") },
    { "eng", QT_TRANSLATE_NOOP("VireloLOMV1", "Anglais") },
    { "spa", QT_TRANSLATE_NOOP("VireloLOMV1", "Espagnol") },
    { "ita", QT_TRANSLATE_NOOP("VireloLOMV1", "Italien") },
    { "ger", QT_TRANSLATE_NOOP("VireloLOMV1", "Allemand") },
    { "ara", QT_TRANSLATE_NOOP("VireloLOMV1", "Arabe") },
    { "dut", QT_TRANSLATE_NOOP("VireloLOMV1", "Néerlandais") },
    { "oci", QT_TRANSLATE_NOOP("VireloLOMV1", "Occitan") },
};

} // namespace

// Labels are translated once, here, with the translators installed at that moment. A later change
// of language does not reach a record that already exists, and lookups by label compare with the
// labels of that time. Keys do not depend on the language, which is why they are what gets stored.
VireloLOMV1::VireloLOMV1()
    : QObject(nullptr)
    , m_generalIdentifierCatalog(QStringLiteral("URI"))
    , m_educationalTypicalLearningTime(0, 0, 0, 0)
    , m_elementPrefix(QStringLiteral("lom:"))
{
    // fromLatin1 turns the "" code into an empty string that is not null, so the entry can still
    // be told from "nothing found" in lookups.
    for (const auto &language : kLanguages)
        m_languageVocabulary.insert(QString::fromLatin1(language.code), tr(language.label));

    m_structureVocabulary.insert(QStringLiteral("atomic"), QObject::tr("atomique"));
    m_structureVocabulary.insert(QStringLiteral("collection"), QObject::tr("collection"));
    m_structureVocabulary.insert(QStringLiteral("hierarchical"), QObject::tr("hiérarchique"));
    m_structureVocabulary.insert(QStringLiteral("linear"), QObject::tr("linéaire"));
    m_structureVocabulary.insert(QStringLiteral("networked"), QObject::tr("en réseau"));

    // The levels are texts, not numbers: callers pass "3", and "03" would not be found.
    m_aggregationLevelVocabulary.insert(QStringLiteral("1"), QObject::tr("1"));
    m_aggregationLevelVocabulary.insert(QStringLiteral("2"), QObject::tr("2"));
    m_aggregationLevelVocabulary.insert(QStringLiteral("3"), QObject::tr("3"));
    m_aggregationLevelVocabulary.insert(QStringLiteral("4"), QObject::tr("4"));

    m_statusVocabulary.insert(QStringLiteral("draft"), QObject::tr("brouillon"));
    m_statusVocabulary.insert(QStringLiteral("final"), QObject::tr("définitive"));
    m_statusVocabulary.insert(QStringLiteral("revised"), QObject::tr("relue"));
    m_statusVocabulary.insert(QStringLiteral("unvailable"), QObject::tr("inconnue"));

    m_contributeRoleVocabulary.insert(QStringLiteral("author"), QObject::tr("auteur"));
    m_contributeRoleVocabulary.insert(QStringLiteral("publisher"), QObject::tr("diffuseur"));
    m_contributeRoleVocabulary.insert(QStringLiteral("unknown"), QObject::tr("inconnu"));
    m_contributeRoleVocabulary.insert(QStringLiteral("initiator"), QObject::tr("créateur"));
    m_contributeRoleVocabulary.insert(QStringLiteral("terminator"), QObject::tr("modérateur"));
    m_contributeRoleVocabulary.insert(QStringLiteral("validator"), QObject::tr("contrôleur"));
    m_contributeRoleVocabulary.insert(QStringLiteral("editor"), QObject::tr("éditeur"));
    m_contributeRoleVocabulary.insert(QStringLiteral("graphical designer"), QObject::tr("concepteur graphique"));
    m_contributeRoleVocabulary.insert(QStringLiteral("technical implementer"), QObject::tr("développeur"));
    m_contributeRoleVocabulary.insert(QStringLiteral("content provider"), QObject::tr("fournisseur de contenu"));
    m_contributeRoleVocabulary.insert(QStringLiteral("technical validator"), QObject::tr("contrôleur technique"));
    m_contributeRoleVocabulary.insert(QStringLiteral("educational validator"), QObject::tr("contrôleur pédagogique"));
    m_contributeRoleVocabulary.insert(QStringLiteral("script writer"), QObject::tr("rédacteur"));
    m_contributeRoleVocabulary.insert(QStringLiteral("instructional designer"), QObject::tr("concepteur didactique"));
    m_contributeRoleVocabulary.insert(QStringLiteral("subject matter expert"), QObject::tr("expert conseil"));

    m_interactivityTypeVocabulary.insert(QStringLiteral("active"), QObject::tr("actif"));
    m_interactivityTypeVocabulary.insert(QStringLiteral("expositive"), QObject::tr("explicatif"));
    m_interactivityTypeVocabulary.insert(QStringLiteral("mixed"), QObject::tr("mixte"));

    // Keys are the English terms and labels their translations.
    // vroLOMaddEducationalLearningResourceType takes either, so with French labels "exercice" and
    // "exercise" end up as the same entry.
    m_learningResourceTypeVocabulary.insert(QStringLiteral("exercise"), QObject::tr("exercice"));
    m_learningResourceTypeVocabulary.insert(QStringLiteral("simulation"), QObject::tr("simulation"));
    m_learningResourceTypeVocabulary.insert(QStringLiteral("questionnaire"), QObject::tr("questionnaire"));
    m_learningResourceTypeVocabulary.insert(QStringLiteral("diagram"), QObject::tr("diagramme"));
    m_learningResourceTypeVocabulary.insert(QStringLiteral("figure"), QObject::tr("figure"));
    m_learningResourceTypeVocabulary.insert(QStringLiteral("graph"), QObject::tr("graphique"));
    m_learningResourceTypeVocabulary.insert(QStringLiteral("index"), QObject::tr("index"));
    m_learningResourceTypeVocabulary.insert(QStringLiteral("slide"), QObject::tr("diapositive"));
    m_learningResourceTypeVocabulary.insert(QStringLiteral("table"), QObject::tr("tableau"));
    m_learningResourceTypeVocabulary.insert(QStringLiteral("narrative text"), QObject::tr("texte narratif"));
    m_learningResourceTypeVocabulary.insert(QStringLiteral("exam"), QObject::tr("examen"));
    m_learningResourceTypeVocabulary.insert(QStringLiteral("experiment"), QObject::tr("expérience"));
    m_learningResourceTypeVocabulary.insert(QStringLiteral("problem statement"), QObject::tr("énoncé"));
    m_learningResourceTypeVocabulary.insert(QStringLiteral("self assessment"), QObject::tr("auto-évaluation"));
    m_learningResourceTypeVocabulary.insert(QStringLiteral("lecture"), QObject::tr("lecture"));

    m_intendedEndUserRoleVocabulary.insert(QStringLiteral("teacher"), QObject::tr("enseignant"));
    m_intendedEndUserRoleVocabulary.insert(QStringLiteral("author"), QObject::tr("auteur"));
    m_intendedEndUserRoleVocabulary.insert(QStringLiteral("learner"), QObject::tr("apprenant"));
    m_intendedEndUserRoleVocabulary.insert(QStringLiteral("manager"), QObject::tr("directeur"));

    m_contextVocabulary.insert(QStringLiteral("school"), QObject::tr("école"));
    m_contextVocabulary.insert(QStringLiteral("higher education"), QObject::tr("enseignement supérieur"));
    m_contextVocabulary.insert(QStringLiteral("training"), QObject::tr("entraînement"));
    m_contextVocabulary.insert(QStringLiteral("other"), QObject::tr("autre"));

    m_difficultyVocabulary.insert(QStringLiteral("very easy"), QObject::tr("très facile"));
    m_difficultyVocabulary.insert(QStringLiteral("easy"), QObject::tr("facile"));
    m_difficultyVocabulary.insert(QStringLiteral("medium"), QObject::tr("moyen"));
    m_difficultyVocabulary.insert(QStringLiteral("difficult"), QObject::tr("difficile"));
    m_difficultyVocabulary.insert(QStringLiteral("very difficult"), QObject::tr("très difficile"));

    m_costVocabulary.insert(QStringLiteral(""), QObject::tr("Non renseigné"));
    m_costVocabulary.insert(QStringLiteral("yes"), QObject::tr("oui"));
    m_costVocabulary.insert(QStringLiteral("no"), QObject::tr("non"));

    m_copyrightVocabulary.insert(QStringLiteral(""), QObject::tr("Non renseigné"));
    m_copyrightVocabulary.insert(QStringLiteral("yes"), QObject::tr("oui"));
    m_copyrightVocabulary.insert(QStringLiteral("no"), QObject::tr("non"));

    // Lookups are case sensitive and these keys are all lower case: "ispartof" is found,
    // "isPartOf" is not.
    m_relationKindVocabulary.insert(QStringLiteral("ispartof"), QObject::tr("fait partie de"));
    m_relationKindVocabulary.insert(QStringLiteral("haspart"), QObject::tr("a des parties"));
    m_relationKindVocabulary.insert(QStringLiteral("isversionof"), QObject::tr("est une version de"));
    m_relationKindVocabulary.insert(QStringLiteral("hasversion"), QObject::tr("est versionné"));
    m_relationKindVocabulary.insert(QStringLiteral("isformatof"), QObject::tr("est le format de"));
    m_relationKindVocabulary.insert(QStringLiteral("hasformat"), QObject::tr("a un format"));
    m_relationKindVocabulary.insert(QStringLiteral("references"), QObject::tr("référence"));
    m_relationKindVocabulary.insert(QStringLiteral("isreferencedby"), QObject::tr("est référencé par"));
    m_relationKindVocabulary.insert(QStringLiteral("isbasedon"), QObject::tr("est fondé sur"));
    m_relationKindVocabulary.insert(QStringLiteral("isbasisfor"), QObject::tr("est la base de"));
    m_relationKindVocabulary.insert(QStringLiteral("requires"), QObject::tr("nécessite"));
    m_relationKindVocabulary.insert(QStringLiteral("isrequiredby"), QObject::tr("est nécessaire pour"));

    m_classificationPurposeVocabulary.insert(QStringLiteral("prerequisite"), QObject::tr("pré-requis"));
    m_classificationPurposeVocabulary.insert(QStringLiteral("educational objective"), QObject::tr("objectif pédagogique"));
    m_classificationPurposeVocabulary.insert(QStringLiteral("skill level"), QObject::tr("niveau de compétence"));
    m_classificationPurposeVocabulary.insert(QStringLiteral("security level"), QObject::tr("niveau de sécurité"));
    m_classificationPurposeVocabulary.insert(QStringLiteral("competency"), QObject::tr("compétence"));
    m_classificationPurposeVocabulary.insert(QStringLiteral("discipline"), QObject::tr("champ disciplinaire"));
    m_classificationPurposeVocabulary.insert(QStringLiteral("idea"), QObject::tr("notion"));
    m_classificationPurposeVocabulary.insert(QStringLiteral("accessibility restrictions"), QObject::tr("restriction d'accessibilité"));
    m_classificationPurposeVocabulary.insert(QStringLiteral("educational level"), QObject::tr("niveau éducatif détaillé"));

    // Midnight is a valid QTime and means a duration of zero. It differs from the invalid QTime
    // that vroLOMsetEducationalTypicalLearningTime stores for a number of minutes out of range.
    m_educationalTypicalLearningTime = QTime(0, 0, 0, 0);
    // A null date means that the annotation has no date; test it with isNull() or isValid() before
    // formatting.
    m_annotationDate = QDate();
}

VireloLOMV1::~VireloLOMV1()
{
}

// ---------------------------------------------------------------- helpers

QString VireloLOMV1::vroLOMkeyOfLabel(const QMap<QString, QString> &vocabulary, const QString &label)
{
    // A null label would compare equal to an empty one, so it is turned away before the search.
    if (label.isNull())
        return QString();
    // A map has no index on its values, hence the walk. It runs in key order, so if two keys had
    // the same label, the smaller key would be returned.
    for (auto it = vocabulary.constBegin(); it != vocabulary.constEnd(); ++it) {
        // A match never returns null, even for the empty key. Callers depend on that: "Non
        // renseignée" gives "" (found, not set), while an unknown label gives null (not found).
        if (it.value() == label)
            return it.key().isNull() ? QStringLiteral("") : it.key();
    }
    return QString();
}

QString VireloLOMV1::vroLOMlanguageCodeFirst(const QString &lang) const
{
    // A text that is already a code wins over a label. With French labels "fre" gives "fre",
    // "Français" gives "fre" and "xyz" gives null, so the callers only need to test for null.
    if (isKey(m_languageVocabulary, lang))
        return lang.isNull() ? QStringLiteral("") : lang;
    return vroLOMkeyOfLabel(m_languageVocabulary, lang);
}

QString VireloLOMV1::vroLOMlanguageLabelFirst(const QString &lang) const
{
    // The counterpart of vroLOMlanguageCodeFirst, with another answer for unknown text: "xyz"
    // comes back as "xyz", not as null. A setter using this has to check the result with isKey
    // before storing; a getter can simply look it up and find nothing.
    const QString key = vroLOMkeyOfLabel(m_languageVocabulary, lang);
    return key.isNull() ? lang : key;
}

vCard VireloLOMV1::vroLOMplaceholderEntity() const
{
    // Stands in where a contribution has no entity. FN, the formatted name, is the one line it
    // carries, with the translated "not given" text and no parameters.
    vCard card;
    card.addLine(vCardLine(QStringLiteral("FN"), tr("Non renseigné"), QList<vCardLineParam>()));
    return card;
}

QDomElement VireloLOMV1::vroLOMcreateElement(const QString &name, const QString &text)
{
    // The element belongs to m_document but has no parent yet; it does not show in the output
    // until the caller appends it.
    QDomElement element = m_document.createElement(m_elementPrefix + name);
    // Null and empty differ here: null gives an element without a text node, as needed for
    // containers, while "" adds an empty text node.
    if (!text.isNull())
        element.appendChild(m_document.createTextNode(text));
    return element;
}

QDomElement VireloLOMV1::vroLOMcreateSourceValueElement(const QString &prefix, const QString &name,
                                                        const QString &source, const QString &value)
{
    // Builds the pair the LOM format uses for vocabulary terms, source first and then value. Both
    // children are written even when a text is null, so the shape of the element does not depend
    // on the data.
    QDomElement element = m_document.createElement(prefix + name);
    QDomElement sourceElement = m_document.createElement(prefix + QStringLiteral("source"));
    sourceElement.appendChild(m_document.createTextNode(source.isNull() ? QStringLiteral("") : source));
    element.appendChild(sourceElement);
    QDomElement valueElement = m_document.createElement(prefix + QStringLiteral("value"));
    valueElement.appendChild(m_document.createTextNode(value.isNull() ? QStringLiteral("") : value));
    element.appendChild(valueElement);
    return element;
}

QDomElement VireloLOMV1::vroLOMcreateEntryElement(const QString &prefix, const QString &name, const QString &entry)
{
    // Cuts at the first semicolon: "LOMv1.0;easy" gives source "LOMv1.0" and value "easy", and
    // "URI;a;b" gives "URI" and "a;b". Without a semicolon the whole entry becomes the source and
    // the value is written empty.
    const int semicolon = entry.indexOf(QLatin1Char(';'));
    const QString source = semicolon < 0 ? entry : entry.left(semicolon);
    const QString value = semicolon < 0 ? QString() : entry.mid(semicolon + 1);
    return vroLOMcreateSourceValueElement(prefix, name, source, value);
}

QDomElement VireloLOMV1::vroLOMcreateVocabularyElement(const QString &name, const QString &stored)
{
    // Expects a stored value that already carries its source, such as the result of
    // vroLOMgetGeneralStructure(). For a bare key use vroLOMcreateFixedSourceElement.
    return vroLOMcreateEntryElement(m_elementPrefix, name, stored);
}

QDomElement VireloLOMV1::vroLOMcreateFixedSourceElement(const QString &name, const QString &value)
{
    // Expects a bare key. A stored value passed here would be written with "LOMv1.0;" inside its
    // value element.
    return vroLOMcreateSourceValueElement(m_elementPrefix, name, LOM_SOURCE, value);
}

QDomElement VireloLOMV1::vroLOMcreateLangStringElement(const QString &name,
                                                       const QList<QPair<QString, QString>> &strings)
{
    QDomElement element = vroLOMcreateElement(name);
    // Writes one string element per pair, in the order of the list, so a language with several
    // texts appears several times. The language attribute is set even when the code is empty,
    // which lets a text without a language keep its place.
    for (const auto &pair : strings) {
        QDomElement string = vroLOMcreateElement(QStringLiteral("string"),
                                                 pair.second.isNull() ? QStringLiteral("") : pair.second);
        string.setAttribute(QStringLiteral("language"), pair.first);
        element.appendChild(string);
    }
    return element;
}

QString VireloLOMV1::vroLOMvalueOf(const QDomNode &node) const
{
    // Takes the first value child among the direct children. Null means that there is none, which
    // callers can tell from a value element that is present but empty.
    const QDomElement value = node.firstChildElement(m_elementPrefix + QStringLiteral("value"));
    return value.isNull() ? QString() : value.text();
}

QList<QPair<QString, QString>> VireloLOMV1::vroLOMstringWalk(const QDomNode &node) const
{
    QList<QPair<QString, QString>> strings;
    // The walk ends at the first child that is not an element, and it does not check tag names.
    // Give it a node whose children are just the string elements.
    for (QDomNode child = node.firstChild(); !child.isNull() && child.isElement(); child = child.nextSibling()) {
        const QDomElement element = child.toElement();
        strings.append(qMakePair(element.attribute(QStringLiteral("language"), QString()), element.text()));
    }
    return strings;
}

QPair<QString, QString> VireloLOMV1::vroLOMfirstString(const QDomNode &node) const
{
    const QDomElement string = node.firstChildElement(m_elementPrefix + QStringLiteral("string"));
    // Without a string child the language is null but the text is empty and not null, so the text
    // can be used directly and the null language tells that nothing was found.
    if (string.isNull())
        return qMakePair(QString(), QStringLiteral(""));
    return qMakePair(string.attribute(QStringLiteral("language"), QString()), string.text());
}

QByteArray VireloLOMV1::vroLOMserialised() const
{
    // Serialises the whole document as it stands, not just the last category, with an indent of
    // one space. The bytes are UTF-8, which an encoding given in the XML declaration has to match.
    return m_document.toByteArray(1);
}

// ---------------------------------------------------------------- plain texts

void VireloLOMV1::vroLOMsetGeneralIdentifierCatalog(QString text) { m_generalIdentifierCatalog = text; }
QString VireloLOMV1::vroLOMgetGeneralIdentifierCatalog() const { return m_generalIdentifierCatalog; }
// This entry serves twice: it identifies the resource, and vroLOMgetTechnicalLocations puts it at
// the head of the locations. Changing it changes that list too.
void VireloLOMV1::vroLOMsetGeneralIdentifierEntry(QString text) { m_generalIdentifierEntry = text; }
QString VireloLOMV1::vroLOMgetGeneralIdentifierEntry() const { return m_generalIdentifierEntry; }
void VireloLOMV1::vroLOMsetMetaMetadataIdentifierCatalog(QString text) { m_metaMetadataIdentifierCatalog = text; }
QString VireloLOMV1::vroLOMgetMetaMetadataIdentifierCatalog() const { return m_metaMetadataIdentifierCatalog; }
void VireloLOMV1::vroLOMsetMetaMetadataIdentifierEntry(QString text) { m_metaMetadataIdentifierEntry = text; }
QString VireloLOMV1::vroLOMgetMetaMetadataIdentifierEntry() const { return m_metaMetadataIdentifierEntry; }
void VireloLOMV1::vroLOMsetMetaMetadataContributeRole(QString text) { m_metaMetadataContributeRole = text; }
QString VireloLOMV1::vroLOMgetMetaMetadataContributeRole() const { return m_metaMetadataContributeRole; }
void VireloLOMV1::vroLOMsetMetaMetadataContributeEntity(QString text) { m_metaMetadataContributeEntity = text; }
QString VireloLOMV1::vroLOMgetMetaMetadataContributeEntity() const { return m_metaMetadataContributeEntity; }
void VireloLOMV1::vroLOMsetMetaMetadataContributeDate(QString text) { m_metaMetadataContributeDate = text; }
QString VireloLOMV1::vroLOMgetMetaMetadataContributeDate() const { return m_metaMetadataContributeDate; }
void VireloLOMV1::vroLOMsetMetaMetadataSchema(QString text) { m_metaMetadataSchema = text; }
QString VireloLOMV1::vroLOMgetMetaMetadataSchema() const { return m_metaMetadataSchema; }
void VireloLOMV1::vroLOMsetMetaMetadataLanguage(QString text) { m_metaMetadataLanguage = text; }
QString VireloLOMV1::vroLOMgetMetaMetadataLanguage() const { return m_metaMetadataLanguage; }
// Null is turned into an empty text, so once a size has been set the getter does not return null.
void VireloLOMV1::vroLOMsetTechnicalSize(QString text) { m_technicalSize = text.isNull() ? QStringLiteral("") : text; }
QString VireloLOMV1::vroLOMgetTechnicalSize() const { return m_technicalSize; }
void VireloLOMV1::vroLOMsetTechnicalRequirementType(QString text) { m_technicalRequirementType = text; }
QString VireloLOMV1::vroLOMgetTechnicalRequirementType() const { return m_technicalRequirementType; }
void VireloLOMV1::vroLOMsetTechnicalRequirementName(QString text) { m_technicalRequirementName = text; }
QString VireloLOMV1::vroLOMgetTechnicalRequirementName() const { return m_technicalRequirementName; }
void VireloLOMV1::vroLOMsetTechnicalRequirementMinimumVersion(QString text) { m_technicalRequirementMinimumVersion = text; }
QString VireloLOMV1::vroLOMgetTechnicalRequirementMinimumVersion() const { return m_technicalRequirementMinimumVersion; }
void VireloLOMV1::vroLOMsetTechnicalRequirementMaximumVersion(QString text) { m_technicalRequirementMaximumVersion = text; }
QString VireloLOMV1::vroLOMgetTechnicalRequirementMaximumVersion() const { return m_technicalRequirementMaximumVersion; }
// Kept exactly as given, with no vocabulary check and no "LOMv1.0;" in front, unlike the
// difficulty. The getter therefore returns the bare text, not a source and value pair.
void VireloLOMV1::vroLOMsetEducationalInteractivityType(QString text) { m_educationalInteractivityType = text; }
QString VireloLOMV1::vroLOMgetEducationalInteractivityType() const { return m_educationalInteractivityType; }
void VireloLOMV1::vroLOMsetEducationalInteractivityLevel(QString text) { m_educationalInteractivityLevel = text; }
QString VireloLOMV1::vroLOMgetEducationalInteractivityLevel() const { return m_educationalInteractivityLevel; }
void VireloLOMV1::vroLOMsetEducationalSemanticDensity(QString text) { m_educationalSemanticDensity = text; }
QString VireloLOMV1::vroLOMgetEducationalSemanticDensity() const { return m_educationalSemanticDensity; }
void VireloLOMV1::vroLOMsetAnnotationDate(QDate date) { m_annotationDate = date; }
QDate VireloLOMV1::vroLOMgetAnnotationDate() const { return m_annotationDate; }

void VireloLOMV1::vroLOMsetTechnicalDuration(QString text)
{
    // A duration of zero carries no information and is ignored; a duration set earlier stays. The
    // comparison is with this exact spelling, so a zero written in another way is stored.
    if (text == QLatin1String("PT0H0M0S"))
        return;
    m_technicalDuration = text;
}

QString VireloLOMV1::vroLOMgetTechnicalDuration() const
{
    return m_technicalDuration;
}

void VireloLOMV1::vroLOMsetEducationalTypicalLearningTime(int minutes)
{
    // QTime covers a single day, so the valid range is 0 to 1439 minutes: 90 becomes 01:30 and
    // 1439 becomes 23:59. Negative values and 1440 or more give an invalid QTime, which replaces
    // the earlier time.
    if (minutes < 0 || minutes >= 1440)
        m_educationalTypicalLearningTime = QTime();
    else
        m_educationalTypicalLearningTime = QTime(minutes / 60, minutes % 60, 0, 0);
}

QTime VireloLOMV1::vroLOMgetEducationalTypicalLearningTime() const
{
    return m_educationalTypicalLearningTime;
}

// ---------------------------------------------------------------- vocabulary values

bool VireloLOMV1::vroLOMsetGeneralStructure(QString key)
{
    // Takes a key, not a label: "linear" is stored as "LOMv1.0;linear", while "linéaire" is
    // refused. On a refusal the earlier structure stays.
    if (!isKey(m_structureVocabulary, key))
        return false;
    m_generalStructure = LOM_SOURCE + QLatin1Char(';') + key;
    return true;
}
QString VireloLOMV1::vroLOMgetGeneralStructure() const { return m_generalStructure; }

bool VireloLOMV1::vroLOMsetGeneralAggregationLevel(QString key)
{
    // Accepts "1" to "4"; "5" or an empty text returns false and keeps the earlier level.
    if (!isKey(m_aggregationLevelVocabulary, key))
        return false;
    m_generalAggregationLevel = LOM_SOURCE + QLatin1Char(';') + key;
    return true;
}
QString VireloLOMV1::vroLOMgetGeneralAggregationLevel() const { return m_generalAggregationLevel; }

bool VireloLOMV1::vroLOMsetLifeCycleStatus(QString key)
{
    // As with the structure, only a key is accepted, and the getter returns it with the source in
    // front, not the label shown to users.
    if (!isKey(m_statusVocabulary, key))
        return false;
    m_lifeCycleStatus = LOM_SOURCE + QLatin1Char(';') + key;
    return true;
}
QString VireloLOMV1::vroLOMgetLifeCycleStatus() const { return m_lifeCycleStatus; }

bool VireloLOMV1::vroLOMsetRelationKind(QString value)
{
    // The LOMFR record overrides this and calls it for values that are not its own. Both write
    // m_relationKind, so a refusal must leave the member untouched to keep an earlier LOMFR kind.
    if (!isKey(m_relationKindVocabulary, value))
        return false;
    m_relationKind = LOM_SOURCE + QLatin1Char(';') + value;
    return true;
}
QString VireloLOMV1::vroLOMgetRelationKind() const { return m_relationKind; }

bool VireloLOMV1::vroLOMsetEducationalDifficulty(QString value)
{
    // A label is tried first, then the text itself as a key. With French labels "facile" and
    // "easy" both give "LOMv1.0;easy"; an unknown or null text fails the isKey test below.
    QString key = vroLOMkeyOfLabel(m_difficultyVocabulary, value);
    if (key.isNull())
        key = value;
    if (!isKey(m_difficultyVocabulary, key))
        return false;
    m_educationalDifficulty = LOM_SOURCE + QLatin1Char(';') + key;
    return true;
}
QString VireloLOMV1::vroLOMgetEducationalDifficulty() const { return m_educationalDifficulty; }

bool VireloLOMV1::vroLOMsetRightsCost(QString value)
{
    QString key = vroLOMkeyOfLabel(m_costVocabulary, value);
    if (key.isNull())
        key = value;
    // isKey alone would let the empty key through, because the vocabulary lists it. Choosing "Non
    // renseigné" therefore returns false and leaves the earlier cost in place; it does not reset
    // it.
    if (key.isEmpty() || !isKey(m_costVocabulary, key))
        return false;
    m_rightsCost = LOM_SOURCE + QLatin1Char(';') + key;
    return true;
}
QString VireloLOMV1::vroLOMgetRightsCost() const { return m_rightsCost; }

bool VireloLOMV1::vroLOMsetRightsCopyrightAndOtherRestrictions(QString value)
{
    QString key = vroLOMkeyOfLabel(m_copyrightVocabulary, value);
    if (key.isNull())
        key = value;
    // Follows the rule of the cost: only "yes", "no" or their labels are stored, and the unset
    // choice is refused.
    if (key.isEmpty() || !isKey(m_copyrightVocabulary, key))
        return false;
    m_rightsCopyright = LOM_SOURCE + QLatin1Char(';') + key;
    return true;
}
QString VireloLOMV1::vroLOMgetRightsCopyrightAndOtherRestrictions() const { return m_rightsCopyright; }

bool VireloLOMV1::vroLOMaddEducationalLearningResourceType(QString value)
{
    QString key = vroLOMkeyOfLabel(m_learningResourceTypeVocabulary, value);
    if (key.isNull())
        key = value;
    if (!isKey(m_learningResourceTypeVocabulary, key))
        return false;
    // The duplicate test compares the whole entry with its source, after the label has become a
    // key. Adding "exercice" and then "exercise" under French labels thus gives one entry, and
    // both calls return true.
    const QString stored = LOM_SOURCE + QLatin1Char(';') + key;
    if (!m_educationalLearningResourceTypes.contains(stored))
        m_educationalLearningResourceTypes.append(stored);
    return true;
}

QStringList VireloLOMV1::vroLOMgetEducationalLearningResourceTypes()
{
    return m_educationalLearningResourceTypes;
}

bool VireloLOMV1::vroLOMaddEducationalContext(QString value)
{
    // Same lookup as for the resource types. The LOMFR record comes here for contexts outside its
    // own vocabulary, so the list can mix "LOMv1.0;school" with entries of the other source.
    QString key = vroLOMkeyOfLabel(m_contextVocabulary, value);
    if (key.isNull())
        key = value;
    if (!isKey(m_contextVocabulary, key))
        return false;
    const QString stored = LOM_SOURCE + QLatin1Char(';') + key;
    if (!m_educationalContexts.contains(stored))
        m_educationalContexts.append(stored);
    return true;
}

QStringList VireloLOMV1::vroLOMgetEducationalContexts() const { return m_educationalContexts; }
// Empties LOM and LOMFR contexts alike, since both are kept in this one list.
void VireloLOMV1::vroLOMclearEducationalContexts() { m_educationalContexts.clear(); }

bool VireloLOMV1::vroLOMaddEducationalIntendedEndUserRole(QString key)
{
    // Accepts keys only: "learner" is stored, its label is refused. A role already present still
    // returns true.
    if (!isKey(m_intendedEndUserRoleVocabulary, key))
        return false;
    const QString stored = LOM_SOURCE + QLatin1Char(';') + key;
    if (!m_educationalIntendedEndUserRoles.contains(stored))
        m_educationalIntendedEndUserRoles.append(stored);
    return true;
}

QStringList VireloLOMV1::vroLOMgetEducationalIntendedEndUserRoles() const { return m_educationalIntendedEndUserRoles; }

// ---------------------------------------------------------------- lists

void VireloLOMV1::vroLOMsetGeneralLanguages(QStringList languages) { m_generalLanguages = languages; }

void VireloLOMV1::vroLOMsetGeneralLanguage(QString lang)
{
    // The list is emptied before the language is checked. An unknown language therefore leaves it
    // empty, and the next vroLOMgetGeneralLanguages() answers "fre".
    m_generalLanguages.clear();
    const QString code = vroLOMlanguageCodeFirst(lang);
    if (!code.isNull())
        m_generalLanguages.append(code);
}

void VireloLOMV1::vroLOMaddGeneralLanguage(QString lang)
{
    const QString code = vroLOMlanguageCodeFirst(lang);
    // Tests for null rather than empty, so the code "" (language not given) can be listed like the
    // others. An unknown language is ignored without notice.
    if (!code.isNull() && !m_generalLanguages.contains(code))
        m_generalLanguages.append(code);
}

QStringList VireloLOMV1::vroLOMgetGeneralLanguages()
{
    // The default is stored, not just returned, which is why this getter is not const. On an empty
    // record, reading and then adding "eng" gives "fre" and "eng"; adding without a read before
    // gives "eng" alone.
    if (m_generalLanguages.isEmpty())
        m_generalLanguages.append(QStringLiteral("fre"));
    return m_generalLanguages;
}

void VireloLOMV1::vroLOMaddEducationalLanguage(QString lang)
{
    // Only codes are taken here: "fre" is added, the label "Français" is ignored, and the caller
    // gets no sign of it.
    if (isKey(m_languageVocabulary, lang) && !m_educationalLanguages.contains(lang))
        m_educationalLanguages.append(lang);
}

QStringList VireloLOMV1::vroLOMgetEducationalLanguages() const { return m_educationalLanguages; }

bool VireloLOMV1::vroLOMaddTechnicalFormat(QString format)
{
    // False means "nothing added", so a repeated format returns false too. This differs from the
    // vocabulary lists, where a repeated value counts as success.
    if (format.isEmpty() || m_technicalFormats.contains(format))
        return false;
    m_technicalFormats.append(format);
    return true;
}

QStringList VireloLOMV1::vroLOMgetTechnicalFormats() const { return m_technicalFormats; }
void VireloLOMV1::vroLOMclearTechnicalFormats() { m_technicalFormats.clear(); }

void VireloLOMV1::vroLOMaddTechnicalLocation(QString location)
{
    // Trimming serves only to detect a blank location; the text is stored untrimmed. Two locations
    // that differ by a trailing space are therefore two entries.
    if (!location.trimmed().isEmpty() && !m_technicalLocations.contains(location))
        m_technicalLocations.append(location);
}

bool VireloLOMV1::vroLOMremoveTechnicalLocation(QString location)
{
    // Works on the added locations alone. The identifier entry that vroLOMgetTechnicalLocations
    // puts in front is not in this list, so unless it was also added, trying to remove it returns
    // false.
    if (location.trimmed().isEmpty() || !m_technicalLocations.contains(location))
        return false;
    m_technicalLocations.removeAll(location);
    return true;
}

QStringList VireloLOMV1::vroLOMgetTechnicalLocations() const
{
    QStringList locations;
    // The general identifier comes first unless it was also added as a location: entry "A" with
    // location "B" gives "A", "B", while locations "B", "A" stay in that order. The result is
    // never empty; a record with neither gives one empty text.
    if (!m_technicalLocations.contains(m_generalIdentifierEntry))
        locations.append(m_generalIdentifierEntry.isNull() ? QStringLiteral("") : m_generalIdentifierEntry);
    locations += m_technicalLocations;
    return locations;
}

void VireloLOMV1::vroLOMaddRelationResource(QString catalog, QString entry)
{
    // Joined like a vocabulary entry, catalog before the first semicolon, so a catalog should not
    // contain one itself. Repeated resources are kept, unlike in the other lists.
    m_relationResources.append(catalog + QLatin1Char(';') + entry);
}

void VireloLOMV1::vroLOMremoveRelationResource(QString catalog, QString entry)
{
    // The text has to be joined exactly as in vroLOMaddRelationResource to match. Since that
    // method allows repeats, this takes out every equal copy.
    m_relationResources.removeAll(catalog + QLatin1Char(';') + entry);
}

QStringList VireloLOMV1::vroLOMgetRelationResources() const { return m_relationResources; }

// ---------------------------------------------------------------- langstrings

void VireloLOMV1::vroLOMsetGeneralTitle(QString lang, QString title)
{
    const QString code = vroLOMlanguageCodeFirst(lang);
    // Only the language is checked, the title is passed on even when empty. A title for an unknown
    // language is dropped without notice.
    if (!code.isNull())
        vroLangStringSet(m_generalTitle, code, title);
}

QString VireloLOMV1::vroLOMgetGeneralTitle(QString lang) const
{
    // The text is tried as a code first, then as a label. The null test matters because a null
    // language would otherwise match a title kept under the empty code.
    if (!lang.isNull() && m_generalTitle.contains(lang))
        return vroLangStringFirst(m_generalTitle, lang);
    const QString key = vroLOMkeyOfLabel(m_languageVocabulary, lang);
    if (!key.isNull() && m_generalTitle.contains(key))
        return vroLangStringFirst(m_generalTitle, key);
    // Null tells the caller that this language has no title at all; there is no fallback to
    // another language.
    return QString();
}

QStringList VireloLOMV1::vroLOMgetGeneralTitleLanguages() const { return m_generalTitle.keys(); }

bool VireloLOMV1::vroLOMsetGeneralDescription(QString lang, QString text)
{
    const QString code = vroLOMlanguageCodeFirst(lang);
    // A blank description is refused and the earlier one stays, so this cannot be used to erase;
    // vroLOMclearGeneralDescriptions does that. An accepted text is stored with its outer spaces.
    if (code.isNull() || text.trimmed().isEmpty())
        return false;
    vroLangStringSet(m_generalDescription, code, text);
    return true;
}

bool VireloLOMV1::vroLOMaddGeneralDescription(QString lang, QString text)
{
    // The empty code ("Non renseignée") is a language of the vocabulary like the others: a
    // description kept under it (the editor writes one when no language is chosen) must
    // survive the forms' store and the XML round trip.
    const QString code = vroLOMlanguageLabelFirst(lang);
    // isKey is needed because an unknown language comes back from the lookup unchanged. Only a
    // truly empty text is refused here; one made of spaces passes.
    if (!isKey(m_languageVocabulary, code) || text.isEmpty())
        return false;
    vroLangStringAdd(m_generalDescription, code, text);
    return true;
}

QStringList VireloLOMV1::vroLOMgetGeneralDescription(QString lang) const
{
    // Code and label both work, so the descriptions added under "Français" can be read with "fre".
    // An unknown language is looked up as it stands and has no entry.
    return vroLangStringValues(m_generalDescription, vroLOMlanguageLabelFirst(lang));
}

QStringList VireloLOMV1::vroLOMgetGeneralDescriptionLanguages() const { return m_generalDescription.keys(); }
void VireloLOMV1::vroLOMclearGeneralDescriptions() { m_generalDescription.clear(); }

bool VireloLOMV1::vroLOMsetGeneralKeyword(QString lang, QString keyword)
{
    const QString code = vroLOMlanguageLabelFirst(lang);
    // The empty code is a key of the vocabulary, so it has to be excluded separately: a keyword
    // needs an actual language, while a description does not.
    if (code.isEmpty() || !isKey(m_languageVocabulary, code) || keyword.isEmpty())
        return false;
    vroLangStringSet(m_generalKeyword, code, keyword);
    return true;
}

bool VireloLOMV1::vroLOMaddGeneralKeyword(QString lang, QString keyword)
{
    const QString code = vroLOMlanguageLabelFirst(lang);
    // The same conditions as in vroLOMsetGeneralKeyword, so that setting and adding accept the
    // same languages.
    if (code.isEmpty() || !isKey(m_languageVocabulary, code) || keyword.isEmpty())
        return false;
    vroLangStringAdd(m_generalKeyword, code, keyword);
    return true;
}

QStringList VireloLOMV1::vroLOMgetGeneralKeywords(QString lang) const
{
    const QString code = vroLOMlanguageCodeFirst(lang);
    // An unknown language ends here with an empty list. The map is then read with a valid code
    // only.
    if (code.isNull())
        return QStringList();
    return vroLangStringValues(m_generalKeyword, code);
}

QStringList VireloLOMV1::vroLOMgetGeneralKeywordLanguages() const { return m_generalKeyword.keys(); }
void VireloLOMV1::vroLOMclearGeneralKeywords() { m_generalKeyword.clear(); }

bool VireloLOMV1::vroLOMsetGeneralCoverage(QString lang, QString text)
{
    const QString code = vroLOMlanguageLabelFirst(lang);
    if (code.isEmpty() || !isKey(m_languageVocabulary, code) || text.isEmpty())
        return false;
    vroLangStringSet(m_generalCoverage, code, text);
    return true;
}

bool VireloLOMV1::vroLOMaddGeneralCoverage(QString lang, QString text)
{
    const QString code = vroLOMlanguageLabelFirst(lang);
    if (code.isEmpty() || !isKey(m_languageVocabulary, code) || text.isEmpty())
        return false;
    // value() returns a copy of the list, so the changes below reach the record only through the
    // insert at the end.
    QStringList list = m_generalCoverage.value(code);
    // A repeated coverage returns false, so false does not necessarily mean bad input here.
    if (list.contains(text))
        return false;
    // Null and empty strings compare equal, so this takes out empty placeholders before the first
    // real text goes in: a list holding just "" becomes the new text alone, and
    // vroLOMgetGeneralCoverage does not return the blank.
    list.removeAll(QString());
    list.append(text);
    m_generalCoverage.insert(code, list);
    return true;
}

QString VireloLOMV1::vroLOMgetGeneralCoverage(QString lang) const
{
    return vroLangStringFirst(m_generalCoverage, vroLOMlanguageLabelFirst(lang));
}

QStringList VireloLOMV1::vroLOMgetGeneralCoverageLanguages() const { return m_generalCoverage.keys(); }

bool VireloLOMV1::vroLOMsetLifeCycleVersion(QString lang, QString text)
{
    if (lang.isEmpty() || text.isEmpty())
        return false;
    const QString code = vroLOMlanguageLabelFirst(lang);
    // Unknown languages are refused at this point, since the lookup before returned them
    // unchanged. With French labels "fre" and "Français" both reach the same entry.
    if (!isKey(m_languageVocabulary, code))
        return false;
    vroLangStringSet(m_lifeCycleVersion, code, text);
    return true;
}

QString VireloLOMV1::vroLOMgetLifeCycleVersion(QString lang) const
{
    return vroLangStringFirst(m_lifeCycleVersion, vroLOMlanguageLabelFirst(lang));
}

QStringList VireloLOMV1::vroLOMgetLifeCycleVersionLanguages() const { return m_lifeCycleVersion.keys(); }

void VireloLOMV1::vroLOMsetTechnicalInstallationRemarks(QString lang, QString text)
{
    // The language is used as the key without a lookup or check. Reading must use the same text as
    // writing: a remark set under "fre" is not found under "Français".
    vroLangStringSet(m_technicalInstallationRemarks, lang, text);
}
QString VireloLOMV1::vroLOMgetTechnicalInstallationRemarks(QString lang) const
{
    return vroLangStringFirst(m_technicalInstallationRemarks, lang);
}
QStringList VireloLOMV1::vroLOMgetTechnicalInstallationRemarksLanguages() const
{
    return m_technicalInstallationRemarks.keys();
}

void VireloLOMV1::vroLOMsetTechnicalOtherPlatformRequirements(QString lang, QString text)
{
    // As with the installation remarks, the language is taken literally, so callers should settle
    // on codes for both writing and reading.
    vroLangStringSet(m_technicalOtherPlatformRequirements, lang, text);
}
QString VireloLOMV1::vroLOMgetTechnicalOtherPlatformRequirements(QString lang) const
{
    return vroLangStringFirst(m_technicalOtherPlatformRequirements, lang);
}
QStringList VireloLOMV1::vroLOMgetTechnicalOtherPlatformRequirementsLanguages() const
{
    return m_technicalOtherPlatformRequirements.keys();
}

bool VireloLOMV1::vroLOMaddEducationalTypicalAgeRange(QString lang, QString text)
{
    const QString code = vroLOMlanguageLabelFirst(lang);
    // "0-0" is what an unset range looks like and is not stored; "6-8" is. The language has to be
    // non-empty but is not checked against the vocabulary, so an unknown one is kept under its own
    // text.
    if (code.isEmpty() || text.isEmpty() || text == QLatin1String("0-0"))
        return false;
    vroLangStringAdd(m_educationalTypicalAgeRange, code, text);
    return true;
}

QStringList VireloLOMV1::vroLOMgetEducationalTypicalAgeRange(QString lang) const
{
    // The range was filed under the code, and no label is resolved here: what was added with
    // "Français" is read with "fre".
    return vroLangStringValues(m_educationalTypicalAgeRange, lang);
}
QStringList VireloLOMV1::vroLOMgetEducationalTypicalAgeRangeLanguages() const { return m_educationalTypicalAgeRange.keys(); }
void VireloLOMV1::vroLOMclearEducationalTypicalAgeRange() { m_educationalTypicalAgeRange.clear(); }

bool VireloLOMV1::vroLOMaddEducationalDescription(QString lang, QString text)
{
    const QString code = vroLOMlanguageLabelFirst(lang);
    // Requires a known, non-empty language, which is stricter than vroLOMaddGeneralDescription,
    // where the empty code is welcome.
    if (code.isEmpty() || !isKey(m_languageVocabulary, code) || text.isEmpty())
        return false;
    vroLangStringAdd(m_educationalDescription, code, text);
    return true;
}

QStringList VireloLOMV1::vroLOMgetEducationalDescription(QString lang) const
{
    // Expects a code, as given by vroLOMgetEducationalDescriptionLanguages; a label is not
    // translated into one.
    return vroLangStringValues(m_educationalDescription, lang);
}
QStringList VireloLOMV1::vroLOMgetEducationalDescriptionLanguages() const { return m_educationalDescription.keys(); }
void VireloLOMV1::vroLOMclearEducationalDescription() { m_educationalDescription.clear(); }

void VireloLOMV1::vroLOMsetRightsDescription(QString lang, QString text)
{
    const QString code = vroLOMlanguageCodeFirst(lang);
    // An empty text is ignored and does not erase the earlier description. The empty language code
    // passes, as only null marks an unknown language, and the caller is not told about a refusal.
    if (code.isNull() || text.isEmpty())
        return;
    vroLangStringSet(m_rightsDescription, code, text);
}

QString VireloLOMV1::vroLOMgetRightsDescription(QString lang) const
{
    const QString code = vroLOMlanguageCodeFirst(lang);
    // Separates an unknown language, which gives null, from a known one, whose text is then looked
    // up under its code. Labels work here as well.
    if (code.isNull())
        return QString();
    return vroLangStringFirst(m_rightsDescription, code);
}
QStringList VireloLOMV1::vroLOMgetRightsDescriptionLanguages() const { return m_rightsDescription.keys(); }

void VireloLOMV1::vroLOMaddRelationDescription(QString lang, QString text)
{
    // No check on language or text takes place here, and the language must be repeated literally
    // when reading.
    vroLangStringAdd(m_relationDescription, lang, text);
}
QString VireloLOMV1::vroLOMgetRelationDescription(QString lang) const
{
    return vroLangStringFirst(m_relationDescription, lang);
}
QStringList VireloLOMV1::vroLOMgetRelationDescriptionLanguages() const { return m_relationDescription.keys(); }

void VireloLOMV1::vroLOMsetAnnotationDescription(QString lang, QString text)
{
    // Filed under the language text as given; the annotation date is a separate field and is not
    // touched.
    vroLangStringSet(m_annotationDescription, lang, text);
}
QString VireloLOMV1::vroLOMgetAnnotationDescription(QString lang) const
{
    return vroLangStringFirst(m_annotationDescription, lang);
}
QStringList VireloLOMV1::vroLOMgetAnnotationDescriptionLanguages() const { return m_annotationDescription.keys(); }

void VireloLOMV1::vroLOMsetClassificationDescription(QString lang, QString text)
{
    // Takes the language literally, unlike the classification keyword below, which turns a label
    // into its code.
    vroLangStringSet(m_classificationDescription, lang, text);
}
QString VireloLOMV1::vroLOMgetClassificationDescription(QString lang) const
{
    return vroLangStringFirst(m_classificationDescription, lang);
}
QStringList VireloLOMV1::vroLOMgetClassificationDescriptionLanguages() const { return m_classificationDescription.keys(); }

bool VireloLOMV1::vroLOMsetClassificationKeyword(QString lang, QString keyword)
{
    const QString code = vroLOMlanguageLabelFirst(lang);
    // All three conditions have to hold before the map is touched, so a refused keyword leaves the
    // earlier one in place.
    if (code.isEmpty() || !isKey(m_languageVocabulary, code) || keyword.isEmpty())
        return false;
    vroLangStringSet(m_classificationKeyword, code, keyword);
    return true;
}
QString VireloLOMV1::vroLOMgetClassificationKeyword(QString lang) const
{
    // The setter filed the keyword under a code, so a label finds nothing here; pass "fre", not
    // "Français".
    return vroLangStringFirst(m_classificationKeyword, lang);
}
QStringList VireloLOMV1::vroLOMgetClassificationKeywordLanguages() const { return m_classificationKeyword.keys(); }

QHash<QString, QStringList> VireloLOMV1::vroLOMlangStringToHash(QMap<QString, QStringList> langString)
{
    // A QHash has no defined order, so the sorted order of the languages is lost; the order of the
    // texts within a language is kept.
    QHash<QString, QStringList> hash;
    for (auto it = langString.constBegin(); it != langString.constEnd(); ++it)
        hash.insert(it.key(), it.value());
    return hash;
}

bool VireloLOMV1::vroLOMlangStringsEqual(QMap<QString, QStringList> a, QMap<QString, QStringList> b)
{
    // Equal sizes are what makes the loop below correct: it tests only the end of the first map,
    // and the second iterator would otherwise run past its own end.
    if (a.size() != b.size())
        return false;
    auto ia = a.constBegin();
    auto ib = b.constBegin();
    // Both maps iterate in key order, so walking them in step pairs equal languages. The texts
    // must also be in the same order: "a", "b" under "fre" differs from "b", "a".
    for (; ia != a.constEnd(); ++ia, ++ib) {
        if (ia.key() != ib.key() || ia.value() != ib.value())
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- vocabularies

QMap<QString, QString> VireloLOMV1::vroLOMgetLanguageVocabulary() const { return m_languageVocabulary; }

QMap<QString, QString> VireloLOMV1::vroLOMgetLanguageSourceLabels()
{
    // Gives the French labels whatever the language of the program, while m_languageVocabulary
    // holds translated ones. Use it where a label must not vary with the translation, for instance
    // "ger" with "Allemand".
    QMap<QString, QString> labels;
    // Codes are plain ASCII, so Latin-1 is enough for them. Labels contain accents, as in
    // "Néerlandais", and have to be decoded as UTF-8.
    for (const auto &language : kLanguages)
        labels.insert(QString::fromLatin1(language.code), QString::fromUtf8(language.label));
    return labels;
}
// These getters return the map by value: changing the result does not alter what the record
// accepts. Qt shares the data until one side is modified, so the copy is cheap.
QMap<QString, QString> VireloLOMV1::vroLOMgetStructureVocabulary() const { return m_structureVocabulary; }
QMap<QString, QString> VireloLOMV1::vroLOMgetAggregationLevelVocabulary() const { return m_aggregationLevelVocabulary; }
QMap<QString, QString> VireloLOMV1::vroLOMgetStatusVocabulary() const { return m_statusVocabulary; }
QMap<QString, QString> VireloLOMV1::vroLOMgetContributeRoleVocabulary() const { return m_contributeRoleVocabulary; }
QMap<QString, QString> VireloLOMV1::vroLOMgetLearningResourceTypeVocabulary() const { return m_learningResourceTypeVocabulary; }
QMap<QString, QString> VireloLOMV1::vroLOMgetIntendedEndUserRoleVocabulary() const { return m_intendedEndUserRoleVocabulary; }
QMap<QString, QString> VireloLOMV1::vroLOMgetContextVocabulary() const { return m_contextVocabulary; }
QMap<QString, QString> VireloLOMV1::vroLOMgetDifficultyVocabulary() const { return m_difficultyVocabulary; }
QMap<QString, QString> VireloLOMV1::vroLOMgetCostVocabulary() const { return m_costVocabulary; }
QMap<QString, QString> VireloLOMV1::vroLOMgetCopyrightVocabulary() const { return m_copyrightVocabulary; }
QMap<QString, QString> VireloLOMV1::vroLOMgetRelationKindVocabulary() const { return m_relationKindVocabulary; }
QMap<QString, QString> VireloLOMV1::vroLOMgetClassificationPurposeVocabulary() const { return m_classificationPurposeVocabulary; }
