/*
 * Gives access to the current measurements one by one, each behind its own interface, so that
 * users do not depend on the concrete classes.
 */
#pragma once

#include "razero/data/meas/current/IBarometer.h"
#include "razero/data/meas/current/IClock.h"
#include "razero/data/meas/current/IDop.h"
#include "razero/data/meas/current/IHeading.h"
#include "razero/data/meas/current/IHumidity.h"
#include "razero/data/meas/current/IPosition.h"
#include "razero/data/meas/current/IRms.h"
#include "razero/data/meas/current/ITemperature.h"
#include "razero/data/meas/current/IVelocity.h"

namespace razero::data::meas {

// What the receiver measures right now.
class ICurrent
{
public:
    virtual ~ICurrent() = default;

    // The accessors return references: there is no null to check, and ownership does not pass to
    // the caller.
    virtual current::IPosition& position() = 0;
    virtual current::IRms& rms() = 0;
    // This part is an IMessage itself, so it is started directly and not through msg().
    virtual current::IDop& dop() = 0;
    virtual current::IVelocity& velocity() = 0;
    virtual current::IHeading& heading() = 0;
    virtual current::IBarometer& barometer() = 0;
    virtual current::ITemperature& temperature() = 0;
    virtual current::IHumidity& humidity() = 0;
    virtual current::IClock& clock() = 0;
};

} // namespace razero::data::meas
