#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace receiver::protocol::parser {

// One parsed frame. The _view getters stay valid until the next change.
class IResult
{
public:
    virtual ~IResult() = default;

    virtual QByteArray header() const = 0;
    virtual QByteArrayView header_view() const = 0;
    virtual void setHeader(QByteArray const& value) = 0;
    virtual QByteArray body() const = 0;
    virtual QByteArrayView body_view() const = 0;
    virtual void setBody(QByteArray const& value) = 0;
    virtual QByteArray prefix() const = 0;
    virtual QByteArrayView prefix_view() const = 0;
    virtual void setPrefix(QByteArray const& value) = 0;
    virtual long long bodySize() const = 0;
    virtual void setBodySize(long long value) = 0;
    virtual void clear() = 0;
};

} // namespace receiver::protocol::parser
