/*
 * Plays sounds on the test sound server and records the head-set's monitor at the same time, then
 * measures the recording to see that the tone arrived on the right channels and with the right
 * length. initTestCase requires the server and the tools, checks that the head-set is the current
 * output, and generates the sources. For each row the recorder must be running before the player
 * starts and must have ended before the file is measured. A second test pauses during decoding and
 * expects silence until the resume.
 */
#include <QFileInfo>
#include <QtTest>

#include "testsupport.h"
#include "virelomultimediav1/vireloaudioplayerv1.h"
#include "virelomultimediav1/virelomultimediasettingsv1.h"
#include "virelosoundfixtures.h"

// Real sound: what the player plays on the head-set is recorded from its monitor and
// measured with sox.
class TestVireloAudioPlayerV1Sound : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void playsToTheDevice_data();
    void playsToTheDevice();
    void pauseWhileDecodingWaitsForResume();
    void cleanupTestCase();

private:
    QTemporaryDir m_dir;
};

void TestVireloAudioPlayerV1Sound::initTestCase()
{
    if (!SoundFixtures::haveSoundServer())
        QSKIP("needs the test sound server (tests/support/with-pulseaudio.sh)");
    if (!SoundFixtures::haveSoundTools() || !TestSupport::haveTool(QStringLiteral("parecord")))
        QSKIP("sox, oggenc and parecord are needed");
    // The head-set is found by its name and becomes the current output.
    const QSharedPointer<VireloMultiMediaSettingsV1> settings = VireloMultiMediaSettingsV1::vroShared();
    // The player uses the current output and the recorder listens to this same head-set, so any
    // other current device would give a silent recording.
    QCOMPARE(settings->currentOutputDevice().deviceName(), QStringLiteral("ci_USB_headset"));
    QCOMPARE(settings->headphonesDevice().deviceName(), QStringLiteral("ci_USB_headset"));
    QCOMPARE(settings->loudspeakersDevice().deviceName(), QStringLiteral("ci_pci_speakers"));
    QVERIFY(SoundFixtures::makeTone(m_dir.filePath(QStringLiteral("mono48.wav")), 48000, 1, 1.5));
    // The last argument keeps the tone on the left channel only, so swapped channels can be
    // noticed.
    QVERIFY(SoundFixtures::makeTone(m_dir.filePath(QStringLiteral("left48.wav")), 48000, 2, 1.5, true));
    QVERIFY(SoundFixtures::makeOgg(m_dir.filePath(QStringLiteral("left48.wav")), m_dir.filePath(QStringLiteral("left48.ogg"))));
}

void TestVireloAudioPlayerV1Sound::playsToTheDevice_data()
{
    QTest::addColumn<QString>("file");
    // Tells which limit applies to the right channel: a mono sound must be heard on both sides, a
    // left-only one must not leak to the right.
    QTest::addColumn<bool>("rightSilent");
    QTest::newRow("mono wave") << "mono48.wav" << false;
    QTest::newRow("stereo wave, left channel only") << "left48.wav" << true;
    QTest::newRow("stereo Ogg, left channel only") << "left48.ogg" << true;
}

void TestVireloAudioPlayerV1Sound::playsToTheDevice()
{
    QFETCH(QString, file);
    QFETCH(bool, rightSilent);
    // Named after the source file, so each row has a recording of its own.
    const QString recording = m_dir.filePath(file + QStringLiteral(".rec.wav"));
    QProcess recorder;
    // The .monitor source delivers what is being played on the head-set. Stereo at 44100 Hz with
    // 16-bit samples makes 176400 bytes a second, the figure used further down.
    recorder.start(QStringLiteral("parecord"),
                   { QStringLiteral("--device=ci_USB_headset.monitor"), QStringLiteral("--channels=2"),
                     QStringLiteral("--rate=44100"), QStringLiteral("--format=s16le"),
                     QStringLiteral("--file-format=wav"), recording });
    QVERIFY(recorder.waitForStarted(5000));
    // Recording has begun once sound (the head-set's silence) reaches the file.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(recording).size() > 8192, 15000);

    VireloAudioPlayerV1 player;
    player.setFileName(m_dir.filePath(file));
    // Both spies are attached before play(), so even an early signal is counted.
    QSignalSpy finished(&player, SIGNAL(signalVroAudioPlayerMediaFinished()));
    QSignalSpy duration(&player, SIGNAL(durationChanged(qint64)));
    player.play();
    QVERIFY(finished.wait(15000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(duration.count(), 1);
    QVERIFY(qAbs(duration.at(0).at(0).toLongLong() - 1500) < 60);
    // Half a second more of recorded sound (44100 frames of 4 bytes a second) holds the
    // sound's tail, whatever the delay between the player and the recorder.
    const qint64 atTheEnd = QFileInfo(recording).size();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(recording).size() >= atTheEnd + 44100 * 4 / 2, 15000);
    player.stop();
    // Asks the recorder to quit instead of killing it, and waits, so that the file is complete
    // before sox reads it.
    recorder.terminate();
    QVERIFY(recorder.waitForFinished(5000));

    const double left = SoundFixtures::channelRms(recording, 1);
    const double right = SoundFixtures::channelRms(recording, 2);
    const QString levels = QStringLiteral("left %1, right %2").arg(left).arg(right);
    // The limits are far apart, 0.1 for a sounding channel and 0.005 for a silent one, so noise
    // cannot be taken for a tone. With swapped channels the left one would fail here.
    QVERIFY2(left > 0.1, qPrintable(levels));
    if (rightSilent)
        QVERIFY2(right < 0.005, qPrintable(levels)); // the channels arrive in order
    else
        QVERIFY2(right > 0.1, qPrintable(levels));
    // The recording also holds silence before and after the tone, so the sounding part is measured
    // instead of the file's length. It must lie between 1.25 and 1.75 s.
    const double length = SoundFixtures::soundingLength(recording);
    QVERIFY2(qAbs(length - 1.5) < 0.25, qPrintable(QString::number(length)));
}

void TestVireloAudioPlayerV1Sound::pauseWhileDecodingWaitsForResume()
{
    // Pause pressed before the decoded sound starts: it must not play until resumed.
    VireloAudioPlayerV1 player;
    player.setFileName(m_dir.filePath(QStringLiteral("left48.ogg")));
    QSignalSpy finished(&player, SIGNAL(signalVroAudioPlayerMediaFinished()));
    QSignalSpy duration(&player, SIGNAL(durationChanged(qint64)));
    QSignalSpy state(&player, SIGNAL(stateChanged(QAudio::State)));
    player.play();
    player.pause();
    // Decoding goes on in spite of the pause, so the duration is still reported.
    QVERIFY(duration.wait(15000));
    QTest::qWait(2500); // longer than the 1.5 s sound
    QCOMPARE(finished.count(), 0);
    QVERIFY(!state.isEmpty());
    // The output has been opened but was left suspended, and that must be the last state reported.
    QCOMPARE(state.last().at(0).value<QAudio::State>(), QAudio::SuspendedState);
    player.resume();
    // The sound now plays to its end, which shows that the pause had lost nothing needed for
    // playing.
    QVERIFY(finished.wait(15000));
    QCOMPARE(finished.count(), 1);
}

void TestVireloAudioPlayerV1Sound::cleanupTestCase()
{
    // Clears out objects still queued by deleteLater() while the application exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

VIRELO_TEST_MAIN(TestVireloAudioPlayerV1Sound)

#include "tst_vireloaudioplayerv1_sound.moc"
