#include "activityfilter.h"

#include <QEvent>
#include <QTimer>

namespace {
// Events of the program's own background work, which say nothing of the user: timers,
// queued calls and socket activity. The network layer's periodic checks (every ten seconds)
// would otherwise postpone a longer idle period for ever.
bool isBackgroundWork(QEvent::Type type)
{
    return type == QEvent::Timer || type == QEvent::MetaCall || type == QEvent::SockAct;
}
} // namespace

ActivityFilter::ActivityFilter(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
    , m_interval(3000)
    , m_restarts(true)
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
    if (m_restarts && !isBackgroundWork(type))
        m_timer->start(m_interval);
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
    if (!running)
        m_timer->stop();
}

void ActivityFilter::timeout()
{
    if (m_timer->isActive())
        emit userInactive();
}
