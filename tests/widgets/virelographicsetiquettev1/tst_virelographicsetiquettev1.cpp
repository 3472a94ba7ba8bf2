/*
 * Drives a VireloGraphicsEtiquetteV1 inside a real 400 by 300 view and checks what it shows, where
 * it goes and which signals it sends. init() makes a new scene and view for a test or data row,
 * and cleanup() deletes them with the labels the scene holds. addLabel() puts a label on the
 * scene; mouse() sends events to the viewport, from where the scene hands them to the label under
 * the point. Spies and lambdas are connected before the first event, and since sendEvent() is
 * synchronous their results can be read at once. The long click comes from a timer, so it has to
 * be waited for.
 */
#include <QtTest>

#include <QGraphicsColorizeEffect>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include "testsupport.h"
#include "virelographicsetiquettev1/virelographicsetiquettev1.h"

// The label a child drags: its card, picture, text and mark, what its mouse handling
// reports and where a constrained label may go.
class TestVireloGraphicsEtiquetteV1 : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void itsOwnPicturesAreEmbedded_data();
    void itsOwnPicturesAreEmbedded();
    void newLabelShowsDefaultsAndARedPicture();
    void theCardFollowsItsBackgroundAndSize();
    void aMoveUnderTenUnitsKeepsItInPlaceAndTheLongClickComes();
    void aMoveOfTenUnitsDragsAndStopsTheLongClick();
    void holdingYieldsALongClickEveryTwoSeconds();
    void aClickWithoutMovementIsNoMove();
    void zoomOnPressGatesTheRightPressAndTheDoubleClick();
    void aConstrainedLabelStaysInTheScene_data();
    void aConstrainedLabelStaysInTheScene();
    void pictureSizeZeroFillsTheInnerCard();
    void fitToChildrenAddsOneMarginAndCutsFractions();
    void pictureAndTextSideBySide_data();
    void pictureAndTextSideBySide();
    void theMarkFallsBackToOk();
    void anEffectReplacesTheOneBefore();
    void theDropShadowStaysAfterTheDrag();
    void ctrlReleaseIsNeverReported();

private:
    // With the default size a label at (100, 100) has its centre at (150, 125), which is where
    // many of the tests press.
    VireloGraphicsEtiquetteV1 *addLabel(const QPointF &at, const QSizeF &size = QSizeF(100, 50));
    void mouse(QEvent::Type type, const QPointF &scenePos, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Made anew by init() and deleted by cleanup(), so a label on the scene must not be used after
    // the test function that added it.
    QGraphicsScene *m_scene = nullptr;
    QGraphicsView *m_view = nullptr;
    // One directory for the whole test object, not emptied between tests. Files written here need
    // distinct names, and missing.png and nothing.png must stay absent because two tests count on
    // a failed load.
    QTemporaryDir m_dir;
};

void TestVireloGraphicsEtiquetteV1::init()
{
    m_scene = new QGraphicsScene(0, 0, 400, 300);
    m_view = new QGraphicsView(m_scene);
    // Without frame or scroll bars, aligned to the top left and as large as the scene, the
    // viewport shows scene point (150, 125) at pixel (150, 125). The exact positions expected
    // after a drag depend on this one to one mapping.
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view->setFixedSize(400, 300);
    m_view->show();
}

void TestVireloGraphicsEtiquetteV1::cleanup()
{
    // A QGraphicsView does not own its scene, so both are deleted here. Deleting the scene also
    // deletes the labels added to it.
    delete m_view;
    delete m_scene;
}

VireloGraphicsEtiquetteV1 *TestVireloGraphicsEtiquetteV1::addLabel(const QPointF &at, const QSizeF &size)
{
    auto *label = new VireloGraphicsEtiquetteV1(QString(), QString(), QString(), m_scene, nullptr, size.width(),
                                                size.height());
    // From here the scene owns the label, so the tests that call this must not delete it.
    m_scene->addItem(label);
    label->setPos(at);
    return label;
}

