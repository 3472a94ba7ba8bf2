#include "vcard.h"

#include <QFile>

namespace {

bool paramListsEqual(const QList<vCardLineParam> &a, const QList<vCardLineParam> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i) != b.at(i))
            return false;
    }
    return true;
}

bool carriesEvery(const QList<vCardLineParam> &lineParams, const QList<vCardLineParam> &wanted)
{
    for (const vCardLineParam &param : wanted) {
        if (!lineParams.contains(param))
            return false;
    }
    return true;
}

// The key of a line's name and parameters; lengths lead each part so that no two different
// lists give the same key.
QString lineKey(const vCardLine &line)
{
    const QString name = line.name();
    QString key = QString::number(name.size()) + QLatin1Char(':') + name;
    const QList<vCardLineParam> params = line.params();
    for (const vCardLineParam &param : params) {
        const QString value = param.value();
        key += QLatin1Char(';') + QString::number(param.kind()) + QLatin1Char(',') + QString::number(value.size())
            + QLatin1Char(':') + value;
    }
    return key;
}

int indentation(const QByteArray &line)
{
    int n = 0;
    while (n < line.size() && (line.at(n) == ' ' || line.at(n) == '\t'))
        ++n;
    return n;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// What is known of the logical line being built, kept up to date as folds are appended so
// that no fold makes the whole line be looked at again: where its name part ends and
// whether that name declares quoted-printable.
struct LogicalLine
{
    int colon = -1;
    bool quotedPrintable = false;

    void reset(const QByteArray &line)
    {
        colon = -1;
        quotedPrintable = false;
        appended(line, 0);
    }

    // The line grew from "from" on.
    void appended(const QByteArray &line, int from)
    {
        if (colon >= 0)
            return;
        colon = line.indexOf(':', from);
        if (colon >= 0)
            quotedPrintable = line.left(colon).toUpper().contains("QUOTED-PRINTABLE");
    }
};

// A quoted-printable value that ends in "=" goes on on the next text line (vCard 2.1 soft
// line break), whatever that line's indentation.
bool endsInSoftBreak(const QByteArray &logical, const LogicalLine &state)
{
    if (state.colon < 0 || !state.quotedPrintable)
        return false;
    int end = logical.size();
    while (end > 0 && isBlank(logical.at(end - 1)))
        --end;
    return end > 0 && logical.at(end - 1) == '=';
}

// Trims the line in place (a copy of a long line at every fold would make unfolding
// quadratic).
void trimInPlace(QByteArray &line)
{
    int end = line.size();
    while (end > 0 && isBlank(line.at(end - 1)))
        --end;
    line.truncate(end);
    int start = 0;
    while (start < line.size() && isBlank(line.at(start)))
        ++start;
    if (start > 0)
        line.remove(0, start);
}

// Joins the text lines that other programs fold into one logical line each: a line indented
// deeper than the first content line of its card continues the line before it (the vCard
// fold), and a quoted-printable value ending in "=" continues on the next line. Cards whose
// lines are all indented alike are read line by line, as written.
QList<QByteArray> unfold(const QByteArray &data)
{
    QList<QByteArray> logical;
    LogicalLine state;      // of logical.last()
    bool inCard = false;
    bool pending = false;   // the last logical line is a content line that may go on
    bool version21 = false; // vCard 2.1 folds keep their blank, 3.0 folds drop it
    int baseline = -1;
    const QList<QByteArray> raw = data.split('\n');
    for (QByteArray line : raw) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray simple = line.simplified();
        if (simple == "BEGIN:VCARD" || simple == "END:VCARD") {
            inCard = (simple == "BEGIN:VCARD");
            baseline = -1;
            pending = false;
            version21 = false;
            logical.append(line);
            state.reset(line);
            continue;
        }
        const QByteArray trimmed = line.trimmed();
        const int indent = indentation(line);
        if (inCard && pending && !trimmed.isEmpty()) {
            QByteArray &last = logical.last();
            if (endsInSoftBreak(last, state)) {
                // The name part is already known: the value only grows.
                trimInPlace(last);
                last.chop(1);
                last.append(line.mid(qMin(indent, qMax(baseline, 0))));
                continue;
            }
            if (baseline >= 0 && indent > baseline) {
                const int from = last.size();
                last.append(line.mid(version21 ? baseline : baseline + 1));
                state.appended(last, from);
                continue;
            }
        }
        if (inCard && baseline < 0 && !trimmed.isEmpty())
            baseline = indent;
        if (inCard && simple == "VERSION:2.1")
            version21 = true;
        logical.append(line);
        state.reset(line);
        pending = inCard && trimmed.contains(':');
    }
    return logical;
}

} // namespace

vCard::vCard()
{
}

vCard::vCard(const vCard &other)
    : m_lines(other.m_lines), m_index(other.m_index), m_indexed(other.m_indexed)
{
}

vCard::vCard(QList<vCardLine> lines)
    : m_lines(lines)
{
}

vCard::~vCard()
{
}

vCard &vCard::operator=(const vCard &other)
{
    m_lines = other.m_lines;
    m_index = other.m_index;
    m_indexed = other.m_indexed;
    return *this;
}

QList<vCardLine> vCard::lines() const
{
    return m_lines;
}

