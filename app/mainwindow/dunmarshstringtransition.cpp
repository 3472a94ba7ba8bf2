#include "dunmarshstringtransition.h"

#include "dunmarshstringevent.h"

DunmarshStringTransition::DunmarshStringTransition(const QString &name)
    : QAbstractTransition(nullptr)
    , m_value(name)
{
}

DunmarshStringTransition::~DunmarshStringTransition() = default;

bool DunmarshStringTransition::eventTest(QEvent *event)
{
    if (!event || event->type() != DunmarshStringEvent::Type)
        return false;
    // Another class may use the same type number; only our own events carry a name.
    const auto *named = dynamic_cast<const DunmarshStringEvent *>(event);
    return named && named->value() == m_value;
}

void DunmarshStringTransition::onTransition(QEvent *)
{
}
