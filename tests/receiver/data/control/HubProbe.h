#pragma once

#include "receiver/Signals.h"

// A real hub that can tell how many listeners its responsed() has, so a test
// sees subscriptions directly.
namespace test {

class HubProbe : public receiver::Signals
{
public:
    int listeners() const { return receivers(SIGNAL(responsed(QByteArray,QByteArray))); }
};

} // namespace test
