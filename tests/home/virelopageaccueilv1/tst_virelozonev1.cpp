/*
 * Checks a zone item with its bubble and arrow without opening a view. zoneZero() builds the same
 * zone at a chosen ratio, and the tests then paint an item into a transparent image and measure
 * its red pixels, render a whole scene and compare images, or call the event handlers directly.
 * The bubble picture is written to disk by initTestCase(), which Qt Test runs before the others,
 * and zoneZero() depends on that path. Zones are held by a scoped pointer in some tests and handed
 * to a scene in others, which then owns them.
 */
#include <QtTest>

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QPainter>
#include <QTemporaryDir>

#include "testsupport.h"
#include "virelopageaccueilv1/virelobullev1.h"
#include "virelopageaccueilv1/vireloflechev1.h"
#include "virelopageaccueilv1/virelozonev1.h"

// A zone with its bubble and arrow, drawn at the display ratio the home page gives it.
class TestVireloZoneV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rectangleFollowsTheRatio_data();
    void rectangleFollowsTheRatio();
    void bubbleStretchesToItsText_data();
    void bubbleStretchesToItsText();
    void arrowIsDrawnAtTheRatio_data();
    void arrowIsDrawnAtTheRatio();
    void hoverShowsTheBubbleOfActiveZonesOnly();
    void inactiveWhileHoveredKeepsItsBubble();
    void outlineOnAndOff();
    void unchangedOutlineRepaintsNothing();
    void redrawnAfterAChangeAsIfNew_data();
    void redrawnAfterAChangeAsIfNew();
    void outlineDrawnAsItsPenDraws();
    void unknownArrowSetDrawsNothing();
    void arrowReportsMovesOnlyWhenMovable();

private:
    // Returns a zone the caller must own: put it in a QScopedPointer, or add it to a scene, which
    // deletes it. Doing both would delete it twice.
    VireloZoneV1 *zoneZero(float ratio, const QString &type = QStringLiteral("B"));
    // Holds the pictures written by the tests and is removed with them when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    // Empty until initTestCase() has run; zoneZero() passes it to each zone as the path of the
    // bubble picture.
    QString m_bulle;
};

namespace {
// The rectangle of the pixels a paint left opaque red (the fixtures are pure red).
QRect rouge(const QImage &image)
{
    // Starts null, and uniting a null rectangle with a pixel gives that pixel, so an image without
    // red returns QRect(). The result is a bounding box: dark text inside a red bubble leaves it
    // unchanged.
    QRect zone;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Full alpha is required, so half-covered edge pixels do not widen the box.
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 255 && c.red() > 200 && c.green() < 60 && c.blue() < 60)
                zone |= QRect(x, y, 1, 1);
        }
    return zone;
}

// Calls paint() directly, so neither a scene transform nor the item's visibility plays a part: a
// hidden bubble is drawn too, at the coordinates its own paint() uses. The default size has room
// for the design coordinates at ratio 1, where the bubble ends at y = 933 + 74 = 1007.
QImage dessiner(QGraphicsItem *item, QSize taille = QSize(2100, 1200))
{
    // A new QImage has undefined contents; without the fill, leftover pixels could be taken for
    // drawn ones.
    QImage image(taille, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item->paint(&painter, nullptr, nullptr);
    painter.end();
    return image;
}

QFont andika()
{
    // Sized in pixels and not in points, so the text width does not vary with the screen's
    // resolution and the size can be multiplied by the ratio.
    QFont police(QStringLiteral("Andika"));
    police.setPixelSize(38);
    return police;
}

const QString kTexte = QStringLiteral("Images en ordre sans texte");
} // namespace

void TestVireloZoneV1::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // An opaque bubble of the shipped size, so that its drawn rectangle can be read back.
    QImage bulle(310, 74, QImage::Format_ARGB32);
    bulle.fill(Qt::red);
    m_bulle = m_dir.filePath(QStringLiteral("bulle.png"));
    QVERIFY(bulle.save(m_bulle));
}

