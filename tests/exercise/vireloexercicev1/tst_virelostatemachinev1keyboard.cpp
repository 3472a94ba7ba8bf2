/*
 * Sends key releases to a text field beside the exercise and checks which button they press, or
 * that they go no further. The field belongs to the host and not to the exercise, so a release
 * that acts on the exercise must have been caught on its way through the application. Field counts
 * the releases that get through: 0 means they were swallowed. Each test makes its own exercise and
 * waits for a state with reach() before it sends a key. The remaining tests follow the deletion of
 * the exercise and the life of the help box.
 */
#include <QtTest>

#include "exercicetest.h"
#include "exercisetestsupport.h"
#include "testsupport.h"

#include "vireloexercicev1/vireloexercicewidgetairedetravailv1.h"
#include "vireloexercicev1/vireloexercicewidgetmessagev1.h"
#include "vireloexercicev1/vireloexercicewidgettelecommandev1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

// What the exercise machine does for the user beside its states: Return and Enter releases
// anywhere in the application press the remote-control button the state calls for and every
// other release is swallowed; the quit pop-up ends the exercise; Aide opens the help box.
namespace {

// A text field that counts the key releases reaching it.
class Field : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
    int releases = 0;

protected:
    void keyReleaseEvent(QKeyEvent *event) override
    {
        // Counted before QLineEdit handles the event, so the number covers releases that the line
        // edit itself makes no use of.
        ++releases;
        QLineEdit::keyReleaseEvent(event);
    }
};

} // namespace

class TestVireloStateMachineV1Keyboard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void returnPressesTheButtonOfTheState_data();
    void returnPressesTheButtonOfTheState();
    void returnOnTheSequenceSummaryLeavesTheExercise();
    void otherReleasesAreSwallowedAndPressesPass();
    void disabledButtonIsNotPressed();
    void adjournedFilterLetsEverythingThrough();
    void fermerDeletesTheExerciseAndItsWidgets();
    void helpBoxIsModalAndNewEachTime();

private:
    // Sends a release without a press, so that nothing but the handling of releases can change the
    // state. sendEvent() returns once the event has been handled. autoRepeat marks the releases
    // the platform makes while a key is held down.
    void release(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
        QCoreApplication::sendEvent(m_field, &event);
    }
    bool reach(const char *state, int timeoutMs = 5000) { return TestSupport::reach(m_exercise, state, timeoutMs); }

    QPointer<QWidget> m_host;
    // A child of m_host, deleted together with it; cleanup() therefore does not delete it.
    QPointer<Field> m_field;
    QPointer<ExerciceTest> m_exercise;
};

void TestVireloStateMachineV1Keyboard::init()
{
    m_host = new QWidget;
    m_host->resize(2048, 1100);
    m_field = new Field(m_host);
    m_host->show();
}

// Help boxes are top-level widgets, so one left open by a test is looked for among these and
// deleted here; otherwise it would stay application modal during the next test. topLevelWidgets()
// returns a list by value, so deleting while going through it does not disturb the loop.
void TestVireloStateMachineV1Keyboard::cleanup()
{
    delete m_exercise.data();
    delete m_host.data();
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<VireloMessageBoxV1 *>(widget))
            delete widget;
}

// clicks is the road from the sequence presentation to the state named in from; the key is then
// released there and must lead to the state named in to. The entry "wrong" is no button: it makes
// the next check find one mistake.
void TestVireloStateMachineV1Keyboard::returnPressesTheButtonOfTheState_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("to");
    // Qt Test wants the type streamed into a row to match its column, so the modifiers and keys
    // are given as int and not as Qt enums.
    const int none = Qt::NoModifier;
    QTest::newRow("sequence presentation: Suivant") << QStringList() << "presentationSequence" << int(Qt::Key_Return)
                                                   << none << "presentationExercices";
    QTest::newRow("exercise presentation: Suivant") << QStringList { "btnSuivant" } << "presentationExercices"
                                                   << int(Qt::Key_Return) << none << "Question";
    QTest::newRow("question: Vérification") << QStringList { "btnSuivant", "btnSuivant" } << "Question"
                                           << int(Qt::Key_Return) << none << "afficheVerificationQuestion";
    QTest::newRow("question, keypad Enter: Vérification")
        << QStringList { "btnSuivant", "btnSuivant" } << "Question" << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
        << "afficheVerificationQuestion";
    QTest::newRow("question, Control: Solution") << QStringList { "btnSuivant", "btnSuivant" } << "Question"
                                                << int(Qt::Key_Return) << int(Qt::ControlModifier)
                                                << "afficheCorrectionQuestion";
    // The errors list holds a single entry, used up by btnVerifier on the way to continueQuestion.
    // The check started by the Return key is therefore right and leads to
    // afficheVerificationQuestion.
    QTest::newRow("after a wrong answer: Vérification")
        << QStringList { "btnSuivant", "btnSuivant", "wrong", "btnVerifier" } << "continueQuestion"
        << int(Qt::Key_Return) << none << "afficheVerificationQuestion";
    QTest::newRow("after a wrong answer, Control: Solution")
        << QStringList { "btnSuivant", "btnSuivant", "wrong", "btnVerifier" } << "continueQuestion"
        << int(Qt::Key_Return) << int(Qt::ControlModifier) << "afficheCorrectionQuestion";
    QTest::newRow("verification shown: Suivant") << QStringList { "btnSuivant", "btnSuivant", "btnVerifier" }
                                                << "afficheVerificationQuestion" << int(Qt::Key_Return) << none
                                                << "bilanExercice";
    QTest::newRow("exercise summary: Suivant")
        << QStringList { "btnSuivant", "btnSuivant", "btnVerifier", "btnSuivant" } << "bilanExercice"
        << int(Qt::Key_Return) << none << "bilanSequence";
}

