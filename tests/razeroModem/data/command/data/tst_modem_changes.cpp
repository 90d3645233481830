/*
 * Checks the list of pending modem edits. Parameter groups such as Uhf and Wlan pass their edits
 * to a shared Changes object, which keeps one entry per edited parameter, tells an observer and
 * turns the entries into titles, aliases and "ost,mdm,par:" commands. Most tests load starting
 * values with setValue, edit through a group's setters and then read the list by index; two of
 * them call process() directly. Entries are numbered in the order of first edit, so the indexes in
 * the checks depend on the order of the setter calls.
 */
#include "razeroModem/data/IChangesObserver.h"
#include "razeroModem/data/command/data/Changes.h"
#include "razeroModem/data/command/data/Helper.h"
#include "razeroModem/data/command/data/Uhf.h"
#include "razeroModem/data/command/data/Wlan.h"
#include "support/MessageLog.h"
#include "support/RecordingHub.h"

#include <QTest>

namespace cdata = razero_modem::data::command::data;

namespace {

// Counts notifications, so that a test can tell an announced edit from a silent one.
struct Observer : razero_modem::data::IChangesObserver
{
    int calls = 0;
    void dataChanged() override { ++calls; }
};

// The change list with its observer, fed by real parameter groups.
struct Fixture
{
    // The declaration order matters: members are constructed in this order, and both groups take
    // references to the hub and to the change list.
    support::RecordingHub hub;
    cdata::Changes changes{ cdata::Helper::instance() };
    Observer observer;
    cdata::Uhf uhf{ hub, cdata::Helper::instance(), changes };
    cdata::Wlan wlan{ hub, cdata::Helper::instance(), changes };

    Fixture()
    {
        // The observer is attached before the values are loaded, yet editAndBack expects exactly
        // two calls for its two edits: loading through setValue announces nothing.
        changes.attachObserver(&observer);
        uhf.setValue("pwr", QLatin1String("H"));
        uhf.setValue("rx", QLatin1String("433.1 MHz"));
        wlan.setValue("ap,ssid", QLatin1String("field"));
        // Only the AP pass phrase gets a starting value; secretsAreMasked relies on the IP one
        // being empty.
        wlan.setValue("ap,passphrase", QLatin1String("secret one"));
    }
};

} // namespace

class TestModemChanges : public QObject
{
    Q_OBJECT

private slots:
    void editAndBack()
    {
        Fixture f;
        // Choice 1 is "Low", sent as "L"; the loaded "H" is choice 0, "High".
        f.uhf.setPwr(1);
        QCOMPARE(f.changes.count(), 1);
        QCOMPARE(f.changes.title(0), QStringLiteral("UHF / Power "));
        QCOMPARE(f.changes.initValueAlias(0), QStringLiteral("High"));
        QCOMPARE(f.changes.newValueAlias(0), QStringLiteral("Low"));
        QCOMPARE(f.changes.newValue(0), QStringLiteral("L"));
        QCOMPARE(f.changes.command(0), QByteArray("ost,mdm,par:uhf,pwr,L"));
        // Returning to the starting value removes the entry instead of recording H to H, and the
        // removal is announced too, which makes the second call.
        f.uhf.setPwr(0);
        QCOMPARE(f.changes.count(), 0);
        QCOMPARE(f.observer.calls, 2);
    }

    void keepsOrderOfFirstEdit()
    {
        Fixture f;
        f.uhf.setPwr(1);
        f.uhf.setRx("434");
        // Repeating an edit adds no entry but still notifies, so the four setter calls in this
        // test give four notifications.
        f.uhf.setPwr(1);
        QCOMPARE(f.changes.count(), 2);
        QCOMPARE(f.changes.title(0), QStringLiteral("UHF / Power "));
        QCOMPARE(f.changes.title(1), QStringLiteral("UHF / RX, MHz"));
        // A second value for the same parameter replaces the first in place: RX stays at index 1,
        // and only 435 appears in the commands.
        f.uhf.setRx("435");
        QCOMPARE(f.changes.newValue(1), QStringLiteral("435"));
        QCOMPARE(f.changes.commands(),
                 (QList<QByteArray>{ "ost,mdm,par:uhf,pwr,L", "ost,mdm,par:uhf,rx,435" }));
        QCOMPARE(f.observer.calls, 4);
    }

    void equalAliasesWithoutEntryAreNoChange()
    {
        Fixture f;
        // The arguments are group, parameter, starting alias, new alias and the raw value for the
        // command. The two aliases decide whether there is a change.
        f.changes.process("uhf", "pwr", "High", "High", "H");
        QCOMPARE(f.changes.count(), 0);
        QCOMPARE(f.observer.calls, 0);
    }

    void titleWithSubTitle()
    {
        Fixture f;
        f.wlan.setApSsid("base");
        QCOMPARE(f.changes.title(0), QStringLiteral("WLAN / AP / SSID"));
        // Group "net,wlan" and parameter "ap,ssid" are joined with commas, so the command path has
        // four parts before the value.
        QCOMPARE(f.changes.command(0), QByteArray("ost,mdm,par:net,wlan,ap,ssid,base"));
    }

