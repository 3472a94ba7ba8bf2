/*
 * Reads and writes single vCard content lines: a name, parameters and a value split into
 * components at ";". Reading cuts the text at line feeds, separates the head from the value at the
 * first colon, and undoes the 3.0 escapes or quoted-printable, so the line holds plain text.
 * Writing does the reverse on copies, in the form the requested version needs. The line itself
 * does not record a version; the caller passes it when writing, and when reading says whether
 * values are escaped. The make functions put their arguments in the component order of their
 * property.
 */
#include "vcardline.h"

#include <QTextCodec>

namespace {

QString decodeUpToNul(const QByteArray &data)
{
    const int nul = data.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? data : data.left(nul));
}

// The keyword counts under EncodingKind or PlainKind, in any letter case; the same word under
// another kind does not.
bool isQuotedPrintable(const vCardLineParam &param)
{
    if (param.kind() != vCardLineParam::EncodingKind && param.kind() != vCardLineParam::PlainKind)
        return false;
    return param.value().compare(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive) == 0;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    // Zero is a valid digit, so failure needs a negative result.
    return -1;
}

// Quoted-printable bytes back to raw bytes; a "=" not followed by two hexadecimal digits
// is kept as it stands, so malformed text loses nothing.
QByteArray decodeQuotedPrintable(const QByteArray &in)
{
    QByteArray out;
    out.reserve(in.size());
    for (int i = 0; i < in.size(); ++i) {
        const char c = in.at(i);
        // Both digits must lie inside the data: a trailing "=4" fails this test and is copied
        // unchanged.
        if (c == '=' && i + 2 < in.size()) {
            const int hi = hexValue(in.at(i + 1));
            const int lo = hexValue(in.at(i + 2));
            if (hi >= 0 && lo >= 0) {
                // For "=C3", hi is 12 and lo is 3, giving byte 195; the loop's own step then
                // passes the last digit.
                out.append(char(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.append(c);
    }
    return out;
}

// Besides "=" and bytes outside 32 to 126, ";" is encoded, because the reader splits the value at
// ";" before it decodes. A line feed becomes "=0A".
QByteArray encodeQuotedPrintable(const QByteArray &in)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const char ch : in) {
        // Plain char may be signed; without the cast a byte such as 0xC3 could be negative and
        // index outside the hex table.
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '=' || c == ';' || c < 32 || c > 126) {
            out.append('=');
            out.append(hex[c >> 4]);
            out.append(hex[c & 0x0F]);
        } else {
            out.append(ch);
        }
    }
    return out;
}

// A vCard 3.0 value: components split at each ";" not escaped, and the escapes "\\", "\n"
// (or "\N"), "\," and "\;" read back; any other backslash stays as it stands.
QStringList splitEscaped(const QString &text)
{
    QStringList values;
    QString current;
    // The text "a\;b;c" gives the two components "a;b" and "c".
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar next = text.at(i + 1);
            if (next == QLatin1Char('n') || next == QLatin1Char('N')) {
                current += QLatin1Char('\n');
                ++i;
                continue;
            }
            // Taking both characters at once matters for an escaped backslash followed by "n": it
            // reads as a backslash and an "n", not as a line break.
            if (next == QLatin1Char('\\') || next == QLatin1Char(',') || next == QLatin1Char(';')) {
                current += next;
                ++i;
                continue;
            }
        }
        if (c == QLatin1Char(';')) {
            values.append(current);
            current.clear();
            continue;
        }
        current += c;
    }
    // The last component has no ";" after it. Empty text therefore gives one empty component, as a
    // plain split with KeepEmptyParts does.
    values.append(current);
    return values;
}

// The vCard 3.0 form of one component: backslashes, line breaks and semicolons escaped.
QString escapeComponent(const QString &value)
{
    QString out;
    // A CR LF pair gives a single "\n" escape, because the CR is skipped and the LF writes it. A
    // lone CR is written the same way and reads back as a line feed.
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char(';'))
            out += QLatin1String("\\;");
        else if (c == QLatin1Char('\r') && i + 1 < value.size() && value.at(i + 1) == QLatin1Char('\n'))
            continue;
        else if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            out += QLatin1String("\\n");
        else
            out += c;
    }
    return out;
}

bool holdsLineBreak(const QStringList &values)
{
    for (const QString &value : values) {
        if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
            return true;
    }
    return false;
}

} // namespace

// No name and no values, so isValid() is false; vCard::line() returns such a line when nothing
// matches.
vCardLine::vCardLine()
{
}

