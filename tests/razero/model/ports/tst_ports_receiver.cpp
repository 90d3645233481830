#include "../ReceiverLine.h"

#include "razero/Data.h"
#include "razero/Model.h"
#include "razero/model/Meas.h"
#include "razero/model/Ports.h"
#include "receiver/Signals.h"
#include "settings/Collection.h"
#include "support/SlowReceiver.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

QByteArray const listLine = "$PORTS$GET,MSG,LIST";
QByteArray const turnOffStart = "$MsgOff$SET,PORT,";

using Line = test::ReceiverLine;

// The program's receiver models, made once, with the receiver parameters
// page shown: its measurements and its ports table are read again and
// again, beside each other, from the receiver connected now.
struct Program
{
    Program()
    {
        QObject::connect(&hub, &receiver::Signals::send, &hub,
                         [this](QByteArray const& bytes) { sent.append(bytes.chopped(2)); });
    }

    // The line opened, the receiver found, the page shown.
    bool connectTo(support::SlowReceiver& device)
    {
        line = std::make_unique<Line>(hub, device.port());
        if (!line->open())
            return false;
        emit hub.connected();
        page("update");
        return true;
    }

    // The line gone, the page unloaded.
    void disconnect()
    {
        line.reset();
        emit hub.disconnected();
        page("idle");
    }

    void page(char const* signal)
    {
        for (QObject* area : { static_cast<QObject*>(model.meas()->current()),
                               static_cast<QObject*>(model.meas()->sensors()), static_cast<QObject*>(ports()) })
            QVERIFY(QMetaObject::invokeMethod(area, signal));
    }

    razero::model::Ports* ports() { return model.ports(); }

    // The output of a row as the view shows it, "<port>,<message>".
    QByteArray output(int row)
    {
        QModelIndex const at = ports()->index(row);
        return (ports()->data(at, razero::model::Ports::Port).toString() + QLatin1Char(',')
                + ports()->data(at, razero::model::Ports::Message).toString())
            .toLatin1();
    }

    QByteArrayList rows()
    {
        QByteArrayList list;
        for (int row = 0; row < ports()->rowCount(); ++row)
            list.append(output(row));
        return list;
    }

    // The outputs turned off, "<port>,<message>", in the order sent.
    QByteArrayList turnedOff() const
    {
        QByteArrayList list;
        for (QByteArray const& line : sent) {
            if (line.startsWith(turnOffStart))
                list.append(line.mid(turnOffStart.size()).replace(",MSG,", ","));
        }
        return list;
    }

    QTemporaryDir dir;
    settings::Collection settings{ dir.filePath(QStringLiteral("ViziziZIDU.ini")) };
    receiver::Signals hub;
    std::unique_ptr<razero::Data> made{ std::make_unique<razero::Data>(hub, settings.connection()) };
    razero::Data& data{ *made };
    razero::Model model{ std::move(made), settings };
    std::unique_ptr<Line> line;
    // Every command sent, without its CR LF.
    QByteArrayList sent;
};

// How long a read may take to come round and be answered: at 1500 ms per
// answer the page's eleven reads take turns at the receiver for 16 to 23 s.
int patienceAt(int latency)
{
    return 10000 + 20 * latency;
}

void latencies()
{
    QTest::addColumn<int>("latency");
    for (int const latency : { 50, 300, 950, 1500 })
        QTest::addRow("%d ms per answer", latency) << latency;
}

} // namespace