// Through the view, as a pointer would: the scene fills in the grab positions.
void TestVireloGraphicsEtiquetteV1::mouse(QEvent::Type type, const QPointF &scenePos, Qt::MouseButton button,
                                          Qt::KeyboardModifiers modifiers)
{
    // Kept between calls, because an event must carry the state of the buttons after it: a press
    // includes its own button, a release no longer does, and a move carries those still down. The
    // value also outlives the test, so a press left without its release would make the next test
    // start with a button held.
    static Qt::MouseButtons held;
    const QPoint at = m_view->mapFromScene(scenePos);
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        held |= button;
    else if (type == QEvent::MouseButtonRelease)
        held &= ~button;
    // A move is caused by no button, so it passes NoButton as its cause, while the dragging button
    // is still told through the held set.
    QMouseEvent event(type, at, m_view->viewport()->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, modifiers);
    // Returns once the label has handled the event, so positions, z values and signal counts can
    // be checked on the next line.
    QApplication::sendEvent(m_view->viewport(), &event);
}

void TestVireloGraphicsEtiquetteV1::itsOwnPicturesAreEmbedded_data()
{
    // The size is compared before a pixel is read. A picture missing from the resources loads as a
    // null image of size 0 by 0, so the test stops there instead of reading outside it.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("default background") << ":/virelographicsetiquette/fond/fond" << QSize(250, 250);
    QTest::newRow("transparent background") << ":/virelographicsetiquette/fond/fond_transparent" << QSize(100, 100);
    QTest::newRow("right mark") << ":/virelographicsetiquette/marques/ok" << QSize(80, 80);
    QTest::newRow("wrong mark") << ":/virelographicsetiquette/marques/false" << QSize(80, 80);
}

void TestVireloGraphicsEtiquetteV1::itsOwnPicturesAreEmbedded()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    QCOMPARE(image.size(), size);
    if (path.endsWith(QLatin1String("fond_transparent"))) {
        // Samples a grid of 12 by 12 points, 0, 9, 18 up to 99 on both axes, which reaches the
        // borders of the 100 by 100 picture without reading its 10000 pixels.
        for (int y = 0; y < image.height(); y += 9)
            for (int x = 0; x < image.width(); x += 9)
                QCOMPARE(qAlpha(image.pixel(x, y)), 0);
    } else if (path.endsWith(QLatin1String("/fond"))) {
        // The middle of the 250 by 250 picture. The test on "/fond" keeps its slash, and
        // "fond_transparent" has already been taken by the branch above.
        QCOMPARE(image.pixelColor(125, 125), QColor(Qt::white));
    } else if (path.endsWith(QLatin1String("/ok"))) {
        // Ten pixels from the left edge at half height, to read the colour of the square. The
        // comparison is between channels, so the exact shade of green may change.
        const QColor c = image.pixelColor(10, 40);
        QVERIFY(c.green() > c.red() && c.green() > c.blue()); // green square
    } else {
        const QColor c = image.pixelColor(10, 40);
        QVERIFY(c.red() > 200 && c.green() < 120); // orange-red square
    }
}

