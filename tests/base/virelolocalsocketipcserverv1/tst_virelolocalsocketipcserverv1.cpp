/*
 * Runs VireloLocalSocketIpcServerV1 in the test process and writes to its socket from Python
 * processes, watching vroSignalMessageReceived for what comes out. A frame passes two stages: a
 * frame that is incomplete or has an impossible count gives no signal, while a whole frame that
 * cannot be deciphered gives a signal with an empty text. Other tests cover the life of the socket
 * file, its permissions and the name and process id kept in QSettings. These two settings keys are
 * the same for every server name, so servers alive together share one record.
 */
#include <QLocalSocket>
#include <QtTest>

#include "simplecrypt/simplecrypt.h"
#include "testsupport.h"
#include "virelolocalsocketipcserverv1/virelolocalsocketipcserverv1.h"

#include <QDataStream>
#include <QSettings>

#include <sys/stat.h>
#include <unistd.h>

// The program's local message server, fed by an independent peer (Python) that writes the
// frames and cipher texts from the wire format alone.
class TestVireloLocalSocketIpcServerV1 : public QObject
{
    Q_OBJECT
private slots:
    void receivesPeerMessages_data();
    void receivesPeerMessages();
    void wrongKeyGivesEmptyText();
    void malformedFramesIgnored_data();
    void malformedFramesIgnored();
    void inflatingFrameIsNotAMessage();
    void silentPeerDoesNotBlock();
    void slowPeerIsReadWhole();
    void settingsRecordAndForgetTheServer();
    void staleSocketOfDeadProgramIsCleared();
    void liveServerIsLeftAlone();
    void socketIsUserOnly();
    void otherUserIsRefused();

private:
    QString uniqueName()
    {
        return QStringLiteral("tst-ipcserver-%1-%2").arg(QCoreApplication::applicationPid()).arg(++m_counter);
    }
    static QString hex(quint64 k) { return QStringLiteral("0x") + QString::number(k, 16); }
    // QDataStream writes a QString as a 4-byte big-endian count of bytes and then UTF-16
    // big-endian: AB becomes 00000004 0041 0042. The version is fixed so that the bytes do not
    // follow the default of the Qt in use.
    static QByteArray frameOf(const QString &text)
    {
        QByteArray frame;
        QDataStream stream(&frame, QIODevice::WriteOnly);
        stream.setVersion(7);
        stream << text;
        return frame;
    }
    // Sends raw parts ("sleep:0.2" pauses) on one connection; waits for the peer to end.
    static TestSupport::Run sendRaw(const QString &name, const QStringList &parts)
    {
        // The parts travel as hexadecimal because a command line argument cannot hold zero bytes,
        // and these frames are full of them.
        return TestSupport::python(QStringLiteral(
            "import socket, sys, time\n"
            "s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)\n"
            "s.connect(sys.argv[1])\n"
            "for part in sys.argv[2:]:\n"
            "    if part.startswith('sleep:'):\n"
            "        time.sleep(float(part[6:]))\n"
            "    else:\n"
            "        s.sendall(bytes.fromhex(part))\n"
            "s.close()\n"),
            QStringList { VireloLocalSocketIpcServerV1::socketPath(name) } + parts);
    }
    static TestSupport::Run peerSend(const QString &name, const QString &text, quint64 key)
    {
        return TestSupport::run(QStringLiteral("python3"),
                                { TestSupport::sourcePath(QStringLiteral("tests/support/localmessagepeer.py")),
                                  QStringLiteral("send"), hex(key), VireloLocalSocketIpcServerV1::socketPath(name),
                                  text });
    }
    int m_counter = 0;
};

void TestVireloLocalSocketIpcServerV1::receivesPeerMessages_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("hello") << QStringLiteral("HELLO:ssoAnswer:YW5vbnltb3Vz:bm9uZQ==");
    QTest::newRow("accents") << QStringLiteral("IPCSSOLOGIN:w6lsw6h2ZQ==:w6A=:é");
    QTest::newRow("long, compressed") << QStringLiteral("SSOLOGOUT").repeated(400);
}

void TestVireloLocalSocketIpcServerV1::receivesPeerMessages()
{
    QFETCH(QString, text);
    const QString name = uniqueName();
    VireloLocalSocketIpcServerV1 server(name);
    QVERIFY(server.isListening());
    QSignalSpy spy(&server, &VireloLocalSocketIpcServerV1::vroSignalMessageReceived);
    QCOMPARE(peerSend(name, text, SimpleCrypt::platformKey()).exitCode, 0);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), text);
}

