#pragma once

#include "receiver/data/control/IEnum.h"
#include "receiver/data/control/IReadWriteObserver.h"

#include <QByteArray>

namespace receiver::data::control::dynamic {

// A choice whose read and write carry a parameter.
class ICombo
{
public:
    virtual ~ICombo() = default;

    virtual void attachObserver(IReadWriteObserver* observer) = 0;
    virtual void request(QByteArray const& param) = 0;
    virtual void set(QByteArray const& param, qint64 index) = 0;
    virtual IEnum const& data() const = 0;
};

} // namespace receiver::data::control::dynamic
