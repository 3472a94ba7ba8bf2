#ifndef VIRELOLOMV1_H
#define VIRELOLOMV1_H

#include <QByteArray>
#include <QDate>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTime>

#include "vcard/vcard.h"
#include "vrolangstring.h"

// Purpose value -> serialised taxon path source -> taxon id (several entries per id,
// the newest first) -> serialised taxon entry.
typedef QHash<QString, QHash<QString, QHash<QString, QString>>> VireloLOMClassificationTable;

// One IEEE LOM 1.0 metadata record ("lom.xml" of a module) with its vocabularies and its
// XML form. The LOMFR and ScoLOMFR records derive from it and extend its virtual writers,
// readers and vocabulary operations. Used from the GUI thread only, never copied.
class VireloLOMV1 : public QObject
{
    Q_OBJECT

public:
    // An empty record: catalog "URI", prefix "lom:", every vocabulary filled.
    VireloLOMV1();
    ~VireloLOMV1() override;

    // ---- Virtual operations, in the order the profiles rely on ----

    // The whole record as a LOM XML document (UTF-8, indented by one space).
    virtual QByteArray vroLOMexportAsXML();
    // Files the card under a role of the role vocabulary (key or label) and date.
    virtual bool vroLOMaddLifeCycleContribution(QString role, vCard entity, QDate date);
    // Removes every card equal to entity under role and date (role and date taken as given).
    virtual bool vroLOMremoveLifeCycleContribution(QString role, vCard entity, QDate date);
    // The dates of the contributions of a role (label or key), in ascending order.
    virtual QList<QDate> vroLOMgetLifeCycleContributionDates(QString role);
    // Adds a learning resource type (label or key); true when accepted.
    virtual bool vroLOMaddEducationalLearningResourceType(QString value);
    // The learning resource types, "<source>;<value>", in the order added.
    virtual QStringList vroLOMgetEducationalLearningResourceTypes();
    // Adds an educational context (label or key); true when accepted.
    virtual bool vroLOMaddEducationalContext(QString value);
    // Sets the relation kind (key only); true when accepted.
    virtual bool vroLOMsetRelationKind(QString value);
    // Stores a taxon under a purpose (LOM key, LOM label or a ScoLOMFR value).
    virtual bool vroLOMaddClassificationTaxon(QString purpose, QMap<QString, QStringList> source,
                                              QString id, QMap<QString, QStringList> entry);
    // Clears the document and writes the declaration and the root element.
    virtual QByteArray vroLOMwriteHeader();
    virtual QByteArray vroLOMwriteGeneral();
    virtual QByteArray vroLOMwriteLifeCycle();
    virtual QByteArray vroLOMwriteMetaMetadata();
    virtual QByteArray vroLOMwriteTechnical();
    virtual QByteArray vroLOMwriteEducational();
    virtual QByteArray vroLOMwriteRights();
    virtual QByteArray vroLOMwriteRelation();
    virtual QByteArray vroLOMwriteAnnotation();
    virtual QByteArray vroLOMwriteClassification();
    virtual bool vroLOMreadGeneral(QDomElement element);
    virtual bool vroLOMreadLifeCycle(QDomNode node);
    virtual bool vroLOMreadMetaMetadata(QDomNode node);
    virtual bool vroLOMreadTechnical(QDomNode node);
    virtual bool vroLOMreadEducational(QDomNode node);
    virtual bool vroLOMreadRights(QDomNode node);
    virtual bool vroLOMreadRelation(QDomNode node);
    virtual bool vroLOMreadAnnotation(QDomNode node);
    virtual bool vroLOMreadClassification(QDomNode node, int index);

    // ---- Import ----

    // Empties the record, then reads the LOM document; false when the bytes are not
    // acceptable XML (the record then stays empty and usable): more than 16 MiB, nested
    // deeper than 256, or with an element carrying more attributes than the package setting
    // "VireloFileV1/attributsMaximauxParElement" allows (64).
    bool vroLOMimportXML(QByteArray data);
    // Imports the file's bytes; true, with the record unchanged, when it cannot be read.
    bool vroLOMimportFromFile(QString path);
    // Empties every element before an import; vocabularies and prefix stay. Always true.
    virtual bool vroLOMclear();

