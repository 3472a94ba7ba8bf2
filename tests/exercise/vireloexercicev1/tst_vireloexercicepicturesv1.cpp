#include <QtTest>

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPixmapCache>
#include <QTemporaryDir>

#include "testsupport.h"
#include <QPainter>
#include "vireloexercicev1/vireloexercicepicturesv1.h"
#include "vireloexercicev1/vireloexercicewidgetmessagev1.h"
#include "vireloexercicev1/vireloexercicewidgettelecommandev1.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"

// The exercise frame's pictures decoded ahead must be, pixel for pixel, what a load gives,
// and must be found where a load (a style sheet's included) looks for them.
class TestVireloExercicePicturesV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void preparedPictureIsTheLoadedOne_data();
    void preparedPictureIsTheLoadedOne();
    void cacheKeyIsTheOneALoadUses_data();
    void cacheKeyIsTheOneALoadUses();
    void placedPicturesServeLaterLoads();
    void remoteControlListHoldsEveryButtonPicture();
    void messagePlayerListHoldsEveryShownButtonPicture();
    void scaledPictureIsTheScaledOne_data();
    void scaledPictureIsTheScaledOne();

private:
    static QImage freshLoad(const QString &path);
    QTemporaryDir m_dir;
};

namespace {
const QString kAire = QStringLiteral(":/vireloexercicev1/fonds/airedetravail");
const QString kTelecommande = QStringLiteral(":/vireloexercicev1/fonds/telecommande");
const QString kMessage = QStringLiteral(":/vireloexercicev1/fonds/fondmessagepetit");
} // namespace

void TestVireloExercicePicturesV1::initTestCase()
{
    QVERIFY(m_dir.isValid());
    VireloExercicePicturesV1::vroPrepare();
    // Once per run: a second call starts nothing more (nor loses what the first prepared).
    VireloExercicePicturesV1::vroPrepare();
}

QImage TestVireloExercicePicturesV1::freshLoad(const QString &path)
{
    // Out of the cache, so that the picture is decoded again here.
    QPixmapCache::clear();
    const QImage image = QPixmap(path).toImage();
    QPixmapCache::clear();
    return image;
}

void TestVireloExercicePicturesV1::preparedPictureIsTheLoadedOne_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("work area") << kAire;
    QTest::newRow("remote control") << kTelecommande;
    QTest::newRow("message") << kMessage;
    QTest::newRow("never prepared") << QStringLiteral(":/vireloexercicev1/fonds/fondmessagegrand");
    QTest::newRow("missing") << QStringLiteral(":/vireloexercicev1/fonds/nothing-here");
}

void TestVireloExercicePicturesV1::preparedPictureIsTheLoadedOne()
{
    QFETCH(QString, path);
    const QImage expected = freshLoad(path);
    const QPixmap first = VireloExercicePicturesV1::vroPixmap(path);
    QCOMPARE(first.isNull(), expected.isNull());
    QCOMPARE(first.toImage(), expected);
    if (!expected.isNull()) {
        // Left in the cache as a load leaves it: the next load finds this very picture.
        QCOMPARE(QPixmap(path).cacheKey(), first.cacheKey());
    }
    // Handed out once: asked again, the picture is loaded as usual, still the same.
    QPixmapCache::clear();
    QCOMPARE(VireloExercicePicturesV1::vroPixmap(path).toImage(), expected);
}

void TestVireloExercicePicturesV1::cacheKeyIsTheOneALoadUses_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("resource") << QStringLiteral(":/vireloexercicev1/boutons/top");
    // A file on disk: its date and size are in the key.
    QTest::newRow("file") << TestSupport::makePicture(m_dir.filePath(QStringLiteral("rouge.png")), Qt::red);
}

void TestVireloExercicePicturesV1::cacheKeyIsTheOneALoadUses()
{
    QFETCH(QString, path);
    QVERIFY(!path.isEmpty());
    QPixmapCache::clear();
    const QPixmap loaded(path);
    QVERIFY(!loaded.isNull());
    QPixmap found;
    QVERIFY(QPixmapCache::find(VireloExercicePicturesV1::vroCacheKey(path), &found));
    QCOMPARE(found.cacheKey(), loaded.cacheKey());
}

void TestVireloExercicePicturesV1::placedPicturesServeLaterLoads()
{
    const QStringList paths = VireloExercicePicturesV1::vroRemoteControlPictures();
    QMap<QString, QImage> expected;
    for (const QString &path : paths)
        expected.insert(path, freshLoad(path));
    VireloExercicePicturesV1::vroPlaceInCache(paths);
    for (const QString &path : paths) {
        QPixmap placed;
        QVERIFY2(QPixmapCache::find(VireloExercicePicturesV1::vroCacheKey(path), &placed), qPrintable(path));
        QVERIFY2(!placed.isNull(), qPrintable(path));
        QCOMPARE(placed.toImage(), expected.value(path));
        // A load (as a button's style sheet does) takes the placed picture, not a new decode.
        QCOMPARE(QPixmap(path).cacheKey(), placed.cacheKey());
    }
    // Placed once: placing again does nothing, and loads still give the same pictures.
    QPixmapCache::clear();
    VireloExercicePicturesV1::vroPlaceInCache(paths);
    QPixmap none;
    QVERIFY(!QPixmapCache::find(VireloExercicePicturesV1::vroCacheKey(paths.first()), &none));
    QCOMPARE(QPixmap(paths.first()).toImage(), expected.value(paths.first()));
}

