/*
 * Checks the loading overlay, one shared widget that covers a page during a wait. start() disables
 * the page, tints it gray, moves the overlay into it and runs the movie; stop() enables the page,
 * switches its effect off and hides the overlay. Being a child of the covered page, the overlay is
 * destroyed along with it, and instance() then hands out a new one. A test whose page is a local
 * variable therefore leaves no covered page behind for the next.
 */
#include <QtTest>

#include <QGraphicsBlurEffect>
#include <QGraphicsColorizeEffect>
#include <QLabel>
#include <QMovie>
#include <QPointer>

#include "testsupport.h"
#include "vireloloadinganimationv1/vireloloadinganimationv1.h"

namespace {

// Asks for the instance at each call. A pointer kept across the deletion of a covered page would
// dangle.
VireloLoadingAnimationV1 *overlay()
{
    return VireloLoadingAnimationV1::instance();
}

// The label is found by object name and used without a null check, so renaming it in the overlay
// breaks these tests at once.
QMovie *movie()
{
    return overlay()->findChild<QLabel *>(QStringLiteral("vroLoadingAnimationPicture"))->movie();
}

QString caption()
{
    return overlay()->findChild<QLabel *>(QStringLiteral("vroLoadingAnimationCaption"))->text();
}

// Expected top left corner in the widget's coordinates. Each half is rounded down by itself: a
// height of 301 gives 150, less half the overlay's height. Halving the difference instead could be
// one pixel off.
QPoint centreIn(QWidget *widget)
{
    return QPoint(widget->width() / 2 - overlay()->width() / 2, widget->height() / 2 - overlay()->height() / 2);
}

// True when the widget carries the overlay's gray tint, switched on.
bool tinted(QWidget *widget)
{
    // The cast gives null both for no effect and for an effect of another kind, so a false result
    // covers those cases as well as a tint that is switched off.
    auto *tint = qobject_cast<QGraphicsColorizeEffect *>(widget->graphicsEffect());
    return tint && tint->isEnabled() && tint->color() == QColor(QStringLiteral("gray"));
}

} // namespace

class TestVireloLoadingAnimationV1 : public QObject
{
    Q_OBJECT
private slots:
    void builtHidden();
    void startCovers();
    void stopUncovers();
    void secondCycleAndCaption();
    void resizeRecentres();
    void stopOfAnotherWidget();
    void coverAnotherWithoutStop();
    void coveredWidgetDestroyedWhileShown();
    void coveredWidgetDestroyedAfterStop();
    void tintDestroyedByAnotherEffect();
};

