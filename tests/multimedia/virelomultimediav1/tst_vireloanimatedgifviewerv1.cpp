/*
 * Drives the animated GIF viewer with small GIFs made by ImageMagick and checks frame stepping,
 * pausing, scaling, the text box and an unreadable picture. initTestCase writes the two GIFs into
 * a temporary directory once, and the tests then take their paths from the members. Each test
 * builds its own viewer and reaches the QMovie through the viewer's QLabel child, so the checks
 * look at the movie set on the label. When initTestCase skips or fails, Qt Test runs none of the
 * other tests.
 */
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>

#include "testsupport.h"
#include "virelomultimediav1/vireloanimatedgifviewerv1.h"

namespace {

// ImageMagick's own convert (not a shell stand-in earlier on PATH) when it is installed.
QString convertTool()
{
    return QFile::exists(QStringLiteral("/usr/bin/convert")) ? QStringLiteral("/usr/bin/convert")
                                                             : QStringLiteral("convert");
}

// Makes one solid 60x40 frame per colour, in list order. The result is the path on success and an
// empty string on failure, so the caller only needs isEmpty().
QString makeGif(const QString &path, const QStringList &colours)
{
    QStringList args { QStringLiteral("-size"), QStringLiteral("60x40") };
    for (const QString &c : colours)
        args << QStringLiteral("xc:") + c;
    // These options follow the colours because -set applies to images already read. A delay of 5
    // is in hundredths of a second, so 50 ms a frame, and -loop 0 repeats without end, so the
    // movie does not finish by itself during a test.
    args << QStringLiteral("-set") << QStringLiteral("delay") << QStringLiteral("5")
         << QStringLiteral("-loop") << QStringLiteral("0") << path;
    // The exit code only counts when the process really finished, so both are checked.
    const TestSupport::Run r = TestSupport::run(convertTool(), args);
    return r.finished && r.exitCode == 0 ? path : QString();
}

} // namespace

class TestVireloAnimatedGifViewerV1 : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_gif;
    QString m_other;

    // The viewer offers no movie accessor here, so the first QLabel below it is asked. Null means
    // no label, or a label without a movie.
    static QMovie *movieOf(VireloAnimatedGifViewerV1 &viewer)
    {
        QLabel *label = viewer.findChild<QLabel *>();
        return label ? label->movie() : nullptr;
    }

    static QLabel *labelOf(VireloAnimatedGifViewerV1 &viewer) { return viewer.findChild<QLabel *>(); }

