#pragma once

#include <QByteArray>

namespace razero::data::satellites {

// Where a rejected SA6 body goes.
class IError
{
public:
    virtual ~IError() = default;

    virtual void debug(QByteArray const& body) = 0;
};

} // namespace razero::data::satellites