VireloZoneV1 *TestVireloZoneV1::zoneZero(float ratio, const QString &type)
{
    // Positions are in design pixels whatever the ratio: the zone's rectangle, the bubble's top
    // left corner (672, 933) and the arrow's reference point (904, 883). The expected values in
    // the data tables are derived from these numbers, so changing one here means recomputing them.
    return new VireloZoneV1(0, QRectF(776, 703, 300, 287), m_bulle, kTexte, andika(), ratio, QPoint(672, 933),
                            QPoint(904, 883), type, 0, true);
}

void TestVireloZoneV1::rectangleFollowsTheRatio_data()
{
    QTest::addColumn<float>("ratio");
    QTest::addColumn<QRectF>("rect");
    QTest::newRow("1") << 1.0f << QRectF(776, 703, 300, 287);
    QTest::newRow("0.5") << 0.5f << QRectF(388, 351.5, 150, 143.5);
    // 0.9375 is 15/16, exact in binary, so the products are exact as well: 776 x 0.9375 = 727.5
    // and 703 x 0.9375 = 659.0625. The rectangle keeps its fractions, unlike the bubble and the
    // arrow, which are drawn at whole pixels.
    QTest::newRow("0.9375") << 0.9375f << QRectF(727.5, 659.0625, 281.25, 269.0625);
}

void TestVireloZoneV1::rectangleFollowsTheRatio()
{
    QFETCH(float, ratio);
    // Built at ratio 1 and changed afterwards, so the test covers setRatio() working from the
    // design rectangle and not the constructor's own scaling.
    QScopedPointer<VireloZoneV1> zone(zoneZero(1.0f));
    zone->setRatio(ratio);
    QTEST(zone->rect(), "rect");
    QCOMPARE(zone->brush(), QBrush(Qt::transparent, Qt::SolidPattern));
    QCOMPARE(zone->pen().style(), Qt::NoPen);
    QCOMPARE(zone->acceptedMouseButtons(), Qt::LeftButton);
}

void TestVireloZoneV1::bubbleStretchesToItsText_data()
{
    QTest::addColumn<float>("ratio");
    QTest::addColumn<QPoint>("origine");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("hauteur");
    QTest::newRow("1") << 1.0f << QPoint(672, 933) << 38 << 74;
    // Positions and sizes are cut down, not rounded: 933 x 0.5 = 466.5 gives 466. In the next row
    // 933 x 0.9375 = 874.69 gives 874 and 74 x 0.9375 = 69.4 gives 69.
    QTest::newRow("0.5") << 0.5f << QPoint(336, 466) << 19 << 37;
    // 38 x 0.9375 = 35.6, truncated
    QTest::newRow("0.9375") << 0.9375f << QPoint(630, 874) << 35 << 69;
}

void TestVireloZoneV1::bubbleStretchesToItsText()
{
    QFETCH(float, ratio);
    QFETCH(QPoint, origine);
    QFETCH(int, pixels);
    QFETCH(int, hauteur);
    QScopedPointer<VireloZoneV1> zone(zoneZero(ratio));
    VireloBulleV1 *bulle = zone->getBulle();
    QFont police = andika();
    police.setPixelSize(pixels);
    // Kept as a real number so that the sum with the margin is truncated once. At 0.9375 the
    // margin is 40 x 0.9375 = 37.5, so the picture is the text's advance plus 37 pixels wide.
    const qreal largeur = QFontMetrics(police).horizontalAdvance(kTexte);
    const QImage image = dessiner(bulle);
    // the picture stretched to the text at the ratio's pixel size + 40 design pixels
    QCOMPARE(rouge(image), QRect(origine, QSize(int(largeur + 40 * ratio), hauteur)));
    // the text starts 20 design pixels in, its baseline 50 below the top
    const QPoint debut(int((20 + 672) * ratio), int((50 + 933) * ratio));
    // Looks for one dark pixel in the 30 columns after the text's start, over one font height
    // above the baseline. black() is 0 for the red of the picture and 255 for black ink. A
    // transparent pixel reads as 255 too, so this scan and the next must stay inside the bubble.
    bool encre = false;
    for (int x = debut.x(); x < debut.x() + 30 && !encre; ++x)
        for (int y = debut.y() - pixels; y < debut.y() && !encre; ++y)
            encre = image.pixelColor(x, y).black() > 200;
    QVERIFY(encre);
    // Two pixels before the text's start the whole column must be free of ink, which bounds the
    // start from the left as the scan above does from the right.
    for (int y = origine.y(); y < origine.y() + hauteur; ++y)
        QVERIFY(image.pixelColor(debut.x() - 2, y).black() < 200);
    // measured with the design-size font
    const qreal largeurDesign = QFontMetrics(andika()).horizontalAdvance(kTexte);
    // The bounding rectangle adds 310 design pixels to the text where the drawing adds 40, so it
    // reaches well past the picture on the right.
    QCOMPARE(bulle->boundingRect(), QRectF(672 * ratio, 933 * ratio, (largeurDesign + 310) * ratio, 74 * ratio));
}

