/*
 * Drives a log record through its public calls: a test builds its own record, writes lines into it
 * and compares the table it reads back with literal values. Tests that expect no events give the
 * record a null owner; the two about posted events give it an EventCounter, which notes what the
 * event loop delivers. Where a body has a matching _data function, Qt Test calls that one first
 * and then runs the body once for each row. The last two subjects, evaluation names and summary
 * codes, are free functions of vro and need no record.
 */
#include <QtTest>

#include "testsupport.h"

#include "vireloexercicecommonv1/vireloexercicecommonv1.h"
#include "vireloexercicecommonv1/vireloexercicelogsv1.h"

#include <QPointer>

// The exercise log record: its defaults, the log lines it writes, their selection and
// the events it posts to its exercise.
namespace {

// Counts the events of the record's own types (1000 to 1009) that reach it.
class EventCounter : public QObject
{
public:
    QList<int> types;

protected:
    // Notes the type, then passes the event on to QObject in either case, so the owner still
    // behaves as a plain object.
    bool event(QEvent *event) override
    {
        // Both bounds are inclusive. 1000 is QEvent::User, the first number Qt leaves to programs,
        // so Qt's own events stay out of the list.
        if (event->type() >= 1000 && event->type() <= 1009)
            types << event->type();
        return QObject::event(event);
    }
};

// Only the question varies, so a test can tell its lines apart by it; score and printed count are
// 1, the evaluation is 0 and the four optional texts are empty.
void writeLine(VireloExerciceCommonV1 &record, const QString &question = QStringLiteral("q"))
{
    record.setVroLineLog(question, QStringLiteral("a"), 1, 1, 0, QString(), QString(), QString(), QString());
}

} // namespace

// Qt Test runs these slots in the order of declaration, but no state passes from one to the next.
class TestVireloExerciceCommonV1 : public QObject
{
    Q_OBJECT
private slots:
    void newRecord();
    void lineFields_data();
    void lineFields();
    void linesAreNumberedInWritingOrder();
    void logsOfOneExercise();
    void logsFilter();
    void postedEventsReachTheOwner();
    void pendingEventsGoWithTheOwner();
    void logRows();
    void evaluationNames();
    void summaryCode_data();
    void summaryCode();
};

void TestVireloExerciceCommonV1::newRecord()
{
    VireloExerciceCommonV1 record(nullptr);
    QVERIFY(record.getVroExerciceName().isEmpty());
    QVERIFY(record.getVroLevel().isEmpty());
    QVERIFY(record.getVroSkill().isEmpty());
    QCOMPARE(record.getVroNbTotalQuestions(), 0);
    // 4 is none of the codes that summaryCode_data expects for a finished exercise, which are 0,
    // 1, 2, 3 and 5.
    QCOMPARE(record.getVroEvaluation(), 4);
    QVERIFY(record.getVroLevelChange());
    QVERIFY(record.getVroLogs(QString()).isEmpty());
    // The sender exists from the start, before a line is written or pushed.
    QVERIFY(record.getVroLogSender());
}

void TestVireloExerciceCommonV1::lineFields_data()
{
    QTest::addColumn<QString>("skill");
    QTest::addColumn<int>("score");
    QTest::addColumn<QStringList>("optional"); // expected, duration, intermediate, proposed
    QTest::addColumn<VroLogLine>("line");

    // These fields are in a line even when the skill and the optional texts are empty. The other
    // rows copy this line and add or replace keys; the body compares whole lines, so a key too
    // many fails as surely as a missing one.
    const VroLogLine always { { "exerciceName", "Remets les images" }, { "level", "2" }, { "score", "3" },
                              { "nbTotalQuestions", "4" }, { "nbPrintedQuestions", "1" }, { "question", "ordre" },
                              { "answer", "1 2 3" }, { "evaluation", "0" } };
    // An empty text leaves its key out of the line; it is not stored as an empty value.
    QTest::newRow("only the eight fields") << QString() << 3 << QStringList { "", "", "", "" } << always;

    VroLogLine full = always;
    full.insert("expected", "3 2 1");
    full.insert("skill", "lire");
    full.insert("answerDuration", "12");
    full.insert("answerIntermediate", "2 1 3");
    full.insert("answerProposed", "1 3 2");
    QTest::newRow("every field") << "lire" << 3 << QStringList { "3 2 1", "12", "2 1 3", "1 3 2" } << full;

    // Only emptiness counts, not blankness: one or two spaces are kept untrimmed under their key,
    // while the three texts left empty stay out.
    VroLogLine blanks = always;
    blanks.insert("expected", " ");
    blanks.insert("skill", "  ");
    QTest::newRow("blanks are written") << "  " << 3 << QStringList { " ", "", "", "" } << blanks;

    // A score below zero is neither clamped nor dropped: -1 is stored as its text.
    VroLogLine negative = always;
    negative.insert("score", "-1");
    QTest::newRow("negative score") << QString() << -1 << QStringList { "", "", "", "" } << negative;
}

