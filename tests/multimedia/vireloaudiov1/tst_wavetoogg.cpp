/*
 * Drives WaveToOgg through its two calls: processWavFile() judges the input and creates the
 * output, then encodeWavFile() encodes and reports through later signals. The spies are connected
 * before the calls, since the first status arrives during processWavFile(). triple() unpacks a
 * recorded status and waitForEnd() runs the event loop until a final one appears. Several tests
 * also check which files remain: the input may disappear only after a successful encoding.
 */
#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

#include "audiofixtures.h"
#include "testsupport.h"
#include "vireloaudiov1/wavetoogg.h"

using VireloAudioV1::WaveHeaderReader;
using VireloAudioV1::WaveToOgg;
using namespace AudioFixtures;

namespace {

// The arguments of a status signal in their order, with both enums as plain ints so that QCOMPARE
// can compare and print them.
struct Triple {
    int status;
    int header;
    // The output path in the success and write-failure cases below, and empty when the input is
    // missing.
    QString text;
};

Triple triple(const QList<QVariant> &args)
{
    return { int(args.at(0).value<WaveToOgg::Status>()),
             int(args.at(1).value<WaveHeaderReader::Status>()), args.at(2).toString() };
}

// Waits for the encoding's last status (ProcessOK or an error after ProcessStarted).
bool waitForEnd(QSignalSpy &spy, int timeoutMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        // The spy is looked at before waiting, so a final status that is already recorded returns
        // at once.
        if (!spy.isEmpty()) {
            // Only the newest status counts. EncoderAvailable is passed over because
            // processWavFile() leaves it in the spy, and taking it as the end would return before
            // the encoding has run.
            const int last = triple(spy.last()).status;
            if (last != WaveToOgg::ProcessStarted && last != WaveToOgg::EncoderAvailable)
                return true;
        }
        // Runs the event loop for up to 200 ms and wakes early on a new signal; the total wait can
        // therefore exceed timeoutMs by about one slice.
        spy.wait(200);
    }
    return false;
}

} // namespace

