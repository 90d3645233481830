/*
 * Checks the receiver information in its four groups: current port, identifiers, firmware versions
 * and options. In most tests a group's request() puts a line on the recording hub, the wire plays
 * back a framed answer with the same tag, and the group parses it and notifies its observer, after
 * which the test reads the data. Two tests use the version response directly, without a hub. An
 * answer that cannot be parsed shows up in the debug output, while a refused one reaches the
 * observer as an error.
 */
#include "../ReceiverWire.h"

#include "razero/data/Info.h"
#include "razero/data/info/ids/Response.h"
#include "razero/data/info/options/Response.h"
#include "razero/data/info/version/Response.h"
#include "support/RecordingHub.h"

#include <QTest>

using razero::data::Info;
namespace ids = razero::data::info::ids;
namespace version = razero::data::info::version;

namespace {

// The receiver information wired to a recording hub, with the answers framed
// as the receiver sends them.
struct Fixture
{
    // Has to be declared first: wire and info are both constructed on this hub.
    support::RecordingHub hub;
    test::ReceiverWire wire{hub};
    Info info{hub};
    test::Calls calls;
};

// Puts title and value side by side, so one list comparison checks both.
QStringList texts(utils::data::control::IString const& text)
{
    return {text.name(), text.value()};
}

} // namespace

// Functions ending in _data supply the rows for the test of the same name; Qt Test finds them by
// that ending, so a pair has to be renamed together.
class TestInfo : public QObject
{
    Q_OBJECT

private slots:
    void requestLines_data();
    void requestLines();
    void currentPort();
    void identifiers_data();
    void identifiers();
    void unknownParameterIsAddedEmpty();
    void version_data();
    void version();
    void shortVersionChangesNothing();
    void options_data();
    void options();
    void refusedReadIsAnErrorAndKeepsWhatWasRead();
    void malformedAnswersAreDebugLinesOnly();
};

void TestInfo::requestLines_data()
{
    // The number selects the group in the switch of requestLines(), so the rows and the cases have
    // to stay in step.
    QTest::addColumn<int>("group");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("port") << 0 << QByteArray("$Port$GET,PORT\r\n");
    QTest::newRow("identifiers") << 1 << QByteArray("$IdAll$GET,ID,ALL\r\n");
    QTest::newRow("version") << 2 << QByteArray("$VEREXT$GET,VER,EXT\r\n");
    QTest::newRow("options") << 3 << QByteArray("$OPTS$GET,OPTIONS\r\n");
}

void TestInfo::requestLines()
{
    QFETCH(int, group);
    QFETCH(QByteArray, line);
    Fixture f;
    // Constructing Info must send nothing by itself; the request below accounts for the one line
    // found at the end.
    QVERIFY(f.hub.sent().isEmpty());
    switch (group) {
    case 0: f.info.port().request(); break;
    case 1: f.info.ids().complex().request(); break;
    case 2: f.info.version().complex().request(); break;
    default: f.info.options().complex().request(); break;
    }
    QCOMPARE(f.hub.sent(), QByteArrayList{line});
}

void TestInfo::currentPort()
{
    Fixture f;
    f.info.port().attachObserver(&f.calls);
    f.info.port().request();
    // The spaces around the value are part of the test: " P1 " has to come out as "P1".
    f.wire.answer("Port", "PORT", " P1 ");
    QCOMPARE(texts(f.info.port().data()), (QStringList{"Current Port", "P1"}));
    QCOMPARE(f.calls.list, QStringList{"dataUpdated"});
}

void TestInfo::identifiers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("values");
    // Four fields are used by position, and a fifth is ignored.
    QTest::newRow("four of five") << QByteArray("A1,B2,C3,D4,E5") << QStringList{"A1", "B2", "C3", "D4"};
    QTest::newRow("exactly four") << QByteArray("A1,B2,C3,D4") << QStringList{"A1", "B2", "C3", "D4"};
    // An empty field still counts as a field. Dropping it would leave three and move D4 into the
    // third place.
    QTest::newRow("trimmed") << QByteArray(" 12 ,B2,,D4") << QStringList{"12", "B2", "", "D4"};
    // With fewer than four fields nothing is taken, not even the three that are there.
    QTest::newRow("three fields") << QByteArray("A1,B2,C3") << QStringList{"", "", "", ""};
}

