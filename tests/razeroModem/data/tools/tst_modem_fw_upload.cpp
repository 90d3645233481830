#include "razeroModem/data/tools/Xmodem.h"
#include "razeroModem/model/tools/FwLoader.h"
#include "receiver/Signals.h"
#include "support/RecordingHub.h"
#include "support/SerialLine.h"
#include "support/XmodemReceiver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using razero_modem::data::tools::Xmodem;
using razero_modem::model::tools::FwLoader;

namespace {

QByteArray randomImage(qsizetype size)
{
    QByteArray image(size, Qt::Uninitialized);
    QRandomGenerator generator(size);
    for (char& c : image)
        c = char(generator.bounded(256));
    return image;
}

QString writeFile(QTemporaryDir const& dir, QString const& name, QByteArray const& bytes)
{
    QString const path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// How a scripted receiver answers each block.
enum class Reply {
    // The answer alone.
    Plain,
    // Every ACK three times.
    TripleAck,
    // A NAK followed by two stray ACKs.
    NakThenAcks,
    // Six more 0x06 after every ACK.
    AckNoise,
    // 48 bytes of noise, a third of them ACK, after every ACK.
    RandomNoise,
    // 48 bytes of noise, a third of them ACK or NAK, after every ACK: every
    // block seems refused.
    RandomNoiseWithNaks,
    // A noise byte 0x06 just before the NAK of a refused block.
    AckBeforeNak,
    // A line of its rate, and a noise byte 0x06 as each block starts to come
    // in, while the block is still on the line.
    AckWhileOnTheLine,
    // The last block corrupted on the line: a stray 0x06 at once, the NAK
    // later.
    CorruptLastBlock,
    // A second ACK after the last block's.
    StrayAckAtEnd,
    // CAN CAN in place of the fourth block's ACK.
    Cancel,
    // The first EOT refused, as many receivers do by habit.
    RefuseFirstEot,
    // CAN CAN some time after the EOT's ACK: a modem that checks the image
    // and finds it bad.
    CancelAfterEnd,
};

support::XmodemReceiver::Reply reply(Reply kind, int blocks)
{
    QByteArray noise = randomImage(48);
    for (qsizetype i = 0; i < noise.size(); ++i) {
        if (noise[i] == Xmodem::Can)
            noise[i] = 'x';
        if (noise[i] == Xmodem::Nak)
            noise[i] = 'x';
    }
    QByteArray naks = noise;
    for (qsizetype i = 1; i < noise.size(); i += 3) {
        noise[i] = Xmodem::Ack;
        naks[i] = i % 2 ? Xmodem::Ack : Xmodem::Nak;
    }
    return [kind, blocks, noise, naks](int block, char answer) {
        QByteArray const plain(1, answer);
        switch (kind) {
        case Reply::Plain:
        case Reply::AckWhileOnTheLine:
        case Reply::CorruptLastBlock:
        case Reply::RefuseFirstEot:
        case Reply::CancelAfterEnd:
            break;
        case Reply::TripleAck:
            return answer == Xmodem::Ack ? QByteArray(3, answer) : plain;
        case Reply::NakThenAcks:
            return answer == Xmodem::Nak ? plain + QByteArray(2, Xmodem::Ack) : plain;
        case Reply::AckNoise:
            return answer == Xmodem::Ack ? QByteArray(7, answer) : plain;
        case Reply::RandomNoise:
            return answer == Xmodem::Ack ? plain + noise : plain;
        case Reply::RandomNoiseWithNaks:
            return answer == Xmodem::Ack ? plain + naks : plain;
        case Reply::AckBeforeNak:
            return answer == Xmodem::Nak ? QByteArray(1, Xmodem::Ack) + plain : plain;
        case Reply::StrayAckAtEnd:
            return block == blocks && answer == Xmodem::Ack ? QByteArray(2, answer) : plain;
        case Reply::Cancel:
            return block == 4 ? QByteArray(2, Xmodem::Can) : plain;
        }
        return plain;
    };
}

// The counters as the progress popup reads them.
QString counters(FwLoader& loader)
{
    auto* const p = loader.progress();
    return QStringLiteral("%1/%2 %3/%4/%5")
        .arg(p->curSize())
        .arg(p->fileSize())
        .arg(p->countValids())
        .arg(p->countRepeats())
        .arg(p->countBlocks());
}

} // namespace

Q_DECLARE_METATYPE(Reply)

class TestModemFwUpload : public QObject
{
    Q_OBJECT

private slots:
    void sums()
    {
        // The CRC-16 (XMODEM) check value and the arithmetic checksum.
        QCOMPARE(Xmodem::crc16("123456789"), quint16(0x31c3));
        QCOMPARE(Xmodem::checksum(QByteArray("\xff\x02", 2)), quint8(0x01));
    }

    // lrzsz's rx as the modem: the image arrives byte for byte (XMODEM pads
    // the last block with 0x1A), in 1024-byte blocks with CRC or 128-byte
    // blocks with the checksum, as the receiver asks.
    void toRx_data()
    {
        QTest::addColumn<bool>("crc");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("blocks");
        // The rate the port is set to; a pty hands the bytes over faster.
        QTest::addColumn<int>("baud");
        // The line loses a byte of the last block the first time it goes,
        // and a stray 0x06 comes back behind it: rx waits for the byte, then
        // purges the line until it is quiet, and only then refuses the block.
        QTest::addColumn<bool>("lose");
        QTest::newRow("CRC, 100 kB") << true << 100 * 1024 + 17 << 101 << 0 << false;
        QTest::newRow("checksum") << false << 20000 << 157 << 0 << false;
        QTest::newRow("one byte") << true << 1 << 1 << 0 << false;
        QTest::newRow("CRC, 20 kB, set to 115200 baud") << true << 20 * 1024 - 5 << 20 << 115200 << false;
        QTest::newRow("checksum, 3 kB, set to 9600 baud") << false << 3000 << 24 << 9600 << false;
        QTest::newRow("CRC, 16 kB, set to 115200 baud, last block short a byte, stray 0x06")
            << true << 16 * 1024 - 100 << 16 << 115200 << true;
        QTest::newRow("checksum, 2 kB, set to 9600 baud, last block short a byte, stray 0x06")
            << false << 2 * 1024 - 10 << 16 << 9600 << true;
    }

