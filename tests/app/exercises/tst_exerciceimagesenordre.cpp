/*
 * Drives the picture-ordering exercise through real mouse events and button presses, then checks
 * what the child would see, what the log records and which state the machine is in. A typical test
 * gets a module folder from shippedModule() or makeModule(), hands it to start(), walks the states
 * with click() and reach(), and places pictures with arrange(), which goes through dragToZone()
 * and mouse(). The helpers share m_exercise and m_host, made afresh for each test, so none of them
 * works before start() or another assignment to m_exercise. Label numbers and zone numbers count
 * from 0 in the code, while the logs and alternative orders count from 1.
 */
#include "exercisetestsupport.h"
#include "logpushplatform.h"
#include "testsupport.h"

#include "dunmarshlauncher.h"
#include "dunmarshmainwindow.h"

#include "exerciceimagesenordre.h"
#include "graphicswidgetattente.h"
#include "vireloexercicev1/vireloexercicewidgetairedetravailv1.h"
#include "vireloexercicev1/vireloexercicewidgetmessagev1.h"
#include "vireloexercicev1/vireloexercicewidgettelecommandev1.h"
#include "vireloexercicev1/virelographicsteteswidgetv1.h"
#include "virelofilev1/virelofilev1.h"
#include "virelomoduleconfigv1/virelomoduleconfigv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelographicsetiquettev1/virelographicsetiquettev1.h"
#include "virelographicsetiquettev1/virelographicsetiquetteviewv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

#include <QAbstractButton>
#include <QAbstractState>
#include <QGraphicsColorizeEffect>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QJsonArray>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSettings>
#include <QStateMachine>
#include <QTemporaryDir>
#include <QTextEdit>

// "Put the pictures in order", driven as a child would: mouse drags on the board, the remote
// control's buttons; on the shipped module and on small modules made here.
class TestExerciceImagesEnOrdre : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the tests, and init() and cleanup() around each test function
    // and each of its data rows.
    void initTestCase();
    void init();
    void cleanup();
    void rightOrderOnTheShippedModule();
    void wrongOrderIsMarkedAndSolutionShowsTheStory();
    void anAlternativeOrderIsAccepted();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // per row, so the two names must change together.
    void equalPicturesAreInterchangeable_data();
    void equalPicturesAreInterchangeable();
    void aSignedInRunPushesItsLogWithTheModuleName();
    void dropsLandOnlyOnFreeZones();
    void theDealNeverShowsTheOrderAndLeavesZoneZeroFree();
    void theBoardFollowsTheLabelsView();
    void theOrderedDisplayComesFirstWhenAsked();
    void withoutMarkingAFailureLeavesTheBoard();
    void summariesCountTheAttempts();
    void aDoubleClickOnSuiteShowsTheExercisesSummary();
    void textsGoUnderThePictures();
    void tooFewOrTooManyPicturesNeverHang_data();
    void tooFewOrTooManyPicturesNeverHang();
    void anUnplayableModuleSaysSoAndEnds_data();
    void anUnplayableModuleSaysSoAndEnds();
    void aHostileModuleCostsLittleAndShowsItsTextsAsTyped();
    void theWaitingRunIsMadeOnceAfterTheFirstFrame();
    void theWaitingRunAskedSoonerIsMadeThenAndOnce();

private:
    int waitingRunsInTheWorkScene() const;
    // Recipe for makeModule(). The defaults give one exercise of four pictures without texts,
    // dealt at once. The entries of alternatives go with those of pictures by index; a list that
    // is too short gives the remaining exercises an empty entry.
    struct Module {
        QList<int> pictures = { 4 };           // pictures per exercise
        QStringList alternatives = { QString() };
        bool showInOrder = false;
        int showMs = 300;
        bool markWellPlaced = true;
        // Even when set, the second step of each exercise stays without text, so that one module
        // covers both kinds of label.
        bool texts = false;
    };
    QString makeModule(const Module &module);
    QString shippedModule();
    void start(const QString &moduleDir, int withTexts = 0);
    bool reach(const char *state, int timeoutMs = 10000);
    // Null when the exercise is gone or has no such button.
    QAbstractButton *button(const char *name) const;
    bool click(const char *name);
    void mouse(QEvent::Type type, const QPointF &scenePos);
    // Drags a label so that its centre ends in that zone.
    void dragToZone(VireloGraphicsEtiquetteV1 *label, int zone);
    // Drags the labels into that reading order (label numbers), through free zones only.
    void arrange(const QList<int> &order);
    // True only for the starting layout, with zone 0 still empty; it turns false as soon as a
    // picture is dragged to the top left.
    bool dealt();
    bool toTheDeal();
    QString messageHtml() const;
    QString messageTitle() const;

    // The platform is started with this pair, and the pushed log must name the same login as its
    // user.
    const QString login = QStringLiteral("zoe@ecole.example");
    const QString password = QStringLiteral("mot-de-passe-zoe");
    TestSupport::LogPushPlatform m_platform;
    QPointer<QWidget> m_host;
    // Becomes null when the exercise is destroyed, by itself or by its parent. Some tests wait for
    // exactly that, and cleanup() can then delete it without harm.
    QPointer<ExerciceImagesEnOrdre> m_exercise;
    QTemporaryDir *m_dir = nullptr;
    // Held until cleanup(), because the exercise reads from the directory of this opened file for
    // the whole test.
    QSharedPointer<VireloFileV1> m_shipped;
};

// The waiting runs standing in the work area's scene, counted without asking the exercise.
int TestExerciceImagesEnOrdre::waitingRunsInTheWorkScene() const
{
    // The scene is searched instead of calling getAttente(), since that call can itself make the
    // run and would falsify the count.
    int count = 0;
    for (QGraphicsItem *item : m_exercise->getVroExerciceAireDeTravail()->vroView()->scene()->items())
        if (dynamic_cast<GraphicsWidgetAttente *>(item))
            ++count;
    return count;
}

// The platform's services, before any exercise reads where they are.
void TestExerciceImagesEnOrdre::initTestCase()
{
    // A failure here keeps Qt Test from running the test functions at all.
    QVERIFY(m_platform.start(login, password));
}

void TestExerciceImagesEnOrdre::init()
{
    // The pixel sizes expected below, such as margins of 20, hold for a display ratio of 1.
    VireloProgramValuesV1::vroSetDisplayRatio(1.0f);
    m_host = new QWidget;
    m_host->resize(2048, 1100);
    m_host->show();
    m_dir = new QTemporaryDir;
}

void TestExerciceImagesEnOrdre::cleanup()
{
    // The exercise goes first, while its parent and its module folder still exist, then the
    // parent, and last the folder. Either pointer may already be null, which delete accepts.
    delete m_exercise.data();
    delete m_host.data();
    delete m_dir;
    m_dir = nullptr;
    m_shipped.clear();
    // Boxes that survived the host would otherwise still be on screen when the next test starts.
    for (VireloMessageBoxV1 *box : TestSupport::visibleMessageBoxes())
        delete box;
}

