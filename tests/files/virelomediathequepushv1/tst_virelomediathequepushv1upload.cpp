/*
 * Publishes real module packages through the wizard to an HTTPS server on the local machine and
 * inspects what each side holds afterwards. initTestCase prepares the certificate authority, the
 * server, the addresses in the environment and the teacher's login once, in that order, because
 * later steps need the earlier ones. Most tests then hand over a module, press the upload button,
 * wait for a signal or a log line, and check the calls, the stored package and the module. The
 * server keeps its calls and resources for the whole run, while host and wizard are new for each
 * test.
 */
#include <QtTest>

#include "localplatform.h"
#include "testauthority.h"
#include "testsupport.h"
#include "virelofilev1/virelofilev1.h"
#include "vireloidentitesv1/vireloidentitesv1.h"
#include "virelomediathequepushv1/virelomediathequepushv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "vireloscolomfrv1/vireloscolomfrv1.h"

#include <QFrame>
#include <QCryptographicHash>
#include <QImage>
#include <QLabel>
#include <QJsonDocument>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStackedWidget>

namespace {
// The framework message boxes on screen, over a window or on their own.
QList<VireloMessageBoxV1 *> shownBoxes()
{
    QList<VireloMessageBoxV1 *> found;
    // allWidgets() also lists boxes that are children of a window, which topLevelWidgets() would
    // miss. The visibility test leaves out boxes that are closed but not yet deleted.
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *box = qobject_cast<VireloMessageBoxV1 *>(widget))
            if (box->isVisible())
                found.append(box);
    return found;
}
const QString login = QStringLiteral("elise.lefevre@ecole.example");
// The colon, the slash and the blank are characters that URLs and login headers treat specially,
// so a login that encodes them wrongly fails in initTestCase.
const QString password = QStringLiteral("Mot:de/passe 1");
}

// Publishing a module to the local platform's media library over HTTPS: the identifier
// request, the package written and sent, the answer, and the ways a publication stops.
class TestVireloMediathequePushV1Upload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void publishesTheSavedModule();
    void openedModuleIsPublishedWithoutStaleEntries();
    void dataServiceTagsThePictures();
    void moduleNeverSavedIsRefused();
    void noIdentifierNoPublication_data();
    void noIdentifierNoPublication();
    void presetIdentifierReplacesTheResource();
    void metadataUpdateSendsTheRecordOnly();
    void answerCodes_data();
    void answerCodes();
    void unreachableServiceLetsTheTeacherLeave();

