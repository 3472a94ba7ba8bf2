/*
 * Exercises building, looking up, comparing, writing, reading and saving vCards through vCard,
 * vCardLine and vCardLineParam. Slots share no state: they build their own cards, mostly through
 * the line() helper, and the _data slots supply rows to the slot of the same name. Writer versions
 * are given as numbers, 0 for vCard 2.1 and 1 for 3.0. Card equality looks at names and values but
 * not at parameters, so tests that care about parameters compare params() or the written bytes
 * instead.
 */
#include <QtTest>

#include "testsupport.h"
#include "vcard/vcard.h"

typedef QList<vCardLineParam> Params;

class TestVCard : public QObject
{
    Q_OBJECT
private slots:
    void addLineReplacesSameNameAndParams();
    void addLineAmongManyLines();
    void hashAgreesWithEquality();
    void lookupStrictAndLoose();
    void equalityIgnoresParams();
    void validity();
    void builders();
    void writer_data();
    void writer();
    void roundTrip_data();
    void roundTrip();
    void readsOtherPrograms_data();
    void readsOtherPrograms();
    void readerCardBoundaries();
    void readerLineRules();
    void formattedName();
    void files();
};

// A value given as one string is split at semicolons, so "x;y" becomes two values. Tests that need
// a semicolon inside a single value build the vCardLine from a QStringList instead.
static vCardLine line(const QString &name, const QString &value, const Params &params = Params())
{
    return vCardLine(name, value, params);
}

// addLine looks for a line with the same name and the same parameter list. If there is one, the
// new line takes its position; otherwise the new line goes to the end.
void TestVCard::addLineReplacesSameNameAndParams()
{
    vCard card;
    QCOMPARE(card.count(), 0);
    card.addLine(line("FN", "a"));
    card.addLine(line("N", "x;y"));
    // The second FN takes over index 0 rather than being appended after N, so the count stays at
    // 2.
    card.addLine(line("FN", "b"));
    QCOMPARE(card.count(), 2);
    QCOMPARE(card.lines().at(0).name(), QString("FN"));
    QCOMPARE(card.lines().at(0).valueText(), QString("b"));

    card.addLine(line("TEL", "1", Params() << vCardLineParam("HOME", vCardLineParam::TypeKind)));
    // HOME and WORK are different parameter lists, so neither TEL replaces the other and the count
    // goes from 2 to 4.
    card.addLine(line("TEL", "2", Params() << vCardLineParam("WORK", vCardLineParam::TypeKind)));
    QCOMPARE(card.count(), 4);

    // Parameter order matters for replacement.
    const vCardLineParam a("A", vCardLineParam::TypeKind), b("B", vCardLineParam::TypeKind);
    card.addLine(line("X", "1", Params() << a << b));
    card.addLine(line("X", "2", Params() << b << a));
    QCOMPARE(card.count(), 6);

    // A card built from a list keeps duplicates; addLine replaces the first only.
    vCard dup(QList<vCardLine>() << line("FN", "a") << line("FN", "a"));
    dup.addLine(line("FN", "c"));
    QCOMPARE(dup.count(), 2);
    QCOMPARE(dup.lines().at(0).valueText(), QString("c"));
    QCOMPARE(dup.lines().at(1).valueText(), QString("a"));
}

