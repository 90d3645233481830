#pragma once

#include <QString>

namespace utils::data::control {

// A title and a value text, each with a flag telling that it changed.
class IString
{
public:
    // Bit set: which parts clear() empties.
    enum Clear { Name = 1, Value = 2, Both = 3 };

    virtual ~IString() = default;

    virtual QString name() const = 0;
    virtual QString value() const = 0;
    virtual bool nameChanged() const = 0;
    virtual bool valueChanged() const = 0;
    virtual void clear(Clear what) = 0;
    virtual void afterSetValue() = 0;
};

} // namespace utils::data::control
