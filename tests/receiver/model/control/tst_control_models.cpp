/*
 * Checks the control models that sit between the user interface and the receiver's data. The first
 * tests join a model to a real data control and the recording hub, so they compare the exact
 * commands sent and feed in raw answers; later ones use the fakes and call the observer
 * themselves. The path is the same in both: a signal or property of the model causes a request or
 * a write, the data side reports back, and the model tells the interface through its signals. A
 * value written to a receiver control is not shown until it has been read back.
 */
#include "Fakes.h"

#include "razero/data/control/Helper.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/Combo.h"
#include "receiver/data/control/Edit.h"
#include "receiver/data/control/Static.h"
#include "receiver/model/control/Combo.h"
#include "receiver/model/control/Edit.h"
#include "receiver/model/control/ExpandedObject.h"
#include "receiver/model/control/Static.h"
#include "receiver/model/control/Switch.h"
#include "receiver/model/control/dynamic/Combo.h"
#include "receiver/model/control/dynamic/Edit.h"
#include "receiver/model/control/dynamic/Static.h"
#include "receiver/model/control/dynamic/Switch.h"
#include "support/RecordingHub.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using Format = razero::protocol::command::Format;
namespace data = receiver::data::control;
namespace model = receiver::model::control;

namespace {

// The id tags the command and comes back with the answer; the name is the command itself. Here the
// name already holds the verb, and "$Port$GET,PORT" results.
struct Port
{
    static constexpr char id[] = "Port";
    static constexpr char name[] = "GET,PORT";
    static QString title() { return QStringLiteral("Current Port"); }
};

// The name has no verb, unlike Port's, because the same text serves for reading, "GET,EMP", and
// for writing, "SET,EMP,15".
struct ElMask
{
    static constexpr char id[] = "ElMask";
    static constexpr char name[] = "EMP";
    static QString title() { return QStringLiteral("Elevation mask"); }
    static QString value(QByteArray const& body) { return QString::fromUtf8(body); }
};

struct Wireless
{
    static constexpr char id[] = "WRLED";
    static constexpr char name[] = "WIRELESS,LEDMODE";
    static QString title() { return QStringLiteral("Wireless"); }
    static data::Enum::Values enumValues()
    {
        // The place in this list is the index the model shows: BT is 0 and WIFI is 1. Reordering
        // the entries would move the indexes expected below.
        return { { "BT", [] { return QStringLiteral("Bluetooth"); } },
                 { "WIFI", [] { return QStringLiteral("WiFi"); } } };
    }
};

} // namespace

class TestControlModels : public QObject
{
    Q_OBJECT

private slots:
    void staticReadsAndClears();
    void editWritesThenReadsBack();
    void editRefusedWriteIsReportedAndReadBack();
    void comboAnnouncesEveryAnswer();
    void comboWrites_data();
    void comboWrites();
    void switchReports_data();
    void switchReports();
    void expandedLivesInTheSetting();
    void dynamicStatic();
    void dynamicEdit();
    void dynamicCombo();
    void dynamicSwitch();
};

void TestControlModels::staticReadsAndClears()
{
    support::RecordingHub hub;
    data::Static<Format, Port> port(hub);
    model::Static m(port);
    QSignalSpy names(&m, &model::Static::nameChanged);
    QSignalSpy values(&m, &model::Static::valueChanged);

    // update is a signal of the model that the interface raises, not a notice to it; the data
    // control turns it into a request.
    emit m.update();
    QCOMPARE(hub.sent(), QByteArrayList{"$Port$GET,PORT\r\n"});
    // Blanks around the answer are stripped, as the value below is "P1". This is also why the
    // plain "P1" further down counts as the same text.
    hub.respond(" P1 ", "Port");
    QCOMPARE(m.property("name").toString(), QString("Current Port"));
    QCOMPARE(m.property("value").toString(), QString("P1"));
    QCOMPARE(names.size(), 1);
    QCOMPARE(values.size(), 1);

    // The same text again: no change to announce.
    emit m.update();
    hub.respond("P1", "Port");
    QCOMPARE(names.size(), 1);
    QCOMPARE(values.size(), 1);

    emit m.idle();
    QVERIFY(m.property("value").toString().isEmpty());
    QVERIFY(m.property("name").toString().isEmpty());
    QCOMPARE(values.size(), 2);
    QCOMPARE(names.size(), 2);
    // The two commands come from the two update signals; idle empties the texts without asking the
    // receiver.
    QCOMPARE(hub.sent().size(), 2);

    // Already empty: nothing to announce.
    emit m.idle();
    QCOMPARE(values.size(), 2);
}

