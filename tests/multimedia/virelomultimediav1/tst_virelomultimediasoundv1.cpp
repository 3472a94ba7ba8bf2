/*
 * Drives the multimedia façade by clicking its control bar while real sound is played and
 * recorded, and checks the order in which it reports media and state changes. facade() builds a
 * slide show, writes its signals as text into m_log and returns once the state machine has
 * started; a test then clicks and compares the log. The two recorder tests connect a shorter log
 * of state names themselves. The tests share the sound files in m_dir, the process's settings in
 * m_settings, and m_widgets, the list of widgets that cleanup() deletes.
 */
#include <QAbstractButton>
#include <QMetaEnum>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include "testsupport.h"
#include "virelomultimediav1/vireloaudioplayerv1.h"
#include "virelomultimediav1/virelocontrolaudiov1.h"
#include "virelomultimediav1/vireloinstructionv1.h"
#include "virelomultimediav1/virelomultimediasettingsv1.h"
#include "virelomultimediav1/virelomultimediav1.h"
#include "virelomultimediav1/virelopicottsv1.h"
#include "virelomultimediav1/virelosoundrecorderv1.h"

// The façade with its real viewers, decoder, player, recorder and speech, on the test run's
// private PulseAudio server.
class TestVireloMultiMediaSoundV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void automaticSlideShow();
    void manualSlideShow();
    void spokenTextMovesTheShowOn();
    void instructionBoxRecordsPlaysDeletesAndResets();
    void firstRecordingCanBePlayedBack();
    void playersBuiltBeforeTheOutputsTakeThemWhenChosen();

private:
    // A speech of -1 means no voice; mode is one of the play modes of the settings. The façade
    // returned belongs to m_widgets, so callers do not delete it.
    VireloMultiMediaV1 *facade(const QList<VireloMediaMedias> &medias, int speech, int mode);
    // The file is made once for each name and reused afterwards, so a name must stand for the same
    // duration in every test: a second call with other seconds would return the old file.
    QString tone(const QString &name, double seconds);
    // Finds a button of the control bar by its object name; the result is null when there is none.
    QAbstractButton *barButton(VireloMultiMediaV1 *facade, const char *name);
    // Waits until the recorder façade has taken in a second of sound.
    bool recordsASecond(VireloMultiMediaV1 *facade);

    // Lives as long as the test object, so sounds made by one test are still there for the next.
    QTemporaryDir m_dir;
    QStringList m_log;
    // Holds on to the process's own settings while a test puts others in their place; cleanup()
    // puts these back.
    QSharedPointer<VireloMultiMediaSettingsV1> m_settings;
    // Guarded pointers: a widget already deleted along with another reads as null, and deleting
    // null does nothing.
    QList<QPointer<QWidget>> m_widgets;
};

void TestVireloMultiMediaSoundV1::initTestCase()
{
    // A skip in initTestCase() skips every test of the class, so none of them has to check for the
    // server.
    if (qEnvironmentVariableIsEmpty("VIRELO_TEST_PULSEAUDIO"))
        QSKIP("needs the test run's PulseAudio server (tests/support/with-pulseaudio.sh)");
    QVERIFY(TestSupport::haveTool(QStringLiteral("sox")));
    QVERIFY(m_dir.isValid());
    m_settings = VireloMultiMediaSettingsV1::vroShared();
}

void TestVireloMultiMediaSoundV1::init()
{
    // The settings are shared by the whole process, so what one test changes would otherwise reach
    // the next.
    m_log.clear();
    m_settings->setTtsLanguage(-1);
    m_settings->setTextVisible(true);
}

void TestVireloMultiMediaSoundV1::cleanup()
{
    // cleanup() also runs after a failed check, which returns from the test at once; restoring
    // here rather than at the end of a test covers that case.
    VireloMultiMediaSettingsV1::vroSetShared(m_settings);
    for (QPointer<QWidget> widget : m_widgets)
        delete widget.data();
    m_widgets.clear();
}

