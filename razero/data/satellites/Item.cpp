/*
 * Maps the satellite numbers of an SA6 message to a system and to a number within that system,
 * with one table serving both lookups.
 */
#include "razero/data/satellites/Item.h"

#include <QDebug>

#include <utility>

namespace razero::data::satellites {

namespace {

struct Range
{
    qint64 first;
    qint64 last;
    utils::satellites::System system;
    qint64 offset;
};

// Both ends are inclusive and the ranges do not overlap, so the first match is the only one.
// Number 65 is Glonass with offset 64, hence satellite 1; numbers in the gaps, such as 63 or 90,
// have no system.
constexpr Range ranges[] = {
    {1, 32, utils::satellites::System::Gps, 0},
    {33, 62, utils::satellites::System::Sbas, 32},
    {65, 89, utils::satellites::System::Glonass, 64},
    {101, 137, utils::satellites::System::Galileo, 100},
    {193, 200, utils::satellites::System::Qzss, 192},
    {201, 264, utils::satellites::System::BeiDou, 200},
};

} // namespace

Item::Item(System system, qint64 number, qint64 azimuth, qint64 elevation, QString status,
           std::array<qint64, IData::snrCount> const& snr)
    : system(system)
    , number(number)
    , azimuth(azimuth)
    , elevation(elevation)
    , status(std::move(status))
    , snr(snr)
{
    // A satellite of no known system keeps the number it came with.
    if (system == System::Unknown)
        qDebug() << "satellite of no known system:" << number;
    else
        this->number -= offsetOf(system);
}

Item::System Item::systemOf(qint64 number)
{
    for (Range const& range : ranges) {
        if (number >= range.first && number <= range.last)
            return range.system;
    }
    return System::Unknown;
}

qint64 Item::offsetOf(System system)
{
    for (Range const& range : ranges) {
        if (range.system == system)
            return range.offset;
    }
    return 0;
}

} // namespace razero::data::satellites
