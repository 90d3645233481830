/*
 * Maps each format signal to a fixed index of the mode combo and reports the outcome of the write
 * through signals.
 */
#include "razero/model/params/Rover.h"

namespace razero::model::params {

Rover::Rover(settings::ui::IExpanded& expanded, razero::data::params::IRover& data)
    : ExpandedObject(expanded)
{
    receiver::data::control::ICombo& mode = data.mode();
    mode.attachObserver(this);
    // The capture refers to the combo itself, not to the local name, so it stays usable after the
    // constructor while the combo lives. Emitting rtcm3, for example, sets index 1.
    connect(this, &Rover::generic, this, [&mode] { mode.set(0); });
    connect(this, &Rover::rtcm3, this, [&mode] { mode.set(1); });
    connect(this, &Rover::rtcm, this, [&mode] { mode.set(2); });
    connect(this, &Rover::cmr, this, [&mode] { mode.set(3); });
    connect(this, &Rover::compass, this, [&mode] { mode.set(4); });
    connect(this, &Rover::auto_, this, [&mode] { mode.set(5); });
}

void Rover::dataUpdated()
{
}

void Rover::validSendOccured()
{
    emit validSet();
}

void Rover::errorSendOccured()
{
    emit errorSet();
}

void Rover::timeoutOccured()
{
    emit errorTimeout();
}

} // namespace razero::model::params
