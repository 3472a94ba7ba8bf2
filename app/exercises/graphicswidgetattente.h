#ifndef GRAPHICSWIDGETATTENTE_H
#define GRAPHICSWIDGETATTENTE_H

#include <QColor>
#include <QGraphicsObject>
#include <QPoint>
#include <QSize>

class QPropertyAnimation;
class QTimer;
class VireloGraphicsEtiquetteV1;

// Counts a waiting time down where the child can see it: a sprite runs from left to right
// above a grey panel holding a Pause/Play and a Stop button. Reports when the run ends,
// whether it reached its end or was stopped.
class GraphicsWidgetAttente : public QGraphicsObject
{
    Q_OBJECT
public:
    // size: the run's width and the buttons' side (its height); duration in milliseconds.
    GraphicsWidgetAttente(QSize size, int duration);
    ~GraphicsWidgetAttente() override;

    // The duration of the next run.
    void vroWidgetAttenteSetTime(int ms);
    // Starts the sprite's run and the elapsed-time reports.
    void vroWidgetAttenteStart();
    // Stops both and reports the end of the run.
    void vroWidgetAttenteStop();
    // Pauses a running run (the button then shows "play") or resumes it ("pause").
    void vroWidgetAttentePause();

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    VireloGraphicsEtiquetteV1 *getBoutonPause() const { return m_pause; }
    VireloGraphicsEtiquetteV1 *getBoutonStop() const { return m_stop; }
    VireloGraphicsEtiquetteV1 *getSprite() const { return m_sprite; }
    QPropertyAnimation *getAnimation() const { return m_animation; }

signals:
    void animationStopped();
    // The run's current time, every 100 ms from the start until Stop.
    void elapsedTime(int ms);

public slots:
    void btnPauseReleased();
    void btnStopReleased();
    void slotElapsedTime();

private:
    int m_duree;
    QPoint m_origine;
    QSize m_taille;
    VireloGraphicsEtiquetteV1 *m_pause = nullptr;
    VireloGraphicsEtiquetteV1 *m_stop = nullptr;
    VireloGraphicsEtiquetteV1 *m_sprite = nullptr;
    QPropertyAnimation *m_animation = nullptr;
    QTimer *m_timer = nullptr;
    QColor m_couleurPanneau = QColor(192, 192, 192);
};

#endif // GRAPHICSWIDGETATTENTE_H
