#ifndef EXERCICEMODULE_H
#define EXERCICEMODULE_H

#include <QString>

#include "virelomoduleconfigv1/virelomoduleconfigv1.h"

class QWidget;
class VireloMultiMediaV1;
class VireloStateMachineV1;

// What the exercises share around the module folder the host hands them: opening its
// settings, and the display ratio and instruction line their presentations are drawn with.
namespace ExerciceModule {

// The display ratio of the program's application object; 1 without one.
float ratioAffichage();

// The instruction beside the neutral head, as every exercise's presentation shows it.
QString consigneAvecTete(const QString &consigne);

// The module's configuration as `lecteur` reads it, owned by the caller. Null when the
// folder holds none (which is also what the host hands over when the module could not be
// opened) or when the reader refuses it (too many exercises or pictures, too large a file):
// then the framework's box says why and the exercise ends. When texts were cut, a box says
// so and the exercise goes on.
const VireloModuleConfigV1 *ouvreReglages(const QString &moduleDir, VireloModuleConfigV1::Reader lecteur,
                                          VireloStateMachineV1 *exercice);

// Tells the user, in a framework message box over parent, when record or play is pressed on
// a computer with no sound device for it (nothing is recorded or played then).
void ditQuandIlNyAPasDeSon(VireloMultiMediaV1 *lecteur, QWidget *parent);

} // namespace ExerciceModule

#endif // EXERCICEMODULE_H
