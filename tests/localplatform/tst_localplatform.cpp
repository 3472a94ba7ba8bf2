/*
 * Runs the Python platform server as a real process and talks to it over HTTP from short Python
 * scripts, so its answers are read by Python's own libraries. From signOnAnswers() on, each case
 * starts a LocalPlatform with the accounts it needs, runs one script with the base URL as first
 * argument, and compares the printed lines with an expected list. Several cases then read the
 * server's request log or the files in its data folder. The order of the calls in a script
 * therefore decides both the expected lines and the indices used on the log.
 */
#include <QtTest>

#include "localplatform.h"
#include "testsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QFileInfo>
#include <QDir>
#include <QJsonDocument>

// The local platform server itself: loopback only, bounded life, the sign-on answers the
// program relies on, and a request log without passwords.
class TestLocalPlatform : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs these slots in the order of declaration. Each one launches its own server
    // process, so a case can be moved or run alone without another having prepared its state.
    void refusesOtherAddresses();
    void stopsByItself();
    void signOnAnswers();
    void identityPhotoAndUpdate();
    void accountServices();
    void activityReport();
    void productServerFilesLogPushes();
    void contributorSearch();
    void documentServices();
    void fileServiceKeepsBoxes();
    void documentServicesKeepPublishedPackages();
};

// The bind address is refused at startup: the process must end by itself with exit code 2 and name
// the loopback rule on its error output.
void TestLocalPlatform::refusesOtherAddresses()
{
    QTemporaryDir data;
    // The short lifetime bounds the run should the server accept the address: it would then stop
    // by itself and fail the checks on exit code and message, and no listening process would stay
    // behind.
    const TestSupport::Run run = TestSupport::run(
        QStringLiteral("python3"),
        { TestSupport::sourcePath(QStringLiteral("tools/localplatform/localplatform.py")), QStringLiteral("--host"),
          QStringLiteral("0.0.0.0"), QStringLiteral("--data"), data.path(), QStringLiteral("--lifetime"),
          QStringLiteral("5") },
        20000);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.contains("loopback"));
}

// The lifetime alone has to end the process: the test sends no request and makes no call to stop
// it.
void TestLocalPlatform::stopsByItself()
{
    QTemporaryDir data;
    TestSupport::LocalServerProcess server;
    QVERIFY(server.start(TestSupport::sourcePath(QStringLiteral("tools/localplatform/localplatform.py")),
                         { QStringLiteral("--data"), data.path(), QStringLiteral("--lifetime"), QStringLiteral("1") }));
    // A port other than zero shows that the server was up first. Without this check, a process
    // that died at startup would also satisfy the wait below.
    QVERIFY(server.port() != 0);
    // The wait polls and returns as soon as the process has gone; 8000 ms is only the upper limit,
    // with room for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!server.isRunning(), 8000);
}

