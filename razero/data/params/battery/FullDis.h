#pragma once

#include "utils/Format.h"

#include <QObject>
#include <QString>

namespace razero::data::params::battery {

// The time to a full discharge, in seconds.
struct FullDis
{
    static QString title() { return QObject::tr("Full discharge time"); }
    static QString text(long long value) { return utils::Format::time(int(value)); }
};

} // namespace razero::data::params::battery
