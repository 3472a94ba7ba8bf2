// Saves every file of a folder as a module package through the package object and prints
// the time the save took (metadata and side documents included).
//   vro-bench-save <folder> <target.vro> [runs]
#include <QDirIterator>

#include "benchapp.h"
#include "virelofilev1/virelofilev1.h"

int main(int argc, char *argv[])
{
    BENCH_APPLICATION(app, argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        QTextStream(stderr) << "usage: vro-bench-save <folder> <target.vro> [runs]\n";
        return 2;
    }
    const QString folder = QDir(args.at(1)).absolutePath();
    const int runs = args.size() > 3 ? args.at(3).toInt() : 1;
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    QTextStream out(stdout);
    for (int i = 0; i < runs; ++i) {
        VireloFileV1 package;
        package.vroFileSetFileList(files, folder, QStringLiteral("vro"));
        QElapsedTimer timer;
        timer.start();
        const bool ok = package.vroFileSave(args.at(2));
        const qint64 ns = timer.nsecsElapsed();
        if (!ok) {
            QTextStream(stderr) << "save failed: " << package.vroFileGetLastError() << "\n";
            return 1;
        }
        out << "save " << files.size() << " files " << QString::number(ns / 1e6, 'f', 1) << " ms\n";
    }
    return 0;
}
