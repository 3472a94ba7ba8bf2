// The vCard reader, and the writing back of every card it found in both versions.
#include "fuzzsupport.h"

#include "vcard/vcard.h"

VIRELO_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<vCard> cards = vCard::fromByteArray(FuzzSupport::bytes(data, size));
    if (cards.isEmpty())
        std::abort(); // never an empty list
    for (const vCard &card : cards) {
        (void)card.isValid();
        (void)card.formattedName();
        const QByteArray v21 = card.toByteArray(0);
        (void)card.toByteArray(1);
        // What was written reads again.
        (void)vCard::fromByteArray(v21);
    }
    return 0;
}
