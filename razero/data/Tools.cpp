#include "razero/data/Tools.h"

#include "razero/data/tools/FwLoader.h"
#include "razero/data/tools/ResetReceiver.h"
#include "razero/data/tools/ntrip/client/corrections/Format.h"
#include "razero/data/tools/ntrip/client/corrections/Nmea.h"
#include "receiver/data/tools/ntrip/Client.h"

namespace razero::data {

Tools::Tools(receiver::Signals& hub)
    : m_format(std::make_unique<tools::ntrip::client::corrections::Format>(hub))
    , m_nmea(std::make_unique<tools::ntrip::client::corrections::Nmea>(hub))
    , m_fwLoader(std::make_unique<tools::FwLoader>(hub))
    , m_resetReceiver(std::make_unique<tools::ResetReceiver>(hub))
    , m_ntripClient(std::make_unique<receiver::data::tools::ntrip::Client>(hub, *m_format, *m_nmea))
{
}

Tools::~Tools() = default;

tools::IFwLoader& Tools::fwLoader()
{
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

} // namespace razero::data