// The components are taken as already split: a ";" inside one stays part of it.
vCardLine::vCardLine(QString name, QStringList values, QList<vCardLineParam> params)
    : m_name(name)
    , m_values(values)
    , m_params(params)
{
}

// Here the value is cut at each ";": "a;;b" gives three components, the middle one empty, and an
// empty value gives one empty component.
vCardLine::vCardLine(QString name, QString value, QList<vCardLineParam> params)
    : m_name(name)
    , m_values(value.split(QLatin1Char(';'), Qt::KeepEmptyParts))
    , m_params(params)
{
}

vCardLine::vCardLine(QString name, QString valueText, QString paramText)
    : m_name(name)
    , m_values(valueText.split(QLatin1Char(';'), Qt::KeepEmptyParts))
    , m_params(vCardLineParam::fromByteArray(paramText.toUtf8()))
{
}

vCardLine::vCardLine(QString name, QStringList values, QString paramText)
    : m_name(name)
    , m_values(values)
    , m_params(vCardLineParam::fromByteArray(paramText.toUtf8()))
{
}

QString vCardLine::name() const
{
    return m_name;
}

QStringList vCardLine::values() const
{
    return m_values;
}

QList<vCardLineParam> vCardLine::params() const
{
    return m_params;
}

// Nothing is escaped here, so the components "a;b" and the pair "a", "b" give the same text. vCard
// compares and hashes cards by this text.
QString vCardLine::valueText() const
{
    return m_values.join(QLatin1Char(';'));
}

// One component is required, but it may be empty; a line without parameters can be valid.
bool vCardLine::isValid() const
{
    if (m_name.isEmpty() || m_values.isEmpty())
        return false;
    for (const vCardLineParam &param : m_params) {
        if (!param.isValid())
            return false;
    }
    return true;
}

// Parameters are left out, so equal lines may differ in them. vCard::addLine() goes by name and
// parameters instead.
bool vCardLine::operator==(const vCardLine &other) const
{
    return m_name == other.m_name && m_values == other.m_values;
}

bool vCardLine::operator!=(const vCardLine &other) const
{
    return !(*this == other);
}

// Version 0 writes vCard 2.1 and 1 writes 3.0; any other gives an empty array. The name is
// upper-cased in the output only.
QByteArray vCardLine::toByteArray(int version) const
{
    if (version != 0 && version != 1)
        return QByteArray();
    QByteArray text = m_name.toUpper().toUtf8();
    QList<vCardLineParam> params = m_params;
    QStringList values = m_values;
    // A value holding a line break would be cut into several lines by any reader: in vCard
    // 2.1 such a line is written quoted-printable, in vCard 3.0 its values are escaped; the
    // reader decodes both back.
    if (version == 1) {
        bool encoded = false;
        for (const vCardLineParam &param : params)
            encoded = encoded || isQuotedPrintable(param);
        if (!encoded) {
            for (QString &value : values)
                value = escapeComponent(value);
        }
    } else if (holdsLineBreak(values)) {
        bool encoded = false;
        for (const vCardLineParam &param : params)
            encoded = encoded || isQuotedPrintable(param);
        // Both parameters go with the encoding: the bytes encoded are UTF-8, and the reader picks
        // its codec from the character set. The value "a", line feed, "b" is written as "a=0Ab".
        if (!encoded) {
            params.append(vCardLineParam(QStringLiteral("UTF-8"), vCardLineParam::CharsetKind));
            params.append(vCardLineParam(QStringLiteral("QUOTED-PRINTABLE"), vCardLineParam::EncodingKind));
            for (QString &value : values)
                value = QString::fromLatin1(encodeQuotedPrintable(value.toUtf8()));
        }
    }
    const QByteArray paramText = vCardLineParam::listToByteArray(params, version);
    if (!paramText.isEmpty()) {
        text.append(';');
        text.append(paramText);
    }
    text.append(':');
    // Joining must follow the escaping or encoding above; done earlier, the separators would be
    // changed too and the components would read back as one.
    text.append(values.join(QLatin1Char(';')).toUtf8());
    return text;
}

// Values are read as unescaped, so backslashes stay as they stand.
QList<vCardLine> vCardLine::fromByteArray(QByteArray data)
{
    return readLines(decodeUpToNul(data), false);
}

