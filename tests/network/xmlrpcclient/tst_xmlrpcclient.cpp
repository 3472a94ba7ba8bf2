/*
 * Calls a Python XML-RPC server through the client and checks the values, faults and limits as
 * seen from both ends. Each reply ends in one of the two slots of a Receiver; callAndWait() sends
 * a call and returns once either slot has counted it. For values going out, the peer sends back a
 * JSON description that is compared with the one describe() builds. The peer process and the
 * shared network access manager outlive the single tests, so a test that signs the manager in,
 * replaces it or sets a limit must have that undone.
 */
#include <QtTest>

#include "localplatform.h"
#include "testsupport.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "xmlrpcclient/xmlrpcclient.h"
#include "xmlrpcv1/xmlrpctext.h"

#include <QJsonDocument>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QTcpServer>

// Records what a call delivers. Separate counters for results and faults let a test see a missing
// reply, a repeated one or one of the wrong kind.
class Receiver : public QObject
{
    Q_OBJECT
public:
    int results = 0;
    int faults = 0;
    QVariant value;
    QByteArray userAgent;
    int code = 0;
    QString text;

public slots:
    // The parameter types must stay in step with the SLOT() texts used in this file: those are
    // matched by name at run time, so a mismatch still compiles.
    void rpcResult(QVariant &v, QNetworkReply *reply)
    {
        ++results;
        // Copied, because the reference belongs to the caller.
        value = v;
        // The peer returns the user agent it saw in this header. The reply pointer may be null,
        // and the field is then emptied.
        userAgent = reply ? reply->rawHeader("X-User-Agent-Seen") : QByteArray();
    }
    void rpcFault(int c, const QString &t)
    {
        ++faults;
        code = c;
        text = t;
    }
};

// The Python peer's description of a value, built here from the Qt side.
static QJsonValue describe(const QVariant &value)
{
    // Each value becomes an object with one key naming its type, which keeps apart values that
    // plain JSON would blur: 1 gives {"int": 1}, true gives {"bool": true}, and text and bytes get
    // different keys.
    switch (static_cast<int>(value.type())) {
    case QMetaType::Bool: return QJsonObject { { "bool", value.toBool() } };
    case QMetaType::Int: return QJsonObject { { "int", value.toInt() } };
    case QMetaType::Double: return QJsonObject { { "double", value.toDouble() } };
    case QMetaType::QString: return QJsonObject { { "str", value.toString() } };
    case QMetaType::QByteArray:
        // JSON strings cannot hold arbitrary bytes, so they travel as base64.
        return QJsonObject { { "bytes", QString::fromLatin1(value.toByteArray().toBase64()) } };
    case QMetaType::QDateTime:
        // The XML-RPC form of a date, without a time zone: the last second but one of 1999 reads
        // "19991231T23:59:58".
        return QJsonObject { { "datetime", value.toDateTime().toString(QStringLiteral("yyyyMMdd'T'hh:mm:ss")) } };
    case QMetaType::QVariantList: {
        // Elements are described in turn, to any depth: [1, false] gives {"array": [{"int": 1},
        // {"bool": false}]}.
        QJsonArray array;
        for (const QVariant &v : value.toList())
            array.append(describe(v));
        return QJsonObject { { "array", array } };
    }
    case QMetaType::QVariantMap: {
        QJsonObject object;
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            object.insert(it.key(), describe(it.value()));
        return QJsonObject { { "struct", object } };
    }
    }
    // An invalid QVariant or a type not listed above ends up as JSON null.
    return QJsonValue();
}

class TestXmlRpcClient : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void pythonValuesArrive_data();
    void pythonValuesArrive();
    void clientValuesArrive_data();
    void clientValuesArrive();
    void serverFaultReachesFaultSlot();
    void textsBeyondLatin1TravelBothWays();
    void transportFailures_data();
    void transportFailures();
    void requestThatNeverAnswersEnds();
    void replyBodyIsBounded();
    void compressedReplyIsNotInflated();
    void twoClientsKeepTheirReplies();
    void userAgentAndEndpoint();
    void credentialsTravelOnlyWhileSignedInAndAreMasked();
    void managerTakenAtTheFirstCall();

