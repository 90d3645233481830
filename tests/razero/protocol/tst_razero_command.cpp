/*
 * Pins down the rules for command ids, the critical lines written when an id breaks them, and the
 * exact bytes that Format builds from a command. The id rules are checked twice: as static
 * functions that return a bool, and through constructors, which report a bad id in the log but
 * still keep it. Tests that look at the log create a MessageLog before the first command, since
 * the lines are written during construction.
 */
#include "razero/protocol/Command.h"
#include "razero/protocol/command/Format.h"
#include "support/MessageLog.h"

#include <QTest>

using support::MessageLog;

using razero::protocol::command::Format;

class TestRazeroCommand : public QObject
{
    Q_OBJECT

private slots:
    void idRules_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<bool>("size");
        QTest::addColumn<bool>("noFirstDigit");
        QTest::addColumn<bool>("valid");
        // An empty id passes both rules, which lets commands without an id exist.
        QTest::newRow("empty") << QByteArray() << true << true << true;
        QTest::newRow("six letters") << QByteArray("ABCDEF") << true << true << true;
        QTest::newRow("seven letters") << QByteArray("ABCDEFG") << false << true << false;
        QTest::newRow("leading digit") << QByteArray("1ABC") << true << false << false;
        // Breaks both rules at once: eight characters, and a digit in front. In each row valid is
        // true only if the other two are.
        QTest::newRow("leading nine, too long") << QByteArray("9ABCDEFG") << false << false << false;
        QTest::newRow("digit later") << QByteArray("RT3BT0") << true << true << true;
        // The escape ends before the x, so the id is the two bytes C0 and 78. A first byte above
        // the ASCII range must not count as a digit.
        QTest::newRow("high byte first") << QByteArray("\xC0x") << true << true << true;
        QTest::newRow("punctuation first") << QByteArray("/1") << true << true << true;
    }
    void idRules()
    {
        QFETCH(QByteArray, id);
        QFETCH(bool, size);
        QFETCH(bool, noFirstDigit);
        QFETCH(bool, valid);
        QCOMPARE(razero::protocol::Command::size(id), size);
        QCOMPARE(razero::protocol::Command::noFirstDigit(id), noFirstDigit);
        QCOMPARE(razero::protocol::Command::valid(id), valid);
    }

    void badIdWritesBothCriticalLinesInOrder()
    {
        MessageLog log;
        razero::protocol::Command const cmd("9ABCDEFG");
        // The bad id is kept whole, neither cut to six characters nor emptied.
        QCOMPARE(cmd.id, QByteArray("9ABCDEFG"));
        // The whole list is compared, so an extra line or a swapped order fails too: length is
        // reported before the first character.
        QCOMPARE(MessageLog::texts(QtCriticalMsg),
                 QStringList({"id size of the Razero protocol command MUST BE NOT GREATER than 6 <= \"9ABCDEFG\"",
                              "first symbol of id MUST BE NOT a digit <= \"9ABCDEFG\""}));
    }

    void eachBrokenRuleAloneWritesItsLine()
    {
        MessageLog log;
        receiver::protocol::Command const tooLong(QByteArray("ABCDEFG"), QByteArray("X"));
        QCOMPARE(MessageLog::texts(QtCriticalMsg),
                 QStringList({"id size of the Razero protocol command MUST BE NOT GREATER than 6 <= \"ABCDEFG\""}));
        // Drop the line about the length, so that the next comparison sees only what the second
        // command writes.
        MessageLog::lines().clear();
        receiver::protocol::Command const digit("1ABC", "X");
        QCOMPARE(digit.id, QByteArray("1ABC"));
        QCOMPARE(MessageLog::texts(QtCriticalMsg),
                 QStringList({"first symbol of id MUST BE NOT a digit <= \"1ABC\""}));
    }

    void validIdsWriteNothing()
    {
        MessageLog log;
        razero::protocol::Command const a("VER", "VER");
        receiver::protocol::Command const b;
        receiver::protocol::Command const c{"", "GGA"};
        // ElMask has exactly six characters, the longest id that is still accepted.
        razero::protocol::Command const d(QByteArray("ElMask"), QByteArray("EMP"));
        // Looks at lines of every type, so a mere warning would fail as well.
        QVERIFY(MessageLog::lines().isEmpty());
        QCOMPARE(d.name, QByteArray("EMP"));
    }

    void literalsAreNotCopied()
    {
        static char const id[] = "IdAll";
        receiver::protocol::Command const cmd(id, "GET,ID,ALL");
        QCOMPARE(cmd.id.constData(), id);
        // The array has six bytes, but its terminating zero is not part of the id.
        QCOMPARE(cmd.id.size(), 5);
        // Changing the name of a copy must leave the source command as it was.
        receiver::protocol::Command copy = cmd;
        copy.name = "EMP";
        QCOMPARE(cmd.name, QByteArray("GET,ID,ALL"));
    }

    void formats_data()
    {
        QTest::addColumn<QByteArray>("produced");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("get probe") << Format::getCommand({"VER", "VER"}) << QByteArray("$VER$GET,VER\r\n");
        // Here the name carries its own verb, and nothing is put between the id and the name,
        // unlike the GET and SET forms.
        QTest::newRow("default") << Format::defaultCommand({"IdAll", "GET,ID,ALL"})
                                 << QByteArray("$IdAll$GET,ID,ALL\r\n");
        QTest::newRow("set") << Format::setCommand({"ElMask", "EMP"}, "10") << QByteArray("$ElMask$SET,EMP,10\r\n");
        // The comma before the value stays even if the value is empty.
        QTest::newRow("set empty value") << Format::setCommand({"ElMask", "EMP"}, {})
                                         << QByteArray("$ElMask$SET,EMP,\r\n");
        // A dollar sign or comma inside the value is neither escaped nor removed.
        QTest::newRow("set value copied unchanged")
            << Format::setCommand({"Name", "BT,NAME"}, "a$b,c") << QByteArray("$Name$SET,BT,NAME,a$b,c\r\n");
        // Takes a plain name instead of a command, so the text has no id part.
        QTest::newRow("set complex") << Format::setComplexCommand("REC,SESSION", "1")
                                     << QByteArray("$SET,REC,SESSION,1\r\n");
        QTest::newRow("single message, id not sent")
            << Format::singleMessageCommand({"GPGGA", "GGA"}) << QByteArray("$GET,MSG,GGA\r\n");
        QTest::newRow("single message without id")
            << Format::singleMessageCommand({"", "GGA"}) << QByteArray("$GET,MSG,GGA\r\n");
    }
    void formats()
    {
        QFETCH(QByteArray, produced);
        QFETCH(QByteArray, expected);
        QCOMPARE(produced, expected);
    }

    void probeIsExactlyFourteenBytes()
    {
        // Twelve characters of text plus CR and LF make 14; no checksum is appended.
        QByteArray const probe = Format::getCommand(razero::protocol::Command("VER", "VER"));
        QCOMPARE(probe.size(), 14);
        QCOMPARE(probe, QByteArray("$VER$GET,VER\r\n", 14));
    }
};

QTEST_GUILESS_MAIN(TestRazeroCommand)
#include "tst_razero_command.moc"
