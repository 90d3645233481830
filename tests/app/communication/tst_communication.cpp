#include "Communication.h"
#include "receiver/data/control/PollTurns.h"
#include "settings/Collection.h"
#include "support/LastConnection.h"
#include "support/RecordingHub.h"
#include "support/ScriptedPeer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

QString const notFound = QStringLiteral("A suitable receiver was not found");

using Kind = settings::connection::ISource::Source;

// The live connection over the real settings, which point at a scripted
// device on 127.0.0.1 as the last connection; the last confirmed connection
// is a serial port.
struct Fixture
{
    QTemporaryDir dir;
    settings::Collection collection{dir.filePath(QStringLiteral("settings.ini"))};
    support::RecordingHub hub;
    support::ScriptedPeer peer;
    Communication communication{hub, collection.connection()};
    QSignalSpy connected{&communication, &Communication::connected};
    QSignalSpy disconnected{&communication, &Communication::disconnected};

    Fixture()
    {
        support::pointLastConnectionAt(collection.connection(), peer.port());
    }

    settings::IConnection& settings() { return collection.connection(); }
};

} // namespace

class TestCommunication : public QObject
{
    Q_OBJECT

private slots:
    // The last connection opens, the device answers its protocol, the hub
    // reports it connected and the connection is committed.
    void detects_data()
    {
        QTest::addColumn<bool>("modem");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("found");
        QTest::newRow("Razero receiver") << false << 1 << 0 << QStringLiteral("Razero receiver found");
        QTest::newRow("Razero modem") << true << 0 << 1 << QStringLiteral("Razero UHF found");
    }

    void detects()
    {
        QFETCH(bool, modem);
        QFETCH(int, previous);
        QFETCH(int, protocol);
        QFETCH(QString, found);
        Fixture f;
        if (modem)
            f.peer.actAsRazeroModem();
        else
            f.peer.actAsRazeroReceiver();
        f.settings().receiverProtocol().protocols().setValue({0, 1});
        f.settings().receiverProtocol().last().setValue(previous);

        f.communication.openLastPort();
        QVERIFY(QTest::qWaitFor([&] { return f.connected.size() == 1; }, 5000));
        QVERIFY(f.hub.messages().contains(found));
        QVERIFY(f.hub.errors().isEmpty());
        QCOMPARE(f.settings().receiverProtocol().last().value(), protocol);
        QCOMPARE(f.settings().source().confirmedConnection().value(), Kind::Network);
        QCOMPARE(f.settings().port().network().confirmedConnection().tcp().port().value(),
                 QString::number(f.peer.port()));
        QVERIFY(f.peer.connected());
        QCOMPARE(f.disconnected.size(), 0);

        // The device's bytes reach the hub as they are; the hub's send goes
        // to the port as it is.
        QSignalSpy raw(&f.communication, &Communication::responsedRawData);
        f.peer.write("\xC3\xA9raw");
        QVERIFY(QTest::qWaitFor([&] { return !raw.isEmpty(); }, 2000));
        QCOMPARE(raw.first().first().toByteArray(), QByteArray("\xC3\xA9raw"));
        emit f.hub.hub().send("$GET,ID,ALL\r\n");
        QVERIFY(f.peer.waitReceived("$GET,ID,ALL\r\n"));

        f.communication.closeCurrentPort();
        QCOMPARE(f.disconnected.size(), 1);
        QVERIFY(f.peer.waitClosed());
    }

