/*
 * Runs the identity's two network operations against local platforms and checks both ends: the
 * signals and files on the client side, and the requests the platforms recorded. For the report,
 * the shared identity asks its network child, which answers with a saved path or an error;
 * downloadReport() turns that into one return value. For the update, a test builds a fresh record
 * after setting the server address, signs on through the shared manager and sends the fields.
 * Server addresses travel through environment variables, so a test that changes one has to see it
 * restored.
 */
#include <QtTest>

#include "localplatform.h"
#include "testsupport.h"
#include "vireloidentitesv1/vireloidentitesnetworkv1.h"
#include "vireloidentitesv1/vireloidentitesv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {
// The password holds a colon, a slash and a blank, characters that have a meaning in addresses or
// in user:password pairs, so careless joining or escaping would make the sign-on fail.
const QString login = QStringLiteral("zoe.lefevre@ecole.example");
const QString password = QStringLiteral("Mot:de/passe 1");
}

// Stands in for the desktop: records what the program asks it to open.
class DesktopRecorder : public QObject
{
    Q_OBJECT
public:
    // Addresses in the order they were opened; cleanup() empties the list, so a test sees its own.
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this slot by its name through the meta-object, with a single QUrl
    // argument; renaming it means changing the setUrlHandler() call too.
    void open(const QUrl &url) { opened.append(url); }
};

// The identity record's network side against the local platform: the activity report as a
// PDF from the product server, and the identity update to the sign-on service.
class TestVireloIdentitesNetworkV1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void reportFileName_data();
    void reportFileName();
    void reportArrivesAsPdf();
    void reportNameFromServer_data();
    void reportNameFromServer();
    void refusedReportIsNotOpened();
    void updateSendsTheFields_data();
    void updateSendsTheFields();
    void updateFollowsTheSchoolServer();

private:
    VireloNetworkAccessManagerV1 *manager() const { return VireloNetworkAccessManagerV1::vroShared(); }
    VireloIdentitesV1 *identity() const { return VireloIdentitesV1::vroShared(); }
    // The network side is a child object of the shared identity and is found by its type, so the
    // report's signals can be watched directly.
    VireloIdentitesNetworkV1 *network() const { return identity()->findChild<VireloIdentitesNetworkV1 *>(); }
    // Fills the record without any request. The report needs both halves: this login, which allows
    // it to be asked for, and the manager's credentials, which answer the server's challenge.
    void signInAs(const QString &user)
    {
        identity()->vroSetIdentite(QString::fromUtf8("Lefèvre"), QString::fromUtf8("Zoé"), "ecole.example", "", "",
                                   user, "", "", "", {}, user, QPixmap(), "CP-A");
    }
    // Starts the report and waits for its end; the saved path, or empty after an error.
    QString downloadReport(QString *error = nullptr)
    {
        // Both spies exist before the request starts, so neither outcome can be missed.
        QSignalSpy saved(network(), &VireloIdentitesNetworkV1::signalPDFDownloaded);
        QSignalSpy failed(network(), &VireloIdentitesNetworkV1::signalErrorPDFDownload);
        identity()->vroGetMyLogsAsPDF();
        // Either signal ends the wait. A timeout gets a text of its own, because an empty path
        // already stands for a reported error.
        if (!QTest::qWaitFor([&]() { return saved.count() + failed.count() > 0; }, 15000))
            return QStringLiteral("<timeout>");
        // The caller's string is written on failure alone and stays as it was after a success.
        if (error && !failed.isEmpty())
            *error = failed.first().first().toString();
        return saved.isEmpty() ? QString() : saved.first().first().toString();
    }
    static QList<VireloMessageBoxV1 *> boxes() { return TestSupport::visibleMessageBoxes(); }

    // Holds the accounts and serves the report; the update tests also use it as sign-on service.
    TestSupport::LocalPlatform m_platform;
    // The sign-on service of the report tests lives on another host, so that only the
    // product server's own challenge handling answers the report's challenge.
    TestSupport::LocalPlatform m_signOn;
    DesktopRecorder m_desktop;
};

