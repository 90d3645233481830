/*
 * Builds the terminal mode's models over its own group of settings and one shared set of tools.
 * Only the satellites take their settings from outside that group.
 */
#include "communication/TerminalParts.h"

namespace communication {

namespace {

// The corrections go to the device as the caster sends them.
constexpr int anyReceiver = 0;

// Overwrites the stored receiver choice before the client model is built over these settings, so a
// value kept from an earlier run has no effect.
settings::receiver::tools::ntrip::IClient& unframed(settings::receiver::tools::ntrip::IClient& client)
{
    client.receiver().setValue(anyReceiver);
    return client;
}

} // namespace

// The member order matters: the tools come before the models that use them, and m_sectionMeas and
// m_scriptFiles before their users.
TerminalParts::TerminalParts(receiver::Signals& hub, settings::ICollection& settings)
    : m_tools(hub)
    , m_config(settings.terminalMode().terminal().config())
    , m_endLine(settings.terminalMode().terminal().endLine())
    , m_recent(settings.terminalMode().recent())
    , m_scatterPlot(m_tools.scatterPlot())
    , m_scatterPlotPanel(m_scatterPlot)
    , m_distToLast(settings.terminalMode().distToLast(), m_tools.distToLast())
    , m_ntripClient(unframed(settings.terminalMode().ntripClient()), m_tools.ntripClient())
    , m_meas(hub)
    , m_sectionMeas(hub)
    , m_nmea(settings.terminalMode().nmea(), m_sectionMeas)
    , m_satellites(hub, settings.satellites())
    , m_scriptFiles(hub, scriptsFolder, QString::fromLatin1(scriptsExtension))
    , m_scripts(m_scriptFiles, false)
{
}

TerminalParts::~TerminalParts() = default;

} // namespace communication
