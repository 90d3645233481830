#pragma once

#include <functional>

namespace razero_modem::data {

class IAdc;
class IBlt;
class IChanges;
class IInfo;
class ILed;
class IParamsObserver;
class IRoute;
class IUhf;
class IWlan;

// The modem's parameters: command mode, configuration read, save, the seven
// groups and the change list.
class IParams
{
public:
    virtual ~IParams() = default;

    virtual void attachObserver(IParamsObserver* observer) = 0;
    // The continuation comes back through the observer's cmdModeObtained().
    virtual void toCommandMode(std::function<void()> fn) = 0;
    virtual void requestConfig() = 0;
    // The read asked for could not start: the modem did not enter its
    // command mode, and the view tells it on the status line. A later good
    // read takes that text away, as it takes a failed read's.
    virtual void readFailed() = 0;
    virtual void saveConfig() = 0;
    virtual IInfo& info() const = 0;
    virtual IAdc& adc() const = 0;
    virtual ILed& led() const = 0;
    virtual IRoute& route() const = 0;
    virtual IBlt& blt() const = 0;
    virtual IUhf& uhf() const = 0;
    virtual IWlan& wlan() const = 0;
    virtual IChanges& changes() = 0;
};

} // namespace razero_modem::data
