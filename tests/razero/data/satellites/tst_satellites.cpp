/*
 * Checks the satellite list, from the polled SA6 message to the values read by index, and the
 * elevation mask parameter beside it. A body gives a count and then ten fields per satellite;
 * parsing checks the count, turns each number into a system and a number within it, and sorts the
 * result. Tests of the message's life cycle go through the hub and the wire, while tests of
 * parsing and texts use a Response directly. Unlike a stopped message, which keeps its list, an
 * idle one or a rejected body leaves the list empty.
 */
#include "../ReceiverWire.h"

#include "razero/data/Satellites.h"
#include "razero/data/satellites/Response.h"
#include "razero/data/satellites/command/SA6.h"
#include "receiver/data/control/MessageByTimer.h"
#include "support/RecordingHub.h"
#include "utils/Title.h"

#include <QTest>

using razero::data::Satellites;
using razero::data::satellites::IData;
using razero::data::satellites::Response;
using System = utils::satellites::System;

// The data tables carry System values in their columns, and Qt Test stores and fetches them
// through the meta-type system.
Q_DECLARE_METATYPE(System)
Q_DECLARE_METATYPE(IData::SnrNum)

namespace {

// Two satellites of ten fields each: number, azimuth, elevation, six signal-to-noise values and a
// status. Number 70 stands before 5 on purpose, so that the tests see the list being sorted.
QByteArray const example = "2,70,120,45,40,0,0,0,0,0,U,5,300,10,35,30,0,0,0,0,_";

struct Fixture
{
    support::RecordingHub hub;
    test::ReceiverWire wire{hub};
    Satellites satellites{hub};
    test::Calls calls;
};

// One satellite group of ten fields with the given number and status.
QByteArray group(QByteArray const& number, QByteArray const& status = "U")
{
    return number + ",10,20,30,0,0,0,0,0," + status;
}

// Writes each satellite as "system:number", with the system as its enum value, so that one
// comparison shows both the sorting and the renumbering.
QStringList rows(IData const& data)
{
    QStringList list;
    for (qint64 i = 0; i < data.count(); ++i)
        list << QString("%1:%2").arg(int(data.system(i))).arg(data.number(i));
    return list;
}

} // namespace

class TestSatellites : public QObject
{
    Q_OBJECT

private slots:
    void messageIsAskedForEverySecond();
    void exampleGivesTwoSatellites();
    void rejectedBodies_data();
    void rejectedBodies();
    void numberRanges_data();
    void numberRanges();
    void sortedByNumberWithinSystem();
    void snrLabels_data();
    void snrLabels();
    void snrValues();
    void statusTexts_data();
    void statusTexts();
    void indexesOutsideTheList();
    void idleEmptiesStopKeeps();
    void disconnectionStopsTheMessage();
    void elevationMask();
};

void TestSatellites::messageIsAskedForEverySecond()
{
    Fixture f;
    // The command and the period are part of the type, so the cast succeeds only if the message is
    // polled with SA6 at a period of 1000. A null result fails the check below before it is used.
    auto* msg = dynamic_cast<receiver::data::control::MessageByTimer<razero::data::satellites::command::SA6, 1000>*>(
        &f.satellites.msg());
    QVERIFY(msg);
    QCOMPARE(msg->command().id, QByteArray("SA6"));
    f.satellites.msg().start();
    QCOMPARE(f.hub.sent(), QByteArrayList{"$GET,MSG,SA6\r\n"});
    f.satellites.msg().stop();
}

