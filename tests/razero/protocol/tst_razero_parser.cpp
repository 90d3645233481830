#include "ByteSearches.h"
#include "Frames.h"

#include "razero/protocol/Parser.h"
#include "receiver/protocol/Collector.h"
#include "receiver/protocol/Core.h"
#include "support/MessageLog.h"

#include <QTest>

#include <ctime>
#include <tuple>

using support::MessageLog;

using Item = receiver::protocol::Collector::Item;
using Items = QList<Item>;

namespace {

qint64 threadCpuMs()
{
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return qint64(used.tv_sec) * 1000 + used.tv_nsec / 1000000;
}

Items run(QByteArrayList const& blocks)
{
    receiver::protocol::Collector collector;
    receiver::protocol::Core core(std::make_unique<razero::protocol::Parser>(), collector);
    for (auto const& block : blocks)
        core.parse(block);
    return collector.take();
}

// The sizes of the blocks, for a failure's message.
QString sizes(QByteArrayList const& blocks)
{
    QStringList out;
    for (auto const& block : blocks)
        out.append(QString::number(block.size()));
    return "blocks of " + out.join(' ');
}

QByteArray const ver = "$VER$ANS,GET,VER,5\r\n1.2.3*00\r\n";
QByteArray const ok = "$ANS,CMD,OK*12\r\n";
QByteArray const fdel = "$FDel$ANS,CMD,OK*3D\r\n";
QByteArray const sa6 = "$MSG,SA6,1,2*52\r\n";
QByteArray const gga = frames::sentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");

} // namespace

