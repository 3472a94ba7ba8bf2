// The metadata record's import (LOM, LOMFR or ScoLOMFR, chosen by the first byte), then
// its export from what was imported.
#include "fuzzsupport.h"

#include "virelolomfrv1/virelolomfrv1.h"
#include "virelolomv1/virelolomv1.h"
#include "vireloscolomfrv1/vireloscolomfrv1.h"

VIRELO_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    VireloLOMV1 *lom = nullptr;
    switch (data[0] % 3) {
    case 0: lom = new VireloLOMV1; break;
    case 1: lom = new VireloLOMFrV1; break;
    default: lom = new VireloSCOLOMFrV1; break;
    }
    if (lom->vroLOMimportXML(FuzzSupport::bytes(data + 1, size - 1))) {
        (void)lom->vroLOMgetGeneralLanguages();
        (void)lom->vroLOMgetTechnicalLocations();
        (void)lom->vroLOMexportAsXML();
    }
    delete lom;
    FuzzSupport::flushDeferredDeletes();
    return 0;
}
