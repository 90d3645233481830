#pragma once

namespace razero::data::ports {

// Told when the receiver goes away, so that whoever asks for the table again
// and again stops asking.
class IDisconnectObserver
{
public:
    virtual ~IDisconnectObserver() = default;

    virtual void disconnected() = 0;
};

} // namespace razero::data::ports
