#pragma once

#include <QByteArray>

namespace receiver::protocol {

// A request as it travels: the tag the receiver echoes as the answer's prefix,
// and the command text after it ("GET,ID,ALL", "EMP", "GGA").
struct Command
{
    QByteArray id;
    QByteArray name;
};

} // namespace receiver::protocol
