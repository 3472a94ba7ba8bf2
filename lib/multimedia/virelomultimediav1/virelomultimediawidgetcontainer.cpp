/*
 * Unparents the hosted façade before QWidget's own destructor runs, because that destructor
 * deletes whatever children are still attached.
 */
#include "virelomultimediawidgetcontainer.h"

#include "virelomultimediav1.h"

VireloMultiMediaWidgetContainer::VireloMultiMediaWidgetContainer(QWidget *parent)
    : QWidget(parent)
{
}

VireloMultiMediaWidgetContainer::~VireloMultiMediaWidgetContainer()
{
    if (VireloMultiMediaV1 *facade = findChild<VireloMultiMediaV1 *>(QString(), Qt::FindDirectChildrenOnly))
        facade->setParent(nullptr);
}
