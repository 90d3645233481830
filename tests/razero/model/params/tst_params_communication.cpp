/*
 * Drives the parameter models the way a view does, through their signals and setters, and checks
 * both ends: the command lines that reach the recording hub, and the values, rows and
 * announcements that follow a hand-fed answer. The usual path is to emit update, compare the lines
 * sent, then feed an answer under the tag of that request; a write or a refused read is settled by
 * confirm instead. Each test body builds its own Receiver, so polls, answers and settings do not
 * carry over. Spies count from their creation, so where one is created decides what its count
 * means.
 */
#include "Receiver.h"

#include "support/MessageLog.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using test::Receiver;

namespace {

// Two lines in one answer. In the first, field 0 is the mode, field 2 the name and field 4 the
// MAC, counted from 0; the second line starts with the state. So this one reads as on, RCV,
// 00:11:22:33:44:55 and CONNECTED.
QByteArray const btAnswer = "ON,1,RCV,8642,00:11:22:33:44:55,x\r\nCONNECTED,2\r\n";
// The tag between the dollar signs ties a request to its answer: the tests feed the reply under
// the same BtStat. A command line ends with a carriage return and a line feed.
QByteArray const btRead = "$BtStat$GET,BT,STATUS\r\n";
// The first line is the power. In the second, counted from 0, field 3 is the network name, field 7
// the signal strength and field 10 the address; the single letters fill places that no test looks
// at.
QByteArray const wifiConnected = "ON\r\nCONNECTED,a,b,HomeNet,c,d,e,-67,f,g,192.168.0.7";

// Takes the base class so that the serial, TCP, satellite and network lists can share it. Roles
// are passed as plain numbers; a model's own roles start at 256, which is Qt::UserRole.
QVariant roleOf(QAbstractItemModel& model, int row, int role)
{
    return model.data(model.index(row, 0), role);
}

} // namespace

// Qt Test runs each private slot as a test. A slot with the suffix _data fills the table for the
// slot it is named after, which then runs once per row. A failed check returns from the function
// it stands in, so the checks are kept in the slots and not in helpers.
class TstParamsCommunication : public QObject
{
    Q_OBJECT

private slots:
    // The Bluetooth section reads its settings once and polls its state.
    void bluetoothShown()
    {
        // The members are built in the order they are declared: the folder before the settings
        // file inside it, the hub before the wire and the data layer, and the model last. Spies
        // declared after the Receiver are destroyed before it.
        Receiver r;
        auto* bluetooth = r.model.bluetooth();
        auto* params = bluetooth->params();
        QSignalSpy mode(params->mode(), &razero::model::params::bluetooth::params::Mode::valueChanged);
        QSignalSpy name(params->name(), &razero::model::params::bluetooth::params::Name::valueChanged);
        QSignalSpy mac(params, &razero::model::params::bluetooth::Params::macChanged);
        QSignalSpy state(bluetooth->status(), &razero::model::params::bluetooth::Status::stateChanged);

        // The settings and the state are one line: one request reads both.
        emit bluetooth->update();
        // The list is compared whole, so a separate second request for the state would fail here.
        QCOMPARE(r.hub.sent(), QByteArrayList{ btRead });
        r.wire.answer("BtStat", "BT,STATUS", btAnswer);

        QVERIFY(params->mode()->value());
        QCOMPARE(params->name()->value(), QStringLiteral("RCV"));
        QCOMPARE(params->mac(), QStringLiteral("00:11:22:33:44:55"));
        QCOMPARE(bluetooth->status()->state(), QStringLiteral("CONNECTED"));
        QCOMPARE(mode.count(), 1);
        QCOMPARE(name.count(), 1);
        QCOMPARE(mac.count(), 1);
        QCOMPARE(state.count(), 1);

        // The same answer again: mode and name are announced anyway, the MAC
        // and the state only when they change.
        emit params->update();
        r.wire.answer("BtStat", "BT,STATUS", btAnswer);
        // The spies still hold the first answer: 2 means announced again, 1 means that the
        // repeated value stayed silent.
        QCOMPARE(mode.count(), 2);
        QCOMPARE(name.count(), 2);
        QCOMPARE(mac.count(), 1);
        QCOMPARE(state.count(), 1);
    }

