/*
 * Defines the constructor and destructor of the multimedia settings object.
 */
#include "virelomultimediasettingsv1.h"

VireloMultiMediaSettingsV1::VireloMultiMediaSettingsV1(QObject *parent)
    : QObject(parent)
{
}

VireloMultiMediaSettingsV1::~VireloMultiMediaSettingsV1() = default;