void TestVireloZoneV1::arrowIsDrawnAtTheRatio_data()
{
    QTest::addColumn<float>("ratio");
    QTest::addColumn<QRect>("dessin");
    // reference point (904, 883), drawn 10 design pixels up and left of it
    QTest::newRow("1") << 1.0f << QRect(894, 873, 58, 58);
    // 873 x 0.5 = 436.5 is drawn from 436, and 58 x 0.5 gives 29.
    QTest::newRow("0.5") << 0.5f << QRect(447, 436, 29, 29);
}

void TestVireloZoneV1::arrowIsDrawnAtTheRatio()
{
    QFETCH(float, ratio);
    QFETCH(QRect, dessin);
    QImage fleche(58, 58, QImage::Format_ARGB32);
    fleche.fill(Qt::red);
    const QString chemin = m_dir.filePath(QStringLiteral("fleche.png"));
    QVERIFY(fleche.save(chemin));
    VireloFlecheV1 item(QPointF(894, 873), chemin, chemin);
    item.setRatio(ratio);
    QCOMPARE(rouge(dessiner(&item)), dessin);
    // The 20 pixel margin is not scaled and lies on the left and top: at ratio 1 the rectangle
    // runs from 874 to 874 + 78 = 952, which is the picture's own right edge, 894 + 58.
    QCOMPARE(item.boundingRect(), QRectF(894 * ratio - 20, 873 * ratio - 20, 58 * ratio + 20, 58 * ratio + 20));
    // a picture of another size, and the same arrow at another ratio, after a first drawing
    QImage grande(116, 58, QImage::Format_ARGB32);
    grande.fill(Qt::red);
    const QString autre = m_dir.filePath(QStringLiteral("fleche-large.png"));
    QVERIFY(grande.save(autre));
    // The first path is the normal picture and the second the one shown under the pointer, so this
    // arrow doubles its width when setSurvol(true) switches it.
    VireloFlecheV1 large(QPointF(894, 873), chemin, autre);
    large.setRatio(ratio);
    QCOMPARE(rouge(dessiner(&large)), dessin);
    large.setSurvol(true);
    QCOMPARE(large.boundingRect(), QRectF(894 * ratio - 20, 873 * ratio - 20, 116 * ratio + 20, 58 * ratio + 20));
    QCOMPARE(rouge(dessiner(&large)).size(), QSize(dessin.width() * 2, dessin.height()));
    // Halved after both pictures have been drawn, so a scaled copy kept from the earlier ratio
    // would show up as a wrong size. For ratio 0.5 this gives 0.25: 116 x 0.25 = 29 wide and 58 x
    // 0.25 = 14.5, cut to 14, high.
    const float moitie = ratio / 2;
    large.setRatio(moitie);
    QCOMPARE(rouge(dessiner(&large)).size(), QSize(int(116 * moitie), int(58 * moitie)));
    QCOMPARE(large.boundingRect().size(), QSizeF(116 * moitie + 20, 58 * moitie + 20));
    // the zone's own arrow takes its set's pictures
    QScopedPointer<VireloZoneV1> zone(zoneZero(ratio));
    QCOMPARE(zone->getFleche()->getImage(), QStringLiteral(":/virelopageaccueilv1/images/Bfleche.png"));
    // A resource path that leads nowhere loads as a null image of size 0 x 0, so this also proves
    // that the picture exists.
    QCOMPARE(QImage(zone->getFleche()->getImage()).size(), QSize(58, 58));
}

