/*
 * Ties the WLAN controls to the data through two small helpers, one for choices and one for texts.
 * The address has no write path, since it is only reported. One update() refreshes all ten
 * controls.
 */
#include "razeroModem/model/Wlan.h"

#include "razeroModem/data/IWlan.h"

namespace razero_modem::model {

Wlan::Wlan(settings::ISettingValue<bool>& expanded, data::IWlan& data,
           utils::data::control::IString& ipAddr)
    : ExpandedObject(expanded)
    , m_mode(data.mode())
    , m_auth(data.auth())
    , m_apSsid(data.apSsid())
    , m_apPassPhrase(data.apPassPhrase())
    , m_ipAddr(ipAddr)
    , m_ipSsid(data.ipSsid())
    , m_ipPassPhrase(data.ipPassPhrase())
    , m_tcpSlot0Port(data.tcpSlot0Port())
    , m_tcpSlot1Port(data.tcpSlot1Port())
    , m_tcpSlot2Port(data.tcpSlot2Port())
{
    connect(this, &Wlan::update, this, [this] {
        emit m_mode.update();
        emit m_auth.update();
        emit m_apSsid.update();
        emit m_apPassPhrase.update();
        // This source belongs to the info data and not to the WLAN data; Params passes it in.
        emit m_ipAddr.update();
        emit m_ipSsid.update();
        emit m_ipPassPhrase.update();
        emit m_tcpSlot0Port.update();
        emit m_tcpSlot1Port.update();
        emit m_tcpSlot2Port.update();
    });

    // After the setter, the choice is updated so that the view reads back the index the data now
    // holds.
    auto choice = [this, &data](control::Enum& control, void (data::IWlan::*set)(qsizetype)) {
        connect(&control, &control::Enum::setValue, this, [&control, &data, set](qsizetype index) {
            (data.*set)(index);
            emit control.update();
        });
    };
    choice(m_mode, &data::IWlan::setMode);
    choice(m_auth, &data::IWlan::setAuth);

    // No update is needed here, because Edit::setValue() emits valueChanged() once the setter has
    // returned.
    auto text = [this, &data](control::Edit& control, void (data::IWlan::*set)(QString const&)) {
        connect(&control, &control::Edit::changeValue, this,
                [&data, set](QString const& v) { (data.*set)(v); });
    };
    text(m_apSsid, &data::IWlan::setApSsid);
    text(m_apPassPhrase, &data::IWlan::setApPassPhrase);
    text(m_ipSsid, &data::IWlan::setIpSsid);
    text(m_ipPassPhrase, &data::IWlan::setIpPassPhrase);
    // Ports travel as text: writing "8080" calls setTcpSlot0Port("8080"), with no number check on
    // this side.
    text(m_tcpSlot0Port, &data::IWlan::setTcpSlot0Port);
    text(m_tcpSlot1Port, &data::IWlan::setTcpSlot1Port);
    text(m_tcpSlot2Port, &data::IWlan::setTcpSlot2Port);
}

} // namespace razero_modem::model
