#pragma once

#include "settings/ISettingValue.h"
#include "settings/Storage.h"
#include "settings/value/Convert.h"

#include <QString>

#include <utility>

namespace settings {

// A setting value bound to one key of the storage. Nothing is cached: every
// value() reads the storage, so two values bound to the same key agree.
template <typename T>
class Value final : public ISettingValue<T>
{
public:
    Value(Storage& storage, QString key, T defaultValue = T())
        : storage_(storage)
        , key_(std::move(key))
        , default_(std::move(defaultValue))
    {
    }

    T value() const override
    {
        if (!storage_.contains(key_))
            return default_;
        return value::Convert<T>::from(storage_.value(key_), default_);
    }

    void setValue(T const& value) override
    {
        storage_.setValue(key_, value::Convert<T>::to(value));
    }

    QString const& key() const { return key_; }
    T const& defaultValue() const { return default_; }

    // Whether the storage holds a value for the key.
    bool stored() const { return storage_.contains(key_); }

    // Forgets the stored value; value() then gives the default again.
    void reset() { storage_.remove(key_); }

private:
    Storage& storage_;
    QString const key_;
    T const default_;
};

} // namespace settings
