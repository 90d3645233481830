/*
 * Antenna and battery records are run against a recording hub, which keeps the command lines they
 * send and lets a test play the receiver's answer under a chosen prefix. The antenna takes one
 * answer per request, holds edits until they are sent, and writes only on top of a record it has
 * read. The battery goes on taking answers after a single start and turns raw numbers into display
 * texts. For both, an answer counts only through its effects: the stored values, the observer's
 * calls and the next line sent. Many tests therefore first bring the record to a known state and
 * clear what was recorded.
 */
#include "DebugLog.h"
#include "Observers.h"

#include "razero/data/params/Antenna.h"
#include "razero/data/params/Battery.h"
#include "receiver/data/control/PollTurns.h"
#include "support/RecordingHub.h"
#include "utils/Format.h"
#include "utils/Title.h"

#include <QTest>

using razero::data::params::Antenna;
using razero::data::params::Battery;

namespace {

// The members are built in this order, so the hub exists before the antenna that refers to it, and
// the observer is destroyed only after the antenna.
struct AntennaFixture
{
    support::RecordingHub hub;
    test::ReadWrite observer;
    Antenna antenna{ hub };

    AntennaFixture() { antenna.attachObserver(&observer); }

    // One read answered with the four values the receiver holds.
    void readValues(QByteArray const& body = "2.0345,ABC,0,77\r\n")
    {
        // The request has to come first: an answer is taken only while an exchange is open.
        antenna.request();
        hub.respond(body, "ANTPAR");
    }
};

// The raw numbers are scaled for display: 12000000 becomes "12", 1500 becomes "1.5" and 5200000
// becomes "5.2". The blank after "Good" is there to be trimmed. The tests below edit this text by
// replacing "Capacity: 80"; the replacement is case-sensitive, so the "Battery capacity" line is
// not touched.
QString const sevenLines = QStringLiteral("Voltage: 12000000\r\n"
                                          "Temperature: -5\r\n"
                                          "Capacity: 80\r\n"
                                          "Full discharge time: 3600\r\n"
                                          "Discharge current: 1500\r\n"
                                          "Battery capacity: 5200000\r\n"
                                          "Health: Good \r\n");

} // namespace

// QTest runs each private slot as a test and feeds it the rows of the slot that has the same name
// with _data added. A new pair must keep that naming, or the test runs without its rows.
class TestAntennaBattery : public QObject
{
    Q_OBJECT

private slots:
    void antennaWritesAllFourValues();
    void antennaReadAnswers_data();
    void antennaReadAnswers();
    void antennaVerdicts();
    void antennaWritesNothingBeforeAValidRead();
    void antennaRefusedReadIsReportedOnceWithoutLoop();
    void antennaRefusedFirstReadIsAskedAgain_data();
    void antennaRefusedFirstReadIsAskedAgain();
    void antennaRefusesFieldsThatSplitTheAnswer_data();
    void antennaRefusesFieldsThatSplitTheAnswer();
    void antennaIgnoresOtherPrefixes();

    void batteryAnswers_data();
    void batteryAnswers();
    void batteryTextsAndTitles();
    void batteryNoInformationOnce();
};

void TestAntennaBattery::antennaWritesAllFourValues()
{
    AntennaFixture f;
    f.readValues();
    f.hub.clear();
    f.antenna.setHeight(1.5);
    f.antenna.setDescriptor("ABC");
    f.antenna.setSetupId(3);
    f.antenna.setSerialNum("42");
    // Setters only change the record held here; nothing reaches the receiver before send().
    QVERIFY(f.hub.sent().isEmpty());
    f.antenna.send();
    // All four fields go out in a fixed order, edited or not, and the height is written with six
    // decimals: 1.5 becomes 1.500000.
    QCOMPARE(f.hub.sent(), QByteArrayList{ "$ANTPAR$SET,ANT,PAR,1.500000,ABC,3,42\r\n" });
}