void TestVCard::addLineAmongManyLines()
{
    // Tens of thousands of distinct lines, then a second value for some of them: each
    // replaces its own line in place, whatever the number of lines.
    const int count = 50000;
    const vCardLineParam home("HOME", vCardLineParam::TypeKind);
    vCard card;
    // Two successive lines share a name and differ only by HOME: i = 1000 gives a bare X-500 and i
    // = 1001 gives X-500 with HOME. That makes 50000 distinct lines out of 25000 names, so
    // matching by name alone would fail the count below.
    for (int i = 0; i < count; ++i)
        card.addLine(line(QStringLiteral("X-%1").arg(i / 2), QStringLiteral("first"),
                          i % 2 ? Params() << home : Params()));
    QCOMPARE(card.count(), count);
    // The step is even, so i lands on the bare line of a pair. With i = 1000 the bare X-500 at
    // index 1000 is replaced, and its HOME twin at index 1001 keeps "first".
    for (int i = 0; i < count; i += 1000)
        card.addLine(line(QStringLiteral("X-%1").arg(i / 2), QStringLiteral("second %1").arg(i), Params()));
    QCOMPARE(card.count(), count);
    const QList<vCardLine> lines = card.lines();
    for (int i = 0; i < count; ++i) {
        QCOMPARE(lines.at(i).name(), QStringLiteral("X-%1").arg(i / 2));
        QCOMPARE(lines.at(i).valueText(), i % 1000 == 0 ? QStringLiteral("second %1").arg(i) : QStringLiteral("first"));
    }
    // A copy goes on from the same lines; the original is left as it was.
    vCard copy = card;
    // X-0 without parameters matches index 0 and replaces it, while NEW matches nothing and is
    // appended, hence count + 1 in the copy alone.
    copy.addLine(line("X-0", "third"));
    copy.addLine(line("NEW", "n"));
    QCOMPARE(copy.count(), count + 1);
    QCOMPARE(copy.lines().first().valueText(), QString("third"));
    QCOMPARE(card.count(), count);
    QCOMPARE(card.lines().first().valueText(), QString("second 0"));
}

void TestVCard::hashAgreesWithEquality()
{
    // Cards equal by name and value (parameters aside) hash alike, so a set keeps one.
    const vCard a(QList<vCardLine>() << line("FN", "Anne") << line("TEL", "1", Params() << vCardLineParam("HOME", vCardLineParam::TypeKind)));
    const vCard b(QList<vCardLine>() << line("FN", "Anne") << line("TEL", "1"));
    const vCard reordered(QList<vCardLine>() << line("TEL", "1") << line("FN", "Anne"));
    QVERIFY(a == b);
    QCOMPARE(qHash(a), qHash(b));
    QVERIFY(a != reordered);
    QSet<vCard> set;
    set << a << b << reordered << vCard();
    // a and b collapse into one entry, while the reordered card and the empty card stay apart.
    // Line order is therefore part of a card's identity.
    QCOMPARE(set.size(), 3);
}

void TestVCard::lookupStrictAndLoose()
{
    const vCardLineParam home("HOME", vCardLineParam::TypeKind), voice("VOICE", vCardLineParam::TypeKind);
    vCard card;
    card.addLine(line("TEL", "0102", Params() << home << voice));
    // A strict lookup needs the whole parameter list to match, so HOME alone misses a line that
    // has HOME and VOICE. A loose one is content when the line has the parameters asked for, in
    // whatever order.
    QVERIFY(!card.contains("TEL", Params() << home, true));
    QVERIFY(card.contains("TEL", Params() << home, false));
    QCOMPARE(card.line("TEL", Params() << voice << home, false).valueText(), QString("0102"));
    QVERIFY(!card.contains("tel"));
    // A failed lookup returns a line with an empty name, which is how a caller can tell it from a
    // match. Names are matched with their case, so "tel" does not find "TEL".
    QVERIFY(card.line("tel").name().isEmpty());
    // Looking up by a whole line follows line equality: the stored TEL has two parameters and this
    // one has none, yet they match.
    QVERIFY(card.contains(line("TEL", "0102")));

    // A line read without parameters carries one plain empty parameter.
    const vCard read = vCard::fromByteArray("BEGIN:VCARD\nNOTE:x\nEND:VCARD").first();
    QVERIFY(!read.contains("NOTE", Params(), true));
    QVERIFY(read.contains("NOTE", Params(), false));
    vCard added = read;
    added.addLine(line("NOTE", "y"));
    // The added NOTE has an empty parameter list and the one read has a list of one empty
    // parameter. addLine sees two different lists, so it appends instead of replacing.
    QCOMPARE(added.count(), 2);
}

