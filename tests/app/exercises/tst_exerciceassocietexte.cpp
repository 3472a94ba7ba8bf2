/*
 * Plays one exercise on the shipped module as a pupil would, by clicks and keys, and reads the
 * outcome from its tables, pop-ups, log lines and state machine. launch() builds the view through
 * the program's launcher, and each test then passes the presentation with "Suivant" before it
 * reaches the question. Texts are dealt in a random order, so choose() finds one by the step
 * stored in its item and not by its row. The log platform is started once and shared by the tests,
 * while the view and the exercise are watched through guarded pointers because they may delete
 * themselves.
 */
#include "exercisetestsupport.h"
#include "logpushplatform.h"
#include "testsupport.h"

#include "dunmarshlauncher.h"
#include "exerciceassocietexte.h"
#include "vireloexercicev1/vireloexercicewidgetairedetravailv1.h"
#include "vireloexercicev1/vireloexercicewidgetmessagev1.h"
#include "vireloexercicev1/vireloexercicewidgettelecommandev1.h"
#include "vireloexercicev1/virelographicsteteswidgetv1.h"
#include "virelofilev1/virelofilev1.h"
#include "virelographicsetiquettev1/virelographicsetiquettev1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

#include <QAbstractButton>
#include <QAbstractState>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QStateMachine>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>

// "Associe les textes et les images" on the shipped module, driven as a pupil does: the rows
// and the shuffled texts, the choice by arrow and tick or by keys, the verification's colours
// and marks, the solution, the summaries with their pictures, the log lines and their push
// to the local platform's product server.
class TestExerciceAssocieTexte : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void rowsAndShuffledTexts();
    void layoutAtRatioOne();
    void everyTextAssociatedRightAtTheFirstTry();
    void wrongOrEmptyRowsAreMarkedAndLogged_data();
    void wrongOrEmptyRowsAreMarkedAndLogged();
    void solutionBeforeAnyVerification();
    void keysMoveAndChoose();
    void signedInLeavingPushesTheLines();
    void moduleThatDidNotOpenEndsWithTheFailureBox();
    void namesOutsideTheModuleShowTheMissingPicture();

private:
    // Without an argument it opens the shipped module.
    bool launch(const QString &package = QString());
    QAbstractButton *button(const QString &name) const;
    QTableWidget *table(const char *name) const;
    bool inState(const char *name) const;
    // Opens the texts for that row and ticks the text of that step.
    bool choose(int row, int step);
    // The message pop-up's instruction and title as shown.
    QString popupHtml() const;
    QString popupTitle() const;
    // The help text Aide shows.
    QString helpText();

    QTemporaryDir m_dir;
    TestSupport::LogPushPlatform m_platform;
    // Becomes null when the view deletes itself, which the tests about leaving and about a failed
    // opening wait for.
    QPointer<QWidget> m_view;
    // Filled in by the launcher. Holding it keeps the module and its folder usable after the view
    // is gone, as layoutAtRatioOne() requires.
    QSharedPointer<VireloFileV1> m_module;
    QPointer<ExerciceAssocieTexte> m_exercise;
};

namespace {
const QString login = QStringLiteral("eleve@ecole.example");
const QString password = QStringLiteral("pw-associe%2");
// In the order of the module's steps, so texts.at(n) belongs to the picture in row n.
const QStringList texts { "Le petit chat se réveille au soleil.", "Il boit son bol de lait.", "Il joue avec une balle rouge.",
                          "Il regarde un oiseau sur la branche.", "Il court dans le jardin.", "Le soir il dort dans son panier." };
} // namespace

void TestExerciceAssocieTexte::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_platform.start(login, password));
}

// Runs after failed tests too; the view pointer may be null by then if the view has already closed
// by itself.
void TestExerciceAssocieTexte::cleanup()
{
    TestSupport::closeLaunchedView(m_view, m_module);
}

