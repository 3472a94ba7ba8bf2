#include <QtTest>

#include "localplatform.h"
#include "testsupport.h"

#include <QFile>
#include <QJsonDocument>

// The local platform server itself: loopback only, bounded life, the sign-on answers the
// program relies on, and a request log without passwords.
class TestLocalPlatform : public QObject
{
    Q_OBJECT
private slots:
    void refusesOtherAddresses();
    void stopsByItself();
    void signOnAnswers();
    void productServerFilesLogPushes();
};

void TestLocalPlatform::refusesOtherAddresses()
{
    QTemporaryDir data;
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

void TestLocalPlatform::stopsByItself()
{
    QTemporaryDir data;
    TestSupport::LocalServerProcess server;
    QVERIFY(server.start(TestSupport::sourcePath(QStringLiteral("tools/localplatform/localplatform.py")),
                         { QStringLiteral("--data"), data.path(), QStringLiteral("--lifetime"), QStringLiteral("1") }));
    QVERIFY(server.port() != 0);
    QTRY_VERIFY_WITH_TIMEOUT(!server.isRunning(), 8000);
}

void TestLocalPlatform::signOnAnswers()
{
    TestSupport::LocalPlatform platform;
    QVERIFY(platform.start(QJsonArray { TestSupport::LocalPlatform::user(
        QStringLiteral("a@b.example"), QStringLiteral("pw-secret"), QJsonObject { { "prenom", "Zoé" } }) }));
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
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList { "401 401", "200 'Zo\\xe9'", "200 OK", "404" }));

    QFile log(platform.dataPath() + QStringLiteral("/requests.jsonl"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    QCOMPARE(logged.count('\n'), 5);
    QVERIFY(!logged.contains("pw-secret"));
    QVERIFY(!logged.contains("wrong"));
    QVERIFY(!logged.contains("Authorization"));
}

void TestLocalPlatform::productServerFilesLogPushes()
{
    TestSupport::LocalPlatform platform;
    QVERIFY(platform.start(QJsonArray { TestSupport::LocalPlatform::user(QStringLiteral("a@b.example"),
                                                                         QStringLiteral("pw-secret")) }));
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
    QCOMPARE(QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList { "401", "1 log line(s) filed for a@b.example", "fault -32602", "fault -32602", "404" }));

    const QList<QJsonObject> pushes = platform.requests(QStringLiteral("/produits/index.php"));
    QCOMPARE(pushes.size(), 4);
    const QJsonObject filed = pushes.at(1);
    QCOMPARE(filed.value(QStringLiteral("rpc")).toString(), QStringLiteral("virelo.logs.push"));
    QCOMPARE(filed.value(QStringLiteral("user")).toString(), QStringLiteral("a@b.example"));
    QVERIFY(filed.value(QStringLiteral("authorized")).toBool());
    const QJsonObject pushed = filed.value(QStringLiteral("params")).toArray().at(0).toObject();
    QCOMPARE(pushed.value(QStringLiteral("module_name")).toString(), QStringLiteral("Le chêne"));
    QCOMPARE(pushed.value(QStringLiteral("exercice_nb_questions_log")).toInt(), 1);
    QVERIFY(!pushes.at(0).value(QStringLiteral("authorized")).toBool());
    for (const QJsonObject &request : pushes)
        QVERIFY(!QJsonDocument(request).toJson().contains("pw-secret"));
}

VIRELO_TEST_MAIN(TestLocalPlatform)

#include "tst_localplatform.moc"
