/*
 * Checks the NTRIP client model between real settings, kept in a temporary file, and a fake data
 * object that records requests. A property write goes to the settings, and the next request
 * carries it in an Input record; replies come back through the observers that the models register
 * with the fake. The list of recent casters, the source table and the corrections state are tested
 * along the same path. Each test gets a new settings file, while the fake data object and the
 * captured log live through the whole run, so that the log can be searched for the password at the
 * end.
 */
#include "receiver/data/tools/ntrip/IClient.h"
#include "receiver/model/tools/ntrip/Client.h"
#include "settings/Collection.h"
#include "support/Russian.h"
#include "utils/SourceTable.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using receiver::data::tools::ntrip::client::server::Arrived;
using receiver::data::tools::ntrip::client::server::Input;
using receiver::data::tools::ntrip::client::server::Output;
using receiver::model::tools::ntrip::Client;

namespace {

// Used as the password in several tests. The text is distinctive, so finding it in a log line can
// only mean that the password was logged.
QString const secret = QStringLiteral("n0t-in-the-log");

// These are globals because a Qt message handler is a plain function and cannot carry state of its
// own.
QStringList logged;
QtMessageHandler previousHandler = nullptr;

// Keeps the text and then passes the message on. Forwarding matters: Qt Test matches
// ignoreMessage() in its own handler, so without it the expected message in recentsRoundTrip()
// would never be seen.
void keepMessage(QtMsgType type, QMessageLogContext const& context, QString const& text)
{
    logged.append(text);
    if (previousHandler)
        previousHandler(type, context, text);
}

struct FakeCorrections : receiver::data::tools::ntrip::client::ICorrections
{
    void attachObserver(receiver::data::tools::ntrip::client::ICorrectionsObserver* o) override { observer = o; }
    void stop() override { ++stops; }
    void abort() override { ++aborts; }

    receiver::data::tools::ntrip::client::ICorrectionsObserver* observer = nullptr;
    int stops = 0;
    int aborts = 0;
};

// The NTRIP client data object: records every request with its parameters.
struct FakeData : receiver::data::tools::ntrip::IClient
{
    void attachObserver(receiver::data::tools::ntrip::IClientObserver* o) override { observer = o; }
    void requestInfo(Input const& input) override { infos.append(input); }
    void requestSourceTable(Input const& input) override { tables.append(input); }
    void requestCorrections(Input const& input) override { streams.append(input); }
    // Hands out a real table, not a fake one: the tests feed it raw text, and the models read the
    // parsed result through this reference.
    utils::ISourceTable& sourceTable() override { return table; }
    receiver::data::tools::ntrip::client::ICorrections& correction() override { return corrections; }

    receiver::data::tools::ntrip::IClientObserver* observer = nullptr;
    QList<Input> infos;
    QList<Input> tables;
    QList<Input> streams;
    utils::SourceTable table;
    FakeCorrections corrections;
};

} // namespace

class TestNtripModels : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<settings::Collection> m_collection;
    // Shared by all tests. init() empties the request lists and the table, but the stop and abort
    // counters run on, so a test that compares them exactly depends on no earlier test having
    // raised them.
    FakeData m_data;

    // The reference points into m_collection and is valid until reopen() or cleanup() destroys it,
    // so a client built on it has to be gone by then.
    settings::receiver::tools::ntrip::IClient& settings()
    {
        return m_collection->receiver().razero().tools().ntripClient();
    }

    // Loads the settings from the file again. The old collection is destroyed first, because
    // make_unique alone would open the same file while the old one was still alive.
    void reopen()
    {
        m_collection.reset();
        m_collection = std::make_unique<settings::Collection>(m_dir->filePath(QStringLiteral("ViziziZIDU.ini")));
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void constructionReadsTheSettings();
    void propertyWritesStoreAndNotifyEveryTime_data();
    void propertyWritesStoreAndNotifyEveryTime();
    void choices_data();
    void choices();
    void choiceWriteStoresTheIndex();
    void periodTextsAreRebuilt();
    void periodTextsFollowTheLanguageUnshown_data();
    void periodTextsFollowTheLanguageUnshown();
    void recentsRoundTrip();
    void atMostTenRecentsAreStored();
    void chosenRecentAsksTheCaster();
    void serverInfo_data();
    void serverInfo();
    void sourceTableLists();
    void selectedMountPointIsStored();
    void requestsCarryTheRecord();
    void correctionsModel();
    void passwordOnlyInThePrivateFile();
    void cleanupTestCase();
};

