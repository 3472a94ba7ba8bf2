/*
 * Runs the XML-RPC server against Python child processes and checks what comes back on the wire,
 * whether a slot ran and whether connections are released. The data functions pair a Python
 * expression or a raw request with its expected outcome; the matching test hands it to
 * runPython(), and the server answers from this process's own event loop while the child runs. The
 * server built in initTestCase() and the one Receiver are shared from test to test, so call counts
 * are compared with an earlier reading and changed environment settings are put back before a
 * check can leave the function. The last two tests build servers of their own to check address
 * rules.
 */
#include <QtTest>

#include "testsupport.h"
#include "xmlrpcv1/xmlrpcfault.h"
#include "xmlrpcserver/xmlrpcserver.h"

// Methods registered on the server under test.
class Receiver : public QObject
{
    Q_OBJECT
public:
    // Grows over the whole run and is not reset, so hostileRequests() reads it before a request
    // and compares the difference. A new slot has to count itself too, or a call that reached it
    // would go unnoticed there.
    int calls = 0;
public slots:
    int add(int a, int b) { ++calls; return a + b; }
    // The parameters are byte arrays because a "string" element arrives as bytes. Each byte
    // becomes one character: 'ab' and 'c\xe9' join to the bytes 61 62 63 e9 and return as "abcé".
    QString concat(QByteArray a, QByteArray b) { ++calls; return QString::fromLatin1(a + b); }
    // A QString parameter accepts a value without a type element but not a "string" element, which
    // arrives as bytes. The prefix in the result proves that this slot ran with a QString.
    QString typedText(QString text) { ++calls; return QStringLiteral("QString:") + text; }
    QVariantMap describe(QVariantMap map)
    {
        ++calls;
        // The size is taken before the insertion, so a map of two members gets a count of 2, not
        // 3.
        map.insert(QStringLiteral("count"), map.size());
        return map;
    }
    QVariantList reverse(QVariantList list)
    {
        ++calls;
        std::reverse(list.begin(), list.end());
        return list;
    }
    QVariant half(double value) { ++calls; return value / 2; }
    bool negate(bool value) { ++calls; return !value; }
    QDateTime nextDay(QDateTime when) { ++calls; return when.addDays(1); }
    // Returning a fault object makes the answer a fault: failing(4) reaches the client as code 4
    // with the text "abc".
    XmlRpcFault failing(int code) { ++calls; return XmlRpcFault(code, QStringLiteral("abc")); }
    void nothing() { ++calls; }
    // Takes ten parameters, so that a call with eleven arguments is one too many.
    int many(int, int, int, int, int, int, int, int, int, int) { ++calls; return 10; }
};

// Counts, and keeps out of the test log, the warnings matching a pattern while it lives;
// others pass through.
class WarningCounter
{
public:
    // Qt's message handler is a plain function without a context pointer, so the pattern, count
    // and previous handler are static. Only one counter may live at a time: a second would save
    // handle() as its own previous handler, and a message passed on would then call itself without
    // end.
    explicit WarningCounter(const QString &pattern)
    {
        s_pattern = QRegularExpression(pattern);
        s_count = 0;
        // Installed last, because handle() may run from here on and reads the pattern and the
        // count. The handler that was active is kept for passing messages on and for the
        // destructor to restore.
        s_previous = qInstallMessageHandler(&WarningCounter::handle);
    }
    ~WarningCounter() { qInstallMessageHandler(s_previous); }
    int count() const { return s_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // The pattern may match anywhere in the text. A message of another type is passed on even
        // if its text matches, so a critical message still reaches the log.
        if (type == QtWarningMsg && s_pattern.match(message).hasMatch()) {
            ++s_count;
            return;
        }
        s_previous(type, context, message);
    }
    static inline QRegularExpression s_pattern;
    static inline int s_count = 0;
    static inline QtMessageHandler s_previous = nullptr;
};

// The XML-RPC server against Python's xmlrpc.client and raw HTTP peers on 127.0.0.1.
class TestXmlRpcServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pythonCalls_data();
    void pythonCalls();
    void faults_data();
    void faults();
    void hostileRequests_data();
    void hostileRequests();
    void oneCallPerConnection();
    void silentConnectionsDoNotShutOthersOut();
    void slowRequestsDoNotHoldEverySlot();
    void allowedAddresses();
    void loopbackByDefault();

