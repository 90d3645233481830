/*
 * Groups two choices, seven editable texts and one read-only address in a collapsible section.
 * Written values leave through the controls' signals and reach the data setters connected in the
 * constructor. New values come the other way, when Params emits update() after a configuration
 * read.
 */
#pragma once

#include "razeroModem/model/control/Edit.h"
#include "razeroModem/model/control/Enum.h"
#include "receiver/model/control/ExpandedObject.h"
#include "utils/model/control/String.h"

namespace utils::data::control {
class IString;
}

namespace razero_modem::data {
class IWlan;
}

namespace razero_modem::model {

// The WLAN section; its address is the one the modem reports in "inf".
class Wlan : public receiver::model::control::ExpandedObject
{
    Q_OBJECT
    Q_PROPERTY(razero_modem::model::control::Enum* mode READ mode CONSTANT)
    Q_PROPERTY(razero_modem::model::control::Enum* auth READ auth CONSTANT)
    Q_PROPERTY(razero_modem::model::control::Edit* apSsid READ apSsid CONSTANT)
    Q_PROPERTY(razero_modem::model::control::Edit* apPassPhrase READ apPassPhrase CONSTANT)
    Q_PROPERTY(utils::model::control::String* ipAddr READ ipAddr CONSTANT)
    Q_PROPERTY(razero_modem::model::control::Edit* ipSsid READ ipSsid CONSTANT)
    Q_PROPERTY(razero_modem::model::control::Edit* ipPassPhrase READ ipPassPhrase CONSTANT)
    Q_PROPERTY(razero_modem::model::control::Edit* tcpSlot0Port READ tcpSlot0Port CONSTANT)
    Q_PROPERTY(razero_modem::model::control::Edit* tcpSlot1Port READ tcpSlot1Port CONSTANT)
    Q_PROPERTY(razero_modem::model::control::Edit* tcpSlot2Port READ tcpSlot2Port CONSTANT)

public:
    // ipAddr is a separate argument because it comes from another data object. Both data and
    // ipAddr are used by reference, so they must outlive the section.
    Wlan(settings::ISettingValue<bool>& expanded, data::IWlan& data,
         utils::data::control::IString& ipAddr);

    control::Enum* mode() { return &m_mode; }
    control::Enum* auth() { return &m_auth; }
    control::Edit* apSsid() { return &m_apSsid; }
    control::Edit* apPassPhrase() { return &m_apPassPhrase; }
    // A String and not an Edit: the view can show the address but has no connection here for
    // changing it.
    utils::model::control::String* ipAddr() { return &m_ipAddr; }
    control::Edit* ipSsid() { return &m_ipSsid; }
    control::Edit* ipPassPhrase() { return &m_ipPassPhrase; }
    control::Edit* tcpSlot0Port() { return &m_tcpSlot0Port; }
    control::Edit* tcpSlot1Port() { return &m_tcpSlot1Port; }
    control::Edit* tcpSlot2Port() { return &m_tcpSlot2Port; }

signals:
    // Reaches all ten controls, the address included.
    void update();
    void idle();

private:
    // Written by index; the matching names come from the control's values().
    control::Enum m_mode;
    control::Enum m_auth;
    control::Edit m_apSsid;
    control::Edit m_apPassPhrase;
    utils::model::control::String m_ipAddr;
    control::Edit m_ipSsid;
    control::Edit m_ipPassPhrase;
    // The three ports are texts like the others, so any check of the number has to happen behind
    // the setters.
    control::Edit m_tcpSlot0Port;
    control::Edit m_tcpSlot1Port;
    control::Edit m_tcpSlot2Port;
};

} // namespace razero_modem::model
