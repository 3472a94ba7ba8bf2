/*
 * Drives the main window through its box page, once to open a local module and once to download a
 * media library PDF, against a local platform started by the test itself. Qt Test runs
 * initTestCase() before the test slots, so the working directory, the environment variables and
 * the file URL handler are in place before a window is created. Each test builds its own window,
 * clicks through child widgets found by object name and polls for the result, while the platform
 * and the desktop recorder are shared by both.
 */
#include <QtTest>

#include "dunmarshmainwindow.h"
#include "localplatform.h"
#include "testsupport.h"
#include "vireloboxfilemanagerv1/vireloboxfilemanagerv1.h"
#include "virelofilev1/virelofilev1.h"
#include "virelomediathequegetv1/virelomediathequegetv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"

#include <QAction>
#include <QDesktopServices>
#include <QJsonArray>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

// What the program hands to the desktop, kept instead of opened.
class DesktopRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to stay a slot with this name, because QDesktopServices calls it by the string "open".
    void open(const QUrl &url) { opened.append(url); }
};

// The main window's box page: "Ouvrir un module" shows the box file manager on the local
// disk with the shipped module, and opening that module brings the window home with the
// exercises it holds enabled.
class TestDunmarshMainWindowBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void opensShippedModuleFromTheBox();
    void mediaLibraryPdfGoesToTheDesktop();

private:
    QTemporaryDir m_work;
    TestSupport::LocalPlatform m_platform;
    DesktopRecorder m_desktop;
};

void TestDunmarshMainWindowBox::initTestCase()
{
    QVERIFY(m_work.isValid());
    QVERIFY(QDir().mkpath(m_work.path() + QStringLiteral("/data")));
    QVERIFY(QFile::copy(TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")),
                        m_work.path() + QStringLiteral("/data/le-petit-chat.vro")));
    // Relative paths resolve in the temporary directory from here on, so data/le-petit-chat.vro
    // means the copy and not the source file.
    QVERIFY(QDir::setCurrent(m_work.path()));
    // Closing the last visible window would otherwise ask the application to quit while a test
    // still needs its event loop.
    qApp->setQuitOnLastWindowClosed(false);
    QVERIFY(m_platform.start(QJsonArray { TestSupport::LocalPlatform::user(QStringLiteral("zoe@ecole.example"),
                                                                           QStringLiteral("secret")) }));
    // The sub-paths are appended with no separator, so baseUrl() must end with a slash.
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_platform.baseUrl().toUtf8());
    qputenv("VIRELO_NETWORK_MEDIATHEQUESERVER", (m_platform.baseUrl() + "mediatheque/").toUtf8());
    qputenv("VIRELO_NETWORK_PREVIEWCACHE", (m_platform.baseUrl() + "apercus/").toUtf8());
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_desktop, "open");
}

void TestDunmarshMainWindowBox::opensShippedModuleFromTheBox()
{
    auto *window = new DunmarshMainWindow;
    // The scoped pointer owns the window; deletion on close as well would free it twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    QScopedPointer<DunmarshMainWindow> owner(window);
    window->show();
    auto *menu = window->findChild<QMenu *>(QStringLiteral("menuExercices"));
    QVERIFY(menu);
    // Establishes the starting state, so that the enabled menu awaited after the click is a real
    // change.
    QTRY_VERIFY(!menu->isEnabled());

    auto *open = window->findChild<QAction *>(QStringLiteral("action_Ouvrir_un_module"));
    QVERIFY(open);
    open->trigger();
    VireloBoxFileManagerV1 *box = window->vroDMMWSMgetVireloBoxFileManager();
    QVERIFY(box);
    QCOMPARE(box->objectName(), QStringLiteral("vroBoxFileManager"));
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->vroGetOpenOrSaveEnum(), VireloBoxFileManagerV1::vroOpen);
    QCOMPARE(box->vroGetFile(), window->vroDMMWSMgetVireloFile());

    auto *table = box->findChild<QTableWidget *>(QStringLiteral("twComplet"));
    // Stays -1 when no row shows the file name in column 3, which the check after the loop turns
    // into a failure.
    int row = -1;
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 3)->text() == QLatin1String("le-petit-chat.vro"))
            row = r;
    QVERIFY(row >= 0);
    table->selectRow(row);
    box->findChild<QPushButton *>(QStringLiteral("btnOuvrir"))->click();

    // Home again, with the module the box opened and the exercises it holds.
    QTRY_VERIFY(menu->isEnabled());
    QTRY_VERIFY(!box->isVisible());
    const QSharedPointer<VireloFileV1> module = window->vroDMMWSMgetVireloFile();
    // Only the last path component is compared, since the directory part changes with each
    // temporary directory.
    QCOMPARE(QFileInfo(module->fileName).fileName(), QStringLiteral("le-petit-chat.vro"));
    QVERIFY(!module->vroFileGetFileList(false).isEmpty());
    int enabled = 0;
    for (QAction *action : menu->actions())
        enabled += action->isEnabled() ? 1 : 0;
    QVERIFY(enabled > 0);
}

