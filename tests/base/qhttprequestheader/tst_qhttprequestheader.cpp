/*
 * Feeds whole header texts to QHttpRequestHeader and compares the method, validity and content
 * length it makes of them, then builds a QHttpResponseHeader and compares its written form. Qt
 * Test runs request() once for each row of request_data(), so a new parsing case needs only a new
 * row. The other two slots stand alone, each with a header of its own.
 */
#include <QtTest>

#include "qhttprequestheader/qhttprequestheader.h"
#include "qhttprequestheader/qhttpresponseheader.h"
#include "testsupport.h"

// The request header the XML-RPC server reads and the response header it writes.
class TestQHttpRequestHeader : public QObject
{
    Q_OBJECT
private slots:
    void request_data();
    void request();
    void fieldValues();
    void responseFieldsInNameOrder();
};

// Validity and length are separate results: a row may expect a length from a header that is not
// valid. A single field is not enough for a valid header, and field names are matched with their
// case, so content-length gives 0.
void TestQHttpRequestHeader::request_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<uint>("length");
    QTest::newRow("post, two fields")
        << "POST /RPC2 HTTP/1.1\r\nHost: localhost\r\nContent-Length: 120\r\n\r\n" << "POST" << true << 120u;
    QTest::newRow("one field only") << "POST /RPC2 HTTP/1.1\r\nContent-Length: 120\r\n\r\n" << "POST" << false << 120u;
    QTest::newRow("lower-case length field")
        << "POST /RPC2 HTTP/1.1\r\nHost: a\r\ncontent-length: 120\r\n\r\n" << "POST" << true << 0u;
    QTest::newRow("length not a number") << "POST / HTTP/1.1\r\nHost: a\r\nContent-Length: 12x\r\n\r\n" << "POST" << true << 0u;
    QTest::newRow("negative length") << "POST / HTTP/1.1\r\nHost: a\r\nContent-Length: -5\r\n\r\n" << "POST" << true << 0u;
    QTest::newRow("leading blank") << " POST / HTTP/1.1\r\nHost: a\r\nContent-Length: 1\r\n\r\n" << "" << false << 1u;
    QTest::newRow("lower-case method") << "post / HTTP/1.1\r\nHost: a\r\nContent-Length: 1\r\n\r\n" << "post" << false << 1u;
    QTest::newRow("get") << "GET / HTTP/1.1\r\nHost: a\r\nAccept: x\r\n\r\n" << "GET" << true << 0u;
    QTest::newRow("empty") << "" << "" << false << 0u;
    // Lines end at CR LF only: with bare line feeds the method is still read, but no length is
    // found and the header is not valid.
    QTest::newRow("bare line feeds") << "POST / HTTP/1.1\nHost: a\nContent-Length: 3\n\n" << "POST" << false << 0u;
    QTest::newRow("fields after blank line ignored")
        << "POST / HTTP/1.1\r\nHost: a\r\n\r\nContent-Length: 9\r\nX: y\r\n" << "POST" << false << 0u;
}

void TestQHttpRequestHeader::request()
{
    QFETCH(QString, text);
    QFETCH(QString, method);
    QFETCH(bool, valid);
    QFETCH(uint, length);
    const QHttpRequestHeader header(text);
    QCOMPARE(header.method(), method);
    QCOMPARE(header.isValid(), valid);
    QCOMPARE(header.contentLength(), length);
}

void TestQHttpRequestHeader::fieldValues()
{
    const QHttpRequestHeader header(QStringLiteral(
        "POST / HTTP/1.1\r\nHost: example:8080\r\nAccept:\r\nNoColonHere\r\nX-A:  spaced  \r\nX-A: later\r\n\r\n"));
    // The value stops at the second colon, so the port of example:8080 is dropped.
    QCOMPARE(header.value(QStringLiteral("Host")), QStringLiteral("example"));
    QCOMPARE(header.value(QStringLiteral("Accept")), QString());
    QCOMPARE(header.value(QStringLiteral("X-A")), QStringLiteral("later"));
    // The count fits Host, Accept and X-A: the line without a colon adds nothing, and the repeated
    // X-A replaces its first value.
    QCOMPARE(header.fieldCount(), 3);
}

void TestQHttpRequestHeader::responseFieldsInNameOrder()
{
    QHttpResponseHeader header(200, QStringLiteral("Ok"));
    // Set in the order Server, Content-Type, Connection, the fields come out sorted by name; the
    // second Connection value replaces the first.
    header.setValue(QStringLiteral("Server"), QStringLiteral("VroXmlRpc/0.1"));
    header.setValue(QStringLiteral("Content-Type"), QStringLiteral("text/xml"));
    header.setValue(QStringLiteral("Connection"), QStringLiteral("keep"));
    header.setValue(QStringLiteral("Connection"), QStringLiteral("close"));
    QCOMPARE(header.toString(), QStringLiteral("HTTP/1.1 200 Ok\r\nConnection: close\r\nContent-Type: text/xml\r\n"
                                               "Server: VroXmlRpc/0.1\r\n\r\n"));
}

VIRELO_TEST_MAIN(TestQHttpRequestHeader)

#include "tst_qhttprequestheader.moc"
