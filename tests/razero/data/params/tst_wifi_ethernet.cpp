/*
 * Checks how Wi-Fi and Ethernet answers are read, polled and reported, and which lines the Wi-Fi
 * setters send. The state tests hand bodies straight to a Response; the others go through a
 * recording hub, where a call sends a line, the test answers under its id and an observer notes
 * the report. Several tests first put an older state or list in place, so that anything left over
 * from it shows. The log is captured to see that unreadable answers are noted and that the
 * password is not.
 */
#include "DebugLog.h"
#include "Observers.h"

#include "razero/data/params/Ethernet.h"
#include "razero/data/params/Wifi.h"
#include "razero/data/params/ethernet/status/Response.h"
#include "razero/data/params/wifi/status/Response.h"
#include "support/RecordingHub.h"
#include "utils/ResponseWaiter.h"

#include <QTest>

#include <limits>

using razero::data::params::Ethernet;
using razero::data::params::Wifi;

namespace {

// Eleven fields: network in field 3, strength in field 7, address in 10.
QByteArray connectedLine(QByteArray const& rssi = "-67")
{
    // Fields count from zero with CONNECTED as field 0, so the address is the eleventh and last.
    // One field less and the line is no longer accepted, see the row with ten fields.
    return "CONNECTED,a,b,HomeNet,c,d,e," + rssi + ",f,g,192.168.0.7";
}

} // namespace

// The rows come from the slots ending in _data; Qt Test runs the slot of the same name once for
// each of them.
class TestWifiEthernet : public QObject
{
    Q_OBJECT

private slots:
    void wifiState_data();
    void wifiState();
    void ethernetState_data();
    void ethernetState();
    void statePollsThroughTheHub();
    void setterLines_data();
    void setterLines();
    void networkRefusesWhatSplitsTheValue_data();
    void networkRefusesWhatSplitsTheValue();
    void passwordNeverLogged();
    void scan_data();
    void scan();
    void scanOutsideTheList();
    void scanSilence();
};

void TestWifiEthernet::wifiState_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("power");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<long long>("rssi");

    QTest::newRow("off") << QByteArray("OFF") << true << false << false << "" << "" << 0LL;
    // Once the first line says OFF, the second is not looked at. The Ethernet state is stricter
    // here and rejects the same body.
    QTest::newRow("off with a second line") << QByteArray("OFF\r\nwhatever") << true << false << false << "" << ""
                                            << 0LL;
    // The line has the full eleven fields, so it is the first word and not the length that leaves
    // the name and address empty.
    QTest::newRow("not connected") << QByteArray("ON\r\nNOT CONNECTED,a,b,c,d,e,f,g,h,i,j") << true << true << false
                                   << "" << "" << 0LL;
    // The line break at the end does not count as a third line; real text after it does, as in the
    // row with three lines.
    QTest::newRow("connected") << QByteArray("ON\r\n" + connectedLine() + "\r\n") << true << true << true
                               << "HomeNet" << "192.168.0.7" << -67LL;
    // A strength that is no number becomes 0 and the rest of the answer still holds.
    QTest::newRow("unreadable strength") << QByteArray("ON\r\n" + connectedLine("abc")) << true << true << true
                                         << "HomeNet" << "192.168.0.7" << 0LL;
    // An invalid answer is dropped whole: even the ON of the first line no longer counts, and
    // power is false.
    QTest::newRow("ten fields") << QByteArray("ON\r\nCONNECTED,a,b,HomeNet,c,d,e,-67,f,g") << false << false
                                << false << "" << "" << 0LL;
    QTest::newRow("three lines") << QByteArray("ON\r\n" + connectedLine() + "\r\nmore") << false << false << false
                                 << "" << "" << 0LL;
    QTest::newRow("empty") << QByteArray() << false << false << false << "" << "" << 0LL;
    QTest::newRow("refusal") << QByteArray("ANS,CMD,FAILED") << false << false << false << "" << "" << 0LL;
}

