#include "razeroModem/data/tools/Xmodem.h"

#include "receiver/Signals.h"

#include <QDebug>

#include <utility>

namespace razero_modem::data::tools {

Xmodem::Xmodem(receiver::Signals& hub, int startMs, int answerMs, int quietMs, int endMs)
    : m_hub(hub)
    , m_startMs(startMs)
    , m_answerMs(answerMs)
    , m_endMs(endMs)
    , m_quiet(quietMs, 1)
{
    m_timer.setSingleShot(true);
    m_hold.setSingleShot(true);
    m_hold.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Xmodem::onTimeout);
    connect(&m_hold, &QTimer::timeout, this, &Xmodem::onHoldOver);
    connect(&m_quiet, &utils::ResponseWaiter::idle, this, &Xmodem::send);
    connect(&m_hub, &receiver::Signals::disconnected, this, &Xmodem::onDisconnected);
    m_uptime.start();
    setClock({});
}

Xmodem::~Xmodem() = default;

void Xmodem::start(std::unique_ptr<QIODevice> image, qint32 lineRate)
{
    if (running())
        cancel();
    m_image = std::move(image);
    m_lineRate = qMax(0, lineRate);
    m_size = m_image ? m_image->size() : 0;
    m_valids = m_repeats = m_blocks = 0;
    m_tries = 0;
    m_eot = false;
    m_acked = false;
    m_eotAcked = false;
    m_lastResent = false;
    m_lastCan = false;
    m_state = State::WaitStart;
    connect(&m_hub, &receiver::Signals::responsedRawData, this, &Xmodem::onData, Qt::UniqueConnection);
    m_timer.start(m_startMs);
    emit progressChanged();
}

void Xmodem::setClock(Clock clock)
{
    if (clock)
        m_clock = std::move(clock);
    else
        m_clock = [this] { return m_uptime.nsecsElapsed() / 1000; };
}

void Xmodem::cancel()
{
    if (!running())
        return;
    emit m_hub.send(QByteArray(2, Can));
    stop();
}

qint64 Xmodem::sent() const
{
    return qMin(qint64(m_valids) * m_blockSize, m_size);
}

