/*
 * Checks that the decoder turns sound files into a 16-bit stereo 44.1 kHz wave stream and hands it
 * over through done() with its length in milliseconds. initTestCase makes the sources once: a mono
 * wave, a stereo wave and an Ogg file encoded from the latter. A decoding test sets the source,
 * attaches a spy, calls start() and waits, because the result arrives through the event loop.
 * Further tests cover the temporary target file, destroying the decoder while its stream is open,
 * and sources that are absent or cannot be decoded.
 */
#include <QtTest>

#include <QtEndian>

#include "testsupport.h"
#include "virelomultimediav1/vireloaudiodecoderv1.h"
#include "virelosoundfixtures.h"

class TestVireloAudioDecoderV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void decodesToWaveStream_data();
    void decodesToWaveStream();
    void privateTargetFile();
    void streamBeingPlayedIsLeftAlone();
    void missingSourceSaysNothing();
    void undecodableSourceEndsWithError();
    void outputModeIgnoresOtherValues();
    void cleanupTestCase();

private:
    // Removed with all its files when the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestVireloAudioDecoderV1::initTestCase()
{
    if (!SoundFixtures::haveSoundTools())
        QSKIP("sox, soxi and oggenc are needed");
    QVERIFY(SoundFixtures::makeTone(m_dir.filePath(QStringLiteral("mono48.wav")), 48000, 1, 1.0));
    QVERIFY(SoundFixtures::makeTone(m_dir.filePath(QStringLiteral("stereo48.wav")), 48000, 2, 1.5, true));
    // Encoded from the stereo wave, so it must come after the line that makes that wave.
    QVERIFY(SoundFixtures::makeOgg(m_dir.filePath(QStringLiteral("stereo48.wav")),
                                   m_dir.filePath(QStringLiteral("stereo48.ogg"))));
}

void TestVireloAudioDecoderV1::decodesToWaveStream_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("16-bit mono 48 kHz") << "mono48.wav";
    QTest::newRow("16-bit stereo 48 kHz") << "stereo48.wav";
    QTest::newRow("Ogg/Vorbis stereo 48 kHz") << "stereo48.ogg";
}

void TestVireloAudioDecoderV1::decodesToWaveStream()
{
    QFETCH(QString, file);
    const QString path = m_dir.filePath(file);
    VireloAudioDecoderV1 decoder;
    // Mode 0 keeps the decoded stream in memory; outputModeIgnoresOtherValues relies on the same
    // mode.
    decoder.setOutputMode(0);
    decoder.setSourceFilename(path);
    // Attached before start(), so that no done() can be missed.
    QSignalSpy done(&decoder, SIGNAL(done(QPointer<QIODevice>, qint64)));
    decoder.start();
    QVERIFY(done.wait(15000));
    QCOMPARE(done.count(), 1);
    // A QPointer turns null when its device is deleted, so it is checked before it is used.
    QPointer<QIODevice> device = done.at(0).at(0).value<QPointer<QIODevice>>();
    const qint64 duration = done.at(0).at(1).toLongLong();
    QVERIFY(device);
    QVERIFY(device->open(QIODevice::ReadOnly));
    const QByteArray b = device->readAll();
    // The wave header takes 44 bytes, so anything beyond that is sound data.
    QVERIFY(b.size() > 44);
    const char *h = b.constData();
    QCOMPARE(b.left(4), QByteArray("RIFF"));
    // The RIFF size leaves out the first 8 bytes and the data size the whole header. One second of
    // sound is 176400 bytes, so the stream has 176444 bytes, with 176436 at offset 4 and 176400 at
    // offset 40.
    QCOMPARE(qFromLittleEndian<quint32>(h + 4), quint32(b.size() - 8));
    // Offset 22 holds the channel count, 24 the sample rate and 34 the bits per sample. The
    // expected values are the same for every row, so the 48 kHz mono source must also come out as
    // 44.1 kHz stereo.
    QCOMPARE(qFromLittleEndian<quint16>(h + 22), quint16(2));
    QCOMPARE(qFromLittleEndian<quint32>(h + 24), 44100u);
    QCOMPARE(qFromLittleEndian<quint16>(h + 34), quint16(16));
    QCOMPARE(qFromLittleEndian<quint32>(h + 40), quint32(b.size() - 44));

    // The stream lasts as long as soxi says the source does.
    const double seconds = SoundFixtures::duration(path);
    QVERIFY(seconds > 0);
    // 44100 frames of 2 channels with 2 bytes each make 176400 bytes a second; 1.5 s is 264600
    // bytes.
    const double streamSeconds = double(b.size() - 44) / 176400.0;
    QVERIFY2(qAbs(streamSeconds - seconds) < 0.03,
             qPrintable(QStringLiteral("stream %1 s, source %2 s").arg(streamSeconds).arg(seconds)));
    // The duration is in milliseconds: for the 1.5 s source it must lie between 1440 and 1560.
    QVERIFY2(qAbs(duration - seconds * 1000) < 60, qPrintable(QString::number(duration)));
    // And soxi reads it as the wave it claims to be.
    const QString copy = m_dir.filePath(file + QStringLiteral(".decoded.wav"));
    QFile out(copy);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(b);
    // Closing flushes the data, so that soxi reads the complete file.
    out.close();
    QVERIFY(qAbs(SoundFixtures::duration(copy) - streamSeconds) < 0.001);
}

