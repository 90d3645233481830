#pragma once

#include "receiver/data/control/IReadOnlyObserver.h"
#include "utils/data/control/IString.h"

#include <QByteArray>

namespace receiver::data::control::dynamic {

// A read-only value whose request carries a parameter.
class IStatic
{
public:
    virtual ~IStatic() = default;

    virtual void attachObserver(IReadOnlyObserver* observer) = 0;
    virtual void request(QByteArray const& param) = 0;
    virtual void clear() = 0;
    virtual utils::data::control::IString const& data() const = 0;
};

} // namespace receiver::data::control::dynamic