void TestAntennaBattery::antennaReadAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("descriptor");
    QTest::addColumn<long long>("setupId");
    QTest::addColumn<QString>("serialNum");

    // The values before each row's answer: 9.5, OLD, 7, S1.
    QTest::newRow("four fields, line end trimmed") << QByteArray("2.0345,ABC,0,77\r\n") << 2.0345 << "ABC" << 0LL << "77";
    // 4294967296 is 2^32, one more than 32 bits can hold. Only this field falls back to 0; the
    // height, descriptor and serial number of the same answer are still taken.
    QTest::newRow("setup id over 32 bits reads 0") << QByteArray("1,D,4294967296,9") << 1.0 << "D" << 0LL << "9";
    QTest::newRow("unreadable height reads 0") << QByteArray("x,D,5,9") << 0.0 << "D" << 5LL << "9";
    // Three commas make four empty fields, so the count is right and the old values are
    // overwritten with 0 and empty texts.
    QTest::newRow("empty fields") << QByteArray(",,,") << 0.0 << "" << 0LL << "";
    // The number of fields is judged before any is stored: the height stays 9.5 and does not
    // become 1.
    QTest::newRow("three fields keep the last values") << QByteArray("1,2,3") << 9.5 << "OLD" << 7LL << "S1";
    QTest::newRow("five fields keep the last values") << QByteArray("1,2,3,4,5") << 9.5 << "OLD" << 7LL << "S1";
    QTest::newRow("empty answer keeps the last values") << QByteArray() << 9.5 << "OLD" << 7LL << "S1";
}

void TestAntennaBattery::antennaReadAnswers()
{
    QFETCH(QByteArray, body);
    AntennaFixture f;
    // Distinct old values let each row tell a field that was overwritten from one that was kept.
    f.readValues("9.5,OLD,7,S1");
    f.observer.calls.clear();
    f.hub.clear();

    DebugLog log;
    f.antenna.request();
    QCOMPARE(f.hub.sent(), QByteArrayList{ "$ANTPAR$GET,ANT,PAR\r\n" });
    f.hub.respond(body, "ANTPAR");
    // The observer hears dataUpdated for malformed and empty answers too, so the call alone does
    // not tell that the values changed.
    QCOMPARE(f.observer.calls, QStringList{ "dataUpdated" });
    QFETCH(double, height);
    QFETCH(QString, descriptor);
    QFETCH(long long, setupId);
    QFETCH(QString, serialNum);
    QCOMPARE(f.antenna.height(), height);
    QCOMPARE(f.antenna.descriptor(), descriptor);
    QCOMPARE(f.antenna.setupId(), setupId);
    QCOMPARE(f.antenna.serialNum(), serialNum);

    // The exchange is over: a second answer is not taken.
    f.hub.respond("1,2,3,4", "ANTPAR");
    QCOMPARE(f.observer.calls.size(), 1);
}

// An answer "ANS,CMD,..." is a verdict only while a write is waiting for one. Three verdicts
// arrive here, and the observer hears of the two that follow a send().
void TestAntennaBattery::antennaVerdicts()
{
    AntennaFixture f;
    f.readValues();
    f.observer.calls.clear();

    f.antenna.send();
    f.hub.respond("ANS,CMD,OK", "ANTPAR");
    f.antenna.send();
    f.hub.respond("ANS,CMD,FAILED", "ANTPAR");
    // A verdict after a read, with no write out, is not data, nor a verdict
    // of anything written.
    f.antenna.request();
    f.hub.respond("ANS,CMD,OK", "ANTPAR");
    QCOMPARE(f.observer.calls, (QStringList{ "valid", "error" }));
    // A refused write keeps what the user entered.
    QCOMPARE(f.antenna.descriptor(), QStringLiteral("ABC"));
}

void TestAntennaBattery::antennaWritesNothingBeforeAValidRead()
{
    AntennaFixture f;
    // An edit before any read: the record is read first, and the edit goes
    // with the receiver's other values once it has come.
    f.antenna.setHeight(2);
    // Without a valid record, send() puts out the read in place of the write, since a write
    // carries all four fields and three of them are still unknown.
    f.antenna.send();
    QCOMPARE(f.hub.sent(), QByteArrayList{ "$ANTPAR$GET,ANT,PAR\r\n" });
    QVERIFY(f.observer.calls.isEmpty());

    // A malformed read is no valid read either: the edit still waits.
    f.hub.respond("1,2", "ANTPAR");
    // The malformed answer neither releases the waiting edit nor starts another read; the next
    // send() asks again.
    QCOMPARE(f.hub.sent().size(), 1);
    f.antenna.send();
    QCOMPARE(f.hub.sent().size(), 2);
    QCOMPARE(f.hub.sent().last(), QByteArray("$ANTPAR$GET,ANT,PAR\r\n"));

    f.hub.respond("2.0345,ABC,0,77\r\n", "ANTPAR");
    // The height is the edited 2, not the 2.0345 just received, while ABC, 0 and 77 come from the
    // answer. The write follows the valid answer without another send().
    QCOMPARE(f.hub.sent().last(), QByteArray("$ANTPAR$SET,ANT,PAR,2.000000,ABC,0,77\r\n"));
    QCOMPARE(f.antenna.height(), 2.0);
    QCOMPARE(f.antenna.descriptor(), QStringLiteral("ABC"));
    QVERIFY(!f.observer.calls.contains(QStringLiteral("error")));
}

