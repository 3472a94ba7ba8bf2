#ifndef DUNMARSHMAINWINDOWSTATEMACHINEV1_H
#define DUNMARSHMAINWINDOWSTATEMACHINEV1_H

#include "vireloeditorhost.h"

#include <QMainWindow>
#include <QPointer>
#include <QSharedPointer>
#include <QStateMachine>
#include <QString>
#include <QTranslator>

class ActivityFilter;
class QAbstractState;
class QCloseEvent;
class QFinalState;
class QGraphicsView;
class QHistoryState;
class QState;
class QTimer;
class VireloBoxFileManagerV1;
class VireloEditor;
class VireloFileV1;
class VireloMessageBoxV1;
class VireloNetworkAccessManagerV1;
class VireloPageAccueilV1;

namespace Ui {
class DunmarshMainWindowStateMachineV1;
}

// The program's window once the splash screen has gone. A state machine decides which page
// of its stacked widget is shown (home page, editor, box file manager, about page) and
// which menu entries are usable; it moves on the menus, the home page's graphic menu and
// return-to-editor button, the box file manager, the editor, the exercises and one posted
// event. The window also owns the language menu, the title and the idle hint. It is created
// hidden, without parent; closing it deletes it.
class DunmarshMainWindowStateMachineV1 : public QMainWindow, public VireloEditorHost
{
    Q_OBJECT
public:
    explicit DunmarshMainWindowStateMachineV1(QWidget *parent = nullptr);
    ~DunmarshMainWindowStateMachineV1() override;

    // A copy of the current module pointer.
    QSharedPointer<VireloFileV1> vroDMMWSMgetVireloFile() const;
    VireloBoxFileManagerV1 *vroDMMWSMgetVireloBoxFileManager() const;
    // The home page view, parent of every exercise.
    QGraphicsView *vroDMMWSMgetVireloPageAccueil() const;
    // Replaces the current module pointer, nothing else.
    void vroDMMWSMsetVireloFile(QSharedPointer<VireloFileV1> file);
    // The window's machine, for whoever follows its states (the tests).
    const QStateMachine *vroDMMWSMgetStateMachine() const;

    // What the editor asks of its window.
    QSharedPointer<VireloFileV1> editorHostModule() const override { return vroDMMWSMgetVireloFile(); }
    VireloBoxFileManagerV1 *editorHostBox() const override { return vroDMMWSMgetVireloBoxFileManager(); }
    QGraphicsView *editorHostHomePage() const override { return vroDMMWSMgetVireloPageAccueil(); }

signals:
    // An exercise has ended: the machine goes back home.
    void signalVroDMMWSMexerciseClosed();
    // The editor was just created (once).
    void signalVroDMMSMeditorCreated();

public slots:
    // The choice made on the splash screen: true signs in.
    void slotSessionAuthenticated(bool authenticated);
    // Launches exercise n (0 to 4); an "Exercices" entry gives its number by its name.
    virtual void slotVroDMMWSMlaunchExercise(int n = 0);
    virtual void slotVroDMMWSMbackFromExercise();
    // Shows the idle hint when it may be shown now.
    virtual void slotVroDMMWSMdemo();
    virtual void slotVroDMMWSMendDemo();
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    virtual void slotVroDMMWSMinitialStateEntered();
    virtual void slotVroDMMWSMinitialStateExited();
    virtual void slotVroDMMWSMglobalStateEntered();
    virtual void slotVroDMMWSMglobalStateExited();
    virtual void slotVroDMMWSMhomeStateEntered();
    virtual void slotVroDMMWSMhomeStateExited();
    virtual void slotVroDMMWSMexerciseStateEntered();
    virtual void slotVroDMMWSMexerciseStateExited();
    virtual void slotVroDMMWSMeditorStateEntered();
    virtual void slotVroDMMWSMeditorStateExited();
    virtual void slotVroDMMWSMboxFileManagerStateEntered();
    virtual void slotVroDMMWSMboxFileManagerStateExited();
    virtual void slotVroDMMWSMfinalStateEntered();
    virtual void slotVroDMMWSMfinalStateExited();

