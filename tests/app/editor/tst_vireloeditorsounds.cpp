/*
 * Drives a real editor object directly and sends by hand the signals a recorder would send, so no
 * microphone is needed. Each test starts from a new module file and a newly created unit; steps
 * are then added and selected, and get a sound through a replaced file dialog or a played-out
 * recording. Results are read back from the list item's role Qt::UserRole + 3, which holds the
 * path of the step's sound, from the sound name field and from the files in the editor's temporary
 * data folder. Choosing and recording act on the selected row, so a step has to be added and
 * selected first.
 */
#include "testsupport.h"

#include "vireloeditor.h"
#include "vireloeditorform.h"

#include "virelofilev1/virelofilev1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomultimediav1/virelocontrolaudiov1.h"
#include "virelomultimediav1/virelomediaviewerinterface.h"
#include "virelomultimediav1/virelomultimediav1.h"
#include "virelomultimediav1/virelorecordingfilev1.h"
#include "virelomultimediav1/virelosoundrecorderv1.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextEdit>

// The sounds of the editor's steps without a sound device: the recording file a step's
// picture gives, the choice of a sound file, and what the end of a recording changes, the
// recorder's own signals standing for the microphone.
class TestVireloEditorSounds : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before and cleanup after each test function, and again for each data row,
    // so steps and messages do not carry over. The files in m_sources do stay, because that folder
    // lives as long as the test object.
    void init();
    void cleanup();

    // QtTest finds the rows for a test through the _data suffix and runs the test once for each
    // row.
    void recordingFileOfPicture_data();
    void recordingFileOfPicture();
    void namesFoldingAlikeGetTheirOwnRecordings();
    void oldSoundKeptUntilRecordingExists_data();
    void oldSoundKeptUntilRecordingExists();
    void recordingEndingAfterTheExerciseWasLeft();
    void instructionRecordingChangesNoStep();
    void chosenSoundIsStoredAndShown();
    void choosingAnotherSoundRemovesTheOld_data();
    void choosingAnotherSoundRemovesTheOld();
    void cancellingTheDialogChangesNothing();
    void recordingNeverGoesIntoAChosenSound();
    void buttonStates();

private:
    Ui::VireloEditor *form() const { return m_editor->ui; }
    // Gives for example m_repertoireTemporaire + "/data/mic_noel.ogg". An empty name gives the
    // folder itself, which the directory listings use. The tests compare whole strings, so the
    // editor has to store its paths in just this form.
    QString data(const QString &name) const { return m_editor->m_repertoireTemporaire + QStringLiteral("/data/") + name; }
    QString makeFile(const QString &name, const QByteArray &content);
    QListWidgetItem *addStep(const QString &pictureName, const QString &sound = QString());
    void select(int row);
    // Answers the sound dialog with this path (empty: Cancel) and clicks "Choisir un fichier de son".
    void choose(const QString &path);
    // The recorder's signals of one recording into the step's file; false when the step's
    // file was not the recorder's target.
    enum Outcome { StoppedThenPlaced, PlacedThenStopped, Failed };
    bool record(Outcome outcome, const QByteArray &content = QByteArrayLiteral("OggS recorded"));
    VireloRecordingFileV1 *followUp() const;
    QAbstractButton *barButton(const char *name) const;
    QStringList messages() const;
    QByteArray contentOf(const QString &path) const;

    QSharedPointer<VireloFileV1> m_file;
    VireloEditor *m_editor = nullptr;
    // Stands for the user's own folders. It is separate from the editor's data folder, so a stored
    // sound can be told from its source.
    QTemporaryDir m_sources;
    // One entry for each time the dialog is asked for, as caption|folder|filter, so a test can
    // check both the arguments and the number of calls.
    QStringList m_dialogCalls;
    QString m_answer;
};

