#pragma once

namespace utils::satellites {

// Satellite systems; Unknown stands for a number of no known system.
enum class System : int {
    Gps = 0,
    Glonass = 1,
    Galileo = 2,
    BeiDou = 3,
    Qzss = 4,
    Sbas = 5,
    Irnss = 6,
    Unknown = 7,
};

} // namespace utils::satellites