void TestAntennaBattery::antennaRefusedReadIsReportedOnceWithoutLoop()
{
    AntennaFixture f;
    // The antenna view reads again on every error, at once.
    f.observer.calls.react = [&](QString const& call) {
        if (call == "error" || call == "timeout")
            f.antenna.request();
    };
    f.antenna.request();
    QCOMPARE(f.hub.sent().size(), 1);
    // The observer calls request() from inside its error callback here. That nested request must
    // put nothing out, or each refusal would lead to a new read and the next refusal.
    f.hub.respond("ANS,CMD,FAILED", "ANTPAR");
    QCOMPARE(f.observer.calls, QStringList{ "error" });
    QCOMPARE(f.hub.sent().size(), 1);
    // Nothing is listening any more.
    f.hub.respond("ANS,CMD,FAILED", "ANTPAR");
    QCOMPARE(f.observer.calls.size(), 1);

    // A later read asked for by the user goes out.
    f.observer.calls.react = nullptr;
    f.antenna.request();
    QCOMPARE(f.hub.sent().size(), 2);

    // A refused write is followed by the view's read, which goes out.
    f.hub.respond("1,A,2,B", "ANTPAR");
    f.observer.calls.react = [&](QString const& call) {
        if (call == "error")
            f.antenna.request();
    };
    f.antenna.send();
    f.hub.respond("ANS,CMD,FAILED", "ANTPAR");
    // The four lines are the first read, the user's read, the write, and the read that the
    // callback asked for after the refused write.
    QCOMPARE(f.hub.sent().size(), 4);
    QCOMPARE(f.hub.sent().last(), QByteArray("$ANTPAR$GET,ANT,PAR\r\n"));
}

// The rows cover the two conditions for asking again: no record has been read yet, and the section
// has not been closed. Only the row that meets both expects a second read.
void TestAntennaBattery::antennaRefusedFirstReadIsAskedAgain_data()
{
    QTest::addColumn<bool>("readBefore");
    // When the section is closed: "" not, "before" or "after" the refusal.
    QTest::addColumn<QString>("closed");
    QTest::addColumn<bool>("again");

    QTest::newRow("nothing read yet") << false << "" << true;
    QTest::newRow("a record read before") << true << "" << false;
    QTest::newRow("the section closed after the refusal") << false << "after" << false;
    QTest::newRow("the section closed before the refusal") << false << "before" << false;
}