QString TestExerciceImagesEnOrdre::shippedModule()
{
    // With deleteLater as the deleter, clearing the pointer only schedules the destruction, which
    // happens once control is back in the event loop.
    m_shipped = QSharedPointer<VireloFileV1>(new VireloFileV1(nullptr), &QObject::deleteLater);
    // An archive that cannot be opened gives an empty path.
    if (!m_shipped->vroFileOpen(TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")), QStringLiteral("zip")))
        return QString();
    return m_shipped->vroFileGetDirectory().absolutePath();
}

QString TestExerciceImagesEnOrdre::makeModule(const Module &module)
{
    // The folder has the same name at each call, so a test gets one module; a second call would
    // write over the first. Its texts and settings go to conf/modules.conf and its pictures to
    // data/.
    const QString dir = m_dir->path() + QStringLiteral("/module");
    QDir().mkpath(dir + QStringLiteral("/data"));
    QDir().mkpath(dir + QStringLiteral("/conf"));
    QSettings conf(dir + QStringLiteral("/conf/modules.conf"), QSettings::IniFormat);
    // Accented titles such as "La forêt" are then written as plain UTF-8 instead of escape
    // sequences.
    conf.setIniCodec("UTF-8");
    conf.setValue(QStringLiteral("titre"), QStringLiteral("La forêt"));
    conf.setValue(QStringLiteral("niveauDifficulte"), QStringLiteral("2"));
    conf.setValue(QStringLiteral("montrerImagesEnOrdre"), module.showInOrder);
    conf.setValue(QStringLiteral("dureeMontreImagesEnOrdre"), QString::number(module.showMs));
    conf.setValue(QStringLiteral("afficherImagesBienPlacees"), module.markWellPlaced);
    conf.beginGroup(QStringLiteral("sequence"));
    // The size is given explicitly so that an empty list still writes a size of 0, which is how
    // the module with no exercise is made.
    conf.beginWriteArray(QStringLiteral("exercice"), module.pictures.size());
    for (int e = 0; e < module.pictures.size(); ++e) {
        conf.setArrayIndex(e);
        conf.setValue(QStringLiteral("titre"), QStringLiteral("Exercice %1").arg(e + 1));
        conf.setValue(QStringLiteral("reponsesAlternatives"), module.alternatives.value(e));
        conf.beginWriteArray(QStringLiteral("etape"), module.pictures.at(e));
        for (int s = 0; s < module.pictures.at(e); ++s) {
            // QSettings numbers array entries from 1 in the file: with e = 0 and s = 2 the picture
            // e0-s2.png ends up under sequence/exercice/1/etape/3/image.
            conf.setArrayIndex(s);
            const QString name = QStringLiteral("e%1-s%2.png").arg(e).arg(s);
            QImage picture(320, 240, QImage::Format_RGB32);
            // Different hues matter because equal pictures count as interchangeable. Steps 0 to 8
            // get hues 0 to 320; step 9 comes back to 360 % 360 = 0, the hue of step 0.
            picture.fill(QColor::fromHsv((s * 40) % 360, 160, 230));
            picture.save(dir + QStringLiteral("/data/") + name);
            conf.setValue(QStringLiteral("image"), name);
            // The && binds tighter than the ?:, so the text is empty when texts are off and also
            // for s = 1.
            conf.setValue(QStringLiteral("texte"), module.texts && s != 1 ? QStringLiteral("Étape %1").arg(s + 1) : QString());
        }
        conf.endArray();
    }
    conf.endArray();
    conf.endGroup();
    // The file must be complete on disk before the path is returned, since callers open it again
    // or rewrite its bytes.
    conf.sync();
    return dir;
}

void TestExerciceImagesEnOrdre::start(const QString &moduleDir, int withTexts)
{
    // As a child of m_host, the exercise shows its message boxes where the tests look for them,
    // among the host's children. Creating it does not wait for any state; that is left to reach().
    m_exercise = new ExerciceImagesEnOrdre(withTexts, m_host, moduleDir);
}

bool TestExerciceImagesEnOrdre::reach(const char *state, int timeoutMs)
{
    return TestSupport::reach(m_exercise, state, timeoutMs);
}

QAbstractButton *TestExerciceImagesEnOrdre::button(const char *name) const
{
    return m_exercise ? m_exercise->getVroExerciceTelecommande()->findChild<QAbstractButton *>(QLatin1String(name))
                      : nullptr;
}

bool TestExerciceImagesEnOrdre::click(const char *name)
{
    // Programmatic clicks do not pass through the window, so the conditions a real pointer would
    // meet are checked by hand. A false result makes the caller's QVERIFY fail at the press
    // itself; true says only that the button was pressed, and the state change is checked
    // separately.
    QAbstractButton *b = button(name);
    if (!b || !b->isEnabled() || !b->window()->isEnabled() || !m_exercise->getVroExerciceTelecommande()->isEnabled())
        return false;
    b->click();
    return true;
}

// Sent to the labels view as a pointer would; it fills in the grab positions itself.
void TestExerciceImagesEnOrdre::mouse(QEvent::Type type, const QPointF &scenePos)
{
    QGraphicsView *view = m_exercise->getVueEtiquettes();
    // Scene positions are rounded to whole viewport pixels here, so a label can arrive a fraction
    // away from the point asked for.
    const QPoint at = view->mapFromScene(scenePos);
    // Qt reports a move with no button of its own but with the left one held, and a release with
    // the left button as cause and none held any more. A drag is recognised by that combination.
    QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // Delivery is synchronous: when mouse() returns, the labels view has handled the event and its
    // effects can be checked at once.
    QApplication::sendEvent(view->viewport(), &event);
}

void TestExerciceImagesEnOrdre::dragToZone(VireloGraphicsEtiquetteV1 *label, int zone)
{
    // The label's bounding rectangle is taken as scene coordinates as it stands, with no mapping
    // from the item.
    const QPointF from = label->boundingRect().center();
    const QRectF target(m_exercise->getZonePositions().at(zone), m_exercise->getZoneSize());
    // The aim is the centre the label would have with its corner on the zone's corner, plus 4
    // pixels each way. For a label of 180 x 160 and a zone at (200, 0) that is (294, 84). The
    // offset means a label found exactly on the corner was put there by the drop and not by the
    // pointer.
    const QPointF to = target.topLeft() + QPointF(label->getTaille().width(), label->getTaille().height()) / 2 + QPointF(4, 4);
    mouse(QEvent::MouseButtonPress, from);
    // The stop halfway gives the view two moves, as in a real drag, instead of one jump.
    mouse(QEvent::MouseMove, (from + to) / 2);
    mouse(QEvent::MouseMove, to);
    mouse(QEvent::MouseButtonRelease, to);
}

void TestExerciceImagesEnOrdre::arrange(const QList<int> &order)
{
    const QList<VireloGraphicsEtiquetteV1 *> labels = m_exercise->getEtiquettes();
    // Places are filled from left to right, and a finished place is not touched again. With zones
    // -1,2,0,3,1 and the order 0,1,2,3: label 0 goes to zone 0; label 2 leaves zone 1 for zone 9
    // and label 1 takes its place; label 2 comes back to zone 2; label 3 is already right.
    for (int p = 0; p < order.size(); ++p) {
        // The result is dropped on purpose: the call is made for its effect on getZonesOccupees(),
        // which is read straight after. Without it the list could still describe the board before
        // the last drag.
        m_exercise->getListeEtiquettes();
        // One entry per zone, holding the number of the label in it, or -1 when the zone is free.
        QList<int> zones = m_exercise->getZonesOccupees();
        if (zones.at(p) == order.at(p))
            continue;
        if (zones.at(p) != -1) {
            // Make room: the label standing there goes to the last free zone.
            const int free = zones.lastIndexOf(-1);
            // Zones before p are already filled and p itself is taken, so a free zone can only lie
            // further on. With ten zones and at most nine labels there is one. As in any helper, a
            // failed check leaves only arrange(), with the failure recorded for the running test.
            QVERIFY(free > p);
            dragToZone(labels.at(zones.at(p)), free);
        }
        dragToZone(labels.at(order.at(p)), p);
        m_exercise->getListeEtiquettes();
        // Confirms that the drop was accepted; a refused one would send the label back and spoil
        // the places that follow.
        QCOMPARE(m_exercise->getZonesOccupees().at(p), order.at(p));
    }
}

bool TestExerciceImagesEnOrdre::dealt()
{
    // Every label at rest on the corner of one of the zones 1 to n.
    const QList<VireloGraphicsEtiquetteV1 *> labels = m_exercise->getEtiquettes();
    const QList<QPointF> zones = m_exercise->getZonePositions();
    // The board has ten zones, two rows of five; fewer means that it is not laid out yet.
    if (zones.size() != 10)
        return false;
    QList<int> used;
    for (VireloGraphicsEtiquetteV1 *label : labels) {
        // A label still moving matches no corner and gives -1, so the test z < 1 refuses both a
        // label in flight and one in zone 0. With four labels, z must be 1 to 4 and no value may
        // come twice.
        const int z = zones.indexOf(label->pos());
        if (z < 1 || z > labels.size() || used.contains(z))
            return false;
        used << z;
    }
    return true;
}

// From the presentation to the question with the labels dealt: "Suivant", then the pictures
// shown in order first are stopped.
bool TestExerciceImagesEnOrdre::toTheDeal()
{
    // The order counts: "Suivant" can be pressed only once the presentation is up, and the
    // question state exists only after the press.
    if (!reach("presentationSequence") || !click("btnSuivant") || !reach("Question"))
        return false;
    // Meant for modules that show the order first, since it waits for that display to appear. The
    // exercise is tested again at each turn because it may disappear while events are processed.
    if (!QTest::qWaitFor([this]() { return m_exercise && m_exercise->getAttente() && m_exercise->getAttente()->isVisible(); },
                         10000))
        return false;
    // Stopping the display starts the deal, but the labels may need a moment to settle, hence the
    // second wait.
    m_exercise->getAttente()->vroWidgetAttenteStop();
    return QTest::qWaitFor([this]() { return m_exercise && dealt(); }, 10000);
}

// The pop-up's content stands in its own scene: look there.
template <typename T>
static T *inMessage(VireloExerciceWidgetMessageV1 *message, const QString &name)
{
    // An ordinary child is found directly; only when there is none are the scenes searched.
    if (T *found = message->findChild<T *>(name))
        return found;
    // A widget embedded in a scene is not a QObject child of the view, so findChild() on the
    // message cannot see it. The way leads through each view's scene to the proxy items and then
    // to the widgets they carry. isWidget() must come first, as it is what makes the static_cast
    // valid.
    for (QGraphicsView *view : message->findChildren<QGraphicsView *>())
        if (view->scene())
            for (QGraphicsItem *item : view->scene()->items())
                if (item->isWidget())
                    if (auto *proxy = qobject_cast<QGraphicsProxyWidget *>(static_cast<QGraphicsWidget *>(item)))
                        if (proxy->widget())
                            if (T *found = proxy->widget()->findChild<T *>(name))
                                return found;
    return nullptr;
}

QString TestExerciceImagesEnOrdre::messageHtml() const
{
    QTextEdit *edit = inMessage<QTextEdit>(m_exercise->getVroExerciceMessage(), QStringLiteral("teConsigne"));
    // toHtml() gives the document as Qt writes it out again, not the text that was set, so the
    // tests look for fragments and never compare the whole. An absent editor gives an empty
    // string, which fails such a search without a crash.
    return edit ? edit->toHtml() : QString();
}

QString TestExerciceImagesEnOrdre::messageTitle() const
{
    QLabel *title = inMessage<QLabel>(m_exercise->getVroExerciceMessage(), QStringLiteral("lbTitre"));
    return title ? title->text() : QString();
}

// The complete happy path on the shipped module: presentation, pictures shown in order, deal,
// right answer, exercise summary and sequence summary.
void TestExerciceImagesEnOrdre::rightOrderOnTheShippedModule()
{
    const QString dir = shippedModule();
    QVERIFY(!dir.isEmpty());
    start(dir);
    QVERIFY(reach("presentationSequence"));
    QCOMPARE(messageTitle(), QStringLiteral("Images en ordre"));
    QVERIFY(messageHtml().contains(QStringLiteral("Remets les images de l'histoire dans le bon ordre.")));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("Question"));
    // The module shows the pictures in order first; its Stop button ends that at once.
    GraphicsWidgetAttente *attente = m_exercise->getAttente();
    QVERIFY(attente);
    // The display becomes visible some time after the question state is entered, so it is waited
    // for.
    QTRY_VERIFY(attente->isVisible());
    QVERIFY(!m_exercise->getVroExerciceTelecommande()->isEnabled());
    QGraphicsView *work = attente->scene()->views().first();
    // The button's point goes from item to scene and from scene to viewport, because the click is
    // sent to the view and must find the button as a real pointer would.
    const QPoint stop = work->mapFromScene(attente->getBoutonStop()->mapToScene(QPointF(10, 10)));
    QTest::mouseClick(work->viewport(), Qt::LeftButton, Qt::NoModifier, stop);
    QTRY_VERIFY(dealt());
    QCOMPARE(m_exercise->getEtiquettes().size(), 6);
    QVERIFY(m_exercise->getVroExerciceTelecommande()->isEnabled());

    arrange({ 0, 1, 2, 3, 4, 5 });
    QVERIFY(click("btnVerifier"));
    QVERIFY(reach("afficheVerificationQuestion"));
    // The first try was right, so the best mark is given; the log writes it as "0" further down.
    QCOMPARE(m_exercise->getVroEvaluation(), vro::EvalTresBien);
    QCOMPARE(m_exercise->getVroTetes()->etatTete(0), int(vro::EvalTresBien));
    for (VireloGraphicsEtiquetteV1 *label : m_exercise->getEtiquettes()) {
        QVERIFY(label->vroGraphicsEtiquetteGetMarqueItem()->isVisible());
        // A label recognised as well placed can no longer be dragged.
        QVERIFY(!(label->flags() & QGraphicsItem::ItemIsMovable));
    }
    QCOMPARE(m_exercise->getAideText(), QStringLiteral("Tu as réussi, passe à la <b>Suite</b>."));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("bilanExercice"));

    const VroLogTable logs = m_exercise->getVroLogs(QString());
    // Each press on "Vérifier" that judges an answer adds one line, so a single check leaves a
    // single line.
    QCOMPARE(logs.size(), 1);
    const VroLogLine line = logs.value(0);
    QCOMPARE(line.value("exerciceName"), QStringLiteral("Images en ordre Le petit chat"));
    QCOMPARE(line.value("level"), QStringLiteral("0"));
    QCOMPARE(line.value("question"), QStringLiteral("Le petit chat"));
    // Labels 0 to 5 are logged as 1 to 6, in the order they are read on the board.
    QCOMPARE(line.value("answer"), QStringLiteral("1,2,3,4,5,6"));
    QCOMPARE(line.value("score"), QStringLiteral("1"));
    QCOMPARE(line.value("nbTotalQuestions"), QStringLiteral("1"));
    QCOMPARE(line.value("nbPrintedQuestions"), QStringLiteral("1"));
    QCOMPARE(line.value("evaluation"), QStringLiteral("0"));
    // The story's own order comes first, then the accepted alternative, each closed by a
    // semicolon.
    QCOMPARE(line.value("expected"), QStringLiteral("1,2,3,4,5,6;2,1,3,4,5,6;"));
    // Nine is the number of keys compared above, so an extra key in the log line would be noticed
    // here.
    QCOMPARE(line.size(), 9);
    QVERIFY(messageHtml().contains(QStringLiteral(":/bilan/tresbien")));
    QVERIFY(messageHtml().contains(QStringLiteral("Bravo, tu as réussi l'exercice du premier coup !")));
    // Each pair holds the exercise's index and the number of attempts it took; -1 stands for an
    // exercise whose solution was asked for.
    QCOMPARE(m_exercise->getResultats(), (QList<QPair<int, int>>{ { 0, 1 } }));
    QVERIFY(m_exercise->getEtiquettes().isEmpty());

    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("bilanSequence"));
    QVERIFY(messageHtml().contains(QStringLiteral(":/bilan/tresbien")));
    QCOMPARE(messageTitle(), QStringLiteral("Images en ordre"));
}

