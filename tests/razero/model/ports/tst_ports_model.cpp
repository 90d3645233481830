#include "../../data/ReceiverWire.h"
#include "../../data/Silences.h"
#include "../../data/params/DebugLog.h"

#include "razero/data/Ports.h"
#include "razero/model/Ports.h"
#include "receiver/data/control/PollTurns.h"
#include "support/RecordingHub.h"
#include "support/SharedDevice.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

QByteArray const listLine = "$PORTS$GET,MSG,LIST\r\n";
QByteArray const table = "GGA,VTG\r\n1,P1:1,0\r\n2,BT:0,5\r\n3,WEB:1,1";

// The ports table over the real data layer, fed raw receiver frames.
struct Fixture
{
    support::RecordingHub hub;
    test::ReceiverWire wire{hub};
    razero::data::Ports data{hub};
    razero::model::Ports ports{data};

    QTimer* timer() { return ports.findChild<QTimer*>(); }
    void answer(QByteArray const& body = table) { wire.answer("PORTS", "MSG,LIST", body); }
};

} // namespace

class TstPortsModel : public QObject
{
    Q_OBJECT

private slots:
    void roles()
    {
        Fixture f;
        QCOMPARE(f.ports.roleNames(),
                 (QHash<int, QByteArray>{{256, "port"}, {257, "message"}, {258, "period"}, {259, "switched"}}));
        QCOMPARE(f.ports.rowCount(), 0);
    }

    // One request at `update`, then one 3000 ms after each answer ended
    // (on a slow line the answer itself takes seconds), until `idle`.
    void pollsOnlyBetweenUpdateAndIdle()
    {
        Fixture f;
        QVERIFY(f.timer());
        QCOMPARE(f.timer()->interval(), 3000);
        QVERIFY(!f.timer()->isActive());

        emit f.ports.update();
        QCOMPARE(f.hub.sent(), QByteArrayList{listLine});
        QVERIFY(!f.timer()->isActive());
        // A slow answer, well within the time-out: the next list counts from it.
        QTest::qWait(int(receiver::data::control::PollTurns::unknown / 2));
        QElapsedTimer clock;
        clock.start();
        f.answer();
        QVERIFY(f.timer()->isActive());
        QVERIFY(f.hub.waitSent(2, 4500));
        // A coarse timer may fire up to 5 % early.
        QVERIFY2(clock.elapsed() >= 2800, QByteArray::number(clock.elapsed()));
        QCOMPARE(f.hub.sent(), (QByteArrayList{listLine, listLine}));

        emit f.ports.idle();
        QVERIFY(!f.timer()->isActive());
        // Idle twice, or without an update, is harmless.
        emit f.ports.idle();
        QCOMPARE(f.hub.sent().size(), 2);
    }

    void disconnectionStopsPolling()
    {
        Fixture f;
        emit f.ports.update();
        f.answer();
        emit f.ports.update();
        QCOMPARE(f.hub.sent(), (QByteArrayList{listLine, listLine}));
        QVERIFY(f.timer()->isActive());
        f.hub.disconnectDevice();
        QVERIFY(!f.timer()->isActive());
        // The next view `update` starts again, whatever was asked before.
        emit f.ports.update();
        QCOMPARE(f.hub.sent().size(), 3);
        f.answer();
        QVERIFY(f.timer()->isActive());
        emit f.ports.idle();
    }