void TestLocalPlatform::signOnAnswers()
{
    TestSupport::LocalPlatform platform;
    QVERIFY(platform.start(QJsonArray { TestSupport::LocalPlatform::user(
        QStringLiteral("a@b.example"), QStringLiteral("pw-secret"), QJsonObject { { "prenom", "Zoé" } }) }));
    // urllib raises an exception on a 4xx status, so post() turns it back into a pair whose first
    // item is the code. ascii() keeps the output independent of the console's encoding, which is
    // why é is expected below as the escape \xe9.
    const TestSupport::Run run = TestSupport::python(QStringLiteral(
        "import sys, base64, urllib.request, urllib.error, xmlrpc.client\n"
        "base = sys.argv[1]\n"
        "body = xmlrpc.client.dumps((), 'virelo.sso.login').encode()\n"
        "def post(auth):\n"
        "    r = urllib.request.Request(base + 'login.php', data=body)\n"
        "    if auth: r.add_header('Authorization', 'Basic ' + base64.b64encode(auth.encode()).decode())\n"
        "    try:\n"
        "        with urllib.request.urlopen(r) as f: return f.status, f.read()\n"
        "    except urllib.error.HTTPError as e: return e.code, e.headers.get('WWW-Authenticate')\n"
        "print(post(None)[0], post('a@b.example:wrong')[0])\n"
        "status, answer = post('a@b.example:pw-secret')\n"
        "print(status, ascii(xmlrpc.client.loads(answer)[0][0]['0']['prenom']))\n"
        "with urllib.request.urlopen(base + 'logout.php') as f: print(f.status, f.read().decode().strip())\n"
        "try: urllib.request.urlopen(base + 'nothing.php')\n"
        "except urllib.error.HTTPError as e: print(e.code)\n"),
        { platform.baseUrl() });
    // An uncaught Python exception gives a nonzero exit code. Checking it first puts the traceback
    // in the test's message, where the comparison of lines would only show that some are missing.
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // SkipEmptyParts drops the empty piece after the last newline. The two refused sign-ons,
    // without credentials and with a bad password, share the first line.
    QCOMPARE(QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList { "401 401", "200 'Zo\\xe9'", "200 OK", "404" }));

    QFile log(platform.dataPath() + QStringLiteral("/requests.jsonl"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    // The log holds one line for each request, refused ones included: two failed sign-ons, one
    // good one, the logout and the unknown page make 5.
    QCOMPARE(logged.count('\n'), 5);
    QVERIFY(!logged.contains("pw-secret"));
    QVERIFY(!logged.contains("wrong"));
    // Credentials travel in base64, where a search for the plain password finds nothing; looking
    // for the header's name covers that form.
    QVERIFY(!logged.contains("Authorization"));
}

// Signs in, changes the account and signs in again, so the last answer shows whether the new name
// was kept. All three calls use the first password, so sign-on must still accept it after
// updateLogin has sent another.
void TestLocalPlatform::identityPhotoAndUpdate()
{
    TestSupport::LocalPlatform platform;
    // photoFile names a picture relative to the server script's folder: the decoded photo must
    // equal tools/localplatform/avatars/eleve.png byte for byte.
    QVERIFY(platform.start(QJsonArray { TestSupport::LocalPlatform::user(
        QStringLiteral("a@b.example"), QStringLiteral("pw-secret"),
        QJsonObject { { "prenom", QString::fromUtf8("Zoé") }, { "photoFile", "avatars/eleve.png" },
                      { "groupes", QJsonArray { QString::fromUtf8("Atelier théâtre") } } }) }));
    const TestSupport::Run run = TestSupport::python(QStringLiteral(
        "import sys, base64, urllib.request, xmlrpc.client\n"
        "base, avatar = sys.argv[1], sys.argv[2]\n"
        "def call(method, *params):\n"
        "    r = urllib.request.Request(base + 'login.php', data=xmlrpc.client.dumps(params, method).encode())\n"
        "    r.add_header('Authorization', 'Basic ' + base64.b64encode(b'a@b.example:pw-secret').decode())\n"
        "    with urllib.request.urlopen(r) as f: return xmlrpc.client.loads(f.read())[0][0]\n"
        "account = call('virelo.sso.login')['0']\n"
        "print(base64.b64decode(account['photo']) == open(avatar, 'rb').read(), ascii(account['groupes']))\n"
        "answer = call('virelo.sso.updateLogin', {'nom': 'Lef\\u00e8vre', 'motdepasse': 'nouveau-secret'})\n"
        "print(answer['status'], ascii(answer['Message']))\n"
        "print(ascii(call('virelo.sso.login')['0']['nom']))\n"),
        { platform.baseUrl(), TestSupport::sourcePath(QStringLiteral("tools/localplatform/avatars/eleve.png")) });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList { "True ['Atelier th\\xe9\\xe2tre']",
                            "200 'Vos informations ont \\xe9t\\xe9 mises \\xe0 jour.'", "'Lef\\xe8vre'" }));
    const QList<QJsonObject> updates = platform.requests(QStringLiteral("/login.php"));
    // Sign-on, update, sign-on: the update is at index 1. Its password field stays in the log with
    // the value masked, so the log still tells which fields were sent.
    QCOMPARE(updates.size(), 3);
    QCOMPARE(updates.at(1).value("params").toArray().first().toObject().value("motdepasse").toString(),
             QStringLiteral("***"));
    QFile log(platform.dataPath() + QStringLiteral("/requests.jsonl"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The check above looks at one field of one request; searching the raw file covers any other
    // place where the new password could have been written.
    QVERIFY(!log.readAll().contains("nouveau-secret"));
}

// These calls carry no credentials, as they serve people who cannot sign in yet. The statuses are
// read from the answer's struct: ServerProxy would raise an exception on an HTTP error, so even
// 409 and 404 arrive in successful responses.
void TestLocalPlatform::accountServices()
{
    TestSupport::LocalPlatform platform;
    QVERIFY(platform.start(QJsonArray { TestSupport::LocalPlatform::user(QStringLiteral("a@b.example"),
                                                                         QStringLiteral("pw")) }));
    // The second address to create differs from the registered one only by a capital letter and
    // must give 409, so the lookup of accounts ignores case. A new password gives 200 for the
    // known address and 404 for the unknown one.
    const TestSupport::Run run = TestSupport::python(QStringLiteral(
        "import sys, xmlrpc.client\n"
        "server = xmlrpc.client.ServerProxy(sys.argv[1] + 'resetpassword.php')\n"
        "for method, email in (('createNewAccount', 'new@b.example'), ('createNewAccount', 'A@b.example'),\n"
        "                      ('sendNewPassword', 'a@b.example'), ('sendNewPassword', 'x@b.example')):\n"
        "    print(getattr(server.virelo.resetpassword, method)(email)['status'])\n"),
        { platform.baseUrl() });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList { "200", "409", "200", "404" }));
    const QList<QJsonObject> calls = platform.requests(QStringLiteral("/resetpassword.php"));
    // The four calls share one path, and the log's rpc field tells their methods apart. The
    // parameters are logged as an array, in the order of the call.
    QCOMPARE(calls.size(), 4);
    QCOMPARE(calls.first().value("rpc").toString(), QStringLiteral("virelo.resetpassword.createNewAccount"));
    QCOMPARE(calls.first().value("params").toArray(), QJsonArray { "new@b.example" });
}