// Passes the same arguments as a command line would. The result only tells that a view with this
// exercise in it exists: a module that cannot be opened still gives true, and the exercise then
// ends by itself.
bool TestExerciceAssocieTexte::launch(const QString &package)
{
    m_view = DunmarshLauncher::launch({ QStringLiteral("prog"), QStringLiteral("--exercice=ExerciceAssocieTexte"),
                                        QStringLiteral("--module=")
                                                + (package.isEmpty() ? TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")) : package) },
                                      m_module);
    m_exercise = m_view ? m_view->findChild<ExerciceAssocieTexte *>() : nullptr;
    return m_view && m_exercise;
}

// Returns null when no button has that name, and needs a live view. Names such as "blueArrow0" and
// "choose0" carry the row number, from 0.
QAbstractButton *TestExerciceAssocieTexte::button(const QString &name) const
{
    return m_view->findChild<QAbstractButton *>(name);
}

QTableWidget *TestExerciceAssocieTexte::table(const char *name) const
{
    return m_view->findChild<QTableWidget *>(QLatin1String(name));
}

// Checks the pointer first, so it can be polled while the exercise is going away.
bool TestExerciceAssocieTexte::inState(const char *name) const
{
    return m_exercise && TestSupport::inState(m_exercise->getVroMachine(), name);
}

// Plays the whole choice: the arrow must replace the pictures by the list of texts, and the tick
// must bring the pictures back. False means that one of these swaps did not happen, or that the
// arrow or the step was not found. The same step may be chosen for several rows, and a later
// choice for a row replaces the earlier one.
bool TestExerciceAssocieTexte::choose(int row, int step)
{
    QAbstractButton *arrow = button(QStringLiteral("blueArrow%1").arg(row));
    if (!arrow)
        return false;
    arrow->click();
    QTableWidget *list = table("listePhrases");
    // isVisibleTo() asks whether the table would show within the view, so the answer does not
    // depend on the view itself being on screen.
    if (!list->isVisibleTo(m_view) || table("aireDeJeu")->isVisibleTo(m_view))
        return false;
    // Row g of the list holds a shuffled text; its step, from 0, is kept in the item's data, and
    // the tick button has the number of the row, not of the step.
    for (int g = 0; g < list->rowCount(); ++g)
        if (list->item(g, 0)->data(Qt::UserRole + 1).toInt() == step) {
            button(QStringLiteral("choose%1").arg(g))->click();
            return !list->isVisibleTo(m_view) && table("aireDeJeu")->isVisibleTo(m_view);
        }
    return false;
}

// The pop-up's content is a widget embedded in a graphics scene through a proxy. It is not a child
// of the pop-up, so findChild() from there would miss it and the scene's items are searched
// instead.
QString TestExerciceAssocieTexte::popupHtml() const
{
    const QGraphicsView *view = m_exercise->getVroExerciceMessage()->findChild<QGraphicsView *>(QStringLiteral("gvPrincipale"));
    for (QGraphicsItem *item : view->scene()->items())
        if (auto *proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(item))
            if (auto *consigne = proxy->widget()->findChild<QTextEdit *>(QStringLiteral("teConsigne")))
                return consigne->toHtml();
    return QString();
}

// Reaches the title through the scene for the same reason as popupHtml().
QString TestExerciceAssocieTexte::popupTitle() const
{
    const QGraphicsView *view = m_exercise->getVroExerciceMessage()->findChild<QGraphicsView *>(QStringLiteral("gvPrincipale"));
    for (QGraphicsItem *item : view->scene()->items())
        if (auto *proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(item))
            if (auto *titre = proxy->widget()->findChild<QLabel *>(QStringLiteral("lbTitre")))
                return titre->text();
    return QString();
}

// Clicks Aide, reads the box that opens and deletes it, so that each call starts without an old
// box. The result is empty if no box appeared.
QString TestExerciceAssocieTexte::helpText()
{
    button(QStringLiteral("btnAide"))->click();
    QString text;
    for (VireloMessageBoxV1 *box : TestSupport::visibleMessageBoxes()) {
        for (QLabel *label : box->findChildren<QLabel *>(QStringLiteral("lblTexte")))
            text = label->text();
        delete box;
    }
    return text;
}

void TestExerciceAssocieTexte::rowsAndShuffledTexts()
{
    QVERIFY(launch());
    QTRY_VERIFY(inState("presentationSequence"));
    // The picture label, hidden until a picture is chosen, is in the work area once the
    // first frame is on the screen.
    const auto pictureLabels = [this] {
        // The picture label is told from other labels in the scene by its stacking value of 90.
        // The list is built anew at each call because the label arrives only after the first
        // frame.
        QList<QGraphicsItem *> found;
        for (QGraphicsItem *item : m_exercise->getVroExerciceAireDeTravail()->vroView()->scene()->items())
            if (dynamic_cast<VireloGraphicsEtiquetteV1 *>(item) && item->zValue() == 90)
                found << item;
        return found;
    };
    QTRY_COMPARE(pictureLabels().size(), 1);
    QVERIFY(!pictureLabels().first()->isVisible());
    QVERIFY(!(pictureLabels().first()->flags() & QGraphicsItem::ItemIsMovable));
    QCOMPARE(popupTitle(), QStringLiteral("Le petit chat"));
    QVERIFY(popupHtml().contains(QStringLiteral("Relie chaque texte à son image.")));
    QVERIFY(popupHtml().contains(QStringLiteral(":/evaluation/neutre")));
    QVERIFY(button(QStringLiteral("btnSuivant"))->isEnabled());
    button(QStringLiteral("btnSuivant"))->click();
    QTRY_VERIFY(inState("Question"));

    QTableWidget *area = table("aireDeJeu");
    QTableWidget *list = table("listePhrases");
    QVERIFY(area->isVisible());
    QVERIFY(!list->isVisible());
    QCOMPARE(area->rowCount(), 6);
    QCOMPARE(list->rowCount(), 6);
    QList<int> dealt;
    for (int row = 0; row < 6; ++row) {
        QCOMPARE(area->rowHeight(row), 140);
        QTableWidgetItem *slot = area->item(row, 1);
        QCOMPARE(slot->text(), QStringLiteral("Clique sur la flèche pour choisir un texte"));
        QCOMPARE(slot->foreground().color(), QColor(128, 128, 128));
        // The same data role that holds a step in the list of texts holds the chosen step here,
        // with -1 for none.
        QCOMPARE(slot->data(Qt::UserRole + 1).toInt(), -1);
        // Exactly this one flag: the cell can be neither edited nor selected, so its text changes
        // only through the list.
        QCOMPARE(slot->flags(), Qt::ItemIsEnabled);
        QVERIFY(qobject_cast<QLabel *>(area->cellWidget(row, 0)));
        QVERIFY(button(QStringLiteral("blueArrow%1").arg(row)));
        // Each text carries its own step's position.
        const int step = list->item(row, 0)->data(Qt::UserRole + 1).toInt();
        QCOMPARE(list->item(row, 0)->text(), texts.at(step));
        QVERIFY(button(QStringLiteral("choose%1").arg(row)));
        dealt << step;
    }
    // Sorted, the steps must be 0 to 5 with none missing or repeated. The dealt order itself is
    // not checked, since a shuffle may well give any order, the normal one included.
    std::sort(dealt.begin(), dealt.end());
    QCOMPARE(dealt, QList<int>({ 0, 1, 2, 3, 4, 5 }));
    QCOMPARE(helpText(), QStringLiteral("Le clic sur la flèche bleue affiche les phrases à associer."));
}

// Checks positions in pixels at a display ratio of 1. The exercise is built a second time, in a
// host of known size, on the folder of the module that the launcher has already opened.
void TestExerciceAssocieTexte::layoutAtRatioOne()
{
    QVERIFY(launch());
    delete m_view.data();
    // Carries out the deletions postponed with deleteLater(), so that nothing of the first view is
    // left when the second exercise is built.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The ratio is a setting of the whole program and has to be in place before the exercise
    // computes its layout.
    VireloProgramValuesV1::vroSetDisplayRatio(1.0f);
    QWidget host;
    host.resize(2048, 1100);
    host.show();
    m_exercise = new ExerciceAssocieTexte(&host, m_module->vroFileGetDirectory().absolutePath());
    // Lets button() and table() search the host in place of a launched view.
    m_view = &host;
    QTRY_VERIFY(inState("presentationSequence"));
    button(QStringLiteral("btnSuivant"))->click();
    QTRY_VERIFY(inState("Question"));
    const QGraphicsView *view = m_exercise->getVroExerciceAireDeTravail()->vroView();
    QTableWidget *area = table("aireDeJeu");
    QTableWidget *list = table("listePhrases");
    QCOMPARE(area->pos(), QPoint(125, 100));
    // 125 pixels are kept free on each side of the pictures, 250 in all. The list of texts starts
    // 150 further right and is 100 narrower.
    QCOMPARE(area->width(), view->width() - 250);
    QVERIFY(area->height() > 0);
    QCOMPARE(list->pos(), QPoint(275, 100));
    QCOMPARE(list->width(), area->width() - 100);
    QCOMPARE(m_exercise->getVroExerciceTelecommande()->x(), 1550);
    // The host is a local variable, so the exercise is deleted here and the view pointer cleared;
    // cleanup() must not try to close an object that lives on the stack.
    delete m_exercise.data();
    m_view.clear();
}

void TestExerciceAssocieTexte::everyTextAssociatedRightAtTheFirstTry()
{
    QVERIFY(launch());
    QTRY_VERIFY(inState("presentationSequence"));
    button(QStringLiteral("btnSuivant"))->click();
    QTRY_VERIFY(inState("Question"));
    // Row and step are numbered alike from 0, so choosing step n for row n is the right answer
    // everywhere.
    for (int row = 0; row < 6; ++row)
        QVERIFY(choose(row, row));
    QTableWidget *area = table("aireDeJeu");
    QCOMPARE(area->item(3, 1)->text(), texts.at(3));
    QCOMPARE(area->item(3, 1)->foreground().color(), QColor(Qt::black));

    button(QStringLiteral("btnVerifier"))->click();
    QTRY_VERIFY(inState("afficheVerificationQuestion"));
    for (int row = 0; row < 6; ++row) {
        QCOMPARE(area->item(row, 1)->background().color(), QColor(128, 255, 128));
        QVERIFY(!area->item(row, 1)->icon().isNull());
    }
    // State 0 is the head for success at the first try, the same number as the log's "evaluation"
    // below.
    QCOMPARE(m_exercise->getVroTetes()->etatTete(0), 0);
    QCOMPARE(helpText(), QStringLiteral("Tu as réussi, passe à la <b>Suite</b>."));

    button(QStringLiteral("btnSuivant"))->click();
    QTRY_VERIFY(inState("bilanExercice"));
    const VroLogTable logs = m_exercise->getVroLogs(QString());
    QCOMPARE(logs.size(), 1);
    const VroLogLine line = logs.value(0);
    QCOMPARE(line.value("exerciceName"), QStringLiteral("Associe images et textes Le petit chat"));
    QCOMPARE(line.value("question"), QStringLiteral("Le petit chat"));
    // The answer lists, row by row, the chosen step counted from 1, so six right rows read like
    // the expected value.
    QCOMPARE(line.value("answer"), QStringLiteral("1,2,3,4,5,6"));
    QCOMPARE(line.value("expected"), QStringLiteral("1,2,3,4,5,6"));
    // The score goes up with the verifications: "1" at the first, "2" at the second, and "0" when
    // the solution is asked for without any.
    QCOMPARE(line.value("score"), QStringLiteral("1"));
    QCOMPARE(line.value("nbPrintedQuestions"), QStringLiteral("1"));
    QCOMPARE(line.value("evaluation"), QStringLiteral("0"));
    QCOMPARE(line.value("level"), QStringLiteral("0"));

    // The summary head of the code of one try, and its praise.
    QTRY_VERIFY(m_exercise->getVroExerciceMessage()->isVisible());
    QCOMPARE(popupTitle(), QStringLiteral("Le petit chat"));
    QVERIFY2(popupHtml().contains(QStringLiteral(":/bilan/tresbien")), qPrintable(popupHtml()));
    QVERIFY(popupHtml().contains(QStringLiteral("Bravo, tu as réussi l'exercice du premier coup !")));
    QCOMPARE(m_exercise->getVroTetes()->etatTete(0), 0);
    QVERIFY(!area->isVisible());

    button(QStringLiteral("btnSuivant"))->click();
    QTRY_VERIFY(inState("bilanSequence"));
    QCOMPARE(popupTitle(), QStringLiteral("Associer Textes et Images"));
    QVERIFY(popupHtml().contains(QStringLiteral("Exercice N°1")));
    QVERIFY(popupHtml().contains(QStringLiteral(":/bilan/tresbien")));
    // The summary of the sequence is the last page, so there is nothing to go on to.
    QVERIFY(!button(QStringLiteral("btnSuivant"))->isEnabled());
}

// "steps" gives the step chosen for each row, from 0, with -1 for a row left empty. "answer"
// counts from 1 and writes 0 for an empty row, so 0, 1, 2, -1, 4, 5 becomes "1,2,3,0,5,6". The
// evaluation is 5 as soon as a row is empty and 3 when all are filled but some are wrong.
void TestExerciceAssocieTexte::wrongOrEmptyRowsAreMarkedAndLogged_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("evaluation");
    QTest::addColumn<QList<int>>("wrongRows");
    QTest::newRow("a row left empty") << QList<int> { 0, 1, 2, -1, 4, 5 } << "1,2,3,0,5,6" << "5" << QList<int> { 3 };
    QTest::newRow("two texts swapped") << QList<int> { 1, 0, 2, 3, 4, 5 } << "2,1,3,4,5,6" << "3" << QList<int> { 0, 1 };
    // Text 4 is right in row 4 and wrong in row 5, so only row 5 is marked: each row is judged by
    // itself.
    QTest::newRow("one text in two rows") << QList<int> { 0, 1, 2, 3, 4, 4 } << "1,2,3,4,5,5" << "3" << QList<int> { 5 };
}

void TestExerciceAssocieTexte::wrongOrEmptyRowsAreMarkedAndLogged()
{
    QFETCH(QList<int>, steps);
    QFETCH(QString, answer);
    QFETCH(QString, evaluation);
    QFETCH(QList<int>, wrongRows);
    QVERIFY(launch());
    QTRY_VERIFY(inState("presentationSequence"));
    button(QStringLiteral("btnSuivant"))->click();
    QTRY_VERIFY(inState("Question"));
    // A first choice replaced by a second one keeps the second.
    QVERIFY(choose(0, 5));
    for (int row = 0; row < steps.size(); ++row)
        if (steps.at(row) >= 0)
            QVERIFY(choose(row, steps.at(row)));

    button(QStringLiteral("btnVerifier"))->click();
    // Wrong rows send the pupil straight back to the question.
    QTRY_VERIFY(inState("continueQuestion"));
    QTableWidget *area = table("aireDeJeu");
    for (int row = 0; row < 6; ++row) {
        const bool wrong = wrongRows.contains(row);
        QCOMPARE(area->item(row, 1)->background().color(), wrong ? QColor(255, 128, 128) : QColor(128, 255, 128));
        QVERIFY(!area->item(row, 1)->icon().isNull());
    }
    // The head shows 3 in all the cases, the one with an empty row included, although the log then
    // says 5.
    QCOMPARE(m_exercise->getVroTetes()->etatTete(0), 3);
    QCOMPARE(helpText(), QStringLiteral("Les textes sur fond rouge sont mal placés. Tu peux les changer et cliquer sur <b>Vérification</b> à nouveau."));
    const VroLogLine line = m_exercise->getVroLogs(QString()).value(0);
    QCOMPARE(line.value("answer"), answer);
    QCOMPARE(line.value("evaluation"), evaluation);
    QCOMPARE(line.value("score"), QStringLiteral("1"));

    // Put right, the second try succeeds and is summed up as such.
    for (int row : wrongRows)
        QVERIFY(choose(row, row));
    button(QStringLiteral("btnVerifier"))->click();
    QTRY_VERIFY(inState("afficheVerificationQuestion"));
    button(QStringLiteral("btnSuivant"))->click();
    QTRY_VERIFY(inState("bilanExercice"));
    // The second verification adds a line of its own after the first one, hence index 1.
    QCOMPARE(m_exercise->getVroLogs(QString()).value(1).value("evaluation"), QStringLiteral("1"));
    QVERIFY(popupHtml().contains(QStringLiteral(":/bilan/bien")));
    QVERIFY(popupHtml().contains(QStringLiteral("Tu as réussi l'exercice en 2 essais")));
}

void TestExerciceAssocieTexte::solutionBeforeAnyVerification()
{
    QVERIFY(launch());
    QTRY_VERIFY(inState("presentationSequence"));
    button(QStringLiteral("btnSuivant"))->click();
    QTRY_VERIFY(inState("Question"));
    // A wrong choice, so that the solution has something to replace: row 0 must end with text 0,
    // not text 2. It was never verified, so it does not count as an answer and the log says
    // "Abandon".
    QVERIFY(choose(0, 2));
    button(QStringLiteral("btnCorriger"))->click();
    QTRY_VERIFY(inState("afficheCorrectionQuestion"));
    QTableWidget *area = table("aireDeJeu");
    for (int row = 0; row < 6; ++row) {
        QCOMPARE(area->item(row, 1)->text(), texts.at(row));
        QVERIFY(!area->item(row, 1)->icon().isNull());
    }
    // Asking for the solution gives the head state 5, matching the evaluation logged below.
    QCOMPARE(m_exercise->getVroTetes()->etatTete(0), 5);
    button(QStringLiteral("btnSuivant"))->click();
    QTRY_VERIFY(inState("bilanExercice"));
    const VroLogLine line = m_exercise->getVroLogs(QString()).value(0);
    QCOMPARE(line.value("answer"), QStringLiteral("Abandon"));
    QCOMPARE(line.value("score"), QStringLiteral("0"));
    QCOMPARE(line.value("evaluation"), QStringLiteral("5"));
    QCOMPARE(line.value("expected"), QStringLiteral("1,2,3,4,5,6"));
    QVERIFY(popupHtml().contains(QStringLiteral(":/bilan/rien")));
    QVERIFY(popupHtml().contains(QStringLiteral("Correction demandée sans avoir proposé de réponse")));
    button(QStringLiteral("btnSuivant"))->click();
    QTRY_VERIFY(inState("bilanSequence"));
    QVERIFY(popupHtml().contains(QStringLiteral(":/bilan/rien")));
}

void TestExerciceAssocieTexte::keysMoveAndChoose()
{
    QVERIFY(launch());
    QTRY_VERIFY(inState("presentationSequence"));
    button(QStringLiteral("btnSuivant"))->click();
    QTRY_VERIFY(inState("Question"));
    QTableWidget *area = table("aireDeJeu");
    QTableWidget *list = table("listePhrases");
    // From the start, Up leads to the first row and goes no further.
    QTest::keyClick(area, Qt::Key_Up);
    QCOMPARE(area->currentRow(), 0);
    QCOMPARE(area->item(0, 1)->background().color(), QColor(151, 205, 255));
    QTest::keyClick(area, Qt::Key_Down);
    QTest::keyClick(area, Qt::Key_Down);
    QCOMPARE(area->currentRow(), 2);
    QCOMPARE(area->item(2, 1)->background().color(), QColor(151, 205, 255));
    // Only the current row is highlighted; the one just left goes back to transparent.
    QCOMPARE(area->item(0, 1)->background().color(), QColor(Qt::transparent));

    // Return opens the texts for the current row; there Down then Return chooses.
    QTest::keyClick(area, Qt::Key_Return);
    QVERIFY(list->isVisibleTo(m_view));
    // While the list is open there is no grid on screen to verify, so the button stays disabled
    // until a text is chosen.
    QVERIFY(!button(QStringLiteral("btnVerifier"))->isEnabled());
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentRow(), 1);
    // The texts are shuffled, so the step to expect is read from the row before the key that
    // chooses it.
    const int step = list->item(1, 0)->data(Qt::UserRole + 1).toInt();
    QTest::keyClick(list, Qt::Key_Enter);
    QVERIFY(!list->isVisibleTo(m_view));
    QCOMPARE(area->item(2, 1)->text(), texts.at(step));
    QCOMPARE(area->item(2, 1)->data(Qt::UserRole + 1).toInt(), step);
    QVERIFY(button(QStringLiteral("btnVerifier"))->isEnabled());
    // Eight steps down from row 2 go beyond the last row: the choice must stop at 5 and not come
    // round to the top.
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(area, Qt::Key_Down);
    QCOMPARE(area->currentRow(), 5);
}

