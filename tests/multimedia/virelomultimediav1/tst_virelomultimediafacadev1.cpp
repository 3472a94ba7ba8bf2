/*
 * Drives a façade through button clicks, direct calls and simulated media ends, and compares the
 * resulting entries of one shared log. The viewer factory hands m_log to each FakeViewer and
 * watch() appends the façade's signals to the same list, so a test can check the order of viewer
 * calls against announcements. Before each test init() resets the shared settings and the speech
 * engine; afterwards cleanup() deletes the widgets. The later tests cover the defaults that
 * façades share through the settings and the picture button that opens a façade.
 */
#include <QAbstractButton>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "fakeviewer.h"
#include "testsupport.h"
#include "virelomultimediav1/vireloaudiolevelwidgetv1.h"
#include "virelomultimediav1/virelocontrolaudiov1.h"
#include "virelomultimediav1/virelomediabuttonv1.h"
#include "virelomultimediav1/virelomultimediasettingsv1.h"
#include "virelomultimediav1/virelomultimediav1.h"
#include "virelomultimediav1/virelopicottsv1.h"
#include "fakespeechengine.h"

namespace {
// Gives the enumerator's name through the meta-object system, so the log reads "state:Playing"
// instead of a number.
QString stateName(VireloMultiMediaV1::enumPlayerState state)
{
    return QString::fromLatin1(QMetaEnum::fromType<VireloMultiMediaV1::enumPlayerState>().valueToKey(state));
}
} // namespace

// The façade's play road, watched through a viewer that logs every call and the façade's
// announcements in one sequence.
class TestVireloMultiMediaFacadeV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void automaticPlaysTheListInOrder();
    void manualWaitsAfterEachMedia();
    void automaticWithSpeechGoesThroughTheList();
    void textWithoutSoundIsSpokenAndMovesOn();
    void failedSpeechMovesTheShowOn();
    void mediaWithoutSoundOrSpeechStaysPlaying();
    void pauseAndResume();
    void stopRequestOnlyStopsPlaying();
    void previousAtTheFirstMediaStaysThere();
    void directRequests();
    void playAfterNextWhilePausedRestartsTheMedia();
    void recordFromStopped();
    void speechDisablesRecord();
    void recorderLevelsReachTheMeter();
    void emptyListStaysStopped();

    void textFlagBecomesTheDefault();
    void speechOfOneFacadeDoesNotLeak();
    void explicitSpeechBecomesTheDefault();
    void currentMediaAndLists();
    void buttonVisibility();
    void toggleOutputWritesTheSettings();
    void stopAndHide();

    void mediaButtonPlacesItselfAndReusesItsFacade();
    void mediaButtonLeavesTheSettingsAlone();

private:
    VireloMultiMediaV1 *makeFacade(const QList<VireloMediaMedias> &medias, int speech = -1, int mode = 0,
                                   VireloMultiMediaV1::enumMediaViewerType type = VireloMultiMediaV1::Diapos);
    void watch(VireloMultiMediaV1 *facade);
    void click(VireloMultiMediaV1 *facade, const char *button);
    QAbstractButton *barButton(VireloMultiMediaV1 *facade, const char *button);
    QList<VireloMediaMedias> sounds(int count);

    // Filled by both the viewer and the signal handlers of watch(); its order is what the tests
    // compare.
    QStringList m_log;
    // The viewer of the façade built last. With two façades in a test, build the one whose viewer
    // is needed last, or use m_viewer before building the next.
    FakeViewer *m_viewer = nullptr;
    QSharedPointer<VireloMultiMediaSettingsV1> m_settings;
    // Renewed for each test, so recorded requests and the failing flag don't carry over.
    QSharedPointer<FakeSpeechEngine> m_speech;
    // Holds the sound files made by sounds(); removed with the test object.
    QTemporaryDir m_dir;
    // Widgets for cleanup() to delete. QPointer turns null when a widget is destroyed earlier, for
    // example with its parent.
    QList<QPointer<QWidget>> m_widgets;
};

void TestVireloMultiMediaFacadeV1::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Lets QSignalSpy store the façade pointer of the media button's signal, which the tests read
    // back with value().
    qRegisterMetaType<VireloMultiMediaV1 *>();
    m_settings = VireloMultiMediaSettingsV1::vroShared();
    QVERIFY(m_settings);
    // The factory runs while a façade is being constructed, so m_viewer is ready as soon as the
    // constructor returns.
    VireloMultiMediaV1::vroMultiMediaSetViewerFactory([this](VireloMultiMediaV1::enumMediaViewerType) {
        m_viewer = new FakeViewer(&m_log);
        return m_viewer;
    });
}

