// Opens a package through the package object and prints the time the open took.
//   vro-bench-open <package> [runs]
#include "benchapp.h"
#include "virelofilev1/virelofilev1.h"

// Opens the package afresh for each run in one process, printing a line per run; the first failed
// open ends the program with 1.
int main(int argc, char *argv[])
{
    BENCH_APPLICATION(app, argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: vro-bench-open <package> [runs]\n";
        return 2;
    }
    // Text that is not a number gives 0 runs: nothing is opened and the exit code is 0.
    const int runs = args.size() > 2 ? args.at(2).toInt() : 1;
    QTextStream out(stdout);
    for (int i = 0; i < runs; ++i) {
        // Made anew and before the timer starts, so its construction is not counted.
        VireloFileV1 package;
        QElapsedTimer timer;
        timer.start();
        const bool ok = package.vroFileOpen(args.at(1), QStringLiteral("zip"));
        const qint64 ns = timer.nsecsElapsed();
        if (!ok) {
            QTextStream(stderr) << "open failed: " << package.vroFileGetLastError() << "\n";
            return 1;
        }
        out << "open " << package.files.size() << " files " << QString::number(ns / 1e6, 'f', 1) << " ms\n";
    }
    return 0;
}
