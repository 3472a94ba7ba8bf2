/*
 * Exercises a graphics item that paints a button, reports clicks with its centre and opens a
 * multimedia façade in a host widget on a left click. No scene is involved: two helpers call the
 * item's mouse and paint handlers directly, and the results are read from signals, rendered images
 * and the host's state. The façade arrives as a signal argument, so its pointer type is registered
 * before the first spy is made. Without a host, the test itself has to delete that façade; with
 * one, it lives among the host's children.
 */
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

#include "fakeviewer.h"
#include "testsupport.h"
#include "virelomultimediav1/virelocontrolaudiov1.h"
#include "virelomultimediav1/virelomediagraphicsbuttonv1.h"
#include "virelomultimediav1/virelomultimediasettingsv1.h"
#include "virelomultimediav1/virelomultimediav1.h"

// The media button of the exercises' graphics scenes.
class TestVireloMediaGraphicsButtonV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sizeAndPlace();
    void releasesReportTheCentre_data();
    void releasesReportTheCentre();
    void hoverSwitchesThePicture();
    void leftClicksBuildOneFacade();

private:
    void release(VireloMediaGraphicsButtonV1 *item, Qt::MouseButton button);
    QImage render(VireloMediaGraphicsButtonV1 *item);
    QList<VireloMediaMedias> medias() const;
};

void TestVireloMediaGraphicsButtonV1::initTestCase()
{
    // A spy stores signal arguments as variants, and the tests take the façade pointer back out
    // with value(). The type has to be known before that.
    qRegisterMetaType<VireloMultiMediaV1 *>();
    // The viewers get no log, since these tests look at the button and the façade and not at the
    // calls that reach a viewer.
    VireloMultiMediaV1::vroMultiMediaSetViewerFactory(
        [](VireloMultiMediaV1::enumMediaViewerType) { return new FakeViewer(nullptr); });
}

QList<VireloMediaMedias> TestVireloMediaGraphicsButtonV1::medias() const
{
    // One entry with a picture and a text but no sound, enough to open a façade.
    return {VireloMediaMedias(QStringLiteral("chat.png"), QString(), QStringLiteral("Le chat"))};
}

void TestVireloMediaGraphicsButtonV1::release(VireloMediaGraphicsButtonV1 *item, Qt::MouseButton button)
{
    // The press comes first, as it would from a scene. It has to be accepted: a scene sends the
    // release only to the item that accepted the press, so an ignored press would make the button
    // dead in real use.
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(button);
    press.setButtons(button);
    item->mousePressEvent(&press);
    QVERIFY(press.isAccepted());
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseRelease);
    event.setButton(button);
    item->mouseReleaseEvent(&event);
}

QImage TestVireloMediaGraphicsButtonV1::render(VireloMediaGraphicsButtonV1 *item)
{
    QImage image(item->boundingRect().size().toSize(), QImage::Format_ARGB32);
    // A new image holds undefined pixels. Starting from full transparency makes a non-zero alpha
    // proof of painting, and lets two renderings be compared as a whole.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    item->paint(&painter, &option, nullptr);
    return image;
}

void TestVireloMediaGraphicsButtonV1::sizeAndPlace()
{
    QGraphicsRectItem label(0, 0, 200, 150);
    // The label is the parent item and deletes the button when it leaves scope, so the raw pointer
    // needs no delete.
    VireloMediaGraphicsButtonV1 *item = new VireloMediaGraphicsButtonV1(&label, nullptr, medias(), 4, false);
    QCOMPARE(item->parentItem(), &label);
    QCOMPARE(item->boundingRect(), QRectF(0, 0, 30, 30));
    QVERIFY(item->flags() & QGraphicsItem::ItemSendsGeometryChanges);
    QVERIFY(item->flags() & QGraphicsItem::ItemClipsToShape);
    QVERIFY(item->acceptHoverEvents());
    // The first size, 30 by 30, is the item's own default; the bounding rectangle has to follow
    // the new one while its origin stays at 0,0.
    item->setTaille(40, 40);
    QCOMPARE(item->boundingRect(), QRectF(0, 0, 40, 40));
    // The picture of the normal look is painted.
    QVERIFY(render(item).pixelColor(20, 20).alpha() > 0);
}

void TestVireloMediaGraphicsButtonV1::releasesReportTheCentre_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("lefts");
    QTest::addColumn<int>("rights");
    QTest::addColumn<QPoint>("centre");
    QTest::newRow("left 40") << 40 << int(Qt::LeftButton) << 1 << 0 << QPoint(20, 20);
    QTest::newRow("right 40") << 40 << int(Qt::RightButton) << 0 << 1 << QPoint(20, 20);
    // Neither signal is expected for the middle button, so the empty point in this row is never
    // compared.
    QTest::newRow("middle") << 40 << int(Qt::MiddleButton) << 0 << 0 << QPoint();
    // An odd size fixes the rounding: half of 25 is 12.5, reported as 13, where integer division
    // would give 12.
    QTest::newRow("right 25") << 25 << int(Qt::RightButton) << 0 << 1 << QPoint(13, 13);
}