QString TestVireloMultiMediaSoundV1::tone(const QString &name, double seconds)
{
    const QString path = m_dir.filePath(name);
    // With -n sox reads no input and synthesises the sound: a 440 Hz sine on two channels at 44100
    // samples a second.
    if (!QFile::exists(path))
        TestSupport::run(QStringLiteral("sox"), {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                                                 QStringLiteral("-c"), QStringLiteral("2"), path, QStringLiteral("synth"),
                                                 QString::number(seconds), QStringLiteral("sine"), QStringLiteral("440")});
    return path;
}

QAbstractButton *TestVireloMultiMediaSoundV1::barButton(VireloMultiMediaV1 *facade, const char *name)
{
    return facade->getControlAudio()->findChild<QAbstractButton *>(QString::fromLatin1(name));
}

bool TestVireloMultiMediaSoundV1::recordsASecond(VireloMultiMediaV1 *facade)
{
    // The recorder starts a while after the click (longer on a loaded machine): the time
    // counted is the sound it has taken in, not the time since the click.
    auto *viewer = dynamic_cast<VireloSoundRecorderV1 *>(facade->getViewer());
    if (!viewer)
        return false;
    QAudioRecorder *recorder = viewer->audioRecorder();
    // duration() counts milliseconds, so 1000 is one second of sound. The wait ends as soon as
    // that is reached; 30 seconds is only the limit.
    return QTest::qWaitFor([recorder]() { return recorder->duration() >= 1000; }, 30000);
}

VireloMultiMediaV1 *TestVireloMultiMediaSoundV1::facade(const QList<VireloMediaMedias> &medias, int speech, int mode)
{
    VireloMultiMediaV1 *f = new VireloMultiMediaV1(medias, VireloMultiMediaV1::Diapos, speech, true, mode, nullptr);
    // Registered at once, so the façade is deleted even if a later check ends the test early.
    m_widgets << f;
    QStringList *log = &m_log;
    // These lambdas have no context object, so each connection lasts as long as the façade. They
    // write to m_log, which outlives it because cleanup() deletes the widgets first. Two façades
    // built in one test write to the same log.
    connect(f, &VireloMultiMediaV1::signalVroMultiMediaCurrentMediaChanged,
            [log](int i) { log->append(QStringLiteral("media:%1").arg(i)); });
    connect(f, &VireloMultiMediaV1::signalVroMultiMediaStateChanged, [log](VireloMultiMediaV1::enumPlayerState s) {
        log->append(QStringLiteral("state:")
                    + QString::fromLatin1(QMetaEnum::fromType<VireloMultiMediaV1::enumPlayerState>().valueToKey(s)));
    });
    connect(f, &VireloMultiMediaV1::signalVroMultiMediaStopped, [log](int i) { log->append(QStringLiteral("stopped:%1").arg(i)); });
    connect(f, &VireloMultiMediaV1::signalVroMultiMediaFinished, [log]() { log->append(QStringLiteral("finished")); });
    // The state machine enters its stopped state at the next turn of the event loop.
    if (!QTest::qWaitFor([this]() { return m_log.contains(QStringLiteral("stopped:-1")); }, 5000))
        qWarning("the state machine did not start");
    // Drops the messages of the start, so that the log holds only what the test itself sets off.
    m_log.clear();
    return f;
}

void TestVireloMultiMediaSoundV1::automaticSlideShow()
{
    VireloMultiMediaV1 *f = facade({VireloMediaMedias(QString(), tone("a.ogg", 0.4), QStringLiteral("A")),
                                    VireloMediaMedias(QString(), tone("b.ogg", 0.4), QStringLiteral("B"))},
                                   -1, VireloMultiMediaSettingsV1::Automatic);
    QVERIFY(barButton(f, "btnVireloControlAudioPlay")->isEnabled());
    barButton(f, "btnVireloControlAudioPlay")->click();
    // The wait ends at "finished" and the whole log is compared right after it, so the two stop
    // messages have to follow without delay.
    QTRY_VERIFY_WITH_TIMEOUT(m_log.contains(QStringLiteral("finished")), 15000);
    // "state:Playing" appears once: in automatic mode the show passes from the first media to the
    // second without leaving that state.
    QCOMPARE(m_log, QStringList({"media:1", "state:Playing", "media:2", "finished", "state:Stopped", "stopped:-1"}));
}

