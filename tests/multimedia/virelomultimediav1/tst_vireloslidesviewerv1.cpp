/*
 * Tests the viewers directly, without a façade around them: when a picture is decoded and fitted,
 * when the text box is visible, where a recorder writes, and which level it reports for a buffer
 * of samples. The tests call the viewer interface, then look at the label, the text box, the
 * player or the recorder behind it. The picture written by initTestCase() is shared, and its size
 * enters the expected results. Where layout matters, the tests wait for the window to be exposed
 * before they measure.
 */
#include <QtTest>

#include <QLabel>
#include <QVBoxLayout>

#include "testsupport.h"
#include "virelomultimediav1/vireloslidesrecorderv1.h"
#include "virelomultimediav1/vireloslidesviewerv1.h"
#include "virelomultimediav1/virelosoundplayerv1.h"
#include "virelomultimediav1/virelosoundrecorderv1.h"

// The viewers' show step, text conventions and files, without a sound server.
class TestVireloSlidesViewerV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void showStep();
    void editableTextStaysVisible();
    void pictureShowsAtFirstResize();
    void pictureSetOffScreenShowsWhenShown();
    void textPosition();
    void textAlignment_data();
    void textAlignment();
    void soundPlayerText();
    void destructorLine();
    void slidesRecorderFiles();
    void slidesRecorderLevel_data();
    void slidesRecorderLevel();
    void recordersLetTheirProbeAndRecorderGo();
    void cleanupTestCase();

private:
    QTemporaryDir m_dir;
    QString m_picture;
};

void TestVireloSlidesViewerV1::initTestCase()
{
    m_picture = m_dir.filePath(QStringLiteral("chat.png"));
    // Twice as wide as high: the scaling tests rely on this ratio and on the size itself, so they
    // must change along with it.
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(m_picture));
}

void TestVireloSlidesViewerV1::showStep()
{
    VireloSlidesViewerV1 viewer(m_picture, QString(), QString());
    QCOMPARE(viewer.objectName(), QStringLiteral("VireloSlidesViewerV1"));
    QLabel *label = viewer.findChild<QLabel *>();
    QVERIFY(label);
    // Before the first showing the label holds the path as its text. A label has either a text or
    // a pixmap, so the decoded picture later takes its place.
    QCOMPARE(label->text(), m_picture);
    viewer.vroMediaViewerSetTextVisible(true);
    viewer.resize(400, 300);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // ReturnByValue selects the overload that returns a pixmap, which is null when the label has
    // none.
    QVERIFY(!label->pixmap(Qt::ReturnByValue).isNull());

    // On a visible viewer an empty picture clears the label at once and an empty text hides the
    // box. The sound's name reaches the player although no such file exists.
    viewer.vroMediaViewerSetMedia(QString(), QStringLiteral("b.ogg"), QString());
    QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(viewer.vroMediaViewerGetTextEdit()->isHidden());
    QCOMPARE(viewer.audioPlayer()->fileName(), QStringLiteral("b.ogg"));

    viewer.vroMediaViewerSetMedia(m_picture, QStringLiteral("b.ogg"), QStringLiteral("Le chat"));
    // isHidden() tells whether the box itself was hidden, not whether it can be seen on screen, so
    // the check does not depend on the window.
    QVERIFY(!viewer.vroMediaViewerGetTextEdit()->isHidden());
    QCOMPARE(viewer.vroMediaViewerGetTextEdit()->toPlainText(), QStringLiteral("Le chat"));
    viewer.vroMediaViewerSetTextVisible(false);
    QVERIFY(viewer.vroMediaViewerGetTextEdit()->isHidden());
    // A text set on a hidden box changes it and leaves it hidden.
    viewer.vroMediaViewerSetText(QStringLiteral("Le chien"));
    QVERIFY(viewer.vroMediaViewerGetTextEdit()->isHidden());
    QCOMPARE(viewer.vroMediaViewerGetTextEdit()->toPlainText(), QStringLiteral("Le chien"));
}

void TestVireloSlidesViewerV1::editableTextStaysVisible()
{
    // Braces are needed: with round brackets, three QString() arguments would make this line
    // declare a function.
    VireloSlidesViewerV1 viewer{QString(), QString(), QString()};
    viewer.vroMediaViewerSetTextAlignment(Qt::AlignHCenter);
    // An empty text hides a read-only box, as showStep() checks; an editable one has to stay, or
    // nobody could type into it.
    viewer.vroMediaViewerGetTextEdit()->setReadOnly(false);
    viewer.vroMediaViewerSetTextVisible(true);
    viewer.show();
    QVERIFY(!viewer.vroMediaViewerGetTextEdit()->isHidden());
    QCOMPARE(viewer.vroMediaViewerGetTextEdit()->alignment(), Qt::AlignHCenter);
}