void TestLocalPlatform::activityReport()
{
    // pdftotext is a separate program, so its absence is reported here and not as a puzzling
    // failure of the text checks further down.
    QVERIFY(TestSupport::haveTool(QStringLiteral("pdftotext")));
    TestSupport::LocalPlatform platform;
    QVERIFY(platform.start(QJsonArray { TestSupport::LocalPlatform::user(
        QStringLiteral("a@b.example"), QStringLiteral("pw"),
        QJsonObject { { "prenom", QString::fromUtf8("Zoé") }, { "nom", QString::fromUtf8("Garçon") } }) }));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    // The same URL is asked for twice: without credentials it must give 401, then with them the
    // PDF, which the script writes to the path given as its second argument for pdftotext to read.
    const TestSupport::Run run = TestSupport::python(QStringLiteral(
        "import sys, base64, urllib.request, urllib.error\n"
        "url = sys.argv[1] + 'produits/export_logs.php?logiciel=dunmarsh-marbelune'\n"
        "try: urllib.request.urlopen(url)\n"
        "except urllib.error.HTTPError as e: print(e.code)\n"
        "r = urllib.request.Request(url)\n"
        "r.add_header('Authorization', 'Basic ' + base64.b64encode(b'a@b.example:pw').decode())\n"
        "with urllib.request.urlopen(r) as f:\n"
        "    print(f.status, f.headers['Content-Type'], f.headers['Content-Disposition'])\n"
        "    open(sys.argv[2], 'wb').write(f.read())\n"),
        { platform.baseUrl(), pdf });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList { "401", "200 application/pdf attachment; filename=\"journal-activites.pdf\"" }));
    const TestSupport::Run text = TestSupport::run(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    QCOMPARE(text.exitCode, 0);
    // pdftotext can complain about a damaged file and still extract its text with exit code 0, so
    // the error output has to be empty as well.
    QVERIFY(text.err.isEmpty());
    QVERIFY2(QString::fromUtf8(text.out).contains(QString::fromUtf8("Élève : Zoé Garçon")), text.out.constData());
    QVERIFY(QString::fromUtf8(text.out).contains(QStringLiteral("Logiciel : dunmarsh-marbelune")));
    const QList<QJsonObject> calls = platform.requests(QStringLiteral("/produits/export_logs.php"));
    // The refused request is logged too, and last() is the one with credentials. The query is kept
    // as an object apart from the path, so requests() is given the path without its question mark
    // part.
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.last().value("query").toObject().value("logiciel").toString(), QStringLiteral("dunmarsh-marbelune"));
}

