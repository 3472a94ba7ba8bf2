/*
 * Drives the search widget from end to end against a local HTTP platform, with a temporary home
 * folder and a recorder in place of the desktop. A typical test searches, selects a row, triggers
 * a download or preview, then checks the widgets, the files written and the calls the platform
 * logged. The platform is started once for the class and its log is shared, so tests mostly
 * compare counts with a value taken beforehand. The network manager is shared too, which is why
 * cleanup() resets it, while init() empties the download folders. Some tests call the reply
 * handlers directly to control the answer exactly.
 */
#include <QtTest>

#include "localplatform.h"
#include "testsupport.h"
#include "virelofilev1/virelofilev1.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"
#include "virelolomv1/virelolomv1.h"
#include "virelomediathequegetv1/virelomediathequegetv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelovisionneuseimagev1/virelovisionneuseimagev1.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

namespace {
const QString login = QStringLiteral("zoe.lefevre@ecole.example");
const QString password = QStringLiteral("Mot:de/passe 1");
// Item role under which a grid entry carries the file name given by the service; the grid shows no
// text, so this is how a test recognises an entry.
const int roleFileName = Qt::UserRole + 9;

// Stands in for the desktop: records what the program asks it to open.
using TestSupport::child;

class DesktopRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by the name given in initTestCase(), so it must remain a slot
    // called "open" that takes one QUrl.
    void open(const QUrl &url) { opened.append(url); }
};

// Builds one result as a reply carries it, with text as UTF-8 byte arrays. The identifier is the
// same for each record, so only title, file name and size tell them apart.
QVariantMap record(const QString &title, const QString &file = QStringLiteral("a.vro"), const QString &size = QStringLiteral("10"))
{
    return QVariantMap { { "docTitle", title.toUtf8() }, { "docFileName", file.toUtf8() }, { "docId", QByteArray("7") },
                         { "docSize", size.toUtf8() } };
}
}

// The search widget against the local platform's document services: searching, the two
// result views, the cache of downloads, opening, the preview, the report and the lists.
class TestVireloMediathequeGetV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void builtOnTheNamedService_data();
    void builtOnTheNamedService();
    void sizeText_data();
    void sizeText();
    void localNames_data();
    void localNames();
    void keywordSearchListsAccentedResults();
    void searchRequest_data();
    void searchRequest();
    void keywordsEdgeCases();
    void replyRecordsAndFailures();
    void selectionShowsTheResult();
    void downloadOpensModuleFromCacheOrServer();
    void otherFilesAndTheDesktop();
    void serverNamesStayInTheFolder_data();
    void serverNamesStayInTheFolder();
    void previewAsksForOneSegment();
    void reportGoesToTheDataServiceOnly();
    void duplicateCheck();
    void listsAndOwnResources();
    void metadataCall();
    void faultEndsTheWait();
    void desktopToolHandsFilesToTheDesktop();

private:
    // One manager serves the whole process, so sign-on state set by a test lasts until cleanup()
    // clears it.
    VireloNetworkAccessManagerV1 *manager() const { return VireloNetworkAccessManagerV1::vroShared(); }
    // Filters the platform's log by service path and method name. The list is built anew at each
    // call, so it can be polled inside the QTRY macros, and last() is the latest matching request.
    QList<QJsonObject> calls(const QString &service, const QString &method) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject &entry : m_platform.requests(QLatin1Char('/') + service + QStringLiteral("/Xserver2.php")))
            if (entry.value("rpc").toString() == method)
                found.append(entry);
        return found;
    }
    // Searches and waits until the results (and their thumbnails) have come.
    bool search(VireloMediathequeGetV1 &widget, const QString &service, const QString &text)
    {
        // Taken before the search starts, because the condition below looks for a call beyond this
        // count.
        const int before = calls(service, "vro.getSearchList").size();
        widget.vroSearch(text);
        // Both conditions are needed: the new call shows that the request reached the platform,
        // and the end of the wait cursor shows that the widget has finished with the reply. The
        // cursor alone could be missing simply because nothing was sent. After 15 seconds the
        // result is false.
        return QTest::qWaitFor([&]() { return calls(service, "vro.getSearchList").size() > before
                                              && !QGuiApplication::overrideCursor(); }, 15000);
    }
    // Finds the first row whose title matches exactly, or -1 when there is none. Rows can change
    // with each search, so the tests look the row up again instead of keeping it.
    int rowOf(VireloMediathequeGetV1 &widget, const QString &title)
    {
        auto *table = child<QTableWidget>(widget, "twMediathequeGetComplet");
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->text() == title)
                return row;
        return -1;
    }
    QStringList titles(VireloMediathequeGetV1 &widget)
    {
        QStringList found;
        auto *table = child<QTableWidget>(widget, "twMediathequeGetComplet");
        for (int row = 0; row < table->rowCount(); ++row)
            found << table->item(row, 0)->text();
        return found;
    }
    // Selects the result and downloads it; the code of the signal, or -100 without one.
    int download(VireloMediathequeGetV1 &widget, const QString &title)
    {
        // The spy must exist before the click, since a copy taken from the cache can make the
        // signal fire during click() itself.
        QSignalSpy done(&widget, &VireloMediathequeGetV1::signalMediathequeFileDownloaded);
        child<QTableWidget>(widget, "twMediathequeGetComplet")->selectRow(rowOf(widget, title));
        child<QPushButton>(widget, "btnTelecharger")->click();
        // wait() only returns for a new emission, so a signal already caught has to be looked for
        // first; otherwise a cached download would run into the timeout.
        if (done.isEmpty() && !done.wait(15000))
            return -100;
        // The second signal argument tells the outcome: 1 for a file opened as a module, 0 for one
        // handed to the desktop, -1 for one refused. The -100 above stays outside these values.
        return done.first().at(1).toInt();
    }
    // Previews are plain requests with no remote method name, so they are recognised by their path
    // instead of through calls().
    QList<QJsonObject> previews() const
    {
        QList<QJsonObject> found;
        for (const QJsonObject &entry : m_platform.requests())
            if (entry.value("path").toString().startsWith(QLatin1String("/apercus/512/")))
                found.append(entry);
        return found;
    }
    static QList<VireloMessageBoxV1 *> boxes(QWidget &widget)
    {
        QList<VireloMessageBoxV1 *> shown;
        // isVisibleTo() asks whether the box would show if the widget did, so boxes are counted
        // even when the test has not shown the widget.
        for (VireloMessageBoxV1 *box : widget.findChildren<VireloMessageBoxV1 *>())
            if (box->isVisibleTo(&widget))
                shown.append(box);
        return shown;
    }
    QString home(const QString &relative) const { return m_home.path() + QLatin1Char('/') + relative; }
    // The viewer is a window of its own and is searched for among the top-level windows. The first
    // one found is returned, so the tests that use this keep a single search widget alive.
    static VireloVisionneuseImageV1 *viewer()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<VireloVisionneuseImageV1 *>(window))
                return found;
        return nullptr;
    }

    TestSupport::LocalPlatform m_platform;
    TestSupport::LocalPlatform m_signOn;
    QTemporaryDir m_home;
    DesktopRecorder m_desktop;
};

