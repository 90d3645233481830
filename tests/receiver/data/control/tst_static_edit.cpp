/*
 * Drives the read-only control Static and the read-write control Edit through a hub that plays the
 * device. A command type gives a control its id, command name, title and, where needed, the
 * conversion of an answer into text. Each test asks for a read with request() or a write with
 * set(), feeds back answers tagged with an id, and compares the lines sent, the control's texts
 * and the observer calls kept in a log. The time-out tests run in real time, so they must let the
 * event loop turn while they wait.
 */
#include "HubProbe.h"
#include "Recorders.h"
#include "Steps.h"

#include "razero/data/control/Helper.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/Edit.h"
#include "receiver/data/control/Static.h"
#include "support/RecordingHub.h"

#include <QTest>

using receiver::data::control::Edit;
using receiver::data::control::Static;
using Format = razero::protocol::command::Format;

namespace {

struct Port
{
    static constexpr char id[] = "Port";
    // Static sends this name as it stands, giving "$Port$GET,PORT\r\n", so the verb belongs in it.
    // Edit puts GET or SET in front itself, which is why the names used with it below have no
    // verb.
    static constexpr char name[] = "GET,PORT";
    static QString title() { return QObject::tr("Current Port"); }
};

struct RefId
{
    static constexpr char id[] = "RefId";
    static constexpr char name[] = "REF,ID";
    static QString title() { return QObject::tr("ID"); }
    // Returns what follows the lead-in wherever it stands, or the whole body if it is absent. For
    // "x Reference ID 77 " the lead-in is found at 2 and is 13 bytes long, so the text starts at
    // 15. Nothing is trimmed here, though editRead expects the spaces gone: that is left to the
    // control.
    static QString value(QByteArray const& body)
    {
        static QByteArray const lead("Reference ID ");
        qsizetype const at = body.indexOf(lead);
        return QString::fromLatin1(at < 0 ? body : body.mid(at + lead.size()));
    }
};

struct ElMask
{
    static constexpr char id[] = "ElMask";
    static constexpr char name[] = "EMP";
    static QString title() { return QStringLiteral("Elevation mask"); }
    static QString value(QByteArray const& body) { return QString::fromUtf8(body); }
};

// The order of the members matters: the observer is built on the log, and the control on the hub,
// so both must come after what they use. Destruction runs the other way, and the control goes
// first, while the hub and the observer still exist.
template <typename Cmd>
struct EditFixture
{
    support::RecordingHub hub;
    test::Log log;
    test::ReadWriteObserver observer{log};
    Edit<Format, Cmd> edit{hub, razero::data::control::Helper::fnSendRsp()};

    EditFixture() { edit.attachObserver(&observer); }
};

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the rows for the test
// of the same name.
class TestStaticEdit : public QObject
{
    Q_OBJECT

private slots:
    void staticReadsOneAnswer();
    void staticSameValueTwice();
    void staticClear();
    void staticWaitsForItsAnswer();

