#ifndef VIRELOEXERCICEDIMENSIONSV1_H
#define VIRELOEXERCICEDIMENSIONSV1_H

#include <QObject>

// An exercise widget placed on the home page follows the page's dimensionsChangees(), emitted
// each time the page has measured itself again (the new display ratio is then known). The
// page stands in a higher layer: the signal is found by its name, so this layer needs no
// header of it. Nothing for another parent.
inline void vroFollowPageDimensions(QObject *parent, QObject *widget, const char *slot)
{
    if (parent && parent->metaObject()->indexOfSignal("dimensionsChangees()") >= 0)
        QObject::connect(parent, SIGNAL(dimensionsChangees()), widget, slot, Qt::UniqueConnection);
}

#endif // VIRELOEXERCICEDIMENSIONSV1_H