    // Hiding the section keeps the mode, the name and the address shown,
    // empties the state and ends the state poll.
    void bluetoothIdle()
    {
        Receiver r;
        auto* bluetooth = r.model.bluetooth();
        auto* params = bluetooth->params();
        emit bluetooth->update();
        r.wire.answer("BtStat", "BT,STATUS", btAnswer);
        // Created after the first answer, so that the counts below cover the idle alone.
        QSignalSpy mode(params->mode(), &razero::model::params::bluetooth::params::Mode::valueChanged);
        QSignalSpy name(params->name(), &razero::model::params::bluetooth::params::Name::valueChanged);
        QSignalSpy state(bluetooth->status(), &razero::model::params::bluetooth::Status::stateChanged);
        // Drops the read sent above; an empty list further down then proves that hiding the
        // section sends nothing.
        r.hub.clear();

        emit bluetooth->idle();

        QString const shownName = params->name()->value();
        QVERIFY(!shownName.isEmpty());
        QCOMPARE(name.count(), 0);
        QCOMPARE(mode.count(), 0);
        QVERIFY(!params->mac().isEmpty());
        QCOMPARE(bluetooth->status()->state(), QString());
        QCOMPARE(state.count(), 1);
        QVERIFY(r.hub.sent().isEmpty());
        // A late state answer is no longer listened to.
        r.wire.answer("BtStat", "BT,STATUS", btAnswer);
        // The late answer carries CONNECTED, so a state that is still empty shows that the answer
        // was dropped.
        QCOMPARE(bluetooth->status()->state(), QString());
    }

    // isMode picks the mode or the name as the value written, accepted is the receiver's verdict
    // and line the exact command expected. The command does not depend on the verdict, so the rows
    // come in pairs with equal lines.
    void bluetoothWrite_data()
    {
        QTest::addColumn<bool>("isMode");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QByteArray>("line");

        QTest::newRow("mode accepted") << true << true << QByteArray("$BtMode$SET,BT,ON\r\n");
        QTest::newRow("mode refused") << true << false << QByteArray("$BtMode$SET,BT,ON\r\n");
        QTest::newRow("name accepted") << false << true << QByteArray("$BtName$SET,BT,NAME,Rover 2\r\n");
        QTest::newRow("name refused") << false << false << QByteArray("$BtName$SET,BT,NAME,Rover 2\r\n");
    }

    // A write changes nothing shown; whatever the verdict, the settings are
    // read again and show what the receiver reports.
    void bluetoothWrite()
    {
        QFETCH(bool, isMode);
        QFETCH(bool, accepted);
        QFETCH(QByteArray, line);
        Receiver r;
        auto* params = r.model.bluetooth()->params();
        auto* mode = params->mode();
        auto* name = params->name();
        // The verdict signal is picked at run time from two classes, which the string form of
        // SIGNAL allows with one spy. The cast gives both branches of the condition the common
        // type QObject*.
        QSignalSpy verdicts(isMode ? static_cast<QObject*>(mode) : name, accepted ? SIGNAL(valid()) : SIGNAL(error()));

        if (isMode)
            mode->setValue(true);
        else
            name->setValue(QStringLiteral("Rover 2"));
        QCOMPARE(r.hub.sent(), QByteArrayList{ line });
        // A fresh model shows false and an empty name, so a written value that was shown before
        // the receiver reported it would be caught here.
        QCOMPARE(mode->value(), false);
        QCOMPARE(name->value(), QString());

        r.wire.confirm(isMode ? "BtMode" : "BtName", accepted);
        QCOMPARE(verdicts.count(), 1);
        // The verdict alone triggers the read, after a refusal as well as after an acceptance, and
        // the write stays first in the list.
        QCOMPARE(r.hub.sent(), (QByteArrayList{ line, btRead }));
        // The answer differs from what was written, OFF against true and Base against Rover 2, so
        // a model that showed its own write in place of the report would fail, also in the
        // accepted rows.
        r.wire.answer("BtStat", "BT,STATUS", "OFF,,Base,1,AA:BB");
        QCOMPARE(mode->value(), false);
        QCOMPARE(name->value(), QStringLiteral("Base"));
    }

