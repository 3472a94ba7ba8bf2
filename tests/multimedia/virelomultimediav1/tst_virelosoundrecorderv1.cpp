/*
 * Drives the recorder viewers from outside: the tests set paths and call slots, then read back
 * folders, recorder settings and the signals caught by spies. Both viewers reach their audio
 * recorder through a helper that makes it on first demand, so a test of the state before that must
 * ask for neither the recorder nor the probe. Levels are checked with buffers built in memory,
 * passed straight to the slot or emitted through the probe. The last test starts and stops a
 * recording, then examines what is left on disk.
 */
#include <QtTest>

#include "testsupport.h"
#include "virelomultimediav1/virelorecordinghelper.h"
#include "virelomultimediav1/vireloslidesrecorderv1.h"
#include "virelomultimediav1/virelosoundrecorderv1.h"
#include "virelomultimediav1/virelomultimediasettingsv1.h"

// The sound recorder viewer without a sound server: its files and its level of a buffer.
class TestVireloSoundRecorderV1 : public QObject
{
    Q_OBJECT
private slots:
    void outputFile();
    void recorderMadeWhenFirstNeeded_data();
    void recorderMadeWhenFirstNeeded();
    void level_data();
    void level();
    void failedRecordingKeepsThePreviousOne();
    void cleanupTestCase();

private:
    // Shared by the tests and removed with the test object. Each test that writes here works in
    // subfolders of its own, so the listing of "kept" shows nothing that another test made.
    QTemporaryDir m_dir;
};

void TestVireloSoundRecorderV1::outputFile()
{
    {
        // The inner parentheses are needed: without them the line would declare a function named
        // viewer instead of making an object.
        VireloSoundRecorderV1 viewer((QString()));
        QCOMPARE(viewer.vroMediaViewerGetOutputFile(), QDir::tempPath() + QStringLiteral("/essai.ogg"));
        QVERIFY(viewer.audioPlayer()->fileName().isEmpty());
        QVERIFY(viewer.vroMediaViewerGetAudioProbe());
        QVERIFY(!viewer.vroMediaViewerGetTextEdit());
        QCOMPARE(viewer.audioRecorder()->containerFormat(), QStringLiteral("audio/ogg"));
        QCOMPARE(viewer.audioRecorder()->audioSettings().codec(), QStringLiteral("audio/x-vorbis"));
    }
    const QString sound = m_dir.filePath(QStringLiteral("data/sons/mic_a.ogg"));
    VireloSoundRecorderV1 viewer(sound);
    QCOMPARE(viewer.vroMediaViewerGetOutputFile(), sound);
    QCOMPARE(viewer.audioPlayer()->fileName(), sound);
    // The test never makes this folder itself, so its presence shows that the viewer did.
    QVERIFY(QDir(m_dir.filePath(QStringLiteral("data/sons"))).exists());
    // A name with "#" and "%" stays a name: the location is a local-file URL of the path.
    const QString odd = m_dir.filePath(QStringLiteral("deep/er/mic_#1%2e%2e%2fx.ogg"));
    viewer.vroMediaViewerSetSound(odd);
    QVERIFY(QDir(m_dir.filePath(QStringLiteral("deep/er"))).exists());
    // Parsed as a URL, the name would be cut at "#", and "%2e%2e%2f" would decode to "../".
    // Getting the same path back rules out both.
    QCOMPARE(viewer.audioRecorder()->outputLocation().toLocalFile(), odd);
    viewer.vroMediaViewerSetMedia(QString(), sound, QStringLiteral("texte"));
    QCOMPARE(viewer.vroMediaViewerGetOutputFile(), sound);
}

// Both recorder viewers: the recorder is made on the first ask, with what was set before,
// and its signals reach the viewer from then on.
void TestVireloSoundRecorderV1::recorderMadeWhenFirstNeeded_data()
{
    QTest::addColumn<bool>("slides");
    QTest::newRow("sound recorder") << false;
    QTest::newRow("slides recorder") << true;
}