    void toRx()
    {
        QFETCH(bool, crc);
        QFETCH(int, size);
        QFETCH(int, blocks);
        QFETCH(int, baud);
        QFETCH(bool, lose);
        QTemporaryDir dir;
        QByteArray const image = randomImage(size);
        QString const path = writeFile(dir, "image.bin", image);
        support::SerialLine line;
        QString const out = line.filePath("out.bin");
        QVERIFY(line.startRx("out.bin", crc));
        receiver::Signals hub;
        QVERIFY(line.open(hub));
        bool lost = false;
        if (lose) {
            line.setFault([&](QByteArray const& bytes) {
                if (lost || bytes.size() < 3 || quint8(bytes.at(1)) != quint8(blocks))
                    return bytes;
                lost = true;
                QTimer::singleShot(0, &hub, [&hub] { emit hub.responsedRawData(QByteArray(1, Xmodem::Ack)); });
                return bytes.left(40) + bytes.mid(41);
            });
        }
        FwLoader loader(hub, [] { return true; }, 5000, 3000);
        if (baud > 0)
            loader.setLineRate([baud] { return baud; });
        QSignalSpy ready(&loader, &FwLoader::readyOccured);
        QSignalSpy success(&loader, &FwLoader::successOccured);
        QSignalSpy error(&loader, &FwLoader::errorOccured);
        loader.start(QUrl::fromLocalFile(path));
        QCOMPARE(ready.size(), 1);
        // rx acknowledges the EOT a second late, and now and then not at all
        // as it leaves its terminal: then the loader still waits for it.
        QVERIFY(QTest::qWaitFor([&] { return !success.isEmpty() || line.finished(); }, 60000));
        QVERIFY(line.waitFinished(5000));
        QByteArray const farSide = line.farErrors();
        QVERIFY2(farSide.contains("Transfer complete"), farSide.constData());
        QCOMPARE(error.size(), 0);
        // The last block counts with the EOT's ACK.
        int const counted = success.isEmpty() ? blocks - 1 : blocks;
        if (success.isEmpty())
            loader.cancel();
        QCOMPARE(lost, lose);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray const got = file.readAll();
        QVERIFY(got.size() >= image.size());
        QCOMPARE(got.left(image.size()), image);
        QCOMPARE(got.mid(image.size()).count(char(0x1a)), got.size() - image.size());
        // rx refuses a block now and then on a loaded machine (its read of
        // the block timed out); each refusal costs one repeat, no more.
        auto* const progress = loader.progress();
        QCOMPARE(progress->curSize(), qMin(counted * (crc ? 1024 : 128), size));
        QCOMPARE(progress->fileSize(), size);
        QCOMPARE(progress->countValids(), counted);
        QCOMPARE(progress->countBlocks(), blocks);
        QVERIFY2(progress->countRepeats() <= qMax(2, blocks / 20), qPrintable(counters(loader)));
        // The short block went again.
        if (lose)
            QVERIFY2(progress->countRepeats() >= 1, qPrintable(counters(loader)));
    }

    // A receiver that refuses one block once gets it again: one repeat, and
    // still the whole image. Without CRC the same holds in 128-byte blocks.
    void resend_data()
    {
        QTest::addColumn<bool>("crc");
        QTest::newRow("CRC") << true;
        QTest::newRow("checksum") << false;
    }

    void resend()
    {
        QFETCH(bool, crc);
        QTemporaryDir dir;
        QByteArray const image = randomImage(5000);
        QString const path = writeFile(dir, "image.bin", image);
        support::SerialLine line;
        QVERIFY(line.startPair());
        receiver::Signals hub;
        QVERIFY(line.open(hub));
        support::XmodemReceiver modem(line.farPath(), crc, 3);
        QVERIFY(modem.isOpen());
        FwLoader loader(hub, [] { return true; });
        QSignalSpy success(&loader, &FwLoader::successOccured);
        loader.start(QUrl::fromLocalFile(path));
        QVERIFY(success.wait(5000));
        QVERIFY(modem.done());
        QCOMPARE(modem.naks(), 1);
        QCOMPARE(modem.data().left(image.size()), image);
        int const blocks = crc ? 5 : 40;
        QCOMPARE(counters(loader), QStringLiteral("5000/5000 %1/1/%1").arg(blocks));
    }

    // A modem that answers every block with ACK ACK ACK: each block is
    // acknowledged once and the image arrives whole, no block skipped.
    void repeatedAcks()
    {
        QTemporaryDir dir;
        QByteArray const image = randomImage(5000);
        QString const path = writeFile(dir, "image.bin", image);
        support::SerialLine line;
        QVERIFY(line.startPair());
        receiver::Signals hub;
        QVERIFY(line.open(hub));
        support::XmodemReceiver modem(line.farPath(), true);
        modem.setAcks(3);
        QVERIFY(modem.isOpen());
        FwLoader loader(hub, [] { return true; });
        QSignalSpy success(&loader, &FwLoader::successOccured);
        QSignalSpy errors(&loader, &FwLoader::errorOccured);
        loader.start(QUrl::fromLocalFile(path));
        QVERIFY(QTest::qWaitFor([&] { return !success.isEmpty() || !errors.isEmpty(); }, 10000));
        QCOMPARE(errors.size(), 0);
        QVERIFY(modem.done());
        QCOMPARE(modem.blocks(), 5);
        QCOMPARE(modem.data().left(image.size()), image);
        QCOMPARE(counters(loader), QStringLiteral("5000/5000 5/0/5"));
    }