void TestVireloMultiMediaSoundV1::manualSlideShow()
{
    VireloMultiMediaV1 *f = facade({VireloMediaMedias(QString(), tone("a.ogg", 0.4), QStringLiteral("A")),
                                    VireloMediaMedias(QString(), tone("b.ogg", 0.4), QStringLiteral("B"))},
                                   -1, VireloMultiMediaSettingsV1::Manual);
    barButton(f, "btnVireloControlAudioPlay")->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_log.contains(QStringLiteral("state:Waiting")), 15000);
    QCOMPARE(m_log, QStringList({"media:1", "state:Playing", "state:Waiting"}));
    // Long enough to show that nothing happens by itself: the log still has its three entries, so
    // the show stays in "Waiting" until the next click.
    QTest::qWait(300);
    QCOMPARE(m_log.size(), 3);
    m_log.clear();
    barButton(f, "btnVireloControlAudioPlay")->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_log.contains(QStringLiteral("finished")), 15000);
    // After a wait the media changes first and the state follows, and "state:Playing" is reported
    // again, unlike in the automatic show.
    QCOMPARE(m_log, QStringList({"media:2", "state:Playing", "finished", "state:Stopped", "stopped:-1"}));
}

void TestVireloMultiMediaSoundV1::spokenTextMovesTheShowOn()
{
    // The first media has a text but no sound, so it is the spoken text that has to end before the
    // show can move on. The characters "<" and "&" would have a meaning in markup.
    VireloMultiMediaV1 *f = facade({VireloMediaMedias(QString(), QString(), QStringLiteral("Le chat < le chien & la souris.")),
                                    VireloMediaMedias(QString(), tone("b.ogg", 0.4), QStringLiteral("B"))},
                                   VireloPicottsV1::fr, VireloMultiMediaSettingsV1::Automatic);
    f->vroMultiMediaPlay();
    QTRY_VERIFY_WITH_TIMEOUT(m_log.contains(QStringLiteral("finished")), 20000);
    // The same log as for two sound files: the end of speech counts like the end of a sound.
    QCOMPARE(m_log, QStringList({"media:1", "state:Playing", "media:2", "finished", "state:Stopped", "stopped:-1"}));
    VireloPicottsV1 *speech = f->findChild<VireloPicottsV1 *>();
    QVERIFY(speech);
    const QList<QTemporaryFile *> files = speech->findChildren<QTemporaryFile *>();
    // One file is left after the show, although the second media has a text too: that one brings
    // its own sound.
    QCOMPARE(files.size(), 1);
    const QString path = files.first()->fileName();
    // soxi -c prints the number of channels, here one, and -D further down prints the length in
    // seconds.
    const TestSupport::Run channels = TestSupport::run(QStringLiteral("soxi"), {QStringLiteral("-c"), path});
    QCOMPARE(channels.exitCode, 0);
    QCOMPARE(channels.out.trimmed(), QByteArray("1"));
    const double seconds = TestSupport::run(QStringLiteral("soxi"), {QStringLiteral("-D"), path}).out.trimmed().toDouble();
    // "<" and "&" are spoken too: far longer than the words alone would take in markup.
    QVERIFY2(seconds > 1.5, QByteArray::number(seconds));
}