void TestVireloSlidesViewerV1::pictureShowsAtFirstResize()
{
    VireloSlidesViewerV1 viewer{QString(), QString(), QString()};
    // The picture is set while the viewer has not been shown yet, so the label gets its pixmap
    // only with the size that follows.
    viewer.vroMediaViewerSetPicture(m_picture);
    QLabel *label = viewer.findChild<QLabel *>();
    viewer.resize(300, 300);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QVERIFY(!label->pixmap(Qt::ReturnByValue).isNull());
    // Scaled into the label, keeping its aspect ratio.
    QCOMPARE(label->pixmap(Qt::ReturnByValue).width(), 2 * label->pixmap(Qt::ReturnByValue).height());
}

void TestVireloSlidesViewerV1::pictureSetOffScreenShowsWhenShown()
{
    // A viewer inside a page not shown yet, as an exercise builds its recorder: the picture
    // is not decoded at the label's size before its first layout, and shows, fitted to the
    // label, when the page is.
    QWidget page;
    // Narrower than the 200 pixels of the picture, so that it has to be scaled down; the label's
    // width is checked below.
    page.resize(160, 200);
    auto *layout = new QVBoxLayout(&page);
    auto *viewer = new VireloSlidesViewerV1(QString(), QString(), QString());
    layout->addWidget(viewer);
    viewer->vroMediaViewerSetTextVisible(false);
    viewer->vroMediaViewerSetMedia(m_picture, QString(), QString());
    QLabel *label = viewer->findChild<QLabel *>();
    QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(label->text(), QString());

    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    QVERIFY(!shown.isNull());
    QVERIFY(label->width() < 200);
    // The expected size is worked out from the original: a label 140 wide and high enough gives
    // 140 by 70.
    QCOMPARE(shown.size(), QSize(200, 100).scaled(label->size(), Qt::KeepAspectRatio));

    // Hidden again, a new media waits for the next showing; an empty picture then clears it.
    viewer->hide();
    viewer->vroMediaViewerSetMedia(QString(), QString(), QString());
    // While the viewer is hidden the old picture stays in the label.
    QVERIFY(!label->pixmap(Qt::ReturnByValue).isNull());
    // The page is still visible, so show() reaches the viewer at once and the pending media is
    // applied without a wait.
    viewer->show();
    QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
}

void TestVireloSlidesViewerV1::textPosition()
{
    VireloSlidesViewerV1 viewer(m_picture, QString(), QStringLiteral("Le chat"));
    viewer.vroMediaViewerSetTextVisible(true);
    viewer.resize(400, 300);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QLabel *label = viewer.findChild<QLabel *>();
    QTextEdit *text = viewer.vroMediaViewerGetTextEdit();
    // With no position set, the text is below the picture.
    QVERIFY(text->geometry().top() >= label->geometry().bottom());
    viewer.vroMediaViewerSetTextPosition(VireloMediaViewerInterface::Left);
    // The layout is redone in a later turn of the event loop, so the positions are polled rather
    // than read once.
    QTRY_VERIFY(text->geometry().right() <= label->geometry().left());
    viewer.vroMediaViewerSetTextPosition(VireloMediaViewerInterface::Top);
    QTRY_VERIFY(text->geometry().bottom() <= label->geometry().top());
}

void TestVireloSlidesViewerV1::textAlignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("readBack");
    QTest::newRow("centre") << int(Qt::AlignHCenter) << int(Qt::AlignHCenter);
    QTest::newRow("right") << int(Qt::AlignRight) << int(Qt::AlignRight);
    // Only a pure centre or right alignment is recognised when read back; combined with a vertical
    // flag, right comes back as left.
    QTest::newRow("right and vertical centre") << int(Qt::AlignRight | Qt::AlignVCenter) << int(Qt::AlignLeft);
    QTest::newRow("left") << int(Qt::AlignLeft) << int(Qt::AlignLeft);
}

void TestVireloSlidesViewerV1::textAlignment()
{
    QFETCH(int, alignment);
    QFETCH(int, readBack);
    VireloSlidesViewerV1 slides{QString(), QString(), QString()};
    VireloSoundPlayerV1 sound{QString(), QString(), QString()};
    // The two viewers start with different alignments: right for the sound player, left for the
    // slides.
    QCOMPARE(int(sound.vroMediaViewerGetTextAlignment()), int(Qt::AlignRight));
    QCOMPARE(int(slides.vroMediaViewerGetTextAlignment()), int(Qt::AlignLeft));
    // Both pointers are cast to the interface because the elements of a braced list in a for loop
    // must have one type.
    for (VireloMediaViewerInterface *viewer : { static_cast<VireloMediaViewerInterface *>(&slides),
                                                static_cast<VireloMediaViewerInterface *>(&sound) }) {
        viewer->vroMediaViewerSetTextAlignment(Qt::Alignment(alignment));
        QCOMPARE(int(viewer->vroMediaViewerGetTextAlignment()), readBack);
        viewer->vroMediaViewerSetFontSize(21);
        QCOMPARE(viewer->vroMediaViewerGetFontSize(), 21);
    }
}

