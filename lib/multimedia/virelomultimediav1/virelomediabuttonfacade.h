#ifndef VIRELOMEDIABUTTONFACADE_H
#define VIRELOMEDIABUTTONFACADE_H

#include <QList>

#include "virelomediamedias.h"

class QWidget;
class VireloMultiMediaV1;

namespace VireloMediaButtonFacade {

// The slides façade a media button opens: its own text flag, no previous, next or magnifying
// glass buttons. The text flag of the shared multimedia settings is left as it was, since the
// exercises that follow rely on it.
VireloMultiMediaV1 *createSlidesFacade(const QList<VireloMediaMedias> &medias, int ttsLanguage,
                                       bool textVisible, QWidget *parent);

} // namespace VireloMediaButtonFacade

#endif // VIRELOMEDIABUTTONFACADE_H