void TestNtripModels::initTestCase()
{
    // Runs once before the other tests, so messages from all of them are captured. The previous
    // handler is kept for forwarding and for restoring at the end.
    previousHandler = qInstallMessageHandler(keepMessage);
}

// Runs before each test. A new directory means no settings file yet, so each test starts from the
// default values.
void TestNtripModels::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    reopen();
    m_data.infos.clear();
    m_data.tables.clear();
    m_data.streams.clear();
    m_data.table.clear();
}

void TestNtripModels::cleanup()
{
    // The collection goes first, because its file lies in the directory that the next line
    // removes.
    m_collection.reset();
    m_dir.reset();
}

void TestNtripModels::constructionReadsTheSettings()
{
    // All values are stored before the client exists, since this test is about what the
    // constructor picks up.
    settings().host().setValue(QStringLiteral("caster.example"));
    settings().port().setValue(2102);
    settings().login().setValue(QStringLiteral("me"));
    settings().password().setValue(secret);
    settings().mountPoint().setValue(QStringLiteral("MP"));
    settings().nmea().enable().setValue(true);
    settings().nmea().period().setValue(1);
    settings().receiver().setValue(1);

    Client client(settings(), m_data);
    QCOMPARE(m_data.observer, &client);
    QCOMPARE(client.host(), QStringLiteral("caster.example"));
    QCOMPARE(client.port(), 2102);
    QCOMPARE(client.mountPoint(), QStringLiteral("MP"));
    QVERIFY(client.nmea()->enable());
    QCOMPARE(client.nmea()->period()->index(), 1);

    // The signal doubles as a command: emitting it makes the client send an info request filled
    // from its current values.
    emit client.update();
    QCOMPARE(m_data.infos.size(), 1);
    Input const in = m_data.infos.first();
    QCOMPARE(in.host, QStringLiteral("caster.example"));
    QCOMPARE(in.port, 2102);
    QCOMPARE(in.login, QStringLiteral("me"));
    QCOMPARE(in.password, secret);
    QCOMPARE(in.mountPoint, QStringLiteral("MP"));
    QVERIFY(in.nmea.enable);
    QCOMPARE(in.nmea.period, receiver::data::tools::ntrip::client::server::input::Nmea::EverySecond);
    // Version and data format were not stored above, so these two are the defaults. The receiver
    // was stored as 1, which is Razero.
    QCOMPARE(in.version, Input::Ntrip2);
    QCOMPARE(in.dataFormat, Input::Rtcm3);
    QCOMPARE(in.receiver, Input::Razero);
}

void TestNtripModels::propertyWritesStoreAndNotifyEveryTime_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("host") << QByteArray("host") << QVariant(QStringLiteral("h"));
    QTest::newRow("port") << QByteArray("port") << QVariant(2101);
    QTest::newRow("login") << QByteArray("login") << QVariant(QStringLiteral("l"));
    QTest::newRow("password") << QByteArray("password") << QVariant(secret);
    QTest::newRow("mountPoint") << QByteArray("mountPoint") << QVariant(QStringLiteral("M"));
    // This property belongs to the nmea object and not to the client, so the test picks its target
    // by this name.
    QTest::newRow("nmea enable") << QByteArray("enable") << QVariant(true);
}

