#include "razeroModem/data/command/CmdMode.h"
#include "support/RecordingHub.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using razero_modem::data::command::CmdMode;

Q_DECLARE_METATYPE(std::function<void()>)

namespace {

// Runs the continuation carried by each valid() and counts the signals.
struct Valid
{
    int count = 0;
    QStringList ran;

    explicit Valid(CmdMode& mode)
    {
        QObject::connect(&mode, &CmdMode::valid, [this](std::function<void()> fn) {
            ++count;
            if (fn)
                fn();
        });
    }
};

} // namespace

class TestModemCmdMode : public QObject
{
    Q_OBJECT

private slots:
    void requestIsThreeBytes()
    {
        support::RecordingHub hub;
        CmdMode mode(hub);
        mode.process({});
        QCOMPARE(hub.sent(), QByteArrayList{ QByteArray("\x2b\x2b\x2b", 3) });
    }

    void answers_data()
    {
        QTest::addColumn<QByteArrayList>("chunks");
        QTest::addColumn<int>("valid");
        QTest::newRow("set cmd mode") << QByteArrayList{ "Set cmd mode\r\n" } << 1;
        QTest::newRow("incorrect entry") << QByteArrayList{ "dumb\r\nINCORRECT ENTRY\r\n" } << 1;
        QTest::newRow("inside other bytes") << QByteArrayList{ "\x01\x02xxSet cmd modeyy" } << 1;
        QTest::newRow("split over two chunks") << QByteArrayList{ "Set cmd", " mode\r\n" } << 1;
        QTest::newRow("one to three bytes a chunk")
            << QByteArrayList{ "xS", "et ", "c", "md ", "mo", "d", "e\r", "\n" } << 1;
        QTest::newRow("incorrect entry in pieces") << QByteArrayList{ "INCOR", "RECT E", "NTRY" } << 1;
        QTest::newRow("pieces of two answers") << QByteArrayList{ "Set cmd ", "ENTRY\r\n" } << 0;
        QTest::newRow("other case") << QByteArrayList{ "SET CMD MODE\r\n" } << 0;
        QTest::newRow("radio data, then the answer")
            << QByteArrayList{ "$GPGGA,1,2,3*00\r\n", "Set cmd mode\r\n" } << 1;
        QTest::newRow("once per handshake")
            << QByteArrayList{ "Set cmd mode\r\n", "Set cmd mode\r\n", "INCORRECT ENTRY\r\n" } << 1;
    }

    void answers()
    {
        QFETCH(QByteArrayList, chunks);
        QFETCH(int, valid);
        support::RecordingHub hub;
        CmdMode mode(hub);
        Valid seen(mode);
        mode.process({});
        for (QByteArray const& chunk : chunks)
            hub.respondRaw(chunk);
        QCOMPARE(seen.count, valid);
    }

    // Only bytes received since the request count: the start of an answer
    // before it and its end after it are no answer.
    void onlyBytesSinceTheRequest()
    {
        support::RecordingHub hub;
        CmdMode mode(hub);
        Valid seen(mode);
        mode.process({});
        hub.respondRaw("Set cmd");
        mode.process({});
        hub.respondRaw(" mode\r\n");
        QCOMPARE(seen.count, 0);
        hub.respondRaw("Set cmd mode\r\n");
        QCOMPARE(seen.count, 1);
    }

    // The silent line gets "dumb\r\n" once, after the probe waiter ran out;
    // its "INCORRECT ENTRY" answer completes the handshake.
    void silentLineIsProbed()
    {
        support::RecordingHub hub;
        CmdMode mode(hub);
        Valid seen(mode);
        QElapsedTimer clock;
        clock.start();
        mode.process({});
        QVERIFY(hub.waitSent(2, 2000));
        QVERIFY(clock.elapsed() >= 300);
        QCOMPARE(hub.sent(), (QByteArrayList{ "+++", "dumb\r\n" }));
        QTest::qWait(500);
        QCOMPARE(hub.sent().size(), 2);
        hub.respondRaw("INCORRECT ENTRY\r\n");
        QCOMPARE(seen.count, 1);
    }

