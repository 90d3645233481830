/*
 * Checks how the receiver's correction mode is switched, how GGA positions are requested and how a
 * correction stream ties the two together, with no device attached. RecordingHub keeps the
 * commands sent and lets a test play the receiver through respond(), while ScriptedCaster plays
 * the server on 127.0.0.1. The first tests drive Format and Nmea alone; the stream tests put both
 * under one Corrections object. Timers and sockets run only while the event loop does, so a test
 * waits with qWaitFor(), qWait() or waitSent() wherever a result comes later, and compares at once
 * where it must be synchronous.
 */
#include "razero/data/tools/ntrip/client/corrections/Format.h"
#include "razero/data/tools/ntrip/client/corrections/Nmea.h"
#include "receiver/data/tools/ntrip/client/Corrections.h"
#include "receiver/data/tools/ntrip/client/corrections/cors/Razero.h"
#include "support/RecordingHub.h"
#include "support/ScriptedCaster.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

using receiver::data::tools::ntrip::client::server::Arrived;
using receiver::data::tools::ntrip::client::server::Input;
using Period = receiver::data::tools::ntrip::client::server::input::Nmea::Period;
using razero::data::tools::ntrip::client::corrections::Format;
using razero::data::tools::ntrip::client::corrections::Nmea;
namespace corrections = receiver::data::tools::ntrip::client::corrections;

namespace {

// The body as the hub hands it out, without '$', checksum and line end. Nmea has to put them back:
// the XOR of these 61 characters is 0x47, so the sentence becomes '$', the body, "*47" and CR LF,
// 67 bytes.
QByteArray const ggaBody = "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";
QByteArray const ggaRequest = "$GET,MSG,GGA\r\n";
// A short waiter period, so that silence shows within a test.
constexpr int shortWait = 50;

// Both outcomes go into one list, success as "ok" and failure as its text, so a single comparison
// shows which came, in what order and how often.
struct FormatObserver : corrections::IFormatObserver
{
    void formatSuccessed() override { events.append(QStringLiteral("ok")); }
    void formatFailed(QString const& text) override { events.append(text); }
    QStringList events;
};

struct NmeaObserver : corrections::INmeaObserver
{
    void nmeaObtained(QByteArray const& sentence) override { sentences.append(sentence); }
    void nmeaFailed(QString const& text) override { failures.append(text); }
    QByteArrayList sentences;
    QStringList failures;
};

// Errors pile up in a list so that repeats can be counted, while arrived keeps just the latest
// counters.
struct StreamObserver : receiver::data::tools::ntrip::client::ICorrectionsObserver
{
    void started() override {}
    void stoped() override { stopped = true; }
    void errorOccured(QString const& text) override { errors.append(text); }
    void arrivedUpdated(Arrived const& a) override { arrived = a; }
    void nmeaRecovered() override {}
    bool stopped = false;
    QStringList errors;
    Arrived arrived;
};

// Answers every GGA request of the hub as the receiver's protocol would:
// later, through the event loop.
void answerGga(support::RecordingHub& hub, QByteArray const& body)
{
    // The hub is also the context object of the connection and of the timer, so neither lambda can
    // run after the hub it refers to is gone. The comparison leaves other commands, such as the
    // mode switch, unanswered.
    QObject::connect(&hub.hub(), &receiver::Signals::send, &hub, [&hub, body](QByteArray const& cmd) {
        if (cmd == ggaRequest)
            QTimer::singleShot(0, &hub, [&hub, body] { hub.respond(body, "GPGGA"); });
    });
}

} // namespace

class TestRazeroNtrip : public QObject
{
    Q_OBJECT

private slots:
    void modeWords_data();
    void modeWords();
    void formatAnswers_data();
    void formatAnswers();
    void formatTimeout();
    void formatSecondSendWaitsOnce();
    void ggaOnce();
    void ggaWithoutPosition();
    void ggaEveryFiveSecondsAsksAtOnce();
    void ggaSilenceIsReportedAgainAndAgain();
    void ggaEverySecondSilenceIsReported();
    void ggaStopsWithTheDevice();
    void streamSwitchesTheReceiverThenFrames();
    void streamUploadsGga_data();
    void streamUploadsGga();
    void streamReportsReceiverSilence();
    void streamClosesWhenTheReceiverRefusesTheFormat();
};