void TestVireloMediathequeGetV1::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Must come before the first widget is built, because the widget creates its cache folders
    // under the home folder. Everything written then lands in the temporary folder.
    qputenv("HOME", m_home.path().toUtf8());
    const QJsonObject identity { { "prenom", QString::fromUtf8("Zoé") }, { "nom", QString::fromUtf8("Lefèvre") } };
    const QJsonArray users { TestSupport::LocalPlatform::user(login, password, identity) };
    QVERIFY(m_platform.start(users));
    // The sign-on service on a host of its own: only its own challenges get the password.
    QVERIFY(m_signOn.start(users, QStringLiteral("127.0.0.2")));
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_signOn.baseUrl().toUtf8());
    // Builds one variable per service: "data" gives VIRELO_NETWORK_DATASERVER with the platform's
    // base address followed by "data/". The final slash matters because the script name is
    // appended to it.
    for (const char *service : { "mediatheque", "data", "fichiers" })
        qputenv(QByteArray("VIRELO_NETWORK_") + QByteArray(service).toUpper() + "SERVER", (m_platform.baseUrl() + service + "/").toUtf8());
    qputenv("VIRELO_NETWORK_PREVIEWCACHE", (m_platform.baseUrl() + "apercus/").toUtf8());
    // From here on a file URL given to QDesktopServices reaches the recorder, so no external
    // program starts during the tests.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_desktop, "open");
}

void TestVireloMediathequeGetV1::init()
{
    // init() runs before each test and each data row, so downloads and thumbnails start from an
    // empty cache. Without it, a file left by one row would spare the next one its server call or
    // spoil its folder listing.
    QDir(home("dunmarsh")).removeRecursively();
}

void TestVireloMediathequeGetV1::cleanup()
{
    // Message boxes still on screen would be counted by later tests.
    for (VireloMessageBoxV1 *box : TestSupport::visibleMessageBoxes())
        delete box;
    m_desktop.opened.clear();
    // Forgets the sign-on and the cached credentials, so that the next test starts with nobody
    // signed in, as listsAndOwnResources() requires.
    manager()->resetSSOState();
    manager()->clearAccessCache();
    // The wait cursor belongs to the whole application; one left behind would keep search()
    // waiting in the next test.
    QTRY_VERIFY(!QGuiApplication::overrideCursor());
}

void TestVireloMediathequeGetV1::builtOnTheNamedService_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("service");
    QTest::addColumn<QString>("path");
    QTest::newRow("media library") << "mediatheque" << int(vroMediatheque) << "mediatheque";
    QTest::newRow("data") << "data" << int(vroData) << "data";
    QTest::newRow("fichiers") << "fichiers" << int(vroFichiers) << "fichiers";
    // The service name is matched exactly: "Data" is not "data" and falls back to the media
    // library, as an empty name does.
    QTest::newRow("case counts") << "Data" << int(vroMediatheque) << "mediatheque";
    QTest::newRow("empty") << "" << int(vroMediatheque) << "mediatheque";
}

void TestVireloMediathequeGetV1::builtOnTheNamedService()
{
    QFETCH(QString, source);
    QFETCH(int, service);
    QFETCH(QString, path);
    VireloMediathequeGetV1 widget(nullptr, source);
    QCOMPARE(int(widget.vroGetServiceDistant()), service);
    // The same value must be readable as a Qt property, which passes through the meta-object and
    // not through the getter call above.
    QCOMPARE(widget.property("serviceDistant").value<enumMediathequeOrData>(), enumMediathequeOrData(service));
    QCOMPARE(child<QStackedWidget>(widget, "stackedWidget")->currentWidget()->objectName(), QStringLiteral("PageRecherche"));
    QVERIFY(child<QFrame>(widget, "frmMerciNouvelleRecherche")->isHidden());
    QVERIFY(child<QPushButton>(widget, "btnCustom1")->isHidden());
    QCOMPARE(child<QLineEdit>(widget, "leRecherche")->placeholderText(), QStringLiteral("Saisissez ici votre recherche ..."));
    QCOMPARE(widget.vroGetFile()->objectName(), QStringLiteral("depuis virelomediathequeget"));
    // Before any download, the record on display and the record of the file object are two
    // separate objects.
    QVERIFY(widget.vroGetLOM() != widget.vroGetFile()->vroFileGetLOM());
    QVERIFY(viewer() && viewer()->isHidden());
    // Every folder exists, the user's alone.
    for (const char *folder : { "dunmarsh/.vrobox_cache/dunmarsh-marbelune/.thumbnails", "dunmarsh/vrbbox/.thumbnails",
                                "dunmarsh/vrfbox/.thumbnails" }) {
        const QFileInfo info(home(folder));
        QVERIFY2(info.isDir(), folder);
        QCOMPARE(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther), QFile::Permissions());
    }
    // search() only counts calls under the given service's path, so its success shows that the
    // requests go to the expected service and not merely that the enum is right.
    QVERIFY(search(widget, path, QString::fromUtf8("forêt")));
}

void TestVireloMediathequeGetV1::sizeText_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("expected");
    // The limits are exclusive: 1024 bytes are still given in octets, and 1025 becomes 1025 /
    // 1024, cut to 1 Ko. Ko values are whole numbers, while Mo and Go have one decimal. Each text
    // begins with a space.
    QTest::newRow("0") << quint64(0) << " 0 octets";
    QTest::newRow("1024") << quint64(1024) << " 1024 octets";
    QTest::newRow("1025") << quint64(1025) << " 1 Ko";
    QTest::newRow("2^20") << (quint64(1) << 20) << " 1024 Ko";
    QTest::newRow("2^20 + 1") << (quint64(1) << 20) + 1 << " 1.0 Mo";
    // 2^30 bytes is exactly 1024 Mo and so stays in that unit; one byte more moves it to Go.
    QTest::newRow("2^30") << (quint64(1) << 30) << " 1024.0 Mo";
    QTest::newRow("2^30 + 1") << (quint64(1) << 30) + 1 << " 1.0 Go";
    // 5.5 times 2^30 does not fit in 32 bits, so this row also checks that the size is not cut
    // short on the way.
    QTest::newRow("5.5 Go") << quint64(5.5 * (1 << 30)) << " 5.5 Go";
}

void TestVireloMediathequeGetV1::sizeText()
{
    QFETCH(quint64, bytes);
    QTEST(VireloMediathequeGetV1::vroSizeText(bytes), "expected");
}