void TestSatellites::exampleGivesTwoSatellites()
{
    Fixture f;
    f.satellites.msg().attachObserver(&f.calls);
    f.satellites.msg().start();
    // A started message takes the body; one that arrives after stop() is ignored, so the order of
    // these three calls matters.
    f.wire.message("SA6", example);
    f.satellites.msg().stop();

    QCOMPARE(f.calls.list, QStringList{"dataUpdated"});
    IData& d = f.satellites.data();
    QCOMPARE(d.count(), 2);
    // The list is sorted by system, so satellite 5, second in the body, is at index 0 and
    // satellite 70 at index 1.
    QCOMPARE(d.system(0), System::Gps);
    QCOMPARE(d.number(0), QString("5"));
    QCOMPARE(d.azimuth(0), QString("300"));
    QCOMPARE(d.elevation(0), QString("10"));
    QCOMPARE(d.snrValue(0, System::Gps, IData::Snr0), QString("35"));
    QCOMPARE(d.snrValue(0, System::Gps, IData::Snr1), QString("30"));
    QCOMPARE(d.status(0), QString("_"));
    QVERIFY(!d.visibleByStatus(0));
    QCOMPARE(d.system(1), System::Glonass);
    // GLONASS numbers start at 65 in the message, so 70 becomes 70 - 64 = 6.
    QCOMPARE(d.number(1), QString("6"));
    QCOMPARE(d.azimuth(1), QString("120"));
    QCOMPARE(d.elevation(1), QString("45"));
    QCOMPARE(d.snrValue(1, System::Glonass, IData::Snr0), QString("40"));
    QCOMPARE(d.status(1), QString("U"));
    QVERIFY(d.visibleByStatus(1));
    QCOMPARE(d.countInSystem(System::Gps), 1);
    QCOMPARE(d.countInSystem(System::Glonass), 1);
    QCOMPARE(d.countInSystem(System::Galileo), 0);
    // The only GPS satellite has the status "_", so it counts as present but not as used.
    QCOMPARE(d.usesInSystem(System::Gps), 0);
    QCOMPARE(d.usesInSystem(System::Glonass), 1);
}

void TestSatellites::rejectedBodies_data()
{
    QTest::addColumn<QByteArray>("body");
    // mid(1) cuts off the leading "2", so a count of 3 stands before the fields of two satellites.
    QTest::newRow("count says 3") << "MSG,SA6,3" + example.mid(1);
    QTest::newRow("other message") << "MSG,SA5," + example;
    QTest::newRow("not a message") << "ANS,SA6," + example;
    QTest::newRow("count not a number") << "MSG,SA6,x" + example.mid(1);
    // Cuts off the last comma and the status, which leaves the second satellite with nine fields.
    QTest::newRow("one field short") << "MSG,SA6," + example.chopped(2);
    QTest::newRow("two fields") << QByteArray("MSG,SA6");
    // This is 2 to the power of 32. Cut to 32 bits it would become 0 and look like a valid empty
    // list.
    QTest::newRow("count too large") << QByteArray("MSG,SA6,4294967296");
}

void TestSatellites::rejectedBodies()
{
    QFETCH(QByteArray, body);
    Fixture f;
    f.satellites.msg().attachObserver(&f.calls);
    f.satellites.msg().start();
    // Fills the list first, so that the zero counts below show that the rejected body emptied it.
    f.wire.message("SA6", example);
    QCOMPARE(f.satellites.data().count(), 2);

    test::DebugLines debug;
    // Goes to the hub directly because these bodies bring their own beginning, which in some rows
    // is the very part that is wrong.
    f.hub.respond(body, "SA6");
    f.satellites.msg().stop();
    QCOMPARE(f.satellites.data().count(), 0);
    QCOMPARE(f.satellites.data().countInSystem(System::Gps), 0);
    // The message still counts as answered; the body goes to a debug line only.
    QCOMPARE(f.calls.list, (QStringList{"dataUpdated", "dataUpdated"}));
    QVERIFY(debug.contains(QString::fromLatin1(body)));
    QVERIFY(f.hub.errors().isEmpty());

    // A quiet response writes no line.
    Response quiet(true);
    test::DebugLines none;
    quiet.parse(body);
    QVERIFY(!none.contains(QString::fromLatin1(body)));
}

