/*
 * Checks how the modem's parameter groups hold their values and tell of edits. A group gets the
 * modem's texts through setValue() with a key, and the first text after a clear becomes the
 * reported one. Later values, and those given through setters such as setRx() or setPwr(), reach
 * the ChangeRecorder as entries of group, key, reported text, shown text and written text. An
 * entry whose new text equals the reported one withdraws the edit. The recorder logs calls in
 * order, so the tests compare whole lists and the order of the calls matters.
 */
#include "razeroModem/data/command/data/Blt.h"
#include "razeroModem/data/command/data/Enum.h"
#include "razeroModem/data/command/data/Helper.h"
#include "razeroModem/data/command/data/Info.h"
#include "razeroModem/data/command/data/Led.h"
#include "razeroModem/data/command/data/Route.h"
#include "razeroModem/data/command/data/Uhf.h"
#include "razeroModem/data/command/data/Wlan.h"
#include "razeroModem/data/command/data/led/Status.h"
#include "razeroModem/data/command/data/uhf/Supply.h"
#include "razeroModem/support/ChangeRecorder.h"
#include "razeroModem/support/Translator.h"
#include "receiver/data/control/Bool.h"
#include "support/MessageLog.h"
#include "support/RecordingHub.h"

#include <QTest>

namespace cdata = razero_modem::data::command::data;
using support::ChangeRecorder;
using Edit = ChangeRecorder::Edit;

namespace {

// QLatin1String is a view and copies nothing, so pass string literals or text that outlives the
// call.
QLatin1String latin1(char const* text)
{
    return QLatin1String(text);
}

} // namespace

// The helper is the one shared instance, while each test builds its own recorder and groups, so
// reported values do not leak from one test to the next.
class TestModemValues : public QObject
{
    Q_OBJECT

    cdata::IHelper& helper = cdata::Helper::instance();

private slots:
    // A text parameter: the first value is the reported one; later values are
    // edits, also when nothing changed; back to the reported text withdraws.
    void textParameter()
    {
        ChangeRecorder changes;
        cdata::Info info(helper, changes);
        info.clear();
        QCOMPARE(info.model().name(), QStringLiteral("Model"));
        // First value since the clear: it becomes the reported text and records nothing.
        info.setValue("model", latin1("RZ-1"));
        QCOMPARE(info.model().value(), QStringLiteral("RZ-1"));
        QVERIFY(changes.edits.isEmpty());

        info.setValue("model", latin1("RZ-2"));
        QVERIFY(info.model().valueChanged());
        // The same text again is still recorded, although valueChanged() is now false. The flag
        // compares with the previous value, the recorder with the reported one.
        info.setValue("model", latin1("RZ-2"));
        QVERIFY(!info.model().valueChanged());
        info.setValue("model", latin1("RZ-1"));
        // The third entry is the withdrawal: reported "RZ-1" and new "RZ-1" are equal.
        QCOMPARE(changes.edits, (QList<Edit>{ { "inf", "model", "RZ-1", "RZ-2", "RZ-2" },
                                              { "inf", "model", "RZ-1", "RZ-2", "RZ-2" },
                                              { "inf", "model", "RZ-1", "RZ-1", "RZ-1" } }));
    }

    void emptyReportedText()
    {
        support::RecordingHub hub;
        ChangeRecorder changes;
        cdata::Blt blt(hub, helper, changes);
        // An empty text counts as delivered. It uses up the "first value", so the setter that
        // follows is an edit from "" to "base".
        blt.setValue("destname", latin1(""));
        QVERIFY(changes.edits.isEmpty());
        blt.setDestName("base");
        QCOMPARE(changes.edits, (QList<Edit>{ { "blt", "destname", "", "base", "base" } }));
    }

