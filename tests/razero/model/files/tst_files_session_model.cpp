#include "razero/data/files/Session.h"
#include "razero/model/files/Session.h"
#include "receiver/data/control/PollTurns.h"
#include "support/HubDevice.h"
#include "support/RecordingHub.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using razero::model::files::Session;
using receiver::data::control::PollTurns;
using razero::model::files::session::Combo;
using razero::model::files::session::Edit;

namespace {

QByteArray const request = "$FSes$GET,INTMEM,SESSION\r\n";

// The record parameters over the real data layer and hub, read once.
struct Fixture
{
    Fixture()
    {
        emit model.update();
        hub.respond("STOP,30,LOG,INDEX\r\n", "FSes");
        hub.clear();
    }

    support::RecordingHub hub;
    razero::data::files::Session data{hub};
    Session model{data};
};

// Every change signal of the four values, in order.
void record(Session& model, QStringList& calls)
{
    auto combo = [&](Combo* c, QString const& name) {
        QObject::connect(c, &Combo::nameChanged, c, [&calls, name] { calls.append(name + ".name"); });
        QObject::connect(c, &Combo::valuesChanged, c, [&calls, name] { calls.append(name + ".values"); });
        QObject::connect(c, &Combo::indexChanged, c, [&calls, name] { calls.append(name + ".index"); });
    };
    auto edit = [&](Edit* e, QString const& name) {
        QObject::connect(e, &Edit::nameChanged, e, [&calls, name] { calls.append(name + ".name"); });
        QObject::connect(e, &Edit::valueChanged, e, [&calls, name] { calls.append(name + ".value"); });
    };
    combo(model.emmMode(), "emmMode");
    edit(model.fileDuration(), "fileDuration");
    edit(model.fnamePrefix(), "fnamePrefix");
    combo(model.fnameMode(), "fnameMode");
}

} // namespace

class TestFilesSessionModel : public QObject
{
    Q_OBJECT

private slots:
    void answerRefreshesEveryValue()
    {
        support::RecordingHub hub;
        razero::data::files::Session data(hub);
        Session model(data);
        QStringList calls;
        record(model, calls);

        emit model.update();
        QCOMPARE(hub.sent(), QByteArrayList{ request });
        QVERIFY(calls.isEmpty());
        hub.respond("ERASE,15,OLD,TIME\r\n", "FSes");

        QCOMPARE(calls, (QStringList{ "emmMode.name", "emmMode.values", "emmMode.index", "fileDuration.name",
                                      "fileDuration.value", "fnameMode.name", "fnameMode.values", "fnameMode.index",
                                      "fnamePrefix.name", "fnamePrefix.value" }));
        QCOMPARE(model.emmMode()->name(), QStringLiteral("Storage overflow action"));
        QCOMPARE(model.emmMode()->values(), (QStringList{ "Stop record file", "Erase oldest file" }));
        QCOMPARE(model.emmMode()->index(), 1);
        QCOMPARE(model.fnameMode()->index(), 1);
        QCOMPARE(model.fileDuration()->value(), QStringLiteral("15"));
        QCOMPARE(model.fnamePrefix()->value(), QStringLiteral("OLD"));

        // A refusal changes nothing; idle sends nothing.
        calls.clear();
        emit model.update();
        hub.respond("ANS,CMD,FAILED", "FSes");
        emit model.idle();
        QVERIFY(calls.isEmpty());
        QCOMPARE(hub.sent(), (QByteArrayList{ request, request }));
        QCOMPARE(model.fnamePrefix()->value(), QStringLiteral("OLD"));
    }

