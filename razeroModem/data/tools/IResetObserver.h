#pragma once

namespace razero_modem::data::tools {

// Told when the restart command went out, or when command mode could not be
// obtained for it.
class IResetObserver
{
public:
    virtual ~IResetObserver() = default;

    virtual void started() = 0;
    virtual void interrupted() = 0;
};

} // namespace razero_modem::data::tools
