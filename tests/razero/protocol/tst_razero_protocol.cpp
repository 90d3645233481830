#include "Frames.h"
#include "ObserverRecorder.h"

#include "razero/Protocol.h"
#include "razero/data/control/Exchange.h"
#include "support/MessageLog.h"
#include "support/RecordingHub.h"
#include "support/ThreadPeer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

using support::MessageLog;

namespace {

using Item = QPair<QByteArray, QByteArray>; // (value, prefix)

QByteArray const probe("$VER$GET,VER\r\n");

// Results the NMEA parser gives carry the sentence address: the talkers of
// the test stream, or the first field of a Razero frame that is also a
// well-formed sentence ("$ANS,CMD,OK*12", "$MSG,SA6,...").
bool fromSentence(QByteArray const& prefix)
{
    return prefix.startsWith("GP") || prefix.startsWith("GN") || prefix == "ANS" || prefix == "MSG";
}

// Everything the hub delivers, tagged with the block fed last and checked to
// arrive on the GUI thread.
struct Listener
{
    explicit Listener(receiver::Signals& hub)
    {
        QObject::connect(&hub, &receiver::Signals::responsed, &context, [this](QByteArray value, QByteArray prefix) {
            if (QThread::currentThread() != QCoreApplication::instance()->thread())
                offThread = true;
            items.append({value, prefix});
            blocks.append(block);
        });
    }
    QList<Item> razero() const
    {
        QList<Item> found;
        for (auto const& item : items)
            if (!fromSentence(item.second))
                found.append(item);
        return found;
    }
    // Every result's prefix in the order heard, without the NMEA parser's
    // reading of Razero frames that are well-formed sentences too.
    QByteArrayList prefixes() const
    {
        QByteArrayList found;
        for (auto const& item : items)
            if (item.second != "ANS" && item.second != "MSG")
                found.append(item.second);
        return found;
    }
    QByteArrayList sentencePrefixes() const
    {
        QByteArrayList found;
        for (auto const& item : items)
            if (item.second.startsWith("GP") || item.second.startsWith("GN"))
                found.append(item.second);
        return found;
    }

    QObject context;
    QList<Item> items;
    QList<int> blocks;
    int block = 0;
    bool offThread = false;
};

// A recorded-style stream: answers, confirmations, SA6 messages and NMEA
// sentences in random order, with what the frame parser must make of it.
struct Stream
{
    QByteArray bytes;
    QList<Item> frames;
    QByteArrayList sentences;
    // The frames' and sentences' prefixes, in the order sent.
    QByteArrayList prefixes;
};

Stream makeStream(QRandomGenerator& random, int pieces)
{
    static QByteArrayList const ids{"VER", "IdAll", "FDel", "ElMask", "A1", "Spm"};
    static QByteArrayList const talkers{"GPGGA", "GPGST", "GPZDA", "GNGSA", "GPVTG"};
    auto field = [&random] {
        QByteArray text;
        int const n = random.bounded(0, 12);
        for (int i = 0; i < n; ++i)
            text.append("0123456789.ABCDEFabcdefNSEW-"[random.bounded(28)]);
        return text;
    };
    Stream stream;
    for (int i = 0; i < pieces; ++i) {
        switch (random.bounded(5)) {
        case 0: {
            QByteArray const id = ids[random.bounded(int(ids.size()))];
            QByteArray body = field() + ',' + field();
            if (random.bounded(2))
                body += "\r\n" + field() + ",\r\n";
            stream.bytes += frames::answer(id, "X", body);
            stream.frames.append({body, id});
            stream.prefixes.append(id);
            break;
        }
        case 1: {
            QByteArray const id = random.bounded(3) ? ids[random.bounded(int(ids.size()))] : QByteArray();
            bool const ok = random.bounded(2);
            stream.bytes += frames::confirmation(id, ok);
            stream.frames.append({ok ? "ANS,CMD,OK" : "ANS,CMD,FAILED", id});
            stream.prefixes.append(id);
            break;
        }
        case 2: {
            QByteArray const fields = field() + ',' + field() + ',' + field();
            stream.bytes += frames::message("SA6", fields);
            stream.frames.append({"MSG,SA6," + fields, "SA6"});
            stream.prefixes.append("SA6");
            break;
        }
        default: {
            QByteArray const talker = talkers[random.bounded(int(talkers.size()))];
            stream.bytes += frames::sentence(talker + ',' + field() + ',' + field() + ",,"  + field());
            stream.sentences.append(talker);
            stream.prefixes.append(talker);
            break;
        }
        }
        if (random.bounded(4) == 0)
            stream.bytes += field(); // noise between frames
    }
    return stream;
}

// Feeds the blocks one by one, letting each block's results be delivered
// before the next is fed.
void feed(support::RecordingHub& hub, Listener& listener, QByteArrayList const& blocks)
{
    for (auto const& block : blocks) {
        ++listener.block;
        hub.respondRaw(block);
        QCoreApplication::sendPostedEvents();
    }
}

} // namespace