    void clearTellsNobody()
    {
        Fixture f;
        f.uhf.setPwr(1);
        f.changes.clear();
        QCOMPARE(f.changes.count(), 0);
        // The one call comes from setPwr; clear() adds none.
        QCOMPARE(f.observer.calls, 1);
    }

    void outsideTheList()
    {
        Fixture f;
        support::MessageLog log;
        // A bad index gives placeholder text instead of a crash: two empty titles around the
        // separator here, and empty keys with "[err]" as the value in the command below.
        QCOMPARE(f.changes.title(3), QStringLiteral(" / "));
        QCOMPARE(f.changes.initValueAlias(3), QStringLiteral("[err]"));
        QCOMPARE(f.changes.newValueAlias(-1), QStringLiteral("[err]"));
        QCOMPARE(f.changes.newValue(3), QStringLiteral("[err]"));
        QCOMPARE(f.changes.command(3), QByteArray("ost,mdm,par:,,[err]"));
        QVERIFY(log.contains(QStringLiteral("3")));
    }

    // Latin-1 text goes to the modem as it is; a character beyond it is
    // refused on the status line, never sent as "?".
    void latin1Conversion()
    {
        Fixture f;
        f.wlan.setApSsid(QStringLiteral("caf\u00e9 \u00ff"));
        // U+00E9 and U+00FF each become one byte, E9 and FF; the latter is the last character
        // Latin-1 can hold.
        QCOMPARE(f.changes.command(0), QByteArray("ost,mdm,par:net,wlan,ap,ssid,caf\xe9 \xff"));
        // U+0416 lies outside Latin-1. The refused edit leaves the earlier entry as it was, so the
        // count and the command do not move.
        f.wlan.setApSsid(QStringLiteral("caf\u00e9 \u0416"));
        QCOMPARE(f.changes.count(), 1);
        QCOMPARE(f.changes.command(0), QByteArray("ost,mdm,par:net,wlan,ap,ssid,caf\xe9 \xff"));
        QCOMPARE(f.hub.errors(), QStringList{ "WLAN / AP / SSID: only Latin characters are allowed" });
        QCOMPARE(f.hub.sent(), QByteArrayList{});
    }

    // Pass phrases and PINs: the rows and the quoted commands show a mask;
    // only the command for the modem carries the value.
    void secretsAreMasked_data()
    {
        QTest::addColumn<QByteArray>("param");
        QTest::newRow("AP pass phrase") << QByteArray("ap,passphrase");
        QTest::newRow("IP pass phrase") << QByteArray("ip,passphrase");
    }

    void secretsAreMasked()
    {
        QFETCH(QByteArray, param);
        Fixture f;
        if (param == "ap,passphrase")
            f.wlan.setApPassPhrase("new secret");
        else
            f.wlan.setIpPassPhrase("new secret");
        f.wlan.setApSsid("open");
        // An empty starting value stays empty rather than masked, so the row still shows that no
        // IP pass phrase was set before.
        QCOMPARE(f.changes.initValueAlias(0), param == "ap,passphrase" ? "********" : QString());
        // The mask is eight asterisks whatever the length: the value here has ten characters, the
        // PIN in bluetoothSecrets four.
        QCOMPARE(f.changes.newValueAlias(0), QStringLiteral("********"));
        QCOMPARE(f.changes.newValue(0), QStringLiteral("new secret"));
        QCOMPARE(f.changes.command(0), "ost,mdm,par:net,wlan," + param + ",new secret");
        QCOMPARE(f.changes.shownCommands(),
                 (QList<QByteArray>{ "ost,mdm,par:net,wlan," + param + ",********",
                                     "ost,mdm,par:net,wlan,ap,ssid,open" }));
        QCOMPARE(f.changes.newValueAlias(1), QStringLiteral("open"));
    }

    void bluetoothSecrets()
    {
        support::RecordingHub hub;
        // No observer is attached here, so process() has to work without one.
        cdata::Changes changes(cdata::Helper::instance());
        changes.process("blt", "pin", "1234", "4321", "4321");
        changes.process("blt", "passphrase", "RZ-M1", "Base 2", "Base 2");
        changes.process("blt", "destname", "x", "y", "y");
        QCOMPARE(changes.initValueAlias(0), QStringLiteral("********"));
        QCOMPARE(changes.newValueAlias(0), QStringLiteral("********"));
        // The key "passphrase" holds the device name, which the modem
        // broadcasts: shown and quoted in clear.
        QCOMPARE(changes.initValueAlias(1), QStringLiteral("RZ-M1"));
        QCOMPARE(changes.newValueAlias(1), QStringLiteral("Base 2"));
        QCOMPARE(changes.newValueAlias(2), QStringLiteral("y"));
        QCOMPARE(changes.shownCommands(),
                 (QList<QByteArray>{ "ost,mdm,par:blt,pin,********", "ost,mdm,par:blt,passphrase,Base 2",
                                     "ost,mdm,par:blt,destname,y" }));
        // The PIN is masked in shownCommands() only; commands() must keep the real digits or the
        // modem would be set to asterisks.
        QCOMPARE(changes.commands().first(), QByteArray("ost,mdm,par:blt,pin,4321"));
    }
};

QTEST_GUILESS_MAIN(TestModemChanges)
#include "tst_modem_changes.moc"
