/*
 * Gives JugeOrdre placements of numbered labels and compares its verdicts, grades, log texts and
 * deals with expected values. initTestCase() runs first and writes the small files whose bytes
 * decide whether two pictures count as alike; juge() then turns the bare names of its data rows
 * into paths to them. The other tests need no files. Placements count steps from 0, while
 * alternatives and log texts count from 1, so the placement 1,0,2 is written "2,1,3".
 */
#include "jugeordre.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// The order judge of "put the pictures in order", on its own: small picture files made here
// (the judge compares files, never draws them), no board and no widget.
class TestJugeOrdre : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void juge_data();
    void juge();
    void codes_data();
    void codes();
    void logTexts();
    void theDealHidesTheOrder_data();
    void theDealHidesTheOrder();

private:
    // Only builds a path and creates nothing, so a name that initTestCase() didn't write leads to
    // a file that doesn't exist.
    QString fichier(const QString &nom) const { return m_dossier.filePath(nom); }
    // The directory is created with the test object and removed with it, so the files last for the
    // whole run.
    QTemporaryDir m_dossier;
};

void TestJugeOrdre::initTestCase()
{
    QVERIFY(m_dossier.isValid());
    // a, b, c differ; copieA has a's bytes in another file; memeTaille has a's size only.
    const QList<QPair<QString, QByteArray>> fichiers {
        { "a.png", "picture-a" }, { "b.png", "picture-b-longer" }, { "c.png", "picture-c-longest" },
        { "copieA.png", "picture-a" }, { "memeTaille.png", "picture-z" },
    };
    for (const auto &f : fichiers) {
        QFile file(fichier(f.first));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A short write could make two files equal by accident. The QFile closes at the end of
        // each pass, which puts its bytes on disk before the judge reads them.
        QCOMPARE(file.write(f.second), qint64(f.second.size()));
    }
}

