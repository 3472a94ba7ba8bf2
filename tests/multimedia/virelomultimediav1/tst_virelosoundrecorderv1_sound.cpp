#include <QtTest>

#include "testsupport.h"
#include "virelomultimediav1/vireloslidesrecorderv1.h"
#include "virelosoundfixtures.h"
#include "virelomultimediav1/virelosoundrecorderv1.h"

// Real sound: a tone played on the head-set is recorded from its monitor (the default
// source) by the recorder viewers into the media's sound path.
class TestVireloSoundRecorderV1Sound : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void recordsVorbisAtTheSoundPath_data();
    void recordsVorbisAtTheSoundPath();
    void cleanupTestCase();

private:
    QTemporaryDir m_dir;
    QString m_tone;
};

void TestVireloSoundRecorderV1Sound::initTestCase()
{
    const QString missing = SoundFixtures::missingForRecording();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    m_tone = m_dir.filePath(QStringLiteral("tone.wav"));
    QVERIFY(SoundFixtures::makeTone(m_tone, 44100, 2, 15.0));
}

void TestVireloSoundRecorderV1Sound::recordsVorbisAtTheSoundPath_data()
{
    QTest::addColumn<bool>("slides");
    QTest::newRow("sound recorder") << false;
    QTest::newRow("slides recorder") << true;
}

void TestVireloSoundRecorderV1Sound::recordsVorbisAtTheSoundPath()
{
    QFETCH(bool, slides);
    // A picture name with "#", "%" and ".." must not move the recording elsewhere, and the
    // previous recording is replaced by the new one.
    const QString folder = m_dir.filePath(slides ? QStringLiteral("module b/data") : QStringLiteral("module a/data"));
    const QString sound = folder + QStringLiteral("/mic_chat#1%2e%2e%2f..x.ogg");
    QDir().mkpath(folder);
    QFile old(sound);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("previous recording");
    old.close();

    QScopedPointer<VireloMediaViewerInterface> viewer;
    QAudioRecorder *recorder = nullptr;
    if (slides) {
        auto *v = new VireloSlidesRecorderV1(QString(), QString(), QString());
        v->vroMediaViewerSetMedia(QStringLiteral("chat#1.png"), sound, QStringLiteral("Le chat"));
        QCOMPARE(v->vroMediaViewerGetOutputFile(), sound);
        recorder = v->audioRecorder();
        viewer.reset(v);
    } else {
        auto *v = new VireloSoundRecorderV1(QString());
        v->vroMediaViewerSetMedia(QString(), sound, QString());
        QCOMPARE(v->vroMediaViewerGetOutputFile(), sound);
        recorder = v->audioRecorder();
        viewer.reset(v);
    }
    QSignalSpy levels(viewer.data(), SIGNAL(signalVroMediaViewerLevel(qreal)));
    QProcess play;
    play.start(QStringLiteral("paplay"), { QStringLiteral("--device=ci_USB_headset"), m_tone });
    QVERIFY(play.waitForStarted(5000));
    viewer->slotVroMediaViewerStartRecording();
    // The recorder takes a moment to start: levels come once it records.
    QTRY_VERIFY_WITH_TIMEOUT(levels.count() > 0, 12000);
    // A second and a half of sound taken in, however long the machine took to get there.
    QTRY_VERIFY_WITH_TIMEOUT(recorder->duration() >= 1500, 30000);
    viewer->slotVroMediaViewerStopRecording();
    // The finished file replaces the previous one a moment after the stop.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(sound).size() > 100, 5000);
    play.kill();
    play.waitForFinished(3000);

    QVERIFY(levels.count() > 0);
    qreal loudest = 0;
    for (const QList<QVariant> &l : levels)
        loudest = qMax(loudest, l.at(0).toReal());
    QVERIFY2(loudest > 0.1, qPrintable(QString::number(loudest)));

    const TestSupport::Run info = TestSupport::run(QStringLiteral("ogginfo"), { sound });
    const QString text = QString::fromUtf8(info.out);
    QVERIFY2(text.contains(QStringLiteral("type vorbis")), qPrintable(text));
    const QRegularExpression length(QStringLiteral("Playback length: (\\d+)m:([0-9.]+)s"));
    const QRegularExpressionMatch m = length.match(text);
    QVERIFY2(m.hasMatch(), qPrintable(text));
    QVERIFY(m.captured(1).toInt() * 60 + m.captured(2).toDouble() > 0.5);
    // Nothing was written anywhere else.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList { QFileInfo(sound).fileName() });
    QCOMPARE(QDir(QFileInfo(folder).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestVireloSoundRecorderV1Sound::cleanupTestCase()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

VIRELO_TEST_MAIN(TestVireloSoundRecorderV1Sound)

#include "tst_virelosoundrecorderv1_sound.moc"