class TestWaveToOgg : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        for (const char *t : { "sox", "soxi", "ogginfo", "vorbiscomment" })
            if (!TestSupport::haveTool(QLatin1String(t)))
                QSKIP("sox or vorbis-tools are missing");
    }

    void missingInputStillCreatesOutput()
    {
        WaveToOgg converter;
        QSignalSpy plain(&converter, &WaveToOgg::signalWaveToOggStatus);
        QSignalSpy pub(&converter, &WaveToOgg::signalWaveToOggStatusPub);
        const QString out = m_dir.filePath(QStringLiteral("missing.ogg"));
        converter.processWavFile(m_dir.filePath(QStringLiteral("none.wav")), out);
        // Counted with no event loop in between: the status is emitted within the call, and once
        // on each of the two signals.
        QCOMPARE(plain.count(), 1);
        QCOMPARE(pub.count(), 1);
        const Triple t = triple(plain.at(0));
        QCOMPARE(t.status, int(WaveToOgg::FileToEncodeNotFound));
        QCOMPARE(t.header, int(WaveHeaderReader::FileError));
        QVERIFY(t.text.isEmpty());
        // The output is created although there is nothing to encode, and it stays behind with zero
        // bytes.
        QVERIFY(QFileInfo(out).exists());
        QCOMPARE(QFileInfo(out).size(), qint64(0));
    }

    void unwritableOutput()
    {
        WaveToOgg converter;
        QSignalSpy plain(&converter, &WaveToOgg::signalWaveToOggStatus);
        const QString out = m_dir.filePath(QStringLiteral("no/such/folder/x.ogg"));
        // The input does not exist either, so the expected status shows that the output is tried
        // first.
        converter.processWavFile(m_dir.filePath(QStringLiteral("none.wav")), out);
        QCOMPARE(plain.count(), 1);
        const Triple t = triple(plain.at(0));
        QCOMPARE(t.status, int(WaveToOgg::FileToWriteNotOpenable));
        QCOMPARE(t.text, out);
    }

    void monoInputRefused()
    {
        const QString in = m_dir.filePath(QStringLiteral("mono.wav"));
        const QString out = m_dir.filePath(QStringLiteral("mono.ogg"));
        QVERIFY(soxSynth(in, 44100, 1, 16, 0.3));
        WaveToOgg converter;
        QSignalSpy plain(&converter, &WaveToOgg::signalWaveToOggStatus);
        QSignalSpy infos(&converter, &WaveToOgg::signalWaveToOggInformationsAvailable);
        converter.processWavFile(in, out);
        QCOMPARE(plain.count(), 1);
        const Triple t = triple(plain.at(0));
        QCOMPARE(t.status, int(WaveToOgg::EncoderNotAvailable));
        QCOMPARE(t.header, int(WaveHeaderReader::ChannelsNotSupported));
        // The wave's details are announced only for an input that can be encoded.
        QCOMPARE(infos.count(), 0);

        // Encoding it anyway must not turn it into noise and delete it.
        plain.clear();
        // The spy was cleared just before; otherwise the refusal from processWavFile() would
        // satisfy waitForEnd() at once and the second call would go unchecked.
        converter.encodeWavFile();
        QVERIFY(waitForEnd(plain));
        QCOMPARE(triple(plain.last()).status, int(WaveToOgg::EncoderNotAvailable));
        QCOMPARE(triple(plain.last()).header, int(WaveHeaderReader::ChannelsNotSupported));
        QVERIFY(QFile::exists(in));
    }

    // A sox wave becomes a Vorbis file with every tag and the input's length; the input goes.
    void encodesSoxWave()
    {
        const QString in = m_dir.filePath(QStringLiteral("tone.wav"));
        const QString out = m_dir.filePath(QStringLiteral("tone.ogg"));
        QVERIFY(soxSynth(in, 44100, 2, 16, 1.5));
        WaveToOgg converter;
        // Only three tags are set, before the encoding starts; the list further down shows what
        // becomes of the others.
        converter.setTitle(QStringLiteral("Le chat"));
        converter.setArtist(QStringLiteral("Élodie"));
        converter.setDescription(QStringLiteral("Étape 1"));
        QSignalSpy plain(&converter, &WaveToOgg::signalWaveToOggStatus);
        QSignalSpy pub(&converter, &WaveToOgg::signalWaveToOggStatusPub);
        QSignalSpy infos(&converter, &WaveToOgg::signalWaveToOggInformationsAvailable);
        QSignalSpy percent(&converter, &WaveToOgg::signalWaveToOggProcessPercent);
        converter.processWavFile(in, out);
        QCOMPARE(plain.count(), 1);
        QCOMPARE(triple(plain.at(0)).status, int(WaveToOgg::EncoderAvailable));
        QCOMPARE(infos.count(), 1);
        const auto informations = infos.at(0).at(0).value<WaveHeaderReader::WaveInformations>();
        QCOMPARE(informations.channelCount, 2u);
        QCOMPARE(informations.sampleRate, 44100u);

        converter.encodeWavFile();
        QVERIFY(waitForEnd(plain));
        // Index 0 is the EncoderAvailable left by processWavFile(), so the encoding's own statuses
        // begin at 1.
        QCOMPARE(triple(plain.at(1)).status, int(WaveToOgg::ProcessStarted));
        const Triple end = triple(plain.last());
        QCOMPARE(end.status, int(WaveToOgg::ProcessOK));
        QCOMPARE(end.header, int(WaveHeaderReader::FileOK));
        QCOMPARE(end.text, out);
        // The second signal repeats each status, one for one.
        QCOMPARE(pub.count(), plain.count());
        QVERIFY(!QFile::exists(in));

        // Progress may still be on its way when the last status arrives, so this keeps the event
        // loop running. More than five entries also means that the samples reported progress after
        // the fixed steps.
        QTRY_VERIFY(percent.count() > 5);
        QList<float> steps;
        for (const auto &args : percent)
            steps << args.at(0).toFloat();
        // The chunk walk (sox writes "fmt " then "data"), the set-up steps, then the samples.
        QCOMPARE(steps.mid(0, 5), (QList<float> { 0.0f, 1.25f, 40.0f, 50.0f, 60.0f }));
        QCOMPARE(steps.last(), 100.0f);
        // The loop first compares entry 6 with entry 5. The step from the set-up values to the
        // first sample value is left out, so progress need not rise there.
        for (int i = 6; i < steps.size(); ++i)
            QVERIFY(steps.at(i) >= steps.at(i - 1));

        const QString info = tool(QStringLiteral("ogginfo"), { out });
        QVERIFY2(info.contains(QStringLiteral("type vorbis")), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("Channels: 2")), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("Rate: 44100")), qPrintable(info));
        QVERIFY(!info.contains(QStringLiteral("WARNING")));
        // Two milliseconds are about 88 samples at 44100 Hz.
        QVERIFY(qAbs(ogginfoLength(out) - 1.5) < 0.002);

        const QStringList comments = tool(QStringLiteral("vorbiscomment"), { QStringLiteral("-l"), out })
                                         .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Tags that were not set are written with an empty value, while the encoder name and the
        // genre are filled in without a setter call here.
        const QStringList expected {
            QStringLiteral("ENCODER=VireloAudioV1::Vorbis"), QStringLiteral("TITLE=Le chat"),
            QStringLiteral("VERSION="), QStringLiteral("ALBUM="), QStringLiteral("TRACKNUMBER="),
            QStringLiteral("ARTIST=Élodie"), QStringLiteral("PERFORMER="), QStringLiteral("COPYRIGHT="),
            QStringLiteral("LICENCE="), QStringLiteral("ORGANIZATION="),
            QStringLiteral("DESCRIPTION=Étape 1"), QStringLiteral("GENRE=Dunmarsh Marbelune"),
            QStringLiteral("DATE="), QStringLiteral("LOCATION="), QStringLiteral("CONTACT="),
            QStringLiteral("ISRC=")
        };
        // Comparing whole lists makes the order, the spelling and any extra tag count.
        QCOMPARE(comments, expected);
    }

    // Only the samples are encoded: a silent wave stays silent (its 44 header bytes would
    // otherwise start the sound with a loud click).
    void headerBytesAreNotEncoded()
    {
        const QString in = m_dir.filePath(QStringLiteral("silence.wav"));
        const QString out = m_dir.filePath(QStringLiteral("silence.ogg"));
        // A sine at volume 0 gives samples without sound, so any peak found later was added on the
        // way.
        QVERIFY(soxSynth(in, 44100, 2, 16, 0.5, { QStringLiteral("sine"), QStringLiteral("440"),
                                                  QStringLiteral("vol"), QStringLiteral("0") }));
        WaveToOgg converter;
        QSignalSpy plain(&converter, &WaveToOgg::signalWaveToOggStatus);
        converter.processWavFile(in, out);
        converter.encodeWavFile();
        QVERIFY(waitForEnd(plain));
        QCOMPARE(triple(plain.last()).status, int(WaveToOgg::ProcessOK));
        // sox decodes the Ogg file to a null output and prints its statistics on standard error,
        // so tool() has to return that stream as well.
        const QString stat = tool(QStringLiteral("sox"), { out, QStringLiteral("-n"), QStringLiteral("stat") });
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Maximum amplitude:\\s+([-0-9.e]+)")).match(stat);
        QVERIFY2(m.hasMatch(), qPrintable(stat));
        // Full scale is 1.0; the small margin allows for lossy coding, while a click from header
        // bytes would exceed it.
        QVERIFY2(m.captured(1).toDouble() < 0.001, qPrintable(stat));
    }

    // When the Ogg file cannot be written completely the input stays and no half file is left.
    void inputKeptWhenOutputFails()
    {
        const QString in = m_dir.filePath(QStringLiteral("long.wav"));
        const QString out = m_dir.filePath(QStringLiteral("long.ogg"));
        // Noise compresses badly, so three seconds of it need far more than the 16384 bytes
        // allowed below. The input is made before the limit is set, because child processes
        // inherit it.
        QVERIFY(soxSynth(in, 44100, 2, 16, 3.0, { QStringLiteral("whitenoise") }));
        WaveToOgg converter;
        QSignalSpy plain(&converter, &WaveToOgg::signalWaveToOggStatus);
        converter.processWavFile(in, out);
        QCOMPARE(triple(plain.last()).status, int(WaveToOgg::EncoderAvailable));

        // Files written by this process may grow to 16 KiB only: the encoder's writes fail.
        std::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit returns an error instead of ending the
        // process.
        rlimit saved;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        // Only the soft limit is lowered; an unprivileged process could not raise the hard one
        // again.
        small.rlim_cur = 16384;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        converter.encodeWavFile();
        const bool ended = waitForEnd(plain);
        // Restored before the result is checked, since a failing QVERIFY returns at once and would
        // leave the later tests under the limit.
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(ended);
        const Triple end = triple(plain.last());
        QCOMPARE(end.status, int(WaveToOgg::ProcessError));
        QCOMPARE(end.text, out);
        QVERIFY(QFile::exists(in));
        QVERIFY(!QFile::exists(out));
    }
};

VIRELO_TEST_MAIN(TestWaveToOgg)
#include "tst_wavetoogg.moc"