void TestVireloSlidesViewerV1::soundPlayerText()
{
    VireloSoundPlayerV1 viewer(QStringLiteral("ignored.png"), QString(), QString());
    // The sound player gives no access to its text box through the interface, so the test looks
    // for it among the children.
    QVERIFY(!viewer.vroMediaViewerGetTextEdit());
    QTextEdit *text = viewer.findChild<QTextEdit *>();
    QVERIFY(text);
    viewer.vroMediaViewerSetTextVisible(true);
    viewer.show();
    viewer.vroMediaViewerSetMedia(QString(), QStringLiteral("b.ogg"), QStringLiteral("Bravo"));
    QVERIFY(!text->isHidden());
    // The alignment is looked for in the HTML, so it must be part of the document shown.
    QVERIFY(text->toHtml().contains(QStringLiteral("align=\"right\"")));
    // A sound set alone hides the text; showing the text again brings the stored one back.
    viewer.vroMediaViewerSetSound(QStringLiteral("c.ogg"));
    QVERIFY(text->isHidden());
    QCOMPARE(viewer.audioPlayer()->fileName(), QStringLiteral("c.ogg"));
    viewer.vroMediaViewerSetTextVisible(true);
    QVERIFY(!text->isHidden());
    QCOMPARE(text->toPlainText(), QStringLiteral("Bravo"));
    viewer.vroMediaViewerSetTextVisible(false);
    // With the text switched off, a new media still stores its text but does not open the box.
    viewer.vroMediaViewerSetMedia(QString(), QStringLiteral("b.ogg"), QStringLiteral("Encore"));
    QVERIFY(text->isHidden());
    QCOMPARE(text->toPlainText(), QStringLiteral("Encore"));
}

void TestVireloSlidesViewerV1::destructorLine()
{
    // The message must match exactly, and the test fails if it never comes. Each call covers one
    // message, so it is repeated for the second viewer.
    QTest::ignoreMessage(QtDebugMsg, "virtual VireloMediaViewerInterface::~VireloMediaViewerInterface()");
    delete new VireloSlidesViewerV1(QString(), QString(), QString());
    QTest::ignoreMessage(QtDebugMsg, "virtual VireloMediaViewerInterface::~VireloMediaViewerInterface()");
    delete new VireloSoundPlayerV1(QString(), QString(), QString());
}

void TestVireloSlidesViewerV1::slidesRecorderFiles()
{
    VireloSlidesRecorderV1 viewer{QString(), QString(), QString()};
    const QString essai = QDir::tempPath() + QStringLiteral("/essai.ogg");
    // Without a sound path the recorder writes to a file in the temporary folder, and the player
    // is set to the same file so that it can play the recording.
    QCOMPARE(viewer.vroMediaViewerGetOutputFile(), essai);
    QCOMPARE(viewer.audioPlayer()->fileName(), essai);
    QCOMPARE(viewer.audioRecorder()->containerFormat(), QStringLiteral("audio/ogg"));
    QCOMPARE(viewer.audioRecorder()->audioSettings().codec(), QStringLiteral("audio/x-vorbis"));
    const QString sound = m_dir.filePath(QStringLiteral("module/data/mic_chat.ogg"));
    viewer.vroMediaViewerSetMedia(m_picture, sound, QStringLiteral("Le chat"));
    // Nothing in the test makes this folder: setting the media has created it.
    QVERIFY(QDir(m_dir.filePath(QStringLiteral("module/data"))).exists());
    QCOMPARE(viewer.vroMediaViewerGetOutputFile(), sound);
    QCOMPARE(viewer.audioRecorder()->outputLocation(), QUrl::fromLocalFile(sound));
    // A sound set alone does not move the recording.
    viewer.vroMediaViewerSetSound(m_dir.filePath(QStringLiteral("other.ogg")));
    QCOMPARE(viewer.vroMediaViewerGetOutputFile(), sound);
}

