/*
 * Checks the scatter-plot model without a chart: a fake stream holds one plan and one height
 * record, and its fix() sets them and notifies the model as a receiver reply would. While started,
 * the model adds each valid fix to the plan graph (longitude, latitude) and the height graph
 * (time, height), in the series of its solution kind. A point thus has the same index in both
 * graphs, and a selection in one can be carried to the other and to the information shown.
 * Separate tests cover the axes, the solution table and a series owned by a view.
 */
#include "receiver/data/control/IMessage.h"
#include "receiver/data/tools/IScatterPlot.h"
#include "receiver/model/tools/ScatterPlot.h"
#include "receiver/model/tools/scatter_plot/series_list/Helper.h"

#include <QScatterSeries>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <cmath>

using receiver::data::tools::Solution;
namespace data = receiver::data::tools::scatter_plot;
namespace model = receiver::model::tools::scatter_plot;

namespace {

// The periodic request, recording what the model asks of it.
struct FakeMessage : receiver::data::control::IMessage
{
    // Filled by the plot's constructor; fix() calls through it without a null check, so a plot
    // must exist first.
    receiver::data::control::IReadOnlyObserver* observer = nullptr;
    QStringList calls;
    void attachObserver(receiver::data::control::IReadOnlyObserver* o) override { observer = o; }
    void start() override { calls << "start"; }
    void stop() override { calls << "stop"; }
    void idle() override { calls << "idle"; }
    void clear() override { calls << "clear"; }
};

struct FakeFormat : data::IFormat
{
    // The prefix shows which formatter produced a text, so swapped latitude and longitude would be
    // caught.
    QString lat(double v) override { return "lat " + QString::number(v); }
    QString lon(double v) override { return "lon " + QString::number(v); }
    QString alt(double v) override { return "alt " + QString::number(v); }
};

// A position stream whose records the test sets.
struct FakeStream : receiver::data::tools::IScatterPlot
{
    FakeMessage message;
    FakeFormat fmt;
    data::Plane planeRecord;
    data::Height heightRecord;
    receiver::data::control::IMessage& msg() override { return message; }
    data::Plane plane() const override { return planeRecord; }
    data::Height height() const override { return heightRecord; }
    data::IFormat& format() override { return fmt; }

    // A fix read by the stream and reported to the model.
    void fix(double lat, double lon, double height, Solution::enum_t sol, bool planeValid = true,
             bool heightValid = true)
    {
        // Both records carry the same solution kind and differ only in their validity flags, which
        // lets one half of a fix be bad.
        planeRecord = {lat, lon, sol, planeValid};
        heightRecord = {height, sol, heightValid};
        message.observer->dataUpdated();
    }
};

// The colours of Fix and Standalone. Clicks name a series by its colour, so these must match the
// solution table.
QColor const green(0x00, 0x80, 0x00);
QColor const red(0xff, 0x00, 0x00);

} // namespace