    void editRead_data();
    void editRead();
    void editRepeatedReadIsQuiet();
    void editWriteLine_data();
    void editWriteLine();
    void editRefusesControlCharacters_data();
    void editRefusesControlCharacters();
    void editWriteVerdicts_data();
    void editWriteVerdicts();
    void editWriteAnsweredWithAValue();
    void editReadBackOfAnAcceptedWrite_data();
    void editReadBackOfAnAcceptedWrite();
    void editLateAnswerReadsTheValueAgain_data();
    void editLateAnswerReadsTheValueAgain();
    void editLateVerdictAfterTheReadAskedSince_data();
    void editLateVerdictAfterTheReadAskedSince();
    void editDisconnectionEmptiesTexts();
    void editAnswersInOrder_data();
    void editAnswersInOrder();
};

void TestStaticEdit::staticReadsOneAnswer()
{
    support::RecordingHub hub;
    test::Log log;
    test::ReadOnlyObserver observer(log);
    Static<Format, Port> port(hub);
    port.attachObserver(&observer);
    // Both change flags are already set before anything was read, and building the control sends
    // nothing.
    QVERIFY(port.data().nameChanged());
    QVERIFY(port.data().valueChanged());
    QVERIFY(hub.sent().isEmpty());

    port.request();
    QCOMPARE(hub.sent(), QByteArrayList{"$Port$GET,PORT\r\n"});
    // The id decides whose answer it is: one tagged "Prt" must not reach a control whose id is
    // "Port", even while its read is out.
    hub.respond("other", "Prt");
    QVERIFY(log.calls.isEmpty());
    hub.respond(" P1 ", "Port");
    QCOMPARE(port.data().value(), QString("P1"));
    QCOMPARE(port.data().name(), QString("Current Port"));
    QVERIFY(port.data().nameChanged());
    QVERIFY(port.data().valueChanged());
    QCOMPARE(log.calls, QStringList{"dataUpdated"});

    // A second answer nobody asked for is ignored.
    hub.respond("P2", "Port");
    QCOMPARE(port.data().value(), QString("P1"));
    QCOMPARE(log.calls.size(), 1);
}

// The change flags describe the latest answer only, so each answer has to set them afresh, to
// false as well as to true.
void TestStaticEdit::staticSameValueTwice()
{
    support::RecordingHub hub;
    Static<Format, Port> port(hub);
    port.request();
    hub.respond("P1", "Port");
    port.request();
    // The trailing space is trimmed before the comparison, so "P1 " counts as the same value as
    // "P1".
    hub.respond("P1 ", "Port");
    QVERIFY(!port.data().valueChanged());
    QVERIFY(!port.data().nameChanged());
    port.request();
    // An empty answer is a value too: it replaces "P1" and counts as a change.
    hub.respond("", "Port");
    QVERIFY(port.data().value().isEmpty());
    QVERIFY(port.data().valueChanged());
}

void TestStaticEdit::staticClear()
{
    support::RecordingHub hub;
    test::Log log;
    test::ReadOnlyObserver observer(log);
    Static<Format, Port> port(hub);
    port.attachObserver(&observer);
    // Clearing texts that are already empty takes both flags from true to false, yet the observer
    // is still told.
    port.clear();
    QVERIFY(!port.data().nameChanged());
    QVERIFY(!port.data().valueChanged());
    QCOMPARE(log.calls, QStringList{"dataUpdated"});

    port.request();
    hub.respond("P1", "Port");
    port.clear();
    QVERIFY(port.data().value().isEmpty());
    QVERIFY(port.data().name().isEmpty());
    QVERIFY(port.data().nameChanged());
    QVERIFY(port.data().valueChanged());
    // The one line sent is the read above: clear() asks the device for nothing.
    QVERIFY(hub.sent().size() == 1);
}

// The probe hub counts who listens for answers. A control listens only while its read is out, so
// an idle one is not called for answers meant for others.
void TestStaticEdit::staticWaitsForItsAnswer()
{
    test::HubProbe hub;
    Static<Format, Port> port(hub);
    port.request();
    // Lets the event loop run for a while, to show that the control does not stop listening before
    // its answer comes.
    QTest::qWait(100);
    QCOMPARE(hub.listeners(), 1);
    emit hub.responsed("USB", "Port");
    QCOMPARE(port.data().value(), QString("USB"));
    QCOMPARE(hub.listeners(), 0);
}

// The rows cover the lead-in at the start, in the middle and missing, and spaces round the value.
void TestStaticEdit::editRead_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("value");
    QTest::newRow("with lead-in") << QByteArray("Reference ID 0123") << "0123";
    QTest::newRow("lead-in inside") << QByteArray("x Reference ID 77 ") << "77";
    QTest::newRow("without lead-in") << QByteArray("0456") << "0456";
    QTest::newRow("spaces trimmed") << QByteArray("  0789  ") << "0789";
}