quint16 Xmodem::crc16(QByteArray const& data)
{
    quint16 crc = 0;
    for (char c : data) {
        crc ^= quint16(quint8(c)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

quint8 Xmodem::checksum(QByteArray const& data)
{
    quint8 sum = 0;
    for (char c : data)
        sum = quint8(sum + quint8(c));
    return sum;
}

void Xmodem::onData(QByteArray const& data)
{
    for (char byte : data) {
        if (!running())
            return;
        onByte(byte);
    }
}

bool Xmodem::cancelled(char byte)
{
    // Two CAN in a row end the transfer from the receiver's side.
    bool const can = byte == Can;
    if (can && m_lastCan) {
        fail(tr("The modem cancelled the upload"), false);
        return true;
    }
    m_lastCan = can;
    return false;
}

void Xmodem::onByte(char byte)
{
    if (cancelled(byte))
        return;

    switch (m_state) {
    case State::WaitStart:
        if (byte == Crc || byte == Nak)
            begin(byte == Crc);
        break;
    case State::Purge:
        // A refusal after the ACK: that ACK was noise, or the receiver
        // changed its mind; the block (or EOT) was not taken.
        if (m_acked && (byte == Nak || byte == Can)) {
            m_acked = false;
            if (m_eot) {
                m_eotAcked = true;
                endRefused();
            } else {
                retry();
            }
            break;
        }
        // Not an answer to anything still to be sent: the line is not
        // quiet yet (once the hold is over).
        m_heard.start();
        if (!m_hold.isActive())
            m_quiet.reset();
        break;
    case State::WaitAnswer:
        // The receiver is there: its answers decide, not its silence.
        if (byte == Ack) {
            // Taken, but it holds only once the block has crossed the line,
            // and the EOT's only once a modem would have refused the image.
            m_acked = true;
            m_eotAcked = false;
            int hold = onLineLeftMs();
            if (m_eot)
                hold += m_endMs;
            purge(hold);
        } else if (byte == Nak) {
            m_eotAcked = false;
            if (m_eot)
                endRefused();
            else
                retry();
        }
        break;
    case State::Idle:
        break;
    }
}

void Xmodem::onTimeout()
{
    switch (m_state) {
    case State::WaitStart:
        fail(tr("The modem did not ask for the firmware"));
        break;
    case State::Purge:
        // The line did not carry the block in its answer time: no answer.
        if (m_acked && onLineLeftMs() > 0) {
            m_acked = false;
            retry();
            break;
        }
        // Quiet already, and the send only waits for its turn: it gets one
        // more bound, in case the line starts talking again.
        if (!m_graced && m_heard.elapsed() >= m_quiet.timeout()) {
            m_graced = true;
            m_timer.start(m_answerMs + m_quiet.timeout());
            break;
        }
        fail(tr("The line to the modem does not fall silent"));
        break;
    case State::WaitAnswer:
        // The last block or EOT went again after the EOT's ACK was refused,
        // and the receiver says no more: it had finished, and its ACK stands.
        if (m_eotAcked) {
            finish();
            break;
        }
        retry();
        break;
    case State::Idle:
        break;
    }
}

void Xmodem::onDisconnected()
{
    if (!running())
        return;
    // The EOT's ACK stands: the modem restarts with the new image.
    if (m_state == State::Purge && m_eot && m_acked) {
        finish();
        return;
    }
    stop();
    emit failed(tr("The connection was closed during the upload"));
}

void Xmodem::begin(bool crc)
{
    m_crc = crc;
    m_blockSize = crc ? 1024 : 128;
    m_blocks = int((m_size + m_blockSize - 1) / m_blockSize);
    m_number = 1;
    m_tries = 0;
    m_eot = false;
    m_acked = false;
    m_eotAcked = false;
    m_lastResent = false;
    emit progressChanged();
    if (readBlock())
        purge();
}

bool Xmodem::readBlock()
{
    QByteArray data = m_image->read(m_blockSize);
    if (data.isEmpty()) {
        fail(tr("Can not read the firmware file"));
        return false;
    }
    data.append(QByteArray(m_blockSize - data.size(), Pad));
    m_block.clear();
    m_block.append(m_crc ? Stx : Soh);
    m_block.append(char(m_number));
    m_block.append(char(quint8(255 - m_number)));
    m_block.append(data);
    if (m_crc) {
        quint16 const crc = crc16(data);
        m_block.append(char(crc >> 8));
        m_block.append(char(crc & 0xff));
    } else {
        m_block.append(char(checksum(data)));
    }
    return true;
}

void Xmodem::purge(int holdMs)
{
    m_state = State::Purge;
    m_graced = false;
    // The line may keep talking for as long as an answer may take.
    m_timer.start(m_answerMs + holdMs + m_quiet.timeout());
    m_heard.start();
    if (holdMs > 0) {
        m_quiet.stop();
        m_hold.start(holdMs);
    } else {
        m_hold.stop();
        m_quiet.reset();
    }
}

void Xmodem::onHoldOver()
{
    if (m_state == State::Purge)
        m_quiet.reset();
}

int Xmodem::onLineLeftMs() const
{
    qint64 const left = m_onLineUs - (m_clock() - m_sentAtUs);
    return left > 0 ? int((left + 999) / 1000) : 0;
}

void Xmodem::send()
{
    if (m_state != State::Purge)
        return;
    if (m_acked) {
        // The line's own clock may lag behind the program's: the block
        // counts only once the line has carried it.
        if (int const left = onLineLeftMs(); left > 0) {
            m_hold.start(left);
            return;
        }
        m_acked = false;
        if (!acknowledged())
            return;
    }
    QByteArray const bytes = m_eot ? QByteArray(1, Eot) : m_block;
    // Ten bits a byte (start, eight data bits, stop) at the least.
    m_onLineUs = m_lineRate > 0 ? qint64(bytes.size()) * 10 * 1000000 / m_lineRate : 0;
    m_state = State::WaitAnswer;
    m_timer.start(m_answerMs + int((m_onLineUs + 999) / 1000));
    m_sentAtUs = m_clock();
    emit m_hub.send(bytes);
}

bool Xmodem::acknowledged()
{
    if (m_eot) {
        finish();
        return false;
    }
    m_tries = 0;
    if (m_valids + 1 < m_blocks) {
        ++m_valids;
        emit progressChanged();
        ++m_number;
        return readBlock();
    }
    // The last block counts once the EOT is taken; it stays at hand for a
    // refusal of the EOT.
    m_eot = true;
    return true;
}

void Xmodem::endRefused()
{
    if (m_lastResent) {
        retry();
        return;
    }
    // The last block starts its tries afresh: a repeat, not a failed try.
    m_lastResent = true;
    m_eot = false;
    m_tries = 0;
    ++m_repeats;
    emit progressChanged();
    purge();
}

void Xmodem::finish()
{
    m_valids = m_blocks;
    emit progressChanged();
    stop();
    emit finished();
}

void Xmodem::retry()
{
    ++m_tries;
    if (m_tries >= MaxTries) {
        fail(m_eot ? tr("The modem did not confirm the end of the upload after %1 tries").arg(MaxTries)
                   : tr("Block %1 was not accepted after %2 tries").arg(m_valids + 1).arg(MaxTries));
        return;
    }
    if (!m_eot) {
        ++m_repeats;
        emit progressChanged();
    }
    purge();
}

void Xmodem::fail(QString const& text, bool tellModem)
{
    if (tellModem)
        emit m_hub.send(QByteArray(2, Can));
    stop();
    qDebug() << "firmware upload failed:" << text;
    emit failed(text);
}

void Xmodem::stop()
{
    m_timer.stop();
    m_quiet.stop();
    m_hold.stop();
    m_acked = false;
    m_eotAcked = false;
    m_state = State::Idle;
    disconnect(&m_hub, &receiver::Signals::responsedRawData, this, &Xmodem::onData);
    if (m_image)
        m_image->close();
    m_image.reset();
}

} // namespace razero_modem::data::tools
