/*
 * Tags the event with vroType, which StringTransition tests before comparing texts.
 */
#include "stringevent.h"

StringEvent::StringEvent(const QString &text)
    : QEvent(vroType)
    , m_value(text)
{
}
