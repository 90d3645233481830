/*
 * Joins the satellite table, the timed message that fills it and the elevation mask edit in one
 * object.
 */
#pragma once

#include "razero/data/ISatellites.h"
#include "razero/data/satellites/Response.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data {

class Satellites : public ISatellites
{
public:
    // Passed to messageByTimer as a template argument, so it is fixed at compile time.
    static constexpr int period = 1000;

    explicit Satellites(receiver::Signals& hub);
    ~Satellites() override;

    Satellites(Satellites const&) = delete;
    Satellites& operator=(Satellites const&) = delete;

    receiver::data::control::IMessage& msg() override;
    satellites::IData& data() override;
    receiver::data::control::IEdit& elMask() override;

private:
    // Built in this order, destroyed in the reverse one.
    satellites::Response m_response;
    // Made from m_response, which therefore has to be declared before it.
    std::unique_ptr<receiver::data::control::IMessage> const m_msg;
    std::unique_ptr<receiver::data::control::IEdit> const m_elMask;
};

} // namespace razero::data
