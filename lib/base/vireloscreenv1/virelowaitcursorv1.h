#ifndef VIRELOWAITCURSORV1_H
#define VIRELOWAITCURSORV1_H

class QObject;

// The wait cursors one object has set over the application, counted on the object itself:
// each restore takes back one of its own and never another's, and an object going away can
// take back all of its own. Nothing without a QGuiApplication.
namespace VireloWaitCursorV1 {
void vroSet(QObject *owner);
// Takes back one of the owner's cursors (nothing when it has none).
void vroRestoreOne(QObject *owner);
// Takes back every cursor the owner still has.
void vroRestoreAll(QObject *owner);
int vroCount(const QObject *owner);
} // namespace VireloWaitCursorV1

#endif // VIRELOWAITCURSORV1_H
