/*
 * Drives picture viewer windows against a local platform that serves preview pictures, and reads
 * the outcome from the window's own children: the label's pixmap, the scroll area, the timer and
 * the actions. The platform, a temporary directory and the list of kept warnings are shared by the
 * tests, while each test builds its own viewer. initTestCase() has to come first, since it starts
 * the platform and adds the large picture that several tests request. Downloads go through the
 * shared network manager, so a test waits for that manager to finish before it looks at the
 * window.
 */
#include <QtTest>

#include "localplatform.h"
#include "modaltestsupport.h"
#include "testsupport.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelovisionneuseimagev1/virelovisionneuseimagev1.h"

#include <QAction>
#include <QImage>
#include <QJsonDocument>
#include <QLabel>
#include <QMenuBar>
#include <QNetworkReply>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>

namespace {
QStringList warnings;
QtMessageHandler previousHandler = nullptr;
void keepWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only QtWarningMsg is kept; other levels are passed on but can't be searched for in a test.
    if (type == QtWarningMsg)
        warnings.append(message);
    // Passing the message on keeps normal test logging working while this handler is installed.
    if (previousHandler)
        previousHandler(type, context, message);
}
}

// The picture window: loading a preview from the local platform's preview pictures, what it
// ignores, how it bounds a download, zooms and closes.
class TestVireloVisionneuseImageV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void builtHidden();
    void showsADownloadedPicture();
    void otherRepliesChangeNothing();
    void failedDownloadShowsNothing();
    void oversizedPictureIsCutAndReported();
    void windowStaysWithinTheReference();
    void zoomSteps();
    void closesOnClick_data();
    void closesOnClick();
    void autoCloseDelay();
    void fileLoading();
    void bestFitOfASquarePicture();
    void menus();

private:
    // The path is appended without a separator, so baseUrl() has to end in a slash.
    QUrl preview(const QString &name) const { return QUrl(m_platform.baseUrl() + QStringLiteral("apercus/512/") + name); }
    static QLabel *label(VireloVisionneuseImageV1 &viewer) { return viewer.findChild<QLabel *>(); }
    // The copy shares its data with the label's pixmap, so its cacheKey() can be compared between
    // calls. With no picture set, the result is a null pixmap.
    static QPixmap picture(VireloVisionneuseImageV1 &viewer) { return label(viewer)->pixmap(Qt::ReturnByValue); }
    // The text must match exactly, mnemonic ampersand and dots included. A wrong text gives
    // nullptr, which the callers dereference unchecked.
    static QAction *action(VireloVisionneuseImageV1 &viewer, const QString &text)
    {
        for (QAction *a : viewer.findChildren<QAction *>())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    // True means that a reply of the shared manager ended within 15 seconds, not that it succeeded
    // or is already shown. The spy is attached before the request so the signal can't be missed.
    // Callers then use QTRY_ checks or processEvents() to let the viewer catch up.
    bool load(VireloVisionneuseImageV1 &viewer, const QUrl &url)
    {
        const int before = m_platform.requests(QStringLiteral("/apercus/512/*")).size();
        Q_UNUSED(before)
        QSignalSpy finished(VireloNetworkAccessManagerV1::vroShared(), &QNetworkAccessManager::finished);
        viewer.vroChargerUrl(url);
        return finished.wait(15000);
    }
    // Gives an empty path when saving fails. The file name's extension selects the image format.
    QString writePicture(const QString &name, const QSize &size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(250, 180, 20));
        const QString path = m_files.filePath(name);
        return image.save(path) ? path : QString();
    }

    TestSupport::LocalPlatform m_platform;
    QTemporaryDir m_files;
};

void TestVireloVisionneuseImageV1::initTestCase()
{
    QVERIFY(m_platform.start(QJsonArray {}));
    QDir().mkpath(m_platform.dataPath() + QStringLiteral("/previews"));
    // 900 x 700 is larger than the 400 x 300 reference window used later, and gives the zoom test
    // known numbers.
    QImage big(900, 700, QImage::Format_RGB32);
    big.fill(Qt::darkGreen);
    QVERIFY(big.save(m_platform.dataPath() + QStringLiteral("/previews/grande.png")));
    previousHandler = qInstallMessageHandler(keepWarnings);
}