void TestVireloGraphicsEtiquetteV1::newLabelShowsDefaultsAndARedPicture()
{
    // The fractional size shows the rounding: 100.4 becomes 100 and 50.6 becomes 51, and the
    // card's pixmap must have that same whole size.
    auto *label = new VireloGraphicsEtiquetteV1(QString(), QString(), QStringLiteral("<b>chat</b>"), m_scene, nullptr,
                                                100.4, 50.6);
    m_scene->addItem(label);
    QCOMPARE(label->type(), int(QGraphicsItem::UserType) + 2);
    QCOMPARE(label->getTaille(), QSize(100, 51));
    QCOMPARE(label->pixmap().size(), QSize(100, 51));
    QCOMPARE(label->pixmap().toImage().pixelColor(50, 25), QColor(Qt::white));
    // A label rests at 0 until it is handled. The press and release tests expect 200 while it is
    // held and 10 afterwards.
    QCOMPARE(label->zValue(), 0.0);
    QVERIFY(label->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(label->flags() & QGraphicsItem::ItemClipsToShape);
    QVERIFY(label->flags() & QGraphicsItem::ItemSendsGeometryChanges);
    QCOMPARE(label->acceptedMouseButtons(), Qt::LeftButton | Qt::RightButton);
    QCOMPARE(label->shapeMode(), QGraphicsPixmapItem::BoundingRectShape);
    QVERIFY(label->isGraphicsDropEffect());
    QVERIFY(label->isZoomOnPress());
    // The red picture fills the inner card (100 - 2 * 3 by 51 - 2 * 3, aspect ratio kept).
    const QImage picture = label->getItemImage()->pixmap().toImage();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::red));
    // Only upper limits are checked, since keeping the proportions may leave the picture smaller
    // than the 94 by 45 space in one direction.
    QVERIFY(picture.width() <= 94 && picture.height() <= 45);
    QCOMPARE(label->getItemImage()->pos(), QPointF(3, 3));
    QCOMPARE(label->getItemTexte()->toPlainText(), QStringLiteral("chat"));
    QVERIFY(label->getItemTexte()->boundingRect().width() <= 94.0); // wrapped inside the margins
    // The mark exists from the start but hidden, and its z value of 15 puts it above sibling items
    // left at the default of 0.
    QGraphicsItem *mark = label->vroGraphicsEtiquetteGetMarqueItem();
    QVERIFY(!mark->isVisible());
    QCOMPARE(mark->zValue(), 15.0);
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(label->graphicsEffect());
    QVERIFY(shadow);
    // The shadow is already attached but switched off, so a label at rest draws none; a drag turns
    // it on.
    QVERIFY(!shadow->isEnabled());
    QCOMPARE(shadow->blurRadius(), 24.0);
    QCOMPARE(shadow->color(), QColor(63, 63, 63, 100));
    QCOMPARE(shadow->offset(), QPointF(8, 8));
    // setPosition() moves pos(), and boundingRect() is expected to report that same corner, (12,
    // 34), with the card's 100 by 51.
    label->setPosition(QPointF(12, 34));
    QCOMPARE(label->pos(), QPointF(12, 34));
    QCOMPARE(label->boundingRect(), QRectF(12, 34, 100, 51));
}

// The card is scaled once for a background and a size, and again whenever either changes,
// or when something else was put on the card in between.
void TestVireloGraphicsEtiquetteV1::theCardFollowsItsBackgroundAndSize()
{
    const QString bleu = TestSupport::makePicture(m_dir.filePath(QStringLiteral("bleu.png")), Qt::blue);
    const QString vert = TestSupport::makePicture(m_dir.filePath(QStringLiteral("vert.png")), Qt::green);
    auto *label = new VireloGraphicsEtiquetteV1(bleu, QString(), QString(), m_scene, nullptr, 80, 40);
    m_scene->addItem(label);
    // Reads the middle of an 80 by 40 card, so it is called only while the card has that size.
    const auto colourOfCard = [label]() { return label->pixmap().toImage().pixelColor(40, 20); };
    QCOMPARE(label->pixmap().size(), QSize(80, 40));
    QCOMPARE(colourOfCard(), QColor(Qt::blue));
    // The same size again: the very picture kept.
    const qint64 card = label->pixmap().cacheKey();
    label->vroGraphicsEtiquetteSetTaille(QSize(80, 40));
    QCOMPARE(label->pixmap().cacheKey(), card);
    // Another background at the same size: the card changes.
    QVERIFY(label->vroGraphicsEtiquetteSetImageFond(vert));
    QCOMPARE(label->pixmap().size(), QSize(80, 40));
    QCOMPARE(colourOfCard(), QColor(Qt::green));
    // Another size, then back: scaled each time.
    label->vroGraphicsEtiquetteSetTaille(QSize(60, 30));
    QCOMPARE(label->pixmap().size(), QSize(60, 30));
    label->vroGraphicsEtiquetteSetTaille(QSize(80, 40));
    QCOMPARE(label->pixmap().size(), QSize(80, 40));
    QCOMPARE(colourOfCard(), QColor(Qt::green));
    // A picture put on the card from outside gives way to the background at the next sizing.
    QPixmap rouge(80, 40);
    rouge.fill(Qt::red);
    label->setPixmap(rouge);
    label->vroGraphicsEtiquetteSetTaille(QSize(80, 40));
    QCOMPARE(colourOfCard(), QColor(Qt::green));
    // An empty size leaves no card; the size given again brings it back.
    label->vroGraphicsEtiquetteSetTaille(QSize(0, 0));
    QVERIFY(label->pixmap().isNull());
    label->vroGraphicsEtiquetteSetTaille(QSize(80, 40));
    QCOMPARE(colourOfCard(), QColor(Qt::green));
}

