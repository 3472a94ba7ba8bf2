#include "vireloafterfirstframev1.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Waits on the window's first expose: Qt paints and flushes the whole window while handling
// it, so a call queued from here runs once that frame is on the screen.
class FirstFrameWatch : public QObject
{
public:
    FirstFrameWatch(QWindow *window, QObject *context, std::function<void()> work)
        : QObject(window)
        , m_context(context)
        , m_work(std::move(work))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            if (m_context) {
                std::function<void()> work = std::move(m_work);
                QTimer::singleShot(0, m_context.data(), [work] { work(); });
            }
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QObject> m_context;
    std::function<void()> m_work;
};

} // namespace

void VireloAfterFirstFrameV1::vroRun(QWidget *window, QObject *context, std::function<void()> work)
{
    QWidget *top = window ? window->window() : nullptr;
    QWindow *handle = top ? top->windowHandle() : nullptr;
    // Not shown yet (no native window), or already shown: nothing to wait for.
    if (!handle || !top->isVisible() || handle->isExposed()) {
        QTimer::singleShot(0, context ? context : QCoreApplication::instance(), [work] { work(); });
        return;
    }
    new FirstFrameWatch(handle, context, std::move(work));
}
