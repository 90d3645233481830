/*
 * Checks the model that shows distance and azimuth to a chosen starting point. Most tests drive
 * the model through its own signals (start, stop, idle, update) and play the receiver by calling
 * the observer that the model attached in its constructor. The fake process lists the calls it
 * gets and the signal log lists the change signals, so exact orders can be compared. The last test
 * puts the model over the real data process, with a recording hub taking the requests and feeding
 * GGA replies. In both setups start must come first, since update and idle are ignored while the
 * model is inactive.
 */
#include "nmea/data/dist_to_last/process/Response.h"
#include "razero/data/meas/current/position/Command.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/IMessage.h"
#include "receiver/data/tools/dist_to_last/IProcess.h"
#include "receiver/data/tools/dist_to_last/Process.h"
#include "receiver/model/tools/dist_to_last/Process.h"
#include "support/RecordingHub.h"
#include "utils/cogo/Tasks.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

namespace dtl = receiver::data::tools::dist_to_last;
using Model = receiver::model::tools::dist_to_last::Process;

namespace {

// The data process, recording every call in order; params() gives the
// starting point's latitude as the horizontal distance.
struct FakeProcess : dtl::IProcess, receiver::data::control::IMessage
{
    // Set by the model's constructor. Tests call dataUpdated() and errorOccured() through it, as
    // the receiver side would.
    receiver::data::control::IReadOnlyObserver* observer = nullptr;
    QStringList calls;
    double initLat = 0;
    // Tests change this after a start to give the next dataUpdated() a different result.
    double azimuth = 0;

    receiver::data::control::IMessage& msg() override { return *this; }
    void setInitCoord(double lat, double lon, double alt) override
    {
        initLat = lat;
        calls << QString("init %1 %2 %3").arg(lat).arg(lon).arg(alt);
    }
    QString solution() const override { return "Fix"; }
    dtl::Params params() override
    {
        calls << "params";
        // The order is azimuth, 3D distance, horizontal distance. A start at latitude 48.5
        // therefore gives dist3d 49.5 and dist2d 48.5, and swapped fields would show up at once.
        return {azimuth, initLat + 1, initLat};
    }

    void attachObserver(receiver::data::control::IReadOnlyObserver* o) override { observer = o; }
    void start() override { calls << "start"; }
    void stop() override { calls << "stop"; }
    void idle() override { calls << "idle"; }
    void clear() override { calls << "clear"; }
};

// Records the model's change signals in order.
struct SignalLog : QObject
{
    QStringList names;
    // The log is the context object of each connection, so the connections end with it and a log
    // going out of scope leaves no dangling lambda.
    explicit SignalLog(Model& m)
    {
        connect(&m, &Model::activeChanged, this, [this] { names << "active"; });
        connect(&m, &Model::solutionChanged, this, [this] { names << "solution"; });
        connect(&m, &Model::dist2dChanged, this, [this] { names << "dist2d"; });
        connect(&m, &Model::dist3dChanged, this, [this] { names << "dist3d"; });
        connect(&m, &Model::azimuthChanged, this, [this] { names << "azimuth"; });
        connect(&m, &Model::interruptedByTimeout, this, [this] { names << "timeout"; });
    }
};

// Builds the body without the leading dollar sign and checksum. The quality is fixed at 4, which
// the tests see as "Fix", and altitude 100.0 with separation 0.0 gives a height of 100 m.
QByteArray gga(QByteArray const& lat, QByteArray const& lon)
{
    return "GPGGA,101010.00," + lat + ",N," + lon + ",E,4,12,0.8,100.0,M,0.0,M,,";
}

} // namespace

class TestDistToLastModel : public QObject
{
    Q_OBJECT

private slots:
    void updateBeforeStartSendsNothing()
    {
        FakeProcess process;
        Model model(process);
        QCOMPARE(process.observer, &model);
        emit model.update();
        emit model.idle();
        QVERIFY(process.calls.isEmpty());
        QVERIFY(!model.active());
    }

    // The new starting point is handed over before the first values are
    // computed, so they are measured against it.
    void startSequence()
    {
        FakeProcess process;
        Model model(process);
        SignalLog log(model);
        emit model.start(48.5, 11.25, 520.0);
        // Setting the point after params would compute the first values against the previous
        // point.
        QCOMPARE(process.calls, (QStringList{"init 48.5 11.25 520", "params", "start"}));
        QCOMPARE(model.dist2d(), 48.5);
        QCOMPARE(model.dist3d(), 49.5);
        // The active signal comes last, so a listener reacting to it already finds the new results
        // in place.
        QCOMPARE(log.names,
                 (QStringList{"solution", "dist2d", "dist3d", "azimuth", "active"}));
        QVERIFY(model.active());
        QCOMPARE(model.solution(), QString("Fix"));

        // Again while active: the whole sequence, the new point replacing the old.
        process.calls.clear();
        log.names.clear();
        emit model.start(-10.0, 1.0, 2.0);
        QCOMPARE(process.calls, (QStringList{"init -10 1 2", "params", "start"}));
        QCOMPARE(model.dist2d(), -10.0);
        // A restart signals activeChanged again although the value stays true.
        QCOMPARE(log.names.count("active"), 1);
        QVERIFY(model.active());

        // Hiding and showing the view pause and resume the running measurement.
        process.calls.clear();
        emit model.idle();
        emit model.update();
        // Hiding the view reaches the process as stop, not as idle, and leaves the model active.
        // That is why the following update may start it again.
        QCOMPARE(process.calls, (QStringList{"stop", "start"}));

        process.calls.clear();
        emit model.stop();
        QVERIFY(!model.active());
        QCOMPARE(process.calls, (QStringList{"stop", "clear"}));
        emit model.update();
        // The list has not grown: once stopped, showing the view no longer resumes requests.
        QCOMPARE(process.calls, (QStringList{"stop", "clear"}));
    }