    // Commas separate the fields of a command and a line break ends it. With the first value, the
    // text after the line feed would stand on the wire as a command of its own; with Rover,2 the
    // name would be split into two fields.
    void bluetoothNameRefused_data()
    {
        QTest::addColumn<QString>("value");

        QTest::newRow("line feed") << QStringLiteral("Rover\n$X$SET,RESET");
        QTest::newRow("carriage return") << QStringLiteral("Rover\r");
        QTest::newRow("control character") << QStringLiteral("Ro") + QChar(7) + QStringLiteral("ver");
        QTest::newRow("comma") << QStringLiteral("Rover,2");
        // Would reach the receiver as "?".
        QTest::newRow("outside Latin-1") << QStringLiteral("Ровер");
        // The euro sign is 0x20AC, above 0xFF, the last Latin-1 code. One such character among
        // plain ones is enough for a refusal.
        QTest::newRow("outside Latin-1, one character") << QStringLiteral("Rover ") + QChar(0x20ac);
    }

    // A name that would break the command line is refused on the status line.
    void bluetoothNameRefused()
    {
        QFETCH(QString, value);
        Receiver r;
        r.model.bluetooth()->params()->name()->setValue(value);
        // The name is stopped before the wire, and exactly one text is reported. The check asks
        // only that the text is not empty, so its wording can change freely.
        QVERIFY(r.hub.sent().isEmpty());
        QCOMPARE(r.hub.errors().size(), 1);
        QVERIFY(!r.hub.errors().first().isEmpty());
    }

    // Both lists turn an answer into one row per line. The serial list gives the whole line in
    // role 256. The TCP list gives a flag there, true for the line ending in 1,ON and false for
    // the one ending in 0,OFF, and the whole line in role 257.
    void portLists()
    {
        Receiver r;
        auto* serial = r.model.serialPort()->ports();
        auto* tcp = r.model.tcp()->ports();
        QSignalSpy serialReset(serial, &QAbstractItemModel::modelReset);

        emit r.model.serialPort()->update();
        emit r.model.tcp()->update();
        QCOMPARE(r.hub.sent(), (QByteArrayList{ "$PrtSer$GET,PORT,SER\r\n", "$PrtTcp$GET,PORT,IP\r\n" }));
        r.wire.answer("PrtSer", "PORT,SER", "COM1,115200\r\nCOM2,9600");
        r.wire.answer("PrtTcp", "PORT,IP", "TCP1,SERVER,5000,1,ON\r\nTCP2,CLIENT,5001,0,OFF");

        // The two lines of the answer arrive as a single model reset, not as one change per row.
        QCOMPARE(serialReset.count(), 1);
        QCOMPARE(serial->rowCount(), 2);
        QCOMPARE(serial->roleNames().value(256), QByteArray("info"));
        QCOMPARE(roleOf(*serial, 1, 256).toString(), QStringLiteral("COM2,9600"));
        QCOMPARE(tcp->rowCount(), 2);
        QCOMPARE(tcp->roleNames().value(257), QByteArray("unparsed"));
        QCOMPARE(roleOf(*tcp, 0, 256).toBool(), true);
        QCOMPARE(roleOf(*tcp, 1, 256).toBool(), false);
        QCOMPARE(roleOf(*tcp, 1, 257).toString(), QStringLiteral("TCP2,CLIENT,5001,0,OFF"));

        // The serial list is read once per update: hiding it does nothing.
        r.hub.clear();
        emit r.model.serialPort()->idle();
        QCOMPARE(serial->rowCount(), 2);
        // The TCP list stops polling and is emptied.
        emit r.model.tcp()->idle();
        QCOMPARE(tcp->rowCount(), 0);
        // The hub was cleared before both sections were hidden, so neither idle sent a command.
        QVERIFY(r.hub.sent().isEmpty());
    }