private:
    template <typename T>
    T *w(const char *name) const
    {
        T *widget = m_wizard->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    // The shared manager holds the login made in initTestCase, so the tests can publish without
    // signing in again.
    VireloNetworkAccessManagerV1 *manager() const { return VireloNetworkAccessManagerV1::vroShared(); }
    // A module with a picture and a configuration file, saved as "<folder>/Mon Module.vro".
    QSharedPointer<VireloFileV1> savedModule();
    QString log() const { return w<QPlainTextEdit>("teVireloMediathequePushLog")->toPlainText(); }
    void setOverride(const QByteArray &json);
    // The folders directly under the temporary directory.
    static QSet<QString> temporaryFolders()
    {
        QSet<QString> found;
        for (const QFileInfo &info : QDir(QDir::tempPath()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            found.insert(info.absoluteFilePath());
        return found;
    }
    // Folders that appeared in the temporary directory during a publication, filled by
    // publishesTheSavedModule to find the package that was sent.
    QStringList m_packageFolders;

    // Holds the authority's files and the saved modules, and is removed with the test object at
    // the end of the run. savedModule() writes the same file name each time and so replaces the
    // file of the test before.
    QTemporaryDir m_folder;
    TestSupport::TestAuthority m_authority;
    // Its list of calls grows from test to test, so a test that counts calls has to note the size
    // first or be the first to publish.
    TestSupport::LocalPlatform m_platform;
    QScopedPointer<QWidget> m_host;
    VireloMediathequePushV1 *m_wizard = nullptr;
};

void TestVireloMediathequePushV1Upload::initTestCase()
{
    QVERIFY(TestSupport::haveTool("openssl"));
    QVERIFY(QDir(m_folder.path()).mkpath("authority"));
    QVERIFY2(m_authority.create(m_folder.filePath("authority")), qPrintable(m_authority.error));
    // The test authority is trusted inside this test only.
    QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
    // The test authority is added to the existing ones; setting it alone would drop the system's
    // certificates for this process.
    trusted.setCaCertificates(trusted.caCertificates() + QSslCertificate::fromPath(m_authority.caCertificate));
    // The default configuration reaches only connections set up afterwards, so this has to come
    // before the login, the first HTTPS request.
    QSslConfiguration::setDefaultConfiguration(trusted);
    const QJsonObject identity { { "nom", QString::fromUtf8("Lefèvre") }, { "prenom", QString::fromUtf8("Élise") },
                                 { "email", login } };
    QVERIFY(m_platform.start(QJsonArray { TestSupport::LocalPlatform::user(login, password, identity) },
                             QStringLiteral("127.0.0.1"), m_authority.serverCertificate, m_authority.serverKey, 170));
    // The addresses are built from baseUrl() once the server has started. The wizard and the
    // manager read them from the environment, which keeps the tests away from any real service.
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_platform.baseUrl().toUtf8());
    qputenv("VIRELO_NETWORK_MEDIATHEQUEUPLOAD", (m_platform.baseUrl() + "mediatheque/").toUtf8());

    // The spy is set up before the login starts, so that an early answer cannot be missed.
    QSignalSpy status(manager(), &VireloNetworkAccessManagerV1::ssoAuthStatus);
    manager()->setLoginPassword(login, password);
    manager()->vroSSOLogin();
    // qWaitFor keeps the event loop running while it waits; a plain sleep would stop the network
    // replies from being delivered.
    QVERIFY(QTest::qWaitFor([&]() { return !status.isEmpty(); }, 30000));
    QCOMPARE(status.last().first().toInt(), 1);
    // The teacher's identity may arrive after the login status. Waiting for the name makes sure
    // that the initiator can be written into the record when the first module is published.
    QTRY_COMPARE_WITH_TIMEOUT(VireloIdentitesV1::vroShared()->vroGetVCard().formattedName(),
                              QString::fromUtf8("Élise Lefèvre"), 10000);
}

void TestVireloMediathequePushV1Upload::init()
{
    m_host.reset(new QWidget());
    m_wizard = new VireloMediathequePushV1(m_host.data(), QStringLiteral("mediatheque"));
}

void TestVireloMediathequePushV1Upload::cleanup()
{
    // A box without a parent would outlive the host and be counted by shownBoxes() in the next
    // test.
    for (VireloMessageBoxV1 *box : shownBoxes())
        delete box;
    m_host.reset();
    m_wizard = nullptr;
    // Removes the answer prepared by setOverride(), so that the next test gets the platform's
    // ordinary identifiers again.
    QFile::remove(m_platform.dataPath() + "/mediatheque.json");
    // Undoes the address set by unreachableServiceLetsTheTeacherLeave. Done here, it also happens
    // when that test stops at a failed check.
    qputenv("VIRELO_NETWORK_MEDIATHEQUEUPLOAD", (m_platform.baseUrl() + "mediatheque/").toUtf8());
}

// Writes the answer that the platform gives in place of its own. The QFile is closed on return, so
// the text is on disk before the test sends a request.
void TestVireloMediathequePushV1Upload::setOverride(const QByteArray &json)
{
    QFile file(m_platform.dataPath() + "/mediatheque.json");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(json);
}

// Builds the module in its own working directory and saves it. Files, title, description and file
// list must all be in place before vroFileSave, which writes what the module holds at that moment
// and gives it the file name that publishing requires.
QSharedPointer<VireloFileV1> TestVireloMediathequePushV1Upload::savedModule()
{
    QSharedPointer<VireloFileV1> module(new VireloFileV1(), &QObject::deleteLater);
    QDir dir = module->vroFileGetDirectory();
    dir.mkpath("data");
    dir.mkpath("conf");
    QImage picture(320, 240, QImage::Format_RGB32);
    // The colours follow from the coordinates, so each run draws the same varied picture: at x =
    // 10, y = 5 the red is (70 + 65) % 256 = 135, the green 50 and the blue 10 ^ 5 = 15.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y * 13) % 256, (x * y) % 256, (x ^ y) % 256));
    picture.save(dir.filePath("data/image1.png"));
    QFile conf(dir.filePath("conf/modules.conf"));
    if (conf.open(QIODevice::WriteOnly))
        conf.write("[general]\ntitre=\"Le Chêne\"\n");
    // Closing flushes the text to disk; the save below would otherwise risk packing an empty
    // configuration file.
    conf.close();
    module->vroFileGetLOM()->vroLOMsetGeneralTitle("fre", QString::fromUtf8("Le Chêne"));
    module->vroFileGetLOM()->vroLOMaddGeneralDescription("fre", QString::fromUtf8("Une fable à écouter"));
    module->vroFileSetFileList({ dir.filePath("data/image1.png"), dir.filePath("conf/modules.conf") },
                               dir.absolutePath(), "vro");
    module->vroFileSave(m_folder.filePath("Mon Module.vro"));
    return module;
}

void TestVireloMediathequePushV1Upload::publishesTheSavedModule()
{
    QSharedPointer<VireloFileV1> module = savedModule();
    const QString savedAt = module->fileName;
    QVERIFY(QFileInfo(savedAt).isFile());
    // The folders are listed before and after the publication. What is new in the second list are
    // candidates for the wizard's package folder.
    const QSet<QString> foldersBefore = temporaryFolders();
    m_wizard->vroSetFile(module);
    QSignalSpy uploaded(m_wizard, &VireloMediathequePushV1::signalMediathequePushFileUploaded);
    QSignalSpy over(m_wizard, &VireloMediathequePushV1::signalMediathequePushFileOver);
    QTest::mouseClick(w<QPushButton>("btnVireloMediathequePushUpload"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&]() { return !uploaded.isEmpty(); }, 60000));
    QCOMPARE(uploaded.first().first().toInt(), 1);
    m_packageFolders = (temporaryFolders() - foldersBefore).values();
    // The end of the publication is announced once, not once for each of the two server calls.
    QCOMPARE(over.count(), 1);
    QVERIFY(w<QFrame>("frmVireloMediathequePushPrecedentSuivant")->isEnabled());
    // After a success the button stays disabled, so that a second click does not publish the same
    // module again.
    QVERIFY(!w<QPushButton>("btnVireloMediathequePushUpload")->isEnabled());

    // The identifier from the server, 1001, is followed by the title in lower case, without
    // accents and with hyphens for blanks: "Le Chêne" becomes "le-chene".
    const QString address = QStringLiteral("http://127.0.0.1/URI/1001-le-chene");
    // value(i) yields an empty string past the end, so a log that is too short fails a comparison
    // instead of ending the program.
    const QStringList lines = log().split('\n');
    QCOMPARE(lines.value(0), QStringLiteral("1. On demande une URI a 127.0.0.1"));
    QCOMPARE(lines.value(1), QString::fromUtf8("2. Réponse de la médiathèque à la demande d'URI"));
    QCOMPARE(lines.value(2), QStringLiteral("3. Affectation de l'URI suivante pour notre ressource: ") + address);
    QCOMPARE(lines.value(3), QStringLiteral("4. Sauvegarde du fichier .vro avec cette URI dans la partie LOM."));
    QCOMPARE(lines.value(5), QString::fromUtf8("5. Réponse du serveur à la demande d'upload"));
    QCOMPARE(lines.value(6), QStringLiteral("200"));
    QVERIFY2(lines.value(8).contains(QString::fromUtf8("« Le Chêne » publiée")), qPrintable(lines.value(8)));
    // The address has to be the same in three places: the two members of the module and the
    // identifier in its metadata record.
    QCOMPARE(module->uri, address);
    QCOMPARE(module->m_secondUri, address);
    QCOMPARE(module->vroFileGetLOM()->vroLOMgetGeneralIdentifierEntry(), address);

    // The package was written to a private folder of its own and sent from there: the
    // platform kept the very bytes the wizard measured. The module still names the
    // teacher's own file.
    QCOMPARE(module->fileName, savedAt);
    QFile kept(m_platform.dataPath() + "/mediatheque/1001/package");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    const QByteArray keptBytes = kept.readAll();
    // The last call is the one that sent the file, and the first of its parameters is the
    // structure with the document's fields.
    const QJsonObject sentFields = m_platform.requests("/mediatheque/Xupload.php").last().value("params").toArray()
                                       .at(0).toObject();
    QCOMPARE(sentFields.value("DOCUMENT_MD5").toString(),
             QString::fromLatin1(QCryptographicHash::hash(keptBytes, QCryptographicHash::Md5).toHex()));
    QVERIFY(m_packageFolders.isEmpty() == false);
    bool found = false;
    // Other programs may create temporary folders at the same time, so the right one is recognised
    // by its content: a "Mon Module.vro" with the very bytes the server kept.
    for (const QString &folder : m_packageFolders) {
        QFile written(folder + "/Mon Module.vro");
        if (written.open(QIODevice::ReadOnly) && written.readAll() == keptBytes) {
            found = true;
            // Masks out the owner's rights and expects nothing to be left: neither the group nor
            // other users may read, write or enter the folder.
            QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther
                                                        | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup),
                     QFileDevice::Permissions());
            QVERIFY(QDir(folder).absolutePath() != QDir(QDir::tempPath()).absolutePath());
        }
    }
    QVERIFY2(found, "the sent package is not in a private folder of its own");

    // Reads the record kept by the server with an independent XML parser. Tags are matched by
    // their ending because ElementTree puts the namespace in front of the name. The expected
    // output is the first web address among the entries, then the number of times the title
    // occurs, here 1.
    const TestSupport::Run run = TestSupport::python(
        "import sys, xml.etree.ElementTree as ET\n"
        "root = ET.parse(sys.argv[1]).getroot()\n"
        "entries = [e.text for e in root.iter() if e.tag.endswith('entry') and e.text and e.text.startswith('http')]\n"
        "titles = [e.text for e in root.iter() if e.tag.endswith('string') and e.text == 'Le Chêne']\n"
        "print(entries[0] if entries else '', len(titles), end='')\n",
        { m_platform.dataPath() + "/mediatheque/1001/lom.xml" });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(QString::fromUtf8(run.out), address + " 1");

    QFile fieldsFile(m_platform.dataPath() + "/mediatheque/1001/fields.json");
    QVERIFY(fieldsFile.open(QIODevice::ReadOnly));
    const QJsonObject fields = QJsonDocument::fromJson(fieldsFile.readAll()).object();
    // The sent name comes from the file on disk, "Mon Module.vro", in lower case, with a hyphen
    // for the blank and the new identifier before the extension.
    QCOMPARE(fields.value("DOCUMENT_FICHIER_NOM").toString(), QStringLiteral("mon-module-1001.vro"));
    QCOMPARE(fields.value("DOCUMENT_TITRE").toString(), QString::fromUtf8("Le Chêne"));
    QCOMPARE(fields.value("DOCUMENT_DESCRIPTIF").toString(), QString::fromUtf8("Une fable à écouter"));
    QCOMPARE(fields.value("DOCUMENT_MIME").toString(), QStringLiteral("application/virelo"));
    // Splitting at the commas makes this a match on a whole keyword and not on a part of a longer
    // one.
    QVERIFY(fields.value("DOCUMENT_KEYWORD").toString().split(',').contains("dunmarsh-marbelune"));
    QCOMPARE(fields.value("login").toString(), login);

    // The initiator is the signed-in teacher, once; the password never reaches the log.
    const QList<QDate> dates = module->vroFileGetLOM()->vroLOMgetLifeCycleContributionDates("initiator");
    QCOMPARE(dates, QList<QDate> { QDate::currentDate() });
    QCOMPARE(module->vroFileGetLOM()->vroLOMgetLifeCycleContributionEntities("initiator", QDate::currentDate()).size(), 1);
    const QList<QJsonObject> calls = m_platform.requests("/mediatheque/Xupload.php");
    // The total can be compared directly because this is the first test to publish: one call for
    // the identifier, then one for the file.
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.at(0).value("rpc").toString(), QStringLiteral("vro.getNewURI"));
    QCOMPARE(calls.at(1).value("rpc").toString(), QStringLiteral("vro.setFile"));
    for (const QJsonObject &call : calls) {
        QVERIFY(call.value("authorized").toBool());
        QVERIFY(!QJsonDocument(call).toJson().contains(password.toUtf8()));
    }

    // A new module to publish makes the upload button usable again.
    m_wizard->vroSetFile(savedModule());
    QVERIFY(w<QPushButton>("btnVireloMediathequePushUpload")->isEnabled());
    QVERIFY(log().isEmpty());
}

