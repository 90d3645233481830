#pragma once

#include "receiver/data/control/IReadOnlyObserver.h"

#include <QByteArray>

namespace receiver::data::control::dynamic {

// One command per step while the caller walks through a list; answers are
// heard from start() to stop().
class ICycleAction
{
public:
    virtual ~ICycleAction() = default;

    virtual void attachObserver(IReadOnlyObserver* observer) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void execute(QByteArray const& param) = 0;
};

} // namespace receiver::data::control::dynamic
