#pragma once

#include "razero/data/params/wifi/IStatus.h"
#include "razero/data/params/wifi/status/Response.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::params::wifi {

// The Wi-Fi state, asked for every 1000 ms while it is shown; polling stops
// when the receiver is disconnected.
class Status : public IStatus
{
public:
    explicit Status(receiver::Signals& hub);
    ~Status() override;

    receiver::data::control::IComplexStatus& complex() override { return *m_complex; }
    bool valid() const override { return m_response.valid(); }
    bool power() const override { return m_response.power(); }
    bool connected() const override { return m_response.connected(); }
    QString name() const override { return m_response.name(); }
    QString ip() const override { return m_response.ip(); }
    long long rssi() const override { return m_response.rssi(); }

private:
    status::Response m_response;
    std::unique_ptr<receiver::data::control::IComplexStatus> const m_complex;
};

} // namespace razero::data::params::wifi
