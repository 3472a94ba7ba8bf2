/*
 * Drives the box file manager window through its own buttons and compares two ends: the window's
 * tables, pages and signals on one side, the platform's request log and stored files on the other.
 * initTestCase() seeds the boxes, starts one platform for the whole run and points the network
 * code at it through environment variables. A typical test signs in, lists a box, then opens or
 * saves a file and waits for the window's signal. The tests share the platform's files, its
 * growing request log and the session of one network manager, so init() puts the files back and
 * cleanup() ends the window and the session.
 */
#include <QtTest>

#include "boxfilemanagertesthelpers.h"
#include "localplatform.h"
#include "virelofilev1/virelofilev1.h"
#include "virelomediathequegetv1/virelomediathequegetv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

using namespace BoxTest;

namespace {
const QString appName = QStringLiteral("dunmarsh-marbelune");
const QString pupil = QStringLiteral("zoe.lefevre@ecole.example");
// This account has no seeded file and gets a quota of 1000 bytes in initTestCase(), so its listing
// has 0 rows and a module does not fit.
const QString fullBox = QStringLiteral("plein@ecole.example");
const QString stalled = QStringLiteral("lent@ecole.example");
const QString schoolPupil = QStringLiteral("eleve@solvane.lan");
// The colon, the slash and the space have a meaning of their own in URLs and login data, so they
// must reach the platform unchanged for the sign-in to succeed.
const QString password = QStringLiteral("Mot:de/passe 1");
const QString castle = QString::fromUtf8("Le château.vro");
// Accents, a space and an apostrophe together: the name has to survive the listing, the request
// parameters, the cache file name and the download.
const QString lesson = QString::fromUtf8("leçon d'été.vro");
}

// Records the files the program hands to the desktop.
class DesktopRecorder : public QObject
{
    Q_OBJECT
public:
    // Grows in the order of the calls. init() empties it, so a test may compare its size with an
    // exact count.
    QList<QUrl> opened;
public slots:
    // Called by its name, given as the string "open" to QDesktopServices::setUrlHandler(). It must
    // stay a slot taking a QUrl; a renamed one would still compile and fail only at run time.
    void open(const QUrl &url) { opened << url; }
};

// The box file manager's personal and shared boxes against the local platform's file
// service: sign-in, listings with groups and thumbnails, downloads, uploads checked by MD5 on
// both sides, refused and interrupted uploads, and the school server's file service.
class TestVireloBoxFileManagerV1Online : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void signInThenListsPersonalBox();
    void sharedBoxListsGroupsAndThumbnails();
    void listingOfALeftBoxIsNotShown();
    void opensModuleFromBoxByteForByte_data();
    void opensModuleFromBoxByteForByte();
    void savesIntoBoxesByteForByte_data();
    void savesIntoBoxesByteForByte();
    void saveIntoBoxAsksBeforeReplacing();
    void saveSignedOutSignsInAndSaves();
    void mediaLibraryPageAfterSignIn();
    void refusedUploadIsReported();
    void stalledUploadLeavesModuleAndTells();
    void pictureGoesToDesktopOtherFilesDoNot();
    void refusedDownloadIsReported();
    void transportFaultShowsLogin();
    void schoolLoginUsesSchoolFileService();

