#include "communication/Device.h"
#include "settings/Collection.h"
#include "support/RecordingHub.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using protocol_t = communication::Device::protocol_t;
using authorization_t = communication::IDevice::authorization_t;

// What the stand-in protocols of one search did.
struct Script
{
    // The protocol values that confirm; every other one fails.
    QList<protocol_t> confirming;
    QList<protocol_t> tried;
    QList<authorization_t> authorizations;
    QList<protocol_t> deleted;
    // Set while a stand-in is inside its call to the search.
    QObject const* inVerdict = nullptr;
    bool deletedInsideOwnCall = false;
};

// A device protocol that answers from the event loop, never from within
// confirm(), as the real ones do.
class StandInProtocol : public QObject, public receiver::IProtocol
{
public:
    StandInProtocol(protocol_t value, Script& script, receiver::IProtocolObserver& observer)
        : m_value(value)
        , m_script(script)
        , m_observer(observer)
    {
    }

    ~StandInProtocol() override
    {
        m_script.deleted << m_value;
        if (m_script.inVerdict == this)
            m_script.deletedInsideOwnCall = true;
    }

    void confirm(authorization_t authorization) override
    {
        m_script.tried << m_value;
        m_script.authorizations << authorization;
        QTimer::singleShot(0, this, [this] { verdict(); });
    }

    void setDownloadMode(bool) override {}

private:
    void verdict()
    {
        m_script.inVerdict = this;
        if (m_script.confirming.contains(m_value))
            m_observer.confirmOccured(m_value);
        else
            m_observer.confirmFailed();
        // Still alive after the call: the search may only schedule the end.
        m_script.inVerdict = nullptr;
    }

    protocol_t const m_value;
    Script& m_script;
    receiver::IProtocolObserver& m_observer;
};

struct Outcome : communication::IDeviceObserver
{
    int found = 0;
    int notFound = 0;
    void deviceFound() override { ++found; }
    void deviceNotFound() override { ++notFound; }
    int verdicts() const { return found + notFound; }
};

// The real settings over a throw-away file.
class Settings
{
public:
    Settings()
        : m_collection(std::make_unique<settings::Collection>(m_dir.filePath(QStringLiteral("settings.ini"))))
    {
    }

    settings::IConnection& connection() { return m_collection->connection(); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<settings::Collection> m_collection;
};

// A search with stand-in protocols for the values 0 and 1, like the
// program's own; other values have none.
struct Fixture
{
    support::RecordingHub hub;
    Settings settings;
    Script script;
    Outcome outcome;
    communication::Device device{hub, settings.connection(), outcome,
                                 [this](protocol_t value, receiver::Signals&, receiver::IProtocolObserver& observer)
                                     -> std::unique_ptr<receiver::IProtocol> {
                                     if (value != 0 && value != 1)
                                         return nullptr;
                                     return std::make_unique<StandInProtocol>(value, script, observer);
                                 }};

    void setProtocols(QList<protocol_t> const& list, protocol_t last)
    {
        settings.connection().receiverProtocol().protocols().setValue(list);
        settings.connection().receiverProtocol().last().setValue(last);
    }

    bool waitVerdict(int ms = 2000)
    {
        return QTest::qWaitFor([this] { return outcome.verdicts() > 0; }, ms);
    }
};

using Kind = settings::connection::ISource::Source;

// One recognisable text per port setting of a kind and role.
void markPorts(settings::connection::IPort& port)
{
    port.serialPort().lastConnection().portName().setValue(QStringLiteral("serial-last"));
    port.serialPort().confirmedConnection().portName().setValue(QStringLiteral("serial-confirmed"));
    port.bluetooth().lastConnection().name().setValue(QStringLiteral("bt-last"));
    port.bluetooth().confirmedConnection().name().setValue(QStringLiteral("bt-confirmed"));
    port.network().lastConnection().tcp().host().setValue(QStringLiteral("net-last"));
    port.network().confirmedConnection().tcp().host().setValue(QStringLiteral("net-confirmed"));
    port.proxy().lastConnection().tcp().host().setValue(QStringLiteral("proxy-last"));
    port.proxy().confirmedConnection().tcp().host().setValue(QStringLiteral("proxy-confirmed"));
}

// The marks as they stand: serial, Bluetooth, network, proxy; last and
// confirmed for each.
QStringList readPorts(settings::connection::IPort& port)
{
    return {port.serialPort().lastConnection().portName().value(),
            port.serialPort().confirmedConnection().portName().value(),
            port.bluetooth().lastConnection().name().value(),
            port.bluetooth().confirmedConnection().name().value(),
            port.network().lastConnection().tcp().host().value(),
            port.network().confirmedConnection().tcp().host().value(),
            port.proxy().lastConnection().tcp().host().value(),
            port.proxy().confirmedConnection().tcp().host().value()};
}

} // namespace

