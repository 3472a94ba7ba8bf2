/*
 * Drives one long scenario in which each stage feeds the next. The pictures and texts set up in
 * initTestCase form m_steps, which buildModule enters in the editor and the later checks use as
 * the expected values. openWindowInEditor sets m_window and m_editor, through which the helpers
 * reach the program, so it must succeed before form() is used. A failed QVERIFY or QCOMPARE
 * returns only from the function it stands in, so the test slot asks currentTestFailed() after its
 * build and check stages before going on. The window is deleted and rebuilt midway, so that
 * checkReopened looks at a module loaded from the package and not at the editor that built it.
 */
#include "editortestsupport.h"
#include "testsupport.h"
#include "virelosoundfixtures.h"

#include "dunmarshmainwindow.h"
#include "exerciceimagesenordre.h"
#include "vireloeditor.h"
#include "vireloeditorform.h"

#include "vireloboxfilemanagerv1/vireloboxfilemanagerv1.h"
#include "vireloexercicev1/vireloexercicewidgettelecommandev1.h"
#include "virelofilev1/virelofilev1.h"
#include "virelographicsetiquettev1/virelographicsetiquettev1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomoduleconfigv1/virelomoduleconfigv1.h"
#include "virelomultimediav1/virelocontrolaudiov1.h"
#include "virelomultimediav1/vireloinstructionv1.h"
#include "virelomultimediav1/virelomultimediav1.h"
#include "virelomultimediav1/virelosoundrecorderv1.h"
#include "virelopageaccueilv1/virelopageaccueilv1.h"
#include "virelopageaccueilv1/virelozonev1.h"
#include "virelotextev1/virelotextev1.h"

#include <QAbstractButton>
#include <QAbstractState>
#include <QAction>
#include <QAudioRecorder>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGraphicsPixmapItem>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

// A module's whole road in the program's main window: built in the editor as a teacher
// builds it (pictures from the disk, texts, a recorded step sound, another accepted order,
// instructions, settings), saved through the box file manager, checked by outside tools,
// opened again in a fresh window, its summary printed, and tried on the home page.
class TestVireloEditorRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void builtSavedReopenedTriedAndPrinted();

private:
    // One picture as put into the module. The colour identifies it later: once the module is saved
    // and loaded the picture has another path, and the checks recognise it by its centre pixel.
    struct Step {
        QString source;
        QColor colour;
        QString text;
    };

    // Sets m_window and m_editor as it goes, and returns null if the home state is not reached
    // within 30 seconds or the editor state does not follow.
    DunmarshMainWindow *openWindowInEditor();
    // Dereferences m_editor untested, so it is valid only from a successful openWindowInEditor
    // until that window is deleted.
    Ui::VireloEditor *form() const { return m_editor->ui; }
    // The comparisons depend on order: the expected lists with two states are written
    // alphabetically, "editorState" before "globalState" before "homeState".
    QStringList activeStates() const;
    // Picks the pictures in the editor's embedded file dialog, one after the other.
    void choosePictures(const QStringList &paths);
    // Records about two seconds of the tone on the selected step; false on a time-out.
    bool recordSelectedStep();
    // Returns the path of the saved package, or an empty string when the save did not go through.
    QString saveThroughBox(const QString &name);
    void buildModule();
    void checkPackage(const QString &path);
    void checkReopened();
    void checkSummary();
    void checkTried();

    QTemporaryDir m_dir;
    QString m_tone;
    QList<Step> m_steps; // every exercise's steps, one after the other
    // Becomes null by itself when the window is deleted, so cleanup can delete it again after a
    // test that stopped between two windows.
    QPointer<DunmarshMainWindow> m_window;
    // A child of m_window and destroyed with it. The raw pointer is not cleared at that moment;
    // openWindowInEditor or cleanup gives it a new value.
    VireloEditor *m_editor = nullptr;
    // Plays the tone while the step is recorded. It is a member so that cleanup can stop the
    // player when a check fails before buildModule does.
    QProcess m_voice;
};

