/*
 * Sends messages through VireloLocalSocketIpcClientV1 and looks at what arrives, with three kinds
 * of receiver: the program's own server, a bare QLocalServer whose bytes are taken apart by hand,
 * and Python processes. Sending only queues a message, so the tests run the event loop, mostly
 * through QTRY_COMPARE, until pendingMessages() falls to 0 or the receiver has its text. Client
 * and receivers share the key given by SimpleCrypt::platformKey().
 */
#include <QtTest>

#include "simplecrypt/simplecrypt.h"
#include "testsupport.h"
#include "virelolocalsocketipcclientv1/virelolocalsocketipcclientv1.h"
#include "virelolocalsocketipcserverv1/virelolocalsocketipcserverv1.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

// The program's local message client, heard by the program's own server (the hub side) and
// by an independent Python peer.
class TestVireloLocalSocketIpcClientV1 : public QObject
{
    Q_OBJECT
private slots:
    void serverList();
    void onlyListedServersAreReached();
    void sendToEveryServer();
    void wireFormat();
    void independentPeerReads();
    void serverOfAnotherUserGetsNothing();

private:
    // The process id keeps simultaneous test runs apart, and the counter keeps the sockets of one
    // run apart.
    QString uniqueName()
    {
        return QStringLiteral("tst-ipcclient-%1-%2").arg(QCoreApplication::applicationPid()).arg(++m_counter);
    }
    int m_counter = 0;
};

void TestVireloLocalSocketIpcClientV1::serverList()
{
    VireloLocalSocketIpcClientV1 client(QStringLiteral("A"));
    QCOMPARE(client.servers(), QStringList { QStringLiteral("A") });
    QVERIFY(!client.addServer(QStringLiteral("A")));
    QVERIFY(client.addServer(QStringLiteral("B")));
    // The parentheses are needed: the preprocessor would take the comma between the braces for one
    // between macro arguments.
    QCOMPARE(client.servers(), (QStringList { QStringLiteral("A"), QStringLiteral("B") }));
    QVERIFY(!client.removeServer(QStringLiteral("C")));
    QVERIFY(client.removeServer(QStringLiteral("A")));
    QCOMPARE(client.servers(), QStringList { QStringLiteral("B") });
    // Changing the remote server replaces the whole list, where addServer() only extends it.
    client.vroSlotChangeRemoteServer(QStringLiteral("D"));
    QCOMPARE(client.servers(), QStringList { QStringLiteral("D") });
}

void TestVireloLocalSocketIpcClientV1::onlyListedServersAreReached()
{
    const QString a = uniqueName(), b = uniqueName();
    VireloLocalSocketIpcServerV1 serverA(a), serverB(b);
    QSignalSpy spyA(&serverA, &VireloLocalSocketIpcServerV1::vroSignalMessageReceived);
    QSignalSpy spyB(&serverB, &VireloLocalSocketIpcServerV1::vroSignalMessageReceived);
    VireloLocalSocketIpcClientV1 client(a);
    client.vroSlotSendMessageToServer(QStringLiteral("to A"), a);
    client.vroSlotSendMessageToServer(QStringLiteral("to B, unlisted"), b);
    QTRY_COMPARE(spyA.count(), 1);
    QCOMPARE(spyA.at(0).at(0).toString(), QStringLiteral("to A"));
    QTRY_COMPARE(client.pendingMessages(), 0);
    // A count of zero proves nothing until a stray message has had time to arrive, hence the wait
    // after the client has nothing left to send.
    QTest::qWait(100);
    QCOMPARE(spyB.count(), 0);
    client.vroSlotChangeRemoteServer(b);
    client.vroSlotSendMessageToServer(QStringLiteral("to B"), b);
    QTRY_COMPARE(spyB.count(), 1);
    QCOMPARE(spyB.at(0).at(0).toString(), QStringLiteral("to B"));
    QCOMPARE(spyA.count(), 1);
}