void TestVireloExerciceCommonV1::lineFields()
{
    QFETCH(QString, skill);
    QFETCH(int, score);
    QFETCH(QStringList, optional);
    QFETCH(VroLogLine, line);

    VireloExerciceCommonV1 record(nullptr);
    record.setVroExerciceName(QStringLiteral("Remets les images"));
    record.setVroLevel(QStringLiteral("2"));
    record.setVroNbTotalQuestions(4);
    record.setVroSkill(skill);
    // The line's evaluation is the argument, not the record's current code.
    record.setVroEvaluation(5);
    record.setVroLineLog(QStringLiteral("ordre"), QStringLiteral("1 2 3"), score, 1, 0, optional.at(0),
                         optional.at(1), optional.at(2), optional.at(3));
    const VroLogTable logs = record.getVroLogs(QString());
    QCOMPARE(logs.keys(), QList<int> { 0 });
    QCOMPARE(logs.value(0), line);
    // Writing a line with evaluation 0 must leave the record's own code at 5.
    QCOMPARE(record.getVroEvaluation(), 5);
}

void TestVireloExerciceCommonV1::linesAreNumberedInWritingOrder()
{
    VireloExerciceCommonV1 record(nullptr);
    for (const char *question : { "un", "deux", "trois" })
        writeLine(record, QString::fromLatin1(question));
    const VroLogTable logs = record.getVroLogs(QString());
    // The keys are sorted before the comparison, so the check does not hang on the order in which
    // the table lists them.
    QList<int> keys = logs.keys();
    std::sort(keys.begin(), keys.end());
    QCOMPARE(keys, (QList<int> { 0, 1, 2 }));
    QCOMPARE(logs.value(2).value("question"), QStringLiteral("trois"));

    // Clearing also restarts the numbering: the next line is 0 again, not 3.
    record.clearVroLogs();
    QVERIFY(record.getVroLogs(QString()).isEmpty());
    writeLine(record, QStringLiteral("encore"));
    QCOMPARE(record.getVroLogs(QString()).keys(), QList<int> { 0 });
    QCOMPARE(record.getVroLogs(QString()).value(0).value("question"), QStringLiteral("encore"));
}

void TestVireloExerciceCommonV1::logsOfOneExercise()
{
    VireloExerciceCommonV1 record(nullptr);
    record.setVroExerciceName(QStringLiteral("A"));
    writeLine(record, QStringLiteral("a0"));
    record.setVroExerciceName(QStringLiteral("X"));
    writeLine(record, QStringLiteral("x1"));
    writeLine(record, QStringLiteral("x2"));

    const VroLogTable x = record.getVroLogs(QStringLiteral("X"));
    QCOMPARE(x.size(), 2);
    QCOMPARE(x.value(0).value("question"), QStringLiteral("x1"));
    QCOMPARE(x.value(1).value("question"), QStringLiteral("x2"));
    const VroLogTable all = record.getVroLogs(QString());
    QCOMPARE(all.size(), 3);
    QCOMPARE(all.value(0).value("question"), QStringLiteral("a0"));
    // A name without lines gives an empty table. Case counts, so a small x does not find the lines
    // of X.
    QVERIFY(record.getVroLogs(QStringLiteral("B")).isEmpty());
    QVERIFY(record.getVroLogs(QStringLiteral("x")).isEmpty());
}

void TestVireloExerciceCommonV1::logsFilter()
{
    VireloExerciceCommonV1 record(nullptr);
    // The end date is a null QDate: its key stays in the filter with an empty text, while the
    // valid date becomes year-month-day.
    record.setVroLogsFilter(QDate(2024, 3, 5), QDate(), QStringLiteral("zoe@ecole.example"), QStringLiteral("CP"),
                            QStringLiteral("bien"), QStringLiteral("lire"));
    const QHash<QString, QString> expected { { "login", "zoe@ecole.example" }, { "group", "CP" },
                                             { "dateBegin", "2024-03-05" }, { "dateEnd", "" },
                                             { "evaluation", "bien" }, { "skill", "lire" } };
    QCOMPARE(record.getVroLogsFilter(), expected);
}

void TestVireloExerciceCommonV1::postedEventsReachTheOwner()
{
    EventCounter owner;
    VireloExerciceCommonV1 record(&owner);
    record.vroPostEvent1001();
    record.vroPostEvent1002();
    record.vroPostEvent1003();
    record.vroPostEvent1004();
    record.vroPostEvent1005();
    record.vroPostEvent1006();
    record.vroPostEvent1007();
    record.vroPostEvent1008();
    record.setVroLevelChange(QStringLiteral("3"), false);
    // Nobody is signed in: the push sends nothing and still posts its event.
    record.vroPushLogs(QStringLiteral("module"));
    QVERIFY(owner.types.isEmpty()); // posted, not sent
    QCOMPARE(record.getVroLogSender()->vroPendingPushes(), 0);
    QCOMPARE(record.getVroLevel(), QStringLiteral("3"));
    QVERIFY(!record.getVroLevelChange());

    // Runs the event loop until ten events have come: one for each of the eight vroPostEvent
    // calls, 1009 for the level change and 1000 for the push.
    QTRY_COMPARE(owner.types.size(), 10);
    // Delivery follows the order of posting, so 1000 comes last although its number is the lowest.
    QCOMPARE(owner.types, (QList<int> { 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1000 }));
}