    // Replaces the current module pointer, nothing else.
    void slotTrySettings(QSharedPointer<VireloFileV1> file);
    // A language entry was chosen.
    void slotVroDMMWSMchangeLang();
    void slotVroDMMWSMsetBoxFileManagerOnSaveMode();
    void slotVroDMMWSMsetBoxFileManagerOnOpenMode();
    // The box file manager opened a module: the window adopts it.
    void slotVroDMMWSMopenUnit();
    // Composes the window title for a sign-on status.
    void slotVroDMMWSMsetTitle(int status);
    void slotVroDMMWSMSSOStatusChanged(int status);
    void on_actionQuitter_triggered();
    void on_action_Journal_de_mes_activit_s_triggered();
    void on_actionMode_D_mo_triggered(bool checked);
    void on_action_Authentification_triggered();
    void slotVroDMMWSMeditorLeft();
    void slotVroDMMWshowHomePage();
    void slotVroDMMWshowAboutPage();
    // The menu bar is usable on the home page only.
    void on_swMainWindow_currentChanged(int index);

protected:
    virtual void createLangMenu();
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Closing over unsaved work in the editor asks the teacher first; while a save into a box
    // waits for its answer the window stays, and asks whether to quit once that save succeeded.
    void closeEvent(QCloseEvent *event) override;
    // Whether the editor can come forward for a save from where the window is, and brings it.
    virtual bool canShowEditorForSaving() const;
    virtual void showEditorForSaving();
    // Whether the editor holds changes that no save has kept.
    bool hasUnsavedWork() const;
    // Whether one of those states is active.
    bool isActive(const QAbstractState *state) const;

    // The current module's files without the reserved entries (empty: no module).
    QStringList moduleFiles() const;
    // Whether the current module came from a package (its file name has a name part).
    bool hasModule() const;

    Ui::DunmarshMainWindowStateMachineV1 *ui;
    QSharedPointer<VireloFileV1> m_vireloFile;
    int m_currentExercise;
    QStateMachine m_stateMachine;
    bool m_localDebug;
    QTranslator m_qtTranslator;
    QTranslator m_appTranslator;
    QState *m_initialState;
    QState *m_globalState;
    QState *m_homeState;
    QState *m_exerciseState;
    QState *m_editorState;
    QFinalState *m_finalState;
    QState *m_boxFileManagerState;
    QHistoryState *m_historyState;
    VireloPageAccueilV1 *m_pageAccueil;
    bool m_demoAvailable;
    VireloMessageBoxV1 *m_hintBox;
    QString m_hintText;
    ActivityFilter *m_activityFilter;
    VireloEditor *m_editor;
    VireloNetworkAccessManagerV1 *m_networkAccessManager;
    bool m_editorBound;
    QTimer *m_hintTimer;
    // The bare layer over the window that the hint box lies on (createHint).
    QWidget *m_hintLayer = nullptr;
    // The hint box's size, and the ratio and texts it was measured for.
    QSize m_hintSize;
    float m_hintSizeRatio = 0;
    QString m_hintSizeText;
    // The teacher has said what becomes of the unsaved work: the window may close.
    bool m_closeConfirmed = false;

protected:
    // The idle hint's text in the current language (its box is given it again when the
    // language changes).
    virtual QString hintText() const;

private:
    void createStateMachine();
    void createHint();
    void retranslateHint();
    // Where a hint of that size lies inside the window over no zone and no bubble.
    QRect hintPlace(const QSize &size) const;
    void loadTranslators(const QString &language);
    void buildExercisesMenu();
    void traceConfiguration(const char *slot) const;
    void askQuitAfterBoxSave();
    void boxSaveEnded(bool success);

    // The teacher asked to quit once the box save under way succeeds.
    bool m_quitAfterBoxSave = false;
    QPointer<VireloMessageBoxV1> m_quitQuestion;
};

#endif // DUNMARSHMAINWINDOWSTATEMACHINEV1_H
