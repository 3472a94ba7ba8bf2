/*
 * Checks SimpleCrypt for its byte layout, its round trips, its errors and its limit on inflated
 * size. A cipher text is a version byte 3 and a flag byte, both in clear, then a chained body: a
 * varying lead byte, the checksum or hash if there is one, and the payload. Each body byte is
 * XORed with a key byte and with the cipher byte before it. A Python peer makes or reads the same
 * format in a separate process, so an error shared by both directions of the program's cipher
 * still shows. Slots ending in _data supply the rows for the slot of the same name.
 */
#include <QtTest>

#include "simplecrypt/simplecrypt.h"
#include "testsupport.h"

// The cipher against itself and against an independent peer written from the wire format
// (tests/support/localmessagepeer.py).
class TestSimpleCrypt : public QObject
{
    Q_OBJECT
private slots:
    void emptyTextIsFiveBytes();
    void repetitiveTextIsCompressed();
    void leadByteChangesEveryBodyByte();
    void alteredBodyFailsIntegrity_data();
    void alteredBodyFailsIntegrity();
    void roundTrip_data();
    void roundTrip();
    void notACipherText_data();
    void notACipherText();
    void noKey();
    void hugeAnnouncedSizeRefused();
    void inflationStopsAtTheBound_data();
    void inflationStopsAtTheBound();
    void gibibyteBodyAnnouncingSixteenBytes();
    void peerEnciphersProgramDeciphers_data();
    void peerEnciphersProgramDeciphers();
    void programEnciphersPeerDeciphers_data();
    void programEnciphersPeerDeciphers();

private:
    // The eight bytes of this key all differ, so taking them in the wrong order changes the
    // result. The lowest byte, 0x88, is used first. The other key differs from this one in every
    // byte.
    static constexpr quint64 key = Q_UINT64_C(0x1122334455667788);
    static constexpr quint64 otherKey = Q_UINT64_C(0x0f1e2d3c4b5a6978);
    static QString peer() { return TestSupport::sourcePath(QStringLiteral("tests/support/localmessagepeer.py")); }
    // Python's int(text, 16) accepts the 0x prefix, and leading zeros lost here do not change the
    // number it reads.
    static QString hex(quint64 k) { return QStringLiteral("0x") + QString::number(k, 16); }
};

// Five bytes are the least a checksummed text can take: version, flags, lead byte and two checksum
// bytes. In base64 they make 8 characters.
void TestSimpleCrypt::emptyTextIsFiveBytes()
{
    SimpleCrypt crypt(key);
    const QByteArray cipher = crypt.encipherBytes(QByteArray());
    QCOMPARE(cipher.size(), 5);
    QCOMPARE(int(cipher.at(0)), 3);
    QCOMPARE(int(cipher.at(1)), 0x02);
    // Unchain the checksum field: it is the checksum of the empty payload, 0x0000.
    const char k0 = char(key & 0xff), k1 = char((key >> 8) & 0xff), k2 = char((key >> 16) & 0xff);
    // A plain byte is its cipher byte XOR the cipher byte before it XOR its key byte. With a lead
    // cipher byte of 0x10, a zero checksum gives 0x10 ^ 0x77 = 0x67 and then 0x67 ^ 0x66 = 0x01,
    // and the two lines undo exactly that. The lead byte itself varies, so it has no expected
    // value and k0 is not needed.
    QCOMPARE(char(cipher.at(3) ^ cipher.at(2) ^ k1), char(0));
    QCOMPARE(char(cipher.at(4) ^ cipher.at(3) ^ k2), char(0));
    Q_UNUSED(k0)
    QCOMPARE(crypt.encipherText(QString()).size(), 8);
    QCOMPARE(crypt.decipherBytes(cipher), QByteArray());
    QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoError);
}

void TestSimpleCrypt::repetitiveTextIsCompressed()
{
    SimpleCrypt crypt(key);
    const QString text = QString(QStringLiteral("abcabcabc")).repeated(200);
    const QByteArray cipher = crypt.encipherBytes(text);
    // 0x03 is the compression flag 1 with the checksum flag 2: the default mode chose by itself to
    // compress these 1800 characters.
    QCOMPARE(int(cipher.at(1)), 0x03);
    QVERIFY(cipher.size() < 200);
    QCOMPARE(crypt.decipherText(cipher), text);
}

