/*
 * Keeps the stage, kind and text of a pending frame in plain members that are set one by one.
 */
#include "receiver/protocol/parser/state/Wait.h"

namespace receiver::protocol::parser::state {

IWait::Block Wait::block() const
{
    return m_block;
}

void Wait::setBlock(Block value)
{
    m_block = value;
}

QByteArray Wait::name() const
{
    return m_name;
}

void Wait::setName(QByteArray const& value)
{
    m_name = value;
}

QByteArray Wait::data() const
{
    return m_data;
}

void Wait::setData(QByteArray const& value)
{
    m_data = value;
}

QByteArrayView Wait::nameView() const
{
    return m_name;
}

QByteArrayView Wait::dataView() const
{
    return m_data;
}

void Wait::appendData(QByteArrayView more)
{
    // Appending copies the kept text first if a QByteArray from data() still shares it.
    m_data.append(more);
}

void Wait::clear()
{
    // Cleared after every frame, mostly with nothing kept.
    m_block = Nothing;
    // isNull() and not isEmpty(), so that a text that is empty but not null becomes null too.
    if (!m_name.isNull())
        m_name.clear();
    if (!m_data.isNull())
        m_data.clear();
}

} // namespace receiver::protocol::parser::state