void TestStaticEdit::editRead()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, value);
    EditFixture<RefId> f;
    f.edit.request();
    QCOMPARE(f.hub.sent(), QByteArrayList{"$RefId$GET,REF,ID\r\n"});
    f.hub.respond(body, "RefId");
    QCOMPARE(f.edit.data().value(), value);
    QCOMPARE(f.edit.data().name(), QString("ID"));
    QCOMPARE(f.log.calls, QStringList{"dataUpdated"});
}

// Edit tells its observer about a read only if the text differs from the one shown. Three reads
// with the texts 0123, 0123 and 0124 therefore give two calls, counted over the whole test because
// the log is not cleared.
void TestStaticEdit::editRepeatedReadIsQuiet()
{
    EditFixture<RefId> f;
    f.edit.request();
    f.hub.respond("Reference ID 0123", "RefId");
    f.edit.request();
    f.hub.respond("Reference ID 0123", "RefId");
    QCOMPARE(f.log.calls, QStringList{"dataUpdated"});
    f.edit.request();
    f.hub.respond("Reference ID 0124", "RefId");
    QCOMPARE(f.log.count("dataUpdated"), 2);
}

void TestStaticEdit::editWriteLine_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("number") << "10" << QByteArray("$ElMask$SET,EMP,10\r\n");
    // An empty value is still sent, and the comma before it stays.
    QTest::newRow("empty") << "" << QByteArray("$ElMask$SET,EMP,\r\n");
    // The value is built from UTF-8, two bytes for each accented letter, and must leave as
    // Latin-1, one byte each. The "t" is no hex digit, so it ends the escape before it.
    QTest::newRow("latin-1") << QString::fromUtf8("\xc3\xa9t\xc3\xa9") << QByteArray("$ElMask$SET,EMP,\xe9t\xe9\r\n");
}

void TestStaticEdit::editWriteLine()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, line);
    EditFixture<ElMask> f;
    f.edit.set(value);
    QCOMPARE(f.hub.sent(), QByteArrayList{line});
    QVERIFY(f.hub.errors().isEmpty());
}

void TestStaticEdit::editRefusesControlCharacters_data()
{
    QTest::addColumn<QString>("value");
    // Sent as it is, this value would end the line at CR LF and pass the rest to the device as a
    // command of its own.
    QTest::newRow("CR LF and a second command") << "10\r\n$X$SET,RESET";
    QTest::newRow("LF") << "1\n0";
    QTest::newRow("tab") << "1\t0";
    QTest::newRow("escape") << "\x1b[0m";
}

// A refused value must leave no trace but one error text on the hub: no line sent and no listener
// left waiting for an answer that cannot come. The probe hub is used here because the listeners
// have to be counted.
void TestStaticEdit::editRefusesControlCharacters()
{
    QFETCH(QString, value);
    test::HubProbe hub;
    QStringList errors;
    QObject::connect(&hub, &receiver::Signals::error, &hub, [&](QString const& text) { errors.append(text); });
    int sent = 0;
    QObject::connect(&hub, &receiver::Signals::send, &hub, [&] { ++sent; });
    Edit<Format, ElMask> edit(hub, razero::data::control::Helper::fnSendRsp());
    edit.set(value);
    QCOMPARE(sent, 0);
    QCOMPARE(hub.listeners(), 0);
    QCOMPARE(errors.size(), 1);
    QVERIFY(!errors.first().isEmpty());
}

void TestStaticEdit::editWriteVerdicts_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("call");
    QTest::newRow("accepted") << QByteArray("ANS,CMD,OK") << "validSendOccured";
    // The verdict is read from the start of the answer, so further fields after OK do not change
    // it.
    QTest::newRow("accepted with more") << QByteArray("ANS,CMD,OK,EMP") << "validSendOccured";
    QTest::newRow("refused") << QByteArray("ANS,CMD,FAILED") << "errorSendOccured";
}