// Starts both platforms before their addresses are exported, then routes the opening of local
// files to the recorder.
void TestVireloIdentitesNetworkV1::initTestCase()
{
    // The report's text is read back with this external tool, so the tests depend on it being
    // installed.
    QVERIFY(TestSupport::haveTool("pdftotext"));
    // This local name hides the identity() accessor for the rest of the function.
    const QJsonObject identity { { "nom", QString::fromUtf8("Lefèvre") },
                                 { "prenom", QString::fromUtf8("Zoé") },
                                 { "groupes", QJsonArray { "CP-A", QString::fromUtf8("Atelier théâtre") } } };
    QJsonObject named = TestSupport::LocalPlatform::user("nomme@ecole.example", "x", identity);
    QJsonArray users { TestSupport::LocalPlatform::user(login, password, identity), named };
    QVERIFY(m_platform.start(users));
    // This platform knows no account and merely records requests, which lets reportArrivesAsPdf()
    // prove that it was left alone.
    QVERIFY(m_signOn.start(QJsonArray {}, QStringLiteral("127.0.0.2")));
    // The path part must end with a slash: the report's script name is appended to it and arrives
    // as /produits/export_logs.php.
    qputenv("VIRELO_NETWORK_PRODUCTSERVER", (m_platform.baseUrl() + "produits/").toUtf8());
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_signOn.baseUrl().toUtf8());
    // From here on, opening a file address calls the recorder instead of starting a viewer on the
    // machine.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_desktop, "open");
}

void TestVireloIdentitesNetworkV1::cleanup()
{
    // A box left over from one test would be counted by the next one that expects exactly one. The
    // loop walks a returned list, so deleting the boxes does not disturb it.
    for (VireloMessageBoxV1 *box : boxes())
        delete box;
    m_desktop.opened.clear();
    manager()->resetSSOState();
    // Drops the credentials and connections QNetworkAccessManager keeps; otherwise a login
    // accepted in one test could answer the challenge in the test that uses a wrong password.
    manager()->clearAccessCache();
    identity()->vroReset();
    // The update tests point this variable at other platforms; it goes back to the separate
    // sign-on host here, even when a test stopped early.
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_signOn.baseUrl().toUtf8());
}

// Pairs a Content-Disposition header with the file name expected from it. What remains is a bare
// name without any directory, or the fixed default when nothing usable is left.
void TestVireloIdentitesNetworkV1::reportFileName_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("name");
    QTest::newRow("quoted") << QByteArray("attachment; filename=\"journal.pdf\"") << "journal.pdf";
    QTest::newRow("bare") << QByteArray("attachment; filename=journal.pdf") << "journal.pdf";
    // %20 becomes a blank, and the two bytes %C3%A9 together are the UTF-8 form of one letter, so
    // the decoded bytes are read as UTF-8.
    QTest::newRow("percent-encoded") << QByteArray("attachment; filename=\"journal%20de%20Zo%C3%A9.pdf\"")
                                     << QString::fromUtf8("journal de Zoé.pdf");
    QTest::newRow("directory part") << QByteArray("attachment; filename=\"../../etc/journal.pdf\"") << "journal.pdf";
    // %2e%2e%2f decodes to "../". The directory can be dropped only after decoding, since the raw
    // text holds no slash.
    QTest::newRow("encoded directory part") << QByteArray("attachment; filename=%2e%2e%2fjournal.pdf") << "journal.pdf";
    // The four backslashes of the literal are two in the header; both count as separators and go
    // with the dots before them.
    QTest::newRow("backslashes") << QByteArray("attachment; filename=\"..\\\\journal.pdf\"") << "journal.pdf";
    QTest::newRow("dot-dot only") << QByteArray("attachment; filename=\"..\"") << "tempNameTessalyLogs.pdf";
    // Nothing follows the last slash, so the name is empty and the default takes its place.
    QTest::newRow("ends with a separator") << QByteArray("attachment; filename=\"rapports/\"") << "tempNameTessalyLogs.pdf";
    // %00 decodes to a zero byte, and the name ends there: "a.pdf", then zero, then ".sh" gives
    // "a.pdf".
    QTest::newRow("zero byte") << QByteArray("attachment; filename=\"a.pdf%00.sh\"") << "a.pdf";
    QTest::newRow("no filename") << QByteArray("attachment") << "tempNameTessalyLogs.pdf";
    QTest::newRow("no header") << QByteArray() << "tempNameTessalyLogs.pdf";
}

void TestVireloIdentitesNetworkV1::reportFileName()
{
    QFETCH(QByteArray, header);
    // Called on the class without an object, so these rows need neither a server nor a signed-in
    // user.
    QTEST(VireloIdentitesNetworkV1::vroReportFileName(header), "name");
}

