/*
 * Feeds NTRIP source tables line by line to SourceTable and checks how it sorts them: stream
 * records go to the data part, framing and the other record types are passed over, and what
 * remains is kept as an error. The parser carries state from line to line, namely whether a header
 * block is open and whether the end line has come, so the order of the parse calls matters. Each
 * test starts with a table of its own.
 */
#include "utils/SourceTable.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// A table as a caster sends it, cut into lines with their line ends.
QByteArrayList lines(const QByteArray& text)
{
    QByteArrayList out;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        // The line feed stays with its line, and a last line without one runs to the end of the
        // text: "a\r\nb" gives "a\r\n" and "b". A text that ends in a line feed gives no empty
        // last line.
        end = end < 0 ? text.size() : end + 1;
        out.append(text.mid(start, end - start));
        start = end;
    }
    return out;
}

// Holds each kind of line once or more: status line, header lines, blank line, CAS, NET, two STR
// records and the end line. In the two records the fields after the coordinates are 1;0 and 0;1,
// so reading the neighbour of the nmea field would show.
const QByteArray casterAnswer =
    "SOURCETABLE 200 OK\r\n"
    "Server: NTRIP Caster 2.0.45/2.0\r\n"
    "Date: Tue, 01 Jan 2024 00:00:00 GMT\r\n"
    "Content-Type: text/plain\r\n"
    "Content-Length: 512\r\n"
    "\r\n"
    "CAS;caster.example;2101;EXAMPLE;Org;0;DEU;50.12;8.69;http://caster.example\r\n"
    "NET;EXNET;Org;B;N;http://example;none;mail@example;none\r\n"
    "STR;MOUNT1;Frankfurt;RTCM 3.2;1004(1),1012(1);2;GPS+GLO;EXNET;DEU;50.09;8.66;1;0;sNTRIP;none;B;N;9600;\r\n"
    "STR;RTCM3_MSM;Berlin;RTCM 3.3;1077(1),1087(1);2;GPS+GLO+GAL;EXNET;DEU;52.52;13.40;0;1;sNTRIP;none;B;N;14400;\r\n"
    "ENDSOURCETABLE\r\n";

} // namespace

class TestSourceTable : public QObject
{
    Q_OBJECT

private slots:
    void realTable()
    {
        utils::SourceTable table;
        for (const QByteArray& line : lines(casterAnswer)) {
            // Checked before each line, so that nothing earlier than the end line may finish the
            // table.
            QVERIFY(!table.finished());
            table.parse(line);
        }
        QVERIFY(table.finished());

        utils::source_table::IData& data = table.data();
        QCOMPARE(data.count(), 2);
        QCOMPARE(data.mountpoint(0), QByteArray("MOUNT1"));
        QCOMPARE(data.dataFormat(0), QByteArray("RTCM 3.2"));
        QCOMPARE(data.nmea(0), QByteArray("1"));
        // The full record comes back without its line end but with the closing semicolon.
        QCOMPARE(data.fullInfo(0),
                 QByteArray("STR;MOUNT1;Frankfurt;RTCM 3.2;1004(1),1012(1);2;GPS+GLO;EXNET;DEU;50.09;8.66;1;0;"
                            "sNTRIP;none;B;N;9600;"));
        QCOMPARE(data.mountpoint(1), QByteArray("RTCM3_MSM"));
        QCOMPARE(data.dataFormat(1), QByteArray("RTCM 3.3"));
        QCOMPARE(data.nmea(1), QByteArray("0"));
        QCOMPARE(table.error().count(), 0); // framing, CAS and NET are no errors
    }

    void bodyOnly()
    {
        // What the HTTP layer hands on for a version 2 caster: the body alone.
        utils::SourceTable table;
        // The empty field between the two semicolons still counts; were it dropped, nmea (field
        // 11, counted from 0) would be missing.
        table.parse("STR;A;x;RTCM 3;;2;GPS;N;DEU;0;0;1\r\n");
        table.parse("ENDSOURCETABLE\r\n");
        QVERIFY(table.finished());
        QCOMPARE(table.data().count(), 1);
        QCOMPARE(table.data().nmea(0), QByteArray("1"));
    }

