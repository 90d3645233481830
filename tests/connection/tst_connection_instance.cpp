/*
 * Tests which settings each start mode reads, what its save writes back, and what a whole
 * connection::Instance then reports. The save checks are templates over three kind structs that
 * offer the same static members, so one body serves serial, Bluetooth and network. Each check
 * calls prepare(), builds the mode, compares its device, saves, and compares the source, the last
 * connection and the recent list. The other tests run an Instance against a RecordingObserver,
 * with a pseudo terminal where a port must really open. They clear the observer between steps so
 * that each compare covers one step only.
 */
#include "PtyPair.h"
#include "RecordingObserver.h"
#include "TempSettings.h"

#include "connection/Instance.h"
#include "connection/port/start_mode/settings/Bluetooth.h"
#include "connection/port/start_mode/settings/Network.h"
#include "connection/port/start_mode/settings/SerialPort.h"

#include <QTest>

#include <memory>

namespace mode = connection::port::start_mode::settings;
using settings::IConnection;
using settings::connection::ISource;

namespace {

// What a start-mode test needs to know of one kind of port settings: how to
// mark a set of them and read the mark back.
struct SerialKind
{
    static constexpr ISource::Source kind = ISource::SerialPort;
    template <typename M>
    using Mode = mode::SerialPort<M>;
    static auto& modes(IConnection& c) { return c.port().serialPort(); }
    // The collection is not needed for a serial port; it is taken so that templates can call
    // mark() the same way for every kind.
    static void mark(IConnection& c, settings::connection::port::ISerialPort& s, QString const& tag)
    {
        Q_UNUSED(c);
        s.portName().setValue(tag);
    }
    static QString markOf(settings::connection::port::ISerialPort const& s) { return s.portName().value(); }
    // Goes through the confirmed settings, so a call also overwrites the confirmed settings of
    // this kind. The newest entry gets index 0 and pushes older ones back.
    static void add(IConnection& c, QString const& tag)
    {
        mark(c, modes(c).confirmedConnection(), tag);
        c.port().recent().add(modes(c).confirmedConnection());
    }
    static QString recentMark(IConnection& c, qint64 i)
    {
        auto const* s = c.port().recent().serialPort(i);
        return s ? markOf(*s) : QStringLiteral("<none>");
    }
};

struct BluetoothKind
{
    static constexpr ISource::Source kind = ISource::Bluetooth;
    template <typename M>
    using Mode = mode::Bluetooth<M>;
    static auto& modes(IConnection& c) { return c.port().bluetooth(); }
    static void mark(IConnection&, settings::connection::port::IBluetooth& s, QString const& tag)
    {
        // The name alone is the mark. All marked sets share one address, so the counts expected
        // below also show that entries differing in name stay separate in the recent list.
        s.name().setValue(tag);
        s.address().setValue(QStringLiteral("00:11:22:33:44:55"));
    }
    static QString markOf(settings::connection::port::IBluetooth const& s) { return s.name().value(); }
    static void add(IConnection& c, QString const& tag)
    {
        mark(c, modes(c).confirmedConnection(), tag);
        c.port().recent().add(modes(c).confirmedConnection());
    }
    static QString recentMark(IConnection& c, qint64 i)
    {
        auto const* s = c.port().recent().bluetooth(i);
        return s ? markOf(*s) : QStringLiteral("<none>");
    }
};

// The network mark is the end point's host and the proxy's host together.
struct NetworkKind
{
    static constexpr ISource::Source kind = ISource::Network;
    template <typename M>
    using Mode = mode::Network<M>;
    static auto& modes(IConnection& c) { return c.port().network(); }
    // Network and proxy settings are stored apart but in parallel new, last and confirmed sets.
    // The set is found by comparing addresses, so s must be the object held by the collection, not
    // a copy; anything that is neither new nor last is taken as confirmed.
    static settings::connection::port::IProxy& proxyOf(IConnection& c, settings::connection::port::INetwork& s)
    {
        auto& n = modes(c);
        auto& p = c.port().proxy();
        if (&s == &n.newConnection())
            return p.newConnection();
        if (&s == &n.lastConnection())
            return p.lastConnection();
        return p.confirmedConnection();
    }
    static void mark(IConnection& c, settings::connection::port::INetwork& s, QString const& tag)
    {
        s.tcp().host().setValue(tag);
        s.tcp().port().setValue(QStringLiteral("8002"));
        auto& proxy = proxyOf(c, s);
        // The proxy gets a host of its own, derived from the tag, so a save that moved only the
        // network half would show in the mark.
        proxy.enabled().setValue(true);
        proxy.tcp().host().setValue(tag + QStringLiteral("-proxy"));
        proxy.tcp().port().setValue(QStringLiteral("3128"));
    }
    static QString markOf(settings::connection::port::INetwork const& s, settings::connection::port::IProxy const& p)
    {
        return s.tcp().host().value() + QLatin1Char('|') + p.tcp().host().value();
    }
    static QString lastMark(IConnection& c)
    {
        return markOf(modes(c).lastConnection(), c.port().proxy().lastConnection());
    }
    static void add(IConnection& c, QString const& tag)
    {
        mark(c, modes(c).confirmedConnection(), tag);
        c.port().recent().add(modes(c).confirmedConnection(), c.port().proxy().confirmedConnection());
    }
    static QString recentMark(IConnection& c, qint64 i)
    {
        // An entry comes as a network and proxy pair, and both pointers must be set before either
        // is read.
        auto const [n, p] = c.port().recent().network(i);
        return n && p ? markOf(*n, *p) : QStringLiteral("<none>");
    }
};

template <typename K>
QString lastMarkOf(IConnection& c)
{
    // The choice is made at compile time: markOf() of a network takes two arguments, so the
    // general branch would not compile for it.
    if constexpr (std::is_same_v<K, NetworkKind>)
        return NetworkKind::lastMark(c);
    else
        return K::markOf(K::modes(c).lastConnection());
}

// Neither type can be deduced from the nested Mode, so callers name both.
template <typename K, typename M>
QString deviceMark(typename K::template Mode<M> const& m)
{
    if constexpr (std::is_same_v<K, NetworkKind>)
        return NetworkKind::markOf(m.device(), m.proxy());
    else
        return K::markOf(m.device());
}

// For the tag "new" this gives "new" for serial and Bluetooth, and "new|new-proxy" for network.
template <typename K>
QString expected(QString const& tag)
{
    if constexpr (std::is_same_v<K, NetworkKind>)
        return tag + QLatin1Char('|') + tag + QStringLiteral("-proxy");
    else
        return tag;
}

// Settings before a save: the new, last and confirmed kinds all differ; the
// recent list holds an entry of another kind first, then one of this kind.
template <typename K>
void prepare(IConnection& c)
{
    // Relies on the kinds being numbered 0 to 2. For kind 1, other is 2 and third is 0, so the
    // three source values differ and any mix-up shows.
    auto const other = ISource::Source((K::kind + 1) % 3);
    auto const third = ISource::Source((K::kind + 2) % 3);
    c.source().newConnection().setValue(K::kind);
    c.source().lastConnection().setValue(other);
    c.source().confirmedConnection().setValue(third);
    K::mark(c, K::modes(c).newConnection(), QStringLiteral("new"));
    K::mark(c, K::modes(c).lastConnection(), QStringLiteral("last"));
    // Must come before the entry of the other kind, which then takes index 0 and moves this one to
    // 1; the recent checks use both positions.
    K::add(c, QStringLiteral("recent"));
    if (other == ISource::SerialPort)
        SerialKind::add(c, QStringLiteral("other"));
    else if (other == ISource::Bluetooth)
        BluetoothKind::add(c, QStringLiteral("other"));
    else
        NetworkKind::add(c, QStringLiteral("other"));
    // now: recent 0 "other" (another kind), recent 1 "recent"
}

// A failed compare returns from this function only, but QTest still marks the row as failed. The
// same holds for the three checks below.
template <typename K>
void checkNew()
{
    test::TempSettings settings;
    IConnection& c = settings.connection();
    prepare<K>(c);
    // Copied before the save, because the save replaces the value.
    auto const other = c.source().lastConnection().value();
    typename K::template Mode<mode::New> m(c.source(), c.port());
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's own arguments.
    QCOMPARE((deviceMark<K, mode::New>(m)), expected<K>("new"));
    m.save();
    // Reading the file anew proves that the values were stored. reopen() destroys the collection c
    // refers to, so the checks from here on use a fresh reference.
    settings.reopen();
    IConnection& after = settings.connection();
    // The save shifts the sources by one: the old last kind becomes confirmed, and the kind just
    // started becomes last.
    QCOMPARE(after.source().confirmedConnection().value(), other);
    QCOMPARE(after.source().lastConnection().value(), K::kind);
    QCOMPARE(lastMarkOf<K>(after), expected<K>("new"));
    // Two entries from prepare() plus the one saved, which stands at the front.
    QCOMPARE(after.port().recent().count(), 3);
    QCOMPARE(after.port().recent().source(0), K::kind);
    QCOMPARE(K::recentMark(after, 0), expected<K>("new"));
}

template <typename K>
void checkLast()
{
    test::TempSettings settings;
    IConnection& c = settings.connection();
    prepare<K>(c);
    // Starting the last connection again does not shift the sources, so both values are kept here
    // and expected back unchanged.
    auto const last = c.source().lastConnection().value();
    auto const confirmed = c.source().confirmedConnection().value();
    typename K::template Mode<mode::Last> m(c.source(), c.port());
    QCOMPARE((deviceMark<K, mode::Last>(m)), expected<K>("last"));
    m.save();
    settings.reopen();
    IConnection& after = settings.connection();
    QCOMPARE(after.source().lastConnection().value(), last);
    QCOMPARE(after.source().confirmedConnection().value(), confirmed);
    QCOMPARE(lastMarkOf<K>(after), expected<K>("last"));
    // Although the sources stay, the device is still put at the front of the recent list: 2
    // entries become 3.
    QCOMPARE(after.port().recent().count(), 3);
    QCOMPARE(K::recentMark(after, 0), expected<K>("last"));
}

template <typename K>
void checkRecent()
{
    test::TempSettings settings;
    IConnection& c = settings.connection();
    prepare<K>(c);
    auto const other = c.source().lastConnection().value();
    // Index 1 is the entry of this kind; index 0 belongs to another kind and is left to the
    // fallback check.
    typename K::template Mode<mode::Recent> m(c.source(), c.port(), 1);
    QCOMPARE((deviceMark<K, mode::Recent>(m)), expected<K>("recent"));
    m.save();
    settings.reopen();
    IConnection& after = settings.connection();
    // The sources shift as they do for a new connection, and the entry's settings become the last
    // ones.
    QCOMPARE(after.source().confirmedConnection().value(), other);
    QCOMPARE(after.source().lastConnection().value(), K::kind);
    QCOMPARE(lastMarkOf<K>(after), expected<K>("recent"));
    // The list itself is left as it was.
    QCOMPARE(after.port().recent().count(), 2);
    QCOMPARE(K::recentMark(after, 1), expected<K>("recent"));
}

// An entry of another kind has no settings of this one: the last
// connection's settings stand in and are saved.
template <typename K>
void checkRecentFallback()
{
    test::TempSettings settings;
    IConnection& c = settings.connection();
    prepare<K>(c);
    auto const other = c.source().lastConnection().value();
    // Index 0 holds the other kind, so looking up settings of this kind there finds nothing.
    typename K::template Mode<mode::Recent> m(c.source(), c.port(), 0);
    // The message is required, not just hidden, and since it is announced after the mode is built
    // it has to come when the settings are read or saved.
    QTest::ignoreMessage(QtDebugMsg, "unexpected error");
    QCOMPARE((deviceMark<K, mode::Recent>(m)), expected<K>("last"));
    m.save();
    QCOMPARE(c.source().confirmedConnection().value(), other);
    // The sources shift as for a proper entry, even though the device came from the last
    // connection.
    QCOMPARE(c.source().lastConnection().value(), K::kind);
    QCOMPARE(lastMarkOf<K>(c), expected<K>("last"));
    QCOMPARE(c.port().recent().count(), 2);
}

} // namespace

