#include "Model.h"
#include "communication/TerminalSwitch.h"
#include "nmea/model/Meas.h"
#include "nmea/protocol/parser/message/Helper.h"
#include "settings/Collection.h"
#include "settings/model/About.h"
#include "support/LastConnection.h"
#include "support/RecordingHub.h"
#include "support/ScriptedPeer.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using nmea::protocol::parser::message::Helper;

QByteArray const gga = Helper::fullMsg("GPGGA,092750.000,5321.6802,N,00630.3372,W,4,12,0.63,61.7,M,55.2,M,1.0,0001");

// The main model with the way into the terminal mode, over real settings
// whose last connection is a scripted device on 127.0.0.1. The last device
// found was a modem, whose model asks for its configuration on every
// recognised connection.
struct Fixture
{
    QTemporaryDir dir;
    settings::Collection collection{dir.filePath(QStringLiteral("settings.ini"))};
    support::RecordingHub hub;
    support::ScriptedPeer peer;
    communication::TerminalSwitch terminal{collection.common().terminalMode()};
    Model model{hub, collection.connection(), terminal};
    QSignalSpy connected{&model, &Model::connected};
    QSignalSpy disconnected{&model, &Model::disconnected};

    Fixture()
    {
        support::pointLastConnectionAt(collection.connection(), peer.port());
        collection.connection().receiverProtocol().protocols().setValue({0, 1});
        collection.connection().receiverProtocol().last().setValue(1);
    }
};

} // namespace

class TestTerminalEntry : public QObject
{
    Q_OBJECT

private slots:
    // The switch on the About panel is the stored setting.
    void switchIsStored()
    {
        QTemporaryDir dir;
        QString const path = dir.filePath(QStringLiteral("settings.ini"));
        {
            settings::Collection collection(path);
            settings::model::About about(collection.about(), collection.connection().receiverProtocol(),
                                         collection.common().terminalMode());
            QCOMPARE(about.terminalMode(), false);
            QSignalSpy changed(&about, &settings::model::About::terminalModeChanged);
            about.setTerminalMode(true);
            about.setTerminalMode(true);
            QCOMPARE(changed.size(), 1);
            collection.sync();
        }
        settings::Collection again(path);
        QCOMPARE(again.common().terminalMode().value(), true);
    }

    // Switch on: the connection is in the terminal mode at once, the device
    // hears nothing, and its sentences reach the hub; closing leaves the
    // mode, and with the switch off the next connection searches again.
    void switchOnSkipsTheSearch()
    {
        Fixture f;
        nmea::model::Meas meas(f.hub);
        f.collection.common().terminalMode().setValue(true);
        QSignalSpy active(&f.terminal, &communication::TerminalSwitch::activeChanged);

        emit f.model.openLastPort();
        QVERIFY(QTest::qWaitFor([&] { return f.connected.size() == 1; }, 3000));
        QVERIFY(f.model.isConnected());
        QVERIFY(f.model.isTerminalMode());
        QCOMPARE(active.size(), 1);
        QVERIFY(f.hub.errors().isEmpty());

        emit meas.update();
        QVERIFY(f.peer.connected());
        f.peer.write(gga.first(20));
        f.peer.write(gga.sliced(20));
        QVERIFY(QTest::qWaitFor([&] { return meas.position()->solution()->value() == QStringLiteral("Fix"); }, 3000));

        // What the user sends goes out as it is, on the hub as every line to
        // the device; nothing else went.
        emit f.model.send("hello\r\n");
        QVERIFY(f.peer.waitReceived("hello\r\n"));
        QCOMPARE(f.peer.received(), QByteArray("hello\r\n"));
        QCOMPARE(f.hub.sent(), QByteArrayList{"hello\r\n"});

        emit f.model.closeCurrentPort();
        QVERIFY(QTest::qWaitFor([&] { return f.disconnected.size() == 1; }, 3000));
        QVERIFY(!f.model.isTerminalMode());
        QCOMPARE(active.size(), 2);
        QVERIFY(f.peer.waitClosed());

        // Switch off: the device search asks again.
        f.collection.common().terminalMode().setValue(false);
        f.peer.actAsRazeroModem();
        emit f.model.openLastPort();
        QVERIFY(QTest::qWaitFor([&] { return f.connected.size() == 2; }, 5000));
        QVERIFY(!f.model.isTerminalMode());
        QVERIFY(f.peer.received().contains("+++"));
    }

    // The switch counts when a port opens: turning it on while connected
    // changes nothing until the next connection.
    void switchCountsAtTheNextConnection()
    {
        Fixture f;
        f.peer.actAsRazeroModem();
        emit f.model.openLastPort();
        QVERIFY(QTest::qWaitFor([&] { return f.connected.size() == 1; }, 5000));
        f.collection.common().terminalMode().setValue(true);
        QVERIFY(!f.model.isTerminalMode());
        emit f.model.closeCurrentPort();
        QVERIFY(QTest::qWaitFor([&] { return f.disconnected.size() == 1; }, 3000));
        QVERIFY(f.peer.waitClosed());
        emit f.model.openLastPort();
        QVERIFY(QTest::qWaitFor([&] { return f.connected.size() == 2; }, 3000));
        QVERIFY(f.model.isTerminalMode());
        QTest::qWait(100);
        QCOMPARE(f.peer.received(), QByteArray());
        emit f.model.closeCurrentPort();
    }
};

QTEST_GUILESS_MAIN(TestTerminalEntry)
#include "tst_terminal_entry.moc"
