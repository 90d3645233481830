/*
 * Shows the heading and refreshes its text right after the message is started.
 */
#include "razero/model/meas/current/Heading.h"

namespace razero::model::meas::current {

Heading::Heading(data::meas::current::IHeading& data)
    : Message(data.msg(), Start::ThenRefresh)
    , m_value(data.value())
{
    show({&m_value});
}

} // namespace razero::model::meas::current
