#ifndef DUNMARSHLAUNCHER_H
#define DUNMARSHLAUNCHER_H

#include <QSharedPointer>
#include <QStringList>

class QWidget;
class VireloFileV1;

// The direct road of the program: one exercise on one module, in a label view spread over
// the desktop, closed when the exercise ends.
class DunmarshLauncher
{
public:
    // Reads the launch options and builds the view, the module object and the exercise.
    // Returns null when the French help box was shown instead (the program then ends).
    // The module object is handed back so that it lives for the rest of the run.
    static QWidget *launch(const QStringList &arguments, QSharedPointer<VireloFileV1> &module);

    // The modal help box answering an argument that holds "--help".
    static void showFrenchHelp();
};

#endif // DUNMARSHLAUNCHER_H