    // ---- Plain texts ----

    void vroLOMsetGeneralIdentifierCatalog(QString text);
    QString vroLOMgetGeneralIdentifierCatalog() const;
    void vroLOMsetGeneralIdentifierEntry(QString text);
    QString vroLOMgetGeneralIdentifierEntry() const;
    void vroLOMsetMetaMetadataIdentifierCatalog(QString text);
    QString vroLOMgetMetaMetadataIdentifierCatalog() const;
    void vroLOMsetMetaMetadataIdentifierEntry(QString text);
    QString vroLOMgetMetaMetadataIdentifierEntry() const;
    void vroLOMsetMetaMetadataContributeRole(QString text);
    QString vroLOMgetMetaMetadataContributeRole() const;
    void vroLOMsetMetaMetadataContributeEntity(QString text);
    QString vroLOMgetMetaMetadataContributeEntity() const;
    void vroLOMsetMetaMetadataContributeDate(QString text);
    QString vroLOMgetMetaMetadataContributeDate() const;
    void vroLOMsetMetaMetadataSchema(QString text);
    QString vroLOMgetMetaMetadataSchema() const;
    void vroLOMsetMetaMetadataLanguage(QString text);
    QString vroLOMgetMetaMetadataLanguage() const;
    void vroLOMsetTechnicalSize(QString text);
    QString vroLOMgetTechnicalSize() const;
    void vroLOMsetTechnicalRequirementType(QString text);
    QString vroLOMgetTechnicalRequirementType() const;
    void vroLOMsetTechnicalRequirementName(QString text);
    QString vroLOMgetTechnicalRequirementName() const;
    void vroLOMsetTechnicalRequirementMinimumVersion(QString text);
    QString vroLOMgetTechnicalRequirementMinimumVersion() const;
    void vroLOMsetTechnicalRequirementMaximumVersion(QString text);
    QString vroLOMgetTechnicalRequirementMaximumVersion() const;
    void vroLOMsetEducationalInteractivityType(QString text);
    QString vroLOMgetEducationalInteractivityType() const;
    void vroLOMsetEducationalInteractivityLevel(QString text);
    QString vroLOMgetEducationalInteractivityLevel() const;
    void vroLOMsetEducationalSemanticDensity(QString text);
    QString vroLOMgetEducationalSemanticDensity() const;
    void vroLOMsetAnnotationDate(QDate date);
    QDate vroLOMgetAnnotationDate() const;

    // Stores any duration text except "PT0H0M0S".
    void vroLOMsetTechnicalDuration(QString text);
    QString vroLOMgetTechnicalDuration() const;
    // minutes / 60 hours and minutes % 60 minutes; the null time outside 0..1439.
    void vroLOMsetEducationalTypicalLearningTime(int minutes);
    QTime vroLOMgetEducationalTypicalLearningTime() const;

    // ---- Vocabulary values ("LOMv1.0;<key>") ----

    bool vroLOMsetGeneralStructure(QString key);
    QString vroLOMgetGeneralStructure() const;
    bool vroLOMsetGeneralAggregationLevel(QString key);
    QString vroLOMgetGeneralAggregationLevel() const;
    bool vroLOMsetLifeCycleStatus(QString key);
    QString vroLOMgetLifeCycleStatus() const;
    QString vroLOMgetRelationKind() const;
    bool vroLOMsetEducationalDifficulty(QString value);
    QString vroLOMgetEducationalDifficulty() const;
    bool vroLOMsetRightsCost(QString value);
    QString vroLOMgetRightsCost() const;
    bool vroLOMsetRightsCopyrightAndOtherRestrictions(QString value);
    QString vroLOMgetRightsCopyrightAndOtherRestrictions() const;
    bool vroLOMaddEducationalIntendedEndUserRole(QString key);
    QStringList vroLOMgetEducationalIntendedEndUserRoles() const;
    QStringList vroLOMgetEducationalContexts() const;
    void vroLOMclearEducationalContexts();

