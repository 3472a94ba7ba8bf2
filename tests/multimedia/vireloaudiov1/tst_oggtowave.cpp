/*
 * Tests the conversion of Ogg Vorbis files to wave files with inputs made at test time by sox and
 * oggenc, plus two damaged or foreign files from the test data. The results are judged from
 * outside the converter, by soxi, by the header's own fields and by the process's memory figures.
 * A refused input must make convert() return false, emit exactly one error signal and leave no
 * output file. The tests share one temporary directory, so file names must not clash between them.
 */
#include <QSignalSpy>
#include <QTemporaryDir>

#include "audiofixtures.h"
#include "vireloaudiov1/oggtowave.h"
#include "testsupport.h"
#include "vireloaudiov1/wavetoogg.h"

using VireloAudioV1::OggToWave;
using VireloAudioV1::WaveHeaderReader;
using VireloAudioV1::WaveToOgg;
using namespace AudioFixtures;

namespace {

QString soxiValue(const QString &option, const QString &file)
{
    return tool(QStringLiteral("soxi"), { option, file }).trimmed();
}

// Reads four bytes, low byte first, at any alignment. The offset is not checked: the caller needs
// at least offset + 4 bytes.
quint32 fieldAt(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(bytes.constData() + offset));
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Resets the process's peak resident memory to its present use, so that what a test
// measures is its own peak, whatever ran before.
void resetPeakKiB()
{
    // On Linux, writing 5 to this file sets the peak (VmHWM) back to the present resident size. If
    // the file cannot be opened, the earlier peak stays.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The peak resident memory since the last reset, and the resident memory now, in KiB.
qint64 peakKiB() { return TestSupport::processStatusKiB("VmHWM:"); }
qint64 currentKiB() { return TestSupport::processStatusKiB("VmRSS:"); }

// How much the peak resident memory may grow while one conversion runs. Under
// AddressSanitizer, freed blocks stay resident in its quarantine (256 MiB by default), which
// the bound then allows for.
#if defined(__SANITIZE_ADDRESS__)
const qint64 AllowedGrowthKiB = (32 + 256) * 1024;
#else
// 32 MiB is about a third of the samples that longStreamInBoundedMemory() decodes, so holding them
// all in memory would exceed it.
const qint64 AllowedGrowthKiB = 32 * 1024;
#endif

// A long stream of silence in a small file: a short 192 kHz stereo file from oggenc,
// stretched by oggtool.py to the given number of packets (1024 frames each).
bool stretchedSilence(const QString &dir, const QString &ogg, int packets)
{
    const QString wave = dir + QStringLiteral("/court-192k.wav");
    const QString shortOgg = dir + QStringLiteral("/court-192k.ogg");
    // Two tests need the same one-second source in the same directory, so the second call reuses
    // it and only runs the stretching script.
    if (!QFile::exists(shortOgg)) {
        const TestSupport::Run r = TestSupport::run(QStringLiteral("sox"),
            { QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("192000"), QStringLiteral("-c"),
              QStringLiteral("2"), QStringLiteral("-b"), QStringLiteral("16"), wave, QStringLiteral("trim"),
              QStringLiteral("0"), QStringLiteral("1") });
        if (r.exitCode != 0 || !oggenc(wave, shortOgg))
            return false;
    }
    const TestSupport::Run r = TestSupport::run(QStringLiteral("python3"),
        { TestSupport::sourcePath(QStringLiteral("tests/multimedia/vireloaudiov1/oggtool.py")), QStringLiteral("stretch"),
          shortOgg, ogg, QString::number(packets) });
    if (r.exitCode != 0)
        qWarning() << r.err;
    return r.exitCode == 0;
}

} // namespace

class TestOggToWave : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips every test in the class, so these are the tools without
        // which no input can be made or checked.
        for (const char *t : { "sox", "soxi", "oggenc" })
            if (!TestSupport::haveTool(QLatin1String(t)))
                QSKIP("sox or vorbis-tools are missing");
    }

    // The wave states the stream's own rate and channels, and its lengths match its samples.
    void keepsRateAndChannels_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::newRow("22050 Hz mono") << 22050 << 1;
        QTest::newRow("48000 Hz stereo") << 48000 << 2;
    }

    void keepsRateAndChannels()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        // Rate and channels are part of the names, so the data rows do not overwrite each other's
        // files.
        const QString source = m_dir.filePath(QStringLiteral("src-%1-%2.wav").arg(rate).arg(channels));
        const QString ogg = m_dir.filePath(QStringLiteral("src-%1-%2.ogg").arg(rate).arg(channels));
        const QString wave = m_dir.filePath(QStringLiteral("back-%1-%2.wav").arg(rate).arg(channels));
        QVERIFY(soxSynth(source, rate, channels, 16, 0.8));
        QVERIFY(oggenc(source, ogg));
        OggToWave converter;
        QSignalSpy errors(&converter, &OggToWave::signalOggtoWaveError);
        QVERIFY(converter.convert(ogg, wave));
        QCOMPARE(errors.count(), 0);
        QCOMPARE(soxiValue(QStringLiteral("-r"), wave), QString::number(rate));
        QCOMPARE(soxiValue(QStringLiteral("-c"), wave), QString::number(channels));
        // 22050 * 0.8 gives 17640 samples per channel, and 48000 * 0.8 gives 38400.
        QCOMPARE(soxiValue(QStringLiteral("-s"), wave), QString::number(int(rate * 0.8)));
        const QByteArray bytes = readAll(wave);
        // In a 44-byte header the data size stands at offset 40 and the RIFF size at offset 4. The
        // mono row has 17640 * 2 = 35280 data bytes, so the file takes 35324 and the RIFF size is
        // 35316, the file without its first 8 bytes.
        QCOMPARE(fieldAt(bytes, 40), quint32(bytes.size() - 44));
        QCOMPARE(fieldAt(bytes, 4), fieldAt(bytes, 40) + 36);
    }

    // A sox wave through both converters comes back with the source's rate, channels and length.
    void roundTripThroughBothConverters()
    {
        if (!TestSupport::haveTool(QStringLiteral("ogginfo")))
            QSKIP("vorbis-tools are missing");
        const QString source = m_dir.filePath(QStringLiteral("story.wav"));
        const QString kept = m_dir.filePath(QStringLiteral("story-copy.wav"));
        const QString ogg = m_dir.filePath(QStringLiteral("story.ogg"));
        const QString back = m_dir.filePath(QStringLiteral("story-back.wav"));
        QVERIFY(soxSynth(source, 44100, 2, 16, 1.2));
        // The final comparison reads this copy, so it does not depend on what the encoder does
        // with story.wav.
        QVERIFY(QFile::copy(source, kept));
        WaveToOgg encoder;
        // The spy is attached before the encoder starts; a status emitted earlier would be lost.
        QSignalSpy status(&encoder, &WaveToOgg::signalWaveToOggStatus);
        encoder.processWavFile(source, ogg);
        encoder.encodeWavFile();
        // Several statuses may arrive, so the latest one is what counts. The emptiness check comes
        // first because last() needs an element.
        QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty()
                                     && status.last().at(0).value<WaveToOgg::Status>() == WaveToOgg::ProcessOK,
                                 20000);
        QVERIFY(tool(QStringLiteral("ogginfo"), { ogg }).contains(QStringLiteral("type vorbis")));

        OggToWave decoder;
        QVERIFY(decoder.convert(ogg, back));
        for (const char *option : { "-r", "-c", "-s" })
            QCOMPARE(soxiValue(QLatin1String(option), back), soxiValue(QLatin1String(option), kept));
    }

    // State left over from the first conversion would show as a difference in bytes or as a failed
    // second call.
    void sameConverterTwice()
    {
        const QString source = m_dir.filePath(QStringLiteral("twice.wav"));
        const QString ogg = m_dir.filePath(QStringLiteral("twice.ogg"));
        QVERIFY(soxSynth(source, 44100, 2, 16, 0.3));
        QVERIFY(oggenc(source, ogg));
        OggToWave converter;
        QVERIFY(converter.convert(ogg, m_dir.filePath(QStringLiteral("first.wav"))));
        QVERIFY(converter.convert(ogg, m_dir.filePath(QStringLiteral("second.wav"))));
        QCOMPARE(readAll(m_dir.filePath(QStringLiteral("first.wav"))),
                 readAll(m_dir.filePath(QStringLiteral("second.wav"))));
    }

    void sixChannelsRefused()
    {
        const QString source = m_dir.filePath(QStringLiteral("six.wav"));
        const QString ogg = m_dir.filePath(QStringLiteral("six.ogg"));
        const QString wave = m_dir.filePath(QStringLiteral("six-back.wav"));
        QVERIFY(soxSynth(source, 44100, 6, 16, 0.2));
        QVERIFY(oggenc(source, ogg));
        OggToWave converter;
        QSignalSpy errors(&converter, &OggToWave::signalOggtoWaveError);
        // This must precede convert(): Qt Test then swallows the message, and fails the test if it
        // never comes.
        QTest::ignoreMessage(QtDebugMsg, "Erreur channel count");
        QVERIFY(!converter.convert(ogg, wave));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).value<OggToWave::OggToWave_Error>(), OggToWave::Error_Info_Channel);
        QVERIFY(!QFile::exists(wave));
    }

    // The samples stream to the file: memory does not follow the duration. About ten
    // minutes of 192 kHz stereo (100 MiB of samples) from a 50 KB file.
    void longStreamInBoundedMemory()
    {
        // 25000 packets of 1024 frames are 25,600,000 frames, about 133 seconds at 192 kHz. At 4
        // bytes a frame that makes 102,400,000 bytes of samples.
        const int packets = 25000;
        const QString ogg = m_dir.filePath(QStringLiteral("long.ogg"));
        QVERIFY(stretchedSilence(m_dir.path(), ogg, packets));
        QVERIFY(QFileInfo(ogg).size() < 100 * 1024);
        QVERIFY(ogginfoLength(ogg) > 130);
        const QString wave = m_dir.filePath(QStringLiteral("long.wav"));
        OggToWave converter;
        // The order matters: reset the peak, note the present use, convert, then read the peak.
        // The check that before is above zero keeps a failed reading from passing as no growth.
        resetPeakKiB();
        const qint64 before = currentKiB();
        QVERIFY(converter.convert(ogg, wave));
        const qint64 growth = peakKiB() - before;
        QVERIFY2(before > 0 && growth < AllowedGrowthKiB, qPrintable(QString::number(growth)));
        const qint64 samples = soxiValue(QStringLiteral("-s"), wave).toLongLong();
        // Up to two packets may be missing from the decoded length. A frame has two 16-bit
        // samples, hence the 4 bytes for each one after the 44-byte header.
        QVERIFY(samples > qint64(packets - 2) * 1024);
        QCOMPARE(QFileInfo(wave).size(), 44 + samples * 4);
        QCOMPARE(soxiValue(QStringLiteral("-r"), wave), QStringLiteral("192000"));
        QCOMPARE(soxiValue(QStringLiteral("-c"), wave), QStringLiteral("2"));
        // Removed at once, so that some 100 MB do not stay on disk until the temporary directory
        // goes.
        QFile::remove(wave);
    }

    // Fifty minutes of 192 kHz stereo decode to more than one wave file may hold: refused
    // before anything is decoded, without memory growth and without any output.
    void overLongStreamRefused()
    {
        const QString ogg = m_dir.filePath(QStringLiteral("cinquante-minutes.ogg"));
        // This makes 562500 packets, or 576,000,000 frames. At 4 bytes each they would need
        // 2,304,000,000 bytes, more than a signed 32-bit size can express (2,147,483,647).
        QVERIFY(stretchedSilence(m_dir.path(), ogg, 3000 * 192000 / 1024));
        QVERIFY(QFileInfo(ogg).size() < 2 * 1024 * 1024);
        QVERIFY(ogginfoLength(ogg) > 2999);
        const QString wave = m_dir.filePath(QStringLiteral("cinquante-minutes.wav"));
        OggToWave converter;
        QSignalSpy errors(&converter, &OggToWave::signalOggtoWaveError);
        resetPeakKiB();
        const qint64 before = currentKiB();
        QVERIFY(!converter.convert(ogg, wave));
        QVERIFY(peakKiB() - before < AllowedGrowthKiB);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).value<OggToWave::OggToWave_Error>(), OggToWave::Error_Out_Pcm_Buffer);
        QVERIFY(!QFile::exists(wave));
    }

    void refusedInputs_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("error");
        // The expected error is kept as an int, and refusedInputs() casts the signal's value to
        // match. A foreign stream and one cut in its headers both fail at the same step, the
        // opening of the Vorbis stream.
        QTest::newRow("missing") << QStringLiteral("/nonexistent/none.ogg") << int(OggToWave::Error_Open_Infile);
        QTest::newRow("not Ogg/Vorbis") << TestSupport::sourcePath(QStringLiteral("tests/data/ogg-not-vorbis.ogg"))
                                        << int(OggToWave::Error_Open_Vorbis_CallBacks);
        QTest::newRow("cut inside its headers")
            << TestSupport::sourcePath(QStringLiteral("tests/data/ogg-truncated-in-headers.ogg"))
            << int(OggToWave::Error_Open_Vorbis_CallBacks);
    }

    void refusedInputs()
    {
        QFETCH(QString, input);
        QFETCH(int, error);
        // All rows use this one name, which works because a refusal must leave no file; a file
        // left by one row would make the next one fail too.
        const QString wave = m_dir.filePath(QStringLiteral("refused.wav"));
        OggToWave converter;
        QSignalSpy errors(&converter, &OggToWave::signalOggtoWaveError);
        QVERIFY(!converter.convert(input, wave));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(int(errors.at(0).at(0).value<OggToWave::OggToWave_Error>()), error);
        QVERIFY(!QFile::exists(wave));
    }
};

VIRELO_TEST_MAIN(TestOggToWave)
#include "tst_oggtowave.moc"
