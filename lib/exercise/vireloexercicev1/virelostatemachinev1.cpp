/*
 * Runs a sequence of exercises as a nested QStateMachine: presentations, questions with their
 * verification or correction, and summaries. Where the way on depends on data, the entry slot of a
 * state posts a named event and the matching transition picks the branch; the other ways on are
 * button clicks, signals and key presses. The constructor creates the states first, because the
 * transitions, button properties and slot connections all use their pointers. An event filter on
 * the whole application turns the release of Return or Enter into a click on the button that fits
 * the active state. Delayed events share one id, so one is cancelled before the next is stored.
 */
#include "virelostatemachinev1.h"

#include "stringevent.h"
#include "stringtransition.h"
#include "vireloexercicewidgetairedetravailv1.h"
#include "vireloexercicewidgetmessagev1.h"
#include "vireloexercicewidgettelecommandev1.h"
#include "ui_vireloexercicewidgettelecommandev1.h"

#include "virelousernoticev1/virelousernoticev1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFinalState>
#include <QFrame>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QKeyEventTransition>
#include <QState>
#include <QStateMachine>

namespace {

constexpr int shownResultMs = 7000;  // a right answer or a correction stays shown this long
// Wait between an answer whose result is not 0 and the return to the same question, used when
// m_pauseAvantContinue is set.
constexpr int pauseBeforeGoingOnMs = 3000;

} // namespace

VireloStateMachineV1::VireloStateMachineV1(QWidget *parent)
    : VireloExerciceV1(parent)
{
    // Kept in a pointer of its own because the pop-up leaves the remote control's object tree,
    // where a search from m_telecommande would no longer find it or its buttons.
    m_popupQuitter = m_telecommande->ui->framePopupQuitter;
    m_isAdjourned = false;
    m_aideText.clear();
    // Installed on the application, so eventFilter sees events bound for other widgets, not just
    // for this one.
    qApp->installEventFilter(this);

    m_numQuestion = 0;
    m_nbQuestionsPosees = 0;

    if (QFrame *popup = popupQuitter())
        popup->hide();
    if (QAbstractButton *corriger = remoteButton("btnCorriger")) {
        corriger->show();
        corriger->setEnabled(false);
    }
    if (QAbstractButton *refaire = remoteButton("btnRefaire"))
        refaire->show();

    connect(m_telecommande, &VireloExerciceWidgetTelecommandeV1::btnTelecommandeQuitterClicked, this,
            &VireloStateMachineV1::slotQuitter);
    connect(m_telecommande, &VireloExerciceWidgetTelecommandeV1::btnTelecommandeQuitterFermerClicked, this,
            &VireloStateMachineV1::slotQuitterAccueil);
    connect(m_telecommande, &VireloExerciceWidgetTelecommandeV1::btnTelecommandeQuitterAnnulerClicked, this,
            &VireloStateMachineV1::slotQuitterAnnuler);

    if (auto *view = m_aireDeTravail->findChild<QGraphicsView *>(QStringLiteral("gvPrincipale")))
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_machine = new QStateMachine(this);
    // The order matters from here: buildTransitions, assignButtons and connectStates use the state
    // pointers that buildStates fills in.
    buildStates();
    m_pauseAvantContinue = false;
    buildTransitions();
    assignButtons();
    connectStates();
}

VireloStateMachineV1::~VireloStateMachineV1()
{
    m_message->close();
    m_telecommande->close();
    m_aireDeTravail->close();
    // The states are children of the machine or of one another, and they own their transitions, so
    // this frees the whole graph.
    delete m_machine;
    // From here on eventFilter returns at its first test instead of asking a deleted machine for
    // its configuration.
    m_machine = nullptr;
    m_aideText.clear();
}

// Without a parent the state stands at the top level of the machine. The parent owns the new
// state; the name is a label, as the transitions go by pointer.
QState *VireloStateMachineV1::newState(const char *name, QState *parent)
{
    auto *state = parent ? new QState(parent) : new QState(m_machine);
    state->setObjectName(QLatin1String(name));
    return state;
}