void TestWifiEthernet::wifiState()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, valid);
    QFETCH(bool, power);
    QFETCH(bool, connected);
    QFETCH(QString, name);
    QFETCH(QString, ip);
    QFETCH(long long, rssi);
    // The first body fills each value with something other than its default. Were a field not
    // reset by the second parse, HomeNet or -20 would remain in the rows that expect nothing. The
    // log starts after it, to hear only the answer under test.
    razero::data::params::wifi::status::Response response;
    // Each answer replaces everything the one before left.
    response.parse("ON\r\n" + connectedLine("-20"));
    DebugLog log;
    response.parse(body);
    QCOMPARE(response.valid(), valid);
    QCOMPARE(response.power(), power);
    QCOMPARE(response.connected(), connected);
    QCOMPARE(response.name(), name);
    QCOMPARE(response.ip(), ip);
    QCOMPARE(response.rssi(), rssi);
    // The log names the Wi-Fi state exactly when the body is rejected; an accepted one, OFF
    // included, leaves no such line.
    QCOMPARE(log.all().contains("Wi-Fi state"), !valid);
}

void TestWifiEthernet::ethernetState_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("power");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("ip");

    QTest::newRow("off") << QByteArray("OFF\r\n") << true << false << false << "";
    QTest::newRow("off with a second line") << QByteArray("OFF\r\nwhatever") << false << false << false << "";
    QTest::newRow("not connected") << QByteArray("ON\r\nNOT CONNECTED") << true << true << false << "";
    QTest::newRow("connected") << QByteArray("ON\r\nCONNECTED,192.168.1.10,255.255.255.0,192.168.1.1") << true
                               << true << true << "192.168.1.10";
    // In both connected rows the address expected is the third field from the end: the second of
    // four above, the first of three here.
    QTest::newRow("three fields") << QByteArray("ON\r\nCONNECTED,255.0.0.0,1.1.1.1") << true << true << true
                                  << "CONNECTED";
    QTest::newRow("two fields") << QByteArray("ON\r\nCONNECTED,10.0.0.1") << false << false << false << "";
    QTest::newRow("empty") << QByteArray() << false << false << false << "";
}

void TestWifiEthernet::ethernetState()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, valid);
    QFETCH(bool, power);
    QFETCH(bool, connected);
    QFETCH(QString, ip);
    razero::data::params::ethernet::status::Response response;
    response.parse("ON\r\nCONNECTED,1.2.3.4,a,b");
    DebugLog log;
    response.parse(body);
    QCOMPARE(response.valid(), valid);
    QCOMPARE(response.power(), power);
    QCOMPARE(response.connected(), connected);
    QCOMPARE(response.ip(), ip);
}

void TestWifiEthernet::statePollsThroughTheHub()
{
    support::RecordingHub hub;
    Wifi wifi(hub);
    Ethernet ethernet(hub);
    test::ReadOnly wifiObserver;
    test::ReadOnly ethernetObserver;
    wifi.status().complex().attachObserver(&wifiObserver);
    ethernet.status().complex().attachObserver(&ethernetObserver);
    wifi.status().complex().request();
    ethernet.status().complex().request();
    // Both requests go out at once, without waiting for the first poll interval.
    QCOMPARE(hub.sent(), (QByteArrayList{ "$WfSts$GET,WIFI,STATUS\r\n", "$EthSts$GET,ETH,STATUS\r\n" }));
    hub.respond("ON\r\n" + connectedLine(), "WfSts");
    hub.respond("ON\r\nCONNECTED,10.0.0.2,a,b", "EthSts");
    QCOMPARE(wifiObserver.calls, QStringList{ "dataUpdated" });
    QCOMPARE(ethernetObserver.calls, QStringList{ "dataUpdated" });
    QCOMPARE(wifi.status().name(), QStringLiteral("HomeNet"));
    QCOMPARE(wifi.status().rssi(), -67LL);
    QCOMPARE(ethernet.status().ip(), QStringLiteral("10.0.0.2"));

    // The pollers repeat every 1000 ms.
    QVERIFY(hub.waitSent(4, 1600));

    // Leaving the view clears the state.
    wifi.status().complex().idle();
    ethernet.status().complex().idle();
    // The emptied state still counts as valid; it is the connection, name and address that are
    // gone.
    QVERIFY(wifi.status().valid());
    QVERIFY(!wifi.status().connected());
    QCOMPARE(wifi.status().name(), QString());
    QCOMPARE(ethernet.status().ip(), QString());
    // One report for the answer and one for the clearing, so the view learns that its values were
    // emptied.
    QCOMPARE(wifiObserver.calls.size(), 2);
}

