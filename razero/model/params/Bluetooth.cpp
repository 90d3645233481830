/*
 * Hands the section's update and idle on to both of its parts by connecting signal to signal, so
 * showing or hiding the section drives settings and state together.
 */
#include "razero/model/params/Bluetooth.h"

namespace razero::model::params {

Bluetooth::Bluetooth(settings::ui::IExpanded& expanded, razero::data::params::IBluetooth& data)
    : ExpandedObject(expanded)
    , m_params(data.params())
    , m_status(data.status())
{
    connect(this, &Bluetooth::update, &m_params, &bluetooth::Params::update);
    connect(this, &Bluetooth::update, &m_status, &bluetooth::Status::update);
    connect(this, &Bluetooth::idle, &m_params, &bluetooth::Params::idle);
    connect(this, &Bluetooth::idle, &m_status, &bluetooth::Status::idle);
}

} // namespace razero::model::params
