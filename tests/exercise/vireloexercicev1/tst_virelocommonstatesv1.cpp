/*
 * Walks a test exercise through its states by clicking its buttons, and checks what those states
 * show, hide, enable or rename on the shared widgets. Each test builds an ExerciceTest in a fresh
 * host from a Plan, which sets the number of exercises and which presentations come first, then
 * uses reach() to wait for named states between clicks. The display ratio is set outside the
 * exercise, so it is chosen before construction and put back after each test.
 */
#include <QtTest>

#include "exercicetest.h"
#include "exercisetestsupport.h"
#include "testsupport.h"

#include "vireloexercicev1/vireloexercicewidgetairedetravailv1.h"
#include "vireloexercicev1/vireloexercicewidgettelecommandev1.h"
#include "vireloexercicev1/virelographicsteteswidgetv1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>

// What every exercise's states share: the widgets shown as the sequence starts, the heads
// row (one head per exercise, sized to the display ratio, shown from the first question to
// the sequence summary), the head name back to "attente", and the quit pop-up.
class TestVireloCommonStatesV1 : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each test function and each data row, so no row
    // inherits widgets from the one before.
    void init();
    void cleanup();
    void sequenceShowsTheWidgetsAndBuildsOneHeadPerExercise();
    void headsFollowTheDisplayRatio_data();
    void headsFollowTheDisplayRatio();
    void headNameWaitsAgainForEachExerciseAndSummary();
    void sortieKeepsItselfOffUntilAnnuler();

private:
    // Returns the result instead of verifying it here, so that a QVERIFY in the calling test
    // reports the failing step and leaves that test.
    bool reach(const char *state, int timeoutMs = 5000) { return TestSupport::reach(m_exercise, state, timeoutMs); }

    // QPointer turns null when its object is destroyed elsewhere, which keeps the deletes in
    // cleanup() from hitting an object twice.
    QPointer<QWidget> m_host;
    QPointer<ExerciceTest> m_exercise;
};

void TestVireloCommonStatesV1::init()
{
    VireloProgramValuesV1::vroSetDisplayRatio(1.0f);
    m_host = new QWidget;
    m_host->resize(2048, 1100);
    m_host->show();
}

void TestVireloCommonStatesV1::cleanup()
{
    // The exercise goes first, while its host still exists. If a test stopped before building one,
    // this deletes null, which does nothing.
    delete m_exercise.data();
    delete m_host.data();
    // A failing check returns early from its test, so the ratio is restored here rather than in
    // the test that changed it.
    VireloProgramValuesV1::vroSetDisplayRatio(1.0f);
}

void TestVireloCommonStatesV1::sequenceShowsTheWidgetsAndBuildsOneHeadPerExercise()
{
    ExerciceTest::Plan plan;
    plan.exercices = 3;
    m_exercise = new ExerciceTest(m_host, plan);
    QVERIFY(reach("presentationSequence"));
    QVERIFY(m_exercise->getVroExerciceTelecommande()->isVisible());
    QVERIFY(m_exercise->getVroExerciceAireDeTravail()->isVisible());

    VireloGraphicsTetesWidgetV1 *heads = m_exercise->getVroTetes();
    QVERIFY(heads);
    // One entry per exercise: plan.exercices is 3, so three entries, all 4 before anything is
    // played. The end of this test finds all three at 0.
    QCOMPARE(heads->etatsTetes(), (QList<int> { 4, 4, 4 }));
    QGraphicsView *view = m_exercise->getVroExerciceAireDeTravail()->findChild<QGraphicsView *>("gvPrincipale");
    // The heads are drawn in the work area's own scene, not in a separate view.
    QCOMPARE(heads->scene(), view->scene());
    QVERIFY(!heads->isVisible());

    QVERIFY(m_exercise->button("btnSuivant")->isEnabled()); // Suivant is on for the presentation
    m_exercise->button("btnSuivant")->click();
    QVERIFY(reach("presentationExercices"));
    QVERIFY(!heads->isVisible());
    m_exercise->button("btnSuivant")->click();
    QVERIFY(reach("Question"));
    QVERIFY(heads->isVisible());

    // The first pass starts with Question already reached, so only passes 1 and 2 go through
    // presentationExercices. One Vérifier and one Suivant lead to bilanExercice; the Suivant after
    // it leads to the next presentation, or to bilanSequence after the third pass.
    for (int exercise = 0; exercise < 3; ++exercise) {
        if (exercise > 0) {
            QVERIFY(reach("presentationExercices"));
            m_exercise->button("btnSuivant")->click();
        }
        QVERIFY(reach("Question"));
        m_exercise->button("btnVerifier")->click();
        m_exercise->button("btnSuivant")->click();
        QVERIFY(reach("bilanExercice"));
        QVERIFY(heads->isVisible());
        m_exercise->button("btnSuivant")->click();
    }
    QVERIFY(reach("bilanSequence"));
    QVERIFY(!heads->isVisible());
    QCOMPARE(heads->etatsTetes(), (QList<int> { 0, 0, 0 }));
}

