#pragma once

#include <QString>

namespace receiver::data::control {

// An on/off value with its title. valueChanged() is a hook the holder runs
// after every change of the value.
class IBool
{
public:
    virtual ~IBool() = default;

    virtual QString name() const = 0;
    virtual bool value() const = 0;
    virtual void valueChanged() = 0;
};

} // namespace receiver::data::control
