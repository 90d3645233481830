#pragma once

#include <QString>

namespace razero::data::info::options {

// The receiver's option list, one title and value per option.
class IData
{
public:
    virtual ~IData() = default;

    virtual qint64 count() const = 0;
    virtual QString name(qint64 index) const = 0;
    virtual QString value(qint64 index) const = 0;
};

} // namespace razero::data::info::options
