/*
 * Reacts to the exercise's changes of state, in several slots by adding display work around the
 * state machine's own version of the same slot. slotSequenceEntered creates the heads row, and
 * later slots show it, hide it or size it again through setDimensionsWidgets. Each of them checks
 * m_tetes first, so a state entered before the row exists simply leaves it out.
 */
#include "virelocommonstatesv1.h"

#include "vireloexercicewidgetairedetravailv1.h"
#include "vireloexercicewidgettelecommandev1.h"
#include "virelographicsteteswidgetv1.h"

#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QState>

VireloCommonStatesV1::VireloCommonStatesV1(QWidget *parent)
    : VireloStateMachineV1(parent)
{
}

VireloCommonStatesV1::~VireloCommonStatesV1() = default;

void VireloCommonStatesV1::slotSequenceEntered()
{
    m_telecommande->show();
    m_aireDeTravail->show();

    // Made without a parent: the scene owns the row once addItem has taken it.
    m_tetes = new VireloGraphicsTetesWidgetV1(m_nbExercices, 80, nullptr);
    if (auto *view = m_aireDeTravail->findChild<QGraphicsView *>(QStringLiteral("gvPrincipale")))
        if (view->scene())
            view->scene()->addItem(m_tetes);
    // Stays hidden until slotRealisationExerciceEntered shows it.
    m_tetes->hide();
    m_tetes->setNbTetes(m_nbExercices, nullptr);
    setDimensionsWidgets();

    // Assigned to the state, not set here: the button is enabled whenever m_presentationSequence
    // is entered.
    if (QAbstractButton *suivant = remoteButton("btnSuivant"))
        m_presentationSequence->assignProperty(suivant, "enabled", true);
    VireloStateMachineV1::slotSequenceEntered();
}

void VireloCommonStatesV1::slotPresenteSequenceEntered() { VireloStateMachineV1::slotPresenteSequenceEntered(); }
void VireloCommonStatesV1::slotPresenteSequenceExited() { VireloStateMachineV1::slotPresenteSequenceExited(); }

void VireloCommonStatesV1::slotPresentationExerciceEntered()
{
    VireloStateMachineV1::slotPresentationExerciceEntered();
}

void VireloCommonStatesV1::slotPresentationExerciceExited() {}

void VireloCommonStatesV1::slotRealisationExerciceEntered()
{
    VireloStateMachineV1::slotRealisationExerciceEntered();
    if (m_tetes)
        m_tetes->show();
    setVroTeteTelecommande(QStringLiteral("attente"));
    setDimensionsWidgets();
}

void VireloCommonStatesV1::slotInitQuestionEntered() { VireloStateMachineV1::slotInitQuestionEntered(); }
void VireloCommonStatesV1::slotQuestionEntered() {}
void VireloCommonStatesV1::slotQuestionExited() {}

void VireloCommonStatesV1::slotBilanExerciceEntered()
{
    setVroTeteTelecommande(QStringLiteral("attente"));
    setDimensionsWidgets();
    VireloStateMachineV1::slotBilanExerciceEntered();
}

void VireloCommonStatesV1::slotBilanExerciceExited() {}

// Hides the row without deleting it, so getVroTetes() still returns it. The state machine's own
// version is not called here.
void VireloCommonStatesV1::slotBilanSequenceEntered()
{
    if (m_tetes)
        m_tetes->hide();
}

void VireloCommonStatesV1::slotBilanSequenceExited() {}

void VireloCommonStatesV1::slotQuitter()
{
    if (QFrame *popup = popupQuitter())
        popup->show();
    // A disabled button takes no clicks, so it cannot ask to quit again while the popup shows.
    if (QAbstractButton *quitter = remoteButton("btnQuitter"))
        quitter->setEnabled(false);
    VireloStateMachineV1::slotQuitter();
}

void VireloCommonStatesV1::resizeEvent(QResizeEvent *) {}
void VireloCommonStatesV1::showEvent(QShowEvent *) {}

void VireloCommonStatesV1::setDimensionsWidgets()
{
    if (!m_tetes)
        return;
    const float ratio = VireloProgramValuesV1::vroDisplayRatio();
    const float size = 120.0f * ratio;
    // The cast drops the fraction. A ratio of 0.75 gives 90; 0.5 gives 60, raised to 70.
    m_tetes->setTailleTetes(size > 70.0f ? static_cast<int>(size) : 70);
}
