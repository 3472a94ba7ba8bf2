/*
 * These tests check how the page fits itself into its parent: it keeps the proportions of a 2048 x
 * 1100 design, is centred in the space left, and passes its scale to the application as the
 * display ratio. That ratio outlives the page, so it is reset after each test.
 */
#include <QtTest>

#include <QWidget>

#include "testsupport.h"
#include "virelopageaccueilv1/virelopageaccueilv1.h"

class TestVireloPageAccueilV1 : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void fitsParent_data();
    void fitsParent();
    void followsParentWhileShown();
};

void TestVireloPageAccueilV1::cleanup()
{
    vroApp()->setDisplayRatio(1.0f);
}

void TestVireloPageAccueilV1::fitsParent_data()
{
    QTest::addColumn<QSize>("parentSize");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<float>("ratio");
    // The smaller of the two scales wins: 1920 / 2048 = 0.9375 gives a height of 1031.25, cut to
    // 1031, and a top margin of (1080 - 1031) / 2 = 24.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(0, 24, 1920, 1031) << 0.9375f;
    QTest::newRow("1024x600") << QSize(1024, 600) << QRect(0, 25, 1024, 550) << 0.5f;
    QTest::newRow("1100x500, wider than the design") << QSize(1100, 500) << QRect(85, 0, 930, 500) << 500.0f / 1100.0f;
    QTest::newRow("design size") << QSize(2048, 1100) << QRect(0, 0, 2048, 1100) << 1.0f;
    QTest::newRow("3840x2160") << QSize(3840, 2160) << QRect(0, 49, 3840, 2062) << 1.875f;
}

void TestVireloPageAccueilV1::fitsParent()
{
    QFETCH(QSize, parentSize);
    QFETCH(QRect, expected);
    QFETCH(float, ratio);
    QWidget parent;
    parent.resize(parentSize);
    VireloPageAccueilV1 page(&parent);
    QSignalSpy changed(&page, &VireloPageAccueilV1::dimensionsChangees);
    // No row expects 0.1, so a matching ratio below must come from the call.
    vroApp()->setDisplayRatio(0.1f);
    page.setDimensionsWidget();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(page.geometry(), expected);
    QCOMPARE(vroApp()->getDisplayRatio(), ratio);
}

void TestVireloPageAccueilV1::followsParentWhileShown()
{
    QWidget parent;
    parent.resize(1024, 600);
    VireloPageAccueilV1 page(&parent);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // Showing the parent is enough to fit the page: 1024 / 2048 = 0.5.
    QCOMPARE(vroApp()->getDisplayRatio(), 0.5f);
    QSignalSpy changed(&page, &VireloPageAccueilV1::dimensionsChangees);
    // the main window refits the page when it is resized
    parent.resize(2048, 1100);
    page.setDimensionsWidget();
    QVERIFY(changed.count() >= 1);
    QCOMPARE(page.size(), QSize(2048, 1100));
    QCOMPARE(vroApp()->getDisplayRatio(), 1.0f);
}

VIRELO_TEST_MAIN(TestVireloPageAccueilV1)
#include "tst_virelopageaccueilv1.moc"