void TestVireloZoneV1::hoverShowsTheBubbleOfActiveZonesOnly()
{
    QGraphicsScene scene;
    VireloZoneV1 *zone = zoneZero(1.0f);
    scene.addItem(zone);
    scene.addItem(zone->getBulle());
    scene.addItem(zone->getFleche());
    QGraphicsSceneHoverEvent entree(QEvent::GraphicsSceneHoverEnter);
    QGraphicsSceneHoverEvent sortie(QEvent::GraphicsSceneHoverLeave);
    // The handlers are called directly, so Qt does not filter by acceptHoverEvents(). That is what
    // lets the second half call hoverEnterEvent() on an inactive zone and see that the handler
    // itself does nothing.
    zone->hoverEnterEvent(&entree);
    QVERIFY(zone->getBulle()->isVisible());
    QCOMPARE(zone->getFleche()->getImage(), QStringLiteral(":/virelopageaccueilv1/images/BflecheHover.png"));
    QCOMPARE(zone->cursor().shape(), Qt::PointingHandCursor);
    zone->hoverLeaveEvent(&sortie);
    QVERIFY(!zone->getBulle()->isVisible());
    QCOMPARE(zone->getFleche()->getImage(), QStringLiteral(":/virelopageaccueilv1/images/Bfleche.png"));

    // Comes after the leave event on purpose of order: a zone made inactive while hovered keeps
    // its bubble, and the last checks would then fail.
    zone->setActif(false);
    QVERIFY(!zone->acceptHoverEvents());
    QCOMPARE(zone->cursor().shape(), Qt::ArrowCursor);
    zone->hoverEnterEvent(&entree);
    QVERIFY(!zone->getBulle()->isVisible());
    QCOMPARE(zone->getFleche()->getImage(), QStringLiteral(":/virelopageaccueilv1/images/Bfleche.png"));
}

void TestVireloZoneV1::inactiveWhileHoveredKeepsItsBubble()
{
    QScopedPointer<VireloZoneV1> zone(zoneZero(1.0f));
    QGraphicsSceneHoverEvent entree(QEvent::GraphicsSceneHoverEnter);
    zone->hoverEnterEvent(&entree);
    // Making the zone inactive stops later hovers but does not undo the current one: the bubble
    // stays visible and the arrow keeps its hover picture.
    zone->setActif(false);
    QVERIFY(zone->getBulle()->isVisible());
    QCOMPARE(zone->getFleche()->getImage(), QStringLiteral(":/virelopageaccueilv1/images/BflecheHover.png"));
}

void TestVireloZoneV1::outlineOnAndOff()
{
    QScopedPointer<VireloZoneV1> zone(zoneZero(1.0f));
    zone->setSurbrillance(true, QColor(QStringLiteral("#dcdcdc")), 4, Qt::DashLine);
    QCOMPARE(zone->pen().color(), QColor(QStringLiteral("#dcdcdc")));
    QCOMPARE(zone->pen().width(), 4);
    QCOMPARE(zone->pen().style(), Qt::DashLine);
    // The cap and join are not among the arguments; setSurbrillance() sets them itself, and they
    // shape the dashes and corners of the outline.
    QCOMPARE(zone->pen().capStyle(), Qt::SquareCap);
    QCOMPARE(zone->pen().joinStyle(), Qt::BevelJoin);
    zone->setSurbrillance(false);
    QCOMPARE(zone->pen().style(), Qt::NoPen);
}

void TestVireloZoneV1::unchangedOutlineRepaintsNothing()
{
    QGraphicsScene scene;
    VireloZoneV1 *zone = zoneZero(1.0f);
    scene.addItem(zone);
    // Connected before the outline is set, so that the first signal is seen. It may also carry the
    // repaint of the newly added zone, and is waited for and cleared before counting starts.
    QSignalSpy changes(&scene, &QGraphicsScene::changed);
    zone->setSurbrillance(true, QColor(QStringLiteral("#dcdcdc")), 4, Qt::DashLine);
    QVERIFY(changes.wait());
    changes.clear();
    // The same outline again, then taken away twice: only the change repaints.
    zone->setSurbrillance(true, QColor(QStringLiteral("#dcdcdc")), 4, Qt::DashLine);
    zone->setSurbrillance(false);
    zone->setSurbrillance(false);
    QVERIFY(changes.wait());
    // The scene gathers the updates made before control returns to the event loop into one signal,
    // hence 1 here. A needless removal is then tried alone and must give none.
    QCOMPARE(changes.count(), 1);
    changes.clear();
    zone->setSurbrillance(false);
    // Two passes, so that a signal queued during the first one still arrives before the count is
    // read.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(changes.count(), 0);
}

