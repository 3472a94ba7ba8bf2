/*
 * Drives a real main window against two local servers: one signs the pupil in, the other plays
 * back whatever JSON scenario the current test has written to a file. Each test opens the box page
 * through the window's own action, clicks a button, and waits for the result in the page's
 * widgets, in a message box or in the recorder that stands in for the desktop. The servers and the
 * sign-in are set up once and shared, while each data row gets a window of its own. The order of
 * the setup matters, because the scenario path and the service addresses travel through
 * environment variables that have to be in place before they are read.
 */
#include <QtTest>

#include "dunmarshmainwindow.h"
#include "localplatform.h"
#include "testsupport.h"
#include "vireloboxfilemanagerv1/vireloboxfilemanagerv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"

#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {
const QString pupil = QStringLiteral("zoe.lefevre@ecole.example");
const QString password = QStringLiteral("Mot de passe 1");
}

// Records the files the program hands to the desktop: nothing really opens.
class DesktopRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by its name through the meta-object system, so it has to stay a
    // slot that takes a single QUrl.
    void open(const QUrl &url) { opened << url; }
};

// The box and the media library of the main window against servers that answer as hostile
// ones do: listings of a million files or a hundred thousand groups, replies sent a byte a
// second, downloads whose name lies about their content, titles made of markup.
class TestDunmarshMainWindowReplies : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void hugeListingsStayBoundedAndSaySo_data();
    void hugeListingsStayBoundedAndSaySo();
    void tricklingRepliesEndAndTell_data();
    void tricklingRepliesEndAndTell();
    void downloadsGoToTheDesktopByContent_data();
    void downloadsGoToTheDesktopByContent();
    void mediaLibraryTitleIsText();

private:
    VireloNetworkAccessManagerV1 *manager() const { return VireloNetworkAccessManagerV1::vroShared(); }
    // Rewrites the whole file, so no key of an earlier row survives into the next one. A failed
    // QVERIFY in here marks the test as failed but leaves only this helper: the caller runs on.
    void setScenario(const QJsonObject &scenario)
    {
        QFile file(m_scenario);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(scenario).toJson());
    }
    // Does nothing when the manager already reports status 1. Otherwise the spy is attached before
    // the login starts so that a quick answer is not missed, and the last status received within
    // 15 seconds decides.
    bool signIn()
    {
        if (manager()->vroGetSSOStatus() == 1)
            return true;
        QSignalSpy status(manager(), &VireloNetworkAccessManagerV1::ssoAuthStatus);
        manager()->setLoginPassword(pupil, password);
        manager()->vroSSOLogin();
        return status.wait(15000) && status.last().first().toInt() == 1;
    }
    // The box page of the window, opened as "Ouvrir un module" does.
    VireloBoxFileManagerV1 *openBox()
    {
        // The window's machine enters its first state from the event loop: home first.
        QWidget *home = m_window->findChild<QWidget *>(QStringLiteral("pageHome"));
        if (!home || !QTest::qWaitFor([home] { return home->isVisible(); }, 10000))
            return nullptr;
        m_window->findChild<QAction *>(QStringLiteral("action_Ouvrir_un_module"))->trigger();
        VireloBoxFileManagerV1 *box = m_window->vroDMMWSMgetVireloBoxFileManager();
        // The null test sits inside the predicate, so a missing page runs into the 10 second limit
        // and yields null, which the tests check with QVERIFY.
        return QTest::qWaitFor([box] { return box && box->isVisible(); }, 10000) ? box : nullptr;
    }
    // Searches the whole subtree of the parent and gives null when either the object name or the
    // widget type does not match.
    template <typename T> T *child(QObject *parent, const char *name)
    {
        return parent->findChild<T *>(QLatin1String(name));
    }
    // Goes through all widgets and not just the top-level ones, and skips hidden boxes, since a
    // closed box may still exist until its deferred deletion runs.
    static VireloMessageBoxV1 *messageHolding(const QString &part)
    {
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *message = qobject_cast<VireloMessageBoxV1 *>(widget))
                if (message->isVisible()
                    && message->findChild<QLabel *>(QStringLiteral("lblTexte"))->text().contains(part))
                    return message;
        return nullptr;
    }

    TestSupport::LocalPlatform m_platform;
    TestSupport::LocalServerProcess m_peer;
    QTemporaryDir m_work;
    QString m_scenario;
    // Owns the window of the current row: init() builds it and cleanup() destroys it.
    QScopedPointer<DunmarshMainWindow> m_window;
    DesktopRecorder m_desktop;
};

