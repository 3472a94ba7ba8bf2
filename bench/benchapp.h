#ifndef BENCHAPP_H
#define BENCHAPP_H

#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTextStream>

#include <memory>

// The bench programs run headless under the program's own application object, as the
// program does, so that the package object sees the same identity and format version.
inline void benchUseOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The program's application object with the program's identity, or with the one given.
// Built in benchapp.cpp, in a small shared library of its own (vro-bench-application), the
// one unit of the bench programs that includes the application object's header: a change of
// that header recompiles it alone and relinks none of them.
std::unique_ptr<QApplication> benchMakeApplication(int &argc, char **argv);
std::unique_ptr<QApplication> benchMakeApplication(int &argc, char **argv, const QString &name,
                                                   const QString &version, const QString &domain,
                                                   const QString &organisation,
                                                   const QString &unitVersion);

#define BENCH_APPLICATION(app, argc, argv)                                                        \
    benchUseOffscreen();                                                                          \
    const std::unique_ptr<QApplication> app##Object = benchMakeApplication(argc, argv);           \
    QApplication &app = *app##Object

#endif // BENCHAPP_H