// Entering a final state makes its parent emit finished: finQuestion ends realisationExercice and
// exitExercice ends exercices, which is what buildTransitions listens for. At the top level it
// ends the machine itself.
QFinalState *VireloStateMachineV1::newFinalState(const char *name, QState *parent)
{
    auto *state = parent ? new QFinalState(parent) : new QFinalState(m_machine);
    state->setObjectName(QLatin1String(name));
    return state;
}

// Three levels are nested: sequence holds exercices, which holds realisationExercice. A parent
// must be created before its children, since its pointer is passed to them.
void VireloStateMachineV1::buildStates()
{
    m_sequence = newState("sequence", nullptr);
    m_testJouerPresentationSequence = newState("testJouerPresentationSequence", m_sequence);
    m_initSequence = newState("initSequence", m_sequence);
    m_presentationSequence = newState("presentationSequence", m_sequence);
    m_finInitSequence = newState("finInitSequence", m_sequence);
    m_exercices = newState("exercices", m_sequence);
    m_testJouerPresentationExercice = newState("testJouerPresentationExercice", m_exercices);
    m_initExo = newState("initExo", m_exercices);
    m_presentationExercices = newState("presentationExercices", m_exercices);
    m_finInitExo = newState("finInitExo", m_exercices);
    m_realisationExercice = newState("realisationExercice", m_exercices);
    m_initQuestion = newState("initQuestion", m_realisationExercice);
    m_question = newState("Question", m_realisationExercice);
    m_continueQuestion = newState("continueQuestion", m_realisationExercice);
    m_afficheVerificationQuestion = newState("afficheVerificationQuestion", m_realisationExercice);
    m_finVerificationQuestion = newState("finVerificationQuestion", m_realisationExercice);
    m_afficheCorrectionQuestion = newState("afficheCorrectionQuestion", m_realisationExercice);
    m_finCorrectionQuestion = newState("finCorrectionQuestion", m_realisationExercice);
    m_finQuestion = newFinalState("finQuestion", m_realisationExercice);
    m_testJouerBilanExercice = newState("testJouerBilanExercice", m_exercices);
    m_bilanExercice = newState("bilanExercice", m_exercices);
    m_finExercice = newState("finExercice", m_exercices);
    m_exitExercice = newFinalState("exitExercice", m_exercices);
    m_bilanSequence = newState("bilanSequence", m_sequence);
    m_termineSequence = newFinalState("termineSequence", nullptr);

    // A state with children needs an initial one, or the machine stops with an error on entering
    // it. Each new entry into exercices or realisationExercice therefore starts at its first step.
    m_machine->setInitialState(m_sequence);
    m_sequence->setInitialState(m_testJouerPresentationSequence);
    m_exercices->setInitialState(m_testJouerPresentationExercice);
    m_realisationExercice->setInitialState(m_initQuestion);
}

// Ties an event name to a target. The texts posted by the slots must be spelled exactly as in
// buildTransitions, otherwise no transition fires and the machine stays where it is. The source
// state takes ownership of the transition.
void VireloStateMachineV1::onNamed(QState *source, const char *text, QAbstractState *target)
{
    auto *transition = new StringTransition(QLatin1String(text));
    source->addTransition(transition);
    transition->setTargetState(target);
}

// A button that is not found adds no transition, without any message. A click counts only while
// the source state is active, and a disabled button sends none, so assignButtons also decides
// which of these ways are open.
void VireloStateMachineV1::onClicked(QState *source, const char *button, QAbstractState *target)
{
    if (QAbstractButton *sender = remoteButton(button))
        source->addTransition(sender, &QAbstractButton::clicked, target);
}

