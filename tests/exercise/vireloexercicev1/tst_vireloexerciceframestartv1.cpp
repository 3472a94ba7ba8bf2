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

VIRELO_TEST_MAIN(TestVireloExerciceFrameStartV1)
#include "tst_vireloexerciceframestartv1.moc"
