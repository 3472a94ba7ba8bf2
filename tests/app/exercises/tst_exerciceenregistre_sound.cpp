#include "exercisetestsupport.h"
#include "testsupport.h"
#include "virelosoundfixtures.h"

#include "dunmarshlauncher.h"
#include "exerciceenregistre.h"
#include "virelofilev1/virelofilev1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomultimediav1/virelocontrolaudiov1.h"
#include "virelomultimediav1/virelomultimediav1.h"
#include "virelomultimediav1/vireloslidesrecorderv1.h"

#include <QAbstractButton>
#include <QAbstractState>
#include <QLabel>
#include <QPointer>
#include <QStateMachine>
#include <QTemporaryDir>

// "Enregistre-toi" with the real recorder on the test run's sound server: a tone played on
// the head-set stands for the pupil's voice. Each picture records Vorbis into its own file,
// recording a picture again replaces that file only, and the saved module holds them all.
class TestExerciceEnregistreSound : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void recordsReRecordsAndSavesTheStory();

private:
    QAbstractButton *button(const char *name) const;
    QAbstractButton *barButton(const char *name) const;
    VireloMultiMediaV1 *player() const;
    bool inState(const char *name) const;
    // One recording of about two seconds of the tone into the current picture's file.
    bool record(const QString &file);
    // ogginfo says Vorbis and sox hears the tone.
    void checkRecording(const QString &file);

    QTemporaryDir m_dir;
    QString m_tone;
    QPointer<QWidget> m_view;
    QSharedPointer<VireloFileV1> m_module;
    QPointer<ExerciceEnregistre> m_exercise;
};

void TestExerciceEnregistreSound::initTestCase()
{
    const QString missing = SoundFixtures::missingForRecording();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    QVERIFY(m_dir.isValid());
    m_tone = m_dir.filePath(QStringLiteral("voix.wav"));
    QVERIFY(SoundFixtures::makeTone(m_tone, 44100, 2, 60.0));
}

QAbstractButton *TestExerciceEnregistreSound::button(const char *name) const
{
    return m_view->findChild<QAbstractButton *>(QLatin1String(name));
}

VireloMultiMediaV1 *TestExerciceEnregistreSound::player() const
{
    return m_view->findChild<VireloMultiMediaV1 *>();
}

QAbstractButton *TestExerciceEnregistreSound::barButton(const char *name) const
{
    return player()->getControlAudio()->findChild<QAbstractButton *>(QLatin1String(name));
}

bool TestExerciceEnregistreSound::inState(const char *name) const
{
    return m_exercise && TestSupport::inState(m_exercise->getVroMachine(), name);
}

bool TestExerciceEnregistreSound::record(const QString &file)
{
    auto *viewer = dynamic_cast<VireloSlidesRecorderV1 *>(player()->getViewer());
    QAbstractButton *recordButton = barButton("btnVireloControlAudioRecord");
    QAbstractButton *next = button("btnVerifier");
    if (!viewer || !QTest::qWaitFor([recordButton]() { return recordButton->isEnabled(); }, 10000))
        return false;
    const QDateTime before = QFileInfo(file).lastModified();
    recordButton->click();
    if (next->isEnabled())
        return false;
    QAudioRecorder *recorder = viewer->audioRecorder();
    // The recorder starts a while after the click, longer on a loaded machine.
    if (!QTest::qWaitFor([recorder]() { return recorder->duration() >= 2000; }, 30000))
        return false;
    barButton("btnVireloControlAudioStop")->click();
    // The finished file takes the place of the previous one a moment after the stop.
    return QTest::qWaitFor([file, before]() {
        const QFileInfo info(file);
        return info.size() > 1000 && info.lastModified() != before;
    }, 10000) && QTest::qWaitFor([next]() { return next->isEnabled(); }, 10000);
}

