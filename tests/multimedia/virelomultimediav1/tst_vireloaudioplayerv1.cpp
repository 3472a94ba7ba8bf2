/*
 * Checks when the audio player reports the end of a sound and when it must stay quiet. play()
 * decodes in the background, so the tests act on the player before the result arrives or wait for
 * its signals: durationChanged once decoding succeeded, and signalVroAudioPlayerMediaFinished at
 * the end. One source is a 2 s tone, the other a file without any sound in it. A final test checks
 * which output device a player uses.
 */
#include <QtTest>

#include "testsupport.h"
#include "virelomultimediav1/vireloaudioplayerv1.h"
#include "virelomultimediav1/virelomultimediasettingsv1.h"
#include "virelosoundfixtures.h"

// The player's rules that need no sound server: what ends a sound and what does not.
class TestVireloAudioPlayerV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void undecodableSoundEnds();
    void missingSoundStaysSilent();
    void stopWhileDecodingStaysStopped();
    void newFileNameWhileDecodingPlaysNothing();
    void soundAlwaysEnds();
    void volume();
    void cleanupTestCase();

private:
    QTemporaryDir m_dir;
};

void TestVireloAudioPlayerV1::initTestCase()
{
    if (!SoundFixtures::haveSoundTools())
        QSKIP("sox, soxi and oggenc are needed");
    QVERIFY(SoundFixtures::makeTone(m_dir.filePath(QStringLiteral("tone.wav")), 48000, 2, 2.0));
    // The file is closed when f goes out of scope, so its bytes are on disk before the first test
    // runs.
    QFile f(m_dir.filePath(QStringLiteral("garbage.ogg")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, '\x5a'));
}

void TestVireloAudioPlayerV1::undecodableSoundEnds()
{
    VireloAudioPlayerV1 player;
    QCOMPARE(player.objectName(), QStringLiteral("VireloAudioPlayerV1"));
    player.setFileName(m_dir.filePath(QStringLiteral("garbage.ogg")));
    QSignalSpy finished(&player, SIGNAL(signalVroAudioPlayerMediaFinished()));
    QSignalSpy duration(&player, SIGNAL(durationChanged(qint64)));
    player.play();
    // Never from inside the play request itself.
    QCOMPARE(finished.count(), 0);
    QVERIFY(finished.wait(15000));
    // Leaves time for a second report, which would be wrong: the end comes exactly once. No
    // duration is reported, as nothing was decoded.
    QTest::qWait(200);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(duration.count(), 0);
}

void TestVireloAudioPlayerV1::missingSoundStaysSilent()
{
    // A media without a sound file is ended by someone else (speech, manual mode).
    VireloAudioPlayerV1 player;
    player.setFileName(m_dir.filePath(QStringLiteral("absent.ogg")));
    QSignalSpy finished(&player, SIGNAL(signalVroAudioPlayerMediaFinished()));
    player.play();
    QVERIFY(!finished.wait(700));
}

void TestVireloAudioPlayerV1::stopWhileDecodingStaysStopped()
{
    VireloAudioPlayerV1 player;
    player.setFileName(m_dir.filePath(QStringLiteral("tone.wav")));
    QSignalSpy duration(&player, SIGNAL(durationChanged(qint64)));
    QSignalSpy state(&player, SIGNAL(stateChanged(QAudio::State)));
    player.play();
    // No event loop runs between play() and stop(), so the stop comes before any queued result.
    // The 2 s wait gives a late result time to show up.
    player.stop();
    QTest::qWait(2000);
    QCOMPARE(duration.count(), 0);
    // No state change means that no audio output was started at all.
    QCOMPARE(state.count(), 0);
}

void TestVireloAudioPlayerV1::newFileNameWhileDecodingPlaysNothing()
{
    VireloAudioPlayerV1 player;
    player.setFileName(m_dir.filePath(QStringLiteral("tone.wav")));
    QSignalSpy duration(&player, SIGNAL(durationChanged(qint64)));
    player.play();
    // No test creates other.wav, so a duration reported now could only come from the decoding of
    // tone.wav that was already under way.
    player.setFileName(m_dir.filePath(QStringLiteral("other.wav")));
    QTest::qWait(1500);
    QCOMPARE(duration.count(), 0);
}

void TestVireloAudioPlayerV1::soundAlwaysEnds()
{
    // Played to its end on a device, or refused by the device: either way the sound ends
    // with a reported end, once.
    VireloAudioPlayerV1 player;
    player.setFileName(m_dir.filePath(QStringLiteral("tone.wav")));
    QSignalSpy finished(&player, SIGNAL(signalVroAudioPlayerMediaFinished()));
    QSignalSpy duration(&player, SIGNAL(durationChanged(qint64)));
    player.play();
    QVERIFY(finished.wait(15000));
    QCOMPARE(duration.count(), 1);
    // The tone lasts 2.0 s, so the duration must be within 60 ms of 2000.
    QVERIFY(qAbs(duration.at(0).at(0).toLongLong() - 2000) < 60);
    QTest::qWait(300);
    QCOMPARE(finished.count(), 1);
    // A stop after the end must not report the end again.
    player.stop();
    QTest::qWait(100);
    QCOMPARE(finished.count(), 1);
}

void TestVireloAudioPlayerV1::volume()
{
    VireloAudioPlayerV1 player;
    player.setVolume(0.5);
    // Repeats the same value to go through the unchanged case.
    player.setVolume(0.5);
    // Without a device argument the player takes the current output of the shared settings; a
    // device passed to the constructor is kept instead.
    QCOMPARE(player.outputDevice(), VireloMultiMediaSettingsV1::vroShared()->currentOutputDevice());
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
    VireloAudioPlayerV1 given(device);
    QCOMPARE(given.outputDevice(), device);
}

void TestVireloAudioPlayerV1::cleanupTestCase()
{
    // Deletes the objects still waiting from deleteLater() before the application ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

VIRELO_TEST_MAIN(TestVireloAudioPlayerV1)

#include "tst_vireloaudioplayerv1.moc"
