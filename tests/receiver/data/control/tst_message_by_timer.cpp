#include "HubProbe.h"
#include "Recorders.h"

#include "razero/data/control/MessageByTimer.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/MessageByTimer.h"
#include "receiver/data/control/PollTurns.h"
#include "support/RecordingHub.h"
#include "support/SharedDevice.h"

#include <QElapsedTimer>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using receiver::data::control::IMessage;
using receiver::data::control::MessageByTimer;
using Format = razero::protocol::command::Format;

namespace {

struct Gga
{
    static constexpr char id[] = "GPGGA";
    static constexpr char name[] = "GGA";
};

struct Magnetic
{
    static constexpr char id[] = "MAGNET";
    static constexpr char name[] = "MAGNETIC";
};

} // namespace

class TestMessageByTimer : public QObject
{
    Q_OBJECT

private slots:
    void factoriesBuildTheirRequests_data();
    void factoriesBuildTheirRequests();
    void requestsAtStartAndEveryPeriod();
    void takesOnlyItsOwnPrefix_data();
    void takesOnlyItsOwnPrefix();
    void silenceIsReportedAndPollingGoesOn();
    void anUnansweredRequestHoldsTheNext_data();
    void anUnansweredRequestHoldsTheNext();
    void silenceCountsFromTheRequest();
    void sharesItsDevice_data() { support::SharedDevice::rows(); }
    void sharesItsDevice();
    void stopEndsEverything();
    void secondStartSubscribesOnce();
    void disconnectionStops();
    void observerCanBeReplacedOrRemoved();
    void emptyFormatterThrows();
    void destructionLeavesNoListener();
};

void TestMessageByTimer::factoriesBuildTheirRequests_data()
{
    QTest::addColumn<bool>("single");
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("message") << true << QByteArray("$GET,MSG,GGA\r\n");
    QTest::newRow("complex") << false << QByteArray("$MAGNET$GET,MAGNETIC\r\n");
}

void TestMessageByTimer::factoriesBuildTheirRequests()
{
    QFETCH(bool, single);
    QFETCH(QByteArray, request);
    support::RecordingHub hub;
    test::Log log;
    test::MessageResponse response(log);
    std::unique_ptr<IMessage> msg = single
        ? razero::data::control::messageByTimer<Gga, 1000>(hub, response)
        : razero::data::control::complexByTimer<Magnetic, 2000>(hub, response);
    QVERIFY(hub.sent().isEmpty());
    msg->start();
    QCOMPARE(hub.sent(), QByteArrayList{request});
    msg->stop();
}

void TestMessageByTimer::requestsAtStartAndEveryPeriod()
{
    support::RecordingHub hub;
    test::Log log;
    test::MessageResponse response(log);
    auto msg = razero::data::control::messageByTimer<Gga, 1000>(hub, response);

    QElapsedTimer clock;
    clock.start();
    msg->start();
    QCOMPARE(log.calls, QStringList{"init"});
    QCOMPARE(hub.sent().size(), 1);

    // Each request answered at once.
    hub.respond("1", "GPGGA");
    QVERIFY(hub.waitSent(2, 3000));
    qint64 const second = clock.elapsed();
    QVERIFY2(second >= 900 && second <= 1600, QByteArray::number(second));
    hub.respond("2", "GPGGA");
    QVERIFY(hub.waitSent(3, 3000));
    qint64 const third = clock.elapsed();
    QVERIFY2(third >= 1800 && third <= 2800, QByteArray::number(third));
    for (QByteArray const& sent : hub.sent())
        QCOMPARE(sent, QByteArray("$GET,MSG,GGA\r\n"));
    msg->stop();
}

void TestMessageByTimer::takesOnlyItsOwnPrefix_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<bool>("taken");
    QTest::newRow("own id") << QByteArray("GPGGA") << true;
    QTest::newRow("shorter") << QByteArray("GPGG") << false;
    QTest::newRow("longer") << QByteArray("GPGGAX") << false;
    QTest::newRow("other case") << QByteArray("gpgga") << false;
    QTest::newRow("other feature") << QByteArray("GPGST") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestMessageByTimer::takesOnlyItsOwnPrefix()
{
    QFETCH(QByteArray, prefix);
    QFETCH(bool, taken);
    support::RecordingHub hub;
    test::Log log;
    test::MessageResponse response(log);
    test::ReadOnlyObserver observer(log);
    MessageByTimer<Gga, 1000> msg(hub, response, &Format::singleMessageCommand);
    msg.attachObserver(&observer);
    msg.start();
    log.clear();

    hub.respond("GPGGA,body", prefix);
    QStringList const expected = taken ? QStringList{"parse:GPGGA,body", "dataUpdated"} : QStringList{};
    QCOMPARE(log.calls, expected);
}

