#pragma once

#include "receiver/data/tools/scatter_plot/Height.h"
#include "receiver/model/tools/scatter_plot/Graph.h"
#include "receiver/model/tools/scatter_plot/RealAxis.h"
#include "receiver/model/tools/scatter_plot/TimeAxis.h"

#include <QString>

namespace receiver::model::tools::scatter_plot {

// The height graph: arrival time across (x, milliseconds since the epoch),
// height up (y, metres).
class Height : public Graph
{
    Q_OBJECT
    Q_PROPERTY(receiver::model::tools::scatter_plot::TimeAxis* xAxis READ xAxis CONSTANT)
    Q_PROPERTY(receiver::model::tools::scatter_plot::RealAxis* yAxis READ yAxis CONSTANT)

public:
    Height(series_list::IHelper const& helper, data::tools::scatter_plot::IFormat& format);

    TimeAxis* xAxis() { return &m_xAxis; }
    RealAxis* yAxis() { return &m_yAxis; }

    // Clears, then takes the points of dataUpdated.
    void start();
    // Takes no more points; those taken stay.
    void stop();
    void clear();

signals:
    void dataUpdated(receiver::data::tools::scatter_plot::Height data);
    void hgtChanged(QString v);
    void timeChanged(QString v);
    void interruptByTime();

private slots:
    void onDataUpdated(receiver::data::tools::scatter_plot::Height const& data);

private:
    TimeAxis m_xAxis;
    RealAxis m_yAxis;
};

} // namespace receiver::model::tools::scatter_plot