// Transitions of an inner state win over those of the states around it for the same event, so the
// same button can lead to different places at different levels.
void VireloStateMachineV1::buildTransitions()
{
    onNamed(m_testJouerPresentationSequence, "passePresentationSequence", m_finInitSequence);
    onNamed(m_testJouerPresentationSequence, "jouePresentationSequence", m_initSequence);
    // A pass-through state: its own entered signal moves the machine on, with no event to post.
    // finInitSequence, initExo and finInitExo work the same way.
    m_initSequence->addTransition(m_initSequence, &QState::entered, m_presentationSequence);
    onClicked(m_presentationSequence, "btnSuivant", m_finInitSequence);
    m_finInitSequence->addTransition(m_finInitSequence, &QState::entered, m_exercices);
    m_exercices->addTransition(m_exercices, &QState::finished, m_bilanSequence);

    onNamed(m_testJouerPresentationExercice, "passePresentationExercice", m_finInitExo);
    onNamed(m_testJouerPresentationExercice, "jouePresentationExercice", m_initExo);
    m_initExo->addTransition(m_initExo, &QState::entered, m_presentationExercices);
    onClicked(m_presentationExercices, "btnSuivant", m_finInitExo);
    m_finInitExo->addTransition(m_finInitExo, &QState::entered, m_realisationExercice);
    m_realisationExercice->addTransition(m_realisationExercice, &QState::finished, m_testJouerBilanExercice);
    // Applies only where the active inner state has no transition for this click: in question and
    // continueQuestion the same button leads to the verification instead.
    onClicked(m_realisationExercice, "btnVerifier", m_bilanExercice);

    // The signal is emitted by the entry slot of initQuestion, so the machine goes on to the
    // question once the counters are up to date.
    m_initQuestion->addTransition(this, &VireloStateMachineV1::signalinitQuestionFinished, m_question);
    onClicked(m_question, "btnVerifier", m_afficheVerificationQuestion);
    onClicked(m_question, "btnCorriger", m_afficheCorrectionQuestion);
    onNamed(m_question, "QuestionVerifie", m_afficheVerificationQuestion);
    onNamed(m_question, "QuestionVerifieEmpty", m_afficheVerificationQuestion);
    onClicked(m_continueQuestion, "btnVerifier", m_afficheVerificationQuestion);
    onClicked(m_continueQuestion, "btnCorriger", m_afficheCorrectionQuestion);
    onNamed(m_continueQuestion, "QuestionVerifieContinue", m_afficheVerificationQuestion);
    // The display ends by the event or by a click on btnSuivant, whichever comes first; the next
    // state cancels an event still pending.
    onNamed(m_afficheVerificationQuestion, "finAfficheVerification", m_finVerificationQuestion);
    onClicked(m_afficheVerificationQuestion, "btnSuivant", m_finVerificationQuestion);
    onClicked(m_afficheVerificationQuestion, "btnCorriger", m_afficheCorrectionQuestion);
    // Questionsloop passes through initQuestion and so counts a new question; Questionredo and
    // Questioncontinue go back to the same one without counting it again.
    onNamed(m_finVerificationQuestion, "Questionsloop", m_initQuestion);
    onNamed(m_finVerificationQuestion, "Questionsdone", m_finQuestion);
    onNamed(m_finVerificationQuestion, "Questionredo", m_question);
    onNamed(m_finVerificationQuestion, "Questioncontinue", m_continueQuestion);
    onNamed(m_afficheCorrectionQuestion, "finAfficheCorrection", m_finCorrectionQuestion);
    onClicked(m_afficheCorrectionQuestion, "btnSuivant", m_finCorrectionQuestion);
    onNamed(m_finCorrectionQuestion, "QuestionsLoopCorrect", m_initQuestion);
    onNamed(m_finCorrectionQuestion, "QuestionsDoneCorrect", m_finQuestion);
    onNamed(m_finCorrectionQuestion, "QuestionRedoCorrect", m_question);

    onNamed(m_testJouerBilanExercice, "joueBilanExercice", m_bilanExercice);
    onNamed(m_testJouerBilanExercice, "passeBilanExercice", m_finExercice);
    // Leaves exercices altogether, so the exercises that remain are skipped.
    m_bilanExercice->addTransition(this, &VireloStateMachineV1::signalSequenceFinished, m_bilanSequence);
    // Does not pass through finExercice, where m_numExercice is raised, so the same exercise is
    // played again.
    onClicked(m_bilanExercice, "btnRefaire", m_testJouerPresentationExercice);
    onClicked(m_bilanExercice, "btnSuivant", m_finExercice);
    onNamed(m_finExercice, "exercicesloop", m_testJouerPresentationExercice);
    onNamed(m_finExercice, "exercicesdone", m_exitExercice);

    // Key presses sent to the exercise object in code (the keyboard never reaches it).
    const auto onReturn = [this](QState *source, int key, QAbstractState *target) {
        // Giving the source state as parent both attaches the transition to it and makes the state
        // its owner.
        auto *transition = new QKeyEventTransition(this, QEvent::KeyPress, key, source);
        transition->setTargetState(target);
    };
    onReturn(m_presentationSequence, Qt::Key_Return, m_finInitSequence);
    onReturn(m_presentationExercices, Qt::Key_Return, m_finInitExo);
    // Return and the keypad's Enter are different key codes, so each needs its own transition.
    onReturn(m_question, Qt::Key_Return, m_afficheVerificationQuestion);
    onReturn(m_question, Qt::Key_Enter, m_afficheVerificationQuestion);
}

