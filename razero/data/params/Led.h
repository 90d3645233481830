#pragma once

#include "razero/data/params/ILed.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::params {

// The wireless LED mode as a choice of Bluetooth or Wi-Fi. A write waits
// 2000 ms twice for its verdict, as every choice's does.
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
