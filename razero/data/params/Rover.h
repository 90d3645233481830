#pragma once

#include "razero/data/params/IRover.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::params {

// The rover's correction format as a choice. A write succeeds only on
// "ANS,CMD,OK"; any other answer is an error, and silence for 2 x 2000 ms is
// a time-out.
class Rover : public IRover
{
public:
    explicit Rover(receiver::Signals& hub);
    ~Rover() override;

    receiver::data::control::ICombo& mode() override { return *m_mode; }

private:
    std::unique_ptr<receiver::data::control::ICombo> const m_mode;
};

} // namespace razero::data::params
