/*
 * Groups the Bluetooth settings and state under one expandable section and gives the views access
 * to both. The section has no data handling of its own; it owns the two parts and relays its
 * signals to them.
 */
#pragma once

#include "razero/data/params/IBluetooth.h"
#include "razero/model/params/bluetooth/Params.h"
#include "razero/model/params/bluetooth/Status.h"
#include "receiver/model/control/ExpandedObject.h"

namespace razero::model::params {

// The Bluetooth section: its settings and its state.
class Bluetooth : public receiver::model::control::ExpandedObject
{
    Q_OBJECT
    Q_PROPERTY(razero::model::params::bluetooth::Params* params READ params CONSTANT)
    Q_PROPERTY(razero::model::params::bluetooth::Status* status READ status CONSTANT)

public:
    Bluetooth(settings::ui::IExpanded& expanded, razero::data::params::IBluetooth& data);

    bluetooth::Params* params() { return &m_params; }
    bluetooth::Status* status() { return &m_status; }

signals:
    // Emitted from outside; reaches both parts.
    void update();
    void idle();

private:
    bluetooth::Params m_params;
    bluetooth::Status m_status;
};

} // namespace razero::model::params
