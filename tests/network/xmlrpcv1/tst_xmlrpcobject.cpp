/*
 * Checks the XML-RPC conversions in both directions without a network: XML to QVariant through
 * demarshalValue() and whole responses, and QVariant to XML through marshalValue() and
 * buildCall(). Whole responses go through decode(), which makes a fresh XmlRpcObject, records the
 * signals it emits while parsing and checks that it has deleted itself, so results and faults
 * together must come to exactly one. The bounds on the tree are environment settings read while
 * decoding, which is why a test sets them just before and unsets them just after. Some written
 * documents are also read by Python's xmlrpc.client as an independent opinion.
 */
#include <QtTest>

#include "testsupport.h"
#include "xmlrpcv1/xmlrpcfault.h"
#include "xmlrpcv1/xmlrpcobject.h"

#include <QDomDocument>

// Decodes one response and keeps whichever signal came out of it.
struct Decoded
{
    // Counters rather than flags, so that a signal emitted twice, or a result together with a
    // fault, is noticed.
    int results = 0;
    int faults = 0;
    QVariant value;
    int code = 0;
    QString text;
};

static Decoded decode(const QString &response)
{
    Decoded d;
    // Allocated on the heap because the object deletes itself after its response; on the stack it
    // would be destroyed twice.
    auto *rpc = new XmlRpcObject;
    QPointer<XmlRpcObject> guard(rpc);
    // The lambda holds a reference to the local d, which works because the signal is emitted
    // inside parseResponse(), before this function returns.
    QObject::connect(rpc, &XmlRpcObject::aresponse, [&d](QVariant &value, QNetworkReply *) {
        ++d.results;
        // Copied out here, since the reference is only good for the duration of the signal.
        d.value = value;
    });
    QObject::connect(rpc, &XmlRpcObject::fault, [&d](int code, const QString &text, QNetworkReply *) {
        ++d.faults;
        d.code = code;
        d.text = text;
    });
    rpc->parseResponse(response, nullptr);
    // The guard turns null when the object is destroyed. No event loop runs in between, so a
    // deletion merely scheduled for later would be caught too. Adding 1000 breaks the tests'
    // demand for a single outcome without needing a field of its own.
    if (guard)
        d.faults += 1000; // the decoder must be gone after one response
    return d;
}