private:
    // The window under test uses this same shared instance, which is why a sign-in made here also
    // signs the window in.
    VireloNetworkAccessManagerV1 *manager() const { return VireloNetworkAccessManagerV1::vroShared(); }
    QString seeded(const QString &relative) const { return m_platform.dataPath() + QStringLiteral("/files/") + relative; }
    // Creates the missing folders first, because QFile::copy() does not, and it also refuses to
    // overwrite an existing file. A failing QVERIFY marks the test as failed but leaves only this
    // helper, so the caller goes on.
    void seed(const QString &relative, const QString &source) const
    {
        QDir().mkpath(QFileInfo(seeded(relative)).path());
        QVERIFY(QFile::copy(source, seeded(relative)));
    }
    // Finds a row by the file name in column 3, passing over rows that have no item there. Returns
    // -1 when the name is not listed, so check the result before using it as a row.
    static int rowOf(QTableWidget *table, const QString &name)
    {
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 3) && table->item(row, 3)->text() == name)
                return row;
        return -1;
    }
    // Signs in through the network manager, without the window's login page. True needs a status
    // signal within 15 seconds whose last value is 1; a refusal and a silence both give false.
    bool signIn(const QString &login)
    {
        // The spy has to exist before the login starts, or a quick answer would be missed.
        QSignalSpy status(manager(), &VireloNetworkAccessManagerV1::ssoAuthStatus);
        manager()->setLoginPassword(login, password);
        manager()->vroSSOLogin();
        return status.wait(15000) && status.last().first().toInt() == 1;
    }
    // Does nothing when the status is already -1, which spares cleanup() a wait for a session that
    // is not there. The result of the wait is ignored, so a silent logout costs ten seconds and
    // does not fail the test.
    void signOut()
    {
        if (manager()->vroGetSSOStatus() == -1)
            return;
        QSignalSpy status(manager(), &VireloNetworkAccessManagerV1::ssoAuthStatus);
        manager()->vroSSOLogout();
        status.wait(10000);
    }
    // Replaces the current window: reset() deletes the former one. The pointer returned stays
    // owned by m_box and is valid until the next call or until cleanup(), so a test must not
    // delete it.
    VireloBoxFileManagerV1 *newBox(VireloBoxFileManagerV1::enumVireloBoxFileManagerOpenOrSave mode = VireloBoxFileManagerV1::vroOpen)
    {
        m_box.reset(new VireloBoxFileManagerV1(nullptr, mode));
        m_box->resize(1200, 700);
        m_box->show();
        return m_box.data();
    }
    // Lists a box and waits for its rows (and for its thumbnails to be asked for and stored).
    bool listBox(VireloBoxFileManagerV1 *box, const char *button, int rows)
    {
        // Counted before the click, because the row count alone can be right already: a second
        // listing of the personal box starts with 3 rows, and the empty box of the full account
        // starts with the expected 0.
        const int before = m_platform.requests(filesPath()).size();
        child<QPushButton>(box, button)->click();
        auto *table = child<QTableWidget>(box, "twComplet");
        // Both conditions are needed: the expected number of rows, and at least one file service
        // request more than before the click.
        if (!QTest::qWaitFor([&] { return table->rowCount() == rows && m_platform.requests(filesPath()).size() > before; }, 15000))
            return false;
        // The busy cursor belongs to the whole application and goes when the window has finished
        // its work. A cursor left over by something else would make this wait run out.
        return QTest::qWaitFor([] { return !QApplication::overrideCursor(); }, 15000);
    }
    // The path as it stands in the platform's log: the webadmin-files/ address set in
    // initTestCase() followed by index.php. The school's service has another path, so its requests
    // are not counted here.
    QString filesPath() const { return QStringLiteral("/webadmin-files/index.php"); }
    // Local box of the program under the home directory; the thumbnail cache is its .thumbnails
    // subfolder. init() deletes the dunmarsh folder above it.
    QString localBox() const { return QDir::homePath() + QStringLiteral("/dunmarsh/vrobox/") + appName; }

    // Declared before m_box, so it is destroyed after it and a window never outlives the platform
    // it talks to.
    TestSupport::LocalPlatform m_platform;
    QScopedPointer<VireloBoxFileManagerV1> m_box;
    DesktopRecorder m_desktop;
};

void TestVireloBoxFileManagerV1Online::initTestCase()
{
    // Lets QSignalSpy keep the module pointer carried by signalVroFileSelected, which the tests
    // read back with value().
    qRegisterMetaType<QSharedPointer<VireloFileV1>>();
    // The boxes hold accented names: a module in each, a picture and a text in the personal one.
    seed(QStringLiteral("personal/%1/%2/%3").arg(pupil, appName, castle), shippedModule());
    seed(QStringLiteral("personal/%1/%2/dessin.png").arg(pupil, appName),
         TestSupport::sourcePath(QStringLiteral("lib/files/vireloboxfilemanagerv1/icones/box.png")));
    {
        QDir().mkpath(seeded(QStringLiteral("personal/%1/%2").arg(pupil, appName)));
        // A shell script under a harmless extension, for the test that such a file is not handed
        // to the desktop. The enclosing braces close the file, and so write it out, before the
        // platform starts.
        QFile notes(seeded(QStringLiteral("personal/%1/%2/notes.txt").arg(pupil, appName)));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("#!/bin/sh\necho non\n");
    }
    // One file for CM1 and none for Classe B: the shared listing has 1 row although the pupil
    // belongs to two groups.
    seed(QStringLiteral("shared/CM1/%1/%2").arg(appName, lesson), shippedModule());
    // The stalled account needs a file of this name, so that saving "conte" becomes a replacement
    // and the old content can be compared afterwards.
    seed(QStringLiteral("personal/%1/%2/conte.vro").arg(stalled, appName), shippedModule());
    // The four accounts share this identity. Its groups fill the group selector when a module is
    // saved into the shared box.
    const QJsonObject identity { { "nom", QString::fromUtf8("Lefèvre") }, { "prenom", QString::fromUtf8("Zoé") },
                                 { "groupes", QJsonArray { "CM1", "Classe B" } } };
    QJsonObject full = TestSupport::LocalPlatform::user(fullBox, password, identity);
    // Less than the size of the shipped module, so the platform refuses the upload and the window
    // has a refusal to report.
    full.insert(QStringLiteral("boxQuotaBytes"), 1000);
    QJsonObject slow = TestSupport::LocalPlatform::user(stalled, password, identity);
    // Longer than the 15 seconds a test waits for the save, so the save can end in time only
    // through the transfer timeout set by the stalled upload test.
    slow.insert(QStringLiteral("filesStallSeconds"), 30);
    QVERIFY(m_platform.start(QJsonArray { TestSupport::LocalPlatform::user(pupil, password, identity), full, slow,
                                          TestSupport::LocalPlatform::user(schoolPupil, password, identity) },
                             QStringLiteral("127.0.0.1"), QString(), QString(), 200));
    // The addresses are built from baseUrl(), so they are set once the platform has started.
    // baseUrl() ends with a slash: the service folders are appended to it directly.
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_platform.baseUrl().toUtf8());
    qputenv("VIRELO_NETWORK_WEBADMINFILES", (m_platform.baseUrl() + QStringLiteral("webadmin-files/")).toUtf8());
    qputenv("VIRELO_NETWORK_SCHOOLWEBADMINXML", m_platform.baseUrl().toUtf8());
    qputenv("VIRELO_NETWORK_MEDIATHEQUESERVER", (m_platform.baseUrl() + QStringLiteral("mediatheque/")).toUtf8());
    // A path of its own for the school's file service, so the request log tells which of the two
    // services the window chose.
    qputenv("VIRELO_NETWORK_SCHOOLWEBADMINFILES", (m_platform.baseUrl() + QStringLiteral("solvane-webadmin-files/")).toUtf8());
    // From here on, file URLs opened through QDesktopServices reach m_desktop and no real viewer
    // starts.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_desktop, "open");
}