void TestRazeroNtrip::modeWords_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("sent");
    // The number is cast to Input::DataFormat. 0 to 5 each have their own word; 9 is outside them
    // and has to fall back to GENERIC, the same line as for 5.
    QTest::newRow("RTCM3") << 0 << QByteArray("$Spm$SET,SPM,RTCMV3\r\n");
    QTest::newRow("RTCM") << 1 << QByteArray("$Spm$SET,SPM,RTCM\r\n");
    QTest::newRow("CMR") << 2 << QByteArray("$Spm$SET,SPM,CMR\r\n");
    QTest::newRow("Compass") << 3 << QByteArray("$Spm$SET,SPM,COMPASS\r\n");
    QTest::newRow("Auto") << 4 << QByteArray("$Spm$SET,SPM,AUTO\r\n");
    QTest::newRow("Generic") << 5 << QByteArray("$Spm$SET,SPM,GENERIC\r\n");
    QTest::newRow("unknown") << 9 << QByteArray("$Spm$SET,SPM,GENERIC\r\n");
}

void TestRazeroNtrip::modeWords()
{
    QFETCH(int, format);
    QFETCH(QByteArray, sent);
    support::RecordingHub hub;
    Format switcher(hub);
    // The fallback also writes a debug line. ignoreMessage() has to come before the call that
    // logs, and it fails the test if the line does not appear, so it checks the message as well.
    if (format == 9)
        QTest::ignoreMessage(QtDebugMsg, "unexpected error");
    switcher.send(Input::DataFormat(format));
    QCOMPARE(hub.sent(), QByteArrayList{sent});
}

void TestRazeroNtrip::formatAnswers_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("confirmed") << QByteArray("Spm") << QByteArray("ANS,CMD,OK") << "ok";
    QTest::newRow("refused") << QByteArray("Spm") << QByteArray("ANS,CMD,FAILED") << "sending Format parameter was failed";
    // The value is compared as a whole: a confirmation with something after it counts as a
    // refusal, not as a success.
    QTest::newRow("more than OK") << QByteArray("Spm") << QByteArray("ANS,CMD,OK,1") << "sending Format parameter was failed";
    // Answers of others are not taken: the wait goes on to its end.
    QTest::newRow("other prefix") << QByteArray("SpmX") << QByteArray("ANS,CMD,OK")
                                  << "sending Format parameter was canceled by timeout";
    QTest::newRow("other case") << QByteArray("SPM") << QByteArray("ANS,CMD,OK")
                                << "sending Format parameter was canceled by timeout";
}

void TestRazeroNtrip::formatAnswers()
{
    QFETCH(QByteArray, prefix);
    QFETCH(QByteArray, value);
    QFETCH(QString, outcome);

    support::RecordingHub hub;
    Format switcher(hub, shortWait);
    FormatObserver observer;
    switcher.attachObserver(&observer);
    switcher.send(Input::Rtcm3);
    // A failure is logged with the same text that the observer gets, so one column serves both
    // checks.
    if (outcome != "ok")
        QTest::ignoreMessage(QtDebugMsg, qPrintable(outcome));
    // Answered straight after send(), with no event loop in between: Format must already be
    // listening when send() returns.
    hub.respond(value, prefix);
    QVERIFY(QTest::qWaitFor([&] { return !observer.events.isEmpty(); }, 1000));
    QCOMPARE(observer.events, QStringList{outcome});
    // Nothing more: the answer or the time-out ended the request.
    hub.respond("ANS,CMD,OK", "Spm");
    // 200 ms is twice the time a time-out takes with this period, so a wait left running would
    // show up as a second event.
    QTest::qWait(4 * shortWait);
    QCOMPARE(observer.events.size(), 1);
}

void TestRazeroNtrip::formatTimeout()
{
    support::RecordingHub hub;
    Format switcher(hub, shortWait);
    FormatObserver observer;
    switcher.attachObserver(&observer);
    QElapsedTimer clock;
    clock.start();
    QTest::ignoreMessage(QtDebugMsg, "sending Format parameter was canceled by timeout");
    switcher.send(Input::Rtcm3);
    QVERIFY(QTest::qWaitFor([&] { return !observer.events.isEmpty(); }, 1000));
    // The time-out comes after two waiter periods, not one: 2 * 50 = 100 ms. The 5 ms taken off
    // allow for a timer that fires slightly early.
    QVERIFY(clock.elapsed() >= 2 * shortWait - 5);
    QCOMPARE(observer.events, QStringList{"sending Format parameter was canceled by timeout"});
}

void TestRazeroNtrip::formatSecondSendWaitsOnce()
{
    support::RecordingHub hub;
    Format switcher(hub, shortWait);
    FormatObserver observer;
    switcher.attachObserver(&observer);
    switcher.send(Input::Rtcm3);
    switcher.send(Input::Cmr);
    // One answer settles both sends. If the first send had kept a wait of its own, its time-out
    // would add a second event during the 200 ms that follow.
    hub.respond("ANS,CMD,OK", "Spm");
    QTest::qWait(4 * shortWait);
    QCOMPARE(observer.events, QStringList{"ok"});
    QCOMPARE(hub.sent().size(), 2);
}