// The property is set each time the state is entered. A missing button is skipped, as in
// onClicked.
void VireloStateMachineV1::assign(QState *state, const char *button, const char *property, const QVariant &value)
{
    if (QAbstractButton *target = remoteButton(button))
        state->assignProperty(target, property, value);
}

// The machine keeps its default policy of not restoring properties, so a value lasts until another
// state sets it, and a cell of -1 inherits what the states before left. When a state and its
// parent are entered together, the inner state's value wins.
void VireloStateMachineV1::assignButtons()
{
    struct Row {
        QState *state;
        // -1 nothing, 0 off, 1 on: Suivant, Vérification, Solution, Début, Aide.
        int suivant, verifier, corriger, refaire, aide;
    };
    // Looping between questions does not enter realisationExercice again, so its row is not
    // applied anew. For example, afficheCorrectionQuestion turns Aide off, finCorrectionQuestion
    // leaves it so, and the 1 in the row of initQuestion turns it on for the next question.
    const Row rows[] = {
        { m_sequence, -1, -1, 0, -1, 0 },
        { m_presentationSequence, 0, 0, -1, 0, -1 },
        { m_presentationExercices, -1, 0, 0, 0, 0 },
        { m_realisationExercice, 0, 1, 1, 0, 1 },
        { m_initQuestion, -1, -1, 1, -1, 1 },
        { m_question, 0, 1, 1, 0, -1 },
        { m_continueQuestion, 0, 1, 1, 0, -1 },
        { m_afficheVerificationQuestion, 1, 0, 0, 0, -1 },
        { m_finVerificationQuestion, 1, 0, 0, -1, -1 },
        { m_afficheCorrectionQuestion, 1, 0, 0, 0, 0 },
        { m_finCorrectionQuestion, 1, 0, 0, 1, -1 },
        { m_bilanExercice, 1, 0, 0, 1, 0 },
        { m_bilanSequence, 0, -1, -1, 0, -1 },
    };
    for (const Row &row : rows) {
        const std::pair<const char *, int> cells[] = { { "btnSuivant", row.suivant }, { "btnVerifier", row.verifier },
                                                       { "btnCorriger", row.corriger }, { "btnRefaire", row.refaire },
                                                       { "btnAide", row.aide } };
        for (const auto &cell : cells)
            if (cell.second >= 0)
                assign(row.state, cell.first, "enabled", cell.second == 1);
    }
    // One button leads on from all these states, so its label changes with them; it keeps the last
    // text set until another of these states is entered.
    assign(m_presentationSequence, "btnSuivant", "text", tr("Exercices"));
    assign(m_presentationExercices, "btnSuivant", "text", tr("Exercice"));
    assign(m_realisationExercice, "btnSuivant", "text", tr("Suite"));
    assign(m_bilanExercice, "btnSuivant", "text", tr("Suite"));
}

