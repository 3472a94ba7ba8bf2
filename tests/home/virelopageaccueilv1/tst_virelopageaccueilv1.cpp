/*
 * Checks the home page, a graphics view with five clickable zones and their bubbles, laid out for
 * a 2048 x 1100 design and scaled to fit its parent. Fitting the page sets the display ratio
 * shared by the program, from which the zones take their size, so the geometry tests compare both.
 * The mouse tests give their points in design coordinates and convert them to the view before
 * clicking, then read the outcome from the page's signals. The shared ratio is put back after each
 * test.
 */
#include <QtTest>

#include <QGraphicsProxyWidget>
#include <QPushButton>
#include <QTranslator>
#include <QWidget>

#include "testsupport.h"
#include "virelographicmenuv1/virelographicmenuv1.h"
#include "virelopageaccueilv1/virelobullev1.h"
#include "virelopageaccueilv1/virelopageaccueilv1.h"
#include "virelopageaccueilv1/virelozonev1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

// Tests on geometry and texts build an unshown page in a plain parent; those on keys and mouse use
// PageAffichee, which waits until the page is on screen.
class TestVireloPageAccueilV1 : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void fitsParent_data();
    void fitsParent();
    void equalAspectTakesTheHeight();
    void followsParentWhileShown();
    void parentCoversWhatLiesUnder();
    void shippedZones();
    void placesMenuAndBackButton();
    void spaceBarShowsBubblesWhileHeld();
    void rightButtonShowsBubblesWhileHeld();
    void clickOnActiveZoneReportsItsNumber_data();
    void clickOnActiveZoneReportsItsNumber();
    void clickOnInactiveZoneOrBackground();
    void zonesComeBackActive();
    void bubblesFollowTheLanguage();
};

namespace {
QList<bool> bullesVisibles(const VireloPageAccueilV1 &page)
{
    // Same order as getZones(). Visibility of a graphics item does not depend on a view being
    // shown, so this also works on a page that never appeared.
    QList<bool> visibles;
    for (VireloZoneV1 *zone : page.getZones())
        visibles << zone->getBulle()->isVisible();
    return visibles;
}

const QList<bool> toutes { true, true, true, true, true };
const QList<bool> aucune { false, false, false, false, false };

// A page shown in a parent of the given size.
struct PageAffichee {
    explicit PageAffichee(QSize taille)
        : page(&parent)
    {
        parent.resize(taille);
        parent.show();
        ok = QTest::qWaitForWindowExposed(&parent);
    }
    // Declared before the page on purpose: it must exist when the page is built with it as parent,
    // and members are destroyed in reverse order, so the page goes first and the parent never
    // deletes a member.
    QWidget parent;
    VireloPageAccueilV1 page;
    // Left for the tests to check, because a failed QVERIFY in the constructor would leave the
    // constructor but not stop the test.
    bool ok = false;
};

// Where a design point of the background is in the view's coordinates.
QPoint design(const VireloPageAccueilV1 &page, QPointF point)
{
    // 1100 is the design height. In a 1024 x 600 parent the page is 550 high, so the ratio is 0.5
    // and the design point (1500, 900) becomes (750, 450).
    const float ratio = float(page.height()) / 1100.0f;
    return QPoint(int(point.x() * ratio), int(point.y() * ratio));
}
} // namespace

void TestVireloPageAccueilV1::cleanup()
{
    // Each fitting of a page changes this shared value, and the next test must not start from it.
    VireloProgramValuesV1::vroSetDisplayRatio(1.0f);
}

// The page keeps the 2048 : 1100 shape, fills one dimension and is centred in the other, with
// fractions cut off. For 1920 x 1080 the ratio is 1920 / 2048 = 0.9375, the height 1031.25 becomes
// 1031 and the top (1080 - 1031) / 2 = 24.5 becomes 24. For 1100 x 500 the height decides: the
// width 930.9 becomes 930 and the left edge (1100 - 930) / 2 = 85.
void TestVireloPageAccueilV1::fitsParent_data()
{
    QTest::addColumn<QSize>("parentSize");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<float>("ratio");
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
    // A value that no row expects, so the test fails if the call does not set the ratio anew.
    VireloProgramValuesV1::vroSetDisplayRatio(0.1f);
    page.setDimensionsWidget();
    // One call gives one signal, even though the page, the scene and the zones all change size.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(page.geometry(), expected);
    QCOMPARE(VireloProgramValuesV1::vroDisplayRatio(), ratio);
    QCOMPARE(page.sceneRect(), QRectF(0, 0, expected.width(), expected.height()));
    // every zone follows: zone 0 is (776, 703, 300, 287) at design size
    const double r = ratio;
    // The ratio is widened from float instead of being computed again as a double, which keeps the
    // float's rounding for values such as 500 / 1100. At 0.5 the rectangle is (388, 351.5, 150,
    // 143.5).
    QCOMPARE(page.getZones().first()->rect(), QRectF(776 * r, 703 * r, 300 * r, 287 * r));
}

