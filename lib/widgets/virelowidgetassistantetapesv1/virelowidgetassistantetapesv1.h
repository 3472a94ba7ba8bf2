#ifndef VIRELOWIDGETASSISTANTETAPESV1_H
#define VIRELOWIDGETASSISTANTETAPESV1_H

#include <QFont>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QWidget>

class QSignalMapper;
class VireloFlatBoutonV1;

namespace Ui {
class VireloWidgetAssistantEtapesV1;
}

// A one-row bar that leads its user through a fixed sequence of steps: a quit button on
// the left, one button per step in the middle, previous and next buttons on the right.
// The current step shows in bold at the largest size, its two neighbours at the middle
// size with their long names, the others small with their short names. The bar only
// announces changes of step; its owner swaps its pages and enables the previous and next
// buttons as each step allows (the bar itself only ever disables them).
class VireloWidgetAssistantEtapesV1 : public QWidget
{
    Q_OBJECT

public:
    // A bar without steps, fonts at 12, 16 and 20 points; nothing disabled.
    explicit VireloWidgetAssistantEtapesV1(QWidget *parent = nullptr);
    // A bar with `etapes` (long name, short name), step 0 current, the far, near and
    // current fonts at these pixel sizes; the next button starts disabled.
    VireloWidgetAssistantEtapesV1(const QList<QPair<QString, QString>> &etapes, int taillePoliceLoin,
                                  int taillePoliceProche, int taillePoliceCourante, QWidget *parent = nullptr);
    ~VireloWidgetAssistantEtapesV1() override;

    // Replaces the steps (the old buttons go later) and makes step 0 current.
    void vroWidgetAssistantSetEtapes(const QList<QPair<QString, QString>> &etapes);
    // Rebuilds the three fonts from the bar's font at these pixel sizes (the current one
    // bold) and announces the current step again.
    void vroWidgetAssistantSetTaillesPolices(int loin, int proche, int courante);
    // Whether a click on a step button moves to that step; previous and next set it again.
    void vroWidgetAssistantSetEtapesCliquables(bool cliquables);
    // Enables or disables the next button.
    void vroWidgetAssistantSetSuivantEnabled(bool enabled);
    // Enables or disables the previous button.
    void vroWidgetAssistantSetRetourEnabled(bool enabled);
    // The button of a step, or null outside 0 to the number of steps minus one.
    VireloFlatBoutonV1 *vroWidgetAssistantGetBoutonEtape(int etape) const;
    // The next button.
    VireloFlatBoutonV1 *vroWidgetAssistantGetBoutonSuivant() const;
    // The previous button.
    VireloFlatBoutonV1 *vroWidgetAssistantGetBoutonRetour() const;
    // The step buttons in step order.
    QList<VireloFlatBoutonV1 *> vroWidgetAssistantGetBoutonsEtapes();

signals:
    // A step became current (also when it already was); see the slots below.
    void signalEtapeHasChanged(int etape);
    // The next button was clicked, whether or not the step could move.
    void signalEtapeSuivanteRequested();
    // The previous button was clicked, whether or not the step could move.
    void signalEtapePrecedenteRequested();
    // The quit button was clicked; the bar does nothing else.
    void signalQuitterRequested();

public slots:
    // Makes `etape` current, restyles the step buttons and announces it; on step 0 the
    // previous and next buttons are disabled, on the last step the next button.
    void vroWidgetAssistantSetEtapeCourante(int etape);

private slots:
    void boutonEtapeClicked(int etape);
    void on_pbRetour_clicked();
    void on_pbSuivant_clicked();
    void on_pbQuitter_clicked();

private:
    struct Etape {
        VireloFlatBoutonV1 *bouton;
        QString nomLong;
        QString nomCourt;
    };

    void construisForme();

    Ui::VireloWidgetAssistantEtapesV1 *ui;
    QMap<int, Etape> m_etapes;
    QList<VireloFlatBoutonV1 *> m_boutonsEtapes;
    int m_etapeCourante = 0;
    int m_nombreEtapes = 0;
    QFont m_policeLoin;
    QFont m_policeProche;
    QFont m_policeCourante;
    bool m_etapesCliquables = true;
    QSignalMapper *m_signalMapper = nullptr;
};

#endif // VIRELOWIDGETASSISTANTETAPESV1_H