class tst_connection_instance : public QObject
{
    Q_OBJECT

private slots:
    void saveTable_data();
    void saveTable();
    void authorizationOfSerialAndBluetooth();

    void startWhileOpenStopsFirst();
    void unknownKind();
    void sendWithoutPort();
    void recentLowEnergyEntryOpensLowEnergyPort();
    void nothingChosenOpensNothing_data();
    void nothingChosenOpensNothing();
};

void tst_connection_instance::saveTable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("mode");
    // Three kinds times four modes give twelve rows, named like "Last 1".
    for (int kind : {0, 1, 2}) {
        for (char const* m : {"New", "Last", "Recent", "RecentFallback"})
            QTest::addRow("%s %d", m, kind) << kind << QString::fromLatin1(m);
    }
}

void tst_connection_instance::saveTable()
{
    QFETCH(int, kind);
    QFETCH(QString, mode);
    // The argument is an empty struct passed only for its type, which decltype turns back into the
    // template argument. This is how a number and a text from the table reach code that is chosen
    // at compile time.
    auto run = [&mode](auto kindTag) {
        using K = decltype(kindTag);
        if (mode == QLatin1String("New"))
            checkNew<K>();
        else if (mode == QLatin1String("Last"))
            checkLast<K>();
        else if (mode == QLatin1String("Recent"))
            checkRecent<K>();
        else
            checkRecentFallback<K>();
    };
    if (kind == 0)
        run(SerialKind{});
    else if (kind == 1)
        run(BluetoothKind{});
    else
        run(NetworkKind{});
}