void TestNtripModels::propertyWritesStoreAndNotifyEveryTime()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    Client client(settings(), m_data);
    QObject* const target = property == "enable" ? static_cast<QObject*>(client.nmea()) : &client;
    // Builds at run time what the SIGNAL() macro would produce: the digit 2 followed by the
    // signature, for example 2hostChanged(). The isValid() check catches a property without a
    // signal of that name.
    QSignalSpy changed(target, QByteArray("2" + property + "Changed()").constData());
    QVERIFY(changed.isValid());
    QVERIFY(target->setProperty(property, value));
    // The second write brings the same value and must signal again, so the setters may not skip
    // unchanged values.
    QVERIFY(target->setProperty(property, value));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(target->property(property), value);

    // Stored, and part of the next request.
    emit client.update();
    Input const in = m_data.infos.last();
    // The property name selects the matching setting here and the matching request field below, so
    // one test body serves all rows.
    QVariant const stored = property == "host"     ? QVariant(settings().host().value())
        : property == "port"                       ? QVariant(settings().port().value())
        : property == "login"                      ? QVariant(settings().login().value())
        : property == "password"                   ? QVariant(settings().password().value())
        : property == "mountPoint"                 ? QVariant(settings().mountPoint().value())
                                                   : QVariant(settings().nmea().enable().value());
    QVariant const sent = property == "host" ? QVariant(in.host)
        : property == "port"                 ? QVariant(in.port)
        : property == "login"                ? QVariant(in.login)
        : property == "password"             ? QVariant(in.password)
        : property == "mountPoint"           ? QVariant(in.mountPoint)
                                             : QVariant(in.nmea.enable);
    QCOMPARE(stored, value);
    QCOMPARE(sent, value);
}

void TestNtripModels::choices_data()
{
    QTest::addColumn<QByteArray>("choice");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("values");
    QStringList const versions{"1.0", "2.0"};
    QStringList const formats{"RTCM3", "RTCM", "CMR", "Compass", "Auto", "Generic"};
    QStringList const receivers{"Unknown", "Razero", "U-blox"};
    QTest::newRow("version 1.0") << QByteArray("version") << 0 << 0 << versions;
    // Past the end of the texts: the index of "none of them".
    QTest::newRow("version 5") << QByteArray("version") << 5 << 2 << versions;
    // A negative index ends up in the same place as one that is too large: with two texts, both -1
    // and 5 become 2.
    QTest::newRow("version -1") << QByteArray("version") << -1 << 2 << versions;
    QTest::newRow("format CMR") << QByteArray("dataFormat") << 2 << 2 << formats;
    QTest::newRow("format Generic") << QByteArray("dataFormat") << 5 << 5 << formats;
    QTest::newRow("receiver Razero") << QByteArray("receiver") << 1 << 1 << receivers;
    QTest::newRow("receiver U-blox") << QByteArray("receiver") << 2 << 2 << receivers;
}

void TestNtripModels::choices()
{
    QFETCH(QByteArray, choice);
    QFETCH(int, stored);
    QFETCH(int, index);
    QFETCH(QStringList, values);

    settings::ISettingValue<int>& setting = choice == "version" ? settings().version()
        : choice == "dataFormat"                                 ? settings().dataFormat()
                                                                 : settings().receiver();
    // Has to be stored before the client is made, because the choice takes its index from the
    // setting at construction.
    setting.setValue(stored);
    Client client(settings(), m_data);
    auto* const model = client.property(choice).value<receiver::model::tools::ntrip::client::Choice*>();
    QVERIFY(model);
    QCOMPARE(model->values(), values);
    QCOMPARE(model->index(), index);
    // An index outside the texts is also corrected in the settings: a stored 5 for the version
    // reads 2 afterwards.
    QCOMPARE(setting.value(), index);

    emit client.update();
    Input const in = m_data.infos.last();
    // The enumerators have the same numbers as the choice indexes, so the record can be compared
    // with the index directly.
    int const sent = choice == "version" ? int(in.version) : choice == "dataFormat" ? int(in.dataFormat) : int(in.receiver);
    QCOMPARE(sent, index);
}

