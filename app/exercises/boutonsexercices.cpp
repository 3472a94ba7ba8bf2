/*
 * Registers the embedded button pictures, once however often it is called.
 */
#include "boutonsexercices.h"

#include <QtGlobal>

// Stands outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void initialiseExercices()
{
    Q_INIT_RESOURCE(boutonsexercices);
}

void BoutonsExercices::initialise()
{
    static const bool fait = (initialiseExercices(), true);
    Q_UNUSED(fait)
}
