#ifndef VCARDLINE_H
#define VCARDLINE_H

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "vcardlineparam.h"

// One content line of a vCard: a property name (case and group prefix kept), its value
// components and its parameters. A plain value type.
class vCardLine
{
public:
    // Empty name, no values, no parameters.
    vCardLine();
    // A line with exactly these fields.
    vCardLine(QString name, QStringList values, QList<vCardLineParam> params);
    // Values are the text split at every ";" (empty pieces kept).
    vCardLine(QString name, QString value, QList<vCardLineParam> params);
    // Values split at ";"; parameters read from the parameter text.
    vCardLine(QString name, QString valueText, QString paramText);
    // Values as passed; parameters read from the parameter text.
    vCardLine(QString name, QStringList values, QString paramText);

    QString name() const;
    QStringList values() const;
    QList<vCardLineParam> params() const;
    // The values joined with ";".
    QString valueText() const;
    // A name, at least one value and only valid parameters.
    bool isValid() const;

    // Same name and same values; parameters are not compared.
    bool operator==(const vCardLine &other) const;
    bool operator!=(const vCardLine &other) const;

    // The content line's text for vCard 2.1 (0) or 3.0 (1); empty for any other version.
    QByteArray toByteArray(int version) const;
    // The content lines read from the text, in order, without replacement between them.
    static QList<vCardLine> fromByteArray(QByteArray data);

    // N: family name, given name, additional names, prefixes, suffixes.
    static vCardLine makeN(QString givenName, QString familyName, QString additionalNames,
                           QString prefixes, QString suffixes,
                           QList<vCardLineParam> params = QList<vCardLineParam>());
    // ORG: organisation then each unit.
    static vCardLine makeOrg(QString organisation, QStringList units,
                             QList<vCardLineParam> params = QList<vCardLineParam>());
    // ADR: post office box, extended address, street, locality, region, postal code, country.
    static vCardLine makeAdr(QString street, QString locality, QString region, QString postalCode,
                             QString country, QString postOfficeBox, QString extendedAddress,
                             QList<vCardLineParam> params = QList<vCardLineParam>());
    // GEO: latitude and longitude, six significant digits.
    static vCardLine makeGeo(double latitude, double longitude,
                             QList<vCardLineParam> params = QList<vCardLineParam>());
    // BDAY: "yyyy-MM-dd".
    static vCardLine makeBday(QDate date, QList<vCardLineParam> params = QList<vCardLineParam>());
    // BDAY: "yyyy-MM-ddThh:mm:ssZ", written as the date-time holds it.
    static vCardLine makeBday(QDateTime dateTime,
                              QList<vCardLineParam> params = QList<vCardLineParam>());

private:
    friend class vCard;
    // The content lines of the text; with escapedValues, values are read the vCard 3.0 way
    // (backslash escapes, "\;" inside a component).
    static QList<vCardLine> readLines(const QString &text, bool escapedValues);

    QString m_name;
    QStringList m_values;
    QList<vCardLineParam> m_params;
};

#endif // VCARDLINE_H