static QString readData(const QString &name)
{
    QFile file(TestSupport::sourcePath(QStringLiteral("tests/data/") + name));
    // An unreadable file gives an empty document, which is itself refused as not well formed; rows
    // using a file therefore also name a text that the fault must contain.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

static QString response(const QString &valueXml)
{
    return QStringLiteral("<?xml version=\"1.0\"?><methodResponse><params><param>%1</param></params></methodResponse>")
        .arg(valueXml);
}

class TestXmlRpcObject : public QObject
{
    Q_OBJECT
private slots:
    void readValue_data();
    void readValue();
    void writeValue_data();
    void writeValue();
    void unwritableTypesLeaveNoValue();
    void structMembersInKeyOrder();
    void callDocumentIsWhatPythonReads();
    void responseDocuments_data();
    void responseDocuments();
    void hostileDocuments_data();
    void hostileDocuments();
    void deepNestingIsRefused();
    void treeBoundsAreSettings_data();
    void treeBoundsAreSettings();
    void largeStructReplyStaysSmall();
    void hostileValues();
    void faultTravelsInVariantAndAsDocument();
    void invalidCharactersAreDropped();
};

void TestXmlRpcObject::readValue_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QVariant>("expected");
    // Text without a type element becomes a QString, whereas a "string" element below becomes a
    // QByteArray. Callers can tell the two forms apart by type.
    QTest::newRow("untyped text") << "<value>abc</value>" << QVariant(QStringLiteral("abc"));
    QTest::newRow("empty value") << "<value></value>" << QVariant(QString());
    QTest::newRow("string as bytes") << "<value><string>abc</string></value>" << QVariant(QByteArray("abc"));
    // U+00E9 fits Latin-1, so the text is stored with one byte per character: the single byte e9,
    // not the two bytes c3 a9 of UTF-8.
    QTest::newRow("e acute as one byte") << QString::fromUtf8("<value><string>é</string></value>")
                                         << QVariant(QByteArray("\xe9"));
    QTest::newRow("outside latin-1 as utf-8") << QString::fromUtf8("<value><string>cœur €</string></value>")
                                              << QVariant(QString::fromUtf8("cœur €").toUtf8());
    // The encoding is chosen for the string as a whole. The accented letters would fit Latin-1,
    // but the "œ" does not, so they too are written as two UTF-8 bytes each.
    QTest::newRow("accents beside oe as utf-8") << QString::fromUtf8("<value><string>sœur aînée</string></value>")
                                                << QVariant(QString::fromUtf8("sœur aînée").toUtf8());
    // Reference 339 is U+0153, the "œ". It is resolved before the encoding is chosen, so it counts
    // just like the letter typed directly.
    QTest::newRow("oe as a character reference") << QString::fromUtf8("<value><string>b&#339;uf</string></value>")
                                                 << QVariant(QString::fromUtf8("bœuf").toUtf8());
    QTest::newRow("int") << "<value><int>-42</int></value>" << QVariant(-42);
    QTest::newRow("INT upper case") << "<value><INT>7</INT></value>" << QVariant(7);
    QTest::newRow("i4") << "<value><i4>5</i4></value>" << QVariant(5);
    // Text that is no number reads as 0 and keeps the int type; it does not make the value
    // invalid.
    QTest::newRow("int not a number") << "<value><int>x1</int></value>" << QVariant(0);
    QTest::newRow("double") << "<value><double>2.5</double></value>" << QVariant(2.5);
    QTest::newRow("boolean true") << "<value><boolean>true</boolean></value>" << QVariant(true);
    QTest::newRow("Boolean TRUE") << "<value><Boolean>TRUE</Boolean></value>" << QVariant(true);
    QTest::newRow("boolean 1") << "<value><boolean>1</boolean></value>" << QVariant(true);
    QTest::newRow("boolean yes") << "<value><boolean>yes</boolean></value>" << QVariant(false);
    // The text is compared without trimming, so a leading blank is enough to turn a 1 into false.
    QTest::newRow("boolean blank 1") << "<value><boolean> 1</boolean></value>" << QVariant(false);
    // Line breaks inside the data are skipped: "aGVs" and "bG8=" together decode to "hello".
    QTest::newRow("base64 folded") << "<value><base64>\naGVs\nbG8=\n</base64></value>" << QVariant(QByteArray("hello"));
    QTest::newRow("dateTime") << "<value><dateTime.iso8601>20140305T08:09:10</dateTime.iso8601></value>"
                              << QVariant(QDateTime(QDate(2014, 3, 5), QTime(8, 9, 10)));
    // The lower-case tag is recognised, but the hyphens do not fit the layout. The result is an
    // invalid date-time that still has the date-time type, unlike the untyped variant of an
    // unknown element.
    QTest::newRow("datetime other layout") << "<value><datetime>2014-03-05T08:09:10</datetime></value>"
                                           << QVariant(QDateTime());
    QTest::newRow("nil") << "<value><nil/></value>" << QVariant();
    QTest::newRow("unknown type") << "<value><float>1</float></value>" << QVariant();
    // The blanks and line ends around the inner elements are text nodes too. They must neither
    // count as array items nor make the outer value look like untyped text.
    QTest::newRow("array with indentation")
        << "<value>\n <array>\n  <data>\n   <value><int>1</int></value>\n   <value>two</value>\n  </data>\n </array>\n</value>"
        << QVariant(QVariantList { 1, QStringLiteral("two") });
    QTest::newRow("struct, later member wins")
        << "<value><struct><member><name>k</name><value><int>1</int></value></member>"
           "<member><name>k</name><value><int>2</int></value></member></struct></value>"
        << QVariant(QVariantMap { { QStringLiteral("k"), 2 } });
}

