/*
 * Drives the reference station and rover settings through a recording hub, so no device is needed.
 * A call on a setting leaves a command line in the hub's list, the test plays back an answer under
 * that line's id, and an attached observer collects the verdicts as words such as valid or error.
 * Order counts: an observer is attached before the exchange it is to hear, and an answer counts
 * only once its line is out. Each hub is local to its test, so no exchange carries over into the
 * next one.
 */
#include "DebugLog.h"
#include "Observers.h"

#include "razero/data/params/RefStation.h"
#include "razero/data/params/Rover.h"
#include "razero/data/params/ref_station/Position.h"
#include "razero/data/params/ref_station/corrections/Rtcm3ToBt2.h"
#include "support/RecordingHub.h"

#include <QTest>

using razero::data::params::RefStation;
using razero::data::params::Rover;

namespace {

// The lines of one full run in sending order. correctionRun() compares them by index and
// correctionRunNotRestartedWhileRunning() takes the first two as a started run, so the order here
// is part of what is tested.
QByteArrayList const correctionSet = {
    "$RT3BT0$SET,PORT,BT2,MSG,RT3_1006,10\r\n", "$RT3BT1$SET,PORT,BT2,MSG,RT3_1008,10\r\n",
    "$RT3BT2$SET,PORT,BT2,MSG,RT3_1033,1\r\n",  "$RT3BT3$SET,PORT,BT2,MSG,RT3_1075,1\r\n",
    "$RT3BT4$SET,PORT,BT2,MSG,RT3_1085,1\r\n",  "$RT3BT5$SET,PORT,BT2,MSG,RT3_1095,1\r\n",
    "$RT3BT6$SET,PORT,BT2,MSG,RT3_1125,1\r\n",  "$RT3BT7$SET,PORT,BT2,MSG,RT3_1230,1\r\n",
};

// A station on its own hub with both observers already attached. Members are built in the order
// they are declared, so the hub has to stay above the station that is built on it.
struct Station
{
    support::RecordingHub hub;
    RefStation station{ hub };
    test::CorrectionsVerdicts corrections;
    test::ReadWrite position;

    Station()
    {
        station.corrections().attachObserver(&corrections);
        station.position().attachObserver(&position);
    }

    // Answers the line last sent with its own id.
    void answerLast(QByteArray const& body)
    {
        // The id is the text between the first two dollar signs. In $RT3BT0$SET,... the second
        // sign is at 7, so mid(1, 6) gives RT3BT0. A line must have been sent before, as last()
        // needs a list that is not empty.
        QByteArray const line = hub.sent().last();
        hub.respond(body, line.mid(1, line.indexOf('$', 1) - 1));
    }
};

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot with a partner ending
// in _data runs once for each row the partner adds.
class TestRefStationRover : public QObject
{
    Q_OBJECT

private slots:
    void positionValue_data();
    void positionValue();
    void positionSentAndAnswered_data();
    void positionSentAndAnswered();
    void positionFromOneFix();
    void correctionSetLines();
    void correctionRun_data();
    void correctionRun();
    void correctionAnswersMatchedByTheirOwnPrefix();
    void correctionRunNotRestartedWhileRunning();
    void stationId();
    void roverWrite_data();
    void roverWrite();
    void roverRead();
};

// A plain literal streamed into a row becomes a QString, so the byte columns wrap their text in
// QByteArray. QFETCH has to name the same type as addColumn, or the test stops at run time.
void TestRefStationRover::positionValue_data()
{
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<double>("height");
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("north east") << 45.5 << 10.25 << 150.25 << QByteArray("WGS84,45.50000000,N,10.25000000,E,150.2500");
    // The sign of a coordinate moves into the letter, -33.9 becoming 33.90000000,S, while the
    // height keeps its own sign.
    QTest::newRow("south west") << -33.9 << -70.65 << -12.0
                                << QByteArray("WGS84,33.90000000,S,70.65000000,W,-12.0000");
    QTest::newRow("zero is north and east") << 0.0 << 0.0 << 0.0
                                            << QByteArray("WGS84,0.00000000,N,0.00000000,E,0.0000");
    // Digits past the last place are rounded, not cut: 89.123456789 ends in 679 and 1.23456
    // becomes 1.2346, while 179.999999994 rounds down and so stays below 180.
    QTest::newRow("eight decimals") << 89.123456789 << -179.999999994 << 1.23456
                                    << QByteArray("WGS84,89.12345679,N,179.99999999,W,1.2346");
}

void TestRefStationRover::positionValue()
{
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(double, height);
    QFETCH(QByteArray, value);
    QCOMPARE(razero::data::params::ref_station::Position::value(lat, lon, height), value);
}

void TestRefStationRover::positionSentAndAnswered_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("accepted") << QByteArray("ANS,CMD,OK") << "valid";
    QTest::newRow("refused") << QByteArray("ANS,CMD,FAILED") << "error";
    QTest::newRow("unexpected") << QByteArray("WGS84") << "error";
    // The body has to match as a whole, so one more field after OK turns the acceptance into an
    // error.
    QTest::newRow("accepted with more") << QByteArray("ANS,CMD,OK,1") << "error";
}