private:
    // Runs Python while the event loop turns (the server answers from it).
    QByteArray runPython(const QString &code, const QStringList &arguments = QStringList())
    {
        QProcess process;
        process.start(QStringLiteral("python3"), QStringList { QStringLiteral("-c"), code } + arguments);
        if (!process.waitForStarted(5000))
            return QByteArray("not started");
        // The server answers in this process: its event loop runs while the client works.
        (void)QTest::qWaitFor([&process]() { return process.state() == QProcess::NotRunning; }, 20000);
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
        // Standard error is appended so that a Python traceback ends up in the compared text: it
        // fails the test and shows its cause. Trimming takes off the line end that print() adds.
        return process.readAllStandardOutput().trimmed() + process.readAllStandardError().trimmed();
    }
    // The port is asked for on each use, since the server is started on port 0 and the system
    // picks the number.
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/RPC2").arg(m_server->serverPort()); }

    // Lives as long as the test object, hence longer than m_server, which cleanupTestCase()
    // deletes and which calls into it.
    Receiver m_receiver;
    XmlRpcServer *m_server = nullptr;
};

void TestXmlRpcServer::initTestCase()
{
    // A request must arrive whole within a second here (30 s by default).
    qputenv("VIRELO_XMLRPC_REQUESTTIMEOUT", "1000");
    // The loopback address keeps the server off the network, and port 0 lets parallel runs coexist
    // without agreeing on a number.
    m_server = new XmlRpcServer(QHostAddress::LocalHost, 0, this);
    QVERIFY(m_server->isListening());
    for (const char *name : { "add", "concat", "typedText", "describe", "reverse", "half", "negate", "nextDay",
                              "failing", "nothing", "many" })
        m_server->registerMethod(QString::fromLatin1(name), &m_receiver, name);
    // "gone" leads to a slot that works, so if unregistering had no effect, s.gone(1, 2) would
    // return 3 instead of the "not found" fault.
    m_server->registerMethod(QStringLiteral("gone"), &m_receiver, "add");
    m_server->unregisterMethod(QStringLiteral("gone"));
}

void TestXmlRpcServer::cleanupTestCase()
{
    // The server also has this object as its parent; deleting it here first is fine, as a QObject
    // takes itself off its parent's list when destroyed.
    delete m_server;
}

void TestXmlRpcServer::pythonCalls_data()
{
    // The call is a Python expression on the proxy "s", and the expected text is the repr() of its
    // value, so the Python type is checked along with the content: '42' in quotes would not pass
    // for 42.
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("expected");
    QTest::newRow("int") << "s.add(2, 40)" << "42";
    QTest::newRow("strings arrive as bytes") << "s.concat('ab', 'c\\xe9')" << "'abcé'";
    // The condition is constantly False, so only the RawUntyped half runs. That class is written
    // as a bare value without a type element, the form that reaches a slot as a QString.
    QTest::newRow("untyped value is a QString") << "s.typedText(xmlrpc.client.Binary(b'x')) if False else s.typedText(RawUntyped('abc'))" << "'QString:abc'";
    // The items are sorted because the test is about content, not member order. True stays a
    // boolean and 1 an integer through both conversions.
    QTest::newRow("struct") << "sorted(s.describe({'b': 1, 'a': True}).items())" << "[('a', True), ('b', 1), ('count', 2)]";
    // A "string" arrives as bytes, so it comes back as "base64".
    QTest::newRow("array") << "[v.data if isinstance(v, xmlrpc.client.Binary) else v for v in s.reverse([1, 'x', [2.5]])]"
                           << "[[2.5], b'x', 1]";
    QTest::newRow("double") << "s.half(3.0)" << "1.5";
    QTest::newRow("boolean") << "s.negate(False)" << "True";
    QTest::newRow("date-time") << "str(s.nextDay(xmlrpc.client.DateTime('20140305T08:09:10')))" << "'20140306T08:09:10'";
    // The answer carries no parameter at all. ServerProxy unpacks a response only when it holds
    // exactly one value, so an empty one shows as the empty tuple.
    QTest::newRow("void slot: no value") << "s.nothing()" << "()";
}