class TestDevice : public QObject
{
    Q_OBJECT

private slots:
    // The order in which the protocols are tried, all failing unless one
    // confirms.
    void order_data()
    {
        QTest::addColumn<QList<protocol_t>>("list");
        QTest::addColumn<protocol_t>("last");
        QTest::addColumn<bool>("authorization");
        QTest::addColumn<QList<protocol_t>>("confirming");
        QTest::addColumn<QList<protocol_t>>("tried");

        using L = QList<protocol_t>;
        QTest::newRow("last confirmed first") << L{0, 1} << 1 << false << L{} << L{1, 0};
        QTest::newRow("adjacent repeat dropped") << L{0, 0, 1} << 0 << false << L{} << L{0, 1};
        QTest::newRow("distant repeat kept") << L{0, 1, 0} << 1 << false << L{} << L{1, 0, 0};
        QTest::newRow("authorization brings 2 first, 2 skipped") << L{0, 1, 2} << 0 << true << L{} << L{1, 0};
        QTest::newRow("authorization without 2 in the list") << L{0, 1} << 1 << true << L{} << L{1, 0};
        QTest::newRow("2 only with the flag") << L{0, 1, 2} << 0 << false << L{} << L{0, 1};
        QTest::newRow("last not in the list") << L{1, 0} << 5 << false << L{} << L{1, 0};
        QTest::newRow("only values without a protocol") << L{2, 3} << 0 << false << L{} << L{};
        QTest::newRow("the first that confirms wins") << L{0, 1} << 0 << false << L{0, 1} << L{0};
        QTest::newRow("the second confirms") << L{0, 1} << 0 << false << L{1} << L{0, 1};
    }

    void order()
    {
        QFETCH(QList<protocol_t>, list);
        QFETCH(protocol_t, last);
        QFETCH(bool, authorization);
        QFETCH(QList<protocol_t>, confirming);
        QFETCH(QList<protocol_t>, tried);

        Fixture f;
        f.setProtocols(list, last);
        f.script.confirming = confirming;
        authorization_t const start{authorization, QStringLiteral("user"), QStringLiteral("secret")};
        f.device.find(start);
        QVERIFY(f.waitVerdict());
        QTest::qWait(20);

        QCOMPARE(f.script.tried, tried);
        for (authorization_t const& given : f.script.authorizations)
            QVERIFY(given == start);
        bool const success = !confirming.isEmpty() && !tried.isEmpty() && confirming.contains(tried.last());
        QCOMPARE(f.outcome.found, success ? 1 : 0);
        QCOMPARE(f.outcome.notFound, success ? 0 : 1);
        QCOMPARE(f.settings.connection().receiverProtocol().last().value(), success ? tried.last() : last);
        // Each protocol is deleted when the next one is tried; the last one
        // tried stays until the port closes.
        QCOMPARE(f.script.deleted.size(), qMax(qsizetype(0), tried.size() - 1));
        QVERIFY(!f.script.deletedInsideOwnCall);
    }

