#ifndef VIRELOPAGEACCUEILV1_H
#define VIRELOPAGEACCUEILV1_H

#include <QGraphicsView>

// The child's home page, for now reduced to what the exercise screens need of it: a view
// that fits the 2048 x 1100 design surface into its parent keeping its aspect, stores the
// resulting scale as the application's display ratio and then announces it. Exercises are
// created with this view as their parent; their widgets follow its dimensionsChangees().
class VireloPageAccueilV1 : public QGraphicsView
{
    Q_OBJECT
public:
    explicit VireloPageAccueilV1(QWidget *parent = nullptr);
    ~VireloPageAccueilV1() override;

    // Fits the view into its parent, centred, sets the application's display ratio to the
    // view's scale and emits dimensionsChangees(). Without a parent nothing is fitted.
    void setDimensionsWidget();

signals:
    // The view has fitted itself and the display ratio holds its new scale.
    void dimensionsChangees();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QGraphicsScene *m_scene;
    float m_ratio;
};

#endif // VIRELOPAGEACCUEILV1_H
