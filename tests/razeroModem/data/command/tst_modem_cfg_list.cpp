#include "razeroModem/data/command/CfgList.h"
#include "razeroModem/data/command/data/Changes.h"
#include "razeroModem/data/command/data/Helper.h"
#include "razeroModem/data/command/data/uhf/Supply.h"
#include "support/RecordingHub.h"

#include <QSignalSpy>
#include <QTest>

using razero_modem::data::command::CfgList;
namespace cdata = razero_modem::data::command::data;

namespace {

struct Fixture
{
    support::RecordingHub hub;
    cdata::Changes changes{ cdata::Helper::instance() };
    CfgList list{ hub, cdata::Helper::instance(), changes };
    QSignalSpy finished{ &list, &CfgList::finished };
    QSignalSpy failed{ &list, &CfgList::failed };
};

// The list waiter ran out (without waiting its six seconds).
void runOut(CfgList& list)
{
    auto* waiter = list.findChild<utils::ResponseWaiter*>();
    QVERIFY(waiter);
    QVERIFY(waiter->isActive());
    emit waiter->idle();
}

QByteArray const request("ost,mdm,par:cfg,list\r\n");

} // namespace

class TestModemCfgList : public QObject
{
    Q_OBJECT

private slots:
    void request()
    {
        Fixture f;
        f.list.process();
        QCOMPARE(f.hub.sent(), QByteArrayList{ ::request });
        QCOMPARE(::request.size(), 22);
    }

    // A list in three chunks, the last holding the CR LF, is read once.
    void threeChunks()
    {
        Fixture f;
        f.list.process();
        f.hub.respondRaw("uhf,pwr  H\t\nuhf,prt  TRIMMK3\t\nnet,wlan,mode  ap\t\n");
        f.hub.respondRaw("inf,wlan,ipaddr  10.1.1.1\t\nnet,wlan,tcpslot1,port  5017\t\n");
        QCOMPARE(f.finished.size(), 0);
        f.hub.respondRaw("uhf,rx  433.1 MHz\r\nuhf,pwr  L\t\n");
        QCOMPARE(f.finished.size(), 1);
        QCOMPARE(f.list.uhf().pwr().aliases().at(f.list.uhf().pwr().index()), QStringLiteral("High"));
        QCOMPARE(f.list.uhf().prt().aliases().at(f.list.uhf().prt().index()), QStringLiteral("TRIMMK 3"));
        QCOMPARE(f.list.wlan().mode().aliases().at(f.list.wlan().mode().index()), QStringLiteral("AP"));
        QCOMPARE(f.list.info().wlanIpAddr().value(), QStringLiteral("10.1.1.1"));
        QCOMPARE(f.list.wlan().tcpSlot1Port().value(), QStringLiteral("5017"));
        QCOMPARE(f.list.uhf().rx().value(), QStringLiteral("433.1"));
        // Bytes after the end of the list are not read; the list is done.
        f.hub.respondRaw("uhf,pwr  L\r\n");
        QCOMPARE(f.finished.size(), 1);
        QCOMPARE(f.list.uhf().pwr().index(), 0);
        QCOMPARE(f.changes.count(), 0);
    }

