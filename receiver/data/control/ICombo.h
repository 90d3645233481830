#pragma once

#include "receiver/data/control/IEnum.h"
#include "receiver/data/control/IReadWriteObserver.h"

namespace receiver::data::control {

// One receiver parameter chosen from a fixed list.
class ICombo
{
public:
    virtual ~ICombo() = default;

    virtual void attachObserver(IReadWriteObserver* observer) = 0;
    virtual void request() = 0;
    virtual void set(qint64 index) = 0;
    virtual IEnum const& data() const = 0;
};

} // namespace receiver::data::control