class TestRazeroParser : public QObject
{
    Q_OBJECT

private slots:
    void frames_data()
    {
        QTest::addColumn<QByteArrayList>("blocks");
        QTest::addColumn<Items>("expected");
        // Whether feeding the same bytes one per block must give the same.
        QTest::addColumn<bool>("splitFree");

        QTest::newRow("answer with body") << QByteArrayList{ver} << Items{{"1.2.3", "VER"}} << true;
        QTest::newRow("confirmation without prefix") << QByteArrayList{ok} << Items{{"ANS,CMD,OK", ""}} << true;
        QTest::newRow("confirmation with prefix") << QByteArrayList{fdel} << Items{{"ANS,CMD,OK", "FDel"}} << true;
        QTest::newRow("refusal") << QByteArrayList{"$ANS,CMD,FAILED*15\r\n"} << Items{{"ANS,CMD,FAILED", ""}}
                                 << true;
        QTest::newRow("prefix starting with a digit is not taken")
            << QByteArrayList{"$9AB$ANS,CMD,OK*12\r\n"} << Items{{"ANS,CMD,OK", ""}} << true;
        QTest::newRow("prefix of 7 bytes is not taken")
            << QByteArrayList{"$ABCDEFG$ANS,CMD,OK*12\r\n"} << Items{{"ANS,CMD,OK", ""}} << true;
        QTest::newRow("sum over a refused prefix is dropped")
            << QByteArrayList{frames::confirmation("9AB") + ok} << Items{{"ANS,CMD,OK", ""}} << true;
        QTest::newRow("SA6 message") << QByteArrayList{sa6} << Items{{"MSG,SA6,1,2", "SA6"}} << true;
        QTest::newRow("message not accepted") << QByteArrayList{"$MSG,GSV,1*00\r\n" + sa6}
                                              << Items{{"MSG,SA6,1,2", "SA6"}} << true;
        QTest::newRow("message prefix replaced by its name")
            << QByteArrayList{"$Abc$MSG,SA6,1,2*52\r\n"} << Items{{"MSG,SA6,1,2", "SA6"}} << true;
        QTest::newRow("lower-case sum") << QByteArrayList{"$FDel$ANS,CMD,OK*3d\r\n"}
                                        << Items{{"ANS,CMD,OK", "FDel"}} << true;
        QTest::newRow("single sum digit followed by CR")
            << QByteArrayList{"$VER$ANS,GET,VER,5\r\n1.2.6*5\r\n"} << Items{{"1.2.6", "VER"}} << true;
        QTest::newRow("two frames, bytes between ignored")
            << QByteArrayList{"junk" + ok + "xx,yy*" + fdel + "tail"} << Items{{"ANS,CMD,OK", ""}, {"ANS,CMD,OK", "FDel"}}
            << true;
        QTest::newRow("bad sum dropped, next parsed")
            << QByteArrayList{"$ANS,CMD,OK*13\r\n" + fdel} << Items{{"ANS,CMD,OK", "FDel"}} << true;
        QTest::newRow("bad sum split over blocks, next parsed")
            << QByteArrayList{"$ANS,CMD,O", "K*13\r", "\n" + fdel} << Items{{"ANS,CMD,OK", "FDel"}} << true;
        QTest::newRow("bad message sum dropped, next parsed")
            << QByteArrayList{"$MSG,SA6,1,2*53\r\n" + ok} << Items{{"ANS,CMD,OK", ""}} << true;
        QTest::newRow("NMEA sentences give nothing") << QByteArrayList{gga + gga} << Items{} << true;
        QTest::newRow("NMEA between answers")
            << QByteArrayList{ok + gga + ver + frames::sentence("GPZDA,1,2,3")}
            << Items{{"ANS,CMD,OK", ""}, {"1.2.3", "VER"}} << true;
        QTest::newRow("short answer header rejected")
            << QByteArrayList{"$ANS,OK\r\n*00\r\n" + ok} << Items{{"ANS,CMD,OK", ""}} << true;
        QTest::newRow("answer body with separators and star-free text")
            << QByteArrayList{frames::answer("FList", "FILES", "a.txt,12\r\nb.txt,7\r\n")}
            << Items{{"a.txt,12\r\nb.txt,7\r\n", "FList"}} << true;
        QTest::newRow("empty body answer") << QByteArrayList{frames::answer("X", "NONE", "")} << Items{{"", "X"}}
                                           << true;

        // A frame left pending costs only itself: a header is given up at a
        // "$" that comes before its end, a body taken by its length fails its
        // checksum and what followed the header is read again.
        QTest::newRow("missing body abandoned at next frame")
            << QByteArrayList{"$VER$ANS,GET,VER,5\r\n1.", "$ANS,CMD,OK*12\r\n"} << Items{{"ANS,CMD,OK", ""}} << false;
        QTest::newRow("missing header abandoned at next frame")
            << QByteArrayList{"$VER$ANS,GET,V", "ER$ANS,CMD,OK*12\r\n"} << Items{{"ANS,CMD,OK", ""}} << false;

        // Scanning resumes right after the checksum of a completed frame.
        QTest::newRow("two equal answers in one block") << QByteArrayList{ver + ver}
                                                        << Items{{"1.2.3", "VER"}, {"1.2.3", "VER"}} << true;
        QTest::newRow("frame after one completed across blocks")
            << QByteArrayList{"$VER$ANS,GET,VER,5\r\n1.2", ".3*00\r\n" + fdel + ver}
            << Items{{"1.2.3", "VER"}, {"ANS,CMD,OK", "FDel"}, {"1.2.3", "VER"}} << true;
        QTest::newRow("sum completed across blocks, then more")
            << QByteArrayList{"$ANS,CMD,OK*", "12\r\n" + ok + sa6}
            << Items{{"ANS,CMD,OK", ""}, {"ANS,CMD,OK", ""}, {"MSG,SA6,1,2", "SA6"}} << true;
        QTest::newRow("NMEA start split before its first field, rest of block scanned")
            << QByteArrayList{"$GPG", "GA,1,2*00\r\n" + ok + fdel} << Items{{"ANS,CMD,OK", ""}, {"ANS,CMD,OK", "FDel"}}
            << true;
        QTest::newRow("frame start split before its first field")
            << QByteArrayList{"$FD", "el$AN", "S,CMD,OK*3D\r\n"} << Items{{"ANS,CMD,OK", "FDel"}} << true;

        // A body length that can never be met rejects the frame at once.
        QTest::newRow("negative body length rejected")
            << QByteArrayList{"$X$ANS,GET,X,-5\r\n12345*00\r\n" + ok} << Items{{"ANS,CMD,OK", ""}} << true;
        QTest::newRow("absurd body length rejected")
            << QByteArrayList{"$X$ANS,GET,X,99999999\r\n12345*00\r\n" + ok} << Items{{"ANS,CMD,OK", ""}} << true;
        QTest::newRow("body length that is no number reads as 0")
            << QByteArrayList{frames::confirmation("Q").replace("ANS,CMD,OK", "ANS,GET,X\r\n")}
            << Items{} << true;
    }
    void frames()
    {
        QFETCH(QByteArrayList, blocks);
        QFETCH(Items, expected);
        QFETCH(bool, splitFree);
        MessageLog log;
        QCOMPARE(run(blocks), expected);
        if (splitFree)
            QCOMPARE(run(frames::bytes(blocks.join())), expected);
    }

