/*
 * Models a contact card as a list of named lines, each with its text values and typed parameters.
 * Lines and parameters are filled at construction and have no setters; their getters hand back
 * copies, so editing a returned list leaves the line unchanged.
 */
#ifndef VCARD_H
#define VCARD_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Stand-in contact card: only what the package object needs until the real card lands.
class vCardLineParam
{
public:
    enum Kind { TypeKind = 0, EncodingKind = 1, CharsetKind = 2, PlainKind = 3 };
    vCardLineParam() {}
    vCardLineParam(int kind, const QString &value) : m_kind(kind), m_value(value) {}
    int kind() const { return m_kind; }
    QString value() const { return m_value; }
    bool operator==(const vCardLineParam &o) const { return m_kind == o.m_kind && m_value == o.m_value; }

private:
    // A default-constructed parameter counts as PlainKind, not as the zero value TypeKind.
    int m_kind = PlainKind;
    QString m_value;
};

class vCardLine
{
public:
    vCardLine() {}
    // The value is stored whole as a single entry: "a;b" gives one value, not two.
    vCardLine(QString name, QString value, QList<vCardLineParam> params = QList<vCardLineParam>())
        : m_name(name), m_values(QStringList(value)), m_params(params) {}
    QString name() const { return m_name; }
    QStringList values() const { return m_values; }
    QList<vCardLineParam> params() const { return m_params; }

private:
    QString m_name;
    QStringList m_values;
    QList<vCardLineParam> m_params;
};

class vCard
{
public:
    vCard() {}
    virtual ~vCard() {}
    void addLine(vCardLine line);
    QString formattedName() const;
    static QList<vCard> fromByteArray(QByteArray data);
    QByteArray toByteArray(int version) const;
    bool operator==(const vCard &other) const;

private:
    QList<vCardLine> m_lines;
};

#endif // VCARD_H
