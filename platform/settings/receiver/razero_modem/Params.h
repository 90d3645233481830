#pragma once

#include "settings/Value.h"
#include "settings/receiver/razero_modem/IParams.h"

namespace settings::receiver::razero_modem {

// Modem parameter sections stored below one group, each as
// "<section>/expanded"; all closed at first.
class Params final : public IParams
{
public:
    Params(Storage& storage, QString const& group);

    ISettingValue<bool>& led() override;
    ISettingValue<bool>& bluetooth() override;
    ISettingValue<bool>& route() override;
    ISettingValue<bool>& uhf() override;
    ISettingValue<bool>& wlan() override;

private:
    Value<bool> led_;
    Value<bool> bluetooth_;
    Value<bool> route_;
    Value<bool> uhf_;
    Value<bool> wlan_;
};

} // namespace settings::receiver::razero_modem
