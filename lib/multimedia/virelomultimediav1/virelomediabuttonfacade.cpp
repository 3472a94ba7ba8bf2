/*
 * Builds a slides façade for the media buttons while preserving the text flag of the shared
 * settings, and leaves the result to the given parent or, without one, to the caller.
 */
#include "virelomediabuttonfacade.h"

#include "virelomultimediasettingsv1.h"
#include "virelomultimediav1.h"

namespace VireloMediaButtonFacade {

VireloMultiMediaV1 *createSlidesFacade(const QList<VireloMediaMedias> &medias, int ttsLanguage,
                                       bool textVisible, QWidget *parent)
{
    QSharedPointer<VireloMultiMediaSettingsV1> settings =
        VireloMultiMediaSettingsV1::vroShared();
    // Read before the façade is built and written back after, so a change made during construction
    // does not last. The fallback true is never written.
    const bool settingsTextVisible = settings ? settings->isTextVisible() : true;
    auto *multimedia = new VireloMultiMediaV1(medias, VireloMultiMediaV1::Diapos, ttsLanguage, textVisible,
                                              VireloMultiMediaSettingsV1::Automatic, parent);
    if (settings)
        settings->setTextVisible(settingsTextVisible);
    multimedia->vroMultiMediaSetButtonVisible(VireloMultiMediaV1::BtnPrevious | VireloMultiMediaV1::BtnNext
                                                  | VireloMultiMediaV1::BtnMagnifyingGlass,
                                              false);
    return multimedia;
}

} // namespace VireloMediaButtonFacade
