#include "razero/data/Tools.h"
#include "support/RecordingHub.h"
#include "support/ScriptedCaster.h"

#include <QObject>
#include <QTest>

#include <memory>

using razero::data::Tools;
using receiver::data::tools::ntrip::client::server::Input;
using Period = receiver::data::tools::ntrip::client::server::input::Nmea::Period;

namespace {

QByteArray const ggaBody = "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";

} // namespace

class TestTools : public QObject
{
    Q_OBJECT

private slots:
    void toolsKeepTheirIdentity();
    void ntripClientSwitchesAndAsksThroughTheSameHub();
    void destroyedWhileTheStreamRuns();
};

// A model may keep what it got: every accessor gives the same object each
// time, and each tool talks to the hub it was built with.
void TestTools::toolsKeepTheirIdentity()
{
    support::RecordingHub hub;
    Tools tools(hub);
    QCOMPARE(&tools.fwLoader(), &tools.fwLoader());
    QCOMPARE(&tools.resetReceiver(), &tools.resetReceiver());
    QCOMPARE(&tools.ntripClient(), &tools.ntripClient());
    QCOMPARE(&tools.scatterPlot(), &tools.scatterPlot());
    QCOMPARE(&tools.distToLast(), &tools.distToLast());
    QVERIFY(hub.sent().isEmpty());

    tools.resetReceiver().resetHard();
    tools.fwLoader().resetReceiver();
    QCOMPARE(hub.sent(), (QByteArrayList{"$RSHARD$RESET,RAZERO,HARD\r\n", "$RESET$RESET,RAZERO\r\n"}));

    // The scatter plot asks for GGA messages on the same hub.
    tools.scatterPlot().msg().start();
    tools.scatterPlot().msg().stop();
    QCOMPARE(hub.sent().at(2), QByteArray("$GET,MSG,GGA\r\n"));
}

// The client's correction format switch and GGA source are the tools' own,
// on the tools' hub: a stream for a Razero receiver switches its input and
// asks for its position there.
void TestTools::ntripClientSwitchesAndAsksThroughTheSameHub()
{
    support::RecordingHub hub;
    support::RecordingHub otherHub;
    Tools other(otherHub);
    Tools tools(hub);
    support::ScriptedCaster caster;
    caster.addAnswer("ICY 200 OK\r\n\r\n");

    Input in;
    in.host = QStringLiteral("127.0.0.1");
    in.port = caster.port();
    in.mountPoint = QStringLiteral("MP");
    in.receiver = Input::Razero;
    in.dataFormat = Input::Cmr;
    in.nmea.enable = true;
    in.nmea.period = Period::Once;
    tools.ntripClient().requestCorrections(in);

    QVERIFY(hub.waitSent(2));
    QVERIFY(hub.sent().contains("$Spm$SET,SPM,CMR\r\n"));
    QVERIFY(hub.sent().contains("$GET,MSG,GGA\r\n"));
    hub.respond(ggaBody, "GPGGA");
    QVERIFY(QTest::qWaitFor([&] { return caster.afterRequest().contains("GPGGA,123519"); }, 3000));
    QVERIFY(otherHub.sent().isEmpty());
    tools.ntripClient().correction().stop();
}

// Destroying the tools while the stream runs, the switch waits for its
// answer and the GGA source for its sentence leaves nothing behind that a
// later answer, block or disconnection could reach.
void TestTools::destroyedWhileTheStreamRuns()
{
    support::RecordingHub hub;
    auto tools = std::make_unique<Tools>(hub);
    support::ScriptedCaster caster;
    caster.addAnswer("ICY 200 OK\r\n\r\n");
    Input in;
    in.host = QStringLiteral("127.0.0.1");
    in.port = caster.port();
    in.mountPoint = QStringLiteral("MP");
    in.receiver = Input::Razero;
    in.nmea.enable = true;
    in.nmea.period = Period::EverySecond;
    tools->ntripClient().requestCorrections(in);
    QVERIFY(hub.waitSent(2));
    QVERIFY(caster.waitConnections(1));

    tools.reset();
    QVERIFY(caster.waitClosed());
    int const sent = int(hub.sent().size());
    hub.respond("ANS,CMD,OK", "Spm");
    hub.respond(ggaBody, "GPGGA");
    hub.respondRaw("$GPGGA,1*00\r\n");
    hub.disconnectDevice();
    QTest::qWait(50);
    QCOMPARE(int(hub.sent().size()), sent);
}

QTEST_GUILESS_MAIN(TestTools)
#include "tst_tools.moc"