void TestInfo::identifiers()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, values);
    Fixture f;
    auto& ids = f.info.ids();
    ids.complex().attachObserver(&f.calls);
    ids.complex().request();
    f.wire.answer("IdAll", "ID,ALL", body);

    // Holds for the row with three fields too: the observer hears of an update although no value
    // was taken.
    QCOMPARE(f.calls.list, QStringList{"dataUpdated"});
    QStringList got;
    // This order is the order of the fields in the answer, which the expected values follow.
    for (auto const type : {ids::IData::Board, ids::IData::Revision, ids::IData::Receiver, ids::IData::Antenna})
        got.append(ids.data().param(type).value());
    QCOMPARE(got, values);
    // The first value is empty only in the row whose answer is rejected, so the titles are checked
    // just where an answer was taken.
    if (!values.front().isEmpty()) {
        QCOMPARE(ids.data().param(ids::IData::Board).name(), QString("GNSS Board ID"));
        QCOMPARE(ids.data().param(ids::IData::Revision).name(), QString("Revision"));
        QCOMPARE(ids.data().param(ids::IData::Receiver).name(), QString("Receiver ID"));
        QCOMPARE(ids.data().param(ids::IData::Antenna).name(), QString("Antenna ID"));
        QVERIFY(ids.data().param(ids::IData::Board).nameChanged());
    }
}

void TestInfo::unknownParameterIsAddedEmpty()
{
    // Every value an ids::IData::enum_t can hold is a known parameter; the
    // version's enumeration holds 5 to 7 without naming them.
    version::Response version;
    // Has to stand before the call that prints the message. Qt Test also fails the test if the
    // message never comes, so this checks that the unknown type is logged.
    QTest::ignoreMessage(QtDebugMsg, "type: 7");
    QCOMPARE(texts(version.param(version::IData::enum_t(7))), (QStringList{"", ""}));
}

void TestInfo::version_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("debugLine");
    // Title and value alternate, so line n of the answer, counted from 0, is found at 2n and 2n +
    // 1. The key "Firmware" is shown under the title "GNSS FW".
    QStringList const all{"Model", "R1", "GNSS FW", "5.1", "Web", "2.0", "U-Boot", "2020", "Linux", "6.1"};
    QTest::newRow("all keys") << QByteArray("Model,R1\r\nFirmware,5.1\r\nWeb,2.0\r\nU-Boot,2020\r\nLinux,6.1") << all
                              << QString();
    QTest::newRow("lines after the fifth ignored")
        << QByteArray("Model,R1\r\nFirmware,5.1\r\nWeb,2.0\r\nU-Boot,2020\r\nLinux,6.1\r\nExtra,1\r\n") << all
        << QString();
    QStringList kernel = all;
    // Index 8 is the title of the fifth line (2 * 4). The position decides which parameter a line
    // fills, so an unexpected key still lands in the Linux place, under its own name and with a
    // debug line.
    kernel[8] = "Kernel";
    QTest::newRow("other key keeps its own title")
        << QByteArray("Model,R1\r\nFirmware,5.1\r\nWeb,2.0\r\nU-Boot,2020\r\nKernel,6.1") << kernel
        << QString("not expected name:");
    QStringList bare = all;
    // Without a comma the line cannot be split: the title stays empty and the whole line becomes
    // the value.
    bare[8] = "";
    bare[9] = "Linux";
    QTest::newRow("line without a comma")
        << QByteArray("Model,R1\r\nFirmware,5.1\r\nWeb,2.0\r\nU-Boot,2020\r\nLinux") << bare
        << QString("not expected param format:");
    QStringList spaced = all;
    // Index 3 is the value of the second line. Unlike the identifiers, version values are not
    // trimmed.
    spaced[3] = " 1.2 ";
    QTest::newRow("value keeps its spaces")
        << QByteArray("Model,R1\r\nFirmware, 1.2 \r\nWeb,2.0\r\nU-Boot,2020\r\nLinux,6.1") << spaced << QString();
    QStringList twoCommas = all;
    // A second comma makes the line as unreadable as none at all, so it is kept whole as the
    // value, with no title.
    twoCommas[0] = "";
    twoCommas[1] = "Model,R,1";
    QTest::newRow("two commas") << QByteArray("Model,R,1\r\nFirmware,5.1\r\nWeb,2.0\r\nU-Boot,2020\r\nLinux,6.1")
                                << twoCommas << QString("not expected param format:");
}

void TestInfo::version()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, expected);
    QFETCH(QString, debugLine);
    Fixture f;
    auto& version = f.info.version();
    version.complex().attachObserver(&f.calls);
    version.complex().request();
    // Created after the request and before the answer, so it is in place when the parsing prints.
    test::DebugLines debug;
    f.wire.answer("VEREXT", "VER,EXT", body);

    QCOMPARE(f.calls.list, QStringList{"dataUpdated"});
    QStringList got;
    for (auto const type : {version::IData::Model, version::IData::GnssFw, version::IData::Web,
                            version::IData::Uboot, version::IData::LinuxVer})
        got << texts(version.data().param(type));
    QCOMPARE(got, expected);
    // An empty debugLine means that the row makes no demand on the debug output, not that the
    // output has to be empty.
    if (!debugLine.isEmpty())
        QVERIFY(debug.contains(debugLine));
}