void TestVireloMultiMediaFacadeV1::init()
{
    m_log.clear();
    // Façades can write their speech and text choices into the shared settings, so both go back to
    // their defaults here: no speech (-1) and texts shown.
    m_settings->setTtsLanguage(-1);
    m_settings->setTextVisible(true);
    m_speech.reset(new FakeSpeechEngine);
    VireloSpeechEngineV1::setCurrent(m_speech);
}

void TestVireloMultiMediaFacadeV1::cleanup()
{
    // Deleting a null pointer does nothing, so widgets that are already gone need no check.
    for (QPointer<QWidget> widget : m_widgets)
        delete widget.data();
    m_widgets.clear();
    // Keeps the next test from reading the viewer of an earlier façade.
    m_viewer = nullptr;
    VireloSpeechEngineV1::setCurrent({});
}

QList<VireloMediaMedias> TestVireloMultiMediaFacadeV1::sounds(int count)
{
    QList<VireloMediaMedias> medias;
    for (int i = 0; i < count; ++i) {
        const QString name = QString(QChar('a' + i));
        const QString sound = m_dir.filePath(name + QStringLiteral(".ogg"));
        QFile file(sound);
        file.open(QIODevice::WriteOnly);
        medias << VireloMediaMedias(name + QStringLiteral(".png"), sound, name.toUpper());
    }
    return medias;
}

// Appends each announcement to m_log as "name:value". The numbers don't share one base: "media:"
// counts from 1, while "started:", "paused:" and "stopped:" carry the index from 0. The first
// media therefore logs "media:1" and "started:0".
void TestVireloMultiMediaFacadeV1::watch(VireloMultiMediaV1 *facade)
{
    QStringList *log = &m_log;
    connect(facade, &VireloMultiMediaV1::signalVroMultiMediaStarted, [log](int i) { log->append(QStringLiteral("started:%1").arg(i)); });
    connect(facade, &VireloMultiMediaV1::signalVroMultiMediaCurrentMediaChanged,
            [log](int i) { log->append(QStringLiteral("media:%1").arg(i)); });
    connect(facade, &VireloMultiMediaV1::signalVroMultiMediaCurrentMediaPaused,
            [log](int i) { log->append(QStringLiteral("paused:%1").arg(i)); });
    connect(facade, &VireloMultiMediaV1::signalVroMultiMediaStateChanged,
            [log](VireloMultiMediaV1::enumPlayerState s) { log->append(QStringLiteral("state:") + stateName(s)); });
    connect(facade, &VireloMultiMediaV1::signalVroMultiMediaStopped, [log](int i) { log->append(QStringLiteral("stopped:%1").arg(i)); });
    connect(facade, &VireloMultiMediaV1::signalVroMultiMediaFinished, [log]() { log->append(QStringLiteral("finished")); });
}

// Builds a façade with texts shown, registers it for cleanup() and returns it ready to play. By
// default it has no speech (-1), mode 0 and the Diapos type. The constructor is called directly
// where a test needs the state before the event loop runs.
VireloMultiMediaV1 *TestVireloMultiMediaFacadeV1::makeFacade(const QList<VireloMediaMedias> &medias, int speech, int mode,
                                                       VireloMultiMediaV1::enumMediaViewerType type)
{
    VireloMultiMediaV1 *facade = new VireloMultiMediaV1(medias, type, speech, true, mode, nullptr);
    m_widgets << facade;
    watch(facade);
    // The machine starts at the next turn of the event loop.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // Drops what was logged while starting up, so a test sees only the effects of its own steps.
    m_log.clear();
    return facade;
}

// Looks a button up by object name in the façade's control bar; the result is null if there is
// none of that name.
QAbstractButton *TestVireloMultiMediaFacadeV1::barButton(VireloMultiMediaV1 *facade, const char *button)
{
    return facade->getControlAudio()->findChild<QAbstractButton *>(QString::fromLatin1(button));
}

// Clicks like a user would. click() does nothing on a disabled button, so the state is checked
// first and a failure names the button.
void TestVireloMultiMediaFacadeV1::click(VireloMultiMediaV1 *facade, const char *button)
{
    QAbstractButton *b = barButton(facade, button);
    QVERIFY2(b, button);
    QVERIFY2(b->isEnabled(), button);
    b->click();
}

