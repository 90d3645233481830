/*
 * Builds the whole razero data tree over a recording hub and checks what only shows when its parts
 * are together. Construction has to be silent, the accessors stable, and the destruction order
 * fixed. One test plays a short exchange: requests go out through the hub, scripted answers come
 * back through the wire, and observers and data interfaces show the result. The script test works
 * on real files in the assets folder, so a helper creates them under names of their own and
 * removes them again.
 */
#include "../ReceiverWire.h"

#include "razero/Data.h"
#include "razero/data/SingleMessageCommand.h"
#include "razero/data/files/IList.h"
#include "settings/Collection.h"
#include "support/RecordingHub.h"
#include "utils/AppPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using razero::Data;
namespace ids = razero::data::info::ids;
namespace version = razero::data::info::version;

namespace {

QByteArray const ggaBody = "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";

// The data root as the program builds it: over the hub, with the connection
// settings of a throw-away settings file, and the receiver's output carried
// through the receiver's protocol object.
struct Fixture
{
    // Declared before the settings, which take their path from it, and so destroyed after them,
    // when the folder is removed.
    QTemporaryDir dir;
    settings::Collection settings{dir.filePath(QStringLiteral("ViziziZIDU.ini"))};
    support::RecordingHub hub;
    test::ReceiverWire wire{hub};
    // Held by pointer so that a test can destroy the root early while the hub and the settings it
    // was built on are still alive. As the last member it also goes first by default.
    std::unique_ptr<Data> data = std::make_unique<Data>(hub, settings.connection());
};

// Script files of this test in the receiver's scripts folder, removed
// afterwards with the folder when it was made for them.
class ScriptFiles
{
public:
    ScriptFiles()
        : m_folder(utils::AppPath::assets(QStringLiteral("scripts/razero")))
        , m_made(!QDir(m_folder).exists())
        , m_prefix(QStringLiteral("tst-data-root-%1-").arg(QCoreApplication::applicationPid()))
    {
        QDir().mkpath(m_folder);
    }
    ~ScriptFiles()
    {
        for (QString const& file : m_files)
            QFile::remove(QDir(m_folder).filePath(file));
        // A folder that was there before is left alone. QDir::rmdir removes only an empty folder,
        // so files from elsewhere keep it in place too.
        if (m_made)
            QDir().rmdir(m_folder);
    }
    // A copy would remove the same files a second time, and too early for the other object.
    ScriptFiles(ScriptFiles const&) = delete;
    ScriptFiles& operator=(ScriptFiles const&) = delete;

    // Gives the script's name, the file name without extension.
    QString write(QString const& suffix, QByteArray const& lines)
    {
        QString const file = m_prefix + suffix;
        // Noted before the file is opened, so that a file written only in part is removed as well.
        m_files.append(file);
        QFile out(QDir(m_folder).filePath(file));
        if (!out.open(QIODevice::WriteOnly) || out.write(lines) != lines.size())
            return {};
        // The prefix has no dot, so the first dot starts the extension: "first.ols" gives the
        // prefix followed by "first".
        return file.left(file.indexOf(u'.'));
    }

private:
    QString const m_folder;
    bool const m_made;
    QString const m_prefix;
    QStringList m_files;
};

} // namespace

class TestDataRoot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buildsQuietly();
    void scriptedExchange();
    void destroyedInReverseOrder();
    void scriptsOfTheRazeroFolder();
    void singleMessageCommand();
};

void TestDataRoot::initTestCase()
{
    // Sends the standard paths to test locations before any root is built, away from the user's
    // own data. Qt Test calls this slot ahead of the others.
    QStandardPaths::setTestModeEnabled(true);
}

// Building the root sends nothing, and every accessor gives the same object
// each time.
void TestDataRoot::buildsQuietly()
{
    Fixture f;
    razero::IData& data = *f.data;
    QVERIFY(f.hub.sent().isEmpty());
    QCOMPARE(&data.info(), &data.info());
    QCOMPARE(&data.meas(), &data.meas());
    QCOMPARE(&data.files(), &data.files());
    QCOMPARE(&data.params(), &data.params());
    QCOMPARE(&data.ports(), &data.ports());
    QCOMPARE(&data.satellites(), &data.satellites());
    QCOMPARE(&data.tools(), &data.tools());
    QCOMPARE(&data.scripts(), &data.scripts());
    f.hub.connectDevice();
    f.hub.disconnectDevice();
    // Runs the event loop for a moment, so that a command sent from a timer or a queued call after
    // the connection would show up too.
    QTest::qWait(20);
    QVERIFY(f.hub.sent().isEmpty());
}

