/*
 * Stores the header, body, prefix and body size of one frame. The setters are independent: setting
 * a body leaves the body size as it was.
 */
#include "receiver/protocol/parser/Result.h"

#include <utility>

namespace receiver::protocol::parser {

QByteArray const& Result::header() const
{
    return m_header;
}

QByteArrayView Result::header_view() const
{
    return m_header;
}

void Result::setHeader(QByteArray value)
{
    // The parameter is already a text of its own, so moving it on avoids a second copy.
    m_header = std::move(value);
}

QByteArray const& Result::body() const
{
    return m_body;
}

QByteArrayView Result::body_view() const
{
    return m_body;
}

void Result::setBody(QByteArray value)
{
    m_body = std::move(value);
}

QByteArray const& Result::prefix() const
{
    return m_prefix;
}

QByteArrayView Result::prefix_view() const
{
    return m_prefix;
}

void Result::setPrefix(QByteArray value)
{
    m_prefix = std::move(value);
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
    // Unknown, not 0: a body of no bytes is a different case.
    m_bodySize = -1;
}

} // namespace receiver::protocol::parser
