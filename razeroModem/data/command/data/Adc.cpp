/*
 * Hands four parameter ids to Group and has each accessor fetch its string by the same id, so
 * another reading needs both an entry in the constructor's list and an accessor.
 */
#include "razeroModem/data/command/data/Adc.h"

#include "razeroModem/data/command/data/Id.h"
#include "razeroModem/data/command/data/String.h"

namespace razero_modem::data::command::data {

Adc::Adc(IHelper& helper, IChanges& changes)
    : Group(Id::Adc, helper, changes, { Id::Rssi, Id::Ant, Id::Pwr, Id::_8v4 })
{
}

utils::data::control::IString& Adc::rssi() { return string(Id::Rssi); }
utils::data::control::IString& Adc::ant() { return string(Id::Ant); }
utils::data::control::IString& Adc::pwr() { return string(Id::Pwr); }
utils::data::control::IString& Adc::_8v4() { return string(Id::_8v4); }

} // namespace razero_modem::data::command::data
