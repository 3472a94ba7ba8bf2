/*
 * Table-driven checks of how the launcher's command line is understood. Qt Test runs each check
 * once per row of the data function that shares its name. One pair asks only whether the arguments
 * call for the direct road; the other reads them in full and compares the five values that come
 * out.
 */
#include "testsupport.h"

#include "dunmarshlaunchoptions.h"

class TestDunmarshLaunchOptions : public QObject
{
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void directRoad_data();
    void directRoad();
};

// Signing in, in short or long form, does not ask for the direct road; one argument beyond it
// does, even -n, which sets none of the values checked in read().
void TestDunmarshLaunchOptions::directRoad_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("direct");
    QTest::newRow("no argument") << QStringList{ "prog" } << false;
    QTest::newRow("signing in only") << QStringList{ "prog", "-u", "ana@ecole.fr", "-p", "xxxx" } << false;
    QTest::newRow("signing in, long forms") << QStringList{ "prog", "--user=ana@ecole.fr", "--password", "xxxx" } << false;
    // The word after -p is its value, whatever it looks like: a plain search for "--module=" would
    // take this sign-in for the direct road.
    QTest::newRow("a password that looks like an option") << QStringList{ "prog", "-u", "a@b.fr", "-p", "--module=x" } << false;
    QTest::newRow("signing in and a module") << QStringList{ "prog", "-u", "a@b.fr", "-p", "x", "--module=/m.vro" } << true;
    QTest::newRow("an exercise") << QStringList{ "prog", "--exercice=ExerciceEnregistre" } << true;
    QTest::newRow("the application's own -n") << QStringList{ "prog", "-n" } << true;
}

void TestDunmarshLaunchOptions::directRoad()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, direct);
    QCOMPARE(DunmarshLaunchOptions::asksForDirectRoad(arguments), direct);
}

// Each row streams its values in the order of the columns, and read() fetches them by these names,
// so a column changes in both places.
void TestDunmarshLaunchOptions::read_data()
{
    const QString home = QDir::homePath();
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("background");
    QTest::addColumn<bool>("texts");
    QTest::addColumn<bool>("help");

    QTest::newRow("only own options") << QStringList{ "prog", "-n" } << "" << "" << "" << false << false;
    QTest::newRow("exercise keeps its case") << QStringList{ "prog", "--exercice=exerciceassocietexte" }
                                             << "exerciceassocietexte" << "" << "" << false << false;
    QTest::newRow("option text compared with case") << QStringList{ "prog", "--EXERCICE=ExerciceAssocieTexte" }
                                                    << "" << "" << "" << false << false;
    // With /home/ana as home, the module becomes /home/ana/a/home/anab.vro.
    QTest::newRow("every tilde is the home") << QStringList{ "prog", "--module=~/a~b.vro" }
                                             << "" << home + "/a" + home + "b.vro" << "" << false << false;
    // The cut is at the last equals sign, so "/x=" is lost from the module's path.
    QTest::newRow("text after the last equals") << QStringList{ "prog", "--module=/x=y/m.vro", "--fond=~/f.png" }
                                                << "" << "y/m.vro" << home + "/f.png" << false << false;
    QTest::newRow("later module wins") << QStringList{ "prog", "--module=/a.vro", "--module=/b.vro" }
                                       << "" << "/b.vro" << "" << false << false;
    QTest::newRow("texts on") << QStringList{ "prog", "--options=texteimagesenordre:true" }
                              << "" << "" << "" << true << false;
    QTest::newRow("texts off again") << QStringList{ "prog", "--options=texteimagesenordre:true", "--options=texteimagesenordre:false" }
                                     << "" << "" << "" << false << false;
    // A colon must join keyword and value here; an equals sign leaves the flag at false, without
    // an error.
    QTest::newRow("equals form leaves the flag") << QStringList{ "prog", "--options=texteimagesenordre=true" }
                                                 << "" << "" << "" << false << false;
    QTest::newRow("keyword without value") << QStringList{ "prog", "--options=texteimagesenordre" }
                                           << "" << "" << "" << false << false;
    // The module stays empty because it comes after the help option.
    QTest::newRow("help stops the reading") << QStringList{ "prog", "--helpme", "--module=/a.vro" }
                                            << "" << "" << "" << false << true;
}

void TestDunmarshLaunchOptions::read()
{
    QFETCH(QStringList, arguments);
    const DunmarshLaunchOptions options = DunmarshLaunchOptions::read(arguments);
    // QTEST compares with the named column of the current row; the first mismatch ends that row.
    QTEST(options.exercise(), "exercise");
    QTEST(options.module(), "module");
    QTEST(options.background(), "background");
    QTEST(options.textsUnderPictures(), "texts");
    QTEST(options.help(), "help");
}

VIRELO_TEST_MAIN(TestDunmarshLaunchOptions)

#include "tst_dunmarshlaunchoptions.moc"
