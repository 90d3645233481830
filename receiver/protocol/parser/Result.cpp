#include "receiver/protocol/parser/Result.h"

namespace receiver::protocol::parser {

QByteArray Result::header() const
{
    return m_header;
}

QByteArrayView Result::header_view() const
{
    return m_header;
}

void Result::setHeader(QByteArray const& value)
{
    m_header = value;
}

QByteArray Result::body() const
{
    return m_body;
}

QByteArrayView Result::body_view() const
{
    return m_body;
}

void Result::setBody(QByteArray const& value)
{
    m_body = value;
}

QByteArray Result::prefix() const
{
    return m_prefix;
}

QByteArrayView Result::prefix_view() const
{
    return m_prefix;
}

void Result::setPrefix(QByteArray const& value)
{
    m_prefix = value;
}

long long Result::bodySize() const
{
    return m_bodySize;
}

void Result::setBodySize(long long value)
{
    m_bodySize = value;
}

void Result::clear()
{
    m_header.clear();
    m_body.clear();
    m_prefix.clear();
    m_bodySize = -1;
}

} // namespace receiver::protocol::parser
