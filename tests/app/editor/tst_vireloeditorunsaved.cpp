/*
 * Drives the main window and its module editor in one process and checks what happens to unsaved
 * work. init() gives each test a fresh window already switched to the editor, and cleanup()
 * removes leftover message boxes and then the window. In between, helpers build a small module
 * through the editor's own slots, save it through the box file manager, reopen it and answer the
 * question on screen. Results are read from the names of the active machine states, the window's
 * modified mark and title, the form's fields, and the configuration or package written to disk.
 * The editor pointer is borrowed from the window, so it is valid only between init() and
 * cleanup().
 */
#include "testsupport.h"

#include "dunmarshmainwindow.h"
#include "vireloeditor.h"
#include "vireloeditorform.h"

#include "vireloboxfilemanagerv1/vireloboxfilemanagerv1.h"
#include "virelofilev1/virelofilev1.h"
#include "virelographicmenuv1/virelographicmenuv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomoduleconfigv1/virelomoduleconfigv1.h"
#include "virelomultimediav1/virelocontrolaudiov1.h"
#include "virelomultimediav1/virelomultimediav1.h"
#include "virelopageaccueilv1/virelopageaccueilv1.h"
#include "virelopageaccueilv1/virelozonev1.h"

#include <QAbstractState>
#include <QAction>
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QTabWidget>
#include <functional>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>

namespace {

// Looks through every widget of the application, not only the window's children, so a box is found
// whatever its parent. The list is a snapshot taken before it is returned, which lets callers
// delete the boxes while looping over it. Hidden boxes are left out.
QList<VireloMessageBoxV1 *> shownBoxes()
{
    QList<VireloMessageBoxV1 *> found;
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *box = qobject_cast<VireloMessageBoxV1 *>(widget))
            if (box->isVisible())
                found.append(box);
    return found;
}

// The label argument is the object name of a QLabel inside the box. When there is none the result
// is an empty string, so a comparison with a real title simply fails instead of reading a null
// pointer.
QString boxText(VireloMessageBoxV1 *box, const char *label)
{
    const QLabel *found = box->findChild<QLabel *>(QLatin1String(label));
    return found ? found->text() : QString();
}

// Matches the whole title exactly, accents included, and gives nullptr when no visible box bears
// it. If two boxes share a title, which one comes back is not defined, because
// QApplication::allWidgets() promises no order; tests therefore delete a box before expecting
// another with the same title.
VireloMessageBoxV1 *shownBox(const QString &title)
{
    for (VireloMessageBoxV1 *box : shownBoxes())
        if (boxText(box, "lblTitre") == title)
            return box;
    return nullptr;
}

const QString kUnsaved = QString::fromUtf8("Modifications non enregistrées");

// Widgets drawn over one another on a page: visible siblings whose rectangles meet, or a
// widget reaching out of its parent. Composite widgets are taken whole.
QStringList overlaps(QWidget *page)
{
    // Each entry names the two widgets concerned by object name, so a failed comparison with an
    // empty list prints what collides with what.
    QStringList found;
    // Tells which widgets are not opened up: their inner parts, such as a spin box's line edit,
    // overlap by design. Classes whose name starts with "Virelo" are recognised through their meta
    // object, so their headers are not needed, but those derived from QGroupBox are plain
    // containers and are still walked.
    const auto whole = [](const QWidget *widget) {
        return qobject_cast<const QAbstractScrollArea *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
               || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractButton *>(widget)
               || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QLabel *>(widget)
               || qobject_cast<const QTabWidget *>(widget)
               || (QString::fromLatin1(widget->metaObject()->className()).startsWith(QLatin1String("Virelo"))
                   && !qobject_cast<const QGroupBox *>(widget));
    };
    // A std::function is used because the lambda calls itself through its own name. It captures by
    // reference, which holds only as long as this call lasts.
    std::function<void(QWidget *)> walk = [&](QWidget *parent) {
        QList<QWidget *> shown;
        // isVisible() also depends on the ancestors, so the page must be the one on display; on a
        // hidden page this list would be empty and nothing would be reported. Separate windows and
        // widgets without area cannot cover anything and are skipped.
        for (QWidget *child : parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !child->isWindow() && child->width() > 0 && child->height() > 0)
                shown << child;
        // A child's geometry() is in its parent's coordinates, as is the parent's rect(), so the
        // two compare directly. Starting j after i reports each pair once. Neighbours that merely
        // touch do not count: a widget 100 wide at x 0 ends at pixel 99 and does not meet one
        // starting at 100.
        for (int i = 0; i < shown.size(); ++i) {
            const QRect inside = shown.at(i)->geometry();
            if (!parent->rect().contains(inside))
                found << shown.at(i)->objectName() + QStringLiteral(" out of ") + parent->objectName();
            for (int j = i + 1; j < shown.size(); ++j)
                if (inside.intersects(shown.at(j)->geometry()))
                    found << shown.at(i)->objectName() + QStringLiteral(" over ") + shown.at(j)->objectName();
            // A widget taken whole has still been compared with its siblings above; only its own
            // children are left alone.
            if (!whole(shown.at(i)))
                walk(shown.at(i));
        }
    };
    walk(page);
    return found;
}