void TestVireloMultiMediaFacadeV1::automaticPlaysTheListInOrder()
{
    VireloMultiMediaV1 *facade = makeFacade(sounds(3));
    QCOMPARE(facade->vroMultiMediaGetCurrentIndex(), 0);
    click(facade, "btnVireloControlAudioPlay");
    // The viewer calls and the media number come before the start and the new state are announced.
    QCOMPARE(m_log, QStringList({"show:a.png", "play", "media:1", "started:0", "state:Playing"}));
    m_log.clear();
    // Each finish() stands for the end of the current media. Moving on inside the list stays in
    // Playing, so neither "started:" nor "state:" is logged again.
    m_viewer->finish();
    m_viewer->finish();
    QCOMPARE(m_log, QStringList({"show:b.png", "play", "media:2", "show:c.png", "play", "media:3"}));
    m_log.clear();
    m_viewer->finish();
    // After the last media the end is announced before the viewer is stopped. The index given is
    // -1, unlike a requested stop, which gives the current index; then the first media is shown
    // again.
    QCOMPARE(m_log, QStringList({"finished", "stop", "state:Stopped", "stopped:-1", "show:a.png"}));
    QCOMPARE(facade->vroMultiMediaGetState(), VireloMultiMediaV1::Stopped);
    QCOMPARE(facade->vroMultiMediaGetCurrentIndex(), 0);
}

// In manual mode the end of a media leads to Waiting, and Play then goes on to the next media
// instead of repeating the one that ended. The end of the last media finishes the show without
// waiting.
void TestVireloMultiMediaFacadeV1::manualWaitsAfterEachMedia()
{
    VireloMultiMediaV1 *facade = makeFacade(sounds(2), -1, VireloMultiMediaSettingsV1::Manual);
    click(facade, "btnVireloControlAudioPlay");
    m_log.clear();
    m_viewer->finish();
    QCOMPARE(m_log, QStringList({"state:Waiting"}));
    QCOMPARE(facade->vroMultiMediaGetState(), VireloMultiMediaV1::Waiting);
    m_log.clear();
    click(facade, "btnVireloControlAudioPlay");
    QCOMPARE(m_log, QStringList({"show:b.png", "play", "media:2", "started:1", "state:Playing"}));
    m_log.clear();
    m_viewer->finish();
    QCOMPARE(m_log, QStringList({"finished", "stop", "state:Stopped", "stopped:-1", "show:a.png"}));
}

// Same course as without speech: a media that has a sound ends by its sound, even when a language
// is set.
void TestVireloMultiMediaFacadeV1::automaticWithSpeechGoesThroughTheList()
{
    VireloMultiMediaV1 *facade = makeFacade(sounds(3), VireloPicottsV1::fr);
    click(facade, "btnVireloControlAudioPlay");
    m_log.clear();
    m_viewer->finish();
    m_viewer->finish();
    m_viewer->finish();
    QCOMPARE(m_log, QStringList({"show:b.png", "play", "media:2", "show:c.png", "play", "media:3", "finished", "stop",
                                 "state:Stopped", "stopped:-1", "show:a.png"}));
    // Every media had a sound: nothing was spoken.
    QVERIFY(m_speech->requests.isEmpty());
}

void TestVireloMultiMediaFacadeV1::textWithoutSoundIsSpokenAndMovesOn()
{
    // Accents, an ampersand and angle brackets must reach both the speech engine and the viewer
    // unchanged.
    const QString text = QStringLiteral("Léo & Zoé <rient>");
    QList<VireloMediaMedias> medias = {VireloMediaMedias(QString(), QString(), text)};
    medias << sounds(1);
    // German here, so the expected voice "de-DE" can't come from a French default.
    VireloMultiMediaV1 *facade = makeFacade(medias, VireloPicottsV1::de);
    // Set before playing, because the request made by Play carries the speed.
    facade->vroMultiMediaSetPicoSpeed(90);
    facade->vroMultiMediaPlay();
    QCOMPARE(m_speech->requests.size(), 1);
    QCOMPARE(m_speech->requests.at(0).text, text);
    QCOMPARE(m_speech->requests.at(0).voice, QStringLiteral("de-DE"));
    QCOMPARE(m_speech->requests.at(0).speed, 90);
    VireloPicottsV1 *speech = facade->findChild<VireloPicottsV1 *>();
    QVERIFY(speech);
    // The speech's end (played out, or the player's failure without a sound server) is the
    // media's end: the show moves on to the sound of the second media.
    QTRY_VERIFY_WITH_TIMEOUT(m_log.contains(QStringLiteral("media:2")), 10000);
    // Only the first five entries are compared; what follows them depends on how far the show has
    // gone when the wait ends. A media without a picture is logged by its text.
    QCOMPARE(m_log.mid(0, 5), QStringList({"show:" + text, "play", "media:1", "started:0", "state:Playing"}));
}

