#ifndef VIRELOCOMMONSTATESV1_H
#define VIRELOCOMMONSTATESV1_H

#include "virelostatemachinev1.h"

class QResizeEvent;
class QShowEvent;

// What every exercise's states share, on top of the exercise state machine: the remote
// control and the work area appear when the sequence starts, the row of evaluation heads
// (one per exercise) stands in the work area from the first question to the sequence
// summary, sized to the display ratio, and the remote control's head goes back to "attente"
// when an exercise's questions and its summary start.
class VireloCommonStatesV1 : public VireloStateMachineV1
{
    Q_OBJECT
public:
    explicit VireloCommonStatesV1(QWidget *parent);
    ~VireloCommonStatesV1() override;

    // The row of evaluation heads, null before the sequence starts.
    VireloGraphicsTetesWidgetV1 *getVroTetes() const { return m_tetes; }

public slots:
    // Shows the remote control and the work area and builds the heads row; exercises call
    // it from their own version once the play flags and the number of exercises are set.
    void slotSequenceEntered() override;
    void slotPresenteSequenceEntered() override;
    void slotPresenteSequenceExited() override;
    void slotPresentationExerciceEntered() override;
    // Not reached from the machine's own connection, which calls the machine's slot.
    virtual void slotPresentationExerciceExited();
    void slotRealisationExerciceEntered() override;
    void slotInitQuestionEntered() override;
    void slotQuestionEntered() override;
    void slotQuestionExited() override;
    void slotBilanExerciceEntered() override;
    void slotBilanExerciceExited() override;
    void slotBilanSequenceEntered() override;
    void slotBilanSequenceExited() override;
    void slotQuitter() override;
    void resizeEvent(QResizeEvent *event);
    void showEvent(QShowEvent *event);
    // Sizes the heads to the display ratio: 120 × ratio, never below 70.
    virtual void setDimensionsWidgets();
};

#endif // VIRELOCOMMONSTATESV1_H
