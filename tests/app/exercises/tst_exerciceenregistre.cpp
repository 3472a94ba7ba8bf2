/*
 * Drives the launched exercise through its own buttons and state machine while a fake viewer
 * stands in for the recorder. init() makes a fresh copy of the package, launch() opens it, and the
 * helpers look up buttons, player and message boxes anew at each call. Since the fake viewer
 * leaves no sound file, a test that needs one writes it into the unpacked module folder with
 * writeRecording(). Saving is then judged from outside, by listing or reading the package with
 * Python or by opening it again.
 */
#include "exercisetestsupport.h"
#include "testsupport.h"

#include "../../multimedia/virelomultimediav1/fakeviewer.h"

#include "dunmarshlauncher.h"
#include "exerciceenregistre.h"
#include "virelofilev1/virelofilev1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomultimediav1/vireloaudiolevelwidgetv1.h"
#include "virelomultimediav1/virelocontrolaudiov1.h"
#include "virelomultimediav1/virelomultimediav1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

#include <QAbstractButton>
#include <QAbstractState>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QStateMachine>
#include <QTemporaryDir>

// "Enregistre-toi" on the direct road, the recorder replaced by one that records nothing (the
// test puts the recordings in place itself): which file each picture records into, how the
// remote control follows the player, the summaries' questions, and that the pupil's
// recordings are never let go without asking.
class TestExerciceEnregistre : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void recordingFileOfAPicture_data();
    void recordingFileOfAPicture();
    void eachPictureRecordsIntoItsOwnFile();
    void chaptersAskToListenAndNonGoesOn();
    void levelMeterShowsOnlyWhileRecording();
    void sortieBeforeASummaryOnlyShowsTheQuitPopup();
    void sortieAfterTheSummaryAsksAndOuiSavesTheModuleBack();
    void nonToTheSaveQuestionKeepsTheExerciseAndTheNextSortieOnlyQuits();
    void fermerWithUnsavedRecordingsAsksFirst_data();
    void fermerWithUnsavedRecordingsAsksFirst();
    void refusedSaveIsReportedAndKeepsTheRecordings();
    void shippedModuleIsNeverReplaced();
    void unreadableModuleEndsWithTheFailureBox();

private:
    bool launch(const QString &package = QString());
    QAbstractButton *button(const char *name) const;
    QAbstractButton *barButton(const char *name) const;
    VireloMultiMediaV1 *player() const;
    bool inState(const char *name) const;
    // The question of that picture is up (chapter from 0, picture from 1).
    bool onPicture(int exercise, int picture) const;
    // Records the current picture (the fake recorder) and stops, as the pupil does.
    bool recordAndStop();
    // From the presentation to the story's summary, recording every picture.
    bool recordTheWholeStory();
    // The visible framework box of the view holding that text.
    VireloMessageBoxV1 *boxWith(const QString &text) const;
    QStringList packageEntries() const;
    void writeRecording(int exercise, int step, const QByteArray &bytes);

    QTemporaryDir m_dir;
    QString m_package;
    // Written by the FakeViewer through the pointer it gets in initTestCase(); init() empties it,
    // so its entries belong to the running test.
    QStringList m_log;
    // A QPointer turns null when its object is deleted, and the tests rely on that:
    // m_view.isNull() is how they see that the program's window has gone.
    QPointer<QWidget> m_view;
    // Filled by the launcher and still held after the view is deleted, so a test can go on asking
    // it for the unpacked folder.
    QSharedPointer<VireloFileV1> m_module;
    QPointer<ExerciceEnregistre> m_exercise;
};

void TestExerciceEnregistre::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The factory is static, so one call serves the players of all the tests. Only the Full type
    // gets a fake viewer, which writes what it is asked to do into m_log; other types get nullptr.
    VireloMultiMediaV1::vroMultiMediaSetViewerFactory([this](VireloMultiMediaV1::enumMediaViewerType type) {
        return type == VireloMultiMediaV1::Full ? new FakeViewer(&m_log) : nullptr;
    });
}

void TestExerciceEnregistre::cleanupTestCase()
{
    // The lambda set in initTestCase() captured this, so it must not stay in place once the test
    // object is gone.
    VireloMultiMediaV1::vroMultiMediaSetViewerFactory(nullptr);
}