void TestVireloBoxFileManagerV1Online::init()
{
    // Takes the local box and the thumbnail cache with it. Without this, thumbnails cached by one
    // test would change which ones the next test's listing asks for.
    QDir(QDir::homePath() + QStringLiteral("/dunmarsh")).removeRecursively();
    // What a test saved into the boxes goes; the seeded files stay as they were.
    const QStringList boxes { QStringLiteral("personal/%1/%2").arg(pupil, appName), QStringLiteral("shared/CM1/%1").arg(appName) };
    // A file newly seeded in one of these two folders must be added here, or it is deleted before
    // the first test runs. The stalled account's box is not swept.
    const QStringList seeds { castle, lesson, QStringLiteral("dessin.png"), QStringLiteral("notes.txt") };
    for (const QString &folder : boxes)
        for (const QString &name : QDir(seeded(folder)).entryList(QDir::Files))
            if (!seeds.contains(name))
                QFile::remove(seeded(folder) + QLatin1Char('/') + name);
    // The test that replaces this file leaves another package under the same name, which the sweep
    // above keeps. The MD5 comparison notices it and the shipped module is copied back.
    const QString seededCastle = seeded(QStringLiteral("personal/%1/%2/%3").arg(pupil, appName, castle));
    if (md5Of(seededCastle) != md5Of(shippedModule())) {
        // Removed first because QFile::copy() fails when the target exists.
        QFile::remove(seededCastle);
        QVERIFY(QFile::copy(shippedModule(), seededCastle));
    }
    m_desktop.opened.clear();
}

void TestVireloBoxFileManagerV1Online::cleanup()
{
    // Message boxes still open are answered through their buttons while their window exists; the
    // two calls cover the two button names.
    answerAll(m_box.data(), "btnFermer");
    answerAll(m_box.data(), "btnAnnuler");
    // The window goes before the sign-out, so it cannot react to the change of status.
    m_box.reset();
    signOut();
    manager()->resetSSOState();
    manager()->clearAccessCache();
    // Unset here and not in the test that sets it, because a failed check leaves that test early
    // and the short timeout would then reach the next ones.
    qunsetenv("VIRELO_NETWORK_TRANSFERTIMEOUT");
    // Objects waiting after deleteLater() are destroyed now and not in the middle of the next
    // test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Override cursors form a stack, so one restore may not be enough. One left behind would make
    // listBox() time out in the next test.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TestVireloBoxFileManagerV1Online::cleanupTestCase()
{
    // The handler is a member of this object, so it is taken back before the object is destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void TestVireloBoxFileManagerV1Online::signInThenListsPersonalBox()
{
    VireloBoxFileManagerV1 *box = newBox();
    // Nobody is signed in yet: the click leads to the login page, and the window has to remember
    // which box was asked for.
    child<QPushButton>(box, "btnBoxPerso")->click();
    QCOMPARE(currentPage(box), QStringLiteral("pageVireloBoxFileManagerSSOLogin"));
    QWidget *login = child<QWidget>(box, "widgetVireloSSOLogin");
    child<QLineEdit>(login, "leLogin")->setText(pupil);
    QTest::keyClicks(child<QLineEdit>(login, "lePassword"), password);
    child<QPushButton>(login, "btnLogin")->click();
    // Once signed in the box comes back to the personal box without another click.
    auto *table = child<QTableWidget>(box, "twComplet");
    QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 3, 15000);
    QCOMPARE(currentPage(box), QStringLiteral("pageComplet"));
    // The row is looked up by name, so the test does not depend on the sorting. Column 1 holds the
    // size in bytes, 2 the date, 3 the name and 4 the group, empty in the personal box.
    const int row = rowOf(table, castle);
    QVERIFY(row >= 0);
    QCOMPARE(table->item(row, 1)->text(), QString::number(QFileInfo(shippedModule()).size()));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$")).match(table->item(row, 2)->text()).hasMatch());
    QCOMPARE(table->item(row, 4)->text(), QString());
    // The first column carries the file's name and group as item data, under UserRole + 1 and
    // UserRole + 2.
    QCOMPARE(table->item(row, 0)->data(Qt::UserRole + 1).toString(), castle);
    QCOMPARE(table->item(row, 0)->data(Qt::UserRole + 2).toString(), QString());
    // The simple view holds the same entries as the table, though the complete view is the one
    // shown.
    QCOMPARE(child<QListWidget>(box, "lwSimple")->count(), 3);
    QCOMPARE(child<QLabel>(box, "lblInfo")->text(), QStringLiteral("Box Personnelle | Affichage Complet "));
    // The missing thumbnails are asked for once and cached for the next listing.
    const QString cached = localBox() + QString::fromUtf8("/.thumbnails/vrobox-personnelle-Le château.png");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(cached).size() > 0, 15000);
    QTRY_VERIFY(!table->item(rowOf(table, castle), 0)->data(Qt::DecorationRole).value<QIcon>().isNull());
    // The log is not emptied between tests, so the exact comparison below holds because this slot
    // is the first to call the file service. Qt Test runs slots in the order of their declaration:
    // a new test that lists a box belongs after this one.
    const QList<QJsonObject> asked = m_platform.requests(filesPath());
    QStringList methods;
    for (const QJsonObject &request : asked)
        methods << request.value(QStringLiteral("rpc")).toString();
    QCOMPARE(methods, (QStringList { "virelo.files.getList", "virelo.files.getThumbnails" }));
    const QJsonObject thumbnails = asked.last().value(QStringLiteral("params")).toArray().first().toObject();
    // The names travel as one string separated by semicolons, hence the split before the search.
    QVERIFY(thumbnails.value(QStringLiteral("filelist")).toString().split(';').contains(castle));
    QCOMPARE(thumbnails.value(QStringLiteral("appname")).toString(), appName);
    QVERIFY(asked.first().value(QStringLiteral("authorized")).toBool());
    QVERIFY(listBox(box, "btnBoxPerso", 3));
    // The second listing still asks for thumbnails, for files that have none in the cache, but the
    // module's name is no longer among them.
    QCOMPARE(m_platform.requests(filesPath()).last().value(QStringLiteral("rpc")).toString(), QStringLiteral("virelo.files.getThumbnails"));
    QVERIFY(!m_platform.requests(filesPath()).last().value(QStringLiteral("params")).toArray().first().toObject()
                 .value(QStringLiteral("filelist")).toString().contains(castle));
    // In the icon view every file takes its room, with or without a thumbnail.
    child<QPushButton>(box, "btnChangeAffichage")->click();
    auto *icons = child<QListWidget>(box, "lwSimple");
    QCOMPARE(icons->count(), 3);
    for (int i = 0; i < icons->count(); ++i)
        QVERIFY(icons->visualItemRect(icons->item(i)).width() >= 96);
}

