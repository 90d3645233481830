#pragma once

#include "settings/IConnection.h"
#include "settings/connection/Port.h"
#include "settings/connection/ReceiverProtocol.h"
#include "settings/connection/Source.h"

namespace settings {

// The connection settings stored below one group: "source",
// "receiverProtocol" and the port settings.
class Connection final : public IConnection
{
public:
    Connection(Storage& storage, QString const& group);

    connection::ISource& source() override;
    connection::IReceiverProtocol& receiverProtocol() override;
    connection::IPort& port() override;

private:
    connection::Source source_;
    connection::ReceiverProtocol receiverProtocol_;
    connection::Port port_;
};

} // namespace settings
