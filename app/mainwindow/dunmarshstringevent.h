#ifndef DUNMARSHSTRINGEVENT_H
#define DUNMARSHSTRINGEVENT_H

#include <QEvent>
#include <QString>

// A named event for the main window's state machine, posted where no signal exists (the
// one name in use is "launchExercise"). Its type, 1011, is its own: the exercises' named
// events (type 1010) never reach the main window's transitions, nor these theirs.
class DunmarshStringEvent : public QEvent
{
public:
    // The event type of every DunmarshStringEvent.
    static constexpr QEvent::Type Type = static_cast<QEvent::Type>(QEvent::User + 11);

    // An event of type 1011 carrying `name`, fixed for its lifetime.
    explicit DunmarshStringEvent(const QString &name);
    ~DunmarshStringEvent() override;

    // The event's name.
    QString value() const;

private:
    const QString m_value;
};

#endif // DUNMARSHSTRINGEVENT_H
