/*
 * Turns a source text into a document service by exact, case-sensitive comparison, with one
 * default.
 */
#include "virelomediathequecommonv1.h"

enumMediathequeOrData vroMediathequeOrDataFromSource(const QString &source)
{
    if (source == QLatin1String("data"))
        return vroData;
    if (source == QLatin1String("fichiers"))
        return vroFichiers;
    return vroMediatheque;
}

VireloMediathequeCommon::VireloMediathequeCommon() = default;