namespace {

const QString kTitle = QString::fromUtf8("La forêt en hiver");
const QString kInstruction = QString::fromUtf8("Range les images de la forêt.");
const QStringList kExercises { QString::fromUtf8("Le réveil"), QStringLiteral("La promenade") };
// With two exercises this makes 2 x 3 = 6 pictures, which must agree with the six names in
// initTestCase, the count in checkPackage and the "6" expected in the summary.
const int kPicturesPerExercise = 3;

// Looks through all the program's widgets, so the box is found whatever its parent is. Returns
// null when no visible box bears exactly this title.
VireloMessageBoxV1 *shownBox(const QString &title)
{
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *box = qobject_cast<VireloMessageBoxV1 *>(widget))
            if (box->isVisible() && box->findChild<QLabel *>(QStringLiteral("lblTitre"))
                && box->findChild<QLabel *>(QStringLiteral("lblTitre"))->text() == title)
                return box;
    return nullptr;
}

void closeBoxes()
{
    // The boxes are gathered first and deleted afterwards, because deleting one also destroys its
    // child widgets, whose pointers would still be in the list being walked.
    QList<VireloMessageBoxV1 *> shown;
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *box = qobject_cast<VireloMessageBoxV1 *>(widget))
            if (box->isVisible())
                shown << box;
    qDeleteAll(shown);
}

// Allows 8 levels of difference per channel, so a small shift from scaling or encoding passes: for
// pure red, (248, 5, 3) matches but (246, 0, 0) does not, being 9 away.
bool sameColour(QRgb pixel, const QColor &colour)
{
    return qAbs(qRed(pixel) - colour.red()) <= 8 && qAbs(qGreen(pixel) - colour.green()) <= 8
           && qAbs(qBlue(pixel) - colour.blue()) <= 8;
}

