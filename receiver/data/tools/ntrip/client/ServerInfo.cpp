#include "receiver/data/tools/ntrip/client/ServerInfo.h"

#include <QNetworkReply>

namespace receiver::data::tools::ntrip::client {

void ServerInfo::parse(QString const& host, int port, QNetworkReply const& reply)
{
    if (host == this->host && port == this->port)
        return;
    this->host = host;
    this->port = port;
    server = QString::fromUtf8(reply.rawHeader("server"));
    ntripVersion = QString::fromUtf8(reply.rawHeader("ntrip-version"));
}

} // namespace receiver::data::tools::ntrip::client