void TestXmlRpcObject::readValue()
{
    QFETCH(QString, xml);
    QFETCH(QVariant, expected);
    QDomDocument doc;
    // A row whose own XML is broken stops here and is not mistaken for a decoding error.
    QVERIFY(doc.setContent(xml));
    const QVariant value = XmlRpcObject::demarshalValue(doc.documentElement());
    // The type is compared first because QVariant's == converts between types: the string "abc"
    // and the bytes "abc" would pass as equal.
    QCOMPARE(value.type(), expected.type());
    QCOMPARE(value, expected);
}

void TestXmlRpcObject::writeValue_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("true") << QVariant(true) << "<value><boolean>1</boolean></value>";
    QTest::newRow("negative int") << QVariant(-3) << "<value><int>-3</int></value>";
    // Six significant digits are written, so this value loses its last one: a reader gets 1234570.
    QTest::newRow("double, 6 digits") << QVariant(1234567.0) << "<value><double>1.23457e+06</double></value>";
    QTest::newRow("whole double") << QVariant(3.0) << "<value><double>3</double></value>";
    QTest::newRow("string escaped") << QVariant(QStringLiteral("a<b&c")) << "<value><string>a&lt;b&amp;c</string></value>";
    // Bytes go out as base64. Since a "string" element is read into bytes, a value that is read
    // and written again changes its element.
    QTest::newRow("bytes") << QVariant(QByteArray("hello")) << "<value><base64>aGVsbG8=</base64></value>";
    QTest::newRow("date-time") << QVariant(QDateTime(QDate(2014, 3, 5), QTime(8, 9, 10)))
                               << "<value><dateTime.iso8601>20140305T08:09:10</dateTime.iso8601></value>";
    QTest::newRow("list") << QVariant(QVariantList { 1 })
                          << "<value><array><data><value><int>1</int></value></data></array></value>";
}

void TestXmlRpcObject::writeValue()
{
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    const QDomElement element = XmlRpcObject::marshalValue(value);
    QString text;
    QTextStream stream(&text);
    // An indent of -1 writes the element on one line without added blanks, which makes an exact
    // comparison possible.
    element.save(stream, -1);
    QCOMPARE(text.trimmed(), expected);
}

void TestXmlRpcObject::unwritableTypesLeaveNoValue()
{
    XmlRpcObject rpc;
    // The string list, unsigned int, 64-bit integer, date and time have no written form here. The
    // map has one, but its member holds an unsigned int, so the same rule is tested one level
    // down.
    const QString call = rpc.buildCall(QStringLiteral("m"),
                                       { QStringList { "a" }, QVariant(uint(1)), QVariant(qlonglong(1)),
                                         QDate(2014, 1, 1), QTime(1, 2),
                                         QVariantMap { { QStringLiteral("k"), QVariant(uint(2)) } } });
    QDomDocument doc;
    QVERIFY(doc.setContent(call));
    const QDomNodeList params = doc.elementsByTagName(QStringLiteral("param"));
    QCOMPARE(params.count(), 6);
    // The param elements remain, only empty, so later arguments keep their position. The index in
    // the message tells which type was written after all.
    for (int i = 0; i < 5; ++i)
        QVERIFY2(params.at(i).firstChildElement().isNull(), qPrintable(QString::number(i)));
    // Inside a struct the member keeps its name and lacks only the value.
    const QDomElement member = doc.elementsByTagName(QStringLiteral("member")).at(0).toElement();
    QCOMPARE(member.firstChildElement().tagName(), QStringLiteral("name"));
    QVERIFY(member.firstChildElement(QStringLiteral("value")).isNull());
}

void TestXmlRpcObject::structMembersInKeyOrder()
{
    const QDomElement element = XmlRpcObject::marshalValue(
        QVariantMap { { QStringLiteral("b"), 1 }, { QStringLiteral("B"), 2 }, { QStringLiteral("a"), 3 } });
    QStringList names;
    const QDomNodeList list = element.elementsByTagName(QStringLiteral("name"));
    for (int i = 0; i < list.count(); ++i)
        names << list.at(i).toElement().text();
    // The map sorts its keys by character code, so upper case comes first: B is 66, a is 97 and b
    // is 98. Insertion order has no part in it.
    QCOMPARE(names, (QStringList { "B", "a", "b" }));
}

