#pragma once

#include <QByteArray>

namespace razero::data::params::satellites::rtm {

// The satellite systems the receiver tracks, one line each as the receiver words it.
class IData
{
public:
    virtual ~IData() = default;

    virtual qint64 count() const = 0;
    virtual QByteArray info(qint64 index) const = 0;
};

} // namespace razero::data::params::satellites::rtm