    // Answers that come with more bytes behind them, each chunk as the line
    // delivers it: the first ACK or NAK answers the block sent last, the
    // rest of the chunk answers nothing. Every chunk moves the upload on by
    // one step at most, and the blocks go out in order.
    void oneAnswerPerBlock_data()
    {
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<bool>("acknowledges");
        QTest::newRow("ACK ACK ACK") << QByteArray(3, Xmodem::Ack) << true;
        QByteArray noise = randomImage(600);
        for (qsizetype i = 0; i < noise.size(); ++i) {
            if (noise[i] == Xmodem::Can || noise[i] == Xmodem::Nak)
                noise[i] = 'x';
            if (i % 3 == 1)
                noise[i] = Xmodem::Ack;
        }
        noise[0] = 'x';
        QTest::newRow("line noise full of ACK") << noise << true;
        QByteArray refusal = noise;
        refusal[0] = Xmodem::Nak;
        QTest::newRow("NAK, then noise full of ACK") << refusal << false;
    }
    void oneAnswerPerBlock()
    {
        QFETCH(QByteArray, chunk);
        QFETCH(bool, acknowledges);
        QTemporaryDir dir;
        QString const path = writeFile(dir, "image.bin", randomImage(6 * 1024));
        support::RecordingHub hub;
        FwLoader loader(hub, [] { return true; });
        QSignalSpy errors(&loader, &FwLoader::errorOccured);
        loader.start(QUrl::fromLocalFile(path));
        hub.respondRaw("C");
        QTRY_COMPARE(hub.sent().size(), 1);
        for (int i = 1; i <= 4; ++i) {
            hub.respondRaw(chunk);
            QTRY_COMPARE(hub.sent().size(), 1 + i);
            // Acknowledged blocks go on to the next one; a refused one goes again.
            QCOMPARE(quint8(hub.sent().last().at(1)), quint8(acknowledges ? 1 + i : 1));
        }
        QCOMPARE(counters(loader), acknowledges ? QStringLiteral("4096/6144 4/0/6") : QStringLiteral("0/6144 0/4/6"));
        QCOMPARE(errors.size(), 0);
    }

    // Answers as a serial line delivers them, each piece in a read of its
    // own: repeated answers, stray answers, noise full of ACK and NAK. Each
    // upload ends with the image whole and success, or with an error the
    // user reads; the sender never counts more blocks accepted than the
    // receiver kept, at any moment. The quiet time is the program's.
    void lineConditions_data()
    {
        QTest::addColumn<bool>("crc");
        QTest::addColumn<int>("size");
        QTest::addColumn<Reply>("kind");
        QTest::addColumn<int>("pauseMs");
        QTest::addColumn<int>("maxPiece");
        QTest::addColumn<int>("nakBlock");
        QTest::addColumn<QString>("error");
        // The rate the sender takes the port for (0: none); the line of the
        // noise rows carries the bytes at that rate, other ports hand them
        // over at once.
        QTest::addColumn<int>("baud");
        // When the receiver refuses the corrupted last block, or cancels
        // after its ACK of the EOT.
        QTest::addColumn<int>("afterMs");
        QTest::newRow("1K blocks, byte by byte") << true << 10 * 1024 + 100 << Reply::Plain << 1 << 1 << 0 << "" << 0 << 0;
        QTest::newRow("128-byte blocks, byte by byte") << false << 5000 << Reply::Plain << 1 << 1 << 0 << "" << 0 << 0;
        QTest::newRow("ACK ACK ACK in separate writes, block 62 refused once")
            << false << 64 * 128 - 50 << Reply::TripleAck << 2 << 1 << 62 << "" << 0 << 0;
        QTest::newRow("NAK of block 5 with stray ACKs after it")
            << false << 20 * 128 << Reply::NakThenAcks << 2 << 1 << 5 << "" << 0 << 0;
        QTest::newRow("0x06 noise every 5 ms between blocks") << false << 64 * 128 << Reply::AckNoise << 5 << 1 << 0
                                                              << "" << 0 << 0;
        QTest::newRow("noise in reads of 1-16 bytes") << true << 20 * 1024 << Reply::RandomNoise << 2 << 16 << 0
                                                      << "" << 0 << 0;
        QTest::newRow("noise in reads of 1-16 bytes, block 3 refused once")
            << false << 30 * 128 << Reply::RandomNoise << 2 << 16 << 3 << "" << 0 << 0;
        QTest::newRow("stray ACK before the end") << false << 10 * 128 << Reply::StrayAckAtEnd << 5 << 1 << 0 << "" << 0 << 0;
        QTest::newRow("receiver cancels") << true << 10 * 1024 << Reply::Cancel << 2 << 1 << 0
                                          << "The modem cancelled the upload" << 0 << 0;
        // A NAK after the ACK, before the next send: the block was not taken.
        QTest::newRow("noise ACK just before the NAK of the last block")
            << false << 64 * 128 << Reply::AckBeforeNak << 1 << 1 << 64 << "" << 0 << 0;
        QTest::newRow("noise ACK just before the NAK of block 3, 1K blocks")
            << true << 16 * 1024 << Reply::AckBeforeNak << 1 << 1 << 3 << "" << 0 << 0;
        QTest::newRow("noise ACK while each block is on the line")
            << true << 8 * 1024 << Reply::AckWhileOnTheLine << 1 << 1 << 0 << "" << 115200 << 0;
        QTest::newRow("noise full of NAK after every ACK")
            << true << 4 * 1024 << Reply::RandomNoiseWithNaks << 1 << 16 << 0
            << "Block 1 was not accepted after 10 tries" << 0 << 0;
        // A port that hands the bytes over faster than its rate (a modem's
        // own USB port, a pty): every ACK comes before its block could have
        // crossed a line of that rate, and each still counts.
        QTest::newRow("ACK at once on a port set to 115200 baud")
            << true << 8 * 1024 - 300 << Reply::Plain << 0 << 1 << 0 << "" << 115200 << 0;
        QTest::newRow("ACK at once on a port set to 9600 baud")
            << false << 10 * 128 - 7 << Reply::Plain << 0 << 1 << 0 << "" << 9600 << 0;
        // The last block corrupted on the line, a stray 0x06 right after it,
        // and the receiver's NAK later, while it purges the line: the block
        // goes again, whenever the NAK comes.
        for (int const ms : {25, 50, 500, 1000, 1600, 2000, 2500, 3000}) {
            bool const crc = ms != 50 && ms != 2000;
            QTest::addRow("corrupted last block, stray 0x06, NAK after %d ms", ms)
                << crc << (crc ? 4 * 1024 - 100 : 16 * 128) << Reply::CorruptLastBlock << 0 << 1 << 0 << "" << 0
                << ms;
        }
        // The last block goes again once, then EOT: the receiver keeps one
        // copy.
        QTest::newRow("first EOT refused") << true << 3 * 1024 - 1 << Reply::RefuseFirstEot << 1 << 1 << 0 << ""
                                           << 0 << 0;
        QTest::newRow("first EOT refused, block 2 refused once")
            << false << 5 * 128 << Reply::RefuseFirstEot << 1 << 1 << 2 << "" << 0 << 0;
        // A modem that checks the image cancels after the EOT's ACK.
        for (int const ms : {0, 1, 100, 500})
            QTest::addRow("receiver cancels %d ms after the EOT's ACK", ms)
                << true << 2 * 1024 << Reply::CancelAfterEnd << 0 << 1 << 0 << "The modem cancelled the upload" << 0
                << ms;
    }