// The boundary between the two ways of fitting: 1024 x 550 has exactly the shape of the design, so
// the page fills the parent with no margin.
void TestVireloPageAccueilV1::equalAspectTakesTheHeight()
{
    QWidget parent;
    parent.resize(1024, 550);
    VireloPageAccueilV1 page(&parent);
    page.setDimensionsWidget();
    QCOMPARE(VireloProgramValuesV1::vroDisplayRatio(), 0.5f);
    QCOMPARE(page.height(), 550);
    QCOMPARE(page.y(), 0);
}

void TestVireloPageAccueilV1::followsParentWhileShown()
{
    QWidget parent;
    parent.resize(1024, 600);
    VireloPageAccueilV1 page(&parent);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // No call to setDimensionsWidget() came before this: being shown is enough for the page to fit
    // itself.
    QCOMPARE(VireloProgramValuesV1::vroDisplayRatio(), 0.5f);
    QSignalSpy changed(&page, &VireloPageAccueilV1::dimensionsChangees);
    // the main window refits the page when it is resized
    parent.resize(2048, 1100);
    page.setDimensionsWidget();
    // At least one, as the resize of the shown parent may lead to a signal besides that of the
    // explicit call.
    QVERIFY(changed.count() >= 1);
    QCOMPARE(page.size(), QSize(2048, 1100));
    QCOMPARE(VireloProgramValuesV1::vroDisplayRatio(), 1.0f);
}

void TestVireloPageAccueilV1::parentCoversWhatLiesUnder()
{
    // A repaint of the page's edge around the view (the idle hint reaches there) paints the
    // page's colour, and nothing of what lies under the page.
    QWidget fenetre;
    // Three layers: the window, the page's parent over all of it, and the page centred inside
    // that. The strips above and below the page belong to the parent.
    fenetre.resize(1024, 600);
    QWidget *pageParent = new QWidget(&fenetre);
    pageParent->resize(1024, 600);
    VireloPageAccueilV1 page(pageParent);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    QCOMPARE(page.geometry(), QRect(0, 25, 1024, 550));
    // The first frame painted whole, the window under the page included.
    QTest::qWait(50);

    // Counts the paint events of the two lower layers. The comparison adds 1 when the event is for
    // that object and 0 otherwise.
    struct Peintures : QObject {
        int fenetre = 0, page = 0;
        QObject *laFenetre = nullptr, *laPage = nullptr;
        bool eventFilter(QObject *objet, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                fenetre += objet == laFenetre;
                page += objet == laPage;
            }
            // Lets the event through, so that the widgets really are painted while being counted.
            return false;
        }
    } peintures;
    peintures.laFenetre = &fenetre;
    peintures.laPage = pageParent;
    fenetre.installEventFilter(&peintures);
    pageParent->installEventFilter(&peintures);
    // The strip under the view: the page ends at 25 + 550 = 575, and 25 rows remain to the
    // parent's bottom at 600.
    pageParent->update(QRect(0, 575, 1024, 25));
    QTRY_VERIFY(peintures.page > 0);
    // An opaque widget spares Qt from painting what lies beneath it, so a paint event for the
    // window would mean that the strip lets it show through.
    QCOMPARE(peintures.fenetre, 0);
    // A pixel inside that strip, in the colour which the page's style sheet gives its parent.
    QCOMPARE(pageParent->grab(QRect(10, 590, 1, 1)).toImage().pixelColor(0, 0), QColor(31, 44, 78));
}

// Checks the zones as the constructor leaves them; the page is neither shown nor fitted here.
void TestVireloPageAccueilV1::shippedZones()
{
    QWidget parent;
    parent.resize(2048, 1100);
    VireloPageAccueilV1 page(&parent);
    const QStringList textes { "Images en ordre sans texte", "Images en ordre avec texte", "Associe texte et image",
                               "Enregistre-toi", QString::fromUtf8("Écoute l'histoire") };
    QCOMPARE(page.getZones().size(), 5);
    for (int i = 0; i < 5; ++i) {
        VireloZoneV1 *zone = page.getZones().at(i);
        QCOMPARE(zone->getNumero(), i);
        QCOMPARE(zone->getBulle()->getTexte(), textes.at(i));
        QVERIFY(zone->isActif());
        QVERIFY(!zone->getBulle()->isVisible());
        // The zones keep the type number of a plain rectangle item, so qgraphicsitem_cast to
        // QGraphicsRectItem accepts them.
        QCOMPARE(zone->type(), int(QGraphicsRectItem::Type));
        QCOMPARE(zone->scene(), page.scene());
        QCOMPARE(zone->getBulle()->scene(), page.scene());
    }
    // The page styles its parent and not just itself, which is how the margins around it get their
    // colour.
    QCOMPARE(parent.styleSheet(), QStringLiteral("background-color:rgb(31,44,78);margin: 0; border-width: 0"));
}

