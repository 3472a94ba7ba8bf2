/*
 * Checks a state machine transition that fires on a named event, comparing the name exactly and
 * refusing other event classes even when they share its type number or its name. Most cases run a
 * small four-state machine: the event under test is posted, then a sentinel event, and the state
 * the sentinel leads to tells whether the first event fired. Events that a machine would build
 * itself, for signals and watched objects, are put straight to the transition's test function
 * through a subclass that exposes it.
 */
#include <QSignalTransition>
#include <QState>
#include <QStateMachine>
#include <QtTest>

#include "dunmarshstringevent.h"
#include "dunmarshstringtransition.h"
#include "testsupport.h"

namespace {

// The exercises' named event: same design, type 1010.
class ExerciseStringEvent : public QEvent
{
public:
    // QEvent::User is 1000, so this gives type 1010, one below that of the event under test.
    explicit ExerciseStringEvent(const QString &name)
        : QEvent(static_cast<QEvent::Type>(QEvent::User + 10)), value(name) {}
    const QString value;
};

// Something else that happens to use type 1011.
class ForeignEvent : public QEvent
{
public:
    // This has the type number of DunmarshStringEvent but no name, so a transition that trusted
    // the number alone and cast the event would read a member that is not there.
    ForeignEvent() : QEvent(static_cast<QEvent::Type>(QEvent::User + 11)) {}
};

// Makes eventTest() callable from the tests, so an event can be tried without a running machine.
class Probe : public DunmarshStringTransition
{
public:
    using DunmarshStringTransition::DunmarshStringTransition;
    using DunmarshStringTransition::eventTest;
};

const QString kLaunch = QStringLiteral("launchExercise");
const QString kSentinel = QStringLiteral("sentinel");

// home --launchExercise--> exercise; both go to their own "seen" state on the sentinel
// name, posted after the event under test so that the test knows it has been processed.
struct Machine {
    // Declared first because the states below take its address as their parent; as its children
    // they are deleted with it.
    QStateMachine machine;
    QState *home = new QState(&machine);
    QState *exercise = new QState(&machine);
    QState *homeSeen = new QState(&machine);
    QState *exerciseSeen = new QState(&machine);

    explicit Machine(const QString &launchName, bool startInExercise)
    {
        auto *launch = new DunmarshStringTransition(launchName);
        launch->setTargetState(exercise);
        // The state takes ownership of the transition, so nothing here deletes it.
        home->addTransition(launch);
        auto *a = new DunmarshStringTransition(kSentinel);
        a->setTargetState(homeSeen);
        home->addTransition(a);
        auto *b = new DunmarshStringTransition(kSentinel);
        b->setTargetState(exerciseSeen);
        exercise->addTransition(b);
        // Starting in exercise gives a machine whose current state has no transition for the
        // launch name.
        machine.setInitialState(startInExercise ? exercise : home);
    }
};

} // namespace

class TestDunmarshStringTransition : public QObject
{
    Q_OBJECT

private slots:
    void eventCarriesItsNameAndType()
    {
        DunmarshStringEvent e(kLaunch);
        QCOMPARE(int(e.type()), 1011);
        QCOMPARE(e.value(), kLaunch);
        Probe t(kLaunch);
        QVERIFY(t.parent() == nullptr);
        QVERIFY(t.targetState() == nullptr);
    }

    void firesOnlyOnItsOwnEvent_data()
    {
        QTest::addColumn<QString>("listensTo");
        QTest::addColumn<int>("kind"); // 0 our event, 1 the exercises' event, 2 foreign type 1011, 3 plain event
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fires");
        QTest::newRow("its name") << kLaunch << 0 << kLaunch << true;
        QTest::newRow("capital first letter") << kLaunch << 0 << "LaunchExercise" << false;
        QTest::newRow("trailing blank") << kLaunch << 0 << "launchExercise " << false;
        QTest::newRow("exercises' event of the same name") << kLaunch << 1 << kLaunch << false;
        QTest::newRow("another class of type 1011") << kLaunch << 2 << QString() << false;
        QTest::newRow("plain user event") << kLaunch << 3 << QString() << false;
        // An empty name is an ordinary value that equals only another empty name. The next two
        // rows show that it is no wildcard on either side.
        QTest::newRow("empty name on empty") << QString() << 0 << QString() << true;
        QTest::newRow("empty transition, named event") << QString() << 0 << kLaunch << false;
        QTest::newRow("named transition, empty event") << kLaunch << 0 << QString() << false;
    }

    void firesOnlyOnItsOwnEvent()
    {
        QFETCH(QString, listensTo);
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(bool, fires);
        Machine m(listensTo, false);
        m.machine.start();
        QTRY_VERIFY(m.machine.configuration().contains(m.home));
        // Allocated on the heap because postEvent() takes ownership of the event.
        QEvent *event = nullptr;
        switch (kind) {
        case 0: event = new DunmarshStringEvent(name); break;
        case 1: event = new ExerciseStringEvent(name); break;
        case 2: event = new ForeignEvent; break;
        default: event = new QEvent(QEvent::User); break;
        }
        m.machine.postEvent(event);
        // Posted events wait for the event loop.
        QVERIFY(m.machine.configuration().contains(m.home));
        m.machine.postEvent(new DunmarshStringEvent(kSentinel));
        // Events of the same priority are handled in the order they were posted, so reaching
        // either "seen" state proves that the event under test is done with. For the trailing
        // blank, the machine is still in home when the sentinel comes and ends in homeSeen, so
        // fires is false.
        QTRY_VERIFY(m.machine.configuration().contains(m.homeSeen) || m.machine.configuration().contains(m.exerciseSeen));
        QCOMPARE(m.machine.configuration().contains(m.exerciseSeen), fires);
    }

    // The exercise state ignores the launch name. Had the event moved the machine elsewhere, the
    // sentinel could not lead to exerciseSeen.
    void launchOutsideHomeIsConsumedWithoutChange()
    {
        Machine m(kLaunch, true);
        m.machine.start();
        QTRY_VERIFY(m.machine.configuration().contains(m.exercise));
        m.machine.postEvent(new DunmarshStringEvent(kLaunch));
        m.machine.postEvent(new DunmarshStringEvent(kSentinel));
        QTRY_VERIFY(m.machine.configuration().contains(m.exerciseSeen));
    }

    void signalEventsNeverFireIt()
    {
        // The empty name is the likeliest to match by mistake. The braces also keep the line from
        // being parsed as a function declaration.
        Probe t { QString() };
        QStateMachine::SignalEvent signal(this, 0, {});
        QVERIFY(!t.eventTest(&signal));
        // The event inside would match by itself, but the wrapper's own type is what counts. The
        // wrapper deletes the inner event.
        QStateMachine::WrappedEvent wrapped(this, new DunmarshStringEvent(QString()));
        QVERIFY(!t.eventTest(&wrapped));
        QVERIFY(!t.eventTest(nullptr));
        // Shows that the refusals above do not come from a probe that accepts nothing.
        DunmarshStringEvent own { QString() };
        QVERIFY(t.eventTest(&own));
    }
};

VIRELO_TEST_MAIN(TestDunmarshStringTransition)
#include "tst_dunmarshstringtransition.moc"
