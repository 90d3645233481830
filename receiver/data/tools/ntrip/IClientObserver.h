#pragma once

#include "receiver/data/tools/ntrip/client/server/Output.h"

#include <QString>

namespace receiver::data::tools::ntrip {

// What the NTRIP client tells its model.
class IClientObserver
{
public:
    virtual ~IClientObserver() = default;

    virtual void infoReplied(client::server::Output const& output) = 0;
    // The information request failed; text is the network error text.
    virtual void infoCanceled(QString const& text) = 0;
    // The source table got rows or error lines.
    virtual void sourceTableUpdated() = 0;
};

} // namespace receiver::data::tools::ntrip