void TestVireloMediaGraphicsButtonV1::releasesReportTheCentre()
{
    QFETCH(int, size);
    QFETCH(int, button);
    QFETCH(int, lefts);
    QFETCH(int, rights);
    QFETCH(QPoint, centre);
    VireloMediaGraphicsButtonV1 item(nullptr, nullptr, medias(), 4, false);
    item.setTaille(size, size);
    QSignalSpy left(&item, &VireloMediaGraphicsButtonV1::signalVroGraphicsButtonClicGaucheReleased);
    QSignalSpy right(&item, &VireloMediaGraphicsButtonV1::signalVroGraphicsButtonClicDroitReleased);
    QSignalSpy created(&item, &VireloMediaGraphicsButtonV1::signalVroGraphicsButtonMultiMediaWidgetCreated);
    release(&item, Qt::MouseButton(button));
    QCOMPARE(left.count(), lefts);
    QCOMPARE(right.count(), rights);
    // The creation signal goes with left releases only; a right release reports its position and
    // opens nothing.
    QCOMPARE(created.count(), lefts);
    if (lefts)
        QCOMPARE(left.at(0).at(0).toPoint(), centre);
    if (rights)
        QCOMPARE(right.at(0).at(0).toPoint(), centre);
    // No host was given to own the façade, so it is deleted here, while the item that made it
    // still exists.
    if (lefts)
        delete created.at(0).at(0).value<VireloMultiMediaV1 *>();
}

void TestVireloMediaGraphicsButtonV1::hoverSwitchesThePicture()
{
    VireloMediaGraphicsButtonV1 item(nullptr, nullptr, medias(), 4, false);
    // Taken before any hover event as the reference: the hover look has to differ from it, and
    // leaving has to bring it back pixel for pixel.
    const QImage normal = render(&item);
    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    item.hoverEnterEvent(&enter);
    const QImage hover = render(&item);
    QVERIFY(hover != normal);
    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
    item.hoverLeaveEvent(&leave);
    QCOMPARE(render(&item), normal);
}

void TestVireloMediaGraphicsButtonV1::leftClicksBuildOneFacade()
{
    QSharedPointer<VireloMultiMediaSettingsV1> settings = VireloMultiMediaSettingsV1::vroShared();
    // Set to a known value in the shared settings so that the check near the end can show that
    // opening the façade left it unchanged.
    settings->setTextVisible(true);
    QWidget host;
    // An uncommon size, so that a façade measuring 320 by 240 must have taken it from the host.
    host.resize(320, 240);
    host.show();
    VireloMediaGraphicsButtonV1 item(nullptr, &host, medias(), 4, false);
    // Building the item is enough to hide a host that was already on screen; it comes back with
    // the first left release.
    QVERIFY(host.isHidden());
    QSignalSpy created(&item, &VireloMediaGraphicsButtonV1::signalVroGraphicsButtonMultiMediaWidgetCreated);
    release(&item, Qt::LeftButton);
    release(&item, Qt::LeftButton);
    release(&item, Qt::LeftButton);
    // Each release emits the signal, but the first and third carry the same pointer and the host
    // has a single façade among its children: later clicks reuse it.
    QCOMPARE(created.count(), 3);
    VireloMultiMediaV1 *facade = created.at(0).at(0).value<VireloMultiMediaV1 *>();
    QVERIFY(facade);
    QCOMPARE(created.at(2).at(0).value<VireloMultiMediaV1 *>(), facade);
    QCOMPARE(host.findChildren<VireloMultiMediaV1 *>().size(), 1);
    QVERIFY(host.isVisible());
    QCOMPARE(facade->size(), QSize(320, 240));
    QCOMPARE(facade->vroMultiMediaGetPlayMode(), int(VireloMultiMediaSettingsV1::Automatic));
    QVERIFY(facade->getControlAudio()->findChild<QWidget *>(QStringLiteral("btnVireloControlAudioNext"))->isHidden());
    QCOMPARE(settings->isTextVisible(), true);
    // The bar's hide button hides the host again.
    facade->getControlAudio()->findChild<QAbstractButton *>(QStringLiteral("btnVireloControlAudioHide"))->click();
    // The host hides although the click was on the bar, so the bar's signal has to travel beyond
    // the façade to the widget around it.
    QVERIFY(host.isHidden());
}

VIRELO_TEST_MAIN(TestVireloMediaGraphicsButtonV1)

#include "tst_virelomediagraphicsbuttonv1.moc"
