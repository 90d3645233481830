#pragma once

#include <QString>

namespace receiver::data::tools::ntrip::client::server {

// What a caster says about itself: its "server" and "ntrip-version" headers,
// empty when absent.
struct Output
{
    QString server;
    QString ntripVersion;
};

} // namespace receiver::data::tools::ntrip::client::server