void TestStaticEdit::editWriteVerdicts()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, call);
    EditFixture<ElMask> f;
    f.edit.set("10");
    f.hub.respond(answer, "ElMask");
    QCOMPARE(f.log.calls, QStringList{call});
    // The write has had its verdict, so the same answer again belongs to nothing and must not be
    // told twice.
    f.hub.respond(answer, "ElMask");
    QCOMPARE(f.log.calls.size(), 1);
}

// A write may be answered with a value in place of a verdict. The control then shows that value,
// and the observer hears dataUpdated but neither of the verdict calls.
void TestStaticEdit::editWriteAnsweredWithAValue()
{
    EditFixture<ElMask> f;
    f.edit.request();
    f.hub.respond("5", "ElMask");
    f.log.clear();
    f.edit.set("15");
    f.hub.respond(" 15 ", "ElMask");
    // Taken raw, spaces and all, under the title read before.
    QCOMPARE(f.edit.data().value(), QString(" 15 "));
    QCOMPARE(f.edit.data().name(), QString("Elevation mask"));
    QCOMPARE(f.log.calls, QStringList{"dataUpdated"});
}

// The receiver took "100" and keeps it as "0100", as it read before: the
// read after the accepted write is its word on what it holds and is told,
// unchanged as it is; the read after a refusal that changes nothing, and a
// further read of the same value, are not.
void TestStaticEdit::editReadBackOfAnAcceptedWrite_data()
{
    QTest::addColumn<QByteArray>("verdict");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("accepted") << QByteArray("ANS,CMD,OK") << QStringList{"validSendOccured", "dataUpdated"};
    QTest::newRow("refused") << QByteArray("ANS,CMD,FAILED") << QStringList{"errorSendOccured"};
}

void TestStaticEdit::editReadBackOfAnAcceptedWrite()
{
    QFETCH(QByteArray, verdict);
    QFETCH(QStringList, calls);
    EditFixture<RefId> f;
    f.edit.request();
    f.hub.respond("Reference ID 0100", "RefId");
    f.log.clear();
    // "100" differs from the "0100" on show only in how it is written, so the read that follows
    // brings a text equal to the old one. Comparing texts alone would keep the observer from
    // hearing of it after an accepted write.
    f.edit.set("100");
    f.hub.respond(verdict, "RefId");
    f.edit.request();
    f.hub.respond("Reference ID 0100", "RefId");
    QCOMPARE(f.log.calls, calls);
    QCOMPARE(f.edit.data().value(), QString("0100"));
    f.log.clear();
    f.edit.request();
    f.hub.respond("Reference ID 0100", "RefId");
    QVERIFY(f.log.calls.isEmpty());
}

// A slow receiver answers a write after its time-out: the observer hears
// the verdict as it would have in time, and the value is read again, so that
// it learns what the receiver holds now.
void TestStaticEdit::editLateAnswerReadsTheValueAgain_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<QByteArray>("holds");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("accepted") << QByteArray("ANS,CMD,OK") << QStringList{"validSendOccured"} << QByteArray("30")
                              << QStringList{"dataUpdated"};
    QTest::newRow("refused") << QByteArray("ANS,CMD,FAILED") << QStringList{"errorSendOccured"} << QByteArray("10")
                             << QStringList{};
}

