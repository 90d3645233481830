/*
 * Drives the NMEA parser with byte streams as they come off a port and checks which sentences it
 * picks out. Some tests call the parser directly, looping over one block until it is finished;
 * others go through receiver::protocol::Core, which owns the parser and hands each sentence to an
 * observer. The recurring demand is that the answers depend on the bytes only and not on where the
 * stream is cut into blocks. Broken sentences, foreign frames and binary data have to be skipped
 * without losing the sentence behind them. The last tests bound the memory and the processor time
 * spent on unfinished input.
 */
#include "nmea/protocol/Parser.h"
#include "receiver/protocol/Core.h"
#include "receiver/protocol/ICoreObserver.h"
#include "support/LoopWatch.h"
#include "support/StreamingPeer.h"

#include <QList>
#include <QPair>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>

#include <ctime>

namespace {

// Processor time the calling thread has used, in ms: what a parser's work
// costs, whatever else the machine runs meanwhile.
qint64 threadCpuMs()
{
    // Counts for the calling thread only, so both readings of a measurement have to be taken on
    // the thread that does the parsing.
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return qint64(used.tv_sec) * 1000 + used.tv_nsec / 1000000;
}

using Answer = QPair<QByteArray, QByteArray>; // (body, prefix)
using Answers = QList<Answer>;

// Runs one block through the parser the way the parse driver does: one
// result per call, until the parser says the block is done.
void feed(nmea::protocol::Parser& parser, QByteArray const& block, Answers& out)
{
    // The same block is passed again on each round; the parser itself remembers how far it has
    // read. A result has to be taken and cleared, and the state set to idle, before the next call.
    // The result is looked at before finished(), because a parser can be finished with the block
    // while its last sentence still waits to be fetched.
    do {
        parser.process(block);
        if (parser.state().complete()) {
            out.append({parser.result().body(), parser.result().prefix()});
            parser.result().clear();
            parser.state().setIdle();
        }
    } while (!parser.finished());
}

class Recorder : public receiver::protocol::ICoreObserver
{
public:
    // Keeps the sentences in the order they arrive, so comparing the lists also checks the order.
    void parsedData(QByteArray const& value, QByteArray const& prefix) override { answers.append({value, prefix}); }
    Answers answers;
};

// The blocks through the parse driver the protocol object uses; `unread`,
// if given, takes the sentences that came and could not be read.
Answers feedBlocks(QList<QByteArray> const& blocks, quint64* unread = nullptr)
{
    // Declared before the core, which refers to it, and therefore destroyed after it.
    Recorder recorder;
    auto parser = std::make_unique<nmea::protocol::Parser>();
    // Taken before the pointer is moved. The move hands over ownership and leaves the parser at
    // its address, so the reference stays good while the core lives.
    nmea::protocol::Parser const& counted = *parser;
    receiver::protocol::Core core(std::move(parser), recorder);
    for (auto const& block : blocks)
        core.parse(block);
    if (unread)
        *unread = counted.unread();
    return recorder.answers;
}

// The cuts are ascending offsets, and n cuts give n + 1 blocks: {1, 3} gives bytes 0, 1 to 2, and
// 3 to the end.
QList<QByteArray> splitAt(QByteArray const& stream, QList<qsizetype> cuts)
{
    QList<QByteArray> blocks;
    qsizetype from = 0;
    for (qsizetype const cut : cuts) {
        blocks.append(stream.mid(from, cut - from));
        from = cut;
    }
    blocks.append(stream.mid(from));
    return blocks;
}

QList<QByteArray> randomBlocks(QByteArray const& stream, quint32 seed, int maxBlock)
{
    // A fixed seed gives the same blocks in each run, so a failing row can be repeated.
    QRandomGenerator rng(seed);
    QList<QByteArray> blocks;
    for (qsizetype pos = 0; pos < stream.size();) {
        // The upper bound of bounded() is exclusive, so lengths run from 1 to maxBlock. A length
        // of 0 would keep the loop from ending. At the end of the stream mid() just returns what
        // is left.
        qsizetype const len = rng.bounded(1, maxBlock + 1);
        blocks.append(stream.mid(pos, len));
        pos += len;
    }
    return blocks;
}

// What a receiver puts on its port: its NMEA output mixed with answers to
// commands, a message frame, and some binary correction data.
QByteArray realStream()
{
    QByteArray s;
    s += "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
    s += "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39\r\n";
    // The line break inside this frame must not be mistaken for the end of a sentence, nor its
    // second "$" for the start of one.
    s += "$VER$ANS,GET,VER,5\r\n1.2.3*00\r\n";
    s += "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48\r\n";
    // The length is given because the data contains zero bytes, at which a plain literal would
    // end. It also holds "$" and "*", so the parser starts on false sentences and has to recover
    // before the GPZDA line.
    s += QByteArray("\xd3\x00\x13$\x3e\xd0\x00\x03\x8a\x2c\x41*\x00$G\xff\r\n", 18);
    s += "$GPZDA,201530.00,04,07,2002,00,00*60\r\n";
    s += "$ANS,CMD,OK*12\r\n";
    s += "$GNGGA,092750.000,5321.6802,N,00630.3372,W,4,12,0.63,61.7,M,55.2,M,1.0,0001*7F\r\n";
    s += "$FDel$ANS,CMD,OK*3D\r\n";
    s += "$MSG,SA6,1,2*52\r\n";
    s += "$GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031*6A\r\n";
    s += "$PASHR,085335.000,224.19,T,-01.26,+00.83,+00.00,0.101,0.113,0.267,1,0*06\r\n";
    s += "$GPTHS,77.52,E*34\r\n";
    // The checksum is in lower case here and has to be accepted too.
    s += "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6a\r\n";
    return s;
}

// The bodies come without "$" and checksum, and the prefix is the address before the first comma.
// The command answers, the message frame and the binary data of the stream are absent.
Answers realAnswers()
{
    return {
        {"GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,", "GPGGA"},
        {"GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1", "GPGSA"},
        {"GPVTG,054.7,T,034.4,M,005.5,N,010.2,K", "GPVTG"},
        {"GPZDA,201530.00,04,07,2002,00,00", "GPZDA"},
        {"GNGGA,092750.000,5321.6802,N,00630.3372,W,4,12,0.63,61.7,M,55.2,M,1.0,0001", "GNGGA"},
        {"GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031", "GPGST"},
        {"PASHR,085335.000,224.19,T,-01.26,+00.83,+00.00,0.101,0.113,0.267,1,0", "PASHR"},
        {"GPTHS,77.52,E", "GPTHS"},
        {"GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W", "GPRMC"},
    };
}

QRegularExpression const wrongChecksum(QStringLiteral("wrong checksum"));

} // namespace

