/*
 * Keeps the contributors, life cycle contributions and classifications of the record in memory. A
 * contribution is filed under a text key made of role and date, and its entity also goes into a
 * registry shared by the whole record. The registry and the entity list of each contribution have
 * a hash set beside them, which finds a duplicate without walking the list, so list and set must
 * change together. Classifications live in two separate stores: a table keyed by purpose, source
 * and taxon id, and containers addressed by index. vroLOMclear() resets the record, including the
 * handles to its XML document.
 */
#include "virelolomv1.h"

// Contributions, entities and classifications of the LOM record.

bool VireloLOMV1::vroLOMaddLifeCycleContribution(QString role, vCard entity, QDate date)
{
    // Resolves the role to a vocabulary key and leaves the storing to
    // vroLOMstoreLifeCycleContribution(). A text that is already a key is taken as it is, any
    // other is looked up as a label. If both fail, nothing is stored or registered.
    QString key;
    if (!role.isNull() && m_contributeRoleVocabulary.contains(role))
        key = role;
    else
        key = vroLOMkeyOfLabel(m_contributeRoleVocabulary, role);
    if (key.isNull())
        return false;
    return vroLOMstoreLifeCycleContribution(key, vCard(entity), date);
}

// Expects the vocabulary key of the role and does not check it. True means that the entity is new
// for this role and day; an entity without a formatted name, or one already listed there, gives
// false.
bool VireloLOMV1::vroLOMstoreLifeCycleContribution(QString role, vCard entity, QDate date)
{
    if (entity.formattedName().isEmpty())
        return false;
    // Registered before the duplicate check, so the entity is in the registry even when the
    // contribution turns out to exist already.
    vroLOMregisterEntity(entity);
    // An invalid date becomes today, so a key made here ends in a real date. A validator of 4 May
    // 2021 gets "validator:2021-05-04", and a second validator of that day joins the same list.
    if (!date.isValid())
        date = QDate::currentDate();
    const QString key = role + QLatin1Char(':') + date.toString(QStringLiteral("yyyy-MM-dd"));
    auto it = m_lifeCycleContributions.find(key);
    if (it != m_lifeCycleContributions.end()) {
        QSet<vCard> &index = m_lifeCycleContributionIndex[key];
        // Different sizes show that the list was changed without its set, which is then rebuilt. A
        // change that keeps the count is not noticed, so code that swaps an entity must update
        // both.
        if (index.size() != it.value().size())
            index = QSet<vCard>(it.value().cbegin(), it.value().cend());
        if (index.contains(entity))
            return false;
        it.value().append(entity);
        index.insert(entity);
        return true;
    }
    m_lifeCycleContributions.insert(key, QList<vCard>() << entity);
    m_lifeCycleContributionIndex.insert(key, QSet<vCard>{entity});
    return true;
}

// Holds each distinct entity once: the list keeps the order of registration and the set answers
// the membership test. A set whose size differs from the list's is rebuilt first.
void VireloLOMV1::vroLOMregisterEntity(const vCard &entity)
{
    if (m_entityRegistryIndex.size() != m_entityRegistry.size())
        m_entityRegistryIndex = QSet<vCard>(m_entityRegistry.cbegin(), m_entityRegistry.cend());
    if (m_entityRegistryIndex.contains(entity))
        return;
    m_entityRegistry.append(entity);
    m_entityRegistryIndex.insert(entity);
}

bool VireloLOMV1::vroLOMremoveLifeCycleContribution(QString role, vCard entity, QDate date)
{
    // Built as in vroLOMstoreLifeCycleContribution(), so the role must be given as the stored key
    // and the date as the stored day. Labels are not resolved here.
    const QString key = role + QLatin1Char(':') + date.toString(QStringLiteral("yyyy-MM-dd"));
    auto it = m_lifeCycleContributions.find(key);
    if (it == m_lifeCycleContributions.end() || !it.value().contains(entity))
        return false;
    it.value().removeAll(entity);
    // Taking the entity out of the set too keeps both sizes equal and spares a rebuild at the next
    // addition.
    m_lifeCycleContributionIndex[key].remove(entity);
    return true;
}