private:
    // The port is known once initTestCase() has started the peer.
    QUrl peer(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_peer.port()).arg(path));
    }
    // Needs a Receiver that has counted nothing yet: with an earlier result in it the wait would
    // end at once, before the new reply. That is why the tests take a new Receiver for each call.
    void callAndWait(XmlRpcClient &client, Receiver &receiver, const QString &method, const QVariantList &args,
                     int timeoutMs = 10000)
    {
        client.call(method, args, &receiver, SLOT(rpcResult(QVariant &, QNetworkReply *)), &receiver,
                    SLOT(rpcFault(int, const QString &)));
        // A timeout ends this helper only; the test goes on and fails at its own checks.
        QTRY_VERIFY_WITH_TIMEOUT(receiver.results + receiver.faults > 0, timeoutMs);
    }

    TestSupport::LocalServerProcess m_peer;
};

void TestXmlRpcClient::initTestCase()
{
    QVERIFY2(m_peer.start(TestSupport::sourcePath(QStringLiteral("tests/network/xmlrpcclient/xmlrpcpeer.py")),
                          { QStringLiteral("--lifetime"), QStringLiteral("110") }),
             m_peer.errors().constData());
}

void TestXmlRpcClient::cleanup()
{
    // Run after failed tests as well, so a short timeout or a small reply limit cannot leak into
    // the next test.
    qunsetenv("VIRELO_NETWORK_TRANSFERTIMEOUT");
    qunsetenv("VIRELO_NETWORK_MAXREPLYBYTES");
}

void TestXmlRpcClient::pythonValuesArrive_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("int") << "int" << QVariant(42);
    QTest::newRow("negative") << "negative" << QVariant(-7);
    QTest::newRow("true") << "true" << QVariant(true);
    QTest::newRow("false") << "false" << QVariant(false);
    QTest::newRow("double") << "double" << QVariant(2.5);
    // Texts arrive as bytes, not as a QString; the last one is "é" in Latin-1.
    QTest::newRow("string") << "string" << QVariant(QByteArray("abc <&> \xe9"));
    // The length is given because the data begins with a zero byte, where a plain C string would
    // end. The literal is split since "\x01b" would be read as one longer hexadecimal escape.
    QTest::newRow("base64") << "base64" << QVariant(QByteArray("\x00\x01" "binary\xff", 9));
    QTest::newRow("datetime") << "datetime" << QVariant(QDateTime(QDate(2014, 3, 5), QTime(8, 9, 10)));
    QTest::newRow("array") << "array"
                           << QVariant(QVariantList { 1, QByteArray("two"), QVariantList { 3.5, false } });
    // "b" and "B" must stay two separate members, and the nesting alternates structs and arrays.
    QTest::newRow("struct") << "struct"
                            << QVariant(QVariantMap {
                                   { "b", 1 },
                                   { "B", 2 },
                                   { "a", QVariantMap { { "nested", QVariantList { 1, QVariantMap { { "x", QByteArray("y") } } } } } } });
    QTest::newRow("empty array") << "empty_array" << QVariant(QVariantList());
    QTest::newRow("empty struct") << "empty_struct" << QVariant(QVariantMap());
    QTest::newRow("nil") << "nil" << QVariant();
}

void TestXmlRpcClient::pythonValuesArrive()
{
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    XmlRpcClient client(peer(QStringLiteral("/RPC2")));
    Receiver receiver;
    callAndWait(client, receiver, QStringLiteral("sample"), { name });
    QCOMPARE(receiver.faults, 0);
    // Compared first, because QVariant's equality may convert: an int 1 could pass for true.
    QCOMPARE(receiver.value.type(), expected.type());
    QCOMPARE(receiver.value, expected);
}

void TestXmlRpcClient::clientValuesArrive_data()
{
    QTest::addColumn<QVariant>("value");
    // The smallest int is written as a difference because 2147483648 does not fit an int.
    QTest::newRow("int") << QVariant(-2147483647 - 1);
    QTest::newRow("bool") << QVariant(true);
    // A power of two in the denominator makes this value exact in binary, so it can be compared
    // for equality after the trip through text.
    QTest::newRow("double") << QVariant(-0.125);
    QTest::newRow("string") << QVariant(QString::fromUtf8("élève <b> & \"x\" ∑"));
    QTest::newRow("bytes") << QVariant(QByteArray("\x00\xff\x10zz", 5));
    QTest::newRow("date-time") << QVariant(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58)));
    QTest::newRow("nested") << QVariant(QVariantMap {
        { "list", QVariantList { 1, QVariantList { QStringLiteral("deep"), QVariantMap { { "k", false } } } } },
        { "Z", QVariantMap() },
        { "e", QVariantList() } });
}