// Publishes a module read back from disk, whose full file list is longer than the list without the
// extra entries. The package must not contain any name twice, since programs that read an archive
// may differ in which of two equal entries they take.
void TestVireloMediathequePushV1Upload::openedModuleIsPublishedWithoutStaleEntries()
{
    // Only the path is kept. The module that wrote the file is released at once, so everything
    // after this comes from the opened package.
    const QString saved = savedModule()->fileName;
    QSharedPointer<VireloFileV1> module(new VireloFileV1(), &QObject::deleteLater);
    QVERIFY(module->vroFileOpen(saved, "zip"));
    QVERIFY(module->vroFileGetFileList(true).size() > module->vroFileGetFileList(false).size());
    m_wizard->vroSetFile(module);
    QSignalSpy uploaded(m_wizard, &VireloMediathequePushV1::signalMediathequePushFileUploaded);
    QTest::mouseClick(w<QPushButton>("btnVireloMediathequePushUpload"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&]() { return !uploaded.isEmpty(); }, 60000));
    QCOMPARE(uploaded.first().first().toInt(), 1);
    const QString identifier = module->uri.section("/URI/", 1).section('-', 0, 0);
    const TestSupport::Run run = TestSupport::python(
        "import sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "names = z.namelist()\n"
        "print(len(names) == len(set(names)), sys.argv[2].encode() in z.read('lom.xml'), 'data/image1.png' in names, end='')\n",
        { m_platform.dataPath() + "/mediatheque/" + identifier + "/package", module->uri });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(QString::fromUtf8(run.out), QStringLiteral("True True True"));
}

