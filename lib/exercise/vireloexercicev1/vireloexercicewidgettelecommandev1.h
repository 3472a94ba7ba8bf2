#ifndef VIRELOEXERCICEWIDGETTELECOMMANDEV1_H
#define VIRELOEXERCICEWIDGETTELECOMMANDEV1_H

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "vireloexercicepicturesv1.h"

class QPushButton;

class QEvent;
class QFrame;
class QKeyEvent;
class Ui_VireloExerciceWidgetTelecommandeV1;

// The remote control of every exercise: the column of picture buttons at the right of the
// work area (top picture, level picture, Vérification, Suivant, Début, Aide, Solution,
// Sortie) and the quit pop-up that Sortie opens. It holds no exercise logic: the exercise
// machine reaches the buttons through `ui` by their object names; the control only shows
// pictures, lays itself out from its embedded configuration and the display ratio, and
// turns Aide and the quit pop-up's buttons into signals.
class VireloExerciceWidgetTelecommandeV1 : public QWidget
{
    Q_OBJECT
public:
    // The parent is the widget that hosts the exercise; on the home page the control
    // follows its dimensionsChangees().
    explicit VireloExerciceWidgetTelecommandeV1(QWidget *parent = nullptr);
    ~VireloExerciceWidgetTelecommandeV1() override;

    // Shows the picture of a level given as text (not a number: level 0), without a new
    // layout of the column.
    void setNiveauEnCours(QString niveau);
    // Stores the level and lays the control out again.
    void setNiveauEnCours(int niveau);
    // Stores the evaluation head last reported by the exercise (not shown) and lays out.
    void setTete(QString tete);
    // The head name last stored.
    QString getTete() const { return m_tete; }
    // Loads the control's background picture and lays out.
    void setPixmapFond(QString chemin);
    // Lays the control out again.
    void relayout();

    Ui_VireloExerciceWidgetTelecommandeV1 *ui;

signals:
    // Sortie was pressed; the quit pop-up is shown and the work areas are disabled.
    void btnTelecommandeQuitterClicked();
    // Annuler of the quit pop-up was pressed; the pop-up is hidden, everything enabled.
    void btnTelecommandeQuitterAnnulerClicked();
    // Fermer of the quit pop-up was pressed (or the exercise asked to close); the pop-up
    // is hidden and the work areas stay disabled.
    void btnTelecommandeQuitterFermerClicked();
    // Aide was pressed.
    void btnTelecommandeAideClicked();
    // Declared for the exercises' level choice, which no screen offers: never emitted.
    void btnTelecommandeNiveauClicked();
    void btnTelecommandeChangeNiveau(int niveau);
    void btnTelecommandeNiveauAnnulerClicked();

public slots:
    // Fermer: hides the pop-up and announces it.
    void on_btnQuitterRetourMenuPrincipal_clicked();
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    // Sortie: disables the work areas and the control, shows the quit pop-up.
    void on_btnQuitter_clicked();
    // Annuler: enables everything again and hides the pop-up.
    void on_btnQuitterAnnuler_clicked();
    // Places and sizes the control, its pictures, buttons, lines and quit pop-up from the
    // embedded configuration and the display ratio. Keeps its pictures already scaled to the
    // sizes asked again, and does nothing when nothing it reads changed since the last run.
    void setDimensionsWidget();
    // Aide: announces it.
    void on_btnAide_clicked();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setWorkAreasEnabled(bool enabled);
    int layoutColumn(float ratio, float heightFactor, int y);
    // Gives a column button's caption the form's font, or a smaller one down to a floor when
    // the caption (which the exercise machine and the language change) would not fit.
    static void fitCaption(QPushButton *bouton);
    void layoutQuitPopup(float ratio);
    // What a layout reads: the ratio, the level, the background, the host, the quit pop-up's
    // place and size and the column's captions.
    QString layoutKey(float ratio) const;

    QPixmap m_pixmapFond;
    // The background, the top and the level picture at the display ratio.
    VireloScaledPictureV1 m_fondAuRatio;
    VireloScaledPictureV1 m_hautAuRatio;
    VireloScaledPictureV1 m_niveauAuRatio;
    int m_niveauEnCours;
    QString m_tete;
    // The quit pop-up lives beside the control in the host after the first layout, so the
    // host may destroy it before the control.
    QPointer<QFrame> m_popupQuitter;
    // The page, the exercise and the machine each ask for a layout as they start, mostly for
    // the same one: it is done again only when what it reads changed.
    QString m_derniereDisposition;
};

#endif // VIRELOEXERCICEWIDGETTELECOMMANDEV1_H
