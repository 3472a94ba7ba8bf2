/*
 * These helpers build test sounds and measure them by running command-line programs through
 * TestSupport::run. The makers report success from a finished run with exit code 0, while the
 * measures parse the printed text and give -1 when no figure can be read. A test would first ask
 * haveSoundTools or missingForRecording, then make its files, then measure them.
 */
#include "virelosoundfixtures.h"

#include "testsupport.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace SoundFixtures {

bool haveSoundTools()
{
    return TestSupport::haveTool(QStringLiteral("sox")) && TestSupport::haveTool(QStringLiteral("soxi"))
        && TestSupport::haveTool(QStringLiteral("oggenc"));
}

bool makeTone(const QString &path, int rate, int channels, double seconds, bool rightSilent)
{
    QStringList args { QStringLiteral("-n"), QStringLiteral("-r"), QString::number(rate), QStringLiteral("-b"),
                       QStringLiteral("16"), QStringLiteral("-c"), QString::number(channels), path,
                       QStringLiteral("synth"), QString::number(seconds), QStringLiteral("sine"),
                       QStringLiteral("440"), QStringLiteral("vol"), QStringLiteral("0.5") };
    // In sox's remix, output 1 takes input channel 1 and output 2 takes 0, which stands for
    // silence. A mono tone ignores rightSilent.
    if (rightSilent && channels == 2)
        args << QStringLiteral("remix") << QStringLiteral("1") << QStringLiteral("0");
    const TestSupport::Run r = TestSupport::run(QStringLiteral("sox"), args);
    return r.finished && r.exitCode == 0;
}

bool makeOgg(const QString &wave, const QString &ogg)
{
    const TestSupport::Run r = TestSupport::run(QStringLiteral("oggenc"),
                                                { QStringLiteral("-Q"), QStringLiteral("-o"), ogg, wave });
    return r.finished && r.exitCode == 0;
}

double duration(const QString &path)
{
    const TestSupport::Run r = TestSupport::run(QStringLiteral("soxi"), { QStringLiteral("-D"), path });
    bool ok = false;
    const double d = QString::fromUtf8(r.out).trimmed().toDouble(&ok);
    return ok && r.exitCode == 0 ? d : -1;
}

double channelRms(const QString &path, int channel)
{
    const TestSupport::Run r = TestSupport::run(
        QStringLiteral("sox"), { path, QStringLiteral("-n"), QStringLiteral("remix"), QString::number(channel),
                                 QStringLiteral("stat") });
    // The stat effect reports on standard error, hence r.err. Matching the word "amplitude" keeps
    // the "RMS delta" line out.
    const QRegularExpression re(QStringLiteral("RMS\\s+amplitude:\\s+([0-9.eE+-]+)"));
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(r.err));
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

double soundingLength(const QString &path)
{
    QTemporaryDir dir;
    const QString cut = dir.filePath(QStringLiteral("cut.wav"));
    // The silence effect here trims from the start only, so the sound is reversed to trim its tail
    // and reversed again. Quiet passages in the middle still count.
    const TestSupport::Run r = TestSupport::run(
        QStringLiteral("sox"),
        { path, cut, QStringLiteral("silence"), QStringLiteral("1"), QStringLiteral("0.01"), QStringLiteral("2%"),
          QStringLiteral("reverse"), QStringLiteral("silence"), QStringLiteral("1"), QStringLiteral("0.01"),
          QStringLiteral("2%"), QStringLiteral("reverse") });
    if (!r.finished || r.exitCode != 0)
        return -1;
    // The cut file must be measured before dir goes out of scope and deletes it.
    return duration(cut);
}

bool haveSoundServer()
{
    return !qEnvironmentVariableIsEmpty("VIRELO_TEST_PULSEAUDIO");
}

QString missingForRecording(const QStringList &extraTools)
{
    if (!haveSoundServer())
        return QStringLiteral("needs the test sound server (tests/support/with-pulseaudio.sh)");
    QStringList tools { QStringLiteral("ogginfo"), QStringLiteral("paplay") };
    tools += extraTools;
    bool missing = !haveSoundTools();
    for (const QString &tool : qAsConst(tools))
        missing = missing || !TestSupport::haveTool(tool);
    // The text lists the whole set of tools, not just the absent ones.
    if (missing)
        return QStringLiteral("sox, oggenc, ") + tools.join(QStringLiteral(", ")) + QStringLiteral(" are needed");
    return QString();
}

} // namespace SoundFixtures
