/*
 * Gives access to what the modem tells about itself, such as versions and temperatures, as text
 * controls without setters.
 */
#pragma once

#include "utils/data/control/IString.h"

namespace razero_modem::data {

// Identity and state of the modem, read-only.
class IInfo
{
public:
    virtual ~IInfo() = default;

    virtual utils::data::control::IString& id_() = 0;
    virtual utils::data::control::IString& model() = 0;
    virtual utils::data::control::IString& serialNum() = 0;
    virtual utils::data::control::IString& verFw() = 0;
    virtual utils::data::control::IString& verBl() = 0;
    virtual utils::data::control::IString& cpuNum() = 0;
    virtual utils::data::control::IString& revDig() = 0;
    virtual utils::data::control::IString& revRf() = 0;
    virtual utils::data::control::IString& thempDig() = 0;
    virtual utils::data::control::IString& thempRf() = 0;
    // CfgList::parseEntry() treats keys with "wlan,ipaddr" specially: "a,wlan,ipaddr" splits into
    // group "a" and parameter "wlan,ipaddr", while another three-piece key such as "a,b,c" splits
    // into "a,b" and "c".
    virtual utils::data::control::IString& wlanIpAddr() = 0;
};

} // namespace razero_modem::data