void TestLocalPlatform::productServerFilesLogPushes()
{
    TestSupport::LocalPlatform platform;
    QVERIFY(platform.start(QJsonArray { TestSupport::LocalPlatform::user(QStringLiteral("a@b.example"),
                                                                         QStringLiteral("pw-secret")) }));
    // post() reduces each outcome to one string: the code of an HTTP error, the fault's number, or
    // the answer's Message. An HTTP error returns before the body is parsed, so a printed fault
    // means that the server sent it in a successful response.
    const TestSupport::Run run = TestSupport::python(QStringLiteral(
        "import sys, base64, urllib.request, urllib.error, xmlrpc.client\n"
        "url = sys.argv[1] + 'produits/index.php'\n"
        "def post(params, auth):\n"
        "    r = urllib.request.Request(url, data=xmlrpc.client.dumps(params, 'virelo.logs.push').encode())\n"
        "    if auth: r.add_header('Authorization', 'Basic ' + base64.b64encode(auth.encode()).decode())\n"
        "    try:\n"
        "        with urllib.request.urlopen(r) as f: body = f.read()\n"
        "    except urllib.error.HTTPError as e: return str(e.code)\n"
        "    try: return xmlrpc.client.loads(body)[0][0]['Message']\n"
        "    except xmlrpc.client.Fault as fault: return 'fault %d' % fault.faultCode\n"
        "logs = {'module_name': 'Le chêne', '0_question_answer': 'oui', 'exercice_nb_questions_log': 1}\n"
        "print(post((logs,), None))\n"
        "print(post((logs,), 'a@b.example:pw-secret'))\n"
        "print(post(({'exercice_nb_questions_log': 'deux'},), 'a@b.example:pw-secret'))\n"
        "print(post(('texte',), 'a@b.example:pw-secret'))\n"
        "try: urllib.request.urlopen(urllib.request.Request(sys.argv[1] + 'index.php', data=b'x'))\n"
        "except urllib.error.HTTPError as e: print(e.code)\n"),
        { platform.baseUrl() });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // The two faults come from a question count given as the text 'deux' and from a parameter that
    // is a string where a struct is expected. The final 404 is for a post to index.php at the
    // root, outside produits.
    QCOMPARE(QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList { "401", "1 log line(s) filed for a@b.example", "fault -32602", "fault -32602", "404" }));

    const QList<QJsonObject> pushes = platform.requests(QStringLiteral("/produits/index.php"));
    // Five posts were made, but the last went to another path. The 4 left are, in order, the
    // refused push, the filed one and the two faults.
    QCOMPARE(pushes.size(), 4);
    const QJsonObject filed = pushes.at(1);
    QCOMPARE(filed.value(QStringLiteral("rpc")).toString(), QStringLiteral("virelo.logs.push"));
    QCOMPARE(filed.value(QStringLiteral("user")).toString(), QStringLiteral("a@b.example"));
    QVERIFY(filed.value(QStringLiteral("authorized")).toBool());
    const QJsonObject pushed = filed.value(QStringLiteral("params")).toArray().at(0).toObject();
    QCOMPARE(pushed.value(QStringLiteral("module_name")).toString(), QStringLiteral("Le chêne"));
    QCOMPARE(pushed.value(QStringLiteral("exercice_nb_questions_log")).toInt(), 1);
    // A push without credentials leaves a log entry too, told apart by authorized being false.
    QVERIFY(!pushes.at(0).value(QStringLiteral("authorized")).toBool());
    for (const QJsonObject &request : pushes)
        QVERIFY(!QJsonDocument(request).toJson().contains("pw-secret"));
}