void TestVireloMultiMediaFacadeV1::failedSpeechMovesTheShowOn()
{
    // Set before Play, so that both texts fail. A failed speech must count as the media's end,
    // otherwise the show would hang on a text that makes no sound.
    m_speech->failing = true;
    QList<VireloMediaMedias> medias = {VireloMediaMedias(QString(), QString(), QStringLiteral("un")),
                                       VireloMediaMedias(QString(), QString(), QStringLiteral("deux"))};
    VireloMultiMediaV1 *facade = makeFacade(medias, VireloPicottsV1::fr);
    facade->vroMultiMediaPlay();
    // The failure isn't handled inside Play: the log stops at the first media until the event loop
    // runs. Clearing it now therefore loses nothing of what follows.
    QCOMPARE(m_log, QStringList({"show:un", "play", "media:1", "started:0", "state:Playing"}));
    m_log.clear();
    QTRY_VERIFY(m_log.contains(QStringLiteral("finished")));
    QCOMPARE(m_log, QStringList({"show:deux", "play", "media:2", "finished", "stop", "state:Stopped", "stopped:-1",
                                 "show:un"}));
    // One request for each text, so a failed one isn't tried again.
    QCOMPARE(m_speech->requests.size(), 2);
}

// With neither a sound nor a speech nothing signals an end, so the media stays until the user
// acts. The short wait lets the event loop run, so that an unwanted automatic end would show.
void TestVireloMultiMediaFacadeV1::mediaWithoutSoundOrSpeechStaysPlaying()
{
    VireloMultiMediaV1 *facade = makeFacade({VireloMediaMedias(QStringLiteral("a.png"), QString(), QStringLiteral("A"))});
    facade->vroMultiMediaPlay();
    QTest::qWait(100);
    QCOMPARE(facade->vroMultiMediaGetState(), VireloMultiMediaV1::Playing);
    QVERIFY(!m_log.contains(QStringLiteral("finished")));
}

void TestVireloMultiMediaFacadeV1::pauseAndResume()
{
    VireloMultiMediaV1 *facade = makeFacade(sounds(2));
    click(facade, "btnVireloControlAudioPlay");
    // Moves on to the second media, so the index checked below is 1 and can't be mistaken for a
    // default 0.
    m_viewer->finish();
    m_log.clear();
    click(facade, "btnVireloControlAudioPause");
    QCOMPARE(m_log, QStringList({"pause", "state:Paused", "paused:1"}));
    m_log.clear();
    click(facade, "btnVireloControlAudioPlay");
    // Resuming neither shows the media again nor announces a new one, but the start and the state
    // are announced.
    QCOMPARE(m_log, QStringList({"resume", "started:1", "state:Playing"}));
}

// A stop request is ignored in Paused and in Waiting, without a log entry or a change of state,
// and takes effect in Playing. Manual mode is used because it is the way to reach Waiting.
void TestVireloMultiMediaFacadeV1::stopRequestOnlyStopsPlaying()
{
    VireloMultiMediaV1 *facade = makeFacade(sounds(2), -1, VireloMultiMediaSettingsV1::Manual);
    facade->vroMultiMediaPlay();
    facade->vroMultiMediaPause();
    m_log.clear();
    facade->vroMultiMediaStop();
    QVERIFY(m_log.isEmpty());
    QCOMPARE(facade->vroMultiMediaGetState(), VireloMultiMediaV1::Paused);
    // Resumes from the pause; the end of the media then leads to Waiting.
    facade->vroMultiMediaPlay();
    m_viewer->finish();
    m_log.clear();
    facade->vroMultiMediaStop();
    QVERIFY(m_log.isEmpty());
    QCOMPARE(facade->vroMultiMediaGetState(), VireloMultiMediaV1::Waiting);
    // Goes on to the second media, hence "stopped:1" below, after which the first media is shown
    // again.
    click(facade, "btnVireloControlAudioPlay");
    m_log.clear();
    facade->vroMultiMediaStop();
    QCOMPARE(m_log, QStringList({"stop", "state:Stopped", "stopped:1", "show:a.png"}));
}

