#pragma once

#include "razero/data/params/ITcp.h"
#include "razero/model/params/tcp/Ports.h"
#include "receiver/model/control/ExpandedObject.h"

namespace razero::model::params {

// The TCP section: the receiver's TCP ports with their state.
class Tcp : public receiver::model::control::ExpandedObject
{
    Q_OBJECT
    Q_PROPERTY(razero::model::params::tcp::Ports* ports READ ports CONSTANT)

public:
    Tcp(settings::ui::IExpanded& expanded, razero::data::params::ITcp& data);

    tcp::Ports* ports() { return &m_ports; }

signals:
    void update();
    void idle();

private:
    tcp::Ports m_ports;
};

} // namespace razero::model::params
