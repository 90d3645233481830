#pragma once

#include "settings/connection/IReceiverProtocol.h"

namespace receiver {

class IProtocolObserver
{
public:
    virtual ~IProtocolObserver() = default;

    // The protocol recognised its device; protocol is its number.
    virtual void confirmOccured(settings::connection::IReceiverProtocol::enum_t protocol) = 0;
    // The protocol gave up; the search tries the next one.
    virtual void confirmFailed() = 0;
};

} // namespace receiver