    // No protocol confirms: the error, the roll-back, then the port closes.
    void silentPeer()
    {
        Fixture f;
        f.settings().receiverProtocol().protocols().setValue({0, 1});
        f.settings().receiverProtocol().last().setValue(0);
        QElapsedTimer clock;
        clock.start();
        f.communication.openLastPort();
        QVERIFY(f.peer.waitConnections(1));
        QVERIFY(QTest::qWaitFor([&] { return f.disconnected.size() == 1; }, 6000));
        QVERIFY2(clock.elapsed() >= 1500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(f.hub.errors(), QStringList{notFound});
        QCOMPARE(f.connected.size(), 0);
        QVERIFY(f.peer.waitClosed());
        // Both protocols asked in turn.
        QVERIFY(f.peer.received().startsWith("$VER$GET,VER\r\n"));
        QVERIFY(f.peer.received().contains("+++"));
        QCOMPARE(f.settings().source().lastConnection().value(), Kind::SerialPort);
    }

    // Each attempt of a search asks its device once, as it starts, and what
    // it asked ends with it: the search's texts and the lines it sends come
    // in the order the devices are tried, the line carries just those, and
    // the modem's "+++" stands alone on it: the receiver's wait before it,
    // nothing but the modem's own handshake after it.
    void searchAsksEachDeviceOnce_data()
    {
        QTest::addColumn<QList<int>>("protocols");
        QTest::addColumn<int>("previous");
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<QStringList>("steps");

        QString const receiver = QStringLiteral("Searching Razero receiver...");
        QString const modem = QStringLiteral("Searching Razero UHF...");
        QString const ver = QStringLiteral("$VER$GET,VER\r\n");
        QString const dumb = QStringLiteral("dumb\r\n");
        // 2 has no protocol: receiver, receiver, modem.
        QList<int> const twoReceiversThenModem{0, 2, 0, 1};
        QTest::newRow("receiver, receiver, modem: the modem answers")
            << twoReceiversThenModem << 0 << QByteArray("modem")
            << QStringList{receiver, ver, receiver, ver, modem, "+++", "Razero UHF found"};
        QTest::newRow("receiver, receiver, modem: nothing answers")
            << twoReceiversThenModem << 0 << QByteArray()
            << QStringList{receiver, ver, receiver, ver, modem, "+++", dumb, notFound};
        QTest::newRow("receiver, modem: nothing answers")
            << QList<int>{0, 1} << 0 << QByteArray() << QStringList{receiver, ver, modem, "+++", dumb, notFound};
        QTest::newRow("modem, receiver: the receiver answers")
            << QList<int>{0, 1} << 1 << QByteArray("receiver")
            << QStringList{modem, "+++", dumb, receiver, ver, "Razero receiver found"};
    }

    void searchAsksEachDeviceOnce()
    {
        QFETCH(QList<int>, protocols);
        QFETCH(int, previous);
        QFETCH(QByteArray, device);
        QFETCH(QStringList, steps);
        // The least silence around "+++": the wait of a search attempt,
        // less what the program may take between arming its wait and
        // sending its line on a busy machine.
        constexpr qint64 guardMs = 900;

        Fixture f;
        if (device == "modem")
            f.peer.actAsRazeroModem();
        else if (device == "receiver")
            f.peer.actAsRazeroReceiver();
        f.settings().receiverProtocol().protocols().setValue(protocols);
        f.settings().receiverProtocol().last().setValue(previous);
        // The search's texts and lines in order; when each line went, by
        // the program's own clock.
        QStringList log;
        QElapsedTimer clock;
        clock.start();
        QList<qint64> sentAt;
        receiver::Signals& hub = f.hub;
        connect(&hub, &receiver::Signals::send, &f.communication, [&](QByteArray const& line) {
            log << QString::fromLatin1(line);
            sentAt << clock.nsecsElapsed() / 1000000;
        });
        connect(&hub, &receiver::Signals::message, &f.communication, [&](QString const& text) { log << text; });
        connect(&hub, &receiver::Signals::error, &f.communication, [&](QString const& text) { log << text; });

        f.communication.openLastPort();
        if (device.isEmpty()) {
            QVERIFY(QTest::qWaitFor([&] { return f.disconnected.size() == 1; }, 8000));
        } else {
            QVERIFY(QTest::qWaitFor([&] { return f.connected.size() == 1; }, 8000));
            // Until what the search asked is answered or given up.
            auto& turns = receiver::data::control::PollTurns::of(hub);
            QVERIFY(QTest::qWaitFor([&] { return turns.taken() == 0 && turns.waiting() == 0; }, 8000));
        }
        // From the search's first text on: the port's own come before it.
        log.erase(log.cbegin(), std::find_if(log.cbegin(), log.cend(), [](QString const& step) {
                      return step.startsWith(QLatin1String("Searching"));
                  }));
        QVERIFY2(log == steps, qPrintable(log.join(QLatin1String(" | ")).replace(QLatin1String("\r\n"), QLatin1String("\\r\\n"))));
        QByteArray const line = f.hub.sent().join();
        QVERIFY(QTest::qWaitFor([&] { return f.peer.history().size() >= line.size(); }, 3000));
        QCOMPARE(f.peer.history(), line);

        qsizetype const modem = f.hub.sent().indexOf("+++");
        for (qsizetype i = 0; i < f.hub.sent().size(); ++i) {
            QByteArray const& other = f.hub.sent().at(i);
            if (i == modem || other == "dumb\r\n")
                continue;
            qint64 const apart = qAbs(sentAt.at(i) - sentAt.at(modem));
            QVERIFY2(apart >= guardMs, qPrintable(QStringLiteral("%1 ms between \"+++\" and %2")
                                                      .arg(apart)
                                                      .arg(QString::fromLatin1(other.trimmed()))));
        }
    }

    // An empty list fails while the port still reports its start; the port
    // is stopped from the event loop afterwards.
    void emptyListStopsPortQueued()
    {
        Fixture f;
        f.settings().receiverProtocol().protocols().setValue({});
        int disconnectedAtError = -1;
        connect(&f.hub.hub(), &receiver::Signals::error, &f.communication,
                [&] { disconnectedAtError = int(f.disconnected.size()); });
        f.communication.openLastPort();
        QVERIFY(QTest::qWaitFor([&] { return f.disconnected.size() == 1; }, 3000));
        QCOMPARE(disconnectedAtError, 0);
        QCOMPARE(f.hub.errors(), QStringList{notFound});
        QVERIFY(f.peer.waitClosed());
        QVERIFY(f.peer.received().isEmpty());
    }

    // A stop queued for a port that failed its search does not close the
    // next port, opened before the stop ran.
    void queuedStopSparesNextPort()
    {
        Fixture f;
        f.settings().receiverProtocol().protocols().setValue({});
        f.communication.openLastPort();
        QVERIFY(QTest::qWaitFor([&] { return !f.hub.errors().isEmpty(); }, 3000));
        // Still within the same turn of the event loop: a new port starts
        // (the roll-back made the serial port the last connection again).
        f.settings().source().lastConnection().setValue(Kind::Network);
        f.settings().receiverProtocol().protocols().setValue({0});
        f.peer.actAsRazeroReceiver();
        f.communication.openLastPort();
        QVERIFY(QTest::qWaitFor([&] { return f.connected.size() == 1; }, 5000));
        QTest::qWait(50);
        QVERIFY(f.peer.connected());
        QCOMPARE(f.peer.connections(), 2);
    }

    // The hub's signals come out of the communication object unchanged.
    void hubSignalsReEmitted()
    {
        Fixture f;
        QSignalSpy responsed(&f.communication, &Communication::responsed_ex);
        QSignalSpy raw(&f.communication, &Communication::responsedRawData);
        QSignalSpy error(&f.communication, &Communication::error_ex);
        QSignalSpy message(&f.communication, &Communication::message_ex);
        QSignalSpy download(&f.communication, &Communication::downloadMode);
        receiver::Signals& hub = f.hub;
        emit hub.connected();
        emit hub.responsed("body", "PRE");
        emit hub.responsedRawData("raw");
        emit hub.error("e");
        emit hub.message("m");
        emit hub.downloadMode(true);
        emit hub.disconnected();
        QCOMPARE(f.connected.size(), 1);
        QCOMPARE(responsed.size(), 1);
        QCOMPARE(responsed.first(), (QVariantList{QByteArray("body"), QByteArray("PRE")}));
        QCOMPARE(raw.first().first().toByteArray(), QByteArray("raw"));
        QCOMPARE(error.first().first().toString(), QStringLiteral("e"));
        QCOMPARE(message.first().first().toString(), QStringLiteral("m"));
        QCOMPARE(download.first().first().toBool(), true);
        QCOMPARE(f.disconnected.size(), 1);
    }

    // A port that cannot open reports its error and its stop; no search.
    void refusedPort()
    {
        Fixture f;
        QTcpServer gone;
        QVERIFY(gone.listen(QHostAddress::LocalHost));
        QString const free = QString::number(gone.serverPort());
        gone.close();
        f.settings().port().network().lastConnection().tcp().port().setValue(free);
        f.communication.openLastPort();
        QVERIFY(QTest::qWaitFor([&] { return f.disconnected.size() >= 1; }, 5000));
        QCOMPARE(f.connected.size(), 0);
        QVERIFY(!f.hub.errors().isEmpty());
        QVERIFY(!f.hub.errors().contains(notFound));
    }
};

QTEST_GUILESS_MAIN(TestCommunication)
#include "tst_communication.moc"