void TestVireloMultiMediaFacadeV1::previousAtTheFirstMediaStaysThere()
{
    VireloMultiMediaV1 *facade = makeFacade(sounds(3));
    facade->vroMultiMediaPlay();
    m_log.clear();
    // There is nothing before index 0, so the first media is started over instead of the index
    // going to -1.
    facade->vroMultiMediaPrevious();
    QCOMPARE(m_log, QStringList({"show:a.png", "play", "media:1"}));
    QCOMPARE(facade->vroMultiMediaGetCurrentIndex(), 0);
    QCOMPARE(facade->vroMultiMediaGetCurrentMedia().vroMediaMediaGetPicture(), QStringLiteral("a.png"));
    QVERIFY(!barButton(facade, "btnVireloControlAudioPrevious")->isEnabled());
    QVERIFY(barButton(facade, "btnVireloControlAudioNext")->isEnabled());
    m_log.clear();
    // Two steps reach index 2, the last of three, where Next is disabled; one step back then gives
    // the second media.
    click(facade, "btnVireloControlAudioNext");
    click(facade, "btnVireloControlAudioNext");
    QVERIFY(!barButton(facade, "btnVireloControlAudioNext")->isEnabled());
    click(facade, "btnVireloControlAudioPrevious");
    QCOMPARE(m_log, QStringList({"show:b.png", "play", "media:2", "show:c.png", "play", "media:3", "show:b.png", "play",
                                 "media:2"}));
}

void TestVireloMultiMediaFacadeV1::directRequests()
{
    VireloMultiMediaV1 *facade = makeFacade(sounds(3));
    // The valid indexes are 0 to 2, so 5 and -1 are ignored and leave the log empty.
    facade->vroMultiMediaPlayMedia(5);
    facade->vroMultiMediaPlayMedia(-1);
    QVERIFY(m_log.isEmpty());
    facade->vroMultiMediaPlayMedia(2);
    // A direct request from Stopped reaches Playing, but logs neither "started:" nor "state:",
    // unlike Play.
    QCOMPARE(m_log, QStringList({"show:c.png", "play", "media:3"}));
    QCOMPARE(facade->vroMultiMediaGetState(), VireloMultiMediaV1::Playing);
}

// Next during a pause changes the current media, so there is nothing left to resume. Play must
// stop the viewer and start the second media from its beginning.
void TestVireloMultiMediaFacadeV1::playAfterNextWhilePausedRestartsTheMedia()
{
    VireloMultiMediaV1 *facade = makeFacade(sounds(3));
    facade->vroMultiMediaPlay();
    facade->vroMultiMediaPause();
    facade->vroMultiMediaNext();
    // Cleared after Next, so only the entries made by Play are compared.
    m_log.clear();
    click(facade, "btnVireloControlAudioPlay");
    QCOMPARE(m_log, QStringList({"stop", "show:b.png", "play", "media:2", "started:1", "state:Playing"}));
}

void TestVireloMultiMediaFacadeV1::recordFromStopped()
{
    VireloMultiMediaV1 *facade = makeFacade(sounds(2), -1, 0, VireloMultiMediaV1::Full);
    // Recording writes to the current media's own sound path, read beforehand to compare it with
    // the viewer's log.
    const QString target = facade->vroMultiMediaGetCurrentMedia().vroMediaMediaGetSound();
    click(facade, "btnVireloControlAudioRecord");
    // The state is announced before the viewer starts to record.
    QCOMPARE(m_log, QStringList({"state:Recording", "record:" + target}));
    QCOMPARE(facade->vroMultiMediaGetState(), VireloMultiMediaV1::Recording);
    m_log.clear();
    click(facade, "btnVireloControlAudioStop");
    // The recording is ended before the general stop; the index is that of the media being
    // recorded.
    QCOMPARE(m_log, QStringList({"endRecord", "stop", "state:Stopped", "stopped:0", "show:a.png"}));
}

// Two façades that differ only in speech: with a language set Record is disabled, without one it
// is enabled.
void TestVireloMultiMediaFacadeV1::speechDisablesRecord()
{
    VireloMultiMediaV1 *facade = makeFacade(sounds(1), VireloPicottsV1::fr, 0, VireloMultiMediaV1::Full);
    QVERIFY(!barButton(facade, "btnVireloControlAudioRecord")->isEnabled());
    VireloMultiMediaV1 *silent = makeFacade(sounds(1), -1, 0, VireloMultiMediaV1::Full);
    QVERIFY(barButton(silent, "btnVireloControlAudioRecord")->isEnabled());
}

