#pragma once

namespace receiver::data::control {
class IReadOnlyObserver;
}

namespace razero_modem::data {

// Command mode on request of the terminal.
class ITerminal
{
public:
    virtual ~ITerminal() = default;

    virtual void attachObserver(receiver::data::control::IReadOnlyObserver* observer) = 0;
    virtual void toCommandMode() = 0;
};

} // namespace razero_modem::data