void TestXmlRpcClient::clientValuesArrive()
{
    QFETCH(QVariant, value);
    XmlRpcClient client(peer(QStringLiteral("/RPC2")));
    Receiver receiver;
    callAndWait(client, receiver, QStringLiteral("describe"), { value });
    QCOMPARE(receiver.faults, 0);
    // The peer's JSON comes back as an ordinary XML-RPC string and has to be parsed before the
    // comparison.
    const QJsonDocument seen = QJsonDocument::fromJson(receiver.value.toByteArray());
    QCOMPARE(seen.object(), describe(value).toObject());
}

void TestXmlRpcClient::serverFaultReachesFaultSlot()
{
    XmlRpcClient client(peer(QStringLiteral("/RPC2")));
    Receiver receiver;
    // The peer raises a fault with the code and text it is given, so both can be followed all the
    // way to the slot.
    callAndWait(client, receiver, QStringLiteral("fault"), { 4, QString::fromUtf8("déjà vu") });
    QCOMPARE(receiver.results, 0);
    QCOMPARE(receiver.code, 4);
    QCOMPARE(receiver.text, QString::fromUtf8("déjà vu"));

    // The first Receiver has already counted a fault and would end the wait too early.
    Receiver unknown;
    callAndWait(client, unknown, QStringLiteral("no.such.method"), {});
    QCOMPARE(unknown.faults, 1);
    QCOMPARE(unknown.code, 1); // Python's code for an unknown method
}

void TestXmlRpcClient::textsBeyondLatin1TravelBothWays()
{
    // French stories are full of "œ": the peer reads what is sent, and what it sends back
    // (and its fault texts) reads as the same text again.
    const QString text = QString::fromUtf8("cœur, sœur, bœuf — Zoé € ∑");
    XmlRpcClient client(peer(QStringLiteral("/RPC2")));
    Receiver seen;
    callAndWait(client, seen, QStringLiteral("describe"), { text });
    // Checks the outgoing direction alone: the description shows the text as Python read it.
    QCOMPARE(QJsonDocument::fromJson(seen.value.toByteArray()).object(), QJsonObject({ { "str", text } }));
    Receiver echoed;
    callAndWait(client, echoed, QStringLiteral("echo"), { QVariantMap { { "titre", text }, { "latin", QString::fromUtf8("élève") } } });
    QCOMPARE(echoed.faults, 0);
    const QVariantMap map = echoed.value.toMap();
    // The value itself is bytes; vroXmlRpcText() turns them back into text, both for this string
    // and for the Latin-1 one below.
    QCOMPARE(vroXmlRpcText(map.value("titre")), text);
    // A text within Latin-1 still arrives as its Latin-1 bytes.
    QCOMPARE(map.value("latin").toByteArray(), QByteArray("\xe9l\xe8ve"));
    QCOMPARE(vroXmlRpcText(map.value("latin")), QString::fromUtf8("élève"));
    Receiver fault;
    callAndWait(client, fault, QStringLiteral("fault"), { 4, text });
    QCOMPARE(fault.text, text);
}

void TestXmlRpcClient::transportFailures_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("textEnd");
    QTcpServer closed;
    // Listening makes the system pick a free port; once it is closed again nothing answers there,
    // so the connection is refused.
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const QString refused = QStringLiteral("http://127.0.0.1:%1/RPC2").arg(closed.serverPort());
    closed.close();
    // The text ends in Qt's network error number: 1 is a refused connection and, in the next row,
    // 203 is content not found. The code -32300 stands for a failure below XML-RPC.
    QTest::newRow("refused connection") << refused << -32300 << " :: 1";
    QTest::newRow("HTTP 404") << peer(QStringLiteral("/missing")).toString() << -32300 << " :: 203";
    // The redirection's own reply is treated as the answer. It is not a valid XML-RPC response,
    // hence a code different from that of a network failure.
    QTest::newRow("redirection not followed") << peer(QStringLiteral("/redirect")).toString() << -32600 << "spec.";
    // Every text ends with the empty string, so this row checks the code only.
    QTest::newRow("no address set") << QString() << -32300 << "";
}

