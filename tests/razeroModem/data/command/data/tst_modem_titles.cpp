/*
 * Checks the table that turns modem parameter keys into the titles shown to the user.
 * Helper::instance() gives one shared object, which is asked for a group title by group key, and
 * for a parameter's title and sub-title by group and parameter key together. The expected texts
 * are written out in full, so a changed title or key must be changed here as well. The remaining
 * tests cover unknown keys, which give a null text and a debug line, and the switch of language
 * while the table exists.
 */
#include "razeroModem/data/command/data/Helper.h"
#include "razeroModem/data/command/data/Id.h"
#include "razeroModem/support/Translator.h"
#include "support/MessageLog.h"

#include <QTest>

using razero_modem::data::command::data::Helper;
using razero_modem::data::command::data::IHelper;
using Id = razero_modem::data::command::data::Id;

namespace {

// Written as an escape so that the expected text does not depend on the encoding of the source;
// shared by the temperature rows and the language test.
QString const degree = QStringLiteral("\u00B0");

} // namespace

class TestModemTitles : public QObject
{
    Q_OBJECT

private slots:
    void oneSharedTable()
    {
        // Compares addresses, not contents: both calls must return the very same object.
        QCOMPARE(&Helper::instance(), &Helper::instance());
    }

    void groups_data()
    {
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<QString>("title");
        QTest::newRow("inf") << QByteArray("inf") << "Info";
        QTest::newRow("adc") << QByteArray("adc") << "ADC";
        QTest::newRow("led") << QByteArray("led") << "LED";
        QTest::newRow("route") << QByteArray("route") << "Route";
        QTest::newRow("blt") << QByteArray("blt") << "Bluetooth";
        QTest::newRow("uhf") << QByteArray("uhf") << "UHF";
        // The comma belongs to the key: "net,wlan" is looked up as one group, not as a group and a
        // parameter.
        QTest::newRow("net,wlan") << QByteArray("net,wlan") << "WLAN";
    }

    void groups()
    {
        QFETCH(QByteArray, group);
        QFETCH(QString, title);
        QCOMPARE(Helper::instance().titleGroup(group), title);
    }

    // Every parameter of the table: title and sub-title, exactly.
    void params_data()
    {
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<QByteArray>("param");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subTitle");
        // A sub-title given as {} is a null QString and marks a parameter that has none.
        struct Row { char const* group; char const* param; QString title; QString sub; };
        // The same parameter key can mean different things by group: "passphrase" under "blt" is
        // the device name, while under "net,wlan" the pass phrases have the keys "ap,passphrase"
        // and "ip,passphrase". Titles can repeat too; the two SSID rows differ only in key and
        // sub-title.
        QList<Row> const rows{
            { "inf", "id", "Id", {} },
            { "inf", "model", "Model", {} },
            { "inf", "serialnum", "Serial number", {} },
            { "inf", "ver_fw", "Firmware", {} },
            { "inf", "ver_bl", "Bootloader", {} },
            { "inf", "cpunum", "CPU", {} },
            { "inf", "rev_dig", "Digital", {} },
            { "inf", "rev_rf", "RF", {} },
            { "inf", "themp_dig", "Temperature Digital, " + degree + "C", {} },
            { "inf", "themp_rf", "Temperature RF, " + degree + "C", {} },
            { "inf", "eoch", "Eoch", {} },
            { "inf", "wlan,ipaddr", "Address", "IP" },
            { "adc", "rssi", "Rssi", {} },
            { "adc", "ant", "Antenna", {} },
            { "adc", "pwr", "Power", {} },
            { "adc", "8v4", "8v4", {} },
            { "led", "status", "Status", {} },
            { "route", "rx", "Rx", {} },
            { "route", "tx", "Tx", {} },
            { "blt", "passphrase", "Device Name", {} },
            { "blt", "pin", "Device Pin", {} },
            { "blt", "destname", "Destination Name", {} },
            { "blt", "mode", "Mode", {} },
            { "uhf", "ser", "Serial Number", {} },
            { "uhf", "srev", "Revision", {} },
            { "uhf", "pwr", "Power ", {} },
            { "uhf", "mode", "Mode", {} },
            { "uhf", "prt", "Protocol", {} },
            { "uhf", "sbaud", "SBaud Rate", {} },
            { "uhf", "baud", "Baud Rate", {} },
            { "uhf", "rx", "RX, MHz", {} },
            { "uhf", "tx", "TX, MHz", {} },
            { "uhf", "flow", "Frequency Low Bound, MHz", {} },
            { "uhf", "fupp", "Frequency Upper Bound, MHz", {} },
            { "uhf", "supply", "Supply", {} },
            { "net,wlan", "mode", "Mode", {} },
            { "net,wlan", "ap,ssid", "SSID", "AP" },
            { "net,wlan", "ap,passphrase", "Pass Phrase", "AP" },
            { "net,wlan", "auth", "Security", {} },
            { "net,wlan", "ip,ssid", "SSID", "IP" },
            { "net,wlan", "ip,passphrase", "Pass Phrase", "IP" },
            { "net,wlan", "tcpslot0,port", "Port", "TCP Slot0" },
            { "net,wlan", "tcpslot1,port", "Port", "TCP Slot1" },
            { "net,wlan", "tcpslot2,port", "Port", "TCP Slot2" },
        };
        // Guards this list against a lost row; adding a parameter means raising the number.
        QCOMPARE(rows.size(), 44);
        for (Row const& row : rows) {
            // The group is part of the row name because "mode" occurs in three groups, which would
            // otherwise give three rows called "mode".
            QTest::addRow("%s/%s", row.group, row.param)
                << QByteArray(row.group) << QByteArray(row.param) << row.title << row.sub;
        }
    }