void TestInfo::shortVersionChangesNothing()
{
    version::Response response;
    response.parse("Model,R1\r\nFirmware,5.1\r\nWeb,2.0\r\nU-Boot,2020\r\nLinux,6.1");
    test::DebugLines debug;
    // Four lines where five are needed. The answer is refused as a whole: the model stays R1
    // although the first line could be read, so old and new values never mix.
    response.parse("Model,R2\r\nFirmware,5.2\r\nWeb,2.1\r\nU-Boot,2021");
    QCOMPARE(response.param(version::IData::Model).value(), QString("R1"));
    QCOMPARE(response.param(version::IData::LinuxVer).value(), QString("6.1"));
    // Looks for the last line of the refused answer, which shows that the debug output reaches to
    // its end.
    QVERIFY(debug.contains("U-Boot,2021"));
}

void TestInfo::options_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("rows");
    // Two of the four lines become rows. BOARD_ID is left out, NOSPACE has no space to part key
    // from value, and GPS_L5 has no title of its own and keeps its key.
    QTest::newRow("four lines") << QByteArray("SPEED_IS_UNLIMITED 1\r\nBOARD_ID 77\r\nGPS_L5 yes\r\nNOSPACE")
                                << QStringList{"Unlimited speed=1", "GPS_L5=yes"};
    // BOARD_ID also excludes a key that merely contains it. A key followed by a space and nothing
    // more gives a row with an empty value, a repeated key gives a second row, and the value runs
    // from the first space to the end of the line, as in "no two".
    QTest::newRow("empty lines, inner key, empty value, repeated key")
        << QByteArray("\r\nMY_BOARD_ID_X 3\r\nHEIGHT_IS_UNLIMITED \r\n\r\nGPS_L5 yes\r\nGPS_L5 no two\r\n")
        << QStringList{"Unlimited height=", "GPS_L5=yes", "GPS_L5=no two"};
    // The readable title needs the whole key in the same case; a near match is listed under its
    // own key.
    QTest::newRow("key matched exactly") << QByteArray("speed_is_unlimited 1\r\nSPEED_IS_UNLIMITED_2 1")
                                         << QStringList{"speed_is_unlimited=1", "SPEED_IS_UNLIMITED_2=1"};
}

void TestInfo::options()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, rows);
    Fixture f;
    auto& options = f.info.options();
    options.complex().attachObserver(&f.calls);
    options.complex().request();
    f.wire.answer("OPTS", "OPTIONS", body);

    QCOMPARE(f.calls.list, QStringList{"dataUpdated"});
    auto const& data = options.data();
    QStringList got;
    for (qint64 i = 0; i < data.count(); ++i)
        got << data.name(i) + '=' + data.value(i);
    QCOMPARE(got, rows);
    // The longest expected list has three rows, so 5 lies past the end in all of them.
    QCOMPARE(data.name(5), QString("[err]"));
    QCOMPARE(data.value(-1), QString("[err]"));
}

void TestInfo::refusedReadIsAnErrorAndKeepsWhatWasRead()
{
    Fixture f;
    auto& options = f.info.options();
    options.complex().attachObserver(&f.calls);
    options.complex().request();
    f.wire.answer("OPTS", "OPTIONS", "GPS_L5 yes");
    QCOMPARE(options.data().count(), 1);

    // Kept while the read is out, and after a refusal.
    options.complex().request();
    QCOMPARE(options.data().count(), 1);
    // The refusal adds errorOccured and no second dataUpdated, and the row from the first read
    // remains.
    f.wire.confirm("OPTS", false);
    QCOMPARE(f.calls.list, (QStringList{"dataUpdated", "errorOccured"}));
    QCOMPARE(options.data().count(), 1);
}

void TestInfo::malformedAnswersAreDebugLinesOnly()
{
    Fixture f;
    // One capture covers all three answers, so it is created before the first of them.
    test::DebugLines debug;
    f.info.ids().complex().request();
    // Each body misses its group's minimum: two identifiers instead of four, one version line
    // instead of five, and an option without a space.
    f.wire.answer("IdAll", "ID,ALL", "A1,B2");
    f.info.version().complex().request();
    f.wire.answer("VEREXT", "VER,EXT", "garbage");
    f.info.options().complex().request();
    f.wire.answer("OPTS", "OPTIONS", "NOSPACE");
    QVERIFY(debug.contains("A1,B2"));
    QVERIFY(debug.contains("garbage"));
    QVERIFY(debug.contains("NOSPACE"));
    // Parsing trouble must not surface through the hub, neither as an error nor as a message.
    QVERIFY(f.hub.errors().isEmpty());
    QVERIFY(f.hub.messages().isEmpty());
}

QTEST_GUILESS_MAIN(TestInfo)
#include "tst_info.moc"
