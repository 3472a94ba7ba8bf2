#include "editortestsupport.h"
#include "exercisetestsupport.h"
#include "testsupport.h"

#include "dunmarshmainwindow.h"
#include "exerciceimagesenordre.h"
#include "vireloexercicev1/vireloexercicewidgetmessagev1.h"
#include "vireloexercicev1/vireloexercicewidgettelecommandev1.h"
#include "vireloexercicev1/virelostatemachinev1.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"
#include "virelographicsetiquettev1/virelographicsetiquettev1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomultimediav1/virelomediagraphicsbuttonv1.h"
#include "virelopageaccueilv1/virelobullev1.h"
#include "virelopageaccueilv1/vireloflechev1.h"
#include "virelopageaccueilv1/virelopageaccueilv1.h"
#include "virelopageaccueilv1/virelozonev1.h"
#include "vireloboxfilemanagerv1/vireloboxfilemanagerv1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

#include <QAction>
#include <QDir>
#include <QFontMetrics>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>

// Nothing cut off or covered on the pupil's screens, at the window sizes a classroom has and
// in both languages: every caption fits its button, every bubble its picture and clear of
// its arrow, the remote control, the pop-ups and the idle hint inside the window, the hint
// over no zone, the blue "+" of a picture beside its text.
class TestDunmarshFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void nothingCutOrCovered_data();
    void nothingCutOrCovered();

private:
    QPointer<DunmarshMainWindow> m_window;
};

namespace {

// A widget's rectangle in the window's coordinates; one shown in a graphics view through a
// proxy is taken where the view shows it, cut to the view's visible part.
QRect onWindow(QWidget *widget, QWidget *window)
{
    if (QGraphicsProxyWidget *proxy = widget->graphicsProxyWidget()) {
        QGraphicsView *view = proxy->scene()->views().value(0);
        const QRect inView = view->mapFromScene(proxy->sceneBoundingRect()).boundingRect();
        return QRect(view->viewport()->mapTo(window, inView.topLeft()), inView.size());
    }
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// A scene rectangle of the home page in the window's coordinates.
QRect sceneOnWindow(QGraphicsView *view, const QRectF &rect, QWidget *window)
{
    const QRect inView = view->mapFromScene(rect).boundingRect();
    return QRect(view->viewport()->mapTo(window, inView.topLeft()), inView.size());
}

// The room a button's style gives its caption, and what the caption needs in the font shown.
QString captionDoesNotFit(QPushButton *button)
{
    if (!button->isVisible() || button->text().isEmpty())
        return QString();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text().remove(QLatin1Char('&')));
    if (needed <= contents.width() && contents.right() <= button->rect().right())
        return QString();
    return QStringLiteral("%1 \"%2\": %3 px in %4 px").arg(button->objectName(), button->text()).arg(needed).arg(contents.width());
}

QStringList captionsNotFitting(QWidget *under)
{
    QStringList faults;
    for (QPushButton *button : under->findChildren<QPushButton *>()) {
        const QString fault = captionDoesNotFit(button);
        if (!fault.isEmpty())
            faults << fault;
    }
    return faults;
}

} // namespace

void TestDunmarshFit::initTestCase()
{
    qApp->setQuitOnLastWindowClosed(false);
    // The translations are looked for in "lang" under the working directory.
    QVERIFY(QDir::setCurrent(TestSupport::binaryPath(QString())));
}

void TestDunmarshFit::cleanup()
{
    delete m_window;
    QTRY_VERIFY(m_window.isNull());
    qApp->setProperty("moduleEnCours", QVariant());
}

void TestDunmarshFit::nothingCutOrCovered_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");
    for (const QSize &size : { QSize(1024, 600), QSize(1280, 800), QSize(1920, 1080) })
        for (const char *language : { "fr", "en" })
            QTest::newRow(qPrintable(QStringLiteral("%1x%2 %3").arg(size.width()).arg(size.height()).arg(QLatin1String(language))))
                << size << QString::fromLatin1(language);
}

