/*
 * The message catalogue, the commands that switch messages on a port, and the choice of the
 * wireless LED are checked through a recording hub. The catalogue supplies fixed lists of ports,
 * periods and messages, whose descriptions are translated when asked for. Sending does not consult
 * those lists: it refuses only values that would break the command line, and otherwise writes one
 * line per message name. The LED choice turns an index into the receiver's word and an answer back
 * into an index.
 */
#include "DebugLog.h"
#include "Observers.h"

#include "razero/data/helper/MsgPeriods.h"
#include "razero/data/params/Led.h"
#include "razero/data/params/Messages.h"
#include "support/RecordingHub.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <algorithm>

using razero::data::helper::MsgPeriods;
using razero::data::params::Led;
using razero::data::params::Messages;
using razero::data::params::messages::Message;

namespace {

// A language in which every catalogue description gets a mark.
class Marked : public QTranslator
{
public:
    // The base class counts as empty while no translation file is loaded, and this one loads none.
    bool isEmpty() const override { return false; }
    QString translate(char const* context, char const* source, char const*, int) const override
    {
        // A null string means "no translation here", so texts of other contexts are left as they
        // are.
        if (QByteArrayView(context) != "QObject")
            return {};
        return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
    }
};

// The order of the catalogue is kept, as the tests look messages up by their position in this
// list.
QByteArrayList names(QList<Message> const& messages)
{
    QByteArrayList found;
    for (Message const& m : messages)
        found.append(m.name);
    return found;
}

} // namespace

class TestMessagesLed : public QObject
{
    Q_OBJECT

private slots:
    void periods();
    void ports();
    void catalogue();
    void descriptions_data();
    void descriptions();
    void descriptionsFollowTheLanguage();
    void sendOneLinePerName();
    void sendRefusesValuesThatSplitTheLine_data();
    void sendRefusesValuesThatSplitTheLine();
    void ledChoice();
};

void TestMessagesLed::periods()
{
    // The periods are compared as texts and in order, so "1" must not turn into "1.0".
    QStringList const expected{ "0.1", "0.2", "0.5", "1", "2", "3", "5", "7", "10", "15", "20", "30", "60" };
    QCOMPARE(QStringList(MsgPeriods::instance()), expected);
    // Equal addresses show that there is one shared instance and not a copy per call.
    QCOMPARE(&MsgPeriods::instance(), &MsgPeriods::instance());
    support::RecordingHub hub;
    Messages messages(hub);
    QCOMPARE(messages.data().periods(), expected);
}

void TestMessagesLed::ports()
{
    support::RecordingHub hub;
    Messages messages(hub);
    QCOMPARE(messages.data().ports(), (QStringList{ "P1", "P2", "P3", "P4", "P5", "P6", "P7", "RAREDIZA", "B",
                                                    "VAVIRAVO", "USBS", "BT", "USB_FILE", "FILE", "C", "BT2" }));
}

void TestMessagesLed::catalogue()
{
    support::RecordingHub hub;
    Messages messages(hub);
    // The list is kept in a variable so that begin() and end() below belong to the same list.
    QList<Message> const all = messages.data().messages();
    // 56 is the sum of the three groups below, 2 + 12 + 42, so no message can be in a group that
    // is not counted here.
    QCOMPARE(all.size(), 56);
    auto const inGroup = [&](QByteArray const& group) {
        return std::count_if(all.begin(), all.end(), [&](Message const& m) { return m.group == group; });
    };
    QCOMPARE(inGroup("Other"), 2);
    QCOMPARE(inGroup("NMEA"), 12);
    QCOMPARE(inGroup("RTCM 3.X"), 42);
    QVERIFY(std::none_of(all.begin(), all.end(), [](Message const& m) { return m.selected; }));

    QByteArrayList const list = names(all);
    // The first 14 names are the 2 of "Other" and the 12 of "NMEA"; the 42 RTCM names start at
    // position 14.
    QCOMPARE(list.mid(0, 14), (QByteArrayList{ "SA6", "MSM_NME", "GGA", "VTG", "GLL", "ZDA", "GSA", "GSV", "RMC",
                                                "GST", "MHU", "MMB", "MTA", "THS" }));
    QByteArrayList rtcm;
    // The numbers have gaps, such as 1007, 1011 and 1076, so they are listed one by one and cannot
    // be made from a range.
    for (int n : { 1001, 1002, 1003, 1004, 1005, 1006, 1008, 1009, 1010, 1012, 1019, 1020, 1033, 1042,
                   1044, 1045, 1046, 1073, 1074, 1075, 1077, 1083, 1084, 1085, 1087, 1093, 1094, 1095,
                   1097, 1103, 1104, 1105, 1107, 1113, 1114, 1115, 1117, 1123, 1124, 1125, 1127, 1230 })
        rtcm.append("RT3_" + QByteArray::number(n));
    QCOMPARE(list.mid(14), rtcm);
    QVERIFY(!list.contains("RT3_1011"));
}