void VireloStateMachineV1::connectStates()
{
    using M = VireloStateMachineV1;
    // A null member pointer leaves that signal unconnected.
    const auto both = [this](QState *state, void (M::*entered)(), void (M::*exited)()) {
        if (entered)
            connect(state, &QState::entered, this, entered);
        if (exited)
            connect(state, &QState::exited, this, exited);
    };
    both(m_sequence, &M::slotSequenceEntered, &M::slotSequenceExited);
    both(m_testJouerPresentationSequence, &M::slotTestJouerSequenceEntered, nullptr);
    both(m_presentationSequence, &M::slotPresenteSequenceEntered, &M::slotPresenteSequenceExited);
    both(m_exercices, &M::slotExercicesEntered, &M::slotExercicesExited);
    both(m_testJouerPresentationExercice, &M::slotTestJouerExerciceEntered, nullptr);
    // The machine's own slot: a later class's slot of that name is not reached from here.
    both(m_presentationExercices, &M::slotPresentationExerciceEntered, &M::slotPresentationExerciceExited);
    both(m_realisationExercice, &M::slotRealisationExerciceEntered, &M::slotRealisationExerciceExited);
    both(m_initQuestion, &M::slotInitQuestionEntered, &M::slotInitQuestionExited);
    both(m_question, &M::slotQuestionEntered, &M::slotQuestionExited);
    connect(m_continueQuestion, &QState::entered, this, &M::slotContinueQuestionEntered, Qt::UniqueConnection);
    both(m_afficheVerificationQuestion, &M::slotAfficheVerificationQuestionEntered, nullptr);
    both(m_finVerificationQuestion, &M::slotFinVerificationQuestionEntered, nullptr);
    both(m_afficheCorrectionQuestion, &M::slotAfficheCorrectionQuestionEntered, nullptr);
    both(m_finCorrectionQuestion, &M::slotFinCorrectionQuestionEntered, nullptr);
    // Connected directly because a QFinalState is not a QState, which is what the helper takes;
    // termineSequence is handled the same way.
    connect(m_finQuestion, &QState::entered, this, &M::slotFinQuestionEntered);
    connect(m_finQuestion, &QState::exited, this, &M::slotFinQuestionExited);
    both(m_testJouerBilanExercice, &M::slotTestJouerBilanExerciceEntered, nullptr);
    both(m_bilanExercice, &M::slotBilanExerciceEntered, &M::slotBilanExerciceExited);
    both(m_finExercice, &M::slotFinExerciceEntered, &M::slotFinExerciceExited);
    both(m_bilanSequence, &M::slotBilanSequenceEntered, &M::slotBilanSequenceExited);
    connect(m_termineSequence, &QState::entered, this, &M::slotTermineSequenceEntered);
    connect(m_termineSequence, &QState::exited, this, &M::slotTermineSequenceExited);

    connect(m_telecommande, &VireloExerciceWidgetTelecommandeV1::btnTelecommandeAideClicked, this, &M::slotAide);
}

// Returns null when neither place holds a button of that name, so callers test the result before
// using it.
QAbstractButton *VireloStateMachineV1::remoteButton(const char *name) const
{
    const QString objectName = QLatin1String(name);
    if (auto *button = m_telecommande->findChild<QAbstractButton *>(objectName))
        return button;
    // The quit pop-up's buttons stand in the pop-up, which the layout moves to the host.
    if (QFrame *popup = popupQuitter())
        return popup->findChild<QAbstractButton *>(objectName);
    return nullptr;
}

QFrame *VireloStateMachineV1::popupQuitter() const
{
    return m_popupQuitter.data();
}