// The ports table of the receiver parameters page against a receiver on a
// real line that holds its message outputs and answers one command at a
// time, beside the page's measurements.
class TstPortsReceiver : public QObject
{
    Q_OBJECT

private slots:
    // The user turns outputs off while the table is read again (as its
    // request goes out, and half an answer's time later) and between two
    // reads: every click reaches the receiver as the port and message its
    // row showed, no row turned off is listed again by the answer to a read
    // that was out at the click, and the list ends on what the receiver
    // holds.
    void everyClickIsSent_data() { latencies(); }
    void everyClickIsSent()
    {
        QFETCH(int, latency);
        support::SlowReceiver device(latency, latency);
        device.holdOutputs({ "COM1", "COM2", "BT" }, { "GGA", "VTG", "GLL", "ZDA", "GSA", "GSV", "RMC", "PRF" });
        Program program;
        QVERIFY(program.connectTo(device));
        razero::model::Ports& ports = *program.ports();
        int const patience = patienceAt(latency);
        QTRY_COMPARE_WITH_TIMEOUT(program.rows(), device.outputs(), patience);

        // A read is out from its request until its answer is listed.
        bool reading = false;
        QObject::connect(&program.hub, &receiver::Signals::send, &ports, [&](QByteArray const& bytes) {
            if (bytes.startsWith(listLine))
                reading = true;
        });
        QObject::connect(&ports, &razero::model::Ports::refreshed, &ports, [&] { reading = false; });
        // Outputs clicked that a later answer listed still: answers to reads
        // that were out at the click.
        QByteArrayList clicked;
        QByteArrayList listedAgain;
        QObject::connect(&ports, &razero::model::Ports::refreshed, &ports, [&] {
            for (QByteArray const& output : program.rows()) {
                if (clicked.contains(output) && !listedAgain.contains(output))
                    listedAgain.append(output);
            }
        });
        int during = 0;
        // The first row not clicked yet.
        auto const click = [&] {
            for (int row = 0; row < ports.rowCount(); ++row) {
                QByteArray const output = program.output(row);
                if (clicked.contains(output))
                    continue;
                clicked.append(output);
                if (reading)
                    ++during;
                emit ports.turnOffMsg(row);
                return true;
            }
            return false;
        };

        // At the request of the next read: the click comes before anything
        // the receiver could answer.
        bool atRequest = false;
        bool clickedAtRequest = false;
        QObject::connect(
            &program.hub, &receiver::Signals::send, &ports,
            [&](QByteArray const& bytes) {
                if (atRequest && bytes.startsWith(listLine)) {
                    atRequest = false;
                    clickedAtRequest = click();
                }
            },
            Qt::QueuedConnection);

        int const rounds = 2;
        for (int round = 0; round < rounds; ++round) {
            clickedAtRequest = false;
            atRequest = true;
            QVERIFY(QTest::qWaitFor([&] { return clickedAtRequest; }, patience));
            // Where the next click lands; the verdict waits for events.
            QTest::qWait(latency / 2);
            QVERIFY(click());
            // A receiver silent for long shows an empty table until its answer.
            QVERIFY(QTest::qWaitFor([&] { return !reading && ports.rowCount() > 0; }, patience));
            QVERIFY(click());
        }

        QByteArrayList const sent = program.turnedOff();
        qsizetype lost = 0;
        for (QByteArray const& output : clicked)
            lost += sent.contains(output) ? 0 : 1;
        qInfo().noquote() << QStringLiteral("%1 ms per answer: %2 clicks, %3 while the table was read: %4 lost; "
                                            "%5 listed again by a read out at the click")
                                 .arg(latency)
                                 .arg(clicked.size())
                                 .arg(during)
                                 .arg(lost)
                                 .arg(listedAgain.size());
        QVERIFY2(during >= rounds, QByteArray::number(during));
        QCOMPARE(sent, clicked);
        // A read out at a click was asked before the turn-off reached the
        // receiver: its answer is older than the click and shows nothing.
        QVERIFY2(listedAgain.isEmpty(),
                 ("turned off, then listed again by a read out at the click: " + listedAgain.join(' ')).constData());
        // The receiver turns them all off; a read asked after that lists what
        // it holds.
        QVERIFY(QTest::qWaitFor(
            [&] {
                QByteArrayList const on = device.outputs();
                return std::none_of(clicked.cbegin(), clicked.cend(),
                                    [&](QByteArray const& output) { return on.contains(output); });
            },
            patience));
        QTRY_COMPARE_WITH_TIMEOUT(program.rows(), device.outputs(), patience);
        program.disconnect();
    }

    // Connected to one receiver, then to another: from the disconnection
    // the list shows no row until the receiver connected now has answered;
    // a receiver that refuses the read leaves it empty.
    void anotherReceiversPorts_data()
    {
        QTest::addColumn<int>("latency");
        QTest::addColumn<bool>("refused");
        for (int const latency : { 50, 300, 950, 1500 }) {
            QTest::addRow("%d ms per answer, answered", latency) << latency << false;
            QTest::addRow("%d ms per answer, refused", latency) << latency << true;
        }
    }

    void anotherReceiversPorts()
    {
        QFETCH(int, latency);
        QFETCH(bool, refused);
        support::SlowReceiver first(latency, latency);
        first.holdOutputs({ "COM1", "COM2" }, { "GGA", "VTG" });
        support::SlowReceiver second(latency, latency);
        second.holdOutputs({ "BT" }, { "GGA", "VTG", "GLL" });
        if (refused)
            second.refuse(listLine);
        Program program;
        razero::model::Ports& ports = *program.ports();
        int const patience = patienceAt(latency);
        QVERIFY(program.connectTo(first));
        QTRY_COMPARE_WITH_TIMEOUT(program.rows(), first.outputs(), patience);

        // The most rows of the first receiver listed at once from its
        // disconnection on.
        qsizetype stale = 0;
        auto const note = [&] {
            QByteArrayList const rows = program.rows();
            stale = std::max(stale, std::count_if(rows.cbegin(), rows.cend(), [&](QByteArray const& output) {
                                 return first.outputs().contains(output);
                             }));
        };
        program.disconnect();
        note();
        qsizetype const emptied = program.data.ports().data().count();
        QObject::connect(&ports, &QAbstractItemModel::modelReset, &ports, note);
        QObject::connect(&ports, &QAbstractItemModel::rowsInserted, &ports, note);
        QObject::connect(&ports, &QAbstractItemModel::dataChanged, &ports, note);
        int answers = 0;
        QObject::connect(&program.hub, &receiver::Signals::responsed, &ports,
                         [&](QByteArray const&, QByteArray const& prefix) { answers += prefix == "PORTS" ? 1 : 0; });

        QVERIFY(program.connectTo(second));
        note();
        if (refused) {
            QVERIFY(QTest::qWaitFor([&] { return answers >= 1; }, patience));
            note();
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(program.rows(), second.outputs(), patience);
        }
        qInfo().noquote() << QStringLiteral("%1 ms per answer, %2: %3 rows of the first receiver listed after its "
                                            "disconnection, %4 in the data's table")
                                 .arg(latency)
                                 .arg(refused ? QStringLiteral("refused") : QStringLiteral("answered"))
                                 .arg(stale)
                                 .arg(emptied);
        QCOMPARE(stale, qsizetype(0));
        QCOMPARE(emptied, qsizetype(0));
        QCOMPARE(program.rows(), refused ? QByteArrayList() : second.outputs());
        program.disconnect();
    }
};

QTEST_GUILESS_MAIN(TstPortsReceiver)
#include "tst_ports_receiver.moc"
