/*
 * Runs one periodic read against a simulated device in three situations and checks request times
 * and queue lengths. The number that rows() puts in the test data picks the scenario in check(),
 * which stops the read afterwards. Each scenario builds its own device on the given hub, runs the
 * event loop until enough requests have arrived, and compares what the device noted with a limit.
 * Competing reads belong to a helper that stops them when it goes out of scope.
 */
#include "support/SharedDevice.h"

#include "receiver/data/control/MessageByTimer.h"
#include "receiver/data/control/message/IResponse.h"
#include "support/HubDevice.h"
#include "support/RecordingHub.h"

#include <QTest>

#include <memory>
#include <vector>

namespace support {

namespace {

struct Mmb { static constexpr char id[] = "GPMMB"; static constexpr char name[] = "MMB"; };
struct Mta { static constexpr char id[] = "GPMTA"; static constexpr char name[] = "MTA"; };
struct Mhu { static constexpr char id[] = "GPMHU"; static constexpr char name[] = "MHU"; };
struct Gst { static constexpr char id[] = "GPGST"; static constexpr char name[] = "GST"; };
struct Vtg { static constexpr char id[] = "GPVTG"; static constexpr char name[] = "VTG"; };
struct Ths { static constexpr char id[] = "GPTHS"; static constexpr char name[] = "THS"; };
struct Zda { static constexpr char id[] = "GPZDA"; static constexpr char name[] = "ZDA"; };

// Drops each answer: the competing reads are there to occupy the device, and nothing looks at
// their data.
class Ignored : public receiver::data::control::message::IResponse
{
public:
    void init() override {}
    void idle() override {}
    void clear() override {}
    void parse(QByteArray const&) override {}
};

QByteArray request(receiver::protocol::Command const& command)
{
    return "$GET,MSG," + command.name + "\r\n";
}

// Other periodic reads of the hub, each its own message.
template <int Period, typename... Cmds>
struct Others
{
    // The fold over the comma operator makes one timer read per type in Cmds; they share the
    // response object and the request builder.
    explicit Others(receiver::Signals& hub)
    {
        (reads.push_back(std::make_unique<receiver::data::control::MessageByTimer<Cmds, Period>>(hub, response,
                                                                                                  &request)),
         ...);
    }
    ~Others() { stop(); }

    void start()
    {
        for (auto const& read : reads)
            read->start();
    }
    void stop()
    {
        for (auto const& read : reads)
            read->stop();
    }

    // Declared before reads, so it is destroyed after the objects that were built with it.
    Ignored response;
    std::vector<std::unique_ptr<receiver::data::control::IMessage>> reads;
};


} // namespace

void SharedDevice::rows()
{
    QTest::addColumn<int>("sharing");
    QTest::newRow("stopped while out") << 0;
    QTest::newRow("beside unanswered reads") << 1;
    QTest::newRow("slow device") << 2;
}

void SharedDevice::check(RecordingHub& hub, Read const& read)
{
    QFETCH(int, sharing);
    switch (sharing) {
    case 0: stoppedWhileOut(hub, read); break;
    case 1: besideUnansweredReads(hub, read); break;
    default: slowDevice(hub, read); break;
    }
    // Reached after a failed check too, since QVERIFY returns from the scenario function alone.
    read.stop();
}

void SharedDevice::stoppedWhileOut(RecordingHub& hub, Read const& read)
{
    HubDevice device(hub, 50, 50);
    // Stopped just after its request went out, before the device answers.
    bool stopped = false;
    // Queued, so the handler runs from the event loop, after direct listeners of send have had the
    // command, whatever the order of connecting. The flag lets only the first matching request
    // stop the read.
    QMetaObject::Connection const stopper = QObject::connect(
        &hub.hub(), &receiver::Signals::send, &device,
        [&](QByteArray const& command) {
            if (!stopped && command.startsWith(read.line)) {
                stopped = true;
                QVERIFY(device.waiting() > 0);
                read.stop();
            }
        },
        Qt::QueuedConnection);
    read.start();
    QVERIFY(QTest::qWaitFor([&] { return stopped; }, read.first + 3000));
    QObject::disconnect(stopper);
    // The old answer has to be out of the way, so that the restart is measured at an idle device.
    QVERIFY(QTest::qWaitFor([&] { return device.waiting() == 0; }, 2000));

    qint64 const restart = device.now();
    read.start();
    // The first arrival dates from before the stop, so a second one belongs to the restarted read.
    QVERIFY(QTest::qWaitFor([&] { return device.arrivals(read.line).size() > 1; }, read.first + 5000));
    qint64 const asked = device.arrivals(read.line).last() - restart;
    qInfo().noquote() << "started again, asked after" << asked << "ms";
    QVERIFY2(asked < read.first + 250, QByteArray::number(asked));
}

void SharedDevice::besideUnansweredReads(RecordingHub& hub, Read const& read)
{
    HubDevice device(hub);
    // Declared after the device, so it is destroyed first and stops its reads while the device
    // still exists.
    Others<10000, Mmb, Mta, Mhu> unanswered(hub);
    for (QByteArray const& line : { "$GET,MSG,MMB", "$GET,MSG,MTA", "$GET,MSG,MHU" })
        device.ignore(line);
    read.start();
    QVERIFY(QTest::qWaitFor([&] { return !device.arrivals(read.line).isEmpty() && device.waiting() == 0; },
                            read.first + 3000));
    // The three take every turn, and keep their requests out for 12 s.
    qsizetype const asked = device.arrivals(read.line).size();
    unanswered.start();
    qint64 const from = device.now();
    // The wait is much longer than the limit below, so a read held up for the whole 12 s is still
    // reported with its measured gap and not as a timeout.
    QVERIFY(QTest::qWaitFor([&] { return device.arrivals(read.line).size() > asked; }, read.period + 13000));
    // The earlier count is also the index of the next arrival: after 1 request, at(1) is the new
    // one. With a period of 1000 ms the gap must stay below 1900 ms.
    qint64 const gap = device.arrivals(read.line).at(asked) - from;
    qInfo().noquote() << "beside unanswered reads, asked again after" << gap << "ms";
    QVERIFY2(gap < read.period + 900, QByteArray::number(gap));
}

void SharedDevice::slowDevice(RecordingHub& hub, Read const& read)
{
    HubDevice device(hub, 300, 900);
    Others<1000, Gst, Vtg, Ths, Zda> others(hub);
    read.start();
    others.start();
    QVERIFY(QTest::qWaitFor([&] { return device.arrivals(read.line).size() >= 2; }, read.period + 6000));
    qInfo().noquote() << "at a slow device at most" << device.mostWaiting() << "commands waited at once,"
                      << device.mostOfOne() << "of one read; the longest" << device.longestWait() << "ms";
    // Three commands at up to 900 ms each take 2700 ms, which leaves 300 ms of slack under the
    // limit on the longest wait.
    QVERIFY2(device.mostWaiting() <= 3, QByteArray::number(device.mostWaiting()));
    QCOMPARE(device.mostOfOne(), 1);
    QVERIFY2(device.longestWait() < 3000, QByteArray::number(device.longestWait()));
}

} // namespace support
