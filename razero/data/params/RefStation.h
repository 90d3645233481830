#pragma once

#include "razero/data/params/IRefStation.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::params {

// The reference station parameters: the id read and written as text, the
// position sent to the receiver and the correction set put out at BT2.
class RefStation : public IRefStation
{
public:
    explicit RefStation(receiver::Signals& hub);
    ~RefStation() override;

    receiver::data::control::IEdit& id() override { return *m_id; }
    ref_station::IPosition& position() override { return *m_position; }
    ref_station::ICorrections& corrections() override { return *m_corrections; }

private:
    std::unique_ptr<receiver::data::control::IEdit> const m_id;
    std::unique_ptr<ref_station::IPosition> const m_position;
    std::unique_ptr<ref_station::ICorrections> const m_corrections;
};

} // namespace razero::data::params