class TestNmeaParser : public QObject
{
    Q_OBJECT

private slots:
    void wholeStreamGivesEverySentenceInOrder()
    {
        QCOMPARE(feedBlocks({realStream()}), realAnswers());
    }

    void blockSplitsGiveTheSameAnswers_data()
    {
        QTest::addColumn<QList<QByteArray>>("blocks");
        QByteArray const stream = realStream();
        QList<QByteArray> bytes;
        for (char const c : stream)
            bytes.append(QByteArray(1, c));
        QTest::newRow("one byte per block") << bytes;
        // Blocks of at most 7 bytes cut nearly every sentence several times; the larger ones below
        // also let a block hold the end of one sentence and the start of another.
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
            QTest::addRow("random up to 7, seed %u", seed) << randomBlocks(stream, seed, 7);
        for (quint32 seed : {11u, 12u, 13u, 14u})
            QTest::addRow("random up to 64, seed %u", seed) << randomBlocks(stream, seed, 64);
        // Cuts right after "$", inside the address, before and after "*",
        // between the two checksum digits and between CR and LF.
        QTest::newRow("cuts at every boundary of a sentence")
            << splitAt(stream, {1, 3, 6, 62, 63, 64, 65, 66});
    }

    void blockSplitsGiveTheSameAnswers()
    {
        QFETCH(QList<QByteArray>, blocks);
        QCOMPARE(feedBlocks(blocks), realAnswers());
    }

    void wrongChecksumIsDroppedAndTheNextParsed_data()
    {
        // 0 stands for the whole stream in one block.
        QTest::addColumn<int>("blockSize");
        QTest::newRow("whole") << 0;
        QTest::newRow("one byte per block") << 1;
        QTest::newRow("five bytes per block") << 5;
    }