void TestXmlRpcObject::callDocumentIsWhatPythonReads()
{
    XmlRpcObject rpc;
    const QString empty = rpc.buildCall(QStringLiteral("virelo.sso.login"), QVariantList());
    // Compared character by character, so the declaration, the indentation by one blank and the
    // short form of the empty params element are all fixed. A change of layout shows up here
    // first.
    QCOMPARE(empty, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<methodCall>\n"
                                   " <methodName>virelo.sso.login</methodName>\n <params/>\n</methodCall>\n"));

    // The length is passed explicitly because the first byte is zero, which would otherwise end
    // the array before it began. The last argument nests a list in a map in a list.
    const QVariantList args { 7, true, 2.5, QString::fromUtf8("é <x>"), QByteArray("\x00\xff", 2),
                              QDateTime(QDate(2014, 3, 5), QTime(8, 9, 10)),
                              QVariantList { 1, QVariantMap { { QStringLiteral("in"), QVariantList { false } } } } };
    // With use_builtin_types, Python hands back bytes and datetime objects instead of its own
    // wrappers, so their repr() can be compared directly.
    TestSupport::Run result = TestSupport::run(
        QStringLiteral("python3"),
        { QStringLiteral("-c"),
          QStringLiteral("import sys, xmlrpc.client\n"
                         "params, method = xmlrpc.client.loads(sys.stdin.buffer.read(), use_builtin_types=True)\n"
                         "print(method, ascii(params))\n") },
        30000, rpc.buildCall(QStringLiteral("test.types"), args).toUtf8());
    QVERIFY2(result.exitCode == 0, result.err.constData());
    // ascii() escapes the "é" as \xe9, which keeps the comparison independent of the encoding
    // Python uses for its output.
    QCOMPARE(QString::fromUtf8(result.out).trimmed(),
             QStringLiteral("test.types (7, True, 2.5, '\\xe9 <x>', b'\\x00\\xff', "
                            "datetime.datetime(2014, 3, 5, 8, 9, 10), [1, {'in': [False]}])"));
}

void TestXmlRpcObject::responseDocuments_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("isResult");
    // Has two uses: the decoded value when a result is expected, and otherwise the text of the
    // fault, with the code in the next column.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("code");
    QTest::newRow("int 42") << response("<value><int>42</int></value>") << true << QVariant(42) << 0;
    QTest::newRow("second param ignored")
        << "<methodResponse><params><param><value><int>1</int></value></param>"
           "<param><value><int>2</int></value></param></params></methodResponse>"
        << true << QVariant(1) << 0;
    // A response without a parameter is a result, not a fault; its value is an invalid variant.
    QTest::newRow("empty params") << "<methodResponse><params/></methodResponse>" << true << QVariant() << 0;
    QTest::newRow("Fault capitalised")
        << "<methodResponse><Fault><value><struct><member><name>faultCode</name><value><int>4</int></value></member>"
           "<member><name>faultString</name><value><string>abc</string></value></member></struct></value></Fault>"
           "</methodResponse>"
        << false << QVariant(QStringLiteral("abc")) << 4;
    // The first child node of the response decides what it is, and a comment counts as one. The
    // params element behind it is therefore not looked at.
    QTest::newRow("comment first") << "<methodResponse><!-- x --><params/></methodResponse>" << false
                                   << QVariant(QStringLiteral("parse error: invalid xml-rpc. not conforming to spec."))
                                   << -32600;
    QTest::newRow("other element") << "<methodResponse><result/></methodResponse>" << false
                                   << QVariant(QStringLiteral("parse error: invalid xml-rpc. not conforming to spec."))
                                   << -32600;
}

void TestXmlRpcObject::responseDocuments()
{
    QFETCH(QString, document);
    QFETCH(bool, isResult);
    QFETCH(QVariant, value);
    QFETCH(int, code);
    const Decoded d = decode(document);
    // Also fails if the decoder object survived, because decode() then adds 1000 to the faults.
    QCOMPARE(d.results + d.faults, 1);
    if (isResult) {
        QCOMPARE(d.results, 1);
        QCOMPARE(d.value, value);
    } else {
        QCOMPARE(d.faults, 1);
        QCOMPARE(d.code, code);
        QCOMPARE(d.text, value.toString());
    }
}