void TestVireloBoxFileManagerV1Online::sharedBoxListsGroupsAndThumbnails()
{
    QVERIFY(signIn(pupil));
    // Save mode, because the group selector checked below serves to choose where a module is
    // saved.
    VireloBoxFileManagerV1 *box = newBox(VireloBoxFileManagerV1::vroSave);
    QVERIFY(listBox(box, "btnBoxPartagee", 1));
    auto *table = child<QTableWidget>(box, "twComplet");
    QCOMPARE(table->item(0, 3)->text(), lesson);
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("CM1"));
    QCOMPARE(table->item(0, 3)->data(Qt::UserRole + 2).toString(), QStringLiteral("CM1"));
    auto *groups = child<QComboBox>(box, "cbGroupeSauvegarder");
    QStringList names;
    for (int i = 0; i < groups->count(); ++i)
        names << groups->itemText(i);
    // The selector offers the groups of the signed-in identity, not those found in the listing:
    // Classe B is there without having a file.
    QCOMPARE(names, (QStringList { "CM1", "Classe B" }));
    QVERIFY(groups->isEnabled());
    QVERIFY(!child<QLabel>(box, "lblAchetezEspaceStockage")->isHidden());
    const QJsonObject thumbnails = m_platform.requests(filesPath()).last().value(QStringLiteral("params")).toArray().first().toObject();
    // Shared files are asked for as name:group pairs in a list of their own, here "leçon
    // d'été.vro:CM1", while the list of personal names stays empty.
    QCOMPARE(thumbnails.value(QStringLiteral("fileGrouplist")).toString(), lesson + QStringLiteral(":CM1"));
    QCOMPARE(thumbnails.value(QStringLiteral("filelist")).toString(), QString());
    // The group is part of the cached name, so files of the same name in two groups do not share
    // one picture.
    QTRY_VERIFY(QFileInfo::exists(localBox() + QString::fromUtf8("/.thumbnails/vrobox-partagee-CM1-leçon d'été.png")));
    QTRY_VERIFY(!child<QListWidget>(box, "lwSimple")->item(0)->icon().isNull());
}

void TestVireloBoxFileManagerV1Online::listingOfALeftBoxIsNotShown()
{
    QVERIFY(signIn(pupil));
    VireloBoxFileManagerV1 *box = newBox();
    // Created after the sign-in, so that the replies counted below are those of the boxes.
    QSignalSpy finished(manager(), &QNetworkAccessManager::finished);
    // The personal box is left for the shared one before its listing comes back.
    child<QPushButton>(box, "btnBoxPerso")->click();
    // The test does not return to its event loop between the two clicks, so the personal listing
    // arrives when the shared box is already the current one.
    child<QPushButton>(box, "btnBoxPartagee")->click();
    // Both listings and the shared box's thumbnails have come back.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 3, 15000);
    auto *table = child<QTableWidget>(box, "twComplet");
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 3)->text(), lesson);
    QCOMPARE(child<QListWidget>(box, "lwSimple")->count(), 1);
    QCOMPARE(child<QLabel>(box, "lblInfo")->text(), QString::fromUtf8("Box Partagée | Affichage Complet "));
    QTRY_VERIFY(QFileInfo::exists(localBox() + QString::fromUtf8("/.thumbnails/vrobox-partagee-CM1-leçon d'été.png")));
    // The late personal listing must not have had its thumbnails fetched and stored either.
    QVERIFY(QDir(localBox() + QStringLiteral("/.thumbnails")).entryList(QDir::Files).filter(QStringLiteral("vrobox-personnelle")).isEmpty());
}

