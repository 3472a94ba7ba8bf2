#ifndef VIRELOBOXLISTINGV1_H
#define VIRELOBOXLISTINGV1_H

#include <QString>
#include <QStringList>
#include <QVector>

// A box listing as the file service sends it: lines separated by "\n", fields by ";". A line
// of at least five fields whose first field is "g" names a group (field 4, trimmed); any
// other line of at least five fields is an entry (field 3 the file name, field 4 its group);
// shorter lines are ignored.
//
// What is kept is bounded whatever the listing's size: the first maxEntries entries and the
// first maxGroups distinct groups (in order of first appearance, compared exactly); the rest
// is only counted. The work grows with the listing's length, never with its square.
struct VireloBoxListingV1 {
    // Fields 0 to 4 of each entry kept, as received.
    QVector<QStringList> entries;
    // The distinct groups kept, trimmed.
    QStringList groups;
    // Entries and distinct groups beyond the bounds.
    qint64 entriesNotKept = 0;
    qint64 groupsNotKept = 0;
};

VireloBoxListingV1 vroReadBoxListing(const QString &listing, int maxEntries, int maxGroups);

#endif // VIRELOBOXLISTINGV1_H
