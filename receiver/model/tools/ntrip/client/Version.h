#pragma once

#include "receiver/data/tools/ntrip/client/server/Input.h"
#include "receiver/model/tools/ntrip/client/Choice.h"

namespace receiver::model::tools::ntrip::client {

// The NTRIP version announced to the caster: "1.0" or "2.0".
class Version : public Choice
{
    Q_OBJECT

public:
    Version(settings::ISettingValue<int>& setting, receiver::data::tools::ntrip::client::server::Input& input);
};

} // namespace receiver::model::tools::ntrip::client
