#include "DebugLog.h"
#include "Observers.h"

#include "razero/data/params/Antenna.h"
#include "razero/data/params/Battery.h"
#include "razero/data/params/Bluetooth.h"
#include "razero/data/params/Ethernet.h"
#include "razero/data/params/RefStation.h"
#include "razero/data/params/Rover.h"
#include "razero/data/params/Wifi.h"
#include "support/RecordingHub.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>

using namespace razero::data::params;

namespace {

// The views that poll: battery, Bluetooth, Wi-Fi and Ethernet state.
struct Pollers
{
    Battery battery;
    Bluetooth bluetooth;
    Wifi wifi;
    Ethernet ethernet;
    test::ReadOnly batteryObserver;
    test::ReadOnly btObserver;
    test::ReadOnly wifiObserver;
    test::ReadOnly ethernetObserver;

    explicit Pollers(receiver::Signals& hub)
        : battery(hub)
        , bluetooth(hub)
        , wifi(hub)
        , ethernet(hub)
    {
        battery.msg().attachObserver(&batteryObserver);
        bluetooth.status().complex().attachObserver(&btObserver);
        wifi.status().complex().attachObserver(&wifiObserver);
        ethernet.status().complex().attachObserver(&ethernetObserver);
    }

    void start()
    {
        battery.msg().start();
        bluetooth.status().complex().request();
        wifi.status().complex().request();
        ethernet.status().complex().request();
    }
};

} // namespace

// Every exchange that waits for an answer gives up after 2 x 2000 ms; they
// all run side by side here, so the silence is waited for once.
class TestSilence : public QObject
{
    Q_OBJECT

private slots:
    void silenceEndsEveryExchangeOnce();
    void pollersStopOnDisconnect();
};

void TestSilence::silenceEndsEveryExchangeOnce()
{
    support::RecordingHub hub;
    DebugLog log;

    Antenna reading(hub);
    test::ReadWrite readObserver;
    reading.attachObserver(&readObserver);
    // The view reads again on every failure.
    readObserver.calls.react = [&](QString const&) { reading.request(); };

    Antenna writing(hub);
    test::ReadWrite writeObserver;
    writing.attachObserver(&writeObserver);
    writing.request();
    hub.respond("1,A,2,B", "ANTPAR");
    writeObserver.calls.clear();

    Bluetooth bluetooth(hub);
    test::BluetoothVerdicts btMode;
    test::BluetoothVerdicts btName;
    bluetooth.params().mode().attachObserver(&btMode);
    bluetooth.params().name().attachObserver(&btName);

    Wifi wifi(hub);
    test::WifiVerdicts power;
    test::WifiVerdicts network;
    wifi.power().attachObserver(&power);
    wifi.network().attachObserver(&network);

    Rover rover(hub);
    test::ReadWrite roverObserver;
    rover.mode().attachObserver(&roverObserver);

    RefStation station(hub);
    test::ReadWrite positionObserver;
    test::CorrectionsVerdicts corrections;
    station.position().attachObserver(&positionObserver);
    station.corrections().attachObserver(&corrections);

    // Polls stopped by a disconnection send nothing during the wait either.
    Pollers pollers(hub);
    pollers.start();
    hub.disconnectDevice();

    hub.clear();
    QElapsedTimer clock;
    clock.start();
    reading.request();
    writing.send();
    bluetooth.params().mode().setValue(true);
    bluetooth.params().name().setValue("R");
    wifi.power().setValue(false);
    wifi.network().setValue("N", "p");
    rover.mode().set(2);
    station.position().send();
    station.corrections().sendRtcm3ToBt2();
    hub.respond("ANS,CMD,OK", "RT3BT0");
    hub.respond("ANS,CMD,OK", "RT3BT1");
    int const sent = hub.sent().size();
    QCOMPARE(sent, 11);

    QList<QStringList const*> const reports{ &readObserver.calls, &writeObserver.calls, &btMode.calls,
                                             &btName.calls,       &power.calls,         &network.calls,
                                             &roverObserver.calls, &positionObserver.calls, &corrections.calls };
    auto const allReported = [&] {
        return std::all_of(reports.begin(), reports.end(), [](QStringList const* r) { return !r->isEmpty(); });
    };
    QTest::qWait(3000);
    for (QStringList const* r : reports)
        QVERIFY(r->isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(allReported(), 3000);
    QVERIFY(clock.elapsed() >= 3900);
    // Let any second report or resend show.
    QTest::qWait(200);
    for (QStringList const* r : reports)
        QCOMPARE(*r, QStringList{ "timeout" });
    // The reads the receiver never answered are asked again by the turns;
    // nothing else goes again: no write, no correction line, no poll.
    QByteArrayList const first = hub.sent().mid(0, sent);
    for (QByteArray const& line : hub.sent().mid(sent)) {
        QVERIFY2(line.contains("$GET,") && first.contains(line), line.constData());
    }
}

void TestSilence::pollersStopOnDisconnect()
{
    support::RecordingHub hub;
    Pollers p(hub);
    p.start();
    // Three polls take the turns; the fourth goes out as one is answered.
    QCOMPARE(hub.sent().size(), 3);
    hub.respond("ON\r\nCONNECTED,1,2,Net,4,5,6,-50,8,9,10.0.0.1", "WfSts");
    QVERIFY(p.wifi.status().connected());
    QCOMPARE(hub.sent().size(), 4);

    hub.disconnectDevice();
    // The shown states are emptied and the views told.
    QVERIFY(!p.wifi.status().connected());
    QCOMPARE(p.wifiObserver.calls, (QStringList{ "dataUpdated", "dataUpdated" }));
    QCOMPARE(p.btObserver.calls, QStringList{ "dataUpdated" });
    QCOMPARE(p.ethernetObserver.calls, QStringList{ "dataUpdated" });
    // Answers are no longer taken. That nothing more is asked is seen while
    // the exchanges above wait out their silence.
    hub.respond("Voltage: 1", "BATTR");
    hub.respond("ON\r\nNOT CONNECTED", "WfSts");
    QVERIFY(p.batteryObserver.calls.isEmpty());
    QCOMPARE(p.wifiObserver.calls.size(), 2);

    // After a new connection the next request polls again.
    hub.clear();
    p.wifi.status().complex().request();
    hub.respond("ON\r\nNOT CONNECTED", "WfSts");
    QVERIFY(p.wifi.status().power());
    QVERIFY(hub.waitSent(2, 1600));
    p.wifi.status().complex().idle();
}

QTEST_GUILESS_MAIN(TestSilence)
#include "tst_silence.moc"
