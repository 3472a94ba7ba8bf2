/*
 * Keeps the contributors and classifications of a LOM record in memory and empties the whole
 * record for reuse. A contribution is filed under one text key, the role, a colon and the date as
 * yyyy-MM-dd, and readers cut that key apart again to get roles and dates. Entities also go into a
 * registry shared by contributions and the annotation. The registry and the contribution lists
 * each have a hash set beside them for duplicate checks, which must change together with its list.
 * Classifications live in two separate stores: a nested table grouped by purpose and source, and
 * containers addressed by number.
 */
#include "virelolomv1.h"

// Contributions, entities and classifications of the LOM record.

bool VireloLOMV1::vroLOMaddLifeCycleContribution(QString role, vCard entity, QDate date)
{
    // The role may be a vocabulary key or a label. A key is taken as it stands and anything else
    // is looked up as a label; a null result means neither matched and nothing is stored.
    QString key;
    if (!role.isNull() && contributeRoleVocabulary.contains(role))
        key = role;
    else
        key = vroLOMkeyOfLabel(contributeRoleVocabulary, role);
    if (key.isNull())
        return false;
    return vroLOMstoreLifeCycleContribution(key, vCard(entity), date);
}

// Expects the role already turned into its vocabulary key, since the text goes into the map key
// unchanged. Returns false both for a card without a formatted name and for a card already filed
// under the same role and day.
bool VireloLOMV1::vroLOMstoreLifeCycleContribution(QString role, vCard entity, QDate date)
{
    if (entity.formattedName().isEmpty())
        return false;
    // Registration comes before the duplicate check, so the entity is in the registry even when
    // the contribution turns out to be a repeat.
    vroLOMregisterEntity(entity);
    // An invalid date would format to an empty string and leave a key with nothing after the
    // colon, so today's date stands in for it.
    if (!date.isValid())
        date = QDate::currentDate();
    const QString key = role + QLatin1Char(':') + date.toString(QStringLiteral("yyyy-MM-dd"));
    auto it = lifeCycleContributions.find(key);
    if (it != lifeCycleContributions.end()) {
        QSet<vCard> &index = lifeCycleContributionIndex[key];
        // The set is rebuilt from the list when their sizes differ, which covers a list filled
        // without its set. Sizes are all that is compared, so code that swaps one card for another
        // must update both.
        if (index.size() != it.value().size())
            index = QSet<vCard>(it.value().cbegin(), it.value().cend());
        if (index.contains(entity))
            return false;
        it.value().append(entity);
        index.insert(entity);
        return true;
    }
    lifeCycleContributions.insert(key, QList<vCard>() << entity);
    lifeCycleContributionIndex.insert(key, QSet<vCard>{entity});
    return true;
}

// Adds a card once and keeps the registry in order of first appearance. The list gives that order
// and the set answers the membership question without a scan; a difference in size makes the set
// be rebuilt first.
void VireloLOMV1::vroLOMregisterEntity(const vCard &entity)
{
    if (entityRegistryIndex.size() != entityRegistry.size())
        entityRegistryIndex = QSet<vCard>(entityRegistry.cbegin(), entityRegistry.cend());
    if (entityRegistryIndex.contains(entity))
        return;
    entityRegistry.append(entity);
    entityRegistryIndex.insert(entity);
}

// The role has to be the vocabulary key here, because no label lookup takes place, and the date
// must be the stored one. The card leaves both the list and its set, but stays in the entity
// registry.
bool VireloLOMV1::vroLOMremoveLifeCycleContribution(QString role, vCard entity, QDate date)
{
    const QString key = role + QLatin1Char(':') + date.toString(QStringLiteral("yyyy-MM-dd"));
    auto it = lifeCycleContributions.find(key);
    if (it == lifeCycleContributions.end() || !it.value().contains(entity))
        return false;
    it.value().removeAll(entity);
    lifeCycleContributionIndex[key].remove(entity);
    return true;
}

