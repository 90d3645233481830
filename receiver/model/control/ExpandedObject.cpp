/*
 * Reads and writes the section's open state straight through its setting, keeping no copy.
 */
#include "receiver/model/control/ExpandedObject.h"

namespace receiver::model::control {

bool ExpandedObject::expanded() const
{
    return m_expanded.value();
}

void ExpandedObject::setExpanded(bool value)
{
    m_expanded.setValue(value);
    emit expandedChanged();
}

} // namespace receiver::model::control
