#include "support/HubDevice.h"

#include <algorithm>

namespace support {

HubDevice::HubDevice(receiver::Signals& hub, int minMs, int maxMs)
    : m_hub(hub)
    , m_min(minMs)
    , m_max(std::max(minMs, maxMs))
{
    m_clock.start();
    m_latency.setSingleShot(true);
    connect(&m_latency, &QTimer::timeout, this, &HubDevice::answerFirst);
    connect(&hub, &receiver::Signals::send, this, &HubDevice::take);
    // What was asked of a device that went away is not answered.
    connect(&hub, &receiver::Signals::disconnected, this, [this] {
        m_queue.clear();
        m_latency.stop();
    });
}

void HubDevice::answer(QByteArray const& line, QByteArray const& body, QByteArray const& prefix)
{
    m_answers.insert(line, { body, prefix });
}

void HubDevice::ignore(QByteArray const& line)
{
    m_ignored.append(line);
}

void HubDevice::hold(QByteArray const& write, QByteArray const& read, QByteArray const& prefix,
                     QByteArray const& value, QByteArray const& end)
{
    m_held = { write, read, prefix, value, end };
}

HubDevice::Answer HubDevice::answerOf(QByteArray const& line)
{
    if (!m_held.write.isEmpty() && line.startsWith(m_held.write)) {
        m_held.value = line.mid(m_held.write.size());
        qsizetype const second = line.indexOf('$', 1);
        return { "ANS,CMD,OK", second < 0 ? QByteArray() : line.mid(1, second - 1) };
    }
    if (!m_held.read.isEmpty() && line == m_held.read)
        return { m_held.value + m_held.end, m_held.prefix };
    return m_answers.value(line, answerTo(line));
}

void HubDevice::busyOnArrival(int ms, int count)
{
    m_busyMs = ms;
    m_busyCount = count;
}

HubDevice::Answer HubDevice::answerTo(QByteArray const& line)
{
    if (line.startsWith("$GET,MSG,")) {
        QByteArray const name = line.mid(9);
        QByteArray const sentence = name == "SA6" ? name : "GP" + name;
        return { sentence + ",,,,", sentence };
    }
    qsizetype const second = line.indexOf('$', 1);
    return { "0", line.mid(1, second - 1) };
}

void HubDevice::mark()
{
    m_mostWaiting = m_queue.size();
    m_mostOfOne = 0;
    m_longestWait = 0;
}

qint64 HubDevice::longestGap(QByteArray const& line, qint64 from) const
{
    qint64 longest = 0;
    qint64 last = from;
    for (qint64 const at : m_arrivals.value(line)) {
        if (at < from)
            continue;
        longest = std::max(longest, at - last);
        last = at;
    }
    return std::max(longest, m_clock.elapsed() - last);
}

void HubDevice::take(QByteArray const& bytes)
{
    QByteArray const line = bytes.endsWith("\r\n") ? bytes.chopped(2) : bytes;
    m_arrivals[line].append(m_clock.elapsed());
    if (m_ignored.contains(line))
        return;
    m_queue.append({ line, m_clock.elapsed() });
    m_mostWaiting = std::max(m_mostWaiting, m_queue.size());
    m_mostOfOne = std::max(m_mostOfOne, qsizetype(std::count_if(m_queue.cbegin(), m_queue.cend(),
                                                                [&](Command const& c) { return c.line == line; })));
    serveNext();
}

void HubDevice::serveNext()
{
    if (m_latency.isActive() || m_queue.isEmpty())
        return;
    m_latency.start(m_min + int(m_random.bounded(m_max - m_min + 1)));
}

void HubDevice::answerFirst()
{
    if (m_queue.isEmpty())
        return;
    Command const command = m_queue.takeFirst();
    m_longestWait = std::max(m_longestWait, m_clock.elapsed() - command.arrived);
    Answer const answer = answerOf(command.line);
    serveNext();
    if (m_busyCount > 0) {
        --m_busyCount;
        emit m_hub.responsedRawData(answer.body);
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < m_busyMs) {
        }
    }
    emit m_hub.responsed(answer.body, answer.prefix);
}

} // namespace support