    void azimuthDisplay_data()
    {
        QTest::addColumn<double>("azimuth");
        QTest::addColumn<qsizetype>("shown");
        // The expected 360 fits a full turn being added before rounding: -0.4 becomes 359.6, which
        // rounds to 360 and is not wrapped to 0.
        QTest::newRow("just below 0") << -0.4 << qsizetype(360);
        QTest::newRow("just below 360") << 359.4 << qsizetype(359);
        // Converting NaN to an integer is undefined in C++, so it needs a defined result of its
        // own.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << qsizetype(0);
        QTest::newRow("half up") << 0.5 << qsizetype(1);
        QTest::newRow("west") << -90.0 << qsizetype(270);
        QTest::newRow("south") << 180.0 << qsizetype(180);
        // Both signs of a half turn must show the same direction: -180 + 360 = 180.
        QTest::newRow("minus south") << -180.0 << qsizetype(180);
        QTest::newRow("zero") << 0.0 << qsizetype(0);
    }

    void azimuthDisplay()
    {
        QFETCH(double, azimuth);
        QFETCH(qsizetype, shown);
        FakeProcess process;
        Model model(process);
        emit model.start(1, 2, 3);
        // Changed after the start, so the value shown below can come only from the dataUpdated()
        // call.
        process.azimuth = azimuth;
        QSignalSpy changed(&model, &Model::azimuthChanged);
        process.observer->dataUpdated();
        // The "zero" row expects a signal too, although the start already showed 0: the signal
        // marks a new reading, not a different value.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.azimuth(), shown);
    }

    void timeoutZeroesResults()
    {
        FakeProcess process;
        Model model(process);
        process.azimuth = 45;
        emit model.start(10, 20, 30);
        process.observer->dataUpdated();
        QCOMPARE(model.azimuth(), 45);
        // Created after the first results, so it holds just the signals caused by the timeout.
        SignalLog log(model);
        process.calls.clear();
        process.observer->errorOccured();
        QCOMPARE(model.dist2d(), 0.0);
        QCOMPARE(model.dist3d(), 0.0);
        QCOMPARE(model.azimuth(), 0);
        // The values are reset before the timeout is announced, so a handler of that signal no
        // longer sees old results.
        QCOMPARE(log.names,
                 (QStringList{"dist2d", "dist3d", "azimuth", "solution", "timeout"}));
        // A timeout does not end the measurement: the model stays active and the process gets
        // neither stop nor clear.
        QVERIFY(model.active());
        QVERIFY(process.calls.isEmpty());
    }

    // The model over the real process: the first values shown after a start
    // are measured against the new point; the hub's disconnection stops the
    // requests.
    void overTheReceiver()
    {
        support::RecordingHub hub;
        dtl::Process<razero::protocol::command::Format, razero::data::meas::current::position::Command,
                     nmea::data::dist_to_last::process::Response>
            process(hub);
        Model model(process);
        emit model.start(48.0, 11.0, 100.0);
        // The start itself sends a request, with no timer period to wait for.
        QCOMPARE(hub.sent(), QByteArrayList{"$GET,MSG,GGA\r\n"});
        hub.respond(gga("4800.600", "01100.000"), "GPGGA"); // 0.01 degrees north of the point
        // 4800.600 means 48 degrees 0.600 minutes, or 48.01 degrees. At this latitude 0.01 degrees
        // is about 1111.8 m, and 1 m of tolerance covers the rounding.
        QVERIFY(std::fabs(model.dist2d() - 1111.8) < 1.0);
        // The azimuth runs from the receiver to the point: the receiver is north of it, so the
        // point lies south.
        QCOMPARE(model.azimuth(), 180);
        QCOMPARE(model.solution(), QString("Fix"));

        emit model.start(48.02, 11.0, 100.0);
        // No reply has arrived since the restart. The last position, 48.01, is measured against
        // the new 48.02, giving the same distance but with the point now to the north.
        QVERIFY(std::fabs(model.dist2d() - 1111.8) < 1.0);
        QCOMPARE(model.azimuth(), 0);

        hub.disconnectDevice();
        // Counted after the disconnection. The wait below runs the event loop, so a timer still
        // alive could send and raise the count.
        int const sent = int(hub.sent().size());
        QTest::qWait(1300);
        QCOMPARE(int(hub.sent().size()), sent);
    }
};

QTEST_GUILESS_MAIN(TestDistToLastModel)
#include "tst_dist_to_last_model.moc"
