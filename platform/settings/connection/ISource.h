#pragma once

#include "settings/ISettingValue.h"

namespace settings::connection {

// Which kind of connection is meant: the one edited for the next new
// connection, the one opened last, and the one on which a device answered
// last (restored when no device answers on a connection).
class ISource
{
public:
    // Stored as a number; a value outside the three kinds may be read back
    // from an edited file and is left for the caller to refuse.
    enum Source : int
    {
        SerialPort = 0,
        Bluetooth = 1,
        Network = 2,
    };

    virtual ~ISource() = default;

    virtual ISettingValue<Source>& newConnection() = 0;
    virtual ISettingValue<Source>& lastConnection() = 0;
    virtual ISettingValue<Source>& confirmedConnection() = 0;
    // Whether a kind of the last connection is stored: none before the
    // first connection is opened, when lastConnection() gives its default.
    virtual bool hasLastConnection() const = 0;
};

} // namespace settings::connection
