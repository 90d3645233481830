/*
 * Exercises the stored connection settings through settings::Collection and checks both what
 * reaches the INI file and what is read back. Apart from the default path test, each test works on
 * a file in its own temporary directory: init() chooses the path and open() builds a Collection on
 * it. Values are written through the nested references that the Collection hands out, then read
 * from the same object or from a second Collection on the same file. Before written values are
 * looked for in the file, the writing Collection must be destroyed or sync() called. The fill
 * helpers write mostly non-default values, so a field that gets lost shows up as its default.
 */
#include "settings/Collection.h"
#include "settings/Storage.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using settings::connection::ISource;
using settings::connection::port::IBluetooth;
using settings::connection::port::INetwork;
using settings::connection::port::IProxy;
using settings::connection::port::IRecentObserver;
using settings::connection::port::ISerialPort;

namespace {

// Distinctive texts shared by fillNetwork() and descriptionsNeverHoldCredentials(), which searches
// the descriptions for them as substrings. They must not occur inside a host name, port or title
// used here, or that search would fail without a leak.
constexpr auto secretLogin = "LoginNeverShown";
constexpr auto secretPassword = "PassNeverShown";

// Counts the notifications from the recent list, so tests can tell a change that was reported from
// a call that changed nothing. The list is given a plain pointer to it, and the tests that use it
// pass nullptr to setObserver() before it goes out of scope.
class CountingObserver final : public IRecentObserver
{
public:
    void saveOccured() override { ++saves; }
    int saves = 0;
};

// Apart from the name and baud rate, the values differ from the defaults (7 against 8, Mark
// against None, Two against One, Hardware against None). A copy or a reload that forgets a field
// therefore returns a default and fails the comparison.
void fillSerial(ISerialPort& s, QString const& name, QString const& baud)
{
    s.portName().setValue(name);
    s.baudRate().text().setValue(baud);
    s.dataBits().text().setValue(QStringLiteral("7"));
    s.parity().text().setValue(QStringLiteral("Mark"));
    s.stopBits().text().setValue(QStringLiteral("Two"));
    s.flowControl().text().setValue(QStringLiteral("Hardware"));
}

// Fills a network and its proxy together, because the recent list takes them as a pair. The proxy
// is enabled since a disabled one has an empty description. The ports differ, 8002 and 3128, so
// mixing up the two end points would be noticed.
void fillNetwork(INetwork& n, IProxy& p, QString const& host)
{
    n.tcp().host().setValue(host);
    n.tcp().port().setValue(QStringLiteral("8002"));
    n.tcp().login().setValue(QString::fromLatin1(secretLogin));
    n.tcp().password().setValue(QString::fromLatin1(secretPassword));
    p.enabled().setValue(true);
    p.tcp().host().setValue(QStringLiteral("127.0.0.1"));
    p.tcp().port().setValue(QStringLiteral("3128"));
    p.tcp().login().setValue(QString::fromLatin1(secretLogin));
    p.tcp().password().setValue(QString::fromLatin1(secretPassword));
}

// The device class and the low energy flag are set away from their defaults of 0 and false, so
// that losing either one shows.
void fillBluetooth(IBluetooth& b, QString const& name, QString const& address)
{
    b.name().setValue(name);
    b.address().setValue(address);
    b.deviceClass().setValue(7936);
    b.lowEnergy().setValue(true);
}

} // namespace

