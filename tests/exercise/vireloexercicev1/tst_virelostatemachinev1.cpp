/*
 * Runs an exercise from its first state to the sequence summary by clicking buttons, or sending
 * keys, and waiting for named states. init() makes a fresh host widget, start() puts an exercise
 * on it, and click() and reach() return false instead of failing, so a test wraps them in QVERIFY
 * to stop at the first wrong step. The Plan sets how many exercises and questions there are and
 * which presentations and summaries are shown. The errors list gives the mistakes found by
 * successive checks; once it is used up, or when it is left alone, a check counts as right.
 */
#include <QtTest>

#include "exercicetest.h"
#include "exercisetestsupport.h"
#include "testsupport.h"

#include "vireloexercicev1/vireloexercicewidgettelecommandev1.h"

#include <QAbstractButton>
#include <QFrame>
#include <QPointer>
#include <QStateMachine>

// The exercise state machine driven through the remote control's buttons: the road from
// the sequence presentation to the sequence summary, the buttons each state enables, the
// counting of questions and exercises, the delayed events and their cancelling.
class TestVireloStateMachineV1 : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typicalRunEnablesTheButtonsOfEachState();
    void exercisesLoopUntilTheCount_data();
    void exercisesLoopUntilTheCount();
    void debutStartsTheSameExerciseAgain();
    void questionsEndOnTheTotal_data();
    void questionsEndOnTheTotal();
    void rightAnswerThenSuivantCancelsTheShownTime();
    void rightAnswerGoesOnByItselfAfterSevenSeconds();
    void wrongAnswerWaitsThreeSecondsWithThePause();
    void wrongAnswerGoesOnAtOnceWithoutThePause();
    void solutionShowsTheAnswerForSevenSeconds();
    void skippedPresentationsAndSummary();
    void keyPressSentToTheExercise();
    void machineIsNotRestoredWhenAStateIsLeft();

private:
    ExerciceTest *start(const ExerciceTest::Plan &plan);
    bool click(const char *name);
    bool reach(const char *state, int timeoutMs = 5000);

    // Both pointers turn null when their object is deleted, so cleanup() can delete through them
    // even if a test stopped before start() or the object is already gone.
    QPointer<QWidget> m_host;
    QPointer<ExerciceTest> m_exercise;
};

// The machine's delayed events run on Qt's coarse timers, which may fire up to 5 % early.
constexpr qint64 shownMs = 7000 * 95 / 100;
// This gives 2850 ms, and the line above 6650 ms. The multiplication has to come first: 95 / 100
// alone is 0 in whole numbers.
constexpr qint64 pauseMs = 3000 * 95 / 100;

ExerciceTest *TestVireloStateMachineV1::start(const ExerciceTest::Plan &plan)
{
    m_exercise = new ExerciceTest(m_host, plan);
    return m_exercise;
}

// QAbstractButton::click() does nothing on a disabled button, without telling the caller. Testing
// isEnabled() first turns that into a false result, so a QVERIFY around click() also checks that
// the state has enabled the button. start() must have been called before.
bool TestVireloStateMachineV1::click(const char *name)
{
    QAbstractButton *button = m_exercise->button(name);
    if (!button || !button->isEnabled())
        return false;
    button->click();
    return true;
}

// The default limit of 5 seconds suits transitions that follow a click. Where the machine goes on
// by itself after 3 or 7 seconds, the tests pass 8000 or 12000.
bool TestVireloStateMachineV1::reach(const char *state, int timeoutMs)
{
    return TestSupport::reach(m_exercise, state, timeoutMs);
}

// Qt Test calls this before each test function and before each data row, so no exercise or host is
// carried over from one case to the next.
void TestVireloStateMachineV1::init()
{
    m_host = new QWidget;
    m_host->resize(2048, 1100);
    m_host->show();
}

void TestVireloStateMachineV1::cleanup()
{
    delete m_exercise.data();
    delete m_host.data();
}

