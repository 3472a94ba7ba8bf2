/*
 * Helpers that look at an exercise's state machine, press the close button of a message box over
 * its view, and tear the view down after a test.
 */
#include "exercisetestsupport.h"

#include "testsupport.h"
#include "virelofilev1/virelofilev1.h"

#include <QAbstractButton>
#include <QAbstractState>
#include <QCoreApplication>
#include <QStateMachine>

namespace TestSupport {

bool inState(const QStateMachine *machine, const char *name)
{
    if (!machine)
        return false;
    for (QAbstractState *state : machine->configuration())
        if (state->objectName() == QLatin1String(name))
            return true;
    return false;
}

void closeLaunchedView(QPointer<QWidget> &view, QSharedPointer<VireloFileV1> &module)
{
    // The view goes first, taking its child boxes with it, so the loop deletes only boxes that
    // outlived it.
    delete view.data();
    for (VireloMessageBoxV1 *box : visibleMessageBoxes())
        delete box;
    // Objects given to deleteLater() are destroyed here, without waiting for an event loop, before
    // this module reference is dropped.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    module.clear();
}

bool closeTheBoxOverView(QWidget *view)
{
    if (!view)
        return false;
    for (VireloMessageBoxV1 *box : view->findChildren<VireloMessageBoxV1 *>()) {
        if (!box->isVisible())
            continue;
        auto *close = box->findChild<QAbstractButton *>(QStringLiteral("btnFermer"));
        if (!close)
            return false;
        close->click();
        return true;
    }
    return false;
}

} // namespace TestSupport
