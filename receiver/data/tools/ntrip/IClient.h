#pragma once

#include "receiver/data/tools/ntrip/IClientObserver.h"
#include "receiver/data/tools/ntrip/client/ICorrections.h"
#include "receiver/data/tools/ntrip/client/server/Input.h"
#include "utils/ISourceTable.h"

namespace receiver::data::tools::ntrip {

// The NTRIP client tool: caster information, source table and the
// correction stream into the receiver.
class IClient
{
public:
    virtual ~IClient() = default;

    virtual void attachObserver(IClientObserver* observer) = 0;
    virtual void requestInfo(client::server::Input const& input) = 0;
    virtual void requestSourceTable(client::server::Input const& input) = 0;
    virtual void requestCorrections(client::server::Input const& input) = 0;
    virtual utils::ISourceTable& sourceTable() = 0;
    virtual client::ICorrections& correction() = 0;
};

} // namespace receiver::data::tools::ntrip