// Qt Test runs each private slot as a test of its own, except init(), which it calls before each
// of them. The members declared above the slots are therefore rebuilt state, not something one
// test passes on to the next.
class TestSettingsConnection : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // Stays the same from init() to the end of a test, so repeated open() calls meet the same
    // file.
    QString path_;

    // Builds a new Collection on each call, which makes a second call a stand-alone reload from
    // disk. Tests that check persistence let the first object go out of scope before they call
    // this again.
    std::unique_ptr<settings::Collection> open() { return std::make_unique<settings::Collection>(path_); }

    // A file that can't be opened gives an empty array, the same as an empty file, so a contains()
    // check on the result then simply fails.
    QByteArray fileText() const
    {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // Assigning dir_ destroys the previous QTemporaryDir and removes its files, so no settings
    // carry over between tests. The directories conf/Veltrana are deliberately part of the path
    // but not created here: opening a Collection has to cope with a missing parent directory.
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        path_ = dir_->filePath(QStringLiteral("conf/Veltrana/ViziziZIDU.ini"));
    }

    void defaultPathIsThePerUserConfigFile()
    {
        QTemporaryDir home;
        // Has to come before defaultPath() and the default-constructed Collection, since both
        // derive their location from the environment. It also keeps the test away from the
        // settings of the user who runs it. encodeName() gives the path in the byte encoding used
        // for file names.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        QCOMPARE(settings::Storage::defaultPath(), home.filePath(QStringLiteral("Veltrana/ViziziZIDU.ini")));
        {
            // The inner scope destroys the Collection before the file is looked for, so the check
            // doesn't depend on when a write happens while the object is alive.
            settings::Collection collection;
            collection.connection().source().newConnection().setValue(ISource::Network);
        }
        QVERIFY(QFile::exists(home.filePath(QStringLiteral("Veltrana/ViziziZIDU.ini"))));
        // The variable belongs to the whole process and would otherwise still point at the removed
        // directory in later tests.
        qunsetenv("XDG_CONFIG_HOME");
    }

    void defaults()
    {
        // No settings file exists yet at this point, so the values below are the built-in
        // defaults.
        auto const collection = open();
        auto& connection = collection->connection();
        QCOMPARE(connection.source().newConnection().value(), ISource::SerialPort);
        QCOMPARE(connection.source().lastConnection().value(), ISource::SerialPort);
        QCOMPARE(connection.source().confirmedConnection().value(), ISource::SerialPort);
        // A value of SerialPort can't tell "never stored" from "stored as SerialPort", because it
        // is also the default. hasLastConnection() makes that difference, so writing a value equal
        // to the default must still count as storing it.
        QVERIFY(!connection.source().hasLastConnection());
        connection.source().lastConnection().setValue(ISource::SerialPort);
        QVERIFY(connection.source().hasLastConnection());
        QCOMPARE(connection.receiverProtocol().last().value(), 0);
        // The extra parentheses keep the comma inside the braces from splitting the macro
        // argument.
        QCOMPARE(connection.receiverProtocol().protocols().value(), (QList<int>{0, 1}));

        ISerialPort const& serial = connection.port().serialPort().newConnection();
        QCOMPARE(serial.portName().value(), QString());
        QCOMPARE(serial.baudRate().text().value(), QStringLiteral("115200"));
        QCOMPARE(serial.dataBits().text().value(), QStringLiteral("8"));
        QCOMPARE(serial.parity().text().value(), QStringLiteral("None"));
        QCOMPARE(serial.stopBits().text().value(), QStringLiteral("One"));
        QCOMPARE(serial.flowControl().text().value(), QStringLiteral("None"));
        // Just one entry is required here, unlike the full lists below, so baud rates can be added
        // without touching this test. The order of the other lists does matter, because indexOf()
        // returns positions in them.
        QVERIFY(serial.baudRate().choices().contains(QStringLiteral("115200")));
        QCOMPARE(serial.dataBits().choices(), QStringList({"5", "6", "7", "8"}));
        QCOMPARE(serial.parity().choices(), QStringList({"None", "Even", "Odd", "Space", "Mark"}));
        QCOMPARE(serial.stopBits().choices(), QStringList({"One", "OneAndHalf", "Two"}));
        QCOMPARE(serial.flowControl().choices(), QStringList({"None", "Hardware", "Software"}));
        // Counts from zero in the order of choices(): None 0, Even 1, Odd 2, Space 3, Mark 4.
        QCOMPARE(serial.parity().indexOf(QStringLiteral("Mark")), 4);
        QCOMPARE(serial.stopBits().indexOf(QStringLiteral("OneAndHalf")), 1);
        QCOMPARE(serial.flowControl().indexOf(QStringLiteral("Software")), 2);
        // The lookup is case sensitive, and a text that isn't among the choices gives -1.
        QCOMPARE(serial.parity().indexOf(QStringLiteral("mark")), -1);

        IBluetooth const& bluetooth = connection.port().bluetooth().lastConnection();
        QCOMPARE(bluetooth.name().value(), QString());
        QCOMPARE(bluetooth.address().value(), QString());
        QCOMPARE(bluetooth.deviceClass().value(), 0);
        QCOMPARE(bluetooth.lowEnergy().value(), false);
        // With neither a name nor an address there is nothing to describe, so the text is empty,
        // without stray brackets.
        QCOMPARE(bluetooth.info(), QString());

        IProxy const& proxy = connection.port().proxy().newConnection();
        QCOMPARE(proxy.enabled().value(), false);
        QCOMPARE(proxy.info(), QString());
        QCOMPARE(connection.port().network().newConnection().info(), QString());
        QCOMPARE(connection.port().scanner().bluetooth().listMode().value(), true);
        QCOMPARE(connection.port().recent().count(), 0);
    }

    void writtenValuesReadBackAfterRebuild()
    {
        {
            // This Collection ends with the block and sync() isn't called, so the test also proves
            // that destroying it is enough to get the values into the file.
            auto const collection = open();
            auto& connection = collection->connection();
            // Different roles get different values, and the confirmed one is left alone. Keys
            // mixed up between new, last and confirmed would then give a wrong value after the
            // reload.
            connection.source().newConnection().setValue(ISource::Network);
            connection.source().lastConnection().setValue(ISource::Bluetooth);
            connection.receiverProtocol().last().setValue(1);
            // Neither sorted nor equal to the default 0, 1, so both the order and an additional
            // number have to survive.
            connection.receiverProtocol().protocols().setValue({1, 0, 2});
            fillSerial(connection.port().serialPort().lastConnection(), QStringLiteral("ttyUSB1"),
                       QStringLiteral("9600"));
            // The comma, the quotes and the at sign can have a special meaning in INI files and
            // must come back unchanged. The Cyrillic host name below does the same for text
            // outside Latin-1.
            fillBluetooth(connection.port().bluetooth().newConnection(), QStringLiteral("Rover, \"A\" @1"),
                          QStringLiteral("00:11:22:33:44:55"));
            fillNetwork(connection.port().network().confirmedConnection(),
                        connection.port().proxy().confirmedConnection(), QStringLiteral("приёмник.local"));
            connection.port().scanner().bluetooth().listMode().setValue(false);
        }
        QByteArray const text = fileText();
        // Looks at the raw text because a round trip alone would still pass if reading and writing
        // changed the format together. Key names and the plain form of numbers and booleans are
        // thus fixed for existing files.
        QVERIFY(text.contains("baudRate=9600"));
        QVERIFY(text.contains("listMode=false"));

        auto const collection = open();
        auto& connection = collection->connection();
        QCOMPARE(connection.source().newConnection().value(), ISource::Network);
        QCOMPARE(connection.source().lastConnection().value(), ISource::Bluetooth);
        QCOMPARE(connection.source().confirmedConnection().value(), ISource::SerialPort);
        QCOMPARE(connection.receiverProtocol().last().value(), 1);
        QCOMPARE(connection.receiverProtocol().protocols().value(), (QList<int>{1, 0, 2}));
        ISerialPort const& serial = connection.port().serialPort().lastConnection();
        QCOMPARE(serial.portName().value(), QStringLiteral("ttyUSB1"));
        QCOMPARE(serial.baudRate().text().value(), QStringLiteral("9600"));
        QCOMPARE(serial.dataBits().text().value(), QStringLiteral("7"));
        QCOMPARE(serial.parity().text().value(), QStringLiteral("Mark"));
        QCOMPARE(serial.stopBits().text().value(), QStringLiteral("Two"));
        QCOMPARE(serial.flowControl().text().value(), QStringLiteral("Hardware"));
        IBluetooth const& bluetooth = connection.port().bluetooth().newConnection();
        QCOMPARE(bluetooth.name().value(), QStringLiteral("Rover, \"A\" @1"));
        QCOMPARE(bluetooth.address().value(), QStringLiteral("00:11:22:33:44:55"));
        QCOMPARE(bluetooth.deviceClass().value(), 7936);
        QCOMPARE(bluetooth.lowEnergy().value(), true);
        INetwork const& network = connection.port().network().confirmedConnection();
        QCOMPARE(network.tcp().host().value(), QStringLiteral("приёмник.local"));
        QCOMPARE(network.tcp().port().value(), QStringLiteral("8002"));
        QCOMPARE(network.tcp().login().value(), QString::fromLatin1(secretLogin));
        QCOMPARE(network.tcp().password().value(), QString::fromLatin1(secretPassword));
        IProxy const& proxy = connection.port().proxy().confirmedConnection();
        QCOMPARE(proxy.enabled().value(), true);
        QCOMPARE(proxy.tcp().port().value(), QStringLiteral("3128"));
        QCOMPARE(connection.port().scanner().bluetooth().listMode().value(), false);
        // The other roles keep their defaults.
        QCOMPARE(connection.port().serialPort().newConnection().baudRate().text().value(),
                 QStringLiteral("115200"));
    }

    // An empty list that was stored must differ from a missing key, which would bring back the
    // default 0, 1.
    void emptyProtocolListStaysEmpty()
    {
        // The temporary Collection lives until the end of this statement, so its value is in the
        // file before the next line opens another one.
        open()->connection().receiverProtocol().protocols().setValue({});
        QCOMPARE(open()->connection().receiverProtocol().protocols().value(), QList<int>());
    }

    void handWrittenFileIsRead()
    {
        // QFile doesn't create directories, and no Collection has been opened yet that could have
        // done so.
        QVERIFY(QDir().mkpath(QFileInfo(path_).absolutePath()));
        {
            QFile file(path_);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The doubled backslash is a single one in the file, where it separates the levels of
            // a key. The entries mix good and unusable values: a word where a number belongs, a
            // bad item within a list, an empty value and a boolean that is neither true nor false.
            file.write("[connection]\n"
                       "source\\new=3\n"
                       "source\\last=abc\n"
                       "receiverProtocol\\protocols=1, x, 0\n"
                       "receiverProtocol\\last=\n"
                       "scanner\\bluetooth\\listMode=maybe\n"
                       "bluetooth\\new\\lowEnergy=true\n");
        }
        auto const collection = open();
        auto& connection = collection->connection();
        // The source is stored as a number, so the numeric values of the enumerators are part of
        // the file format.
        QCOMPARE(int(connection.source().newConnection().value()), 3);
        // An unreadable value falls back to its own default and leaves the rest of the file in
        // use: "abc" gives SerialPort, an empty protocol gives 0 and "maybe" gives true.
        QCOMPARE(connection.source().lastConnection().value(), ISource::SerialPort);
        // From "1, x, 0" the bad item is dropped and the others keep their order; spaces around
        // items don't matter. The list doesn't fall back to its default as a whole.
        QCOMPARE(connection.receiverProtocol().protocols().value(), (QList<int>{1, 0}));
        QCOMPARE(connection.receiverProtocol().last().value(), 0);
        QCOMPARE(connection.port().scanner().bluetooth().listMode().value(), true);
        QCOMPARE(connection.port().bluetooth().newConnection().lowEnergy().value(), true);
    }

    void fileIsPrivate()
    {
        auto constexpr ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        // Reduces the result to the nine owner, group and other bits. QFile::permissions() can
        // also report what the current user may do, and those extra flags would break an exact
        // comparison with ownerOnly.
        auto const mode = [this] {
            return QFile::permissions(path_)
                & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                   | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                   | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
        };
        {
            auto const collection = open();
            // Opening is enough to create the file, and it must be private from then on, before
            // the first password is written.
            QVERIFY(QFile::exists(path_));
            QCOMPARE(mode(), ownerOnly);
            collection->connection().port().network().newConnection().tcp().password().setValue(
                QStringLiteral("secret"));
            // Permissions are compared again after a save, because a save that replaces the file
            // could bring in a new mode. The check after the block covers the write at destruction
            // in the same way.
            collection->sync();
            QCOMPARE(mode(), ownerOnly);
        }
        QCOMPARE(mode(), ownerOnly);
        QVERIFY(fileText().contains("secret"));

        // A file left readable by others is closed again.
        QVERIFY(QFile::setPermissions(path_, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        {
            auto const collection = open();
            // Group and others could read the file a moment ago. Opening alone must take that
            // away, before anything new is written.
            QCOMPARE(mode(), ownerOnly);
            collection->connection().port().network().newConnection().tcp().password().setValue(
                QStringLiteral("other"));
        }
        QCOMPARE(mode(), ownerOnly);

        // A file removed while the program runs comes back private.
        {
            auto const collection = open();
            // The Collection is still alive here, so the next sync() has to create the file anew
            // instead of relying on the permissions set when it was opened.
            QVERIFY(QFile::remove(path_));
            collection->connection().port().proxy().newConnection().tcp().password().setValue(
                QStringLiteral("third"));
            collection->sync();
            QCOMPARE(mode(), ownerOnly);
            QVERIFY(fileText().contains("third"));
        }
        QCOMPARE(mode(), ownerOnly);
    }

    // Checks set() field by field for each kind of port, since a single forgotten field would
    // otherwise go unnoticed. The object that set() is called on receives the values, and its
    // argument is the source.
    void setCopiesEveryValue()
    {
        auto const collection = open();
        auto& port = collection->connection().port();

        fillSerial(port.serialPort().newConnection(), QStringLiteral("ttyACM3"), QStringLiteral("57600"));
        port.serialPort().lastConnection().set(port.serialPort().newConnection());
        // Refers to the stored role, not to a snapshot, so reading it again after the source has
        // been edited shows whether the two are linked.
        ISerialPort const& serial = port.serialPort().lastConnection();
        QCOMPARE(serial.portName().value(), QStringLiteral("ttyACM3"));
        QCOMPARE(serial.baudRate().text().value(), QStringLiteral("57600"));
        QCOMPARE(serial.dataBits().text().value(), QStringLiteral("7"));
        QCOMPARE(serial.parity().text().value(), QStringLiteral("Mark"));
        QCOMPARE(serial.stopBits().text().value(), QStringLiteral("Two"));
        QCOMPARE(serial.flowControl().text().value(), QStringLiteral("Hardware"));
        QCOMPARE(serial.info(), port.serialPort().newConnection().info());

        fillBluetooth(port.bluetooth().newConnection(), QStringLiteral("Base"), QStringLiteral("AA:BB:CC:DD:EE:FF"));
        port.bluetooth().confirmedConnection().set(port.bluetooth().newConnection());
        IBluetooth const& bluetooth = port.bluetooth().confirmedConnection();
        QCOMPARE(bluetooth.name().value(), QStringLiteral("Base"));
        QCOMPARE(bluetooth.address().value(), QStringLiteral("AA:BB:CC:DD:EE:FF"));
        QCOMPARE(bluetooth.deviceClass().value(), 7936);
        QCOMPARE(bluetooth.lowEnergy().value(), true);

        fillNetwork(port.network().newConnection(), port.proxy().newConnection(), QStringLiteral("10.0.0.5"));
        // The network and its proxy are separate settings, so copying one doesn't bring the other
        // along.
        port.network().lastConnection().set(port.network().newConnection());
        port.proxy().lastConnection().set(port.proxy().newConnection());
        INetwork const& network = port.network().lastConnection();
        QCOMPARE(network.tcp().host().value(), QStringLiteral("10.0.0.5"));
        QCOMPARE(network.tcp().port().value(), QStringLiteral("8002"));
        QCOMPARE(network.tcp().login().value(), QString::fromLatin1(secretLogin));
        QCOMPARE(network.tcp().password().value(), QString::fromLatin1(secretPassword));
        IProxy const& proxy = port.proxy().lastConnection();
        QCOMPARE(proxy.enabled().value(), true);
        QCOMPARE(proxy.tcp().host().value(), QStringLiteral("127.0.0.1"));
        QCOMPARE(proxy.tcp().port().value(), QStringLiteral("3128"));
        QCOMPARE(proxy.tcp().login().value(), QString::fromLatin1(secretLogin));
        QCOMPARE(proxy.tcp().password().value(), QString::fromLatin1(secretPassword));

        // A copy, not a link: later edits of the source stay there.
        port.serialPort().newConnection().baudRate().text().setValue(QStringLiteral("4800"));
        port.network().newConnection().tcp().password().setValue(QStringLiteral("changed"));
        port.proxy().newConnection().enabled().setValue(false);
        QCOMPARE(serial.baudRate().text().value(), QStringLiteral("57600"));
        QCOMPARE(network.tcp().password().value(), QString::fromLatin1(secretPassword));
        QCOMPARE(proxy.enabled().value(), true);

        // Copying back restores the defaults into the edited set.
        port.serialPort().newConnection().set(port.serialPort().confirmedConnection());
        // The confirmed role was never written and still reads as defaults. Copying it turns the
        // baud rate from 4800 back into 115200 and the port name from ttyACM3 into an empty text,
        // so set() must carry over defaults and empty values too.
        QCOMPARE(port.serialPort().newConnection().baudRate().text().value(), QStringLiteral("115200"));
        QCOMPARE(port.serialPort().newConnection().portName().value(), QString());
    }

    void descriptions()
    {
        auto const collection = open();
        auto& port = collection->connection().port();

        ISerialPort& serial = port.serialPort().newConnection();
        serial.portName().setValue(QStringLiteral("ttyUSB0"));
        // The port name stands on the first line, followed by CR LF and then baud rate, data bits,
        // parity, stop bits and flow control. Values that were not set appear as their defaults.
        QCOMPARE(ISerialPort::sinfo(serial), QStringLiteral("ttyUSB0\r\n{115200, 8, None, One, None}"));
        QCOMPARE(serial.info(), ISerialPort::sinfo(serial));

        INetwork& network = port.network().newConnection();
        network.tcp().host().setValue(QStringLiteral("192.168.0.7"));
        // Without a port the colon is left out too.
        QCOMPARE(network.info(), QStringLiteral("192.168.0.7"));
        network.tcp().port().setValue(QStringLiteral("8002"));
        QCOMPARE(settings::connection::port::ITcp::info(network.tcp()), QStringLiteral("192.168.0.7:8002"));
        QCOMPARE(network.info(), QStringLiteral("192.168.0.7:8002"));

        IProxy& proxy = port.proxy().newConnection();
        proxy.tcp().host().setValue(QStringLiteral("127.0.0.1"));
        proxy.tcp().port().setValue(QStringLiteral("3128"));
        // Host and port are already set, but a disabled proxy has no description. Enabling it is
        // what makes the text appear.
        QCOMPARE(proxy.info(), QString());
        proxy.enabled().setValue(true);
        // Checks just the end point, which leaves the wording around it free to change.
        QVERIFY(proxy.info().contains(QStringLiteral("127.0.0.1:3128")));

        IBluetooth& bluetooth = port.bluetooth().newConnection();
        bluetooth.address().setValue(QStringLiteral("00:11:22:33:44:55"));
        // An address alone is shown bare; once there is a name, the address moves into brackets
        // behind it.
        QCOMPARE(bluetooth.info(), QStringLiteral("00:11:22:33:44:55"));
        bluetooth.name().setValue(QStringLiteral("Razero R2"));
        QCOMPARE(bluetooth.info(), QStringLiteral("Razero R2 (00:11:22:33:44:55)"));
    }

    void descriptionsNeverHoldCredentials()
    {
        auto const collection = open();
        auto& port = collection->connection().port();
        for (auto* role : {&port.network().newConnection(), &port.network().lastConnection()})
            role->tcp().host().setValue(QStringLiteral("host.example"));
        fillNetwork(port.network().newConnection(), port.proxy().newConnection(), QStringLiteral("host.example"));
        // Credentials without a host or port still never show.
        fillNetwork(port.network().lastConnection(), port.proxy().lastConnection(), QString());
        port.network().lastConnection().tcp().port().setValue(QString());
        // The proxy stays enabled, as fillNetwork() left it. A disabled one would give an empty
        // text and prove nothing about its credentials.
        port.proxy().lastConnection().tcp().host().setValue(QString());
        port.proxy().lastConnection().tcp().port().setValue(QString());
        port.recent().add(port.network().newConnection(), port.proxy().newConnection());
        port.recent().add(port.network().lastConnection(), port.proxy().lastConnection());

        QStringList texts{
            port.network().newConnection().info(),
            port.proxy().newConnection().info(),
            port.network().lastConnection().info(),
            port.proxy().lastConnection().info(),
        };
        // Titles and descriptions in the recent list are built for display as well, so they go
        // through the same search.
        for (qint64 i = 0; i < port.recent().count(); ++i)
            texts << port.recent().title(i) << port.recent().info(i);
        QCOMPARE(port.recent().count(), 2);
        for (QString const& text : texts) {
            // QVERIFY2 prints the text concerned, which tells the mixed entries in this loop apart
            // when one fails.
            QVERIFY2(!text.contains(QString::fromLatin1(secretLogin)), qPrintable(text));
            QVERIFY2(!text.contains(QString::fromLatin1(secretPassword)), qPrintable(text));
        }
        // Index 1 is the entry added first. Its description is the network text directly followed
        // by the proxy text, so any separator has to come from the proxy's own text.
        QCOMPARE(port.recent().info(1), port.network().newConnection().info() + port.proxy().newConnection().info());
    }

    void recentListsNewestFirstWithCopies()
    {
        auto const collection = open();
        auto& port = collection->connection().port();
        auto& recent = port.recent();
        CountingObserver observer;
        recent.setObserver(&observer);

        fillSerial(port.serialPort().newConnection(), QStringLiteral("ttyUSB0"), QStringLiteral("9600"));
        recent.add(port.serialPort().newConnection());
        fillBluetooth(port.bluetooth().newConnection(), QStringLiteral("Rover"), QStringLiteral("00:11:22:33:44:55"));
        recent.add(port.bluetooth().newConnection());
        fillNetwork(port.network().newConnection(), port.proxy().newConnection(), QStringLiteral("10.1.1.1"));
        recent.add(port.network().newConnection(), port.proxy().newConnection());
        // One notification for each add(), whatever the kind of connection.
        QCOMPARE(observer.saves, 3);
        QCOMPARE(recent.count(), 3);

        QCOMPARE(recent.source(0), ISource::Network);
        QCOMPARE(recent.source(1), ISource::Bluetooth);
        QCOMPARE(recent.source(2), ISource::SerialPort);
        QCOMPARE(recent.title(0), QStringLiteral("Network"));
        QCOMPARE(recent.title(1), QStringLiteral("Bluetooth"));
        QCOMPARE(recent.title(2), QStringLiteral("Serial Port"));
        QCOMPARE(recent.info(1), QStringLiteral("Rover (00:11:22:33:44:55)"));
        QCOMPARE(recent.info(2), QStringLiteral("ttyUSB0\r\n{9600, 7, Mark, Two, Hardware}"));

        // Only the entry's own kind has settings.
        QVERIFY(recent.serialPort(2));
        QVERIFY(!recent.bluetooth(2));
        // A network entry consists of two parts, so the accessor returns a pair of pointers, and
        // the first is null for an entry of another kind.
        QCOMPARE(recent.network(2).first, nullptr);
        QVERIFY(recent.bluetooth(1));
        QVERIFY(!recent.serialPort(1));
        // These pointers are used again further down, after the settings they were copied from
        // have changed. The list itself isn't altered in between.
        auto const [network, proxy] = recent.network(0);
        QVERIFY(network && proxy);
        QVERIFY(!recent.serialPort(0) && !recent.bluetooth(0));

        // The entries are copies of the settings at the time they were added.
        port.serialPort().newConnection().portName().setValue(QStringLiteral("ttyS9"));
        port.network().newConnection().tcp().password().setValue(QStringLiteral("new"));
        QCOMPARE(recent.serialPort(2)->portName().value(), QStringLiteral("ttyUSB0"));
        QCOMPARE(recent.serialPort(2)->parity().text().value(), QStringLiteral("Mark"));
        QCOMPARE(recent.bluetooth(1)->lowEnergy().value(), true);
        QCOMPARE(recent.bluetooth(1)->deviceClass().value(), 7936);
        QCOMPARE(network->tcp().password().value(), QString::fromLatin1(secretPassword));
        QCOMPARE(proxy->enabled().value(), true);
        QCOMPARE(proxy->tcp().port().value(), QStringLiteral("3128"));

        // Outside the list.
        for (qint64 index : {qint64(-1), qint64(3), qint64(100)}) {
            // Covers a negative index, the first one past the end (3 with three entries) and one
            // far outside. Reading gives empty texts or null pointers, and remove() must neither
            // change the list nor notify, which the two counts after the loop confirm.
            QCOMPARE(recent.title(index), QString());
            QCOMPARE(recent.info(index), QString());
            // There is no source to report, so the result is -1 converted to the enum, and callers
            // have to compare it as a number.
            QCOMPARE(int(recent.source(index)), -1);
            QVERIFY(!recent.serialPort(index) && !recent.bluetooth(index) && !recent.network(index).first);
            recent.remove(index);
        }
        QCOMPARE(recent.count(), 3);
        QCOMPARE(observer.saves, 3);

        // Detaches the observer while it still exists; being declared after the Collection, it is
        // destroyed first. The removal that follows shows that the list works without one.
        recent.setObserver(nullptr);
        recent.remove(0);
        QCOMPARE(observer.saves, 3);
    }

    void recentMergesTheSameConnection()
    {
        auto const collection = open();
        auto& port = collection->connection().port();
        auto& recent = port.recent();
        ISerialPort& serial = port.serialPort().newConnection();

        fillSerial(serial, QStringLiteral("ttyUSB0"), QStringLiteral("9600"));
        recent.add(serial);
        fillSerial(serial, QStringLiteral("ttyUSB1"), QStringLiteral("9600"));
        recent.add(serial);
        fillSerial(serial, QStringLiteral("ttyUSB0"), QStringLiteral("9600"));
        recent.add(serial);
        // Three calls give two entries: the second ttyUSB0 at 9600 takes the place of the first
        // and moves ahead of ttyUSB1.
        QCOMPARE(recent.count(), 2);
        QCOMPARE(recent.serialPort(0)->portName().value(), QStringLiteral("ttyUSB0"));
        QCOMPARE(recent.serialPort(1)->portName().value(), QStringLiteral("ttyUSB1"));

        // Another line speed is another connection.
        fillSerial(serial, QStringLiteral("ttyUSB0"), QStringLiteral("115200"));
        recent.add(serial);
        QCOMPARE(recent.count(), 3);

        // The same end point with a new password replaces the old entry.
        INetwork& network = port.network().newConnection();
        IProxy& proxy = port.proxy().newConnection();
        fillNetwork(network, proxy, QStringLiteral("10.1.1.1"));
        recent.add(network, proxy);
        network.tcp().password().setValue(QStringLiteral("second"));
        recent.add(network, proxy);
        QCOMPARE(recent.count(), 4);
        // The password isn't part of what makes two connections equal, but the newest one must
        // win, or reconnecting from the list would use the old password.
        QCOMPARE(recent.network(0).first->tcp().password().value(), QStringLiteral("second"));

        // The same host behind another proxy setting is another connection.
        proxy.enabled().setValue(false);
        recent.add(network, proxy);
        QCOMPARE(recent.count(), 5);

        // Adding an entry of the list itself moves it to the front.
        QString const third = recent.info(3);
        // The argument refers to an entry that this very call moves, so add() must not lose its
        // values while it drops the old position. The list runs network without proxy, network
        // with proxy, ttyUSB0 at 115200, ttyUSB0 at 9600, ttyUSB1, so index 3 is ttyUSB0 at 9600.
        recent.add(*recent.serialPort(3));
        QCOMPARE(recent.count(), 5);
        QCOMPARE(recent.info(0), third);
        QCOMPARE(recent.serialPort(0)->parity().text().value(), QStringLiteral("Mark"));
    }

    void recentKeepsTheNewestTen()
    {
        auto const collection = open();
        auto& port = collection->connection().port();
        auto& recent = port.recent();
        ISerialPort& serial = port.serialPort().newConnection();
        for (int i = 0; i < 12; ++i) {
            serial.portName().setValue(QStringLiteral("ttyUSB%1").arg(i));
            recent.add(serial);
        }
        // Twelve different names are added, ttyUSB0 to ttyUSB11. The limit of ten drops the two
        // oldest, which leaves ttyUSB11 at index 0 and ttyUSB2 at index 9.
        QCOMPARE(recent.count(), 10);
        QCOMPARE(recent.serialPort(0)->portName().value(), QStringLiteral("ttyUSB11"));
        QCOMPARE(recent.serialPort(9)->portName().value(), QStringLiteral("ttyUSB2"));

        // A connection already listed does not push the oldest one out.
        serial.portName().setValue(QStringLiteral("ttyUSB5"));
        // ttyUSB5 is already listed at index 6 and moves to the front. The old entry has to be
        // taken out before the limit is applied, or ttyUSB2 would be lost although the count stays
        // at ten.
        recent.add(serial);
        QCOMPARE(recent.count(), 10);
        QCOMPARE(recent.serialPort(9)->portName().value(), QStringLiteral("ttyUSB2"));
        QCOMPARE(recent.serialPort(0)->portName().value(), QStringLiteral("ttyUSB5"));
    }

    void recentRemoveAndPersistence()
    {
        {
            auto const collection = open();
            auto& port = collection->connection().port();
            CountingObserver observer;
            port.recent().setObserver(&observer);
            ISerialPort& serial = port.serialPort().newConnection();
            for (int i = 0; i < 4; ++i) {
                serial.portName().setValue(QStringLiteral("ttyS%1").arg(i));
                port.recent().add(serial);
            }
            fillBluetooth(port.bluetooth().newConnection(), QStringLiteral("Base"), QStringLiteral("AA:AA:AA:AA:AA:AA"));
            port.recent().add(port.bluetooth().newConnection());
            // ttyS3 ttyS2 ttyS1 ttyS0 behind Base; remove ttyS2.
            port.recent().remove(2);
            // Five additions and one removal: remove() notifies as well when it really takes an
            // entry out.
            QCOMPARE(observer.saves, 6);
            QCOMPARE(port.recent().count(), 4);
            port.recent().setObserver(nullptr);
        }
        auto const collection = open();
        auto& recent = collection->connection().port().recent();
        // Read by a new Collection, so the order, the kinds and the gap left by ttyS2 all come
        // from the file.
        QCOMPARE(recent.count(), 4);
        QCOMPARE(recent.bluetooth(0)->name().value(), QStringLiteral("Base"));
        QCOMPARE(recent.serialPort(1)->portName().value(), QStringLiteral("ttyS3"));
        QCOMPARE(recent.serialPort(2)->portName().value(), QStringLiteral("ttyS1"));
        QCOMPARE(recent.serialPort(3)->portName().value(), QStringLiteral("ttyS0"));
        // Removing the last entry first leaves index 0 unaffected. Base and ttyS0 go, and ttyS3
        // and ttyS1 remain.
        recent.remove(3);
        recent.remove(0);
        QCOMPARE(recent.count(), 2);
        QCOMPARE(recent.serialPort(0)->portName().value(), QStringLiteral("ttyS3"));
        recent.remove(0);
        recent.remove(0);
        QCOMPARE(recent.count(), 0);
        // Index 0 is outside an empty list and gives null like any other bad index.
        QVERIFY(!recent.serialPort(0));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSettingsConnection)
#include "tst_settings_connection.moc"