void TestVCard::equalityIgnoresParams()
{
    vCard a(QList<vCardLine>() << line("FN", "Given") << line("EMAIL", "x"));
    vCard b(QList<vCardLine>() << line("FN", "Given") << line("TEL", "y"));
    QVERIFY(a != b);
    // INTERNET is the only difference from the EMAIL line in a, and it does not count.
    vCard c(QList<vCardLine>() << line("FN", "Given") << line("EMAIL", "x", Params() << vCardLineParam("INTERNET", 0)));
    QVERIFY(a == c);
    // The single value a;b equals the two values a and b.
    vCard d(QList<vCardLine>() << vCardLine("N", QStringList() << "a;b", Params()));
    vCard e(QList<vCardLine>() << vCardLine("N", QStringList() << "a" << "b", Params()));
    QVERIFY(d == e);
    vCard copy(a);
    QVERIFY(copy == a);
    copy = b;
    QVERIFY(copy == b);
}

void TestVCard::validity()
{
    // A card needs at least one line to be valid.
    QVERIFY(!vCard().isValid());
    const vCardLine note("NOTE", QString(""), Params());
    QCOMPARE(note.values(), QStringList() << QString());
    QVERIFY(note.isValid());
    // The type of the third argument matters. An empty Params list means no parameters, but an
    // empty string becomes one plain parameter with no text, and that parameter makes the line
    // invalid.
    const vCardLine noteParams("NOTE", QString(""), QString(""));
    QCOMPARE(noteParams.params().size(), 1);
    QCOMPARE(noteParams.params().first().kind(), int(vCardLineParam::PlainKind));
    QVERIFY(!noteParams.isValid());
    // One invalid line is enough to make the card invalid, even beside a valid one.
    QVERIFY(!vCard(QList<vCardLine>() << note << noteParams).isValid());
    QVERIFY(vCard(QList<vCardLine>() << note).isValid());
    // Empty parts count when the string is split: "a;;b" gives a, an empty value and b.
    QCOMPARE(line("N", "a;;b").values().size(), 3);
}

void TestVCard::builders()
{
    // The arguments come given name first, but the stored values start with the family name.
    // Fields left empty keep their place, so there are five values.
    QCOMPARE(vCardLine::makeN("Given", "Family", "", "", "").values(),
             QStringList() << "Family" << "Given" << "" << "" << "");
    // Box and extension are passed last but stored first, so the argument order must not be taken
    // for the order of the values.
    QCOMPARE(vCardLine::makeAdr("street", "town", "region", "75000", "France", "box", "ext").values(),
             QStringList() << "box" << "ext" << "street" << "town" << "region" << "75000" << "France");
    QCOMPARE(vCardLine::makeOrg("Org", QStringList() << "u1" << "u2").values(), QStringList() << "Org" << "u1" << "u2");
    QCOMPARE(vCardLine::makeGeo(48.8566, 2.35222).values(), QStringList() << "48.8566" << "2.35222");
    // Numbers keep six significant digits, so 1234567 turns into exponent form and loses its last
    // digit.
    QCOMPARE(vCardLine::makeGeo(1234567, 0).values().first(), QString("1.23457e+06"));
    QCOMPARE(vCardLine::makeBday(QDate(2001, 2, 3)).valueText(), QString("2001-02-03"));
    QCOMPARE(vCardLine::makeBday(QDateTime(QDate(2001, 2, 3), QTime(14, 5, 6))).valueText(),
             QString("2001-02-03T14:05:06Z"));
    // A null date still gives one value, an empty one, rather than an empty list.
    QCOMPARE(vCardLine::makeBday(QDate()).values(), QStringList() << QString());
}