void TestDunmarshFit::nothingCutOrCovered()
{
    QFETCH(QSize, size);
    QFETCH(QString, language);

    m_window = new DunmarshMainWindow(nullptr);
    DunmarshMainWindow *window = m_window;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The window opens maximised: a classroom screen of that size.
    window->showNormal();
    window->resize(size);
    QTRY_COMPARE(window->size(), size);
    QTRY_COMPARE(TestSupport::activeStates(window), QStringList({ "globalState", "homeState" }));
    window->findChild<QAction *>(language)->trigger();
    QVERIFY(window->findChild<QAction *>(language)->isChecked());

    // The shipped module, opened through the box file manager as a user does.
    window->findChild<QAction *>(QStringLiteral("action_Ouvrir_un_module"))->trigger();
    window->vroDMMWSMgetVireloBoxFileManager()->ouvertureFichier(
        TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")));
    auto *pages = window->findChild<QStackedWidget *>(QStringLiteral("swMainWindow"));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("pageHome"));
    auto *page = qobject_cast<VireloPageAccueilV1 *>(window->vroDMMWSMgetVireloPageAccueil());
    QVERIFY(page);
    const QRect inside = window->rect();
    QTRY_VERIFY(inside.contains(onWindow(page, window)) && page->width() > size.width() / 2);

    // The idle hint shows every bubble: each one's text fits its picture, the bubble lies on
    // the page clear of every arrow, and the hint lies in the window over no zone or bubble.
    emit page->signalVroPageAccueilMousePressed();
    auto *hint = window->findChild<VireloMessageBoxV1 *>(QStringLiteral("hintBox"));
    QVERIFY(hint && hint->isVisible());
    const QRect hintRect = onWindow(hint, window);
    QVERIFY2(inside.contains(hintRect), qPrintable(QStringLiteral("hint %1,%2 %3x%4").arg(hintRect.x()).arg(hintRect.y())
                                                       .arg(hintRect.width()).arg(hintRect.height())));
    const QList<VireloZoneV1 *> zones = page->getZones();
    QCOMPARE(zones.size(), 5);
    const float r = VireloProgramValuesV1::vroDisplayRatio();
    for (VireloZoneV1 *zone : zones) {
        VireloBulleV1 *bubble = zone->getBulle();
        QVERIFY(bubble->isVisible());
        const QRectF drawn = bubble->rectDessine();
        const QFontMetrics metrics(bubble->policeDessinee());
        const int needed = metrics.horizontalAdvance(bubble->getTexte());
        // The text as drawn: 20 design pixels in, its baseline 50 below the top.
        const QRectF text(drawn.left() + 20 * r, drawn.top() + 50 * r - metrics.ascent(), needed,
                          metrics.ascent() + metrics.descent());
        QVERIFY2(needed + 2 * int(20 * r) <= drawn.width() + 1, qPrintable(bubble->getTexte()));
        QVERIFY2(page->sceneRect().contains(drawn), qPrintable(bubble->getTexte()));
        // No arrow over the text (an arrow pointing down may touch its bubble's edge).
        for (VireloZoneV1 *other : zones) {
            // The arrow's picture lies 20 pixels inside the top left of its bounding box.
            const QRectF arrow = other->getFleche()->boundingRect().adjusted(20, 20, 0, 0);
            QVERIFY2(!text.intersects(arrow), qPrintable(bubble->getTexte()));
        }
        QVERIFY2(!hintRect.intersects(sceneOnWindow(page, drawn, window)), qPrintable(bubble->getTexte()));
        QVERIFY2(!hintRect.intersects(sceneOnWindow(page, zone->sceneBoundingRect(), window)),
                 qPrintable(bubble->getTexte()));
    }
    QTRY_VERIFY2(captionsNotFitting(page).isEmpty(), qPrintable(captionsNotFitting(page).join(QLatin1Char('|'))));
    QMouseEvent move(QEvent::MouseMove, QPointF(21, 21), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(page->viewport(), &move);
    QTRY_VERIFY(!hint->isVisible());

    // Each exercise: the remote control and its pictures inside the window, the captions of
    // its buttons (which change state by state) in them, the pop-up shown inside the window.
    const auto checkExercise = [&](VireloStateMachineV1 *exercise, const char *where) -> bool {
        VireloExerciceWidgetTelecommandeV1 *remote = exercise->getVroExerciceTelecommande();
        const QString at = QLatin1String(where);
        if (!QTest::qWaitFor([remote] { return remote->isVisible(); }, 10000)) {
            qWarning() << "remote control hidden at" << at;
            return false;
        }
        const QRect remoteRect = onWindow(remote, window);
        if (!inside.contains(remoteRect)) {
            qWarning() << "remote control" << remoteRect << "out of the window at" << at;
            return false;
        }
        for (VireloFlatBoutonV1 *button : remote->findChildren<VireloFlatBoutonV1 *>()) {
            const QRect picture = button->geometry().adjusted(button->getMarginLeft(), button->getMarginTop(),
                                                              -button->getMarginRight(), -button->getMarginBottom());
            if (button->isVisible() && !remote->rect().contains(picture)) {
                qWarning() << button->objectName() << picture << "out of the remote control at" << at;
                return false;
            }
        }
        if (!QTest::qWaitFor([page] { return captionsNotFitting(page).isEmpty(); }, 5000)) {
            qWarning() << captionsNotFitting(page) << "at" << at;
            return false;
        }
        for (VireloExerciceWidgetMessageV1 *popup : page->findChildren<VireloExerciceWidgetMessageV1 *>()) {
            if (!popup->isVisible())
                continue;
            const QRect popupRect = onWindow(popup, window);
            if (!inside.contains(popupRect) || !inside.contains(onWindow(page, window).intersected(popupRect))
                || popupRect.top() < onWindow(page, window).top()) {
                qWarning() << "pop-up" << popupRect << "cut in" << inside << "at" << at;
                return false;
            }
        }
        return true;
    };
    const auto button = [page](const char *name) { return page->findChild<QAbstractButton *>(QLatin1String(name)); };

    // Pictures in order with texts, to its summary by the solution.
    emit page->boutonPressed(1);
    QPointer<ExerciceImagesEnOrdre> pictures = page->findChild<ExerciceImagesEnOrdre *>();
    QVERIFY(pictures);
    QVERIFY(TestSupport::reach(pictures, "presentationSequence"));
    QVERIFY(checkExercise(pictures, "presentation"));
    button("btnSuivant")->click();
    QVERIFY(TestSupport::reach(pictures, "Question"));
    QTRY_VERIFY_WITH_TIMEOUT(button("btnCorriger")->isEnabled() && pictures->getVroExerciceTelecommande()->isEnabled(),
                             30000);
    QVERIFY(checkExercise(pictures, "question"));
    QVERIFY(!pictures->getEtiquettes().isEmpty());
    for (VireloGraphicsEtiquetteV1 *label : pictures->getEtiquettes()) {
        QGraphicsTextItem *text = label->getItemTexte();
        QVERIFY(text && text->isVisible() && !text->toPlainText().isEmpty());
        int plus = 0;
        for (QGraphicsItem *child : label->childItems()) {
            if (auto *media = dynamic_cast<VireloMediaGraphicsButtonV1 *>(child)) {
                ++plus;
                QVERIFY2(!media->sceneBoundingRect().intersects(text->sceneBoundingRect()), qPrintable(text->toPlainText()));
            }
        }
        QCOMPARE(plus, 1);
    }
    button("btnCorriger")->click();
    QVERIFY(TestSupport::reach(pictures, "afficheCorrectionQuestion"));
    QVERIFY(checkExercise(pictures, "solution"));
    QTRY_VERIFY(button("btnSuivant")->isEnabled());
    button("btnSuivant")->click();
    QVERIFY(TestSupport::reach(pictures, "bilanExercice", 15000));
    QTRY_VERIFY(pictures->getVroExerciceMessage()->isVisible());
    QVERIFY(checkExercise(pictures, "summary"));
    delete pictures.data();
    QTRY_COMPARE(TestSupport::activeStates(window), QStringList({ "globalState", "homeState" }));

    // The three others, on their first screens.
    for (int zone : { 2, 3, 4 }) {
        emit page->boutonPressed(zone);
        QPointer<VireloStateMachineV1> exercise = page->findChild<VireloStateMachineV1 *>();
        QVERIFY(exercise);
        QVERIFY(TestSupport::reach(exercise, "presentationSequence"));
        QVERIFY2(checkExercise(exercise, "presentation"), qPrintable(QString::number(zone)));
        button("btnSuivant")->click();
        QTRY_VERIFY(!TestSupport::inState(exercise->getVroMachine(), "presentationSequence"));
        QVERIFY2(checkExercise(exercise, "after presentation"), qPrintable(QString::number(zone)));
        delete exercise.data();
        QTRY_COMPARE(TestSupport::activeStates(window), QStringList({ "globalState", "homeState" }));
    }
}

VIRELO_TEST_MAIN(TestDunmarshFit)
#include "tst_dunmarshfit.moc"
