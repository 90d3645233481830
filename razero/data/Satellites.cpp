/*
 * Sets up the tracked satellites message and the elevation mask edit on one hub. The message is
 * read by timer into m_response, and data() gives out that same object, so a caller sees what the
 * last reads left there.
 */
#include "razero/data/Satellites.h"

#include "razero/data/control/Helper.h"
#include "razero/data/control/MessageByTimer.h"
#include "razero/data/satellites/ElMask.h"
#include "razero/data/satellites/command/ElMask.h"
#include "razero/data/satellites/command/SA6.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/Edit.h"

namespace razero::data {

// The generic Edit, fitted with the mask command, is handed over to ElMask, which owns it from
// then on.
Satellites::Satellites(receiver::Signals& hub)
    : m_msg(control::messageByTimer<satellites::command::SA6, period>(hub, m_response))
    , m_elMask(std::make_unique<satellites::ElMask>(
          hub, std::make_unique<receiver::data::control::Edit<protocol::command::Format, satellites::command::ElMask>>(
                   hub, control::Helper::fnSendRsp())))
{
}

Satellites::~Satellites() = default;

receiver::data::control::IMessage& Satellites::msg()
{
    return *m_msg;
}

satellites::IData& Satellites::data()
{
    return m_response;
}

receiver::data::control::IEdit& Satellites::elMask()
{
    return *m_elMask;
}

} // namespace razero::data