void TestExerciceImagesEnOrdre::wrongOrderIsMarkedAndSolutionShowsTheStory()
{
    const QString dir = shippedModule();
    start(dir);
    QVERIFY(toTheDeal());

    // Only labels 2 and 3 are exchanged. Labels 4 and 5 stand in their own zones but come after
    // the first error, so they are expected among the red ones too.
    arrange({ 0, 1, 3, 2, 4, 5 });
    QVERIFY(click("btnVerifier"));
    // The mark is read straight after the press: the check is made during the click, and only the
    // return to the question waits.
    QCOMPARE(m_exercise->getVroEvaluation(), vro::EvalMal);
    QCOMPARE(m_exercise->getVroTetes()->etatTete(0), int(vro::EvalMal));
    const QList<VireloGraphicsEtiquetteV1 *> labels = m_exercise->getEtiquettes();
    // The leading right ones are fixed with their mark, everything after the first wrong one is red.
    for (int n : { 0, 1 }) {
        QVERIFY(labels.at(n)->vroGraphicsEtiquetteGetMarqueItem()->isVisible());
        QVERIFY(!(labels.at(n)->flags() & QGraphicsItem::ItemIsMovable));
        QVERIFY(!qobject_cast<QGraphicsColorizeEffect *>(labels.at(n)->graphicsEffect()));
    }
    for (int n : { 2, 3, 4, 5 }) {
        auto *red = qobject_cast<QGraphicsColorizeEffect *>(labels.at(n)->graphicsEffect());
        QVERIFY(red);
        QCOMPARE(red->color(), QColor(255, 10, 10, 255));
        QCOMPARE(red->strength(), 0.7);
        QVERIFY(!labels.at(n)->vroGraphicsEtiquetteGetMarqueItem()->isVisible());
    }
    QVERIFY(m_exercise->getAideText().startsWith(QStringLiteral("Les étiquettes sur fond rouge sont mal placées.")));
    VroLogLine line = m_exercise->getVroLogs(QString()).value(0);
    QCOMPARE(line.value("answer"), QStringLiteral("1,2,4,3,5,6"));
    QCOMPARE(line.value("evaluation"), QStringLiteral("4"));
    // The score counts the proposals made so far, here one.
    QCOMPARE(line.value("score"), QStringLiteral("1"));
    // Three seconds later the child goes on, the red gone.
    QVERIFY(reach("continueQuestion", 8000));
    QTRY_VERIFY(!qobject_cast<QGraphicsColorizeEffect *>(labels.at(3)->graphicsEffect()));

    QVERIFY(click("btnCorriger"));
    const QList<QPointF> zones = m_exercise->getZonePositions();
    // The labels may travel to their places, so the whole board is tested again until label i
    // stands on zone i for every i.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&]() {
            for (int i = 0; i < labels.size(); ++i)
                if (labels.at(i)->pos() != zones.at(i))
                    return false;
            return true;
        }(),
        5000);
    for (VireloGraphicsEtiquetteV1 *label : labels)
        QVERIFY(label->vroGraphicsEtiquetteGetMarqueItem()->isVisible());
    // Asking for the solution withdraws the mark given before.
    QCOMPARE(m_exercise->getVroEvaluation(), vro::EvalRien);
    QCOMPARE(m_exercise->getAideText(), QStringLiteral("Voilà, c'était l'ordre correct. Tu peux passer à la <b>Suite</b>"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("bilanExercice"));
    // The request for the solution has its own log line, after that of the wrong answer. Its score
    // stays at 1 because no new answer was proposed.
    line = m_exercise->getVroLogs(QString()).value(1);
    QCOMPARE(line.value("answer"), QStringLiteral("Abandon"));
    QCOMPARE(line.value("score"), QStringLiteral("1"));
    QCOMPARE(line.value("evaluation"), QStringLiteral("5"));
    QCOMPARE(line.value("expected"), QStringLiteral("1,2,3,4,5,6;2,1,3,4,5,6;"));
    QVERIFY(messageHtml().contains(QStringLiteral(":/bilan/rien")));
    QVERIFY(messageHtml().contains(QStringLiteral("Correction demandée après 1 proposition de réponse")));
    QCOMPARE(m_exercise->getResultats(), (QList<QPair<int, int>>{ { 0, -1 } }));
}