void TestVireloMediathequePushV1Upload::dataServiceTagsThePictures()
{
    QVERIFY(TestSupport::haveTool("identify"));
    // The address is set before the wizard is built again. The wizard from init() was made for the
    // media library, so the host is replaced and a new wizard created with the name "data".
    qputenv("VIRELO_NETWORK_DATAUPLOAD", (m_platform.baseUrl() + "data/").toUtf8());
    m_host.reset(new QWidget());
    m_wizard = new VireloMediathequePushV1(m_host.data(), QStringLiteral("data"));
    QCOMPARE(m_wizard->vroGetServiceDistant(), vroData);
    QSharedPointer<VireloFileV1> module(new VireloFileV1(), &QObject::deleteLater);
    QDir dir = module->vroFileGetDirectory();
    dir.mkpath("data");
    QImage picture(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 5) % 256, (y * 3) % 256, (x * y) % 256));
    // The picture is a JPEG because the tags checked below are EXIF data.
    QVERIFY(picture.save(dir.filePath("data/photo.jpg"), "JPEG"));
    module->vroFileGetLOM()->vroLOMsetGeneralTitle("fre", QString::fromUtf8("Le Chêne"));
    module->vroFileSetFileList({ dir.filePath("data/photo.jpg") }, dir.absolutePath(), "vrb");
    QVERIFY(module->vroFileSave(m_folder.filePath("Photo du chêne.vrb")));
    m_wizard->vroSetFile(module);
    // Without navigation, the data service's wizard stays on its upload page.
    QCOMPARE(w<QStackedWidget>("stackedWidgetVireloMediathequePush")->currentWidget()->objectName(),
             QStringLiteral("widgetVireloMediathequePushPage3"));
    QSignalSpy uploaded(m_wizard, &VireloMediathequePushV1::signalMediathequePushFileUploaded);
    QTest::mouseClick(w<QPushButton>("btnVireloMediathequePushUpload"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&]() { return !uploaded.isEmpty(); }, 60000));
    QCOMPARE(uploaded.first().first().toInt(), 1);
    QVERIFY(log().contains(QString::fromUtf8("2. Réponse de data à la demande d'URI")));
    // The extension in the message follows the module's own file, .vrb here and .vro in the media
    // library test.
    QVERIFY(log().contains("4. Sauvegarde du fichier .vrb avec cette URI dans la partie LOM."));
    // The data service's resources carry no program keyword.
    QVERIFY(!module->vroFileGetLOM()->vroLOMgetGeneralKeywords("fre").contains("dunmarsh-marbelune"));
    const QString identifier = module->uri.section("/URI/", 1).section('-', 0, 0);
    const QString picturePath = m_folder.filePath("sent-photo.jpg");
    // Takes the picture out of the package the server received, so the tags are checked on what
    // was sent and not on the module's working copy.
    const TestSupport::Run extract = TestSupport::python(
        "import sys, zipfile\n"
        "open(sys.argv[2], 'wb').write(zipfile.ZipFile(sys.argv[1]).read('data/photo.jpg'))\n",
        { m_platform.dataPath() + "/data/" + identifier + "/package", picturePath });
    QVERIFY2(extract.exitCode == 0, extract.err.constData());
    const TestSupport::Run tags = TestSupport::run("identify", { "-format", "%[EXIF:ImageUniqueID]|%[EXIF:Software]", picturePath });
    // The picture carries the address up to the first hyphen, so the number is kept and the words
    // of the title are dropped.
    QCOMPARE(QString::fromUtf8(tags.out).section('|', 0, 0), module->uri.section('-', 0, 0));
    // Section 1 without an end takes everything after the first bar, so a bar inside the software
    // tag would not cut it short. The program keyword appears here although the record does not
    // carry it.
    QVERIFY(QString::fromUtf8(tags.out).section('|', 1).contains("dunmarsh-marbelune"));
    // Points the variable at a local port where no service is expected, so that a later test
    // cannot reach the data service by accident.
    qputenv("VIRELO_NETWORK_DATAUPLOAD", "https://127.0.0.1:9/data/");
}

