#pragma once

namespace receiver::data::tools::ntrip::client::server::input {

// Whether and how often the rover's GGA sentence goes up to the caster.
struct Nmea
{
    // 0 once, 1 every second, 2 every 5 seconds; other values may arrive from
    // the settings and are handled by the reader.
    enum Period : int { Once = 0, EverySecond = 1, Every5Seconds = 2 };

    bool enable = false;
    Period period = Every5Seconds;
};

} // namespace receiver::data::tools::ntrip::client::server::input
