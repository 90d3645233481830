/*
 * Builds the receiver tools on one hub and lends them out by reference. The firmware loader and
 * the reset are Razero classes; the NTRIP client, the scatter plot and the distance to the last
 * point are generic ones fitted to this device, the client by two helper objects, the other two by
 * the types in the aliases below. Both of those ask for positions with the same command.
 */
#include "razero/data/Tools.h"

#include "nmea/data/dist_to_last/process/Response.h"
#include "nmea/protocol/parser/message/gpgga/Response.h"
#include "razero/data/meas/current/position/Command.h"
#include "razero/data/tools/FwLoader.h"
#include "razero/data/tools/ResetReceiver.h"
#include "razero/data/tools/ntrip/client/corrections/Format.h"
#include "razero/data/tools/ntrip/client/corrections/Nmea.h"
#include "razero/data/tools/scatter_plot/Response.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/tools/DistToLast.h"
#include "receiver/data/tools/ScatterPlot.h"
#include "receiver/data/tools/ntrip/Client.h"

namespace razero::data {

namespace {

using PositionCommand = meas::current::position::Command;
// Positions for the scatter plot, asked for once a second as GGA messages.
using ScatterPlot = receiver::data::tools::ScatterPlot<tools::scatter_plot::Response, PositionCommand>;
using DistToLast = receiver::data::tools::DistToLast<razero::protocol::command::Format, PositionCommand,
                                                     nmea::protocol::parser::message::gpgga::Response,
                                                     nmea::data::dist_to_last::process::Response>;

} // namespace

// The NTRIP client takes both helpers by dereferencing them while the initialisers run, so
// m_format and m_nmea must stay declared ahead of it. The scatter plot receives the function that
// builds its request line, whereas DistToLast has the format as a template argument.
Tools::Tools(receiver::Signals& hub)
    : m_format(std::make_unique<tools::ntrip::client::corrections::Format>(hub))
    , m_nmea(std::make_unique<tools::ntrip::client::corrections::Nmea>(hub))
    , m_fwLoader(std::make_unique<tools::FwLoader>(hub))
    , m_resetReceiver(std::make_unique<tools::ResetReceiver>(hub))
    , m_ntripClient(std::make_unique<receiver::data::tools::ntrip::Client>(hub, *m_format, *m_nmea))
    , m_scatterPlot(std::make_unique<ScatterPlot>(hub, &razero::protocol::command::Format::singleMessageCommand))
    , m_distToLast(std::make_unique<DistToLast>(hub))
{
}

// Defaulted here, where the types that the header only forward-declares are complete and can be
// deleted.
Tools::~Tools() = default;

tools::IFwLoader& Tools::fwLoader()
{
    // The conversion to the interface needs the full FwLoader class, so this cannot move into the
    // header.
    return *m_fwLoader;
}

tools::IResetReceiver& Tools::resetReceiver()
{
    return *m_resetReceiver;
}

receiver::data::tools::ntrip::IClient& Tools::ntripClient()
{
    return *m_ntripClient;
}

receiver::data::tools::IScatterPlot& Tools::scatterPlot()
{
    return *m_scatterPlot;
}

receiver::data::tools::IDistToLast& Tools::distToLast()
{
    return *m_distToLast;
}

} // namespace razero::data