// A bubble or an outline drawn again after its text, ratio or pen changed shows what a
// zone built that way from the start shows, pixel for pixel, however often it was drawn
// before.
void TestVireloZoneV1::redrawnAfterAChangeAsIfNew_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("text") << QStringLiteral("text");
    QTest::newRow("ratio") << QStringLiteral("ratio");
    QTest::newRow("outline colour") << QStringLiteral("colour");
    QTest::newRow("outline width") << QStringLiteral("width");
    QTest::newRow("outline off") << QStringLiteral("off");
}

void TestVireloZoneV1::redrawnAfterAChangeAsIfNew()
{
    QFETCH(QString, change);
    // Shows the bubble explicitly, as it would otherwise appear only on hover, so its text takes
    // part in the comparison.
    const auto scene = [](VireloZoneV1 *zone, QGraphicsScene &into) {
        into.setSceneRect(0, 0, 1100, 700);
        into.addItem(zone);
        into.addItem(zone->getBulle());
        into.addItem(zone->getFleche());
        zone->getBulle()->setVisible(true);
    };
    // Source and target rectangles are equal, so the scene is drawn at scale 1, and the opaque
    // blue background makes a difference in transparency show as a difference in colour.
    const auto render = [](QGraphicsScene &from) {
        QImage image(1100, 700, QImage::Format_RGB32);
        image.fill(QColor(40, 90, 160));
        QPainter painter(&image);
        from.render(&painter, QRectF(0, 0, 1100, 700), QRectF(0, 0, 1100, 700));
        return image;
    };
    const QString autre = QStringLiteral("Écoute l'histoire");
    QGraphicsScene avant;
    VireloZoneV1 *change_ = zoneZero(0.5f);
    scene(change_, avant);
    change_->setSurbrillance(true, QColor(QStringLiteral("#dcdcdc")), 4, Qt::DashLine);
    // Drawn twice before the change, so anything the items keep from one paint to the next is
    // already in place when the change has to replace it.
    render(avant);
    render(avant);

    QGraphicsScene neuve;
    // Built directly in the final state: the new text or the new ratio goes through the
    // constructor. For the outline rows it is a plain zone at 0.5, which gets its final pen below.
    VireloZoneV1 *fresh = change == QLatin1String("text")
                              ? new VireloZoneV1(0, QRectF(776, 703, 300, 287), m_bulle, autre, andika(), 0.5f,
                                                 QPoint(672, 933), QPoint(904, 883), QStringLiteral("B"), 0, true)
                              : zoneZero(change == QLatin1String("ratio") ? 0.45f : 0.5f);
    scene(fresh, neuve);
    if (change == QLatin1String("text")) {
        change_->getBulle()->setTexte(autre);
        fresh->setSurbrillance(true, QColor(QStringLiteral("#dcdcdc")), 4, Qt::DashLine);
    } else if (change == QLatin1String("ratio")) {
        change_->setRatio(0.45f);
        fresh->setSurbrillance(true, QColor(QStringLiteral("#dcdcdc")), 4, Qt::DashLine);
    } else if (change == QLatin1String("colour")) {
        change_->setSurbrillance(true, Qt::yellow, 4, Qt::DashLine);
        fresh->setSurbrillance(true, Qt::yellow, 4, Qt::DashLine);
    } else if (change == QLatin1String("width")) {
        change_->setSurbrillance(true, QColor(QStringLiteral("#dcdcdc")), 9, Qt::DashLine);
        fresh->setSurbrillance(true, QColor(QStringLiteral("#dcdcdc")), 9, Qt::DashLine);
    } else {
        // The fresh zone gets no outline at all here, so a removed outline must leave no trace.
        change_->setSurbrillance(false);
    }
    QVERIFY(render(avant) == render(neuve));
}

