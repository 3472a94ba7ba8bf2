/*
 * Runs WaveHeaderReader over waves from sox, from the byte builders, from the stored test data and
 * from WaveFileWriter, and compares the status it emits. Apart from freshReaderIsZero, each test
 * goes through readStatus(), which opens the stream, calls the slot and takes the status from a
 * spy. The _data functions supply the rows for the test of the same name. Several tests then look
 * at informations(), which stays readable after a refusal.
 */
#include <QAudioBuffer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <fstream>

#include "audiofixtures.h"
#include "testsupport.h"
#include "vireloaudiov1/wavefilewriter.h"
#include "vireloaudiov1/waveheaderreader.h"

using VireloAudioV1::WaveHeaderReader;
using namespace AudioFixtures;

class TestWaveHeaderReader : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Reads the file and returns the one status emitted (or -1 when not exactly one).
    int readStatus(const QString &path, WaveHeaderReader &reader, bool *closed = nullptr)
    {
        // The spy must be connected before the slot runs, because the status is expected during
        // that call and no event loop is run afterwards.
        QSignalSpy spy(&reader, &WaveHeaderReader::signalWaveHeaderReaderStatus);
        // Binary mode keeps the bytes untranslated, and encodeName turns the path into the form
        // the file system uses.
        std::ifstream stream(QFile::encodeName(path).constData(), std::ios::in | std::ios::binary);
        reader.slotWaveHeaderReaderReadWave(stream);
        // A stream that never opened also counts as closed here, so this result means something
        // only for a file that exists.
        if (closed)
            *closed = !stream.is_open();
        if (spy.count() != 1)
            return -1;
        return int(spy.at(0).at(0).value<WaveHeaderReader::Status>());
    }