void TestXmlRpcObject::hostileDocuments_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("mustContain");
    // Every text contains the empty string, so this row checks only the code and the start of the
    // message.
    QTest::newRow("empty") << QString() << "";
    QTest::newRow("truncated") << readData("xmlrpc-truncated.xml") << "line 5";
    QTest::newRow("billion laughs") << readData("xmlrpc-billion-laughs.xml") << "document type";
    QTest::newRow("external entity") << readData("xmlrpc-external-entity.xml") << "document type";
    QTest::newRow("undeclared entity") << readData("xmlrpc-undeclared-entity.xml") << "nothere";
    QTest::newRow("entity then deep nesting") << readData("xmlrpc-entity-then-deep.xml") << "line 1";
    QString attributes;
    // The names are numbered because a repeated attribute name is an error of its own and would be
    // reported instead of the bound.
    for (int i = 0; i < 100000; ++i)
        attributes += QStringLiteral(" a%1=\"\"").arg(i);
    // The line break moves the element to the second line, since response() puts everything before
    // it on the first. The fault has to name that line.
    QTest::newRow("100000 attributes on one element")
        << response(QStringLiteral("\n<value") + attributes + QStringLiteral("><int>1</int></value>"))
        << "line 2: element with more than 64 attributes";
}

// A struct response of that many string members.
static QString structOf(int members)
{
    QString xml = QStringLiteral("<value><struct>");
    // A member takes 64 characters before its number is counted, so this spares most of the
    // regrowth for half a million members.
    xml.reserve(members * 64);
    for (int i = 0; i < members; ++i)
        xml += QStringLiteral("<member><name>m%1</name><value><string>v</string></value></member>").arg(i);
    return response(xml + QStringLiteral("</struct></value>"));
}

void TestXmlRpcObject::treeBoundsAreSettings_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("refusal"); // empty: read
    QString attributes;
    // Gives 63 attributes, a1 to a63; a0 is added below to make 64. The "=" and ">" inside the
    // quotes must count neither as another attribute nor as the end of the tag.
    for (int i = 1; i < 64; ++i)
        attributes += QStringLiteral(" a%1=\"x=y>z\"").arg(i);
    const QString sixtyFour = response(QStringLiteral("<value a0='1'") + attributes + QStringLiteral("><int>7</int></value>"));
    QTest::newRow("64 attributes, quoted = and > inside")
        << QByteArray() << QByteArray() << sixtyFour << QString();
    // One attribute more than in the row above, b besides a0 to a63, so the two rows enclose the
    // limit.
    QTest::newRow("65 attributes")
        << QByteArray() << QByteArray()
        << response(QStringLiteral("<value b='' a0='1'") + attributes + QStringLiteral("><int>7</int></value>"))
        << "element with more than 64 attributes";
    QTest::newRow("attribute bound set lower")
        << QByteArray("VIRELO_NETWORK_MAXXMLATTRIBUTES") << QByteArray("3") << sixtyFour
        << "element with more than 3 attributes";
    // The value element has one attribute, exactly what is allowed. The equals signs in the
    // comment, the CDATA section and the text would exceed the bound if they were counted.
    QTest::newRow("= in comments, CDATA and text")
        << QByteArray("VIRELO_NETWORK_MAXXMLATTRIBUTES") << QByteArray("1")
        << response(QStringLiteral("<!-- <a b='1' c='2' d='3'> --><value n='1'><string><![CDATA[<x a=1 b=2 c=3>]]>"
                                   "a=b c=d</string></value>"))
        << QString();
    // The response, params, param, value, struct elements and four per member.
    QTest::newRow("element bound reached")
        << QByteArray("VIRELO_NETWORK_MAXXMLELEMENTS") << QByteArray("45") << structOf(10) << QString();
    // Ten members give 5 + 4 * 10 = 45 elements, one more than this setting allows; the row above
    // accepts the same document at 45.
    QTest::newRow("element bound passed")
        << QByteArray("VIRELO_NETWORK_MAXXMLELEMENTS") << QByteArray("44") << structOf(10)
        << "more than 44 elements";
}

