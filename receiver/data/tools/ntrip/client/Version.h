#pragma once

#include "receiver/data/tools/ntrip/client/server/Input.h"

#include <QByteArray>

namespace receiver::data::tools::ntrip::client {

// The value of the "Ntrip-Version" header: "Ntrip/1.0" or "Ntrip/2.0"; any
// other version is announced as 1.0 after a debug line.
QByteArray ntripVersion(server::Input::Version version);

} // namespace receiver::data::tools::ntrip::client
