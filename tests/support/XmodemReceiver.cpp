/*
 * Receives XMODEM blocks on a serial port and can be told to misbehave: refuse, fall silent or
 * cancel. Bytes go from read(), which may delay them as a slow line would, through take() to
 * parse(), which cuts m_inbox into blocks and gathers m_data. Block replies leave through answer()
 * and say(), which paces them if asked; the opening request, line noise and the bytes around a
 * corrupted block go straight to the port. m_blocks counts the blocks accepted and so decides
 * which number comes next.
 */
#include "support/XmodemReceiver.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace support {

namespace {

constexpr char Soh = 0x01;
constexpr char Stx = 0x02;
constexpr char Eot = 0x04;
constexpr char Ack = 0x06;
constexpr char Nak = 0x15;
constexpr char Can = 0x18;

// The checksum of XMODEM's CRC mode, high bit first from a start of zero. The single byte 0x01
// enters as 0x0100, is shifted to 0x8000 in seven steps, and the eighth gives 0x1021.
quint16 crc16(QByteArray const& data)
{
    quint16 crc = 0;
    for (char c : data) {
        crc ^= quint16(quint8(c)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

} // namespace

XmodemReceiver::XmodemReceiver(QString const& path, bool crc, int nakBlock)
    : m_port(QFileInfo(path).canonicalFilePath())
    , m_crc(crc)
    , m_nakBlock(nakBlock)
{
    if (!m_port.open(QIODevice::ReadWrite))
        return;
    connect(&m_port, &QSerialPort::readyRead, this, &XmodemReceiver::read);
    m_ask.setInterval(300);
    connect(&m_ask, &QTimer::timeout, this, [this] { m_port.write(QByteArray(1, m_crc ? 'C' : Nak)); });
    // The request, 'C' for CRC or NAK for the plain sum, is repeated until a whole block or a
    // cancel arrives. If the port did not open, nothing is wired and no request goes out.
    m_ask.start();
    m_port.write(QByteArray(1, m_crc ? 'C' : Nak));
    connect(&m_pace, &QTimer::timeout, this, &XmodemReceiver::writePiece);
}

void XmodemReceiver::setPacing(int pauseMs, int maxPiece)
{
    m_pace.setInterval(pauseMs);
    m_pace.setTimerType(Qt::PreciseTimer);
    m_maxPiece = qMax(1, maxPiece);
}

// m_said counts bytes as they are queued, m_written as they reach the port. When paced, the first
// piece goes at once; the timer stops only on a tick that finds the outbox empty, so a reply
// queued before then still keeps the pause.
void XmodemReceiver::say(QByteArray const& bytes)
{
    m_said += bytes.size();
    if (m_pace.interval() <= 0) {
        m_port.write(bytes);
        m_written += bytes.size();
        return;
    }
    m_outbox += bytes;
    if (!m_pace.isActive()) {
        writePiece();
        m_pace.start();
    }
}

void XmodemReceiver::writePiece()
{
    if (m_outbox.isEmpty()) {
        m_pace.stop();
        return;
    }
    qsizetype const size = qMin<qsizetype>(m_outbox.size(), 1 + m_pieces.bounded(m_maxPiece));
    m_port.write(m_outbox.left(size));
    m_port.flush();
    m_written += size;
    m_outbox.remove(0, size);
}

// Without m_reply an ACK is sent m_acks times and a NAK once. With it, the bytes it returns
// replace the answer, and two CANs in a row among them also mute the receiver.
void XmodemReceiver::answer(int block, char answer)
{
    if (!m_reply) {
        say(QByteArray(answer == Ack ? m_acks : 1, answer));
        return;
    }
    QByteArray const reply = m_reply(block, answer);
    say(reply);
    if (reply.contains(QByteArray(2, Can)))
        mute();
}

void XmodemReceiver::read()
{
    QByteArray const bytes = m_port.readAll();
    if (m_lineRate <= 0 || bytes.isEmpty()) {
        take(bytes);
        return;
    }
    if (!m_muted && !m_lineNoise.isEmpty() && (bytes.at(0) == Soh || bytes.at(0) == Stx)) {
        m_port.write(m_lineNoise);
        m_port.flush();
    }
    qint64 const now = m_clock.nsecsElapsed() / 1000;
    // Ten bits a byte, rounded up, queued behind bytes still on the line. On a free line at 9600
    // baud, 133 bytes take 138542 us and are delivered after 139 ms.
    m_lineFreeUs = std::max(m_lineFreeUs, now) + (bytes.size() * 10 * 1000000 + m_lineRate - 1) / m_lineRate;
    // Rounded up to the next millisecond: never before the bytes are through.
    int const due = int((m_lineFreeUs - now + 999) / 1000);
    QTimer::singleShot(due, Qt::PreciseTimer, this, [this, bytes] {
        m_lineTaken += bytes.size();
        take(bytes);
    });
}

void XmodemReceiver::take(QByteArray const& bytes)
{
    m_inbox += bytes;
    if (m_purging) {
        if (m_inbox.contains(Can))
            m_sawCan = true;
        m_inbox.clear();
        return;
    }
    if (!m_muted) {
        parse();
        return;
    }
    // Mute: no answers, but a cancel is still seen.
    if (m_inbox.contains(Can))
        m_sawCan = true;
    m_inbox.clear();
}

void XmodemReceiver::parse()
{
    while (!m_inbox.isEmpty()) {
        char const head = m_inbox.at(0);
        if (head == Can) {
            m_sawCan = true;
            m_ask.stop();
            m_inbox.remove(0, 1);
            continue;
        }
        if (head == Eot) {
            m_inbox.remove(0, 1);
            if (std::exchange(m_refuseEot, false)) {
                ++m_naks;
                say(QByteArray(1, Nak));
                continue;
            }
            m_done = true;
            say(QByteArray(1, Ack));
            m_eotAnswerAt = m_said;
            if (m_cancelAfterEotMs >= 0) {
                QTimer::singleShot(m_cancelAfterEotMs, Qt::PreciseTimer, this, [this] { say(QByteArray(2, Can)); });
                m_cancelAfterEotMs = -1;
            }
            continue;
        }
        if (head != Soh && head != Stx) {
            m_inbox.remove(0, 1);
            continue;
        }
        int const size = head == Stx ? 1024 : 128;
        int const total = 3 + size + (m_crc ? 2 : 1);
        // An incomplete block stays in m_inbox until read() brings the rest.
        if (m_inbox.size() < total)
            return;
        m_ask.stop();
        QByteArray const frame = m_inbox.left(total);
        m_inbox.remove(0, total);
        quint8 const number = quint8(frame.at(1));
        QByteArray const payload = frame.mid(3, size);
        bool good = quint8(frame.at(2)) == quint8(255 - number);
        if (m_crc) {
            quint16 const crc = crc16(payload);
            good = good && quint8(frame.at(3 + size)) == quint8(crc >> 8) &&
                   quint8(frame.at(4 + size)) == quint8(crc & 0xff);
        } else {
            quint8 sum = 0;
            for (char c : payload)
                sum = quint8(sum + quint8(c));
            good = good && quint8(frame.at(3 + size)) == sum;
        }
        // Block numbers are a single byte and wrap: after 255 blocks the next is numbered 0.
        bool const next = number == quint8(m_blocks + 1);
        if (next && m_blocks + 1 == m_corruptBlock) {
            // Zero disarms it, as m_blocks + 1 is at least 1. The block is dropped whatever its
            // check says, and input is thrown away until the NAK goes out; m_blocks stays put, so
            // the resend is still the next block.
            m_corruptBlock = 0;
            ++m_naks;
            m_port.write(m_corruptStray);
            m_port.flush();
            m_purging = true;
            m_inbox.clear();
            QTimer::singleShot(m_corruptNakMs, Qt::PreciseTimer, this, [this] {
                m_purging = false;
                m_port.write(QByteArray(1, Nak));
                m_port.flush();
            });
            return;
        }
        if (good && next && m_blocks + 1 == m_nakBlock && !m_nakDone) {
            m_nakDone = true;
            ++m_naks;
            answer(m_blocks + 1, Nak);
            continue;
        }
        if (!good) {
            ++m_naks;
            answer(m_blocks + 1, Nak);
            continue;
        }
        // A good block with another number, such as a resend of the last one, is acknowledged but
        // not stored, so m_data holds it once.
        if (next) {
            ++m_blocks;
            m_data += payload;
        }
        if (m_muteAfter > 0 && m_blocks >= m_muteAfter) {
            mute();
            m_inbox.clear();
            return;
        }
        answer(m_blocks, Ack);
        // answer() may have muted the receiver through m_reply, and then the blocks already
        // waiting must get no answer.
        if (m_muted) {
            m_inbox.clear();
            return;
        }
    }
}

} // namespace support
