/*
 * Checks that an editor's module values survive being written to conf/modules.conf and read back,
 * and that the files to pack and the descriptive record come out as expected. fullValues() is the
 * editor's side and fullConfig() the same module as the reader should return it, so a setting
 * changed in one must be changed in the other. The data rows alter copies of that pair to cover
 * gaps, leftovers and defaults. Files go into a fresh temporary folder for each run, so no row
 * sees what another wrote.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "vireloeditorconfigwriter.h"

#include "virelolomv1/virelolomv1.h"
#include "virelomoduleconfigv1/virelomoduleconfigv1.h"

using Conf = VireloModuleConfigV1;
// QTest::addColumn and QFETCH carry these two types through QVariant, which needs them declared as
// metatypes. The macro has to stand at global scope, before the first use as a column type.
Q_DECLARE_METATYPE(VireloEditorModuleValues)
Q_DECLARE_METATYPE(VireloModuleConfigV1)

namespace {

// A module with every setting away from its default and awkward texts.
VireloEditorModuleValues fullValues()
{
    VireloEditorModuleValues v;
    v.titre = QStringLiteral("L'été ; « vacances » = 100 %");
    v.auteur = QStringLiteral("Zoé & Bérénice");
    v.langage = QStringLiteral("Français");
    v.montrerImagesEnOrdre = true;
    v.dureeMontreImagesEnOrdre = 7000;
    v.afficherImagesBienPlacees = false;
    // Counted from 1 on the editor's side and from 0 in the configuration: 3 here is 2 in
    // fullConfig(), and the 5 of the last row becomes 4.
    v.niveauDifficulte = 3;
    v.enregistreAfficherTexte = true;
    v.lireTexte = true;
    v.associeLireTexte = false;
    // Each pair is the number of an exercise kind and whether it is on. Kinds 0 and 2 are off,
    // matching typeImagesEnOrdre and typeEnregistre in fullConfig().
    v.typeExercice = { { 0, false }, { 4, true }, { 1, true }, { 2, false }, { 3, true } };
    v.consigneOrdre = QStringLiteral("<html><body><p><b>Observe</b> ; remets-les en ordre</p></body></html>");
    v.consigneAssocie = QStringLiteral("Relie\\chaque texte #1");
    v.consigneEnregistre = QStringLiteral("ligne 1\nligne 2");
    v.consigneEcoute = QStringLiteral("\"Écoute\"");
    v.exerciseCount = 2;
    // Exercise 1 has a title but no entry in the picture, text and sound maps, so it must come
    // back as an exercise with a title and no steps.
    v.titresExercices = { { 0, QStringLiteral("Au réveil, vite !") }, { 1, QStringLiteral("Vide") } };
    v.reponsesAlternatives = { { 0, QStringLiteral("2,1,3;") } };
    // Outer key is the exercise, inner key the step. The three maps share the step index, and an
    // empty text or sound means the step has none.
    v.images[0] = { { 0, QStringLiteral("/m/data/réveil.jpg") }, { 1, QStringLiteral("/m/data/lait.png") },
                    { 2, QStringLiteral("/m/data/lit.png") } };
    v.textes[0] = { { 0, QStringLiteral("Il se lève.\nIl rit ; puis = fin") }, { 1, QString() }, { 2, QStringLiteral("Dodo") } };
    v.sons[0] = { { 0, QStringLiteral("/m/data/mic_reveil.ogg") }, { 1, QString() }, { 2, QStringLiteral("/m/data/sounds/conte.ogg") } };
    return v;
}

Conf fullConfig()
{
    // Starts from the editor's defaults and then sets the fields by hand rather than through the
    // writer, so that the expected side does not depend on the code under test.
    Conf c = Conf::defaults(Conf::Editor);
    c.version = QStringLiteral("1.2");
    c.titre = QStringLiteral("L'été ; « vacances » = 100 %");
    c.auteur = QStringLiteral("Zoé & Bérénice");
    c.langage = QStringLiteral("Français");
    c.montrerImagesEnOrdre = true;
    c.dureeMontreImagesEnOrdre = 7000;
    c.afficherImagesBienPlacees = false;
    c.niveauDifficulte = 2;
    c.enregistreAfficherTexte = true;
    c.lireTexte = true;
    c.associeLireTexte = false;
    c.typeImagesEnOrdre = false;
    c.typeImagesEnOrdreAvecTexte = true;
    c.typeAssocieTexte = true;
    c.typeEnregistre = false;
    c.typeEcoute = true;
    c.consigneOrdre = QStringLiteral("<html><body><p><b>Observe</b> ; remets-les en ordre</p></body></html>");
    c.consigneAssocie = QStringLiteral("Relie\\chaque texte #1");
    c.consigneEnregistre = QStringLiteral("ligne 1\nligne 2");
    c.consigneEcoute = QStringLiteral("\"Écoute\"");
    Conf::Exercice first;
    first.titre = QStringLiteral("Au réveil, vite !");
    first.reponsesAlternatives = QStringLiteral("2,1,3;");
    // Only file names are kept: the folder goes, from pictures and sounds alike, and a picture
    // takes the suffix .png whatever it had. So /m/data/réveil.jpg is expected as réveil.png, and
    // /m/data/sounds/conte.ogg as conte.ogg.
    first.etapes = { { QStringLiteral("réveil.png"), QStringLiteral("Il se lève.\nIl rit ; puis = fin"), QStringLiteral("mic_reveil.ogg") },
                     { QStringLiteral("lait.png"), QString(), QString() },
                     { QStringLiteral("lit.png"), QStringLiteral("Dodo"), QStringLiteral("conte.ogg") } };
    Conf::Exercice empty;
    empty.titre = QStringLiteral("Vide");
    c.exercices = { first, empty };
    return c;
}

void touch(const QString &path)
{
    // The parent folders must exist before the file can be opened for writing. A failing QVERIFY
    // below marks the test as failed but returns only from this helper, so the caller goes on.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

class TestVireloEditorConfigWriter : public QObject
{
    Q_OBJECT
private slots:
    void writtenAsRead_data();
    void writtenAsRead();
    void unwritableFolder();
    void packageFiles_data();
    void packageFiles();
    void record();
};

void TestVireloEditorConfigWriter::writtenAsRead_data()
{
    QTest::addColumn<VireloEditorModuleValues>("values");
    QTest::addColumn<VireloModuleConfigV1>("expected");

    QTest::newRow("every setting, an exercise without steps") << fullValues() << fullConfig();

    {
        // The maps may still hold an exercise the list no longer has.
        VireloEditorModuleValues v = fullValues();
        // exerciseCount decides how many exercises are written. With 1, the title and the picture
        // still held under key 1 must both be left out.
        v.exerciseCount = 1;
        v.images[1] = { { 0, QStringLiteral("/m/data/reste.png") } };
        Conf c = fullConfig();
        c.exercices.removeLast();
        QTest::newRow("maps past the exercise list") << v << c;
    }
    {
        // A step index missing from every map is an empty step, not a shorter exercise.
        VireloEditorModuleValues v = fullValues();
        // Index 2 is still there, so the exercise keeps three steps. Step 1 already had no text
        // and no sound; only its picture changes, to an empty base name plus the suffix, hence
        // ".png".
        v.images[0].remove(1);
        v.textes[0].remove(1);
        v.sons[0].remove(1);
        Conf c = fullConfig();
        c.exercices[0].etapes[1].image = QStringLiteral(".png");
        QTest::newRow("a step missing between two") << v << c;
    }
    {
        // Default-constructed values apart from difficulty, one kind and one exercise. The
        // expected side spells out the fields that must hold whatever the configuration's own
        // defaults are, and the exercise without title or maps equals a default Exercice.
        VireloEditorModuleValues v;
        v.niveauDifficulte = 5;
        v.typeExercice = { { 0, true } };
        v.exerciseCount = 1;
        Conf c = Conf::defaults(Conf::Editor);
        c.version = QStringLiteral("1.2");
        c.dureeMontreImagesEnOrdre = 5000;
        c.afficherImagesBienPlacees = true;
        c.niveauDifficulte = 4;
        c.associeLireTexte = false;
        c.typeImagesEnOrdre = true;
        c.typeImagesEnOrdreAvecTexte = false;
        c.typeEnregistre = false;
        c.typeEcoute = false;
        c.exercices = { Conf::Exercice() };
        QTest::newRow("a new module, kinds not given are off") << v << c;
    }
}

void TestVireloEditorConfigWriter::writtenAsRead()
{
    QFETCH(VireloEditorModuleValues, values);
    QFETCH(VireloModuleConfigV1, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString error;
    // The error text is shown if writing fails, which tells more than a bare false.
    QVERIFY2(VireloEditorConfigWriter::write(dir.path(), values, &error), qPrintable(error));
    QVERIFY(QFile::exists(dir.path() + QStringLiteral("/conf/modules.conf")));
    const Conf read = Conf::read(dir.path(), Conf::Editor);
    QCOMPARE(read.refus, QString());
    // The comparisons before the whole-value check only serve the failure message: they name the
    // field that differs, where the final equality could just say false. The size check must come
    // before the loop, since at(i) needs a valid index.
    QCOMPARE(read.titre, expected.titre);
    QCOMPARE(read.niveauDifficulte, expected.niveauDifficulte);
    QCOMPARE(read.exercices.size(), expected.exercices.size());
    for (int i = 0; i < expected.exercices.size(); ++i)
        QCOMPARE(read.exercices.at(i).etapes, expected.exercices.at(i).etapes);
    QVERIFY(read == expected);
    // What the writer stores is what the editor's value gives.
    QVERIFY(VireloEditorConfigWriter::configuration(values) == expected);
}

void TestVireloEditorConfigWriter::unwritableFolder()
{
    // A plain file standing where the folder should be blocks its creation whatever rights the
    // test runs with. The writer must return false and also fill in the error.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // "conf" is a file: the configuration has no folder to go into.
    touch(dir.path() + QStringLiteral("/conf"));
    QString error;
    QVERIFY(!VireloEditorConfigWriter::write(dir.path(), fullValues(), &error));
    QVERIFY(!error.isEmpty());
}

void TestVireloEditorConfigWriter::packageFiles_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("expected"); // sorted, but `first` leads when given

    // Paths are relative to the module's folder. The expected lists are compared with a sorted
    // result, so they must be written in sorted order themselves, apart from a leading first
    // picture.
    const QStringList module { QStringLiteral("data/a.png"), QStringLiteral("data/b.png"), QStringLiteral("data/sounds/s.ogg"),
                               QStringLiteral("conf/modules.conf") };
    QTest::newRow("first picture leads") << module << QStringLiteral("data/b.png")
                                         << QStringList { QStringLiteral("data/b.png"), QStringLiteral("conf/modules.conf"),
                                                          QStringLiteral("data/a.png"), QStringLiteral("data/sounds/s.ogg") };
    QTest::newRow("no first picture") << module << QString()
                                      << QStringList { QStringLiteral("conf/modules.conf"), QStringLiteral("data/a.png"),
                                                       QStringLiteral("data/b.png"), QStringLiteral("data/sounds/s.ogg") };
    QTest::newRow("first picture missing from the folder") << module << QStringLiteral("data/gone.png")
                                                           << QStringList { QStringLiteral("conf/modules.conf"), QStringLiteral("data/a.png"),
                                                                            QStringLiteral("data/b.png"), QStringLiteral("data/sounds/s.ogg") };
    // Only files directly in data, data/sounds and conf count. A hidden file in data is packed
    // too, while one beside the folders is not.
    QTest::newRow("deeper folders and other folders are not the module's")
        << QStringList { QStringLiteral("data/a.png"), QStringLiteral("data/sounds/old/x.ogg"), QStringLiteral("data/more/y.png"),
                         QStringLiteral("other/z.png"), QStringLiteral(".hidden") , QStringLiteral("data/.hidden.png") }
        << QString() << QStringList { QStringLiteral("data/.hidden.png"), QStringLiteral("data/a.png") };
}

void TestVireloEditorConfigWriter::packageFiles()
{
    QFETCH(QStringList, present);
    QFETCH(QString, first);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &name : present)
        touch(dir.filePath(name));
    // A link in a folder leads elsewhere: never packed.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("data/a.png")), dir.filePath(QStringLiteral("data/link.png"))));
    QStringList files = VireloEditorConfigWriter::packageFiles(dir.path(), first.isEmpty() ? QString() : dir.filePath(first));
    for (QString &path : files) {
        // The prefix is checked before it is cut, so the cut removes exactly the folder and its
        // slash: with a folder of /tmp/x, /tmp/x/data/a.png becomes data/a.png.
        QVERIFY2(path.startsWith(dir.path() + QLatin1Char('/')), qPrintable(path));
        path = path.mid(dir.path().size() + 1);
    }
    // Only the leading place is fixed, so it is checked and removed from both lists before the
    // rest is sorted. When the first picture is missing from the folder, the expected list does
    // not start with it and this step is skipped.
    if (!first.isEmpty() && expected.value(0) == first) {
        QCOMPARE(files.value(0), first);
        files.removeFirst();
        expected.removeFirst();
    }
    files.sort();
    QCOMPARE(files, expected);
}

void TestVireloEditorConfigWriter::record()
{
    VireloLOMV1 lom;
    // Maps a language code to its displayed name. languageCode() goes the other way, from name to
    // code, and gives an empty string for a name it does not find.
    const QMap<QString, QString> vocabulary = lom.vroLOMgetLanguageVocabulary();
    QVERIFY(vocabulary.contains(QStringLiteral("fre")));
    const QString french = vocabulary.value(QStringLiteral("fre"));
    QCOMPARE(VireloEditorConfigWriter::languageCode(lom, french), QStringLiteral("fre"));
    QCOMPARE(VireloEditorConfigWriter::languageCode(lom, QStringLiteral("Klingon")), QString());
    // The language is passed by name, yet the title and description must be found under its code,
    // so writeRecord() has to translate it first.
    VireloEditorConfigWriter::writeRecord(lom, french, QStringLiteral("Le chat"), QStringLiteral("Un chat ; « gris »"),
                                          QStringLiteral("Zoé Martin"), QDate(2026, 3, 4));
    QCOMPARE(lom.vroLOMgetGeneralLanguages(), QStringList { QStringLiteral("fre") });
    QCOMPARE(lom.vroLOMgetGeneralTitle(QStringLiteral("fre")), QStringLiteral("Le chat"));
    QCOMPARE(lom.vroLOMgetGeneralDescription(QStringLiteral("fre")).value(0), QStringLiteral("Un chat ; « gris »"));
}

// Runs on a QCoreApplication without any GUI, so nothing tested here may create a widget.
QTEST_GUILESS_MAIN(TestVireloEditorConfigWriter)
#include "tst_vireloeditorconfigwriter.moc"
