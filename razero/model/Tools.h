#pragma once

#include "razero/model/tools/FwLoader.h"
#include "razero/model/tools/ResetReceiver.h"
#include "receiver/model/tools/DistToLast.h"
#include "receiver/model/tools/ScatterPlot.h"
#include "receiver/model/tools/ntrip/Client.h"

#include <QObject>

namespace settings::receiver::razero {
class ITools;
}
namespace razero::data {
class ITools;
}

namespace razero::model {

// The receiver's tools page: the firmware loader, the reset actions, and the
// NTRIP client, scatter plot and distance-to-last tools.
class Tools : public QObject
{
    Q_OBJECT
    Q_PROPERTY(razero::model::tools::FwLoader* fwLoader READ fwLoader CONSTANT)
    Q_PROPERTY(razero::model::tools::ResetReceiver* resetReceiver READ resetReceiver CONSTANT)
    Q_PROPERTY(receiver::model::tools::ntrip::Client* ntripClient READ ntripClient CONSTANT)
    Q_PROPERTY(receiver::model::tools::ScatterPlot* scatterPlot READ scatterPlot CONSTANT)
    Q_PROPERTY(receiver::model::tools::DistToLast* distToLast READ distToLast CONSTANT)

public:
    // The NTRIP client is set to wrap its corrections for a Razero receiver,
    // whatever was stored before.
    Tools(settings::receiver::razero::ITools& settings, data::ITools& data);
    ~Tools() override;

    tools::FwLoader* fwLoader() { return &m_fwLoader; }
    tools::ResetReceiver* resetReceiver() { return &m_resetReceiver; }
    receiver::model::tools::ntrip::Client* ntripClient() { return &m_ntripClient; }
    receiver::model::tools::ScatterPlot* scatterPlot() { return &m_scatterPlot; }
    receiver::model::tools::DistToLast* distToLast() { return &m_distToLast; }

signals:
    void update();
    void idle();

private:
    tools::FwLoader m_fwLoader;
    tools::ResetReceiver m_resetReceiver;
    receiver::model::tools::ntrip::Client m_ntripClient;
    receiver::model::tools::ScatterPlot m_scatterPlot;
    receiver::model::tools::DistToLast m_distToLast;
};

} // namespace razero::model