void TestExerciceImagesEnOrdre::anAlternativeOrderIsAccepted()
{
    start(shippedModule());
    QVERIFY(toTheDeal());
    // Corresponds to the order 2,1,3,4,5,6 listed by the shipped module beside the story's own.
    arrange({ 1, 0, 2, 3, 4, 5 });
    QVERIFY(click("btnVerifier"));
    QVERIFY(reach("afficheVerificationQuestion"));
    QCOMPARE(m_exercise->getVroEvaluation(), vro::EvalTresBien);
    // The marks follow the accepted order: labels 0 and 1 get theirs although each stands in the
    // other's zone.
    for (VireloGraphicsEtiquetteV1 *label : m_exercise->getEtiquettes())
        QVERIFY(label->vroGraphicsEtiquetteGetMarqueItem()->isVisible());
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("bilanExercice"));
    const VroLogLine line = m_exercise->getVroLogs(QString()).value(0);
    QCOMPARE(line.value("answer"), QStringLiteral("2,1,3,4,5,6"));
    QCOMPARE(line.value("evaluation"), QStringLiteral("0"));
}

void TestExerciceImagesEnOrdre::equalPicturesAreInterchangeable_data()
{
    QTest::addColumn<QString>("twice");
    QTest::addColumn<int>("withTexts");
    QTest::addColumn<int>("evaluation");
    QTest::newRow("one file named by two steps") << "same file" << 0 << int(vro::EvalTresBien);
    QTest::newRow("two files of the same picture") << "same content" << 0 << int(vro::EvalTresBien);
    // Steps 1 and 3 then read "Étape 1" and "Étape 3" under the same picture, so the child can
    // tell them apart and the exchange counts as an error.
    QTest::newRow("same picture under other texts") << "same content" << 1 << int(vro::EvalMal);
}

