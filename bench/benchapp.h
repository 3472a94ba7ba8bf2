#ifndef BENCHAPP_H
#define BENCHAPP_H

#include <QElapsedTimer>
#include <QTextStream>

#include "dunmarshidentity.h"
#include "vireloapplicationv1/vireloapplicationv1.h"

// The bench programs run headless under the program's own application object, as the
// program does, so that the package object sees the same identity and format version.
inline void benchUseOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

#define BENCH_APPLICATION(app, argc, argv)                                                        \
    benchUseOffscreen();                                                                          \
    VireloApplicationV1 app(argc, argv, QStringLiteral(DUNMARSH_APPLICATION_NAME),               \
                            QStringLiteral(DUNMARSH_APPLICATION_VERSION),                         \
                            QStringLiteral(DUNMARSH_ORGANISATION_DOMAIN),                         \
                            QStringLiteral(DUNMARSH_ORGANISATION_NAME),                           \
                            QStringLiteral(DUNMARSH_UNIT_VERSION))

#endif // BENCHAPP_H
