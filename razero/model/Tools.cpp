/*
 * Builds the models of the tools page from stored settings and receiver data, fixing the NTRIP
 * client's receiver kind on the way.
 */
#include "razero/model/Tools.h"

#include "razero/data/ITools.h"
#include "settings/receiver/razero/ITools.h"

namespace razero::model {

namespace {

// The receiver kind the NTRIP client forwards corrections to.
constexpr int razeroReceiver = 1;

settings::receiver::tools::ntrip::IClient& forRazero(settings::receiver::tools::ntrip::IClient& client)
{
    // Called from the initializer list, so the value is set before the client model receives these
    // settings.
    client.receiver().setValue(razeroReceiver);
    return client;
}

} // namespace

Tools::Tools(settings::receiver::razero::ITools& settings, data::ITools& data)
    : m_fwLoader(data.fwLoader())
    , m_resetReceiver(settings.resetReceiver(), data.resetReceiver())
    , m_ntripClient(forRazero(settings.ntripClient()), data.ntripClient())
    , m_scatterPlot(data.scatterPlot())
    , m_distToLast(settings.distToLast(), data.distToLast())
{
    // Of the tools here, just the firmware loader follows the page's update and idle.
    connect(this, &Tools::update, &m_fwLoader, &tools::FwLoader::update);
    connect(this, &Tools::idle, &m_fwLoader, &tools::FwLoader::idle);
}

Tools::~Tools() = default;

} // namespace razero::model
