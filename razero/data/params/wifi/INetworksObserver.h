#pragma once

namespace razero::data::params::wifi {

// Told how a scan of the visible networks ended.
class INetworksObserver
{
public:
    virtual ~INetworksObserver() = default;

    virtual void dataUpdated() = 0;
    virtual void errorOccured() = 0;
    virtual void timeoutOccured() = 0;
};

} // namespace razero::data::params::wifi
