#ifndef EXERCISETESTSUPPORT_H
#define EXERCISETESTSUPPORT_H

#include <QPointer>
#include <QTest>
#include <QSharedPointer>
#include <QWidget>

class QStateMachine;
class VireloFileV1;

// What the tests that drive an exercise share.
namespace TestSupport {

// Whether one of the machine's active states bears that object name; false without a machine.
bool inState(const QStateMachine *machine, const char *name);

// Waits until the exercise's machine is in the named state; false when the exercise is gone
// or the limit passed first.
template <typename Exercise>
bool reach(const QPointer<Exercise> &exercise, const char *state, int timeoutMs = 5000)
{
    return QTest::qWaitFor([&exercise, state]() { return exercise && inState(exercise->getVroMachine(), state); },
                           timeoutMs);
}

// After a test that launched an exercise on its view: deletes the view and the message boxes
// left open, runs the deletions the exercise asked for, and lets the module go.
void closeLaunchedView(QPointer<QWidget> &view, QSharedPointer<VireloFileV1> &module);

// The one message box standing over the launched view, closed with its Close button as the
// pupil would; false when no box is shown there.
bool closeTheBoxOverView(QWidget *view);

} // namespace TestSupport

#endif // EXERCISETESTSUPPORT_H
