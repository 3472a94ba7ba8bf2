/*
 * Reads a listing in a single forward pass. Each round of the outer loop takes one line, cuts up
 * to five fields as references into the listing, then records the group and, for a line that is
 * not "g", the entry. Strings are copied only once a line has proved long enough.
 */
#include "vireloboxlistingv1.h"

#include <QSet>
#include <QStringRef>

VireloBoxListingV1 vroReadBoxListing(const QString &listing, int maxEntries, int maxGroups)
{
    VireloBoxListingV1 read;
    QSet<QString> seenGroups;
    const int size = listing.size();
    int lineStart = 0;
    while (lineStart <= size) {
        int lineEnd = listing.indexOf(QLatin1Char('\n'), lineStart);
        if (lineEnd < 0)
            lineEnd = size;
        // The first five fields of the line, without copying the line.
        QStringRef fields[5];
        int found = 0;
        int fieldStart = lineStart;
        while (found < 5) {
            int fieldEnd = listing.indexOf(QLatin1Char(';'), fieldStart);
            // A separator found past the line's end belongs to a later line: in "a;b\nc;d" the
            // second field stops at "b", so that line has two fields and is skipped.
            if (fieldEnd < 0 || fieldEnd > lineEnd)
                fieldEnd = lineEnd;
            fields[found++] = listing.midRef(fieldStart, fieldEnd - fieldStart);
            if (fieldEnd == lineEnd)
                break;
            fieldStart = fieldEnd + 1;
        }
        const int nextLine = lineEnd + 1;
        if (found == 5) {
            const QString group = fields[4].trimmed().toString();
            if (!seenGroups.contains(group)) {
                seenGroups.insert(group);
                // The set also remembers groups that are not kept, so each one is counted once
                // however often it returns.
                if (read.groups.size() < maxGroups)
                    read.groups << group;
                else
                    ++read.groupsNotKept;
            }
            // Entry lines have registered their group above, so a group needs no "g" line of its
            // own. The entry itself keeps field 4 untrimmed.
            if (fields[0] != QLatin1String("g")) {
                if (read.entries.size() < maxEntries) {
                    QStringList entry;
                    entry.reserve(5);
                    for (const QStringRef &field : fields)
                        entry << field.toString();
                    read.entries << entry;
                } else {
                    ++read.entriesNotKept;
                }
            }
        }
        lineStart = nextLine;
    }
    return read;
}
