#pragma once

#include "razero/data/ITools.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data {

namespace tools {
class FwLoader;
class ResetReceiver;
namespace ntrip::client::corrections {
class Format;
class Nmea;
} // namespace ntrip::client::corrections
} // namespace tools

// Owns the receiver tools. The NTRIP client refers to the correction format
// switch and the GGA source made before it, and goes before them.
class Tools : public ITools
{
public:
    explicit Tools(receiver::Signals& hub);
    ~Tools() override;

    Tools(Tools const&) = delete;
    Tools& operator=(Tools const&) = delete;

    tools::IFwLoader& fwLoader() override;
    tools::IResetReceiver& resetReceiver() override;
    receiver::data::tools::ntrip::IClient& ntripClient() override;
    receiver::data::tools::IScatterPlot& scatterPlot() override;
    receiver::data::tools::IDistToLast& distToLast() override;

private:
    // Built in this order, destroyed in the reverse one.
    std::unique_ptr<tools::ntrip::client::corrections::Format> const m_format;
    std::unique_ptr<tools::ntrip::client::corrections::Nmea> const m_nmea;
    std::unique_ptr<tools::FwLoader> const m_fwLoader;
    std::unique_ptr<tools::ResetReceiver> const m_resetReceiver;
    std::unique_ptr<receiver::data::tools::ntrip::IClient> const m_ntripClient;
    std::unique_ptr<receiver::data::tools::IScatterPlot> const m_scatterPlot;
    std::unique_ptr<receiver::data::tools::IDistToLast> const m_distToLast;
};

} // namespace razero::data