void TestVCard::writer_data()
{
    QTest::addColumn<vCard>("card");
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty 2.1") << vCard() << 0 << QByteArray("BEGIN:VCARD\nVERSION:2.1\nEND:VCARD");
    QTest::newRow("empty 3.0") << vCard() << 1 << QByteArray("BEGIN:VCARD\nVERSION:3.0\nEND:VCARD");
    // A version other than 0 or 1 writes nothing at all, not even the BEGIN and END lines.
    QTest::newRow("version 2") << vCard() << 2 << QByteArray();
    QTest::newRow("version -1") << vCard() << -1 << QByteArray();

    const Params homeVoice = Params() << vCardLineParam("HOME", 0) << vCardLineParam("VOICE", 0);
    // The name is given in lower case to show that the writer puts it in upper case. For the same
    // two types, 2.1 writes them as separate bare words and 3.0 gathers them behind one TYPE=.
    vCard tel(QList<vCardLine>() << line("tel", "0102", homeVoice));
    QTest::newRow("tel 2.1") << tel << 0 << QByteArray("BEGIN:VCARD\nVERSION:2.1\nTEL;HOME;VOICE:0102\nEND:VCARD");
    QTest::newRow("tel 3.0") << tel << 1 << QByteArray("BEGIN:VCARD\nVERSION:3.0\nTEL;TYPE=HOME,VOICE:0102\nEND:VCARD");

    // The second argument is the kind, which decides the prefix: 0 is a type, 1 goes behind
    // ENCODING=, 2 behind CHARSET=, and 3 is written as it stands. Texts are put in upper case as
    // well.
    const Params mixed = Params() << vCardLineParam("x", 3) << vCardLineParam("utf-8", 2) << vCardLineParam("a", 0)
                                  << vCardLineParam("b", 1);
    vCard m(QList<vCardLine>() << line("NOTE", "Val", mixed));
    QTest::newRow("params 2.1") << m << 0
                                << QByteArray("BEGIN:VCARD\nVERSION:2.1\nNOTE;X;CHARSET=UTF-8;A;ENCODING=B:Val\nEND:VCARD");
    // In 2.1 the parameters keep the order of the list, but in 3.0 the types move to the front: x,
    // utf-8, a, b comes out as A, X, UTF-8, B.
    QTest::newRow("params 3.0") << m << 1
                                << QByteArray("BEGIN:VCARD\nVERSION:3.0\nNOTE;TYPE=A;X;CHARSET=UTF-8;ENCODING=B:Val\nEND:VCARD");

    // Empty values keep their separators, so N ends in three semicolons and can be read back as
    // five values. A line without values still writes its name and colon.
    vCard n(QList<vCardLine>() << vCardLine::makeN("Given", "Family", "", "", "")
                               << vCardLine("NOTE", QStringList(), Params()));
    QTest::newRow("N 2.1") << n << 0 << QByteArray("BEGIN:VCARD\nVERSION:2.1\nN:Family;Given;;;\nNOTE:\nEND:VCARD");
    QTest::newRow("N 3.0") << n << 1 << QByteArray("BEGIN:VCARD\nVERSION:3.0\nN:Family;Given;;;\nNOTE:\nEND:VCARD");
}

void TestVCard::writer()
{
    QFETCH(vCard, card);
    QFETCH(int, version);
    QFETCH(QByteArray, text);
    QCOMPARE(card.toByteArray(version), text);
}

void TestVCard::roundTrip_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("2.1") << 0;
    QTest::newRow("3.0") << 1;
}