void TestSatellites::numberRanges_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<System>("system");
    // The number within the system is the message number less the offset of its range: 33 - 32 = 1
    // for SBAS, 137 - 100 = 37 for Galileo, 264 - 200 = 64 for BeiDou. The rows sit on the edges
    // of the ranges.
    QTest::addColumn<QString>("inSystem");
    QTest::newRow("1") << QByteArray("1") << System::Gps << "1";
    QTest::newRow("32") << QByteArray("32") << System::Gps << "32";
    QTest::newRow("33") << QByteArray("33") << System::Sbas << "1";
    QTest::newRow("62") << QByteArray("62") << System::Sbas << "30";
    // 63 and 64 lie in the gap between SBAS and GLONASS. A number outside the ranges keeps its
    // value and gets the system Unknown.
    QTest::newRow("63") << QByteArray("63") << System::Unknown << "63";
    QTest::newRow("64") << QByteArray("64") << System::Unknown << "64";
    QTest::newRow("65") << QByteArray("65") << System::Glonass << "1";
    QTest::newRow("89") << QByteArray("89") << System::Glonass << "25";
    QTest::newRow("90") << QByteArray("90") << System::Unknown << "90";
    QTest::newRow("101") << QByteArray("101") << System::Galileo << "1";
    QTest::newRow("137") << QByteArray("137") << System::Galileo << "37";
    QTest::newRow("193") << QByteArray("193") << System::Qzss << "1";
    QTest::newRow("200") << QByteArray("200") << System::Qzss << "8";
    QTest::newRow("201") << QByteArray("201") << System::BeiDou << "1";
    QTest::newRow("264") << QByteArray("264") << System::BeiDou << "64";
    QTest::newRow("300") << QByteArray("300") << System::Unknown << "300";
    QTest::newRow("0") << QByteArray("0") << System::Unknown << "0";
    // Text that is no number is read as 0, while "-5" is a number and stays as it is. Neither one
    // makes the whole body fail.
    QTest::newRow("not a number") << QByteArray("G5") << System::Unknown << "0";
    QTest::newRow("negative") << QByteArray("-5") << System::Unknown << "-5";
}

void TestSatellites::numberRanges()
{
    QFETCH(QByteArray, number);
    QFETCH(System, system);
    QFETCH(QString, inSystem);
    Response response;
    response.parse("MSG,SA6,1," + group(number));
    QCOMPARE(response.count(), 1);
    QCOMPARE(response.system(0), system);
    QCOMPARE(response.number(0), inSystem);
    // Satellites of the Unknown system are counted as well, so this holds for every row of the
    // table.
    QCOMPARE(response.countInSystem(system), 1);
}

void TestSatellites::sortedByNumberWithinSystem()
{
    Response response;
    // Unknown numbers last, then systems in their fixed order, numbers ascending.
    response.parse("MSG,SA6,7," + group("300") + ',' + group("12") + ',' + group("203") + ',' + group("3") + ','
                   + group("7") + ',' + group("70") + ',' + group("40"));
    // The numbers are compared after the conversion: 70 becomes GLONASS 6 (1:6), 203 BeiDou 3
    // (3:3) and 40 SBAS 8 (5:8). 300 stays as it is under Unknown, whose enum value 7 puts it
    // last.
    QCOMPARE(rows(response), (QStringList{"0:3", "0:7", "0:12", "1:6", "3:3", "5:8", "7:300"}));
}

