#ifndef VIRELOSCOLOMFRV1_H
#define VIRELOSCOLOMFRV1_H

#include "virelolomfrv1/virelolomfrv1.h"

// The metadata record of every module ("lom.xml"): the LOMFR record extended by the
// ScoLOMFR profile — general resource types, places, educational methods and tools of its
// own, ScoLOMFR learning resource types, activities, relation kinds and classification
// purposes, the role "diffuseur/distributeur", and its elements ("scolomfr:").
class VireloSCOLOMFrV1 : public VireloLOMFrV1
{
public:
    // An empty record without parent, every vocabulary filled.
    VireloSCOLOMFrV1();
    ~VireloSCOLOMFrV1() override;

    // ---- Overrides, in the order of the record's virtual operations ----

    // The whole record as "lom.xml", whatever it holds.
    QByteArray vroLOMexportAsXML() override;
    // A ScoLOMFR key adds "ScoLOMFRv1.0;<key>"; any other value goes to the LOMFR record.
    bool vroLOMaddEducationalLearningResourceType(QString value) override;
    // A ScoLOMFR key becomes the relation kind; any other value goes to the LOMFR record.
    bool vroLOMsetRelationKind(QString value) override;
    // A ScoLOMFR purpose key is filed as "ScoLOMFRv1.0;<key>".
    bool vroLOMaddClassificationTaxon(QString purpose, QMap<QString, QStringList> source, QString id,
                                      QMap<QString, QStringList> entry) override;
    // Declaration and the root "lomfr:lom" declaring the lom, lomfr, scolomfr and xsi prefixes.
    QByteArray vroLOMwriteHeader() override;
    // The LOMFR general category, then the general resource types.
    QByteArray vroLOMwriteGeneral() override;
    // The LOMFR educational category, then the places, methods and tools.
    QByteArray vroLOMwriteEducational() override;
    bool vroLOMreadGeneral(QDomElement element) override;
    bool vroLOMreadEducational(QDomNode node) override;
    // Also empties the four lists of the profile.
    bool vroLOMclear() override;
    // A ScoLOMFR key adds "ScoLOMFRv1.0;<key>"; any other value goes to the LOMFR record.
    bool vroLOMFraddEducationalActivity(QString value) override;

    // ---- Operations of the profile ----

    // Each accepts a non-empty key (or its label) of its vocabulary and adds
    // "ScoLOMFRv1.0;<key>" once; true when accepted.
    bool vroSCOLOMFraddGeneralResourceType(QString value);
    bool vroSCOLOMFraddEducationalPlace(QString value);
    bool vroSCOLOMFraddEducationalMethod(QString value);
    bool vroSCOLOMFraddEducationalTool(QString value);
    QStringList vroSCOLOMFrgetGeneralResourceTypes() const;
    QStringList vroSCOLOMFrgetEducationalPlaces() const;
    QStringList vroSCOLOMFrgetEducationalMethods() const;
    QStringList vroSCOLOMFrgetEducationalTools() const;
    void vroSCOLOMFrclearGeneralResourceTypes();
    void vroSCOLOMFrclearEducationalPlaces();
    void vroSCOLOMFrclearEducationalMethods();
    void vroSCOLOMFrclearEducationalTools();
    // Empties the learning resource types of every source.
    void vroLOMclearEducationalLearningResourceTypes();

    QMap<QString, QString> vroSCOLOMFrgetGeneralResourceTypeVocabulary() const;
    QMap<QString, QString> vroSCOLOMFrgetLearningResourceTypeVocabulary() const;
    QMap<QString, QString> vroSCOLOMFrgetPlaceVocabulary() const;
    QMap<QString, QString> vroSCOLOMFrgetEducationalMethodVocabulary() const;
    QMap<QString, QString> vroSCOLOMFrgetToolVocabulary() const;
    QMap<QString, QString> vroSCOLOMFrgetActivityVocabulary() const;
    QMap<QString, QString> vroSCOLOMFrgetRelationVocabulary() const;
    QMap<QString, QString> vroSCOLOMFrgetClassificationPurposeVocabulary() const;

    // The ScoLOMFR namespace the root declares.
    static QString vroSCOLOMFrNamespace();

private:
    bool addToList(QStringList &list, const QMap<QString, QString> &vocabulary, const QString &value);

    QStringList m_scolomfrGeneralResourceTypes;
    QMap<QString, QString> m_scolomfrGeneralResourceTypeVocabulary;
    QMap<QString, QString> m_scolomfrLearningResourceTypeVocabulary;
    QStringList m_scolomfrPlaces;
    QMap<QString, QString> m_scolomfrPlaceVocabulary;
    QStringList m_scolomfrMethods;
    QMap<QString, QString> m_scolomfrMethodVocabulary;
    QStringList m_scolomfrTools;
    QMap<QString, QString> m_scolomfrToolVocabulary;
    QMap<QString, QString> m_scolomfrActivityVocabulary;
    QMap<QString, QString> m_scolomfrRelationVocabulary;
    QMap<QString, QString> m_scolomfrClassificationPurposeVocabulary;
    QString m_scolomfrElementPrefix;
};

#endif // VIRELOSCOLOMFRV1_H