    void wrongChecksumIsDroppedAndTheNextParsed()
    {
        QFETCH(int, blockSize);
        // The right checksum of the first sentence is 47, so only its last digit is wrong.
        QByteArray const stream = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*48\r\n"
                                  "$GPZDA,201530.00,04,07,2002,00,00*60\r\n";
        QList<QByteArray> blocks;
        if (blockSize == 0)
            blocks = {stream};
        else
            for (qsizetype i = 0; i < stream.size(); i += blockSize)
                blocks.append(stream.mid(i, blockSize));
        QTest::ignoreMessage(QtDebugMsg, wrongChecksum);
        Answers const expected{{"GPZDA,201530.00,04,07,2002,00,00", "GPZDA"}};
        // Counted once: the receiver's word on a request all the same.
        quint64 unread = 0;
        QCOMPARE(feedBlocks(blocks, &unread), expected);
        // One sentence was unreadable, however many blocks it took to arrive.
        QCOMPARE(unread, quint64(1));
    }

    void receiverFramesAreNoSentences_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("answer with prefix and body") << QByteArray("$VER$ANS,GET,VER,5\r\n1.2.3*00\r\n");
        QTest::newRow("confirmation") << QByteArray("$ANS,CMD,OK*12\r\n");
        QTest::newRow("refusal") << QByteArray("$ANS,CMD,FAILED*15\r\n");
        QTest::newRow("confirmation with prefix") << QByteArray("$FDel$ANS,CMD,OK*3D\r\n");
        QTest::newRow("message frame") << QByteArray("$MSG,SA6,1,2*52\r\n");
        QTest::newRow("lower-case address") << QByteArray("$gpgga,1*29\r\n");
        // The literal is split because a hex escape takes in all hex digits that follow: "\x0152"
        // would be a single escape.
        QTest::newRow("control byte in a field") << QByteArray("$GPTHS,77.\x01" "52,E*35\r\n");
    }

    void receiverFramesAreNoSentences()
    {
        QFETCH(QByteArray, frame);
        QCOMPARE(feedBlocks({frame}), Answers());
        QList<QByteArray> bytes;
        for (char const c : frame)
            bytes.append(QByteArray(1, c));
        // Byte by byte the parser has to decide on partial text, and it must not let a frame pass
        // that it refuses as a whole.
        QCOMPARE(feedBlocks(bytes), Answers());
    }

    // A byte no field holds ends a sentence wherever in its fields it comes,
    // its checksum right or not; the sentence after it is read.
    void byteNoFieldHoldsEndsTheSentence_data()
    {
        QTest::addColumn<char>("byte");
        QTest::addColumn<qsizetype>("at");
        QByteArray const fields = "123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";
        // The values around the printable range: 0x1f lies just below the space, 0x7f just above
        // "~", 0x80 and 0xff have the top bit set. "$" is printable but starts a new sentence.
        for (char const byte : {'\x00', '\x1f', '\x7f', '\x80', '\xff', '$'}) {
            // The last position, at == size, puts the byte directly before the "*".
            for (qsizetype at = 0; at <= fields.size(); ++at)
                QTest::addRow("0x%02x at %lld", uchar(byte), qlonglong(at)) << byte << at;
        }
    }

    void byteNoFieldHoldsEndsTheSentence()
    {
        QFETCH(char, byte);
        QFETCH(qsizetype, at);
        QByteArray covered = "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";
        // 6 skips "GPGGA,", so the byte lands among the fields and the address stays intact.
        covered.insert(6 + at, byte);
        // The sum includes the inserted byte. The checksum is therefore right, and only the byte
        // itself can be the reason for refusing the sentence.
        quint8 sum = 0;
        for (char const c : covered)
            sum ^= quint8(c);
        // Padded to two digits: a sum of 0x0a is written "0A".
        QByteArray const broken = '$' + covered + '*' + QByteArray::number(sum, 16).rightJustified(2, '0').toUpper() + "\r\n";
        Answers const expected{{"GPTHS,77.52,E", "GPTHS"}};
        QCOMPARE(feedBlocks({broken + "$GPTHS,77.52,E*34\r\n"}), expected);
    }

    void resultCarriesBodyPrefixAndSize()
    {
        nmea::protocol::Parser parser;
        parser.process("junk$GPTHS,77.52,E*34\r\n");
        QVERIFY(parser.state().complete());
        QCOMPARE(parser.result().body(), QByteArray("GPTHS,77.52,E"));
        QCOMPARE(parser.result().prefix(), QByteArray("GPTHS"));
        // "GPTHS,77.52,E" has 13 characters; "$", "*34" and the line end are not counted.
        QCOMPARE(parser.result().bodySize(), 13);
        // Already true although the result has not been fetched yet, so a driver must not take it
        // as a sign that there is nothing to collect.
        QVERIFY(parser.finished());
    }

    void pendingSentenceIsKeptInTheWaitRecord()
    {
        nmea::protocol::Parser parser;
        parser.process("$GPTHS,77.5");
        QVERIFY(parser.state().wait());
        QVERIFY(parser.finished());
        // The wait record names the part of the sentence that was being read, the address and the
        // text so far, including its "$". The next block continues from there.
        QCOMPARE(parser.state().waitData().block(), nmea::protocol::Parser::WaitFields);
        QCOMPARE(parser.state().waitData().name(), QByteArray("GPTHS"));
        QCOMPARE(parser.state().waitData().data(), QByteArray("$GPTHS,77.5"));
        Answers out;
        // Only the rest is sent; the sentence comes out whole and nothing stays pending.
        feed(parser, "2,E*34\r\n", out);
        QCOMPARE(out, (Answers{{"GPTHS,77.52,E", "GPTHS"}}));
        QVERIFY(!parser.state().wait());
    }

    // A "$" in the middle of a broken sentence starts the next one.
    void sentenceCutShortGivesWayToTheNext()
    {
        Answers const expected{{"GPTHS,77.52,E", "GPTHS"}};
        // The "$" arrives in a later block, while the cut sentence is still pending.
        QCOMPARE(feedBlocks({"$GPGGA,123519,480", "$GPTHS,77.52,E*34\r\n"}), expected);
        QCOMPARE(feedBlocks({"$GPGGA,123519,480\r\n$GPTHS,77.52,E*34\r\n"}), expected);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("unreadable checksum"));
        // The two places for checksum digits hold CR and "$". The "$" must not be used up as a bad
        // digit, or the sentence it starts would be lost.
        QCOMPARE(feedBlocks({"$GPGGA,1*\r$GPTHS,77.52,E*34\r\n"}), expected);
    }

    // Runs of "$" and stray "*" around sentences: each sentence is read
    // once, whole or byte by byte.
    void dollarsAndStarsAroundSentences_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<Answers>("expected");
        Answers const ths{{"GPTHS,77.52,E", "GPTHS"}};
        Answers const both{{"GPTHS,77.52,E", "GPTHS"}, {"GPZDA,201530.00,04,07,2002,00,00", "GPZDA"}};
        QByteArray const zda = "$GPZDA,201530.00,04,07,2002,00,00*60\r\n";
        // Only the last of the 5000 can start the sentence; each of the others is given up when
        // the next one follows.
        QTest::newRow("dollars before") << QByteArray(5000, '$') + "GPTHS,77.52,E*34\r\n" << ths;
        QTest::newRow("dollars between") << "$GPTHS,77.52,E*34\r\n" + QByteArray(300, '$') + zda << both;
        QTest::newRow("dollars after") << "$GPTHS,77.52,E*34\r\n" + QByteArray(300, '$') << ths;
        QTest::newRow("stars before") << QByteArray("***$**$$*$GPTHS,77.52,E*34\r\n") << ths;
        QTest::newRow("stars and dollars between")
            << "$GPTHS,77.52,E*34\r\n$*$$**$G*$GP*" + zda << both;
        QTest::newRow("dollar inside fields") << QByteArray("$GPGGA,1,$GPTHS,77.52,E*34\r\n") << ths;
        // An address has to be followed by a comma, so this is dropped, and the "$" after it
        // starts a real sentence.
        QTest::newRow("star right after the address") << QByteArray("$GPGGA*00$GPTHS,77.52,E*34\r\n") << ths;
        QTest::newRow("nothing but dollars and stars") << QByteArray("$*$$*$**$$$*").repeated(50) << Answers();
    }

    void dollarsAndStarsAroundSentences()
    {
        QFETCH(QByteArray, stream);
        QFETCH(Answers, expected);
        QCOMPARE(feedBlocks({stream}), expected);
        QList<QByteArray> bytes;
        for (char const c : stream)
            bytes.append(QByteArray(1, c));
        QCOMPARE(feedBlocks(bytes), expected);
        QCOMPARE(feedBlocks(randomBlocks(stream, 9, 13)), expected);
    }

    // A device that sends nothing but "$", as fast as the connection takes
    // it: the parser keeps no more than the last "$", the memory in use stays
    // flat, the event loop keeps turning, and a sentence after it is read.
    void dollarFloodKeepsMemoryFlatAndTheLoopTurning()
    {
        qint64 const total = 64 * 1024 * 1024;
        support::StreamingPeer device({}, {}, QByteArray(64 * 1024, '$'), total);
        Recorder recorder;
        auto parser = std::make_unique<nmea::protocol::Parser>();
        // Taken before the pointer is moved into the core, to look at what the parser keeps while
        // the core drives it.
        nmea::protocol::Parser* const watched = parser.get();
        receiver::protocol::Core core(std::move(parser), recorder);
        QTcpSocket socket;
        qsizetype mostKept = 0;
        QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
            // Reads until the socket is empty, because readyRead announces new data and does not
            // repeat itself for what was left unread.
            while (socket.bytesAvailable() > 0) {
                core.parse(socket.read(4086));
                mostKept = qMax(mostKept, watched->state().waitData().data().size());
            }
        });
        socket.connectToHost(QHostAddress::LocalHost, device.port());
        support::LoopWatch watch;
        watch.start();
        QVERIFY(device.waitStreamed(total, 60000));
        // The device may have sent everything while bytes still wait in the socket, so the loop
        // runs on until they are read.
        QVERIFY(support::LoopWatch::runUntil([&] { return socket.bytesAvailable() == 0; }, 5000));
        watch.stop();
        // Exactly 1: the last "$" has to be kept, as it may start a sentence, and nothing before
        // it.
        QCOMPARE(mostKept, 1);
        // The limit is an eighth of the 64 MiB sent, so keeping the stream would show clearly.
        QVERIFY2(watch.grewLessThan(8 * 1024 * 1024), qPrintable(QString::number(watch.growth())));
        QVERIFY2(watch.keptTurning(), qPrintable(watch.turning()));
        // Sent without a "$" of its own: it becomes a sentence only with the last one of the
        // flood.
        core.parse("GPTHS,77.52,E*34\r\n");
        QCOMPARE(recorder.answers, (Answers{{"GPTHS,77.52,E", "GPTHS"}}));
    }

    void unreadableChecksumIsDropped()
    {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("unreadable checksum"));
        Answers const expected{{"GPTHS,77.52,E", "GPTHS"}};
        quint64 unread = 0;
        // "G" is no hex digit, so the checksum cannot even be compared. The sentence is dropped
        // and counted like one with a wrong checksum.
        QCOMPARE(feedBlocks({"$GPTHS,77.52,E*G4\r\n$GPTHS,77.52,E*34\r\n"}, &unread), expected);
        QCOMPARE(unread, quint64(1));
    }

    // A sentence whose fields trickle in byte by byte is read once, not
    // rescanned from its "$" on every block. The bound is on the thread's
    // processor time, which a loaded machine does not stretch: under the
    // sanitizers reading the text once takes a few hundred ms of it,
    // rescanning it on every block some 20 s.
    void fieldsInTinyBlocksAreReadOnce()
    {
        nmea::protocol::Parser parser;
        Answers out;
        // The 204800 bytes of "A" exceed what the parser keeps pending, so it has to give the
        // sentence up with this message on the way.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("longer than"));
        qint64 const start = threadCpuMs();
        feed(parser, "$PASHR,", out);
        for (int i = 0; i < 200 * 1024; ++i)
            feed(parser, "A", out);
        // After giving up, the parser has to wait for a "$" again; this one must be read normally.
        feed(parser, "$GPTHS,77.52,E*34\r\n", out);
        qint64 const used = threadCpuMs() - start;
        QVERIFY2(used < 1000, qPrintable(QString::number(used) + " ms of processor time"));
        QCOMPARE(out, (Answers{{"GPTHS,77.52,E", "GPTHS"}}));
    }

    void pendingTextIsBounded()
    {
        nmea::protocol::Parser parser;
        Answers out;
        feed(parser, "$PASHR,", out);
        QByteArray const chunk(4096, 'A');
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("longer than"));
        for (int i = 0; i < 20; ++i) {
            feed(parser, chunk, out);
            // Checked after each block, since the text must not grow past the limit even for a
            // moment between two blocks.
            QVERIFY(parser.state().waitData().data().size() <= nmea::protocol::Parser::maxPending);
        }
        // After 20 * 4096 = 81920 bytes the sentence has been given up. The "A"s that follow start
        // nothing, so nothing is pending.
        QVERIFY(!parser.state().wait());
        feed(parser, "$GPTHS,77.52,E*34\r\n", out);
        QCOMPARE(out, (Answers{{"GPTHS,77.52,E", "GPTHS"}}));
    }
};

// Creates a QCoreApplication, which the socket test needs for its event loop, without requiring a
// display.
QTEST_GUILESS_MAIN(TestNmeaParser)
#include "tst_nmea_parser.moc"
