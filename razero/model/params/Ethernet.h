/*
 * Wraps the port state in an expandable section, so that the views can reach it and start or end
 * its activity through the section's two signals.
 */
#pragma once

#include "razero/data/params/IEthernet.h"
#include "razero/model/params/ethernet/Status.h"
#include "receiver/model/control/ExpandedObject.h"

namespace razero::model::params {

// The Ethernet section: the port's state.
class Ethernet : public receiver::model::control::ExpandedObject
{
    Q_OBJECT
    Q_PROPERTY(razero::model::params::ethernet::Status* status READ status CONSTANT)

public:
    Ethernet(settings::ui::IExpanded& expanded, razero::data::params::IEthernet& data);

    ethernet::Status* status() { return &m_status; }

signals:
    void update();
    void idle();

private:
    // Held by value, so it lives exactly as long as the section.
    ethernet::Status m_status;
};

} // namespace razero::model::params
