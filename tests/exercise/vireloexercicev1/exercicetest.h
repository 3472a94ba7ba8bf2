#ifndef EXERCICETEST_H
#define EXERCICETEST_H

#include "vireloexercicev1/virelocommonstatesv1.h"

#include <QList>
#include <QString>

class QAbstractButton;
class QFrame;

// A minimal exercise on the framework, as the program's exercises are built: it sets its
// play flags and counts when the sequence starts, checks scripted answers, writes a log line
// at each verification and correction, shows the summary picture of each exercise and
// pushes its log as it is deleted.
class ExerciceTest : public VireloCommonStatesV1
{
    Q_OBJECT
public:
    struct Plan {
        int exercices = 1;
        int questions = 1;
        bool presentationSequence = true;
        bool presentationExercice = true;
        bool bilanExercice = true;
        bool pauseAvantContinue = false;
    };

    // Starts the machine as its last step.
    ExerciceTest(QWidget *host, const Plan &plan);
    ~ExerciceTest() override;

    // Errors the following verifications find, in order; none left: a right answer.
    QList<int> errors;

    int verifieReponse() override;
    int donneReponse() override;

    // What the tests look at.
    bool inState(const QString &name) const;
    QAbstractButton *button(const char *name) const { return remoteButton(name); }
    QFrame *popup() const { return popupQuitter(); }
    int nbVerifications() const { return m_nbVerifications; }
    int numExercice() const { return m_numExercice; }
    int numQuestion() const { return m_numQuestion; }
    int pendingEventId() const { return m_idEvenementDiffere; }
    // The summary code and picture of the last exercise summary.
    int summaryCode = -1;
    QString summaryPicture;
    int donneReponseCount = 0;

signals:
    void exerciseExited();

public slots:
    void slotSequenceEntered() override;
    void slotRealisationExerciceEntered() override;
    void slotInitQuestionEntered() override;
    void slotAfficheVerificationQuestionEntered() override;
    void slotFinVerificationQuestionEntered() override;
    void slotAfficheCorrectionQuestionEntered() override;
    void slotFinCorrectionQuestionEntered() override;
    void slotBilanExerciceEntered() override;
    void slotBilanSequenceEntered() override;

private:
    Plan m_plan;
    bool m_endedByCorrection = false;
};

#endif // EXERCICETEST_H