void TestMessageByTimer::silenceIsReportedAndPollingGoesOn()
{
    support::RecordingHub hub;
    test::Log log;
    test::MessageResponse response(log);
    test::ReadOnlyObserver observer(log);
    // A short period keeps the test short; the waiter still waits period + 2000 ms.
    MessageByTimer<Gga, 50> msg(hub, response, &Format::singleMessageCommand);
    msg.attachObserver(&observer);

    QElapsedTimer clock;
    clock.start();
    msg.start();
    QVERIFY(QTest::qWaitFor([&] { return log.count("errorOccured") == 1; }, 6000));
    qint64 const elapsed = clock.elapsed();
    QVERIFY2(elapsed >= 2050, QByteArray::number(elapsed));
    // The parser went idle just before the error was reported.
    QCOMPARE(log.calls.mid(log.calls.size() - 2), (QStringList{"idle", "errorOccured"}));
    QVERIFY(msg.running());
    // Unanswered, a request holds the next ones until the device has been
    // silent on it for the hold: one copy a hold, not one a period.
    qsizetype const sent = hub.sent().size();
    QVERIFY2(sent >= 2 && sent <= elapsed / receiver::data::control::PollTurns::unknown + 2,
             QByteArray::number(sent));

    // Answers re-arm the waiter and let the next period ask; the next
    // stretch of silence is reported again, not before.
    for (qsizetype i = 0; i < sent; ++i)
        hub.respond("x", "GPGGA");
    QCOMPARE(log.count("errorOccured"), 1);
    QVERIFY(hub.waitSent(int(sent) + 1, 3000));
    msg.stop();
}

// A slow receiver is not asked faster than it answers: while a request is
// unanswered the periods pass without one; its answer, however late, or the
// answer to a command sent after it lets the next period's request go, and
// so does the device's silence on it for the hold, no sooner.
void TestMessageByTimer::anUnansweredRequestHoldsTheNext_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("answered late") << QByteArray("GPGGA");
    QTest::newRow("passed over") << QByteArray("Later");
    QTest::newRow("never answered") << QByteArray();
}

void TestMessageByTimer::anUnansweredRequestHoldsTheNext()
{
    QFETCH(QByteArray, answer);
    support::RecordingHub hub;
    test::Log log;
    test::MessageResponse response(log);
    MessageByTimer<Gga, 100> msg(hub, response, &Format::singleMessageCommand);
    QObject later;
    QElapsedTimer clock;
    clock.start();
    msg.start();
    QCOMPARE(hub.sent().size(), 1);
    receiver::data::control::PollTurns::of(hub).read(later, "Later", "$Later$GET,LATER");
    // Five periods pass unanswered: nothing is asked again.
    QTest::qWait(500);
    QCOMPARE(hub.sent().size(), 2);
    if (!answer.isEmpty())
        hub.respond(answer == "GPGGA" ? "GPGGA,late" : "ANS,OK", answer);
    // Asked again once the request is answered, passed over, or given up
    // (the one-shot read given up with it goes again first).
    QVERIFY(QTest::qWaitFor([&] { return hub.sent().count(hub.sent().first()) >= 2; }, 5000));
    if (answer.isEmpty()) {
        qint64 const asked = clock.elapsed();
        QVERIFY2(asked >= receiver::data::control::PollTurns::unknown - 50, QByteArray::number(asked));
    }
    msg.stop();
}

// A request that waits for its turn behind other reads is not silence:
// the time counts from the request that went out.
void TestMessageByTimer::silenceCountsFromTheRequest()
{
    support::RecordingHub hub;
    test::Log log;
    test::MessageResponse response(log);
    test::ReadOnlyObserver observer(log);
    // Three reads hold every turn of the hub, unanswered.
    std::vector<std::unique_ptr<MessageByTimer<Magnetic, 1000>>> others;
    for (auto const format : { &Format::getCommand, &Format::singleMessageCommand, &Format::defaultCommand }) {
        others.push_back(std::make_unique<MessageByTimer<Magnetic, 1000>>(hub, response, format));
        others.back()->start();
    }
    MessageByTimer<Gga, 50> msg(hub, response, &Format::singleMessageCommand);
    msg.attachObserver(&observer);
    QElapsedTimer clock;
    clock.start();
    msg.start();
    QCOMPARE(hub.sent().count("$GET,MSG,GGA\r\n"), 0);
    QVERIFY(QTest::qWaitFor([&] { return hub.sent().contains("$GET,MSG,GGA\r\n"); }, 5000));
    qint64 const sent = clock.elapsed();
    // The second a device may take before it has answered anything, less
    // what a coarse timer may fire early.
    QVERIFY2(sent >= 950, QByteArray::number(sent));
    QVERIFY(QTest::qWaitFor([&] { return log.count("errorOccured") == 1; }, 6000));
    qint64 const silence = clock.elapsed() - sent;
    QVERIFY2(silence >= 4000, QByteArray::number(silence));
    msg.stop();
}

