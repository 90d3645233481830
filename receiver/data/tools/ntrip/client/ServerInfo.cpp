/*
 * Remembers what a caster said about itself, with host and port as the key that decides whether a
 * new answer is taken.
 */
#include "receiver/data/tools/ntrip/client/ServerInfo.h"

#include <QNetworkReply>

namespace receiver::data::tools::ntrip::client {

void ServerInfo::parse(QString const& host, int port, QNetworkReply const& reply)
{
    parse(host, port, reply.rawHeader("server"), reply.rawHeader("ntrip-version"));
}

void ServerInfo::parse(QString const& host, int port, QByteArray const& server, QByteArray const& ntripVersion)
{
    // The host is compared by letter case, so "Caster" and "caster" count as different casters.
    if (host == this->host && port == this->port)
        return;
    this->host = host;
    this->port = port;
    this->server = QString::fromUtf8(server);
    this->ntripVersion = QString::fromUtf8(ntripVersion);
}

} // namespace receiver::data::tools::ntrip::client