void TestRefStationRover::positionSentAndAnswered()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, verdict);
    Station s;
    auto& position = s.station.position();
    // A request for the position neither sends a line nor reports, unlike the id and the rover
    // mode, whose request() sends a GET line.
    position.request();
    QVERIFY(s.hub.sent().isEmpty());
    QVERIFY(s.position.calls.isEmpty());

    position.data().lat().update(-33.9);
    position.data().lon().update(-70.65);
    position.data().setAlt(-12);
    position.send();
    QCOMPARE(s.hub.sent(), QByteArrayList{ "$RefGeo$SET,REF,GEO,WGS84,33.90000000,S,70.65000000,W,-12.0000\r\n" });
    // This id is only the beginning of RefGeo. If it were taken for the answer, its OK would give
    // valid ahead of the verdict of the row.
    s.hub.respond("ANS,CMD,OK", "RefGe");
    DebugLog log;
    s.hub.respond(answer, "RefGeo");
    // The exchange ended with the answer before, so this second one must add no verdict.
    s.hub.respond("ANS,CMD,OK", "RefGeo");
    QCOMPARE(s.position.calls, QStringList{ verdict });
}

void TestRefStationRover::positionFromOneFix()
{
    Station s;
    auto& data = s.station.position().data();
    data.requestEpoch();
    // This line carries no id of its own; the answer comes in under the name of the sentence,
    // GPGGA.
    QCOMPARE(s.hub.sent(), QByteArrayList{ "$GET,MSG,GGA\r\n" });
    s.hub.respond("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,", "GPGGA");
    // The sentence gives degrees and minutes run together: 4807.038 is 48 degrees and 7.038
    // minutes, thus 48.1173.
    QVERIFY(std::fabs(data.lat().decDeg() - (48 + 7.038 / 60)) < 1e-9);
    s.station.position().send();
    // The height sent is the sum of the two heights in the sentence, 545.4 + 46.9 = 592.3. The
    // longitude 01131.000 is 11 + 31 / 60 = 11.51666667.
    QVERIFY(s.hub.sent().last().startsWith("$RefGeo$SET,REF,GEO,WGS84,48.11730000,N,11.51666667,E,592.3"));
}

void TestRefStationRover::correctionSetLines()
{
    razero::data::params::ref_station::corrections::Rtcm3ToBt2 set;
    QCOMPARE(set.cmds(), correctionSet);
    QCOMPARE(set.ids(), (QByteArrayList{ "RT3BT0", "RT3BT1", "RT3BT2", "RT3BT3", "RT3BT4", "RT3BT5", "RT3BT6",
                                         "RT3BT7" }));
    // Asked a second time, the set gives the same lines: reading them neither uses them up nor
    // moves the numbering on.
    QCOMPARE(set.cmds(), correctionSet);
}

