#pragma once

#include "razeroModem/data/command/data/Enum.h"
#include "razeroModem/data/command/data/Id.h"

#include <QObject>

namespace razero_modem::data::command::data::wlan {

// WLAN security. The text of an open network is translated once, when built.
class Auth final : public Enum
{
public:
    Auth(QByteArrayView group, IHelper& helper, IChanges& changes)
        : Enum(group, Id::Auth, helper, changes, { "wpa", "wpa2", "wpa3", "open" },
               { "WPA", "WPA2", "WPA3", QObject::tr("Open network") })
    {
    }
};

} // namespace razero_modem::data::command::data::wlan