void TestVireloPageAccueilV1::placesMenuAndBackButton()
{
    QWidget parent;
    parent.resize(1024, 600);
    VireloPageAccueilV1 page(&parent);
    page.setDimensionsWidget();
    // the menu in the top-right corner, the back button hidden in the bottom-left one
    VireloGraphicMenuV1 *menu = page.getGraphicMenu();
    QCOMPARE(menu->parentWidget(), &page);
    // QRect counts the right edge as the last pixel inside, hence width - 1.
    QCOMPARE(menu->geometry().topRight(), QPoint(page.width() - 1, 0));
    QPushButton *retour = page.getBoutonRetourEditeur();
    QCOMPARE(retour->text(), QStringLiteral("Revenir à l'éditeur"));
    QVERIFY(!retour->isVisible());
    // The button lives in the scene through a proxy, so its place is read there in scene
    // coordinates, with its own height taken off the page's.
    QCOMPARE(retour->graphicsProxyWidget()->pos(), QPointF(0, page.height() - retour->height()));
}

void TestVireloPageAccueilV1::spaceBarShowsBubblesWhileHeld()
{
    PageAffichee vue(QSize(1024, 600));
    QVERIFY(vue.ok);
    // All zones are switched off first, to show that the space bar ignores whether a zone is
    // active.
    vue.page.desactiverZones(true);
    QTest::keyPress(&vue.page, Qt::Key_Space);
    // inactive zones included
    QCOMPARE(bullesVisibles(vue.page), toutes);
    QTest::keyRelease(&vue.page, Qt::Key_Space);
    QCOMPARE(bullesVisibles(vue.page), aucune);
    // the release hides even those the page showed for active zones only
    vue.page.desactiverZones(false);
    // The second argument says whether inactive zones are included. All are active again here, so
    // all five bubbles appear even with false.
    vue.page.afficherBulles(true, false);
    QCOMPARE(bullesVisibles(vue.page), toutes);
    QTest::keyPress(&vue.page, Qt::Key_Space);
    QTest::keyRelease(&vue.page, Qt::Key_Space);
    QCOMPARE(bullesVisibles(vue.page), aucune);
}

void TestVireloPageAccueilV1::rightButtonShowsBubblesWhileHeld()
{
    PageAffichee vue(QSize(1024, 600));
    QVERIFY(vue.ok);
    const QPoint fond = design(vue.page, QPointF(1500, 900));
    // Sent to the viewport, which is the widget that receives a graphics view's mouse events. The
    // point is bare background, so the bubbles appear without a zone being aimed at.
    QTest::mousePress(vue.page.viewport(), Qt::RightButton, Qt::NoModifier, fond);
    QCOMPARE(bullesVisibles(vue.page), toutes);
    QTest::mouseRelease(vue.page.viewport(), Qt::RightButton, Qt::NoModifier, fond);
    QCOMPARE(bullesVisibles(vue.page), aucune);
}

// Points in design coordinates. The last two rows aim at things drawn over a zone, which must pass
// the click on to the zone beneath.
void TestVireloPageAccueilV1::clickOnActiveZoneReportsItsNumber_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("numero");
    QTest::newRow("inside zone 0") << QPointF(1000, 760) << 0;
    QTest::newRow("inside zone 1") << QPointF(1700, 420) << 1;
    QTest::newRow("inside zone 2") << QPointF(1034, 540) << 2;
    QTest::newRow("inside zone 3") << QPointF(300, 500) << 3;
    QTest::newRow("inside zone 4") << QPointF(900, 200) << 4;
    // zone 0's arrow, drawn from (894, 873)
    QTest::newRow("on zone 0's arrow") << QPointF(920, 900) << 0;
    // zone 2's bubble starts at (924, 340), inside its rectangle from y = 344
    QTest::newRow("zone 2's bubble inside its zone") << QPointF(960, 370) << 2;
}

