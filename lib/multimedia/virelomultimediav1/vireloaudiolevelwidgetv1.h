#ifndef VIRELOAUDIOLEVELWIDGETV1_H
#define VIRELOAUDIOLEVELWIDGETV1_H

#include <QLinearGradient>
#include <QWidget>

// The small bar of the audio control bar that shows the loudness of the microphone: the
// green-yellow-red gradient from the left edge up to the level, black beyond it.
class VireloAudioLevelWidgetV1 : public QWidget
{
    Q_OBJECT
public:
    explicit VireloAudioLevelWidgetV1(QWidget *parent = nullptr);

    // The level shown (0 silence, 1 full scale; not clamped).
    qreal level() const { return m_level; }
    // Whether new levels are shown (while inactive they count as 0).
    bool isActive() const { return m_active; }

public slots:
    // Shows a new level (0 while inactive); repaints only when it changed.
    void slotVireloAudioLevelWidgetSetLevel(double level);
    // Lets levels through or turns them to 0 from the next level on.
    void slotVireloAudioLevelWidgetSetActivate(bool active);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_level = 0.0;
    bool m_active = true;
    QLinearGradient m_gradient;
};

#endif // VIRELOAUDIOLEVELWIDGETV1_H