void TestExerciceEnregistreSound::checkRecording(const QString &file)
{
    const TestSupport::Run info = TestSupport::run(QStringLiteral("ogginfo"), { file });
    QVERIFY2(QString::fromUtf8(info.out).contains(QStringLiteral("type vorbis")), info.out.constData());
    const double rms = SoundFixtures::channelRms(file, 1);
    QVERIFY2(rms > 0.01, qPrintable(QString::number(rms)));
}

void TestExerciceEnregistreSound::recordsReRecordsAndSavesTheStory()
{
    const QString package = m_dir.filePath(QStringLiteral("le-petit-chat.vro"));
    QVERIFY(QFile::copy(TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")), package));
    m_view = DunmarshLauncher::launch({ QStringLiteral("prog"), QStringLiteral("--exercice=ExerciceEnregistre"),
                                        QStringLiteral("--module=") + package },
                                      m_module);
    QVERIFY(m_view);
    m_exercise = m_view->findChild<ExerciceEnregistre *>();
    QVERIFY(m_exercise);
    const QString dir = m_module->vroFileGetDirectory().absolutePath();
    const QString first = dir + QStringLiteral("/data/sound_0_1.ogg");
    const QString second = dir + QStringLiteral("/data/sound_0_2.ogg");

    QProcess voice;
    voice.start(QStringLiteral("paplay"), { QStringLiteral("--device=ci_USB_headset"), m_tone });
    QVERIFY(voice.waitForStarted(5000));

    QTRY_VERIFY(inState("presentationSequence"));
    button("btnSuivant")->click();
    QTRY_VERIFY(inState("Question"));
    QVERIFY(record(first));
    checkRecording(first);
    button("btnVerifier")->click();
    QTRY_VERIFY(player()->vroMultiMediaGetCurrentMedia().vroMediaMediaGetSound() == second);
    QVERIFY(record(second));
    const QString firstSum = VireloFileV1::vroFileGetMD5(first);
    const QString secondSum = VireloFileV1::vroFileGetMD5(second);
    // The second picture told again: its own file only is replaced.
    QVERIFY(record(second));
    checkRecording(second);
    QCOMPARE(VireloFileV1::vroFileGetMD5(first), firstSum);
    QVERIFY(VireloFileV1::vroFileGetMD5(second) != secondSum);
    voice.kill();
    voice.waitForFinished(3000);

    // Leaving asks about the recordings; "Oui" saves them into the package.
    button("btnQuitter")->click();
    button("btnQuitterRetourMenuPrincipal")->click();
    VireloMessageBoxV1 *question = m_view->findChild<VireloMessageBoxV1 *>();
    QVERIFY(question && question->isVisible());
    question->findChild<QAbstractButton *>(QStringLiteral("btnOui"))->click();
    // The pupil is told where they went; closing that box ends the exercise.
    QPointer<VireloMessageBoxV1> told;
    for (VireloMessageBoxV1 *box : m_view->findChildren<VireloMessageBoxV1 *>())
        for (QLabel *label : box->findChildren<QLabel *>())
            if (box->isVisible() && label->text().startsWith(QStringLiteral("Tes enregistrements sont sauvegardés dans :")))
                told = box;
    QVERIFY(told);
    told->findChild<QAbstractButton *>(QStringLiteral("btnFermer"))->click();
    QTRY_VERIFY(m_view.isNull());

    VireloFileV1 reopened;
    QVERIFY(reopened.vroFileOpen(package, QStringLiteral("zip")));
    const QString again = reopened.vroFileGetDirectory().absolutePath();
    QCOMPARE(VireloFileV1::vroFileGetMD5(again + QStringLiteral("/data/sound_0_1.ogg")), firstSum);
    checkRecording(again + QStringLiteral("/data/sound_0_2.ogg"));
    QVERIFY(QFileInfo::exists(again + QStringLiteral("/data/sounds/defaultInstructionEnregistre.ogg")));
}

VIRELO_TEST_MAIN(TestExerciceEnregistreSound)

#include "tst_exerciceenregistre_sound.moc"
