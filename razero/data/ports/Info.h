#pragma once

#include <QByteArray>

namespace razero::data::ports {

// One active output: a message sent on a port with a period.
struct Info
{
    QByteArray port;
    QByteArray message;
    // The period exactly as the receiver sent it.
    QByteArray period;
    // Whether the application may turn the output off.
    bool switched = true;
};

} // namespace razero::data::ports
