#include "stringtransition.h"

#include "stringevent.h"

StringTransition::StringTransition(const QString &text)
    : m_value(text)
{
}

bool StringTransition::eventTest(QEvent *event)
{
    if (!event || event->type() != StringEvent::vroType)
        return false;
    // Another class may use the same type number: only a real StringEvent counts.
    const auto *named = dynamic_cast<const StringEvent *>(event);
    return named && named->value() == m_value;
}

void StringTransition::onTransition(QEvent *)
{
}