void TestWifiEthernet::setterLines_data()
{
    // Selects the call made in setterLines(): 0 and 1 switch the power, 2 and 3 join a network.
    QTest::addColumn<int>("setter");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("prefix");

    QTest::newRow("power on") << 0 << QByteArray("$WfPwr$SET,WIFI,POWER,ON\r\n") << QByteArray("WfPwr");
    QTest::newRow("power off") << 1 << QByteArray("$WfPwr$SET,WIFI,POWER,OFF\r\n") << QByteArray("WfPwr");
    // The field between name and password stays empty in both join lines. Without a password the
    // last field is empty too, but its comma is still sent.
    QTest::newRow("join without password") << 2 << QByteArray("$WfCon$SET,WIFI,CONNECT,N,,\r\n")
                                           << QByteArray("WfCon");
    QTest::newRow("join") << 3 << QByteArray("$WfCon$SET,WIFI,CONNECT,Home Net,,s3cr3t pass\r\n")
                          << QByteArray("WfCon");
}

void TestWifiEthernet::setterLines()
{
    QFETCH(int, setter);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, prefix);
    support::RecordingHub hub;
    Wifi wifi(hub);
    test::WifiVerdicts power;
    test::WifiVerdicts network;
    wifi.power().attachObserver(&power);
    wifi.network().attachObserver(&network);
    // Setters 0 and 1 report to the power observer, the others to the network observer.
    test::WifiVerdicts& observer = setter < 2 ? power : network;
    auto const write = [&] {
        switch (setter) {
        case 0: return wifi.power().setValue(true);
        case 1: return wifi.power().setValue(false);
        case 2: return wifi.network().setValue("N", "");
        default: return wifi.network().setValue("Home Net", "s3cr3t pass");
        }
    };
    // Three writes in a row, each answered before the next, show that a verdict frees the setter
    // for another write, after a refusal too.
    write();
    QCOMPARE(hub.sent(), QByteArrayList{ line });
    hub.respond("ANS,CMD,OK", prefix);
    write();
    DebugLog log;
    hub.respond("ANS,CMD,FAILED", prefix);
    write();
    // The comma at the end makes this a different body, so it counts as an error.
    hub.respond("ANS,CMD,OK,", prefix);
    QCOMPARE(observer.calls, (QStringList{ "valid", "error", "error" }));
    // All three reports went to the observer chosen above; a report to the other one would raise
    // the sum.
    QCOMPARE(power.calls.size() + network.calls.size(), 3);
}

void TestWifiEthernet::networkRefusesWhatSplitsTheValue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    // The commas separate the fields of the command, so one inside a name or password would shift
    // what follows it.
    QTest::newRow("comma in the name") << "A,B" << "p";
    QTest::newRow("comma in the password") << "A" << "p,q";
    QTest::newRow("line feed in the name") << "A\n" << "p";
    // A carriage return could end the line early and let the rest pass for another command.
    QTest::newRow("carriage return in the password") << "A" << "p\r$X$SET,RESET";
    // Not only line breaks are refused: this control character would split nothing, yet it is not
    // sent either.
    QTest::newRow("escape") << QString("A") + QChar(0x1b) << "p";
}

