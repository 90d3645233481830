#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QTimer>

namespace support {

// A small XMODEM receiver on a serial line: asks with "C" (CRC) or NAK
// (checksum) until the first block comes, acknowledges good blocks, keeps
// their data and acknowledges EOT. It can refuse one block once with NAK
// and notes a CAN from the sender.
class XmodemReceiver : public QObject
{
public:
    // nakBlock: the block (counted from 1) refused once; 0 refuses none.
    XmodemReceiver(QString const& path, bool crc, int nakBlock = 0);

    bool isOpen() const { return m_port.isOpen(); }
    QByteArray const& data() const { return m_data; }
    int blocks() const { return m_blocks; }
    int naks() const { return m_naks; }
    bool done() const { return m_done; }
    bool sawCan() const { return m_sawCan; }
    // Answers every accepted block with that many ACK bytes in one write.
    void setAcks(int count) { m_acks = count; }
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
    void parse();

    QSerialPort m_port;
    QTimer m_ask;
    bool const m_crc;
    int const m_nakBlock;
    bool m_nakDone = false;
    bool m_muted = false;
    int m_muteAfter = 0;
    int m_acks = 1;
    QByteArray m_inbox;
    QByteArray m_data;
    int m_blocks = 0;
    int m_naks = 0;
    bool m_done = false;
    bool m_sawCan = false;
};

} // namespace support