// placement lists, zone by zone, the step lying there. justes has one flag per placed label,
// measured against the main order; debutJuste is the length of the unbroken right run from zone 0;
// resultat is 0 on success and otherwise the number of false flags.
void TestJugeOrdre::juge_data()
{
    QTest::addColumn<QStringList>("images");
    QTest::addColumn<QStringList>("textes");
    QTest::addColumn<bool>("avecTexte");
    QTest::addColumn<QString>("alternatives");
    QTest::addColumn<QList<int>>("placement");
    QTest::addColumn<bool>("reussi");
    QTest::addColumn<QList<bool>>("justes");
    QTest::addColumn<int>("debutJuste");
    QTest::addColumn<int>("resultat");

    const QStringList abc { "a.png", "b.png", "c.png" };
    const QStringList sansTexte;
    const bool T = true, F = false;
    QTest::newRow("all right") << abc << sansTexte << F << QString() << QList<int> { 0, 1, 2 } << T
                               << QList<bool> { T, T, T } << 3 << 0;
    QTest::newRow("first two swapped") << abc << sansTexte << F << QString() << QList<int> { 1, 0, 2 } << F
                                       << QList<bool> { F, F, T } << 0 << 2;
    // Only zone 0 counts for debutJuste here. In the row above, zone 2 is right but the run is
    // already broken at zone 0, which gives 0.
    QTest::newRow("last two swapped") << abc << sansTexte << F << QString() << QList<int> { 0, 2, 1 } << F
                                      << QList<bool> { T, F, F } << 1 << 2;
    QTest::newRow("all wrong") << abc << sansTexte << F << QString() << QList<int> { 1, 2, 0 } << F
                               << QList<bool> { F, F, F } << 0 << 3;
    // Only placed labels are judged, so an empty placement has no mistake and succeeds.
    QTest::newRow("no label on the board") << abc << sansTexte << F << QString() << QList<int> {} << T
                                           << QList<bool> {} << 0 << 0;
    QTest::newRow("a label left off the zones") << abc << sansTexte << F << QString() << QList<int> { 0, 1 } << T
                                                << QList<bool> { T, T } << 2 << 0;
    // Step 5 has no picture among the three: it must count as one wrong label, not be looked up
    // past the end of the list.
    QTest::newRow("a step number the exercise lacks")
        << abc << sansTexte << F << QString() << QList<int> { 0, 1, 5 } << F << QList<bool> { T, T, F } << 2 << 1;

    // "2,1,3" is the placement 1,0,2, so it succeeds with resultat 0. The flags don't follow the
    // alternative: they still show the first two labels as wrong in the main order.
    QTest::newRow("an alternative matches") << abc << sansTexte << F << QStringLiteral("2,1,3;") << QList<int> { 1, 0, 2 }
                                            << T << QList<bool> { F, F, T } << 0 << 0;
    QTest::newRow("the second alternative matches")
        << abc << sansTexte << F << QStringLiteral("1,3,2;2,1,3;") << QList<int> { 1, 0, 2 } << T
        << QList<bool> { F, F, T } << 0 << 0;
    QTest::newRow("alternative with blanks") << abc << sansTexte << F << QStringLiteral(" 2, 1 ,3 ;")
                                             << QList<int> { 1, 0, 2 } << T << QList<bool> { F, F, T } << 0 << 0;
    // An alternative that says nothing about the third zone can't match three labels.
    QTest::newRow("alternative shorter than the board")
        << abc << sansTexte << F << QStringLiteral("2,1;") << QList<int> { 1, 0, 2 } << F << QList<bool> { F, F, T }
        << 0 << 2;
    // The surplus 4 is ignored, since only as many numbers as there are placed labels are
    // compared.
    QTest::newRow("alternative longer than the board")
        << abc << sansTexte << F << QStringLiteral("2,1,3,4;") << QList<int> { 1, 0, 2 } << T
        << QList<bool> { F, F, T } << 0 << 0;
    // An entry that isn't a number matches no label, which rules out this alternative.
    QTest::newRow("alternative not a number") << abc << sansTexte << F << QStringLiteral("2,x,3;")
                                              << QList<int> { 1, 0, 2 } << F << QList<bool> { F, F, T } << 0 << 2;
    QTest::newRow("another alternative than the board's")
        << abc << sansTexte << F << QStringLiteral("1,3,2;") << QList<int> { 1, 0, 2 } << F << QList<bool> { F, F, T }
        << 0 << 2;

    // One list names the same file twice, the other names two files with equal bytes; swapping
    // either pair must go unnoticed.
    const QStringList deuxFois { "a.png", "a.png", "c.png" };
    const QStringList copie { "a.png", "copieA.png", "c.png" };
    QTest::newRow("one picture twice, swapped") << deuxFois << sansTexte << F << QString() << QList<int> { 1, 0, 2 }
                                                << T << QList<bool> { T, T, T } << 3 << 0;
    QTest::newRow("two files of one picture, swapped")
        << copie << sansTexte << F << QString() << QList<int> { 1, 0, 2 } << T << QList<bool> { T, T, T } << 3 << 0;
    // Both files hold 9 bytes, so comparing sizes alone would wrongly take them for one picture.
    QTest::newRow("same size, other picture")
        << QStringList { "a.png", "memeTaille.png", "c.png" } << sansTexte << F << QString() << QList<int> { 1, 0, 2 }
        << F << QList<bool> { F, F, T } << 0 << 2;
    // With texts shown, zone 0 holds "deux" where "un" belongs, so the label is wrong although the
    // picture is the same.
    QTest::newRow("one picture, other texts shown")
        << deuxFois << QStringList { "un", "deux", "trois" } << T << QString() << QList<int> { 1, 0, 2 } << F
        << QList<bool> { F, F, T } << 0 << 2;
    QTest::newRow("one picture, other texts hidden")
        << deuxFois << QStringList { "un", "deux", "trois" } << F << QString() << QList<int> { 1, 0, 2 } << T
        << QList<bool> { T, T, T } << 3 << 0;
    QTest::newRow("one picture, one text shown")
        << deuxFois << QStringList { "un", "un", "trois" } << T << QString() << QList<int> { 1, 0, 2 } << T
        << QList<bool> { T, T, T } << 3 << 0;
    // Neither file exists. Two failed reads must not pass for equal contents, or this swap would
    // succeed.
    QTest::newRow("missing pictures are never alike")
        << QStringList { "absente1.png", "absente2.png" } << sansTexte << F << QString() << QList<int> { 1, 0 } << F
        << QList<bool> { F, F } << 0 << 2;
    // The placement reads 2,3,1 and the alternative 1,3,2. Pictures 1 and 2 are alike, so the two
    // match. Against the main order only zone 0 is right, since it holds the copy of a.png.
    QTest::newRow("a duplicate found through an alternative")
        << copie << sansTexte << F << QStringLiteral("1,3,2;") << QList<int> { 1, 2, 0 } << T
        << QList<bool> { T, F, F } << 1 << 0;
}

void TestJugeOrdre::juge()
{
    QFETCH(QStringList, images);
    QFETCH(QStringList, textes);
    QFETCH(bool, avecTexte);
    QFETCH(QString, alternatives);
    QFETCH(QList<int>, placement);
    QFETCH(bool, reussi);
    QFETCH(QList<bool>, justes);
    QFETCH(int, debutJuste);
    QFETCH(int, resultat);

    QStringList chemins;
    for (const QString &image : qAsConst(images))
        chemins << fichier(image);
    const JugeOrdre::Verdict verdict = JugeOrdre(chemins, textes, avecTexte, alternatives).juge(placement);
    QCOMPARE(verdict.reussi, reussi);
    QCOMPARE(verdict.justes, justes);
    // malPlaces follows the flags, not the success: a match through an alternative can leave it at
    // 2 while resultat is 0.
    QCOMPARE(verdict.malPlaces, int(justes.count(false)));
    QCOMPARE(verdict.debutJuste, debutJuste);
    QCOMPARE(verdict.resultat, resultat);
    QCOMPARE(verdict.evaluation, reussi ? int(vro::EvalTresBien) : int(vro::EvalMal));
}

