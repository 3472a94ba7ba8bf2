/*
 * Checks a value type that holds a picture, a sound and a text: when it counts as empty, how it
 * compares, what a copy keeps when its source changes and how it prints. The tests don't depend on
 * each other; each builds its own values.
 */
#include <QtTest>

#include "testsupport.h"
#include "virelomultimediav1/virelomediamedias.h"

class TestVireloMediaMedias : public QObject
{
    Q_OBJECT
private slots:
    void emptiness();
    void equality();
    void copiesKeepTheirText();
    void debugStream();
};

void TestVireloMediaMedias::emptiness()
{
    QVERIFY(VireloMediaMedias(QString(), QString(), QString()).vroMediaMediaIsEmpty());
    QVERIFY(VireloMediaMedias().vroMediaMediaIsEmpty());
    // One filled field is enough to make the value non-empty, here the sound alone.
    QVERIFY(!VireloMediaMedias(QString(), QStringLiteral("b.ogg"), QString()).vroMediaMediaIsEmpty());
    // Argument order: picture, sound, text.
    const VireloMediaMedias m(QStringLiteral("a.png"), QStringLiteral("b.ogg"), QStringLiteral("t"));
    QCOMPARE(m.vroMediaMediaGetPicture(), QStringLiteral("a.png"));
    QCOMPARE(m.vroMediaMediaGetSound(), QStringLiteral("b.ogg"));
    QCOMPARE(m.vroMediaMediaGetText(), QStringLiteral("t"));
}

void TestVireloMediaMedias::equality()
{
    const VireloMediaMedias a(QStringLiteral("a.png"), QStringLiteral("b.ogg"), QStringLiteral("Le chat"));
    QVERIFY(a == VireloMediaMedias(QStringLiteral("a.png"), QStringLiteral("b.ogg"), QStringLiteral("Le chat")));
    // The text differs from that of a by one capital letter, so the comparison has to be
    // case-sensitive.
    QVERIFY(!(a == VireloMediaMedias(QStringLiteral("a.png"), QStringLiteral("b.ogg"), QStringLiteral("le chat"))));
    QVERIFY(!(a == VireloMediaMedias(QStringLiteral("a.png"), QStringLiteral("c.ogg"), QStringLiteral("Le chat"))));
}

void TestVireloMediaMedias::copiesKeepTheirText()
{
    VireloMediaMedias a(QStringLiteral("a.png"), QStringLiteral("b.ogg"), QStringLiteral("avant"));
    // Taken before the setter runs, so a text shared between the two objects would show up as a
    // changed copy.
    const VireloMediaMedias copy = a;
    a.vroMediaMediaSetText(QStringLiteral("après"));
    QCOMPARE(copy.vroMediaMediaGetText(), QStringLiteral("avant"));
    QCOMPARE(a.vroMediaMediaGetText(), QStringLiteral("après"));
}

void TestVireloMediaMedias::debugStream()
{
    QString out;
    {
        // The inner block destroys the stream before out is read. The three fields print quoted,
        // with no separator between them.
        QDebug d(&out);
        d << VireloMediaMedias(QStringLiteral("a.png"), QStringLiteral("b.ogg"), QStringLiteral("Le chat"));
    }
    QCOMPARE(out, QStringLiteral("\"a.png\"\"b.ogg\"\"Le chat\""));
}

VIRELO_TEST_MAIN(TestVireloMediaMedias)

#include "tst_virelomediamedias.moc"
