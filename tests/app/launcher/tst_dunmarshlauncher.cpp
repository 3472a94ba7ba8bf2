#include "testsupport.h"

#include "dunmarshlauncher.h"
#include "dunmarshmainwindow.h"
#include "exerciceecoutehistoire.h"
#include "exerciceenregistre.h"
#include "vireloexercicev1/vireloexercicev1.h"
#include "exerciceimagesenordre.h"
#include "vireloexercicev1/vireloexercicewidgettelecommandev1.h"
#include "vireloetiquettesv1/vireloetiquettesv1.h"
#include "vireloetiquettesv1/virelosceneetiquettesv1.h"
#include "virelofilev1/virelofilev1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomultimediav1/virelomultimediasettingsv1.h"
#include "vireloexercicev1/vireloexercicewidgetmessagev1.h"
#include "vireloexercicev1/vireloexercicewidgetairedetravailv1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

#include <QAbstractButton>
#include <QDesktopWidget>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>

// The direct road: one exercise on one module in a view over the desktop.
class TestDunmarshLauncher : public QObject
{
    Q_OBJECT
private slots:
    void launchChoosesTheDevicesOnceShownAndTheExerciseTakesItsFrame();
    void missingModuleShowsTheProblemAndClosingItEnds();
    void unopenedModuleShowsOneWholeProblemBox_data();
    void unopenedModuleShowsOneWholeProblemBox();
    void refusedModuleKeepsTheViewUntilItsComplaintIsClosed_data();
    void refusedModuleKeepsTheViewUntilItsComplaintIsClosed();
    void unknownExerciseShowsTheProblemAndClosingItEnds();
    void exerciseOnTheShippedModuleEndsWithTheView_data();
    void exerciseOnTheShippedModuleEndsWithTheView();
    void mainWindowCarriesTheLongTitle();
    void exerciseSurfaceFitsTheDesktop();
    void exerciseRunsInTheLabelsViewOverTheDesktop();
};

static QString shippedModule()
{
    return TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro"));
}

// The exercise running in the view.
static QObject *exerciseIn(QWidget *view)
{
    for (QObject *child : view->findChildren<QObject *>())
        if (qobject_cast<VireloExerciceV1 *>(child))
            return child;
    return nullptr;
}