void tst_connection_instance::authorizationOfSerialAndBluetooth()
{
    test::TempSettings settings;
    // The login is set before any mode is built, so the serial and Bluetooth modes could pick it
    // up; they must still report no authorization.
    settings->port().network().newConnection().tcp().login().setValue(QStringLiteral("admin"));
    mode::SerialPort<mode::New> serial(settings->source(), settings->port());
    mode::Bluetooth<mode::Last> bluetooth(settings->source(), settings->port());
    connection::IObserver::authorization_t const none{false, {}, {}};
    QCOMPARE(serial.authorization(), none);
    QCOMPARE(bluetooth.authorization(), none);
    mode::Network<mode::New> network(settings->source(), settings->port());
    // A login alone is enough for the first member to be true; the third stays empty as nothing
    // was set for it.
    QCOMPARE(network.authorization(), (connection::IObserver::authorization_t(true, "admin", "")));
}

void tst_connection_instance::startWhileOpenStopsFirst()
{
    test::PtyPair pty;
    QVERIFY(pty.isReady());
    test::TempSettings settings;
    settings->source().newConnection().setValue(ISource::SerialPort);
    // The port name is one end of a pseudo terminal pair, so the open succeeds without any
    // hardware.
    settings->port().serialPort().newConnection().portName().setValue(pty.first());
    test::RecordingObserver observer;
    connection::Instance instance(settings.connection(), observer);
    instance.startNew();
    QCOMPARE(observer.count(QStringLiteral("start:0,,")), 1);
    observer.clear();
    // The test never fills in the last connection itself: the first start has to have stored it,
    // or nothing could be opened here.
    instance.startLast();
    // The order matters: the old port reports its stop before the new one says anything, so the
    // observer never sees two connections open at once.
    QCOMPARE(observer.events().size(), 3);
    QCOMPARE(observer.events().at(0), QStringLiteral("stop"));
    QVERIFY(observer.events().at(1).startsWith(QStringLiteral("message:") + pty.first()));
    QCOMPARE(observer.events().at(2), QStringLiteral("start:0,,"));
}

