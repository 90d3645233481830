/*
 * Turns positions into points of a plan. While started, each valid dataUpdated widens both axes
 * and appends a point; a selected point is turned back into longitude and latitude texts.
 */
#include "receiver/model/tools/scatter_plot/Plane.h"

namespace receiver::model::tools::scatter_plot {

Plane::Plane(series_list::IHelper const& helper, data::tools::scatter_plot::IFormat& format)
    : Graph(helper, format)
{
    connect(this, &Graph::ptChanged, this, [this](double x, double y) {
        emit lonChanged(m_format.lon(x));
        emit latChanged(m_format.lat(y));
    });
}

void Plane::start()
{
    clear();
    // Unique, so a second start() without stop() does not double the points.
    connect(this, &Plane::dataUpdated, this, &Plane::onDataUpdated, Qt::UniqueConnection);
}

void Plane::stop()
{
    disconnect(this, &Plane::dataUpdated, this, &Plane::onDataUpdated);
}

void Plane::clear()
{
    m_xAxis.unset();
    m_yAxis.unset();
    m_series.clear();
}

void Plane::onDataUpdated(data::tools::scatter_plot::Plane const& data)
{
    if (!data.valid)
        return;
    m_xAxis.setBounds(data.lon);
    m_yAxis.setBounds(data.lat);
    m_series.append(data.solution, data.lon, data.lat);
}

} // namespace receiver::model::tools::scatter_plot
