#pragma once

#include "receiver/data/control/Enum.h"

#include <QObject>
#include <QString>

namespace razero::data::params::led::command {

// What the receiver's wireless LED shows: its Bluetooth or its Wi-Fi.
struct Wireless
{
    static constexpr char id[] = "WRLED";
    static constexpr char name[] = "WIRELESS,LEDMODE";

    static QString title() { return QObject::tr("Wireless"); }
    static receiver::data::control::Enum::Values enumValues()
    {
        return { { "BT", [] { return QStringLiteral("Bluetooth"); } },
                 { "WIFI", [] { return QStringLiteral("WiFi"); } } };
    }
};

} // namespace razero::data::params::led::command
