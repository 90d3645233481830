#pragma once

namespace razero::data::params::bluetooth::params {

// Told the verdict on a Bluetooth setting written to the receiver.
class IObserver
{
public:
    virtual ~IObserver() = default;

    virtual void validSendOccured() = 0;
    virtual void errorSendOccured() = 0;
    virtual void timeoutOccured() = 0;
};

} // namespace razero::data::params::bluetooth::params