// The pictures-in-order exercise running on the home page.
ExerciceImagesEnOrdre *runningInOrder(QWidget *page)
{
    // The empty name matches any object name, so the type alone decides among the page's direct
    // children.
    return page->findChild<ExerciceImagesEnOrdre *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void TestVireloEditorRoad::initTestCase()
{
    // A non-empty answer becomes the skip message. Skipping here, in initTestCase, skips the whole
    // test class and not just this function.
    const QString missing = SoundFixtures::missingForRecording({ QStringLiteral("unzip"), QStringLiteral("pdftotext") });
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    QVERIFY(m_dir.isValid());
    // The window quits the program when closed: not the test's.
    qApp->setQuitOnLastWindowClosed(false);
    m_tone = m_dir.filePath(QStringLiteral("voix.wav"));
    QVERIFY(SoundFixtures::makeTone(m_tone, 44100, 2, 90.0));
    // Paired with the names by index, so both lists need the same length. Any two of these colours
    // differ by 255 in at least one channel, far beyond what sameColour tolerates, so one picture
    // cannot pass for another.
    const QColor colours[] = { Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta };
    // The accented capital in the first name matters: its recording is expected as
    // mic_ecureuil.ogg, so the test also covers how such a name is turned into a plain file name.
    const QStringList names { QString::fromUtf8("Écureuil.png"), QStringLiteral("sapin.png"), QStringLiteral("neige.png"),
                              QStringLiteral("renard.png"), QStringLiteral("hibou.png"), QStringLiteral("lune.png") };
    for (int i = 0; i < names.size(); ++i)
        m_steps.append({ TestSupport::makePicture(m_dir.filePath(names.at(i)), colours[i], QSize(240, 160)), colours[i], QStringLiteral("Texte de l'image %1").arg(i + 1) });
}

// Runs after a failed test too, so it can assume nothing about how far the test went: the player
// may still be running, boxes may be open and the window may already be gone.
void TestVireloEditorRoad::cleanup()
{
    if (m_voice.state() != QProcess::NotRunning) {
        m_voice.kill();
        m_voice.waitForFinished(5000);
    }
    closeBoxes();
    delete m_window;
    m_editor = nullptr;
}

QStringList TestVireloEditorRoad::activeStates() const
{
    return TestSupport::activeStates(m_window);
}

DunmarshMainWindow *TestVireloEditorRoad::openWindowInEditor()
{
    m_window = new DunmarshMainWindow(nullptr);
    // The test deletes the window itself. If closing also deleted it, the window could vanish
    // while the test is still using it.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->show();
    // The home state is reached from the event loop, so the window is polled instead of being
    // checked right after show().
    if (!QTest::qWaitFor([this]() { return activeStates() == QStringList({ "globalState", "homeState" }); }, 30000))
        return nullptr;
    m_window->findChild<QAction *>(QStringLiteral("action_Editeur_de_modules"))->trigger();
    m_editor = m_window->findChild<VireloEditor *>();
    // The recorder's state machine starts from the event loop.
    QCoreApplication::processEvents();
    return activeStates() == QStringList({ "editorState", "globalState" }) ? m_window.data() : nullptr;
}

// A check that fails in here only ends this function, which is why buildModule asks
// currentTestFailed() straight after the call.
void TestVireloEditorRoad::choosePictures(const QStringList &paths)
{
    QTest::mouseClick(form()->btnAjouteImage, Qt::LeftButton);
    QCOMPARE(form()->swAssistant->currentWidget(), form()->pageEditorSelectPictures);
    // The embedded dialog sits on this tab, and the loop below requires it to be visible.
    form()->tw_loadPictures->setCurrentWidget(form()->tabLocalSearch);
    QFileDialog *dialog = m_editor->m_picturesDialog;
    // These object names belong to the widgets of Qt's own file dialog. A native dialog would not
    // have them, and the QVERIFY below would stop the test.
    auto *files = dialog->findChild<QListView *>(QStringLiteral("listView"));
    auto *model = files ? qobject_cast<QFileSystemModel *>(files->model()) : nullptr;
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(model && buttons && buttons->button(QDialogButtonBox::Open));
    for (const QString &path : paths) {
        // As the teacher does: the picture picked in the dialog's list, then "Ouvrir".
        QVERIFY(dialog->isVisible());
        // The dialog must be showing the picture's folder before the selection, since it works out
        // selectedFiles() from its current directory and view.
        dialog->setDirectory(QFileInfo(path).absolutePath());
        const QModelIndex picked = model->index(path);
        QVERIFY(picked.isValid());
        // ClearAndSelect drops the picture picked in the previous round; otherwise selectedFiles()
        // could hold more than the single path compared next.
        files->selectionModel()->select(picked, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCOMPARE(dialog->selectedFiles(), QStringList { path });
        buttons->button(QDialogButtonBox::Open)->click();
        // An ordinary file dialog hides once a file is accepted. This one has to stay open, or the
        // next picture could not be picked.
        QVERIFY(dialog->isVisible());
    }
    QCOMPARE(form()->lwImages->count(), paths.size());
    // Only the base names are compared, so the editor may list a copy with another folder or
    // suffix: "sapin.png" counts as "sapin". The order of picking must be kept.
    for (int i = 0; i < paths.size(); ++i)
        QCOMPARE(QFileInfo(form()->lwImages->item(i)->data(Qt::UserRole + 1).toString()).completeBaseName(),
                 QFileInfo(paths.at(i)).completeBaseName());
    QTest::mouseClick(form()->btnLeavePicturesChoice, Qt::LeftButton);
    QCOMPARE(form()->swAssistant->currentWidget(), form()->pageEditorExercises);
}

// Needs a selected step and a tone already playing. It also returns false when the recorder's
// viewer or record button is not found, or when the button is disabled.
bool TestVireloEditorRoad::recordSelectedStep()
{
    form()->btnEnregistrer->click();
    auto *viewer = qobject_cast<VireloSoundRecorderV1 *>(m_editor->m_recorder->getViewer());
    QAbstractButton *record = m_editor->m_recorder->getControlAudio()->findChild<QAbstractButton *>(
        QStringLiteral("btnVireloControlAudioRecord"));
    if (!viewer || !record || !record->isEnabled())
        return false;
    record->click();
    // The duration is in milliseconds and counts what was really captured, so waiting for 2000
    // gives two seconds of sound however late the recorder starts.
    QAudioRecorder *recorder = viewer->audioRecorder();
    // The recorder starts a while after the click, longer on a loaded machine.
    if (!QTest::qWaitFor([recorder]() { return recorder->duration() >= 2000; }, 30000))
        return false;
    // Only asks the recorder to stop. The file is attached to the step later, so the caller has to
    // wait for it.
    m_editor->m_recorder->getControlAudio()->findChild<QAbstractButton *>(QStringLiteral("btnVireloControlAudioStop"))->click();
    return true;
}

QString TestVireloEditorRoad::saveThroughBox(const QString &name)
{
    bool ok = false;
    // The click on the save button is passed as a callback, so the shared helper decides when to
    // trigger it. A failure comes back through ok and is turned into an empty path.
    const QString path = TestSupport::saveThroughBox(
            m_window, [this]() { QTest::mouseClick(form()->btnSaveUnit, Qt::LeftButton); }, name, &ok);
    return ok ? path : QString();
}

// Leaves the editor on its save page, where the test's next action is the click on btnSaveUnit.
// The values entered here are the ones checkReopened, checkSummary and checkTried expect.
void TestVireloEditorRoad::buildModule()
{
    Ui::VireloEditor *ui = form();
    QTest::mouseClick(ui->btnCreateUnit, Qt::LeftButton);
    QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorExercises);
    for (int e = 0; e < kExercises.size(); ++e) {
        // A new module already comes with its first exercise, so the button is pressed only for
        // the following ones; the row check confirms that the new exercise is the selected one.
        if (e > 0)
            QTest::mouseClick(ui->btnAjouteExercice, Qt::LeftButton);
        QCOMPARE(ui->lwExercices->currentRow(), e);
        ui->leTitreExercice->setText(kExercises.at(e));
        // setText() does not emit editingFinished, which needs the Return key or a loss of focus,
        // so the slot is called by hand. The same goes for the module's title further down.
        m_editor->on_leTitreExercice_editingFinished();
        QStringList paths;
        // m_steps is flat, so a picture's index is e * 3 + s: the last picture of the second
        // exercise is 1 * 3 + 2 = 5.
        for (int s = 0; s < kPicturesPerExercise; ++s)
            paths << m_steps.at(e * kPicturesPerExercise + s).source;
        choosePictures(paths);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(ui->lwImagesExercice->count(), kPicturesPerExercise);
        for (int s = 0; s < kPicturesPerExercise; ++s) {
            // The text field belongs to the current picture, so the row has to be selected before
            // the text is set.
            ui->lwImagesExercice->setCurrentRow(s);
            ui->teTexteImage->setPlainText(m_steps.at(e * kPicturesPerExercise + s).text);
        }
    }

    // The first exercise's first step gets the teacher's voice.
    ui->lwExercices->setCurrentRow(0);
    QCOMPARE(ui->lwImagesExercice->count(), kPicturesPerExercise);
    // Selecting a row that is already current emits no signal. Going through -1 makes the move to
    // row 0 a real change, so the editor loads that step.
    ui->lwImagesExercice->setCurrentRow(-1);
    ui->lwImagesExercice->setCurrentRow(0);
    // Started before the recorder so that there is sound to capture; checkPackage later rejects a
    // silent recording.
    m_voice.start(QStringLiteral("paplay"), { QStringLiteral("--device=ci_USB_headset"), m_tone });
    QVERIFY(m_voice.waitForStarted(5000));
    QVERIFY(recordSelectedStep());
    const QString recording = m_editor->m_repertoireTemporaire + QStringLiteral("/data/mic_ecureuil.ogg");
    QListWidgetItem *step = ui->lwImagesExercice->item(0);
    // Two waits are needed: the first for the sound's path to be attached to the step, the second
    // for the editor to finish its recording work. Only then does the test stop the player and
    // move on to other pages.
    QTRY_COMPARE_WITH_TIMEOUT(step->data(Qt::UserRole + 3).toString(), recording, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_editor->m_stepRecording.active, 30000);
    m_voice.kill();
    m_voice.waitForFinished(5000);

    // The first exercise also accepts the first two pictures the other way round.
    QTest::mouseClick(ui->btnAutresSolutions, Qt::LeftButton);
    QCOMPARE(ui->swAssistant->currentWidget(), ui->autreSolutions);
    ui->chkbSolution1->setChecked(true);
    QListWidget *column = ui->lwImagesSolution1;
    QCOMPARE(column->count(), kPicturesPerExercise);
    // takeItem(1) is evaluated before the insertion, so the second picture is lifted out and put
    // on top: 1,2,3 becomes 2,1,3, the order checkReopened looks for.
    column->insertItem(0, column->takeItem(1));
    QTest::mouseClick(ui->btnFinAutresSolutions, Qt::LeftButton);
    QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorExercises);
    QCOMPARE(ui->leAutresSolutions->text(), QStringLiteral("1 autre(s) solution(s) acceptable(s)"));

    // Settings: the kinds offered and how the pictures-in-order exercise behaves.
    m_editor->slotVroEditorChangePageRequested(2);
    QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorSettings);
    // Some boxes are checked and others unchecked, so a reopened module cannot match by having
    // every option in the same state.
    ui->chkbImagesEnOrdre->setChecked(true);
    ui->chkbAfficherTexte->setChecked(true);
    ui->chkbAssocieTextesImages->setChecked(false);
    ui->chkbEnregistre->setChecked(false);
    ui->chkbEcoute->setChecked(true);
    ui->chkbMontrerImagesEnOrdre->setChecked(false);
    ui->sbDuree->setValue(7);
    ui->chkbLireTexte->setChecked(true);

    m_editor->slotVroEditorChangePageRequested(3);
    QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorInstructions);
    ui->vroInstructionImagesEnOrdre->setInstructionText(kInstruction);

    m_editor->slotVroEditorChangePageRequested(4);
    QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorSave);
    ui->leTitreGeneral->setText(kTitle);
    m_editor->on_leTitreGeneral_editingFinished();
    ui->teDescription->setPlainText(QStringLiteral("Une histoire d'animaux"));
    ui->leAuteur->setText(QStringLiteral("Paul Martin"));
    ui->sbLevel->setValue(3);
}