// A PDF from the media library goes to the desktop, under its own name, and the window leaves
// the box page with no message left behind in it for the next visit.
void TestDunmarshMainWindowBox::mediaLibraryPdfGoesToTheDesktop()
{
    VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared();
    QSignalSpy status(manager, &VireloNetworkAccessManagerV1::ssoAuthStatus);
    manager->setLoginPassword(QStringLiteral("zoe@ecole.example"), QStringLiteral("secret"));
    manager->vroSSOLogin();
    QVERIFY(status.wait(30000));
    QCOMPARE(status.last().first().toInt(), 1);

    auto *window = new DunmarshMainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    QScopedPointer<DunmarshMainWindow> owner(window);
    window->show();
    auto *open = window->findChild<QAction *>(QStringLiteral("action_Ouvrir_un_module"));
    QTRY_VERIFY(open->isEnabled());
    open->trigger();
    VireloBoxFileManagerV1 *box = window->vroDMMWSMgetVireloBoxFileManager();
    QTRY_VERIFY(box->isVisible());
    box->findChild<QPushButton *>(QStringLiteral("btnMediatheque"))->click();
    auto *library = box->findChild<VireloMediathequeGetV1 *>(QStringLiteral("widgetMediathequeGet"));
    auto *results = library->findChild<QTableWidget *>(QStringLiteral("twMediathequeGetComplet"));
    const QString title = QString::fromUtf8("Fiche élève : la forêt");
    int row = -1;
    // The lambda runs again at each poll and leaves the match in row. With the title in row 2 but
    // an override cursor still set, row is 2 and the result is false, so polling goes on until the
    // cursor is restored. Cells without an item are skipped.
    QTRY_VERIFY_WITH_TIMEOUT([&]() {
        for (int r = 0; r < results->rowCount(); ++r)
            if (results->item(r, 0) && results->item(r, 0)->text() == title)
                row = r;
        return row >= 0 && !QGuiApplication::overrideCursor();
    }(), 15000);
    results->selectRow(row);
    QSignalSpy downloaded(library, &VireloMediathequeGetV1::signalMediathequeFileDownloaded);
    library->findChild<QPushButton *>(QStringLiteral("btnTelecharger"))->click();
    // The spy is attached before the click, and wait() reports only new emissions, so a signal
    // already sent during click() is caught by the isEmpty() test.
    QVERIFY(!downloaded.isEmpty() || downloaded.wait(15000));
    QCOMPARE(downloaded.first().at(1).toInt(), 0);

    QTRY_VERIFY_WITH_TIMEOUT(!box->isVisible(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(m_desktop.opened.size(), 1, 15000);
    QCOMPARE(QFileInfo(m_desktop.opened.first().toLocalFile()).suffix(), QStringLiteral("pdf"));
    // allWidgets() also returns hidden widgets, so a message box fails the test only if it is
    // visible and titled "Médiathèque".
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *shown = qobject_cast<VireloMessageBoxV1 *>(widget))
            QVERIFY(!shown->isVisible()
                    || shown->findChild<QLabel *>(QStringLiteral("lblTitre"))->text() != QString::fromUtf8("Médiathèque"));
    // The manager is shared, so the login made here would outlast this test's window.
    manager->resetSSOState();
}

VIRELO_TEST_MAIN(TestDunmarshMainWindowBox)
#include "tst_dunmarshmainwindowbox.moc"
