/*
 * Requests the Ethernet state on update, passes idle on, and on each answer stores and signals the
 * fields that differ, with validity checked first.
 */
#include "razero/model/params/ethernet/Status.h"

#include <QDebug>

namespace razero::model::params::ethernet {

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

Status::Status(razero::data::params::ethernet::IStatus& data)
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
    // Each signal follows its own store, so a slot run directly by powerChanged still reads the
    // previous connected and ip.
    if (assign(m_power, m_data.power()))
        emit powerChanged();
    if (assign(m_connected, m_data.connected()))
        emit connectedChanged();
    if (assign(m_ip, m_data.ip()))
        emit ipChanged();
}

void Status::errorOccured()
{
    qInfo() << "errorOccured";
}

} // namespace razero::model::params::ethernet
