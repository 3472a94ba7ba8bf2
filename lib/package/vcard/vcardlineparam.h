#ifndef VCARDLINEPARAM_H
#define VCARDLINEPARAM_H

#include <QByteArray>
#include <QList>
#include <QString>

// One parameter of a vCard content line: a kind (TYPE, ENCODING, CHARSET or a bare
// word) and its value. A plain value type.
class vCardLineParam
{
public:
    enum Kind {
        TypeKind = 0,
        EncodingKind = 1,
        CharsetKind = 2,
        PlainKind = 3
    };

    // A plain parameter with an empty value.
    vCardLineParam();
    // A parameter with that value and kind, taken as they are.
    vCardLineParam(QString value, int kind);

    int kind() const;
    QString value() const;
    // True when the value is not empty.
    bool isValid() const;

    // Same kind and same value (case-sensitive).
    bool operator==(const vCardLineParam &other) const;
    bool operator!=(const vCardLineParam &other) const;

    // Text of this parameter in vCard 2.1 (0) or 3.0 (1), upper-cased; empty for any other version.
    QByteArray toByteArray(int version) const;
    // The parameters read from the parameter text of a line (the part between the name and ":").
    static QList<vCardLineParam> fromByteArray(QByteArray data);
    // Parameter text of a whole line for vCard 2.1 (0) or 3.0 (1); empty for any other version.
    static QByteArray listToByteArray(QList<vCardLineParam> params, int version);

private:
    int m_kind;
    QString m_value;
};

#endif // VCARDLINEPARAM_H
