/*
 * Keeps the name given at construction and returns it by value, unchanged.
 */
#include "dunmarshstringevent.h"

DunmarshStringEvent::DunmarshStringEvent(const QString &name)
    : QEvent(Type)
    , m_value(name)
{
}

DunmarshStringEvent::~DunmarshStringEvent() = default;

QString DunmarshStringEvent::value() const
{
    return m_value;
}