// Called after each of the two saves, so the package written from a reopened module must meet the
// same conditions as the first one.
void TestVireloEditorRoad::checkPackage(const QString &path)
{
    // testzip() reads every entry and verifies its checksum. The counts are minimums, so extra
    // files are allowed. A failed assert gives a non-zero exit code and its message on stderr,
    // shown by the check below. The last line extracts the recording for the sound checks.
    const TestSupport::Run run = TestSupport::python(
        "import sys, zipfile, fnmatch\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "assert z.testzip() is None, z.testzip()\n"
        "names = z.namelist()\n"
        "def count(p): return len(fnmatch.filter(names, p))\n"
        "assert count('data/*.png') >= 6, names\n"
        "assert count('data/sounds/*.ogg') >= 4, names\n"
        "for n in ('data/mic_ecureuil.ogg', 'conf/modules.conf', 'mimetype', 'META-INF/manifest.xml', 'lom.xml'):\n"
        "    assert n in names, (n, names)\n"
        "open(sys.argv[2], 'wb').write(z.read('data/mic_ecureuil.ogg'))\n",
        { path, m_dir.filePath(QStringLiteral("extrait.ogg")) });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const TestSupport::Run listing = TestSupport::run(QStringLiteral("unzip"), { QStringLiteral("-Z"), path });
    QVERIFY2(listing.exitCode == 0, listing.err.constData());
    QVERIFY(listing.out.contains("data/mic_ecureuil.ogg"));
    QVERIFY(listing.out.contains("conf/modules.conf"));
    const TestSupport::Run info = TestSupport::run(QStringLiteral("ogginfo"), { m_dir.filePath(QStringLiteral("extrait.ogg")) });
    QVERIFY2(info.exitCode == 0 && info.out.contains("type vorbis"), info.out.constData());
    // A valid Vorbis file could still be silent; the level shows that the recording holds actual
    // sound.
    QVERIFY(SoundFixtures::channelRms(m_dir.filePath(QStringLiteral("extrait.ogg")), 1) > 0.01);

    // The program's own package reader opens it with the module inside.
    QSharedPointer<VireloFileV1> opened(new VireloFileV1(nullptr), &QObject::deleteLater);
    QVERIFY(opened->vroFileOpen(path, QStringLiteral("zip")));
    const VireloModuleConfigV1 config =
        VireloModuleConfigV1::read(opened->vroFileGetDirectory().absolutePath(), VireloModuleConfigV1::HomeState);
    QCOMPARE(config.titre, kTitle);
    QCOMPARE(config.exercices.size(), kExercises.size());
}