// Warnings of the window's modified mark, counted while the tests run.
int g_markWarnings = 0;
// Receives the handler that was in place before the tests' own one, so messages are still passed
// on and appear in the test output.
QtMessageHandler g_previous = nullptr;
void countMarkWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Qt prints a warning naming setWindowModified when a window is marked as modified while its
    // title has no "[*]" placeholder. Matching the function's name is enough to count these.
    if (text.contains(QLatin1String("setWindowModified")))
        ++g_markWarnings;
    if (g_previous)
        g_previous(type, context, text);
}

} // namespace

// What becomes of a teacher's unsaved module in the main window: quitting, leaving the
// editor and beginning a new module ask first, and the window then holds what it says.
class TestVireloEditorUnsaved : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void quittingAsksFirst_data();
    void quittingAsksFirst();
    void leavingTheEditorAsksFirst_data();
    void leavingTheEditorAsksFirst();
    void lookingThroughTheStepsChangesNothing();
    void newModuleAsksFirstAndStartsClean();
    void homeFollowsAModuleLetGo();
    void actionsAnswerAtHomeAfterTrying();
    void titleCarriesTheMarkAndItsSeparators();
    void stepDeletionDropsOrdersThatBecameTheNormalOne();
    void alternativesCountFollowsTheExercise();
    void emptyExerciseOffersNoSoundAndSaveSaysWhy();
    void everyPageFitsTheSmallestWindow();

private:
    // Direct access to the editor's generated form. It needs m_editor, so it may only be called
    // once init() has found the editor.
    Ui::VireloEditor *form() const { return m_editor->ui; }
    QStringList activeStates() const;
    QString makePicture(const QString &name, const QColor &colour);
    void newModule(const QList<int> &pictures, const QString &title);
    // Saves through the box file manager; the package path (empty on failure).
    QString saveInBox(const QString &name);
    QString savedModule(const QString &name, const QString &title);
    void openInEditor(const QString &package);
    void answer(const char *button);

    // Holds the source pictures for the whole run, shared by all the tests; the folder goes away
    // with the test object.
    QTemporaryDir m_sources;
    QPointer<DunmarshMainWindow> m_window;
    // Belongs to the window, which deletes it; cleanup() sets it back to null so that no test sees
    // the editor of the previous window.
    VireloEditor *m_editor = nullptr;
    // Runs on across tests without being reset, so every picture gets a file name and a step text
    // of its own: image0.png with "Texte 0", then image1.png, and so on.
    int m_pictures = 0;
};

void TestVireloEditorUnsaved::initTestCase()
{
    QVERIFY(m_sources.isValid());
    // Some tests close the only window. Without this the application would be asked to quit at
    // that moment, with other tests still to run.
    qApp->setQuitOnLastWindowClosed(false);
    g_previous = qInstallMessageHandler(countMarkWarnings);
}

void TestVireloEditorUnsaved::init()
{
    m_window = new DunmarshMainWindow(nullptr);
    // The window has to survive close(), since the tests read isVisible() afterwards and cleanup()
    // deletes it.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->show();
    // The state machine starts from the event loop, hence the polling. Once it runs, the switch to
    // the editor is expected to be done when trigger() returns, so the next comparison does not
    // wait.
    QTRY_COMPARE(activeStates(), QStringList({ "globalState", "homeState" }));
    m_window->findChild<QAction *>(QStringLiteral("action_Editeur_de_modules"))->trigger();
    QCOMPARE(activeStates(), QStringList({ "editorState", "globalState" }));
    m_editor = m_window->findChild<VireloEditor *>();
    QVERIFY(m_editor);
    // Warnings raised while the window was being built are not the test's concern, so the count
    // starts here.
    g_markWarnings = 0;
}

void TestVireloEditorUnsaved::cleanup()
{
    // Qt Test also calls cleanup() after a failed test, so a question left open by a check that
    // returned early is removed here and cannot be mistaken for the next test's. Boxes go before
    // the window, while the pointers just collected are surely still valid.
    for (VireloMessageBoxV1 *box : shownBoxes())
        delete box;
    delete m_window;
    m_editor = nullptr;
}

// The machine's configuration is a set without order, so the names are sorted and expected lists
// must be written alphabetically: "editorState" before "globalState" before "homeState". The box
// file manager's state is expected alone, without "globalState" beside it.
QStringList TestVireloEditorUnsaved::activeStates() const
{
    QStringList names;
    for (QAbstractState *state : m_window->vroDMMWSMgetStateMachine()->configuration())
        names << state->objectName();
    names.sort();
    return names;
}

// A plain colour is enough, because tests count pictures or steps and do not look at what is
// drawn. The image format follows the suffix of the name.
QString TestVireloEditorUnsaved::makePicture(const QString &name, const QColor &colour)
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = m_sources.filePath(name);
    image.save(path);
    return path;
}

