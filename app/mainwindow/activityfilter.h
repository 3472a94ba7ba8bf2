#ifndef ACTIVITYFILTER_H
#define ACTIVITYFILTER_H

#include <QObject>

class QTimer;

// Measures how long nobody has touched the program. Installed on the application object it
// sees every event: user input (mouse, keyboard, touch, pen) postpones the end of the idle
// period, the program's own work (painting, timers, queued calls...) does not, and a mouse
// move counts as activity. After `interval` milliseconds without an event it emits
// userInactive(), then again after each further interval. It never stops an event.
class ActivityFilter : public QObject
{
    Q_OBJECT
    // Milliseconds; taken by the timer at its next restart.
    Q_PROPERTY(int interval READ interval WRITE setInterval)
    // Whether the timer runs; false stops it and its restarts, true allows the restarts
    // again without starting it.
    Q_PROPERTY(bool running READ isRunning WRITE setRunning)

public:
    explicit ActivityFilter(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

    int interval() const;
    void setInterval(int interval);
    bool isRunning() const;
    void setRunning(bool running);
    // Holds back the next userInactive() until msec milliseconds from now when it would come
    // sooner, then goes on at the interval; user input ends the hold as any restart does.
    // For a caller to which the signals in between would mean nothing.
    void holdFor(int msec);

signals:
    void userInactive();
    void userActive();

public slots:
    void timeout();

private:
    QTimer *m_timer;
    int m_interval;
    bool m_restarts;
    bool m_held;
};

#endif // ACTIVITYFILTER_H