class TestRazeroProtocol : public QObject
{
    Q_OBJECT

private slots:
    void recognisesAReceiverOnTheByteRoad()
    {
        support::RecordingHub hub;
        ObserverRecorder observer;
        razero::Protocol protocol(hub, observer);
        protocol.confirm({false, {}, {}});
        QCOMPARE(hub.sent(), QByteArrayList{probe});
        hub.respondRaw("$VER$ANS,GET,VER,5\r\n1.");
        hub.respondRaw("2.3*00\r\n");
        // Delivered from the event loop, never inside the parse.
        QCOMPARE(observer.verdicts(), 0);
        QTRY_COMPARE(observer.occured, QList<int>{0});
        QCOMPARE(hub.messages(), QStringList({"Searching Razero receiver...", "Razero receiver found"}));
    }

    void authorisationIsNotUsed()
    {
        support::RecordingHub hub;
        ObserverRecorder observer;
        razero::Protocol protocol(hub, observer);
        protocol.setDownloadMode(true);
        protocol.confirm({true, QStringLiteral("login"), QStringLiteral("secret")});
        QCOMPARE(hub.sent(), QByteArrayList{probe});
        QCOMPARE(hub.messages(), QStringList{"Searching Razero receiver..."});
        QVERIFY(QTest::qWaitFor([&] { return observer.failed == 1; }, 3000));
        QVERIFY(observer.occured.isEmpty());
        QVERIFY(hub.errors().isEmpty());
    }

    void blocksAreDeliveredQueuedAndInOrder()
    {
        support::RecordingHub hub;
        ObserverRecorder observer;
        razero::Protocol protocol(hub, observer);
        Listener listener(hub);
        QByteArray const gga = frames::sentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
        hub.respondRaw(gga + frames::answer("A1", "X", "one") + frames::answer("A1", "X", "two"));
        hub.respondRaw(frames::answer("A1", "X", "three") + gga);
        QVERIFY(listener.items.isEmpty());
        QCoreApplication::sendPostedEvents();
        QVERIFY(!listener.offThread);
        QCOMPARE(listener.razero(), QList<Item>({{"one", "A1"}, {"two", "A1"}, {"three", "A1"}}));
        // In the order of the stream, a sentence before the frames after it
        // in its block, the first block's results before any of the second.
        QCOMPARE(listener.prefixes(), QByteArrayList({"GPGGA", "A1", "A1", "A1", "GPGGA"}));
        QCOMPARE(listener.items[3], Item("three", "A1"));
    }

    // The ports table that lost a byte on the way runs into what follows it
    // and is dropped; the sentence and the frame after it are heard in the
    // order they came.
    void aDamagedAnswerKeepsTheOrderAfterIt()
    {
        support::RecordingHub hub;
        ObserverRecorder observer;
        razero::Protocol protocol(hub, observer);
        Listener listener(hub);
        QByteArray body;
        for (int i = 0; i < 40; ++i)
            body += "1,COM1:0.1,0.1,0.1,0.1\r\n";
        QByteArray table = frames::answer("PORTS", "MSG,LIST", body);
        table.remove(table.size() / 2, 1);
        hub.respondRaw(table + frames::sentence("GPMHU,1,2,3") + frames::answer("PrtTcp", "X", "0"));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(listener.prefixes(), QByteArrayList({"GPMHU", "PrtTcp"}));
    }