// The list gives the number of steps of each exercise: { 3, 3 } makes two exercises of three
// steps. The editor must hold no unsaved work beforehand, otherwise creating a module first raises
// the question instead of starting afresh.
void TestVireloEditorUnsaved::newModule(const QList<int> &pictures, const QString &title)
{
    m_editor->on_btnCreateUnit_clicked();
    const QColor colours[] = { Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta };
    for (int i = 0; i < pictures.size(); ++i) {
        // Creating the module already supplies its first exercise, so one is added only from the
        // second entry on.
        if (i > 0)
            m_editor->on_btnAjouteExercice_clicked();
        for (int j = 0; j < pictures.at(i); ++j, ++m_pictures) {
            // The six colours come round again: picture 7 takes colours[1], green.
            const QString picture = makePicture(QStringLiteral("image%1.png").arg(m_pictures), colours[m_pictures % 6]);
            m_editor->appendStepItem(m_editor->writeTemporaryImageFile(picture), QStringLiteral("Texte %1").arg(m_pictures),
                                     QString());
        }
    }
    form()->leTitreGeneral->setText(title);
    // setText() does not emit editingFinished, so the slot is called by hand, as if the teacher
    // had left the field. Without it the editor would not take note of the title.
    m_editor->on_leTitreGeneral_editingFinished();
}

// Expects the window to be in the box file manager already, after a save request; in another state
// it returns an empty path without touching anything. The spy is in place before the click because
// the save may finish within it.
QString TestVireloEditorUnsaved::saveInBox(const QString &name)
{
    VireloBoxFileManagerV1 *box = m_window->vroDMMWSMgetVireloBoxFileManager();
    if (activeStates() != QStringList { "boxFileManagerState" })
        return QString();
    QSignalSpy saved(box, &VireloBoxFileManagerV1::signalVroFileSaved);
    box->findChild<QLineEdit *>(QStringLiteral("leNomFichierSauvegarder"))->setText(name);
    box->findChild<QPushButton *>(QStringLiteral("btnNomFichierSauvegarder"))->click();
    // When the click alone did not save and a "Confirmation" box is up, it is accepted. The tests
    // that save again under the same name go through this helper too.
    if (saved.isEmpty())
        if (VireloMessageBoxV1 *confirm = shownBox(QStringLiteral("Confirmation")))
            QMetaObject::invokeMethod(confirm, "on_btnOK_clicked");
    // The signal's third argument is the success flag and the second one the path of the package.
    // No signal at all and a signal reporting failure both end as an empty path.
    if (saved.isEmpty() || !saved.first().at(2).toBool())
        return QString();
    return saved.first().at(1).toString();
}

// Builds one exercise of three steps, the least the editor lets a teacher save, and leaves the
// window in the editor, ready for openInEditor(). The boxes shown after saving are deleted
// unanswered, so that later searches by title do not meet them.
QString TestVireloEditorUnsaved::savedModule(const QString &name, const QString &title)
{
    newModule({ 3 }, title);
    m_editor->on_btnSaveUnit_clicked();
    const QString path = saveInBox(name);
    for (VireloMessageBoxV1 *box : shownBoxes())
        delete box;
    return path;
}

// Follows the teacher's route through the "modify" button and the box file manager, but hands over
// the path directly instead of picking the file in a list. A check that fails here leaves only
// this helper; the calling test goes on, marked as failed.
void TestVireloEditorUnsaved::openInEditor(const QString &package)
{
    QTest::mouseClick(form()->btnModifyUnit, Qt::LeftButton);
    QCOMPARE(activeStates(), QStringList { "boxFileManagerState" });
    m_window->vroDMMWSMgetVireloBoxFileManager()->ouvertureFichier(package);
    QCOMPARE(activeStates(), QStringList({ "editorState", "globalState" }));
}

// The argument is the name of a slot of the message box: on_btnOui_clicked saves,
// on_btnNon_clicked lets the work go, on_btnAnnuler_clicked stays. It is invoked by name, so a
// renamed slot shows up when the tests run, not when they are built.
void TestVireloEditorUnsaved::answer(const char *button)
{
    VireloMessageBoxV1 *box = shownBox(kUnsaved);
    QVERIFY2(box, "the unsaved changes question is not on screen");
    QMetaObject::invokeMethod(box, button);
}

void TestVireloEditorUnsaved::quittingAsksFirst_data()
{
    QTest::addColumn<bool>("fromHome");
    QTest::addColumn<QString>("button");
    QTest::newRow("close button in the editor, cancelled") << false << "on_btnAnnuler_clicked";
    QTest::newRow("close button in the editor, let go") << false << "on_btnNon_clicked";
    QTest::newRow("close button in the editor, saved") << false << "on_btnOui_clicked";
    QTest::newRow("Ctrl+Q while trying, cancelled") << true << "on_btnAnnuler_clicked";
    QTest::newRow("Ctrl+Q while trying, saved") << true << "on_btnOui_clicked";
}

