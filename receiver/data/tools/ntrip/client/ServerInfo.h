#pragma once

#include <QByteArray>
#include <QString>

class QNetworkReply;

namespace receiver::data::tools::ntrip::client {

// The information of the caster that answered last. Asking the same caster
// again keeps what it said first; an answer of another caster replaces it.
struct ServerInfo
{
    QString host;
    int port = 0;
    QString server;
    QString ntripVersion;

    // Reads the "server" and "ntrip-version" headers of the reply (names in
    // any letter case) unless host and port are those of the last parse.
    void parse(QString const& host, int port, QNetworkReply const& reply);
    // The same from the two header values, however they were read.
    void parse(QString const& host, int port, QByteArray const& server, QByteArray const& ntripVersion);
};

} // namespace receiver::data::tools::ntrip::client
