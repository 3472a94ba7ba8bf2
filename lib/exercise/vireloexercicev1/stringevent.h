#ifndef STRINGEVENT_H
#define STRINGEVENT_H

#include <QEvent>
#include <QString>

// A named event for the exercise state machines: it carries one text, and a StringTransition
// built for the same text fires on it. Posted to a QStateMachine, it belongs to the machine.
class StringEvent : public QEvent
{
public:
    // The event type of every StringEvent (QEvent::User + 10).
    static constexpr QEvent::Type vroType = QEvent::Type(QEvent::User + 10);

    // An event of type 1010 carrying a copy of text.
    explicit StringEvent(const QString &text);

    // The text the event carries.
    QString value() const { return m_value; }

private:
    QString m_value;
};

#endif // STRINGEVENT_H
