#include <QtTest>

#include <QApplication>
#include <QDesktopWidget>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPixmapCache>

#include "testsupport.h"
#include "vireloexercicev1/vireloexercicepicturesv1.h"
#include "vireloexercicev1/vireloexercicewidgetairedetravailv1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

// The backgrounds that the workers scale ahead stand for the frame's own smooth scaling only
// for the very pixmap handed out, at the very size the frame asks: a process of its own, so
// that the pictures are still waiting when each check takes them. Run twice: prepared once
// the application object exists, and prepared before it (the direct road's start).
class TestVireloExerciceScaledAheadV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void workAreaShowsTheScaledPicture();
    void takenOnceForItsOwnPixmapAndSize();
    void remoteControlTopAndLevelByWidth();

private:
    static QSize atRatio(const QPixmap &picture);
    float m_ratio = 0;
};

namespace {
const QString kAire = QStringLiteral(":/vireloexercicev1/fonds/airedetravail");
const QString kTelecommande = QStringLiteral(":/vireloexercicev1/fonds/telecommande");

QImage freshScaled(const QString &path, const QSize &size)
{
    QPixmapCache::clear();
    const QImage image = QPixmap(path).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage();
    QPixmapCache::clear();
    return image;
}
} // namespace

void TestVireloExerciceScaledAheadV1::initTestCase()
{
    // The ratio of the direct launch: the design surface fitted to the desktop.
    const QRect desktop = QApplication::desktop()->geometry();
    m_ratio = float(qMin(desktop.width() / 2048.0, desktop.height() / 1100.0));
    QVERIFY(m_ratio > 0);
    VireloProgramValuesV1::vroSetDisplayRatio(m_ratio);
    VireloExercicePicturesV1::vroPrepare();
}

QSize TestVireloExerciceScaledAheadV1::atRatio(const QPixmap &picture)
{
    const float r = VireloProgramValuesV1::vroDisplayRatio();
    return QSize(qRound(picture.width() * r), qRound(picture.height() * r));
}

// Through the real work area: its background is the picture scaled as it always was.
void TestVireloExerciceScaledAheadV1::workAreaShowsTheScaledPicture()
{
    QWidget host;
    host.resize(2048, 1100);
    VireloExerciceWidgetAireDeTravailV1 aire(&host);
    QGraphicsPixmapItem *fond = nullptr;
    for (QGraphicsItem *item : aire.vroView()->scene()->items())
        if (auto *picture = qgraphicsitem_cast<QGraphicsPixmapItem *>(item))
            if (picture->zValue() == -10)
                fond = picture;
    QVERIFY(fond);
    const QSize size(qRound(1550 * m_ratio), qRound(1100 * m_ratio));
    QCOMPARE(fond->pixmap().size(), QSize(1550, 1100).scaled(size, Qt::KeepAspectRatio));
    QCOMPARE(fond->pixmap().toImage(), freshScaled(kAire, size));
    QCOMPARE(aire.size(), fond->pixmap().size());
}

void TestVireloExerciceScaledAheadV1::takenOnceForItsOwnPixmapAndSize()
{
    const QPixmap source = VireloExercicePicturesV1::vroPixmap(kTelecommande);
    QVERIFY(!source.isNull());
    const QSize size = atRatio(source);
    QPixmap scaled;
    // Another pixmap (the same picture painted on) has nothing scaled ahead, and asking for
    // it leaves the handed-out pixmap's copy alone.
    QPixmap changed = source;
    {
        QPainter painter(&changed);
        painter.fillRect(QRect(0, 0, 10, 10), Qt::blue);
    }
    QVERIFY(!VireloExercicePicturesV1::vroTakeScaled(changed, size, Qt::KeepAspectRatio, &scaled));
    QVERIFY(!VireloExercicePicturesV1::vroTakeScaled(QPixmap(), size, Qt::KeepAspectRatio, &scaled));
    // The very pixmap at its size: what its own smooth scaling gives, pixel for pixel.
    QVERIFY(VireloExercicePicturesV1::vroTakeScaled(source, size, Qt::KeepAspectRatio, &scaled));
    QCOMPARE(scaled.toImage(), source.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage());
    QCOMPARE(scaled.toImage(), freshScaled(kTelecommande, size));
    // Taken once: asked again, nothing is left; the kept scaling makes it as usual.
    QVERIFY(!VireloExercicePicturesV1::vroTakeScaled(source, size, Qt::KeepAspectRatio, &scaled));
    VireloScaledPictureV1 kept;
    QCOMPARE(kept.scaled(source, size, Qt::KeepAspectRatio).toImage(), freshScaled(kTelecommande, size));
}

// The remote control's top and first level, scaled ahead to its width at the ratio: what the
// pixmap's own scaledToWidth() gives, taken by the width alone.
void TestVireloExerciceScaledAheadV1::remoteControlTopAndLevelByWidth()
{
    const int width = int(m_ratio * VireloExercicePicturesV1::vroRemoteControlWidth());
    const QString top = QStringLiteral(":/vireloexercicev1/boutons/top");
    const QString level = QStringLiteral(":/vireloexercicev1/niveaux/1");
    const auto freshToWidth = [width](const QString &path) {
        QPixmapCache::clear();
        const QImage image = QPixmap(path).scaledToWidth(width, Qt::SmoothTransformation).toImage();
        QPixmapCache::clear();
        return image;
    };

    const QPixmap topSource = VireloExercicePicturesV1::vroPixmap(top);
    QVERIFY(!topSource.isNull());
    QPixmap scaled;
    QVERIFY(VireloExercicePicturesV1::vroTakeScaled(topSource, QSize(width, -1), Qt::KeepAspectRatioByExpanding + 1,
                                                    &scaled));
    QCOMPARE(scaled.toImage(), topSource.scaledToWidth(width, Qt::SmoothTransformation).toImage());
    QCOMPARE(scaled.toImage(), freshToWidth(top));

    const QPixmap levelSource = VireloExercicePicturesV1::vroPixmap(level);
    VireloScaledPictureV1 kept;
    QCOMPARE(kept.scaledToWidth(levelSource, width).toImage(), freshToWidth(level));
    // Taken by that ask: nothing is left for it.
    QVERIFY(!VireloExercicePicturesV1::vroTakeScaled(levelSource, QSize(width, -1),
                                                     Qt::KeepAspectRatioByExpanding + 1, &scaled));
}

#ifdef VIRELO_PREPARED_AT_START
// As the program's road straight to an exercise starts: the pictures decode before the
// application object exists, and are scaled once its platform tells the screen.
int main(int argc, char *argv[])
{
    VireloExercicePicturesV1::vroPrepareAtStart();
    return TestSupport::runUnderApplication(argc, argv, [](int count, char **values) {
        TestVireloExerciceScaledAheadV1 tc;
        QTEST_SET_MAIN_SOURCE_PATH
        return QTest::qExec(&tc, count, values);
    });
}
#else
VIRELO_TEST_MAIN(TestVireloExerciceScaledAheadV1)
#endif
#include "tst_vireloexercicescaledaheadv1.moc"