void TestXmlRpcObject::treeBoundsAreSettings()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, setting);
    QFETCH(QString, document);
    QFETCH(QString, refusal);
    // Rows without a variable run on the default bounds.
    if (!variable.isEmpty())
        qputenv(variable.constData(), setting);
    const Decoded d = decode(document);
    // Unset before the first check, because a failing check returns at once and the next row would
    // inherit the bound.
    if (!variable.isEmpty())
        qunsetenv(variable.constData());
    QCOMPARE(d.results + d.faults, 1);
    if (refusal.isEmpty()) {
        QCOMPARE(d.results, 1);
        QVERIFY(d.value.isValid());
    } else {
        QCOMPARE(d.code, -32700);
        QVERIFY2(d.text.contains(refusal), qPrintable(d.text));
    }
}

void TestXmlRpcObject::largeStructReplyStaysSmall()
{
    // Half a million members in 28 MB: refused at the element bound, before any tree is
    // built for it (such a tree took 0.8 GB).
    const QString document = structOf(500000);
    // Guards the premise of the test: were structOf() to write shorter members, the memory figure
    // below would mean little.
    QVERIFY(document.size() > 28 * 1000 * 1000);
    // On Linux, writing 5 to this file sets the recorded peak memory of the process back to its
    // current use. Without that, an earlier and larger peak would hide what this decoding takes.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        QSKIP("the peak memory of the process cannot be reset here");
    // QFile may hold the single byte in its buffer until it is closed, so this has to come before
    // the first reading.
    clear.close();
    // The document is in memory already and thus part of the starting value; the difference covers
    // only what decoding adds.
    const qint64 before = TestSupport::processStatusKiB("VmRSS:");
    const Decoded d = decode(document);
    // Read before any check, so that their messages and copies do not add to the peak.
    const qint64 peak = TestSupport::processStatusKiB("VmHWM:");
    QCOMPARE(d.faults, 1);
    QCOMPARE(d.code, -32700);
    QVERIFY2(d.text.contains(QLatin1String("more than 100000 elements")), qPrintable(d.text));
    // The text read once more as UTF-8 by the stream reader, and its buffers.
    QVERIFY2(peak - before < 256 * 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(peak - before)));
}

void TestXmlRpcObject::hostileDocuments()
{
    QFETCH(QString, document);
    QFETCH(QString, mustContain);
    const Decoded d = decode(document);
    QCOMPARE(d.results, 0);
    QCOMPARE(d.faults, 1);
    QCOMPARE(d.code, -32700);
    QVERIFY2(d.text.startsWith(QLatin1String("parse error: response not well formed at line ")), qPrintable(d.text));
    // For an attribute or tree bound the text names the reason, and for a syntax error the line or
    // the entity, depending on the row.
    QVERIFY2(d.text.contains(mustContain), qPrintable(d.text));
    // Files listing Unix accounts commonly begin with "root:". Its absence shows that no such
    // local text found its way into the message.
    QVERIFY(!d.text.contains(QLatin1String("root:")));
}

void TestXmlRpcObject::deepNestingIsRefused()
{
    // Far deeper than any stack survives when a DOM tree of it is built and freed.
    const int levels = 200000;
    QString document = QStringLiteral("<methodResponse><params><param>");
    document.reserve(levels * 40);
    // Three elements per round make 600000 open levels. None is closed, so reporting the depth
    // rather than a premature end shows that the reader stopped on the way down.
    for (int i = 0; i < levels; ++i)
        document += QLatin1String("<value><array><data>");
    const Decoded cut = decode(document);
    QCOMPARE(cut.faults, 1);
    QCOMPARE(cut.code, -32700);
    QVERIFY2(cut.text.contains(QLatin1String("nested deeper")), qPrintable(cut.text));

    // Nesting within the limit still reads.
    QString nested = QStringLiteral("<value><int>1</int></value>");
    // Wraps from the inside out. Twenty rounds of three elements, with the three around them and
    // the innermost two, are 65 levels deep.
    for (int i = 0; i < 20; ++i)
        nested = QStringLiteral("<value><array><data>%1</data></array></value>").arg(nested);
    const Decoded fine = decode(response(nested));
    QCOMPARE(fine.results, 1);
    QVariant inner = fine.value;
    // value(0) gives an invalid variant for an empty list instead of aborting, so a level that
    // went missing shows up in the comparison at the end.
    for (int i = 0; i < 20; ++i)
        inner = inner.toList().value(0);
    QCOMPARE(inner, QVariant(1));
}

