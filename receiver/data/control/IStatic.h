/*
 * request() and clear() return nothing; the text is taken from data(), and the attached observer
 * is the way to hear of changes.
 */
#pragma once

#include "receiver/data/control/IReadOnlyObserver.h"
#include "utils/data/control/IString.h"

namespace receiver::data::control {

// One read-only value read on demand.
class IStatic
{
public:
    virtual ~IStatic() = default;

    virtual void attachObserver(IReadOnlyObserver* observer) = 0;
    virtual void request() = 0;
    virtual void clear() = 0;
    virtual utils::data::control::IString const& data() const = 0;
};

} // namespace receiver::data::control