void TestVireloPageAccueilV1::clickOnActiveZoneReportsItsNumber()
{
    QFETCH(QPointF, point);
    QFETCH(int, numero);
    PageAffichee vue(QSize(1024, 600));
    QVERIFY(vue.ok);
    // Shows the bubbles beforehand, so that they lie over the zones and could intercept the click.
    vue.page.afficherBulles(true, true);
    // The signal has two overloads, with and without the text, and each needs its own spy.
    QSignalSpy numeros(&vue.page, qOverload<int>(&VireloPageAccueilV1::boutonPressed));
    QSignalSpy textes(&vue.page, qOverload<int, QString>(&VireloPageAccueilV1::boutonPressed));
    QTest::mouseClick(vue.page.viewport(), Qt::LeftButton, Qt::NoModifier, design(vue.page, point));
    QCOMPARE(numeros.count(), 1);
    QCOMPARE(numeros.first().first().toInt(), numero);
    QCOMPARE(textes.count(), 1);
    // The text sent along is that of the bubble belonging to the clicked zone.
    QCOMPARE(textes.first().at(1).toString(), vue.page.getZones().at(numero)->getBulle()->getTexte());
}

void TestVireloPageAccueilV1::clickOnInactiveZoneOrBackground()
{
    PageAffichee vue(QSize(1024, 600));
    QVERIFY(vue.ok);
    vue.page.afficherBulles(true, true);
    QSignalSpy numeros(&vue.page, qOverload<int>(&VireloPageAccueilV1::boutonPressed));
    QSignalSpy fond(&vue.page, &VireloPageAccueilV1::signalVroPageAccueilMousePressed);
    // Just this zone is switched off; its bubble stays visible from the call above.
    vue.page.getZones().at(2)->setActif(false);
    QTest::mouseClick(vue.page.viewport(), Qt::LeftButton, Qt::NoModifier, design(vue.page, QPointF(1034, 540)));
    QCOMPARE(numeros.count(), 0);
    // An inactive zone swallows the click: it reports no number, and it does not count as
    // background either.
    QCOMPARE(fond.count(), 0);
    // zone 4's bubble (376, 51) outside its rectangle (from x = 552) does not count
    QTest::mouseClick(vue.page.viewport(), Qt::LeftButton, Qt::NoModifier, design(vue.page, QPointF(420, 80)));
    QCOMPARE(numeros.count(), 0);
    // the bare background: the press is reported, the release is not a zone click
    QTest::mouseClick(vue.page.viewport(), Qt::LeftButton, Qt::NoModifier, design(vue.page, QPointF(1500, 900)));
    QCOMPARE(numeros.count(), 0);
    // One in all, from the press on the bare background. The click on zone 4's bubble was
    // therefore not reported as background.
    QCOMPARE(fond.count(), 1);
}

void TestVireloPageAccueilV1::zonesComeBackActive()
{
    QWidget parent;
    parent.resize(1024, 600);
    VireloPageAccueilV1 page(&parent);
    page.desactiverZones(true);
    for (VireloZoneV1 *zone : page.getZones())
        QVERIFY(!zone->isActif());
    // With false as second argument the bubbles of inactive zones stay hidden, and here every zone
    // is inactive.
    page.afficherBulles(true, false);
    QCOMPARE(bullesVisibles(page), aucune);
    page.desactiverZones(false);
    for (VireloZoneV1 *zone : page.getZones())
        QVERIFY(zone->isActif());
}

void TestVireloPageAccueilV1::bubblesFollowTheLanguage()
{
    QWidget parent;
    parent.resize(1024, 600);
    VireloPageAccueilV1 page(&parent);
    QTranslator english;
    QVERIFY(english.load(TestSupport::binaryPath(QStringLiteral("lang/dunmarsh-marbelune_en.qm"))));
    QVERIFY(QCoreApplication::installTranslator(&english));
    // The bubbles are translated by this explicit call, unlike the picture menu, which reacts to
    // the language change event.
    page.retraduireBulles();
    QCOMPARE(page.getZones().at(4)->getBulle()->getTexte(), QStringLiteral("Listen to the story"));
    QCOMPARE(page.getZones().at(3)->getBulle()->getTexte(), QStringLiteral("Record yourself"));
    // the back button keeps the language it was built in
    QCOMPARE(page.getBoutonRetourEditeur()->text(), QStringLiteral("Revenir à l'éditeur"));
    QCoreApplication::removeTranslator(&english);
    // Called again after the removal, because the bubbles hold their text until they are told to
    // fetch it anew.
    page.retraduireBulles();
    QCOMPARE(page.getZones().at(4)->getBulle()->getTexte(), QString::fromUtf8("Écoute l'histoire"));
}

VIRELO_TEST_MAIN(TestVireloPageAccueilV1)
#include "tst_virelopageaccueilv1.moc"