    // ---- Lists ----

    void vroLOMsetGeneralLanguages(QStringList languages);
    void vroLOMsetGeneralLanguage(QString lang);
    void vroLOMaddGeneralLanguage(QString lang);
    // Stores "fre" first when the list is empty.
    QStringList vroLOMgetGeneralLanguages();
    void vroLOMaddEducationalLanguage(QString lang);
    QStringList vroLOMgetEducationalLanguages() const;
    bool vroLOMaddTechnicalFormat(QString format);
    QStringList vroLOMgetTechnicalFormats() const;
    void vroLOMclearTechnicalFormats();
    void vroLOMaddTechnicalLocation(QString location);
    bool vroLOMremoveTechnicalLocation(QString location);
    // The identifier entry first (unless stored), then the stored locations.
    QStringList vroLOMgetTechnicalLocations() const;
    void vroLOMaddRelationResource(QString catalog, QString entry);
    void vroLOMremoveRelationResource(QString catalog, QString entry);
    QStringList vroLOMgetRelationResources() const;

    // ---- Langstrings ----

    void vroLOMsetGeneralTitle(QString lang, QString title);
    QString vroLOMgetGeneralTitle(QString lang) const;
    QStringList vroLOMgetGeneralTitleLanguages() const;
    bool vroLOMsetGeneralDescription(QString lang, QString text);
    bool vroLOMaddGeneralDescription(QString lang, QString text);
    QStringList vroLOMgetGeneralDescription(QString lang) const;
    QStringList vroLOMgetGeneralDescriptionLanguages() const;
    void vroLOMclearGeneralDescriptions();
    bool vroLOMsetGeneralKeyword(QString lang, QString keyword);
    bool vroLOMaddGeneralKeyword(QString lang, QString keyword);
    QStringList vroLOMgetGeneralKeywords(QString lang) const;
    QStringList vroLOMgetGeneralKeywordLanguages() const;
    void vroLOMclearGeneralKeywords();
    bool vroLOMsetGeneralCoverage(QString lang, QString text);
    bool vroLOMaddGeneralCoverage(QString lang, QString text);
    QString vroLOMgetGeneralCoverage(QString lang) const;
    QStringList vroLOMgetGeneralCoverageLanguages() const;
    bool vroLOMsetLifeCycleVersion(QString lang, QString text);
    QString vroLOMgetLifeCycleVersion(QString lang) const;
    QStringList vroLOMgetLifeCycleVersionLanguages() const;
    void vroLOMsetTechnicalInstallationRemarks(QString lang, QString text);
    QString vroLOMgetTechnicalInstallationRemarks(QString lang) const;
    QStringList vroLOMgetTechnicalInstallationRemarksLanguages() const;
    void vroLOMsetTechnicalOtherPlatformRequirements(QString lang, QString text);
    QString vroLOMgetTechnicalOtherPlatformRequirements(QString lang) const;
    QStringList vroLOMgetTechnicalOtherPlatformRequirementsLanguages() const;
    bool vroLOMaddEducationalTypicalAgeRange(QString lang, QString text);
    QStringList vroLOMgetEducationalTypicalAgeRange(QString lang) const;
    QStringList vroLOMgetEducationalTypicalAgeRangeLanguages() const;
    void vroLOMclearEducationalTypicalAgeRange();
    bool vroLOMaddEducationalDescription(QString lang, QString text);
    QStringList vroLOMgetEducationalDescription(QString lang) const;
    QStringList vroLOMgetEducationalDescriptionLanguages() const;
    void vroLOMclearEducationalDescription();
    void vroLOMsetRightsDescription(QString lang, QString text);
    QString vroLOMgetRightsDescription(QString lang) const;
    QStringList vroLOMgetRightsDescriptionLanguages() const;
    void vroLOMaddRelationDescription(QString lang, QString text);
    QString vroLOMgetRelationDescription(QString lang) const;
    QStringList vroLOMgetRelationDescriptionLanguages() const;
    void vroLOMsetAnnotationDescription(QString lang, QString text);
    QString vroLOMgetAnnotationDescription(QString lang) const;
    QStringList vroLOMgetAnnotationDescriptionLanguages() const;
    void vroLOMsetClassificationDescription(QString lang, QString text);
    QString vroLOMgetClassificationDescription(QString lang) const;
    QStringList vroLOMgetClassificationDescriptionLanguages() const;
    bool vroLOMsetClassificationKeyword(QString lang, QString keyword);
    QString vroLOMgetClassificationKeyword(QString lang) const;
    QStringList vroLOMgetClassificationKeywordLanguages() const;