void TestVireloAudioDecoderV1::privateTargetFile()
{
    // Kept outside the block, so that the path can still be checked once the decoder is gone.
    QString target;
    {
        VireloAudioDecoderV1 decoder;
        target = decoder.targetFilename();
        QVERIFY(!target.isEmpty());
        QVERIFY(target != QDir::tempPath() + QStringLiteral("/out.wav"));
        QVERIFY(QFile::exists(target));
        // Only the group and other bits are looked at; a file with mode 0600 gives an empty set
        // here.
        QCOMPARE(QFile::permissions(target) & (QFileDevice::ReadOther | QFileDevice::ReadGroup
                                               | QFileDevice::WriteOther | QFileDevice::WriteGroup),
                 QFileDevice::Permissions());
        // Both decoders are alive at once, so their target files must have different names.
        VireloAudioDecoderV1 other;
        QVERIFY(other.targetFilename() != target);
        decoder.setOutputMode(0);
        decoder.setSourceFilename(m_dir.filePath(QStringLiteral("mono48.wav")));
        QSignalSpy done(&decoder, SIGNAL(done(QPointer<QIODevice>, qint64)));
        decoder.start();
        QVERIFY(done.wait(15000));
        // In memory mode the target file stays empty even after a complete decoding.
        QCOMPARE(QFileInfo(target).size(), 0);
    }
    // The decoder removes its target file when it is destroyed.
    QVERIFY(!QFile::exists(target));
}

namespace {
// A Qt message handler is a plain function without user data, so the list to fill is reached
// through this pointer. While it is null, messages are dropped.
QStringList *capturedMessages = nullptr;
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (capturedMessages)
        capturedMessages->append(message);
}
} // namespace

void TestVireloAudioDecoderV1::streamBeingPlayedIsLeftAlone()
{
    // The player reopens the finished stream read-only; the decoder going afterwards must
    // neither write into it nor complain about it.
    QScopedPointer<VireloAudioDecoderV1> decoder(new VireloAudioDecoderV1);
    decoder->setOutputMode(0);
    decoder->setSourceFilename(m_dir.filePath(QStringLiteral("mono48.wav")));
    QSignalSpy done(decoder.data(), SIGNAL(done(QPointer<QIODevice>, qint64)));
    decoder->start();
    QVERIFY(done.wait(15000));
    QPointer<QIODevice> device = done.at(0).at(0).value<QPointer<QIODevice>>();
    QVERIFY(device);
    QVERIFY(device->open(QIODevice::ReadOnly));
    const QByteArray before = device->readAll();
    QStringList messages;
    // The list is in place before the handler is installed and is detached only after the previous
    // handler is back, so the handler never runs with a stale pointer.
    capturedMessages = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    // Destroys the decoder while the device is still open for reading, the moment at which Qt
    // would print a warning about wrong use.
    decoder.reset();
    qInstallMessageHandler(previous);
    capturedMessages = nullptr;
    // Checked after the old handler is restored, so that a failure is printed in the normal way.
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
    QVERIFY(before.size() > 44);
}

void TestVireloAudioDecoderV1::missingSourceSaysNothing()
{
    VireloAudioDecoderV1 decoder;
    decoder.setSourceFilename(m_dir.filePath(QStringLiteral("absent.ogg")));
    QSignalSpy done(&decoder, SIGNAL(done(QPointer<QIODevice>, qint64)));
    decoder.start();
    // wait() returns false on timeout: an absent file gives no done() at all, not even one that
    // reports an error.
    QVERIFY(!done.wait(500));
}

void TestVireloAudioDecoderV1::undecodableSourceEndsWithError()
{
    const QString path = m_dir.filePath(QStringLiteral("garbage.ogg"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The file exists but holds no sound. Unlike an absent source, this one does end with done(),
    // carrying a null device and a duration of -1.
    f.write(QByteArray(4096, '\x5a'));
    f.close();
    VireloAudioDecoderV1 decoder;
    decoder.setOutputMode(0);
    decoder.setSourceFilename(path);
    QSignalSpy done(&decoder, SIGNAL(done(QPointer<QIODevice>, qint64)));
    decoder.start();
    QVERIFY(done.wait(15000));
    QCOMPARE(done.count(), 1);
    QVERIFY(done.at(0).at(0).value<QPointer<QIODevice>>().isNull());
    QCOMPARE(done.at(0).at(1).toLongLong(), qint64(-1));
}

void TestVireloAudioDecoderV1::outputModeIgnoresOtherValues()
{
    // Mode 1 leaves the memory mode chosen before: the stream is still in memory.
    VireloAudioDecoderV1 decoder;
    decoder.setOutputMode(0);
    decoder.setOutputMode(1);
    decoder.setSourceFilename(m_dir.filePath(QStringLiteral("mono48.wav")));
    QSignalSpy done(&decoder, SIGNAL(done(QPointer<QIODevice>, qint64)));
    decoder.start();
    QVERIFY(done.wait(15000));
    // The cast gives null for any device that is not a QBuffer, such as a file.
    QVERIFY(qobject_cast<QBuffer *>(done.at(0).at(0).value<QPointer<QIODevice>>().data()));
}

void TestVireloAudioDecoderV1::cleanupTestCase()
{
    // Carries out the deleteLater() requests still pending for any object, since no event loop
    // will run afterwards to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

VIRELO_TEST_MAIN(TestVireloAudioDecoderV1)

#include "tst_vireloaudiodecoderv1.moc"
