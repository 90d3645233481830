/*
 * Drives the modem search, the parameter model and the restart against a ModemPeer that answers on
 * a RecordingHub by itself, so the tests wait for results instead of handing in answers. The peer
 * is filled and opened before the other objects are built on the hub, since building the parameter
 * objects already sends the list request. Edits then travel from the model through the hub to the
 * modem, and the next read brings the modem's state back. Checks look at both ends: the lines in
 * modem.received, in order of arrival, and the values the model shows.
 */
#include "razeroModem/Protocol.h"
#include "razeroModem/data/IChanges.h"
#include "razeroModem/data/Params.h"
#include "razeroModem/data/Tools.h"
#include "razeroModem/model/Params.h"
#include "razeroModem/model/Tools.h"
#include "razeroModem/support/ModemPeer.h"
#include "razeroModem/support/Settings.h"
#include "receiver/IProtocolObserver.h"
#include "support/MessageLog.h"
#include "support/RecordingHub.h"

#include <QSignalSpy>
#include <QTest>

using support::ModemPeer;
namespace model = razero_modem::model;

namespace {

// Holds the verdicts without acting on them. The tests wait on confirmed.size() + failed, so a
// refusal ends the wait too and shows as a wrong list, not as a time-out. Declared before the
// protocol that refers to it, it is destroyed after it.
struct Search : receiver::IProtocolObserver
{
    // A list, not a flag: comparing it with { 1 } also catches a confirmation given twice.
    QList<int> confirmed;
    int failed = 0;
    void confirmOccured(settings::connection::IReceiverProtocol::enum_t value) override { confirmed << value; }
    void confirmFailed() override { ++failed; }
};

// Keys and values in the modem's own spelling. The model reshapes some: "433.1 MHz" shows as
// "433.1", "TRIMMK3" as "TRIMMK 3", and the mode "ap" as index 0.
QList<QPair<QByteArray, QByteArray>> const configuration{
    { "inf,model", "RZ-UHF" },
    { "inf,wlan,ipaddr", "10.1.1.1" },
    { "adc,rssi", "-71" },
    { "uhf,pwr", "H" },
    { "uhf,prt", "TRIMMK3" },
    { "uhf,rx", "433.1 MHz" },
    { "uhf,supply", "off" },
    { "blt,pin", "1234" },
    { "net,wlan,mode", "ap" },
    { "net,wlan,ap,ssid", "field" },
    { "net,wlan,tcpslot0,port", "5017" },
};

} // namespace

class TestModemPeer : public QObject
{
    Q_OBJECT

private slots:
    void recognised_data()
    {
        // True makes the modem leave "+++" unanswered, so that only the answer to the probe can
        // bring the verdict.
        QTest::addColumn<bool>("silentCmd");
        QTest::newRow("answers +++") << false;
        QTest::newRow("answers only the probe") << true;
    }

    void recognised()
    {
        QFETCH(bool, silentCmd);
        support::RecordingHub hub;
        ModemPeer modem(hub);
        modem.silentCmd = silentCmd;
        QVERIFY(modem.open());
        Search search;
        razero_modem::Protocol protocol(hub, search);
        protocol.confirm({ false, {}, {} });
        QVERIFY(ModemPeer::waitFor([&] { return search.confirmed.size() + search.failed > 0; }));
        QCOMPARE(search.confirmed, QList<int>{ 1 });
        // An answer to "+++" settles the search and no probe follows; silence costs the second
        // line. The peer lists its lines without their line end.
        QCOMPARE(modem.received, silentCmd ? (QByteArrayList{ "+++", "dumb" }) : QByteArrayList{ "+++" });
        QCOMPARE(hub.messages(), (QStringList{ "Searching Razero UHF...", "Razero UHF found" }));
    }

