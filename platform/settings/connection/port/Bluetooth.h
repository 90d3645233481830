#pragma once

#include "settings/Value.h"
#include "settings/connection/port/IBluetooth.h"

#include <QVariantMap>

namespace settings::connection::port {

// Bluetooth device settings stored below one group: "name", "address",
// "deviceClass", "lowEnergy".
class Bluetooth final : public IBluetooth
{
public:
    Bluetooth(Storage& storage, QString const& group);

    // Every value of settings by its key below the group.
    static QVariantMap snapshot(IBluetooth const& settings);

    ISettingValue<QString>& name() override;
    ISettingValue<QString> const& name() const override;
    ISettingValue<QString>& address() override;
    ISettingValue<QString> const& address() const override;
    ISettingValue<int>& deviceClass() override;
    ISettingValue<int> const& deviceClass() const override;
    ISettingValue<bool>& lowEnergy() override;
    ISettingValue<bool> const& lowEnergy() const override;

    // "name (address)", or the one of them that is known.
    QString info() const override;
    void set(IBluetooth const& other) override;

private:
    Value<QString> name_;
    Value<QString> address_;
    Value<int> deviceClass_;
    Value<bool> lowEnergy_;
};

} // namespace settings::connection::port
