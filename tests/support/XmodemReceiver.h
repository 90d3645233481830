#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QRandomGenerator>
#include <QSerialPort>
#include <QTimer>

#include <functional>

namespace support {

// A small XMODEM receiver on a serial line: asks with "C" (CRC) or NAK
// (checksum) until the first block comes, acknowledges good blocks, keeps
// their data and acknowledges EOT. It can refuse one block once with NAK
// and notes a CAN from the sender. It is lenient as a careless modem is: a
// good block out of turn is acknowledged but not kept, so a sender that
// takes an answer for the wrong block shows in blocks() and data(). It can
// answer as a real line delivers: a reply of its own to each block, written
// in small pieces with pauses.
class XmodemReceiver : public QObject
{
public:
    // What to write once a block (counted from 1) is answered with answer
    // (ACK or NAK), in place of the answer alone. A reply holding CAN CAN
    // cancels: the receiver answers nothing more.
    using Reply = std::function<QByteArray(int block, char answer)>;

    // nakBlock: the block (counted from 1) refused once; 0 refuses none.
    XmodemReceiver(QString const& path, bool crc, int nakBlock = 0);

    bool isOpen() const { return m_port.isOpen(); }
    QByteArray const& data() const { return m_data; }
    int blocks() const { return m_blocks; }
    int naks() const { return m_naks; }
    bool done() const { return m_done; }
    // Whether its ACK to the EOT has been written.
    bool eotAnswered() const { return m_eotAnswerAt > 0 && m_written >= m_eotAnswerAt; }
    bool sawCan() const { return m_sawCan; }
    // Answers every accepted block with that many ACK bytes in one write.
    void setAcks(int count) { m_acks = count; }
    void setReply(Reply reply) { m_reply = std::move(reply); }
    // Writes what it says in pieces of 1 to maxPiece bytes (chosen at
    // random), pauseMs apart, so that each piece reaches the sender in a read
    // of its own; a pause of 0 writes everything at once.
    void setPacing(int pauseMs, int maxPiece = 1);
    // A line of that rate (bits per second) in front of the receiver: what
    // the sender writes reaches it only after its bytes' time on the line,
    // ten bits a byte. noise: written back as soon as a block starts to come
    // in, while it is still on the line.
    void setLineRate(int baud, QByteArray noise = {})
    {
        m_lineRate = baud;
        m_lineNoise = std::move(noise);
        m_clock.start();
    }
    // How far the line in front of the receiver (setLineRate) has carried
    // what the sender wrote, in microseconds: a clock for the sender that
    // moves only as the receiver is handed the bytes.
    qint64 lineClockUs() const { return m_lineTaken * 10 * 1000000 / qMax(1, m_lineRate); }
    // The first time that block (counted from 1) arrives it is corrupted on
    // the line: the receiver writes stray at once and its NAK nakAfterMs
    // later, as lrzsz's rx refuses a bad block only after a silence; what
    // comes meanwhile is purged, as rx purges the line before it refuses.
    void corruptOnce(int block, QByteArray stray, int nakAfterMs)
    {
        m_corruptBlock = block;
        m_corruptStray = std::move(stray);
        m_corruptNakMs = nakAfterMs;
    }
    // Refuses the first EOT with NAK, as many receivers do by habit.
    void refuseFirstEot() { m_refuseEot = true; }
    // Writes CAN CAN that long after its ACK of the EOT, as a modem that
    // checks the image and finds it bad.
    void cancelAfterEot(int ms) { m_cancelAfterEotMs = ms; }
    // Goes mute once it holds that many blocks, before acknowledging the
    // last of them.
    void muteAfter(int blocks) { m_muteAfter = blocks; }
    // Stops asking and answering (a receiver that went away); a CAN is
    // still noted.
    void mute()
    {
        m_muted = true;
        m_ask.stop();
    }

private:
    void read();
    void take(QByteArray const& bytes);
    void parse();
    // Answers a block (counted from 1).
    void answer(int block, char answer);
    void say(QByteArray const& bytes);
    void writePiece();

    QSerialPort m_port;
    QTimer m_ask;
    bool const m_crc;
    int const m_nakBlock;
    bool m_nakDone = false;
    bool m_muted = false;
    int m_muteAfter = 0;
    int m_acks = 1;
    Reply m_reply;
    QTimer m_pace;
    int m_maxPiece = 1;
    // The same pieces on every run.
    QRandomGenerator m_pieces{55};
    QByteArray m_outbox;
    // Bytes said so far, bytes written so far, and where the EOT's answer ends.
    qint64 m_said = 0;
    qint64 m_written = 0;
    qint64 m_eotAnswerAt = 0;
    int m_lineRate = 0;
    QByteArray m_lineNoise;
    QElapsedTimer m_clock;
    // Bytes the line has handed to the receiver.
    qint64 m_lineTaken = 0;
    int m_corruptBlock = 0;
    QByteArray m_corruptStray;
    int m_corruptNakMs = 0;
    // A refusal of a corrupted block is due: the line is purged until then.
    bool m_purging = false;
    bool m_refuseEot = false;
    int m_cancelAfterEotMs = -1;
    // When the line has carried everything written to it so far, in µs.
    qint64 m_lineFreeUs = 0;
    QByteArray m_inbox;
    QByteArray m_data;
    int m_blocks = 0;
    int m_naks = 0;
    bool m_done = false;
    bool m_sawCan = false;
};

} // namespace support
