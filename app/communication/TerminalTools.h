#pragma once

#include "nmea/data/PositionSource.h"
#include "nmea/data/tools/ntrip/Unchanged.h"
#include "receiver/Signals.h"
#include "receiver/data/tools/IDistToLast.h"
#include "receiver/data/tools/IScatterPlot.h"
#include "receiver/data/tools/ntrip/IClient.h"
#include "receiver/data/tools/ntrip/client/corrections/INmea.h"

#include <memory>

namespace communication {

// The position tools of the terminal mode over a device that is only
// listened to: the scatter plot and the distance to the last point take the
// GGA sentences the device sends on its own; the NTRIP client uploads those
// sentences to the caster and hands the caster's corrections to the device
// as they come, without switching anything on it. Nothing else reaches the
// device.
class TerminalTools
{
public:
    explicit TerminalTools(receiver::Signals& hub);
    ~TerminalTools();

    TerminalTools(TerminalTools const&) = delete;
    TerminalTools& operator=(TerminalTools const&) = delete;

    receiver::data::tools::IScatterPlot& scatterPlot() { return *m_scatterPlot; }
    receiver::data::tools::IDistToLast& distToLast() { return *m_distToLast; }
    receiver::data::tools::ntrip::IClient& ntripClient() { return *m_ntripClient; }

private:
    // Built in this order, destroyed in the reverse one.
    nmea::data::PositionSource m_source;
    nmea::data::tools::ntrip::Unchanged m_format;
    std::unique_ptr<receiver::data::tools::ntrip::client::corrections::INmea> const m_gga;
    std::unique_ptr<receiver::data::tools::ntrip::IClient> const m_ntripClient;
    std::unique_ptr<receiver::data::tools::IScatterPlot> const m_scatterPlot;
    std::unique_ptr<receiver::data::tools::IDistToLast> const m_distToLast;
};

} // namespace communication