void TestVireloMediathequeGetV1::localNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("service");
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("thumbnail");
    // A thumbnail takes the file's name with the service's own extension replaced by ".png":
    // ".vro" for the media library, ".vrb" for data and ".vrf" for fichiers.
    QTest::newRow("module") << "story.vro" << int(vroMediatheque) << "story.vro" << "story.png";
    QTest::newRow("data picture") << "photo.vrb" << int(vroData) << "photo.vrb" << "photo.png";
    QTest::newRow("fichiers") << "chant.vrf" << int(vroFichiers) << "chant.vrf" << "chant.png";
    // ".vrb" belongs to the data service, so the media library leaves the name as it is and asks
    // for a thumbnail of that very name.
    QTest::newRow("other extension kept") << "photo.vrb" << int(vroMediatheque) << "photo.vrb" << "photo.vrb";
    QTest::newRow("case counts") << "STORY.VRO" << int(vroMediatheque) << "STORY.VRO" << "STORY.VRO";
    // The replacement is not limited to the end of the name, so both ".vro" parts change.
    QTest::newRow("every occurrence") << "a.vro.vro" << int(vroMediatheque) << "a.vro.vro" << "a.png.png";
    QTest::newRow("folders dropped") << "../../.config/autostart/x.vro" << int(vroMediatheque) << "x.vro" << "x.png";
    // Backslashes count as separators too, even where the file system would accept them inside a
    // name.
    QTest::newRow("backslashes") << "..\\..\\x.vro" << int(vroMediatheque) << "x.vro" << "x.png";
    // What remains after the last separator is "..", which would lead out of the folder, so the
    // result is empty. An empty result means there is no usable name, and the download code then
    // makes up its own.
    QTest::newRow("dot-dot") << "a/.." << int(vroMediatheque) << "" << "";
    QTest::newRow("dot") << "." << int(vroMediatheque) << "" << "";
    QTest::newRow("empty") << "" << int(vroMediatheque) << "" << "";
    QTest::newRow("ends with a separator") << "modules/" << int(vroMediatheque) << "" << "";
}

void TestVireloMediathequeGetV1::localNames()
{
    QFETCH(QString, name);
    QFETCH(int, service);
    QTEST(VireloMediathequeGetV1::vroLocalName(name), "local");
    QTEST(VireloMediathequeGetV1::vroThumbnailName(name, enumMediathequeOrData(service)), "thumbnail");
}

void TestVireloMediathequeGetV1::keywordSearchListsAccentedResults()
{
    VireloMediathequeGetV1 widget(nullptr, QStringLiteral("mediatheque"));
    widget.resize(950, 509);
    widget.show();
    const int thumbnailsBefore = calls("mediatheque", "vro.getThumbnails").size();
    QVERIFY(search(widget, "mediatheque", QString::fromUtf8("forêt")));
    // The table keeps both accents and the order of the reply; later lines rely on row 0 being the
    // first title.
    QCOMPARE(titles(widget), (QStringList { QString::fromUtf8("La forêt enchantée"), QString::fromUtf8("Fiche élève : la forêt") }));
    auto *table = child<QTableWidget>(widget, "twMediathequeGetComplet");
    QCOMPARE(table->item(0, 5)->text(), QString::fromUtf8("Hélène Lefèvre"));
    QVERIFY(table->item(0, 3)->text().endsWith(QStringLiteral(" Ko")));
    QCOMPARE(child<QStackedWidget>(widget, "stackedWidget")->currentWidget()->objectName(), QStringLiteral("pageResultats"));
    QCOMPARE(child<QListWidget>(widget, "lwRechercheMotsCles")->item(0)->text(), QString::fromUtf8("forêt"));
    QVERIFY(!child<QListWidget>(widget, "lwRechercheHierarchie")->findItems(QString::fromUtf8("écureuil"), Qt::MatchExactly).isEmpty());

    // The thumbnails that were missing were asked for once, and the grid shows them.
    QTRY_COMPARE(calls("mediatheque", "vro.getThumbnails").size(), thumbnailsBefore + 1);
    const QJsonObject asked = calls("mediatheque", "vro.getThumbnails").last().value("params").toArray().first().toObject();
    // Both missing thumbnails travel in a single call, joined by a comma. The module's extension
    // became ".png", while the PDF keeps its name because ".pdf" is not the service's own
    // extension.
    QCOMPARE(asked.value("fileNames").toString(), QStringLiteral("foret-enchantee.png,fiche-foret.pdf"));
    const QString thumbnail = home("dunmarsh/.vrobox_cache/dunmarsh-marbelune/.thumbnails/foret-enchantee.png");
    // The thumbnail arrives after search() has returned, so its file is polled for.
    QTRY_VERIFY(QFileInfo::exists(thumbnail));
    QCOMPARE(QFileInfo(thumbnail).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    auto *grid = child<QListWidget>(widget, "lwMediathequeGetSimple");
    QCOMPARE(grid->count(), 2);
    QVERIFY(grid->item(0)->text().isEmpty());
    QCOMPARE(grid->item(0)->data(roleFileName).toString(), QStringLiteral("foret-enchantee.vro"));
    // One pixel from the middle of the 128-pixel icon is compared with the same pixel of the saved
    // file. It is polled because the file can exist before the grid has taken it as its icon.
    QTRY_COMPARE(grid->item(0)->icon().pixmap(128).toImage().pixelColor(64, 64),
                 QIcon(thumbnail).pixmap(128).toImage().pixelColor(64, 64));
    widget.vroSetIconeView();
    QCOMPARE(child<QStackedWidget>(widget, "stackedWidget")->currentWidget()->objectName(), QStringLiteral("pageResultatsIcones"));
    QVERIFY(child<QToolButton>(widget, "tbVueIcones")->isChecked());
    QVERIFY(!child<QToolButton>(widget, "tbVueListe")->isChecked());

    // A new search keeps the view on show, and every thumbnail is already there.
    widget.vroClearResults(true);
    QVERIFY(search(widget, "mediatheque", QString::fromUtf8("enchantée")));
    QCOMPARE(child<QStackedWidget>(widget, "stackedWidget")->currentWidget()->objectName(), QStringLiteral("pageResultatsIcones"));
    QCOMPARE(grid->count(), 1);
    // The count has not moved: the thumbnail saved by the first search is reused and no second
    // call goes out.
    QCOMPARE(calls("mediatheque", "vro.getThumbnails").size(), thumbnailsBefore + 1);
    widget.vroSetView(VireloMediathequeGetV1::vroMediathequeList);
    QVERIFY(child<QToolButton>(widget, "tbVueListe")->isChecked());
}

void TestVireloMediathequeGetV1::searchRequest_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<int>("kinds");
    QTest::addColumn<QString>("mime");
    QTest::addColumn<bool>("appName");
    QTest::newRow("no kind") << "mediatheque" << 0 << "" << true;
    QTest::newRow("image") << "mediatheque" << int(VireloMediathequeGetV1::vroMediathequeFileMimeImage) << "image" << true;
    // Flags combined with | carry no order, so the text has to come out in a fixed one, here audio
    // before video.
    QTest::newRow("audio and video") << "fichiers"
                                     << int(VireloMediathequeGetV1::vroMediathequeFileMimeVideo | VireloMediathequeGetV1::vroMediathequeFileMimeAudio)
                                     << "audio|video" << true;
    // The value 15 sets all four kinds at once. This row also expects the data service to receive
    // no application name.
    QTest::newRow("all kinds") << "data" << 15 << "audio|image|text|video" << false;
}