void TestVireloEditorSounds::init()
{
    // With deleteLater as the deleter, dropping the last reference only queues the deletion; the
    // object goes when events are next processed.
    m_file = QSharedPointer<VireloFileV1>(new VireloFileV1(nullptr), &QObject::deleteLater);
    m_editor = new VireloEditor();
    m_editor->vroEditorBindModule(m_file);
    // The recorder's state machine starts from the event loop.
    QCoreApplication::processEvents();
    // Takes the place of the file dialog, so no window waits for a user. The lambda reads m_answer
    // when it is called, not when it is installed, which lets each choice give its own answer.
    m_editor->m_askSoundFile = [this](QWidget *, const QString &caption, const QString &folder, const QString &filter) {
        m_dialogCalls << caption + QLatin1Char('|') + folder + QLatin1Char('|') + filter;
        return m_answer;
    };
    // The list belongs to the test object and outlives a single test, so calls noted earlier have
    // to be dropped for the counts to hold.
    m_dialogCalls.clear();
    m_editor->on_btnCreateUnit_clicked();
    QCOMPARE(form()->swAssistant->currentWidget(), form()->pageEditorExercises);
}

void TestVireloEditorSounds::cleanup()
{
    // The editor goes first while m_file still holds a reference, so the module file outlives the
    // editor that was bound to it.
    delete m_editor;
    m_editor = nullptr;
    m_file.clear();
}

