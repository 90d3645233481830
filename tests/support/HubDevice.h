#pragma once

#include "Losses.h"
#include "support/Elapsed.h"

#include "receiver/Signals.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QRandomGenerator>
#include <QTimer>

#include <functional>

namespace support {

// A device behind a hub, as the protocol would deliver it: it takes the
// commands sent on the hub one at a time in the order they came and answers
// each after a latency drawn from [minMs, maxMs] (0: in the next turn of the
// event loop), its answer put on the hub as (body, prefix): a message asked
// for ("$GET,MSG,<name>") as its GP sentence (SA6 under its own name), any
// other command ("$<id>$...") by its id with the body "0". A command it
// ignores is dropped as it arrives and never answered, as a receiver
// without the sensor asked for does. Its link may hand the answers over
// together every so often, as a radio link or a bridge that buffers does, in
// one read or a few ms apart; it may lose a command on the way, or a byte of
// an answer (the answer's bytes come, its checksum fails, the answer never
// does), or damage a command, which the device then refuses; it may stream
// a sentence unasked; it may stall a while and then work through what it
// took, or ignore what it gets for a while. It keeps
// the figures a test bounds: how many commands waited at once for their
// answer to reach the hub, how long the longest waited, when each command
// arrived.
class HubDevice : public QObject
{
public:
    HubDevice(receiver::Signals& hub, int minMs = 0, int maxMs = 0);

    // Every later `line` (without its CR LF) is answered with body, tagged prefix.
    void answer(QByteArray const& line, QByteArray const& body, QByteArray const& prefix);
    // Every later `line` is dropped unanswered.
    void ignore(QByteArray const& line);
    // Every later line that starts with `start` is dropped unanswered.
    void ignoreAllStartingWith(QByteArray const& start);
    // A setting the device holds, changed in the order the commands come:
    // a line beginning with `write` sets it to the rest of the line and is
    // confirmed ("ANS,CMD,OK", tagged with the line's id if it has one), the
    // line `read` gives it, followed by `end`, tagged `prefix`.
    void hold(QByteArray const& write, QByteArray const& read, QByteArray const& prefix, QByteArray const& value,
              QByteArray const& end = {});
    QByteArray held() const { return m_held.value; }
    // A write of a value that `refused` holds is answered "ANS,CMD,FAILED"
    // and changes nothing.
    void refuse(std::function<bool(QByteArray const& value)> refused) { m_refused = std::move(refused); }
    // The program is busy for `ms` each time one of the next `count`
    // answers arrives: the answer's bytes are on the hub (responsedRawData)
    // before, the answer itself after.
    void busyOnArrival(int ms, int count);
    // From now on the answers reach the hub together, every `ms`: in one
    // read, or each in a read of its own `spacing` ms after the one before.
    void handOverEvery(int ms, int spacing = 0);
    // The `nth` of the next arrivals of `line` is lost on the way; the
    // answer to it loses a byte on the way back.
    void loseCommand(QByteArray const& line, int nth);
    void loseAnswer(QByteArray const& line, int nth);
    // From now on every `every`th arrival of `line` is lost, or its answer.
    void loseCommands(QByteArray const& line, int every) { m_losses.loseCommands(line, every); }
    void loseAnswers(QByteArray const& line, int every) { m_losses.loseAnswers(line, every); }
    // The next command starting with `start` is lost, or its answer.
    void loseNextCommand(QByteArray const& start) { m_losses.loseNextCommand(start); }
    void loseNextAnswer(QByteArray const& start) { m_losses.loseNextAnswer(start); }
    // The next command that starts with `start` comes damaged: the device
    // refuses it, "ANS,CMD,FAILED" tagged with its id.
    void damageNextCommand(QByteArray const& start) { m_damageNext = start; }
    // From now on the answers go over a serial line of `baud` (ten bits a
    // byte): each one's bytes reach the hub in pieces over its time on the
    // line, the answer itself with its last byte, and the next answer waits
    // for the line.
    void lineRate(int baud);
    // Makes the bytes of the frame that carries an answer (body, prefix).
    using Frame = std::function<QByteArray(QByteArray const& body, QByteArray const& prefix)>;
    // From now on the answers go as the bytes of their frames, a lost byte
    // lost from the middle of them: a protocol object on the hub reads them
    // and puts the answers on the hub, the device puts none there itself.
    void frameAnswers(Frame frame) { m_frame = std::move(frame); }
    // From now on the device sends body, tagged prefix, every `ms` unasked.
    void stream(QByteArray const& body, QByteArray const& prefix, int ms);
    // From now on the device also sends these bytes (no answer: corrections
    // out of its port) every `ms`, between its answers.
    void streamBytes(QByteArray const& bytes, int ms);
    // The commands too take their time on the serial line, one after the
    // other, and its bytes are read every `minMs` to `maxMs` (else 10 ms).
    void commandsOnLine() { m_commandsOnLine = true; }
    void readEvery(int minMs, int maxMs);
    // The answers to commands that arrive in the next `forMs` take `ms`.
    void slow(int ms, int forMs);
    // The next answer to a command that starts with `start` comes with one
    // byte changed on the way.
    void damageNextAnswer(QByteArray const& start) { m_damageAnswer = start; }
    // The device takes commands but answers none for `ms` from now.
    void stall(int ms);
    // The device ignores every command it gets for `ms` from now.
    void deaf(int ms);

