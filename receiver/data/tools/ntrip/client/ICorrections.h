#pragma once

#include "receiver/data/tools/ntrip/client/ICorrectionsObserver.h"

namespace receiver::data::tools::ntrip::client {

// A running correction stream as its model sees it: stop() closes it
// gracefully, abort() at once.
class ICorrections
{
public:
    virtual ~ICorrections() = default;

    virtual void attachObserver(ICorrectionsObserver* observer) = 0;
    virtual void stop() = 0;
    virtual void abort() = 0;
};

} // namespace receiver::data::tools::ntrip::client