void TestVireloStateMachineV1Keyboard::returnPressesTheButtonOfTheState()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, to);
    m_exercise = new ExerciceTest(m_host, ExerciceTest::Plan());
    QVERIFY(reach("presentationSequence"));
    for (const QString &name : clicks) {
        if (name == QLatin1String("wrong")) {
            m_exercise->errors = { 1 };
            continue;
        }
        QAbstractButton *button = m_exercise->button(name.toLatin1().constData());
        QVERIFY2(button && button->isEnabled(), qPrintable(name));
        button->click();
        // Lets the machine finish what the click has queued, so that the next button in the list
        // is tested as the new state leaves it.
        QCoreApplication::processEvents();
    }
    QVERIFY(reach(from.toLatin1().constData()));
    release(key, Qt::KeyboardModifiers(modifiers));
    QVERIFY(reach(to.toLatin1().constData()));
    // The Return that presses a button is swallowed as well and does not reach the field.
    QCOMPARE(m_field->releases, 0);
}

// On the summary the first Return opens the quit pop-up, and the second presses the button that
// closes the exercise. The spy is made before both; it keeps its own record of the signals, so the
// count can still be read after the exercise is gone.
void TestVireloStateMachineV1Keyboard::returnOnTheSequenceSummaryLeavesTheExercise()
{
    ExerciceTest::Plan plan;
    plan.presentationSequence = false;
    plan.presentationExercice = false;
    plan.bilanExercice = false;
    m_exercise = new ExerciceTest(m_host, plan);
    QVERIFY(reach("Question"));
    release(Qt::Key_Return);
    QVERIFY(reach("afficheVerificationQuestion"));
    release(Qt::Key_Return);
    QVERIFY(reach("bilanSequence"));
    QSignalSpy exited(m_exercise.data(), &ExerciceTest::exerciseExited);
    release(Qt::Key_Return);
    QVERIFY(m_exercise->popup()->isVisible()); // Sortie
    release(Qt::Key_Return);                   // Fermer
    // The exercise is deleted later from the event loop, so this waits and runs events instead of
    // testing once.
    QTRY_VERIFY(m_exercise.isNull());
    QCOMPARE(exited.count(), 1);
}

void TestVireloStateMachineV1Keyboard::otherReleasesAreSwallowedAndPressesPass()
{
    m_exercise = new ExerciceTest(m_host, ExerciceTest::Plan());
    QVERIFY(reach("presentationSequence"));
    m_field->setFocus();
    // keyClick() sends a press and a release: the press writes the letter, and the release must
    // not arrive.
    QTest::keyClick(m_field, Qt::Key_A);
    QTest::keyClick(m_field, Qt::Key_B);
    QCOMPARE(m_field->text(), QStringLiteral("ab")); // presses still type
    QCOMPARE(m_field->releases, 0);

    // Holding Return gives repeated releases: only the final one presses the button.
    release(Qt::Key_Return, Qt::NoModifier, true);
    release(Qt::Key_Return, Qt::NoModifier, true);
    QCoreApplication::processEvents();
    QVERIFY(m_exercise->inState(QStringLiteral("presentationSequence")));
    release(Qt::Key_Return);
    QVERIFY(reach("presentationExercices"));
    // Had the repeated releases been kept for later, they would now press Suivant again and lead
    // on to Question.
    QCoreApplication::processEvents();
    QVERIFY(!m_exercise->inState(QStringLiteral("Question")));
    QCOMPARE(m_field->releases, 0);
}