void TestRefStationRover::correctionRun_data()
{
    // Index of the line that gets oddAnswer; -1 matches no index, so each line is accepted.
    QTest::addColumn<int>("odd");
    QTest::addColumn<QByteArray>("oddAnswer");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("every line accepted") << -1 << QByteArray() << "valid";
    QTest::newRow("third line refused") << 2 << QByteArray("ANS,CMD,FAILED") << "error";
    QTest::newRow("last line refused") << 7 << QByteArray("ANS,CMD,FAILED") << "error";
    QTest::newRow("first line answered with a value") << 0 << QByteArray("RT3_1006,10") << "error";
}

void TestRefStationRover::correctionRun()
{
    QFETCH(int, odd);
    QFETCH(QByteArray, oddAnswer);
    QFETCH(QString, verdict);
    Station s;
    s.station.corrections().sendRtcm3ToBt2();
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(s.hub.sent().size(), i + 1);
        QCOMPARE(s.hub.sent().last(), correctionSet.at(i));
        QVERIFY(s.corrections.calls.isEmpty());
        s.answerLast(i == odd ? oddAnswer : QByteArray("ANS,CMD,OK"));
    }
    QCOMPARE(s.hub.sent(), correctionSet);
    QCOMPARE(s.corrections.calls, QStringList{ verdict });

    // The next run starts clean.
    s.hub.clear();
    s.station.corrections().sendRtcm3ToBt2();
    for (int i = 0; i < 8; ++i)
        s.answerLast("ANS,CMD,OK");
    QCOMPARE(s.hub.sent(), correctionSet);
    // The second run is valid even where the first ended in error, so the failure must not be kept
    // from run to run.
    QCOMPARE(s.corrections.calls, (QStringList{ verdict, "valid" }));
}

void TestRefStationRover::correctionAnswersMatchedByTheirOwnPrefix()
{
    Station s;
    s.station.corrections().sendRtcm3ToBt2();
    // Raw blocks, other features' answers and the answer of another line
    // of the set do not release the next line.
    s.hub.respondRaw("$RT3BT0$ANS,CMD,OK\r\n");
    // RT3BT1 belongs to a line not yet sent, and RT3BT is only the part the ids have in common.
    s.hub.respond("ANS,CMD,OK", "RT3BT1");
    s.hub.respond("ANS,CMD,OK", "RT3BT");
    s.hub.respond("GPGGA,1", "GPGGA");
    QCOMPARE(s.hub.sent().size(), 1);
    s.hub.respond("ANS,CMD,OK", "RT3BT0");
    QCOMPARE(s.hub.sent().size(), 2);
    // A late second answer of line 0 does not count for line 1.
    s.hub.respond("ANS,CMD,FAILED", "RT3BT0");
    QCOMPARE(s.hub.sent().size(), 2);
    for (int i = 1; i < 8; ++i)
        s.answerLast("ANS,CMD,OK");
    QCOMPARE(s.corrections.calls, QStringList{ "valid" });
}

void TestRefStationRover::correctionRunNotRestartedWhileRunning()
{
    Station s;
    s.station.corrections().sendRtcm3ToBt2();
    s.answerLast("ANS,CMD,OK");
    s.station.corrections().sendRtcm3ToBt2();
    QCOMPARE(s.hub.sent(), correctionSet.mid(0, 2));
    for (int i = 1; i < 8; ++i)
        s.answerLast("ANS,CMD,OK");
    // The call is not kept for later either: no second run follows the first.
    QCOMPARE(s.hub.sent(), correctionSet);
    QCOMPARE(s.corrections.calls, QStringList{ "valid" });
}

