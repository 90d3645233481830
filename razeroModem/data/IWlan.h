/*
 * Gives access to the WLAN settings: two enumerated ones set by index, and names, pass phrases and
 * ports set as text. The address reported by the modem is not here but in IInfo, as wlanIpAddr().
 */
#pragma once

#include "receiver/data/control/IEnum.h"
#include "utils/data/control/IString.h"

#include <QString>

namespace razero_modem::data {

// The WLAN bridge.
class IWlan
{
public:
    virtual ~IWlan() = default;

    virtual receiver::data::control::IEnum& mode() = 0;
    virtual void setMode(qsizetype index) = 0;
    // The ap and ip settings are separate pairs of network name and pass phrase; setting one pair
    // through this interface does not name the other.
    virtual utils::data::control::IString& apSsid() = 0;
    virtual void setApSsid(QString const& value) = 0;
    virtual utils::data::control::IString& apPassPhrase() = 0;
    virtual void setApPassPhrase(QString const& value) = 0;
    virtual receiver::data::control::IEnum& auth() = 0;
    virtual void setAuth(qsizetype index) = 0;
    virtual utils::data::control::IString& ipSsid() = 0;
    virtual void setIpSsid(QString const& value) = 0;
    virtual utils::data::control::IString& ipPassPhrase() = 0;
    virtual void setIpPassPhrase(QString const& value) = 0;
    // The ports are strings, not numbers, so this interface itself sets no numeric range for them.
    virtual utils::data::control::IString& tcpSlot0Port() = 0;
    virtual void setTcpSlot0Port(QString const& value) = 0;
    virtual utils::data::control::IString& tcpSlot1Port() = 0;
    virtual void setTcpSlot1Port(QString const& value) = 0;
    virtual utils::data::control::IString& tcpSlot2Port() = 0;
    virtual void setTcpSlot2Port(QString const& value) = 0;
};

} // namespace razero_modem::data