void TestVireloMultiMediaSoundV1::instructionBoxRecordsPlaysDeletesAndResets()
{
    QVERIFY(TestSupport::haveTool(QStringLiteral("ogginfo")));
    const QString defaultSound = tone("default.ogg", 0.5);
    const QString sounds = m_dir.filePath(QStringLiteral("module/data/sounds"));
    QVERIFY(QDir().mkpath(sounds));
    VireloMultiMediaV1 *recorder = new VireloMultiMediaV1(VireloMultiMediaV1::Recorder, nullptr);
    m_widgets << recorder;
    QStringList *log = &m_log;
    connect(recorder, &VireloMultiMediaV1::signalVroMultiMediaStateChanged, [log](VireloMultiMediaV1::enumPlayerState s) {
        log->append(QString::fromLatin1(QMetaEnum::fromType<VireloMultiMediaV1::enumPlayerState>().valueToKey(s)));
    });
    VireloInstructionV1 *box = new VireloInstructionV1;
    m_widgets << box;
    box->setObjectName(QStringLiteral("vroInstructionEnregistre"));
    box->setMultiMedia(recorder);
    QVERIFY(box->setInstruction(QStringLiteral("Raconte."), sounds, defaultSound));
    const QString sound = sounds + QStringLiteral("/enregistreConsigneSequence.ogg");
    box->show();
    // The clicks below need a running state machine, and the log must hold its first "Stopped"
    // before it is cleared.
    QTRY_VERIFY(m_log.contains(QStringLiteral("Stopped"))); // the state machine has started
    box->findChild<QAbstractButton *>(QStringLiteral("vroInstructionBtnShowControlAudio"))->click();
    QAbstractButton *record = barButton(recorder, "btnVireloControlAudioRecord");
    QAbstractButton *stop = barButton(recorder, "btnVireloControlAudioStop");
    QAbstractButton *play = barButton(recorder, "btnVireloControlAudioPlay");

    QVERIFY(record->isEnabled());
    m_log.clear();
    record->click();
    // The state changes inside click(), with no turn of the event loop, while the sound itself
    // starts later; hence the wait on the recorder's own duration next.
    QCOMPARE(m_log, QStringList({"Recording"}));
    QVERIFY(recordsASecond(recorder));
    stop->click();
    // The file is complete only some time after the stop, so ogginfo is run again and again until
    // it accepts the file.
    QTRY_VERIFY_WITH_TIMEOUT(TestSupport::run(QStringLiteral("ogginfo"), {sound}).exitCode == 0, 10000);
    QVERIFY(QFileInfo(sound).size() > 0);

    m_log.clear();
    QTRY_VERIFY(play->isEnabled());
    play->click();
    // Cleared before the click, the log can only hold the "Stopped" that ends this playback. Only
    // the first entry is compared afterwards, which leaves open what comes between.
    QTRY_VERIFY_WITH_TIMEOUT(m_log.contains(QStringLiteral("Stopped")), 15000);
    QCOMPARE(m_log.first(), QStringLiteral("Playing"));

    box->findChild<QAbstractButton *>(QStringLiteral("vroInstructionBtnDelete"))->click();
    // Deleting takes effect within the click: the file is gone and Play is off without any wait.
    QVERIFY(!QFile::exists(sound));
    QVERIFY(!play->isEnabled());
    box->findChild<QAbstractButton *>(QStringLiteral("vroInstructionBtnInitialize"))->click();
    QFile copy(sound);
    QFile original(defaultSound);
    // Resetting must put a copy of the default sound in place of the recording, so both files are
    // compared byte for byte.
    QVERIFY(copy.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), original.readAll());
    QVERIFY(play->isEnabled());
}

void TestVireloMultiMediaSoundV1::firstRecordingCanBePlayedBack()
{
    // A media whose sound is still to be recorded: once the recording is in place, Play
    // offers to listen to it.
    QVERIFY(TestSupport::haveTool(QStringLiteral("ogginfo")));
    // The test does not create this folder; recording has to work all the same.
    const QString sound = m_dir.filePath(QStringLiteral("first/data/mic_chat.ogg"));
    QVERIFY(!QFile::exists(sound));
    VireloMultiMediaV1 *recorder = new VireloMultiMediaV1(VireloMultiMediaV1::Recorder, nullptr);
    m_widgets << recorder;
    QStringList *log = &m_log;
    connect(recorder, &VireloMultiMediaV1::signalVroMultiMediaStateChanged, [log](VireloMultiMediaV1::enumPlayerState s) {
        log->append(QString::fromLatin1(QMetaEnum::fromType<VireloMultiMediaV1::enumPlayerState>().valueToKey(s)));
    });
    recorder->vroMultiMediaSetMedia(VireloMediaMedias(QString(), sound, QString()));
    recorder->show();
    QTRY_VERIFY(m_log.contains(QStringLiteral("Stopped"))); // the state machine has started
    QAbstractButton *record = barButton(recorder, "btnVireloControlAudioRecord");
    QAbstractButton *stop = barButton(recorder, "btnVireloControlAudioStop");
    QAbstractButton *play = barButton(recorder, "btnVireloControlAudioPlay");
    QVERIFY(record->isEnabled());
    // There is a path but no file yet, so recording is offered and listening is not.
    QVERIFY(!play->isEnabled());
    record->click();
    QVERIFY(recordsASecond(recorder));
    stop->click();
    QTRY_VERIFY_WITH_TIMEOUT(TestSupport::run(QStringLiteral("ogginfo"), {sound}).exitCode == 0, 10000);
    QTRY_VERIFY(play->isEnabled());
    // The log already holds the "Stopped" of the start; without clearing it the wait below would
    // end at once.
    m_log.clear();
    play->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_log.contains(QStringLiteral("Stopped")), 15000);
    QCOMPARE(m_log.first(), QStringLiteral("Playing"));
}