void TestRazeroNtrip::ggaOnce()
{
    support::RecordingHub hub;
    Nmea source(hub, shortWait);
    NmeaObserver observer;
    source.attachObserver(&observer);
    source.start(Period::Once);
    // A single request is not sent inside start() but from the event loop soon after, unlike the
    // five-second period, which asks before start() returns.
    QVERIFY(hub.sent().isEmpty());
    QVERIFY(hub.waitSent(1, 500));
    QCOMPARE(hub.sent(), QByteArrayList{ggaRequest});

    // The prefix must match in full: "GPGG" is only the beginning of "GPGGA", and its answer must
    // leave no sentence behind.
    hub.respond(ggaBody, "GPGG");
    hub.respond(ggaBody, "GPGGA");
    QCOMPARE(observer.sentences, QByteArrayList{"$" + ggaBody + "*47\r\n"});
    // One answer ends it: no more requests, answers or reports.
    hub.respond(ggaBody, "GPGGA");
    QTest::qWait(4 * shortWait);
    QCOMPARE(hub.sent().size(), 1);
    QCOMPARE(observer.sentences.size(), 1);
    QVERIFY(observer.failures.isEmpty());
}

void TestRazeroNtrip::ggaWithoutPosition()
{
    support::RecordingHub hub;
    Nmea source(hub, shortWait);
    NmeaObserver observer;
    source.attachObserver(&observer);
    source.start(Period::EverySecond);
    QByteArray const noFix = "GPGGA,123519,,,,,0,00,,,M,,M,,";
    // Handed in right after start() and reported before respond() returns. The position fields are
    // empty, so the body goes into the failure text and no sentence is passed on.
    hub.respond(noFix, "GPGGA");
    QCOMPARE(observer.failures, QStringList{"incorrect GGA response, " + QString::fromLatin1(noFix)});
    QVERIFY(observer.sentences.isEmpty());
    // The periodic requests go on.
    hub.respond(ggaBody, "GPGGA");
    QCOMPARE(observer.sentences.size(), 1);
    source.stop();
}

void TestRazeroNtrip::ggaEveryFiveSecondsAsksAtOnce()
{
    support::RecordingHub hub;
    Nmea source(hub);
    source.start(Period::Every5Seconds);
    // With five seconds between requests the first one cannot wait for the timer, so it must be
    // there as soon as start() returns. The 200 ms after it show that it is not repeated early.
    QCOMPARE(hub.sent(), QByteArrayList{ggaRequest});
    QTest::qWait(200);
    QCOMPARE(hub.sent().size(), 1);
    source.stop();
}

void TestRazeroNtrip::ggaSilenceIsReportedAgainAndAgain()
{
    support::RecordingHub hub;
    Nmea source(hub, shortWait);
    NmeaObserver observer;
    source.attachObserver(&observer);
    // Also a single request keeps reporting until an answer or stop().
    source.start(Period::Once);
    QVERIFY(QTest::qWaitFor([&] { return observer.failures.size() >= 3; }, 2000));
    // Putting the texts into a set drops repeats, so equality with one entry means that the three
    // or more reports all read the same.
    QCOMPARE(QSet<QString>(observer.failures.cbegin(), observer.failures.cend()), QSet<QString>{"no GGA response"});
    source.stop();
    // The count is taken after stop(), so reports made up to then are allowed and just a later one
    // fails the test.
    qsizetype const reported = observer.failures.size();
    QTest::qWait(4 * shortWait);
    QCOMPARE(observer.failures.size(), reported);
}