void TestVCard::roundTrip()
{
    QFETCH(int, version);
    vCard card;
    card.addLine(vCardLine::makeN("Élise", "Dupont-Lefèvre", "Marie", "Mme", ""));
    // The two blanks inside the name must come back as two, because formattedName() is compared
    // with the same text below.
    card.addLine(line("FN", "Élise  Dupont-Lefèvre"));
    card.addLine(vCardLine::makeOrg("École des Trois Chênes", QStringList() << "CP"));
    card.addLine(vCardLine::makeAdr("3 rue du Pré", "Nîmes", "Gard", "30000", "France", "", ""));
    card.addLine(line("TEL", "+33 4 66 00 00 00", Params() << vCardLineParam("WORK", 0) << vCardLineParam("VOICE", 0)));
    card.addLine(line("EMAIL", "elise@example.org", Params() << vCardLineParam("INTERNET", 0)));
    card.addLine(line("URL", "https://example.org:8080/a?b=c"));
    // Holds a real line break and also a backslash followed by the letter n. An escaping that
    // mixed them up would turn the end of the path into a second line break.
    card.addLine(line("NOTE", "Première ligne\nseconde ligne = fin, C:\\dossier\\n"));
    // Separators inside the values, one of them already behind a backslash, must not be taken for
    // the separators between values.
    card.addLine(vCardLine("X-LIST", QStringList() << "a;b" << "c,d" << "e\\;f", Params()));
    // The extra parameter keeps this NOTE from replacing the one above it. The lookup by name
    // further down still returns the first.
    card.addLine(vCardLine("NOTE", QStringList(), Params() << vCardLineParam("X-EMPTY", 3)));

    const QByteArray text = card.toByteArray(version);
    const QList<vCard> read = vCard::fromByteArray(text);
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.first(), card);
    QCOMPARE(read.first().count(), card.count());
    QCOMPARE(read.first().formattedName(), QString("Élise  Dupont-Lefèvre"));
    QCOMPARE(read.first().line("NOTE").valueText(), QString("Première ligne\nseconde ligne = fin, C:\\dossier\\n"));
    // Only 3.0 has to give back the same three values. For 2.1 the card comparison above is
    // enough, since it takes the value a;b and the values a and b as equal.
    if (version == 1)
        QCOMPARE(read.first().line("X-LIST").values(), QStringList() << "a;b" << "c,d" << "e\\;f");
    // Comparing bytes covers the parameters, which the card comparison leaves out.
    QCOMPARE(read.first().toByteArray(version), text);
    // Several cards in one text.
    const QList<vCard> two = vCard::fromByteArray(text + "\n" + text);
    QCOMPARE(two.size(), 2);
    QCOMPARE(two.at(1), card);
}