    // A slow modem confirms "+++" after the probe went out: its answer to
    // the probe is still to come and is read before valid(), up to its line
    // end, however the line splits it; the deadline no longer runs. A probe
    // that stays unanswered holds valid() back only about twice as long as
    // the modem took to confirm.
    void probeAnswerIsRead_data()
    {
        QTest::addColumn<QByteArrayList>("confirmation");
        QTest::addColumn<QByteArrayList>("rest");
        QTest::addColumn<bool>("waits");
        QTest::newRow("set cmd mode, then the probe's answer")
            << QByteArrayList{ "Set cmd mode\r\n" } << QByteArrayList{ "INCORRECT ENTRY\r\n" } << true;
        QTest::newRow("the probe's answer in pieces")
            << QByteArrayList{ "Set cmd mode\r\n", "INCORR" } << QByteArrayList{ "ECT ENTRY\r", "\n" } << true;
        QTest::newRow("its line end late") << QByteArrayList{ "Set cmd mode\r\nINCORRECT ENTRY" }
                                           << QByteArrayList{ "\r\n" } << true;
        QTest::newRow("both in one chunk")
            << QByteArrayList{ "Set cmd mode\r\nINCORRECT ENTRY\r\n" } << QByteArrayList{} << false;
        QTest::newRow("the probe's answer first")
            << QByteArrayList{ "INCORRECT ENTRY\r\n" } << QByteArrayList{} << false;
    }

    void probeAnswerIsRead()
    {
        QFETCH(QByteArrayList, confirmation);
        QFETCH(QByteArrayList, rest);
        QFETCH(bool, waits);
        support::RecordingHub hub;
        CmdMode mode(hub);
        Valid seen(mode);
        QSignalSpy confirmed(&mode, &CmdMode::confirmed);
        QSignalSpy interrupted(&mode, &CmdMode::interrupt);
        mode.process({});
        QVERIFY(hub.waitSent(2, 2000));
        for (QByteArray const& chunk : confirmation)
            hub.respondRaw(chunk);
        QCOMPARE(confirmed.size(), waits ? 1 : 0);
        QCOMPARE(seen.count, waits ? 0 : 1);
        for (QByteArray const& chunk : rest) {
            QCOMPARE(seen.count, 0);
            hub.respondRaw(chunk);
        }
        QCOMPARE(seen.count, 1);
        // Nothing more: the line is no longer read.
        hub.respondRaw("Set cmd mode\r\nINCORRECT ENTRY\r\n");
        QTest::qWait(100);
        QCOMPARE(seen.count, 1);
        QCOMPARE(interrupted.size(), 0);
    }

    void unansweredProbe()
    {
        support::RecordingHub hub;
        CmdMode mode(hub);
        Valid seen(mode);
        QSignalSpy interrupted(&mode, &CmdMode::interrupt);
        QElapsedTimer clock;
        clock.start();
        mode.process({});
        QVERIFY(hub.waitSent(2, 2000));
        hub.respondRaw("Set cmd mode\r\n");
        qint64 const confirmedAt = clock.elapsed();
        QTRY_COMPARE_WITH_TIMEOUT(seen.count, 1, 4000);
        qint64 const waited = clock.elapsed() - confirmedAt;
        // Twice the modem's time for "+++", counted from the probe, and more.
        QVERIFY2(waited >= 2 * confirmedAt + 200 - confirmedAt - 50, qPrintable(QString::number(waited)));
        QVERIFY2(waited < 3500, qPrintable(QString::number(waited)));
        QCOMPARE(interrupted.size(), 0);
        // A disconnection during that wait ends it without valid().
        mode.process({});
        QVERIFY(hub.waitSent(4, 2000));
        hub.respondRaw("Set cmd mode\r\n");
        hub.disconnectDevice();
        QTest::qWait(1500);
        QCOMPARE(seen.count, 1);
    }

