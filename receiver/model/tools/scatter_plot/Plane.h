#pragma once

#include "receiver/data/tools/scatter_plot/Plane.h"
#include "receiver/model/tools/scatter_plot/Graph.h"
#include "receiver/model/tools/scatter_plot/RealAxis.h"

#include <QString>

namespace receiver::model::tools::scatter_plot {

// The plan graph: longitude across (x), latitude up (y).
class Plane : public Graph
{
    Q_OBJECT
    Q_PROPERTY(receiver::model::tools::scatter_plot::RealAxis* xAxis READ xAxis CONSTANT)
    Q_PROPERTY(receiver::model::tools::scatter_plot::RealAxis* yAxis READ yAxis CONSTANT)

public:
    Plane(series_list::IHelper const& helper, data::tools::scatter_plot::IFormat& format);

    RealAxis* xAxis() { return &m_xAxis; }
    RealAxis* yAxis() { return &m_yAxis; }

    // Clears, then takes the points of dataUpdated.
    void start();
    // Takes no more points; those taken stay.
    void stop();
    void clear();

signals:
    void dataUpdated(receiver::data::tools::scatter_plot::Plane data);
    void latChanged(QString v);
    void lonChanged(QString v);

private slots:
    void onDataUpdated(receiver::data::tools::scatter_plot::Plane const& data);

private:
    RealAxis m_xAxis;
    RealAxis m_yAxis;
};

} // namespace receiver::model::tools::scatter_plot
