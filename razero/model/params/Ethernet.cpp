/*
 * Passes the section's update and idle on to the port state by signal-to-signal connections,
 * leaving the requests to that object.
 */
#include "razero/model/params/Ethernet.h"

namespace razero::model::params {

Ethernet::Ethernet(settings::ui::IExpanded& expanded, razero::data::params::IEthernet& data)
    : ExpandedObject(expanded)
    , m_status(data.status())
{
    connect(this, &Ethernet::update, &m_status, &ethernet::Status::update);
    connect(this, &Ethernet::idle, &m_status, &ethernet::Status::idle);
}

} // namespace razero::model::params
