#pragma once

#include <QObject>
#include <QString>

namespace razero::data::params::battery {

// The battery capacity, received in millionths of an ampere-hour.
struct BatCap
{
    static QString title() { return QObject::tr("Battery capacity, Ah"); }
    static QString text(long long value) { return QString::number(double(value) / 1000000, 'g', 6); }
};

} // namespace razero::data::params::battery