void TestXmlRpcObject::hostileValues()
{
    const Decoded numbers = decode(readData("xmlrpc-huge-numbers.xml"));
    QCOMPARE(numbers.results, 1);
    // The first three items come out as zero without spoiling the rest: the large double keeps its
    // magnitude, and 2147483647, the largest 32-bit int, is read exactly.
    QCOMPARE(numbers.value.toList(), (QVariantList { 0, 0, 0.0, QVariant(1.2345678901234568e+59), 2147483647 }));

    const Decoded base64 = decode(readData("xmlrpc-bad-base64.xml"));
    QCOMPARE(base64.results, 1);
    const QVariantList list = base64.value.toList();
    QCOMPARE(list.size(), 2);
    // Data that cannot be decoded leaves an invalid variant in its place. The list keeps its
    // length and the following item is still read.
    QVERIFY(!list.at(0).isValid());
    QCOMPARE(list.at(1), QVariant(QByteArray("hello")));
}

void TestXmlRpcObject::faultTravelsInVariantAndAsDocument()
{
    QObject parent;
    // A variant holds copies, so a fault has to be copyable although it is a QObject.
    const QVariant held = QVariant::fromValue(XmlRpcFault(4, QStringLiteral("abc"), &parent));
    QVERIFY(held.canConvert<XmlRpcFault>());
    const XmlRpcFault copy = held.value<XmlRpcFault>();
    // The copy does not take over the parent. Otherwise the parent would own an object on this
    // function's stack and delete it a second time.
    QCOMPARE(copy.parent(), static_cast<QObject *>(nullptr));
    QCOMPARE(copy.faultCode(), 4);
    // The type can be found by its name at run time, not just through the template used above.
    QVERIFY(QMetaType::type("XmlRpcFault") != QMetaType::UnknownType);

    const QString document = XmlRpcFault(4, QString::fromUtf8("déjà abc")).toString();
    // The code stands before the text in the written document.
    QVERIFY(document.indexOf(QLatin1String("faultCode")) < document.indexOf(QLatin1String("faultString")));
    // The document is fed back to the decoder, which must report the same code and the accented
    // text as a fault rather than a result.
    const Decoded d = decode(document);
    QCOMPARE(d.faults, 1);
    QCOMPARE(d.code, 4);
    QCOMPARE(d.text, QString::fromUtf8("déjà abc"));

    const TestSupport::Run python = TestSupport::run(
        QStringLiteral("python3"),
        { QStringLiteral("-c"),
          QStringLiteral("import sys, xmlrpc.client\n"
                         "try:\n    xmlrpc.client.loads(sys.stdin.buffer.read())\n"
                         "except xmlrpc.client.Fault as f:\n    print(f.faultCode, ascii(f.faultString))\n") },
        30000, document.toUtf8());
    QCOMPARE(QString::fromUtf8(python.out).trimmed(), QStringLiteral("4 'd\\xe9j\\xe0 abc'"));
}

void TestXmlRpcObject::invalidCharactersAreDropped()
{
    // Has to be created before the nodes below, since the policy is applied when a node's text is
    // set.
    XmlRpcObject rpc; // sets the process-wide policy
    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("t"));
    // U+0001 is not allowed in XML 1.0, so a document that contained it could not be read by a
    // conforming parser.
    e.appendChild(doc.createTextNode(QStringLiteral("a") + QChar(0x0001) + QStringLiteral("b")));
    doc.appendChild(e);
    // The character disappears without a substitute, and its neighbours close up.
    QCOMPARE(doc.toString(-1).trimmed(), QStringLiteral("<t>ab</t>"));
}

VIRELO_TEST_MAIN(TestXmlRpcObject)

#include "tst_xmlrpcobject.moc"
