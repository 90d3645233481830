#pragma once

#include <QByteArray>

namespace razero::data::params::serial_port::ports {

// The serial ports with their settings, one line each as the receiver words it.
class IData
{
public:
    virtual ~IData() = default;

    virtual qint64 count() const = 0;
    virtual QByteArray info(qint64 index) const = 0;
};

} // namespace razero::data::params::serial_port::ports