void TestVireloGraphicsEtiquetteV1::aMoveUnderTenUnitsKeepsItInPlaceAndTheLongClickComes()
{
    VireloGraphicsEtiquetteV1 *label = addLabel(QPointF(100, 100));
    QSignalSpy longClic(label, &VireloGraphicsEtiquetteV1::etiquetteLongClic);
    mouse(QEvent::MouseButtonPress, QPointF(150, 125));
    // The press alone raises the label above the others, before it is known whether a drag will
    // follow.
    QCOMPARE(label->zValue(), 200.0);
    // 5 + 4 = 9 stays under the threshold of 10, so the label does not move and the long click
    // timer is left running.
    mouse(QEvent::MouseMove, QPointF(155, 129)); // 5 across, 4 down
    QCOMPARE(label->pos(), QPointF(100, 100));
    // wait() runs the event loop the timer needs and returns as soon as the signal comes; 5000 ms
    // is just the limit for a slow machine.
    QVERIFY(longClic.wait(5000));
    QCOMPARE(longClic.first().first().toPoint(), QPoint(150, 125));
    mouse(QEvent::MouseButtonRelease, QPointF(155, 129));
    QCOMPARE(label->zValue(), 10.0);
}

void TestVireloGraphicsEtiquetteV1::aMoveOfTenUnitsDragsAndStopsTheLongClick()
{
    // The odd size puts the centre on a half unit, which makes the rounding of the reported centre
    // visible.
    VireloGraphicsEtiquetteV1 *label = addLabel(QPointF(100, 100), QSizeF(101, 51));
    QStringList order;
    QList<QPointF> moved;
    // Both lambdas write to one list, because two separate spies would give the counts but not
    // which signal came first.
    connect(label, &VireloGraphicsEtiquetteV1::etiquetteClicGaucheReleased, this,
            [&order](QPoint) { order << QStringLiteral("released"); });
    connect(label, &VireloGraphicsEtiquetteV1::etiquetteMoved, this, [&](QPointF before, QPointF centre) {
        order << QStringLiteral("moved");
        moved << before << centre;
    });
    // Relies on the label having its long click timer as a QTimer child; a second timer child
    // could make this find the wrong one.
    QTimer *timer = label->findChild<QTimer *>();
    QVERIFY(timer);
    mouse(QEvent::MouseButtonPress, QPointF(150, 125));
    QVERIFY(timer->isActive());
    // The threshold is on the sum of both distances, not on the straight line, which is about 7.2
    // here. The label then moves by the full (6, 4) and not just by what exceeds the threshold, so
    // the grabbed point stays under the pointer.
    mouse(QEvent::MouseMove, QPointF(156, 129)); // 6 across, 4 down: 10
    QCOMPARE(label->pos(), QPointF(106, 104));
    QVERIFY(!timer->isActive());
    // Measured from the press, not from the last move: 200 - 150 = 50 and 150 - 125 = 25, added to
    // the starting corner (100, 100).
    mouse(QEvent::MouseMove, QPointF(200, 150));
    QCOMPARE(label->pos(), QPointF(150, 125));
    mouse(QEvent::MouseButtonRelease, QPointF(200, 150));
    QCOMPARE(order, QStringList({ "released", "moved" }));
    // The two arguments are of different kinds: the first is the top left corner before the drag,
    // the second the centre after it.
    QCOMPARE(moved.at(0), QPointF(100, 100));
    QCOMPARE(moved.at(1), QPointF(201, 151)); // centre (200.5, 150.5), halves rounded up
}

void TestVireloGraphicsEtiquetteV1::holdingYieldsALongClickEveryTwoSeconds()
{
    VireloGraphicsEtiquetteV1 *label = addLabel(QPointF(100, 100));
    QSignalSpy longClic(label, &VireloGraphicsEtiquetteV1::etiquetteLongClic);
    mouse(QEvent::MouseButtonPress, QPointF(150, 125));
    // The count has to reach exactly 2, which takes a timer that repeats while the button stays
    // down. 8000 ms leaves room beyond the two periods of two seconds.
    QTRY_COMPARE_WITH_TIMEOUT(longClic.count(), 2, 8000);
    mouse(QEvent::MouseButtonRelease, QPointF(150, 125));
    // Release must stop the timer, or long clicks would go on with no button down.
    QVERIFY(!label->findChild<QTimer *>()->isActive());
}

