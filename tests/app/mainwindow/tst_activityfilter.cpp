#include "testsupport.h"

#include "activityfilter.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

// The inactivity filter of the main window's idle hint.
class TestActivityFilter : public QObject
{
    Q_OBJECT
private slots:
    void inactiveAfterTheIntervalAndAgain();
    void onlyUserInputPostpones_data();
    void onlyUserInputPostpones();
    void onlyMouseMovesCountAsActivity();
    void runningProperty();
    void holdDelaysOnlyTheNextTick();
};

void TestActivityFilter::inactiveAfterTheIntervalAndAgain()
{
    ActivityFilter filter;
    QCOMPARE(filter.interval(), 3000);
    QVERIFY(filter.isRunning());
    filter.setInterval(200);
    // Writing the interval only stores it: the timer takes it when it is restarted.
    QWidget widget;
    qApp->installEventFilter(&filter);
    QKeyEvent event(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
    QSignalSpy inactive(&filter, &ActivityFilter::userInactive);
    QVERIFY(inactive.wait(2000));
    // It repeats after each further interval without events.
    QVERIFY(inactive.wait(2000));
    QCOMPARE(filter.property("interval").toInt(), 200);
}

void TestActivityFilter::onlyUserInputPostpones_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("postpones");
    QTest::newRow("key press") << int(QEvent::KeyPress) << true;
    QTest::newRow("mouse press") << int(QEvent::MouseButtonPress) << true;
    QTest::newRow("wheel") << int(QEvent::Wheel) << true;
    // The program's own work, however much of it, leaves the idle period running.
    QTest::newRow("paint") << int(QEvent::Paint) << false;
    QTest::newRow("update request") << int(QEvent::UpdateRequest) << false;
    QTest::newRow("show") << int(QEvent::Show) << false;
    QTest::newRow("layout") << int(QEvent::LayoutRequest) << false;
    QTest::newRow("timer") << int(QEvent::Timer) << false;
    QTest::newRow("queued call") << int(QEvent::MetaCall) << false;
    QTest::newRow("socket") << int(QEvent::SockAct) << false;
}

void TestActivityFilter::onlyUserInputPostpones()
{
    QFETCH(int, type);
    QFETCH(bool, postpones);
    ActivityFilter filter;
    filter.setInterval(5000);
    QObject target;
    QKeyEvent first(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    filter.eventFilter(&target, &first); // restarts with the new interval
    QTimer *timer = filter.findChild<QTimer *>();
    QVERIFY(timer);
    // Some of the idle period has gone by...
    QTRY_VERIFY(timer->remainingTime() < 4800);
    const int before = timer->remainingTime();
    QEvent event(static_cast<QEvent::Type>(type));
    QVERIFY(!filter.eventFilter(&target, &event));
    // ...and an event of the kind starts it again, or leaves it running.
    QCOMPARE(timer->remainingTime() > before, postpones);
}

void TestActivityFilter::onlyMouseMovesCountAsActivity()
{
    ActivityFilter filter;
    QSignalSpy active(&filter, &ActivityFilter::userActive);
    QObject target;
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QVERIFY(!filter.eventFilter(&target, &press));
    QVERIFY(!filter.eventFilter(&target, &key));
    QCOMPARE(active.count(), 0);
    QVERIFY(!filter.eventFilter(&target, &move));
    QCOMPARE(active.count(), 1);
}

void TestActivityFilter::runningProperty()
{
    ActivityFilter filter;
    filter.setInterval(100);
    QSignalSpy inactive(&filter, &ActivityFilter::userInactive);
    filter.setProperty("running", false);
    QVERIFY(!filter.isRunning());
    QObject target;
    QKeyEvent event(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    filter.eventFilter(&target, &event);
    // Stopped, events no longer restart it.
    QVERIFY(!filter.isRunning());
    filter.setRunning(true);
    QVERIFY(!filter.isRunning());
    filter.eventFilter(&target, &event);
    QVERIFY(filter.isRunning());
    QVERIFY(inactive.wait(2000));
}

void TestActivityFilter::holdDelaysOnlyTheNextTick()
{
    ActivityFilter filter;
    filter.setInterval(100);
    QObject target;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    filter.eventFilter(&target, &key);
    QTimer *timer = filter.findChild<QTimer *>();
    // A hold shorter than what is left changes nothing.
    filter.holdFor(10);
    QCOMPARE(timer->interval(), 100);
    filter.holdFor(60000);
    QVERIFY(timer->remainingTime() > 1000);
    // User input ends the hold: the interval again from then on.
    filter.eventFilter(&target, &key);
    QVERIFY(timer->remainingTime() <= 100);
    QSignalSpy inactive(&filter, &ActivityFilter::userInactive);
    QVERIFY(inactive.wait(2000));
    // The held tick comes, then the ticks go on at the interval.
    filter.holdFor(300);
    QCOMPARE(timer->interval(), 300);
    QVERIFY(inactive.wait(2000));
    QCOMPARE(timer->interval(), 100);
    QVERIFY(timer->isActive());
    QVERIFY(inactive.wait(2000));
    // Stopped, a hold does not start it.
    filter.setRunning(false);
    filter.holdFor(300);
    QVERIFY(!filter.isRunning());
}

VIRELO_TEST_MAIN(TestActivityFilter)

#include "tst_activityfilter.moc"
