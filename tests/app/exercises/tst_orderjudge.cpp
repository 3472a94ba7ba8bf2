/*
 * Checks a picture-order judge through tables of rows and direct calls. Tiny files are written
 * once into a temporary folder. Each judging row then builds a judge from file paths, texts and
 * accepted alternative orders, and compares its whole verdict with the expected one. The remaining
 * tests call static helpers, which need no files: the codes and texts for the log, and the
 * shuffled deal, tried over many seeds.
 */
#include "orderjudge.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// The order judge of "put the pictures in order", on its own: small picture files made here
// (the judge compares files, never draws them), no board and no widget.
class TestOrderJudge : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls a slot ending in _data to fill the table, then runs the slot of the same name
    // once per row. The two names must stay paired.
    void judge_data();
    void judge();
    void codes_data();
    void codes();
    void logTexts();
    void theDealHidesTheOrder_data();
    void theDealHidesTheOrder();

private:
    // Builds a path without checking that the file exists, which lets a row name pictures that
    // were never written.
    QString fichier(const QString &nom) const { return m_dossier.filePath(nom); }
    QTemporaryDir m_dossier;
};

void TestOrderJudge::initTestCase()
{
    QVERIFY(m_dossier.isValid());
    // a, b, c differ; copieA has a's bytes in another file; memeTaille has a's size only.
    const QList<QPair<QString, QByteArray>> fichiers {
        { "a.png", "picture-a" }, { "b.png", "picture-b-longer" }, { "c.png", "picture-c-longest" },
        { "copieA.png", "picture-a" }, { "memeTaille.png", "picture-z" },
    };
    // Each QFile closes at the end of its turn, so the bytes are on disk before a judge reads
    // them. "picture-a" and "picture-z" are both 9 bytes long, so size alone cannot tell them
    // apart.
    for (const auto &f : fichiers) {
        QFile file(fichier(f.first));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(f.second), qint64(f.second.size()));
    }
}

