#pragma once

#include "receiver/data/control/IReadWriteObserver.h"

#include <QString>

namespace razero::data::params {

// The antenna parameters, read and written as one record. The setters only
// store a value; send() writes all four.
class IAntenna
{
public:
    virtual ~IAntenna() = default;

    virtual void attachObserver(receiver::data::control::IReadWriteObserver* observer) = 0;
    virtual void request() = 0;
    // Asks no more until the next request(): a read refused is not asked
    // again.
    virtual void stop() = 0;
    virtual void send() = 0;
    virtual double height() const = 0;
    virtual void setHeight(double value) = 0;
    virtual QString descriptor() const = 0;
    virtual void setDescriptor(QString const& value) = 0;
    virtual long long setupId() const = 0;
    virtual void setSetupId(long long value) = 0;
    virtual QString serialNum() const = 0;
    virtual void setSerialNum(QString const& value) = 0;
};

} // namespace razero::data::params