void TestControlModels::editWritesThenReadsBack()
{
    support::RecordingHub hub;
    data::Edit<Format, ElMask> mask(hub, razero::data::control::Helper::fnSendRsp());
    model::Edit m(mask);
    QSignalSpy values(&m, &model::Edit::valueChanged);
    emit m.update();
    hub.respond("10", "ElMask");
    QCOMPARE(values.size(), 1);
    hub.clear();

    QVERIFY(m.setProperty("value", "15"));
    QCOMPARE(hub.sent(), QByteArrayList{"$ElMask$SET,EMP,15\r\n"});
    // Shown only once the receiver's value is read back.
    QCOMPARE(m.property("value").toString(), QString("10"));
    // The acceptance carries no value, so a GET under the same id follows it. The answer to that
    // GET is what changes the shown value.
    hub.respond("ANS,CMD,OK", "ElMask");
    QCOMPARE(hub.sent().last(), QByteArray("$ElMask$GET,EMP\r\n"));
    hub.respond("15", "ElMask");
    QCOMPARE(m.property("value").toString(), QString("15"));
    QCOMPARE(values.size(), 2);

    // Accepted, but read back unchanged: no valueChanged.
    m.setProperty("value", "15");
    hub.respond("ANS,CMD,OK", "ElMask");
    hub.respond("15", "ElMask");
    QCOMPARE(values.size(), 2);
}

void TestControlModels::editRefusedWriteIsReportedAndReadBack()
{
    support::RecordingHub hub;
    data::Edit<Format, ElMask> mask(hub, razero::data::control::Helper::fnSendRsp());
    model::Edit m(mask);
    QSignalSpy values(&m, &model::Edit::valueChanged);
    QSignalSpy names(&m, &model::Edit::nameChanged);
    QSignalSpy errors(&m, &model::Edit::error);
    QSignalSpy timeouts(&m, &model::Edit::timeout);
    m.setProperty("value", "99");
    hub.respond("ANS,CMD,FAILED", "ElMask");
    QCOMPARE(errors.size(), 1);
    QCOMPARE(timeouts.size(), 0);
    // The receiver's value is read back.
    QCOMPARE(hub.sent().size(), 2);
    QVERIFY(hub.sent().last().contains("GET"));
    // The answer to the read-back is not played here. The refusal alone must not announce a
    // change, since nothing new is known about the receiver's value.
    QCOMPARE(values.size(), 0);
    QCOMPARE(names.size(), 0);
}

void TestControlModels::comboAnnouncesEveryAnswer()
{
    support::RecordingHub hub;
    data::Combo<Format, Wireless> led(hub, razero::data::control::Helper::fnSendRsp());
    model::Combo m(led);
    // One shared list keeps the order across the three signals, which separate spies could not
    // show.
    QStringList order;
    connect(&m, &model::Combo::nameChanged, this, [&] { order << "name"; });
    connect(&m, &model::Combo::valuesChanged, this, [&] { order << "values"; });
    connect(&m, &model::Combo::indexChanged, this, [&] { order << "index"; });
    QVERIFY(m.property("values").toStringList().isEmpty());
    QCOMPARE(m.property("index").value<qsizetype>(), qsizetype(-1));

    emit m.update();
    hub.respond("WIFI", "WRLED");
    QCOMPARE(m.property("values").toStringList(), (QStringList{"Bluetooth", "WiFi"}));
    QCOMPARE(m.property("index").value<qsizetype>(), qsizetype(1));
    QCOMPARE(m.property("name").toString(), QString("Wireless"));
    emit m.update();
    hub.respond("WIFI", "WRLED");
    // All three signals come with each answer, even an identical one, unlike the static and edit
    // controls above. The list is announced before the index, so that the index has entries to
    // point into.
    QCOMPARE(order, (QStringList{"name", "values", "index", "name", "values", "index"}));
}

