#pragma once

#include <QByteArray>
#include <QHash>

namespace support {

// What a scripted device loses on the line: the `nth` of the next arrivals
// of a command (or from now on every `every`th) never reaches it, or the
// answer to it loses a byte on the way back.
class Losses
{
public:
    void loseCommand(QByteArray const& line, int nth);
    void loseAnswer(QByteArray const& line, int nth);
    // `every` 0 loses no more.
    void loseCommands(QByteArray const& line, int every);
    void loseAnswers(QByteArray const& line, int every);
    // The next command that starts with `start` is lost, or its answer.
    void loseNextCommand(QByteArray const& start) { m_nextCommand = start; }
    void loseNextAnswer(QByteArray const& start) { m_nextAnswer = start; }

    // Count an arrival of `line` down; whether it is the one lost.
    bool commandLost(QByteArray const& line);
    bool answerLost(QByteArray const& line);

private:
    struct Every
    {
        int every = 0;
        int seen = 0;
    };

    static bool countDown(QHash<QByteArray, int>& losses, QByteArray const& line);
    static bool counted(QHash<QByteArray, Every>& losses, QByteArray const& line);
    static bool next(QByteArray& start, QByteArray const& line);

    QHash<QByteArray, int> m_commands;
    QHash<QByteArray, int> m_answers;
    QHash<QByteArray, Every> m_everyCommand;
    QHash<QByteArray, Every> m_everyAnswer;
    QByteArray m_nextCommand;
    QByteArray m_nextAnswer;
};

} // namespace support