    // A modem slow to confirm command mode: the search probes it, and the
    // answer to the probe comes after the modem has confirmed. The search
    // reads that answer before it reports the modem; the configuration read
    // on the connection takes no stale answer for the configuration, and the
    // identity shows, and stays, once the modem has said everything.
    void slowModem_data()
    {
        QTest::addColumn<int>("latency");
        // A maximum of 0 leaves the latency fixed at the first number.
        QTest::addColumn<int>("latencyMax");
        QTest::newRow("300 ms") << 300 << 0;
        QTest::newRow("500 ms") << 500 << 0;
        QTest::newRow("300-900 ms") << 300 << 900;
    }

    void slowModem()
    {
        QFETCH(int, latency);
        QFETCH(int, latencyMax);
        support::RecordingHub hub;
        ModemPeer modem(hub);
        modem.config = configuration;
        // First in the list, the identity is the entry closest to a late answer that arrives ahead
        // of it.
        modem.config.prepend({ "inf,id", "M-9" });
        modem.latencyMs = latency;
        modem.latencyMaxMs = latencyMax;
        QVERIFY(modem.open());
        support::Settings settings;
        razero_modem::data::Params data(hub, settings.protocol());
        model::Params params(settings.collection().receiver().razeroModem().params(), data);
        // The read of a new parameters object is answered first.
        QVERIFY(ModemPeer::waitFor([&] { return params.info()->id()->value() == "M-9"; }));

        Search search;
        razero_modem::Protocol protocol(hub, search);
        protocol.confirm({ false, {}, {} });
        QVERIFY(ModemPeer::waitFor([&] { return search.confirmed.size() + search.failed > 0; }));
        QCOMPARE(search.confirmed, QList<int>{ 1 });
        // The device is confirmed as the program does it: the read again.
        QSignalSpy shown(params.info(), &model::Info::update);
        // Must come before connectDevice(): the connection leads to a read only if the device
        // confirmed last is a modem.
        settings.confirmed(settings::connection::IReceiverProtocol::RazeroModem);
        hub.connectDevice();
        // One request from building the parameters, one from the connection. The second is sent
        // inside connectDevice(), so no wait is needed.
        QCOMPARE(hub.sent().count("ost,mdm,par:cfg,list\r\n"), 2);
        // The spy is younger than the first read, so only a later update ends this wait.
        QVERIFY(ModemPeer::waitFor([&] { return !shown.isEmpty(); }, 5000));
        QVERIFY2(params.info()->id()->value() == "M-9", qPrintable(QString::fromLatin1(modem.received.join(" | "))));
        QCOMPARE(params.info()->model()->value(), QStringLiteral("RZ-UHF"));
        // Whatever the modem still says changes nothing.
        QTest::qWait(2 * qMax(latency, latencyMax));
        // The modem has now had twice its longest latency, which is 600, 1000 or 1800 ms, to
        // deliver anything late.
        QCOMPARE(params.info()->id()->value(), QStringLiteral("M-9"));
        QCOMPARE(params.uhf()->rx()->value(), QStringLiteral("433.1"));
        QCOMPARE(hub.errors(), QStringList{});
    }