void TestVireloGraphicsEtiquetteV1::aClickWithoutMovementIsNoMove()
{
    VireloGraphicsEtiquetteV1 *label = addLabel(QPointF(100, 100));
    QSignalSpy pressed(label, &VireloGraphicsEtiquetteV1::etiquetteClicGauchePressed);
    QSignalSpy released(label, &VireloGraphicsEtiquetteV1::etiquetteClicGaucheReleased);
    QSignalSpy moved(label, &VireloGraphicsEtiquetteV1::etiquetteMoved);
    // Pressed away from the middle on purpose: the signal must carry the label's centre, (100 +
    // 50, 100 + 25), and not the pointer's (120, 110).
    mouse(QEvent::MouseButtonPress, QPointF(120, 110));
    mouse(QEvent::MouseButtonRelease, QPointF(120, 110));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.first().first().toPoint(), QPoint(150, 125));
    QCOMPARE(released.count(), 1);
    // The release is still reported, but a label that has not been dragged must not claim a move.
    QCOMPARE(moved.count(), 0);
}

void TestVireloGraphicsEtiquetteV1::zoomOnPressGatesTheRightPressAndTheDoubleClick()
{
    VireloGraphicsEtiquetteV1 *label = addLabel(QPointF(100, 100));
    QSignalSpy rightPressed(label, &VireloGraphicsEtiquetteV1::etiquetteClicDroitPressed);
    QSignalSpy rightReleased(label, &VireloGraphicsEtiquetteV1::etiquetteClicDroitReleased);
    QSignalSpy doubleClic(label, &VireloGraphicsEtiquetteV1::etiquetteDoubleClic);
    // With zooming off the right press and the double click are silent, while the right release is
    // still reported.
    label->vroGraphicsEtiquetteAutoriseZoomOnPress(false);
    mouse(QEvent::MouseButtonPress, QPointF(150, 125), Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, QPointF(150, 125), Qt::RightButton);
    // A double click reaches a widget as press, release, double click, release, so the whole
    // series is sent to leave no button held.
    mouse(QEvent::MouseButtonPress, QPointF(150, 125));
    mouse(QEvent::MouseButtonRelease, QPointF(150, 125));
    mouse(QEvent::MouseButtonDblClick, QPointF(150, 125));
    mouse(QEvent::MouseButtonRelease, QPointF(150, 125));
    QCOMPARE(rightPressed.count(), 0);
    QCOMPARE(rightReleased.count(), 1);
    QCOMPARE(doubleClic.count(), 0);
    QCOMPARE(label->scale(), 1.0);

    // The spies are not cleared, so the counts below add up over both rounds: the right release
    // goes from 1 to 2, the right press and the double click from 0 to 1.
    label->vroGraphicsEtiquetteAutoriseZoomOnPress(true);
    mouse(QEvent::MouseButtonPress, QPointF(150, 125), Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, QPointF(150, 125), Qt::RightButton);
    mouse(QEvent::MouseButtonPress, QPointF(150, 125));
    mouse(QEvent::MouseButtonRelease, QPointF(150, 125));
    mouse(QEvent::MouseButtonDblClick, QPointF(150, 125));
    mouse(QEvent::MouseButtonRelease, QPointF(150, 125));
    QCOMPARE(rightPressed.count(), 1);
    QCOMPARE(rightReleased.count(), 2);
    QCOMPARE(doubleClic.count(), 1);
    // Pressing with zoom allowed sends signals but must leave the label's own scale alone.
    QCOMPARE(label->scale(), 1.0);
}