// Follows one report from the request to the opened file, then looks at the server's record of it
// and fetches it a second time.
void TestVireloIdentitesNetworkV1::reportArrivesAsPdf()
{
    manager()->setLoginPassword(login, password);
    signInAs(login);
    const QString path = downloadReport();
    QVERIFY2(!path.isEmpty() && path != "<timeout>", qPrintable(path));
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("journal-activites.pdf"));
    // A private folder of its own, readable by the user only.
    QCOMPARE(QFileInfo(QFileInfo(path).path()).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    // The mask keeps the read bits of group and others; comparing with an empty set means that
    // neither is granted.
    QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    // Polls because the file may be opened after the signal that ended downloadReport().
    QTRY_COMPARE(m_desktop.opened, QList<QUrl> { QUrl::fromLocalFile(path) });

    // The "-" makes pdftotext write to standard output, where the text can be searched.
    const TestSupport::Run text = TestSupport::run("pdftotext", { path, "-" });
    QCOMPARE(text.exitCode, 0);
    const QString shown = QString::fromUtf8(text.out);
    QVERIFY2(shown.contains(QString::fromUtf8("Élève : Zoé Lefèvre")), text.out.constData());
    QVERIFY(shown.contains(QString::fromUtf8("Atelier théâtre")));
    QVERIFY(shown.contains("Logiciel : dunmarsh-marbelune"));

    const QList<QJsonObject> requests = m_platform.requests("/produits/export_logs.php");
    QVERIFY(!requests.isEmpty());
    // The server may first answer with a challenge, so the request carrying the credentials is the
    // last one recorded, not necessarily the first.
    const QJsonObject last = requests.last();
    QCOMPARE(last.value("method").toString(), QStringLiteral("GET"));
    QCOMPARE(last.value("query").toObject().value("logiciel").toString(), QStringLiteral("dunmarsh-marbelune"));
    QCOMPARE(last.value("authorized").toBool(), true);
    QCOMPARE(last.value("user").toString(), login);
    // The sign-on service was not asked; the password went in no address and no log.
    QVERIFY(m_signOn.requests().isEmpty());
    QFile log(m_platform.dataPath() + "/requests.jsonl");
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Searches the raw log rather than parsed fields, so the password would be found wherever it
    // had been written in plain form.
    QVERIFY(!log.readAll().contains(password.toUtf8()));

    // A second report of the same name replaces the first.
    const QString again = downloadReport();
    // The same path means that the private folder is used again and that no number is added to the
    // file name.
    QCOMPARE(again, path);
}

// Repeats two cases of reportFileName() through a real HTTP answer, to show that the header of the
// reply does reach that function.
void TestVireloIdentitesNetworkV1::reportNameFromServer_data()
{
    QTest::addColumn<QString>("disposition");
    QTest::addColumn<QString>("name");
    QTest::newRow("directory part") << "attachment; filename=\"../../journal-zoe.pdf\"" << "journal-zoe.pdf";
    QTest::newRow("no header") << "" << "tempNameTessalyLogs.pdf";
}

void TestVireloIdentitesNetworkV1::reportNameFromServer()
{
    QFETCH(QString, disposition);
    // The disposition is a property of the account on the local platform.
    TestSupport::LocalPlatform platform;
    QJsonObject user = TestSupport::LocalPlatform::user(login, password);
    user.insert("reportDisposition", disposition);
    QVERIFY(platform.start(QJsonArray { user }));
    // Sends this one report to the temporary platform, which stops existing at the end of the
    // function.
    qputenv("VIRELO_NETWORK_PRODUCTSERVER", (platform.baseUrl() + "produits/").toUtf8());
    manager()->setLoginPassword(login, password);
    signInAs(login);
    const QString path = downloadReport();
    // Restored before the first check: a failing QVERIFY2 returns at once, and later tests would
    // then ask a platform that is gone.
    qputenv("VIRELO_NETWORK_PRODUCTSERVER", (m_platform.baseUrl() + "produits/").toUtf8());
    QVERIFY2(!path.isEmpty() && path != "<timeout>", qPrintable(path));
    QTEST(QFileInfo(path).fileName(), "name");
    // The steps up in the header must not have moved the file into the root directory.
    QVERIFY(QFileInfo(path).path() != QFileInfo("/").path());
}

