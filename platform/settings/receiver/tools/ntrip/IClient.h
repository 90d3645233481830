#pragma once

#include "settings/ISettingValue.h"
#include "settings/receiver/tools/ntrip/client/INmea.h"
#include "settings/ui/IExpanded.h"
#include <QString>
#include <QStringList>

namespace settings::receiver::tools::ntrip {

// The NTRIP client tool: the caster, the stream and the choices made.
// version: 0 "1.0", 1 "2.0"; dataFormat: 0 RTCM3 ... 5 Generic; receiver:
// 0 unknown, 1 Razero, 2 U-blox. recents: "host:port" texts, or the host
// alone for port 0.
class IClient : public ui::IExpanded
{
public:
    virtual ISettingValue<QString>& host() = 0;
    virtual ISettingValue<int>& port() = 0;
    virtual ISettingValue<QString>& login() = 0;
    virtual ISettingValue<QString>& password() = 0;
    virtual ISettingValue<QString>& mountPoint() = 0;
    virtual client::INmea& nmea() = 0;
    virtual ISettingValue<int>& version() = 0;
    virtual ISettingValue<int>& dataFormat() = 0;
    virtual ISettingValue<int>& receiver() = 0;
    virtual ISettingValue<QStringList>& recents() = 0;
};

} // namespace settings::receiver::tools::ntrip