// Takes a label or a key, with the label tried first. An empty list means that the role is unknown
// or has no contribution.
QList<QDate> VireloLOMV1::vroLOMgetLifeCycleContributionDates(QString role)
{
    QString key = vroLOMkeyOfLabel(contributeRoleVocabulary, role);
    if (key.isNull()) {
        if (role.isNull() || !contributeRoleVocabulary.contains(role))
            return QList<QDate>();
        key = role;
    }
    return vroLOMlifeCycleContributionDatesOf(key);
}

QList<QDate> VireloLOMV1::vroLOMlifeCycleContributionDatesOf(const QString &key) const
{
    // Only the keys of this very role: "validator" must not pick up "technical validator".
    QList<QDate> dates;
    // The colon belongs to the prefix, so that a role matches as a whole word. For "validator" the
    // prefix has 10 characters, and mid(10) leaves just the date part of the key.
    const QString head = key + QLatin1Char(':');
    for (auto it = lifeCycleContributions.constBegin(); it != lifeCycleContributions.constEnd(); ++it) {
        if (it.key().startsWith(head))
            dates.append(QDate::fromString(it.key().mid(head.size()), QStringLiteral("yyyy-MM-dd")));
    }
    return dates;
}

// Expects a label: a role that matches none skips the search. Without any valid date the result is
// today, so a caller can't tell from the value alone whether a contribution exists.
QDate VireloLOMV1::vroLOMgetLifeCycleLastContributionDate(QString roleLabel)
{
    const QString key = vroLOMkeyOfLabel(contributeRoleVocabulary, roleLabel);
    QDate last;
    if (!key.isNull()) {
        const QString head = key + QLatin1Char(':');
        for (auto it = lifeCycleContributions.constBegin(); it != lifeCycleContributions.constEnd(); ++it) {
            if (!it.key().startsWith(head))
                continue;
            const QDate date = QDate::fromString(it.key().mid(head.size()), QStringLiteral("yyyy-MM-dd"));
            // The first valid date is taken as it is, because an invalid "last" can't serve as a
            // bound; after that a later date replaces it.
            if (date.isValid() && (!last.isValid() || date > last))
                last = date;
        }
    }
    return last.isValid() ? last : QDate::currentDate();
}

QStringList VireloLOMV1::vroLOMgetLifeCycleContributionRoles() const
{
    QStringList roles;
    for (auto it = lifeCycleContributions.constBegin(); it != lifeCycleContributions.constEnd(); ++it) {
        // Takes the text before the first colon, which relies on role keys holding no colon
        // themselves. A role with three dates has three map keys, hence the check before it is
        // added.
        const QString role = it.key().section(QLatin1Char(':'), 0, 0);
        if (!roles.contains(role))
            roles.append(role);
    }
    return roles;
}

// Never returns an empty list: an empty role, an unknown key or an emptied entry gives the
// placeholder card, so callers can read the first element without a check. The role is used as a
// key, not as a label.
QList<vCard> VireloLOMV1::vroLOMgetLifeCycleContributionEntities(QString role, QDate date) const
{
    if (!role.isEmpty()) {
        const QString key = role + QLatin1Char(':') + date.toString(QStringLiteral("yyyy-MM-dd"));
        const QList<vCard> cards = lifeCycleContributions.value(key);
        if (!cards.isEmpty())
            return cards;
    }
    return QList<vCard>() << vroLOMplaceholderEntity();
}

// The placeholder comes first, which shifts the registry by one: the entity at registry position 0
// is at position 1 here.
QList<vCard> VireloLOMV1::vroLOMgetAllContributorEntities() const
{
    return QList<vCard>() << vroLOMplaceholderEntity() << entityRegistry;
}