QList<QDate> VireloLOMV1::vroLOMgetLifeCycleContributionDates(QString role)
{
    // Accepts a label or a key, trying the label first. A role that is neither gives an empty
    // list.
    QString key = vroLOMkeyOfLabel(m_contributeRoleVocabulary, role);
    if (key.isNull()) {
        if (role.isNull() || !m_contributeRoleVocabulary.contains(role))
            return QList<QDate>();
        key = role;
    }
    return vroLOMlifeCycleContributionDatesOf(key);
}

QList<QDate> VireloLOMV1::vroLOMlifeCycleContributionDatesOf(const QString &key) const
{
    // Only the keys of this very role: "validator" must not pick up "technical validator".
    QList<QDate> dates;
    // The head "validator:" has 10 characters, so mid(10) of "validator:2021-05-04" leaves the
    // date text.
    const QString head = key + QLatin1Char(':');
    for (auto it = m_lifeCycleContributions.constBegin(); it != m_lifeCycleContributions.constEnd(); ++it) {
        if (it.key().startsWith(head))
            dates.append(QDate::fromString(it.key().mid(head.size()), QStringLiteral("yyyy-MM-dd")));
    }
    return dates;
}

// Finds the newest date in one pass over the contributions. Today is returned for a label without
// a key and for a role without dates, so the result alone does not prove that a contribution
// exists.
QDate VireloLOMV1::vroLOMgetLifeCycleLastContributionDate(QString roleLabel)
{
    const QString key = vroLOMkeyOfLabel(m_contributeRoleVocabulary, roleLabel);
    QDate last;
    if (!key.isNull()) {
        const QString head = key + QLatin1Char(':');
        for (auto it = m_lifeCycleContributions.constBegin(); it != m_lifeCycleContributions.constEnd(); ++it) {
            if (!it.key().startsWith(head))
                continue;
            const QDate date = QDate::fromString(it.key().mid(head.size()), QStringLiteral("yyyy-MM-dd"));
            if (date.isValid() && (!last.isValid() || date > last))
                last = date;
        }
    }
    return last.isValid() ? last : QDate::currentDate();
}

QStringList VireloLOMV1::vroLOMgetLifeCycleContributionRoles() const
{
    QStringList roles;
    for (auto it = m_lifeCycleContributions.constBegin(); it != m_lifeCycleContributions.constEnd(); ++it) {
        // A role has one key per day and so can turn up several times; only its first appearance
        // is added.
        const QString role = it.key().section(QLatin1Char(':'), 0, 0);
        if (!roles.contains(role))
            roles.append(role);
    }
    return roles;
}

// Looks the role up as a stored key, not as a label. The result is never empty: when nothing is
// found it holds the placeholder alone, so a caller can take its first element.
QList<vCard> VireloLOMV1::vroLOMgetLifeCycleContributionEntities(QString role, QDate date) const
{
    if (!role.isEmpty()) {
        const QString key = role + QLatin1Char(':') + date.toString(QStringLiteral("yyyy-MM-dd"));
        const QList<vCard> cards = m_lifeCycleContributions.value(key);
        if (!cards.isEmpty())
            return cards;
    }
    return QList<vCard>() << vroLOMplaceholderEntity();
}

// The placeholder comes first, so the registry entry at position n is at n + 1 in the result.
QList<vCard> VireloLOMV1::vroLOMgetAllContributorEntities() const
{
    return QList<vCard>() << vroLOMplaceholderEntity() << m_entityRegistry;
}

// When several entities share the name, the one registered first wins. An unknown name gives a
// default vCard.
vCard VireloLOMV1::vroLOMgetContributorEntityByName(QString formattedName) const
{
    for (const vCard &card : m_entityRegistry) {
        if (card.formattedName() == formattedName)
            return card;
    }
    return vCard();
}

// Registering puts the entity into vroLOMgetAllContributorEntities() as well. Setting another one
// later does not take the former out of the registry.
void VireloLOMV1::vroLOMsetAnnotationEntity(vCard entity)
{
    vroLOMregisterEntity(entity);
    m_annotationEntity = entity;
}