void TestVireloExerciceCommonV1::pendingEventsGoWithTheOwner()
{
    QPointer<EventCounter> owner = new EventCounter;
    {
        VireloExerciceCommonV1 record(owner);
        record.vroPostEvent1004();
        record.vroPushLogs(QString());
    }
    // The record is gone but its events still wait for the owner. Qt removes an object's queued
    // events as it is destroyed, so the flush below must find nothing to deliver to the deleted
    // owner.
    delete owner.data();
    QCoreApplication::sendPostedEvents();
    QVERIFY(owner.isNull());
}

void TestVireloExerciceCommonV1::logRows()
{
    VireloExerciceCommonV1 record(nullptr);
    QVERIFY(record.getVroLogRow(0, {}).isEmpty());
    record.setVroExerciceName(QStringLiteral("A"));
    writeLine(record, QStringLiteral("a0"));
    record.setVroExerciceName(QStringLiteral("X"));
    record.setVroLineLog(QStringLiteral("x1"), QStringLiteral("oui"), 7, 2, 1, QString(), QString(), QString(),
                         QString());

    // With an empty name the result is the number of lines, 2 here. With a name it is the number
    // of rows built so far, hence 1 and then 2 for the same call.
    QCOMPARE(record.buildVroLogRows(QString()), 2);
    QVERIFY(record.getVroLogRow(0, {}).isEmpty()); // an empty name adds no row
    QCOMPARE(record.buildVroLogRows(QStringLiteral("X")), 1);
    QCOMPARE(record.buildVroLogRows(QStringLiteral("X")), 2); // rows accumulate
    QVERIFY(record.getVroLogRow(-1, {}).isEmpty());
    QVERIFY(record.getVroLogRow(5, {}).isEmpty());
    // An empty list of columns gives the whole line, here the eight fields that do not depend on
    // optional texts.
    QCOMPARE(record.getVroLogRow(1, {}).size(), 8);
    // Columns are found among the keys of line 0.
    QCOMPARE(record.getVroLogRow(0, { "question", "score", "evaluation" }), (QStringList { "x1", "7", "1" }));
    // An unknown column keeps its place as an empty cell, so cells and requested columns stay
    // aligned.
    QCOMPARE(record.getVroLogRow(0, { "inconnu" }), QStringList { QString() });
}

void TestVireloExerciceCommonV1::evaluationNames()
{
    QCOMPARE(vro::evaluationName(vro::EvalTresBien), QStringLiteral("tresbien"));
    QCOMPARE(vro::evaluationName(3), QStringLiteral("mal"));
    QCOMPARE(vro::evaluationName(vro::EvalRien), QStringLiteral("rien"));
    // A number that is no evaluation code, above or below, gives an empty name.
    QVERIFY(vro::evaluationName(6).isEmpty());
    QVERIFY(vro::evaluationName(-1).isEmpty());
}

// 0 or 1 verification gives code 0, 2 gives 1, 3 or 4 give 2, and 5 or more give 3. A correction
// at the end overrides the count: after one verification the code is then 5, not 0.
void TestVireloExerciceCommonV1::summaryCode_data()
{
    QTest::addColumn<int>("verifications");
    QTest::addColumn<bool>("corrected");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("picture");
    QTest::newRow("none") << 0 << false << 0 << ":/bilan/tresbien";
    QTest::newRow("one") << 1 << false << 0 << ":/bilan/tresbien";
    QTest::newRow("two") << 2 << false << 1 << ":/bilan/bien";
    QTest::newRow("three") << 3 << false << 2 << ":/bilan/moyen";
    QTest::newRow("four") << 4 << false << 2 << ":/bilan/moyen";
    QTest::newRow("five") << 5 << false << 3 << ":/bilan/mal";
    QTest::newRow("many") << 40 << false << 3 << ":/bilan/mal";
    QTest::newRow("ended by a correction") << 1 << true << 5 << ":/bilan/rien";
    QTest::newRow("corrected at once") << 0 << true << 5 << ":/bilan/rien";
}

void TestVireloExerciceCommonV1::summaryCode()
{
    QFETCH(int, verifications);
    QFETCH(bool, corrected);
    QFETCH(int, code);
    QFETCH(QString, picture);
    QCOMPARE(vro::summaryCode(verifications, corrected), code);
    // The picture is looked up from the row's expected code, not from the result of the call
    // above.
    QCOMPARE(vro::summaryPicture(code), picture);
}

VIRELO_TEST_MAIN(TestVireloExerciceCommonV1)

#include "tst_vireloexercicecommonv1.moc"