void TestVireloIdentitesNetworkV1::refusedReportIsNotOpened()
{
    // The record is signed in while the manager holds a wrong password, so the request does go out
    // and it is the server that refuses it.
    manager()->setLoginPassword(login, "mauvais");
    signInAs(login);
    QString error;
    QSignalSpy message(identity(), &VireloIdentitesV1::signalMessageAvailable);
    const QString path = downloadReport(&error);
    // An empty path stands for a reported error; a timeout would have returned a text that is not
    // empty.
    QVERIFY(path.isEmpty());
    QCOMPARE(error, QString::fromUtf8("Le journal d'activités n'a pas pu être téléchargé.\n"));
    QTRY_COMPARE(boxes().size(), 1);
    VireloMessageBoxV1 *box = boxes().first();
    QCOMPARE(box->findChild<QLabel *>("lblTitre")->text(), QString::fromUtf8("Erreur de téléchargement"));
    // The error has been shown, but nothing was handed to the desktop.
    QVERIFY(m_desktop.opened.isEmpty());
    // Once the box is closed, the message is passed on.
    QCOMPARE(message.count(), 0);
    // The click closes the box, and only then does the identity announce the message, with the
    // same text that the error signal carried.
    box->findChild<QPushButton *>("btnOK")->click();
    QTRY_COMPARE(message.count(), 1);
    QCOMPARE(message.first().first().toString(), error);
    const QJsonObject last = m_platform.requests("/produits/export_logs.php").last();
    QCOMPARE(last.value("authorized").toBool(), false);
}

// The second row leaves mail and guardians unset and clears password and picture, to show that the
// fields are still sent, but empty.
void TestVireloIdentitesNetworkV1::updateSendsTheFields_data()
{
    QTest::addColumn<bool>("filled");
    QTest::newRow("every field") << true;
    QTest::newRow("empty lists and picture") << false;
}

void TestVireloIdentitesNetworkV1::updateSendsTheFields()
{
    QFETCH(bool, filled);
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_platform.baseUrl().toUtf8());
    // The update goes to the client's address as it was when the record was built; a record
    // built now takes the local sign-on service.
    VireloIdentitesV1 record;
    // The sign-on result comes from the shared manager, not from the record; 1 is what it reports
    // for a correct login.
    QSignalSpy status(manager(), &VireloNetworkAccessManagerV1::ssoAuthStatus);
    manager()->setLoginPassword(login, password);
    manager()->vroSSOLogin();
    QVERIFY(status.wait(10000));
    QCOMPARE(status.first().first().toInt(), 1);

    record.vroSetNom(QString::fromUtf8("Lefèvre"));
    record.vroSetPrenom(QString::fromUtf8("Zoé"));
    record.vroSetTelephone("01 23 45 67 89");
    record.vroSetMobile("06 11 22 33 44");
    record.vroSetAdresse(QString::fromUtf8("3 rue des Forêts"));
    record.vroSetCodepostal("35000");
    record.vroSetVille("Saint-Brieuc");
    record.vroSetMotdepasse(filled ? "nouveau-secret-42" : "");
    if (filled) {
        // Two addresses and two guardians are stored, while the checks below expect just the first
        // of each in the request.
        record.vroSetEmail({ "zoe@ecole.example", "zoe@maison.example" });
        record.vroSetManager({ QString::fromUtf8("Hélène Lefèvre"), "Paul Lefèvre" });
        record.vroSetAvatar(VireloIdentitesV1::vroAnonymousAvatar());
    } else {
        record.vroSetAvatar(QPixmap());
    }
    QSignalSpy message(&record, &VireloIdentitesV1::signalMessageAvailable);
    // The sign-on has already used the same script, so the update is measured as a difference:
    // exactly one request more.
    const int before = m_platform.requests("/login.php").size();
    record.vroSendUpdate();
    QVERIFY(message.wait(10000));
    QCOMPARE(message.first().first().toString(), QString::fromUtf8("Vos informations ont été mises à jour."));

    const QList<QJsonObject> calls = m_platform.requests("/login.php");
    QCOMPARE(calls.size(), before + 1);
    const QJsonObject call = calls.last();
    QCOMPARE(call.value("rpc").toString(), QStringLiteral("virelo.sso.updateLogin"));
    QCOMPARE(call.value("authorized").toBool(), true);
    const QJsonObject fields = call.value("params").toArray().first().toObject();
    // QJsonObject returns its keys sorted, so the expected list has to be alphabetical. All eleven
    // names are present in both rows, filled or not.
    QCOMPARE(fields.keys(), (QStringList { "adresse", "codepostal", "email", "manager", "mobile", "motdepasse", "nom",
                                           "photo", "prenom", "telephone", "ville" }));
    QCOMPARE(fields.value("nom").toString(), QString::fromUtf8("Lefèvre"));
    QCOMPARE(fields.value("adresse").toString(), QString::fromUtf8("3 rue des Forêts"));
    QCOMPARE(fields.value("mobile").toString(), QStringLiteral("06 11 22 33 44"));
    QCOMPARE(fields.value("email").toString(), filled ? QStringLiteral("zoe@ecole.example") : QString());
    QCOMPARE(fields.value("manager").toString(), filled ? QString::fromUtf8("Hélène Lefèvre") : QString());
    // The platform records a password it received as "***" and an empty one as empty, which tells
    // the two rows apart without storing the secret.
    QCOMPARE(fields.value("motdepasse").toString(), filled ? QStringLiteral("***") : QString());
    const QByteArray photo = QByteArray::fromBase64(fields.value("photo").toString().toLatin1());
    if (filled) {
        // JPEG data starts with these two bytes. The picture was set as a pixmap, so it is encoded
        // as JPEG on its way out.
        QVERIFY(photo.startsWith("\xff\xd8"));
        QImage picture;
        QVERIFY(picture.loadFromData(photo, "JPG"));
        QCOMPARE(picture.size(), QSize(64, 64));
    } else {
        QVERIFY(photo.isEmpty());
    }
    QFile log(m_platform.dataPath() + "/requests.jsonl");
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The record masks the new password in its parsed fields; this makes sure that it does not
    // appear elsewhere in the raw log either.
    QVERIFY(!log.readAll().contains("nouveau-secret-42"));
}