void TestVireloVisionneuseImageV1::cleanup()
{
    // Runs after each test, failed ones included, so a reply limit set by one test can't cut the
    // downloads of the next.
    qunsetenv("VIRELO_NETWORK_MAXREPLYBYTES");
    warnings.clear();
}

void TestVireloVisionneuseImageV1::builtHidden()
{
    VireloVisionneuseImageV1 viewer(nullptr, true);
    QVERIFY(!viewer.isVisible());
    QVERIFY(viewer.isWindow());
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Visionneuse Image"));
    QCOMPARE(viewer.size(), QSize(500, 400));
    QVERIFY(!viewer.testAttribute(Qt::WA_DeleteOnClose));
    // The actions exist from construction, but the bar stays empty until creerMenus() is called.
    QVERIFY(viewer.menuBar()->actions().isEmpty());
    QVERIFY(action(viewer, "&Ouvrir...")->isEnabled());
    for (const QString &disabled : { "&Imprimer...", "Zoom &In (25%)", "Zoom &Out (25%)", "&Taille Normale", "&Ajuster a la fenetre" })
        QVERIFY2(!action(viewer, disabled)->isEnabled(), qPrintable(disabled));
}

void TestVireloVisionneuseImageV1::showsADownloadedPicture()
{
    VireloVisionneuseImageV1 viewer(nullptr, true);
    viewer.show();
    QVERIFY(load(viewer, preview(QStringLiteral("ecureuil-roux.jpg"))));
    QTRY_VERIFY(!picture(viewer).isNull());
    const QSize natural = picture(viewer).size();
    QCOMPARE(label(viewer)->size(), natural);
    // Without a reference widget the window follows the picture, with 4 pixels more each way: a
    // 512 x 384 picture would give 516 x 388.
    QCOMPARE(viewer.size(), natural + QSize(4, 4));
    QCOMPARE(m_platform.requests().last().value("name").toString(), QStringLiteral("ecureuil-roux.jpg"));
}

void TestVireloVisionneuseImageV1::otherRepliesChangeNothing()
{
    VireloVisionneuseImageV1 viewer(nullptr, true);
    QVERIFY(load(viewer, preview(QStringLiteral("ecureuil-roux.jpg"))));
    QTRY_VERIFY(!picture(viewer).isNull());
    // The key changes when another pixmap is set, so this also catches a replacement of the same
    // size.
    const qint64 shown = picture(viewer).cacheKey();
    // Another component's download of a picture is not this viewer's.
    QNetworkReply *other = VireloNetworkAccessManagerV1::vroShared()->get(QNetworkRequest(preview(QStringLiteral("grande.png"))));
    QSignalSpy done(other, &QNetworkReply::finished);
    QVERIFY(done.wait(15000));
    // Gives pending events a chance to run; otherwise a late change to the label would go
    // unnoticed.
    QCoreApplication::processEvents();
    QCOMPARE(picture(viewer).cacheKey(), shown);
    other->deleteLater();
}

void TestVireloVisionneuseImageV1::failedDownloadShowsNothing()
{
    VireloVisionneuseImageV1 viewer(nullptr, true);
    // A picture is shown first, so the null check below proves that a failed download clears it.
    QVERIFY(load(viewer, preview(QStringLiteral("ecureuil-roux.jpg"))));
    QTRY_VERIFY(!picture(viewer).isNull());
    QVERIFY(load(viewer, preview(QStringLiteral("absente.jpg"))));
    QCoreApplication::processEvents();
    QVERIFY(picture(viewer).isNull());
    // Still listening: the next load is shown.
    QVERIFY(load(viewer, preview(QStringLiteral("ecureuil-roux.jpg"))));
    QTRY_VERIFY(!picture(viewer).isNull());
}