void TestNtripModels::choiceWriteStoresTheIndex()
{
    Client client(settings(), m_data);
    QSignalSpy changed(client.dataFormat(), &receiver::model::tools::ntrip::client::Choice::indexChanged);
    // Index 3 is the fourth format text, Compass. The corrections request below has to carry it as
    // the matching enumerator.
    client.dataFormat()->setIndex(3);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(client.dataFormat()->index(), 3);
    QCOMPARE(settings().dataFormat().value(), 3);
    client.nmea()->period()->setIndex(0);
    QCOMPARE(settings().nmea().period().value(), 0);

    emit client.corrections()->request();
    QCOMPARE(m_data.streams.size(), 1);
    QCOMPARE(m_data.streams.first().dataFormat, Input::Compass);
    QCOMPARE(m_data.streams.first().nmea.period, receiver::data::tools::ntrip::client::server::input::Nmea::Once);
}

void TestNtripModels::periodTextsAreRebuilt()
{
    Client client(settings(), m_data);
    auto* const period = client.nmea()->period();
    QCOMPARE(period->values(), (QStringList{"Once", "1 second", "5 seconds"}));
    // Nothing was stored, so the default period is index 2, the text for 5 seconds.
    QCOMPARE(period->index(), 2);
    QSignalSpy rebuilt(period, &receiver::model::tools::ntrip::client::Choice::valuesChanged);
    // Emitting retranslate() makes the model build its texts anew. They must be replaced and not
    // appended, so the count stays at three.
    emit period->retranslate();
    QCOMPARE(rebuilt.count(), 1);
    QCOMPARE(period->values().size(), 3);
}

void TestNtripModels::periodTextsFollowTheLanguageUnshown_data()
{
    QTest::addColumn<bool>("toRussian");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("to Russian") << true
                                << QStringList{QString::fromUtf8("Один раз"), QString::fromUtf8("Каждую секунду"),
                                               QString::fromUtf8("Каждые 5 секунд")};
    QTest::newRow("to English") << false << QStringList{"Once", "1 second", "5 seconds"};
}

// The language switches before any view asked for the texts again: a view
// made afterwards reads them in the new language.
void TestNtripModels::periodTextsFollowTheLanguageUnshown()
{
    QFETCH(bool, toRussian);
    QFETCH(QStringList, texts);
    support::Russian russian;
    // Starts in the opposite language, so the texts really have to change. The check before the
    // switch proves that they differ.
    QVERIFY(russian.set(!toRussian));
    Client client(settings(), m_data);
    auto* const period = client.nmea()->period();
    QVERIFY(period->values() != texts);
    QVERIFY(russian.set(toRussian));
    // Retries while the event loop runs, because the news of a language change may be delivered as
    // an event after set() has returned.
    QTRY_COMPARE(period->values(), texts);
    QCOMPARE(period->index(), 2);
}

void TestNtripModels::recentsRoundTrip()
{
    // Covers the three forms of an entry: with a port, without one, and with a port that is not a
    // number. The last two are read as port 0.
    settings().recents().setValue({"a:1", "b", "c:x"});
    {
        // The client lives in an inner scope, so the stored list is compared after its destruction
        // and includes anything saved at that point.
        Client client(settings(), m_data);
        auto* const recents = client.recents();
        QCOMPARE(recents->rowCount(), 3);
        QList<QPair<QString, int>> entries;
        for (int row = 0; row < recents->rowCount(); ++row) {
            QModelIndex const i = recents->index(row);
            // The custom roles start at 256, which is Qt::UserRole: 256 gives the host and 257 the
            // port.
            entries.append({recents->data(i, 256).toString(), recents->data(i, 257).toInt()});
        }
        QCOMPARE(entries, (QList<QPair<QString, int>>{{"a", 1}, {"b", 0}, {"c", 0}}));
        QCOMPARE(recents->roleNames().value(256), QByteArray("host"));
        QCOMPARE(recents->roleNames().value(257), QByteArray("port"));
        // Has to be announced before the call that logs it. Qt Test fails the test if the message
        // does not come.
        QTest::ignoreMessage(QtDebugMsg, "unexpected role 300");
        QVERIFY(!recents->data(recents->index(0), 300).isValid());
    }
    // Port 0 is written without a number, so the entry c:x comes back as plain c.
    QCOMPARE(settings().recents().value(), (QStringList{"a:1", "b", "c"}));
}

