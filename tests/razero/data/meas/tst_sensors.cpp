/*
 * Checks the magnetic and the weather sensor models from the request line to the texts shown. A
 * test starts a sensor's periodic message, answers it over the wire with a comma-separated body
 * and compares validity, titles and values. The expected lists and the helpers that collect the
 * texts follow the order of the fields in the body, so they must change together. Three ways of
 * losing a reading are kept apart: a refused or too short one empties titles and values, silence
 * empties only the values, and a disconnection stops the messages.
 */
#include "../ReceiverWire.h"

#include "razero/data/meas/Sensors.h"
#include "razero/data/meas/sensors/magnetic/Command.h"
#include "razero/data/meas/sensors/weather/Command.h"
#include "receiver/data/control/MessageByTimer.h"
#include "support/RecordingHub.h"

#include <QTest>

using razero::data::meas::sensors::IMagnetic;
using razero::data::meas::sensors::IWeather;
using receiver::data::control::MessageByTimer;
using utils::data::control::IString;
namespace sensors = razero::data::meas::sensors;

namespace {

// The hub is declared first since the wire and the sensors are built on it and must not outlive
// it.
struct Fixture
{
    support::RecordingHub hub;
    test::ReceiverWire wire{hub};
    razero::data::meas::Sensors sensors{hub};
    test::Calls calls;

    IMagnetic& magnetic() { return sensors.magnetic(); }
    IWeather& weather() { return sensors.weather(); }

    // The first argument is the label the request carried between its dollar signs, the second the
    // subject asked for. Both have to fit the request line for the answer to reach its sensor.
    void magneticAnswer(QByteArray const& body) { wire.answer("MAGNET", "MAGNETIC", body); }
    void weatherAnswer(QByteArray const& body) { wire.answer("WEATHR", "WEATHER", body); }
};

// Listed in the order of the body's fields, so index i belongs to field i. The pointers lead into
// the model and hold only as long as the fixture lives.
QList<IString const*> fields(IMagnetic const& m)
{
    return {&m.heading(),       &m.inductionX(),    &m.inductionY(),    &m.inductionZ(),    &m.inductionF(),
            &m.accelerationX(), &m.accelerationY(), &m.accelerationZ(), &m.accelerationF(), &m.temperature()};
}

// Seven texts in the order of the weather body, with the absolute humidity as a percentage last.
QList<IString const*> fields(IWeather const& w)
{
    return {&w.temperature(), &w.pressure(),    &w.relativeHumidity(),          &w.absoluteHumidity(),
            &w.dewPoint(),    &w.mixingRatio(), &w.absoluteHumidityPercentage()};
}

QStringList names(QList<IString const*> const& list)
{
    QStringList out;
    for (IString const* text : list)
        out << text->name();
    return out;
}

QStringList values(QList<IString const*> const& list)
{
    QStringList out;
    for (IString const* text : list)
        out << text->value();
    return out;
}

// The order is that of fields() for the magnetic sensor, as the lists are compared element by
// element.
QStringList const magneticTitles{"Heading, \u00B0", "Bx", "By", "Bz", "Induction, \u00B5T",
                                 "gx", "gy", "gz", "Acceleration, g", "Temperature, \u00B0C"};
QStringList const weatherTitles{"Temperature, \u00B0C",    "Pressure, mmHg",      "Relative Humidity, %",
                                "Absolute Humidity, g/m\u00B3", "Dew Point, \u00B0C", "Mixing Ration, g/kg",
                                "Absolute Humidity, %"};
// Ten empty texts for the magnetic sensor; the weather tests take the first seven with mid(0, 7).
QStringList const none(10, QString());

} // namespace

class TestSensors : public QObject
{
    Q_OBJECT

private slots:
    void requestsEveryTwoSeconds();
    void magnetic_data();
    void magnetic();
    void weather_data();
    void weather();
    void emptyFieldAfterAReadingShowsZero();
    void refusedReadingIsInvalidAndEmpty();
    void silenceDropsValidityKeepsTitles();
    void disconnectionStopsBoth();
};

