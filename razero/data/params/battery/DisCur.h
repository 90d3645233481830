#pragma once

#include <QObject>
#include <QString>

namespace razero::data::params::battery {

// The discharge current, received in thousandths of a milliampere.
struct DisCur
{
    static QString title() { return QObject::tr("Discharge current, mA"); }
    static QString text(long long value) { return QString::number(double(value) / 1000, 'g', 6); }
};

} // namespace razero::data::params::battery
