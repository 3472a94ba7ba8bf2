/*
 * Converts vCard line parameters between text and kind/value pairs. Reading splits the parameter
 * text at each semicolon, picks a kind from the prefix of each piece and turns a comma-separated
 * TYPE list into several parameters. Writing goes the other way: toByteArray renders a single
 * parameter, and listToByteArray builds a whole line's text from such pieces, gathering the types
 * back into one list for version 1. Written text is upper-cased, whatever case was read.
 */
#include "vcardlineparam.h"

#include <QStringList>

namespace {

// UTF-8 text up to the first NUL byte.
QString decodeUpToNul(const QByteArray &data)
{
    const int nul = data.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? data : data.left(nul));
}

} // namespace

vCardLineParam::vCardLineParam()
    : m_kind(PlainKind)
{
}

vCardLineParam::vCardLineParam(QString value, int kind)
    : m_kind(kind)
    , m_value(value)
{
}

int vCardLineParam::kind() const
{
    return m_kind;
}

QString vCardLineParam::value() const
{
    return m_value;
}

bool vCardLineParam::isValid() const
{
    return !m_value.isEmpty();
}

bool vCardLineParam::operator==(const vCardLineParam &other) const
{
    return m_kind == other.m_kind && m_value == other.m_value;
}

bool vCardLineParam::operator!=(const vCardLineParam &other) const
{
    return !(*this == other);
}

QByteArray vCardLineParam::toByteArray(int version) const
{
    QString text;
    if (version == 0) {
        if (m_kind == EncodingKind)
            text = QStringLiteral("%1=%2").arg(QStringLiteral("ENCODING"), m_value);
        else if (m_kind == CharsetKind)
            text = QStringLiteral("%1=%2").arg(QStringLiteral("CHARSET"), m_value);
        else
            text = m_value;
    } else if (version == 1) {
        if (m_kind == EncodingKind)
            text = QStringLiteral("%1=%2").arg(QStringLiteral("ENCODING"), m_value);
        else if (m_kind == TypeKind)
            text = QStringLiteral("%1=%2").arg(QStringLiteral("TYPE"), m_value);
        else if (m_kind == CharsetKind)
            text = QStringLiteral("%1=%2").arg(QStringLiteral("CHARSET"), m_value);
        else
            text = m_value;
    } else {
        return QByteArray();
    }
    // Upper-casing covers the value as well, so a charset read as "utf-8" is written "UTF-8" and,
    // read back, no longer compares equal to the first one.
    return text.toUpper().toUtf8();
}

QList<vCardLineParam> vCardLineParam::fromByteArray(QByteArray data)
{
    QList<vCardLineParam> params;
    const QString text = decodeUpToNul(data).simplified();
    // Empty input still yields one piece, so the result then holds a single plain parameter with
    // an empty value, which listToByteArray drops again.
    const QStringList pieces = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    for (const QString &piece : pieces) {
        if (piece.startsWith(QLatin1String("TYPE"))) {
            // mid(5) skips "TYPE" and the character after it: "TYPE=HOME,WORK" gives two TypeKind
            // parameters, HOME and WORK. A bare "TYPE" has nothing to skip and is kept as its own
            // value.
            const QString rest = piece.length() > 4 ? piece.mid(5) : piece;
            const QStringList items = rest.split(QLatin1Char(','), Qt::KeepEmptyParts);
            for (const QString &item : items)
                params.append(vCardLineParam(item, TypeKind));
        } else if (piece.startsWith(QLatin1String("ENCODING"))) {
            params.append(vCardLineParam(piece.length() > 8 ? piece.mid(9) : piece, EncodingKind));
        } else if (piece.startsWith(QLatin1String("CHARSET"))) {
            params.append(vCardLineParam(piece.length() > 7 ? piece.mid(8) : piece, CharsetKind));
        } else {
            params.append(vCardLineParam(piece, PlainKind));
        }
    }
    return params;
}

QByteArray vCardLineParam::listToByteArray(QList<vCardLineParam> params, int version)
{
    QStringList items;
    if (version == 0) {
        for (const vCardLineParam &param : params)
            items.append(QString::fromUtf8(param.toByteArray(0)));
    } else if (version == 1) {
        QStringList types, encodings, charsets, others;
        for (const vCardLineParam &param : params) {
            // The version 0 text of a type is its bare value, which can be joined behind one
            // prefix; version 1 text would repeat "TYPE=" for each. HOME and WORK become
            // "TYPE=HOME,WORK".
            const QString text = QString::fromUtf8(param.toByteArray(0));
            switch (param.kind()) {
            case TypeKind: types.append(text); break;
            case EncodingKind: encodings.append(text); break;
            case CharsetKind: charsets.append(text); break;
            default: others.append(text); break;
            }
        }
        if (!types.isEmpty())
            items.append(QStringLiteral("%1=%2").arg(QStringLiteral("TYPE"), types.join(QLatin1Char(','))));
        items += others;
        items += charsets;
        items += encodings;
    } else {
        return QByteArray();
    }
    // The empty plain parameter a line read without parameters carries writes nothing, also
    // beside other parameters.
    items.removeAll(QString());
    return items.join(QLatin1Char(';')).toUpper().toUtf8();
}