void TestVireloGraphicsEtiquetteV1::aConstrainedLabelStaysInTheScene_data()
{
    QTest::addColumn<bool>("constrained");
    QTest::addColumn<bool>("inScene");
    QTest::addColumn<QPointF>("asked");
    QTest::addColumn<QPointF>("landed");
    // The limits come from the scene less the label: x from 0 to 400 - 100 = 300, y from 0 to 300
    // - 50 = 250. So 380 becomes 300 and -20 becomes 0, while (-5, 400) two rows down becomes (0,
    // 250).
    QTest::newRow("constrained, past the right and the top") << true << true << QPointF(380, -20) << QPointF(300, 0);
    QTest::newRow("constrained, inside") << true << true << QPointF(20, 30) << QPointF(20, 30);
    QTest::newRow("constrained, past the bottom left") << true << true << QPointF(-5, 400) << QPointF(0, 250);
    QTest::newRow("free") << false << true << QPointF(380, -20) << QPointF(380, -20);
    // With no scene there is no rectangle to stay in, so the constraint has no effect and nothing
    // is reported.
    QTest::newRow("constrained, in no scene") << true << false << QPointF(380, -20) << QPointF(380, -20);
}

void TestVireloGraphicsEtiquetteV1::aConstrainedLabelStaysInTheScene()
{
    QFETCH(bool, constrained);
    QFETCH(bool, inScene);
    QFETCH(QPointF, asked);
    QFETCH(QPointF, landed);
    VireloGraphicsEtiquetteV1 *label = addLabel(QPointF(40, 60));
    // A label outside a scene has no owner, so this pointer deletes it, even when a comparison
    // ends the test early. The one from addLabel() stays on the scene until cleanup().
    QScopedPointer<VireloGraphicsEtiquetteV1> alone;
    if (!inScene) {
        alone.reset(new VireloGraphicsEtiquetteV1(QString(), QString(), QString(), nullptr, nullptr, 100, 50));
        alone->setPos(40, 60);
        label = alone.data();
    }
    label->vroGraphicsEtiquetteSetContrainte(constrained);
    // Connected after the label has its first place, so that placing it is not counted and a
    // single setPos() gives a single report.
    QSignalSpy change(label, &VireloGraphicsEtiquetteV1::etiquetteChange);
    label->setPos(asked);
    QCOMPARE(label->pos(), landed);
    if (constrained && inScene) {
        // The report comes for the row that stays inside too: it tells of a position change under
        // constraint, not of a correction.
        QCOMPARE(change.count(), 1);
        QCOMPARE(change.first().at(0).value<QGraphicsItem::GraphicsItemChange>(), QGraphicsItem::ItemPositionChange);
        QCOMPARE(change.first().at(1).toPoint(), QPoint(90, 85)); // the centre of its place before
    } else {
        QCOMPARE(change.count(), 0);
    }
}

void TestVireloGraphicsEtiquetteV1::pictureSizeZeroFillsTheInnerCard()
{
    const QString path = m_dir.filePath(QStringLiteral("large.png"));
    // Exactly twice the inner card of a 200 by 100 label: 2 * (200 - 6) by 2 * (100 - 6).
    QImage picture(388, 188, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(path));
    VireloGraphicsEtiquetteV1 *label = addLabel(QPointF(0, 0), QSizeF(200, 100));
    QVERIFY(label->vroGraphicsEtiquetteSetImage(path, QSizeF(50, 50)));
    // The width limits it: 188 * 50 / 388 is 24.2, cut to 24.
    QCOMPARE(label->getItemImage()->pixmap().size(), QSize(50, 24));
    // Zero asks for the whole inner card. The 94 also shows that scaling starts from the full
    // picture, since enlarging the 50 by 24 copy would give 194 by 93.
    label->vroGraphicsEtiquetteSetTailleImage(0, 0);
    QCOMPARE(label->getItemImage()->pixmap().size(), QSize(194, 94));
    // A failed load returns false but still applies the position and shows the red picture in
    // place of the missing one.
    QVERIFY(!label->vroGraphicsEtiquetteSetImage(m_dir.filePath(QStringLiteral("missing.png")), QPointF(7, 9)));
    QCOMPARE(label->getItemImage()->pos(), QPointF(7, 9));
    QCOMPARE(label->getItemImage()->pixmap().size(), QSize(188, 94)); // red card 200 x 100 into 194 x 94
}