    // A record that is cut short is still accepted as a stream. A missing field reads as empty
    // text, unlike a bad index, which gives [err].
    void shortStreamLine()
    {
        utils::SourceTable table;
        table.parse("STR;ONLY;id;RTCM\n");
        QCOMPARE(table.data().count(), 1);
        QCOMPARE(table.data().mountpoint(0), QByteArray("ONLY"));
        QCOMPARE(table.data().dataFormat(0), QByteArray("RTCM"));
        QCOMPARE(table.data().nmea(0), QByteArray()); // no such field: empty
        QCOMPARE(table.data().fullInfo(0), QByteArray("STR;ONLY;id;RTCM"));
    }

    // Lines that are neither records nor framing are kept in order without their line ends, and
    // they do not finish the table.
    void otherLinesAreErrors()
    {
        utils::SourceTable table;
        table.parse("ICY 401 Unauthorized\r\n");
        table.parse("<html>Not found</html>\r\n");
        QCOMPARE(table.error().count(), 2);
        QCOMPARE(table.error().line(0), QByteArray("ICY 401 Unauthorized"));
        QCOMPARE(table.error().line(1), QByteArray("<html>Not found</html>"));
        QVERIFY(!table.finished());
        QCOMPARE(table.data().count(), 0);
    }

    void failureLinesAfterATable()
    {
        utils::SourceTable table;
        for (const QByteArray& line : lines(casterAnswer))
            table.parse(line);
        // Lines that arrive after the end line are still taken in, and the streams read before
        // them stay.
        table.parse("Unsuccessfull request:\n");
        table.parse("Connection refused");
        QCOMPARE(table.data().count(), 2);
        QCOMPARE(table.error().count(), 2);
        QCOMPARE(table.error().line(0), QByteArray("Unsuccessfull request:"));
        QCOMPARE(table.error().line(1), QByteArray("Connection refused"));

        // A failure text of several lines is kept line by line.
        table.parse("Host not found\r\nsecond line");
        QCOMPARE(table.error().count(), 4);
        QCOMPARE(table.error().line(2), QByteArray("Host not found"));
        QCOMPARE(table.error().line(3), QByteArray("second line"));
    }

    void headerBlockOnlyAfterStatusLine()
    {
        utils::SourceTable table;
        table.parse("Server: something\r\n"); // no status line before: not framing
        QCOMPARE(table.error().count(), 1);
        // The status line opens the header block and the blank line closes it. The three lines
        // from here on add no error, so the count goes from 1 to 2 only with the last line.
        table.parse("HTTP/1.1 200 OK\r\n");
        table.parse("Content-Type: gnss/sourcetable\r\n");
        table.parse("\n");
        table.parse("Ntrip-Flags: x\r\n"); // after the blank line the header block is over
        QCOMPARE(table.error().count(), 2);
        QCOMPARE(table.error().line(1), QByteArray("Ntrip-Flags: x"));
    }

    // One stream and one error are stored, so index 0 is the only valid one in both lists.
    void outsideIndexes()
    {
        utils::SourceTable table;
        table.parse("STR;A;x;RTCM 3;;2;GPS;N;DEU;0;0;1\r\n");
        table.parse("junk\r\n");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("index 1 "));
        QCOMPARE(table.data().mountpoint(1), QByteArray("[err]"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("index -1 "));
        QCOMPARE(table.data().fullInfo(-1), QByteArray("[err]"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("index 3 "));
        QCOMPARE(table.error().line(3), QByteArray("[err]"));
    }

    void clear()
    {
        utils::SourceTable table;
        for (const QByteArray& line : lines(casterAnswer))
            table.parse(line);
        // Adds an error, so that all three parts have something to lose: the streams, the errors
        // and the finished state.
        table.parse("junk\r\n");
        utils::ISourceTable& asInterface = table;
        asInterface.clear();
        QVERIFY(!table.finished());
        QCOMPARE(table.data().count(), 0);
        QCOMPARE(table.error().count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSourceTable)
#include "tst_sourcetable.moc"