    // The same pairs in a hash.
    static QHash<QString, QStringList> vroLOMlangStringToHash(QMap<QString, QStringList> langString);
    // Same codes in the same order with the same lists.
    static bool vroLOMlangStringsEqual(QMap<QString, QStringList> a, QMap<QString, QStringList> b);

    // ---- Copies of the vocabularies (key -> label) ----

    QMap<QString, QString> vroLOMgetLanguageVocabulary() const;
    // The language list's labels in the program's own language (French), untranslated.
    static QMap<QString, QString> vroLOMgetLanguageSourceLabels();
    QMap<QString, QString> vroLOMgetStructureVocabulary() const;
    QMap<QString, QString> vroLOMgetAggregationLevelVocabulary() const;
    QMap<QString, QString> vroLOMgetStatusVocabulary() const;
    QMap<QString, QString> vroLOMgetContributeRoleVocabulary() const;
    QMap<QString, QString> vroLOMgetLearningResourceTypeVocabulary() const;
    QMap<QString, QString> vroLOMgetIntendedEndUserRoleVocabulary() const;
    QMap<QString, QString> vroLOMgetContextVocabulary() const;
    QMap<QString, QString> vroLOMgetDifficultyVocabulary() const;
    QMap<QString, QString> vroLOMgetCostVocabulary() const;
    QMap<QString, QString> vroLOMgetCopyrightVocabulary() const;
    QMap<QString, QString> vroLOMgetRelationKindVocabulary() const;
    QMap<QString, QString> vroLOMgetClassificationPurposeVocabulary() const;

    // ---- Contributions and entities ----

    // Stores the card under "<role>:<yyyy-MM-dd>" (today for an invalid date), role unchecked.
    bool vroLOMstoreLifeCycleContribution(QString role, vCard entity, QDate date);
    // Adds the card to the entities known to the record, once.
    void vroLOMregisterEntity(const vCard &entity);
    // The latest date of a role given by its label; today when there is none.
    QDate vroLOMgetLifeCycleLastContributionDate(QString roleLabel);
    // The roles of the stored contributions, each once, in key order.
    QStringList vroLOMgetLifeCycleContributionRoles() const;
    // The cards of a role at a date; the placeholder card alone when there are none.
    QList<vCard> vroLOMgetLifeCycleContributionEntities(QString role, QDate date) const;
    // The placeholder card, then every card ever given to the record.
    QList<vCard> vroLOMgetAllContributorEntities() const;
    // The first known card with that formatted name; an empty card when none.
    vCard vroLOMgetContributorEntityByName(QString formattedName) const;
    void vroLOMsetAnnotationEntity(vCard entity);
    vCard vroLOMgetAnnotationEntity() const;

    // ---- Classifications ----

    VireloLOMClassificationTable vroLOMgetClassificationTable() const;
    void vroLOMclearClassifications();