void TestVireloSoundRecorderV1::recorderMadeWhenFirstNeeded()
{
    QFETCH(bool, slides);
    const QString first = m_dir.filePath(QStringLiteral("lazy/first.ogg"));
    const QString second = m_dir.filePath(QStringLiteral("lazy/deeper/second.ogg"));
    // The common interface lets both rows run the same checks. The helper is fetched from the
    // concrete type first, and the raw pointer to it is used while the viewer is alive.
    QScopedPointer<VireloMediaViewerInterface> viewer;
    VireloRecordingHelper *helper = nullptr;
    if (slides) {
        auto *v = new VireloSlidesRecorderV1(QString(), first, QString());
        viewer.reset(v);
        helper = v->recordingHelper();
    } else {
        auto *v = new VireloSoundRecorderV1(first);
        viewer.reset(v);
        helper = v->recordingHelper();
    }
    QVERIFY(helper);
    // This has to come before the probe is asked for below, since that request makes the recorder.
    QVERIFY(!helper->recorderMade());
    // What is set before the recorder exists is kept for it; the folder is made at once.
    viewer->vroMediaViewerSetOutputFile(second);
    QVERIFY(QDir(m_dir.filePath(QStringLiteral("lazy/deeper"))).exists());
    QCOMPARE(helper->outputFile(), second);
    helper->setInputDevice(QStringLiteral("ci_USB_headset.monitor"));
    QVERIFY(!helper->recorderMade());
    // Stopping before anything was recorded does not make it either.
    QSignalSpy stopped(viewer.data(), &VireloMediaViewerInterface::signalVroMediaViewerRecordingStopped);
    // The stopped signal still comes once with no recording under way, so whoever waits for it is
    // not left waiting.
    viewer->slotVroMediaViewerStopRecording();
    QCOMPARE(stopped.count(), 1);
    QVERIFY(!helper->recorderMade());

    // The spy must exist before the probe is requested: recorderReady is emitted during that call,
    // and a later spy would count 0.
    QSignalSpy ready(helper, &VireloRecordingHelper::recorderReady);
    QAudioProbe *probe = viewer->vroMediaViewerGetAudioProbe();
    QVERIFY(probe);
    QVERIFY(helper->recorderMade());
    QCOMPARE(ready.count(), 1);
    QAudioRecorder *recorder = helper->recorder();
    // The signal carries the recorder itself, so a listener can connect to it without asking the
    // helper.
    QCOMPARE(ready.first().first().value<QAudioRecorder *>(), recorder);
    QCOMPARE(helper->probe(), probe);
    QCOMPARE(recorder->outputLocation(), QUrl::fromLocalFile(second));
    QCOMPARE(recorder->audioInput(), QStringLiteral("ci_USB_headset.monitor"));
    QCOMPARE(recorder->containerFormat(), QStringLiteral("audio/ogg"));
    QCOMPARE(recorder->audioSettings().codec(), QStringLiteral("audio/x-vorbis"));
    // Made once: later asks and settings reach the same recorder.
    viewer->vroMediaViewerSetOutputFile(first);
    QCOMPARE(helper->recorder(), recorder);
    QCOMPARE(recorder->outputLocation(), QUrl::fromLocalFile(first));
    QCOMPARE(ready.count(), 1);
    // The recorder's own signals reach the viewer through the helper.
    QSignalSpy level(viewer.data(), &VireloMediaViewerInterface::signalVroMediaViewerLevel);
    QSignalSpy available(viewer.data(), &VireloMediaViewerInterface::signalVroMediaViewerIsAvailable);
    QAudioFormat format;
    format.setSampleRate(8000);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setCodec(QStringLiteral("audio/pcm"));
    const qint16 samples[] = { 0, 16384, -8192 };
    // Emitting the probe's own signal stands in for captured sound. The three 16-bit mono samples
    // make 6 bytes, and their peak of 16384 is the one level_data() expects to read as 1.0 in the
    // sound recorder.
    emit probe->audioBufferProbed(QAudioBuffer(QByteArray(reinterpret_cast<const char *>(samples), sizeof samples),
                                               format));
    // The count is read with no event loop run in between, so the level has to reach the viewer
    // within the emit.
    QCOMPARE(level.count(), 1);
    // The level of a loud buffer, as each viewer measures it (see level()).
    QVERIFY(level.first().first().toDouble() >= 0.5);
    emit recorder->availabilityChanged(QMultimedia::Available);
    QCOMPARE(available.count(), 1);
    QCOMPARE(available.first().first().toBool(), true);
}