void TestJugeOrdre::codes_data()
{
    QTest::addColumn<int>("nbVerifications");
    QTest::addColumn<int>("journalReussi");
    QTest::addColumn<int>("bilan");

    // The rows sit on both sides of each change of grade: up to 1 verification, 2, then 3 and 4,
    // then 5 and more.
    QTest::newRow("0") << 0 << int(vro::EvalTresBien) << int(vro::EvalTresBien);
    QTest::newRow("1") << 1 << int(vro::EvalTresBien) << int(vro::EvalTresBien);
    QTest::newRow("2") << 2 << int(vro::EvalBien) << int(vro::EvalBien);
    QTest::newRow("3") << 3 << int(vro::EvalMoyen) << int(vro::EvalMoyen);
    QTest::newRow("4") << 4 << int(vro::EvalMoyen) << int(vro::EvalMoyen);
    QTest::newRow("5") << 5 << int(vro::EvalMal) << int(vro::EvalMal);
    QTest::newRow("12") << 12 << int(vro::EvalMal) << int(vro::EvalMal);
}

void TestJugeOrdre::codes()
{
    QFETCH(int, nbVerifications);
    QFETCH(int, journalReussi);
    QFETCH(int, bilan);
    // The first argument is a verdict's resultat, where 0 means success; only then does the number
    // of verifications set the grade.
    QCOMPARE(JugeOrdre::codeJournal(0, nbVerifications), journalReussi);
    // A failed verification, or a correction's "-1", waits for the next one.
    QCOMPARE(JugeOrdre::codeJournal(2, nbVerifications), int(vro::EvalAttente));
    QCOMPARE(JugeOrdre::codeJournal(-1, nbVerifications), int(vro::EvalAttente));
    QCOMPARE(JugeOrdre::codeBilan(nbVerifications, false), bilan);
    // With true, the number of verifications no longer matters.
    QCOMPARE(JugeOrdre::codeBilan(nbVerifications, true), int(vro::EvalRien));
}

void TestJugeOrdre::logTexts()
{
    QCOMPARE(JugeOrdre::reponseJournal({ 1, 0, 2 }), QStringLiteral("2,1,3"));
    QCOMPARE(JugeOrdre::reponseJournal({}), QString());
    // The main order, built from the count 3, comes first with its own semicolon, and the
    // alternatives follow unchanged.
    QCOMPARE(JugeOrdre::attenduJournal(3, QStringLiteral("2,1,3;")), QStringLiteral("1,2,3;2,1,3;"));
    // No steps and no alternatives still leave the main order's closing semicolon.
    QCOMPARE(JugeOrdre::attenduJournal(0, QString()), QStringLiteral(";"));
}

void TestJugeOrdre::theDealHidesTheOrder_data()
{
    QTest::addColumn<int>("n");
    // 0 and 1 have nothing to shuffle. 2 is the tightest case: of the deals 1,2 and 2,1 only the
    // second is allowed.
    for (int n : { 0, 1, 2, 3, 9 })
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

void TestJugeOrdre::theDealHidesTheOrder()
{
    QFETCH(int, n);
    // Both lists hold 1 to n but serve opposite checks: the deal must differ from enOrdre, and
    // once sorted it must equal zonesAttendues.
    QList<int> enOrdre, zonesAttendues;
    for (int i = 0; i < n; ++i) {
        enOrdre << i + 1;
        zonesAttendues << i + 1;
    }
    // Fixed seeds make a failure repeatable, and 300 of them give a forbidden order many chances
    // to appear, above all with small n.
    for (quint32 graine = 1; graine <= 300; ++graine) {
        QRandomGenerator hasard(graine);
        const QList<int> zones = JugeOrdre::distribue(n, hasard);
        QCOMPARE(zones.size(), n);
        if (n < 2) {
            // Nothing to hide: the label stays in its own zone.
            for (int i = 0; i < n; ++i)
                QCOMPARE(zones.at(i), i);
            continue;
        }
        // Zones 1 to n, each once: zone 0 stays free for the first picture.
        QList<int> triees = zones;
        // Sorts a copy, because the order of zones itself is still needed below.
        std::sort(triees.begin(), triees.end());
        QCOMPARE(triees, zonesAttendues);
        QVERIFY2(zones != enOrdre, qPrintable(QStringLiteral("seed %1 dealt the story's order").arg(graine)));
        // One generator state, one deal.
        QRandomGenerator encore(graine);
        // Needs a fresh generator with the same seed, since the first deal has already advanced
        // hasard.
        QCOMPARE(JugeOrdre::distribue(n, encore), zones);
    }
}

// Runs with a QCoreApplication only, which is enough as nothing here is drawn.
QTEST_GUILESS_MAIN(TestJugeOrdre)
#include "tst_jugeordre.moc"
