/*
 * Holds one frame in plain members behind IResult, so that a parser can fill it and its driver can
 * read and then clear it.
 */
#pragma once

#include "receiver/protocol/parser/IResult.h"

namespace receiver::protocol::parser {

// One parsed frame; a body size of -1 means unknown. A new result is empty.
class Result : public IResult
{
public:
    QByteArray const& header() const override;
    QByteArrayView header_view() const override;
    void setHeader(QByteArray value) override;
    QByteArray const& body() const override;
    QByteArrayView body_view() const override;
    void setBody(QByteArray value) override;
    QByteArray const& prefix() const override;
    QByteArrayView prefix_view() const override;
    void setPrefix(QByteArray value) override;
    long long bodySize() const override;
    void setBodySize(long long value) override;
    void clear() override;

private:
    QByteArray m_header;
    QByteArray m_body;
    QByteArray m_prefix;
    // Starts at the value clear() restores, so a new result and a cleared one look the same.
    long long m_bodySize = -1;
};

} // namespace receiver::protocol::parser