void TestXmlRpcServer::pythonCalls()
{
    QFETCH(QString, call);
    QFETCH(QString, expected);
    // The marshaller looks up the exact type of a value, so the entry for RawUntyped leaves
    // ordinary str values going out as "string". allow_none lets None be sent as nil. The %1 is
    // filled with the row's expression before Python sees the script.
    const QByteArray out = runPython(QStringLiteral(
        "import sys, xmlrpc.client\n"
        "class RawUntyped(str): pass\n"
        "def dump_untyped(self, value, write): write('<value>' + xmlrpc.client.escape(value) + '</value>\\n')\n"
        "xmlrpc.client.Marshaller.dispatch[RawUntyped] = dump_untyped\n"
        "s = xmlrpc.client.ServerProxy(sys.argv[1], allow_none=True)\n"
        "print(repr(%1))\n").arg(call), { url() });
    QCOMPARE(QString::fromUtf8(out), expected);
}

void TestXmlRpcServer::faults_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("slot's own fault") << "s.failing(4)" << 4 << "abc";
    QTest::newRow("unknown method") << "s.missing(1)" << -32601 << "server error: requested method not found";
    QTest::newRow("unregistered method") << "s.gone(1, 2)" << -32601 << "server error: requested method not found";
    // Both arguments arrive as byte arrays, which are not turned into the int parameters: the call
    // is refused instead of run with zeros.
    QTest::newRow("wrong types") << "s.add('a', 'b')" << -32602 << "server error: invalid method parameters";
    QTest::newRow("QString parameter, string value") << "s.typedText('abc')" << -32602 << "server error: invalid method parameters";
    QTest::newRow("eleven arguments") << "s.many(*range(11))" << -32602 << "server error: invalid method parameters";
    // A nil has no value to give to the bool parameter, so it is refused rather than read as
    // false.
    QTest::newRow("nil argument") << "s.negate(None)" << -32602 << "server error: invalid method parameters";
}

void TestXmlRpcServer::faults()
{
    QFETCH(QString, call);
    QFETCH(int, code);
    QFETCH(QString, text);
    // The "no fault" branch prints one line and the fault branch two, so the line count alone
    // tells them apart.
    const QByteArray out = runPython(QStringLiteral(
        "import sys, xmlrpc.client\n"
        "s = xmlrpc.client.ServerProxy(sys.argv[1], allow_none=True)\n"
        "try:\n"
        "    print('no fault', repr(%1))\n"
        "except xmlrpc.client.Fault as f:\n"
        "    print(f.faultCode); print(f.faultString)\n").arg(call), { url() });
    const QList<QByteArray> lines = out.split('\n');
    // Checked before the lines are indexed, since at() on a missing entry would abort the program
    // instead of failing the row.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).toInt(), code);
    QCOMPARE(QString::fromUtf8(lines.at(1)), text);
}

