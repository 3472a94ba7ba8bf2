/*
 * Checks the text and pictures that VireloEditorSummary::build writes into a QTextDocument. Each
 * data row gives a set of values, the lines that must and must not appear, and the number of
 * pictures; document() then makes a temporary module folder, runs build on a document that already
 * holds text, and compares. The rows all start from the same exercise and change only what they
 * are about, so a different result comes from that change.
 */
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QtTest>

#include "vireloeditorsummary.h"

#include "virelomoduleconfigv1/virelomoduleconfigv1.h"

using Conf = VireloModuleConfigV1;
// QTest columns and QFETCH carry their values through QMetaType, so the struct has to be declared
// to it, and at global scope, outside the namespace below.
Q_DECLARE_METATYPE(VireloEditorSummaryValues)

namespace {

Conf::Exercice exercice(const QString &titre, const QList<Conf::Etape> &etapes)
{
    Conf::Exercice e;
    e.titre = titre;
    e.etapes = etapes;
    return e;
}

// Three steps, the smallest number the summary accepts according to its own message. The fields of
// a step are picture, text and sound, in that order, and only the first step has a sound. valid
// and the switches for the other activities are not set here, so rows that leave them alone depend
// on their defaults.
VireloEditorSummaryValues oneExercise()
{
    VireloEditorSummaryValues v;
    v.config.titre = QStringLiteral("Le petit chat");
    v.config.auteur = QStringLiteral("Zoé Martin");
    v.config.exercices << exercice(QStringLiteral("Au réveil"),
                                   { { QStringLiteral("a.png"), QStringLiteral("Il se lève."), QStringLiteral("mic_a.ogg") },
                                     { QStringLiteral("b.png"), QStringLiteral("Il boit."), QString() },
                                     { QStringLiteral("c.png"), QStringLiteral("Il dort."), QString() } });
    v.description = QStringLiteral("Un chat gris");
    v.level = 3;
    v.imagesEnOrdre = true;
    v.consigneOrdre = QStringLiteral("Remets les images en ordre.");
    // Instructions are filled in for activities that are not switched on too, so the first row can
    // show that their headings stay out of the summary.
    v.consigneAssocie = QStringLiteral("Relie-les.");
    v.consigneEnregistre = QStringLiteral("Enregistre-toi.");
    v.writtenExerciseCount = QStringLiteral("1");
    return v;
}

// A picture in a QTextDocument is a fragment with an image format, so it is found by its format
// and not in the text. Going from block to block covers the whole document.
int imageCount(const QTextDocument &document)
{
    int count = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                ++count;
    return count;
}

} // namespace

class TestVireloEditorSummary : public QObject
{
    Q_OBJECT
private slots:
    void document_data();
    void document();
};

