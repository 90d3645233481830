#pragma once

#include "utils/ResponseWaiter.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QIODevice>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

namespace receiver {
class Signals;
}

namespace razero_modem::data::tools {

// Sends an image to the modem with XMODEM over the open line: 1024-byte
// blocks with CRC-16 when the receiver asks with "C", 128-byte blocks with
// the arithmetic checksum when it asks with NAK. A block is sent again on
// NAK or when its answer does not come in time; the tenth failed try of one
// block gives up. The transfer ends with EOT, acknowledged by the receiver.
//
// An ACK carries no block number, so answers are taken with care:
// - Before each block (first, next or again) and before EOT the line is
//   purged: whatever arrives is dropped until the line has been quiet for
//   quietMs. A late duplicate of an answer, or noise after it, never answers
//   what is sent next. A line that does not fall silent within the answer
//   time ends the upload with an error.
// - Once a block (or EOT) has been sent, the first ACK or NAK that arrives
//   answers it, however the bytes are split into reads; what follows is
//   purged before the next send.
// - An ACK holds only if the line then stays quiet: a NAK or CAN after it,
//   before the next send, means the block was not taken, and it goes again.
//   A block counts as received only once the guard after its ACK has passed,
//   and never before the block could have crossed the line at the line's
//   rate: a port may hand the bytes over faster than that rate (a modem's
//   own USB serial port, a pty), so an early ACK is taken, but a 0x06 of
//   noise while the block is still on a real line is refused by the NAK
//   that follows it.
// - No later block can show that the last block's ACK was noise: the EOT's
//   answer does. The last block counts once the EOT is acknowledged. A
//   refused EOT means the last block may not have arrived whole (a receiver
//   refuses a short or corrupted block only after it has purged the line,
//   seconds later, and the EOT went out meanwhile): the first refusal of the
//   EOT sends the last block again, then EOT. A receiver takes a repeat of
//   the block it took last as taken already, so the repeat is harmless; it
//   goes once per upload, so that a receiver that refuses every first EOT
//   is not sent it for ever.
// - The EOT's ACK ends the upload once it has stood endMs and the guard
//   after it has passed: a modem that checks the image refuses it with CAN
//   CAN after that ACK. A refusal of the EOT after its ACK counts as above;
//   if what then goes out is not answered, the receiver has finished and
//   its ACK stands. The line closing while that ACK stands ends the upload
//   well: the modem restarts with the new image.
// - CAN CAN from the receiver ends the upload with an error at any point
//   until the upload has finished.
// - finished() only after every block and then EOT were acknowledged, each
//   in turn; every other end is failed() with the reason.
class Xmodem : public QObject
{
    Q_OBJECT

public:
    static constexpr char Soh = 0x01;
    static constexpr char Stx = 0x02;
    static constexpr char Eot = 0x04;
    static constexpr char Ack = 0x06;
    static constexpr char Nak = 0x15;
    static constexpr char Can = 0x18;
    static constexpr char Crc = 'C';
    static constexpr char Pad = 0x1a;
    static constexpr int MaxTries = 10;

    // How long the line must be quiet before a block or EOT goes out: a few
    // character times at the slowest line rates, and longer than a USB serial
    // adapter holds received bytes back.
    static constexpr int QuietMs = 20;
    // How long the EOT's ACK must stand before the upload has finished: a
    // modem that checks the image refuses it within that time (a check sum
    // over the image takes it tens of milliseconds).
    static constexpr int EndMs = 1000;

    // The line's clock in microseconds: how far the line has carried the
    // bytes. The program's own clock where the line is real.
    using Clock = std::function<qint64()>;

    // startMs: how long the receiver may take to ask for the first block;
    // answerMs: how long one block (or the EOT) may wait for its answer, and
    // how long the line may take to fall silent before one is sent;
    // endMs: how long the EOT's ACK must stand.
    explicit Xmodem(receiver::Signals& hub, int startMs = 60000, int answerMs = 5000, int quietMs = QuietMs,
                    int endMs = EndMs);
    ~Xmodem() override;

