#include "vireloaudiolevelwidgetv1.h"

#include <QPainter>
#include <QtMath>

VireloAudioLevelWidgetV1::VireloAudioLevelWidgetV1(QWidget *parent)
    : QWidget(parent), m_gradient(0, 0, 1, 0)
{
    m_gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    m_gradient.setColorAt(0.0, Qt::green);
    m_gradient.setColorAt(0.8, Qt::yellow);
    m_gradient.setColorAt(1.0, Qt::red);
}

void VireloAudioLevelWidgetV1::slotVireloAudioLevelWidgetSetLevel(double level)
{
    if (level == m_level && !qIsNaN(level) && !qIsNaN(m_level))
        return;
    m_level = m_active ? level : 0.0;
    update();
}

void VireloAudioLevelWidgetV1::slotVireloAudioLevelWidgetSetActivate(bool active)
{
    m_active = active;
    update();
}

void VireloAudioLevelWidgetV1::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(0, 0, w, h, QBrush(m_gradient));
    // Truncated towards zero; below 0 the meter is all black, past 1 all coloured (the
    // value is bounded to the widget first, so that no huge level overflows).
    const double scaled = double(w) * m_level;
    int x = 0;
    if (!qIsNaN(scaled))
        x = int(qBound(0.0, scaled, double(w)));
    if (x < w)
        painter.fillRect(x, 0, w - x, h, Qt::black);
}