class TestScatterPlotModel : public QObject
{
    Q_OBJECT

private slots:
    void firstFixSetsTheAxes()
    {
        FakeStream stream;
        receiver::model::tools::ScatterPlot plot(stream);
        // Attached by the constructor, before any start.
        QCOMPARE(stream.message.observer, &plot);
        QSignalSpy planeSeries(plot.plane(), &model::Graph::addSeries);
        QSignalSpy heightSeries(plot.height(), &model::Graph::addSeries);
        QSignalSpy active(&plot, &receiver::model::tools::ScatterPlot::activeChanged);

        emit plot.start();
        QVERIFY(plot.active());
        QCOMPARE(active.count(), 1);
        QCOMPARE(stream.message.calls, QStringList{"start"});
        // With no data a number axis reads 0, while the time axis holds an invalid date.
        QCOMPARE(plot.plane()->xAxis()->min(), 0.0);
        QVERIFY(!plot.height()->xAxis()->min().isValid());

        // The height graph takes the time of a point from the clock, so the exact value is unknown
        // and is bracketed by two readings.
        QDateTime const before = QDateTime::currentDateTime();
        stream.fix(48.1, 11.5, 100.4, Solution::Fix);
        QDateTime const after = QDateTime::currentDateTime();

        // The first value sets both bounds. Were the initial 0 kept as the minimum, the points
        // would be squeezed into a corner.
        QCOMPARE(plot.plane()->xAxis()->min(), 11.5);
        QCOMPARE(plot.plane()->xAxis()->max(), 11.5);
        QCOMPARE(plot.plane()->yAxis()->min(), 48.1);
        QCOMPARE(plot.plane()->yAxis()->max(), 48.1);
        QCOMPARE(plot.height()->yAxis()->min(), 100.4);
        QCOMPARE(plot.height()->yAxis()->max(), 100.4);
        auto const* time = plot.height()->xAxis();
        QVERIFY(time->min() >= before && time->min() <= after);
        // The time axis opens a full minute at once, so the following points do not each move its
        // end.
        QCOMPARE(time->max(), time->min().addSecs(60));
        // The duration is in minutes: one 60 s step.
        QCOMPARE(time->duration(), 1);

        // The fix series (green) announced with its first point only.
        for (auto* graph : {static_cast<model::Graph*>(plot.plane()),
                            static_cast<model::Graph*>(plot.height())}) {
            auto* fixSeries = graph->series().series(Solution::Fix);
            QCOMPARE(fixSeries->count(), 1);
            QCOMPARE(fixSeries->color(), green);
            QCOMPARE(fixSeries->selectedColor(), QColor(0x90, 0xee, 0x90));
        }
        // Longitude is x and latitude is y, the reverse of the argument order of fix().
        QCOMPARE(plot.plane()->series().series(Solution::Fix)->at(0), QPointF(11.5, 48.1));
        // A series is announced at its first point, not when the plot is built or started.
        QCOMPARE(planeSeries.count(), 1);
        QCOMPARE(heightSeries.count(), 1);
        QCOMPARE(planeSeries[0][0].value<QAbstractSeries*>(),
                 plot.plane()->series().series(Solution::Fix));

        stream.fix(48.2, 11.4, 101.0, Solution::Fix);
        // The second Fix point goes into a series already announced. It widens the axes on one
        // side each: longitude 11.4 lowers the minimum, latitude 48.2 raises the maximum.
        QCOMPARE(planeSeries.count(), 1);
        QCOMPARE(plot.plane()->xAxis()->min(), 11.4);
        QCOMPARE(plot.plane()->xAxis()->max(), 11.5);
        QCOMPARE(plot.plane()->yAxis()->max(), 48.2);
        QCOMPARE(plot.height()->yAxis()->max(), 101.0);
        stream.fix(48.2, 11.4, 101.0, Solution::Standalone);
        // The first point of another kind brings a second announcement, even at the same place.
        QCOMPARE(planeSeries.count(), 2);
        QCOMPARE(plot.plane()->series().series(Solution::Standalone)->color(), red);
    }

    void invalidRecordAddsNoPoint_data()
    {
        QTest::addColumn<bool>("planeValid");
        QTest::addColumn<bool>("heightValid");
        // One bad half drops the fix from both graphs. Adding just the good half would shift the
        // indices, and a selection would then cross to the wrong point.
        QTest::newRow("no altitude") << true << false;
        QTest::newRow("no position") << false << true;
    }

    void invalidRecordAddsNoPoint()
    {
        QFETCH(bool, planeValid);
        QFETCH(bool, heightValid);
        FakeStream stream;
        receiver::model::tools::ScatterPlot plot(stream);
        emit plot.start();
        stream.fix(48.1, 11.5, 100.4, Solution::Fix, planeValid, heightValid);
        QCOMPARE(plot.plane()->series().series(Solution::Fix)->count(), 0);
        QCOMPARE(plot.height()->series().series(Solution::Fix)->count(), 0);
        // The time axis is not opened either, so the span begins with the first fix that is really
        // added.
        QVERIFY(!plot.height()->xAxis()->min().isValid());
    }