void TestXmlRpcClient::transportFailures()
{
    QFETCH(QString, where);
    QFETCH(int, code);
    QFETCH(QString, textEnd);
    XmlRpcClient client(where.isEmpty() ? QUrl() : QUrl(where));
    Receiver receiver;
    callAndWait(client, receiver, QStringLiteral("sample"), { QStringLiteral("int") });
    QCOMPARE(receiver.results, 0);
    QCOMPARE(receiver.code, code);
    QVERIFY2(receiver.text.endsWith(textEnd), qPrintable(receiver.text));
}

void TestXmlRpcClient::requestThatNeverAnswersEnds()
{
    // In milliseconds, and set before the call that it has to cut short.
    qputenv("VIRELO_NETWORK_TRANSFERTIMEOUT", "700");
    XmlRpcClient client(peer(QStringLiteral("/hang")));
    Receiver receiver;
    QElapsedTimer clock;
    clock.start();
    // The wait is much longer than the transfer timeout, so it is the client that ends the
    // request, not the test.
    callAndWait(client, receiver, QStringLiteral("sample"), { QStringLiteral("int") }, 8000);
    QCOMPARE(receiver.code, -32300);
    // 5 is Qt's number for a cancelled operation: the request was aborted from this side.
    QVERIFY2(receiver.text.endsWith(QLatin1String(" :: 5")), qPrintable(receiver.text));
    // Shows that the request really waited instead of failing at once; the 100 ms below the
    // timeout allow for timer inaccuracy.
    QVERIFY(clock.elapsed() >= 600);
}

void TestXmlRpcClient::replyBodyIsBounded()
{
    qputenv("VIRELO_NETWORK_MAXREPLYBYTES", "100000");
    XmlRpcClient client;
    // Twenty times the limit set above.
    client.setUrl(peer(QStringLiteral("/big?n=2000000")));
    Receiver big;
    callAndWait(client, big, QStringLiteral("x"), {});
    QCOMPARE(big.code, -32300);
    // The error text names the limit, so a user can tell a cut reply from a network failure.
    QVERIFY2(big.text.contains(QLatin1String("100000")), qPrintable(big.text));

    // The same client goes on to a reply below the limit, which shows that the aborted one left it
    // usable.
    client.setUrl(peer(QStringLiteral("/big?n=5000")));
    Receiver small;
    callAndWait(client, small, QStringLiteral("x"), {});
    QCOMPARE(small.faults, 0);
    QCOMPARE(small.value.toByteArray().size(), 5000);
}

void TestXmlRpcClient::compressedReplyIsNotInflated()
{
    // A peer sending a megabyte of gzip that inflates to 1 GiB, asked or not: the body is
    // taken as it comes (the request asked for it so), counted against the reply limit,
    // and refused as not XML; memory stays far below the gigabyte.
    XmlRpcClient client;
    client.setUrl(peer(QStringLiteral("/gzip?mib=1024")));
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // On Linux, writing "5" to this file resets the process's peak memory to its present use.
    // Where that is not possible, the memory check below is left out.
    const bool peakResets = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
    clear.close();
    const qint64 before = TestSupport::processStatusKiB("VmRSS:");
    Receiver bomb;
    callAndWait(client, bomb, QStringLiteral("x"), {}, 60000);
    // The peak, unlike the present size, still shows memory that was taken for the reply and has
    // already been freed.
    const qint64 grown = TestSupport::processStatusKiB("VmHWM:") - before;
    QCOMPARE(bomb.results, 0);
    QCOMPARE(bomb.code, -32700);
    // Without the reset the peak could stem from an earlier test. The bound is 131072 KiB, or 128
    // MiB, against 1048576 KiB for the inflated body.
    if (peakResets)
        QVERIFY2(grown < 2 * 64 * 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(grown)));

    client.setUrl(peer(QStringLiteral("/seen")));
    Receiver seen;
    callAndWait(client, seen, QStringLiteral("x"), {});
    // The peer returns the encoding it was asked for. Qt inflates replies by itself only if the
    // program has not set this header, so asking for "identity" also switches that off.
    QCOMPARE(seen.value.toByteArray(), QByteArray("identity"));
}

