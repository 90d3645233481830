/*
 * Gives read access to the battery readings as text fields together with the message that fetches
 * them. Only msg() returns a mutable reference; the readings come back as const references, so a
 * caller can show them but not alter them, and valid() and error() describe the answer as a whole.
 */
#pragma once

#include "receiver/data/control/IMessage.h"
#include "utils/data/control/IString.h"

#include <QString>

namespace razero::data::params {

// The battery state, polled while it is shown.
class IBattery
{
public:
    virtual ~IBattery() = default;

    virtual receiver::data::control::IMessage& msg() = 0;
    virtual bool valid() const = 0;
    virtual QString error() const = 0;
    virtual utils::data::control::IString const& voltage() const = 0;
    virtual utils::data::control::IString const& temperature() const = 0;
    virtual utils::data::control::IString const& capacity() const = 0;
    virtual utils::data::control::IString const& fullDischargeTime() const = 0;
    virtual utils::data::control::IString const& dischargeCurrent() const = 0;
    virtual utils::data::control::IString const& batteryCapacity() const = 0;
    virtual utils::data::control::IString const& health() const = 0;
};

} // namespace razero::data::params
