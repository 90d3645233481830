#pragma once

#include "receiver/data/tools/ntrip/client/server/input/Nmea.h"
#include "receiver/model/tools/ntrip/client/Choice.h"

namespace receiver::model::tools::ntrip::client::nmea {

// How often the receiver's position goes up to the caster. Its texts follow
// the language: a language change or retranslate() builds them anew.
class Period : public Choice
{
    Q_OBJECT

public:
    Period(settings::ISettingValue<int>& setting, receiver::data::tools::ntrip::client::server::input::Nmea& nmea);

signals:
    void retranslate();
};

} // namespace receiver::model::tools::ntrip::client::nmea