    // Commands taken whose answers have not reached the hub yet; the most
    // there were at once, and the most copies of one command among them.
    qsizetype waiting() const { return m_queue.size() + m_link.size() + m_wire.size(); }
    qsizetype mostWaiting() const { return m_mostWaiting; }
    qsizetype mostOfOne() const { return m_mostOfOne; }
    // The longest time from a command's arrival to its answer on the hub.
    qint64 longestWait() const { return m_longestWait; }
    // The answers whose every byte reached the hub.
    qsizetype whole() const { return m_whole; }
    // When `line` arrived, in ms of the device's clock, in order.
    QList<qint64> arrivals(QByteArray const& line) const { return m_arrivals.value(line); }
    // Every line that arrived.
    QList<QByteArray> lines() const { return m_arrivals.keys(); }
    // The figures above count from now on.
    void mark();
    qint64 now() const { return m_clock.elapsed(); }
    // The longest time between two arrivals of `line` from `from` on, the
    // time to the first counted as well.
    qint64 longestGap(QByteArray const& line, qint64 from) const;

private:
    struct Command
    {
        QByteArray line;
        qint64 arrived = 0;
        bool damaged = false;
    };
    struct Answer
    {
        QByteArray body;
        QByteArray prefix;
        // The command it answers, empty for a sentence sent unasked.
        QByteArray line;
        qint64 arrived = 0;
        // A byte of it was lost on the way, or changed.
        bool lost = false;
        bool damaged = false;
        // The body is the frame's bytes, for a protocol object to read.
        bool framed = false;
        // No answer, bytes only.
        bool bytesOnly = false;
    };
    struct Held
    {
        QByteArray write;
        QByteArray read;
        QByteArray prefix;
        QByteArray value;
        QByteArray end;
    };

    void take(QByteArray const& bytes);
    void arrive(QByteArray const& line);
    void serveNext();
    void answerFirst();
    void pass(Answer answer);
    void deliver(Answer const& answer);
    // Bytes on the hub as the port reads them, `answers` ending in them;
    // `open`: an answer's, more to come.
    void bytes(QByteArray const& block, bool framed, qsizetype answers, bool open);
    // It reaches the program: no byte lost or changed, and an answer.
    static bool reaches(Answer const& answer);
    // The answer put on the hub, unless it lost a byte or goes as a frame.
    void answered(Answer const& answer);
    void handOver();
    void spread();
    void onLine();
    // Answers to `line` the device is still sending on the serial line.
    qsizetype onWire(QByteArray const& line) const;
    // The line's next read, at the pace readEvery() set.
    void nextRead();

    receiver::Signals& m_hub;
    int const m_min;
    int const m_max;
    static Answer answerTo(QByteArray const& line);
    Answer answerOf(QByteArray const& line);

    QHash<QByteArray, Answer> m_answers;
    QList<QByteArray> m_ignored;
    QList<QByteArray> m_ignoredStarts;
    Held m_held;
    std::function<bool(QByteArray const&)> m_refused;
    QList<Command> m_queue;
    // Answers given that the link has not handed over yet.
    QList<Answer> m_link;
    QTimer m_latency;
    QTimer m_handOver;
    // The answers of a hand-over still to be read one by one.
    QList<Answer> m_spread;
    QTimer m_spreading;
    // Answers on the serial line, the first being sent: when it began, and
    // its bytes sent so far.
    QList<Answer> m_wire;
    qint64 m_wireFrom = 0;
    qsizetype m_wireSent = 0;
    int m_baud = 0;
    QTimer m_line;
    Losses m_losses;
    QByteArray m_damageNext;
    Frame m_frame;
    qint64 m_deafUntil = 0;
    QTimer m_stream;
    Answer m_streamed;
    qint64 m_stalledUntil = 0;
    bool m_commandsOnLine = false;
    // When the line towards the device is free again.
    qint64 m_commandLineFree = 0;
    int m_readMin = 0;
    int m_readMax = 0;
    int m_slowMs = 0;
    qint64 m_slowUntil = 0;
    QByteArray m_damageAnswer;
    Elapsed m_clock;
    QRandomGenerator m_random{ 1907 };
    QHash<QByteArray, QList<qint64>> m_arrivals;
    qsizetype m_mostWaiting = 0;
    qsizetype m_mostOfOne = 0;
    qint64 m_longestWait = 0;
    qsizetype m_whole = 0;
    int m_busyMs = 0;
    int m_busyCount = 0;
};

} // namespace support
