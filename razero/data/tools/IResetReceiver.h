#pragma once

namespace razero::data::tools {

// The reset commands of a Razero receiver. Each call writes its line once and
// waits for nothing.
class IResetReceiver
{
public:
    virtual ~IResetReceiver() = default;

    // Back to factory settings, then a restart.
    virtual void clear() = 0;
    // Reboot with the settings kept.
    virtual void resetHard() = 0;
    // Fast restart of the firmware.
    virtual void resetFast() = 0;
    // Power off.
    virtual void shutdown() = 0;
};

} // namespace razero::data::tools
