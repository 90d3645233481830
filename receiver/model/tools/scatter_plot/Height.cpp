/*
 * Turns height data into points of a graph over time. While started, each valid dataUpdated moves
 * both axes and appends a point; a selected point goes the other way, from coordinates back to
 * texts.
 */
#include "receiver/model/tools/scatter_plot/Height.h"

#include <QDateTime>
#include <QTimeZone>

namespace receiver::model::tools::scatter_plot {

Height::Height(series_list::IHelper const& helper, data::tools::scatter_plot::IFormat& format)
    : Graph(helper, format)
{
    connect(this, &Graph::ptChanged, this, [this](double x, double y) {
        emit hgtChanged(m_format.alt(y));
        // x is read back as UTC: 3661000 gives "01:01:01".
        auto const time = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(x), QTimeZone::utc());
        emit timeChanged(time.toString(QStringLiteral("hh:mm:ss")));
    });
    connect(&m_xAxis, &TimeAxis::interruptByTime, this, &Height::interruptByTime);
}

void Height::start()
{
    clear();
    // The unique connection keeps a repeated start() from adding each point twice.
    connect(this, &Height::dataUpdated, this, &Height::onDataUpdated, Qt::UniqueConnection);
}

void Height::stop()
{
    disconnect(this, &Height::dataUpdated, this, &Height::onDataUpdated);
}

void Height::clear()
{
    m_xAxis.clear();
    m_yAxis.unset();
    m_series.clear();
}

void Height::onDataUpdated(data::tools::scatter_plot::Height const& data)
{
    if (!data.valid)
        return;
    // One reading of the clock serves axis and point, so they cannot disagree.
    QDateTime const now = QDateTime::currentDateTime();
    m_xAxis.setBounds(now);
    m_yAxis.setBounds(data.height);
    m_series.append(data.solution, static_cast<double>(now.toMSecsSinceEpoch()), data.height);
}

} // namespace receiver::model::tools::scatter_plot