// The name may contain folders, as in "ailleurs/Bonjour.ogg", and these are created first. That is
// how a test gets sources with the same file name but different content. An existing file is
// overwritten, and the path is returned whether or not the file could be opened.
QString TestVireloEditorSounds::makeFile(const QString &name, const QByteArray &content)
{
    const QString path = m_sources.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

// The picture's name matters, because the name of the step's recording is derived from it. The
// sound path goes to the step as given, and a caller may pass one whose file does not exist yet.
// The returned item is the last of the list, so this relies on steps being added at the end;
// callers select a row themselves afterwards.
QListWidgetItem *TestVireloEditorSounds::addStep(const QString &pictureName, const QString &sound)
{
    m_editor->appendStepItem(m_editor->writeTemporaryImageFile(TestSupport::makePicture(m_sources.filePath(pictureName), Qt::darkCyan, QSize(60, 40))), QString(), sound);
    return form()->lwImagesExercice->item(form()->lwImagesExercice->count() - 1);
}

// QListWidget sends no change signal when the row set is already current. Going through -1 first
// makes the editor handle the selection again even for the same step.
void TestVireloEditorSounds::select(int row)
{
    form()->lwImagesExercice->setCurrentRow(-1);
    form()->lwImagesExercice->setCurrentRow(row);
}

void TestVireloEditorSounds::choose(const QString &path)
{
    // Has to be set before the click, which runs the replaced dialog before it returns. A disabled
    // button ignores click(), so a step must be selected by then.
    m_answer = path;
    form()->btnChoisirSon->click();
}

// Finds the object whose settled signal tells that a recording's file is in place, or that it
// failed, so the tests can send that signal themselves. Null when the viewer is no sound recorder
// or has no such child.
VireloRecordingFileV1 *TestVireloEditorSounds::followUp() const
{
    auto *recorder = qobject_cast<VireloSoundRecorderV1 *>(m_editor->m_recorder->getViewer());
    return recorder ? recorder->audioRecorder()->findChild<VireloRecordingFileV1 *>() : nullptr;
}

// Plays one recording as signals: started, the content written to the target, then stopped and
// settled in the order the outcome asks for. Failed writes no file and settles with false. The
// result is also false when the recorder or its follow-up object is missing or the target cannot
// be opened, so callers wrap the call in QVERIFY. They press btnEnregistrer first.
bool TestVireloEditorSounds::record(Outcome outcome, const QByteArray &content)
{
    VireloMediaViewerInterface *viewer = m_editor->m_recorder->getViewer();
    VireloRecordingFileV1 *file = followUp();
    auto *recorder = qobject_cast<VireloSoundRecorderV1 *>(viewer);
    if (!viewer || !file || !recorder)
        return false;
    // Read before the first signal, so the file written and the path settled are the ones the
    // recorder had when the recording began.
    const QString target = recorder->vroMediaViewerGetOutputFile();
    emit viewer->signalVroMediaViewerRecordingStarted();
    // The QFile ends with this block, which flushes and closes it. The content is therefore on
    // disk before settled tells the editor so.
    if (outcome != Failed) {
        QFile written(target);
        if (!written.open(QIODevice::WriteOnly))
            return false;
        written.write(content);
    }
    // The file may be in place before or after the stop. Of the two conditions around the stopped
    // signal just one holds, so settled is sent once in either order.
    if (outcome == PlacedThenStopped)
        emit file->settled(target, true);
    emit viewer->signalVroMediaViewerRecordingStopped();
    if (outcome != PlacedThenStopped)
        emit file->settled(target, outcome != Failed);
    // The target was taken before the signals and the editor's field is read after them, so this
    // also fails when the recording has moved the editor to another file.
    return target == m_editor->m_fichierEnregistrement;
}

// The name has to be the object name given in the control bar, since findChild returns null for an
// unknown one.
QAbstractButton *TestVireloEditorSounds::barButton(const char *name) const
{
    return m_editor->m_recorder->getControlAudio()->findChild<QAbstractButton *>(QLatin1String(name));
}

// Gathers the texts of message boxes that are children of the editor, from labels as well as text
// edits, so it does not matter which of them shows the message. A box counts as long as it exists,
// and labels other than the message itself are included.
QStringList TestVireloEditorSounds::messages() const
{
    QStringList texts;
    for (const VireloMessageBoxV1 *box : m_editor->findChildren<VireloMessageBoxV1 *>()) {
        for (const QLabel *label : box->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                texts << label->text();
        for (const QTextEdit *edit : box->findChildren<QTextEdit *>())
            if (!edit->toPlainText().isEmpty())
                texts << edit->toPlainText();
    }
    return texts;
}

// An absent file gives an empty array, just like an empty one. The tests compare with non-empty
// content, so a missing file cannot pass.
QByteArray TestVireloEditorSounds::contentOf(const QString &path) const
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The expected name is "mic_", the picture's name up to its first dot in lower case, and ".ogg".
// The accents of ê, â, é, è, î and ù are dropped, while û, ç, œ and the hyphen stay.
void TestVireloEditorSounds::recordingFileOfPicture_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("recording");
    QTest::newRow("forêt") << "Forêt.JPG" << "mic_foret.ogg";
    QTest::newRow("château") << "Château.png" << "mic_chateau.ogg";
    QTest::newRow("élève") << "Élève.png" << "mic_eleve.ogg";
    QTest::newRow("flûte keeps û") << "Flûte.png" << "mic_flûte.ogg";
    QTest::newRow("ïle, où") << "Îleoù.png" << "mic_ileou.ogg";
    QTest::newRow("ç and œ stay") << "Garçon-Cœur.png" << "mic_garçon-cœur.ogg";
    // Cutting at the last dot instead would give "mic_photo.vacances.ogg".
    QTest::newRow("cut at the first dot") << "photo.vacances.JPG" << "mic_photo.ogg";
}

void TestVireloEditorSounds::recordingFileOfPicture()
{
    QFETCH(QString, picture);
    QFETCH(QString, recording);
    addStep(picture);
    select(0);
    // Selecting the step is enough: with no button pressed, the editor's field, the media to play
    // and the recorder's output file must already name the same path.
    QCOMPARE(m_editor->m_fichierEnregistrement, data(recording));
    QCOMPARE(m_editor->m_recorder->vroMultiMediaGetCurrentMedia().vroMediaMediaGetSound(), data(recording));
    QCOMPARE(qobject_cast<VireloSoundRecorderV1 *>(m_editor->m_recorder->getViewer())->vroMediaViewerGetOutputFile(),
             data(recording));
}

// "Noël" and "NOËL" both fold to "noel", so without a number the second recording would overwrite
// the first. The second step gets "-2", and a step with the same folded name in a further exercise
// gets "-3".
void TestVireloEditorSounds::namesFoldingAlikeGetTheirOwnRecordings()
{
    addStep(QStringLiteral("Noël.png"));
    addStep(QStringLiteral("NOËL.png"));
    select(0);
    QCOMPARE(m_editor->m_fichierEnregistrement, data("mic_noel.ogg"));
    form()->btnEnregistrer->click();
    QVERIFY(record(StoppedThenPlaced, "first"));
    select(1);
    QCOMPARE(m_editor->m_fichierEnregistrement, data("mic_noel-2.ogg"));
    form()->btnEnregistrer->click();
    QVERIFY(record(StoppedThenPlaced, "second"));
    QCOMPARE(form()->lwImagesExercice->item(0)->data(Qt::UserRole + 3).toString(), data("mic_noel.ogg"));
    QCOMPARE(form()->lwImagesExercice->item(1)->data(Qt::UserRole + 3).toString(), data("mic_noel-2.ogg"));
    QCOMPARE(contentOf(data("mic_noel.ogg")), QByteArray("first"));
    QCOMPARE(contentOf(data("mic_noel-2.ogg")), QByteArray("second"));

    // Recording a step again goes into its own file.
    select(1);
    QCOMPARE(m_editor->m_fichierEnregistrement, data("mic_noel-2.ogg"));
    form()->btnEnregistrer->click();
    // Here the file is reported in place before the stop, so replacing a step's own recording is
    // checked with that order of signals too.
    QVERIFY(record(PlacedThenStopped, "second again"));
    QCOMPARE(contentOf(data("mic_noel-2.ogg")), QByteArray("second again"));
    QCOMPARE(contentOf(data("mic_noel.ogg")), QByteArray("first"));

    // A step of another exercise does not take either of them.
    m_editor->on_btnAjouteExercice_clicked();
    // The new exercise's list starts without the two earlier steps, so looking only at the visible
    // list would hand out "mic_noel.ogg" again.
    addStep(QStringLiteral("noel.png"));
    select(0);
    QCOMPARE(m_editor->m_fichierEnregistrement, data("mic_noel-3.ogg"));
}

void TestVireloEditorSounds::oldSoundKeptUntilRecordingExists_data()
{
    // An int column needs no metatype declaration for the Outcome enum; the rows cast to it and
    // the test compares the int with the enum values.
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("sharedOld");
    QTest::newRow("stopped, then the file is in place") << int(StoppedThenPlaced) << false;
    QTest::newRow("in place before the stop") << int(PlacedThenStopped) << false;
    QTest::newRow("failed: the old sound stays") << int(Failed) << false;
    QTest::newRow("old sound used by another step") << int(StoppedThenPlaced) << true;
}

// Sends the signals one by one instead of calling record, so the step can be checked between them.
// The step has to change to the recording once both the stop and a successful settled have
// arrived, whichever comes last.
void TestVireloEditorSounds::oldSoundKeptUntilRecordingExists()
{
    QFETCH(int, outcome);
    QFETCH(bool, sharedOld);
    QListWidgetItem *step = addStep(QStringLiteral("Forêt.png"));
    QListWidgetItem *other = addStep(QStringLiteral("Lac.png"));
    select(0);
    choose(makeFile(QStringLiteral("ailleurs/Bonjour.ogg"), "chosen"));
    const QString old = data("Bonjour.ogg");
    QCOMPARE(step->data(Qt::UserRole + 3).toString(), old);
    // Written straight into the item, so both steps use the very same file without a second choice
    // that could store the sound under another name.
    if (sharedOld)
        other->setData(Qt::UserRole + 3, old);
    form()->btnEnregistrer->click();

    VireloMediaViewerInterface *viewer = m_editor->m_recorder->getViewer();
    VireloRecordingFileV1 *file = followUp();
    QVERIFY(file);
    emit viewer->signalVroMediaViewerRecordingStarted();
    // While the recorder works the step keeps its sound.
    QVERIFY(QFile::exists(old));
    QCOMPARE(step->data(Qt::UserRole + 3).toString(), old);
    QCOMPARE(form()->leCheminSon->text(), QStringLiteral("Bonjour.ogg"));
    const QString target = data("mic_foret.ogg");
    if (outcome != Failed) {
        QFile written(target);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write("recorded");
    }
    if (outcome == PlacedThenStopped)
        emit file->settled(target, true);
    emit viewer->signalVroMediaViewerRecordingStopped();
    // With the file already in place, the stop completes the recording and the step changes at
    // once. Otherwise the editor is still waiting for settled, and the step must keep its old
    // path.
    QCOMPARE(step->data(Qt::UserRole + 3).toString(), outcome == PlacedThenStopped ? target : old);
    if (outcome != PlacedThenStopped)
        emit file->settled(target, outcome != Failed);

    if (outcome == Failed) {
        QCOMPARE(step->data(Qt::UserRole + 3).toString(), old);
        QCOMPARE(contentOf(old), QByteArray("chosen"));
        QCOMPARE(form()->leCheminSon->text(), QStringLiteral("Bonjour.ogg"));
        // Joined to one string because contains on a list wants a whole entry, while this sentence
        // may be just a part of one.
        QVERIFY(messages().join('\n').contains(QStringLiteral("L'enregistrement n'a pas abouti")));
        return;
    }
    QCOMPARE(step->data(Qt::UserRole + 3).toString(), target);
    QCOMPARE(form()->leCheminSon->text(), QStringLiteral("mic_foret.ogg"));
    // sharedOld is also the expected result: after a successful recording the old file remains
    // only if the other step still uses it.
    QCOMPARE(QFile::exists(old), sharedOld);
    QCOMPARE(m_editor->m_recorder->vroMultiMediaGetCurrentMedia().vroMediaMediaGetSound(), target);
    QVERIFY(m_editor->isWindowModified());
    QVERIFY(messages().isEmpty());
}

// The file settles only after another exercise was added, when the step is no longer in the
// visible list. The recording then has to reach the stored sounds of exercise 0, step 0, and must
// not add anything to the new exercise's empty list.
void TestVireloEditorSounds::recordingEndingAfterTheExerciseWasLeft()
{
    addStep(QStringLiteral("Forêt.png"));
    select(0);
    choose(makeFile(QStringLiteral("Bonjour.ogg"), "chosen"));
    form()->btnEnregistrer->click();
    VireloMediaViewerInterface *viewer = m_editor->m_recorder->getViewer();
    const QString target = data("mic_foret.ogg");
    emit viewer->signalVroMediaViewerRecordingStarted();
    emit viewer->signalVroMediaViewerRecordingStopped();
    m_editor->on_btnAjouteExercice_clicked();
    QFile written(target);
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write("recorded");
    // This QFile lives to the end of the function, so it is closed by hand; otherwise the content
    // could still be in its buffer when settled is sent.
    written.close();
    emit followUp()->settled(target, true);
    // value() falls back to a default, so a missing exercise or step fails the compare instead of
    // stopping the program.
    QCOMPARE(m_editor->m_sons.value(0).value(0), target);
    QVERIFY(!QFile::exists(data("Bonjour.ogg")));
    QCOMPARE(form()->lwImagesExercice->count(), 0);
}

// The instructions page uses the same recorder as the steps. A recording made there sends the same
// signals, and must not become the sound of the step that was selected before the page changed.
void TestVireloEditorSounds::instructionRecordingChangesNoStep()
{
    QListWidgetItem *step = addStep(QStringLiteral("Forêt.png"));
    select(0);
    choose(makeFile(QStringLiteral("Bonjour.ogg"), "chosen"));
    m_editor->slotVroEditorChangePageRequested(3);
    QCOMPARE(form()->swAssistant->currentWidget(), form()->pageEditorInstructions);
    const QString instruction = data("sounds/defaultInstructionOrdre.ogg");
    // Points the recorder at a file that belongs to no step. It is never written here, since only
    // the step's state is checked.
    m_editor->m_recorder->vroMultiMediaSetMedia(VireloMediaMedias(QString(), instruction, QString()));
    VireloMediaViewerInterface *viewer = m_editor->m_recorder->getViewer();
    emit viewer->signalVroMediaViewerRecordingStarted();
    emit viewer->signalVroMediaViewerRecordingStopped();
    emit followUp()->settled(instruction, true);
    QCOMPARE(step->data(Qt::UserRole + 3).toString(), data("Bonjour.ogg"));
    QVERIFY(QFile::exists(data("Bonjour.ogg")));
    QCOMPARE(form()->leCheminSon->text(), QStringLiteral("Bonjour.ogg"));
}

void TestVireloEditorSounds::chosenSoundIsStoredAndShown()
{
    QListWidgetItem *step = addStep(QStringLiteral("Forêt.png"));
    select(0);
    // Adding the step may already have marked the window, so the mark is cleared for the check
    // below to show the effect of the choice alone.
    m_editor->setWindowModified(false);
    const QString source = makeFile(QStringLiteral("ailleurs/Bonjour.ogg"), "chosen");
    // Kept now because the choice moves m_dernierFichierSon on to the chosen file, while the
    // dialog has to be opened with the value from before.
    const QString home = m_editor->m_dernierFichierSon;
    choose(source);
    QCOMPARE(m_dialogCalls, QStringList { QStringLiteral("Choisir un fichier de son|") + home
                                          + QStringLiteral("|Fichiers Sons (*.ogg)") });
    QCOMPARE(step->data(Qt::UserRole + 3).toString(), data("Bonjour.ogg"));
    QCOMPARE(contentOf(data("Bonjour.ogg")), QByteArray("chosen"));
    QCOMPARE(form()->leCheminSon->text(), QStringLiteral("Bonjour.ogg"));
    QCOMPARE(m_editor->m_dernierFichierSon, QFileInfo(source).absoluteFilePath());
    QVERIFY(m_editor->isWindowModified());
    // The façade plays the chosen sound; recording over it is not offered.
    QCOMPARE(m_editor->m_recorder->vroMultiMediaGetCurrentMedia().vroMediaMediaGetSound(), data("Bonjour.ogg"));
    QVERIFY(!barButton("btnVireloControlAudioRecord")->isEnabled());

    // The same sound chosen again changes nothing; corrected and chosen again, it replaces
    // the one only this step plays.
    choose(source);
    // The pattern would also find a "Bonjour-2.ogg", so a single entry shows that no second copy
    // was made.
    QCOMPARE(QDir(data(QString())).entryList({ QStringLiteral("Bonjour*") }), QStringList { QStringLiteral("Bonjour.ogg") });
    select(0);
    choose(makeFile(QStringLiteral("autre/Bonjour.ogg"), "corrected"));
    QCOMPARE(contentOf(data("Bonjour.ogg")), QByteArray("corrected"));
    QCOMPARE(step->data(Qt::UserRole + 3).toString(), data("Bonjour.ogg"));

    // A namesake chosen for another step goes beside it: each step plays its own.
    QListWidgetItem *second = addStep(QStringLiteral("Lac.png"));
    select(1);
    choose(makeFile(QStringLiteral("encore/Bonjour.ogg"), "another"));
    // "Bonjour.ogg" is taken by the first step and holds other content, so the new copy gets "-2"
    // before the extension.
    QCOMPARE(second->data(Qt::UserRole + 3).toString(), data("Bonjour-2.ogg"));
    QCOMPARE(contentOf(data("Bonjour-2.ogg")), QByteArray("another"));
    QCOMPARE(contentOf(data("Bonjour.ogg")), QByteArray("corrected"));
    QCOMPARE(step->data(Qt::UserRole + 3).toString(), data("Bonjour.ogg"));
}

void TestVireloEditorSounds::choosingAnotherSoundRemovesTheOld_data()
{
    QTest::addColumn<QString>("usedBy");
    QTest::addColumn<bool>("kept");
    QTest::newRow("used by no other step") << "" << false;
    QTest::newRow("used by a step of this exercise") << "this" << true;
    QTest::newRow("used by a step of another exercise") << "other" << true;
}

void TestVireloEditorSounds::choosingAnotherSoundRemovesTheOld()
{
    QFETCH(QString, usedBy);
    QFETCH(bool, kept);
    const QString bonjour = makeFile(QStringLiteral("Bonjour.ogg"), "bonjour");
    // The sharing step is added first and its exercise then left, so it is out of the visible list
    // when the old sound is replaced. A check of that list alone would delete a sound still in
    // use.
    if (usedBy == QLatin1String("other")) {
        addStep(QStringLiteral("Lac.png"), data("Bonjour.ogg"));
        m_editor->on_btnAjouteExercice_clicked();
    }
    QListWidgetItem *step = addStep(QStringLiteral("Forêt.png"));
    if (usedBy == QLatin1String("this"))
        addStep(QStringLiteral("Lac.png"), data("Bonjour.ogg"));
    // Row 0 is the "Forêt" step in all three cases: the new exercise starts empty, and "this" adds
    // its second step after it.
    select(0);
    choose(bonjour);
    // Makes the last check meaningful: had the first choice been stored under another name, this
    // file would be absent for a different reason.
    QVERIFY(QFile::exists(data("Bonjour.ogg")));
    choose(makeFile(QStringLiteral("Salut.ogg"), "salut"));
    QCOMPARE(step->data(Qt::UserRole + 3).toString(), data("Salut.ogg"));
    QCOMPARE(form()->leCheminSon->text(), QStringLiteral("Salut.ogg"));
    QCOMPARE(QFile::exists(data("Bonjour.ogg")), kept);
}

void TestVireloEditorSounds::cancellingTheDialogChangesNothing()
{
    QListWidgetItem *step = addStep(QStringLiteral("Forêt.png"));
    select(0);
    choose(makeFile(QStringLiteral("Bonjour.ogg"), "bonjour"));
    const QString last = m_editor->m_dernierFichierSon;
    // The whole listing is compared later, so a file added by the cancelled choice shows as well
    // as one removed.
    const QStringList before = QDir(data(QString())).entryList(QDir::Files);
    m_editor->setWindowModified(false);
    choose(QString());
    // One call for the choice and one for the cancel. This shows that the second click did reach
    // the dialog and that nothing changed for that reason, not because the button was disabled.
    QCOMPARE(m_dialogCalls.size(), 2);
    QCOMPARE(step->data(Qt::UserRole + 3).toString(), data("Bonjour.ogg"));
    QCOMPARE(form()->leCheminSon->text(), QStringLiteral("Bonjour.ogg"));
    QCOMPARE(QDir(data(QString())).entryList(QDir::Files), before);
    QCOMPARE(m_editor->m_dernierFichierSon, last);
    QVERIFY(!m_editor->isWindowModified());
}

void TestVireloEditorSounds::recordingNeverGoesIntoAChosenSound()
{
    QListWidgetItem *step = addStep(QStringLiteral("Forêt.png"));
    QListWidgetItem *other = addStep(QStringLiteral("Lac.png"));
    select(0);
    choose(makeFile(QStringLiteral("Bonjour.ogg"), "bonjour"));
    other->setData(Qt::UserRole + 3, data("Bonjour.ogg"));
    auto *viewer = qobject_cast<VireloSoundRecorderV1 *>(m_editor->m_recorder->getViewer());
    // The starting point of this test: after a choice the recorder's output is the chosen sound
    // itself, so a recording would overwrite it unless the press first turns the recorder
    // elsewhere.
    QCOMPARE(viewer->vroMediaViewerGetOutputFile(), data("Bonjour.ogg"));
    // The bar offers recording again once the chosen sound was played and stopped.
    m_editor->m_recorder->getControlAudio()->vroControlAudioSetEnabled(true);
    m_editor->m_recorder->vroMultiMediaSetButtonEnabled(VireloMultiMediaV1::BtnRecord, true);
    QAbstractButton *recordButton = barButton("btnVireloControlAudioRecord");
    QVERIFY(recordButton->isEnabled());
    recordButton->click();
    // The press already turned the recorder to the step's own file.
    QCOMPARE(viewer->vroMediaViewerGetOutputFile(), data("mic_foret.ogg"));
    // These tests run without a sound server: the teacher is told there is no microphone,
    // and no recording starts.
    QCOMPARE(m_editor->m_recorder->vroMultiMediaGetState(), VireloMultiMediaV1::Stopped);
    QVERIFY(messages().contains(QStringLiteral("Aucun micro n'est branché sur cet ordinateur : rien ne peut être enregistré.")));
    QVERIFY(!m_editor->m_stepRecording.active);
    // Nothing was recorded; the shared file is untouched.
    QCOMPARE(contentOf(data("Bonjour.ogg")), QByteArray("bonjour"));
    QCOMPARE(other->data(Qt::UserRole + 3).toString(), data("Bonjour.ogg"));
    QCOMPARE(step->data(Qt::UserRole + 3).toString(), data("Bonjour.ogg"));
}

void TestVireloEditorSounds::buttonStates()
{
    Ui::VireloEditor *ui = form();
    {
        // A second editor, with no module bound and no unit created, shows the states right after
        // construction. barButton searches m_editor, so the play button is looked up here by hand.
        VireloEditor fresh;
        QVERIFY(!fresh.ui->btnEnregistrer->isEnabled());
        QVERIFY(!fresh.m_recorder->getControlAudio()->findChild<QAbstractButton *>("btnVireloControlAudioPlay")->isEnabled());
        // The control bar has its own row, under the sound choice.
        QCOMPARE(fresh.ui->hlSoundControls->indexOf(fresh.m_recorder->getControlAudio()), 0);
    }
    // A new, empty exercise: nothing to choose or record for.
    QVERIFY(!ui->btnChoisirSon->isEnabled());
    QVERIFY(!ui->btnEnregistrer->isEnabled());

    addStep(QStringLiteral("Forêt.png"));
    select(0);
    QVERIFY(ui->btnChoisirSon->isEnabled());
    QVERIFY(ui->btnEnregistrer->isEnabled());
    QVERIFY(!barButton("btnVireloControlAudioRecord")->isEnabled());

    // The press hands over to the control bar: the button disables itself and the bar's own record
    // button becomes usable.
    ui->btnEnregistrer->click();
    QVERIFY(!ui->btnEnregistrer->isEnabled());
    QVERIFY(barButton("btnVireloControlAudioRecord")->isEnabled());
    // isHidden reads the widget's own flag, so it works although the test never calls show on the
    // editor; isVisible would be false for a child of a window that is not shown.
    QVERIFY(barButton("btnVireloControlAudioPrevious")->isHidden());
    QVERIFY(barButton("btnVireloControlAudioHide")->isHidden());
    QVERIFY(!barButton("btnVireloControlAudioRecord")->isHidden());

    // Selecting a step again makes "S'enregistrer" usable and recording wait for it.
    select(0);
    QVERIFY(ui->btnEnregistrer->isEnabled());
    QVERIFY(!barButton("btnVireloControlAudioRecord")->isEnabled());

    // The sound name changing while no step is selected disables the bar.
    ui->btnEnregistrer->click();
    // The click just before has enabled the bar's record button, so finding it disabled below is a
    // real change.
    ui->lwImagesExercice->setCurrentRow(-1);
    // QLineEdit sends textChanged only when the text differs from the current one, and "x" is no
    // name used by a step here.
    ui->leCheminSon->setText(QStringLiteral("x"));
    QVERIFY(!barButton("btnVireloControlAudioRecord")->isEnabled());
    QVERIFY(!barButton("btnVireloControlAudioPlay")->isEnabled());
}

VIRELO_TEST_MAIN(TestVireloEditorSounds)

#include "tst_vireloeditorsounds.moc"