void TestVireloStateMachineV1Keyboard::disabledButtonIsNotPressed()
{
    m_exercise = new ExerciceTest(m_host, ExerciceTest::Plan());
    QVERIFY(reach("presentationSequence"));
    m_exercise->button("btnQuitter")->click();
    QVERIFY(m_exercise->popup()->isVisible());
    // The remote control is off while the pop-up is open: Suivant cannot be pressed.
    release(Qt::Key_Return);
    QCoreApplication::processEvents();
    QVERIFY(m_exercise->inState(QStringLiteral("presentationSequence")));
    QCOMPARE(m_field->releases, 0);
    // Cancelling switches the remote control on again, so the same key that did nothing while the
    // pop-up was open now presses Suivant.
    m_exercise->button("btnQuitterAnnuler")->click();
    release(Qt::Key_Return);
    QVERIFY(reach("presentationExercices"));
}

// While adjourned, the releases reach the field, which counts both, and Return no longer presses a
// button. The call without an argument ends this: the next Return moves the exercise on, and the
// count stays at 2.
void TestVireloStateMachineV1Keyboard::adjournedFilterLetsEverythingThrough()
{
    m_exercise = new ExerciceTest(m_host, ExerciceTest::Plan());
    QVERIFY(reach("presentationSequence"));
    m_exercise->slotVroStateMachineSetAdjourned(true);
    release(Qt::Key_Return);
    release(Qt::Key_A);
    QCOMPARE(m_field->releases, 2);
    QCoreApplication::processEvents();
    QVERIFY(m_exercise->inState(QStringLiteral("presentationSequence")));
    m_exercise->slotVroStateMachineSetAdjourned();
    release(Qt::Key_Return);
    QVERIFY(reach("presentationExercices"));
    QCOMPARE(m_field->releases, 2);
}

// The remote control, the work area, the message widget and the pop-up are watched through
// QPointers, which turn null when the widgets are deleted. They must go with the exercise, while
// the host, which belongs to the test, must stay.
void TestVireloStateMachineV1Keyboard::fermerDeletesTheExerciseAndItsWidgets()
{
    m_exercise = new ExerciceTest(m_host, ExerciceTest::Plan());
    QVERIFY(reach("presentationSequence"));
    QPointer<QWidget> remote = m_exercise->getVroExerciceTelecommande();
    QPointer<QWidget> area = m_exercise->getVroExerciceAireDeTravail();
    QPointer<QWidget> message = m_exercise->getVroExerciceMessage();
    QPointer<QFrame> popup = m_exercise->popup();
    QSignalSpy exited(m_exercise.data(), &ExerciceTest::exerciseExited);
    m_exercise->button("btnQuitter")->click();
    m_exercise->button("btnQuitterRetourMenuPrincipal")->click();
    // Deleting inside the click would destroy the button while its own signal is still being
    // handled.
    QVERIFY(m_exercise); // deleted from the event loop, not inside the click
    QTRY_VERIFY(m_exercise.isNull());
    QCOMPARE(exited.count(), 1);
    QVERIFY(remote.isNull() && area.isNull() && message.isNull() && popup.isNull());
    QVERIFY(m_host);
    // Without an exercise the keyboard is the application's again.
    release(Qt::Key_Return);
    QCOMPARE(m_field->releases, 1);
}

void TestVireloStateMachineV1Keyboard::helpBoxIsModalAndNewEachTime()
{
    ExerciceTest::Plan plan;
    plan.presentationSequence = false;
    plan.presentationExercice = false;
    m_exercise = new ExerciceTest(m_host, plan);
    QVERIFY(reach("Question"));
    // Looks through the top-level widgets because the box is a window of its own; the exercise
    // gives the test no pointer to it.
    const auto boxes = []() {
        QList<VireloMessageBoxV1 *> found;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<VireloMessageBoxV1 *>(widget))
                found << box;
        return found;
    };
    m_exercise->button("btnAide")->click();
    QList<VireloMessageBoxV1 *> open = boxes();
    QCOMPARE(open.size(), 1);
    QPointer<VireloMessageBoxV1> first = open.first();
    QVERIFY(first->isVisible());
    QCOMPARE(first->windowModality(), Qt::ApplicationModal);
    QVERIFY(first->getWink());
    QStringList texts;
    for (QLabel *label : first->findChildren<QLabel *>())
        texts << label->text();
    QVERIFY2(texts.contains(QStringLiteral("Un petit coup de pouce ?")), qPrintable(texts.join('|')));
    QVERIFY(texts.contains(QStringLiteral("Clique sur Vérification quand tu as fini.")));

    first->close();
    // Closing the box deletes it, though not necessarily at once. Waiting for that matters: the
    // count of 1 below can then only mean a second box, not the first one shown again.
    QTRY_VERIFY(first.isNull());
    m_exercise->button("btnAide")->click();
    open = boxes();
    QCOMPARE(open.size(), 1);
    QVERIFY(open.first()->isVisible());
}

VIRELO_TEST_MAIN(TestVireloStateMachineV1Keyboard)

#include "tst_virelostatemachinev1keyboard.moc"