// Each data row picks a way of quitting and an answer. From home, the module has been handed over
// for trying, so the work is unsaved although the editor is no longer on screen, and quitting must
// still ask.
void TestVireloEditorUnsaved::quittingAsksFirst()
{
    QFETCH(bool, fromHome);
    QFETCH(QString, button);
    newModule({ 3 }, QString::fromUtf8("La forêt"));
    QVERIFY(m_window->isWindowModified());
    if (fromHome) {
        // The button that tries the settings is on step 4 of the editor, which has to be showing
        // for the mouse click to reach it.
        m_editor->slotVroEditorChangePageRequested(4);
        QTest::mouseClick(form()->btnTrySettings, Qt::LeftButton);
        QCOMPARE(activeStates(), QStringList({ "globalState", "homeState" }));
        // Boxes raised by the change to home are cleared, so that the question is looked for among
        // fresh ones.
        for (VireloMessageBoxV1 *box : shownBoxes())
            delete box;
        m_window->findChild<QAction *>(QStringLiteral("actionQuitter"))->trigger();
    } else {
        m_window->close();
    }
    // Nothing went yet: the window, its machine and the work are all there.
    QVERIFY(m_window->isVisible());
    // Asking must come before the machine is stopped: once in its final state, cancelling could
    // not bring the window back to work.
    QVERIFY(!activeStates().contains(QStringLiteral("finalState")));
    answer(qPrintable(button));
    if (button == QLatin1String("on_btnAnnuler_clicked")) {
        QVERIFY(m_window->isVisible());
        QVERIFY(m_window->isWindowModified());
        // Cancelling leaves the teacher where the question was asked, at home or in the editor,
        // with the work still marked as unsaved.
        QCOMPARE(activeStates(), fromHome ? QStringList({ "globalState", "homeState" })
                                          : QStringList({ "editorState", "globalState" }));
        return;
    }
    if (button == QLatin1String("on_btnNon_clicked")) {
        QVERIFY(!m_window->isVisible());
        return;
    }
    // Saved first, through the box file manager, then the window goes.
    QCOMPARE(activeStates(), QStringList { "boxFileManagerState" });
    const QString path = saveInBox(QStringLiteral("la-foret"));
    QVERIFY(!path.isEmpty());
    // The window goes by itself after the save, possibly some event loop turns later, so this
    // waits.
    QTRY_VERIFY(!m_window->isVisible());
    // The package is checked with Python's zipfile, independently of the program's own reader.
    // testzip() returns None when every entry's checksum is right. The title is compared only up
    // to "La for", before the accented letter, so the way it is encoded does not matter. The count
    // printed is that of the entries starting with "data/image", one for each of the three
    // pictures.
    const TestSupport::Run run = TestSupport::python(
        "import sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "assert z.testzip() is None\n"
        "conf = z.read('conf/modules.conf').decode('utf-8')\n"
        "assert 'titre=La for' in conf, conf\n"
        "print(len([n for n in z.namelist() if n.startswith('data/image')]))\n",
        { path });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(run.out.trimmed(), QByteArray("3"));
}

void TestVireloEditorUnsaved::leavingTheEditorAsksFirst_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("cancelled") << "on_btnAnnuler_clicked";
    QTest::newRow("let go") << "on_btnNon_clicked";
    QTest::newRow("saved") << "on_btnOui_clicked";
}

// The package says "Le lac" and the form "Le lac en hiver" when the question comes. Cancelling
// keeps the form as typed, letting go brings back "Le lac", and saving makes "Le lac en hiver" the
// content of the package.
void TestVireloEditorUnsaved::leavingTheEditorAsksFirst()
{
    QFETCH(QString, button);
    const QString path = savedModule(QStringLiteral("le-lac"), QStringLiteral("Le lac"));
    QVERIFY(!path.isEmpty());
    QVERIFY(!m_window->isWindowModified());
    openInEditor(path);
    QVERIFY(!m_window->isWindowModified());
    form()->leTitreGeneral->setText(QStringLiteral("Le lac en hiver"));
    m_editor->on_leTitreGeneral_editingFinished();
    QVERIFY(m_window->isWindowModified());

    m_editor->slotVroEditorLeaveVireloEditor();
    // The request to leave only raises the question; the state must not move until it is answered.
    QCOMPARE(activeStates(), QStringList({ "editorState", "globalState" }));
    answer(qPrintable(button));
    if (button == QLatin1String("on_btnAnnuler_clicked")) {
        QCOMPARE(activeStates(), QStringList({ "editorState", "globalState" }));
        QCOMPARE(form()->leTitreGeneral->text(), QStringLiteral("Le lac en hiver"));
        return;
    }
    if (button == QLatin1String("on_btnOui_clicked")) {
        // Saved under the name it was opened from, the module must land in the same package, not
        // in a second one beside it.
        QCOMPARE(saveInBox(QStringLiteral("le-lac")), path);
        // After a save the way home may take some event loop turns, whereas after "Non" the
        // comparison below expects it at once.
        QTRY_COMPARE(activeStates(), QStringList({ "globalState", "homeState" }));
    }
    QCOMPARE(activeStates(), QStringList({ "globalState", "homeState" }));
    QVERIFY(!m_window->isWindowModified());
    // Back in the editor, "Modifier le module en cours" shows what the package holds.
    m_window->findChild<QAction *>(QStringLiteral("action_Editeur_de_modules"))->trigger();
    QVERIFY(form()->btnModifyCurrentUnit->isEnabled());
    QTest::mouseClick(form()->btnModifyCurrentUnit, Qt::LeftButton);
    const QString expected = button == QLatin1String("on_btnOui_clicked") ? QStringLiteral("Le lac en hiver")
                                                                         : QStringLiteral("Le lac");
    QCOMPARE(form()->leTitreGeneral->text(), expected);
    // The form alone could hide a leftover, so the configuration is also read from the folder the
    // window works in. An edited title that was let go must not linger there, since home and the
    // editor read the module from it.
    const VireloModuleConfigV1 onDisk =
        VireloModuleConfigV1::read(m_window->vroDMMWSMgetVireloFile()->vroFileGetDirectory().absolutePath(),
                                   VireloModuleConfigV1::Editor);
    QCOMPARE(onDisk.titre, expected);
}

