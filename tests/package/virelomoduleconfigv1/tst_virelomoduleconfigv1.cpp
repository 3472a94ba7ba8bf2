/*
 * Tests how a module's settings are read from, checked and written to an INI file below the
 * module's folder. Most tests put a file there through Conf::write, QSettings or raw bytes, load
 * it with Conf::read for one of the readers and compare the fields; some open the file again with
 * QSettings to see what was really stored. Others call the static helpers for data paths, editor
 * values, alternative orders and language labels directly. The tests share m_dir, a temporary
 * module folder that init replaces before each run, so no case sees the files of another.
 */
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "testsupport.h"
#include "virelofilev1/virelofilev1.h"
#include "virelomoduleconfigv1/virelomoduleconfigv1.h"

using Conf = VireloModuleConfigV1;
// Qt Test carries column values in QVariant, so both types must be declared as metatypes at global
// scope before addColumn or QFETCH uses them.
Q_DECLARE_METATYPE(VireloModuleConfigV1)
Q_DECLARE_METATYPE(VireloModuleConfigV1::Reader)

namespace {

// The language list in English, as the interface's translation gives it.
class EnglishLanguages : public QTranslator
{
public:
    // No translation file is loaded, so the base class would report itself empty and
    // installTranslator would return false, which the test using this class checks.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string means "no translation here": Qt then falls back to the source text, so
        // texts of other contexts stay as they are.
        if (qstrcmp(context, "VireloLOMV1") != 0)
            return QString();
        const QString text = QString::fromUtf8(source);
        if (text == QStringLiteral("Français"))
            return QStringLiteral("French");
        if (text == QStringLiteral("Anglais"))
            return QStringLiteral("English");
        return QString();
    }
};

Conf::Exercice exercice(const QString &titre, const QString &alternatives, const QList<Conf::Etape> &etapes)
{
    Conf::Exercice e;
    e.titre = titre;
    e.reponsesAlternatives = alternatives;
    e.etapes = etapes;
    return e;
}

// A module as the editor leaves it after a teacher filled every field with awkward text.
Conf fullModule()
{
    Conf c;
    // Writing stores 1.2 whatever version the object carries, so a state must hold 1.2 to match
    // what is read back.
    c.version = QStringLiteral("1.2");
    c.titre = QStringLiteral("L'été, à la mer ; « vacances », 2026");
    c.auteur = QStringLiteral("Équipe Dunmarsh, Zoé & Bérénice");
    c.langage = QStringLiteral("Français");
    c.montrerImagesEnOrdre = true;
    c.dureeMontreImagesEnOrdre = 99000;
    c.afficherImagesBienPlacees = true;
    c.niveauDifficulte = 4;
    c.enregistreAfficherTexte = true;
    c.lireTexte = true;
    c.associeLireTexte = false;
    c.typeImagesEnOrdre = true;
    c.typeImagesEnOrdreAvecTexte = false;
    c.typeAssocieTexte = true;
    c.typeEnregistre = false;
    c.typeEcoute = true;
    c.consigneOrdre = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">\n<html><head>"
                                     "<style type=\"text/css\">p, li { white-space: pre-wrap; }</style></head>"
                                     "<body style=\" font-family:'Andika'; font-size:12pt;\">\n"
                                     "<p><b>Observe</b> bien ; remets-les en ordre, 100 % !</p></body></html>");
    c.consigneAssocie = QStringLiteral("Relie = chaque texte\\image ; #1");
    // Both kinds of line end and the tab must come back unchanged; turning \r\n into \n would fail
    // the comparison.
    c.consigneEnregistre = QStringLiteral("ligne 1\nligne 2\r\n\tfin");
    c.consigneEcoute = QStringLiteral("\"entre guillemets\"");
    // The second step has a picture but neither text nor sound, and the third has ".png", the
    // value imageValue gives for a missing picture. The last exercise has no title and no steps,
    // which covers an array of size 0 inside a filled one.
    c.exercices << exercice(QStringLiteral("Au réveil, vite !"), QStringLiteral("2,1,3;1,3,2;"),
                            { { QStringLiteral("réveil.png"), QStringLiteral("Il se lève.\nIl bâille ; puis, il rit."),
                                QStringLiteral("mic_reveil.ogg") },
                              { QStringLiteral("lait.png"), QString(), QString() },
                              { QStringLiteral(".png"), QStringLiteral("Œuf, çà et là"), QStringLiteral("conte.ogg") } })
                << exercice(QString(), QString(), {});
    return c;
}

