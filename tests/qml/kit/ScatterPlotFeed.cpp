/*
 * Feeds the real scatter-plot model from a source that the test controls. `fix` stores a position
 * in `Stream` and notifies the observer, and the model fetches the values through the source's
 * interface. `passTime` works on the model's time axis directly.
 */
#include "kit/ScatterPlotFeed.h"

#include "receiver/data/control/IMessage.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "receiver/data/tools/IScatterPlot.h"
#include "receiver/data/tools/scatter_plot/Format.h"
#include "receiver/model/tools/ScatterPlot.h"

namespace kit {

namespace data = receiver::data::tools::scatter_plot;
using receiver::data::tools::Solution;

// Source and message in one object: `msg` returns the stream itself, which then answers `plane`
// and `height` with the last fix.
struct ScatterPlotFeed::Stream : receiver::data::tools::IScatterPlot, receiver::data::control::IMessage
{
    receiver::data::control::IReadOnlyObserver* observer = nullptr;
    bool running = false;
    data::Format textFormat;
    data::Plane lastPlane;
    data::Height lastHeight;
    std::unique_ptr<receiver::model::tools::ScatterPlot> model;

    void attachObserver(receiver::data::control::IReadOnlyObserver* o) override { observer = o; }
    void start() override { running = true; }
    void stop() override { running = false; }
    void idle() override {}
    void clear() override {}

    receiver::data::control::IMessage& msg() override { return *this; }
    data::Plane plane() const override { return lastPlane; }
    data::Height height() const override { return lastHeight; }
    data::IFormat& format() override { return textFormat; }
};

ScatterPlotFeed::ScatterPlotFeed(QObject* parent)
    : QObject(parent)
    , m_stream(std::make_unique<Stream>())
{
    m_stream->model = std::make_unique<receiver::model::tools::ScatterPlot>(*m_stream);
}

ScatterPlotFeed::~ScatterPlotFeed()
{
    // Destroyed while `Stream` is still whole, since the model holds a reference to the stream
    // that owns it.
    m_stream->model.reset();
}

QObject* ScatterPlotFeed::model() const
{
    return m_stream->model.get();
}

void ScatterPlotFeed::fix(double lat, double lon, double height, int solution)
{
    auto const kind = static_cast<Solution::enum_t>(solution);
    m_stream->lastPlane = {lat, lon, kind, true};
    m_stream->lastHeight = {height, kind, true};
    // Without an observer or before `start` the fix is only stored; the next one replaces it.
    if (m_stream->running && m_stream->observer)
        m_stream->observer->dataUpdated();
}

void ScatterPlotFeed::passTime(int seconds)
{
    auto* const axis = m_stream->model->height()->xAxis();
    // The axis has no valid start yet, so there is nothing to move.
    if (!axis->min().isValid())
        return;
    // With a start of 12:00:00, 90 seconds give 12:01:30.
    axis->setBounds(axis->min().addSecs(seconds));
}

} // namespace kit