    void startClearsStopKeepsClearRemoves()
    {
        FakeStream stream;
        receiver::model::tools::ScatterPlot plot(stream);
        // Fetched once and used through stop, clear and restart: the model empties its series but
        // keeps the objects.
        auto* planeFix = plot.plane()->series().series(Solution::Fix);
        auto* heightFix = plot.height()->series().series(Solution::Fix);
        stream.fix(1, 2, 3, Solution::Fix); // not started: ignored
        QCOMPARE(planeFix->count(), 0);

        emit plot.start();
        stream.fix(1, 2, 3, Solution::Fix);
        emit plot.stop();
        QVERIFY(!plot.active());
        // The stream is stopped as well, and the points collected so far remain.
        QCOMPARE(stream.message.calls, (QStringList{"start", "stop"}));
        stream.fix(1, 2, 4, Solution::Fix); // stopped: ignored
        QCOMPARE(planeFix->count(), 1);
        QCOMPARE(heightFix->count(), 1);

        emit plot.clear();
        QCOMPARE(planeFix->count(), 0);
        QCOMPARE(heightFix->count(), 0);
        // Clearing also resets the axes, so the next fix sets fresh bounds and does not widen the
        // old ones.
        QCOMPARE(plot.plane()->xAxis()->max(), 0.0);
        QVERIFY(!plot.height()->xAxis()->max().isValid());
        QCOMPARE(plot.height()->xAxis()->duration(), 0);

        emit plot.start();
        stream.fix(1, 2, 3, Solution::Fix);
        emit plot.start(); // a new start clears what was collected
        QCOMPARE(planeFix->count(), 0);
        QCOMPARE(plot.plane()->yAxis()->min(), 0.0);
        stream.fix(1, 2, 3, Solution::Fix);
        // A restart without a stop must not hook up the updates twice, which would add each fix
        // two times.
        QCOMPARE(planeFix->count(), 1); // one point per fix, not two
    }

    // A click on a plan point selects the same fix in the height graph and
    // fills the information; a second click clears both.
    void selectionCrossesGraphs()
    {
        FakeStream stream;
        receiver::model::tools::ScatterPlot plot(stream);
        emit plot.start();
        stream.fix(48.1, 11.5, 100.0, Solution::Fix);
        stream.fix(48.2, 11.6, 101.0, Solution::Standalone);
        stream.fix(48.3, 11.7, 102.0, Solution::Fix);
        auto* info = plot.info();
        QSignalSpy selection(info, &model::Info::selectionChanged);

        // The coordinates are those of the third fix. It is the second in the Fix series, hence
        // index 1, because the Standalone fix between them went to its own series.
        emit plot.plane()->selectByPos(green, 11.7, 48.3);
        // References, so the later checks see each change of the selection without fetching it
        // again.
        auto const& planeSel = plot.plane()->series().selection();
        auto const& heightSel = plot.height()->series().selection();
        QCOMPARE(planeSel.solution, Solution::Fix);
        QCOMPARE(planeSel.index, 1);
        QCOMPARE(heightSel.solution, Solution::Fix);
        QCOMPARE(heightSel.index, 1);
        // In the height graph y is the height, so the same fix reads 102 there.
        QCOMPARE(heightSel.y, 102.0);
        QVERIFY(plot.plane()->series().series(Solution::Fix)->isPointSelected(1));
        QVERIFY(plot.height()->series().series(Solution::Fix)->isPointSelected(1));
        QVERIFY(info->selection());
        QCOMPARE(info->lat(), QString("lat 48.3"));
        QCOMPARE(info->lon(), QString("lon 11.7"));
        QCOMPARE(info->hgt(), QString("alt 102"));
        QCOMPARE(info->sol(), QString("Fix"));
        // The x value of the height graph is milliseconds since the epoch, shown as UTC time of
        // day.
        QString const expectedTime =
            QDateTime::fromMSecsSinceEpoch(qint64(heightSel.x), QTimeZone::utc()).toString("hh:mm:ss");
        QCOMPARE(info->time(), expectedTime);

        // Another point moves the selection in both graphs.
        emit plot.plane()->selectByPos(red, 11.6, 48.2);
        QCOMPARE(heightSel.solution, Solution::Standalone);
        // The index counts within its own series: the Standalone fix is the second overall but the
        // first of its kind.
        QCOMPARE(heightSel.index, 0);
        // The old point must be released although the new one lies in a different series.
        QVERIFY(!plot.height()->series().series(Solution::Fix)->isPointSelected(1));
        QVERIFY(plot.height()->series().series(Solution::Standalone)->isPointSelected(0));
        QCOMPARE(info->sol(), QString("Standalone"));

        // Clicking the selected point again clears both graphs.
        emit plot.plane()->selectByPos(red, 11.6, 48.2);
        // An index of -1 means nothing is selected.
        QCOMPARE(planeSel.index, -1);
        QCOMPARE(heightSel.index, -1);
        QVERIFY(plot.plane()->series().series(Solution::Standalone)->selectedPoints().isEmpty());
        QVERIFY(plot.height()->series().series(Solution::Standalone)->selectedPoints().isEmpty());
        QVERIFY(!info->selection());
        // Select, move and clear make three changes. Extra signals are tolerated, so the number is
        // a lower bound.
        QVERIFY(selection.count() >= 3);

        // The height graph selects in the plan graph as well.
        double const firstTime = plot.height()->series().series(Solution::Fix)->at(0).x();
        emit plot.height()->selectByPos(green, firstTime, 100.0);
        QCOMPARE(planeSel.solution, Solution::Fix);
        // The first Fix point is index 0 in both graphs, which gives back latitude 48.1.
        QCOMPARE(planeSel.index, 0);
        QCOMPARE(info->lat(), QString("lat 48.1"));
        QCOMPARE(info->hgt(), QString("alt 100"));
        QVERIFY(info->selection());

        // Start hides the details.
        emit plot.start();
        // Start empties the graphs, so details left on view would describe a point that no longer
        // exists.
        QVERIFY(!info->selection());
    }

