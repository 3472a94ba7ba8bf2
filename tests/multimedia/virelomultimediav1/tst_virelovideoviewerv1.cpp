#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QVideoWidget>

#include "testsupport.h"
#include "virelomultimediav1/virelovideoviewerv1.h"

class TestVireloVideoViewerV1 : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_video;

    static QMediaPlayer *playerOf(VireloVideoViewerV1 &viewer)
    {
        QVideoWidget *widget = viewer.findChild<QVideoWidget *>();
        return widget ? qobject_cast<QMediaPlayer *>(widget->mediaObject()) : nullptr;
    }

private slots:
    void initTestCase()
    {
        if (!TestSupport::haveTool(QStringLiteral("gst-launch-1.0")))
            QSKIP("gst-launch-1.0 (gstreamer1.0-tools) is missing");
        m_video = m_dir.filePath(QStringLiteral("clip.ogv"));
        // One second of Theora: 20 frames at 20 per second.
        const TestSupport::Run r = TestSupport::run(
            QStringLiteral("gst-launch-1.0"),
            { QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("num-buffers=20"),
              QStringLiteral("!"), QStringLiteral("video/x-raw,width=160,height=120,framerate=20/1"),
              QStringLiteral("!"), QStringLiteral("theoraenc"), QStringLiteral("!"),
              QStringLiteral("oggmux"), QStringLiteral("!"), QStringLiteral("filesink"),
              QStringLiteral("location=") + m_video });
        QVERIFY2(r.finished && r.exitCode == 0, r.err.constData());
        QVERIFY(QFileInfo(m_video).size() > 0);
    }

    // Showing the media starts the video at once; its end is the end of the media.
    void playsToTheEndSignal()
    {
        VireloVideoViewerV1 viewer{ QString(), QString(), QString() };
        QSignalSpy finished(&viewer, &VireloMediaViewerInterface::signalVroMediaFinished);
        QSignalSpy duration(&viewer, &VireloMediaViewerInterface::signalVroMediaDuration);
        viewer.resize(320, 320);
        viewer.show();
        viewer.vroMediaViewerSetMedia(m_video, QString(), QStringLiteral("Le chat"));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
        QVERIFY(!duration.isEmpty());
        QVERIFY(qAbs(duration.last().at(0).toLongLong() - 1000) <= 100);
        QTextEdit *text = viewer.findChild<QTextEdit *>();
        QVERIFY(text && text->isVisible());
        QVERIFY(text->toPlainText().contains(QStringLiteral("Le chat")));
        QCOMPARE(viewer.vroMediaViewerGetTextEdit(), static_cast<QTextEdit *>(nullptr));
    }

    void pauseAndStopReportThePosition()
    {
        VireloVideoViewerV1 viewer{ QString(), QString(), QString() };
        QSignalSpy paused(&viewer, &VireloMediaViewerInterface::signalVroMediaPaused);
        QSignalSpy stopped(&viewer, &VireloMediaViewerInterface::signalVroMediaStopped);
        viewer.show();
        viewer.vroMediaViewerSetMedia(m_video, QString(), QString());
        QMediaPlayer *player = playerOf(viewer);
        QVERIFY(player);
        QTRY_VERIFY_WITH_TIMEOUT(player->position() > 200, 10000);
        viewer.slotVroMediaViewerPause();
        QCOMPARE(player->state(), QMediaPlayer::PausedState);
        QCOMPARE(paused.count(), 1);
        QVERIFY(paused.at(0).at(0).toLongLong() > 0);
        QCOMPARE(paused.at(0).at(0).toLongLong(), player->position());
        viewer.slotVroMediaViewerResume();
        QCOMPARE(player->state(), QMediaPlayer::PlayingState);
        stopped.clear();
        viewer.slotVroMediaViewerStop();
        QCOMPARE(player->state(), QMediaPlayer::StoppedState);
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(stopped.at(0).at(0).toLongLong(), player->position());
    }

    // Hiding and showing again plays the video; an empty text hides the text box.
    void showingAgainPlays()
    {
        VireloVideoViewerV1 viewer{ QString(), QString(), QString() };
        viewer.show();
        viewer.vroMediaViewerSetMedia(m_video, QString(), QString());
        QTextEdit *text = viewer.findChild<QTextEdit *>();
        QVERIFY(text && !text->isVisible());
        QMediaPlayer *player = playerOf(viewer);
        viewer.slotVroMediaViewerStop();
        viewer.hide();
        QCOMPARE(player->state(), QMediaPlayer::StoppedState);
        viewer.show();
        QCOMPARE(player->state(), QMediaPlayer::PlayingState);
    }

    void textAlignmentChoosesThePrefix()
    {
        VireloVideoViewerV1 viewer{ QString(), QString(), QString() };
        viewer.vroMediaViewerSetTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(int(viewer.vroMediaViewerGetTextAlignment()), int(Qt::AlignLeft));
        viewer.vroMediaViewerSetTextAlignment(Qt::AlignHCenter);
        QCOMPARE(int(viewer.vroMediaViewerGetTextAlignment()), int(Qt::AlignHCenter));
        viewer.vroMediaViewerSetFontSize(17);
        QCOMPARE(viewer.vroMediaViewerGetFontSize(), 17);
        viewer.vroMediaViewerSetTextPosition(VireloMediaViewerInterface::Top);
        QCOMPARE(viewer.vroMediaViewerGetLayout()->direction(), QBoxLayout::TopToBottom);
    }
};

VIRELO_TEST_MAIN(TestVireloVideoViewerV1)
#include "tst_virelovideoviewerv1.moc"