// Compares the name exactly, case included, and returns the first match in registration order. A
// default card stands for no match.
vCard VireloLOMV1::vroLOMgetContributorEntityByName(QString formattedName) const
{
    for (const vCard &card : entityRegistry) {
        if (card.formattedName() == formattedName)
            return card;
    }
    return vCard();
}

void VireloLOMV1::vroLOMsetAnnotationEntity(vCard entity)
{
    // Registering the entity makes the annotation's author show up among the contributor entities
    // too.
    vroLOMregisterEntity(entity);
    annotationEntity = entity;
}

vCard VireloLOMV1::vroLOMgetAnnotationEntity() const
{
    return annotationEntity;
}

// ---------------------------------------------------------------- classification table

bool VireloLOMV1::vroLOMaddClassificationTaxon(QString purpose, QMap<QString, QStringList> source,
                                               QString id, QMap<QString, QStringList> entry)
{
    // The purpose is settled in three steps: vocabulary key, then label, then a text that already
    // carries the ScoLOMFR prefix and is kept whole. The first two get "LOMv1.0;" in front, so a
    // key and its label end up in the same group.
    QString value;
    if (!purpose.isNull() && classificationPurposeVocabulary.contains(purpose)) {
        value = QStringLiteral("LOMv1.0;") + purpose;
    } else {
        const QString key = vroLOMkeyOfLabel(classificationPurposeVocabulary, purpose);
        if (!key.isNull())
            value = QStringLiteral("LOMv1.0;") + key;
        else if (purpose.startsWith(QLatin1String("ScoLOMFRv1.0")))
            value = purpose;
        else
            return false;
    }
    // insertMulti keeps earlier entries with the same id, where insert would replace them. Qt
    // marks it as deprecated, hence the warning switched off around this one statement.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    classificationTable[value][vroLangStringToText(source)].insertMulti(id, vroLangStringToText(entry));
    QT_WARNING_POP
    return true;
}

VireloLOMClassificationTable VireloLOMV1::vroLOMgetClassificationTable() const
{
    return classificationTable;
}

void VireloLOMV1::vroLOMclearClassifications()
{
    classificationTable.clear();
}

// ---------------------------------------------------------------- indexed classifications

int VireloLOMV1::vroLOMgetClassificationPurposeCount() const
{
    return classificationPurposes.size();
}

QString VireloLOMV1::vroLOMgetClassificationPurpose(int index)
{
    return classificationPurposes[index];
}