void TestXmlRpcClient::twoClientsKeepTheirReplies()
{
    XmlRpcClient first(peer(QStringLiteral("/RPC2")));
    XmlRpcClient second(peer(QStringLiteral("/RPC2")));
    Receiver a, b;
    // The three calls go out before the event loop runs, so they are all under way together, two
    // of them from the same client.
    first.call(QStringLiteral("sample"), { QStringLiteral("int") }, &a, SLOT(rpcResult(QVariant &, QNetworkReply *)),
               &a, SLOT(rpcFault(int, const QString &)));
    second.call(QStringLiteral("sample"), { QStringLiteral("true") }, &b,
                SLOT(rpcResult(QVariant &, QNetworkReply *)), &b, SLOT(rpcFault(int, const QString &)));
    first.call(QStringLiteral("sample"), { QStringLiteral("negative") }, &a,
               SLOT(rpcResult(QVariant &, QNetworkReply *)), &a, SLOT(rpcFault(int, const QString &)));
    QTRY_VERIFY(a.results == 2 && b.results == 1);
    // Leaves time for a reply delivered twice or to the wrong receiver, which the counts below
    // would then show.
    QTest::qWait(100);
    QCOMPARE(a.results, 2);
    QCOMPARE(b.results, 1);
    // Only the second client asked for "true"; a mix-up would leave 42 or -7 here. The last value
    // in the other receiver is not checked, as its two replies may come in either order.
    QCOMPARE(b.value, QVariant(true));
    QCOMPARE(a.faults + b.faults, 0);
}

void TestXmlRpcClient::userAgentAndEndpoint()
{
    XmlRpcClient client(peer(QStringLiteral("/RPC2")));
    // The bracket is not closed, so the address is invalid; setUrl() must then leave the earlier
    // one in place, and the call below still reaches the peer.
    client.setUrl(QUrl(QStringLiteral("http://[::1")));
    Receiver receiver;
    callAndWait(client, receiver, QStringLiteral("sample"), { QStringLiteral("int") });
    QCOMPARE(receiver.value, QVariant(42));
    QCOMPARE(receiver.userAgent, QByteArray("dunmarsh-marbelune/1.1.2 vroxmlrpc/0.2dovrik1"));

    // The extra text goes in front of the usual user agent, separated by a space.
    XmlRpcClient extra(peer(QStringLiteral("/RPC2")), QStringLiteral("Outil/2"), nullptr);
    Receiver second;
    callAndWait(extra, second, QStringLiteral("sample"), { QStringLiteral("int") });
    QCOMPARE(second.userAgent, QByteArray("Outil/2 dunmarsh-marbelune/1.1.2 vroxmlrpc/0.2dovrik1"));
}