void TestWifiEthernet::networkRefusesWhatSplitsTheValue()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    support::RecordingHub hub;
    Wifi wifi(hub);
    wifi.network().setValue(name, password);
    QVERIFY(hub.sent().isEmpty());
    QCOMPARE(hub.errors().size(), 1);
    // The check is strict for the rows whose password is p: the error text may not contain a small
    // p anywhere.
    QVERIFY(!hub.errors().first().contains(password));
}

void TestWifiEthernet::passwordNeverLogged()
{
    support::RecordingHub hub;
    Wifi wifi(hub);
    DebugLog log;
    wifi.network().setValue("Home", "s3cr3t");
    // A refusal that echoes the command.
    hub.respond("ANS,CMD,FAILED,WIFI,CONNECT,Home,,s3cr3t", "WfCon");
    wifi.network().setValue("Home", "s3cr3t");
    // This body is neither an acceptance nor a refusal, and it also repeats the password.
    hub.respond("Home,,s3cr3t", "WfCon");
    // One line for each of the two answers; sending the password logs nothing.
    QCOMPARE(log.lines().size(), 2);
    QVERIFY2(!log.all().contains("s3cr3t"), qPrintable(log.all()));
    // Only the password is taken out. The rest of the answer stays in the log, so a refusal can
    // still be understood.
    QVERIFY(log.all().contains("ANS,CMD,FAILED,WIFI,CONNECT,Home,,"));
}

void TestWifiEthernet::scan_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<long long>>("rssi");

    // Names and strengths alternate. The pair with the empty name is dropped together with its
    // -70, so B keeps its own -80.
    QTest::newRow("pairs, empty name skipped") << QByteArray("ON\r\nA,-40,,-70,B,-80\r\n") << "dataUpdated"
                                               << QStringList{ "A", "B" } << QList<long long>{ -40, -80 };
    // The fraction is cut towards zero, so -55.7 gives -55 and not -56. The x is no number and
    // gives 0, but B stays in the list.
    QTest::newRow("fraction truncated") << QByteArray("ON\r\nA,-55.7,B,x") << "dataUpdated"
                                        << QStringList{ "A", "B" } << QList<long long>{ -55, 0 };
    // Whatever does not fit gives 0 and does not wrap round: 99999999999999999999, -1e20 and inf.
    // The lowest 64-bit value still fits, and so does 9.2e18, just under the upper limit of about
    // 9.22e18.
    QTest::newRow("strength beyond a 64-bit number")
        << QByteArray("ON\r\nA,99999999999999999999,B,-1e20,C,inf,D,-9223372036854775808,E,9.2e18\r\n")
        << "dataUpdated" << QStringList{ "A", "B", "C", "D", "E" }
        << QList<long long>{ 0, 0, 0, std::numeric_limits<long long>::min(), 9200000000000000000LL };
    // The literal is split because B is a hex digit and would otherwise be read as part of the
    // escape. The name with the control character is dropped with its strength.
    QTest::newRow("control character in a name") << QByteArray("ON\r\nA\x01" "B,-40,C,-50") << "dataUpdated"
                                                 << QStringList{ "C" } << QList<long long>{ -50 };
    QTest::newRow("no networks") << QByteArray("ON\r\n\r\n") << "errorOccured" << QStringList() << QList<long long>();
    // Three fields do not make pairs, so the whole list is rejected and A is not kept.
    QTest::newRow("odd field count") << QByteArray("ON\r\nA,-40,B") << "errorOccured" << QStringList()
                                     << QList<long long>();
    // The list counts only after a first line of ON, even if the pairs themselves are well formed.
    QTest::newRow("off") << QByteArray("OFF\r\nA,-40") << "errorOccured" << QStringList() << QList<long long>();
    QTest::newRow("refused") << QByteArray("ERR\r\nANS,CMD,FAILED") << "errorOccured" << QStringList()
                             << QList<long long>();
}