void TestVireloMultiMediaFacadeV1::recorderLevelsReachTheMeter()
{
    VireloMultiMediaV1 *facade = makeFacade(sounds(1), -1, 0, VireloMultiMediaV1::Recorder);
    click(facade, "btnVireloControlAudioRecord");
    // Sent by the recorder's own viewer, since no other façade has been built yet.
    emit m_viewer->signalVroMediaViewerLevel(0.5);
    QCOMPARE(facade->getControlAudio()->getLevelMeter()->level(), 0.5);
    // Building this façade replaces m_viewer, so the second level comes from its viewer. Its meter
    // must stay at 0 even while it plays.
    VireloMultiMediaV1 *slides = makeFacade(sounds(1));
    slides->vroMultiMediaPlay();
    emit m_viewer->signalVroMediaViewerLevel(0.5);
    QCOMPARE(slides->getControlAudio()->getLevelMeter()->level(), 0.0);
}

void TestVireloMultiMediaFacadeV1::emptyListStaysStopped()
{
    VireloMultiMediaV1 *facade = makeFacade({});
    QVERIFY(!barButton(facade, "btnVireloControlAudioPlay")->isEnabled());
    // Called directly, because the disabled button can't be clicked. With no media the request is
    // still answered with "started:0", but the state announced is Stopped and the viewer gets no
    // call.
    facade->vroMultiMediaPlay();
    QCOMPARE(m_log, QStringList({"started:0", "state:Stopped"}));
    QVERIFY(facade->vroMultiMediaGetCurrentMedia().vroMediaMediaIsEmpty());
}

// The text flag given to the long constructor is written to the shared settings, and the short
// constructor reads it from there. The event loop isn't run, so both effects come from
// construction itself.
void TestVireloMultiMediaFacadeV1::textFlagBecomesTheDefault()
{
    VireloMultiMediaV1 *hidden = new VireloMultiMediaV1(sounds(1), VireloMultiMediaV1::Diapos, -1, false, 0, nullptr);
    m_widgets << hidden;
    QCOMPARE(m_settings->isTextVisible(), false);
    QCOMPARE(m_viewer->textVisible, false);
    m_widgets << new VireloMultiMediaV1(VireloMultiMediaV1::Sound, nullptr);
    // This is the second façade's viewer, which received the hidden texts without being told so
    // itself.
    QCOMPARE(m_viewer->textVisible, false);
}

void TestVireloMultiMediaFacadeV1::speechOfOneFacadeDoesNotLeak()
{
    // A façade given French (a media button's, an associate exercise's) speaks French...
    VireloMultiMediaV1 *facade = makeFacade({VireloMediaMedias(QString(), QString(), QStringLiteral("Bonjour"))},
                                            VireloPicottsV1::fr);
    // The speech object isn't created with the façade here, but when a text first has to be
    // spoken.
    QVERIFY(!facade->findChild<VireloPicottsV1 *>());
    QCOMPARE(m_settings->ttsLanguage(), -1);
    facade->vroMultiMediaPlay();
    QCOMPARE(m_speech->requests.size(), 1);
    QCOMPARE(m_speech->requests.at(0).voice, QStringLiteral("fr-FR"));
    // ...and the listen exercise built after it still starts silent.
    QCOMPARE(m_settings->ttsLanguage(), -1);
    // The short constructor takes its language from the settings, so a French façade that had
    // written there would show up here.
    VireloMultiMediaV1 *next = new VireloMultiMediaV1(VireloMultiMediaV1::Diapos, nullptr);
    m_widgets << next;
    QCOMPARE(next->vroMultiMediaGetTTS(), -1);
    QVERIFY(!next->findChild<VireloPicottsV1 *>());
}

// Unlike a language given to the constructor, one set by a call is written to the settings and
// taken over by façades built later.
void TestVireloMultiMediaFacadeV1::explicitSpeechBecomesTheDefault()
{
    VireloMultiMediaV1 *facade = makeFacade(sounds(1));
    facade->slotVroMultimediaSetTTSfromIso6391(QStringLiteral("it"));
    QCOMPARE(facade->vroMultiMediaGetTTS(), int(VireloPicottsV1::it));
    QCOMPARE(m_settings->ttsLanguage(), int(VireloPicottsV1::it));
    VireloMultiMediaV1 *next = new VireloMultiMediaV1(VireloMultiMediaV1::Diapos, nullptr);
    m_widgets << next;
    QCOMPARE(next->vroMultiMediaGetTTS(), int(VireloPicottsV1::it));
    // A language taken from the settings creates the speech object during construction, without a
    // Play.
    QVERIFY(next->findChild<VireloPicottsV1 *>());
    next->vroMultiMediaSetTTS(-1);
    QCOMPARE(m_settings->ttsLanguage(), -1);
    // The speech object may go away only once the event loop runs, so the check is repeated until
    // it has.
    QTRY_VERIFY(!next->findChild<VireloPicottsV1 *>());
}

