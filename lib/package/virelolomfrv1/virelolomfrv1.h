#ifndef VIRELOLOMFRV1_H
#define VIRELOLOMFRV1_H

#include "virelolomv1/virelolomv1.h"

// The metadata record of the LOMFR profile: the LOM record with document types, activities
// and a credit of its own, LOMFR values for roles, learning resource types, contexts and
// relation kinds, and its elements ("lomfr:") in the general and educational categories.
class VireloLOMFrV1 : public VireloLOMV1
{
public:
    VireloLOMFrV1();
    ~VireloLOMFrV1() override;

    // ---- Overrides, in the order of the record's virtual operations ----

    // The whole record; empty when the general identifier lacks its catalog or entry.
    QByteArray vroLOMexportAsXML() override;
    // A LOMFR role ("contributeur") is filed here; any other goes to the LOM record.
    bool vroLOMaddLifeCycleContribution(QString role, vCard entity, QDate date) override;
    QList<QDate> vroLOMgetLifeCycleContributionDates(QString role) override;
    // A LOMFR key adds "LOMFRv1.0;<key>"; any other value goes to the LOM record.
    bool vroLOMaddEducationalLearningResourceType(QString value) override;
    // A LOMFR key or label adds "LOMFRv1.0;<key>"; any other value goes to the LOM record.
    bool vroLOMaddEducationalContext(QString value) override;
    // A LOMFR key becomes the relation kind; any other value goes to the LOM record.
    bool vroLOMsetRelationKind(QString value) override;
    // Declaration and the root "lomfr:lom" with its namespace declarations.
    QByteArray vroLOMwriteHeader() override;
    // The LOM general category, then the document types.
    QByteArray vroLOMwriteGeneral() override;
    // The LOM educational category, then the activities and the credit.
    QByteArray vroLOMwriteEducational() override;
    bool vroLOMreadGeneral(QDomElement element) override;
    bool vroLOMreadEducational(QDomNode node) override;
    // Also empties the document types, activities and credit.
    bool vroLOMclear() override;

    // A key of the activity vocabulary adds "LOMFRv1.0;<key>"; true for a key.
    virtual bool vroLOMFraddEducationalActivity(QString value);

    // ---- Operations of the profile ----

    // A key of the document type vocabulary adds "LOMFRv1.0;<key>"; true for a key.
    bool vroLOMFraddGeneralDocumentType(QString value);
    QStringList vroLOMFrgetGeneralDocumentTypes() const;
    QStringList vroLOMFrgetEducationalActivities() const;
    void vroLOMFrclearEducationalActivities();
    // Adds a credit text under a language code or label of the language vocabulary.
    bool vroLOMFraddEducationalCredit(QString lang, QString text);
    QStringList vroLOMFrgetEducationalCredit(QString lang) const;
    QStringList vroLOMFrgetEducationalCreditLanguages() const;
    void vroLOMFrclearEducationalCredit();
    // Empties the contribution store, every role and date.
    void vroLOMclearLifeCycleContributions();

    QMap<QString, QString> vroLOMFrgetDocumentTypeVocabulary() const;
    QMap<QString, QString> vroLOMFrgetContributeRoleVocabulary() const;
    QMap<QString, QString> vroLOMFrgetActivityVocabulary() const;
    QMap<QString, QString> vroLOMFrgetLearningResourceTypeVocabulary() const;
    QMap<QString, QString> vroLOMFrgetContextVocabulary() const;
    QMap<QString, QString> vroLOMFrgetRelationVocabulary() const;
    QMap<QString, QString> vroLOMFrgetExtraVocabulary() const;

protected:
    // After the LOM writer's educational category: its element when it wrote one (the current
    // category then differs from before), else a new one, so that extensions have somewhere to go.
    void vroLOMFrkeepEducational(const QDomElement &before);
    // The texts of the "<prefix>value" of the children "<prefix><name>" that hold one.
    QStringList vroLOMFrentryValues(const QDomElement &parent, const QString &prefix, const QString &name) const;
    // The namespaces the root declares.
    static QString vroLOMFrLomNamespace();
    static QString vroLOMFrNamespace();
    static QString vroLOMFrXsiNamespace();
    static QString vroLOMFrSchemaLocation();

    QStringList m_lomfrDocumentTypes;
    QMap<QString, QString> m_lomfrDocumentTypeVocabulary;
    QMap<QString, QString> m_lomfrContributeRoleVocabulary;
    QStringList m_lomfrActivities;
    QMap<QString, QString> m_lomfrActivityVocabulary;
    QMap<QString, QStringList> m_lomfrEducationalCredit;
    QMap<QString, QString> m_lomfrLearningResourceTypeVocabulary;
    QMap<QString, QString> m_lomfrContextVocabulary;
    QMap<QString, QString> m_lomfrRelationVocabulary;
    QMap<QString, QString> m_lomfrExtraVocabulary;
    QString m_lomfrElementPrefix;
};

#endif // VIRELOLOMFRV1_H
