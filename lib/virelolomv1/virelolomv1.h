/*
 * Declares the metadata record of a package as a QObject, with XML read from a byte array or a
 * file path and handed back as a byte array. Texts are kept in maps from a string to a list of
 * strings and contributors in a map from a string to a list of cards, so one key can hold several
 * values.
 */
#ifndef VIRELOLOMV1_H
#define VIRELOLOMV1_H

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include "vcard.h"

// Stand-in metadata record: only the operations the package object uses, until the real
// LOM record lands.
class VireloLOMV1 : public QObject
{
    Q_OBJECT
public:
    VireloLOMV1();
    ~VireloLOMV1() override;

    // Virtual, like adding a contribution and listing its dates: a subclass can replace these,
    // while the other operations stay fixed.
    virtual QByteArray vroLOMexportAsXML();
    bool vroLOMimportXML(QByteArray xml);
    bool vroLOMimportFromFile(QString path);

    virtual bool vroLOMaddLifeCycleContribution(QString role, vCard entity, QDate date);
    virtual QList<QDate> vroLOMgetLifeCycleContributionDates(QString role);
    QList<vCard> vroLOMgetLifeCycleContributionEntities(QString role, QDate date);

    QStringList vroLOMgetGeneralLanguages();
    void vroLOMsetGeneralTitle(QString lang, QString title);
    QString vroLOMgetGeneralTitle(QString lang);
    bool vroLOMaddGeneralDescription(QString lang, QString text);
    QStringList vroLOMgetGeneralDescription(QString lang);
    bool vroLOMaddGeneralKeyword(QString lang, QString keyword);
    QStringList vroLOMgetGeneralKeywords(QString lang);
    void vroLOMsetGeneralIdentifierEntry(QString entry);

    void vroLOMsetTechnicalSize(QString size);
    QString vroLOMgetTechnicalSize();
    void vroLOMaddTechnicalLocation(QString location);
    QStringList vroLOMgetTechnicalLocations();

private:
    QString roleKey(const QString &role) const;
    QStringList m_languages;
    // The title has the same list type as the other two, although its getter returns a single
    // string.
    QMap<QString, QStringList> m_title, m_description, m_keywords;
    QMap<QString, QList<vCard>> m_contribute;
    QString m_identifierEntry, m_size;
    QStringList m_locations;
};

#endif // VIRELOLOMV1_H
