/*
 * Checks that a transition built with a text fires only for a StringEvent carrying exactly that
 * text. The table-driven test calls the transition's predicate directly through a small subclass,
 * so type, class and text can be varied without an event loop. The other transition tests run a
 * QStateMachine, where the predicate chooses between transitions leaving the same state and
 * delayed events can be cancelled. Those tests wait for the machine to be running before they
 * post, because start() only takes effect once the event loop turns.
 */
#include <QtTest>

#include "testsupport.h"

#include "vireloexercicev1/stringevent.h"
#include "vireloexercicev1/stringtransition.h"

#include <QFinalState>
#include <QState>
#include <QStateMachine>

// Named events and the transitions waiting for them, alone and inside a running machine.
namespace {

// Opens the transition's test to the table below.
class OpenTransition : public StringTransition
{
public:
    using StringTransition::StringTransition;
    // eventTest() is protected in QAbstractTransition, so the call has to be forwarded from inside
    // a subclass.
    bool test(QEvent *event) { return eventTest(event); }
};

// An event of another type carrying the same kind of text.
class OtherTextEvent : public QEvent
{
public:
    // User + 11 is 1011, one past StringEvent's 1010: the text can match while the type does not.
    explicit OtherTextEvent(const QString &text) : QEvent(QEvent::Type(QEvent::User + 11)), value(text) {}
    QString value;
};

// Another class using the string event's type number without being one.
class SameNumberEvent : public QEvent
{
public:
    // Has the number but no text member, so a predicate that trusted the number and cast
    // statically would read a field that is not there.
    SameNumberEvent() : QEvent(QEvent::Type(1010)) {}
};

} // namespace

class TestStringTransition : public QObject
{
    Q_OBJECT
private slots:
    void event();
    // Qt Test pairs this with eventTest() by name and runs that slot once per row.
    void eventTest_data();
    void eventTest();
    void onlyTheMatchingTransitionFires();
    void unknownTextIsDropped();
    void cancelledDelayedEventNeverArrives();
};

void TestStringTransition::event()
{
    const StringEvent named(QStringLiteral("Questionsloop"));
    // SameNumberEvent writes 1010 by hand. If StringEvent changed number, its row would be refused
    // on type alone and no longer exercise the class check.
    QCOMPARE(int(named.type()), 1010);
    QCOMPARE(named.value(), QStringLiteral("Questionsloop"));
}

void TestStringTransition::eventTest_data()
{
    QTest::addColumn<int>("kind"); // 0 string event, 1 other type with the text, 2 same number
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fires");
    QTest::newRow("same text") << 0 << "Questionsloop" << true;
    QTest::newRow("case counts") << 0 << "questionsloop" << false;
    QTest::newRow("longer text") << 0 << "Questionsloop " << false;
    QTest::newRow("empty text") << 0 << "" << false;
    QTest::newRow("other type, same text") << 1 << "Questionsloop" << false;
    // The text column is ignored for kind 2, since SameNumberEvent takes none.
    QTest::newRow("same number, other class") << 2 << "" << false;
}

void TestStringTransition::eventTest()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(bool, fires);
    OpenTransition transition(QStringLiteral("Questionsloop"));
    // No machine takes this event over, so the test owns it.
    QScopedPointer<QEvent> event;
    if (kind == 0)
        event.reset(new StringEvent(text));
    else if (kind == 1)
        event.reset(new OtherTextEvent(text));
    else
        event.reset(new SameNumberEvent);
    QCOMPARE(transition.test(event.data()), fires);
    // Null is refused in each row, whatever event came before it.
    QVERIFY(!transition.test(nullptr));
}

void TestStringTransition::onlyTheMatchingTransitionFires()
{
    QStateMachine machine;
    auto *source = new QState(&machine);
    auto *loop = new QState(&machine);
    auto *done = new QState(&machine);
    auto *toLoop = new StringTransition(QStringLiteral("Questionsloop"));
    toLoop->setTargetState(loop);
    source->addTransition(toLoop);
    auto *toDone = new StringTransition(QStringLiteral("Questionsdone"));
    toDone->setTargetState(done);
    source->addTransition(toDone);
    machine.setInitialState(source);
    machine.start();
    // postEvent() refuses events, with a warning, while the machine is not running.
    QTRY_VERIFY(machine.configuration().contains(source));

    // The wrong-case text goes first: if case were ignored, the machine would enter loop, which
    // has no way out, and done would never be reached.
    machine.postEvent(new StringEvent(QStringLiteral("questionsloop")));
    machine.postEvent(new StringEvent(QStringLiteral("Questionsdone")));
    QTRY_VERIFY(machine.configuration().contains(done));
    QVERIFY(!machine.configuration().contains(loop));
}

void TestStringTransition::unknownTextIsDropped()
{
    QStateMachine machine;
    auto *source = new QState(&machine);
    auto *target = new QState(&machine);
    auto *transition = new StringTransition(QStringLiteral("exercicesdone"));
    transition->setTargetState(target);
    source->addTransition(transition);
    machine.setInitialState(source);
    machine.start();
    QTRY_VERIFY(machine.isRunning());

    // Handled in posting order: the unknown text is consumed without effect before the known one.
    QSignalSpy left(source, &QState::exited);
    machine.postEvent(new StringEvent(QStringLiteral("personne")));
    machine.postEvent(new StringEvent(QStringLiteral("exercicesdone")));
    QTRY_VERIFY(machine.configuration().contains(target));
    QCOMPARE(left.count(), 1);
}

void TestStringTransition::cancelledDelayedEventNeverArrives()
{
    QStateMachine machine;
    auto *source = new QState(&machine);
    auto *early = new QState(&machine);
    auto *late = new QState(&machine);
    auto *toEarly = new StringTransition(QStringLiteral("finAfficheCorrection"));
    toEarly->setTargetState(early);
    source->addTransition(toEarly);
    auto *toLate = new StringTransition(QStringLiteral("finAfficheVerification"));
    toLate->setTargetState(late);
    source->addTransition(toLate);
    machine.setInitialState(source);
    machine.start();
    QTRY_VERIFY(machine.configuration().contains(source));

    // Nothing turns the event loop before the cancel below, so this event cannot slip through even
    // on a slow machine.
    const int cancelled = machine.postDelayedEvent(new StringEvent(QStringLiteral("finAfficheCorrection")), 50);
    // Due 200 ms after the cancelled one, so reaching late also means the time for early has
    // passed.
    machine.postDelayedEvent(new StringEvent(QStringLiteral("finAfficheVerification")), 250);
    QVERIFY(machine.cancelDelayedEvent(cancelled));
    // Had the cancelled event come, the machine would have left for "early" first.
    QTRY_VERIFY(machine.configuration().contains(late));
    QVERIFY(!machine.configuration().contains(early));

    // Cancelling an event that was already delivered changes nothing.
    auto *after = new QState(&machine);
    // Transitions are looked up when an event is handled, so one added to the already active state
    // counts for the next event.
    auto *toAfter = new StringTransition(QStringLiteral("Questionsloop"));
    toAfter->setTargetState(after);
    late->addTransition(toAfter);
    const int delivered = machine.postDelayedEvent(new StringEvent(QStringLiteral("Questionsloop")), 1);
    QTRY_VERIFY(machine.configuration().contains(after));
    // The identifier is forgotten once its event is delivered, hence false here where the pending
    // event gave true.
    QVERIFY(!machine.cancelDelayedEvent(delivered));
    QVERIFY(machine.configuration().contains(after));
}

VIRELO_TEST_MAIN(TestStringTransition)

#include "tst_stringtransition.moc"