// The changed key differs in the lowest bit of each byte, so each plain byte comes out with that
// bit flipped and the checksum no longer fits. The frame itself is well formed, so the signal is
// still sent, and whoever receives it must be ready for an empty text.
void TestVireloLocalSocketIpcServerV1::wrongKeyGivesEmptyText()
{
    const QString name = uniqueName();
    VireloLocalSocketIpcServerV1 server(name);
    QSignalSpy spy(&server, &VireloLocalSocketIpcServerV1::vroSignalMessageReceived);
    QCOMPARE(peerSend(name, QStringLiteral("SSOLOGOUT"), SimpleCrypt::platformKey() ^ Q_UINT64_C(0x0101010101010101)).exitCode, 0);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QString());
}

// Each row breaks the frame in its own way: fewer bytes than the count itself takes, a count of 16
// with nothing after it, 3 bytes where UTF-16 needs an even number, the ffffffff that QDataStream
// writes for a null string, a count of 2147483632 followed by 64 bytes, and a good frame without
// its last 3 bytes.
void TestVireloLocalSocketIpcServerV1::malformedFramesIgnored_data()
{
    QTest::addColumn<QStringList>("parts");
    const QByteArray good = frameOf(SimpleCrypt(SimpleCrypt::platformKey()).encipherText(QStringLiteral("SSOLOGOUT")));
    QTest::newRow("two bytes") << QStringList { QStringLiteral("0000") };
    QTest::newRow("count only") << QStringList { QStringLiteral("00000010") };
    QTest::newRow("odd count") << QStringList { QStringLiteral("0000000341424344") };
    QTest::newRow("null text") << QStringList { QStringLiteral("ffffffff00410042") };
    QTest::newRow("count beyond any message") << QStringList { QStringLiteral("7ffffff0") + QString::fromLatin1(QByteArray(64, 'A').toHex()) };
    QTest::newRow("cut short") << QStringList { QString::fromLatin1(good.left(good.size() - 3).toHex()) };
}

void TestVireloLocalSocketIpcServerV1::malformedFramesIgnored()
{
    QFETCH(QStringList, parts);
    const QString name = uniqueName();
    VireloLocalSocketIpcServerV1 server(name);
    QSignalSpy spy(&server, &VireloLocalSocketIpcServerV1::vroSignalMessageReceived);
    QCOMPARE(sendRaw(name, parts).exitCode, 0);
    // The wait lets the event loop deal with the frame and the closed connection; without it the
    // count would be 0 whatever the server did.
    QTest::qWait(200);
    QCOMPARE(spy.count(), 0);
    // The server goes on serving.
    QCOMPARE(peerSend(name, QStringLiteral("SSOLOGOUT"), SimpleCrypt::platformKey()).exitCode, 0);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("SSOLOGOUT"));
}

void TestVireloLocalSocketIpcServerV1::inflatingFrameIsNotAMessage()
{
    // A frame of about 125 KB whose body inflates to 46 MiB (it used to become a 46 MiB
    // message): deciphering stops at the longest message's size, no message comes out,
    // and the server goes on serving.
    const QString name = uniqueName();
    VireloLocalSocketIpcServerV1 server(name);
    QSignalSpy spy(&server, &VireloLocalSocketIpcServerV1::vroSignalMessageReceived);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refused cypher text inflating beyond")));
    const TestSupport::Run run = TestSupport::run(
        QStringLiteral("python3"), { TestSupport::sourcePath(QStringLiteral("tests/support/localmessagepeer.py")),
                                     QStringLiteral("sendbomb"), hex(SimpleCrypt::platformKey()),
                                     VireloLocalSocketIpcServerV1::socketPath(name), QStringLiteral("46") });
    QCOMPARE(run.exitCode, 0);
    // The refused text still gives one signal, with an empty string. Its 46 MiB would fit in
    // SimpleCrypt's default bound of 64 MiB, so the refusal depends on the server setting a lower
    // bound of its own.
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QString());

    // The longest message still arrives whole.
    const QString longest = QStringLiteral("SSOLOGOUT:").repeated(VireloLocalSocketIpcServerV1::maximumMessageCharacters / 10);
    // The repeated text has 10 characters, so this is the longest multiple of ten within the
    // limit. It guards against a bound set too low for a message that is allowed.
    QCOMPARE(peerSend(name, longest, SimpleCrypt::platformKey()).exitCode, 0);
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toString(), longest);
}