void TestVireloBoxFileManagerV1Online::opensModuleFromBoxByteForByte_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("rows");
    // The last column is the number of rows listBox() waits for: 3 seeded files in the personal
    // box, 1 in the shared one.
    QTest::newRow("personal") << "btnBoxPerso" << castle << QStringLiteral("personal/%1/%2/%3").arg(pupil, appName, castle) << 3;
    QTest::newRow("shared") << "btnBoxPartagee" << lesson << QStringLiteral("shared/CM1/%1/%2").arg(appName, lesson) << 1;
}

void TestVireloBoxFileManagerV1Online::opensModuleFromBoxByteForByte()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, source);
    QFETCH(int, rows);
    QVERIFY(signIn(pupil));
    VireloBoxFileManagerV1 *box = newBox();
    QVERIFY(listBox(box, button.toLatin1().constData(), rows));
    auto *table = child<QTableWidget>(box, "twComplet");
    table->selectRow(rowOf(table, name));
    QSignalSpy selected(box, &VireloBoxFileManagerV1::signalVroFileSelected);
    child<QPushButton>(box, "btnOuvrir")->click();
    // Checked without a wait: the click itself must set the busy cursor, before an answer can
    // arrive.
    QVERIFY(QApplication::overrideCursor());
    QVERIFY(selected.wait(15000));
    QTRY_VERIFY(!QApplication::overrideCursor());
    const auto module = selected.first().first().value<QSharedPointer<VireloFileV1>>();
    // Compares the shared pointers, so the signal must carry the very module object the window
    // holds and not a copy.
    QCOMPARE(module, box->vroGetFile());
    const QFileInfo downloaded(module->fileName);
    QCOMPARE(downloaded.fileName(), name);
    QCOMPARE(md5Of(downloaded.absoluteFilePath()), md5Of(seeded(source)));
    // Downloads land in a private folder of their own, not in a folder named after the server.
    QVERIFY(downloaded.absolutePath() != QDir::tempPath());
    // The mask keeps the three permissions of other users, and none of them may be set on the
    // download's folder. The group's permissions are not looked at.
    QCOMPARE(QFileInfo(downloaded.absolutePath()).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
             QFileDevice::Permissions());
    // Shows that the module was unpacked as well as downloaded: the file is looked up in the
    // module's working directory.
    QVERIFY(QFileInfo(module->vroFileGetDirectory().filePath(QStringLiteral("conf/modules.conf"))).isFile());
    const QJsonObject request = m_platform.requests(filesPath()).last().value(QStringLiteral("params")).toArray().first().toObject();
    QCOMPARE(request.value(QStringLiteral("filename")).toString(), name);
    QCOMPARE(request.value(QStringLiteral("groupe")).toString(), button == QLatin1String("btnBoxPerso") ? QString() : QStringLiteral("CM1"));
}

void TestVireloBoxFileManagerV1Online::savesIntoBoxesByteForByte_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("location");
    // The location is stored as an int and cast back to the enum for the comparison. The empty
    // group stands for the personal box and also selects the path of the stored file.
    QTest::newRow("personal") << "btnBoxPerso" << QString() << 3 << int(VireloBoxFileManagerV1::vroBoxPerso);
    QTest::newRow("shared") << "btnBoxPartagee" << "CM1" << 1 << int(VireloBoxFileManagerV1::vroBoxShare);
}

void TestVireloBoxFileManagerV1Online::savesIntoBoxesByteForByte()
{
    QFETCH(QString, button);
    QFETCH(QString, group);
    QFETCH(int, rows);
    QFETCH(int, location);
    QVERIFY(signIn(pupil));
    VireloBoxFileManagerV1 *box = newBox(VireloBoxFileManagerV1::vroSave);
    // The window's own module object has to hold something before it can be saved, so the shipped
    // module is loaded into it first.
    QVERIFY(openForSaving(box->vroGetFile().data(), shippedModule()));
    QVERIFY(listBox(box, button.toLatin1().constData(), rows));
    QSignalSpy saved(box, &VireloBoxFileManagerV1::signalVroFileSaved);
    // Typed without an extension: the window adds it, and the name announced, sent and stored is
    // "Ma première histoire.vro".
    child<QLineEdit>(box, "leNomFichierSauvegarder")->setText(QString::fromUtf8("Ma première histoire"));
    child<QPushButton>(box, "btnNomFichierSauvegarder")->click();
    QVERIFY(saved.wait(15000));
    const QString name = QString::fromUtf8("Ma première histoire.vro");
    QCOMPARE(saved.first().at(0).value<VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation>(),
             VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation(location));
    QCOMPARE(saved.first().at(1).toString(), name);
    QVERIFY(saved.first().at(2).toBool());
    const QString stored = group.isEmpty() ? seeded(QStringLiteral("personal/%1/%2/%3").arg(pupil, appName, name))
                                           : seeded(QStringLiteral("shared/%1/%2/%3").arg(group, appName, name));
    // The digest of the local package is the reference for both the stored file and the
    // fichier_md5 field. It must not be empty, or two files that could not be read might compare
    // as equal.
    const QByteArray sent = md5Of(box->vroGetFile()->fileName);
    QVERIFY(!sent.isEmpty());
    QCOMPARE(md5Of(stored), sent);
    const QJsonObject upload = m_platform.requests(filesPath()).last().value(QStringLiteral("params")).toArray().first().toObject();
    QCOMPARE(upload.value(QStringLiteral("fichier_nom")).toString(), name);
    QCOMPARE(upload.value(QStringLiteral("groupe_nom")).toString(), group);
    QCOMPARE(upload.value(QStringLiteral("fichier_md5")).toString().toLatin1(), sent);
    // The stored package is a whole module that opens again.
    const TestSupport::Run check = TestSupport::python(
        QStringLiteral("import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1])\nprint(z.testzip(), 'conf/modules.conf' in z.namelist())"),
        { stored });
    // testzip() gives None when no entry is damaged, and True says that the module's configuration
    // file is in the archive.
    QCOMPARE(check.out.trimmed(), QByteArray("None True"));
    QCOMPARE(child<QLineEdit>(box, "leNomFichierSauvegarder")->text(), QString());
}