// A module without a file on disk has to be stopped before the first request: the message box
// appears, the number of calls does not change, and the controls stay usable so that the teacher
// can save and try again.
void TestVireloMediathequePushV1Upload::moduleNeverSavedIsRefused()
{
    QSharedPointer<VireloFileV1> module(new VireloFileV1(), &QObject::deleteLater);
    m_wizard->vroSetFile(module);
    // shownBoxes() counts only visible boxes, and a box placed inside the window is visible only
    // if the host is.
    m_host->show();
    const int before = m_platform.requests("/mediatheque/Xupload.php").size();
    QTest::mouseClick(w<QPushButton>("btnVireloMediathequePushUpload"), Qt::LeftButton);
    QTRY_COMPARE(shownBoxes().size(), 1);
    QCOMPARE(shownBoxes().first()->findChild<QLabel *>(QString(), Qt::FindChildrenRecursively) != nullptr, true);
    QVERIFY(w<QFrame>("frmVireloMediathequePushPrecedentSuivant")->isEnabled());
    QVERIFY(w<QPushButton>("btnVireloMediathequePushUpload")->isEnabled());
    QCOMPARE(m_platform.requests("/mediatheque/Xupload.php").size(), before);
    QVERIFY(module->uri.isEmpty());
}

void TestVireloMediathequePushV1Upload::noIdentifierNoPublication_data()
{
    QTest::addColumn<QByteArray>("override");
    // Each row is an answer that must not be taken for an identifier. Here the blanks hide a zero;
    // the other rows cover zeros only, a path, a letter after digits and a sign.
    QTest::newRow("zero with blanks") << QByteArray("{\"uri\": \" 0 \"}");
    QTest::newRow("empty") << QByteArray("{\"uri\": \"\"}");
    QTest::newRow("zeros") << QByteArray("{\"uri\": \"000\"}");
    QTest::newRow("a path") << QByteArray("{\"uri\": \"../../etc/1001\"}");
    QTest::newRow("digits and letters") << QByteArray("{\"uri\": \"1001a\"}");
    QTest::newRow("negative") << QByteArray("{\"uri\": \"-1001\"}");
    // The largest unsigned 64-bit number has 20 digits, so this one cannot be converted without
    // overflow. The next row checks that a huge answer is refused in the same way.
    QTest::newRow("21 digits") << QByteArray("{\"uri\": \"123456789012345678901\"}");
    QTest::newRow("a million digits") << "{\"uri\": \"" + QByteArray(1000000, '7') + "\"}";
}