    void params()
    {
        QFETCH(QByteArray, group);
        QFETCH(QByteArray, param);
        QFETCH(QString, title);
        QFETCH(QString, subTitle);
        IHelper& helper = Helper::instance();
        QCOMPARE(helper.titleParam(group, param), title);
        QString const sub = helper.subTitleParam(group, param);
        // QString compares a null and an empty text as equal, so this check cannot tell them
        // apart; the isNull() check below does.
        QCOMPARE(sub, subTitle);
        // A parameter without sub-title gives a null text.
        QCOMPARE(sub.isNull(), subTitle.isEmpty());
    }

    // The constants of the key table are the keys of the title table.
    void constantsAreTheKeys()
    {
        IHelper& helper = Helper::instance();
        // A constant that differed from its key in the table would give a null text here, so a
        // found title proves that the two match.
        QCOMPARE(helper.titleParam(Id::Wlan, Id::TcpSlot1Port), QStringLiteral("Port"));
        QCOMPARE(helper.subTitleParam(Id::Inf, Id::WlanIpAddr), QStringLiteral("IP"));
        QCOMPARE(helper.titleParam(Id::Uhf, Id::Pwr), QStringLiteral("Power "));
        // Compares the characters themselves, as this key is also the group part of the command
        // sent to the modem.
        QCOMPARE(Id::Wlan, QByteArrayView("net,wlan"));
    }

    void missingKeys_data()
    {
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<QByteArray>("param");
        QTest::addColumn<QByteArray>("logged");
        // Keys match exactly: neither letter case nor a trailing blank is forgiven. With the group
        // missing, the parameter "id" is not reported, although it exists under "inf".
        QTest::newRow("upper-case group") << QByteArray("INF") << QByteArray("id") << QByteArray("INF");
        QTest::newRow("group with a blank") << QByteArray("inf ") << QByteArray("id") << QByteArray("inf ");
        // "wlan,ipaddr" is a parameter of "inf"; a lookup under "net,wlan" must not find it there.
        QTest::newRow("address not in wlan") << QByteArray("net,wlan") << QByteArray("wlan,ipaddr")
                                             << QByteArray("wlan,ipaddr");
        QTest::newRow("unknown parameter") << QByteArray("uhf") << QByteArray("xyz") << QByteArray("xyz");
    }

    // An unknown key gives a null text and one debug line naming the key that
    // was not found: the group when the group is missing.
    void missingKeys()
    {
        QFETCH(QByteArray, group);
        QFETCH(QByteArray, param);
        QFETCH(QByteArray, logged);
        IHelper& helper = Helper::instance();
        // The debug output puts the key in quotes, and ignoreMessage compares the whole text, so
        // the quotes are part of the expected line.
        QString const line = QStringLiteral("\"%1\"").arg(QString::fromLatin1(logged));
        // Must come before the lookup. Besides hiding the line it demands it: the test fails if
        // the message never arrives. Each call covers one message, hence the second one before the
        // sub-title lookup.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(line));
        QVERIFY(helper.titleParam(group, param).isNull());
        QTest::ignoreMessage(QtDebugMsg, qPrintable(line));
        QVERIFY(helper.subTitleParam(group, param).isNull());
    }

    void missingGroupTitle()
    {
        // The literal carries its own escaped quotes, for the same reason as in missingKeys.
        QTest::ignoreMessage(QtDebugMsg, "\"nope\"");
        QVERIFY(Helper::instance().titleGroup("nope").isNull());
    }

    // A parameter without sub-title: a null text and nothing logged.
    void noSubTitleLogsNothing()
    {
        // Has to exist before the lookup to catch what it logs. This separates a known parameter
        // without sub-title from an unknown key: both give a null text, but only the unknown key
        // logs a line.
        support::MessageLog log;
        QVERIFY(Helper::instance().subTitleParam("net,wlan", "auth").isNull());
        QVERIFY(log.lines().isEmpty());
    }

    // The titles follow the language of the moment; "Eoch" never changes.
    void followsTheLanguage()
    {
        IHelper& helper = Helper::instance();
        {
            // The translator works for the length of this block, and its texts are marked with
            // "ru:". The shared table was already used in English by earlier tests, so a title
            // kept from then would fail here.
            support::Translator russian;
            QCOMPARE(helper.titleGroup("uhf"), QStringLiteral("ru:UHF"));
            QCOMPARE(helper.titleParam("uhf", "pwr"), QStringLiteral("ru:Power "));
            QCOMPARE(helper.subTitleParam("net,wlan", "ip,ssid"), QStringLiteral("ru:IP"));
            // The mark appears once, at the front; the degree sign and the C follow the translated
            // text unchanged.
            QCOMPARE(helper.titleParam("inf", "themp_rf"), "ru:Temperature RF, " + degree + "C");
            QCOMPARE(helper.titleParam("inf", "eoch"), QStringLiteral("Eoch"));
        }
        // With the translator gone the same object answers in English again, so no translated
        // title may be kept either.
        QCOMPARE(helper.titleGroup("uhf"), QStringLiteral("UHF"));
    }
};

// Runs with a QCoreApplication only; a test added here that needs fonts or windows would need
// QTEST_MAIN.
QTEST_GUILESS_MAIN(TestModemTitles)
#include "tst_modem_titles.moc"
