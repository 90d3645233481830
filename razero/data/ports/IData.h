#pragma once

#include <QByteArray>

namespace razero::data::ports {

// The active outputs, grouped by port in answer order.
class IData
{
public:
    virtual ~IData() = default;

    virtual qint64 count() const = 0;
    virtual QByteArray port(qint64 index) const = 0;
    virtual QByteArray message(qint64 index) const = 0;
    virtual QByteArray period(qint64 index) const = 0;
    virtual bool switched(qint64 index) const = 0;
};

} // namespace razero::data::ports
