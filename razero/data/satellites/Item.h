#pragma once

#include "razero/data/satellites/IData.h"
#include "utils/satellites/System.h"

#include <QString>

#include <array>

namespace razero::data::satellites {

// One tracked satellite. Built from the SA6 number, its number becomes the
// number within its system.
struct Item
{
    using System = utils::satellites::System;

    Item() = default;
    Item(System system, qint64 number, qint64 azimuth, qint64 elevation, QString status,
         std::array<qint64, IData::snrCount> const& snr);

    // The system an SA6 number belongs to; a number of no known system gives
    // Unknown.
    static System systemOf(qint64 number);
    // What the system's number range starts after.
    static qint64 offsetOf(System system);

    System system = System::Unknown;
    qint64 number = 0;
    qint64 azimuth = 0;
    qint64 elevation = 0;
    QString status;
    std::array<qint64, IData::snrCount> snr{};
};

} // namespace razero::data::satellites