    int vroLOMgetClassificationPurposeCount() const;
    QString vroLOMgetClassificationPurpose(int index);
    int vroLOMgetClassificationIndex(QString purpose) const;
    int vroLOMgetInvalidIndex() const;
    int vroLOMgetClassificationTaxonPathCount() const;
    void vroLOMinsertClassificationTaxonPathSource(int index, QString lang, QString text);
    QString vroLOMgetClassificationTaxonPathSource(int index, QString lang) const;
    QStringList vroLOMgetClassificationTaxonPathSourceLanguages(int index) const;
    void vroLOMaddClassificationTaxonId(int classification, int taxon, QString id);
    int vroLOMgetClassificationTaxonCount(int classification) const;
    QString vroLOMgetClassificationTaxonId(int classification, int taxon);
    void vroLOMsetClassificationTaxonEntry(int classification, int taxon, QString lang, QString text);
    QString vroLOMgetClassificationTaxonEntry(int classification, int taxon, QString lang);
    QStringList vroLOMgetClassificationTaxonEntryLanguages(int classification, int taxon);

protected:
    // Language argument given as a code, else as a label; empty when neither.
    QString vroLOMlanguageCodeFirst(const QString &lang) const;
    // A label replaced by its first key; any other text unchanged.
    QString vroLOMlanguageLabelFirst(const QString &lang) const;
    // The first key of the vocabulary carrying that label; a null text when none.
    static QString vroLOMkeyOfLabel(const QMap<QString, QString> &vocabulary, const QString &label);
    // Inserts each key with its label, the key translated in the context "QObject".
    template <size_t N>
    static void vroLOMfillVocabulary(QMap<QString, QString> &vocabulary, const char *const (&keys)[N])
    {
        for (const char *key : keys)
            vocabulary.insert(QString::fromUtf8(key), QObject::tr(key));
    }
    // The dates of the contributions stored under that role key, in key order.
    QList<QDate> vroLOMlifeCycleContributionDatesOf(const QString &key) const;
    // The placeholder contributor "Non renseigné".
    vCard vroLOMplaceholderEntity() const;
    // Creates "<prefix><name>", with a text child when text is not null.
    QDomElement vroLOMcreateElement(const QString &name, const QString &text = QString());
    // "<prefix><name>" holding "<prefix>source" and "<prefix>value"; a null text is written empty.
    QDomElement vroLOMcreateSourceValueElement(const QString &prefix, const QString &name,
                                               const QString &source, const QString &value);
    // The same, the entry cut at its first ";" into source and value (the whole entry is the source
    // when it holds none).
    QDomElement vroLOMcreateEntryElement(const QString &prefix, const QString &name, const QString &entry);
    // "<name>" with "source" (before the first ";") and "value" (the rest).
    QDomElement vroLOMcreateVocabularyElement(const QString &name, const QString &stored);
    // "<name>" with "source" LOMv1.0 and "value" the text whole.
    QDomElement vroLOMcreateFixedSourceElement(const QString &name, const QString &value);
    // "<name>" with one "string" per (language, text) pair given.
    QDomElement vroLOMcreateLangStringElement(const QString &name,
                                              const QList<QPair<QString, QString>> &strings);
    // The text of the first child element "<prefix>value"; null when there is none.
    QString vroLOMvalueOf(const QDomNode &node) const;
    // (language, text) of every element child, up to the first child that is not an element.
    QList<QPair<QString, QString>> vroLOMstringWalk(const QDomNode &node) const;
    // (language, text) of the first "<prefix>string" child; empty/null when none.
    QPair<QString, QString> vroLOMfirstString(const QDomNode &node) const;
    // The current serialised document.
    QByteArray vroLOMserialised() const;

    // Vocabularies.
    QMap<QString, QString> m_languageVocabulary;
    QMap<QString, QString> m_structureVocabulary;
    QMap<QString, QString> m_aggregationLevelVocabulary;
    QMap<QString, QString> m_statusVocabulary;
    QMap<QString, QString> m_contributeRoleVocabulary;
    QMap<QString, QString> m_interactivityTypeVocabulary;
    QMap<QString, QString> m_learningResourceTypeVocabulary;
    QMap<QString, QString> m_intendedEndUserRoleVocabulary;
    QMap<QString, QString> m_contextVocabulary;
    QMap<QString, QString> m_difficultyVocabulary;
    QMap<QString, QString> m_costVocabulary;
    QMap<QString, QString> m_copyrightVocabulary;
    QMap<QString, QString> m_relationKindVocabulary;
    QMap<QString, QString> m_classificationPurposeVocabulary;

