#include "communication/TerminalTools.h"
#include "nmea/protocol/Passive.h"
#include "nmea/protocol/parser/message/Helper.h"
#include "receiver/data/control/IPositionObserver.h"
#include "receiver/data/tools/ntrip/client/server/Input.h"
#include "support/RecordingHub.h"
#include "support/ScriptedCaster.h"

#include <QTest>

using nmea::protocol::parser::message::Helper;
using receiver::data::tools::ntrip::client::server::Input;

namespace {

// A device that says where it is under the combined talker.
QByteArray const gga = Helper::fullMsg("GNGGA,092750.000,5321.6802,N,00630.3372,W,4,12,0.63,61.7,M,55.2,M,1.0,0001");

struct Fixture
{
    support::RecordingHub hub;
    nmea::protocol::Passive protocol{hub};
    communication::TerminalTools tools{hub};
};

QStringList logged;

void keep(QtMsgType, QMessageLogContext const&, QString const& text)
{
    logged.append(text);
}

class PositionObserver : public receiver::data::control::IPositionObserver
{
public:
    void dataUpdated() override { ++updated; }
    void timeoutOccured() override { ++timeouts; }
    int updated = 0;
    int timeouts = 0;
};

} // namespace

class TestTerminalTools : public QObject
{
    Q_OBJECT

private slots:
    // The scatter plot takes every GGA sentence the device sends; asking for
    // them goes nowhere.
    void scatterPlotListens()
    {
        Fixture f;
        auto& plot = f.tools.scatterPlot();
        plot.msg().start();
        QVERIFY(!plot.plane().valid);
        f.hub.respondRaw(gga);
        QTRY_VERIFY(plot.plane().valid);
        QCOMPARE(qRound(plot.plane().lat * 1e4), qRound(53.36134 * 1e4));
        QCOMPARE(qRound(plot.plane().lon * 1e4), qRound(-6.50562 * 1e4));
        QTest::qWait(1100);
        plot.msg().stop();
        QVERIFY(f.hub.sent().isEmpty());
    }

    // The starting point of the distance is the device's next fix.
    void distToLastTakesTheNextFix()
    {
        Fixture f;
        auto& position = f.tools.distToLast().position();
        PositionObserver observer;
        position.attachObserver(&observer);
        position.requestEpoch();
        f.hub.respondRaw(gga);
        QTRY_COMPARE(observer.updated, 1);
        QCOMPARE(qRound(position.lat().decDeg() * 1e4), qRound(53.36134 * 1e4));
        QCOMPARE(qRound(position.alt() * 10), 1169);
        position.attachObserver(nullptr);
        QVERIFY(f.hub.sent().isEmpty());
    }

    // The caster gets the device's own GGA sentence; its corrections reach
    // the device as they were sent, and nothing else does.
    void ntripForwardsUnchangedAndUploadsTheDevicesGga()
    {
        logged.clear();
        QtMessageHandler const previous = qInstallMessageHandler(keep);
        Fixture f;
        support::ScriptedCaster caster;
        QByteArray corrections;
        for (int i = 0; i < 600; ++i)
            corrections.append(char(0xd3 + i));
        caster.addAnswer("ICY 200 OK\r\n\r\n");

        Input input;
        input.host = QStringLiteral("127.0.0.1");
        input.port = caster.port();
        input.login = QStringLiteral("user");
        input.password = QStringLiteral("secret");
        input.mountPoint = QStringLiteral("MP");
        input.nmea.enable = true;
        input.nmea.period = receiver::data::tools::ntrip::client::server::input::Nmea::EverySecond;
        input.receiver = Input::Unknown;
        f.tools.ntripClient().requestCorrections(input);
        QVERIFY(caster.waitRequests(1));
        caster.write(corrections);
        QTRY_COMPARE(f.hub.sent().join(), corrections);
        f.hub.respondRaw(gga);
        QTRY_VERIFY(caster.afterRequest().contains(gga));
        f.tools.ntripClient().correction().stop();
        QVERIFY(caster.waitClosed());
        QCOMPARE(f.hub.sent().join(), corrections);
        qInstallMessageHandler(previous);
        // The caster password goes to the caster only: never to the log,
        // in clear or encoded.
        QVERIFY(caster.requests().first().contains("dXNlcjpzZWNyZXQ="));
        for (QString const& line : logged)
            QVERIFY2(!line.contains("secret") && !line.contains("dXNlcjpzZWNyZXQ"), qPrintable(line));
        QVERIFY(f.hub.errors().filter("secret").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTerminalTools)
#include "tst_terminal_tools.moc"
