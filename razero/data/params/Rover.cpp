#include "razero/data/params/Rover.h"

#include "razero/data/control/Helper.h"
#include "razero/data/params/rover/command/Mode.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/Combo.h"

namespace razero::data::params {

namespace {

using Mode = receiver::data::control::Combo<razero::protocol::command::Format, rover::command::Mode>;

// Only an accepted write is a success: a plain value is no confirmation.
Mode::Classifier confirmedOnly()
{
    return [verdict = razero::data::control::Helper::fnSendRsp()](QByteArrayView body) {
        return std::optional<bool>(verdict(body).value_or(false));
    };
}

} // namespace

Rover::Rover(receiver::Signals& hub)
    : m_mode(std::make_unique<Mode>(hub, confirmedOnly(), Mode::Wait{ 2000, 2 }))
{
}

Rover::~Rover() = default;

} // namespace razero::data::params
