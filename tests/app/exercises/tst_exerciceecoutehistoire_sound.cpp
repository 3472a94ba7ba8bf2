/*
 * Plays a whole slide show through the player and checks both the sounds heard and that it stops
 * by itself. initTestCase() builds one package holding the shipped sounds and six recordings; the
 * two data rows open that same package and differ only in the button clicked at the start. Each
 * row launches the program anew, waits for states of the exercise's state machine, and collects
 * sound names from the player's signals. cleanup() has to remove the view between rows, since
 * buttons are looked up by name over the whole application.
 */
#include "exercisetestsupport.h"
#include "testsupport.h"
#include "virelosoundfixtures.h"

#include "dunmarshlauncher.h"
#include "exerciceecoutehistoire.h"
#include "virelofilev1/virelofilev1.h"
#include "virelomultimediav1/virelocontrolaudiov1.h"
#include "virelomultimediav1/virelomultimediav1.h"

#include <QAbstractButton>
#include <QAbstractState>
#include <QPointer>
#include <QStateMachine>
#include <QTemporaryDir>

// "Écoute l'histoire" with the real slide show on the test run's sound server: the pupil
// listens to the module's story, and to the story told in his own recordings, to the end.
class TestExerciceEcouteHistoireSound : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void listensToTheEnd_data();
    void listensToTheEnd();

private:
    QAbstractButton *anyButton(const QString &name) const;
    bool inState(const char *name) const;

    QTemporaryDir m_dir;
    QString m_package;
    QPointer<QWidget> m_view;
    QSharedPointer<VireloFileV1> m_module;
    QPointer<ExerciceEcouteHistoire> m_exercise;
};

void TestExerciceEcouteHistoireSound::initTestCase()
{
    // QSKIP here skips the test functions of the whole class, so a machine without a sound server
    // reports a skip and not a failure.
    if (!SoundFixtures::haveSoundServer())
        QSKIP("needs the test sound server (tests/support/with-pulseaudio.sh)");
    if (!SoundFixtures::haveSoundTools())
        QSKIP("sox and oggenc are needed");
    QVERIFY(m_dir.isValid());
    // The shipped module with the six pictures told by the pupil (short tones).
    m_package = m_dir.filePath(QStringLiteral("raconte.vro"));
    QVERIFY(QFile::copy(TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")), m_package));
    QStringList recordings;
    for (int step = 1; step <= 6; ++step) {
        const QString wave = m_dir.filePath(QStringLiteral("voix%1.wav").arg(step));
        // The file name ties a recording to its picture: chapter 0, then the picture counted from
        // 1, so step 3 gives sound_0_3.ogg.
        const QString ogg = m_dir.filePath(QStringLiteral("sound_0_%1.ogg").arg(step));
        QVERIFY(SoundFixtures::makeTone(wave, 44100, 1, 0.4));
        QVERIFY(SoundFixtures::makeOgg(wave, ogg));
        recordings << ogg;
    }
    // Mode 'a' adds to the archive and keeps the module's own entries; sound_0_3.ogg becomes
    // data/sound_0_3.ogg.
    const TestSupport::Run run = TestSupport::python(
            QStringLiteral("import os, sys, zipfile\n"
                           "with zipfile.ZipFile(sys.argv[1], 'a') as z:\n"
                           "    for f in sys.argv[2:]:\n"
                           "        z.write(f, 'data/' + os.path.basename(f))\n"),
            QStringList { m_package } + recordings);
    QVERIFY2(run.exitCode == 0, run.err.constData());
}

void TestExerciceEcouteHistoireSound::cleanup()
{
    delete m_view.data();
    // Deletions still pending are carried out while m_module is held; the module is let go last.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_module.clear();
}

// Looks through all widgets of the application, not only the view's children. A widget of that
// name that is no button is passed over.
QAbstractButton *TestExerciceEcouteHistoireSound::anyButton(const QString &name) const
{
    for (QWidget *widget : QApplication::allWidgets())
        if (widget->objectName() == name)
            if (auto *found = qobject_cast<QAbstractButton *>(widget))
                return found;
    return nullptr;
}

bool TestExerciceEcouteHistoireSound::inState(const char *name) const
{
    return m_exercise && TestSupport::inState(m_exercise->getVroMachine(), name);
}

void TestExerciceEcouteHistoireSound::listensToTheEnd_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("lastSound");
    QTest::newRow("his own recordings") << "btnMonFichier" << "sound_0_6.ogg";
    QTest::newRow("the module's sounds") << "btnFichierOriginal" << "06-panier.ogg";
}

void TestExerciceEcouteHistoireSound::listensToTheEnd()
{
    QFETCH(QString, choice);
    QFETCH(QString, lastSound);
    m_view = DunmarshLauncher::launch({ QStringLiteral("prog"), QStringLiteral("--exercice=ExerciceEcouteHistoire"),
                                        QStringLiteral("--module=") + m_package },
                                      m_module);
    QVERIFY(m_view);
    m_exercise = m_view->findChild<ExerciceEcouteHistoire *>();
    QVERIFY(m_exercise);
    QTRY_VERIFY(inState("presentationSequence"));
    anyButton(choice)->click();
    QTRY_VERIFY(inState("Question"));

    VireloMultiMediaV1 *player = m_view->findChild<VireloMultiMediaV1 *>();
    QVERIFY(player && player->isVisible());
    // Filled from a signal connected before the click, so the first slide counts among the six.
    QStringList heard;
    connect(player, &VireloMultiMediaV1::signalVroMultiMediaCurrentMediaChanged, this,
            [player, &heard](int) { heard << QFileInfo(player->vroMultiMediaGetCurrentMedia().vroMediaMediaGetSound()).fileName(); });
    // Created before the click so that no signal is missed; wait() gives false after 60 seconds.
    QSignalSpy finished(player, &VireloMultiMediaV1::signalVroMultiMediaFinished);
    QAbstractButton *play = player->getControlAudio()->findChild<QAbstractButton *>(QStringLiteral("btnVireloControlAudioPlay"));
    // click() does nothing on a disabled button, so the wait comes first.
    QTRY_VERIFY(play->isEnabled());
    play->click();
    // Six slides one after the other, to the last one's end.
    QVERIFY(finished.wait(60000));
    QCOMPARE(heard.size(), 6);
    QCOMPARE(heard.last(), lastSound);
    QCOMPARE(player->vroMultiMediaGetState(), VireloMultiMediaV1::Stopped);
}

VIRELO_TEST_MAIN(TestExerciceEcouteHistoireSound)

#include "tst_exerciceecoutehistoire_sound.moc"