    // A new read empties the data layer's answer until the next one comes
    // (or for good, when the receiver refuses it): meanwhile every row of a
    // port list still reads the last answer, as a view made or told of a new
    // language then asks its rows, and nothing is read outside a list.
    void portListsBetweenReadAndAnswer_data()
    {
        QTest::addColumn<bool>("refused");

        QTest::newRow("answer pending") << false;
        QTest::newRow("read refused") << true;
    }

    // Both rows of the table share the first round of answers and the second round of reads; they
    // differ in whether the serial and RTCM reads are then refused or left open.
    void portListsBetweenReadAndAnswer()
    {
        QFETCH(bool, refused);
        Receiver r;
        auto* serial = r.model.serialPort()->ports();
        auto* tcp = r.model.tcp()->ports();
        auto* rtm = r.model.satellites()->rtm();
        emit r.model.serialPort()->update();
        emit r.model.tcp()->update();
        emit r.model.satellites()->update();
        r.wire.answer("PrtSer", "PORT,SER", "COM1,115200\r\nCOM2,9600");
        r.wire.answer("PrtTcp", "PORT,IP", "TCP1,SERVER,5000,1,ON\r\nTCP2,CLIENT,5001,0,OFF");
        r.wire.answer("Rtm", "RTM", "GPS,1\r\nGLO,0\r\nGAL,1");
        QCOMPARE(serial->rowCount(), 2);
        QCOMPARE(tcp->rowCount(), 2);
        QCOMPARE(rtm->rowCount(), 3);

        // Set up before the second round of reads, so that messages logged while the rows are read
        // without a current answer are there for the check below.
        support::MessageLog log;
        emit r.model.serialPort()->update();
        emit r.model.satellites()->update();
        // The TCP list polls: its next read is due.
        emit r.model.tcp()->update();
        // The one-shot reads may be refused (the polled TCP list reads a
        // refusal as its answer).
        if (refused) {
            r.wire.confirm("PrtSer", false);
            r.wire.confirm("Rtm", false);
        }
        QCOMPARE(serial->rowCount(), 2);
        QCOMPARE(roleOf(*serial, 0, 256).toString(), QStringLiteral("COM1,115200"));
        QCOMPARE(roleOf(*serial, 1, 256).toString(), QStringLiteral("COM2,9600"));
        QCOMPARE(tcp->rowCount(), 2);
        QCOMPARE(roleOf(*tcp, 0, 256).toBool(), true);
        QCOMPARE(roleOf(*tcp, 1, 257).toString(), QStringLiteral("TCP2,CLIENT,5001,0,OFF"));
        QCOMPARE(rtm->rowCount(), 3);
        QCOMPARE(roleOf(*rtm, 2, 256).toString(), QStringLiteral("GAL,1"));
        // The row checks could pass even if the data layer had been asked for an entry it does not
        // hold, so the log is searched as well. On failure the collected debug texts are printed.
        QVERIFY2(!support::MessageLog::contains(QStringLiteral("outside a list")),
                 qPrintable(support::MessageLog::texts(QtDebugMsg).join('\n')));

        // The next answer replaces the rows.
        if (!refused) {
            r.wire.answer("PrtSer", "PORT,SER", "COM3,57600");
            // Two rows become one: the new answer replaces the list and is not appended to it.
            QCOMPARE(serial->rowCount(), 1);
            QCOMPARE(roleOf(*serial, 0, 256).toString(), QStringLiteral("COM3,57600"));
        }
    }

    // COM3 and BDS do not occur among the first receiver's COM1, COM2, GPS, GLO and GAL, so a row
    // left over from it cannot pass for a new one.
    void portListsForgetAReceiverGone_data()
    {
        QTest::addColumn<QByteArray>("serialAnswer");
        QTest::addColumn<QByteArray>("rtmAnswer");
        QTest::addColumn<QStringList>("serialRows");
        QTest::addColumn<QStringList>("rtmRows");

        // An empty answer: the receiver refuses the read.
        QTest::newRow("next receiver answers")
            << QByteArray("COM3,57600") << QByteArray("BDS,1") << QStringList{"COM3,57600"} << QStringList{"BDS,1"};
        QTest::newRow("next receiver refuses") << QByteArray() << QByteArray() << QStringList() << QStringList();
    }

