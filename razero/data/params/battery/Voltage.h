#pragma once

#include <QObject>
#include <QString>

namespace razero::data::params::battery {

// The battery voltage, received in millionths of a volt.
struct Voltage
{
    static QString title() { return QObject::tr("Voltage, V"); }
    static QString text(long long value) { return QString::number(double(value) / 1000000, 'g', 6); }
};

} // namespace razero::data::params::battery