void TestVireloLocalSocketIpcServerV1::silentPeerDoesNotBlock()
{
    const QString name = uniqueName();
    VireloLocalSocketIpcServerV1 server(name);
    QSignalSpy spy(&server, &VireloLocalSocketIpcServerV1::vroSignalMessageReceived);
    // A peer that connects and says nothing for three seconds.
    QProcess silent;
    // The script reports its connection and then blocks on its input, so the test decides when it
    // ends by closing that input.
    silent.start(QStringLiteral("python3"), { QStringLiteral("-c"), QStringLiteral(
        "import socket, sys, time\n"
        "s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)\n"
        "s.connect(sys.argv[1])\n"
        "print('connected', flush=True)\n"
        "sys.stdin.read()\n"), VireloLocalSocketIpcServerV1::socketPath(name) });
    QVERIFY(silent.waitForReadyRead(5000));
    // The server has taken the silent connection.
    QTRY_COMPARE(server.findChildren<QLocalSocket *>().size(), 1);
    QCOMPARE(peerSend(name, QStringLiteral("QUIT:a"), SimpleCrypt::platformKey()).exitCode, 0);
    // The other peer is heard while the silent one still holds its connection (it holds it
    // until its input is closed).
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 15000);
    // That the silent process is still running shows that the second peer was heard beside it and
    // not after it.
    QCOMPARE(silent.state(), QProcess::Running);
    silent.closeWriteChannel();
    QVERIFY(silent.waitForFinished(5000));
    QCOMPARE(spy.count(), 1);
}

void TestVireloLocalSocketIpcServerV1::slowPeerIsReadWhole()
{
    const QString name = uniqueName();
    VireloLocalSocketIpcServerV1 server(name);
    QSignalSpy spy(&server, &VireloLocalSocketIpcServerV1::vroSignalMessageReceived);
    const QString text = QStringLiteral("HELLO:ssoAnswer:bG9naW4=:cGFzcw==");
    const QByteArray frame = frameOf(SimpleCrypt(SimpleCrypt::platformKey()).encipherText(text));
    // The cuts fall at the awkward places: after 2 bytes, in the middle of the count, and after
    // 11, which is 7 bytes into the text and so in the middle of a UTF-16 character. The server
    // has to keep what it has and wait for the rest.
    const QStringList parts { QString::fromLatin1(frame.left(2).toHex()), QStringLiteral("sleep:0.3"),
                              QString::fromLatin1(frame.mid(2, 9).toHex()), QStringLiteral("sleep:0.3"),
                              QString::fromLatin1(frame.mid(11).toHex()) };
    QProcess peer;
    QCOMPARE(sendRaw(name, parts).exitCode, 0);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), text);
}

void TestVireloLocalSocketIpcServerV1::settingsRecordAndForgetTheServer()
{
    const QString name = uniqueName();
    // The server is on the heap so that it can be destroyed halfway: the constructor writes the
    // name and process id, and the destructor must remove both, and the socket file too.
    auto *server = new VireloLocalSocketIpcServerV1(name);
    {
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("VireloLocalSocketIpcServerV1")).toString(), name);
        QCOMPARE(settings.value(QStringLiteral("VireloLocalSocketIpcServerV1-PID")).toLongLong(),
                 QCoreApplication::applicationPid());
    }
    delete server;
    QSettings settings;
    QVERIFY(!settings.contains(QStringLiteral("VireloLocalSocketIpcServerV1")));
    QVERIFY(!settings.contains(QStringLiteral("VireloLocalSocketIpcServerV1-PID")));
    QVERIFY(!QFileInfo::exists(VireloLocalSocketIpcServerV1::socketPath(name)));
}