    void entries_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("dest");
        QTest::newRow("plain") << QByteArray("net,wlan,ap,ssid  net\t\ninf,model  RZ\t\nblt,destname  b\r\n")
                               << "net" << "RZ" << "b";
        QTest::newRow("third blank starts the value")
            << QByteArray("inf,model   RZ\t\nblt,destname  \r\n") << "" << " RZ" << "";
        QTest::newRow("empty and odd entries skipped")
            << QByteArray("\t\n\t\ninf,model  RZ\t\nnomatter\t\ninf  x\t\nzz,model  Q\t\n"
                          "a,b,c,d,e  x\t\ninf,model RZ2\t\nblt,destname  d\r\n")
            << "" << "RZ" << "d";
        QTest::newRow("tabs and blanks kept") << QByteArray("blt,destname  a  b \r\n") << "" << "" << "a  b ";
    }

    void entries()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, ssid);
        QFETCH(QString, model);
        QFETCH(QString, dest);
        Fixture f;
        f.list.process();
        f.hub.respondRaw(answer);
        QCOMPARE(f.finished.size(), 1);
        QCOMPARE(f.list.wlan().apSsid().value(), ssid);
        QCOMPARE(f.list.info().model().value(), model);
        QCOMPARE(f.list.blt().destName().value(), dest);
    }

    // A read clears the texts at once; choices and the switch keep their
    // values until the answer, and nothing keeps a reported value.
    void readClears()
    {
        Fixture f;
        f.list.process();
        f.hub.respondRaw("uhf,pwr  L\t\nuhf,supply  on\t\ninf,model  RZ\r\n");
        f.list.process();
        QCOMPARE(f.hub.sent(), (QByteArrayList{ ::request, ::request }));
        QCOMPARE(f.list.info().model().value(), QString());
        QCOMPARE(f.list.uhf().pwr().index(), 1);
        QVERIFY(f.list.uhf().supply().value());
        // A line end alone is what is left of an earlier answer, not the list.
        f.hub.respondRaw("\r\n");
        QCOMPARE(f.finished.size(), 1);
        f.hub.respondRaw("\r");
        f.hub.respondRaw("\nother,key  1\r\n");
        QCOMPARE(f.finished.size(), 2);
        // The next values are reported ones again: no change is recorded.
        f.list.uhf().setValue("pwr", QLatin1String("H"));
        f.list.info().setValue("model", QLatin1String("RZ"));
        QCOMPARE(f.changes.count(), 0);
    }

    void twoRequestsOneSubscription()
    {
        Fixture f;
        f.list.process();
        f.list.process();
        f.hub.respondRaw("inf,model  A\r\n");
        f.hub.respondRaw("inf,model  B\r\n");
        QCOMPARE(f.finished.size(), 1);
        QCOMPARE(f.list.info().model().value(), QStringLiteral("A"));
    }

    // No answer in time: failed() once, and the read goes on. A late answer
    // (a slow link, or a program that a busy machine kept from reading) is
    // still taken whole, what arrived before the time ran out included, and
    // ends the read with finished().
    void lateAnswer_data()
    {
        QTest::addColumn<QByteArrayList>("before");
        QTest::addColumn<QByteArrayList>("after");
        QTest::newRow("all of it late") << QByteArrayList{} << QByteArrayList{ "inf,model  RZ\t\nuhf,pwr  L\r\n" };
        QTest::newRow("begun in time")
            << QByteArrayList{ "\r\n", "inf,mo" } << QByteArrayList{ "del  RZ\t", "\nuhf,pwr  L\r", "\n" };
    }

    void lateAnswer()
    {
        QFETCH(QByteArrayList, before);
        QFETCH(QByteArrayList, after);
        Fixture f;
        f.list.process();
        for (QByteArray const& chunk : before)
            f.hub.respondRaw(chunk);
        runOut(f.list);
        QCOMPARE(f.failed.size(), 1);
        QCOMPARE(f.finished.size(), 0);
        for (QByteArray const& chunk : after)
            f.hub.respondRaw(chunk);
        QCOMPARE(f.finished.size(), 1);
        QCOMPARE(f.failed.size(), 1);
        QCOMPARE(f.list.info().model().value(), QStringLiteral("RZ"));
        QCOMPARE(f.list.uhf().pwr().aliases().at(f.list.uhf().pwr().index()), QStringLiteral("Low"));
        QVERIFY(!f.list.findChild<utils::ResponseWaiter*>()->isActive());
        // The read is over: what comes next is not taken.
        f.hub.respondRaw("inf,model  other\r\n");
        QCOMPARE(f.finished.size(), 1);
        QCOMPARE(f.list.info().model().value(), QStringLiteral("RZ"));
        // A fresh read works as ever.
        f.list.process();
        f.hub.respondRaw("inf,model  RZ-2\r\n");
        QCOMPARE(f.finished.size(), 2);
        QCOMPARE(f.failed.size(), 1);
        QCOMPARE(f.list.info().model().value(), QStringLiteral("RZ-2"));
    }

    // The CR LF ends the list wherever the chunks split it.
    void splitLineEnd_data()
    {
        QTest::addColumn<QByteArrayList>("chunks");
        QTest::newRow("CR, then LF") << QByteArrayList{ "inf,model  RZ\r", "\n" };
        QTest::newRow("line end of command mode first") << QByteArrayList{ "\r\n", "inf,model  RZ\r\n" };
        QTest::newRow("one to three bytes")
            << QByteArrayList{ "\r", "\ni", "nf,", "m", "ode", "l  R", "Z", "\r", "\n" };
        // Late answers to other commands are no configuration: the read goes
        // on for it.
        QTest::newRow("the probe's answer first") << QByteArrayList{ "INCORRECT ENTRY\r\n", "inf,model  RZ\r\n" };
        QTest::newRow("command mode's answer in pieces")
            << QByteArrayList{ "Set cmd", " mode\r", "\nINCORRECT ENTRY\r\ninf,mod", "el  RZ\r\n" };
        QTest::newRow("stale answers and the list in one chunk")
            << QByteArrayList{ "Set cmd mode\r\nPROGRAMMED OK\r\ninf,model  RZ\r\nuhf,pwr  L\r\n" };
    }

    void splitLineEnd()
    {
        QFETCH(QByteArrayList, chunks);
        Fixture f;
        f.list.process();
        for (QByteArray const& chunk : chunks)
            f.hub.respondRaw(chunk);
        QCOMPARE(f.finished.size(), 1);
        QCOMPARE(f.list.info().model().value(), QStringLiteral("RZ"));
    }

    // Only the late answers: the read is still waiting, and fails in time.
    void onlyStaleAnswers()
    {
        Fixture f;
        f.list.process();
        f.hub.respondRaw("Set cmd mode\r\nINCORRECT ENTRY\r\n");
        f.hub.respondRaw("a line without entries  \r\n");
        QCOMPARE(f.finished.size(), 0);
        f.hub.respondRaw("inf,model  RZ\r\n");
        QCOMPARE(f.finished.size(), 1);
        QCOMPARE(f.list.info().model().value(), QStringLiteral("RZ"));
    }

    // A modem that streams without a line end: the read fails once its
    // 64 KiB are full and listens no more.
    void boundedAnswer()
    {
        Fixture f;
        f.list.process();
        QByteArray const block(4096, 'x');
        for (int i = 0; i < 16; ++i)
            f.hub.respondRaw(block);
        QCOMPARE(f.failed.size(), 0);
        f.hub.respondRaw(block);
        QCOMPARE(f.failed.size(), 1);
        QVERIFY(!f.list.findChild<utils::ResponseWaiter*>()->isActive());
        f.hub.respondRaw("\r\n");
        QCOMPARE(f.failed.size(), 1);
        QCOMPARE(f.finished.size(), 0);
    }

    // A late answer that never ends: the read stops at 64 KiB as ever, and
    // its failure is told once.
    void lateEndlessAnswer()
    {
        Fixture f;
        f.list.process();
        runOut(f.list);
        QByteArray const block(4096, 'x');
        for (int i = 0; i < 17; ++i)
            f.hub.respondRaw(block);
        f.hub.respondRaw("\r\n");
        QCOMPARE(f.failed.size(), 1);
        QCOMPARE(f.finished.size(), 0);
        // The next read tells of its own failure.
        f.list.process();
        runOut(f.list);
        QCOMPARE(f.failed.size(), 2);
    }

    void clearStopsListening()
    {
        Fixture f;
        f.list.process();
        f.list.clear();
        f.hub.respondRaw("inf,model  RZ\r\n");
        QCOMPARE(f.finished.size(), 0);
        QCOMPARE(f.list.info().model().value(), QString());
    }
};

QTEST_GUILESS_MAIN(TestModemCfgList)
#include "tst_modem_cfg_list.moc"
