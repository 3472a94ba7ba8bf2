/*
 * Drives a real main window through its state machine, and checks the names of the active states,
 * the current page, the title and what the menus and zones offer. A test opens its window, most
 * then open a module through the box file manager, and cleanup deletes the window. Variants of the
 * shipped module are made in two steps, by rewriting its configuration text and by zipping that
 * text with the other files, both in Python. Exercises start by shortcut, by a page signal or by
 * the launch slot. The idle-hint tests watch the hint box and the timers behind it.
 */
#include "exercisetestsupport.h"
#include "editortestsupport.h"
#include "modaltestsupport.h"
#include "testsupport.h"

#include "../../multimedia/virelomultimediav1/fakeviewer.h"

#include "activityfilter.h"
#include "dunmarshmainwindow.h"
#include "exerciceecoutehistoire.h"
#include "exerciceenregistre.h"
#include "vireloboxfilemanagerv1/vireloboxfilemanagerv1.h"
#include "vireloeditor.h"
#include "vireloexercicev1/virelostatemachinev1.h"
#include "virelofilev1/virelofilev1.h"
#include "vireloidentitesv1/vireloidentitesv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelographicmenuv1/virelographicmenuv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelopageaccueilv1/virelobullev1.h"
#include "virelopageaccueilv1/vireloflechev1.h"
#include "virelopageaccueilv1/virelopageaccueilv1.h"
#include "virelopageaccueilv1/virelozonev1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"
#include "virelotextev1/virelotextev1.h"
#include "virelomultimediav1/virelomultimediav1.h"
#include "virelomultimediav1/virelocontrolaudiov1.h"

#include <QAbstractState>
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsSceneHoverEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStateMachine>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

// The program's main window on its pages: the home page offering the open module's
// exercises, the box file manager, the editor, the print page and the idle hint.
// Counts the events of one type an object receives. Hides, say: on a loaded machine the
// idle hint may end and show again within one pass of the event loop, between two looks at
// its visibility.
class EventCounter : public QObject
{
public:
    // Counting starts with construction, so a counter is built after the events that must not
    // count. It has no parent and lives on the test's stack; Qt drops an event filter by itself
    // when the filter object is destroyed.
    EventCounter(QObject *watched, QEvent::Type type)
        : m_type(type)
    {
        watched->installEventFilter(this);
    }
    // Public and writable: the layout test puts it back to 0 once the window has settled, and then
    // reads what the hints alone have added.
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            ++count;
        // False lets the event go on to the watched object, so counting does not change the
        // behaviour under test.
        return false;
    }

private:
    QEvent::Type m_type;
};

// QtTest runs the private slots in the order declared here, with init() and cleanup() around each
// test and each data row. Opening the window is left to the tests, since several of them must
// first build a module or set a viewer factory.
class TestDunmarshMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsHomeWithNothingToLaunch();
    void homeOffersTheModulesExerciseKinds_data();
    void homeOffersTheModulesExerciseKinds();
    void shortcutLaunchesAndTheWindowComesBackHome_data();
    void shortcutLaunchesAndTheWindowComesBackHome();
    void noSecondExerciseOverARunningOne();
    void helpBoxTakesTheReturnThatClosesIt();
    void boxFileManagerClosedReturnsToTheStateItLeft();
    void recordExerciseSavesThroughTheBoxAndComesBack();
    void recordExerciseAsksAboutClosingTheExerciseOnly();
    void withoutSoundDeviceRecordSaysSoAndRecordsNothing();
    void editorIsCreatedOnceAndLeftToHome();
    void englishAndBackRetitlesWithoutPlaceholder();
    void languageSwitchReachesEveryText();
    void moduleSummaryPrintsToPdf_data();
    void moduleSummaryPrintsToPdf();
    void printingWithoutModuleSaysSoAndComesBack();
    void idleHintWithoutModuleOutlinesEveryZoneUntilTheMouseMoves();
    void idleHintWithModuleShowsOnlyActiveZones();
    void idleHintFollowsTheDemoOption();
    void idleHintComesBackWhileTheProgramKeepsPainting();
    void idleHintLeavesTheWindowLayoutAlone();
    void idleHintEndsWhenTheKeyboardLeavesHome_data();
    void idleHintEndsWhenTheKeyboardLeavesHome();
    void idleHintWaitsForAMessageOnTheHomePage();
    void quitDuringAnExerciseEndsCleanly();
    void titleNamesTheSignedInUser_data();
    void titleNamesTheSignedInUser();
    void menuShortcutsOnlyOnTheHomePage();
    void rightButtonShowsEveryBubbleWhileHeld();
    void activityReportAsksForSignIn();
    void summaryOfAHostileModuleStaysInsideIt();
    void summaryOfASparseModuleIsRefusedWithItsReason();

private:
    QString makeModule(const QString &name, const QString &conf);
    DunmarshMainWindow *openWindow();
    void adopt(DunmarshMainWindow *window, const QString &package);
    static QStringList activeStates(DunmarshMainWindow *window);
    static QAction *action(QWidget *window, const QString &name);
    static QWidget *currentPage(QWidget *window);

    // Holds the modules built by makeModule() and the printed PDF, and is removed with its
    // contents when the test object goes. Data rows may use the same file name again: the package
    // is opened for writing anew and replaces the one before.
    QTemporaryDir m_dir;
    // A QPointer, because a window can go without the test deleting it: Ctrl+Q during an exercise
    // does so. It is null from then on, which that test waits for, and cleanup() can still delete
    // it, as deleting null does nothing.
    QPointer<DunmarshMainWindow> m_window;
};

using ConfChanges = QMap<QString, QString>;

// Given to the program as its application title in initTestCase(), and the first part of each
// title the tests expect.
static const char *const kTitle = "Virelo Dunmarsh -- Marbelune";

// The title as the window manager shows it: the modified mark's place gives a star or nothing.
static QString shownTitle(const QWidget *window)
{
    // windowTitle() returns the text with its "[*]" mark still in it. An unmodified window
    // therefore reads the same as a title without the mark, and a modified one gets a star in its
    // place.
    QString title = window->windowTitle();
    return title.replace(QStringLiteral("[*]"), window->isWindowModified() ? QStringLiteral("*") : QString());
}

// The exercise running on the home page: its child that announces its end.
static QObject *runningExercise(QWidget *page)
{
    // Exercises are recognised by the signal they have, not by their class, so one search finds
    // all the kinds. Only direct children of the page are looked at; indexOfSignal() covers
    // inherited signals and gives -1 when there is none. The result is null when no exercise runs.
    for (QObject *child : page->children())
        if (child->metaObject()->indexOfSignal("exerciseExited()") >= 0)
            return child;
    return nullptr;
}

// Uses the same test as runningExercise(), but goes through all the children: a second exercise
// started over the first would stay hidden behind a search that stops at its first match.
static int runningExercises(QWidget *page)
{
    int count = 0;
    for (QObject *child : page->children())
        if (child->metaObject()->indexOfSignal("exerciseExited()") >= 0)
            ++count;
    return count;
}

static QString shippedModule()
{
    return TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro"));
}

// The shipped module's configuration with some keys replaced (a key given "" is removed).
static QString shippedConfWith(const QMap<QString, QString> &changes)
{
    // The changes travel to the script as one JSON argument, which keeps accents, quotes and empty
    // values intact on the command line.
    QJsonObject json;
    for (auto it = changes.begin(); it != changes.end(); ++it)
        json.insert(it.key(), it.value());
    // Each line is cut at its first "=" and its key looked up in the changes. With { "version":
    // "", "typeEcoute": "false" } the version line is dropped and the typeEcoute line rewritten in
    // place. A change is removed from the list once used, so what remains at the end are keys the
    // file did not have; those with a value are inserted just under [General]. The section of a
    // line is not looked at, so a key is replaced at its first occurrence wherever that is. With
    // no changes the text comes back as it was.
    const TestSupport::Run run = TestSupport::python(QStringLiteral(
        "import sys, zipfile, json\n"
        "conf = zipfile.ZipFile(sys.argv[1]).read('conf/modules.conf').decode('utf-8')\n"
        "changes = json.loads(sys.argv[2])\n"
        "lines = []\n"
        "for line in conf.split('\\n'):\n"
        "    key = line.split('=', 1)[0]\n"
        "    if key in changes:\n"
        "        if changes[key] != '':\n"
        "            lines.append(key + '=' + changes.pop(key))\n"
        "        else:\n"
        "            changes.pop(key)\n"
        "    else:\n"
        "        lines.append(line)\n"
        "general = lines.index('[General]') + 1\n"
        "for key, value in changes.items():\n"
        "    if value != '':\n"
        "        lines.insert(general, key + '=' + value)\n"
        "sys.stdout.write('\\n'.join(lines))\n"),
        { shippedModule(), QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)) });
    return QString::fromUtf8(run.out);
}

// A copy of the shipped module whose "conf/modules.conf" is `conf`.
QString TestDunmarshMainWindow::makeModule(const QString &name, const QString &conf)
{
    const QString path = m_dir.filePath(name);
    // Each entry is written with its own ZipInfo, which keeps names, order and compression as in
    // the shipped module; only the data of the configuration entry differs. The new text is passed
    // on the command line and encoded as UTF-8 again before it is stored.
    const TestSupport::Run run = TestSupport::python(QStringLiteral(
        "import sys, zipfile\n"
        "src = zipfile.ZipFile(sys.argv[1])\n"
        "with zipfile.ZipFile(sys.argv[2], 'w') as out:\n"
        "    for info in src.infolist():\n"
        "        data = sys.argv[3].encode('utf-8') if info.filename == 'conf/modules.conf' else src.read(info)\n"
        "        out.writestr(info, data)\n"),
        { shippedModule(), path, conf });
    // The script's own error goes to the log, because the path returned would not tell why the
    // module cannot be opened later.
    if (run.exitCode != 0)
        qWarning() << run.err;
    return path;
}

// Gives null when the window has no action of that name. The entries of the exercise menu are
// named by their number, "0" to "4", and the language entries by their code, "fr" and "en".
QAction *TestDunmarshMainWindow::action(QWidget *window, const QString &name)
{
    return window->findChild<QAction *>(name);
}

