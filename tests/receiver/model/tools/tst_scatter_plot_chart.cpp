/*
 * Runs the scatter-plot model together with a real Qt Charts view loaded from QML. The view
 * creates one series per solution kind and attaches it to the plan graph, and fixes pushed through
 * the stream must then appear in those series with the right colour, name and selection. A message
 * handler collects warnings during the run, so a broken binding in the QML fails the test even if
 * the counts are right. The chart has to exist before the first fix, otherwise it would miss the
 * announcements it counts.
 */
#include "receiver/data/control/IMessage.h"
#include "receiver/data/tools/IScatterPlot.h"
#include "receiver/model/tools/ScatterPlot.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScatterSeries>
#include <QTest>

#include <memory>

using receiver::data::tools::Solution;
namespace data = receiver::data::tools::scatter_plot;

namespace {

// Global because a Qt message handler is a plain function and cannot carry state.
QStringList warnings;
QtMessageHandler previous = nullptr;

void recordWarnings(QtMsgType type, QMessageLogContext const& context, QString const& text)
{
    // Critical messages are kept along with warnings; debug and info output is expected and left
    // out.
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << text;
    // Passed on so the test framework still prints and handles the message. The pointer is set in
    // initTestCase().
    previous(type, context, text);
}

struct Message : receiver::data::control::IMessage
{
    receiver::data::control::IReadOnlyObserver* observer = nullptr;
    void attachObserver(receiver::data::control::IReadOnlyObserver* o) override { observer = o; }
    void start() override {}
    void stop() override {}
    void idle() override {}
    void clear() override {}
};

struct Format : data::IFormat
{
    QString lat(double) override { return {}; }
    QString lon(double) override { return {}; }
    QString alt(double) override { return {}; }
};

struct Stream : receiver::data::tools::IScatterPlot
{
    Message message;
    Format fmt;
    data::Plane p;
    data::Height h;
    receiver::data::control::IMessage& msg() override { return message; }
    data::Plane plane() const override { return p; }
    data::Height height() const override { return h; }
    data::IFormat& format() override { return fmt; }
    void fix(double lat, double lon, double height, Solution::enum_t sol)
    {
        p = {lat, lon, sol, true};
        h = {height, sol, true};
        // Both records are filled before the notification, so the model finds the new fix when it
        // reads them.
        message.observer->dataUpdated();
    }
};

// A chart view that makes one scatter series per solution kind and hands
// each to the plan graph, as the scatter-plot view does.
char const* const chartQml = R"(
import QtQuick
import QtCharts
ChartView {
    id: chart
    width: 400
    height: 300
    required property var model
    ValueAxis { id: xAxis; min: model.plane.xAxis.min; max: model.plane.xAxis.max }
    ValueAxis { id: yAxis; min: model.plane.yAxis.min; max: model.plane.yAxis.max }
    property int announced: 0
    Connections {
        target: chart.model.plane
        function onAddSeries(series) { chart.announced += 1 }
    }
    Component.onCompleted: {
        for (let kind = 0; kind < 6; ++kind)
            model.plane.attachSeries(kind, chart.createSeries(ChartView.SeriesTypeScatter, "", xAxis, yAxis))
    }
}
)";

} // namespace

class TestScatterPlotChart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { previous = qInstallMessageHandler(recordWarnings); }

    void chartSeriesAreFilledByTheModel()
    {
        Stream stream;
        receiver::model::tools::ScatterPlot plot(stream);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(chartQml, QUrl());
        // The model is a required property, so it has to be given at creation. The chart is
        // declared after the plot and the engine and is thus destroyed before them.
        std::unique_ptr<QObject> chart(
            component.createWithInitialProperties({{"model", QVariant::fromValue(&plot)}}));
        // If the QML does not load, the pointer is null and the component's error text tells why.
        QVERIFY2(chart, qPrintable(component.errorString()));

        emit plot.start();
        stream.fix(48.1, 11.5, 100.0, Solution::Fix);
        stream.fix(48.2, 11.6, 101.0, Solution::Fix);
        stream.fix(48.3, 11.7, 102.0, Solution::Float);

        // The view is the series the chart created, so the checks below look at what is drawn and
        // not at the model's own copy.
        auto* fix = plot.plane()->series().series(Solution::Fix)->view();
        QVERIFY(fix != nullptr);
        QCOMPARE(chart->property("count").toInt(), 6); // the chart holds the six series
        QCOMPARE(fix->count(), 2);
        QCOMPARE(fix->color(), QColor(0x00, 0x80, 0x00));
        QCOMPARE(fix->name(), QString("Fix"));
        QCOMPARE(plot.plane()->series().series(Solution::Float)->view()->count(), 1);
        // One announcement for each kind at its first point: Fix and Float. The second Fix point
        // adds none.
        QCOMPARE(chart->property("announced").toInt(), 2);
        QCOMPARE(qobject_cast<QScatterSeries*>(fix)->markerSize(), 6.0);

        // The arguments are x then y, so longitude comes before latitude. Index 1 is the second
        // Fix point.
        emit plot.plane()->selectByPos(QColor(0x00, 0x80, 0x00), 11.6, 48.2);
        QVERIFY(fix->isPointSelected(1));

        emit plot.stop();
        emit plot.clear();
        QCOMPARE(fix->count(), 0);
        // Checked last to cover creation, filling, selection and clearing.
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }
};

// Qt Charts views draw through the graphics view framework, which needs a QApplication.
QTEST_MAIN(TestScatterPlotChart)
#include "tst_scatter_plot_chart.moc"
