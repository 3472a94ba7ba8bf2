/*
 * Plays the scripted exercise as a pupil would, with button clicks and the Return key, and waits
 * for the named states of its machine. init gives each test and data row a fresh window, and
 * cleanup deletes the exercise before it. The platform and the shared sign-on last for the whole
 * class, so the order counts: the anonymous test must come before the first sign-in, and the next
 * one relies on no push having been answered yet. Deleting an exercise pushes its log, so the log
 * tests take hold of the sender beforehand and wait for it to vanish.
 */
#include <QtTest>

#include "exercicetest.h"
#include "logpushplatform.h"
#include "exercisetestsupport.h"
#include "testsupport.h"

#include "vireloexercicecommonv1/vireloexercicelogsv1.h"
#include "vireloexercicev1/vireloexercicewidgetairedetravailv1.h"
#include "vireloexercicev1/vireloexercicewidgetmessagev1.h"
#include "vireloexercicev1/vireloexercicewidgettelecommandev1.h"
#include "vireloexercicev1/virelographicsteteswidgetv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QJsonArray>
#include <QLineEdit>
#include <QPointer>
#include <QTcpServer>

// A pupil's road through a minimal exercise built on the framework: presentations,
// questions, verification, correction and the summaries, with the remote control and the
// Return key; the summary picture of each exercise; and the log pushed as the exercise goes.
namespace {

const QString login = QStringLiteral("zoe@ecole.example");
const QString password = QStringLiteral("mot-de-passe-9");

// At file level because the message handler is a plain function with no object to write to.
QStringList warnings;
QtMessageHandler previousHandler = nullptr;

// Collects warnings only; messages of other kinds just go on to the handler that was there before.
void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        warnings << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

// The machine's delayed events run on Qt's coarse timers, which may fire up to 5 % early.
constexpr qint64 shownMs = 7000 * 95 / 100;
// In whole milliseconds, the limit above is 6650 and this one 2850.
constexpr qint64 pauseMs = 3000 * 95 / 100;

} // namespace

class TestExerciceTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void roadThroughTwoExercisesByClicksAndReturn();
    void summaryPictureFollowsTheVerifications_data();
    void summaryPictureFollowsTheVerifications();
    void anonymousExercisePushesNothing();
    void signedInExercisePushesItsLinesAsItGoes();
    void pushToASilentServerEndsWithinTheTimeOutInTheLog();

private:
    // The machine moves on in the event loop, so a test waits for a state by name and fails after
    // the time given.
    bool reach(const char *state, int timeoutMs = 5000) { return TestSupport::reach(m_exercise, state, timeoutMs); }
    // Returns false for a missing or disabled button. QAbstractButton::click does nothing on a
    // disabled one, so without this check the test would fail only later, waiting for a state that
    // cannot come.
    bool click(const char *name)
    {
        QAbstractButton *button = m_exercise ? m_exercise->button(name) : nullptr;
        if (!button || !button->isEnabled())
            return false;
        button->click();
        return true;
    }
    // Sends the key straight to the line edit in the host window, so the test does not need the
    // keyboard focus of a real desktop. sendEvent returns after the event has been handled.
    void pressReturn(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, modifiers);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, modifiers);
        QCoreApplication::sendEvent(m_field, &press);
        QCoreApplication::sendEvent(m_field, &release);
    }
    // Plays one exercise of one question to its summary, right at once.
    bool playRightAnswer()
    {
        // Stops at the first step that fails. With no scripted errors left the verification finds
        // a right answer, and Suivant cuts short the time it is shown.
        return reach("Question") && click("btnVerifier") && click("btnSuivant") && reach("bilanExercice");
    }

    TestSupport::LogPushPlatform m_platform;
    QPointer<QWidget> m_host;
    QPointer<QLineEdit> m_field;
    // Turns null by itself when the exercise is deleted, which lets a test wait for an exercise
    // that closes itself and makes the delete in cleanup harmless.
    QPointer<ExerciceTest> m_exercise;
};

void TestExerciceTest::initTestCase()
{
    QVERIFY(m_platform.start(login, password));
    // The exercise reads this property as it is deleted and sends it as the module name.
    qApp->setProperty("moduleEnCours", QStringLiteral("la-chouette"));
}

void TestExerciceTest::init()
{
    m_host = new QWidget;
    m_host->resize(2048, 1100);
    m_field = new QLineEdit(m_host);
    m_host->show();
}

// The exercise goes first, while its window still exists. Either pointer may already be null, and
// deleting null does nothing.
void TestExerciceTest::cleanup()
{
    delete m_exercise.data();
    delete m_host.data();
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    warnings.clear();
}