void TestStaticEdit::editLateAnswerReadsTheValueAgain()
{
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, told);
    QFETCH(QByteArray, holds);
    QFETCH(QStringList, calls);
    EditFixture<ElMask> f;
    f.edit.request();
    f.hub.respond("10", "ElMask");
    f.log.clear();
    // Forgets the first read, so that the list compared below starts with the write.
    f.hub.clear();
    f.edit.set("30");
    // Waits in real time for the write to time out, for 6 s at most. The time-out has to be the
    // first call the observer gets.
    QVERIFY(QTest::qWaitFor([&] { return !f.log.calls.isEmpty(); }, 6000));
    QCOMPARE(f.log.calls, QStringList{"timeoutOccured"});
    f.log.clear();

    f.hub.respond(answer, "ElMask");
    // The test calls request() only once, before the write, so this GET was sent by the control's
    // side because of the late answer.
    QCOMPARE(f.hub.sent(), (QByteArrayList{"$ElMask$SET,EMP,30\r\n", "$ElMask$GET,EMP\r\n"}));
    QCOMPARE(f.log.calls, told);
    f.log.clear();
    f.hub.respond(holds, "ElMask");
    QCOMPARE(f.edit.data().value(), QString::fromLatin1(holds));
    // The text shown is still "10". An accepted write reads back "30", which is a change and is
    // told; a refused one reads back "10", which is not.
    QCOMPARE(f.log.calls, calls);
    // One late answer, one read.
    f.hub.respond(holds, "ElMask");
    QCOMPARE(f.hub.sent().size(), 2);
}

// The read asked at the time-out has gone to the device when the late
// verdict comes, and the turns take it for that read's answer: it is the
// write's all the same, told as such, and the value is read again.
void TestStaticEdit::editLateVerdictAfterTheReadAskedSince_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("told");
    QTest::newRow("accepted") << QByteArray("ANS,CMD,OK") << "validSendOccured";
    QTest::newRow("refused") << QByteArray("ANS,CMD,FAILED") << "errorSendOccured";
}

// Unlike the test before, this one does not answer as soon as the time-out is told, but waits
// until a new read has gone out. The verdict then arrives while that read is waiting for its own
// answer.
void TestStaticEdit::editLateVerdictAfterTheReadAskedSince()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, told);
    EditFixture<ElMask> f;
    f.edit.request();
    f.hub.respond("10", "ElMask");
    f.log.clear();
    f.hub.clear();
    f.edit.set("30");
    QByteArray const read = "$ElMask$GET,EMP\r\n";
    // The hub was cleared before the write, so a GET in the list can only have been sent after it.
    // The limit of 10 s has to cover the write's time-out as well.
    QVERIFY(QTest::qWaitFor([&] { return f.hub.sent().contains(read); }, 10000));
    QCOMPARE(f.log.calls, QStringList{"timeoutOccured"});
    f.log.clear();
    // The count is the mark for the wait below: one more GET than now shows that the value is read
    // again after the verdict.
    qsizetype const reads = f.hub.sent().count(read);

    f.hub.respond(answer, "ElMask");
    QCOMPARE(f.log.calls, QStringList{told});
    // The verdict must not be taken for a value, although a read was waiting: the text stays "10"
    // until a real value comes.
    QCOMPARE(f.edit.data().value(), QString("10"));
    QVERIFY(QTest::qWaitFor([&] { return f.hub.sent().count(read) > reads; }, 3000));
    f.log.clear();
    f.hub.respond("30", "ElMask");
    QCOMPARE(f.edit.data().value(), QString("30"));
    QCOMPARE(f.log.calls, QStringList{"dataUpdated"});
}

// Losing the device empties the name and the value without a call to the observer, so the flags
// alone tell of it. A second disconnection finds the texts empty already and puts both flags back
// to false.
void TestStaticEdit::editDisconnectionEmptiesTexts()
{
    EditFixture<ElMask> f;
    f.edit.request();
    f.hub.respond("10", "ElMask");
    f.log.clear();
    f.hub.disconnectDevice();
    QVERIFY(f.edit.data().name().isEmpty());
    QVERIFY(f.edit.data().value().isEmpty());
    QVERIFY(f.edit.data().nameChanged());
    QVERIFY(f.edit.data().valueChanged());
    QVERIFY(f.log.calls.isEmpty());
    f.hub.disconnectDevice();
    QVERIFY(!f.edit.data().nameChanged());
    QVERIFY(!f.edit.data().valueChanged());
}