    void lineConditions()
    {
        QFETCH(bool, crc);
        QFETCH(int, size);
        QFETCH(Reply, kind);
        QFETCH(int, pauseMs);
        QFETCH(int, maxPiece);
        QFETCH(int, nakBlock);
        QFETCH(QString, error);
        QFETCH(int, baud);
        QFETCH(int, afterMs);
        int const blocks = (size + (crc ? 1023 : 127)) / (crc ? 1024 : 128);
        QTemporaryDir dir;
        QByteArray const image = randomImage(size);
        QString const path = writeFile(dir, "image.bin", image);
        support::SerialLine line;
        QVERIFY(line.startPair());
        receiver::Signals hub;
        QVERIFY(line.open(hub));
        support::XmodemReceiver modem(line.farPath(), crc, nakBlock);
        QVERIFY(modem.isOpen());
        modem.setReply(reply(kind, blocks));
        modem.setPacing(pauseMs, maxPiece);
        // The EOT's ACK stands as long as it must only where the row is
        // about it; the others keep to a short wait.
        int const endMs = kind == Reply::CancelAfterEnd ? Xmodem::EndMs : 100;
        FwLoader loader(hub, [] { return true; }, 60000, 5000, Xmodem::QuietMs, endMs);
        if (baud > 0)
            loader.setLineRate([baud] { return baud; });
        if (kind == Reply::AckWhileOnTheLine) {
            modem.setLineRate(baud, QByteArray(1, Xmodem::Ack));
            // The sender reads the line's clock, which the receiver's line
            // moves: a block has crossed once the receiver was handed it,
            // however late either side's event loop runs.
            loader.setLineClock([&modem] { return modem.lineClockUs(); });
        }
        if (kind == Reply::CorruptLastBlock)
            modem.corruptOnce(blocks, QByteArray(1, Xmodem::Ack), afterMs);
        if (kind == Reply::RefuseFirstEot)
            modem.refuseFirstEot();
        if (kind == Reply::CancelAfterEnd)
            modem.cancelAfterEot(afterMs);
        QSignalSpy success(&loader, &FwLoader::successOccured);
        QSignalSpy errors(&loader, &FwLoader::errorOccured);
        QString ahead;
        QObject::connect(loader.progress(), &razero_modem::model::tools::fwLoader::Progress::countValidsChanged, [&] {
            if (ahead.isEmpty() && loader.progress()->countValids() > modem.blocks())
                ahead = counters(loader) + QStringLiteral(" kept %1").arg(modem.blocks());
        });
        // Success answers the receiver's own ACK to the EOT.
        bool eotAnswered = false;
        QObject::connect(&loader, &FwLoader::successOccured, [&] { eotAnswered = modem.eotAnswered(); });
        loader.start(QUrl::fromLocalFile(path));
        QVERIFY(QTest::qWaitFor([&] { return !success.isEmpty() || !errors.isEmpty(); }, 60000));
        QVERIFY2(ahead.isEmpty(), qPrintable(ahead));
        if (!error.isEmpty()) {
            QCOMPARE(success.size(), 0);
            QCOMPARE(errors.size(), 1);
            QCOMPARE(errors.at(0).at(0).toString(), error);
            // The cancel came after the receiver's end; nothing follows it.
            if (kind == Reply::CancelAfterEnd)
                QVERIFY(modem.done());
            QTest::qWait(2 * Xmodem::QuietMs);
            QCOMPARE(success.size(), 0);
            return;
        }
        QCOMPARE(errors.size(), 0);
        QCOMPARE(success.size(), 1);
        QVERIFY(eotAnswered);
        QVERIFY(modem.done());
        QCOMPARE(modem.blocks(), blocks);
        QCOMPARE(modem.data().left(image.size()), image);
        QCOMPARE(modem.data().size(), qsizetype(blocks) * (crc ? 1024 : 128));
        QCOMPARE(loader.progress()->countValids(), blocks);
        QCOMPARE(loader.progress()->curSize(), size);
        // A block goes again when refused, and seldom else.
        int const repeats = loader.progress()->countRepeats();
        QVERIFY2(repeats >= modem.naks() && repeats <= modem.naks() + 2, qPrintable(counters(loader)));
        if (kind == Reply::AckBeforeNak || kind == Reply::CorruptLastBlock)
            QCOMPARE(repeats, 1);
        if (kind == Reply::RefuseFirstEot)
            QCOMPARE(repeats, nakBlock > 0 ? 2 : 1);
    }

