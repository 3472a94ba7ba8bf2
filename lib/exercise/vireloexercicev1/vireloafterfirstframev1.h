#ifndef VIRELOAFTERFIRSTFRAMEV1_H
#define VIRELOAFTERFIRSTFRAMEV1_H

#include <functional>

class QObject;
class QWidget;

// Work that nothing on a window's first screen needs, run once just after that window's first
// frame has been painted: the frame comes sooner, and the work follows at once. On a window
// already on the screen (or with none) the work runs as soon as the event loop turns. The
// context ends the wait: destroyed before, the work never runs.
class VireloAfterFirstFrameV1
{
public:
    static void vroRun(QWidget *window, QObject *context, std::function<void()> work);
};

#endif // VIRELOAFTERFIRSTFRAMEV1_H