    // A frame spoilt on the line costs only itself: the next one is read
    // from its start however the port cut the bytes into blocks, and the
    // spoilt one's debug line quotes nothing of it.
    void aDamagedFrameCostsOnlyItself_data()
    {
        QTest::addColumn<QByteArray>("damaged");
        // Whether the frame is still whole.
        QTest::addColumn<bool>("whole");
        QByteArray const frame = frames::answer("PORTS", "MSG,LIST", "GGA,VTG\r\n1,P1:1,0\r\n2,BT:0,5");
        qsizetype const body = frame.indexOf("\r\n") + 2;
        qsizetype const star = frame.lastIndexOf('*');
        auto const without = [&frame](qsizetype at, qsizetype size) { return QByteArray(frame).remove(at, size); };
        QTest::newRow("a byte of its body lost") << without(body + 3, 1) << false;
        // Its body runs into the next frame's start, or past it.
        QTest::newRow("a run of its body lost") << without(body + 3, 6) << false;
        QTest::newRow("a longer run of its body lost") << without(body + 3, 8) << false;
        QTest::newRow("a line end of its body lost") << without(frame.indexOf("\r\n", body), 2) << false;
        QTest::newRow("its star lost") << without(star, 1) << false;
        QTest::newRow("cut after its star") << frame.first(star + 1) << false;
        QTest::newRow("cut in its checksum") << frame.first(star + 2) << false;
        QTest::newRow("its header's line end lost") << without(body - 2, 2) << false;
        QTest::newRow("its last line end lost") << frame.chopped(2) << true;
    }
    void aDamagedFrameCostsOnlyItself()
    {
        QFETCH(QByteArray, damaged);
        QFETCH(bool, whole);
        QByteArray const next = frames::answer("PORTS", "MSG,LIST", "GGA\r\n9,USB:10");
        QByteArray const stream = damaged + next;
        Items expected{{"GGA\r\n9,USB:10", "PORTS"}};
        if (whole)
            expected.prepend({"GGA,VTG\r\n1,P1:1,0\r\n2,BT:0,5", "PORTS"});
        QString const nextSum = "curSum: \"" + next.right(4).left(2) + '"';
        MessageLog log;
        QCOMPARE(run({stream}), expected);
        QStringList const lines = MessageLog::texts(QtDebugMsg);
        QVERIFY2(whole || !lines.isEmpty(), "the damaged frame is dropped without a word");
        QVERIFY2(!lines.join('\n').contains(nextSum), qPrintable(lines.join('\n')));
        QCOMPARE(run(frames::bytes(stream)), expected);
        for (int cut = 1; cut < stream.size(); ++cut)
            QVERIFY2(run({stream.left(cut), stream.mid(cut)}) == expected, qPrintable(QString::number(cut)));
        QVERIFY2(!MessageLog::contains(QtDebugMsg, nextSum), qPrintable(MessageLog::texts(QtDebugMsg).join('\n')));
    }