// A module opened and looked at, step by step, its title fields taking the focus and leaving
// it as they were: leaving the editor asks nothing. A title typed over still counts.
void TestVireloEditorUnsaved::lookingThroughTheStepsChangesNothing()
{
    const QString path = savedModule(QStringLiteral("la-mare"), QStringLiteral("La mare"));
    QVERIFY(!path.isEmpty());
    openInEditor(path);
    // Visiting a step loads its page with values; filling the widgets must not pass for an edit by
    // the teacher.
    for (int step = 1; step <= 4; ++step)
        m_editor->slotVroEditorChangePageRequested(step);
    // Qt emits editingFinished when a field loses the focus even if its text is as before, so
    // these slots must compare with the stored title before marking the module as modified.
    m_editor->on_leTitreExercice_editingFinished();
    m_editor->on_leTitreGeneral_editingFinished();
    QVERIFY(!m_window->isWindowModified());
    form()->leTitreExercice->setText(form()->leTitreExercice->text() + QStringLiteral(" bleue"));
    m_editor->on_leTitreExercice_editingFinished();
    QVERIFY(m_window->isWindowModified());
    m_editor->slotVroEditorLeaveVireloEditor();
    answer("on_btnNon_clicked");
    QCOMPARE(activeStates(), QStringList({ "globalState", "homeState" }));

    m_window->findChild<QAction *>(QStringLiteral("action_Editeur_de_modules"))->trigger();
    // The title let go above must not matter any more: the same package is opened again, and this
    // time the general title is changed from step 4. The test ends with unsaved work; cleanup()
    // deletes the window without closing it, so no question is raised.
    openInEditor(path);
    m_editor->slotVroEditorChangePageRequested(4);
    form()->leTitreGeneral->setText(QStringLiteral("La mare aux canards"));
    m_editor->on_leTitreGeneral_editingFinished();
    QVERIFY(m_window->isWindowModified());
}

void TestVireloEditorUnsaved::newModuleAsksFirstAndStartsClean()
{
    newModule({ 3 }, QStringLiteral("Le premier"));
    // Settings that only the configuration carries.
    m_editor->slotVroEditorChangePageRequested(2);
    // These values differ from those a new module starts with, so anything carried over shows up
    // below.
    form()->chkbEnregistre->setChecked(true);
    form()->chkbEnregistreMontreTexte->setChecked(true);
    form()->chkbAssocieTextesImages->setChecked(true);
    form()->chkbAssocieLireTexte->setChecked(true);
    form()->sbDuree->setValue(9);
    // The new module is written into the same temporary folder, which is why an old configuration
    // lying there could leak into it.
    const QString firstFolder = m_editor->m_repertoireTemporaire;

    m_editor->on_btnCreateUnit_clicked();
    // Asked first; cancelling keeps everything.
    answer("on_btnAnnuler_clicked");
    // Cancelling must leave both the form and the list of steps as they were, so the question has
    // to come before any field is emptied.
    QCOMPARE(form()->leTitreGeneral->text(), QStringLiteral("Le premier"));
    QCOMPARE(form()->lwImagesExercice->count(), 3);

    m_editor->on_btnCreateUnit_clicked();
    answer("on_btnNon_clicked");
    QCOMPARE(form()->leTitreGeneral->text(), QString());
    QCOMPARE(form()->lwImagesExercice->count(), 0);
    QVERIFY(!form()->chkbEnregistreMontreTexte->isChecked());
    QVERIFY(!form()->chkbAssocieLireTexte->isChecked());
    QCOMPARE(m_editor->m_dureeMontreImagesEnOrdre, 5000);
    // Written out, the new module carries none of the first one's hidden settings.
    m_editor->writeTemporaryConfigFile();
    QCOMPARE(m_editor->m_repertoireTemporaire, firstFolder);
    const VireloModuleConfigV1 config = VireloModuleConfigV1::read(m_editor->m_repertoireTemporaire, VireloModuleConfigV1::Editor);
    QVERIFY(!config.enregistreAfficherTexte);
    QVERIFY(!config.associeLireTexte);
    QCOMPARE(config.dureeMontreImagesEnOrdre, 5000);
    // An empty name means the window is not tied to any package yet.
    QVERIFY(m_window->vroDMMWSMgetVireloFile()->fileName.isEmpty());
}