// A read refused before the receiver gave its record (its command may have
// come damaged) is asked again at the turns' pace while the section is
// shown; the refusal of a later read leaves the record shown.
void TestAntennaBattery::antennaRefusedFirstReadIsAskedAgain()
{
    QFETCH(bool, readBefore);
    QFETCH(QString, closed);
    QFETCH(bool, again);
    AntennaFixture f;
    if (readBefore)
        f.readValues();
    f.hub.clear();
    f.antenna.request();
    if (closed == "before")
        f.antenna.stop();
    f.hub.respond("ANS,CMD,FAILED", "ANTPAR");
    if (closed == "after")
        f.antenna.stop();
    // The refusal is told once in every row, even where stop() came before it. Counting "error"
    // alone leaves out the dataUpdated that the earlier read gave in one row.
    QCOMPARE(f.observer.calls.count("error"), 1);
    QByteArray const read = "$ANTPAR$GET,ANT,PAR\r\n";
    QCOMPARE(f.hub.sent(), QByteArrayList{ read });
    if (!again) {
        // That no second read goes out can only be seen by waiting. Twice the hold of the turns
        // plus 500 ms is long enough for a repeat to have shown up.
        QTest::qWait(int(2 * receiver::data::control::PollTurns::of(f.hub).hold() + 500));
        QCOMPARE(f.hub.sent(), QByteArrayList{ read });
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(f.hub.sent(), (QByteArrayList{ read, read }), 10000);
    f.hub.respond("1,A,2,B", "ANTPAR");
    QCOMPARE(f.antenna.descriptor(), QStringLiteral("A"));
    // Once the record has come, the repeating must end, so the count stays at two for the same
    // waiting time.
    QTest::qWait(int(2 * receiver::data::control::PollTurns::of(f.hub).hold() + 500));
    QCOMPARE(f.hub.sent().size(), 2);
}

// A comma would add a field: "A,B" turns the four values into five. A line feed would end the
// command early and make "$X$SET,RESET" a line of its own.
void TestAntennaBattery::antennaRefusesFieldsThatSplitTheAnswer_data()
{
    QTest::addColumn<QString>("descriptor");
    QTest::addColumn<QString>("serialNum");

    QTest::newRow("comma in the descriptor") << "A,B" << "42";
    QTest::newRow("comma in the serial number") << "ABC" << "4,2";
    QTest::newRow("line feed") << "ABC\n$X$SET,RESET" << "42";
    QTest::newRow("carriage return") << "ABC" << "42\r";
    QTest::newRow("tab") << "A\tB" << "42";
    // Delete is 0x7f, above the printable characters, so a check for codes below the blank alone
    // would let it through.
    QTest::newRow("delete") << QString("AB") + QChar(0x7f) << "42";
}

void TestAntennaBattery::antennaRefusesFieldsThatSplitTheAnswer()
{
    AntennaFixture f;
    // A valid read must come first. Without it, send() would put out a read and the check of the
    // fields would not be reached.
    f.readValues();
    f.hub.clear();
    f.observer.calls.clear();
    QFETCH(QString, descriptor);
    QFETCH(QString, serialNum);
    f.antenna.setDescriptor(descriptor);
    f.antenna.setSerialNum(serialNum);
    f.antenna.send();
    QVERIFY(f.hub.sent().isEmpty());
    // The refusal is reported once, through the hub's errors, with a text that is not empty.
    QCOMPARE(f.hub.errors().size(), 1);
    QVERIFY(!f.hub.errors().first().isEmpty());
}

void TestAntennaBattery::antennaIgnoresOtherPrefixes()
{
    AntennaFixture f;
    f.antenna.request();
    // The prefix must match whole and in case: one letter short, one letter more and lower case
    // are all passed over, and the request stays open for the right one.
    f.hub.respond("1,A,2,B", "ANTPA");
    f.hub.respond("1,A,2,B", "ANTPARX");
    f.hub.respond("1,A,2,B", "antpar");
    QVERIFY(f.observer.calls.isEmpty());
    f.hub.respond("1,A,2,B", "ANTPAR");
    QCOMPARE(f.observer.calls, QStringList{ "dataUpdated" });
}

// The lines are read in order and reading stops at the first bad one, so a row may be invalid and
// still show the fields before it. The error then holds the whole answer, not just the bad line.
void TestAntennaBattery::batteryAnswers_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("capacity");

    QTest::newRow("seven lines") << sevenLines << true << "" << "12" << "-5" << "80";
    QTest::newRow("a key anywhere in the label") << QString(sevenLines).replace("Discharge current", "Mean discharge current now")
                                                << true << "" << "12" << "-5" << "80";
    QString const sixLines = sevenLines.section("\r\n", 0, 5);
    // The number of lines is checked before any field is read, so even the voltage stays empty
    // here, though its line is sound.
    QTest::newRow("six lines") << sixLines << false << sixLines << "" << "" << "";
    QString const noCapacity = QString(sevenLines).replace("Capacity: 80", "Charge: 80");
    QTest::newRow("third label without its key") << noCapacity << false << noCapacity << "12" << "-5" << "";
    QString const upper = QString(sevenLines).replace("Discharge current", "DISCHARGE CURRENT");
    // The changed label is on the fifth line, so the voltage, temperature and capacity before it
    // are already taken.
    QTest::newRow("keys are case-sensitive") << upper << false << upper << "12" << "-5" << "80";
    QString const twoColons = QString(sevenLines).replace("Capacity: 80", "Capacity: 8:0");
    QTest::newRow("two colons") << twoColons << false << twoColons << "12" << "-5" << "";
    QString const big = QString(sevenLines).replace("Capacity: 80", "Capacity: 2147483648");
    // 2147483648 is 2^31, one more than a signed 32-bit number can hold.
    QTest::newRow("over 32 bits") << big << false << big << "12" << "-5" << "";
    QTest::newRow("refusal") << "ANS,CMD,FAILED" << false << "ANS,CMD,FAILED" << "" << "" << "";
    QTest::newRow("empty") << "" << false << "No information" << "" << "" << "";
    // Line ends alone count as an empty answer, with the same fixed text in place of the received
    // one.
    QTest::newRow("only line ends") << "\r\n\r\n" << false << "No information" << "" << "" << "";
}