    // Whatever comes while the line is purged answers nothing, however it is
    // split into reads: an ACK counts only once its block has gone out, and
    // one answer moves the upload by one step.
    void answersOnlyAfterTheSend()
    {
        QTemporaryDir dir;
        QString const path = writeFile(dir, "image.bin", randomImage(3 * 1024));
        support::RecordingHub hub;
        FwLoader loader(hub, [] { return true; });
        QSignalSpy success(&loader, &FwLoader::successOccured);
        QSignalSpy errors(&loader, &FwLoader::errorOccured);
        loader.start(QUrl::fromLocalFile(path));
        QElapsedTimer quiet;
        quiet.start();
        hub.respondRaw("C");
        // Asked again, and an ACK from before: the line is not quiet yet.
        hub.respondRaw("C");
        hub.respondRaw(QByteArray(1, Xmodem::Ack));
        QCOMPARE(hub.sent().size(), 0);
        QTRY_COMPARE(hub.sent().size(), 1);
        QVERIFY(quiet.elapsed() >= Xmodem::QuietMs - 1);
        QCOMPARE(quint8(hub.sent().last().at(1)), quint8(1));
        for (int block = 2; block <= 3; ++block) {
            // The answer, then late copies, each a read of its own; the
            // block counts once the line has stayed quiet after them.
            hub.respondRaw(QByteArray(1, Xmodem::Ack));
            hub.respondRaw(QByteArray(1, Xmodem::Ack));
            hub.respondRaw(QByteArray(1, Xmodem::Ack));
            QCOMPARE(loader.progress()->countValids(), block - 2);
            QTRY_COMPARE(hub.sent().size(), block);
            QCOMPARE(quint8(hub.sent().last().at(1)), quint8(block));
            QCOMPARE(loader.progress()->countValids(), block - 1);
        }
        // The last block's ACK with a stray one: EOT still waits for its own.
        hub.respondRaw(QByteArray(1, Xmodem::Ack));
        hub.respondRaw(QByteArray(1, Xmodem::Ack));
        QTRY_COMPARE(hub.sent().size(), 4);
        QCOMPARE(hub.sent().last(), QByteArray(1, Xmodem::Eot));
        QCOMPARE(success.size(), 0);
        hub.respondRaw(QByteArray(1, Xmodem::Ack));
        QTRY_COMPARE(success.size(), 1);
        QCOMPARE(errors.size(), 0);
        QCOMPARE(counters(loader), QStringLiteral("3072/3072 3/0/3"));
    }

    // A NAK or CAN after a block's ACK, in a read of its own before the next
    // send, means the block was not taken: it goes again; the same after the
    // EOT's ACK sends EOT again. Only the second refusal in a row of the
    // same try counts: one repeat each.
    void refusalAfterTheAck_data()
    {
        QTest::addColumn<char>("refusal");
        QTest::newRow("NAK") << Xmodem::Nak;
        QTest::newRow("CAN") << Xmodem::Can;
    }

    void refusalAfterTheAck()
    {
        QFETCH(char, refusal);
        QTemporaryDir dir;
        QString const path = writeFile(dir, "image.bin", randomImage(2 * 1024));
        support::RecordingHub hub;
        FwLoader loader(hub, [] { return true; });
        QSignalSpy success(&loader, &FwLoader::successOccured);
        QSignalSpy errors(&loader, &FwLoader::errorOccured);
        loader.start(QUrl::fromLocalFile(path));
        hub.respondRaw("C");
        QTRY_COMPARE(hub.sent().size(), 1);
        for (int sent = 2; sent <= 3; ++sent) {
            hub.respondRaw(QByteArray(1, Xmodem::Ack));
            hub.respondRaw(QByteArray(1, refusal));
            hub.respondRaw(QByteArray(1, Xmodem::Ack));
            QTRY_COMPARE(hub.sent().size(), sent);
            // Block 1 again, never block 2.
            QCOMPARE(quint8(hub.sent().last().at(1)), quint8(1));
            QCOMPARE(loader.progress()->countValids(), 0);
        }
        QCOMPARE(counters(loader), QStringLiteral("0/2048 0/2/2"));
        hub.respondRaw(QByteArray(1, Xmodem::Ack));
        QTRY_COMPARE(hub.sent().size(), 4);
        QCOMPARE(quint8(hub.sent().last().at(1)), quint8(2));
        hub.respondRaw(QByteArray(1, Xmodem::Ack));
        QTRY_COMPARE(hub.sent().size(), 5);
        QCOMPARE(hub.sent().last(), QByteArray(1, Xmodem::Eot));
        // The EOT's ACK, then a refusal: the last block again, then EOT, no
        // success before the EOT's ACK.
        hub.respondRaw(QByteArray(1, Xmodem::Ack));
        hub.respondRaw(QByteArray(1, refusal));
        QTRY_COMPARE(hub.sent().size(), 6);
        QCOMPARE(quint8(hub.sent().last().at(1)), quint8(2));
        hub.respondRaw(QByteArray(1, Xmodem::Ack));
        QTRY_COMPARE(hub.sent().size(), 7);
        QCOMPARE(hub.sent().last(), QByteArray(1, Xmodem::Eot));
        QCOMPARE(success.size(), 0);
        hub.respondRaw(QByteArray(1, Xmodem::Ack));
        QTRY_COMPARE(success.size(), 1);
        QCOMPARE(errors.size(), 0);
        QCOMPARE(counters(loader), QStringLiteral("2048/2048 2/3/2"));
    }

    // Where the line's rate is known, an ACK that comes while the block is
    // still on the line (1029 bytes at 115200 baud take 89 ms) is taken, but
    // the block counts only once it can have crossed the line and the line
    // then stayed quiet: the NAK of a receiver that got the block corrupted
    // refuses it; alone, the ACK of a port faster than its rate stands.
    void ackWhileTheBlockIsOnTheLine_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("the NAK follows") << true;
        QTest::newRow("the ACK alone") << false;
    }

    void ackWhileTheBlockIsOnTheLine()
    {
        QFETCH(bool, refused);
        QTemporaryDir dir;
        QString const path = writeFile(dir, "image.bin", randomImage(2 * 1024));
        support::RecordingHub hub;
        Xmodem xmodem(hub);
        QSignalSpy finished(&xmodem, &Xmodem::finished);
        auto image = std::make_unique<QFile>(path);
        QVERIFY(image->open(QIODevice::ReadOnly));
        xmodem.start(std::move(image), 115200);
        // The ACK comes as the block goes out; the NAK before the block has
        // crossed the line.
        QElapsedTimer onLine;
        receiver::Signals& line = hub;
        QMetaObject::Connection noise = QObject::connect(&line, &receiver::Signals::send, [&] {
            onLine.start();
            hub.respondRaw(QByteArray(1, Xmodem::Ack));
            if (refused)
                QTimer::singleShot(60, Qt::PreciseTimer, &hub,
                                   [&] { hub.respondRaw(QByteArray(1, Xmodem::Nak)); });
        });
        hub.respondRaw("C");
        QTRY_COMPARE(hub.sent().size(), 1);
        QObject::disconnect(noise);
        QTRY_COMPARE(hub.sent().size(), 2);
        QCOMPARE(quint8(hub.sent().last().at(1)), quint8(refused ? 1 : 2));
        QCOMPARE(xmodem.valids(), refused ? 0 : 1);
        QCOMPARE(xmodem.repeats(), refused ? 1 : 0);
        if (!refused)
            QVERIFY2(onLine.elapsed() >= 89 + Xmodem::QuietMs, qPrintable(QString::number(onLine.elapsed())));
    }