void TestVireloMultiMediaFacadeV1::currentMediaAndLists()
{
    QList<VireloMediaMedias> medias = sounds(2);
    // Built without makeFacade(), which would run the event loop and start the machine.
    VireloMultiMediaV1 *facade = new VireloMultiMediaV1(medias, VireloMultiMediaV1::Diapos, -1, true, 0, nullptr);
    m_widgets << facade;
    // Before the machine starts the first media is the current one.
    QCOMPARE(facade->vroMultiMediaGetCurrentIndex(), -1);
    QCOMPARE(facade->vroMultiMediaGetCurrentMedia(), medias.first());
    // Setting one media replaces the list and makes index 0 current at once, even before the
    // machine starts. An empty media disables Play, and a filled list enables it again.
    facade->vroMultiMediaSetMedia(VireloMediaMedias());
    QCOMPARE(facade->vroMultiMediaGetCurrentIndex(), 0);
    QVERIFY(facade->vroMultiMediaGetCurrentMedia().vroMediaMediaIsEmpty());
    QCoreApplication::processEvents();
    QVERIFY(!barButton(facade, "btnVireloControlAudioPlay")->isEnabled());
    facade->vroMultiMediaSetMediaList(medias);
    QCOMPARE(facade->vroMultiMediaGetCurrentMedia(), medias.first());
    QVERIFY(barButton(facade, "btnVireloControlAudioPlay")->isEnabled());
}

void TestVireloMultiMediaFacadeV1::buttonVisibility()
{
    VireloMultiMediaV1 *facade = makeFacade(sounds(2));
    facade->show();
    // The flags are combined, so one call hides two buttons; Play and Stop must stay as they were.
    facade->vroMultiMediaSetButtonVisible(VireloMultiMediaV1::BtnPrevious | VireloMultiMediaV1::BtnNext, false);
    QVERIFY(barButton(facade, "btnVireloControlAudioPrevious")->isHidden());
    QVERIFY(barButton(facade, "btnVireloControlAudioNext")->isHidden());
    // isHidden() tells whether the button itself was hidden, whatever the visibility of the
    // widgets around it.
    QVERIFY(!barButton(facade, "btnVireloControlAudioPlay")->isHidden());
    QVERIFY(!barButton(facade, "btnVireloControlAudioStop")->isHidden());
}

void TestVireloMultiMediaFacadeV1::toggleOutputWritesTheSettings()
{
    VireloMultiMediaV1 *facade = makeFacade(sounds(1));
    // The output device is shared by all façades, so it is put back at the end.
    const QAudioDeviceInfo before = m_settings->currentOutputDevice();
    // True selects the headphones and false the loudspeakers. The choice must reach both the
    // settings and the viewer.
    facade->slotVroPlayerToggleOutput(true);
    QCOMPARE(m_settings->currentOutputDevice(), m_settings->headphonesDevice());
    QCOMPARE(m_viewer->outputDevice, m_settings->headphonesDevice());
    facade->slotVroPlayerToggleOutput(false);
    QCOMPARE(m_settings->currentOutputDevice(), m_settings->loudspeakersDevice());
    QCOMPARE(m_viewer->outputDevice, m_settings->loudspeakersDevice());
    m_settings->setCurrentOutputDevice(before);
}

void TestVireloMultiMediaFacadeV1::stopAndHide()
{
    VireloMultiMediaV1 *facade = makeFacade(sounds(2));
    facade->show();
    QSignalSpy hidden(facade, &VireloMultiMediaV1::signalVroMultiMediaStoppedAndHidden);
    facade->vroMultiMediaPlay();
    m_log.clear();
    click(facade, "btnVireloControlAudioHide");
    QCOMPARE(hidden.count(), 1);
    QVERIFY(facade->isHidden());
    // Hiding while playing also stops the show, with the same entries as a requested stop at index
    // 0.
    QCOMPARE(m_log, QStringList({"stop", "state:Stopped", "stopped:0", "show:a.png"}));
}