private slots:
    void soxFiles_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("status");
        QTest::newRow("stereo 44100 16 bits") << 44100 << 2 << 16 << int(WaveHeaderReader::FileOK);
        // Both the channel count and the rate are unsuitable; the expected status shows that
        // channels are judged first.
        QTest::newRow("mono, rate also wrong")
            << 22050 << 1 << 16 << int(WaveHeaderReader::ChannelsNotSupported);
        QTest::newRow("stereo 48000") << 48000 << 2 << 16 << int(WaveHeaderReader::SampleRateNotSupported);
        QTest::newRow("stereo 8 bits") << 44100 << 2 << 8 << int(WaveHeaderReader::BytesPerSampleNotSupported);
    }

    void soxFiles()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, bits);
        QFETCH(int, status);
        if (!TestSupport::haveTool(QStringLiteral("sox")))
            QSKIP("sox is missing");
        // The parameters form the name, for example "44100-2-16.wav", so the rows do not overwrite
        // one another.
        const QString path = m_dir.filePath(QStringLiteral("%1-%2-%3.wav").arg(rate).arg(channels).arg(bits));
        QVERIFY(soxSynth(path, rate, channels, bits, 0.2));
        WaveHeaderReader reader;
        bool closed = false;
        QCOMPARE(readStatus(path, reader, &closed), status);
        // The reader closes the stream when it accepts the file and leaves it open when it refuses
        // these waves.
        QCOMPARE(closed, status == int(WaveHeaderReader::FileOK));
        const WaveHeaderReader::WaveInformations infos = reader.informations();
        // Checked for refused files too: the count is filled in before the decision is reported.
        QCOMPARE(int(infos.channelCount), channels);
        if (status == int(WaveHeaderReader::FileOK)) {
            QCOMPARE(infos.sampleRate, 44100u);
            QCOMPARE(infos.bitsPerSample, 16u);
            QCOMPARE(infos.firstChunkSize, 16u);
            QCOMPARE(infos.audioFormat, 1u);
        }
    }

    void builtFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        // The complete format body is 16 bytes; the rows below cut it, extend it or change its
        // tag.
        const QByteArray fmt = chunk("fmt ", pcmFormat(2, 44100, 16));
        const QByteArray samples = chunk("data", QByteArray(64, '\1'));
        QTest::newRow("empty file") << QByteArray() << int(WaveHeaderReader::FileError);
        // Only the first four bytes differ from a file that would be accepted.
        QTest::newRow("not RIFF") << ("RIFX" + riff(fmt + samples).mid(4)) << int(WaveHeaderReader::RiffHeader_ID);
        QTest::newRow("not WAVE") << ("RIFF" + le32(4) + QByteArray("AVI ")) << int(WaveHeaderReader::RiffHeader_Type);
        // A valid RIFF/WAVE head followed by no chunk at all ends as a file error, not as a format
        // error.
        QTest::newRow("header only") << riff(QByteArray()) << int(WaveHeaderReader::FileError);
        // The data chunk claims 1000000 bytes and holds 64. It still passes, since the format
        // chunk before it is whole.
        QTest::newRow("last chunk announces more than remains")
            << riff(fmt + chunk("data", QByteArray(64, '\1'), 1000000)) << int(WaveHeaderReader::FileOK);
        // "abc" is 3 bytes, so one pad byte follows it. A reader that ignored the pad would look
        // for the next chunk one byte early and miss "fmt ".
        QTest::newRow("odd chunk skipped with its pad byte")
            << riff(chunk("LIST", "abc") + fmt + samples) << int(WaveHeaderReader::FileOK);
        // Twelve bytes end after the byte rate, so the block align and the bits per sample are
        // missing.
        QTest::newRow("format chunk of 12 bytes")
            << riff(chunk("fmt ", pcmFormat(2, 44100, 16).left(12)) + samples) << int(WaveHeaderReader::WaveFMT_Size);
        // Fourteen bytes include the block align but not the bits per sample, which has a status
        // of its own.
        QTest::newRow("PCM format chunk of 14 bytes")
            << riff(chunk("fmt ", pcmFormat(2, 44100, 16).left(14)) + samples) << int(WaveHeaderReader::PCMWaveFMT_Size);
        // 16 bytes, a 2-byte extension size and 22 bytes of extension make a consistent chunk of
        // 40 bytes.
        QTest::newRow("extensible format")
            << riff(chunk("fmt ", pcmFormat(2, 44100, 16, 0xfffe) + le16(22) + QByteArray(22, '\0')) + samples)
            << int(WaveHeaderReader::FileOK);
        // A format other than PCM needs the extension size after its 16 bytes, and here the chunk
        // ends before it.
        QTest::newRow("non-PCM format chunk of 16 bytes")
            << riff(chunk("fmt ", pcmFormat(2, 44100, 16, 3)) + samples) << int(WaveHeaderReader::WaveFMTExtr_Size);
        // The extension announces 30 bytes while only 22 remain in the chunk.
        QTest::newRow("extension longer than its chunk")
            << riff(chunk("fmt ", pcmFormat(2, 44100, 16, 0xfffe) + le16(30) + QByteArray(22, '\0')) + samples)
            << int(WaveHeaderReader::WaveFMTExtr_Size);
        // A chunk head takes 8 bytes; only three are left.
        QTest::newRow("chunk head cut") << (riff(fmt) + "dat") << int(WaveHeaderReader::FileError);
    }

    void builtFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        // The rows share this name, so writeFile has to replace the previous content.
        const QString path = m_dir.filePath(QStringLiteral("built.wav"));
        QVERIFY(writeFile(path, bytes));
        WaveHeaderReader reader;
        QCOMPARE(readStatus(path, reader), status);
    }

    // Hostile files kept in the test data: each must be refused without reading past the file.
    void hostileFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("status");
        QTest::newRow("format chunk announcing 4 GiB")
            << QStringLiteral("wave-fmt-size-beyond-file.wav") << int(WaveHeaderReader::FileError);
        QTest::newRow("cut inside the format chunk")
            << QStringLiteral("wave-fmt-truncated.wav") << int(WaveHeaderReader::FileError);
        QTest::newRow("no format chunk")
            << QStringLiteral("wave-without-fmt-chunk.wav") << int(WaveHeaderReader::WaveFMT_Size);
    }

    void hostileFiles()
    {
        QFETCH(QString, file);
        QFETCH(int, status);
        WaveHeaderReader reader;
        QCOMPARE(readStatus(TestSupport::sourcePath(QStringLiteral("tests/data/") + file), reader), status);
    }

    // Sizes are read in 64 bits: a format chunk longer than INT_MAX (in a sparse file that
    // long) is read from what the reader holds and stepped over, never over-read.
    void formatChunkBeyondIntMax_data()
    {
        QTest::addColumn<quint32>("announced");
        QTest::addColumn<qint64>("missing");
        QTest::addColumn<int>("status");
        // 0x80000010 is 2147483664, just above INT_MAX, and would turn negative in a signed 32-bit
        // size.
        QTest::newRow("2 GiB + 16, whole") << quint32(0x80000010u) << qint64(0) << int(WaveHeaderReader::FileOK);
        QTest::newRow("2 GiB + 16, one byte short") << quint32(0x80000010u) << qint64(1) << int(WaveHeaderReader::FileError);
        // The size is odd, so its pad byte brings it to 4294967296, which would wrap to 0 in 32
        // bits.
        QTest::newRow("4 GiB - 1 and its pad byte") << quint32(0xffffffffu) << qint64(0) << int(WaveHeaderReader::FileOK);
    }

    void formatChunkBeyondIntMax()
    {
        QFETCH(quint32, announced);
        QFETCH(qint64, missing);
        QFETCH(int, status);
        const QString path = m_dir.filePath(QStringLiteral("sparse.wav"));
        // Only the first 16 bytes of the format chunk are really written; the resize below
        // supplies the rest as zeros.
        QVERIFY(writeFile(path, riff(QByteArray()) + "fmt " + le32(announced) + pcmFormat(2, 44100, 16)));
        const qint64 padded = qint64(announced) + (announced & 1u);
        {
            QFile f(path);
            // 12 bytes of RIFF head, 8 of chunk head, then the padded body. One byte short, the
            // second row is 2147483683 bytes long.
            QVERIFY(f.resize(12 + 8 + padded - missing));
        }
        WaveHeaderReader reader;
        QCOMPARE(readStatus(path, reader), status);
        const WaveHeaderReader::WaveInformations infos = reader.informations();
        // Both sizes are compared outside the condition because they must be right even when the
        // file is refused.
        QCOMPARE(infos.chunkSize, announced);
        QCOMPARE(infos.paddedChunkSize, quint64(padded));
        if (status == int(WaveHeaderReader::FileOK)) {
            QCOMPARE(infos.channelCount, 2u);
            QCOMPARE(infos.sampleRate, 44100u);
            QCOMPARE(infos.bitsPerSample, 16u);
            QCOMPARE(infos.blockAlign, 4u);
        }
        // Frees the space before the next row. After a failed check this line is not reached, and
        // the file stays until m_dir is destroyed.
        QFile::remove(path);
    }

    // The wave stream the program's own decoder writes is accepted.
    void waveFileWriterStream()
    {
        QAudioFormat format;
        format.setChannelCount(2);
        format.setSampleRate(44100);
        format.setSampleSize(16);
        format.setCodec(QStringLiteral("audio/pcm"));
        format.setSampleType(QAudioFormat::SignedInt);
        format.setByteOrder(QAudioFormat::LittleEndian);
        const QString path = m_dir.filePath(QStringLiteral("writer.wav"));
        WaveFileWriter writer;
        QVERIFY(writer.open(path, format));
        QVERIFY(writer.write(QAudioBuffer(QByteArray(4000, '\0'), format)));
        // Closing comes first, so that the header the reader sees holds the final sizes.
        QVERIFY(writer.close());
        WaveHeaderReader reader;
        QCOMPARE(readStatus(path, reader), int(WaveHeaderReader::FileOK));
        QCOMPARE(reader.informations().firstChunkSize, 16u);
        // 36 header bytes counted by RIFF plus the 4000 bytes of samples.
        QCOMPARE(reader.informations().riffSize, 4036u);
    }

    void freshReaderIsZero()
    {
        // Nothing has been read yet, so the fields must start at zero and not hold leftover
        // memory.
        WaveHeaderReader reader;
        const WaveHeaderReader::WaveInformations infos = reader.informations();
        QCOMPARE(infos.channelCount, 0u);
        QCOMPARE(infos.riffSize, 0u);
        QCOMPARE(infos.firstChunkSize, 0u);
    }
};

VIRELO_TEST_MAIN(TestWaveHeaderReader)
#include "tst_waveheaderreader.moc"