void TestVireloLocalSocketIpcClientV1::sendToEveryServer()
{
    const QString a = uniqueName(), missing = uniqueName(), b = uniqueName();
    VireloLocalSocketIpcServerV1 serverA(a), serverB(b);
    QSignalSpy spyA(&serverA, &VireloLocalSocketIpcServerV1::vroSignalMessageReceived);
    QSignalSpy spyB(&serverB, &VireloLocalSocketIpcServerV1::vroSignalMessageReceived);
    VireloLocalSocketIpcClientV1 client(a);
    // The name nobody listens on stands between the two live servers, so a failed connection that
    // held up the rest of the list would show as messages missing at the last one.
    client.addServer(missing);
    client.addServer(b);
    client.vroSlotSendMessageToServers(QStringLiteral("IPCSSOLOGIN:first"));
    client.vroSlotSendMessageToServers(QStringLiteral("IPCSSOLOGIN:second"));
    // Sending never waits for the servers: the calls return with the messages on their way.
    QCOMPARE(client.pendingMessages(), 6); // two messages for each of the three servers
    QTRY_COMPARE(spyA.count(), 2);
    QTRY_COMPARE(spyB.count(), 2);
    QCOMPARE(spyA.at(0).at(0).toString(), QStringLiteral("IPCSSOLOGIN:first"));
    QCOMPARE(spyA.at(1).at(0).toString(), QStringLiteral("IPCSSOLOGIN:second"));
    QCOMPARE(spyB.at(0).at(0).toString(), QStringLiteral("IPCSSOLOGIN:first"));
    QCOMPARE(spyB.at(1).at(0).toString(), QStringLiteral("IPCSSOLOGIN:second"));
    // Messages for the missing server leave the count too: a failed delivery is given up and does
    // not stay pending for ever.
    QTRY_COMPARE(client.pendingMessages(), 0);
}

void TestVireloLocalSocketIpcClientV1::wireFormat()
{
    const QString name = uniqueName();
    QLocalServer raw;
    QVERIFY(raw.listen(name));
    VireloLocalSocketIpcClientV1 client(name);
    const QString message = QStringLiteral("HELLO:dunmarsh-marbelune:ssoRequest:");
    client.vroSlotSendMessageToServer(message, name);
    QTRY_VERIFY(raw.hasPendingConnections());
    QLocalSocket *connection = raw.nextPendingConnection();
    QByteArray bytes;
    QElapsedTimer clock;
    clock.start();
    // The client lives in this same thread, so its events must be processed here or it would never
    // write. The client closing the connection marks the end of the message; the 5 seconds only
    // keep a failure from hanging the test. Bytes that came with the close are read after the
    // loop.
    while (connection->state() == QLocalSocket::ConnectedState && clock.elapsed() < 5000) {
        QCoreApplication::processEvents();
        connection->waitForReadyRead(50);
        bytes += connection->readAll();
    }
    bytes += connection->readAll();
    // 4-byte big-endian count, then that many bytes of UTF-16 big-endian, nothing more.
    QVERIFY(bytes.size() > 4);
    // The casts to uchar come first because a char of 0x80 or more may be negative and would fill
    // the upper bits. A cipher text of 56 characters has a count of 112, sent as 00 00 00 70, and
    // 116 bytes in all.
    const quint32 count = (quint32(uchar(bytes.at(0))) << 24) | (quint32(uchar(bytes.at(1))) << 16)
                          | (quint32(uchar(bytes.at(2))) << 8) | quint32(uchar(bytes.at(3)));
    QCOMPARE(count % 2, 0u);
    QCOMPARE(quint32(bytes.size() - 4), count);
    QByteArray ascii;
    for (int i = 4; i < bytes.size(); i += 2) {
        // Base64 is plain ASCII, so the high byte of each UTF-16 unit is 0 and the low byte is the
        // character.
        QCOMPARE(int(bytes.at(i)), 0);
        ascii.append(bytes.at(i + 1));
    }
    const QByteArray cipher = QByteArray::fromBase64(ascii);
    // fromBase64() skips characters that are not base64, so only encoding again shows that the
    // text held nothing else.
    QCOMPARE(QString::fromLatin1(cipher.toBase64()), QString::fromLatin1(ascii));
    QCOMPARE(int(cipher.at(0)), 3);
    QCOMPARE(SimpleCrypt(SimpleCrypt::platformKey()).decipherText(QString::fromLatin1(ascii)), message);
}

