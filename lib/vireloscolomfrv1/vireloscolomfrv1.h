#ifndef VIRELOSCOLOMFRV1_H
#define VIRELOSCOLOMFRV1_H

#include "virelolomv1.h"

// Stand-in ScoLOMFR record until the real profile record lands.
class VireloSCOLOMFrV1 : public VireloLOMV1
{
    Q_OBJECT
public:
    VireloSCOLOMFrV1() {}
};

#endif // VIRELOSCOLOMFRV1_H
