/*
 * Connects the section's update and idle to the port list, which then acts on them itself.
 */
#include "razero/model/params/Tcp.h"

namespace razero::model::params {

Tcp::Tcp(settings::ui::IExpanded& expanded, razero::data::params::ITcp& data)
    : ExpandedObject(expanded)
    , m_ports(data.ports())
{
    connect(this, &Tcp::update, &m_ports, &tcp::Ports::update);
    connect(this, &Tcp::idle, &m_ports, &tcp::Ports::idle);
}

} // namespace razero::model::params