// The same text gives the same plain body except for its lead byte. The chain carries a difference
// in that byte through to the end: if the lead cipher bytes differ by 0x03, so does every pair
// after them. The version and flag bytes are outside the chain, so the comparison starts at 2.
void TestSimpleCrypt::leadByteChangesEveryBodyByte()
{
    SimpleCrypt crypt(key);
    const QString text = QStringLiteral("HELLO:dunmarsh-marbelune:ssoRequest:");
    const QByteArray first = crypt.encipherBytes(text);
    QByteArray second;
    // Two runs may draw the same lead byte, so the text is enciphered again until they differ. The
    // isEmpty() test must come first: at(2) may not be read on the empty array of the first pass.
    for (int i = 0; i < 1000 && (second.isEmpty() || second.at(2) == first.at(2)); ++i)
        second = crypt.encipherBytes(text);
    QVERIFY(second.at(2) != first.at(2));
    QCOMPARE(second.size(), first.size());
    for (int i = 2; i < first.size(); ++i)
        QVERIFY2(first.at(i) != second.at(i), qPrintable(QString::number(i)));
    QCOMPARE(crypt.decipherText(first), text);
    QCOMPARE(crypt.decipherText(second), text);
}

// Position 2 is the lead byte, 3 and 4 are the checksum, 10 lies in the payload and -1 stands for
// the last byte, which has no following byte to disturb. Positions 0 and 1 are left out because
// they are not part of the enciphered body.
void TestSimpleCrypt::alteredBodyFailsIntegrity_data()
{
    QTest::addColumn<int>("position");
    for (int position : { 2, 3, 4, 10, -1 })
        QTest::newRow(qPrintable(QString::number(position))) << position;
}

void TestSimpleCrypt::alteredBodyFailsIntegrity()
{
    QFETCH(int, position);
    SimpleCrypt crypt(key);
    QByteArray cipher = crypt.encipherBytes(QStringLiteral("IPCSSOLOGIN:bG9naW4=:cGFzcw=="));
    const int at = position < 0 ? cipher.size() - 1 : position;
    // Changing cipher byte i changes plain bytes i and i+1: the checksum field, or the
    // payload it covers, no longer match.
    cipher[at] = char(cipher.at(at) ^ 0x5a);
    QCOMPARE(crypt.decipherBytes(cipher), QByteArray());
    QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorIntegrityFailed);
}

// The numbers are cast to the enums by roundTrip(): compression 0 is auto, 1 always, 2 never;
// integrity 0 is none, 1 checksum, 2 hash. Renumbering either enum would silently change what the
// rows test.
void TestSimpleCrypt::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("compression");
    QTest::addColumn<int>("integrity");
    const QString accents = QStringLiteral("é à ç œ — 日本");
    QTest::newRow("ascii auto checksum") << QStringLiteral("SSOLOGOUT") << 0 << 1;
    QTest::newRow("accents auto checksum") << accents << 0 << 1;
    QTest::newRow("always hash") << accents << 1 << 2;
    QTest::newRow("never hash") << QStringLiteral("x").repeated(500) << 2 << 2;
    QTest::newRow("never none") << QStringLiteral("QUIT:abc") << 2 << 0;
    QTest::newRow("always none") << QStringLiteral("QUIT:abc") << 1 << 0;
}

void TestSimpleCrypt::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(int, compression);
    QFETCH(int, integrity);
    SimpleCrypt writer(key);
    writer.setCompressionMode(SimpleCrypt::CompressionMode(compression));
    writer.setIntegrityProtectionMode(SimpleCrypt::IntegrityProtectionMode(integrity));
    const QString cipher = writer.encipherText(text);
    const QByteArray bytes = QByteArray::fromBase64(cipher.toLatin1());
    // Always with hash must give 1 | 4 = 5, and never with none gives 0. In auto mode the choice
    // is the cipher's own, so the compression bit is copied from the result and only the integrity
    // bits are really checked.
    const int expectedFlags = (compression == 1 || (compression == 0 && bytes.at(1) & 1) ? 1 : 0)
                              | (integrity == 1 ? 2 : integrity == 2 ? 4 : 0);
    QCOMPARE(int(bytes.at(1)), expectedFlags);
    // The reader keeps its default modes: it accepts every combination of flags.
    SimpleCrypt reader(key);
    QCOMPARE(reader.decipherText(cipher), text);
    QCOMPARE(reader.lastError(), SimpleCrypt::ErrorNoError);
}

// Error 2 is for a first byte other than 3, or no byte at all. Error 3 is for a text that starts
// well but ends before its integrity field is complete: after the lead byte the checksum row has
// nothing, and the hash row has three bytes, too few for a hash.
void TestSimpleCrypt::notACipherText_data()
{
    QTest::addColumn<QByteArray>("cipher");
    QTest::addColumn<int>("error");
    QTest::newRow("empty") << QByteArray() << 2;
    QTest::newRow("version 2") << QByteArray("\x02\x02\x10\x20\x30", 5) << 2;
    QTest::newRow("plain words") << QByteArray("hello world") << 2;
    QTest::newRow("checksum flag, no field") << QByteArray("\x03\x02\x55", 3) << 3;
    QTest::newRow("hash flag, short field") << QByteArray("\x03\x04\x55\x01\x02\x03", 6) << 3;
}