void TestXmlRpcClient::credentialsTravelOnlyWhileSignedInAndAreMasked()
{
    const QString login = QStringLiteral("eleve@ecole.example");
    // "@" and "/" have a meaning of their own inside a URL, so this password also tests that
    // credentials are encoded properly on their way.
    const QString password = QStringLiteral("s3cret-p@ss/word");
    TestSupport::LocalPlatform platform;
    QVERIFY(platform.start(QJsonArray { TestSupport::LocalPlatform::user(login, password) }));
    qputenv("VIRELO_NETWORK_WEBADMINXML", platform.baseUrl().toUtf8());
    // The manager the clients use as well; signing it in changes what their next calls carry.
    VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared();

    // Made before the sign-in and kept until after the sign-out, so the credentials must be looked
    // up at each call and not when the client is made.
    XmlRpcClient client(peer(QStringLiteral("/auth")));
    Receiver anonymous;
    callAndWait(client, anonymous, QStringLiteral("whoami"), {});
    QCOMPARE(anonymous.code, -32300); // the peer's challenge is not answered with anything

    QSignalSpy status(manager, &VireloNetworkAccessManagerV1::ssoAuthStatus);
    manager->setLoginPassword(login, password);
    manager->vroSSOLogin();
    QTRY_COMPARE(status.count(), 1);
    QCOMPARE(manager->vroGetSSOStatus(), 1);

    Receiver signedIn;
    callAndWait(client, signedIn, QStringLiteral("whoami"), {});
    QCOMPARE(signedIn.faults, 0);
    // Arrives as bytes, like other texts; the login has ASCII letters only, so Latin-1 gives the
    // same bytes.
    QCOMPARE(signedIn.value, QVariant(login.toLatin1()));

    // A client pointed at a host that is none of the platform's services hands nothing out,
    // not even when that host asks for credentials.
    TestSupport::LocalPlatform stranger;
    // The same account exists there, so credentials sent by mistake would be accepted and noticed.
    // The other loopback address makes it a different host.
    QVERIFY(stranger.start(QJsonArray { TestSupport::LocalPlatform::user(login, password) },
                           QStringLiteral("127.0.0.3")));
    XmlRpcClient elsewhere(QUrl(stranger.baseUrl() + QStringLiteral("login.php")));
    Receiver refused;
    callAndWait(elsewhere, refused, QStringLiteral("virelo.sso.login"), {});
    QCOMPARE(refused.code, -32300);
    // Makes sure the host was really asked; otherwise the loop below would have nothing to check
    // and would pass.
    QVERIFY(!stranger.requests().isEmpty());
    // Goes through each request, since a challenge could be followed by a second attempt carrying
    // credentials.
    for (const QJsonObject &request : stranger.requests())
        QVERIFY(request.value(QStringLiteral("user")).isNull());

    // The error text of a failed call carrying the credentials shows neither of them.
    client.setUrl(peer(QStringLiteral("/missing")));
    Receiver failed;
    callAndWait(client, failed, QStringLiteral("whoami"), {});
    QCOMPARE(failed.code, -32300);
    // Searches for the beginning of the password only, because the characters after it would look
    // different once encoded for a URL.
    QVERIFY2(!failed.text.contains(QLatin1String("s3cret")), qPrintable(failed.text));
    // An "@" right before the host would mean that the user part of the address is still in the
    // text.
    QVERIFY2(!failed.text.contains(QLatin1String("@127.0.0.1")), qPrintable(failed.text));

    manager->vroSSOLogout();
    QTRY_COMPARE(status.count(), 2);
    // After a sign-out the status is 0, not the -1 of a manager that has had no credentials.
    QCOMPARE(manager->vroGetSSOStatus(), 0);
    client.setUrl(peer(QStringLiteral("/auth")));
    Receiver after;
    callAndWait(client, after, QStringLiteral("whoami"), {});
    // The client that succeeded while signed in is now turned away like the anonymous one, so it
    // kept no copy of the credentials.
    QCOMPARE(after.code, -32300);
    QCOMPARE(client.property("dummy"), QVariant());
    qunsetenv("VIRELO_NETWORK_WEBADMINXML");
}

void TestXmlRpcClient::managerTakenAtTheFirstCall()
{
    // A program whose network services come up after its first frame (straight to an
    // exercise) makes clients before them: making one does not bring them up, its first
    // call does.
    const QPointer<VireloNetworkAccessManagerV1> shared = VireloNetworkAccessManagerV1::vroShared();
    QVERIFY(shared);
    // Leaves clients without a manager to find; the pointer above still leads to the old one,
    // which the maker puts back.
    VireloNetworkAccessManagerV1::vroSetShared(nullptr);
    int made = 0;
    VireloNetworkAccessManagerV1::vroSetSharedMaker([&] {
        ++made;
        VireloNetworkAccessManagerV1::vroSetShared(shared.data());
    });
    // Runs on an early return from a failed check too. The maker holds references to local
    // variables, so it must be removed before they go; the guard is declared after them and
    // therefore runs first.
    const auto restore = qScopeGuard([&] {
        VireloNetworkAccessManagerV1::vroSetSharedMaker(nullptr);
        VireloNetworkAccessManagerV1::vroSetShared(shared.data());
    });
    XmlRpcClient client(peer(QStringLiteral("/RPC2")));
    // Still zero after construction: the maker has not been run yet.
    QCOMPARE(made, 0);
    Receiver receiver;
    callAndWait(client, receiver, QStringLiteral("sample"), { QStringLiteral("int") });
    QCOMPARE(made, 1);
    QCOMPARE(receiver.value, QVariant(42));
    Receiver again;
    callAndWait(client, again, QStringLiteral("sample"), { QStringLiteral("int") });
    // The manager put in place by the first call is found again, so the maker does not run a
    // second time.
    QCOMPARE(made, 1);
}

VIRELO_TEST_MAIN(TestXmlRpcClient)

#include "tst_xmlrpcclient.moc"
