#include <QtTest>

#include "testsupport.h"

#include "vireloexercicev1/vireloafterfirstframev1.h"

#include <QPointer>
#include <QWidget>

// Work that waits for a window's first frame: it runs once, after that frame was painted,
// never before, and not at all when its context is gone.
class TestVireloAfterFirstFrameV1 : public QObject
{
    Q_OBJECT
private slots:
    void runsOnceAfterTheFirstFrame();
    void windowAlreadyOnTheScreen();
    void windowNeverShown();
    void contextGoneBeforeTheFrame();
};

namespace {

class PaintCounter : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

} // namespace

void TestVireloAfterFirstFrameV1::runsOnceAfterTheFirstFrame()
{
    PaintCounter window;
    window.resize(300, 200);
    QObject context;
    QList<int> paintsSeen;
    window.show();
    VireloAfterFirstFrameV1::vroRun(&window, &context, [&] { paintsSeen << window.paints; });
    // Asked before any frame: nothing runs then.
    QVERIFY(paintsSeen.isEmpty());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(paintsSeen.size(), 1);
    QVERIFY(paintsSeen.first() >= 1);
    // Later frames (hidden and shown again, repainted) run nothing more.
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int before = window.paints;
    window.repaint();
    QTRY_VERIFY(window.paints > before);
    QCoreApplication::processEvents();
    QCOMPARE(paintsSeen.size(), 1);
}

void TestVireloAfterFirstFrameV1::windowAlreadyOnTheScreen()
{
    PaintCounter window;
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QObject context;
    int runs = 0;
    VireloAfterFirstFrameV1::vroRun(&window, &context, [&] { ++runs; });
    QTRY_COMPARE(runs, 1);
    // A child stands for its window.
    auto *child = new QWidget(&window);
    VireloAfterFirstFrameV1::vroRun(child, &context, [&] { ++runs; });
    QTRY_COMPARE(runs, 2);
}

void TestVireloAfterFirstFrameV1::windowNeverShown()
{
    QWidget window;
    int runs = 0;
    // No window to wait for: the work runs once the event loop turns (with no context, too).
    VireloAfterFirstFrameV1::vroRun(&window, nullptr, [&] { ++runs; });
    VireloAfterFirstFrameV1::vroRun(nullptr, nullptr, [&] { ++runs; });
    QCOMPARE(runs, 0);
    QTRY_COMPARE(runs, 2);
}

void TestVireloAfterFirstFrameV1::contextGoneBeforeTheFrame()
{
    PaintCounter window;
    window.resize(300, 200);
    window.show();
    auto *context = new QObject;
    QObject other;
    int gone = 0;
    int kept = 0;
    VireloAfterFirstFrameV1::vroRun(&window, context, [&] { ++gone; });
    VireloAfterFirstFrameV1::vroRun(&window, &other, [&] { ++kept; });
    delete context;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The work queued beside it runs; the one whose context went never does.
    QTRY_COMPARE(kept, 1);
    QCoreApplication::processEvents();
    QCOMPARE(gone, 0);
}

VIRELO_TEST_MAIN(TestVireloAfterFirstFrameV1)
#include "tst_vireloafterfirstframev1.moc"