void TestVireloEditorRoad::checkReopened()
{
    Ui::VireloEditor *ui = form();
    QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorExercises);
    // The editor works on the module the window opened, not on the window's first one.
    QCOMPARE(m_editor->vroEditorGetFile(), m_window->vroDMMWSMgetVireloFile());
    // Every picture and recording path must begin with this folder. A path still pointing at the
    // pictures in m_dir would mean that the module depends on files outside its package.
    const QString data = m_window->vroDMMWSMgetVireloFile()->vroFileGetDirectory().absolutePath() + QStringLiteral("/data/");
    QCOMPARE(m_editor->m_repertoireTemporaire + QStringLiteral("/data/"), data);
    QCOMPARE(ui->lwExercices->count(), kExercises.size());
    for (int e = 0; e < kExercises.size(); ++e) {
        QCOMPARE(ui->lwExercices->item(e)->text(), kExercises.at(e));
        ui->lwExercices->setCurrentRow(e);
        QCOMPARE(ui->leTitreExercice->text(), kExercises.at(e));
        QCOMPARE(ui->lwImagesExercice->count(), kPicturesPerExercise);
        for (int s = 0; s < kPicturesPerExercise; ++s) {
            const Step &expected = m_steps.at(e * kPicturesPerExercise + s);
            QListWidgetItem *step = ui->lwImagesExercice->item(s);
            const QString picture = step->data(Qt::UserRole + 1).toString();
            QVERIFY2(picture.startsWith(data), qPrintable(picture));
            const QImage image(picture);
            QVERIFY2(!image.isNull(), qPrintable(picture));
            // The image is known not to be null here, so the centre pixel exists. Taking the
            // centre works at any size and stays clear of the edges.
            QVERIFY(sameColour(image.pixel(image.width() / 2, image.height() / 2), expected.colour));
            QCOMPARE(step->data(Qt::UserRole + 2).toString(), expected.text);
            const QString sound = step->data(Qt::UserRole + 3).toString();
            // Only the first step was recorded. The others must have an empty path, which shows
            // that the sound has not spread to the neighbouring steps.
            if (e == 0 && s == 0) {
                QCOMPARE(sound, data + QStringLiteral("mic_ecureuil.ogg"));
                const TestSupport::Run info = TestSupport::run(QStringLiteral("ogginfo"), { sound });
                QVERIFY2(info.out.contains("type vorbis"), info.out.constData());
            } else {
                QVERIFY2(sound.isEmpty(), qPrintable(sound));
            }
        }
        // An accepted order is stored as positions counted from 1, separated by commas and closed
        // by a semicolon: "2,1,3;" puts the second picture first. The second exercise was given
        // none, so its value is empty.
        QCOMPARE(m_editor->m_reponsesAlternatives.value(e), e == 0 ? QStringLiteral("2,1,3;") : QString());
    }
    // The solutions page shows the accepted order again, with the pictures it names.
    ui->lwExercices->setCurrentRow(0);
    QTest::mouseClick(ui->btnAutresSolutions, Qt::LeftButton);
    QVERIFY(ui->chkbSolution1->isChecked());
    QVERIFY(!ui->chkbSolution2->isChecked());
    QCOMPARE(ui->lwImagesSolution1->count(), kPicturesPerExercise);
    // The top of the column must be the exercise's second picture and the next one its first, so
    // the stored numbers are checked against the pictures they stand for.
    QCOMPARE(ui->lwImagesSolution1->item(0)->data(Qt::UserRole + 1).toString(), ui->lwImagesExercice->item(1)->data(Qt::UserRole + 1).toString());
    QCOMPARE(ui->lwImagesSolution1->item(1)->data(Qt::UserRole + 1).toString(), ui->lwImagesExercice->item(0)->data(Qt::UserRole + 1).toString());
    QTest::mouseClick(ui->btnFinAutresSolutions, Qt::LeftButton);
    // Leaving the page without a change must keep the stored order as it was, neither lost nor
    // added twice.
    QCOMPARE(m_editor->m_reponsesAlternatives.value(0), QStringLiteral("2,1,3;"));
    QCOMPARE(ui->leAutresSolutions->text(), QStringLiteral("1 autre(s) solution(s) acceptable(s)"));

    QVERIFY(ui->chkbImagesEnOrdre->isChecked());
    QVERIFY(ui->chkbAfficherTexte->isChecked());
    QVERIFY(!ui->chkbAssocieTextesImages->isChecked());
    QVERIFY(!ui->chkbEnregistre->isChecked());
    QVERIFY(ui->chkbEcoute->isChecked());
    QVERIFY(!ui->chkbMontrerImagesEnOrdre->isChecked());
    QCOMPARE(ui->sbDuree->value(), 7);
    QVERIFY(ui->chkbLireTexte->isChecked());
    QCOMPARE(ui->vroInstructionImagesEnOrdre->instructionPlainText(), kInstruction);
    QCOMPARE(ui->leTitreGeneral->text(), kTitle);
    QCOMPARE(ui->leAuteur->text(), QStringLiteral("Paul Martin"));
    QCOMPARE(ui->teDescription->toPlainText(), QStringLiteral("Une histoire d'animaux"));
    QCOMPARE(ui->sbLevel->value(), 3);
}