void TestVireloGraphicsEtiquetteV1::fitToChildrenAddsOneMarginAndCutsFractions()
{
    VireloGraphicsEtiquetteV1 *label = addLabel(QPointF(0, 0), QSizeF(40, 40));
    auto *child = new QGraphicsRectItem(QRectF(0, 0, 100.6, 80), label);
    // A pen would widen the child's bounding rectangle by half its width on each side and upset
    // the sums below.
    child->setPen(Qt::NoPen);
    label->vroGraphicsEtiquetteAdapteFondToChildren();
    // 100.6 + 3 = 103.6 is cut to 103, unlike the constructor, which rounds 50.6 to 51; the height
    // is 80 + 3 = 83.
    QCOMPARE(label->getTaille(), QSize(103, 83));
    QCOMPARE(label->pixmap().size(), QSize(103, 83));
}

void TestVireloGraphicsEtiquetteV1::pictureAndTextSideBySide_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QPointF>("picture");
    QTest::addColumn<bool>("textAfterPicture");
    // The -1 stands for a coordinate that depends on the measured text, which differs with the
    // font; the test function replaces that point.
    QTest::newRow("text left") << int(Qt::AlignLeft) << QPointF(-1, 3) << false;
    QTest::newRow("text right") << int(Qt::AlignRight) << QPointF(3, 3) << true;
    QTest::newRow("text on top") << int(Qt::AlignTop) << QPointF(3, -1) << false;
    QTest::newRow("text below") << int(Qt::AlignBottom) << QPointF(3, 3) << true;
    // The switch compares the whole value, so two sides combined match no case and both items keep
    // the places they were given.
    QTest::newRow("combination changes nothing") << int(Qt::AlignLeft | Qt::AlignTop) << QPointF(30, 40) << false;
}

void TestVireloGraphicsEtiquetteV1::pictureAndTextSideBySide()
{
    QFETCH(int, side);
    QFETCH(QPointF, picture);
    QFETCH(bool, textAfterPicture);
    VireloGraphicsEtiquetteV1 *label = addLabel(QPointF(0, 0), QSizeF(200, 100));
    label->vroGraphicsEtiquetteSetImage(QString(), QPointF(30, 40));
    label->vroGraphicsEtiquetteSetTailleImage(60, 60);
    label->vroGraphicsEtiquetteSetTexte(QStringLiteral("le chat"), 80, 50, 60);
    // Measured before the call, so the expected places rest on sizes that the arrangement itself
    // must not change.
    const QRectF image = label->getItemImage()->boundingRect();
    const QRectF text = label->getItemTexte()->boundingRect();
    label->vroGraphicsEtiquetteSetPositionImageRelativeToText(Qt::Alignment(side));
    QPointF expectedPicture = picture;
    // The place given with the text above, kept when no single side is asked for.
    QPointF expectedText(50, 60);
    switch (side) {
    // The side names where the text goes: it takes the margin corner (3, 3) and the picture starts
    // at 3 plus the text's width. The other cases do the same with the roles or the axis
    // exchanged.
    case Qt::AlignLeft: expectedPicture = QPointF(3 + text.width(), 3); expectedText = QPointF(3, 3); break;
    case Qt::AlignRight: expectedText = QPointF(3 + image.width(), 3); break;
    case Qt::AlignTop: expectedPicture = QPointF(3, 3 + text.height()); expectedText = QPointF(3, 3); break;
    case Qt::AlignBottom: expectedText = QPointF(3, 3 + image.height()); break;
    default: break;
    }
    QCOMPARE(label->getItemImage()->pos(), expectedPicture);
    QCOMPARE(label->getItemTexte()->pos(), expectedText);
    Q_UNUSED(textAfterPicture)
}