QWidget *TestDunmarshMainWindow::currentPage(QWidget *window)
{
    return window->findChild<QStackedWidget *>(QStringLiteral("swMainWindow"))->currentWidget();
}

QStringList TestDunmarshMainWindow::activeStates(DunmarshMainWindow *window)
{
    return TestSupport::activeStates(window);
}

// Expects the window of the test before to be gone, as m_window holds one at a time. The state
// machine may not have started yet when this returns, which is why the tests first wait for
// "homeState".
DunmarshMainWindow *TestDunmarshMainWindow::openWindow()
{
    m_window = new DunmarshMainWindow(nullptr);
    m_window->show();
    // Shortcuts sent with keyClick() are matched against the active window, so many tests below
    // need the activation.
    QApplication::setActiveWindow(m_window);
    // A warning and not a QVERIFY: that macro leaves the function with a plain return, which does
    // not compile where a value is returned.
    if (!QTest::qWaitForWindowActive(m_window))
        qWarning() << "the main window did not become active";
    return m_window;
}

// Opens the package through the box file manager as a user does: Ctrl+O, then the module.
void TestDunmarshMainWindow::adopt(DunmarshMainWindow *window, const QString &package)
{
    // The window has to be on its home page, where this action is enabled. The box is then handed
    // the path directly, in place of a click on a file in its list.
    action(window, QStringLiteral("action_Ouvrir_un_module"))->trigger();
    QCOMPARE(currentPage(window)->objectName(), QStringLiteral("pageBoxFileManager"));
    window->vroDMMWSMgetVireloBoxFileManager()->ouvertureFichier(package);
    // Compared without waiting: the window must be home with the new module by the time the call
    // above returns. A failure here leaves only this helper, and the test goes on to its own
    // checks.
    QCOMPARE(currentPage(window)->objectName(), QStringLiteral("pageHome"));
}

void TestDunmarshMainWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The window quits the program when closed: not the test's.
    qApp->setQuitOnLastWindowClosed(false);
    // Set before the first window is opened, since the expected titles are built from it.
    VireloProgramValuesV1::vroShared()->setApplicationTitle(QString::fromLatin1(kTitle));
    // The translations are looked for in "lang" under the working directory.
    QVERIFY(QDir::setCurrent(TestSupport::binaryPath(QString())));
}

void TestDunmarshMainWindow::init()
{
    // The property sits on the application, which outlives the windows. Without this a test would
    // start with the name of the module the test before it had opened.
    qApp->setProperty("moduleEnCours", QVariant());
}

void TestDunmarshMainWindow::cleanup()
{
    delete m_window;
    QTRY_VERIFY(m_window.isNull());
}

void TestDunmarshMainWindow::startsHomeWithNothingToLaunch()
{
    DunmarshMainWindow *window = openWindow();
    // QStateMachine starts from the event loop, so the first look has to wait. The expected names
    // are in alphabetical order, with the parent state listed beside the one that is active in it.
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    QCOMPARE(currentPage(window)->objectName(), QStringLiteral("pageHome"));
    QCOMPARE(shownTitle(window), QString::fromLatin1(kTitle));

    QMenu *exercices = window->findChild<QMenu *>(QStringLiteral("menuExercices"));
    QVERIFY(!exercices->isEnabled());
    const QList<QAction *> entries = exercices->actions();
    QCOMPARE(entries.size(), 5);
    const QStringList texts = { "Images en ordre sans texte", "Images en ordre avec texte", "Associe texte et image",
                                "Enregistre-toi", "Écoute l'histoire" };
    // One number ties the parts of an exercise kind together: for 2 the action is named "2", its
    // shortcut is Ctrl+2 and its zone is the third on the page. The tests below rely on this when
    // they turn a number into a key or a zone.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(entries.at(i)->objectName(), QString::number(i));
        QCOMPARE(entries.at(i)->text(), texts.at(i));
        QCOMPARE(entries.at(i)->shortcut(), QKeySequence(QStringLiteral("Ctrl+%1").arg(i)));
        QVERIFY(!entries.at(i)->isEnabled());
    }
    VireloPageAccueilV1 *page = qobject_cast<VireloPageAccueilV1 *>(window->vroDMMWSMgetVireloPageAccueil());
    for (VireloZoneV1 *zone : page->getZones())
        QVERIFY(!zone->isActif());
    QVERIFY(!page->getBoutonRetourEditeur()->isVisible());

    // File: open, separator, edit, print, separator, quit; the print entry waits for a module.
    QStringList fichier;
    // The menu is flattened into names with "-" for a separator, so one comparison covers content,
    // order and grouping.
    for (QAction *entry : window->findChild<QMenu *>(QStringLiteral("menuFichier"))->actions())
        fichier << (entry->isSeparator() ? QStringLiteral("-") : entry->objectName());
    QCOMPARE(fichier, QStringList({ "action_Ouvrir_un_module", "-", "action_Editeur_de_modules", "actionImprimer", "-",
                                    "actionQuitter" }));
    QVERIFY(!action(window, QStringLiteral("actionImprimer"))->isEnabled());
    QVERIFY(window->findChild<QMenu *>(QStringLiteral("menuAide")));

    // A click on a zone without a module launches nothing.
    window->slotVroDMMWSMlaunchExercise(2);
    // A state change may be queued rather than done at once. Letting pending events run first
    // makes the checks that nothing started mean something.
    TestSupport::runPendingEvents();
    QCOMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    QVERIFY(!runningExercise(page));
}

void TestDunmarshMainWindow::homeOffersTheModulesExerciseKinds_data()
{
    // Each row gives the keys to change and the five kinds expected, in the order of entries 0 to
    // 4.
    QTest::addColumn<ConfChanges>("changes");
    QTest::addColumn<QList<bool>>("offered");
    QTest::newRow("shipped module, every kind") << ConfChanges() << QList<bool>({ true, true, true, true, true });
    QTest::newRow("1.2 without texts, associate, record")
        << ConfChanges({ { "typeImagesEnOrdreAvecTexte", "false" }, { "typeAssocieTexte", "false" },
                                    { "typeEnregistre", "false" }, { "afficherTexteImages", "true" } })
        << QList<bool>({ true, false, false, false, true });
    // Under version 1, afficherTexteImages decides about kind 1: false takes it away. The row
    // above has the same key on true and still loses kind 1, because there
    // typeImagesEnOrdreAvecTexte is the key that is read.
    QTest::newRow("version 1 reads afficherTexteImages")
        << ConfChanges({ { "version", "1" }, { "afficherTexteImages", "false" } })
        << QList<bool>({ true, false, true, true, true });
    // Here typeImagesEnOrdreAvecTexte is false and kind 1 is offered all the same, through
    // afficherTexteImages: a file without a version is read by the old rule. typeEcoute, on the
    // other hand, does take away kind 4.
    QTest::newRow("no version is version 1")
        << ConfChanges({ { "version", "" }, { "afficherTexteImages", "true" },
                                    { "typeImagesEnOrdreAvecTexte", "false" }, { "typeEcoute", "false" } })
        << QList<bool>({ true, true, true, true, false });
    // With the five keys removed, the kinds do not all fall to the same value: 1, 3 and 4 are
    // offered, 0 and 2 are not.
    QTest::newRow("missing keys take the defaults")
        << ConfChanges({ { "typeImagesEnOrdre", "" }, { "typeImagesEnOrdreAvecTexte", "" },
                                    { "typeAssocieTexte", "" }, { "typeEnregistre", "" }, { "typeEcoute", "" } })
        << QList<bool>({ false, true, false, true, true });
}

void TestDunmarshMainWindow::homeOffersTheModulesExerciseKinds()
{
    QFETCH(ConfChanges, changes);
    QFETCH(QList<bool>, offered);
    // The changed module takes the file name of the shipped one, so the name and title checks
    // below hold for every row. The row without changes opens the shipped file itself.
    const QString package = changes.isEmpty() ? shippedModule() : makeModule(QStringLiteral("le-petit-chat.vro"), shippedConfWith(changes));
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    adopt(window, package);
    QCOMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    QCOMPARE(currentPage(window)->objectName(), QStringLiteral("pageHome"));
    // The module's name is its file name without the extension, whereas the title shows the file
    // name whole.
    QCOMPARE(qApp->property("moduleEnCours").toString(), QStringLiteral("le-petit-chat"));
    QCOMPARE(shownTitle(window), QString::fromLatin1(kTitle) + QStringLiteral(" -- le-petit-chat.vro"));
    QVERIFY(window->findChild<QMenu *>(QStringLiteral("menuExercices"))->isEnabled());
    QVERIFY(action(window, QStringLiteral("actionImprimer"))->isEnabled());
    VireloPageAccueilV1 *page = qobject_cast<VireloPageAccueilV1 *>(window->vroDMMWSMgetVireloPageAccueil());
    // Menu entry and zone are two ways to the same exercise and must agree for each of the five
    // kinds.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(action(window, QString::number(i))->isEnabled(), offered.at(i));
        QCOMPARE(page->getZones().at(i)->isActif(), offered.at(i));
    }
    // A disabled entry's shortcut launches nothing.
    const int refused = offered.indexOf(false);
    // indexOf() gives the first kind not offered: 1 in the second row, so Ctrl+1 is pressed. It
    // gives -1 for the shipped module, where nothing is refused and the step is left out.
    if (refused >= 0) {
        QTest::keyClick(window, Qt::Key(Qt::Key_0 + refused), Qt::ControlModifier);
        TestSupport::runPendingEvents();
        QCOMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
        QVERIFY(!runningExercise(page));
    }
}

void TestDunmarshMainWindow::shortcutLaunchesAndTheWindowComesBackHome_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("className");
    // Kinds 0 and 1 are the same class; the texts are a setting of it and not a class of their
    // own.
    QTest::newRow("0 pictures in order") << 0 << "ExerciceImagesEnOrdre";
    QTest::newRow("1 pictures in order with texts") << 1 << "ExerciceImagesEnOrdre";
    QTest::newRow("2 associate") << 2 << "ExerciceAssocieTexte";
    QTest::newRow("3 record") << 3 << "ExerciceEnregistre";
    QTest::newRow("4 listen") << 4 << "ExerciceEcouteHistoire";
}

