/*
 * Decides for each arrival of a line whether the command or its answer is lost. Both sides keep a
 * countdown and a repeating count per exact line, and one start that matches once. Asking changes
 * these counts, so commandLost() and answerLost() each want one call per arrival.
 */
#include "Losses.h"

namespace support {

void Losses::loseCommand(QByteArray const& line, int nth)
{
    m_commands.insert(line, nth);
}

void Losses::loseAnswer(QByteArray const& line, int nth)
{
    m_answers.insert(line, nth);
}

void Losses::loseCommands(QByteArray const& line, int every)
{
    if (every > 0)
        m_everyCommand.insert(line, { every });
    else
        m_everyCommand.remove(line);
}

void Losses::loseAnswers(QByteArray const& line, int every)
{
    if (every > 0)
        m_everyAnswer.insert(line, { every });
    else
        m_everyAnswer.remove(line);
}

bool Losses::commandLost(QByteArray const& line)
{
    bool const once = countDown(m_commands, line);
    bool const started = next(m_nextCommand, line);
    // counted() stands first because || would skip it after a loss by another rule, and its count
    // would fall behind.
    return counted(m_everyCommand, line) || once || started;
}

bool Losses::answerLost(QByteArray const& line)
{
    bool const once = countDown(m_answers, line);
    bool const started = next(m_nextAnswer, line);
    return counted(m_everyAnswer, line) || once || started;
}

bool Losses::next(QByteArray& start, QByteArray const& line)
{
    if (start.isEmpty() || !line.startsWith(start))
        return false;
    start.clear();
    return true;
}

bool Losses::counted(QHash<QByteArray, Every>& losses, QByteArray const& line)
{
    auto const loss = losses.find(line);
    return loss != losses.end() && ++loss->seen % loss->every == 0;
}

bool Losses::countDown(QHash<QByteArray, int>& losses, QByteArray const& line)
{
    auto const loss = losses.find(line);
    // With nth 2, the first arrival leaves 1 and the second 0, which is the loss.
    return loss != losses.end() && --*loss == 0;
}

} // namespace support
