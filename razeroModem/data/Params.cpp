/*
 * Runs the modem's configuration reads and saves and passes their outcome to one observer. A read
 * clears the pending edits, then CfgList sends the request and fills the groups; a save sends the
 * edits as commands through CfgSave. Three flags follow the connection, the read and the status
 * line, so that a failure is shown only for a modem that is there and is taken away only while its
 * text still stands.
 */
#include "razeroModem/data/Params.h"

#include "razeroModem/data/IChanges.h"
#include "razeroModem/data/IParamsObserver.h"
#include "razeroModem/data/command/data/Changes.h"
#include "razeroModem/data/command/data/Helper.h"
#include "receiver/Signals.h"
#include "settings/connection/IReceiverProtocol.h"

#include <utility>

namespace razero_modem::data {

// The change list takes the helper, and CfgList takes both, so the declaration order in the header
// matters here.
Params::Params(receiver::Signals& hub, settings::connection::IReceiverProtocol& protocol, bool connected)
    : m_hub(hub)
    , m_protocol(protocol)
    , m_helper(command::data::Helper::instance())
    , m_changes(std::make_unique<command::data::Changes>(m_helper))
    , m_cmdMode(hub)
    , m_cfgList(hub, m_helper, *m_changes)
    , m_cfgSave(hub)
{
    // Parenting members is sound in Qt: they are destroyed before the QObject base and then leave
    // its child list, so they are not deleted twice.
    m_cmdMode.setParent(this);
    m_cfgList.setParent(this);
    m_cfgSave.setParent(this);
    // Both conditions count. With connected false and a stored kind of RazeroModem the request
    // still goes out, but m_readOut stays false and a timeout shows nothing.
    m_modemConnected = connected && modem();
    m_readOut = m_modemConnected;
    m_changes->clear();
    m_cfgList.process();

    connect(&hub, &receiver::Signals::connected, this, &Params::onConnected);
    connect(&hub, &receiver::Signals::disconnected, this, &Params::onDisconnected);
    // Any text on the status line replaces the failure's.
    connect(&hub, &receiver::Signals::error, this, [this] { m_failureShown = false; });
    connect(&hub, &receiver::Signals::message, this, [this] { m_failureShown = false; });
    connect(&m_cmdMode, &command::CmdMode::valid, this, [this](std::function<void()> fn) {
        if (m_observer)
            m_observer->cmdModeObtained(std::move(fn));
    });
    connect(&m_cmdMode, &command::CmdMode::interrupt, this, [this] {
        if (m_observer)
            m_observer->cmdModeFailed();
    });
    // finished() may still follow failed(): after a timeout CfgList goes on listening, and a late
    // but complete answer ends the read normally.
    connect(&m_cfgList, &command::CfgList::finished, this, &Params::onConfigObtained);
    connect(&m_cfgList, &command::CfgList::failed, this, &Params::onConfigFailed);
    connect(&m_cfgSave, &command::CfgSave::finished, this, [this] {
        if (m_observer)
            m_observer->saveConfigFinished();
    });
    connect(&m_cfgSave, &command::CfgSave::step, this, [this] {
        if (m_observer)
            m_observer->step();
    });
    connect(&m_cfgSave, &command::CfgSave::stepErr, this, [this](QByteArray cmd, QByteArray rsp) {
        if (m_observer)
            m_observer->stepErr(cmd, rsp);
    });
    connect(&m_cfgSave, &command::CfgSave::failed, this, [this] {
        if (m_observer)
            m_observer->saveConfigFailed();
    });
}

Params::~Params() = default;

// Tells the kind of the last confirmed device, not whether one is connected. onConnected() relies
// on the setting holding the new device's kind by the time the hub reports it.
bool Params::modem() const
{
    return m_protocol.last().value() == settings::connection::IReceiverProtocol::RazeroModem;
}

void Params::onConnected()
{
    // The hub reports every confirmed device; only a modem is asked.
    m_modemConnected = modem();
    if (m_modemConnected)
        requestConfig();
}

// The read itself is not stopped here; clearing the flags keeps its later timeout silent.
void Params::onDisconnected()
{
    m_modemConnected = false;
    m_readOut = false;
    m_failureShown = false;
}

// The empty message clears the status line. If other text has replaced the failure since, the
// handlers in the constructor have reset the flag, and that text is left alone.
void Params::onConfigObtained()
{
    // A late answer, or a read after a failed one: the failure is over.
    if (std::exchange(m_failureShown, false))
        emit m_hub.message(QString());
    if (m_observer)
        m_observer->configObtained();
}

// The second check also covers a device of another kind confirmed while the read was under way:
// m_readOut is still true then, but m_modemConnected is not.
void Params::onConfigFailed()
{
    // The groups stay as the read left them; "Update" reads again.
    if (!m_readOut || !m_modemConnected)
        return;
    emit m_hub.error(tr("Can not read the modem configuration"));
    // Must follow the emit: the hub's error() also runs the constructor's handler, which sets this
    // flag to false. Set earlier, it would be lost and a later good read would leave the error
    // standing.
    m_failureShown = true;
}

// Sets the flag by hand so that onConfigObtained() can clear the view's text after a later good
// read.
void Params::readFailed()
{
    // The view's text is on the status line now, not through the hub.
    m_failureShown = m_modemConnected;
}

// Holds one observer, not owned; a new one replaces the last, and null turns reporting off.
void Params::attachObserver(IParamsObserver* observer)
{
    m_observer = observer;
}

// fn is not run here. It comes back with valid() and goes on to the observer, which decides when
// to call it; without an observer it is dropped.
void Params::toCommandMode(std::function<void()> fn)
{
    m_cmdMode.process(fn);
}

// May be called while a read is under way: CfgList drops its subscription, buffer and group values
// before it asks again. The edits go first, without a dataChanged(), since they were made against
// the old values.
void Params::requestConfig()
{
    m_cmdMode.setParent(this);
    m_cfgList.setParent(this);
    m_cfgSave.setParent(this);
    m_readOut = m_modemConnected;
    m_changes->clear();
    m_cfgList.process();
}

// Takes the edits as they stand now, so later ones are not part of this save. The second list
// carries the same commands with secrets masked, for reports to the user. The change list is not
// emptied here; the next requestConfig() does that.
void Params::saveConfig()
{
    m_cfgSave.process(m_changes->commands(), m_changes->shownCommands());
}

// The groups are members of CfgList and are cleared and refilled in place, so these references
// stay valid across reads. m_cfgList is mutable so that const getters can hand out changeable
// groups.
IInfo& Params::info() const { return m_cfgList.info(); }
IAdc& Params::adc() const { return m_cfgList.adc(); }
ILed& Params::led() const { return m_cfgList.led(); }
IRoute& Params::route() const { return m_cfgList.route(); }
IBlt& Params::blt() const { return m_cfgList.blt(); }
IUhf& Params::uhf() const { return m_cfgList.uhf(); }
IWlan& Params::wlan() const { return m_cfgList.wlan(); }
IChanges& Params::changes() { return *m_changes; }

} // namespace razero_modem::data