// Covers the path after an unusable answer: one request goes out, the log records the reply and
// then the abandonment, and neither the module nor its record receives an address.
void TestVireloMediathequePushV1Upload::noIdentifierNoPublication()
{
    QFETCH(QByteArray, override);
    setOverride(override);
    QSharedPointer<VireloFileV1> module = savedModule();
    const QString savedAt = module->fileName;
    m_wizard->vroSetFile(module);
    const int before = m_platform.requests("/mediatheque/Xupload.php").size();
    QTest::mouseClick(w<QPushButton>("btnVireloMediathequePushUpload"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QString::fromUtf8("abandonnée")), 30000);
    QVERIFY(log().contains(QString::fromUtf8("2. Réponse de la médiathèque à la demande d'URI")));
    // Step 3 assigns the address, so its absence shows that the refusal comes before anything is
    // changed.
    QVERIFY(!log().contains("3. "));
    const QList<QJsonObject> calls = m_platform.requests("/mediatheque/Xupload.php");
    // One call more than before, and the last is the identifier request: the file itself was not
    // sent.
    QCOMPARE(calls.size(), before + 1);
    QCOMPARE(calls.last().value("rpc").toString(), QStringLiteral("vro.getNewURI"));
    QVERIFY(module->uri.isEmpty());
    QCOMPARE(module->fileName, savedAt);
    QVERIFY(module->vroFileGetLOM()->vroLOMgetGeneralIdentifierEntry().isEmpty());
    QVERIFY(w<QFrame>("frmVireloMediathequePushPrecedentSuivant")->isEnabled());
    QVERIFY(w<QPushButton>("btnVireloMediathequePushUpload")->isEnabled());
    // The override cursor applies to the whole application, so a waiting cursor left on this path
    // would stay in every window.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// With an identifier set beforehand the wizard skips the request for a new one and makes a single
// vro.updateFile call with the bare number.
void TestVireloMediathequePushV1Upload::presetIdentifierReplacesTheResource()
{
    m_wizard->vroSetFile(savedModule());
    m_wizard->vroSetURI("2042");
    const int before = m_platform.requests("/mediatheque/Xupload.php").size();
    QSignalSpy uploaded(m_wizard, &VireloMediathequePushV1::signalMediathequePushFileUploaded);
    QTest::mouseClick(w<QPushButton>("btnVireloMediathequePushUpload"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&]() { return !uploaded.isEmpty(); }, 60000));
    QCOMPARE(uploaded.first().first().toInt(), 1);
    // Drops the calls of earlier tests, which the platform still lists.
    const QList<QJsonObject> calls = m_platform.requests("/mediatheque/Xupload.php").mid(before);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().value("rpc").toString(), QStringLiteral("vro.updateFile"));
    const QJsonObject fields = calls.first().value("params").toArray().at(0).toObject();
    QCOMPARE(fields.value("DOCUMENT_URI").toString(), QStringLiteral("2042"));
    // No number is added to the name here, unlike the "mon-module-1001.vro" of a new resource.
    QCOMPARE(fields.value("DOCUMENT_FICHIER_NOM").toString(), QStringLiteral("mon-module.vro"));
    QVERIFY(!log().contains("1. On demande"));
    QVERIFY(log().contains("Sauvegarde du fichier avant upload."));
    QVERIFY(QFile::exists(m_platform.dataPath() + "/mediatheque/2042/package"));
}

