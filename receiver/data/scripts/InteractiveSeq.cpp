/*
 * Runs a list of lines as a send-and-answer loop: process() subscribes to one of two answer
 * signals and sends the first line, and an accepted answer is reported by rspObtained() before
 * sendNext() sends the next line. Without prefixes raw blocks count as answers; with them, tagged
 * ones do. Completion, time-out and idle() all finish through end().
 */
#include "receiver/data/scripts/InteractiveSeq.h"

#include <QDebug>

namespace receiver::data::scripts {

InteractiveSeq::InteractiveSeq(receiver::Signals& hub)
    : InteractiveSeq(hub, QByteArrayView())
{
}

InteractiveSeq::InteractiveSeq(receiver::Signals& hub, QByteArrayView filter)
    : m_signals(hub)
    , m_waiter(2000, 2)
    , m_filter(filter.toByteArray())
{
    connect(&m_waiter, &utils::ResponseWaiter::idle, this, &InteractiveSeq::timeout);
}

void InteractiveSeq::process(QList<QByteArray>&& lines)
{
    // An empty list is dropped without finished(), so a caller must not wait for a signal.
    if (m_running || lines.isEmpty())
        return;
    m_lines = std::move(lines);
    m_prefixes.clear();
    m_index = 0;
    m_last.clear();
    m_running = true;
    connect(&m_signals, &receiver::Signals::responsedRawData, this, &InteractiveSeq::onResponsedRawData);
    sendNext();
}

void InteractiveSeq::process(QList<QByteArray>&& lines, QList<QByteArray>&& prefixes)
{
    if (m_running || lines.isEmpty())
        return;
    if (lines.size() != prefixes.size()) {
        qDebug() << "a sequence of" << lines.size() << "lines with" << prefixes.size() << "prefixes is not run";
        return;
    }
    m_lines = std::move(lines);
    m_prefixes = std::move(prefixes);
    m_index = 0;
    m_last.clear();
    m_running = true;
    connect(&m_signals, &receiver::Signals::responsed, this, &InteractiveSeq::onResponsed);
    sendNext();
}

void InteractiveSeq::idle()
{
    end();
}

void InteractiveSeq::onResponsedRawData(QByteArray block)
{
    if (!m_filter.isEmpty() && !block.contains(m_filter))
        return;
    emit rspObtained(m_last, block);
    sendNext();
}

void InteractiveSeq::onResponsed(QByteArray const& body, QByteArray const& prefix)
{
    // The answer to the line last sent carries that line's prefix.
    if (m_index < 1 || prefix != m_prefixes.value(m_index - 1))
        return;
    emit rspObtained(m_last, body);
    sendNext();
}

void InteractiveSeq::sendNext()
{
    // A slot on rspObtained() may have called idle(), which ends the run before this point.
    if (!m_running)
        return;
    if (m_index >= m_lines.size()) {
        // end() comes first so that a slot on finished() can start a new run at once.
        end();
        emit finished();
        return;
    }
    m_waiter.reset();
    m_last = m_lines.at(m_index).simplified() + "\r\n";
    // Counted before the send, since a directly connected answer may arrive inside it; m_index - 1
    // is then the line awaited.
    ++m_index;
    emit m_signals.send(m_last);
}

void InteractiveSeq::end()
{
    m_waiter.stop();
    disconnect(&m_signals, &receiver::Signals::responsedRawData, this, &InteractiveSeq::onResponsedRawData);
    disconnect(&m_signals, &receiver::Signals::responsed, this, &InteractiveSeq::onResponsed);
    m_running = false;
    m_lines.clear();
    m_prefixes.clear();
    m_index = 0;
}

void InteractiveSeq::timeout()
{
    end();
    emit finishedByTimeout();
}

} // namespace receiver::data::scripts