void TestVireloMultiMediaSoundV1::playersBuiltBeforeTheOutputsTakeThemWhenChosen()
{
    const QList<VireloMediaMedias> medias { VireloMediaMedias(QString(), tone("a.ogg", 0.4), QStringLiteral("A")) };
    // A bar built once the outputs are chosen: the server's head-set is the current output.
    VireloMultiMediaV1 *chosen = facade(medias, -1, VireloMultiMediaSettingsV1::Manual);
    QAbstractButton *chosenToggle = barButton(chosen, "btnVireloControlAudioToggleOutput");
    QVERIFY(chosenToggle->isEnabled());
    QVERIFY(chosenToggle->isChecked());

    // The same bar, and two players, built while fresh settings put the outputs off.
    QSharedPointer<VireloMultiMediaSettingsV1> putOff(new VireloMultiMediaSettingsV1);
    VireloMultiMediaSettingsV1::vroSetShared(putOff);
    // Must come before the bar and the players are built, since they are to find the outputs put
    // off and leave them unchosen.
    putOff->vroPutOffOutputs();
    VireloMultiMediaV1 *waiting = facade(medias, -1, VireloMultiMediaSettingsV1::Manual);
    QAbstractButton *toggle = barButton(waiting, "btnVireloControlAudioToggleOutput");
    VireloAudioPlayerV1 player;
    VireloAudioPlayerV1 given;
    // The device is taken from the process's settings: asking putOff for its loud-speakers would
    // choose its outputs and spoil the check below.
    given.setOutputDevice(m_settings->loudspeakersDevice());
    QVERIFY(!putOff->outputDevicesChosen());
    // Shown as on a machine without head-phones.
    QVERIFY(!toggle->isEnabled());
    QVERIFY(!toggle->isChecked());

    // Playing asks for the output: the outputs are chosen, and all take them.
    barButton(waiting, "btnVireloControlAudioPlay")->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_log.contains(QStringLiteral("finished")), 15000);
    QVERIFY(putOff->outputDevicesChosen());
    QCOMPARE(putOff->currentOutputDevice().deviceName(), QStringLiteral("ci_USB_headset"));
    QVERIFY(toggle->isEnabled());
    QVERIFY(toggle->isChecked());
    // The drawn buttons are compared, so the icon has to follow as well as the enabled and checked
    // flags.
    QCOMPARE(toggle->grab().toImage(), chosenToggle->grab().toImage());
    // This player was never given a device, so it takes the current output of the settings once
    // that is chosen.
    QCOMPARE(player.outputDevice(), putOff->currentOutputDevice());
    // A device given to a player is kept.
    QCOMPARE(given.outputDevice().deviceName(), QStringLiteral("ci_pci_speakers"));
    // Toggling goes on as before: to the loud-speakers and back.
    toggle->click();
    QCOMPARE(putOff->currentOutputDevice().deviceName(), QStringLiteral("ci_pci_speakers"));
    toggle->click();
    QCOMPARE(putOff->currentOutputDevice().deviceName(), QStringLiteral("ci_USB_headset"));
}

VIRELO_TEST_MAIN(TestVireloMultiMediaSoundV1)

#include "tst_virelomultimediasoundv1.moc"
