#pragma once

#include "razeroModem/data/IInfo.h"
#include "razeroModem/data/command/data/Group.h"

namespace razero_modem::data::command::data {

// Identity and state of the modem ("inf"). Its "eoch" is filled like the rest
// but has no accessor.
class Info final : public Group, public IInfo
{
public:
    Info(IHelper& helper, IChanges& changes);

    utils::data::control::IString& id_() override;
    utils::data::control::IString& model() override;
    utils::data::control::IString& serialNum() override;
    utils::data::control::IString& verFw() override;
    utils::data::control::IString& verBl() override;
    utils::data::control::IString& cpuNum() override;
    utils::data::control::IString& revDig() override;
    utils::data::control::IString& revRf() override;
    utils::data::control::IString& thempDig() override;
    utils::data::control::IString& thempRf() override;
    utils::data::control::IString& wlanIpAddr() override;
};

} // namespace razero_modem::data::command::data
