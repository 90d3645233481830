/*
 * Compares each Wi-Fi answer with the values held and signals those that differ; an invalid answer
 * changes validity alone.
 */
#include "razero/model/params/wifi/Status.h"

#include <QDebug>

namespace razero::model::params::wifi {

namespace {

// Stores the value and tells whether it changed.
template <typename T>
bool assign(T& stored, T const& value)
{
    if (stored == value)
        return false;
    stored = value;
    return true;
}

} // namespace

Status::Status(razero::data::params::wifi::IStatus& data)
    : m_data(data)
{
    m_data.complex().attachObserver(this);
    connect(this, &Status::update, this, [this] { m_data.complex().request(); });
    connect(this, &Status::idle, this, [this] { m_data.complex().idle(); });
}

void Status::dataUpdated()
{
    if (assign(m_valid, m_data.valid()))
        emit validChanged();
    if (!m_valid)
        return;
    if (assign(m_power, m_data.power())) {
        emit powerChanged();
        // Carries the value for slots that take a bool; as m_power starts false, a first answer
        // with power off sends neither signal.
        emit powerUpdated(m_power);
    }
    if (assign(m_connected, m_data.connected()))
        emit connectedChanged();
    if (assign(m_name, m_data.name()))
        emit nameChanged();
    if (assign(m_ip, m_data.ip()))
        emit ipChanged();
    // assign deduces one type from both arguments, so the reading is converted to qsizetype, the
    // type of m_rssi.
    if (assign(m_rssi, qsizetype(m_data.rssi())))
        emit rssiChanged();
}

void Status::errorOccured()
{
    qInfo() << "errorOccured";
}

} // namespace razero::model::params::wifi
