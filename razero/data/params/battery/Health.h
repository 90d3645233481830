#pragma once

#include <QObject>
#include <QString>

namespace razero::data::params::battery {

// The battery health as the receiver words it.
struct Health
{
    static QString title() { return QObject::tr("Health"); }
};

} // namespace razero::data::params::battery