void TestVireloEditorUnsaved::homeFollowsAModuleLetGo()
{
    // A module saved and opened: home offers it and printing.
    const QString path = savedModule(QStringLiteral("le-pre"), QStringLiteral("Le pré"));
    QVERIFY(!path.isEmpty());
    openInEditor(path);
    // The module was opened and left as it was, so leaving goes straight home without a question.
    m_editor->slotVroEditorLeaveVireloEditor();
    QCOMPARE(activeStates(), QStringList({ "globalState", "homeState" }));
    QAction *print = m_window->vroDMMWgetPrintAction();
    QVERIFY(print->isEnabled());
    QVERIFY(m_window->windowTitle().contains(QStringLiteral(" -- le-pre.vro")));

    // A new module, left without saving: the window holds nothing to play or print.
    m_window->findChild<QAction *>(QStringLiteral("action_Editeur_de_modules"))->trigger();
    // The module in hand has no unsaved change, so this starts a new one at once. The new module
    // itself counts as unsaved even before anything is typed, which is why leaving it asks.
    m_editor->on_btnCreateUnit_clicked();
    m_editor->slotVroEditorLeaveVireloEditor();
    answer("on_btnNon_clicked");
    QCOMPARE(activeStates(), QStringList({ "globalState", "homeState" }));
    QVERIFY(!print->isEnabled());
    QVERIFY(!m_window->findChild<QMenu *>(QStringLiteral("menuExercices"))->isEnabled());
    auto *page = qobject_cast<VireloPageAccueilV1 *>(m_window->vroDMMWSMgetVireloPageAccueil());
    // With no module held, no zone of the home page may answer a click; an active one would start
    // an exercise without a module behind it.
    for (VireloZoneV1 *zone : page->getZones())
        QVERIFY(!zone->isActif());
    QVERIFY(!m_window->windowTitle().contains(QStringLiteral("le-pre")));
    QVERIFY(!m_window->windowTitle().contains(QString::fromUtf8("Éditeur")));
}