// Needs a loaded module in the editor and returns to the editor state at the end, from which
// checkTried starts.
void TestVireloEditorRoad::checkSummary()
{
    m_editor->slotVroEditorChangePageRequested(4);
    QTest::mouseClick(form()->btnShowAbstract, Qt::LeftButton);
    // A single state is expected: on the print page globalState is no longer active either, unlike
    // in the editor and on the home page.
    QCOMPARE(activeStates(), QStringList { "printPageState" });
    QTemporaryDir out;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out.filePath(QStringLiteral("resume.pdf")));
    m_window->vroDMMWgetTexte()->document()->print(&printer);
    const TestSupport::Run run = TestSupport::run(
        QStringLiteral("pdftotext"), { QStringLiteral("-enc"), QStringLiteral("UTF-8"), out.filePath(QStringLiteral("resume.pdf")),
                                       QStringLiteral("-") });
    QCOMPARE(run.exitCode, 0);
    // simplified() turns line breaks and runs of spaces into single spaces, so a sentence wrapped
    // in the PDF is still found by contains().
    const QString printed = QString::fromUtf8(run.out).simplified();
    const QStringList expected { "Titre du module : " + kTitle, "Auteur : Paul Martin",
                                 "Nombre d'exercices : 2 exercices.", "Nombre d'images 6.", kExercises.at(0),
                                 kExercises.at(1), "Nombre d'images dans l'exercice : 3", kInstruction };
    for (const QString &line : expected)
        QVERIFY2(printed.contains(line), qPrintable(line + " in " + printed));
    QVERIFY2(!printed.contains(QStringLiteral("Il y a quelque chose qui ne va pas !")), qPrintable(printed));
    m_window->findChild<QPushButton *>(QStringLiteral("btnBackToPreviousPage"))->click();
    QCOMPARE(activeStates(), QStringList({ "editorState", "globalState" }));
}