    // A whole session: the list read at once, edits, a save with one change
    // refused, the list read again, and the restart.
    void session()
    {
        // Created first, so that it covers the whole session for the PIN check further down.
        support::MessageLog log;
        support::RecordingHub hub;
        ModemPeer modem(hub);
        modem.config = configuration;
        // Matched against the whole command, so this one value is refused and the other edits
        // pass.
        modem.rejected << "ost,mdm,par:net,wlan,tcpslot0,port,99999";
        QVERIFY(modem.open());
        support::Settings settings;
        razero_modem::data::Params data(hub, settings.protocol());
        model::Params params(settings.collection().receiver().razeroModem().params(), data);
        QSignalSpy uhfUpdated(params.uhf(), &model::Uhf::update);
        // Counts finished reads: 1 after the first list, 2 after the one that follows the save.
        QVERIFY(ModemPeer::waitFor([&] { return uhfUpdated.size() == 1; }));

        QCOMPARE(params.info()->model()->value(), QStringLiteral("RZ-UHF"));
        QCOMPARE(params.wlan()->ipAddr()->value(), QStringLiteral("10.1.1.1"));
        QCOMPARE(params.adc()->rssi()->value(), QStringLiteral("-71"));
        QCOMPARE(params.uhf()->prt()->values().at(params.uhf()->prt()->index()), QStringLiteral("TRIMMK 3"));
        QCOMPARE(params.uhf()->rx()->value(), QStringLiteral("433.1"));
        QCOMPARE(params.wlan()->mode()->index(), 0);

        // Six edits, each different from the value just read, so each makes a change row. They are
        // sent in the order made here.
        params.uhf()->pwr()->setIndex(1);
        params.uhf()->prt()->setIndex(0);
        // The outer and double spaces must reach the modem and come back untouched.
        params.wlan()->apSsid()->setValue(" my  field ");
        params.blt()->pin()->setValue("4321");
        params.wlan()->tcpSlot0Port()->setValue("99999");
        params.uhf()->supply()->setValue(true);
        model::Changes& changes = *params.changes();
        QCOMPARE(changes.rowCount(), 6);

        QSignalSpy reset(&changes, &model::Changes::prgResetOccured);
        QSignalSpy errors(&changes, &model::Changes::errorsChanged);
        emit changes.save();
        QVERIFY(ModemPeer::waitFor([&] { return reset.size() == 1; }));
        // The refusal is reported once for the whole save; its entry is the refused command, a tab
        // and the modem's answer.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(changes.errors(),
                 QStringList{ "ost,mdm,par:net,wlan,tcpslot0,port,99999\tINCORRECT ENTRY" });
        // One list request, "+++" once for the whole batch, then the six changes. The refused port
        // does not stop the run: the supply command still follows it.
        QCOMPARE(modem.received.mid(0, 8),
                 (QByteArrayList{ "ost,mdm,par:cfg,list", "+++", "ost,mdm,par:uhf,pwr,L",
                                  "ost,mdm,par:uhf,prt,TRIMTALK", "ost,mdm,par:net,wlan,ap,ssid, my  field ",
                                  "ost,mdm,par:blt,pin,4321", "ost,mdm,par:net,wlan,tcpslot0,port,99999",
                                  "ost,mdm,par:uhf,supply,on" }));

        // The list is read again, without command mode, and shows the saved values.
        QVERIFY(ModemPeer::waitFor([&] { return uhfUpdated.size() == 2; }));
        // The changes that were accepted are made permanent although one was refused.
        QCOMPARE(modem.received.mid(8), (QByteArrayList{ "ost,mdm,par:cfg,save", "ost,mdm,par:cfg,list" }));
        QCOMPARE(changes.rowCount(), 0);
        QCOMPARE(params.uhf()->pwr()->index(), 1);
        QCOMPARE(params.wlan()->apSsid()->value(), QStringLiteral(" my  field "));
        // The refused 99999 is not kept as a pending edit; the modem's own value is shown again.
        QCOMPARE(params.wlan()->tcpSlot0Port()->value(), QStringLiteral("5017"));
        QVERIFY(params.uhf()->supply()->value());
        QCOMPARE(modem.value("blt,pin"), QByteArray("4321"));
        // The new PIN has gone over the line and is stored in the modem, yet it must not turn up
        // in the log.
        QVERIFY(!log.contains(QStringLiteral("4321")));

        // Restart.
        razero_modem::data::Tools toolsData(hub);
        model::Tools tools(settings.collection().receiver().razeroModem().tools(), toolsData);
        emit tools.reset()->restart();
        QVERIFY(ModemPeer::waitFor([&] { return modem.received.last() == "ost,mdm,par:cfg,restart"; }));
        // Skips the 8 lines up to the last change and the 2 of save and list. The restart enters
        // command mode anew.
        QCOMPARE(modem.received.mid(10), (QByteArrayList{ "+++", "ost,mdm,par:cfg,restart" }));
    }
};

QTEST_GUILESS_MAIN(TestModemPeer)
#include "tst_modem_peer.moc"
