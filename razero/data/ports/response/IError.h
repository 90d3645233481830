#pragma once

#include <QByteArrayView>

namespace razero::data::ports::response {

// Where a rejected answer or line of the output table goes.
class IError
{
public:
    virtual ~IError() = default;

    virtual void debug(QByteArrayView text) = 0;
};

} // namespace razero::data::ports::response
