#pragma once

#include <QByteArray>

namespace receiver::data::control::complex {

// The parser behind a multi-line read.
class IResponse
{
public:
    virtual ~IResponse() = default;

    virtual void parse(QByteArray const& body) = 0;
    virtual void clear() = 0;
    // True when the answer is complete after the last parse().
    virtual bool final() = 0;
    // False when the last parse() found fields that do not read: the
    // answer came damaged, though its check passed.
    virtual bool readable() const { return true; }
};

} // namespace receiver::data::control::complex
