#include "razeroModem/Protocol.h"
#include "razeroModem/data/Params.h"
#include "razeroModem/data/command/CfgList.h"
#include "razeroModem/data/command/data/Changes.h"
#include "razeroModem/data/command/data/Helper.h"
#include "razeroModem/model/Params.h"
#include "razeroModem/support/Settings.h"
#include "receiver/IProtocolObserver.h"
#include "support/LoopWatch.h"
#include "support/RecordingHub.h"
#include "support/ScriptedPeer.h"
#include "support/StreamingPeer.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

namespace model = razero_modem::model;
namespace cdata = razero_modem::data::command::data;
using razero_modem::data::command::CfgList;

namespace {

// The port as the program opens it: what the hub sends goes to the peer,
// what the peer answers comes back as raw chunks, one per read.
struct Line
{
    support::RecordingHub hub;
    QTcpSocket port;

    explicit Line(quint16 peerPort)
    {
        QObject::connect(&hub.hub(), &receiver::Signals::send, &port,
                         [this](QByteArray const& bytes) { port.write(bytes); });
        QObject::connect(&port, &QTcpSocket::readyRead, &port,
                         [this] { emit hub.hub().responsedRawData(port.readAll()); });
        port.connectToHost(QHostAddress::LocalHost, peerPort);
    }

    bool open() { return port.waitForConnected(2000); }
};

struct Search : receiver::IProtocolObserver
{
    QList<int> confirmed;
    int failed = 0;
    void confirmOccured(settings::connection::IReceiverProtocol::enum_t value) override { confirmed << value; }
    void confirmFailed() override { ++failed; }
};

QByteArray const list("ost,mdm,par:cfg,list\r\n");
QByteArray const configuration("inf,model  RZ-UHF\t\nuhf,pwr  H\t\nuhf,prt  TRIMMK3\t\nuhf,rx  433.1 MHz\t\n"
                               "blt,pin  1234\t\nnet,wlan,ap,ssid  field\r\n");

void addSplitRows()
{
    QTest::addColumn<bool>("split");
    QTest::newRow("whole answers") << false;
    QTest::newRow("1 to 3 bytes a chunk") << true;
}

} // namespace

// A modem behind a bridge that hands on its answers a few bytes at a time
// is found, read and saved exactly like one that answers in whole lines.
class TestModemSplit : public QObject
{
    Q_OBJECT

private slots:
    void detected_data() { addSplitRows(); }

    void detected()
    {
        QFETCH(bool, split);
        support::ScriptedPeer peer;
        peer.setSplit(split);
        peer.actAsRazeroModem();
        Line line(peer.port());
        QVERIFY(line.open());
        Search search;
        razero_modem::Protocol protocol(line.hub, search);
        protocol.confirm({ false, {}, {} });
        QVERIFY(QTest::qWaitFor([&] { return search.confirmed.size() + search.failed > 0; }, 3000));
        QCOMPARE(search.confirmed, QList<int>{ 1 });
        // Answered: no probe.
        QCOMPARE(peer.received(), QByteArray("+++"));
        QCOMPARE(line.hub.messages(), (QStringList{ "Searching Razero UHF...", "Razero UHF found" }));
    }

    // The list read at once, two edits saved through command mode, the list
    // read again: the same bytes on the wire either way.
    void readAndSave_data() { addSplitRows(); }