void TestControlModels::comboWrites_data()
{
    QTest::addColumn<qsizetype>("index");
    QTest::addColumn<QByteArrayList>("sent");
    QTest::newRow("in the list") << qsizetype(0)
                                 << QByteArrayList{"$WRLED$SET,WIRELESS,LEDMODE,BT\r\n", "$WRLED$GET,WIRELESS,LEDMODE\r\n"};
    // Two entries allow just 0 and 1, so 5 must send neither the write nor the read-back.
    QTest::newRow("outside the list") << qsizetype(5) << QByteArrayList{};
}

void TestControlModels::comboWrites()
{
    QFETCH(qsizetype, index);
    QFETCH(QByteArrayList, sent);
    support::RecordingHub hub;
    data::Combo<Format, Wireless> led(hub, razero::data::control::Helper::fnSendRsp());
    model::Combo m(led);
    QSignalSpy changes(&m, &model::Combo::indexChanged);
    // The message has to be announced before the write that causes it, and QTest fails the test if
    // it does not appear.
    if (sent.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("nothing sent"));
    m.setProperty("index", QVariant::fromValue(index));
    // Played in both rows. With nothing sent, the answer has no request to belong to and must not
    // cause a read-back.
    hub.respond("ANS,CMD,OK", "WRLED");
    QCOMPARE(hub.sent(), sent);
    QCOMPARE(changes.size(), 0);
}

void TestControlModels::switchReports_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("timeouts");
    // Only the accepted row ends in a second call: the model reads back after a success, while
    // after a refusal or a timeout it just emits its signal.
    QTest::newRow("accepted") << "valid" << QStringList{"set:1", "request"} << 0 << 0;
    QTest::newRow("refused") << "error" << QStringList{"set:1"} << 1 << 0;
    QTest::newRow("unanswered") << "timeout" << QStringList{"set:1"} << 0 << 1;
}

void TestControlModels::switchReports()
{
    QFETCH(QString, call);
    QFETCH(QStringList, calls);
    QFETCH(int, errors);
    QFETCH(int, timeouts);
    test::Switch data;
    model::Switch m(data);
    QCOMPARE(data.observer, &m);
    QSignalSpy error(&m, &model::Switch::error);
    QSignalSpy timeout(&m, &model::Switch::timeout);
    QSignalSpy value(&m, &model::Switch::valueChanged);
    m.setProperty("value", true);
    QCOMPARE(m.property("value").toBool(), false);
    if (call == "valid")
        data.observer->validSendOccured();
    else if (call == "error")
        data.observer->errorSendOccured();
    else
        data.observer->timeoutOccured();
    QCOMPARE(data.calls, calls);
    QCOMPARE(error.size(), errors);
    QCOMPARE(timeout.size(), timeouts);
    QCOMPARE(value.size(), 0);

    data.state = { };
    data.state.title = "Power";
    data.state.on = true;
    emit m.update();
    QCOMPARE(data.calls.last(), QString("request"));
    data.observer->dataUpdated();
    QCOMPARE(value.size(), 1);
    QCOMPARE(m.property("name").toString(), QString("Power"));
    QCOMPARE(m.property("value").toBool(), true);
}

