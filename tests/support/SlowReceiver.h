#pragma once

#include "Losses.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace support {

// A Razero receiver on 127.0.0.1 behind a slow link: it takes the commands
// one at a time in the order they arrived and answers each after a latency
// drawn from [minMs, maxMs], as a radio link or a receiver at 9600 baud
// does. Every command gets an answer: a message asked for once comes as
// its NMEA sentence (SA6 as its own frame, with no satellites unless a test
// gives some), a read as an answer frame, a write as a confirmation. The
// elevation mask ("EMP") is held: a write changes it, a read gives it; so
// are the message outputs per port once a test gives them. Correction data
// in "$SCOR," frames ("$SCOR,", the data length in 2 bytes high first, the
// data, a 2-byte check, CR LF) is taken at once without a word, as a
// receiver takes it, and counted; the data may hold any byte, CR LF among
// them. A command may be lost on the line, or a byte of an answer, and the
// receiver may turn deaf for a while with the link up.
class SlowReceiver : public QObject
{
public:
    SlowReceiver(int minMs, int maxMs);

    quint16 port() const { return m_server.serverPort(); }

    // From now on the receiver holds its message outputs: every port of
    // `ports` puts out every message of `messages` once a second. The
    // messages are the first of the receiver's list of names, in its order.
    // The table read ("$PORTS$GET,MSG,LIST") lists them; a message turned
    // off on a port ("$MsgOff$SET,PORT,<port>,MSG,<message>") or every
    // message of a port ("...,MSG,ALL") leaves the table when the receiver
    // comes to the command, in the order the commands came.
    void holdOutputs(QByteArrayList const& ports, QByteArrayList const& messages);
    // The outputs on, "<port>,<message>" in the table's order.
    QByteArrayList outputs() const;
    // From now on "$GET,MSG,SA6" is answered with the SA6 message whose
    // body is `sa6` ("MSG,SA6,<n>,..."), framed.
    void trackSatellites(QByteArray const& sa6);
    // From now on "$GET,MSG,GGA" is answered with the GGA sentence whose
    // body is `gga` ("GPGGA,<time>,<lat>,..."), framed: a receiver with a
    // fix.
    void trackPosition(QByteArray const& gga);
    // From now on a read of `what` ("$<id>$GET,<what>") is answered with
    // `body` ("INTMEM,LIST" and the receiver's files, a line each).
    void hold(QByteArray const& what, QByteArray const& body);
    // The `nth` of the next arrivals of `line` (without its CR LF) is lost
    // on the line: it arrives, and the receiver never gets it. The answer to
    // it loses a byte from its middle on the way back: its bytes come, its
    // checksum fails.
    void loseCommand(QByteArray const& line, int nth);
    void loseAnswer(QByteArray const& line, int nth);
    // From now on every `every`th answer to `line` loses a byte (1: each).
    void loseAnswers(QByteArray const& line, int every);
    // For the next `ms` the receiver hears nothing, the link staying up:
    // what waits for an answer and what arrives meanwhile is dropped (its
    // arrival is still told). Then it listens again.
    void deafen(int ms);
    // When the receiver listens again after turning deaf, in ms of its
    // clock, or -1.
    qint64 listensAgainAt() const { return m_deafUntil; }
    // Closes the current connection, as a receiver that goes away.
    void close();
    // Every later `line` (without its CR LF) is refused: "ANS,CMD,FAILED".
    void refuse(QByteArray const& line);
    // Every command that arrived, in order.
    QByteArrayList arrived() const;
    // The commands that arrived while `line` waited at the receiver, in
    // order.
    QByteArrayList arrivedWhileWaiting(QByteArray const& line) const;
    // When `line` arrived, lost or not, in ms of the receiver's clock, in
    // order.
    QList<qint64> arrivals(QByteArray const& line) const;
    // When the first command arrived at or after `ms`, or -1.
    qint64 firstArrivalFrom(qint64 ms) const;
    qint64 now() const { return m_clock.elapsed(); }