void TestDunmarshMainWindow::shortcutLaunchesAndTheWindowComesBackHome()
{
    QFETCH(int, number);
    QFETCH(QString, className);
    // Turning associate off gives one row, number 2, where the exercise is not offered, so that
    // both ways of starting are gone through in this test.
    const QString package = makeModule(QStringLiteral("chat.vro"),
                                       shippedConfWith({ { "typeAssocieTexte", "false" }, { "typeEnregistre", "true" } }));
    // Every kind but associate: after any exercise the same ones are offered again.
    const QList<bool> offered = { true, true, false, true, true };
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    adopt(window, package);
    VireloPageAccueilV1 *page = qobject_cast<VireloPageAccueilV1 *>(window->vroDMMWSMgetVireloPageAccueil());
    QAction *entry = action(window, QString::number(number));
    // The pointer rests on the zone when the exercise starts: its arrow is lit.
    VireloFlecheV1 *arrow = page->getZones().at(number)->getFleche();
    // The picture of the arrow at rest is kept for two comparisons: just after the hover, and
    // after the return home.
    const QString unlit = arrow->getImage();
    QGraphicsSceneHoverEvent hover(QEvent::GraphicsSceneHoverEnter);
    page->getZones().at(number)->hoverEnterEvent(&hover);
    // The arrow of an active zone lights up under the pointer. That of an inactive zone, number 2
    // here, keeps its picture.
    QCOMPARE(arrow->getImage() != unlit, offered.at(number));
    if (!offered.at(number))
        QVERIFY(!entry->isEnabled());
    else
        QTest::keyClick(window, Qt::Key(Qt::Key_0 + number), Qt::ControlModifier);
    // For number 2 the zone is made active by hand and the launch slot called with its number, as
    // the shortcut of a disabled entry does nothing. The checks after this point are then the same
    // for all five rows.
    if (!offered.at(number)) {
        // An entry the module does not offer launches nothing; a zone click is what runs it.
        page->getZones().at(number)->setActif(true);
        window->slotVroDMMWSMlaunchExercise(number);
    }
    QTRY_COMPARE(activeStates(window), QStringList({ "exerciseState", "globalState" }));
    QObject *exercise = runningExercise(page);
    QVERIFY(exercise);
    QCOMPARE(QString::fromLatin1(exercise->metaObject()->className()), className);
    QCOMPARE(currentPage(window)->objectName(), QStringLiteral("pageHome"));
    // During an exercise its name stands between the program and the file. For number 3 the title
    // reads "Virelo Dunmarsh -- Marbelune -- Enregistre-toi -- chat.vro".
    QCOMPARE(shownTitle(window), QString::fromLatin1(kTitle) + QStringLiteral(" -- ")
                                        + page->getZones().at(number)->getBulle()->getTexte()
                                        + QStringLiteral(" -- chat.vro"));
    // While an exercise runs, the menu, the file actions, the graphic menu and the zones are all
    // out of use, so nothing on the home page can start something else over it.
    QVERIFY(!window->findChild<QMenu *>(QStringLiteral("menuExercices"))->isEnabled());
    QVERIFY(!action(window, QStringLiteral("action_Ouvrir_un_module"))->isEnabled());
    QVERIFY(!action(window, QStringLiteral("action_Editeur_de_modules"))->isEnabled());
    QVERIFY(!action(window, QStringLiteral("actionImprimer"))->isEnabled());
    QVERIFY(!page->getGraphicMenu()->isVisible());
    for (VireloZoneV1 *zone : page->getZones())
        QVERIFY(!zone->isActif());
    // Only the record exercise has something to save, so it alone finds the box file manager in
    // save mode. The comparison goes both ways: for the other kinds the mode must not be save.
    QCOMPARE(qobject_cast<ExerciceEnregistre *>(exercise) != nullptr,
             window->vroDMMWSMgetVireloBoxFileManager()->property("openOrSave").value<VireloBoxFileManagerV1::enumVireloBoxFileManagerOpenOrSave>() == VireloBoxFileManagerV1::vroSave);

    // The exercise ends (it deletes itself) and the window is home again.
    QPointer<QObject> running = exercise;
    // Deleting the exercise stands for its end. The window has to notice this by itself, and the
    // states are then compared without waiting for another pass of the event loop.
    delete exercise;
    QTRY_VERIFY(running.isNull());
    QCOMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    QCOMPARE(shownTitle(window), QString::fromLatin1(kTitle) + QStringLiteral(" -- chat.vro"));
    QVERIFY(page->getGraphicMenu()->isVisible());
    QVERIFY(window->findChild<QMenu *>(QStringLiteral("menuExercices"))->isEnabled());
    QVERIFY(action(window, QStringLiteral("action_Ouvrir_un_module"))->isEnabled());
    QVERIFY(action(window, QStringLiteral("actionImprimer"))->isEnabled());
    // Coming home has to work these out from the module. Zone 2 was made active by hand in its
    // row, so merely putting back the values from before the start would leave it active and fail
    // here.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(action(window, QString::number(i))->isEnabled(), offered.at(i));
        QCOMPARE(page->getZones().at(i)->isActif(), offered.at(i));
    }
    // Back home, no arrow stays lit where the pointer no longer is.
    QCOMPARE(arrow->getImage(), unlit);
}

// The help box is modal: while it is open, and for the Return that closes it, the remote
// control's keys press nothing; afterwards Return presses Vérification again.
void TestDunmarshMainWindow::helpBoxTakesTheReturnThatClosesIt()
{
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    adopt(window, shippedModule());
    VireloPageAccueilV1 *page = qobject_cast<VireloPageAccueilV1 *>(window->vroDMMWSMgetVireloPageAccueil());
    // The page's signal is used as a click on the arrow of zone 0 would be, so the window goes
    // through its own launching code.
    emit page->boutonPressed(0);
    QPointer<VireloExerciceV1> exercise = page->findChild<VireloExerciceV1 *>();
    QVERIFY(exercise);
    auto *machine = qobject_cast<VireloStateMachineV1 *>(exercise.data());
    // The buttons are looked up by name at each use, because no pointer is kept from one step of
    // the exercise to the next.
    auto button = [page](const char *name) { return page->findChild<QAbstractButton *>(QLatin1String(name)); };
    QTRY_VERIFY(TestSupport::inState(machine->getVroMachine(), "presentationSequence"));
    button("btnSuivant")->click();
    QTRY_VERIFY(TestSupport::inState(machine->getVroMachine(), "Question"));

    // The pictures are shown in order first; then the board and the remote control are the pupil's.
    QTRY_VERIFY_WITH_TIMEOUT(button("btnVerifier")->isEnabled() && button("btnAide")->isEnabled(), 30000);
    button("btnAide")->click();
    // The last visible box is taken. The checks that follow make sure there is one and that it is
    // the modal widget, so another box found by chance would not pass.
    QPointer<VireloMessageBoxV1> help;
    for (VireloMessageBoxV1 *box : TestSupport::visibleMessageBoxes())
        help = box;
    QVERIFY(help);
    QCOMPARE(QApplication::activeModalWidget(), help.data());
    // A release reaching the window behind the box presses nothing.
    QTest::keyRelease(window, Qt::Key_Return);
    QVERIFY(TestSupport::inState(machine->getVroMachine(), "Question"));
    // The Return that closes the box: its press closes it, its release presses nothing.
    QTest::keyClick(help.data(), Qt::Key_Return);
    QTRY_VERIFY(help.isNull());
    // A press wrongly taken by the remote control could leave its state change in the queue.
    // Running the events first gives that change the chance to show before the state is read.
    QCoreApplication::processEvents();
    QVERIFY(TestSupport::inState(machine->getVroMachine(), "Question"));

    // The counterpart of the checks above: with the box gone the same key works, so the keys were
    // held back and not switched off.
    QTest::keyClick(window, Qt::Key_Return);
    QTRY_VERIFY(TestSupport::inState(machine->getVroMachine(), "afficheVerificationQuestion"));
    // Ends the exercise while its window still stands, so that cleanup() has only the window left
    // to delete.
    delete exercise.data();
}

void TestDunmarshMainWindow::noSecondExerciseOverARunningOne()
{
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    adopt(window, shippedModule());
    VireloPageAccueilV1 *page = qobject_cast<VireloPageAccueilV1 *>(window->vroDMMWSMgetVireloPageAccueil());
    // Kind 4 runs first, and two other kinds are then tried by two ways: number 2 by its shortcut
    // and number 1 by the launch slot.
    QTest::keyClick(window, Qt::Key_4, Qt::ControlModifier);
    QTRY_COMPARE(activeStates(window), QStringList({ "exerciseState", "globalState" }));
    // The entries stay enabled under the disabled menu: their shortcuts still reach the window.
    QTest::keyClick(window, Qt::Key_2, Qt::ControlModifier);
    window->slotVroDMMWSMlaunchExercise(1);
    TestSupport::runPendingEvents();
    // Counting the exercises would miss a swap of one for another, so the next check makes sure
    // the listening exercise is still the one there.
    QCOMPARE(runningExercises(page), 1);
    QVERIFY(page->findChild<ExerciceEcouteHistoire *>());
    QCOMPARE(activeStates(window), QStringList({ "exerciseState", "globalState" }));
}

