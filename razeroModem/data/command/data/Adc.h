/*
 * Couples Group to the IAdc interface: callers get four string parameters by reference, and the
 * class declares no setter of its own for them.
 */
#pragma once

#include "razeroModem/data/IAdc.h"
#include "razeroModem/data/command/data/Group.h"

namespace razero_modem::data::command::data {

// The modem's analogue readings ("adc").
class Adc final : public Group, public IAdc
{
public:
    Adc(IHelper& helper, IChanges& changes);

    utils::data::control::IString& rssi() override;
    utils::data::control::IString& ant() override;
    utils::data::control::IString& pwr() override;
    utils::data::control::IString& _8v4() override;
};

} // namespace razero_modem::data::command::data
