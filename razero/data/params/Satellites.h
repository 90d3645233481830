/*
 * Owns a single Rtm behind its interface; the const pointer is never reseated, so a reference from
 * rtm() holds as long as this object lives.
 */
#pragma once

#include "razero/data/params/ISatellites.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::params {

class Satellites : public ISatellites
{
public:
    explicit Satellites(receiver::Signals& hub);
    ~Satellites() override;

    Satellites(Satellites const&) = delete;
    Satellites& operator=(Satellites const&) = delete;

    satellites::IRtm& rtm() override;

private:
    std::unique_ptr<satellites::IRtm> const m_rtm;
};

} // namespace razero::data::params