    // The serial port and RTCM mask lists hold the rows of the receiver
    // connected: a receiver gone takes them along, and the next receiver's
    // list is its own, also when it refuses the read.
    void portListsForgetAReceiverGone()
    {
        QFETCH(QByteArray, serialAnswer);
        QFETCH(QByteArray, rtmAnswer);
        QFETCH(QStringList, serialRows);
        QFETCH(QStringList, rtmRows);
        Receiver r;
        auto* serial = r.model.serialPort()->ports();
        auto* rtm = r.model.satellites()->rtm();
        emit r.model.serialPort()->update();
        emit r.model.satellites()->update();
        r.wire.answer("PrtSer", "PORT,SER", "COM1,115200\r\nCOM2,9600");
        r.wire.answer("Rtm", "RTM", "GPS,1\r\nGLO,0\r\nGAL,1");
        QCOMPARE(serial->rowCount(), 2);
        QCOMPARE(rtm->rowCount(), 3);

        // No idle is emitted before this: the loss of the connection alone has to empty both
        // lists.
        r.hub.disconnectDevice();
        QCOMPARE(serial->rowCount(), 0);
        QCOMPARE(rtm->rowCount(), 0);

        support::MessageLog log;
        r.hub.connectDevice();
        // Drops what was recorded up to here, the first receiver's reads included, so that the
        // comparison below holds just the two new requests.
        r.hub.clear();
        emit r.model.serialPort()->update();
        emit r.model.satellites()->update();
        QCOMPARE(r.hub.sent(), (QByteArrayList{ "$PrtSer$GET,PORT,SER\r\n", "$Rtm$GET,RTM\r\n" }));
        // Nothing of the receiver gone while the read is out.
        QCOMPARE(serial->rowCount(), 0);
        QCOMPARE(rtm->rowCount(), 0);
        if (serialAnswer.isEmpty()) {
            r.wire.confirm("PrtSer", false);
            r.wire.confirm("Rtm", false);
        } else {
            r.wire.answer("PrtSer", "PORT,SER", serialAnswer);
            r.wire.answer("Rtm", "RTM", rtmAnswer);
        }
        // Collects role 256 of all rows as text. A list without rows gives an empty QStringList,
        // which is what the refused case expects.
        auto const rows = [](QAbstractItemModel& list) {
            QStringList out;
            for (int row = 0; row < list.rowCount(); ++row)
                out.append(roleOf(list, row, 256).toString());
            return out;
        };
        QCOMPARE(rows(*serial), serialRows);
        QCOMPARE(rows(*rtm), rtmRows);
        QVERIFY2(!support::MessageLog::contains(QStringLiteral("outside a list")),
                 qPrintable(support::MessageLog::texts(QtDebugMsg).join('\n')));
    }

    // The role is the first number past the list's own: the serial list ends at 256, the TCP and
    // network lists at 257. The list column is an index into the array in unknownRole.
    void unknownRole_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("role");

