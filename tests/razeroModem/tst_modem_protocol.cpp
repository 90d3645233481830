#include "razeroModem/Protocol.h"
#include "receiver/IProtocolObserver.h"
#include "receiver/Signals.h"
#include "support/RecordingHub.h"
#include "support/ThreadPeer.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

// The device search as a protocol sees it; it may drop the protocol inside
// a verdict, as the search does.
struct Search : receiver::IProtocolObserver
{
    QList<int> confirmed;
    int failed = 0;
    std::unique_ptr<razero_modem::Protocol> protocol;
    bool dropOnVerdict = false;

    void confirmOccured(settings::connection::IReceiverProtocol::enum_t value) override
    {
        confirmed << value;
        if (dropOnVerdict)
            protocol.reset();
    }
    void confirmFailed() override
    {
        ++failed;
        if (dropOnVerdict)
            protocol.reset();
    }
    int verdicts() const { return confirmed.size() + failed; }
};

receiver::IProtocol::authorization_t const noLogin{ false, {}, {} };

} // namespace

class TestModemProtocol : public QObject
{
    Q_OBJECT

private slots:
    void found_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("login");
        QTest::newRow("set cmd mode") << QByteArray("Set cmd mode\r\n") << false;
        QTest::newRow("incorrect entry, with a login") << QByteArray("INCORRECT ENTRY\r\n") << true;
    }

    void found()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, login);
        support::RecordingHub hub;
        Search search;
        search.protocol = std::make_unique<razero_modem::Protocol>(hub, search);
        search.dropOnVerdict = true;
        search.protocol->confirm(login ? receiver::IProtocol::authorization_t{ true, "user", "pass" } : noLogin);
        QCOMPARE(hub.messages(), QStringList{ "Searching Razero UHF..." });
        QCOMPARE(hub.sent(), QByteArrayList{ QByteArray("+++") });
        QCOMPARE(search.verdicts(), 0);
        hub.respondRaw(answer);
        QCOMPARE(search.confirmed, QList<int>{ 1 });
        QCOMPARE(search.failed, 0);
        QVERIFY(!search.protocol);
        QCOMPARE(hub.messages(), (QStringList{ "Searching Razero UHF...", "Razero UHF found" }));
    }

    // A silent line: the probe once, then one failure after about 1000 ms;
    // an answer after that gives no second verdict.
    void notAModem()
    {
        support::RecordingHub hub;
        Search search;
        search.protocol = std::make_unique<razero_modem::Protocol>(hub, search);
        QElapsedTimer clock;
        clock.start();
        search.protocol->confirm(noLogin);
        QVERIFY(QTest::qWaitFor([&] { return search.failed > 0; }, 3000));
        QVERIFY(clock.elapsed() >= 900);
        QCOMPARE(hub.sent(), (QByteArrayList{ "+++", "dumb\r\n" }));
        hub.respondRaw("INCORRECT ENTRY\r\n");
        QTest::qWait(50);
        QCOMPARE(search.failed, 1);
        QVERIFY(search.confirmed.isEmpty());
        QCOMPARE(hub.messages(), QStringList{ "Searching Razero UHF..." });
    }

    // A start on a busy machine: the GUI thread stands still for 1.5 s right
    // after "+++" left, while the modem (a thread of its own on a real
    // socket) confirms command mode 300 ms later. The confirmation counts
    // although the 1000 ms ran out during the stall; a silent line is still
    // refused after about a second.
    void answerDuringAStallCounts_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("stall");
        QTest::newRow("answer during a stall") << QByteArray("\r\nSet cmd mode\r\n") << 1500;
        QTest::newRow("silent line") << QByteArray() << 0;
    }
    void answerDuringAStallCounts()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, stall);
        support::ThreadPeer peer("+++", answer, 300);
        receiver::Signals hub;
        QVERIFY(peer.open(hub));
        Search search;
        search.protocol = std::make_unique<razero_modem::Protocol>(hub, search);
        QElapsedTimer clock;
        clock.start();
        search.protocol->confirm(noLogin);
        QThread::msleep(stall);
        QVERIFY(QTest::qWaitFor([&] { return search.verdicts() > 0; }, 5000));
        qint64 const elapsed = clock.elapsed();
        if (answer.isEmpty()) {
            QCOMPARE(search.failed, 1);
            QVERIFY2(elapsed >= 950 && elapsed < 2500, qPrintable(QString::number(elapsed)));
        } else {
            QVERIFY(peer.answered());
            QCOMPARE(search.confirmed, QList<int>{ 1 });
        }
        QTest::qWait(200);
        QCOMPARE(search.verdicts(), 1);
    }

    void secondConfirmIsIgnored()
    {
        support::RecordingHub hub;
        Search search;
        razero_modem::Protocol protocol(hub, search);
        protocol.confirm(noLogin);
        protocol.confirm({ true, "a", "b" });
        QCOMPARE(hub.messages().size(), 1);
        QCOMPARE(hub.sent().size(), 1);
        hub.respondRaw("Set cmd mode");
        QCOMPARE(search.verdicts(), 1);
        protocol.setDownloadMode(true);
        QCOMPARE(hub.sent().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestModemProtocol)
#include "tst_modem_protocol.moc"