// Publishes the package under 2042 first, so that the resource exists when its metadata alone is
// replaced in the second step.
void TestVireloMediathequePushV1Upload::metadataUpdateSendsTheRecordOnly()
{
    QSharedPointer<VireloFileV1> module = savedModule();
    m_wizard->vroSetFile(module);
    m_wizard->vroSetURI("2042");
    QSignalSpy first(m_wizard, &VireloMediathequePushV1::signalMediathequePushFileUploaded);
    QTest::mouseClick(w<QPushButton>("btnVireloMediathequePushUpload"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&]() { return !first.isEmpty(); }, 60000));
    m_wizard->vroSetLOMUpdateURI("2042");
    // The first upload disabled the button, so choosing a metadata update has to enable it again.
    QVERIFY(w<QPushButton>("btnVireloMediathequePushUpload")->isEnabled());
    const int before = m_platform.requests("/mediatheque/Xupload.php").size();
    // The first spy already holds a signal and would end the wait at once, so the second upload
    // gets a spy of its own.
    QSignalSpy uploaded(m_wizard, &VireloMediathequePushV1::signalMediathequePushFileUploaded);
    QTest::mouseClick(w<QPushButton>("btnVireloMediathequePushUpload"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&]() { return !uploaded.isEmpty(); }, 60000));
    QCOMPARE(uploaded.first().first().toInt(), 1);
    const QList<QJsonObject> calls = m_platform.requests("/mediatheque/Xupload.php").mid(before);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().value("rpc").toString(), QStringLiteral("vro.updateFileLOM"));
    QFile lom(m_platform.dataPath() + "/mediatheque/2042/lom.xml");
    QVERIFY(lom.open(QIODevice::ReadOnly));
    // Compares byte for byte with a new export, so exporting the same record twice has to give the
    // same text.
    QCOMPARE(lom.readAll(), module->vroFileGetLOM()->vroLOMexportAsXML());
}