void TestVireloBoxFileManagerV1Online::saveIntoBoxAsksBeforeReplacing()
{
    QVERIFY(signIn(pupil));
    VireloBoxFileManagerV1 *box = newBox(VireloBoxFileManagerV1::vroSave);
    QVERIFY(openForSaving(box->vroGetFile().data(), shippedModule()));
    QVERIFY(listBox(box, "btnBoxPerso", 3));
    QSignalSpy saved(box, &VireloBoxFileManagerV1::signalVroFileSaved);
    // This time the name is typed with its extension; the question shows it without, and the saved
    // name has it once.
    child<QLineEdit>(box, "leNomFichierSauvegarder")->setText(castle);
    child<QPushButton>(box, "btnNomFichierSauvegarder")->click();
    // The click returns while the question is still open, so the test can read it and press its
    // button. Nothing may be saved before that.
    VireloMessageBoxV1 *question = messageTitled(box, QStringLiteral("Confirmation"));
    QVERIFY(question);
    QCOMPARE(textOf(question), QString::fromUtf8("Êtes-vous certain de vouloir remplacer le fichier Le château ?"));
    QCOMPARE(saved.count(), 0);
    question->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    QVERIFY(saved.wait(15000));
    QCOMPARE(saved.first().at(1).toString(), castle);
    // The stored file is now the window's package and no longer the seeded one; init() puts the
    // seeded module back before the next test.
    QCOMPARE(md5Of(seeded(QStringLiteral("personal/%1/%2/%3").arg(pupil, appName, castle))), md5Of(box->vroGetFile()->fileName));
}

void TestVireloBoxFileManagerV1Online::saveSignedOutSignsInAndSaves()
{
    QVERIFY(signIn(pupil));
    VireloBoxFileManagerV1 *box = newBox(VireloBoxFileManagerV1::vroSave);
    QVERIFY(openForSaving(box->vroGetFile().data(), shippedModule()));
    // The box is listed while the session is still valid, so the save below meets a window that
    // was signed in and has lost its session.
    QVERIFY(listBox(box, "btnBoxPerso", 3));
    signOut();
    QSignalSpy saved(box, &VireloBoxFileManagerV1::signalVroFileSaved);
    child<QLineEdit>(box, "leNomFichierSauvegarder")->setText(QStringLiteral("après connexion"));
    child<QPushButton>(box, "btnNomFichierSauvegarder")->click();
    QCOMPARE(currentPage(box), QStringLiteral("pageVireloBoxFileManagerSSOLogin"));
    QCOMPARE(saved.count(), 0);
    // Signed in through the page, the save goes on under the name typed before.
    QWidget *login = child<QWidget>(box, "widgetVireloSSOLogin");
    child<QLineEdit>(login, "leLogin")->setText(pupil);
    QTest::keyClicks(child<QLineEdit>(login, "lePassword"), password);
    child<QPushButton>(login, "btnLogin")->click();
    QVERIFY(saved.wait(15000));
    QCOMPARE(saved.first().at(1).toString(), QString::fromUtf8("après connexion.vro"));
    QVERIFY(saved.first().at(2).toBool());
    // The name is new in the box and the save succeeds, so neither a question nor an error may be
    // left open.
    QVERIFY(messageTitles(box).isEmpty());
    QCOMPARE(md5Of(seeded(QString::fromUtf8("personal/%1/%2/après connexion.vro").arg(pupil, appName))),
             md5Of(box->vroGetFile()->fileName));
}