void TestNtripModels::atMostTenRecentsAreStored()
{
    {
        Client client(settings(), m_data);
        // Eleven casters, caster0 to caster10, each answer with a server name. The newest goes to
        // the front of the list.
        for (int i = 0; i < 11; ++i) {
            client.setHost(QStringLiteral("caster%1").arg(i));
            client.setPort(2101);
            client.infoReplied({QStringLiteral("S"), QString()});
        }
        // The same caster again, and one that does not name itself.
        client.infoReplied({QStringLiteral("S"), QString()});
        // An answer without a server name adds no entry. The repeated caster10 adds none either,
        // which leaves 11 rows.
        client.setHost(QStringLiteral("anonymous"));
        client.infoReplied({QString(), QString()});
        QCOMPARE(client.recents()->rowCount(), 11);
        QCOMPARE(client.recents()->data(client.recents()->index(0), 256).toString(), QStringLiteral("caster10"));
    }
    QStringList const stored = settings().recents().value();
    // The limit applies to what is stored and not to the list in memory. Of the 11 rows the
    // oldest, caster0, is dropped, so the stored list runs from caster10 down to caster1.
    QCOMPARE(stored.size(), 10);
    QCOMPARE(stored.first(), QStringLiteral("caster10:2101"));
    QCOMPARE(stored.last(), QStringLiteral("caster1:2101"));
}

void TestNtripModels::chosenRecentAsksTheCaster()
{
    settings().recents().setValue({"a:1", "b:2"});
    {
        Client client(settings(), m_data);
        QSignalSpy host(&client, &Client::hostChanged);
        QSignalSpy port(&client, &Client::portChanged);
        QSignalSpy info(&client, &Client::serverInfoChanged);
        // One selection sets host and port, stores both, clears the server text and sends a single
        // info request. The request must already carry the new values, so it has to come after
        // they are set.
        emit client.recents()->select(QStringLiteral("b"), 2);
        QCOMPARE(host.count(), 1);
        QCOMPARE(port.count(), 1);
        QCOMPARE(info.count(), 1);
        QCOMPARE(settings().host().value(), QStringLiteral("b"));
        QCOMPARE(settings().port().value(), 2);
        QCOMPARE(m_data.infos.size(), 1);
        QCOMPARE(m_data.infos.first().host, QStringLiteral("b"));
        QCOMPARE(m_data.infos.first().port, 2);
    }
    // The chosen caster moves to the front and is not added a second time.
    QCOMPARE(settings().recents().value(), (QStringList{"b:2", "a:1"}));
}

void TestNtripModels::serverInfo_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("info");
    QTest::addColumn<int>("recents");
    QTest::newRow("server") << "S" << "" << "S" << 1;
    QTest::newRow("server and version") << "S" << "Ntrip/2.0" << "S, Ntrip/2.0" << 1;
    // Without a server name the version is not shown alone, and the caster does not enter the
    // recent list.
    QTest::newRow("no server") << "" << "Ntrip/2.0" << "" << 0;
}

void TestNtripModels::serverInfo()
{
    QFETCH(QString, server);
    QFETCH(QString, version);
    QFETCH(QString, info);
    QFETCH(int, recents);

    Client client(settings(), m_data);
    client.setHost(QStringLiteral("h"));
    QSignalSpy changed(&client, &Client::serverInfoChanged);
    // Called through the registered observer, which is the way the data object reports an answer.
    m_data.observer->infoReplied({server, version});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(client.serverInfo(), info);
    QCOMPARE(client.recents()->rowCount(), recents);

    // Asking again empties the text until the answer.
    emit client.update();
    QCOMPARE(client.serverInfo(), QString());
    QCOMPARE(changed.count(), 2);
    // The text is already empty after update(), so a canceled request brings no further change
    // signal.
    m_data.observer->infoCanceled(QStringLiteral("Connection refused"));
    QCOMPARE(changed.count(), 2);
}