    // An answer's body is taken by the length its header declares: a "$" in
    // it (a Wi-Fi or Bluetooth name, a file name) starts no frame, however
    // the port cuts the bytes.
    void aBodyIsReadByItsLength_data()
    {
        QTest::addColumn<QList<QByteArrayList>>("cuts");
        QTest::addColumn<Items>("expected");
        QList<std::tuple<char const*, QByteArray, Items>> const streams{
            {"a $ in the body", frames::answer("PORTS", "MSG,LIST", "a$b\r\n1,P1:1,0") + ver,
             {{"a$b\r\n1,P1:1,0", "PORTS"}, {"1.2.3", "VER"}}},
            {"bodies that start or end with a $, or hold a frame's start",
             frames::answer("BTN", "BT,NAME", "$RZ$") + frames::answer("FList", "FILES", "$ANS,GET,X,1\r\n")
                 + frames::answer("SSID", "WIFI,SSID", "$") + frames::message("SA6", "1,2") + ok,
             {{"$RZ$", "BTN"}, {"$ANS,GET,X,1\r\n", "FList"}, {"$", "SSID"}, {"MSG,SA6,1,2", "SA6"},
              {"ANS,CMD,OK", ""}}},
        };
        for (auto const& [name, stream, expected] : streams)
            for (auto const& [cut, blocks] : frames::cuts(stream))
                QTest::addRow("%s, %s", name, cut) << blocks << expected;

        // A damaged answer whose body is taken by its length runs into what
        // follows, and its checksum fails: what followed its header is read
        // again, so that the frames after it come out, and the damaged one
        // never does.
        QByteArray const body = "a$b\r\n1,P1:1,0\r\n2,BT:0,5";
        QByteArray const frame = frames::answer("PORTS", "MSG,LIST", body);
        QByteArray const next = frames::answer("PORTS", "MSG,LIST", "G$A\r\n9,USB:10");
        qsizetype const at = frame.indexOf("\r\n") + 2;
        qsizetype const dollar = frame.indexOf('$', at);
        qsizetype const star = frame.lastIndexOf('*');
        auto const without = [&frame](qsizetype from, qsizetype size) { return QByteArray(frame).remove(from, size); };
        auto const with = [&frame](qsizetype from, char const* text) { return QByteArray(frame).insert(from, text); };
        QByteArray changed = frame;
        changed[dollar + 1] = 'x';
        QList<std::tuple<char const*, QByteArray, bool>> const damages{
            {"a byte before its body's $ lost", without(at, 1), false},
            {"its body's $ lost", without(dollar, 1), false},
            {"a byte after its body's $ lost", without(dollar + 1, 1), false},
            {"a run of its body lost", without(dollar + 3, 6), false},
            {"a longer run of its body lost", without(dollar + 3, 8), false},
            {"all but two bytes of its body lost", without(at + 1, body.size() - 2), false},
            {"a line end of its body lost", without(frame.indexOf("\r\n", at), 2), false},
            {"a byte of its body changed", changed, false},
            {"a byte added to its body", with(dollar, "x"), false},
            {"a $ added to its body", with(dollar, "$"), false},
            {"its star lost", without(star, 1), false},
            {"cut after its star", frame.first(star + 1), false},
            {"cut in its checksum", frame.first(star + 2), false},
            {"cut in its body", frame.first(dollar + 2), false},
            {"its header's line end lost", without(at - 2, 2), false},
            {"its last line end lost", frame.chopped(2), true},
        };
        for (auto const& [name, damaged, whole] : damages) {
            Items expected{{"G$A\r\n9,USB:10", "PORTS"}, {"1.2.3", "VER"}};
            if (whole)
                expected.prepend({body, "PORTS"});
            for (auto const& [cut, blocks] : frames::cuts(damaged + next + ver))
                QTest::addRow("%s, %s", name, cut) << blocks << expected;
        }
        // The second is found where the first is read again.
        for (int first = 0; first < damages.size(); ++first)
            for (int second = 0; second < damages.size(); ++second) {
                auto const& [name1, damaged1, whole1] = damages[first];
                auto const& [name2, damaged2, whole2] = damages[second];
                Items expected{{"G$A\r\n9,USB:10", "PORTS"}, {"1.2.3", "VER"}};
                if (whole2)
                    expected.prepend({body, "PORTS"});
                if (whole1)
                    expected.prepend({body, "PORTS"});
                for (auto const& [cut, blocks] : frames::cuts(damaged1 + damaged2 + next + ver))
                    QTest::addRow("%s, then %s, %s", name1, name2, cut) << blocks << expected;
            }
    }
    void aBodyIsReadByItsLength()
    {
        QFETCH(QList<QByteArrayList>, cuts);
        QFETCH(Items, expected);
        MessageLog log;
        for (QByteArrayList const& blocks : cuts)
            QVERIFY2(run(blocks) == expected, qPrintable(sizes(blocks)));
    }

