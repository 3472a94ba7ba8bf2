#include <QtTest>

#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "testsupport.h"
#include "vireloscreenv1/virelowindowbufferv1.h"

namespace {

class Peinte : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), QColor(200, 30, 40));
    }
};

// What the window's buffer holds at a point; an invalid colour without a buffer.
QColor inBuffer(QWidget *window, const QPoint &point)
{
    QBackingStore *store = window->backingStore();
    if (!store || store->paintDevice()->devType() != QInternal::Image)
        return QColor();
    const QImage *image = static_cast<const QImage *>(store->paintDevice());
    return image->rect().contains(point) ? image->pixelColor(point) : QColor();
}

} // namespace

// A window's buffer made ahead of its first paint: sized as that paint would size it, its
// pixels never touched, and replaced as before when the window changes size first.
class TestVireloWindowBufferV1 : public QObject
{
    Q_OBJECT
private slots:
    void paintedAsWithout_data();
    void paintedAsWithout();
    void leavesOtherWidgetsAlone();
};

void TestVireloWindowBufferV1::paintedAsWithout_data()
{
    QTest::addColumn<bool>("afterAPaint");
    QTest::addColumn<QSize>("resizedTo");
    QTest::newRow("before the first paint") << false << QSize();
    QTest::newRow("after a paint") << true << QSize();
    QTest::newRow("resized before the first paint") << false << QSize(420, 260);
}

void TestVireloWindowBufferV1::paintedAsWithout()
{
    QFETCH(bool, afterAPaint);
    QFETCH(QSize, resizedTo);
    Peinte window;
    window.resize(300, 200);
    window.show();
    if (afterAPaint) {
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(inBuffer(&window, QPoint(10, 10)), QColor(200, 30, 40));
    }
    vroPrepareWindowBuffer(&window);
    QCOMPARE(window.backingStore()->size(), QSize(300, 200));
    if (resizedTo.isValid())
        window.resize(resizedTo);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The worker has long ended by then: what it did to the buffer shows.
    QTest::qWait(100);
    const QSize size = resizedTo.isValid() ? resizedTo : QSize(300, 200);
    QTRY_COMPARE(window.backingStore()->size(), size);
    QTRY_COMPARE(inBuffer(&window, QPoint(10, 10)), QColor(200, 30, 40));
    QCOMPARE(inBuffer(&window, QPoint(size.width() - 1, size.height() - 1)), QColor(200, 30, 40));
}

void TestVireloWindowBufferV1::leavesOtherWidgetsAlone()
{
    vroPrepareWindowBuffer(nullptr);

    Peinte hidden;
    hidden.resize(300, 200);
    vroPrepareWindowBuffer(&hidden);
    QVERIFY(!hidden.backingStore());
    QVERIFY(!hidden.testAttribute(Qt::WA_WState_Created));

    Peinte window;
    window.resize(300, 200);
    auto *child = new Peinte;
    child->setParent(&window);
    child->resize(50, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(320, 210);
    // The window's store, shared with its child, keeps its size until the next paint.
    vroPrepareWindowBuffer(child);
    QCOMPARE(window.backingStore()->size(), QSize(300, 200));
}

VIRELO_TEST_MAIN(TestVireloWindowBufferV1)

#include "tst_virelowindowbufferv1.moc"