void TestDunmarshMainWindow::boxFileManagerClosedReturnsToTheStateItLeft()
{
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    VireloBoxFileManagerV1 *box = window->vroDMMWSMgetVireloBoxFileManager();
    // From home, by the graphic menu, back home without a module.
    VireloPageAccueilV1 *page = qobject_cast<VireloPageAccueilV1 *>(window->vroDMMWSMgetVireloPageAccueil());
    emit page->getGraphicMenu()->btnBoxTriggered();
    // The box state stands alone, without "globalState" beside it, and the menu bar is out of use
    // with it. The home, editor and exercise states have "globalState" active as well.
    QCOMPARE(activeStates(window), QStringList({ "boxFileManagerState" }));
    QVERIFY(!window->menuBar()->isEnabled());
    // The box's own signal is emitted here, while the way back to the editor below goes through
    // the real close button, so that both are covered.
    emit box->signalVroFileCloseOrHide();
    QCOMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    QVERIFY(window->menuBar()->isEnabled());

    // From the editor (open a module from there), back to the editor.
    action(window, QStringLiteral("action_Editeur_de_modules"))->trigger();
    QCOMPARE(activeStates(window), QStringList({ "editorState", "globalState" }));
    VireloEditor *editor = window->findChild<VireloEditor *>();
    QVERIFY(editor);
    emit editor->signalVroEditorOpenUnit();
    QCOMPARE(activeStates(window), QStringList({ "boxFileManagerState" }));
    // The box file manager is one object used for opening and for saving. Coming from the editor's
    // open request it must be in open mode, whatever it was used for before.
    QCOMPARE(box->property("openOrSave").value<VireloBoxFileManagerV1::enumVireloBoxFileManagerOpenOrSave>(), VireloBoxFileManagerV1::vroOpen);
    QTest::mouseClick(box->findChild<QAbstractButton *>(QStringLiteral("btnFermer")), Qt::LeftButton);
    QCOMPARE(activeStates(window), QStringList({ "editorState", "globalState" }));
    QCOMPARE(currentPage(window)->objectName(), QStringLiteral("pageEditor"));

    // Opening a module from there replaces the window's module before it goes back.
    const QSharedPointer<VireloFileV1> before = window->vroDMMWSMgetVireloFile();
    emit editor->signalVroEditorOpenUnit();
    box->ouvertureFichier(shippedModule());
    QCOMPARE(activeStates(window), QStringList({ "editorState", "globalState" }));
    // Window and box share one module object through QSharedPointer. Comparing the pointers shows
    // that the window took over the module just opened, and not a copy or the one it had.
    QCOMPARE(window->vroDMMWSMgetVireloFile(), box->vroGetFile());
    QVERIFY(!window->vroDMMWSMgetVireloFile()->vroFileGetFileList(false).isEmpty());
    Q_UNUSED(before)
}

void TestDunmarshMainWindow::recordExerciseSavesThroughTheBoxAndComesBack()
{
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    adopt(window, shippedModule());
    VireloPageAccueilV1 *page = qobject_cast<VireloPageAccueilV1 *>(window->vroDMMWSMgetVireloPageAccueil());
    VireloBoxFileManagerV1 *box = window->vroDMMWSMgetVireloBoxFileManager();
    // The second round repeats the whole path with another file name. It shows that saving and
    // leaving once does not keep the exercise from being started, and the box from being entered,
    // a second time.
    for (int round = 0; round < 2; ++round) {
        emit page->boutonPressed(3);
        QTRY_COMPARE(activeStates(window), QStringList({ "exerciseState", "globalState" }));
        ExerciceEnregistre *exercise = page->findChild<ExerciceEnregistre *>();
        QVERIFY(exercise);
        QCOMPARE(box->property("openOrSave").value<VireloBoxFileManagerV1::enumVireloBoxFileManagerOpenOrSave>(), VireloBoxFileManagerV1::vroSave);
        QAbstractState *boxState = const_cast<QStateMachine *>(window->vroDMMWSMgetStateMachine())
                                       ->findChild<QAbstractState *>(QStringLiteral("boxFileManagerState"));
        // Counts how often the box state is entered. One save request must lead to one entry; a
        // connection made again for each exercise would show in the second round as a count of 2.
        QSignalSpy boxEntries(boxState, &QAbstractState::entered);
        emit exercise->signalExerciceEnregistreSaveRequested();
        QCOMPARE(boxEntries.count(), 1);
        QCOMPARE(currentPage(window)->objectName(), QStringLiteral("pageBoxFileManager"));
        // The box proposes the module's title as the file name, before the test puts its own name
        // in.
        QCOMPARE(box->findChild<QLineEdit *>(QStringLiteral("leNomFichierSauvegarder"))->text(),
                 window->vroDMMWSMgetVireloFile()->title);
        // Saved into the local box (the exercise has given the module its files): back to
        // the exercise, which stays in place.
        const QSharedPointer<VireloFileV1> module = window->vroDMMWSMgetVireloFile();
        QVERIFY(module->vroFileSetFileList(module->vroFileGetFileList(false),
                                           module->vroFileGetDirectory().absolutePath(), QStringLiteral("vro")));
        // A package of that name left by an earlier run would rightly make the box ask first.
        QFile::remove(VireloProgramValuesV1::vroHomePath()
                      + QStringLiteral("/dunmarsh/vrobox/dunmarsh-marbelune/mon-chat-%1.vro").arg(round));
        // The name is given without extension and the saved file is looked for with ".vro" added:
        // round 0 gives "mon-chat-0.vro".
        box->vroSetFileName(QStringLiteral("mon-chat-%1").arg(round));
        QTest::mouseClick(box->findChild<QAbstractButton *>(QStringLiteral("btnNomFichierSauvegarder")), Qt::LeftButton);
        QCOMPARE(activeStates(window), QStringList({ "exerciseState", "globalState" }));
        QCOMPARE(currentPage(window)->objectName(), QStringLiteral("pageHome"));
        const QString saved = VireloProgramValuesV1::vroHomePath()
                + QStringLiteral("/dunmarsh/vrobox/dunmarsh-marbelune/mon-chat-%1.vro").arg(round);
        QVERIFY(QFileInfo::exists(saved));
        // The pupil is told where his work went.
        VireloMessageBoxV1 *told = nullptr;
        // The message is recognised by its exact text, path included, among the visible boxes
        // under the page. A box saying something else, or naming another place, leaves the pointer
        // null.
        for (VireloMessageBoxV1 *b : page->findChildren<VireloMessageBoxV1 *>())
            for (QLabel *label : b->findChildren<QLabel *>())
                if (b->isVisible() && label->text() == QStringLiteral("Tes enregistrements sont sauvegardés dans :\n") + saved)
                    told = b;
        QVERIFY(told);
        // Removed before the exercise ends, so that the second round does not start with a message
        // still open on the page.
        delete told;
        QPointer<ExerciceEnregistre> running = exercise;
        delete exercise;
        QVERIFY(running.isNull());
        QCOMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    }
}

// On the home page, Fermer ends only the exercise: the save question says so.
void TestDunmarshMainWindow::recordExerciseAsksAboutClosingTheExerciseOnly()
{
    QStringList log;
    // Recording has to work here without any sound device, so the player gets a fake viewer. The
    // factory answers for the type Full and gives null for the others. It must be in place before
    // the exercise creates its player.
    VireloMultiMediaV1::vroMultiMediaSetViewerFactory([&log](VireloMultiMediaV1::enumMediaViewerType type) {
        return type == VireloMultiMediaV1::Full ? new FakeViewer(&log) : nullptr;
    });
    // The factory refers to the local log, so it must not outlive this function. The guard is
    // declared after the log and hence destroyed before it, and it also runs when a failed check
    // returns early.
    auto restore = qScopeGuard([]() { VireloMultiMediaV1::vroMultiMediaSetViewerFactory(nullptr); });
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    adopt(window, shippedModule());
    VireloPageAccueilV1 *page = qobject_cast<VireloPageAccueilV1 *>(window->vroDMMWSMgetVireloPageAccueil());
    emit page->boutonPressed(3);
    QPointer<ExerciceEnregistre> exercise = page->findChild<ExerciceEnregistre *>();
    QVERIFY(exercise);
    auto button = [page](const char *name) { return page->findChild<QAbstractButton *>(QLatin1String(name)); };
    QTRY_VERIFY(TestSupport::inState(exercise->getVroMachine(), "presentationSequence"));
    button("btnSuivant")->click();
    QTRY_VERIFY(TestSupport::inState(exercise->getVroMachine(), "Question"));
    VireloControlAudioV1 *bar = page->findChild<VireloMultiMediaV1 *>()->getControlAudio();
    QAbstractButton *record = bar->findChild<QAbstractButton *>(QStringLiteral("btnVireloControlAudioRecord"));
    QTRY_VERIFY(record->isEnabled());
    // Starting and stopping at once is enough: the exercise then has a recording, enables
    // btnVerifier, and has something to ask about when it is left.
    record->click();
    bar->findChild<QAbstractButton *>(QStringLiteral("btnVireloControlAudioStop"))->click();
    QTRY_VERIFY(button("btnVerifier")->isEnabled());

    // Leaving takes two clicks: the first offers the ways out, the second chooses the return to
    // the main menu, and that one brings the question.
    button("btnQuitter")->click();
    button("btnQuitterRetourMenuPrincipal")->click();
    VireloMessageBoxV1 *question = nullptr;
    // Looked for by its whole text, since the wording is what is tested: the question must speak
    // of closing the exercise.
    for (VireloMessageBoxV1 *b : page->findChildren<VireloMessageBoxV1 *>())
        for (QLabel *label : b->findChildren<QLabel *>())
            if (b->isVisible() && label->text() == QStringLiteral("Fermeture de l'exercice.\nVoulez-vous sauvegarder?"))
                question = b;
    QVERIFY(question);
    // Its face is whole: as tall as its picture, and nothing else of the box over it.
    auto *face = question->findChild<QLabel *>(QStringLiteral("lblIcone"));
    QVERIFY(!face->pixmap(Qt::ReturnByValue).isNull());
    // A label shorter than its pixmap would show the picture cut. The contents rectangle is
    // compared because margins take their share of the label's height.
    QVERIFY(face->contentsRect().height() >= face->pixmap(Qt::ReturnByValue).height());
    // geometry() is given in the parent's coordinates, so only widgets with the same parent as the
    // picture can be compared with it. Hidden ones are left out, as they cover nothing.
    for (QWidget *other : question->findChildren<QWidget *>())
        if (other != face && other->isVisible() && other->parentWidget() == face->parentWidget())
            QVERIFY2(!other->geometry().intersects(face->geometry()), qPrintable(other->objectName()));
    // "Non" goes on with the closing without a save: the exercise goes away and the window comes
    // home without passing through the box file manager.
    question->findChild<QAbstractButton *>(QStringLiteral("btnNon"))->click();
    QTRY_VERIFY(exercise.isNull());
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
}

