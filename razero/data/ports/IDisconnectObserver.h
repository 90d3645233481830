#pragma once

namespace razero::data::ports {

// Told when the receiver goes away, so that whoever asks it for something
// again and again stops asking, and whoever shows what it said lets go of it.
class IDisconnectObserver
{
public:
    virtual ~IDisconnectObserver() = default;

    virtual void disconnected() = 0;
};

} // namespace razero::data::ports