void TestVireloEditorRoad::checkTried()
{
    QTest::mouseClick(form()->btnTrySettings, Qt::LeftButton);
    QCOMPARE(activeStates(), QStringList({ "globalState", "homeState" }));
    VireloMessageBoxV1 *told = shownBox(QStringLiteral("Passage en mode essai..."));
    QVERIFY(told);
    // The slot is called by name through the meta-object system, which works whatever its C++
    // access level.
    QMetaObject::invokeMethod(told, "on_btnOK_clicked");
    auto *page = qobject_cast<VireloPageAccueilV1 *>(m_window->vroDMMWSMgetVireloPageAccueil());
    QVERIFY(page);
    // The editor stays bound: the way back to it is on the home page.
    QVERIFY(page->getBoutonRetourEditeur()->isVisible());
    QVERIFY(m_window->findChild<QMenu *>(QStringLiteral("menuExercices"))->isEnabled());
    // Indexed by zone number, which is also the object name of the matching menu action, "0" to
    // "4". Zone and action must agree for each exercise.
    const QList<bool> offered { true, true, false, false, true };
    for (int n = 0; n < offered.size(); ++n) {
        QCOMPARE(page->getZones().at(n)->isActif(), offered.at(n));
        QCOMPARE(m_window->findChild<QAction *>(QString::number(n))->isEnabled(), offered.at(n));
    }

    // The pictures-in-order exercise starts from its zone with the module's pictures.
    m_window->slotVroDMMWSMlaunchExercise(0);
    QTRY_COMPARE(activeStates(), QStringList({ "exerciseState", "globalState" }));
    // The waits below run the event loop, during which the exercise could be destroyed; the
    // guarded pointer lets shownColours notice that and return an empty list.
    QPointer<ExerciceImagesEnOrdre> exercise = runningInOrder(page);
    QVERIFY(exercise);
    // Reads the labels afresh at each call so that it can be polled. Labels without a picture are
    // left out, so the size of the list is the number of pictures really shown.
    const auto shownColours = [&exercise]() {
        QList<QRgb> found;
        if (!exercise)
            return found;
        for (VireloGraphicsEtiquetteV1 *label : exercise->getEtiquettes()) {
            const QImage image = label->getItemImage() ? label->getItemImage()->pixmap().toImage() : QImage();
            if (!image.isNull())
                found << image.pixel(image.width() / 2, image.height() / 2);
        }
        return found;
    };
    QAbstractButton *next = nullptr;
    // The assignment is repeated at each try, so next holds the button found last. Both the button
    // and the remote control around it must be enabled before the click.
    QTRY_VERIFY_WITH_TIMEOUT((next = exercise->getVroExerciceTelecommande()->findChild<QAbstractButton *>(
                                  QStringLiteral("btnSuivant")))
                                 && next->isEnabled() && exercise->getVroExerciceTelecommande()->isEnabled(),
                             30000);
    next->click();
    QTRY_COMPARE_WITH_TIMEOUT(shownColours().size(), kPicturesPerExercise, 30000);
    const QList<QRgb> colours = shownColours();
    // The order on screen is not checked, only the presence of each colour. With exactly three
    // pictures shown and three distinct colours to find, each picture must appear once. Indexes 0
    // to 2 are the first exercise's steps.
    for (int s = 0; s < kPicturesPerExercise; ++s) {
        const QColor expected = m_steps.at(s).colour;
        QVERIFY2(std::any_of(colours.begin(), colours.end(), [&](QRgb c) { return sameColour(c, expected); }),
                 qPrintable(expected.name()));
    }

    // The exercise ends and the window is home again, still offering the module.
    delete exercise.data();
    QTRY_COMPARE(activeStates(), QStringList({ "globalState", "homeState" }));
    QVERIFY(page->getZones().at(0)->isActif());
    // Back in the editor, the teacher finds the module as it was tried.
    QTest::mouseClick(page->getBoutonRetourEditeur(), Qt::LeftButton);
    QCOMPARE(activeStates(), QStringList({ "editorState", "globalState" }));
    // Trying the module must not have replaced the file the editor works on.
    QCOMPARE(m_editor->vroEditorGetFile(), m_window->vroDMMWSMgetVireloFile());
    QCOMPARE(form()->lwExercices->count(), kExercises.size());
    QCOMPARE(form()->leTitreGeneral->text(), kTitle);
}