// Stopped while its request is out, beside reads the device never answers,
// at a slow device (support::SharedDevice).
void TestMessageByTimer::sharesItsDevice()
{
    support::RecordingHub hub;
    test::Log log;
    test::MessageResponse response(log);
    MessageByTimer<Gga, 300> msg(hub, response, &Format::singleMessageCommand);
    support::SharedDevice::check(hub, { [&] { msg.start(); }, [&] { msg.stop(); }, "$GET,MSG,GGA", 0, 300 });
}

void TestMessageByTimer::stopEndsEverything()
{
    support::RecordingHub hub;
    test::Log log;
    test::MessageResponse response(log);
    test::ReadOnlyObserver observer(log);
    MessageByTimer<Gga, 50> msg(hub, response, &Format::singleMessageCommand);
    msg.attachObserver(&observer);
    msg.start();
    msg.stop();
    log.clear();
    hub.clear();

    hub.respond("late", "GPGGA");
    QTest::qWait(200);
    QVERIFY(hub.sent().isEmpty());
    QVERIFY(log.calls.isEmpty());

    // On a stopped instance idle() and clear() only reach the parser.
    msg.idle();
    msg.clear();
    QCOMPARE(log.calls, (QStringList{"idle", "clear"}));
    QVERIFY(hub.sent().isEmpty());
}

void TestMessageByTimer::secondStartSubscribesOnce()
{
    test::HubProbe hub;
    test::Log log;
    test::MessageResponse response(log);
    test::ReadOnlyObserver observer(log);
    MessageByTimer<Gga, 1000> msg(hub, response, &Format::singleMessageCommand);
    msg.attachObserver(&observer);
    msg.start();
    msg.start();
    QCOMPARE(hub.listeners(), 1);
    log.clear();
    emit hub.responsed("once", "GPGGA");
    QCOMPARE(log.calls, (QStringList{"parse:once", "dataUpdated"}));
    msg.stop();
    QCOMPARE(hub.listeners(), 0);
    msg.start();
    QCOMPARE(hub.listeners(), 1);
    msg.stop();
}

void TestMessageByTimer::disconnectionStops()
{
    support::RecordingHub hub;
    test::Log log;
    test::MessageResponse response(log);
    test::ReadOnlyObserver observer(log);
    MessageByTimer<Gga, 50> msg(hub, response, &Format::singleMessageCommand);
    msg.attachObserver(&observer);
    msg.start();
    hub.disconnectDevice();
    QVERIFY(!msg.running());
    hub.clear();
    log.clear();
    QTest::qWait(200);
    hub.respond("late", "GPGGA");
    QVERIFY(hub.sent().isEmpty());
    QVERIFY(log.calls.isEmpty());
}

void TestMessageByTimer::observerCanBeReplacedOrRemoved()
{
    support::RecordingHub hub;
    test::Log first;
    test::Log second;
    test::Log parsed;
    test::MessageResponse response(parsed);
    test::ReadOnlyObserver a(first);
    test::ReadOnlyObserver b(second);
    MessageByTimer<Gga, 1000> msg(hub, response, &Format::singleMessageCommand);
    msg.attachObserver(&a);
    msg.attachObserver(&b);
    msg.start();
    hub.respond("1", "GPGGA");
    QVERIFY(first.calls.isEmpty());
    QCOMPARE(second.calls, QStringList{"dataUpdated"});
    msg.attachObserver(nullptr);
    hub.respond("2", "GPGGA");
    QCOMPARE(second.calls.size(), 1);
    QCOMPARE(parsed.count("parse:2"), 1);
    msg.stop();
}

void TestMessageByTimer::emptyFormatterThrows()
{
    support::RecordingHub hub;
    test::Log log;
    test::MessageResponse response(log);
    using Message = MessageByTimer<Gga, 1000>;
    QVERIFY_THROWS_EXCEPTION(std::bad_function_call, Message(hub, response, Message::Formatter()));
}

void TestMessageByTimer::destructionLeavesNoListener()
{
    test::HubProbe hub;
    test::Log log;
    test::MessageResponse response(log);
    {
        MessageByTimer<Gga, 1000> msg(hub, response, &Format::singleMessageCommand);
        msg.start();
        QCOMPARE(hub.listeners(), 1);
    }
    QCOMPARE(hub.listeners(), 0);
    emit hub.responsed("after", "GPGGA");
    QVERIFY(!log.calls.contains("parse:after"));
}

QTEST_GUILESS_MAIN(TestMessageByTimer)
#include "tst_message_by_timer.moc"