// A short exchange with a receiver: the version, the identifiers and one GGA
// sentence, read back through the root's interfaces.
void TestDataRoot::scriptedExchange()
{
    Fixture f;
    razero::IData& data = *f.data;
    test::Calls versionCalls;
    test::Calls idsCalls;
    test::Calls positionCalls;
    auto& info = data.info();
    auto& position = data.meas().current().position();
    // The observers are attached before the first request, so the lists below hold every report of
    // the exchange.
    info.version().complex().attachObserver(&versionCalls);
    info.ids().complex().attachObserver(&idsCalls);
    position.msg().attachObserver(&positionCalls);

    info.version().complex().request();
    info.ids().complex().request();
    // The start asks for the sentence at once, without waiting for a first timer period, which is
    // why its command is already in the list below.
    position.msg().start();
    QCOMPARE(f.hub.sent(),
             (QByteArrayList{"$VEREXT$GET,VER,EXT\r\n", "$IdAll$GET,ID,ALL\r\n", "$GET,MSG,GGA\r\n"}));

    // The first argument repeats the id in the command; the second is what was asked for. The
    // lines are label and value pairs, so "Firmware,5.1" is read back as GnssFw.
    f.wire.answer("VEREXT", "VER,EXT", "Model,R1\r\nFirmware,5.1\r\nWeb,2.0\r\nU-Boot,2020\r\nLinux,6.1");
    // These values carry no labels: their place decides, in the order board, revision, receiver
    // and antenna.
    f.wire.answer("IdAll", "ID,ALL", "BRD7,R3,RCV42,ANT9");
    f.wire.sentence(ggaBody);
    position.msg().stop();

    QCOMPARE(versionCalls.list, QStringList{"dataUpdated"});
    QCOMPARE(idsCalls.list, QStringList{"dataUpdated"});
    QCOMPARE(positionCalls.list, QStringList{"dataUpdated"});
    QCOMPARE(info.version().data().param(version::IData::Model).value(), QStringLiteral("R1"));
    QCOMPARE(info.version().data().param(version::IData::GnssFw).value(), QStringLiteral("5.1"));
    QCOMPARE(info.version().data().param(version::IData::LinuxVer).value(), QStringLiteral("6.1"));
    QCOMPARE(info.ids().data().param(ids::IData::Board).value(), QStringLiteral("BRD7"));
    QCOMPARE(info.ids().data().param(ids::IData::Revision).value(), QStringLiteral("R3"));
    QCOMPARE(info.ids().data().param(ids::IData::Receiver).value(), QStringLiteral("RCV42"));
    QCOMPARE(info.ids().data().param(ids::IData::Antenna).value(), QStringLiteral("ANT9"));
    QCOMPARE(position.solution().value(), QStringLiteral("Standalone"));
    QCOMPARE(position.lat().value(), QStringLiteral("48°07'02.280\" N"));
    QCOMPARE(position.lon().value(), QStringLiteral("11°31'00.000\" E"));
}

// Scripts go first, then the tools (the NTRIP client before the reset
// commands before the firmware loader), satellites, message outputs,
// parameters, files, measurements, and the information last.
void TestDataRoot::destroyedInReverseOrder()
{
    Fixture f;
    razero::IData& data = *f.data;
    QStringList order;
    // Reports the name once the object behind an interface is destroyed. The interface need not be
    // a QObject itself, so the cast looks for one, and a false result fails the test rather than
    // leaving a gap in the order.
    auto watch = [&order](auto& member, QString const& name) {
        QObject* const object = dynamic_cast<QObject*>(&member);
        if (object)
            QObject::connect(object, &QObject::destroyed, [&order, name] { order.append(name); });
        return object != nullptr;
    };
    // One object stands for each part, while the tools are watched through three because their
    // order among themselves matters too. The order of these calls has no effect on the result.
    QVERIFY(watch(data.info().port(), "info"));
    QVERIFY(watch(data.meas().current().position().msg(), "meas"));
    QVERIFY(watch(data.files().list(), "files"));
    QVERIFY(watch(data.params().antenna(), "params"));
    QVERIFY(watch(data.ports().complex(), "ports"));
    QVERIFY(watch(data.satellites().msg(), "satellites"));
    QVERIFY(watch(data.tools().fwLoader(), "fwLoader"));
    QVERIFY(watch(data.tools().resetReceiver(), "resetReceiver"));
    QVERIFY(watch(data.tools().ntripClient(), "ntripClient"));
    QVERIFY(watch(data.scripts(), "scripts"));

    // Destroys the root here, with the hub and the settings still alive, so the whole order is
    // recorded before the comparison.
    f.data.reset();
    QCOMPARE(order, (QStringList{"scripts", "ntripClient", "resetReceiver", "fwLoader", "satellites", "ports",
                                 "params", "files", "meas", "info"}));
}

// The store lists the "*.ols" files of scripts/razero once it has been read.
void TestDataRoot::scriptsOfTheRazeroFolder()
{
    ScriptFiles files;
    // Only the first of these three should be listed; the other two check that the extension is
    // matched in full, so that "olms" does not pass for "ols".
    QString const first = files.write("first.ols", "GET VER\nGET ID\n");
    QString const other = files.write("other.txt", "GET VER\n");
    QString const modem = files.write("modem.olms", "AT\n");
    QVERIFY(!first.isEmpty() && !other.isEmpty() && !modem.isEmpty());
    Fixture f;
    auto& scripts = f.data->scripts();
    // Building the root does not read the folder; the names appear after read().
    QVERIFY(!scripts.names().contains(first));

    scripts.read();
    QStringList const names = scripts.names();
    // Looks for single names instead of comparing the list, because the folder may hold other
    // scripts. For the same reason the index is looked up and not taken as 0.
    QVERIFY(names.contains(first));
    QVERIFY(!names.contains(other));
    QVERIFY(!names.contains(modem));
    QCOMPARE(scripts.commands(names.indexOf(first)), (QList<QByteArray>{"GET VER\n", "GET ID\n"}));

    // The stored commands keep the "\n" of the file, and sending replaces it: "GET VER\n" goes out
    // as "GET VER\r\n".
    scripts.send(names.indexOf(first), false);
    QCOMPARE(f.hub.sent(), (QByteArrayList{"GET VER\r\n", "GET ID\r\n"}));
}

void TestDataRoot::singleMessageCommand()
{
    // The command is made from the second name; "GPGGA" does not appear in it.
    QCOMPARE(razero::data::singleMessageCommand({"GPGGA", "GGA"}), QByteArray("$GET,MSG,GGA\r\n"));
    QCOMPARE(razero::data::singleMessageCommand({"", "GST"}), QByteArray("$GET,MSG,GST\r\n"));
}

QTEST_GUILESS_MAIN(TestDataRoot)
#include "tst_data_root.moc"