void TestVireloCommonStatesV1::headsFollowTheDisplayRatio_data()
{
    QTest::addColumn<float>("ratio");
    QTest::addColumn<int>("size");
    // The expected sizes fit 120 times the ratio with a minimum of 70: 0.5 gives 60, raised to 70;
    // 0.6 gives 72, kept; 0.58 gives 69.6, which becomes 70.
    QTest::newRow("half") << 0.5f << 70;
    QTest::newRow("full") << 1.0f << 120;
    QTest::newRow("0.6") << 0.6f << 72;
    QTest::newRow("just below the floor") << 0.58f << 70;
}

void TestVireloCommonStatesV1::headsFollowTheDisplayRatio()
{
    QFETCH(float, ratio);
    QFETCH(int, size);
    VireloProgramValuesV1::vroSetDisplayRatio(ratio);
    ExerciceTest::Plan plan;
    plan.exercices = 2;
    // Without the sequence presentation the first state is presentationExercices, and the heads
    // must already be built and sized there.
    plan.presentationSequence = false;
    m_exercise = new ExerciceTest(m_host, plan);
    QVERIFY(reach("presentationExercices"));
    QCOMPARE(m_exercise->getVroTetes()->tailleTete(), size);
}

void TestVireloCommonStatesV1::headNameWaitsAgainForEachExerciseAndSummary()
{
    ExerciceTest::Plan plan;
    plan.exercices = 2;
    plan.presentationSequence = false;
    plan.presentationExercice = false;
    m_exercise = new ExerciceTest(m_host, plan);
    VireloExerciceWidgetTelecommandeV1 *remote = m_exercise->getVroExerciceTelecommande();
    QVERIFY(reach("Question"));
    QCOMPARE(remote->getTete(), QStringLiteral("attente"));
    m_exercise->button("btnCorriger")->click();
    QVERIFY(reach("afficheCorrectionQuestion"));
    // The name has to leave "attente" here, or finding it again in bilanExercice would prove
    // nothing.
    QCOMPARE(remote->getTete(), QStringLiteral("rien"));
    m_exercise->button("btnSuivant")->click();
    QVERIFY(reach("bilanExercice"));
    QCOMPARE(remote->getTete(), QStringLiteral("attente"));
    QCOMPARE(m_exercise->summaryCode, 5);
    // bilanExercice already left the name at "attente", so another one is put in by hand: finding
    // "attente" in the next Question then shows that it was set again on the way.
    m_exercise->setVroTeteTelecommande(QStringLiteral("mal"));
    m_exercise->button("btnSuivant")->click();
    QVERIFY(reach("Question"));
    QCOMPARE(remote->getTete(), QStringLiteral("attente"));
}

void TestVireloCommonStatesV1::sortieKeepsItselfOffUntilAnnuler()
{
    m_exercise = new ExerciceTest(m_host, ExerciceTest::Plan());
    QVERIFY(reach("presentationSequence"));
    QAbstractButton *sortie = m_exercise->button("btnQuitter");
    sortie->click();
    // click() runs its handlers before returning, so the pop-up is checked without waiting.
    QVERIFY(m_exercise->popup()->isVisible());
    QVERIFY(!sortie->isEnabled());
    // Everything but the pop-up is off while it is open.
    QVERIFY(!m_exercise->getVroExerciceTelecommande()->isEnabled());
    QVERIFY(!m_exercise->getVroExerciceAireDeTravail()->isEnabled());
    m_exercise->button("btnQuitterAnnuler")->click();
    QVERIFY(!m_exercise->popup()->isVisible());
    QVERIFY(sortie->isEnabled());
    QVERIFY(m_exercise->getVroExerciceTelecommande()->isEnabled());
    // Cancelling leaves the machine in the state where the pop-up was opened, so the sequence goes
    // on from there.
    QVERIFY(m_exercise->inState(QStringLiteral("presentationSequence")));
}

VIRELO_TEST_MAIN(TestVireloCommonStatesV1)

#include "tst_virelocommonstatesv1.moc"
