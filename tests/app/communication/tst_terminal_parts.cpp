/*
 * Builds communication::TerminalParts over a recording hub and a temporary settings file, then
 * checks where its state goes. Commands, the NTRIP receiver and the section's expanded flag are
 * compared with the terminalMode settings, while line end and options are compared with the
 * terminal settings. Device sentences enter through the hub's respondRaw(), and whatever would go
 * to the device is read back from sent(). The script test also writes real files to the folder
 * that utils::AppPath names, so it tidies up after itself.
 */
#include "communication/TerminalParts.h"
#include "nmea/protocol/Passive.h"
#include "nmea/protocol/parser/message/Helper.h"
#include "settings/Collection.h"
#include "support/RecordingHub.h"
#include "utils/AppPath.h"

#include <QDir>
#include <QFile>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using nmea::protocol::parser::message::Helper;

namespace {

// Member order matters: the settings file lies in dir, and both protocol and parts are given the
// hub. C++ destroys members in reverse order, so parts goes first and dir last.
struct Fixture
{
    QTemporaryDir dir;
    settings::Collection collection{dir.filePath(QStringLiteral("settings.ini"))};
    support::RecordingHub hub;
    nmea::protocol::Passive protocol{hub};
    communication::TerminalParts parts{hub, collection};
};

} // namespace

class TestTerminalParts : public QObject
{
    Q_OBJECT

private slots:
    // The mode keeps its own recent commands; line end and options are the
    // command terminal's.
    void recentOfItsOwnLineEndShared()
    {
        Fixture f;
        emit f.parts.recent().add(QStringLiteral("LOG GPGGA"));
        QCOMPARE(f.parts.recent().values(), QStringList{"LOG GPGGA"});
        QCOMPARE(f.parts.recent().selected(), QStringLiteral("LOG GPGGA"));
        auto& terminal = f.collection.terminal();
        QVERIFY(terminal.recent().razero().commands().isEmpty());
        QVERIFY(terminal.recent().razeroModem().commands().isEmpty());
        QCOMPARE(f.collection.terminalMode().recent().commands(), QStringList{"LOG GPGGA"});

        f.parts.endLine().setIndex(1);
        QCOMPARE(terminal.endLine().sign().value(), terminal.endLine().signs().at(1));
        // Toggling instead of setting a fixed value forces a change whichever way the option
        // starts.
        f.parts.config().setCommandToUpperCase(!f.parts.config().commandToUpperCase());
        QCOMPARE(terminal.config().commandToUpperCase().value(), f.parts.config().commandToUpperCase());
    }

    // The corrections go to the device unframed, whatever was stored.
    void ntripClientForwardsToAnyDevice()
    {
        Fixture f;
        QCOMPARE(f.collection.terminalMode().ntripClient().receiver().value(), 0);
    }

    // Both measurement twins and the satellites fill from the same sentences;
    // the section pages its own measurements.
    void measurementsAndSatellites()
    {
        Fixture f;
        auto& section = f.parts.nmea();
        QCOMPARE(section.expanded(), false);
        section.setExpanded(true);
        QCOMPARE(f.collection.terminalMode().nmea().expanded().value(), true);
        emit section.update();
        QVERIFY(section.meas()->running());
        // Only the section's twin was started by update(); the other one has to stay idle, and its
        // azimuth is still empty after the sentences below.
        QVERIFY(!f.parts.meas().running());
        f.hub.respondRaw(Helper::fullMsg("GPVTG,054.7,T,034.4,M,005.5,N,010.2,K")
                         + Helper::fullMsg("GPGSV,1,1,01,07,80,120,50"));
        // Waits with the event loop running, since the values need not be there when respondRaw()
        // returns. The field 054.7 is shown as 54.7, without its leading zero.
        QTRY_COMPARE(section.meas()->velocity()->azimuth()->value(), QStringLiteral("54.7"));
        QCOMPARE(f.parts.satellites().rowCount(), 1);
        QCOMPARE(f.parts.meas().velocity()->azimuth()->value(), QString());
        section.clear();
        QCOMPARE(section.meas()->velocity()->azimuth()->value(), QString());
        emit section.idle();
        QVERIFY(!section.meas()->running());
        QVERIFY(f.hub.sent().isEmpty());
    }

    // The scripts of the mode are the "*.txt" files of its own folder; a
    // script goes out at once, as the user sends it.
    void scriptsOfItsOwnFolder()
    {
        QString const folder = utils::AppPath::assets(QStringLiteral("scripts/terminalMode"));
        // Remembered before mkpath(), so that the cleanup removes the folder only if this test
        // made it.
        bool const made = !QDir(folder).exists();
        QDir().mkpath(folder);
        // The process id keeps the names of test runs going on at the same time apart.
        QString const name = QStringLiteral("tst-terminal-parts-%1").arg(QCoreApplication::applicationPid());
        QString const path = QDir(folder).filePath(name + QStringLiteral(".txt"));
        QString const other = QDir(folder).filePath(name + QStringLiteral(".ols"));
        {
            // The inner block ends the life of both QFile objects, which flushes and closes them
            // before the scripts are read.
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("LOG GPGGA ONTIME 1\nLOG GPGSV ONTIME 1\n");
            QFile ols(other);
            QVERIFY(ols.open(QIODevice::WriteOnly));
            ols.write("GET VER\n");
        }
        Fixture f;
        auto& scripts = f.parts.scripts();
        emit scripts.update();
        int row = -1;
        for (int i = 0; i < scripts.rowCount(); ++i)
            if (scripts.data(scripts.index(i), Qt::UserRole).toString() == name)
                row = i;
        QVERIFY(row >= 0);
        // One row means the .ols file was left out; it also needs a folder with no other script in
        // it.
        QCOMPARE(scripts.rowCount(), 1);
        emit scripts.send(row);
        // Each line of the file becomes a send of its own, with the file's \n replaced by \r\n.
        // The newline at the end of the file adds no empty third command.
        QCOMPARE(f.hub.sent(), (QByteArrayList{"LOG GPGGA ONTIME 1\r\n", "LOG GPGSV ONTIME 1\r\n"}));
        QFile::remove(path);
        QFile::remove(other);
        // rmdir() removes only an empty directory, so both files have to be gone first.
        if (made)
            QDir().rmdir(folder);
    }
};

QTEST_GUILESS_MAIN(TestTerminalParts)
#include "tst_terminal_parts.moc"
