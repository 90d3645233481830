#pragma once

namespace settings::connection::port {

// Told when the list of recent connections has changed and been stored.
class IRecentObserver
{
public:
    virtual ~IRecentObserver() = default;

    virtual void saveOccured() = 0;
};

} // namespace settings::connection::port