void TestXmlRpcServer::hostileRequests_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("expected");
    const QString call = QStringLiteral("<?xml version='1.0'?><methodCall><methodName>add</methodName><params>"
                                        "<param><value><int>1</int></value></param><param><value><int>2</int></value></param>"
                                        "</params></methodCall>");
    // "fault:N" a fault answer of that code (and the reason a refusal gives, if any), "closed"
    // no answer and a closed connection.
    QTest::newRow("well-formed call") << call << "result";
    QTest::newRow("not well-formed") << "<methodCall><methodName>add</methodName><params>"
                                     << "fault:-32700 Premature end of document.";
    // Well-formed XML that is no valid call gets -32600, where broken XML gets -32700. The reason
    // is left out of the expected text because the peer prints one only for fault strings ending
    // in a bracket.
    QTest::newRow("no methodName") << "<methodCall><params/></methodCall>" << "fault:-32600";
    QTest::newRow("entity expansion")
        << QString::fromUtf8(TestSupport::run(QStringLiteral("cat"), { TestSupport::sourcePath(QStringLiteral("tests/data/xmlrpc-billion-laughs.xml")) }).out)
        << "fault:-32700 document type declarations are not accepted";
    // Three elements stay open before the repetition and each round opens three more, so the text
    // goes 6003 levels deep. The depth limit has to stop it before the mismatched end tags are
    // reached, or the reason would be a different one.
    QTest::newRow("deep nesting") << QStringLiteral("<methodCall><methodName>add</methodName><params><param>")
                                         + QStringLiteral("<value><array><data>").repeated(2000) + QStringLiteral("</param></params></methodCall>")
                                  << "fault:-32700 elements nested deeper than 256";
    // The announced length does not fit a signed 32-bit integer. The peer gets no answer although
    // a few body bytes did arrive.
    QTest::newRow("huge announced body") << "HEADER:POST /RPC2 HTTP/1.1\r\nHost: x\r\nContent-Length: 4000000000\r\n\r\n<a/>" << "closed";
    QTest::newRow("huge header") << QStringLiteral("HEADER:POST /RPC2 HTTP/1.1\r\nHost: x\r\nX-Pad: ") + QStringLiteral("a").repeated(40000) << "closed";
    QTest::newRow("get") << "HEADER:GET /RPC2 HTTP/1.1\r\nHost: x\r\nAccept: */*\r\n\r\n" << "closed";
    QTest::newRow("no length") << "HEADER:POST /RPC2 HTTP/1.1\r\nHost: x\r\nAccept: */*\r\n\r\n" << "closed";
    // Ten digits are no call document, so a server that took this length would answer with a parse
    // fault. Expecting "closed" pins that the request is handled like one without a length.
    QTest::newRow("lower-case length") << "HEADER:POST /RPC2 HTTP/1.1\r\nHost: x\r\ncontent-length: 10\r\n\r\n0123456789" << "closed";
    QTest::newRow("bare line feeds never complete") << "HEADER:POST /RPC2 HTTP/1.1\nHost: x\nContent-Length: 4\n\n<a/>" << "closed";
    // Only 12 of the 400 announced bytes come, so the request cannot complete and ends with the
    // one-second request time set in initTestCase().
    QTest::newRow("body never complete") << "HEADER:POST /RPC2 HTTP/1.1\r\nHost: x\r\nContent-Length: 400\r\n\r\n<methodCall>" << "closed";
    // A command-line argument cannot hold a NUL, so the row carries a backslash and a zero, which
    // the peer swaps for the real byte before it measures the body. What follows the NUL does not
    // spoil the call.
    QTest::newRow("nul inside body") << call + QStringLiteral("\\0trailing") << "result";
    // Generated by the peer (too long for a command line): "ATTRIBUTES:n" a call whose root
    // element carries n attributes, "PARAMS:n" a call of n parameters.
    QTest::newRow("element with 100000 attributes") << "ATTRIBUTES:100000"
                                                    << "fault:-32700 element with more than 64 attributes";
    // Sixty-four attributes are still within the bound. The document is read and the call fails
    // one step later, because add() gets no parameters.
    QTest::newRow("element with 64 attributes") << "ATTRIBUTES:64" << "fault:-32602";
    // Each parameter is three elements, so 150000 of them make over 450000, well past the bound.
    QTest::newRow("more elements than the tree may hold") << "PARAMS:150000"
                                                          << "fault:-32700 more than 100000 elements";
}

void TestXmlRpcServer::hostileRequests()
{
    QFETCH(QString, request);
    QFETCH(QString, expected);
    // Calls made by earlier rows and tests are in the counter already, hence the difference.
    const int before = m_receiver.calls;
    // Errors while sending are ignored because the server may refuse and close while a large body
    // is still on its way; what counts is what can be read afterwards. Reading goes on to the end
    // of the stream. Faults also come with status 200, so the body decides between result and
    // fault. From a fault string ending in ")", the reason is the part after the last ": " without
    // the bracket.
    const QByteArray out = runPython(QStringLiteral(
        "import socket, sys, xmlrpc.client\n"
        "port, request = int(sys.argv[1]), sys.argv[2]\n"
        "if request.startswith('HEADER:'):\n"
        "    data = request[7:].encode()\n"
        "else:\n"
        "    if request.startswith('ATTRIBUTES:'):\n"
        "        attributes = ''.join(' a%d=\"\"' % i for i in range(int(request[11:])))\n"
        "        request = '<methodCall%s><methodName>add</methodName><params/></methodCall>' % attributes\n"
        "    elif request.startswith('PARAMS:'):\n"
        "        params = '<param><value><int>1</int></value></param>' * int(request[7:])\n"
        "        request = '<methodCall><methodName>add</methodName><params>%s</params></methodCall>' % params\n"
        "    body = request.replace('\\\\0', '\\0').encode()\n"
        "    data = b'POST /RPC2 HTTP/1.1\\r\\nHost: 127.0.0.1\\r\\nContent-Type: text/xml\\r\\nContent-Length: %d\\r\\n\\r\\n' % len(body) + body\n"
        "s = socket.create_connection(('127.0.0.1', port)); s.settimeout(10)\n"
        "try:\n"
        "    s.sendall(data)\n"
        "except OSError:\n"
        "    pass\n"
        "answer = b''\n"
        "try:\n"
        "    while True:\n"
        "        chunk = s.recv(65536)\n"
        "        if not chunk: break\n"
        "        answer += chunk\n"
        "except OSError:\n"
        "    pass\n"
        "if not answer:\n"
        "    print('closed')\n"
        "else:\n"
        "    head, _, doc = answer.partition(b'\\r\\n\\r\\n')\n"
        "    assert head.startswith(b'HTTP/1.1 200 Ok'), head\n"
        "    try:\n"
        "        xmlrpc.client.loads(doc); print('result')\n"
        "    except xmlrpc.client.Fault as f:\n"
        "        reason = f.faultString.rpartition(': ')[2] if f.faultString.endswith(')') else ''\n"
        "        print('fault:%d' % f.faultCode + (' ' + reason[:-1] if reason else ''))\n"),
        { QString::number(m_server->serverPort()), request });
    QCOMPARE(QString::fromUtf8(out), expected);
    // A refused request must not reach the slot, and an accepted one must reach it exactly once.
    QCOMPARE(m_receiver.calls, before + (expected == QLatin1String("result") ? 1 : 0));
    // Every connection is freed.
    QTRY_COMPARE(m_server->findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly).size(), 0);
}

