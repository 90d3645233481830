#pragma once

#include "receiver/data/tools/ntrip/client/server/Arrived.h"

#include <QString>

namespace receiver::data::tools::ntrip::client {

// What a correction stream tells its model.
class ICorrectionsObserver
{
public:
    virtual ~ICorrectionsObserver() = default;

    virtual void started() = 0;
    virtual void stoped() = 0;
    virtual void errorOccured(QString const& text) = 0;
    virtual void arrivedUpdated(server::Arrived const& arrived) = 0;
    // The receiver's positions reach the caster again after a failure of
    // the GGA upload told by errorOccured(): that text is out of date.
    virtual void nmeaRecovered() = 0;
};

} // namespace receiver::data::tools::ntrip::client
