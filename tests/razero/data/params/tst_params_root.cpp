#include "razero/data/Params.h"
#include "receiver/Signals.h"
#include "receiver/data/control/PollTurns.h"

#include <QTest>

#include <memory>

namespace {

// The hub with a count of the answer listeners, but for the hub's turns,
// which hear every answer for the periodic reads.
class Hub : public receiver::Signals
{
public:
    int listeners() const
    {
        bool const turns
            = findChild<receiver::data::control::PollTurns*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
        return receivers(SIGNAL(responsed(QByteArray, QByteArray))) - (turns ? 1 : 0);
    }
};

} // namespace

class TestParamsRoot : public QObject
{
    Q_OBJECT

private slots:
    void everyBlockTalksOnTheHub();
    void destroyedWhileListening();
};

void TestParamsRoot::everyBlockTalksOnTheHub()
{
    Hub hub;
    QByteArrayList sent;
    connect(&hub, &receiver::Signals::send, this, [&](QByteArray const& line) { sent.append(line); });
    razero::data::Params params(hub);
    QVERIFY(sent.isEmpty());
    QCOMPARE(hub.listeners(), 0);

    params.bluetooth().params().complex().request();
    params.serialPort().ports().complex().request();
    params.refStation().id().request();
    params.rover().mode().request();
    params.satellites().rtm().complex().request();
    params.messages().send("P2", { "SA6" }, "5");
    params.antenna().request();
    params.wifi().networks().request();
    params.led().wireless().request();
    // The reads take their turns at the device, three at a time; the
    // write goes at once. The device answers none: after the time-out it
    // is taken to be silent and gets one read at a time, 1, 2 and then 3 s
    // apart, the one-shot reads it dropped asked again after the others.
    QTRY_COMPARE_WITH_TIMEOUT(sent,
                              (QByteArrayList{ "$BtStat$GET,BT,STATUS\r\n", "$PrtSer$GET,PORT,SER\r\n",
                                               "$RefId$GET,REF,ID\r\n", "$SetMsg$SET,PORT,P2,MSG,SA6,5\r\n",
                                               "$Spm$GET,SPM\r\n", "$Rtm$GET,RTM\r\n", "$ANTPAR$GET,ANT,PAR\r\n",
                                               "$WfNets$GET,WIFI,NETWORKS\r\n",
                                               "$WRLED$GET,WIRELESS,LEDMODE\r\n" }),
                              15000);
    QCOMPARE(params.messages().data().messages().size(), 56);
    QCOMPARE(&params.battery(), &params.battery());

    // Every listener is the read of one block.
    QCOMPARE(hub.listeners(), 8);
    emit hub.disconnected();
}

void TestParamsRoot::destroyedWhileListening()
{
    Hub hub;
    auto params = std::make_unique<razero::data::Params>(hub);
    params->antenna().request();
    params->wifi().status().complex().request();
    params->ethernet().status().complex().request();
    params->battery().msg().start();
    params->refStation().corrections().sendRtcm3ToBt2();
    params->rover().mode().set(1);
    QVERIFY(hub.listeners() >= 6);
    params.reset();
    QCOMPARE(hub.listeners(), 0);
    emit hub.responsed("ANS,CMD,OK", "ANTPAR");
    emit hub.disconnected();
}

QTEST_GUILESS_MAIN(TestParamsRoot)
#include "tst_params_root.moc"
