#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace razero::data::params::tcp::ports {

// One TCP port line as the receiver sent it, and whether the port is active.
struct Info
{
    bool active = false;
    QByteArray unparsed;
};

// The line is active when the character just before its last comma is '1'.
bool active(QByteArrayView line);
Info info(QByteArrayView line);

} // namespace razero::data::params::tcp::ports
