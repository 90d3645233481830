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

bool Losses::commandLost(QByteArray const& line)
{
    return countDown(m_commands, line);
}

bool Losses::answerLost(QByteArray const& line)
{
    return countDown(m_answers, line);
}

bool Losses::countDown(QHash<QByteArray, int>& losses, QByteArray const& line)
{
    auto const loss = losses.find(line);
    return loss != losses.end() && --*loss == 0;
}

} // namespace support
