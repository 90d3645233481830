#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QObject>
#include <QString>
#include <QTimer>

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
// The first ACK or NAK in what arrives answers the block sent last, once;
// the bytes that came with it are not taken as further answers.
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

    // startMs: how long the receiver may take to ask for the first block;
    // answerMs: how long one block (or the EOT) may wait for its answer.
    explicit Xmodem(receiver::Signals& hub, int startMs = 60000, int answerMs = 5000);
    ~Xmodem() override;

    // Takes the opened image and waits for the receiver's request. A transfer
    // still running is cancelled first.
    void start(std::unique_ptr<QIODevice> image);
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
    enum class State { Idle, WaitStart, WaitBlockAnswer, WaitEotAnswer };

    void onData(QByteArray const& data);
    // Whether the byte answered the block (or EOT) sent last, or asked for
    // the first block.
    bool onByte(char byte);
    // Whether the byte is a CAN; the second in a row ends the transfer.
    bool cancelled(char byte);
    void onTimeout();
    void onDisconnected();
    void begin(bool crc);
    bool readBlock();
    void sendBlock();
    void sendEot();
    // One more failed try of the current block (or EOT); gives up after
    // MaxTries.
    void retry();
    // Ends the transfer with text; tellModem sends CAN CAN first.
    void fail(QString const& text, bool tellModem = true);
    void stop();

    receiver::Signals& m_hub;
    int const m_startMs;
    int const m_answerMs;
    QTimer m_timer;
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
    bool m_lastCan = false;
};

} // namespace razero_modem::data::tools