static QStringList labelTexts(QWidget *widget)
{
    QStringList texts;
    for (QLabel *label : widget->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

static QStringList deviceNames(const QList<QAudioDeviceInfo> &devices)
{
    QStringList names;
    for (const QAudioDeviceInfo &device : devices)
        names << device.deviceName();
    return names;
}

void TestDunmarshLauncher::launchChoosesTheDevicesOnceShownAndTheExerciseTakesItsFrame()
{
    const QSharedPointer<VireloMultiMediaSettingsV1> settings = VireloMultiMediaSettingsV1::vroShared();
    QVERIFY(settings);
    // The first launch of the process: nothing chose the devices yet.
    QVERIFY(!settings->outputDevicesChosen());
    QSharedPointer<VireloFileV1> module;
    QPointer<QWidget> view = DunmarshLauncher::launch(
            { "prog", "--exercice=ExerciceEcouteHistoire", "--module=" + shippedModule() }, module);
    QVERIFY(view);
    // One frame in the view, the exercise's: the one built while the module unpacked.
    auto *exercise = qobject_cast<VireloExerciceV1 *>(exerciseIn(view));
    QVERIFY(exercise);
    const QList<VireloExerciceWidgetTelecommandeV1 *> remotes =
            view->findChildren<VireloExerciceWidgetTelecommandeV1 *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(remotes.size(), 1);
    QCOMPARE(remotes.first(), exercise->getVroExerciceTelecommande());
    QCOMPARE(view->findChildren<VireloExerciceWidgetMessageV1 *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    QCOMPARE(view->findChildren<VireloExerciceWidgetAireDeTravailV1 *>(QString(), Qt::FindDirectChildrenOnly).size(),
             1);

    // The view's first frame does not wait for the devices: until they are chosen, the
    // instruction player's toggle is shown as on a machine without head-phones.
    QVERIFY(!settings->outputDevicesChosen());
    const auto toggles = [] {
        QList<QAbstractButton *> found;
        for (QWidget *widget : QApplication::allWidgets()) {
            if (widget->objectName() == QLatin1String("btnVireloControlAudioToggleOutput"))
                found << qobject_cast<QAbstractButton *>(widget);
        }
        return found;
    };
    QVERIFY(!toggles().isEmpty());
    for (QAbstractButton *toggle : toggles()) {
        QVERIFY(!toggle->isEnabled());
        QVERIFY(!toggle->isChecked());
    }
    QTRY_VERIFY(settings->outputDevicesChosen());
    // The devices the rules choose from Qt's own lists, listed outside any scope.
    const VireloMultiMediaSettingsV1::DeviceNames names = VireloMultiMediaSettingsV1::vroChooseDeviceNames(
            QAudioDeviceInfo::defaultOutputDevice().deviceName(),
            deviceNames(QAudioDeviceInfo::availableDevices(QAudio::AudioOutput)), QString(), QStringList());
    QCOMPARE(settings->currentOutputDevice().deviceName(), names.currentOutput);
    QCOMPARE(settings->headphonesDevice().deviceName(), names.headphones);
    QCOMPARE(settings->loudspeakersDevice().deviceName(), names.loudspeakers);

    // The players' output toggles (the instruction's one on the first screen) tell the choice.
    for (QAbstractButton *toggle : toggles()) {
        QCOMPARE(toggle->isChecked(), settings->currentOutputDevice() == settings->headphonesDevice());
        if (settings->headphonesDevice().isNull())
            QVERIFY(!toggle->isEnabled());
    }

    module.clear();
    exercise->deleteLater();
    QTRY_VERIFY(view.isNull());
}

void TestDunmarshLauncher::missingModuleShowsTheProblemAndClosingItEnds()
{
    QSharedPointer<VireloFileV1> module;
    QPointer<QWidget> view = DunmarshLauncher::launch(
            { "prog", "--exercice=ExerciceImagesEnOrdre", "--module=/no/such.vro" }, module);
    QVERIFY(view);
    QVERIFY(module);
    // The launcher's box, and the exercise's own: the empty folder holds no exercise.
    const QList<VireloMessageBoxV1 *> boxes = view->findChildren<VireloMessageBoxV1 *>();
    QCOMPARE(boxes.size(), 2);
    VireloMessageBoxV1 *launcherBox = nullptr;
    for (VireloMessageBoxV1 *box : boxes)
        if (labelTexts(box).contains(QStringLiteral("Impossible d'ouvrir le module...")))
            launcherBox = box;
    QVERIFY(launcherBox);
    QVERIFY(labelTexts(launcherBox).contains(QStringLiteral("Problème !!")));
    QVERIFY(view->findChild<ExerciceImagesEnOrdre *>());
    QCOMPARE(qApp->property("moduleEnCours").toString(), QString());

    // Closing the box closes (and deletes) the view: the program would end there.
    QMetaObject::invokeMethod(launcherBox, "signalVroMessageBoxCloseOrHide");
    QTRY_VERIFY(view.isNull());
}

// Every message box on the screen: the view's own and the windows of their own.
static QList<VireloMessageBoxV1 *> visibleBoxes()
{
    QList<VireloMessageBoxV1 *> boxes;
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *box = qobject_cast<VireloMessageBoxV1 *>(widget); box && box->isVisible())
            boxes << box;
    return boxes;
}

void TestDunmarshLauncher::unopenedModuleShowsOneWholeProblemBox_data()
{
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<QString>("package");
    const QStringList exercises = { "ExerciceAssocieTexte", "ExerciceEcouteHistoire", "ExerciceEnregistre",
                                    "ExerciceImagesEnOrdre" };
    for (const QString &exercise : exercises)
        QTest::newRow(qPrintable(exercise + ", damaged")) << exercise << "damaged.vro";
    QTest::newRow("associate, no such file") << "ExerciceAssocieTexte" << "nothing-here.vro";
    QTest::newRow("listen, empty file") << "ExerciceEcouteHistoire" << "empty.vro";
    QTest::newRow("record, a folder") << "ExerciceEnregistre" << "folder.vro";
    QTest::newRow("pictures in order, empty file") << "ExerciceImagesEnOrdre" << "empty.vro";
}

// Whatever the exercise makes of the empty folder it is given, the pupil sees the launcher's
// box alone, whole and in front, and closing it ends the road.
void TestDunmarshLauncher::unopenedModuleShowsOneWholeProblemBox()
{
    QFETCH(QString, exercise);
    QFETCH(QString, package);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    {
        QFile damaged(dir.filePath("damaged.vro"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // The start of a zip archive, then nothing an archive reader can use.
        QByteArray bytes("PK\x03\x04", 4);
        for (int i = 0; i < 5000; ++i)
            bytes.append(char((i * 7919 + 13) % 251));
        damaged.write(bytes);
    }
    {
        QFile empty(dir.filePath("empty.vro"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(dir.path()).mkdir("folder.vro"));

    QSharedPointer<VireloFileV1> module;
    QPointer<QWidget> view = DunmarshLauncher::launch(
            { "prog", "--exercice=" + exercise, "--module=" + dir.filePath(package) }, module);
    QVERIFY(view);
    // The road built the exercise on the empty folder; what it gave up goes now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(view);
    QVERIFY(view->isVisible());

    const QList<VireloMessageBoxV1 *> boxes = visibleBoxes();
    QCOMPARE(boxes.size(), 1);
    VireloMessageBoxV1 *box = boxes.first();
    QCOMPARE(box->parentWidget(), view.data());
    QVERIFY(labelTexts(box).contains(QStringLiteral("Problème !!")));
    QVERIFY(labelTexts(box).contains(QStringLiteral("Impossible d'ouvrir le module...")));
    // Whole inside the view and in front of everything else in it; nothing holds the input.
    QVERIFY(view->rect().contains(box->geometry()));
    for (const QPoint &point : { box->geometry().center(), box->geometry().topRight() + QPoint(-2, 2),
                                 box->geometry().bottomRight() - QPoint(2, 2) }) {
        QWidget *front = view->childAt(point);
        QVERIFY2(front && (front == box || box->isAncestorOf(front)), qPrintable(exercise));
    }
    QVERIFY(!QApplication::activeModalWidget());

    box->findChild<QAbstractButton *>(QStringLiteral("btnFermer"))->click();
    QTRY_VERIFY(view.isNull());
    // No box is left behind, shown or not.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    bool anyBox = false;
    for (QWidget *widget : QApplication::allWidgets())
        anyBox = anyBox || qobject_cast<VireloMessageBoxV1 *>(widget);
    QVERIFY(!anyBox);
}

void TestDunmarshLauncher::refusedModuleKeepsTheViewUntilItsComplaintIsClosed_data()
{
    QTest::addColumn<QString>("exercise");
    // The three that tell why they refuse a module in a box of their own.
    QTest::newRow("associate") << "ExerciceAssocieTexte";
    QTest::newRow("listen") << "ExerciceEcouteHistoire";
    QTest::newRow("record") << "ExerciceEnregistre";
}

// A package that opens but holds no exercise: the exercise refuses it and ends at once. Its
// complaint stays in front and the road ends when the pupil closes it, not before it is seen.
void TestDunmarshLauncher::refusedModuleKeepsTheViewUntilItsComplaintIsClosed()
{
    QFETCH(QString, exercise);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString package = dir.filePath("no-exercise.vro");
    const QByteArray zip = TestSupport::zipOf({ { QStringLiteral("mimetype"), QByteArray("application/x-virelo") },
                                                { QStringLiteral("lisez-moi.txt"), QByteArray("rien") } });
    QVERIFY(!zip.isEmpty());
    QFile file(package);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(zip), qint64(zip.size()));
    file.close();

    QSharedPointer<VireloFileV1> module;
    QPointer<QWidget> view = DunmarshLauncher::launch({ "prog", "--exercice=" + exercise, "--module=" + package },
                                                      module);
    QVERIFY(view);
    QVERIFY(module);
    // The exercise gives up and goes; the view stays under its complaint.
    QTRY_VERIFY(!exerciseIn(view));
    TestSupport::runPendingEvents();
    QVERIFY(view);
    QVERIFY(view->isVisible());
    const QList<VireloMessageBoxV1 *> boxes = visibleBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(labelTexts(boxes.first()).contains(QStringLiteral("Impossible d'ouvrir le fichier spécifié !")));

    boxes.first()->findChild<QAbstractButton *>(QStringLiteral("btnFermer"))->click();
    QTRY_VERIFY(view.isNull());
    module.clear();
}

void TestDunmarshLauncher::unknownExerciseShowsTheProblemAndClosingItEnds()
{
    QSharedPointer<VireloFileV1> module;
    QPointer<QWidget> view = DunmarshLauncher::launch(
            { "prog", "--exercice=ExerciceInconnu", "--module=" + shippedModule() }, module);
    QVERIFY(view);
    const QList<VireloMessageBoxV1 *> boxes = view->findChildren<VireloMessageBoxV1 *>();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(labelTexts(boxes.first()).contains(QStringLiteral("Impossible de lancer l'exercice spécifié...")));
    // The view has nothing to offer and no way to be closed: closing the box ends the road.
    QVERIFY(view->isVisible());
    boxes.first()->findChild<QAbstractButton *>(QStringLiteral("btnFermer"))->click();
    QTRY_VERIFY(view.isNull());
}

void TestDunmarshLauncher::exerciseOnTheShippedModuleEndsWithTheView_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("pictures in order") << "--exercice=ExerciceImagesEnOrdre";
    QTest::newRow("associate, any case") << "--exercice=exerciceassocietexte";
    QTest::newRow("record") << "--exercice=ExerciceEnregistre";
    QTest::newRow("listen") << "--exercice=EXERCICEECOUTEHISTOIRE";
}

void TestDunmarshLauncher::exerciseOnTheShippedModuleEndsWithTheView()
{
    QFETCH(QString, name);
    QSharedPointer<VireloFileV1> module;
    QPointer<QWidget> view = DunmarshLauncher::launch({ "prog", name, "--module=" + shippedModule() }, module);
    QVERIFY(view);
    QVERIFY(view->findChildren<VireloMessageBoxV1 *>().isEmpty());
    QVERIFY(QFileInfo(module->vroFileGetDirectory().absolutePath() + "/conf/modules.conf").exists());
    // The module being played, named in the exercise's pushed log.
    QCOMPARE(qApp->property("moduleEnCours").toString(), QStringLiteral("le-petit-chat"));
    QObject *exercise = exerciseIn(view);
    QVERIFY(exercise);
    const bool shares = qobject_cast<ExerciceEnregistre *>(exercise);
    QPointer<VireloFileV1> object = module.data();
    module.clear();
    // The record exercise shares the module object; for the others it went with the last reference.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(!object.isNull(), shares);

    QSignalSpy exited(exercise, SIGNAL(exerciseExited()));
    exercise->deleteLater();
    QTRY_VERIFY(view.isNull());
    QCOMPARE(exited.count(), 1);
}

void TestDunmarshLauncher::mainWindowCarriesTheLongTitle()
{
    VireloProgramValuesV1::vroShared()->setApplicationTitle(QStringLiteral("Virelo Dunmarsh -- Marbelune"));
    DunmarshMainWindow *window = new DunmarshMainWindow(nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("Virelo Dunmarsh -- Marbelune[*]"));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    delete window;
}

// 2048 x 1100 design pixels fitted to the desktop: the remote control stays on screen.
void TestDunmarshLauncher::exerciseSurfaceFitsTheDesktop()
{
    QSharedPointer<VireloFileV1> module;
    QPointer<QWidget> view = DunmarshLauncher::launch(
            { "prog", "--exercice=ExerciceAssocieTexte", "--module=" + shippedModule() }, module);
    QVERIFY(view);
    const QSize desktop = QApplication::desktop()->geometry().size();
    const float expected = float(qMin(desktop.width() / 2048.0, desktop.height() / 1100.0));
    QCOMPARE(VireloProgramValuesV1::vroDisplayRatio(), expected);
    auto *exercise = qobject_cast<VireloExerciceV1 *>(exerciseIn(view));
    QVERIFY(exercise);
    QTRY_VERIFY(exercise->getVroExerciceTelecommande()->isVisible());
    QVERIFY(view->rect().contains(exercise->getVroExerciceTelecommande()->geometry().topLeft()));
    QVERIFY(exercise->getVroExerciceTelecommande()->geometry().right() <= view->width() + 1);
    delete view.data();
}

void TestDunmarshLauncher::exerciseRunsInTheLabelsViewOverTheDesktop()
{
    QSharedPointer<VireloFileV1> module;
    QPointer<QWidget> launched = DunmarshLauncher::launch(
        { "prog", "--exercice=ExerciceImagesEnOrdre", "--module=" + shippedModule() }, module);
    VireloEtiquettesV1 *view = qobject_cast<VireloEtiquettesV1 *>(launched.data());
    QVERIFY(view);
    QVERIFY(!view->parentWidget());
    QVERIFY(view->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(view->size(), QApplication::desktop()->geometry().size());
    QCOMPARE(view->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(qobject_cast<VireloSceneEtiquettesV1 *>(view->scene()));
    QCOMPARE(view->dragMode(), QGraphicsView::ScrollHandDrag);
    // The exercises' 2048 x 1100 design surface is fitted to the desktop.
    const QSize desktop = QApplication::desktop()->geometry().size();
    QCOMPARE(VireloProgramValuesV1::vroDisplayRatio(), float(qMin(desktop.width() / 2048.0, desktop.height() / 1100.0)));
    ExerciceImagesEnOrdre *exercise = view->findChild<ExerciceImagesEnOrdre *>();
    QVERIFY(exercise);
    exercise->deleteLater();
    QTRY_VERIFY(launched.isNull());
}

VIRELO_TEST_MAIN(TestDunmarshLauncher)

#include "tst_dunmarshlauncher.moc"