void TestVireloLoadingAnimationV1::builtHidden()
{
    QVERIFY(overlay());
    // A second call returns the same object as long as nothing has destroyed it.
    QCOMPARE(overlay(), VireloLoadingAnimationV1::instance());
    QVERIFY(!overlay()->isVisible());
    QVERIFY(overlay()->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(movie()->isValid());
    QCOMPARE(movie()->currentPixmap().size(), QSize(83, 80));
    // One frame would stand still. frameCount() also returns 0 for formats that cannot tell their
    // length, which fails here too.
    QVERIFY(movie()->frameCount() > 1);
}

void TestVireloLoadingAnimationV1::startCovers()
{
    QWidget page;
    // The odd height brings the rounding of the centre into play.
    page.resize(400, 301);
    page.show();
    overlay()->start(&page, QStringLiteral("Veuillez patienter..."));
    QVERIFY(!page.isEnabled());
    QVERIFY(tinted(&page));
    QCOMPARE(overlay()->parentWidget(), &page);
    QVERIFY(overlay()->isVisible());
    QCOMPARE(overlay()->pos(), centreIn(&page));
    QCOMPARE(movie()->state(), QMovie::Running);
    QCOMPARE(caption(), QStringLiteral("Veuillez patienter..."));
    // The overlay must be at least as wide as its picture, which is 83 pixels.
    QVERIFY(overlay()->width() >= 83);
}

void TestVireloLoadingAnimationV1::stopUncovers()
{
    QWidget page;
    page.resize(300, 200);
    page.show();
    overlay()->start(&page, QStringLiteral("Veuillez patienter..."));
    overlay()->stop(&page);
    QVERIFY(page.isEnabled());
    // stop() leaves the effect installed and merely disables it, so finding an effect on a widget
    // does not mean that it is covered.
    QVERIFY(page.graphicsEffect());
    QVERIFY(!page.graphicsEffect()->isEnabled());
    QVERIFY(!overlay()->isVisible());
    QCOMPARE(movie()->state(), QMovie::NotRunning);
    // The overlay stays with the last covered widget.
    QCOMPARE(overlay()->parentWidget(), &page);
}

void TestVireloLoadingAnimationV1::secondCycleAndCaption()
{
    QWidget page;
    page.resize(300, 200);
    page.show();
    overlay()->start(&page, QStringLiteral("Recherche en cours"));
    overlay()->stop(&page);
    // An empty caption keeps the one shown before, which the check further down confirms. This
    // second start() must also switch on again the tint that stop() disabled.
    overlay()->start(&page, QString());
    QVERIFY(tinted(&page));
    QVERIFY(!page.isEnabled());
    QVERIFY(overlay()->isVisible());
    QCOMPARE(movie()->state(), QMovie::Running);
    QCOMPARE(caption(), QStringLiteral("Recherche en cours"));
    overlay()->stop(&page);
    QVERIFY(!tinted(&page));
    QVERIFY(page.isEnabled());
}

void TestVireloLoadingAnimationV1::resizeRecentres()
{
    QWidget page;
    page.resize(300, 200);
    page.show();
    overlay()->start(&page, QStringLiteral("Veuillez patienter..."));
    // The page is on screen, so resize() delivers its event at once and the overlay has moved by
    // the next line.
    page.resize(700, 555);
    QCOMPARE(overlay()->pos(), centreIn(&page));
    // The same position in plain numbers, independent of the helper: 700 / 2 = 350 and 555 / 2 =
    // 277, rounded down.
    QCOMPARE(overlay()->pos(), QPoint(350 - overlay()->width() / 2, 277 - overlay()->height() / 2));
    overlay()->stop(&page);
}

// stop() works on the widget it is given, covered or not: it enables it and disables whatever
// effect it carries, even one the overlay never installed. Hiding the overlay and stopping the
// movie happen as well, while the page that was really covered stays disabled and tinted.
void TestVireloLoadingAnimationV1::stopOfAnotherWidget()
{
    QWidget page;
    page.resize(300, 200);
    page.show();
    QWidget other;
    other.setEnabled(false);
    auto *blur = new QGraphicsBlurEffect;
    other.setGraphicsEffect(blur);
    overlay()->start(&page, QStringLiteral("Veuillez patienter..."));
    overlay()->stop(&other);
    QVERIFY(other.isEnabled());
    QCOMPARE(other.graphicsEffect(), blur);
    QVERIFY(!blur->isEnabled());
    QVERIFY(!overlay()->isVisible());
    QCOMPARE(movie()->state(), QMovie::NotRunning);
    // The covered widget keeps its state until it is stopped itself.
    QVERIFY(!page.isEnabled());
    QVERIFY(tinted(&page));
    overlay()->stop(&page);
    QVERIFY(page.isEnabled());
}

void TestVireloLoadingAnimationV1::coverAnotherWithoutStop()
{
    QWidget first;
    first.resize(300, 200);
    first.show();
    QWidget second;
    second.resize(500, 400);
    second.show();
    overlay()->start(&first, QStringLiteral("Un"));
    overlay()->start(&second, QStringLiteral("Deux"));
    // The running animation moves to the second widget and shows there.
    QCOMPARE(overlay()->parentWidget(), &second);
    QVERIFY(overlay()->isVisible());
    QCOMPARE(overlay()->pos(), centreIn(&second));
    QVERIFY(tinted(&second));
    // A graphics effect belongs to one widget at a time, and the first widget is left without any
    // once the second is covered.
    QVERIFY(!first.graphicsEffect());
    overlay()->stop(&second);
    // The first widget has no effect left to disable, and stop() must still enable it.
    overlay()->stop(&first);
    QVERIFY(first.isEnabled());
    QVERIFY(second.isEnabled());
}

void TestVireloLoadingAnimationV1::coveredWidgetDestroyedWhileShown()
{
    // A QPointer turns null when its object is destroyed, which is how the test sees the overlay
    // go with the page.
    QPointer<VireloLoadingAnimationV1> before = overlay();
    auto *page = new QWidget;
    page->resize(300, 200);
    page->show();
    overlay()->start(page, QStringLiteral("Veuillez patienter..."));
    delete page;
    // The overlay went with its widget; a fresh one is handed out.
    QVERIFY(before.isNull());
    QWidget other;
    other.resize(200, 100);
    other.show();
    // Here stop() comes before any start() on the new overlay: with nothing covered it still has
    // to leave the widget enabled and itself hidden.
    overlay()->stop(&other);
    QVERIFY(other.isEnabled());
    QVERIFY(!overlay()->isVisible());
    overlay()->start(&other, QString());
    QVERIFY(tinted(&other));
    QVERIFY(overlay()->isVisible());
    QCOMPARE(movie()->state(), QMovie::Running);
    QCOMPARE(overlay()->pos(), centreIn(&other));
    // Resizing shows that the new overlay follows its page as the earlier one did.
    other.resize(400, 300);
    QCOMPARE(overlay()->pos(), centreIn(&other));
    overlay()->stop(&other);
    QVERIFY(!overlay()->isVisible());
}

void TestVireloLoadingAnimationV1::coveredWidgetDestroyedAfterStop()
{
    QWidget keeper;
    keeper.resize(200, 100);
    keeper.show();
    auto *page = new QWidget;
    page->resize(300, 200);
    page->show();
    overlay()->start(page, QStringLiteral("Veuillez patienter..."));
    overlay()->stop(page);
    // Covering another widget, then destroying the first one: the overlay lives on.
    overlay()->start(&keeper, QString());
    // Taken after the overlay moved to keeper. The first page is no longer its parent, so deleting
    // that page must leave this pointer set.
    QPointer<VireloLoadingAnimationV1> current = overlay();
    delete page;
    QVERIFY(!current.isNull());
    keeper.resize(260, 180);
    QCOMPARE(overlay()->pos(), centreIn(&keeper));
    // The caption came from the first page and survives both the move and the empty caption given
    // for keeper.
    QCOMPARE(caption(), QStringLiteral("Veuillez patienter..."));
    overlay()->stop(&keeper);
}

// setGraphicsEffect() deletes the effect it replaces, so the tint used on the first widget no
// longer exists when the second is covered. The overlay has to notice this and provide a tint
// again rather than use the destroyed one.
void TestVireloLoadingAnimationV1::tintDestroyedByAnotherEffect()
{
    QWidget first;
    first.resize(300, 200);
    first.show();
    overlay()->start(&first, QStringLiteral("Veuillez patienter..."));
    overlay()->stop(&first);
    // Another effect replaces (and destroys) the tint installed on the first widget.
    first.setGraphicsEffect(new QGraphicsBlurEffect);
    QWidget second;
    second.resize(300, 200);
    second.show();
    overlay()->start(&second, QString());
    QVERIFY(tinted(&second));
    overlay()->stop(&second);
    QVERIFY(!second.graphicsEffect()->isEnabled());
}

VIRELO_TEST_MAIN(TestVireloLoadingAnimationV1)

#include "tst_vireloloadinganimationv1.moc"
