#pragma once

#include "razero/data/params/IBluetooth.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::params {

// The receiver's Bluetooth parameters, read on demand, and its state, polled.
class Bluetooth : public IBluetooth
{
public:
    explicit Bluetooth(receiver::Signals& hub);
    ~Bluetooth() override;

    bluetooth::IParams& params() override { return *m_params; }
    bluetooth::IStatus& status() override { return *m_status; }

private:
    std::unique_ptr<bluetooth::IParams> const m_params;
    std::unique_ptr<bluetooth::IStatus> const m_status;
};

} // namespace razero::data::params
