/*
 * Declares the WLAN group with two ways in: setValue() takes a parameter name with its text, while
 * IWlan hands out each setting as a control with a setter beside it. The mode and the security are
 * chosen by list index; names, pass phrases and ports are set as strings.
 */
#pragma once

#include "razeroModem/data/IWlan.h"
#include "razeroModem/data/command/data/Group.h"

#include <memory>

namespace razero_modem::data::command::data {

namespace wlan {
class Mode;
class Auth;
}

// The WLAN bridge ("net,wlan"). Its address is reported in "inf". Refused
// edits are reported on the hub.
class Wlan final : public Group, public IWlan
{
public:
    Wlan(receiver::Signals& hub, IHelper& helper, IChanges& changes);
    // Must be defined where wlan::Mode and wlan::Auth are complete, because destroying the
    // unique_ptr members deletes both; the forward declarations above are not enough for that.
    ~Wlan() override;

    void setValue(QByteArrayView param, QLatin1String value) override;
    void clear();

    receiver::data::control::IEnum& mode() override;
    void setMode(qsizetype index) override;
    utils::data::control::IString& apSsid() override;
    void setApSsid(QString const& value) override;
    utils::data::control::IString& apPassPhrase() override;
    void setApPassPhrase(QString const& value) override;
    receiver::data::control::IEnum& auth() override;
    void setAuth(qsizetype index) override;
    utils::data::control::IString& ipSsid() override;
    void setIpSsid(QString const& value) override;
    utils::data::control::IString& ipPassPhrase() override;
    void setIpPassPhrase(QString const& value) override;
    utils::data::control::IString& tcpSlot0Port() override;
    void setTcpSlot0Port(QString const& value) override;
    utils::data::control::IString& tcpSlot1Port() override;
    void setTcpSlot1Port(QString const& value) override;
    utils::data::control::IString& tcpSlot2Port() override;
    void setTcpSlot2Port(QString const& value) override;

private:
    // Held by reference, so the hub must outlive this object.
    receiver::Signals& m_hub;
    std::unique_ptr<wlan::Mode> const m_mode;
    std::unique_ptr<wlan::Auth> const m_auth;
};

} // namespace razero_modem::data::command::data