    // A write asks the receiver and announces nothing until its answer; the
    // same choice written twice is sent twice.
    void writesGoToTheReceiver_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("emmMode") << "emmMode" << QVariant(qsizetype(1))
                                 << QByteArray("$SET,INTMEM,SESSION,ERASE,30,LOG,INDEX\r\n");
        QTest::newRow("fnameMode") << "fnameMode" << QVariant(qsizetype(1))
                                   << QByteArray("$SET,INTMEM,SESSION,STOP,30,LOG,TIME\r\n");
        QTest::newRow("fileDuration") << "fileDuration" << QVariant(QStringLiteral("60"))
                                      << QByteArray("$SET,INTMEM,SESSION,STOP,60,LOG,INDEX\r\n");
        QTest::newRow("fnamePrefix") << "fnamePrefix" << QVariant(QStringLiteral("NEW"))
                                     << QByteArray("$SET,INTMEM,SESSION,STOP,30,NEW,INDEX\r\n");
    }

    void writesGoToTheReceiver()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(QByteArray, line);
        Fixture f;
        QObject* const part = f.model.property(qPrintable(property)).value<QObject*>();
        QVERIFY(part);
        bool const combo = qobject_cast<Combo*>(part) != nullptr;
        char const* const field = combo ? "index" : "value";
        QSignalSpy changed(part, combo ? SIGNAL(indexChanged()) : SIGNAL(valueChanged()));

        QVERIFY(part->setProperty(field, value));
        QVERIFY(part->setProperty(field, value));

        // The read-back asked after the second write waits for the one out.
        QCOMPARE(f.hub.sent(), (QByteArrayList{ line, request, line }));
        QCOMPARE(changed.count(), 0);
        // The first answer is the first read-back's, older than the second
        // write: the one asked after that goes, and its answer is shown.
        f.hub.respond("STOP,30,LOG,INDEX\r\n", "FSes");
        QCOMPARE(f.hub.sent(), (QByteArrayList{ line, request, line, request }));
        QCOMPARE(changed.count(), 0);
        f.hub.respond("STOP,30,LOG,INDEX\r\n", "FSes");
        QCOMPARE(changed.count(), 1);
    }

    // The user changes the record parameters at a receiver that takes one
    // command at a time and answers in order, at once or slowly (slower
    // than the read waits, in the last rows): every write carries the
    // choices made before it, and the panel ends on what the receiver holds.
    // Steps: "emm:<i>", "suffix:<i>", "duration:<text>", "prefix:<text>",
    // "left:<n>" (until at most n commands wait at the receiver), "wait"
    // (until none does, and none of the program's waits to go or for its
    // answer), "lose" (a byte of the next read's answer is lost),
    // "given up" (until the program gave up what the receiver did not
    // answer), "holds:<values>" (the receiver's record changed meanwhile,
    // by its own panel), "update" (the panel is shown again).
    void changesAtTheReceiversPace_data()
    {
        QTest::addColumn<int>("latency");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QByteArrayList>("writes");
        QTest::addColumn<QByteArray>("holds");
        struct Case
        {
            char const* name;
            QStringList steps;
            QByteArrayList writes;
            QByteArray holds;
        };
        QList<Case> const cases{
            { "erase, then time before the read-back, then 45 min",
              { "emm:1", "suffix:1", "left:2", "duration:45", "wait" },
              { "ERASE,30,LOG,INDEX", "ERASE,30,LOG,TIME", "ERASE,45,LOG,TIME" },
              "ERASE,45,LOG,TIME" },
            { "four changes at once",
              { "emm:1", "duration:45", "prefix:NEW", "suffix:1", "wait" },
              { "ERASE,30,LOG,INDEX", "ERASE,45,LOG,INDEX", "ERASE,45,NEW,INDEX", "ERASE,45,NEW,TIME" },
              "ERASE,45,NEW,TIME" },
            { "a choice taken back", { "suffix:1", "suffix:0", "wait" },
              { "STOP,30,LOG,TIME", "STOP,30,LOG,INDEX" }, "STOP,30,LOG,INDEX" },
            { "one change at a time", { "emm:1", "wait", "suffix:1", "wait", "duration:45", "wait" },
              { "ERASE,30,LOG,INDEX", "ERASE,30,LOG,TIME", "ERASE,45,LOG,TIME" }, "ERASE,45,LOG,TIME" },
            // What the receiver said last counts, not the write before it.
            { "a read-back lost, the record changed since",
              { "lose", "emm:1", "wait", "given up", "holds:STOP,60,EXT,INDEX", "update", "wait", "suffix:1",
                "wait" },
              { "ERASE,30,LOG,INDEX", "STOP,60,EXT,TIME" }, "STOP,60,EXT,TIME" },
        };
        for (int const latency : { 0, 950, 1500 }) {
            for (Case const& c : cases) {
                QTest::addRow("%s, %d ms", c.name, latency) << latency << c.steps << c.writes << c.holds;
            }
        }
        for (Case const& c : cases.first(2))
            QTest::addRow("%s, 2500 ms", c.name) << 2500 << c.steps << c.writes << c.holds;
        // A receiver busy over the first write while the user makes a second
        // edit: it answers the write, its read-back, the read-back asked
        // again and the second write in order; the page ends on the last.
        for (int const busy : { 1500, 3000 }) {
            QTest::addRow("a second edit while the first is held %d ms, 50 ms", busy)
                << 50 << QStringList{ "stall:" + QString::number(busy), "duration:45", "sleep:600", "prefix:ABC", "wait" }
                << QByteArrayList{ "STOP,45,LOG,INDEX", "STOP,45,ABC,INDEX" } << QByteArray("STOP,45,ABC,INDEX");
            QTest::addRow("a choice taken back while it is held %d ms, 50 ms", busy)
                << 50 << QStringList{ "stall:" + QString::number(busy), "emm:1", "sleep:600", "emm:0", "wait" }
                << QByteArrayList{ "ERASE,30,LOG,INDEX", "STOP,30,LOG,INDEX" } << QByteArray("STOP,30,LOG,INDEX");
        }
    }

    void changesAtTheReceiversPace()
    {
        QFETCH(int, latency);
        QFETCH(QStringList, steps);
        QFETCH(QByteArrayList, writes);
        QFETCH(QByteArray, holds);
        QByteArray const write = "$SET,INTMEM,SESSION,";
        support::RecordingHub hub;
        support::HubDevice device(hub, latency, latency);
        device.hold(write, request.chopped(2), "FSes", "STOP,30,LOG,INDEX", "\r\n");
        razero::data::files::Session data(hub);
        Session model(data);
        int const patience = 20000 + 6 * latency * int(steps.size());
        // Nothing waits at the receiver, and nothing of the program's waits
        // to go or for its answer: a read the program holds back for its
        // turn is still to come.
        PollTurns const& turns = PollTurns::of(hub);
        auto const settled = [&] { return device.waiting() == 0 && turns.waiting() == 0 && turns.atDevice() == 0; };
        emit model.update();
        QTRY_COMPARE_WITH_TIMEOUT(model.fileDuration()->value(), QStringLiteral("30"), patience);

        for (QString const& step : steps) {
            QString const value = step.section(':', 1);
            if (step.startsWith("emm:"))
                model.emmMode()->setIndex(value.toLongLong());
            else if (step.startsWith("suffix:"))
                model.fnameMode()->setIndex(value.toLongLong());
            else if (step.startsWith("duration:"))
                model.fileDuration()->setValue(value);
            else if (step.startsWith("prefix:"))
                model.fnamePrefix()->setValue(value);
            else if (step.startsWith("left:"))
                QVERIFY(QTest::qWaitFor([&] { return device.waiting() <= value.toInt(); }, patience));
            else if (step == "lose")
                device.loseAnswer(request.chopped(2), 1);
            else if (step == "given up")
                QVERIFY(QTest::qWaitFor([&] { return PollTurns::of(hub).taken() == 0; }, patience));
            else if (step.startsWith("holds:"))
                device.hold(write, request.chopped(2), "FSes", value.toLatin1(), "\r\n");
            else if (step == "update")
                emit model.update();
            else if (step.startsWith("stall:"))
                device.stall(value.toInt());
            else if (step.startsWith("sleep:"))
                QTest::qWait(value.toInt());
            else
                QVERIFY(QTest::qWaitFor(settled, patience));
        }

        QByteArrayList sentWrites;
        for (QByteArray const& line : hub.sent()) {
            if (line.startsWith(write))
                sentWrites.append(line.mid(write.size()).chopped(2));
        }
        QCOMPARE(sentWrites, writes);
        // A read-back at most per write, besides a copy of each read the
        // receiver was silent on for the time-out: the lost one, and at a
        // receiver slower than the time-out before its first answer, two.
        // A busy receiver's silence costs a copy a time-out, the first at
        // the least, half a second.
        qsizetype copies = steps.count("lose") + (latency > PollTurns::unknown ? 2 : 0);
        for (QString const& step : std::as_const(steps))
            copies += step.startsWith("stall:") ? step.section(':', 1).toInt() / PollTurns::floor : 0;
        qsizetype const reads = hub.sent().count(request);
        QVERIFY2(reads <= writes.size() + 1 + steps.count("update") + copies, QByteArray::number(reads));
        QCOMPARE(device.held(), holds);
        QByteArrayList const fields = holds.split(',');
        QCOMPARE(model.emmMode()->index(), fields.at(0) == "ERASE" ? 1 : 0);
        QCOMPARE(model.fileDuration()->value(), QString::fromLatin1(fields.at(1)));
        QCOMPARE(model.fnamePrefix()->value(), QString::fromLatin1(fields.at(2)));
        QCOMPARE(model.fnameMode()->index(), fields.at(3) == "TIME" ? 1 : 0);
    }

    // A choice outside the list is not sent; a prefix the receiver cannot
    // keep in its command is refused by the data layer.
    void refusedWrites_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("errors");
        QTest::newRow("emmMode past the end") << "emmMode" << QVariant(qsizetype(2)) << 0;
        QTest::newRow("fnameMode negative") << "fnameMode" << QVariant(qsizetype(-1)) << 0;
        QTest::newRow("prefix with a comma") << "fnamePrefix" << QVariant(QStringLiteral("A,B")) << 1;
        QTest::newRow("prefix with a line break") << "fnamePrefix" << QVariant(QStringLiteral("A\r\n$X")) << 1;
    }

    void refusedWrites()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(int, errors);
        Fixture f;
        QObject* const part = f.model.property(qPrintable(property)).value<QObject*>();
        bool const combo = qobject_cast<Combo*>(part) != nullptr;
        if (combo)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^record parameters: no choice"));
        QVERIFY(part->setProperty(combo ? "index" : "value", value));
        QVERIFY(f.hub.sent().isEmpty());
        QCOMPARE(f.hub.errors().size(), errors);
    }
};

QTEST_GUILESS_MAIN(TestFilesSessionModel)
#include "tst_files_session_model.moc"
