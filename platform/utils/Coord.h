#pragma once

#include "utils/Format.h"

#include <QCoreApplication>
#include <QDebug>
#include <QString>

#include <cmath>
#include <cstdint>
#include <utility>

namespace utils {

// A coordinate shown as degrees, minutes, seconds and hemisphere letter; the
// text is rebuilt only when the value or the hemisphere letter changes. The
// letter is looked up at every update, so that the text follows the language.
struct Coord
{
    Q_DECLARE_TR_FUNCTIONS(utils::Coord)

public:
    struct Hemi
    {
        Q_DECLARE_TR_FUNCTIONS(utils::Coord::Hemi)

    public:
        enum Type : std::uint8_t { None = 0, North = 1, South = 2, East = 3, West = 4 };

        // positive tells that the value is zero or positive.
        static Type lat(bool positive) { return positive ? North : South; }
        static Type lon(bool positive) { return positive ? East : West; }

        void updateLat(double value) { update(lat(value >= 0)); }
        void updateLon(double value) { update(lon(value >= 0)); }

        Type type = None;
        QString letter;
        // Whether the last update changed the hemisphere or its letter.
        bool changed = true;

    private:
        static QString letterOf(Type n)
        {
            switch (n) {
            case North:
                return QObject::tr("N");
            case South:
                return QObject::tr("S");
            case East:
                return QObject::tr("E");
            case West:
                return QObject::tr("W");
            default:
                qDebug() << "undefined hemi";
                return {};
            }
        }

        void update(Type n)
        {
            // The letter of the same hemisphere differs after a language
            // switch.
            QString fresh = letterOf(n);
            changed = n != type || fresh != letter;
            if (!changed)
                return;
            letter = std::move(fresh);
            type = n;
        }
    };

    // update is &Hemi::updateLat or &Hemi::updateLon; radians tells that
    // value is in radians rather than degrees.
    QString coord(void (Hemi::*update)(double), double value, bool radians)
    {
        if (radians)
            value *= 57.29577951308232;
        if (!std::isfinite(value) || std::abs(value) > 180) {
            // No place on the earth (a broken field): no text, and the next
            // coordinate builds its own.
            *this = Coord();
            return text;
        }
        (hemi.*update)(value);
        if (hemi.changed || std::abs(last - value) > eps) {
            last = value;
            double const a = std::abs(value);
            double const d = std::trunc(a);
            double const f = a - d;
            double const m = std::trunc(f * 60);
            double const s = (f - m / 60) * 3600;
            text = Format::geo(static_cast<int>(d), static_cast<int>(m), s, hemi.letter);
        }
        return text;
    }

    Hemi hemi;
    double eps = 1e-8;
    double last = 0;
    QString text;
};

} // namespace utils
