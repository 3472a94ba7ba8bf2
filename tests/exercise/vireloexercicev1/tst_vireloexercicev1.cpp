/*
 * Drives one exercise object inside a host widget and reads the results back through its getters,
 * its remote control and the host's children. The host is made anew for each test and each data
 * row, and the exercise under test is gone before the host is deleted. Tables feed the head names
 * and the percentage evaluation. Signals and expected warnings are set up before the call that
 * causes them, since they are raised during that call.
 */
#include <QtTest>

#include "testsupport.h"

#include "vireloexercicev1/vireloexercicev1.h"
#include "vireloexercicev1/vireloexercicewidgetairedetravailv1.h"
#include "vireloexercicev1/vireloexercicewidgetmessagev1.h"
#include "vireloexercicev1/vireloexercicewidgettelecommandev1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"

// The widgets' forms, which these checks look into.
#include "ui_vireloexercicewidgettelecommandev1.h"

#include <QGraphicsView>
#include <QLabel>
#include <QPointer>

// The exercise base: its three widgets in the host, the head name and level it hands the
// remote control, the percentage evaluation and the absent-exercise box.
class TestVireloExerciceV1 : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void widgetsStandHiddenInTheHostAndGoWithTheExercise();
    void headName_data();
    void headName();
    void evaluation_data();
    void evaluation();
    void levelShowsItsPicture();
    void withdrawnThemeCallOnlyWarns();
    void absentExerciseBox();
    void closingByProgramEndsTheExercise();

private:
    // Guarded, so it turns null if the host dies early, and the delete in cleanup() is then
    // harmless.
    QPointer<QWidget> m_host;
};

void TestVireloExerciceV1::init()
{
    m_host = new QWidget;
    m_host->resize(2048, 1100);
}

// Runs after failed tests too. Whatever a test left under the host, such as the absent-exercise
// box, goes with it.
void TestVireloExerciceV1::cleanup()
{
    delete m_host.data();
}

void TestVireloExerciceV1::widgetsStandHiddenInTheHostAndGoWithTheExercise()
{
    // On the heap, so that the test can delete it halfway and look at what remains.
    auto *exercise = new VireloExerciceV1(m_host);
    QCOMPARE(exercise->objectName(), QStringLiteral("VireloExerciceV1"));
    QCOMPARE(exercise->property("VireloType").toString(), QStringLiteral("VireloExerciceV1"));
    QCOMPARE(exercise->getVroLangue(), QStringLiteral("fre"));
    QCOMPARE(exercise->getVroNiveauStyle(), QStringLiteral("chiffres"));
    QPointer<QWidget> area = exercise->getVroExerciceAireDeTravail();
    QPointer<QWidget> remote = exercise->getVroExerciceTelecommande();
    QPointer<QWidget> message = exercise->getVroExerciceMessage();
    for (QWidget *widget : { area.data(), remote.data(), message.data() }) {
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), m_host.data());
        // isHidden() tells the widget's own state; isVisible() would be false anyway, because the
        // host is never shown.
        QVERIFY(widget->isHidden());
    }
    QGraphicsView *view = area->findChild<QGraphicsView *>(QStringLiteral("gvPrincipale"));
    QVERIFY(view);
    QCOMPARE(view->cacheMode(), QGraphicsView::CacheBackground);
    QVERIFY(view->optimizationFlags() & QGraphicsView::DontAdjustForAntialiasing);

    // The three widgets are children of the host, yet they must go with the exercise. The pointers
    // are read straight after the delete, with no event loop between, so a deferred deletion would
    // not pass.
    delete exercise;
    QVERIFY(area.isNull());
    QVERIFY(remote.isNull());
    QVERIFY(message.isNull());
    QVERIFY(m_host);
}

void TestVireloExerciceV1::headName_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("kept");
    for (const char *name : { "tresbien", "bien", "moyen", "mal", "attente", "rien" })
        QTest::newRow(name) << name << name;
    // Names are matched exactly, with no trimming or change of case: " bien " is not "bien". What
    // is not one of the six names above gives "attente".
    QTest::newRow("capital") << "Bien" << "attente";
    QTest::newRow("blanks around") << " bien " << "attente";
    QTest::newRow("empty") << "" << "attente";
    QTest::newRow("blank") << "   " << "attente";
    // Refused as a head name, although the resources do hold pictures called "neutre".
    QTest::newRow("unknown") << "neutre" << "attente";
}

void TestVireloExerciceV1::headName()
{
    QFETCH(QString, head);
    QFETCH(QString, kept);
    VireloExerciceV1 exercise(m_host);
    exercise.setVroTeteTelecommande(head);
    QCOMPARE(exercise.getVroExerciceTelecommande()->getTete(), kept);
}