    // A clear empties the texts and titles them anew; choices and the switch
    // keep their values but forget what was reported.
    void clearing()
    {
        support::RecordingHub hub;
        ChangeRecorder changes;
        cdata::Uhf uhf(hub, helper, changes);
        uhf.setValue("ser", latin1("123"));
        // "L" is the written form of the choice at index 1, the index that must survive the clear
        // below.
        uhf.setValue("pwr", latin1("L"));
        uhf.setValue("supply", latin1("on"));
        uhf.clear();
        QCOMPARE(uhf.ser().value(), QString());
        QCOMPARE(uhf.ser().name(), QStringLiteral("Serial Number"));
        // nameChanged() tells whether the latest clear gave a different title, not whether there
        // is one: a second clear in the same language makes it false.
        QVERIFY(uhf.ser().nameChanged());
        QCOMPARE(uhf.pwr().index(), 1);
        QVERIFY(uhf.supply().value());

        // The next values are the reported ones again: no edit.
        uhf.setValue("pwr", latin1("H"));
        uhf.setValue("supply", latin1("off"));
        // "124" differs from the "123" of before the clear, yet is no edit, because the clear
        // dropped "123" as the reported text.
        uhf.setValue("ser", latin1("124"));
        QVERIFY(changes.edits.isEmpty());

        uhf.clear();
        QVERIFY(!uhf.ser().nameChanged());
        {
            // The inner block limits the translator's life. Clearing under it turns the title into
            // "ru:Serial Number", so nameChanged() is true again.
            support::Translator russian;
            uhf.clear();
            QVERIFY(uhf.ser().nameChanged());
            QCOMPARE(uhf.ser().name(), QStringLiteral("ru:Serial Number"));
        }
    }

    void choice()
    {
        ChangeRecorder changes;
        cdata::led::Status status("led", helper, changes);
        QCOMPARE(status.value(), QString());
        QCOMPARE(status.index(), -1);
        QCOMPARE(status.name(), QStringLiteral("Status"));
        QCOMPARE(status.aliases(), (QStringList{ "WiFi", "Bluetooth" }));

        // The choice is found by its written spelling "wifi", while the list shows "WiFi". As the
        // first value it is the reported one.
        status.setIndex(u"wifi");
        QVERIFY(changes.edits.isEmpty());
        status.setIndex(qsizetype(1));
        QCOMPARE(status.value(), QStringLiteral("bt"));
        // Three inputs that must change nothing: 2 and -1 lie outside the two choices (0 and 1),
        // and "WIFI" matches neither spelling because case counts. The index stays 1 and no entry
        // is added.
        status.setIndex(qsizetype(2));
        status.setIndex(qsizetype(-1));
        status.setIndex(u"WIFI");
        QCOMPARE(status.index(), 1);
        status.setIndex(qsizetype(0));
        // An entry holds the shown text before the written one: "Bluetooth", then "bt". Going back
        // to index 0 gives the withdrawal.
        QCOMPARE(changes.edits, (QList<Edit>{ { "led", "status", "WiFi", "Bluetooth", "bt" },
                                              { "led", "status", "WiFi", "WiFi", "wifi" } }));
    }