    // The table is not asked for again while its last request is
    // unanswered: an answer or a refusal lets the next one go; without
    // either, a second copy goes only once the device has been silent on the
    // first for the hold.
    void aReadWaitsForItsAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("within");
        QTest::newRow("answered") << table << 500;
        QTest::newRow("refused") << QByteArray("FAILED") << 500;
        QTest::newRow("never answered") << QByteArray() << 2500;
    }

    void aReadWaitsForItsAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, within);
        Fixture f;
        QElapsedTimer clock;
        clock.start();
        emit f.ports.update();
        f.timer()->setInterval(100);
        // Five periods pass unanswered.
        QTest::qWait(550);
        QCOMPARE(f.hub.sent().size(), 1);
        if (answer == "FAILED")
            f.wire.confirm("PORTS", false);
        else if (!answer.isEmpty())
            f.answer(answer);
        QVERIFY(f.hub.waitSent(2, within));
        if (answer.isEmpty())
            QVERIFY2(clock.elapsed() >= receiver::data::control::PollTurns::unknown - 50,
                     QByteArray::number(clock.elapsed()));
        emit f.ports.idle();
    }

    // Left while its read is out, beside reads the device never answers, at
    // a slow device (support::SharedDevice).
    void sharesItsDevice_data() { support::SharedDevice::rows(); }
    void sharesItsDevice()
    {
        Fixture f;
        support::SharedDevice::check(f.hub, { [&] { emit f.ports.update(); }, [&] { emit f.ports.idle(); },
                                              "$PORTS$GET,MSG,LIST", 0, 3000 });
    }

    // The first answer fills the list; an unchanged answer changes no row, a
    // refusal keeps the list, and an answer of other ports changes only the
    // rows that differ.
    void answersRefreshTheList()
    {
        Fixture f;
        QAbstractItemModelTester tester(&f.ports, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&f.ports, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&f.ports, &QAbstractItemModel::dataChanged);
        QSignalSpy removed(&f.ports, &QAbstractItemModel::rowsRemoved);
        emit f.ports.update();
        f.answer();
        QCOMPARE(f.ports.rowCount(), 4);
        QCOMPARE(reset.size(), 1);
        changed.clear();
        emit f.ports.update();
        f.answer();
        QCOMPARE(reset.size(), 1);
        QCOMPARE(changed.size(), 0);

        emit f.ports.update();
        f.wire.confirm("PORTS", false);
        QCOMPARE(f.ports.rowCount(), 4);
        QCOMPARE(reset.size(), 1);

        emit f.ports.update();
        f.answer("GGA\r\n9,USB:10");
        QCOMPARE(f.ports.rowCount(), 1);
        QVERIFY(removed.size() > 0);
        QCOMPARE(reset.size(), 1);
        emit f.ports.idle();
    }

    // A request empties the data layer's table until its answer; the rows
    // listed meanwhile (also after a refusal) read as the last table gave
    // them, for a view that lays them out again in between, and nothing is
    // read outside the emptied table.
    void rowsWhileTheTableIsRead()
    {
        Fixture f;
        emit f.ports.update();
        f.answer();
        QCOMPARE(f.ports.rowCount(), 4);
        QVariantList const last{QString("WEB"), QString("VTG"), QString("1"), false};
        auto const rowThree = [&f] {
            QVariantList values;
            for (int role = 256; role <= 259; ++role)
                values.append(f.ports.data(f.ports.index(3), role));
            return values;
        };
        DebugLog log;
        emit f.ports.update();
        QCOMPARE(f.ports.rowCount(), 4);
        QCOMPARE(rowThree(), last);
        f.wire.confirm("PORTS", false);
        QCOMPARE(rowThree(), last);
        QCOMPARE(f.ports.data(f.ports.index(0), 256).toString(), QStringLiteral("P1"));
        QVERIFY2(!DebugLog::all().contains(QStringLiteral("[err]")), qPrintable(DebugLog::all()));
        f.answer("GGA\r\n9,USB:10");
        QCOMPARE(f.ports.rowCount(), 1);
        QCOMPARE(f.ports.data(f.ports.index(0), 256).toString(), QStringLiteral("USB"));
        QCOMPARE(f.ports.data(f.ports.index(3), 256), QVariant());
        emit f.ports.idle();
    }

    // The receiver's last whole table stays shown while an answer of it
    // comes cut short or spoilt on the line, also once the receiver has
    // been silent on the read for its time-out and it is asked again; the
    // next whole answer is shown.
    void aCutShortAnswerKeepsTheLastTable_data()
    {
        QTest::addColumn<QByteArray>("cut");
        QByteArray const frame = frames::answer("PORTS", "MSG,LIST", "GGA\r\n9,USB:10");
        for (auto const& [name, cut] : frames::cutShort(frame))
            QTest::newRow(name) << cut;
    }

    void aCutShortAnswerKeepsTheLastTable()
    {
        QFETCH(QByteArray, cut);
        Fixture f;
        emit f.ports.update();
        f.answer();
        auto const shown = [&f] {
            QStringList rows;
            for (int row = 0; row < f.ports.rowCount(); ++row)
                rows.append(f.ports.data(f.ports.index(row), razero::model::Ports::Port).toString() + ','
                            + f.ports.data(f.ports.index(row), razero::model::Ports::Message).toString() + ','
                            + f.ports.data(f.ports.index(row), razero::model::Ports::Period).toString());
            return rows;
        };
        QStringList const last = shown();
        QCOMPARE(last.size(), 4);
        QSignalSpy removed(&f.ports, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&f.ports, &QAbstractItemModel::modelReset);
        test::Silences silences(f.ports);
        f.data.complex().attachObserver(&silences);
        f.timer()->setInterval(500);

        QVERIFY(f.hub.waitSent(2, 3000));
        f.wire.feed(cut);
        // Past the read's whole time-out, and asked again.
        QTRY_VERIFY_WITH_TIMEOUT(silences.count > 0, 30000);
        int const asked = f.hub.sent().size();
        QVERIFY(f.hub.waitSent(asked + 1, 30000));
        QCOMPARE(shown(), last);
        QCOMPARE(f.ports.count(), 4);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(reset.count(), 0);

        f.answer("GGA\r\n9,USB:10");
        QCOMPARE(shown(), QStringList{ "USB,GGA,10" });
        emit f.ports.idle();
    }

    void roleValues_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("port") << 1 << 256 << QVariant(QString("BT"));
        QTest::newRow("message") << 1 << 257 << QVariant(QString("VTG"));
        QTest::newRow("period") << 1 << 258 << QVariant(QString("5"));
        QTest::newRow("switched") << 1 << 259 << QVariant(true);
        QTest::newRow("web is fixed") << 2 << 259 << QVariant(false);
        QTest::newRow("row outside") << 4 << 256 << QVariant();
        QTest::newRow("role 260") << 0 << 260 << QVariant();
        QTest::newRow("role 255") << 0 << 255 << QVariant();
    }

    void roleValues()
    {
        QFETCH(int, row);
        QFETCH(int, role);
        QFETCH(QVariant, expected);
        Fixture f;
        emit f.ports.update();
        f.answer();
        emit f.ports.idle();
        test::DebugLines debug;
        QCOMPARE(f.ports.data(f.ports.index(row, 0), role), expected);
        bool const known = role >= 256 && role <= 259;
        QCOMPARE(debug.contains(QString("unexpected role %1").arg(role)), !known);
        QVERIFY(!debug.contains("[err]"));
    }

    void turnOff()
    {
        Fixture f;
        emit f.ports.update();
        f.answer();
        emit f.ports.idle();
        f.hub.clear();
        emit f.ports.turnOffMsg(1);
        emit f.ports.turnOffPort("P3");
        QCOMPARE(f.hub.sent(),
                 (QByteArrayList{"$MsgOff$SET,PORT,BT,MSG,VTG\r\n", "$PrtOff$SET,PORT,P3,MSG,ALL\r\n"}));

        // A row outside the table sends nothing.
        f.hub.clear();
        emit f.ports.turnOffMsg(4);
        emit f.ports.turnOffMsg(-1);
        QVERIFY(f.hub.sent().isEmpty());
        QCOMPARE(f.ports.rowCount(), 4);
    }

    // The table is read again while the user clicks: the data's table keeps
    // the receiver's last answer until the next, and the click turns off the
    // output its row shows, by its port and message.
    void turnOffWhileTheTableIsRead()
    {
        Fixture f;
        emit f.ports.update();
        f.answer();
        emit f.ports.update();
        QCOMPARE(f.data.data().count(), 4);
        QCOMPARE(f.ports.rowCount(), 4);
        f.hub.clear();
        test::DebugLines debug;
        emit f.ports.turnOffMsg(1);
        emit f.ports.turnOffMsg(3);
        QCOMPARE(f.hub.sent(),
                 (QByteArrayList{"$MsgOff$SET,PORT,BT,MSG,VTG\r\n", "$MsgOff$SET,PORT,WEB,MSG,VTG\r\n"}));
        QVERIFY(!debug.contains("no output row"));
        // A refusal of the read keeps the rows, and their clicks.
        f.wire.confirm("PORTS", false);
        f.hub.clear();
        emit f.ports.turnOffMsg(0);
        QCOMPARE(f.hub.sent(), QByteArrayList{"$MsgOff$SET,PORT,P1,MSG,GGA\r\n"});
        emit f.ports.idle();
    }

    // The answer to a read that went before a click shows the output still
    // on: the rows stay as the user left them until a read asked after the
    // click answers.
    void aReadAskedBeforeAClickDoesNotUndoIt()
    {
        Fixture f;
        emit f.ports.update();
        f.answer();
        QCOMPARE(f.ports.rowCount(), 4);
        emit f.ports.update();
        emit f.ports.turnOffMsg(1);
        QSignalSpy refreshed(&f.ports, &razero::model::Ports::refreshed);
        f.answer();
        QCOMPARE(refreshed.size(), 0);
        QCOMPARE(f.ports.rowCount(), 4);
        emit f.ports.update();
        f.answer(QByteArray(table).replace("BT:0,5", "BT:0,0"));
        QCOMPARE(f.ports.rowCount(), 3);
        QCOMPARE(refreshed.size(), 1);
        emit f.ports.idle();
    }

    // An answer lost on the line (a byte of it lost, its checksum failed):
    // the read is given up once the receiver was silent on it for the hold,
    // and the table follows the receiver's next answer, however many reads
    // come after.
    void aLostAnswerLeavesNothingBehind()
    {
        Fixture f;
        emit f.ports.update();
        f.answer();
        QCOMPARE(f.ports.rowCount(), 4);
        f.timer()->setInterval(100);
        // The next read goes and its answer is lost.
        QVERIFY(f.hub.waitSent(2, 1000));
        for (int read = 3; read < 6; ++read) {
            QVERIFY(f.hub.waitSent(read, 5000));
            f.answer(QByteArray(table).replace("BT:0,5", "BT:0,0"));
            QCOMPARE(f.ports.rowCount(), 3);
        }
        emit f.ports.idle();
    }

    // A port the receiver named with a byte that would change the command
    // is not sent on a click; the status line says why.
    void namesThatWouldChangeTheCommandAreRefused_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("comma") << QByteArray("1,P1,MSG,GGA");
        QTest::newRow("dollar") << QByteArray("1,P1$");
        QTest::newRow("control character") << QByteArray("1,P\x01");
    }

    void namesThatWouldChangeTheCommandAreRefused()
    {
        QFETCH(QByteArray, header);
        Fixture f;
        emit f.ports.update();
        f.answer("GGA\r\n" + header + ":1");
        emit f.ports.idle();
        QCOMPARE(f.ports.rowCount(), 1);
        f.hub.clear();
        emit f.ports.turnOffMsg(0);
        QVERIFY(f.hub.sent().isEmpty());
        QCOMPARE(f.hub.errors().size(), 1);
    }

    // The receiver goes away: the list shows none of its outputs, and the
    // next receiver's come with its first answer; a refusal leaves the list
    // empty, and a click on a row no longer there sends nothing.
    void disconnectionEmptiesTheRows()
    {
        Fixture f;
        QAbstractItemModelTester tester(&f.ports, QAbstractItemModelTester::FailureReportingMode::QtTest);
        f.hub.connectDevice();
        emit f.ports.update();
        f.answer();
        QCOMPARE(f.ports.rowCount(), 4);
        QSignalSpy counted(&f.ports, &razero::model::Ports::countChanged);
        f.hub.disconnectDevice();
        QCOMPARE(f.ports.rowCount(), 0);
        QCOMPARE(f.ports.count(), 0);
        QCOMPARE(counted.size(), 1);
        QCOMPARE(f.data.data().count(), 0);

        f.hub.connectDevice();
        f.hub.clear();
        emit f.ports.update();
        QCOMPARE(f.hub.sent(), QByteArrayList{listLine});
        QCOMPARE(f.ports.rowCount(), 0);
        emit f.ports.turnOffMsg(0);
        QCOMPARE(f.hub.sent(), QByteArrayList{listLine});
        f.wire.confirm("PORTS", false);
        QCOMPARE(f.ports.rowCount(), 0);
        emit f.ports.update();
        f.answer("GGA\r\n9,USB:10");
        QCOMPARE(f.ports.rowCount(), 1);
        QCOMPARE(f.ports.data(f.ports.index(0), razero::model::Ports::Port).toString(), QStringLiteral("USB"));
        emit f.ports.idle();
    }

    void switched_data()
    {
        QTest::addColumn<QByteArray>("port");
        QTest::addColumn<bool>("expected");
        QTest::newRow("WEB") << QByteArray("WEB") << false;
        QTest::newRow("BT2") << QByteArray("BT2") << true;
        QTest::newRow("lower case") << QByteArray("web") << true;
        QTest::newRow("longer") << QByteArray("WEB2") << true;
        QTest::newRow("shorter") << QByteArray("WE") << true;
        QTest::newRow("empty") << QByteArray() << true;
    }

    void switched()
    {
        QFETCH(QByteArray, port);
        QFETCH(bool, expected);
        Fixture f;
        QCOMPARE(f.ports.switched(port), expected);
    }

    // The view calls the model with JavaScript strings and numbers.
    void calledFromQml()
    {
        Fixture f;
        emit f.ports.update();
        f.answer();
        emit f.ports.idle();
        f.hub.clear();
        QSignalSpy msgSpy(&f.ports, &razero::model::Ports::turnOffMsg);
        QSignalSpy portSpy(&f.ports, &razero::model::Ports::turnOffPort);

        // Any QML warning, a failed conversion among them, fails the test.
        QTest::failOnWarning(QRegularExpression(".*"));
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            import QtQml.Models
            QtObject {
                required property QtObject ports
                property bool web: ports.switched("WEB")
                property bool bt: ports.switched("BT")
                property int rows: ports.count
                // A row's turn-off control as the view has it.
                property Instantiator table: Instantiator {
                    model: ports
                    delegate: QtObject {
                        required property int index
                        required property string port
                        required property bool switched
                        function turnOffPort() { ports.turnOffPort(port) }
                        function turnOffMsg() { ports.turnOffMsg(index) }
                    }
                }
                Component.onCompleted: {
                    ports.turnOffMsg(2)
                    ports.turnOffPort("P1")
                    table.objectAt(1).turnOffPort()
                    table.objectAt(0).turnOffMsg()
                }
            }
        )",
                          QUrl());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> object(
            component.createWithInitialProperties({{"ports", QVariant::fromValue<QObject*>(&f.ports)}}));
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("web").toBool(), false);
        QCOMPARE(object->property("bt").toBool(), true);
        QCOMPARE(object->property("rows").toInt(), 4);
        QCOMPARE(msgSpy.size(), 2);
        QCOMPARE(msgSpy.at(0).at(0).value<qsizetype>(), qsizetype(2));
        QCOMPARE(msgSpy.at(1).at(0).value<qsizetype>(), qsizetype(0));
        QCOMPARE(portSpy.size(), 2);
        QCOMPARE(portSpy.at(0).at(0).toByteArray(), QByteArray("P1"));
        QCOMPARE(portSpy.at(1).at(0).toByteArray(), QByteArray("BT"));
        QCOMPARE(f.hub.sent(), (QByteArrayList{"$MsgOff$SET,PORT,WEB,MSG,GGA\r\n", "$PrtOff$SET,PORT,P1,MSG,ALL\r\n",
                                               "$PrtOff$SET,PORT,BT,MSG,ALL\r\n", "$MsgOff$SET,PORT,P1,MSG,GGA\r\n"}));
    }
};

QTEST_GUILESS_MAIN(TstPortsModel)
#include "tst_ports_model.moc"