    void readAndSave()
    {
        QFETCH(bool, split);
        support::ScriptedPeer peer;
        peer.setSplit(split);
        peer.actAsRazeroModem();
        peer.answer(list, configuration);
        peer.answer("ost,mdm,par:uhf,pwr,L\r\n", "PROGRAMMED OK\r\n");
        peer.answer("ost,mdm,par:net,wlan,ap,ssid,yard\r\n", "PROGRAMMED OK\r\n");
        peer.answer("ost,mdm,par:cfg,save\r\n", "PROGRAMMED OK\r\n");
        Line line(peer.port());
        QVERIFY(line.open());

        support::Settings settings;
        razero_modem::data::Params data(line.hub, settings.protocol());
        model::Params params(settings.collection().receiver().razeroModem().params(), data);
        QSignalSpy uhfUpdated(params.uhf(), &model::Uhf::update);
        QVERIFY(QTest::qWaitFor([&] { return uhfUpdated.size() == 1; }, 5000));
        QCOMPARE(params.info()->model()->value(), QStringLiteral("RZ-UHF"));
        QCOMPARE(params.uhf()->rx()->value(), QStringLiteral("433.1"));
        QCOMPARE(params.wlan()->apSsid()->value(), QStringLiteral("field"));
        QCOMPARE(params.uhf()->pwr()->index(), 0);

        params.uhf()->pwr()->setIndex(1);
        params.wlan()->apSsid()->setValue("yard");
        model::Changes& changes = *params.changes();
        QCOMPARE(changes.rowCount(), 2);
        QSignalSpy reset(&changes, &model::Changes::prgResetOccured);
        emit changes.save();
        QVERIFY(QTest::qWaitFor([&] { return reset.size() == 1; }, 8000));
        QCOMPARE(changes.errors(), QStringList());
        QVERIFY(QTest::qWaitFor([&] { return uhfUpdated.size() == 2; }, 5000));
        QCOMPARE(changes.rowCount(), 0);
        QVERIFY(peer.waitWritten());
        QTest::qWait(50);
        QCOMPARE(peer.received(), QByteArray("ost,mdm,par:cfg,list\r\n"
                                             "+++"
                                             "ost,mdm,par:uhf,pwr,L\r\n"
                                             "ost,mdm,par:net,wlan,ap,ssid,yard\r\n"
                                             "ost,mdm,par:cfg,save\r\n"
                                             "ost,mdm,par:cfg,list\r\n"));
        QCOMPARE(params.info()->model()->value(), QStringLiteral("RZ-UHF"));
    }

    // A modem that streams without a line end, after the read ran out of
    // time or while it runs: one failure, no finish, flat memory, and the
    // event loop keeps turning.
    void endlessAnswer_data()
    {
        QTest::addColumn<bool>("afterTimeout");
        QTest::newRow("after the time-out") << true;
        QTest::newRow("while reading") << false;
    }

    void endlessAnswer()
    {
        QFETCH(bool, afterTimeout);
        qint64 const total = 50 * 1024 * 1024;
        support::StreamingPeer modem(afterTimeout ? QByteArray("go") : list, {}, "inf,model  x", total);
        Line line(modem.port());
        QVERIFY(line.open());
        cdata::Changes changes{ cdata::Helper::instance() };
        CfgList cfg(line.hub, cdata::Helper::instance(), changes);
        QSignalSpy finished(&cfg, &CfgList::finished);
        QSignalSpy failed(&cfg, &CfgList::failed);

        support::LoopWatch watch;
        watch.start();
        cfg.process();
        if (afterTimeout) {
            auto* const waiter = cfg.findChild<utils::ResponseWaiter*>();
            QVERIFY(waiter && waiter->isActive());
            emit waiter->idle();
            QCOMPARE(failed.size(), 1);
            line.port.write("go");
        }
        // The modem is held to the program's reading (the socket takes in
        // only a bounded buffer ahead of it): the 50 MiB go out within 30 s
        // of the program's own time, however long a loaded machine keeps it
        // waiting for a processor; memory and loop are the bounds that
        // matter.
        QVERIFY(modem.waitStreamed(total, 30000));
        QTest::qWait(100);
        watch.stop();
        QCOMPARE(failed.size(), 1);
        QCOMPARE(finished.size(), 0);
        QVERIFY2(watch.grewLessThan(50 * 1024 * 1024), qPrintable(QString::number(watch.growth())));
        QVERIFY2(watch.keptTurning(), qPrintable(watch.turning()));
    }
};

QTEST_GUILESS_MAIN(TestModemSplit)
#include "tst_modem_split.moc"