        QTest::newRow("serial ports") << 0 << 257;
        QTest::newRow("tcp ports") << 1 << 258;
        QTest::newRow("networks") << 2 << 258;
    }

    // A role outside the table gives nothing and names itself in a debug line.
    void unknownRole()
    {
        QFETCH(int, list);
        QFETCH(int, role);
        Receiver r;
        // The order has to match the list column: 0 for the serial ports, 1 for the TCP ports and
        // 2 for the networks.
        QAbstractItemModel* models[] = { r.model.serialPort()->ports(), r.model.tcp()->ports(),
                                         r.model.wifi()->networks() };
        test::DebugLines lines;
        // No answer has been fed, so the role has to be named without any port or network to show.
        QVERIFY(!roleOf(*models[list], 0, role).isValid());
        QVERIFY(lines.contains(QString::number(role)));
    }

    // The Wi-Fi state: the power it reports reaches the power switch; an
    // answer that is not valid keeps what was shown.
    void wifiStatus()
    {
        Receiver r;
        auto* wifi = r.model.wifi();
        auto* status = wifi->status();
        QSignalSpy valid(status, &razero::model::params::wifi::Status::validChanged);
        QSignalSpy power(status, &razero::model::params::wifi::Status::powerChanged);
        QSignalSpy powerUpdated(status, &razero::model::params::wifi::Status::powerUpdated);
        QSignalSpy name(status, &razero::model::params::wifi::Status::nameChanged);
        QSignalSpy rssi(status, &razero::model::params::wifi::Status::rssiChanged);
        QSignalSpy switchValue(wifi->power(), &razero::model::params::wifi::Power::valueChanged);
        // The flag starts as true. That is why a first valid answer announces nothing, and why the
        // invalid one further down counts as exactly one change.
        QVERIFY(status->valid());

        emit wifi->update();
        QCOMPARE(r.hub.sent(), QByteArrayList{ "$WfSts$GET,WIFI,STATUS\r\n" });
        r.wire.answer("WfSts", "WIFI,STATUS", wifiConnected);
        QCOMPARE(valid.count(), 0);
        QVERIFY(status->power());
        QCOMPARE(power.count(), 1);
        QCOMPARE(powerUpdated.count(), 1);
        // The first argument of the first emission, that is, the power that was reported.
        QCOMPARE(powerUpdated.first().first().toBool(), true);
        QVERIFY(wifi->power()->value());
        QCOMPARE(switchValue.count(), 1);
        QVERIFY(status->connected());
        QCOMPARE(status->name(), QStringLiteral("HomeNet"));
        QCOMPARE(status->ip(), QStringLiteral("192.168.0.7"));
        QCOMPARE(status->rssi(), qsizetype(-67));

        // Reported again: nothing changes, nothing is announced.
        r.wire.answer("WfSts", "WIFI,STATUS", wifiConnected);
        QCOMPARE(power.count(), 1);
        QCOMPARE(switchValue.count(), 1);
        QCOMPARE(name.count(), 1);
        QCOMPARE(rssi.count(), 1);

        // Not valid: only the flag changes.
        r.wire.answer("WfSts", "WIFI,STATUS", "ON\r\nCONNECTED,a,b");
        // The line ends after field 2, before the name in field 3, so the answer is not valid. The
        // flag falls from true to false, while HomeNet and -67 stay from the answer before.
        QCOMPARE(valid.count(), 1);
        QVERIFY(!status->valid());
        QCOMPARE(status->name(), QStringLiteral("HomeNet"));
        QCOMPARE(status->rssi(), qsizetype(-67));
        QCOMPARE(name.count(), 1);
        QCOMPARE(power.count(), 1);
    }

    // Writing the power switch sends it and changes nothing shown.
    void wifiPowerWrite()
    {
        Receiver r;
        auto* power = r.model.wifi()->power();
        QSignalSpy valid(power, &razero::model::params::wifi::Power::valid);
        power->setValue(true);
        QCOMPARE(r.hub.sent(), QByteArrayList{ "$WfPwr$SET,WIFI,POWER,ON\r\n" });
        QVERIFY(!power->value());
        r.wire.confirm("WfPwr", true);
        QCOMPARE(valid.count(), 1);
        // Even the receiver's consent does not move the switch. In wifiStatus it follows a status
        // answer, and none is fed here.
        QVERIFY(!power->value());
    }

    // The scan list: waiting until the answer, a pick becomes the network to
    // join, stop empties the list.
    void wifiNetworks()
    {
        Receiver r;
        auto* networks = r.model.wifi()->networks();
        auto* network = r.model.wifi()->network();
        QSignalSpy wait(networks, &razero::model::params::wifi::Networks::waitDataChanged);
        QSignalSpy name(network, &razero::model::params::wifi::Network::nameChanged);
        QVERIFY(networks->waitData());

        emit networks->request();
        QCOMPARE(r.hub.sent(), QByteArrayList{ "$WfNets$GET,WIFI,NETWORKS\r\n" });
        QVERIFY(networks->waitData());
        // The flag was true before the request and is still true, yet it is announced; the answer
        // then makes the second announcement.
        QCOMPARE(wait.count(), 1);
        // After the power line, names and numbers alternate: HomeNet,-40,Cafe,-80 gives two rows,
        // HomeNet with -40 and Cafe with -80.
        r.wire.answer("WfNets", "WIFI,NETWORKS", "ON\r\nHomeNet,-40,Cafe,-80");
        QVERIFY(!networks->waitData());
        QCOMPARE(wait.count(), 2);
        QCOMPARE(networks->rowCount(), 2);
        QCOMPARE(roleOf(*networks, 1, 256).toString(), QStringLiteral("Cafe"));
        QCOMPARE(roleOf(*networks, 1, 257).value<qsizetype>(), qsizetype(-80));

        emit networks->select(QStringLiteral("Cafe"));
        emit networks->select(QStringLiteral("Cafe"));
        QCOMPARE(network->name(), QStringLiteral("Cafe"));
        // Picking the network that is already chosen announces the name again, so two picks give a
        // count of 2.
        QCOMPARE(name.count(), 2);

        emit networks->stop();
        // Stopping leads back to the starting state, waiting and without rows, so that a new
        // request can follow.
        QVERIFY(networks->waitData());
        QCOMPARE(networks->rowCount(), 0);

        // A refused scan is told to the view.
        QSignalSpy error(networks, &razero::model::params::wifi::Networks::error);
        emit networks->request();
        r.wire.confirm("WfNets", false);
        QCOMPARE(error.count(), 1);
    }

    // Joining sends the name and the password together; the password is not
    // kept in the settings file.
    void wifiJoin()
    {
        Receiver r;
        auto* network = r.model.wifi()->network();
        QSignalSpy error(network, &razero::model::params::wifi::Network::error);
        network->setName(QStringLiteral("HomeNet"));
        network->setPassword(QStringLiteral("S3cretPass"));
        // The setters send nothing; the command goes out with setConnect, when both parts are
        // known.
        QVERIFY(r.hub.sent().isEmpty());

        // Opened before the join, so that lines logged while sending and while handling the
        // refusal are both checked for the password.
        test::DebugLines lines;
        emit network->setConnect();
        // The name and the password are separated by an empty field, hence the two commas in a
        // row.
        QCOMPARE(r.hub.sent(), QByteArrayList{ "$WfCon$SET,WIFI,CONNECT,HomeNet,,S3cretPass\r\n" });
        r.wire.confirm("WfCon", false);
        QCOMPARE(error.count(), 1);
        for (QString const& line : lines.lines())
            QVERIFY2(!line.contains(QStringLiteral("S3cretPass")), qPrintable(line));

        // Gives the file something to hold. Finding "true" in it proves that the settings were
        // really written; without that, the missing password would prove nothing.
        r.model.wifi()->setExpanded(true);
        // Pending values have to be on disk before the file is read directly.
        r.settings.sync();
        QFile file(r.settings.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray const stored = file.readAll();
        QVERIFY(stored.contains("true"));
        QVERIFY(!stored.contains("S3cretPass"));
    }

    // In each row one of the two values is bad and the other is plain, so a check that covered
    // just the name or just the password would let some rows through.
    void wifiJoinRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");

        QTest::newRow("comma in the name") << QStringLiteral("Home,Net") << QStringLiteral("pass");
        QTest::newRow("comma in the password") << QStringLiteral("HomeNet") << QStringLiteral("pa,ss");
        QTest::newRow("line feed in the password") << QStringLiteral("HomeNet") << QStringLiteral("pass\n$X$SET");
        QTest::newRow("control character in the name") << QStringLiteral("Home") + QChar(27) << QStringLiteral("pass");
        QTest::newRow("name outside Latin-1") << QStringLiteral("Дом") << QStringLiteral("pass");
        QTest::newRow("password outside Latin-1") << QStringLiteral("HomeNet") << QStringLiteral("пароль");
    }

    void wifiJoinRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        Receiver r;
        auto* network = r.model.wifi()->network();
        network->setName(name);
        network->setPassword(password);
        emit network->setConnect();
        QVERIFY(r.hub.sent().isEmpty());
        QCOMPARE(r.hub.errors().size(), 1);
        // The message must not repeat the password. In the rows where the password is the word
        // pass, a message that merely contains the word password would fail here too.
        QVERIFY(!r.hub.errors().first().contains(password));
    }

    void ethernetStatus()
    {
        Receiver r;
        auto* status = r.model.ethernet()->status();
        QSignalSpy ip(status, &razero::model::params::ethernet::Status::ipChanged);

        emit r.model.ethernet()->update();
        QCOMPARE(r.hub.sent(), QByteArrayList{ "$EthSts$GET,ETH,STATUS\r\n" });
        // The address is field 1 of the second line, directly after CONNECTED, where the Wi-Fi
        // answer has it in field 10.
        r.wire.answer("EthSts", "ETH,STATUS", "ON\r\nCONNECTED,10.0.0.2,a,b");
        QVERIFY(status->valid());
        QVERIFY(status->power());
        QVERIFY(status->connected());
        QCOMPARE(status->ip(), QStringLiteral("10.0.0.2"));
        QCOMPARE(ip.count(), 1);

        // Hidden: the poll ends, a late answer is not listened to.
        emit r.model.ethernet()->idle();
        r.wire.answer("EthSts", "ETH,STATUS", "ON\r\nCONNECTED,10.0.0.9,a,b");
        QVERIFY(status->ip() != QStringLiteral("10.0.0.9"));
    }

    void led()
    {
        Receiver r;
        auto* wireless = r.model.led()->wireless();
        emit r.model.led()->update();
        QCOMPARE(r.hub.sent(), QByteArrayList{ "$WRLED$GET,WIRELESS,LEDMODE\r\n" });
        r.wire.answer("WRLED", "WIRELESS,LEDMODE", "WIFI");
        QCOMPARE(wireless->values(), (QStringList{ QStringLiteral("Bluetooth"), QStringLiteral("WiFi") }));
        // The index counts from 0 in the list above, so the answer WIFI selects the second entry.
        QCOMPARE(wireless->index(), qsizetype(1));
    }

    // Each section keeps its expanded flag in its own place.
    void expandedFlags()
    {
        Receiver r;
        // The position in this array is the block number in the settings, from 0 for the antenna
        // to 9 for the LED, so the order must not change.
        QObject* const sections[] = { r.model.antenna(), r.model.battery(), r.model.bluetooth(), r.model.rover(),
                                      r.model.satellites(), r.model.serialPort(), r.model.tcp(), r.model.wifi(),
                                      r.model.ethernet(), r.model.led() };
        for (int block = 0; block < 10; ++block) {
            // Set by name because the array holds plain QObject pointers. On a section without
            // this property, Qt would merely add a dynamic one, the stored flag would stay false
            // and the next check would fail.
            sections[block]->setProperty("expanded", true);
            QVERIFY2(r.stored().expanded(block).expanded().value(), qPrintable(QString::number(block)));
            // Flags set in earlier rounds stay true, so only the later blocks can show a stray
            // write: after block 3, blocks 4 to 9 must still be false.
            for (int other = block + 1; other < 10; ++other)
                QVERIFY(!r.stored().expanded(other).expanded().value());
        }
        // These two sections keep their flags outside the numbered blocks.
        r.model.refStation()->setExpanded(true);
        QVERIFY(r.stored().refStation().expanded().value());
        r.model.messages()->setExpanded(true);
        QVERIFY(r.stored().messages().expanded().value());
    }
};

// No window is created, so a core application is enough. The moc include below is needed because a
// class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TstParamsCommunication)
#include "tst_params_communication.moc"
