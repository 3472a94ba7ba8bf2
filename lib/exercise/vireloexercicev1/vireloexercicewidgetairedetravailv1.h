#ifndef VIRELOEXERCICEWIDGETAIREDETRAVAILV1_H
#define VIRELOEXERCICEWIDGETAIREDETRAVAILV1_H

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "vireloexercicepicturesv1.h"

class QEvent;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QGraphicsView;
class Ui_VireloExerciceWidgetAireDeTravailV1;

// The work area of an exercise: the large surface at the left of the screen, one graphics
// view `gvPrincipale` whose scene "gsPrincipale" carries the background picture below every
// item the exercise adds. Its size is its background's (1550 x 1100 design pixels) times
// the display ratio. Every work area carries the object name
// "VireloExerciceWidgetAireDeTravailV1", by which the remote control's quit pop-up finds it.
class VireloExerciceWidgetAireDeTravailV1 : public QWidget
{
    Q_OBJECT
public:
    explicit VireloExerciceWidgetAireDeTravailV1(QWidget *parent = nullptr);
    // Without its background (`later`): the caller gives it with setImageFond() once the
    // frame's other widgets are made, while the background may still be decoding.
    VireloExerciceWidgetAireDeTravailV1(QWidget *parent, bool later);
    // The background every work area is made with.
    static QString vroDefaultBackground();
    ~VireloExerciceWidgetAireDeTravailV1() override;

    // Loads the background picture from a path and lays out again.
    void setImageFond(QString chemin);
    // The same with a picture already loaded.
    void setImageFond(QPixmap image);

    Ui_VireloExerciceWidgetAireDeTravailV1 *ui;
    // The work area's view, whose scene the exercises fill.
    QGraphicsView *vroView() const;

public slots:
    // Sizes the work area and its view to the background times the display ratio; moves
    // neither the work area nor the scene's rectangle.
    void setDimensionsWidget();

protected:
    void changeEvent(QEvent *event) override;

private:
    QGraphicsScene *m_scene;
    QPixmap m_pixmapFond;
    VireloScaledPictureV1 m_fondAuRatio;
    QGraphicsPixmapItem *m_itemFond;
};

#endif // VIRELOEXERCICEWIDGETAIREDETRAVAILV1_H