void TestDunmarshMainWindowReplies::initTestCase()
{
    QVERIFY(m_work.isValid());
    // Whatever is written to a relative path now lands in the temporary directory.
    QVERIFY(QDir::setCurrent(m_work.path()));
    m_scenario = m_work.filePath(QStringLiteral("scenario.json"));
    setScenario(QJsonObject());
    // A child process receives its environment when it is launched, so the path has to be set, and
    // the file has to exist, before the server starts.
    qputenv("VIRELO_TEST_PEER_SCENARIO", m_scenario.toUtf8());
    QVERIFY2(m_peer.start(TestSupport::sourcePath(QStringLiteral("tests/app/mainwindow/hostilereplypeer.py")),
                          { QStringLiteral("--lifetime"), QStringLiteral("280") }),
             m_peer.errors().constData());
    QVERIFY(m_platform.start(QJsonArray { TestSupport::LocalPlatform::user(pupil, password) }, QStringLiteral("127.0.0.1"),
                             QString(), QString(), 280));
    // The port is known only once the server runs, which is why the service addresses are put
    // together after both starts.
    const QString peer = QStringLiteral("http://127.0.0.1:%1/").arg(m_peer.port());
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_platform.baseUrl().toUtf8());
    qputenv("VIRELO_NETWORK_WEBADMINFILES", (peer + QStringLiteral("webadmin-files/")).toUtf8());
    qputenv("VIRELO_NETWORK_MEDIATHEQUESERVER", (peer + QStringLiteral("mediatheque/")).toUtf8());
    // From here on, opening a file URL through QDesktopServices calls m_desktop.open() and
    // launches no program. The handler stays registered for all the rows.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_desktop, "open");
    QVERIFY(signIn());
}

void TestDunmarshMainWindowReplies::init()
{
    m_desktop.opened.clear();
    m_window.reset(new DunmarshMainWindow);
    // The scoped pointer deletes the window. If closing deleted it too, cleanup() would delete it
    // a second time.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->show();
}

// Message boxes are closed while the window still lives, then the window goes, then the pending
// deferred deletions are carried out at once, as no event loop is sure to run before the next row.
// The override cursor is a stack shared by the whole application, so it is popped until empty.
void TestDunmarshMainWindowReplies::cleanup()
{
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *message = qobject_cast<VireloMessageBoxV1 *>(widget))
            message->close();
    m_window.reset();
    qunsetenv("VIRELO_NETWORK_REQUESTTIMELIMIT");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TestDunmarshMainWindowReplies::hugeListingsStayBoundedAndSaySo_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("groupsOffered");
    QTest::addColumn<QString>("said");
    // The files' own empty group is a group as well.
    QTest::newRow("a million files") << 1000000 << 0 << 1 << QString::fromUtf8("999000 fichiers de plus ne sont pas affichés");
    // Worked through: 100000 groups and the empty one make 100001; 500 are offered, which leaves
    // 99501. In the row above, 1000000 files less the 1000 shown leave 999000.
    QTest::newRow("a hundred thousand groups") << 10 << 100000 << 500
                                               << QString::fromUtf8("99501 groupes de plus ne sont pas proposés");
}