void TestVireloExercicePicturesV1::remoteControlListHoldsEveryButtonPicture()
{
    QWidget host;
    host.resize(2048, 1100);
    VireloExerciceWidgetTelecommandeV1 control(&host);
    const QStringList prepared = VireloExercicePicturesV1::vroRemoteControlPictures();
    int withPictures = 0;
    for (VireloFlatBoutonV1 *button : control.findChildren<VireloFlatBoutonV1 *>()) {
        for (const char *property : { "IconeNormale", "IconeSurvol", "IconePressed", "IconeDisabled" }) {
            const QString picture = button->property(property).toString();
            if (picture.isEmpty())
                continue;
            ++withPictures;
            QVERIFY2(prepared.contains(picture), qPrintable(button->objectName() + QLatin1Char(' ') + picture));
        }
    }
    // The six buttons of the column, each with its picture, hovered and disabled.
    QCOMPARE(withPictures, 6 * 3);
}

void TestVireloExercicePicturesV1::messagePlayerListHoldsEveryShownButtonPicture()
{
    QWidget host;
    host.resize(2048, 1100);
    VireloExerciceWidgetMessageV1 message(&host);
    const QStringList prepared = VireloExercicePicturesV1::vroMessagePlayerPictures();
    // The content stands in the pop-up's scene, embedded.
    auto *view = message.findChild<QGraphicsView *>();
    QVERIFY(view && view->scene());
    QList<VireloFlatBoutonV1 *> buttons;
    for (QGraphicsItem *item : view->scene()->items())
        if (auto *proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(item))
            if (QWidget *content = proxy->widget())
                for (VireloFlatBoutonV1 *button : content->findChildren<VireloFlatBoutonV1 *>())
                    if (button->isVisibleTo(content))
                        buttons << button;
    int shown = 0;
    for (VireloFlatBoutonV1 *button : qAsConst(buttons)) {
        ++shown;
        for (const char *property : { "IconeNormale", "IconeSurvol", "IconePressed", "IconeDisabled" }) {
            const QString picture = button->property(property).toString();
            if (!picture.isEmpty())
                QVERIFY2(prepared.contains(picture), qPrintable(button->objectName() + QLatin1Char(' ') + picture));
        }
    }
    QVERIFY(shown > 0);
    // Each prepared picture is one of the program's own, and is decoded as a load decodes it.
    for (const QString &path : prepared)
        QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
}

VIRELO_TEST_MAIN(TestVireloExercicePicturesV1)
void TestVireloExercicePicturesV1::scaledPictureIsTheScaledOne_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("work area") << kAire;
    QTest::newRow("remote control top") << QStringLiteral(":/vireloexercicev1/boutons/top");
}

// Kept for the same picture at the same size, made again for any other: always what the
// picture's own smooth scaling gives.
void TestVireloExercicePicturesV1::scaledPictureIsTheScaledOne()
{
    QFETCH(QString, path);
    const QPixmap source(path);
    QVERIFY(!source.isNull());
    VireloScaledPictureV1 kept;
    const QSize small(source.width() * 5 / 8, source.height() * 5 / 8);
    const QPixmap first = kept.scaled(source, small, Qt::KeepAspectRatio);
    QCOMPARE(first.toImage(), source.scaled(small, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage());
    // Asked again alike: the very picture kept.
    QCOMPARE(kept.scaled(source, small, Qt::KeepAspectRatio).cacheKey(), first.cacheKey());
    // Another size, another mode, a width alone: each made as asked.
    const QSize other(small.width() + 7, small.height() / 2);
    QCOMPARE(kept.scaled(source, other, Qt::KeepAspectRatio).toImage(),
             source.scaled(other, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage());
    QCOMPARE(kept.scaled(source, other, Qt::IgnoreAspectRatio).toImage(),
             source.scaled(other, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage());
    QCOMPARE(kept.scaledToWidth(source, other.width()).toImage(),
             source.scaledToWidth(other.width(), Qt::SmoothTransformation).toImage());
    const QPixmap byWidth = kept.scaledToWidth(source, other.width());
    QCOMPARE(kept.scaledToWidth(source, other.width()).cacheKey(), byWidth.cacheKey());
    // The same size of a changed picture: made again from the new pixels.
    QPixmap changed = source;
    {
        QPainter painter(&changed);
        painter.fillRect(QRect(0, 0, changed.width() / 2, changed.height() / 2), Qt::blue);
    }
    QVERIFY(changed.cacheKey() != source.cacheKey());
    QCOMPARE(kept.scaled(changed, small, Qt::KeepAspectRatio).toImage(),
             changed.scaled(small, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage());
    // Nothing to scale gives nothing.
    QVERIFY(kept.scaled(QPixmap(), small, Qt::KeepAspectRatio).isNull());
    QVERIFY(kept.scaledToWidth(QPixmap(), 10).isNull());
}

#include "tst_vireloexercicepicturesv1.moc"