void TestVireloBoxFileManagerV1Online::mediaLibraryPageAfterSignIn()
{
    VireloBoxFileManagerV1 *box = newBox();
    child<QPushButton>(box, "btnMediatheque")->click();
    QCOMPARE(currentPage(box), QStringLiteral("pageVireloBoxFileManagerSSOLogin"));
    // Signs in beside the login page, through the shared manager: the window must follow the
    // manager's status and not its own login button.
    QVERIFY(signIn(pupil));
    // The sign-in's hook brings the page back to the media library.
    QTRY_COMPARE(currentPage(box), QStringLiteral("pageMediatheque"));
    QCOMPARE(child<QLabel>(box, "lblInfo")->text(), QString::fromUtf8("Médiathèque | Affichage Complet "));
    QCOMPARE(child<QLineEdit>(box, "leRecherche")->text(), QString());
    QVERIFY(child<QPushButton>(box, "btnMediatheque")->isChecked());
    // The page is the search widget of the media library, searching for everything, into the
    // box's own module object.
    auto *search = child<VireloMediathequeGetV1>(box, "widgetMediathequeGet");
    QVERIFY(search);
    // Same object again, so a module fetched by the search widget is already in the place the
    // window announces.
    QCOMPARE(search->vroGetFile(), box->vroGetFile());
    QTRY_VERIFY_WITH_TIMEOUT(!m_platform.requests(QStringLiteral("/mediatheque/Xserver2.php")).isEmpty(), 15000);
    QCOMPARE(m_platform.requests(QStringLiteral("/mediatheque/Xserver2.php")).first().value(QStringLiteral("rpc")).toString(),
             QStringLiteral("vro.getSearchList"));
    // Whatever became of a download, the box announces the module object.
    QSignalSpy selected(box, &VireloBoxFileManagerV1::signalVroFileSelected);
    // The widget's signal is emitted by hand, so no real download is needed. The count is checked
    // right after it, which requires the window to pass the signal on at once.
    emit search->signalMediathequeFileDownloaded(box->vroGetFile(), 0);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().value<QSharedPointer<VireloFileV1>>(), box->vroGetFile());
}

void TestVireloBoxFileManagerV1Online::refusedUploadIsReported()
{
    QVERIFY(signIn(fullBox));
    VireloBoxFileManagerV1 *box = newBox(VireloBoxFileManagerV1::vroSave);
    QVERIFY(openForSaving(box->vroGetFile().data(), shippedModule()));
    // No row is expected, so the wait inside listBox() rests on the request count alone.
    QVERIFY(listBox(box, "btnBoxPerso", 0));
    QSignalSpy saved(box, &VireloBoxFileManagerV1::signalVroFileSaved);
    child<QLineEdit>(box, "leNomFichierSauvegarder")->setText(QStringLiteral("trop-gros"));
    child<QPushButton>(box, "btnNomFichierSauvegarder")->click();
    QVERIFY(saved.wait(15000));
    // A failed save is still announced, but as a file on the PC: the location is vroPC, the name
    // is the full path of the local package and the flag is false. The user's work is there, not
    // in the box.
    QCOMPARE(saved.first().at(0).value<VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation>(),
             VireloBoxFileManagerV1::vroPC);
    QCOMPARE(saved.first().at(1).toString(), QFileInfo(box->vroGetFile()->fileName).absoluteFilePath());
    QVERIFY(!saved.first().at(2).toBool());
    VireloMessageBoxV1 *error = messageTitled(box, QStringLiteral("Erreur"));
    QVERIFY(error);
    QVERIFY(textOf(error).contains(QString::fromUtf8("Votre espace de stockage est plein.")));
    QVERIFY(!QFileInfo::exists(seeded(QStringLiteral("personal/%1/%2/trop-gros.vro").arg(fullBox, appName))));
}

void TestVireloBoxFileManagerV1Online::stalledUploadLeavesModuleAndTells()
{
    // The module was opened from the local box; the box save fails while the server is silent.
    QDir().mkpath(localBox());
    const QString local = localBox() + QStringLiteral("/conte.vro");
    QVERIFY(QFile::copy(shippedModule(), local));
    // The digest and the file list taken before the save are the reference for the checks after
    // the failure.
    const QByteArray before = md5Of(local);
    QVERIFY(signIn(stalled));
    VireloBoxFileManagerV1 *box = newBox(VireloBoxFileManagerV1::vroSave);
    QVERIFY(openForSaving(box->vroGetFile().data(), local));
    const QStringList files = box->vroGetFile()->vroFileGetFileList(false);
    QVERIFY(listBox(box, "btnBoxPerso", 1));
    // Set after the listing, so it governs the upload. 1500 milliseconds end well before the 15
    // seconds waited below, and the platform's 30 seconds of silence end after them, so a save
    // without the timeout fails the test.
    qputenv("VIRELO_NETWORK_TRANSFERTIMEOUT", "1500");
    QSignalSpy saved(box, &VireloBoxFileManagerV1::signalVroFileSaved);
    child<QLineEdit>(box, "leNomFichierSauvegarder")->setText(QStringLiteral("conte"));
    child<QPushButton>(box, "btnNomFichierSauvegarder")->click();
    // The box already holds conte.vro, so the save starts only after this confirmation.
    messageTitled(box, QStringLiteral("Confirmation"))->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    QVERIFY(saved.wait(15000));
    QVERIFY(!saved.first().at(2).toBool());
    QCOMPARE(saved.first().at(0).value<VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation>(),
             VireloBoxFileManagerV1::vroPC);
    VireloMessageBoxV1 *error = messageTitled(box, QStringLiteral("Erreur"));
    QVERIFY(error);
    QVERIFY(textOf(error).contains(QString::fromUtf8("Le serveur ne répond pas.")));
    // The failure must leave three things alone: the local package, the module's unpacked files
    // and the copy already stored in the box.
    QCOMPARE(md5Of(local), before);
    QCOMPARE(box->vroGetFile()->vroFileGetFileList(false), files);
    for (const QString &file : files)
        QVERIFY(QFileInfo::exists(file));
    QCOMPARE(md5Of(seeded(QStringLiteral("personal/%1/%2/conte.vro").arg(stalled, appName))), md5Of(shippedModule()));
}