// A module of the earlier format: no "version" key, the with-texts flag under its old name.
void writeVersionOne(const QString &dir, bool withTexts)
{
    QDir(dir).mkpath(QStringLiteral("conf"));
    QSettings s(Conf::filePath(dir), QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    s.setValue(QStringLiteral("titre"), QStringLiteral("Ancien module"));
    // Stores a code where current files hold a label; reading is expected to turn "fre" into
    // "Français".
    s.setValue(QStringLiteral("langage"), QStringLiteral("fre"));
    s.setValue(QStringLiteral("afficherTexteImages"), withTexts);
    s.setValue(QStringLiteral("typeImagesEnOrdre"), true);
    s.setValue(QStringLiteral("typeImagesEnOrdreAvecTexte"), !withTexts); // stale, must not count
    s.setValue(QStringLiteral("niveauDifficulte"), 2);
    s.beginGroup(QStringLiteral("sequence"));
    // QSettings numbers array entries from 1, so index 0 is stored under exercice/1. No size is
    // passed, so endArray writes it from the highest index used: 3 for etape and 1 for exercice.
    // The inner array must be closed before the outer one.
    s.beginWriteArray(QStringLiteral("exercice"));
    s.setArrayIndex(0);
    s.setValue(QStringLiteral("titre"), QStringLiteral("Premier"));
    s.beginWriteArray(QStringLiteral("etape"));
    for (int j = 0; j < 3; ++j) {
        s.setArrayIndex(j);
        s.setValue(QStringLiteral("image"), QStringLiteral("p%1.png").arg(j));
        s.setValue(QStringLiteral("texte"), QStringLiteral("texte %1").arg(j));
    }
    s.endArray();
    s.endArray();
    // The settings object writes its pending values to disk when it is destroyed on return, so
    // callers can read the file at once.
    s.endGroup();
}

// Puts exact bytes in place of the configuration, for content that QSettings wouldn't write
// itself. QFile doesn't create folders, hence the mkpath, and the file is closed on return, before
// the caller reads it.
void writeRaw(const QString &dir, const QByteArray &content)
{
    QDir(dir).mkpath(QStringLiteral("conf"));
    QFile f(Conf::filePath(dir));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

} // namespace

class TestVireloModuleConfigV1 : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls init before each test function and each data row. Resetting the pointer
        // deletes the previous folder with its content, and a failed check here keeps the row from
        // running.
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
    }

    void writtenStateReadsBack_data()
    {
        QTest::addColumn<Conf>("state");
        QTest::newRow("every field, awkward texts") << fullModule();
        Conf none;
        none.version = QStringLiteral("1.2");
        QTest::newRow("no exercise") << none;
        Conf one = fullModule();
        one.exercices = { exercice(QStringLiteral("seul"), QString(),
                                   { { QStringLiteral("a.png"), QStringLiteral("a"), QString() } }) };
        // Takes the value of this flag that fullModule doesn't have, so both are written and read
        // across the rows.
        one.typeImagesEnOrdreAvecTexte = true;
        one.langage.clear();
        QTest::newRow("one step, no language") << one;
        Conf eight;
        eight.version = QStringLiteral("1.2");
        QList<Conf::Etape> steps;
        for (int j = 0; j < 8; ++j)
            steps << Conf::Etape { QStringLiteral("%1.png").arg(j), QStringLiteral("t%1").arg(j), QStringLiteral("s%1.ogg").arg(j) };
        // Twelve entries take the array index to two digits, where text order (1, 10, 11, 12, 2)
        // differs from number order. The exercises must come back in number order.
        for (int i = 0; i < 12; ++i)
            eight.exercices << exercice(QStringLiteral("ex %1").arg(i), QStringLiteral("8,7,6,5,4,3,2,1;"), steps);
        QTest::newRow("twelve exercises of eight steps") << eight;
    }

    void writtenStateReadsBack()
    {
        QFETCH(Conf, state);
        QString error;
        QVERIFY2(state.write(m_dir->path(), &error), qPrintable(error));
        const Conf back = Conf::read(m_dir->path(), Conf::Editor);
        // These single comparisons print both values when they fail; the equality check of the
        // whole object further down covers the other fields but reports only that it was false.
        QCOMPARE(back.titre, state.titre);
        QCOMPARE(back.consigneOrdre, state.consigneOrdre);
        QCOMPARE(back.consigneEnregistre, state.consigneEnregistre);
        QCOMPARE(back.exercices.size(), state.exercices.size());
        QVERIFY(back == state);
        // The states set only the number, while reading also fills the text, 4 giving "4". As the
        // objects still have to compare equal, equality can't depend on this text.
        QCOMPARE(back.niveauDifficulteTexte, QString::number(state.niveauDifficulte));
    }

    void versionOneModuleRewrittenAsCurrent_data()
    {
        QTest::addColumn<bool>("withTexts");
        QTest::newRow("with texts") << true;
        QTest::newRow("without texts") << false;
    }

    void versionOneModuleRewrittenAsCurrent()
    {
        QFETCH(bool, withTexts);
        writeVersionOne(m_dir->path(), withTexts);
        const Conf old = Conf::read(m_dir->path(), Conf::Editor);
        // A file without a version key counts as version 1, which makes the old flag the one that
        // is read; the new key was stored with the opposite value to prove it.
        QCOMPARE(old.version, QStringLiteral("1"));
        QCOMPARE(old.typeImagesEnOrdreAvecTexte, withTexts);
        QCOMPARE(Conf::read(m_dir->path(), Conf::HomeState).typeImagesEnOrdreAvecTexte, withTexts);
        QCOMPARE(old.langage, QStringLiteral("Français")); // a stored code reads as its label
        QCOMPARE(old.exercices.size(), 1);
        QCOMPARE(old.exercices.at(0).etapes.size(), 3);

        // Writing an object read from an old file converts the file: the version becomes 1.2, the
        // flag moves to its new name and the language is stored as its label.
        QVERIFY(old.write(m_dir->path()));
        QSettings raw(Conf::filePath(m_dir->path()), QSettings::IniFormat);
        // The codec must be set before the first value is read. Without it QSettings takes the
        // bytes as Latin-1 and "Français" would come out garbled.
        raw.setIniCodec("UTF-8");
        QCOMPARE(raw.value(QStringLiteral("version")).toString(), QStringLiteral("1.2"));
        QCOMPARE(raw.value(QStringLiteral("typeImagesEnOrdreAvecTexte")).toString(),
                 withTexts ? QStringLiteral("true") : QStringLiteral("false"));
        // The old name has to disappear, or the file would hold two flags that could contradict
        // each other.
        QVERIFY(!raw.contains(QStringLiteral("afficherTexteImages")));
        QCOMPARE(raw.value(QStringLiteral("langage")).toString(), QStringLiteral("Français"));

        Conf again = Conf::read(m_dir->path(), Conf::Editor);
        QCOMPARE(again.typeImagesEnOrdreAvecTexte, withTexts);
        QCOMPARE(Conf::read(m_dir->path(), Conf::HomeState).typeImagesEnOrdreAvecTexte, withTexts);
        // Apart from the version, the conversion may change nothing, so the expected state is the
        // old one with that field replaced.
        Conf expected = old;
        expected.version = QStringLiteral("1.2");
        QVERIFY(again == expected);
    }

    // Python's own INI reader sees the file the way another program would.
    void pythonReadsTheWrittenFile()
    {
        QVERIFY(fullModule().write(m_dir->path()));
        // Backslashes are halved twice, by C++ and by Python: four here are one in the file, where
        // QSettings writes the slash of a key as a backslash. Setting optionxform to str keeps the
        // case of the keys, and interpolation=None keeps percent signs in the instructions plain.
        // The helper unq strips the quotes that QSettings puts around values holding commas or
        // semicolons. The sorted comparison fixes the exact set and spelling of the 20 general
        // keys, two of them wholly lower case.
        const TestSupport::Run r = TestSupport::python(QStringLiteral(
            "import configparser, sys\n"
            "c = configparser.ConfigParser(interpolation=None)\n"
            "c.optionxform = str\n"
            "with open(sys.argv[1], encoding='utf-8') as f: c.read_file(f)\n"
            "g = c['General']\n"
            "keys = ['version','titre','auteur','langage','montrerImagesEnOrdre','dureeMontreImagesEnOrdre',\n"
            "        'afficherImagesBienPlacees','niveauDifficulte','enregistreaffichertexte','lireTexte',\n"
            "        'associeliretexte','typeImagesEnOrdre','typeImagesEnOrdreAvecTexte','typeAssocieTexte',\n"
            "        'typeEnregistre','typeEcoute','consigneOrdre','consigneAssocie','consigneEnregistre','consigneEcoute']\n"
            "assert sorted(g.keys()) == sorted(keys), sorted(g.keys())\n"
            "def unq(v):\n"
            "    return v[1:-1].replace('\\\\\"', '\"') if v.startswith('\"') else v\n"
            "assert g['version'] == '1.2', g['version']\n"
            "assert unq(g['auteur']) == 'Équipe Dunmarsh, Zoé & Bérénice', g['auteur']\n"
            "assert g['langage'] == 'Français', g['langage']\n"
            "assert g['typeImagesEnOrdreAvecTexte'] == 'false'\n"
            "assert g['dureeMontreImagesEnOrdre'] == '99000'\n"
            "s = c['sequence']\n"
            "assert s['exercice\\\\size'] == '2', dict(s)\n"
            "assert s['exercice\\\\1\\\\etape\\\\size'] == '3'\n"
            "assert s['exercice\\\\2\\\\etape\\\\size'] == '0'\n"
            "assert unq(s['exercice\\\\1\\\\reponsesAlternatives']) == '2,1,3;1,3,2;'\n"
            "assert s['exercice\\\\1\\\\etape\\\\1\\\\image'] == 'réveil.png'\n"
            "assert unq(s['exercice\\\\1\\\\titre']) == 'Au réveil, vite !'\n"
            "print('ok')\n"), { Conf::filePath(m_dir->path()) });
        // A failed Python assertion ends with a nonzero exit code, and its traceback in r.err
        // becomes the failure message.
        QVERIFY2(r.finished && r.exitCode == 0, r.err.constData());
        QCOMPARE(r.out.trimmed(), QByteArray("ok"));
    }

    void emptyModuleWritesNothingInItsSequence()
    {
        Conf none;
        QVERIFY(none.write(m_dir->path()));
        QSettings raw(Conf::filePath(m_dir->path()), QSettings::IniFormat);
        raw.beginGroup(QStringLiteral("sequence"));
        // The size is written even for an empty array and is the only key of the group, so nothing
        // hints at an exercise that doesn't exist.
        QCOMPARE(raw.allKeys(), QStringList { QStringLiteral("exercice/size") });
        QCOMPARE(raw.value(QStringLiteral("exercice/size")).toInt(), 0);
    }

    void writingClearsEarlierKeys()
    {
        writeVersionOne(m_dir->path(), true);
        {
            // The inner block destroys this object before write runs, so the extra key is already
            // on disk and can't be flushed later over the new file.
            QSettings s(Conf::filePath(m_dir->path()), QSettings::IniFormat);
            s.setValue(QStringLiteral("sequence/exercice/7/titre"), QStringLiteral("fantôme"));
        }
        Conf none;
        QVERIFY(none.write(m_dir->path()));
        QSettings raw(Conf::filePath(m_dir->path()), QSettings::IniFormat);
        QVERIFY(!raw.contains(QStringLiteral("sequence/exercice/7/titre")));
        QVERIFY(!raw.contains(QStringLiteral("afficherTexteImages")));
        // The 20 general keys and exercice/size make 21. A leftover of the old module, or a new
        // field, would change this number.
        QCOMPARE(raw.allKeys().size(), 21);
    }

    void writeFailsWhereNoFolderCanBeMade()
    {
        writeRaw(m_dir->path(), QByteArray()); // creates conf/
        // An ordinary file stands where the module folder should be, so no conf folder can be
        // created below it and write must return false with a message.
        QFile blocker(m_dir->filePath(QStringLiteral("fichier")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QString error;
        QVERIFY(!fullModule().write(m_dir->filePath(QStringLiteral("fichier")), &error));
        QVERIFY(!error.isEmpty());
        // An empty folder name fails too, rather than being taken as the current directory.
        QVERIFY(!Conf().write(QString(), &error));
    }

    void eachReaderHasItsDefaults_data()
    {
        QTest::addColumn<Conf::Reader>("reader");
        QTest::addColumn<bool>("noFile");
        QTest::addColumn<bool>("lireTexte");
        QTest::addColumn<int>("duree");
        QTest::addColumn<bool>("enregistreTexte");
        QTest::addColumn<QString>("niveau");
        struct Row { const char *name; Conf::Reader reader; bool lire; int duree; bool texte; const char *niveau; };
        // Three readers depart from the common values: ImagesEnOrdre reads texts aloud and shows
        // pictures for 5000, Ecoute turns on the text flag, and Editor gives the level as "0"
        // where the rest leave it empty.
        const Row rows[] = {
            { "editor", Conf::Editor, false, 0, false, "0" },
            { "home state", Conf::HomeState, false, 0, false, "" },
            { "print page", Conf::PrintPage, false, 0, false, "" },
            { "pictures in order", Conf::ImagesEnOrdre, true, 5000, false, "" },
            { "associate", Conf::AssocieTexte, false, 0, false, "" },
            { "record", Conf::Enregistre, false, 0, false, "" },
            { "listen", Conf::Ecoute, false, 0, true, "" },
        };
        // Seven readers with two file states give fourteen rows. A missing file and an empty one
        // must lead to the same values.
        for (const Row &row : rows)
            for (bool noFile : { true, false })
                QTest::newRow(QStringLiteral("%1, %2").arg(QLatin1String(row.name), noFile ? "no file" : "empty file").toUtf8())
                    << row.reader << noFile << row.lire << row.duree << row.texte << QString::fromLatin1(row.niveau);
    }

    void eachReaderHasItsDefaults()
    {
        QFETCH(Conf::Reader, reader);
        QFETCH(bool, noFile);
        if (!noFile)
            writeRaw(m_dir->path(), QByteArray());
        const Conf c = Conf::read(m_dir->path(), reader);
        QCOMPARE(c.version, QStringLiteral("1"));
        // A module without keys offers in order with texts, record and listen, and no exercise.
        QCOMPARE(c.typeImagesEnOrdre, false);
        QCOMPARE(c.typeImagesEnOrdreAvecTexte, true);
        QCOMPARE(c.typeAssocieTexte, false);
        QCOMPARE(c.typeEnregistre, true);
        QCOMPARE(c.typeEcoute, true);
        QVERIFY(c.exercices.isEmpty());
        QVERIFY(c.titre.isEmpty());
        QCOMPARE(c.associeLireTexte, true);
        QCOMPARE(c.montrerImagesEnOrdre, false);
        QCOMPARE(c.afficherImagesBienPlacees, false);
        // QTEST compares with the value of the named column in the current row, so these four may
        // vary by reader while the fields compared above may not.
        QTEST(c.lireTexte, "lireTexte");
        QTEST(c.dureeMontreImagesEnOrdre, "duree");
        QTEST(c.enregistreAfficherTexte, "enregistreTexte");
        QTEST(c.niveauDifficulteTexte, "niveau");
        // The number is 0 for each reader, even where the text stays empty, so only the text tells
        // an absent level from a stored one.
        QCOMPARE(c.niveauDifficulte, 0);
        // Ties the two ways to get default values together: a default changed in read but not in
        // defaults fails here.
        QVERIFY(c == Conf::defaults(reader));
    }

    void withTextsFlagFollowsTheVersion_data()
    {
        QTest::addColumn<QString>("version"); // "-" for no key
        QTest::addColumn<QString>("oldKey");  // "-" for no key
        QTest::addColumn<QString>("newKey");
        QTest::addColumn<bool>("expected");
        QTest::newRow("no version, old key false") << "-" << "false" << "true" << false;
        QTest::newRow("version 1, old key false") << "1" << "false" << "true" << false;
        // The new key is ignored even when the old one is missing: the result is the default true,
        // not the stored false.
        QTest::newRow("version 1, old key missing") << "1" << "-" << "false" << true;
        QTest::newRow("version 1.2, new key false") << "1.2" << "true" << "false" << false;
        QTest::newRow("version 1.2, new key missing") << "1.2" << "false" << "-" << true;
        // Just the exact text "1", or no version at all, selects the old key. Other values, "2"
        // and " 1" included, select the new one.
        QTest::newRow("unknown version reads the new key") << "2" << "false" << "true" << true;
        QTest::newRow("version \" 1\" is not \"1\"") << " 1" << "true" << "false" << false;
    }

    void withTextsFlagFollowsTheVersion()
    {
        QFETCH(QString, version);
        QFETCH(QString, oldKey);
        QFETCH(QString, newKey);
        QByteArray ini = "[General]\n";
        // The quotes preserve the leading blank of " 1"; QSettings trims unquoted values, and the
        // row would then test plain version 1.
        if (version != QLatin1String("-"))
            ini += "version=\"" + version.toUtf8() + "\"\n";
        if (oldKey != QLatin1String("-"))
            ini += "afficherTexteImages=" + oldKey.toUtf8() + "\n";
        if (newKey != QLatin1String("-"))
            ini += "typeImagesEnOrdreAvecTexte=" + newKey.toUtf8() + "\n";
        writeRaw(m_dir->path(), ini);
        QTEST(Conf::read(m_dir->path(), Conf::HomeState).typeImagesEnOrdreAvecTexte, "expected");
        QTEST(Conf::read(m_dir->path(), Conf::Editor).typeImagesEnOrdreAvecTexte, "expected");
    }

    void hostileFilesGiveDefaultsNotCrashes_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("exercises");
        QTest::addColumn<int>("stepsOfFirst");
        // The entries named in the file limit the result, not the announced size: two billion
        // exercises shrink to the one present, and its 999999999 steps to two.
        QTest::newRow("announced sizes far beyond the entries")
            << QByteArray("[sequence]\nexercice\\size=2000000000\nexercice\\1\\titre=a\n"
                          "exercice\\1\\etape\\size=999999999\nexercice\\1\\etape\\1\\image=a.png\n"
                          "exercice\\1\\etape\\2\\image=b.png\n")
            << 1 << 2;
        QTest::newRow("negative sizes")
            << QByteArray("[sequence]\nexercice\\size=-5\nexercice\\1\\titre=a\n") << 0 << 0;
        QTest::newRow("size not a number")
            << QByteArray("[sequence]\nexercice\\size=beaucoup\nexercice\\1\\titre=a\n") << 0 << 0;
        // The size is required as well: an entry without one isn't read.
        QTest::newRow("entries without a size")
            << QByteArray("[sequence]\nexercice\\1\\titre=a\n") << 0 << 0;
        // Gaps are filled with blank exercises up to the last one named, so entries 1 and 3 give
        // three. The first announces four steps but names none, which leaves it with 0.
        QTest::newRow("a gap in the entries")
            << QByteArray("[sequence]\nexercice\\size=3\nexercice\\3\\etape\\size=1\nexercice\\3\\etape\\1\\texte=c\n"
                          "exercice\\1\\etape\\size=4\n")
            << 3 << 0;
        // The length is passed because the data starts with a zero byte, where a constructor
        // taking a C string would stop.
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[[[=\n\x01\x02=\x03\n[sequence\n", 24) << 0 << 0;
        QTest::newRow("numbers that are words")
            << QByteArray("[General]\ndureeMontreImagesEnOrdre=long\nniveauDifficulte=dur\ntypeEcoute=peut-etre\n")
            << 0 << 0;
    }

    void hostileFilesGiveDefaultsNotCrashes()
    {
        QFETCH(QByteArray, ini);
        writeRaw(m_dir->path(), ini);
        const Conf c = Conf::read(m_dir->path(), Conf::ImagesEnOrdre);
        QTEST(c.exercices.size(), "exercises");
        if (!c.exercices.isEmpty())
            QTEST(c.exercices.first().etapes.size(), "stepsOfFirst");
        QVERIFY(c.dureeMontreImagesEnOrdre == 5000 || c.dureeMontreImagesEnOrdre >= 0);
        // The other rows don't hold these keys. A word in place of a number gives the reader's own
        // default, here 5000 and not 0, while the text of the level is kept as written.
        if (QTest::currentDataTag() == QLatin1String("numbers that are words")) {
            QCOMPARE(c.dureeMontreImagesEnOrdre, 5000);
            QCOMPARE(c.niveauDifficulte, 0);
            QCOMPARE(c.niveauDifficulteTexte, QStringLiteral("dur"));
        }
    }

    // A downloaded module costs a bounded time and memory whatever its arrays announce or
    // name: far entries (a sparse array) and too many exercises refuse it with a reason,
    // over-long texts are cut and said to be.
    void hostileArraysAndTextsStayBounded_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("exercises");   // -1: refused
        QTest::addColumn<bool>("cut");
        // Each of 1000 exercises names only step 100000. Filling the gaps would create 100 million
        // steps from a file far smaller than a megabyte.
        QByteArray sparse("[sequence]\nexercice\\size=1000\n");
        for (int e = 1; e <= 1000; ++e)
            sparse += "exercice\\" + QByteArray::number(e) + "\\etape\\size=100000\nexercice\\" + QByteArray::number(e)
                      + "\\etape\\100000\\image=x.png\n";
        QTest::newRow("sparse: only the last step of 1000 exercises") << sparse << -1 << false;
        QTest::newRow("one exercise naming step 100000 only")
            << QByteArray("[sequence]\nexercice\\size=1\nexercice\\1\\etape\\size=100000\n"
                          "exercice\\1\\etape\\100000\\image=x.png\n")
            << -1 << false;
        QTest::newRow("exercise 5000 named")
            << QByteArray("[sequence]\nexercice\\size=5000\nexercice\\5000\\titre=loin\n") << -1 << false;
        // Whichever of the two sizes is taken, 3 or 2147483647, the two exercises named decide the
        // count.
        QTest::newRow("forged size on the shipped layout, duplicate key")
            << QByteArray("[sequence]\nexercice\\size=3\nexercice\\size=2147483647\nexercice\\1\\titre=a\n"
                          "exercice\\1\\etape\\size=2147483647\nexercice\\1\\etape\\1\\image=a.png\n"
                          "exercice\\2\\titre=b\n")
            << 2 << false;
        // Four texts of 1048576 characters make a file of about 4 MB, which is still read with its
        // texts cut, whereas the 10 MB file in the last row is refused outright.
        const QByteArray word(1024 * 1024, 'a');
        QTest::newRow("1 MB title, step text and instruction")
            << QByteArray("[General]\ntitre=" + word + "\nconsigneOrdre=" + word + "\n[sequence]\nexercice\\size=1\n"
                          "exercice\\1\\titre=" + word + "\nexercice\\1\\etape\\size=1\nexercice\\1\\etape\\1\\texte=" + word + "\n")
            << 1 << true;
        QTest::newRow("10 MB file") << QByteArray("[General]\ntitre=" + QByteArray(10 * 1024 * 1024, 'b') + "\n") << -1 << false;
    }

    void hostileArraysAndTextsStayBounded()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, exercises);
        QFETCH(bool, cut);
        writeRaw(m_dir->path(), ini);
        // VmHWM is the peak memory of the process. It doesn't drop when memory is freed, so even a
        // short spike inside the loop shows up in the difference.
        const qint64 before = TestSupport::processStatusKiB("VmHWM:");
        for (Conf::Reader reader : { Conf::Editor, Conf::PrintPage, Conf::ImagesEnOrdre, Conf::Ecoute }) {
            const Conf c = Conf::read(m_dir->path(), reader);
            // A refusal leaves nothing half read: exercises and title are empty, and the message
            // shown is the reason itself.
            if (exercises < 0) {
                QVERIFY(!c.refus.isEmpty());
                QCOMPARE(c.problemMessage(), c.refus);
                QVERIFY(c.exercices.isEmpty());
                QCOMPARE(c.titre, QString());
            } else {
                QVERIFY2(c.refus.isEmpty(), qPrintable(c.refus));
                QCOMPARE(c.exercices.size(), exercises);
                QCOMPARE(c.textesCoupes, cut);
                // Cutting texts isn't a refusal: there is a message, but the exercises remain
                // usable.
                QCOMPARE(c.problemMessage().isEmpty(), !cut);
                QVERIFY(c.titre.size() <= Conf::MaxTitre);
                QVERIFY(c.consigneOrdre.size() <= Conf::MaxConsigne);
                for (const Conf::Exercice &e : c.exercices) {
                    QVERIFY(e.titre.size() <= Conf::MaxTitre);
                    QVERIFY(e.etapes.size() <= Conf::MaxEtapes);
                    for (const Conf::Etape &etape : e.etapes)
                        QVERIFY(etape.texte.size() <= Conf::MaxTexte);
                }
            }
        }
        // The file is at most a few MB: reading it four times never costs hundreds.
        const qint64 after = TestSupport::processStatusKiB("VmHWM:");
        // The check runs only when both figures could be obtained. The limit is in KiB, so 200 *
        // 1024 stands for 200 MB.
        if (before > 0 && after > 0)
            QVERIFY2(after - before < 200 * 1024, qPrintable(QStringLiteral("%1 KiB more").arg(after - before)));
    }

    void dataFilePathStaysInsideData_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected"); // relative to the module folder, empty: refused
        QTest::newRow("plain name") << "chat.png" << "data/chat.png";
        QTest::newRow("accented name") << "réveil été.ogg" << "data/réveil été.ogg";
        QTest::newRow("instruction sound folder") << "sounds/defaultInstructionOrdre.ogg" << "data/sounds/defaultInstructionOrdre.ogg";
        // A name that starts with a dot isn't the same as the segments "." and "..", and stays
        // allowed because it is the value stored for a missing picture.
        QTest::newRow("name only a dot and a suffix") << ".png" << "data/.png";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("parent folder") << "../conf/modules.conf" << "";
        QTest::newRow("parent folder inside") << "sounds/../../lom.xml" << "";
        // This path would still end inside data, yet it is refused: the ".." segment itself is
        // enough. The rows with "./" and a doubled separator follow the same strict line.
        QTest::newRow("parent folder at the end") << "sounds/.." << "";
        QTest::newRow("absolute path") << "/etc/passwd" << "";
        QTest::newRow("current folder") << "./chat.png" << "";
        QTest::newRow("doubled separator") << "sounds//a.ogg" << "";
        // The text of this value is harmless; it is refused because the entry on disk is a link
        // that leads out of the module. The next row has the link one level higher.
        QTest::newRow("link to a file of the user's") << "lien.png" << "";
        QTest::newRow("file under a linked folder") << "dossierlie/a.png" << "";
    }

    void dataFilePathStaysInsideData()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        const QString dir = m_dir->path();
        QVERIFY(QDir(dir).mkpath(QStringLiteral("data/sounds")));
        // This folder lies outside the module and is the target of both links. They are made for
        // each row, though just two rows go through them.
        QTemporaryDir elsewhere;
        QFile secret(elsewhere.filePath(QStringLiteral("secret.png")));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("secret");
        secret.close();
        QVERIFY(QFile::link(secret.fileName(), dir + QStringLiteral("/data/lien.png")));
        QVERIFY(QFile::link(elsewhere.path(), dir + QStringLiteral("/data/dossierlie")));
        const QString path = Conf::dataFilePath(dir, value);
        // The result is an absolute path. chat.png is never created here, so a name is accepted
        // whether or not its file exists. A refused value gives an empty string.
        QCOMPARE(path, expected.isEmpty() ? QString() : QDir(dir).absolutePath() + QLatin1Char('/') + expected);
    }

    void linkedDataFolderIsRefused()
    {
        QTemporaryDir elsewhere;
        // The target really holds an entry named x, so the refusal comes from data being a link
        // and not from a missing file.
        QVERIFY(QDir(elsewhere.path()).mkpath(QStringLiteral("x")));
        QVERIFY(QFile::link(elsewhere.path(), m_dir->filePath(QStringLiteral("data"))));
        QVERIFY(Conf::dataFilePath(m_dir->path(), QStringLiteral("x")).isEmpty());
        QVERIFY(Conf::dataFilePath(QString(), QStringLiteral("a.png")).isEmpty());
    }

    void valuesFromEditorPaths_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("son");
        QTest::newRow("data picture") << "/tmp/m/data/photo.png" << "photo.png" << "/tmp/m/data/conte.ogg" << "conte.ogg";
        // The picture name is cut at its first dot and gets .png, so vacances.ete.jpg becomes
        // vacances.png. A sound keeps its file name with its suffix.
        QTest::newRow("two dots") << "/home/x/vacances.ete.jpg" << "vacances.png" << "/r/mic_vacances.ogg" << "mic_vacances.ogg";
        // Missing values differ as well: no picture gives ".png", while no sound gives an empty
        // string.
        QTest::newRow("no picture, no sound") << "" << ".png" << "" << "";
        QTest::newRow("bare name") << "chat.jpeg" << "chat.png" << "son.ogg" << "son.ogg";
    }

    void valuesFromEditorPaths()
    {
        QFETCH(QString, picture);
        QFETCH(QString, sound);
        QTEST(Conf::imageValue(picture), "image");
        QTEST(Conf::soundValue(sound), "son");
    }

    void stepsFromTheEditorsMaps()
    {
        using Map = QMap<int, QString>;
        QVERIFY(Conf::stepsFromMaps(Map(), Map(), Map()).isEmpty());
        // The maps are keyed by step and have gaps in different places. The result must run from
        // step 0 to step 2, with the blanks filled in.
        const Map images { { 0, QStringLiteral("/m/data/a.b.png") }, { 1, QStringLiteral("/m/data/b.png") } };
        const Map textes { { 0, QStringLiteral("un") }, { 2, QStringLiteral("trois") } };
        const Map sons { { 1, QStringLiteral("/m/data/deux.ogg") } };
        const QList<Conf::Etape> steps = Conf::stepsFromMaps(images, textes, sons);
        QCOMPARE(steps.size(), 3);
        // The extra parentheses keep the commas inside the braces from splitting the macro
        // argument.
        QVERIFY(steps.at(0) == (Conf::Etape { QStringLiteral("a.png"), QStringLiteral("un"), QString() }));
        QVERIFY(steps.at(1) == (Conf::Etape { QStringLiteral("b.png"), QString(), QStringLiteral("deux.ogg") }));
        // Step 2 has no entry among the pictures, so it gets ".png", just as imageValue does for
        // an empty path.
        QVERIFY(steps.at(2) == (Conf::Etape { QStringLiteral(".png"), QStringLiteral("trois"), QString() }));
    }

    void alternativeOrders_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("pictures");
        QTest::addColumn<QString>("kept"); // the accepted orders written back
        QTest::newRow("two orders") << "2,1,3;1,3,2;" << 3 << "2,1,3;1,3,2;";
        QTest::newRow("empty") << "" << 3 << "";
        // The closing semicolon may be missing on input, but it is added when the orders are
        // written back.
        QTest::newRow("last order not closed") << "2,1,3;1,3,2" << 3 << "2,1,3;1,3,2;";
        // One bad order doesn't spoil the others: 9 exceeds three pictures, so 2,1,9 is dropped
        // and 1,3,2 stays.
        QTest::newRow("numbers beyond the pictures") << "2,1,9;1,3,2;" << 3 << "1,3,2;";
        QTest::newRow("repeated picture") << "1,1,2;" << 3 << "";
        QTest::newRow("too short, too long") << "2,1;2,1,3,4;" << 3 << "";
        // Pictures are numbered from 1, which rules out 0,1,2. A valid order names each picture
        // from 1 to the count exactly once.
        QTest::newRow("words and zero") << "a,b,c;0,1,2;3,2,1;" << 3 << "3,2,1;";
        QTest::newRow("no pictures") << "1;" << 0 << "";
    }

    void alternativeOrders()
    {
        QFETCH(QString, value);
        QFETCH(int, pictures);
        // The value passes through parsing and formatting in turn, so one comparison covers both
        // which orders are accepted and how they are written.
        QTEST(Conf::alternativesValue(Conf::alternativeOrders(value, pictures)), "kept");
    }

    void languageStoredAsLabel_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("code");
        QTest::newRow("label") << "Français" << "Français" << "fre";
        // Writing replaces a known code by its label, and languageCode leads from the label back
        // to the code.
        QTest::newRow("code of an older module") << "eng" << "Anglais" << "eng";
        // An unknown language isn't discarded: its text is stored as given, and only its code is
        // empty.
        QTest::newRow("unknown text kept") << "Breton" << "Breton" << "";
        QTest::newRow("empty") << "" << "" << "";
    }

    void languageStoredAsLabel()
    {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        Conf c;
        c.langage = given;
        QVERIFY(c.write(m_dir->path()));
        QSettings raw(Conf::filePath(m_dir->path()), QSettings::IniFormat);
        raw.setIniCodec("UTF-8");
        QCOMPARE(raw.value(QStringLiteral("langage")).toString(), stored);
        QCOMPARE(Conf::read(m_dir->path(), Conf::Editor).langage, stored);
        QTEST(Conf::languageCode(stored), "code");
    }

    // The editor shows the language in the interface language and writes what it shows: the
    // module keeps its language whichever language the teacher works in.
    void languageKeptUnderEitherInterfaceLanguage()
    {
        // The literal is split because "a" is a hexadecimal digit: joined, it would become part of
        // the \xa7 escape.
        writeRaw(m_dir->path(), "[General]\nlangage=Fran\xc3\xa7" "ais\n");
        EnglishLanguages english;
        QVERIFY(QCoreApplication::installTranslator(&english));
        // A failing check returns from the function early; the guard removes the translator on
        // that path too.
        auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });
        Conf c = Conf::read(m_dir->path(), Conf::Editor);
        QCOMPARE(c.langage, QStringLiteral("French"));
        QCOMPARE(Conf::languageCode(c.langage), QStringLiteral("fre"));
        // A label in the interface language goes in, but the French source label is stored, so the
        // file doesn't depend on who wrote it.
        c.langage = QStringLiteral("English");
        QVERIFY(c.write(m_dir->path()));
        QSettings raw(Conf::filePath(m_dir->path()), QSettings::IniFormat);
        raw.setIniCodec("UTF-8");
        QCOMPARE(raw.value(QStringLiteral("langage")).toString(), QStringLiteral("Anglais"));
        QCOMPARE(Conf::read(m_dir->path(), Conf::Editor).langage, QStringLiteral("English"));
        // The translator is removed by hand here, since the last check must read the same file
        // without it. Dismissing the guard avoids a second removal.
        restore.dismiss();
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(Conf::read(m_dir->path(), Conf::Editor).langage, QStringLiteral("Anglais"));
    }

    // Files written without the UTF-8 codec hold \x escapes; raw Latin-1 is what an older
    // writer without escapes may have left.
    void accentsReadFromEitherEncoding()
    {
        // The doubled backslash puts a literal \x00c9 into the file, the form in which QSettings
        // escapes É when no codec is set.
        writeRaw(m_dir->path(), "[General]\nauteur=\\x00c9quipe\ntitre=\"L'\\x00e9t\\x00e9\"\n");
        Conf c = Conf::read(m_dir->path(), Conf::Editor);
        QCOMPARE(c.auteur, QStringLiteral("Équipe"));
        QCOMPARE(c.titre, QStringLiteral("L'été"));
        // Here É stands as its two UTF-8 bytes and must read the same as the escape above. The
        // letter q is no hexadecimal digit, so the literal needs no split.
        writeRaw(m_dir->path(), "[General]\nauteur=\xc3\x89quipe\n");
        QCOMPARE(Conf::read(m_dir->path(), Conf::Editor).auteur, QStringLiteral("Équipe"));
    }

    void shippedModuleReads()
    {
        VireloFileV1 module;
        QVERIFY(module.vroFileOpen(TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")), QStringLiteral("zip")));
        const QString dir = module.vroFileGetDirectory().absolutePath();
        const Conf c = Conf::read(dir, Conf::Editor);
        QCOMPARE(c.version, QStringLiteral("1.2"));
        QCOMPARE(c.titre, QStringLiteral("Le petit chat"));
        QCOMPARE(c.auteur, QStringLiteral("Équipe Dunmarsh"));
        QCOMPARE(c.langage, QStringLiteral("Français"));
        QCOMPARE(c.exercices.size(), 1);
        QCOMPARE(c.exercices.at(0).etapes.size(), 6);
        // Orders are accepted only if they fit the picture count, so a result of one shows that
        // the stored value is a valid order of six.
        QCOMPARE(Conf::alternativeOrders(c.exercices.at(0).reponsesAlternatives, 6).size(), 1);
        for (const Conf::Etape &etape : c.exercices.at(0).etapes) {
            // A refused path is empty and isFile is then false, so this checks two things: that
            // the names are accepted and that the files exist.
            QVERIFY(QFileInfo(Conf::dataFilePath(dir, etape.image)).isFile());
            QVERIFY(QFileInfo(Conf::dataFilePath(dir, etape.son)).isFile());
        }
        const Conf home = Conf::read(dir, Conf::HomeState);
        QVERIFY(home.typeImagesEnOrdre && home.typeImagesEnOrdreAvecTexte && home.typeAssocieTexte
                && home.typeEnregistre && home.typeEcoute);
    }

    void settingsObjectForKeyByKeyReaders()
    {
        QVERIFY(fullModule().write(m_dir->path()));
        // The caller owns the object that open returns, hence the scoped pointer. Keys are written
        // with slashes and array entries count from 1.
        QScopedPointer<QSettings> s(Conf::open(m_dir->path()));
        QCOMPARE(s->value(QStringLiteral("sequence/exercice/1/titre")).toString(), QStringLiteral("Au réveil, vite !"));
        QCOMPARE(s->value(QStringLiteral("sequence/exercice/1/reponsesAlternatives")).toString(), QStringLiteral("2,1,3;1,3,2;"));
        const Conf c = Conf::read(*s, Conf::Editor);
        // Reading enters the groups and arrays of the caller's object, so it must leave them
        // again; otherwise later lookups would be resolved below the wrong prefix.
        QVERIFY(s->group().isEmpty()); // left where it was
        QVERIFY(c == fullModule());
    }

private:
    // The module folder of the running test. QTemporaryDir deletes it from disk when the pointer
    // is reset or the test object is destroyed.
    QScopedPointer<QTemporaryDir> m_dir;
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included after it.
VIRELO_TEST_MAIN(TestVireloModuleConfigV1)
#include "tst_virelomoduleconfigv1.moc"