    // Any bytes from the modem stop the probe for this request.
    void trafficStopsTheProbe()
    {
        support::RecordingHub hub;
        CmdMode mode(hub);
        Valid seen(mode);
        mode.process({});
        hub.respondRaw("\xd3\x00\x13radio");
        QTest::qWait(600);
        QCOMPARE(hub.sent(), QByteArrayList{ "+++" });
        QCOMPARE(seen.count, 0);
        hub.respondRaw("Set cmd mode\r\n");
        QCOMPARE(seen.count, 1);
    }

    // A disconnection stops the probe and the listening: nothing goes to a
    // line that has gone.
    void disconnectionStops()
    {
        support::RecordingHub hub;
        CmdMode mode(hub);
        Valid seen(mode);
        mode.process({});
        hub.disconnectDevice();
        QTest::qWait(600);
        hub.respondRaw("Set cmd mode\r\n");
        QCOMPARE(hub.sent(), QByteArrayList{ "+++" });
        QCOMPARE(seen.count, 0);
    }

    void secondProcessWins()
    {
        support::RecordingHub hub;
        CmdMode mode(hub);
        Valid seen(mode);
        QStringList ran;
        mode.process([&] { ran << "first"; });
        mode.process([&] { ran << "second"; });
        hub.respondRaw("Set cmd mode\r\n");
        QCOMPARE(seen.count, 1); // one subscription only
        QCOMPARE(ran, QStringList{ "second" });
        QCOMPARE(hub.sent(), (QByteArrayList{ "+++", "+++" }));
    }

    void interruptStopsListening()
    {
        support::RecordingHub hub;
        CmdMode mode(hub);
        Valid seen(mode);
        mode.process({});
        emit mode.interrupt();
        hub.respondRaw("Set cmd mode\r\n");
        QCOMPARE(seen.count, 0);
    }

    // A modem that confirms neither "+++" nor the probe (silent, or only
    // other traffic): the request gives up once, 3 s after it began, and a
    // late confirmation is not taken any more.
    void givesUpOnce_data()
    {
        QTest::addColumn<QByteArray>("traffic");
        QTest::newRow("silent") << QByteArray();
        QTest::newRow("other traffic") << QByteArray("$GPGGA,1,2*00\r\n");
    }

    void givesUpOnce()
    {
        QFETCH(QByteArray, traffic);
        support::RecordingHub hub;
        CmdMode mode(hub);
        Valid seen(mode);
        QSignalSpy interrupted(&mode, &CmdMode::interrupt);
        QElapsedTimer clock;
        clock.start();
        mode.process({});
        if (!traffic.isEmpty())
            hub.respondRaw(traffic);
        QVERIFY(interrupted.wait(5000));
        QVERIFY(clock.elapsed() >= 2500);
        QTest::qWait(200);
        QCOMPARE(interrupted.size(), 1);
        hub.respondRaw("Set cmd mode\r\n");
        QCOMPARE(seen.count, 0);
    }

    // A confirmation or a disconnection ends the wait without a give-up.
    void noGiveUpAfterAnEnd()
    {
        support::RecordingHub hub;
        CmdMode mode(hub);
        QSignalSpy interrupted(&mode, &CmdMode::interrupt);
        mode.process({});
        hub.respondRaw("Set cmd mode\r\n");
        mode.process({});
        hub.disconnectDevice();
        QTest::qWait(3300);
        QCOMPARE(interrupted.size(), 0);
    }

    // valid() hands out the continuation; it is not run by CmdMode.
    void continuationNotRunByItself()
    {
        support::RecordingHub hub;
        CmdMode mode(hub);
        bool ran = false;
        QSignalSpy spy(&mode, &CmdMode::valid);
        mode.process([&] { ran = true; });
        hub.respondRaw("Set cmd mode");
        QCOMPARE(spy.size(), 1);
        QVERIFY(!ran);
        spy.first().first().value<std::function<void()>>()();
        QVERIFY(ran);
    }
};

QTEST_GUILESS_MAIN(TestModemCmdMode)
#include "tst_modem_cmd_mode.moc"