// The tests run without a sound server (PULSE_SERVER leads nowhere): the computer of a
// school with broken sound. The record button tells the pupil and records nothing.
void TestDunmarshMainWindow::withoutSoundDeviceRecordSaysSoAndRecordsNothing()
{
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    adopt(window, shippedModule());
    VireloPageAccueilV1 *page = qobject_cast<VireloPageAccueilV1 *>(window->vroDMMWSMgetVireloPageAccueil());
    // No viewer factory is set in this test, unlike the one before, so the record button meets the
    // real player and the lack of a device.
    emit page->boutonPressed(3);
    QPointer<ExerciceEnregistre> exercise = page->findChild<ExerciceEnregistre *>();
    QVERIFY(exercise);
    QTRY_VERIFY(TestSupport::inState(exercise->getVroMachine(), "presentationSequence"));
    page->findChild<QAbstractButton *>(QStringLiteral("btnSuivant"))->click();
    QTRY_VERIFY(TestSupport::inState(exercise->getVroMachine(), "Question"));
    VireloMultiMediaV1 *player = page->findChild<VireloMultiMediaV1 *>();
    QAbstractButton *record = player->getControlAudio()->findChild<QAbstractButton *>(QStringLiteral("btnVireloControlAudioRecord"));
    // The button has to be enabled even without a device, as pressing it is how the pupil learns
    // what is wrong.
    QTRY_VERIFY(record->isEnabled());
    record->click();

    const QString told = QStringLiteral("Aucun micro n'est branché sur cet ordinateur : rien ne peut être enregistré.");
    VireloMessageBoxV1 *box = nullptr;
    // The box is sought right after the click, without waiting, and by the exact sentence. With no
    // match the pointer stays null and the next check fails.
    for (VireloMessageBoxV1 *b : page->findChildren<VireloMessageBoxV1 *>())
        for (QLabel *label : b->findChildren<QLabel *>())
            if (b->isVisible() && label->text() == told)
                box = b;
    QVERIFY(box);
    // Three things show that nothing was recorded: the player is still stopped, no file exists at
    // the path the exercise class gives for the recording, and btnVerifier stays disabled.
    QCOMPARE(player->vroMultiMediaGetState(), VireloMultiMediaV1::Stopped);
    const QString recording = ExerciceEnregistre::cheminEnregistrement(
            window->vroDMMWSMgetVireloFile()->vroFileGetDirectory().absolutePath(), 0, 1);
    QVERIFY(!QFileInfo::exists(recording));
    // Nothing was recorded: nothing to go on with, nothing to save.
    QVERIFY(!page->findChild<QAbstractButton *>(QStringLiteral("btnVerifier"))->isEnabled());
    // The message goes first and the exercise after it, as the box is found under the page and not
    // removed by its own buttons here.
    delete box;
    delete exercise.data();
}

void TestDunmarshMainWindow::editorIsCreatedOnceAndLeftToHome()
{
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    // Counts the editors the window makes over the whole test. The editor page is entered four
    // times: twice in the loop, once to try, and once by the return button.
    QSignalSpy created(window, &DunmarshMainWindowStateMachineV1::signalVroDMMSMeditorCreated);
    VireloPageAccueilV1 *page = qobject_cast<VireloPageAccueilV1 *>(window->vroDMMWSMgetVireloPageAccueil());
    for (int round = 0; round < 2; ++round) {
        action(window, QStringLiteral("action_Editeur_de_modules"))->trigger();
        QCOMPARE(activeStates(window), QStringList({ "editorState", "globalState" }));
        QCOMPARE(currentPage(window)->objectName(), QStringLiteral("pageEditor"));
        QVERIFY(!window->menuBar()->isEnabled());
        VireloEditor *editor = window->findChild<VireloEditor *>();
        // The editor works on the very module object of the window, so no copy has to be brought
        // back when it is left.
        QCOMPARE(editor->vroEditorGetFile(), window->vroDMMWSMgetVireloFile());
        // Leaving for good lets go of the editor's hold on the home page: the return button stays
        // hidden. This is the difference from trying, checked after the loop.
        editor->slotVroEditorLeaveVireloEditor();
        QCOMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
        QVERIFY(window->menuBar()->isEnabled());
        QVERIFY(!page->getBoutonRetourEditeur()->isVisible());
        QVERIFY(action(window, QStringLiteral("action_Editeur_de_modules"))->isEnabled());
    }
    // Trying keeps the editor bound: home offers the way back to it.
    action(window, QStringLiteral("action_Editeur_de_modules"))->trigger();
    VireloEditor *editor = window->findChild<VireloEditor *>();
    // The editor's signal is emitted with the window's own module, as its try command would. The
    // window goes home as it does on leaving, but now the return button appears.
    emit editor->signalVroEditorTrySettings(window->vroDMMWSMgetVireloFile());
    QCOMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    QVERIFY(page->getBoutonRetourEditeur()->isVisible());
    QTest::mouseClick(page->getBoutonRetourEditeur(), Qt::LeftButton);
    QCOMPARE(activeStates(window), QStringList({ "editorState", "globalState" }));
    QCOMPARE(currentPage(window)->objectName(), QStringLiteral("pageEditor"));
    // One creation for four entries, and one editor found under the window: the object is kept and
    // shown again.
    QCOMPARE(created.count(), 1);
    QCOMPARE(window->findChildren<VireloEditor *>().size(), 1);
}

void TestDunmarshMainWindow::englishAndBackRetitlesWithoutPlaceholder()
{
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    adopt(window, shippedModule());
    // The title is taken after the module is opened, as it must come through both changes of
    // language unaltered.
    const QString title = shownTitle(window);
    QMenu *fichier = window->findChild<QMenu *>(QStringLiteral("menuFichier"));
    QAction *english = action(window, QStringLiteral("en"));
    QAction *french = action(window, QStringLiteral("fr"));
    QVERIFY(english && french);

    english->trigger();
    // The two entries exclude each other: choosing one has to uncheck the other, in both
    // directions.
    QVERIFY(english->isChecked());
    QVERIFY(!french->isChecked());
    QCOMPARE(fichier->title(), QStringLiteral("&File"));
    QCOMPARE(action(window, QStringLiteral("actionQuitter"))->text(), QStringLiteral("&Quit"));
    QCOMPARE(window->findChild<QMenu *>(QStringLiteral("menuLangues"))->title(), QStringLiteral("&Languages"));
    QCOMPARE(shownTitle(window), title);
    // A retranslation must not put a bare class name in place of the title made up from program
    // and module.
    QVERIFY(!shownTitle(window).contains(QStringLiteral("DunmarshMainWindow")));
    // The entries built from the zones keep their texts; the zones' bubbles follow.
    QCOMPARE(action(window, QStringLiteral("3"))->text(), QStringLiteral("Enregistre-toi"));
    VireloPageAccueilV1 *page = qobject_cast<VireloPageAccueilV1 *>(window->vroDMMWSMgetVireloPageAccueil());
    QCOMPARE(page->getZones().at(3)->getBulle()->getTexte(), QStringLiteral("Record yourself"));

    french->trigger();
    QVERIFY(french->isChecked());
    QVERIFY(!english->isChecked());
    QCOMPARE(fichier->title(), QStringLiteral("&Fichier"));
    QCOMPARE(action(window, QStringLiteral("actionMode_D_mo"))->text(), QStringLiteral("Mode &Démo"));
    QCOMPARE(page->getZones().at(3)->getBulle()->getTexte(), QStringLiteral("Enregistre-toi"));
    QCOMPARE(shownTitle(window), title);
}

