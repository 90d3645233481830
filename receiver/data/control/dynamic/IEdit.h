#pragma once

#include "receiver/data/control/IReadWriteObserver.h"
#include "utils/data/control/IString.h"

#include <QByteArray>
#include <QString>

namespace receiver::data::control::dynamic {

// A free-text parameter whose read and write carry a parameter.
class IEdit
{
public:
    virtual ~IEdit() = default;

    virtual void attachObserver(IReadWriteObserver* observer) = 0;
    virtual void request(QByteArray const& param) = 0;
    virtual void set(QByteArray const& param, QString const& value) = 0;
    virtual utils::data::control::IString const& data() const = 0;
};

} // namespace receiver::data::control::dynamic
