#pragma once

#include "receiver/data/tools/ntrip/client/server/Input.h"
#include "receiver/model/tools/ntrip/client/Choice.h"

namespace receiver::model::tools::ntrip::client {

// The kind of receiver that gets the corrections.
class Receiver : public Choice
{
    Q_OBJECT

public:
    Receiver(settings::ISettingValue<int>& setting, receiver::data::tools::ntrip::client::server::Input& input);
};

} // namespace receiver::model::tools::ntrip::client
