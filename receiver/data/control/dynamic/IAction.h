#pragma once

#include "receiver/data/control/IReadOnlyObserver.h"

#include <QByteArray>

namespace receiver::data::control::dynamic {

// One command whose text ends with a parameter given at the call.
class IAction
{
public:
    virtual ~IAction() = default;

    virtual void attachObserver(IReadOnlyObserver* observer) = 0;
    virtual void execute(QByteArray const& param) = 0;
};

} // namespace receiver::data::control::dynamic