    // After the EOT's ACK, a NAK or CAN says the last block may not have
    // arrived whole: it goes again. A receiver that has finished does not
    // answer it, and its ACK stands: the upload ends well after one answer
    // time, not with an error after ten. A receiver that answers is there:
    // the block's ACK leads to EOT again, a refusal of the block to its
    // tries.
    void eotAfterItsAck_data()
    {
        QTest::addColumn<char>("refusal");
        // What answers each send after the block has gone again.
        QTest::addColumn<QByteArrayList>("answers");
        QTest::addColumn<int>("sends");
        QTest::addColumn<QString>("error");
        QTest::newRow("NAK, then silence") << Xmodem::Nak << QByteArrayList() << 3 << QString();
        QTest::newRow("CAN, then silence") << Xmodem::Can << QByteArrayList() << 3 << QString();
        QTest::newRow("NAK, then the block's ACK and the EOT's")
            << Xmodem::Nak << QByteArrayList{QByteArray(1, Xmodem::Ack), QByteArray(1, Xmodem::Ack)} << 4
            << QString();
        QTest::newRow("NAK, then a NAK to the block sent again")
            << Xmodem::Nak << QByteArrayList{QByteArray(1, Xmodem::Nak)} << 13
            << QStringLiteral("Block 1 was not accepted after 10 tries");
    }

    void eotAfterItsAck()
    {
        QFETCH(char, refusal);
        QFETCH(QByteArrayList, answers);
        QFETCH(int, sends);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QString const path = writeFile(dir, "image.bin", randomImage(100));
        support::RecordingHub hub;
        FwLoader loader(hub, [] { return true; }, 2000, 300, Xmodem::QuietMs, 50);
        QSignalSpy success(&loader, &FwLoader::successOccured);
        QSignalSpy errors(&loader, &FwLoader::errorOccured);
        loader.start(QUrl::fromLocalFile(path));
        hub.respondRaw("C");
        QTRY_COMPARE(hub.sent().size(), 1);
        QByteArray const block = hub.sent().first();
        hub.respondRaw(QByteArray(1, Xmodem::Ack));
        QTRY_COMPARE(hub.sent().size(), 2);
        QCOMPARE(hub.sent().last(), QByteArray(1, Xmodem::Eot));
        hub.respondRaw(QByteArray(1, Xmodem::Ack));
        hub.respondRaw(QByteArray(1, refusal));
        QTRY_COMPARE(hub.sent().size(), 3);
        QCOMPARE(hub.sent().last(), block);
        QCOMPARE(loader.progress()->countValids(), 0);
        for (qsizetype i = 0; i < answers.size(); ++i) {
            QTRY_COMPARE(hub.sent().size(), 3 + i);
            hub.respondRaw(answers.at(i));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!success.isEmpty() || !errors.isEmpty(), 20000);
        if (error.isEmpty()) {
            QCOMPARE(errors.size(), 0);
            QCOMPARE(success.size(), 1);
            QCOMPARE(counters(loader), QStringLiteral("100/100 1/1/1"));
        } else {
            QCOMPARE(success.size(), 0);
            QCOMPARE(errors.at(0).at(0).toString(), error);
        }
        // Block, EOT, the block again, then EOT or the block's tries, and the
        // cancel after them.
        QCOMPARE(hub.sent().size(), sends);
        if (sends == 4)
            QCOMPARE(hub.sent().last(), QByteArray(1, Xmodem::Eot));
    }

