/*
 * Checks the level meter by grabbing it into an image and reading single pixels. The meter is 40
 * pixels wide throughout, so a level from 0 to 1 lights that share of the columns from the left
 * and leaves the others black. The tests also cover what switching the meter off does to its
 * level, how often it repaints, and levels outside the range.
 */
#include <QtTest>

#include "testsupport.h"
#include "virelomultimediav1/vireloaudiolevelwidgetv1.h"

class TestVireloAudioLevelWidgetV1 : public QObject
{
    Q_OBJECT
private slots:
    void halfLevel();
    void inactiveShowsBlack();
    void deactivatingKeepsTheLevel();
    void sameLevelRepaintsOnce();
    void outOfRangeLevels();
};

// Counts the paint events and leaves the drawing to the real meter.
class CountingMeter : public VireloAudioLevelWidgetV1
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        VireloAudioLevelWidgetV1::paintEvent(event);
    }
};

// Near black is enough, so small colour differences in the grabbed image do not matter.
static bool isBlack(const QColor &c) { return c.red() < 10 && c.green() < 10 && c.blue() < 10; }

void TestVireloAudioLevelWidgetV1::halfLevel()
{
    VireloAudioLevelWidgetV1 meter;
    meter.resize(40, 20);
    // 0.5 of 40 columns is 20: columns 0 to 19 are lit, 20 to 39 black. The colour starts green
    // and gains red towards the right.
    meter.slotVireloAudioLevelWidgetSetLevel(0.5);
    const QImage image = meter.grab().toImage();
    const QColor first = image.pixelColor(0, 10);
    QVERIFY(first.green() > 200 && first.red() < 60);
    const QColor last = image.pixelColor(19, 10);
    QVERIFY(!isBlack(last) && last.green() > 200 && last.red() > first.red());
    for (int x = 20; x < 40; ++x)
        QVERIFY(isBlack(image.pixelColor(x, 10)));
}

void TestVireloAudioLevelWidgetV1::inactiveShowsBlack()
{
    VireloAudioLevelWidgetV1 meter;
    meter.resize(40, 20);
    meter.slotVireloAudioLevelWidgetSetActivate(false);
    // A level that arrives while the meter is inactive is dropped, so level() stays at 0.
    meter.slotVireloAudioLevelWidgetSetLevel(0.9);
    QCOMPARE(meter.level(), 0.0);
    QVERIFY(isBlack(meter.grab().toImage().pixelColor(0, 5)));
}

void TestVireloAudioLevelWidgetV1::deactivatingKeepsTheLevel()
{
    VireloAudioLevelWidgetV1 meter;
    meter.resize(40, 20);
    meter.slotVireloAudioLevelWidgetSetLevel(0.7);
    // The order is the reverse of the test above: a level set before switching off stays. 0.7 of
    // 40 is 28, so column 27 is the last one lit.
    meter.slotVireloAudioLevelWidgetSetActivate(false);
    QCOMPARE(meter.level(), 0.7);
    const QImage image = meter.grab().toImage();
    QVERIFY(!isBlack(image.pixelColor(27, 5)));
    QVERIFY(isBlack(image.pixelColor(28, 5)));
}

void TestVireloAudioLevelWidgetV1::sameLevelRepaintsOnce()
{
    CountingMeter meter;
    meter.resize(40, 20);
    meter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&meter));
    // Handles the paints caused by showing the window before the counter is reset, or they would
    // be counted below.
    QCoreApplication::processEvents();
    meter.paints = 0;
    meter.slotVireloAudioLevelWidgetSetLevel(0.3);
    QTRY_COMPARE(meter.paints, 1);
    meter.slotVireloAudioLevelWidgetSetLevel(0.3);
    TestSupport::runPendingEvents(); // a repaint would be a posted update request
    QCOMPARE(meter.paints, 1);
}

void TestVireloAudioLevelWidgetV1::outOfRangeLevels()
{
    VireloAudioLevelWidgetV1 meter;
    meter.resize(40, 20);
    // Levels above 1 fill the meter up to its last column, 39, and levels below 0 leave it black.
    meter.slotVireloAudioLevelWidgetSetLevel(2.0);
    QVERIFY(!isBlack(meter.grab().toImage().pixelColor(39, 5)));
    meter.slotVireloAudioLevelWidgetSetLevel(-1.0);
    QVERIFY(isBlack(meter.grab().toImage().pixelColor(0, 5)));
    // Converting a value this large, or NaN, straight to int is undefined in C++, so the level has
    // to be bounded first. NaN must draw as an empty meter.
    meter.slotVireloAudioLevelWidgetSetLevel(1e300);
    QVERIFY(!isBlack(meter.grab().toImage().pixelColor(39, 5)));
    meter.slotVireloAudioLevelWidgetSetLevel(qQNaN());
    QVERIFY(isBlack(meter.grab().toImage().pixelColor(0, 5)));
}

VIRELO_TEST_MAIN(TestVireloAudioLevelWidgetV1)

#include "tst_vireloaudiolevelwidgetv1.moc"
