/*
 * Feeds byte arrays, a string and a null QVariant to vroXmlRpcText, one row of text_data() per run
 * of text(), and compares the resulting text.
 */
#include <QtTest>

#include "testsupport.h"
#include "xmlrpcv1/xmlrpctext.h"

// Reply texts: a service sending Latin-1 and one sending UTF-8 both show their accents.
class TestXmlRpcText : public QObject
{
    Q_OBJECT
private slots:
    void text_data();
    void text();
};

void TestXmlRpcText::text_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ascii") << QVariant(QByteArray("chat noir")) << "chat noir";
    QTest::newRow("latin-1 bytes") << QVariant(QByteArray("For\xeat enchant\xe9""e")) << QString::fromUtf8("Forêt enchantée");
    QTest::newRow("utf-8 bytes") << QVariant(QString::fromUtf8("Le cœur de la forêt").toUtf8())
                                 << QString::fromUtf8("Le cœur de la forêt");
    // C3 opens a two-byte UTF-8 sequence that never ends, so the bytes are read as Latin-1 and C3
    // shows as Ã.
    QTest::newRow("cut utf-8 sequence") << QVariant(QByteArray("caf\xc3")) << QString::fromUtf8("cafÃ");
    // The length 7 keeps the zero byte and def in the input.
    QTest::newRow("ends at zero byte") << QVariant(QByteArray("abc\0def", 7)) << "abc";
    QTest::newRow("untyped text") << QVariant(QString::fromUtf8("Noël")) << QString::fromUtf8("Noël");
    QTest::newRow("missing") << QVariant() << QString();
}

void TestXmlRpcText::text()
{
    QFETCH(QVariant, value);
    QTEST(vroXmlRpcText(value), "expected");
}

VIRELO_TEST_MAIN(TestXmlRpcText)

#include "tst_xmlrpctext.moc"
