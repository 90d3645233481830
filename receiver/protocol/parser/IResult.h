#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace receiver::protocol::parser {

// One parsed frame. The _view getters, and the texts the getters refer to,
// stay valid until the next change; a setter takes its text over.
class IResult
{
public:
    virtual ~IResult() = default;

    virtual QByteArray const& header() const = 0;
    virtual QByteArrayView header_view() const = 0;
    virtual void setHeader(QByteArray value) = 0;
    virtual QByteArray const& body() const = 0;
    virtual QByteArrayView body_view() const = 0;
    virtual void setBody(QByteArray value) = 0;
    virtual QByteArray const& prefix() const = 0;
    virtual QByteArrayView prefix_view() const = 0;
    virtual void setPrefix(QByteArray value) = 0;
    virtual long long bodySize() const = 0;
    virtual void setBodySize(long long value) = 0;
    virtual void clear() = 0;
};

} // namespace receiver::protocol::parser