void TestDunmarshMainWindowReplies::hugeListingsStayBoundedAndSaySo()
{
    QFETCH(int, files);
    QFETCH(int, groups);
    QFETCH(int, groupsOffered);
    QFETCH(QString, said);
    setScenario(QJsonObject { { "count", files }, { "groups", groups } });
    VireloBoxFileManagerV1 *box = openBox();
    QVERIFY(box);
    // VmHWM is the peak resident size of the process and does not fall, so it is read just before
    // the click. The difference is how far this row pushed the peak beyond what had been reached
    // earlier.
    const qint64 before = TestSupport::processStatusKiB("VmHWM:");
    child<QPushButton>(box, "btnBoxPartagee")->click();
    auto *info = child<QLabel>(box, "lblInfo");
    QTRY_VERIFY2_WITH_TIMEOUT(info->text().contains(said), qPrintable(info->text()), 120000);
    auto *table = child<QTableWidget>(box, "twComplet");
    // The cap is 1000 rows in both views: a million files give 1000 rows, ten files give 10.
    QCOMPARE(table->rowCount(), qMin(files, 1000));
    QCOMPARE(child<QListWidget>(box, "lwSimple")->count(), qMin(files, 1000));
    QCOMPARE(child<QComboBox>(box, "cbGroupeSauvegarder")->count(), groupsOffered);
    QVERIFY(table->item(0, 3)->text().startsWith(QLatin1String("f0000000")));
    const qint64 grown = TestSupport::processStatusKiB("VmHWM:") - before;
    qInfo() << "peak memory grew by" << grown << "KiB";
    // The reply itself is some 30 MB; what it shows must not cost gigabytes.
    QVERIFY2(grown < 700 * 1024, qPrintable(QString::number(grown)));
}

void TestDunmarshMainWindowReplies::tricklingRepliesEndAndTell_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::newRow("personal box") << QByteArray("btnBoxPerso");
    QTest::newRow("media library") << QByteArray("btnMediatheque");
}

void TestDunmarshMainWindowReplies::tricklingRepliesEndAndTell()
{
    QFETCH(QByteArray, button);
    setScenario(QJsonObject { { "trickle", true }, { "files", QJsonArray { "conte.vro" } } });
    // The value is in milliseconds, and 3000 comes back as "3 secondes" in the message. The window
    // already exists at this point, so the limit must not be read once and for all when it is
    // built. cleanup() removes the variable again.
    qputenv("VIRELO_NETWORK_REQUESTTIMELIMIT", "3000");
    VireloBoxFileManagerV1 *box = openBox();
    QVERIFY(box);
    child<QPushButton>(box, button.constData())->click();
    QTRY_VERIFY_WITH_TIMEOUT(messageHolding(QString::fromUtf8("trop de temps")), 60000);
    QVERIFY(messageHolding(QString::fromUtf8("plus de 3 secondes")));
    // What had arrived before the limit must not show up as rows.
    QCOMPARE(child<QTableWidget>(box, "twComplet")->rowCount(), 0);
    QTRY_VERIFY(!QApplication::overrideCursor());
}

void TestDunmarshMainWindowReplies::downloadsGoToTheDesktopByContent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    // The name under which the desktop gets the file; an empty one means that the file must not be
    // opened at all.
    QTest::addColumn<QString>("desktopName");
    QFile picture(TestSupport::sourcePath(QStringLiteral("lib/files/vireloboxfilemanagerv1/icones/box.png")));
    QVERIFY(picture.open(QIODevice::ReadOnly));
    const QByteArray png = picture.readAll();
    const QByteArray pdf("%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n");
    QTest::newRow("picture named as a script") << "notes.sh" << png << "notes.png";
    // The folder part of the name is dropped and the suffix follows the content, so
    // "../jeu.desktop" holding a PNG becomes "jeu.png".
    QTest::newRow("picture named as a desktop entry") << "../jeu.desktop" << png << "jeu.png";
    QTest::newRow("PDF document") << QString::fromUtf8("fiche élève.pdf") << pdf << QString::fromUtf8("fiche élève.pdf");
    QTest::newRow("PDF without a name's suffix") << "fiche" << pdf << "fiche.pdf";
    QTest::newRow("script named as a picture") << "dessin.png" << QByteArray("#!/bin/sh\nrm -rf ~\n") << QString();
    QTest::newRow("desktop entry named as a PDF")
        << "fiche.pdf" << QByteArray("[Desktop Entry]\nType=Application\nExec=sh -c id\n") << QString();
    // The literal is split because a hexadecimal escape takes in every hex digit that follows, and
    // the E of "ELF" is one. The length of 16 is given because the data holds zero bytes, at which
    // the constructor would otherwise stop.
    QTest::newRow("program") << "dessin.jpg" << QByteArray("\x7f" "ELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00", 16)
                             << QString();
}