private slots:
    void initTestCase()
    {
        // The test is skipped only when both checks fail; the second one accepts the absolute path
        // by itself.
        if (!TestSupport::haveTool(convertTool()) && !QFile::exists(convertTool()))
            QSKIP("ImageMagick's convert is missing");
        m_gif = makeGif(m_dir.filePath(QStringLiteral("three.gif")),
                        { QStringLiteral("red"), QStringLiteral("lime"), QStringLiteral("blue") });
        m_other = makeGif(m_dir.filePath(QStringLiteral("two.gif")),
                          { QStringLiteral("black"), QStringLiteral("white") });
        QVERIFY(!m_gif.isEmpty() && !m_other.isEmpty());
    }

    // The media is shown at once on its first frame; playing steps through every frame.
    void stepsTheFrames()
    {
        VireloAnimatedGifViewerV1 viewer{ QString(), QString(), QString() };
        viewer.resize(300, 300);
        viewer.show();
        viewer.vroMediaViewerSetMedia(m_gif, QString(), QStringLiteral("Le loup"));
        QMovie *movie = movieOf(viewer);
        QVERIFY(movie);
        QCOMPARE(movie->fileName(), m_gif);
        QCOMPARE(movie->frameCount(), 3);
        QCOMPARE(movie->currentFrameNumber(), 0);
        QCOMPARE(movie->state(), QMovie::NotRunning);
        // Each frame is one solid colour, so a single pixel identifies the frame whatever scaling
        // is applied.
        QCOMPARE(movie->currentPixmap().toImage().pixelColor(5, 5), QColor(Qt::red));

        // A set, because the GIF loops: repeated frames change nothing, and the wait ends as soon
        // as 0, 1 and 2 have all been seen.
        QSet<int> seen;
        connect(movie, &QMovie::frameChanged, this, [&seen](int frame) { seen.insert(frame); });
        viewer.slotVroMediaViewerPlay();
        QCOMPARE(movie->state(), QMovie::Running);
        QTRY_COMPARE_WITH_TIMEOUT(seen, (QSet<int> { 0, 1, 2 }), 5000);
        QTextEdit *text = viewer.findChild<QTextEdit *>();
        // isVisible() is true only when the ancestors are shown as well, hence the show() above.
        QVERIFY(text->isVisible());
        QVERIFY(text->toPlainText().contains(QStringLiteral("Le loup")));

        viewer.slotVroMediaViewerStop();
        QCOMPARE(movie->state(), QMovie::NotRunning);
    }

    void pauseThenResumeContinues()
    {
        VireloAnimatedGifViewerV1 viewer{ QString(), QString(), QString() };
        viewer.resize(300, 300);
        viewer.show();
        viewer.vroMediaViewerSetMedia(m_gif, QString(), QString());
        QMovie *movie = movieOf(viewer);
        viewer.slotVroMediaViewerPlay();
        // Waiting for frame 1 or 2 puts the pause past the first frame.
        QTRY_VERIFY(movie->currentFrameNumber() >= 1);
        viewer.slotVroMediaViewerPause();
        QCOMPARE(movie->state(), QMovie::Paused);
        const int frame = movie->currentFrameNumber();
        QTest::qWait(150);
        QCOMPARE(movie->currentFrameNumber(), frame);
        // Attached while paused, so its first entry is the first frame shown after the resume.
        QSignalSpy changed(movie, &QMovie::frameChanged);
        viewer.slotVroMediaViewerResume();
        QCOMPARE(movie->state(), QMovie::Running);
        QTRY_VERIFY(!changed.isEmpty());
        // Resuming goes on from the paused frame: from 1 to 2, and from 2 round to (2 + 1) % 3 =
        // 0.
        QCOMPARE(changed.first().at(0).toInt(), (frame + 1) % 3);
    }

    // The movie takes a square of the label's smaller side; a new picture given alone is
    // shown only from the next resize on.
    void scaledToTheLabelAndReloadedOnResize()
    {
        VireloAnimatedGifViewerV1 viewer{ QString(), QString(), QString() };
        viewer.show();
        viewer.vroMediaViewerSetMedia(m_gif, QString(), QString());
        QLabel *label = labelOf(viewer);
        QMovie *movie = movieOf(viewer);
        // With 300x200 the smaller side is 200, which gives the 200x200 movie. The label is fixed
        // first because the viewer's resize is what triggers the scaling.
        label->setFixedSize(300, 200);
        viewer.resize(600, 600);
        QTRY_COMPARE(movie->scaledSize(), QSize(200, 200));

        viewer.vroMediaViewerSetPicture(m_other);
        QCOMPARE(movie->fileName(), m_gif);
        // The size must differ from 600x600, since resizing a widget to the size it already has
        // sends no resize event.
        viewer.resize(620, 620);
        QTRY_COMPARE(movie->fileName(), m_other);
        QCOMPARE(movie->frameCount(), 2);
    }

    void emptyTextHidesTheBox()
    {
        VireloAnimatedGifViewerV1 viewer{ QString(), QString(), QString() };
        viewer.show();
        viewer.vroMediaViewerSetMedia(m_gif, QString(), QString());
        // The text box still exists as a child but is hidden, while the accessor returns null for
        // it.
        QVERIFY(!viewer.findChild<QTextEdit *>()->isVisible());
        QCOMPARE(viewer.vroMediaViewerGetTextEdit(), static_cast<QTextEdit *>(nullptr));
    }

    void unreadablePictureLeavesTheLabelEmpty()
    {
        VireloAnimatedGifViewerV1 viewer{ QString(), QString(), QString() };
        viewer.show();
        // No test creates this file. The label still gets a movie, but an invalid one without a
        // pixmap, and Play must cope with it.
        viewer.vroMediaViewerSetMedia(m_dir.filePath(QStringLiteral("none.gif")), QString(), QString());
        viewer.slotVroMediaViewerPlay();
        QVERIFY(movieOf(viewer)->currentPixmap().isNull());
        QVERIFY(!movieOf(viewer)->isValid());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output is included after it.
VIRELO_TEST_MAIN(TestVireloAnimatedGifViewerV1)
#include "tst_vireloanimatedgifviewerv1.moc"