void TestExerciceImagesEnOrdre::equalPicturesAreInterchangeable()
{
    QFETCH(QString, twice);
    QFETCH(int, withTexts);
    QFETCH(int, evaluation);
    Module module;
    module.texts = withTexts == 1;
    const QString dir = makeModule(module);
    // The third step shows the first step's picture.
    if (twice == QLatin1String("same file")) {
        // QSettings writes the change when it leaves this block, before the module is opened.
        // Entry 3 is the step with s = 2.
        QSettings conf(dir + QStringLiteral("/conf/modules.conf"), QSettings::IniFormat);
        conf.setValue(QStringLiteral("sequence/exercice/1/etape/3/image"), QStringLiteral("e0-s0.png"));
    } else {
        // QFile::copy() refuses to replace an existing file, so the old picture has to go first.
        QFile::remove(dir + QStringLiteral("/data/e0-s2.png"));
        QVERIFY(QFile::copy(dir + QStringLiteral("/data/e0-s0.png"), dir + QStringLiteral("/data/e0-s2.png")));
    }

    // The pupil reaches the exercise from the program's home page, the module open there.
    DunmarshMainWindow window;
    // The window lives on the stack; deleting itself on close would destroy it twice.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QTRY_VERIFY(TestSupport::inState(window.vroDMMWSMgetStateMachine(), "homeState"));
    QSharedPointer<VireloFileV1> opened = window.vroDMMWSMgetVireloFile();
    // The file opened on the home page is pointed at the folder prepared here, then given its list
    // of files, both before the launch reads them.
    opened->directory = QDir(dir);
    QStringList files;
    for (const QString &name : QDir(dir + QStringLiteral("/data")).entryList(QDir::Files))
        files << dir + QStringLiteral("/data/") + name;
    files << dir + QStringLiteral("/conf/modules.conf");
    QVERIFY(opened->vroFileSetFileList(files, dir, QStringLiteral("vro")));
    window.slotVroDMMWSMlaunchExercise(withTexts);
    QTRY_VERIFY(TestSupport::inState(window.vroDMMWSMgetStateMachine(), "exerciseState"));
    // The launch creates the exercise, so it is picked up among the direct children of the home
    // page instead of through start().
    m_exercise = window.vroDMMWSMgetVireloPageAccueil()->findChild<ExerciceImagesEnOrdre *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(m_exercise);
    QVERIFY(reach("presentationSequence"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("Question"));
    // The wait before the deal is cut short whenever it shows.
    const auto dealtNow = [this]() {
        // Evaluated again at each turn of the wait, so it works whether the display comes early,
        // late or not at all.
        if (m_exercise->getAttente() && m_exercise->getAttente()->isVisible())
            m_exercise->getAttente()->vroWidgetAttenteStop();
        return dealt();
    };
    QTRY_VERIFY_WITH_TIMEOUT(dealtNow(), 30000);
    // What the pupil sees is the story's order; only the two equal pictures are swapped.
    arrange({ 2, 1, 0, 3 });
    QVERIFY(click("btnVerifier"));
    // The same board is right or wrong depending on the row: label 2 stands first and label 0
    // third, which is right only if the two are equal to the eye.
    QTRY_COMPARE(int(m_exercise->getVroEvaluation()), evaluation);
    if (evaluation == int(vro::EvalTresBien))
        QVERIFY(reach("afficheVerificationQuestion"));
    // Destroying the exercise must bring the window back to its home page. It is done here because
    // the window goes at the end of this function, before cleanup() runs.
    delete m_exercise.data();
    QTRY_VERIFY(TestSupport::inState(window.vroDMMWSMgetStateMachine(), "homeState"));
}

void TestExerciceImagesEnOrdre::aSignedInRunPushesItsLogWithTheModuleName()
{
    VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared();
    // Signing in comes before the launch, so that the session is in place when the exercise ends
    // and its log is sent.
    QVERIFY(m_platform.signIn());

    // The program's direct road, which names the module being played.
    QSharedPointer<VireloFileV1> module;
    // The launcher fills in module, which is kept here so that the opened file stays referenced
    // while the exercise plays from it.
    QPointer<QWidget> view = DunmarshLauncher::launch(
        { "prog", "--exercice=ExerciceImagesEnOrdre", "--module=" + TestSupport::sourcePath("data/le-petit-chat.vro") },
        module);
    QVERIFY(view);
    m_exercise = view->findChild<ExerciceImagesEnOrdre *>();
    QVERIFY(m_exercise);
    QVERIFY(toTheDeal());
    // Wrong at the second place: logged as 1,3,2,4,5,6.
    arrange({ 0, 2, 1, 3, 4, 5 });
    QVERIFY(click("btnVerifier"));
    QVERIFY(reach("continueQuestion", 8000));
    QVERIFY(click("btnCorriger"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("bilanExercice"));
    const VroLogTable logs = m_exercise->getVroLogs(QString());
    // One line for the wrong answer and one for the solution asked for; both must appear in the
    // push.
    QCOMPARE(logs.size(), 2);

    // Sortie, then Fermer in the quit pop-up: the exercise ends, its log goes out, the view closes.
    QVERIFY(click("btnQuitter"));
    // The button belongs to the quit pop-up, so it is looked for only after "btnQuitter" has been
    // pressed.
    QAbstractButton *fermer = view->findChild<QAbstractButton *>(QStringLiteral("btnQuitterRetourMenuPrincipal"));
    QVERIFY(fermer);
    fermer->click();
    // Both pointers empty themselves when their objects are destroyed, which shows that the
    // exercise and then its view have really gone.
    QTRY_VERIFY(m_exercise.isNull());
    QTRY_VERIFY(view.isNull());
    // The push answers the server's challenge with the sign-on: the accepted request counts.
    QTRY_VERIFY_WITH_TIMEOUT(!m_platform.answeredPushes().isEmpty(), 15000);
    const QList<QJsonObject> pushes = m_platform.answeredPushes();
    // One request carries the whole run, not one request per log line.
    QCOMPARE(pushes.size(), 1);
    QCOMPARE(pushes.first().value("user").toString(), login);
    const QJsonObject pushed = pushes.first().value("params").toArray().at(0).toObject();
    // Fifteen keys for each of the two log lines, prefixed 0_ and 1_, and eight for the push as a
    // whole: 38.
    QCOMPARE(pushed.size(), 15 * 2 + 8);
    QCOMPARE(pushed.value("module_name").toString(), QStringLiteral("le-petit-chat"));
    QCOMPARE(pushed.value("exercice_nb_questions_log").toInt(), 2);
    QCOMPARE(pushed.value("0_exercice_name").toString(), QStringLiteral("Images en ordre Le petit chat"));
    QCOMPARE(pushed.value("0_question_question").toString(), QStringLiteral("Le petit chat"));
    QCOMPARE(pushed.value("0_question_answer").toString(), QStringLiteral("1,3,2,4,5,6"));
    QCOMPARE(pushed.value("0_question_expected").toString(), QStringLiteral("1,2,3,4,5,6;2,1,3,4,5,6;"));
    QCOMPARE(pushed.value("0_exercice_evaluation").toString(), QStringLiteral("4"));
    QCOMPARE(pushed.value("0_exercice_score").toString(), QStringLiteral("1"));
    QCOMPARE(pushed.value("1_question_answer").toString(), QStringLiteral("Abandon"));
    QCOMPARE(pushed.value("1_question_evaluation").toString(), QStringLiteral("5"));
    QCOMPARE(pushed.value("1_exercice_nb_total_questions").toString(), QStringLiteral("1"));
    QCOMPARE(pushed.value("1_exercice_nb_printed_questions").toString(), QStringLiteral("1"));
    QCOMPARE(pushed.value("1_exercice_level").toString(), QStringLiteral("0"));

    // The network manager is shared by the whole program, so the session is closed and the change
    // of status awaited before the next test.
    manager->vroSSOLogout();
    QTRY_VERIFY_WITH_TIMEOUT(manager->vroGetSSOStatus() != 1, 15000);
}

void TestExerciceImagesEnOrdre::dropsLandOnlyOnFreeZones()
{
    Module module;
    start(makeModule(module));
    QVERIFY(reach("presentationSequence"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("Question"));
    QVERIFY(dealt());
    const QList<QPointF> zones = m_exercise->getZonePositions();
    m_exercise->getListeEtiquettes();
    const QList<int> occupied = m_exercise->getZonesOccupees();
    // The deal puts four labels in zones 1 to 4, so the entry for zone 1 holds a label number and
    // not -1.
    VireloGraphicsEtiquetteV1 *label = m_exercise->getEtiquettes().at(occupied.at(1));
    const QPointF home = label->pos();

    // Pressing shows the outline on its zone and hides the pointer; dragging moves the outline.
    QGraphicsPixmapItem *outline = m_exercise->getSurbrillance();
    QVERIFY(outline);
    QCOMPARE(outline->pixmap().size(), m_exercise->getZoneSize().toSize());
    // The pointer positions are built by hand instead of with dragToZone(), so the outline can be
    // looked at between press and release.
    const QPointF from = label->boundingRect().center();
    mouse(QEvent::MouseButtonPress, from);
    QVERIFY(outline->isVisible());
    QCOMPARE(outline->pos(), zones.at(1));
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    // The outline follows the zone the label's centre was in before each step.
    const QPointF over = from + (zones.at(8) - zones.at(1));
    mouse(QEvent::MouseMove, over);
    // The first move brings the centre into zone 8, but the outline is still based on where it was
    // before. This small second step is what makes it catch up.
    mouse(QEvent::MouseMove, over + QPointF(0, 12));
    QCOMPARE(outline->pos(), zones.at(8));
    mouse(QEvent::MouseButtonRelease, over);
    QVERIFY(!outline->isVisible());
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(label->pos(), zones.at(8)); // free: its corner on the zone's corner

    // Onto a zone where another label rests: back where the drag started.
    dragToZone(label, 2);
    // Zone 2 was filled by the deal, so the drop is refused and the label returns to zone 8, not
    // to the zone it was dealt to.
    QCOMPARE(label->pos(), zones.at(8));
    // Onto its own zone: back too; onto the free top-left zone: it stays.
    dragToZone(label, 8);
    QCOMPARE(label->pos(), zones.at(8));
    dragToZone(label, 0);
    QCOMPARE(label->pos(), zones.at(0));
    // The help text depends on the board: with the top-left zone filled it asks for the pictures
    // that follow.
    QCOMPARE(m_exercise->getAideText(), QStringLiteral("Dépose à la suite les autres images dans l'ordre."));
    Q_UNUSED(home)
}

void TestExerciceImagesEnOrdre::theDealNeverShowsTheOrderAndLeavesZoneZeroFree()
{
    Module module;
    module.pictures = { 5 };
    start(makeModule(module));
    QVERIFY(reach("presentationSequence"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("Question"));
    QCOMPARE(m_exercise->getAideText(), QStringLiteral("Dépose la première image en haut à gauche."));
    // The deal is random, so one good result proves little. A plain shuffle of five pictures would
    // give the story's order once in 120 deals, and sixty rounds would meet it about four times in
    // ten.
    for (int round = 0; round < 60; ++round) {
        m_exercise->setImagesRandomPos(true);
        // The labels must be in place as soon as the call returns; there is no wait here.
        QVERIFY(dealt());
        const QList<VireloGraphicsEtiquetteV1 *> reading = m_exercise->getListeEtiquettes();
        QCOMPARE(reading.size(), 5);
        QCOMPARE(m_exercise->getZonesOccupees().at(0), -1);
        // Stays true only if the labels read 0,1,2,3,4, since data(1) holds each label's step
        // number.
        bool inOrder = true;
        for (int p = 0; p < reading.size(); ++p)
            inOrder = inOrder && reading.at(p)->data(1).toInt() == p;
        QVERIFY(!inOrder);
    }
}

void TestExerciceImagesEnOrdre::theBoardFollowsTheLabelsView()
{
    Module module;
    start(makeModule(module));
    QVERIFY(reach("presentationSequence"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("Question"));
    // A round size makes the expected numbers easy to follow: 1000 / 5 and 600 / 2 give zones of
    // 200 x 300.
    m_exercise->getVueEtiquettes()->setTaille(QSize(1000, 600));
    // The label size leaves some air in the zones: (1000 - 50) / 5 = 190 by (600 - 10) / 2 = 295.
    QVERIFY(m_exercise->createImages(QSize((1000 - 50) / 5, (600 - 10) / 2)));
    // False lays the labels out in the story's order from zone 0 on, without a shuffle.
    m_exercise->setImagesRandomPos(false);
    QCOMPARE(m_exercise->getZoneSize(), QSizeF(200, 300));
    const QList<QPointF> zones = m_exercise->getZonePositions();
    QCOMPARE(zones.size(), 10);
    for (int k = 0; k < 5; ++k) {
        // Zones are numbered row by row: zone 3 is at (600, 0) and zone 8, just below it, at (600,
        // 300).
        QCOMPARE(zones.at(k), QPointF(200 * k, 0));
        QCOMPARE(zones.at(5 + k), QPointF(200 * k, 300));
    }
    const QList<VireloGraphicsEtiquetteV1 *> labels = m_exercise->getEtiquettes();
    QCOMPARE(labels.size(), 4);
    for (int i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels.at(i)->pos(), zones.at(i));
        QCOMPARE(labels.at(i)->zValue(), 10.0);
        QCOMPARE(labels.at(i)->data(1).toString(), QString::number(i));
        // The picture fits a square of the label's width less two margins (20 at ratio 1).
        QCOMPARE(labels.at(i)->getItemImage()->pixmap().size(), QSize(150, 112));
    }
    QCOMPARE(m_exercise->getListeEtiquettes(), labels);
}

void TestExerciceImagesEnOrdre::theOrderedDisplayComesFirstWhenAsked()
{
    Module module;
    module.showInOrder = true;
    // Long enough for the checks below to run while the pictures are still shown, and well under
    // the ten seconds allowed for the end.
    module.showMs = 3000;
    start(makeModule(module));
    QVERIFY(reach("presentationSequence"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("Question"));
    const QList<VireloGraphicsEtiquetteV1 *> labels = m_exercise->getEtiquettes();
    const QList<QPointF> zones = m_exercise->getZonePositions();
    for (int i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels.at(i)->pos(), zones.at(i));
        QVERIFY(!(labels.at(i)->flags() & QGraphicsItem::ItemIsMovable));
    }
    // While the order is shown the child can neither drag a label nor press a button, so click()
    // would return false here.
    QVERIFY(!m_exercise->getVroExerciceTelecommande()->isEnabled());
    QVERIFY(!m_exercise->getVroTetes()->isVisible());
    QVERIFY(m_exercise->getAttente()->isVisible());
    // The spy is connected while the display is still running, and no event is processed before
    // the wait, so the signal cannot slip by unseen.
    QSignalSpy stopped(m_exercise->getAttente(), &GraphicsWidgetAttente::animationStopped);
    QVERIFY(stopped.wait(10000));
    QVERIFY(m_exercise->getVroExerciceTelecommande()->isEnabled());
    QVERIFY(m_exercise->getVroTetes()->isVisible());
    QVERIFY(!m_exercise->getAttente()->isVisible());
    QTRY_VERIFY(dealt());
    // The same label objects are used again after the display; only their places and their freedom
    // to move have changed.
    for (VireloGraphicsEtiquetteV1 *label : labels)
        QVERIFY(label->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(button("btnVerifier")->isEnabled());
    QVERIFY(button("btnCorriger")->isEnabled());
}

void TestExerciceImagesEnOrdre::withoutMarkingAFailureLeavesTheBoard()
{
    Module module;
    module.markWellPlaced = false;
    start(makeModule(module));
    QVERIFY(reach("presentationSequence"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("Question"));
    arrange({ 0, 1, 3, 2 });
    // Positions are copied before the check, because the labels themselves would only show where
    // they are afterwards.
    QList<QPointF> before;
    for (VireloGraphicsEtiquetteV1 *label : m_exercise->getEtiquettes())
        before << label->pos();
    QVERIFY(click("btnVerifier"));
    QCOMPARE(m_exercise->getVroEvaluation(), vro::EvalMal);
    for (int i = 0; i < before.size(); ++i) {
        VireloGraphicsEtiquetteV1 *label = m_exercise->getEtiquettes().at(i);
        QCOMPARE(label->pos(), before.at(i));
        QVERIFY(!qobject_cast<QGraphicsColorizeEffect *>(label->graphicsEffect()));
        QVERIFY(!label->vroGraphicsEtiquetteGetMarqueItem()->isVisible());
    }
}

// A child's double click on "Suite" after a right answer is one press: the exercise's
// summary stays up, and only the next press goes on to the sequence's.
void TestExerciceImagesEnOrdre::aDoubleClickOnSuiteShowsTheExercisesSummary()
{
    Module module;
    module.pictures = { 3 };
    start(makeModule(module));
    QVERIFY(reach("presentationSequence"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("Question"));
    // The wrong answer first makes this an exercise solved in two attempts, which the summary text
    // must show.
    arrange({ 1, 0, 2 });
    QVERIFY(click("btnVerifier"));
    QVERIFY(reach("continueQuestion", 8000));
    arrange({ 0, 1, 2 });
    QVERIFY(click("btnVerifier"));
    QVERIFY(reach("afficheVerificationQuestion"));

    QAbstractButton *suite = button("btnSuivant");
    QVERIFY(suite->isEnabled());
    const QPoint centre = suite->rect().center();
    // Qt delivers a double click as press, release, double-click event, release. The third is sent
    // by hand because QTest::mousePress() would send an ordinary press.
    QTest::mousePress(suite, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(suite, Qt::LeftButton, Qt::NoModifier, centre);
    QMouseEvent second(QEvent::MouseButtonDblClick, centre, suite->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(suite, &second);
    QTest::mouseRelease(suite, Qt::LeftButton, Qt::NoModifier, centre);
    // Lets the state machine take any transition left waiting, so that a second step forward would
    // already have happened when the state is read.
    QCoreApplication::processEvents();
    QVERIFY(TestSupport::inState(m_exercise->getMachine(), "bilanExercice"));
    QVERIFY(messageHtml().contains(QStringLiteral("Tu as réussi l'exercice en 2 essais")));
    QVERIFY(m_exercise->getVroExerciceMessage()->isVisible());

    QTest::mouseClick(suite, Qt::LeftButton, Qt::NoModifier, centre);
    QVERIFY(reach("bilanSequence"));
}

void TestExerciceImagesEnOrdre::summariesCountTheAttempts()
{
    Module module;
    module.pictures = { 3, 3 };
    // The order 1,0,2 is therefore wrong in the first exercise and right in the second, and both
    // are played below.
    module.alternatives = QStringList{ QString(), QStringLiteral("2,1,3;") };
    start(makeModule(module));
    QVERIFY(reach("presentationSequence"));
    QVERIFY(click("btnSuivant"));
    // Exercise 1: wrong, then right: two attempts.
    QVERIFY(reach("Question"));
    arrange({ 1, 0, 2 });
    QVERIFY(click("btnVerifier"));
    QVERIFY(reach("continueQuestion", 8000));
    arrange({ 0, 1, 2 });
    QVERIFY(click("btnVerifier"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("bilanExercice"));
    // The second line belongs to the second attempt: its mark is one step below the best and its
    // score is 2.
    QCOMPARE(m_exercise->getVroLogs(QString()).value(1).value("evaluation"), QStringLiteral("1"));
    QCOMPARE(m_exercise->getVroLogs(QString()).value(1).value("score"), QStringLiteral("2"));
    QVERIFY(messageHtml().contains(QStringLiteral(":/bilan/bien")));
    QVERIFY(messageHtml().contains(QStringLiteral("Tu as réussi l'exercice en 2 essais")));
    QCOMPARE(messageTitle(), QStringLiteral("Exercice 1"));
    // Début: the same exercise again, right at once.
    QVERIFY(click("btnRefaire"));
    QVERIFY(reach("Question"));
    arrange({ 0, 1, 2 });
    QVERIFY(click("btnVerifier"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("bilanExercice"));
    // Exercise 2: its alternative, right at once.
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("Question"));
    arrange({ 1, 0, 2 });
    QVERIFY(click("btnVerifier"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("bilanExercice"));
    const VroLogLine line = m_exercise->getVroLogs(QString()).value(3);
    QCOMPARE(line.value("question"), QStringLiteral("Exercice 2"));
    QCOMPARE(line.value("answer"), QStringLiteral("2,1,3"));
    QCOMPARE(line.value("expected"), QStringLiteral("1,2,3;2,1,3;"));
    QCOMPARE(line.value("evaluation"), QStringLiteral("0"));
    QCOMPARE(line.value("exerciceName"), QStringLiteral("Images en ordre La forêt"));
    QCOMPARE(line.value("level"), QStringLiteral("2"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("bilanSequence"));
    // The replay adds a result of its own and leaves the earlier one standing, so exercise 0
    // appears twice.
    QCOMPARE(m_exercise->getResultats(), (QList<QPair<int, int>>{ { 0, 2 }, { 0, 1 }, { 1, 1 } }));
    const QString html = messageHtml();
    // Three results but two table rows: those of exercise 1 share a row. Its title, the picture of
    // the first run and that of the replay therefore all come before the title of exercise 2.
    QCOMPARE(html.count(QStringLiteral("<tr")), 2);
    QVERIFY(html.indexOf(":/bilan/bien") < html.indexOf(":/bilan/tresbien"));
    QVERIFY(html.indexOf("Exercice 1") < html.indexOf(":/bilan/bien"));
    QVERIFY(html.indexOf("Exercice 2") > html.indexOf(":/bilan/tresbien"));
    // The sequence summary is the last page, with nowhere further to go.
    QVERIFY(!button("btnSuivant")->isEnabled());
}

void TestExerciceImagesEnOrdre::textsGoUnderThePictures()
{
    Module module;
    module.texts = true;
    start(makeModule(module), 1);
    QVERIFY(reach("presentationSequence"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("Question"));
    const QList<VireloGraphicsEtiquetteV1 *> labels = m_exercise->getEtiquettes();
    VireloGraphicsEtiquetteV1 *first = labels.at(0);
    QCOMPARE(first->getItemTexte()->toPlainText(), QStringLiteral("Étape 1"));
    const QGraphicsPixmapItem *picture = first->getItemImage();
    // The text starts one margin of 20 from the left and one margin below the picture.
    QCOMPARE(first->getItemTexte()->pos(), QPointF(20, picture->pixmap().height() + 20));
    // Two margins alone account for 40 beyond the picture, so anything more is the room taken by
    // the text.
    QVERIFY(first->getTaille().height() > picture->pixmap().height() + 40);
    // A step without text shows its picture only.
    QVERIFY(labels.at(1)->getItemTexte()->toPlainText().isEmpty());
}

void TestExerciceImagesEnOrdre::tooFewOrTooManyPicturesNeverHang_data()
{
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("labels");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("nine") << 9 << 9;
    // Nine is the limit: ten zones less the one left free for dragging. The pictures beyond it are
    // left out.
    QTest::newRow("twelve") << 12 << 9;
}

void TestExerciceImagesEnOrdre::tooFewOrTooManyPicturesNeverHang()
{
    QFETCH(int, pictures);
    QFETCH(int, labels);
    Module module;
    module.pictures = { pictures };
    start(makeModule(module));
    QVERIFY(reach("presentationSequence"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("Question"));
    QCOMPARE(m_exercise->getEtiquettes().size(), labels);
    const QList<QPointF> zones = m_exercise->getZonePositions();
    // Only the zones are checked here, as a module outside the limits need not be dealt like an
    // ordinary one.
    for (VireloGraphicsEtiquetteV1 *label : m_exercise->getEtiquettes())
        QVERIFY(zones.contains(label->pos()));
    const QList<VireloMessageBoxV1 *> boxes = m_host->findChildren<VireloMessageBoxV1 *>();
    // Below two or above nine pictures the child is told so in one box; 2 to 9 pass without any.
    if (pictures < 2 || pictures > 9) {
        QCOMPARE(boxes.size(), 1);
    } else {
        QVERIFY(boxes.isEmpty());
        QVERIFY(dealt());
    }
    // The child can always go on.
    arrange([labels]() { QList<int> o; for (int i = 0; i < labels; ++i) o << i; return o; }());
    QVERIFY(click("btnVerifier"));
    // Holds for the row without pictures too: arrange() gets an empty list, moves nothing, and the
    // empty board counts as right.
    QCOMPARE(m_exercise->getVroEvaluation(), vro::EvalTresBien);
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("bilanExercice"));
}

void TestExerciceImagesEnOrdre::anUnplayableModuleSaysSoAndEnds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("missing folder") << "missing" << "Impossible d'ouvrir le fichier spécifié !";
    QTest::newRow("empty folder of a failed open") << "empty" << "Ce module ne contient aucun exercice";
    QTest::newRow("no exercise") << "noexercise" << "Ce module ne contient aucun exercice";
}

void TestExerciceImagesEnOrdre::anUnplayableModuleSaysSoAndEnds()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    // For the "missing" row the path is left as it is and no folder is created.
    QString dir = m_dir->path() + QStringLiteral("/") + kind;
    if (kind == QLatin1String("empty")) {
        QDir().mkpath(dir);
    } else if (kind == QLatin1String("noexercise")) {
        Module module;
        module.pictures.clear();
        dir = makeModule(module);
    }
    start(dir);
    // The spy can be connected after the start because the exercise ends only when its message box
    // is closed.
    QSignalSpy exited(m_exercise.data(), &ExerciceImagesEnOrdre::exerciseExited);
    // With nothing to play, the state machine is not started.
    QVERIFY(!m_exercise->getMachine()->isRunning());
    const QList<VireloMessageBoxV1 *> boxes = m_host->findChildren<VireloMessageBoxV1 *>();
    QCOMPARE(boxes.size(), 1);
    bool found = false;
    for (QLabel *label : boxes.first()->findChildren<QLabel *>())
        found = found || label->text().contains(text);
    QVERIFY(found);
    // Stands for the child closing the box: the signal is emitted by name, and the exercise reacts
    // by ending itself.
    QMetaObject::invokeMethod(boxes.first(), "signalVroMessageBoxCloseOrHide");
    QTRY_VERIFY(m_exercise.isNull());
    QCOMPARE(exited.count(), 1);
}

// Hidden until the pupil goes on to the exercises, the run of the pictures in order is made
// just after the first frame, once, hidden where it always stood.
void TestExerciceImagesEnOrdre::theWaitingRunIsMadeOnceAfterTheFirstFrame()
{
    const QString dir = shippedModule();
    QVERIFY(!dir.isEmpty());
    start(dir);
    QVERIFY(reach("presentationSequence"));
    // The run is made after the first frame, so it may not be there yet when the presentation
    // state is reached.
    QTRY_COMPARE(waitingRunsInTheWorkScene(), 1);
    GraphicsWidgetAttente *attente = m_exercise->getAttente();
    QVERIFY(attente);
    QVERIFY(!attente->isVisible());
    // Asking again must return the same object and not a new one.
    QCOMPARE(m_exercise->getAttente(), attente);
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("Question"));
    QCOMPARE(m_exercise->getAttente(), attente);
    QTRY_VERIFY(attente->isVisible());
    QCOMPARE(waitingRunsInTheWorkScene(), 1);
}

// Asked for as the sequence starts, before the first frame, it is made at once, and the
// making left for after the frame makes no second one.
void TestExerciceImagesEnOrdre::theWaitingRunAskedSoonerIsMadeThenAndOnce()
{
    const QString dir = shippedModule();
    QVERIFY(!dir.isEmpty());
    start(dir);
    auto *sequence = m_exercise->getMachine()->findChild<QAbstractState *>(QStringLiteral("sequence"));
    QVERIFY(sequence);
    QPointer<GraphicsWidgetAttente> early;
    // Stays at -1 if the state is never entered, which the comparison with 0 below would reveal.
    int before = -1;
    // Connected before the event loop runs, so the state cannot be entered unnoticed. The count is
    // taken before getAttente(), as that call is what makes the run.
    connect(sequence, &QAbstractState::entered, this, [&] {
        before = waitingRunsInTheWorkScene();
        early = m_exercise->getAttente();
    });
    QVERIFY(reach("presentationSequence"));
    QCOMPARE(before, 0);
    QVERIFY(early);
    QCOMPARE(waitingRunsInTheWorkScene(), 1);
    // The turns of the event loop after the first frame make nothing more.
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("Question"));
    QTRY_VERIFY(early && early->isVisible());
    QCOMPARE(m_exercise->getAttente(), early.data());
    QCOMPARE(waitingRunsInTheWorkScene(), 1);
}

VIRELO_TEST_MAIN(TestExerciceImagesEnOrdre)

// A module forged by someone else: a count of two thousand million exercises, a step text of
// 1 MB beginning with markup naming a local file, a picture whose header claims 23000 x 23000
// pixels. The exercise opens with what the file really holds, in bounded memory; the text
// is cut (and the pupil told so) and shown as typed; the picture shows as missing.
void TestExerciceImagesEnOrdre::aHostileModuleCostsLittleAndShowsItsTextsAsTyped()
{
    Module module;
    module.texts = true;
    const QString dir = makeModule(module);
    // The picture really exists, outside the module folder, so a text treated as markup would find
    // something to load.
    const QString outside = m_dir->filePath(QStringLiteral("outside.png"));
    QImage(8, 8, QImage::Format_RGB32).save(outside);
    QFile conf(dir + QStringLiteral("/conf/modules.conf"));
    QVERIFY(conf.open(QIODevice::ReadOnly));
    // The file is edited as raw bytes, because QSettings would write its own array size and escape
    // the text.
    QByteArray ini = conf.readAll();
    conf.close();
    ini.replace("exercice\\size=1", "exercice\\size=2147483647");
    // Only the key of step 1 matches. Its old value is not lost in the middle of the text: the
    // line break and the new key at the end take it over, so the file keeps one key per line.
    ini.replace("\\1\\texte=", "\\1\\texte=<img src=\"file://" + QFile::encodeName(outside) + "\">"
                                   + QByteArray(1024 * 1024, 'a') + "\nexercice\\1\\etape\\1\\autre=");
    // Makes sure that the replacement found its target; otherwise the test would pass on an
    // ordinary module.
    QVERIFY(ini.contains("2147483647"));
    QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
    conf.write(ini);
    conf.close();
    // Step 3's picture: a JPEG frame header claiming 23000 x 23000 pixels.
    QByteArray bomb = QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000ffc0000b080000000001011100ffd9");
    // Each dimension takes two bytes, the high one first: 23000 = 89 x 256 + 216.
    bomb[25] = char(23000 >> 8);
    bomb[26] = char(23000 & 0xff);
    bomb[27] = char(23000 >> 8);
    bomb[28] = char(23000 & 0xff);
    QFile picture(dir + QStringLiteral("/data/e0-s2.png"));
    QVERIFY(picture.open(QIODevice::WriteOnly | QIODevice::Truncate));
    picture.write(bomb);
    picture.close();

    // VmHWM is the peak of the process's resident memory on Linux. It does not go down again, so
    // memory taken and given back in between is counted as well.
    const qint64 before = TestSupport::processStatusKiB("VmHWM:");
    start(dir, 1);
    // The time allowed is longer than elsewhere because of the large text.
    QVERIFY(reach("presentationSequence", 60000));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("Question", 60000));
    const qint64 after = TestSupport::processStatusKiB("VmHWM:");
    // The comparison is made only where both readings could be taken. The limit is 300 MiB,
    // whereas 23000 x 23000 pixels of four bytes would need about 2018 MiB.
    if (before > 0 && after > 0)
        QVERIFY2(after - before < 300 * 1024, qPrintable(QStringLiteral("%1 KiB more").arg(after - before)));

    const QList<VireloGraphicsEtiquetteV1 *> labels = m_exercise->getEtiquettes();
    // Still the four steps that makeModule() wrote, whatever the counts and headers in the files
    // claim.
    QCOMPARE(labels.size(), 4);
    const QString text = labels.at(0)->getItemTexte()->toPlainText();
    // The tag itself must appear in the plain text. Had it been read as markup, it would have
    // become an image and left no such characters.
    QVERIFY2(text.startsWith(QStringLiteral("<img src=")) && text.contains(QStringLiteral("outside.png")), qPrintable(text.left(80)));
    QVERIFY(text.size() <= VireloModuleConfigV1::MaxTexte);
    const QImage missing = labels.at(2)->getItemImage()->pixmap().toImage();
    QVERIFY(!missing.isNull());
    // The replacement picture is recognised by its centre, which is pure red.
    QCOMPARE(QColor(missing.pixel(missing.width() / 2, missing.height() / 2)), QColor(Qt::red));
    // The pupil is told the texts were cut.
    bool told = false;
    for (VireloMessageBoxV1 *box : m_host->findChildren<VireloMessageBoxV1 *>())
        told = told || box->findChild<QLabel *>() != nullptr;
    QVERIFY(told);
}

#include "tst_exerciceimagesenordre.moc"