void TestVireloVisionneuseImageV1::oversizedPictureIsCutAndReported()
{
    QFile settings(m_platform.dataPath() + QStringLiteral("/previews.json"));
    QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write(QJsonDocument(QJsonObject { { "chateau-fort.jpg", QJsonObject { { "repeat", 400 } } } }).toJson());
    // Closing writes the buffered text to disk before the picture is requested. The file stays for
    // later tests, but names only a picture they don't load.
    settings.close();
    qputenv("VIRELO_NETWORK_MAXREPLYBYTES", "100000");
    VireloVisionneuseImageV1 viewer(nullptr, true);
    // A download cut at the limit still has to emit finished, or this wait would time out.
    QVERIFY(load(viewer, preview(QStringLiteral("chateau-fort.jpg"))));
    QCoreApplication::processEvents();
    QVERIFY(picture(viewer).isNull());
    QVERIFY2(warnings.join('\n').contains(QStringLiteral("trop volumineuse")), qPrintable(warnings.join('\n')));
    QVERIFY(warnings.join('\n').contains(QStringLiteral("100000")));
}

void TestVireloVisionneuseImageV1::windowStaysWithinTheReference()
{
    QWidget reference;
    reference.resize(400, 300);
    VireloVisionneuseImageV1 viewer(&reference, true);
    // The limit comes from the reference's size and already holds before any picture is loaded.
    QCOMPARE(viewer.maximumSize(), QSize(400, 300));
    viewer.show();
    QVERIFY(load(viewer, preview(QStringLiteral("grande.png"))));
    // The pixmap keeps its full size; only the window is capped, and the scroll bars cover the
    // rest.
    QTRY_COMPARE(picture(viewer).size(), QSize(900, 700));
    QCOMPARE(viewer.size(), QSize(400, 300));
    auto *area = viewer.findChild<QScrollArea *>();
    QTRY_VERIFY(area->horizontalScrollBar()->maximum() > 0);
}

void TestVireloVisionneuseImageV1::zoomSteps()
{
    VireloVisionneuseImageV1 viewer(nullptr, true);
    QVERIFY(load(viewer, preview(QStringLiteral("grande.png"))));
    QTRY_VERIFY(!picture(viewer).isNull());
    QAction *in = action(viewer, "Zoom &In (25%)");
    QAction *out = action(viewer, "Zoom &Out (25%)");
    for (int i = 0; i < 4; ++i)
        viewer.zoomIn();
    QVERIFY(in->isEnabled()); // 1.25^4, about 2.44
    // 900 x 2.44140625 is 2197.27 and 700 x 2.44140625 is 1708.98, so the label measures 2197 x
    // 1709.
    QCOMPARE(label(viewer)->size(), QSize(qRound(900 * 2.44140625), qRound(700 * 2.44140625)));
    viewer.zoomIn();
    QVERIFY(!in->isEnabled()); // 1.25^5, about 3.05
    // Back to factor 1, so the five steps out start from the natural size rather than from 3.05.
    viewer.tailleNormale();
    QCOMPARE(label(viewer)->size(), QSize(900, 700));
    for (int i = 0; i < 5; ++i)
        viewer.zoomOut();
    QVERIFY(!out->isEnabled()); // 0.8^5, about 0.328
    QVERIFY(in->isEnabled());
    QVERIFY(!action(viewer, "&Taille Normale")->isEnabled());
}

void TestVireloVisionneuseImageV1::closesOnClick_data()
{
    QTest::addColumn<bool>("closeOnClick");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("close on click") << true << true;
    QTest::newRow("no close on click") << false << false;
}