void TestMessagesLed::descriptions_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("SA6") << QByteArray("SA6") << "Satellite Signals";
    QTest::newRow("VTG") << QByteArray("VTG") << "The Track Made Good and Speed Relative to the Ground";
    QTest::newRow("THS") << QByteArray("THS") << "True Heading";
    QTest::newRow("1012") << QByteArray("RT3_1012") << "Extended L1/L2 GLONASS RTK Observables";
    QTest::newRow("1046") << QByteArray("RT3_1046") << "Galileo I./NAV Ephemerides";
    // In the MSM rows the first three digits select the system and the last one the MSM type: 1075
    // is GPS with MSM5, 1087 is GLONASS with MSM7.
    QTest::newRow("1073") << QByteArray("RT3_1073") << "GPS MSM3";
    QTest::newRow("1075") << QByteArray("RT3_1075") << "GPS MSM5";
    QTest::newRow("1087") << QByteArray("RT3_1087") << "GLONASS MSM7";
    QTest::newRow("1094") << QByteArray("RT3_1094") << "Galileo MSM4";
    QTest::newRow("1105") << QByteArray("RT3_1105") << "SBAS MSM5";
    QTest::newRow("1117") << QByteArray("RT3_1117") << "QZSS MSM7";
    QTest::newRow("1127") << QByteArray("RT3_1127") << "BeiDou MSM7";
    QTest::newRow("1230") << QByteArray("RT3_1230") << "GLONASS L1 and L2 Code-Phase Biases";
}

void TestMessagesLed::descriptions()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, description);
    support::RecordingHub hub;
    Messages messages(hub);
    QList<Message> const all = messages.data().messages();
    qsizetype const at = names(all).indexOf(name);
    // indexOf() gives -1 for an unknown name; the test ends here in that case, before at() is used
    // with it.
    QVERIFY(at >= 0);
    QCOMPARE(all.at(at).description(), description);
}

void TestMessagesLed::descriptionsFollowTheLanguage()
{
    support::RecordingHub hub;
    Messages messages(hub);
    // RT3_1075 is the 20th RTCM name, at 14 + 19 = 33. The entry is fetched once and asked again
    // under each language, so its description must be translated at the call and not when the list
    // is built.
    Message const entry = messages.data().messages().at(33);
    QCOMPARE(entry.name, QByteArray("RT3_1075"));
    QCOMPARE(entry.description(), QStringLiteral("GPS MSM5"));
    {
        Marked marked;
        QCoreApplication::installTranslator(&marked);
        QCOMPARE(entry.description(), QStringLiteral("[GPS MSM5]"));
        // Names and groups are the receiver's and stay.
        QCOMPARE(entry.group, QByteArray("RTCM 3.X"));
        // The translator is taken out before it goes out of scope, and the same entry must then
        // give the source text again.
        QCoreApplication::removeTranslator(&marked);
    }
    QCOMPARE(entry.description(), QStringLiteral("GPS MSM5"));
}