// Searches by value and returns the number the purpose is stored under, or -1, the same value that
// vroLOMgetInvalidIndex gives.
int VireloLOMV1::vroLOMgetClassificationIndex(QString purpose) const
{
    for (auto it = classificationPurposes.constBegin(); it != classificationPurposes.constEnd(); ++it) {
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
    return classificationTaxonPathSources.size();
}

void VireloLOMV1::vroLOMinsertClassificationTaxonPathSource(int index, QString lang, QString text)
{
    QMap<QString, QStringList> source;
    vroLangStringSet(source, lang, text);
    // The index is clamped to 0 up to the current size, as a list can't be inserted into beyond
    // its end. With 2 sources, index 7 becomes 2 and appends, while -3 becomes 0 and moves both
    // existing sources up by one.
    if (index < 0)
        index = 0;
    if (index > classificationTaxonPathSources.size())
        index = classificationTaxonPathSources.size();
    classificationTaxonPathSources.insert(index, source);
}

QString VireloLOMV1::vroLOMgetClassificationTaxonPathSource(int index, QString lang) const
{
    if (index < 0 || index >= classificationTaxonPathSources.size())
        return QString();
    return vroLangStringFirst(classificationTaxonPathSources.at(index), lang);
}

QStringList VireloLOMV1::vroLOMgetClassificationTaxonPathSourceLanguages(int index) const
{
    if (index < 0 || index >= classificationTaxonPathSources.size())
        return QStringList();
    return classificationTaxonPathSources.at(index).keys();
}

void VireloLOMV1::vroLOMaddClassificationTaxonId(int classification, int taxon, QString id)
{
    classificationTaxonIds[classification][taxon].append(id);
}

int VireloLOMV1::vroLOMgetClassificationTaxonCount(int classification) const
{
    // value() yields an empty container for an unknown classification, so the count is 0 and
    // nothing is created by asking.
    return classificationTaxonIds.value(classification).size();
}

QString VireloLOMV1::vroLOMgetClassificationTaxonId(int classification, int taxon)
{
    if (classificationTaxonIds.isEmpty())
        return QString();
    return classificationTaxonIds[classification][taxon];
}

void VireloLOMV1::vroLOMsetClassificationTaxonEntry(int classification, int taxon, QString lang, QString text)
{
    vroLangStringSet(classificationTaxonEntries[classification][taxon], lang, text);
}

QString VireloLOMV1::vroLOMgetClassificationTaxonEntry(int classification, int taxon, QString lang)
{
    return vroLangStringFirst(classificationTaxonEntries[classification][taxon], lang);
}

QStringList VireloLOMV1::vroLOMgetClassificationTaxonEntryLanguages(int classification, int taxon)
{
    return classificationTaxonEntries[classification][taxon].keys();
}

// ---------------------------------------------------------------- emptying

bool VireloLOMV1::vroLOMclear()
{
    entityRegistry.clear();
    entityRegistryIndex.clear();

    generalIdentifierCatalog.clear();
    generalIdentifierEntry.clear();
    generalTitle.clear();
    generalLanguages.clear();
    generalDescription.clear();
    generalKeyword.clear();
    generalCoverage.clear();
    generalStructure.clear();
    generalAggregationLevel.clear();

    lifeCycleVersion.clear();
    lifeCycleStatus.clear();
    lifeCycleContributions.clear();
    // Cleared together with the lists it mirrors, since a leftover set could report cards that are
    // gone as duplicates.
    lifeCycleContributionIndex.clear();

    metaMetadataIdentifierCatalog.clear();
    metaMetadataIdentifierEntry.clear();
    metaMetadataContributeRole.clear();
    metaMetadataContributeEntity.clear();
    metaMetadataContributeDate.clear();
    metaMetadataSchema.clear();
    metaMetadataLanguage.clear();

    technicalFormats.clear();
    technicalSize = QString();
    technicalLocations.clear();
    technicalRequirementType.clear();
    technicalRequirementName.clear();
    technicalRequirementMinimumVersion.clear();
    technicalRequirementMaximumVersion.clear();
    technicalInstallationRemarks.clear();
    technicalOtherPlatformRequirements.clear();
    technicalDuration.clear();

    educationalInteractivityType.clear();
    educationalLearningResourceTypes.clear();
    educationalInteractivityLevel.clear();
    educationalSemanticDensity.clear();
    educationalIntendedEndUserRoles.clear();
    educationalContexts.clear();
    educationalTypicalAgeRange.clear();
    educationalDifficulty.clear();
    educationalDescription.clear();
    educationalLanguages.clear();

    rightsCost.clear();
    rightsCopyright.clear();
    rightsDescription.clear();

    relationKind.clear();
    relationResources.clear();
    relationDescription.clear();

    annotationDescription.clear();

    classificationPurposes.clear();
    classificationTaxonPathSources.clear();
    classificationTaxonIds.clear();
    classificationTaxonEntries.clear();
    classificationDescription.clear();
    classificationKeyword.clear();

    // A record reused for another package must not keep the earlier package's learning
    // time, annotation or classifications when the new document does not hold them.
    educationalTypicalLearningTime = QTime(0, 0, 0, 0);
    annotationEntity = vCard();
    annotationDate = QDate();
    classificationTable.clear();

    document.clear();
    // A QDomElement shares its node with the document, so these handles are reset too and no
    // longer refer to the old tree.
    rootElement = QDomElement();
    currentCategoryElement = QDomElement();
    return true;
}
