/*
 * Pairs each override cursor pushed on Qt's application-wide stack with a count in a dynamic
 * property of the owner, so an owner's restores stop at zero.
 */
#include "virelowaitcursorv1.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QObject>
#include <QVariant>

namespace {
const char countProperty[] = "vroWaitCursors";

bool withGui()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}
} // namespace

void VireloWaitCursorV1::vroSet(QObject *owner)
{
    if (!owner || !withGui())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    owner->setProperty(countProperty, vroCount(owner) + 1);
}

void VireloWaitCursorV1::vroRestoreOne(QObject *owner)
{
    const int pending = vroCount(owner);
    if (pending > 0 && withGui()) {
        QGuiApplication::restoreOverrideCursor();
        owner->setProperty(countProperty, pending - 1);
    }
}

void VireloWaitCursorV1::vroRestoreAll(QObject *owner)
{
    // Without the application check here the loop would never end, because vroRestoreOne then
    // leaves the count as it is.
    while (vroCount(owner) > 0 && withGui())
        vroRestoreOne(owner);
}

int VireloWaitCursorV1::vroCount(const QObject *owner)
{
    // A property not yet set reads as 0.
    return owner ? owner->property(countProperty).toInt() : 0;
}