void TestMessagesLed::sendOneLinePerName()
{
    support::RecordingHub hub;
    Messages messages(hub);
    // The receiver gets one command per message, in the order of the names passed.
    messages.send("P1", { "GGA", "RT3_1005" }, "1");
    QCOMPARE(hub.sent(), (QByteArrayList{ "$SetMsg$SET,PORT,P1,MSG,GGA,1\r\n", "$SetMsg$SET,PORT,P1,MSG,RT3_1005,1\r\n" }));

    // Values go out as passed, without a look at the catalogue.
    hub.clear();
    messages.send("X9", { "NOPE" }, "0.25");
    QCOMPARE(hub.sent(), QByteArrayList{ "$SetMsg$SET,PORT,X9,MSG,NOPE,0.25\r\n" });

    hub.clear();
    // An empty list of names is not an error: nothing is sent and nothing is reported.
    messages.send("P1", {}, "1");
    QVERIFY(hub.sent().isEmpty());
    QVERIFY(hub.errors().isEmpty());
}

void TestMessagesLed::sendRefusesValuesThatSplitTheLine_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("period");
    QTest::newRow("comma in the port") << "P1,MSG,SA6" << QStringList{ "GGA" } << "1";
    // The fault is in the second name, yet the line for GGA must not go out either: all values are
    // checked before the first line is sent.
    QTest::newRow("line break in the second name") << "P1" << QStringList{ "GGA", "VTG\r\n$X$SET,RESET" } << "1";
    QTest::newRow("control character in the period") << "P1" << QStringList{ "GGA" } << QString("1") + QChar(3);
}

void TestMessagesLed::sendRefusesValuesThatSplitTheLine()
{
    QFETCH(QString, port);
    QFETCH(QStringList, names);
    QFETCH(QString, period);
    support::RecordingHub hub;
    Messages messages(hub);
    messages.send(port, names, period);
    QVERIFY(hub.sent().isEmpty());
    // The whole call is refused with one error, however many names were passed.
    QCOMPARE(hub.errors().size(), 1);
}

void TestMessagesLed::ledChoice()
{
    support::RecordingHub hub;
    Led led(hub);
    test::ReadWrite observer;
    auto& wireless = led.wireless();
    wireless.attachObserver(&observer);
    // -1 stands for "no choice known", so it must not be used to look up an alias.
    QCOMPARE(wireless.data().index(), -1);
    QCOMPARE(wireless.data().aliases(), (QStringList{ "Bluetooth", "WiFi" }));

    wireless.set(0);
    // Both writes go out, although the first has had no verdict yet. The one verdict that follows
    // is told once.
    wireless.set(1);
    QCOMPARE(hub.sent(), (QByteArrayList{ "$WRLED$SET,WIRELESS,LEDMODE,BT\r\n", "$WRLED$SET,WIRELESS,LEDMODE,WIFI\r\n" }));
    hub.respond("ANS,CMD,OK", "WRLED");
    QCOMPARE(observer.calls, QStringList{ "valid" });

    hub.clear();
    wireless.request();
    QCOMPARE(hub.sent(), QByteArrayList{ "$WRLED$GET,WIRELESS,LEDMODE\r\n" });
    // The receiver's word differs from the text shown: WIFI gives index 1, whose alias is "WiFi".
    hub.respond("WIFI", "WRLED");
    QCOMPARE(wireless.data().index(), 1);
    QCOMPARE(wireless.data().aliases().at(wireless.data().index()), QStringLiteral("WiFi"));
    QCOMPARE(wireless.data().name(), QStringLiteral("Wireless"));

    DebugLog log;
    wireless.request();
    // The answer ends in BT but is not that word, so it must not match. The earlier choice of 1 is
    // not kept either; the index goes back to -1.
    hub.respond("RT3BT", "WRLED");
    QCOMPARE(wireless.data().index(), -1);
}

// The translator test needs the QCoreApplication that this main creates, as translators are
// installed there.
QTEST_GUILESS_MAIN(TestMessagesLed)
#include "tst_messages_led.moc"