void TestVCard::readsOtherPrograms_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fn");
    QTest::addColumn<QString>("value");

    // In 3.0 the line break and the one blank after it are dropped, so "pli" and "ée" join up. The
    // literal is cut after \xa9 because the e that follows is a hex digit and would be taken into
    // the escape.
    QTest::newRow("3.0 folded, CRLF")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jean-Baptiste de La Fontaine-Roche\r\n"
                      "NOTE:Une tr\xc3\xa8s longue note qui a \xc3\xa9t\xc3\xa9 pli\r\n \xc3\xa9"
                      "e par l'autre programme\r\nEND:VCARD\r\n")
        << "NOTE" << "Jean-Baptiste de La Fontaine-Roche"
        << QString::fromUtf8("Une très longue note qui a été pliée par l'autre programme");
    // A tab marks a folded line just as a blank does, and the colon in "/b:c" must not make it a
    // new line named "/b".
    QTest::newRow("3.0 folded with colon")
        << QByteArray("BEGIN:VCARD\nVERSION:3.0\nFN:A\nURL:http://example.org/a\n\t/b:c\nEND:VCARD")
        << "URL" << "A" << "http://example.org/a/b:c";
    // Unlike 3.0, 2.1 keeps the blank that starts the folded line: "Jean" and " Dupont" give "Jean
    // Dupont".
    QTest::newRow("2.1 folded at a blank")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN:Jean\n Dupont\nEND:VCARD")
        << "FN" << "Jean Dupont" << "Jean Dupont";
    // The = at the end of "ligne=" is a soft break: it goes away with the line break, but the
    // blank before "deux" stays. =0D=0A decodes to a carriage return and a line feed, and =3D to
    // an equals sign.
    QTest::newRow("2.1 quoted-printable, soft break")
        << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Lef=C3=A8vre;=C3=89lise;;;\r\n"
                      "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=C3=89lise Lef=C3=A8vre\r\n"
                      "NOTE;ENCODING=QUOTED-PRINTABLE:ligne un=0D=0Aligne=\r\n deux=3D fin\r\nEND:VCARD\r\n")
        << "NOTE" << QString::fromUtf8("Élise Lefèvre") << "ligne un\r\nligne deux= fin";
    // QUOTED-PRINTABLE stands here without ENCODING= and must still be obeyed. The byte E7 is ç in
    // ISO-8859-1 and would not be valid UTF-8 before an o.
    QTest::newRow("2.1 quoted-printable latin-1")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN;CHARSET=ISO-8859-1;QUOTED-PRINTABLE:Fran=E7oise\nEND:VCARD")
        << "FN" << QString::fromUtf8("Françoise") << QString::fromUtf8("Françoise");
    QTest::newRow("3.0 escaped values")
        << QByteArray("BEGIN:VCARD\nVERSION:3.0\nFN:Dupont\\, Jean\nNOTE:ligne\\nsuite\\; fin\\\\x\nEND:VCARD")
        << "NOTE" << "Dupont, Jean" << "ligne\nsuite; fin\\x";
    // Leading blanks are indentation here, not folding: the lines after BEGIN must stay separate
    // instead of being joined to the one before.
    QTest::newRow("indented card")
        << QByteArray("  BEGIN:VCARD\n    VERSION:3.0\n    FN:Anne\n    TEL;TYPE=HOME:1\n  END:VCARD")
        << "TEL" << "Anne" << "1";
    // The value keeps its leading blank but not its trailing one, while formattedName() is trimmed
    // at both ends.
    QTest::newRow("FN with parameters")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN;CHARSET=UTF-8: Paul Martin \nEND:VCARD")
        << "FN" << "Paul Martin" << " Paul Martin";

    // Hostile cards: a line joined from a hundred thousand text lines is read in time
    // proportional to its length, not to its length times the number of lines.
    const int many = 100000;
    // With a name this long, going over the start of the line again for each of the 100000
    // continuations would touch about 500 million characters.
    const QByteArray longName = "X-" + QByteArray(5000, 'N');
    QTest::newRow("quoted-printable value over many soft breaks")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN:A\nNOTE;ENCODING=QUOTED-PRINTABLE:" + QByteArray("ab=\n").repeated(many)
                      + "c\nEND:VCARD\n")
        << "NOTE" << "A" << QString(QStringLiteral("ab").repeated(many) + QLatin1Char('c'));
    QTest::newRow("long-named line folded over many lines")
        << QByteArray("BEGIN:VCARD\nVERSION:3.0\nFN:A\n" + longName + ":x\n" + QByteArray(" yz\n").repeated(many) + "END:VCARD\n")
        << QString::fromLatin1(longName) << "A" << QString(QLatin1Char('x') + QStringLiteral("yz").repeated(many));
    // Joined by the leading blank alone, without soft breaks. As this is 2.1 the blank is kept, so
    // a continuation adds " B" where the 3.0 row above adds "yz".
    QTest::newRow("quoted-printable name folded over many lines")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN:A\n" + longName + ";ENCODING=QUOTED-PRINTABLE:=41\n"
                      + QByteArray(" =42\n").repeated(many) + "END:VCARD\n")
        << QString::fromLatin1(longName) << "A" << QString(QLatin1Char('A') + QStringLiteral(" B").repeated(many));
}

void TestVCard::readsOtherPrograms()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, name);
    QFETCH(QString, fn);
    QFETCH(QString, value);
    const QList<vCard> cards = vCard::fromByteArray(text);
    QCOMPARE(cards.size(), 1);
    QCOMPARE(cards.first().formattedName(), fn);
    QCOMPARE(cards.first().line(name).valueText(), value);
    // Read once, the card writes and reads back to itself.
    const vCard again = vCard::fromByteArray(cards.first().toByteArray(0)).first();
    QCOMPARE(again, cards.first());
    QCOMPARE(again.formattedName(), fn);
}

