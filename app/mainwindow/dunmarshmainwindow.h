#ifndef DUNMARSHMAINWINDOW_H
#define DUNMARSHMAINWINDOW_H

#include "dunmarshmainwindowstatemachinev1.h"

#include <QPointer>

class QAbstractTransition;
class QPushButton;
class VireloTexteV1;

// The main window the program creates: the state-machine window with its print page, its
// print action and print state, the exercises built on the home page at their launch, and
// the home entry that offers the exercise kinds the open module holds.
class DunmarshMainWindow : public DunmarshMainWindowStateMachineV1
{
    Q_OBJECT
public:
    explicit DunmarshMainWindow(QWidget *parent = nullptr);
    ~DunmarshMainWindow() override;

    // Lays the current module out as a printable summary in the print page.
    void showAbstract();
    // The print page's rich-text page.
    VireloTexteV1 *vroDMMWgetTexte() const;
    // The File menu's print action.
    QAction *vroDMMWgetPrintAction() const;

    QAction *editorHostPrintAction() const override { return vroDMMWgetPrintAction(); }
    VireloTexteV1 *editorHostTextPage() const override { return vroDMMWgetTexte(); }

public slots:
    void slotVroDMMWSMlaunchExercise(int n = 0) override;
    void slotVroDMMWSMbackFromExercise() override;
    void slotVroDMMWSMhomeStateEntered() override;
    void slotVroDMMWSMexerciseStateEntered() override;
    void on_actionImprimer_triggered();
    void slotVroDMMWPrintStateEntered();
    void slotVroDMMWSMeditorCreated();

protected:
    bool canShowEditorForSaving() const override;
    void showEditorForSaving() override;
    QString hintText() const override;

private:
    void buildPrintPage();

    bool m_localDebugPrint;
    QAction *m_actionImprimer;
    QPushButton *m_btnBackToPreviousPage;
    QWidget *m_pageImpression;
    VireloTexteV1 *m_texte;
    QState *m_printPageState;
    QAbstractTransition *m_saveRequestTransition;
    // The exercise running on the home page, so that it can be ended while the window is
    // still whole when the window goes first.
    QPointer<QObject> m_exercise;
};

#endif // DUNMARSHMAINWINDOW_H
