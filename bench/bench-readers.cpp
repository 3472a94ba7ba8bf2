// Runs one reader of outside input once on a file and prints the time it took; the bench
// script measures the peak memory around it.
//   vro-bench-readers open <package>       the package open (refused or not)
//   vro-bench-readers wave <file.wav>      the wave header reader
//   vro-bench-readers oggtowave <file.ogg> <out.wav>   the Ogg-to-wave conversion
#include <fstream>

#include "benchapp.h"
#include "vireloaudiov1/oggtowave.h"
#include "virelofilev1/virelofilev1.h"
#include "vireloaudiov1/waveheaderreader.h"

int main(int argc, char *argv[])
{
    BENCH_APPLICATION(app, argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        QTextStream(stderr) << "usage: vro-bench-readers open|wave|oggtowave <file> [output]\n";
        return 2;
    }
    const QString kind = args.at(1);
    QTextStream out(stdout);
    QElapsedTimer timer;
    timer.start();
    QString outcome;
    if (kind == QLatin1String("open")) {
        VireloFileV1 package;
        const bool ok = package.vroFileOpen(args.at(2), QStringLiteral("zip"));
        outcome = ok ? QStringLiteral("opened %1 files").arg(package.files.size()) : QStringLiteral("refused");
    } else if (kind == QLatin1String("wave")) {
        std::ifstream stream(QFile::encodeName(args.at(2)).constData(), std::ios::in | std::ios::binary);
        VireloAudioV1::WaveHeaderReader reader;
        VireloAudioV1::WaveHeaderReader::Status status = VireloAudioV1::WaveHeaderReader::FileError;
        QObject::connect(&reader, &VireloAudioV1::WaveHeaderReader::signalWaveHeaderReaderStatus,
                         [&status](VireloAudioV1::WaveHeaderReader::Status s) { status = s; });
        reader.slotWaveHeaderReaderReadWave(stream);
        outcome = QStringLiteral("status %1").arg(int(status));
    } else if (kind == QLatin1String("oggtowave") && args.size() > 3) {
        VireloAudioV1::OggToWave converter;
        outcome = converter.convert(args.at(2), args.at(3)) ? QStringLiteral("converted") : QStringLiteral("refused");
    } else {
        QTextStream(stderr) << "unknown reader " << kind << "\n";
        return 2;
    }
    out << kind << " " << outcome << " " << QString::number(timer.nsecsElapsed() / 1e6, 'f', 1) << " ms\n";
    return 0;
}