void TestVCard::readerCardBoundaries()
{
    // Text without a BEGIN line, or no text at all, still gives one empty card, so first() can be
    // called on the result. A file that cannot be read is different: see files().
    QCOMPARE(vCard::fromByteArray("FN:x").size(), 1);
    QCOMPARE(vCard::fromByteArray("FN:x").first().count(), 0);
    QCOMPARE(vCard::fromByteArray(QByteArray()).size(), 1);

    const QList<vCard> two = vCard::fromByteArray("BEGIN:VCARD\nFN:a\nEND:VCARD\nBEGIN:VCARD\nFN:b\nEND:VCARD");
    QCOMPARE(two.size(), 2);
    QCOMPARE(two.at(1).count(), 1);
    QCOMPARE(two.at(1).formattedName(), QString("b"));

    // A card without END is kept with its lines when it is the only one. After a complete card, as
    // in the next case, the unfinished one is dropped.
    const QList<vCard> unclosed = vCard::fromByteArray("BEGIN:VCARD\nFN:a\nNOTE:n");
    QCOMPARE(unclosed.size(), 1);
    QCOMPARE(unclosed.first().count(), 2);

    const QList<vCard> completeThenOpen = vCard::fromByteArray("BEGIN:VCARD\nFN:a\nEND:VCARD\nBEGIN:VCARD\nFN:b");
    QCOMPARE(completeThenOpen.size(), 1);
    QCOMPARE(completeThenOpen.first().formattedName(), QString("a"));

    // The markers must be in upper case. A lower-case begin opens no card, so FN is lost; a
    // lower-case end inside an open card is just another line, named "end".
    QCOMPARE(vCard::fromByteArray("begin:vcard\nFN:a\nend:vcard").first().count(), 0);
    const vCard lower = vCard::fromByteArray("BEGIN:VCARD\nend:vcard\nEND:VCARD").first();
    QCOMPARE(lower.count(), 1);
    QCOMPARE(lower.lines().first().name(), QString("end"));

    // Garbage, NUL bytes, huge texts: no crash, one card.
    QByteArray garbage("BEGIN:VCARD\n\0\xff\xfe;;;:::\n;\n:\nEND:VCARD", 36);
    QCOMPARE(vCard::fromByteArray(garbage).size(), 1);
    QByteArray huge = "BEGIN:VCARD\nFN:" + QByteArray(2 * 1024 * 1024, 'x') + "\n" + QByteArray(100000, '\n') + "END:VCARD";
    QCOMPARE(vCard::fromByteArray(huge).first().formattedName().size(), 2 * 1024 * 1024);
}

