#include "exercisetestsupport.h"

#include "testsupport.h"
#include "virelofilev1/virelofilev1.h"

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
    delete view.data();
    for (VireloMessageBoxV1 *box : visibleMessageBoxes())
        delete box;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    module.clear();
}

} // namespace TestSupport