void TestXmlRpcServer::oneCallPerConnection()
{
    // Two complete requests go out in a single send. The loop ends only when the server closes; if
    // it kept the connection open, recv() would time out and the traceback would take the place of
    // the count.
    const QByteArray out = runPython(QStringLiteral(
        "import socket, sys\n"
        "body = b\"<methodCall><methodName>add</methodName><params><param><value><int>1</int></value></param>"
        "<param><value><int>2</int></value></param></params></methodCall>\"\n"
        "req = b'POST /RPC2 HTTP/1.1\\r\\nHost: x\\r\\nContent-Length: %d\\r\\n\\r\\n' % len(body) + body\n"
        "s = socket.create_connection(('127.0.0.1', int(sys.argv[1]))); s.settimeout(10)\n"
        "s.sendall(req + req)\n"
        "answer = b''\n"
        "while True:\n"
        "    chunk = s.recv(65536)\n"
        "    if not chunk: break\n"
        "    answer += chunk\n"
        "print(answer.count(b'HTTP/1.1 200 Ok'))\n"), { QString::number(m_server->serverPort()) });
    QCOMPARE(out, QByteArray("1"));
    QTRY_COMPARE(m_server->findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly).size(), 0);
}

void TestXmlRpcServer::silentConnectionsDoNotShutOthersOut()
{
    // More silent connections than may wait for their header (twenty here) and than there
    // are slots: the oldest make room, none takes a slot, and a call made meanwhile is
    // answered at once. Every silent one is closed by the server, at the latest once its
    // header time is over (the request time, one second, here).
    qputenv("VIRELO_XMLRPC_MAXPENDINGCONNECTIONS", "20");
    // Must exist before the clients connect, as it sees only the warnings given during its
    // lifetime.
    const WarningCounter dropped(QStringLiteral("too many connections without a request"));
    // The proxy call is made while all 100 silent sockets are open. An orderly close gives b'',
    // which adds True as 1, and a reset raises OSError and adds 1 as well, so both ways of closing
    // count.
    const QByteArray out = runPython(QStringLiteral(
        "import socket, sys, xmlrpc.client\n"
        "port = int(sys.argv[1])\n"
        "silent = [socket.create_connection(('127.0.0.1', port)) for _ in range(100)]\n"
        "answer = xmlrpc.client.ServerProxy('http://127.0.0.1:%d/RPC2' % port).add(1, 2)\n"
        "closed = 0\n"
        "for s in silent:\n"
        "    s.settimeout(10)\n"
        "    try:\n"
        "        closed += s.recv(1) == b''\n"
        "    except OSError:\n"
        "        closed += 1\n"
        "print(answer, closed)\n"), { QString::number(m_server->serverPort()) });
    // Taken back before the checks, because a failing check returns from the function and would
    // leave the low limit to later tests.
    qunsetenv("VIRELO_XMLRPC_MAXPENDINGCONNECTIONS");
    QCOMPARE(out, QByteArray("3 100"));
    // Shows that connections were dropped to make room, which their time running out would not
    // prove.
    QVERIFY(dropped.count() > 0);
    QTRY_COMPARE(m_server->findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly).size(), 0);
}