void TestDunmarshMainWindowReplies::downloadsGoToTheDesktopByContent()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, desktopName);
    // Raw bytes do not fit in a JSON string, so the content travels as base64. The listing calls
    // the file "piece-jointe", whatever name the download then announces.
    setScenario(QJsonObject { { "files", QJsonArray { QStringLiteral("piece-jointe") } }, { "name", name },
                              { "content", QString::fromLatin1(content.toBase64()) } });
    VireloBoxFileManagerV1 *box = openBox();
    QVERIFY(box);
    QSignalSpy selected(box, &VireloBoxFileManagerV1::signalVroFileSelected);
    child<QPushButton>(box, "btnBoxPerso")->click();
    auto *table = child<QTableWidget>(box, "twComplet");
    QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 1, 15000);
    table->selectRow(0);
    child<QPushButton>(box, "btnOuvrir")->click();
    if (desktopName.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(messageHolding(QString::fromUtf8("il n'est pas ouvert")), 15000);
        // Waiting for the message first matters: an empty list checked right after the click would
        // prove nothing.
        QVERIFY(m_desktop.opened.isEmpty());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop.opened.size(), 1, 15000);
        const QString handed = m_desktop.opened.first().toLocalFile();
        QCOMPARE(QFileInfo(handed).fileName(), desktopName);
        QFile file(handed);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
        // The file must not lie directly in the shared temporary directory, where a name picked by
        // the server could meet other files.
        QVERIFY(QFileInfo(handed).absolutePath() != QDir::tempPath());
    }
    // None of these downloads may be passed on as a chosen module, whether it was opened or
    // refused.
    QCOMPARE(selected.count(), 0);
}

void TestDunmarshMainWindowReplies::mediaLibraryTitleIsText()
{
    // The image the title refers to really exists, so a label that interpreted the markup would
    // have something to load.
    QFile outside(m_work.filePath(QStringLiteral("dehors.png")));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.close();
    const QString title = QStringLiteral("<h1>ALERTE VIRUS</h1><img src=\"file://%1\"> conte").arg(outside.fileName());
    setScenario(QJsonObject { { "title", title } });
    VireloBoxFileManagerV1 *box = openBox();
    QVERIFY(box);
    child<QPushButton>(box, "btnMediatheque")->click();
    auto *results = child<QTableWidget>(box, "twMediathequeGetComplet");
    QVERIFY(results);
    QTRY_COMPARE_WITH_TIMEOUT(results->rowCount(), 1, 15000);
    results->selectRow(0);
    auto *shown = child<QLabel>(box, "VireloMediathequeGetV1lblTitre");
    QTRY_COMPARE(shown->text(), title);
    // The server's markup is shown as the characters it is made of.
    QCOMPARE(shown->textFormat(), Qt::PlainText);
    QCOMPARE(child<QLabel>(box, "lblRessourceIDValue")->textFormat(), Qt::PlainText);
}

VIRELO_TEST_MAIN(TestDunmarshMainWindowReplies)
#include "tst_dunmarshmainwindowreplies.moc"
