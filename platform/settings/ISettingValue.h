#pragma once

namespace settings {

// One persistent value. value() gives what setValue() stored last, also in
// later runs; before any store it gives the default.
template <typename T>
class ISettingValue
{
public:
    virtual ~ISettingValue() = default;

    virtual T value() const = 0;
    virtual void setValue(T const& value) = 0;
};

} // namespace settings