    // Success commits the kind, the protocol and the port settings of that
    // kind (network: then the proxy); failure restores them from the last
    // confirmed connection. Other kinds are left alone.
    void commitAndRollBack_data()
    {
        QTest::addColumn<Kind>("tried");
        QTest::addColumn<Kind>("confirmed");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QStringList>("ports");

        QTest::newRow("modem over network with proxy")
            << Kind::Network << Kind::SerialPort << true
            << QStringList{"serial-last", "serial-confirmed", "bt-last", "bt-confirmed",
                           "net-last", "net-last", "proxy-last", "proxy-last"};
        QTest::newRow("receiver over serial")
            << Kind::SerialPort << Kind::Network << true
            << QStringList{"serial-last", "serial-last", "bt-last", "bt-confirmed",
                           "net-last", "net-confirmed", "proxy-last", "proxy-confirmed"};
        QTest::newRow("receiver over Bluetooth")
            << Kind::Bluetooth << Kind::SerialPort << true
            << QStringList{"serial-last", "serial-confirmed", "bt-last", "bt-last",
                           "net-last", "net-confirmed", "proxy-last", "proxy-confirmed"};
        QTest::newRow("Bluetooth fails after serial")
            << Kind::Bluetooth << Kind::SerialPort << false
            << QStringList{"serial-confirmed", "serial-confirmed", "bt-last", "bt-confirmed",
                           "net-last", "net-confirmed", "proxy-last", "proxy-confirmed"};
        QTest::newRow("serial fails after network")
            << Kind::SerialPort << Kind::Network << false
            << QStringList{"serial-last", "serial-confirmed", "bt-last", "bt-confirmed",
                           "net-confirmed", "net-confirmed", "proxy-confirmed", "proxy-confirmed"};
    }

    void commitAndRollBack()
    {
        QFETCH(Kind, tried);
        QFETCH(Kind, confirmed);
        QFETCH(bool, success);
        QFETCH(QStringList, ports);

        Fixture f;
        auto& connection = f.settings.connection();
        f.setProtocols({0, 1}, 0);
        f.script.confirming = success ? QList<protocol_t>{1} : QList<protocol_t>{};
        connection.source().lastConnection().setValue(tried);
        connection.source().confirmedConnection().setValue(confirmed);
        markPorts(connection.port());

        f.device.find({false, {}, {}});
        QVERIFY(f.waitVerdict());

        QCOMPARE(f.outcome.found, success ? 1 : 0);
        QCOMPARE(connection.source().lastConnection().value(), success ? tried : confirmed);
        QCOMPARE(connection.source().confirmedConnection().value(), success ? tried : confirmed);
        QCOMPARE(connection.receiverProtocol().last().value(), success ? 1 : 0);
        QCOMPARE(readPorts(connection.port()), ports);
    }

    // An empty list fails at once, within find(), with the roll-back.
    void emptyListFailsAtOnce()
    {
        Fixture f;
        auto& connection = f.settings.connection();
        f.setProtocols({}, 1);
        connection.source().lastConnection().setValue(Kind::Network);
        connection.source().confirmedConnection().setValue(Kind::SerialPort);
        f.device.find({false, {}, {}});
        QCOMPARE(f.outcome.notFound, 1);
        QCOMPARE(connection.source().lastConnection().value(), Kind::SerialPort);
        QCOMPARE(connection.receiverProtocol().last().value(), 1);
        QVERIFY(f.script.tried.isEmpty());
    }

    // A port that closes during the search ends it silently: the protocol is
    // deleted, nothing is written, nothing reported, and its late verdict
    // is ignored.
    void resetDuringSearch()
    {
        Fixture f;
        auto& connection = f.settings.connection();
        f.setProtocols({0, 1}, 0);
        f.script.confirming = {0};
        connection.source().lastConnection().setValue(Kind::Network);
        connection.source().confirmedConnection().setValue(Kind::SerialPort);

        // The stand-in has asked but not yet answered.
        f.device.find({false, {}, {}});
        QCOMPARE(f.script.tried, QList<protocol_t>{0});
        f.device.reset();
        QCOMPARE(f.script.deleted, QList<protocol_t>{0});
        QTest::qWait(30);
        QCOMPARE(f.outcome.verdicts(), 0);
        QCOMPARE(connection.source().lastConnection().value(), Kind::Network);
        QCOMPARE(connection.source().confirmedConnection().value(), Kind::SerialPort);
    }

    // Verdicts while no search runs change nothing.
    void verdictWithoutSearchIgnored_data()
    {
        QTest::addColumn<bool>("afterConfirmation");
        QTest::addColumn<bool>("confirming");
        QTest::newRow("idle, confirmation") << false << true;
        QTest::newRow("idle, failure") << false << false;
        QTest::newRow("confirmed, confirmation") << true << true;
        QTest::newRow("confirmed, failure") << true << false;
    }