void TestNtripModels::sourceTableLists()
{
    Client client(settings(), m_data);
    auto* const table = client.sourceTable();
    emit table->request();
    QCOMPARE(m_data.tables.size(), 1);

    // No streams: the error lines are shown.
    m_data.table.parse("Unsuccessfull request:\n");
    // Arrives as a second piece without a line end and still counts as a line of its own, which
    // gives two error rows.
    m_data.table.parse("Connection refused");
    // The table is filled first and announced afterwards, because the models take over its content
    // when they are told of the update.
    m_data.observer->sourceTableUpdated();
    QCOMPARE(table->data()->rowCount(), 0);
    QCOMPARE(table->error()->rowCount(), 2);
    QCOMPARE(table->error()->data(table->error()->index(1), 256).toByteArray(), QByteArray("Connection refused"));
    // Error rows have the text role alone, so the next role gives an invalid value.
    QVERIFY(!table->error()->data(table->error()->index(1), 257).isValid());

    // One stream line, split at the semicolons: role 256 gives the second field, 257 the fourth
    // and 258 the twelfth, here 1. Role 259 returns the line itself.
    m_data.table.parse("STR;MP1;x;RTCM 3.2;;2;GPS;NET;DEU;50;8;1;0;sNTRIP;none;B;N;0;\r\n");
    m_data.observer->sourceTableUpdated();
    QCOMPARE(table->data()->rowCount(), 1);
    QModelIndex const row = table->data()->index(0);
    QCOMPARE(table->data()->data(row, 256).toByteArray(), QByteArray("MP1"));
    QCOMPARE(table->data()->data(row, 257).toByteArray(), QByteArray("RTCM 3.2"));
    QCOMPARE(table->data()->data(row, 258).toByteArray(), QByteArray("1"));
    QVERIFY(table->data()->data(row, 259).toByteArray().startsWith("STR;MP1;"));
    QCOMPARE(table->data()->roleNames().value(256), QByteArray("mountPoint"));
    QCOMPARE(table->error()->roleNames().value(256), QByteArray("name"));

    // Clearing empties both list models and also the table of the data object, so old rows cannot
    // return with the next update.
    emit table->clear();
    QCOMPARE(table->data()->rowCount(), 0);
    QCOMPARE(table->error()->rowCount(), 0);
    QCOMPARE(m_data.table.data().count(), 0);
    QCOMPARE(m_data.table.error().count(), 0);
}