// The percentage is count * 100 / total, and a lower one is better. Each threshold belongs to the
// better side: 3 of 10 gives 30 and still "bien", while 31 of 100 gives "moyen".
void TestVireloExerciceV1::evaluation_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("total");
    QTest::addColumn<double>("percentage");
    QTest::addColumn<QString>("head");
    QTest::addColumn<int>("code");
    QTest::newRow("on the very good threshold") << 1 << 10 << 10.0 << "tresbien" << 0;
    QTest::newRow("none wrong") << 0 << 4 << 0.0 << "tresbien" << 0;
    QTest::newRow("on the good threshold") << 3 << 10 << 30.0 << "bien" << 1;
    QTest::newRow("just past it") << 31 << 100 << 31.0 << "moyen" << 2;
    QTest::newRow("on the average threshold") << 6 << 10 << 60.0 << "moyen" << 2;
    // 66.67 lies past the last threshold, 60. QCOMPARE allows doubles a tiny relative difference,
    // so the repeating fraction can be compared.
    QTest::newRow("two of three") << 2 << 3 << 200.0 / 3 << "mal" << 3;
    // A zero total is not divided by: -1 stands for the percentage, with the waiting head and code
    // 4.
    QTest::newRow("no total") << 5 << 0 << -1.0 << "attente" << 4;
}

void TestVireloExerciceV1::evaluation()
{
    QFETCH(int, count);
    QFETCH(int, total);
    QFETCH(double, percentage);
    QFETCH(QString, head);
    QFETCH(int, code);
    VireloExerciceV1 exercise(m_host);
    // Must come first: this call also sets the head and the code read below.
    QCOMPARE(exercise.vroEvaluer(count, total), percentage);
    QCOMPARE(exercise.getVroExerciceTelecommande()->getTete(), head);
    QCOMPARE(exercise.getVroEvaluation(), code);
}

void TestVireloExerciceV1::levelShowsItsPicture()
{
    // Level "2" shows the picture niveaux/3, one above the level's own number.
    VireloExerciceV1 exercise(m_host);
    exercise.setVroLevel(QStringLiteral("2"));
    QCOMPARE(exercise.getVroLevel(), QStringLiteral("2"));
    QLabel *level = exercise.getVroExerciceTelecommande()->ui->lblNiveauEnCours;
    // Ruled out first, because a null picture's zero width would go into the expected scaling
    // below.
    QVERIFY(!level->pixmap(Qt::ReturnByValue).isNull());
    // The expected picture takes its width from the label, so the check holds at whatever size the
    // remote control was laid out.
    QCOMPARE(level->pixmap(Qt::ReturnByValue).toImage(),
             QPixmap(QStringLiteral(":/vireloexercicev1/niveaux/3"))
                     .scaledToWidth(level->pixmap(Qt::ReturnByValue).width(), Qt::SmoothTransformation)
                     .toImage());
    exercise.setVroNbTotalQuestions(7);
    QCOMPARE(exercise.getVroNbTotalQuestions(), 7);
}

void TestVireloExerciceV1::withdrawnThemeCallOnlyWarns()
{
    VireloExerciceV1 exercise(m_host);
    // Registered before the call. The test also fails if no warning matching the pattern comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("DEPRECATED.*setVroThemeTeteTelecommande")));
    exercise.setVroThemeTeteTelecommande(QStringLiteral("pirates"));
    QCOMPARE(exercise.getVroExerciceTelecommande()->getTete(), QStringLiteral("attente"));
}

void TestVireloExerciceV1::absentExerciseBox()
{
    VireloExerciceV1 exercise(m_host);
    exercise.vroAfficheExerciceAbsent(QStringLiteral("Écoute"), m_host);
    // The call returns with the box still there, so it can be searched for under the host.
    const QList<VireloMessageBoxV1 *> boxes = m_host->findChildren<VireloMessageBoxV1 *>();
    QCOMPARE(boxes.size(), 1);
    QStringList texts;
    // The labels are taken together, whatever their names, and their texts are joined in the
    // failure message.
    for (QLabel *label : boxes.first()->findChildren<QLabel *>())
        texts << label->text();
    QVERIFY2(texts.contains(QStringLiteral("Exercice absent du module")), qPrintable(texts.join('|')));
    QVERIFY(texts.contains(QStringLiteral("Ce module ne contient aucun exercice de type <i>Écoute</i>")));
    QVERIFY(boxes.first()->testAttribute(Qt::WA_DeleteOnClose));
}

void TestVireloExerciceV1::closingByProgramEndsTheExercise()
{
    VireloExerciceV1 exercise(m_host);
    // Connected before the slot runs. The signal must come exactly once, during the call, without
    // a click on any button.
    QSignalSpy fermer(exercise.getVroExerciceTelecommande(),
                      &VireloExerciceWidgetTelecommandeV1::btnTelecommandeQuitterFermerClicked);
    exercise.slotVroFermerExercice();
    QCOMPARE(fermer.count(), 1);
}

VIRELO_TEST_MAIN(TestVireloExerciceV1)

#include "tst_vireloexercicev1.moc"