void TestRefStationRover::stationId()
{
    Station s;
    test::ReadWrite observer;
    auto& id = s.station.id();
    id.attachObserver(&observer);
    id.request();
    QCOMPARE(s.hub.sent(), QByteArrayList{ "$RefId$GET,REF,ID\r\n" });
    s.hub.respond("Reference ID 0042", "RefId");
    QCOMPARE(id.data().name(), QStringLiteral("ID"));
    // The id is taken from behind the words and kept as text, so its leading zeros survive. A bare
    // number, as below, is read as well.
    QCOMPARE(id.data().value(), QStringLiteral("0042"));
    id.request();
    s.hub.respond("7", "RefId");
    QCOMPARE(id.data().value(), QStringLiteral("7"));

    s.hub.clear();
    id.set("12");
    QCOMPARE(s.hub.sent(), QByteArrayList{ "$RefId$SET,REF,ID,12\r\n" });
    s.hub.respond("ANS,CMD,OK", "RefId");
    QCOMPARE(observer.calls.last(), QStringLiteral("valid"));

    // A line break never reaches the receiver.
    s.hub.clear();
    id.set("12\r\n$Spm$SET,SPM,AUTO");
    // Passed on, the text after the break would arrive as a command of its own, here one for the
    // rover mode. The whole value is refused, not cut at the break.
    QVERIFY(s.hub.sent().isEmpty());
    QCOMPARE(s.hub.errors().size(), 1);
}

void TestRefStationRover::roverWrite_data()
{
    QTest::addColumn<qint64>("index");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("verdict");

    // The column holds qint64, and a plain 0 would be streamed as an int, hence the casts.
    QTest::newRow("generic accepted") << qint64(0) << QByteArray("$Spm$SET,SPM,GENERIC\r\n")
                                      << QByteArray("ANS,CMD,OK") << "valid";
    QTest::newRow("rtcm3 refused") << qint64(1) << QByteArray("$Spm$SET,SPM,RTCMV3\r\n")
                                   << QByteArray("ANS,CMD,FAILED") << "error";
    // A write wants the acknowledgement: even the very word that was set counts as an error.
    QTest::newRow("auto answered with a value") << qint64(5) << QByteArray("$Spm$SET,SPM,AUTO\r\n")
                                                << QByteArray("AUTO") << "error";
    QTest::newRow("cmr answered with an empty body") << qint64(3) << QByteArray("$Spm$SET,SPM,CMR\r\n")
                                                     << QByteArray() << "error";
}

void TestRefStationRover::roverWrite()
{
    QFETCH(qint64, index);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, answer);
    QFETCH(QString, verdict);
    support::RecordingHub hub;
    Rover rover(hub);
    test::ReadWrite observer;
    rover.mode().attachObserver(&observer);
    rover.mode().set(index);
    QCOMPARE(hub.sent(), QByteArrayList{ line });
    hub.respond(answer, "Spm");
    QCOMPARE(observer.calls, QStringList{ verdict });
    hub.respond("ANS,CMD,OK", "Spm");
    QCOMPARE(observer.calls.size(), 1);
}

void TestRefStationRover::roverRead()
{
    support::RecordingHub hub;
    Rover rover(hub);
    auto& mode = rover.mode();
    // The position in this list is the index that set() takes and index() returns. The names shown
    // differ from the words sent: index 1 is shown as RTCM3 and sent as RTCMV3.
    QCOMPARE(mode.data().aliases(), (QStringList{ "Generic", "RTCM3", "RTCM", "CMR", "Compass", "Auto" }));
    mode.request();
    QCOMPARE(hub.sent(), QByteArrayList{ "$Spm$GET,SPM\r\n" });
    // The blanks around the word and its capitals do not matter: AUTO is found as Auto, index 5.
    hub.respond(" AUTO ", "Spm");
    QCOMPARE(mode.data().index(), 5);
    QCOMPARE(mode.data().name(), QStringLiteral("Mode"));

    DebugLog log;
    hub.clear();
    // Valid indexes run from 0 to 5, so these are the nearest ones outside on either side.
    mode.set(6);
    mode.set(-1);
    QVERIFY(hub.sent().isEmpty());
}

// Runs without a GUI. The moc file has to be included because the class with Q_OBJECT is defined
// in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRefStationRover)
#include "tst_ref_station_rover.moc"