    // The ports table whose declared length came damaged upward: the answers
    // after it are heard, and once its real end passed no frame is open,
    // whatever the port streams beside, so that the hub's turns time a read
    // out from that end.
    void aLengthDamagedUpwardLeavesNoFrameOpen_data()
    {
        QTest::addColumn<QByteArrayList>("ended");
        QTest::addColumn<QByteArrayList>("rest");
        QTest::addColumn<int>("sentences");
        for (frames::DamagedLength const& row : frames::damagedLengths()) {
            int const sentences = row.rest.count("$GPRMC");
            auto const ended = frames::fewCuts(row.ended);
            auto const rest = frames::fewCuts(row.rest);
            for (qsizetype i = 0; i < ended.size(); ++i)
                for (qsizetype draw = 0; draw < qMin<qsizetype>(2, ended[i].second.size()); ++draw)
                    QTest::addRow("%s, %s %d", row.name.constData(), ended[i].first, int(draw))
                        << ended[i].second[draw] << rest[i].second[draw] << sentences + row.ended.count("$GPRMC");
        }
    }
    void aLengthDamagedUpwardLeavesNoFrameOpen()
    {
        QFETCH(QByteArrayList, ended);
        QFETCH(QByteArrayList, rest);
        QFETCH(int, sentences);
        MessageLog log;
        support::RecordingHub hub;
        ObserverRecorder observer;
        razero::Protocol protocol(hub, observer);
        Listener listener(hub);
        feed(hub, listener, ended);
        QVERIFY(!protocol.open());
        feed(hub, listener, rest);
        QVERIFY(!protocol.open());
        QCOMPARE(listener.razero(), QList<Item>({{"1.2.3", "VER"}, {"ANS,CMD,OK", "Spm"}}));
        QCOMPARE(listener.sentencePrefixes(), QByteArrayList(sentences, "GPRMC"));
    }

    void randomSplitsGiveTheSameResults()
    {
        quint32 const seed = 20240611;
        QRandomGenerator random(seed);
        Stream const stream = makeStream(random, 300);
        MessageLog log;

        support::RecordingHub wholeHub;
        ObserverRecorder observer;
        razero::Protocol whole(wholeHub, observer);
        Listener reference(wholeHub);
        feed(wholeHub, reference, {stream.bytes});
        QCOMPARE(reference.razero(), stream.frames);
        QByteArrayList const sentences = reference.sentencePrefixes();
        QCOMPARE(sentences, stream.sentences);
        // Frames and sentences heard in the order they were sent.
        QCOMPARE(reference.prefixes(), stream.prefixes);

        for (int run = 0; run < 25; ++run) {
            QByteArrayList blocks;
            if (run == 0) {
                blocks = frames::bytes(stream.bytes);
            } else {
                QList<int> sizes;
                int const largest = run % 3 == 0 ? 8 : run % 3 == 1 ? 64 : 600;
                for (qsizetype total = 0; total < stream.bytes.size();) {
                    sizes.append(random.bounded(1, largest + 1));
                    total += sizes.last();
                }
                blocks = frames::split(stream.bytes, sizes);
            }
            support::RecordingHub hub;
            razero::Protocol protocol(hub, observer);
            Listener listener(hub);
            feed(hub, listener, blocks);
            QVERIFY2(!listener.offThread, "delivered off the GUI thread");
            QCOMPARE(listener.razero(), reference.razero());
            QCOMPARE(listener.sentencePrefixes(), sentences);
            QCOMPARE(listener.items.size(), reference.items.size());
            // In the order of the stream however it is cut.
            QCOMPARE(listener.prefixes(), stream.prefixes);
            for (qsizetype i = 1; i < listener.items.size(); ++i)
                QVERIFY(listener.blocks[i] >= listener.blocks[i - 1]);
        }
    }