// Two accounts are registered so that a search has someone to leave out: finding 1 person shows
// that the text filters the list.
void TestLocalPlatform::contributorSearch()
{
    TestSupport::LocalPlatform platform;
    QVERIFY(platform.start(QJsonArray {
        TestSupport::LocalPlatform::user(QStringLiteral("a@b.example"), QStringLiteral("pw"),
                                         QJsonObject { { "prenom", QString::fromUtf8("Zoé") }, { "nom", QString::fromUtf8("Lefèvre") } }),
        TestSupport::LocalPlatform::user(QStringLiteral("c@b.example"), QStringLiteral("pw2"),
                                         QJsonObject { { "prenom", "Paul" }, { "nom", "Martin" } }) }));
    // The capitals of 'LEFÈ' must match the name in small letters, the accented È included, so the
    // comparison has to fold case beyond ASCII.
    const TestSupport::Run run = TestSupport::python(QStringLiteral(
        "import sys, base64, urllib.request, urllib.error, xmlrpc.client\n"
        "base = sys.argv[1]\n"
        "def post(auth, text):\n"
        "    r = urllib.request.Request(base + 'login.php', data=xmlrpc.client.dumps((text,), 'virelo.sso.getVcards').encode())\n"
        "    if auth: r.add_header('Authorization', 'Basic ' + base64.b64encode(auth.encode()).decode())\n"
        "    try:\n"
        "        with urllib.request.urlopen(r) as f: return xmlrpc.client.loads(f.read())[0][0]\n"
        "    except urllib.error.HTTPError as e: return e.code\n"
        "print(post(None, 'lef'))\n"
        "found = post('a@b.example:pw', 'LEFÈ')\n"
        "print(len(found), ascii([l for l in found['0']['vcard'].splitlines() if l.startswith('FN')]))\n"
        "print(len(post('a@b.example:pw', 'personne')))\n"),
        { platform.baseUrl() });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // The answer holds only numbered entries and no status, so its length is the number of people
    // found. A search that finds no one gives an empty struct, length 0, and not an error.
    QCOMPARE(QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList { "401", "1 ['FN:Zo\\xe9 Lef\\xe8vre']", "0" }));
}

// Covers the reading side: search, download, description, duplicate check, a user's own documents,
// previews and thesaurus. The test puts no document in place, so the titles, counts and
// identifiers expected below come from the server's own sample data and change with it.
void TestLocalPlatform::documentServices()
{
    TestSupport::LocalPlatform platform;
    // The account name contains an @, which the script writes as %40 when it puts the credentials
    // in the URL; ServerProxy decodes it and sends basic authentication. That call names another
    // address in its struct and still expects two entries.
    QVERIFY(platform.start(QJsonArray { TestSupport::LocalPlatform::user(QStringLiteral("zoe.lefevre@ecole.example"),
                                                                         QStringLiteral("pw")) }));
    // Checked with Python's own XML-RPC client, zipfile and the thesaurus answer's XML.
    const TestSupport::Run run = TestSupport::python(QStringLiteral(
        "import sys, base64, io, hashlib, zipfile, urllib.request, urllib.error, xmlrpc.client\n"
        "import xml.etree.ElementTree as ET\n"
        "base = sys.argv[1]\n"
        "lib = xmlrpc.client.ServerProxy(base + 'mediatheque/Xserver2.php')\n"
        "found = lib.vro.getSearchList({'recherche': 'foret;conte', 'boolcond': 'AND', 'document_mime': ''})\n"
        "print(found['status'], ascii(found['0']['docTitle']), len([k for k in found if k.isdigit()]))\n"
        "print(lib.vro.getSearchList({'recherche': 'licorne'})['status'])\n"
        "got = lib.vro.getFile(found['0']['docId'])\n"
        "data = base64.b64decode(got['content'])\n"
        "z = zipfile.ZipFile(io.BytesIO(data))\n"
        "print(got['name'], hashlib.md5(data).hexdigest() == found['0']['docMD5'], z.testzip(), 'lom.xml' in z.namelist())\n"
        "lom = ET.fromstring(base64.b64decode(lib.vro.getLOM(found['0']['docId'])['docLOM']))\n"
        "print(len(list(lom)))\n"
        "print(lib.vro.checkDoublon('introuvable')['docId'], lib.vro.checkDoublon(found['0']['docTitle'])['docId'])\n"
        "try: lib.vro.getMyRessourcesToModifyList({'email': 'zoe.lefevre@ecole.example'})\n"
        "except xmlrpc.client.ProtocolError as e: print(e.errcode)\n"
        "mine = xmlrpc.client.ServerProxy(base.replace('http://', 'http://zoe.lefevre%40ecole.example:pw@') + 'mediatheque/Xserver2.php')\n"
        "print(len([k for k in mine.vro.getMyRessourcesToModifyList({'email': 'autre@ecole.example'}) if k.isdigit()]))\n"
        "data_service = xmlrpc.client.ServerProxy(base + 'data/Xserver2.php')\n"
        "print(data_service.vro.sendAlertNoRessource({'mot': 'licorne', 'commentaires': '', 'email': ''})['status'])\n"
        "with urllib.request.urlopen(base + 'apercus/512/ecureuil-roux.jpg') as f: print(f.read()[:4] == b'\\x89PNG')\n"
        "for name in ('..%2F..%2Fusers.json', 'absente.jpg'):\n"
        "    try: urllib.request.urlopen(base + 'apercus/512/' + name)\n"
        "    except urllib.error.HTTPError as e: print(e.code)\n"
        "with urllib.request.urlopen(base + 'thesaurus/vocabRameau/vocab/services.php?task=search&arg=ch%C3%A2teau') as f:\n"
        "    print(ascii([(t.findtext('term_id'), t.findtext('string')) for t in ET.fromstring(f.read()).iter('term')]))\n"),
        { platform.baseUrl() });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // 'foret' without its accent must find 'La forêt enchantée'. Search answers mix status with
    // numbered keys, hence the count by isdigit(). testzip() gives None when every member of the
    // archive passes its checksum. checkDoublon() gives -1 for an unknown title and the
    // identifier, 1001, for a known one. The preview asked for as .jpg is served as PNG, and the
    // name with encoded ../ gives 404 just like an absent one.
    QCOMPARE(QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList { "200 'La for\\xeat enchant\\xe9e' 1", "404", "foret-enchantee.vro True None True", "6",
                            "-1 1001", "401", "2", "200", "True", "404", "404", "[('12|34', 'Ch\\xe2teau fort')]" }));
}

