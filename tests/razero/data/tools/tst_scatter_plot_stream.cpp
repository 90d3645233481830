/*
 * Tests the path from a GGA sentence to position records and on to display text. The lower steps
 * come first: mapping the fix quality to a solution, naming a solution, parsing a body into a
 * plane and a height record, and formatting coordinates. The last test joins request, answer and
 * parsing in a Stream on a RecordingHub, with an observer counting updates, and runs on real time,
 * so it needs the event loop.
 */
#include "razero/data/meas/current/position/Command.h"
#include "razero/data/tools/scatter_plot/Response.h"
#include "razero/data/tools/scatter_plot/Sln.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "receiver/data/tools/ScatterPlot.h"
#include "receiver/data/tools/Solution.h"
#include "receiver/data/tools/scatter_plot/Format.h"
#include "support/RecordingHub.h"

#include <QElapsedTimer>
#include <QTest>

#include <cmath>

using receiver::data::tools::Solution;
namespace sp = razero::data::tools::scatter_plot;

namespace {

using Stream = receiver::data::tools::ScatterPlot<sp::Response,
                                                  razero::data::meas::current::position::Command>;

// Counts notifications, so a test can tell an answer that was read from one that was passed over.
struct Observer : receiver::data::control::IReadOnlyObserver
{
    int updates = 0;
    int errors = 0;
    void dataUpdated() override { ++updates; }
    void errorOccured() override { ++errors; }
};

// Builds a 15-field body, counting the GPGGA name and the two empty fields at the end. With the
// defaults the height is 120.5 + (-20.1) = 100.4.
QByteArray gga(QByteArray const& quality, QByteArray const& alt = "120.5",
               QByteArray const& sep = "-20.1")
{
    return "GPGGA,123519.00,4807.038,N,01131.000,E," + quality + ",08,0.9," + alt + ",M," + sep
        + ",M,,";
}

} // namespace

class TestScatterPlotStream : public QObject
{
    Q_OBJECT

private slots:
    void sln_data()
    {
        QTest::addColumn<QByteArray>("quality");
        QTest::addColumn<int>("solution");
        QTest::addColumn<QString>("debug");
        QTest::newRow("no fix") << QByteArray("0") << 0 << QString();
        QTest::newRow("standalone") << QByteArray("1") << 1 << QString();
        QTest::newRow("dgps") << QByteArray("2") << 2 << QString();
        QTest::newRow("rtk fixed") << QByteArray("4") << 4 << QString();
        // Receiver qualities 4 and 5 don't map in order: 4 stays 4 (Fix), while 5 becomes 3
        // (Float).
        QTest::newRow("rtk float") << QByteArray("5") << 3 << QString();
        QTest::newRow("pps") << QByteArray("3") << 5 << QString("GGA fix quality of another kind: 3");
        QTest::newRow("estimated") << QByteArray("6") << 5 << QString("GGA fix quality of another kind: 6");
        QTest::newRow("negative") << QByteArray("-1") << 5 << QString("GGA fix quality of another kind: -1");
        // A solution of -1 in this table means that no value comes back, unlike the numeric
        // quality -1 above, which gives 5.
        QTest::newRow("not a number") << QByteArray("x") << -1 << QString();
        QTest::newRow("empty") << QByteArray() << -1 << QString();
    }