void TestVireloSlidesViewerV1::slidesRecorderLevel_data()
{
    // type holds a QAudioFormat sample type as a number, size the bits of one sample, and expected
    // the level the viewer must report.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<double>("expected");
    // Copies the samples in the machine's own byte order, which agrees with the LittleEndian
    // format set in slidesRecorderLevel() on a little-endian machine.
    auto s16 = [](std::initializer_list<qint16> v) {
        QByteArray b;
        for (qint16 x : v)
            b.append(reinterpret_cast<const char *>(&x), 2);
        return b;
    };
    auto u8 = [](std::initializer_list<quint8> v) {
        QByteArray b;
        for (quint8 x : v)
            b.append(char(x));
        return b;
    };
    // Samples alternate between the channels, so the first has 16384 and -100 and its peak is
    // 16384/32767, about 0.50002. Counting the second channel, with its 32767, would give 1.0.
    QTest::newRow("stereo 16-bit, first channel 16384") << int(QAudioFormat::SignedInt) << 16 << 2
                                                        << s16({ 16384, 32767, -100, 5 }) << 16384.0 / 32767.0;
    // The level is not capped at 1: the negative end reaches 32768, which gives about 1.00003.
    QTest::newRow("full-scale negative") << int(QAudioFormat::SignedInt) << 16 << 1 << s16({ -32768 }) << 32768.0 / 32767.0;
    // The largest raw sample, 128, is used, and its distance from the middle value 127.5 is
    // divided by 127.5: 0.5/127.5, about 0.0039.
    QTest::newRow("8-bit unsigned at 128") << int(QAudioFormat::UnSignedInt) << 8 << 1 << u8({ 10, 128 }) << 0.5 / 127.5;
    QTest::newRow("8-bit unsigned at 255") << int(QAudioFormat::UnSignedInt) << 8 << 1 << u8({ 255, 3 }) << 1.0;
    // The same formula for a largest sample of 0: |0 - 127.5| / 127.5 is 1.
    QTest::newRow("8-bit unsigned zeros") << int(QAudioFormat::UnSignedInt) << 8 << 1 << u8({ 0, 0 }) << 1.0;
    // Six bytes make two samples of 24 bits. That size is not measured, and the level reported is
    // 0 whatever the data.
    QTest::newRow("24-bit signed") << int(QAudioFormat::SignedInt) << 24 << 1 << QByteArray(6, '\x40') << 0.0;
}

void TestVireloSlidesViewerV1::slidesRecorderLevel()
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
    VireloSlidesRecorderV1 viewer{QString(), QString(), QString()};
    QSignalSpy level(&viewer, SIGNAL(signalVroMediaViewerLevel(qreal)));
    // The slot is called directly, so no probe, device or real sound is involved.
    viewer.slotVroMediaViewerProcessBuffer(QAudioBuffer(data, format));
    QCOMPARE(level.count(), 1);
    // The tolerance is far below the difference between 32768/32767 and 1, about 0.00003, so a
    // capped level would be noticed.
    QVERIFY2(qAbs(level.at(0).at(0).toDouble() - expected) < 1e-9, qPrintable(level.at(0).at(0).toString()));
    // The same bytes under a codec other than "audio/pcm" give the level 0; a signal is still
    // sent, the second one in the spy.
    format.setCodec(QStringLiteral("audio/x-raw"));
    viewer.slotVroMediaViewerProcessBuffer(QAudioBuffer(data, format));
    QCOMPARE(level.at(1).at(0).toDouble(), 0.0);
}

void TestVireloSlidesViewerV1::recordersLetTheirProbeAndRecorderGo()
{
    // The recorder viewers own their audio probe and recorder: both go with the viewer (only
    // Qt's own private part of a probe is never freed).
    for (int slides = 0; slides < 2; ++slides) {
        // A QPointer turns null when its object is destroyed, which lets the test see the end of
        // objects it does not own.
        QPointer<QAudioProbe> probe;
        QPointer<QAudioRecorder> recorder;
        if (slides) {
            auto *viewer = new VireloSlidesRecorderV1(QString(), QString(), QString());
            probe = viewer->vroMediaViewerGetAudioProbe();
            recorder = viewer->audioRecorder();
            delete viewer;
        } else {
            auto *viewer = new VireloSoundRecorderV1(QString());
            probe = viewer->vroMediaViewerGetAudioProbe();
            recorder = viewer->audioRecorder();
            delete viewer;
        }
        // Both objects still exist right after the viewer is deleted. This also keeps the checks
        // below from passing on pointers that were null from the start.
        QVERIFY(probe && recorder);
        // The two are deleted through deferred deletion, which waits for an event loop; sending
        // those events by hand carries it out now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(probe.isNull(), slides ? "slides recorder" : "sound recorder");
        QVERIFY2(recorder.isNull(), slides ? "slides recorder" : "sound recorder");
    }
}

void TestVireloSlidesViewerV1::cleanupTestCase()
{
    // Carries out the deletions that recorder viewers of earlier tests have left pending, before
    // the application object goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

VIRELO_TEST_MAIN(TestVireloSlidesViewerV1)

#include "tst_vireloslidesviewerv1.moc"