// Requests every second, each sooner than the waiter's time: the silence is
// still reported, counted from the first unanswered request; an answer
// ends the waiting.
void TestRazeroNtrip::ggaEverySecondSilenceIsReported()
{
    support::RecordingHub hub;
    // A report takes about two periods, 1200 ms, while requests are 1000 ms apart. If each request
    // restarted the waiting, the silence would never grow long enough and the 6000 ms below would
    // run out.
    Nmea source(hub, 600);
    NmeaObserver observer;
    source.attachObserver(&observer);
    QElapsedTimer clock;
    clock.start();
    source.start(Period::EverySecond);
    QVERIFY(QTest::qWaitFor([&] { return !observer.failures.isEmpty(); }, 6000));
    // Two periods of 600 ms less 100 ms of slack. A report after a single period, at about 600 ms,
    // would fail here.
    QVERIFY2(clock.elapsed() >= 1100, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(observer.failures.first(), QStringLiteral("no GGA response"));
    QVERIFY(hub.sent().size() >= 1);
    source.stop();
}

void TestRazeroNtrip::ggaStopsWithTheDevice()
{
    support::RecordingHub hub;
    Nmea source(hub, shortWait);
    NmeaObserver observer;
    source.attachObserver(&observer);
    source.start(Period::Every5Seconds);
    // The request sent by start() is still open at this point. Losing the device must end the
    // waiting too, so neither the late answer nor the silence is reported, although stop() is not
    // called.
    hub.disconnectDevice();
    hub.respond(ggaBody, "GPGGA");
    QTest::qWait(4 * shortWait);
    QVERIFY(observer.sentences.isEmpty());
    QVERIFY(observer.failures.isEmpty());
    QCOMPARE(hub.sent().size(), 1);
}

void TestRazeroNtrip::streamSwitchesTheReceiverThenFrames()
{
    support::RecordingHub hub;
    Format format(hub);
    Nmea nmea(hub);
    // Corrections works on the hub, Format and Nmea it is given here, so they are declared before
    // it and are destroyed after it.
    receiver::data::tools::ntrip::client::Corrections stream(hub, format, nmea);
    StreamObserver observer;
    stream.attachObserver(&observer);
    support::ScriptedCaster caster;
    QByteArray const data = QByteArray::fromHex("d300133e0102030405060708090a").left(10);
    // The data follows the reply header in the same answer, so the stream must keep the bytes
    // behind the blank line and count only those: 10, not the header's.
    caster.addAnswer("ICY 200 OK\r\n\r\n" + data);

    Input in;
    in.host = QStringLiteral("127.0.0.1");
    in.port = caster.port();
    in.mountPoint = QStringLiteral("MP");
    in.receiver = Input::Razero;
    stream.start(in);
    QVERIFY(hub.waitSent(2));
    QCOMPARE(hub.sent().at(0), QByteArray("$Spm$SET,SPM,RTCMV3\r\n"));
    QByteArray const frame = hub.sent().at(1);
    // The frame starts with six characters and the data's length in two bytes, high byte first: 10
    // is 00 0a. The size 8 must be passed because the text contains a zero byte, at which a plain
    // C string would end.
    QCOMPARE(frame.left(8), QByteArray("$SCOR,\x00\x0a", 8));
    QCOMPARE(frame.mid(8, 10), data);
    QCOMPARE(frame, *corrections::cors::Razero::command(data));
    QCOMPARE(observer.arrived.bytes, 10u);
    QCOMPARE(observer.arrived.packets, 1u);
    // The confirmation comes only now, after the first frame has gone out: the stream does not
    // hold data back until the receiver has agreed to the mode.
    hub.respond("ANS,CMD,OK", "Spm");
    QVERIFY(observer.errors.isEmpty());
    QVERIFY(caster.connected());
}

void TestRazeroNtrip::streamUploadsGga_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("wait");
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("most");
    // The columns are the listening time in ms and the fewest and most sentences allowed in it. In
    // 2300 ms a one-second period gives two or three, depending on when the first one falls.
    QTest::newRow("once") << int(Period::Once) << 1500 << 1 << 1;
    QTest::newRow("every second") << int(Period::EverySecond) << 2300 << 2 << 3;
}

