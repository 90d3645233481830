/*
 * Assembles the position tools from existing Razero and NMEA parts by choosing their template
 * arguments. The scatter plot, the distance tool and the GGA feed of the NTRIP client all work on
 * the signals of the position source, not on the hub itself. Only the source and the NTRIP client
 * are given the real hub.
 */
#include "communication/TerminalTools.h"

#include "nmea/data/dist_to_last/process/Response.h"
#include "nmea/protocol/parser/message/gpgga/Response.h"
#include "razero/data/meas/current/position/Command.h"
#include "razero/data/tools/ntrip/client/corrections/Nmea.h"
#include "razero/data/tools/scatter_plot/Response.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/tools/DistToLast.h"
#include "receiver/data/tools/ScatterPlot.h"
#include "receiver/data/tools/ntrip/Client.h"

namespace communication {

namespace {

// The tools wait for answers tagged as the position source tags the
// device's sentences; what they send to ask is dropped by the source.
using PositionCommand = razero::data::meas::current::position::Command;
using ScatterPlot = receiver::data::tools::ScatterPlot<razero::data::tools::scatter_plot::Response, PositionCommand>;
using DistToLast = receiver::data::tools::DistToLast<razero::protocol::command::Format, PositionCommand,
                                                     nmea::protocol::parser::message::gpgga::Response,
                                                     nmea::data::dist_to_last::process::Response>;
using Gga = razero::data::tools::ntrip::client::corrections::Nmea;


} // namespace

// The source must exist first, since its tools() is passed to three of the objects below. The
// client gets references to m_format and m_gga, so both must be built before it and outlive it.
TerminalTools::TerminalTools(receiver::Signals& hub)
    : m_source(hub)
    , m_gga(std::make_unique<Gga>(m_source.tools()))
    , m_ntripClient(std::make_unique<receiver::data::tools::ntrip::Client>(hub, m_format, *m_gga))
    , m_scatterPlot(std::make_unique<ScatterPlot>(m_source.tools(), &razero::protocol::command::Format::singleMessageCommand))
    , m_distToLast(std::make_unique<DistToLast>(m_source.tools()))
{
}

TerminalTools::~TerminalTools() = default;

} // namespace communication
