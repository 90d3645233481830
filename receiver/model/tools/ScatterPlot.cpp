/*
 * Runs two graphs from one position stream and keeps their selection in step. The stream calls
 * dataUpdated(), which hands the two parts of a fix to the graphs. A click in one graph selects by
 * index in the other, and what either graph reports as selected goes to the information model.
 * Start, stop and clear are signals whose work is done by the lambdas connected in the
 * constructor.
 */
#include "receiver/model/tools/ScatterPlot.h"

namespace receiver::model::tools {

ScatterPlot::ScatterPlot(data::tools::IScatterPlot& stream)
    : m_stream(stream)
    , m_plane(m_helper, stream.format())
    , m_height(m_helper, stream.format())
{
    m_stream.msg().attachObserver(this);

    connect(this, &ScatterPlot::start, this, [this] {
        setActive(true);
        m_info.setSelection(false);
        // The graphs are started before the stream, so that they are ready for its first fix;
        // stopping goes the other way round, stream first.
        m_plane.start();
        m_height.start();
        m_stream.msg().start();
    });
    connect(this, &ScatterPlot::stop, this, [this] {
        setActive(false);
        m_stream.msg().stop();
        m_plane.stop();
        m_height.stop();
    });
    connect(this, &ScatterPlot::clear, this, [this] {
        m_plane.clear();
        m_height.clear();
        m_info.setSelection(false);
    });
    connect(&m_height, &scatter_plot::Height::interruptByTime, this, [this] {
        // Ends the run through the ordinary stop signal, so the stream and both graphs have been
        // told to stop before interruptByTime goes out.
        emit stop();
        emit interruptByTime();
    });
    connect(&m_plane, &scatter_plot::Graph::selectByPosOccured, &m_height,
            &scatter_plot::Graph::selectByIndex);
    connect(&m_height, &scatter_plot::Graph::selectByPosOccured, &m_plane,
            &scatter_plot::Graph::selectByIndex);
    connect(&m_plane, &scatter_plot::Graph::selectByIndexOccured, this,
            &ScatterPlot::onSelectByIndexOccured);
    connect(&m_height, &scatter_plot::Graph::selectByIndexOccured, this,
            &ScatterPlot::onSelectByIndexOccured);
    connect(&m_plane, &scatter_plot::Plane::latChanged, &m_info, &scatter_plot::Info::setLat);
    connect(&m_plane, &scatter_plot::Plane::lonChanged, &m_info, &scatter_plot::Info::setLon);
    connect(&m_height, &scatter_plot::Height::hgtChanged, &m_info, &scatter_plot::Info::setHgt);
    connect(&m_height, &scatter_plot::Height::timeChanged, &m_info, &scatter_plot::Info::setTime);
}

ScatterPlot::~ScatterPlot()
{
    m_stream.msg().attachObserver(nullptr);
}

void ScatterPlot::setActive(bool value)
{
    m_active = value;
    emit activeChanged();
}

void ScatterPlot::dataUpdated()
{
    // Both parts are checked before either graph is fed. If only one got its point, the same index
    // would no longer mean the same fix in both graphs.
    auto const plane = m_stream.plane();
    if (!plane.valid)
        return;
    auto const height = m_stream.height();
    if (!height.valid)
        return;
    emit m_plane.dataUpdated(plane);
    emit m_height.dataUpdated(height);
}

void ScatterPlot::errorOccured()
{
    emit interruptedByTimeout();
}

void ScatterPlot::onSelectByIndexOccured(bool sel, QString sol)
{
    m_info.setSelection(sel);
    m_info.setSol(sol);
}

} // namespace receiver::model::tools
