#pragma once

#include <QObject>
#include <QString>

namespace razero::data::params::battery {

// The charge left, in percent.
struct Capacity
{
    static QString title() { return QObject::tr("Capacity, %"); }
    static QString text(long long value) { return QString::number(value); }
};

} // namespace razero::data::params::battery
