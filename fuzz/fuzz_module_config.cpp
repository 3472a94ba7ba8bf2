// The module configuration reader: whatever conf/modules.conf holds, reading it stays within
// its bounds (exercises, steps, texts) or refuses the module.
#include "fuzzsupport.h"

#include <QDir>

#include "virelomoduleconfigv1/virelomoduleconfigv1.h"

VIRELO_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDir(FuzzSupport::scratchPath(QString())).mkpath(QStringLiteral("module/conf"));
    FuzzSupport::writeInput(QStringLiteral("module/conf/modules.conf"), data, size);
    const QString module = FuzzSupport::scratchPath(QStringLiteral("module"));
    const VireloModuleConfigV1 c = VireloModuleConfigV1::read(module, VireloModuleConfigV1::ImagesEnOrdre);
    if (!c.refus.isEmpty() && !c.exercices.isEmpty())
        std::abort(); // a refused module gives nothing to play
    if (c.exercices.size() > VireloModuleConfigV1::MaxExercices || c.titre.size() > VireloModuleConfigV1::MaxTitre)
        std::abort();
    for (const VireloModuleConfigV1::Exercice &e : c.exercices) {
        if (e.etapes.size() > VireloModuleConfigV1::MaxEtapes)
            std::abort();
        for (const VireloModuleConfigV1::Etape &etape : e.etapes) {
            if (etape.texte.size() > VireloModuleConfigV1::MaxTexte)
                std::abort();
            (void)VireloModuleConfigV1::dataFilePath(module, etape.image);
        }
    }
    return 0;
}
