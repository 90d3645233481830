#pragma once

#include "receiver/data/tools/ntrip/client/server/Input.h"
#include "receiver/model/tools/ntrip/client/Choice.h"

namespace receiver::model::tools::ntrip::client {

// The correction format the receiver is switched to.
class DataFormat : public Choice
{
    Q_OBJECT

public:
    DataFormat(settings::ISettingValue<int>& setting, receiver::data::tools::ntrip::client::server::Input& input);
};

} // namespace receiver::model::tools::ntrip::client
