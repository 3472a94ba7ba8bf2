/*
 * Plays a two-frame GIF together with a 0.6 s tone and checks that the viewer reports the end of
 * the media once, and not before the tone had time to play. The test needs the sound server and
 * sox and is skipped otherwise. It generates both files, attaches the spy, hands picture and sound
 * to the viewer, and then measures the time from Play to the finished signal.
 */
#include <QElapsedTimer>
#include <QFile>
#include <QMovie>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "testsupport.h"
#include "virelomultimediav1/vireloanimatedgifviewerv1.h"

// The animated picture's media ends when its sound has been played on a real sound server.
class TestVireloAnimatedGifViewerV1Sound : public QObject
{
    Q_OBJECT

private slots:
    void mediaEndsWithItsSound()
    {
        if (qEnvironmentVariableIsEmpty("VIRELO_TEST_PULSEAUDIO"))
            QSKIP("needs the test sound server (tests/support/with-pulseaudio.sh)");
        const QString convert = QFile::exists(QStringLiteral("/usr/bin/convert")) ? QStringLiteral("/usr/bin/convert")
                                                                                 : QStringLiteral("convert");
        if (!TestSupport::haveTool(QStringLiteral("sox")))
            QSKIP("sox is missing");
        QTemporaryDir dir;
        const QString gif = dir.filePath(QStringLiteral("two.gif"));
        const QString wave = dir.filePath(QStringLiteral("tone.wav"));
        // Two frames of 50 ms make a pass of 100 ms, far shorter than the tone, so an end reported
        // after 500 ms is not the end of the first pass.
        TestSupport::Run r = TestSupport::run(convert, { QStringLiteral("-size"), QStringLiteral("40x40"),
                                                         QStringLiteral("xc:red"), QStringLiteral("xc:blue"),
                                                         QStringLiteral("-set"), QStringLiteral("delay"),
                                                         QStringLiteral("5"), gif });
        QVERIFY(r.finished && r.exitCode == 0);
        // With -n sox reads no input file; synth produces 0.6 s of a 440 Hz sine in stereo.
        r = TestSupport::run(QStringLiteral("sox"), { QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                                                      QStringLiteral("-c"), QStringLiteral("2"), wave,
                                                      QStringLiteral("synth"), QStringLiteral("0.6"),
                                                      QStringLiteral("sine"), QStringLiteral("440") });
        QVERIFY(r.finished && r.exitCode == 0);

        VireloAnimatedGifViewerV1 viewer{ QString(), QString(), QString() };
        viewer.resize(200, 200);
        viewer.show();
        // The signal is spied through the interface class that declares it.
        QSignalSpy finished(&viewer, &VireloMediaViewerInterface::signalVroMediaFinished);
        viewer.vroMediaViewerSetMedia(gif, wave, QString());
        QElapsedTimer timer;
        // Started before Play, so the measured time covers the whole playback and any preparation.
        timer.start();
        viewer.slotVroMediaViewerPlay();
        QCOMPARE(viewer.findChild<QLabel *>()->movie()->state(), QMovie::Running);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        // The bound sits 100 ms below the tone's 600 ms, which leaves room for timing differences.
        QVERIFY(timer.elapsed() >= 500);
    }
};

VIRELO_TEST_MAIN(TestVireloAnimatedGifViewerV1Sound)
#include "tst_vireloanimatedgifviewerv1_sound.moc"