void TestSatellites::snrLabels_data()
{
    QTest::addColumn<System>("system");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("GPS") << System::Gps << QStringList{"C/A", "P1", "P2", "L2C", "L5", "L1C"};
    // An empty label marks a column that has no signal in this system; "[err]" in the last two
    // rows means that the system has no labels at all.
    QTest::newRow("GLONASS") << System::Glonass << QStringList{"C/A", "P1", "L2C/A", "P2", "", "LTR"};
    QTest::newRow("Galileo") << System::Galileo << QStringList{"E1", "E5B", "E5A", "E5", "", ""};
    QTest::newRow("BeiDou") << System::BeiDou << QStringList{"B1I", "B3I", "B2I", "B1C", "B2a", "B2b"};
    QTest::newRow("QZSS") << System::Qzss << QStringList{"C/A", "L6", "L2C", "L5", "L1C", "L1S"};
    QTest::newRow("SBAS") << System::Sbas << QStringList{"L1", "", "", "", "L5", ""};
    QTest::newRow("IRNSS") << System::Irnss << QStringList{"", "", "", "", "L5", ""};
    QTest::newRow("no known system") << System::Unknown
                                     << QStringList{"[err]", "[err]", "[err]", "[err]", "[err]", "[err]"};
    // A value cast from outside the labelled systems has to give the error text and not read past
    // the label table.
    QTest::newRow("no row") << System(9) << QStringList{"[err]", "[err]", "[err]", "[err]", "[err]", "[err]"};
}

void TestSatellites::snrLabels()
{
    QFETCH(System, system);
    QFETCH(QStringList, labels);
    Response response;
    QStringList got;
    for (int n = 0; n < IData::snrCount; ++n)
        got << response.snrAbbr(system, IData::SnrNum(n));
    QCOMPARE(got, labels);
}

void TestSatellites::snrValues()
{
    Response response;
    // The body names satellite 70 first, but sorting puts GPS 5 at index 0 and GLONASS at index 1.
    // The six GPS values are 41, 0, empty, x, 7 and 0.
    response.parse("MSG,SA6,2,70,1,2,0,0,0,0,0,0,U,5,1,2,41,0,,x,7,0,U");
    // The GLONASS satellite: only its last column shows a zero.
    QCOMPARE(response.snrValue(1, System::Glonass, IData::Snr0), QString());
    QCOMPARE(response.snrValue(1, System::Glonass, IData::Snr5), QString("0"));
    // The GPS satellite: zero, empty and unreadable fields all count as 0.
    QStringList got;
    for (int n = 0; n < IData::snrCount; ++n)
        got << response.snrValue(0, System::Gps, IData::SnrNum(n));
    // Only 41 and 7 remain: a value of 0 is shown as empty text.
    QCOMPARE(got, (QStringList{"41", "", "", "", "7", ""}));
    // Outside the list the values are 0.
    QCOMPARE(response.snrValue(2, System::Glonass, IData::Snr5), QString("0"));
    // The missing value is 0 and is shown by the same rule as a real one, so it is "0" in the last
    // GLONASS column and empty for GPS.
    QCOMPARE(response.snrValue(2, System::Gps, IData::Snr0), QString());
}

void TestSatellites::statusTexts_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("U") << "U" << "Satellite is used to calculate the position";
    QTest::newRow("_") << "_" << "Satellite is NOT used to calculate the position";
    QTest::newRow("S") << "S" << "Low signal-to-noise ratio";
    QTest::newRow("E") << "E" << "Ephemeris is not available";
    // The whole text has to match, with its case: neither "UU" nor "u" is taken for "U".
    QTest::newRow("UU") << "UU" << "Undescribed status";
    QTest::newRow("u") << "u" << "Undescribed status";
    QTest::newRow("empty") << "" << "Undescribed status";
}

void TestSatellites::statusTexts()
{
    QFETCH(QString, status);
    QFETCH(QString, text);
    // The description depends only on the text passed in, so a response that has parsed nothing
    // will do.
    QCOMPARE(Response().statusDesc(status), text);
}

void TestSatellites::indexesOutsideTheList()
{
    Response response;
    response.parse("MSG,SA6," + example);
    // The list has two entries, so these are the nearest indexes outside it on either side.
    for (qint64 const i : {qint64(-1), qint64(2)}) {
        QCOMPARE(response.system(i), System::Unknown);
        QCOMPARE(response.number(i), QString("0"));
        QCOMPARE(response.azimuth(i), QString("0"));
        QCOMPARE(response.elevation(i), QString("0"));
        QCOMPARE(response.status(i), QString("[err]"));
        QVERIFY(!response.visibleByStatus(i));
    }
}

