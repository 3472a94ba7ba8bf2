// The box listing reader, from the bytes of the "Listing" text of a file service's reply.
#include "fuzzsupport.h"

#include "vireloboxfilemanagerv1/vireloboxlistingv1.h"
#include "xmlrpcv1/xmlrpctext.h"

#include <QSet>

VIRELO_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = vroXmlRpcText(QVariant(FuzzSupport::bytes(data, size)));
    const int maxEntries = 50;
    const int maxGroups = 20;
    const VireloBoxListingV1 listing = vroReadBoxListing(text, maxEntries, maxGroups);
    // Never more than the bounds, five fields an entry, each group once.
    if (listing.entries.size() > maxEntries || listing.groups.size() > maxGroups)
        std::abort();
    if (listing.entriesNotKept < 0 || listing.groupsNotKept < 0
        || (listing.entriesNotKept > 0 && listing.entries.size() != maxEntries)
        || (listing.groupsNotKept > 0 && listing.groups.size() != maxGroups))
        std::abort();
    for (const QStringList &entry : listing.entries)
        if (entry.size() != 5 || entry.first() == QLatin1String("g"))
            std::abort();
    if (QSet<QString>(listing.groups.begin(), listing.groups.end()).size() != listing.groups.size())
        std::abort();
    return 0;
}