// The default plan has one exercise with one question and shows both presentations and the
// summary, so this run passes through the longest road with the fewest clicks.
void TestVireloStateMachineV1::typicalRunEnablesTheButtonsOfEachState()
{
    ExerciceTest *exercise = start(ExerciceTest::Plan());
    // Suivant, Vérification, Solution, Début, Aide enabled; Suivant's caption.
    const auto buttons = [this]() {
        QString states;
        // One digit per button, in the order of the names. "01101 Suite" means that Vérification,
        // Solution and Aide are enabled, that Suivant and Début are not, and that Suivant reads
        // "Suite".
        for (const char *name : { "btnSuivant", "btnVerifier", "btnCorriger", "btnRefaire", "btnAide" })
            states += m_exercise->button(name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return states + QLatin1Char(' ') + m_exercise->button("btnSuivant")->text();
    };
    QVERIFY(reach("presentationSequence"));
    QCOMPARE(buttons(), QStringLiteral("10000 Exercices"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("presentationExercices"));
    QCOMPARE(buttons(), QStringLiteral("10000 Exercice"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("Question"));
    QCOMPARE(buttons(), QStringLiteral("01101 Suite"));
    QCOMPARE(exercise->numQuestion(), 1);
    QVERIFY(click("btnVerifier"));
    QVERIFY(reach("afficheVerificationQuestion"));
    QCOMPARE(buttons(), QStringLiteral("10001 Suite"));
    QCOMPARE(exercise->nbVerifications(), 1);
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("bilanExercice"));
    QCOMPARE(buttons(), QStringLiteral("10010 Suite"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("bilanSequence"));
    QCOMPARE(buttons(), QStringLiteral("00000 Suite"));
    QCOMPARE(exercise->numExercice(), 0);
    // The sequence summary is a resting state.
    QVERIFY(exercise->getVroMachine()->isRunning());
    QVERIFY(!exercise->inState(QStringLiteral("termineSequence")));
}

void TestVireloStateMachineV1::exercisesLoopUntilTheCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("played");
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("three") << 3 << 3;
    // No exercise counted: the series still ends after the first instead of for ever.
    QTest::newRow("none") << 0 << 1;
}

// numExercice() counts from 0 while exercises are played and is back at 0 on the sequence summary.
// With a count of 3 the questions see 0, 1 and 2. Each exercise has one question checked once, so
// the log holds one row for each exercise played.
void TestVireloStateMachineV1::exercisesLoopUntilTheCount()
{
    QFETCH(int, count);
    QFETCH(int, played);
    ExerciceTest::Plan plan;
    plan.exercices = count;
    plan.presentationSequence = false;
    plan.presentationExercice = false;
    ExerciceTest *exercise = start(plan);
    for (int i = 0; i < played; ++i) {
        QVERIFY(reach("Question"));
        QCOMPARE(exercise->numExercice(), i);
        QVERIFY(click("btnVerifier"));
        // No reach() stands between the two clicks, so Suivant must already be enabled when the
        // click on Vérification returns.
        QVERIFY(click("btnSuivant"));
        QVERIFY(reach("bilanExercice"));
        QVERIFY(click("btnSuivant"));
    }
    QVERIFY(reach("bilanSequence"));
    QCOMPARE(exercise->numExercice(), 0);
    QCOMPARE(exercise->getVroLogs(QString()).size(), played);
}

// Two exercises are planned so that starting again can be told from going on: after btnRefaire the
// exercise number is still 0, where Suivant would have led to 1. The question number starts again
// from 1 too.
void TestVireloStateMachineV1::debutStartsTheSameExerciseAgain()
{
    ExerciceTest::Plan plan;
    plan.exercices = 2;
    plan.presentationSequence = false;
    ExerciceTest *exercise = start(plan);
    QVERIFY(reach("presentationExercices"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("Question"));
    QVERIFY(click("btnVerifier"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("bilanExercice"));
    QVERIFY(click("btnRefaire"));
    QVERIFY(reach("presentationExercices"));
    QCOMPARE(exercise->numExercice(), 0);
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("Question"));
    QCOMPARE(exercise->numQuestion(), 1);
}

void TestVireloStateMachineV1::questionsEndOnTheTotal_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("bySolution");
    QTest::newRow("three, verified") << 3 << 3 << false;
    QTest::newRow("three, by the solution") << 3 << 3 << true;
    // No question counted: the exercise ends after its first instead of looping for ever.
    QTest::newRow("none") << 0 << 1 << false;
}

// Questions count from 1, unlike exercises. Both roads, by checking and by the solution, must move
// the count on and add one log row per question; donneReponseCount goes up only on the road by the
// solution.
void TestVireloStateMachineV1::questionsEndOnTheTotal()
{
    QFETCH(int, total);
    QFETCH(int, asked);
    QFETCH(bool, bySolution);
    ExerciceTest::Plan plan;
    plan.questions = total;
    plan.presentationSequence = false;
    plan.presentationExercice = false;
    ExerciceTest *exercise = start(plan);
    for (int question = 1; question <= asked; ++question) {
        QVERIFY(reach("Question"));
        QCOMPARE(exercise->numQuestion(), question);
        QVERIFY(click(bySolution ? "btnCorriger" : "btnVerifier"));
        QVERIFY(reach(bySolution ? "afficheCorrectionQuestion" : "afficheVerificationQuestion"));
        QVERIFY(click("btnSuivant"));
    }
    QVERIFY(reach("bilanExercice"));
    QCOMPARE(exercise->getVroLogs(QString()).size(), asked);
    QCOMPARE(exercise->donneReponseCount, bySolution ? asked : 0);
}

void TestVireloStateMachineV1::rightAnswerThenSuivantCancelsTheShownTime()
{
    ExerciceTest::Plan plan;
    plan.questions = 2;
    plan.presentationSequence = false;
    plan.presentationExercice = false;
    ExerciceTest *exercise = start(plan);
    QVERIFY(reach("Question"));
    QVERIFY(click("btnVerifier"));
    QVERIFY(reach("afficheVerificationQuestion"));
    // The id has to be read now, while the event is waiting, because pendingEventId() is back at
    // -1 once Suivant has been clicked.
    const int pending = exercise->pendingEventId();
    QVERIFY(pending >= 0);
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("Question"));
    QCOMPARE(exercise->numQuestion(), 2);
    // The shown time's event was withdrawn: it can no longer be cancelled, nor arrive.
    QVERIFY(!exercise->getVroMachine()->cancelDelayedEvent(pending));
    QCOMPARE(exercise->pendingEventId(), -1);
}

// Nothing is clicked once the answer is shown, so only the delayed event can lead to the summary.
// The 12000 ms limit leaves room for a late timer, while the elapsed time shows that it did not
// come early.
void TestVireloStateMachineV1::rightAnswerGoesOnByItselfAfterSevenSeconds()
{
    ExerciceTest::Plan plan;
    plan.presentationSequence = false;
    plan.presentationExercice = false;
    start(plan);
    QVERIFY(reach("Question"));
    QVERIFY(click("btnVerifier"));
    QElapsedTimer shown;
    shown.start();
    QVERIFY(reach("afficheVerificationQuestion"));
    QVERIFY(reach("bilanExercice", 12000));
    QVERIFY2(shown.elapsed() >= shownMs, qPrintable(QString::number(shown.elapsed())));
}

// The list { 2 } makes the first check find two mistakes and the second none. The clock starts
// before the click so that it covers the whole pause, and the question number stays at 1 because a
// wrong answer repeats the question.
void TestVireloStateMachineV1::wrongAnswerWaitsThreeSecondsWithThePause()
{
    ExerciceTest::Plan plan;
    plan.presentationSequence = false;
    plan.presentationExercice = false;
    plan.pauseAvantContinue = true;
    ExerciceTest *exercise = start(plan);
    exercise->errors = { 2 };
    QVERIFY(reach("Question"));
    QElapsedTimer pause;
    pause.start();
    QVERIFY(click("btnVerifier"));
    QVERIFY(reach("finVerificationQuestion"));
    // Suivant is on there, and leads nowhere.
    QVERIFY(click("btnSuivant"));
    QVERIFY(exercise->inState(QStringLiteral("finVerificationQuestion")));
    QVERIFY(reach("continueQuestion", 8000));
    QVERIFY2(pause.elapsed() >= pauseMs, qPrintable(QString::number(pause.elapsed())));
    QCOMPARE(exercise->numQuestion(), 1);
    QVERIFY(click("btnVerifier"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("bilanExercice"));
    QCOMPARE(exercise->nbVerifications(), 2);
}

void TestVireloStateMachineV1::wrongAnswerGoesOnAtOnceWithoutThePause()
{
    ExerciceTest::Plan plan;
    plan.presentationSequence = false;
    plan.presentationExercice = false;
    ExerciceTest *exercise = start(plan);
    exercise->errors = { 1, 3 };
    QVERIFY(reach("Question"));
    QVERIFY(click("btnVerifier"));
    QVERIFY(reach("continueQuestion"));
    QVERIFY(click("btnVerifier"));
    QVERIFY(reach("continueQuestion"));
    // The second check ends in the state it started from, so reach() alone could succeed without
    // it. The count of 2 shows that both clicks were taken as checks.
    QCOMPARE(exercise->nbVerifications(), 2);
    const VroLogTable logs = exercise->getVroLogs(QString());
    QCOMPARE(logs.size(), 2);
    // Row 1 is the second check, the one given 3 mistakes, and the log holds its values as
    // strings.
    QCOMPARE(logs.value(1).value("score"), QStringLiteral("3"));
    QCOMPARE(logs.value(1).value("evaluation"), QStringLiteral("3"));
}

// The solution is asked for after a wrong answer, from continueQuestion rather than from Question.
// It must still show for the full time and then lead to question 2.
void TestVireloStateMachineV1::solutionShowsTheAnswerForSevenSeconds()
{
    ExerciceTest::Plan plan;
    plan.questions = 2;
    plan.presentationSequence = false;
    plan.presentationExercice = false;
    ExerciceTest *exercise = start(plan);
    exercise->errors = { 1 };
    QVERIFY(reach("Question"));
    QVERIFY(click("btnVerifier"));
    QVERIFY(reach("continueQuestion"));
    // The head is set to another value first, so that finding "rien" later proves that the
    // correction changed it.
    exercise->getVroExerciceTelecommande()->setTete(QStringLiteral("mal"));
    QElapsedTimer shown;
    shown.start();
    QVERIFY(click("btnCorriger"));
    QVERIFY(reach("afficheCorrectionQuestion"));
    QCOMPARE(exercise->getVroExerciceTelecommande()->getTete(), QStringLiteral("rien"));
    QCOMPARE(exercise->getVroEvaluation(), 5);
    QVERIFY(reach("Question", 12000));
    QVERIFY2(shown.elapsed() >= shownMs, qPrintable(QString::number(shown.elapsed())));
    QCOMPARE(exercise->numQuestion(), 2);
    // The end of the correction switched Début on; the next question switches it off again.
    QVERIFY(!exercise->button("btnRefaire")->isEnabled());
}

// With the presentations and the exercise summary off, Suivant leads straight from one exercise to
// the question of the next. The state has the same name in both, so numExercice() going to 1 is
// what shows the move.
void TestVireloStateMachineV1::skippedPresentationsAndSummary()
{
    ExerciceTest::Plan plan;
    plan.exercices = 2;
    plan.presentationSequence = false;
    plan.presentationExercice = false;
    plan.bilanExercice = false;
    ExerciceTest *exercise = start(plan);
    QVERIFY(reach("Question"));
    QVERIFY(click("btnVerifier"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("Question"));
    QCOMPARE(exercise->numExercice(), 1);
    QVERIFY(click("btnVerifier"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("bilanSequence"));
    QCOMPARE(exercise->summaryCode, -1); // no exercise summary was shown
}

// These are key presses sent straight to the exercise object, not releases. sendEvent() delivers
// at once and does not take ownership, so the same event on the stack can be sent several times.
void TestVireloStateMachineV1::keyPressSentToTheExercise()
{
    ExerciceTest::Plan plan;
    plan.exercices = 1;
    ExerciceTest *exercise = start(plan);
    QVERIFY(reach("presentationSequence"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(exercise, &enter);
    QVERIFY(reach("presentationExercices"));
    QCoreApplication::sendEvent(exercise, &enter);
    QVERIFY(reach("Question"));
    QKeyEvent keypad(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    QCoreApplication::sendEvent(exercise, &keypad);
    QVERIFY(reach("afficheVerificationQuestion"));
    QCOMPARE(exercise->nbVerifications(), 1);
    // Elsewhere a key press is nothing to the machine.
    QCoreApplication::sendEvent(exercise, &enter);
    // Lets queued events run first; a transition started by the key press would otherwise be
    // missed by the check that follows.
    QCoreApplication::processEvents();
    QVERIFY(exercise->inState(QStringLiteral("afficheVerificationQuestion")));
}

// QStateMachine can put assigned properties back when a state is left. If it did so here, Aide,
// switched on by Question, would go off again in afficheVerificationQuestion, which assigns it no
// value. The test holds the machine to keeping the last value assigned.
void TestVireloStateMachineV1::machineIsNotRestoredWhenAStateIsLeft()
{
    ExerciceTest::Plan plan;
    plan.presentationSequence = false;
    ExerciceTest *exercise = start(plan);
    QVERIFY(reach("presentationExercices"));
    // Solution and Aide, switched off on the exercise presentation, stay off after it
    // until a state assigns them.
    QVERIFY(!exercise->button("btnAide")->isEnabled());
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("Question"));
    QVERIFY(exercise->button("btnAide")->isEnabled());
    QVERIFY(click("btnVerifier"));
    QVERIFY(reach("afficheVerificationQuestion"));
    QVERIFY(exercise->button("btnAide")->isEnabled()); // not assigned there
    QVERIFY(!exercise->button("btnCorriger")->isEnabled());
}

VIRELO_TEST_MAIN(TestVireloStateMachineV1)

#include "tst_virelostatemachinev1.moc"
