/*
 * Builds the waiting panel under its own title and keeps the shared module.
 */
#include "exerciceenregistre.h"

#include "virelofilev1/virelofilev1.h"

ExerciceEnregistre::ExerciceEnregistre(QWidget *parent, QString moduleDir, QSharedPointer<VireloFileV1> module)
    : ExerciceAttente(parent, moduleDir, tr("Enregistre-toi")), m_module(module)
{
}
