#pragma once

#include "receiver/data/control/IReadWriteObserver.h"
#include "utils/data/control/IString.h"

#include <QString>

namespace receiver::data::control {

// One free-text receiver parameter that can be read and written.
class IEdit
{
public:
    virtual ~IEdit() = default;

    virtual void attachObserver(IReadWriteObserver* observer) = 0;
    virtual void request() = 0;
    virtual void set(QString const& value) = 0;
    virtual utils::data::control::IString const& data() const = 0;
};

} // namespace receiver::data::control
