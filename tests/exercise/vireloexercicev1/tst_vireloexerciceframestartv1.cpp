#include <QtTest>

#include "testsupport.h"

#include "vireloexercicev1/vireloexercicepicturesv1.h"
#include "vireloexercicev1/vireloexercicev1.h"
#include "vireloexercicev1/vireloexercicewidgetairedetravailv1.h"
#include "vireloexercicev1/vireloexercicewidgetmessagev1.h"
#include "vireloexercicev1/vireloexercicewidgettelecommandev1.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPixmapCache>
#include <QPointer>

// An exercise frame made from the pictures decoded ahead: the work area, made first, takes
// its background last, and that large picture leaves the smaller ones in the pixmap cache,
// where the buttons' style sheets look for them when they are first shown.
class TestVireloExerciceFrameStartV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void buttonPicturesStayInTheCache();
    void workAreaIsTheUsualOne();
    void widgetsStandInTheirUsualOrder();
    void frameBuiltAheadIsTakenOnceInItsHost();

private:
    QPointer<QWidget> m_host;
    VireloExerciceV1 *m_exercise = nullptr;
};

void TestVireloExerciceFrameStartV1::initTestCase()
{
    VireloExercicePicturesV1::vroPrepare();
    m_host = new QWidget;
    m_host->resize(2048, 1100);
    m_exercise = new VireloExerciceV1(m_host);
}

void TestVireloExerciceFrameStartV1::cleanupTestCase()
{
    delete m_exercise;
    delete m_host.data();
}

void TestVireloExerciceFrameStartV1::buttonPicturesStayInTheCache()
{
    const QStringList pictures = VireloExercicePicturesV1::vroRemoteControlPictures()
            + VireloExercicePicturesV1::vroMessagePlayerPictures();
    for (const QString &path : pictures) {
        QPixmap cached;
        QVERIFY2(QPixmapCache::find(VireloExercicePicturesV1::vroCacheKey(path), &cached), qPrintable(path));
        QVERIFY(!cached.isNull());
    }
    QPixmap background;
    QVERIFY(!QPixmapCache::find(VireloExercicePicturesV1::vroCacheKey(
                                        VireloExerciceWidgetAireDeTravailV1::vroDefaultBackground()),
                                &background));
}

void TestVireloExerciceFrameStartV1::workAreaIsTheUsualOne()
{
    QWidget host;
    host.resize(2048, 1100);
    // Made the usual way, its background loaded in its constructor.
    VireloExerciceWidgetAireDeTravailV1 usual(&host);
    VireloExerciceWidgetAireDeTravailV1 *area = m_exercise->getVroExerciceAireDeTravail();
    QCOMPARE(area->size(), usual.size());
    QCOMPARE(area->vroView()->size(), usual.vroView()->size());
    QCOMPARE(area->vroView()->scene()->sceneRect(), usual.vroView()->scene()->sceneRect());
    QCOMPARE(area->grab().toImage(), usual.grab().toImage());
    // A background never prepared is loaded as QPixmap(path) loads it.
    const QString other = QStringLiteral(":/vireloexercicev1/fonds/fondmessagegrand");
    QCOMPARE(VireloExercicePicturesV1::vroPixmapOutOfCache(other).toImage(), QPixmap(other).toImage());
}

void TestVireloExerciceFrameStartV1::widgetsStandInTheirUsualOrder()
{
    // Stacked (and listed) as when the work area was made and filled first: the work area
    // under the remote control, the message pop-up above both.
    const QObjectList children = m_host->children();
    const int area = children.indexOf(m_exercise->getVroExerciceAireDeTravail());
    const int remote = children.indexOf(m_exercise->getVroExerciceTelecommande());
    const int message = children.indexOf(m_exercise->getVroExerciceMessage());
    QVERIFY(area >= 0);
    QVERIFY(area < remote);
    QVERIFY(remote < message);
}

void TestVireloExerciceFrameStartV1::frameBuiltAheadIsTakenOnceInItsHost()
{
    QWidget host;
    host.resize(2048, 1100);
    QWidget other;
    other.resize(2048, 1100);
    VireloExerciceV1::vroPrepareFrame(&host);
    // Built hidden in the host, in the usual order.
    const QList<VireloExerciceWidgetAireDeTravailV1 *> areas =
            host.findChildren<VireloExerciceWidgetAireDeTravailV1 *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(areas.size(), 1);
    QPointer<VireloExerciceWidgetAireDeTravailV1> area = areas.first();
    QPointer<VireloExerciceWidgetTelecommandeV1> remote = host.findChild<VireloExerciceWidgetTelecommandeV1 *>();
    QPointer<VireloExerciceWidgetMessageV1> message = host.findChild<VireloExerciceWidgetMessageV1 *>();
    QVERIFY(remote && message);
    QVERIFY(area->isHidden() && remote->isHidden() && message->isHidden());
    // A second preparation in the same host before any exercise took the first does nothing.
    VireloExerciceV1::vroPrepareFrame(&host);
    QCOMPARE(host.findChildren<VireloExerciceWidgetTelecommandeV1 *>().size(), 1);

    // An exercise in another host builds its own and leaves the prepared frame alone.
    {
        VireloExerciceV1 elsewhere(&other);
        QVERIFY(elsewhere.getVroExerciceTelecommande() != remote);
        QCOMPARE(elsewhere.getVroExerciceTelecommande()->parentWidget(), &other);
    }
    // The host's exercise takes the prepared widgets as they are, and goes with them.
    {
        VireloExerciceV1 taking(&host);
        QCOMPARE(taking.getVroExerciceAireDeTravail(), area.data());
        QCOMPARE(taking.getVroExerciceTelecommande(), remote.data());
        QCOMPARE(taking.getVroExerciceMessage(), message.data());
        QVERIFY(area->isHidden() && remote->isHidden() && message->isHidden());
        QCOMPARE(area->vroView()->cacheMode(), QGraphicsView::CacheModeFlag(QGraphicsView::CacheBackground));
        // Listed after the exercise, as it would have built them: the host deleting its
        // children deletes the exercise first, which deletes them.
        const QObjectList children = host.children();
        QVERIFY(children.indexOf(&taking) < children.indexOf(area.data()));
        QVERIFY(children.indexOf(area.data()) < children.indexOf(remote.data()));
        QVERIFY(children.indexOf(remote.data()) < children.indexOf(message.data()));
        // Taken once: the next exercise in the host builds its own.
        VireloExerciceV1 next(&host);
        QVERIFY(next.getVroExerciceTelecommande() != remote);
        QCOMPARE(host.findChildren<VireloExerciceWidgetTelecommandeV1 *>().size(), 2);
    }
    QVERIFY(!area && !remote && !message);
    QVERIFY(host.findChildren<VireloExerciceWidgetTelecommandeV1 *>().isEmpty());

    // A host deleted with its exercise (as the direct launch's view closes) takes both.
    QPointer<QWidget> closing = new QWidget;
    VireloExerciceV1::vroPrepareFrame(closing);
    QPointer<VireloExerciceWidgetMessageV1> closingMessage = closing->findChild<VireloExerciceWidgetMessageV1 *>();
    QPointer<VireloExerciceV1> closingExercise = new VireloExerciceV1(closing);
    QCOMPARE(closingExercise->getVroExerciceMessage(), closingMessage.data());
    delete closing.data();
    QVERIFY(!closingExercise && !closingMessage);
}

VIRELO_TEST_MAIN(TestVireloExerciceFrameStartV1)
#include "tst_vireloexerciceframestartv1.moc"