void TestControlModels::expandedLivesInTheSetting()
{
    test::Expanded section;
    model::ExpandedObject m(section);
    QSignalSpy changed(&m, &model::ExpandedObject::expandedChanged);
    QCOMPARE(m.property("expanded").toBool(), true);
    m.setProperty("expanded", false);
    QCOMPARE(section.flag.stored, false);
    QCOMPARE(section.flag.writes, 1);
    QCOMPARE(changed.size(), 1);
    // Changed directly in the setting, with no signal. The property still shows it, so the model
    // reads the setting and keeps no copy.
    section.flag.stored = true;
    QCOMPARE(m.property("expanded").toBool(), true);
}

void TestControlModels::dynamicStatic()
{
    test::dynamic::Static data;
    model::dynamic::Static m(data);
    QCOMPARE(data.observer, &m);
    QSignalSpy names(&m, &model::dynamic::Static::nameChanged);
    QSignalSpy values(&m, &model::dynamic::Static::valueChanged);
    emit m.update("P2");
    QCOMPARE(data.calls, QStringList{"request:P2"});
    data.text.set("Title", "v");
    data.observer->dataUpdated();
    // The second report brings the same text and is announced again, so here nothing is compared
    // with the last value.
    data.observer->dataUpdated();
    QCOMPARE(names.size(), 2);
    QCOMPARE(values.size(), 2);
    QCOMPARE(m.property("value").toString(), QString("v"));
    // Neither idle nor an error leads to a call: the list still holds the first request alone,
    // without a "clear".
    emit m.idle();
    data.observer->errorOccured();
    QCOMPARE(data.calls.size(), 1);
}

void TestControlModels::dynamicEdit()
{
    test::dynamic::Edit data;
    model::dynamic::Edit m(data);
    QSignalSpy values(&m, &model::dynamic::Edit::valueChanged);
    // The parameter given with update is remembered: the write and the read-back below both carry
    // B, though neither step names it.
    emit m.update("B");
    m.setProperty("value", "x");
    data.observer->validSendOccured();
    data.observer->errorSendOccured();
    data.observer->timeoutOccured();
    QCOMPARE(data.calls, (QStringList{"request:B", "set:B:x", "request:B"}));
    data.observer->dataUpdated();
    QCOMPARE(values.size(), 1);
}

void TestControlModels::dynamicCombo()
{
    test::dynamic::Combo data;
    model::dynamic::Combo m(data);
    QStringList order;
    connect(&m, &model::dynamic::Combo::nameChanged, this, [&] { order << "name"; });
    connect(&m, &model::dynamic::Combo::valuesChanged, this, [&] { order << "values"; });
    connect(&m, &model::dynamic::Combo::indexChanged, this, [&] { order << "index"; });
    emit m.update("C");
    m.setProperty("index", QVariant::fromValue(qsizetype(1)));
    data.observer->validSendOccured();
    QCOMPARE(data.calls, (QStringList{"request:C", "set:C:1", "request:C"}));
    data.choice.texts = {"a", "b"};
    data.choice.current = 1;
    // The texts and the index have to be in place before this report, since it makes the model
    // announce them at once.
    data.observer->dataUpdated();
    QCOMPARE(order, (QStringList{"name", "values", "index"}));
    QCOMPARE(m.property("values").toStringList(), (QStringList{"a", "b"}));
    QCOMPARE(m.property("index").value<qsizetype>(), qsizetype(1));
}

void TestControlModels::dynamicSwitch()
{
    test::dynamic::Switch data;
    model::dynamic::Switch m(data);
    QSignalSpy values(&m, &model::dynamic::Switch::valueChanged);
    emit m.update("S");
    m.setProperty("value", true);
    // Three reports, one new request: just the accepted write asks again, with the S remembered
    // from update.
    data.observer->validSendOccured();
    data.observer->errorSendOccured();
    data.observer->timeoutOccured();
    QCOMPARE(data.calls, (QStringList{"request:S", "set:S:1", "request:S"}));
    data.observer->dataUpdated();
    QCOMPARE(values.size(), 1);
}

// The test class has Q_OBJECT and is declared in a source file, so its moc code is included right
// after; without it the class would lack its meta-object and the program would not link.
QTEST_GUILESS_MAIN(TestControlModels)
#include "tst_control_models.moc"
