/*
 * Joins three groups of settings behind accessors that return references, so a caller chains down
 * to one value, as Model does with receiverProtocol().last().value().
 */
#pragma once

#include "settings/connection/IPort.h"
#include "settings/connection/IReceiverProtocol.h"
#include "settings/connection/ISource.h"

namespace settings {

// Everything stored about device connections.
class IConnection
{
public:
    virtual ~IConnection() = default;

    virtual connection::ISource& source() = 0;
    virtual connection::IReceiverProtocol& receiverProtocol() = 0;
    virtual connection::IPort& port() = 0;
};

} // namespace settings
