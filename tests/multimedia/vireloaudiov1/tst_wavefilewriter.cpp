/*
 * Checks the 44 header bytes that WaveFileWriter produces, once for an empty stream on disk and
 * once for a second of samples held in memory, then the calls that must return false.
 * decoderFormat() supplies a format the writer accepts, and refusals() changes one property of it
 * at a time. The sizes in the header are read back after close().
 */
#include <QtTest>

#include <QtEndian>

#include "testsupport.h"
#include "vireloaudiov1/wavefilewriter.h"

class TestWaveFileWriter : public QObject
{
    Q_OBJECT
private slots:
    void emptyStream();
    void oneSecondOfSamples();
    void refusals();

private:
    // Only the channel count varies. With two channels a frame is 4 bytes and a second is 176400
    // bytes.
    static QAudioFormat decoderFormat(int channels = 2);
    // Neither helper checks its bounds, so the callers compare the array's size first; a failed
    // QCOMPARE leaves the test before these reads.
    static quint32 field32(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
    static quint16 field16(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
    QTemporaryDir m_dir;
};

QAudioFormat TestWaveFileWriter::decoderFormat(int channels)
{
    QAudioFormat f;
    f.setChannelCount(channels);
    f.setSampleSize(16);
    f.setSampleRate(44100);
    f.setCodec(QStringLiteral("audio/pcm"));
    f.setSampleType(QAudioFormat::SignedInt);
    f.setByteOrder(QAudioFormat::LittleEndian);
    return f;
}

void TestWaveFileWriter::emptyStream()
{
    const QString path = m_dir.filePath(QStringLiteral("empty.wav"));
    {
        WaveFileWriter writer;
        QVERIFY(writer.open(path, decoderFormat()));
        QVERIFY(writer.isOpen());
        QVERIFY(writer.close());
        QVERIFY(!writer.isOpen());
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    QCOMPARE(b.size(), 44);
    QCOMPARE(b.left(4), QByteArray("RIFF"));
    // The RIFF size leaves out its own 8-byte head: 44 - 8 = 36 when there are no samples.
    QCOMPARE(field32(b, 4), 36u);
    QCOMPARE(b.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(field32(b, 40), 0u);
    // The same header Python's wave module reads.
    const TestSupport::Run r = TestSupport::python(
        QStringLiteral("import sys, wave\nw = wave.open(sys.argv[1])\n"
                       "print(w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes())"),
        { path });
    // Two channels, 2 bytes per sample, 44100 Hz and no frames.
    QCOMPARE(r.out.trimmed(), QByteArray("2 2 44100 0"));
}

void TestWaveFileWriter::oneSecondOfSamples()
{
    WaveFileWriter writer;
    // The mode is chosen before open(), and the bytes are later fetched through device() instead
    // of from the path.
    writer.setFileMode(false);
    QVERIFY(writer.open(m_dir.filePath(QStringLiteral("memory.wav")), decoderFormat()));
    // 44100 frames * 2 channels * 2 bytes = 176400 bytes.
    QByteArray samples(176400, '\x11');
    QVERIFY(writer.write(QAudioBuffer(samples, decoderFormat())));
    // A buffer in another format is refused and counts for nothing.
    QVERIFY(!writer.write(QAudioBuffer(QByteArray(400, '\x22'), decoderFormat(1))));
    QVERIFY(writer.close());
    // Taken after close(), so the test also shows that closing leaves the device and its content
    // available.
    QPointer<QIODevice> device = writer.device();
    QVERIFY(device);
    QVERIFY(device->open(QIODevice::ReadOnly));
    const QByteArray b = device->readAll();
    QCOMPARE(b.size(), 44 + 176400);
    // 36 + 176400. Had the refused mono buffer been counted, this would be 400 more.
    QCOMPARE(field32(b, 4), 176436u);
    QCOMPARE(field32(b, 40), 176400u);
    QCOMPARE(field16(b, 20), quint16(1));
    QCOMPARE(field16(b, 22), quint16(2));
    QCOMPARE(field32(b, 24), 44100u);
    // Bytes per second, 44100 * 4; the next field is the 4-byte frame itself.
    QCOMPARE(field32(b, 28), 176400u);
    QCOMPARE(field16(b, 32), quint16(4));
    QCOMPARE(field16(b, 34), quint16(16));
    QCOMPARE(b.mid(36, 4), QByteArray("data"));
    // The first sample byte follows the header directly.
    QCOMPARE(b.at(44), '\x11');
    // In memory mode the file is opened too, but stays empty.
    QCOMPARE(QFileInfo(m_dir.filePath(QStringLiteral("memory.wav"))).size(), 0);
}

void TestWaveFileWriter::refusals()
{
    // Closing a writer that was never opened reports failure.
    WaveFileWriter never;
    QVERIFY(!never.close());

    QAudioFormat upper = decoderFormat();
    // The codec name is compared with its case, so this spelling is refused although the rest of
    // the format is acceptable.
    upper.setCodec(QStringLiteral("Audio/PCM"));
    WaveFileWriter a;
    QVERIFY(!a.open(m_dir.filePath(QStringLiteral("a.wav")), upper));

    QAudioFormat unsignedFormat = decoderFormat();
    unsignedFormat.setSampleType(QAudioFormat::UnSignedInt);
    WaveFileWriter b;
    QVERIFY(!b.open(m_dir.filePath(QStringLiteral("b.wav")), unsignedFormat));

    QAudioFormat bigEndian = decoderFormat();
    bigEndian.setByteOrder(QAudioFormat::BigEndian);
    WaveFileWriter c;
    QVERIFY(!c.open(m_dir.filePath(QStringLiteral("c.wav")), bigEndian));

    WaveFileWriter d;
    QVERIFY(!d.open(m_dir.filePath(QStringLiteral("no/such/folder/d.wav")), decoderFormat()));

    // The second path could be written; it is refused because the writer is already open.
    WaveFileWriter twice;
    QVERIFY(twice.open(m_dir.filePath(QStringLiteral("e.wav")), decoderFormat()));
    QVERIFY(!twice.open(m_dir.filePath(QStringLiteral("f.wav")), decoderFormat()));
}

VIRELO_TEST_MAIN(TestWaveFileWriter)

#include "tst_wavefilewriter.moc"
