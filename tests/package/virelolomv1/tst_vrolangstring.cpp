/*
 * Pins down how a map from language code to a list of texts is read, changed and turned into lines
 * of text and back. The getter and setter tests work on maps built by hand, while toText and
 * fromText take their cases from the columns that their _data partners declare. Several checks
 * expect the same result from the functions with the vro prefix and from their counterparts
 * without it. Each test builds its own maps, so the slots share no state.
 */
#include <QtTest>

#include "testsupport.h"
#include "virelolomv1/vrolangstring.h"

// The alias keeps the comma of the template arguments out of QFETCH, which would read it as a
// separator between macro arguments.
typedef QMap<QString, QStringList> LangString;

class TestVroLangString : public QObject
{
    Q_OBJECT
private slots:
    void getters();
    void setAndAdd();
    void toText_data();
    void toText();
    void fromText_data();
    void fromText();
};

void TestVroLangString::getters()
{
    LangString map;
    QCOMPARE(vroLangStringFirst(map, "fre"), QString());
    map.insert("eng", QStringList());
    QCOMPARE(vroLangStringFirst(map, "fre"), QString());
    QCOMPARE(vroLangStringFirst(map, "eng"), QString());
    // A missing code and a code with an empty list give the same answer: a list holding one empty
    // string, so taking its first element is valid.
    QCOMPARE(vroLangStringValues(map, "fre"), QStringList() << QString());
    QCOMPARE(vroLangStringValues(map, "eng"), QStringList() << QString());
    map.insert("fre", QStringList() << "a" << "b");
    QCOMPARE(vroLangStringFirst(map, "fre"), QString("a"));
    QCOMPARE(vroLangStringValues(map, "fre"), QStringList() << "a" << "b");
    QCOMPARE(langStringFirstText(map, "fre"), QString("a"));
    QCOMPARE(langStringTexts(map, "xyz"), QStringList() << QString());
}

void TestVroLangString::setAndAdd()
{
    LangString map;
    map.insert("fre", QStringList() << "a" << "b");
    // Setting replaces the whole list, {"a", "b"} becoming {"x"}, and setting an empty text keeps
    // the key with one empty entry.
    vroLangStringSet(map, "fre", "x");
    QCOMPARE(map.value("fre"), QStringList() << "x");
    vroLangStringSet(map, "fre", "");
    QCOMPARE(map.value("fre"), QStringList() << "");

    LangString added;
    vroLangStringAdd(added, "fre", "a");
    // Adding drops an exact duplicate, but the comparison heeds case: the second "a" is ignored
    // and "A" is appended.
    vroLangStringAdd(added, "fre", "a");
    QCOMPARE(added.value("fre"), QStringList() << "a");
    vroLangStringAdd(added, "fre", "A");
    QCOMPARE(added.value("fre"), QStringList() << "a" << "A");
    langStringAddText(added, "eng", "");
    QVERIFY(added.contains("eng"));
}

void TestVroLangString::toText_data()
{
    QTest::addColumn<LangString>("map");
    QTest::addColumn<QString>("text");
    LangString two;
    two.insert("fre", QStringList() << "a" << "b");
    two.insert("eng", QStringList() << "x");
    // QMap iterates in key order, so eng comes out first although fre was inserted first.
    QTest::newRow("two languages in code order") << two << "eng;x\nfre;a;b";
    LangString empty;
    empty.insert("fre", QStringList());
    // The semicolon is written even without texts. Since "fre;" reads back as one empty text, an
    // empty list doesn't survive a round trip.
    QTest::newRow("empty list") << empty << "fre;";
    QTest::newRow("empty map") << LangString() << "";
}

void TestVroLangString::toText()
{
    QFETCH(LangString, map);
    QFETCH(QString, text);
    QCOMPARE(vroLangStringToText(map), text);
    QCOMPARE(langStringToLines(map), text);
}

void TestVroLangString::fromText_data()
{
    QTest::addColumn<LangString>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<LangString>("after");
    LangString r1;
    r1.insert("fre", QStringList() << "a" << "b");
    r1.insert("eng", QStringList() << "");
    QTest::newRow("blank lines skipped") << LangString() << "fre;a;b\n\neng;" << r1;
    LangString r2;
    r2.insert("fre", QStringList());
    // Without a semicolon the list is empty, unlike "eng;" above, which gives one empty field.
    QTest::newRow("no semicolon") << LangString() << "fre" << r2;
    LangString b3, r3;
    b3.insert("fre", QStringList() << "a");
    b3.insert("eng", QStringList() << "b");
    r3.insert("fre", QStringList() << "x");
    r3.insert("eng", QStringList() << "b");
    QTest::newRow("other keys stay") << b3 << "fre;x" << r3;
    LangString r4;
    r4.insert("fre", QStringList() << "2");
    // A repeated code replaces the earlier list instead of extending it: {"2"}, not {"1", "2"}.
    QTest::newRow("later line wins") << LangString() << "\nfre;1\nfre;2\n" << r4;
    LangString r5;
    r5.insert("fre", QStringList() << "a" << "" << "b\r");
    QTest::newRow("empty fields and carriage return kept") << LangString() << "fre;a;;b\r\n" << r5;
}

void TestVroLangString::fromText()
{
    QFETCH(LangString, before);
    QFETCH(QString, text);
    QFETCH(LangString, after);
    LangString map = before;
    vroLangStringFromText(map, text);
    QCOMPARE(map, after);
    // langStringFromLines takes no starting map, so its result matches only when the row begins
    // with an empty one.
    if (before.isEmpty())
        QCOMPARE(langStringFromLines(text), after);
}

VIRELO_TEST_MAIN(TestVroLangString)

#include "tst_vrolangstring.moc"
