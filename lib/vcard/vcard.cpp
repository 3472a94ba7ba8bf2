/*
 * Reads, holds and writes vCards as ordered lists of vCardLine objects. Reading first joins folded
 * text lines into logical ones, then collects the lines between BEGIN and END into cards; parsing
 * and formatting a single line is left to vCardLine. Lines added one by one replace an earlier
 * line with the same name and parameters. Writing puts the BEGIN, VERSION and END lines around the
 * stored ones, and saving to a file uses version 2.1.
 */
#include "vcard.h"

#include <QFile>

namespace {

// The order of the parameters counts: the same parameters in another order are not equal.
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

// Extra parameters on the line do not matter, and an empty wanted list matches any line.
bool carriesEvery(const QList<vCardLineParam> &lineParams, const QList<vCardLineParam> &wanted)
{
    for (const vCardLineParam &param : wanted) {
        if (!lineParams.contains(param))
            return false;
    }
    return true;
}

// Counts characters, so a tab weighs the same as one blank.
int indentation(const QByteArray &line)
{
    int n = 0;
    while (n < line.size() && (line.at(n) == ' ' || line.at(n) == '\t'))
        ++n;
    return n;
}

// A quoted-printable value that ends in "=" goes on on the next text line (vCard 2.1 soft
// line break), whatever that line's indentation.
bool endsInSoftBreak(const QByteArray &logical)
{
    const int colon = logical.indexOf(':');
    if (colon < 0)
        return false;
    // Only the part before the first colon is searched, so a value that merely mentions the
    // encoding does not count.
    if (!logical.left(colon).toUpper().contains("QUOTED-PRINTABLE"))
        return false;
    return logical.trimmed().endsWith('=');
}

// Joins the text lines that other programs fold into one logical line each: a line indented
// deeper than the first content line of its card continues the line before it (the vCard
// fold), and a quoted-printable value ending in "=" continues on the next line. Cards whose
// lines are all indented alike are read line by line, as written.
QList<QByteArray> unfold(const QByteArray &data)
{
    QList<QByteArray> logical;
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
            continue;
        }
        const QByteArray trimmed = line.trimmed();
        const int indent = indentation(line);
        if (inCard && pending && !trimmed.isEmpty()) {
            QByteArray &last = logical.last();
            // Tested before the fold, because the closing "=" has to be removed and the next line
            // belongs to the value even when it is not indented deeper.
            if (endsInSoftBreak(last)) {
                last = last.trimmed();
                last.chop(1);
                // Removes at most the card's own indentation. With a baseline of 2 and a line
                // indented by 5, three blanks are kept as part of the value.
                last.append(line.mid(qMin(indent, qMax(baseline, 0))));
                continue;
            }
            if (baseline >= 0 && indent > baseline) {
                // With baseline 0, the fold " abc" adds " abc" in a 2.1 card and "abc" in a 3.0
                // card, where the first blank is only the fold mark.
                last.append(line.mid(version21 ? baseline : baseline + 1));
                continue;
            }
        }
        // The first non-blank line after BEGIN sets the measure for the whole card; each BEGIN or
        // END resets it.
        if (inCard && baseline < 0 && !trimmed.isEmpty())
            baseline = indent;
        if (inCard && simple == "VERSION:2.1")
            version21 = true;
        logical.append(line);
        // A blank line or one without a colon ends the run, so the line after it is not joined to
        // anything.
        pending = inCard && trimmed.contains(':');
    }
    return logical;
}

} // namespace

vCard::vCard()
{
}

vCard::vCard(const vCard &other)
    : m_lines(other.m_lines)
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

void vCard::addLine(vCardLine line)
{
    // Replacing in place keeps the line's position. Two TEL lines with equal parameters thus leave
    // only the later one, while a different parameter list keeps both.
    for (vCardLine &existing : m_lines) {
        if (existing.name() == line.name() && paramListsEqual(existing.params(), line.params())) {
            existing = line;
            return;
        }
    }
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
        // Strict asks for exactly these parameters in this order; otherwise the line may carry
        // more. The first match in card order wins.
        if (strict ? paramListsEqual(candidate.params(), params) : carriesEvery(candidate.params(), params))
            return candidate;
    }
    // A default line stands for "not found"; formattedName recognises it by its empty name.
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
    // A card without lines is not valid.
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
        // Parameters are not compared, so cards that differ only in them are equal; the order of
        // the lines does matter.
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
    // 0 stands for vCard 2.1 and 1 for 3.0; any other number gives an empty result.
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
    // The separator goes between lines only, so nothing follows END:VCARD.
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
            // A BEGIN inside an open card is ignored, and the lines after it go to the same card
            // until the first END.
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
        // Set before the line is parsed, so it holds for the lines from VERSION onwards; earlier
        // ones are read as unescaped.
        if (simple == "VERSION:3.0" || simple == "VERSION:4.0")
            escapedValues = true;
        // Ends trimmed only: white space inside a value is the value's own.
        QByteArray text = piece.trimmed();
        // The text is cut at the first NUL byte, and whatever follows it on that line is dropped.
        const int nul = text.indexOf('\0');
        if (nul >= 0)
            text.truncate(nul);
        current.addLines(vCardLine::readLines(QString::fromUtf8(text), escapedValues));
    }
    // The result holds at least one card: with no finished card, it is the unfinished one or an
    // empty one. An unfinished card after a finished one is left out.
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
    // An empty list means the file could not be opened, since fromByteArray itself returns at
    // least one card.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QList<vCard>();
    return fromByteArray(file.readAll());
}

QDebug operator<<(QDebug dbg, const vCard &card)
{
    QByteArray text = card.toByteArray(0);
    // Line breaks are removed so that the card takes one line in the debug output.
    text.replace('\n', QByteArray());
    dbg.nospace() << text;
    return dbg;
}