void TestSimpleCrypt::notACipherText()
{
    QFETCH(QByteArray, cipher);
    QFETCH(int, error);
    SimpleCrypt crypt(key);
    // Each ignoreMessage() covers one warning and fails the test if that warning does not come, so
    // it is set again before the second call.
    if (error == 2)
        QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
    QCOMPARE(crypt.decipherBytes(cipher), QByteArray());
    QCOMPARE(int(crypt.lastError()), error);
    // The same through the text form.
    if (error == 2)
        QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
    QCOMPARE(crypt.decipherText(QString::fromLatin1(cipher.toBase64())), QString());
}

void TestSimpleCrypt::noKey()
{
    SimpleCrypt crypt;
    QTest::ignoreMessage(QtWarningMsg, "No key set.");
    QCOMPARE(crypt.encipherText(QStringLiteral("abc")), QString());
    QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoKeySet);
    QTest::ignoreMessage(QtWarningMsg, "No key set.");
    QCOMPARE(crypt.decipherText(QStringLiteral("AwI=")), QString());
    // The failed calls leave the object usable: once it has a key, the same instance enciphers and
    // deciphers.
    crypt.setCipherKey(key);
    QCOMPARE(crypt.decipherText(crypt.encipherText(QStringLiteral("abc"))), QStringLiteral("abc"));
}

void TestSimpleCrypt::hugeAnnouncedSizeRefused()
{
    // A compressed payload announcing 4 GiB minus one, with a valid checksum: refused before
    // any allocation.
    const TestSupport::Run run = TestSupport::python(QStringLiteral(
        "import sys, base64, struct\n"
        "sys.path.insert(0, sys.argv[1])\n"
        "import localmessagepeer as p\n"
        "payload = struct.pack('>I', 0xFFFFFFFF) + bytes(10)\n"
        "k = p.key_bytes(int(sys.argv[2], 16))\n"
        "body = bytes([7]) + struct.pack('>H', p.crc_iso3309(payload)) + payload\n"
        "out, last = bytearray(), 0\n"
        "for i, b in enumerate(body):\n"
        "    last = b ^ k[i % 8] ^ last\n"
        "    out.append(last)\n"
        "print(base64.b64encode(bytes([3, 3]) + bytes(out)).decode())\n"),
        { TestSupport::sourcePath(QStringLiteral("tests/support")), hex(key) });
    QCOMPARE(run.exitCode, 0);
    SimpleCrypt crypt(key);
    // The checksum of this body is right, so only the announced size can cause the refusal. The
    // error code is the same as for a damaged text; it is the warning that tells the two apart.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refused cypher text")));
    QCOMPARE(crypt.decipherText(QString::fromLatin1(run.out.trimmed())), QString());
    QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorIntegrityFailed);
}

// The bound is inclusive: 1000 bytes pass under a bound of 1000 and 1001 do not. As 0 in this
// column means that the setter is not called, the row for an empty text hands it -1 instead.
void TestSimpleCrypt::inflationStopsAtTheBound_data()
{
    QTest::addColumn<int>("bound"); // 0: the default
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("read");
    QTest::newRow("at the bound") << 1000 << 1000 << true;
    QTest::newRow("one byte past the bound") << 1000 << 1001 << false;
    QTest::newRow("far past the bound") << 1000 << 4 * 1024 * 1024 << false;
    QTest::newRow("zero bound, empty text") << -1 << 0 << true;
    QTest::newRow("default bound, 1 MiB") << 0 << 1024 * 1024 << true;
}

void TestSimpleCrypt::inflationStopsAtTheBound()
{
    QFETCH(int, bound);
    QFETCH(int, size);
    QFETCH(bool, read);
    SimpleCrypt writer(key);
    // Without compression nothing would be inflated, and the rows would not reach the limit they
    // are about.
    writer.setCompressionMode(SimpleCrypt::CompressionAlways);
    const QByteArray plain(size, 'a');
    const QByteArray cipher = writer.encipherBytes(plain);
    SimpleCrypt reader(key);
    QCOMPARE(reader.maximumPlaintextSize(), 64 * 1024 * 1024);
    if (bound)
        reader.setMaximumPlaintextSize(bound);
    if (!read)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refused cypher text")));
    QCOMPARE(reader.decipherBytes(cipher), read ? plain : QByteArray());
    QCOMPARE(reader.lastError(), read ? SimpleCrypt::ErrorNoError : SimpleCrypt::ErrorIntegrityFailed);
}