    void onOffTexts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("on");
        // Blanks, tabs and line ends around the word do not matter.
        for (char const* t : { "on", "y", "yes", "1", " on ", "\ton\r\n" })
            QTest::addRow("'%s'", t) << QByteArray(t) << true;
        // Case does matter: "Yes" and "ON" mean off, as does a text that merely begins with "on".
        for (char const* t : { "Yes", "ON", "0", "off", "", "onn" })
            QTest::addRow("'%s'", t) << QByteArray(t) << false;
    }

    void onOffTexts()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, on);
        receiver::data::control::Bool value;
        // Start from on, so that the rows expecting false prove that an unknown text switches off.
        // Were it ignored, the value would stay true and the row would fail.
        value.setValue("1");
        value.setValue(text);
        QCOMPARE(value.value(), on);
    }

    void supply()
    {
        support::RecordingHub hub;
        ChangeRecorder changes;
        cdata::Uhf uhf(hub, helper, changes);
        uhf.setValue("supply", latin1("off"));
        uhf.setSupply(true);
        QVERIFY(uhf.supply().value());
        uhf.setSupply(false);
        QCOMPARE(changes.edits, (QList<Edit>{ { "uhf", "supply", "off", "on", "on" },
                                              { "uhf", "supply", "off", "off", "off" } }));
        QCOMPARE(uhf.supply().name(), QStringLiteral("Supply"));
        // The switch's title follows the language at once, with no clear in between.
        support::Translator russian;
        QCOMPARE(uhf.supply().name(), QStringLiteral("ru:Supply"));
    }

    // How each group takes the entries of the configuration list.
    void uhfEntries_data()
    {
        QTest::addColumn<QByteArray>("param");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");   // text parameter read back, or
        // -2 marks a row that reads back a text. It must differ from -1, which is a real result:
        // no choice matched.
        QTest::addColumn<qsizetype>("index"); // choice index read back

        QTest::newRow("rx in MHz") << QByteArray("rx") << QByteArray("433.125 MHz") << "433.125" << qsizetype(-2);
        QTest::newRow("tx plain") << QByteArray("tx") << QByteArray("433.5") << "433.5" << qsizetype(-2);
        // The unit is cut in the spelling " MHz"; in lower case it stays part of the value.
        QTest::newRow("rx lower-case mhz") << QByteArray("rx") << QByteArray("433 mhz") << "433 mhz" << qsizetype(-2);
        QTest::newRow("prt modem spelling") << QByteArray("prt") << QByteArray("TRIMMK3") << QString() << qsizetype(1);
        QTest::newRow("prt shown spelling") << QByteArray("prt") << QByteArray("TRIMMK 3") << QString() << qsizetype(1);
        // baud accepts blanks around its number. sbaud does not, so " 9600" matches no choice
        // there and the index stays -1.
        QTest::newRow("baud with blanks") << QByteArray("baud") << QByteArray(" 9600 ") << QString() << qsizetype(1);
        QTest::newRow("sbaud with a blank") << QByteArray("sbaud") << QByteArray(" 9600") << QString() << qsizetype(-1);
        QTest::newRow("pwr") << QByteArray("pwr") << QByteArray("L") << QString() << qsizetype(1);
        QTest::newRow("mode") << QByteArray("mode") << QByteArray("DUPLEX") << QString() << qsizetype(2);
    }

    void uhfEntries()
    {
        QFETCH(QByteArray, param);
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        QFETCH(qsizetype, index);
        support::RecordingHub hub;
        ChangeRecorder changes;
        cdata::Uhf uhf(hub, helper, changes);
        // The log has to exist before setValue(), or the message about an unknown choice would be
        // missed.
        support::MessageLog log;
        uhf.setValue(param, QLatin1String(value));
        if (index == -2) {
            auto& string = param == "rx" ? uhf.rx() : uhf.tx();
            QCOMPARE(string.value(), text);
            return;
        }
        // A key not named here falls through to mode(), so a new choice row for another key needs
        // its own branch.
        receiver::data::control::IEnum& choice = param == "prt" ? uhf.prt()
            : param == "baud"                                   ? uhf.baud()
            : param == "sbaud"                                  ? uhf.sbaud()
            : param == "pwr"                                    ? uhf.pwr()
                                                                : uhf.mode();
        QCOMPARE(choice.index(), index);
        if (index == -1)
            QVERIFY(log.contains(QStringLiteral("unknown choice")));
    }

    // "TRIMMK 3" is shown with its blank and written without it.
    void protocolSpelling()
    {
        support::RecordingHub hub;
        ChangeRecorder changes;
        cdata::Uhf uhf(hub, helper, changes);
        uhf.setValue("prt", latin1("TRIMTALK"));
        // Index 1 is shown as "TRIMMK 3" but written as "TRIMMK3", hence the two different texts
        // at the end of the entry.
        uhf.setPrt(1);
        QCOMPARE(changes.edits, (QList<Edit>{ { "uhf", "prt", "TRIMTALK", "TRIMMK 3", "TRIMMK3" } }));
    }

    void userFrequencyIsCut()
    {
        support::RecordingHub hub;
        ChangeRecorder changes;
        cdata::Uhf uhf(hub, helper, changes);
        uhf.setValue("rx", latin1("433.1 MHz"));
        // The unit is cut from typed values as well as from reported ones, so neither the shown
        // nor the written text carries it.
        uhf.setRx("434.2 MHz");
        QCOMPARE(uhf.rx().value(), QStringLiteral("434.2"));
        QCOMPARE(changes.edits, (QList<Edit>{ { "uhf", "rx", "433.1", "434.2", "434.2" } }));
    }

    void routeIgnoresOtherKeys()
    {
        ChangeRecorder changes;
        cdata::Route route(helper, changes);
        support::MessageLog log;
        // A key that Route does not hold is passed over without a message, unlike in Info, which
        // logs it.
        route.setValue("mode", latin1("rs"));
        route.setValue("rx", latin1("tcp1"));
        QCOMPARE(route.rx().index(), 2);
        QCOMPARE(route.tx().index(), -1);
        QVERIFY(log.lines().isEmpty());
        QVERIFY(changes.edits.isEmpty());
    }

    void unknownTextKeyIsLogged()
    {
        ChangeRecorder changes;
        cdata::Info info(helper, changes);
        // Must come before the call that logs. Qt Test also fails the test if the announced
        // message never appears, so this line is itself a check.
        QTest::ignoreMessage(QtDebugMsg, "unknown parameter \"nope\" of \"inf\"");
        info.setValue("nope", latin1("1"));
        QVERIFY(changes.edits.isEmpty());
    }

    void openNetworkKeepsItsLanguage()
    {
        support::RecordingHub hub;
        ChangeRecorder changes;
        // The translator comes before the group, so that the group is built with the translation
        // already in place.
        support::Translator russian;
        cdata::Wlan wlan(hub, helper, changes);
        QCOMPARE(wlan.auth().aliases().last(), QStringLiteral("ru:Open network"));
        QCOMPARE(wlan.auth().name(), QStringLiteral("ru:Security"));
    }

    // A parameter that the list did not deliver, or delivered with a text
    // its choice list does not know, still records the user's first edit.
    void undeliveredParameterRecordsFirstEdit()
    {
        support::RecordingHub hub;
        ChangeRecorder changes;
        cdata::Uhf uhf(hub, helper, changes);
        cdata::Wlan wlan(hub, helper, changes);
        uhf.clear();
        wlan.clear();
        uhf.setValue("mode", latin1(""));   // delivered empty
        uhf.setPwr(1);                      // never delivered
        uhf.setMode(2);
        uhf.setSupply(true);
        wlan.setApSsid("field");
        // Without a usable reported value the entry shows "" as the old text. The switch can only
        // be on or off, so its old text is "off". The empty mode delivered above adds no entry of
        // its own.
        QCOMPARE(changes.edits, (QList<Edit>{ { "uhf", "pwr", "", "Low", "L" },
                                              { "uhf", "mode", "", "Duplex", "DUPLEX" },
                                              { "uhf", "supply", "off", "on", "on" },
                                              { "net,wlan", "ap,ssid", "", "field", "field" } }));
        // And the edit back to what was there withdraws it again.
        wlan.setApSsid("");
        // Here "" stands for the reported text, so going back to it counts as a withdrawal even
        // though the modem never delivered the parameter.
        QCOMPARE(changes.edits.last(), (Edit{ "net,wlan", "ap,ssid", "", "", "" }));
    }

    // Blanks inside and around a typed value are kept.
    void typedBlanksAreKept()
    {
        support::RecordingHub hub;
        ChangeRecorder changes;
        cdata::Wlan wlan(hub, helper, changes);
        wlan.setValue("ap,ssid", latin1("old"));
        wlan.setApSsid("  my  net ");
        QCOMPARE(wlan.apSsid().value(), QStringLiteral("  my  net "));
        QCOMPARE(changes.edits.last().newValue, QStringLiteral("  my  net "));
    }

    // A typed value that would break the command line is refused with an
    // error on the status line; nothing is stored or recorded.
    void lineBreaksAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("LF") << QStringLiteral("a\nb");
        QTest::newRow("CR") << QStringLiteral("a\rb");
        QTest::newRow("CR LF at the end") << QStringLiteral("pass\r\n");
        QTest::newRow("TAB") << QStringLiteral("a\tb");
        // The NUL is added as a QChar, since a text converted from a plain C string would end at
        // it.
        QTest::newRow("NUL") << QString(QChar(0)) + "x";
        // A hex escape takes in all hex digits that follow it; the "[" ends this one after 1b.
        QTest::newRow("ESC") << QStringLiteral("\x1b[2J");
        QTest::newRow("DEL") << QStringLiteral("a\x7f");
    }

    void lineBreaksAreRefused()
    {
        QFETCH(QString, text);
        support::RecordingHub hub;
        ChangeRecorder changes;
        cdata::Blt blt(hub, helper, changes);
        cdata::Wlan wlan(hub, helper, changes);
        cdata::Uhf uhf(hub, helper, changes);
        // The passphrase has a reported value and the other two parameters have none. Refusal must
        // hold in both cases: "old" stays, and the undelivered ones stay empty without recording a
        // first edit.
        blt.setValue("passphrase", latin1("old"));
        blt.setPassPhrase(text);
        wlan.setIpSsid(text);
        uhf.setTx(text);
        QCOMPARE(blt.passPhrase().value(), QStringLiteral("old"));
        QCOMPARE(wlan.ipSsid().value(), QString());
        QVERIFY(changes.edits.isEmpty());
        QCOMPARE(hub.errors(),
                 (QStringList{ "Bluetooth / Device Name: line breaks and control characters are not allowed",
                               "WLAN / IP / SSID: line breaks and control characters are not allowed",
                               "UHF / TX, MHz: line breaks and control characters are not allowed" }));
        // A refusal reaches the user through the hub's errors alone; no command goes to the modem.
        QVERIFY(hub.sent().isEmpty());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include below is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestModemValues)
#include "tst_modem_values.moc"