void TestExerciceAssocieTexte::signedInLeavingPushesTheLines()
{
    QVERIFY(m_platform.signIn());
    // The platform is shared by all the tests, so new pushes are counted from what it has already
    // answered.
    const int before = m_platform.answeredPushes().size();
    // The copy has a name of its own because the pushed "module_name" is the package's file name
    // without its suffix.
    const QString package = m_dir.filePath(QStringLiteral("petit-chat-associe.vro"));
    QVERIFY(QFile::copy(TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")), package));
    QVERIFY(launch(package));
    QTRY_VERIFY(inState("presentationSequence"));
    button(QStringLiteral("btnSuivant"))->click();
    QTRY_VERIFY(inState("Question"));
    // One wrong text and five empty rows give the first line: answer "2,0,0,0,0,0" with evaluation
    // 5. The second verification, with all rows right, gives evaluation 1 and score 2.
    QVERIFY(choose(0, 1));
    button(QStringLiteral("btnVerifier"))->click();
    QTRY_VERIFY(inState("continueQuestion"));
    for (int row = 0; row < 6; ++row)
        QVERIFY(choose(row, row));
    button(QStringLiteral("btnVerifier"))->click();
    QTRY_VERIFY(inState("afficheVerificationQuestion"));
    button(QStringLiteral("btnSuivant"))->click();
    QTRY_VERIFY(inState("bilanExercice"));
    // Created while the exercise still exists. The spy keeps its count after the sender is
    // deleted, so it can be read once the view is gone.
    QSignalSpy exited(m_exercise.data(), &ExerciceAssocieTexte::exerciseExited);
    button(QStringLiteral("btnQuitter"))->click();
    button(QStringLiteral("btnQuitterRetourMenuPrincipal"))->click();
    QTRY_VERIFY(m_view.isNull());
    QCOMPARE(exited.count(), 1);

    // The push is answered after the view has closed, so it is waited for. Both log lines must
    // come in a single push.
    QTRY_COMPARE_WITH_TIMEOUT(m_platform.answeredPushes().size(), before + 1, 15000);
    // The fields are in the first element of "params". Those of a log line start with its number,
    // from 0, and the others concern the whole push.
    const QJsonObject pushed = m_platform.answeredPushes().last().value("params").toArray().at(0).toObject();
    const QJsonObject expected {
        { "module_name", "petit-chat-associe" },
        { "exercice_nb_questions_log", 2 },
        { "0_exercice_name", "Associe images et textes Le petit chat" },
        { "0_exercice_level", "0" },
        { "0_exercice_score", "1" },
        { "0_exercice_nb_total_questions", "1" },
        { "0_exercice_nb_printed_questions", "1" },
        { "0_exercice_evaluation", "5" },
        { "0_question_question", "Le petit chat" },
        { "0_question_answer", "2,0,0,0,0,0" },
        { "0_question_expected", "1,2,3,4,5,6" },
        { "1_exercice_score", "2" },
        { "1_exercice_evaluation", "1" },
        { "1_question_answer", "1,2,3,4,5,6" },
        { "1_question_evaluation", "1" },
    };
    QCOMPARE(TestSupport::LogPushPlatform::differingFields(pushed, expected), QString());
    // Fifteen fields for each of the two lines and eight common ones make 38, so a field added or
    // lost is noticed even if it is not listed above.
    QCOMPARE(pushed.size(), 2 * 15 + 8);
}

void TestExerciceAssocieTexte::moduleThatDidNotOpenEndsWithTheFailureBox()
{
    // The launcher still returns a view holding the exercise, so launch() succeeds even though the
    // package does not exist.
    QVERIFY(launch(m_dir.filePath(QStringLiteral("no-such.vro"))));
    QSignalSpy exited(m_exercise.data(), &ExerciceAssocieTexte::exerciseExited);
    QVERIFY(!m_exercise->getVroMachine()->isRunning());
    // The launcher's box ("Impossible d'ouvrir le module...") stands for the exercise's own
    // complaint about the empty folder, alone over the view, which lives until it is closed.
    QVERIFY(TestSupport::visibleMessageBoxes().isEmpty());
    // The exercise, whose machine never started, goes away by itself and announces its end exactly
    // once. The view stays behind until the launcher's box is closed.
    QTRY_VERIFY(m_exercise.isNull());
    QCOMPARE(exited.count(), 1);
    QVERIFY(TestSupport::closeTheBoxOverView(m_view));
    QTRY_VERIFY(m_view.isNull());
}

// The test defined below this line runs as well: Qt Test finds the private slots through the
// class's meta object, wherever their bodies stand.
VIRELO_TEST_MAIN(TestExerciceAssocieTexte)

// A module's picture names are resolved inside its own "data" folder: a name climbing out of
// it, an absolute one or an empty one shows the missing picture, never the outside file.
void TestExerciceAssocieTexte::namesOutsideTheModuleShowTheMissingPicture()
{
    const QString outside = m_dir.filePath(QStringLiteral("outside.png"));
    // Plain blue, so that the centre pixel of a cell is enough to tell whether this file has been
    // shown.
    QImage blue(130, 130, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(outside));
    const QString package = m_dir.filePath(QStringLiteral("outside-names.vro"));
    // Climbs more levels than needed and then follows the absolute path. Going up from the root
    // stays at the root, so the name reaches the file wherever the module is unpacked.
    QString climb = QStringLiteral("../../../../../../../../../..") + outside;
    // Copies the package entry by entry and changes only the configuration. Step 1 gets the
    // climbing name, step 2 the absolute one and step 3 an empty one. The backslashes are escaped
    // twice, for C++ and for Python, so the key searched for reads etape\1\image with single ones.
    const QString script = QStringLiteral(
        "import sys, zipfile\n"
        "zin = zipfile.ZipFile(sys.argv[1]); zout = zipfile.ZipFile(sys.argv[2], 'w', zipfile.ZIP_DEFLATED)\n"
        "for info in zin.infolist():\n"
        "    data = zin.read(info.filename)\n"
        "    if info.filename == 'conf/modules.conf':\n"
        "        c = data.decode('utf-8')\n"
        "        c = c.replace('etape\\\\1\\\\image=01-reveil.png', 'etape\\\\1\\\\image=' + sys.argv[3])\n"
        "        c = c.replace('etape\\\\2\\\\image=02-lait.png', 'etape\\\\2\\\\image=' + sys.argv[4])\n"
        "        c = c.replace('etape\\\\3\\\\image=03-balle.png', 'etape\\\\3\\\\image=')\n"
        "        data = c.encode('utf-8')\n"
        "    zout.writestr(info, data)\n"
        "zout.close()\n");
    // After "-c" and the script, the arguments arrive as sys.argv[1] to [4]: source, copy to
    // write, climbing name, absolute name.
    const TestSupport::Run made = TestSupport::run(
            QStringLiteral("python3"),
            { "-c", script, TestSupport::sourcePath(QStringLiteral("data/le-petit-chat.vro")), package, climb, outside });
    QVERIFY2(made.finished && made.exitCode == 0, made.err.constData());

    QVERIFY(launch(package));
    QTRY_VERIFY(inState("presentationSequence"));
    button(QStringLiteral("btnSuivant"))->click();
    QTRY_VERIFY(inState("Question"));
    QTableWidget *area = table("aireDeJeu");
    QCOMPARE(area->rowCount(), 6);
    for (int row = 0; row < 6; ++row) {
        auto *label = qobject_cast<QLabel *>(area->cellWidget(row, 0));
        QVERIFY(label);
        const QImage shown = label->pixmap(Qt::ReturnByValue).toImage();
        QVERIFY2(!shown.isNull(), qPrintable(QString::number(row)));
        const QColor centre(shown.pixel(shown.width() / 2, shown.height() / 2));
        QVERIFY2(centre != QColor(Qt::blue), qPrintable(QString::number(row)));
        // The missing picture is red in its centre. It must appear in rows 0 to 2, whose names
        // were replaced, and in no other row, which shows that ordinary names still find their
        // pictures.
        QCOMPARE(centre == QColor(Qt::red), row < 3);
    }
}

#include "tst_exerciceassocietexte.moc"
