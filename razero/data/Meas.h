#pragma once

#include "razero/data/IMeas.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data {

class Meas : public IMeas
{
public:
    explicit Meas(receiver::Signals& hub);
    ~Meas() override;

    Meas(Meas const&) = delete;
    Meas& operator=(Meas const&) = delete;

    meas::ICurrent& current() override;
    meas::ISensors& sensors() override;

private:
    // Built in this order, destroyed in the reverse one.
    std::unique_ptr<meas::ICurrent> const m_current;
    std::unique_ptr<meas::ISensors> const m_sensors;
};

} // namespace razero::data