void TestSatellites::idleEmptiesStopKeeps()
{
    Fixture f;
    f.satellites.msg().start();
    f.wire.message("SA6", example);
    f.satellites.msg().stop();
    QCOMPARE(f.satellites.data().count(), 2);
    // A body with the count 0 would empty the list if it were taken. The two satellites stay,
    // which shows that a stopped message ignores what still arrives.
    f.wire.message("SA6", "0");
    QCOMPARE(f.satellites.data().count(), 2);
    // Being idle goes further than being stopped: the list and the counts for each system are
    // cleared.
    f.satellites.msg().idle();
    QCOMPARE(f.satellites.data().count(), 0);
    QCOMPARE(f.satellites.data().countInSystem(System::Glonass), 0);
}

void TestSatellites::disconnectionStopsTheMessage()
{
    Fixture f;
    f.satellites.msg().start();
    // The cast is needed to reach running(), which is asked of the concrete type here.
    auto* msg = dynamic_cast<receiver::data::control::MessageByTimer<razero::data::satellites::command::SA6, 1000>*>(
        &f.satellites.msg());
    QVERIFY(msg && msg->running());
    f.hub.disconnectDevice();
    QVERIFY(!msg->running());
    // Comes after the disconnection has stopped the message, so it must not fill the list.
    f.wire.message("SA6", example);
    QCOMPARE(f.satellites.data().count(), 0);
}

void TestSatellites::elevationMask()
{
    Fixture f;
    auto& mask = f.satellites.elMask();
    mask.attachObserver(&f.calls);
    mask.request();
    QCOMPARE(f.hub.sent(), QByteArrayList{"$ElMask$GET,EMP\r\n"});
    // The spaces around the value are removed: " 10 " is read back as "10".
    f.wire.answer("ElMask", "EMP", " 10 ");
    QCOMPARE(mask.data().name(), utils::Title::elMask());
    QCOMPARE(mask.data().value(), QString("10"));
    // A read that repeats the value is reported too, once.
    mask.request();
    f.wire.answer("ElMask", "EMP", "10");
    QCOMPARE(f.calls.list, (QStringList{"dataUpdated", "dataUpdated"}));
    // Another parameter's answer is not the mask's.
    mask.request();
    // The body is the same as a valid one and only the id differs. The request stays open, so the
    // answer with the right id two lines on is still taken as the third update.
    f.wire.answer("Other", "EMP", "10");
    QCOMPARE(f.calls.list.size(), 2);
    f.wire.answer("ElMask", "EMP", "12");
    QCOMPARE(f.calls.list.size(), 3);

    // Setting a value is reported apart from reading one: a confirmation gives validSendOccured
    // and a refusal errorSendOccured, and neither adds a dataUpdated.
    mask.set("15");
    QCOMPARE(f.hub.sent().last(), QByteArray("$ElMask$SET,EMP,15\r\n"));
    f.wire.confirm("ElMask", true);
    // The refusal of this value comes from the scripted receiver in the next line, not from the
    // parameter.
    mask.set("95");
    f.wire.confirm("ElMask", false);
    QCOMPARE(f.calls.list, (QStringList{"dataUpdated", "dataUpdated", "dataUpdated", "validSendOccured",
                                        "errorSendOccured"}));

    // A value that would break the command line is not sent.
    f.hub.clear();
    // The line break would start a second command, so the value is stopped before the hub and
    // reported as one error.
    mask.set("1\r\n$X$SET,EMP,0");
    QVERIFY(f.hub.sent().isEmpty());
    QCOMPARE(f.hub.errors().size(), 1);
}

QTEST_GUILESS_MAIN(TestSatellites)
#include "tst_satellites.moc"
