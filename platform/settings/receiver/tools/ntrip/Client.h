#pragma once

#include "settings/Value.h"
#include "settings/receiver/tools/ntrip/IClient.h"
#include "settings/receiver/tools/ntrip/client/Nmea.h"

namespace settings::receiver::tools::ntrip {

// The NTRIP client stored below one group: "expanded", "host", "port" (2101
// at first), "login", "password", "mountPoint", "nmea", "version" (2.0 at
// first), "dataFormat" (RTCM3), "receiver" (unknown), "recents" (none).
class Client final : public IClient
{
public:
    Client(Storage& storage, QString const& group);

    ISettingValue<bool>& expanded() override;
    ISettingValue<QString>& host() override;
    ISettingValue<int>& port() override;
    ISettingValue<QString>& login() override;
    ISettingValue<QString>& password() override;
    ISettingValue<QString>& mountPoint() override;
    client::INmea& nmea() override;
    ISettingValue<int>& version() override;
    ISettingValue<int>& dataFormat() override;
    ISettingValue<int>& receiver() override;
    ISettingValue<QStringList>& recents() override;

private:
    Value<bool> expanded_;
    Value<QString> host_;
    Value<int> port_;
    Value<QString> login_;
    Value<QString> password_;
    Value<QString> mountPoint_;
    client::Nmea nmea_;
    Value<int> version_;
    Value<int> dataFormat_;
    Value<int> receiver_;
    Value<QStringList> recents_;
};

} // namespace settings::receiver::tools::ntrip
