#pragma once

namespace razero_modem::data::tools {

class IResetObserver;

// Restart of the modem.
class IReset
{
public:
    virtual ~IReset() = default;

    virtual void attachObserver(IResetObserver* observer) = 0;
    virtual void restart() = 0;
};

} // namespace razero_modem::data::tools