// Two exercises of two questions, with the pause before the pupil may go on. The first exercise
// mixes a wrong answer, a solution and a right answer; the second asks for the solution both
// times.
void TestExerciceTest::roadThroughTwoExercisesByClicksAndReturn()
{
    ExerciceTest::Plan plan;
    plan.exercices = 2;
    plan.questions = 2;
    plan.pauseAvantContinue = true;
    m_exercise = new ExerciceTest(m_host, plan);

    // The sequence presentation, left with Return; the exercise's with Suivant.
    QVERIFY(reach("presentationSequence"));
    QVERIFY(m_exercise->getVroExerciceTelecommande()->isVisible());
    QVERIFY(m_exercise->getVroExerciceAireDeTravail()->isVisible());
    QCOMPARE(m_exercise->button("btnSuivant")->text(), QStringLiteral("Exercices"));
    pressReturn();
    QVERIFY(reach("presentationExercices"));
    QCOMPARE(m_exercise->button("btnSuivant")->text(), QStringLiteral("Exercice"));
    QVERIFY(click("btnSuivant"));

    // Question 1: a wrong answer, a 3 s pause, then the solution shown for 7 s.
    QVERIFY(reach("Question"));
    QVERIFY(m_exercise->getVroTetes()->isVisible());
    // A single entry: the next verification finds two errors, the one after it none.
    m_exercise->errors = { 2 };
    QElapsedTimer clock;
    // Started before the key press, so the measured time contains the whole pause; the wait of 8 s
    // leaves ample room for its 3.
    clock.start();
    pressReturn();
    QVERIFY(reach("continueQuestion", 8000));
    QVERIFY(clock.elapsed() >= pauseMs);
    clock.restart();
    QVERIFY(click("btnCorriger"));
    QVERIFY(reach("afficheCorrectionQuestion"));
    // Nothing is pressed here: the machine leaves the shown solution by itself, and the 12 s must
    // stay above the 7 it is shown.
    QVERIFY(reach("Question", 12000));
    QVERIFY(clock.elapsed() >= shownMs);
    // Questions count from 1, whereas exercises count from 0: the second exercise is number 1
    // below.
    QCOMPARE(m_exercise->numQuestion(), 2);

    // Question 2: right; Suivant leaves the verification early.
    pressReturn();
    QVERIFY(reach("afficheVerificationQuestion"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("bilanExercice"));
    // The solution given for question 1 no longer matters, because the mark of a correction is
    // cleared when question 2 starts.
    QCOMPARE(m_exercise->summaryCode, 1); // two verifications
    QCOMPARE(m_exercise->summaryPicture, QStringLiteral(":/bilan/bien"));
    QCOMPARE(m_exercise->getVroTetes()->etatTete(0), 1);

    // Exercise 2: Control+Return gives the solution, twice; Return goes on.
    pressReturn();
    QVERIFY(reach("presentationExercices"));
    QCOMPARE(m_exercise->numExercice(), 1);
    pressReturn();
    QVERIFY(reach("Question"));
    pressReturn(Qt::ControlModifier);
    QVERIFY(reach("afficheCorrectionQuestion"));
    // A plain Return leaves the solution before its 7 s are over.
    pressReturn();
    QVERIFY(reach("Question"));
    pressReturn(Qt::ControlModifier);
    QVERIFY(reach("afficheCorrectionQuestion"));
    pressReturn();
    QVERIFY(reach("bilanExercice"));
    // Without a single verification the count alone would give 0, but the last question ended by a
    // correction.
    QCOMPARE(m_exercise->summaryCode, 5);
    QCOMPARE(m_exercise->summaryPicture, QStringLiteral(":/bilan/rien"));
    // One head for each exercise, in order, and the first keeps its result while the second is
    // played.
    QCOMPARE(m_exercise->getVroTetes()->etatsTetes(), (QList<int> { 1, 5 }));

    // The sequence summary; Return opens the quit pop-up, Return again ends the exercise.
    pressReturn();
    QVERIFY(reach("bilanSequence"));
    QVERIFY(!m_exercise->getVroTetes()->isVisible());
    QVERIFY(m_exercise->getVroExerciceMessage()->isVisible());
    const VroLogTable logs = m_exercise->getVroLogs(QString());
    // Three lines from the first exercise, for the wrong answer, the solution and the right
    // answer, and two from the second for its solutions.
    QCOMPARE(logs.size(), 5);
    QCOMPARE(logs.value(0).value("answer"), QStringLiteral("erreurs 2"));
    QCOMPARE(logs.value(1).value("answer"), QStringLiteral("solution"));
    QCOMPARE(logs.value(2).value("answer"), QStringLiteral("erreurs 0"));
    QCOMPARE(logs.value(4).value("evaluation"), QStringLiteral("5"));
    // The signal comes from the exercise's destructor. The spy is an object of its own, so its
    // count can still be read afterwards.
    QSignalSpy exited(m_exercise.data(), &ExerciceTest::exerciseExited);
    pressReturn();
    QVERIFY(m_exercise->popup()->isVisible());
    pressReturn();
    // The exercise is deleted while the event loop runs, so the test has to wait for the pointer
    // to turn null.
    QTRY_VERIFY(m_exercise.isNull());
    QCOMPARE(exited.count(), 1);
}

// A right answer adds one verification to the wrong ones: 4 wrong and 1 right make 5, hence code
// 3. With the solution as the last step the code is 5, whatever came before.
void TestExerciceTest::summaryPictureFollowsTheVerifications_data()
{
    QTest::addColumn<int>("wrong");
    QTest::addColumn<bool>("solution");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("picture");
    QTest::newRow("right at once") << 0 << false << 0 << ":/bilan/tresbien";
    QTest::newRow("right at the second") << 1 << false << 1 << ":/bilan/bien";
    QTest::newRow("right at the third") << 2 << false << 2 << ":/bilan/moyen";
    QTest::newRow("right at the fourth") << 3 << false << 2 << ":/bilan/moyen";
    QTest::newRow("right at the fifth") << 4 << false << 3 << ":/bilan/mal";
    QTest::newRow("solution after a try") << 1 << true << 5 << ":/bilan/rien";
}

void TestExerciceTest::summaryPictureFollowsTheVerifications()
{
    QFETCH(int, wrong);
    QFETCH(bool, solution);
    QFETCH(int, code);
    QFETCH(QString, picture);
    ExerciceTest::Plan plan;
    plan.presentationSequence = false;
    plan.presentationExercice = false;
    m_exercise = new ExerciceTest(m_host, plan);
    QVERIFY(reach("Question"));
    for (int i = 0; i < wrong; ++i) {
        // One error for each round. The list is empty again when the loop ends, so the final
        // verification finds a right answer.
        m_exercise->errors = { 1 };
        QVERIFY(click("btnVerifier"));
        // The next click has to wait for this state, in which the pupil may try again.
        QVERIFY(reach("continueQuestion"));
    }
    QVERIFY(click(solution ? "btnCorriger" : "btnVerifier"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("bilanExercice"));
    QCOMPARE(m_exercise->summaryCode, code);
    QCOMPARE(m_exercise->summaryPicture, picture);
    QCOMPARE(m_exercise->getVroTetes()->etatTete(0), code);
    QGraphicsView *view = m_exercise->getVroExerciceAireDeTravail()->findChild<QGraphicsView *>("gvPrincipale");
    bool shown = false;
    // The exercise stores the picture's path under key 0 of the item it adds, and that is how the
    // picture is recognised here.
    for (QGraphicsItem *item : view->scene()->items())
        shown = shown || item->data(0).toString() == picture;
    QVERIFY(shown);
}

void TestExerciceTest::anonymousExercisePushesNothing()
{
    // Holds only as long as no test before this one signs in, because the manager is shared by the
    // whole program.
    QCOMPARE(VireloNetworkAccessManagerV1::vroShared()->vroGetSSOStatus(), -1);
    ExerciceTest::Plan plan;
    plan.presentationSequence = false;
    plan.presentationExercice = false;
    m_exercise = new ExerciceTest(m_host, plan);
    QVERIFY(playRightAnswer());
    // Taken before the delete, since the exercise can no longer be asked for it afterwards.
    QPointer<VireloExerciceLogsV1> sender = m_exercise->getVroLogSender();
    delete m_exercise.data();
    // Nothing on its way: the sender went with the exercise.
    QVERIFY(sender.isNull());
}

void TestExerciceTest::signedInExercisePushesItsLinesAsItGoes()
{
    QVERIFY(m_platform.signIn());
    ExerciceTest::Plan plan;
    plan.questions = 2;
    plan.presentationSequence = false;
    plan.presentationExercice = false;
    m_exercise = new ExerciceTest(m_host, plan);
    QVERIFY(reach("Question"));
    // One wrong answer, then a right one, then the solution of question 2: three lines, numbered 0
    // to 2.
    m_exercise->errors = { 1 };
    QVERIFY(click("btnVerifier"));
    QVERIFY(reach("continueQuestion"));
    QVERIFY(click("btnVerifier"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("Question"));
    QVERIFY(click("btnCorriger"));
    QVERIFY(click("btnSuivant"));
    QVERIFY(reach("bilanExercice"));
    const VroLogTable logs = m_exercise->getVroLogs(QString());
    QCOMPARE(logs.size(), 3);

    // The sender outlives the exercise until the server has answered, which the wait of 15 s below
    // follows.
    QPointer<VireloExerciceLogsV1> sender = m_exercise->getVroLogSender();
    QSignalSpy exited(m_exercise.data(), &ExerciceTest::exerciseExited);
    m_exercise->button("btnQuitter")->click();
    m_exercise->button("btnQuitterRetourMenuPrincipal")->click();
    QTRY_VERIFY(m_exercise.isNull());
    QCOMPARE(exited.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(sender.isNull(), 15000);

    // The anonymous exercise before sent nothing: this is the first push the server saw.
    const QList<QJsonObject> pushes = m_platform.answeredPushes();
    QCOMPARE(pushes.size(), 1);
    QCOMPARE(pushes.first().value("user").toString(), login);
    const QJsonObject pushed = pushes.first().value("params").toArray().at(0).toObject();
    // 15 fields for each of the 3 lines and 8 for the push as a whole, 53 in all.
    QCOMPARE(pushed.size(), 15 * 3 + 8);
    QCOMPARE(pushed.value("module_name").toString(), QStringLiteral("la-chouette"));
    QCOMPARE(pushed.value("exercice_nb_questions_log").toInt(), 3);
    // Pairs the name a field travels under with its key in the record's line. The evaluation is
    // there twice, because the push sends the same value under two names. The date is missing, as
    // the record's lines are not compared for it.
    const std::pair<const char *, const char *> fields[] = {
        { "exercice_name", "exerciceName" },       { "exercice_level", "level" },
        { "exercice_skill", "skill" },             { "exercice_score", "score" },
        { "exercice_nb_total_questions", "nbTotalQuestions" },
        { "exercice_nb_printed_questions", "nbPrintedQuestions" },
        { "exercice_evaluation", "evaluation" },   { "question_question", "question" },
        { "question_answer", "answer" },           { "question_expected", "expected" },
        { "question_answer_time", "answerDuration" },
        { "question_answer_intermediate", "answerIntermediate" },
        { "question_proposed", "answerProposed" }, { "question_evaluation", "evaluation" },
    };
    for (int i = 0; i < 3; ++i) {
        const QString prefix = QString::number(i) + QLatin1Char('_');
        // A text left out of the line reads as an empty string here, which is also what the push
        // must carry.
        for (const auto &field : fields)
            QCOMPARE(pushed.value(prefix + QLatin1String(field.first)).toString(),
                     logs.value(i).value(QLatin1String(field.second)));
        // The lines share one date.
        QCOMPARE(pushed.value(prefix + "question_date").toString(), pushed.value("0_question_date").toString());
    }
    QCOMPARE(pushed.value("1_question_answer").toString(), QStringLiteral("erreurs 0"));
    QCOMPARE(pushed.value("2_question_expected").toString(), QStringLiteral("la bonne réponse"));
    QCOMPARE(pushed.value("2_exercice_score").toString(), QStringLiteral("-1"));
}

void TestExerciceTest::pushToASilentServerEndsWithinTheTimeOutInTheLog()
{
    QVERIFY(m_platform.signIn());
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    qputenv("VIRELO_NETWORK_PRODUCTSERVER", QStringLiteral("http://127.0.0.1:%1/produits/").arg(silent.serverPort()).toUtf8());
    qputenv("VIRELO_NETWORK_TRANSFERTIMEOUT", "1000");
    ExerciceTest::Plan plan;
    plan.presentationSequence = false;
    plan.presentationExercice = false;
    m_exercise = new ExerciceTest(m_host, plan);
    // Put back right after the exercise is built, although the push comes only as it is deleted.
    // For the silent server to be reached, the exercise must keep the address it was built with.
    qputenv("VIRELO_NETWORK_PRODUCTSERVER", m_platform.productServerUrl().toUtf8());
    QVERIFY(playRightAnswer());
    // Installed after the playing, so the warnings collected start with those of the push.
    previousHandler = qInstallMessageHandler(captureMessage);

    QPointer<VireloExerciceLogsV1> sender = m_exercise->getVroLogSender();
    QElapsedTimer clock;
    clock.start();
    delete m_exercise.data();
    QTRY_VERIFY_WITH_TIMEOUT(sender.isNull(), 10000);
    // Unset before the checks below, because a failed check returns from the function at once.
    qunsetenv("VIRELO_NETWORK_TRANSFERTIMEOUT");
    // A little under the 1000 ms set above, for a timer that fires early.
    QVERIFY(clock.elapsed() >= 900);
    const QStringList failures = warnings.filter(QStringLiteral("Exercise log push failed"));
    QCOMPARE(failures.size(), 1);
    for (const QString &warning : qAsConst(warnings))
        QVERIFY2(!warning.contains(password) && !warning.contains(QLatin1String("zoe")), qPrintable(warning));
}

VIRELO_TEST_MAIN(TestExerciceTest)

#include "tst_exercicetest.moc"
