#pragma once

#include <QByteArray>

#include <functional>

namespace razero_modem::data {

// Told about command mode, configuration reads and the steps of a save.
class IParamsObserver
{
public:
    virtual ~IParamsObserver() = default;

    // Command mode confirmed; fn is the continuation given to toCommandMode().
    virtual void cmdModeObtained(std::function<void()> fn) = 0;
    // Command mode asked for by toCommandMode() was not confirmed in time.
    virtual void cmdModeFailed() = 0;
    virtual void configObtained() = 0;
    virtual void saveConfigFinished() = 0;
    // One change command accepted.
    virtual void step() = 0;
    // One change command answered otherwise: the command (secrets masked) and
    // the answer.
    virtual void stepErr(QByteArray const& cmd, QByteArray const& rsp) = 0;
    // A save ended without the modem's confirmation.
    virtual void saveConfigFailed() = 0;
};

} // namespace razero_modem::data
