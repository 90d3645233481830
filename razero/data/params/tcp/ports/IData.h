#pragma once

#include <QByteArray>

namespace razero::data::params::tcp::ports {

// The TCP ports, one line each as the receiver words it, with the active mark.
class IData
{
public:
    virtual ~IData() = default;

    virtual qint64 count() const = 0;
    virtual bool active(qint64 index) const = 0;
    virtual QByteArray unparsed(qint64 index) const = 0;
};

} // namespace razero::data::params::tcp::ports