void TestXmlRpcServer::slowRequestsDoNotHoldEverySlot()
{
    // More requests trickling in than there are slots, each allowed a minute: a quick call
    // gets the slot of the oldest once that one has held it longer than the header time.
    qputenv("VIRELO_XMLRPC_REQUESTTIMEOUT", "60000");
    qputenv("VIRELO_XMLRPC_HEADERTIMEOUT", "300");
    const WarningCounter freed(QStringLiteral("the connection holding a slot the longest is closed"));
    // The list keeps the sockets referenced and so open until the answer is printed. Early calls
    // may fail while no connection has held its slot for 300 ms yet, so the client tries again
    // every 50 ms.
    const QByteArray out = runPython(QStringLiteral(
        "import socket, sys, time, xmlrpc.client\n"
        "port = int(sys.argv[1])\n"
        "slow = []\n"
        "for _ in range(70):\n"
        "    s = socket.create_connection(('127.0.0.1', port))\n"
        "    s.sendall(b'POST /RPC2 HTTP/1.1\\r\\nHost: x\\r\\nContent-Length: 1000\\r\\n\\r\\n<methodCall>')\n"
        "    slow.append(s)\n"
        "proxy = xmlrpc.client.ServerProxy('http://127.0.0.1:%d/RPC2' % port)\n"
        "answer = None\n"
        "deadline = time.monotonic() + 15\n"
        "while answer is None and time.monotonic() < deadline:\n"
        "    try:\n"
        "        answer = proxy.add(1, 2)\n"
        "    except Exception:\n"
        "        time.sleep(0.05)\n"
        "print(answer)\n"
        "for s in slow:\n"
        "    s.close()\n"), { QString::number(m_server->serverPort()) });
    // Set back to the value from initTestCase() rather than unset, since unsetting would bring
    // back the 30-second default.
    qputenv("VIRELO_XMLRPC_REQUESTTIMEOUT", "1000");
    qunsetenv("VIRELO_XMLRPC_HEADERTIMEOUT");
    QCOMPARE(out, QByteArray("3"));
    QVERIFY(freed.count() > 0);
    QTRY_COMPARE(m_server->findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly).size(), 0);
}

void TestXmlRpcServer::allowedAddresses()
{
    // Declared before the server, and so destroyed after it: the server is given a pointer to this
    // list and consults it for later connections.
    QList<QHostAddress> allowed { QHostAddress(QStringLiteral("127.0.0.2")) };
    XmlRpcServer server(QHostAddress::Any, 0, &allowed);
    server.registerMethod(QStringLiteral("add"), &m_receiver, "add");
    const QString code = QStringLiteral(
        "import socket, sys, xmlrpc.client\n"
        "class T(xmlrpc.client.Transport):\n"
        "    def make_connection(self, host):\n"
        "        c = super().make_connection(host); c.source_address = (sys.argv[2], 0); return c\n"
        "s = xmlrpc.client.ServerProxy('http://127.0.0.1:%s/' % sys.argv[1], transport=T())\n"
        "try:\n"
        "    print(s.add(1, 2))\n"
        "except Exception as e:\n"
        "    print('refused')\n");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Rejected connection attempt from .*127\\.0\\.0\\.1")));
    QCOMPARE(runPython(code, { QString::number(server.serverPort()), QStringLiteral("127.0.0.1") }), QByteArray("refused"));
    QCOMPARE(runPython(code, { QString::number(server.serverPort()), QStringLiteral("127.0.0.2") }), QByteArray("3"));
    allowed.clear(); // an empty list accepts every peer
    // The peer refused a moment ago now gets its answer from the same server, so the change to the
    // list took effect without a restart.
    QCOMPARE(runPython(code, { QString::number(server.serverPort()), QStringLiteral("127.0.0.1") }), QByteArray("3"));
}

void TestXmlRpcServer::loopbackByDefault()
{
    // Only a port is given, so the address checked below is the constructor's own default.
    XmlRpcServer server(0);
    QVERIFY(server.isListening());
    QCOMPARE(server.serverAddress(), QHostAddress(QHostAddress::LocalHost));
}

VIRELO_TEST_MAIN(TestXmlRpcServer)

#include "tst_xmlrpcserver.moc"