void TestVireloMultiMediaFacadeV1::mediaButtonPlacesItselfAndReusesItsFacade()
{
    QWidget *picture = new QWidget;
    m_widgets << picture;
    picture->resize(300, 200);
    m_settings->setTextVisible(true);
    VireloMediaButtonV1 *button = new VireloMediaButtonV1(picture, picture, sounds(2), VireloPicottsV1::fr, false);
    // The button sits in the lower right corner: 300 - 20 = 280 and 200 - 20 = 180.
    QCOMPARE(button->pos(), QPoint(280, 180));
    QCOMPARE(button->size(), QSize(20, 20));
    button->setTaille(40, 40);
    QCOMPARE(button->size(), QSize(40, 40));
    // A new size leaves the position alone; the corner isn't computed again for 40 by 40.
    QCOMPARE(button->pos(), QPoint(280, 180));

    QSignalSpy created(button, &VireloMediaButtonV1::signalVroButtonMultiMediaWidgetCreated);
    // Each click emits the signal, but only the first one builds a façade. The first and third
    // signals must carry the same pointer, and the picture must hold a single façade.
    button->click();
    button->click();
    button->click();
    QCOMPARE(created.count(), 3);
    VireloMultiMediaV1 *facade = created.at(0).at(0).value<VireloMultiMediaV1 *>();
    QVERIFY(facade);
    QCOMPARE(created.at(2).at(0).value<VireloMultiMediaV1 *>(), facade);
    QCOMPARE(picture->findChildren<VireloMultiMediaV1 *>().size(), 1);
    QCOMPARE(facade->parentWidget(), picture);
    QCOMPARE(facade->pos(), QPoint(0, 0));
    QCOMPARE(facade->vroMultiMediaGetPlayMode(), int(VireloMultiMediaSettingsV1::Automatic));
    QCOMPARE(facade->vroMultiMediaGetTTS(), int(VireloPicottsV1::fr));
    QVERIFY(barButton(facade, "btnVireloControlAudioPrevious")->isHidden());
    QVERIFY(barButton(facade, "btnVireloControlAudioNext")->isHidden());
    QVERIFY(barButton(facade, "btnVireloControlAudioMagnifyingGlass")->isHidden());
    // The settings have texts shown, so the hidden text comes from the button and applies to its
    // own façade.
    QVERIFY(!m_viewer->textVisible);

    // A façade destroyed elsewhere is built anew at the next click.
    delete facade;
    button->click();
    QCOMPARE(created.count(), 4);
    // Only tested for being set: a new façade may get the address of the deleted one, so comparing
    // the pointers would prove nothing.
    QVERIFY(created.at(3).at(0).value<VireloMultiMediaV1 *>());
}

void TestVireloMultiMediaFacadeV1::mediaButtonLeavesTheSettingsAlone()
{
    QWidget *picture = new QWidget;
    m_widgets << picture;
    picture->resize(100, 100);
    VireloMediaButtonV1 *button = new VireloMediaButtonV1(
        picture, picture, {VireloMediaMedias(QString(), QString(), QStringLiteral("Le chat"))}, VireloPicottsV1::fr, false);
    QSignalSpy created(button, &VireloMediaButtonV1::signalVroButtonMultiMediaWidgetCreated);
    button->click();
    VireloMultiMediaV1 *facade = created.at(0).at(0).value<VireloMultiMediaV1 *>();
    QVERIFY(facade);
    // Lets the façade's machine start before Play is requested.
    QCoreApplication::processEvents();
    facade->vroMultiMediaPlay();
    // The text was spoken, so the French of this façade was really in use when the settings are
    // checked.
    QCOMPARE(m_speech->requests.size(), 1);
    // The listen exercise that follows keeps the shared defaults: texts shown, no speech.
    QCOMPARE(m_settings->isTextVisible(), true);
    QCOMPARE(m_settings->ttsLanguage(), -1);
    VireloMultiMediaV1 *listen = new VireloMultiMediaV1(VireloMultiMediaV1::Diapos, nullptr);
    m_widgets << listen;
    // m_viewer is now the viewer of the façade just built, not the media button's.
    QVERIFY(m_viewer->textVisible);
    QCOMPARE(listen->vroMultiMediaGetTTS(), -1);
}

VIRELO_TEST_MAIN(TestVireloMultiMediaFacadeV1)

#include "tst_virelomultimediafacadev1.moc"
