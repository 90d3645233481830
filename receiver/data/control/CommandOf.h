#pragma once

#include "receiver/protocol/Command.h"

#include <QByteArrayView>

namespace receiver::data::control {

// The command record of a feature's command descriptor type. A descriptor
// carries two static constant texts, `id` (the tag echoed as the answer's
// prefix) and `name` (the command text after the tag), for example
//     struct Command { static constexpr char id[] = "GPGGA";
//                      static constexpr char name[] = "GGA"; };
// Anything a QByteArrayView is made from will do (char arrays, QByteArray).
template <typename Cmd>
receiver::protocol::Command commandOf()
{
    return { QByteArrayView(Cmd::id).toByteArray(), QByteArrayView(Cmd::name).toByteArray() };
}

} // namespace receiver::data::control