void TestVireloLocalSocketIpcClientV1::independentPeerReads()
{
    const QString name = uniqueName();
    QProcess peer;
    peer.start(QStringLiteral("python3"),
               { TestSupport::sourcePath(QStringLiteral("tests/support/localmessagepeer.py")), QStringLiteral("serve"),
                 QStringLiteral("0x") + QString::number(SimpleCrypt::platformKey(), 16),
                 VireloLocalSocketIpcServerV1::socketPath(name), QStringLiteral("2") });
    // The peer prints its first line once its socket is open; sending before that could find no
    // server.
    QVERIFY(peer.waitForReadyRead(5000));
    QCOMPARE(peer.readLine().trimmed(), QByteArray("listening"));
    VireloLocalSocketIpcClientV1 client(name);
    client.vroSlotSendMessageToServer(QStringLiteral("QUIT:dunmarsh-marbelune"), name);
    client.vroSlotSendMessageToServer(QStringLiteral("IPCSSOLOGIN:w6k=:w6A="), name);
    QTRY_COMPARE(client.pendingMessages(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(peer.state(), QProcess::NotRunning, 15000);
    const QList<QByteArray> lines = peer.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    // The peer prints each message as a JSON string. The brackets make it an array, as
    // QJsonDocument wants an array or an object at the top.
    QCOMPARE(QJsonDocument::fromJson("[" + lines.at(0) + "]").array().at(0).toString(), QStringLiteral("QUIT:dunmarsh-marbelune"));
    QCOMPARE(QJsonDocument::fromJson("[" + lines.at(1) + "]").array().at(0).toString(), QStringLiteral("IPCSSOLOGIN:w6k=:w6A="));
}

void TestVireloLocalSocketIpcClientV1::serverOfAnotherUserGetsNothing()
{
    if (::geteuid() != 0)
        QSKIP("needs root to play another user");
    const QString name = uniqueName();
    // Another user puts a socket under the name: it must receive nothing.
    QProcess squatter;
    // The group is given up before the user, since after setuid() the process may no longer change
    // it. The script waits in accept(), so it can end only if the client really connects; it then
    // prints how many bytes it was sent.
    squatter.start(QStringLiteral("python3"), { QStringLiteral("-c"), QStringLiteral(
        "import os, socket, sys\n"
        "os.setgid(65534); os.setuid(65534)\n"
        "s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)\n"
        "s.bind(sys.argv[1]); os.chmod(sys.argv[1], 0o777); s.listen(1)\n"
        "print('listening', flush=True)\n"
        "c, _ = s.accept(); c.settimeout(5)\n"
        "data = b''\n"
        "while True:\n"
        "    chunk = c.recv(4096)\n"
        "    if not chunk: break\n"
        "    data += chunk\n"
        "print(len(data), flush=True)\n"
        "os.unlink(sys.argv[1])\n"), VireloLocalSocketIpcServerV1::socketPath(name) });
    QVERIFY(squatter.waitForReadyRead(5000));
    QCOMPARE(squatter.readLine().trimmed(), QByteArray("listening"));
    VireloLocalSocketIpcClientV1 client(name);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("runs as another user")));
    client.vroSlotSendMessageToServer(QStringLiteral("IPCSSOLOGIN:secret:secret"), name);
    QTRY_COMPARE_WITH_TIMEOUT(squatter.state(), QProcess::NotRunning, 10000);
    // The 0 shows that the client looked at the owner of the other end after connecting and before
    // writing anything.
    QCOMPARE(squatter.readAllStandardOutput().trimmed(), QByteArray("0"));
}

VIRELO_TEST_MAIN(TestVireloLocalSocketIpcClientV1)

#include "tst_virelolocalsocketipcclientv1.moc"