void TestSensors::requestsEveryTwoSeconds()
{
    Fixture f;
    // The 2000 ms are a template argument, so the cast gives null for another period and the check
    // fails without waiting for a second request.
    QVERIFY((dynamic_cast<MessageByTimer<sensors::magnetic::Command, 2000>*>(&f.magnetic().msg())));
    QVERIFY((dynamic_cast<MessageByTimer<sensors::weather::Command, 2000>*>(&f.weather().msg())));
    f.magnetic().msg().start();
    f.weather().msg().start();
    // Each start() sends its request at once, so the two lines stand in the order of the starts.
    QCOMPARE(f.hub.sent(), (QByteArrayList{"$MAGNET$GET,MAGNETIC\r\n", "$WEATHR$GET,WEATHER\r\n"}));
    f.magnetic().msg().stop();
    f.weather().msg().stop();
}

void TestSensors::magnetic_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("values");
    // Shows the rounding of each text: 123.4 becomes "123" for the heading, induction and
    // acceleration get three decimals, the temperature one.
    QStringList const reading{"123", "1.500", "2.500", "3.500", "4.500", "0.100", "0.200", "0.300", "0.400", "25.5"};
    QTest::newRow("ten fields") << QByteArray("123.4,1.5,2.5,3.5,4.5,0.1,0.2,0.3,0.4,25.5") << true << reading;
    QTest::newRow("eleven fields, the last ignored")
        << QByteArray("123.4,1.5,2.5,3.5,4.5,0.1,0.2,0.3,0.4,25.5,99") << true << reading;
    // One field short: the whole reading is refused, and the nine readable fields are not shown
    // either.
    QTest::newRow("nine fields") << QByteArray("123.4,1.5,2.5,3.5,4.5,0.1,0.2,0.3,0.4") << false << none;
    // A first reading of zero is shown, not left empty.
    QTest::newRow("all zero") << QByteArray("0,0,0,0,0,0,0,0,0,0") << true
                              << QStringList{"0", "0.000", "0.000", "0.000", "0.000",
                                             "0.000", "0.000", "0.000", "0.000", "0.0"};
    // A field that is no number empties only its own text; the reading stays valid and the other
    // nine are shown.
    QStringList unreadable = reading;
    unreadable[1] = "";
    QTest::newRow("unreadable field") << QByteArray("123.4,abc,2.5,3.5,4.5,0.1,0.2,0.3,0.4,25.5") << true
                                      << unreadable;
    // An empty field differs from an unreadable one: it counts as zero and is shown as "0.000".
    QStringList empty = reading;
    empty[2] = "0.000";
    QTest::newRow("empty field") << QByteArray("123.4,1.5,,3.5,4.5,0.1,0.2,0.3,0.4,25.5") << true << empty;
}

void TestSensors::magnetic()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, valid);
    QFETCH(QStringList, values);
    Fixture f;
    f.magnetic().msg().attachObserver(&f.calls);
    f.magnetic().msg().start();
    // Set up before the answer arrives, so that the line logged for a refused body is caught.
    test::DebugLines debug;
    f.magneticAnswer(body);
    f.magnetic().msg().stop();

    // A refused body is reported as well, so an observer learns that the old reading is gone.
    QCOMPARE(f.calls.list, QStringList{"dataUpdated"});
    QCOMPARE(f.magnetic().valid(), valid);
    // The global qualifier is needed because the fetched column "values" hides the function of
    // that name.
    QCOMPARE(::values(fields(f.magnetic())), values);
    // Titles appear only with a valid reading; a refused first one leaves them empty.
    QCOMPARE(names(fields(f.magnetic())), valid ? magneticTitles : none);
    if (!valid)
        QVERIFY(debug.contains(QString::fromLatin1(body)));
    // A body with too few fields shows in the validity and the log, not as an error of the hub.
    QVERIFY(f.hub.errors().isEmpty());
}

void TestSensors::weather_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("valid");
    // The decimals differ by field: absolute humidity and mixing ratio have three, so 6.5 is shown
    // as "6.500", and the other five have one.
    QTest::addColumn<QStringList>("values");
    // The pressure comes in pascals: 101325 Pa is 760 mmHg.
    QTest::newRow("seven fields") << QByteArray("21.5,101325,45.5,8.123,9.5,6.5,55.5") << true
                                  << QStringList{"21.5", "760.0", "45.5", "8.123", "9.5", "6.500", "55.5"};
    // Seven fields are needed here, against ten for the magnetic sensor.
    QTest::newRow("six fields") << QByteArray("21.5,101325,45.5,8.123,9.5,6.5") << false << none.mid(0, 7);
    QTest::newRow("all zero") << QByteArray("0,0,0,0,0,0,0") << true
                              << QStringList{"0.0", "0.0", "0.0", "0.000", "0.0", "0.000", "0.0"};
}

