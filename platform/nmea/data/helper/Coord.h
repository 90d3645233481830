#pragma once

#include "utils/Coord.h"

#include <QDebug>

#include <optional>

namespace nmea::data::helper {

// Reading the latitude and longitude fields of a sentence.
class Coord
{
public:
    using HemiType = utils::Coord::Hemi::Type;

    // The hemisphere letter: exactly one of "N", "S", "E", "W"; anything else
    // is no hemisphere (an empty field silently).
    template <typename View>
    static HemiType hemiType(View text)
    {
        if (text.size() == 1) {
            switch (text.front()) {
            case 'N':
                return HemiType::North;
            case 'S':
                return HemiType::South;
            case 'E':
                return HemiType::East;
            case 'W':
                return HemiType::West;
            default:
                break;
            }
        }
        if (!text.isEmpty())
            qDebug() << "unexpected hemisphere:" << text;
        return HemiType::None;
    }

    // "ddmm.mmm" (latitude) or "dddmm.mmm" (longitude, told by an E or W
    // hemisphere) to signed decimal degrees; south and west are negative.
    // Always holds a value: a broken field reads as 0 or as a partial number.
    template <typename View>
    static std::optional<double> decDeg(View coord, View hemi)
    {
        auto const type = hemiType(hemi);
        qsizetype const degLen = (type == HemiType::East || type == HemiType::West) ? 3 : 2;
        if (coord.size() < degLen + 2) {
            if (!coord.isEmpty())
                qDebug() << "coordinate too short:" << coord << hemi;
            return 0.0;
        }
        bool ok = false;
        double deg = coord.first(degLen).toDouble(&ok);
        if (!ok)
            deg = 0.0;
        double min = coord.sliced(degLen).toDouble(&ok);
        if (!ok)
            min = 0.0;
        double const d = deg + min / 60.0;
        return (type == HemiType::South || type == HemiType::West) ? -d : d;
    }
};

} // namespace nmea::data::helper