void TestWifiEthernet::scan()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, report);
    QFETCH(QStringList, names);
    QFETCH(QList<long long>, rssi);
    support::RecordingHub hub;
    Wifi wifi(hub);
    test::Scan observer;
    auto& networks = wifi.networks();
    networks.attachObserver(&observer);

    // A list from an earlier scan is emptied when the next starts.
    networks.request();
    hub.respond("ON\r\nOld,-1", "WfNets");
    networks.request();
    // The old list is gone as soon as the new scan starts, before any answer, and so it cannot
    // come back when the answer is an error.
    QCOMPARE(networks.count(), 0LL);
    QCOMPARE(hub.sent().last(), QByteArray("$WfNets$GET,WIFI,NETWORKS\r\n"));

    DebugLog log;
    hub.respond(body, "WfNets");
    // The first dataUpdated belongs to the old scan. Emptying the list on request is not reported.
    QCOMPARE(observer.calls, (QStringList{ "dataUpdated", report }));
    QCOMPARE(networks.count(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        QCOMPARE(networks.name(i), names.at(i));
        QCOMPARE(networks.rssi(i), rssi.at(i));
    }
    // The scan ended with its answer, whether that was a list or an error, so another one is
    // ignored.
    hub.respond("ON\r\nLate,-1", "WfNets");
    QCOMPARE(observer.calls.size(), 2);
}

void TestWifiEthernet::scanOutsideTheList()
{
    support::RecordingHub hub;
    Wifi wifi(hub);
    wifi.networks().request();
    hub.respond("ON\r\nA,-1,B,-2,C,-3", "WfNets");
    DebugLog log;
    // The list has three entries, 0 to 2. An index outside gives an empty name or 0 and one line
    // in the log, hence three lines for the three calls.
    QCOMPARE(wifi.networks().name(5), QString());
    QCOMPARE(wifi.networks().rssi(5), 0LL);
    QCOMPARE(wifi.networks().name(-1), QString());
    QCOMPARE(log.lines().size(), 3);
}

void TestWifiEthernet::scanSilence()
{
    support::RecordingHub hub;
    Wifi wifi(hub);
    test::Scan observer;
    auto& networks = wifi.networks();
    networks.attachObserver(&observer);
    // The interface returned by networks() is cast across to QObject to reach the waiter among its
    // children; a reference cast that fails throws.
    auto* waiter = dynamic_cast<QObject&>(networks).findChild<utils::ResponseWaiter*>();
    QVERIFY(waiter);
    QCOMPARE(waiter->timeout(), 10000);
    QCOMPARE(waiter->count(), std::uint8_t(1));

    networks.request();
    QVERIFY(waiter->isActive());
    // The ten seconds of silence are not waited for here.
    emit waiter->idle();
    QCOMPARE(observer.calls, QStringList{ "timeout" });
    // Given up, the scan still listens: a list that comes late is shown.
    hub.respond("ON\r\nA,-1", "WfNets");
    // A scan that was answered ignores a second list, see scan(); one that timed out still takes
    // its first.
    QCOMPARE(observer.calls.size(), 2);
    QCOMPARE(networks.name(0), QStringLiteral("A"));

    // stop() ends a scan without a report.
    networks.request();
    networks.stop();
    QVERIFY(!waiter->isActive());
    // Unlike a time-out, stop() also ends the listening: this answer adds no report to the two
    // from before.
    hub.respond("ON\r\nA,-1", "WfNets");
    QCOMPARE(observer.calls.size(), 2);
}

// The moc file follows because the Q_OBJECT class is defined in this source file; without it the
// class would lack its meta-object code.
QTEST_GUILESS_MAIN(TestWifiEthernet)
#include "tst_wifi_ethernet.moc"
