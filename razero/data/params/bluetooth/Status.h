#pragma once

#include "razero/data/params/bluetooth/IStatus.h"
#include "razero/data/params/bluetooth/status/Response.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::params::bluetooth {

// The Bluetooth state, asked for every 5000 ms while it is shown; polling
// stops when the receiver is disconnected.
class Status : public IStatus
{
public:
    explicit Status(receiver::Signals& hub);
    ~Status() override;

    receiver::data::control::IComplexStatus& complex() override { return *m_complex; }
    QString state() const override { return m_response.state(); }

private:
    status::Response m_response;
    std::unique_ptr<receiver::data::control::IComplexStatus> const m_complex;
};

} // namespace razero::data::params::bluetooth
