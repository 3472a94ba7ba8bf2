/*
 * Drives a keyword search line by keyboard and then reads back two things: the requests a local
 * test platform recorded and the terms the line kept. The platform is started once and its record
 * is not cleared between tests, so tests that count searches take the number first and compare
 * afterwards. A JSON file in the platform's data folder shapes the thesaurus answers, and
 * environment variables tell the line where to ask and when to give up. Terms are read only after
 * the downloaded signal has been waited for.
 */
#include <QtTest>

#include "localplatform.h"
#include "testsupport.h"
#include "virelosearchkeywordslineedit/virelosearchkeywordslineedit.h"

#include <QJsonDocument>
#include <QTimer>

namespace {
// Types the text letter by letter, as a user does (accents included).
void typeText(QLineEdit *edit, const QString &text)
{
    // Each insert is a text change of its own, so whatever reacts to changes runs once per letter;
    // setText would give a single change for the whole word.
    for (const QChar letter : text)
        edit->insert(QString(letter));
}
}

// The keyword line against the local platform's thesaurus: when it asks, what it asks, what
// it keeps of the answer, and that a thesaurus that does not answer holds nothing up.
class TestVireloSearchKeywordsLineEdit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void returnSearchesWithoutAutomaticSearch();
    void automaticSearchWaitsForThreeLetters();
    void wordTravelsAsOneQueryValue();
    void oneSearchAtATime();
    void answersAreRead_data();
    void answersAreRead();
    void directTerms();
    void silentThesaurusHoldsNothingUp();

private:
    // Returns the requests recorded so far on the thesaurus path, those of earlier tests included;
    // last() is used as the newest one.
    QList<QJsonObject> lookups() const
    {
        return m_platform.requests(QStringLiteral("/thesaurus/vocabRameau/vocab/services.php"));
    }
    // Call it before the search it should affect. A failed QVERIFY here leaves only this helper:
    // the test is marked as failed, but the calling test function goes on.
    void setThesaurus(const QJsonObject &settings)
    {
        // The file is closed when this local object goes out of scope, so the settings are written
        // out before the caller sends a search.
        QFile file(m_platform.dataPath() + QStringLiteral("/thesaurus.json"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(settings).toJson());
    }

    TestSupport::LocalPlatform m_platform;
};

void TestVireloSearchKeywordsLineEdit::initTestCase()
{
    // The platform has to run before the next line, which builds the thesaurus address from its
    // base URL.
    QVERIFY(m_platform.start(QJsonArray {}));
    qputenv("VIRELO_NETWORK_THESAURUSSERVER", (m_platform.baseUrl() + "thesaurus/").toUtf8());
}

void TestVireloSearchKeywordsLineEdit::init()
{
    // Settings left by the previous test, such as a long delay, would otherwise shape the answers
    // of the next one.
    QFile::remove(m_platform.dataPath() + QStringLiteral("/thesaurus.json"));
}