    void unmatchedClicksChangeNothing()
    {
        FakeStream stream;
        receiver::model::tools::ScatterPlot plot(stream);
        emit plot.start();
        stream.fix(48.1, 11.5, 100.0, Solution::Fix);
        QSignalSpy occured(plot.plane(), &model::Graph::selectByPosOccured);
        // The message is also a check: the test fails if it never arrives. Longitude 11.6 matches
        // no point, as the single fix is at 11.5.
        QTest::ignoreMessage(QtDebugMsg, "no point 11.6 48.1");
        emit plot.plane()->selectByPos(green, 11.6, 48.1);
        // An unknown colour counts as Other, which holds no such point.
        QTest::ignoreMessage(QtDebugMsg, "no solution of colour \"#ff123456\"");
        // Registered before the click, because the messages appear while the signal is handled.
        // The position is that of a real Fix point, which must not be found through the wrong
        // colour.
        QTest::ignoreMessage(QtDebugMsg, "no point 11.5 48.1");
        emit plot.plane()->selectByPos(QColor(0x12, 0x34, 0x56), 11.5, 48.1);
        QCOMPARE(occured.count(), 0);
        // A missed click leaves the selection as it was, here still empty.
        QCOMPARE(plot.plane()->series().selection().index, -1);
        QVERIFY(!plot.info()->selection());
    }

    void timeoutIsReportedWithoutStopping()
    {
        FakeStream stream;
        receiver::model::tools::ScatterPlot plot(stream);
        QSignalSpy timeout(&plot, &receiver::model::tools::ScatterPlot::interruptedByTimeout);
        emit plot.start();
        stream.message.observer->errorOccured();
        QCOMPARE(timeout.count(), 1);
        QVERIFY(plot.active());
        // No stop was sent, so the stream can go on delivering once the receiver answers again.
        QCOMPARE(stream.message.calls, QStringList{"start"});
    }