void tst_connection_instance::unknownKind()
{
    test::PtyPair pty;
    QVERIFY(pty.isReady());
    test::TempSettings settings;
    settings->source().newConnection().setValue(ISource::SerialPort);
    settings->port().serialPort().newConnection().portName().setValue(pty.first());
    test::RecordingObserver observer;
    connection::Instance instance(settings.connection(), observer);
    // Opens a real port first, so that the failed start below has something to close.
    instance.startNew();
    observer.clear();

    // 3 lies just past the valid kinds 0 to 2.
    settings->source().newConnection().setValue(ISource::Source(3));
    // Each call covers one message, so the later start needs a call of its own.
    QTest::ignoreMessage(QtDebugMsg, "unexpected error");
    instance.startNew();
    // The old port is closed and gone; no new one reports anything.
    QCOMPARE(observer.events(), QStringList({QStringLiteral("stop")}));
    // With no port left, sending and stopping do nothing: no second stop is reported.
    instance.send("nothing");
    instance.stop();
    QCOMPARE(observer.events(), QStringList({QStringLiteral("stop")}));

    QTest::ignoreMessage(QtDebugMsg, "unexpected error");
    instance.startRecent(7); // no such entry
    // Still the single stop from before: a missing entry adds no event of its own.
    QCOMPARE(observer.events().size(), 1);
}