    QList<vCard> m_entityRegistry;
    // The same cards as m_entityRegistry and m_lifeCycleContributions, hashed, so that a record
    // of many contributions is not compared card by card; kept by the functions that add
    // and remove, checked against the lists' sizes before use.
    QSet<vCard> m_entityRegistryIndex;
    QHash<QString, QSet<vCard>> m_lifeCycleContributionIndex;

    // 1 general
    QString m_generalIdentifierCatalog;
    QString m_generalIdentifierEntry;
    QMap<QString, QStringList> m_generalTitle;
    QStringList m_generalLanguages;
    QMap<QString, QStringList> m_generalDescription;
    QMap<QString, QStringList> m_generalKeyword;
    QMap<QString, QStringList> m_generalCoverage;
    QString m_generalStructure;
    QString m_generalAggregationLevel;
    // 2 lifeCycle
    QMap<QString, QStringList> m_lifeCycleVersion;
    QString m_lifeCycleStatus;
    QMap<QString, QList<vCard>> m_lifeCycleContributions;
    // 3 metaMetadata
    QString m_metaMetadataIdentifierCatalog;
    QString m_metaMetadataIdentifierEntry;
    QString m_metaMetadataContributeRole;
    QString m_metaMetadataContributeEntity;
    QString m_metaMetadataContributeDate;
    QString m_metaMetadataSchema;
    QString m_metaMetadataLanguage;
    // 4 technical
    QStringList m_technicalFormats;
    QString m_technicalSize; // null while never set
    QStringList m_technicalLocations;
    QString m_technicalRequirementType;
    QString m_technicalRequirementName;
    QString m_technicalRequirementMinimumVersion;
    QString m_technicalRequirementMaximumVersion;
    QMap<QString, QStringList> m_technicalInstallationRemarks;
    QMap<QString, QStringList> m_technicalOtherPlatformRequirements;
    QString m_technicalDuration;
    // 5 educational
    QString m_educationalInteractivityType;
    QStringList m_educationalLearningResourceTypes;
    QString m_educationalInteractivityLevel;
    QString m_educationalSemanticDensity;
    QStringList m_educationalIntendedEndUserRoles;
    QStringList m_educationalContexts;
    QMap<QString, QStringList> m_educationalTypicalAgeRange;
    QString m_educationalDifficulty;
    QTime m_educationalTypicalLearningTime;
    QMap<QString, QStringList> m_educationalDescription;
    QStringList m_educationalLanguages;
    // 6 rights
    QString m_rightsCost;
    QString m_rightsCopyright;
    QMap<QString, QStringList> m_rightsDescription;
    // 7 relation
    QString m_relationKind;
    QStringList m_relationResources;
    QMap<QString, QStringList> m_relationDescription;
    // 8 annotation
    vCard m_annotationEntity;
    QDate m_annotationDate;
    QMap<QString, QStringList> m_annotationDescription;
    // 9 classification
    QHash<int, QString> m_classificationPurposes;
    QList<QMap<QString, QStringList>> m_classificationTaxonPathSources;
    QHash<int, QHash<int, QString>> m_classificationTaxonIds;
    QHash<int, QHash<int, QMap<QString, QStringList>>> m_classificationTaxonEntries;
    VireloLOMClassificationTable m_classificationTable;
    QMap<QString, QStringList> m_classificationDescription;
    QMap<QString, QStringList> m_classificationKeyword;
    // XML form
    QDomDocument m_document;
    QDomElement m_rootElement;
    QDomElement m_currentCategoryElement;
    QString m_elementPrefix;
};

#endif // VIRELOLOMV1_H
