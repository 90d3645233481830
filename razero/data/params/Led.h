#pragma once

#include "razero/data/params/ILed.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::params {

// The wireless LED mode as a choice of Bluetooth or Wi-Fi.
class Led : public ILed
{
public:
    explicit Led(receiver::Signals& hub);
    ~Led() override;

    receiver::data::control::ICombo& wireless() override { return *m_wireless; }

private:
    std::unique_ptr<receiver::data::control::ICombo> const m_wireless;
};

} // namespace razero::data::params