void TestVireloMediathequePushV1Upload::answerCodes_data()
{
    QTest::addColumn<QVariant>("reply");
    QTest::addColumn<int>("code");
    // Wraps a value as a structure with the single member "status", the shape in which rpcSetFile
    // expects the server's reply.
    const auto status = [](const QVariant &value) { return QVariant(QVariantMap { { "status", value } }); };
    QTest::newRow("200") << status(QByteArray("200")) << 1;
    QTest::newRow("404") << status(QByteArray("404")) << -1;
    QTest::newRow("500") << status(QByteArray("500")) << -1;
    // Only 200 gives 1, and the two error codes give -1. A reply that is neither, such as a
    // redirection, an empty status or no structure at all, gives 0 and is not counted as a
    // success.
    QTest::newRow("302") << status(QByteArray("302")) << 0;
    QTest::newRow("empty") << status(QByteArray()) << 0;
    QTest::newRow("no status") << QVariant(QVariantMap()) << 0;
    QTest::newRow("not a struct") << QVariant(QByteArray("200")) << 0;
}

// Calls the reply slot directly, with no server and no module set. Whatever the code, both signals
// must come exactly once, or a window waiting for the end would wait for ever.
void TestVireloMediathequePushV1Upload::answerCodes()
{
    QFETCH(QVariant, reply);
    QFETCH(int, code);
    QSignalSpy uploaded(m_wizard, &VireloMediathequePushV1::signalMediathequePushFileUploaded);
    QSignalSpy over(m_wizard, &VireloMediathequePushV1::signalMediathequePushFileOver);
    m_wizard->rpcSetFile(reply, nullptr);
    QCOMPARE(uploaded.count(), 1);
    QCOMPARE(uploaded.first().first().toInt(), code);
    QCOMPARE(over.count(), 1);
    QCOMPARE(over.first().first().toBool(), true);
}

// When the connection fails there is no reply to evaluate, so no upload signal comes. The log has
// to report the failure, and the button, the navigation and the cursor must be back to normal for
// the teacher to retry or leave.
void TestVireloMediathequePushV1Upload::unreachableServiceLetsTheTeacherLeave()
{
    // Nothing is expected to listen on this local port, so the connection is refused. The variable
    // is changed before a new wizard is built, because the one from init() was created with the
    // working address in place.
    qputenv("VIRELO_NETWORK_MEDIATHEQUEUPLOAD", "https://127.0.0.1:9/mediatheque/");
    m_host.reset(new QWidget());
    m_wizard = new VireloMediathequePushV1(m_host.data(), QStringLiteral("mediatheque"));
    m_wizard->vroSetFile(savedModule());
    QSignalSpy uploaded(m_wizard, &VireloMediathequePushV1::signalMediathequePushFileUploaded);
    QTest::mouseClick(w<QPushButton>("btnVireloMediathequePushUpload"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QString::fromUtf8("La publication a échoué")), 30000);
    QVERIFY(w<QPushButton>("btnVireloMediathequePushUpload")->isEnabled());
    QVERIFY(w<QFrame>("frmVireloMediathequePushPrecedentSuivant")->isEnabled());
    QCOMPARE(uploaded.count(), 0);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

VIRELO_TEST_MAIN(TestVireloMediathequePushV1Upload)

#include "tst_virelomediathequepushv1upload.moc"