void TestVireloSoundRecorderV1::level_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<double>("expected");
    // Samples are copied in the host's byte order while level() labels them little-endian, so the
    // expected values presume a little-endian host.
    auto s16 = [](std::initializer_list<qint16> v) {
        QByteArray b;
        for (qint16 x : v)
            b.append(reinterpret_cast<const char *>(&x), 2);
        return b;
    };
    auto f32 = [](std::initializer_list<float> v) {
        QByteArray b;
        for (float x : v)
            b.append(reinterpret_cast<const char *>(&x), 4);
        return b;
    };
    // The expected level is the largest magnitude divided by 16384 and by the channel count: 16384
    // / 16384 / 1 = 1.0. The peak is negative, so the sign must be dropped.
    QTest::newRow("mono 16-bit at 16384") << int(QAudioFormat::SignedInt) << 16 << 1 << s16({ 0, -16384, 100 }) << 1.0;
    // The same peak over two channels gives 16384 / 16384 / 2 = 0.5. Averaging the peaks of the
    // channels, 100 and 16384, would give about 0.503 and fail.
    QTest::newRow("stereo 16-bit at 16384") << int(QAudioFormat::SignedInt) << 16 << 2 << s16({ 0, -16384, 100, 5 }) << 0.5;
    // The float divisor is slightly above 0.5, so the result is about 0.99997. The tolerance of
    // 1e-9 in level() tells that from 1.0.
    QTest::newRow("mono float at 0.5") << int(QAudioFormat::Float) << 32 << 1 << f32({ 0.5f, -0.25f }) << 0.5 / 0.500015;
    // Unsigned samples are not measured: the level is 0 although the data is not silent.
    QTest::newRow("16-bit unsigned") << int(QAudioFormat::UnSignedInt) << 16 << 1 << s16({ 1000, 2000 }) << 0.0;
    QTest::newRow("silence") << int(QAudioFormat::SignedInt) << 16 << 2 << s16({ 0, 0 }) << 0.0;
}

void TestVireloSoundRecorderV1::level()
{
    QFETCH(int, type);
    QFETCH(int, size);
    QFETCH(int, channels);
    QFETCH(QByteArray, data);
    QFETCH(double, expected);
    QAudioFormat format;
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SampleType(type));
    format.setSampleSize(size);
    format.setChannelCount(channels);
    format.setSampleRate(44100);
    VireloSoundRecorderV1 viewer((QString()));
    QSignalSpy level(&viewer, SIGNAL(signalVroMediaViewerLevel(qreal)));
    viewer.slotVroSoundRecorderProcessBuffer(QAudioBuffer(data, format));
    // One level is emitted per buffer, even when the format is not measured and the value is 0.
    QCOMPARE(level.count(), 1);
    QVERIFY2(qAbs(level.at(0).at(0).toDouble() - expected) < 1e-9, qPrintable(level.at(0).at(0).toString()));
    // Big-endian samples are not measured.
    format.setByteOrder(QAudioFormat::BigEndian);
    viewer.slotVroSoundRecorderProcessBuffer(QAudioBuffer(data, format));
    // QCOMPARE compares doubles relatively, so against 0.0 nothing but an exact zero passes.
    QCOMPARE(level.at(1).at(0).toDouble(), 0.0);
}

void TestVireloSoundRecorderV1::failedRecordingKeepsThePreviousOne()
{
    // A recording stopped before any sound came in (or refused by the recorder) must leave
    // the previous recording where it was, and nothing beside it.
    const QString folder = m_dir.filePath(QStringLiteral("kept"));
    QDir().mkpath(folder);
    const QString sound = folder + QStringLiteral("/mic_#chat.ogg");
    QFile old(sound);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("previous recording");
    old.close();
    {
        VireloSoundRecorderV1 viewer(sound);
        QSignalSpy started(&viewer, SIGNAL(signalVroMediaViewerRecordingStarted()));
        QSignalSpy stopped(&viewer, SIGNAL(signalVroMediaViewerRecordingStopped()));
        viewer.slotVroMediaViewerStartRecording();
        QCOMPARE(started.count(), 1);
        QVERIFY(QFile::exists(sound));
        // Stopping straight after the start, with no event loop run by the test in between, gives
        // the recording no time to take in sound.
        viewer.slotVroMediaViewerStopRecording();
        QCOMPARE(stopped.count(), 1);
        // Runs the event loop while the viewer still lives, so that work it put off until after
        // the stop happens before the folder is examined.
        QTest::qWait(1500);
    }
    // Objects left to deleteLater() when the viewer ended are deleted now, so the checks below see
    // the folder after their cleanup.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("previous recording"));
    // Hidden files are listed too, so a leftover whose name starts with a dot would also fail the
    // test.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("mic_#chat.ogg") });
}

void TestVireloSoundRecorderV1::cleanupTestCase()
{
    // Deletes what the tests left to deleteLater() while the application object and the temporary
    // folder still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

VIRELO_TEST_MAIN(TestVireloSoundRecorderV1)

#include "tst_virelosoundrecorderv1.moc"
