#pragma once

#include "receiver/data/tools/ntrip/client/corrections/IFormat.h"

namespace nmea::data::tools::ntrip {

// The correction input of a device that is not switched: the corrections
// reach it as the caster sends them and nothing else is said to it. There is
// no outcome to report.
class Unchanged : public receiver::data::tools::ntrip::client::corrections::IFormat
{
public:
    void attachObserver(receiver::data::tools::ntrip::client::corrections::IFormatObserver*) override {}
    void send(receiver::data::tools::ntrip::client::server::Input::DataFormat) override {}
};

} // namespace nmea::data::tools::ntrip