// In placement, the index is the cell and the value the zero-based step lying there; alternatives
// count steps from 1 and end each order with a semicolon. rightCells is measured against the
// story's own order even when an alternative solves the board. result is 0 when solved, otherwise
// the number of wrong cells.
void TestOrderJudge::judge_data()
{
    QTest::addColumn<QStringList>("images");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("withTexts");
    QTest::addColumn<QString>("alternatives");
    QTest::addColumn<QList<int>>("placement");
    QTest::addColumn<bool>("solved");
    QTest::addColumn<QList<bool>>("rightCells");
    QTest::addColumn<int>("rightFromStart");
    QTest::addColumn<int>("result");

    const QStringList abc { "a.png", "b.png", "c.png" };
    const QStringList sansTexte;
    const bool T = true, F = false;
    QTest::newRow("all right") << abc << sansTexte << F << QString() << QList<int> { 0, 1, 2 } << T
                               << QList<bool> { T, T, T } << 3 << 0;
    QTest::newRow("first two swapped") << abc << sansTexte << F << QString() << QList<int> { 1, 0, 2 } << F
                                       << QList<bool> { F, F, T } << 0 << 2;
    // rightFromStart stops at the first wrong cell: T, F, F gives 1, while F, F, T above gives 0
    // despite its right last cell.
    QTest::newRow("last two swapped") << abc << sansTexte << F << QString() << QList<int> { 0, 2, 1 } << F
                                      << QList<bool> { T, F, F } << 1 << 2;
    QTest::newRow("all wrong") << abc << sansTexte << F << QString() << QList<int> { 1, 2, 0 } << F
                               << QList<bool> { F, F, F } << 0 << 3;
    QTest::newRow("no label on the board") << abc << sansTexte << F << QString() << QList<int> {} << T
                                           << QList<bool> {} << 0 << 0;
    // Only the cells given are judged: two right labels out of three pictures still count as
    // solved.
    QTest::newRow("a label left off the zones") << abc << sansTexte << F << QString() << QList<int> { 0, 1 } << T
                                                << QList<bool> { T, T } << 2 << 0;
    // Step 5 is out of range for three pictures; it must count as one wrong cell and not be used
    // as an index.
    QTest::newRow("a step number the exercise lacks")
        << abc << sansTexte << F << QString() << QList<int> { 0, 1, 5 } << F << QList<bool> { T, T, F } << 2 << 1;

    // "2,1,3;" stands for steps 1, 0, 2, which is the placement, so the board is solved although
    // its first two cells stay marked wrong.
    QTest::newRow("an alternative matches") << abc << sansTexte << F << QStringLiteral("2,1,3;") << QList<int> { 1, 0, 2 }
                                            << T << QList<bool> { F, F, T } << 0 << 0;
    QTest::newRow("the second alternative matches")
        << abc << sansTexte << F << QStringLiteral("1,3,2;2,1,3;") << QList<int> { 1, 0, 2 } << T
        << QList<bool> { F, F, T } << 0 << 0;
    QTest::newRow("alternative with blanks") << abc << sansTexte << F << QStringLiteral(" 2, 1 ,3 ;")
                                             << QList<int> { 1, 0, 2 } << T << QList<bool> { F, F, T } << 0 << 0;
    QTest::newRow("alternative shorter than the board")
        << abc << sansTexte << F << QStringLiteral("2,1;") << QList<int> { 1, 0, 2 } << F << QList<bool> { F, F, T }
        << 0 << 2;
    // Only the first three entries are compared with the three cells; the surplus 4 does not
    // prevent a match. A shorter order, as in the row before, does not match.
    QTest::newRow("alternative longer than the board")
        << abc << sansTexte << F << QStringLiteral("2,1,3,4;") << QList<int> { 1, 0, 2 } << T
        << QList<bool> { F, F, T } << 0 << 0;
    QTest::newRow("alternative not a number") << abc << sansTexte << F << QStringLiteral("2,x,3;")
                                              << QList<int> { 1, 0, 2 } << F << QList<bool> { F, F, T } << 0 << 2;
    QTest::newRow("another alternative than the board's")
        << abc << sansTexte << F << QStringLiteral("1,3,2;") << QList<int> { 1, 0, 2 } << F << QList<bool> { F, F, T }
        << 0 << 2;

    const QStringList deuxFois { "a.png", "a.png", "c.png" };
    const QStringList copie { "a.png", "copieA.png", "c.png" };
    QTest::newRow("one picture twice, swapped") << deuxFois << sansTexte << F << QString() << QList<int> { 1, 0, 2 }
                                                << T << QList<bool> { T, T, T } << 3 << 0;
    QTest::newRow("two files of one picture, swapped")
        << copie << sansTexte << F << QString() << QList<int> { 1, 0, 2 } << T << QList<bool> { T, T, T } << 3 << 0;
    QTest::newRow("same size, other picture")
        << QStringList { "a.png", "memeTaille.png", "c.png" } << sansTexte << F << QString() << QList<int> { 1, 0, 2 }
        << F << QList<bool> { F, F, T } << 0 << 2;
    // Once texts are shown, "un" and "deux" tell the two labels apart, so the same picture is no
    // longer enough to make them interchangeable.
    QTest::newRow("one picture, other texts shown")
        << deuxFois << QStringList { "un", "deux", "trois" } << T << QString() << QList<int> { 1, 0, 2 } << F
        << QList<bool> { F, F, T } << 0 << 2;
    QTest::newRow("one picture, other texts hidden")
        << deuxFois << QStringList { "un", "deux", "trois" } << F << QString() << QList<int> { 1, 0, 2 } << T
        << QList<bool> { T, T, T } << 3 << 0;
    QTest::newRow("one picture, one text shown")
        << deuxFois << QStringList { "un", "un", "trois" } << T << QString() << QList<int> { 1, 0, 2 } << T
        << QList<bool> { T, T, T } << 3 << 0;
    // Neither file exists. Two failed reads must not pass for equal contents, or the swapped
    // labels would count as right.
    QTest::newRow("missing pictures are never alike")
        << QStringList { "absente1.png", "absente2.png" } << sansTexte << F << QString() << QList<int> { 1, 0 } << F
        << QList<bool> { F, F } << 0 << 2;
    // The alternative asks for steps 0, 2, 1 and the board holds 1, 2, 0. Steps 0 and 1 have the
    // same bytes, so every cell agrees. Against the story's order only the first cell does, hence
    // T, F, F.
    QTest::newRow("a duplicate found through an alternative")
        << copie << sansTexte << F << QStringLiteral("1,3,2;") << QList<int> { 1, 2, 0 } << T
        << QList<bool> { T, F, F } << 1 << 0;
}

void TestOrderJudge::judge()
{
    QFETCH(QStringList, images);
    QFETCH(QStringList, texts);
    QFETCH(bool, withTexts);
    QFETCH(QString, alternatives);
    QFETCH(QList<int>, placement);
    QFETCH(bool, solved);
    QFETCH(QList<bool>, rightCells);
    QFETCH(int, rightFromStart);
    QFETCH(int, result);

    QStringList chemins;
    for (const QString &image : qAsConst(images))
        chemins << fichier(image);
    const OrderJudge::Verdict verdict = OrderJudge(chemins, texts, withTexts, alternatives).judge(placement);
    QCOMPARE(verdict.solved, solved);
    QCOMPARE(verdict.rightCells, rightCells);
    // Derived from the cells, not from result: a board solved by an alternative can have misplaced
    // at 2 and result at 0.
    QCOMPARE(verdict.misplaced, int(rightCells.count(false)));
    QCOMPARE(verdict.rightFromStart, rightFromStart);
    QCOMPARE(verdict.result, result);
    QCOMPARE(verdict.evaluation, solved ? int(vro::EvalTresBien) : int(vro::EvalMal));
}