    void sln()
    {
        QFETCH(QByteArray, quality);
        QFETCH(int, solution);
        QFETCH(QString, debug);
        // ignoreMessage also asserts: Qt Test fails the row if the announced message never
        // appears. Rows for known qualities announce none.
        if (!debug.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(debug));
        if (solution < 0)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(".*"));
        auto const result = sp::sln(quality);
        QCOMPARE(result.has_value(), solution >= 0);
        if (result)
            QCOMPARE(int(*result), solution);
    }

    void solutionTexts_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "No solution";
        QTest::newRow("1") << 1 << "Standalone";
        QTest::newRow("2") << 2 << "DGPS";
        QTest::newRow("3") << 3 << "Float";
        QTest::newRow("4") << 4 << "Fix";
        QTest::newRow("5") << 5 << "Other";
        QTest::newRow("7") << 7 << "Invalid solution";
        QTest::newRow("-1") << -1 << "Invalid solution";
    }

    void solutionTexts()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        // Only 0 to 5 have names; a value outside, such as 7, must also log "invalid solution 7".
        if (value < 0 || value > 5)
            QTest::ignoreMessage(QtDebugMsg, qPrintable(QString("invalid solution %1").arg(value)));
        // string() returns a callable, and the text comes from invoking it.
        auto const fn = Solution::string(value);
        QCOMPARE(fn(), text);
    }

    void parse_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("planeValid");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<int>("solution");
        QTest::addColumn<bool>("heightValid");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("noisy");
        // Degrees and minutes become decimal degrees: 4807.038 is 48 + 7.038/60 = 48.1173, and
        // 01131.000 is 11 + 31/60 = 11.5166...
        QTest::newRow("fix") << gga("4") << true << 48.1173 << 11.516666666666667 << 4 << true
                             << 100.4 << false;
        QTest::newRow("float") << gga("5") << true << 48.1173 << 11.516666666666667 << 3 << true
                               << 100.4 << false;
        // S and W turn the signs negative, and a positive separation adds up: 10 + 5 = 15.
        QTest::newRow("south west")
            << QByteArray("GPGGA,123519.00,4807.038,S,01131.000,W,1,08,0.9,10,M,5,M,,")
            << true << -48.1173 << -11.516666666666667 << 1 << true << 15.0 << false;
        // Quality 0 with empty coordinates still gives a valid plane record, at 0/0 with solution
        // 0; only the height is invalid.
        QTest::newRow("no fix")
            << QByteArray("GPGGA,123519.00,,,,,0,00,99.9,,,,,,") << true << 0.0 << 0.0 << 0
            << false << 0.0 << true;
        // A missing separation costs the height alone, whereas the unreadable quality in the next
        // row invalidates both records.
        QTest::newRow("no separation") << gga("1", "120.5", "") << true << 48.1173
                                       << 11.516666666666667 << 1 << false << 0.0 << true;
        QTest::newRow("quality not a number") << gga("A") << false << 0.0 << 0.0 << 0 << false
                                              << 0.0 << true;
    }

    void parse()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, planeValid);
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(int, solution);
        QFETCH(bool, heightValid);
        QFETCH(double, height);
        QFETCH(bool, noisy);
        if (noisy)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(".*"));
        sp::Response response;
        // With both records filled first, a row expecting an invalid record proves that the second
        // parse replaces the old one.
        response.parse(gga("4")); // records of an earlier fix
        response.parse(body);
        auto const plane = response.plane();
        auto const h = response.height();
        QCOMPARE(plane.valid, planeValid);
        QCOMPARE(h.valid, heightValid);
        // Values are compared only for valid records; the zeros in the other rows are fillers.
        if (planeValid) {
            QVERIFY(std::fabs(plane.lat - lat) < 1e-12);
            QVERIFY(std::fabs(plane.lon - lon) < 1e-12);
            QCOMPARE(int(plane.solution), solution);
        }
        if (heightValid) {
            QVERIFY(std::fabs(h.height - height) < 1e-9);
            QCOMPARE(int(h.solution), solution);
        }
    }

    void shortBodyNamesItsFieldCount()
    {
        sp::Response response;
        response.parse(gga("4"));
        QByteArray body = gga("4");
        // Dropping the final comma removes one empty field, 15 to 14, which is enough to reject
        // the body and invalidate both earlier records.
        body.chop(1); // 14 fields
        QTest::ignoreMessage(QtDebugMsg, "GGA with 14 fields");
        response.parse(body);
        QVERIFY(!response.plane().valid);
        QVERIFY(!response.height().valid);
    }

    void format()
    {
        receiver::data::tools::scatter_plot::Format format;
        QString const north = format.lat(48.1173);
        QVERIFY2(north.contains("48") && north.endsWith("N"), qPrintable(north));
        QVERIFY(format.lat(-48.1173).endsWith("S"));
        QVERIFY(format.lon(11.5).endsWith("E"));
        QVERIFY(format.lon(-11.5).endsWith("W"));
        // Zero longitude counts as east.
        QVERIFY(format.lon(0).endsWith("E"));
        // Nothing cached: the same value twice gives the same full text.
        QCOMPARE(format.lat(48.1173), north);
        // Altitudes are written with three decimals, padded with zeros.
        QCOMPARE(format.alt(100.4), QString("100.400"));
    }

    // One GGA request at start and every second; answers tagged GPGGA are
    // read into the records; the hub's disconnection stops the requests.
    void streamPollsAndStopsOnDisconnect()
    {
        support::RecordingHub hub;
        // The function passed here shapes the request, which goes out as $GET,MSG,GGA.
        Stream stream(hub, &razero::protocol::command::Format::singleMessageCommand);
        Observer observer;
        stream.msg().attachObserver(&observer);
        QVERIFY(!stream.plane().valid);
        QVERIFY(!stream.height().valid);

        QElapsedTimer clock;
        clock.start();
        stream.msg().start();
        QCOMPARE(hub.sent(), QByteArrayList{"$GET,MSG,GGA\r\n"});

        // The body is a good GGA, but the GPGST tag decides: the stream must not read it.
        hub.respond(gga("4"), "GPGST");
        QCOMPARE(observer.updates, 0);
        hub.respond(gga("4"), "GPGGA");
        QCOMPARE(observer.updates, 1);
        QVERIFY(stream.plane().valid);
        QCOMPARE(int(stream.height().solution), 4);
        // Answered: the next request goes a period later.
        QVERIFY(hub.waitSent(2, 2500));
        // The clock started just before start(), so a second request sooner than 900 ms would mean
        // the answer itself triggered it; the margin below one second allows for timer slack.
        QVERIFY(clock.elapsed() >= 900);
        QCOMPARE(hub.sent().last(), QByteArray("$GET,MSG,GGA\r\n"));

        hub.disconnectDevice();
        int const sent = int(hub.sent().size());
        // Waiting longer than one period gives a request timer that was still running the chance
        // to show itself.
        QTest::qWait(1300);
        QCOMPARE(int(hub.sent().size()), sent);
        // A correctly tagged answer arriving after the disconnection must not reach the observer
        // either.
        hub.respond(gga("1"), "GPGGA");
        QCOMPARE(observer.updates, 1);
    }
};

// Supplies a QCoreApplication, whose event loop the timed waits rely on, without needing a
// display.
QTEST_GUILESS_MAIN(TestScatterPlotStream)
#include "tst_scatter_plot_stream.moc"