void TestVCard::readerLineRules()
{
    const vCard card = vCard::fromByteArray("BEGIN:VCARD\nVERSION:3.0\nTEL:1\nTEL:2\nTEL;TYPE=HOME:1\nTEL;TYPE=WORK:2\n"
                                            "NOTE:\nN:Family;Given;;;\nfolded without colon\n"
                                            "tel;type=home:1\nX;TYPE=A,B;TYPE=C;HOME;ENCODING=BASE64;CHARSET=x:v\nEND:VCARD")
                           .first();
    QVERIFY(!card.contains("VERSION"));
    // The second bare TEL has replaced the first, since reading follows the same replacement rule
    // as addLine. The line has to be asked for with one default parameter, because the list read
    // from a bare line is not empty.
    QCOMPARE(card.line("TEL", Params() << vCardLineParam(), true).valueText(), QString("2"));
    QCOMPARE(card.line("TEL", Params() << vCardLineParam("WORK", 0), true).valueText(), QString("2"));
    QCOMPARE(card.line("NOTE").values(), QStringList() << QString());
    QCOMPARE(card.line("N").values().size(), 5);
    // The seven are the bare TEL, TEL with HOME, TEL with WORK, NOTE, N, tel and X. VERSION is not
    // stored, the first bare TEL was replaced, and the text without a colon makes no line of its
    // own.
    QCOMPARE(card.count(), 7);
    const vCardLine lowerTel = card.line("tel");
    // Lower-case "type=" is not recognised on reading, so the whole text is kept as one parameter
    // of kind 3. Writing puts it in upper case, and the next reading then finds a real HOME type:
    // the parameters change over a round trip though the cards compare equal.
    QCOMPARE(lowerTel.params(), Params() << vCardLineParam("type=home", 3));
    QCOMPARE(lowerTel.toByteArray(0), QByteArray("TEL;TYPE=HOME:1"));
    const vCardLine reread = vCardLine::fromByteArray(lowerTel.toByteArray(0)).first();
    QCOMPARE(reread.params(), Params() << vCardLineParam("HOME", 0));
    // One TYPE= with a comma gives two parameters, and a second TYPE= adds to them. A bare HOME
    // gets kind 3, not 0, and texts keep the case they were read in.
    QCOMPARE(card.line("X").params(), Params() << vCardLineParam("A", 0) << vCardLineParam("B", 0)
                                               << vCardLineParam("C", 0) << vCardLineParam("HOME", 3)
                                               << vCardLineParam("BASE64", 1) << vCardLineParam("x", 2));
    // A base64 value is held as data.
    QCOMPARE(card.line("X").valueText(), QString("v"));
    // The empty parameter of a bare line writes nothing, so such a line is written back without a
    // stray semicolon.
    QCOMPARE(vCardLineParam::listToByteArray(Params() << vCardLineParam(), 0), QByteArray());
    // Blanks at both ends go and the two after the comma shrink to one, but a blank next to the
    // comma stays part of the text, giving "a " and " b".
    QCOMPARE(vCardLineParam::fromByteArray("  TYPE=a ,  b "), Params() << vCardLineParam("a ", 0) << vCardLineParam(" b", 0));
}

void TestVCard::formattedName()
{
    QCOMPARE(vCard(QList<vCardLine>() << line("FN", "  Given Family \t")).formattedName(), QString("Given Family"));
    QCOMPARE(vCard(QList<vCardLine>() << vCardLine("FN", QStringList() << "A" << "B", Params())).formattedName(),
             QString("A;B"));
    // There is no fallback to N: a card without FN has an empty formatted name.
    QCOMPARE(vCard(QList<vCardLine>() << line("N", "a;b")).formattedName(), QString());
    QCOMPARE(vCard().formattedName(), QString());
}

void TestVCard::files()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    vCard card(QList<vCardLine>() << line("FN", "Zoé") << line("EMAIL", "z@example.org"));
    const QString path = dir.filePath("zoe.vcf");
    QVERIFY(card.saveToFile(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // saveToFile takes no version and writes the 2.1 form.
    QCOMPARE(file.readAll(), card.toByteArray(0));
    QCOMPARE(vCard::fromFile(path).size(), 1);
    QCOMPARE(vCard::fromFile(path).first(), card);
    // A missing file gives an empty list, not one empty card as empty text does, so check the list
    // before calling first().
    QVERIFY(vCard::fromFile(dir.filePath("missing.vcf")).isEmpty());
    // Saving does not create missing folders; it returns false.
    QVERIFY(!card.saveToFile(dir.filePath("no/such/folder/x.vcf")));

    QString out;
    QDebug(&out) << card;
    // The debug form is the 2.1 text without its line breaks. QDebug writes the two bytes of é as
    // hex escapes, then closes and reopens the quotes because the E of EMAIL would otherwise read
    // as one more hex digit.
    QCOMPARE(out, QString("\"BEGIN:VCARDVERSION:2.1FN:Zo\\xC3\\xA9\"\"EMAIL:z@example.orgEND:VCARD\""));
}

VIRELO_TEST_MAIN(TestVCard)

#include "tst_vcard.moc"