QList<vCardLine> vCardLine::readLines(const QString &text, bool escapedValues)
{
    QList<vCardLine> lines;
    const QStringList pieces = text.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    for (const QString &piece : pieces) {
        // Either marker ends the reading, and the lines gathered so far are returned.
        if (piece == QLatin1String("BEGIN:VCARD") || piece == QLatin1String("END:VCARD"))
            break;
        // Later colons belong to the value: "NOTE:at 10:30" has the value "at 10:30". A piece
        // without a colon is skipped.
        const int colon = piece.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        // Keeping empty parts gives the list at least one entry, which takeFirst needs even when
        // the piece starts with the colon. "TEL;WORK;VOICE" leaves "WORK;VOICE" for the parameter
        // parser.
        QStringList head = piece.left(colon).split(QLatin1Char(';'), Qt::KeepEmptyParts);
        const QString name = head.takeFirst();
        // vCard::toByteArray() writes its own VERSION line, so a stored one would appear twice.
        if (name == QLatin1String("VERSION"))
            continue;
        QList<vCardLineParam> params = vCardLineParam::fromByteArray(head.join(QLatin1Char(';')).toUtf8());
        // Splitting comes before quoted-printable decoding, so an encoded "=3B" becomes a ";"
        // inside its component, not a separator.
        QStringList values = escapedValues ? splitEscaped(piece.mid(colon + 1))
                                           : piece.mid(colon + 1).split(QLatin1Char(';'), Qt::KeepEmptyParts);

        // Quoted-printable values (vCard 2.1 writers use them for accents and line breaks)
        // are decoded in the line's character set; the line then holds plain text and the
        // encoding and character set parameters no longer apply to it.
        bool quoted = false;
        for (const vCardLineParam &param : params)
            quoted = quoted || isQuotedPrintable(param);
        if (quoted) {
            QTextCodec *codec = nullptr;
            for (const vCardLineParam &param : params) {
                if (param.kind() == vCardLineParam::CharsetKind)
                    codec = QTextCodec::codecForName(param.value().toLatin1());
            }
            // Reached when no character set is given or its name is unknown to Qt; of several, the
            // last one decides.
            if (!codec)
                codec = QTextCodec::codecForName("UTF-8");
            // The whole component is decoded to bytes before conversion, since one character may
            // span several: "=C3=A9" is a single accented letter in UTF-8.
            for (QString &value : values)
                value = codec->toUnicode(decodeQuotedPrintable(value.toUtf8()));
            QList<vCardLineParam> kept;
            for (const vCardLineParam &param : params) {
                if (!isQuotedPrintable(param) && param.kind() != vCardLineParam::CharsetKind)
                    kept.append(param);
            }
            // vCard counts this default parameter in its line key, so leaving it out would change
            // which lines replace each other.
            if (kept.isEmpty())
                kept.append(vCardLineParam());
            params = kept;
        }
        lines.append(vCardLine(name, values, params));
    }
    return lines;
}

// The given name comes first as an argument but second in the line. All five components are
// written, so an absent part must be passed as an empty string to keep the others in place.
vCardLine vCardLine::makeN(QString givenName, QString familyName, QString additionalNames,
                           QString prefixes, QString suffixes, QList<vCardLineParam> params)
{
    return vCardLine(QStringLiteral("N"),
                     QStringList() << familyName << givenName << additionalNames << prefixes << suffixes,
                     params);
}

vCardLine vCardLine::makeOrg(QString organisation, QStringList units, QList<vCardLineParam> params)
{
    return vCardLine(QStringLiteral("ORG"), QStringList(organisation) + units, params);
}

// The seven components have fixed positions that differ from the argument order; a street alone
// gives ";;Street;;;;".
vCardLine vCardLine::makeAdr(QString street, QString locality, QString region, QString postalCode,
                             QString country, QString postOfficeBox, QString extendedAddress,
                             QList<vCardLineParam> params)
{
    return vCardLine(QStringLiteral("ADR"),
                     QStringList() << postOfficeBox << extendedAddress << street << locality << region
                                   << postalCode << country,
                     params);
}

// Six significant digits, not six decimals: 123.456789 is written "123.457", and very small values
// take exponent form.
vCardLine vCardLine::makeGeo(double latitude, double longitude, QList<vCardLineParam> params)
{
    return vCardLine(QStringLiteral("GEO"),
                     QStringList() << QString::number(latitude, 'g', 6) << QString::number(longitude, 'g', 6),
                     params);
}

// An invalid date gives an empty text, hence one empty component, which isValid() still accepts.
vCardLine vCardLine::makeBday(QDate date, QList<vCardLineParam> params)
{
    return vCardLine(QStringLiteral("BDAY"), date.toString(QStringLiteral("yyyy-MM-dd")), params);
}

vCardLine vCardLine::makeBday(QDateTime dateTime, QList<vCardLineParam> params)
{
    return vCardLine(QStringLiteral("BDAY"), dateTime.toString(QStringLiteral("yyyy-MM-ddThh:mm:ssZ")), params);
}