void tst_connection_instance::sendWithoutPort()
{
    test::TempSettings settings;
    test::RecordingObserver observer;
    connection::Instance instance(settings.connection(), observer);
    // No start has been made, so there is no port; both calls must return quietly.
    instance.send("dropped");
    instance.stop();
    QVERIFY(observer.events().isEmpty());
}

void tst_connection_instance::recentLowEnergyEntryOpensLowEnergyPort()
{
    // Classic Bluetooth refuses the all-zero address before any attempt; the
    // low-energy port has no such check. So the error tells the ports apart.
    test::TempSettings settings;
    IConnection& c = settings.connection();
    auto& stored = c.port().bluetooth().confirmedConnection();
    stored.name().setValue(QStringLiteral("Zavo LE"));
    stored.address().setValue(QStringLiteral("00:00:00:00:00:00"));
    stored.lowEnergy().setValue(true);
    // The entry becomes number 0 in the recent list, with the low-energy flag set.
    c.port().recent().add(stored);
    auto& last = c.port().bluetooth().lastConnection();
    // Copies name and address and then turns the flag off, so the last connection differs from the
    // recent entry in that flag alone.
    last.set(stored);
    last.lowEnergy().setValue(false);
    // The new connection gets the same false flag, so if the port type were chosen from new or
    // last settings, the classic port would open and its error would show.
    c.port().bluetooth().newConnection().set(last);
    c.source().lastConnection().setValue(ISource::Bluetooth);

    test::RecordingObserver observer;
    connection::Instance instance(c, observer);
    // First proves that these settings do lead to the classic error, without which its absence
    // below would mean nothing.
    instance.startLast();
    QVERIFY(observer.has(QStringLiteral("error:Incorrect bluetooth initialization")));
    observer.clear();
    instance.startRecent(0);
    // Leaves time for an error that comes through the event loop.
    QTest::qWait(200);
    QVERIFY(!observer.has(QStringLiteral("error:Incorrect bluetooth initialization")));
}

void tst_connection_instance::nothingChosenOpensNothing_data()
{
    // The address column holds the network host too; the port number and the Bluetooth name are
    // filled in by the test, so only this one part is missing.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("address");
    QTest::newRow("first start: serial port, no name") << int(ISource::SerialPort) << QString();
    QTest::newRow("Bluetooth, no address") << int(ISource::Bluetooth) << QString();
    QTest::newRow("network, no host") << int(ISource::Network) << QString();
    // Two spaces count as no host, so a test for an empty text alone would not be enough.
    QTest::newRow("network, blank host") << int(ISource::Network) << QStringLiteral("  ");
}

// With no last connection ever chosen, reopening it opens nothing and
// reports no error: only that the connection is closed.
void tst_connection_instance::nothingChosenOpensNothing()
{
    QFETCH(int, kind);
    QFETCH(QString, address);
    test::TempSettings settings;
    IConnection& c = settings.connection();
    // False only for the first row, whose settings stay exactly as a new file gives them. The
    // other rows choose a kind and fill in everything but the address or host.
    if (kind != int(ISource::SerialPort) || !address.isNull()) {
        c.source().lastConnection().setValue(ISource::Source(kind));
        c.port().network().lastConnection().tcp().host().setValue(address);
        c.port().network().lastConnection().tcp().port().setValue(QStringLiteral("8002"));
        c.port().bluetooth().lastConnection().name().setValue(QStringLiteral("Receiver"));
    }
    test::RecordingObserver observer;
    connection::Instance instance(c, observer);
    // The debug message must appear, which tells this early end from a start that failed for
    // another reason.
    QTest::ignoreMessage(QtDebugMsg, "no last connection to open");
    instance.startLast();
    // A port opened by mistake could report later, so the events are compared after a pause.
    QTest::qWait(100);
    QCOMPARE(observer.events(), QStringList{QStringLiteral("stop")});
    // Nothing was opened, so nothing may enter the recent list.
    QCOMPARE(c.port().recent().count(), 0);
    instance.send("dropped");
    // The send is dropped as well, leaving just the one stop.
    QCOMPARE(observer.events().size(), 1);
}

QTEST_GUILESS_MAIN(tst_connection_instance)
#include "tst_connection_instance.moc"
