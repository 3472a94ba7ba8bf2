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
    void userEventsPostponeBackgroundWorkDoesNot_data();
    void userEventsPostponeBackgroundWorkDoesNot();
    void onlyMouseMovesCountAsActivity();
    void runningProperty();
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
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&widget, &event);
    QSignalSpy inactive(&filter, &ActivityFilter::userInactive);
    QVERIFY(inactive.wait(2000));
    // It repeats after each further interval without events.
    QVERIFY(inactive.wait(2000));
    QCOMPARE(filter.property("interval").toInt(), 200);
}

void TestActivityFilter::userEventsPostponeBackgroundWorkDoesNot_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("postpones");
    QTest::newRow("key press") << int(QEvent::KeyPress) << true;
    QTest::newRow("paint") << int(QEvent::Paint) << true;
    QTest::newRow("show") << int(QEvent::Show) << true;
    QTest::newRow("timer") << int(QEvent::Timer) << false;
    QTest::newRow("queued call") << int(QEvent::MetaCall) << false;
    QTest::newRow("socket") << int(QEvent::SockAct) << false;
}

void TestActivityFilter::userEventsPostponeBackgroundWorkDoesNot()
{
    QFETCH(int, type);
    QFETCH(bool, postpones);
    ActivityFilter filter;
    filter.setInterval(5000);
    QObject target;
    QEvent first(QEvent::User);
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
    QEvent event(QEvent::User);
    filter.eventFilter(&target, &event);
    // Stopped, events no longer restart it.
    QVERIFY(!filter.isRunning());
    filter.setRunning(true);
    QVERIFY(!filter.isRunning());
    filter.eventFilter(&target, &event);
    QVERIFY(filter.isRunning());
    QVERIFY(inactive.wait(2000));
}

VIRELO_TEST_MAIN(TestActivityFilter)

#include "tst_activityfilter.moc"