// Zero or one verification earns the best code, two the next, three and four share one, and five
// and 12 both get the lowest.
void TestOrderJudge::codes_data()
{
    QTest::addColumn<int>("verifications");
    QTest::addColumn<int>("journalReussi");
    QTest::addColumn<int>("bilan");

    QTest::newRow("0") << 0 << int(vro::EvalTresBien) << int(vro::EvalTresBien);
    QTest::newRow("1") << 1 << int(vro::EvalTresBien) << int(vro::EvalTresBien);
    QTest::newRow("2") << 2 << int(vro::EvalBien) << int(vro::EvalBien);
    QTest::newRow("3") << 3 << int(vro::EvalMoyen) << int(vro::EvalMoyen);
    QTest::newRow("4") << 4 << int(vro::EvalMoyen) << int(vro::EvalMoyen);
    QTest::newRow("5") << 5 << int(vro::EvalMal) << int(vro::EvalMal);
    QTest::newRow("12") << 12 << int(vro::EvalMal) << int(vro::EvalMal);
}

void TestOrderJudge::codes()
{
    QFETCH(int, verifications);
    QFETCH(int, journalReussi);
    QFETCH(int, bilan);
    QCOMPARE(OrderJudge::logCode(0, verifications), journalReussi);
    // A failed verification, or a correction's "-1", waits for the next one.
    QCOMPARE(OrderJudge::logCode(2, verifications), int(vro::EvalAttente));
    QCOMPARE(OrderJudge::logCode(-1, verifications), int(vro::EvalAttente));
    QCOMPARE(OrderJudge::finishedCode(verifications, false), bilan);
    // With true as second argument the count no longer matters: every row expects EvalRien.
    QCOMPARE(OrderJudge::finishedCode(verifications, true), int(vro::EvalRien));
}

void TestOrderJudge::logTexts()
{
    // Zero-based steps are written counting from 1, with no closing semicolon, unlike the expected
    // orders below.
    QCOMPARE(OrderJudge::logAnswer({ 1, 0, 2 }), QStringLiteral("2,1,3"));
    QCOMPARE(OrderJudge::logAnswer({}), QString());
    // The story's order, built from the count, comes before the alternatives, which are appended
    // as they stand. With a count of 0 its semicolon remains.
    QCOMPARE(OrderJudge::logExpected(3, QStringLiteral("2,1,3;")), QStringLiteral("1,2,3;2,1,3;"));
    QCOMPARE(OrderJudge::logExpected(0, QString()), QStringLiteral(";"));
}

void TestOrderJudge::theDealHidesTheOrder_data()
{
    QTest::addColumn<int>("n");
    for (int n : { 0, 1, 2, 3, 9 })
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

void TestOrderJudge::theDealHidesTheOrder()
{
    QFETCH(int, n);
    // Both lists hold 1 to n but serve opposite checks: the deal must differ from enOrdre, and
    // once sorted must equal zonesAttendues.
    QList<int> enOrdre, zonesAttendues;
    for (int i = 0; i < n; ++i) {
        enOrdre << i + 1;
        zonesAttendues << i + 1;
    }
    // Many seeds are needed because a plain shuffle of two labels would keep the order about half
    // the time; a single seed could miss it.
    for (quint32 graine = 1; graine <= 300; ++graine) {
        QRandomGenerator random(graine);
        const QList<int> zones = OrderJudge::deal(n, random);
        QCOMPARE(zones.size(), n);
        if (n < 2) {
            // Nothing to hide: the label stays in its own zone.
            for (int i = 0; i < n; ++i)
                QCOMPARE(zones.at(i), i);
            // A single label is dealt zone 0, which the 1 to n checks below would reject.
            continue;
        }
        // Zones 1 to n, each once: zone 0 stays free for the first picture.
        QList<int> triees = zones;
        // Sorting works on a copy, since the checks after it need zones in the order dealt.
        std::sort(triees.begin(), triees.end());
        QCOMPARE(triees, zonesAttendues);
        QVERIFY2(zones != enOrdre, qPrintable(QStringLiteral("seed %1 dealt the story's order").arg(graine)));
        // One generator state, one deal.
        QRandomGenerator encore(graine);
        // The first deal may have advanced random, so the repeat starts from a new generator with
        // the same seed.
        QCOMPARE(OrderJudge::deal(n, encore), zones);
    }
}

// The guiless main creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestOrderJudge)
#include "tst_orderjudge.moc"