    void deletedProtocolDeliversNothingMore()
    {
        support::RecordingHub hub;
        ObserverRecorder observer;
        QPointer<razero::Protocol> protocol = new razero::Protocol(hub, observer);
        Listener listener(hub);
        // A block parsed but not yet delivered when the connection stops.
        hub.respondRaw(frames::answer("A1", "X", "one"));
        delete protocol.data();
        QCoreApplication::sendPostedEvents();
        QVERIFY(listener.items.isEmpty());

        // A listener that ends the protocol on a verdict, as the device
        // search does, with deleteLater.
        protocol = new razero::Protocol(hub, observer);
        QObject::connect(&hub.hub(), &receiver::Signals::responsed, protocol.data(), [&] { protocol->deleteLater(); });
        hub.respondRaw(frames::answer("A1", "X", "two") + frames::answer("A1", "X", "three"));
        hub.respondRaw(frames::answer("A1", "X", "four"));
        QTRY_VERIFY(protocol.isNull());
        QCoreApplication::sendPostedEvents();
        // What was parsed before the object went away still arrives, in order.
        QCOMPARE(listener.items, QList<Item>({{"two", "A1"}, {"three", "A1"}, {"four", "A1"}}));
    }

    // A start on a busy machine: the GUI thread stands still for 1.5 s right
    // after the request left, while the device (a thread of its own on a real
    // socket) answers 300 ms later. The answer counts although the 1000 ms
    // ran out during the stall; a silent device is still refused after about
    // a second.
    void answerDuringAStallCounts_data()
    {
        QTest::addColumn<bool>("search");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<int>("stall");
        QTest::newRow("receiver search, answer during a stall") << true << true << 1500;
        QTest::newRow("receiver search, silent device") << true << false << 0;
        QTest::newRow("command confirmation, answer during a stall") << false << true << 1500;
        QTest::newRow("command confirmation, silent device") << false << false << 0;
    }
    void answerDuringAStallCounts()
    {
        QFETCH(bool, search);
        QFETCH(bool, answers);
        QFETCH(int, stall);

        QByteArray const command = "$FDel$FDEL,LOG_1.rzr\r\n";
        QByteArray const answer = search ? frames::answer("VER", "VER", "1.2.3") : frames::confirmation("FDel");
        support::ThreadPeer peer(search ? probe : command, answers ? answer : QByteArray(), 300);
        receiver::Signals hub;
        QVERIFY(peer.open(hub));
        ObserverRecorder observer;
        razero::Protocol protocol(hub, observer);
        QByteArrayList bodies;
        int silences = 0;
        razero::data::control::Exchange exchange(
            hub, "FDel", 1000, 1,
            [&](QByteArray const& body, razero::data::control::Exchange::Kind) { bodies.append(body); },
            [&](razero::data::control::Exchange::Kind) { ++silences; });

        QElapsedTimer clock;
        clock.start();
        if (search)
            protocol.confirm({false, {}, {}});
        else
            exchange.write(command);
        QThread::msleep(stall);
        auto const verdicts = [&] { return search ? observer.verdicts() : int(bodies.size()) + silences; };
        QVERIFY(QTest::qWaitFor([&] { return verdicts() > 0; }, 5000));
        qint64 const elapsed = clock.elapsed();
        QCOMPARE(peer.answered(), answers);
        if (answers) {
            if (search)
                QCOMPARE(observer.occured, QList<int>{0});
            else
                QCOMPARE(bodies, QByteArrayList{"ANS,CMD,OK"});
        } else {
            QCOMPARE(search ? observer.failed : silences, 1);
            QVERIFY2(elapsed >= 950 && elapsed < 2500, qPrintable(QString::number(elapsed)));
        }
        // One verdict only.
        QTest::qWait(200);
        QCOMPARE(verdicts(), 1);
    }
};

QTEST_GUILESS_MAIN(TestRazeroProtocol)
#include "tst_razero_protocol.moc"
