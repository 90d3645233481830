#pragma once

#include <QByteArray>

namespace connection::port {

// One transport: opens its device, carries bytes, reports to the observer.
class IPort
{
public:
    virtual ~IPort() = default;

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void send(QByteArray const& data) = 0;
};

} // namespace connection::port