// A login of the school's domain signs on at the school's own server, and the record's updates
// follow it there and stay.
void TestVireloIdentitesNetworkV1::updateFollowsTheSchoolServer()
{
    const QString schoolLogin = QStringLiteral("eleve@solvane.test");
    TestSupport::LocalPlatform school;
    QVERIFY(school.start(QJsonArray { TestSupport::LocalPlatform::user(schoolLogin, password) },
                         QStringLiteral("127.0.0.4")));
    qputenv("VIRELO_NETWORK_WEBADMINXML", m_platform.baseUrl().toUtf8());
    // The login's domain must equal this value for the sign-on to go to the school server. The
    // variables are set before the record is built.
    qputenv("VIRELO_NETWORK_SCHOOLSERVERDOMAIN", "solvane.test");
    qputenv("VIRELO_NETWORK_SCHOOLWEBADMINXML", school.baseUrl().toUtf8());
    VireloIdentitesV1 record;
    QSignalSpy status(manager(), &VireloNetworkAccessManagerV1::ssoAuthStatus);
    manager()->setLoginPassword(schoolLogin, password);
    manager()->vroSSOLogin();
    QVERIFY(status.wait(10000));
    // takeFirst() empties the spy, so the check after the second sign-on reads that sign-on's
    // result and not this one.
    QCOMPARE(status.takeFirst().first().toInt(), 1);
    QSignalSpy message(&record, &VireloIdentitesV1::signalMessageAvailable);
    record.vroSendUpdate();
    QVERIFY(message.wait(10000));
    QCOMPARE(school.requests("/login.php").last().value("rpc").toString(), QStringLiteral("virelo.sso.updateLogin"));

    // Signing in again with an internet login does not move it back.
    manager()->setLoginPassword(login, password);
    manager()->vroSSOLogin();
    QVERIFY(status.wait(10000));
    QCOMPARE(status.takeFirst().first().toInt(), 1);
    // Counted after the second sign-on, which itself went to this platform; the update that
    // follows must leave the number unchanged.
    const int internetCalls = m_platform.requests("/login.php").size();
    record.vroSendUpdate();
    // Three requests in all at the school: its sign-on, the first update and the second update.
    QTRY_COMPARE_WITH_TIMEOUT(school.requests("/login.php").size(), 3, 10000);
    QCOMPARE(m_platform.requests("/login.php").size(), internetCalls);
    // cleanup() does not restore these two variables, so they are removed here to keep them out of
    // later tests.
    qunsetenv("VIRELO_NETWORK_SCHOOLSERVERDOMAIN");
    qunsetenv("VIRELO_NETWORK_SCHOOLWEBADMINXML");
}

VIRELO_TEST_MAIN(TestVireloIdentitesNetworkV1)

#include "tst_vireloidentitesnetworkv1.moc"