    void faultsWriteDebugLines_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QString>("line");
        QTest::newRow("answer sum") << QByteArray("$ANS,CMD,OK*13\r\n")
                                    << R"("ANS,CMD,OK" "" curSum: "13" calcSum: 12)";
        QTest::newRow("answer sum, computed below 16")
            << QByteArray("$VER$ANS,GET,VER,5\r\n1.2.6*FF\r\n") << R"("1.2.6" curSum: "FF" calcSum: 5)";
        QTest::newRow("short header") << QByteArray("$ANS,OK\r\n*00") << R"("ANS,OK\r\n")";
        QTest::newRow("message name") << QByteArray("$MSG,GSV,1*00\r\n") << R"("MSG,GSV,1*00")";
        QTest::newRow("message sum") << QByteArray("$MSG,SA6,1,2*53\r\n") << R"("MSG,SA6,1,2" 83)";
        QTest::newRow("negative length") << QByteArray("$ANS,GET,X,-5\r\n") << R"("ANS,GET,X,-5\r\n")";
        QTest::newRow("frame start before the answer sum")
            << QByteArray("$VER$ANS,GET,VER,5\r\n1.2.3$") << R"(without its checksum: "ANS,GET,VER,5\r\n" "1.2.3")";
    }
    void faultsWriteDebugLines()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QString, line);
        MessageLog log;
        QVERIFY(run({stream}).isEmpty());
        QVERIFY2(MessageLog::contains(QtDebugMsg, line), qPrintable(MessageLog::texts(QtDebugMsg).join('\n')));
    }

    // Each frame that came and could not be read is counted once, however
    // the port cuts it: the hub's turns take it for the receiver's word on a
    // request. A frame read whole, a foreign one and a message the program
    // does not take are none.
    void unreadFramesAreCountedOnce_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<quint64>("unread");
        QByteArray const ports = frames::answer("PORTS", "MSG,LIST", "GGA,GSV\r\n1,COM1:1,0\r\n");
        QTest::newRow("whole frames") << ver + gga + sa6 + ok + ports << quint64(0);
        QTest::newRow("foreign frames") << gga + "$XYZ,1,2*00\r\n" << quint64(0);
        QTest::newRow("a message the program does not take") << QByteArray("$MSG,GSV,1*00\r\n") + ok << quint64(0);
        QTest::newRow("answer sum") << QByteArray("$ANS,CMD,OK*13\r\n") + ok << quint64(1);
        QTest::newRow("short header") << QByteArray("$ANS,OK\r\n*00") + ok << quint64(1);
        QTest::newRow("message sum") << QByteArray("$MSG,SA6,1,2*53\r\n") + ok << quint64(1);
        QTest::newRow("negative length") << QByteArray("$ANS,GET,X,-5\r\n") + ok << quint64(1);
        QTest::newRow("a body byte lost, then frames") << ports.first(30) + ports.sliced(31) + ver + ok << quint64(1);
        QTest::newRow("two damaged between whole ones")
            << ok + ports.first(30) + ports.sliced(31) + gga + QByteArray("$MSG,SA6,1,2*53\r\n") + ver << quint64(2);
    }

    void unreadFramesAreCountedOnce()
    {
        QFETCH(QByteArray, stream);
        QFETCH(quint64, unread);
        MessageLog log;
        for (auto const& [name, ways] : frames::cuts(stream)) {
            for (QByteArrayList const& blocks : ways) {
                receiver::protocol::Collector collector;
                auto parser = std::make_unique<razero::protocol::Parser>();
                razero::protocol::Parser const& counted = *parser;
                receiver::protocol::Core core(std::move(parser), collector);
                for (auto const& block : blocks)
                    core.parse(block);
                QVERIFY2(counted.unread() == unread, qPrintable(QString::fromLatin1(name) + ", " + sizes(blocks) + ": "
                                                                 + QString::number(counted.unread())));
            }
        }
    }

    void foreignFramesAreSilent()
    {
        MessageLog log;
        QVERIFY(run({gga + "$XYZ,1,2*00\r\n"}).isEmpty());
        QVERIFY(MessageLog::lines().isEmpty());
    }

    void threeFramesOfOneBlockInOrder()
    {
        QByteArray const stream = frames::answer("A1", "X", "one") + frames::message("SA6", "3,4")
            + frames::answer("B2", "Y", "two");
        QCOMPARE(run({stream}),
                 Items({{"one", "A1"}, {"MSG,SA6,3,4", "SA6"}, {"two", "B2"}}));
    }

    void everySplitOfAStreamGivesTheSameFrames()
    {
        QByteArray const stream = ver + gga + fdel + sa6 + ok + frames::answer("FList", "FILES", "a,1\r\nb,2\r\n")
            + "$ANS,CMD,OK*13\r\n" + ver;
        Items const whole = run({stream});
        QCOMPARE(whole.size(), 6);
        MessageLog log;
        for (int cut = 1; cut < stream.size(); ++cut)
            QCOMPARE(run({stream.left(cut), stream.mid(cut)}), whole);
        for (int a = 1; a < stream.size(); a += 7)
            for (int b = a + 1; b < stream.size(); b += 5)
                QCOMPARE(run({stream.left(a), stream.mid(a, b - a), stream.mid(b)}), whole);
    }

    void pendingTextIsBounded_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<char>("filler");
        QTest::newRow("frame start") << QByteArray("$") << 'x';
        QTest::newRow("answer header") << QByteArray("$Q$ANS,GET,X,") << 'x';
        QTest::newRow("answer sum") << QByteArray("$Q$ANS,GET,X,3\r\nabc") << 'x';
        QTest::newRow("message body") << QByteArray("$MSG,SA6,") << 'x';
    }
    void pendingTextIsBounded()
    {
        QFETCH(QByteArray, start);
        QFETCH(char, filler);
        MessageLog log;
        receiver::protocol::Collector collector;
        auto parser = std::make_unique<razero::protocol::Parser>();
        auto& state = parser->state();
        receiver::protocol::Core core(std::move(parser), collector);
        qsizetype const bound = 64 * 1024;
        core.parse(start);
        for (int i = 0; i < 40; ++i) {
            core.parse(QByteArray(4096, filler));
            QVERIFY(state.waitData().data().size() <= bound);
        }
        // The pending frame was dropped with a debug line; parsing goes on
        // with the next frame.
        QVERIFY(MessageLog::contains(QtDebugMsg, "dropped"));
        core.parse(QByteArray(100, filler) + "*" + ok);
        QCOMPARE(collector.take(), Items({{"ANS,CMD,OK", ""}}));
    }

    void oneBlockLongerThanTheBound()
    {
        MessageLog log;
        QByteArray const stream = "$Q$ANS,GET,X,3\r\nabc" + QByteArray(70000, 'x') + ok;
        QCOMPARE(run({stream}), Items({{"ANS,CMD,OK", ""}}));
    }

    // Parsing time grows with the bytes, not with their square: a long
    // answer in tiny blocks, blocks that keep a frame start waiting, and one
    // block of many frame starts, are each read a bounded number of times.
    // The bounds are far above the linear cost and far below what rescanning
    // would take.
    void costIsLinearInTheBytes_data()
    {
        QTest::addColumn<QByteArrayList>("blocks");
        QTest::addColumn<Items>("expected");
        // Where a frame is given up for a long text (too long, or no field),
        // one debug line tells it for the whole block.
        QTest::addColumn<int>("bound");
        QByteArray body;
        for (int i = 0; body.size() < 60 * 1024; ++i)
            body += "LOG_" + QByteArray::number(i).rightJustified(5, '0') + ".rzr,1048576\r\n";
        QByteArray const answer = frames::answer("FList", "FILES", body);
        QTest::newRow("60 KB answer, one byte a block") << frames::bytes(answer) << Items{{body, "FList"}} << 1000;
        QTest::newRow("400 KB of frame starts in one block")
            << QByteArrayList{QByteArray(400 * 1024, '$'), ok} << Items{{"ANS,CMD,OK", ""}} << 1000;
        QByteArrayList starts;
        for (int i = 0; i < 400; ++i)
            starts.append(QByteArray(1024, '$'));
        QTest::newRow("frame starts over many blocks") << (starts << ok) << Items{{"ANS,CMD,OK", ""}} << 1000;
        QTest::newRow("frame start without a field, one byte a block")
            << frames::bytes("$" + QByteArray(100 * 1024, 'x')) + QByteArrayList{ok} << Items{{"ANS,CMD,OK", ""}}
            << 1000;
        // One block far longer than a frame may be, full of frame starts that
        // come to nothing: each start is given up without reading the rest
        // of the block again.
        qsizetype const mega = 1024 * 1024;
        auto const repeated = [mega](QByteArray const& unit) { return unit.repeated(mega / unit.size()); };
        QTest::newRow("1 MB of answer starts")
            << QByteArrayList{repeated("$ANS,"), ok} << Items{{"ANS,CMD,OK", ""}} << 1000;
        QTest::newRow("1 MB of answer starts, then CR LF")
            << QByteArrayList{repeated("$ANS,") + "\r\n", ok} << Items{{"ANS,CMD,OK", ""}} << 1000;
        QTest::newRow("1 MB of answer starts, each with a prefix")
            << QByteArrayList{repeated("$Ab$ANS,"), ok} << Items{{"ANS,CMD,OK", ""}} << 1000;
        QTest::newRow("1 MB of headers without a checksum")
            << QByteArrayList{repeated("$ANS,GET,X,0\r\n"), ok} << Items{{"ANS,CMD,OK", ""}} << 1000;
        QTest::newRow("1 MB of headers declaring long bodies")
            << QByteArrayList{repeated("$ANS,GET,X,60000\r\n"), ok} << Items{{"ANS,CMD,OK", ""}} << 1000;
        QTest::newRow("1 MB of headers sharing one long last part")
            << QByteArrayList{repeated("$ANS,") + QByteArray(60000, '7') + "\r\n", ok}
            << Items{{"ANS,CMD,OK", ""}} << 1000;
        QTest::newRow("1 MB of message starts") << QByteArrayList{repeated("$MSG,SA6,"), ok}
                                                << Items{{"ANS,CMD,OK", ""}} << 1000;
        // Bodies taken by their length over many blocks, "$" signs or not:
        // a body that ran into the next frames is read again once.
        QByteArray const dollars(60 * 1024, '$');
        QTest::newRow("60 KB answer of $ signs, one byte a block")
            << frames::bytes(frames::answer("FList", "FILES", dollars)) << Items{{dollars, "FList"}} << 1000;
        auto const inBlocks = [](QByteArray const& stream, int size) {
            return frames::split(stream, QList<int>(stream.size() / size, size));
        };
        // What follows the last header fills its body and those of the
        // headers found in it read again: the answer after them is no body's.
        QTest::newRow("1 MB of headers declaring long bodies, 64 bytes a block")
            << inBlocks(repeated("$ANS,GET,X,60000\r\n") + QByteArray(60000, 'x'), 64) + QByteArrayList{ok}
            << Items{{"ANS,CMD,OK", ""}} << 1000;
    }
    void costIsLinearInTheBytes()
    {
        QFETCH(QByteArrayList, blocks);
        QFETCH(Items, expected);
        QFETCH(int, bound);
        MessageLog log;
        // The work is counted, not the time on the clock: a loaded machine
        // stretches the one and not the other.
        qint64 const start = threadCpuMs();
        QCOMPARE(run(blocks), expected);
        qint64 const used = threadCpuMs() - start;
        QVERIFY2(used < bound, qPrintable(QString::number(used) + " ms of processor time"));
    }

    // Frames rejected one by one on their check sum, each with a debug line
    // of its own: the text up to a star far behind is searched once, not
    // once per frame (a frame start reads at most the 64 KiB a frame may keep
    // waiting). What is measured is the growth: the same input at twice the
    // size, both far longer than those 64 KiB, takes about twice the work,
    // and searching again for the star from every frame start four times as
    // much. The work is the bytes the searches read, which a loaded machine
    // does not change, as it does the processor time of the same work.
    void costOfRejectedFramesIsLinear_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("end");
        QTest::addColumn<int>("frames");
        // The star ends every message's body; its checksum reads as 0 and
        // matches none of them.
        QTest::newRow("message starts, then a star") << QByteArray("$MSG,SA6,") << QByteArray("*\r\n") << 32000;
        // The bodies the last headers declare run past the star: the text
        // after it fills them, so that the answer after it is no body's.
        QTest::newRow("answers with long bodies and a star far behind")
            << QByteArray("$ANS,GET,X,6000\r\n") << "*00\r\n" + QByteArray(6000, 'x') << 32000;
    }
    void costOfRejectedFramesIsLinear()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, end);
        QFETCH(int, frames);
        int constexpr growth = 2;
        MessageLog log;
        auto const work = [&](int count) {
            QByteArray const block = frame.repeated(count) + end;
            MessageLog::lines().clear();
            qint64 const start = ByteSearches::read();
            Items const items = run({block, ok});
            qint64 const read = ByteSearches::read() - start;
            // Rejected, with debug lines, and what follows still read.
            return items == Items({{"ANS,CMD,OK", ""}}) && !MessageLog::lines().isEmpty() ? read : qint64(-1);
        };
        qint64 const small = work(frames);
        qint64 const large = work(growth * frames);
        QVERIFY2(small >= 0 && large >= 0, "the frames are not rejected, or the answer after them is lost");
        // The star is searched for over the whole text at least once: the
        // searches are seen.
        QVERIFY2(small >= frame.size() * frames, qPrintable(QString::number(small)));
        QVERIFY2(double(large) < 1.5 * growth * double(small),
                 qPrintable(QStringLiteral("%1 times the frames, in bytes searched: %2 against %3")
                                .arg(growth)
                                .arg(large)
                                .arg(small)));
    }

    // An answer whose declared length came damaged upward is given up once
    // what came within that length holds a whole frame or sentence after its
    // body's first line, something a body does not carry: the answers after
    // it are read, it counts once as a frame that could not be read, and
    // once its real end passed its body is not awaited as under way.
    void aLengthDamagedUpwardCostsOnlyItself_data()
    {
        QTest::addColumn<QList<QByteArrayList>>("endedCuts");
        QTest::addColumn<QList<QByteArrayList>>("restCuts");
        for (frames::DamagedLength const& row : frames::damagedLengths()) {
            auto const ended = frames::fewCuts(row.ended);
            auto const rest = frames::fewCuts(row.rest);
            for (qsizetype i = 0; i < ended.size(); ++i)
                QTest::addRow("%s, %s", row.name.constData(), ended[i].first) << ended[i].second << rest[i].second;
        }
    }
    void aLengthDamagedUpwardCostsOnlyItself()
    {
        QFETCH(QList<QByteArrayList>, endedCuts);
        QFETCH(QList<QByteArrayList>, restCuts);
        MessageLog log;
        for (qsizetype i = 0; i < endedCuts.size(); ++i) {
            receiver::protocol::Collector collector;
            auto made = std::make_unique<razero::protocol::Parser>();
            razero::protocol::Parser& parser = *made;
            receiver::protocol::Core core(std::move(made), collector);
            for (auto const& block : endedCuts[i])
                core.parse(block);
            QString const cut = sizes(endedCuts[i]);
            bool const underWay = parser.state().wait() && parser.state().waitData().block() != 0;
            QVERIFY2(!underWay || parser.awaitsPastItsEnd(), qPrintable("the body is still awaited, " + cut));
            for (auto const& block : restCuts[i])
                core.parse(block);
            QVERIFY2(collector.take() == Items({{"1.2.3", "VER"}, {"ANS,CMD,OK", "Spm"}}), qPrintable(cut));
            QVERIFY2(parser.unread() == 1, qPrintable(QString::number(parser.unread()) + ", " + cut));
        }
    }

    // A frame cut short (the rest of it lost on the line) costs only itself
    // however the port cuts what follows: its waiting header is given up at
    // the next frame's start, whose "$" and command id may have come with it.
    void aFrameCutShortCostsOnlyItself_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<Items>("expected");
        QByteArray const next = frames::answer("PORTS", "MSG,LIST", "GGA\r\n9,USB:10");
        Items const nextItems{{"GGA\r\n9,USB:10", "PORTS"}};
        QList<std::pair<char const*, QByteArray>> const shortFrames{
            {"cut right after its ANS,", "$ANS,"},
            {"cut right after its command id and ANS,", "$PORTS$ANS,"},
            {"cut in its header", "$PORTS$ANS,GET,MSG,LIST,1"},
            {"cut before the line feed of its header", "$VER$ANS,GET,VER,5\r"},
        };
        for (auto const& [name, start] : shortFrames) {
            QTest::addRow("%s, an answer", name) << start + next << nextItems;
            QTest::addRow("%s, an answer with another id", name) << start + ver << Items{{"1.2.3", "VER"}};
        }
        QTest::newRow("a confirmation whose line end was lost, an answer")
            << ok.chopped(2) + next << Items{{"ANS,CMD,OK", ""}} + nextItems;
        QTest::newRow("a confirmation whose line end was lost, a sentence and an answer")
            << fdel.chopped(2) + gga + ver << Items{{"ANS,CMD,OK", "FDel"}, {"1.2.3", "VER"}};
    }
    void aFrameCutShortCostsOnlyItself()
    {
        QFETCH(QByteArray, stream);
        QFETCH(Items, expected);
        MessageLog log;
        QCOMPARE(run({stream}), expected);
        for (int cut = 1; cut < stream.size(); ++cut)
            QVERIFY2(run({stream.left(cut), stream.mid(cut)}) == expected, qPrintable("in two at " + QString::number(cut)));
        for (int size = 1; size <= 12; ++size)
            QVERIFY2(run(frames::split(stream, QList<int>(stream.size() / size + 1, size))) == expected,
                     qPrintable("in blocks of " + QString::number(size)));
    }

    void invalidBeginSign_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<int>("offset");
        QTest::newRow("none") << QByteArray("abc") << -1;
        QTest::newRow("dollar only") << QByteArray("ab$c") << 2;
        QTest::newRow("dollar before star") << QByteArray("a$b*c") << 1;
        QTest::newRow("star before dollar") << QByteArray("a*b$c") << -1;
        QTest::newRow("empty") << QByteArray() << -1;
    }
    void invalidBeginSign()
    {
        QFETCH(QByteArray, block);
        QFETCH(int, offset);
        QCOMPARE(razero::protocol::invalidBeginSignInWaitedBody(block), qsizetype(offset));
    }
};

QTEST_GUILESS_MAIN(TestRazeroParser)
#include "tst_razero_parser.moc"
