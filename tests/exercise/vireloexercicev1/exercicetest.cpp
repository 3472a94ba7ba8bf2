/*
 * Plays an exercise whose answers come from a script, by overriding the entry handlers of the
 * framework's states. The sequence handler copies the plan into the flags and counts, the
 * verification handler takes the next scripted result, and the end handlers write log lines from
 * it. The exercise summary then combines the number of verifications with the way the last
 * question ended. Overrides also call the base handler, before or after their own step depending
 * on which side needs the other's values.
 */
#include "exercicetest.h"

#include "vireloexercicev1/vireloexercicewidgetairedetravailv1.h"
#include "vireloexercicev1/vireloexercicewidgetmessagev1.h"
#include "vireloexercicev1/virelographicsteteswidgetv1.h"

#include <QAbstractState>
#include <QCoreApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QStateMachine>

ExerciceTest::ExerciceTest(QWidget *host, const Plan &plan)
    : VireloCommonStatesV1(host)
    , m_plan(plan)
{
    setVroExerciceName(QStringLiteral("ExerciceTest"));
    setVroLevel(QStringLiteral("1"));
    setVroNbTotalQuestions(plan.questions);
    m_pauseAvantContinue = plan.pauseAvantContinue;
    setVroAideText(QStringLiteral("Clique sur Vérification quand tu as fini."));
    // Comes last, so the name, level, counts and help text are in place when the first state is
    // entered.
    m_machine->start();
}

ExerciceTest::~ExerciceTest()
{
    // Must happen here in the destructor's body, while the base part with its lines still exists.
    vroPushLogs(qApp->property("moduleEnCours").toString());
    emit exerciseExited();
}

bool ExerciceTest::inState(const QString &name) const
{
    // The configuration holds the active states together with their active parents, so more than
    // one name can be true at once.
    const QSet<QAbstractState *> configuration = m_machine->configuration();
    for (QAbstractState *state : configuration)
        if (state->objectName() == name)
            return true;
    return false;
}

int ExerciceTest::verifieReponse()
{
    // Takes the entry out of the list, so each verification uses up one.
    return errors.isEmpty() ? 0 : errors.takeFirst();
}

int ExerciceTest::donneReponse()
{
    ++donneReponseCount;
    return 0;
}

void ExerciceTest::slotSequenceEntered()
{
    // Set before the base handler runs, so that it already finds the plan's values.
    m_jouePresentationSequence = m_plan.presentationSequence;
    m_jouePresentationExercice = m_plan.presentationExercice;
    m_joueBilanExercice = m_plan.bilanExercice;
    setVroNbExercices(m_plan.exercices);
    VireloCommonStatesV1::slotSequenceEntered();
}

void ExerciceTest::slotRealisationExerciceEntered()
{
    m_nbVerifications = 0;
    m_endedByCorrection = false;
    VireloCommonStatesV1::slotRealisationExerciceEntered();
    if (m_tetes)
        m_tetes->setEtatTete(m_numExercice, vro::EvalAttente, false, -1);
}

void ExerciceTest::slotInitQuestionEntered()
{
    // Cleared for each question: a correction of question 1 does not count once question 2 starts,
    // and the summary sees only how the last one ended.
    m_endedByCorrection = false;
    VireloCommonStatesV1::slotInitQuestionEntered();
}

void ExerciceTest::slotAfficheVerificationQuestionEntered()
{
    // The result is fetched first, so the base handler works with this verification and not the
    // one before.
    m_resultatVerification = verifieReponse();
    VireloCommonStatesV1::slotAfficheVerificationQuestionEntered();
}

void ExerciceTest::slotFinVerificationQuestionEntered()
{
    VireloCommonStatesV1::slotFinVerificationQuestionEntered();
    const int evaluation = m_resultatVerification == 0 ? vro::EvalTresBien : vro::EvalMal;
    setVroLineLog(QStringLiteral("question %1").arg(m_numQuestion), QStringLiteral("erreurs %1").arg(m_resultatVerification),
                  m_resultatVerification, m_nbQuestionsPosees, evaluation, QString(), QString(), QString(), QString());
}

void ExerciceTest::slotAfficheCorrectionQuestionEntered()
{
    m_resultatVerification = donneReponse();
    VireloCommonStatesV1::slotAfficheCorrectionQuestionEntered();
}

void ExerciceTest::slotFinCorrectionQuestionEntered()
{
    VireloCommonStatesV1::slotFinCorrectionQuestionEntered();
    m_endedByCorrection = true;
    setVroLineLog(QStringLiteral("question %1").arg(m_numQuestion), QStringLiteral("solution"), -1,
                  m_nbQuestionsPosees, vro::EvalRien, QStringLiteral("la bonne réponse"), QString(), QString(),
                  QString());
}

void ExerciceTest::slotBilanExerciceEntered()
{
    summaryCode = vro::summaryCode(m_nbVerifications, m_endedByCorrection);
    summaryPicture = vro::summaryPicture(summaryCode);
    if (m_tetes)
        m_tetes->setEtatTete(m_numExercice, summaryCode, true, -1);
    if (auto *view = m_aireDeTravail->findChild<QGraphicsView *>(QStringLiteral("gvPrincipale")))
        if (view->scene())
            view->scene()->addPixmap(QPixmap(summaryPicture))->setData(0, summaryPicture);
    VireloCommonStatesV1::slotBilanExerciceEntered();
}

void ExerciceTest::slotBilanSequenceEntered()
{
    VireloCommonStatesV1::slotBilanSequenceEntered();
    m_message->setTitre(QStringLiteral("Bravo, la séquence est finie !"));
    m_message->show();
}
