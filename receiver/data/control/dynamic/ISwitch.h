#pragma once

#include "receiver/data/control/IBool.h"
#include "receiver/data/control/IReadWriteObserver.h"

#include <QByteArray>

namespace receiver::data::control::dynamic {

// An on/off parameter whose read and write carry a parameter.
class ISwitch
{
public:
    virtual ~ISwitch() = default;

    virtual void attachObserver(IReadWriteObserver* observer) = 0;
    virtual void request(QByteArray const& param) = 0;
    virtual void set(QByteArray const& param, bool value) = 0;
    virtual IBool const& data() const = 0;
};

} // namespace receiver::data::control::dynamic