void TestSimpleCrypt::gibibyteBodyAnnouncingSixteenBytes()
{
    // About a megabyte of cipher text (made by the independent peer) whose body says 16
    // bytes and inflates to 1 GiB: inflation stops at the bound, and memory with it.
    const TestSupport::Run run = TestSupport::run(
        QStringLiteral("python3"), { TestSupport::sourcePath(QStringLiteral("tests/support/localmessagepeer.py")),
                                     QStringLiteral("bomb"), hex(key), QStringLiteral("1024") });
    QCOMPARE(run.exitCode, 0);
    const QString cipherText = QString::fromLatin1(run.out.trimmed());
    QVERIFY(cipherText.size() < 2 * 1024 * 1024);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        QSKIP("the peak memory of the process cannot be reset here");
    // QFile buffers the write, so closing makes sure the 5 has reached the kernel, which then
    // resets the peak (VmHWM) to the present size. This must come before the first reading, or an
    // earlier peak would count as growth.
    clear.close();
    const qint64 before = TestSupport::processStatusKiB("VmRSS:");
    SimpleCrypt crypt(key);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refused cypher text inflating beyond")));
    QCOMPARE(crypt.decipherBytes(cipherText), QByteArray());
    QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorIntegrityFailed);
    const qint64 grown = TestSupport::processStatusKiB("VmHWM:") - before;
    // The limit is 131072 KiB, twice the default bound of 64 MiB, which leaves room for working
    // buffers. Inflating the whole body would add 1048576 KiB.
    QVERIFY2(grown < 2 * 64 * 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(grown)));
}

void TestSimpleCrypt::peerEnciphersProgramDeciphers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("compression");
    QTest::addColumn<QString>("integrity");
    QTest::newRow("hello") << QStringLiteral("HELLO:ssoAnswer:YQ==:Yg==") << "auto" << "checksum";
    QTest::newRow("accents") << QStringLiteral("élève à l'école") << "auto" << "checksum";
    QTest::newRow("long") << QStringLiteral("IPCSSOLOGIN:").repeated(100) << "auto" << "checksum";
    QTest::newRow("hash") << QStringLiteral("QUIT:dunmarsh-marbelune") << "auto" << "hash";
    QTest::newRow("hash compressed") << QStringLiteral("z").repeated(300) << "always" << "hash";
    QTest::newRow("empty") << QString() << "auto" << "checksum";
}

void TestSimpleCrypt::peerEnciphersProgramDeciphers()
{
    QFETCH(QString, text);
    QFETCH(QString, compression);
    QFETCH(QString, integrity);
    const TestSupport::Run run = TestSupport::python(QStringLiteral(
        "import sys\n"
        "sys.path.insert(0, sys.argv[1])\n"
        "import localmessagepeer as p\n"
        "print(p.encipher(int(sys.argv[2], 16), sys.argv[3], compression=sys.argv[4], integrity=sys.argv[5]))\n"),
        { TestSupport::sourcePath(QStringLiteral("tests/support")), hex(key), text, compression, integrity });
    QCOMPARE(run.exitCode, 0);
    const QString cipher = QString::fromLatin1(run.out.trimmed());
    QCOMPARE(SimpleCrypt(key).decipherText(cipher), text);
    // With another key the checksum does not match: an empty text.
    if (integrity != QLatin1String("none") && !text.isEmpty()) {
        // The version and flags are in clear, so a wrong key gets past them and is caught by the
        // checksum or hash. An empty text is left out because its result would be empty with
        // either key.
        SimpleCrypt wrong(otherKey);
        QCOMPARE(wrong.decipherText(cipher), QString());
        QCOMPARE(wrong.lastError(), SimpleCrypt::ErrorIntegrityFailed);
    }
}

void TestSimpleCrypt::programEnciphersPeerDeciphers_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("hello") << QStringLiteral("HELLO:dunmarsh-marbelune:ssoRequest:");
    QTest::newRow("accents") << QStringLiteral("Ça marche, été œuvre");
    QTest::newRow("long compressed") << QStringLiteral("abcd").repeated(400);
}

// The peer writes UTF-8 bytes straight to its output, with no line end, so the comparison needs no
// trimming and does not depend on Python's output encoding. With the other key the peer also exits
// with 0, and only the empty output shows that it refused the text.
void TestSimpleCrypt::programEnciphersPeerDeciphers()
{
    QFETCH(QString, text);
    const QString cipher = SimpleCrypt(key).encipherText(text);
    const QString code = QStringLiteral(
        "import sys\n"
        "sys.path.insert(0, sys.argv[1])\n"
        "import localmessagepeer as p\n"
        "sys.stdout.buffer.write(p.decipher(int(sys.argv[2], 16), sys.argv[3]).encode('utf-8'))\n");
    const QString support = TestSupport::sourcePath(QStringLiteral("tests/support"));
    TestSupport::Run run = TestSupport::python(code, { support, hex(key), cipher });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QString::fromUtf8(run.out), text);
    run = TestSupport::python(code, { support, hex(otherKey), cipher });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QString::fromUtf8(run.out), QString());
}

VIRELO_TEST_MAIN(TestSimpleCrypt)

#include "tst_simplecrypt.moc"
