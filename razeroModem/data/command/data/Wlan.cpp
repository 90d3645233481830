/*
 * Handles the "net,wlan" group: mode and security are choices with their own objects, the names,
 * pass phrases and ports are texts held by Group. Reported values come in by key through
 * setValue(). The user's texts pass the character checks of edit() first, and a refused one leaves
 * the stored text untouched.
 */
#include "razeroModem/data/command/data/Wlan.h"

#include "razeroModem/data/command/data/Id.h"
#include "razeroModem/data/command/data/String.h"
#include "razeroModem/data/command/data/wlan/Auth.h"
#include "razeroModem/data/command/data/wlan/Mode.h"

namespace razero_modem::data::command::data {

// These keys must cover those used with string() and edit() below; a key left out would throw
// there.
Wlan::Wlan(receiver::Signals& hub, IHelper& helper, IChanges& changes)
    : Group(Id::Wlan, helper, changes,
            { Id::ApSsid, Id::ApPassPhrase, Id::IpSsid, Id::IpPassPhrase, Id::TcpSlot0Port,
              Id::TcpSlot1Port, Id::TcpSlot2Port })
    , m_hub(hub)
    , m_mode(std::make_unique<wlan::Mode>(Id::Wlan, helper, changes))
    , m_auth(std::make_unique<wlan::Auth>(Id::Wlan, helper, changes))
{
}

Wlan::~Wlan() = default;

// Mode and security must be caught here, as Group does not know their keys and would only log
// them.
void Wlan::setValue(QByteArrayView param, QLatin1String value)
{
    if (param == Id::Mode)
        m_mode->setIndex(QString(value));
    else if (param == Id::Auth)
        m_auth->setIndex(QString(value));
    else
        Group::setValue(param, value);
}

// The two choices are not in Group's map, so they are cleared separately; without that they would
// keep the last reported selection.
void Wlan::clear()
{
    m_mode->clear();
    m_auth->clear();
    Group::clear();
}

receiver::data::control::IEnum& Wlan::mode() { return *m_mode; }
void Wlan::setMode(qsizetype index) { m_mode->setIndex(index); }
utils::data::control::IString& Wlan::apSsid() { return string(Id::ApSsid); }
void Wlan::setApSsid(QString const& value) { edit(m_hub, Id::ApSsid, value); }
utils::data::control::IString& Wlan::apPassPhrase() { return string(Id::ApPassPhrase); }
// A refusal names the parameter by its title and does not quote the text, so the pass phrase stays
// out of the error line.
void Wlan::setApPassPhrase(QString const& value) { edit(m_hub, Id::ApPassPhrase, value); }
receiver::data::control::IEnum& Wlan::auth() { return *m_auth; }
void Wlan::setAuth(qsizetype index) { m_auth->setIndex(index); }
utils::data::control::IString& Wlan::ipSsid() { return string(Id::IpSsid); }
void Wlan::setIpSsid(QString const& value) { edit(m_hub, Id::IpSsid, value); }
utils::data::control::IString& Wlan::ipPassPhrase() { return string(Id::IpPassPhrase); }
void Wlan::setIpPassPhrase(QString const& value) { edit(m_hub, Id::IpPassPhrase, value); }
utils::data::control::IString& Wlan::tcpSlot0Port() { return string(Id::TcpSlot0Port); }
// Ports are kept as text like the names, so they take the same way through edit() and are recorded
// as the user typed them.
void Wlan::setTcpSlot0Port(QString const& value) { edit(m_hub, Id::TcpSlot0Port, value); }
utils::data::control::IString& Wlan::tcpSlot1Port() { return string(Id::TcpSlot1Port); }
void Wlan::setTcpSlot1Port(QString const& value) { edit(m_hub, Id::TcpSlot1Port, value); }
utils::data::control::IString& Wlan::tcpSlot2Port() { return string(Id::TcpSlot2Port); }
void Wlan::setTcpSlot2Port(QString const& value) { edit(m_hub, Id::TcpSlot2Port, value); }

} // namespace razero_modem::data::command::data