void TestVireloMediathequeGetV1::searchRequest()
{
    QFETCH(QString, service);
    QFETCH(int, kinds);
    VireloMediathequeGetV1 widget(nullptr, service);
    widget.vroSetSearchFileMimes(VireloMediathequeGetV1::enumMediathequeSearchFileMimes(kinds));
    QVERIFY(search(widget, service, QStringLiteral("chat")));
    // Keywords add up from one search to the next, so the second request carries "chat;noir" with
    // the condition AND.
    QVERIFY(search(widget, service, QStringLiteral("noir")));
    const QJsonObject sent = calls(service, "vro.getSearchList").last().value("params").toArray().first().toObject();
    QCOMPARE(sent.value("recherche").toString(), QStringLiteral("chat;noir"));
    QCOMPARE(sent.value("boolcond").toString(), QStringLiteral("AND"));
    // A key that is absent also reads as an empty string, so these three lines accept a filter
    // sent empty or left out.
    QCOMPARE(sent.value("LIST_MATIERES").toString(), QString());
    QCOMPARE(sent.value("LIST_NIVEAUX").toString(), QString());
    QCOMPARE(sent.value("unauteur").toString(), QString());
    QTEST(sent.value("document_mime").toString(), "mime");
    QFETCH(bool, appName);
    // contains() is used here because, unlike a text comparison, it tells a missing key from an
    // empty one.
    QCOMPARE(sent.contains("appName"), appName);
    if (appName)
        QCOMPARE(sent.value("appName").toString(), QStringLiteral("dunmarsh-marbelune"));
}

void TestVireloMediathequeGetV1::keywordsEdgeCases()
{
    VireloMediathequeGetV1 widget(nullptr, QStringLiteral("mediatheque"));
    auto *keywords = child<QListWidget>(widget, "lwRechercheMotsCles");
    auto *field = child<QLineEdit>(widget, "leRecherche");
    const int before = calls("mediatheque", "vro.getSearchList").size();
    field->setText(QStringLiteral("   "));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(keywords->count(), 0);
    // A lone star is turned into "%" before it becomes a keyword, and the service then returns
    // everything, hence at least three titles.
    QVERIFY(search(widget, "mediatheque", QStringLiteral("*")));
    QCOMPARE(keywords->item(0)->text(), QStringLiteral("%"));
    QVERIFY(titles(widget).size() >= 3);
    // With spaces around it the star does not match that special case; it is trimmed and kept as
    // "*".
    QVERIFY(search(widget, "mediatheque", QStringLiteral(" * ")));
    QCOMPARE(keywords->item(1)->text(), QStringLiteral("*"));
    // Two calls for the two star searches: the blank text sent with Return added no keyword and no
    // request.
    QCOMPARE(calls("mediatheque", "vro.getSearchList").size(), before + 2);

    // Clicking a keyword removes it; removing the last one clears all and sends nothing.
    emit keywords->itemClicked(keywords->item(1));
    QTRY_VERIFY(!QGuiApplication::overrideCursor());
    // One keyword is left after the removal, so the search is run again with it.
    QCOMPARE(calls("mediatheque", "vro.getSearchList").size(), before + 3);
    emit keywords->itemClicked(keywords->item(0));
    QCOMPARE(keywords->count(), 0);
    QCOMPARE(child<QTableWidget>(widget, "twMediathequeGetComplet")->rowCount(), 0);
    QCOMPARE(child<QListWidget>(widget, "lwRechercheHierarchie")->count(), 0);
    QCOMPARE(child<QStackedWidget>(widget, "VireloMediathequeGetV1InfoPanel")->currentIndex(), 0);
    QCOMPARE(calls("mediatheque", "vro.getSearchList").size(), before + 3);

    // A suggestion becomes the only keyword.
    QVERIFY(search(widget, "mediatheque", QStringLiteral("conte")));
    auto *suggestions = child<QListWidget>(widget, "lwRechercheHierarchie");
    const QList<QListWidgetItem *> album = suggestions->findItems(QStringLiteral("album"), Qt::MatchExactly);
    QCOMPARE(album.size(), 1);
    emit suggestions->itemClicked(album.first());
    QTRY_VERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(keywords->count(), 1);
    QCOMPARE(keywords->item(0)->text(), QStringLiteral("album"));
}

void TestVireloMediathequeGetV1::replyRecordsAndFailures()
{
    VireloMediathequeGetV1 widget(nullptr, QStringLiteral("mediatheque"));
    auto *stack = child<QStackedWidget>(widget, "stackedWidget");
    // The reply goes straight to the handler with no server involved. Records sit under the keys
    // "0", "1", "2", and the blank title at "1" has to be skipped without ending the reading, so
    // "2" still becomes the second row.
    QVariant answer = QVariantMap { { "status", QByteArray("200") }, { "0", record("Un") }, { "1", record("  ") },
                                    { "2", record(QString::fromUtf8("Deux é"), "b.vro", "1025") },
                                    { "hierarchie", QByteArray("x;;y") }, { "TA", QByteArray("y;z") } };
    widget.rpcGetSearchList(answer, nullptr);
    QCOMPARE(titles(widget), (QStringList { "Un", QString::fromUtf8("Deux é") }));
    QCOMPARE(child<QTableWidget>(widget, "twMediathequeGetComplet")->item(1, 3)->text(), QStringLiteral(" 1 Ko"));
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("pageResultats"));
    QStringList suggestions;
    for (int i = 0; i < child<QListWidget>(widget, "lwRechercheHierarchie")->count(); ++i)
        suggestions << child<QListWidget>(widget, "lwRechercheHierarchie")->item(i)->text();
    // Both lists are split at the semicolons, merged without duplicates and sorted. "x;;y" and
    // "y;z" give x, an empty part, y and z, and the empty part sorts first.
    QCOMPARE(suggestions, (QStringList { "", "x", "y", "z" }));

    // A status other than "200", or none: the report page, with the keywords recalled.
    child<QListWidget>(widget, "lwRechercheMotsCles")->addItem(QStringLiteral("chat"));
    child<QListWidget>(widget, "lwRechercheMotsCles")->addItem(QStringLiteral("noir"));
    // Old text is put in the comment box to show that reaching the failure page empties it.
    child<QPlainTextEdit>(widget, "teCommentairesRappel")->setPlainText(QStringLiteral("ancien"));
    QVariant nothing = QVariantMap { { "Message", QByteArray("rien") } };
    widget.rpcGetSearchList(nothing, nullptr);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("pageEchec"));
    // Each keyword is preceded by " + ", the first included, so the text starts with a space. The
    // report trims it before sending.
    QCOMPARE(child<QLineEdit>(widget, "leRechercheRappel")->text(), QStringLiteral(" + chat + noir"));
    QVERIFY(!child<QPushButton>(widget, "btnTelecharger")->isEnabled());
    QVERIFY(child<QPushButton>(widget, "btnSignaler")->isEnabled());
    QVERIFY(child<QPlainTextEdit>(widget, "teCommentairesRappel")->toPlainText().isEmpty());
}