// The file service of the boxes: a user lists his own box and the shared boxes of his groups,
// gets files by name only, and an upload is kept only when its MD5 matches and it fits.
void TestLocalPlatform::fileServiceKeepsBoxes()
{
    TestSupport::LocalPlatform platform;
    const QString app = QStringLiteral("dunmarsh-marbelune");
    // The test writes straight into the server's folders, personal by user and shared by group,
    // each with one subfolder per application. A change to that layout in the server has to be
    // followed here.
    const QString own = platform.dataPath() + QStringLiteral("/files/personal/a@b.example/") + app;
    const QString shared = platform.dataPath() + QStringLiteral("/files/shared/CM1/") + app;
    // QFile::copy() creates no folders, so both boxes must exist before the sample is copied into
    // them.
    QVERIFY(QDir().mkpath(own) && QDir().mkpath(shared));
    QVERIFY(QFile::copy(TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")), own + QString::fromUtf8("/Le château.vro")));
    QVERIFY(QFile::copy(TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")), shared + QString::fromUtf8("/leçon.vro")));
    QJsonObject user = TestSupport::LocalPlatform::user(QStringLiteral("a@b.example"), QStringLiteral("pw-secret"),
                                                        QJsonObject { { "groupes", QJsonArray { "CM1", "Classe B" } } });
    // The quota must hold the sample and the 3 bytes of note.vro, but not 100000 bytes more. An
    // upload of 100000 would fit an empty box of 300000, so the 507 expected below depends on the
    // size of le-petit-chat.vro.
    user.insert(QStringLiteral("boxQuotaBytes"), 300000);
    QVERIFY(platform.start(QJsonArray { user }));
    // call() returns the answer's struct, an HTTP code or a fault text, which is why some lines
    // read ['status'] and others print the result whole. up() sends the right MD5 unless it is
    // given one.
    const TestSupport::Run run = TestSupport::python(QStringLiteral(
        "import sys, base64, hashlib, urllib.request, urllib.error, xmlrpc.client\n"
        "url = sys.argv[1] + 'webadmin-files/index.php'\n"
        "def call(method, struct, auth='a@b.example:pw-secret'):\n"
        "    r = urllib.request.Request(url, data=xmlrpc.client.dumps((struct,), method).encode())\n"
        "    if auth: r.add_header('Authorization', 'Basic ' + base64.b64encode(auth.encode()).decode())\n"
        "    try:\n"
        "        with urllib.request.urlopen(r) as f: return xmlrpc.client.loads(f.read())[0][0]\n"
        "    except urllib.error.HTTPError as e: return e.code\n"
        "    except xmlrpc.client.Fault as fault: return 'fault %d' % fault.faultCode\n"
        "app = {'appname': 'dunmarsh-marbelune'}\n"
        "print(call('virelo.files.getList', app, None))\n"
        "print(call('virelo.files.getList', app)['Listing'].split(';')[3])\n"
        "print(call('virelo.files.getSharedList', app)['Listing'].replace(chr(10), '|').split('|')[0])\n"
        "t = call('virelo.files.getThumbnails', dict(app, filelist='Le château.vro', fileGrouplist='leçon.vro:CM1'))\n"
        "print(t['status'], sorted(x['name'] for x in t['tabThumb']))\n"
        "f = call('virelo.files.getFile', dict(app, filename='Le château.vro', groupe=''))\n"
        "print(f['status'], hashlib.md5(base64.b64decode(f['fichier_content'])).hexdigest() == hashlib.md5(open(sys.argv[2], 'rb').read()).hexdigest())\n"
        "print(call('virelo.files.getFile', dict(app, filename='../../users.json', groupe=''))['status'])\n"
        "print(call('virelo.files.getFile', dict(app, filename='x.vro', groupe='../..')))\n"
        "def up(name, data, md5=None, group=''):\n"
        "    return call('virelo.files.setFile', dict(app, fichier_nom=name, groupe_nom=group, fichier_md5=md5 or hashlib.md5(data).hexdigest(), fichier_content=base64.b64encode(data).decode()))['status']\n"
        "print(up('note.vro', b'abc', md5='0' * 32), up('../note.vro', b'abc'), up('note.vro', b'abc'), up('gros.vro', b'x' * 100000), up('partage.vro', b'x' * 100000, group='CM1'))\n"),
        { platform.baseUrl(), TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")) });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // Shared files come back with their group in front, as in 'CM1-leçon.vro'. A file name with
    // ../ gives status 404, a group with .. gives a fault. The five uploads give 400 for the wrong
    // MD5, 400 for the name with ../, 200, then 507 for the user's own full box, and 200 for the
    // same 100000 bytes in the group's box, which that quota does not limit.
    QCOMPARE(QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList { "401", QString::fromUtf8("Le château.vro"), "g;;;;CM1", QString::fromUtf8("200 ['CM1-leçon.vro', 'Le château.vro']"),
                            "200 True", "404", "fault -32602", "400 400 200 507 200" }));
    QFile stored(own + QStringLiteral("/note.vro"));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), QByteArray("abc"));
    // The upload named ../note.vro would have landed here, one folder above the application's box.
    QVERIFY(!QFileInfo::exists(platform.dataPath() + QStringLiteral("/files/personal/a@b.example/note.vro")));
    QVERIFY(QFileInfo::exists(shared + QStringLiteral("/partage.vro")));
    for (const QJsonObject &request : platform.requests(QStringLiteral("/webadmin-files/index.php")))
        QVERIFY(!QJsonDocument(request).toJson().contains("pw-secret"));
}

// Publishing takes two calls in order: getNewURI() hands out an identifier, then setFile() sends
// the package with that identifier in its file name.
void TestLocalPlatform::documentServicesKeepPublishedPackages()
{
    TestSupport::LocalPlatform platform;
    QVERIFY(platform.start(QJsonArray { TestSupport::LocalPlatform::user(QStringLiteral("a@b.example"),
                                                                         QStringLiteral("pw-secret")) }));
    // The %s in the file name is filled in only once the identifier is known. The two refused
    // uploads are copies of the good fields with one value changed, so each 400 has a single
    // cause: the MD5, then the path in the name.
    const TestSupport::Run run = TestSupport::python(QStringLiteral(
        "import sys, io, base64, hashlib, zipfile, urllib.request, urllib.error, xmlrpc.client\n"
        "def call(service, method, params, auth='a@b.example:pw-secret'):\n"
        "    r = urllib.request.Request(sys.argv[1] + service + '/Xupload.php',\n"
        "                               data=xmlrpc.client.dumps(params, method).encode())\n"
        "    if auth: r.add_header('Authorization', 'Basic ' + base64.b64encode(auth.encode()).decode())\n"
        "    try:\n"
        "        with urllib.request.urlopen(r) as f: return xmlrpc.client.loads(f.read())[0][0]\n"
        "    except urllib.error.HTTPError as e: return e.code\n"
        "buffer = io.BytesIO()\n"
        "with zipfile.ZipFile(buffer, 'w') as z: z.writestr('lom.xml', '<lom:lom/>')\n"
        "package = buffer.getvalue()\n"
        "fields = {'DOCUMENT_TITRE': 'Le chêne', 'DOCUMENT_MD5': hashlib.md5(package).hexdigest(),\n"
        "          'DOCUMENT_FICHIER_NOM': 'le-chene-%s.vro', 'DOCUMENT_FICHIER_CONTENT': base64.b64encode(package).decode()}\n"
        "print(call('mediatheque', 'vro.getNewURI', ('',), None))\n"
        "uri = call('mediatheque', 'vro.getNewURI', ('',))['URI']\n"
        "print(uri, call('data', 'vro.getNewURI', ('',))['URI'])\n"
        "fields['DOCUMENT_FICHIER_NOM'] %= uri\n"
        "print(call('mediatheque', 'vro.setFile', (fields,))['status'])\n"
        "print(call('mediatheque', 'vro.setFile', (dict(fields, DOCUMENT_MD5='0' * 32),))['status'])\n"
        "print(call('mediatheque', 'vro.setFile', (dict(fields, DOCUMENT_FICHIER_NOM='../../x.vro'),))['status'])\n"
        "print(call('mediatheque', 'vro.updateFileLOM', ({'DOCUMENT_URI': '9999', 'LOM_FICHIER_CONTENT': ''},))['status'])\n"),
        { platform.baseUrl() });
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // Both services give 1001, so each counts its identifiers separately, and the refused first
    // call used none up. The last 404 is for new metadata sent to an identifier that was never
    // given out.
    QCOMPARE(QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList { "401", "1001 1001", "200", "400", "400", "404" }));

    // The package and its metadata are kept under the identifier; the content is not logged.
    QFile kept(platform.dataPath() + QStringLiteral("/mediatheque/1001/package"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QFile lom(platform.dataPath() + QStringLiteral("/mediatheque/1001/lom.xml"));
    QVERIFY(lom.open(QIODevice::ReadOnly));
    // The script sends lom.xml only inside the zip, so the server has to extract it when it keeps
    // the package. The refused uploads that follow must leave it as it was.
    QCOMPARE(lom.readAll(), QByteArray("<lom:lom/>"));
    QFile fields(platform.dataPath() + QStringLiteral("/mediatheque/1001/fields.json"));
    QVERIFY(fields.open(QIODevice::ReadOnly));
    const QJsonObject meta = QJsonDocument::fromJson(fields.readAll()).object();
    QCOMPARE(meta.value(QStringLiteral("DOCUMENT_TITRE")).toString(), QStringLiteral("Le chêne"));
    // The script sends no login field; the server adds it from the credentials of the request.
    QCOMPARE(meta.value(QStringLiteral("login")).toString(), QStringLiteral("a@b.example"));
    // Index 2 is the accepted setFile(): the refused getNewURI() and the good one come before it,
    // and the call to the data service is logged under its own path.
    const QJsonObject upload = platform.requests(QStringLiteral("/mediatheque/Xupload.php")).at(2);
    QCOMPARE(upload.value(QStringLiteral("params")).toArray().at(0).toObject().value(
                 QStringLiteral("DOCUMENT_FICHIER_CONTENT")).toString(), QStringLiteral("***"));
}

// No main() is written here, so this macro has to supply it. The .moc file is included after it
// because a Q_OBJECT class defined in a .cpp needs its generated code compiled where the class is
// visible.
VIRELO_TEST_MAIN(TestLocalPlatform)

#include "tst_localplatform.moc"