void TestVireloEditorSummary::document_data()
{
    QTest::addColumn<VireloEditorSummaryValues>("values");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("notShown");
    QTest::addColumn<int>("images");

    QTest::newRow("one valid exercise")
        << oneExercise()
        << QStringList { QStringLiteral("Titre du module : Le petit chat"), QStringLiteral("Auteur : Zoé Martin"),
                         QStringLiteral("Description : Un chat gris"), QStringLiteral("Niveau de difficulté : 3"),
                         QStringLiteral("Consigne Images en ordre"), QStringLiteral("Remets les images en ordre."),
                         QStringLiteral("L'activité Ecoute n'est pas activée."), QStringLiteral(" Nombre d'exercices : 1 exercice."),
                         QStringLiteral("Nombre d'images 3."), QStringLiteral("Exercice N°1"), QStringLiteral("Au réveil"),
                         QStringLiteral("Nombre d'images dans l'exercice : 3"), QStringLiteral("Il boit."),
                         QStringLiteral("mic_a.ogg") }
        << QStringList { QStringLiteral("Il y a quelque chose qui ne va pas !"), QStringLiteral("Consigne Associe"),
                         QStringLiteral("Consigne Enregistre-toi"), QStringLiteral("il en faut au moins 3") }
        << 3;
    {
        VireloEditorSummaryValues v = oneExercise();
        v.valid = false;
        v.associe = true;
        v.ecoute = true;
        v.enregistre = true;
        v.afficherTexte = true;
        // With associe on, a step without text has to bring up the message about the missing text.
        v.config.exercices[0].etapes[1].texte.clear();
        // One step is below the minimum of three, which brings up the message about too few
        // pictures. The total is 3 + 1 = 4, in the text as in the document, since "a.png" is shown
        // once for each exercise.
        v.config.exercices << exercice(QStringLiteral("Trop court"), { { QStringLiteral("a.png"), QString(), QString() } });
        v.writtenExerciseCount = QStringLiteral("2");
        QTest::newRow("every kind, missing texts and pictures")
            << v
            << QStringList { QStringLiteral("Il y a quelque chose qui ne va pas !"),
                             QStringLiteral("Activité \"Images en ordre avec texte\" activée"),
                             QStringLiteral("Consigne Associe Textes et images"), QStringLiteral("Relie-les."),
                             QStringLiteral("L'activité Ecoute est activée."), QStringLiteral("Consigne Enregistre-toi"),
                             QStringLiteral("Nombre d'exercices : 2 exercices."), QStringLiteral("Nombre d'images 4."),
                             QStringLiteral("Exercice N°2"), QStringLiteral("Trop court"),
                             QStringLiteral("Il n'y a pas assez d'images dans cet exercice : il en faut au moins 3 !"),
                             QStringLiteral("Il manque le texte pour pouvoir réaliser l'exercice \"Associe textes et images\"") }
            << QStringList { QStringLiteral("L'activité Ecoute n'est pas activée.") } << 4;
    }
    {
        // A step without text is only wrong where texts are matched with pictures.
        VireloEditorSummaryValues v = oneExercise();
        // The step itself stays in the summary, so its picture still counts towards the three.
        v.config.exercices[0].etapes[1].texte.clear();
        QTest::newRow("a step without text, no matching")
            << v << QStringList { QStringLiteral("Il se lève."), QStringLiteral("Il dort.") }
            << QStringList { QStringLiteral("Il manque le texte") } << 3;
    }
    {
        // Names that lead out of the module's "data/" folder show no picture.
        VireloEditorSummaryValues v = oneExercise();
        // Seen from "data/", this name leads to the "a.png" that document() puts in the module
        // folder. That file exists, so only its place can keep it out.
        v.config.exercices[0].etapes[0].image = QStringLiteral("../a.png");
        v.config.exercices[0].etapes[1].image = QStringLiteral("/tmp/b.png");
        // This name stays inside "data/", but document() writes no such file. The step's text is
        // still expected, without a picture.
        v.config.exercices[0].etapes[2].image = QStringLiteral("absent.png");
        QTest::newRow("pictures outside the module") << v << QStringList { QStringLiteral("Il dort.") } << QStringList() << 0;
    }
    {
        VireloEditorSummaryValues v = oneExercise();
        // writtenExerciseCount still says "1", so the summary speaks of 1 exercise beside 0
        // pictures: the first number comes from that text, the second from the list of exercises.
        v.config.exercices.clear();
        v.valid = false;
        QTest::newRow("no exercise")
            << v << QStringList { QStringLiteral(" Nombre d'exercices : 1 exercice."), QStringLiteral("Nombre d'images 0.") }
            << QStringList { QStringLiteral("Exercice N°1") } << 0;
    }
}

void TestVireloEditorSummary::document()
{
    QFETCH(VireloEditorSummaryValues, values);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);
    QFETCH(int, images);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("data"))));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (const char *name : { "a.png", "b.png", "c.png" })
        QVERIFY(picture.save(dir.filePath(QStringLiteral("data/") + QLatin1String(name))));
    // Outside the module's "data/": must never be shown.
    QVERIFY(picture.save(dir.filePath(QStringLiteral("a.png"))));
    // The folder's path is known only once the test runs, so the rows cannot hold it. QFETCH made
    // a local copy, which may be changed.
    values.moduleDir = dir.path();

    QTextDocument document;
    // Text already in the document shows that build replaces the content instead of adding to it.
    document.setPlainText(QStringLiteral("the previous summary"));
    QList<Qt::Alignment> alignments;
    // build asks for alignments through a callback; here the lambda only notes them, so their
    // number and order can be compared.
    VireloEditorSummary::build(&document, values, [&alignments](Qt::Alignment a) { alignments << a; });

    const QString text = document.toPlainText();
    QVERIFY(!text.contains(QStringLiteral("the previous summary")));
    for (const QString &line : shown)
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" missing from:\n") + text));
    for (const QString &line : notShown)
        QVERIFY2(!text.contains(line), qPrintable(line));
    // Counted apart because the plain text does not tell which pictures were inserted.
    QCOMPARE(imageCount(document), images);
    // The title centred, the rest to the left.
    QCOMPARE(alignments, (QList<Qt::Alignment> { Qt::AlignCenter, Qt::AlignLeft }));
}

QTEST_MAIN(TestVireloEditorSummary)
#include "tst_vireloeditorsummary.moc"