void TestVireloMediathequeGetV1::selectionShowsTheResult()
{
    VireloMediathequeGetV1 widget(nullptr, QStringLiteral("mediatheque"));
    QVERIFY(search(widget, "mediatheque", QString::fromUtf8("goûter")));
    // The thumbnail has to be on disk before the row is selected, because the picture button is
    // checked for that file further down.
    QTRY_VERIFY(QFileInfo::exists(home("dunmarsh/.vrobox_cache/dunmarsh-marbelune/.thumbnails/gouter-de-noel.png")));
    child<QTableWidget>(widget, "twMediathequeGetComplet")->selectRow(0);
    QCOMPARE(child<QLabel>(widget, "VireloMediathequeGetV1lblTitre")->text(), QString::fromUtf8("Le goûter de Noël"));
    QCOMPARE(child<QLabel>(widget, "lblRessourceIDValue")->text(), QStringLiteral("1002"));
    QVERIFY(child<QTextEdit>(widget, "VireloMediathequeGetV1teMotsCles")->toPlainText().contains(QString::fromUtf8("noël;goûter")));
    QVERIFY(child<QTextEdit>(widget, "teResume")->toPlainText().contains(QStringLiteral("Résumé")));
    QVERIFY(child<VireloFlatBoutonV1>(widget, "btnImage")->getIconeNormale().endsWith(QStringLiteral("gouter-de-noel.png")));
    // The record of a result not downloaded is read into a record of its own.
    QCOMPARE(widget.vroGetLOM()->vroLOMgetGeneralTitle(QStringLiteral("fre")), QString::fromUtf8("Le goûter de Noël"));
    QVERIFY(widget.vroGetLOM() != widget.vroGetFile()->vroFileGetLOM());
    // Selecting a result fills the displayed record only; the file object must remain empty until
    // something has been downloaded and opened.
    QVERIFY(widget.vroGetFile()->vroFileGetLOM()->vroLOMgetGeneralTitle(QStringLiteral("fre")).isEmpty());
    QCOMPARE(widget.vroGetSelectedURI(), QStringLiteral("http://mediatheque.virelo.example/ressource/1002"));
}

void TestVireloMediathequeGetV1::downloadOpensModuleFromCacheOrServer()
{
    VireloMediathequeGetV1 widget(nullptr, QStringLiteral("mediatheque"));
    QVERIFY(search(widget, "mediatheque", QString::fromUtf8("forêt")));
    const QString title = QString::fromUtf8("La forêt enchantée");
    const int filesBefore = calls("mediatheque", "vro.getFile").size();
    QCOMPARE(download(widget, title), 1);
    const QString local = home("dunmarsh/.vrobox_cache/dunmarsh-marbelune/foret-enchantee.vro");
    QVERIFY(QFileInfo(local).isFile());
    QCOMPARE(QFileInfo(local).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    QCOMPARE(calls("mediatheque", "vro.getFile").size(), filesBefore + 1);
    QCOMPARE(widget.vroGetFile()->vroFileGetLOM()->vroLOMgetGeneralTitle(QStringLiteral("fre")), title);
    // Once the module is open, the displayed record is the file's own object and no longer a
    // separate one.
    QCOMPARE(widget.vroGetLOM(), widget.vroGetFile()->vroFileGetLOM());
    QVERIFY(!widget.vroGetFile()->vroFileGetFileList(false).isEmpty());
    // The module is opened inside the program, so the desktop must not have been asked for
    // anything.
    QVERIFY(m_desktop.opened.isEmpty());

    // Same MD5: from the cache, no call.
    QCOMPARE(download(widget, title), 1);
    QCOMPARE(calls("mediatheque", "vro.getFile").size(), filesBefore + 1);

    // Another MD5: from the server again, and the copy is whole once more.
    const QString expected = VireloFileV1::vroFileGetMD5(local);
    QFile file(local);
    QVERIFY(file.open(QIODevice::Append));
    // A single extra byte is enough to change the MD5, which makes the cached copy differ from the
    // one the service announced.
    file.write("x");
    file.close();
    QCOMPARE(download(widget, title), 1);
    QCOMPARE(calls("mediatheque", "vro.getFile").size(), filesBefore + 2);
    QCOMPARE(VireloFileV1::vroFileGetMD5(local), expected);

    // A server MD5 in upper case never matches the copy.
    auto *table = child<QTableWidget>(widget, "twMediathequeGetComplet");
    QTableWidgetItem *first = table->item(rowOf(widget, title), 0);
    // This role of the title cell holds the MD5 announced by the service. The comparison is
    // case-sensitive, so the same digest in capitals forces a new download.
    first->setData(Qt::UserRole + 8, expected.toUpper());
    QCOMPARE(download(widget, title), 1);
    QCOMPARE(calls("mediatheque", "vro.getFile").size(), filesBefore + 3);
    // A double click downloads as the button does.
    first->setData(Qt::UserRole + 8, expected);
    QSignalSpy done(&widget, &VireloMediathequeGetV1::signalMediathequeFileDownloaded);
    emit table->itemDoubleClicked(first);
    // With the right MD5 put back the copy comes from the cache and the signal fires during the
    // emission above, so no waiting is needed.
    QCOMPARE(done.size(), 1);
}

void TestVireloMediathequeGetV1::otherFilesAndTheDesktop()
{
    VireloMediathequeGetV1 widget(nullptr, QStringLiteral("fichiers"));
    QVERIFY(search(widget, "fichiers", QString::fromUtf8("forêt")));
    QCOMPARE(download(widget, QString::fromUtf8("Affiche de la forêt")), 0);
    const QString picture = home("dunmarsh/vrfbox/affiche-foret.png");
    // The whole list is compared, so the picture must have been opened exactly once and from the
    // local copy.
    QCOMPARE(m_desktop.opened, QList<QUrl> { QUrl::fromLocalFile(picture) });

    // A PDF document goes to the desktop as well, told by its content.
    VireloMediathequeGetV1 library(nullptr, QStringLiteral("mediatheque"));
    QVERIFY(search(library, "mediatheque", QString::fromUtf8("fiche")));
    m_desktop.opened.clear();
    QCOMPARE(download(library, QString::fromUtf8("Fiche élève : la forêt")), 0);
    const QString document = home("dunmarsh/.vrobox_cache/dunmarsh-marbelune/fiche-foret.pdf");
    QCOMPARE(m_desktop.opened, QList<QUrl> { QUrl::fromLocalFile(document) });

    // What is neither a module, nor a picture, nor a PDF is kept but not opened, whatever
    // its name says.
    const QString script = home("dunmarsh/.vrobox_cache/dunmarsh-marbelune/affiche.png");
    {
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The content is a shell script under a ".png" name, so a decision based on the name would
        // let it through.
        file.write("#!/bin/sh\necho non\n");
    }
    m_desktop.opened.clear();
    // Despite its name, this spy catches each outcome on the second widget: first the refusal with
    // -1, later the accepted picture with 0.
    QSignalSpy refused(&library, &VireloMediathequeGetV1::signalMediathequeFileDownloaded);
    library.handleOpenFile(script);
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.first().at(1).toInt(), -1);
    QVERIFY(m_desktop.opened.isEmpty());

    // A picture the service named as a script reaches the desktop under its content's name.
    const QString named = home("dunmarsh/.vrobox_cache/dunmarsh-marbelune/dessin.sh");
    QVERIFY(QFile::copy(TestSupport::sourcePath(QStringLiteral("lib/files/vireloboxfilemanagerv1/icones/box.png")), named));
    library.handleOpenFile(named);
    QCOMPARE(m_desktop.opened.size(), 1);
    // The picture saved as "dessin.sh" is opened as "dessin.png", so the desktop picks its program
    // from the real kind of content.
    QCOMPARE(QFileInfo(m_desktop.opened.first().toLocalFile()).fileName(), QStringLiteral("dessin.png"));
    QCOMPARE(refused.last().at(1).toInt(), 0);
    m_desktop.opened.clear();
    library.show();
    // The widget has handled three files so far, and exactly one message box may have come of
    // them.
    QTRY_COMPARE(boxes(library).size(), 1);

    // A picture named like a module is still opened as a package, never by the desktop.
    widget.vroClearResults(true);
    QVERIFY(search(widget, "fichiers", QString::fromUtf8("comptine")));
    QCOMPARE(download(widget, QString::fromUtf8("Comptine de l'été")), 1);
    QVERIFY(m_desktop.opened.isEmpty());
}