    void verdictWithoutSearchIgnored()
    {
        QFETCH(bool, afterConfirmation);
        QFETCH(bool, confirming);
        Fixture f;
        auto& connection = f.settings.connection();
        f.setProtocols({0}, 0);
        f.script.confirming = {0};
        connection.source().lastConnection().setValue(Kind::Network);
        connection.source().confirmedConnection().setValue(Kind::SerialPort);
        if (afterConfirmation) {
            f.device.find({false, {}, {}});
            QVERIFY(f.waitVerdict());
            QCOMPARE(f.outcome.found, 1);
        }
        int const verdicts = f.outcome.verdicts();
        connection.source().lastConnection().setValue(Kind::Bluetooth);

        if (confirming)
            f.device.confirmOccured(1);
        else
            f.device.confirmFailed();
        f.device.stop();

        QCOMPARE(f.outcome.verdicts(), verdicts);
        QCOMPARE(connection.source().lastConnection().value(), Kind::Bluetooth);
        QCOMPARE(connection.receiverProtocol().last().value(), 0);
        QCOMPARE(f.script.tried.size(), afterConfirmation ? 1 : 0);
    }

    // A protocol whose verdict leads to its own deletion (the next protocol
    // replaces it, or the failure closes the port and the port's stop resets
    // the search) lives until its call has returned, and is then deleted
    // from the event loop, cut off from the hub.
    void deletionInsideVerdictDeferred()
    {
        Fixture f;
        f.setProtocols({0, 1}, 0);
        QObject listener;
        QList<QByteArray> heard;
        // Reset on the failure, as a port that stops at once does.
        struct Resetting : communication::IDeviceObserver
        {
            communication::Device* device = nullptr;
            int notFound = 0;
            void deviceFound() override {}
            void deviceNotFound() override
            {
                ++notFound;
                device->reset();
            }
        } resetting;
        communication::Device device(f.hub, f.settings.connection(), resetting,
                                     [&](protocol_t value, receiver::Signals& hub, receiver::IProtocolObserver& observer)
                                         -> std::unique_ptr<receiver::IProtocol> {
                                         auto protocol = std::make_unique<StandInProtocol>(value, f.script, observer);
                                         QObject::connect(&hub, &receiver::Signals::responsedRawData, protocol.get(),
                                                          [&heard, value](QByteArray const& bytes) {
                                                              heard << QByteArray::number(value) + ':' + bytes;
                                                          });
                                         return protocol;
                                     });
        resetting.device = &device;
        device.find({false, {}, {}});
        QVERIFY(QTest::qWaitFor([&] { return resetting.notFound > 0; }, 2000));
        // Nothing is deleted while its own call runs.
        QVERIFY(!f.script.deletedInsideOwnCall);
        // Raw data now reaches no retired protocol.
        emit f.hub.hub().responsedRawData("late");
        QVERIFY(QTest::qWaitFor([&] { return f.script.deleted.size() == 2; }, 1000));
        QCOMPARE(f.script.deleted, (QList<protocol_t>{0, 1}));
        QVERIFY(!heard.contains("0:late"));
        QVERIFY(!heard.contains("1:late"));
    }

    // A new start deletes the winner of the last search at once.
    void findReplacesWinner()
    {
        Fixture f;
        f.setProtocols({0}, 0);
        f.script.confirming = {0};
        f.device.find({false, {}, {}});
        QVERIFY(f.waitVerdict());
        QVERIFY(f.script.deleted.isEmpty());
        f.script.confirming = {};
        f.device.find({false, {}, {}});
        QCOMPARE(f.script.deleted, QList<protocol_t>{0});
        QVERIFY(QTest::qWaitFor([&] { return f.outcome.notFound == 1; }, 2000));
        // The second search failed against the value the first committed.
        QCOMPARE(f.settings.connection().receiverProtocol().last().value(), 0);
    }
};

QTEST_GUILESS_MAIN(TestDevice)
#include "tst_device.moc"