int vCard::count() const
{
    return m_lines.size();
}

void vCard::buildIndex() const
{
    m_index.clear();
    m_index.reserve(m_lines.size());
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString key = lineKey(m_lines.at(i));
        if (!m_index.contains(key))
            m_index.insert(key, i);
    }
    m_indexed = true;
}

void vCard::addLine(vCardLine line)
{
    if (!m_indexed)
        buildIndex();
    const QString key = lineKey(line);
    const auto found = m_index.constFind(key);
    if (found != m_index.constEnd()) {
        m_lines[found.value()] = line;
        return;
    }
    m_index.insert(key, m_lines.size());
    m_lines.append(line);
}

void vCard::addLines(QList<vCardLine> lines)
{
    for (const vCardLine &line : lines)
        addLine(line);
}

vCardLine vCard::line(QString name, QList<vCardLineParam> params, bool strict) const
{
    for (const vCardLine &candidate : m_lines) {
        if (candidate.name() != name)
            continue;
        if (strict ? paramListsEqual(candidate.params(), params) : carriesEvery(candidate.params(), params))
            return candidate;
    }
    return vCardLine();
}

bool vCard::contains(QString name, QList<vCardLineParam> params, bool strict) const
{
    for (const vCardLine &candidate : m_lines) {
        if (candidate.name() != name)
            continue;
        if (strict ? paramListsEqual(candidate.params(), params) : carriesEvery(candidate.params(), params))
            return true;
    }
    return false;
}

bool vCard::contains(vCardLine line) const
{
    return m_lines.contains(line);
}

bool vCard::isValid() const
{
    if (m_lines.isEmpty())
        return false;
    for (const vCardLine &line : m_lines) {
        if (!line.isValid())
            return false;
    }
    return true;
}

bool vCard::operator==(const vCard &other) const
{
    if (m_lines.size() != other.m_lines.size())
        return false;
    for (int i = 0; i < m_lines.size(); ++i) {
        const vCardLine &a = m_lines.at(i);
        const vCardLine &b = other.m_lines.at(i);
        if (a.name() != b.name() || a.valueText() != b.valueText())
            return false;
    }
    return true;
}

bool vCard::operator!=(const vCard &other) const
{
    return !(*this == other);
}

QString vCard::formattedName() const
{
    // The value of the FN line, whatever parameters it carries (a 2.1 writer may give it a
    // character set): the name the screens show, never the line's syntax.
    const vCardLine fn = line(QStringLiteral("FN"));
    if (fn.name().isEmpty())
        return QString();
    return fn.valueText().trimmed();
}

QByteArray vCard::toByteArray(int version) const
{
    if (version != 0 && version != 1)
        return QByteArray();
    QList<QByteArray> text;
    text.append("BEGIN:VCARD");
    text.append(vCardLine(QStringLiteral("VERSION"),
                          QStringList(version == 0 ? QStringLiteral("2.1") : QStringLiteral("3.0")),
                          QList<vCardLineParam>())
                    .toByteArray(0));
    for (const vCardLine &line : m_lines)
        text.append(line.toByteArray(version));
    text.append("END:VCARD");
    QByteArray result;
    for (int i = 0; i < text.size(); ++i) {
        if (i)
            result.append('\n');
        result.append(text.at(i));
    }
    return result;
}

QList<vCard> vCard::fromByteArray(QByteArray data)
{
    QList<vCard> cards;
    vCard current;
    bool inCard = false;
    bool escapedValues = false; // vCard 3.0 and later escape their values
    const QList<QByteArray> pieces = unfold(data);
    for (const QByteArray &piece : pieces) {
        const QByteArray simple = piece.simplified();
        if (simple == "BEGIN:VCARD") {
            if (!inCard) {
                current = vCard();
                inCard = true;
                escapedValues = false;
            }
            continue;
        }
        if (simple == "END:VCARD") {
            if (inCard) {
                cards.append(current);
                inCard = false;
            }
            continue;
        }
        if (!inCard)
            continue;
        if (simple == "VERSION:3.0" || simple == "VERSION:4.0")
            escapedValues = true;
        // Ends trimmed only: white space inside a value is the value's own.
        QByteArray text = piece.trimmed();
        const int nul = text.indexOf('\0');
        if (nul >= 0)
            text.truncate(nul);
        current.addLines(vCardLine::readLines(QString::fromUtf8(text), escapedValues));
    }
    if (cards.isEmpty())
        cards.append(current);
    return cards;
}

bool vCard::saveToFile(QString fileName) const
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(toByteArray(0));
    file.close();
    return true;
}

QList<vCard> vCard::fromFile(QString fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QList<vCard>();
    return fromByteArray(file.readAll());
}

uint qHash(const vCard &card, uint seed)
{
    uint hash = seed;
    const QList<vCardLine> lines = card.lines();
    for (const vCardLine &line : lines) {
        hash = hash * 31u + qHash(line.name(), seed);
        hash = hash * 31u + qHash(line.valueText(), seed);
    }
    return hash;
}

QDebug operator<<(QDebug dbg, const vCard &card)
{
    QByteArray text = card.toByteArray(0);
    text.replace('\n', QByteArray());
    dbg.nospace() << text;
    return dbg;
}