void TestNtripModels::selectedMountPointIsStored()
{
    Client client(settings(), m_data);
    QSignalSpy changed(&client, &Client::mountPointChanged);
    // Choosing a row emits select() with the mount point name. The client treats it like a
    // property write: it signals, stores the name and uses it in later requests.
    emit client.sourceTable()->data()->select(QStringLiteral("MP2"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(client.mountPoint(), QStringLiteral("MP2"));
    QCOMPARE(settings().mountPoint().value(), QStringLiteral("MP2"));
    emit client.corrections()->request();
    QCOMPARE(m_data.streams.last().mountPoint, QStringLiteral("MP2"));
}

void TestNtripModels::requestsCarryTheRecord()
{
    Client client(settings(), m_data);
    client.setHost(QStringLiteral("h"));
    client.setPort(7);
    client.setMountPoint(QStringLiteral("M"));
    // The source table and corrections requests are filled from the same values, so a change made
    // through the client's setters reaches both.
    emit client.sourceTable()->request();
    emit client.corrections()->request();
    QCOMPARE(m_data.tables.last().host, QStringLiteral("h"));
    QCOMPARE(m_data.streams.last().port, 7);
    QCOMPARE(m_data.streams.last().mountPoint, QStringLiteral("M"));
}

void TestNtripModels::correctionsModel()
{
    Client client(settings(), m_data);
    auto* const corrections = client.corrections();
    // The corrections model registers itself with the corrections object, separately from the
    // client, which observes the data object.
    QCOMPARE(m_data.corrections.observer, corrections);
    QSignalSpy process(corrections, &receiver::model::tools::ntrip::client::Corrections::processChanged);
    QSignalSpy packets(corrections, &receiver::model::tools::ntrip::client::Corrections::packetsChanged);
    QSignalSpy bytes(corrections, &receiver::model::tools::ntrip::client::Corrections::bytesChanged);
    QSignalSpy date(corrections, &receiver::model::tools::ntrip::client::Corrections::dateLastChanged);
    QSignalSpy error(corrections, &receiver::model::tools::ntrip::client::Corrections::error);

    m_data.corrections.observer->started();
    QVERIFY(corrections->process());
    Arrived arrived;
    arrived.bytes = 10;
    arrived.packets = 1;
    arrived.dateLast = QStringLiteral("01.02.2026 10:00:00");
    m_data.corrections.observer->arrivedUpdated(arrived);
    // The same numbers a second time: each report signals packets, bytes and date again, even if
    // nothing has changed.
    m_data.corrections.observer->arrivedUpdated(arrived);
    QCOMPARE(packets.count(), 2);
    QCOMPARE(bytes.count(), 2);
    QCOMPARE(date.count(), 2);
    QCOMPARE(corrections->property("bytes").toULongLong(), 10u);
    QCOMPARE(corrections->packets(), 1u);
    QCOMPARE(corrections->dateLast(), arrived.dateLast);

    m_data.corrections.observer->errorOccured(QStringLiteral("Ntrip Client: x"));
    QCOMPARE(error.count(), 1);
    QCOMPARE(error.first().first().toString(), QStringLiteral("Ntrip Client: x"));
    m_data.corrections.observer->stoped();
    QVERIFY(!corrections->process());
    // One signal for the start and one for the stop. The error in between did not touch the
    // process state.
    QCOMPARE(process.count(), 2);

    // Both signals act as commands that the model passes to the corrections object, one call for
    // each.
    emit corrections->stop();
    emit corrections->abort();
    QCOMPARE(m_data.corrections.stops, 1);
    QCOMPARE(m_data.corrections.aborts, 1);
}

// The password is kept by the settings layer alone, in a file only its owner
// may read, and never written to the log.
void TestNtripModels::passwordOnlyInThePrivateFile()
{
    // Must name the same file as reopen(), since its permissions are checked directly on disk.
    QString const path = m_dir->filePath(QStringLiteral("ViziziZIDU.ini"));
    {
        // The scope ends the client before reopen() destroys the settings it refers to.
        Client client(settings(), m_data);
        client.setPassword(secret);
        emit client.update();
        emit client.corrections()->request();
    }
    // After reopening, the password can only come from the file and not from values left in
    // memory.
    reopen();
    QCOMPARE(settings().password().value(), secret);
    Client client(settings(), m_data);
    QCOMPARE(client.password(), secret);
    // Masks out everything except the rights of group and others. An empty result means that none
    // of them is set.
    QCOMPARE(QFile::permissions(path) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther
                                         | QFile::ExeGroup | QFile::ExeOther),
             QFile::Permissions());
    QVERIFY(QFile::permissions(path).testFlag(QFile::ReadOwner));
}

void TestNtripModels::cleanupTestCase()
{
    // Recording ends before the list is searched. The check stands in the last function to run, so
    // it covers the messages of all tests, including those that set the password.
    qInstallMessageHandler(previousHandler);
    for (QString const& line : logged)
        QVERIFY2(!line.contains(secret), qPrintable(line));
}

// Runs the tests with a QCoreApplication and no GUI, which still provides the event loop that
// QTRY_COMPARE needs.
QTEST_GUILESS_MAIN(TestNtripModels)
#include "tst_ntrip_models.moc"
