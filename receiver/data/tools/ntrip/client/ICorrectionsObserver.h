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
};

} // namespace receiver::data::tools::ntrip::client