vCard VireloLOMV1::vroLOMgetAnnotationEntity() const
{
    return m_annotationEntity;
}

// ---------------------------------------------------------------- classification table

bool VireloLOMV1::vroLOMaddClassificationTaxon(QString purpose, QMap<QString, QStringList> source,
                                               QString id, QMap<QString, QStringList> entry)
{
    // The purpose is brought to the form "LOMv1.0;key", so that a key and its label lead to the
    // same row of the table. A text that starts with "ScoLOMFRv1.0" is kept whole, and any other
    // is refused before the table is touched.
    QString value;
    if (!purpose.isNull() && m_classificationPurposeVocabulary.contains(purpose)) {
        value = QStringLiteral("LOMv1.0;") + purpose;
    } else {
        const QString key = vroLOMkeyOfLabel(m_classificationPurposeVocabulary, purpose);
        if (!key.isNull())
            value = QStringLiteral("LOMv1.0;") + key;
        else if (purpose.startsWith(QLatin1String("ScoLOMFRv1.0")))
            value = purpose;
        else
            return false;
    }
    // insertMulti() keeps the earlier entries of an id, where insert() would replace them. Qt 5.15
    // marks it as deprecated, hence the muted warning.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    m_classificationTable[value][vroLangStringToText(source)].insertMulti(id, vroLangStringToText(entry));
    QT_WARNING_POP
    return true;
}

VireloLOMClassificationTable VireloLOMV1::vroLOMgetClassificationTable() const
{
    return m_classificationTable;
}

void VireloLOMV1::vroLOMclearClassifications()
{
    m_classificationTable.clear();
}

// ---------------------------------------------------------------- indexed classifications

int VireloLOMV1::vroLOMgetClassificationPurposeCount() const
{
    return m_classificationPurposes.size();
}

QString VireloLOMV1::vroLOMgetClassificationPurpose(int index)
{
    // Pass an index that is already stored: operator[] adds an empty entry for a key it does not
    // find.
    return m_classificationPurposes[index];
}

// The container is keyed by index, so the purpose is searched among the values. No match gives -1,
// the same value as vroLOMgetInvalidIndex().
int VireloLOMV1::vroLOMgetClassificationIndex(QString purpose) const
{
    for (auto it = m_classificationPurposes.constBegin(); it != m_classificationPurposes.constEnd(); ++it) {
        if (it.value() == purpose)
            return it.key();
    }
    return -1;
}

int VireloLOMV1::vroLOMgetInvalidIndex() const
{
    return -1;
}

int VireloLOMV1::vroLOMgetClassificationTaxonPathCount() const
{
    return m_classificationTaxonPathSources.size();
}

void VireloLOMV1::vroLOMinsertClassificationTaxonPathSource(int index, QString lang, QString text)
{
    QMap<QString, QStringList> source;
    vroLangStringSet(source, lang, text);
    // An index outside the list is moved to the nearer end instead of being refused: with 2
    // sources, -3 becomes 0 and 7 becomes 2, which appends. Sources from that position on move up
    // by one.
    if (index < 0)
        index = 0;
    if (index > m_classificationTaxonPathSources.size())
        index = m_classificationTaxonPathSources.size();
    m_classificationTaxonPathSources.insert(index, source);
}

QString VireloLOMV1::vroLOMgetClassificationTaxonPathSource(int index, QString lang) const
{
    if (index < 0 || index >= m_classificationTaxonPathSources.size())
        return QString();
    return vroLangStringFirst(m_classificationTaxonPathSources.at(index), lang);
}

QStringList VireloLOMV1::vroLOMgetClassificationTaxonPathSourceLanguages(int index) const
{
    if (index < 0 || index >= m_classificationTaxonPathSources.size())
        return QStringList();
    return m_classificationTaxonPathSources.at(index).keys();
}

void VireloLOMV1::vroLOMaddClassificationTaxonId(int classification, int taxon, QString id)
{
    m_classificationTaxonIds[classification][taxon].append(id);
}

int VireloLOMV1::vroLOMgetClassificationTaxonCount(int classification) const
{
    // value() does not insert, so asking for an unknown classification gives 0 and leaves the
    // record unchanged.
    return m_classificationTaxonIds.value(classification).size();
}

