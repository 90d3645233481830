/*
 * Builds three parts over one storage, each with its own key prefix, and hands them out by
 * reference.
 */
#include "settings/Connection.h"

namespace settings {

// The port part gets the bare group, so its keys sit beside "source" and "receiverProtocol" and
// must not reuse those names.
Connection::Connection(Storage& storage, QString const& group)
    : source_(storage, group + QStringLiteral("/source"))
    , receiverProtocol_(storage, group + QStringLiteral("/receiverProtocol"))
    , port_(storage, group)
{
}

connection::ISource& Connection::source()
{
    return source_;
}

connection::IReceiverProtocol& Connection::receiverProtocol()
{
    return receiverProtocol_;
}

connection::IPort& Connection::port()
{
    return port_;
}

} // namespace settings
