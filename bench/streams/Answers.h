#pragma once

#include <QByteArray>
#include <QHash>
#include <QtGlobal>

namespace bench::streams {

// What a Razero receiver with a fix answers each command, as it frames it:
// a message asked for ("$GET,MSG,GGA") as its NMEA sentence or its own
// frame (SA6: satellites that move), a tagged read ("$<id>$GET,<what>") as
// "$<id>$ANS,GET,<what>,<size>" and its body, a tagged write as its
// confirmation. The position and the date carry the receiver's clock. The
// receiver parameters page's reads get the bodies a receiver gives them, its
// ports table a line per port for every message (about 2.6 kB); other reads
// get "0", other messages an empty sentence.
class Answers
{
public:
    explicit Answers(int satellites);

    // The answer to `line` (without its CR LF) at `ms` of the receiver's
    // clock, or nothing for a line that is no command.
    QByteArray to(QByteArray const& line, qint64 ms);
    // The position the receiver puts out by itself at `ms`.
    QByteArray position(qint64 ms) const;

private:
    QByteArray message(QByteArray const& name, qint64 ms);

    int const m_satellites;
    int m_step = 0;
    // The tagged reads' bodies by what they read ("MSG,LIST", "ANT,PAR").
    QHash<QByteArray, QByteArray> m_bodies;
};

} // namespace bench::streams
