#pragma once

#include "receiver/Signals.h"
#include "receiver/data/control/PollTurns.h"

// A real hub that can tell how many listeners its responsed() has, so a test
// sees subscriptions directly; the hub's turns, which hear every answer,
// are not counted.
namespace test {

class HubProbe : public receiver::Signals
{
public:
    int listeners() const
    {
        bool const turns
            = findChild<receiver::data::control::PollTurns*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
        return receivers(SIGNAL(responsed(QByteArray,QByteArray))) - (turns ? 1 : 0);
    }
};

} // namespace test