// Runs before every test function and every data row. The folder is named after the function, so a
// test that spoils its package, such as the one that puts a folder in its place, does not disturb
// another.
void TestExerciceEnregistre::init()
{
    m_log.clear();
    m_package = m_dir.filePath(QStringLiteral("%1/le-petit-chat.vro").arg(QTest::currentTestFunction()));
    QDir().mkpath(QFileInfo(m_package).absolutePath());
    // QFile::copy() does not overwrite, and the rows of one test share a folder, so the copy left
    // by the previous row must go first.
    QFile::remove(m_package);
    QVERIFY(QFile::copy(TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")), m_package));
}

void TestExerciceEnregistre::cleanup()
{
    TestSupport::closeLaunchedView(m_view, m_module);
}

// An empty argument means the copy made by init(). The result tells whether the view and the
// exercise exist, not whether the module could be opened: for no-such.vro it is still expected to
// be true.
bool TestExerciceEnregistre::launch(const QString &package)
{
    m_view = DunmarshLauncher::launch({ QStringLiteral("prog"), QStringLiteral("--exercice=ExerciceEnregistre"),
                                        QStringLiteral("--module=") + (package.isEmpty() ? m_package : package) },
                                      m_module);
    m_exercise = m_view ? m_view->findChild<ExerciceEnregistre *>() : nullptr;
    return m_view && m_exercise;
}

QAbstractButton *TestExerciceEnregistre::button(const char *name) const
{
    return m_view ? m_view->findChild<QAbstractButton *>(QLatin1String(name)) : nullptr;
}

VireloMultiMediaV1 *TestExerciceEnregistre::player() const
{
    return m_view ? m_view->findChild<VireloMultiMediaV1 *>() : nullptr;
}

QAbstractButton *TestExerciceEnregistre::barButton(const char *name) const
{
    VireloMultiMediaV1 *p = player();
    return p ? p->getControlAudio()->findChild<QAbstractButton *>(QLatin1String(name)) : nullptr;
}

bool TestExerciceEnregistre::inState(const char *name) const
{
    return m_exercise && TestSupport::inState(m_exercise->getVroMachine(), name);
}

// The state has the same name for each picture, so it cannot tell by itself that the next picture
// has come. The path of the current sound decides: onPicture(1, 3) wants it to end in
// /data/sound_1_3.ogg.
bool TestExerciceEnregistre::onPicture(int exercise, int picture) const
{
    return inState("Question") && player()->vroMultiMediaGetCurrentMedia().vroMediaMediaGetSound().endsWith(
                   QStringLiteral("/data/sound_%1_%2.ogg").arg(exercise).arg(picture));
}

// Gives false at the first step that fails or takes more than five seconds, so callers wrap it in
// QVERIFY. The record button is waited for because click() does nothing on a disabled button.
bool TestExerciceEnregistre::recordAndStop()
{
    QAbstractButton *record = barButton("btnVireloControlAudioRecord");
    QAbstractButton *stop = barButton("btnVireloControlAudioStop");
    QAbstractButton *next = button("btnVerifier");
    if (!record || !stop || !next)
        return false;
    if (!QTest::qWaitFor([record]() { return record->isEnabled(); }, 5000))
        return false;
    record->click();
    // Two things must hold here: the player has reached Recording, and btnVerifier is locked, so
    // that the pupil cannot move on in the middle of a recording. The last wait below checks that
    // the stop unlocks it.
    if (!QTest::qWaitFor([this]() { return player()->vroMultiMediaGetState() == VireloMultiMediaV1::Recording; }, 5000)
        || next->isEnabled())
        return false;
    stop->click();
    return QTest::qWaitFor([next]() { return next->isEnabled(); }, 5000);
}

// Needs a freshly launched exercise on a module of one chapter with six pictures. The click on
// btnVerifier leads from picture 1 to picture 2 and so on, and after the sixth to bilanSequence.
// Only the clicks are made: no sound file exists afterwards unless the test writes one.
bool TestExerciceEnregistre::recordTheWholeStory()
{
    QAbstractButton *suivant = button("btnSuivant");
    if (!suivant || !QTest::qWaitFor([this]() { return inState("presentationSequence"); }, 5000))
        return false;
    suivant->click();
    for (int picture = 1; picture <= 6; ++picture) {
        if (!QTest::qWaitFor([this, picture]() { return onPicture(0, picture); }, 5000))
            return false;
        if (!recordAndStop())
            return false;
        button("btnVerifier")->click();
    }
    return QTest::qWaitFor([this]() { return inState("bilanSequence"); }, 5000);
}

static QStringList texts(QWidget *widget)
{
    QStringList found;
    for (QLabel *label : widget->findChildren<QLabel *>())
        found << label->text();
    return found;
}

// Compares the whole text of a label, line breaks included, not a part of it. Boxes are gathered
// from visibleMessageBoxes() and from the children of top-level widgets, because a box laid over
// the view is a child widget; one gathered twice does no harm, as the first match is returned.
// Hidden boxes do not count, so nullptr can also mean that a box exists but is not shown.
VireloMessageBoxV1 *TestExerciceEnregistre::boxWith(const QString &text) const
{
    QList<VireloMessageBoxV1 *> boxes = TestSupport::visibleMessageBoxes();
    for (QWidget *top : QApplication::topLevelWidgets())
        boxes << top->findChildren<VireloMessageBoxV1 *>();
    for (VireloMessageBoxV1 *box : boxes)
        if (box->isVisible() && texts(box).contains(text))
            return box;
    return nullptr;
}

QStringList TestExerciceEnregistre::packageEntries() const
{
    const TestSupport::Run run = TestSupport::python(
            QStringLiteral("import sys, zipfile\nprint('\\n'.join(zipfile.ZipFile(sys.argv[1]).namelist()))"),
            { m_package });
    // print() ends its output with a line break; SkipEmptyParts drops the empty last entry this
    // would give.
    return QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestExerciceEnregistre::writeRecording(int exercise, int step, const QByteArray &bytes)
{
    // The path comes from the exercise's own function, so the file lands where the current
    // picture's sound is expected. WriteOnly empties a file that is already there, and the QFile
    // closes it on leaving the function, so the bytes are on disk for the save that follows.
    QFile file(ExerciceEnregistre::cheminEnregistrement(m_module->vroFileGetDirectory().absolutePath(), exercise, step));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void TestExerciceEnregistre::recordingFileOfAPicture_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("file");
    QTest::newRow("first picture of the first chapter") << 0 << 1 << "/m/data/sound_0_1.ogg";
    QTest::newRow("third picture of the second chapter") << 1 << 3 << "/m/data/sound_1_3.ogg";
    // The picture number is not padded: chapter 0 with picture 12 gives sound_0_12.ogg.
    QTest::newRow("twelfth picture") << 0 << 12 << "/m/data/sound_0_12.ogg";
}

void TestExerciceEnregistre::recordingFileOfAPicture()
{
    QFETCH(int, exercise);
    QFETCH(int, step);
    QFETCH(QString, file);
    QCOMPARE(ExerciceEnregistre::cheminEnregistrement(QStringLiteral("/m"), exercise, step), file);
}

void TestExerciceEnregistre::eachPictureRecordsIntoItsOwnFile()
{
    QVERIFY(launch());
    const QString data = m_module->vroFileGetDirectory().absolutePath() + QStringLiteral("/data/");
    QAbstractButton *next = button("btnVerifier");
    QTRY_VERIFY(inState("presentationSequence"));
    QCOMPARE(next->text(), QStringLiteral("Image suivante"));
    button("btnSuivant")->click();

    const QStringList pictures { "01-reveil.png", "02-lait.png", "03-balle.png", "04-oiseau.png", "05-jardin.png", "06-panier.png" };
    // i counts from 0 and pictures from 1, so i = 0 expects 01-reveil.png with sound_0_1.ogg. At i
    // = 5, the last picture, btnVerifier reads "Écoute" because no picture follows.
    for (int i = 0; i < pictures.size(); ++i) {
        QTRY_VERIFY(onPicture(0, i + 1));
        QVERIFY(player()->isVisible());
        const VireloMediaMedias media = player()->vroMultiMediaGetCurrentMedia();
        QCOMPARE(media.vroMediaMediaGetPicture(), data + pictures.at(i));
        QCOMPARE(media.vroMediaMediaGetSound(), data + QStringLiteral("sound_0_%1.ogg").arg(i + 1));
        // The module asks for the texts under the pictures.
        QVERIFY(!media.vroMediaMediaGetText().isEmpty());
        QCOMPARE(next->text(), i < 5 ? QStringLiteral("Image Suivante") : QStringLiteral("Écoute"));
        // Nothing is recorded for this picture yet, so the way on must be locked, even though the
        // picture before it was recorded; recordAndStop() then waits for it to open.
        QVERIFY(!next->isEnabled());
        QVERIFY(!button("btnCorriger")->isEnabled());
        QVERIFY(recordAndStop());
        // The log holds the entries of all the pictures so far; the last one about recording must
        // name this picture's file, which shows that the recorder was given the right target.
        QCOMPARE(m_log.filter(QStringLiteral("record:")).last(), QStringLiteral("record:") + media.vroMediaMediaGetSound());
        next->click();
    }
    // One chapter: straight to the story's summary, whose question is the only way on.
    QTRY_VERIFY(inState("bilanSequence"));
    VireloMessageBoxV1 *question = boxWith(QStringLiteral("Voulez-vous écouter toute l'histoire ?"));
    QVERIFY(question);
    for (const char *name : { "btnSuivant", "btnVerifier", "btnRefaire" })
        QVERIFY2(!button(name)->isEnabled(), name);
    QVERIFY(!player()->isVisible());
    // The checks below do not wait: the player must be back, with its first sound loaded, by the
    // time click() returns.
    question->findChild<QAbstractButton *>(QStringLiteral("btnOui"))->click();
    // The story in his own voice: played back, nothing to record.
    QVERIFY(player()->isVisible());
    QVERIFY(barButton("btnVireloControlAudioRecord")->isHidden());
    QVERIFY(!barButton("btnVireloControlAudioNext")->isHidden());
    QCOMPARE(player()->vroMultiMediaGetPlayMode(), 0);
    QCOMPARE(player()->vroMultiMediaGetCurrentMedia().vroMediaMediaGetSound(), data + QStringLiteral("sound_0_1.ogg"));
}

// Idle, the level meter would be a black block beside the record button: it shows while
// the pupil's voice is recorded, and only then.
void TestExerciceEnregistre::levelMeterShowsOnlyWhileRecording()
{
    QVERIFY(launch());
    QTRY_VERIFY(inState("presentationSequence"));
    button("btnSuivant")->click();
    QTRY_VERIFY(onPicture(0, 1));
    QWidget *meter = player()->getControlAudio()->getLevelMeter();
    QAbstractButton *record = barButton("btnVireloControlAudioRecord");
    QTRY_VERIFY(record->isEnabled());
    QVERIFY(!meter->isVisible());
    record->click();
    // Recording may begin a while after the click, so the state is waited for; the meter must be
    // up as soon as the player reports it.
    QTRY_COMPARE(player()->vroMultiMediaGetState(), VireloMultiMediaV1::Recording);
    QVERIFY(meter->isVisible());
    barButton("btnVireloControlAudioStop")->click();
    QTRY_COMPARE(player()->vroMultiMediaGetState(), VireloMultiMediaV1::Stopped);
    QVERIFY(!meter->isVisible());
}

void TestExerciceEnregistre::chaptersAskToListenAndNonGoesOn()
{
    // The shipped module told as two chapters of three pictures.
    QVERIFY(launch());
    // launch() serves here only to get the module unpacked. Its view goes, pending deletions
    // included, before the configuration is rewritten, so that no exercise is running on the
    // folder meanwhile.
    delete m_view.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString dir = m_module->vroFileGetDirectory().absolutePath();
    {
        // The inner scope matters: QSettings writes its changes out when it is destroyed, so the
        // file is complete before the new exercise is built.
        QSettings conf(dir + QStringLiteral("/conf/modules.conf"), QSettings::IniFormat);
        conf.setIniCodec("UTF-8");
        // The whole group is cleared first, so that no entry of the single six-picture chapter
        // stays behind among the new ones.
        conf.remove(QStringLiteral("sequence"));
        conf.beginGroup(QStringLiteral("sequence"));
        conf.beginWriteArray(QStringLiteral("exercice"));
        for (int e = 0; e < 2; ++e) {
            conf.setArrayIndex(e);
            conf.setValue(QStringLiteral("titre"), QStringLiteral("Chapitre %1").arg(e + 1));
            conf.beginWriteArray(QStringLiteral("etape"));
            for (int s = 0; s < 3; ++s) {
                conf.setArrayIndex(s);
                conf.setValue(QStringLiteral("image"), QStringLiteral("0%1-reveil.png").arg(e * 3 + s + 1));
                // The numbering runs on through both chapters: e = 1 and s = 0 give 1 * 3 + 0 + 1
                // = 4, the first text of the second chapter.
                conf.setValue(QStringLiteral("texte"), QStringLiteral("Texte %1").arg(e * 3 + s + 1));
            }
            conf.endArray();
        }
        conf.endArray();
        conf.endGroup();
    }
    // A plain widget takes the place of the launcher's view, because launching again would start
    // from the package and not from the folder just changed. m_view is pointed at it so that
    // button(), player() and the helpers built on them work as usual.
    QWidget host;
    host.resize(800, 600);
    host.show();
    m_exercise = new ExerciceEnregistre(&host, dir, m_module);
    m_view = &host;
    QTRY_VERIFY(inState("presentationSequence"));
    button("btnSuivant")->click();
    for (int chapter = 0; chapter < 2; ++chapter) {
        for (int picture = 1; picture <= 3; ++picture) {
            QTRY_VERIFY(onPicture(chapter, picture));
            // Picture numbers start again with each chapter: the first picture of the second
            // chapter records into sound_1_1.ogg.
            QCOMPARE(player()->vroMultiMediaGetCurrentMedia().vroMediaMediaGetSound(),
                     ExerciceEnregistre::cheminEnregistrement(dir, chapter, picture));
            QVERIFY(recordAndStop());
            button("btnVerifier")->click();
        }
        // After each chapter; "Non" goes on as Suivant would.
        QTRY_VERIFY(inState("bilanExercice"));
        VireloMessageBoxV1 *question = boxWith(QStringLiteral("Voulez-vous écouter ce chapitre ?"));
        QVERIFY(question);
        QVERIFY(!button("btnRefaire")->isEnabled());
        // The first "Non" must lead to picture 1 of the second chapter, which the next turn of the
        // loop waits for; the second one leads to bilanSequence.
        question->findChild<QAbstractButton *>(QStringLiteral("btnNon"))->click();
    }
    QTRY_VERIFY(inState("bilanSequence"));
    // Reached from the last chapter's "Non": the story's question stays up.
    QTRY_VERIFY(boxWith(QStringLiteral("Voulez-vous écouter toute l'histoire ?")));
    // Looks a second time once the pending events have run: what is left over from closing the
    // chapter's box must not take the story's question down with it.
    TestSupport::runPendingEvents();
    QVERIFY(boxWith(QStringLiteral("Voulez-vous écouter toute l'histoire ?")));
    // host lives on the stack. The exercise is deleted while host still exists, and m_view is
    // cleared so that cleanup() is not handed a widget it must not delete.
    delete m_exercise.data();
    m_view.clear();
}

void TestExerciceEnregistre::sortieBeforeASummaryOnlyShowsTheQuitPopup()
{
    QVERIFY(launch());
    QTRY_VERIFY(inState("presentationSequence"));
    button("btnSuivant")->click();
    QTRY_VERIFY(inState("Question"));
    button("btnQuitter")->click();
    QVERIFY(m_view->findChild<QFrame *>(QStringLiteral("framePopupQuitter"))->isVisible());
    QVERIFY(!boxWith(QStringLiteral("Fermeture du programme.\nVoulez-vous sauvegarder?")));
    // Nothing recorded: Fermer ends the exercise at once.
    button("btnQuitterRetourMenuPrincipal")->click();
    QTRY_VERIFY(m_view.isNull());
}

void TestExerciceEnregistre::sortieAfterTheSummaryAsksAndOuiSavesTheModuleBack()
{
    QVERIFY(launch());
    QVERIFY(recordTheWholeStory());
    // Pictures 1 and 6 get a file by hand, 2 to 5 stay without one although they went through the
    // recording clicks. The check further down that data/sound_0_2.ogg is absent rests on this.
    writeRecording(0, 1, "first picture told");
    writeRecording(0, 6, "last picture told");
    button("btnQuitter")->click();

    // Every file of the module is listed for the save, the instruction sounds included.
    const QString dir = m_module->vroFileGetDirectory().absolutePath();
    // The list must be ready after the click on btnQuitter, before the question is answered. Its
    // paths are absolute, and baseDirectory is the part in front of the entry names: dir followed
    // by /data/sound_0_1.ogg is found in the package as data/sound_0_1.ogg.
    for (const QString &file : { "/data/sound_0_1.ogg", "/data/06-panier.png", "/data/sounds/defaultInstructionEcoute.ogg",
                                 "/conf/modules.conf" })
        QVERIFY2(m_module->files.contains(dir + file), qPrintable(file));
    QCOMPARE(m_module->baseDirectory, dir);

    // The question stays usable while the quit pop-up has disabled the work area.
    VireloMessageBoxV1 *question = boxWith(QStringLiteral("Fermeture du programme.\nVoulez-vous sauvegarder?"));
    QVERIFY(question);
    QVERIFY(m_view->findChild<QFrame *>(QStringLiteral("framePopupQuitter"))->isVisible());
    QVERIFY(!m_view->findChild<QWidget *>(QStringLiteral("VireloExerciceWidgetAireDeTravailV1"))->isEnabled());
    // Qt disables the child widgets of a disabled widget, so an enabled btnOui also shows that the
    // box does not sit inside the work area.
    QAbstractButton *oui = question->findChild<QAbstractButton *>(QStringLiteral("btnOui"));
    QVERIFY(oui->isEnabled() && oui->isVisible());
    oui->click();

    const QStringList entries = packageEntries();
    for (const QString &entry : { "data/sound_0_1.ogg", "data/sound_0_6.ogg", "data/sounds/defaultInstructionOrdre.ogg",
                                  "data/01-reveil.png", "conf/modules.conf", "mimetype", "meta.xml" })
        QVERIFY2(entries.contains(entry), qPrintable(entries.join(QLatin1Char(' '))));
    QVERIFY(!entries.contains(QStringLiteral("data/sound_0_2.ogg")));

    // Reopened, the module holds the recordings.
    VireloFileV1 reopened;
    QVERIFY(reopened.vroFileOpen(m_package, QStringLiteral("zip")));
    QFile told(reopened.vroFileGetDirectory().absoluteFilePath(QStringLiteral("data/sound_0_6.ogg")));
    QVERIFY(told.open(QIODevice::ReadOnly));
    QCOMPARE(told.readAll(), QByteArray("last picture told"));

    // Saved: Fermer ends without asking again.
    button("btnQuitterRetourMenuPrincipal")->click();
    QTRY_VERIFY(m_view.isNull());
}

void TestExerciceEnregistre::nonToTheSaveQuestionKeepsTheExerciseAndTheNextSortieOnlyQuits()
{
    QVERIFY(launch());
    QVERIFY(recordTheWholeStory());
    writeRecording(0, 1, "told");
    button("btnQuitter")->click();
    VireloMessageBoxV1 *question = boxWith(QStringLiteral("Fermeture du programme.\nVoulez-vous sauvegarder?"));
    QVERIFY(question);
    question->findChild<QAbstractButton *>(QStringLiteral("btnNon"))->click();
    QVERIFY(m_exercise);
    QVERIFY(!packageEntries().contains(QStringLiteral("data/sound_0_1.ogg")));

    // "Non" leaves the quit pop-up in place; the pupil has to back out of it before btnQuitter can
    // be used a second time.
    button("btnQuitterAnnuler")->click();
    QVERIFY(button("btnQuitter")->isEnabled());
    // The same click at the same summary asked the question a moment ago; after "Non" it must
    // bring up the pop-up alone.
    button("btnQuitter")->click();
    QVERIFY(!boxWith(QStringLiteral("Fermeture du programme.\nVoulez-vous sauvegarder?")));
    // The pupil let them go: Fermer does not ask again.
    button("btnQuitterRetourMenuPrincipal")->click();
    QTRY_VERIFY(m_view.isNull());
    QVERIFY(!packageEntries().contains(QStringLiteral("data/sound_0_1.ogg")));
}

void TestExerciceEnregistre::fermerWithUnsavedRecordingsAsksFirst_data()
{
    // This one value picks the button to click and also says whether data/sound_0_1.ogg must be in
    // the package at the end.
    QTest::addColumn<bool>("save");
    QTest::newRow("Oui saves, then ends") << true;
    QTest::newRow("Non ends without saving") << false;
}

void TestExerciceEnregistre::fermerWithUnsavedRecordingsAsksFirst()
{
    QFETCH(bool, save);
    QVERIFY(launch());
    QTRY_VERIFY(inState("presentationSequence"));
    button("btnSuivant")->click();
    QTRY_VERIFY(inState("Question"));
    QVERIFY(recordAndStop());
    writeRecording(0, 1, "first picture told");

    // No summary yet: Sortie only shows the quit pop-up, but Fermer does not let the
    // recording go unasked.
    button("btnQuitter")->click();
    button("btnQuitterRetourMenuPrincipal")->click();
    // Carries out any deleteLater() the click has caused. Without this, m_exercise would still be
    // set even if the exercise were already on its way out, and the next check would prove
    // nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_exercise);
    VireloMessageBoxV1 *question = boxWith(QStringLiteral("Fermeture du programme.\nVoulez-vous sauvegarder?"));
    QVERIFY(question);
    question->findChild<QAbstractButton *>(save ? QStringLiteral("btnOui") : QStringLiteral("btnNon"))->click();
    if (save) {
        // Told where the work went before the program ends.
        VireloMessageBoxV1 *told = boxWith(QStringLiteral("Tes enregistrements sont sauvegardés dans :\n")
                                           + QFileInfo(m_package).absoluteFilePath());
        QVERIFY(told);
        // The same check for the view: a deletion already asked for would show here, before the
        // pupil has closed the box.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_view);
        told->findChild<QAbstractButton *>(QStringLiteral("btnFermer"))->click();
    }
    QTRY_VERIFY(m_view.isNull());
    QCOMPARE(packageEntries().contains(QStringLiteral("data/sound_0_1.ogg")), save);
}

void TestExerciceEnregistre::refusedSaveIsReportedAndKeepsTheRecordings()
{
    QVERIFY(launch());
    QTRY_VERIFY(inState("presentationSequence"));
    button("btnSuivant")->click();
    QTRY_VERIFY(inState("Question"));
    QVERIFY(recordAndStop());
    writeRecording(0, 1, "first picture told");
    // The package cannot be written any more: a folder stands in its place.
    QVERIFY(QFile::remove(m_package));
    // A file cannot be created where a folder of that name stands. This makes the save fail
    // whatever rights the test runs with, which a write-protected file would not do for an
    // administrator.
    QVERIFY(QDir().mkpath(m_package));

    button("btnQuitter")->click();
    button("btnQuitterRetourMenuPrincipal")->click();
    VireloMessageBoxV1 *question = boxWith(QStringLiteral("Fermeture du programme.\nVoulez-vous sauvegarder?"));
    QVERIFY(question);
    question->findChild<QAbstractButton *>(QStringLiteral("btnOui"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Told, and given back the exercise with the recording still there.
    VireloMessageBoxV1 *told = boxWith(QStringLiteral("Erreur de création du fichier d'export !"));
    QVERIFY(told);
    QVERIFY(m_exercise);
    // Unlike after "Non" at the summary, no click on btnQuitterAnnuler comes first: the failed
    // save itself must give btnQuitter and the work area back.
    QVERIFY(button("btnQuitter")->isEnabled());
    QVERIFY(m_view->findChild<QWidget *>(QStringLiteral("VireloExerciceWidgetAireDeTravailV1"))->isEnabled());
    QVERIFY(QFileInfo::exists(ExerciceEnregistre::cheminEnregistrement(m_module->vroFileGetDirectory().absolutePath(), 0, 1)));
    // Takes the error box away without using its button, so that the exercise can be left a second
    // time.
    delete told;
    // Still unsaved: the next Fermer asks again.
    button("btnQuitter")->click();
    button("btnQuitterRetourMenuPrincipal")->click();
    QVERIFY(boxWith(QStringLiteral("Fermeture du programme.\nVoulez-vous sauvegarder?")));
}

// The program's own "data" folder holds the shipped modules, which every pupil plays: a
// pupil's recordings go to his local box under the module's name, never over the shipped
// package, and a copy already there is replaced only when he says so.
void TestExerciceEnregistre::shippedModuleIsNeverReplaced()
{
    QTemporaryDir program;
    QVERIFY(program.isValid());
    QVERIFY(QDir().mkpath(program.filePath(QStringLiteral("data"))));
    const QString shipped = program.filePath(QStringLiteral("data/le-petit-chat.vro"));
    QVERIFY(QFile::copy(m_package, shipped));
    QFile original(shipped);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray shippedBytes = original.readAll();
    original.close();
    // A copy left in the pupil's box by an earlier run would bring up the replace question in the
    // first round, which expects none, so it is removed before the loop.
    const QString copy = VireloProgramValuesV1::vroHomePath() + QStringLiteral("/dunmarsh/vrobox/dunmarsh-marbelune/le-petit-chat.vro");
    QFile::remove(copy);
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(program.path()));
    // The module is given as a relative path, so the current folder has to be the program's. The
    // guard puts the old one back even when a QVERIFY returns early, and being declared after
    // program it runs before the temporary folder is removed.
    auto restore = qScopeGuard([before]() { QDir::setCurrent(before); });

    // Three rounds that build on each other and must keep this order. The empty answer stands for
    // a box without a copy, where nothing is asked about replacing; "btnNon" and "btnOui" then
    // meet the copy made by the first round and name the button to click.
    for (const char *answer : { "", "btnNon", "btnOui" }) {
        QVERIFY(launch(QStringLiteral("data/le-petit-chat.vro")));
        QTRY_VERIFY(inState("presentationSequence"));
        button("btnSuivant")->click();
        QTRY_VERIFY(inState("Question"));
        QVERIFY(recordAndStop());
        // The answer is part of the bytes, so the copy shows which round it was saved in.
        writeRecording(0, 1, QByteArray("told, round ") + answer);
        button("btnQuitter")->click();
        button("btnQuitterRetourMenuPrincipal")->click();
        boxWith(QStringLiteral("Fermeture du programme.\nVoulez-vous sauvegarder?"))
                ->findChild<QAbstractButton *>(QStringLiteral("btnOui"))->click();
        if (qstrlen(answer) > 0) {
            VireloMessageBoxV1 *replace = boxWith(QStringLiteral("Ta boîte contient déjà le module le-petit-chat.\nVeux-tu le remplacer ?"));
            QVERIFY(replace);
            replace->findChild<QAbstractButton *>(QLatin1String(answer))->click();
        }
        if (qstrcmp(answer, "btnNon") == 0) {
            // Nothing replaced: the pupil has his exercise back, recording and all.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(m_exercise);
            QVERIFY(button("btnQuitter")->isEnabled());
            // After "Non" the exercise is still open, so it is closed here before the next round
            // launches into the same members.
            TestSupport::closeLaunchedView(m_view, m_module);
        } else {
            VireloMessageBoxV1 *told = boxWith(QStringLiteral("Tes enregistrements sont sauvegardés dans :\n") + copy);
            QVERIFY(told);
            told->findChild<QAbstractButton *>(QStringLiteral("btnFermer"))->click();
            QTRY_VERIFY(m_view.isNull());
        }
        // Opened again in each round, because a handle kept open could go on giving the old bytes
        // if the file had been replaced by another.
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(original.readAll(), shippedBytes);
        original.close();
        // write() adds no line break, so the output can be compared byte for byte. A missing copy
        // or entry makes Python fail, which the exit code shows before the bytes are compared.
        const TestSupport::Run told = TestSupport::python(
                QStringLiteral("import sys, zipfile\nsys.stdout.write(zipfile.ZipFile(sys.argv[1]).read('data/sound_0_1.ogg').decode())"),
                { copy });
        QCOMPARE(told.exitCode, 0);
        // Only the third round changes the copy. After "btnNon" it must still hold "told, round "
        // from the first round, whose answer was empty, and not "told, round btnNon".
        QCOMPARE(told.out, qstrcmp(answer, "btnOui") == 0 ? QByteArray("told, round btnOui") : QByteArray("told, round "));
    }
}

void TestExerciceEnregistre::unreadableModuleEndsWithTheFailureBox()
{
    // The launcher hands over an empty unpack folder when the package does not open.
    QVERIFY(launch(m_dir.filePath(QStringLiteral("no-such.vro"))));
    // Set up before events are run again, so that the exit, which comes later, is counted; the
    // count is read when the exercise is already gone.
    QSignalSpy exited(m_exercise.data(), &ExerciceEnregistre::exerciseExited);
    QVERIFY(!m_exercise->getVroMachine()->isRunning());
    // The launcher's box ("Impossible d'ouvrir le module...") stands for the exercise's own
    // complaint about the empty folder, alone over the view, which lives until it is closed.
    QVERIFY(TestSupport::visibleMessageBoxes().isEmpty());
    QVERIFY(boxWith(QStringLiteral("Impossible d'ouvrir le module...")));
    QVERIFY(!boxWith(QStringLiteral("Impossible d'ouvrir le fichier spécifié !")));
    // The exercise goes without a click, after a single exerciseExited. The view needs its box
    // closed first, which is why the two are waited for separately.
    QTRY_VERIFY(m_exercise.isNull());
    QCOMPARE(exited.count(), 1);
    QVERIFY(TestSupport::closeTheBoxOverView(m_view));
    QTRY_VERIFY(m_view.isNull());
}

VIRELO_TEST_MAIN(TestExerciceEnregistre)

#include "tst_exerciceenregistre.moc"