    // The height graph stops the tool once the time span would pass a day.
    void interruptByTimeStopsFirst()
    {
        FakeStream stream;
        receiver::model::tools::ScatterPlot plot(stream);
        emit plot.start();
        stream.fix(48.1, 11.5, 100.0, Solution::Fix);
        QStringList order;
        // The state is read at the moment of the signal, so the list shows that the plot was
        // already inactive before the interruption was reported.
        connect(&plot, &receiver::model::tools::ScatterPlot::activeChanged, this,
                [&] { order << QString("active %1").arg(plot.active()); });
        connect(&plot, &receiver::model::tools::ScatterPlot::interruptByTime, this,
                [&] { order << "interruptByTime"; });
        auto* axis = plot.height()->xAxis();
        // At 86340 s the end moves to 86400 s, exactly one day, which is still accepted.
        axis->setBounds(axis->min().addSecs(86400 - 60));
        QVERIFY(order.isEmpty());
        // At 86400 s the next end would be 86460 s, more than a day, so the tool stops and then
        // reports.
        axis->setBounds(axis->min().addSecs(86400));
        QCOMPARE(order, (QStringList{"active 0", "interruptByTime"}));
        QCOMPARE(stream.message.calls, (QStringList{"start", "stop"}));
    }

    // One fix per second: the upper bound moves in 60 s steps and the tool
    // is interrupted by the fix 86400 s after the first one.
    void timeAxisSteps()
    {
        model::TimeAxis axis;
        QSignalSpy maxChanged(&axis, &model::TimeAxis::maxChanged);
        QSignalSpy interrupt(&axis, &model::TimeAxis::interruptByTime);
        // A fixed UTC start keeps the result independent of the clock and of the local time zone.
        QDateTime const t0 = QDateTime::fromSecsSinceEpoch(1700000000, QTimeZone::utc());
        axis.setBounds(t0);
        QCOMPARE(axis.min(), t0);
        QCOMPARE(axis.max(), t0.addSecs(60));
        QCOMPARE(axis.duration(), 1);
        axis.setBounds(t0.addMSecs(59999));
        // One millisecond before the end is still inside, so nothing moves.
        QCOMPARE(axis.max(), t0.addSecs(60));
        axis.setBounds(t0.addSecs(60));
        // A time equal to the end already opens the next minute, so the end stays later than the
        // newest point.
        QCOMPARE(axis.max(), t0.addSecs(120));
        QCOMPARE(axis.duration(), 2);
        int first = -1;
        // Stops at the first interruption, or after a full day; first stays -1 if none came.
        for (int s = 61; s <= 86400 && first < 0; ++s) {
            axis.setBounds(t0.addSecs(s));
            if (!interrupt.isEmpty())
                first = s;
        }
        QCOMPARE(first, 86400);
        // The end moved to 60, 120 and so on up to 86400 s: 86400 / 60 = 1440 signals, the very
        // first bound included.
        QCOMPARE(maxChanged.count(), 1440);
        QCOMPARE(axis.duration(), 1440); // the interrupting bound is not announced

        axis.clear();
        QVERIFY(!axis.min().isValid());
        QVERIFY(!axis.max().isValid());
        QCOMPARE(axis.duration(), 0);
    }

    void realAxis()
    {
        model::RealAxis axis;
        QSignalSpy minChanged(&axis, &model::RealAxis::minChanged);
        QSignalSpy maxChanged(&axis, &model::RealAxis::maxChanged);
        // Negative on purpose: a maximum that started from 0 would stay at 0 and not become -3.5.
        axis.setBounds(-3.5);
        QCOMPARE(axis.min(), -3.5);
        QCOMPARE(axis.max(), -3.5);
        axis.setBounds(-1);
        axis.setBounds(-2);
        // -1 raises the maximum and -2 lies between the bounds, so it changes neither.
        QCOMPARE(axis.min(), -3.5);
        QCOMPARE(axis.max(), -1.0);
        QCOMPARE(minChanged.count(), 1);
        // One signal for -3.5 and one for -1; the value inside the range gives none.
        QCOMPARE(maxChanged.count(), 2);
        axis.unset();
        QCOMPARE(axis.min(), 0.0);
        // Going back to 0 is signalled for both bounds, so bound views follow the reset.
        QCOMPARE(minChanged.count(), 2);
        QCOMPARE(maxChanged.count(), 3);
    }