// Binding to a path that exists fails, so a server that did not clear the dead program's socket
// file could not listen under the same name after a crash.
void TestVireloLocalSocketIpcServerV1::staleSocketOfDeadProgramIsCleared()
{
    const QString name = uniqueName();
    const QString path = VireloLocalSocketIpcServerV1::socketPath(name);
    // A program killed while listening leaves its socket file behind.
    const TestSupport::Run left = TestSupport::python(QStringLiteral(
        "import socket, sys\n"
        "s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)\n"
        "s.bind(sys.argv[1])\n"
        "s.listen(1)\n"), { path });
    QCOMPARE(left.exitCode, 0);
    QVERIFY(QFileInfo::exists(path));
    {
        // This is the record the dead program would have left. Its process id is far above what
        // Linux gives out, so it cannot belong to a running process. The new server must replace
        // it with its own.
        QSettings settings;
        settings.setValue(QStringLiteral("VireloLocalSocketIpcServerV1"), name);
        settings.setValue(QStringLiteral("VireloLocalSocketIpcServerV1-PID"), 2147483600); // no such process
    }
    VireloLocalSocketIpcServerV1 server(name);
    QVERIFY(server.isListening());
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("VireloLocalSocketIpcServerV1-PID")).toLongLong(),
             QCoreApplication::applicationPid());
    QSignalSpy spy(&server, &VireloLocalSocketIpcServerV1::vroSignalMessageReceived);
    QCOMPARE(peerSend(name, QStringLiteral("SSOLOGOUT"), SimpleCrypt::platformKey()).exitCode, 0);
    QTRY_COMPARE(spy.count(), 1);
}

void TestVireloLocalSocketIpcServerV1::liveServerIsLeftAlone()
{
    const QString name = uniqueName();
    VireloLocalSocketIpcServerV1 first(name);
    QVERIFY(first.isListening());
    // Here the socket file belongs to a server that answers, so the second one must give way: it
    // does not listen and does not remove the file, neither when created nor when deleted.
    auto *second = new VireloLocalSocketIpcServerV1(name);
    QVERIFY(!second->isListening());
    QVERIFY(QFileInfo::exists(VireloLocalSocketIpcServerV1::socketPath(name)));
    delete second;
    QSettings settings;
    // The record is gone although the first server still listens, so a missing record does not
    // mean that there is no server.
    QVERIFY(!settings.contains(QStringLiteral("VireloLocalSocketIpcServerV1")));
    // The first still receives.
    QSignalSpy spy(&first, &VireloLocalSocketIpcServerV1::vroSignalMessageReceived);
    QCOMPARE(peerSend(name, QStringLiteral("SSOLOGOUT"), SimpleCrypt::platformKey()).exitCode, 0);
    QTRY_COMPARE(spy.count(), 1);
}

void TestVireloLocalSocketIpcServerV1::socketIsUserOnly()
{
    const QString name = uniqueName();
    VireloLocalSocketIpcServerV1 server(name);
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(VireloLocalSocketIpcServerV1::socketPath(name)).constData(), &info), 0);
    QVERIFY(S_ISSOCK(info.st_mode));
    // The mask keeps the permission bits of the group and of others: 0700 leaves 0, while 0755
    // would leave 0055 and fail.
    QCOMPARE(int(info.st_mode & 0077), 0);
    QCOMPARE(info.st_uid, ::geteuid());
}

// Linux asks for write permission on the socket file to connect to it, so the file's mode can stop
// another user before a byte is sent. The frame is a good one with the right key, so nothing in
// its content could explain a refusal.
void TestVireloLocalSocketIpcServerV1::otherUserIsRefused()
{
    if (::geteuid() != 0)
        QSKIP("needs root to play another user");
    const QString name = uniqueName();
    VireloLocalSocketIpcServerV1 server(name);
    QSignalSpy spy(&server, &VireloLocalSocketIpcServerV1::vroSignalMessageReceived);
    const QByteArray frame = frameOf(SimpleCrypt(SimpleCrypt::platformKey()).encipherText(QStringLiteral("SSOLOGOUT")));
    const TestSupport::Run run = TestSupport::python(QStringLiteral(
        "import os, socket, sys\n"
        "os.setgid(65534); os.setuid(65534)\n"
        "s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)\n"
        "try:\n"
        "    s.connect(sys.argv[1])\n"
        "    s.sendall(bytes.fromhex(sys.argv[2]))\n"
        "    print('sent')\n"
        "except OSError as e:\n"
        "    print('refused', e.errno)\n"), { VireloLocalSocketIpcServerV1::socketPath(name), QString::fromLatin1(frame.toHex()) });
    QCOMPARE(run.exitCode, 0);
    // The script catches the error and exits with 0 in both cases, so the printed word is what
    // tells a refusal from a delivery.
    QVERIFY2(run.out.startsWith("refused"), run.out.constData());
    QTest::qWait(200);
    QCOMPARE(spy.count(), 0);
}

VIRELO_TEST_MAIN(TestVireloLocalSocketIpcServerV1)

#include "tst_virelolocalsocketipcserverv1.moc"