void TestAntennaBattery::batteryAnswers()
{
    QFETCH(QString, body);
    support::RecordingHub hub;
    Battery battery(hub);
    test::ReadOnly observer;
    battery.msg().attachObserver(&observer);
    battery.msg().start();
    QCOMPARE(hub.sent(), QByteArrayList{ "$BATTR$GET,BATTERY\r\n" });

    DebugLog log;
    hub.respond(body.toLatin1(), "BATTR");
    // An unreadable answer is told as dataUpdated as well; valid() and error() tell the two apart.
    QCOMPARE(observer.calls, QStringList{ "dataUpdated" });
    QFETCH(bool, valid);
    QFETCH(QString, error);
    QFETCH(QString, voltage);
    QFETCH(QString, temperature);
    QFETCH(QString, capacity);
    QCOMPARE(battery.valid(), valid);
    QCOMPARE(battery.error(), error);
    QCOMPARE(battery.voltage().value(), voltage);
    QCOMPARE(battery.temperature().value(), temperature);
    QCOMPARE(battery.capacity().value(), capacity);
    // The observer is declared after the battery and so is destroyed first; the reading is stopped
    // while both still exist.
    battery.msg().stop();
}

void TestAntennaBattery::batteryTextsAndTitles()
{
    support::RecordingHub hub;
    Battery battery(hub);
    battery.msg().start();
    hub.respond(sevenLines.toLatin1(), "BATTR");
    QVERIFY(battery.valid());
    QCOMPARE(battery.voltage().name(), QStringLiteral("Voltage, V"));
    QCOMPARE(battery.temperature().name(), QStringLiteral("Temperature, %1C").arg(utils::Title::degree()));
    QCOMPARE(battery.capacity().name(), QStringLiteral("Capacity, %"));
    QCOMPARE(battery.fullDischargeTime().name(), QStringLiteral("Full discharge time"));
    QCOMPARE(battery.fullDischargeTime().value(), utils::Format::time(3600));
    QCOMPARE(battery.dischargeCurrent().name(), QStringLiteral("Discharge current, mA"));
    QCOMPARE(battery.dischargeCurrent().value(), QStringLiteral("1.5"));
    QCOMPARE(battery.batteryCapacity().name(), QStringLiteral("Battery capacity, Ah"));
    QCOMPARE(battery.batteryCapacity().value(), QStringLiteral("5.2"));
    QCOMPARE(battery.health().name(), QStringLiteral("Health"));
    QCOMPARE(battery.health().value(), QStringLiteral("Good"));

    // A later unreadable answer keeps the fields it did not reach.
    hub.respond("Voltage: 11000000\r\nbroken", "BATTR");
    QVERIFY(!battery.valid());
    QCOMPARE(battery.voltage().value(), QStringLiteral("12"));
    QCOMPARE(battery.health().value(), QStringLiteral("Good"));

    // Idle keeps the titles, clear empties them too.
    battery.msg().idle();
    // Neither idle() nor clear() touches the error, which still holds the last unreadable answer
    // further down.
    QCOMPARE(battery.voltage().value(), QString());
    QCOMPARE(battery.voltage().name(), QStringLiteral("Voltage, V"));
    battery.msg().clear();
    QCOMPARE(battery.voltage().name(), QString());
    QCOMPARE(battery.error(), QStringLiteral("Voltage: 11000000\r\nbroken"));
    battery.msg().stop();

    // A first reading of zero shows as zero.
    Battery fresh(hub);
    fresh.msg().start();
    hub.respond(QString(sevenLines).replace("Capacity: 80", "Capacity: 0").toLatin1(), "BATTR");
    QCOMPARE(fresh.capacity().value(), QStringLiteral("0"));
}

void TestAntennaBattery::batteryNoInformationOnce()
{
    support::RecordingHub hub;
    Battery battery(hub);
    battery.msg().start();
    hub.respond("", "BATTR");
    QCOMPARE(battery.error(), QStringLiteral("No information"));
    // The second answer arrives without another start(): unlike the antenna, the battery goes on
    // listening. The text is set anew each time and not appended, and the next readable answer
    // empties it.
    hub.respond("", "BATTR");
    QCOMPARE(battery.error(), QStringLiteral("No information"));
    QVERIFY(!battery.valid());
    hub.respond(sevenLines.toLatin1(), "BATTR");
    QVERIFY(battery.valid());
    QCOMPARE(battery.error(), QString());
}

// This main runs a QCoreApplication, whose event loop drives the timers behind the waits above.
// The moc output is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestAntennaBattery)
#include "tst_antenna_battery.moc"