void TestSensors::weather()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, valid);
    QFETCH(QStringList, values);
    Fixture f;
    f.weather().msg().start();
    test::DebugLines debug;
    f.weatherAnswer(body);
    f.weather().msg().stop();

    QCOMPARE(f.weather().valid(), valid);
    QCOMPARE(::values(fields(f.weather())), values);
    QCOMPARE(names(fields(f.weather())), valid ? weatherTitles : none.mid(0, 7));
    if (!valid)
        QVERIFY(debug.contains(QString::fromLatin1(body)));
}

// Two answers in a row, the second with the X induction left out. The text must go from "7.500" to
// "0.000" and not keep the earlier value, which would look like a fresh reading.
void TestSensors::emptyFieldAfterAReadingShowsZero()
{
    Fixture f;
    f.magnetic().msg().start();
    f.magneticAnswer("1,7.5,2,3,4,5,6,7,8,9");
    QCOMPARE(f.magnetic().inductionX().value(), QString("7.500"));
    f.magneticAnswer("1,,2,3,4,5,6,7,8,9");
    f.magnetic().msg().stop();
    QVERIFY(f.magnetic().valid());
    QCOMPARE(f.magnetic().inductionX().value(), QString("0.000"));
    // The shown text differs from the one before, so the change mark has to be set.
    QVERIFY(f.magnetic().inductionX().valueChanged());
}

void TestSensors::refusedReadingIsInvalidAndEmpty()
{
    Fixture f;
    f.weather().msg().attachObserver(&f.calls);
    f.weather().msg().start();
    f.weatherAnswer("21.5,101325,45.5,8.123,9.5,6.5,55.5");
    QVERIFY(f.weather().valid());
    // The receiver refuses the request instead of sending a body.
    f.wire.confirm("WEATHR", false);
    f.weather().msg().stop();

    // The refusal arrives as a second data update, so an observer rereads the model and finds it
    // invalid.
    QCOMPARE(f.calls.list, (QStringList{"dataUpdated", "dataUpdated"}));
    QVERIFY(!f.weather().valid());
    QCOMPARE(names(fields(f.weather())), none.mid(0, 7));
    QCOMPARE(values(fields(f.weather())), none.mid(0, 7));
    // The titles went from filled to empty, which has to be marked as a change like that of a
    // value.
    QVERIFY(f.weather().temperature().nameChanged());
    QVERIFY(f.hub.errors().isEmpty());
}

void TestSensors::silenceDropsValidityKeepsTitles()
{
    Fixture f;
    f.magnetic().msg().start();
    f.magneticAnswer("123.4,1.5,2.5,3.5,4.5,0.1,0.2,0.3,0.4,25.5");
    // Stopped first, so that the idle() below is the only thing that can take the validity away.
    f.magnetic().msg().stop();
    // What the message does when the receiver falls silent: the last
    // reading is no longer the sensor's.
    f.magnetic().msg().idle();
    QVERIFY(!f.magnetic().valid());
    // This is the difference from a refusal: the titles stay in place while the values are empty.
    QCOMPARE(names(fields(f.magnetic())), magneticTitles);
    QCOMPARE(values(fields(f.magnetic())), none);

    // clear() goes one step further and empties the titles too.
    f.magnetic().msg().clear();
    QVERIFY(!f.magnetic().valid());
    QCOMPARE(names(fields(f.magnetic())), none);
}

void TestSensors::disconnectionStopsBoth()
{
    Fixture f;
    f.magnetic().msg().attachObserver(&f.calls);
    f.magnetic().msg().start();
    f.weather().msg().start();
    f.hub.disconnectDevice();
    // A cast to a reference throws on a wrong type where the pointer cast above gives null. The
    // outer parentheses protect the comma of the template arguments from the macro.
    QVERIFY(!(dynamic_cast<MessageByTimer<sensors::magnetic::Command, 2000>&>(f.magnetic().msg()).running()));
    QVERIFY(!(dynamic_cast<MessageByTimer<sensors::weather::Command, 2000>&>(f.weather().msg()).running()));
    // A full body of ten fields, which a running message would accept; here it has to pass without
    // a report.
    f.magneticAnswer("1,2,3,4,5,6,7,8,9,10");
    QVERIFY(f.calls.list.isEmpty());
    QVERIFY(!f.magnetic().valid());
}

QTEST_GUILESS_MAIN(TestSensors)
#include "tst_sensors.moc"
