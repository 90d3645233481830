#pragma once

#include <QByteArray>

namespace receiver::data::control::message {

// The parser behind a periodic message.
class IResponse
{
public:
    virtual ~IResponse() = default;

    virtual void init() = 0;
    virtual void idle() = 0;
    virtual void clear() = 0;
    virtual void parse(QByteArray const& body) = 0;
};

} // namespace receiver::data::control::message
