#pragma once

#include "razero/data/params/ethernet/IStatus.h"
#include "razero/data/params/ethernet/status/Response.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::params::ethernet {

// The Ethernet state, asked for every 1000 ms while it is shown; polling
// stops when the receiver is disconnected.
class Status : public IStatus
{
public:
    explicit Status(receiver::Signals& hub);
    ~Status() override;

    receiver::data::control::IComplexStatus& complex() override { return *m_complex; }
    bool valid() const override { return m_response.valid(); }
    bool power() const override { return m_response.power(); }
    bool connected() const override { return m_response.connected(); }
    QString ip() const override { return m_response.ip(); }

private:
    status::Response m_response;
    std::unique_ptr<receiver::data::control::IComplexStatus> const m_complex;
};

} // namespace razero::data::params::ethernet
