#ifndef VIRELOEDITORSTEPS_H
#define VIRELOEDITORSTEPS_H

#include <QCoreApplication>
#include <QString>
#include <Qt>

class VireloMessageBoxV1;

// Gives a box of the editor's the size its whole text needs, centred again over its parent.
void vroEditorFitBox(VireloMessageBoxV1 *box);

// What the editor's source files share about step items: the data roles an item of a step
// list carries, and the path helpers the picture and sound code both use.
namespace VireloEditorSteps {

constexpr int kRolePicture = Qt::UserRole + 1;
constexpr int kRoleText = Qt::UserRole + 2;
constexpr int kRoleSound = Qt::UserRole + 3;
constexpr int kRoleStep = Qt::UserRole + 4;

// What the help boxes say while the pointer is over nothing they explain.
constexpr const char *kHoverInvitation = QT_TRANSLATE_NOOP("VireloEditor", "Survolez les zones actives pour être guidé");

constexpr int kMaxPicturesPerExercise = 8;
constexpr int kMinPicturesPerExercise = 3;

// The last "/"-separated part of a path.
inline QString lastPart(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// A file name that stays in its folder: not empty, ".", ".." nor holding a separator.
inline bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace VireloEditorSteps

#endif // VIRELOEDITORSTEPS_H