void TestVireloGraphicsEtiquetteV1::theMarkFallsBackToOk()
{
    VireloGraphicsEtiquetteV1 *label = addLabel(QPointF(0, 0));
    // The getter returns a plain QGraphicsItem, and this unchecked cast is valid only while the
    // mark is a pixmap item.
    auto *mark = static_cast<QGraphicsPixmapItem *>(label->vroGraphicsEtiquetteGetMarqueItem());
    label->vroGraphicsEtiquetteSetMarque(true, QStringLiteral(":/virelographicsetiquette/marques/false"));
    QVERIFY(mark->isVisible());
    QCOMPARE(mark->pixmap().size(), QSize(24, 24));
    const QImage wrong = mark->pixmap().toImage();
    // The file does not exist, so the mark must change to the embedded right mark instead of
    // keeping the wrong one or going blank.
    label->vroGraphicsEtiquetteSetMarque(true, m_dir.filePath(QStringLiteral("nothing.png")));
    // Scaled with the same size, ratio and smoothing as expected of the label, since the images
    // are compared pixel by pixel.
    const QImage ok = QPixmap(QStringLiteral(":/virelographicsetiquette/marques/ok"))
                          .scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                          .toImage();
    QCOMPARE(mark->pixmap().toImage(), ok);
    // Makes the comparison above meaningful: the mark really was another picture before the
    // fallback.
    QVERIFY(wrong != ok);
    QCOMPARE(mark->pos(), QPointF(0, 0));
    label->vroGraphicsEtiquetteSetMarque(false, QString());
    QVERIFY(!mark->isVisible());
}

void TestVireloGraphicsEtiquetteV1::anEffectReplacesTheOneBefore()
{
    VireloGraphicsEtiquetteV1 *label = addLabel(QPointF(0, 0));
    // A QPointer turns null when its object is deleted, which is how the test sees that the old
    // effect is gone and not merely detached.
    QPointer<QGraphicsEffect> shadow = label->graphicsEffect();
    auto *red = new QGraphicsColorizeEffect;
    // The label's item takes ownership of the effect, so the test does not delete it.
    label->vrographicsEtiquetteSetGraphicsEffect(red);
    QVERIFY(shadow.isNull());
    QCOMPARE(label->graphicsEffect(), red);
}

void TestVireloGraphicsEtiquetteV1::theDropShadowStaysAfterTheDrag()
{
    VireloGraphicsEtiquetteV1 *label = addLabel(QPointF(100, 100));
    // Starts from another effect, so the shadow found after the drag must have been put there by
    // the drag.
    label->vrographicsEtiquetteSetGraphicsEffect(new QGraphicsColorizeEffect);
    mouse(QEvent::MouseButtonPress, QPointF(150, 125));
    mouse(QEvent::MouseMove, QPointF(180, 125));
    mouse(QEvent::MouseButtonRelease, QPointF(180, 125));
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(label->graphicsEffect());
    QVERIFY(shadow);
    QVERIFY(shadow->isEnabled());

    // Not allowed: the effect it carries stays.
    VireloGraphicsEtiquetteV1 *plain = addLabel(QPointF(100, 200));
    // The label must still be draggable without the shadow: it moves by 30, while its effect
    // remains the very same object.
    plain->vroGraphicsEtiquetteAutoriseGraphicsDropEffect(false);
    QGraphicsEffect *before = plain->graphicsEffect();
    mouse(QEvent::MouseButtonPress, QPointF(150, 225));
    mouse(QEvent::MouseMove, QPointF(180, 225));
    mouse(QEvent::MouseButtonRelease, QPointF(180, 225));
    QCOMPARE(plain->graphicsEffect(), before);
    QCOMPARE(plain->pos(), QPointF(130, 200));
}

void TestVireloGraphicsEtiquetteV1::ctrlReleaseIsNeverReported()
{
    VireloGraphicsEtiquetteV1 *label = addLabel(QPointF(100, 100));
    QSignalSpy ctrl(label, &VireloGraphicsEtiquetteV1::etiquetteCtrlClicGaucheReleased);
    QSignalSpy released(label, &VireloGraphicsEtiquetteV1::etiquetteClicGaucheReleased);
    mouse(QEvent::MouseButtonPress, QPointF(150, 125), Qt::LeftButton, Qt::ControlModifier);
    mouse(QEvent::MouseButtonRelease, QPointF(150, 125), Qt::LeftButton, Qt::ControlModifier);
    // With Ctrl held on both events the release comes through the ordinary signal, and the one
    // meant for Ctrl stays silent.
    QCOMPARE(released.count(), 1);
    QCOMPARE(ctrl.count(), 0);
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// after it.
VIRELO_TEST_MAIN(TestVireloGraphicsEtiquetteV1)

#include "tst_virelographicsetiquettev1.moc"