void TestVireloMediathequeGetV1::serverNamesStayInTheFolder_data()
{
    // The column is a QVariant so that the last row can hold an invalid value, which stands for a
    // reply with no name at all.
    QTest::addColumn<QVariant>("name");
    QTest::addColumn<QString>("saved");
    QTest::newRow("plain") << QVariant(QByteArray("conte.pdf")) << "conte.pdf";
    QTest::newRow("folders") << QVariant(QByteArray("../../../.bashrc")) << ".bashrc";
    QTest::newRow("absolute") << QVariant(QByteArray("/etc/conte.pdf")) << "conte.pdf";
    // When no usable name remains, the file is called after the class and the identifier of the
    // selected document, 1234 in this test.
    QTest::newRow("dot-dot") << QVariant(QByteArray("..")) << "VireloMediathequeGetV1-1234";
    QTest::newRow("empty") << QVariant(QByteArray("")) << "VireloMediathequeGetV1-1234";
    QTest::newRow("missing") << QVariant() << "VireloMediathequeGetV1-1234";
}

void TestVireloMediathequeGetV1::serverNamesStayInTheFolder()
{
    QFETCH(QVariant, name);
    QFETCH(QString, saved);
    VireloMediathequeGetV1 widget(nullptr, QStringLiteral("mediatheque"));
    // The current document identifier is set by a selection.
    widget.ajouteItemList(0, "1234", "", "Titre", "", "", "", QFileInfo(), "", 0, "", "", "", "x.pdf", "", QByteArray());
    widget.vroSetListView();
    // Selecting the row makes 1234 the current document; without it the fallback name would have
    // no identifier to use.
    child<QTableWidget>(widget, "twMediathequeGetComplet")->selectRow(0);
    QSignalSpy done(&widget, &VireloMediathequeGetV1::signalMediathequeFileDownloaded);
    QVariantMap reply { { "content", QByteArray("JVBERi0=") } };
    // The key is only inserted for a valid value, so the "missing" row sends a reply that lacks it
    // altogether.
    if (name.isValid())
        reply.insert("name", name);
    QVariant answer = reply;
    widget.rpcGetFile(answer, nullptr);
    QCOMPARE(done.size(), 1);
    const QString folder = home("dunmarsh/.vrobox_cache/dunmarsh-marbelune");
    // The Hidden filter is needed for the ".bashrc" row, whose dot would otherwise keep it out of
    // the list. Comparing the full list also shows that no second file was written.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList { saved });
    // The home folder itself must hold no files, so a name climbing out of the download folder
    // would be noticed here.
    QCOMPARE(QDir(home("")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestVireloMediathequeGetV1::previewAsksForOneSegment()
{
    VireloMediathequeGetV1 widget(nullptr, QStringLiteral("data"));
    widget.vroSetSearchFileMimes(VireloMediathequeGetV1::vroMediathequeFileMimeImage);
    QVERIFY(search(widget, "data", QString::fromUtf8("écureuil")));
    QCOMPARE(titles(widget), QStringList { QString::fromUtf8("Écureuil roux dans la forêt") });
    // The data service's thumbnails keep their own folder beside its downloads.
    QTRY_VERIFY(QFileInfo::exists(home("dunmarsh/vrbbox/.thumbnails/ecureuil-roux.png")));
    // Thumbnail and download bear names that could clash, so the picture must not appear in the
    // download folder when only its thumbnail was fetched.
    QVERIFY(!QFileInfo::exists(home("dunmarsh/vrbbox/ecureuil-roux.png")));
    child<QTableWidget>(widget, "twMediathequeGetComplet")->selectRow(0);
    child<VireloFlatBoutonV1>(widget, "btnImage")->click();
    QVERIFY(viewer()->isVisible());
    // The window opens at once and its picture follows when the reply comes, so the pixmap is
    // polled.
    QTRY_VERIFY(!viewer()->findChild<QLabel *>()->pixmap(Qt::ReturnByValue).isNull());
    // The preview is requested under the document's own name, ending in ".jpg", and not under the
    // thumbnail's ".png".
    QCOMPARE(previews().last().value("name").toString(), QStringLiteral("ecureuil-roux.jpg"));
    QTest::mouseClick(viewer()->centralWidget(), Qt::LeftButton);
    QVERIFY(viewer()->isHidden());

    // Whatever a name holds, it stays one segment under "/512/".
    widget.ajouteItemList(1, "9", "", "Piège", "", "", "", QFileInfo(), "", 0, "", "", "", "a/../../b?c#d.vro", "", QByteArray());
    child<QTableWidget>(widget, "twMediathequeGetComplet")->selectRow(1);
    // Earlier previews stay in the log, so the new request is recognised by the growing count.
    const int before = previews().size();
    child<VireloFlatBoutonV1>(widget, "btnImage")->click();
    QTRY_VERIFY(previews().size() > before);
    // The separators are percent-encoded: "/" as %2F, "?" as %3F and "#" as %23. Left as they are,
    // they would add path segments or cut the path at a query or fragment. The dots may remain,
    // since without a real slash beside them they do not climb.
    QCOMPARE(previews().last().value("path").toString(), QStringLiteral("/apercus/512/a%2F..%2F..%2Fb%3Fc%23d.vro"));
    QCOMPARE(previews().last().value("name").toString(), QStringLiteral("a/../../b?c#d.vro"));
    viewer()->hide();
}

void TestVireloMediathequeGetV1::reportGoesToTheDataServiceOnly()
{
    VireloMediathequeGetV1 widget(nullptr, QStringLiteral("data"));
    // The service has nothing for this word, which brings up the report page used by the rest of
    // the test.
    QVERIFY(search(widget, "data", QStringLiteral("licorne")));
    auto *stack = child<QStackedWidget>(widget, "stackedWidget");
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("pageEchec"));
    // The address field follows the check box: disabled at first, enabled with its label once the
    // box is ticked.
    QVERIFY(!child<QLineEdit>(widget, "leAdresseMailRappel")->isEnabled());
    child<QCheckBox>(widget, "cbAvertirQuandDispo")->setChecked(true);
    QVERIFY(child<QLineEdit>(widget, "leAdresseMailRappel")->isEnabled());
    QVERIFY(child<QLabel>(widget, "lblAdresseMail")->isEnabled());
    child<QLineEdit>(widget, "leAdresseMailRappel")->setText(QStringLiteral("  zoe@ecole.example "));
    // The box is cleared again before sending, and the address typed meanwhile is still expected
    // in the call.
    child<QCheckBox>(widget, "cbAvertirQuandDispo")->setChecked(false);
    child<QPlainTextEdit>(widget, "teCommentairesRappel")->setPlainText(QString::fromUtf8("  Pour la classe de CP, des licornes ! \n"));
    child<QPushButton>(widget, "btnSignaler")->click();
    // The button goes grey during the click itself, so a second click cannot send the same report
    // twice.
    QVERIFY(!child<QPushButton>(widget, "btnSignaler")->isEnabled());
    QTRY_COMPARE(calls("data", "vro.sendAlertNoRessource").size(), 1);
    const QJsonObject sent = calls("data", "vro.sendAlertNoRessource").last().value("params").toArray().first().toObject();
    // The outer spaces are trimmed from the recalled keywords, the comment and the address, while
    // spaces inside the text are kept.
    QCOMPARE(sent.value("mot").toString(), QStringLiteral("+ licorne"));
    QCOMPARE(sent.value("commentaires").toString(), QString::fromUtf8("Pour la classe de CP, des licornes !"));
    QCOMPARE(sent.value("email").toString(), QStringLiteral("zoe@ecole.example"));
    QTRY_COMPARE(stack->currentWidget()->objectName(), QStringLiteral("PageRecherche"));
    QVERIFY(child<QFrame>(widget, "frmMerciNouvelleRecherche")->isVisibleTo(&widget));
    // The thanks disappear on their own after a while, so the timeout has to be longer than that
    // delay.
    QTRY_VERIFY_WITH_TIMEOUT(!child<QFrame>(widget, "frmMerciNouvelleRecherche")->isVisibleTo(&widget), 15000);

    // The media library takes no report: the button only goes grey.
    VireloMediathequeGetV1 library(nullptr, QStringLiteral("mediatheque"));
    QVERIFY(search(library, "mediatheque", QStringLiteral("licorne")));
    child<QPushButton>(library, "btnSignaler")->click();
    QVERIFY(!child<QPushButton>(library, "btnSignaler")->isEnabled());
    // Lets pending events run once, so that a call queued by the click would have a chance to
    // leave before the log is checked.
    QTest::qWait(0);
    QCOMPARE(calls("mediatheque", "vro.sendAlertNoRessource").size(), 0);
}

void TestVireloMediathequeGetV1::duplicateCheck()
{
    VireloMediathequeGetV1 widget(nullptr, QStringLiteral("data"));
    widget.show();
    const int before = calls("data", "vro.checkDoublon").size();
    widget.vroCheckDoublon(QStringLiteral("Une ressource nouvelle"));
    QTRY_COMPARE(calls("data", "vro.checkDoublon").size(), before + 1);
    // The reply must be in before the boxes are counted; an earlier look would find none whatever
    // the answer was.
    QTRY_VERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(boxes(widget).isEmpty());
    widget.vroCheckDoublon(QString::fromUtf8("Château fort à l'été"));
    // This title already exists at the service, so a single box must tell the user.
    QTRY_COMPARE(boxes(widget).size(), 1);
}

void TestVireloMediathequeGetV1::listsAndOwnResources()
{
    VireloMediathequeGetV1 widget(nullptr, QStringLiteral("mediatheque"));
    // A first search leaves a keyword and rows in place, so the checks below can show that the
    // waiting list replaces them.
    QVERIFY(search(widget, "mediatheque", QStringLiteral("conte")));
    const int waitingBefore = calls("mediatheque", "vro.getValidationWaitingList").size();
    const int ownBefore = calls("mediatheque", "vro.getMyRessourcesToModifyList").size();
    widget.vroGetValidationWaitingList();
    QTRY_COMPARE(calls("mediatheque", "vro.getValidationWaitingList").size(), waitingBefore + 1);
    QTRY_VERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(child<QListWidget>(widget, "lwRechercheMotsCles")->count(), 0);
    QCOMPARE(titles(widget), QStringList { QString::fromUtf8("Le goûter de Noël") });

    // Nobody signed in: the call names no one, the service wants the sign-on, and the
    // widget asks for it.
    QSignalSpy status(manager(), &VireloNetworkAccessManagerV1::ssoAuthStatus);
    // This only hands over the credentials. Nobody is signed in yet, so the first request still
    // goes out unauthorised.
    manager()->setLoginPassword(login, password);
    widget.vroGetMyRessourcesToModifyList();
    QTRY_COMPARE(calls("mediatheque", "vro.getMyRessourcesToModifyList").size(), ownBefore + 1);
    QCOMPARE(calls("mediatheque", "vro.getMyRessourcesToModifyList").last().value("authorized").toBool(), false);
    // The sign-on takes further exchanges with the second host, and the spy was set up before the
    // request so as not to miss its end.
    QVERIFY(status.wait(15000));
    QCOMPARE(manager()->vroGetSSOStatus(), 1);

    // Signed in: asked for as that user, answered with that user's resources.
    widget.vroGetMyRessourcesToModifyList();
    // At least two calls and not exactly two, so one more request around the sign-on does not fail
    // the test.
    QTRY_VERIFY(calls("mediatheque", "vro.getMyRessourcesToModifyList").size() >= ownBefore + 2);
    QTRY_VERIFY(!QGuiApplication::overrideCursor());
    const QJsonObject asked = calls("mediatheque", "vro.getMyRessourcesToModifyList").last();
    // The user seen by the platform and the address sent as a parameter must both be the login
    // that signed in.
    QCOMPARE(asked.value("user").toString(), login);
    QVERIFY(asked.value("authorized").toBool());
    QCOMPARE(asked.value("params").toArray().first().toObject().value("email").toString(), login);
    QCOMPARE(titles(widget), (QStringList { QString::fromUtf8("La forêt enchantée"), QString::fromUtf8("Fiche élève : la forêt") }));
}

void TestVireloMediathequeGetV1::metadataCall()
{
    VireloMediathequeGetV1 widget(nullptr, QStringLiteral("mediatheque"));
    QVERIFY(search(widget, "mediatheque", QString::fromUtf8("forêt")));
    // The selection sets the document that vroDownloadLOM() asks for, here 1001.
    child<QTableWidget>(widget, "twMediathequeGetComplet")->selectRow(0);
    QSignalSpy loaded(&widget, &VireloMediathequeGetV1::signalMediathequeLomDownloaded);
    widget.vroDownloadLOM();
    QVERIFY(loaded.wait(15000));
    // This method takes the identifier as a bare string, whereas the search takes an object of
    // named values.
    QCOMPARE(calls("mediatheque", "vro.getLOM").last().value("params").toArray().first().toString(), QStringLiteral("1001"));
    // The full record: every category of the form came through.
    QSharedPointer<VireloLOMV1> lom = widget.vroGetLOM();
    QCOMPARE(lom->vroLOMgetGeneralTitle(QStringLiteral("fre")), QString::fromUtf8("La forêt enchantée"));
    QCOMPARE(lom->vroLOMgetGeneralKeywords(QStringLiteral("fre")), (QStringList { QString::fromUtf8("forêt"), "conte", QString::fromUtf8("écureuil") }));
    QCOMPARE(lom->vroLOMgetRightsDescription(QStringLiteral("fre")), QString::fromUtf8("Licence libre : partage à l'identique, réutilisation permise."));
    QVERIFY(!lom->vroLOMgetClassificationTable().isEmpty());
    // Fetching the full record fills the displayed record only; the file object is left alone
    // because no file was opened.
    QVERIFY(lom != widget.vroGetFile()->vroFileGetLOM());
}

void TestVireloMediathequeGetV1::faultEndsTheWait()
{
    VireloMediathequeGetV1 widget(nullptr, QStringLiteral("mediatheque"));
    widget.show();
    // Points the service at a local port where no server is expected, so the call ends in a
    // network error instead of a reply.
    qputenv("VIRELO_NETWORK_MEDIATHEQUESERVER", "http://127.0.0.1:9/mediatheque/");
    widget.vroSetServiceDistant(vroMediatheque);
    // The address was taken when the service was set just above, so the widget keeps the dead one
    // while later tests find the working one again.
    qputenv("VIRELO_NETWORK_MEDIATHEQUESERVER", (m_platform.baseUrl() + "mediatheque/").toUtf8());
    widget.vroSearch(QStringLiteral("chat"));
    QCOMPARE(child<QStackedWidget>(widget, "VireloMediathequeGetV1InfoPanel")->currentIndex(), 1);
    // Search and failure are both seen here: the wait panel and cursor appear at once, and the
    // error arrives only when the event loop runs.
    QVERIFY(QGuiApplication::overrideCursor());
    QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::overrideCursor(), 15000);
    QCOMPARE(child<QStackedWidget>(widget, "VireloMediathequeGetV1InfoPanel")->currentIndex(), 0);
    // The error path has to undo the whole wait, not just the cursor; a form left disabled would
    // block any further search.
    QVERIFY(child<QWidget>(widget, "VireloMediathequeGetV1WaitingWidget")->isEnabled());
}

void TestVireloMediathequeGetV1::desktopToolHandsFilesToTheDesktop()
{
    const QString kept = QCoreApplication::applicationName();
    // The widget reads the application name to choose its cache folder and its way of opening
    // files. The name is global to the process, hence the copy kept above and put back at the end.
    QCoreApplication::setApplicationName(QStringLiteral("virelo-tessaly"));
    {
        // The inner block destroys the widget before the former name returns, so its whole life is
        // spent under the tool's name.
        VireloMediathequeGetV1 widget(nullptr, QStringLiteral("mediatheque"));
        QVERIFY(search(widget, "mediatheque", QString::fromUtf8("forêt")));
        // The platform's configuration tool names no application in its searches.
        QVERIFY(!calls("mediatheque", "vro.getSearchList").last().value("params").toArray().first().toObject().contains("appName"));
        // The same module gives 1 in downloadOpensModuleFromCacheOrServer(); under this
        // application name it goes to the desktop and gives 0.
        QCOMPARE(download(widget, QString::fromUtf8("La forêt enchantée")), 0);
        QCOMPARE(m_desktop.opened, QList<QUrl> { QUrl::fromLocalFile(home("dunmarsh/.vrobox_cache/virelo-tessaly/foret-enchantee.vro")) });
        // The module was not unpacked in the program, so the file object lists nothing.
        QVERIFY(widget.vroGetFile()->vroFileGetFileList(false).isEmpty());
        // A PDF document goes to the desktop there too.
        m_desktop.opened.clear();
        QCOMPARE(download(widget, QString::fromUtf8("Fiche élève : la forêt")), 0);
        QCOMPARE(m_desktop.opened, QList<QUrl> { QUrl::fromLocalFile(home("dunmarsh/.vrobox_cache/virelo-tessaly/fiche-foret.pdf")) });
    }
    QCoreApplication::setApplicationName(kept);
}

VIRELO_TEST_MAIN(TestVireloMediathequeGetV1)

#include "tst_virelomediathequegetv1.moc"
