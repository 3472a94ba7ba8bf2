#include "activityfilter.h"

#include <QEvent>
#include <QTimer>

namespace {
// What the user does with the mouse, the keyboard, a touch screen or a pen. Everything else
// (painting, timers, queued calls, sockets, showing and laying out) is the program's own
// work: counted, it would keep an untouched home page awake, each hint's repaint postponing
// the next idle period.
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}
} // namespace

ActivityFilter::ActivityFilter(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
    , m_interval(3000)
    , m_restarts(true)
    , m_held(false)
{
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->start(m_interval);
    connect(m_timer, &QTimer::timeout, this, &ActivityFilter::timeout);
}

bool ActivityFilter::eventFilter(QObject *watched, QEvent *event)
{
    // Every event of the program passes here: one type test, at most one signal and one
    // restart each.
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove)
        emit userActive();
    if (m_restarts && isUserInput(type)) {
        m_held = false;
        m_timer->start(m_interval);
    }
    return QObject::eventFilter(watched, event);
}

int ActivityFilter::interval() const
{
    return m_interval;
}

void ActivityFilter::setInterval(int interval)
{
    m_interval = interval;
}

bool ActivityFilter::isRunning() const
{
    return m_timer->isActive();
}

void ActivityFilter::setRunning(bool running)
{
    m_restarts = running;
    if (!running) {
        m_held = false;
        m_timer->stop();
    }
}

void ActivityFilter::holdFor(int msec)
{
    if (!m_timer->isActive() || m_timer->remainingTime() >= msec)
        return;
    m_held = true;
    m_timer->start(msec);
}

void ActivityFilter::timeout()
{
    // The held period is over: from now on, the interval again.
    if (m_held) {
        m_held = false;
        m_timer->start(m_interval);
    }
    if (m_timer->isActive())
        emit userInactive();
}