    void solutionTable()
    {
        model::series_list::Helper const helper;
        QCOMPARE(helper.color(Solution::NoSolution), QColor(0, 0, 0));
        QCOMPARE(helper.color(Solution::Dgps), QColor(0xa5, 0x2a, 0x2a));
        QCOMPARE(helper.color(Solution::Float), QColor(0xff, 0xbb, 0x00));
        QCOMPARE(helper.color(Solution::Other), QColor(0x80, 0x80, 0x80));
        // The lookup also works from colour to solution, which is how a click finds its series;
        // the colours must therefore stay distinct.
        QCOMPARE(helper.solution(QColor("#ffbb00")), Solution::Float);
        QCOMPARE(helper.text(green), QString("Fix"));
        QCOMPARE(helper.text(Solution::NoSolution), QString("No solution"));
        // The message prints the colour with its alpha first: ff for opaque, then 0000ff for blue.
        QTest::ignoreMessage(QtDebugMsg, "no solution of colour \"#ff0000ff\"");
        QCOMPARE(helper.solution(QColor(0, 0, 255)), Solution::Other);
        QTest::ignoreMessage(QtDebugMsg, "no colour of solution 7");
        // A number outside the table gives black, the same colour as NoSolution, while its text
        // falls back to "Other".
        QCOMPARE(helper.color(static_cast<Solution::enum_t>(7)), QColor(0, 0, 0));
        QTest::ignoreMessage(QtDebugMsg, "no text of solution 7");
        QCOMPARE(helper.text(static_cast<Solution::enum_t>(7)), QString("Other"));
        QTest::ignoreMessage(QtDebugMsg, "no text of colour \"#ff0000ff\"");
        QCOMPARE(helper.text(QColor(0, 0, 255)), QString("Other"));
    }

    // The series a chart view made itself gets the points, colours and the
    // selection; selected points are drawn larger.
    void viewSeriesFollowsTheModel()
    {
        FakeStream stream;
        receiver::model::tools::ScatterPlot plot(stream);
        emit plot.start();
        stream.fix(48.1, 11.5, 100.0, Solution::Fix);

        // Declared after the plot and therefore destroyed before it, so the plot must cope with
        // the view going first.
        QScatterSeries view;
        plot.plane()->attachSeries(Solution::Fix, &view);
        // Attached after the first fix: the points already collected are copied in, not just later
        // ones.
        QCOMPARE(view.count(), 1);
        QCOMPARE(view.color(), green);
        QCOMPARE(view.selectedColor(), QColor(0x90, 0xee, 0x90));
        QCOMPARE(view.markerSize(), 6.0);
        QCOMPARE(view.name(), QString("Fix"));

        stream.fix(48.2, 11.6, 101.0, Solution::Fix);
        // From now on a new point goes to the view too, in the same order, so the indices of both
        // agree.
        QCOMPARE(view.points(), (QList<QPointF>{{11.5, 48.1}, {11.6, 48.2}}));

        emit plot.plane()->selectByPos(green, 11.6, 48.2);
        QVERIFY(view.isPointSelected(1));
        // No size of its own: Qt Charts 6.4 would draw no marker for it.
        QVERIFY(!view.pointConfiguration(1).contains(QXYSeries::PointConfiguration::Size));
        emit plot.plane()->selectByPos(green, 11.6, 48.2);
        // Deselecting by a second click must reach the view as well, and must leave no size behind
        // for the point.
        QVERIFY(!view.isPointSelected(1));
        QVERIFY(!view.pointConfiguration(1).contains(QXYSeries::PointConfiguration::Size));

        emit plot.clear();
        QCOMPARE(view.count(), 0);

        {
            QScatterSeries gone;
            // The series dies at the end of this block while the model still knows it.
            plot.plane()->attachSeries(Solution::Standalone, &gone);
        }
        // The view's series went away: the model goes on with its own.
        stream.fix(48.2, 11.6, 101.0, Solution::Standalone);
        // The point is added, which also shows that the clear above emptied the plot without
        // stopping it.
        QCOMPARE(plot.plane()->series().series(Solution::Standalone)->count(), 1);
        // The model has dropped its pointer to the destroyed series; keeping it would make the fix
        // above write to freed memory.
        QCOMPARE(plot.plane()->series().series(Solution::Standalone)->view(), nullptr);
    }
};

QTEST_MAIN(TestScatterPlotModel)
#include "tst_scatter_plot_model.moc"
