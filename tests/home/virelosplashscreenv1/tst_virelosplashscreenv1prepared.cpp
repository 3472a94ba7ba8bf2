#include <QtTest>

#include <QBitmap>
#include <QColorSpace>
#include <QFontDatabase>
#include <QImageReader>

#include "testsupport.h"
#include "virelosplashscreenv1/virelosplashscreenv1.h"

// The splash's road as main() takes it: the picture asked for before the application object
// exists (decoded from then on, beside that object's construction), and the font database
// filled beside it. The class bears the name the splash lets see its pixmap.
class TestVireloSplashScreenV1 : public QObject
{
    Q_OBJECT
private slots:
    void pictureHasThePixelsOfQtsReader();
    void fontsAreThoseOfTheProgram();

private:
    static QImage image(VireloSplashScreenV1 *splash) { return splash->m_pixmap.toImage(); }
};

void TestVireloSplashScreenV1::pictureHasThePixelsOfQtsReader()
{
    // The picture as Qt reads it, its format recognised from its contents, premultiplied as a
    // pixmap holds it.
    QImageReader lecteur(QStringLiteral(":/virelosplashscreenv1/splashscreen"));
    const QImage lue = lecteur.read();
    QVERIFY2(!lue.isNull(), qPrintable(lecteur.errorString()));
    const QImage attendue = lue.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRegion masque(QPixmap::fromImage(lue).mask());
    QVERIFY(!masque.isEmpty());

    QScopedPointer<VireloSplashScreenV1> preparee(new VireloSplashScreenV1(nullptr, true, Qt::WindowMaximized));
    const QImage prise = image(preparee.data());
    QCOMPARE(prise.format(), attendue.format());
    QCOMPARE(prise.size(), QSize(869, 530));
    QCOMPARE(prise, attendue);
    QCOMPARE(prise.dotsPerMeterX(), attendue.dotsPerMeterX());
    QCOMPARE(prise.dotsPerMeterY(), attendue.dotsPerMeterY());
    QCOMPARE(prise.colorSpace(), attendue.colorSpace());
    QCOMPARE(preparee->mask(), masque);
    QCOMPARE(preparee->size(), QSize(869, 530));

    // The next splash decodes its own, with Qt's reader: the same picture.
    QScopedPointer<VireloSplashScreenV1> suivante(new VireloSplashScreenV1(nullptr, true, Qt::WindowMaximized));
    QCOMPARE(image(suivante.data()), prise);
    QCOMPARE(suivante->mask(), masque);
}

void TestVireloSplashScreenV1::fontsAreThoseOfTheProgram()
{
    // Fontconfig set up before the display was reached: Qt's database holds the system's
    // fonts, and the application object chose Andika from it.
    const QStringList familles = QFontDatabase().families();
    QVERIFY(familles.contains(QStringLiteral("Andika")));
    QVERIFY(familles.size() > 1);
    QCOMPARE(QApplication::font().family(), QStringLiteral("Andika"));
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Andika"));
}

int main(int argc, char *argv[])
{
    VireloSplashScreenV1::vroPreparePicture();
    return TestSupport::runUnderApplication(argc, argv, [](int count, char **values) {
        TestVireloSplashScreenV1 tc;
        QTEST_SET_MAIN_SOURCE_PATH
        return QTest::qExec(&tc, count, values);
    });
}
#include "tst_virelosplashscreenv1prepared.moc"