    // The time from a command's arrival to its answer, longest so far, and
    // the command that waited it.
    qint64 longestWait() const { return m_longest; }
    // The longest time one answer really took, its latency and how late the
    // machine let it go.
    qint64 longestService() const { return m_longestService; }
    QByteArray longestWaited() const { return m_longestCommand; }
    // Commands answered, and still waiting, in order.
    QByteArrayList const& answered() const { return m_answered; }
    qsizetype waiting() const { return m_queue.size(); }
    // The most commands that waited at once, and the most copies of one
    // command among them.
    qsizetype mostWaiting() const { return m_mostWaiting; }
    qsizetype mostOfOne() const { return m_mostOfOne; }
    // The most copies of `line` that waited at once, and how many wait now.
    qsizetype mostOf(QByteArray const& line) const { return m_mostOf.value(line); }
    qsizetype waitingOf(QByteArray const& line) const { return copies(line); }
    // The correction frames taken whole, their data joined in the order
    // they came, and the frames whose check or end did not fit.
    qsizetype corrections() const { return m_corrections; }
    QByteArray const& correctionData() const { return m_correctionData; }
    qsizetype spoiledCorrections() const { return m_spoiledCorrections; }
    // The figures count from here: the longest wait, the most waiting.
    void mark();
    QByteArray mask() const { return m_mask; }
    // The time since the command arrived and its answer went out, or -1.
    qint64 answeredAfter(QByteArray const& command) const;

private:
    struct Command
    {
        QByteArray line;
        qint64 arrived = 0;
        // Its answer loses a byte on the way back.
        bool byteLost = false;
    };

    void accept();
    void read();
    // Takes the correction frame that `m_pending` starts with, once it is
    // all there; false while it is not.
    bool takeCorrection();
    // The receiver's check of a frame: the sum of its length and data taken
    // as 16-bit words, high byte first, an odd last byte the high byte.
    static quint16 checkOf(QByteArrayView bytes);
    void enter(QByteArray const& line);
    void serveNext();
    void answerFirst();
    QByteArray answerTo(QByteArray const& line);
    QByteArray outputsTable() const;
    // A "SET,PORT,<port>,MSG,<message or ALL>" command carried out.
    void turnOff(QByteArrayList const& parts);
    // How many of the commands waiting are `line`.
    qsizetype copies(QByteArray const& line) const;

    QTcpServer m_server;
    QPointer<QTcpSocket> m_socket;
    QByteArray m_pending;
    QList<Command> m_queue;
    QTimer m_latency;
    QElapsedTimer m_clock;
    QRandomGenerator m_random{ 5402 };
    int const m_min;
    int const m_max;
    qint64 m_longest = 0;
    qint64 m_longestService = 0;
    qint64 m_serving = 0;
    QByteArray m_longestCommand;
    QByteArrayList m_answered;
    QList<qint64> m_waits;
    QByteArray m_mask = "10";
    struct Arrival
    {
        QByteArray line;
        // The commands waiting at the receiver as it arrived.
        QByteArrayList waiting;
        qint64 at = 0;
    };
    QList<Arrival> m_arrivals;
    QByteArrayList m_refused;
    QByteArrayList m_ports;
    QByteArrayList m_messages;
    // For each port of m_ports, its messages on.
    QList<QByteArrayList> m_on;
    qsizetype m_mostWaiting = 0;
    qsizetype m_mostOfOne = 0;
    QHash<QByteArray, qsizetype> m_mostOf;
    qsizetype m_corrections = 0;
    qsizetype m_spoiledCorrections = 0;
    QByteArray m_correctionData;
    QByteArray m_sa6 = "MSG,SA6,0";
    QByteArray m_gga;
    qint64 m_deafUntil = -1;
    QHash<QByteArray, QByteArray> m_held;
    Losses m_losses;
};

} // namespace support
