/*
 * Walks an XML text once, with an index that jumps from markup to markup, and stops at the first
 * start tag with too many attributes. Both public overloads hand their raw characters to one
 * template, whose unit() helper turns a QChar or a byte into a comparable int. The contents of
 * comments, CDATA sections and processing instructions are jumped over, so an equals sign inside
 * them is not counted.
 */
#include "xmlattributescreen.h"

namespace {

template <typename Char>
int unit(Char c)
{
    return int(c);
}

template <>
int unit<QChar>(QChar c)
{
    return c.unicode();
}

// Through uchar a byte above 127 stays positive even where char is signed, in the same range as
// the markers, which are cast the same way.
template <>
int unit<char>(char c)
{
    return int(uchar(c));
}

// The position just past the first occurrence of the ASCII marker at or after from, or -1.
template <typename Char>
qint64 skipPast(const Char *text, qint64 size, qint64 from, const char *marker)
{
    qint64 length = 0;
    while (marker[length])
        ++length;
    for (qint64 i = from; i + length <= size; ++i) {
        qint64 k = 0;
        while (k < length && unit(text[i + k]) == uchar(marker[k]))
            ++k;
        if (k == length)
            return i + length;
    }
    return -1;
}

template <typename Char>
bool startsWith(const Char *text, qint64 size, qint64 at, const char *marker)
{
    for (qint64 k = 0; marker[k]; ++k) {
        if (at + k >= size || unit(text[at + k]) != uchar(marker[k]))
            return false;
    }
    return true;
}

template <typename Char>
bool screen(const Char *text, qint64 size, int maxAttributes, qint64 *line)
{
    qint64 i = 0;
    while (i < size) {
        if (unit(text[i]) != '<') {
            ++i;
            continue;
        }
        const qint64 tagStart = i;
        qint64 next = -1;
        if (startsWith(text, size, i, "<!--"))
            next = skipPast(text, size, i + 4, "-->");
        else if (startsWith(text, size, i, "<![CDATA["))
            next = skipPast(text, size, i + 9, "]]>");
        else if (startsWith(text, size, i, "<?"))
            next = skipPast(text, size, i + 2, "?>");
        else if (startsWith(text, size, i, "<!") || startsWith(text, size, i, "</"))
            next = i + 2;
        // A negative next here means a comment, CDATA section or instruction that never closes, or
        // a lone < at the very end.
        if (next >= 0 || i + 1 >= size || unit(text[i + 1]) == '!' || unit(text[i + 1]) == '?') {
            if (next < 0)
                return true; // unterminated: the reader reports it
            i = next;
            continue;
        }

        // A start tag: every "=" outside a quoted value introduces one attribute.
        int attributes = 0;
        int quote = 0;
        qint64 j = i + 1;
        for (; j < size; ++j) {
            const int c = unit(text[j]);
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                // Remembers which quote opened the value, since the other kind may appear inside
                // it.
                quote = c;
            } else if (c == '=') {
                if (++attributes > maxAttributes) {
                    if (line) {
                        *line = 1;
                        // Lines are counted only on refusal; two line feeds before the tag give 3.
                        for (qint64 k = 0; k < tagStart; ++k)
                            if (unit(text[k]) == '\n')
                                ++*line;
                    }
                    return false;
                }
            } else if (c == '>' || c == '<') {
                break;
            }
        }
        // Resumes on the character that ended the tag, so a < found there is examined again as the
        // start of new markup.
        i = j;
    }
    return true;
}

} // namespace

bool XmlAttributeScreen::withinLimit(const QString &text, int maxAttributes, qint64 *line)
{
    return screen(text.constData(), text.size(), maxAttributes, line);
}

bool XmlAttributeScreen::withinLimit(const QByteArray &data, int maxAttributes, qint64 *line)
{
    return screen(data.constData(), data.size(), maxAttributes, line);
}