// The device answers in order: a verdict is its own write's, also when the
// answers of reads asked before it were lost, a value read while a write is
// out is not shown, and the answers of a read asked again show in order.
void TestStaticEdit::editAnswersInOrder_data()
{
    // Each row is a script for test::play, with the observer calls, the final text and the number
    // of listeners expected at its end.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("value");
    // A read of it still at the device keeps the parameter listening.
    QTest::addColumn<int>("listening");
    // Each answer shows in the device's order: the last is the newest.
    // Read again while its read is out: that one answers both.
    QTest::newRow("read twice") << QStringList{"read", "read", "answer:5", "answer:10"}
                                << QStringList{"dataUpdated"} << "5" << 0;
    // The first read was answered before the second was asked, so both count and both values show,
    // unlike in the row above.
    QTest::newRow("read, answered, read") << QStringList{"read", "answer:5", "read", "answer:10"}
                                          << QStringList{"dataUpdated", "dataUpdated"} << "10" << 0;
    // A value that comes while a write is out was read before it.
    QTest::newRow("a read, then a write")
        << QStringList{"read", "write:15", "answer:10", "answer:ANS,CMD,OK"}
        << QStringList{"validSendOccured"} << "" << 0;
    // "10" answers the first read and is held back because the write is out, OK is the write's
    // verdict, and "15" answers the second read. Only "15" is shown, so there is one dataUpdated.
    QTest::newRow("a read, a write, the read again")
        << QStringList{"read", "write:15", "read", "answer:10", "answer:ANS,CMD,OK", "answer:15"}
        << QStringList{"validSendOccured", "dataUpdated"} << "15" << 0;
    // The first "10" is held back while the write is out, so the text is still empty when the
    // second "10" arrives. That one is a change and is told, although the device sent the same
    // value twice.
    QTest::newRow("a refused write between two reads")
        << QStringList{"read", "write:99", "read", "answer:10", "answer:ANS,CMD,FAILED", "answer:10"}
        << QStringList{"errorSendOccured", "dataUpdated"} << "10" << 0;
    // The device passed over the read, yet an answer tagged with the id
    // is only an answer: a value, shown; the read passed over, which the
    // turns would ask again, has its answer.
    QTest::newRow("a read answered after the write") << QStringList{"read", "write:15", "answer:ANS,CMD,OK", "answer:15"}
                                          << QStringList{"validSendOccured", "dataUpdated"} << "15" << 0;
    QTest::newRow("a read's answer lost, read again")
        << QStringList{"read", "hold", "read", "answer:10"} << QStringList{"dataUpdated"} << "10" << 1;
    // Goes one read further than the row above: the third read is answered as well, both values
    // show in turn, and no listener is left.
    QTest::newRow("a read's answer lost, read on")
        << QStringList{"read", "hold", "read", "answer:10", "read", "answer:12"}
        << QStringList{"dataUpdated", "dataUpdated"} << "12" << 0;
    // The disconnection drops the read and the write together, so the OK that comes afterwards
    // finds no one listening and is not told.
    QTest::newRow("the device went away")
        << QStringList{"read", "write:15", "disconnect", "answer:ANS,CMD,OK"} << QStringList{} << "" << 0;
}

void TestStaticEdit::editAnswersInOrder()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, calls);
    QFETCH(QString, value);
    QFETCH(int, listening);
    test::HubProbe hub;
    test::Log log;
    test::ReadWriteObserver observer(log);
    Edit<Format, ElMask> edit(hub, razero::data::control::Helper::fnSendRsp());
    edit.attachObserver(&observer);
    // The two lambdas let the script ask for reads and writes without knowing the control. They
    // hold it by reference, so play() has to be done with them before this test returns.
    test::play(hub, "ElMask", steps, [&] { edit.request(); }, [&](QString const& v) { edit.set(v); });
    QCOMPARE(log.calls, calls);
    QCOMPARE(edit.data().value(), value);
    QCOMPARE(hub.listeners(), listening);
}

// The main function made here has a QCoreApplication, which is enough for timers and needs no
// display. The .moc include has to follow because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestStaticEdit)
#include "tst_static_edit.moc"