void TestVireloEditorRoad::builtSavedReopenedTriedAndPrinted()
{
    QVERIFY(openWindowInEditor());
    buildModule();
    if (QTest::currentTestFailed())
        return;
    const QString path = saveThroughBox(QStringLiteral("la-foret"));
    QVERIFY(!path.isEmpty());
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("la-foret.vro"));
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(activeStates(), QStringList({ "editorState", "globalState" }));
    checkPackage(path);
    if (QTest::currentTestFailed())
        return;

    // A fresh window: the module comes back through "Modifier un module existant".
    closeBoxes();
    // The old window has to go first: openWindowInEditor overwrites m_window, after which nothing
    // here could delete it.
    delete m_window;
    QVERIFY(openWindowInEditor());
    QTest::mouseClick(form()->btnModifyUnit, Qt::LeftButton);
    QCOMPARE(activeStates(), QStringList { "boxFileManagerState" });
    m_window->vroDMMWSMgetVireloBoxFileManager()->ouvertureFichier(path);
    QCOMPARE(activeStates(), QStringList({ "editorState", "globalState" }));
    checkReopened();
    if (QTest::currentTestFailed())
        return;
    // Saved again over the package it came from, the module keeps everything.
    m_editor->slotVroEditorChangePageRequested(4);
    // The same name must give the same path, which shows that the package was overwritten and no
    // second one was written beside it.
    QCOMPARE(saveThroughBox(QStringLiteral("la-foret")), path);
    closeBoxes();
    checkPackage(path);
    if (QTest::currentTestFailed())
        return;
    checkSummary();
    if (QTest::currentTestFailed())
        return;
    checkTried();
}

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file,
// and it must come after the class.
VIRELO_TEST_MAIN(TestVireloEditorRoad)

#include "tst_vireloeditorroad.moc"