void TestVireloSearchKeywordsLineEdit::cleanup()
{
    // Also runs after a test that failed halfway, so a short timeout cannot leak into the next
    // test.
    qunsetenv("VIRELO_NETWORK_TRANSFERTIMEOUT");
    // overrideCursor() is null when no override is set, so this fails if a search changed the
    // cursor and did not restore it.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestVireloSearchKeywordsLineEdit::returnSearchesWithoutAutomaticSearch()
{
    VireloSearchKeywordsLineEdit line;
    QSignalSpy done(&line, &VireloSearchKeywordsLineEdit::vroSignalKeywordsDownloaded);
    const int before = lookups().size();
    typeText(&line, QString::fromUtf8("forê"));
    // Lets pending events run once, so a search queued by the typing would have its chance to
    // start before the count is compared.
    QTest::qWait(0);
    QCOMPARE(lookups().size(), before);
    QTest::keyClick(&line, Qt::Key_Return);
    // wait() reacts only to a signal emitted after it is called, so the answer has to come through
    // the event loop and not during the key click.
    QVERIFY(done.wait(15000));
    QCOMPARE(lookups().size(), before + 1);
    const QJsonObject query = lookups().last().value("query").toObject();
    QCOMPARE(query.value("task").toString(), QStringLiteral("search"));
    QCOMPARE(query.value("arg").toString(), QString::fromUtf8("forê"));
    // Sorted by identifier as text: "1", "1b" (its other wording), "2", "3".
    QCOMPARE(line.vroGetKeywordsDownloaded(),
             (QStringList { QString::fromUtf8("Forêt"), QStringLiteral("Bois"), QString::fromUtf8("Forêt de feuillus"),
                            QStringLiteral("Forestier") }));

    // An empty line is searched too, with an empty word.
    line.clear();
    // The same spy serves again: wait() needs a further signal, so the first answer cannot satisfy
    // it.
    QTest::keyClick(&line, Qt::Key_Return);
    QVERIFY(done.wait(15000));
    QCOMPARE(lookups().last().value("query").toObject().value("arg").toString(), QString());
    QVERIFY(line.vroGetKeywordsDownloaded().isEmpty());
}

// Four letters reach the line in two halves. "ch" is below the limit and sends nothing; "â" makes
// three letters and "t" four within the same pause, so a single search leaves, with "chât".
void TestVireloSearchKeywordsLineEdit::automaticSearchWaitsForThreeLetters()
{
    VireloSearchKeywordsLineEdit line;
    line.vroSetAutoSearch(true, 300);
    QSignalSpy done(&line, &VireloSearchKeywordsLineEdit::vroSignalKeywordsDownloaded);
    const int before = lookups().size();
    typeText(&line, QStringLiteral("ch"));
    // Return does nothing while automatic search is on.
    QTest::keyClick(&line, Qt::Key_Return);
    // Waits three times the 300 given as the delay, so a search started by two letters or by
    // Return would have shown up.
    QVERIFY(!done.wait(900));
    QCOMPARE(lookups().size(), before);
    typeText(&line, QString::fromUtf8("ât"));
    QVERIFY(done.wait(15000));
    QCOMPARE(lookups().size(), before + 1);
    QCOMPARE(lookups().last().value("query").toObject().value("arg").toString(), QString::fromUtf8("chât"));
    QCOMPARE(line.vroGetKeywordsDownloaded(), (QStringList { QString::fromUtf8("Château fort"), QStringLiteral("Forteresse") }));
}

void TestVireloSearchKeywordsLineEdit::wordTravelsAsOneQueryValue()
{
    VireloSearchKeywordsLineEdit line;
    QSignalSpy done(&line, &VireloSearchKeywordsLineEdit::vroSignalKeywordsDownloaded);
    // Each special character would do harm if it were pasted raw into a URL: "&task=x" would add a
    // second task, "+" can be read as a space, and "#" would cut off the rest as a fragment.
    const QString word = QStringLiteral("a&task=x+b #c/d");
    line.setText(word);
    QTest::keyClick(&line, Qt::Key_Return);
    QVERIFY(done.wait(15000));
    const QJsonObject query = lookups().last().value("query").toObject();
    QCOMPARE(query.value("task").toString(), QStringLiteral("search"));
    QCOMPARE(query.value("arg").toString(), word);
}

void TestVireloSearchKeywordsLineEdit::oneSearchAtATime()
{
    // A slow answer keeps the first search open while the next three calls try to start others.
    setThesaurus(QJsonObject { { "delay", 1.0 } });
    VireloSearchKeywordsLineEdit line;
    QSignalSpy done(&line, &VireloSearchKeywordsLineEdit::vroSignalKeywordsDownloaded);
    const int before = lookups().size();
    line.setText(QStringLiteral("forêt"));
    QTest::keyClick(&line, Qt::Key_Return);
    QTest::keyClick(&line, Qt::Key_Return);
    // Calls the slot directly, so the automatic path is tried during a running search as well as
    // the Return key.
    line.delayReached();
    QVERIFY(done.wait(15000));
    // Counts signals as well as requests: the two refused attempts must not announce an answer of
    // their own.
    QCOMPARE(done.size(), 1);
    QCOMPARE(lookups().size(), before + 1);
    // Once the answer is read, the next Return is sent.
    QTest::keyClick(&line, Qt::Key_Return);
    QVERIFY(done.wait(15000));
    QCOMPARE(lookups().size(), before + 2);
}

void TestVireloSearchKeywordsLineEdit::answersAreRead_data()
{
    // Each row holds an answer body and the exact list, order included, that the line must keep
    // from it.
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("terms");
    // As text "10" comes before "9", because "1" sorts before "9"; sorting by number would put
    // "neuf" first.
    QTest::newRow("identifiers sort as texts")
        << "<r><term><term_id>9</term_id><string>neuf</string></term><term><term_id>10</term_id><string>dix</string></term></r>"
        << QStringList { "dix", "neuf" };
    // Without its bar "12|34" becomes "1234" and sorts before "1235". With the bar kept it would
    // sort after it, since "|" ranks above the digits, and the list would be b, a.
    QTest::newRow("vertical bars dropped")
        << "<r><term><term_id>12|34</term_id><string>a</string></term><term><term_id>1235</term_id><string>b</string></term></r>"
        << QStringList { "a", "b" };
    QTest::newRow("later term with the same identifier wins")
        << "<r><term><term_id>5</term_id><string>avant</string></term><term><term_id>5</term_id><string>après</string></term></r>"
        << QStringList { QString::fromUtf8("après") };
    // The second wording is filed under "7b", right after "7", so it follows the main term in the
    // list.
    QTest::newRow("alternative wording under b")
        << "<r><term><term_id>7</term_id><string>Cœur</string><no_term_string>Coeur</no_term_string></term></r>"
        << QStringList { QString::fromUtf8("Cœur"), "Coeur" };
    // An empty element adds no entry; otherwise the list would hold an empty string after "x".
    QTest::newRow("empty alternative wording")
        << "<r><term><term_id>7</term_id><string>x</string><no_term_string></no_term_string></term></r>" << QStringList { "x" };
    // The term sits two levels deep and its identifier comes after the strings, so neither depth
    // nor child order may matter; "deux" is ignored as the second string.
    QTest::newRow("terms anywhere, first child of each name")
        << "<a><b><term><string>un</string><string>deux</string><term_id>1</term_id></term></b></a>" << QStringList { "un" };
    QTest::newRow("not xml") << "<html><body>Erreur 500" << QStringList();
    // The entity refers to itself, so expanding it would have no end. The reading has to stop and
    // leave no term.
    QTest::newRow("entity that never ends")
        << "<!DOCTYPE r [<!ENTITY a \"&a;\">]><r><term><term_id>1</term_id><string>&a;</string></term></r>" << QStringList();
}

void TestVireloSearchKeywordsLineEdit::answersAreRead()
{
    QFETCH(QString, body);
    QFETCH(QStringList, terms);
    setThesaurus(QJsonObject { { "raw", body } });
    VireloSearchKeywordsLineEdit line;
    QSignalSpy done(&line, &VireloSearchKeywordsLineEdit::vroSignalKeywordsDownloaded);
    line.setText(QStringLiteral("mot"));
    QTest::keyClick(&line, Qt::Key_Return);
    // The signal is expected for unreadable bodies too: a line that stayed quiet on bad XML would
    // fail here before the lists are compared.
    QVERIFY(done.wait(15000));
    QCOMPARE(line.vroGetKeywordsDownloaded(), terms);
}

// Fetching direct terms works on the names of the last answer: the line turns a name it holds into
// its identifier and sends that. A first search is therefore needed to fill the list.
void TestVireloSearchKeywordsLineEdit::directTerms()
{
    VireloSearchKeywordsLineEdit line;
    QSignalSpy done(&line, &VireloSearchKeywordsLineEdit::vroSignalKeywordsDownloaded);
    line.setText(QString::fromUtf8("écureuil"));
    QTest::keyClick(&line, Qt::Key_Return);
    QVERIFY(done.wait(15000));
    const int before = lookups().size();
    // This name is not in the list just downloaded, so there is no identifier to ask with and no
    // request leaves.
    line.vroFetchDirectTerms(QStringLiteral("Inconnu"));
    QTest::qWait(0);
    QCOMPARE(lookups().size(), before);
    line.vroFetchDirectTerms(QString::fromUtf8("Écureuil"));
    QVERIFY(done.wait(15000));
    const QJsonObject query = lookups().last().value("query").toObject();
    QCOMPARE(query.value("task").toString(), QStringLiteral("fetchDirectTerms"));
    // The identifier travels, not the word: "Écureuil" was filed under "9" by the search above.
    QCOMPARE(query.value("arg").toString(), QStringLiteral("9"));
    // The new answer replaces the list of the search; "Écureuil" itself is gone from it.
    QCOMPARE(line.vroGetKeywordsDownloaded(), QStringList { QString::fromUtf8("Écureuil roux") });
}

void TestVireloSearchKeywordsLineEdit::silentThesaurusHoldsNothingUp()
{
    setThesaurus(QJsonObject { { "delay", 60 } });
    // Set before the search starts, and far shorter than the delay, so the line gives up long
    // before the platform answers.
    qputenv("VIRELO_NETWORK_TRANSFERTIMEOUT", "1500");
    VireloSearchKeywordsLineEdit line;
    line.vroSetAutoSearch(true, 100);
    line.show();
    QSignalSpy done(&line, &VireloSearchKeywordsLineEdit::vroSignalKeywordsDownloaded);
    typeText(&line, QStringLiteral("forêt"));
    // The override cursor shows that the search has left and is still waiting, which is the state
    // the next steps need.
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::overrideCursor(), 5000);
    // While the thesaurus keeps silent the window goes on: typing is taken, timers fire.
    bool turned = false;
    // A zero timer fires only when the event loop gets control back, so a search that blocked the
    // thread would leave the flag false.
    QTimer::singleShot(0, [&turned]() { turned = true; });
    QTRY_VERIFY(turned);
    typeText(&line, QStringLiteral(" enchantée"));
    QCOMPARE(line.text(), QString::fromUtf8("forêt enchantée"));
    QVERIFY(done.isEmpty());
    // The transfer gives up: no term, the cursor back, the line free for the next search.
    QVERIFY(done.wait(15000));
    QVERIFY(line.vroGetKeywordsDownloaded().isEmpty());
    QVERIFY(!QGuiApplication::overrideCursor());
    // With the settings file and the short timeout gone, the next search gets an ordinary answer.
    QFile::remove(m_platform.dataPath() + QStringLiteral("/thesaurus.json"));
    qunsetenv("VIRELO_NETWORK_TRANSFERTIMEOUT");
    // One more letter is enough to start the automatic search again, and it sends the whole text,
    // including what was typed during the silence.
    typeText(&line, QStringLiteral("s"));
    QVERIFY(done.wait(15000));
    QCOMPARE(lookups().last().value("query").toObject().value("arg").toString(), QString::fromUtf8("forêt enchantées"));
}

VIRELO_TEST_MAIN(TestVireloSearchKeywordsLineEdit)

#include "tst_virelosearchkeywordslineedit.moc"
