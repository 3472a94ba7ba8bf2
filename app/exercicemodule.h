#ifndef EXERCICEMODULE_H
#define EXERCICEMODULE_H

#include <QString>

class QSettings;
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

// The module's settings file (UTF-8), owned by the caller. Null when the folder holds none,
// which is also what the host hands over when the module could not be opened: then the
// framework's box says so and the exercise ends.
QSettings *ouvreReglages(const QString &moduleDir, VireloStateMachineV1 *exercice);

// Tells the user, in a framework message box over parent, when record or play is pressed on
// a computer with no sound device for it (nothing is recorded or played then).
void ditQuandIlNyAPasDeSon(VireloMultiMediaV1 *lecteur, QWidget *parent);

} // namespace ExerciceModule

#endif // EXERCICEMODULE_H