void TestVireloBoxFileManagerV1Online::pictureGoesToDesktopOtherFilesDoNot()
{
    QVERIFY(signIn(pupil));
    VireloBoxFileManagerV1 *box = newBox();
    QVERIFY(listBox(box, "btnBoxPerso", 3));
    QSignalSpy selected(box, &VireloBoxFileManagerV1::signalVroFileSelected);
    // Opens by name, without selecting a row. A picture is downloaded and passed to the desktop,
    // and does not become the window's module.
    box->ouvertureFichier(QStringLiteral("dessin.png"));
    QTRY_COMPARE_WITH_TIMEOUT(m_desktop.opened.size(), 1, 15000);
    const QString picture = m_desktop.opened.first().toLocalFile();
    QCOMPARE(QFileInfo(picture).fileName(), QStringLiteral("dessin.png"));
    QCOMPARE(md5Of(picture), md5Of(seeded(QStringLiteral("personal/%1/%2/dessin.png").arg(pupil, appName))));
    QVERIFY(QFileInfo(picture).absolutePath() != QDir::tempPath());
    box->ouvertureFichier(QStringLiteral("notes.txt"));
    QTRY_VERIFY_WITH_TIMEOUT(messageTitled(box, QStringLiteral("Erreur")), 15000);
    // The count is still 1 from the picture: the text file was answered with an error message and
    // was not opened.
    QCOMPARE(m_desktop.opened.size(), 1);
    QCOMPARE(selected.count(), 0);
}

void TestVireloBoxFileManagerV1Online::refusedDownloadIsReported()
{
    QVERIFY(signIn(pupil));
    VireloBoxFileManagerV1 *box = newBox();
    QVERIFY(listBox(box, "btnBoxPerso", 3));
    QSignalSpy refused(box, &VireloBoxFileManagerV1::signalVroBoxFileManagerDownloadError);
    QSignalSpy selected(box, &VireloBoxFileManagerV1::signalVroFileSelected);
    // The name is not in the box, so the service has to refuse. The user gets a message, the
    // signal is emitted and no module is announced.
    box->ouvertureFichier(QStringLiteral("absent.vro"));
    QVERIFY(refused.wait(15000));
    VireloMessageBoxV1 *error = messageTitled(box, QStringLiteral("Erreur"));
    QVERIFY(error);
    QCOMPARE(textOf(error), QString::fromUtf8("Erreur de téléchargement du fichier !"));
    QCOMPARE(selected.count(), 0);
    // A refusal has to take the busy cursor away too, or the application would look blocked.
    QTRY_VERIFY(!QApplication::overrideCursor());
}

void TestVireloBoxFileManagerV1Online::transportFaultShowsLogin()
{
    QVERIFY(signIn(pupil));
    const QByteArray files = qgetenv("VIRELO_NETWORK_WEBADMINFILES");
    // An address where no file service listens, in force only while the window is built: the
    // window keeps the address it finds then. The right one is put back at once, before a check
    // can fail and leave the wrong one to later tests.
    qputenv("VIRELO_NETWORK_WEBADMINFILES", "http://127.0.0.1:9/webadmin-files/");
    VireloBoxFileManagerV1 *box = newBox();
    qputenv("VIRELO_NETWORK_WEBADMINFILES", files);
    child<QPushButton>(box, "btnBoxPerso")->click();
    // The session itself is valid; the lost connection alone leads to the login page, with an
    // empty table and without a message box.
    QTRY_COMPARE_WITH_TIMEOUT(currentPage(box), QStringLiteral("pageVireloBoxFileManagerSSOLogin"), 15000);
    QCOMPARE(child<QTableWidget>(box, "twComplet")->rowCount(), 0);
    QVERIFY(messageBoxes(box).isEmpty());
}

void TestVireloBoxFileManagerV1Online::schoolLoginUsesSchoolFileService()
{
    // Built before the sign-in, so the window is there when the school account's status arrives
    // and can switch to the school's file service.
    VireloBoxFileManagerV1 *box = newBox();
    QVERIFY(signIn(schoolPupil));
    child<QPushButton>(box, "btnBoxPerso")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!m_platform.requests(QStringLiteral("/solvane-webadmin-files/index.php")).isEmpty(), 15000);
    // Signed in again as another user, the school's file service stays.
    signOut();
    QVERIFY(signIn(pupil));
    // The log already holds the first account's requests, so the check is for growth and not for
    // presence.
    const int before = m_platform.requests(QStringLiteral("/solvane-webadmin-files/index.php")).size();
    child<QPushButton>(box, "btnBoxPerso")->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_platform.requests(QStringLiteral("/solvane-webadmin-files/index.php")).size() > before, 15000);
    // The rows are those of the pupil's own box: the session changed, the service address did not.
    QTRY_COMPARE(child<QTableWidget>(box, "twComplet")->rowCount(), 3);
}

VIRELO_TEST_MAIN(TestVireloBoxFileManagerV1Online)
#include "tst_vireloboxfilemanagerv1online.moc"
