/*
 * Describes a scan as a request whose end is reported to an observer, after which the results are
 * read by index.
 */
#pragma once

#include "razero/data/params/wifi/INetworksObserver.h"

#include <QString>

namespace razero::data::params::wifi {

// The networks the receiver's Wi-Fi sees.
class INetworks
{
public:
    virtual ~INetworks() = default;

    virtual void attachObserver(INetworksObserver* observer) = 0;
    virtual void request() = 0;
    virtual void stop() = 0;
    // Valid indexes for name() and rssi() run from 0 to count() - 1.
    virtual long long count() const = 0;
    virtual QString name(long long i) const = 0;
    virtual long long rssi(long long i) const = 0;
};

} // namespace razero::data::params::wifi