// The outline on its own is what a pen of the zone's draws around its rectangle, at a
// fractional ratio too, and again at each paint.
void TestVireloZoneV1::outlineDrawnAsItsPenDraws()
{
    // At 0.4375 the rectangle starts at (339.5, 307.5625) and measures 131.25 x 125.5625, so its
    // edges fall between pixels, where a rounded position would show.
    for (const float ratio : { 0.5f, 0.4375f }) {
        QGraphicsScene scene(0, 0, 1100, 700);
        VireloZoneV1 *zone = zoneZero(ratio);
        // The zone is added without its bubble and arrow, so that nothing but the outline is
        // compared.
        scene.addItem(zone);
        zone->setSurbrillance(true, QColor(QStringLiteral("#dcdcdc")), 4, Qt::DashLine);
        QImage attendue(1100, 700, QImage::Format_RGB32);
        attendue.fill(QColor(40, 90, 160));
        QPainter direct(&attendue);
        // The pen and brush come from the zone itself: this test is about how the outline is
        // drawn, while outlineOnAndOff() checks which pen it is.
        direct.setPen(zone->pen());
        direct.setBrush(zone->brush());
        direct.drawRect(zone->rect());
        direct.end();
        for (int fois = 0; fois < 2; ++fois) {
            QImage image(1100, 700, QImage::Format_RGB32);
            image.fill(QColor(40, 90, 160));
            QPainter painter(&image);
            scene.render(&painter, QRectF(0, 0, 1100, 700), QRectF(0, 0, 1100, 700));
            painter.end();
            QVERIFY2(image == attendue, qPrintable(QStringLiteral("ratio %1, paint %2").arg(ratio).arg(fois)));
        }
    }
}

void TestVireloZoneV1::unknownArrowSetDrawsNothing()
{
    QScopedPointer<VireloZoneV1> zone(zoneZero(1.0f, QStringLiteral("X")));
    QCOMPARE(rouge(dessiner(zone->getFleche())), QRect());
    const QImage image = dessiner(zone->getFleche());
    // Compares the whole image with an empty one, since the red search above would miss a drawing
    // in another colour.
    QCOMPARE(image, [] { QImage vide(2100, 1200, QImage::Format_ARGB32); vide.fill(Qt::transparent); return vide; }());
}

void TestVireloZoneV1::arrowReportsMovesOnlyWhenMovable()
{
    QGraphicsScene scene;
    VireloZoneV1 *zone = zoneZero(1.0f);
    scene.addItem(zone);
    scene.addItem(zone->getBulle());
    VireloFlecheV1 *fleche = zone->getFleche();
    scene.addItem(fleche);
    QSignalSpy deplace(fleche, &VireloFlecheV1::posFlecheChanged);
    // Sends a press and a release straight to the handlers, so the points need not lie on the
    // arrow. The press must stay accepted, because Qt would not send the release to an item that
    // ignored it.
    auto cliquer = [&](QPointF pression, QPointF relache) {
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setButton(Qt::LeftButton);
        press.setPos(pression);
        press.setScenePos(pression);
        fleche->mousePressEvent(&press);
        QVERIFY(press.isAccepted());
        QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
        release.setButton(Qt::LeftButton);
        release.setScenePos(relache);
        fleche->mouseReleaseEvent(&release);
    };
    cliquer(QPointF(900, 880), QPointF(950, 900));
    QCOMPARE(deplace.count(), 0);
    fleche->setFlag(QGraphicsItem::ItemIsMovable);
    cliquer(QPointF(10, 5), QPointF(950, 900));
    QCOMPARE(deplace.count(), 1);
    // The reported point is the release position less the press position: 950 - 10 = 940 and 900 -
    // 5 = 895.
    QCOMPARE(deplace.first().first().toPointF(), QPointF(940, 895));
}

VIRELO_TEST_MAIN(TestVireloZoneV1)
#include "tst_virelozonev1.moc"
