#pragma once

#include "utils/Title.h"

#include <QObject>
#include <QString>

namespace razero::data::params::battery {

// The battery temperature in degrees Celsius.
struct Temperature
{
    static QString title() { return QObject::tr("Temperature, %1C").arg(utils::Title::degree()); }
    static QString text(long long value) { return QString::number(value); }
};

} // namespace razero::data::params::battery
