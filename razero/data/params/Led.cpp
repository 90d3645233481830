/*
 * Builds the one LED control from the generic Combo, parameterised with the protocol's Format and
 * the Wireless command; the function from Helper::fnSendRsp() is handed over to judge the answers
 * to a write.
 */
#include "razero/data/params/Led.h"

#include "razero/data/control/Helper.h"
#include "razero/data/params/led/command/Wireless.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/Combo.h"

namespace razero::data::params {

Led::Led(receiver::Signals& hub)
    : m_wireless(std::make_unique<receiver::data::control::Combo<razero::protocol::command::Format,
                                                                 led::command::Wireless>>(
          hub, razero::data::control::Helper::fnSendRsp()))
{
}

Led::~Led() = default;

} // namespace razero::data::params