    // A purge whose time-out comes just as the line has fallen quiet gives
    // the send its turn; should the line start talking again before that
    // turn, the upload still ends with an error and never waits for ever.
    void purgeEndsWhenTheLineTalksAgain()
    {
        QTemporaryDir dir;
        QString const path = writeFile(dir, "image.bin", randomImage(2 * 1024));
        support::RecordingHub hub;
        // The purge is bound at 300 + 200 ms, the quiet guard 200 ms.
        Xmodem xmodem(hub, 5000, 300, 200);
        QSignalSpy errors(&xmodem, &Xmodem::failed);
        auto image = std::make_unique<QFile>(path);
        QVERIFY(image->open(QIODevice::ReadOnly));
        xmodem.start(std::move(image));
        hub.respondRaw("C");
        QTRY_COMPARE(hub.sent().size(), 1);
        // Block 1's ACK starts the purge before block 2.
        QElapsedTimer purge;
        purge.start();
        hub.respondRaw(QByteArray(1, Xmodem::Ack));
        // Noise until 380 ms; the quiet guard after the last byte then ends
        // after the purge's time-out, and the line talks again in between.
        // The program stalls past all three, so that they come in that order.
        QTimer talk;
        talk.setTimerType(Qt::PreciseTimer);
        QObject::connect(&talk, &QTimer::timeout, &hub, [&] {
            talk.setInterval(10);
            hub.respondRaw("x");
        });
        QTimer noise;
        noise.setTimerType(Qt::PreciseTimer);
        noise.setInterval(10);
        QObject::connect(&noise, &QTimer::timeout, &hub, [&] {
            hub.respondRaw("x");
            if (purge.elapsed() < 380)
                return;
            noise.stop();
            talk.start(170);
            qint64 const last = purge.elapsed();
            while (purge.elapsed() < last + 320) {
            }
        });
        noise.start();
        QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 10000);
        talk.stop();
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("The line to the modem does not fall silent"));
    }

    // A line that keeps talking never lets a block out: the upload ends
    // with an error once the answer time has passed.
    void lineNeverQuiet()
    {
        QTemporaryDir dir;
        QString const path = writeFile(dir, "image.bin", randomImage(1024));
        support::RecordingHub hub;
        Xmodem xmodem(hub, 5000, 300, 200);
        QSignalSpy errors(&xmodem, &Xmodem::failed);
        QSignalSpy finished(&xmodem, &Xmodem::finished);
        auto image = std::make_unique<QFile>(path);
        QVERIFY(image->open(QIODevice::ReadOnly));
        xmodem.start(std::move(image));
        hub.respondRaw("C");
        QTimer noise;
        QObject::connect(&noise, &QTimer::timeout, &hub, [&] { hub.respondRaw(QByteArray(1, Xmodem::Ack)); });
        noise.start(10);
        QVERIFY(errors.wait(5000));
        noise.stop();
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("The line to the modem does not fall silent"));
        // Nothing but the cancel went out.
        QCOMPARE(hub.sent(), QByteArrayList{QByteArray(2, Xmodem::Can)});
        QCOMPARE(finished.size(), 0);
    }

    // Cancel: CAN CAN to the receiver, no outcome signal, nothing more sent.
    void cancel()
    {
        QTemporaryDir dir;
        QString const path = writeFile(dir, "image.bin", randomImage(50000));
        support::SerialLine line;
        QVERIFY(line.startPair());
        receiver::Signals hub;
        QVERIFY(line.open(hub));
        support::XmodemReceiver modem(line.farPath(), true);
        modem.muteAfter(3);
        FwLoader loader(hub, [] { return true; });
        QSignalSpy error(&loader, &FwLoader::errorOccured);
        QSignalSpy success(&loader, &FwLoader::successOccured);
        loader.start(QUrl::fromLocalFile(path));
        QVERIFY(QTest::qWaitFor([&] { return modem.blocks() == 3; }, 3000));
        QTest::qWait(50);
        QCOMPARE(loader.progress()->countValids(), 2);
        loader.cancel();
        QVERIFY(QTest::qWaitFor([&] { return modem.sawCan(); }, 3000));
        QTest::qWait(200);
        QCOMPARE(error.size(), 0);
        QCOMPARE(success.size(), 0);
        // A new upload may start at once.
        QSignalSpy ready(&loader, &FwLoader::readyOccured);
        loader.start(QUrl::fromLocalFile(path));
        QCOMPARE(ready.size(), 1);
        loader.cancel();
    }

    // Refusals: an error, no popup, nothing on the line.
    void refused_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error");
        QTest::newRow("not a serial port") << false << "image.bin"
                                           << "Firmware upload is only possible over a serial port";
        QTest::newRow("missing file") << true << "missing.bin" << "Can not read the firmware file missing.bin";
        QTest::newRow("a folder") << true << "" << "Can not read the firmware file ";
        QTest::newRow("empty file") << true << "empty.bin" << "The firmware file empty.bin is empty";
    }

    void refused()
    {
        QFETCH(bool, serial);
        QFETCH(QString, file);
        QFETCH(QString, error);
        QTemporaryDir dir;
        writeFile(dir, "image.bin", "abc");
        writeFile(dir, "empty.bin", "");
        support::RecordingHub hub;
        FwLoader loader(hub, [serial] { return serial; });
        QSignalSpy ready(&loader, &FwLoader::readyOccured);
        QSignalSpy errors(&loader, &FwLoader::errorOccured);
        QString path = dir.filePath(file);
        if (file.isEmpty())
            path = dir.path();
        loader.start(QUrl::fromLocalFile(path));
        QCOMPARE(ready.size(), 0);
        QCOMPARE(errors.size(), 1);
        QString const text = errors.at(0).at(0).toString();
        if (file.isEmpty())
            QVERIFY(text.startsWith(error));
        else
            QCOMPARE(text, error);
        hub.respondRaw("C");
        QTest::qWait(50);
        QCOMPARE(hub.sent(), QByteArrayList{});
    }

    // A receiver that refuses every block: the tenth try gives up with an
    // error and a cancel to the receiver.
    void givesUp()
    {
        QTemporaryDir dir;
        QString const path = writeFile(dir, "image.bin", randomImage(3000));
        support::RecordingHub hub;
        FwLoader loader(hub, [] { return true; }, 2000, 2000);
        QSignalSpy errors(&loader, &FwLoader::errorOccured);
        loader.start(QUrl::fromLocalFile(path));
        hub.respondRaw("C");
        QTRY_COMPARE(hub.sent().size(), 1);
        hub.respondRaw(QByteArray(1, Xmodem::Ack));
        QTRY_COMPARE(hub.sent().size(), 2);
        for (int i = 0; i < 10; ++i) {
            hub.respondRaw(QByteArray(1, Xmodem::Nak));
            if (i < 9)
                QTRY_COMPARE(hub.sent().size(), 3 + i);
        }
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Block 2 was not accepted after 10 tries"));
        // Block 1, block 2 ten times, then CAN CAN.
        QCOMPARE(hub.sent().size(), 12);
        QCOMPARE(hub.sent().last(), QByteArray(2, Xmodem::Can));
        QCOMPARE(counters(loader), QStringLiteral("1024/3000 1/9/3"));
    }

    // Answers that do not come count as failed tries too; a modem that never
    // asks ends the wait; the line closing ends the upload.
    void timeouts()
    {
        QTemporaryDir dir;
        QString const path = writeFile(dir, "image.bin", randomImage(300));
        support::RecordingHub hub;
        FwLoader loader(hub, [] { return true; }, 200, 20);
        QSignalSpy errors(&loader, &FwLoader::errorOccured);
        loader.start(QUrl::fromLocalFile(path));
        QVERIFY(errors.wait(2000));
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("The modem did not ask for the firmware"));

        hub.clear();
        loader.start(QUrl::fromLocalFile(path));
        hub.respondRaw(QByteArray(1, Xmodem::Nak));
        QVERIFY(errors.wait(2000));
        QCOMPARE(errors.at(1).at(0).toString(), QStringLiteral("Block 1 was not accepted after 10 tries"));
        QCOMPARE(hub.sent().size(), 11);
        QCOMPARE(hub.sent().first().size(), 3 + 128 + 1);

        hub.clear();
        loader.start(QUrl::fromLocalFile(path));
        hub.respondRaw("C");
        QTRY_COMPARE(hub.sent().size(), 1);
        hub.disconnectDevice();
        QCOMPARE(errors.size(), 3);
        QCOMPARE(errors.at(2).at(0).toString(), QStringLiteral("The connection was closed during the upload"));
        QCOMPARE(hub.sent().size(), 1);
    }

    // Line noise before the modem asks and between answers is read byte by
    // byte and kept nowhere: a megabyte of it changes nothing, and answers
    // count however the bytes are split.
    void noise()
    {
        QTemporaryDir dir;
        QString const path = writeFile(dir, "image.bin", randomImage(2048));
        support::RecordingHub hub;
        FwLoader loader(hub, [] { return true; });
        QSignalSpy success(&loader, &FwLoader::successOccured);
        loader.start(QUrl::fromLocalFile(path));
        QByteArray noise = randomImage(1 << 20);
        for (char& c : noise)
            if (c == 'C' || c == Xmodem::Nak || c == Xmodem::Can || c == Xmodem::Ack)
                c = 'x';
        for (qsizetype at = 0; at < noise.size(); at += 4096)
            hub.respondRaw(noise.mid(at, 4096));
        QCOMPARE(hub.sent(), QByteArrayList{});
        hub.respondRaw(QByteArray("xx") + 'C');
        QTRY_COMPARE(hub.sent().size(), 1);
        hub.respondRaw(noise.left(3));
        hub.respondRaw(QByteArray(1, Xmodem::Ack) + noise.left(2));
        QTRY_COMPARE(hub.sent().size(), 2);
        hub.respondRaw(noise.left(1) + QByteArray(1, Xmodem::Ack));
        QTRY_COMPARE(hub.sent().size(), 3);
        QCOMPARE(hub.sent().last(), QByteArray(1, Xmodem::Eot));
        hub.respondRaw(noise.left(2) + QByteArray(1, Xmodem::Ack));
        QTRY_COMPARE(success.size(), 1);
        QCOMPARE(counters(loader), QStringLiteral("2048/2048 2/0/2"));
    }

    // The modem cancels, before or after the EOT's ACK; the end of the image
    // needs the EOT's ACK, a NAK to it sends the last block again.
    void endings()
    {
        QTemporaryDir dir;
        QString const path = writeFile(dir, "image.bin", randomImage(100));
        support::RecordingHub hub;
        FwLoader loader(hub, [] { return true; });
        QSignalSpy errors(&loader, &FwLoader::errorOccured);
        QSignalSpy success(&loader, &FwLoader::successOccured);
        // A new upload of the one block, up to its EOT.
        auto const toTheEot = [&] {
            hub.clear();
            loader.start(QUrl::fromLocalFile(path));
            hub.respondRaw("C");
            QTRY_COMPARE(hub.sent().size(), 1);
            hub.respondRaw(QByteArray(1, Xmodem::Ack));
            QTRY_COMPARE(hub.sent().size(), 2);
            QCOMPARE(hub.sent().last(), QByteArray(1, Xmodem::Eot));
        };
        loader.start(QUrl::fromLocalFile(path));
        hub.respondRaw(QByteArray("C\x18\x18", 3));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("The modem cancelled the upload"));
        // The first block was still waiting for a quiet line; no CAN back.
        QTest::qWait(3 * Xmodem::QuietMs);
        QCOMPARE(hub.sent(), QByteArrayList{});

        // A cancel that comes byte by byte, during a block.
        loader.start(QUrl::fromLocalFile(path));
        hub.respondRaw("C");
        QTRY_COMPARE(hub.sent().size(), 1);
        hub.respondRaw(QByteArray(1, Xmodem::Can));
        hub.respondRaw(QByteArray(1, Xmodem::Can));
        QCOMPARE(errors.size(), 2);
        QCOMPARE(errors.at(1).at(0).toString(), QStringLiteral("The modem cancelled the upload"));

        // A refused EOT: the last block goes again, once per upload, then
        // EOT; a receiver that refuses that EOT too gets EOT again.
        toTheEot();
        if (QTest::currentTestFailed())
            return;
        QByteArray const block = hub.sent().first();
        QCOMPARE(loader.progress()->countValids(), 0);
        hub.respondRaw(QByteArray(1, Xmodem::Nak));
        QCOMPARE(success.size(), 0);
        QTRY_COMPARE(hub.sent().size(), 3);
        QCOMPARE(hub.sent().last(), block);
        hub.respondRaw(QByteArray(1, Xmodem::Ack));
        QTRY_COMPARE(hub.sent().size(), 4);
        QCOMPARE(hub.sent().last(), QByteArray(1, Xmodem::Eot));
        hub.respondRaw(QByteArray(1, Xmodem::Nak));
        QTRY_COMPARE(hub.sent().size(), 5);
        QCOMPARE(hub.sent().last(), QByteArray(1, Xmodem::Eot));
        hub.respondRaw(QByteArray(1, Xmodem::Ack));
        QTRY_COMPARE(success.size(), 1);
        QCOMPARE(counters(loader), QStringLiteral("100/100 1/1/1"));
        QCOMPARE(errors.size(), 2);

        // CAN CAN behind the EOT's ACK in one read, or in reads of their own
        // while the ACK stands: the modem refused the image.
        for (QByteArrayList const& reads : {QByteArrayList{QByteArray("\x06\x18\x18", 3)},
                                            QByteArrayList{QByteArray(1, Xmodem::Ack), QByteArray(1, Xmodem::Can),
                                                           QByteArray(1, Xmodem::Can)}}) {
            toTheEot();
            if (QTest::currentTestFailed())
                return;
            for (QByteArray const& read : reads) {
                QTest::qWait(1);
                hub.respondRaw(read);
            }
            QTRY_COMPARE(errors.size(), 3 + (reads.size() > 1 ? 1 : 0));
            QCOMPARE(errors.last().at(0).toString(), QStringLiteral("The modem cancelled the upload"));
            QCOMPARE(success.size(), 1);
        }

        // The line closes while the EOT's ACK stands: the modem restarts with
        // the new image.
        toTheEot();
        if (QTest::currentTestFailed())
            return;
        hub.respondRaw(QByteArray(1, Xmodem::Ack));
        hub.disconnectDevice();
        QCOMPARE(success.size(), 2);
        QCOMPARE(errors.size(), 4);
        QCOMPARE(counters(loader), QStringLiteral("100/100 1/0/1"));
    }
};

QTEST_GUILESS_MAIN(TestModemFwUpload)
#include "tst_modem_fw_upload.moc"
