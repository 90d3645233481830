/*
 * Keeps one flag and one wait record. The four states share the single flag, so setting one ends
 * the others; the setters also keep the record in step, filling it for a wait and dropping it for
 * idle and complete.
 */
#include "receiver/protocol/parser/State.h"

#include <QDebug>

namespace receiver::protocol::parser {

bool State::idle() const
{
    return m_flag == Flag::Idle;
}

void State::setIdle()
{
    m_flag = Flag::Idle;
    m_wait.clear();
}

bool State::wait() const
{
    return m_flag == Flag::Wait;
}

void State::setWait(state::IWait::Block block, QByteArray const& name, QByteArray const& data)
{
    m_flag = Flag::Wait;
    m_wait.setBlock(block);
    m_wait.setName(name);
    m_wait.setData(data);
}

state::Wait& State::waitData()
{
    return m_wait;
}

bool State::complete() const
{
    return m_flag == Flag::Complete;
}

void State::setComplete()
{
    m_flag = Flag::Complete;
    m_wait.clear();
}

bool State::error() const
{
    return m_flag == Flag::Error;
}

void State::setError()
{
    setError(true);
}

void State::setError(bool clearWait)
{
    m_flag = Flag::Error;
    // With false, the stage, the kind and the kept text stay readable through waitData() after the
    // error.
    if (clearWait)
        m_wait.clear();
}

void State::setError(QString const& text)
{
    setError(text, true);
}

void State::setError(QString const& text, bool clearWait)
{
    qDebug().noquote() << text;
    setError(clearWait);
}

} // namespace receiver::protocol::parser