void TestVireloVisionneuseImageV1::closesOnClick()
{
    QFETCH(bool, closeOnClick);
    VireloVisionneuseImageV1 viewer(nullptr, closeOnClick);
    // With a zero delay the click itself must hide the window: the check follows without a wait in
    // which a timer could fire. autoCloseDelay() covers the other case, where a positive delay
    // keeps the window open for a while.
    viewer.vroSetDelaiFermeture(0);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // Mouse events over a scroll area go to its viewport, so the click is sent there.
    QTest::mouseClick(viewer.findChild<QScrollArea *>()->viewport(), Qt::RightButton);
    QFETCH(bool, hidden);
    QCOMPARE(viewer.isHidden(), hidden);
}

void TestVireloVisionneuseImageV1::autoCloseDelay()
{
    VireloVisionneuseImageV1 viewer(nullptr, true);
    auto *timer = viewer.findChild<QTimer *>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 5000);
    // Short enough to run out well within the default 5 second wait of QTRY_VERIFY, which the
    // initial 5000 ms would not be. Setting the delay doesn't start the timer.
    viewer.vroSetDelaiFermeture(200);
    QVERIFY(!timer->isActive());
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // A release arms the delay; the window closes when it runs out.
    QTest::mouseClick(viewer.findChild<QScrollArea *>()->viewport(), Qt::RightButton);
    QVERIFY(viewer.isVisible());
    QVERIFY(timer->isActive());
    QTRY_VERIFY(viewer.isHidden());
    viewer.setDelaiFermeture(-3);
    QVERIFY(!timer->isActive());
}

void TestVireloVisionneuseImageV1::fileLoading()
{
    VireloVisionneuseImageV1 viewer(nullptr, true);
    const QString path = writePicture(QStringLiteral("photo.png"), QSize(120, 80));
    viewer.vroChargerFichier(path);
    // Checked without waiting: loading from a file is finished when the call returns.
    QCOMPARE(picture(viewer).size(), QSize(120, 80));
    // An empty path is ignored: no box is expected and the picture stays.
    viewer.vroChargerFichier(QString());
    QCOMPARE(picture(viewer).size(), QSize(120, 80));
    // A file that is no picture: the box says so and the picture stays.
    const QString text = m_files.filePath(QStringLiteral("texte.png"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("pas une image");
    file.close();
    QString said;
    // Registered before the load, because the message box has to be answered while that call is
    // still running.
    TestSupport::whenModal<QMessageBox>([&said](QMessageBox *box) {
        said = box->text();
        box->accept();
    });
    viewer.vroChargerFichier(text);
    QVERIFY2(said.contains(QStringLiteral("Impossible d'ouvrir")), qPrintable(said));
    QCOMPARE(picture(viewer).size(), QSize(120, 80));
}

void TestVireloVisionneuseImageV1::bestFitOfASquarePicture()
{
    QWidget reference;
    reference.resize(1000, 800);
    VireloVisionneuseImageV1 viewer(&reference, true);
    viewer.vroChargerFichier(writePicture(QStringLiteral("carre.png"), QSize(200, 200)));
    // Width and height differ so the result shows which one counts: fitting the height would give
    // 250 x 250.
    viewer.resize(300, 250);
    viewer.ajusterFenetreAuMieux();
    // A square is scaled to the window's width.
    QCOMPARE(picture(viewer).size(), QSize(300, 300));
    QCOMPARE(viewer.size(), QSize(300, 300));
    // Centred on the 1000 x 800 reference: (1000 - 300) / 2 = 350 and (800 - 300) / 2 = 250.
    QCOMPARE(viewer.pos(), QPoint(350, 250));
}

void TestVireloVisionneuseImageV1::menus()
{
    VireloVisionneuseImageV1 viewer(nullptr, true);
    viewer.creerMenus();
    QStringList titles;
    for (QAction *menu : viewer.menuBar()->actions())
        titles << menu->text();
    // Order counts in this comparison. The extra parentheses keep the commas of the list from
    // splitting the macro's arguments.
    QCOMPARE(titles, (QStringList { "&Fichier", "&Vue", "&Aide" }));
}

VIRELO_TEST_MAIN(TestVireloVisionneuseImageV1)

#include "tst_virelovisionneuseimagev1.moc"