// Both ways, at once: the help menu and its entries, the language entries and the idle
// hint (title and text) follow the menu's language.
void TestDunmarshMainWindow::languageSwitchReachesEveryText()
{
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    adopt(window, shippedModule());
    QMenu *help = window->findChild<QMenu *>(QStringLiteral("menuAide"));
    QVERIFY(help);
    VireloMessageBoxV1 *hint = window->findChild<VireloMessageBoxV1 *>(QStringLiteral("hintBox"));
    QVERIFY(hint);
    // Read anew at each call, so the same lambda serves before and after a change of language.
    const auto entries = [help]() {
        QStringList texts;
        for (QAction *entry : help->actions())
            texts << entry->text();
        return texts;
    };
    // Labels without text are left out, as the hint also has labels that show no words. Both the
    // title and the message of the box are in the list, whatever the order.
    const auto hintTexts = [hint]() {
        QStringList texts;
        for (QLabel *label : hint->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                texts << label->text();
        return texts;
    };
    // The action is the object name of the language entry to trigger. The remaining fields are the
    // texts expected once it has been: among them how the entry for French is itself called in
    // that language.
    struct Language {
        const char *action;
        QString help;
        QStringList entries;
        QString french;
        QString hintTitle;
        QString hintText;
        // Qt's own texts (its standard dialogs, as the editor's picture chooser) follow too.
        QString qtLookIn;
    };
    // English comes first because the window starts in French: each of the two rounds is then a
    // real change, and the second shows that the way back reaches the same texts.
    const Language languages[] = {
        { "en", "&Help",
          { "Built-in help...", "Educational resources...", "News...", "Contribute...", "About this program..." },
          "French", "Shall we go?",
          "Click the arrow of an active zone to start an exercise.<br/>You can see the active zones by pressing the space bar.",
          "Look in:" },
        { "fr", "&Aide",
          { "Aide intégrée...", "Ressources pédagogiques...", "Nouveautés...", "Contribuez...", "À Propos de ce logiciel..." },
          "Français", "On y va ?",
          "Clique sur la flèche d'une des zones actives pour lancer un exercice.<br/>Tu peux voir les zones actives en appuyant sur la barre d'espace.",
          "Voir dans :" },
    };
    for (const Language &language : languages) {
        action(window, QLatin1String(language.action))->trigger();
        QCOMPARE(help->title(), language.help);
        QCOMPARE(entries(), language.entries);
        QCOMPARE(action(window, QStringLiteral("fr"))->text(), language.french);
        QVERIFY2(hintTexts().contains(language.hintTitle), qPrintable(hintTexts().join('|')));
        QVERIFY2(hintTexts().contains(language.hintText), qPrintable(hintTexts().join('|')));
        // The texts are changed on the hidden box, so the switch itself must not bring the hint
        // up.
        QVERIFY(!hint->isVisible());
        // Asking for the translation directly shows that the strings of Qt's own dialogs are
        // covered, without opening a file dialog.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), language.qtLookIn);
    }
}

void TestDunmarshMainWindow::moduleSummaryPrintsToPdf_data()
{
    QTest::addColumn<bool>("twoExercises");
    QTest::newRow("one exercise, no header") << false;
    QTest::newRow("two exercises with their headers") << true;
}

void TestDunmarshMainWindow::moduleSummaryPrintsToPdf()
{
    QFETCH(bool, twoExercises);
    // The printed text is read back with an outside tool. Without it the test is reported as
    // skipped, not as failed.
    if (!TestSupport::haveTool(QStringLiteral("pdftotext")))
        QSKIP("pdftotext (poppler-utils) is not installed");
    QString package = shippedModule();
    if (twoExercises) {
        // A second exercise of two steps, the second without text.
        QString conf = shippedConfWith({});
        // The count line is replaced by the whole second exercise and a new count of 2. The arrays
        // are written as QSettings does it: numbered from 1, with their length under "size", so a
        // step added without raising the length would not be read.
        conf.replace(QStringLiteral("exercice\\size=1"),
                     QStringLiteral("exercice\\2\\titre=Le chat au jardin\n"
                                    "exercice\\2\\etape\\1\\image=05-jardin.png\n"
                                    "exercice\\2\\etape\\1\\texte=Il court vite.\n"
                                    "exercice\\2\\etape\\2\\image=06-panier.png\n"
                                    "exercice\\2\\etape\\size=2\n"
                                    "exercice\\size=2"));
        package = makeModule(QStringLiteral("deux.vro"), conf);
    }
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    adopt(window, package);
    QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
    // The print page is a state of its own, without "globalState", and its own action is disabled
    // while it shows.
    QCOMPARE(activeStates(window), QStringList({ "printPageState" }));
    QCOMPARE(currentPage(window)->objectName(), QStringLiteral("pageImpression"));
    QVERIFY(!action(window, QStringLiteral("actionImprimer"))->isEnabled());

    // The summary is the document of the window's text widget. It is printed from here straight
    // into a file, which leaves out the print dialog and any real printer.
    QTextDocument *document = window->vroDMMWgetTexte()->document();
    const QString pdf = m_dir.filePath(QStringLiteral("resume.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    document->print(&printer);
    // The last argument "-" sends the text to standard output, where run() collects it.
    const TestSupport::Run text = TestSupport::run(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    QCOMPARE(text.exitCode, 0);
    // Runs of spaces and line breaks become one space, so the comparisons do not depend on where
    // the page breaks its lines.
    const QString printed = QString::fromUtf8(text.out).simplified();
    QVERIFY2(printed.startsWith(QStringLiteral("Le petit chat")), qPrintable(printed));
    QVERIFY2(printed.contains(QStringLiteral("Image N°1 : Le petit chat se réveille au soleil.")), qPrintable(printed));
    QVERIFY2(printed.contains(QStringLiteral("Image N°6 : Le soir il dort dans son panier.")), qPrintable(printed));
    // The numbered headers come only when there is more than one exercise. With one, the page
    // starts with the title and goes on to the pictures.
    QCOMPARE(printed.contains(QStringLiteral("Exercice N°1 : Le petit chat")), twoExercises);
    QCOMPARE(printed.contains(QStringLiteral("Exercice N°2 : Le chat au jardin")), twoExercises);
    if (twoExercises) {
        QVERIFY2(printed.contains(QStringLiteral("Image N°1 : Il court vite.")), qPrintable(printed));
        // The second step of the added exercise has a picture but no text. It must not take over
        // the sentence of the step before it.
        QVERIFY(!printed.contains(QStringLiteral("Image N°2 : Il court")));
    }
    // The pictures are in the document, each within 100 x 100.
    int pictures = 0;
    // Pictures in a QTextDocument are fragments with an image format, so every block is gone
    // through fragment by fragment.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                ++pictures;
    // The shipped module has 6 pictures and the added exercise 2, hence 8 with both.
    QCOMPARE(pictures, twoExercises ? 8 : 6);

    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("btnBackToPreviousPage")), Qt::LeftButton);
    QCOMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    QVERIFY(action(window, QStringLiteral("actionImprimer"))->isEnabled());
}

void TestDunmarshMainWindow::printingWithoutModuleSaysSoAndComesBack()
{
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    QString seen;
    // Registered before the call below, because a modal box keeps that call from returning until
    // it is answered. The texts are stored and compared afterwards, once the box is closed.
    TestSupport::whenModal<QMessageBox>([&](QMessageBox *box) {
        seen = box->windowTitle() + QLatin1Char('|') + box->text();
        box->accept();
    });
    // The slot is called directly: without a module the print action is disabled, and triggering
    // it would do nothing.
    window->on_actionImprimer_triggered();
    QCOMPARE(seen, QStringLiteral("Imprimer...|Veuillez choisir un exercice avant d'imprimer"));
}

void TestDunmarshMainWindow::idleHintWithoutModuleOutlinesEveryZoneUntilTheMouseMoves()
{
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    VireloMessageBoxV1 *hint = window->findChild<VireloMessageBoxV1 *>(QStringLiteral("hintBox"));
    QVERIFY(hint);
    QVERIFY(!hint->isVisible());
    VireloPageAccueilV1 *page = qobject_cast<VireloPageAccueilV1 *>(window->vroDMMWSMgetVireloPageAccueil());
    // 3 s without an event.
    QTRY_VERIFY_WITH_TIMEOUT(hint->isVisible(), 15000);
    // The idle ticks that would fall during it are held back until its end.
    QTimer *idle = qApp->findChild<ActivityFilter *>(QStringLiteral("demoActivityFilter"))->findChild<QTimer *>();
    // An idle period without a module lasts 3 s, so more than 3000 ms left on the timer can come
    // only from a longer delay put on it for the time the hint shows.
    QVERIFY2(idle->remainingTime() > 3000, qPrintable(QString::number(idle->remainingTime())));
    const float r = VireloProgramValuesV1::vroDisplayRatio();
    // At the display ratio, never smaller than its text needs.
    QCOMPARE(hint->pos(), QPoint(int(10 * r), int(630 * r)));
    // The size grows with the display ratio: at a ratio of 1 at least 650 by 200, at 1.5 at least
    // 975 by 300. It is a lower bound, since a larger font may need more.
    QVERIFY(hint->width() >= int(650 * r));
    QVERIFY(hint->height() >= int(200 * r));
    QLabel *text = hint->findChild<QLabel *>(QStringLiteral("lblTexte"));
    // The bottom of the text has to lie inside the box, or its last line would be cut.
    QVERIFY(text->geometry().bottom() < hint->height());
    // Without a module the hint explains how to open one; with a module it speaks of the zones
    // instead, as the next test checks.
    QVERIFY(hint->findChild<QLabel *>(QStringLiteral("lblTexte"))->text().contains(QStringLiteral("Ouverture")));
    for (VireloZoneV1 *zone : page->getZones()) {
        // Every zone is outlined here although none is active: there is no module to tell them
        // apart.
        QCOMPARE(zone->pen().style(), Qt::DashLine);
        QCOMPARE(zone->pen().color(), QColor(QStringLiteral("#dcdcdc")));
        QCOMPARE(zone->pen().width(), 4);
        QVERIFY(zone->getBulle()->isVisible());
    }
    // A mouse move ends it at once.
    QMouseEvent move(QEvent::MouseMove, QPointF(21, 21), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Sent to the viewport, where a graphics view receives its mouse events. The hint is then
    // looked at without waiting, because it must end within the handling of this one event.
    QApplication::sendEvent(page->viewport(), &move);
    QVERIFY(!hint->isVisible());
    for (VireloZoneV1 *zone : page->getZones()) {
        QCOMPARE(zone->pen().style(), Qt::NoPen);
        QVERIFY(!zone->getBulle()->isVisible());
    }
    // A press on the bare background shows it at once.
    emit page->signalVroPageAccueilMousePressed();
    QVERIFY(hint->isVisible());
    // and 6 s later it is gone by itself.
    EventCounter ended(hint, QEvent::Hide);
    // The hide is counted instead of looking at the visibility: the hint can be back before the
    // next look, and the wait would then miss its end.
    QTRY_VERIFY_WITH_TIMEOUT(ended.count > 0, 30000);
}

void TestDunmarshMainWindow::idleHintWithModuleShowsOnlyActiveZones()
{
    // Kinds 0 and 2 are switched off, so the active zones are 1, 3 and 4 and an inactive one lies
    // beside each kind of neighbour.
    const QString package = makeModule(QStringLiteral("trois.vro"),
                                       shippedConfWith({ { "typeImagesEnOrdre", "false" }, { "typeAssocieTexte", "false" } }));
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    adopt(window, package);
    VireloMessageBoxV1 *hint = window->findChild<VireloMessageBoxV1 *>(QStringLiteral("hintBox"));
    VireloPageAccueilV1 *page = qobject_cast<VireloPageAccueilV1 *>(window->vroDMMWSMgetVireloPageAccueil());
    QVERIFY(!hint->isVisible());
    // The press on the background brings the hint at once, which saves waiting for an idle period
    // to pass.
    emit page->signalVroPageAccueilMousePressed();
    QVERIFY(hint->isVisible());
    QVERIFY(hint->findChild<QLabel *>(QStringLiteral("lblTexte"))->text().contains(QStringLiteral("barre d'espace")));
    const QList<bool> offered = { false, true, false, true, true };
    for (int i = 0; i < 5; ++i) {
        VireloZoneV1 *zone = page->getZones().at(i);
        // Outline and bubble go together: both are shown for an active zone and neither for an
        // inactive one.
        QCOMPARE(zone->pen().style() == Qt::DashLine, offered.at(i));
        QCOMPARE(zone->getBulle()->isVisible(), offered.at(i));
    }
    // With a module a mouse move outside a hint leaves the bubbles alone; during one it ends it.
    QMouseEvent move(QEvent::MouseMove, QPointF(21, 21), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(page->viewport(), &move);
    QVERIFY(!hint->isVisible());
    // The idle period is now 12 s.
    QElapsedTimer idle;
    // The clock starts just after the mouse move, which starts the idle period. The check allows 1
    // s less than the 12 s, and still tells it clearly from the 3 s used without a module.
    idle.start();
    QTRY_VERIFY_WITH_TIMEOUT(hint->isVisible(), 30000);
    QVERIFY2(idle.elapsed() >= 11000, qPrintable(QString::number(idle.elapsed())));
}

void TestDunmarshMainWindow::idleHintFollowsTheDemoOption()
{
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    VireloMessageBoxV1 *hint = window->findChild<VireloMessageBoxV1 *>(QStringLiteral("hintBox"));
    QAction *demo = action(window, QStringLiteral("actionMode_D_mo"));
    QVERIFY(demo->isChecked());
    // The entry is checked at the start, so the first trigger switches the hints off and the
    // second switches them on. The demo slot is called directly in place of waiting for the idle
    // tick.
    demo->trigger();
    window->slotVroDMMWSMdemo();
    QVERIFY(!hint->isVisible());
    demo->trigger();
    window->slotVroDMMWSMdemo();
    QVERIFY(hint->isVisible());
    window->slotVroDMMWSMendDemo();
    QVERIFY(!hint->isVisible());
    // Not on another page.
    action(window, QStringLiteral("action_Editeur_de_modules"))->trigger();
    // The option is on again here, so it is the page that must hold the hint back: it belongs to
    // the home page.
    window->slotVroDMMWSMdemo();
    QVERIFY(!hint->isVisible());
}

// Every hint shows its box and hides it again, all day long on an untouched home page: the
// window's layout (menus, pages, their size hints) is not worked out again each time, and the
// box still lies whole over the page where the hint puts it.
void TestDunmarshMainWindow::idleHintLeavesTheWindowLayoutAlone()
{
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    VireloMessageBoxV1 *hint = window->findChild<VireloMessageBoxV1 *>(QStringLiteral("hintBox"));
    // The first showing lays the box out, and what the start left to lay out is laid out;
    // then come the hints of an untouched page.
    window->slotVroDMMWSMdemo();
    window->slotVroDMMWSMendDemo();
    // The window is told of a new layout by LayoutRequest events. Counting those it receives shows
    // whether showing or hiding the hint disturbs the layout around it.
    EventCounter layouts(window, QEvent::LayoutRequest);
    // Waits for the window to settle, 300 ms at a time. Starting at -1 makes sure of one pass. If
    // 3 requests come during that pass, the count has gone from 0 to 3 and another follows; the
    // loop ends after a pass that adds none.
    for (int avant = -1; avant != layouts.count;) {
        avant = layouts.count;
        QTest::qWait(300);
    }
    layouts.count = 0;
    for (int fois = 0; fois < 2; ++fois) {
        window->slotVroDMMWSMdemo();
        QVERIFY(hint->isVisible());
        // Layout requests are posted and not sent at once. Without a pass of the event loop after
        // each change the count would stay at 0 whatever the hint does.
        QCoreApplication::processEvents();
        window->slotVroDMMWSMendDemo();
        QVERIFY(!hint->isVisible());
        QCoreApplication::processEvents();
    }
    QCOMPARE(layouts.count, 0);
    window->slotVroDMMWSMdemo();
    const float r = VireloProgramValuesV1::vroDisplayRatio();
    // The position is compared in the window's coordinates: the box may have another parent than
    // the page, but has to appear at the same place.
    QCOMPARE(hint->mapTo(window, QPoint(0, 0)), QPoint(int(10 * r), int(630 * r)));
    // Whole (nothing of the layer cuts it), while the pointer goes through the layer to the page.
    QCOMPARE(hint->visibleRegion().boundingRect(), hint->rect());
    auto *page = qobject_cast<VireloPageAccueilV1 *>(window->vroDMMWSMgetVireloPageAccueil());
    // childAt() leaves out widgets that are transparent for the mouse. Finding the page's viewport
    // at the centre shows that the layer carrying the hint does not catch clicks meant for the
    // zones.
    QCOMPARE(window->childAt(page->mapTo(window, page->rect().center())), page->viewport());
}

void TestDunmarshMainWindow::idleHintEndsWhenTheKeyboardLeavesHome_data()
{
    QTest::addColumn<bool>("withModule");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("states");
    // The editor can be reached without a module. The exercise row needs one, as the shortcut
    // Ctrl+0 works only for a kind that is offered.
    QTest::newRow("editor") << false << int(Qt::Key_E) << QStringList({ "editorState", "globalState" });
    QTest::newRow("exercise") << true << int(Qt::Key_0) << QStringList({ "exerciseState", "globalState" });
}

// A shortcut leaves the home page without a mouse move: the hint showing then goes with it, and
// does not lie over the next page.
void TestDunmarshMainWindow::idleHintEndsWhenTheKeyboardLeavesHome()
{
    QFETCH(bool, withModule);
    QFETCH(int, key);
    QFETCH(QStringList, states);
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    if (withModule)
        adopt(window, shippedModule());
    VireloMessageBoxV1 *hint = window->findChild<VireloMessageBoxV1 *>(QStringLiteral("hintBox"));
    VireloPageAccueilV1 *page = qobject_cast<VireloPageAccueilV1 *>(window->vroDMMWSMgetVireloPageAccueil());
    emit page->signalVroPageAccueilMousePressed();
    QVERIFY(hint->isVisible());
    // A key click makes no mouse move, so the hint cannot end by that route. Leaving the home
    // state has to end it.
    QTest::keyClick(window, Qt::Key(key), Qt::ControlModifier);
    QTRY_COMPARE(activeStates(window), states);
    QVERIFY(!hint->isVisible());
    // Ending the hint includes its traces on the page: the outlines must be gone too, not just the
    // box.
    for (VireloZoneV1 *zone : page->getZones())
        QCOMPARE(zone->pen().style(), Qt::NoPen);
    QTimer *timer = window->findChild<QTimer *>(QStringLiteral("hintTimer"));
    QVERIFY(timer);
    // A timer still running would bring the end of the hint later, over a page that no longer
    // shows it.
    QVERIFY(!timer->isActive());
}

// A message open on the home page (the editor's try mode) is not hidden under the hint.
void TestDunmarshMainWindow::idleHintWaitsForAMessageOnTheHomePage()
{
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    adopt(window, shippedModule());
    VireloMessageBoxV1 *hint = window->findChild<VireloMessageBoxV1 *>(QStringLiteral("hintBox"));
    VireloPageAccueilV1 *page = qobject_cast<VireloPageAccueilV1 *>(window->vroDMMWSMgetVireloPageAccueil());
    // The message has the page as its parent, as a message of the try mode would; that is how the
    // hint can find it there.
    auto *message = new VireloMessageBoxV1(QStringLiteral("Passage en mode essai..."), QStringLiteral("Vous êtes en mode essai."),
                                           true, page);
    message->setMode(VireloMessageBoxV1::vroOKButton);
    message->show();
    // Both ways to the hint are tried while the message is open: the press on the background and
    // the idle tick.
    emit page->signalVroPageAccueilMousePressed();
    window->slotVroDMMWSMdemo();
    QVERIFY(!hint->isVisible());
    // Its answer closes it (and deletes it): the next idle period shows the hint.
    message->close();
    window->slotVroDMMWSMdemo();
    QVERIFY(hint->isVisible());
}

void TestDunmarshMainWindow::idleHintComesBackWhileTheProgramKeepsPainting()
{
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    VireloMessageBoxV1 *hint = window->findChild<VireloMessageBoxV1 *>(QStringLiteral("hintBox"));
    VireloPageAccueilV1 *page = qobject_cast<VireloPageAccueilV1 *>(window->vroDMMWSMgetVireloPageAccueil());
    // The program's own timers and repaints, without a user, are no activity: the hint still
    // comes, ends by itself, and comes again.
    QTimer painter;
    int paints = 0;
    // The page is the context object of the connection, so Qt would drop the connection along with
    // the page. The lambda itself refers to locals of this function, and the timer is one of them,
    // so it stops before they are gone.
    connect(&painter, &QTimer::timeout, page, [&] {
        // repaint() paints at once, whereas update() would only ask for it and could merge several
        // requests. Each tick thus brings a real paint event.
        page->viewport()->repaint();
        ++paints;
    });
    // Often enough to fall inside every idle period, seldom enough to leave a loaded machine
    // time for the window's own timers.
    painter.start(250);
    // Set up before the first hint, so its hide is counted even if it falls between two looks.
    EventCounter ended(hint, QEvent::Hide);
    QTRY_VERIFY_WITH_TIMEOUT(hint->isVisible(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(ended.count > 0, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(hint->isVisible(), 30000);
    // Without this the test could pass on a machine where the painting never got a turn, and would
    // show nothing.
    QVERIFY(paints > 0);
    // A mouse move ends it; a key press, as all user input, starts the idle period again.
    QMouseEvent move(QEvent::MouseMove, QPointF(21, 21), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(page->viewport(), &move);
    QVERIFY(!hint->isVisible());
    QTimer *idle = qApp->findChild<ActivityFilter *>(QStringLiteral("demoActivityFilter"))->findChild<QTimer *>();
    // Lets at least half a second of the 3 s go by, so that a restart can be told from a timer
    // that merely runs on: from about 2490 ms left back to nearly 3000.
    QTRY_VERIFY(idle->remainingTime() < 2500);
    // Shift alone triggers no shortcut, so the key press counts as input and changes nothing else.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(page->viewport(), &key);
    QVERIFY(idle->remainingTime() > 2500);
}

void TestDunmarshMainWindow::quitDuringAnExerciseEndsCleanly()
{
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    adopt(window, shippedModule());
    VireloPageAccueilV1 *page = qobject_cast<VireloPageAccueilV1 *>(window->vroDMMWSMgetVireloPageAccueil());
    QTest::keyClick(window, Qt::Key_3, Qt::ControlModifier);
    QTRY_COMPARE(activeStates(window), QStringList({ "exerciseState", "globalState" }));
    QPointer<ExerciceEnregistre> exercise = page->findChild<ExerciceEnregistre *>();
    QVERIFY(exercise);
    // The spies are set before the window goes. What they have counted stays readable after the
    // objects they watch are deleted.
    QSignalSpy exited(exercise.data(), SIGNAL(exerciseExited()));
    QSignalSpy closed(window, &DunmarshMainWindowStateMachineV1::signalVroDMMWSMexerciseClosed);
    // The window deletes itself on quitting, so from here on only the QPointers are looked at, and
    // not the plain window pointer.
    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(m_window.isNull());
    QVERIFY(exercise.isNull());
    // The exercise ended (its clean-up ran) without sending the going window home.
    QCOMPARE(exited.count(), 1);
    // The window did not announce a closed exercise. That signal belongs to an exercise that ends
    // while the window stays, and would start the way home in a window that is being destroyed.
    QCOMPARE(closed.count(), 0);
}

void TestDunmarshMainWindow::titleNamesTheSignedInUser_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("ending");
    // Only status 1 is a sign-in; 0 and -1 leave the title as it was. The two names are joined by
    // a space that stays when the first is empty, which is why the next row has two spaces after
    // the dashes. With neither name, the login is shown.
    QTest::newRow("signed in") << 1 << "Zoé" << "Bérénger" << " -- Zoé Bérénger";
    QTest::newRow("family name only") << 1 << "" << "Bérénger" << " --  Bérénger";
    QTest::newRow("no name: the login") << 1 << "" << "" << " -- zoe@ecole.example";
    QTest::newRow("signed out") << 0 << "Zoé" << "Bérénger" << " -- le-petit-chat.vro";
    QTest::newRow("refused") << -1 << "Zoé" << "Bérénger" << " -- le-petit-chat.vro";
}

void TestDunmarshMainWindow::titleNamesTheSignedInUser()
{
    QFETCH(int, status);
    QFETCH(QString, prenom);
    QFETCH(QString, nom);
    QFETCH(QString, ending);
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    adopt(window, shippedModule());
    // Starts from the signed-out title, whatever the session was before.
    window->slotSessionAuthenticated(false);
    VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared();
    VireloIdentitesV1 *identity = VireloIdentitesV1::vroShared();
    // Login and names are set before the status is emitted, because the title is made up when that
    // signal arrives.
    manager->setLoginPassword(QStringLiteral("zoe@ecole.example"), QStringLiteral("secret"));
    identity->vroSetPrenom(prenom);
    identity->vroSetNom(nom);
    emit manager->ssoAuthStatus(status);
    // The whole title is compared: for a sign-in the name follows the file, for the other statuses
    // nothing is added. The check after it then confirms the ending given in the row.
    QCOMPARE(shownTitle(window), QString::fromLatin1(kTitle) + QStringLiteral(" -- le-petit-chat.vro")
                                        + (status == 1 ? ending : QString()));
    QVERIFY(shownTitle(window).endsWith(ending));
    // Manager and identity are shared objects that outlive the window. Left filled in, they would
    // reach the tests that follow.
    identity->vroSetPrenom(QString());
    identity->vroSetNom(QString());
    manager->setLoginPassword(QString(), QString());
}

void TestDunmarshMainWindow::menuShortcutsOnlyOnTheHomePage()
{
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    adopt(window, shippedModule());
    action(window, QStringLiteral("action_Editeur_de_modules"))->trigger();
    QCOMPARE(activeStates(window), QStringList({ "editorState", "globalState" }));
    // The keys stand for open, edit, quit, print and the exercise of number 2. Each would change
    // the state or close the window if its action still listened behind the editor.
    for (Qt::Key key : { Qt::Key_O, Qt::Key_E, Qt::Key_Q, Qt::Key_P, Qt::Key_2 })
        QTest::keyClick(window, key, Qt::ControlModifier);
    TestSupport::runPendingEvents();
    // The QPointer would be null if Ctrl+Q had closed the window, so it is checked before the
    // window is used again.
    QVERIFY(m_window);
    QCOMPARE(activeStates(window), QStringList({ "editorState", "globalState" }));
    // The about page (a help entry, or the graphic menu's help) takes the menu bar away too.
    window->findChild<VireloEditor *>()->slotVroEditorLeaveVireloEditor();
    VireloPageAccueilV1 *page = qobject_cast<VireloPageAccueilV1 *>(window->vroDMMWSMgetVireloPageAccueil());
    emit page->getGraphicMenu()->btnAideTriggered();
    QCOMPARE(currentPage(window)->objectName(), QStringLiteral("pageAbout"));
    // The about page is not the editor, but the rule is the same: the menu bar is off away from
    // the home page and comes back with it.
    QVERIFY(!window->menuBar()->isEnabled());
    QTest::mouseClick(window->findChild<QAbstractButton *>(QStringLiteral("btnAproposClose")), Qt::LeftButton);
    QCOMPARE(currentPage(window)->objectName(), QStringLiteral("pageHome"));
    QVERIFY(window->menuBar()->isEnabled());
    QCOMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
}

void TestDunmarshMainWindow::rightButtonShowsEveryBubbleWhileHeld()
{
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    VireloPageAccueilV1 *page = qobject_cast<VireloPageAccueilV1 *>(window->vroDMMWSMgetVireloPageAccueil());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    // The handler is called directly, so the test does not depend on which child lies under the
    // point (5, 5). No module is open, and the bubbles must show for the inactive zones as well.
    window->mousePressEvent(&press);
    for (VireloZoneV1 *zone : page->getZones())
        QVERIFY(zone->getBulle()->isVisible());
    // In a release event the button is the one let go, while the list of those still held is
    // empty.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    window->mouseReleaseEvent(&release);
    for (VireloZoneV1 *zone : page->getZones())
        QVERIFY(!zone->getBulle()->isVisible());
}

void TestDunmarshMainWindow::activityReportAsksForSignIn()
{
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    QTest::keyClick(window, Qt::Key_J, Qt::ControlModifier);
    QList<VireloMessageBoxV1 *> boxes;
    // The list is filled inside the condition itself, so the boxes that ended the wait are the
    // ones examined and deleted below.
    QTRY_VERIFY(!(boxes = TestSupport::visibleMessageBoxes()).isEmpty());
    QVERIFY(boxes.first()->findChild<QLabel *>(QStringLiteral("lblTexte"))->text().contains(QStringLiteral("authentifié")));
    qDeleteAll(boxes);
}

void TestDunmarshMainWindow::summaryOfAHostileModuleStaysInsideIt()
{
    // A picture named outside the module and an exercise count far beyond what the file holds.
    QString conf = shippedConfWith({});
    // The first step keeps its text but names a picture outside the module's own folder. Its entry
    // in the archive is left as it was; only the configuration points elsewhere.
    conf.replace(QStringLiteral("image=01-reveil.png"), QStringLiteral("image=../../../../../../etc/hostname"));
    // The count is raised to 2,000,000,000 while the file still describes one exercise. The print
    // page has to be reached all the same, without one round of work for each number up to the
    // count.
    conf.replace(QStringLiteral("exercice\\size=1"), QStringLiteral("exercice\\size=2000000000"));
    const QString package = makeModule(QStringLiteral("hostile.vro"), conf);
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    adopt(window, package);
    action(window, QStringLiteral("actionImprimer"))->trigger();
    QCOMPARE(activeStates(window), QStringList({ "printPageState" }));
    QTextDocument *document = window->vroDMMWgetTexte()->document();
    int pictures = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                ++pictures;
                // Each picture that did get into the document must have a name under the module's
                // data folder.
                QVERIFY(it.fragment().charFormat().toImageFormat().name().contains(QStringLiteral("/data/")));
            }
    // Of the 6 pictures of the shipped module, 5 are left: the first is dropped, while its
    // sentence stays and its number is not given to the next step.
    QCOMPARE(pictures, 5);
    QVERIFY(document->toPlainText().contains(QStringLiteral("Image N°1 : Le petit chat se réveille au soleil.")));
}

// The test defined after this line runs too: QtTest finds its slots through the class's
// meta-object, so the declaration in the class counts and not the place of the definition.
VIRELO_TEST_MAIN(TestDunmarshMainWindow)

// A module whose first exercise names only its step 100,000,000 (a few bytes of file) would
// lay out that many empty steps: the print page refuses it and says why instead.
void TestDunmarshMainWindow::summaryOfASparseModuleIsRefusedWithItsReason()
{
    QString conf = shippedConfWith({});
    // The start of the size line is replaced, so the number that stood after it must end up
    // somewhere harmless. A line ending in "size=6" becomes the picture of step 100000000, a size
    // of 100000000, and "autre=6" with the old number.
    conf.replace(QStringLiteral("exercice\\1\\etape\\size="), QStringLiteral("exercice\\1\\etape\\100000000\\image=x.png\n"
                                                                              "exercice\\1\\etape\\size=100000000\nexercice\\1\\etape\\autre="));
    // Guards the test itself: had the searched text not been in the configuration, the module
    // would be the ordinary one.
    QVERIFY(conf.contains(QStringLiteral("100000000\\image")));
    const QString package = makeModule(QStringLiteral("sparse.vro"), conf);
    DunmarshMainWindow *window = openWindow();
    QTRY_COMPARE(activeStates(window), QStringList({ "globalState", "homeState" }));
    adopt(window, package);
    action(window, QStringLiteral("actionImprimer"))->trigger();
    // The print page is entered as usual; the refusal comes on that page and not by staying home.
    QCOMPARE(activeStates(window), QStringList({ "printPageState" }));
    QString told;
    QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // The condition is a lambda called on the spot, since the wait needs an expression
                // it can evaluate again. The boxes are searched anew at each look, as the message
                // may come after the page.
                for (VireloMessageBoxV1 *box : window->findChildren<VireloMessageBoxV1 *>())
                    for (QLabel *label : box->findChildren<QLabel *>(QStringLiteral("lblTexte")))
                        told += label->text();
                return !told.isEmpty();
            }(),
            60000);
    // The reason has to name both numbers, so the reader can tell what the file asks for from what
    // the page accepts.
    QVERIFY2(told.contains(QStringLiteral("100000000")) && told.contains(QStringLiteral("64")), qPrintable(told));
    // A refusal lays out nothing at all: not even the first picture line is in the document.
    QVERIFY(!window->vroDMMWgetTexte()->document()->toPlainText().contains(QStringLiteral("Image N°1")));
}

#include "tst_dunmarshmainwindow.moc"
