#pragma once

#include <QByteArray>
#include <QHash>

namespace support {

// What a scripted device loses on the line: the `nth` of the next arrivals
// of a command never reaches it, or the answer to it loses a byte on the
// way back.
class Losses
{
public:
    void loseCommand(QByteArray const& line, int nth);
    void loseAnswer(QByteArray const& line, int nth);

    // Count an arrival of `line` down; whether it is the one lost.
    bool commandLost(QByteArray const& line);
    bool answerLost(QByteArray const& line);

private:
    static bool countDown(QHash<QByteArray, int>& losses, QByteArray const& line);

    QHash<QByteArray, int> m_commands;
    QHash<QByteArray, int> m_answers;
};

} // namespace support
