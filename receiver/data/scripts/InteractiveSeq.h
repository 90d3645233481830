#pragma once

#include "receiver/Signals.h"
#include "utils/ResponseWaiter.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>

namespace receiver::data::scripts {

// Sends lines one at a time, each simplified and followed by CR LF, the next
// one only after an answer to the last. An answer is a raw block that holds
// the filter (any block without a filter), or, for lines given with answer
// prefixes, the first answer tagged with the line's own prefix. No answer
// within 2 x 2000 ms ends the run by time-out and drops the remaining lines.
// A run given while another is running is ignored.
class InteractiveSeq : public QObject
{
    Q_OBJECT

public:
    explicit InteractiveSeq(receiver::Signals& hub);
    InteractiveSeq(receiver::Signals& hub, QByteArrayView filter);

    void process(QList<QByteArray>&& lines);
    // Line i is answered by the first answer tagged with prefixes[i]; lists of
    // different sizes are not run.
    void process(QList<QByteArray>&& lines, QList<QByteArray>&& prefixes);
    // Ends a running sequence without a signal.
    void idle();
    bool running() const { return m_running; }

signals:
    void rspObtained(QByteArray cmd, QByteArray rsp);
    void finished();
    void finishedByTimeout();

private slots:
    void onResponsedRawData(QByteArray block);

private:
    void onResponsed(QByteArray const& body, QByteArray const& prefix);
    void sendNext();
    void end();
    void timeout();

    receiver::Signals& m_signals;
    utils::ResponseWaiter m_waiter;
    QList<QByteArray> m_lines;
    QList<QByteArray> m_prefixes;
    QByteArray m_last;
    bool m_running = false;
    qsizetype m_index = 0;
    QByteArray const m_filter;
};

} // namespace receiver::data::scripts
