/*
 * Checks settings::Collection against a real INI file, covering fallback values, storage and
 * re-reading, tolerance of hand-edited text, list handling and file permissions. Before each test,
 * init() points path_ at a file that does not exist yet in a fresh temporary directory, and open()
 * builds a collection over that path. Tests of persistence write through one collection inside a
 * block, let it be destroyed, then read the file directly or through a second collection. Other
 * tests work on a single live collection, or put prepared text on disk with writeFile() before
 * opening it.
 */
#include "settings/Collection.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using settings::Enums::LastActivePage;
using utils::satellites::System;

// Qt Test runs the private slots as test functions, with init() called before each one. The
// helpers sit above that section so that they are not picked up as tests.
class TestSettingsCollection : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // Shared by open(), fileText() and writeFile(), so all three act on the same file. It is valid
    // once init() has run.
    QString path_;

    // Each call builds a new collection with no link to an earlier one except the file. A test
    // that wants to see stored data must end the first collection's scope before calling this
    // again.
    std::unique_ptr<settings::Collection> open() { return std::make_unique<settings::Collection>(path_); }

    // Gives the raw bytes, bypassing the settings code. A file that cannot be opened yields an
    // empty array, so a contains() check on the result fails instead of crashing.
    QByteArray fileText() const
    {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Must run before open() so that the collection finds the text. QVERIFY returns from this
    // helper and marks the test as failed, but control then goes back to the calling test.
    void writeFile(QByteArray const& text)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path_).absolutePath()));
        QFile file(path_);
        // WriteOnly replaces earlier content, and without the Text flag the line ends reach the
        // disk exactly as given. The QFile destructor flushes and closes, so the bytes are on disk
        // when the helper returns.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

