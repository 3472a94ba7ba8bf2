#ifndef VIRELOSTATEMACHINEV1_H
#define VIRELOSTATEMACHINEV1_H

#include "vireloexercicev1.h"

#include <QPointer>
#include <QString>
#include <QVariant>

class QAbstractButton;
class QAbstractState;
class QAbstractTransition;
class QCloseEvent;
class QEvent;
class QFinalState;
class QFrame;
class QResizeEvent;
class QShowEvent;
class QState;
class QStateMachine;
class VireloGraphicsTetesWidgetV1;

// The exercise state machine every exercise runs on: the presentation of the sequence, a
// series of exercises (each with its presentation, its questions with verification and
// correction, and its summary) and the summary of the sequence. It moves on the remote
// control's buttons, on named events and on its own states' signals; it counts, times and
// enables the buttons, and the exercise brings the content through the virtual state slots
// and verifieReponse() / donneReponse(). While the exercise exists, Return and Enter key
// releases anywhere in the application press the button the current state calls for, and
// every other key release is swallowed.
class VireloStateMachineV1 : public VireloExerciceV1
{
    Q_OBJECT
public:
    // Builds the machine without starting it: the exercise starts m_machine as the last step
    // of its own constructor.
    explicit VireloStateMachineV1(QWidget *parent);
    ~VireloStateMachineV1() override;

    // The keyboard filter (see the class comment); lets everything through while adjourned.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Checks the child's answer: 0 when it is right, otherwise the number of errors.
    virtual int verifieReponse() = 0;
    // Shows the answer (the correction).
    virtual int donneReponse() = 0;

    void setVroNbExercices(int count) { m_nbExercices = count; }
    void setVroAideText(const QString &text) { m_aideText = text; }

    QStateMachine *getVroMachine() const { return m_machine; }

signals:
    void signalinitQuestionFinished();
    void signalInitExoFinished();
    void signalSequenceFinished();
    void signalFinAfficheCorrection();

public slots:
    void slotVroStateMachineSetAdjourned(bool adjourned);
    void slotVroStateMachineSetAdjourned();

    virtual void slotSequenceEntered();
    void slotSequenceExited();
    void slotTestJouerSequenceEntered();
    virtual void slotPresenteSequenceEntered();
    virtual void slotPresenteSequenceExited();
    virtual void slotExercicesEntered();
    void slotExercicesExited();
    void slotTestJouerExerciceEntered();
    virtual void slotPresentationExerciceEntered();
    void slotPresentationExerciceExited();
    virtual void slotRealisationExerciceEntered();
    void slotRealisationExerciceExited();
    virtual void slotBilanExerciceEntered();
    virtual void slotBilanExerciceExited();
    void slotFinExerciceEntered();
    void slotFinExerciceExited();
    virtual void slotBilanSequenceEntered();
    virtual void slotBilanSequenceExited();
    // Its state is never entered.
    void slotTermineSequenceEntered();
    void slotTermineSequenceExited();
    virtual void slotInitQuestionEntered();
    virtual void slotInitQuestionExited();
    virtual void slotQuestionEntered();
    virtual void slotQuestionExited();
    virtual void slotAfficheVerificationQuestionEntered();
    virtual void slotFinVerificationQuestionEntered();
    virtual void slotContinueQuestionEntered();
    void slotTestJouerBilanExerciceEntered();
    virtual void slotFinQuestionEntered();
    void slotFinQuestionExited();
    // Sortie: shows the quit pop-up and disables Sortie.
    virtual void slotQuitter();
    // Annuler: hides the quit pop-up and enables Sortie.
    void slotQuitterAnnuler();
    // Fermer: the exercise deletes itself once control is back in the event loop.
    void slotQuitterAccueil();
    // Aide: the help text in an application-modal framework message box.
    virtual void slotAide();
    virtual void slotAfficheCorrectionQuestionEntered();
    virtual void slotFinCorrectionQuestionEntered();
    // The exercise object is no widget: these receive nothing and do nothing.
    void closeEvent(QCloseEvent *event);
    void showEvent(QShowEvent *event);
    void resizeEvent(QResizeEvent *event);

protected:
    // The remote control's widgets by the object names of its form; null when absent.
    QAbstractButton *remoteButton(const char *name) const;
    QFrame *popupQuitter() const;
    // Posts a named event to the machine at once, or after delayMs; returns the delayed id.
    void postNamedEvent(const QString &text);
    int postDelayedNamedEvent(const QString &text, int delayMs);

    QStateMachine *m_machine = nullptr;

    QState *m_sequence = nullptr;
    QState *m_testJouerPresentationSequence = nullptr;
    QState *m_initSequence = nullptr;
    QState *m_presentationSequence = nullptr;
    QState *m_finInitSequence = nullptr;
    QState *m_exercices = nullptr;
    QState *m_testJouerPresentationExercice = nullptr;
    QState *m_initExo = nullptr;
    QState *m_presentationExercices = nullptr;
    QState *m_finInitExo = nullptr;
    QState *m_realisationExercice = nullptr;
    QState *m_initQuestion = nullptr;
    QState *m_question = nullptr;
    QState *m_continueQuestion = nullptr;
    QState *m_afficheVerificationQuestion = nullptr;
    QState *m_finVerificationQuestion = nullptr;
    QState *m_afficheCorrectionQuestion = nullptr;
    QState *m_finCorrectionQuestion = nullptr;
    QFinalState *m_finQuestion = nullptr;
    QState *m_testJouerBilanExercice = nullptr;
    QState *m_bilanExercice = nullptr;
    QState *m_finExercice = nullptr;
    QFinalState *m_exitExercice = nullptr;
    QState *m_bilanSequence = nullptr;
    QFinalState *m_termineSequence = nullptr;

    bool m_jouePresentationSequence = true;
    bool m_jouePresentationExercice = true;
    bool m_joueBilanExercice = true;
    bool m_pauseAvantContinue = false;
    int m_resultatVerification = 0;
    int m_nbExercices = 1;
    int m_numExercice = 0;
    int m_nbVerifications = 0;
    // The pending 7000 ms event, -1 when none is tracked.
    int m_idEvenementDiffere = -1;
    bool m_isAdjourned = false;
    // A modal box (the help box, say) has been open since the last Return seen outside one:
    // the release of the Return that closed it presses nothing.
    bool m_toucheSousModale = false;
    QString m_aideText;
    VireloGraphicsTetesWidgetV1 *m_tetes = nullptr;

private:
    // The remote control's quit pop-up, which its layout moves into the host widget.
    QPointer<QFrame> m_popupQuitter;

    void buildStates();
    void buildTransitions();
    void assignButtons();
    void connectStates();
    void cancelPendingEvent();
    QState *newState(const char *name, QState *parent);
    QFinalState *newFinalState(const char *name, QState *parent);
    void onNamed(QState *source, const char *text, QAbstractState *target);
    void onClicked(QState *source, const char *button, QAbstractState *target);
    void assign(QState *state, const char *button, const char *property, const QVariant &value);
};

#endif // VIRELOSTATEMACHINEV1_H
