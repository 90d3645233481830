#pragma once

#include "communication/model/terminalMode/Panel.h"
#include "receiver/model/tools/ScatterPlot.h"

namespace communication::model::terminalMode {

// The scatter-plot side panel: shown or not, and the scatter plot itself.
class ScatterPlot : public Panel
{
    Q_OBJECT
    Q_PROPERTY(receiver::model::tools::ScatterPlot* origin READ origin CONSTANT)

public:
    explicit ScatterPlot(receiver::model::tools::ScatterPlot& origin)
        : m_origin(origin)
    {
    }

    receiver::model::tools::ScatterPlot* origin() { return &m_origin; }

private:
    receiver::model::tools::ScatterPlot& m_origin;
};

} // namespace communication::model::terminalMode