// Trying a module takes the window home in a special way, with a button to return to the editor.
// Once the teacher has come back, left and let the work go, home must be the ordinary one again,
// with its actions enabled.
void TestVireloEditorUnsaved::actionsAnswerAtHomeAfterTrying()
{
    newModule({ 3 }, QStringLiteral("Essai"));
    m_editor->slotVroEditorChangePageRequested(4);
    QTest::mouseClick(form()->btnTrySettings, Qt::LeftButton);
    QCOMPARE(activeStates(), QStringList({ "globalState", "homeState" }));
    for (VireloMessageBoxV1 *box : shownBoxes())
        delete box;
    auto *page = qobject_cast<VireloPageAccueilV1 *>(m_window->vroDMMWSMgetVireloPageAccueil());
    QTest::mouseClick(page->getBoutonRetourEditeur(), Qt::LeftButton);
    QCOMPARE(activeStates(), QStringList({ "editorState", "globalState" }));
    m_editor->slotVroEditorLeaveVireloEditor();
    answer("on_btnNon_clicked");
    QCOMPARE(activeStates(), QStringList({ "globalState", "homeState" }));
    QAction *open = m_window->findChild<QAction *>(QStringLiteral("action_Ouvrir_un_module"));
    QAction *edit = m_window->findChild<QAction *>(QStringLiteral("action_Editeur_de_modules"));
    QVERIFY(open->isEnabled());
    QVERIFY(edit->isEnabled());
    // Ctrl+E reaches the editor, the Ouverture button the box file manager.
    QTest::keyClick(m_window, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(activeStates(), QStringList({ "editorState", "globalState" }));
    // Nothing has been changed since the work was let go, so this second departure asks nothing.
    m_editor->slotVroEditorLeaveVireloEditor();
    QCOMPARE(activeStates(), QStringList({ "globalState", "homeState" }));
    QMetaObject::invokeMethod(page->getGraphicMenu(), "on_vroGraphicMenuBtnBox_clicked");
    QCOMPARE(activeStates(), QStringList { "boxFileManagerState" });
}

void TestVireloEditorUnsaved::titleCarriesTheMarkAndItsSeparators()
{
    const QString path = savedModule(QStringLiteral("ecureuil-la-foret-le-lac"), QStringLiteral("Écureuil"));
    QVERIFY(!path.isEmpty());
    g_markWarnings = 0;
    openInEditor(path);
    // windowTitle() returns the raw text, with the "[*]" that Qt replaces by the mark only when it
    // draws the title. It must come right after the file name at the very end.
    QVERIFY2(m_window->windowTitle().endsWith(QStringLiteral(" -- ecureuil-la-foret-le-lac.vro[*]")),
             qPrintable(m_window->windowTitle()));
    QVERIFY(!m_window->isWindowModified());
    form()->leAuteur->setText(QStringLiteral("Paul"));
    // Setting the text from code does not stand for typing, so the editor is told of the change by
    // hand.
    m_editor->slotVroEditorSomethingHasChanged();
    QVERIFY(m_window->isWindowModified());
    m_editor->slotVroEditorChangePageRequested(4);
    m_editor->on_btnSaveUnit_clicked();
    QCOMPARE(saveInBox(QStringLiteral("ecureuil-la-foret-le-lac")), path);
    QVERIFY(!m_window->isWindowModified());
    m_editor->slotVroEditorLeaveVireloEditor();
    QVERIFY(m_window->windowTitle().endsWith(QStringLiteral(" -- ecureuil-la-foret-le-lac.vro[*]")));
    // Bound again to the module the window holds, the editor names it.
    m_window->findChild<QAction *>(QStringLiteral("action_Editeur_de_modules"))->trigger();
    QVERIFY2(m_window->windowTitle().endsWith(QString::fromUtf8(" -- Éditeur d'exercices -- ecureuil-la-foret-le-lac.vro[*]")),
             qPrintable(m_window->windowTitle()));
    // Covers opening, editing, saving, leaving and coming back: at none of these moments may the
    // window be marked while its title lacks the placeholder.
    QCOMPARE(g_markWarnings, 0);
}

void TestVireloEditorUnsaved::stepDeletionDropsOrdersThatBecameTheNormalOne()
{
    newModule({ 4 }, QStringLiteral("Ordres"));
    m_editor->saveCurrentExercise();
    // Alternatives are kept per exercise index. Each order lists step numbers from 1, separated by
    // commas and ended by a semicolon. The current exercise is stored first, so that this value is
    // not overwritten by that call.
    m_editor->m_reponsesAlternatives[0] = QStringLiteral("2,1,3,4;1,3,2,4;");
    // Rows count from 0, so this selects step 2. Taking 2 out of 2,1,3,4 leaves 1,3,4, and the
    // steps after it move down by one, which gives 1,2,3.
    form()->lwImagesExercice->setCurrentRow(1);
    m_editor->on_btnSupprimeImage_clicked();
    // 2,1,3,4 without step 2 reads 1,2,3 — the normal order: it goes; 1,3,2,4 becomes 1,2,3
    // as well and goes too.
    QCOMPARE(m_editor->m_reponsesAlternatives.value(0), QString());
    VireloMessageBoxV1 *told = shownBox(QStringLiteral("Autres solutions acceptables"));
    QVERIFY(told);
    // The normal order is solution 1, so the first alternative is announced as solution 2, with
    // its order as it read before the deletion.
    QVERIFY2(boxText(told, "lblTexte").contains(QStringLiteral("Solution 2 (2, 1, 3, 4)")), qPrintable(boxText(told, "lblTexte")));
    QVERIFY(boxText(told, "lblTexte").contains(QStringLiteral("Solution 3 (1, 3, 2, 4)")));
    QCOMPARE(form()->leAutresSolutions->text(), QStringLiteral("0 autre(s) solution(s) acceptable(s)"));
    // The next box has the same title; with this one gone, shownBox() can only find the new one.
    delete told;

    // An order still different keeps its pictures and is told how it reads now.
    m_editor->m_reponsesAlternatives[0] = QStringLiteral("3,2,1;");
    // Row 2 is step 3, the last one. Without it 3,2,1 becomes 2,1, which still differs from the
    // normal order and is kept.
    form()->lwImagesExercice->setCurrentRow(2);
    m_editor->on_btnSupprimeImage_clicked();
    QCOMPARE(m_editor->m_reponsesAlternatives.value(0), QStringLiteral("2,1;"));
    told = shownBox(QStringLiteral("Autres solutions acceptables"));
    QVERIFY(told && boxText(told, "lblTexte").contains(QStringLiteral("Solution 2 (3, 2, 1) devient 2, 1.")));
}

void TestVireloEditorUnsaved::alternativesCountFollowsTheExercise()
{
    newModule({ 3, 3 }, QStringLiteral("Compte"));
    Ui::VireloEditor *ui = form();
    ui->lwExercices->setCurrentRow(0);
    QTest::mouseClick(ui->btnAutresSolutions, Qt::LeftButton);
    ui->chkbSolution1->setChecked(true);
    ui->chkbSolution2->setChecked(true);
    // Taking the second item and putting it first turns 1,2,3 into 2,1,3; the line below moves the
    // third one first and gives 3,1,2. Both differ from the normal order and from each other, so
    // two solutions count.
    ui->lwImagesSolution1->insertItem(0, ui->lwImagesSolution1->takeItem(1));
    ui->lwImagesSolution2->insertItem(0, ui->lwImagesSolution2->takeItem(2));
    QTest::mouseClick(ui->btnFinAutresSolutions, Qt::LeftButton);
    QCOMPARE(ui->leAutresSolutions->text(), QStringLiteral("2 autre(s) solution(s) acceptable(s)"));
    // The count belongs to the exercise selected, so it must be refreshed on each change of row
    // and for an exercise just added, not only when the solutions page closes.
    ui->lwExercices->setCurrentRow(1);
    QCOMPARE(ui->leAutresSolutions->text(), QStringLiteral("0 autre(s) solution(s) acceptable(s)"));
    m_editor->on_btnAjouteExercice_clicked();
    QCOMPARE(ui->leAutresSolutions->text(), QStringLiteral("0 autre(s) solution(s) acceptable(s)"));
    ui->lwExercices->setCurrentRow(0);
    QCOMPARE(ui->leAutresSolutions->text(), QStringLiteral("2 autre(s) solution(s) acceptable(s)"));

    // Saved and reopened, the module shows its first exercise's count at once.
    ui->lwExercices->setCurrentRow(2);
    m_editor->on_btnDeleteCurrentExercise_clicked();
    m_editor->slotVroEditorChangePageRequested(4);
    m_editor->on_btnSaveUnit_clicked();
    const QString path = saveInBox(QStringLiteral("compte"));
    QVERIFY(!path.isEmpty());
    // Emptied on purpose, so that the count found after opening must have been written by the
    // opening and not left from before.
    ui->leAutresSolutions->clear();
    openInEditor(path);
    QCOMPARE(ui->leAutresSolutions->text(), QStringLiteral("2 autre(s) solution(s) acceptable(s)"));
}

// One exercise has two steps and the next none, while at least three are needed. Everything that
// would use the module must be disabled and give the reason.
void TestVireloEditorUnsaved::emptyExerciseOffersNoSoundAndSaveSaysWhy()
{
    newModule({ 2 }, QStringLiteral("Trop court"));
    m_editor->on_btnAjouteExercice_clicked();
    VireloControlAudioV1 *bar = m_editor->m_recorder->getControlAudio();
    // A button of the audio bar passes if it is either disabled or hidden, since both keep it from
    // being used.
    for (QAbstractButton *button : bar->findChildren<QAbstractButton *>())
        QVERIFY2(!button->isEnabled() || !button->isVisible(), qPrintable(button->objectName()));
    QVERIFY(!form()->btnEnregistrer->isEnabled());

    m_editor->slotVroEditorChangePageRequested(4);
    for (QPushButton *button : { form()->btnTrySettings, form()->btnSaveUnit, form()->btnMediathequePush }) {
        QVERIFY(!button->isEnabled());
        QVERIFY2(button->toolTip().contains(QStringLiteral("il en faut au moins 3")), qPrintable(button->toolTip()));
    }
    QVERIFY(form()->tb_aideGenerale->toPlainText().contains(QStringLiteral("il en faut au moins 3")));
    // Sends the event a pointer would cause when it comes over the button. The help text then
    // describes the button, but must still carry the reason why it is disabled.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(form()->btnSaveUnit, &enter);
    QVERIFY(form()->tb_aideGenerale->toPlainText().contains(QStringLiteral("enregistrer votre module")));
    QVERIFY(form()->tb_aideGenerale->toPlainText().contains(QStringLiteral("il en faut au moins 3")));
}

void TestVireloEditorUnsaved::everyPageFitsTheSmallestWindow()
{
    QCOMPARE(m_window->minimumSize(), QSize(1024, 600));
    m_window->showNormal();
    m_window->resize(m_window->minimumSize());
    // The window system may apply the new size later, so the test waits for it before measuring.
    QTRY_COMPARE(m_window->size(), QSize(1024, 600));
    QSharedPointer<VireloFileV1> module = m_window->vroDMMWSMgetVireloFile();
    // The shipped module is put straight into the window's file object, without the box file
    // manager, so its name is set by hand as well. Leaving the editor and coming back makes it
    // take up this module.
    QVERIFY(module->vroFileOpen(TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")), QStringLiteral("zip")));
    module->fileName = TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro"));
    m_editor->slotVroEditorLeaveVireloEditor();
    m_window->findChild<QAction *>(QStringLiteral("action_Editeur_de_modules"))->trigger();
    QTest::mouseClick(form()->btnModifyCurrentUnit, Qt::LeftButton);
    QStackedWidget *pages = form()->swAssistant;
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QWidget *page = pages->currentWidget();
        // Layouts settle over some event loop turns after a page change, so overlaps are looked
        // for again until none is left or ten seconds have passed.
        QTRY_COMPARE_WITH_TIMEOUT(overlaps(page), QStringList(), 10000);
    }
    // The step thumbnails are seen whole beside the step.
    pages->setCurrentWidget(form()->pageEditorExercises);
    QTRY_VERIFY(form()->lwImagesExercice->viewport()->width() >= 140);
    QVERIFY(form()->lbImage->geometry().bottom() < form()->hlSound->geometry().top());
}

VIRELO_TEST_MAIN(TestVireloEditorUnsaved)

#include "tst_vireloeditorunsaved.moc"