private slots:
    void init()
    {
        // Replacing the pointer destroys the previous QTemporaryDir, which deletes its directory,
        // so nothing stored by one test can reach the next.
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        // filePath() just joins the names and creates nothing, so a test starts without a settings
        // file unless it writes one.
        path_ = dir_->filePath(QStringLiteral("ViziziZIDU.ini"));
    }

    // With no file on disk, every value read here is the fallback built into the collection.
    // Changing a default means changing this test, and windowResetRestoresDefaults() too for the
    // window values.
    void defaults()
    {
        auto const collection = open();
        QCOMPARE(collection->mainToolbar().lastActivePage().value(), LastActivePage::Connect);
        QCOMPARE(collection->common().language().value(), QStringLiteral("en"));

        auto& pages = collection->pages();
        // The braced list compiles only if all five accessors return the same type, so the loop
        // also pins the page settings to one common type.
        for (auto* page : {&pages.menu(), &pages.receiverParams(), &pages.logfiles(), &pages.tools(), &pages.satellites()})
            QCOMPARE(page->value(), 0);

        auto& wnd = collection->appWnd();
        QCOMPARE(wnd.x().value(), -1);
        QCOMPARE(wnd.y().value(), -1);
        QCOMPARE(wnd.width().value(), 1024);
        QCOMPARE(wnd.height().value(), 768);

        // Counts from 0 up to and including Unknown, so Unknown has a visibility setting of its
        // own. An enumerator numbered above Unknown would not be covered.
        for (int s = 0; s <= int(System::Unknown); ++s)
            QCOMPARE(collection->satellites().visible(System(s)).value(), true);

        auto& terminal = collection->terminal();
        QCOMPARE(terminal.endLine().sign().value(), QStringLiteral("CR+LF"));
        // The default must be one of the offered choices. The setting holds the name of the line
        // ending, such as CR+LF, and the text for the Custom choice lives separately in
        // customSign().
        QVERIFY(terminal.endLine().signs().contains(terminal.endLine().sign().value()));
        QVERIFY(terminal.endLine().signs().contains(QStringLiteral("Custom")));
        QCOMPARE(terminal.endLine().customSign().value(), QString());
        QCOMPARE(terminal.recent().razero().commands(), QStringList());
        QCOMPARE(terminal.config().autoSendRecentCommand().value(), false);
        QCOMPARE(terminal.config().commandToUpperCase().value(), false);
        QCOMPARE(terminal.config().bufferSize().value(), 100000);

        auto& razero = collection->receiver().razero();
        QCOMPARE(razero.file().current().startPeriod().value(), QStringLiteral("1"));
        QCOMPARE(razero.file().current().closeMessages().value(), true);
        QCOMPARE(razero.file().sorting().column().value(), -1);
        QCOMPARE(razero.file().sorting().order().value(), true);
        QCOMPARE(razero.meas().current().expanded().value(), true);
        QCOMPARE(razero.meas().sensors().expanded().value(), false);
        for (int block = 0; block < 10; ++block)
            QCOMPARE(razero.params().expanded(block).expanded().value(), false);
        QCOMPARE(razero.params().refStation().expanded().value(), false);
        // QCOMPARE on doubles allows a tiny relative error, but against 0.0 that tolerance shrinks
        // to nothing, so this passes only for an exact zero.
        QCOMPARE(razero.params().refStation().position().lat().value(), 0.0);
        QCOMPARE(razero.params().messages().port().value(), QString());
        // This period is text, as is startPeriod() above, while the nmea() period below is an
        // integer.
        QCOMPARE(razero.params().messages().period().value(), QStringLiteral("1"));
        QCOMPARE(razero.tools().resetReceiver().expanded().value(), false);

        auto& ntrip = razero.tools().ntripClient();
        QCOMPARE(ntrip.expanded().value(), false);
        QCOMPARE(ntrip.host().value(), QString());
        QCOMPARE(ntrip.port().value(), 2101);
        QCOMPARE(ntrip.mountPoint().value(), QString());
        QCOMPARE(ntrip.version().value(), 1);
        QCOMPARE(ntrip.dataFormat().value(), 0);
        QCOMPARE(ntrip.receiver().value(), 0);
        QCOMPARE(ntrip.recents().value(), QStringList());
        QCOMPARE(ntrip.nmea().enable().value(), false);
        QCOMPARE(ntrip.nmea().period().value(), 2);

        auto& distToLast = razero.tools().distToLast();
        QCOMPARE(distToLast.expanded().value(), false);
        QCOMPARE(distToLast.position().alt().value(), 0.0);

        auto& modem = collection->receiver().razeroModem();
        for (auto* flag : {&modem.params().led(), &modem.params().bluetooth(), &modem.params().route(),
                           &modem.params().uhf(), &modem.params().wlan()})
            QCOMPARE(flag->value(), false);
        QCOMPARE(modem.tools().reset().expanded().value(), false);
    }

    // Sets values that differ from those checked in defaults(), so a setting that fails to store
    // or load shows up as its default after the rebuild.
    void everyBranchReadsBackAfterRebuild()
    {
        {
            // Lives only until the end of the block, so the later checks go through a new object
            // and cannot be answered by values held in this one.
            auto const c = open();
            c->mainToolbar().lastActivePage().setValue(LastActivePage::Satellites);
            c->common().language().setValue(QStringLiteral("ru"));
            // Five different numbers, so two pages that shared a key or were swapped would be
            // noticed.
            c->pages().menu().setValue(1);
            c->pages().receiverParams().setValue(2);
            c->pages().logfiles().setValue(3);
            c->pages().tools().setValue(4);
            c->pages().satellites().setValue(5);
            c->appWnd().x().setValue(10);
            c->appWnd().y().setValue(20);
            c->appWnd().width().setValue(1300);
            c->appWnd().height().setValue(900);
            c->satellites().visible(System::Glonass).setValue(false);
            c->terminal().endLine().sign().setValue(QStringLiteral("Custom"));
            // In memory this is five characters: backslash, r, backslash, n and semicolon, not
            // real control characters. Backslash and semicolon can have special meaning in INI
            // text, so they must survive the trip unchanged.
            c->terminal().endLine().customSign().setValue(QStringLiteral("\\r\\n;"));
            c->terminal().config().autoSendRecentCommand().setValue(true);
            c->terminal().config().commandToUpperCase().setValue(true);
            c->terminal().config().bufferSize().setValue(5000);
            c->terminal().recent().zavo().add(QStringLiteral("GET,DEVICE,INFO"));

            auto& razero = c->receiver().razero();
            razero.file().current().startPeriod().setValue(QStringLiteral("0.5"));
            razero.file().current().closeMessages().setValue(false);
            razero.file().sorting().column().setValue(2);
            razero.file().sorting().order().setValue(false);
            razero.meas().current().expanded().setValue(false);
            razero.meas().sensors().expanded().setValue(true);
            // Just one of the ten blocks is opened, so the loop after the rebuild expects true for
            // 7 and false for 0 to 6, 8 and 9.
            razero.params().expanded(7).expanded().setValue(true);
            razero.params().refStation().expanded().setValue(true);
            razero.params().refStation().position().lat().setValue(48.1173);
            // The long fraction guards the precision of the stored text. Six significant digits
            // would give -11.5167, which is off by about 3e-5 and far outside the tolerance of
            // QCOMPARE.
            razero.params().refStation().position().lon().setValue(-11.516666666666667);
            razero.params().refStation().position().alt().setValue(545.4);
            razero.params().messages().expanded().setValue(true);
            razero.params().messages().port().setValue(QStringLiteral("COM2"));
            razero.params().messages().period().setValue(QStringLiteral("0.2"));
            razero.tools().resetReceiver().expanded().setValue(true);
            auto& ntrip = razero.tools().ntripClient();
            ntrip.expanded().setValue(true);
            ntrip.host().setValue(QStringLiteral("caster.example"));
            ntrip.port().setValue(2102);
            ntrip.login().setValue(QStringLiteral("user"));
            // The comma and the space must come back as part of one string, although a comma
            // separates entries in list settings such as recents().
            ntrip.password().setValue(QStringLiteral("pa,ss word"));
            ntrip.mountPoint().setValue(QStringLiteral("MOUNT1"));
            // Zero against a default of 1 shows that a stored zero is not mistaken for a missing
            // value. The nmea() period of 0 below does the same against its default of 2.
            ntrip.version().setValue(0);
            ntrip.dataFormat().setValue(4);
            ntrip.receiver().setValue(1);
            ntrip.recents().setValue({QStringLiteral("a:1"), QStringLiteral("b")});
            ntrip.nmea().enable().setValue(true);
            ntrip.nmea().period().setValue(0);
            razero.tools().distToLast().expanded().setValue(true);
            razero.tools().distToLast().position().lat().setValue(-33.5);

            auto& modem = c->receiver().razeroModem();
            modem.params().uhf().setValue(true);
            modem.tools().reset().expanded().setValue(true);
        }
        // Looks at the file itself, which proves that the value reached the disk under this key
        // name and not just that two collections agree.
        QVERIFY(fileText().contains("bufferSize=5000"));

        auto const c = open();
        QCOMPARE(c->mainToolbar().lastActivePage().value(), LastActivePage::Satellites);
        QCOMPARE(c->common().language().value(), QStringLiteral("ru"));
        QCOMPARE(c->pages().menu().value(), 1);
        QCOMPARE(c->pages().receiverParams().value(), 2);
        QCOMPARE(c->pages().logfiles().value(), 3);
        QCOMPARE(c->pages().tools().value(), 4);
        QCOMPARE(c->pages().satellites().value(), 5);
        QCOMPARE(c->appWnd().x().value(), 10);
        QCOMPARE(c->appWnd().y().value(), 20);
        QCOMPARE(c->appWnd().width().value(), 1300);
        QCOMPARE(c->appWnd().height().value(), 900);
        QCOMPARE(c->satellites().visible(System::Glonass).value(), false);
        QCOMPARE(c->satellites().visible(System::Gps).value(), true);
        QCOMPARE(c->terminal().endLine().sign().value(), QStringLiteral("Custom"));
        QCOMPARE(c->terminal().endLine().customSign().value(), QStringLiteral("\\r\\n;"));
        QCOMPARE(c->terminal().config().autoSendRecentCommand().value(), true);
        QCOMPARE(c->terminal().config().commandToUpperCase().value(), true);
        QCOMPARE(c->terminal().config().bufferSize().value(), 5000);
        QCOMPARE(c->terminal().recent().zavo().commands(), QStringList{QStringLiteral("GET,DEVICE,INFO")});
        // The command added to zavo() must not appear here, since each family keeps a separate
        // list on disk as well.
        QCOMPARE(c->terminal().recent().razero().commands(), QStringList());

        auto& razero = c->receiver().razero();
        QCOMPARE(razero.file().current().startPeriod().value(), QStringLiteral("0.5"));
        QCOMPARE(razero.file().current().closeMessages().value(), false);
        QCOMPARE(razero.file().sorting().column().value(), 2);
        QCOMPARE(razero.file().sorting().order().value(), false);
        QCOMPARE(razero.meas().current().expanded().value(), false);
        QCOMPARE(razero.meas().sensors().expanded().value(), true);
        for (int block = 0; block < 10; ++block)
            QCOMPARE(razero.params().expanded(block).expanded().value(), block == 7);
        QCOMPARE(razero.params().refStation().expanded().value(), true);
        QCOMPARE(razero.params().refStation().position().lat().value(), 48.1173);
        QCOMPARE(razero.params().refStation().position().lon().value(), -11.516666666666667);
        QCOMPARE(razero.params().refStation().position().alt().value(), 545.4);
        QCOMPARE(razero.params().messages().expanded().value(), true);
        QCOMPARE(razero.params().messages().port().value(), QStringLiteral("COM2"));
        QCOMPARE(razero.params().messages().period().value(), QStringLiteral("0.2"));
        QCOMPARE(razero.tools().resetReceiver().expanded().value(), true);
        auto& ntrip = razero.tools().ntripClient();
        QCOMPARE(ntrip.expanded().value(), true);
        QCOMPARE(ntrip.host().value(), QStringLiteral("caster.example"));
        QCOMPARE(ntrip.port().value(), 2102);
        QCOMPARE(ntrip.login().value(), QStringLiteral("user"));
        QCOMPARE(ntrip.password().value(), QStringLiteral("pa,ss word"));
        QCOMPARE(ntrip.mountPoint().value(), QStringLiteral("MOUNT1"));
        QCOMPARE(ntrip.version().value(), 0);
        QCOMPARE(ntrip.dataFormat().value(), 4);
        QCOMPARE(ntrip.receiver().value(), 1);
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // macro argument at the comma inside the braces.
        QCOMPARE(ntrip.recents().value(), (QStringList{QStringLiteral("a:1"), QStringLiteral("b")}));
        QCOMPARE(ntrip.nmea().enable().value(), true);
        QCOMPARE(ntrip.nmea().period().value(), 0);
        QCOMPARE(razero.tools().distToLast().expanded().value(), true);
        QCOMPARE(razero.tools().distToLast().position().lat().value(), -33.5);
        // The two stored positions are separate.
        QCOMPARE(razero.tools().distToLast().position().lon().value(), 0.0);

        auto& modem = c->receiver().razeroModem();
        QCOMPARE(modem.params().uhf().value(), true);
        QCOMPARE(modem.params().led().value(), false);
        QCOMPARE(modem.tools().reset().expanded().value(), true);
    }

    // Fixes the file format as seen by someone editing it by hand: key paths, list and string
    // syntax, and the outcome for text that does not fit the type. Renaming a key breaks this
    // test, as it would break existing files.
    void handWrittenValuesOfEveryType()
    {
        // Each doubled backslash is a single one in the file, where it separates the levels below
        // the group name. The led key ends in a further expanded level, although the code reaches
        // the value through led() directly.
        writeFile("[receiver]\n"
                  "razero\\params\\refStation\\position\\lat=48.117300000000003\n"
                  "razero\\params\\refStation\\position\\lon=north\n"
                  "razero\\tools\\ntripClient\\recents=a:1, b, c:x\n"
                  "razero\\tools\\ntripClient\\port=70000\n"
                  "razero\\tools\\ntripClient\\host=\"one, two\"\n"
                  "razero\\tools\\ntripClient\\mountPoint=one, two\n"
                  "razeroModem\\params\\led\\expanded=TRUE\n"
                  "[terminal]\n"
                  "recent\\razero=only\n"
                  "config\\bufferSize=12x\n"
                  "[mainToolbar]\n"
                  "lastActivePage=6\n");
        auto const c = open();
        auto& razero = c->receiver().razero();
        // The file spells the number with 17 significant digits, and it must still read as
        // 48.1173.
        QCOMPARE(razero.params().refStation().position().lat().value(), 48.1173);
        // Text that is not a number gives the default, 0.0.
        QCOMPARE(razero.params().refStation().position().lon().value(), 0.0);
        // Unquoted commas split the value into three entries, and the space after each comma is
        // dropped.
        QCOMPARE(razero.tools().ntripClient().recents().value(),
                 (QStringList{QStringLiteral("a:1"), QStringLiteral("b"), QStringLiteral("c:x")}));
        // 70000 is above the 16-bit port limit of 65535 yet comes back unchanged: the setting does
        // no range check, so code using the port cannot assume a valid one.
        QCOMPARE(razero.tools().ntripClient().port().value(), 70000);
        QCOMPARE(razero.tools().ntripClient().host().value(), QStringLiteral("one, two"));
        // A string setting returns the same text with or without quotes, even though the unquoted
        // form looks like a list.
        QCOMPARE(razero.tools().ntripClient().mountPoint().value(), QStringLiteral("one, two"));
        // Upper-case TRUE counts as true.
        QCOMPARE(c->receiver().razeroModem().params().led().value(), true);
        // A value without a comma still becomes a list, with one entry.
        QCOMPARE(c->terminal().recent().razero().commands(), QStringList{QStringLiteral("only")});
        // The leading digits are not used: 12x is rejected as a whole and gives the default 100000
        // instead of 12.
        QCOMPARE(c->terminal().config().bufferSize().value(), 100000);
        // The page is stored as its number, and 6 stands for Tools. Renumbering the enumeration
        // would change which page an existing file opens.
        QCOMPARE(c->mainToolbar().lastActivePage().value(), LastActivePage::Tools);
    }

    void windowResetRestoresDefaults()
    {
        {
            auto const c = open();
            c->appWnd().x().setValue(5);
            c->appWnd().y().setValue(6);
            c->appWnd().width().setValue(700);
            c->appWnd().height().setValue(500);
            c->pages().menu().setValue(1);
            // Resets the four window values and nothing else, so the menu page set to 1 just
            // before must still be 1 afterwards.
            c->appWnd().reset();
            QCOMPARE(c->appWnd().x().value(), -1);
            QCOMPARE(c->appWnd().y().value(), -1);
            QCOMPARE(c->appWnd().width().value(), 1024);
            QCOMPARE(c->appWnd().height().value(), 768);
            QCOMPARE(c->pages().menu().value(), 1);
            // Written after the reset to show that the setting can still be stored. In the rebuilt
            // collection width is 800, while x and height are back at -1 and 768 rather than the
            // earlier 5 and 500.
            c->appWnd().width().setValue(800);
        }
        auto const c = open();
        QCOMPARE(c->appWnd().x().value(), -1);
        QCOMPARE(c->appWnd().width().value(), 800);
        QCOMPARE(c->appWnd().height().value(), 768);
    }

    void recentCommands()
    {
        auto const c = open();
        auto& recent = c->terminal().recent();
        auto& commands = recent.razero();
        commands.add(QStringLiteral("GET,A"));
        commands.add(QStringLiteral("GET,B"));
        commands.add(QStringLiteral("GET,C"));
        // Newest first: the last command added is at the front.
        QCOMPARE(commands.commands(), (QStringList{"GET,C", "GET,B", "GET,A"}));

        // Choosing an entry again moves it to the front, once.
        commands.add(commands.commands().at(2));
        // Entry 2 was GET,A, the oldest. It moves to the front, the other two keep their order,
        // and the size stays 3.
        QCOMPARE(commands.commands(), (QStringList{"GET,A", "GET,C", "GET,B"}));
        // An empty command is ignored, so the list keeps its three entries.
        commands.add(QString());
        QCOMPARE(commands.commands().size(), 3);

        // Each device family has its own list.
        recent.razeroModem().add(QStringLiteral("ost,mdm,par:list"));
        QCOMPARE(recent.razeroModem().commands(), QStringList{QStringLiteral("ost,mdm,par:list")});
        QCOMPARE(recent.jevano().commands(), QStringList());
        QCOMPARE(commands.commands().size(), 3);

        // Adds CMD0 to CMD24 on top of the three entries already there, 28 in all. The list is
        // capped at 20 and drops the oldest, so CMD24 down to CMD5 remain and the GET entries are
        // gone.
        for (int i = 0; i < 25; ++i)
            commands.add(QStringLiteral("CMD%1").arg(i));
        QCOMPARE(commands.commands().size(), 20);
        QCOMPARE(commands.commands().first(), QStringLiteral("CMD24"));
        QCOMPARE(commands.commands().last(), QStringLiteral("CMD5"));
    }

    void parameterBlocksAreSeparate()
    {
        auto const c = open();
        auto& params = c->receiver().razero().params();
        for (int block = 0; block < 10; ++block) {
            params.expanded(block).expanded().setValue(true);
            // After each step the blocks up to the current one are open and the rest closed. With
            // block 3, for example, 0 to 3 are true and 4 to 9 false, so a write that leaked into
            // another block fails at once.
            for (int other = 0; other < 10; ++other)
                QCOMPARE(params.expanded(other).expanded().value(), other <= block);
        }
        // Blocks outside the table never touch a real block.
        for (int block : {-1, 10, 99}) {
            params.expanded(block).expanded().setValue(false);
            // Compares addresses: every index outside 0 to 9 yields one shared fallback object, so
            // a bad index still returns a usable reference.
            QCOMPARE(&params.expanded(block), &params.expanded(10));
        }
        // The three false values written through bad indexes must have left all ten real blocks
        // open.
        for (int block = 0; block < 10; ++block)
            QCOMPARE(params.expanded(block).expanded().value(), true);
        // These two sections have their own expanded flags, untouched by the numbered blocks.
        QCOMPARE(params.refStation().expanded().value(), false);
        QCOMPARE(params.messages().expanded().value(), false);
    }

    void satelliteSystemsAreSeparate()
    {
        auto const c = open();
        auto& satellites = c->satellites();
        satellites.visible(System::Sbas).setValue(false);
        for (int s = 0; s <= int(System::Unknown); ++s)
            QCOMPARE(satellites.visible(System(s)).value(), System(s) != System::Sbas);
        // A number outside the enumeration falls back to the setting for Unknown. Addresses are
        // compared because both values are true here, so equal values would prove nothing.
        QCOMPARE(&satellites.visible(System(42)), &satellites.visible(System::Unknown));
    }

    void pageEnumeration()
    {
        // fromType() compiles only while the enumeration is registered with Qt's meta-object
        // system, which makes its names available at run time.
        QMetaEnum const pages = QMetaEnum::fromType<LastActivePage>();
        QVERIFY(pages.isValid());
        QCOMPARE(QByteArray(pages.enclosingMetaObject()->className()), QByteArray("settings::Enums"));
        QCOMPARE(QByteArray(pages.name()), QByteArray("LastActivePage"));
        QStringList keys;
        QList<int> values;
        for (int i = 0; i < pages.keyCount(); ++i) {
            keys << QString::fromLatin1(pages.key(i));
            // Two names with the same number would make a stored page ambiguous, so each value
            // must be new.
            QVERIFY(!values.contains(pages.value(i)));
            values << pages.value(i);
        }
        // Keys are listed in declaration order, so this fixes both the names and their sequence.
        QCOMPARE(keys, (QStringList{"Connect", "Menu", "ReceiverParams", "Terminal", "Satellites", "Files", "Tools"}));
    }

    void about()
    {
        // Set before open(), so the check holds whether the version is read on construction or on
        // request. The value belongs to the whole process and stays set for later tests.
        QCoreApplication::setApplicationVersion(QStringLiteral("4.1"));
        auto const c = open();
        QCOMPARE(c->about().version(), QStringLiteral("4.1"));
        QDate const built = QDate::fromString(c->about().date(), Qt::ISODate);
        // fromString() gives an invalid date if the text is not in ISO form, so this checks the
        // format as well as the value. Today is accepted, later dates are not.
        QVERIFY(built.isValid());
        QVERIFY(built <= QDate::currentDate());
    }

    void fileStaysPrivateWithEveryBranch()
    {
        {
            auto const c = open();
            c->receiver().razero().tools().ntripClient().password().setValue(QStringLiteral("casterSecret"));
        }
        // The mask removes the owner bits, so what remains must be empty: group and others may not
        // read, write or execute the file. Owner rights are not examined.
        QCOMPARE(QFile::permissions(path_) & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                              | QFileDevice::WriteOther | QFileDevice::ExeOther | QFileDevice::ExeGroup),
                 QFileDevice::Permissions());
        // Confirms that the password text really is in the file whose permissions were just
        // checked, so the test cannot pass on a file without it.
        QVERIFY(fileText().contains("casterSecret"));
    }
};

// Supplies main() with a QCoreApplication and no GUI. The moc file is included below because a
// Q_OBJECT class defined in a source file needs its generated code in the same translation unit.
QTEST_GUILESS_MAIN(TestSettingsCollection)
#include "tst_settings_collection.moc"