    // Takes the opened image and waits for the receiver's request. A transfer
    // still running is cancelled first. lineRate: the line's rate in bits per
    // second where it is known (a serial port's baud rate), else 0.
    void start(std::unique_ptr<QIODevice> image, qint32 lineRate = 0);
    // The clock that tells when a block has crossed the line; an empty one
    // restores the program's own.
    void setClock(Clock clock);
    // Stops a running transfer: CAN CAN to the receiver, the image closed.
    void cancel();
    bool running() const { return m_state != State::Idle; }

    qint64 size() const { return m_size; }
    // Bytes of the image the receiver has acknowledged.
    qint64 sent() const;
    int valids() const { return m_valids; }
    int repeats() const { return m_repeats; }
    // All blocks of the image; known once the receiver has chosen the mode.
    int blocks() const { return m_blocks; }

    static quint16 crc16(QByteArray const& data);
    static quint8 checksum(QByteArray const& data);

signals:
    void progressChanged();
    void finished();
    void failed(QString text);

private:
    // WaitStart: for "C" or NAK; Purge: for the line to fall quiet before
    // the current block (or EOT) goes out; WaitAnswer: for its ACK or NAK.
    enum class State { Idle, WaitStart, Purge, WaitAnswer };

    void onData(QByteArray const& data);
    void onByte(char byte);
    // Whether the byte ended the transfer: the second CAN in a row.
    bool cancelled(char byte);
    void onTimeout();
    void onDisconnected();
    void begin(bool crc);
    bool readBlock();
    // Purges the line, then sends the current block or EOT; holdMs: how long
    // before the quiet guard starts (what comes meanwhile is dropped, but a
    // refusal of an ACK still counts).
    void purge(int holdMs = 0);
    void send();
    // How long, at the least, until the current block (or EOT) has crossed
    // the line; 0 once it has.
    int onLineLeftMs() const;
    void onHoldOver();
    // The ACK of the current block (or EOT) held after the guard: the next
    // block or EOT is read; false when the upload has ended.
    bool acknowledged();
    // The receiver refused the EOT (or an ACK of it): the last block goes
    // again the first time, EOT again after that.
    void endRefused();
    // Every block and the EOT were taken.
    void finish();
    // One more failed try of the current block (or EOT); gives up after
    // MaxTries.
    void retry();
    // Ends the transfer with text; tellModem sends CAN CAN first.
    void fail(QString const& text, bool tellModem = true);
    void stop();

    receiver::Signals& m_hub;
    int const m_startMs;
    int const m_answerMs;
    int const m_endMs;
    // Bounds each state but Idle.
    QTimer m_timer;
    // Restarted by every byte while purging; sends when it runs out, after
    // what the line delivered during a stall of the program has been read.
    utils::ResponseWaiter m_quiet;
    // Runs while an ACK waits for its block to cross the line (and, for the
    // EOT, for a refusal); the quiet guard starts when it runs out.
    QTimer m_hold;
    // Since the purge began, or since the last byte it dropped.
    QElapsedTimer m_heard;
    // The purge's time-out came while the line was already quiet: the send
    // had its turn once, a second time-out ends the upload.
    bool m_graced = false;
    QElapsedTimer m_uptime;
    Clock m_clock;
    qint32 m_lineRate = 0;
    // When the current block (or EOT) went out on the line's clock, and how
    // long its bytes take on the line, in microseconds.
    qint64 m_sentAtUs = 0;
    qint64 m_onLineUs = 0;
    std::unique_ptr<QIODevice> m_image;
    State m_state = State::Idle;
    bool m_crc = true;
    int m_blockSize = 1024;
    qint64 m_size = 0;
    QByteArray m_block;
    quint8 m_number = 1;
    int m_tries = 0;
    int m_valids = 0;
    int m_repeats = 0;
    int m_blocks = 0;
    // All blocks are acknowledged: EOT is what goes out.
    bool m_eot = false;
    // The current block (or EOT) was acknowledged; it holds once the guard
    // after the ACK has passed.
    bool m_acked = false;
    // The EOT's ACK was followed by a refusal, and what went out since has
    // not been answered.
    bool m_eotAcked = false;
    // The last block went again after a refusal of the EOT.
    bool m_lastResent = false;
    bool m_lastCan = false;
};

} // namespace razero_modem::data::tools