// The machine takes ownership of the event and queues it, so an entry slot can post one and have
// it handled after the current step is complete. The machine must be running, or the event is not
// accepted.
void VireloStateMachineV1::postNamedEvent(const QString &text)
{
    m_machine->postEvent(new StringEvent(text));
}

// Returns the id that cancelPendingEvent needs; callers store it in m_idEvenementDiffere.
int VireloStateMachineV1::postDelayedNamedEvent(const QString &text, int delayMs)
{
    return m_machine->postDelayedEvent(new StringEvent(text), delayMs);
}

// Call this before storing a new id: an id that is overwritten can no longer be cancelled, and its
// event would fire in whatever state is then active. With nothing pending, at -1, it does nothing.
void VireloStateMachineV1::cancelPendingEvent()
{
    if (m_idEvenementDiffere >= 0)
        m_machine->cancelDelayedEvent(m_idEvenementDiffere);
    m_idEvenementDiffere = -1;
}

// Returning true stops an event before its widget gets it, and false lets it through. Presses only
// update m_toucheSousModale; the buttons are clicked on the release.
bool VireloStateMachineV1::eventFilter(QObject *watched, QEvent *event)
{
    if (m_isAdjourned || !m_machine)
        return false;
    // A double click on a remote-control button is one press: its second click would
    // otherwise land on the state the first one led to ("Suite" shows the exercise's
    // summary, and the same "Suite" there leaves it at once for the sequence's).
    if (event->type() == QEvent::MouseButtonDblClick) {
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (button && m_telecommande && m_telecommande->isAncestorOf(button))
            return true;
    }
    // While a modal box stands over the remote control, its keys are the box's: nothing is
    // pressed behind it, and the release of the key that closes it (a box takes the press
    // before this filter sees it) presses nothing either.
    QWidget *modal = QApplication::activeModalWidget();
    // A modal window that contains the remote control is the exercise's own surroundings and does
    // not count as a box over it.
    if (modal && !(m_telecommande && modal->isAncestorOf(m_telecommande))) {
        m_toucheSousModale = true;
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *press = static_cast<QKeyEvent *>(event);
        // A fresh press seen here belongs to the exercise, so its release may click again.
        // Auto-repeats are left out, since a key still held from the box would otherwise clear the
        // flag.
        if (!press->isAutoRepeat() && (press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter))
            m_toucheSousModale = false;
        return false;
    }
    if (event->type() != QEvent::KeyRelease)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Example: Return closes a box, and its release arrives here with the flag still set. It is
    // swallowed and the flag cleared, so the next full press and release works normally.
    if (m_toucheSousModale && !key->isAutoRepeat() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        m_toucheSousModale = false;
        return true;
    }
    // With no modal box in the way, key releases end in this filter whatever the key; only a real
    // release of Return or Enter goes on to click a button.
    if (key->isAutoRepeat() || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
        return true;

    const QSet<QAbstractState *> configuration = m_machine->configuration();
    // The default for the states not singled out below. Where the button is disabled, click does
    // nothing, so the key has no effect there.
    const char *pressed = "btnSuivant";
    if (configuration.contains(m_question) || configuration.contains(m_continueQuestion)) {
        // Return checks the answer, and Ctrl with Return asks for the solution.
        pressed = (key->modifiers() & Qt::ControlModifier) ? "btnCorriger" : "btnVerifier";
    } else if (configuration.contains(m_bilanSequence)) {
        // btnSuivant is off in the sequence summary, so the key serves to quit: it presses
        // btnQuitter while the pop-up is hidden, and the pop-up's own button once it shows.
        QFrame *popup = popupQuitter();
        pressed = (popup && popup->isVisible()) ? "btnQuitterRetourMenuPrincipal" : "btnQuitter";
    }
    // Goes through the button's clicked signal, so the key takes the same transitions as the
    // mouse.
    if (QAbstractButton *button = remoteButton(pressed))
        button->click();
    return true;
}

// While this is set, eventFilter lets every event through untouched. The form without an argument
// clears it.
void VireloStateMachineV1::slotVroStateMachineSetAdjourned(bool adjourned) { m_isAdjourned = adjourned; }
void VireloStateMachineV1::slotVroStateMachineSetAdjourned() { m_isAdjourned = false; }

void VireloStateMachineV1::slotSequenceEntered() {}
void VireloStateMachineV1::slotSequenceExited() {}

// This state only chooses: the flag decides whether the presentation is played or the machine goes
// straight to finInitSequence.
void VireloStateMachineV1::slotTestJouerSequenceEntered()
{
    postNamedEvent(m_jouePresentationSequence ? QStringLiteral("jouePresentationSequence")
                                              : QStringLiteral("passePresentationSequence"));
}

void VireloStateMachineV1::slotPresenteSequenceEntered() {}
void VireloStateMachineV1::slotPresenteSequenceExited() {}
void VireloStateMachineV1::slotExercicesEntered() {}
void VireloStateMachineV1::slotExercicesExited() {}

// Runs for each exercise and again after btnRefaire in the summary, so a repeated exercise also
// plays its presentation when the flag is set.
void VireloStateMachineV1::slotTestJouerExerciceEntered()
{
    postNamedEvent(m_jouePresentationExercice ? QStringLiteral("jouePresentationExercice")
                                              : QStringLiteral("passePresentationExercice"));
}

void VireloStateMachineV1::slotPresentationExerciceEntered() {}
void VireloStateMachineV1::slotPresentationExerciceExited() {}

void VireloStateMachineV1::slotRealisationExerciceEntered()
{
    // The parent state is entered before its initial child, so initQuestion then raises this to 1.
    // The overall count m_nbQuestionsPosees is not reset here.
    m_numQuestion = 0;
}

void VireloStateMachineV1::slotRealisationExerciceExited() {}
void VireloStateMachineV1::slotBilanExerciceEntered() {}
void VireloStateMachineV1::slotBilanExerciceExited() {}

void VireloStateMachineV1::slotFinExerciceEntered()
{
    // With three exercises the index goes from 0 to 1 and 2, looping each time; the third end
    // makes it 3, which posts exercicesdone.
    ++m_numExercice;
    // At least one exercise: a sequence counted as empty still ends after its first.
    if (m_numExercice >= m_nbExercices) {
        // Back to the first exercise, so that the index never stays past the end.
        m_numExercice = 0;
        postNamedEvent(QStringLiteral("exercicesdone"));
    } else {
        postNamedEvent(QStringLiteral("exercicesloop"));
    }
}

void VireloStateMachineV1::slotFinExerciceExited() {}
void VireloStateMachineV1::slotBilanSequenceEntered() {}
void VireloStateMachineV1::slotBilanSequenceExited() {}

void VireloStateMachineV1::slotTermineSequenceEntered()
{
    // Deferred because the machine is still emitting the signal that called this slot, and the
    // destructor deletes that machine.
    deleteLater();
}

void VireloStateMachineV1::slotTermineSequenceExited() {}

void VireloStateMachineV1::slotInitQuestionEntered()
{
    // The number counts from 1 while a question is shown, which the end tests on m_numQuestion
    // rely on.
    ++m_numQuestion;
    ++m_nbQuestionsPosees;
    emit signalinitQuestionFinished();
}

void VireloStateMachineV1::slotInitQuestionExited() {}
void VireloStateMachineV1::slotQuestionEntered() {}
void VireloStateMachineV1::slotQuestionExited() {}

void VireloStateMachineV1::slotAfficheVerificationQuestionEntered()
{
    ++m_nbVerifications;
    // Any result but 0 moves on at once. A result of 0 stays shown for shownResultMs, or until
    // btnSuivant is clicked.
    if (m_resultatVerification != 0) {
        postNamedEvent(QStringLiteral("finAfficheVerification"));
    } else {
        cancelPendingEvent();
        m_idEvenementDiffere = postDelayedNamedEvent(QStringLiteral("finAfficheVerification"), shownResultMs);
    }
}

void VireloStateMachineV1::slotFinVerificationQuestionEntered()
{
    // After a click on btnSuivant the display event may still be waiting; left alone, it could cut
    // short the verification of a later question.
    cancelPendingEvent();
    if (m_resultatVerification != 0) {
        // During the pause the machine stays in this state, with the buttons as its row in
        // assignButtons sets them.
        if (m_pauseAvantContinue)
            // Tracked like the others: never left pending for a later state.
            m_idEvenementDiffere = postDelayedNamedEvent(QStringLiteral("Questioncontinue"), pauseBeforeGoingOnMs);
        else
            postNamedEvent(QStringLiteral("Questioncontinue"));
    } else {
        // At least one question: an exercise counted as empty still ends after its first.
        postNamedEvent(m_numQuestion >= getVroNbTotalQuestions() ? QStringLiteral("Questionsdone")
                                                                  : QStringLiteral("Questionsloop"));
    }
}

void VireloStateMachineV1::slotContinueQuestionEntered() {}

// Without the summary the machine goes straight to finExercice, which moves on to the next
// exercise or ends the series.
void VireloStateMachineV1::slotTestJouerBilanExerciceEntered()
{
    postNamedEvent(m_joueBilanExercice ? QStringLiteral("joueBilanExercice") : QStringLiteral("passeBilanExercice"));
}

void VireloStateMachineV1::slotFinQuestionEntered() {}
void VireloStateMachineV1::slotFinQuestionExited() {}

// Only asks for confirmation: the machine keeps running behind the pop-up, and delayed events
// still fire. btnQuitter stays disabled until slotQuitterAnnuler enables it again.
void VireloStateMachineV1::slotQuitter()
{
    if (QFrame *popup = popupQuitter())
        popup->show();
    if (QAbstractButton *quitter = remoteButton("btnQuitter"))
        quitter->setEnabled(false);
}

void VireloStateMachineV1::slotQuitterAnnuler()
{
    if (QFrame *popup = popupQuitter())
        popup->hide();
    if (QAbstractButton *quitter = remoteButton("btnQuitter"))
        quitter->setEnabled(true);
}

void VireloStateMachineV1::slotQuitterAccueil()
{
    // Deferred, since this runs inside a signal of the remote control, which the destructor
    // closes.
    deleteLater();
}

void VireloStateMachineV1::slotAide()
{
    VireloUserNotice::vroNotify(VireloUserNoticeV1::Hint, tr("Un petit coup de pouce ?"), m_aideText);
}

void VireloStateMachineV1::slotAfficheCorrectionQuestionEntered()
{
    // Asking for the correction replaces the head and the evaluation set before, whatever the
    // answer was.
    setVroTeteTelecommande(QStringLiteral("rien"));
    setVroEvaluation(vro::EvalRien);
    // The correction can be asked for while a right answer is still shown, with its event pending;
    // that event must go before its id is overwritten.
    cancelPendingEvent();
    m_idEvenementDiffere = postDelayedNamedEvent(QStringLiteral("finAfficheCorrection"), shownResultMs);
}

void VireloStateMachineV1::slotFinCorrectionQuestionEntered()
{
    cancelPendingEvent();
    // Unlike after a verification, there is no return to the same question: with five questions, a
    // correction of number 3 loops to number 4 and one of number 5 ends the exercise.
    postNamedEvent(m_numQuestion >= getVroNbTotalQuestions() ? QStringLiteral("QuestionsDoneCorrect")
                                                              : QStringLiteral("QuestionsLoopCorrect"));
}

// Accepts the close at once, without the confirmation pop-up and without calling the base class.
void VireloStateMachineV1::closeEvent(QCloseEvent *event)
{
    if (event)
        event->accept();
}

// These two empty overrides keep the base class's handlers from running on show and resize.
void VireloStateMachineV1::showEvent(QShowEvent *) {}
void VireloStateMachineV1::resizeEvent(QResizeEvent *) {}