void TestRazeroNtrip::streamUploadsGga()
{
    QFETCH(int, period);
    QFETCH(int, wait);
    QFETCH(int, least);
    QFETCH(int, most);

    support::RecordingHub hub;
    answerGga(hub, ggaBody);
    Format format(hub);
    Nmea nmea(hub);
    receiver::data::tools::ntrip::client::Corrections stream(hub, format, nmea);
    StreamObserver observer;
    stream.attachObserver(&observer);
    support::ScriptedCaster caster;
    caster.addAnswer("ICY 200 OK\r\n\r\n");

    Input in;
    in.host = QStringLiteral("127.0.0.1");
    in.port = caster.port();
    in.mountPoint = QStringLiteral("MP");
    in.receiver = Input::Razero;
    in.nmea.enable = true;
    in.nmea.period = Period(period);
    stream.start(in);
    QVERIFY(caster.waitRequests(1));

    QByteArray const sentence = "$" + ggaBody + "*47\r\n";
    QList<qint64> arrivals;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < wait) {
        QTest::qWait(20);
        // Only whole sentences count: 140 bytes received are 140 / 67 = 2. The arrival time is
        // exact to about the 20 ms between two looks.
        while (caster.afterRequest().size() / sentence.size() > arrivals.size())
            arrivals.append(clock.elapsed());
    }
    QCOMPARE(caster.afterRequest(), sentence.repeated(arrivals.size()));
    QVERIFY2(arrivals.size() >= least && arrivals.size() <= most, qPrintable(QString::number(arrivals.size())));
    QVERIFY(arrivals.first() < 1300);
    // Neighbouring arrivals must lie 700 to 1300 ms apart. With a single arrival the loop does not
    // run.
    for (qsizetype i = 1; i < arrivals.size(); ++i)
        QVERIFY(qAbs(arrivals.at(i) - arrivals.at(i - 1) - 1000) < 300);
    // The mode switch goes unanswered in this test, so an empty list also means that Format's
    // default wait is longer than the time listened.
    QVERIFY(observer.errors.isEmpty());

    // The upload ends with the stream.
    stream.stop();
    QVERIFY(QTest::qWaitFor([&] { return observer.stopped; }, 1000));
    qsizetype const requests = hub.sent().count(ggaRequest);
    // Longer than one period, so a request timer that survived the stop would send at least once
    // more.
    QTest::qWait(1200);
    QCOMPARE(hub.sent().count(ggaRequest), requests);
}

void TestRazeroNtrip::streamReportsReceiverSilence()
{
    support::RecordingHub hub;
    Format format(hub);
    // Only Nmea gets the short period. Format keeps its default, so that its own time-out does not
    // mix into the errors counted below.
    Nmea nmea(hub, shortWait);
    receiver::data::tools::ntrip::client::Corrections stream(hub, format, nmea);
    StreamObserver observer;
    stream.attachObserver(&observer);
    support::ScriptedCaster caster;
    caster.addAnswer("ICY 200 OK\r\n\r\n");

    Input in;
    in.host = QStringLiteral("127.0.0.1");
    in.port = caster.port();
    in.mountPoint = QStringLiteral("MP");
    in.receiver = Input::Razero;
    in.nmea.enable = true;
    in.nmea.period = Period::Once;
    stream.start(in);
    QVERIFY(QTest::qWaitFor([&] { return observer.errors.size() >= 3; }, 2000));
    // The stream puts "Ntrip Client: " in front of the text that Nmea reports.
    QCOMPARE(observer.errors.first(), QStringLiteral("Ntrip Client: no GGA response"));
    QCOMPARE(observer.errors.count(QStringLiteral("Ntrip Client: no GGA response")), observer.errors.size());
    // Silence of the receiver is reported but does not end the stream: the connection stays open
    // and nothing is uploaded.
    QVERIFY(caster.connected());
    QVERIFY(caster.afterRequest().isEmpty());
    stream.abort();
    qsizetype const reported = observer.errors.size();
    QTest::qWait(4 * shortWait);
    QCOMPARE(observer.errors.size(), reported);
}

void TestRazeroNtrip::streamClosesWhenTheReceiverRefusesTheFormat()
{
    support::RecordingHub hub;
    Format format(hub);
    Nmea nmea(hub);
    receiver::data::tools::ntrip::client::Corrections stream(hub, format, nmea);
    StreamObserver observer;
    stream.attachObserver(&observer);
    support::ScriptedCaster caster;
    caster.addAnswer("ICY 200 OK\r\n\r\n");
    Input in;
    in.host = QStringLiteral("127.0.0.1");
    in.port = caster.port();
    in.mountPoint = QStringLiteral("MP");
    in.receiver = Input::Razero;
    stream.start(in);
    QVERIFY(hub.waitSent(1));
    // The refusal is logged twice, by Format with its plain text and then with the stream's
    // prefix. Both lines have to be announced before the answer is given.
    QTest::ignoreMessage(QtDebugMsg, "sending Format parameter was failed");
    QTest::ignoreMessage(QtDebugMsg, "Ntrip Client: sending Format parameter was failed");
    hub.respond("ANS,CMD,FAILED", "Spm");
    QVERIFY(QTest::qWaitFor([&] { return observer.stopped; }, 1000));
    QCOMPARE(observer.errors, QStringList{"Ntrip Client: sending Format parameter was failed"});
    // A refused mode ends the stream, unlike missing positions: the observer is told and the
    // connection to the caster is closed.
    QVERIFY(caster.waitClosed());
}

// Runs the slots under a QCoreApplication, which gives timers and sockets their event loop and
// needs no display. The .moc file is included after it because the Q_OBJECT class is defined in
// this source file.
QTEST_GUILESS_MAIN(TestRazeroNtrip)
#include "tst_razero_ntrip.moc"