QString VireloLOMV1::vroLOMgetClassificationTaxonId(int classification, int taxon)
{
    if (m_classificationTaxonIds.isEmpty())
        return QString();
    return m_classificationTaxonIds[classification][taxon];
}

void VireloLOMV1::vroLOMsetClassificationTaxonEntry(int classification, int taxon, QString lang, QString text)
{
    // operator[] creates the classification and the taxon on first use, so an entry needs no
    // preparation.
    vroLangStringSet(m_classificationTaxonEntries[classification][taxon], lang, text);
}

QString VireloLOMV1::vroLOMgetClassificationTaxonEntry(int classification, int taxon, QString lang)
{
    return vroLangStringFirst(m_classificationTaxonEntries[classification][taxon], lang);
}

QStringList VireloLOMV1::vroLOMgetClassificationTaxonEntryLanguages(int classification, int taxon)
{
    return m_classificationTaxonEntries[classification][taxon].keys();
}

// ---------------------------------------------------------------- emptying

bool VireloLOMV1::vroLOMclear()
{
    // Each list is emptied together with its set, here and for the contributions below.
    m_entityRegistry.clear();
    m_entityRegistryIndex.clear();

    m_generalIdentifierCatalog.clear();
    m_generalIdentifierEntry.clear();
    m_generalTitle.clear();
    m_generalLanguages.clear();
    m_generalDescription.clear();
    m_generalKeyword.clear();
    m_generalCoverage.clear();
    m_generalStructure.clear();
    m_generalAggregationLevel.clear();

    m_lifeCycleVersion.clear();
    m_lifeCycleStatus.clear();
    m_lifeCycleContributions.clear();
    m_lifeCycleContributionIndex.clear();

    m_metaMetadataIdentifierCatalog.clear();
    m_metaMetadataIdentifierEntry.clear();
    m_metaMetadataContributeRole.clear();
    m_metaMetadataContributeEntity.clear();
    m_metaMetadataContributeDate.clear();
    m_metaMetadataSchema.clear();
    m_metaMetadataLanguage.clear();

    m_technicalFormats.clear();
    // Null, not merely empty, is what vroLOMwriteTechnical() takes for a missing size.
    m_technicalSize = QString();
    m_technicalLocations.clear();
    m_technicalRequirementType.clear();
    m_technicalRequirementName.clear();
    m_technicalRequirementMinimumVersion.clear();
    m_technicalRequirementMaximumVersion.clear();
    m_technicalInstallationRemarks.clear();
    m_technicalOtherPlatformRequirements.clear();
    m_technicalDuration.clear();

    m_educationalInteractivityType.clear();
    m_educationalLearningResourceTypes.clear();
    m_educationalInteractivityLevel.clear();
    m_educationalSemanticDensity.clear();
    m_educationalIntendedEndUserRoles.clear();
    m_educationalContexts.clear();
    m_educationalTypicalAgeRange.clear();
    m_educationalDifficulty.clear();
    m_educationalDescription.clear();
    m_educationalLanguages.clear();

    m_rightsCost.clear();
    m_rightsCopyright.clear();
    m_rightsDescription.clear();

    m_relationKind.clear();
    m_relationResources.clear();
    m_relationDescription.clear();

    m_annotationDescription.clear();

    m_classificationPurposes.clear();
    m_classificationTaxonPathSources.clear();
    m_classificationTaxonIds.clear();
    m_classificationTaxonEntries.clear();
    m_classificationDescription.clear();
    m_classificationKeyword.clear();

    // A record reused for another package must not keep the earlier package's learning
    // time, annotation or classifications when the new document does not hold them.
    m_educationalTypicalLearningTime = QTime(0, 0, 0, 0);
    m_annotationEntity = vCard();
    m_annotationDate = QDate();
    m_classificationTable.clear();

    // Element handles keep their nodes alive, so they are reset along with the document. Until
    // vroLOMwriteHeader() sets a new root, the category writers have no element to append to.
    m_document.clear();
    m_rootElement = QDomElement();
    m_currentCategoryElement = QDomElement();
    return true;
}
